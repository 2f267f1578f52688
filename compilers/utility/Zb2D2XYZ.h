#pragma once
// Contour lines back into data: a 2D diagram file drawn once onto a recording surface, which
// keeps every vertex that passes through the multi-vertex line operation with that call's Z.
// Only polylines contribute; points stay in drawing order, duplicates included.

#include "core/TypeDefs.h"
#include "plot2d/VNSurface.h"

#include <memory>
#include <string>
#include <vector>

class TZb2D_Obj : public TVNSurface {
public:
    TZb2D_Obj();
    ~TZb2D_Obj() override;
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    // A segment of the two-point operation is drawn, not kept.
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;

    // Taken over by whoever extracts the points.
    std::unique_ptr<std::vector<TXYZ_Type>> XYZ_List;

private:
    std::unique_ptr<TBitmap> dummy;
    bool keeping_ = true;
};

// The vertices of the file's lines; none when the file cannot be loaded.
std::unique_ptr<std::vector<TXYZ_Type>> Extract_Diagram_Line_XYZ(const std::string& File_Name);
// The same as the program's reader of a diagram's contour points (Set_Contours_To_XYZ): false,
// with Points empty, when the file cannot be loaded.
bool Diagram_Line_Points(const std::string& File_Name, std::vector<xyz_type>& Points);
