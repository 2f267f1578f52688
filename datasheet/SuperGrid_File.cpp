// The ".vnDat" datasheet file (UTF-8 XML, root "VNDAT"), its templates, the user's file
// commands, the sheet's file name and caption, and the list of recently used datasheets.
//
// Rows are one CDATA section of tab-separated lines, the Use flag first. A field holding a
// double quote, a tab or a line break is quoted with inner quotes doubled; a "]]>" inside is
// split over two CDATA sections by the writer and joined again by the reader.

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Private.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "core/XyList.h"
#include "datasheet/Fast_Numbers.h"
#include "datasheet/Legacy_Datasheet.h"
#include "datasheet/Row_Text.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/File_Bytes.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

namespace {

const char* const kDatasheetFilter = "Datasheet Files (*.VnDat)|*.VnDat|All Files (*.*)|*.*";
const char* const kTemplateFilter = "Template files (*.vnDatTemplate)|*.vndatTemplate|All Files (*.*)|*.*";
// File_Save_Template compares this with the end of the chosen name in any letter case and appends
// it when it is missing.
const char* const kTemplateExt = ".vnDatTemplate";

// A datasheet's own name: a name that already has the extension in any spelling keeps it, so a
// save on a case-sensitive file system replaces the file that was loaded, not a sibling.
std::string Datasheet_Name(const std::string& AFilename)
{
    // For example "Wells.VNDAT" stays as it is, while "Wells.atd" becomes "Wells.vnDat".
    return Same_Text(Extract_File_Ext(AFilename), ".vnDat") ? AFilename : Change_File_Ext(AFilename, ".vnDat");
}

// The text of an element: all its text and CDATA children joined.
std::string Node_Text(const pugi::xml_node& node)
{
    std::string text;
    // Only direct children count, so text inside nested elements is left out. A missing element
    // arrives here as a null node, which has no children, and so gives an empty string; the
    // callers rely on this instead of testing each element first.
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

// XML 1.0 holds no control characters but tab, CR and LF.
bool Is_Forbidden_Control(unsigned char c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n'; }

// Removes the control characters that XML cannot hold; with one of them in a title, note or cell
// the saved file would not be well-formed. Bytes of multi-byte UTF-8 characters are 0x80 or above
// and pass unchanged.
std::string Without_Forbidden_Controls(const std::string& text)
{
    // Most text has nothing to remove, so it is checked first and returned without being rebuilt
    // byte by byte.
    if (std::none_of(text.begin(), text.end(), [](char c) { return Is_Forbidden_Control(static_cast<unsigned char>(c)); }))
        return text;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!Is_Forbidden_Control(static_cast<unsigned char>(c))) out += c;
    return out;
}

// One field of a row line: trimmed; quoted when it holds a quote, a tab or a line break.
void Append_Field(std::string& line, const std::string& cell)
{
    // Trimming comes before the quoting decision, so blanks at either end of a cell are lost even
    // when the field ends up quoted.
    const std::string text = Without_Forbidden_Controls(Trim(cell));
    if (text.find_first_of("\"\t\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    // A cell holding 5" pipe is written as "5"" pipe", which keeps the inner quote from ending the
    // field. Tabs and line breaks go in as they are, because the surrounding quotes stop them from
    // splitting the row.
    for (char c : text) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// The first whole UTF-8 character of a text, used for separators, which may take more than one
// byte. The length comes from the lead byte: a no-break space is C2 A0, and C2 lies between C0 and
// DF, so two bytes are kept.
std::string First_Character(const std::string& text)
{
    if (text.empty()) return text;
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // A character cut short at the end of the text gives the bytes that are there.
    return text.substr(0, std::min(n, text.size()));
}

// Adds an element holding plain text. pugixml escapes markup characters such as & and < when the
// document is saved, so callers pass the text raw. It goes through c_str(), so it ends at the
// first NUL.
void Add_Text_Child(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).text().set(text.c_str());
}

// Lets pugixml save a document straight into a memory stream. It keeps only a reference, so the
// stream must outlive the writer.
class TStream_Xml_Writer : public pugi::xml_writer {
public:
    explicit TStream_Xml_Writer(TMemoryStream& s) : s_(s) {}
    void write(const void* data, size_t size) override { s_.WriteBuffer(data, static_cast<std::int64_t>(size)); }

private:
    TMemoryStream& s_;
};

// A title that only numbers its column: a non-zero whole number.
bool Is_Number_Title(const std::string& title)
{
    // "12" counts as a number title, "0" does not. XML_Save_To_Stream uses this to tell untouched
    // columns from those that were given a title.
    int v = 0;
    return Try_Val_Text_To_Int(title, v) && v != 0;
}

// Turns the TYPE text of a column into its code. Two spellings are read: a single letter, and the
// full name that the writer takes from Column_Type_Name. Anything else becomes ctTEXT, so an
// unknown type loads as text instead of stopping the load.
int Legacy_Type_Code(const std::string& text)
{
    if (text.size() == 1) {
        switch (text[0]) {
        case 'C': return ctCOLOR;
        case 'F': return ctFILE;
        case 'H': return ctHYPERLINK;
        case 'I': return ctIMAGE;
        case 'L': return ctLINE;
        case 'M': return ctMERIDIAN;
        case 'P': return ctPATTERN;
        case 'R': return ctRASTERSYM;
        case 'S': return ctSYMBOL;
        case 'T': return ctTEXT;
        case 'X': return ctXYZTABLE;
        default: break;
        }
    }
    // This relies on the codes running without gaps from ctAREA to ctZVALUE. A type numbered
    // outside that range would be saved by its name but read back as text. The comparison is
    // exact, so letter case matters.
    for (int code = ctAREA; code <= ctZVALUE; ++code)
        if (text == Column_Type_Name(code)) return code;
    return ctTEXT;
}

// A datum element that is missing or blank gives the default.
double Datum_Real(const pugi::xml_node& datums, const char* name, double def)
{
    const std::string text = Trim(Node_Text(datums.child(name)));
    return text.empty() ? def : Val_Text_To_Float(text);
}

int Datum_Int(const pugi::xml_node& datums, const char* name, int def)
{
    const std::string text = Trim(Node_Text(datums.child(name)));
    return text.empty() ? def : Val_Text_To_Int(text);
}

// Hides the window's grid and shows the busy cursor while a file is read.
class TBusy_Load {
public:
    // The constructor and destructor form a pair: whatever ends the load, a normal return, a
    // failed parse or an exception, the grid is shown again and the busy state ends.
    explicit TBusy_Load(TSuperGrid& grid) : grid_(grid)
    {
        Begin_Busy();
        if (grid_.Host) grid_.Host->Set_Grid_Visible(false);
    }
    ~TBusy_Load()
    {
        if (grid_.Host) grid_.Host->Set_Grid_Visible(true);
        End_Busy();
        Current_Logger->Hides();
    }
    // A copy would run the destructor twice and end the busy state once too often.
    TBusy_Load(const TBusy_Load&) = delete;
    TBusy_Load& operator=(const TBusy_Load&) = delete;

private:
    TSuperGrid& grid_;
};

// The message for a file that holds no XML at all, naming the import command that reads it
// into the datasheet (LAS by its extension or its "~Version" section, CSV by its extension,
// any other text as delimited text).
std::string Not_A_Datasheet_Message(const std::string& path, const std::string& first_line)
{
    const std::string ext = Lower_Case(Extract_File_Ext(path));
    std::string kind = "text", command = "Text File", keyword = "TXT2TY_CMD";
    // first_line must already be in lower case, as XML_Load passes it, or "~V" would not match.
    // The LAS test comes first, so a .csv file that starts with a version section is still
    // reported as a well log.
    if (ext == ".las" || first_line.rfind("~v", 0) == 0) {
        kind = "a LAS well log";
        command = "LAS to Datasheet";
        keyword = "LAS2TY_CMD";
    } else if (ext == ".csv") {
        kind = "comma-separated text";
        command = "CSV File";
        keyword = "CSV2TY_CMD";
    }
    return "\"" + path + "\" is not a datasheet: it holds " + kind +
           ", not the XML of a VnDat file. Read it into the datasheet with Datasheet > File > Import into "
           "Datasheet > " + command + " (" + keyword + ").";
}

// The row text of a file laid out as the writer lays it out: "<ROWDATA>" opening straight into
// CDATA sections that follow each other, then "</ROWDATA>". The document without that text
// (the element left empty at the same place, at rowdata_at) goes to the XML parser on its own,
// so the big text is walked only by the row reader. False for any other layout; the caller then
// parses the whole file, which also gives its errors.
bool Split_Row_Data(std::string_view bytes, std::string& skeleton, std::vector<std::string_view>& sections,
                    std::size_t& rowdata_at)
{
    constexpr std::string_view open = "<ROWDATA>", cdata = "<![CDATA[", close = "</ROWDATA>";
    const std::size_t at = bytes.find("<ROWDATA><![CDATA[");
    if (at == std::string_view::npos) return false;
    std::size_t p = at + open.size();
    sections.clear();
    // Each turn takes one section and moves p just behind its "]]>". A cell holding "]]>" is
    // stored as "]]" at the end of one section and ">" at the start of the next, so joining the
    // sections gives the cell back.
    while (bytes.compare(p, cdata.size(), cdata) == 0) {
        const std::size_t start = p + cdata.size();
        const std::size_t end = bytes.find("]]>", start);
        if (end == std::string_view::npos) return false;
        const std::string_view section = bytes.substr(start, end - start);
        // The parser stops at a NUL: such a file is malformed, and says so through the whole parse.
        if (std::memchr(section.data(), 0, section.size())) return false;
        // The sections are views into bytes, which must stay unchanged for as long as they are
        // used.
        sections.push_back(section);
        p = end + 3;
    }
    if (bytes.compare(p, close.size(), close) != 0) return false;
    const std::string_view rest = bytes.substr(p + close.size());
    skeleton.clear();
    skeleton.reserve(at + rest.size() + 16);
    skeleton.append(bytes.data(), at);
    // The empty element starts at the same offset as the original one, which lets Parse_VnDat
    // check that the parser found it in the right place.
    skeleton += "<ROWDATA/>";
    skeleton.append(rest);
    rowdata_at = at;
    return true;
}

// The lines of a text: CR, LF and CR LF each end one, and a last line may have no end.
int Count_Lines(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    // Every LF is counted here, and the loop below adds only the CRs that no LF follows, so CR LF
    // counts once. "a\r\nb\rc" gives 1 for the LF, 1 for the lone CR and 1 for the unended last
    // line, so 3.
    std::size_t lines = static_cast<std::size_t>(std::count(p, end, '\n'));
    for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '\r', static_cast<std::size_t>(end - q))));
         ++q)
        if (q + 1 == end || q[1] != '\n') ++lines;
    if (!text.empty() && text.back() != '\r' && text.back() != '\n') ++lines;
    // Line breaks inside quoted fields are counted too, so the result can exceed the number of
    // rows. That suits its use, which is to size the grid before reading.
    return static_cast<int>(lines);
}

}  // namespace

