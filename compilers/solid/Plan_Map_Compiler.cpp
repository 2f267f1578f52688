#include "compilers/solid/Plan_Map_Compiler.h"

#include "compilers/solid/Block_Model_Tools.h"

#include "commands/Master_Compiler.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/common/Grid_To_Map.h"
#include "compilers/solid/Pick_Slice.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <cmath>

namespace {

void Progress_Line(const std::string& Text) { Current_Logger->Add(Text); }

void Set_Map_Project_Dimensions(Zb2D_Object* Map)
{
    if (!Map || !Project) return;
    Map->Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min,
                                 Project->Z.Max);
}

void Write_Isopach_Range(const TVN_Grid& Grid)
{
    Write_Opt_Double(nullptr, "ISOPACH", "VMIN", Grid.Z_Min);
    Write_Opt_Double(nullptr, "ISOPACH", "VMAX", Grid.Z_Max);
}

bool Map_Contours_Or_Bands()
{
    return Read_Opt_Bool("MODPLOT", "INCLUDE_CONTOURS", false) || Read_Opt_Bool("MODPLOT", "INCLUDE_BANDS", false);
}

// Closes the standby window on every way out of a member that showed it.
struct TStandby_Scope {
    TStandby_Scope(const std::string& Title, bool Abort) { Standby_Show(Title, Abort); }
    ~TStandby_Scope() { Standby_Close(); }
};

// The two slice-map confirmations are kept, written off while the slice is drawn, and put back.
struct TConfirmations_Off {
    TConfirmations_Off()
        : contour(Read_Opt_Bool("MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false)),
          band(Read_Opt_Bool("MODPLOT", "CONFIRM_BAND_INTERVAL", false))
    {
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", false);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", false);
    }
    ~TConfirmations_Off()
    {
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", contour);
        Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", band);
    }
    bool contour, band;
};

}  // namespace

bool Lith_Unit_G_Value(const std::string& Unit, double& G)
{
    G = 0;
    if (dmf) {
        std::unique_ptr<TFDQuery> types = dmf->GetUnits(lttLith, true, "Name");
        if (types)
            for (types->First(); !types->Eof(); types->Next())
                if (types->FieldByName("Name").AsString() == Unit) {
                    G = types->FieldByName("GValue").AsFloat();
                    return true;
                }
    }
    // A silent G of 0 would map whatever voxels hold 0.
    Current_Logger->Add("Warning: The lithology type \"" + Unit + "\" is not in the lithology table.");
    return false;
}

bool TPlan_Map_Compiler::Process()
{
    switch (Command) {
    case 77: return Aquifer_Plan();
    case 150: return Slice_Plan(Get_Color_Solid(Command, false, SuperGrid), "Color Model", "COLOR_PLAN");
    case 233: return Slice_Plan(Get_Frac_Solid(Command), "Fracture Model", "FRAC_PLAN");
    case 342:
        return Slice_Plan(Get_Idata_Solid(Command, IData_Particles, SuperGrid),
                          Read_Opt_String("IDATA_0", "TRACK", "") + " Model", "IDATA_PLAN");
    case 362: return Strat_Isopach();
    case 441: return Lith_Isopach_From_Grids();
    case 446: return Lith_Plan();
    case 509:
        return Slice_Plan(Get_Pdata_Solid(Command, SuperGrid), Read_Opt_String("PDATA_0", "TRACK", "") + " Model",
                          "PDATA_PLAN");
    case 758: return Strat_Plan();
    case 786:
        return Slice_Plan(Get_Idata_Solid(Command, TData_Particles, SuperGrid),
                          Read_Opt_String("TDATA_0", "TRACK", "") + " Model", "TDATA_PLAN");
    case 997: return Lith_Isopach_From_Voxels();
    default: return false;
    }
}

