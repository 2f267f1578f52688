/*
 * Draws three kinds of map legend and stores their settings, both in documents and in the user's
 * defaults. TZbCustomLegend turns the two corners and the percentage settings into one layout,
 * draws frame and title, and fits caption sizes; the index, pattern and color legends then place
 * their own rows or bars in the space that is left. Loading runs down the class chain: a class
 * handles the tags it knows and passes the others to its base. Index items come from a project
 * table or from records kept in the document, pattern items from a list that can be rebuilt from
 * the project, and the color legend works out its colors anew at each drawing. Lengths that run
 * vertically are converted with the surface's vertical exaggeration wherever they are compared
 * with text sizes.
 */
#include "plot2d/ZbLegends.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/Zb_Banding.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Passed for both color arguments of Plot_Text, next to flags that are false.
constexpr TColor White = 0xFFFFFF;

// The default line's own text is the fallback, so a key that is absent gives the default line.
LType Read_Line(TCustomDefaults& d, const std::string& section, const std::string& key)
{
    LType l = Default_LType;
    l.SetLine(d.ReadString(section, key, Default_LType.AsString()));
    return l;
}

void Measure(const std::string& text, const std::string& font, double size, double& w, double& h)
{
    Text_Width_And_Height(text, font, size, w, h, 1.0);
}

double Width_Of(const std::string& text, const std::string& font, double size)
{
    double w = 0, h = 0;
    Measure(text, font, size, w, h);
    return w;
}

// The first of the texts with the most characters.
std::string Longest(const std::vector<std::string>& texts)
{
    // Goes by the number of characters, so just one text has to be measured while a size is being
    // fitted. On a tie the earlier text stays.
    std::string best;
    size_t most = 0;
    bool any = false;
    for (const std::string& t : texts) {
        const size_t n = Utf8_Length(t);
        if (!any || n > most) {
            best = t;
            most = n;
            any = true;
        }
    }
    return best;
}

// Splits at "^": "Depth^(feet)" gives two lines. There is at least one line even for an empty
// text, so callers may use the first one unchecked. Once the list is full, further separators are
// counted and the text after them is dropped.
std::vector<std::string> Split_Title(const std::string& text, int& extra_separators)
{
    std::vector<std::string> lines(1);
    extra_separators = 0;
    for (char ch : text) {
        if (ch == '^') {
            if (lines.size() < 11)
                lines.emplace_back();
            else
                ++extra_separators;
        } else if (extra_separators == 0) {
            lines.back() += ch;
        }
    }
    return lines;
}

// Writes scientific notation with a short exponent: 1234.5 with 2 decimals is first 1.23E+03 and
// then 1.23E+3.
std::string Exponent_Text(double v, int decimals)
{
    char buf[64];
    // The clamp keeps the result well within the buffer. Infinity and NaN print without an "E" and
    // are returned as they are.
    std::snprintf(buf, sizeof buf, "%.*E", std::clamp(decimals, 0, 30), v);
    std::string s = buf;
    const size_t e = s.find('E');
    if (e == std::string::npos)
        return s;
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    const char sign = exp.empty() ? '+' : exp[0];
    std::string digits = exp.substr(1);
    // One digit is kept, so a zero exponent reads E+0.
    while (digits.size() > 1 && digits[0] == '0')
        digits.erase(0, 1);
    return mant + "E" + sign + digits;
}

}  // namespace

// ================================================================== TZbCustomLegend

std::int32_t Legend_Font_Style_Code(TFontStyles style)
{
    // Bold counts 1 and underline 2, so both together give 3. Other styles are not stored and are
    // lost on the way through a file.
    return ((style & fsBold) ? 1 : 0) + ((style & fsUnderline) ? 2 : 0);
}

TFontStyles Legend_Font_Style(std::int32_t code)
{
    TFontStyles s = 0;
    if (code & 1)
        s |= fsBold;
    if (code & 2)
        s |= fsUnderline;
    return s;
}

// Tags not listed here go on to TZbBaseLegend; that includes zbFontName, although Save below
// writes it.
void TZbCustomLegend::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbTitleWidth: fTitleWidth = Reader.ReadDouble(); break;
    case zbTitleHeight: fTitleHeight = Reader.ReadDouble(); break;
    case zbWidth: fCellWidth = Reader.ReadDouble(); break;
    case zbSpacing: fCellSpacing = Reader.ReadDouble(); break;
    case zbLeft: fLeftMargin = Reader.ReadDouble(); break;
    case zbCenter: fCenterMargin = Reader.ReadDouble(); break;
    case zbRight: fRightMargin = Reader.ReadDouble(); break;
    case zbFontStyle: {
        const std::int32_t code = Reader.ReadInteger();
        // The two style bits allow 0 to 3. With another number the title keeps its present style.
        if (code >= 0 && code <= 3)
            fTitleStyle = Legend_Font_Style(code);
        break;
    }
    case zbOpaque: fFillBG = Reader.ReadBoolean(); break;
    default: TZbBaseLegend::LoadProperty(flag, Reader);
    }
}

void TZbCustomLegend::Save(TVNWriter& Writer)
{
    TZbBaseLegend::Save(Writer);
    Writer.SaveReal(zbTitleWidth, fTitleWidth);
    Writer.SaveReal(zbTitleHeight, fTitleHeight);
    Writer.SaveReal(zbWidth, fCellWidth);
    Writer.SaveReal(zbSpacing, fCellSpacing);
    Writer.SaveReal(zbLeft, fLeftMargin);
    Writer.SaveReal(zbCenter, fCenterMargin);
    Writer.SaveReal(zbRight, fRightMargin);
    Writer.SaveString(zbFontName, FFontName);
    Writer.SaveInteger(zbFontStyle, Legend_Font_Style_Code(fTitleStyle));
    Writer.SaveBoolean(zbOpaque, fFillBG);
}

// Fills L with the layout and draws frame and title; false means that nothing was drawn and the
// caller must stop. The first corner is the upper left and the second the lower right. For a width
// of 100, a cell width of 5 and margins of 2 each, the cell takes 5, the margins 6 and the
// captions get the remaining 89.
bool TZbCustomLegend::Draw_Frame(TVNSurface& Surface, double CellSpacingPercent, TLayout& L)
{
    if (fCount < 2 || Surface.GISPlot)
        return false;
    L.x0 = fVertices[0].X;
    L.y0 = fVertices[0].Y;
    L.x1 = fVertices[1].X;
    L.y1 = fVertices[1].Y;
    L.W = std::fabs(L.x1 - L.x0);
    L.H = std::fabs(L.y0 - L.y1);
    L.T = L.H * fTitleHeight / 100;
    // A title without a height of its own gets a quarter of the legend's width.
    if (fPlotTitle && L.T <= 0)
        L.T = L.W * 0.25;
    L.C = L.W * fCellWidth / 100;
    L.L = L.W * fLeftMargin / 100;
    L.G = L.W * fCenterMargin / 100;
    L.R = L.W * fRightMargin / 100;
    // May come out at zero or below when cell and margins use up the width; Fit_Caption_Size then
    // leaves the size alone.
    L.A = L.W - L.L - L.C - L.G - L.R;
    // The spacing is a parameter and not read from fCellSpacing, because the pattern legend limits
    // it before the call.
    L.S = L.H * CellSpacingPercent / 100;
    if (fPlotBorder) {
        // The background is painted as part of the border rectangle, so without a border there is
        // no fill either.
        if (fFill)
            Surface.Plot_Rectangle(fLayerID, fVertices[0], fVertices[1], fBorderLtype, fFillColor);
        else
            Surface.Plot_Rectangle(fLayerID, fVertices[0], fVertices[1], fBorderLtype);
    }
    if (fPlotTitle) {
        Draw_Legend_Title(Surface, L.x0, L.y0 - L.T, L.x1, L.y0, fTitle, FFontName, fTitleStyle);
        if (fPlotBorder)
            Surface.Plot_Line(fLayerID, xy_type{L.x0, L.y0 - L.T}, xy_type{L.x1, L.y0 - L.T}, fBorderLtype);
    } else {
        // Callers measure their rows from y0 - T. With no title that must be the top edge itself.
        L.T = 0;
    }
    return true;
}