// ---- writing ----

std::unique_ptr<TMemoryStream> TSuperGrid::XML_Save_To_Stream(bool Template_Mode)
{
    // Builds the whole document in memory and returns it as a stream, or null when nothing was
    // written. In template mode the notes and rows stay empty, and only the formats, datums and
    // column definitions go in.
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("VNDAT");
    root.append_attribute("version") = "1.0";
    pugi::xml_node header = root.append_child("HEADER");
    pugi::xml_node notes = header.append_child("NOTES");
    pugi::xml_node numfmt = header.append_child("NUMERIC_FORMAT");
    pugi::xml_node datums = header.append_child("DATUMS");
    pugi::xml_node columns = header.append_child("COLUMNS");
    pugi::xml_node rowdata = root.append_child("ROWDATA");

    if (!Template_Mode) notes.append_child(pugi::node_cdata).set_value(Without_Forbidden_Controls(Notes).c_str());

    Add_Text_Child(numfmt, "DECIMAL_SEPARATOR", NumericFormat.DecimalSeparator);
    // Both "no separator" and "space" are stored as a space, and the extra flag element tells them
    // apart. The flag is needed for the space as well, because with its default options pugixml
    // drops text made only of white space.
    if (NumericFormat.ThousandSeparator.empty()) {
        Add_Text_Child(numfmt, "THOUSANDS_SEPARATOR", " ");
        Add_Text_Child(numfmt, "THOUSANDS_SEPARATOR_NONE", "1");
    } else if (NumericFormat.ThousandSeparator == " ") {
        Add_Text_Child(numfmt, "THOUSANDS_SEPARATOR", " ");
        Add_Text_Child(numfmt, "THOUSANDS_SEPARATOR_SPACE", "1");
    } else {
        Add_Text_Child(numfmt, "THOUSANDS_SEPARATOR", NumericFormat.ThousandSeparator);
    }
    if (NumericFormat.DateSeparator.empty()) NumericFormat.DateSeparator = " ";
    Add_Text_Child(numfmt, "DATE_SEPARATOR", NumericFormat.DateSeparator);
    Add_Text_Child(numfmt, "DATE_FORMAT", NumericFormat.ShortDateFormat);

    Add_Text_Child(datums, "LCS_LAT", Float_To_General_Text(Unitz.LCS_Lat, Fixed_Format));
    Add_Text_Child(datums, "LCS_LON", Float_To_General_Text(Unitz.LCS_Lon, Fixed_Format));
    Add_Text_Child(datums, "SPC_ZONE", std::to_string(Unitz.SPC_Zone));
    Add_Text_Child(datums, "UTM_DATUM", std::to_string(Unitz.DatumIdx));
    Add_Text_Child(datums, "UTM_ZONE", std::to_string(Unitz.UTM_Zone));
    Add_Text_Child(datums, "PJ4_PARAMS", Unitz.PJ_Params);

    // The row text first: it tells which columns hold data.
    std::string rows;
    int last_data_column = 0;
    if (!Template_Mode) {
        // Blank rows are counted here and written only once a later row has data, so the blank
        // rows at the end of the sheet never reach the file. With data, two blanks and data, the
        // second data row first writes two empty lines, which keeps its position.
        std::size_t pending = 0;
        bool first_line = true;
        std::string line;
        for (int r = fFixedRows; r < RowCount(); ++r) {
            const TRowCells& cells = fRows[static_cast<std::size_t>(r)];
            int last = 0;  // last column with data from 2 on
            // Index 0 of a row's storage is grid column 1, the Use flag, so the search stops at
            // index 1 and last is i + 1. A row with nothing but its flag therefore counts as
            // blank.
            for (int i = static_cast<int>(cells.size()) - 1; i >= 1; --i) {
                // The test cleans the cell as Append_Field does, so a cell holding nothing but
                // control characters or blanks doesn't count as data.
                if (!Trim(Without_Forbidden_Controls(cells[static_cast<std::size_t>(i)])).empty()) {
                    last = i + 1;
                    break;
                }
            }
            if (last == 0) {
                ++pending;
                continue;
            }
            for (; pending > 0; --pending) {
                // A blank first line would be dropped by the reader and move every row up one:
                // it is written as an empty quoted Use field instead.
                rows += first_line ? "\"\"\r\n" : "\r\n";
                first_line = false;
            }
            line.clear();
            // The Use flag is written even when empty, since the reader places fields by position.
            // The columns after it stop at the last one with data.
            Append_Field(line, cells.empty() ? std::string() : cells[0]);
            for (int c = 2; c <= last; ++c) {
                line += '\t';
                Append_Field(line, Cells(c, r));
            }
            rows += line;
            rows += "\r\n";
            first_line = false;
            last_data_column = std::max(last_data_column, last);
        }
    }

    int last_defined = 0;
    // A text column whose title is just a number is treated as untouched. With "Depth" in column 3
    // and numbered text columns after it, last_defined is 3.
    for (int c = 1; c < fColCount; ++c)
        if (!Is_Number_Title(Cells(c, 0)) || ColType[static_cast<std::size_t>(c)] != ctTEXT) last_defined = c;
    // Data can reach past the last defined column. The reader takes the number of fields per line
    // from the COLUMN elements, so there must be one for every column that holds data, or its
    // cells would be dropped on loading.
    const int stored = std::max(last_defined, last_data_column);
    for (int c = 1; c <= stored; ++c) {
        pugi::xml_node col = columns.append_child("COLUMN");
        Add_Text_Child(col, "TITLE", Without_Forbidden_Controls(Cells(c, 0)));
        // The reader applies the same lower limit of 5 to widths.
        Add_Text_Child(col, "WIDTH", std::to_string(std::max(ColWidths(c), 5)));
        Add_Text_Child(col, "TYPE", Column_Type_Name(ColType[static_cast<std::size_t>(c)]));
        Add_Text_Child(col, "UNIT", Units_Enum_Name(ColUnit[static_cast<std::size_t>(c)]));
        Add_Text_Child(col, "ALIGN", std::to_string(static_cast<int>(ColAlign[static_cast<std::size_t>(c)])));
    }

    if (!Template_Mode) rowdata.append_child(pugi::node_cdata).set_value(rows.c_str());
    // The document has its own copy of the rows by now. This one is released before the save adds
    // the stream's copy, which matters for large sheets.
    rows.clear();
    rows.shrink_to_fit();

    auto stream = std::make_unique<TMemoryStream>();
    TStream_Xml_Writer writer(*stream);
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    if (stream->Size() == 0) stream.reset();
    // A template holds no rows: the sheet's own data are still unsaved.
    if (!Template_Mode) FModified = false;
    Current_Logger->Hides();
    return stream;
}

