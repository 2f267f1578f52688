/*
 * Turns tagged text files, penetrometer logs and workbooks into a sequence of named blocks, loaded
 * one after another into a single reused TInputBlock. Opening happens on demand: Ensure_Open calls
 * the virtual Open_Source, which loads the source and refills ExpectedBlocks through Reset_Blocks.
 * GetAvailableBlocks should run before MoveNext, because the text reader recognises tags and the
 * workbook reader finds its sheets through the list it builds. FirstBlock, FindBlock and
 * FindBlockN place the cursor (fLineIndex or fCurExBlock) one step before a block, and the next
 * MoveNext steps onto it and fills the block.
 */
#include "import/tabular/Import_Readers.h"

#include "commands/Xls_Import.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "import/tabular/Import_Report.h"
#include "settings/Logger.h"

#include <algorithm>

namespace {

// Current_Logger must be set before a reader is used, as the pointer is dereferenced without a
// test.
ILogger& Log() { return *Current_Logger; }

bool Is_Tag(const std::string& line) { return !line.empty() && line.front() == '<'; }

// The text after "<" (or "</") up to the first ">"; empty without ">".
std::string Tag_Name(const std::string& line)
{
    std::size_t start = line.size() > 1 && line[1] == '/' ? 2 : 1;
    const std::size_t close = line.find('>', start);
    if (close == std::string::npos) return {};
    return line.substr(start, close - start);
}

// The comparison is exact, so a cell that merely contains such a code within other text stays
// ordinary text.
bool Is_Sheet_Error(const std::string& text)
{
    static const char* const codes[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};
    for (const char* c : codes)
        if (text == c) return true;
    return false;
}

// Table, text block name, workbook block name (empty: not expected in workbooks).
struct TExpected_Row {
    const char* Table;
    const char* Text;
    const char* Sheet;
};
// The order counts, since Match_Expected takes the first pair that fits. "Comments" has an empty
// sheet name and is therefore left out of the workbook list.
const TExpected_Row kExpected[] = {
    {"Units", "Unit System", "Unit System"}, {"Dimensions", "Dimensions", "Dimensions"},
    {"AquiferType", "Aquifer Type", "Aquifer Type"}, {"BitmapType", "Bitmap Type", "Bitmap Type"},
    {"LithType", "Lith Type", "Lith Type"}, {"StratType", "Strat Type", "Strat Type"},
    {"WellConstructionType", "Well Const Type", "Well Const Type"}, {"TmIntervalType", "TmInterval Type", "TmInterval Type"},
    {"TTextType", "TText Type", "TText Type"}, {"IntervalType", "Interval Type", "Interval Type"},
    {"ITextType", "IText Type", "IText Type"}, {"PointType", "Point Type", "Point Type"},
    {"PTextType", "PText Type", "PText Type"}, {"Location", "Locations", "Location"}, {"Comments", "Comments", ""},
    {"Orientation", "Orientation", "Orientation"}, {"Lithology", "Lithology", "Lithology"},
    {"Stratigraphy", "Stratigraphy", "Stratigraphy"}, {"ZerezIviriigraphy", "ZerezIviriigraphy", "ZerezIviriigraphy"},
    {"Production", "Production", "Production"}, {"TmInterval", "T-Data", "T-Data"}, {"TText", "T-Text", "T-Text"},
    {"Interval", "I-Data", "I-Data"}, {"IText", "I-Text", "I-Text"}, {"Point", "P-Data", "P-Data"},
    {"PText", "P-Text", "P-Text"}, {"Fracture", "Fractures", "Fractures"}, {"Vector", "Vectors", "Vectors"},
    {"RockColor", "RockColor", "RockColor"}, {"Aquifer", "Aquifers", "Aquifers"}, {"Symbol", "Symbols", "Symbols"},
    {"Pattern", "Patterns", "Patterns"}, {"Bitmap", "Bitmaps", "Bitmaps"},
    {"WellConstruction", "WellConstruction", "Well Construction"}, {"Fault", "Fault", "Fault"},
    {"FaultPolyline", "FaultPolyline", "FaultPolyline"}, {"FaultTriangle", "FaultTriangle", "FaultTriangle"}};

// Appends to the list without clearing it, so the caller must have emptied it first. For a text
// source the T-Data row becomes the pair "TmInterval", "T-Data"; a lookup type such as "Contour"
// becomes "tContour", "Contour" for both kinds of source.
void Add_Project_Blocks(TExpectedBlocks& list, bool Sheets)
{
    for (const TExpected_Row& r : kExpected) {
        const std::string block = Sheets ? r.Sheet : r.Text;
        if (!block.empty()) list.emplace_back(r.Table, block);
    }
    for (const std::string& type : Import_Lookup_Table_Types()) list.emplace_back("t" + type, type);
}

const std::string kPenBlock = "Field Scout SC900";

// A block titled "Units" is read in full; ReadData is put back when the block is read.
class TFlag_Restore {
public:
    explicit TFlag_Restore(bool& Flag) : flag_(Flag), value_(Flag) {}
    // Runs on each way out of the reading method, early returns and exceptions included, so
    // ReadData cannot stay switched on for the following block.
    ~TFlag_Restore() { flag_ = value_; }
    TFlag_Restore(const TFlag_Restore&) = delete;
    TFlag_Restore& operator=(const TFlag_Restore&) = delete;

private:
    bool& flag_;
    bool value_;
};

}  // namespace

