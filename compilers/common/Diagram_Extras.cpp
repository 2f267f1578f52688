/*
 * Adds optional extras such as borders, fault maps and labels to a finished 2D diagram, through
 * compilers that are registered at run time. The Embellish_ functions are the dispatchers: they
 * test the user's options and the command's permissions, then call the Add_ functions. Those fill
 * a request and pass it to Run_Extra, which looks up the compiler and runs it. A shared flag
 * records an extra without a compiler, and the dispatcher's answer comes from that flag alone.
 * Compilers therefore have to be registered before the first diagram is embellished.
 */
#include "compilers/common/Diagram_Extras.h"

#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "gridding/Faults.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <map>
#include <utility>

namespace {

// The map is built on first use, so a compiler can be registered even while other files' static
// objects are still being set up.
std::map<TDiagram_Extra, TDiagram_Extra_Compiler>& Compilers()
{
    static std::map<TDiagram_Extra, TDiagram_Extra_Compiler> compilers;
    return compilers;
}

// Set when an extra that was asked for has no compiler; read by the dispatchers.
bool Missing_Extra = false;

// Null or empty text writes nothing; extras that have no warning of their own pass nullptr as
// their failure text.
void Warn(const char* Text)
{
    if (Text && *Text) Current_Logger->Add(Text);
}

// Tells two failures apart. With no compiler, or an empty one, the shared flag is set and the
// extra is reported as not built, which makes the dispatcher answer false. A compiler that runs
// and returns false only leaves its warning in the log, and the dispatcher can still answer true.
bool Run_Extra(TDiagram_Extra Extra, TDiagram_Extra_Request Request, const char* Failure)
{
    const auto it = Compilers().find(Extra);
    if (it == Compilers().end() || !it->second) {
        Missing_Extra = true;
        return Report_Not_Built(Diagram_Extra_Name(Extra));
    }
    const bool ok = it->second(Request);
    if (!ok) Warn(Failure);
    return ok;
}

// Fields not set here keep the defaults of the request type, so each Add_ function sets only what
// its extra needs. Command stays 0 for extras that are not told which command is running.
TDiagram_Extra_Request Request_For(Zb2D_Object& Diagram, int Command = 0)
{
    TDiagram_Extra_Request r;
    r.Diagram = &Diagram;
    r.Command = Command;
    return r;
}

bool On(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }
bool Extra_On(const char* Key) { return On("EXTRAS", Key); }

// Where a map-extras command keeps the grid its faults are cut against.
struct TFault_Grid_Key {
    int Command;
    const char* Section;
    const char* Key;
};
// Add_Fault_Map scans the whole table and the last match wins, so keep one row per command. A
// command without a row keeps the grid named by FAULT_MAP GRID_FILE.
constexpr TFault_Grid_Key Fault_Grid_Keys[] = {
    {77, "AQ_PLAN", "AQ_GRID"},          {93, "FAULT_MAP", "GRID_FILE"},    {872, "FAULT_MAP", "GRID_FILE"},
    {874, "FAULT_MAP", "GRID_FILE"},     {957, "FAULT_MAP", "GRID_FILE"},   {286, "GRIDMAP", "INPUT_GRID"},
    {295, "GRID_IMPORT", "OUTPUT_GRID"}, {438, "LITH_BASE", "OUTPUT_GRID"}, {453, "LITH_BASE", "OUTPUT_GRID"},
    {446, "LITH_PLAN", "OUTPUT_GRID"},   {681, "SOLID2GRID", "OUTPUT_GRID"}, {758, "STRAT_PLAN", "OUTPUT_GRID"},
    {763, "STRAT_STRUCTURE", "OUTPUT_GRID"}, {842, "GRIDMAP", "OUTPUT_GRID"}, {845, "GRIDMAP", "OUTPUT_GRID"},
};

// The dispatchers answer whether every extra asked for had a compiler.
class TDispatch {
public:
    // Clears the flag left by an earlier diagram, so a dispatcher must create this object before
    // it runs its first extra. The flag is shared by all of them: starting one dispatcher inside
    // another would wipe what the outer one had recorded.
    TDispatch() { Missing_Extra = false; }
    bool Result() const { return !Missing_Extra; }
};

}  // namespace

// Returns the compiler registered before, or an empty function if there was none. Passing that
// result back restores the earlier state, since Run_Extra treats an empty entry like a missing
// one.
TDiagram_Extra_Compiler Set_Diagram_Extra(TDiagram_Extra Extra, TDiagram_Extra_Compiler Compiler)
{
    TDiagram_Extra_Compiler old = std::move(Compilers()[Extra]);
    Compilers()[Extra] = std::move(Compiler);
    return old;
}

