// The diagram engine's base: creation, grid dimensions, profile start, contact loading with the
// missing-grid question, the project-manager and geologic-map solids, and the builder registry
// that the solid diagram's command table goes through.
#include "modelling/Engine2.h"

#include "boreholes/Borehole_Questions.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <map>

std::vector<std::int64_t> Lith_Layer_Ids;

namespace {

// The map is built on first use, so a registration made during another unit's static
// initialisation still finds it ready.
std::map<std::string, TE2_Builder>& Builders()
{
    static std::map<std::string, TE2_Builder> registry;
    return registry;
}

}  // namespace

// Registering a name again replaces its builder.
void Register_E2_Builder(const std::string& Name, TE2_Builder Builder) { Builders()[Name] = std::move(Builder); }
void Unregister_E2_Builder(const std::string& Name) { Builders().erase(Name); }
bool E2_Builder_Registered(const std::string& Name) { return Builders().count(Name) > 0; }

// Project and dmf should be set before an engine is made. Without a project the scaler is 0;
// without dmf the unit table is not fetched, and Locate_Unit then answers false.
E2_Object::E2_Object(TLayerTrackType aLayerType) : LayerType(aLayerType)
{
    if (dmf) dmf->Calculate_XYZ(true, false, dttUnknown);
    Scene_Scaler = Project ? Project->Size(Size_3D) : 0.0;
    include_contours = Read_Opt_Bool("MODPLOT", "INCLUDE_CONTOURS", false);
    exaggeration = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0.0);
    PromptForMissingGrid = Read_Opt_Bool("SYS", "MISSING_GRID_WARNING", false);
    if (dmf) StratUnitData = dmf->GetUnits(LayerType, true, "GValue");
}

E2_Object::~E2_Object() = default;

// Uses the enabled boreholes' project coordinates as a point set and lets
// Particles_Grid_Dimensions derive the grid from it. Without dmf the set goes there with no
// points, and that function's answer is still the result.
bool E2_Object::Set_Dimensions_For_All_Grids()
{
    TParticles points;
    points.Initialize(XYZ_Particles);
    if (dmf) {
        const std::unique_ptr<TClientDataSet> bh = dmf->BoreholeData(ibhEnabled, "", "");
        for (bh->First(); !bh->Eof(); bh->Next())
            points.Add_XYZ(0, bh->FieldByName("ProjectX").AsFloat(), bh->FieldByName("ProjectY").AsFloat(),
                           bh->FieldByName("ProjectZ").AsFloat());
    }
    points.Finalize(0, false, true, "");
    return Particles_Grid_Dimensions(points);
}

// Without a project the stored dimensions are left alone, while the exaggeration is set in either
// case.
void E2_Object::Start_Profile_Or_Section(Zb2D_Object& Zb2D)
{
    if (Project)
        Zb2D.Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min,
                                     Project->Z.Max);
    const double ve = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0.0);
    // The surface draws and exports the diagram; the header keeps it in the file.
    if (Zb2D.VNSurface) Zb2D.VNSurface->VertExag = ve;
    Zb2D.Header().VExag = ve;
}

std::string E2_Object::Top_File(const std::string& Unit) { return Project_Grid_Filename(Unit, "Top"); }
std::string E2_Object::Base_File(const std::string& Unit) { return Project_Grid_Filename(Unit, "Base"); }

bool E2_Object::Locate_Unit(const std::string& Unit)
{
    return StratUnitData && StratUnitData->Locate("Name", TVariant(Unit), loCaseInsensitive);
}

// Returns 0 when the file exists, 1 to go on without this unit and 2 to stop the run. With Prompt
// off a missing file gives 1 without a question; any answer other than mrYes gives 2.
int E2_Object::Check_Missing_Grid(const std::string& file_name, bool& Prompt)
{
    if (File_Exists(file_name)) return 0;
    if (!Prompt) return 1;
    const TModalResult r = Ask_Yes_No_Remember(
        "Missing Grid Warning", "Load Contacts",
        "The grid model:\n\"" + file_name + "\" \n does not exist in this project folder.", "Continue",
        "Continue modeling process, without this unit", "Cancel", "Cancel and terminate this process",
        "Continue for any other missing grids", Prompt, false);
    return r == mrYes ? 1 : 2;
}

// Uses the codes of Check_Missing_Grid, with 0 meaning that both grids are loaded. The base is
// checked only once the top is found, so a unit raises at most one question. Until both files are
// found the caller's pointers are untouched; after a failed load both are empty, so a top is not
// left without its base.
int E2_Object::Load_Contacts(const std::string& StratUnitName, std::unique_ptr<TVN_Grid>& Upper_Grid,
                             std::unique_ptr<TVN_Grid>& Lower_Grid)
{
    const std::string top = Top_File(StratUnitName);
    const std::string base = Base_File(StratUnitName);
    int r = Check_Missing_Grid(top, PromptForMissingGrid);
    if (r == 0) r = Check_Missing_Grid(base, PromptForMissingGrid);
    if (r != 0) return r;
    // A file that is there but cannot be read stops the run like a failed load.
    try {
        Upper_Grid = std::make_unique<TVN_Grid>();
        if (Load_Grid_Logged(Upper_Grid.get(), top, "stratigraphic top contact grid", nullptr, true)) {
            Lower_Grid = std::make_unique<TVN_Grid>();
            if (Load_Grid_Logged(Lower_Grid.get(), base, "stratigraphic base contact grid", nullptr, true)) return 0;
        }
    } catch (const Exception& e) {
        Devavu_Say(std::string("Error: ") + e.what());
    }
    Upper_Grid.reset();
    Lower_Grid.reset();
    return 2;
}

