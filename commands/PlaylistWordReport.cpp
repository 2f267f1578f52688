/*
 * Collects the pictures, tables and text lines produced during a run in one static state object,
 * and turns them into a .docx package built in memory. Capture has to be switched on first; each
 * captured item is then appended in order, either as PNG bytes or as ready WordprocessingML, and
 * the writer walks that same list. The report must be written before capture ends, because ending
 * it empties the list. Failures while capturing a picture or table are stored as problem texts and
 * do not reach the caller, while failures while writing are thrown.
 */
#include "commands/PlaylistWordReport.h"

#include "commands/Output_Services.h"
#include "commands/Zip_Memory.h"
#include "core/Atomic_Output.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

struct TCapture_State {
    bool On = false;
    // A depth counter, not a flag, so that suspensions can nest. It holds back pictures only;
    // tables and text are still captured while it is above zero.
    int Suspended = 0;
    std::vector<std::unique_ptr<TReportImage>> Items;
    std::vector<std::string> Problems;
    // Starting or ending a capture leaves this in place; it changes only when another notifier is
    // set.
    std::function<void(const std::string&)> Notifier;
};

TCapture_State& State()
{
    // Constructed on the first call, so it does not depend on the order in which static objects of
    // other units are built.
    static TCapture_State state;
    return state;
}

void Notify(const std::string& text)
{
    if (State().Notifier) State().Notifier(text);
}

// The no-break space as its two UTF-8 bytes, which is why the helpers below compare and erase two
// bytes. At the end of a grid cell it marks a heading row.
const char* const kNbsp = "\xC2\xA0";

bool Ends_With_Nbsp(const std::string& text) { return text.size() >= 2 && text.compare(text.size() - 2, 2, kNbsp) == 0; }

std::string Without_Nbsp(std::string text)
{
    for (std::size_t p; (p = text.find(kNbsp)) != std::string::npos;) text.erase(p, 2);
    return text;
}

// Pictures whose alpha is zero everywhere were saved without meaning their alpha: they are
// shown opaque, as they look in the program.
QImage Opaque_When_Wholly_Transparent(const QImage& image)
{
    if (!image.hasAlphaChannel()) return image;
    // The conversion gives every pixel a 32-bit QRgb, so the scan lines can be read as QRgb
    // whatever the picture's own format is.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0) return image;
    }
    for (int y = 0; y < argb.height(); ++y) {
        // The non-const scanLine detaches the pixel data first, so the caller's picture stays
        // unchanged even when the conversion shared its data.
        QRgb* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) line[x] |= 0xFF000000u;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

QImage On_White(const QImage& image, QImage::Format format)
{
    QImage white(image.size(), format);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    // Painting has to be finished before the image is handed out.
    painter.end();
    return white;
}

