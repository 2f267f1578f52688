/*
 * Works out where the program reads and writes, from the executable's path, the command line, a
 * registry INI file, environment variables and the desktop's standard folders, and then looks
 * after the application settings. Construction only fills in flags and paths; Set_Global_INI opens
 * the settings file, and the two Check methods create folders and copy shipped data.
 * Check_System_Folders has to run before Check_Folders, because the tutorial update in the latter
 * records the new installation date and marks the system files as current, after which the raster
 * symbols would no longer be refreshed.
 */
#include "settings/VnDNA.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Folder_Copy.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "core/WMISystem.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The instance Has_Param looks at. The constructors do not set it, so whoever creates the object
// has to.
TDNA* DNA = nullptr;
// Cleared by a Diag start; Build then asks no questions and takes its own proposals.
bool Continue_Startup = true;

namespace fs = std::filesystem;

namespace {

// The names that turn a word beginning with "/" into a switch. A name missing here still works
// after "-" or "--", but behind "/" it would be read as a path and so as the batch file.
const char* const kSwitches[] = {"RegServer", "Unregserver", "Diag",   "Embedding", "Project",
                                 "Playlist",  "Viewer",      "ExportMenuPlaylists", "Help", "Version"};

std::string Executable_Path()
{
    std::error_code ec;
    // The kernel's link to the running program, so the answer depends neither on how the program
    // was called nor on the current folder.
    const auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// A known folder with a trailing '/', or empty.
std::string Known(QStandardPaths::StandardLocation location)
{
    const std::string p = QStandardPaths::writableLocation(location).toStdString();
    return p.empty() ? std::string() : Include_Trailing_Separator(p);
}

// The local calendar day of a file's modification time as a day number.
int File_Day_Number(const std::string& file)
{
    struct stat st{};
    // An empty name or a file that cannot be examined gives 0, the same number that a missing
    // Version.txt gives.
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return 0;
    std::tm local{};
    const std::time_t t = st.st_mtime;
    if (!::localtime_r(&t, &local)) return 0;
    // The tm fields count years from 1900 and months from 0: 126, 2 and 5 stand for 5 March 2026.
    return static_cast<int>(Encode_Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

}  // namespace

// The name of a switch argument ("-Diag", "--diag", "/diag:x" -> "diag" and "x"), or empty for
// an argument that is no switch. "/" starts a switch only before a known name: on this platform
// it also starts every absolute path.
std::string Switch_Name(const std::string& arg, std::string* value)
{
    if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) return std::string();
    // Two dashes are a prefix only when something follows them: the name in "--help" starts at 2,
    // while a bare "--" gives the name "-".
    const std::size_t start = arg.size() > 2 && arg[0] == '-' && arg[1] == '-' ? 2 : 1;
    const std::size_t colon = arg.find(':');
    const std::string name = arg.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // Everything after the first colon is the value, later colons included: "/Project:/data/a:b"
    // gives "/data/a:b". It is filled in before the name is checked, so a caller has to go by the
    // returned name and not by the value.
    if (value) *value = colon == std::string::npos ? std::string() : arg.substr(colon + 1);
    if (arg[0] == '/') {
        bool known = false;
        for (const char* s : kSwitches) known = known || Same_Text(name, s);
        if (!known) return std::string();
    }
    return name;
}

namespace {

// A dash is enough, whatever follows it, so an unknown "-foo" is neither taken as the batch file
// nor as the value of the switch before it. A word with "/" needs a known name.
bool Is_Switch(const std::string& arg) { return !arg.empty() && (arg[0] == '-' || !Switch_Name(arg).empty()); }

// A file named on the command line relative to the folder the program started in: the start
// later changes into the project folder, where the relative name would point elsewhere.
std::string Start_Folder_Path(const std::string& arg)
{
    std::error_code ec;
    const fs::path p(arg);
    if (p.is_absolute()) return arg;
    // The file need not exist. Started in /work, "../a.txt" becomes "/a.txt"; the dots are
    // resolved in the text alone, without following links.
    const fs::path full = fs::absolute(p, ec);
    return ec ? arg : full.lexically_normal().string();
}

void Log(const std::string& text)
{
    // Text that arrives while there is no logger is dropped.
    if (Current_Logger) Current_Logger->Add(text);
}

// Creates a folder; a failure is only logged.
bool Force_Folder_Logging(const std::string& folder, const std::string& what)
{
    // The messages go into a local result and from there to the log, so the caller sees only true
    // or false and decides itself whether the run can go on without the folder.
    TZap_Conversion_Result result;
    if (Force_Folder_Logged(folder, what, &result)) return true;
    for (int i = 0; i < result.Message_Count(); ++i) Log(TZap_Conversion_Result::Labelled(result.Messages(i)));
    return false;
}

// Ends the process with status 1. std::exit does not unwind the stack, so destructors of the
// callers' local objects do not run.
[[noreturn]] void Cannot_Execute(const std::string& AppFile, const std::string& Text, const std::string& Folder)
{
    Message_Box("Unable to execute " + AppFile, Text + "\n(" + Folder + ")", mtError, {mbOK});
    std::exit(1);
}

// A folder the user chooses or creates, proposed by the caller; empty when the user cancels.
// In batch mode the dialog service takes the proposal and logs question and answer.
std::string Choose_Folder(const std::string& Caption, const std::string& Proposal)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = Caption;
    q.Value = Proposal;
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    return a.ModalResult == mrOk ? a.Value : std::string();
}

// The user's own registry: an INI file in the user's configuration folder, read before the
// program's folders are known. It remembers the root folder the user chose.
std::string User_Registry_File()
{
    const std::string config = Known(QStandardPaths::GenericConfigLocation);
    return config.empty() ? std::string() : config + "Kelvorn/Registry.ini";
}

// An empty answer covers a missing configuration folder, file or entry as well as a read error,
// which is logged. Build then goes on to its proposal.
std::string Remembered_Root_Folder()
{
    const std::string file = User_Registry_File();
    if (file.empty() || !File_Exists(file)) return std::string();
    try {
        return Trim(TMemIniFile(file).ReadString(Vantrel_Registry_Key, "VnData", ""));
    } catch (const std::exception& e) {
        Log(std::string("Warning: ") + e.what());
        return std::string();
    }
}

// Failing to store the answer does not stop the start: the error is logged and the chosen folder
// is still used for this run.
void Remember_Root_Folder(const std::string& Folder)
{
    const std::string file = User_Registry_File();
    if (file.empty()) return;
    try {
        std::error_code ec;
        fs::create_directories(fs::path(file).parent_path(), ec);
        const std::unique_ptr<TMemIniFile> ini = Open_Settings_File(file, "user registry");
        ini->WriteString(Vantrel_Registry_Key, "VnData", Folder);
        ini->UpdateFile();
    } catch (const std::exception& e) {
        Log(std::string("Warning: The chosen root folder could not be remembered: ") + e.what());
    }
}

}  // namespace

// ======================================================================== creation

bool Has_Param(const std::string& Text)
{
    if (!DNA) return false;
    // "-Diag" is reduced to "Diag" and so also finds "--Diag" or "/Diag:x". A Text without a
    // prefix has no switch name and matches only an argument that is the same word as a whole.
    const std::string wanted = Switch_Name(Text);
    for (const std::string& a : DNA->Command_Line) {
        if (Same_Text(a, Text)) return true;
        if (!wanted.empty() && Same_Text(Switch_Name(a), wanted)) return true;
    }
    return false;
}

std::string Command_Line_Help(const std::string& Program)
{
    // Written by hand: a switch added to kSwitches or Read_Command_Line has to be added here too.
    return "Usage: " + Program + " [switches] [FILE]\n"
           "\n"
           "FILE is a batch file or a document to open; the program then runs unattended.\n"
           "Switches may start with \"/\", \"-\" or \"--\" and take no notice of case.\n"
           "  /Playlist FILE, --playlist FILE    run the playlist FILE and end\n"
           "  /Project DIR, --project DIR        open the project folder DIR (also /Project:DIR)\n"
           "  /Viewer, --viewer                  start as a viewer of the stored project folder\n"
           "  /ExportMenuPlaylists               write the playlists of the menus and end\n"
           "  /Diag, --diag                      write the system report and end\n"
           "  /Embedding                         start for an automation client\n"
           "  /RegServer, /Unregserver           register or unregister the automation service\n"
           "  /?, /Help, --help                  print this text and end\n"
           "  --version                          print the version and end\n"
           "Other switches are ignored.\n";
}

// Without arguments the object is not interactive: Build takes the proposed root folder silently
// instead of opening a dialog.
TDNA::TDNA() { Build({}, false); }

TDNA::TDNA(const std::vector<std::string>& Arguments) { Build(Arguments, true); }

TDNA::~TDNA()
{
    // Destroying another instance leaves the global pointer alone.
    if (DNA == this) DNA = nullptr;
}

// The order of the steps matters, since each one uses what earlier ones have set. AppName becomes
// part of folder names, the program-data folder holds Registry.ini, and the overrides read from
// there decide the root folder and the final symbol and land-grid paths. The command line comes
// before all folders because it decides whether any of them are needed and whether questions may
// be asked.
void TDNA::Build(const std::vector<std::string>& Arguments, bool Interactive)
{
    const std::string exe = Executable_Path();
    const std::string long_exe = Long_Path_Name(exe).empty() ? exe : Long_Path_Name(exe);
    AppName = Extract_File_Name(long_exe);
    // Cuts at the first dot, not the last: "prog.64.bin" becomes "prog". The name is used for the
    // program's folders under program data and configuration, so a renamed executable works with a
    // different set of folders and settings.
    if (const std::size_t dot = AppName.find('.'); dot != std::string::npos) AppName.resize(dot);
    Executable_Date = File_Day_Number(long_exe);
    Initial_Memory_Load = static_cast<std::uint32_t>(Memory_Load_Percent());
    Read_Command_Line(Arguments);
    Vantrel_Folder = Extract_File_Path(long_exe);
    // A start that registers or unregisters the service ends here: the program-data, root and
    // configuration folders keep their initial values and no question is asked.
    if (Registering) return;

    // The program-data folder is needed first: it holds the machine registry.
    const std::string program_data = Known(QStandardPaths::GenericDataLocation);
    // When the desktop names no data folder, the temporary folder takes its place.
    Set_Program_Data_Folder(program_data.empty() ? Include_Trailing_Separator(fs::temp_directory_path().string()) + "Kelvorn"
                                                 : program_data + "Kelvorn");
    Read_Overrides();

    // The environment variable goes before the "tables" folder beside the executable.
    const std::string tables = Env("VANTREL_TABLES");
    Set_Tables_Folder(tables.empty() ? Vantrel_Folder + "tables" : tables);

    // Read_Command_Line has already cleared Continue_Startup for a Diag start, which therefore
    // runs without questions as well.
    const bool ask = Interactive && Continue_Startup;
    // The first source that gives a name wins: VnData from Registry.ini, the environment variable,
    // a subfolder of an existing documents folder, the folder remembered from an earlier answer,
    // and last a proposal under HOME. The first two are taken without a look at the disk;
    // Check_Folders creates the folder later or ends the program.
    std::string root = !VnData.empty() ? VnData : Env("VANTREL_DATA");
    if (root.empty()) {
        const std::string documents = Known(QStandardPaths::DocumentsLocation);
        if (!documents.empty() && Directory_Exists(documents)) {
            root = documents + "Vantrel Data";
        } else if (const std::string remembered = Remembered_Root_Folder(); !remembered.empty()) {
            root = remembered;
        } else {
            const std::string proposal = Include_Trailing_Separator(Env("HOME")) + "Vantrel Data";
            root = proposal;
            if (ask) {
                root = Choose_Folder("Choose or create a folder to contain all of your Vantrel Project folders.", proposal);
                // Only the dialog can leave the root empty here, since the proposal itself never
                // is. Cancelling ends the program with status 1.
                if (root.empty()) {
                    Message_Dlg("A Root of the Project folders is necessary for the execution of the program", mtError,
                                {mbOK});
                    std::exit(1);
                }
                // Asked once: a batch run's proposal is not the user's answer.
                if (!Dialog_Batch_Mode()) Remember_Root_Folder(root);
            }
        }
    }
    Set_User_Root_Folder(root);

    // Again now that the overrides of the raster symbols and the land grid are known.
    Set_Program_Data_Folder(Kelvorn_PrgData_Folder);

    AppData_Folder = Known(QStandardPaths::GenericConfigLocation);
    if (!AppData_Folder.empty() && !Directory_Exists(AppData_Folder)) {
        std::error_code ec;
        fs::create_directories(AppData_Folder, ec);
    }
    std::string kelvorn_config = AppData_Folder.empty() ? std::string() : AppData_Folder + "Kelvorn/";
    // Looks again because creating the folder may have failed. Where no question is allowed, the
    // path built above stands, and Set_Global_INI tries to create the program's own folder below
    // it and ends the run if it cannot.
    if ((AppData_Folder.empty() || !Directory_Exists(AppData_Folder)) && ask) {
        kelvorn_config = Choose_Folder("Choose or create a folder for system settings used for all of your projects.",
                                       Include_Trailing_Separator(Env("HOME")) + ".Kelvorn");
        if (kelvorn_config.empty()) {
            Message_Dlg("A folder to store system settings is necessary for the execution of the program.", mtError,
                        {mbOK});
            std::exit(1);
        }
    }
    Kelvorn_Config_Folder = Include_Trailing_Separator(kelvorn_config);
    // An empty folder has to stay empty in this line and the next: joined with a name it would
    // turn into a path relative to the current folder.
    CustomColors_File = Kelvorn_Config_Folder.empty() ? std::string() : Kelvorn_Config_Folder + "CustColor.Txt";
    Set_Config_Folder(Kelvorn_Config_Folder.empty() ? std::string() : Kelvorn_Config_Folder + AppName);
}

// Goes over the arguments in separate passes, so help, batch file and playlist are found wherever
// they stand. These combine with the switch chosen at the end: given both "-Playlist /a/run.txt"
// and "-Project /p", the playlist file is kept, but Prjct_Folder ends as "/p" because that pass
// comes last.
void TDNA::Read_Command_Line(const std::vector<std::string>& Arguments)
{
    Command_Line = Arguments;
    for (const std::string& a : Arguments) {
        Show_Help = Show_Help || Same_Text(Switch_Name(a), "Help");
        Show_Version = Show_Version || Same_Text(Switch_Name(a), "Version");
    }
    for (const std::string& a : Arguments)
        if (!a.empty() && !Is_Switch(a)) Batch_File_Name = Start_Folder_Path(a);
    // A name that does not exist is kept but does not start batch mode. If several file names are
    // given, the last one has been stored.
    if (!Batch_File_Name.empty() && File_Exists(Batch_File_Name)) Set_Batch_Mode(true);
    // A playlist start runs unattended even when its file is missing: it ends with its status.
    for (const std::string& a : Arguments)
        if (Same_Text(Switch_Name(a), "Playlist")) Set_Batch_Mode(true);

    // The file has to be the next word, so the loop stops one short of the end and a "-Playlist"
    // in last place sets no file. The playlist's folder becomes the project folder: "/p/run.txt"
    // gives the folder /p. With a missing file, name and folder are still stored, but
    // Playlist_Mode and Prjct stay false.
    for (std::size_t i = 0; i + 1 < Arguments.size(); ++i)
        if (Same_Text(Switch_Name(Arguments[i]), "Playlist")) {
            Playlist_File = Start_Folder_Path(Arguments[i + 1]);
            Playlist_Mode = File_Exists(Playlist_File);
            Prjct = Playlist_Mode;
            Prjct_Folder = Extract_File_Path(Playlist_File);
        }

    // The first switch present, in this order, counts.
    auto present = [&](const char* name, std::string* value) {
        for (std::size_t i = 0; i < Arguments.size(); ++i) {
            std::string appended;
            if (!Same_Text(Switch_Name(Arguments[i], &appended), name)) continue;
            if (!value) return true;
            // The value may be attached or follow as the next word: "-Project:/p" and "-Project
            // /p" both give "/p". A following switch is not taken as the value; the search then
            // goes on to later arguments, and a "-Project" without any value counts as absent.
            if (!appended.empty()) {
                *value = appended;
                return true;
            }
            if (i + 1 < Arguments.size() && !Is_Switch(Arguments[i + 1])) {
                *value = Arguments[i + 1];
                return true;
            }
        }
        return false;
    };
    std::string folder;
    if (present("RegServer", nullptr) || present("Unregserver", nullptr)) {
        Registering = true;
    } else if (present("Diag", nullptr)) {
        Diag = true;
        Continue_Startup = false;
    } else if (present("Embedding", nullptr)) {
        VnCOM = true;
    } else if (present("Project", &folder)) {
        Prjct = true;
        Prjct_Folder = folder;
    }
}

void TDNA::Read_Overrides()
{
    // Depends on the first call of Set_Program_Data_Folder, which sets this path. Without the file
    // the members keep their initial values.
    const std::string file = Vantrel_PrgData_Folder + "Registry.ini";
    if (!File_Exists(file)) return;
    try {
        const TMemIniFile ini(file);
        auto text = [&](const char* name) {
            std::string v = Trim(ini.ReadString(Vantrel_Registry_Key, name, ""));
            // Only a text with a percent sign goes through the expansion of environment variables;
            // others are used as written.
            return v.find('%') != std::string::npos ? Expand_Environment_Text(v) : v;
        };
        VnSymbols = text("VnSymbols");
        VnPatterns = text("VnPatterns");
        RasterSymbols = text("RasterSymbols");
        VnData = text("VnData");
        VnLandgrid = text("VnLandgrid");
        // Records that the path came from the registry. Build calls Set_Program_Data_Folder once
        // more after this, and without the flag that call would put the default path back.
        fLandgrid_Override = !VnLandgrid.empty();
        // 0 overwrites the tutorial files, 1 copies newer ones only and is the default, 2 copies
        // none. Update_Tutorial_Data and Clean_Tutorial_Databases act on it.
        VnCopyTutorials = ini.ReadInteger(Vantrel_Registry_Key, "VnCopyTutorials", 1);
        VnBlockUpdate = ini.ReadBool(Vantrel_Registry_Key, "VnBlockUpdateCheck", false);
        fSuperUser = ini.ReadBool(Vantrel_Registry_Key, "SuperUser", false);
    } catch (const std::exception&) {
        // A registry that cannot be read leaves the defaults.
    }
}

// ======================================================================== folders

void TDNA::Set_Tables_Folder(const std::string& folder) { Vantrel_Tables_Folder = Include_Trailing_Separator(folder); }

void TDNA::Set_Program_Data_Folder(const std::string& folder)
{
    // Build's second call passes this very member as the argument, so the parameter changes with
    // the assignment. It is read here and nowhere below.
    Kelvorn_PrgData_Folder = Include_Trailing_Separator(folder);
    Vantrel_PrgData_Folder = Kelvorn_PrgData_Folder + AppName + "/";
    Vantrel_Tutorials_Folder = Vantrel_PrgData_Folder + "Tutorials/";
    Raster_Symbols_Folder =
        !RasterSymbols.empty() ? Include_Trailing_Separator(RasterSymbols) : Kelvorn_PrgData_Folder + "RasterSymbols/";
    if (!fLandgrid_Override) VnLandgrid = Kelvorn_PrgData_Folder + "Landgrid";
}

void TDNA::Set_Config_Folder(const std::string& folder)
{
    Vantrel_Config_Folder = folder.empty() ? std::string() : Include_Trailing_Separator(folder);
    // The names are cleared so that none from an earlier folder stays in use. An empty Temp_Folder
    // makes Check_System_Folders skip creating it, and an empty configuration folder makes
    // Set_Global_INI end the program.
    if (Vantrel_Config_Folder.empty()) {
        // No configuration folder: the run log goes to the temporary folder.
        Temp_Folder.clear();
        Global_INI_File.clear();
        ATD_History_File.clear();
        Playlist_History_File.clear();
        VN3D_History_File.clear();
        Usage_Recorder_File.clear();
        History_Report_File.clear();
        Flight_Recorder_File = Include_Trailing_Separator(fs::temp_directory_path().string()) + "Vantrel_Log.txt";
        return;
    }
    ATD_History_File = Vantrel_Config_Folder + "ATD_History_List.txt";
    Playlist_History_File = Vantrel_Config_Folder + "Playlist_History_List.txt";
    VN3D_History_File = Vantrel_Config_Folder + "Vn3D_History_List.txt";
    Flight_Recorder_File = Vantrel_Config_Folder + "Vantrel_Log.txt";
    Usage_Recorder_File = Vantrel_Config_Folder + "Vantrel_Usage.txt";
    History_Report_File = Vantrel_Config_Folder + "Vantrel_History_Report.txt";
    Global_INI_File = Vantrel_Config_Folder + "System.ini";
    Temp_Folder = Vantrel_Config_Folder + "Temp/";
}

// Kept without a separator at the end, unlike the other folders here: code that builds on it adds
// "/" itself, as Default_Folder does for "/Samples".
void TDNA::Set_User_Root_Folder(const std::string& folder) { User_Root_Folder = Exclude_Trailing_Separator(folder); }

std::string TDNA::Landgrid_Folder()
{
    // An imported grid named in the settings goes before override and default, but only once
    // Set_Global_INI has opened them. If the option is on and its folder is empty, the search
    // falls through to VnLandgrid.
    if (Global_INI && Read_Opt_Bool("SYS", "USE_IMPORTED_LANDGRID", false)) {
        const std::string imported = Read_Opt_String("SYS", "IMPORTED_LANDGRID_FOLDER", "");
        if (!imported.empty()) return imported;
    }
    if (VnLandgrid.empty()) VnLandgrid = Kelvorn_PrgData_Folder + "Landgrid";
    return VnLandgrid;
}

void TDNA::Check_System_Folders()
{
    // Compares the day number of the executable with the one in Version.txt. Any difference counts
    // as not current, so going back to an older executable refreshes the files too.
    System_Files_Are_Current = Executable_Date == Last_Installation_Date();
    // No installer makes the program-data folder here: the program's own folder is made with it.
    if (!Force_Folder_Logging(Vantrel_PrgData_Folder, "Vantrel ProgramData folder"))
        Cannot_Execute(AppName, "The Vantrel System folder does not exist.", Kelvorn_PrgData_Folder);
    // The temporary folder is not essential: a failure to create it is logged and the start goes
    // on, whereas the program-data folder above ends the run.
    if (!Temp_Folder.empty() && !Directory_Exists(Temp_Folder)) Force_Folder_Logging(Temp_Folder, "Vantrel temp folder");
    const std::string raster_source = Kelvorn_Config_Folder + "RasterSymbols/";
    TZap_Conversion_Result copied;
    if (Directory_Exists(Raster_Symbols_Folder)) {
        // An existing folder is refreshed only when the executable's date has changed; one that
        // had to be created is filled in either case.
        if (!System_Files_Are_Current) Copy_Folder_Files(raster_source, Raster_Symbols_Folder, "*.*", false, fcOverwrite, &copied);
    } else if (Force_Folder_Logging(Raster_Symbols_Folder, "raster symbols folder")) {
        Copy_Folder_Files(raster_source, Raster_Symbols_Folder, "*.*", false, fcOverwrite, &copied);
    }
    for (int i = 0; i < copied.Message_Count(); ++i) Log(TZap_Conversion_Result::Labelled(copied.Messages(i)));
    if (!VnLandgrid.empty() && !Directory_Exists(VnLandgrid)) Force_Folder_Logging(VnLandgrid, "landgrid folder");
}

void TDNA::Check_Folders()
{
    // Creates the root folder that Build only named. The tutorials copied next go into it, so a
    // failure ends the program.
    if (!Directory_Exists(User_Root_Folder) && !Force_Folder_Logging(User_Root_Folder, "Vantrel data folder"))
        Cannot_Execute(AppName, "Can not create the Vantrel Data folder.", User_Root_Folder);
    Update_Tutorial_Data();
    if (!Global_INI) return;
    NumberOfProcessors = Read_Opt_Int("SYS", "NUMBER_PROCESSORS", -1);
    // A missing entry reads as -1, so it is determined and stored here. A stored 8 is kept, while
    // a stored 1 is determined afresh on each call.
    if (NumberOfProcessors <= 1) {
        NumberOfProcessors = Get_Processor_Count(Registering);
        Write_Opt_Int(nullptr, "SYS", "NUMBER_PROCESSORS", NumberOfProcessors);
        Write_Global_INI();
    }
}

// ======================================================================== tutorials

void TDNA::Update_Tutorial_Data()
{
    bool refresh = false;
    // The flag comes from Check_System_Folders. A stored day number at or below the limit forces a
    // refresh even when it equals the executable's date.
    if (!System_Files_Are_Current || Last_Installation_Date() <= 46327) {
        try {
            Set_Last_Installation_Date(Executable_Date);
        } catch (const std::exception& e) {
            // If the date cannot be recorded, the refresh still takes place. The cached date then
            // stays at its old value.
            Log(std::string("Warning: ") + e.what());
        }
        System_Files_Are_Current = true;
        refresh = true;
    }
    std::error_code ec;
    // Mode 2 leaves only now, so the new installation date has been recorded even though no
    // tutorial is copied.
    if (!Directory_Exists(Vantrel_Tutorials_Folder) || VnCopyTutorials == 2) return;
    // With an error code passed, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& e : fs::directory_iterator(Vantrel_Tutorials_Folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_directory(ec) || name.empty() || name[0] == '.') continue;
        const std::string target = User_Root_Folder + "/" + name;
        if (Directory_Exists(target)) {
            // A single empty or missing project folder is enough to refresh: the copy below then
            // runs over the whole tutorials folder, not just that project.
            if (fs::is_empty(target, ec)) refresh = true;
        } else {
            Force_Folder_Logging(target, "tutorial folder");
            refresh = true;
        }
    }
    if (!refresh) return;
    // Has to come before the copy, so that old databases are gone from the source and outdated
    // ones from the target when the files are compared and copied.
    Clean_Tutorial_Databases(VnCopyTutorials, Vantrel_Tutorials_Folder, User_Root_Folder);
    TZap_Conversion_Result copied;
    Copy_Folder_Files(Vantrel_Tutorials_Folder, User_Root_Folder, "*.*", true,
                      VnCopyTutorials == 0 ? fcOverwrite : fcNewer_Only, &copied);
    // Only errors reach the log here, while Check_System_Folders logs all messages of its copy.
    for (int i = 0; i < copied.Message_Count(); ++i)
        if (copied.Messages(i).Kind == mk_Error) Log(TZap_Conversion_Result::Labelled(copied.Messages(i)));
}

