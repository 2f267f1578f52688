// Changing the project folder: the one road by which a project is opened, created or switched,
// with the rollback to the project that was open before.

#include "settings/ProjectData.h"
#include "settings/Project_Backup.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/DbErrors.h"
#include "platform/Exceptions.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectIniUpgrade.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

// Splits at the first '=' only, so "Database=/a=b" gives "/a=b", and returns the value untrimmed.
// The first matching line wins. A missing name and an empty value both come back as an empty
// string, so callers cannot tell them apart.
std::string Connection_Param_Value(const std::vector<std::string>& list, const std::string& name)
{
    for (const std::string& line : list) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && Same_Text(Trim(line.substr(0, eq)), name)) return line.substr(eq + 1);
    }
    return std::string();
}

// Rewrites the first line with that name, keeping the name as it was spelled there, and appends a
// new line when there is none. The reader above also takes the first match, so a stored value is
// the one read back.
void Store_Connection_Param_Value(std::vector<std::string>& list, const std::string& name, const std::string& value)
{
    for (std::string& line : list) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && Same_Text(Trim(line.substr(0, eq)), name)) {
            line = line.substr(0, eq) + "=" + value;
            return;
        }
    }
    list.push_back(name + "=" + value);
}

namespace {

// Not owned: nothing here deletes it, so the registering side must keep the object alive while it
// is registered or clear the pointer with null.
IProjectOpener* g_opener = nullptr;

// Marker passed in place of a folder: CreateNewProject hands it to SetFolder, and Run looks for it
// inside the path to tell a request for a new project from an existing folder.
constexpr const char* kPromptForSource = "Prompt for Source";

bool Ends_With_Text(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && Same_Text(text.substr(text.size() - suffix.size()), suffix);
}

std::string With_Separator(const std::string& folder) { return Include_Trailing_Separator(folder); }

// An empty or missing folder is skipped, and the error code overload keeps a failed change from
// throwing. That matters because this also runs inside exception handlers and during the rollback.
void Change_Directory(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty() && Directory_Exists(folder)) std::filesystem::current_path(folder, ec);
}

// "yyyy.m.d" of a day number.
std::string Day_Text(int day)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(day, y, m, d);
    return std::to_string(y) + "." + std::to_string(m) + "." + std::to_string(d);
}

// The local database file (SQLite, Access) that a folder's settings name and that is not there;
// empty for a server database or one that exists.
std::string Missing_Local_Database(const TFolderDescription& desc)
{
    const std::string driver = Connection_Param_Value(desc.Params, "DriverID");
    if (!Same_Text(driver, "SQLite") && !Same_Text(driver, "MSAcc")) return std::string();
    const std::string file = Connection_Param_Value(desc.Params, "Database");
    // An empty Database parameter also gives an empty result, so the caller reports a failed open
    // instead of offering to create a file without a name.
    return !Trim(file).empty() && !File_Exists(file) ? file : std::string();
}

std::string Html_Quoted(const std::string& path) { return "\"" + path + "\""; }

void Log(const std::string& line) { Current_Logger->Add(line); }

}  // namespace

IProjectOpener* Project_Opener() { return g_opener; }
void Set_Project_Opener(IProjectOpener* Opener) { g_opener = Opener; }

// The working items of one folder change.
class TFolderChange {
public:
    // One object serves one Run: the list, the flags and the wizard carry from step to step and
    // are not reset for a second folder. Both references must outlive it.
    TFolderChange(TProjectData& proj, IProjectOpener& opener) : proj_(proj), db_(opener) {}
    void Run(const std::string& Value);

private:
    void Open_New(const std::string& Value);
    void GetNewDbSettings(const std::string& proposed, bool basedOnCurrent);
    void LocateDatabaseFile(const std::vector<std::string>& extensions);
    void Settings_File();
    void Connection_Params();
    void Open_Loop();
    bool Open_Round();
    void Create_Database();
    void Report(const std::exception& e);
    void Rollback();
    bool Ask_Create_Missing_Database(const std::string& File);
    // Raises a plain Exception, which ends in the last branch of Report and is shown as HTML. This
    // is why several of the messages carry markup.
    void Fail(const std::string& message) { throw Exception(message); }
    std::string Failed_Open_Message(const std::exception& e);

