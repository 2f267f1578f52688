#pragma once
// The standard extras of a finished 2D diagram: faults, the land survey grid, polygons,
// infrastructure, borehole locations, point symbols, appended diagrams, axis labels,
// peripherals, a border and the profile/section annotation. Five dispatchers (chart, border
// only, map, location map, section) call the adders in their fixed order; an adder runs when
// its switch (EXTRAS, or LOCMAP for location maps; read first, created false when missing) is on
// and the command catalogue allows it for the command. Each extra's compiler comes from its own
// unit through Set_Diagram_Extra; a switched-on extra without one writes "Error: <extra> is not
// built yet." and makes the dispatcher answer false. A compiler that fails writes its warning;
// the dispatcher goes on with the next extra either way. Main thread only.

#include <functional>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;
struct TOutput_Services;

enum class TDiagram_Extra {
    Border, Borehole_Map, Fault_Map, Map_Background, Infrastructure_Map, Axis_Labels, Append_2D_Files,
    Lineation_Map, Peripherals, PLSS_Map, Polygons, Polylines, Point_Symbols, Slice_Annotation
};

// What an extra's compiler is handed; which fields mean something depends on the extra.
struct TDiagram_Extra_Request {
    Zb2D_Object* Diagram = nullptr;
    int Command = 0;
    std::string Section;          // border, peripherals, appended files
    bool Flag = false;            // borehole map: isopach labels; appended files: overlay
    TSuperGrid* Datasheet = nullptr;
    int X_Column = -1, Y_Column = -1;
    // Fault map: the grid the faults are cut against, the vertical clip and the reuse of the
    // project's present segments.
    std::string Grid_Name;
    int Vertical_Clip_Type = -1;  // -1: the compiler's own
    bool Reuse_Existing_Segments = false;
    // Lineation map: the column map of an external source; empty for the settings' columns.
    std::vector<int> Columns;
};

using TDiagram_Extra_Compiler = std::function<bool(const TDiagram_Extra_Request& Request)>;
// Installs (or with an empty function removes) an extra's compiler; returns the one replaced.
TDiagram_Extra_Compiler Set_Diagram_Extra(TDiagram_Extra Extra, TDiagram_Extra_Compiler Compiler);
// "The 2D border", "The fault map", "Adding peripherals" ...: the name in the not-built line.
std::string Diagram_Extra_Name(TDiagram_Extra Extra);

// ---- the adders: true when the extra was added
bool Add_2D_Border(Zb2D_Object& Diagram, const std::string& Section);
bool Add_2D_Borehole_Map(Zb2D_Object& Diagram, bool Isopach_Labels);
bool Add_Fault_Map(Zb2D_Object& Diagram, int Command);
bool Add_Map_Background(Zb2D_Object& Diagram);
bool Add_Infrastructure_Map(Zb2D_Object& Diagram);
bool Add_Axis_Labels(Zb2D_Object& Diagram, int Command);
bool Append_2D_Files(Zb2D_Object& Diagram, bool Overlay, const std::string& Section);
bool Add_Lineation_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet,
                       const std::vector<int>& Columns = {});
bool Add_Peripherals(Zb2D_Object& Diagram, int Command, const std::string& Section);
bool Add_PLSS_Map(Zb2D_Object& Diagram);
bool Add_Polygons(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet);
bool Add_Polylines(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet);
bool Add_Point_Symbols(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet, int X_Column, int Y_Column);

// ---- the dispatchers: false when a switched-on extra is not built yet
bool Embellish_Chart(Zb2D_Object& Diagram, int Command);
bool Embellish_Border_Only(Zb2D_Object& Diagram, int Command);
bool Embellish_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet, int X_Column, int Y_Column);
bool Embellish_Location_Map(Zb2D_Object& Diagram, int Command, TSuperGrid* Datasheet);
bool Embellish_Section(Zb2D_Object& Diagram, int Command);

// The dispatchers and the two preparing-step adders as the executor's output services.
void Install_Diagram_Extras(TOutput_Services& Services);

// ---- the peripherals settings upgrade
// Converts a project's peripherals sections written before the layout redesign; installed by
// the unit that builds it. Check_Peripherals_Version runs it; while none is installed, a
// "PERI2D" section still holding "NORTH_ARROW" logs "Error: The peripherals settings upgrade is
// not built yet." and its keys stay as they are.
using TPeripherals_Version_Check = std::function<void()>;
TPeripherals_Version_Check Set_Peripherals_Version_Check(TPeripherals_Version_Check Check);
void Check_Peripherals_Version();
