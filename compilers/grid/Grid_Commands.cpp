#include "compilers/grid/Grid_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "modelling/Gradient_Maps.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Slope_Maps.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <functional>
#include <string>

namespace Grid_Commands {
namespace {

constexpr double No_Data = -1e27;

using TGrid_Tool = std::function<bool(const std::string& Section)>;

std::string File(const std::string& Section, const std::string& Key) { return Read_Opt_Filename(Section, Key, ""); }
double Real(const std::string& Section, const std::string& Key) { return Read_Opt_Float(Section, Key, 0.0); }
bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }
int Int(const std::string& Section, const std::string& Key) { return Read_Opt_Int(Section, Key, 0); }

// A replacement value when its switch is on, else the no-data value.
double Replacement(const std::string& Section, const std::string& Switch, const std::string& Value)
{
    return Flag(Section, Switch) ? Real(Section, Value) : No_Data;
}

bool Export_Output_Grid(const std::string& Section)
{
    if (!Flag("GRID_EXPORT", "EXPORT")) return true;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Export_Grid, "The grid export")) return false;
    return s.Export_Grid(Int("GRID_EXPORT", "EXPORT_CMD"), File(Section, "OUTPUT_GRID"));
}

TCommand_Row Grid_Tool_Row(int Command, std::string Section, TGrid_Tool Tool, bool Exported)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section = std::move(Section), Tool = std::move(Tool), Exported](TMaster_Compiler& Run,
                                                                              TCommand_Context&) {
        if (!Tool(Section)) return false;
        bool ok = Run.Display_Output_Grid(Section, "OUTPUT_GRID");
        if (Exported) ok = Export_Output_Grid(Section) && ok;
        return ok;
    };
    return row;
}

TCommand_Row Map_Row(int Command, std::function<bool(Zb2D_Object& Map)> Draw)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {5};
    row.Body = [Draw = std::move(Draw)](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Zb2D && Draw(*Run.Zb2D);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Grid_Tool_Row(
        256, "GRID_TO_BOOLEAN",
        [](const std::string& s) {
            return Boolean_Filter_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Real(s, "MIN"),
                                            Real(s, "MAX"), Real(s, "FALSE_VALUE"), Real(s, "TRUE_VALUE"),
                                            Flag(s, "CONVENTIONAL"), Read_Opt_Color(s, "COLOR", 0),
                                            Int(s, "TOLERANCE"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        284, "GRID_CORRELATION",
        [](const std::string& s) {
            return Correlate_Grid_Files(File(s, "INPUT_GRID_A"), File(s, "INPUT_GRID_B"), File(s, "OUTPUT_GRID"));
        },
        false));
    Registry.Register(Grid_Tool_Row(
        302, "GRID_NORMALIZE",
        [](const std::string& s) {
            return Normalize_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Real(s, "MIN"), Real(s, "MAX"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        303, "GRID_POLYFILTER",
        [](const std::string& s) {
            return Clip_Grid_By_Polygons(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Int(s, "POLYGON_TYPE"),
                                         Read_Opt_String("TABLES", "POLYGON_TABLE", ""), File(s, "ZB2D_FILE"),
                                         Int(s, "OPERATION"), Replacement(s, "INNER_REAL_TYPE", "INNER_REPLACEMENT"),
                                         Replacement(s, "OUTER_REAL_TYPE", "OUTER_REPLACEMENT"),
                                         File(s, "INPUT_GRID_A"), File(s, "INPUT_GRID_B"), File(s, "POLYGON_FILE"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        306, "GRID_RANGE_FILTER",
        [](const std::string& s) {
            return Range_Filter_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Flag(s, "LOW_PASS_FILTER"),
                                          Real(s, "LOW_PASS_THRESHOLD"),
                                          Replacement(s, "LOW_PASS_VALUE", "LOW_PASS_REPLACEMENT"),
                                          Flag(s, "HIGH_PASS_FILTER"), Real(s, "HIGH_PASS_THRESHOLD"),
                                          Replacement(s, "HIGH_PASS_VALUE", "HIGH_PASS_REPLACEMENT"),
                                          Flag(s, "IGNORE_NULLS"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        319, "GRID_SMOOTHING",
        [](const std::string& s) {
            const std::string g = "GRIDDING";
            return Smooth_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Int(g, "SMOOTHING_METHOD"),
                                    Int(g, "SMOOTHING_FILTER_SIZE"), Int(g, "SMOOTHING_PASSES"),
                                    Flag(g, "SMOOTHING_EXCLUDE_BASED_ON_Z"), Real(g, "SMOOTHING_EXCLUDE_Z_MIN"),
                                    Real(g, "SMOOTHING_EXCLUDE_Z_MAX"), Flag(g, "SMOOTH_NULL_NODES"),
                                    Flag(g, "USE_ENABLED_FAULTS"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        321, "GRID_STANDARDIZE",
        [](const std::string& s) {
            return Standardize_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Flag(s, "ABSOLUTES"),
                                         Flag(s, "BACKGROUND_TO_ZERO"), Real(s, "BACKGROUND_THRESHOLD"));
        },
        true));
    Registry.Register(Map_Row(258, [](Zb2D_Object& Map) {
        TSlopeMap slope;
        slope.zb2d = &Map;
        return slope.sd_map(Flag("SD_GRID_MAP", "FIXED_COLORS"), Read_Opt_Color("SD_GRID_MAP", "LINE_COLOR", 0),
                            Int("SD_GRID_MAP", "LINE_THICKNESS"));
    }));
    Registry.Register(Map_Row(264, [](Zb2D_Object& Map) {
        TGradient_Vector_Map_Compiler compiler;
        compiler.Zb2D = &Map;
        return compiler.Process();
    }));
}

}  // namespace Grid_Commands