// Databases carry the name of their project folder, so Samples/Samples.sqlite in the source
// belongs to Samples/Samples.sqlite in the target. The old formats are deleted from the source in
// any mode, as the copy that follows would otherwise carry them into the user's folder; the target
// is touched only in modes 0 and 1.
void TDNA::Clean_Tutorial_Databases(int Mode, const std::string& Source, const std::string& Target)
{
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(Source, ec)) {
        if (!e.is_directory(ec)) continue;
        const std::string N = e.path().filename().string();
        const std::string source = Include_Trailing_Separator(e.path().string());
        Delete_File_If_Present(source + N + ".mdb", "stale tutorial Access database");
        Delete_File_If_Present(source + N + ".sdb", "stale tutorial SQLite database");
        const std::string target = Include_Trailing_Separator(Target) + N + "/";
        const std::string T = target + N;
        fs::file_time_type source_time{};
        if (File_Exists(source + N + ".sqlite")) source_time = fs::last_write_time(source + N + ".sqlite", ec);
        const std::string ini_file = target + "System/Project.ini";
        // Enters the full path of the user's own database, such as /data/Samples/Samples.sqlite
        // for the root /data. A project without a Project.ini in the target is left alone and gets
        // no new file.
        auto point_database = [&] {
            if (!File_Exists(ini_file)) return;
            std::unique_ptr<TMemIniFile> ini = Open_Settings_File(ini_file, "tutorial project settings");
            ini->WriteString("CONNPARAMS", "Database", T + ".sqlite");
            ini->UpdateFile();
        };
        if (Mode == 0) {
            Delete_File_If_Present(T + ".sdb", "copied tutorial SDB file");
            point_database();
        } else if (Mode == 1) {
            // Where only the .sdb file exists it is renamed, so the user's data live on under the
            // new name; where both exist, the .sqlite file is the one kept. This comes before
            // point_database, which enters the .sqlite name.
            if (File_Exists(T + ".sdb")) {
                if (File_Exists(T + ".sqlite"))
                    Delete_File_If_Present(T + ".sdb", "duplicate tutorial SDB file");
                else
                    fs::rename(T + ".sdb", T + ".sqlite", ec);
            }
            point_database();
            if (File_Exists(T + ".sqlite") && fs::last_write_time(T + ".sqlite", ec) < source_time)
                Delete_File_If_Present(T + ".sqlite", "outdated tutorial SQLite database");
        }
    }
}

