#pragma once
// Project lookup tables: small named tables of rows that commands consult while they draw or
// model (colour, symbol, raster symbol and bar size by value range, contour levels, synonyms,
// index tables of colours, line styles, patterns and symbols, search sectors, polygons, XY
// points and segments of routes and faults) and the system tables (colour names, rock
// densities, DLG attributes, land-survey grid, well-status symbols). Every kind is one class of
// one family with one life cycle: create, load the definition from the project database or from
// a tab-delimited file (MiscTableLoaders.h), open, look up or edit, save.
//
// In the project database the catalogue ProjectTables names every table by the pair
// (TableName, TableType = the kind's stored name); a kind keeps its rows in its row table, "t"
// and the stored name cut to 20 characters, the rows of one table being those with its
// ProjectTablesId. The row tables of the system kinds (colour names, rock densities, DLG
// attributes, land grid) have no ProjectTablesId: such a table holds every row of its row
// table. System tables are files named by the kind's caption with ".tab", read from the
// program-data folder, else from the shipped tables folder.
//
// Rows are ordered by the kind's indexed columns (ProjectTablesId, SortOrder, MinValue ... in
// that order). The row rules number new rows, drop new rows without data and keep a profile
// table to one row. Main thread only.

#include "core/TypeDefs.h"
#include "platform/DataSet.h"
#include "platform/Field.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFDConnection;
class TDataLoader;

enum TMTableType : std::uint8_t {
    mttUnknown, mttMinMaxColor, mttContour, mttPointmapRange, mttPointmap3DRange, mttRasterSymbolRange, mttXy, mttXyPair, mttXyz,
    mttFaults, mttProfile, mttPolygon, mttPolygons, mttBargraphScale, mttIdwtbSector, mttDw2DtbSector, mttSynonym, mttColorIndex,
    mttLineStyleIndex, mttPatternIndex, mttSymbolIndex, mttColorName, mttDensity, mttDlgAttribute, mttLandGrid, mttWellStatus,
    mttSectionRoute
};
constexpr int kMTableTypeCount = 27;

// By ordinal: the stored name (catalogue TableType, suffix of the row table), the caption (lists,
// and the base name of a kind's system file), the help topic, the enumerator's name.
extern const char* const MTableTypeNames[kMTableTypeCount];
extern const char* const MTableTypeCaptions[kMTableTypeCount];
extern const char* const MTableTypeHelp[kMTableTypeCount];
extern const char* const MTableTypeEnumNames[kMTableTypeCount];

// The kinds that the catalogue lists and creates: all but mttUnknown and mttWellStatus.
bool MTableType_Stored(TMTableType Kind);
// The kinds with the two project columns (ProjectTablesId, SortOrder): 1 to 20 and 26.
bool MTableType_Has_Project_Columns(TMTableType Kind);
// "t" and the stored name, cut to 20 characters.
std::string MTableType_Row_Table(TMTableType Kind);
// The kind of a stored name (without case); mttUnknown when none.
TMTableType MTableType_Of_Name(const std::string& StoredName);

// What a column means; selects the column class the loaders create.
enum TColumnType : std::uint8_t {
    ctBoolean, ctColor, ctDate, ctFile, ctFloat, ctImageFile, ctInteger, ctKey, ctFKey, ctLine, ctMemo, ctMeridian, ctPattern,
    ctString, ctSymbol, ctRasterSymbol
};

// The column classes of the data-access layer (TColorField, TSymbolField, TLineField,
// TPatternField, TMeridianField, TRasterSymbolField, TFileField, TBitmapFileField) mark a
// column's meaning for editors and the text format.

// One column: display label, column name, storage type, meaning, display width, size
// (characters of text, bytes of numbers), shown, part of the row order.
using TVisitFieldProc = std::function<void(const std::string& Title, const std::string& FieldName, TFieldType FieldType,
                                           TColumnType ColumnType, int ColWidth, int FieldWidth, bool IsDisplayed, bool IsIndexed)>;

class TCustomMiscTable {
public:
    virtual ~TCustomMiscTable();
    TCustomMiscTable(const TCustomMiscTable&) = delete;
    TCustomMiscTable& operator=(const TCustomMiscTable&) = delete;