std::string Png_Bytes(const QImage& image)
{
    const QByteArray bytes = Encode_With_Qt(image, "PNG");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// ---- table cells ----

struct TTable_Rows {
    // Held by reference, so the grid must outlive this object.
    const TSuperGrid& Grid;
    int Last_Row = 0;
    // Exported data starts at grid column 2; columns 0 and 1 are left out. The start value 1
    // therefore means no data columns, and a Last_Col of 4 means three: 2, 3 and 4.
    int Last_Col = 1;

    int Data_Columns() const { return Last_Col - 1; }
};

// Columns without an entry in ColAlign fall back to left.
std::string Alignment_Word(const TSuperGrid& grid, int column)
{
    if (column < 0 || column >= static_cast<int>(grid.ColAlign.size())) return "left";
    switch (grid.ColAlign[static_cast<std::size_t>(column)]) {
    case taRightJustify: return "right";
    case taCenter: return "center";
    default: return "left";
    }
}

// Takes raw text and escapes it here. With keepNext set, Word holds the row on the same page as
// the row after it; header cells get this in any case.
std::string Word_Table_Cell_Xml(const std::string& text, const std::string& alignment, bool header, bool keep_next)
{
    std::string xml = "<w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/></w:tcPr><w:p><w:pPr>";
    if (header || keep_next) xml += "<w:keepNext/>";
    xml += "<w:spacing w:before=\"0\" w:after=\"0\"/><w:jc w:val=\"" + alignment + "\"/></w:pPr><w:r>";
    if (header) xml += "<w:rPr><w:b/></w:rPr>";
    xml += "<w:t xml:space=\"preserve\">" + Word_Xml_Escape(text) + "</w:t></w:r></w:p></w:tc>";
    return xml;
}

// Leaves the table element open: the caller adds the rows and the closing tag. There must be at
// least one data column, since the width is divided by their number; Build_Table_Body ensures this
// by returning early when no cell is filled.
std::string Table_Start(const TTable_Rows& t, const std::string& title, bool has_header)
{
    const int columns = t.Data_Columns();
    std::string xml = "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\"/>";
    xml += "</w:tblBorders><w:tblLayout w:type=\"autofit\"/></w:tblPr><w:tblGrid>";
    // 9360 twentieths of a point is the page width less both margins (12240 - 2 * 1440). Three
    // columns get 3120 each; autofit may still change that.
    const std::string width = std::to_string(9360 / columns);
    for (int c = 0; c < columns; ++c) xml += "<w:gridCol w:w=\"" + width + "\"/>";
    xml += "</w:tblGrid>";
    // Short reports carry the title as a merged first row of the table. Longer ones get it as a
    // paragraph from Build_Table_Body, so this limit of 10 must match the ones there.
    if (t.Last_Row <= 10) {
        xml += "<w:tr><w:trPr><w:tblHeader/><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:gridSpan w:val=\"" +
               std::to_string(columns) + "\"/></w:tcPr>" + Word_Paragraph_Xml(title, true, false) + "</w:tc></w:tr>";
    }
    if (has_header) {
        xml += "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
        for (int c = 2; c <= t.Last_Col; ++c) {
            const std::string& title_text = t.Grid.Cells(c, 0);
            // A title that is just the column's own number counts as no title: column 3 headed "3"
            // gets an empty header cell.
            const std::string shown = Trim(title_text) == std::to_string(c) ? std::string() : title_text;
            xml += Word_Table_Cell_Xml(shown, Alignment_Word(t.Grid, c), true, false);
        }
        xml += "</w:tr>";
    }
    return xml;
}

// Works in two passes: the first finds the last filled row and column, the second writes rows up
// to there, switching between table rows and plain paragraphs. Row 0 holds the column titles.
// Returns an empty string when no data cell is filled, which the caller takes as nothing to
// capture.
std::string Build_Table_Body(const TSuperGrid& grid, const std::string& title)
{
    TTable_Rows t{grid};
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 2; c < grid.ColCount(); ++c)
            if (!Trim(grid.Cells(c, r)).empty()) {
                t.Last_Row = r;
                t.Last_Col = std::max(t.Last_Col, c);
            }
    if (t.Last_Row == 0) return std::string();

    bool has_header = false;
    for (int c = 2; c <= t.Last_Col && !has_header; ++c) {
        const std::string title_text = Trim(grid.Cells(c, 0));
        // One real title is enough to give the table a header row. This also decides below whether
        // a row with a single value stays in the table.
        has_header = !title_text.empty() && title_text != std::to_string(c);
    }

    std::string body = t.Last_Row > 10 ? Word_Paragraph_Xml(title, true, false) : std::string();
    bool open = false, any_table = false;
    for (int r = 1; r <= t.Last_Row; ++r) {
        // Number of filled cells in this row; last keeps the text of the rightmost one.
        int counting = 0;
        std::string last;
        for (int c = 2; c <= t.Last_Col; ++c) {
            const std::string& text = grid.Cells(c, r);
            if (!Trim(text).empty()) {
                ++counting;
                last = text;
            }
        }
        const std::string& first = grid.Cells(2, r);
        // A heading row has exactly one filled cell and a column 2 text that ends with the
        // no-break space marker.
        const bool heading_row = counting == 1 && !first.empty() && Ends_With_Nbsp(first);
        // These rows leave the table: headings, blank rows and, without column titles, single
        // values. With rows 1 to 3 full, row 4 blank and rows 5 to 6 full, the result is two
        // tables with an empty paragraph between them, and the second one starts again with its
        // title and header rows.
        if (heading_row || counting == 0 || (counting == 1 && !has_header)) {
            if (open) body += "</w:tbl>";
            open = false;
            body += Word_Paragraph_Xml(Without_Nbsp(counting == 0 ? std::string() : last), heading_row, false);
            continue;
        }
        if (!open) {
            body += Table_Start(t, title, has_header);
            open = any_table = true;
        }
        // A short table is held together on one page by tying each row to the next. With six rows,
        // rows 1 to 5 are tied; the last is not, unless it holds a single value, which is tied to
        // what follows at any length.
        const bool keep_next = counting == 1 || (t.Last_Row <= 10 && r < t.Last_Row);
        body += "<w:tr>";
        for (int c = 2; c <= t.Last_Col; ++c)
            body += Word_Table_Cell_Xml(grid.Cells(c, r), Alignment_Word(grid, c), false, keep_next);
        body += "</w:tr>";
    }
    if (open) body += "</w:tbl>";
    // A short report of paragraphs only would otherwise lose its title, which the table's
    // first row carries.
    if (t.Last_Row <= 10 && !any_table) body = Word_Paragraph_Xml(title, true, false) + body;
    // Word joins tables that follow each other directly, so this empty paragraph keeps the next
    // captured table apart.
    body += Word_Paragraph_Xml(std::string(), false, false);
    return body;
}