// ======================================================================== settings file

void TDNA::Set_Global_INI()
{
    // The folder is created only if its path is known. Without it there is no place for the
    // settings, and the run ends with status 1.
    if (Vantrel_Config_Folder.empty() || !Force_Folder_Logged(Vantrel_Config_Folder, "Vantrel configuration folder")) {
        Html_Message_And_Log("<p>The System folder does not exist:</p><p><i>" + Vantrel_Config_Folder + "</i></p>");
        std::exit(1);
    }
    // Asked before the file is opened and written: the defaults go only into a settings file that
    // was not there, never over the user's own.
    const bool existed = File_Exists(Global_INI_File);
    // A prefix read from earlier settings no longer counts; the next UserPrefix call reads the
    // newly opened file.
    fPrefixRead = false;
    Global_INI = Open_Settings_File(Global_INI_File, "application settings");
    if (!existed) Reset_Global_INI();
    TestPatternFile();
    TestSymbolFile();
}

void TDNA::Reset_Global_INI()
{
    Reset_Defaults_Ini(true);
    if (!Global_INI) return;
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", Default_Folder());
    // The default is written first and tested right after it, since the library may not exist
    // there: the test then enters a file that does exist or asks the user. The symbol table below
    // is treated the same way.
    Write_Opt_String(nullptr, "SYS", "PATTERN_TABLE", !VnPatterns.empty() ? VnPatterns : Kelvorn_PrgData_Folder + "Tessily.VaVuz");
    TestPatternFile();
    Write_Opt_String(nullptr, "SYS", "SYMBOL_TABLE", !VnSymbols.empty() ? VnSymbols : Kelvorn_PrgData_Folder + "vn_sym.sym");
    TestSymbolFile();
    Global_INI->WriteString("COLORSYSTEM", "1", "Kelvorn Default Colors");
    Global_INI->WriteString("COLORSYSTEM", "2", "Munsell Colors");
    Write_Global_INI();
}

