#include "database/Db_Dataf.h"

#include "core/TextHelpers.h"
#include "database/IniSelectionForm.h"
#include "platform/ClientDataSet.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/DbPassword.h"
#include "platform/ODBCEngine.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct TDriverName {
    const char* rdbms;
    const char* driver;
};

constexpr TDriverName kDrivers[] = {
    {"SQLite", "SQLite"},       {"Microsoft SQL Server", "MSSQL"}, {"MS Access", "MSAcc"},
    {"MySQL", "MySQL"},         {"IBM DB2 Server", "DB2"},         {"Oracle", "Ora"},
    {"Sybase SQL Anywhere", "ASA"}, {"Advantage", "ADS"},          {"InterBase", "IBLite"},
    {"Firebird", "FB"},         {"BlackfishSQL", "TDBX"},          {"PostgreSQL", "PG"},
    {"NexusDB", "Nexus"},       {"DataSnap", "DS"},                {"Informix", "Infx"},
    {"Teradata", "TData"},      {"Other", "ODBC"},
};

bool Contains_Text(const std::string& text, const std::string& part) { return Find_Text(text, part) != std::string::npos; }

bool Ends_With_Text(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && Same_Text(text.substr(text.size() - suffix.size()), suffix);
}

std::string Strip_Delim(std::string s)
{
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string Last_Component(const std::string& folder)
{
    const std::string f = Strip_Delim(folder);
    const size_t p = f.find_last_of('/');
    return p == std::string::npos ? f : f.substr(p + 1);
}

// File names of a folder in the order the file system lists them; a folder that does not
// exist raises.
std::vector<std::string> List_Files(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) throw EDirectoryNotFoundException("Could not find a part of the path '" + folder + "': " + ec.message());
    for (const auto& e : it) {
        std::error_code fe;
        if (e.is_regular_file(fe)) names.push_back(e.path().filename().string());
    }
    return names;
}

// The file of the folder with this name, compared without case (as the file names of the
// project's own platform are); empty when there is none.
std::string Find_Named_File(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::is_regular_file(folder + "/" + name, ec)) return folder + "/" + name;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::error_code fe;
        if (e.is_regular_file(fe) && Same_Text(e.path().filename().string(), name)) return e.path().string();
    }
    return std::string();
}

// The project settings file: the open project's image when it is that file, else a fresh one.
struct TSettingsFile {
    explicit TSettingsFile(const std::string& file)
    {
        if (Project && Project->Ini() && Project->Ini()->FileName() == file) {
            ini = Project->Ini();
        } else {
            own = std::make_unique<TMemIniFile>(file);
            ini = own.get();
        }
    }
    void Save()
    {
        if (!own) Project->UpdateProjectIniFile();
        else Write_Ini_Atomic(*ini, "project settings file");
    }
    std::unique_ptr<TMemIniFile> own;
    TMemIniFile* ini = nullptr;
};

const char* const kConnParams = "CONNPARAMS";
const char* const kGeneral = "GENERAL";

// A password that earlier versions stored in clear is stored sealed from its first reading on.
void Reseal_Legacy_Password(TSettingsFile& settings, const std::string& clear)
{
    TMemIniFile& ini = *settings.ini;
    try {
        for (const std::string& key : ini.ReadSection(kConnParams))
            if (Same_Text(key, "Password")) ini.WriteString(kConnParams, key, Protect_Password(clear));
        settings.Save();
    } catch (const Exception& e) {
        Current_Logger->Add(std::string("Warning: The stored database password could not be protected: ") + e.what());
    }
}

}  // namespace

// ---- class functions ----

const std::vector<std::string>& TDBBaseData::SQLiteExtensions()
{
    static const std::vector<std::string> e{".sqlite", ".sdb"};
    return e;
}

const std::vector<std::string>& TDBBaseData::AccessExtensions()
{
    static const std::vector<std::string> e{".mdb", ".accdb"};
    return e;
}