bool TPlan_Map_Compiler::Slice_Plan(std::unique_ptr<TSolid> Solid, const std::string& Map_Title, const char* Section)
{
    if (!Solid) return false;
    return Generic_Plan_From_Solid(*Solid, Map_Title, Read_Opt_Filename(Section, "OUTPUT_GRID", ""));
}

bool TPlan_Map_Compiler::Generic_Plan_From_Solid(const TSolid& ASolid, const std::string& Map_Title,
                                                 const std::string& Grid_Name)
{
    Progress_Line("Creating Plan from Solid...");
    const std::string title = Map_Title + " Horizontal Slice";
    if (!Set_Contour_Intervals(ASolid.g_min, ASolid.g_max)) return false;
    const TConfirmations_Off quiet;
    std::unique_ptr<TVN_Grid> grid;
    if (!Extract_Solid_Slice_Grid(ASolid, grid, Grid_Name, 0)) return false;
    Set_Map_Project_Dimensions(Zb2D);
    TGrid_To_Map_Compiler map(Command);
    map.Zb2D = Zb2D;
    map.Grid = grid.get();
    map.Layer_Name = title;
    return map.Process();
}

bool TPlan_Map_Compiler::Aquifer_Plan()
{
    Progress_Line("Creating grid model(s) ...");
    std::string superface, subface, isopach;
    if (dmf && dmf->Load_Aquifer_Unit(Read_Opt_String("AQ_UNITS", "TRACK", ""))) {
        const std::string name = dmf->qAquiferTypeValues.FieldByName("Name").AsString();
        if (!Aquifer_Grids(Command, name, superface, subface, isopach, Read_Opt_Bool("AQ_UNITS", "REMOVE_DUPLICATES", false),
                           Read_Opt_Int("AQ_UNITS", "DUPLICATE_SOLUTION", 0)))
            return false;
    }
    std::string file, layer;
    switch (Read_Opt_Int("AQ_PLAN", "MAP_TYPE", 0)) {
    case 0: file = isopach, layer = "Aquifer Isopach"; break;
    case 1: file = superface, layer = "Aquifer Superface"; break;
    case 2: file = subface, layer = "Aquifer Subface"; break;
    default: return false;
    }
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, file, "aquifer plan-map grid", nullptr, true)) return false;
    TGrid_To_Map_Compiler map(Command);
    map.Zb2D = Zb2D;
    map.Grid = &grid;
    map.Layer_Name = layer;
    map.Grid_File_Name = file;
    return map.Process();
}

bool TPlan_Map_Compiler::Strat_Isopach()
{
    const std::string superface = Read_Opt_String("ISOPACH", "SUPERFACE", "");
    const std::string subface = Read_Opt_String("ISOPACH", "SUBFACE", "");
    const std::string output = Read_Opt_Bool("ISOPACH", "SAVE_GRID", false) ? Read_Opt_Filename("ISOPACH", "OUTPUT_GRID", "")
                                                                             : Project_Grid_Filename("isopach", "");
    const std::string top_file = Unique_Temp_File_Name("TOP", ".tmp");
    const std::string base_file = Unique_Temp_File_Name("BASE", ".tmp");
    if (!Set_Dimensions_For_All_Grids()) return false;

    const auto surface = [&](const std::string& Unit, const char* Face, const char* Top_Key, bool Set_Dimensions,
                             const std::string& Work_File) -> std::unique_ptr<TVN_Grid> {
        Progress_Line("Extracting xyz data for " + Unit + " " + Face + " ...");
        TParticles points;
        const int z_kind = Read_Opt_Bool("ISOPACH", Top_Key, false) ? 1 : 2;
        if (!Stratigraphy_To_Particles(LayerType, false, Unit, z_kind, 3, false, points)) return nullptr;
        Progress_Line(Unit + " population = " + std::to_string(points.Population));
        TGrid_Maker maker(Command, SuperGrid);
        maker.Set_Dimensions = Set_Dimensions;
        return maker.Create_Grid_Model(points, Work_File);
    };
    // The first maker fixes the grid dimensions from the superface points; the base grids on them.
    std::unique_ptr<TVN_Grid> top = surface(superface, "superface", "SUPERFACE_TOP", true, top_file);
    if (!top) return false;
    std::unique_ptr<TVN_Grid> base = surface(subface, "subface", "SUBFACE_TOP", false, base_file);
    if (!base) return false;
    auto grid = std::make_unique<TVN_Grid>();
    if (!Grid_Math(*top, top_file, 4, 0, base.get(), base_file, grid.get(), 0, No_Data_Value, 0)) return false;
    top.reset();
    base.reset();
    if (Read_Opt_Bool("ISOPACH", "FILTER_NEGATIVE", false)) {
        Progress_Line("Performing grid filtering ...");
        grid->Range_Filter(false, 0, 0, true, 0, 0, true);
        if (grid->Z_Min < 0) grid->Z_Min = 0;
    }
    Write_Isopach_Range(*grid);
    if (!Save_Grid_Logged(grid.get(), output, "isopach output grid", nullptr, true)) return false;
    TGrid_To_Map_Compiler map(Command);
    map.Zb2D = Zb2D;
    map.Grid = grid.get();
    map.Layer_Name = "Isopach";
    return map.Process();
}

