#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "shell/Program_Services.h"
#include "shell/Project_Switching.h"

#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "commands/Core_Commands.h"
#include "commands/Scene_Export_Commands.h"
#include "compilers/googleearth/Google_Earth_Commands.h"
#include "commands/Playlist_Project_Commands.h"
#include "commands/PlaylistWordReport.h"
#include "commands/Executor_Services.h"
#include "commands/Family_Registrar.h"
#include "commands/dmCommand.h"
#include "compilers/boremap/Borehole_Map_Commands.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/mapcontent/Map_Content_Commands.h"
#include "compilers/mapshapes/Map_Shape_Commands.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/grid/Grid_Commands.h"
#include "compilers/shapes/Shape_Commands.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/striplog/Striplog_Commands.h"
#include "compilers/downhole/Downhole_Commands.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "compilers/striplog3d/Striplog_3D_Commands.h"
#include "compilers/sections/Section_Commands.h"
#include "compilers/fences/Fence_Commands.h"
#include "compilers/glyphs/Glyph_Commands.h"
#include "compilers/surfaces/Surface_Commands.h"
#include "compilers/infrastructure/Infrastructure_Commands.h"
#include "compilers/landsurvey/Land_Survey_Commands.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/utility/Utility_Commands.h"
#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "compilers/common/Scattergram.h"
#include "compilers/stats/Stats_Commands.h"
#include "compilers/charts/Chart_Commands.h"
#include "compilers/timegraphs/Time_Graph_Commands.h"
#include "compilers/imports/Import_Commands.h"
#include "compilers/production/Production_Commands.h"
#include "compilers/traverse/Traverse_Commands.h"
#include "compilers/wellpath/Well_Path_Commands.h"
#include "compilers/symbolmaps/Symbol_Map_Commands.h"
#include "compilers/structure/Structure_Commands.h"
#include "compilers/rose/Rose_Commands.h"

#include "commands/App_Bar_Data.h"
#include "commands/Fault_Dialogs.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "coords/CoordServicesSetup.h"
#include "core/Atomic_Output.h"
#include "core/Pdf_Bookmarks.h"
#include "core/VNFiles_OS_Shell.h"
#include "database/Grid_Surfaces.h"
#include "database/VnDmF.h"
#include "datasheet/Color_Name_Rows.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/System_Lookup_Tables.h"
#include "gridding/Directional_Gridding.h"
#include "gridding/Faults.h"
#include "gridding/Model_Project.h"
#include "core/DXF_Colors.h"
#include "gridding/VN_Grid.h"
#include "modelling/Contour_Levels.h"
#include "modelling/GetOps.h"
#include "modelling/Grid_Filters.h"
#include "modelling/Grid_Methods.h"
#include "modelling/ModPlot.h"
#include "modelling/Polyfit.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Diagram_Conversions.h"
#include "modelling/Engine2.h"
#include "modelling/Spatial_Filter_Sources.h"
#include "modelling/Unit_Maps.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Diagram.h"
#include "plot2d/Dropped_File_Import.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNReadWrite.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/Zb_Project_Tables.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Project_Backup.h"
#include "settings/Standby.h"
#include "settings/System_Tables.h"
#include "settings/VnDNA.h"
#include "symbols/ColorFill.h"
#include "symbols/Color_Names.h"
#include "Zembra3D/Contours_3D.h"
#include "Zembra3D/Zb3D_Object.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

TZb_Project_Tables Project_Tables()
{
    TZb_Project_Tables t;
    t.Table_Exists = [](const std::string& Name, const std::string& Kind) { return Lookup_Table_Exists(Name, Kind); };
    t.Index_Rows = [](const std::string& Kind, const std::string& Name) {
        std::vector<TIndex_Table_Row> rows;
        for (const TLookup_Index_Row& r : Read_Index_Table(Kind, Name)) {
            TIndex_Table_Row i;
            i.Caption = r.Caption;
            i.Color = r.Color;
            i.LineStyle = static_cast<TPenStyle>(r.LineStyle);
            i.LineWidth = r.LineWidth;
            i.LineColor = r.LineColor;
            i.PatternTypeId = r.PatternTypeId;
            i.PatternSize = r.PatternSize;
            i.PatternThick = r.PatternThick;
            i.Background = r.Background;
            i.Foreground = r.Foreground;
            i.SymbolTypeId = r.SymbolTypeId;
            rows.push_back(i);
        }
        return rows;
    };
    t.Type_Units = [](TLayerTrackType Kind, const std::string& Order_Field) {
        std::vector<TType_Unit_Row> rows;
        for (const TLookup_Type_Row& r : Read_Type_Table(Kind, Order_Field))
            rows.push_back({r.Name, r.Background, r.Foreground, r.PatternTypeId, r.PatternSize, r.PatternThick});
        return rows;
    };
    return t;
}

