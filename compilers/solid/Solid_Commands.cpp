/*
 * Shows solid models in 3D scenes and registers the solid commands with the program. A diagram
 * command reaches TSolid_Diagram_Compiler::Process, which finds its row in a table, loads or
 * builds the model, stores its range for the legend and passes it to one of the Show methods or to
 * a surface builder. TSolid_To_Zb3D_Compiler does the same for a solid that is named by file or
 * handed in, and an animation frame goes through it before the scene is saved and rendered. The
 * registration functions at the end tie command numbers to these paths and install the services
 * that other parts call.
 */
#include "compilers/solid/Solid_Commands.h"

#include "compilers/solid/Make_Bin_Strat.h"
#include "compilers/solid/Plan_Map_Compiler.h"
#include "compilers/solid/Solid_Grid_Rows.h"

#include "compilers/solid/Block_Model_Rows.h"
#include "compilers/solid/Solid_Analysis_Rows.h"
#include "compilers/solid/Solid_Core_Rows.h"
#include "compilers/solid/Solid_Export_Rows.h"
#include "compilers/solid/Solid_Filter_Rows.h"
#include "compilers/solid/Solid_Limit_Rows.h"
#include "compilers/solid/Solid_Model_Compiler.h"
#include "compilers/solid/Solid_Report_Rows.h"
#include "compilers/solid/Solid_Resource_Rows.h"
#include "compilers/solid/Solid_Time_Rows.h"
#include "compilers/solid/Volumetrics3d.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "Zembra3D/Solid_Volumetrics.h"
#include "datasheet/Borehole_Particles.h"
#include "Zembra3D/Zb3D_Object.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "database/VnDmF.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Marks a null value or an absent filter limit in the calls below.
constexpr double No_Data = -1e27;
// The null value has no exact single-float form, so nulls are recognised by a limit slightly above
// it: -1e27 lies below -9.99999e26 and counts as null.
constexpr double Null_Below = -9.99999e26;

// A key that is not set reads as false here, and as 0 in Real below.
bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }
double Real(const std::string& Section, const std::string& Key) { return Read_Opt_Float(Section, Key, 0.0); }

// Keeps the legend's range equal to the range the solid is drawn with; both callers store it
// before any drawing starts.
void Store_Legend_Range(double G_Min, double G_Max)
{
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", G_Min);
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", G_Max);
}

}  // namespace

// ---- TSolid_To_Zb3D_Compiler

TSolid_To_Zb3D_Compiler::TSolid_To_Zb3D_Compiler()
    : Isosurface(Flag("BLOCK_DIAGRAM", "ISOSURFACE")),
      IsoContour(Flag("BLOCK_DIAGRAM", "ISOCONTOUR")),
      Voxel_Style(Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0)),
      IsoMesh(Flag("BLOCK_DIAGRAM", "ISOMESH")),
      Filter(Flag("BLOCK_DIAGRAM", "FILTER")),
      Filter_Min(Real("BLOCK_DIAGRAM", "FILTER_MIN")),
      Filter_Max(Real("BLOCK_DIAGRAM", "FILTER_MAX"))
{
}

// Defined here, where TSolid is a complete type, because destroying the owned pointer needs its
// full definition.
TSolid_To_Zb3D_Compiler::~TSolid_To_Zb3D_Compiler() = default;