// Writes the sheet or a template to disk. The document is complete in memory before the file is
// touched, and the name, caption and recent list change only after the write has succeeded.
bool TSuperGrid::XML_Save(const std::string& XML_File_Name, bool Template_Mode)
{
    // Kept because XML_Save_To_Stream clears the modified flag before anything is on disk.
    const bool was_modified = FModified;
    const std::string bare = Extract_File_Name(XML_File_Name);
    std::unique_ptr<TMemoryStream> stream = XML_Save_To_Stream(Template_Mode);
    if (!stream) {
        Sheet_Error("Failed to save " + bare);
        FModified = Template_Mode ? was_modified : true;
        return false;
    }
    try {
        Atomic_Write_Stream(XML_File_Name, stream.get(), "datasheet");
    } catch (const std::exception& e) {
        Sheet_Log(std::string("Error: ") + e.what());
        Sheet_Error("Failed to save " + bare);
        // Nothing was saved, so the flag cleared above is set again and the data still count as
        // unsaved. A failed template save puts back the earlier state, as it never concerned the
        // sheet's own file.
        FModified = Template_Mode ? was_modified : true;
        return false;
    }
    // A template is a file of its own: the sheet keeps its name and stays out of the list.
    if (!Template_Mode) {
        Save_FileName(XML_File_Name);
        Update_Caption(XML_File_Name);
    }
    return true;
}

