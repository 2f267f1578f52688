/*
 * Fills the data grid from a CSV, delimited text or Excel file. Run_Table_Import chooses the
 * reader and its option section, clears the grid and calls ImportData, which reads the options,
 * opens the source, prepares the columns and adds row after row. TImp2TY holds this common course,
 * and TCSV2TY supplies the opening, closing and reading for text sources. The options must be read
 * before the source is opened, because file name, filter type and delimiter decide how it is
 * opened. LineNo, the line wanted next, and CurrLine, the line the reader stands on, together keep
 * the position.
 */
#include "commands/Table_Import.h"

#include "commands/Delimited_Text_Converter.h"
#include "commands/Output_Files.h"
#include "commands/Xls_Import.h"
#include "commands/dmCommand.h"
#include "core/CSVReader.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

void Log(const std::string& line) { Current_Logger->Add(line); }

// The option holds the character code of the delimiter, such as 9 for a tab or 44 for a comma; a
// code not listed gives ztdAuto.
TZap_Text_Delimiter Delimiter_Kind(int code)
{
    switch (code) {
    case 9: return ztdTab;
    case 32: return ztdSpace;
    case 44: return ztdComma;
    case 59: return ztdSemicolon;
    default: return ztdAuto;
    }
}

// The import reads through the grid's row processors later, so the grid's format must be
// the source's for the numbers to read right.
void Use_Source_Format(TSuperGrid& grid, const TFormatSettings& format)
{
    grid.SetDecimalSeparator(format.DecimalSeparator);
    grid.SetThousandsSeparator(format.ThousandSeparator);
}

// The program is busy and the sheet hidden while the import fills it.
class TGrid_Busy {
public:
    explicit TGrid_Busy(TSuperGrid& grid) : grid_(grid)
    {
        Begin_Busy();
        if (grid_.Host) grid_.Host->Set_Grid_Visible(false);
    }
    // Runs on a normal return and on an exception alike, so a failed import cannot leave the sheet
    // hidden.
    ~TGrid_Busy()
    {
        End_Busy();
        if (grid_.Host) grid_.Host->Set_Grid_Visible(true);
    }
    // A copy would end the busy state a second time.
    TGrid_Busy(const TGrid_Busy&) = delete;
    TGrid_Busy& operator=(const TGrid_Busy&) = delete;

private:
    TSuperGrid& grid_;
};

}  // namespace

// ---- TSGColumnDef

void TSGColumnDef::Init()
{
    fColTyp = ctTEXT;
    fColUnt = Units_Undefined;
    Name.clear();
}

std::string TSGColumnDef::AsLine() const { return Join_Delimited_Text({ColTyp(), ColUnt(), Name}, ','); }

// Starting from Init lets a short line work: "XY" alone gives a coordinate column with undefined
// units and no name.
void TSGColumnDef::SetAsLine(const std::string& Line)
{
    Init();
    const std::vector<std::string> fields = Split_Delimited_Text(Line, ',');
    if (fields.size() > 0) SetColTyp(fields[0]);
    if (fields.size() > 1) SetColUnt(fields[1]);
    if (fields.size() > 2) Name = fields[2];
}

std::string TSGColumnDef::ColTyp() const
{
    if (fColTyp == ctXY) return "XY";
    if (fColTyp == ctZVALUE) return "ZVALUE";
    return "TEXT";
}

// Takes the stored words as well as the captions of GetColTypL and common heading words. The
// coordinate test comes first, so a text with both "East" and "Elev" becomes ctXY; what matches
// nothing is text.
void TSGColumnDef::SetColTyp(const std::string& Text)
{
    auto holds = [&](const char* part) { return Find_Text(Text, part) != std::string::npos; };
    if (holds("XY") || holds("X or Y") || holds("East") || holds("North"))
        fColTyp = ctXY;
    else if (Same_Text(Text, "ZVALUE") || holds("Linear (Z)") || holds("Elev"))
        fColTyp = ctZVALUE;
    else
        fColTyp = ctTEXT;
}

void TSGColumnDef::SetColType(TVN_Units Unit) { fColTyp = TSuperGrid::Get_ColType(Unit); }

std::string TSGColumnDef::ColUnt() const { return Units_Caption(fColUnt); }

void TSGColumnDef::SetColUnt(const std::string& Text) { fColUnt = Units_From_Text(Text); }

std::string TSGColumnDef::GetColTypL() const
{
    if (fColTyp == ctXY) return "X or Y Coordinate";
    if (fColTyp == ctZVALUE) return "Linear (Z) Dimension";
    return "Text";
}

// ---- TImp2TY