// Settles who owns the solid, picks the value range and draws by colour scheme. The solid is read
// from Solid_Name when Load_Solid is set; otherwise Solid must already point to one.
bool TSolid_To_Zb3D_Compiler::Process()
{
    if (Load_Solid) {
        owned = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(owned.get(), Solid_Name, "solid-to-3D input solid", nullptr, false)) {
            owned.reset();
            return false;
        }
        Solid = owned.get();
    } else if (!Solid) {
        Current_Logger->Add("Warning: Solid is unassigned and cannot be displayed in 3D.");
        return false;
    } else if (Free_Solid) {
        // Takes over the caller's solid, which will be deleted at the end of this call; the caller
        // must not use or delete it afterwards.
        owned.reset(Solid);
    }
    // Frees the solid on every way out when it is ours.
    struct TRelease {
        TSolid_To_Zb3D_Compiler& c;
        ~TRelease()
        {
            // Also clears the public pointer when the solid was deleted, so that a second call
            // cannot reach freed memory through it.
            c.owned.reset();
            if (c.Free_Solid) c.Solid = nullptr;
        }
    } release{*this};
    // With Free_Solid off, ownership is given up before the guard runs. A solid loaded above then
    // outlives the call through Solid, and whoever holds that pointer has to delete it.
    if (!Free_Solid) owned.release();

    // A solid read from its file keeps nulls out of its range: all null, the range is empty.
    if ((Solid->g_min < Null_Below && Solid->g_max < Null_Below) || !(Solid->g_min <= Solid->g_max)) {
        Current_Logger->Add("Warning: Unable to display solid model: \"" + Solid_Name + "\".  All nodes are null.");
        return false;
    }
    double g_min = Solid->g_min, g_max = Solid->g_max;
    if (Dialog_Batch_Mode()) {
        const double lo = Read_Opt_Float("ANIMATE_3D", "G_MIN", -1), hi = Read_Opt_Float("ANIMATE_3D", "G_MAX", -1);
        // In batch mode the animation settings may replace the solid's own range, so that frames
        // can share one scale. The defaults are both -1 and fail the test, which keeps the solid's
        // range; 0 and 50 would replace it.
        if (lo < hi) g_min = lo, g_max = hi;
    }
    // Stored ahead of the scene check, so the legend range is written even when there is no scene
    // to draw in.
    Store_Legend_Range(g_min, g_max);
    if (!Zb3D) return false;
    const int scheme = Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0);
    // Scheme 5 draws by lithology type and 12 as a colour solid; all other numbers get the generic
    // solid with its iso-surface options.
    if (scheme == 5)
        Zb3D->Lithology(Zb3D->DataNode, Solid_Name, *Solid, Title, g_min, g_max,
                        {.Voxel_Style = Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                         .Filter = Filter,
                         .Filter_Min = Filter_Min,
                         .Filter_Max = Filter_Max,
                         .DFilter_Min = No_Data,
                         .DFilter_Max = No_Data});
    else if (scheme == 12)
        Zb3D->color_solid(Zb3D->DataNode, *Solid, Solid_Name, Extract_File_Name(Solid_Name), Voxel_Style, No_Data);
    else
        Zb3D->Solid(Zb3D->DataNode, Solid_Name, *Solid, Title, g_min, g_max, No_Data,
                    {.Isosurface = Isosurface,
                     .Iso_Contour = IsoContour,
                     .Voxel_Style = Voxel_Style,
                     .Filter = Filter,
                     .Filter_Min = Filter_Min,
                     .Filter_Max = Filter_Max,
                     .Isomesh = IsoMesh});
    return true;
}

// ---- TSolid_Diagram_Compiler

TSolid_Diagram_Compiler::TSolid_Diagram_Compiler(TLayerTrackType Layer_Type, Zb3D_Object* Scene, TSuperGrid* Grid,
                                                 bool Create_3D)
    : E2_Object(Layer_Type), Zb3D(Scene), Create_Diagram(Create_3D)
{
    SuperGrid = Grid;
}

bool TSolid_Diagram_Compiler::Show_Lithology_Solid(const std::string& Item_Name)
{
    // The first filter spans the project's lithology types unless LITHOMOD narrows it.
    bool filter = false;
    double lo = 0, hi = 0;
    // Without a connection the span stays 0 to 0.
    if (dmf && dmf->Connected()) {
        // The first type sets both ends. Starting from the initial zeros instead would stretch
        // types 3 to 7 into a span of 0 to 7.
        bool first = true;
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, true, "GValue");
        for (q->First(); !q->Eof(); q->Next()) {
            const double g = q->FieldByName("GValue").AsFloat();
            lo = first ? g : std::min(lo, g);
            hi = first ? g : std::max(hi, g);
            first = false;
        }
    }
    // Only command 875 keeps the span of the types, with the filter flag off. For the other
    // commands the LITHOMOD settings replace the flag and both limits, even when the flag is off
    // and the limits read as 0.
    if (Command != 875) {
        filter = Flag("LITHOMOD", "G_FILTER");
        lo = Real("LITHOMOD", "G_FILTER_MIN");
        hi = Real("LITHOMOD", "G_FILTER_MAX");
    }
    const bool dfilter = Flag("BLOCK_DIAGRAM", "FILTER");
    // The limits of the second filter are read for command 450 alone, and only with FILTER on;
    // otherwise both are passed as null.
    const double dlo = Command == 450 && dfilter ? Real("BLOCK_DIAGRAM", "FILTER_MIN") : No_Data;
    const double dhi = Command == 450 && dfilter ? Real("BLOCK_DIAGRAM", "FILTER_MAX") : No_Data;
    Zb3D->Lithology(Zb3D->DataNode, Solid_Name, *aSolid, Item_Name, g_min, g_max,
                    {.Voxel_Style = Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                     .Filter = filter,
                     .Filter_Min = lo,
                     .Filter_Max = hi,
                     .DFilter = dfilter,
                     .DFilter_Min = dlo,
                     .DFilter_Max = dhi});
    return true;
}

