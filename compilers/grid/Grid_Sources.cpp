/*
 * Turns listed files, polygons, shapefiles and borehole data into grid files, and registers the
 * commands that do so. The list-driven processors share one flow: Initialize binds columns and
 * reads options, Process_Row collects or paints one datasheet row, and Finalize does the closing
 * work. Row bodies build a processor, hand it pointers from the run, and execute it through a
 * guarded step. Results travel between steps mainly as files, so display and export find a grid by
 * option section and key instead of receiving it in memory.
 */
#include "compilers/grid/Grid_Sources.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/grid/Grid_File_Filters.h"
#include "compilers/common/Grid_To_Map.h"
#include "compilers/grid/Shp2Grid.h"
#include "core/VNFiles_OS.h"
#include "database/DictData.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Borehole_Grids.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Grid_Stats.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "platform/DbVariant.h"
#include "plot2d/Diagram.h"
#include "core/TextHelpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

constexpr double No_Data = -1e27;

void Say(const std::string& Line) { Current_Logger->Add(Line); }

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// The error_code overload keeps a failed delete from throwing, and the code is ignored, so a
// leftover temporary file cannot change the result of the command.
void Remove_Temporary(const std::string& File)
{
    std::error_code ec;
    std::filesystem::remove(File, ec);
}

}  // namespace

// ---- anomaly map

void TGU_AnomalyMap::Initialize()
{
    const std::string s = "ANOMALY_MAP";
    // Exactly two external columns, file name then weight, replace the column options. With any
    // other count both columns come from the ANOMALY_MAP section.
    if (External_Columns.size() == 2) {
        DefCol(File_Name, External_Columns[0], true);
        DefCol(Weight, External_Columns[1], true, false, Units_Undefined);
    } else {
        DefCol(File_Name, s, "GRID_COLUMN", true);
        DefCol(Weight, s, "WEIGHT_COLUMN", true, false, Units_Undefined);
    }
    // A listed grid that is missing fails the sum below instead of dropping out of it.
    if (File_Name) File_Name->Validate_Exists = false;
    final_grid_name = Read_Opt_Filename(s, "GRID_NAME", "");
    filter = Read_Opt_Bool(s, "FILTER", false);
    min_value = Read_Opt_Float(s, "MIN_VALUE", 0.0);
    min_area = Read_Opt_Float(s, "MIN_AREA", 0.0);
    // Clearing the list here keeps rows from an earlier pass out of the sum if the same object is
    // processed again.
    Rec_List.clear();
    Total_Files = 0;
}

// Copies the file name and weight of the current row, because the column objects are read again
// for each row and the grids are not touched until Finalize. A grid listed twice is added twice.
void TGU_AnomalyMap::Process_Row(int GatorRow)
{
    if (!File_Name || !Weight) return;
    Rec_List.push_back({GatorRow, File_Name->Value, Weight->Value});
    ++Total_Files;
}

// Builds the weighted sum of the listed grids in the output file, then optionally filters it and
// draws it. For grids A and B with weights 2 and 0.5 the file ends up holding 2A + 0.5B. An empty
// list is an error, and the first failing step ends the work.
bool TGU_AnomalyMap::Finalize()
{
    TDataGator::Finalize();
    if (Rec_List.empty()) {
        Say("Error: The anomaly map lists no grids.");
        return false;
    }
    for (std::size_t i = 0; i < Rec_List.size(); ++i) {
        const TRec& r = Rec_List[i];
        // The first grid is scaled directly in the output file, which starts the sum, so a list of
        // one needs no addition. Later grids are scaled in a temporary file, leaving the running
        // total untouched until the addition below.
        const std::string target = i == 0 ? final_grid_name : Unique_Temp_File_Name("", ".tmp");
        bool ok = Standardize_Grid_File(r.File_Name, target, true, false, 0) &&
                  Grid_Math_Files(target, mmMod_X_Const, r.Weight, "", target, 0, No_Data, No_Data);
        if (ok && i > 0)
            ok = Grid_Math_Files(final_grid_name, mmMod_Plus_Mod, 0, target, final_grid_name, 0, No_Data, No_Data);
        // Deleted before ok is tested, so a failed scaling or addition leaves no temporary file
        // behind. The i > 0 test matters because for the first grid target is the output file
        // itself.
        if (i > 0) Remove_Temporary(target);
        if (!ok) return false;
    }
    if (!Standardize_Grid_File(final_grid_name, final_grid_name, true, true, 1.0)) return false;
    if (filter) {
        grid_min_area_filter_object area;
        // Both names are the output grid, so the filter works in place and the map below is drawn
        // from the filtered result.
        area.grid_1_name = area.grid_2_name = final_grid_name;
        area.min_value = min_value;
        area.min_area = min_area;
        if (!area.Process()) return false;
    }
    if (!Read_Opt_Bool("ANOMALY_MAP", "CREATE_2D", false)) return true;
    // The drawing target and project are required only from here on; without CREATE_2D the command
    // succeeds with neither.
    if (!Zb2D || !Project) return false;
    Zb2D->Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min,
                                  Project->Z.Max);
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, final_grid_name, "anomaly-map output grid", nullptr, true)) return false;
    // The map compiler holds plain pointers to the local grid and the caller's Zb2D, so Process
    // has to finish before this scope ends.
    TGrid_To_Map_Compiler map(0);
    map.Zb2D = Zb2D;
    map.Grid = &grid;
    map.Layer_Name = "Anomalies";
    return map.Process();
}