// ---------------------------------------------------------------- TCustomReader

TCustomReader::TCustomReader() : fBlock(std::make_unique<TInputBlock>()) {}

std::unique_ptr<TInputBlock> TCustomReader::New_Block() { return std::make_unique<TInputBlock>(); }

// Changes the name and path but not isFileOpen: a source that is already open stays the current
// one until CloseFile, after which the next Ensure_Open loads the new file.
void TCustomReader::SetFilename(const std::string& Value)
{
    if (Value == fFilename) return;
    fFilename = Value;
    fPath = Extract_File_Path(Value);
}

void TCustomReader::Open_Source()
{
    if (!File_Exists(fFilename)) {
        Report_Reader_Error(esError, "Import error", " file does not exist \"" + fFilename + "\"");
        // The text is empty because the error has just been reported.
        throw EAbort("");
    }
    Log().Add("Opening file: \"" + fFilename + "\"");
    isFileOpen = true;
    // Virtual, so a project variant fills its expected names again at each opening; CloseFile has
    // emptied them.
    Reset_Blocks();
}

void TCustomReader::Reset_Blocks() { ClearExpectedBlocks(); }

void TCustomReader::CloseFile()
{
    isFileOpen = false;
    AvailableBlocks.clear();
    ExpectedBlocks.clear();
}

// The common first step of the overriding MoveNext methods, which return at once when this gives
// false. The abort test comes first, so an aborted import opens no file.
bool TCustomReader::MoveNext()
{
    if (Log().GetAborted()) return false;
    Ensure_Open();
    fBlock->Clear();
    return true;
}

void TCustomReader::GetAvailableBlocks()
{
    AvailableBlocks.clear();
    Ensure_Open();
}

// For sources in which a name occurs once: Idx goes from -1 to 0 on the first hit, and any other
// Idx means that the occurrence has been handed out already.
bool TCustomReader::FindBlockN(const std::string& BlockName, int& Idx)
{
    if (Idx != -1) return false;
    if (!FindBlock(BlockName)) return false;
    Idx = 0;
    return true;
}

bool TCustomReader::TestDelimiter(char&) { return true; }

void TCustomReader::Ensure_Open()
{
    if (!isFileOpen) Open_Source();
}

// Accepts the block name or the table name, so both "T-Data" and "TmInterval" give the title
// "TmInterval". Without a match Title keeps what the caller put there.
bool TCustomReader::Match_Expected(const std::string& BlockName, std::string& Title) const
{
    for (const auto& [table, block] : ExpectedBlocks)
        if (Same_Text(block, BlockName) || Same_Text(table, BlockName)) {
            Title = table;
            return Same_Text(table, "Units");
        }
    return false;
}

void TCustomReader::Finish_Block_List()
{
    for (auto& entry : AvailableBlocks) entry.first = Title_Case(entry.first);
    Log().Hides();
}

// ---------------------------------------------------------------- TCustomASCIIReader

void TCustomASCIIReader::Open_Source()
{
    TCustomReader::Open_Source();
    ASCIIFile.clear();
    Load_Text_List(fFilename, &ASCIIFile);
    fLineIndex = -1;
}

void TCustomASCIIReader::FirstBlock()
{
    Ensure_Open();
    fLineIndex = -1;
}