// Shrinks the start size until the longest text fits the width A. or_equal decides the border
// case: with it, a text exactly A wide is shrunk once more. A width that is zero, negative or NaN
// cannot be met, so the start size is returned.
double TZbCustomLegend::Fit_Caption_Size(double start, const std::vector<std::string>& texts, double A,
                                         bool or_equal) const
{
    const std::string longest = Longest(texts);
    if (!(A > 0))
        return start;
    return Shrink_While(start, [&](double size) {
        const double w = Width_Of(longest, FFontName, size);
        return or_equal ? w >= A : w > A;
    });
}

// Captions are drawn with font style 0, whatever style the title has.
void TZbCustomLegend::Draw_Caption(TVNSurface& Surface, const std::string& text, double x, double y, double size)
{
    Surface.Plot_Text(fLayerID, text, FFontName, 0, {x, y}, 0, 1, 0, size, 90, false, White, false, White);
}

// Fits a text of one or more lines into a box and centers it. The size starts large and is cut by
// 1 percent at a time, first until the widest line fits, then until the lines fit in height. The
// color legend also uses it for the label of a single value.
void TZbCustomLegend::Draw_Legend_Title(TVNSurface& Surface, double x0, double y0, double x1, double y1,
                                        const std::string& text, const std::string& font, TFontStyles style)
{
    // The corners may come in either order.
    const double left = std::min(x0, x1), right = std::max(x0, x1);
    const double bottom = std::min(y0, y1), top = std::max(y0, y1);
    const double bw = right - left, bh = top - bottom;
    // Leaves 5 percent free on each side: a box 100 wide gives the text 90.
    const double il = left + 0.05 * bw, ir = right - 0.05 * bw;
    const double it = top - 0.05 * bh, ib = bottom + 0.05 * bh;
    const double Wp = ir - il;
    double Hp = it - ib;
    if (Hp <= 0)
        Hp = Wp;
    // A vertical exaggeration of 0 counts as 1, since it is used as a divisor below.
    const double VE = Surface.VertExag == 0 ? 1 : Surface.VertExag;

    int extra = 0;
    const std::vector<std::string> lines = Split_Title(text, extra);
    for (int i = 0; i < extra; ++i)
        Zb_Message("Error: Maximum lines (10) exceeded.");
    size_t most = 0;
    for (const std::string& l : lines)
        most = std::max(most, Utf8_Length(l));
    // A title box without room, or a title without characters, has nothing to fit.
    if (most == 0 || !(Wp > 0) || !(Hp > 0))
        return;
    // A generous start, twice the width per character: 90 units and 9 characters begin at 20. It
    // has to be large because the loops below can only reduce it.
    double w = Wp / static_cast<double>(most) * 2;
    Surface.Font.Style = style;
    const double n = static_cast<double>(lines.size());
    // The pass limit ends the loop even if the measured width does not fall with the size. 5000
    // cuts of 1 percent bring any usual size practically to zero.
    for (int pass = 0; pass < 5000; ++pass) {
        double M = 0;
        for (const std::string& l : lines)
            M = std::max(M, Width_Of(l, font, w));
        if (M < Wp)
            break;
        w *= 0.99;
    }
    for (int pass = 0; pass < 5000; ++pass) {
        double lw = 0, lh = 0;
        Measure(lines[0], font, w, lw, lh);
        // Text height does not share the vertical scale of the plot, so the box height is
        // multiplied by the exaggeration before the two are compared.
        if (lh * n <= Hp * VE)
            break;
        w *= 0.99;
    }
    const double x = (il + ir) / 2;
    // Raises the first line above the middle of the box by half a text size for each further line.
    // With three lines and w / VE of 10 it lies 10 above the middle, and the next two follow at
    // steps of 11.
    double y = it - Hp / 2 + (n - 1) * w / VE / 2;
    for (const std::string& l : lines) {
        Surface.Plot_Text(fLayerID, l, font, style, {x, y}, 1, 1, 0, w, 90, false, White, false, White);
        y -= 1.1 * w / VE;
    }
}

// ================================================================== TZbIndexLegend

std::string TZbIndexLegend::Table_Kind(std::int32_t Style)
{
    // The numbers 0 to 3 are stored in documents and are also the cases in Load_Index_Table and
    // Draw, so the three places must change together.
    switch (Style) {
    case 0: return "ColorIndex";
    case 1: return "LineStyleIndex";
    case 2: return "PatternIndex";
    case 3: return "SymbolIndex";
    default: return "";
    }
}

// The records and captions go into the spare containers and not into the live ones, because the
// zbName tag calls SetIndexFileName, which clears the live ones. Load moves them over when the
// item has been read.
void TZbIndexLegend::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbStyle: fIndexStyle = Reader.ReadInteger(); break;
    case zbTable:
        if (!IndexItems2)
            IndexItems2 = std::make_unique<TMemoryStream>();
        Reader.ReadMemoryStream(*IndexItems2);
        break;
    case zbStringlist:
        if (!Captions2)
            Captions2 = std::make_unique<std::vector<std::string>>();
        Reader.ReadStringlist(*Captions2);
        break;
    case zbName: SetIndexFileName(Reader.ReadString()); break;
    case zbCellBorder: fPlotCellBorder = Reader.ReadBoolean(); break;
    case zbCellLStyle: fCellBorderStyle = Reader.ReadLType(); break;
    default: TZbCustomLegend::LoadProperty(flag, Reader);
    }
}

// Runs after the base class, so the plain title style set here is the one that stays.
void TZbIndexLegend::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbCustomLegend::Init(AParent, ALayerID);
    IndexItems.Clear();
    Captions.clear();
    fTitleStyle = 0;
}

// An item without points writes nothing at all, not even its class.
void TZbIndexLegend::Save(TVNWriter& Writer)
{
    if (fCount < 1)
        return;
    TZbCustomLegend::Save(Writer);
    // The style must come before zbName: on loading, the name triggers a table lookup that depends
    // on the style.
    Writer.SaveInteger(zbStyle, fIndexStyle);
    Writer.SaveStream(zbTable, IndexItems);
    Writer.SaveStringlist(Captions);
    Writer.SaveString(zbName, fIndexFilename);
    Writer.SaveBoolean(zbCellBorder, fPlotCellBorder);
    Writer.SaveLType(zbCellLStyle, fCellBorderStyle);
}

// Collects the stored items on the side and puts them in place at the end, so the document's own
// records win over a project table of the same name that was read on the way.
bool TZbIndexLegend::Load(TVNReader& Reader)
{
    IndexItems2 = std::make_unique<TMemoryStream>();
    Captions2 = std::make_unique<std::vector<std::string>>();
    bool ok = false;
    try {
        ok = TZbCustomLegend::Load(Reader);
    } catch (...) {
        // Drops the spare containers before passing the error on, so a failed load leaves none
        // behind.
        IndexItems2.reset();
        Captions2.reset();
        throw;
    }
    IndexItems.Clear();
    // The live stream is cleared first, so the copy starts at its beginning and replaces what the
    // table lookup may have put there.
    IndexItems.Write(IndexItems2->Memory(), IndexItems2->Size());
    Captions = *Captions2;
    IndexItems2.reset();
    Captions2.reset();
    // A document that lacks captions or records gets its items from the project table instead,
    // looked up by the stored name and style.
    if (ok && (Captions.empty() || IndexItems.Size() == 0))
        Load_Index_Table();
    return ok;
}