// ---- polygons to grid

TGU_Polygons2Grid::TGU_Polygons2Grid(TSuperGrid* Grid) : TDataGator(523, Grid, false) {}
TGU_Polygons2Grid::~TGU_Polygons2Grid() = default;

void TGU_Polygons2Grid::Initialize()
{
    const std::string s = "POLYGRID";
    // Zero means that no external column was set, so the POLYGRID column options apply. The row
    // body sets the file and attribute columns together.
    if (External_File_Column > 0) {
        DefCol(Polygon_File_Name, External_File_Column, true);
        DefCol(Attribute, External_Attribute_Column, true, false, Units_Undefined);
    } else {
        DefCol(Polygon_File_Name, s, "FILE_COLUMN", true);
        DefCol(Attribute, s, "ATTRIBUTE_COLUMN", true, false, Units_Undefined);
    }
    // A missing polygon file is a row with no points, warned about and skipped.
    if (Polygon_File_Name) Polygon_File_Name->Validate_Exists = false;
    Output_Grid_Name = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    Default = Read_Opt_Float(s, "DEFAULT", 0.0);
    // Process_Row writes only to nodes inside a polygon, so the remaining nodes keep the value the
    // lattice was created with from DEFAULT.
    Output_Grid = Project_Lattice_Grid(Default);
    if (!Output_Grid) AbortProcessing();
}

// Paints the row's attribute value onto each grid node inside its polygon. Where polygons overlap,
// the row processed last wins, so the order of the datasheet matters.
void TGU_Polygons2Grid::Process_Row(int)
{
    if (!Output_Grid || !Polygon_File_Name || !Attribute) return;
    PolyStream_Object polygon;
    polygon.Load_From_Vndat_File(Polygon_File_Name->Value);
    if (polygon.Points().size() < 3) {
        Say("Warning: Polygons-to-grid clipping file contains fewer than three points: " + Polygon_File_Name->Value);
        return;
    }
    // X_min to Y_max are read just below to limit the search, so the rectangle must be computed
    // after loading and before the index ranges.
    polygon.Compute_Dimensions_Of_Bounding_Rectangle();
    TVN_Grid& g = *Output_Grid;
    // Clamps the polygon's rectangle to valid node indices. With 50 nodes in X, a local range of
    // -3 to 60 becomes 0 to 49. A polygon wholly to the right, say from 60 to 70, gives i0 = 60
    // and i1 = 49, so the loop does not run.
    const int i0 = std::max(0, g.X_Local(polygon.X_min)), i1 = std::min(g.X_Nodes - 1, g.X_Local(polygon.X_max));
    const int j0 = std::max(0, g.Y_Local(polygon.Y_min)), j1 = std::min(g.Y_Nodes - 1, g.Y_Local(polygon.Y_max));
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            if (polygon.Inside(g.X_Global(i), g.Y_Global(j))) g.Data[i][j] = Attribute->Value;
}

bool TGU_Polygons2Grid::Finalize()
{
    TDataGator::Finalize();
    if (!Output_Grid) return false;
    // Process_Row changes nodes directly, so the statistics are refreshed before Z_Min and Z_Max
    // go into the LEGEND options as the colour range.
    Output_Grid->Compute_Stats();
    if (!Save_Grid_Logged(Output_Grid.get(), Output_Grid_Name, "polygons-to-grid output", nullptr, true)) return false;
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", Output_Grid->Z_Min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", Output_Grid->Z_Max);
    return true;
}

// ---- statistics of listed grids