// ---- reading ----

bool TSuperGrid::Parse_VnDat(std::string& bytes, bool& repaired)
{
    // Fills this sheet from the bytes of a file. On failure it either throws or returns false
    // after reporting the cause, and the sheet may then be half filled. That is why Load_Bytes
    // runs it on a temporary sheet.
    repaired = false;
    Clear(200, 100);

    pugi::xml_document doc;
    // Line ends inside cells and notes are kept as written.
    const unsigned options = pugi::parse_default & ~pugi::parse_eol;
    std::string skeleton;
    std::vector<std::string_view> sections;
    std::size_t rowdata_at = 0;
    // The fast path parses only the small skeleton and leaves bytes untouched, so the row views
    // stay valid. Notes that contain the text "<ROWDATA><![CDATA[" could mislead the search, which
    // the offset check below catches.
    bool split = Split_Row_Data(bytes, skeleton, sections, rowdata_at);
    if (split) {
        // Taken only when the empty element stands where the text was, as the first ROWDATA of
        // the root, and the header is UTF-8 (another encoding would have converted the rows too).
        const pugi::xml_parse_result parsed =
            doc.load_buffer_inplace(skeleton.data(), skeleton.size(), options, pugi::encoding_auto);
        // rowdata_at is the position of "<", while pugixml reports an element's offset at its
        // name, hence the + 1.
        split = parsed && parsed.encoding == pugi::encoding_utf8 &&
                doc.document_element().child("ROWDATA").offset_debug() == static_cast<std::ptrdiff_t>(rowdata_at + 1);
        if (!split) doc.reset();
    }
    if (!split) {
        // The in-place parse rewrites bytes, so the section views must not be used after this.
        // With split false, the rows are taken from the parsed tree instead.
        const pugi::xml_parse_result parsed =
            doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_auto);
        if (!parsed)
            throw Exception(std::string("Malformed XML: ") + parsed.description() + " (offset " +
                            std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "VNDAT") != 0) throw Exception("The file is not in the correct format (vnDat).");

    const pugi::xml_attribute version = root.attribute("version");
    const std::string version_text = version ? version.value() : "";
    // A file without a version attribute is refused as well.
    if (!version || Val_Text_To_Float(Trim(version_text)) < Version_Required) {
        Message_Box("Data Load Failure",
                    "The file is not the correct version (required:" +
                        Float_To_Fixed_Text(Version_Required, 2, User_Format) + " actual:" + version_text + ").",
                    mtError, {mbOK});
        return false;
    }

    const pugi::xml_node header = root.child("HEADER");
    if (!header) {
        Sheet_Log("Error: HEADER element was not found!");
        return false;
    }
    Notes = Node_Text(header.child("NOTES"));

    if (const pugi::xml_node nf = header.child("NUMERIC_FORMAT")) {
        // A missing or empty format element leaves the sheet's present setting alone.
        const std::string dec = First_Character(Node_Text(nf.child("DECIMAL_SEPARATOR")));
        if (!dec.empty()) NumericFormat.DecimalSeparator = dec;
        // The flags go first because the separator element itself holds a space in both flagged
        // cases.
        if (Trim(Node_Text(nf.child("THOUSANDS_SEPARATOR_NONE"))) == "1") {
            NumericFormat.ThousandSeparator.clear();
        } else if (Trim(Node_Text(nf.child("THOUSANDS_SEPARATOR_SPACE"))) == "1") {
            NumericFormat.ThousandSeparator = " ";
        } else {
            const std::string th = First_Character(Node_Text(nf.child("THOUSANDS_SEPARATOR")));
            if (!th.empty()) NumericFormat.ThousandSeparator = th;
        }
        const std::string ds = First_Character(Node_Text(nf.child("DATE_SEPARATOR")));
        if (!ds.empty()) NumericFormat.DateSeparator = ds;
        const std::string df = Node_Text(nf.child("DATE_FORMAT"));
        if (!df.empty()) NumericFormat.ShortDateFormat = df;
    }
    if (const pugi::xml_node d = header.child("DATUMS")) {
        Unitz.LCS_Lat = Datum_Real(d, "LCS_LAT", 0);
        Unitz.LCS_Lon = Datum_Real(d, "LCS_LON", 0);
        Unitz.SPC_Zone = Datum_Int(d, "SPC_ZONE", 502);
        Unitz.DatumIdx = Datum_Int(d, "UTM_DATUM", 22);
        Unitz.UTM_Zone = Datum_Int(d, "UTM_ZONE", 13);
        // Here missing and empty differ: an element that is present but empty keeps the parameters
        // empty, and only a missing one gets the default.
        const pugi::xml_node pj = d.child("PJ4_PARAMS");
        Unitz.PJ_Params = pj ? Node_Text(pj) : std::string("+proj=utm +zone=13 +ellps=WGS84");
    }

    const pugi::xml_node columns = header.child("COLUMNS");
    if (!columns) throw Exception("COLUMNS element was not found!");
    // The grid is opened to its full width first, so every column that is read has a place for its
    // title and settings.
    Set_Col_Count_Silent(Max_Columns);
    int column_elements = 0;
    for (pugi::xml_node col : columns.children("COLUMN")) {
        // Columns are numbered from 1 in document order, as column 0 of the grid holds no file
        // data.
        const int k = ++column_elements;
        if (k > Max_Columns - 1) continue;  // counted for the field count, not read
        const auto i = static_cast<std::size_t>(k);
        for (pugi::xml_node child : col.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string name = child.name();
            const std::string text = Trim(Node_Text(child));
            if (name == "TITLE") {
                Set_Cell(k, 0, text);
            } else if (name == "WIDTH") {
                int w = 0;
                if (!Try_Val_Text_To_Int(text, w)) w = 0;
                // An unreadable width has become 0 and ends up as 5, so a column cannot load too
                // narrow to see.
                fColWidths[i] = std::max(5, w);
            } else if (name == "TYPE") {
                if (!text.empty()) ColType[i] = Legacy_Type_Code(text);
            } else if (name == "UNIT") {
                ColUnit[i] = Units_From_Text(text);
            } else if (name == "ALIGN") {
                int a = 0;
                if (!Try_Val_Text_To_Int(text, a) || a < 0 || a > 2) a = 0;
                ColAlign[i] = static_cast<TAlignment>(a);
            }
        }
    }
    // Makes each unit fit its column's type. Types without units lose any unit given in the file,
    // and a unit outside the type's set is replaced by the type's default. This must follow the
    // column loop, since TYPE and UNIT may come in either order.
    for (std::size_t c = 1; c <= static_cast<std::size_t>(Max_Columns); ++c) {
        const int type = ColType[c];
        if (!Column_Type_Has_Units(type))
            ColUnit[c] = Units_Undefined;
        else if (!(Column_Type_Units(type) & Units_Bit(ColUnit[c])))
            ColUnit[c] = Column_Type_Default_Unit(type);
    }
    Unitz.XY_Units = XY_LCS_Meters;
    Unitz.Z_Units = Linear_Meters;
    // Running from right to left lets the leftmost column of each type decide. With XY columns at
    // 2 and 5, column 5 sets the unit first and column 2 then replaces it.
    for (std::size_t c = Max_Columns; c >= 1; --c) {
        if (ColType[c] == ctXY) Unitz.XY_Units = ColUnit[c];
        if (ColType[c] == ctZVALUE) Unitz.Z_Units = ColUnit[c];
    }

    // The rows are read where the parser left them: one CDATA section is the common case,
    // several (a "]]>" split by the writer) are joined.
    std::string joined;
    // Only a view, so whatever it points into must live until the last row is read: bytes for the
    // split sections, the document for a single piece, or joined.
    std::string_view text;
    if (split) {
        if (sections.size() == 1) {
            text = sections[0];
        } else {
            for (std::string_view section : sections) joined += section;
            text = joined;
        }
    } else {
        const pugi::xml_node rowdata = root.child("ROWDATA");
        int pieces = 0;
        for (pugi::xml_node child : rowdata.children())
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (++pieces == 1) text = child.value();
            }
        if (pieces > 1) {
            joined = Node_Text(rowdata);
            text = joined;
        }
    }
    if (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::size_t line_end = end == std::string_view::npos ? text.size() : end;
        // A blank first line is taken as layout after the opening tag, not as a row. "\r\n1\t5"
        // becomes "1\t5". Only one line end is removed, with CR LF as one, so further blank lines
        // still count as rows.
        if (Trim_View(text.substr(0, line_end)).empty()) {
            std::size_t next = line_end;
            if (next < text.size() && text[next] == '\r') ++next;
            if (next < text.size() && text[next] == '\n') ++next;
            text.remove_prefix(next);
        }
    }
    const int lines = Count_Lines(text);
    // Sizing the grid once avoids growing it again and again for a long file. The count is only an
    // estimate, and the loop below still adds rows when it falls short, for example when there are
    // two fixed rows.
    if (lines >= RowCount()) SetRowCount(lines + fFixedRows);

    if (std::string repaired; TRow_Text::Repair_Utf8(text, repaired)) {
        // text may still point into the old joined, so it has to be set again right after the
        // move.
        joined = std::move(repaired);
        text = joined;
    }
    // The reader is given the full count of COLUMN elements, including those beyond the grid's
    // limit, while fields caps how many are stored.
    TRow_Text reader(text, column_elements);
    const int fields = std::min(column_elements, fColCount - 1);
    int r = fFixedRows;
    int last_percent = -1;
    while (reader.Next()) {
        if (r >= RowCount()) SetRowCount(RowCount() + 5);
        TRowCells& row = Row_Storage(r);
        row.clear();
        int last = -1;
        // Empty fields at the end are not stored. With fields "1", "5", "" and "", last is 1 and
        // the row keeps two cells; a wholly empty line leaves last at -1 and the row empty.
        for (int k = fields - 1; k >= 0; --k)
            if (!reader.Field(k).empty()) {
                last = k;
                break;
            }
        row.reserve(static_cast<std::size_t>(last + 1));
        for (int k = 0; k <= last; ++k) row.emplace_back(reader.Field(k));
        const int percent = static_cast<int>(100.0 * r / RowCount());
        // Progress is reported only when the whole percentage changes, so a long file doesn't call
        // the logger for every row.
        if (percent != last_percent) {
            last_percent = percent;
            Current_Logger->Percent(r, RowCount());
        }
        ++r;
    }

    // Older files have no status column in first place. Adding one makes the sheet differ from its
    // file, which repaired passes on to Load_Bytes.
    if (ColType[1] != ctSTATUS) {
        Repair_Older_Format();
        repaired = true;
    }
    return true;
}

