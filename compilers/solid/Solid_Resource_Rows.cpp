/*
 * Registers the commands for the pit design and the flow paths, each as a TCommand_Row whose Body
 * runs a compiler inside Run_Guarded_Step. The compiler lives only within that step and draws into
 * the run's scene; its result comes back through ok, which stays false unless Process returned
 * true. Row 214 prepares and finishes its outputs itself, while row 1080 declares output 2 in
 * Outputs and leaves both to whatever runs the row.
 */
#include "compilers/solid/Solid_Resource_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Extract_Resource.h"
#include "compilers/solid/Flow_Path.h"
#include "settings/Settings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Row 214: the scene always prepared, the ledger only with REPORT; a failure releases the ledger.
TCommand_Row Extract_Resource_Row()
{
    TCommand_Row row;
    row.Commands = {214};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const bool report = Read_Opt_Bool("EXTRACT", "REPORT", false);
        Run.Prepare_Output(2);
        if (report) Run.Prepare_Output(4);
        bool ok = false;
        Run_Guarded_Step([&] {
            TExtract_Resource_Compiler compiler;
            compiler.Command = static_cast<std::uint32_t>(Run.Command);
            compiler.DataGrid = Run.SuperGrid;
            compiler.Zb3D = Run.Zb3D.get();
            // Without REPORT the compiler's Ledger keeps its default, as no ledger was prepared
            // here.
            if (report) compiler.Ledger = Run.Ledger;
            ok = compiler.Process();
        });
        if (!ok) {
            if (report) Run.Release_Ledger();
            return false;
        }
        bool finished = true;
        if (Read_Opt_Bool("GENERAL", "CREATE_3D", false)) finished = Run.Finish_Output(2) && finished;
        // Finish_Output stands left of the && so that the ledger is finished even when finishing
        // the scene failed.
        if (report) finished = Run.Finish_Output(4) && finished;
        return finished;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        std::vector<std::string> files{Read_Opt_Filename("EXTRACT", "OUTPUT_GRID", ""),
                                       Read_Opt_Filename("EXTRACT", "OUTPUT_SOLID", "")};
        // The waste solid is listed only when the settings ask for it to be saved.
        if (Read_Opt_Bool("EXTRACT", "SAVE_WASTE", false))
            files.push_back(Read_Opt_Filename("EXTRACT", "WASTE_SOLID", ""));
        return files;
    };
    return row;
}

// Row 1080: the scene is prepared before and finished after a success.
TCommand_Row Flow_Path_Row()
{
    TCommand_Row row;
    row.Commands = {1080};
    row.Outputs = {2};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        bool ok = false;
        Run_Guarded_Step([&] {
            TFlowPath_Compiler compiler;
            compiler.Zb3D = Run.Zb3D.get();
            ok = compiler.Process();
        });
        return ok;
    };
    return row;
}

}  // namespace

void Add_Solid_Resource_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Extract_Resource_Row());
    Registry.Register(Flow_Path_Row());
}
