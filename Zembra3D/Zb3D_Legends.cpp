// The pattern and colour legends of a scene (see the header).
#include "Zembra3D/Zb3D_Legends.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"

#include <GL/gl.h>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// More labels than the bar has pixels cannot be shown.
constexpr double Max_Legend_Titles = 4 * Legend_Image_Size;

// A TColor keeps red in its lowest byte, then green, then blue, so 0xFF0000 becomes pure blue
// here.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Fonts need a GUI application; batch readers have none.
bool Can_Paint_Text() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The text within the box, word-wrapped and centred vertically ('&' is no mnemonic here and
// shows as it stands); a word wider than the box is
// broken where it stops fitting. The right edge drawn.
int Draw_Wrapped_Text(QPainter& p, QString text, const QRect& box)
{
    // Word wrapping breaks only between words, so a single word wider than the box makes the
    // measured rectangle stick out on the right. That overhang is what the code below tests for.
    const int flags = Qt::AlignLeft | Qt::TextWordWrap;
    const QFontMetrics m(p.font());
    // The huge height keeps the box from limiting the measurement: only its width decides the
    // wrapping.
    const auto measure = [&](const QString& t) {
        return m.boundingRect(box.left(), box.top(), box.width(), 100000, flags, t);
    };
    QRect r = measure(text);
    if (r.right() > box.right()) {
        QString rest = text, cut;
        // Characters move from the end of the text to the front of the cut part until the rest
        // fits, so their order is kept. If "ABCDEF" has room for four characters it becomes "ABCD
        // EF", and the inserted space gives the wrapping a place to break. The loop stops at one
        // character, so it ends even in a very narrow box.
        while (rest.size() > 1 && measure(rest).right() > box.right()) {
            cut.prepend(rest.back());
            rest.chop(1);
        }
        text = rest + ' ' + cut;
        r = measure(text);
    }
    const int h = r.height();
    // Half the text height is taken off the middle of the box. For a box from 100 to 140 and a
    // text 20 high the top is 120 - 10 = 110; a text taller than the box spills over equally above
    // and below.
    const int top = (box.top() + box.bottom()) / 2 - h / 2;
    p.drawText(QRect(box.left(), top, box.width(), h), flags, text);
    return r.right();
}

// Null means there are no rows: for the bitmap type, or for an item without a frame to ask. The
// callers test for it and then show the title alone or nothing.
const TPatternTableList* Legend_Table(const T3DBase& item, TLegendType type)
{
    if (type == ltBitmap || !item.ParentFrame) return nullptr;
    return item.ParentFrame->Pattern_Table(type);
}

// The precision of %E counts digits after the point, while the parameter counts significant
// digits, hence the minus one. 1234.5 with three digits is printed as 1.23E+03 and returned as
// 1.23E+3.
std::string Scientific(double v, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", std::max(0, digits - 1), v);
    std::string s = buf;
    // One exponent digit at least, none padded.
    const std::size_t e = s.find('E');
    // Infinity and not-a-number are printed without an exponent and are returned as they are.
    if (e == std::string::npos || e + 2 >= s.size()) return s;
    // Steps over the E and the sign to the first exponent digit. The loop below leaves the last
    // digit alone, so E+00 shortens to E+0 and E+10 stays whole.
    std::size_t d = e + 2;
    while (d + 1 < s.size() && s[d] == '0') s.erase(d, 1);
    return s;
}

}  // namespace

// ---- T3DPatLegend