    // Reports the columns in order: the row key, then each class's own.
    virtual void DefineFields(const TVisitFieldProc& DoField);
    // With a connection, the table of that name in the project database (its catalogue entry is
    // made when missing, except in batch mode); without, the tab file AName. Replaces any
    // earlier definition; afterwards DataSet is a closed query or an empty open memory table
    // (none when the catalogue refused the name).
    virtual void LoadTableDefinition(const std::string& AName, TFDConnection* AConnection);
    // The kind's system file when AName is its caption (any case), else the file AName.
    virtual void LoadSysTableDefinition(const std::string& AName);

    // Raise EDatabaseError "The Dataset has not been created." without a definition.
    void Open();
    // Switches filtering off, then posts a pending edit (database) or writes the file.
    void Save();
    void SaveAsTab(const std::string& FileName, char Delimiter);
    void SaveAsTable(const std::string& NewName, TFDConnection* AConnection);

    std::string IndexFieldNames() const;
    void SetIndexFieldNames(const std::string& Names);
    std::int32_t ProjectTablesId() const { return fProjectTablesId; }
    void SetProjectTablesId(std::int32_t Id) { fProjectTablesId = Id; }
    const std::string& SourceTableName() const { return fSourceTableName; }
    void SetSourceTableName(const std::string& Name) { fSourceTableName = Name; }
    TMTableType TableType() const { return fTableType; }
    std::string TableTypeName() const { return MTableTypeNames[fTableType]; }
    std::string TableTypeCaption() const { return MTableTypeCaptions[fTableType]; }
    TDataLoader* TableLoader() const { return fTableLoader.get(); }

    // The row rules the loaders install as the data set's events.
    void RowAfterInsert(TDataSet& DataSet);
    void RowBeforePost(TDataSet& DataSet);
    void RowAfterPost(TDataSet& DataSet);

    std::string HelpLink = "Undefined.htm";
    std::unique_ptr<TDataSet> DataSet;
    TFDConnection* tbConnection = nullptr;  // not owned; null for file tables

protected:
    explicit TCustomMiscTable(TMTableType Kind);
    // The data set, which must exist.
    TDataSet& Rows() const;

private:
    friend class TDataLoader;
    friend class TDbDataLoader;
    friend class TFileDataLoader;

    bool fInsertingRecord = false;
    std::int32_t fProjectTablesId = 0;
    std::string fSourceTableName;
    TMTableType fTableType;
    std::unique_ptr<TDataLoader> fTableLoader;
};

// The kinds with the project columns ProjectTablesId and SortOrder.
class TMiscTable : public TCustomMiscTable {
public:
    void DefineFields(const TVisitFieldProc& DoField) override;

protected:
    using TCustomMiscTable::TCustomMiscTable;
};

// Declares a kind class with its own columns.
#define VN_MISC_TABLE_KIND(Class, Base)                                                       \
    class Class : public Base {                                                              \
    public:                                                                                  \
        Class();                                                                             \
        void DefineFields(const TVisitFieldProc& DoField) override;                           \
                                                                                             \
    protected:                                                                               \
        explicit Class(TMTableType Kind) : Base(Kind) {}                                     \
    };

class TMinMaxColor : public TMiscTable {
public:
    TMinMaxColor();
    void DefineFields(const TVisitFieldProc& DoField) override;
    // The colour of the last row in row order whose range holds g (both bounds included);
    // white with defined false when none does. Opens the table when closed.
    TColor Color(double g, bool& defined);
    // Appends the rows to the 3D point map range table TblName (made when missing), each of size 1.
    void TransferColors(const std::string& TblName);
};

class T3DPointMapRange : public TMiscTable {
public:
    T3DPointMapRange();
    void DefineFields(const TVisitFieldProc& DoField) override;
    // Appends the rows to the colour fill table TblName (made when missing), labels shown.
    void TransferColors(const std::string& TblName);
};

class TBargraphScale : public TMiscTable {
public:
    TBargraphScale();
    void DefineFields(const TVisitFieldProc& DoField) override;
    // The size of the first row in row order whose range holds g (both bounds included); 0 when none does.
    double Size(double g);
};