bool TSolid_Diagram_Compiler::Show_Generic_Solid(const std::string& Item_Name)
{
    const bool filter = Flag("BLOCK_DIAGRAM", "FILTER");
    // With the filter off, the limits passed are the full range of the solid, so they exclude no
    // valid value.
    const double lo = filter ? Real("BLOCK_DIAGRAM", "FILTER_MIN") : g_min;
    const double hi = filter ? Real("BLOCK_DIAGRAM", "FILTER_MAX") : g_max;
    Zb3D->Solid(Zb3D->DataNode, Solid_Name, *aSolid, Item_Name, g_min, g_max, No_Data,
                {.Isosurface = Flag("BLOCK_DIAGRAM", "ISOSURFACE"),
                 .Iso_Contour = Flag("BLOCK_DIAGRAM", "ISOCONTOUR"),
                 .Voxel_Style = Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                 .Filter = filter,
                 .Filter_Min = lo,
                 .Filter_Max = hi,
                 .Isomesh = Flag("BLOCK_DIAGRAM", "ISOMESH")});
    return true;
}

bool TSolid_Diagram_Compiler::Show_Color_Solid(const std::string& Item_Name)
{
    Zb3D->color_solid(Zb3D->DataNode, *aSolid, Solid_Name, Item_Name, Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                      No_Data);
    return true;
}

// Tells colour solids from generic ones. Lithology is not handled here: Process picks it out
// beforehand, and only for command 693.
bool TSolid_Diagram_Compiler::Show_Solid_By_Scheme(const std::string& Item_Name)
{
    return Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0) == 12 ? Show_Color_Solid(Item_Name)
                                                            : Show_Generic_Solid(Item_Name);
}

// Adds one group per stratigraphic unit with its volume and mass, found by counting the voxels
// that carry the unit's G value. Needs the model in aSolid, so it has to run before Process
// returns and frees it.
void TSolid_Diagram_Compiler::Add_Strat_Solid_Volumetrics()
{
    TScene_Element* volumetrics = Zb3D->group(Zb3D->DataNode, "Volumetrics");
    // The group already exists at this point, so without unit data the scene shows an empty
    // Volumetrics entry.
    if (!StratUnitData) return;
    const TSolid& m = *aSolid;
    const double voxel = m.X_Spacing * m.Y_Spacing * m.Z_Spacing;
    const bool all = Flag("STRATMOD", "ALL_STRATA_TYPES");
    const TVN_Units density_units =
        Read_Opt_Units(LayerType == lttStrat ? "STRAT_TABLE" : "ZEREZIVIRI_TABLE", "DENSITY_UNITS");
    for (StratUnitData->First(); !StratUnitData->Eof(); StratUnitData->Next()) {
        // Units hidden from the legend are left out unless ALL_STRATA_TYPES is set.
        if (!all && !StratUnitData->FieldByName("ShowInLegend").AsBoolean()) continue;
        // The voxels are single floats: the G value is compared as the solid stores it.
        const double g = static_cast<float>(StratUnitData->FieldByName("GValue").AsFloat());
        // Counted in 64 bits, since 2000 nodes along each axis already make 8e9 voxels. The cast
        // of g matters for the tolerance: 100.1 is stored as about 100.0999985, which is 1.5e-6
        // away from the double and would miss the 1e-6 test.
        std::int64_t count = 0;
        for (int x = 0; x < m.X_Nodes; ++x)
            for (int y = 0; y < m.Y_Nodes; ++y)
                for (int z = 0; z < m.Z_Nodes; ++z)
                    if (std::fabs(static_cast<double>(m.Node(x, y, z)) - g) <= 1e-6) ++count;
        // The volume is the voxel count times the size of one voxel: 250 voxels of 10 x 10 x 2
        // give 250 * 200 = 50000.
        double volume = static_cast<double>(count) * voxel, mass = 0;
        const TField& d = StratUnitData->FieldByName("Density");
        // A unit without a density passes the null value on, not 0, which would read as a real
        // density.
        const double density = d.IsNull() ? No_Data : d.AsFloat();
        std::string density_text, volume_text, mass_text;
        // Mass is still 0 and the texts are empty before this call; the two info lines show what
        // it leaves in them.
        Density_Units_Caption(m.unitz.XY_Units, density, density_units, volume, mass, density_text, volume_text,
                              mass_text);
        TScene_Element* type = Zb3D->group(volumetrics, StratUnitData->FieldByName("Name").AsString());
        Zb3D->info(type, "Volume = " + volume_text);
        Zb3D->info(type, "Mass = " + mass_text);
    }
}