    TProjectData& proj_;
    IProjectOpener& db_;
    // P is the target folder with its trailing separator. N is the project name, used for the
    // default database file and database name; for a new project it can hold a whole proposed path
    // until the wizard's answer replaces both.
    std::string P, N;
    // Connection parameters being put together for the target. Empty means that nobody has decided
    // them yet, and both the wizard step and the adoption of the folder's own parameters depend on
    // that.
    std::vector<std::string> list_;
    TProjectState state_;
    // True while a database still has to be created. Several steps switch it on, Open_Round acts
    // on it, and Create_Database clears it once the database exists.
    bool create_ = false;
    bool basedOn_ = false;
    // Kept after the dialog has finished, because its settings and data are copied later. A
    // non-null pointer also stops the wizard from being shown a second time.
    std::unique_ptr<INewProjectWizard> wizard_;
    std::string server_, databaseName_, driver_;
    TUnitz units_;
    TVN_Units outXY_ = Units_Undefined;
    // Separates units picked in the wizard from the untouched defaults of units_, so a database
    // created without the wizard keeps the values of SetDimDefaults.
    bool unitsChosen_ = false;
    bool noPrevious_ = false;
};

// Takes a snapshot, works out the target, closes the old project and opens the new one. A
// std::runtime_error from the opening is reported and rolled back here, not passed on, so a caller
// learns the outcome from the project's folder and not from an exception.
void TFolderChange::Run(const std::string& Value)
{
    Log("Setting Project Folder: [" + Value + "]");
    // The snapshot to go back to.
    std::vector<std::string> params = db_.Connection_Params();
    if (!proj_.fFolder.empty() && !params.empty()) {
        state_.SaveState(proj_, params);
    } else {
        // With no open project, the state to return to is an SQLite project in the default folder.
        // Without a default folder either, Rollback leaves no project open at all.
        const std::string folder = DNA ? DNA->Default_Folder() : std::string();
        if (folder.empty()) {
            noPrevious_ = true;
        } else {
            TProjectData::DefaultConnParams(list_, folder, "SQLite");
            state_.SetDefaultState(With_Separator(folder), list_);
            // The list was only borrowed for the default state. Left filled, it would make
            // GetNewDbSettings throw and keep the folder's own parameters from being adopted.
            list_.clear();
        }
    }

    P = With_Separator(Trim(Value));
    // The login and script settings belong to the project open so far and must not be used against
    // another folder's database. They are cleared after the snapshot has been taken.
    if (P != With_Separator(proj_.fFolder)) {
        proj_.UserId.clear();
        proj_.Password.clear();
        proj_.LoginOverride = 0;
        proj_.ExecuteScripts = true;
        proj_.DataSourceFixed = true;
    }
    create_ = Find_Text(P, kPromptForSource) != std::string::npos;
    if (create_) {
        // NewFolder is a one-time message from CreateNewProject. It is emptied as soon as it is
        // read, so that it cannot affect a later folder change.
        N = proj_.NewFolder.empty() ? P : proj_.NewFolder;
        proj_.NewFolder.clear();
    } else {
        N = TProjectData::FolderName(P);
    }
    if (!proj_.ValidateFolder(N)) return;

    // From here on the previous connection is closed, so a failed opening has to go through
    // Rollback to get the earlier project back.
    db_.Close_Project();
    try {
        Open_New(Value);
    } catch (const std::runtime_error& e) {
        Report(e);
        Rollback();
    }
}