// The text is used as the subject of the not-built report. The return after the switch serves a
// value that has no case.
std::string Diagram_Extra_Name(TDiagram_Extra Extra)
{
    switch (Extra) {
    case TDiagram_Extra::Border: return "The 2D border";
    case TDiagram_Extra::Borehole_Map: return "The 2D borehole symbol map";
    case TDiagram_Extra::Fault_Map: return "The fault map";
    case TDiagram_Extra::Map_Background: return "The map background";
    case TDiagram_Extra::Infrastructure_Map: return "The infrastructure map";
    case TDiagram_Extra::Axis_Labels: return "Adding axis labels";
    case TDiagram_Extra::Append_2D_Files: return "Appending 2D files";
    case TDiagram_Extra::Lineation_Map: return "The lineation map";
    case TDiagram_Extra::Peripherals: return "Adding peripherals";
    case TDiagram_Extra::PLSS_Map: return "The PLSS map";
    case TDiagram_Extra::Polygons: return "The polygon map";
    case TDiagram_Extra::Polylines: return "The polyline map";
    case TDiagram_Extra::Point_Symbols: return "The point symbol map";
    case TDiagram_Extra::Slice_Annotation: return "The profile and section annotation";
    }
    return "A 2D extra";
}

bool Add_2D_Border(Zb2D_Object& Diagram, const std::string& Section)
{
    TDiagram_Extra_Request r = Request_For(Diagram);
    r.Section = Section;
    return Run_Extra(TDiagram_Extra::Border, r, "Warning: Unable to add 2D border.");
}

// Isopach_Labels travels in the request's general Flag field, which Append_2D_Files uses for
// Overlay instead.
bool Add_2D_Borehole_Map(Zb2D_Object& Diagram, bool Isopach_Labels)
{
    TDiagram_Extra_Request r = Request_For(Diagram);
    r.Flag = Isopach_Labels;
    return Run_Extra(TDiagram_Extra::Borehole_Map, r, "Warning: Unable to add 2D borehole symbol map.");
}

// The grid name starts as FAULT_MAP GRID_FILE and is replaced only when the command is a
// map-extras command with a row in Fault_Grid_Keys. Command 758, for example, then takes the grid
// from STRAT_PLAN OUTPUT_GRID.
bool Add_Fault_Map(Zb2D_Object& Diagram, int Command)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Grid_Name = Read_Opt_Filename("FAULT_MAP", "GRID_FILE", "");
    if (Is_Map_Extras_Command(Command)) {
        if (Command == 842 || Command == 845) r.Vertical_Clip_Type = 2;
        for (const TFault_Grid_Key& k : Fault_Grid_Keys)
            if (k.Command == Command) r.Grid_Name = Read_Opt_Filename(k.Section, k.Key, "");
    }
    // Existing segments are reused only when gridding was faulted and some are loaded; command 874
    // never reuses them. The pointer test has to stay ahead of the access to Segments.
    r.Reuse_Existing_Segments = Read_Opt_Bool("GRIDDING", "FAULTED", false) && Faults && !Faults->Segments.empty() &&
                                Command != 874;
    return Run_Extra(TDiagram_Extra::Fault_Map, r,
                     "Warning: Unable to add faults to map because they do not intersect the grid model.");
}

bool Add_Map_Background(Zb2D_Object& Diagram)
{
    TDiagram_Extra_Request r = Request_For(Diagram);
    r.Section = "MAP_BACKGROUND";
    return Run_Extra(TDiagram_Extra::Map_Background, r, nullptr);
}

bool Add_Infrastructure_Map(Zb2D_Object& Diagram)
{
    return Run_Extra(TDiagram_Extra::Infrastructure_Map, Request_For(Diagram), nullptr);
}

bool Add_Axis_Labels(Zb2D_Object& Diagram, int Command)
{
    return Run_Extra(TDiagram_Extra::Axis_Labels, Request_For(Diagram, Command), "Warning: Unable to add axis labels.");
}

bool Append_2D_Files(Zb2D_Object& Diagram, bool Overlay, const std::string& Section)
{
    TDiagram_Extra_Request r = Request_For(Diagram);
    r.Flag = Overlay;
    r.Section = Section;
    return Run_Extra(TDiagram_Extra::Append_2D_Files, r, nullptr);
}

bool Add_Lineation_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet, const std::vector<int>& Columns)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Datasheet = Datasheet;
    r.Columns = Columns;
    return Run_Extra(TDiagram_Extra::Lineation_Map, r, "Warning: Unable to add lineation map.");
}

