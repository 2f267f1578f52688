#include "compilers/infrastructure/Infrastructure_Drawers.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Poly_Triangulate.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor Black = 0, White = 0x00FFFFFF;

xyz_type Offset(const xyz_type& p, double Azimuth, double d)
{
    xyz_type q = p;
    Offset_By_Azimuth(p.X, p.Y, Azimuth, d, q.X, q.Y);
    return q;
}

xyz_type Raised(xyz_type p, double z)
{
    p.Z = z;
    return p;
}

}  // namespace

void Infrastructure_Band(const xyz_type& a, const xyz_type& b, double h, xyz_type Corners[4])
{
    const double az = Azimuth_Between(a.X, a.Y, b.X, b.Y);
    Corners[0] = Offset(a, az - 90, h);
    Corners[1] = Offset(b, az - 90, h);
    Corners[2] = Offset(b, az + 90, h);
    Corners[3] = Offset(a, az + 90, h);
}

// ---------------------------------------------------------------- plan view

bool TInfrastructure_Map_Compiler::Compile(const std::string& A_Input_File_Name, bool A_Fill_Objects,
                                           bool A_Include_Text)
{
    Input_File_Name = A_Input_File_Name;
    Default_Elevation = 0;
    Warp = false;
    Ground_Surface.clear();
    Fill_Objects = A_Fill_Objects;
    Include_Text = A_Include_Text;
    Group_Name.clear();
    return Process();
}

std::int64_t TInfrastructure_Map_Compiler::Layer(const std::string& Name, const std::string& Suffix)
{
    return Zb2D->LayerNumber(Group_Name + Name + Suffix);
}

void TInfrastructure_Map_Compiler::Area(std::int64_t Layer, const std::vector<xyz_type>& Points, TColor Fill,
                                        TColor Border)
{
    for (const xyz_type& p : Points) Zb2D->XyList.Add(xy_type{p.X, p.Y});
    const LType border = Fill_Objects ? Default_LType : Solid_Line_Of(Border, 1);
    TZbObjectFactory::Save_Polyfill(
        Zb2D, Layer,
        {.Fill = Fill_Objects, .Fill_Color = Fill, .Border = true, .Border_Style = border, .Pattern_Size = 3.0});
}

void TInfrastructure_Map_Compiler::Label(const std::string& Name, double x, double y)
{
    if (!Include_Text) return;
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(Zb2D, Layer(Name, ".Title"), x, y, Name, r,
                                {.Size = Text_2D_Size, .Horz_Align = 1, .Vert_Align = 1, .Halo_Color = Black});
}

void TInfrastructure_Map_Compiler::Start_Group(const std::string& A_Group_Name) { Group_Name = A_Group_Name + "."; }

void TInfrastructure_Map_Compiler::Plot_Building(const std::string& Name, TColor Wall_Color, bool, double, double,
                                                 TColor Roof_Color)
{
    if (!Zb2D || XYZ.size() <= 3) return;
    Area(Layer(Name, ".Walls"), XYZ, Roof_Color, Wall_Color);
    const xyz_type top = XYZ_Top();
    Label(Name, top.X, top.Y);
}

void TInfrastructure_Map_Compiler::Plot_Pit(const std::string& Name, TColor Color, double)
{
    if (!Zb2D || XYZ.size() <= 3) return;
    Area(Layer(Name, ".Base"), XYZ, Color, Color);
    const xyz_type top = XYZ_Top();
    Label(Name, top.X, top.Y);
}

void TInfrastructure_Map_Compiler::Plot_Pipe(const std::string& Name, TColor Color, double Radius)
{
    if (!Zb2D || XYZ.size() < 2) return;
    const std::int64_t layer = Layer(Name, "");
    for (size_t i = 1; i < XYZ.size(); ++i) {
        const xyz_type& a = XYZ[i - 1];
        const xyz_type& b = XYZ[i];
        if (std::fabs(b.X - a.X) <= 1e-7 && std::fabs(b.Y - a.Y) <= 1e-7) {
            const LType border = Fill_Objects ? Default_LType : Solid_Line_Of(Color, 1);
            TZbObjectFactory::Save_Circle(
                Zb2D, layer, b.X, b.Y, Radius,
                {.Filled = Fill_Objects, .Fill_Color = Color, .Border = true, .Border_Style = border});
            continue;
        }
        xyz_type c[4];
        Infrastructure_Band(a, b, Radius, c);
        Area(layer, {c[0], c[1], c[2], c[3]}, Color, Color);
    }
}

