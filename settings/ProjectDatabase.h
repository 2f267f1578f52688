#pragma once
// What the open project asks of the project database. The project object lives below the
// database layer, so it reaches the database only through these interfaces: the borehole
// database module answers them and registers itself as the project's database when it is
// created (Set_Project_Database); until then the project keeps its values in memory only.

#include <string>
#include <vector>

class TDataSet;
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
};

// The registered database, or null.
IProjectDatabase* Project_Database();
void Set_Project_Database(IProjectDatabase* Database);
