/*
 * Edits cells of an .xlsx or .xlsm workbook through its zip container and XML parts. The
 * constructor loads the file's bytes and follows the package relationships to the workbook, its
 * sheets and styles, keeping their texts by part name. Select_Sheet parses one of those texts and
 * must come before the cell setters and Next_Free_Column, which work on that tree. The setters
 * find or create a cell, empty it, fill it and widen the used range. Save turns the changed trees
 * back into text, swaps them into an archive opened over the loaded bytes, and hands the finished
 * container to the atomic file writer.
 */
#include "commands/Workbook_Writer.h"

#include "commands/Command_Data_Source.h"
#include "commands/Zip_Memory.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <pugixml.hpp>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace {

const char* const kNotAWorkbook = "The file is not an Excel workbook: ";

// Element names are compared without their namespace prefix, because a workbook may write the same
// element as "row" or "x:row".
std::string Local_Name(const pugi::xml_node& node)
{
    const std::string name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The colon stays in the result, so "x:row" gives "x:" and an unprefixed name gives an empty
// string. Putting it before a new element's name places that element in its neighbours' namespace.
std::string Prefix_Of(const pugi::xml_node& node)
{
    const std::string name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? std::string() : name.substr(0, colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& parent, const char* local)
{
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && Local_Name(c) == local) return c;
    // A null node is returned when nothing matches. pugixml accepts calls on null nodes, so
    // callers can chain lookups and test just the last result.
    return {};
}

// The value of an attribute given by its local name ("id" finds "r:id").
pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes()) {
        const std::string name = a.name();
        const std::size_t colon = name.find(':');
        if ((colon == std::string::npos ? name : name.substr(colon + 1)) == local) return a;
    }
    return {};
}

// Part names inside the container: no leading '/', "." and ".." resolved.
std::string Normal_Part_Name(const std::string& base_folder, const std::string& target)
{
    // A target starting with '/' counts from the container's root, any other from the base folder:
    // with "xl/", "styles.xml" becomes "xl/styles.xml" and "/xl/styles.xml" gives the same name.
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : base_folder + target;
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string piece; std::getline(in, piece, '/');) {
        if (piece.empty() || piece == ".") continue;
        // A ".." with no folder left to leave is dropped, so the result cannot climb above the
        // container's root: "xl/../../a.xml" gives "a.xml".
        if (piece == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(piece);
    }
    std::string joined;
    for (const std::string& p : parts) joined += (joined.empty() ? "" : "/") + p;
    return joined;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part name gives "_rels/.rels",
// the relationships of the package itself, where Load starts.
std::string Rels_Part_Of(const std::string& part)
{
    return Extract_File_Path(part) + "_rels/" + Extract_File_Name(part) + ".rels";
}

// Text made of blanks alone is kept as nodes, since it may be cell content that has to survive
// parsing and saving. pugixml copies the buffer, so the document does not depend on the text
// afterwards.
bool Parse_Xml(const std::string& text, pugi::xml_document& doc)
{
    return doc.load_buffer(text.data(), text.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration, pugi::encoding_utf8);
}

// Raw output adds no indentation or line breaks, which would otherwise become new text between the
// elements.
std::string Xml_Text(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// "E12" -> column 5, row 12; false for anything else.
bool Parse_Cell_Ref(const std::string& ref, int& column, int& row)
{
    std::size_t i = 0;
    column = 0;
    // Letters are digits of a base 26 number without a zero: "AB" is 1, then 1 * 26 + 2 = 28.
    // Stopping once the value passes Max_Columns keeps a long run of letters from overflowing the
    // int; letters left over then fail the row parse.
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && column <= TWorkbook_Writer::Max_Columns)
        column = column * 26 + (ref[i++] - 'A' + 1);
    // Rejects an empty reference, one without leading capitals such as "12" or "$A$1", and one
    // without a row such as "E".
    if (i == 0 || i == ref.size()) return false;
    row = 0;
    // The whole rest must be the row number, so "E12:F3" fails, as does "E0". The output arguments
    // may already be changed when the result is false.
    const auto [end, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), row);
    return ec == std::errc() && end == ref.data() + ref.size() && row >= 1;
}

