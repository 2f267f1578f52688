// The dressing of the grid map in ModPlot: the skirt (side panels down to a base elevation,
// optionally bevelled outward, a base panel, divider tubes and frame tubes) and the perimeter
// tubes round the grid's extent at the flat elevation.
#include "Zembra3D/Zb3D_Object.h"

#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <vector>

namespace {

// Section under which the options are stored; every skirt option is read from it.
const std::string MP = "MODPLOT";

// Without a project the size is 0, so the radii and the bevel offset, which are scaled by it,
// become 0 as well.
double Diagram_Size_3D() { return Project ? Project->Size(Size_3D) : 0; }

// Frame_Radius, Divider_Radius and Bevel_Offset are percentages of the diagram size, not lengths;
// Skirt multiplies them by the size and 0.01. Base_Elevation is an elevation and is used unscaled.
struct TSkirt_Keys {
    bool Autobase, Fill_Background, Fill_Base, Frame_Corners, Frame_Top, Frame_Base, Dividers, Bevel;
    double Base_Elevation, Frame_Radius, Divider_Radius, Bevel_Offset;
    TColor Background_Color, Base_Color, Frame_Color, Divider_Color;
};

// Read in the order the options store them, each created with its default when missing.
TSkirt_Keys Read_Skirt_Keys()
{
    TSkirt_Keys k{};
    k.Autobase = Read_Opt_Bool(MP, "SKIRT_AUTOBASE", false);
    k.Base_Elevation = Read_Opt_Float(MP, "SKIRT_BASE_ELEVATION", 0.0);
    k.Fill_Background = Read_Opt_Bool(MP, "SKIRT_FILL_BACKGROUND", false);
    k.Background_Color = Read_Opt_Color(MP, "SKIRT_BACKGROUND_COLOR", 0);
    k.Fill_Base = Read_Opt_Bool(MP, "SKIRT_FILL_BASE", false);
    k.Base_Color = Read_Opt_Color(MP, "SKIRT_BASE_COLOR", 0);
    k.Frame_Corners = Read_Opt_Bool(MP, "SKIRT_FRAME_CORNERS", false);
    k.Frame_Top = Read_Opt_Bool(MP, "SKIRT_FRAME_TOP", false);
    k.Frame_Base = Read_Opt_Bool(MP, "SKIRT_FRAME_BASE", false);
    k.Frame_Color = Read_Opt_Color(MP, "SKIRT_FRAME_COLOR", 0);
    k.Frame_Radius = Read_Opt_Float(MP, "SKIRT_FRAME_RADIUS", 0.0);
    k.Dividers = Read_Opt_Bool(MP, "SKIRT_DIVIDERS", false);
    k.Divider_Color = Read_Opt_Color(MP, "SKIRT_DIVIDER_COLOR", 0);
    k.Divider_Radius = Read_Opt_Float(MP, "SKIRT_DIVIDER_RADIUS", 0.0);
    k.Bevel = Read_Opt_Bool(MP, "SKIRT_BEVEL", false);
    k.Bevel_Offset = Read_Opt_Float(MP, "SKIRT_BEVEL_OFFSET", 0.0);
    return k;
}

}  // namespace