T3DPatLegend::T3DPatLegend(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DBase(AKey, AnID, AParent)
{
    // Just the 24 colour bits are kept, because Draw compares this field with a colour put
    // together from three channels.
    if (ParentFrame) BKColor = ParentFrame->Background_Color() & 0xFFFFFF;
    // No picture exists yet even though the flag is clear; on the OpenGL path Draw also tests for
    // empty pixels and so paints the first one.
    Changed = false;
}

// The ID doubles as the title painted on the legend, so the tree node's text has to follow it. The
// picture is only marked stale, not repainted.
void T3DPatLegend::SetTitle(const std::string& Value)
{
    if (Value == ID) return;
    ID = Value;
    if (ParentNode()) ParentNode()->SetText(Value);
    Changed = true;
}

namespace {
// The flag is raised only by a real change, so assigning the same value again costs no repaint. It
// is not lowered here; UpdateImage does that.
template <class T, class U>
void Set_Changed(T& field, const U& value, bool& changed)
{
    if (field == value) return;
    field = value;
    changed = true;
}
}  // namespace

// These setters just store and mark. The repaint waits for the next UpdateImage, so several
// properties can be changed for the price of one picture.
void T3DPatLegend::SetLocation(TLocation Value) { Set_Changed(FLocation, Value, Changed); }
void T3DPatLegend::SetOutline(bool Value) { Set_Changed(FOutline, Value, Changed); }
void T3DPatLegend::SetFontName(const std::string& Value) { Set_Changed(FFontName, Value, Changed); }
void T3DPatLegend::SetFontSize(int Value) { Set_Changed(FFontSize, Value, Changed); }
void T3DPatLegend::SetFontColor(TColor Value) { Set_Changed(FFontColor, Value, Changed); }
void T3DPatLegend::SetFontStyle(std::uint8_t Value) { Set_Changed(FFontStyle, Value, Changed); }
void T3DPatLegend::SetLegendType(TLegendType Value) { Set_Changed(FLegendType, Value, Changed); }

// A negative font colour stands for automatic, which is worked out from the background on each
// call and so follows a change of BKColor.
TColor T3DPatLegend::Text_Color() const
{
    if (FFontColor >= 0) return FFontColor;
    // Per channel: white over a dark channel, black over a light one.
    TColor c = 0;
    // A background of 0xFF8000 has the channels 0x00, 0x80 and 0xFF from the lowest up. The first
    // two are at most 128 and turn full on, the third stays off, which gives 0x00FFFF.
    for (int shift = 0; shift < 24; shift += 8)
        if (((BKColor >> shift) & 0xFF) <= 128) c |= 0xFF << shift;
    return c;
}

// Repaints the whole picture from the current fields: background, title, then DrawLegend for the
// body, and last the pixel copy that Draw puts on the screen. The parameter is not used here.
void T3DPatLegend::UpdateImage(bool)
{
    if (!Can_Paint_Text()) {
        // Painted at the first drawing instead.
        Changed = true;
        return;
    }
    // The image is allocated once and reused by later repaints, as its size is fixed.
    if (BMP.width() != Legend_Image_Size || BMP.height() != Legend_Image_Size) {
        BMP = QImage(Legend_Image_Size, Legend_Image_Size, QImage::Format_ARGB32);
        if (BMP.isNull()) throw Exception("Resource Error - unable to create the legend.");
    }
    // The fill and the key given to Keyed_RGBA_Pixels below must be the same colour, or the
    // background would no longer match the key.
    BMP.fill(To_QColor(BKColor));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read from it.
        QPainter p(&BMP);
        QFont font(QString::fromStdString(FFontName));
        // Twice the nominal size, as the legend is shown at half size.
        const double pixels = 2.0 * FFontSize * BMP.logicalDpiY() / 72;
        // Qt wants a pixel size above zero, so a zero or damaged font size is clamped to one pixel
        // and a huge one to the image size. Size 10 at 96 dots per inch gives 26.7, rounded to 27.
        font.setPixelSize(static_cast<int>(std::lround(std::clamp(pixels, 1.0, double(Legend_Image_Size)))));
        font.setBold(FFontStyle & 1), font.setItalic(FFontStyle & 2), font.setUnderline(FFontStyle & 4),
            font.setStrikeOut(FFontStyle & 8);
        p.setFont(font);
        p.setPen(To_QColor(Text_Color()));
        const QFontMetrics m(font);
        const int hw = m.horizontalAdvance('A') / 2, hh = m.height() / 2;
        const QString title = QString::fromStdString(ID);
        p.drawText(QRect(8, 0, Legend_Image_Size - 8, m.height()), Qt::AlignLeft | Qt::AlignTop, title);
        // R is the right edge of what has been painted so far, starting with the title. DrawLegend
        // may only push it further right and then derives FDrawWidth from it.
        int R = std::max(0, m.horizontalAdvance(title)) + 8;
        DrawLegend(p, hw, hh, R);
    }
    FPixels = Keyed_RGBA_Pixels(BMP, BKColor, 255);
    // Lowered last, once the image and the pixels agree with the fields.
    Changed = false;
}

// Paints one row per visible pattern, a coloured box with its name beside it, and shares the
// height under the title evenly among them. It expects the painter to arrive with the font set and
// the text colour in the pen.
void T3DPatLegend::DrawLegend(QPainter& p, int, int hh, int& R)
{
    const TPatternTableList* table = Legend_Table(*this, FLegendType);
    // The pointers refer to items owned by the table and are used only during this call.
    // Collecting them first gives the number of visible rows, which the spacing needs.
    std::vector<const PatternTables::TPatternItem*> shown;
    if (table)
        for (int i = 0; i < table->Count(); ++i)
            if (table->GetPattern(i).Show) shown.push_back(&table->GetPattern(i));
    const int n = static_cast<int>(shown.size());
    const QColor ink = p.pen().color();
    const QPen frame(Qt::black, 2);
    // Guards the division by n; a legend without visible patterns still gets its title and
    // outline.
    if (n > 0) {
        // Rows start at 3 * hh and fill all but 4 * hh of the height, so about hh stays free at
        // the bottom. In an image 512 high with hh 15 and four rows, the pitch is 452 / 4 = 113
        // and each box is 90 high, leaving 23 between boxes.
        const int pitch = (Legend_Image_Size - 4 * hh) / n;
        const int box = static_cast<int>(std::lround(4.0 * pitch / 5));
        int top = 3 * hh;
        for (const PatternTables::TPatternItem* item : shown) {
            // The pen has to be set back for each row, since drawing the box below leaves the
            // frame pen selected.
            p.setPen(ink);
            const QRect text_box(53, top, Legend_Image_Size - 53, box);
            R = std::max(R, Draw_Wrapped_Text(p, QString::fromStdString(item->Name), text_box));
            p.setPen(frame);
            p.setBrush(To_QColor(item->Color));
            p.drawRect(QRect(QPoint(4, top), QPoint(45, top + box)));
            top += pitch;
        }
    }
    // Eight pixels of margin, capped at the last column so that the outline stays inside the
    // image. Draw uses this width to place a legend against the right edge.
    FDrawWidth = std::min(R + 8, Legend_Image_Size - 1);
    if (FOutline) {
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({QPoint(2, 1), QPoint(2, 510), QPoint(FDrawWidth - 2, 510),
                                 QPoint(FDrawWidth - 2, 1), QPoint(2, 1)}));
    }
}

// Applies the same Show filter in the same order as DrawLegend, so exported rows match the painted
// ones. Without a table the list is empty.
std::vector<TLegendEntry> T3DPatLegend::GetLegendEntries() const
{
    std::vector<TLegendEntry> rows;
    if (const TPatternTableList* table = Legend_Table(*this, FLegendType))
        for (int i = 0; i < table->Count(); ++i) {
            const PatternTables::TPatternItem& item = table->GetPattern(i);
            if (item.Show) rows.push_back({item.Color & 0xFFFFFF, item.Name});
        }
    return rows;
}

