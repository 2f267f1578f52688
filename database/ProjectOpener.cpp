/*
 * Provides the single steps of opening, checking and creating a project, each acting on the
 * borehole module's connection or on the global data dictionary module. The methods hold no
 * sequence of their own beyond a step, so the caller decides the order, such as setting parameters
 * before connecting. Most dictionary work goes through Dict, which insists that the module exists,
 * while closing and status queries tolerate its absence. Describe_Folder stands apart: it inspects
 * a folder through its own connection and leaves the module's one alone.
 */
#include "database/ProjectOpener.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/BoreholeManagerPages.h"
#include "database/Db_Dataf.h"
#include "database/DictData.h"
#include "database/NewProjectWizard.h"
#include "database/VnDmF.h"
#include "platform/DbErrors.h"
#include "settings/Logger.h"

// Turns a null dictionary module into a clear exception, so callers can use the reference without
// a check.
TdmDict& TDmfProjectOpener::Dict() const
{
    if (!dmDict) throw EInvalidOperation("The data dictionary module does not exist; a project cannot be opened.");
    return *dmDict;
}

std::vector<std::string> TDmfProjectOpener::Connection_Params() { return dm_.dmConnection.Params().Lines(); }

void TDmfProjectOpener::Set_Connection_Params(const std::vector<std::string>& Params)
{
    // The connection is closed before its parameters change, and it is left closed: Connect must
    // follow. The old parameters are cleared, not merged, so Params has to be a complete set such
    // as Connection_Params returns.
    if (dm_.dmConnection.Connected()) dm_.dmConnection.Close();
    TFDConnectionDefParams& p = dm_.dmConnection.Params();
    p.Clear();
    for (const std::string& line : Params) p.Add(line);
}

std::string TDmfProjectOpener::Connection_Driver() { return dm_.dmConnection.DriverName(); }

std::string TDmfProjectOpener::RDBMS_Name(const std::string& Driver)
{
    try {
        return TDBBaseData::RDBMS(Driver);
    } catch (const Exception&) {
        // A driver that has no known database system is shown under its own name, which keeps this
        // usable inside log and error messages.
        return Driver;
    }
}

void TDmfProjectOpener::Close_Project()
{
    if (dm_.dmConnection.Connected()) dm_.dmConnection.Close();
    if (dmDict) dmDict->CloseDictionary();
}

void TDmfProjectOpener::Close_Connection()
{
    if (dm_.dmConnection.Connected()) dm_.dmConnection.Close();
}

void TDmfProjectOpener::Close_Dictionary()
{
    if (dmDict) dmDict->CloseDictionary();
}

void TDmfProjectOpener::Connect()
{
    if (!dm_.dmConnection.Connected()) dm_.dmConnection.Open();
}

// Tells whether the configured database is absent, without opening it. File databases are tested
// on disk, and a blank path counts as absent; SQL Server is asked for its catalog. For any other
// system the answer is false, which means "not known to be absent".
bool TDmfProjectOpener::Database_Missing()
{
    const TFDConnectionDefParams& p = dm_.dmConnection.Params();
    const std::string database = p.Database();
    switch (dm_.dmConnection.RDBMSKind()) {
    case mkSQLite:
    case mkMSAccess: return Trim(database).empty() || !File_Exists(database);
    case mkMSSQL: return !TdmDict::IsDatabasesOnServer(p.Lines(), database);
    default: return false;
    }
}

bool TDmfProjectOpener::Database_On_Server(const std::vector<std::string>& Params, const std::string& Catalog)
{
    return TdmDict::IsDatabasesOnServer(Params, Catalog);
}

std::string TDmfProjectOpener::Failed_SQL(const std::exception& E)
{
    // Only database engine errors carry a statement; every other exception gives an empty string.
    if (const auto* engine = dynamic_cast<const EFDDBEngineException*>(&E)) return engine->SQL;
    return std::string();
}

