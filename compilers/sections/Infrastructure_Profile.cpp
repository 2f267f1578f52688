/*
 * Draws buildings, pits, tanks, pipes, roads and walls where they cross a vertical slice between
 * two map points. Compile stores the slice and hands over to Process; the Plot methods intersect
 * the map points in XYZ with the slice, turn each crossing into a distance along the section, and
 * add shapes and titles to Zb2D. Areas go through Outline_Cut, which yields two ends, while pipes,
 * roads and walls are drawn once per crossing segment. XYZ must hold the feature's points before a
 * Plot method runs, except for Plot_VTank, which fills it itself.
 */
#include "compilers/sections/Infrastructure_Profile.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr TColor Black = 0, White = 0x00FFFFFF;

}  // namespace

TInfrastructure_Profile_Compiler::TInfrastructure_Profile_Compiler() = default;
TInfrastructure_Profile_Compiler::~TInfrastructure_Profile_Compiler() = default;

bool TInfrastructure_Profile_Compiler::Compile(const std::string& A_Input_File_Name, bool A_Fill_Objects,
                                               bool A_Include_Text, double A_Slice_X1, double A_Slice_Y1,
                                               double A_Slice_X2, double A_Slice_Y2, double A_X_Start)
{
    Input_File_Name = A_Input_File_Name;
    Fill_Objects = A_Fill_Objects;
    Include_Text = A_Include_Text;
    Slice_X1 = A_Slice_X1;
    Slice_Y1 = A_Slice_Y1;
    Slice_X2 = A_Slice_X2;
    Slice_Y2 = A_Slice_Y2;
    X_Start = A_X_Start;
    // The slice becomes an upright rectangle from Z -10000 to 10000; a feature outside that range
    // is not cut. The corners have to be set before Process, since every intersection test reads
    // them.
    Slice_SW = {Slice_X1, Slice_Y1, -10000};
    Slice_NW = {Slice_X1, Slice_Y1, 10000};
    Slice_NE = {Slice_X2, Slice_Y2, 10000};
    Slice_SE = {Slice_X2, Slice_Y2, -10000};
    // An existing diagram is kept, so a further Compile adds to it.
    if (!Zb2D) Zb2D = std::make_unique<Zb2D_Object>(zbSection);
    Group_Name.clear();
    return Process();
}

// The rectangle is tested as two triangles sharing the SW to NE diagonal. The second is tried only
// when the first is missed, so a crossing on the diagonal still counts once.
bool TInfrastructure_Profile_Compiler::Line_Pierces_Slice(const xyz_type& P1, const xyz_type& P2,
                                                          xyz_type& Intersection) const
{
    return Segment_Triangle_Intersection(P1, P2, Slice_SW, Slice_NW, Slice_NE, Intersection) ||
           Segment_Triangle_Intersection(P1, P2, Slice_SW, Slice_NE, Slice_SE, Intersection);
}

void TInfrastructure_Profile_Compiler::Start_Group(const std::string& A_Group_Name) { Group_Name = A_Group_Name + "."; }

// Distance from the slice start plus X_Start: with X_Start 500, a point 30 along the slice lies at
// 530.
double TInfrastructure_Profile_Compiler::Station(const xyz_type& p) const
{
    return X_Start + Distance_2D(Slice_X1, Slice_Y1, p.X, p.Y);
}