// ---- the package ----

const char* const kRelsType = "application/vnd.openxmlformats-package.relationships+xml";
const char* const kDocumentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const char* const kSettingsType = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
const char* const kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
// Serves both as the namespace of the r: prefix and as the stem of the relationship types, which
// append "/image", "/settings" or "/officeDocument".
const char* const kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kPictureNs = "http://schemas.openxmlformats.org/drawingml/2006/picture";

const char* const kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// PNG is the only picture type declared here, so every media part must be PNG; Png_Bytes provides
// that.
std::string Content_Types_Xml()
{
    return std::string(kXmlDeclaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"" + kRelsType + "\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"png\" ContentType=\"image/png\"/>"
           "<Override PartName=\"/word/settings.xml\" ContentType=\"" + kSettingsType + "\"/>"
           "<Override PartName=\"/word/document.xml\" ContentType=\"" + kDocumentType + "\"/>"
           "</Types>";
}

// The rId1 here belongs to the package's own relationships and does not clash with the rId1 a
// picture may have in the document's relationships.
std::string Package_Rels_Xml()
{
    return std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelNs + "\"><Relationship Id=\"rId1\" Type=\"" +
           kOfficeRel + "/officeDocument\" Target=\"word/document.xml\"/></Relationships>";
}

// Compatibility mode 15 makes Word use its modern layout instead of opening the document in
// compatibility mode.
std::string Settings_Xml()
{
    return std::string(kXmlDeclaration) + "<w:settings xmlns:w=\"" + kWordNs +
           "\"><w:compat><w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
           "w:val=\"15\"/></w:compat></w:settings>";
}

// Leaves the document and body elements open; Write_Word_Report closes them after the section
// properties.
std::string Document_Start()
{
    return std::string("<w:document xmlns:w=\"") + kWordNs + "\" xmlns:r=\"" + kOfficeRel +
           "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:pic=\"" + kPictureNs + "\"><w:body>";
}

// The number n must be the one used for the picture's relationship, because the drawing finds its
// data through "rId" plus n. The sizes are in EMU, 914400 to the inch, and appear twice, as the
// extent of the inline frame and of the shape.
std::string Image_Paragraph_Xml(int n, long long cx, long long cy, bool keep_next)
{
    const std::string id = std::to_string(n), name = "Image " + id;
    const std::string extent = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    std::string xml = "<w:p><w:pPr>";
    if (keep_next) xml += "<w:keepNext/>";
    xml += "<w:jc w:val=\"center\"/><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:drawing>"
           "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent " + extent + "/>"
           "<wp:docPr id=\"" + id + "\" name=\"" + name + "\"/>"
           "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData uri=\"" + std::string(kPictureNs) + "\"><pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"" + id + "\" name=\"" + name + "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"rId" + id + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + extent + "/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
           "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    // A picture on its own is followed by an empty spacing paragraph. With keep_next the paragraph
    // is left out, as it would come between the picture and the text it is tied to.
    if (!keep_next)
        xml += "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:r></w:p>";
    return xml;
}

// Makes relative and absolute names of one file comparable, which the search for an already
// captured picture relies on.
std::string Expanded(const std::string& file) { return QFileInfo(QString::fromStdString(file)).absoluteFilePath().toStdString(); }

// Each marker is replaced once, in the order a, b, code. A marker that the format lacks is
// skipped, so a message with a single "%s" can leave out the other values.
std::string Format_Text(const char* format, const std::string& a, const std::string& b = {}, int code = 0)
{
    std::string text = format;
    auto put = [&](const std::string& what, const std::string& value) {
        const std::size_t p = text.find(what);
        if (p != std::string::npos) text.replace(p, what.size(), value);
    };
    put("%s", a);
    put("%s", b);
    put("%d", std::to_string(code));
    return text;
}

}  // namespace