void TCustomASCIIReader::OpenFromStringList(const std::vector<std::string>& Source)
{
    ASCIIFile = Source;
    // Must be set before GetAvailableBlocks, whose Ensure_Open would otherwise load fFilename over
    // the lines just copied.
    isFileOpen = true;
    Reset_Blocks();
    fLineIndex = -1;
    GetAvailableBlocks();
}

std::string TCustomASCIIReader::Where() const
{
    return " (\"" + fFilename + "\", line " + std::to_string(fLineIndex + 1) + ")";
}

bool TCustomASCIIReader::Next_Line(std::string& Line)
{
    const char kept = Kept_Character();
    // The delimiter is exempt from trimming because a leading or trailing tab marks an empty cell.
    // With tab as delimiter, "\tA\t \r" becomes "\tA\t", which is still three cells.
    auto strip = [kept](unsigned char c) { return c <= ' ' && c != static_cast<unsigned char>(kept); };
    while (fLineIndex + 1 < static_cast<int>(ASCIIFile.size())) {
        const std::string& raw = ASCIIFile[static_cast<std::size_t>(++fLineIndex)];
        std::size_t b = 0, e = raw.size();
        while (b < e && strip(static_cast<unsigned char>(raw[b]))) ++b;
        while (e > b && strip(static_cast<unsigned char>(raw[e - 1]))) --e;
        // A line of delimiters alone holds no cell.
        const char blanks[] = {' ', '\t', '\r', '\n', kept};
        // The array has no terminating zero, so its length is passed: 5 with a delimiter, 4
        // without. A result at or beyond e, npos included, means that nothing but blanks and
        // delimiters lies between b and e.
        if (raw.find_first_not_of(blanks, b, kept ? 5 : 4) >= e) continue;
        Line.assign(raw, b, e - b);
        return true;
    }
    Line.clear();
    return false;
}

// ---------------------------------------------------------------- TASCIIReader

bool TASCIIReader::TestDelimiter(char& aDelim)
{
    // The search starts at the top and rewinds again afterwards, so any position set by FindBlock
    // is lost.
    FirstBlock();
    std::string line;
    bool found = false;
    while (Next_Line(line))
        if (!Is_Tag(line)) {
            found = true;
            break;
        }
    FirstBlock();
    if (!found) return false;
    if (line.find(aDelim) != std::string::npos) return true;
    // Tried in this order, with the blank last because ordinary text holds blanks too: "Well 1,20"
    // gives the comma. If none occurs, aDelim stays as it was.
    const char candidates[] = {'\t', ',', '/', ';', '\\', '|', static_cast<char>(166), ' '};
    for (char c : candidates)
        if (line.find(c) != std::string::npos) {
            aDelim = c;
            break;
        }
    return false;
}

void TASCIIReader::GetAvailableBlocks()
{
    TCustomReader::GetAvailableBlocks();
    // Settles Delim before the lines are scanned, since Next_Line trims according to it.
    TestDelimiter(Delim);
    FirstBlock();
    std::string line;
    while (Next_Line(line)) {
        if (!Is_Tag(line)) continue;
        AvailableBlocks.emplace_back(Tag_Name(line), fLineIndex);
        // Tags are taken in pairs: the next tag line counts as the closing one, whatever its name.
        // With "<A>" at index 0, "</A>" at 2 and "<B>" at 3, the list is A at 0 and B at 3.
        while (Next_Line(line))
            if (Is_Tag(line)) break;
    }
    FirstBlock();
    Finish_Block_List();
}

bool TASCIIReader::FindBlock(const std::string& BlockName)
{
    FirstBlock();
    std::string line;
    while (Next_Line(line)) {
        if (!Is_Tag(line)) continue;
        if (Same_Text(Tag_Name(line), BlockName)) {
            // Steps back so that MoveNext reads the opening tag itself and takes the block's name
            // from it.
            --fLineIndex;
            return true;
        }
        while (Next_Line(line))
            if (Is_Tag(line)) break;
    }
    return false;
}

// Idx is the tag line of the previous hit, and the next one must lie below it. This relies on
// AvailableBlocks being filled and in file order; with tags of the same name at 4 and 9,
// successive calls give 4, 9 and then false.
bool TASCIIReader::FindBlockN(const std::string& BlockName, int& Idx)
{
    for (const auto& [name, at] : AvailableBlocks) {
        if (!Same_Text(name, BlockName) || (Idx != -1 && at <= Idx)) continue;
        Idx = at;
        fLineIndex = at - 1;
        return true;
    }
    return false;
}