void TZbIndexLegend::SetDefaults(TCustomDefaults& Defaults)
{
    // The section is the class name, so each kind of legend remembers its own settings. The keys
    // must match those in GetDefaults.
    const std::string s = ClassName();
    Defaults.WriteBool(s, "PlotBorder", fPlotBorder);
    Defaults.WriteString(s, "BorderLtype", fBorderLtype.AsString());
    Defaults.WriteBool(s, "PlotTitle", fPlotTitle);
    Defaults.WriteString(s, "Title", fTitle);
    Defaults.WriteFloat(s, "TitleWidth", fTitleWidth);
    Defaults.WriteFloat(s, "TitleHeight", fTitleHeight);
    Defaults.WriteFloat(s, "CellWidth", fCellWidth);
    Defaults.WriteFloat(s, "CellSpacing", fCellSpacing);
    Defaults.WriteFloat(s, "LeftMargin", fLeftMargin);
    Defaults.WriteFloat(s, "CenterMargin", fCenterMargin);
    Defaults.WriteFloat(s, "RightMargin", fRightMargin);
    Defaults.WriteInteger(s, "IndexScheme", fIndexStyle);
    Defaults.WriteString(s, "IndexFilename", fIndexFilename);
    Defaults.WriteBool(s, "PlotCellBorder", fPlotCellBorder);
    Defaults.WriteString(s, "CellBorderStyle", fCellBorderStyle.AsString());
    Defaults.WriteString(s, "Font Name", FFontName);
}

void TZbIndexLegend::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fPlotBorder = Defaults.ReadBool(s, "PlotBorder", true);
    fBorderLtype = Read_Line(Defaults, s, "BorderLtype");
    fPlotTitle = Defaults.ReadBool(s, "PlotTitle", true);
    fTitle = Defaults.ReadString(s, "Title", "Color Index");
    fTitleWidth = Defaults.ReadFloat(s, "TitleWidth", 60);
    fTitleHeight = Defaults.ReadFloat(s, "TitleHeight", 20);
    fCellWidth = Defaults.ReadFloat(s, "CellWidth", 5);
    fCellSpacing = Defaults.ReadFloat(s, "CellSpacing", 2);
    fLeftMargin = Defaults.ReadFloat(s, "LeftMargin", 2);
    fCenterMargin = Defaults.ReadFloat(s, "CenterMargin", 2);
    fRightMargin = Defaults.ReadFloat(s, "RightMargin", 2);
    // The style has to be known before the file name is set, because SetIndexFileName picks the
    // kind of table by it.
    fIndexStyle = Defaults.ReadInteger(s, "IndexScheme", 0);
    SetIndexFileName(Defaults.ReadString(s, "IndexFilename", ""));
    fPlotCellBorder = Defaults.ReadBool(s, "PlotCellBorder", true);
    fCellBorderStyle = Read_Line(Defaults, s, "CellBorderStyle");
    FFontName = Defaults.ReadString(s, "Font Name", Application_Font_Name());
}

void TZbIndexLegend::SetIndexFileName(const std::string& Value)
{
    // The same name, whatever its letter case, keeps the items already there and does not read the
    // table again. Call Load_Index_Table to force that.
    if (Same_Text(Value, fIndexFilename))
        return;
    fIndexFilename = Value;
    // Cleared before the lookup, so a name without a table leaves an empty legend and not the
    // items of the former one.
    IndexItems.Clear();
    Captions.clear();
    if (Zb_Table_Exists(Value, Table_Kind(fIndexStyle)))
        Load_Index_Table();
}

// Replaces all items with the rows of the named table and answers how many there are. A style
// outside 0 to 3 adds none.
int TZbIndexLegend::Load_Index_Table()
{
    IndexItems.Clear();
    Captions.clear();
    for (const TIndex_Table_Row& r : Zb_Index_Rows(Table_Kind(fIndexStyle), fIndexFilename)) {
        switch (fIndexStyle) {
        case 0: Add_Color_Item(r.Caption, r.Color); break;
        case 1: Add_Line_Item(r.Caption, r.LineStyle, r.LineWidth, r.LineColor); break;
        case 2:
            Add_Pattern_Item(r.Caption, r.PatternTypeId, r.PatternSize, r.PatternThick, r.Background, r.Foreground);
            break;
        case 3: Add_Symbol_Item(r.Caption, r.SymbolTypeId, r.Color); break;
        default: break;
        }
    }
    return static_cast<int>(Captions.size());
}

void TZbIndexLegend::Add_Record(const std::string& Caption, const Index_Legend_Item& r)
{
    // Record i belongs to caption i, so both are appended together. The position is moved to the
    // end because writing starts wherever the stream stands. Records are stored as raw bytes and
    // saved that way, which makes the layout of Index_Legend_Item part of the file format.
    IndexItems.SetPosition(IndexItems.Size());
    IndexItems.Write(&r, sizeof r);
    Captions.push_back(Caption);
}

void TZbIndexLegend::Add_Color_Item(const std::string& Caption, TColor Color)
{
    // Starts from a zeroed record, so the fields that a color item does not use have a defined
    // value in the file.
    Index_Legend_Item r{};
    r.Color = Color;
    Add_Record(Caption, r);
}

void TZbIndexLegend::Add_Line_Item(const std::string& Caption, TPenStyle Style, std::int32_t Width, TColor Color)
{
    Index_Legend_Item r{};
    r.Style = Style;
    r.Width = Width;
    r.Color = Color;
    Add_Record(Caption, r);
}

void TZbIndexLegend::Add_Pattern_Item(const std::string& Caption, std::int32_t Number, double Size,
                                      std::int32_t Thickness, TColor Background, TColor Foreground)
{
    Index_Legend_Item r{};
    r.Pattern_Number = Number;
    r.Pattern_Size = Size;
    // Pattern items share the record with the other kinds: Width holds the thickness and Color the
    // foreground.
    r.Width = Thickness;
    r.Color = Foreground;
    r.Background = Background;
    Add_Record(Caption, r);
}

void TZbIndexLegend::Add_Symbol_Item(const std::string& Caption, std::int32_t Number, TColor Color)
{
    Index_Legend_Item r{};
    // Symbols keep their number in the pattern field, where Draw looks for it.
    r.Pattern_Number = Number;
    r.Color = Color;
    Add_Record(Caption, r);
}

// An index below zero or past the last complete record gives a zeroed record. The bytes are copied
// out, so the stream's memory need not be aligned for the structure.
Index_Legend_Item TZbIndexLegend::Item(int Index) const
{
    Index_Legend_Item r{};
    const std::int64_t at = static_cast<std::int64_t>(Index) * static_cast<std::int64_t>(sizeof r);
    if (Index >= 0 && at + static_cast<std::int64_t>(sizeof r) <= IndexItems.Size())
        std::memcpy(&r, static_cast<const std::uint8_t*>(IndexItems.Memory()) + at, sizeof r);
    return r;
}

// The captions decide how many rows there are. With none, only the frame and title appear.
void TZbIndexLegend::Draw(TVNSurface& Surface)
{
    TLayout L{};
    if (!Draw_Frame(Surface, fCellSpacing, L))
        return;
    const int n = static_cast<int>(Captions.size());
    if (n == 0)
        return;
    const double VE = Surface.VertExag == 0 ? 1 : Surface.VertExag;
    // Rows share the height that remains after one spacing above each and one below the last. With
    // 100 units under the title, 4 rows and a spacing of 2, a row is (100 - 10) / 4 = 22.5 high.
    const double M = (L.y0 - L.T - L.y1 - L.S * (n + 1)) / n;
    // Symbols are drawn in a square that fits both the row and the cell.
    const double B = std::min(M, L.C);
    const double size = Fit_Caption_Size(M * VE, Captions, L.A, true);
    const double cx0 = L.x0 + L.L, cx1 = L.x0 + L.L + L.C;
    const int records = static_cast<int>(IndexItems.Size() / static_cast<std::int64_t>(sizeof(Index_Legend_Item)));
    for (int i = 0; i < n; ++i) {
        const double top = L.y0 - L.T - L.S - i * (M + L.S);
        const double bottom = top - M;
        const double mid = (top + bottom) / 2;
        // A caption may lack its record; its row then shows the cell border and the text but no
        // sample.
        if (i < records) {
            const Index_Legend_Item r = Item(i);
            switch (fIndexStyle) {
            case 0: Surface.Plot_Quad(fLayerID, xy_type{cx0, bottom}, xy_type{cx1, top}, 100, r.Color); break;
            case 1: Surface.Plot_Line(fLayerID, xy_type{cx0, mid}, xy_type{cx1, mid}, r.To_LType()); break;
            case 2: {
                // The ring repeats its first corner to close, hence 5 points. A pattern needs the
                // header of the parent diagram, so an item without a parent leaves the cell
                // unfilled.
                const TXYArray ring{{cx0, bottom}, {cx0, top}, {cx1, top}, {cx1, bottom}, {cx0, bottom}};
                if (fParent)
                    Surface.Plot_Patternfill(fLayerID, 5, fParent->Header(), ring, r.To_Pattern(),
                                             New_Rectangle(cx0, bottom, cx1, top));
                break;
            }
            case 3:
                Surface.Plot_Symbol(fLayerID, {(cx0 + cx1) / 2, mid}, LType{psSolid, 0, r.Color, 0},
                                    r.Pattern_Number, B, B, 0);
                break;
            default: break;
            }
        }
        // Drawn after the sample so that the border is not covered by it.
        if (fPlotCellBorder)
            Surface.Plot_Rectangle(fLayerID, xy_type{cx0, bottom}, xy_type{cx1, top}, fCellBorderStyle);
        Draw_Caption(Surface, Captions[static_cast<size_t>(i)], L.x0 + L.L + L.C + L.G, mid, size);
    }
}