// Places the legend beside the model in world coordinates instead of on the screen. All its sizes
// are fractions of the model's extent, so it keeps its proportion to models of different size.
void T3DPatLegend::Draw_As_Geometry(TDrawOBJ& obj)
{
    const TWorldDim& w = obj.WorldDim;
    const double Xext = std::fabs(w.West - w.East), Yext = std::fabs(w.Up - w.Down);
    // Position 1 is halfway between north and south, 2 is the north face, and other values fall to
    // the south face.
    const double depth = obj.LegendPosition == 1 ? (w.North + w.South) / 2 : obj.LegendPosition == 2 ? w.North : w.South;
    Rectangle_Type r;
    // With West 0, East 1000 and a scaler of 1, a right-hand legend spans 1050 to 1250 and a
    // left-hand one -250 to -50. Locations other than loRight go to the west side.
    if (FLocation == loRight) {
        r.X_Min = w.East + 0.05 * Xext * FScaler;
        r.X_Max = r.X_Min + 0.2 * Xext * FScaler;
    } else {
        r.X_Max = w.West - 0.05 * Xext * FScaler;
        r.X_Min = r.X_Max - 0.2 * Xext * FScaler;
    }
    const double middle = (w.Up + w.Down) / 2;
    // Two fifths of the model's height in total, centred on its middle, before the scaler.
    r.Y_Min = middle - 0.2 * Yext * FScaler;
    r.Y_Max = middle + 0.2 * Yext * FScaler;
    // Offsets count in steps of 1.2 times the legend's own size: a legend 200 wide with a
    // horizontal offset of 1 moves 240 units east. Both differences are taken before the corners
    // move.
    const double dx = (r.X_Max - r.X_Min) * 1.2 * FHOffset, dy = (r.Y_Max - r.Y_Min) * 1.2 * FVOffset;
    r.X_Min += dx, r.X_Max += dx, r.Y_Min += dy, r.Y_Max += dy;
    const std::vector<TLegendEntry> rows = GetLegendEntries();
    // With no rows nothing is added, not even the title.
    if (rows.empty()) return;
    // Colour legends need two more facts, whether they come from a colour table and whether they
    // run downwards, so the actual type is asked for here.
    if (const auto* color = dynamic_cast<const T3DColorLegend*>(this))
        obj.AddColorLegend(ID, rows, r, depth, Xext * 0.01, FLocation, color->ColorType() == gcColorTable,
                           color->FDescending);
    else
        obj.AddPatLegend(ID, rows, r, depth, Xext * 0.01, FLocation);
}

// Has two separate ways out: a geometry target receives rows and a world rectangle, while the
// OpenGL view receives the painted bitmap as an overlay. Fast drawing leaves the legend out
// altogether.
void T3DPatLegend::Draw(TDrawBase* dObj, bool Fast, TDrawMode)
{
    if (Fast) return;
    if (auto* obj = dynamic_cast<TDrawOBJ*>(dObj)) {
        // A stale legend is refreshed before its rows are read, because a colour legend takes them
        // from the table and titles that its UpdateImage rebuilds.
        if (Changed) UpdateImage(false);
        Draw_As_Geometry(*obj);
        return;
    }
    if (!Scene_GL_Current()) return;
    GLfloat clear[4] = {0, 0, 0, 0};
    // The legend takes on the view's clear colour. Channels come back as 0 to 1, so 0.5 becomes
    // 127.5 and rounds to 128.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    auto channel = [](GLfloat c) { return static_cast<TColor>(std::lround(c * 255)); };
    const TColor background = channel(clear[0]) | (channel(clear[1]) << 8) | (channel(clear[2]) << 16);
    // A new background also alters the key colour and the automatic text colour, so the picture
    // must be painted again and not just keyed anew.
    if (background != BKColor) BKColor = background, Changed = true;
    if (Changed || FPixels.empty()) UpdateImage(false);
    // Still empty when UpdateImage could not paint text; Changed is then left set, so the next
    // drawing tries again.
    if (FPixels.empty()) return;
    const int W = ParentFrame ? ParentFrame->GL_Width() : 0;
    // Covers a missing frame as well as a view without width, and protects the division by W
    // below.
    if (W <= 0) return;
    // The half undoes the double size at which UpdateImage paints.
    const float zoom = FScaler * (ParentFrame ? ParentFrame->TextScaler() : 1) / 2;
    // The drawn width in the view's -1 .. 1 units.
    const double w = 2.0 * FDrawWidth * zoom / W;
    const bool right = FLocation == loRight || FLocation == loTop;
    // The x given here is the left edge, so a right-hand legend subtracts its own width to end at
    // 0.95. With 200 drawn pixels, zoom 0.5 and a view 1000 wide, w is 0.2 and the legend starts
    // at 0.75.
    const double x = right ? 0.95 - w + FHOffset : FHOffset - 0.95;
    const double y = FVOffset - 0.5;
    if (TScreen_Layout* layout = ParentFrame ? ParentFrame->Screen_Layout() : nullptr; layout && layout->Active()) {
        // The captions keep clear of what the legend covers.
        TScreen_Rect r = Ink_Rect(Legend_Image_Size, Legend_Image_Size, FPixels.data(), zoom);
        // Turns view units into layout pixels: x = -0.95 in a layout 1000 wide is 0.025 * 1000 =
        // 25. It is added to the rectangle from Ink_Rect, which was measured from the bitmap
        // alone.
        r.X += static_cast<int>(std::floor((x + 1) / 2 * layout->Width()));
        r.Y += static_cast<int>(std::floor((y + 1) / 2 * layout->Height()));
        layout->Take(r);
    }
    Draw_Overlay_Pixels(x, y, -1, zoom, Legend_Image_Size, Legend_Image_Size, FPixels.data());
    if (ParentFrame) ParentFrame->OpenGLErrorCheck("Pattern Legend");
}

