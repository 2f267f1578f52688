/*
 * Connects the map shape compilers to the command system in two ways: as extras that are looked up
 * by kind, and as commands with rows of their own. The adapters build a compiler for one run, give
 * it its target and return its result. Register_Family is the entry point: it registers the
 * command rows on each call and installs the extras only while the registrar is installing. The
 * lineation command can also load a file or workbook first, and then runs on that grid instead of
 * the run's datasheet.
 */
#include "compilers/mapshapes/Map_Shape_Commands.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/mapshapes/Appended_Files.h"
#include "compilers/mapshapes/Datasheet_Shapes.h"
#include "compilers/mapshapes/Lineation_Map.h"
#include "compilers/mapshapes/Map_Images.h"
#include "compilers/mapshapes/Table_Polygons.h"
#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Map_Shape_Commands {

namespace {

// Fits any processor with this constructor and a Zb2D member. The member is null after
// construction, so it must be set before ProcessMe.
template <class TProcessor>
bool Run_Processor(const TDiagram_Extra_Request& Request)
{
    TProcessor p(Request.Command, Request.Datasheet, false);
    p.Zb2D = Request.Diagram;
    return p.ProcessMe();
}

bool Polygons(const TDiagram_Extra_Request& Request)
{
    if (!Request.Diagram) return false;
    // Types 0 and 1 read the datasheet, as one polygon from its rows or one polygon per row. Types
    // 2 and 3 share a branch and differ only in the final call, for a single polygon or several.
    // Any other value is logged and draws nothing.
    switch (Read_Opt_Int("PGON", "DATA_TYPE", 0)) {
    case 0: return Run_Processor<TDatasheet_2_Polygon_Compiler>(Request);
    case 1: return Run_Processor<TDatasheet_2_Polygons_Compiler>(Request);
    case 2:
    case 3: {
        // This compiler is given no datasheet, so its front flag and polygon settings are filled
        // in here before either process call.
        TTable_2_Polygon_Compiler t;
        t.Zb2D = Request.Diagram;
        t.Front = Read_Opt_Bool("PGON", "FRONT", false);
        Read_Pgon_Parameters(t.Pgon);
        return Read_Opt_Int("PGON", "DATA_TYPE", 0) == 2 ? t.Process_Single_Polygon() : t.Process_Multiple_Polygons();
    }
    default:
        Current_Logger->Add("Warning: Unknown polygon data type " + std::to_string(Read_Opt_Int("PGON", "DATA_TYPE", 0)) + ".");
        return false;
    }
}

bool Polylines(const TDiagram_Extra_Request& Request)
{
    if (!Request.Diagram) return false;
    // Any type other than 1 draws the single polyline from the rows; there is no message for an
    // unknown type.
    if (Read_Opt_Int("PLIN", "DATA_TYPE", 0) == 1) return Run_Processor<TDatasheet_2_Polylines_Compiler>(Request);
    return Run_Processor<TDatasheet_2_Polyline_Compiler>(Request);
}

bool Append_2D(const TDiagram_Extra_Request& Request)
{
    TAppend_2D_Compiler c(Request.Section);
    c.Zb2D = Request.Diagram;
    c.Overlay = Request.Flag;
    return c.Process();
}

bool Background(const TDiagram_Extra_Request& Request)
{
    // The section only decides whether the project image is used; an empty one falls back to the
    // background's own section.
    TImage_To_Zb2D_Compiler c(Request.Section.empty() ? "MAP_BACKGROUND" : Request.Section);
    c.Zb2D = Request.Diagram;
    return c.Process();
}

bool Lineations(const TDiagram_Extra_Request& Request)
{
    if (!Request.Diagram) return false;
    TLineation_Map_Compiler c(Request.Command, Request.Datasheet, false);
    c.Zb2D = Request.Diagram;
    // Must be set before ProcessMe, because Initialize reads it when it binds the columns. An
    // empty list leaves the choice to the settings.
    c.External_Columns = Request.Columns;
    return c.ProcessMe();
}

// The lines of a file or workbook: X1, Y1, X2, Y2 and the five cell columns of the compiler's
// column map. A column an end draws from must lie in the file.
bool Load_Lineation_Source(std::unique_ptr<TSuperGrid>& Grid, std::vector<int>& Columns)
{
    const char* S = "LINEMAP";
    int x = -1, y = -1, z = -1, g = -1;
    // The loader's X, Y, Z and G columns serve here as X1, Y1, X2 and Y2.
    if (!Load_XYZ_Source(S, true, Grid, x, y, z, g, false, "DATA_SOURCE") || !Grid) return false;
    // Point 2 comes in the loader's Z and G columns; it is a coordinate pair all the same.
    for (int c : {z, g})
        if (c >= 0 && c <= TSuperGrid::Max_Columns) Grid->ColUnit[static_cast<std::size_t>(c)] = Project_Out_XY_Units();
    // The order is that of External_Columns: the two points at 0 to 3, then the five cells pushed
    // below at 4 to 8. Initialize picks them by index, so neither part may be reordered on its
    // own.
    Columns = {x, y, z, g};
    const bool excel = Read_Opt_Int(S, "DATA_SOURCE", 0) == 2;
    // The position in this table is both the place in the column map and the number in the
    // workbook key. Required repeats the condition under which Initialize binds the cell, so the
    // two must change together.
    const struct {
        const char* Key;
        bool Required;
    } cells[] = {
        {"SYMBOL_1_COLUMN", Read_Opt_Bool(S, "PLOT_SYMBOL_1", false) && !Read_Opt_Bool(S, "SYMBOL_1_FIXED", false)},
        {"LABEL_1_COLUMN", Read_Opt_Bool(S, "PLOT_LABEL_1", false) && !Read_Opt_Bool(S, "LABEL_1_FIXED", false)},
        {"SYMBOL_2_COLUMN", Read_Opt_Bool(S, "PLOT_SYMBOL_2", false) && !Read_Opt_Bool(S, "SYMBOL_2_FIXED", false)},
        {"LABEL_2_COLUMN", Read_Opt_Bool(S, "PLOT_LABEL_2", false) && !Read_Opt_Bool(S, "LABEL_2_FIXED", false)},
        {"LINESTYLE_COLUMN", !Read_Opt_Bool(S, "LINESTYLE_FIXED", false)},
    };
    for (int i = 0; i < 5; ++i) {
        // For i = 0 the key is "EXCEL_EXTRA_COLUMN_0" for a workbook and "ASCII_SYMBOL_1_COLUMN"
        // otherwise.
        const std::string key = excel ? "EXCEL_EXTRA_COLUMN_" + std::to_string(i) : std::string("ASCII_") + cells[i].Key;
        // The stored number is one less than the grid column. With no setting, symbol 1 falls on
        // column 0 + 5 + 1 = 6 and the line style on 4 + 5 + 1 = 10.
        const int column = Read_Opt_Int(S, key, i + 5) + 1;
        // Only a column that will be read is checked. One that isn't required is pushed even if it
        // is out of range, since leaving it out would shift the indexes after it.
        if (cells[i].Required && (column < Grid->FixedCols() || column >= Grid->ColCount())) {
            Current_Logger->Add("Warning: Select a valid file column for " + key);
            Grid.reset();
            return false;
        }
        Columns.push_back(column);
    }
    return true;
}

bool Border(const TDiagram_Extra_Request& Request)
{
    TBorder_Compiler c;
    c.Primary = Request.Section;
    c.Zb2D = Request.Diagram;
    return c.Process();
}

void Register_Map_Row(TCommand_Registry& Registry, int Command,
                      bool (*Adder)(Zb2D_Object&, int, TSuperGrid*))
{
    // The row's body runs after this function has returned, so it keeps its own copy of the
    // function pointer.
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {5};
    row.Body = [Adder](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Zb2D && Adder(*Run.Zb2D, Run.Command, Run.SuperGrid);
    };
    Registry.Register(std::move(row));
}

}  // namespace