bool TZbIndexLegend::EditOptions(const std::vector<std::string>& Layers)
{
    // A false answer from the editor ends here, without an update.
    if (!Edit_Legend_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

// ================================================================== TZbPatternLegend

void TZbPatternLegend::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbPlotPattern: fPlotPatterns = Reader.ReadBoolean(); break;
    case zbDivider: fPlotDividers = Reader.ReadBoolean(); break;
    case zbTable: Reader.ReadPatternLegend(Items); break;
    case zbTableType: {
        const std::int32_t t = Reader.ReadInteger();
        // A number outside the known range counts as lttUnknown, which also keeps RebuildData from
        // replacing the stored items.
        fTableType = t >= lttUnknown && t <= lttWellConst ? static_cast<TLayerTrackType>(t) : lttUnknown;
        break;
    }
    case zbSortBy: fSortByGValue = Reader.ReadBoolean(); break;
    default: TZbCustomLegend::LoadProperty(flag, Reader);
    }
}

// Runs after the base class, so the bold title set here prevails. The items start empty and sorted
// by G value.
void TZbPatternLegend::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbCustomLegend::Init(AParent, ALayerID);
    fTitleStyle = fsBold;
    Items.Clear();
    fTableType = lttUnknown;
    fSortByGValue = true;
}

void TZbPatternLegend::Save(TVNWriter& Writer)
{
    if (fCount < 1)
        return;
    TZbCustomLegend::Save(Writer);
    Writer.SaveBoolean(zbPlotPattern, fPlotPatterns);
    Writer.SaveBoolean(zbDivider, fPlotDividers);
    Writer.SavePatternLegend(zbTable, Items);
    Writer.SaveInteger(zbTableType, static_cast<std::int32_t>(fTableType));
    Writer.SaveBoolean(zbSortBy, fSortByGValue);
}

// The items, the table type and the sort order belong to one document and are not remembered here.
void TZbPatternLegend::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteBool(s, "FillBG", fFillBG);
    Defaults.WriteBool(s, "PlotBorder", fPlotBorder);
    Defaults.WriteString(s, "BorderLtype", fBorderLtype.AsString());
    Defaults.WriteBool(s, "PlotTitle", fPlotTitle);
    Defaults.WriteString(s, "Title", fTitle);
    Defaults.WriteFloat(s, "TitleWidth", fTitleWidth);
    Defaults.WriteFloat(s, "TitleHeight", fTitleHeight);
    Defaults.WriteFloat(s, "CellWidth", fCellWidth);
    Defaults.WriteFloat(s, "CellSpacing", fCellSpacing);
    Defaults.WriteFloat(s, "LeftMargin", fLeftMargin);
    Defaults.WriteFloat(s, "CenterMargin", fCenterMargin);
    Defaults.WriteFloat(s, "RightMargin", fRightMargin);
    Defaults.WriteBool(s, "PlotPatterns", fPlotPatterns);
    Defaults.WriteBool(s, "PlotDividers", fPlotDividers);
    Defaults.WriteString(s, "Font Name", FFontName);
}

void TZbPatternLegend::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fFillBG = Defaults.ReadBool(s, "FillBG", true);
    fPlotBorder = Defaults.ReadBool(s, "PlotBorder", true);
    fBorderLtype = Read_Line(Defaults, s, "BorderLtype");
    fPlotTitle = Defaults.ReadBool(s, "PlotTitle", true);
    fTitle = Defaults.ReadString(s, "Title", "Legend");
    fTitleWidth = Defaults.ReadFloat(s, "TitleWidth", 60);
    fTitleHeight = Defaults.ReadFloat(s, "TitleHeight", 20);
    fCellWidth = Defaults.ReadFloat(s, "CellWidth", 5);
    fCellSpacing = Defaults.ReadFloat(s, "CellSpacing", 2);
    fLeftMargin = Defaults.ReadFloat(s, "LeftMargin", 2);
    fCenterMargin = Defaults.ReadFloat(s, "CenterMargin", 2);
    fRightMargin = Defaults.ReadFloat(s, "RightMargin", 2);
    fPlotPatterns = Defaults.ReadBool(s, "PlotPatterns", true);
    fPlotDividers = Defaults.ReadBool(s, "PlotDividers", true);
    FFontName = Defaults.ReadString(s, "Font Name", Application_Font_Name());
}

void TZbPatternLegend::RebuildData()
{
    // With no known table the present items cannot be built again, so they are left as they are.
    // Otherwise the whole list is replaced and changes made to it by hand are gone.
    if (fTableType == lttUnknown)
        return;
    Items.Clear();
    for (const TType_Unit_Row& r : Zb_Type_Units(fTableType, fSortByGValue ? "Gvalue" : "Name"))
        Items.AddItem(r.Background, r.Foreground, r.PatternTypeId, r.PatternSize, r.PatternThick, r.Name);
}

void TZbPatternLegend::Draw(TVNSurface& Surface)
{
    // Tested before the frame is drawn: an empty pattern legend leaves no trace, whereas an empty
    // index legend still shows its frame.
    const int n = Items.Count();
    if (n == 0)
        return;
    TLayout L{};
    // Spacing is held to 5 percent of the height here, because it counts twice for each item.
    if (!Draw_Frame(Surface, std::min(5.0, fCellSpacing), L))
        return;
    const double VE = Surface.VertExag == 0 ? 1 : Surface.VertExag;
    const double Tp = fPlotTitle ? L.T : L.S;
    // Each item takes its swatch and a spacing above and below. With a height of 100, a title of
    // 20, a spacing of 2 and 3 items, the swatch is (100 - 20 - 2) / 3 - 4 = 22 high and the items
    // lie 26 apart.
    const double M = (L.H - Tp - L.S) / n - 2 * L.S;
    double y = L.y0 - L.T;
    for (int i = 0; i < n; ++i) {
        const TLegendItem& item = Items.Items(i);
        // One spacing down to the swatch here, then swatch and second spacing at the end of the
        // loop; the sum is the distance that the dividers and captions use below.
        y -= L.S;
        // The swatch's right edge lies at the cell width from the left border.
        const TXYArray quad{{L.x0 + L.L, y - M}, {L.x0 + L.L, y}, {L.x0 + L.C, y}, {L.x0 + L.C, y - M}};
        // Background first, then the pattern over it, then the outline; another order would hide
        // the earlier parts.
        if (fFillBG)
            Surface.Plot_Colorfill(fLayerID, 4, quad, item.Pattern.Background, 100);
        if (fPlotPatterns && fParent)
            Surface.Plot_Patternfill(fLayerID, 4, fParent->Header(), quad, item.Pattern,
                                     New_Rectangle(L.x0 + L.L, y - M, L.x0 + L.C, y));
        Surface.Plot_Rectangle(fLayerID, xy_type{L.x0 + L.L, y - M}, xy_type{L.x0 + L.C, y}, fBorderLtype);
        y -= M + L.S;
    }
    // Starts at 1 so that lines fall between items and not above the first. In the example above
    // they lie at 54 and 28 when the lower edge is 0.
    if (fPlotDividers)
        for (int i = 1; i < n; ++i) {
            const double yd = L.y0 - L.T - i * (M + 2 * L.S);
            Surface.Plot_Line(fLayerID, xy_type{L.x0, yd}, xy_type{L.x1, yd}, fBorderLtype);
        }
    // Blanks around a caption are left out of the measuring, so they do not make all the captions
    // smaller.
    std::vector<std::string> trimmed;
    for (int i = 0; i < n; ++i)
        trimmed.push_back(Trim(Items.Items(i).Caption));
    const double size = Fit_Caption_Size(M * VE, trimmed, L.A, false);
    // Captions lie half a spacing above the middle of their swatch: at 68 for a first swatch from
    // 78 down to 56.
    for (int i = 0; i < n; ++i)
        Draw_Caption(Surface, Items.Items(i).Caption, L.x0 + L.L + L.C + L.G,
                     L.y0 - L.T - L.S / 2 - M / 2 - i * (M + 2 * L.S), size);
}