// Handles the elements that both legend kinds have in common and reports whether it knew the name.
// Fields whose element is absent keep their present value.
bool T3DPatLegend::Read_Shared_Child(pugi::xml_node c)
{
    if (XML_Name_Is(c, "NAME")) {
        ID = c.text().get();
    } else if (XML_Name_Is(c, "FONT")) {
        TColor color = 0;
        // Size and flags start from the current fields, as XML_Read_Font takes them as variables
        // to fill in.
        TFontFlags flags = Font_Style_To_Flags(FFontStyle);
        std::int32_t size = FFontSize;
        XML_Read_Font(c, FFontName, size, color, flags);
        FFontSize = size;
        // A stored 0 means automatic, matching Write_Placement, which writes 0 for a negative
        // colour.
        FFontColor = color == 0 ? -1 : color;
        FFontStyle = Font_Flags_To_Style(flags);
    } else if (XML_Name_Is(c, "FONT_STYLE")) {
        // Written beside FONT: taken too, so that a save keeps the style.
        FFontStyle = Font_Flags_To_Style(XML_Read_Font_Style(c));
    } else if (XML_Name_Is(c, "LOCATION")) {
        // The comparison is exact: only "Right" selects the right side, and a missing or different
        // value selects the left. A legend saved with loTop therefore comes back as loRight.
        FLocation = std::string(c.attribute("LocType").value()) == "Right" ? loRight : loLeft;
    } else if (XML_Name_Is(c, "VERTICAL_OFFSET")) {
        FVOffset = static_cast<float>(XML_Read_Float(c));
    } else if (XML_Name_Is(c, "HORIZONTAL_OFFSET")) {
        FHOffset = static_cast<float>(XML_Read_Float(c));
    } else if (XML_Name_Is(c, "SCALER")) {
        FScaler = static_cast<float>(XML_Read_Float(c));
    } else if (XML_Name_Is(c, "FRAME")) {
        FOutline = Scene_Text_To_Bool(c.text().get());
    } else {
        return false;
    }
    return true;
}

// Elements may come in any order, and unknown ones are skipped without an error.
bool T3DPatLegend::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    FLegendType = Legend_Type_From_Name(PXNode.attribute("Type").value());
    int count = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element) continue;
        ++count;
        Read_Shared_Child(c);
    }
    // Every child element counts, known or not, so seven of them are enough for success.
    // T3DColorLegend ignores this result.
    return count > 6;
}

namespace {
// A single's own digits: -0.1 stays -0.1 instead of showing the float's binary tail.
double Single_Value(float v)
{
    // Seven significant digits are enough to drop the tail: the single -0.1 widens to about
    // -0.10000000149, is printed as -0.1 and is parsed back to the double nearest to that.
    // Printing and parsing follow the same C locale, so the decimal sign agrees.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return std::strtod(buf, nullptr);
}
}  // namespace

// The writing side of Read_Shared_Child for font, side, offsets and scale. Names and values must
// be changed in both places together.
void T3DPatLegend::Write_Placement(pugi::xml_node e) const
{
    // Automatic text is stored as 0, which reads back as automatic.
    XML_Write_Font(e, FFontName, FFontSize, FFontColor < 0 ? 0 : FFontColor, Font_Style_To_Flags(FFontStyle));
    e.append_child("LOCATION").append_attribute("LocType") =
        FLocation == loTop || FLocation == loRight ? "Right" : "Left";
    XML_Write_Float(e, "VERTICAL_OFFSET", Single_Value(FVOffset));
    XML_Write_Float(e, "HORIZONTAL_OFFSET", Single_Value(FHOffset));
    XML_Write_Float(e, "SCALER", Single_Value(FScaler));
}

void T3DPatLegend::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("PATLEGEND");
    // A legend without a tree node has no check box to ask and is saved as enabled.
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    e.append_attribute("Type") = Legend_Type_Name(FLegendType).c_str();
    e.append_child("NAME").text() = ID.c_str();
    Write_Placement(e);
    e.append_child("FRAME").text() = Bool_To_XML_Text(FOutline);
}

// ---- T3DColorLegend