void TDNA::Write_Global_INI()
{
    // WriteString changes the settings in memory; this puts them into the file. Test_Library_File
    // and Choose_Library_File leave that step to a later call.
    if (Global_INI) Global_INI->UpdateFile();
}

void TDNA::TestPatternFile() { Test_Library_File("PATTERN_TABLE", VnPatterns, "Tessily.VaVuz", true); }

void TDNA::TestSymbolFile() { Test_Library_File("SYMBOL_TABLE", VnSymbols, "vn_sym.sym", false); }

void TDNA::Test_Library_File(const char* Key, const std::string& Override, const char* Name, bool Patterns)
{
    if (!Global_INI) return;
    const std::string current = Read_Opt_String("SYS", Key, "");
    // The stored name is kept only if the file exists and the name has a folder. A bare
    // "vn_sym.sym" may be found in the current folder now and be lost after the change into the
    // project folder, so it is looked up anew.
    if (File_Exists(current) && !Extract_File_Path(current).empty()) return;
    const std::string installed = Kelvorn_PrgData_Folder + Name;
    std::string candidate = installed;
    if (!Override.empty()) {
        candidate = Override;
        // A missing override file is created from the installed library. If that does not work,
        // the shipped tables are not tried, because they stand in only where no override is set.
        if (!File_Exists(candidate) && File_Exists(installed)) Copy_File_Reporting(installed, candidate);
    }
    // No installer fills the program-data folder here: the shipped tables hold the libraries.
    if (!File_Exists(candidate) && Override.empty() && File_Exists(Vantrel_Tables_Folder + Name))
        candidate = Vantrel_Tables_Folder + Name;
    // An existing candidate is entered without a question. Otherwise the user is asked, with the
    // missing path as the proposed name.
    if (File_Exists(candidate))
        Global_INI->WriteString("SYS", Key, candidate);
    else if (Patterns)
        Set_Pattern_Table(candidate);
    else
        Set_Symbol_Table(candidate);
}

