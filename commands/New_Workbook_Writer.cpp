/*
 * Gathers the cells, formats, sizes, merges and rectangles of one worksheet in memory, and writes
 * them as an XLSX workbook. The setters just record, so their calls may come in any order and no
 * file is touched before Save. Rows and columns count from 1. Each cell keeps the index that
 * Style_Of gives its format, and Save lists the formats in that same order, so the index finds the
 * right one. Width_Of serves both Column_Points and Save, so a width measured by a caller agrees
 * with the one written if nothing changes in between.
 */
#include "commands/New_Workbook_Writer.h"

#include "commands/Zip_Memory.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

// In characters. Width_Points makes this 8.43 * 7 + 5 = 64.01, floored to 64 pixels, and so 48
// points.
constexpr double Default_Width = 8.43;
constexpr double Default_Height = 15;
// An inch has 914400 EMU, the length unit of drawings, and 72 points: 914400 / 72 = 12700.
constexpr double Emu_Per_Point = 12700;

// Serves both element text and attribute values, which is why the double quote is escaped as well.
// The input is passed over once, so the "&" of an entity just written is not escaped again.
std::string Xml(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // Kept as a character reference: a bare CR would become LF when read.
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Num(double v)
{
    char buf[40];
    // 17 significant digits bring back exactly the same double when read, at the price of longer
    // text: 0.1 becomes 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// EMU are written as whole numbers, so the product is rounded to the nearest: 1.5 points give
// 19050.
std::string Emu(double points) { return std::to_string(static_cast<long long>(std::llround(points * Emu_Per_Point))); }

// Points of a column of the given width in characters (7-pixel digits, 5 pixels of padding, 96 dpi).
double Width_Points(double chars) { return std::floor(chars * 7 + 5) * 0.75; }

std::string Hex(std::uint32_t rgb)
{
    char buf[8];
    // The mask removes the top byte, so there are six digits and the terminator fits: 0x12FF8000
    // gives "FF8000".
    std::snprintf(buf, sizeof buf, "%06X", rgb & 0xFFFFFFu);
    return buf;
}

}  // namespace

std::string TNew_Workbook_Writer::Column_Letters(int Column)
{
    std::string s;
    // The letters are digits of base 26 without a zero, hence the c - 1. Column 28 gives 27 % 26 =
    // 1, "B", then 27 / 26 = 1, "A", and so "AB". Zero or a negative column gives an empty string.
    for (int c = Column; c > 0; c = (c - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (c - 1) % 26));
    return s;
}

// Equal formats share one entry. Entries are appended and not moved here, so the indexes already
// stored in cells stay valid.
int TNew_Workbook_Writer::Style_Of(const TCell_Format& Format)
{
    const auto it = style_index.find(Format);
    if (it != style_index.end()) return it->second;
    const int index = static_cast<int>(styles.size());
    styles.push_back(Format);
    style_index.emplace(Format, index);
    return index;
}

void TNew_Workbook_Writer::Set_Text(int Row, int Column, const std::string& Text, const TCell_Format& Format)
{
    // Setting a cell again replaces its content and style. Number decides which of Text and Value
    // is read later, so an old value in the other field does no harm.
    TCell& c = cells[{Row, Column}];
    c.Number = false;
    c.Text = Text;
    c.Style = Style_Of(Format);
}

void TNew_Workbook_Writer::Set_Number(int Row, int Column, double Value, const TCell_Format& Format)
{
    TCell& c = cells[{Row, Column}];
    c.Number = true;
    c.Value = Value;
    c.Style = Style_Of(Format);
}

// The range goes into the file as it is given, so it must be a cell range such as "A1:C1".
void TNew_Workbook_Writer::Merge(const std::string& Range) { merges.push_back(Range); }
void TNew_Workbook_Writer::Column_Width(int Column, double Characters) { widths[Column] = Characters; }
// Just marks the column. The width is worked out when it is needed, so cells set after this call
// count too, and marking a column twice changes nothing.
void TNew_Workbook_Writer::Auto_Fit(int Column) { fitted.push_back(Column); }
void TNew_Workbook_Writer::Row_Height(int Row, double Points) { heights[Row] = Points; }
// The last call counts; zero or less writes no frozen pane.
void TNew_Workbook_Writer::Freeze_Rows(int Rows) { frozen = Rows; }
void TNew_Workbook_Writer::Add_Rectangle(const TSheet_Rectangle& Rectangle) { rectangles.push_back(Rectangle); }

double TNew_Workbook_Writer::Width_Of(int Column) const
{
    const auto w = widths.find(Column);
    // A width set explicitly wins over auto-fit, and a column with neither gets the default.
    if (w != widths.end()) return w->second;
    if (std::find(fitted.begin(), fitted.end(), Column) == fitted.end()) return Default_Width;
    // The longest line of the column's cells, outside merged cells' spans alike.
    std::size_t longest = 0;
    for (const auto& [at, cell] : cells) {
        if (at.second != Column) continue;
        const std::string text = cell.Number ? Num(cell.Value) : cell.Text;
        std::size_t start = 0;
        // Measures each line by itself. In "ab\r\nabcd" the first line counts 2, without its CR,
        // and the second 4, which gives a width of 4 + 2 = 6. The last line sets start to one past
        // the size, and that ends the loop.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::size_t n = end - start;
            if (n > 0 && text[end - 1] == '\r') --n;
            longest = std::max(longest, n);
            start = end + 1;
        }
    }
    // The 2 added leaves some room around the text. A fitted column whose cells are missing or
    // empty falls back to the default.
    return longest == 0 ? Default_Width : static_cast<double>(longest) + 2;
}