// ---- capture ----

void Begin_Report_Capture()
{
    State().Items.clear();
    State().Problems.clear();
    State().On = true;
    // Clears suspensions left over from an earlier run, which would otherwise keep all pictures
    // out of this one.
    State().Suspended = 0;
}

// Drops everything captured, so problems and items have to be fetched before this call.
void End_Report_Capture()
{
    State().On = false;
    State().Items.clear();
    State().Problems.clear();
}

bool Report_Capture_On() { return State().On; }

void Suspend_Image_Capture() { ++State().Suspended; }

void Resume_Image_Capture()
{
    // Stopping at zero matters: at -1 a later suspend would only bring the counter back to 0 and
    // pictures would still be captured.
    if (State().Suspended > 0) --State().Suspended;
}

// Returns the previous notifier, so that a caller can put it back afterwards.
std::function<void(const std::string&)> Set_Report_Capture_Notifier(std::function<void(const std::string&)> Notifier)
{
    return std::exchange(State().Notifier, std::move(Notifier));
}

std::vector<std::string> Report_Capture_Problems() { return State().Problems; }

// Refers to the live list: later captures change it, and a picture captured again replaces its
// object, so do not keep pointers into it.
const std::vector<std::unique_ptr<TReportImage>>& Captured_Report_Items() { return State().Items; }