void TDNA::Set_Pattern_Table(const std::string& FileName)
{
    Choose_Library_File(FileName, "PATTERN_TABLE", "VaVuz", "Pattern File (*.VaVuz)|*.VaVuz|All Files (*.*)|*.*",
                        "Open a Pattern File", true);
}

void TDNA::Set_Symbol_Table(const std::string& FileName)
{
    Choose_Library_File(FileName, "SYMBOL_TABLE", "sym", "Symbol File (*.sym)|*.sym|All Files (*.*)|*.*",
                        "Open a Symbol File", false);
}

void TDNA::Choose_Library_File(const std::string& FileName, const char* Key, const char* Ext, const char* Filter,
                               const char* Title, bool Record)
{
    TOpenDialog dlg;
    dlg.DefaultExt = Ext;
    dlg.Filter = Filter;
    dlg.Title = Title;
    dlg.Options = ofFileMustExist;
    dlg.FileName = !FileName.empty() ? FileName : Read_Opt_String("SYS", Key, "");
    dlg.InitialDir = Kelvorn_PrgData_Folder;
    // Cancelling leaves the stored path as it was, even if that file does not exist.
    if (!dlg.Execute()) return;
    // The pattern library goes through the settings writer (a script line), the symbol
    // library straight into the file.
    if (Record)
        Write_Opt_String(nullptr, "SYS", Key, dlg.FileName);
    else if (Global_INI)
        Global_INI->WriteString("SYS", Key, dlg.FileName);
}

