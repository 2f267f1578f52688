/*
 * Works out what an index map shows and turns a picked line on it into a section route. The extent
 * of project and collars, widened by a margin, becomes the view's outer rectangle, from which
 * Compute_Scale derives the scale the pixel and map conversions share; it has to run before them
 * and again whenever that rectangle changes. Routes come from borehole names or map points, may be
 * cut to the project area, and go to a table or an option string. The last function builds the
 * swath polygon around a route and the wedges at its bends.
 */
#include "compilers/common/Index_Map_Model.h"

#include "compilers/common/LocMap_Compiler.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {
constexpr double kBig = 9.99999e26;
constexpr int kMax_Pixels = 32768;

// The foot of P on the line A-B by projection, exact for legs along either axis.
xy_type Foot(const xy_type& A, const xy_type& B, const xy_type& P)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return A;
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2;
    return xy_type{A.X + t * dx, A.Y + t * dy};
}

Tdmf& Module_Of(Tdmf* Module)
{
    Tdmf* m = Module ? Module : dmf;
    if (!m) throw std::logic_error("Assertion failure");
    return *m;
}
}  // namespace

// Starts from the project rectangle and only grows it. A collar with either coordinate beyond kBig
// in magnitude is skipped whole, since one such value would stretch the map until nothing else
// could be seen.
TMap_Rect Index_Map_Extent(const TMap_Rect& Project, const std::vector<xy_type>& Collars)
{
    TMap_Rect r = Project;
    for (const xy_type& p : Collars) {
        if (std::fabs(p.X) > kBig || std::fabs(p.Y) > kBig) continue;
        r.X_Min = std::min(r.X_Min, p.X);
        r.X_Max = std::max(r.X_Max, p.X);
        r.Y_Min = std::min(r.Y_Min, p.Y);
        r.Y_Max = std::max(r.Y_Max, p.Y);
    }
    return r;
}

TMap_Rect Index_Map_Window(const TMap_Rect& Inner)
{
    // The margin is 5 percent of the diagonal, the same on all sides: an inner area of 300 by 400
    // has diagonal 500, so 25 is added on each side and the window is 350 by 450.
    const double m = 0.05 * std::hypot(Inner.X_Max - Inner.X_Min, Inner.Y_Max - Inner.Y_Min);
    return {Inner.X_Min - m, Inner.Y_Min - m, Inner.X_Max + m, Inner.Y_Max + m};
}

void TIndex_Map_View::Compute_Scale(double Width, double Height)
{
    X_pixels = Width;
    Y_pixels = Height;
    const double sy = Height > 0 ? std::fabs(Outer_Rect.Y_Max - Outer_Rect.Y_Min) / (Height / ppi) : 0;
    const double sx = Width > 0 ? std::fabs(Outer_Rect.X_Max - Outer_Rect.X_Min) / (Width / ppi) : 0;
    // Scale is in map units per inch. Taking the larger of the two makes the whole rectangle fit
    // both ways; the other direction has room to spare.
    Scale = std::max(sx, sy);
}

int TIndex_Map_View::x_local(double X) const
{
    if (std::fabs(Scale) <= 1e-7) return 0;
    return static_cast<int>(std::lround(ppi * (X - Outer_Rect.X_Min) / Scale));
}

int TIndex_Map_View::y_local(double Y) const
{
    if (std::fabs(Scale) <= 1e-7) return 0;
    // Pixel rows count downwards while Y grows upwards, so Y_Min lands on row Y_pixels. y_global
    // undoes the same flip.
    return static_cast<int>(std::lround(Y_pixels - ppi * (Y - Outer_Rect.Y_Min) / Scale));
}

double TIndex_Map_View::x_global(int Px) const { return Outer_Rect.X_Min + Px / ppi * Scale; }
double TIndex_Map_View::y_global(int Py) const { return Outer_Rect.Y_Min + (Y_pixels - Py) / ppi * Scale; }

// Enlarges the image so that the dragged box fits the window, or, past the pixel limit, narrows
// Outer_Rect to the box and keeps the image size. A box without width or height returns false.
bool TIndex_Map_View::Zoom(TPixel From, TPixel To, int Width, int Height, int& New_Width, int& New_Height,
                           bool& Over_Zoom, xy_type& Anchor)
{
    Over_Zoom = false;
    New_Width = Width;
    New_Height = Height;
    if (From.X == To.X || From.Y == To.Y) return false;
    // Taken from the point where the drag began, in any corner of the box, and before Outer_Rect
    // can change.
    Anchor = xy_type{x_global(From.X), y_global(From.Y)};
    const int left = std::min(From.X, To.X), right = std::max(From.X, To.X);
    const int top = std::min(From.Y, To.Y), bottom = std::max(From.Y, To.Y);
    // The smaller ratio keeps the whole box in view: in an 800 by 600 window, a box of 200 by 100
    // gives 4 and 6, so the image becomes 3200 by 2400.
    const double f = std::min(static_cast<double>(Width) / (right - left), static_cast<double>(Height) / (bottom - top));
    if (f * Width > kMax_Pixels || f * Height > kMax_Pixels) {
        const double x1 = x_global(left), x2 = x_global(right), y1 = y_global(bottom), y2 = y_global(top);
        if (x1 == x2 || y1 == y2) return false;
        // Scale still belongs to the old rectangle here, so Compute_Scale must follow before
        // pixels are converted again.
        Outer_Rect = {x1, y1, x2, y2};
        Over_Zoom = true;
        return true;
    }
    New_Width = std::min(kMax_Pixels, static_cast<int>(std::lround(f * Width)));
    New_Height = std::min(kMax_Pixels, static_cast<int>(std::lround(f * Height)));
    return true;
}

