#pragma once
// What the open project asks of the project database. The project object lives below the
// database layer, so it reaches the database only through these interfaces: the borehole
// database module answers them and registers itself as the project's database when it is
// created (Set_Project_Database); until then the project keeps its values in memory only.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

// Failures of opening a project database: no database was found, it could not be opened, the
// login was refused or cancelled.
VN_DECLARE_EXCEPTION(EDatabaseOpenError, Exception)
VN_DECLARE_EXCEPTION(EDatabaseLoginError, EDatabaseOpenError)
VN_DECLARE_EXCEPTION(EDatabaseMissing, Exception)

class TDataSet;
class TFDConnection;
class TProjectData;

// The project values table (`ProjectInfo`: Category, Item, Value) of a project database.
class IProjectInfo {
public:
    virtual ~IProjectInfo() = default;
    // The row's value, or Default when the row is missing (nothing is written).
    virtual std::string ReadString(const std::string& Category, const std::string& Item, const std::string& Default) = 0;
    // Updates a row whose value differs, inserts a missing row.
    virtual void WriteString(const std::string& Category, const std::string& Item, const std::string& Value) = 0;
    // Floats in the fixed format (text that does not parse gives the default).
    virtual double ReadFloat(const std::string& Category, const std::string& Item, double Default) = 0;
    virtual void WriteFloat(const std::string& Category, const std::string& Item, double Value) = 0;
    // Raises EConvertError for a stored value that is no integer.
    virtual int ReadInteger(const std::string& Category, const std::string& Item, int Default) = 0;
    virtual void WriteInteger(const std::string& Category, const std::string& Item, int Value) = 0;
    // "Item=Value" lines of a category (empty when there are none).
    virtual void ReadSection(const std::string& Category, std::vector<std::string>& Strings) = 0;
};

// The open project's database: its values, its subsite table and the steps of opening a
// project that need the database.
class IProjectDatabase : public IProjectInfo {
public:
    virtual bool Connected() = 0;
    // The connection's driver identifier ("SQLite", "MSAcc", "MSSQL" ...).
    virtual std::string DriverName() = 0;
    // The data version of the database ("General" "Version") and that of its dictionary.
    virtual int DataVersion() = 0;
    virtual int DictionaryVersion() = 0;
    // The subsite table (`ProjectDesc`); inactive until the database is connected.
    virtual TDataSet& SubsiteTable() = 0;
    // Repairs the Borehole Manager pages and their dictionary entries and records the
    // migration in the project settings file.
    virtual void EnsureBoreholeManagerPages(TProjectData& Proj) = 0;
    // The live connection, on which the project changes its stored coordinates in one
    // transaction; null while there is none.
    virtual TFDConnection* Live_Connection() = 0;
    // Multiplies the elevations, total depths and downhole depths of every borehole by Factor,
    // rounded to Decimals; false with the reason.
    virtual bool Convert_Elevations_And_Depths(double Factor, int Decimals, std::string& Error) = 0;
};

// The registered database, or null.
IProjectDatabase* Project_Database();
void Set_Project_Database(IProjectDatabase* Database);

// The connection description of a project folder as its own settings and database tell it.
struct TFolderDescription {
    bool Connected = false;           // its database could be opened
    int DBVersion = 0;                // data version ("General" "Version"), 0 when absent
    std::string ProductName;          // product that wrote the database
    int ProductVersion = 0;
    std::vector<std::string> Params;  // connection parameters (name=value lines)
    std::string UserId;
    std::string Password;
    bool ExecuteScripts = true;
    bool DataSourceFixed = true;
    std::uint8_t LoginOverride = 0;
};

// The new-project wizard: it collects the folder, engine and units of a new project and
// creates nothing itself.
class INewProjectWizard {
public:
    virtual ~INewProjectWizard() = default;
    // Proposes a project based on Template (its folder) with all its boreholes, without the
    // menu settings.
    virtual void Set_Based_On(const std::string& Template) = 0;
    virtual void Set_Engine(const std::string& RDBMS) = 0;
    virtual void Set_Proposed_Folder(const std::string& Folder) = 0;
    virtual std::string Proposed_Folder() const = 0;
    // True when the user finished (the folder passed its checks).
    virtual bool Execute() = 0;
    // What the user chose.
    virtual std::string Folder() const = 0;
    virtual std::vector<std::string> Connection_Params() const = 0;
    virtual bool Execute_Scripts() const = 0;
    virtual std::string Server() const = 0;
    virtual std::string Server_Database() const = 0;
    // Empty: no engine chosen.
    virtual std::string Engine() const = 0;
    virtual bool Based_On_Other_Project() const = 0;
    virtual std::string Template_Folder() const = 0;
    // The coordinate system and units chosen (Z units, XY kind, origin, zones, PROJ text) and
    // the output XY kind.
    virtual TUnitz Units() const = 0;
    virtual TVN_Units Out_XY_Units() const = 0;
    // Copies the template project's settings files, then its data, into the new project.
    virtual void Copy_Settings(const std::string& Folder) = 0;
    virtual void Copy_Data(const std::string& Folder) = 0;
};

