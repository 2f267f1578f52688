#include "compilers/charts/Zb2D_Obj.h"

#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"

#include <algorithm>

TZb2D_Obj::TZb2D_Obj() : TVNSurface(nullptr), dummy(std::make_unique<TBitmap>(16, 16))
{
    SetCanvas(&dummy->Canvas());
}

TZb2D_Obj::~TZb2D_Obj()
{
    // The inherited surface lets go of the canvas before the bitmap that holds it goes.
    SetCanvas(nullptr);
}

void TZb2D_Obj::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices,
                          const LType& LineStyle, double z)
{
    TVNSurface::Plot_Line(Alayer, Count, Vertices, LineStyle, z);
    if (!keeping_) return;
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    for (std::size_t i = 0; i < n; ++i) XYZ_List.push_back({Vertices[i].X, Vertices[i].Y, z});
}

void TZb2D_Obj::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    // The canvas surface draws a segment through the polyline operation.
    keeping_ = false;
    TVNSurface::Plot_Line(Alayer, XY1, XY2, LineStyle);
    keeping_ = true;
}

bool Extract_Diagram_Line_XYZ(const std::string& File_Name, std::vector<xyz_type>& Points)
{
    Points.clear();
    Devavu_Say("Extracting XYZ points from contour polylines ...");
    auto* surface = new TZb2D_Obj;
    // The document owns the surface and frees it with itself.
    Zb2D_Object document(surface, true);
    bool ok = Load_Diagram_Logged(&document, File_Name, "contour XYZ Zembra2D source diagram", nullptr);
    if (ok) {
        document.DrawObjects(false);
        Points = std::move(surface->XYZ_List);
    }
    return ok;
}