bool TZbPatternLegend::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Legend_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

// ================================================================== TZbColorLegend

void TZbColorLegend::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbZMin: fZMin = Reader.ReadDouble(); break;
    case zbZMax: fZMax = Reader.ReadDouble(); break;
    case zbColorScheme: fColorScheme = Reader.ReadInteger(); break;
    case zbContourInterval: fContourInterval = Reader.ReadDouble(); break;
    case zbLabelInterval: fLabelInterval = Reader.ReadDouble(); break;
    case zbFalseColor: fFalseColor = Reader.ReadInteger(); break;
    case zbTrueColor: fTrueColor = Reader.ReadInteger(); break;
    case zbMinColor: fMinColor = Reader.ReadInteger(); break;
    case zbMaxColor: fMaxColor = Reader.ReadInteger(); break;
    case zbmmmMinColor: fmmmMinColor = Reader.ReadInteger(); break;
    case zbmmmMidColor: fmmmMidColor = Reader.ReadInteger(); break;
    case zbmmmMaxColor: fmmmMaxColor = Reader.ReadInteger(); break;
    case zbCycles: fCycles = Reader.ReadInteger(); break;
    case zbTableName:
        fTableName = Reader.ReadString();
        // Marks the stored colors as replaceable. Draw then prefers the project's table of this
        // name, and if there is none it goes on with the colors read from the document.
        DoCustomColorUpdate = true;
        break;
    case zbCustomColors: Reader.ReadCustomColors(CustomColors); break;
    case zbRectangle: fPlotRectangles = Reader.ReadBoolean(); break;
    case zbLine: fRectangleLtype = Reader.ReadLType(); break;
    case zbTicks: fPlotTicks = Reader.ReadBoolean(); break;
    case zbTickStyle: fTickLtype = Reader.ReadLType(); break;
    case zbManual: fManualDecimals = Reader.ReadBoolean(); break;
    case zbFormat: fFloatFormat = Reader.ReadBoolean(); break;
    case zbDecimals: fDecimals = Reader.ReadInteger(); break;
    case zbSciNot: fSciNot = Reader.ReadBoolean(); break;
    case zbPrefix: fPrefix = Reader.ReadString(); break;
    case zbPostfix: fPostfix = Reader.ReadString(); break;
    case zbOrder: fDescending = Reader.ReadBoolean(); break;
    case zbManual_Labs: fManual_Labs = Reader.ReadBoolean(); break;
    case zbManual_Labs_Min: fManual_Labs_Min = Reader.ReadDouble(); break;
    case zbManual_Labs_Max: fManual_Labs_Max = Reader.ReadDouble(); break;
    case zbManual_Labs_Interval: fManual_Labs_Interval = Reader.ReadDouble(); break;
    case zbLogarithmic: fLogarithmic = Reader.ReadBoolean(); break;
    default: TZbCustomLegend::LoadProperty(flag, Reader);
    }
}

void TZbColorLegend::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbCustomLegend::Init(AParent, ALayerID);
    fDescending = true;
    fManual_Labs = false;
    // Stands for "not set": Draw replaces a label interval of zero or below with the contour
    // interval.
    fLabelInterval = -1.0;
    fLogarithmic = false;
    fTitleStyle = 0;
}

void TZbColorLegend::Save(TVNWriter& Writer)
{
    if (fCount < 1)
        return;
    TZbCustomLegend::Save(Writer);
    Writer.SaveReal(zbZMin, fZMin);
    Writer.SaveReal(zbZMax, fZMax);
    Writer.SaveInteger(zbColorScheme, fColorScheme);
    Writer.SaveReal(zbContourInterval, fContourInterval);
    Writer.SaveReal(zbLabelInterval, fLabelInterval);
    Writer.SaveInteger(zbFalseColor, fFalseColor);
    Writer.SaveInteger(zbTrueColor, fTrueColor);
    Writer.SaveInteger(zbMinColor, fMinColor);
    Writer.SaveInteger(zbMaxColor, fMaxColor);
    Writer.SaveInteger(zbmmmMinColor, fmmmMinColor);
    Writer.SaveInteger(zbmmmMidColor, fmmmMidColor);
    Writer.SaveInteger(zbmmmMaxColor, fmmmMaxColor);
    Writer.SaveInteger(zbCycles, fCycles);
    Writer.SaveString(zbTableName, fTableName);
    // The colors go along for the table-based scheme alone, so that the document can be drawn
    // where the project table is absent.
    if (fColorScheme == 3)
        Writer.SaveCustomColors(CustomColors);
    Writer.SaveBoolean(zbRectangle, fPlotRectangles);
    Writer.SaveLType(zbLine, fRectangleLtype);
    Writer.SaveBoolean(zbTicks, fPlotTicks);
    Writer.SaveLType(zbTickStyle, fTickLtype);
    Writer.SaveBoolean(zbManual, fManualDecimals);
    Writer.SaveBoolean(zbFormat, fFloatFormat);
    Writer.SaveInteger(zbDecimals, fDecimals);
    Writer.SaveBoolean(zbSciNot, fSciNot);
    Writer.SaveString(zbPrefix, fPrefix);
    Writer.SaveString(zbPostfix, fPostfix);
    Writer.SaveBoolean(zbOrder, fDescending);
    Writer.SaveBoolean(zbManual_Labs, fManual_Labs);
    Writer.SaveReal(zbManual_Labs_Min, fManual_Labs_Min);
    Writer.SaveReal(zbManual_Labs_Max, fManual_Labs_Max);
    Writer.SaveReal(zbManual_Labs_Interval, fManual_Labs_Interval);
    Writer.SaveBoolean(zbLogarithmic, fLogarithmic);
}

// Prefix and postfix, the manual label range, the logarithmic scale and the order are not among
// the remembered settings.
void TZbColorLegend::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteBool(s, "PlotBorder", fPlotBorder);
    Defaults.WriteString(s, "BorderLtype", fBorderLtype.AsString());
    Defaults.WriteBool(s, "PlotTitle", fPlotTitle);
    Defaults.WriteString(s, "Title", fTitle);
    Defaults.WriteFloat(s, "TitleWidth", fTitleWidth);
    Defaults.WriteFloat(s, "TitleHeight", fTitleHeight);
    Defaults.WriteFloat(s, "CellWidth", fCellWidth);
    Defaults.WriteFloat(s, "CellSpacing", fCellSpacing);
    Defaults.WriteFloat(s, "LeftMargin", fLeftMargin);
    Defaults.WriteFloat(s, "CenterMargin", fCenterMargin);
    Defaults.WriteFloat(s, "RightMargin", fRightMargin);
    Defaults.WriteFloat(s, "ZMin", fZMin);
    Defaults.WriteFloat(s, "ZMax", fZMax);
    Defaults.WriteInteger(s, "ColorScheme", fColorScheme);
    Defaults.WriteInteger(s, "Min Color", fMinColor);
    Defaults.WriteInteger(s, "Max Color", fMaxColor);
    Defaults.WriteInteger(s, "mmmMin Color", fmmmMinColor);
    Defaults.WriteInteger(s, "mmmMid Color", fmmmMidColor);
    Defaults.WriteInteger(s, "mmmMax Color", fmmmMaxColor);
    Defaults.WriteFloat(s, "ContourInterval", fContourInterval);
    Defaults.WriteFloat(s, "LabelInterval", fLabelInterval);
    Defaults.WriteInteger(s, "FalseColor", fFalseColor);
    Defaults.WriteInteger(s, "TrueColor", fTrueColor);
    Defaults.WriteString(s, "TableName", fTableName);
    Defaults.WriteInteger(s, "Cycles", fCycles);
    Defaults.WriteBool(s, "PlotRectangles", fPlotRectangles);
    Defaults.WriteString(s, "RectangleLtype", fRectangleLtype.AsString());
    Defaults.WriteBool(s, "PlotTicks", fPlotTicks);
    Defaults.WriteString(s, "TickLtype", fTickLtype.AsString());
    Defaults.WriteBool(s, "Sci Not", fSciNot);
    Defaults.WriteBool(s, "ManualDecimals", fManualDecimals);
    Defaults.WriteInteger(s, "Decimals", fDecimals);
    Defaults.WriteString(s, "Font Name", FFontName);
}