// Inserts a status column at column 1 and moves everything else one place to the right. Cells and
// column settings must move together, or the types and units would belong to the wrong data.
void TSuperGrid::Repair_Older_Format()
{
    Sheet_Log("Updating/fixing older-format file ...");
    for (TRowCells& row : fRows) {
        if (row.empty()) continue;
        // The title row shifts as well, because the loop covers all rows. Whatever is pushed past
        // the last grid column is cut off on the next line.
        row.insert(row.begin(), std::string());
        if (static_cast<int>(row.size()) > fColCount - 1) row.resize(static_cast<std::size_t>(fColCount - 1));
        while (!row.empty() && row.back().empty()) row.pop_back();
    }
    // Going from right to left copies each setting before it is overwritten: column 3 takes over
    // column 2, then column 2 takes over column 1. In the other direction column 1 would spread
    // over all of them.
    for (int c = fColCount - 1; c >= 2; --c) {
        const auto d = static_cast<std::size_t>(c);
        ColType[d] = ColType[d - 1];
        ColUnit[d] = ColUnit[d - 1];
        ColAlign[d] = ColAlign[d - 1];
        fColWidths[d] = fColWidths[d - 1];
    }
    ColType[1] = ctSTATUS;
    ColUnit[1] = Units_Undefined;
    ColAlign[1] = taCenter;
    fColWidths[1] = 22;
    // Every data row gets the flag, including the empty rows skipped above.
    for (int r = fFixedRows; r < RowCount(); ++r) Set_Cell(1, r, "1");
    Current_Logger->Hides();
}