// A click stands for a box half the window's size centred on it, which Zoom turns into a factor of
// about 2.
void Single_Point_Zoom(TPixel P, int Width, int Height, TPixel& From, TPixel& To)
{
    From = {P.X - Width / 4, P.Y - Height / 4};
    To = {P.X + Width / 4, P.Y + Height / 4};
}

int Snap_Highlight(const std::vector<TPixel>& Collars, TPixel Cursor)
{
    int last = -1;
    // A later collar within 24 pixels replaces an earlier one even if it is farther away; -1 means
    // none is in reach.
    for (size_t i = 0; i < Collars.size(); ++i)
        if (std::hypot(Collars[i].X - Cursor.X, Collars[i].Y - Cursor.Y) < 24) last = static_cast<int>(i);
    return last;
}

// Keeps the end of a long name. Max_Length does not count the dots, so "DH-2024-001" with 3 gives
// "...001".
std::string Borehole_Label(const std::string& Name, int Max_Length)
{
    const int n = std::max(0, Max_Length);
    if (static_cast<int>(Name.size()) <= n) return Name;
    return "..." + Name.substr(Name.size() - static_cast<size_t>(n));
}

bool Truncate_Route(TVN_Points& Points, const TMap_Rect& Area, bool Snap, Tdmf* Module)
{
    bool truncated = false;
    for (std::int32_t i = 0; i + 1 < Points.Count(); ++i) {
        // Read afresh for each leg, so a leg starts from the end point the previous one may have
        // moved. The number of vertices stays the same.
        const xy_type a = Points.GetItem(i), b = Points.GetItem(i + 1);
        double x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y;
        bool visible = false, clipped = false;
        Clip_Segment_To_Rectangle(a.X, a.Y, b.X, b.Y, Area.X_Min, Area.Y_Min, Area.X_Max, Area.Y_Max, x1, y1, x2, y2,
                                  visible, clipped);
        const auto inside = [&](const xy_type& p) {
            return Area.X_Min <= p.X && p.X <= Area.X_Max && Area.Y_Min <= p.Y && p.Y <= Area.Y_Max;
        };
        if (inside(a) && inside(b)) continue;
        truncated = true;
        if (Snap) {
            Module_Of(Module).ClosestPoint(x1, y1, true);
            Module_Of(Module).ClosestPoint(x2, y2, true);
        }
        Points.SetItem(i, xy_type{x1, y1});
        Points.SetItem(i + 1, xy_type{x2, y2});
        // The vertices were rewritten, so a reference they held no longer describes their
        // position.
        Points.Clear_Reference(i);
        Points.Clear_Reference(i + 1);
    }
    return truncated;
}

TMap_Rect Project_Area()
{
    if (!Project) return {};
    return {Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max};
}

bool Section_Table_Exists(const std::string& Name, TSection_Table_Kind Kind, Tdmf* Module)
{
    // Tested before Module_Of, which throws when there is no module at all.
    if (Name.empty() || (!Module && !dmf)) return false;
    const TVariant v = Module_Of(Module).dmConnection.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(std::string(Kind == stkXYCoordinate ? "XYCoordinate" : "SectionRoute"))});
    return !v.IsNull();
}

bool Save_Section_Route(TVN_Points& Points, const TSection_Route_Save& Options, TScript_List* Kvcl, Tdmf* Module)
{
    Write_Opt_Bool(Kvcl, "LOG_PROFILE", "TRUNCATE", Options.Truncate);
    Write_Opt_String(Kvcl, "SECLOC", "TABLE_TYPE", Options.Kind == stkXYCoordinate ? "XYCoordinate" : "SectionRoute");
    // Truncate_Route stands before Warn_User in the condition, so the route is cut in place even
    // when the warning is off.
    if (Options.Truncate && Truncate_Route(Points, Project_Area(), false, Module) && Options.Warn_User)
        Devavu_Error("One or more section endpoints outside the project area.\rSection truncated accordingly.", 0);
    if (Options.Use_Table) {
        // Only a table already registered under this name and kind is written to; otherwise the
        // save fails, with the two options above already recorded.
        if (!Section_Table_Exists(Options.Table_Name, Options.Kind, Module)) return false;
        return Options.Kind == stkXYCoordinate ? Points.Save_XYTable(Options.Table_Name)
                                               : Points.Save_SectionRouteTable(Options.Table_Name);
    }
    Write_Opt_String(Kvcl, "SECLOC", "XY_LIST", Points.PointsAsString());
    return true;
}