std::string TDBBaseData::GetIniFile(const std::string& aFolder, const std::string& aPrefix)
{
    // A user prefix names the settings files "<prefix>_<name>.ini", as the settings store does.
    const std::string prefix = aPrefix.empty() ? std::string() : aPrefix + "_";
    const std::string system = Strip_Delim(aFolder) + "/System";
    std::vector<std::string> names;
    std::error_code ec;
    if (fs::is_directory(system, ec)) {
        for (const auto& n : List_Files(system))
            if (Ends_With_Text(n, ".Ini") && Starts_With_Text(n, prefix) && !Contains_Text(n, "GraphOps")) names.push_back(n);
    }
    if (std::any_of(names.begin(), names.end(), [](const std::string& n) { return Contains_Text(n, "Project"); }))
        names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return Contains_Text(n, "Menus"); }),
                    names.end());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareTextNoCase(a, b) < 0; });
    if (names.empty()) return std::string();
    if (names.size() == 1) return system + "/" + names.front();
    const std::string chosen = Select_INI_File(system, names);
    // Closing the choice without an entry names no settings file.
    return chosen.empty() ? std::string() : system + "/" + chosen;
}

bool TDBBaseData::FindDatabaseOnDisk(const std::string& aFolder, const std::string& extn, std::string& dbFilename)
{
    dbFilename.clear();
    const std::string ext = extn.size() > 0 && extn[0] == '*' ? extn.substr(1) : extn;
    for (const auto& n : List_Files(Strip_Delim(aFolder)))
        if (Ends_With_Text(n, ext) && n.size() > ext.size()) {
            dbFilename = Strip_Delim(aFolder) + "/" + n;
            return true;
        }
    return false;
}

bool TDBBaseData::SearchForDbOnDisk(const std::string& aFolder, TFDConnectionDefParams& aParams)
{
    std::string file;
    for (const auto& e : SQLiteExtensions())
        if (FindDatabaseOnDisk(aFolder, "*" + e, file)) {
            aParams.SetValue("Database", file);
            aParams.SetValue("DriverID", "SQLite");
            aParams.SetValue("LockingMode", "Normal");
            return true;
        }
    for (const auto& e : AccessExtensions())
        if (FindDatabaseOnDisk(aFolder, "*" + e, file)) {
            aParams.SetValue("Database", file);
            aParams.SetValue("DriverID", "MSAcc");
            return true;
        }
    return aParams.Count() > 0;
}

std::string TDBBaseData::Driver(const std::string& RDBMS)
{
    for (const auto& d : kDrivers)
        if (RDBMS == d.rdbms) return d.driver;
    throw Exception("Unknown RDBMS");
}

std::string TDBBaseData::RDBMS(const std::string& DriverId)
{
    for (const auto& d : kDrivers)
        if (DriverId == d.driver) return d.rdbms;
    throw Exception("Unknown Driver Id");
}

void TDBBaseData::GetRDBMS(std::vector<std::string>& List) { List = {"SQLite", "MS Access", "Microsoft SQL Server"}; }

// ---- life ----

TDBBaseData::TDBBaseData(TFDConnection* aConn, const std::string& aFolder)
{
    Conn = aConn;
    fOwned = false;
    ExecuteScripts = true;
    DataSourceFixed = false;
    SetFolder(aFolder);
}

TDBBaseData::TDBBaseData(const std::string& aFolder, const TIniFileLookup& lookup)
{
    ExecuteScripts = true;
    DataSourceFixed = true;
    fOwned = true;
    SetFolder(aFolder);
    OpenFromFolder(lookup);
}

TDBBaseData::~TDBBaseData()
{
    qInsertInfoVal.reset();
    qInfoVal.reset();
    if (fOwned && fOwnedConn) {
        try {
            if (fOwnedConn->Connected()) fOwnedConn->Close();
        } catch (...) {
            // Closing a connection at the end of its life reports to no one.
        }
    }
    fOwnedConn.reset();
}