// Solid_Name is set before the load and keeps the file name even when null is returned. The caller
// owns the solid.
std::unique_ptr<TSolid> E2_Object::Get_Project_Manager_Solid()
{
    Solid_Name = Read_Opt_Filename("SYS", "PROJECT_MANAGER_SOLID", "");
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), Solid_Name, "project-manager solid", nullptr, false)) return nullptr;
    return solid;
}

// Replaces whatever the caller's pointer held, and empties it when the load fails.
bool E2_Object::Get_GeoMap_Solid(std::unique_ptr<TSolid>& Solid)
{
    Solid_Name = Read_Opt_Filename("GEOMAP", "OUTPUT_SOLID", "");
    Solid = std::make_unique<TSolid>();
    if (Load_Solid_Logged(Solid.get(), Solid_Name, "geomap solid", nullptr, false)) return true;
    Solid.reset();
    return false;
}

// An unregistered name is reported and refused; otherwise the builder's own answer is passed back.
// What it makes comes back in Build.
bool E2_Object::Run_Builder(const std::string& Name, TE2_Build& Build)
{
    const auto it = Builders().find(Name);
    if (it == Builders().end()) {
        if (Devavu) Devavu->Log_Message(Name + " is not built yet.");
        Devavu_Say("Error: The model builder of this command is not available yet.");
        return false;
    }
    return it->second(*this, Build);
}

namespace {

// The solid diagram's rows: command number, builder and the variant its arguments carry.
struct TCommand_Builder {
    // Arguments stays empty for a builder that needs none. Where it is filled, its type must be
    // the one the builder reads, since std::any converts nothing.
    std::uint32_t Command;
    const char* Builder;
    std::any Arguments;
};

// The builder names must match the registered ones letter for letter, because the registry
// compares them exactly. Commands may share a builder: 156 and 825 both run Get_Color_Solid, with
// false and true, while 814 and 846 carry no argument and differ only in the command number placed
// in the build.
const std::vector<TCommand_Builder>& Command_Builders()
{
    static const std::vector<TCommand_Builder> rows = {
        {81, "Aquifer_Grids", {}},
        {363, "Isopach_Surfaces", {}},
        {442, "Extract_Lithology_Surface", {}},
        {757, "Strat_Mod", {}},
        {136, "Get_Cave_Solid", {}},
        {156, "Get_Color_Solid", std::any(false)},
        {193, "Get_DiscMod_Solid", {}},
        {237, "Get_Frac_Solid", {}},
        {347, "Get_Idata_Solid", std::any(IData_Particles)},
        {450, "Get_Lithology_Solid", {}},
        {514, "Get_Pdata_Solid", {}},
        {693, "Get_Project_Manager_Solid", {}},
        {790, "Get_Idata_Solid", std::any(TData_Particles)},
        {814, "Get_Generic_Solid", {}},
        {846, "Get_Generic_Solid", {}},
        {825, "Get_Color_Solid", std::any(true)},
        {875, "Get_GeoMap_Solid", {}},
        {1022, "Get_Strat_Solid", {}},
    };
    return rows;
}

}  // namespace

// Looks the command up in the table and runs its builder with a fresh build. Command 347, for
// example, runs Get_Idata_Solid with IData_Particles. An unknown command and a failed builder give
// the same message and null; for an unregistered builder it follows the one from Run_Builder.
std::unique_ptr<TSolid> E2_Object::Solid_For_Command(std::uint32_t Command)
{
    for (const TCommand_Builder& row : Command_Builders()) {
        if (row.Command != Command) continue;
        TE2_Build build;
        build.Command = Command;
        build.Arguments = row.Arguments;
        // The solid is a member of the local build, so it needs an explicit move to leave it.
        if (Run_Builder(row.Builder, build)) return std::move(build.Solid);
        Devavu_Say("Error: Solid model was not created.");
        return nullptr;
    }
    Devavu_Say("Error: Solid model was not created.");
    return nullptr;
}

// Has to run before Solid_For_Command can succeed, as builders are reached only through the
// registry. The lambdas capture nothing and get the engine with each call, so one registration
// serves every engine.
void Register_Diagram_Builders()
{
    Register_E2_Builder("Get_Strat_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Strat_Solid(b.Command);
        return b.Solid != nullptr;
    });
    // The option is read when the builder runs, not when it is registered, so a changed setting
    // counts from the next command on.
    Register_E2_Builder("Get_Lithology_Solid", [](E2_Object& e, TE2_Build& b) {
        return Get_Lithology_Solid(b.Command, Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false), b.Solid, e.Solid_Name,
                                   e.SuperGrid);
    });
    Register_E2_Builder("Get_Project_Manager_Solid", [](E2_Object& e, TE2_Build& b) {
        b.Solid = e.Get_Project_Manager_Solid();
        return b.Solid != nullptr;
    });
    Register_E2_Builder("Get_GeoMap_Solid", [](E2_Object& e, TE2_Build& b) { return e.Get_GeoMap_Solid(b.Solid); });
    Register_Data_Solid_Builders();
    Register_Surface_Builders();
}