// The vertices of a polygon table that have both coordinates.
bool Polygon_Table_Points(const std::string& Name, TXYArray& Points)
{
    Points.clear();
    std::vector<TLookup_XY_Row> rows;
    if (!Read_Polygon_Table(Name, rows)) return false;
    for (const TLookup_XY_Row& r : rows)
        if (r.X && r.Y) Points.push_back({*r.X, *r.Y});
    return true;
}

TMap_Clip_Polygon_Source Map_Clip_Polygons()
{
    TMap_Clip_Polygon_Source s;
    s.Table_Exists = [](const std::string& Name) { return Lookup_Table_Exists(Name, "Polygon"); };
    s.Table_Rows = [](const std::string& Name) {
        std::vector<TClip_Polygon_Row> out;
        std::vector<TLookup_XY_Row> rows;
        Read_Polygon_Table(Name, rows);
        for (const TLookup_XY_Row& r : rows) out.push_back({r.X, r.Y});
        return out;
    };
    s.Vndat_Points = Load_Vndat_Polygon;
    return s;
}

std::vector<TContour_Table_Row> Contour_Table(const std::string& Name)
{
    std::vector<TContour_Table_Row> out;
    for (const TLookup_Contour_Row& r : Read_Contour_Table(Name))
        out.push_back({r.Level, r.LineColor, r.LineWidth, r.LineStyle, r.Label});
    return out;
}

bool DW_Sector_Table(const std::string& Name, std::vector<TDW_Sector>& Rows)
{
    std::vector<TLookup_Sector_Row> rows;
    Rows.clear();
    if (!Read_DW_Sector_Table(Name, rows)) return false;
    for (const TLookup_Sector_Row& r : rows) Rows.push_back({r.MinAngle, r.MaxAngle, r.Exponent});
    return true;
}

std::vector<TColor_Type_Row> Colour_Types(TLayerTrackType Kind)
{
    std::vector<TColor_Type_Row> out;
    for (const TLookup_Type_Row& r : Read_Type_Table(Kind, "Name")) out.push_back({r.GValue, r.Background});
    return out;
}

std::vector<TColor_Name_Entry> Color_Names(bool Filtered)
{
    std::vector<TColor_Name_Entry> out;
    for (const TColor_Name_Row& r : Read_Color_Name_Rows(Filtered)) out.push_back({r.Caption, r.Color, r.ColorSystem});
    return out;
}

// The project's faults object when there is one; else the segments the map's grid carries.
TRender_Fault_Source Fault_Source()
{
    TRender_Fault_Source s;
    s.Segments = []() -> TTriSegment_List* {
        if (Faults) return &Faults->Segments;
        return ModPlot.Grid ? &ModPlot.Grid->Fault_Segments : nullptr;
    };
    s.Rebuild_For_Grid = [](TVN_Grid& Grid) { Faults_To_Grid_Segments(&Grid); };
    return s;
}

// A grid file as a surface: the node nearest in index; the grid reports why it does not load.
TGrid_Surface Grid_File_Surface(const std::string& FileName)
{
    auto grid = std::make_shared<TVN_Grid>();
    if (!grid->Load(FileName, "", false)) return {};
    return [grid](double X, double Y) { return grid->Node(grid->X_Local(X), grid->Y_Local(Y)); };
}

void Not_Built(const std::string& What) { Current_Logger->Add("Error: " + What + " is not built yet."); }

bool Legend_Options_Not_Built(TZbBase&, const std::vector<std::string>&)
{
    Not_Built("The legend options window");
    return false;
}

// The executor's hooks that exist below the windows: the database module's refresh before a
// run, and the restart after a menu reset. The main window installs its own beside them.
TExecutor_Services Executor_Hooks()
{
    TExecutor_Services s;
    s.Post_Connection = [] {
        if (dmf) dmf->PostConnection();
    };
    // The fault imports compare the largest fault id before and after their run.
    s.Current_Max_Fault_Id = [] {
        if (Faults) return Faults->CurrentMaxFaultId();
        if (!dmf) return 0;
        TFaults faults;
        return faults.CurrentMaxFaultId();
    };
    s.Restart_Program = [] {
        QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty()) arguments.removeFirst();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
        QCoreApplication::exit(0);
    };
    return s;
}

}  // namespace