void TDBBaseData::SetOwned(bool v)
{
    if (!v && fOwnedConn) (void)fOwnedConn.release();
    else if (v && !fOwnedConn && Conn) fOwnedConn.reset(Conn);
    fOwned = v;
}

void TDBBaseData::SetFolder(const std::string& Value) { fFolder = Strip_Delim(Value); }

std::string TDBBaseData::ProjName() const { return Last_Component(fFolder); }

void TDBBaseData::MakeConnection(const TFDConnectionDefParams& params)
{
    fOwnedConn = std::make_unique<TFDConnection>();
    Conn = fOwnedConn.get();
    Conn->Params() = params;
}

void TDBBaseData::InstallHandlers()
{
    Conn->BeforeConnect = [this](TFDConnection& c) { ConnBeforeConnect(c); };
    Conn->OnLogin = [this](TFDConnection& c, TFDConnectionDefParams& p) { ConnLogin(c, p); };
}

void TDBBaseData::OpenFromFolder(const TIniFileLookup& lookup)
{
    const std::string iniFile = lookup ? lookup(fFolder, std::string()) : GetIniFile(fFolder, std::string());
    UserId.clear();
    Password.clear();
    if (iniFile.empty()) {
        TFDConnectionDefParams params;
        if (SearchForDbOnDisk(fFolder, params)) {
            MakeConnection(params);
            Conn->LoginPrompt = false;
        }
        return;
    }
    TSettingsFile settings(iniFile);
    TMemIniFile& ini = *settings.ini;
    if (ini.SectionExists(kConnParams)) {
        TFDConnectionDefParams params;
        for (const std::string& line : ini.ReadSectionValues(kConnParams)) params.Add(line);
        // The stored password is sealed; the connection gets it in clear.
        const std::string stored = params.Password();
        const std::string clear = Unprotect_Password(stored);
        params.SetPassword(clear);
        if (!stored.empty() && !Is_Protected_Password(stored)) Reseal_Legacy_Password(settings, clear);
        MakeConnection(params);
        InstallHandlers();
        UserId = ini.ReadString(kConnParams, "User_Name", "");
        Password = clear;
        ExecuteScripts = ini.ReadBool(kGeneral, "EXECUTE_SCRIPTS", true);
        DataSourceFixed = ini.ReadBool(kGeneral, "DATA_SOURCE_FIXED", true);
        const TFDRDBMSKind kind = Conn->RDBMSKind();
        if (!DataSourceFixed || (kind != mkSQLite && kind != mkMSAccess)) return;

        // A local database is expected to carry the project folder's name.
        const auto& extensions = kind == mkSQLite ? SQLiteExtensions() : AccessExtensions();
        for (const auto& e : extensions) {
            const std::string expected = Find_Named_File(fFolder, ProjName() + e);
            if (!expected.empty()) {
                Conn->Params().SetDatabase(expected);
                return;
            }
        }
        SearchForDbOnDisk(fFolder, Conn->Params());
        const std::string found = Conn->Params().Database();
        // No database file at all: nothing to rename or use. Whoever opens the project says
        // that its database is missing.
        std::error_code missing;
        if (!fs::is_regular_file(found, missing)) return;
        const TFoundChoice choice = AskAboutFoundDatabase(found);
        if (choice == TFoundChoice::Cancel) {
            Conn = nullptr;
            fOwnedConn.reset();
            return;
        }
        if (choice == TFoundChoice::Rename && !RenameFoundDatabase()) return;   // keeps the found file, saves nothing
        WriteConnParams(ini, iniFile);
        settings.Save();
        return;
    }

    // Legacy settings: an OLE DB connection string.
    const std::string source = ini.ReadString(kGeneral, "DATA_SOURCE", "");
    DataSourceFixed = ini.ReadBool(kGeneral, "DATA_SOURCE_FIXED", true);
    TFDConnectionDefParams params;
    if (Trim(source).empty() || Same_Text(Trim(source), "Undefined")) {
        if (!SearchForDbOnDisk(fFolder, params)) return;
        for (int i = 0; i < params.Count(); ++i) ini.WriteString(kConnParams, params.Name(i), params.ValueFromIndex(i));
        ini.WriteBool(kGeneral, "EXECUTE_SCRIPTS", true);
        ini.WriteBool(kGeneral, "DATA_SOURCE_FIXED", true);
        settings.Save();
    } else {
        const std::string provider = Value_After_Key(source, "Provider", ';');
        const std::string dataSource = Value_After_Key(source, "Data Source", ';');
        if (Contains_Text(provider, "Microsoft.Jet.OLEDB") || Contains_Text(provider, "Microsoft.Ace.OLEDB")) {
            std::error_code ec;
            if (!dataSource.empty() && fs::is_regular_file(dataSource, ec)) {
                params.SetValue("Database", dataSource);
                params.SetValue("DriverID", "MSAcc");
            } else if (!SearchForDbOnDisk(fFolder, params)) {
                return;
            }
        } else if (Contains_Text(provider, "MSDASQL") || Contains_Text(provider, "SQLOLEDB") || Contains_Text(provider, "SQLNCLI")) {
            params.SetValue("Database", Value_After_Key(source, "Initial Catalog", ';'));
            params.SetValue("Server", dataSource);
            params.SetValue("DriverID", "MSSQL");
            if (!Value_After_Key(source, "Integrated Security", ';').empty()) params.SetValue("OSAuthent", "Yes");
        }
    }
    MakeConnection(params);
    InstallHandlers();
}