T3DColorLegend::T3DColorLegend(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DPatLegend(AKey, AnID, AParent)
{
    FCycles = 1;
    // The base constructor has just cleared the flag. It is raised again so that the first drawing
    // builds the colour table and titles on either output path.
    Changed = true;
}

void T3DColorLegend::SetColorType(TColorType Value) { Set_Changed(FColorType, Value, Changed); }
// Unlike its neighbours this setter rebuilds at once, dropping the entries of the previous table.
// The rebuild uses the current colour type, so that has to be set before the name.
void T3DColorLegend::SetTableName(const std::string& Value)
{
    if (Value == FTableName) return;
    FTableName = Value;
    Changed = true;
    RebuildTable(true);
}
// The table and the titles go on describing the old range until UpdateImage rebuilds them.
void T3DColorLegend::SetMinV(double Value) { Set_Changed(FMinV, Value, Changed); }
void T3DColorLegend::SetMaxV(double Value) { Set_Changed(FMaxV, Value, Changed); }
void T3DColorLegend::SetInterval(double Value) { Set_Changed(FInterval, Value, Changed); }
void T3DColorLegend::SetTextInterval(double Value) { Set_Changed(FTextInterval, Value, Changed); }
void T3DColorLegend::SetCycles(int Value) { Set_Changed(FCycles, Value, Changed); }
void T3DColorLegend::SetDecimals(int Value) { Set_Changed(FDecimals, Value, Changed); }
void T3DColorLegend::SetSciNot(bool Value) { Set_Changed(FSciNot, Value, Changed); }
void T3DColorLegend::SetPreFix(const std::string& Value) { Set_Changed(FPreFix, Value, Changed); }
void T3DColorLegend::SetPostfix(const std::string& Value) { Set_Changed(FPostFix, Value, Changed); }
namespace {
// The colour counterpart of Set_Changed, comparing through Equal.
void Set_Color(T3DColor& field, const T3DColor& value, bool& changed)
{
    if (field.Equal(value)) return;
    field = value;
    changed = true;
}
}  // namespace
void T3DColorLegend::SetMinColor(const T3DColor& Value) { Set_Color(FMinColor, Value, Changed); }
void T3DColorLegend::SetMidColor(const T3DColor& Value) { Set_Color(FMidColor, Value, Changed); }
void T3DColorLegend::SetMaxColor(const T3DColor& Value) { Set_Color(FMaxColor, Value, Changed); }

// One digit stands before the point in scientific notation, so two decimals need three significant
// digits.
std::string T3DColorLegend::Value_Text(double v) const
{
    return FSciNot ? Scientific(v, FDecimals + 1) : Float_To_Text(v, FDecimals);
}

// Derives the colour table and then the label texts from the fields. Both the painter and
// GetLegendEntries read these two results, so it must run after a change and before either of
// them.
void T3DColorLegend::RebuildTable(bool reload)
{
    double lo = FMinV, hi = FMaxV;
    // Only the local copies are snapped to the step; the range the user entered stays as it was
    // and is what gets saved.
    if (FInterval > 0) Snap_Range_To_Step(FInterval, lo, hi);
    if (reload && FColorType == gcColorTable) ColorTable.Clear();
    ColorTable.Build(lo, hi, FColorType, FInterval, T3DColor{0, 0, 0, 0}, FMinColor, FMidColor, FMaxColor, FCycles,
                     FTableName, false);
    FTitles.clear();
    switch (FColorType) {
    case gcCold2Hot:
    case gcHot2Cold:
    case gcMinMax:
    case gcMinMidMax:
        // A step that does not advance would never end, and one far finer than the bar's
        // pixels comes from a damaged file: neither gets labels.
        if (!(FTextInterval > 0) || !std::isfinite(lo) || !std::isfinite(FMaxV) ||
            (FMaxV - lo) / FTextInterval > Max_Legend_Titles)
            break;
        // The first bound lets the last label reach or pass the maximum. From 0 in steps of 10, a
        // maximum of 100 gives eleven titles ending in 100, and a maximum of 95 also ends in 100.
        // The second test keeps a value that rounding has left a hair beside the maximum.
        for (double v = lo; v < FMaxV + FTextInterval || std::fabs(v - FMaxV) <= 1e-6; v += FTextInterval)
            FTitles.push_back(Float_To_Text(v, FDecimals));
        break;
    case gcColorTable: {
        const int c = ColorTable.Count();
        // Entry 0 does not count as a class: the loops over classes start at 1, so a table with a
        // single entry has nothing to label.
        if (c < 2) break;
        const TColorEntry first = ColorTable.GetColorEntry(0), last = ColorTable.GetColorEntry(c - 1);
        // The table runs downwards when its last upper bound does not exceed its first; equal
        // bounds count as reversed too.
        Reverse = !(last.max > first.max);
        Continuous = true;
        // Assumed continuous until two neighbouring classes fail to meet within the tolerance. A
        // table with one class has no neighbours to compare and stays continuous.
        for (int i = 1; i + 1 < c; ++i) {
            const TColorEntry a = ColorTable.GetColorEntry(i), b = ColorTable.GetColorEntry(i + 1);
            if (std::fabs(Reverse ? a.min - b.max : a.max - b.min) > 1e-7) Continuous = false;
        }
        if (!Continuous) {
            // A table with gaps labels each class with its whole range and gets c - 1 titles. A
            // continuous one labels the boundaries and gets c. Later code compares the number of
            // titles with c to tell the two apart.
            for (int i = 1; i < c; ++i) {
                const TColorEntry e = ColorTable.GetColorEntry(i);
                FTitles.push_back(Value_Text(e.min) + " - " + Value_Text(e.max));
            }
        } else if (Reverse) {
            // In a falling table the upper bounds come first and the lowest bound closes the list,
            // so the titles follow the order of the classes.
            for (int i = 1; i < c; ++i) FTitles.push_back(Value_Text(ColorTable.GetColorEntry(i).max));
            FTitles.push_back(Value_Text(last.min));
        } else {
            FTitles.push_back(Value_Text(first.min));
            for (int i = 1; i < c; ++i) FTitles.push_back(Value_Text(ColorTable.GetColorEntry(i).max));
        }
        break;
    }
    case gcLogical: FTitles = {"False", "True"}; break;
    default: break;
    }
}

// Returns the legend as rows of colour and text, built from the last rebuilt table and titles. The
// class order is turned round at the very end for a descending legend, so the branches below emit
// their rows in ascending order.
std::vector<TLegendEntry> T3DColorLegend::GetLegendEntries() const
{
    std::vector<TLegendEntry> rows;
    const int c = ColorTable.Count(), T = static_cast<int>(FTitles.size());
    const auto dressed = [this](std::string text, bool scientific) {
        // An empty text stays empty, so that unlabelled rows do not show a bare prefix or postfix.
        if (text.empty()) return text;
        if (scientific && FSciNot) {
            double v = -1.7e308;
            if (!Try_Str_To_Float_Local(text, v)) v = -1.7e308;
            text = Scientific(v, FDecimals + 1);
        }
        return FPreFix + text + FPostFix;
    };
    // An index outside the titles falls back to the class's own bound, so a short title list is
    // not read past its end.
    const auto title = [&](int k, double otherwise) {
        return k >= 0 && k < T ? FTitles[static_cast<std::size_t>(k)] : Value_Text(otherwise);
    };
    switch (FColorType) {
    case gcContinuous:
    case gcMinMax:
    case gcMinMidMax:
    case gcLogical: {
        if (c < 2) break;
        // x is the next value due for a label and moves on only when a class starts there. With
        // classes 10 wide and a text interval of 20, the classes at 0, 20 and 40 get a text, while
        // those at 10 and 30 keep their colour with an empty one.
        double x = ColorTable.GetColorEntry(1).min;
        for (int i = 1; i < c; ++i) {
            const TColorEntry e = ColorTable.GetColorEntry(i);
            std::string text;
            if (std::fabs(e.min - x) <= 1e-7) {
                text = Float_To_Text(e.min, FDecimals);
                x += FTextInterval;
            }
            rows.push_back({e.Color.ToIntColor() & 0xFFFFFF, dressed(text, FColorType != gcLogical)});
        }
        const TColorEntry last = ColorTable.GetColorEntry(c - 1);
        if (last.ShowLabel)
            rows.push_back({-1, dressed(Float_To_Text(last.max, FDecimals), FColorType != gcLogical)});
        break;
    }
    default: {
        // Colour table titles already went through Value_Text, and one such as "0 - 10" could not
        // be parsed back to a number, so they are not converted a second time.
        const bool sci = FColorType != gcColorTable;
        for (int i = 1; i < c; ++i) {
            const TColorEntry e = ColorTable.GetColorEntry(i);
            const TColor color = e.Color.ToIntColor() & 0xFFFFFF;
            const auto row = [&](const std::string& text) { rows.push_back({color, dressed(text, sci)}); };
            // An unlabelled class still adds its coloured row; leaving it out would shorten the
            // bar.
            if (!e.ShowLabel) {
                row("");
                continue;
            }
            if (Continuous) {
                // With one title per boundary, class i lies between titles i - 1 and i.
                const int k = T == c ? i - 1 : i;
                if (FDescending) {
                    // Three classes have four boundaries, so one class must add two rows. Here the
                    // lowest boundary goes in first, and the final reversal moves it to the end:
                    // titles 3, 2, 1, 0.
                    if (i == 1) row(title(k, e.min));
                    row(title(k + 1, e.max));
                } else {
                    row(title(k, e.min));
                    if (i == c - 1) row(title(k + 1, e.max));
                }
            } else if (FDescending) {
                row(title(T != c ? i + 1 : i, e.max));
                if (i == 1) row("");
            } else if (i == c - 1) {
                row("");
                row(Value_Text(e.max));
            } else {
                row(title(i, e.max));
            }
        }
        break;
    }
    }
    if (FDescending) std::reverse(rows.begin(), rows.end());
    return rows;
}

// Writes the older line-based text form. The values carry no names, so their order is the format
// and must not change. Enumerations are stored as their numbers, which means that reordering their
// members would alter the meaning of saved scenes.
void T3DColorLegend::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "LEGEND");
    const std::string in = Tabs(Level) + "\t";
    F << in << static_cast<int>(FColorType) << "\n"
      << in << "\"" << Extract_File_Name(FTableName) << "\"\n"
      << in << Legacy_Float(FMinV) << "\n"
      << in << Legacy_Float(FMaxV) << "\n"
      << in << Legacy_Float(FInterval) << "\n"
      << in << FDecimals << "\n"
      << in << "\"" << FFontName << "\"\n"
      << in << FFontSize << "\n"
      << in << static_cast<int>(FFontStyle) << "\n"
      << in << FFontColor << "\n"
      << in << static_cast<int>(FLocation) << "\n"
      << in << Legacy_Float(FVOffset) << "\n"
      << in << Legacy_Float(FHOffset) << "\n"
      << in << Legacy_Float(FScaler) << "\n"
      << in << (FOutline ? "-1" : "0") << "\n";
    Write_Close_Line(F, Level, "LEGEND");
}

