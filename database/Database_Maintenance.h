#pragma once
// Maintenance of the project database file behind the Borehole Manager's database button: for
// SQLite the sweep (VACUUM), the analysis of every table (ANALYZE, which fills sqlite_stat1)
// and the integrity check (PRAGMA integrity_check, every line it returns sent to the logger);
// for Access the repair and the compaction through the Access ODBC driver's setup call
// (REPAIR_DB, COMPACT_DB). Each runs on a connection of its own to the file and raises an
// EDatabaseError with the engine's text on failure: a database that stays busy (another
// connection reading or writing) past the busy timeout is an error, never a success, and an
// integrity check that finds problems fails with its first finding. The caller closes its
// own connections and stops the page loaders first (Stop_All_Page_Loaders). Main thread.

#include <string>

class ILogger;

// Busy time-out of the maintenance connection, in milliseconds.
inline constexpr int Maintenance_Busy_Timeout = 10000;

void Sweep_SQLite(const std::string& Database, int Busy_Timeout = Maintenance_Busy_Timeout);
void Analyze_SQLite(const std::string& Database, int Busy_Timeout = Maintenance_Busy_Timeout);
// Every line of the check goes to Log when given.
void Check_SQLite(const std::string& Database, ILogger* Log, int Busy_Timeout = Maintenance_Busy_Timeout);

// Through the installed Access ODBC driver; an EDatabaseError names the driver manager's error
// (for example that no Access driver is installed).
void Repair_Access(const std::string& Database, const std::string& Password);
void Compact_Access(const std::string& Database, const std::string& Password);

// The items of the database button's menu.
enum class TDb_Maintenance { Repair_Access, Compact_Access, Sweep_SQLite, Analyze_SQLite, Check_SQLite };
// "Repair completed OK", "Compact completed OK.", "SQLite Sweep/Vacuum/Compact completed OK",
// "SQLite Analyze completed OK", "SQLite Integrity check completed OK".
std::string Db_Maintenance_Done_Text(TDb_Maintenance Item);

// One menu item on the project database of the borehole module: the borehole list posted, the
// page loaders stopped and joined, the module's connection closed; the step run on the file
// named by the connection's "Database"; its success shown in a message box, an error through
// the progress window's error report. The database is reopened in any case. False on error.
bool Run_Db_Maintenance(TDb_Maintenance Item, int Busy_Timeout = Maintenance_Busy_Timeout);