void TGU_MultiGrid_Stats::Initialize()
{
    if (External_File_Column > 0)
        DefCol(File_Name, External_File_Column, true);
    else
        DefCol(File_Name, "MULTIGRID_STATS", "FILE_COLUMN", true);
    // A grid that is missing keeps its place in the list and leaves its column empty.
    if (File_Name) File_Name->Validate_Exists = false;
    StringList.clear();
}

void TGU_MultiGrid_Stats::Process_Row(int)
{
    if (File_Name) StringList.push_back(File_Name->Value);
}

// Hands the collected names to the statistics in datasheet order. Ledger has to be set by the
// caller before processing; a null one fails the command.
bool TGU_MultiGrid_Stats::Finalize()
{
    TDataGator::Finalize();
    if (!Ledger) return false;
    TGrid_Stats stats;
    return stats.Compute_Stats_From_List(StringList, *Ledger);
}

// ---- optional field map

std::string Find_Location_Field(const std::string& Name)
{
    // Returns the field name of the first Location field whose name or short description matches,
    // ignoring case, or an empty string when there is no dictionary or no match. The search moves
    // the shared dictionary cursors, so the current table and field record are noted first and put
    // back afterwards.
    if (!dmDict) return {};
    TdmDict& d = *dmDict;
    const std::string table = d.cdTable.Active() && !d.cdTable.IsEmpty() ? d.cdTable.FieldByName("TableName").AsString()
                                                                         : std::string();
    const int position = d.cdField.Active() ? d.cdField.RecNo() : -1;
    std::string found;
    d.PositionTable("Location");
    for (d.cdField.First(); !d.cdField.Eof(); d.cdField.Next()) {
        const std::string field = d.cdField.FieldByName("FieldName").AsString();
        if (SameTextNoCase(field, Name) || SameTextNoCase(d.cdField.FieldByName("ShortDesc").AsString(), Name)) {
            found = field;
            break;
        }
    }
    // The table is restored before the record number, since the number refers to that table's
    // field list. A position of -1 means the field set was not active, and the upper bound guards
    // against a shorter list.
    if (!table.empty()) d.PositionTable(table);
    if (position > 0 && position <= d.cdField.RecordCount()) d.cdField.SetRecNo(position);
    return found;
}

bool TOptional_Field_Map::Process()
{
    if (!SuperGrid) {
        Devavu_Error("Optional field map requires an open datasheet.", 0);
        return false;
    }
    const std::string name = Trim(Read_Opt_String("OPTIONAL_FIELD_MAP", "FIELD_NAME", ""));
    if (name.empty()) {
        Devavu_Error("Optional field map requires a field name.", 0);
        return false;
    }
    // One handler covers both the dictionary lookup and the gridding, so an Exception from either
    // is reported with the field name the user typed.
    try {
        const std::string field = Find_Location_Field(name);
        if (field.empty()) {
            Devavu_Error("Optional field map field " + Quoted(name) + " was not found in the Location table.", 0);
            return false;
        }
        const std::string grid = Read_Opt_Filename("OPTIONAL_FIELD_MAP", "OUTPUT_GRID", "");
        return Make_Borehole_Grid(Command, SuperGrid, field, grid) != nullptr;
    } catch (const Exception& e) {
        Devavu_Error("Optional field map could not load field " + Quoted(name) + ": " + e.Message(), 0);
        return false;
    }
}

// ---- statistic maps of data tracks

namespace {

std::string Kind_Name(TDataTrackType Kind)
{
    // The name doubles as the stem of the option sections: IData leads to IData_STATMAP for the
    // conversion type and IData_0 for the track and filter.
    return Kind == dttIData ? "IData" : Kind == dttPData ? "PData" : "TData";
}

}  // namespace