void TDBBaseData::WriteConnParams(TMemIniFile& ini, const std::string&)
{
    const TFDConnectionDefParams& p = Conn->Params();
    for (int i = 0; i < p.Count(); ++i) {
        if (Same_Text(p.Name(i), "Password")) ini.WriteString(kConnParams, p.Name(i), Protect_Password(p.ValueFromIndex(i)));
        else ini.WriteString(kConnParams, p.Name(i), p.ValueFromIndex(i));
    }
}

TDBBaseData::TFoundChoice TDBBaseData::AskAboutFoundDatabase(const std::string& foundFile)
{
    const std::string fileName = fs::path(foundFile).filename().string();
    TTaskDialog dlg;
    dlg.Caption = "Expected Database was not found";
    dlg.Title = "Select how to handle the database for this project";
    dlg.ExpandedText = "Vantrel is expecting the database to have the same name as the project folder \"" + ProjName() +
                       "\", but it was not found in the project folder. However a database with a different name was found \"" +
                       fileName + "\". You may rename the found database or just use it.";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbCancel};
    dlg.CommandLinks = true;
    dlg.Buttons = {{100, "Rename the database to reflect the project name", ""},
                   {101, "Use the found database: \"" + fileName + "\"", ""}};
    dlg.DefaultButton = 100;
    dlg.BatchResult = 101;
    dlg.Execute();
    if (dlg.ModalResult == 100) return TFoundChoice::Rename;
    if (dlg.ModalResult == 101) return TFoundChoice::Use;
    return TFoundChoice::Cancel;
}

