/*
 * Rebuilds a datasheet, an XML header followed by tab-separated rows, as one XML document with the
 * rows as text in ROWDATA. The whole input is decoded and cut after the first closing HEADER tag;
 * pugixml parses the first part and the CSV reader the second. The columns must be converted
 * before the rows, because their count sets the number of fields read per row. The document is
 * built in memory and written to a temporary file, which takes the output's place as the last step
 * that can fail the conversion on its own account. Problems on the way are raised as exceptions
 * inside the function given to Run_Conversion.
 */
#include "converters/Zap_ATD_To_VnDat.h"

#include "converters/Legacy_Text.h"
#include "converters/Zap_Output.h"
#include "core/CSVReader.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QLocale>

#include <pugixml.hpp>

#include <array>
#include <sstream>
#include <utility>

namespace {

// The text of the node and everything under it, in document order.
std::string Node_Text(pugi::xml_node node)
{
    std::string text;
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        // Comments and processing instructions add nothing; the text of nested elements is joined
        // without separators.
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        else if (n.type() == pugi::node_element) text += Node_Text(n);
    }
    return text;
}

void Add_Text_Element(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node e = parent.append_child(name);
    // Empty text leaves the element in place without a text node, so the name still counts as
    // present.
    if (!text.empty()) e.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// The element children of the legacy section by name and text, then each default whose name is
// not there yet.
void Copy_Section(pugi::xml_node legacy, pugi::xml_node out,
                  const std::vector<std::pair<const char*, std::string>>& defaults)
{
    // A header without the section passes a null node, which has no children in pugixml, so every
    // default is written. The type test is needed because white space between elements is parsed
    // into nodes of its own.
    for (pugi::xml_node c : legacy.children())
        if (c.type() == pugi::node_element) Add_Text_Element(out, c.name(), Node_Text(c));
    // The test looks at what was just copied, so a legacy element with empty text keeps its empty
    // value and does not get the default.
    for (const auto& [name, value] : defaults)
        if (!out.child(name)) Add_Text_Element(out, name, value);
}

std::string Current_Column_Type(const std::string& legacy, const TZap_Report& report)
{
    static const std::array<std::pair<const char*, const char*>, 13> letters = {{
        {"C", "COLOR"}, {"F", "FILE"}, {"H", "HYPERLINK"}, {"I", "IMAGE"}, {"L", "LINE"},
        {"M", "MERIDIAN"}, {"P", "PATTERN"}, {"R", "RASTERSYM"}, {"S", "SYMBOL"}, {"T", "TEXT"},
        {"X", "XYZTABLE"}, {"A", "DATE"}, {"B", "BOOLEAN"},
    }};
    static const std::array<const char*, 23> current = {
        "AREA",     "BOOLEAN",   "COLOR",  "DATE",   "DENSITY", "FILE",           "HYPERLINK", "IMAGE",
        "LINE",     "MASS",      "MERIDIAN", "PATTERN", "PICKLIST", "RASTERSYM",   "VNDAT",     "STATUS",
        "SYMBOL",   "TEXT",      "TRANSMISSIVITY", "VOLUME", "XY", "XYZTABLE", "ZVALUE"};
    const std::string trimmed = Trim(legacy);
    const std::string upper = Upper_Case(trimmed);
    // D means a description here, not a date, whose letter is A; it is handled apart from the
    // table because it also gives a warning.
    if (upper == "D") {
        report.Warning("Legacy Description column converted to Text.");
        return "TEXT";
    }
    if (upper.empty()) return "TEXT";
    // Only a single letter can match, so "h" gives HYPERLINK while "hyperlink" goes on to the list
    // of full names.
    for (const auto& [letter, name] : letters)
        if (upper == letter) return name;
    // A current name is accepted in any letter case and written in capitals: " zvalue " gives
    // ZVALUE.
    for (const char* name : current)
        if (upper == name) return upper;
    // An unknown type fails the whole conversion, and the message shows it as the file spells it,
    // without the blanks around it.
    throw EConvertError("Unsupported ATD column type: " + trimmed);
}

void Convert_Column(pugi::xml_node legacy, pugi::xml_node columns, const TZap_Report& report)
{
    pugi::xml_node column = columns.append_child("COLUMN");
    bool typed = false;
    for (pugi::xml_node c : legacy.children()) {
        if (c.type() != pugi::node_element) continue;
        const std::string name = c.name();
        // INDEX is the one child that is dropped; the columns keep their order in the header.
        if (name == "INDEX") continue;
        if (name == "TYPE") {
            Add_Text_Element(column, "TYPE", Current_Column_Type(Node_Text(c), report));
            typed = true;
        } else {
            // Trimmed, unlike the section values and the notes, since the parser keeps the line
            // ends and blanks around a text.
            Add_Text_Element(column, name.c_str(), Trim(Node_Text(c)));
        }
    }
    // A column without TYPE becomes TEXT, just as one with an empty TYPE does.
    if (!typed) Add_Text_Element(column, "TYPE", "TEXT");
}

void Append_Quoted(std::string& out, const std::string& value)
{
    out += '"';
    for (char c : value) {
        // A quote inside the value is doubled, so a"b is written as "a""b"; tabs and line ends
        // need no change between the quotes.
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

bool Convert_ATD_To_VnDat(const std::string& input_path, const std::string& output_path, TZap_Conversion_Result* result,
                          int code_page)
{
    return Run_Conversion(result, [&](const TZap_Report& report) {
        std::string input = input_path;
        std::string output = output_path;
        const TZap_Path_Checks checks{.Require_Names = true,
                                      .Input_Extension = ".atd",
                                      .Input_Message = "Input must be an ATD file.",
                                      .Output_Extension = ".vndat",
                                      .Output_Message = "Output must be an VnDat file."};
        Check_Conversion_Paths(checks, input, output);

        std::string text = TLegacy_Text_Reader(input, code_page).Read_All();
        // pugixml takes its texts as C strings here, so a NUL would silently cut off everything
        // after it.
        if (text.find('\0') != std::string::npos) throw EConvertError("ATD contains an embedded NUL character.");
        static const std::string closing = "</HEADER>";
        const std::size_t end = text.find(closing);
        if (end == std::string::npos) throw EConvertError("ATD closing HEADER was not found.");
        // With the closing tag ending at 100 and CR LF behind it, header_size is 100 and data
        // becomes 102.
        const std::size_t header_size = end + closing.size();
        std::size_t data = header_size;
        // A file that ends with the header is accepted and has no rows.
        if (data < text.size()) {
            if (text[data] != '\r' && text[data] != '\n')
                throw EConvertError("ATD data must start on a new line after HEADER.");
            // Skips one line end only, CR LF, LF or CR; a blank line after it still belongs to the
            // rows.
            if (text[data] == '\r') ++data;
            if (data < text.size() && text[data] == '\n') ++data;
        }
        const std::string header = text.substr(0, header_size);
        std::string rows_text = text.substr(data);
        // Both parts are copies by now, so the full text need not stay in memory beside them.
        text = std::string();
        // Searched for in the text because pugixml, with these options, skips a document type
        // without an error and leaves its entities unexpanded.
        if (Find_Text(header, "<!DOCTYPE") != std::string::npos || Find_Text(header, "<!ENTITY") != std::string::npos)
            throw EConvertError("ATD document type/entity declarations are unsupported.");

        pugi::xml_document legacy;
        // White space and line ends inside texts stay as written; the header is UTF-8 now,
        // whatever its declaration says.
        const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
        if (!legacy.load_buffer(header.data(), header.size(), options, pugi::encoding_utf8))
            throw EConvertError("Malformed ATD XML header.");
        const pugi::xml_node old_header = legacy.document_element();
        if (!old_header || std::string(old_header.name()) != "HEADER") throw EConvertError("Expected an ATD HEADER root.");

        pugi::xml_document sheet;
        // Added by hand so that the encoding is named; the declaration pugixml would write by
        // itself gives only the version for UTF-8.
        pugi::xml_node declaration = sheet.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node root = sheet.append_child("VNDAT");
        root.append_attribute("version") = "1.0";
        pugi::xml_node new_header = root.append_child("HEADER");

        const TFormatSettings regional = Format_Settings_From_Locale(QLocale::system());
        // The regional settings and the fixed values below serve only for names that the legacy
        // section lacks.
        Copy_Section(old_header.child("NUMERIC_FORMAT"), new_header.append_child("NUMERIC_FORMAT"),
                     {{"DECIMAL_SEPARATOR", regional.DecimalSeparator},
                      {"THOUSANDS_SEPARATOR", regional.ThousandSeparator},
                      {"DATE_SEPARATOR", regional.DateSeparator},
                      {"DATE_FORMAT", regional.ShortDateFormat}});
        Copy_Section(old_header.child("DATUMS"), new_header.append_child("DATUMS"),
                     {{"LCS_LAT", "0"},
                      {"LCS_LON", "0"},
                      {"SPC_ZONE", "502"},
                      {"UTM_DATUM", "22"},
                      {"UTM_ZONE", "13"},
                      {"PJ4_PARAMS", "+proj=utm +zone=13 +ellps=WGS84"}});
        if (const pugi::xml_node notes = old_header.child("NOTES"))
            Add_Text_Element(new_header, "NOTES", Node_Text(notes));
        pugi::xml_node columns = new_header.append_child("COLUMNS");
        // Must stay the first column, because each row below begins with the value for it.
        pugi::xml_node use = columns.append_child("COLUMN");
        Add_Text_Element(use, "TITLE", "Use");
        Add_Text_Element(use, "WIDTH", "22");
        Add_Text_Element(use, "TYPE", "STATUS");
        Add_Text_Element(use, "ALIGN", "2");

        int column_count = 0;
        for (pugi::xml_node c : old_header.children()) {
            if (c.type() != pugi::node_element) continue;
            const std::string name = c.name();
            // These three are already in the new header, wherever they stood among the columns;
            // any other element but COLUMN stops the conversion so that nothing is lost unnoticed.
            if (name == "NUMERIC_FORMAT" || name == "DATUMS" || name == "NOTES") continue;
            if (name != "COLUMN") throw EConvertError("Unexpected ATD header element: " + name);
            Convert_Column(c, columns, report);
            // Counts the legacy columns only, without "Use", since the legacy rows have no field
            // for that one.
            ++column_count;
        }
        if (column_count == 0) throw EConvertError("ATD header contains no columns.");

        std::string rows;
        int row_count = 0;
        {
            TkqrCSVStringReader reader(512);
            reader.SetFieldSeparatorCharCode('\t');
            reader.SetHeaderPresent(false);
            // The header, not the data, sets the number of fields, in step with the loop over
            // column_count below.
            reader.SetFieldCount_AutoDetect(false);
            reader.SetFieldCount(column_count);
            // An empty line is meant to count as a row, so that the rows keep their number and
            // places.
            reader.SetIgnoreEmptyLines(false);
            reader.SetUseFieldQuoting(true);
            reader.SetQuoteCharCod('"');
            reader.SetDataString(rows_text);
            rows_text = std::string();
            reader.Open();
            while (!reader.Eof()) {
                // The value of the "Use" column, unquoted. A row with the fields a and b becomes
                // 1, tab, "a", tab, "b", CR LF.
                rows += '1';
                for (int i = 0; i < column_count; ++i) {
                    rows += '\t';
                    Append_Quoted(rows, reader.Fields(i).Value());
                }
                rows += "\r\n";
                ++row_count;
                reader.Next();
            }
        }
        pugi::xml_node rowdata = root.append_child("ROWDATA");
        // ROWDATA is written even for a sheet without rows; only its text is then absent.
        if (!rows.empty()) rowdata.append_child(pugi::node_pcdata).set_value(rows.c_str());
        rows = std::string();

        std::ostringstream document;
        sheet.save(document, "  ", pugi::format_indent, pugi::encoding_utf8);
        // Built from the output path, so the temporary file lies in the same folder.
        TZap_Temp_Output temp(output + "." + Braced_Guid_Text() + ".tmp");
        temp.Write(document.str());
        temp.Close();
        // Place reports failure by a code, which must be turned into an exception here or the
        // conversion would go on to report success.
        if (const int code = temp.Place(output); code != 0) throw EOSError(System_Error_Message(code), code);

        // Three legacy columns are reported as 3, although the new header then holds four.
        report.Info("Converted " + std::to_string(column_count) + " columns and " + std::to_string(row_count) +
                    " rows to " + output);
        report.Info("Missing metadata initialized using Vantrel standard coordinate defaults and current Windows "
                    "number/date settings.");
    });
}
