#include "compilers/solid/Solid_Check_Rows.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Checks.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

bool External(const char* Section)
{
    const int source = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    return source == 1 || source == 2;
}

TCommand_Row Eval_Row()
{
    TCommand_Row row;
    row.Commands = {1082};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TSolid_Eval_Compiler compiler(1082, Context.Grid, false);
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.ProcessMe();
    };
    return row;
}

// The external source carries a G column, which the common loader does not resolve.
TCommand_Row Kgram_Row()
{
    TCommand_Row row;
    row.Commands = {705};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        const char* s = "SOLID_KGRAM";
        std::unique_ptr<TSuperGrid> loaded;
        int x = -1, y = -1, z = -1, g = -1;
        if (External(s) && (!Load_XYZ_Source(s, true, loaded, x, y, z, g, false, "DATA_SOURCE") || !loaded))
            return false;
        if (!Run.Zb2D) return false;
        TSolid_Kgram_Compiler compiler(loaded ? loaded.get() : Context.Grid);
        if (loaded) compiler.Set_Input_Columns(x, y, z, g);
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    return row;
}

TCommand_Row Residuals_Row()
{
    TCommand_Row row;
    row.Commands = {720};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        const bool external = External("SOLID_RESIDUALS");
        if (external) Run.Prepare_Output(4);
        TSolid_Residuals_Compiler compiler(Context.Grid);
        compiler.Ledger = external ? Run.Ledger : nullptr;
        const bool ok = (!external || Run.Ledger) && compiler.Process();
        if (external) Run.Release_Ledger();
        return ok;
    };
    return row;
}

TCommand_Row KMC_Row()
{
    TCommand_Row row;
    row.Commands = {1077};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_KMC_Compiler compiler;
        return compiler.Process() && Run.Display_Output_Solid("SOLID_KMC", "OUTPUT_FILE_NAME");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOLID_KMC", "OUTPUT_FILE_NAME", "")};
    };
    return row;
}

template <class TSurface>
TCommand_Row Lith_Row(int Command, const char* Section)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSurface surface;
        return surface.Process(Run.Command, Context.Grid) && Run.Display_Output_Grid(Section, "OUTPUT_GRID");
    };
    row.Output_Files = [Section](const TMaster_Compiler&) {
        std::vector<std::string> files{Read_Opt_Filename(Section, "OUTPUT_GRID", "")};
        if (Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false))
            files.push_back(Read_Opt_Filename("LITHOMOD", "OUTPUT_SOLID", ""));
        return files;
    };
    return row;
}

}  // namespace

void Add_Solid_Check_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Eval_Row());
    Registry.Register(Kgram_Row());
    Registry.Register(Residuals_Row());
    Registry.Register(KMC_Row());
    Registry.Register(Lith_Row<Lith_Surfaces::TLith_Top>(453, "LITH_TOP"));
    Registry.Register(Lith_Row<Lith_Surfaces::TLith_Base>(438, "LITH_BASE"));
}