bool Add_Peripherals(Zb2D_Object& Diagram, int Command, const std::string& Section)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Section = Section;
    return Run_Extra(TDiagram_Extra::Peripherals, r, "Warning: Unable to add peripherals.");
}

// Passes the fixed command 538 whatever command drew the diagram, so callers have no command to
// hand over.
bool Add_PLSS_Map(Zb2D_Object& Diagram)
{
    return Run_Extra(TDiagram_Extra::PLSS_Map, Request_For(Diagram, 538), "Warning: Unable to add PLSS data to map.");
}

bool Add_Polygons(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Datasheet = Datasheet;
    return Run_Extra(TDiagram_Extra::Polygons, r, nullptr);
}

bool Add_Polylines(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Datasheet = Datasheet;
    return Run_Extra(TDiagram_Extra::Polylines, r, "Warning: Unable to add polylines.");
}

bool Add_Point_Symbols(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet, int X_Column, int Y_Column)
{
    TDiagram_Extra_Request r = Request_For(Diagram, Command);
    r.Datasheet = Datasheet;
    r.X_Column = X_Column;
    r.Y_Column = Y_Column;
    return Run_Extra(TDiagram_Extra::Point_Symbols, r, "Warning: Unable to add point symbols.");
}

// A command that allows no chart extras returns true with the diagram untouched, because nothing
// that was asked for is missing. The results of the single extras are ignored on purpose of the
// flag: one that fails does not stop those after it.
bool Embellish_Chart(Zb2D_Object& Diagram, int Command)
{
    const TDispatch d;
    if (!Command_Allows_Chart_Extras(Command)) return true;
    if (Extra_On("2D_FILES") && Command_Allows_Chart_2D_Files(Command)) Append_2D_Files(Diagram, true, "APPEND_2D");
    if (Extra_On("2D_PERIPHERALS") && Command_Allows_2D_Peripherals(Command)) Add_Peripherals(Diagram, Command, "PERI2D");
    if (Extra_On("2D_BORDER") && Command_Allows_2D_Border(Command)) Add_2D_Border(Diagram, "BORDER_2D");
    return d.Result();
}

bool Embellish_Border_Only(Zb2D_Object& Diagram, int Command)
{
    const TDispatch d;
    if (Extra_On("2D_BORDER") && Command_Allows_2D_Border(Command)) Add_2D_Border(Diagram, "BORDER_2D");
    return d.Result();
}

// The order of the calls is the order in which extras reach the diagram, with the border last.
// Each extra needs both its EXTRAS option and the command's permission. The datasheet and column
// numbers are only passed through, to the polygons and point symbols.
bool Embellish_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet, int X_Column, int Y_Column)
{
    const TDispatch d;
    if (Extra_On("FAULT_MAP") && Command_Allows_2D_Fault_Map(Command)) Add_Fault_Map(Diagram, Command);
    if (Extra_On("2D_PLS_MAP") && Command_Allows_2D_PLS_Map(Command)) Add_PLSS_Map(Diagram);
    if (Extra_On("2D_PGONS") && Command_Allows_2D_Polygons(Command)) Add_Polygons(Diagram, Command, Datasheet);
    if (Extra_On("2D_INFRA_MAP") && Command_Allows_2D_Infra_Map(Command)) Add_Infrastructure_Map(Diagram);
    // Only command 362 asks for isopach labels beside the borehole symbols.
    if (Extra_On("2D_BOREMAP") && Command_Allows_2D_Boremap(Command)) Add_2D_Borehole_Map(Diagram, Command == 362);
    if (Command_Allows_2D_Point_Map(Command) && Extra_On("2D_POINT_MAP"))
        Add_Point_Symbols(Diagram, Command, Datasheet, X_Column, Y_Column);
    if (Extra_On("2D_FILES") && Command_Allows_2D_Files(Command)) Append_2D_Files(Diagram, true, "APPEND_2D");
    if (Extra_On("2D_AXIS_LABELS") && Command_Allows_2D_Axis_Labels(Command)) Add_Axis_Labels(Diagram, Command);
    if (Extra_On("2D_PERIPHERALS") && Command_Allows_2D_Peripherals(Command)) Add_Peripherals(Diagram, Command, "PERI2D");
    if (Extra_On("2D_BORDER") && Command_Allows_2D_Border(Command)) Add_2D_Border(Diagram, "BORDER_2D");
    return d.Result();
}