std::string TImp2TY::FilterTypeName() const
{
    switch (FilterType) {
    case Filter_CSV: return "CSV";
    case Filter_Text: return "Text";
    case Filter_Excel: return "Excel";
    default: return "Data";
    }
}

void TImp2TY::ReadIniVars(const std::string& APrimary)
{
    Use_Column_Defs = Read_Opt_Bool(APrimary, "USE_COLUMN_DEFS", false);
    Header_Rows = 0;
    // TWO_ROWS counts only while ONE_ROW is on; with neither option set there are two header rows.
    if (Read_Opt_Bool(APrimary, "ONE_ROW", true)) Header_Rows = Read_Opt_Bool(APrimary, "TWO_ROWS", true) ? 2 : 1;
    Lines_To_Skip = Read_Opt_Int(APrimary, "HEADER_LINES_TO_SKIP", 0);
    Filename = Read_Opt_Filename(APrimary, "INPUT_FILE", "");
    std::vector<std::string> lines;
    // The column definitions have a section of their own, for instance "TXT2ATDCols" for
    // "TXT2ATD".
    Read_Opt_Section(APrimary + "Cols", lines);
    HdrDefs.clear();
    for (const std::string& line : lines) {
        const std::size_t eq = line.find('=');
        TSGColumnDef def;
        // The key before "=" is ignored, as the order of the lines decides the column. A line
        // without "=" still adds a default text column, so the definitions after it keep their
        // places.
        def.SetAsLine(eq == std::string::npos ? std::string() : line.substr(eq + 1));
        HdrDefs.push_back(def);
    }
}

void TImp2TY::Define_Grid_Columns()
{
    // Definitions start at grid column 2, leaving columns 0 and 1 alone: three definitions need
    // five columns. The grid is only widened here, never narrowed.
    const int needed = static_cast<int>(HdrDefs.size()) + 2;
    if (SuperGrid->ColCount() < needed) SuperGrid->SetColCount(needed);
    for (std::size_t i = 0; i < HdrDefs.size(); ++i) {
        const TSGColumnDef& d = HdrDefs[i];
        SuperGrid->Define_Column(static_cast<int>(i) + 2, d.Name, d.fColTyp, d.fColUnt, 60, taRightJustify);
    }
}

// Columns come from the options, from nowhere, or from the file's own header rows, in this order
// of preference. Lines_To_Skip applies to the first two cases only; with header rows the data
// begins right behind them.
void TImp2TY::PrepareColumns()
{
    if (Use_Column_Defs) {
        GotoLine(Lines_To_Skip);
        Define_Grid_Columns();
    } else if (Header_Rows == 0) {
        if (Lines_To_Skip >= 0) GotoLine(Lines_To_Skip);
    } else if (ReadHeaderLines()) {
        Define_Grid_Columns();
        GotoLine(Header_Rows);
    } else {
        Log("Warning: Import header rows could not be read from " + Filename + ".");
    }
}

bool TImp2TY::ReadHeaderLines()
{
    if (!SourceIsOpen() && !OpenSource()) return false;
    // Names from the file replace the definitions that ReadIniVars took from the options.
    HdrDefs.clear();
    std::vector<std::string> row;
    if (!NextDataRow(row)) return false;
    for (const std::string& value : row) {
        TSGColumnDef def;
        def.Name = Trim(value);
        HdrDefs.push_back(def);
    }
    // A units row only where the header rules say there is one: a data row read as units
    // would retype every column whose first value is empty or a unit's name.
    if (Header_Rows < 2 || !NextDataRow(row)) return true;
    // Bounded by both rows, since the units row may be shorter or longer than the names row.
    for (std::size_t i = 0; i < row.size() && i < HdrDefs.size(); ++i) {
        TSGColumnDef& def = HdrDefs[i];
        const std::string value = Trim(row[i]);
        if (value.empty()) {
            def.fColUnt = Units_Undefined;
            def.SetColType(Units_Undefined);
            continue;
        }
        // The caption has to match as a whole; a value that is no unit's caption leaves the
        // column's definition as it was.
        for (int code = 0; code < VN_Units_Count; ++code) {
            const std::string caption = Units_Caption(static_cast<TVN_Units>(code));
            if (caption.empty() || !Same_Text(value, caption)) continue;
            def.fColUnt = static_cast<TVN_Units>(code);
            def.SetColType(def.fColUnt);
            break;
        }
    }
    return true;
}