bool Zb3D_Object::Skirt(TScene_Element* pElem)
{
    // Read before the checks below, so that missing options are created even when there is nothing
    // to dress.
    const TSkirt_Keys k = Read_Skirt_Keys();
    const TVN_Grid* g = ModPlot.Grid;
    // Nothing to draw counts as success here and in the node check that follows, so a caller
    // cannot tell from the result whether a skirt was written.
    if (!g || !pElem) return true;
    const int nx = g->X_Nodes, ny = g->Y_Nodes;
    if (nx < 2 || ny < 2) {
        // The base edge is divided into node intervals: a single row or column has none.
        Current_Logger->Add("Warning: no skirt is written for a grid of " + std::to_string(nx) + " x " +
                            std::to_string(ny) + " nodes; a skirt needs at least two columns and two rows.");
        return true;
    }
    const double S = Diagram_Size_3D();
    // A diagram size of 2000 and a radius of 0.5 percent give 2000 * 0.5 * 0.01 = 10 map units.
    const double rf = S * k.Frame_Radius * 0.01, rd = S * k.Divider_Radius * 0.01;
    // With no bevel the base lies straight under the grid's edge and the side panels are vertical.
    const double b = k.Bevel ? S * k.Bevel_Offset * 0.01 : 0;
    // The automatic base is the grid's own minimum, also for a flat map, where the top edge lies
    // at Flat_Z instead.
    const double zb = k.Autobase ? g->Z_Min : k.Base_Elevation;
    const auto X = [&](int i) { return g->X_Global(i); };
    const auto Y = [&](int j) { return g->Y_Global(j); };
    // The grid's extent from its first to its last node (a grid sized in memory may keep a
    // maximum one spacing further out).
    const double ey = (Y(ny - 1) - Y(0) + 2 * b) / (ny - 1), ex = (X(nx - 1) - X(0) + 2 * b) / (nx - 1);
    // The upper edge of panels and tubes follows the node values, or stays level at Flat_Z when
    // the map is drawn flat.
    const auto top = [&](int i, int j) { return xyz_type{X(i), Y(j), ModPlot.Flat ? ModPlot.Flat_Z : g->Node(i, j)}; };
    const double x0 = X(0) - b, x1 = X(nx - 1) + b, y0 = Y(0) - b, y1 = Y(ny - 1) + b;
    // Base points advance by adding the step to a running value, as the panels are laid.
    std::vector<double> bx(nx), by(ny);
    double v = x0;
    for (int i = 0; i < nx; ++i, v += ex) bx[i] = v;
    v = y0;
    for (int j = 0; j < ny; ++j, v += ey) by[j] = v;
    // Each of these four fixes one coordinate at the widened edge and takes the other from the
    // running values, so index i or j on the base always pairs with the same index in top().
    const auto west = [&](int j) { return xyz_type{x0, by[j], zb}; };
    const auto east = [&](int j) { return xyz_type{x1, by[j], zb}; };
    const auto north = [&](int i) { return xyz_type{bx[i], y1, zb}; };
    const auto south = [&](int i) { return xyz_type{bx[i], y0, zb}; };

    TScene_Element* skirt = group(pElem, "Skirt");
    // The group is made only when at least one fill is on, which keeps an empty "Colored Panels"
    // out of the scene.
    if (k.Fill_Background || k.Fill_Base) {
        TScene_Element* colored = group(skirt, "Colored Panels");
        if (k.Fill_Background) {
            const TColor c = k.Background_Color;
            const auto panel = [&](TScene_Element* p, const xyz_type& a, const xyz_type& q, const xyz_type& r,
                                   const xyz_type& s) { Panel(p, "Panel", c, 1, true, a, q, r, s, 1.0); };
            TScene_Element* w = group(colored, "Western Panels");
            // One panel per node interval, so ny nodes give ny - 1 panels. On all four sides the
            // corners run round the panel, clockwise as seen from outside when the base lies below
            // the grid; changing the order on one side would turn its panels the other way or make
            // them cross themselves.
            for (int j = 0; j + 1 < ny; ++j) panel(w, west(j), west(j + 1), top(0, j + 1), top(0, j));
            TScene_Element* n = group(colored, "Northern Panels");
            for (int i = 0; i + 1 < nx; ++i) panel(n, top(i, ny - 1), north(i), north(i + 1), top(i + 1, ny - 1));
            TScene_Element* e = group(colored, "Eastern Panels");
            for (int j = 0; j + 1 < ny; ++j) panel(e, top(nx - 1, j), top(nx - 1, j + 1), east(j + 1), east(j));
            TScene_Element* s = group(colored, "Southern Panels");
            for (int i = 0; i + 1 < nx; ++i) panel(s, south(i), top(i, 0), top(i + 1, 0), south(i + 1));
        }
        if (k.Fill_Base) {
            TScene_Element* base = group(colored, "Base Panel");
            // The base is level, so a single panel over the widened rectangle is enough, whatever
            // the number of nodes.
            Panel(base, "Panel", k.Base_Color, 1, true, {x0, y0, zb}, {x0, y1, zb}, {x1, y1, zb}, {x1, y0, zb}, 1.0);
        }
    }
    if (k.Dividers) {
        TScene_Element* d = cylinders_start(skirt, "Subdividers", true, 1.0);
        const TColor c = k.Divider_Color;
        // West stops short of the north-west corner and east short of the north-east one, because
        // the north loop covers both. A grid of 3 x 3 nodes gets 2 + 3 + 2 + 2 = 9 tubes for its 8
        // edge nodes.
        for (int j = 0; j + 1 < ny; ++j) cylinders_add(d, c, west(j), top(0, j), rd);
        // The north side takes both its corners, so the south-west corner is joined twice.
        for (int i = 0; i < nx; ++i) cylinders_add(d, c, top(i, ny - 1), north(i), rd);
        for (int j = 0; j + 1 < ny; ++j) cylinders_add(d, c, top(nx - 1, j), east(j), rd);
        for (int i = 0; i + 1 < nx; ++i) cylinders_add(d, c, south(i), top(i, 0), rd);
    }
    if (k.Frame_Corners || k.Frame_Top || k.Frame_Base) {
        TScene_Element* frame = group(skirt, "Frame");
        const TColor c = k.Frame_Color;
        if (k.Frame_Corners) {
            TScene_Element* t = cylinders_start(frame, "Corners", true, 1.0);
            // Each corner tube runs from the widened base corner to the grid's corner node, so it
            // leans inward when there is a bevel.
            cylinders_add(t, c, {x0, y0, zb}, top(0, 0), rf);
            cylinders_add(t, c, {x0, y1, zb}, top(0, ny - 1), rf);
            cylinders_add(t, c, {x1, y1, zb}, top(nx - 1, ny - 1), rf);
            cylinders_add(t, c, {x1, y0, zb}, top(nx - 1, 0), rf);
        }
        if (k.Frame_Top) {
            TScene_Element* t = cylinders_start(frame, "Top", true, 1.0);
            // One tube per interval lets the top frame follow the relief along the edge; a single
            // tube per side would cut through it.
            for (int j = 0; j + 1 < ny; ++j) cylinders_add(t, c, top(0, j), top(0, j + 1), rf);
            for (int i = 0; i + 1 < nx; ++i) cylinders_add(t, c, top(i, ny - 1), top(i + 1, ny - 1), rf);
            for (int j = 0; j + 1 < ny; ++j) cylinders_add(t, c, top(nx - 1, j), top(nx - 1, j + 1), rf);
            for (int i = 0; i + 1 < nx; ++i) cylinders_add(t, c, top(i, 0), top(i + 1, 0), rf);
        }
        if (k.Frame_Base) {
            // The base frame is straight and level, so four tubes do, drawn on the same widened
            // rectangle as the base panel.
            Rectangle_Tubes(cylinders_start(frame, "Base", true, 1.0), c, x0, y0, x1, y1, zb, rf);
        }
    }
    return true;
}