// Differs from Embellish_Map in two ways. The fault map comes after the infrastructure map instead
// of first, and the last four extras have their own switches in LOCMAP and their own settings
// sections, with no permission test for the command. Point symbols get -1 for both columns, as
// this function receives no column numbers.
bool Embellish_Location_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet)
{
    const TDispatch d;
    if (Extra_On("2D_PLS_MAP") && Command_Allows_2D_PLS_Map(Command)) Add_PLSS_Map(Diagram);
    if (Extra_On("2D_PGONS") && Command_Allows_2D_Polygons(Command)) Add_Polygons(Diagram, Command, Datasheet);
    if (Extra_On("2D_INFRA_MAP") && Command_Allows_2D_Infra_Map(Command)) Add_Infrastructure_Map(Diagram);
    if (Extra_On("FAULT_MAP") && Command_Allows_2D_Fault_Map(Command)) Add_Fault_Map(Diagram, Command);
    if (Extra_On("2D_BOREMAP") && Command_Allows_2D_Boremap(Command)) Add_2D_Borehole_Map(Diagram, Command == 362);
    if (Extra_On("2D_POINT_MAP") && Command_Allows_2D_Point_Map(Command))
        Add_Point_Symbols(Diagram, Command, Datasheet, -1, -1);
    if (On("LOCMAP", "2D_FILES")) Append_2D_Files(Diagram, true, "APPEND_2D_LOCMAP");
    if (On("LOCMAP", "2D_AXIS_LABELS")) Add_Axis_Labels(Diagram, Command);
    if (On("LOCMAP", "2D_PERIPHERALS")) Add_Peripherals(Diagram, Command, "PERI2D_LOCMAP");
    if (On("LOCMAP", "2D_BORDER")) Add_2D_Border(Diagram, "LOCMAP_BORDER");
    return d.Result();
}

// Sections have permission tests of their own for files, peripherals and border, so allowing an
// extra for maps does not allow it here.
bool Embellish_Section(Zb2D_Object& Diagram, int Command)
{
    const TDispatch d;
    if (Extra_On("2D_FILES") && Command_Allows_Slice_2D_Files(Command)) Append_2D_Files(Diagram, true, "APPEND_2D");
    if (Extra_On("2D_PERIPHERALS") && Command_Allows_Slice_Peripherals(Command))
        Add_Peripherals(Diagram, Command, "PERI2D");
    // Has no Add_ function, so the request goes straight to Run_Extra; only command 936 gets this
    // annotation.
    if (Extra_On("2D_SLICE_ANNOTATION") && Command == 936)
        Run_Extra(TDiagram_Extra::Slice_Annotation, Request_For(Diagram, Command), nullptr);
    // Two conditions apply beyond the option: the general axis label permission and being command
    // 197 or 498. Allowing another command in the permission test alone has no effect here.
    if (Extra_On("2D_AXIS_LABELS") && Command_Allows_2D_Axis_Labels(Command) && (Command == 197 || Command == 498))
        Add_Axis_Labels(Diagram, Command);
    if (Extra_On("2D_BORDER") && Command_Allows_Slice_Border(Command)) Add_2D_Border(Diagram, "BORDER_2D");
    return d.Result();
}

// Fills only these six entries of the service table and leaves the others as they are.
// Embellish_Location_Map is not among them, so its callers use it directly.
void Install_Diagram_Extras(TOutput_Services& s)
{
    s.Embellish_Chart = Embellish_Chart;
    s.Embellish_Border_Only = Embellish_Border_Only;
    s.Embellish_Map = Embellish_Map;
    s.Embellish_Section = Embellish_Section;
    s.Append_2D_Files = Append_2D_Files;
    s.Add_Map_Background = Add_Map_Background;
}

// ---- the peripherals settings upgrade

namespace {
TPeripherals_Version_Check& Peripherals_Version_Check()
{
    static TPeripherals_Version_Check check;
    return check;
}
}  // namespace

// Stores the new check and returns the old one in a single step, so a caller can restore it
// afterwards.
TPeripherals_Version_Check Set_Peripherals_Version_Check(TPeripherals_Version_Check Check)
{
    return std::exchange(Peripherals_Version_Check(), std::move(Check));
}

// An installed check replaces the built-in test completely. Without one, the function returns
// silently if there is no project, no project settings file or no NORTH_ARROW entry in PERI2D; the
// tests run in that order because each pointer is needed by the next.
void Check_Peripherals_Version()
{
    if (const TPeripherals_Version_Check& check = Peripherals_Version_Check()) {
        check();
        return;
    }
    if (!Project || !Project->Ini() || !Project->Ini()->ValueExists("PERI2D", "NORTH_ARROW")) return;
    if (Current_Logger) Current_Logger->Add("Error: The peripherals settings upgrade is not built yet.");
}