// Shared end of loading from a file and from a stream. The parser may work in place, so bytes no
// longer holds the original text afterwards.
bool TSuperGrid::Load_Bytes(std::string& bytes)
{
    // Declared before the temporary sheet and so destroyed after it: the grid comes back into view
    // only when the load is over.
    TBusy_Load busy(*this);
    // The sheet keeps everything it holds until the new one has been read completely.
    TSuperGrid loaded(Personality);
    bool repaired = false;
    if (!loaded.Parse_VnDat(bytes, repaired)) return false;
    // From here on the old content is gone. Anything that can reject the file has to happen before
    // this call.
    Take_Content(loaded);
    Renew(true, false, FixedCols(), FixedRows(), false);
    Update_Status(false, false, true);
    if (repaired) FModified = true;
    return true;
}

bool TSuperGrid::XML_Load_From_Stream(TStream& s)
{
    // The whole stream is read, wherever its position was.
    s.SetPosition(0);
    std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(s.Size(), 0)), '\0');
    if (!bytes.empty()) s.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return Load_Bytes(bytes);
}

bool TSuperGrid::XML_Load(const std::string& XML_File_Name)
{
    if (Extract_File_Name(XML_File_Name).empty()) return false;
    // A name without a folder is looked up in the project folder.
    const std::string path =
        Extract_File_Path(XML_File_Name).empty() ? Project_Folder() + XML_File_Name : XML_File_Name;
    if (!File_Exists(path)) {
        // A missing file changes nothing: no new name, no entry in the recent list.
        Sheet_Error("Unable to locate file \"" + path + "\".");
        return false;
    }
    bool ok = false;
    try {
        std::string bytes;
        if (Same_Text(Extract_File_Ext(path), ".atd")) {
            auto stream = std::make_unique<TMemoryStream>();
            const std::string folder = Exe_Folder();
            const std::string converter = Find_Datasheet_Converter(folder);
            std::string messages;
            if (converter.empty()) {
                messages = "The legacy datasheet converter AtdUpgrader was not found in \"" + folder +
                           "\" nor in \"" + folder + "Converter_Tool/ATDStandalone/\"; \"" + path +
                           "\" cannot be converted.";
            }
            // The empty test comes first so that the conversion is never started without a
            // converter, and the message set above is kept.
            if (converter.empty() ||
                !Convert_Legacy_Datasheet(path, converter, *stream, messages, Datasheet_Conversion_Time_Limit_Ms)) {
                Sheet_Log("Error: " + messages);
                return false;
            }
            // A conversion that succeeded may still have messages, and each non-empty line is
            // logged separately.
            std::string rest = messages;
            while (!rest.empty()) {
                const std::string line = Trim_Right(Cut_Token(rest, '\n'));
                if (!line.empty()) Sheet_Log(line);
            }
            bytes = stream->ToString();
        } else {
            std::string first;
            {
                std::ifstream in(path, std::ios::binary);
                // An empty file also fails getline, but with end of file set, so it passes here
                // and the parser reports it. The inner block closes the file before it is loaded
                // below.
                if (!in || (!std::getline(in, first) && !in.eof())) {
                    Sheet_Log("Error: Unable to inspect datasheet file \"" + path +
                              "\": " + System_Error_Message(errno));
                    return false;
                }
            }
            first = Lower_Case(first);
            // A UTF-8 byte order mark takes three bytes and is skipped, or its first byte would be
            // taken for text that isn't XML.
            const std::size_t text_start = first.rfind("\xef\xbb\xbf", 0) == 0 ? 3 : 0;
            const std::size_t lead = first.find_first_not_of(" \t\r", text_start);
            // A blank first line leaves lead at npos and goes on to the parser, as the markup may
            // start further down.
            if (lead != std::string::npos && first[lead] != '<') {
                Sheet_Log("Error: " + Not_A_Datasheet_Message(path, first.substr(lead)));
                return false;
            }
            // A declaration written as "<xml version=" without the question mark looks like an
            // ordinary element to a parser. Testing for it here gives the user a clearer message.
            // The line is already in lower case, so any spelling matches.
            if (first.find("<xml version=") != std::string::npos && first.find("<?xml version=") == std::string::npos) {
                Sheet_Log("Error: Unable to load datasheet file \"" + path +
                          "\" because the XML declaration is malformed.");
                return false;
            }
            // Read straight into the buffer the parser works in, at the file's size.
            try {
                Load_File_Bytes(path, bytes);
            } catch (const std::exception&) {
                throw Exception("Unable to load SuperGrid XML file: " + path);
            }
        }
        ok = Load_Bytes(bytes);
        if (ok && OnUpdateMetaData) OnUpdateMetaData(false, true);
    } catch (const std::exception& e) {
        // The sheet is as it was before the load.
        Sheet_Log(std::string("Error: ") + e.what());
        return false;
    }
    if (!ok) return false;
    // Reached only after a complete load, so a failed one leaves the widths, caption and recent
    // list alone.
    Widen_Columns_To_Contents();
    // For a .atd file the caption and File_Name change to the .vnDat extension, while the recent
    // list gets the path that was opened.
    Update_Caption(path);
    Save_FileName(path);
    return true;
}