bool Append_3D_Files(Zb3D_Object& Scene)
{
    TAppend_3D_Compiler c;
    c.Zb3D = &Scene;
    return c.Process();
}

void Install_Extra_Compilers()
{
    Set_Diagram_Extra(TDiagram_Extra::Polygons, Polygons);
    Set_Diagram_Extra(TDiagram_Extra::Polylines, Polylines);
    Set_Diagram_Extra(TDiagram_Extra::Append_2D_Files, Append_2D);
    Set_Diagram_Extra(TDiagram_Extra::Border, Border);
    Set_Diagram_Extra(TDiagram_Extra::Map_Background, Background);
    Set_Diagram_Extra(TDiagram_Extra::Lineation_Map, Lineations);
    // The lambdas adapt the signature: these three extras read their settings themselves and
    // ignore the command and the datasheet.
    Set_Scene_Extra(TScene_Extra::Drape, [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Drape(Scene); });
    Set_Scene_Extra(TScene_Extra::Float_Image,
                    [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Float(Scene); });
    Set_Scene_Extra(TScene_Extra::Files, [](Zb3D_Object& Scene, int, TSuperGrid*) { return Append_3D_Files(Scene); });
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row background;
    background.Commands = {355};
    background.Outputs = {5};
    background.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Add_Map_Background(*Run.Zb2D); };
    Registry.Register(std::move(background));
    TCommand_Row lineations;
    lineations.Commands = {429};
    lineations.Outputs = {5};
    lineations.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb2D) return false;
        // Sources 1 and 2 are loaded here; any other value uses the run's datasheet. The local
        // pointer owns the loaded grid until the map is finished, and the adder runs only if the
        // loading succeeded.
        const int source = Read_Opt_Int("LINEMAP", "DATA_SOURCE", 0);
        if (source != 1 && source != 2) return Add_Lineation_Map(*Run.Zb2D, Run.Command, Run.SuperGrid);
        std::unique_ptr<TSuperGrid> loaded;
        std::vector<int> columns;
        return Load_Lineation_Source(loaded, columns) &&
               Add_Lineation_Map(*Run.Zb2D, Run.Command, loaded.get(), columns);
    };
    Registry.Register(std::move(lineations));
    // Both scene images need the same row, differing only in command and adder. The adder is
    // captured by value because the loop variable is gone when the body runs.
    for (const auto [command, add] : {std::pair{196, &Add_3D_Drape}, std::pair{330, &Add_3D_Float}}) {
        TCommand_Row image;
        image.Commands = {command};
        image.Outputs = {2};
        image.Body = [add](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb3D && add(*Run.Zb3D); };
        Registry.Register(std::move(image));
    }
    // Commands 522 and 537 share an adder; the body passes the command number on, so the two can
    // still be told apart.
    Register_Map_Row(Registry, 522, Add_Polygons);
    Register_Map_Row(Registry, 534, Add_Polylines);
    Register_Map_Row(Registry, 537, Add_Polygons);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
}

}  // namespace Map_Shape_Commands