// The steps of a project folder change that need the database layer (the connection of the
// borehole database module and the data dictionary module). The database layer registers one.
class IProjectOpener {
public:
    virtual ~IProjectOpener() = default;

    // ---- the connection ----
    virtual std::vector<std::string> Connection_Params() = 0;
    virtual void Set_Connection_Params(const std::vector<std::string>& Params) = 0;
    virtual std::string Connection_Driver() = 0;
    // The display name of a driver's database kind ("SQLite", "Microsoft SQL Server" ...).
    virtual std::string RDBMS_Name(const std::string& Driver) = 0;
    // Closes the connection and the dictionary.
    virtual void Close_Project() = 0;
    virtual void Connect() = 0;
    // Whether the database that the connection names is not there (a local file that does not
    // exist, a server without a database of that name).
    virtual bool Database_Missing() = 0;
    virtual bool Database_On_Server(const std::vector<std::string>& Params, const std::string& Catalog) = 0;
    // The text of the statement that failed in the last database-engine error, if any.
    virtual std::string Failed_SQL(const std::exception& E) = 0;

    // ---- the folder's own description ----
    virtual TFolderDescription Describe_Folder(const std::string& Folder) = 0;

    // ---- notifications and the after-connect step of the borehole module ----
    virtual void Suspend_Notifications() = 0;
    virtual void Resume_Notifications() = 0;
    virtual void Detach_After_Connect() = 0;
    virtual void Attach_After_Connect() = 0;
    // Runs the module's after-connect step once.
    virtual void After_Connect() = 0;
    virtual void Notify_Connected() = 0;
    // Reopens the module's database (connection and location list).
    virtual void Open_Database() = 0;
    virtual bool Location_List_Active() = 0;
    virtual void Close_Location_List() = 0;
    virtual void Open_Location_List() = 0;

    // ---- the dictionary ----
    // Whether the folder (trailing '/') holds a dictionary; Msg says why not.
    virtual bool Dictionary_Exists(const std::string& Folder, std::string& Msg) = 0;
    // Copies the master dictionary of the program-data folder into the folder.
    virtual void Copy_Master_Dictionary(const std::string& Folder) = 0;
    virtual void Open_Dictionary(const std::string& Folder, bool SkipTest, bool ExecuteScripts) = 0;
    virtual bool Dictionary_Open() = 0;
    virtual int Dictionary_Version() = 0;
    // Brings the open dictionary up to the master, then the database up to the dictionary.
    virtual void Update_Dictionary(bool ExecuteScripts) = 0;
    virtual void Check_Database(bool ExecuteScripts) = 0;
    // Checks the tables against a new dictionary; the findings go to the progress window.
    virtual void Check_Tables() = 0;
    virtual void Repair_Composite_Page_Dictionary() = 0;

    // ---- the data version ----
    virtual int Data_Version() = 0;
    virtual void Set_Data_Version(int Value) = 0;

    // ---- a new database ----
    // Writes the creation script of the master dictionary for DatabaseName as a script file for
    // the user to run.
    virtual void Report_Creation_Script(const std::string& DatabaseName) = 0;
    // Creates the connection's database, copies the dictionary into Folder + "System/" (from
    // TemplateFolder when not empty, else from the master) and runs its creation script.
    virtual void Create_Database(const std::string& Folder, const std::string& DatabaseName,
                                 const std::string& TemplateFolder, bool ExecuteScripts) = 0;

    // ---- the new-project wizard ----
    virtual std::unique_ptr<INewProjectWizard> Create_Wizard() = 0;
};

// The registered opener, or null.
IProjectOpener* Project_Opener();
void Set_Project_Opener(IProjectOpener* Opener);