namespace {

// The ways to show a model. Surface displays build their own content in Process, while the others
// draw the single solid held in aSolid.
enum TSolid_Display { sdNone, sdGeneric, sdColor, sdScheme, sdLithology, sdSurfaces };

// Describes how one command is shown. Section supplies OUTPUT_3D_GROUP, the name of the item in
// the scene, and is not read for surface displays.
struct TSolid_Display_Row {
    std::uint32_t Command;
    const char* Section;
    TSolid_Display Display;
    // The setting section whose TRACK is added to the item name in parentheses.
    const char* Track_Section;
};

// Process refuses a command that has no row here, so a new diagram command needs an entry in this
// table as well as its registration.
const TSolid_Display_Row Display_Rows[] = {
    {81, "AQSOLID", sdSurfaces, nullptr},
    {136, "CAVESOLID", sdGeneric, nullptr},
    {156, "COLORSOLID", sdColor, nullptr},
    {193, "DISCS2SOLID", sdScheme, nullptr},
    {237, "FRACSOLID", sdGeneric, nullptr},
    {347, "IDATASOLID", sdGeneric, "IDATA_0"},
    {363, "ISOPACH3D", sdSurfaces, nullptr},
    {442, "LITHISOPACH3D", sdSurfaces, nullptr},
    {450, "LITHSOLID", sdLithology, nullptr},
    {514, "PDATASOLID", sdGeneric, "PDATA_0"},
    {693, "SOLIDDISPLAY", sdScheme, nullptr},
    {757, "STRATMODEL", sdSurfaces, nullptr},
    {790, "TDATASOLID", sdGeneric, "TDATA_0"},
    {825, "VPANELS2SOLID", sdColor, nullptr},
    {875, "LITHSOLID", sdLithology, nullptr},
    {1022, "STRATSOLID", sdGeneric, nullptr},
};

const TSolid_Display_Row* Display_Row(std::uint32_t Command)
{
    for (const TSolid_Display_Row& r : Display_Rows)
        if (r.Command == Command) return &r;
    return nullptr;
}

}  // namespace