// Draws the outline only for a flat map, where the four edges are level and one tube per side
// fits. The other cases return true without adding tubes.
bool Zb3D_Object::Grid_Perimeter(TScene_Element* pElem)
{
    // Scaled here, not in the record: a second call must not scale it again.
    const double radius = Diagram_Size_3D() * ModPlot.Grid_Perimeter_Radius * 0.01;
    if (!pElem) return true;
    // Started before the grid is checked, so the element is begun even when no tubes follow.
    TScene_Element* p = cylinders_start(pElem, "Perimeter", true, 1.0);
    const TVN_Grid* g = ModPlot.Grid;
    // One node is enough, since nothing is divided by the number of intervals; the rectangle then
    // shrinks to a line or a point.
    if (!ModPlot.Flat || !g || g->X_Nodes < 1 || g->Y_Nodes < 1) return true;
    const double z = ModPlot.Flat_Z;
    const double x0 = g->X_Global(0), x1 = g->X_Global(g->X_Nodes - 1);
    const double y0 = g->Y_Global(0), y1 = g->Y_Global(g->Y_Nodes - 1);
    Rectangle_Tubes(p, ModPlot.Grid_Perimeter_Color, x0, y0, x1, y1, z, radius);
    return true;
}

// Closes the loop from south-west through north-west, north-east and south-east back to the start.
// The element passed in must come from cylinders_start, as both callers do it.
void Zb3D_Object::Rectangle_Tubes(TScene_Element* pElem, TColor color, double x0, double y0, double x1, double y1,
                                  double z, double radius)
{
    const xyz_type sw{x0, y0, z}, nw{x0, y1, z}, ne{x1, y1, z}, se{x1, y0, z};
    cylinders_add(pElem, color, sw, nw, radius);
    cylinders_add(pElem, color, nw, ne, radius);
    cylinders_add(pElem, color, ne, se, radius);
    cylinders_add(pElem, color, se, sw, radius);
}
