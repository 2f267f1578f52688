/*
 * Removes the thickness between a top and a base grid at selected nodes and saves both results.
 * Process loads the pair, selects nodes by thickness or by polygon, passes each through Pinch_Node
 * and renews the value ranges before saving. The grids must agree in dimensions because one pair
 * of indices addresses both. Add_Pinch_Out_Rows makes this available as command 30.
 */
#include "compilers/grid/Pinch_Out.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "datasheet/LoadPoly.h"
#include "gridding/VN_Grid.h"
#include "modelling/Diagram_Conversions.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <functional>
#include <utility>

// With the top at 100 and the base at 90, style 0 leaves both at 100, style 1 at 95 and style 2 at
// 90. Any other style changes nothing.
void Pinch_Node(int Style, double& Top, double& Base)
{
    // Written as negations so that a NaN in either surface also leaves both untouched.
    if (!(Top > -1e27) || !(Base > -1e27)) return;
    switch (Style) {
    case 0: Base = Top; break;
    case 1: Top = (Top + Base) / 2, Base = Top; break;
    case 2: Top = Base; break;
    default: break;
    }
}

// POLYGON_TYPE is read from two sections: in PINCHOUT it is the number that picks the polygon
// source, in TABLES the name of the polygon table.
TPinchOutCompiler::TPinchOutCompiler()
    : TopInFn(Read_Opt_Filename("PINCHOUT", "TOP_SURFACE_IN", "")),
      BaseInFn(Read_Opt_Filename("PINCHOUT", "BASE_SURFACE_IN", "")),
      TopOutFn(Read_Opt_Filename("PINCHOUT", "TOP_SURFACE_OUT", "")),
      BaseOutFn(Read_Opt_Filename("PINCHOUT", "BASE_SURFACE_OUT", "")),
      Style(Read_Opt_Int("PINCHOUT", "STYLE", 0)),
      ThickStyle(Read_Opt_Int("PINCHOUT", "THICK_TYPE", 0)),
      PolyType(Read_Opt_Int("PINCHOUT", "POLYGON_TYPE", 0)),
      Interior(Read_Opt_Bool("PINCHOUT", "INTERIOR", false)),
      MinThick(Read_Opt_Float("PINCHOUT", "MIN_THICK", 0.0)),
      PolygonName(Read_Opt_String("TABLES", "POLYGON_TYPE", "")),
      Zb2dFn(Read_Opt_Filename("PINCHOUT", "POLYGON_FILE", ""))
{
}

bool TPinchOutCompiler::Process()
{
    TVN_Grid top, base;
    if (!Load_Grid_Logged(&top, TopInFn, "pinchout top input grid", nullptr, false) ||
        !Load_Grid_Logged(&base, BaseInFn, "pinchout base input grid", nullptr, false))
        return false;
    if (!top.Same_Dimensions(base)) {
        Current_Logger->Add("Warning: The input grid must have the same dimensions.");
        return false;
    }
    const auto each_node = [&](const std::function<bool(int, int)>& Selected) {
        for (int x = 0; x < top.X_Nodes; ++x)
            for (int y = 0; y < top.Y_Nodes; ++y) {
                // Selected comes last, so it is asked only about nodes inside both grids.
                if (!top.Inside(x, y) || !base.Inside(x, y) || !Selected(x, y)) continue;
                double t = top.Node(x, y), b = base.Node(x, y);
                Pinch_Node(Style, t, b);
                top.Data[x][y] = t;
                base.Data[x][y] = b;
            }
    };
    if (ThickStyle == 0) {
        // A thickness equal to the limit is pinched, and so is a negative one where the base lies
        // above the top: with a limit of 5, nodes at 5, 3 and -2 are pinched and one at 6 is kept.
        each_node([&](int x, int y) { return MinThick >= top.Node(x, y) - base.Node(x, y); });
    } else if (PolyType == 0) {
        PolyStream_Object polygon;
        polygon.Load_From_DB(PolygonName);
        // An empty or missing table would otherwise pinch every node outside it.
        if (polygon.Total_Points < 3) {
            Current_Logger->Add("Error: The pinch-out polygon table \"" + PolygonName + "\" holds no polygon.");
            return false;
        }
        each_node([&](int x, int y) { return polygon.Inside(top.X_Global(x), top.Y_Global(y)) == Interior; });
    } else if (PolyType == 1) {
        std::optional<TPolyStream_List> polygons = Load_Diagram_Polygons(Zb2dFn);
        if (!polygons) return false;
        const auto inside_any = [&](int x, int y) {
            for (const auto& p : *polygons)
                if (p->Inside(top.X_Global(x), top.Y_Global(y))) return true;
            return false;
        };
        // Pinching polygon by polygon works for the interior, since a node in two of them is
        // already flat the second time. The exterior needs a single pass against all polygons, or
        // a node inside one would be pinched for lying outside another.
        if (Interior)
            for (const auto& p : *polygons)
                each_node([&](int x, int y) { return p->Inside(top.X_Global(x), top.Y_Global(y)); });
        else
            each_node([&](int x, int y) { return !inside_any(x, y); });
    } else {
        return false;
    }
    // The node writes bypass the range updates: recompute them before saving.
    for (TVN_Grid* g : {&top, &base}) {
        // The range starts inverted so that the first value saved replaces both ends.
        g->Z_Min = 1e27, g->Z_Max = -1e27;
        for (int x = 0; x < g->X_Nodes; ++x)
            for (int y = 0; y < g->Y_Nodes; ++y) g->Save_Node(x, y, g->Node(x, y));
    }
    // The base is written only after the top was saved, so a failure there leaves a new top file
    // beside the old base.
    return Save_Grid_Logged(&top, TopOutFn, "pinchout top grid", nullptr, false) &&
           Save_Grid_Logged(&base, BaseOutFn, "pinchout base grid", nullptr, false);
}

void Add_Pinch_Out_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {30};
    // The run answers the result, so a failed pinch-out does not pass for a success.
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // Stays false if the guarded step ends before Process returns.
        bool ok = false;
        return Run_Guarded_Step([&] { ok = TPinchOutCompiler().Process(); }) && ok;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("PINCHOUT", "TOP_SURFACE_OUT", ""),
                                        Read_Opt_Filename("PINCHOUT", "BASE_SURFACE_OUT", "")};
    };
    Registry.Register(std::move(row));
}
