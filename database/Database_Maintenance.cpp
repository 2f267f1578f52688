#include "database/Database_Maintenance.h"

#include "core/TextHelpers.h"
#include "database/BoreholeManagerPageAsyncLoader.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/FDConnection.h"
#include "platform/ODBCEngine.h"
#include "settings/Logger.h"

#include <sql.h>
#include <odbcinst.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<TFDConnection> Open_File(const std::string& Database, int Busy_Timeout)
{
    if (Trim(Database).empty()) throw EDatabaseError("The project database has no file name.");
    auto c = std::make_unique<TFDConnection>();
    c->Params().SetDriverID("SQLite");
    c->Params().SetDatabase(Database);
    c->Params().SetValue("BusyTimeout", std::to_string(Busy_Timeout));
    c->LoginPrompt = false;
    c->Open();
    return c;
}

// The engine's error as the maintenance error of the step.
template <typename Body>
void Run_Step(const std::string& Step, Body&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        throw EDatabaseError(Step + " failed: " + e.what());
    }
}

std::string Installer_Error()
{
    std::string text;
    for (WORD i = 1; i <= 8; ++i) {
        DWORD code = 0;
        char message[SQL_MAX_MESSAGE_LENGTH] = {};
        WORD length = 0;
        if (SQLInstallerError(i, &code, message, sizeof message, &length) != SQL_SUCCESS) break;
        if (!text.empty()) text += " ";
        text += message;
    }
    return text.empty() ? std::string("the driver manager gave no reason") : text;
}

void Access_Setup(const std::string& Step, const std::string& Attributes, const std::string& Database)
{
    if (Trim(Database).empty()) throw EDatabaseError("The project database has no file name.");
    std::string missing;
    const std::string driver = ChooseODBCDriver(mkMSAccess, std::string(), ODBCDriverNames(), missing);
    if (driver.empty()) throw EDatabaseError(Step + " failed: no MS Access ODBC driver is installed (" + missing + ").");
    // Pairs end with NUL, the list with a second one.
    std::string pairs = Attributes;
    pairs.push_back('\0');
    pairs.push_back('\0');
    if (!SQLConfigDataSource(nullptr, ODBC_ADD_DSN, driver.c_str(), pairs.c_str()))
        throw EDatabaseError(Step + " failed: " + Installer_Error());
}

std::string Quoted_Path(const std::string& Path) { return "\"" + Path + "\""; }

}  // namespace

void Sweep_SQLite(const std::string& Database, int Busy_Timeout)
{
    Run_Step("SQLite Sweep/Vacuum/Compact", [&] { Open_File(Database, Busy_Timeout)->ExecSQL("VACUUM"); });
}

void Analyze_SQLite(const std::string& Database, int Busy_Timeout)
{
    Run_Step("SQLite Analyze", [&] { Open_File(Database, Busy_Timeout)->ExecSQL("ANALYZE"); });
}

void Check_SQLite(const std::string& Database, ILogger* Log, int Busy_Timeout)
{
    std::vector<std::string> lines;
    Run_Step("SQLite Integrity check", [&] {
        auto c = Open_File(Database, Busy_Timeout);
        std::unique_ptr<TDataSet> rows;
        c->ExecSQL("PRAGMA integrity_check", rows);
        for (; rows && !rows->Eof(); rows->Next()) lines.push_back(rows->Fields()[0].AsString());
    });
    for (const std::string& l : lines)
        if (Log) Log->Add(l);
    if (lines.size() != 1 || lines.front() != "ok")
        throw EDatabaseError("SQLite Integrity check failed: " + (lines.empty() ? std::string("no answer") : lines.front()));
}

void Repair_Access(const std::string& Database, const std::string& Password)
{
    std::string attributes = "REPAIR_DB=" + Quoted_Path(Database);
    if (!Password.empty()) attributes += std::string(1, '\0') + "PWD=" + Password;
    Access_Setup("Repair", attributes, Database);
}

void Compact_Access(const std::string& Database, const std::string& Password)
{
    std::string attributes = "COMPACT_DB=" + Quoted_Path(Database) + " " + Quoted_Path(Database) + " General";
    if (!Password.empty()) attributes += std::string(1, '\0') + "PWD=" + Password;
    Access_Setup("Compact", attributes, Database);
}

std::string Db_Maintenance_Done_Text(TDb_Maintenance Item)
{
    switch (Item) {
    case TDb_Maintenance::Repair_Access: return "Repair completed OK";
    case TDb_Maintenance::Compact_Access: return "Compact completed OK.";
    case TDb_Maintenance::Sweep_SQLite: return "SQLite Sweep/Vacuum/Compact completed OK";
    case TDb_Maintenance::Analyze_SQLite: return "SQLite Analyze completed OK";
    case TDb_Maintenance::Check_SQLite: return "SQLite Integrity check completed OK";
    }
    return {};
}

bool Run_Db_Maintenance(TDb_Maintenance Item, int Busy_Timeout)
{
    if (!dmf) {
        if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    TFDConnection& c = dmf->dmConnection;
    const TDataSetState state = dmf->qLocNames.State();
    if (state == dsEdit || state == dsInsert) dmf->qLocNames.Post();
    // A worker's statement or connection would keep the file busy.
    Stop_All_Page_Loaders();
    const std::string database = c.Params().Value("Database");
    const std::string password = c.Params().Value("Password");
    c.Close();
    bool ok = false;
    try {
        switch (Item) {
        case TDb_Maintenance::Repair_Access: Repair_Access(database, password); break;
        case TDb_Maintenance::Compact_Access: Compact_Access(database, password); break;
        case TDb_Maintenance::Sweep_SQLite: Sweep_SQLite(database, Busy_Timeout); break;
        case TDb_Maintenance::Analyze_SQLite: Analyze_SQLite(database, Busy_Timeout); break;
        case TDb_Maintenance::Check_SQLite: Check_SQLite(database, Current_Logger, Busy_Timeout); break;
        }
        ok = true;
    } catch (const std::exception& e) {
        Devavu_Error_Or_Log(e.what());
    }
    try {
        dmf->OpenDataBase();
    } catch (const std::exception& e) {
        Devavu_Error_Or_Log(e.what());
        return false;
    }
    if (ok) Message_Dlg(Db_Maintenance_Done_Text(Item), mtInformation, {mbOK});
    return ok;
}