void TImp2TY::ImportData()
{
    // The first row below the fixed ones; it moves down by one for each row read.
    int target_row = SuperGrid->FixedRows();
    ReadIniVars(Primary);
    if (!OpenSource()) {
        CloseSource();
        return;
    }
    try {
        PrepareColumns();
        // Header rows were expected but none could be read; PrepareColumns has logged it, and the
        // import ends before the grid is resized.
        if (!Use_Column_Defs && Header_Rows > 0 && HdrDefs.empty()) {
            CloseSource();
            return;
        }
        // Used_Rows is a starting size, not a count: TCSV2TY sets 100 however long the file is. At
        // least one data row is kept.
        SuperGrid->SetRowCount(SuperGrid->FixedRows() + std::max(Used_Rows, 1));
        std::vector<std::string> row;
        while (NextDataRow(row)) {
            const int n = static_cast<int>(row.size());
            // A row wider than the grid adds text columns titled with their number. Six fields
            // need eight columns; in a grid of five, columns 5 to 7 are new and the earlier ones
            // keep their definitions.
            if (SuperGrid->ColCount() < n + 2) {
                const int first_new = SuperGrid->ColCount();
                SuperGrid->SetColCount(n + 2);
                for (int c = first_new; c < SuperGrid->ColCount(); ++c)
                    SuperGrid->Define_Column(c, std::to_string(c), ctTEXT, Units_Undefined, 60, taRightJustify);
            }
            for (int i = 0; i < n; ++i) SuperGrid->Add(i + 2, target_row, row[static_cast<std::size_t>(i)]);
            ++target_row;
        }
    } catch (...) {
        // The source is closed before the exception goes on to Run_Table_Import, which logs it.
        CloseSource();
        throw;
    }
    CloseSource();
}

// ---- TImpTxt

void TImpTxt::ReadIniVars(const std::string& APrimary)
{
    TImp2TY::ReadIniVars(APrimary);
    // Starts as the user's own format, so it is usable even when no source separators are chosen.
    Source_Number_Format = User_Format;
    Use_Source_Number_Format = Read_Opt_Bool(APrimary, "USE_SOURCE_NUMBER_FORMAT", false);
    if (Use_Source_Number_Format)
        Apply_Source_Separators(Read_Opt_Int(APrimary, "SOURCE_DECIMAL_SEPARATOR", 0),
                                Read_Opt_Int(APrimary, "SOURCE_THOUSANDS_SEPARATOR", 0), Source_Number_Format);
    Delimiter = Read_Opt_Int(APrimary, "DELIMITER", 44);
    Collapse_Delimiters = Read_Opt_Bool(APrimary, "COLLAPSE_DELIMITERS", false);
    Decimation_Interval = Read_Opt_Int(APrimary, "DECIMATION_INTERVAL", 1);
    // An interval of 0 would leave LineNo where it is, and NextDataRow would hand out the same row
    // without end.
    if (Decimation_Interval < 1) {
        Log("Warning: Import decimation interval was less than 1; using 1.");
        Decimation_Interval = 1;
    }
    // Only the text filter uses these three options; other kinds get a comma, no collapsing and
    // every row.
    if (FilterType != Filter_Text) {
        Delimiter = 44;
        Collapse_Delimiters = false;
        Decimation_Interval = 1;
    }
}

// ---- TCSV2TY

TCSV2TY::TCSV2TY() = default;

TCSV2TY::~TCSV2TY() = default;

bool TCSV2TY::OpenSource()
{
    if (!File_Exists(Filename)) {
        Log("Warning: " + FilterTypeName() + " import file does not exist: " + Filename);
        return false;
    }
    if (!Reader) {
        std::unique_ptr<TkqrCSVReader> reader;
        if (FilterType == Filter_Text) {
            // Normalised once; reopening reads the same text again.
            if (Normalized_CSV_Text.empty()) {
                TMemoryStream normal;
                bool ok = false;
                try {
                    ok = Convert_Delimited_Text_To_Stream(Filename, &normal, Delimiter_Kind(Delimiter), 1, true, true,
                                                          Collapse_Delimiters, nullptr);
                } catch (const Exception&) {
                    ok = false;
                }
                if (!ok) {
                    Log("Warning: Unable to normalize text import file: " + Filename);
                    return false;
                }
                Normalized_CSV_Text = normal.ToString();
            }
            // An empty text counts as a source that cannot be opened.
            if (Normalized_CSV_Text.empty()) return false;
            auto text_reader = std::make_unique<TkqrCSVStringReader>(512);
            text_reader->SetDataString(Normalized_CSV_Text);
            // Always a comma here, because the conversion has already replaced the file's own
            // delimiter; the CSV branch below uses Delimiter instead.
            text_reader->SetFieldSeparatorCharCode(44);
            reader = std::move(text_reader);
        } else {
            auto file_reader = std::make_unique<TkqrCSVFileReader>(512);
            file_reader->SetFile(Filename);
            file_reader->SetFieldSeparatorCharCode(Delimiter);
            reader = std::move(file_reader);
        }
        try {
            // Header rows must arrive as ordinary rows, since ReadHeaderLines fetches them through
            // NextDataRow.
            reader->SetHeaderPresent(false);
            reader->Open();
        } catch (const Exception& e) {
            Log("Warning: Unable to open import file \"" + Filename + "\": " + e.Message());
            return false;
        }
        // Kept only after Open succeeded, so after a failure Reader stays null and SourceIsOpen
        // says false.
        Reader = std::move(reader);
        Used_Rows = 100;
    }
    LineNo = CurrLine = 0;
    if (Use_Source_Number_Format && SuperGrid) Use_Source_Format(*SuperGrid, Source_Number_Format);
    return true;
}