// ---- file commands ----

bool TSuperGrid::File_New()
{
    // A false result leaves the sheet as it is. Otherwise the new sheet keeps the present number
    // of columns.
    if (!Can_Continue()) return false;
    Clear(fColCount, 100);
    return true;
}

void TSuperGrid::Empty_Data_Rows()
{
    TSuperGrid_Reset_Scope scope(*this, fResetDepth);
    // Swapping with an empty row releases the storage, which clear() would keep. Titles and other
    // fixed rows stay, and so does the row count.
    for (int r = fFixedRows; r < RowCount(); ++r) TRowCells().swap(Row_Storage(r));
}

void TSuperGrid::Drop_Units_Row()
{
    // With fewer than two fixed rows there is no units row to drop.
    if (fFixedRows < 2) return;
    TSuperGrid_Reset_Scope scope(*this, fResetDepth);
    fRows.erase(fRows.begin() + 1);
    // At least one data row must remain below the title row; without it the upper limit of the
    // clamp below would fall under its lower one.
    if (fRows.size() < 2) fRows.resize(2);
    // Heights of the rows below the units row move up with them.
    std::map<int, int> heights;
    // The height set for row 5 moves to row 4, row 0 keeps its own, and the height of the dropped
    // row 1 goes with it.
    for (const auto& [row, height] : fRowHeights)
        if (row != 1) heights[row > 1 ? row - 1 : row] = height;
    fRowHeights = std::move(heights);
    fFixedRows = 1;
    Units_Row = -1;
    fRow = std::clamp(fRow, fFixedRows, RowCount() - 1);
    // The selection shrinks to the current cell, since the old block could reach past the last
    // row.
    fSelection = {fCol, fRow, fCol, fRow};
}

bool TSuperGrid::File_New_From_File()
{
    if (!Can_Continue()) return false;
    TOpenDialog dlg;
    dlg.Title = "Select existing Datasheet file to use as template ...";
    dlg.InitialDir = Project_Folder();
    dlg.DefaultExt = "vnDat";
    dlg.Filter = kDatasheetFilter;
    dlg.Options = ofFileMustExist;
    if (!dlg.Execute()) return false;
    if (Host) Host->Set_Grid_Visible(false);
    const bool ok = XML_Load(dlg.FileName);
    if (Host) Host->Set_Grid_Visible(true);
    if (!ok) return false;
    // XML_Load has made the chosen file the sheet's own file. The name must be reset after it, or
    // the next File_Save would write the emptied sheet over that file.
    Reset_File_Name();
    Empty_Data_Rows();
    Renew(true, true, FixedCols(), FixedRows(), false);
    Update_Status(true, true, true);
    return true;
}

bool TSuperGrid::File_New_From_Template()
{
    if (!Can_Continue()) return false;
    TOpenDialog dlg;
    dlg.Title = "Select existing Template file ...";
    dlg.InitialDir = DNA ? DNA->Vantrel_PrgData_Folder : std::string();
    dlg.DefaultExt = "vnDatTemplate";
    dlg.Filter = kTemplateFilter;
    dlg.Options = ofFileMustExist;
    if (!dlg.Execute()) return false;
    if (!XML_Load(dlg.FileName)) return false;
    // As in File_New_From_File, this has to follow the load, so that saving doesn't go to the
    // template's own name.
    Reset_File_Name();
    return true;
}

void TSuperGrid::File_Save()
{
    // Giving a bare name its folder first means the save below doesn't depend on the current
    // directory.
    if (Extract_File_Path(File_Name).empty()) File_Name = Project_Folder() + File_Name;
    if (Same_Text(Extract_File_Ext(File_Name), ".atd")) {
        Sheet_Warning("Modifications to this file can't be saved in the ATD format used by older versions of "
                      "Vantrel. In the next window, save the file using the new VnDat format.\r\n\r\n"
                      "Be sure to use Columns | Column Properties to define units and coordinate systems for any "
                      "spatial data.");
        File_Save_As();
        return;
    }
    const std::string bare = Extract_File_Name(File_Name);
    // Any name beginning with "untitled" counts as not yet chosen, so the user is asked for one.
    if (bare.empty() || Starts_With_Text(bare, "untitled")) {
        File_Save_As();
        return;
    }
    XML_Save(File_Name, false);
}