bool TASCIIReader::MoveNext()
{
    if (!TCustomReader::MoveNext()) return false;
    std::string line;
    if (!Next_Line(line)) return false;
    TInputBlock& b = Current();
    // Saves ReadData before a "Units" match can switch it on.
    TFlag_Restore restore(ReadData);
    // A tag counts as a tag only once the block list is filled; otherwise the text, tags included,
    // is read as one untitled block.
    const bool untitled = !(Is_Tag(line) && !AvailableBlocks.empty());
    if (!untitled) {
        const std::string name = Tag_Name(line);
        if (name.empty()) {
            // A block without a name: its lines are passed over up to its closing tag.
            while (Next_Line(line))
                if (Is_Tag(line)) break;
            if (Is_Tag(line) && !Tag_Name(line).empty())
                Report_Reader_Error(esError, "ASCII Reader error:", " unmatched closing tag: " + line + "\n Looking for ''" + Where());
            return MoveNext();
        }
        b.Name = b.Title = name;
        if (Match_Expected(name, b.Title)) ReadData = true;
        // In an empty block this line is already the closing tag, and the loop below ends at its
        // first test with no lines added.
        if (!Next_Line(line)) return false;
    } else {
        b.Name = b.Title = "untitled";
        if (!AvailableBlocks.empty())
            Report_Reader_Error(esWarning, "ASCII Reader error:", " text before the first tag is read as the block \"untitled\"" + Where());
    }
    if (ReadData) Log().Add("Reading " + b.Title + " data...");
    bool unitsNext = false;
    // Without a block list (tags unknown) an untitled block runs to the end of the file.
    const bool endsAtTag = !untitled || !AvailableBlocks.empty();
    do {
        if (Is_Tag(line) && endsAtTag) {
            if (untitled) {
                // Text before the first tag ends at that tag, which opens the next block.
                --fLineIndex;
                // The tag line has been given back, so the next MoveNext starts with it.
                return true;
            }
            if (!Same_Text(Tag_Name(line), b.Name))
                Report_Reader_Error(esError, "ASCII Reader error:",
                                    " unmatched closing tag: " + line + "\n Looking for '" + b.Name + "'" + Where());
            return true;
        }
        int kind = 0;
        // With titles and units expected, the first line gets kind 1, the second kind 2 and the
        // rest 0. The flag is needed because ColTitles no longer shows which line follows the
        // titles.
        if (unitsNext) {
            kind = 2;
            unitsNext = false;
        } else if (b.ColTitles.empty() && b.hasColTitles) {
            kind = 1;
            unitsNext = b.hasColUnits;
        }
        // With ReadData off the title and units lines still go in, so a caller can learn the
        // columns without loading the data.
        if (ReadData || kind != 0) b.AddDelimString(line, kind, Delim);
    } while (Next_Line(line));
    // Reached when the lines run out. That is a regular end for an untitled block, while a titled
    // one has not met its closing tag and gives false.
    return untitled;
}

// ---------------------------------------------------------------- TPenReader