void TCSV2TY::CloseSource() { Reader.reset(); }

bool TCSV2TY::SourceIsOpen() { return Reader && Reader->Active(); }

bool TCSV2TY::NextDataRow(std::vector<std::string>& DataLine)
{
    DataLine.clear();
    // The wanted line differs from the reader's, so the source is opened again and read forward
    // from the top. The wanted number is saved first because OpenSource sets both counters to 0.
    if (LineNo != CurrLine) {
        const int wanted = LineNo;
        CloseSource();
        if (!OpenSource()) return false;
        LineNo = wanted;
        while (CurrLine < LineNo && !Reader->Eof()) {
            Reader->Next();
            ++CurrLine;
        }
    }
    if (!Reader || Reader->Eof()) return false;
    for (int i = 0; i < Reader->FieldCount(); ++i) DataLine.push_back(Reader->Fields(i).Value());
    LineNo += Decimation_Interval;
    while (CurrLine < LineNo && !Reader->Eof()) {
        Reader->Next();
        ++CurrLine;
    }
    return true;
}

// ---- TTime_Series_Text_Importer

void TTime_Series_Text_Importer::Configure(const std::string& AFile_Name, std::int32_t ADelimiter, bool AHas_Headings)
{
    // Sets directly what the option readers would otherwise fill in, with every row delivered and
    // at most one heading row. Has to come before OpenSource, which uses the file name and
    // delimiter.
    Filename = AFile_Name;
    Delimiter = ADelimiter;
    Collapse_Delimiters = false;
    Decimation_Interval = 1;
    Use_Column_Defs = false;
    Lines_To_Skip = 0;
    Header_Rows = AHas_Headings ? 1 : 0;
}

// ---- the import commands

void Run_Table_Import(int Command, TSuperGrid& Grid)
{
    if (!Grid.Can_Continue()) return;
    std::unique_ptr<TImp2TY> reader;
    std::string section;
    switch (Command) {
    case 175:
    case 813:
        reader = std::make_unique<TCSV2TY>();
        // Both commands share reader and options; the filter type alone decides whether the text
        // is normalised and the delimiter options count.
        reader->FilterType = Command == 175 ? Filter_CSV : Filter_Text;
        section = "TXT2ATD";
        break;
    case 836:
        reader = std::make_unique<TXls2TY>();
        reader->FilterType = Filter_Excel;
        section = "XLS2DATAGRID";
        break;
    default: Log("Error: Unknown import requested: " + Command_Name_Of(Command, false)); return;
    }
    reader->SuperGrid = &Grid;
    reader->Primary = section;
    // A trial run whose format is thrown away: separators that raise an error end the command
    // here, while the grid still holds its old data. TImpTxt::ReadIniVars applies them again for
    // the import itself.
    if (reader->FilterType != Filter_Excel && Read_Opt_Bool(section, "USE_SOURCE_NUMBER_FORMAT", false)) {
        try {
            TFormatSettings format = User_Format;
            Apply_Source_Separators(Read_Opt_Int(section, "SOURCE_DECIMAL_SEPARATOR", 0),
                                    Read_Opt_Int(section, "SOURCE_THOUSANDS_SEPARATOR", 0), format);
        } catch (const Exception& e) {
            Log("Error: Import failed: " + e.Message());
            return;
        }
    }
    Grid.Clear(199, Grid.RowCount());
    // Lives to the end of the function, so the sheet stays hidden through the saving and any error
    // message too.
    TGrid_Busy busy(Grid);
    try {
        reader->ImportData();
        Grid.UpdateUnits(Grid.Unitz);
        Grid.SetModified(true);
        Save_Output_Datasheet(Command, Grid, nullptr);
    } catch (const Exception& e) {
        // Also catches errors from the unit update and the saving. Rows added before the failure
        // stay in the grid.
        Log("Error: Import failed: " + e.Message());
    }
}