std::string Cell_Ref(int column, int row) { return Excel_Column_Letters(column) + std::to_string(row); }

// XML 1.0 refuses control characters other than tab and line breaks.
std::string Xml_Safe_Text(const std::string& text)
{
    // The cast to unsigned keeps the bytes of multi-byte UTF-8 characters, which are negative
    // where char is signed and would be dropped as control characters.
    std::string safe;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') safe += c;
    return safe;
}

// to_chars writes the shortest text that reads back as the same double, with a '.' whatever the
// locale, as the XML needs. Infinities and NaN come out as words, which Set_Number relies on.
std::string Number_Text(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Parts and Bytes keep what was loaded and are not altered by edits; changes live in the Sheet and
// Styles trees until Save.
struct TWorkbook_Writer::TState {
    struct TSheet {
        std::string Name;
        std::string Part;
    };

    std::string File_Name;
    std::string Bytes;
    std::map<std::string, std::string> Parts;  // the parts read, by name
    // In the order of the workbook's sheet list; sheet number n is element n - 1.
    std::vector<TSheet> Sheets;
    std::string Workbook_Part;
    std::string Styles_Part;
    std::string Calc_Chain_Part;

    // Counts from 1; 0 means that no sheet has been selected yet.
    int Selected = 0;
    pugi::xml_document Sheet;
    // A handle into the Sheet tree, valid until Sheet is parsed again, so Select_Sheet fetches it
    // anew.
    pugi::xml_node Sheet_Data;
    bool Sheet_Changed = false;
    // Bounds of the cells present in the selected sheet, counted from 1; 0 means there is no cell
    // yet.
    int Max_Row = 0, Max_Column = 0, Min_Row = 0, Min_Column = 0;

    pugi::xml_document Styles;
    bool Styles_Loaded = false, Styles_Changed = false;
    // Maps a cell's original style index to the index of its copy with the text format.
    std::map<int, int> Text_Styles;

    // Set by Clear; Save then drops the calculation chain if the workbook has one.
    bool Formula_Removed = false;

    std::optional<std::string> Read_Part(zip_t* za, const std::string& name)
    {
        const zip_int64_t index = zip_name_locate(za, name.c_str(), 0);
        std::string data;
        if (index < 0 || !Zip_Entry_Bytes(za, static_cast<std::uint64_t>(index), UINT64_MAX, data)) return std::nullopt;
        return data;
    }

    // Relationship targets of a part by id and the first target of a relationship type suffix.
    void Read_Relationships(zip_t* za, const std::string& part, std::map<std::string, std::string>& by_id)
    {
        const std::string rels = Rels_Part_Of(part);
        const std::optional<std::string> text = Read_Part(za, rels);
        // A part without a relationships file is normal and simply adds no targets.
        if (!text) return;
        // The unparsed text is kept because Drop_Calc_Chain later edits the workbook's
        // relationships.
        Parts[rels] = *text;
        pugi::xml_document doc;
        if (!Parse_Xml(*text, doc)) return;
        const std::string folder = Extract_File_Path(part);
        for (pugi::xml_node r : doc.document_element().children()) {
            if (Local_Name(r) != "Relationship") continue;
            const std::string id = r.attribute("Id").value();
            const std::string type = r.attribute("Type").value();
            const std::string target = Normal_Part_Name(folder, r.attribute("Target").value());
            by_id[id] = target;
            // Relationship types are long URIs whose beginning differs between the two variants of
            // the format, so just the ending is compared.
            auto ends = [&](const char* s) {
                const std::string t(s);
                return type.size() >= t.size() && type.compare(type.size() - t.size(), t.size(), t) == 0;
            };
            if (ends("/officeDocument") && part.empty()) Workbook_Part = target;
            if (ends("/styles")) Styles_Part = target;
            if (ends("/calcChain")) Calc_Chain_Part = target;
        }
    }

    void Load()
    {
        std::ifstream in(File_Name, std::ios::binary);
        if (!in) throw EFOpenError("Cannot open file \"" + File_Name + "\". " + System_Error_Message(errno));
        std::ostringstream s;
        s << in.rdbuf();
        Bytes = s.str();

        zip_error_t error;
        zip_error_init(&error);
        // The final 0 leaves ownership of the buffer with Bytes: libzip reads from it in place, so
        // Bytes must stay unchanged while the archive is open.
        zip_source_t* src = zip_source_buffer_create(Bytes.data(), Bytes.size(), 0, &error);
        zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
        if (!za) {
            // A failed open leaves the source with the caller, while a successful one hands it to
            // the archive; it is therefore freed here and not later.
            if (src) zip_source_free(src);
            zip_error_fini(&error);
            throw Exception(kNotAWorkbook + File_Name);
        }
        // Closes the archive on every way out of Load, including the exceptions below. Discarding
        // suits an archive that was only read.
        struct Closer {
            zip_t* za;
            ~Closer() { zip_discard(za); }
        } closer{za};

        std::map<std::string, std::string> root;
        Read_Relationships(za, "", root);
        if (Workbook_Part.empty()) throw Exception(kNotAWorkbook + File_Name);
        const std::optional<std::string> workbook = Read_Part(za, Workbook_Part);
        pugi::xml_document doc;
        if (!workbook || !Parse_Xml(*workbook, doc)) throw Exception(kNotAWorkbook + File_Name);
        std::map<std::string, std::string> targets;
        Read_Relationships(za, Workbook_Part, targets);
        for (pugi::xml_node sheet : Child(doc.document_element(), "sheets").children()) {
            if (Local_Name(sheet) != "sheet") continue;
            // The lookup matches the whole local name, so it finds "r:id" and not "sheetId". A
            // sheet whose id has no target is left out and takes no number.
            const auto found = targets.find(Attribute(sheet, "id").value());
            if (found == targets.end()) continue;
            Sheets.push_back({sheet.attribute("name").value(), found->second});
        }
        // A sheet that cannot be read raises nothing here; Select_Sheet reports it if that sheet
        // is chosen.
        for (const TSheet& sheet : Sheets)
            if (const auto text = Read_Part(za, sheet.Part)) Parts[sheet.Part] = *text;
        if (!Styles_Part.empty())
            if (const auto text = Read_Part(za, Styles_Part)) Parts[Styles_Part] = *text;
        if (const auto text = Read_Part(za, "[Content_Types].xml")) Parts["[Content_Types].xml"] = *text;
    }

    // Every row and cell gets its reference, so that cells can be found and placed in order.
    void Number_Rows_And_Cells()
    {
        int row_number = 0;
        for (pugi::xml_node row : Sheet_Data.children()) {
            if (Local_Name(row) != "row") continue;
            pugi::xml_attribute r = row.attribute("r");
            // A row without a number follows the one before it: after row 3 it becomes row 4, and
            // a first row without one becomes row 1.
            row_number = r ? r.as_int() : row_number + 1;
            if (!r) row.append_attribute("r") = row_number;
            int column = 0;
            for (pugi::xml_node c : row.children()) {
                if (Local_Name(c) != "c") continue;
                pugi::xml_attribute ref = c.attribute("r");
                int col = 0, rr = 0;
                if (ref && Parse_Cell_Ref(ref.value(), col, rr)) {
                    column = col;
                } else {
                    // A cell without a usable reference takes the next column: after C5 it becomes
                    // D5. Writing the reference out lets Cell search by it.
                    ++column;
                    if (!ref) ref = c.append_attribute("r");
                    ref.set_value(Cell_Ref(column, row_number).c_str());
                }
                // 0 stands for "not set", so the first cell sets the minimum. Rows without cells
                // do not widen the range.
                Min_Column = Min_Column == 0 ? column : std::min(Min_Column, column);
                Max_Column = std::max(Max_Column, column);
                Min_Row = Min_Row == 0 ? row_number : std::min(Min_Row, row_number);
                Max_Row = std::max(Max_Row, row_number);
            }
        }
    }

    // Returns the existing cell or inserts an empty one at its place, because the format expects
    // rows and cells in ascending order. Relies on the references filled in by
    // Number_Rows_And_Cells.
    pugi::xml_node Cell(int row, int column)
    {
        const std::string prefix = Prefix_Of(Sheet_Data);
        pugi::xml_node row_node, after;
        for (pugi::xml_node r : Sheet_Data.children()) {
            if (Local_Name(r) != "row") continue;
            const int n = r.attribute("r").as_int();
            if (n == row) {
                row_node = r;
                break;
            }
            // The first higher row ends the search and marks the insertion point: with rows 1 and
            // 4, a new row 3 goes before row 4. Without a higher row it is appended.
            if (n > row) {
                after = r;
                break;
            }
        }
        if (!row_node) {
            row_node = after ? Sheet_Data.insert_child_before((prefix + "row").c_str(), after)
                             : Sheet_Data.append_child((prefix + "row").c_str());
            row_node.append_attribute("r") = row;
        }
        pugi::xml_node next;
        for (pugi::xml_node c : row_node.children()) {
            if (Local_Name(c) != "c") continue;
            int col = 0, rr = 0;
            Parse_Cell_Ref(c.attribute("r").value(), col, rr);
            if (col == column) return c;
            // Same rule within the row: with cells B and F, a new D goes before F.
            if (col > column) {
                next = c;
                break;
            }
        }
        pugi::xml_node cell = next ? row_node.insert_child_before((prefix + "c").c_str(), next)
                                   : row_node.append_child((prefix + "c").c_str());
        cell.append_attribute("r") = Cell_Ref(column, row).c_str();
        return cell;
    }

    // Empties a cell for its new value; its style stays.
    void Clear(pugi::xml_node cell)
    {
        // The cell that carries a shared formula's range, or an array formula, defines the results
        // of other cells, so overwriting it is refused before anything in the cell changes. A cell
        // that merely uses a shared formula may be replaced.
        if (pugi::xml_node f = Child(cell, "f")) {
            const std::string kind = f.attribute("t").value();
            if ((kind == "shared" && f.attribute("ref")) || kind == "array")
                throw Exception("The worksheet cell " + std::string(cell.attribute("r").value()) +
                                " holds a formula that other cells use; choose another output column.");
            Formula_Removed = true;
        }
        // The type attribute describes the old value. Left in place, a "t" of "s" would make a new
        // number be read as an index into the shared strings.
        cell.remove_attribute("t");
        while (pugi::xml_node c = cell.first_child()) cell.remove_child(c);
    }

    void Touched(int row, int column)
    {
        Sheet_Changed = true;
        Min_Row = Min_Row == 0 ? row : std::min(Min_Row, row);
        Min_Column = Min_Column == 0 ? column : std::min(Min_Column, column);
        Max_Row = std::max(Max_Row, row);
        Max_Column = std::max(Max_Column, column);
    }

    // A copy of the cell's style with the text number format, made once per style.
    std::optional<int> Text_Style(int style)
    {
        // No result means that the styles cannot supply a text format; Set_Text then leaves the
        // cell's style as it is.
        if (Styles_Part.empty() || !Parts.count(Styles_Part)) return std::nullopt;
        if (!Styles_Loaded) {
            Styles_Loaded = true;
            if (!Parse_Xml(Parts[Styles_Part], Styles)) return std::nullopt;
        }
        // Without this lookup each written cell would add another format to the styles; a thousand
        // cells of style 3 share one copy.
        const auto known = Text_Styles.find(style);
        if (known != Text_Styles.end()) return known->second;
        pugi::xml_node xfs = Child(Styles.document_element(), "cellXfs");
        if (!xfs) return std::nullopt;
        std::vector<pugi::xml_node> list;
        // A cell's style number is the position of an "xf" element in this list, from 0, so other
        // nodes must not be counted.
        for (pugi::xml_node xf : xfs.children())
            if (Local_Name(xf) == "xf") list.push_back(xf);
        pugi::xml_node copy;
        if (style >= 0 && style < static_cast<int>(list.size())) {
            copy = xfs.append_copy(list[static_cast<std::size_t>(style)]);
        } else {
            // A style number outside the list gets a plain format that refers to the first font,
            // fill, border and base style.
            copy = xfs.append_child((Prefix_Of(xfs) + "xf").c_str());
            for (const char* a : {"fontId", "fillId", "borderId", "xfId"}) copy.append_attribute(a) = 0;
        }
        (copy.attribute("numFmtId") ? copy.attribute("numFmtId") : copy.append_attribute("numFmtId")) = 49;
        (copy.attribute("applyNumberFormat") ? copy.attribute("applyNumberFormat")
                                             : copy.append_attribute("applyNumberFormat")) = 1;
        // The list was collected before the copy was appended, so its size is the copy's index:
        // with five formats, 0 to 4, the copy is number 5 and the count becomes 6.
        const int index = static_cast<int>(list.size());
        (xfs.attribute("count") ? xfs.attribute("count") : xfs.append_attribute("count")) = index + 1;
        Styles_Changed = true;
        Text_Styles[style] = index;
        return index;
    }

    void Update_Dimension()
    {
        pugi::xml_node dimension = Child(Sheet.document_element(), "dimension");
        // The dimension element is optional and is not created. A sheet without cells keeps the
        // one it has.
        if (!dimension || Max_Row == 0) return;
        const std::string ref = Cell_Ref(Min_Column, Min_Row) + ":" + Cell_Ref(Max_Column, Max_Row);
        (dimension.attribute("ref") ? dimension.attribute("ref") : dimension.append_attribute("ref")) = ref.c_str();
    }

    // The calculation chain lists formula cells; one that lost its formula would make the
    // spreadsheet program repair the file, so the chain goes and is rebuilt on opening.
    void Drop_Calc_Chain(std::map<std::string, std::string>& changed, std::vector<std::string>& removed)
    {
        // The part, its content type entry and its relationship must go together; an entry left
        // behind would name a part that is no longer in the container.
        removed.push_back(Calc_Chain_Part);
        auto drop = [&](const std::string& part, const char* element, const char* attribute, const std::string& value) {
            const auto text = Parts.find(part);
            if (text == Parts.end()) return;
            pugi::xml_document doc;
            if (!Parse_Xml(text->second, doc)) return;
            for (pugi::xml_node n = doc.document_element().first_child(); n;) {
                // The next sibling is fetched first, because removing a node ends the use of its
                // handle.
                pugi::xml_node next = n.next_sibling();
                if (Local_Name(n) == element && n.attribute(attribute).value() == value) doc.document_element().remove_child(n);
                n = next;
            }
            changed[part] = Xml_Text(doc);
        };
        // Content types name parts from the root with a leading '/', as in "/xl/calcChain.xml",
        // while the names held here have none.
        drop("[Content_Types].xml", "Override", "PartName", "/" + Calc_Chain_Part);
        const std::string rels = Rels_Part_Of(Workbook_Part);
        const auto text = Parts.find(rels);
        if (text == Parts.end()) return;
        pugi::xml_document doc;
        if (!Parse_Xml(text->second, doc)) return;
        const std::string folder = Extract_File_Path(Workbook_Part);
        // Relationship targets may be relative or absolute, so each is normalised the way
        // Read_Relationships did before it is compared.
        for (pugi::xml_node n = doc.document_element().first_child(); n;) {
            pugi::xml_node next = n.next_sibling();
            if (Local_Name(n) == "Relationship" &&
                Normal_Part_Name(folder, n.attribute("Target").value()) == Calc_Chain_Part)
                doc.document_element().remove_child(n);
            n = next;
        }
        changed[rels] = Xml_Text(doc);
    }
};

TWorkbook_Writer::TWorkbook_Writer(const std::string& File_Name) : d(std::make_unique<TState>())
{
    d->File_Name = File_Name;
    d->Load();
}

// Defined here because the unique_ptr needs the complete TState to delete it, and the header only
// declares that type.
TWorkbook_Writer::~TWorkbook_Writer() = default;

int TWorkbook_Writer::Sheet_Count() const { return static_cast<int>(d->Sheets.size()); }

void TWorkbook_Writer::Select_Sheet(int Sheet)
{
    if (Sheet < 1 || Sheet > Sheet_Count())
        throw Exception("The Worksheet index (" + std::to_string(Sheet) + ") exceeds the Worksheet count (" +
                        std::to_string(Sheet_Count()) + ").");
    // The tree is always parsed from the loaded text, so selecting a sheet, even the same one
    // again, drops cell edits that were not saved.
    const TState::TSheet& sheet = d->Sheets[static_cast<std::size_t>(Sheet - 1)];
    const auto text = d->Parts.find(sheet.Part);
    if (text == d->Parts.end() || !Parse_Xml(text->second, d->Sheet))
        throw Exception("The worksheet " + sheet.Name + " cannot be read in " + d->File_Name);
    d->Sheet_Data = Child(d->Sheet.document_element(), "sheetData");
    if (!d->Sheet_Data) throw Exception("The worksheet " + sheet.Name + " cannot be read in " + d->File_Name);
    d->Selected = Sheet;
    d->Sheet_Changed = false;
    d->Min_Row = d->Min_Column = d->Max_Row = d->Max_Column = 0;
    // Must follow the reset of the bounds, which it fills. The references it adds do not set
    // Sheet_Changed, so selecting a sheet alone gives Save nothing to write.
    d->Number_Rows_And_Cells();
}

// Cells that hold nothing but a style count as used: with cells in A to D the result is 5, even if
// D is empty.
int TWorkbook_Writer::Next_Free_Column() const { return d->Max_Column == 0 ? 2 : d->Max_Column + 1; }

void TWorkbook_Writer::Set_Text(int Row, int Column, const std::string& Text, bool As_Text)
{
    pugi::xml_node cell = d->Cell(Row, Column);
    d->Clear(cell);
    if (As_Text) {
        // A cell without a style attribute has style 0, so its text copy is made from the first
        // format.
        const int style = cell.attribute("s").as_int(0);
        if (const std::optional<int> text_style = d->Text_Style(style))
            (cell.attribute("s") ? cell.attribute("s") : cell.append_attribute("s")) = *text_style;
    }
    // Filtering comes before the test for empty, so a text of nothing but control characters
    // leaves an empty cell.
    const std::string text = Xml_Safe_Text(Text);
    if (!text.empty()) {
        const std::string prefix = Prefix_Of(cell);
        // The text is stored in the cell itself, so the workbook's shared strings part needs no
        // change.
        cell.append_attribute("t") = "inlineStr";
        pugi::xml_node t = cell.append_child((prefix + "is").c_str()).append_child((prefix + "t").c_str());
        // Without this attribute a reader may trim the blanks at the ends or alter tabs and line
        // breaks.
        if (text.front() == ' ' || text.back() == ' ' || text.find_first_of("\t\r\n") != std::string::npos)
            t.append_attribute("xml:space") = "preserve";
        t.text().set(text.c_str());
    }
    d->Touched(Row, Column);
}

void TWorkbook_Writer::Set_Number(int Row, int Column, double Value)
{
    // A number cell cannot hold infinity or NaN, so the value is written as text such as "inf" or
    // "nan".
    if (!std::isfinite(Value)) {
        Set_Text(Row, Column, Number_Text(Value), false);
        return;
    }
    pugi::xml_node cell = d->Cell(Row, Column);
    d->Clear(cell);
    // No type attribute is needed: Clear removed the old one, and a cell without it is a number.
    cell.append_child((Prefix_Of(cell) + "v").c_str()).text().set(Number_Text(Value).c_str());
    d->Touched(Row, Column);
}

void TWorkbook_Writer::Save()
{
    // These texts must live until zip_close, since the sources made from them below refer to the
    // strings without copying them.
    std::map<std::string, std::string> changed;
    std::vector<std::string> removed;
    if (d->Sheet_Changed) {
        d->Update_Dimension();
        changed[d->Sheets[static_cast<std::size_t>(d->Selected - 1)].Part] = Xml_Text(d->Sheet);
    }
    if (d->Styles_Changed) changed[d->Styles_Part] = Xml_Text(d->Styles);
    if (d->Formula_Removed && !d->Calc_Chain_Part.empty()) d->Drop_Calc_Chain(changed, removed);
    // With nothing changed the file on disk is not rewritten.
    if (changed.empty() && removed.empty()) return;

    zip_error_t error;
    zip_error_init(&error);
    // Leaves by an exception in every case, so the code after a call to it can rely on the checked
    // pointer. The reason is copied before the error is released.
    auto fail = [&](const std::string& what) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw Exception("The workbook " + d->File_Name + " could not be " + what + ": " + reason);
    };
    zip_source_t* src = zip_source_buffer_create(d->Bytes.data(), d->Bytes.size(), 0, &error);
    if (!src) fail("read");
    zip_t* za = zip_open_from_source(src, 0, &error);
    if (!za) {
        zip_source_free(src);
        fail("read");
    }
    // The source outlives the archive: the new container is read back from it.
    zip_source_keep(src);
    // The archive's error is saved first because zip_discard destroys it with the archive. The
    // source is freed separately, as the reference kept above is still held.
    auto abandon = [&](const std::string& what) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(za)), zip_error_code_system(zip_get_error(za)));
        zip_discard(za);
        zip_source_free(src);
        fail(what);
    };
    for (const auto& [name, text] : changed) {
        zip_source_t* part = zip_source_buffer(za, text.data(), text.size(), 0);
        const zip_int64_t index = zip_name_locate(za, name.c_str(), 0);
        // A successful replace passes the part source to the archive, so it is freed here on
        // failure only. The entry must already exist; no new parts are added.
        if (!part || index < 0 || zip_file_replace(za, static_cast<zip_uint64_t>(index), part, 0) < 0) {
            if (part) zip_source_free(part);
            abandon("written");
        }
    }
    for (const std::string& name : removed) {
        const zip_int64_t index = zip_name_locate(za, name.c_str(), 0);
        if (index >= 0) zip_delete(za, static_cast<zip_uint64_t>(index));
    }
    // libzip builds the new container at this point, into the memory source. When it fails the
    // archive stays open, so abandon can still read its error and discard it.
    if (zip_close(za) < 0) abandon("written");

    std::string result;
    const bool read_back = Zip_Source_Bytes(src, result);
    zip_source_free(src);
    if (!read_back) fail("written");
    zip_error_fini(&error);

    TMemoryStream stream(result);
    // The first step that touches the file on disk; a failure before it leaves the workbook as it
    // was.
    Atomic_Write_Stream(d->File_Name, &stream, "workbook");
}

bool TWorkbook_Writer::Is_Locked_Or_Read_Only(const std::string& File_Name)
{
    const std::string folder = Extract_File_Path(File_Name);
    const std::string name = Extract_File_Name(File_Name);
    // Covers two lock file patterns: for "Book.xlsx" these are "~$Book.xlsx" and
    // ".~lock.Book.xlsx#" in the same folder.
    if (File_Exists(folder + "~$" + name) || File_Exists(folder + ".~lock." + name + "#")) return true;
    // access also fails for a file that does not exist, so a missing workbook gives true as well.
    return ::access(File_Name.c_str(), W_OK) != 0;
}