void T3DColorLegend::UpdateImage(bool obj_output)
{
    // Must come before the base painter, whose call to DrawLegend reads the table and the titles.
    // Passing false keeps the entries already loaded for a colour table.
    RebuildTable(false);
    T3DPatLegend::UpdateImage(obj_output);
}

// Paints the bar as one filled strip per class and then writes the labels beside it. How labels
// are spaced and picked depends on the colour type, and pos walks down the bar from one label to
// the next.
void T3DColorLegend::DrawLegend(QPainter& p, int hw, int hh, int& R)
{
    p.setPen(To_QColor(Text_Color()));
    const int c = ColorTable.Count(), T = static_cast<int>(FTitles.size());
    const QFontMetrics m(p.font());
    // A copy, because the numeric branch may drop its last title while FTitles has to stay
    // complete for GetLegendEntries and the next repaint.
    std::vector<std::string> titles = FTitles;
    if (c >= 2 && T >= 2) {
        const double H = Legend_Image_Size - 7 * hh;
        // There are c - 1 classes, as entry 0 is not drawn. In an image 512 high with hh 15 and
        // eleven entries, H is 407 and each class is 40.7 pixels high.
        const double s = H / (c - 1);
        double hi = -1.7e308;
        int top = 3 * hh;
        for (int i = 0; i <= c - 2; ++i) {
            // The topmost strip is class 1, or the last class when descending.
            const int e = FDescending ? c - 1 - i : i + 1;
            const TColorEntry entry = ColorTable.GetColorEntry(e);
            // Each edge is rounded from its exact position rather than added up, so errors do not
            // pile up: with s = 40.7 and a start at 45 the edges are 86 and 126. Using it as the
            // next top leaves no gaps.
            const int bottom = static_cast<int>(std::lround(3 * hh + (i + 1) * s));
            // A QRect made from two points includes both corners, hence the minus one.
            p.fillRect(QRect(QPoint(4, top), QPoint(24, bottom - 1)),
                       To_QColor(T3DColor_To_Int(entry.Color) & 0xFFFFFF));
            top = bottom;
            hi = std::max({hi, entry.min, entry.max});
        }
        // The distance between labels. For numeric types it is the class height times classes per
        // label: intervals of 10 with a label every 20 give 2 * s. A zero interval falls back to
        // one label per class.
        const double sp = FColorType == gcColorTable ? s
                          : FColorType == gcLogical  ? H / (T - 1) / 2
                                                     : (FInterval > 0 ? s * FTextInterval / FInterval : s);
        double pos = 3 * hh;
        auto label = [&](const std::string& title, bool decorate) {
            const QString text = QString::fromStdString(decorate ? FPreFix + title + FPostFix : title);
            // Text is drawn on its baseline, so half a line is added to centre it on the boundary
            // at pos.
            const int y = static_cast<int>(std::lround(pos)) + hh;
            p.drawText(QPoint(24 + hw, y), text);
            if (decorate) R = std::max(R, 24 + m.horizontalAdvance(text) + hw);
        };
        // Accepts out-of-range entries and answers false, which lets the loops below ask about
        // neighbours at both ends.
        auto labelled = [&](int e) { return e >= 0 && e < c && ColorTable.GetColorEntry(e).ShowLabel; };
        if (FColorType == gcColorTable) {
            // Runs once more than there are classes, because a continuous bar has one more
            // boundary than strips.
            for (int i = 0; i <= c - 1; ++i, pos += sp) {
                const int e = FDescending ? c - 1 - i : i + 1;
                const int k = FDescending ? c - i - (T == c ? 1 : 0) : i + 1;
                if (!labelled(e) && !(Continuous && e == c && labelled(c - 1))) continue;
                if (Continuous && FDescending && k == 2 && !labelled(e + 1)) continue;
                if (Continuous && !FDescending && k == c - 1 && !labelled(e - 1)) continue;
                if (!Continuous && FDescending && k == 0) continue;
                // Positions without a title are passed over, which also keeps the index below
                // inside the list; pos still advances.
                if (k > T - 1) continue;
                label(titles[k], true);
            }
        } else if (FColorType == gcLogical) {
            // The two logical words name classes, not boundaries, so they sit at the middle of
            // each strip: half a class down from the top of the bar, then one class further each
            // time.
            int y = 3 * hh + static_cast<int>(std::lround(s / 2)) + hh;
            for (int i = 0; i < T; ++i, y += static_cast<int>(std::lround(s)))
                p.drawText(QPoint(24 + hw, y), QString::fromStdString(titles[FDescending ? T - 1 - i : i]));
        } else {
            // Titles are texts by now and are read back as numbers here. A text that does not
            // parse yields a hugely negative value instead of an exception leaving the painter.
            auto number = [](const std::string& t) {
                try {
                    return std::stod(t);
                } catch (...) {
                    return -1.7e308;
                }
            };
            if (FDescending) {
                // The title list can end above the maximum, such as 100 for a maximum of 95. A
                // descending bar begins with that title, so it is taken off first.
                if (std::lround(number(titles.back())) > FMaxV && titles.size() > 1) {
                    titles.pop_back();
                    const double v = static_cast<double>(std::lround(number(titles.back())));
                    if (FTextInterval > 0) pos += std::fabs(hi - v) * sp / (2 * FTextInterval);
                }
            } else if (std::fabs(FTextInterval - FInterval) > 1e-7 && titles.size() > 1) {
                titles.pop_back();
            }
            const int n = static_cast<int>(titles.size());
            for (int i = n - 1; i >= 0; --i, pos += sp) {
                const int k = FDescending ? i : n - 1 - i;
                if (!labelled(k) || (k == n - 1 && !labelled(k - 1))) continue;
                // RebuildTable stores these titles in fixed notation, so the scientific form is
                // made only now.
                const std::string t = FSciNot ? Scientific(number(titles[k]), FDecimals + 1) : titles[k];
                label(t, true);
            }
        }
    } else {
        // Reached with fewer than two entries or fewer than two titles. The bar is left out, but
        // the width and the outline are still set from the title.
        Message_Dlg("No intervals found: Legend color table.", mtError, {mbOK});
    }
    FDrawWidth = std::min(Legend_Image_Size - 1, R + 8);
    if (FOutline) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({QPoint(1, 1), QPoint(1, 510), QPoint(FDrawWidth, 510), QPoint(FDrawWidth, 2),
                                 QPoint(1, 2)}));
    }
}

