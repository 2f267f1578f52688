#include "commands/Core_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Menu_Settings.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Shortcuts.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS_Shell.h"
#include "core/Zap_Types.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Project_Backup.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

namespace Core_Commands {
namespace {

TCommand_Row Row(std::vector<int> Commands, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = std::move(Commands);
    row.Body = std::move(Body);
    return row;
}

bool Consent(const std::string& Question)
{
    return Message_Dlg(Question, mtConfirmation, {mbYes, mbNo}, mrNo) == mrYes;
}

std::string Joined_Arguments(const std::string& Parameters)
{
    std::string out;
    for (const std::string& a : Split_Command_Line(Parameters)) out += " [" + a + "]";
    return out;
}

bool Run_SQL_Statement(TMaster_Compiler& Run)
{
    const std::string statement = Read_Opt_String("GENERAL", "SQL_STMNT", "");
    if (Run.From_Options_Window) {
        if (!Consent("Run this SQL statement on the project database?\n\n" + statement)) {
            Current_Logger->Add("Info: The SQL statement was not run.");
            return false;
        }
        if (Executor_Services().Backup_Database && Run.BackupDatabase(true, "") == 2) return false;
    }
    Current_Logger->Add("Info: SQL statement: " + statement);
    if (!dmf) {
        Current_Logger->Add("Error: No project database is open.");
        return false;
    }
    std::vector<std::string> lines;
    const bool ok = dmf->Process_SQL_Statement(statement, lines);
    for (const std::string& l : lines) Current_Logger->Add(l);
    return ok;
}

bool Launch_Program(TMaster_Compiler& Run)
{
    const std::string path = Read_Opt_String("LAUNCH", "PATH", "");
    const std::string parameters = Read_Opt_String("LAUNCH", "PARAMETERS", "");
    const std::string line = path + Joined_Arguments(parameters);
    if (Run.From_Options_Window && !Consent("Start this program?\n\n" + line)) {
        Current_Logger->Add("Info: The program was not started.");
        return false;
    }
    Current_Logger->Add("Info: Starting program: " + line);
    const bool minimise = Read_Opt_Bool("LAUNCH", "MINIMIZE", false);
    const bool wait = Read_Opt_Bool("LAUNCH", "WAIT_FOR_COMPLETION", false);
    if (!Run_Program(path, parameters, minimise, wait, Read_Opt_Bool("LAUNCH", "RESTORE", false))) {
        Current_Logger->Add("Error: Unable to execute " + path + " Parameters = " + parameters);
        return false;
    }
    return true;
}

bool Copy_File(TMaster_Compiler& Run)
{
    const std::string source = Read_Opt_Filename("COPY_FILE", "SOURCE", "");
    const std::string dest = Read_Opt_Filename("COPY_FILE", "DEST", "");
    Current_Logger->Add("Info: Copying " + source + " to " + dest);
    TZap_Conversion_Result result;
    const bool ok = Copy_File_Logged(source, dest, "copy-file command file", true, &result);
    Run.Show_Conversion_Messages(result);
    return ok;
}

bool Play_Sound(TMaster_Compiler&)
{
    Play_Sound_Or_Speak(Read_Opt_Int("SOUND", "TYPE", 1), Read_Opt_String("SOUND", "TEXT", ""),
                        Read_Opt_Int("SOUND", "ITERATIONS", 1));
    return true;
}

bool Playlist_Shortcut(TMaster_Compiler&)
{
    try {
        Create_Playlist_Shortcuts(Read_Opt_String("PLAYLIST_SHORTCUT", "TITLE", ""),
                                  Read_Opt_String("PLAYLIST_SHORTCUT", "DESCRIPTION", ""),
                                  Read_Opt_Filename("PLAYLIST_SHORTCUT", "PLAYLIST_FILE_NAME", ""),
                                  Read_Opt_Bool("PLAYLIST_SHORTCUT", "ADD_TO_DESKTOP", true),
                                  Read_Opt_Bool("PLAYLIST_SHORTCUT", "ADD_TO_STARTMENU", false));
    } catch (const Exception& e) {
        Current_Logger->Add("Error: " + e.Message());
        return false;
    }
    return true;
}

// The open project's backups run only on an open project.
bool Project_Open()
{
    if (Project) return true;
    Current_Logger->Add("Error: No project is open.");
    return false;
}

bool Backup_Project(TMaster_Compiler&)
{
    if (!Project_Open()) return false;
    if (const TExecutor_Services& s = Executor_Services(); s.Store_Main_Window_State) s.Store_Main_Window_State();
    BackupProject(*Project, Read_Opt_Filename("GENERAL", "ZIP_FILE", ""));
    return true;
}

bool Reset_Menu(TMaster_Compiler&)
{
    if (!Reset_Menu_Settings()) return true;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Restart_Program, "The program restart")) return false;
    s.Restart_Program();
    return true;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    std::vector<int> nothing = {66,  190, 222, 288, 462, 533, 550, 551, 553,
                                554, 556, 605, 667, 954, 962, 969, 982, 1010};
    for (int n : Command_Range(68, 70)) nothing.push_back(n);
    for (int n : Command_Range(935, 938)) nothing.push_back(n);
    Registry.Register(No_Op_Row(nothing));
    Registry.Register(Row({138}, [](TMaster_Compiler&, TCommand_Context&) {
        Current_Logger->Add("Error: BmLoc2Bm_Cmd is not implemented in MasterCompiler.");
        return false;
    }));
    Registry.Register(Row({473}, [](TMaster_Compiler&, TCommand_Context&) {
        Export_Menu_Settings();
        return true;
    }));
    Registry.Register(Row({474}, [](TMaster_Compiler&, TCommand_Context&) {
        Import_Menu_Settings();
        return true;
    }));
    Registry.Register(Row({475}, [](TMaster_Compiler& Run, TCommand_Context&) { return Reset_Menu(Run); }));
    Registry.Register(Row({740}, [](TMaster_Compiler& Run, TCommand_Context&) { return Run_SQL_Statement(Run); }));
    Registry.Register(Row({965}, [](TMaster_Compiler& Run, TCommand_Context&) { return Launch_Program(Run); }));
    Registry.Register(Row({999}, [](TMaster_Compiler& Run, TCommand_Context&) { return Copy_File(Run); }));
    Registry.Register(Row({731}, [](TMaster_Compiler& Run, TCommand_Context&) { return Play_Sound(Run); }));
    Registry.Register(Row({966}, [](TMaster_Compiler& Run, TCommand_Context&) { return Playlist_Shortcut(Run); }));
    Registry.Register(Row({83}, [](TMaster_Compiler&, TCommand_Context&) {
        if (!Project_Open()) return false;
        ArchiveDatabase(*Project);
        return true;
    }));
    Registry.Register(Row({88}, [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.BackupDatabase(false, Run.Output_Title) >= 0;
    }));
    Registry.Register(Row({597}, [](TMaster_Compiler&, TCommand_Context&) {
        if (!Project_Open()) return false;
        RestoreDatabase(*Project);
        return true;
    }));
    Registry.Register(Row({961}, [](TMaster_Compiler& Run, TCommand_Context&) { return Backup_Project(Run); }));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Core_Commands