std::unique_ptr<TVN_Grid> TStatMap::Create_Grid(TDataTrackType Data_Type)
{
    const std::string stem = Kind_Name(Data_Type);
    const std::string section = stem + "_0";
    const int conversion = Read_Opt_Int(stem + "_STATMAP", "CONVERSION_TYPE", 0);
    const std::string track_name = Read_Opt_String(section, "TRACK", "");
    static const char* const Titles[] = {"Lowest ", "Highest ", "Sum ", "Average "};
    // This check must precede the lookup in Titles, which has four entries, and the cast to an
    // extraction type further down.
    if (conversion < 0 || conversion > 3) {
        Say("Error: Unknown stat-map conversion type " + std::to_string(conversion) + ".");
        return nullptr;
    }
    Track_Title = Titles[conversion] + track_name;
    if (!dmf) {
        Say("Error: No borehole database is open.");
        return nullptr;
    }
    // An empty track name skips the database lookup and takes the same error path as an unknown
    // one.
    const int track = track_name.empty() ? -1 : dmf->GetTrackId(track_name, Data_Type);
    if (track < 0) {
        Say("Error: Unknown " + stem + " track " + Quoted(track_name) + ".");
        return nullptr;
    }
    TG_Filter filter;
    filter.Load_Filter(section);
    // Set after Load_Filter so that it overrides whatever the section loaded.
    filter.resample = false;
    TParticles points;
    // The option counts from 0 and the extraction type from 1, hence the + 1: conversion 2 is
    // titled "Sum " and passes extraction value 3.
    if (!Borehole_TrackData_To_Particles(Data_Type, ibhEnabled, "", track,
                                         static_cast<T_GValue_Extraction_Type>(conversion + 1), filter, false, nullptr,
                                         false, 0, 0, 0, 0, 0, points))
        return nullptr;
    XYZ.Initialize(XYZ_Particles);
    // Copies each extracted particle into the XYZ set as one control point, numbered from 1, with
    // its G value as the quantity to be gridded.
    for (int i = 0; i < points.Population; ++i)
        XYZ.Add_XYZ(i + 1, points.X3.Dat[i], points.Y3.Dat[i], points.G.Dat[i]);
    if (!XYZ.Finalize(1, false, false, Track_Title)) return nullptr;
    Grid_Name = Read_Opt_Filename("STATMAP", "OUTPUT_GRID", "");
    TGrid_Maker maker(static_cast<std::uint32_t>(Command), SuperGrid);
    maker.Set_Dimensions = true;
    std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(XYZ, Grid_Name);
    if (!grid) Devavu_Error("Unable to create the grid: " + Grid_Name, 0);
    return grid;
}

// ---- rows

namespace {

TCommand_Row Row_Of(std::vector<int> Commands, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = std::move(Commands);
    row.Body = std::move(Body);
    return row;
}

// Returns a function that reads the option when it is called, not when the row is registered, so
// it follows the current settings. The section and key are moved into the closure because it
// outlives this call.
std::function<std::vector<std::string>(const TMaster_Compiler&)> Output_File(std::string Section, std::string Key)
{
    return [Section = std::move(Section), Key = std::move(Key)](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key, "")};
    };
}

// True only when the guarded run succeeds and the step itself returns true. Starting ok at false
// means a step that never completes cannot count as a success.
bool Guarded(const std::function<bool()>& Step)
{
    bool ok = false;
    return Run_Guarded_Step([&] { ok = Step(); }) && ok;
}

}  // namespace

