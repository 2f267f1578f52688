#pragma once
// A project folder's database connection: the parameters come from the project settings file
// in the folder's "System/" folder (section [CONNPARAMS]), from a legacy connection string, or
// from a database file found in the folder; a local database is expected to carry the project
// folder's name. The object decides whether a login is needed and runs it, and reads the
// project's version numbers and information items from the database. SQLite is the embedded
// default; SQL Server and MS Access connections are configured the same way and connect only
// where the data-access layer has their drivers.

#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/ProjectDatabase.h"   // EDatabaseOpenError, EDatabaseLoginError, EDatabaseMissing

class TMemIniFile;

class TDBBaseData {
public:
    // The settings-file lookup (folder, prefix): the class's own GetIniFile, or a subclass's.
    using TIniFileLookup = std::function<std::string(const std::string& folder, const std::string& prefix)>;

    // Wraps an existing connection (not owned); reads no settings.
    TDBBaseData(TFDConnection* aConn, const std::string& aFolder);
    // Builds its own connection from the folder; Conn stays null when no database is found.
    explicit TDBBaseData(const std::string& aFolder, const TIniFileLookup& lookup = &TDBBaseData::GetIniFile);
    virtual ~TDBBaseData();
    TDBBaseData(const TDBBaseData&) = delete;
    TDBBaseData& operator=(const TDBBaseData&) = delete;

    // ---- class functions ----
    // The project settings file of a folder ("<folder>/System/<name>"), or empty.
    static std::string GetIniFile(const std::string& aFolder, const std::string& aPrefix);
    // The first file of the folder matching "*<ext>"; false and an empty name when none does.
    static bool FindDatabaseOnDisk(const std::string& aFolder, const std::string& extn, std::string& dbFilename);
    // Finds a SQLite, then an MS Access database in the folder and writes its parameters.
    static bool SearchForDbOnDisk(const std::string& aFolder, TFDConnectionDefParams& aParams);
    static std::string Driver(const std::string& RDBMS);
    static std::string RDBMS(const std::string& DriverId);
    static void GetRDBMS(std::vector<std::string>& List);

    // ---- properties ----
    const std::string& Folder() const { return fFolder; }
    void SetFolder(const std::string& Value);
    std::string ProjName() const;
    int DBVersion();
    int DictVersion();
    bool Owned() const { return fOwned; }
    // Clearing it hands the connection to the caller, who frees it from then on.
    void SetOwned(bool v);

    // ---- operations ----
    std::string VantrelVersion(int& Ver);
    std::string ReadString(const std::string& Category, const std::string& Item, const std::string& Default);
    void WriteString(const std::string& Category, const std::string& Item, const std::string& Value);
    std::string Report();
    bool TableExists(const std::string& APattern);

    // The connection's handlers: the login prompt is decided before connecting, and the login
    // dialog gets at most three attempts.
    void ConnBeforeConnect(TFDConnection& conn);
    void ConnLogin(TFDConnection& conn, TFDConnectionDefParams& params);

    bool NoProjectInfo = false;
    std::string UserId;
    std::string Password;            // never shown, logged or written in clear
    std::uint8_t LoginOverride = 0;  // 1: user name changed at login, 2: password changed
    bool ExecuteScripts = true;
    bool DataSourceFixed = false;
    TFDConnection* Conn = nullptr;

    // Extensions tried, in order.
    static const std::vector<std::string>& SQLiteExtensions();
    static const std::vector<std::string>& AccessExtensions();

private:
    void OpenFromFolder(const TIniFileLookup& lookup);
    void InstallHandlers();
    void MakeConnection(const TFDConnectionDefParams& params);
    bool PrepareInfoQueries();
    void WriteConnParams(TMemIniFile& ini, const std::string& iniFile);
    enum class TFoundChoice { Rename, Use, Cancel };
    TFoundChoice AskAboutFoundDatabase(const std::string& foundFile);
    bool RenameFoundDatabase();

    std::unique_ptr<TFDConnection> fOwnedConn;
    std::string fFolder;
    std::int32_t fDbVersion = -1;
    std::int32_t fDictVersion = -1;
    bool fOwned = false;
    std::unique_ptr<TFDCommand> qInsertInfoVal;
    std::unique_ptr<TFDQuery> qInfoVal;
};