std::string TDNA::Default_Folder() const
{
    // Prefers "Samples", then takes the first subfolder with more than two files directly in it:
    // three files qualify, two files and ten subfolders do not. The directory iterator gives no
    // fixed order, so with several candidates the choice may differ between machines. An empty
    // answer means that none was found.
    std::error_code ec;
    if (User_Root_Folder.empty() || !fs::is_directory(User_Root_Folder, ec)) return std::string();
    const std::string samples = User_Root_Folder + "/Samples";
    if (fs::is_directory(samples, ec)) return samples;
    for (const fs::directory_entry& sub : fs::directory_iterator(User_Root_Folder, ec)) {
        if (!sub.is_directory(ec)) continue;
        int files = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(sub.path(), ec))
            if (!e.is_directory(ec)) ++files;
        if (files > 2) return sub.path().string();
    }
    return std::string();
}

// ======================================================================== the run

void TDNA::Set_Batch_Mode(bool value)
{
    // The mode is held in three places, here, in the dialog service and in Devavu, so it has to be
    // changed through this method to keep them in step. Devavu is tested because the pointer may
    // be null.
    fBatch_Mode = value;
    Set_Dialog_Batch_Mode(value);
    if (Devavu) Devavu->batch_mode = value;
    if (!value) fBatch_Form_Handle = nullptr;
}

