#include "compilers/grid/Engine1.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Model_Checks.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

// Z modes of the contact extraction.
constexpr int Top_Elevation = 1;
constexpr int Base_Elevation = 2;

TLayerTrackType Strat_Layer_Type() { return Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri; }

bool Render_Surface(std::int32_t Command, Zb3D_Object* Scene, TVN_Grid& Grid, const std::string& File,
                    const std::string& Caller, const std::string& Group, TColor Color)
{
    const TModPlot_Targets targets(nullptr, Scene);
    ModPlot.Load(static_cast<std::uint32_t>(Command), &Grid, File, Caller);
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    ModPlot.Zb3D = Scene;
    ModPlot.Group_Name = Group;
    ModPlot.Include_Contours = false;
    ModPlot.Include_Bands = true;
    ModPlot.Color_Scheme = 4;
    ModPlot.Fill_Type = 1;
    ModPlot.Fill_Color = Color;
    ModPlot.Skirt = false;
    ModPlot.Flat = false;
    return Render_Grid();
}

bool Metafile(const std::string& Section, bool Enhanced)
{
    const TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Zb2D_To_Metafile, "The metafile export")) return false;
    // The page options are shared by both kinds.
    const bool converted =
        s.Zb2D_To_Metafile(Read_Opt_Filename(Section, "INPUT_FILE", ""), Read_Opt_Filename(Section, "OUTPUT_FILE", ""),
                           Read_Opt_Float("WMF", "PAGE_WIDTH", 0.0), Read_Opt_Float("WMF", "PAGE_HEIGHT", 0.0),
                           Read_Opt_Int("WMF", "SCALING", 0), Read_Opt_Float("WMF", "VERT_EXAG", 0.0), Enhanced);
    if (Read_Opt_Bool("WMF", "AUTOVIEW", false)) {
        if (!Service_Ready(s.Open_Document, "Opening documents")) return false;
        s.Open_Document(Read_Opt_Filename(Section, "OUTPUT_FILE", ""));
    }
    return converted;
}

}  // namespace

bool e1_object::Structural_Contacts_3D(TLayerTrackType aLayerType, std::int32_t Command)
{
    if (!dmf) return false;
    std::unique_ptr<TFDQuery> units = dmf->GetUnits(aLayerType, false, "GValue");
    if (!units) return true;
    bool dimensions_set = false;
    for (units->First(); !units->Eof(); units->Next()) {
        const std::string name = units->FieldByName("Name").AsString();
        TParticles points;
        if (!Stratigraphy_To_Particles(aLayerType, false, name, Top_Elevation, 3, false, points)) {
            Current_Logger->Add("Warning: Unable to generate surface for %s.  Only %d point(s) after declustering.",
                                {name, points.Population});
            continue;
        }
        const std::string file = Project_Grid_Filename(name, "");
        std::unique_ptr<TVN_Grid> grid;
        {
            TGrid_Maker maker(static_cast<std::uint32_t>(Command), SuperGrid);
            // The first grid fixes the lattice for the others.
            maker.Set_Dimensions = !dimensions_set;
            dimensions_set = true;
            grid = maker.Create_Grid_Model(points, file);
        }
        if (!grid) {
            Current_Logger->Add("Warning: Unable to generate surface for %s.", {name});
            continue;
        }
        if (!Save_Grid_Logged(grid.get(), file, "structural-contact surface grid", nullptr, true)) return false;
        Render_Surface(Command, Zb3D, *grid, file, "Engine1:881", name,
                       static_cast<TColor>(units->FieldByName("Background").AsInteger()));
    }
    return true;
}

std::unique_ptr<TVN_Grid> e1_object::Structure_Surface(TLayerTrackType aLayerType, std::int32_t Command,
                                                       const std::string& Formation, bool Superface,
                                                       const std::string& grid_file_name)
{
    int type_id = 0;
    if (!dmf || !dmf->TestUnit(aLayerType, Formation, type_id)) {
        Current_Logger->Add("Warning: Formation \"" + Formation + "\" was not found.");
        return nullptr;
    }
    TParticles points;
    if (!Stratigraphy_To_Particles(aLayerType, false, Formation, Superface ? Top_Elevation : Base_Elevation, 3, false,
                                   points))
        return nullptr;
    TGrid_Maker maker(static_cast<std::uint32_t>(Command), SuperGrid);
    maker.Set_Dimensions = true;
    return maker.Create_Grid_Model(points, grid_file_name);
}