// Moves the found database to the project's name; the new path is used only when the move
// worked, and an existing file of that name is never replaced.
bool TDBBaseData::RenameFoundDatabase()
{
    const std::string found = Conn->Params().Database();
    const fs::path foundPath(found);
    const std::string newName = ProjName() + foundPath.extension().string();
    std::string target = found;
    const size_t p = Find_Text(target, foundPath.filename().string());
    if (p != std::string::npos) target.replace(p, foundPath.filename().string().size(), newName);
    std::string why;
    std::error_code ec;
    if (!fs::is_regular_file(found, ec)) why = "the file does not exist";
    else if (fs::exists(target, ec)) why = "a file of that name exists already";
    else {
        for (const char* companion : {"-journal", "-wal"})
            if (fs::exists(found + companion, ec)) why = "the database has unfinished changes (" + found + companion + ")";
    }
    if (why.empty()) {
        fs::rename(found, target, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        Message_Dlg("Unable to rename the database \"" + found + "\" to \"" + newName + "\": " + why +
                        ".\nThe database is used under its present name.",
                    mtError, {mbOK});
        return false;
    }
    Conn->Params().SetDatabase(target);
    return true;
}

// ---- connection handlers ----

void TDBBaseData::ConnBeforeConnect(TFDConnection& conn)
{
    if (conn.DriverName() != "MSSQL") {
        conn.LoginPrompt = false;
        return;
    }
    if (conn.Params().Value("OSAuthent") == "Yes") conn.LoginPrompt = false;
    else conn.LoginPrompt = conn.Params().UserName().empty() || conn.Params().Password().empty();
}

void TDBBaseData::ConnLogin(TFDConnection& conn, TFDConnectionDefParams& params)
{
    const std::string firstUser = params.UserName();
    const std::string firstPassword = params.Password();
    std::string user = firstUser, password = firstPassword;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const auto& dialog = TFDConnection::LoginDialog();
        if (!dialog || !dialog(ProjName(), user, password)) throw EDatabaseLoginError("User cancelled login.");
        params.SetUserName(user);
        params.SetPassword(password);
        try {
            conn.Open();
        } catch (const Exception&) {
            if (attempt == 3) throw EDatabaseLoginError("Unsuccessful login.");
            continue;
        }
        if (user != firstUser) {
            UserId = user;
            LoginOverride |= 1;
        }
        if (password != firstPassword) {
            Password = password;
            LoginOverride |= 2;
        }
        return;
    }
}

// ---- versions ----

int TDBBaseData::DBVersion()
{
    if (!Conn || fDbVersion != -1) return fDbVersion;
    std::int64_t v = -1;
    if (!TryTextToInt64(Trim(ReadString("GENERAL", "Version", "-1")), v)) v = -1;
    fDbVersion = v == -1 ? 0 : static_cast<int>(v);
    return fDbVersion;
}

int TDBBaseData::DictVersion()
{
    if (fFolder.empty() || fDictVersion != -1) return fDictVersion;
    if (Conn && TableExists("ddTable")) {
        const TVariant v = Conn->ExecSQLScalar("SELECT {id SchemaVer} FROM {id ddTable} WHERE {id TableName} = {s Location}");
        if (!v.IsNull()) fDictVersion = static_cast<int>(v.AsInt64());
        return fDictVersion;
    }
    const std::string file = fFolder + "/System/Table.xml";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fDictVersion;
    TClientDataSet table;
    table.LoadFromFile(file);
    const TField* name = table.FindField("TableName");
    const TField* ver = table.FindField("SchemaVer");
    if (name && ver)
        for (table.First(); !table.Eof(); table.Next())
            if (Same_Text(name->AsString(), "Location")) {
                if (!ver->IsNull()) fDictVersion = ver->AsInteger();
                break;
            }
    table.Close();
    return fDictVersion;
}

std::string TDBBaseData::VantrelVersion(int& Ver)
{
    const int db = DBVersion();
    const int dict = DictVersion();
    Ver = static_cast<int>((static_cast<unsigned>(db) << 8) | static_cast<unsigned>(dict));
    if (db == 0 || db == -1 || dict == -1) return "unknown";
    if (db <= 4 && dict <= 4) return "Vantrel14";
    if (db <= 16 && dict <= 16) return "Vantrel15";
    if (db <= 30 && dict <= 30) return "Vantrel16";
    if (db <= 34 && dict <= 34) return "Vantrel17";
    if (db > 34 && dict > 34) return "Vantrel20";
    return "unknown";
}

// ---- project information items ----

