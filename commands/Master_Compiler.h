#pragma once
// The executor of one numbered command: Process prepares the run (the database module brought
// up to date, the current borehole remembered where the catalogue asks for it, the SETUP_3D
// view defaults read), runs the row that the command registry holds for the number through the
// common body (backup, external data source, outputs prepared, the row's body, outputs finished
// or released, results written back), and closes the run whatever its end: the current
// borehole restored, unfinished outputs freed, the view defaults written back, the progress
// window hidden, the faults page refreshed. An exception of a body passes on to the caller
// after the closing steps.
//
// Run from the options window (never in batch mode), with SYS FILE_OVERWRITE_WARNING on (the
// default), one question lists the existing files the run would replace: the row's own
// (TCommand_Row::Output_Files), the diagram, scene and picture files of its prepared outputs
// and, with GENERAL CREATE_2D or CREATE_3D, of the map and scene its displays finish. Its
// "Hide warnings." box switches the setting off (no script line). On No nothing runs, the
// history says so, the options window stays open and Process answers false.
//
// Process answers false for a number with no row ("Error: Command N is not built yet."), a
// row whose body fails, a data source that cannot be loaded or written back, and a database
// backup that is not built yet; a cancelled backup ends the run early and answers true.
// Options: SETUP_3D DIRECTION_INITIAL, INCLINATION_INITIAL, ZOOM_INITIAL; GENERAL CREATE_2D,
// CREATE_3D; EXTRAS 3D_FAULTS; GRIDDING FAULTED. Main thread only; one executor runs once.

#include "commands/Command_Registry.h"
#include "commands/Master_Outputs.h"
// Variogram_Cancelled: set by the variogram editor, cleared by each run.
#include "modelling/Vario_Edit.h"

#include <string>

class TZap_Conversion_Result;


class TMaster_Compiler : public TMaster_Outputs {
public:
    TMaster_Compiler();
    ~TMaster_Compiler() override;

    // Set when the options window runs the command: questions that playlists, scripts and
    // batch runs never ask are asked then.
    bool From_Options_Window = false;
    // Out: the user cancelled an interactive editor; the caller closes its window.
    bool Force_Close_On_Finish = false;
    // The run flag: true at the start of Process, its answer at the end.
    bool Result = true;

    bool Process();

    // 2 when the user cancelled; otherwise the backup's own answer. -1 (after "Error: The
    // database backup is not built yet.") when no backup is installed.
    int BackupDatabase(bool AskFirst, const std::string& aDesc);

    // ---- nested steps; each answers false when it failed
    void Show_Conversion_Messages(const TZap_Conversion_Result& Result);
    bool Show_New_Faults(int Max_Fault_Id_Before);
    bool Run_Fence_Diagram();
    bool Run_Plan_Map();
    bool Run_Profile();
    bool Run_Profile_Section();
    bool Run_Section();
    bool Run_Solid_Diagram();
    bool Map_Grid_File(std::string& Grid_File);
    bool Run_Surface_Intercept();
    bool Show_Grid_In_3D(const std::string& Grid_File);
    bool Display_Output_Grid(const std::string& Section, const std::string& Key);
    bool Display_Output_Solid(const std::string& Section, const std::string& Key);
    bool Export_Borehole_Data_To_Ledger(int Kind);

private:
    bool Run_Row(const TCommand_Row& Row);
    // The overwrite question of an options-window run: false when the user keeps the files.
    bool Confirm_Overwrites(const TCommand_Row& Row);
    bool Nested_Step(const std::function<bool(TMaster_Compiler&)>& Step, const std::string& What);
};