bool e1_object::Grids_To_Strat_Simple(std::int32_t Command, TSuperGrid* SuperGrid)
{
    const std::string s = "GRIDS_TO_STRAT2";
    int caption = Read_Opt_Int(s, "CAPTION_COLUMN", 0);
    int color = Read_Opt_Int(s, "COLOR_COLUMN", 0);
    int grid_column = Read_Opt_Int(s, "GRID_COLUMN", 0);
    if (External_Stack_Columns.size() == 3) {
        caption = External_Stack_Columns[0];
        grid_column = External_Stack_Columns[1];
        color = External_Stack_Columns[2];
    }
    if (!SuperGrid) return false;
    const auto cell = [&](int column, int row) {
        return column >= 0 && column < SuperGrid->ColCount() ? SuperGrid->Cells(column, row) : std::string();
    };
    TVN_Grid grid;
    bool result = false;
    // Every row is drawn, whatever its use flag says.
    for (int row = SuperGrid->FixedRows(); row < SuperGrid->RowCount(); ++row) {
        const std::string file = cell(grid_column, row);
        if (!Load_Grid_Logged(&grid, file, "simple grids-to-strat input grid", nullptr, false)) continue;
        result = Render_Surface(Command, Zb3D, grid, file, "Engine1:747", cell(caption, row),
                                static_cast<TColor>(Text_To_Int_Def(cell(color, row), 0)));
    }
    return result;
}

bool e1_object::Zb2d_to_Wmf() { return Metafile("ZB2D_WMF", false); }

bool e1_object::Zb2d_to_Emf() { return Metafile("ZB2D_EMF", true); }

void Add_Engine1_Rows(TCommand_Registry& Registry)
{
    TCommand_Row contacts;
    contacts.Commands = {160};
    contacts.Outputs = {2};
    contacts.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb3D) return false;
        e1_object e1;
        e1.Zb3D = Run.Zb3D.get();
        return e1.Structural_Contacts_3D(Strat_Layer_Type(), Run.Command);
    };
    Registry.Register(std::move(contacts));

    TCommand_Row structure;
    structure.Commands = {763};
    structure.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const std::string s = "STRAT_STRUCTURE";
        const std::string file = Read_Opt_Filename(s, "OUTPUT_GRID", "");
        e1_object e1;
        std::unique_ptr<TVN_Grid> grid = e1.Structure_Surface(Strat_Layer_Type(), Run.Command,
                                                              Read_Opt_String(s, "UNIT", ""),
                                                              Read_Opt_Bool(s, "SUPERFACE", false), file);
        // Without a new grid there is nothing of this run to show.
        if (!grid) return false;
        if (!Save_Grid_Logged(grid.get(), file, "strat-structure grid", nullptr, true)) return false;
        grid.reset();
        return Run.Display_Output_Grid(s, "OUTPUT_GRID");
    };
    Registry.Register(std::move(structure));

    TCommand_Row strat;
    strat.Commands = {1005};
    strat.Outputs = {2};
    strat.Data_Source_Section = "GRIDS_TO_STRAT2";
    strat.Loader = TData_Source_Loader::Command_Columns;
    strat.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        e1_object e1;
        e1.Zb3D = Run.Zb3D.get();
        if (Context.External_Source) e1.External_Stack_Columns.assign(Context.Columns.begin(), Context.Columns.end());
        return e1.Grids_To_Strat_Simple(Run.Command, Context.Grid);
    };
    Registry.Register(std::move(strat));

    TCommand_Row wmf;
    wmf.Commands = {574};
    wmf.Body = [](TMaster_Compiler&, TCommand_Context&) { return e1_object().Zb2d_to_Wmf(); };
    Registry.Register(std::move(wmf));
    TCommand_Row emf;
    emf.Commands = {563};
    emf.Body = [](TMaster_Compiler&, TCommand_Context&) { return e1_object().Zb2d_to_Emf(); };
    Registry.Register(std::move(emf));
}