bool TPlan_Map_Compiler::Lith_Isopach_Map(TVN_Grid& Grid, const std::string& Grid_File)
{
    if (!Map_Contours_Or_Bands()) return false;
    TGrid_To_Map_Compiler map(Command);
    map.Zb2D = Zb2D;
    map.Grid = &Grid;
    map.Grid_File_Name = Grid_File;
    map.Layer_Name = "Lithology Isopach";
    map.Process();
    return true;
}

bool TPlan_Map_Compiler::Lith_Isopach_From_Grids()
{
    const TStandby_Scope standby("Creating lithology isopach based on grids ...", false);
    const char* s = "LITH_ISOPACH_2D";
    const std::string output = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    std::unique_ptr<TVN_Grid> upper, lower;
    std::string upper_file, lower_file;
    {
        TSolid model;
        if (!Load_Solid_Logged(&model, Read_Opt_Filename(s, "INPUT_SOLID", ""), "lithology grid-isopach solid",
                               nullptr, false))
            return false;
        Standby_Progress(1, 5);
        double g = 0;
        if (!Lith_Unit_G_Value(Read_Opt_String(s, "LITH_UNIT", ""), g)) return false;
        upper_file = Unique_Temp_File_Name("LITH_ISOPACH_UPPER", ".tmp");
        lower_file = Unique_Temp_File_Name("LITH_ISOPACH_LOWER", ".tmp");
        Progress_Line("Generating grids...");
        upper = Extract_Lithology_Surface(model, g, upper_file, true);
        Standby_Progress(2, 5);
        if (upper) lower = Extract_Lithology_Surface(model, g, lower_file, false);
        Standby_Progress(3, 5);
    }
    if (!upper || !lower) return false;
    auto result = std::make_unique<TVN_Grid>();
    if (!Grid_Math(*upper, upper_file, 4, 0, lower.get(), lower_file, result.get(), 0, No_Data_Value, 0))
        return false;
    Standby_Progress(4, 5);
    Write_Isopach_Range(*result);
    if (!Save_Grid_Logged(result.get(), output, "lithology-isopach grid", nullptr, true)) return false;
    if (Lith_Isopach_Map(*result, output)) Standby_Progress(5, 5);
    return true;
}