const std::vector<TProgram_Family>& Program_Families()
{
    static const std::vector<TProgram_Family> families = {
        {"core",                  Core_Commands::Register_Family},
        {"playlists and project", Playlist_Project_Commands::Register_Family},
        {"grid",                  Grid_Commands::Register_Family},
        {"shapes",                Shape_Commands::Register_Family},
        {"stats",                 Stats_Commands::Register_Family},
        {"charts",                Chart_Commands::Register_Family},
        {"symbolmaps",            Symbol_Map_Commands::Register_Family},
        {"hydrochem",             Hydrochem_Commands::Register_Family},
        {"structure",             Structure_Commands::Register_Family},
        {"rose",                  Rose_Commands::Register_Family},
        {"solid",                 Solid_Commands::Register_Family},
        {"sections",              Section_Commands::Register_Family},
        {"fences",                Fence_Commands::Register_Family},
        {"infrastructure",        Infrastructure_Commands::Register_Family},
        {"scenecontent",          Scene_Content_Commands::Register_Family},
        {"glyphs",                Glyph_Commands::Register_Family},
        {"surfaces",              Surface_Commands::Register_Family},
        {"striplog",              Striplog_Commands::Register_Family},
        {"boremap",               Borehole_Map_Commands::Register_Family},
        {"mapcontent",            Map_Content_Commands::Register_Family},
        {"mapshapes",             Map_Shape_Commands::Register_Family},
        {"downhole",              Downhole_Commands::Register_Family},
        {"manager",               Borehole_Manager_Commands::Register_Family},
        {"striplog3d",            Striplog_3D_Commands::Register_Family},
        {"scene export",          Scene_Export_Commands::Register_Family},
        {"googleearth",           Google_Earth_Commands::Register_Family},
        {"utility",               Utility_Commands::Register_Family},
        {"landsurvey",            Land_Survey_Commands::Register_Family},
        {"timegraphs",            Time_Graph_Commands::Register_Family},
        {"traverse",              Traverse_Commands::Register_Family},
        {"wellpath",              Well_Path_Commands::Register_Family},
        {"production",            Production_Commands::Register_Family},
        {"imports",               Import_Commands::Register_Family},
    };
    return families;
}

void Register_Program_Commands()
{
    TCommand_Registry registry;
    TFamily_Registrar family{registry};
    for (const TProgram_Family& f : Program_Families()) f.Register(family);
    Set_Command_Registry(std::move(registry));
}