class TLineStyle : public TMiscTable {
public:
    TLineStyle();
    void DefineFields(const TVisitFieldProc& DoField) override;
    // Style, width and colour of the current row; the wave amplitude is left as it is.
    void SetLine(LType& aLine) const;
};

class TPatternIndex : public TMiscTable {
public:
    TPatternIndex();
    void DefineFields(const TVisitFieldProc& DoField) override;
    // The current row's pattern; its size rounded to a whole number (halves to the even one).
    void SetPattern(Pattern_Rec& aPattern) const;
};

class TPolygons : public TMiscTable {
public:
    TPolygons();
    void DefineFields(const TVisitFieldProc& DoField) override;
    void SetLine(LType& aLine) const;
    void SetPattern(Pattern_Rec& aPattern) const;
};

VN_MISC_TABLE_KIND(TContour, TMiscTable)
VN_MISC_TABLE_KIND(TPointMapRange, TMiscTable)
VN_MISC_TABLE_KIND(TRasterSymbolRange, TMiscTable)
VN_MISC_TABLE_KIND(TXYCoordinate, TMiscTable)
VN_MISC_TABLE_KIND(TXYZText, TMiscTable)
VN_MISC_TABLE_KIND(TProfile, TMiscTable)
VN_MISC_TABLE_KIND(TPolygon, TMiscTable)
VN_MISC_TABLE_KIND(TIDWSolidModelingSector, TMiscTable)
VN_MISC_TABLE_KIND(TDWGriddingSector, TMiscTable)
VN_MISC_TABLE_KIND(TSynonym, TMiscTable)
VN_MISC_TABLE_KIND(TColorIndex, TMiscTable)
VN_MISC_TABLE_KIND(TSymbolIndex, TMiscTable)
VN_MISC_TABLE_KIND(TSectionRoute, TMiscTable)
VN_MISC_TABLE_KIND(TXYPair, TMiscTable)
VN_MISC_TABLE_KIND(TRockDensities, TCustomMiscTable)
VN_MISC_TABLE_KIND(TDLGAttribute, TCustomMiscTable)
VN_MISC_TABLE_KIND(TLandGrid, TCustomMiscTable)
VN_MISC_TABLE_KIND(TWellStatusSymbol, TCustomMiscTable)

// The lookup-table kind of fault segments (the fault database class is TFaults of the gridding
// layer): the columns of an XY pair table.
class TFaultsTable : public TXYPair {
public:
    TFaultsTable();
};

using TFilterList = std::vector<std::int32_t>;

// Named colours by colour system. The colour systems shown while filtering is on are kept in
// the application setting "SYS" "COLORSYSTEMFILTER" (integers joined by ","), read on creation
// and written back when the table goes.
class TColorName : public TCustomMiscTable {
public:
    TColorName();
    ~TColorName() override;
    void DefineFields(const TVisitFieldProc& DoField) override;

    bool Filtered() const;
    // Filtering on shows only the systems of the filter; with an empty filter it stays off.
    void SetFiltered(bool Value);
    const TFilterList& ColorSystemFilter() const { return fSystemFilter; }
    void SetColorSystemFilter(const TFilterList& Filter) { fSystemFilter = Filter; }
    // Accept is left as it is with an empty filter, else it tells whether the row's system is in it.
    void FilterColorRec(TDataSet& DataSet, bool& Accept) const;

    // The integers of a comma-separated list; tokens that are no integer are skipped.
    static TFilterList Parse_Filter(const std::string& Text);

private:
    TFilterList fSystemFilter;
};

// A new table object of the kind's class; null for mttUnknown.
std::unique_ptr<TCustomMiscTable> Create_Misc_Table(TMTableType Kind);

// The colour fill table as intervals (by ascending MinValue when Ordered, else in row order), of
// the connection given or of the open project; empty when there is no such table. A label flag
// left empty takes the column's default: shown.
TColorfill_Array Load_MinMaxColor_Table(const std::string& TableName, bool Ordered, TFDConnection* Connection = nullptr);
