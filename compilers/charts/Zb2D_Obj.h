#pragma once
// Contour lines back into points: a 2D diagram file is drawn once onto TZb2D_Obj, a drawing
// surface that keeps every vertex sent through its multi-vertex line operation together with
// that call's Z (the elevation a polyline carries). Line items therefore give all their vertices
// in drawing order (plain lines at elevation 0), shared end points of adjacent lines included;
// segments of the two-point operation, polygons, fills, text and symbols give nothing. Main
// thread only.

#include "core/TypeDefs.h"
#include "plot2d/VNSurface.h"

#include <memory>
#include <string>
#include <vector>

class TZb2D_Obj : public TVNSurface {
public:
    // Draws on a 16 x 16 stand-by bitmap of its own, so items can still measure themselves.
    TZb2D_Obj();
    ~TZb2D_Obj() override;

    // Draws as the canvas surface does, then keeps the first Count vertices with z.
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    // A single segment is drawn and not kept.
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;

    std::vector<xyz_type> XYZ_List;

private:
    std::unique_ptr<TBitmap> dummy;
    bool keeping_ = true;
};

// The points of the diagram's lines (see above): false, with Points empty, when the file cannot
// be loaded (the loader names the file on the execution history). A diagram without lines gives
// true and no points.
bool Extract_Diagram_Line_XYZ(const std::string& File_Name, std::vector<xyz_type>& Points);