std::string TDNA::UserPrefix()
{
    // Returns without marking the prefix as read, so the first call after the settings are opened
    // still fetches the stored one.
    if (!Global_INI) return std::string();
    // Read once: afterwards the prefix in use changes only through SetUserPrefix, so that a
    // changed SYS USER_PREFIX is noticed by Switch_User_Prefix.
    if (!fPrefixRead) {
        fUserPrefix = Read_Opt_String("SYS", "USER_PREFIX", "");
        fPrefixRead = true;
    }
    return fUserPrefix;
}

void TDNA::SetUserPrefix(const std::string& value)
{
    // Set before the comparison, because even an unchanged value is now the one in use and a later
    // UserPrefix call must not replace it with the stored one.
    fPrefixRead = true;
    if (Same_Text(value, fUserPrefix)) return;
    fUserPrefix = value;
    if (Global_INI) Write_Opt_String(nullptr, "SYS", "USER_PREFIX", value);
}

std::string TDNA::VNName() const
{
    // __DATE__ is "Mmm dd yyyy".
    const int year = std::atoi(__DATE__ + 7);
    // The year is that of the compilation, with 2020 as the lowest: a build from 2026 ends in
    // 2026, one made with the clock at 2019 ends in 2020.
    return "Vantrel " + std::to_string(year > 2020 ? year : 2020);
}

std::string TDNA::Vantrel_Exe_Version() const
{
    int y = 0, m = 0, d = 0;
    // The version is the day the executable file was last modified: 5 March 2026 gives "Version
    // 2026.3.5", without leading zeros. Changing the file's time changes the version shown.
    Decode_Date(Executable_Date, y, m, d);
    return "Version " + std::to_string(y) + "." + std::to_string(m) + "." + std::to_string(d);
}

int TDNA::Last_Installation_Date()
{
    // A negative number means that the file has not been read yet. The 0 set next marks it as
    // read, so a missing or unreadable Version.txt counts as day 0 and is not looked up again.
    if (fLast_Installation_Date >= 0) return fLast_Installation_Date;
    fLast_Installation_Date = 0;
    const std::string file = Vantrel_PrgData_Folder + "Version.txt";
    if (File_Exists(file)) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::getline(in, line);
        fLast_Installation_Date = Text_To_Int_Def(Trim(line), 0);
    }
    return fLast_Installation_Date;
}