void Install_Program_Services()
{
    // Files that the class library saves take the program's one road to disk.
    Install_Atomic_Stream_Saves();
    // The scene item families the viewer reads.
    Register_Basic_Scene_Readers();
    Register_Glyph_And_Picture_Scene_Readers();
    Register_Solid_Scene_Readers();
    Register_Grid_Scene_Readers();
    Register_Surface_Scene_Readers();
    Register_Iso_Scene_Readers();
    Register_Image_Scene_Readers();
    Register_Legend_Scene_Readers();
    // The coordinate files live in the program environment's folders.
    if (DNA) Register_Coordinate_Services();
    // Every 3D viewer holds the one store of its own settings file.
    if (DNA) Set_Zb3D_Settings_File(DNA->Vantrel_Config_Folder + "Zembra3D13.ini");
    if (DNA) Set_DXF_Colors_Folder(DNA->Vantrel_Tables_Folder);
    Install_Fault_Hooks();
    // The start step that asks for a project folder, and the switch it and playlists use.
    Install_Project_Switching();
    Set_Polynomial_Regression([](const std::vector<xy_type>& Points, int Order, double X_Min, double X_Max,
                                 double Y_Min, double Y_Max, TPolynomial_Fit& Fit) {
        return Nth_Regression_Of(Points, Order, X_Min, X_Max, Y_Min, Y_Max, Fit.Curve, Fit.Standard_Deviation,
                                 Fit.Equation);
    });
    Install_Unit_Map_Renderer();
    Install_Grid_Map_3D_Renderer();
    Set_Scene_Solid_Volumetrics_Filter([](std::uint32_t c) { return Command_Allows_Solid_Volumetrics(static_cast<int>(c)); });
    // A scene's command options (apex group, embedded images) live in the command's own section.
    Set_Scene_Command_Keyword([](std::uint32_t c) { return Command_Name_Of(static_cast<int>(c), true); });
    Install_Solid_Modeller_Sources();
    // The 2D document's long reads and writes show the program's standby.
    TZb_Standby_Hooks standby;
    standby.Show = Standby_Show;
    standby.Progress = [](double Done, double Total) { Standby_Progress(Done, Total); };
    standby.Close = Standby_Close;
    Set_Zb_Standby_Hooks(std::move(standby));
    // Windows of later units: asked for, they say so and answer as cancelled.
    Set_Diagram_Coordinates_Dialog([](TZbDiagram&, TUnitz&, const std::string&, const std::string&) {
        Not_Built("The diagram coordinate system dialog");
        return false;
    });
    Set_Legend_Options_Editor(Legend_Options_Not_Built);
    Set_Zb_Message_Sink([](const std::string& Line) { Current_Logger->Add(Line); });
    Set_Zb_Project_Tables(Project_Tables());
    Set_Project_Output_Coordinates([] { return Project ? Project->OutUnitZ() : TZbHeader7().CoordinateSystem; });
    Set_Polygon_Table_Reader(Polygon_Table_Points);
    Set_Clip_Polygon_Reader(Program_Clip_Polygons);
    Set_Map_Clip_Polygon_Source(Map_Clip_Polygons());
    Set_DW_Sector_Table_Reader(DW_Sector_Table);
    Set_Contour_Table_Reader(Contour_Table);
    Set_Color_Type_Table_Provider(Colour_Types);
    Set_MinMaxColor_Table_Provider([](const std::string& Name) { return Load_MinMaxColor_Table(Name, false); });
    Set_Color_Name_Reader(Color_Names);
    Set_ModPlot_Command_Features({Command_Allows_Skirt, Command_Allows_Grid_Vectors, Command_Allows_Grid_Cells,
                                  Command_Allows_Faulted_Contours});
    Set_Render_Fault_Source(Fault_Source());
    Set_Faulted_Solids_Rule(Command_Allows_Faulted_Solids);
    Set_Grid_Surface_Loader(Grid_File_Surface);
    Install_Spatial_Filter_Sources();
    Set_Diagram_Rasteriser(Diagram_To_DIB);
    // A raster image dropped on the 2D viewer becomes a map background; the DXF reader installs
    // its own importer when it is built.
    Set_Dropped_File_Importer(TDropped_File_Kind::Image, [](Zb2D_Object& Document, const std::string&, bool& Accepted) {
        Accepted = true;
        return Add_Map_Background(Document);
    });
    Set_Fault_Dialog_Runner(Run_Fault_Properties_Dialog);
    Set_Unit_Type_Source(Read_Project_Unit_Types);
    Set_System_Table_Opener(Open_Misc_System_Table);
    // The finishing steps of command outputs: written files open on the desktop; the viewers,
    // extras and writers of later units register themselves beside this as they are built.
    TOutput_Services outputs;
    outputs.Open_Document = Open_Document;
    outputs.Point_Link_Key = Point_Link_Key;
    Install_Diagram_Extras(outputs);
    Install_Scene_Extras(outputs);
    // Each family registers its commands with their pages, features and columns, the executor's
    // and the outputs' hooks it serves and the extras it compiles.
    TExecutor_Services executor = Executor_Hooks();
    // The open project's database backup, offered before the commands that change many records.
    executor.Backup_Database = [](bool AskFirst, const std::string& Description) {
        return Project ? BackupDatabase(*Project, AskFirst, Description) : static_cast<int>(mrCancel);
    };
    TCommand_Registry registry;
    TFamily_Registrar family{registry, &executor, &outputs};
    for (const TProgram_Family& f : Program_Families()) f.Register(family);
    // A playlist's Word report takes the tables and pictures the outputs write.
    Install_Report_Capture(outputs);
    Register_Output_Services(std::move(outputs));
    Register_Executor_Services(std::move(executor));
    Set_Command_Registry(std::move(registry));
    Register_Solid_Estimators();
    Register_Lithology_Estimators();
    Register_Continuous_Solid_Estimators();
    // The diagram engine's builders of the solid diagram; later units add theirs.
    Register_Diagram_Builders();
    // Every pick of a command enters through Launch_Command; the direct actions that exist
    // register here, the others report that they are not built yet.
    Register_Launch_Actions();
    Set_Launch_Command([](int Command, TSuperGrid* Grid) { Launch_Command_Reporting(Command, Grid); });
    Set_Project_Unitz_Source([](TUnitz& Unitz) {
        if (!Project) return false;
        Project->SetUnitZFromProjectOut(Unitz);
        return true;
    });
}