void TSuperGrid::File_Save_As()
{
    TSaveDialog dlg;
    dlg.Title = "Save DataSheet As ...";
    dlg.InitialDir = Project_Folder();
    dlg.Filter = kDatasheetFilter;
    dlg.DefaultExt = "vnDat";
    const std::string bare = Extract_File_Name(File_Name);
    // An untitled sheet opens the dialog with an empty name instead of offering the placeholder.
    dlg.FileName = Starts_With_Text(bare, "untitled") ? std::string() : bare;
    dlg.Options = ofOverwritePrompt;
    if (!dlg.Execute()) return;
    File_Name = dlg.FileName;
    XML_Save(File_Name, false);
}

void TSuperGrid::File_Save_Template()
{
    TSaveDialog dlg;
    dlg.Title = "Save Template As ...";
    dlg.InitialDir = DNA ? DNA->Vantrel_PrgData_Folder : std::string();
    dlg.Filter = kTemplateFilter;
    dlg.DefaultExt = "vnDatTemplate";
    dlg.Options = ofOverwritePrompt;
    if (!dlg.Execute()) return;
    std::string name = dlg.FileName;
    const std::string ext = kTemplateExt;
    // The extension is added, not exchanged, so "wells.v2" becomes "wells.v2.vnDatTemplate" and
    // keeps its own dot.
    if (name.size() < ext.size() || !Same_Text(name.substr(name.size() - ext.size()), ext)) name += ext;
    XML_Save(name, true);
    Current_Logger->Hides();
}

// ---- file name, caption and recent list ----

void TSuperGrid::Reset_File_Name() { Update_Caption("untitled"); }

// Sets File_Name as well as the caption, so it decides where the next save goes. An empty name, or
// one containing "untitled", makes the sheet untitled.
void TSuperGrid::Update_Caption(const std::string& AFilename)
{
    std::string shown;
    if (AFilename.empty() || Find_Text(AFilename, "untitled") != std::string::npos) {
        File_Name = Untitled_Name();
        shown = "untitled";
    } else {
        File_Name = Datasheet_Name(AFilename);
        shown = Extract_File_Base(File_Name);
    }
    if (Host) {
        // The caption shows only the base name, while the label carries the full File_Name.
        const std::string label = Same_Text(File_Name, Untitled_Name()) ? std::string("untitled") : File_Name;
        Host->Caption_Changed("Datasheet (" + shown + ")   ", label);
    }
}

void TSuperGrid::Save_FileName(const std::string& AFilename)
{
    if (!Add_To_History_List) return;
    // XML_Save calls this before Update_Caption, when File_Name may still be the old one, so it
    // passes the new name itself.
    const std::string name = AFilename.empty() ? File_Name : AFilename;
    if (Find_Text(name, "untitled") != std::string::npos) return;
    const std::string list = Datasheet_History_File();
    if (!list.empty()) {
        try {
            Update_Recent_List_File(name, list, 100);
        } catch (const std::exception& e) {
            // By now the datasheet has been loaded or saved, so a problem with the list is only a
            // warning, and the last file name is still stored below.
            Sheet_Log(std::string("Warning: The list of recent datasheets was not updated: ") + e.what());
        }
    }
    Write_Opt_Filename(nullptr, "GENERAL", "ATD_FILE_NAME", name);
}

// Checks a proposed name and may replace it in place. An untitled name, or one whose .vnDat file
// does not exist, comes back unchanged. Otherwise the user confirms or picks another, and
// cancelling gives the untitled name.
void TSuperGrid::CheckFile(std::string& AFilename)
{
    if (Starts_With_Text(Extract_File_Name(AFilename), "untitled")) return;
    const std::string existing = Datasheet_Name(AFilename);
    if (!File_Exists(existing)) return;
    TSaveDialog dlg;
    dlg.Title = "Save DataSheet As ...";
    dlg.InitialDir = Project_Folder();
    dlg.Filter = kDatasheetFilter;
    dlg.DefaultExt = "vnDat";
    dlg.FileName = existing;
    dlg.Options = ofOverwritePrompt;
    AFilename = dlg.Execute() ? dlg.FileName : Untitled_Name();
}

void TSuperGrid::Get_File(int ACol, int ARow)
{
    TOpenDialog dlg;
    dlg.Title = "Select a file ...";
    dlg.InitialDir = Project_Folder();
    dlg.Filter = "All Files (*.*)|*.*";
    dlg.Options = ofFileMustExist;
    // Cancelling leaves the cell as it was.
    if (dlg.Execute()) Add(ACol, ARow, dlg.FileName);
}

bool TSuperGrid::Load_XY_List(TXyList& xyList, const std::string& AFile_Name, int vertex_number_column, int x_column,
                              int y_column)
{
    // The file is loaded into this sheet and replaces its content; it isn't read on the side.
    if (!XML_Load(AFile_Name)) return false;
    // The first pass finds the highest vertex number, because the rows may come in any order and
    // with gaps. Rows without a whole number in that column, such as a units row, are skipped.
    int largest = -1;
    for (int r = 1; r < RowCount(); ++r) {
        int v = 0;
        if (Parse_Int_Cell(Cells(vertex_number_column, r), v)) largest = std::max(largest, v);
    }
    // No usable vertex number is not an error: the list stays as it was and the result is true.
    if (largest < 0) return true;
    // Points at (0, 0) are added before any row is stored by its number. For vertices 1, 2 and 4
    // the largest is 4, so six points are added, and the missing number 3 has no row to replace
    // its zeros.
    for (int i = 0; i < largest + 2; ++i) xyList.Add({0, 0});
    for (int r = 1; r < RowCount(); ++r) {
        int v = 0;
        if (!Parse_Int_Cell(Cells(vertex_number_column, r), v) || v < 0) continue;
        // A coordinate that cannot be read becomes 0, and the vertex is still stored.
        const xy_type p{Text_To_Float_Def(Cells(x_column, r), 0), Text_To_Float_Def(Cells(y_column, r), 0)};
        xyList.Save(v, p);
    }
    return true;
}
