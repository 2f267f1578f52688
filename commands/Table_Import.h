#pragma once
// Tables read from files into a datasheet: the reader family of the import commands (175 CSV,
// 813 delimited text, 836 Excel worksheet), of the command data sources and of the column-map
// window.
//
// TImp2TY holds what every source has (file, header rules, column definitions, target sheet)
// and the import loop; TCSV2TY reads CSV through the CSV reader, delimited text after
// normalising it into CSV in memory; TXls2TY (Xls_Import.h) reads a worksheet. The
// time-series variants take their settings from their caller instead of the settings store.
// Settings are read from the option section Primary (read-or-create): "INPUT_FILE",
// "USE_COLUMN_DEFS", "ONE_ROW", "TWO_ROWS", "HEADER_LINES_TO_SKIP", the definitions of section
// Primary + "Cols", and for text "USE_SOURCE_NUMBER_FORMAT", "SOURCE_DECIMAL_SEPARATOR",
// "SOURCE_THOUSANDS_SEPARATOR", "DELIMITER", "COLLAPSE_DELIMITERS", "DECIMATION_INTERVAL".
// Messages go to the logger; no reader asks anything. Main thread only.

#include "core/Conversions.h"
#include "core/VnUnits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TkqrCSVReader;

// One column definition: title, datasheet column type and unit.
class TSGColumnDef {
public:
    TSGColumnDef() { Init(); }
    // TEXT, undefined units, no title.
    void Init();

    // Three fields in the loose delimited form: type word ("XY", "ZVALUE" or "TEXT"), the
    // unit's caption ("Undefined" for none) and the title. Setting resets the definition and
    // reads as many fields as there are.
    std::string AsLine() const;
    void SetAsLine(const std::string& Line);
    std::string ColTyp() const;
    // XY when the text holds "XY", "X or Y", "East" or "North"; ZVALUE when it is "ZVALUE" or
    // holds "Linear (Z)" or "Elev"; TEXT otherwise (case ignored).
    void SetColTyp(const std::string& Text);
    // The type that holds values of the unit.
    void SetColType(TVN_Units Unit);
    std::string ColUnt() const;
    // By caption or enumeration name.
    void SetColUnt(const std::string& Text);
    // "X or Y Coordinate", "Linear (Z) Dimension" or "Text".
    std::string GetColTypL() const;

    std::int32_t fColTyp = 18;
    TVN_Units fColUnt = Units_Undefined;
    std::string Name;
};

enum TImport_Filter : std::int32_t { Filter_CSV = 5, Filter_Text = 49, Filter_Excel = 56 };

class TImp2TY {
public:
    TImp2TY() = default;
    virtual ~TImp2TY() = default;
    TImp2TY(const TImp2TY&) = delete;
    TImp2TY& operator=(const TImp2TY&) = delete;

    virtual bool OpenSource() = 0;
    virtual void CloseSource() = 0;
    virtual bool SourceIsOpen() = 0;
    // Header handling before the data rows: the saved definitions, or the file's header rows.
    virtual void PrepareColumns();
    virtual void GotoLine(int n) { LineNo = n; }
    // Titles from the next row; with two header rows the row after them is a units row, its
    // captions (case ignored) giving each column's unit and type, an empty one undefined
    // units. False when the source cannot be opened or has no row.
    virtual bool ReadHeaderLines();
    virtual void ReadIniVars(const std::string& APrimary);
    virtual bool NextDataRow(std::vector<std::string>& DataLine) = 0;

    // "CSV", "Text", "Excel" or "Data".
    std::string FilterTypeName() const;
    // Reads the whole source into SuperGrid from its first data row and column 2; rows wider
    // than the sheet widen it with TEXT columns titled by their number.
    void ImportData();

    std::int32_t LineNo = 0;
    std::int32_t Used_Rows = 0;
    std::int32_t Header_Rows = 0;
    std::int32_t Lines_To_Skip = 0;
    bool Use_Column_Defs = false;
    std::vector<TSGColumnDef> HdrDefs;
    std::int32_t FilterType = 0;
    TSuperGrid* SuperGrid = nullptr;
    std::string Primary;
    std::string Filename;

protected:
    void Define_Grid_Columns();
};

class TImpTxt : public TImp2TY {
public:
    // The common settings, the number format and the text settings; a CSV import always has
    // the comma, no collapsing and every row. A bad choice of separators raises EConvertError.
    void ReadIniVars(const std::string& APrimary) override;

    bool Use_Source_Number_Format = false;
    TFormatSettings Source_Number_Format;
    std::int32_t Delimiter = 44;
    bool Collapse_Delimiters = false;
    std::int32_t Decimation_Interval = 1;
};

class TCSV2TY : public TImpTxt {
public:
    TCSV2TY();
    ~TCSV2TY() override;

    bool OpenSource() override;
    void CloseSource() override;
    bool SourceIsOpen() override;
    bool NextDataRow(std::vector<std::string>& DataLine) override;

    std::int32_t CurrLine = 0;
    std::string Normalized_CSV_Text;
    std::unique_ptr<TkqrCSVReader> Reader;
};

class TTime_Series_Text_Importer : public TCSV2TY {
public:
    // ADelimiter is a character code; one title row with AHas_Headings, else none.
    void Configure(const std::string& AFile_Name, std::int32_t ADelimiter, bool AHas_Headings);
    void ReadIniVars(const std::string&) override {}
};

// The import commands 175, 813 and 836: replaces the datasheet with the file's table (after
// the user agreed to leave unsaved changes), then saves or titles it as the command's output.
// Separators that cannot both be used stop the import before the datasheet is touched.
void Run_Table_Import(int Command, TSuperGrid& Grid);
