/*
 * Connects four commands on solids to their compilers: iso-shells, an animation frame of them, a
 * vertical slice and a boolean solid from soundings. Process runs inside Run_Guarded_Step, and a
 * row goes on to display or finish its results only when both the step and Process succeeded. The
 * two shell rows share Draw_Iso_Shells and differ there only in the setting that names the solid.
 * Output file names are read when Output_Files is called, not at registration.
 */
#include "compilers/solid/Solid_Shell_Rows.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Iso_Shells.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Vslice.h"
#include "compilers/solid/Soundings_To_Bool.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The shells of the solid that Section Key names into the run's scene.
bool Draw_Iso_Shells(TMaster_Compiler& Run, const char* Section, const char* Key)
{
    TSolid_To_IsoShells_Compiler compiler;
    compiler.Solid_Name = Read_Opt_Filename(Section, Key, "");
    compiler.Zb3D = Run.Zb3D.get();
    Current_Logger->Add("Rendering " + compiler.Solid_Name);
    bool ok = false;
    // The step runs before ok is read, and ok starts false, so a failed step and a Process that
    // answers false both give false.
    return Run_Guarded_Step([&] { ok = compiler.Process(); }) && ok;
}

TCommand_Row Iso_Shells_Row()
{
    TCommand_Row row;
    row.Commands = {906};
    row.Outputs = {2};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Draw_Iso_Shells(Run, "DISPLAY_SOLID", "INPUT_SOLID"); };
    return row;
}

// The shells with the command's extras, saved as the temporary scene and rendered as the next
// animation frame.
TCommand_Row Iso_Shell_Frame_Row()
{
    TCommand_Row row;
    row.Commands = {908};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // The shells are drawn into Run.Zb3D, so the scene is prepared first; the && below keeps a
        // failed drawing from becoming a frame.
        Run.Prepare_Output(2);
        return Draw_Iso_Shells(Run, "ANIMATOR", "SOLID_NAME") && Solid_Commands::Finish_Animation_Frame(Run);
    };
    return row;
}

// The ledger only with REPORT; it is dropped when the slice fails.
TCommand_Row Vertical_Slice_Row()
{
    TCommand_Row row;
    row.Commands = {1004};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const bool report = Read_Opt_Bool("SOLID_VSLICE", "REPORT", false);
        if (report) Run.Prepare_Output(4);
        TSolid_Vslice_Compiler compiler;
        compiler.Create();
        compiler.Ledger = Run.Ledger;
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = compiler.Process(); }) || !ok) {
            if (report) Run.Release_Ledger();
            return false;
        }
        bool finished = true;
        if (Read_Opt_Bool("GENERAL", "CREATE_2D", false)) finished = Run.Map_Grid_File(compiler.Grid_File_Name);
        // The ledger is finished even when mapping the grid failed, because Finish_Output is
        // called before finished is looked at.
        if (report) finished = Run.Finish_Output(4) && finished;
        return finished;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOLID_VSLICE", "OUTPUT_GRID", "")};
    };
    return row;
}

TCommand_Row Soundings_Row()
{
    TCommand_Row row;
    row.Commands = {1060};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSoundings_2_Bool_Compiler compiler;
        compiler.Create();
        compiler.SuperGrid = Context.Grid;
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = compiler.Process(); }) || !ok) return false;
        // The displayed solid is named by the same section and key that Output_Files reads below,
        // so the two must be changed together.
        return Run.Display_Output_Solid("SOUNDINGS2BOOL", "OUTPUT_FILE_NAME");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOUNDINGS2BOOL", "OUTPUT_FILE_NAME", "")};
    };
    return row;
}

}  // namespace

void Add_Solid_Shell_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Iso_Shells_Row());
    Registry.Register(Iso_Shell_Frame_Row());
    Registry.Register(Vertical_Slice_Row());
    Registry.Register(Soundings_Row());
}
