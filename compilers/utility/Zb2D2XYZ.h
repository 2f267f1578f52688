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
    using TVNSurface::Plot_Line;

    // Taken over by whoever extracts the points.
    std::unique_ptr<std::vector<TXYZ_Type>> XYZ_List;

private:
    std::unique_ptr<TBitmap> dummy;
};

// The vertices of the file's lines; none when the file cannot be loaded.
std::unique_ptr<std::vector<TXYZ_Type>> Extract_Diagram_Line_XYZ(const std::string& File_Name);