void TDNA::Set_Last_Installation_Date(int Value)
{
    if (Value == Last_Installation_Date()) return;
    const std::string file = Vantrel_PrgData_Folder + "Version.txt";
    if (!Directory_Exists(Vantrel_PrgData_Folder)) Force_Folder_Logged(Vantrel_PrgData_Folder, "Vantrel ProgramData folder");
    TMemoryStream line(std::to_string(Value) + "\r\n");
    Atomic_Write_Stream(file, &line, "version file");
    // Follows the write, so if that raises, the cached date still matches the old state and a
    // later call tries again.
    fLast_Installation_Date = Value;
}

THistoryPathList& TDNA::Project_History()
{
    const std::string file = Vantrel_Config_Folder + "Project_History_List.txt";
    // A changed configuration folder gives another file name and so a new list. The old one is
    // destroyed at that moment, so a reference returned earlier must not be kept across such a
    // change.
    if (!fProject_History || fProject_History->FileName() != file)
        fProject_History = std::make_unique<THistoryPathList>(10, nullptr, file);
    return *fProject_History;
}

// ======================================================================== the report

std::string TDNA::FolderReport()
{
    // Collects the lines first and joins them at the end. Building the report is not free of
    // effects: Landgrid_Folder and Last_Installation_Date may fill their stored values on the way.
    std::vector<std::string> L;
    auto add = [&](const std::string& label, const std::string& value = std::string()) { L.push_back(label + value); };
    add("           Variable Name        ");
    add("--------------------------------");
    add("Program Files");
    add(" Kelvorn_Folder ............... ", Extract_File_Path(Exclude_Trailing_Separator(Vantrel_Folder)));
    add("   Error_Msg_File .............. ", Vantrel_Tables_Folder + "rock.err");
    add("   Vantrel_Datums ............ ", Vantrel_Tables_Folder + "Datums.xml");
    add("");
    add("ProgramData");
    add(" ProgramData Folder ............ ", Known(QStandardPaths::GenericDataLocation));
    add(" Kelvorn_PrgData_Folder ....... ", Kelvorn_PrgData_Folder);
    add("  Vantrel_PrgData_Folder ..... ", Vantrel_PrgData_Folder);
    add("  Raster_Symbols_Folder .......  ", Raster_Symbols_Folder);
    add("  Landgrid_Folder .............. ", Landgrid_Folder());
    add("  Version_File ................. ", Vantrel_PrgData_Folder + "Version.txt");
    add("");
    add("Users");
    add(" User");
    add("  Documents_Folder ............. ", Known(QStandardPaths::DocumentsLocation));
    add("   User_Root_Folder ............ ", User_Root_Folder);
    // Another number in the registry gives no line at all.
    switch (VnCopyTutorials) {
    case 0: add("     VnCopyTutorials is ........ (0) Overwrite all Tutorials files"); break;
    case 1: add("     VnCopyTutorials is ........ (1) Update Tutorials files"); break;
    case 2: add("     VnCopyTutorials is ........ (2) Do not write Tutorials files"); break;
    default: break;
    }
    add(" AppData");
    add("  Local");
    add("   Local Appdata Folder ........ ", Known(QStandardPaths::GenericConfigLocation));
    add("   Kelvorn_Config_Folder ...... ", Kelvorn_Config_Folder);
    add("    CustomColors_File .......... ", CustomColors_File);
    const std::string long_config = Long_Path_Name(Vantrel_Config_Folder);
    add("    Vantrel_Config_Folder .... ",
        long_config.empty() ? Vantrel_Config_Folder : Include_Trailing_Separator(long_config));
    add("");
    add("Public");
    add(" Public Documents .............. ", Known(QStandardPaths::PublicShareLocation));
    if (Global_INI) {
        add("");
        add("Symbol Table ................... ", Global_INI->ReadString("SYS", "SYMBOL_TABLE", ""));
        add("Pattern Table .................. ", Global_INI->ReadString("SYS", "PATTERN_TABLE", ""));
    }
    add("");
    add("Overrides");
    bool any = false;
    const std::pair<const char*, const std::string*> overrides[] = {
        {" VnSymbols ..................... ", &VnSymbols},   {" VnPatterns .................... ", &VnPatterns},
        {" RasterSymbols ................. ", &RasterSymbols}, {" VnData ........................ ", &VnData},
        {" VnLandgrid .................... ", &VnLandgrid}};
    // VnLandgrid normally holds a default path even without an override, so being non-empty proves
    // nothing for it; the entry is recognised by its address and listed only when the flag from
    // Read_Overrides is set.
    for (const auto& [label, value] : overrides)
        if (!value->empty() && (value != &VnLandgrid || fLandgrid_Override)) {
            add(label, *value);
            any = true;
        }
    if (!any) add(" - none -");
    add("");
    add("Vantrel_EXE_Date ............. ", std::to_string(Executable_Date));
    add("Last_Installation_Date ......... ", std::to_string(Last_Installation_Date()));
    add("System Files Are Current ....... ", System_Files_Are_Current ? "True" : "False");
    add("Batch Mode ..................... ", fBatch_Mode ? "True" : "False");
    if (Batch_File_Name.empty())
        add("Batch File Name ................ - none -");
    else
        add("Batch File Name ................ ", Batch_File_Name);
    add("Project Folder ................. ", Global_INI ? Global_INI->ReadString("SYS", "PROJECT_FOLDER", "") : "");
    add("Help URL ....................... ", "the help address is not built yet");
    add("User ........................... ", User_Name());
    add("Computer ....................... ", Computer_Name());
    // Uses the member and not UserPrefix(), so the report shows the prefix in use without
    // triggering its first read.
    if (!fUserPrefix.empty()) add("UserPrefix ..................... ", fUserPrefix);
    std::string text;
    for (const std::string& line : L) text += line + "\r\n";
    return text;
}