// The login and script settings are filled in even if no connection can be made, so a caller must
// test Connected before relying on the version and product fields.
TFolderDescription TDmfProjectOpener::Describe_Folder(const std::string& Folder)
{
    TFolderDescription d;
    TDBBaseData data(Folder);
    d.UserId = data.UserId;
    d.Password = data.Password;
    d.ExecuteScripts = data.ExecuteScripts;
    d.DataSourceFixed = data.DataSourceFixed;
    d.LoginOverride = data.LoginOverride;
    if (!data.Conn) return d;
    d.Params = data.Conn->Params().Lines();
    const TFDRDBMSKind kind = data.Conn->RDBMSKind();
    // Opening a local file that is not there would make an empty database of it.
    if ((kind == mkSQLite || kind == mkMSAccess) && !File_Exists(data.Conn->Params().Database())) return d;
    try {
        data.Conn->Open();
        d.Connected = data.Conn->Connected();
        if (d.Connected) {
            d.DBVersion = data.DBVersion();
            d.ProductName = data.VantrelVersion(d.ProductVersion);
        }
    } catch (const Exception& e) {
        Current_Logger->Add("Warning: " + e.Message());
        // Reset because the failure may come after a successful open, while the versions are being
        // read. DBVersion can then already be set although Connected is false.
        d.Connected = false;
    }
    return d;
}

void TDmfProjectOpener::Suspend_Notifications()
{
    // This is a plain switch, not a counter: after two suspensions a single Resume_Notifications
    // turns the observers on again.
    if (dm_.Subject()) dm_.Subject()->SetNotifyObservers(false);
}

void TDmfProjectOpener::Resume_Notifications()
{
    if (dm_.Subject()) dm_.Subject()->SetNotifyObservers(true);
}

// With the handler removed, opening the connection no longer runs the module's after-connect work.
// Attach_After_Connect restores it for later openings, and After_Connect runs it once by hand on
// the connection as it is.
void TDmfProjectOpener::Detach_After_Connect() { dm_.dmConnection.AfterConnect = nullptr; }

void TDmfProjectOpener::Attach_After_Connect()
{
    // The handler keeps a plain pointer to the module, so the module must exist for as long as the
    // handler is attached.
    Tdmf* dm = &dm_;
    dm_.dmConnection.AfterConnect = [dm](TFDConnection& c) { dm->dmConnectionAfterConnect(c); };
}

void TDmfProjectOpener::After_Connect() { dm_.dmConnectionAfterConnect(dm_.dmConnection); }

void TDmfProjectOpener::Notify_Connected() { dm_.Notify(coConnected); }

void TDmfProjectOpener::Open_Database() { dm_.OpenDataBase(); }

bool TDmfProjectOpener::Location_List_Active() { return dm_.qLocNames.Active(); }

void TDmfProjectOpener::Close_Location_List() { dm_.qLocNames.Close(); }

void TDmfProjectOpener::Open_Location_List() { dm_.qLocNames.Open(); }

bool TDmfProjectOpener::Dictionary_Exists(const std::string& Folder, std::string& Msg)
{
    bool server = false;
    if (Dict().TestDictionaryExists(Folder, &dm_.dmConnection, Msg, server)) return true;
    // A folder without any dictionary file is a project that has not had one yet (a new or a
    // scripted one): it gets the master's, and nothing is wrong. A missing part of a dictionary
    // is still named.
    bool any = false;
    // The table name is appended directly, so Folder must end with a separator. One existing file
    // is enough to treat the dictionary as incomplete instead of not yet created.
    for (const auto& item : Dict().DictTables()) any = any || File_Exists(Folder + item->TableName + ".xml");
    // The result is false in both cases; only the message differs. The test's own message stays
    // when some file exists or when the server flag is set.
    if (!any && !server)
        Msg = "Info: The project has no data dictionary of its own yet; it gets a copy of the master dictionary.";
    return false;
}

void TDmfProjectOpener::Copy_Master_Dictionary(const std::string& Folder)
{
    TdmDict& dict = Dict();
    // The dictionary is closed before its files are replaced and is not reopened here;
    // Open_Dictionary has to follow.
    dict.CloseDictionary();
    dict.CopyCdFiles(dict.Config_Folder, Folder);
}

void TDmfProjectOpener::Open_Dictionary(const std::string& Folder, bool SkipTest, bool ExecuteScripts)
{
    Dict().OpenDictionary(Folder, &dm_.dmConnection, SkipTest, ExecuteScripts);
}