void Add_Grid_Source_Rows(TCommand_Registry& Registry, const TGrid_Output_Steps& Steps)
{
    TCommand_Row anomaly = Row_Of({282}, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // Prepare_Output comes first because the pointer taken from Run.Zb2D below is lent to the
        // processor for drawing.
        Run.Prepare_Output(5);
        TGU_AnomalyMap processor(Context.Grid);
        if (Context.External_Source) processor.External_Columns = Context.Columns;
        processor.Zb2D = Run.Zb2D.get();
        if (!Guarded([&] { return processor.ProcessMe(); })) return false;
        // The map is finished only when it was drawn; otherwise the executor frees it.
        return !Read_Opt_Bool("ANOMALY_MAP", "CREATE_2D", false) || Run.Finish_Output(5);
    });
    anomaly.Data_Source_Section = "ANOMALY_MAP";
    anomaly.Loader = TData_Source_Loader::Command_Columns;
    anomaly.Output_Files = Output_File("ANOMALY_MAP", "GRID_NAME");
    Registry.Register(std::move(anomaly));

    // Steps is captured by copy, since the body runs after registration, when the caller's object
    // may be gone.
    TCommand_Row polygons = Row_Of({523}, [Steps](TMaster_Compiler& Run, TCommand_Context& Context) {
        const std::string s = "POLYGRID";
        TGU_Polygons2Grid processor(Context.Grid);
        if (Context.External_Source) {
            const std::string prefix = Read_Opt_Int(s, "DATA_SOURCE", 0) == 2 ? "EXCEL_" : "ASCII_";
            // The option is shifted by one to give the datasheet column: the default 2 becomes
            // column 3. Values below 2 are refused, as is anything at or past ColCount, so a
            // six-column sheet accepts 2 to 5.
            const int attribute = Read_Opt_Int(s, prefix + "Y_COLUMN", 2) + 1;
            if (Context.Columns.empty() || attribute < 2 || attribute >= Context.Grid->ColCount()) {
                Say("Warning: Choose an attribute column within the source file.");
                return false;
            }
            processor.External_File_Column = Context.Columns[0];
            processor.External_Attribute_Column = attribute;
        }
        if (!Guarded([&] { return processor.ProcessMe(); })) return false;
        const std::string file = Read_Opt_Filename(s, "OUTPUT_GRID", "");
        bool ok = Run.Display_Output_Grid(s, "OUTPUT_GRID");
        // The step is called before ok is tested, so export and statistics still run when the
        // display failed, while one failure still makes the whole command fail. Either step may be
        // unset and is then skipped.
        if (Steps.Export) ok = Steps.Export(s) && ok;
        if (Steps.Statistics && Read_Opt_Bool("GRIDMAP", "SHOWSTATS", false)) ok = Steps.Statistics(file) && ok;
        return ok;
    });
    polygons.Data_Source_Section = "POLYGRID";
    polygons.Loader = TData_Source_Loader::Value_Column;
    polygons.Output_Files = Output_File("POLYGRID", "OUTPUT_GRID");
    Registry.Register(std::move(polygons));

    TCommand_Row stats = Row_Of({485}, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGU_MultiGrid_Stats processor(Context.Grid);
        if (Context.External_Source && !Context.Columns.empty()) processor.External_File_Column = Context.Columns[0];
        processor.Ledger = Run.Ledger;
        return Guarded([&] { return processor.ProcessMe(); });
    });
    stats.Outputs = {4};
    stats.Ledger_Released_On_Failure = true;
    stats.Data_Source_Section = "MULTIGRID_STATS";
    stats.Loader = TData_Source_Loader::Value_Column;
    Registry.Register(std::move(stats));

    TCommand_Row field = Row_Of({94}, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TOptional_Field_Map map(94, Context.Grid);
        if (!Guarded([&] { return map.Process(); })) return false;
        return Run.Display_Output_Grid("OPTIONAL_FIELD_MAP", "OUTPUT_GRID");
    });
    field.Output_Files = Output_File("OPTIONAL_FIELD_MAP", "OUTPUT_GRID");
    Registry.Register(std::move(field));

    // Registers one row per data track type; the three differ only in command number, track kind
    // and the label used when saving. The values are captured by copy because the list ends with
    // the loop, while the bodies run later.
    for (const auto& [command, kind, what] :
         {std::tuple{348, dttIData, "I-data stat-map grid"}, std::tuple{516, dttPData, "P-data stat-map grid"},
          std::tuple{791, dttTData, "T-data stat-map grid"}}) {
        TCommand_Row statmap = Row_Of({command}, [command, kind, what](TMaster_Compiler& Run,
                                                                       TCommand_Context& Context) {
            std::unique_ptr<TVN_Grid> grid;
            if (!Run_Guarded_Step([&] { grid = TStatMap(command, Context.Grid).Create_Grid(kind); }) || !grid)
                return false;
            bool saved = false;
            // Saving is a guarded step of its own, and saved is tested separately because the step
            // can finish normally and still report that the file was not written.
            if (!Run_Guarded_Step([&] {
                    saved = Save_Grid_Logged(grid.get(), Read_Opt_Filename("STATMAP", "OUTPUT_GRID", ""), what, nullptr,
                                             true);
                }) ||
                !saved)
                return false;
            // Frees the grid before the display step, which is given only the option key and not
            // this object.
            grid.reset();
            return Run.Display_Output_Grid("STATMAP", "OUTPUT_GRID");
        });
        statmap.Output_Files = Output_File("STATMAP", "OUTPUT_GRID");
        Registry.Register(std::move(statmap));
    }

    TCommand_Row shapes = Row_Of({1043}, [Steps](TMaster_Compiler& Run, TCommand_Context&) {
        // Display and export follow only a successful conversion. As with polygons, export runs
        // even if the display failed, and the result combines both.
        if (!Guarded([] { return TShp2Grid().Process(); })) return false;
        bool ok = Run.Display_Output_Grid("GRIDMAP", "OUTPUT_GRID");
        if (Steps.Export) ok = Steps.Export("GRIDMAP") && ok;
        return ok;
    });
    shapes.Output_Files = Output_File("GRIDMAP", "OUTPUT_GRID");
    Registry.Register(std::move(shapes));
}