bool T3DColorLegend::XMLRead(pugi::xml_node PXNode)
{
    // The base call takes the shared elements; the loop then goes over the same children again and
    // picks only those that a colour legend adds.
    T3DPatLegend::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element) continue;
        if (XML_Name_Is(c, "COLOR_SCHEME")) {
            T3DColor fill{};
            std::vector<TColorEntry> table;
            FColorType = XML_Read_Color_Scheme(c, FTableName, fill, FMinV, FMaxV, FMinColor, FMidColor, FMaxColor,
                                               FInterval, FCycles, table);
            // The entries from the file replace the old ones entirely, even when the scheme brings
            // none.
            ColorTable.Clear();
            for (const TColorEntry& e : table) ColorTable.Add(e);
        } else if (XML_Name_Is(c, "TEXT_INTERVAL")) {
            FTextInterval = XML_Read_Float(c);
        } else if (XML_Name_Is(c, "DECIMALS")) {
            FDecimals = XML_Read_Integer(c);
        } else if (XML_Name_Is(c, "SCINOT")) {
            FSciNot = XML_Read_Enabled(c);
        } else if (XML_Name_Is(c, "PREFIX")) {
            FPreFix = c.text().get();
        } else if (XML_Name_Is(c, "POSTFIX")) {
            FPostFix = c.text().get();
        } else if (XML_Name_Is(c, "DESCENDING")) {
            FDescending = Scene_Text_To_Bool(c.text().get());
        }
    }
    // Files without a label step label every other class.
    if (std::fabs(FTextInterval) <= 1e-7) FTextInterval = 2 * FInterval;
    return true;
}

