#include "compilers/grid/Surface_Intercept_Compiler.h"

#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr double Null_Value = -1e27;
constexpr double Null_Limit = -9.99999e26;

struct TIntercept_Kind {
    std::uint32_t Command;
    const char* Section;
    bool Nearest;
};

constexpr TIntercept_Kind Kinds[] = {
    {157, "COLOR_SURFACE", false}, {238, "FRAC_SURFACE", false},  {350, "IDATA_SURFACE", false},
    {452, "LITH_SURFACE", true},   {518, "PDATA_SURFACE", false}, {764, "STRAT_SURFACE", true},
    {793, "TDATA_SURFACE", false}, {1020, "SOLID_SURFACE", false},
};

const TIntercept_Kind* Kind_Of(std::uint32_t Command)
{
    for (const TIntercept_Kind& k : Kinds)
        if (k.Command == Command) return &k;
    return nullptr;
}

void Say(const std::string& Text) { Current_Logger->Add(Text); }

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// Removes the temporary solid however the command ends.
class TTemp_File_Guard {
public:
    explicit TTemp_File_Guard(std::string File) : file(std::move(File)) {}
    ~TTemp_File_Guard()
    {
        std::error_code ignored;
        if (!file.empty()) std::filesystem::remove(file, ignored);
    }
    TTemp_File_Guard(const TTemp_File_Guard&) = delete;
    TTemp_File_Guard& operator=(const TTemp_File_Guard&) = delete;

private:
    std::string file;
};

}  // namespace

std::string Surface_Intercept_Section(int Command)
{
    const TIntercept_Kind* k = Command < 0 ? nullptr : Kind_Of(static_cast<std::uint32_t>(Command));
    return k ? k->Section : "";
}

TSurface_Intercept_Compiler::TSurface_Intercept_Compiler(TLayerTrackType aLayerType) : E2_Object(aLayerType) {}

TSurface_Intercept_Compiler::~TSurface_Intercept_Compiler() = default;

bool TSurface_Intercept_Compiler::Process(std::uint32_t Command)
{
    const TIntercept_Kind* kind = Kind_Of(Command);
    if (!kind) return false;
    // The data solids come from the engine's builders; a missing builder reports itself.
    const auto built = [&](const char* Builder, std::any Arguments, const char* Word) {
        TE2_Build build;
        build.Command = Command;
        build.Arguments = std::move(Arguments);
        if (Run_Builder(Builder, build) && build.Solid) {
            Solid = std::move(build.Solid);
            return true;
        }
        if (Word)
            Say(std::string("Error: Unable to create ") + Word +
                " surface map because no usable solid model was available.");
        return false;
    };
    switch (Command) {
    case 157:
        if (!built("Get_Color_Solid", false, "color")) return false;
        break;
    case 238:
        if (!built("Get_Frac_Solid", {}, nullptr)) return false;
        break;
    case 350:
        if (!built("Get_Idata_Solid", IData_Particles, "I-data")) return false;
        break;
    case 793:
        if (!built("Get_Idata_Solid", TData_Particles, "T-data")) return false;
        break;
    case 518:
        if (!built("Get_Pdata_Solid", {}, "P-data")) return false;
        break;
    case 452:
        if (!Get_Lithology_Solid(Command, Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false), Solid,
                                 E2_Object::Solid_Name, SuperGrid) ||
            !Solid)
            return false;
        break;
    case 764: {
        Solid_Name = Unique_Temp_File_Name("STRATMOD", ".tmp");
        const TTemp_File_Guard remove_after(Solid_Name);
        if (!Strat_Mod(Command, Read_Opt_Bool("STRATMOD", "INTERPOLATE_SURFACES", false), true, Solid_Name,
                       Read_Opt_Bool("STRATMOD", "ALL_STRATA_TYPES", false), false))
            return false;
        auto s = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(s.get(), Solid_Name, "strat-surface temporary solid", nullptr, false)) return false;
        Solid = std::move(s);
        // The model is in memory now; the file goes with the guard.
        return Intercept(kind->Section, kind->Nearest);
    }
    case 1020: {
        Solid_Name = Read_Opt_Filename("SOLID_SURFACE", "INPUT_SOLID", "");
        auto s = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(s.get(), Solid_Name, "solid-surface input solid", nullptr, false)) return false;
        Solid = std::move(s);
        break;
    }
    default: return false;
    }
    return Intercept(kind->Section, kind->Nearest);
}

bool TSurface_Intercept_Compiler::Intercept(const std::string& Section, bool Nearest)
{
    std::string message;
    if (!Check_Solid_Min_Nodes(Solid.get(), "Surface-intercept solid", 1, 1, 1, message)) {
        Say(message);
        return false;
    }
    Topo_Name = Read_Opt_Filename(Section, "INPUT_GRID", "");
    Grid_Name = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
    Say("Creating surface-intercept grid from " + Quoted(Solid_Name) + " using surface grid " + Quoted(Topo_Name) +
        ".");
    Topo = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(Topo.get(), Topo_Name, "surface-intercept topo grid", nullptr, false)) return false;
    const TSolid& s = *Solid;
    if (s.X_Nodes != Topo->X_Nodes || s.Y_Nodes != Topo->Y_Nodes) {
        Say("Error: Surface-intercept grid dimensions must match the solid model X/Y dimensions.  Solid=" +
            std::to_string(s.X_Nodes) + " x " + std::to_string(s.Y_Nodes) + ", Grid=" + std::to_string(Topo->X_Nodes) +
            " x " + std::to_string(Topo->Y_Nodes) + ".");
        return false;
    }
    Grid = std::make_unique<TVN_Grid>();
    Copy_Solid_XY_To_Grid(s, *Grid);
    Grid->Initialize(Null_Value);
    for (int i = 0; i < s.X_Nodes; ++i) {
        for (int j = 0; j < s.Y_Nodes; ++j) {
            const double e = Topo->Node(i, j);
            if (e < Null_Limit) continue;
            double da = 1e27, db = 1e27, a = Null_Value, b = Null_Value;
            bool above = false, below = false, hit = false;
            for (int k = 0; k < s.Z_Nodes; ++k) {
                const float v = s.Node(i, j, k);
                if (TSolid::Is_Null(v)) continue;
                const double d = s.Z_Global(k) - e;
                if (Near_Zero(d)) {
                    Grid->Save_Node(i, j, v);
                    hit = true;
                    break;
                }
                if (d > 0 && d < da) {
                    da = d, a = v, above = true;
                } else if (d < 0 && -d < db) {
                    db = -d, b = v, below = true;
                }
            }
            if (hit) continue;
            double value = Null_Value;
            if (!above) {
                value = below ? b : Null_Value;
            } else if (!below) {
                value = a;
            } else if (Nearest) {
                value = da < db ? a : b;
            } else {
                const double wa = da * da, wb = db * db;
                if (Near_Zero(wa) || Near_Zero(wb)) {
                    value = wa < wb ? a : b;
                } else {
                    const double sum = 1 / wa + 1 / wb;
                    value = Near_Zero(sum) ? Null_Value : (a / wa + b / wb) / sum;
                }
            }
            Grid->Save_Node(i, j, value);
        }
        Current_Logger->Percent(i, s.X_Nodes);
        if (Current_Logger->Aborted()) return false;
    }
    if (!Save_Grid_Logged(Grid.get(), Grid_Name, "surface-intercept grid", nullptr, true)) return false;
    Say("Surface-intercept grid saved as " + Quoted(Grid_Name) + ".");
    return true;
}