void TPenReader::Open_Source()
{
    TCustomASCIIReader::Open_Source();
    if (ASCIIFile.size() < 7) throw EImportException("Field Scout SC900 file is empty");
    Metric = Find_Text(ASCIIFile[3], "kPa") != std::string::npos;
    std::vector<std::string> items;
    std::string item;
    bool quoted = false;
    // The added comma flushes the last item. Commas and blanks split outside quotes only, quotes
    // are dropped and empty items skipped: "SC 900",1 2 gives the three items SC 900, 1 and 2.
    for (char ch : ASCIIFile[4] + ",") {
        if (ch == '"') quoted = !quoted;
        else if (!quoted && (ch == ',' || ch == ' ')) {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else item += ch;
    }
    if (items.size() < 6)
        throw EImportException("Field Scout SC900 file \"" + fFilename + "\", line 5: " + std::to_string(items.size()) +
                               " items where the depth step needs 6");
    depth_increment = Text_To_Float_Def(items[5], -1.7e308);
    // The next line read is index 6, the first after the heading.
    fLineIndex = 5;
}

void TPenReader::FirstBlock()
{
    TCustomASCIIReader::FirstBlock();
    // The base method rewinds to -1, which would put the heading among the readings. The run count
    // restarts as well, so that a second pass numbers the runs alike.
    fLineIndex = 5;
    fBlk = 0;
}

bool TPenReader::FindBlock(const std::string& BlockName)
{
    const bool found = Same_Text(BlockName, kPenBlock);
    FirstBlock();
    return found;
}

void TPenReader::GetAvailableBlocks()
{
    TCustomReader::GetAvailableBlocks();
    AvailableBlocks.emplace_back(kPenBlock, 0);
}

bool TPenReader::MoveNext()
{
    if (!TCustomReader::MoveNext()) return false;
    TInputBlock& b = Current();
    b.Title = b.Name = kPenBlock;
    Log().Add("Reading " + b.Title + " data...");
    std::string line;
    while (Next_Line(line)) {
        // Counted before the reading test, so readings after the second "Logger Started" carry run
        // 2, and those before the first carry 0.
        if (Find_Text(line, "Logger Started") != std::string::npos) ++fBlk;
        // The run number becomes the first cell: "N=1,20" in run 2 is stored as "2,N=1,20".
        if (line.find("N=") != std::string::npos) b.AddDelimString(std::to_string(fBlk) + "," + line, 0, ',');
    }
    return true;
}

// ---------------------------------------------------------------- TExcelReader

TExcelReader::TExcelReader() { Log().Add("Opening Excel ..."); }

void TExcelReader::Open_Source()
{
    // Tested before the base method opens anything; a missing .xls file still falls through to the
    // usual report of a missing file.
    if (File_Exists(fFilename) && Is_Binary_Workbook_Name(fFilename))
        throw EImportException("Old binary Excel workbooks (.xls) cannot be read; save \"" + fFilename +
                               "\" as an .xlsx workbook.");
    TCustomReader::Open_Source();
    std::string message;
    if (!Read_Worksheet_Names(fFilename, fSheetNames, message)) {
        // The base method has already marked the source open. Without this reset a later
        // Ensure_Open would skip the loading and work with no sheet names.
        isFileOpen = false;
        if (message.find(fFilename) == std::string::npos) message += " (\"" + fFilename + "\")";
        throw EImportException(message);
    }
}

void TExcelReader::CloseFile()
{
    TCustomReader::CloseFile();
    fSheetNames.clear();
}

void TExcelReader::GetAvailableBlocks()
{
    TCustomReader::GetAvailableBlocks();
    for (std::size_t i = 0; i < fSheetNames.size(); ++i) AvailableBlocks.emplace_back(fSheetNames[i], static_cast<int>(i) + 1);
    Finish_Block_List();
}

bool TExcelReader::FindBlock(const std::string& BlockName)
{
    if (!isFileOpen) GetAvailableBlocks();
    for (std::size_t i = 0; i < AvailableBlocks.size(); ++i)
        if (Same_Text(AvailableBlocks[i].first, BlockName)) {
            // One before the sheet found, because MoveNext increments first.
            fCurExBlock = static_cast<int>(i) - 1;
            return true;
        }
    return false;
}

bool TExcelReader::FindBlockN(const std::string& BlockName, int& Idx)
{
    if (Idx != -1 || !FindBlock(BlockName)) return false;
    // fCurExBlock + 1 is the entry FindBlock has just found. For the third sheet fCurExBlock is 1
    // and Idx becomes 3, its sheet number.
    Idx = AvailableBlocks[static_cast<std::size_t>(fCurExBlock + 1)].second;
    return true;
}

bool TExcelReader::MoveNext()
{
    if (!TCustomReader::MoveNext()) return false;
    ++fCurExBlock;
    if (fCurExBlock >= static_cast<int>(AvailableBlocks.size())) return false;
    TInputBlock& b = Current();
    b.Name = AvailableBlocks[static_cast<std::size_t>(fCurExBlock)].first;
    TFlag_Restore restore(ReadData);
    if (Match_Expected(b.Name, b.Title)) ReadData = true;
    int sheet = 0;
    // The listed names went through Title_Case, so the sheet number is looked up again among the
    // names as the workbook writes them.
    for (std::size_t i = 0; i < fSheetNames.size(); ++i)
        if (Same_Text(fSheetNames[i], b.Name)) sheet = static_cast<int>(i) + 1;
    if (sheet == 0) {
        Report_Reader_Error(esWarning, "Error reading worksheet", "'" + b.Name + "' not found.");
        b.Clear();
        return false;
    }
    // With neither data nor titles wanted the name is enough, and the costly reading of the sheet
    // is spared.
    if (!ReadData && !b.hasColTitles) return true;
    Log().Add("Reading " + b.Name + " data...");
    TWorksheet_Cells cells;
    std::string message;
    if (!Read_Worksheet_Cells(fFilename, sheet, cells, message)) {
        // Copied before the block is cleared, as the report still needs it.
        const std::string name = b.Name;
        b.Clear();
        Report_Reader_Error(esWarning, "Error reading worksheet", name + "\n" + message);
        return false;
    }
    // The used range starts at the first used row and column, as the spreadsheet reports it.
    int firstRow = 0, firstCol = cells.Used_Columns;
    // Takes the first stored row and the smallest column holding text. For cells in B3:D5 firstRow
    // is 3 (counted from 1), firstCol is 1 (from 0) and Used_Columns is 4, which gives three rows
    // of three cells.
    for (const auto& [row, values] : cells.Rows) {
        if (firstRow == 0) firstRow = row;
        for (int c = 0; c < static_cast<int>(values.size()); ++c)
            if (!values[static_cast<std::size_t>(c)].empty()) {
                firstCol = std::min(firstCol, c);
                break;
            }
    }
    TSheet_Range range;
    if (firstRow > 0)
        for (int r = firstRow; r <= cells.Used_Rows; ++r) {
            std::vector<TSheet_Cell> row(static_cast<std::size_t>(cells.Used_Columns - firstCol));
            auto it = cells.Rows.find(r);
            // A row missing from the map still goes in as empty cells, so the rows below keep
            // their distance. A stored row must hold at least Used_Columns values, since they are
            // indexed unchecked.
            if (it != cells.Rows.end())
                for (int c = firstCol; c < cells.Used_Columns; ++c) {
                    const std::string& t = it->second[static_cast<std::size_t>(c)];
                    // An error code such as "#N/A" is passed on as an empty text with the flag
                    // set, which tells it apart from a cell that is merely empty.
                    row[static_cast<std::size_t>(c - firstCol)] = {Is_Sheet_Error(t) ? std::string() : t, Is_Sheet_Error(t)};
                }
            range.push_back(std::move(row));
        }
    b.AddVarArray(range);
    return true;
}

// ---------------------------------------------------------------- project variants

void TASCIIReaderVn::Reset_Blocks()
{
    // The inherited call empties the list first; the constructor and each opening both come
    // through here, and the pairs would otherwise pile up.
    TASCIIReader::Reset_Blocks();
    Add_Project_Blocks(ExpectedBlocks, false);
}

void TExcelReaderVn::Reset_Blocks()
{
    TExcelReader::Reset_Blocks();
    Add_Project_Blocks(ExpectedBlocks, true);
}

void TPenReaderVn::Reset_Blocks()
{
    TPenReader::Reset_Blocks();
    // TPenReader::MoveNext does not consult this list: it titles the block with kPenBlock itself.
    ExpectedBlocks.emplace_back("Location", "Locations");
}

const std::vector<std::string>& Import_Lookup_Table_Types()
{
    static const std::vector<std::string> types = {
        "MinMaxColor", "Contour", "PointMapRange", "3DPointMapRange", "RasterSymbolRange", "XYCoordinate", "XYPair",
        "XYZ", "Faults", "Profile", "Polygon", "Polygons", "BargraphScale", "IDWSolidModelingSec", "DWGriddingSector",
        "Synonym", "ColorIndex", "LineStyleIndex", "PatternIndex", "SymbolIndex", "ColorNames", "RockDensity",
        "DlgAttributes", "LandGrid", "SectionRoute"};
    return types;
}

std::unique_ptr<TCustomReader> New_Import_Reader(int Kind)
{
    switch (Kind) {
    case irtAscii: return std::make_unique<TASCIIReaderVn>();
    case irtExcel: return std::make_unique<TExcelReaderVn>();
    case irtPenetrometer: return std::make_unique<TPenReaderVn>();
    // The caller must test for null before using the reader.
    default: return nullptr;
    }
}