void TInfrastructure_Map_Compiler::Plot_Road(const std::string& Name, TColor Color, double Width, double)
{
    if (!Zb2D || XYZ.size() < 2) return;
    const std::int64_t layer = Layer(Name, "");
    for (size_t i = 1; i < XYZ.size(); ++i) {
        xyz_type c[4];
        Infrastructure_Band(XYZ[i - 1], XYZ[i], Width * 0.5, c);
        Area(layer, {c[0], c[1], c[2], c[3]}, Color, Color);
    }
}

void TInfrastructure_Map_Compiler::Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint, double,
                                              double Radius)
{
    if (!Zb2D) return;
    const LType border = Fill_Objects ? Default_LType : Solid_Line_Of(Color, 1);
    TZbObjectFactory::Save_Circle(
        Zb2D, Layer(Name, ".Circle"), Midpoint.X, Midpoint.Y, Radius,
        {.Filled = Fill_Objects, .Fill_Color = Color, .Border = true, .Border_Style = border});
    Label(Name, Midpoint.X, Midpoint.Y);
}

void TInfrastructure_Map_Compiler::Plot_Wall(const std::string& Name, TColor Color, double)
{
    if (!Zb2D || XYZ.size() < 2) return;
    for (const xyz_type& p : XYZ) Zb2D->XyList.Add(xy_type{p.X, p.Y});
    TZbObjectFactory::Save_Polyline(Zb2D, Layer(Name, ".Wall"), Solid_Line_Of(Color, 1));
}

// ---------------------------------------------------------------- scenes

TInfrastructure_3D_Compiler::TInfrastructure_3D_Compiler() = default;
TInfrastructure_3D_Compiler::~TInfrastructure_3D_Compiler() = default;

bool TInfrastructure_3D_Compiler::Compile(const std::string& A_Input_File_Name, bool A_Include_Text)
{
    Input_File_Name = A_Input_File_Name;
    Include_Text = A_Include_Text;
    if (!Zb3D) {
        fOwned = std::make_unique<Zb3D_Object>("", true, 0);
        Zb3D = fOwned.get();
    }
    Main_Group = Zb3D->DataNode;
    return Process();
}

void TInfrastructure_3D_Compiler::Plot_Label(const std::string& Name, const xyz_type& P1)
{
    const double lift = (Project ? Project->Size(Size_3D) : 0) * 0.01;
    const Font3d font{"Arial", Text_3D_Size, Black};
    Zb3D->Lab(Main_Group, P1, Raised(P1, P1.Z + lift), Name, font, true, 0);
}

void TInfrastructure_3D_Compiler::Start_Group(const std::string& Group_Name)
{
    Main_Group = Zb3D->group(Main_Group, Group_Name);
}

void TInfrastructure_3D_Compiler::End_Group()
{
    if (!Main_Group || !Zb3D->DataNode || Main_Group->Node == Zb3D->DataNode->Node) return;
    // The writer hands out its elements by node; the parent of a group is found among them by
    // opening a group handle on the parent node itself.
    const pugi::xml_node parent = Main_Group->Node.parent();
    if (parent == Zb3D->DataNode->Node) {
        Main_Group = Zb3D->DataNode;
        return;
    }
    Parents.push_back(std::make_unique<TScene_Element>(TScene_Element{parent}));
    Main_Group = Parents.back().get();
}

void TInfrastructure_3D_Compiler::Walls_And_Lid(const std::string& Name, const char* Lid_Group, TColor Wall_Color,
                                                TColor Lid_Color, double Base, double Top, double Lid_Z,
                                                double Label_Z)
{
    TScene_Element* outer = Main_Group;
    TScene_Element* item = Zb3D->group(outer, Name);
    TScene_Element* walls = Zb3D->group(item, "Walls");
    for (size_t i = 1; i < XYZ.size(); ++i) {
        const xyz_type& a = XYZ[i - 1];
        const xyz_type& b = XYZ[i];
        Zb3D->Panel(walls, "Panel", Wall_Color, 1, true, Raised(a, Top), Raised(a, Base), Raised(b, Base), Raised(b, Top),
                    Opacity);
    }
    TfPoints outline;
    for (const xyz_type& p : XYZ) outline.push_back(xy_type{p.X, p.Y});
    const TfTriList tris = TfPolyToTri().Triangulate(outline);
    TScene_Element* lid = Zb3D->group(item, Lid_Group);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const xyz_type p1{tris[t].X, tris[t].Y, Lid_Z}, p2{tris[t + 1].X, tris[t + 1].Y, Lid_Z},
            p3{tris[t + 2].X, tris[t + 2].Y, Lid_Z};
        Zb3D->Triangle(lid, "Triangle", Lid_Color, 1, 0, true, p1, p2, p3, Opacity);
    }
    if (Include_Text) {
        Main_Group = item;
        const xyz_type top = XYZ_Top();
        Plot_Label(Name, xyz_type{top.X, top.Y, Label_Z});
        Main_Group = outer;
    }
}