bool TPlan_Map_Compiler::Lith_Isopach_From_Voxels()
{
    const TStandby_Scope standby("Creating lithology isopach based on voxels ...", true);
    const char* s = "LITH_ISOPACH_2D";
    const std::string output = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    TSolid model;
    if (!Load_Solid_Logged(&model, Read_Opt_Filename(s, "INPUT_SOLID", ""), "lithology voxel-isopach solid", nullptr,
                           false))
        return false;
    double g = 0;
    if (!Lith_Unit_G_Value(Read_Opt_String(s, "LITH_UNIT", ""), g)) return false;
    // Voxels are singles: a type's value matches once both sides are rounded alike.
    const double g_single = static_cast<float>(g);
    TVN_Grid grid;
    Copy_Solid_XY_To_Grid(model, grid);
    Init_Real_Range(grid.Z_Min, grid.Z_Max);
    for (int i = 0; i < model.X_Nodes; ++i) {
        for (int j = 0; j < model.Y_Nodes; ++j) {
            // Once a column: the check processes window events.
            if (Standby_Check_Abort()) return false;
            double thickness = 0;
            for (int k = 0; k < model.Z_Nodes; ++k)
                if (std::fabs(static_cast<double>(model.Model[i][j][k]) - g_single) <= 1e-7) thickness += model.Z_Spacing;
            grid.Save_Node(i, j, thickness);
        }
        Standby_Progress(i, model.X_Nodes);
    }
    Write_Isopach_Range(grid);
    if (!Save_Grid_Logged(&grid, output, "lithology thickness grid", nullptr, true)) return false;
    return Lith_Isopach_Map(grid, output);
}

bool TPlan_Map_Compiler::Grid_Map_Plan(const TSolid& Model, const std::string& Grid_File, const char* What,
                                       const char* Location, const char* Layer)
{
    std::unique_ptr<TVN_Grid> grid;
    if (!Extract_Solid_Slice_Grid(Model, grid, Grid_File, 0)) return false;
    Set_Map_Project_Dimensions(Zb2D);
    Progress_Line(std::string("Generating ") + What + " map ...");
    const TModPlot_Targets target;
    if (!ModPlot.Load(Command, grid.get(), "", Location)) return false;
    ModPlot.Layer_Name = Layer;
    ModPlot.Create_2D = true;
    ModPlot.Zb2D = Zb2D;
    ModPlot.Create_3D = false;
    ModPlot.Zb3D = nullptr;
    return Render_Grid();
}

bool TPlan_Map_Compiler::Lith_Plan()
{
    Progress_Line("Extracting grid from model...");
    std::unique_ptr<TSolid> model;
    if (!Get_Lithology_Solid(Command, Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false), model, Solid_Name,
                             SuperGrid) ||
        !model)
        return false;
    return Grid_Map_Plan(*model, Read_Opt_Filename("LITH_PLAN", "OUTPUT_GRID", ""), "lithology",
                         "PlanMapCompiler:625", "Lithology");
}

bool TPlan_Map_Compiler::Strat_Plan()
{
    const std::string work_file = Unique_Temp_File_Name("STRATMOD", ".tmp");
    Progress_Line("Creating Stratigraphy model...");
    if (!Strat_Mod(Command, Read_Opt_Bool("STRATMOD", "INTERPOLATE_SURFACES", false), true, work_file,
                   Read_Opt_Bool("STRATMOD", "ALL_STRATA_TYPES", false), false))
        return false;
    TSolid model;
    if (!Load_Solid_Logged(&model, work_file, "stratigraphy plan-map solid", nullptr, false)) return false;
    Progress_Line("Extracting grid from model...");
    return Grid_Map_Plan(model, Read_Opt_Filename("STRAT_PLAN", "OUTPUT_GRID", ""), "stratigraphy",
                         "PlanMapCompiler:707", "Stratigraphy");
}

bool Run_Plan_Map_Step(TMaster_Compiler& Run)
{
    const TLayerTrackType layers = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
    Run.Prepare_Output(5);
    TPlan_Map_Compiler compiler(layers);
    compiler.Zb2D = Run.Zb2D.get();
    compiler.Command = static_cast<std::uint32_t>(Run.Command);
    compiler.SuperGrid = Run.SuperGrid;
    const bool ok = compiler.Process();
    if (!compiler.Zb2D) Run.Zb2D.reset();
    if (!ok) return false;
    return Run.Finish_Output(5);
}
