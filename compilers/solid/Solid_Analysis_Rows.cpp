#include "compilers/solid/Solid_Analysis_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Check_Rows.h"
#include "compilers/solid/Solid_Geobodies.h"
#include "compilers/solid/Solid_Reshape.h"
#include "compilers/solid/Solid_Resample.h"
#include "compilers/solid/Solid_Shell_Rows.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A row whose compiler's Process(Run) decides, then shows Section OUTPUT_SOLID.
TCommand_Row Output_Solid_Row(int Command, const char* Section, std::function<bool(TMaster_Compiler&)> Process)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Process](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Process(Run)) return false;
        return Run.Display_Output_Solid(Section, "OUTPUT_SOLID");
    };
    row.Output_Files = [Section](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_SOLID", "")};
    };
    return row;
}

template <class TCompiler>
bool Run_Plain(TMaster_Compiler&)
{
    TCompiler compiler;
    return compiler.Process();
}

// Row 691: the ledger is finished before the solid is shown and released on failure.
TCommand_Row Geobody_Row()
{
    TCommand_Row row;
    row.Commands = {691};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        Run.Prepare_Output(4);
        bool ok;
        {
            TSolid_Geobody_Compiler compiler;
            compiler.Ledger = Run.Ledger;
            ok = compiler.Process();
        }
        if (!ok) {
            Run.Release_Ledger();
            return false;
        }
        const bool finished = Run.Finish_Output(4);
        return Run.Display_Output_Solid("SOLID_CONTINUITY", "OUTPUT_SOLID") && finished;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOLID_CONTINUITY", "OUTPUT_SOLID", "")};
    };
    return row;
}

// Row 685: the model check into a prepared scene, which it leaves empty.
TCommand_Row Flow_Row()
{
    TCommand_Row row;
    row.Commands = {685};
    row.Outputs = {2};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Flow_Compiler compiler;
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.Process();
    };
    return row;
}

}  // namespace

void Add_Solid_Analysis_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Geobody_Row());
    Registry.Register(Output_Solid_Row(719, "SOLID_RESAMPLE", Run_Plain<TSolid_Resample_Compiler>));
    Registry.Register(Output_Solid_Row(994, "SOLID_RESAMPLE2", Run_Plain<TSolid_Resample2_Compiler>));
    Registry.Register(Output_Solid_Row(227, "FILL_VOIDS", Run_Plain<TSolid_Fill_Voids_Compiler>));
    Registry.Register(Output_Solid_Row(724, "SOLID_SMOOTH", [](TMaster_Compiler& Run) {
        TSolid_Smooth_Compiler compiler;
        return compiler.Process(static_cast<int>(Run.Command));
    }));
    Registry.Register(Output_Solid_Row(708, "MODEL_MERGE", Run_Plain<TSolid_Merge_Compiler>));
    Registry.Register(Flow_Row());
    Add_Solid_Check_Rows(Registry);
    Add_Solid_Shell_Rows(Registry);
}