void TZbColorLegend::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fPlotBorder = Defaults.ReadBool(s, "PlotBorder", true);
    fBorderLtype = Read_Line(Defaults, s, "BorderLtype");
    fPlotTitle = Defaults.ReadBool(s, "PlotTitle", true);
    fTitle = Defaults.ReadString(s, "Title", "Color Legend");
    fTitleWidth = Defaults.ReadFloat(s, "TitleWidth", 60);
    fTitleHeight = Defaults.ReadFloat(s, "TitleHeight", 20);
    fCellWidth = Defaults.ReadFloat(s, "CellWidth", 5);
    fCellSpacing = Defaults.ReadFloat(s, "CellSpacing", 2);
    fLeftMargin = Defaults.ReadFloat(s, "LeftMargin", 2);
    fCenterMargin = Defaults.ReadFloat(s, "CenterMargin", 2);
    fRightMargin = Defaults.ReadFloat(s, "RightMargin", 2);
    fZMin = Defaults.ReadFloat(s, "ZMin", 0);
    fZMax = Defaults.ReadFloat(s, "ZMax", 100);
    // Goes through the setter so that a changed scheme also marks the custom colors for renewal.
    SetColorScheme(Defaults.ReadInteger(s, "ColorScheme", 0));
    fMinColor = Defaults.ReadInteger(s, "Min Color", 255);
    fMaxColor = Defaults.ReadInteger(s, "Max Color", 8388736);
    fmmmMinColor = Defaults.ReadInteger(s, "mmmMin Color", 255);
    fmmmMidColor = Defaults.ReadInteger(s, "mmmMid Color", 32768);
    fmmmMaxColor = Defaults.ReadInteger(s, "mmmMax Color", 8388736);
    fContourInterval = Defaults.ReadFloat(s, "ContourInterval", 10);
    fLabelInterval = Defaults.ReadFloat(s, "LabelInterval", 10);
    fFalseColor = Defaults.ReadInteger(s, "FalseColor", 255);
    fTrueColor = Defaults.ReadInteger(s, "TrueColor", 16711680);
    SetTableName(Defaults.ReadString(s, "TableName", ""));
    fCycles = Defaults.ReadInteger(s, "Cycles", 1);
    fPlotRectangles = Defaults.ReadBool(s, "PlotRectangles", true);
    fRectangleLtype = Read_Line(Defaults, s, "RectangleLtype");
    fPlotTicks = Defaults.ReadBool(s, "PlotTicks", false);
    fTickLtype = Read_Line(Defaults, s, "TickLtype");
    fSciNot = Defaults.ReadBool(s, "Sci Not", false);
    fManualDecimals = Defaults.ReadBool(s, "ManualDecimals", false);
    fDecimals = Defaults.ReadInteger(s, "Decimals", 2);
    FFontName = Defaults.ReadString(s, "Font Name", Application_Font_Name());
}

void TZbColorLegend::SetColorScheme(std::int32_t Value)
{
    // Setting the same scheme again must not mark the colors, or the next drawing could discard
    // colors that belong to the document.
    if (Value == fColorScheme)
        return;
    fColorScheme = Value;
    DoCustomColorUpdate = true;
}

void TZbColorLegend::SetTableName(const std::string& Value)
{
    if (Value == fTableName)
        return;
    fTableName = Value;
    DoCustomColorUpdate = !Zb_Table_Exists(Value, "MinMaxColor");
}

std::string TZbColorLegend::Label_Text(double v, int decimals) const
{
    return fPrefix + (fSciNot ? Exponent_Text(v, decimals) : Float_To_Text(v, decimals)) + fPostfix;
}

// Without manual labels every value passes. Otherwise the value has to lie on a step counted from
// the minimum: with minimum 0, interval 25 and maximum 100, 50 passes, 60 fails since its nearest
// step is 50, and 125 fails for being above the maximum.
bool TZbColorLegend::Manual_Label_Passes(double v) const
{
    if (!fManual_Labs)
        return true;
    // An interval of zero would divide by zero below; neither that nor a negative one gives any
    // labels.
    if (fManual_Labs_Interval <= 0)
        return false;
    if (std::fabs(v - fManual_Labs_Min) <= 1e-7)
        return true;
    const double k = std::round((v - fManual_Labs_Min) / fManual_Labs_Interval);
    if (k < 0)
        return false;
    const double grid = fManual_Labs_Min + k * fManual_Labs_Interval;
    // The limit is tested against the step and not the value, so a rounding error just above the
    // maximum does not cost the last label.
    return std::fabs(v - grid) <= 1e-7 && grid <= fManual_Labs_Max;
}

void TZbColorLegend::Draw_Box(TVNSurface& Surface, const TLayout& L, double bottom, double top, TColor color)
{
    const xy_type a{L.x0 + L.L, bottom}, b{L.x0 + L.L + L.C, top};
    // Color first, outline over it.
    Surface.Plot_Quad(fLayerID, a, b, 100, color);
    if (fPlotRectangles)
        Surface.Plot_Rectangle(fLayerID, a, b, fRectangleLtype);
}

void TZbColorLegend::Draw_Tick(TVNSurface& Surface, const TLayout& L, double y)
{
    // Runs from the cell's right edge across half of the margin before the captions, so tick and
    // text do not touch.
    if (fPlotTicks)
        Surface.Plot_Line(fLayerID, xy_type{L.x0 + L.L + L.C, y}, xy_type{L.x0 + L.L + L.C + L.G / 2, y}, fTickLtype);
}

