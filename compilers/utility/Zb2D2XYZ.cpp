#include "compilers/utility/Zb2D2XYZ.h"

#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"

#include <algorithm>

TZb2D_Obj::TZb2D_Obj()
    : TVNSurface(nullptr), XYZ_List(std::make_unique<std::vector<TXYZ_Type>>()), dummy(std::make_unique<TBitmap>(16, 16))
{
    SetCanvas(&dummy->Canvas());
}

TZb2D_Obj::~TZb2D_Obj() = default;

void TZb2D_Obj::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                          double z)
{
    TVNSurface::Plot_Line(Alayer, Count, Vertices, LineStyle, z);
    if (!XYZ_List || !keeping_) return;
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    for (std::size_t i = 0; i < n; ++i) XYZ_List->push_back({Vertices[i].X, Vertices[i].Y, z});
}

void TZb2D_Obj::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    // The canvas surface draws a segment through the multi-vertex operation.
    keeping_ = false;
    TVNSurface::Plot_Line(Alayer, XY1, XY2, LineStyle);
    keeping_ = true;
}

std::unique_ptr<std::vector<TXYZ_Type>> Extract_Diagram_Line_XYZ(const std::string& File_Name)
{
    Devavu_Say("Extracting XYZ points from contour polylines ...");
    auto* surface = new TZb2D_Obj();
    std::unique_ptr<std::vector<TXYZ_Type>> points;
    {
        // The document owns the surface and frees it with itself.
        Zb2D_Object document(surface, true);
        if (Load_Diagram_Logged(&document, File_Name, "contour XYZ Zembra2D source diagram", nullptr)) {
            document.DrawObjects(false);
            points = std::move(surface->XYZ_List);
        }
    }
    Devavu_Percent(0, 100);
    return points;
}

bool Diagram_Line_Points(const std::string& File_Name, std::vector<xyz_type>& Points)
{
    Points.clear();
    const std::unique_ptr<std::vector<TXYZ_Type>> list = Extract_Diagram_Line_XYZ(File_Name);
    if (!list) return false;
    Points.reserve(list->size());
    for (const TXYZ_Type& p : *list) Points.push_back({p.X, p.Y, p.Z});
    return true;
}
