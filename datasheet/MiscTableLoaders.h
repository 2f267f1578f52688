#pragma once
// The storage of lookup tables (MiscTables.h): a loader creates a table's row data set with the
// kind's columns, opens and saves it, and moves rows between the table and a tab-delimited text
// file, lines of text, another lookup table, another project database and the datasheet.
// TDbDataLoader serves tables of the project database (a live query over the kind's row table;
// every posted row is stored at once); TFileDataLoader serves tables kept in a text file (a
// memory table, read whole on opening and written whole on saving).
//
// Text format, one line per row, no header; blank lines skipped. Each line's separator is a tab
// when it holds one, else a comma when it holds one, else a blank. Values follow the columns
// after the key (and ProjectTablesId); SortOrder has no value: it is numbered on reading and
// left out on writing. A symbol and its colour are one value "symbol/colour"; a line style,
// width and colour "style/width/colour"; a pattern "number/size/background/foreground/thickness".
// A memo's lines are blank-separated, items with blanks in double quotes. Numbers are written
// in the invariant form ('.' decimals, no grouping); on reading a number that is not invariant
// is taken in the user's form when the line's separator cannot be part of that form (not for
// comma-separated lines where the user's decimal or group separator is the comma). Booleans are
// "True" and "False". "Polyline:" texts (XY pair tables only): a line holding "POLYLINE" starts a
// polyline, lines beginning with ":" are skipped, others hold X and Y separated by a tab; each
// point after the first of a polyline makes one segment row from the point before it.

#include "datasheet/MiscTables.h"

#include <string>
#include <vector>

class TFDConnection;
class TSuperGrid;

class TDataLoader {
public:
    explicit TDataLoader(TCustomMiscTable* A_MiscTable) : fOwner(A_MiscTable) {}
    virtual ~TDataLoader() = default;
    TDataLoader(const TDataLoader&) = delete;
    TDataLoader& operator=(const TDataLoader&) = delete;

    // One column object in the owner's data set (the DoField of database tables).
    void ColField(const std::string& Title, const std::string& FieldName, TFieldType FieldType, TColumnType ColumnType, int ColWidth,
                  int FieldWidth, bool IsDisplayed, bool IsIndexed);
    // A column definition of the owner's memory table, then its column (the DoField of file tables).
    void DefField(const std::string& Title, const std::string& FieldName, TFieldType FieldType, TColumnType ColumnType, int ColWidth,
                  int FieldWidth, bool IsDisplayed, bool IsIndexed);

    // Raises EDatabaseError "No table name specified." for a blank name; frees the old data set.
    virtual void LoadTableDefinition(const std::string& aName);
    virtual void OpenTable() = 0;
    virtual void SaveTable() = 0;

    // The rows of the file or lines replace the table's rows. Raise "The file does not exist "
    // (file), EDatabaseError "The Dataset has not been created." without a definition, and
    // refuse polyline texts for other kinds than XY pair tables before any row changes. Values
    // that do not parse as numbers store 0 and are listed in one information message.
    void LoadFromTab(const std::string& FileName, char delimiter);
    void LoadFromStringList(const std::vector<std::string>& sList, char delimiter);
    // The rows of another open table of the same kind, replacing these rows or appended with
    // SortOrder numbered on from the largest one here; colour names may take one colour system.
    void LoadFromTable(TCustomMiscTable& WrkTable, bool Append, bool OverrideColorSys, int ColorSys);
    // Writes the rows as text lines with the separator; a failure is reported, not raised.
    void SaveAsTab(const std::string& FileName, char delimiter);
    // The rows replace those of the table NewName of the same kind behind AConnection, SortOrder
    // numbered 1, 2, 3 ..., in one transaction. Raises "No database connected." and "Table
    // cannot overwrite itself." (the same name on the table's own connection).
    void SaveAsTable(const std::string& NewName, TFDConnection* AConnection);
    // The points of two datasheet columns (at least 3) become the rows of an X/Y table.
    void LoadFromDatasheet(TSuperGrid& Grid, int X_Column, int Y_Column);

protected:
    // True for the loader of database tables (keys are generated there).
    virtual bool Generated_Keys() const = 0;
    TCustomMiscTable& Owner() const { return *fOwner; }

    TCustomMiscTable* fOwner;
};

class TDbDataLoader : public TDataLoader {
public:
    using TDataLoader::TDataLoader;
    // The catalogue key of the table aName of kind aType on the owner's connection (see
    // Add_Catalogue_Entry).
    int AddTable(TMTableType aType, const std::string& aName);
    // A query over the row table's rows of the catalogue entry; a name the catalogue refuses
    // leaves the owner without a data set after the message "Could not load table ...". Row
    // tables with a column Index in place of SortOrder are ordered by it; with neither, rows are
    // numbered in record order.
    void LoadTableDefinition(const std::string& aName) override;
    void OpenTable() override;
    // Posts a pending edit.
    void SaveTable() override;

protected:
    bool Generated_Keys() const override { return true; }
};

class TFileDataLoader : public TDataLoader {
public:
    using TDataLoader::TDataLoader;
    // An empty open memory table; aName is the file.
    void LoadTableDefinition(const std::string& aName) override;
    void OpenTable() override;
    // A bare name is saved in the program's temporary folder (and becomes the table's name);
    // an empty name or "*.tab" saves nothing.
    void SaveTable() override;

protected:
    bool Generated_Keys() const override { return false; }
};

// The catalogue key of the lookup table aName of kind aType, its entry made when missing and
// the change monitor told; in batch mode a missing entry raises "%s '%s' does not exist."
// (caption, name). -1 for a name holding "*", "\" or "&", without touching the database.
int Add_Catalogue_Entry(TFDConnection& Connection, TMTableType aType, const std::string& aName);
// The key of the entry, 0 when there is none; nothing is made.
int Find_Catalogue_Entry(TFDConnection& Connection, TMTableType aType, const std::string& aName);