// Points is replaced only when every non-blank line resolves; otherwise it is untouched and
// Problems says why, line by line.
bool Resolve_Borehole_Route(TDataSet& Location, const std::vector<std::string>& Lines,
                            std::vector<TBoreholeRoutePoint>& Points, std::vector<std::string>& Problems)
{
    struct TRow {
        std::int32_t Id;
        std::string Name;
        bool Enabled;
        bool Valid;
        double X, Y;
    };
    std::vector<TRow> rows;
    if (!Location.Active()) Location.Open();
    for (Location.First(); !Location.Eof(); Location.Next()) {
        const TField& e = Location.Fields()[3];
        const TField& n = Location.Fields()[4];
        TRow r{Location.Fields()[0].AsInteger(), Trim(Location.Fields()[1].AsString()), false, false, 0, 0};
        const TField& en = Location.Fields()[2];
        r.Enabled = !en.IsNull() && en.AsFloat() != 0;
        if (!e.IsNull() && !n.IsNull()) {
            r.X = e.AsFloat();
            r.Y = n.AsFloat();
            r.Valid = std::isfinite(r.X) && std::isfinite(r.Y) && r.X > -kBig && r.Y > -kBig;
        }
        rows.push_back(r);
    }
    std::vector<TBoreholeRoutePoint> accepted;
    Problems.clear();
    char buf[512];
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::string name = Trim(Lines[i]);
        if (name.empty()) continue;
        // Blank lines are skipped but still counted, so the number matches the user's text.
        const int line = static_cast<int>(i + 1);
        const TRow* found = nullptr;
        int matches = 0;
        for (const TRow& r : rows)
            if (Same_Text(r.Name, name)) {
                found = &r;
                ++matches;
            }
        const auto problem = [&](const char* format) {
            std::snprintf(buf, sizeof buf, format, line, name.c_str());
            Problems.push_back(buf);
        };
        if (!found) problem("Line %d: borehole \"%s\" was not found.");
        else if (matches > 1) problem("Line %d: borehole name \"%s\" is ambiguous.");
        else if (!found->Enabled) problem("Line %d: borehole \"%s\" is disabled. Enable it before importing.");
        else if (!found->Valid) problem("Line %d: borehole \"%s\" has invalid collar coordinates.");
        else if (!accepted.empty() && accepted.back().X == found->X && accepted.back().Y == found->Y)
            problem("Line %d: \"%s\" has the same coordinates as the preceding vertex.");
        else accepted.push_back(TBoreholeRoutePoint{found->Id, found->Name, found->X, found->Y});
    }
    // Reported only when no line failed, as a failed line already explains a short route.
    if (Problems.empty() && accepted.size() < 2)
        Problems.push_back("At least two boreholes with different collar coordinates are required.");
    if (!Problems.empty()) return false;
    Points = accepted;
    return true;
}

std::vector<xy_type> Swath_Polygon_And_Bends(const std::vector<xy_type>& Route, double Swath, std::vector<TSwath_Bend>& Bends)
{
    Bends.clear();
    if (Route.size() < 2 || std::fabs(Swath) <= 1e-7) return {};
    const std::vector<xy_type> polygon = Polyline_Swath_Polygon(Route, Swath);
    const size_t n = Route.size();
    if (polygon.size() != 2 * n) return polygon;
    // The polygon runs along one side of the route and back along the other. With n = 3, A is 0,
    // 1, 2 and B is 5, 4, 3, so A(i) and B(i) flank Route[i].
    const auto A = [&](size_t i) { return polygon[i]; };
    const auto B = [&](size_t i) { return polygon[2 * n - 1 - i]; };
    const auto length = [](const xy_type& p, const xy_type& q) { return std::hypot(q.X - p.X, q.Y - p.Y); };
    for (size_t i = 1; i + 1 < n; ++i) {
        const double la = length(A(i - 1), A(i)), lb = length(B(i - 1), B(i));
        if (std::fabs(la - lb) <= 1e-9 * std::max(1.0, la + lb)) continue;
        // On the leg into the bend, the longer side is taken as the outer one.
        const bool a_outer = la > lb;
        const auto outer = [&](size_t k) { return a_outer ? A(k) : B(k); };
        TSwath_Bend bend;
        bend.Corner = Route[i];
        bend.Inner = a_outer ? B(i) : A(i);
        const xy_type f1 = Foot(outer(i - 1), outer(i), Route[i]), f2 = Foot(outer(i), outer(i + 1), Route[i]);
        // The wedge runs from the route corner to its foot on the incoming outer edge, the outer
        // corner, and the foot on the outgoing edge.
        bend.Wedge = {Route[i], f1, outer(i), f2};
        Bends.push_back(bend);
    }
    return polygon;
}