std::vector<std::string> TDmfProjectOpener::Dictionary_Files()
{
    std::vector<std::string> names;
    // Returning early also covers a null module, since Dictionary_Open tests for it, so Dict
    // cannot raise in this method.
    if (!Dictionary_Open()) return names;
    Dict().GetCdFilenames(&names);
    std::vector<std::string> bare;
    // Blank entries are dropped and folders stripped, leaving bare file names.
    for (const std::string& n : names)
        if (!Trim(n).empty()) bare.push_back(Extract_File_Name(n));
    return bare;
}

std::string TDmfProjectOpener::Dictionary_Folder() { return dmDict ? dmDict->CurrentPath() : std::string(); }

bool TDmfProjectOpener::Test_Dictionary_Upgrade(const std::string& Folder) { return Dict().TestDictionaryUpgrade(Folder); }

void TDmfProjectOpener::Fix_Tables_For_Unicode(const std::string& Folder) { Dict().FixTablesForUnicode(Folder); }

bool TDmfProjectOpener::Dictionary_Open() { return dmDict && dmDict->cdTable.Active(); }

int TDmfProjectOpener::Dictionary_Version() { return Dict().Version(); }

void TDmfProjectOpener::Update_Dictionary(bool ExecuteScripts) { Dict().UpdateDictionary(std::string(), nullptr, ExecuteScripts); }

void TDmfProjectOpener::Check_Database(bool ExecuteScripts) { Dict().CheckDb(dm_.dmConnection, nullptr, ExecuteScripts); }

void TDmfProjectOpener::Check_Tables() { Dict().CheckTables(dm_.dmConnection, true); }

void TDmfProjectOpener::Repair_Composite_Page_Dictionary() { RepairCompositePageDictionary(dm_.dmConnection, Dict()); }

int TDmfProjectOpener::Data_Version() { return dm_.Version(); }

void TDmfProjectOpener::Set_Data_Version(int Value) { dm_.SetVersion(Value); }

void TDmfProjectOpener::Report_Creation_Script(const std::string& DatabaseName)
{
    TdmDict& dict = Dict();
    // Works from the master dictionary, opened without a connection. The dictionary is closed on
    // success and on failure alike, so a caller that needs the project's own one must open it
    // afterwards.
    dict.OpenDictionary(dict.Config_Folder, nullptr, false, false);
    try {
        std::string script;
        dict.CreateNewDatabaseScript(DatabaseName, script, dm_.dmConnection.RDBMSKind());
        dict.ReportScript(dm_.dmConnection, script);
    } catch (...) {
        dict.CloseDictionary();
        throw;
    }
    dict.CloseDictionary();
}

void TDmfProjectOpener::Create_Database(const std::string& Folder, const std::string& DatabaseName,
                                        const std::string& TemplateFolder, bool ExecuteScripts)
{
    TdmDict& dict = Dict();
    TFDConnection& conn = dm_.dmConnection;
    // The order matters: the database is created first, then the dictionary is copied, and only
    // from that open dictionary can the script for the tables be generated and run.
    dict.CreateDatabase(conn);
    // An empty TemplateFolder selects the master dictionary; otherwise the new project takes over
    // the template's one.
    dict.CopyDD(TemplateFolder.empty() ? dict.Config_Folder : TemplateFolder, Folder, nullptr, &conn, ExecuteScripts);
    // An inactive table is the sign that the copy did not succeed. Stopping here prevents a script
    // from being built without a dictionary.
    if (!dict.cdTable.Active()) throw Exception("The data dictionary could not be copied into " + Folder + "System/.");
    Current_Logger->Add("Scripting the new database ...");
    std::string script;
    dict.CreateNewDatabaseScript(DatabaseName, script, conn.RDBMSKind());
    Current_Logger->Add("Creating the new " + RDBMS_Name(conn.DriverName()) + " database ...");
    if (!dict.ExecuteDDLScript(conn, script, true))
        throw Exception("The new " + RDBMS_Name(conn.DriverName()) + " database could not be created: " + conn.Params().Database());
}

// Each call makes a new wizard, which belongs to the caller.
std::unique_ptr<INewProjectWizard> TDmfProjectOpener::Create_Wizard() { return std::make_unique<TdlgNewDB>(); }