// Works in stages: frame, labels, caption size, then the drawing for the scheme. Scheme 2 has two
// boxes, 3 has boxes from a color table, 12 has lines whose color number is the value itself, and
// the others share a gradient bar. The labels come first because their width decides the size of
// the text, and that decides how much room the bar has.
void TZbColorLegend::Draw(TVNSurface& Surface)
{
    TLayout L{};
    if (!Draw_Frame(Surface, fCellSpacing, L))
        return;
    const double VE = Surface.VertExag == 0 ? 1 : Surface.VertExag;
    // The replacement is stored in the item, so it stays after drawing and is saved with the
    // document.
    if (fLabelInterval <= 0)
        fLabelInterval = fContourInterval;
    const int d = fManualDecimals ? fDecimals : 6;
    const double Y = L.y0 - L.T;
    const double S = L.S;
    const double xText = L.x0 + L.L + L.C + L.G;

    // One value: one box.
    if (fZMin == fZMax && fZMin > No_Data_Limit && std::isfinite(fZMin) && (fColorScheme == 0 || fColorScheme == 1)) {
        // Drawn only where a box fits between the two spacings. The method ends in either case,
        // since a range without extent gives no scale.
        if (L.y1 + S < Y - S) {
            Draw_Box(Surface, L, L.y1 + S, Y - S, fColorScheme == 0 ? fMinColor : fmmmMidColor);
            Draw_Tick(Surface, L, (L.y1 + S + Y - S) / 2);
            Draw_Legend_Title(Surface, xText, L.y1 + S, L.x1 - L.R, Y - S, Label_Text(fZMin, d), FFontName, 0);
        }
        return;
    }

    std::vector<std::string> labels;
    TColorFill table;
    bool contiguous = false;
    double zlow = 0, zhigh = 0, label_step = 0, band_step = 0;
    if (fColorScheme == 2) {
        labels = {"True (1)", "False (0)"};
    } else if (fColorScheme == 3) {
        if (DoCustomColorUpdate && Zb_Table_Exists(fTableName, "MinMaxColor")) {
            // With the list empty, Create_Color_Table has just the table name to go by. The flag
            // is cleared so that later drawings keep the list they have.
            CustomColors.clear();
            DoCustomColorUpdate = false;
        }
        table.Create_Color_Table(3, fZMin, fZMax, fContourInterval, false, 0, false, -1e27, false, 1e27, fFalseColor,
                                 fTrueColor, fMinColor, fMaxColor, fmmmMinColor, fmmmMidColor, fmmmMaxColor, fCycles,
                                 fTableName, CustomColors);
        const int n = table.Count;
        if (n < 1)
            return;
        const TColorfill_Array& c = table.colorfill_array;
        // Tables may run upward or downward; the first and last upper limits tell which.
        const bool ascending = c[static_cast<size_t>(n - 1)].Max > c[0].Max;
        contiguous = true;
        for (int i = 2; i <= n - 1; ++i) {
            const TColorfill_interval& p = c[static_cast<size_t>(i - 1)];
            const TColorfill_interval& q = c[static_cast<size_t>(i)];
            // Rising intervals join where one's Max is the next one's Min, falling ones where its
            // Min is the next one's Max. A gap above the tolerance switches the labels from
            // boundaries to ranges.
            if (std::fabs(ascending ? p.Max - q.Min : p.Min - q.Max) > 1e-7)
                contiguous = false;
        }
        if (contiguous) {
            // Joined intervals get one label per boundary, which is one more than there are
            // intervals: 0 to 10 and 10 to 20 give 0, 10 and 20. Hidden labels are kept as empty
            // texts so that positions in the list still match the boundaries.
            labels.push_back(c[0].ShowLabel ? Label_Text(ascending ? c[0].Min : c[0].Max, d) : std::string());
            for (int i = 0; i < n; ++i) {
                const TColorfill_interval& e = c[static_cast<size_t>(i)];
                labels.push_back(e.ShowLabel ? Label_Text(ascending ? e.Max : e.Min, d) : std::string());
            }
        } else {
            // With gaps, each interval has a label of its own naming both limits.
            for (int i = 0; i < n; ++i) {
                const TColorfill_interval& e = c[static_cast<size_t>(i)];
                labels.push_back(e.ShowLabel ? Label_Text(e.Min, d) + " - " + Label_Text(e.Max, d) : std::string());
            }
        }
    } else if (fZMin > No_Data_Limit && fZMax > No_Data_Limit) {
        bool valid = true;
        if (fLogarithmic) {
            // Values at or below zero have no logarithm: no scale.
            valid = fZMin > 0 && fZMax > 0;
            if (valid) {
                // The scale runs in powers of ten with a label at each and 100 color steps
                // between. Values from 1 to 1000 run from 0 to 3 and are labeled 1, 10, 100 and
                // 1000.
                zlow = std::log10(fZMin);
                zhigh = std::log10(fZMax);
                label_step = 1;
                band_step = 0.01;
            }
        } else {
            zlow = fZMin;
            zhigh = fZMax;
            label_step = fLabelInterval;
            band_step = fContourInterval;
            // The interval is used as a divisor further down, so one that is practically zero ends
            // the drawing after the frame.
            if (std::fabs(band_step) <= 1e-7)
                return;
            Snap_Range_To_Step(band_step, zlow, zhigh);
            // Drops one band at the bottom when the lowest value lies a full label step or more
            // above the start of the scale. If the scale starts at 0, the minimum is 10 and both
            // steps are 10, it now starts at 10.
            if (fZMin >= zlow + label_step)
                zlow += band_step;
        }
        // A step that does not move up would never reach the top.
        if (valid && label_step > 0 && std::isfinite(zlow) && std::isfinite(zhigh) &&
            (zhigh - zlow) / label_step < 1e6) {
            for (long k = 0;; ++k) {
                // Multiplied out from the start and not summed up, so rounding errors do not pile
                // up along the scale. The small allowance in the test keeps the top label when z
                // lands a hair above the end.
                const double z = zlow + static_cast<double>(k) * label_step;
                if (z > zhigh + 1e-9 * std::fabs(label_step))
                    break;
                const double v = fLogarithmic ? std::pow(10.0, z) : z;
                // A label filtered out leaves an empty text, since the place in the list decides
                // the height at which a label is drawn.
                labels.push_back(Manual_Label_Passes(v) ? Label_Text(v, d) : std::string());
            }
        }
    }
    // Reached for example with a logarithmic scale over values at or below zero; frame and title
    // are already drawn.
    if (labels.empty())
        return;

    // The number of boxes or color steps: 0 to 100 with a band of 10 gives 10. It serves to find
    // the first caption size.
    int E = 0;
    if (fColorScheme == 2)
        E = 2;
    else if (fColorScheme == 3)
        E = table.Count;
    else
        E = static_cast<int>(std::lround((zhigh - zlow) / band_step));
    if (E < 1)
        return;
    const double M = (Y - L.y1 - S * (E + 1)) / E;
    double size = Fit_Caption_Size(M * VE, labels, L.A, false);
    // Reads labels when it is called and measures the one with the most characters at the given
    // size.
    auto label_height = [&](double at) {
        double w = 0, h = 0;
        Measure(Longest(labels), FFontName, at, w, h);
        return h;
    };

    if (fColorScheme == 2) {
        // Two equal boxes with three spacings around them. With the body from 106 down to 0 and a
        // spacing of 2, each is 50 high: 104 to 54 for true and 52 to 2 for false.
        const double M2 = (Y - L.y1 - 3 * S) / 2;
        size = Fit_Caption_Size(M2, {"False (1)"}, L.A, false);
        const double top1 = Y - S, bottom1 = top1 - M2;
        const double top2 = bottom1 - S, bottom2 = top2 - M2;
        const struct {
            double bottom, top;
            TColor color;
            const char* text;
        } boxes[] = {{bottom1, top1, fTrueColor, "True (1)"}, {bottom2, top2, fFalseColor, "False (0)"}};
        for (const auto& b : boxes) {
            const double mid = (b.bottom + b.top) / 2;
            Draw_Box(Surface, L, b.bottom, b.top, b.color);
            Draw_Tick(Surface, L, mid);
            Draw_Caption(Surface, b.text, xText, mid, size);
        }
        return;
    }

    if (fColorScheme == 3) {
        const int n = table.Count;
        const TColorfill_Array& c = table.colorfill_array;
        // Keeps 15 percent of the height free, half above the boxes and half below, since boundary
        // labels at both ends reach beyond the boxes. With 100 units, 4 boxes and a spacing of 2,
        // a box is (100 - 15 - 10) / 4 = 18.75 high.
        const double Q = 0.15 * (Y - L.y1);
        const double Mb = ((Y - L.y1) - Q - S * (n + 1)) / n;
        bool all_empty = true;
        for (const std::string& l : labels)
            all_empty = all_empty && l.empty();
        // With all labels hidden, a short number stands in so that there is something to measure.
        size = Fit_Caption_Size(Mb * VE, all_empty ? std::vector<std::string>{"999"} : labels, L.A, false);
        const int nl = static_cast<int>(labels.size());
        double o = Y - S - Q / 2;
        for (int k = 0; k < n; ++k) {
            // Boxes are drawn from the top down; descending order puts the last interval there.
            const int j = fDescending ? n - 1 - k : k;
            // Descending boxes run from the last interval: the label above box k is the
            // interval's upper boundary (a list of one label per interval has no extra one).
            const int li = fDescending ? n - k - (nl == n ? 1 : 0) : k;
            Draw_Box(Surface, L, o - Mb, o, c[static_cast<size_t>(j)].Color);
            // A boundary label sits at the box's upper edge, a range label at its middle.
            const double at = contiguous ? o : o - Mb / 2;
            Draw_Tick(Surface, L, at);
            // A label shows when its interval asks for it. Beside the last box of joined
            // intervals, the interval drawn just before must ask too, because both share that
            // boundary.
            bool show = c[static_cast<size_t>(j)].ShowLabel;
            if (fDescending && n > 1 && li == 1 && j + 1 < n && !c[static_cast<size_t>(j + 1)].ShowLabel)
                show = false;
            if (!fDescending && n > 1 && j == n - 1 && !c[static_cast<size_t>(j - 1)].ShowLabel)
                show = false;
            if (show && li >= 0 && li < nl)
                Draw_Caption(Surface, labels[static_cast<size_t>(li)], xText, at, size);
            o = o - Mb - S;
        }
        // The loop leaves o one spacing below the last box, so this closing tick lies in the
        // middle of that spacing.
        Draw_Tick(Surface, L, o + S / 2);
        if (contiguous && c[static_cast<size_t>(fDescending ? n - 1 : 0)].ShowLabel) {
            // Joined intervals have one label more than boxes. What is left for the lower end is
            // the first label in descending order and the last in ascending order.
            const std::string& closing = labels[fDescending ? 0 : static_cast<size_t>(nl - 1)];
            // With too many boxes for the height, Mb is negative and o has moved upward, so the
            // closing label is placed from the lower edge instead.
            const double at = Mb < 0 ? L.y1 + std::fabs(0.15 * size) : o;
            Draw_Caption(Surface, closing, xText, at, size);
        }
        return;
    }

    // Leaves at least the height of a label free above and below the bar, so that the labels at
    // its ends stay inside the frame.
    const double Sp = std::max(S, label_height(size));
    const double cb = L.y1 + Sp / VE;
    const double Yp = Y - Sp / VE;
    const double bx0 = L.x0 + L.L, bx1 = L.x0 + L.L + L.C;

    if (fColorScheme == 12) {
        // A line for every 100 units of value, placed in proportion: with a range of 0 to 1000,
        // 500 lies halfway up. The first test avoids dividing by a range of zero, the second
        // limits the number of lines.
        if (std::fabs(zhigh - zlow) > 1e-7 && (zhigh - zlow) / 100 < 1e6)
            for (long k = 0;; ++k) {
                const double z = zlow + 100.0 * static_cast<double>(k);
                if (z > zhigh)
                    break;
                const double y = cb + (Yp - cb) * (z - zlow) / (zhigh - zlow);
                Surface.Plot_Line(fLayerID, xy_type{bx0, y}, xy_type{bx1, y},
                                  LType{psSolid, 0, static_cast<TColor>(std::lround(z)), 0});
            }
        const size_t nl = labels.size();
        // A single label has no distance to the next, and the test avoids a division by zero.
        const double pitch = nl > 1 ? (Yp - cb) / static_cast<double>(nl - 1) : 0;
        for (size_t k = 0; k < nl; ++k) {
            const double y = Yp - static_cast<double>(k) * pitch;
            Draw_Tick(Surface, L, y);
            if (!labels[k].empty())
                Draw_Caption(Surface, labels[k], xText, y, size);
        }
        return;
    }

    // The gradient bar.
    TColorFill fill;
    TColorfill_Array none;
    fill.Create_Color_Table(fColorScheme, zlow, zhigh, band_step, false, 0, false, -1e27, false, 1e27, fFalseColor,
                            fTrueColor, fMinColor, fMaxColor, fmmmMinColor, fmmmMidColor, fmmmMaxColor, fCycles, "",
                            none);
    TColorfill_Array intervals;
    for (int i = 0; i < fill.Count; ++i) {
        const TColorfill_interval& e = fill.colorfill_array[static_cast<size_t>(i)];
        // Drops intervals that merely touch an end of the scale, such as -10 to 0 on a scale from
        // 0. They would take up height in the bar without holding any of its range.
        if (!(e.Max <= zlow || e.Min >= zhigh))
            intervals.push_back(e);
    }
    if (intervals.empty())
        return;
    const double Mp = (Yp - cb) / static_cast<double>(intervals.size());
    const double h = std::fabs((zhigh - zlow) / band_step) <= 1e-7 ? 0 : band_step;
    // Starts a trace inside the range, for example at 99.99999 for 100, so that the first value
    // does not sit on the outer boundary. The factor depends on the sign because a negative value
    // moves the other way when it is multiplied.
    double z = fDescending ? zhigh * (zhigh >= 0 ? 0.9999999 : 1.0000001) : zlow * (zlow >= 0 ? 1.0000001 : 0.9999999);
    struct TBand {
        double top, bottom, z;
    };
    std::vector<TBand> bands;
    // Bands of equal height go down from the top until less than half a band is left above the
    // lower end. The test for a positive height is needed for the loop to end.
    for (double y = Yp; Mp > 0 && y - Mp / 2 >= cb;) {
        const double bottom = std::max(y - Mp, L.y1);
        bands.push_back({y, bottom, z});
        y = bottom;
        // The value moves one step per band and is held at the end of the range, so a surplus band
        // repeats the last color.
        z = fDescending ? std::max(z - h, zlow) : std::min(z + h, zhigh);
    }
    // A band carries one value: it takes the colour of every interval holding it, interval by
    // interval.
    std::vector<std::vector<TTriangle>> buckets(intervals.size());
    // Narrows the search to intervals near the value; the exact test follows below. Both limits
    // count as inside, so a value on a shared boundary belongs to both intervals.
    const TClass_Index index(intervals);
    for (const TBand& b : bands) {
        const auto [first, last] = index.Span(b.z, b.z);
        for (size_t j = first; j < last; ++j) {
            const TColorfill_interval& e = intervals[j];
            if (b.z < e.Min || b.z > e.Max)
                continue;
            // Two triangles of one color and one value make up the rectangle of the band.
            buckets[j].push_back(TTriangle::Create(bx0, b.bottom, bx1, b.bottom, bx1, b.top, e.Color, b.z));
            buckets[j].push_back(TTriangle::Create(bx0, b.bottom, bx1, b.top, bx0, b.top, e.Color, b.z));
        }
    }
    TColorTriangles colored;
    // Joined interval by interval and not band by band. Where two intervals hold the same band,
    // the triangles of the later one come after those of the earlier.
    for (const auto& bucket : buckets)
        colored.Items.insert(colored.Items.end(), bucket.begin(), bucket.end());
    Surface.Plot_ColorCon_Triangles(fLayerID, colored, 100, -1, colored.GetBounds());
    if (fPlotRectangles && band_step > 0) {
        double y = Yp;
        // Outlines each color step, from the top down. A scale from 0 to 100 in steps of 10 gives
        // 10 rectangles: the test at half a step stops before an eleventh that rounding might let
        // through.
        for (long k = 0; k < 1000000; ++k) {
            const double zb = zhigh - static_cast<double>(k) * band_step;
            if (zb < zlow + band_step / 2)
                break;
            Surface.Plot_Rectangle(fLayerID, xy_type{bx0, y - Mp}, xy_type{bx1, y}, fRectangleLtype);
            y -= Mp;
        }
    }
    // Distance between labels, from the bands that one label step covers: bands 5 high, a label
    // step of 20 and a band step of 10 give 10. If it is practically zero, all the labels would
    // land on one spot, so none are drawn.
    const double P = Mp * label_step / band_step;
    if (std::fabs(P) <= 1e-7)
        return;
    for (size_t k = 0; k < labels.size(); ++k) {
        // The labels are listed from the lowest value up. Descending order places them from the
        // foot of the bar upward, ascending order from the top down, in step with the colors.
        const double y = fDescending ? cb + static_cast<double>(k) * P : Yp - static_cast<double>(k) * P;
        // Ends at the first label above the bar, with a small allowance for rounding so that one
        // exactly at the top still appears.
        if (!(y <= Yp || std::fabs(y - Yp) <= 1e-7))
            break;
        if (labels[k].empty())
            continue;
        Draw_Tick(Surface, L, y);
        Draw_Caption(Surface, labels[k], xText, y, size);
    }
}

bool TZbColorLegend::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Legend_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}