bool TDBBaseData::PrepareInfoQueries()
{
    if (qInfoVal) return true;
    NoProjectInfo = !TableExists("ProjectInfo");
    if (NoProjectInfo) return false;
    qInfoVal = std::make_unique<TFDQuery>(Conn);
    qInfoVal->SetSQL("SELECT {id ProjectInfoId}, {id Value} FROM {id ProjectInfo} WHERE {id Item} = :Item and {id Category} = :Category");
    qInfoVal->UpdateOptions().UpdateTableName = "ProjectInfo";
    qInfoVal->UpdateOptions().KeyFields = "ProjectInfoId";
    qInsertInfoVal = std::make_unique<TFDCommand>(Conn);
    qInsertInfoVal->SetCommandText(
        "INSERT INTO {id ProjectInfo} ( {id Item}, {id Category}, {id Value} ) VALUES( :Item, :Category, :Value )");
    return true;
}

std::string TDBBaseData::ReadString(const std::string& Category, const std::string& Item, const std::string& Default)
{
    if (!PrepareInfoQueries()) return Default;
    if (qInfoVal->Active()) qInfoVal->Close();
    qInfoVal->ParamByName("Item").SetAsString(Item);
    qInfoVal->ParamByName("Category").SetAsString(Category);
    qInfoVal->Open();
    std::string result = Default;
    if (!qInfoVal->IsEmpty()) result = qInfoVal->FieldByName("Value").AsString();
    qInfoVal->Close();
    return result;
}

void TDBBaseData::WriteString(const std::string& Category, const std::string& Item, const std::string& Value)
{
    if (!PrepareInfoQueries()) return;
    if (qInfoVal->Active()) qInfoVal->Close();
    qInfoVal->ParamByName("Item").SetAsString(Item);
    qInfoVal->ParamByName("Category").SetAsString(Category);
    qInfoVal->Open();
    if (!qInfoVal->IsEmpty()) {
        if (qInfoVal->FieldByName("Value").AsString() != Value) {
            qInfoVal->Edit();
            qInfoVal->FieldByName("Value").SetAsString(Value);
            qInfoVal->Post();
        }
        qInfoVal->Close();
        return;
    }
    qInfoVal->Close();
    qInsertInfoVal->ParamByName("Item").SetAsString(Item);
    qInsertInfoVal->ParamByName("Category").SetAsString(Category);
    qInsertInfoVal->ParamByName("Value").SetAsString(Value);
    qInsertInfoVal->Execute();
}

std::string TDBBaseData::Report()
{
    int ver = 0;
    std::string vantrel = "unknown";
    try {
        vantrel = VantrelVersion(ver);
    } catch (const Exception&) {
        // A database that cannot be reached is described with what is known of it.
    }
    std::string r = "Folder: " + fFolder + "\rDatabase: " + std::to_string(fDbVersion) + "\rDictionary: " +
                    std::to_string(fDictVersion) + "\rVantrel: " + vantrel;
    if (Conn) {
        r += "\rConnection Params:";
        const TFDConnectionDefParams& p = Conn->Params();
        for (int i = 0; i < p.Count(); ++i) {
            // Extra ODBC keys may carry a password of their own.
            const std::string value = Same_Text(p.Name(i), "Password")     ? std::string()
                                      : Same_Text(p.Name(i), "ODBCAdvanced") ? MaskedODBCConnectionString(p.ValueFromIndex(i))
                                                                             : p.ValueFromIndex(i);
            r += "\r" + p.Name(i) + "=" + value;
        }
    }
    return r;
}

bool TDBBaseData::TableExists(const std::string& APattern)
{
    if (!Conn) throw EDatabaseMissing("No connection to a Database was found to open ");
    std::vector<std::string> names;
    try {
        Conn->GetTableNames("", "", APattern, names, osMy, tkTable | tkView | tkSynonym, true);
    } catch (const EDatabaseLoginError&) {
        throw;
    } catch (const EFDException& e) {
        throw EDatabaseOpenError(e.Message());
    } catch (const Exception& e) {
        if (Conn->Connected()) throw;
        throw EDatabaseOpenError(e.Message());
    }
    return names.size() == 1;
}