void T3DColorLegend::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("LEGEND");
    e.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    e.append_child("NAME").text() = ID.c_str();
    const std::vector<TColorEntry>& table = ColorTable.FColorEntrys;
    // Entries are stored only for a colour table that has any; for the other types RebuildTable
    // derives them from range, colours and interval. The table's name is saved without its folder.
    XML_Write_Color_Scheme(e, FColorType, Extract_File_Name(FTableName), T3DColor{0, 0, 0, 0}, FMinV, FMaxV, FMinColor,
                           FMidColor, FMaxColor, FInterval, FCycles,
                           FColorType == gcColorTable && !table.empty() ? &table : nullptr);
    XML_Write_Float(e, "TEXT_INTERVAL", FTextInterval);
    XML_Write_Integer(e, "DECIMALS", FDecimals);
    Write_Placement(e);
    e.append_child("FRAME").text() = Bool_To_XML_Text(FOutline);
    e.append_child("SCINOT").append_attribute("Enabled") = Bool_To_XML_Text(FSciNot);
    e.append_child("PREFIX").text() = FPreFix.c_str();
    e.append_child("POSTFIX").text() = FPostFix.c_str();
    e.append_child("DESCENDING").text() = Bool_To_XML_Text(FDescending);
}

// ---- new legends and the reader family

namespace {

// The starting look shared by both kinds of legend. Colour 0 is plain black here, as only a
// negative value selects the automatic colour.
void Set_New_Font(T3DPatLegend& legend)
{
    legend.SetFontName("Arial");
    legend.SetFontSize(10);
    legend.SetFontStyle(0);
    legend.SetFontColor(0);
    legend.SetLocation(loLeft);
    legend.FHOffset = legend.FVOffset = 0;
    legend.FScaler = 1;
}

}  // namespace

void Set_New_Pattern_Legend_Defaults(T3DPatLegend& legend, const std::string& entry)
{
    std::string caption;
    // This call also fills in the caption, so it has to come before the title is set.
    legend.SetLegendType(Pattern_Legend_Type(entry, caption));
    legend.SetTitle(caption);
    Set_New_Font(legend);
}

void Set_New_Color_Legend_Defaults(T3DColorLegend& legend)
{
    legend.SetTitle("New LEGEND");
    legend.SetColorType(gcMinMax);
    // Blue, yellow and red (the colour values are BGR).
    legend.SetMinColor(Int_To_3DColor(0xFF0000));
    legend.SetMidColor(Int_To_3DColor(0x00FFFF));
    legend.SetMaxColor(Int_To_3DColor(0x0000FF));
    legend.SetTableName("");
    legend.SetMinV(0);
    legend.SetMaxV(100);
    legend.SetInterval(10);
    // Equal to the class interval, so each boundary from 0 to 100 gets its own label.
    legend.SetTextInterval(10);
    legend.SetDecimals(0);
    legend.SetCycles(1);
    Set_New_Font(legend);
}

void Register_Legend_Scene_Readers()
{
    // One step serves both kinds, since T3DColorLegend derives from T3DPatLegend. The cast is
    // unchecked, so it may be registered only for keys whose items are legends.
    const TScene_Item_Steps image = [](T3DBase& item, TWorldDim&) {
        static_cast<T3DPatLegend&>(item).UpdateImage(false);
        return true;
    };
    Register_Scene_Reader(tdLegend, {Make_Scene_Item<T3DColorLegend>, image});
    Register_Scene_Reader(tdPatLegend, {Make_Scene_Item<T3DPatLegend>, image});
    // The viewer's "Add Legend" entries.
    Register_New_Item_Builder(tdLegend, [](TScene_Tree_Node* node, const std::string&) {
        auto legend = std::make_unique<T3DColorLegend>(tdLegend, "", node);
        Set_New_Color_Legend_Defaults(*legend);
        // Painted after the defaults are in place, so the new item is handed over with its table,
        // titles and picture matching them.
        legend->UpdateImage(false);
        return legend;
    });
    Register_New_Item_Builder(tdPatLegend, [](TScene_Tree_Node* node, const std::string& entry) {
        auto legend = std::make_unique<T3DPatLegend>(tdPatLegend, "", node);
        // The chosen menu entry decides both the pattern type and the title, and the title is
        // passed on to the tree node.
        Set_New_Pattern_Legend_Defaults(*legend, entry);
        legend->UpdateImage(false);
        return legend;
    });
}