// Gets the model, stores its range, and then draws it unless only the model was wanted. The
// members Command, aSolid, Solid_Name, g_min and g_max are set on the way and read by the Show
// methods, which therefore cannot be called on their own.
bool TSolid_Diagram_Compiler::Process(std::uint32_t aCommand)
{
    Command = aCommand;
    aSolid.reset();
    Current_Logger->Add("Creating/loading model ... ");
    const TSolid_Display_Row* row = Display_Row(Command);
    if (!row) {
        Devavu_Say("Error: The solid diagram of command " + std::to_string(Command) + " is not built yet.");
        return false;
    }
    // Surface displays skip this block: no solid is loaded for them here and no legend range is
    // stored.
    if (row->Display != sdSurfaces) {
        if (Command == 450) {
            if (!Get_Lithology_Solid(Command, Flag("LITHOMOD", "CREATE_NEW_SOLID"), aSolid, Solid_Name, SuperGrid))
                return false;
        } else if (Command == 693) {
            Solid_Name = Read_Opt_Filename("SYS", "PROJECT_MANAGER_SOLID", "");
            aSolid = std::make_unique<TSolid>();
            if (!Load_Solid_Logged(aSolid.get(), Solid_Name, "project-manager solid display model", nullptr, false)) {
                aSolid.reset();
                return false;
            }
        } else {
            // The engine names the builder and reports a failure itself.
            aSolid = Solid_For_Command(Command);
            if (!aSolid) return false;
        }
        // Catches a lithology call that reports success but hands back no solid; the range is read
        // from it right below.
        if (!aSolid) {
            Devavu_Say("Error: Solid model was not created.");
            return false;
        }
        g_min = aSolid->g_min;
        g_max = aSolid->g_max;
        Store_Legend_Range(g_min, g_max);
    }
    // Frees the model on every way out.
    struct TRelease {
        // Holds a reference to the member, not a copy, so the model is freed only after the
        // drawing calls in the return statements have finished.
        std::unique_ptr<TSolid>& s;
        ~TRelease() { s.reset(); }
    } release{aSolid};
    // Without a diagram the command has done its work once the model exists, so this counts as
    // success.
    if (!Create_Diagram) return true;
    if (!Zb3D) return false;
    if (row->Display == sdSurfaces) {
        switch (Command) {
        case 81: return Aquifer_Surfaces();
        case 363: return Isopach_Surfaces();
        case 442: return Lith_Isopach_Surfaces();
        // Command 757 is the one surface row left for the default.
        default: return Strat_Model_Surfaces();
        }
    }
    std::string name = Read_Opt_String(row->Section, "OUTPUT_3D_GROUP", "");
    // A group named "Model" with the track "Gold" becomes "Model (Gold)".
    if (row->Track_Section) name += " (" + Read_Opt_String(row->Track_Section, "TRACK", "") + ")";
    switch (row->Display) {
    case sdGeneric:
        if (!Show_Generic_Solid(name)) return false;
        if (Command == 1022) Add_Strat_Solid_Volumetrics();
        return true;
    case sdColor: return Show_Color_Solid(name);
    case sdLithology: return Show_Lithology_Solid(name);
    case sdScheme:
        // The lithology scheme is honoured for command 693 alone; the other scheme-driven command,
        // 193, draws scheme 5 as a generic solid.
        if (Command == 693 && Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0) == 5) return Show_Lithology_Solid(name);
        return Show_Solid_By_Scheme(name);
    default: return false;
    }
}

// ---- the family's rows

namespace Solid_Commands {

// Adds the extras, saves the scene to a temporary file and renders that file. The run must hold a
// scene on entry, and on every way out the scene has been freed.
bool Finish_Animation_Frame(TMaster_Compiler& Run)
{
    TOutput_Services& s = Output_Services();
    // The service is tested first, because it may not be installed and the call after it would
    // then have nothing to run.
    if (!Service_Ready(s.Add_3D_Extras, "The 3D extras") ||
        !s.Add_3D_Extras(*Run.Zb3D, Run.Command, Run.SuperGrid, !Run.Suppress_3D_Fault_Embellishment)) {
        Run.Zb3D.reset();
        return false;
    }
    const std::string scene = Program_Temp_Folder() + "Temp.Vn3D";
    // A scene that was not saved would leave an older frame's file to be rendered.
    const bool saved = Run.Zb3D->Save_To_File(scene);
    // Rendering works from the saved file, so the scene's memory is released before it starts.
    Run.Zb3D.reset();
    if (!saved) return false;
    if (!Service_Ready(s.Render_Scene_To_PNG, "Rendering 3D scenes")) return false;
    return s.Render_Scene_To_PNG(Run.Command, scene, true, "", nullptr);
}

namespace {

TLayerTrackType Strat_Layer_Type() { return Flag("STRAT_TYPE", "TABLE") ? lttStrat : lttZerezIviri; }

// Command 903: the solid of ANIMATOR SOLID_NAME as an iso-surface scene with its extras,
// saved as the temporary scene and rendered as the next animation frame.
bool Solid_Animation_Frame(TMaster_Compiler& Run)
{
    Run.Prepare_Output(2);
    if (!Run.Zb3D) return false;
    TSolid_To_Zb3D_Compiler compiler;
    compiler.Command = Run.Command;
    compiler.Solid_Name = Read_Opt_Filename("ANIMATOR", "SOLID_NAME", "");
    compiler.Title = "IsoSurface";
    compiler.Zb3D = Run.Zb3D.get();
    Current_Logger->Add("Rendering " + compiler.Solid_Name);
    // The frame is finished only when the solid was drawn, so a failed solid never leads to an
    // image of an empty scene.
    return compiler.Process() && Finish_Animation_Frame(Run);
}

}  // namespace

// Fills in the callbacks through which other code draws a solid, runs a solid diagram or makes a
// plan map without depending on the classes here.
void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Solid_To_Scene = [](int Command, const std::string& Solid_File, const std::string& Title,
                                 Zb3D_Object& Scene) {
        TSolid_To_Zb3D_Compiler compiler;
        compiler.Command = Command;
        compiler.Solid_Name = Solid_File;
        compiler.Title = Title;
        // The scene is borrowed for this call only and stays with the caller.
        compiler.Zb3D = &Scene;
        return compiler.Process();
    };
    Services.Solid_Diagram = [](TMaster_Compiler& Run) {
        const int c = Run.Command;
        // Commands 363 and 693 exist to show something, so they get a scene even when CREATE_3D is
        // off.
        const bool create_3d = Flag("GENERAL", "CREATE_3D") || c == 363 || c == 693;
        // Has to come before the compiler is constructed, which takes the scene pointer once and
        // would otherwise keep a null one.
        if (create_3d) Run.Prepare_Output(2);
        TSolid_Diagram_Compiler compiler(Strat_Layer_Type(), Run.Zb3D.get(), Run.SuperGrid, create_3d);
        if (!compiler.Process(static_cast<std::uint32_t>(c))) return false;
        // Output is finished only when it was prepared; a run that just builds the model succeeds
        // here.
        return !create_3d || Run.Finish_Output(2);
    };
    Services.Plan_Map = Run_Plan_Map_Step;
}

