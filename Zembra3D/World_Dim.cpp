/*
 * Grows a scene's bounding box from points, circles, spheres and boxes, joins and repairs boxes,
 * and stores them as XML. A box starts inverted through Init_Scene_Extents, the Add functions pass
 * their limits to Widen, and Extents_Make_Valid has to run before the numbers are used, because a
 * box nothing widened still has its minimums above its maximums. Both conversion functions do that
 * validation themselves. The default box doubles as the mark of a scene without extent, which is
 * why it is not converted.
 */
#include "Zembra3D/World_Dim.h"

#include "Zembra3D/Scene_Xml.h"
#include "core/Conversions.h"

#include <algorithm>
#include <utility>

namespace {

bool Missing_Elevation(double y) { return y <= -9.99999e26; }

// An inverted start takes the first value as both limits. A NaN loses both comparisons and changes
// nothing.
void Widen(double& lo, double& hi, double v)
{
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

}  // namespace

void Init_Scene_Extents(TWorldDim& Dim)
{
    Dim.West = Dim.Down = Dim.South = 1.7e308;
    Dim.East = Dim.Up = Dim.North = -1.7e308;
    Dim.VertExag = 1;
}

void Extents_Set_Default(TWorldDim& Dim)
{
    Dim.West = Dim.Down = Dim.South = -0.5;
    Dim.East = Dim.Up = Dim.North = 0.5;
    Dim.VertExag = 1;
}

bool Extents_Is_Default(const TWorldDim& Dim)
{
    // Exact comparison is enough, since 0.5 has an exact binary form and Extents_Set_Default
    // assigns these very values.
    return Dim.West == -0.5 && Dim.Down == -0.5 && Dim.South == -0.5 && Dim.East == 0.5 && Dim.Up == 0.5 &&
           Dim.North == 0.5;
}

void Extents_Make_Valid(TWorldDim& Dim)
{
    // One inverted axis resets all three, so a box that only had elevations added loses them too,
    // and VertExag goes back to 1.
    if (Dim.West > Dim.East || Dim.Down > Dim.Up || Dim.South > Dim.North) Extents_Set_Default(Dim);
}

void Extents_Add_Elevation(TWorldDim& Dim, double Z)
{
    if (!Missing_Elevation(Z)) Widen(Dim.Down, Dim.Up, Z);
}

void Extents_Add_XYZ(TWorldDim& Dim, double X, double Y, double Z)
{
    if (Missing_Elevation(Y)) return;
    Widen(Dim.West, Dim.East, X);
    Widen(Dim.Down, Dim.Up, Y);
    Widen(Dim.South, Dim.North, Z);
}

void Extents_Add_Vector(TWorldDim& Dim, const TVector3& V) { Extents_Add_XYZ(Dim, V.X, V.Y, V.Z); }

void Extents_Add_Cylinder(TWorldDim& Dim, const TVector3& V, double R)
{
    if (Missing_Elevation(V.Y)) return;
    Widen(Dim.West, Dim.East, V.X - R);
    Widen(Dim.West, Dim.East, V.X + R);
    Widen(Dim.Down, Dim.Up, V.Y);
    Widen(Dim.South, Dim.North, V.Z - R);
    Widen(Dim.South, Dim.North, V.Z + R);
}

void Extents_Add_Sphere(TWorldDim& Dim, const TVector3& V, double R)
{
    if (Missing_Elevation(V.Y)) return;
    // The cylinder call widens X and Z by the radius; only the reach in elevation is left to add.
    Extents_Add_Cylinder(Dim, V, R);
    Widen(Dim.Down, Dim.Up, V.Y - R);
    Widen(Dim.Down, Dim.Up, V.Y + R);
}

void Extents_Add_Box(TWorldDim& Dim, double X1, double X2, double Y1, double Y2, double Z1, double Z2)
{
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    if (Z1 > Z2) std::swap(Z1, Z2);
    Widen(Dim.West, Dim.East, X1);
    Widen(Dim.West, Dim.East, X2);
    Widen(Dim.Down, Dim.Up, Y1);
    Widen(Dim.Down, Dim.Up, Y2);
    Widen(Dim.South, Dim.North, Z1);
    Widen(Dim.South, Dim.North, Z2);
}

TWorldDim Extents_Union(const TWorldDim& A, const TWorldDim& B)
{
    TWorldDim r = A;
    r.West = std::min(A.West, B.West);
    r.East = std::max(A.East, B.East);
    r.Down = std::min(A.Down, B.Down);
    r.Up = std::max(A.Up, B.Up);
    r.South = std::min(A.South, B.South);
    r.North = std::max(A.North, B.North);
    return r;
}

void TWorldDim::ToXml(pugi::xml_node node) const
{
    pugi::xml_node mm = node.append_child("MIN_MAX");
    const double axes[3][2] = {{West, East}, {South, North}, {Down, Up}};
    const char* names[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        pugi::xml_node a = mm.append_child(names[k]);
        a.append_attribute("Min") = XML_Float_Text(axes[k][0]).c_str();
        a.append_attribute("Max") = XML_Float_Text(axes[k][1]).c_str();
    }
}

void TWorldDim::FromXML(pugi::xml_node node)
{
    // An axis the element lacks stays inverted until Extents_Make_Valid resets the box.
    Init_Scene_Extents(*this);
    pugi::xml_node mm;
    for (pugi::xml_node c : node.children())
        if (XML_Name_Is(c, "MIN_MAX")) {
            mm = c;
            break;
        }
    for (pugi::xml_node axis : mm.children()) {
        // The file's Y is the scene's South to North and its Z the elevation, the reverse of the
        // GL axes.
        double* lo = XML_Name_Is(axis, "X") ? &West : XML_Name_Is(axis, "Y") ? &South : XML_Name_Is(axis, "Z") ? &Down : nullptr;
        double* hi = lo == &West ? &East : lo == &South ? &North : &Up;
        if (!lo) continue;
        *lo = std::min(*lo, Val_Text_To_Float(axis.attribute("Min").value()));
        *hi = std::max(*hi, Val_Text_To_Float(axis.attribute("Max").value()));
    }
}

bool TWorldDim::Convert(TGConvert& Converter)
{
    Extents_Make_Valid(*this);
    if (Extents_Is_Default(*this)) return true;
    // Arguments go in world order, with elevation last, so South comes before Down.
    Converter.ConvertXYZ(West, South, Down);
    return Converter.ConvertXYZ(East, North, Up);
}

void Convert_Extents(TWorldDim& Dim, TGConvert& Converter)
{
    Extents_Make_Valid(Dim);
    if (Extents_Is_Default(Dim)) return;
    Converter.ConvertXYZ(Dim.West, Dim.South, Dim.Down);
    Converter.ConvertXYZ(Dim.East, Dim.North, Dim.Up);
}
