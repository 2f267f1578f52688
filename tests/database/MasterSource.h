#pragma once
// The readable source of the master data dictionary (tables/Master_Dictionary.txt) and the
// builder that turns it into the shipped dictionary files through the dictionary module.

#include <string>
#include <utility>
#include <vector>

struct TSourceFieldType {
    std::string Name, ShortDesc, DataType, SQLName, JetName, XsdName;
    int Length = 0, Prec = 0, Scale = 0;
    bool Fixed = true;
};

struct TSourceField {
    std::string Name, Type, ShortDesc, LongDesc, Default;
    std::string FkTable, FkField, FkResult;
    int Size = 0;
    bool Key = false, AutoInc = false, Required = false, Hidden = false, ReadOnly = false, Computed = false,
         Internal = false;
    std::string Offsets;   // "XYZ" or "X1Y1Z1X2Y2Z2": a line of offset columns, not a field
};

struct TSourceIndex {
    std::string Name;
    bool Primary = false, Unique = false, Nulls = false, Preferred = false;
    std::vector<std::pair<std::string, bool>> Fields;   // name, ascending
};

struct TSourceTab {
    bool Present = false;
    std::string Caption;
    int CreateTab = 0, Background = 0, HelpContext = 0;
};

struct TSourceTable {
    std::string Name, ShortDesc, LongDesc;
    std::vector<TSourceField> Fields;
    std::vector<TSourceIndex> Indexes;
    TSourceTab Tab;
};

struct TMasterSource {
    int Version = 0;
    std::vector<TSourceFieldType> Types;
    std::vector<TSourceTable> Tables;
};

// Raises std::runtime_error naming the line of a malformed entry.
TMasterSource Parse_Master_Source(const std::string& fileName);
TMasterSource Parse_Master_Source_Text(const std::string& text);
// A small dictionary for a test: the master's field types and the given tables.
TMasterSource Small_Source(const std::string& tablesText);

// The files of the master dictionary, written into folder (trailing '/').
extern const std::vector<std::string> kMasterFiles;
void Build_Master_Dictionary(const TMasterSource& source, const std::string& folder);