// Ties each command number to the function that runs it. Rows are moved into the registry, so the
// local variables must not be used after their Register call.
void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row display;
    display.Commands = {194};
    display.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Display_Output_Solid("DISPLAY_SOLID", "INPUT_SOLID");
    };
    Registry.Register(std::move(display));
    TCommand_Row diagrams;
    diagrams.Commands = {136, 156, 193, 237, 347, 363, 450, 514, 693, 790, 825, 1022};
    diagrams.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Solid_Diagram(); };
    // Only command 450 with CREATE_NEW_SOLID on names a file it writes; the other cases return an
    // empty list.
    diagrams.Output_Files = [](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        if (Run.Command == 450 && Flag("LITHOMOD", "CREATE_NEW_SOLID"))
            files.push_back(Read_Opt_Filename("LITHOMOD", "OUTPUT_SOLID", ""));
        return files;
    };
    Registry.Register(std::move(diagrams));
    TCommand_Row surfaces;
    surfaces.Commands = {81, 442, 757};
    // These commands always draw, so the row names output 2 itself and the body neither prepares
    // nor finishes it, unlike the diagram service above.
    surfaces.Outputs = {2};
    surfaces.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Diagram_Compiler compiler(Strat_Layer_Type(), Run.Zb3D.get(), Run.SuperGrid, true);
        return compiler.Process(static_cast<std::uint32_t>(Run.Command));
    };
    Registry.Register(std::move(surfaces));
    TCommand_Row frame;
    frame.Commands = {903};
    frame.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Solid_Animation_Frame(Run); };
    Registry.Register(std::move(frame));
    Add_Solid_Model_Rows(Registry);
    Add_Solid_Filter_Rows(Registry);
    Add_Solid_Core_Rows(Registry);
    Add_Solid_Report_Rows(Registry);
    Add_Solid_Resource_Rows(Registry);
    Add_Solid_Time_Rows(Registry);
    Add_Solid_Analysis_Rows(Registry);
    Add_Block_Model_Rows(Registry);
    Add_Solid_Limit_Rows(Registry);
    Add_Solid_Grid_Rows(Registry);
    Add_Solid_Export_Rows(Registry);
    Add_Volumetrics_Rows(Registry);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // The commands are registered in every case, while the services and the hook below are set
    // only during installation.
    if (!Family.Installing()) return;
    Install_Executor_Services(*Family.Executor);
    // A stratigraphy model with supplemental data reads the picks this family writes.
    Build_Supplemental_Contacts = Make_Bin_Strat_File;
}

}  // namespace Solid_Commands