void Capture_Report_Image(const std::string& Path)
{
    TCapture_State& s = State();
    // A picture written with its diagram is still under its temporary name.
    const std::string written = Atomic_Pending_Name(Path);
    if (!s.On || s.Suspended > 0 || !File_Exists(written)) return;
    try {
        QImage image;
        const QString file = QString::fromStdString(written);
        // The type is judged by the final name, as the temporary one need not end in the same
        // extension.
        if (Same_Text(Extract_File_Ext(Path), ".png")) {
            if (!image.load(file, "PNG")) throw Exception("the file is not a PNG image");
        } else {
            QImageReader reader(file);
            // This asks for the size without decoding the picture. A format that cannot tell it
            // gives an invalid size, and the picture is then read in full and checked again below.
            const QSize size = reader.size();
            if (size.isValid() && size.isEmpty()) return;  // a picture without size is left out silently
            const QImage picture = reader.read();
            if (picture.isNull()) throw Exception(reader.errorString().toStdString());
            if (picture.width() <= 0 || picture.height() <= 0) return;
            // Flattening removes the alpha channel, so the transparency test below can only alter
            // pictures from the PNG branch.
            image = On_White(picture, QImage::Format_RGB888);
        }
        // The order matters: trimming paints the picture on white, so a wholly transparent one
        // would come out blank if it were not made opaque first.
        image = Trim_White_Margins(Opaque_When_Wholly_Transparent(image));
        auto item = std::make_unique<TReportImage>();
        item->FileName = Expanded(Path);
        item->Width = image.width();
        item->Height = image.height();
        item->Data = Png_Bytes(image);
        // A file captured again replaces its earlier item in place, so the report shows the latest
        // content once, at the position of the first capture.
        auto same = std::find_if(s.Items.begin(), s.Items.end(), [&](const std::unique_ptr<TReportImage>& i) {
            return i->Is_Image() && Same_Text(i->FileName, item->FileName);
        });
        if (same != s.Items.end())
            *same = std::move(item);
        else
            s.Items.push_back(std::move(item));
        Notify("Word report captured/updated image: " + Path);
    } catch (const std::exception& e) {
        s.Problems.push_back("Could not include image " + Path + ": " + e.what());
    }
}

// Unlike pictures, tables are always appended, even when the title repeats. A null grid or one
// without filled cells adds nothing.
void Capture_Report_Table(const TSuperGrid* Grid, const std::string& Title)
{
    TCapture_State& s = State();
    if (!s.On || !Grid) return;
    try {
        const std::string body = Build_Table_Body(*Grid, Title);
        if (body.empty()) return;
        auto item = std::make_unique<TReportImage>();
        item->ReportXml = body;
        s.Items.push_back(std::move(item));
        Notify("Word report captured report/table: " + Title);
    } catch (const std::exception& e) {
        s.Problems.push_back("Could not include report " + Title + ": " + e.what());
    }
}

void Capture_Report_Text(const std::vector<std::string>& Lines, bool Bold, bool Centred)
{
    TCapture_State& s = State();
    if (!s.On || Lines.empty()) return;
    auto item = std::make_unique<TReportImage>();
    for (const std::string& line : Lines) item->ReportXml += Word_Paragraph_Xml(line, Bold, Centred);
    // Lets the writer keep a picture on the same page as the text captured directly after it.
    item->IsText = true;
    s.Items.push_back(std::move(item));
}

// Connects the output services to this capture. The suspend callback turns true and false into
// steps of the counter, so each true needs its matching false.
void Install_Report_Capture(TOutput_Services& Services)
{
    Services.Capture_Report_Table = [](const TSuperGrid& Grid, const std::string& Title) {
        Capture_Report_Table(&Grid, Title);
    };
    Services.Capture_Report_Image = Capture_Report_Image;
    Services.Suspend_Report_Image_Capture = [](bool Suspended) {
        if (Suspended)
            Suspend_Image_Capture();
        else
            Resume_Image_Capture();
    };
}

// An option is on unless told otherwise. The last matching line wins, and only the exact value "0"
// turns it off: "Key=no" and "Key= 0" both leave it on.
bool Report_Option_On(const std::vector<std::string>& Lines, const std::string& Key)
{
    bool on = true;
    const std::string head = Key + "=";
    for (const std::string& line : Lines)
        if (line.size() >= head.size() && Same_Text(std::string_view(line).substr(0, head.size()), head))
            on = line.substr(head.size()) != "0";
    return on;
}

// ---- document pieces ----