// Finds the two ends of the slice's run through the area outlined by XYZ. Only consecutive points
// are joined, so a closed outline must repeat its first point at the end. Without a crossing it
// returns false and leaves A and B untouched.
bool TInfrastructure_Profile_Compiler::Outline_Cut(xyz_type& A, xyz_type& B) const
{
    std::vector<xyz_type> cuts;
    for (size_t i = 1; i < XYZ.size(); ++i) {
        xyz_type p{};
        if (Line_Pierces_Slice(XYZ[i - 1], XYZ[i], p)) cuts.push_back(p);
    }
    const auto ground = [this](xyz_type p) {
        p.Z = Surface_Elevation(p.X, p.Y);
        return p;
    };
    if (cuts.empty()) return false;
    if (cuts.size() == 1) {
        // One crossing means that the slice starts or ends inside the area, so the nearer slice
        // end becomes the other side. On a slice 100 long cut at 30, the distances are 30 and 70
        // and B is the start; a tie picks the end.
        A = ground(cuts[0]);
        const double to_start = Distance_2D(A.X, A.Y, Slice_X1, Slice_Y1);
        const double to_end = Distance_2D(A.X, A.Y, Slice_X2, Slice_Y2);
        B = ground(to_start < to_end ? xyz_type{Slice_X1, Slice_Y1, 0} : xyz_type{Slice_X2, Slice_Y2, 0});
        return true;
    }
    if (cuts.size() == 2) {
        // The cuts keep the outline's order, so A may lie farther along the slice than B.
        A = ground(cuts[0]);
        B = ground(cuts[1]);
        return true;
    }
    // With three or more cuts, as in a concave outline, the outermost two are kept and the gaps
    // between them are drawn as part of the area.
    A = cuts[0];
    B = cuts[0];
    double near_start = 1e300, near_end = 1e300;
    for (const xyz_type& c : cuts) {
        const double ds = Distance_2D(c.X, c.Y, Slice_X1, Slice_Y1), de = Distance_2D(c.X, c.Y, Slice_X2, Slice_Y2);
        if (ds < near_start) {
            near_start = ds;
            A = c;
        }
        if (de < near_end) {
            near_end = de;
            B = c;
        }
    }
    return true;
}

void TInfrastructure_Profile_Compiler::Outline(const std::string& Name, TColor Color, double Bottom, double Top,
                                               double Ax, double Bx)
{
    // The corners run around the rectangle and go into the diagram's shared XyList, because
    // Save_Polyfill is given no points of its own.
    for (const xy_type& p : {xy_type{Ax, Bottom}, xy_type{Ax, Top}, xy_type{Bx, Top}, xy_type{Bx, Bottom}})
        Zb2D->XyList.Add(p);
    // Unfilled shapes carry their colour in the border; filled ones take the default line.
    const LType border = Fill_Objects ? Default_LType : Solid_Line_Of(Color, 1);
    TZbObjectFactory::Save_Polyfill(
        Zb2D.get(), Zb2D->LayerNumber(Group_Name + Name + ".Outline"),
        {.Fill = Fill_Objects, .Fill_Color = Color, .Border = true, .Border_Style = border, .Pattern_Size = 3.0});
}

void TInfrastructure_Profile_Compiler::Title(const std::string& Name, double x, double y, double Angle, int H_Align,
                                             int V_Align)
{
    if (!Include_Text) return;
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(
        Zb2D.get(), Zb2D->LayerNumber(Group_Name + Name + ".Title"), x, y, Name, r,
        {.Direction = Angle, .Size = Text_2D_Size, .Horz_Align = H_Align, .Vert_Align = V_Align, .Halo_Color = Black});
}

void TInfrastructure_Profile_Compiler::Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded,
                                                     double Z_Min, double Height, TColor)
{
    xyz_type A{}, B{};
    if (!Outline_Cut(A, B)) return;
    // A grounded building stands on the lower of its two ground points: with 102 and 100 and a
    // height of 10 it spans 100 to 110. Z_Min counts only when Grounded is false.
    const double base = Grounded ? std::min(A.Z, B.Z) : Z_Min;
    const double ax = Station(A), bx = Station(B);
    Outline(Name, Wall_Color, base, base + Height, ax, bx);
    Title(Name, (ax + bx) / 2, base + Height + 0.5 * Text_2D_Size, 0, 0, 1);
}