// Works on P and N, not on its argument, since the wizard may replace both on the way. The order
// is folder, write test, version test, settings file, connection parameters, open loop; only then
// is the folder recorded as the current project.
void TFolderChange::Open_New(const std::string&)
{
    server_ = Read_Opt_String("SYS", "DEFAULT_SOURCE", "");
    const std::string driverText = Read_Opt_String("SYS", "DEFAULT_DRIVERID", "SQLite");
    // Translates the option's texts into the driver identifiers that Connection_Params compares
    // with: "MSAccess" becomes "MSAcc" and "PostgreSQL" becomes "PG". An unknown text falls back
    // to SQLite.
    if (Same_Text(driverText, "MSSQL")) driver_ = "MSSQL";
    else if (Same_Text(driverText, "MSAccess")) driver_ = "MSAcc";
    else if (Same_Text(driverText, "PostgreSQL")) driver_ = "PG";
    else driver_ = "SQLite";
    databaseName_.clear();

    // The wizard may move P to another folder, so the existence test that follows looks at the
    // chosen folder and not at the one first asked for.
    if (create_ || !Directory_Exists(P)) GetNewDbSettings(std::string(), false);
    if (!Directory_Exists(P) && !Force_Folder_Logged(P, "selected project folder")) Fail("Cannot create folder " + P);

    const std::string S = P + "System";
    if (!Directory_Exists(S)) {
        // A folder without System still counts as a project when it holds a database named after
        // itself. For /data/Site1/ that is /data/Site1/Site1.sqlite; without it, the wizard is
        // offered with this folder proposed.
        if (!File_Exists(P + TProjectData::FolderName(P) + ".sqlite")) GetNewDbSettings(P, false);
        if (!Directory_Exists(S) && !Force_Folder_Logged(S, "selected project system folder")) Fail("Cannot create folder " + S);
    }
    // Must come before Settings_File, which would find no settings file and write a default one
    // instead of using the template's.
    if (basedOn_ && wizard_) wizard_->Copy_Settings(P);

    // A folder the user may only read opens for viewing; a batch run, which must save, says
    // why it cannot use it.
    std::string refusal;
    // Only a refusal for lack of permission or a read-only file system counts; other errors leave
    // the text empty. errno is read straight after the call, before anything can overwrite it.
    if (::access(S.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        refusal = std::strerror(errno);
    if (!refusal.empty() && Dialog_Batch_Mode())
        Fail("The project folder " + P + " is read-only: its settings file System/Project.ini cannot be written (" +
             refusal + " on the temporary file in " + S + "/). A batch run needs a project folder it can write to.");
    // Set on every change, so the flag of an earlier project does not linger. Settings_File relies
    // on it to keep the settings from being written to disk.
    proj_.fReadOnly = !refusal.empty();

    if (!create_) {
        const TFolderDescription desc = db_.Describe_Folder(P);
        // Data version 3 is refused with advice to export and import, version 20 leads to the
        // wizard for a new project based on this one, and version 35 passes on to be opened as it
        // is.
        if (desc.Connected && desc.DBVersion <= 34) {
            char hex[16];
            // Only the low 16 bits are shown, as four hex digits: 5376 prints as 1500.
            std::snprintf(hex, sizeof hex, "%.4X", static_cast<unsigned>(desc.ProductVersion) & 0xFFFFu);
            Log("  [" + N + "] is a " + desc.ProductName + " project ($" + hex + ")");
            std::string msg = "<br><p>This project appears to be a <b>" + desc.ProductName + "</b> project. (" + hex +
                              ")</p><p><i>" + Html_Quoted(P) + "</i></p>";
            if (desc.DBVersion < 5) {
                msg += "<br><hr><br><p>To upgrade a project from a version before <b>Vantrel15</b>, "
                       "you will need to export your project data from that project "
                       "and then import the data into a new <b>" +
                       (DNA ? DNA->VNName() : std::string("Vantrel")) + "</b> project.</p>";
                Fail(msg);
            }
            msg += "<br><hr><br><p>To upgrade a <b>Vantrel 15/16/17</b> project to the <b>new Vantrel</b> format, "
                   "a new project folder and database will be created, and your old Vantrel project data "
                   "will be copied into it.</p><br> <hr> <br>"
                   "<p><small><font color=\"blue\">Do you wish to proceed?</font></small></p>";
            if (!Html_Confirm(msg)) throw EChangeFolderError("Project is from a previous version of Vantrel and was not upgraded.");
            GetNewDbSettings(std::string(), true);
        } else if (!desc.Connected && (Missing_Local_Database(desc).empty() || Dialog_Batch_Mode())) {
            Fail("<br><p><b>Could not open the project's database.</b></p><p><i>" + Html_Quoted(P) + "</i></p>");
        } else if (list_.empty()) {
            // A database file that is gone: one question, and a new empty one in its place.
            if (!desc.Connected) {
                // Cannot be empty at this point, because the branch above has already taken the
                // unconnected folders without a missing local file.
                const std::string missing = Missing_Local_Database(desc);
                if (!Ask_Create_Missing_Database(missing))
                    throw EAbort("The project's database " + missing + " is missing; the project was not opened.");
                create_ = true;
            }
            list_ = desc.Params;
            proj_.UserId = desc.UserId;
            proj_.Password = desc.Password;
            proj_.ExecuteScripts = desc.ExecuteScripts;
            proj_.DataSourceFixed = desc.DataSourceFixed;
            proj_.LoginOverride = desc.LoginOverride;
            // LoginOverride is a bit set: 1 puts the user name into the parameters, 2 the
            // password, and 3 both. With 0 the parameters stay as the folder described them.
            if (proj_.LoginOverride & 1) Store_Connection_Param_Value(list_, "User_Name", proj_.UserId);
            if (proj_.LoginOverride & 2) Store_Connection_Param_Value(list_, "Password", proj_.Password);
        }
    }

    // The settings file has to be open before the parameters are worked out, because
    // LocateDatabaseFile reads DATA_SOURCE_FIXED from it.
    Settings_File();
    Connection_Params();

    // Set before the database is opened, since the version check names this folder in its message.
    // If the opening fails, Rollback puts the old folder back or clears it.
    proj_.fFolder = P;
    Change_Directory(P);
    Open_Loop();

    // Reached only when the open loop ended without an exception, so a folder that failed to open
    // is not stored as the project for the next start.
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", proj_.fFolder);
    proj_.SaveParams(db_.Connection_Params());
    if (proj_.Ini()) proj_.Ini()->DeleteKey("GENERAL", "DATA_SOURCE");
    proj_.UpdateProjectIniFile();
    if (DNA) {
        DNA->Write_Global_INI();
        DNA->Project_History().AddFile(proj_.fFolder);
    }

    // The data can be copied only once the new database exists. The page repair that Open_Round
    // leaves out for a based-on project follows here, and the reopening comes last so that it sees
    // the copied data.
    if (basedOn_ && wizard_) {
        wizard_->Copy_Data(P);
        db_.Connect();
        proj_.EnsureBoreholeManagerPages();
        db_.Open_Database();
    }
    if (proj_.fReadOnly) {
        const std::string text = "The project folder " + P + " is read-only (" + refusal +
                                 "). It is open for viewing; saving is off.";
        Log("Warning: " + text);
        Message_Dlg(text, mtInformation, {mbOK});
    }
}

// Fills P, N, the parameters, the server, the units and the driver from the wizard. It is called
// from several places, but only the first call shows the dialog; later ones return at once.
// Cancelling throws EChangeFolderError, which takes Run to the rollback.
void TFolderChange::GetNewDbSettings(const std::string& proposed, bool basedOnCurrent)
{
    if (wizard_) return;
    // Guards the answers of the wizard against parameters already taken from elsewhere, which it
    // would silently replace.
    if (!list_.empty()) throw EInvalidOperation("GetNewDbSettings was passed some Params");
    wizard_ = db_.Create_Wizard();
    std::string folder = proposed;
    if (basedOnCurrent) {
        wizard_->Set_Based_On(P);
        // Proposes the same project name under the user's root folder, so the old project's own
        // folder is not the one proposed for the upgraded copy.
        folder = (DNA ? With_Separator(DNA->User_Root_Folder) : std::string()) + TProjectData::FolderName(P);
    } else {
        wizard_->Set_Engine("SQLite");
    }
    if (!folder.empty()) wizard_->Set_Proposed_Folder(With_Separator(folder));
    // N holds a '/' only when CreateNewProject passed a full path. That explicit wish overrides
    // the proposal made above.
    if (P != N && N.find('/') != std::string::npos) wizard_->Set_Proposed_Folder(With_Separator(N));

    // A blank proposed folder counts as a cancel: the dialog is then not run at all.
    if (!Trim(wizard_->Proposed_Folder()).empty() && wizard_->Execute()) {
        create_ = true;
        list_ = wizard_->Connection_Params();
        proj_.ExecuteScripts = wizard_->Execute_Scripts();
        P = With_Separator(Trim(wizard_->Folder()));
        N = TProjectData::FolderName(P);
        server_ = wizard_->Server();
        databaseName_ = wizard_->Server_Database().empty() ? N : wizard_->Server_Database();
        units_ = wizard_->Units();
        outXY_ = wizard_->Out_XY_Units();
        unitsChosen_ = true;
        const std::string engine = wizard_->Engine();
        driver_ = engine.empty() ? "SQLite" : engine;
        basedOn_ = wizard_->Based_On_Other_Project();
        if (!Directory_Exists(P) && !Force_Folder_Logged(P, "pending project folder")) Fail("Cannot create folder: " + P);
        if (!Directory_Exists(P + "System") && !Force_Folder_Logged(P + "System", "pending project system folder"))
            Fail("Cannot create folder: " + P + "System");
        return;
    }
    wizard_.reset();
    basedOn_ = false;
    throw EChangeFolderError("Project was not changed.");
}

// Finds the database of a project folder that was moved or copied. With
// Database=/old/Site1/Site1.sqlite and P = /new/Site1/, it tries /new/Site1/Site1.sqlite, then the
// next extension, and stores the first file that exists. When DATA_SOURCE_FIXED is off, the stored
// path is left alone and only tested for existence.
void TFolderChange::LocateDatabaseFile(const std::vector<std::string>& extensions)
{
    std::string D = Connection_Param_Value(list_, "Database");
    const bool fixed = proj_.Ini() ? proj_.Ini()->ReadBool("GENERAL", "DATA_SOURCE_FIXED", true) : true;
    if (fixed && !Same_Text(With_Separator(Extract_File_Path(D)), P)) {
        for (const std::string& e : extensions) {
            const std::string candidate = P + N + e;
            D = candidate;
            if (File_Exists(candidate)) {
                Store_Connection_Param_Value(list_, "Database", candidate);
                return;
            }
        }
    }
    if (!File_Exists(D)) create_ = true;
}

void TFolderChange::Settings_File()
{
    // The previous project's settings are dropped first, so that nothing read or written from here
    // on reaches the wrong file.
    proj_.Discard_Ini();
    const std::string file = Project_Ini_Filename(P, "_");
    proj_.Open_Ini(file);
    if (proj_.fReadOnly) {
        // Settings change for this session only.
        proj_.Ini()->SetWriter([](const TMemIniFile&, const TMemoryStream&) {});
        // An existing file is used as it stands, without the upgrade. A missing one falls through,
        // and the defaults are filled in for this session.
        if (File_Exists(file)) return;
    }
    if (File_Exists(file)) {
        // Its backups go to the new project's own backup folder.
        Update_Project_Ini(*proj_.Ini(), P + "Backup/");
        return;
    }
    Log("Creating Project Settings file ...");
    TMemIniFile& ini = *proj_.Ini();
    ini.Clear();
    const std::string defaults = DNA ? DNA->Vantrel_Tables_Folder + "ProjectDefaults.ini" : std::string();
    if (!defaults.empty() && File_Exists(defaults)) {
        const TMemIniFile source(defaults, TIniEncoding::Ansi);
        ini.SetStrings(source.GetStrings());
    }
    // Set explicitly so that the file is written even when no defaults were found and the contents
    // are empty.
    ini.SetModified(true);
    ini.UpdateFile();
}

void TFolderChange::Connection_Params()
{
    // Two roads: a new project builds its parameters from driver_, while an existing one brings
    // its own and lets the connection tell the driver.
    if (list_.empty() || create_) {
        if (driver_ == "SQLite" || driver_ == "MSAcc") {
            if (list_.empty()) TProjectData::DefaultConnParams(list_, P, driver_);
            if (!File_Exists(Connection_Param_Value(list_, "Database"))) create_ = true;
        } else if (driver_ == "MSSQL" || driver_ == "PG") {
            const bool sql = driver_ == "MSSQL";
            // The text "Undefined" in the options counts the same as a blank server name.
            if (Trim(server_).empty() || Same_Text(Trim(server_), "Undefined"))
                throw EChangeFolderError(sql ? "Project was not changed. No SQL Server was specified."
                                             : "Project was not changed. No PostgreSQL Server was specified.");
            const std::vector<std::string> chosen = wizard_ ? wizard_->Connection_Params() : std::vector<std::string>();
            if (!chosen.empty()) {
                list_ = chosen;
                // The wizard's parameters are kept as a whole, but the database name always comes
                // from databaseName_, which falls back to the project name when the wizard gave
                // none.
                Store_Connection_Param_Value(list_, "Database", databaseName_);
            } else if (sql) {
                list_ = {"Database=" + databaseName_, "Server=" + server_, "OSAuthent=Yes", "DriverId=MSSQL",
                         "Application=" + (DNA ? DNA->VNName() : std::string("Vantrel"))};
            } else {
                list_ = {"Database=" + databaseName_, "Server=" + server_, "DriverId=PG"};
            }
            // A database of that name already on the SQL Server is used instead of being created
            // again. For PostgreSQL there is no such question, and create_ stays as it was.
            if (sql) create_ = !db_.Database_On_Server(list_, databaseName_);
        } else {
            Fail("Unknown driver");
        }
        db_.Set_Connection_Params(list_);
        return;
    }
    // The parameters must be handed over before the driver is asked for, because the answer comes
    // from the connection and not from list_.
    db_.Set_Connection_Params(list_);
    const std::string driver = db_.Connection_Driver();
    if (driver == "SQLite") {
        LocateDatabaseFile({".sqlite", ".sdb"});
        db_.Set_Connection_Params(list_);
        const std::string D = Connection_Param_Value(list_, "Database");
        // The old extension is exchanged by cutting four characters: Site1.sdb becomes
        // Site1.sqlite. When no .sdb file is there, only the parameter changes, and the database
        // created later gets the new name.
        if (Ends_With_Text(D, ".sdb")) {
            const std::string renamed = D.substr(0, D.size() - 4) + ".sqlite";
            Store_Connection_Param_Value(list_, "Database", renamed);
            if (File_Exists(D)) {
                std::error_code ec;
                // std::filesystem::rename may replace an existing target, so a file already
                // holding the new name is turned into an error instead. The parameter then goes
                // back to the .sdb file, which is opened under its old name.
                if (File_Exists(renamed)) ec = std::make_error_code(std::errc::file_exists);
                else std::filesystem::rename(D, renamed, ec);
                if (ec) {
                    Log("Warning: Could not rename \"" + D + "\" to \"" + renamed + "\": " + ec.message());
                    Store_Connection_Param_Value(list_, "Database", D);
                }
            }
            db_.Set_Connection_Params(list_);
        }
    } else if (driver == "MSAcc") {
        LocateDatabaseFile({".mdb", ".accdb"});
        db_.Set_Connection_Params(list_);
    }
}

void TFolderChange::Create_Database()
{
    // With scripts switched off nothing is created: the script is left for the user to run, and
    // the exception leads back to the previous project.
    if (!proj_.ExecuteScripts) {
        db_.Report_Creation_Script(databaseName_.empty() ? N : databaseName_);
        throw EChangeFolderError("Project was not changed. Build the database and then change into this project.");
    }
    list_ = db_.Connection_Params();
    Log("Copying/Updating the Data Dictionary ...");
    // Empty unless the project is based on another one; the new dictionary then comes from the
    // master.
    const std::string templ = basedOn_ && wizard_ ? wizard_->Template_Folder() : std::string();
    db_.Create_Database(P, databaseName_.empty() ? N : databaseName_, templ, proj_.ExecuteScripts);
    Log("  " + Connection_Param_Value(list_, "Database"));
    // The defaults go in before the wizard's units, which would otherwise be overwritten.
    proj_.SetDimDefaults();
    // Cleared only after the creation succeeded. Until then a failure in here is reported by
    // Open_Round and does not lead to the question whether to create the database.
    create_ = false;
    // A new database starts at the version of its dictionary, so the version check that follows
    // finds no gap between the two.
    db_.Set_Data_Version(db_.Dictionary_Version());
    if (unitsChosen_) {
        proj_.SetZUnits(units_.Z_Units);
        proj_.SetXYUnits(units_.XY_Units);
        proj_.SetOutXYUnits(outXY_);
        proj_.SetLCSOrigin(units_.GetLCSOrigin());
        proj_.SetSPCZone(units_.SPC_Zone);
        proj_.SetUTMDatum(units_.DatumIdx);
        proj_.SetUTMZone(units_.UTM_Zone);
        proj_.SetPJParams(units_.PJ_Params);
    }
}

// One round of the open loop; true when another round is asked for.
bool TFolderChange::Open_Round()
{
    // Connecting must not set off listeners or the after-connect step while the version is
    // unchecked and the pages unrepaired. Both are held back, and the step is run by hand once the
    // database is ready.
    db_.Suspend_Notifications();
    db_.Detach_After_Connect();
    struct TGuard {
        IProjectOpener& db;
        // Restores both hooks on every way out. Exceptions are swallowed because one leaving a
        // destructor would end the program. After a success the body has already made the same two
        // calls, so the opener must accept them twice.
        ~TGuard()
        {
            try {
                db.Attach_After_Connect();
                db.Resume_Notifications();
            } catch (...) {
            }
        }
    } guard{db_};
    try {
        bool newDictionary = false;
        if (create_ && !db_.Connection_Params().empty()) {
            Create_Database();
        } else {
            std::string msg;
            // A project that lost its dictionary gets a copy of the master. Since that copy may
            // not fit the existing tables, the flag asks for a table check after connecting.
            if (!db_.Dictionary_Exists(P + "System/", msg)) {
                if (!msg.empty()) Log(msg);
                db_.Copy_Master_Dictionary(P + "System/");
                newDictionary = true;
            }
            db_.Open_Dictionary(P + "System/", true, proj_.ExecuteScripts);
        }
        if (!db_.Dictionary_Open()) throw EInvalidOperation("Data Dictionary is not open");
        db_.Connect();
        // Comes before the page repair and the after-connect step, so a database that is too old
        // is upgraded or refused before they work on it.
        proj_.CheckDatabaseVersion();
        // A based-on project has no copied data yet; its page repair waits until Open_New has
        // copied them.
        if (basedOn_) db_.Repair_Composite_Page_Dictionary();
        else proj_.EnsureBoreholeManagerPages();
        db_.After_Connect();
        db_.Attach_After_Connect();
        if (newDictionary) {
            // Only what the check reports is shown, not the lines of the open before it.
            const std::size_t before = Devavu ? Devavu->Memo_Lines().size() : 0;
            db_.Check_Tables();
            if (Devavu) {
                const std::vector<std::string> lines = Devavu->Memo_Lines();
                std::string text;
                for (std::size_t i = before; i < lines.size(); ++i) text += lines[i] + "\r\n";
                Devavu->Hides();
                if (!Trim(text).empty()) Devavu_Info(text, 0);
            }
        }
        // Notifications have to be on again before the next call, or the listeners would miss the
        // news of the connection.
        db_.Resume_Notifications();
        db_.Notify_Connected();
        return false;
    } catch (const EChangeFolderError&) {
        Change_Directory(P);
        throw;
    } catch (const EDatabaseOpenError&) {
        throw;
    } catch (const EInvalidOperation&) {
        throw;
    } catch (const std::runtime_error& e) {
        // Only a database that is not there may be created; any other failure is reported.
        if (!create_ && db_.Database_Missing()) {
            if (Message_Dlg("Failed to open the connection. Do you want to try to create the database?", mtError, mbYesNo) !=
                mrYes)
                throw EChangeFolderError("Project was not changed.");
            // The next round starts from the top with the flag set and takes the creating branch.
            create_ = true;
            return true;
        }
        throw Exception(Failed_Open_Message(e));
    }
}

std::string TFolderChange::Failed_Open_Message(const std::exception& e)
{
    std::string msg = "<b>Could not open the database. </b><hr width=400>";
    std::string text = e.what();
    if (dynamic_cast<const EFDDBEngineException*>(&e)) {
        text = Replace_All(text, "\r", "<br>");
        // The search resumes 12 characters on, the length of the inserted text, so the word just
        // put in is not found and wrapped again.
        for (std::size_t at = Find_Text(text, "error"); at != std::string::npos; at = Find_Text(text, "error", at + 12))
            text.replace(at, 5, "<b>Error</b>");
        text += "<br>" + db_.Failed_SQL(e);
    }
    msg += text + "<br><br><u>Connection Parameters:</u>";
    for (const std::string& line : db_.Connection_Params()) {
        const std::size_t eq = line.find('=');
        const std::string name = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        // The password is replaced by one star per character, so "Password=abc" shows as
        // "Password=***"; the message is both displayed and logged.
        msg += "<br><i>" + (Same_Text(Trim(name), "Password") ? name + "=" + std::string(value.size(), '*') : line) + "</i>";
    }
    return msg;
}

void TFolderChange::Open_Loop()
{
    // A round repeats only after the user agreed to create the missing database. Failures leave
    // the loop as exceptions.
    while (Open_Round()) {
    }
}

bool TFolderChange::Ask_Create_Missing_Database(const std::string& File)
{
    TTaskDialog dlg;
    dlg.Caption = "Project Database Not Found";
    dlg.Title = "The database of this project is missing";
    dlg.Text = File;
    dlg.ExpandedText = "The project folder \"" + Exclude_Trailing_Separator(P) + "\" names the database \"" + File +
                       "\", but neither that file nor any other database is in the folder: it may have been moved, "
                       "renamed or deleted. Create a new, empty database to go on with this folder, or cancel and "
                       "open the project again once its database is back.";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbCancel};
    dlg.CommandLinks = true;
    dlg.Buttons = {{100, "Create a new, empty database", ""}};
    // Cancel is the default and also the answer of a batch run, so an empty database is never put
    // in place of a missing one without a deliberate click.
    dlg.DefaultButton = mrCancel;
    dlg.BatchResult = mrCancel;
    dlg.Execute();
    return dlg.ModalResult == 100;
}

void TFolderChange::Report(const std::exception& e)
{
    // The tests run from the special to the general: a login error is also an open error, so it
    // has to be tested first to get its own message.
    if (dynamic_cast<const EAbort*>(&e)) {
        Log(e.what());  // the user said no: nothing more to show
    } else if (dynamic_cast<const EChangeFolderError*>(&e)) {
        Message_Dlg(e.what(), mtInformation, {mbOK});
    } else if (dynamic_cast<const EDatabaseLoginError*>(&e)) {
        Message_Dlg(std::string("The Project was not changed. ") + e.what(), mtError, {mbOK});
    } else if (dynamic_cast<const EDatabaseOpenError*>(&e)) {
        Devavu_Error(e.what(), 1074);
    } else {
        Html_Message_And_Log(e.what());
    }
}

// Brings back the project from the snapshot: folder and settings first, then connection parameters
// and dictionary, and finally the database. It runs inside Run's handler, so an error in here
// travels on to the caller of SetFolder.
void TFolderChange::Rollback()
{
    wizard_.reset();
    if (noPrevious_) {
        // Nothing was open before: no project at all, not a half-opened one.
        proj_.Discard_Ini();
        proj_.fFolder.clear();
        db_.Close_Project();
        // Empty parameters make the next Run see that there is no open project to take a snapshot
        // of.
        db_.Set_Connection_Params({});
        return;
    }
    std::vector<std::string> params;
    const std::string old = state_.RestoreState(proj_, &params);
    proj_.fFolder = old;
    Change_Directory(old);
    // Opened only when the restored state brought no settings object with it.
    if (!proj_.Ini()) {
        proj_.Open_Ini(Project_Ini_Filename(old, "_"));
        proj_.UpdateProjectIniFile();
    }
    // The project open again is the one the next start opens, whatever a refusal on the way
    // did to the setting.
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", old);
    if (DNA) DNA->Write_Global_INI();
    db_.Suspend_Notifications();
    try {
        db_.Close_Project();
        db_.Set_Connection_Params(params);
        db_.Open_Dictionary(old + "System/", false, proj_.ExecuteScripts);
    } catch (...) {
        db_.Resume_Notifications();
        throw;
    }
    db_.Resume_Notifications();
    db_.Open_Database();
}

// ============================================================ the project object's side

void TProjectData::SetFolder(const std::string& Value)
{
    // Pending settings of the open project are saved first, while its settings file is still the
    // current one. Naming the folder that is already open then ends the call, whereas an empty
    // value goes on to Run.
    if (fIniFile) UpdateProjectIniFile();
    if (!Value.empty() && Same_Text(With_Separator(Trim(Value)), fFolder)) return;
    IProjectOpener* opener = Project_Opener();
    if (!opener) throw EInvalidOperation("No project database is registered; the project folder cannot be changed.");
    TFolderChange change(*this, *opener);
    // Hides the gauges and the progress window on every way out, including an exception from the
    // rollback.
    struct TCleanup {
        ~TCleanup()
        {
            if (Current_Logger) Current_Logger->Hide_Gauges();
            if (Devavu) Devavu->Hides();
        }
    } cleanup;
    change.Run(Value);
}

void TProjectData::CreateNewProject(const std::string& aFolder)
{
    // The folder travels in NewFolder because the argument of SetFolder is taken up by the marker.
    // Run uses it as the wizard's proposal.
    NewFolder = aFolder;
    SetFolder(kPromptForSource);
}

void TProjectData::CheckDatabaseVersion()
{
    // Returns when both versions are high enough, upgrades them when the installation is recent
    // enough, and otherwise refuses with EChangeFolderError, which Open_Round passes on to the
    // rollback. Without an opener there is nothing to check.
    IProjectOpener* db = Project_Opener();
    if (!db) return;
    const int dataVersion = db->Data_Version();
    const int dictVersion = db->Dictionary_Version();
    if (dataVersion >= Required_Data_Version && dictVersion >= Required_Data_Version) return;
    const int installed = DNA ? DNA->Last_Installation_Date() : 0;
    if (installed >= Required_Installation_Date) {
        // Data of version 30 or lower are not upgraded in place.
        if (dataVersion <= 30) {
            Html_Message_And_Log("<p><small><font color=\"red\">This database is from a previous version of Vantrel</font></small></p>"
                                 "<p>Please create a new Vantrel project, basing it on this one. </p>&nbsp;&nbsp;&nbsp;<i>" +
                                 fFolder + "</i>");
            // Clears the stored folder so that the next start does not run into this project
            // again. Rollback then stores the previous project's folder, if there was one.
            Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", "");
            if (DNA) DNA->Write_Global_INI();
            db->Close_Location_List();
            throw EChangeFolderError("Cannot open database");
        }
        try {
            const bool wasOpen = db->Location_List_Active();
            // The dictionary goes first, because the database is then brought up to what the
            // dictionary says.
            db->Update_Dictionary(ExecuteScripts);
            db->Check_Database(ExecuteScripts);
            // The script was only written, so the stored version must not be raised; the exception
            // keeps the unchanged database from being opened as if it were current.
            if (!ExecuteScripts)
                throw EChangeFolderError(
                    "The database upgrade script was generated but not executed. Execute the script before opening this project.");
            if (wasOpen && !db->Location_List_Active()) db->Open_Location_List();
            // Written last: an upgrade that fails on the way leaves the old number, and the next
            // opening tries again.
            db->Set_Data_Version(db->Dictionary_Version());
        } catch (const EChangeFolderError&) {
            throw;
        } catch (const std::runtime_error& e) {
            throw Exception(std::string("Error updating the Data Dictionary.\r\n") + e.what());
        }
        return;
    }
    // An installation older than the data it must open cannot upgrade them: the project is
    // refused and the one open before stays open.
    const std::string rule = "<hr>";
    const std::string indent = "&nbsp;&nbsp;&nbsp;";
    Html_Message_And_Log("<p><b><font color=\"red\">Your Data Dictionary / Database is out of date and your current installation "
                         "was not installed with the Installer.</font></b></p><p><i>The Required Data Version is <b>" +
                         std::to_string(Required_Data_Version) + "</b></i></p>" + indent + "Data Dictionary version = " +
                         std::to_string(dictVersion) + rule + indent + "Database version = " + std::to_string(dataVersion) + " " +
                         rule + "<p><i>The Required Program Version is on or after <b>" + Day_Text(Required_Installation_Date) +
                         "</b></i></p>" + indent + "Last Installation = " + Day_Text(installed) + rule + indent +
                         "Vantrel Executable = " + Day_Text(DNA ? DNA->Executable_Date : 0) + rule);
    throw EChangeFolderError("The project was not opened: its data version " + std::to_string(dataVersion) +
                             " is below the required version " + std::to_string(Required_Data_Version) +
                             " and this installation cannot upgrade it.");
}
