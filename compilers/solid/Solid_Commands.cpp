#include "compilers/solid/Solid_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "Zembra3D/Zb3D_Object.h"
#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double No_Data = -1e27;
constexpr double Null_Below = -9.99999e26;

bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }
double Real(const std::string& Section, const std::string& Key) { return Read_Opt_Float(Section, Key, 0.0); }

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

TSolid_To_Zb3D_Compiler::~TSolid_To_Zb3D_Compiler() = default;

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
        owned.reset(Solid);
    }
    // Frees the solid on every way out when it is ours.
    struct TRelease {
        TSolid_To_Zb3D_Compiler& c;
        ~TRelease()
        {
            c.owned.reset();
            if (c.Free_Solid) c.Solid = nullptr;
        }
    } release{*this};
    if (!Free_Solid) owned.release();

    if (Solid->g_min < Null_Below && Solid->g_max < Null_Below) {
        Current_Logger->Add("Warning: Unable to display solid model: \"" + Solid_Name + "\".  All nodes are null.");
        return false;
    }
    double g_min = Solid->g_min, g_max = Solid->g_max;
    if (Dialog_Batch_Mode()) {
        const double lo = Read_Opt_Float("ANIMATE_3D", "G_MIN", -1), hi = Read_Opt_Float("ANIMATE_3D", "G_MAX", -1);
        if (lo < hi) g_min = lo, g_max = hi;
    }
    Store_Legend_Range(g_min, g_max);
    if (!Zb3D) return false;
    const int scheme = Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0);
    if (scheme == 5)
        Zb3D->Lithology(Zb3D->DataNode, Solid_Name, *Solid, Title, Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                        g_min, g_max, Filter, Filter_Min, Filter_Max, false, No_Data, No_Data);
    else if (scheme == 12)
        Zb3D->color_solid(Zb3D->DataNode, *Solid, Solid_Name, Extract_File_Name(Solid_Name), Voxel_Style, No_Data);
    else
        Zb3D->Solid(Zb3D->DataNode, Solid_Name, *Solid, Title, Isosurface, IsoContour, Voxel_Style, g_min, g_max,
                    Filter, Filter_Min, Filter_Max, IsoMesh, No_Data);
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
    if (dmf && dmf->Connected()) {
        bool first = true;
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, true, "GValue");
        for (q->First(); !q->Eof(); q->Next()) {
            const double g = q->FieldByName("GValue").AsFloat();
            lo = first ? g : std::min(lo, g);
            hi = first ? g : std::max(hi, g);
            first = false;
        }
    }
    if (Command != 875) {
        filter = Flag("LITHOMOD", "G_FILTER");
        lo = Real("LITHOMOD", "G_FILTER_MIN");
        hi = Real("LITHOMOD", "G_FILTER_MAX");
    }
    const bool dfilter = Flag("BLOCK_DIAGRAM", "FILTER");
    const double dlo = Command == 450 && dfilter ? Real("BLOCK_DIAGRAM", "FILTER_MIN") : No_Data;
    const double dhi = Command == 450 && dfilter ? Real("BLOCK_DIAGRAM", "FILTER_MAX") : No_Data;
    Zb3D->Lithology(Zb3D->DataNode, Solid_Name, *aSolid, Item_Name, Read_Opt_Int("BLOCK_DIAGRAM", "VOXEL_STYLE", 0),
                    g_min, g_max, filter, lo, hi, dfilter, dlo, dhi);
    return true;
}

bool TSolid_Diagram_Compiler::Process(std::uint32_t aCommand)
{
    Command = aCommand;
    aSolid.reset();
    Current_Logger->Add("Creating/loading model ... ");
    if (Command != 450) {
        // The other solid diagrams' models and displays come with their own units.
        Devavu_Say("Error: The solid diagram of command " + std::to_string(Command) + " is not built yet.");
        return false;
    }
    if (!Get_Lithology_Solid(Command, Flag("LITHOMOD", "CREATE_NEW_SOLID"), aSolid, Solid_Name, SuperGrid))
        return false;
    if (!aSolid) {
        Devavu_Say("Error: Solid model was not created.");
        return false;
    }
    g_min = aSolid->g_min;
    g_max = aSolid->g_max;
    Store_Legend_Range(g_min, g_max);
    bool ok = true;
    if (Create_Diagram) ok = Zb3D && Show_Lithology_Solid(Read_Opt_String("LITHSOLID", "OUTPUT_3D_GROUP", ""));
    aSolid.reset();
    return ok;
}

// ---- the family's rows

namespace Solid_Commands {

void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Solid_To_Scene = [](int Command, const std::string& Solid_File, const std::string& Title,
                                 Zb3D_Object& Scene) {
        TSolid_To_Zb3D_Compiler compiler;
        compiler.Command = Command;
        compiler.Solid_Name = Solid_File;
        compiler.Title = Title;
        compiler.Zb3D = &Scene;
        return compiler.Process();
    };
    Services.Solid_Diagram = [](TMaster_Compiler& Run) {
        const int c = Run.Command;
        const bool create_3d = Flag("GENERAL", "CREATE_3D") || c == 363 || c == 693;
        if (create_3d) Run.Prepare_Output(2);
        TSolid_Diagram_Compiler compiler(Flag("STRAT_TYPE", "TABLE") ? lttStrat : lttZerezIviri, Run.Zb3D.get(),
                                         Run.SuperGrid, create_3d);
        if (!compiler.Process(static_cast<std::uint32_t>(c))) return false;
        return !create_3d || Run.Finish_Output(2);
    };
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row display;
    display.Commands = {194};
    display.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Display_Output_Solid("DISPLAY_SOLID", "INPUT_SOLID");
    };
    Registry.Register(std::move(display));
    TCommand_Row lith;
    lith.Commands = {450};
    lith.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Solid_Diagram(); };
    Registry.Register(std::move(lith));
}

}  // namespace Solid_Commands