std::string Word_Xml_Escape(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    std::size_t i = 0;
    while (i < Text.size()) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        if (c < 0x80) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c >= 32 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A character XML cannot hold (a surrogate, U+FFFE, U+FFFF) or a broken sequence is
        // dropped, so the document stays readable.
        const int length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // A length of 0 marks a byte that cannot start a sequence. The second test keeps a
        // sequence cut off at the end of the text from being read past it.
        bool valid = length > 0 && i + length <= Text.size();
        // Takes the payload bits of the lead byte; each following byte adds six more.
        char32_t code = length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char cc = static_cast<unsigned char>(Text[i + k]);
            valid = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3F);
        }
        if (valid) {
            // The smallest code that needs this many bytes. E0 80 AF decodes to 0x2F, which is
            // below 0x800, so this overlong form is dropped.
            const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            valid = code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
        }
        if (valid) {
            out.append(Text.substr(i, length));
            i += length;
        } else {
            // Skips the bad byte and any continuation bytes after it, then resumes: C3 followed by
            // "A" loses only the C3.
            ++i;
            while (i < Text.size() && (static_cast<unsigned char>(Text[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

// Takes raw text and escapes it here. Heading makes the text bold and also ties the paragraph to
// the next one, so a title is not left alone at the foot of a page.
std::string Word_Paragraph_Xml(const std::string& Text, bool Heading, bool Centred)
{
    std::string xml = "<w:p><w:pPr><w:keepLines/><w:spacing w:after=\"120\"/>";
    if (Heading) xml += "<w:keepNext/>";
    if (Centred) xml += "<w:jc w:val=\"center\"/>";
    xml += "</w:pPr><w:r>";
    if (Heading) xml += "<w:rPr><w:b/></w:rPr>";
    return xml + "<w:t xml:space=\"preserve\">" + Word_Xml_Escape(Text) + "</w:t></w:r></w:p>";
}

QImage Trim_White_Margins(const QImage& Image)
{
    if (Image.isNull()) return Image;
    const QImage white = On_White(Image, QImage::Format_RGB32);
    const int width = white.width(), height = white.height();
    // Starts as an inverted box, so the first dark pixel sets all four sides; right staying at -1
    // means none was found.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            // Near-white counts as margin: a pixel is content as soon as one channel is below 250.
            if (qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A wholly white picture has no content to trim to and is returned at full size.
    if (right < 0) return Image;
    // Leaves a border of up to 4 pixels, limited to the picture. In a picture 100 wide with
    // content in columns 10 to 60, columns 6 to 64 are kept, 59 in all.
    left = std::max(0, left - 4);
    top = std::max(0, top - 4);
    right = std::min(white.width() - 1, right + 4);
    bottom = std::min(white.height() - 1, bottom + 4);
    // With nothing to cut, the original is returned with its format and alpha; only a trimmed
    // result is flattened to RGB888.
    if (left == 0 && top == 0 && right == white.width() - 1 && bottom == white.height() - 1) return Image;
    return white.copy(left, top, right - left + 1, bottom - top + 1).convertToFormat(QImage::Format_RGB888);
}

std::string Playlist_Item_Title_Text(const std::string& Title)
{
    std::string text = Title;
    const std::size_t p = text.find("&&");
    // Only the first doubled ampersand is reduced: "A && B" becomes "A & B".
    if (p != std::string::npos) text.erase(p, 1);
    return text;
}

// ---- writing ----

int Write_Word_Report(const std::string& Target, bool Open, bool Images, bool Reports, TReport_Retry Retry)
{
    const TCapture_State& s = State();
    if (!s.On) throw Exception("Create Report must run within a Playlist.");
    if (!Images && !Reports) throw Exception("Select images or reports and tables for Word export.");
    int count = 0;
    // Counts the items of the selected types; this is also the return value. All these checks run
    // before anything is built or written.
    for (const auto& item : s.Items) count += item->Is_Image() ? (Images ? 1 : 0) : (Reports ? 1 : 0);
    if (count == 0) throw Exception("No output of the selected types was created before Create Report.");
    const std::string target = Expanded(Target);
    if (!Same_Text(Extract_File_Ext(target), ".docx")) throw Exception("The Word report filename must end in .docx.");
    if (!Directory_Exists(Extract_File_Path(target))) throw Exception("The Word report output folder does not exist.");

    TZip_Memory_Writer zip;
    zip.Add("[Content_Types].xml", Content_Types_Xml());
    zip.Add("_rels/.rels", Package_Rels_Xml());
    std::string body = Document_Start();
    std::string relations = std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelNs +
                            "\"><Relationship Id=\"rIdSettings\" Type=\"" + kOfficeRel +
                            "/settings\" Target=\"settings.xml\"/>";
    for (std::size_t i = 0; i < s.Items.size(); ++i) {
        const TReportImage& item = *s.Items[i];
        // Numbered by position among all items, so numbers may have gaps: picture, table, picture
        // gives image1 and image3. The drawing, relationship and media part must share this
        // number.
        const int n = static_cast<int>(i) + 1;
        if (!item.Is_Image()) {
            if (Reports) body += item.ReportXml;
            continue;
        }
        // The size test also guards the divisions for the scale below.
        if (!Images || item.Width <= 0 || item.Height <= 0) continue;
        // The following text is only in the report when Reports is set, so without it there is
        // nothing to tie the picture to.
        const bool keep_next = Reports && i + 1 < s.Items.size() && s.Items[i + 1]->IsText;
        // The limit is 7 inches when text follows, which leaves room for it on the page, and 8.5
        // inches otherwise.
        const double height = keep_next ? 6400800.0 : 7772400.0;
        // Fits the picture into 6.5 inches of width and the height limit, keeping its proportions;
        // small pictures are enlarged. At 1000 x 500 the width decides: the scale is 5943.6,
        // giving 5943600 x 2971800.
        const double scale = std::min(5943600.0 / item.Width, height / item.Height);
        // nearbyint rounds halves to even in the default rounding mode.
        const auto cx = static_cast<long long>(std::nearbyint(item.Width * scale));
        const auto cy = static_cast<long long>(std::nearbyint(item.Height * scale));
        body += Image_Paragraph_Xml(n, cx, cy, keep_next);
        const std::string id = std::to_string(n);
        relations += "<Relationship Id=\"rId" + id + "\" Type=\"" + kOfficeRel + "/image\" Target=\"media/image" + id + ".png\"/>";
        zip.Add("word/media/image" + id + ".png", item.Data);
    }
    // A page of 8.5 x 11 inches with 1 inch margins. The picture limits above and the 9360 in
    // Table_Start depend on these values and must change with them.
    body += "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
            "w:left=\"1440\"/></w:sectPr></w:body></w:document>";
    zip.Add("word/document.xml", body);
    zip.Add("word/settings.xml", Settings_Xml());
    zip.Add("word/_rels/document.xml.rels", relations + "</Relationships>");
    TMemoryStream stream(zip.Finish());

    // Repeats until the file is saved or an exception leaves the loop. The package is already
    // complete in memory, so a retry only repeats the saving.
    for (;;) {
        try {
            Atomic_Write_Stream(target, &stream, "Word report", 1);
            break;
        } catch (const EOSError& e) {
            // Zero means that trying again is no use, so the system's message is passed on at
            // once. Other codes go to the Retry callback if there is one; true from it starts
            // another attempt.
            const int code = Atomic_Retry_Code(e.ErrorCode);
            if (code == 0)
                throw Exception(Format_Text("Cannot save report \"%s\": %s (Windows error %d). The existing document has not been "
                                            "changed.",
                                            target, System_Error_Message(e.ErrorCode), e.ErrorCode));
            if (!Retry)
                throw Exception(Format_Text("Cannot save report \"%s\". Close the document in Word, LibreOffice, or another "
                                            "application, and check that the file and folder are writable. Then run Create "
                                            "Report again. The existing document has not been changed.",
                                            target));
            // Cancelling is raised as EAbort, so callers can tell it from a failed save.
            if (!Retry(target, code)) throw EAbort("Report creation cancelled. The existing document has not been changed.");
        }
    }
    // Results up to 32 count as failure, the convention of ShellExecute. The document is already
    // saved at this point and stays on disk.
    if (Open && Shell_Open_Code(target) <= 32)
        throw Exception("The DOCX was saved, but Windows could not open its associated application.");
    return count;
}