double TNew_Workbook_Writer::Column_Points(int Column) const { return Width_Points(Width_Of(Column)); }

double TNew_Workbook_Writer::Row_Points(int Row) const
{
    const auto h = heights.find(Row);
    return h != heights.end() ? h->second : Default_Height;
}

// The parts find each other by path and relationship id: the package names the workbook, the
// workbook's rId1 the sheet, and the sheet's rId1 the drawing. A part that is renamed must be
// changed in its relationship, its content type and its ZIP entry together.
void TNew_Workbook_Writer::Save(const std::string& File_Name, const std::string& Sheet_Name) const
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    const std::string main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // Decides four things that must agree: the content type, the drawing element of the sheet, the
    // sheet's relationships and the drawing part itself.
    const bool drawing = !rectangles.empty();

    std::string types = head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                               "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                               "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                               "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                               "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    if (drawing)
        types += "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
    types += "</Types>";

    const std::string root_rels =
        head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"" + rel_ns + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    const std::string workbook = head + "<workbook xmlns=\"" + main_ns + "\" xmlns:r=\"" + rel_ns +
                                 "\"><bookViews><workbookView/></bookViews><sheets><sheet name=\"" + Xml(Sheet_Name) +
                                 "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const std::string workbook_rels =
        head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"" + rel_ns + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId2\" Type=\"" + rel_ns + "/styles\" Target=\"styles.xml\"/></Relationships>";

    // Styles: one cell format per distinct format, custom number formats from 164.
    std::map<std::string, int> formats;
    // Ids below 164 are left to the built-in formats. The size is taken before the insertion, so
    // the first code gets 164 and the next new one 165; a repeated code keeps its id.
    for (const TCell_Format& f : styles)
        if (!f.Number_Format.empty() && !formats.count(f.Number_Format))
            formats.emplace(f.Number_Format, 164 + static_cast<int>(formats.size()));
    std::string styles_xml = head + "<styleSheet xmlns=\"" + main_ns + "\">";
    if (!formats.empty()) {
        styles_xml += "<numFmts count=\"" + std::to_string(formats.size()) + "\">";
        for (const auto& [code, id] : formats)
            styles_xml += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + Xml(code) + "\"/>";
        styles_xml += "</numFmts>";
    }
    // The format reserves the first two fills for "none" and "gray125", so both are listed
    // although the cells use just fill 0.
    styles_xml += "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                  "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                  "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                  "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                  "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                  "<cellXfs count=\"" + std::to_string(styles.size()) + "\">";
    // The order of styles is kept, since a cell refers to its format by position in this list.
    for (const TCell_Format& f : styles) {
        // An empty number format means id 0, General. The lookup cannot fail, because the loop
        // above entered each code that is not empty.
        const int id = f.Number_Format.empty() ? 0 : formats.at(f.Number_Format);
        styles_xml += "<xf numFmtId=\"" + std::to_string(id) + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"";
        if (id) styles_xml += " applyNumberFormat=\"1\"";
        const bool aligned = f.Align != TCell_Align::General || f.Wrap || f.Vertical_Center;
        if (!aligned) {
            styles_xml += "/>";
            continue;
        }
        styles_xml += " applyAlignment=\"1\"><alignment";
        // Indexed by the value of TCell_Align, so the names must stand in the order of its
        // enumerators.
        static const char* names[] = {"general", "left", "center", "right"};
        if (f.Align != TCell_Align::General) styles_xml += std::string(" horizontal=\"") + names[static_cast<int>(f.Align)] + "\"";
        if (f.Vertical_Center) styles_xml += " vertical=\"center\"";
        if (f.Wrap) styles_xml += " wrapText=\"1\"";
        styles_xml += "/></xf>";
    }
    styles_xml += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                  "</styleSheet>";

    // The sheet.
    std::string sheet = head + "<worksheet xmlns=\"" + main_ns + "\" xmlns:r=\"" + rel_ns + "\"><sheetViews><sheetView workbookViewId=\"0\">";
    if (frozen > 0) {
        // The lower pane starts below the frozen rows: 2 frozen rows give ySplit 2 and the cell
        // A3.
        const std::string top = "A" + std::to_string(frozen + 1);
        sheet += "<pane ySplit=\"" + std::to_string(frozen) + "\" topLeftCell=\"" + top +
                 "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\" activeCell=\"" + top +
                 "\" sqref=\"" + top + "\"/>";
    }
    sheet += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    // Fitted columns need no look here: one beyond the last cell has nothing to measure and would
    // have the default width anyway.
    int last_column = 0;
    for (const auto& [at, cell] : cells) last_column = std::max(last_column, at.second);
    for (const auto& [c, w] : widths) last_column = std::max(last_column, c);
    if (last_column > 0) {
        sheet += "<cols>";
        for (int c = 1; c <= last_column; ++c) {
            // Columns with neither a set nor a fitted width are left to the program's default.
            if (!widths.count(c) && std::find(fitted.begin(), fitted.end(), c) == fitted.end()) continue;
            sheet += "<col min=\"" + std::to_string(c) + "\" max=\"" + std::to_string(c) + "\" width=\"" +
                     Num(Width_Of(c)) + "\" customWidth=\"1\"/>";
        }
        sheet += "</cols>";
    }
    sheet += "<sheetData>";
    int row = 0;
    // Rows count from 1, so 0 means that no row has been opened and there is nothing to close.
    const auto close_row = [&] {
        if (row) sheet += "</row>";
    };
    // Unites the rows that hold cells with those that just have a height, which need a row element
    // too. The map yields them in ascending order, as the sheet data requires.
    std::map<int, bool> rows_with_cells;
    for (const auto& [at, cell] : cells) rows_with_cells[at.first] = true;
    for (const auto& [r, h] : heights) rows_with_cells[r] = true;
    for (const auto& [r, unused] : rows_with_cells) {
        close_row();
        row = r;
        sheet += "<row r=\"" + std::to_string(r) + "\"";
        const auto h = heights.find(r);
        if (h != heights.end()) sheet += " ht=\"" + Num(h->second) + "\" customHeight=\"1\"";
        sheet += ">";
        // The cells are sorted by row and then by column, and columns start at 1. The search for
        // column 0 therefore lands on the first cell of the row, and the loop runs left to right
        // until the row changes.
        for (auto it = cells.lower_bound({r, 0}); it != cells.end() && it->first.first == r; ++it) {
            const TCell& c = it->second;
            const std::string ref = Column_Letters(it->first.second) + std::to_string(r);
            sheet += "<c r=\"" + ref + "\"";
            // A cell without this attribute takes style 0, so that index need not be written.
            if (c.Style) sheet += " s=\"" + std::to_string(c.Style) + "\"";
            // Text is stored inside the cell, so the package needs no shared string table. The
            // preserve attribute keeps leading and trailing blanks.
            if (c.Number)
                sheet += "><v>" + Num(c.Value) + "</v></c>";
            else
                sheet += " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + Xml(c.Text) + "</t></is></c>";
        }
    }
    close_row();
    sheet += "</sheetData>";
    // The schema fixes the order of the sheet's elements: merged cells follow the sheet data, then
    // come the page margins and last the drawing.
    if (!merges.empty()) {
        sheet += "<mergeCells count=\"" + std::to_string(merges.size()) + "\">";
        for (const std::string& m : merges) sheet += "<mergeCell ref=\"" + m + "\"/>";
        sheet += "</mergeCells>";
    }
    sheet += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";
    if (drawing) sheet += "<drawing r:id=\"rId1\"/>";
    sheet += "</worksheet>";

    TZip_Memory_Writer zip;
    zip.Add("[Content_Types].xml", types);
    zip.Add("_rels/.rels", root_rels);
    zip.Add("xl/workbook.xml", workbook);
    zip.Add("xl/_rels/workbook.xml.rels", workbook_rels);
    zip.Add("xl/styles.xml", styles_xml);
    zip.Add("xl/worksheets/sheet1.xml", sheet);
    if (drawing) {
        zip.Add("xl/worksheets/_rels/sheet1.xml.rels",
                head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\"" + rel_ns + "/drawing\" Target=\"../drawings/drawing1.xml\"/></Relationships>");
        std::string d = head + "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                               "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";
        // Each shape needs an id of its own. Ids start at 2 and names one lower, so the first is
        // "Rectangle 1" with id 2.
        int id = 2;
        for (const TSheet_Rectangle& r : rectangles) {
            // Anchors count rows and columns from 0, so the cell in column 3, row 5 is written as
            // 2 and 4.
            const std::string from = "<xdr:from><xdr:col>" + std::to_string(r.Column - 1) + "</xdr:col><xdr:colOff>" +
                                     Emu(r.X_Offset) + "</xdr:colOff><xdr:row>" + std::to_string(r.Row - 1) +
                                     "</xdr:row><xdr:rowOff>" + Emu(r.Y_Offset) + "</xdr:rowOff></xdr:from>";
            // A sized rectangle is anchored at two points of the same cell and is resized with it.
            // With X_Offset 2 and Width 10 it ends at 12 points, or 152400 EMU. The other kind has
            // one anchor and a fixed extent, so it keeps its size.
            if (r.Sized) {
                d += "<xdr:twoCellAnchor editAs=\"twoCell\">" + from + "<xdr:to><xdr:col>" +
                     std::to_string(r.Column - 1) + "</xdr:col><xdr:colOff>" + Emu(r.X_Offset + r.Width) +
                     "</xdr:colOff><xdr:row>" + std::to_string(r.Row - 1) + "</xdr:row><xdr:rowOff>" +
                     Emu(r.Y_Offset + r.Height) + "</xdr:rowOff></xdr:to>";
            } else {
                d += "<xdr:oneCellAnchor>" + from + "<xdr:ext cx=\"" + Emu(r.Width) + "\" cy=\"" + Emu(r.Height) + "\"/>";
            }
            d += "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" + std::to_string(id) +
                 "\" name=\"Rectangle " + std::to_string(id - 1) + "\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>"
                 "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + Emu(r.Width) + "\" cy=\"" + Emu(r.Height) +
                 "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" +
                 Hex(r.Fill_RGB) + "\"/></a:solidFill><a:ln><a:noFill/></a:ln></xdr:spPr></xdr:sp><xdr:clientData/>";
            // Must close the same anchor element that was opened above.
            d += r.Sized ? "</xdr:twoCellAnchor>" : "</xdr:oneCellAnchor>";
            ++id;
        }
        d += "</xdr:wsDr>";
        zip.Add("xl/drawings/drawing1.xml", d);
    }
    // The package is complete in memory before the file name is used, so an exception while
    // building it leaves an existing file as it was.
    TMemoryStream stream(zip.Finish());
    Atomic_Write_Stream(File_Name, &stream, "workbook");
}