void TInfrastructure_3D_Compiler::Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded,
                                                double Z_Min, double Wall_Height, TColor Roof_Color)
{
    if (XYZ.size() <= 3) return;
    double base = Z_Min;
    if (Grounded) {
        if (Warp) {
            base = 1e27;
            for (size_t i = 1; i < XYZ.size(); ++i) base = std::min(base, XYZ[i].Z);
        } else {
            base = Default_Elevation;
        }
    }
    const double top = base + Wall_Height;
    Walls_And_Lid(Name, "Roof", Wall_Color, Roof_Color, base, top, top, top);
}

void TInfrastructure_3D_Compiler::Plot_Pit(const std::string& Name, TColor Color, double Depth)
{
    if (XYZ.size() <= 3) return;
    double top = -1e27;
    for (size_t i = 1; i < XYZ.size(); ++i) top = std::max(top, XYZ[i].Z);
    const double base = top - Depth;
    Walls_And_Lid(Name, "Base", Color, Color, base, top, base, top);
}

void TInfrastructure_3D_Compiler::Plot_Pipe(const std::string& Name, TColor Color, double Radius)
{
    if (XYZ.size() < 2) return;
    TScene_Element* g = Zb3D->group(Main_Group, Name);
    for (size_t i = 1; i < XYZ.size(); ++i) Zb3D->cylinder(g, "Segment", true, Color, XYZ[i - 1], XYZ[i], Radius, Opacity);
}

void TInfrastructure_3D_Compiler::Plot_Road(const std::string& Name, TColor Color, double Width, double Z_Offset)
{
    if (XYZ.size() < 2) return;
    const double h = Width * 0.5;
    TScene_Element* g = Zb3D->group(Main_Group, Name);
    auto band = [&](const xyz_type& a, const xyz_type& b) {
        xyz_type c[4];
        Infrastructure_Band(a, b, h, c);
        for (xyz_type& p : c) p.Z = Surface_Elevation(p.X, p.Y) + Z_Offset;
        Zb3D->Panel(g, "Segment", Color, 1, true, c[0], c[1], c[2], c[3], Opacity);
    };
    for (size_t i = 1; i < XYZ.size(); ++i) {
        const xyz_type& a = XYZ[i - 1];
        const xyz_type& b = XYZ[i];
        if (!(Warp && Ground)) {
            band(a, b);
            continue;
        }
        double az = 0, length = 0;
        Azimuth_And_Distance_2D(a.X, a.Y, b.X, b.Y, az, length);
        double d = length;
        while (d > Ground->X_Spacing && Ground->X_Spacing > 0) d *= 0.5;
        if (d <= 0) continue;
        const long pieces = std::lround(length / d);
        xyz_type start = a;
        for (long k = 0; k < pieces; ++k) {
            const xyz_type end = Offset(start, az, d);
            band(start, end);
            start = end;
        }
    }
}

void TInfrastructure_3D_Compiler::Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint,
                                             double Height, double Radius)
{
    Zb3D->cylinder(Main_Group, Name, true, Color, Midpoint, Raised(Midpoint, Midpoint.Z + Height), Radius, Opacity);
    if (Include_Text) Plot_Label(Name, Raised(Midpoint, Midpoint.Z + Height));
}

void TInfrastructure_3D_Compiler::Plot_Wall(const std::string& Name, TColor Color, double Wall_Height)
{
    if (XYZ.size() < 2) return;
    TScene_Element* g = Zb3D->group(Main_Group, Name);
    for (size_t i = 1; i < XYZ.size(); ++i) {
        const xyz_type& a = XYZ[i - 1];
        const xyz_type& b = XYZ[i];
        Zb3D->Panel(g, "Panel", Color, 1, true, Raised(a, a.Z + Wall_Height), a, b, Raised(b, b.Z + Wall_Height), Opacity);
    }
}