void TInfrastructure_Profile_Compiler::Plot_Pit(const std::string& Name, TColor Color, double Depth)
{
    xyz_type A{}, B{};
    if (!Outline_Cut(A, B)) return;
    const double base = std::min(A.Z, B.Z);
    const double ax = Station(A), bx = Station(B);
    // The pit hangs down from the lower ground point: with 102 and 100 and a depth of 5 it spans
    // 95 to 100.
    Outline(Name, Color, base - Depth, base, ax, bx);
    Title(Name, (ax + bx) / 2, base + 0.5 * Text_2D_Size, 0, 0, 1);
}

void TInfrastructure_Profile_Compiler::Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint,
                                                  double Height, double Radius)
{
    // Replaces whatever XYZ held with a ring of 25 points, 15 degrees apart; azimuth 360 repeats 0
    // and so closes it. The ring lies at the midpoint's Z, which serves only to find the cut, as
    // the tank is drawn from ground level.
    XYZ.clear();
    for (int az = 0; az <= 360; az += 15) {
        xyz_type p = Midpoint;
        Offset_By_Azimuth(Midpoint.X, Midpoint.Y, az, Radius, p.X, p.Y);
        XYZ.push_back(p);
    }
    xyz_type A{}, B{};
    if (!Outline_Cut(A, B)) return;
    const double base = std::min(A.Z, B.Z);
    const double ax = Station(A), bx = Station(B);
    Outline(Name, Color, base, base + Height, ax, bx);
    Title(Name, (ax + bx) / 2, base + Height + 0.5 * Text_2D_Size, 0, 0, 1);
}

void TInfrastructure_Profile_Compiler::Plot_Pipe(const std::string& Name, TColor Color, double Radius)
{
    const LType border = Solid_Line_Of(Fill_Objects ? Black : Color, 1);
    for (size_t i = 1; i < XYZ.size(); ++i) {
        xyz_type p{};
        if (!Line_Pierces_Slice(XYZ[i - 1], XYZ[i], p)) continue;
        // The circle sits at the pipe's own elevation, not at ground level, and keeps its radius
        // however obliquely the pipe crosses the slice.
        const double x = Station(p);
        TZbObjectFactory::Save_Circle(
            Zb2D.get(), Zb2D->LayerNumber(Group_Name + Name + ".Circle"), x, p.Z, Radius,
            {.Filled = Fill_Objects, .Fill_Color = Color, .Border = true, .Border_Style = border});
        Title(Name, x, p.Z - (Radius + 0.5 * Text_2D_Size), 90, 1, 0);
    }
}

void TInfrastructure_Profile_Compiler::Plot_Road(const std::string& Name, TColor Color, double Width, double)
{
    for (size_t i = 1; i < XYZ.size(); ++i) {
        xyz_type p{};
        if (!Line_Pierces_Slice(XYZ[i - 1], XYZ[i], p)) continue;
        const double x = Station(p), g = Surface_Elevation(p.X, p.Y);
        // A level line centred on the crossing: at station 530 with a width of 10 it runs from 525
        // to 535, both ends at the ground elevation of the crossing.
        TZbObjectFactory::Save_Line(Zb2D.get(), Zb2D->LayerNumber(Group_Name + Name + ".Line"), Solid_Line_Of(Color, 3),
                                    x - Width / 2, g, x + Width / 2, g, true);
        Title(Name, x, g + Text_2D_Size, 0, 0, 1);
    }
}

void TInfrastructure_Profile_Compiler::Plot_Wall(const std::string& Name, TColor Color, double Height)
{
    for (size_t i = 1; i < XYZ.size(); ++i) {
        xyz_type p{};
        if (!Line_Pierces_Slice(XYZ[i - 1], XYZ[i], p)) continue;
        const double x = Station(p), g = Surface_Elevation(p.X, p.Y);
        // The wall is an upright line from the ground to its height, so its thickness is not shown
        // to scale.
        TZbObjectFactory::Save_Line(Zb2D.get(), Zb2D->LayerNumber(Group_Name + Name + ".Line"), Solid_Line_Of(Color, 3), x, g,
                                    x, g + Height, true);
        Title(Name, x, g + Height + 0.5 * Text_2D_Size, 0, 0, 1);
    }
}
