/*
 * Implements the small value types for points, boxes, rectangles, lines, patterns and symbols,
 * with their defaults and their text forms. The geometry works on plain doubles and treats
 * differences up to Zero_Tolerance as equal in its equality and emptiness tests. AsString writes a
 * line, pattern or symbol as parts joined by a separator, and SetLine, SetPattern and SetSymbol
 * read them back in the same order. These readers share Next_Part, which moves a position through
 * the text, so the parts must be fetched strictly in sequence. What cannot be read mostly falls
 * back to a default instead of failing.
 */
#include "core/TypeDefs.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

// False when either value is not a number, so such points are never equal, not even to themselves.
bool Within(double a, double b) { return std::fabs(a - b) <= Zero_Tolerance; }

// Indexed by the value of TPenStyle, so the order has to follow that type. SetLine searches the
// same table when it reads a name.
const char* const Pen_Style_Names[] = {"SOLID", "DASH", "DOT", "DASHDOT", "DASHDOTDOT",
                                       "CLEAR", "INSIDEFRAME", "USERSTYLE", "ALTERNATE"};

// Red is in the lowest byte of the value: clRed is 0x0000FF and clBlue 0xFF0000.
struct Named_Color {
    const char* Name;
    TColor Value;
};

// The colour identifiers a line text may name ("cl" + name).
const Named_Color Color_Idents[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},   {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080},   {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},      {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},   {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},    {"clWhite", 0xFFFFFF},    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},   {"clCream", 0xF0FBFF},    {"clMedGray", 0xA4A0A0}, {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

// Leaves color untouched when no name matches; SetLine relies on this to keep its default.
bool Color_From_Ident(const std::string& ident, TColor& color)
{
    for (const auto& c : Color_Idents)
        if (Same_Text(ident, c.Name)) {
            color = c.Value;
            return true;
        }
    return false;
}

// Two decimals only, so finer digits of a size or amplitude do not survive being written and read
// back.
std::string Invariant_2(double v) { return Float_To_Fixed_Text(v, 2, Fixed_Format); }

} // namespace

// Rejects infinities, not-a-number and everything at or below No_Data_Limit.
bool Is_Valid_Value(double value) { return std::isfinite(value) && value > No_Data_Limit; }

// The unsigned cast turns negative values into huge ones, so a single comparison catches both ends
// and gives "SOLID".
std::string Pen_Style_Name(TPenStyle style)
{
    auto i = static_cast<unsigned>(style);
    return i < std::size(Pen_Style_Names) ? Pen_Style_Names[i] : "SOLID";
}

// ---------------------------------------------------------------- xy_type

double xy_type::Distance(const xy_type& p) const { return std::hypot(X - p.X, Y - p.Y); }

// Tests each axis by itself, not the distance from the origin.
bool xy_type::IsZero() const { return std::fabs(X) <= Zero_Tolerance && std::fabs(Y) <= Zero_Tolerance; }

bool operator==(const xy_type& a, const xy_type& b) { return Within(a.X, b.X) && Within(a.Y, b.Y); }

bool operator<(const xy_type& a, const xy_type& b) { return b.X > a.X || (a.X == b.X && b.Y > a.Y); }

bool operator>(const xy_type& a, const xy_type& b) { return !(a < b) && !(a == b); }

// ---------------------------------------------------------------- 3D points and boxes

double xyz_type::Dimen(int i) const
{
    switch (i) {
    case 0: return X;
    case 1: return Y;
    case 2: return Z;
    default: throw EArgumentOutOfRangeException("Invalid dimension, be [0..2]");
    }
}

double xyzg_type::Dimen(int i) const
{
    switch (i) {
    case 0: return X;
    case 1: return Y;
    case 2: return Z;
    case 3: return G;
    default: throw EArgumentOutOfRangeException("Invalid dimension, be [0..3]");
    }
}

// The corners are taken as given. PointInBox finds nothing unless the first one is the smaller on
// every axis.
void box_type::SetBox(double x1, double y1, double z1, double x2, double y2, double z2)
{
    BoxMin = {x1, y1, z1};
    BoxMax = {x2, y2, z2};
}

// Points on the faces count as inside.
bool box_type::PointInBox(const xyz_type& pt) const
{
    return pt.X >= BoxMin.X && pt.X <= BoxMax.X && pt.Y >= BoxMin.Y && pt.Y <= BoxMax.Y && pt.Z >= BoxMin.Z &&
           pt.Z <= BoxMax.Z;
}

// ---------------------------------------------------------------- Rectangle_Type

void Rectangle_Type::Create(double left, double top, double right, double bottom)
{
    // Top goes to Y_Max and bottom to Y_Min, as Y grows upwards here. Nothing is sorted, so
    // swapped arguments give an inverted rectangle.
    X_Min = left;
    Y_Max = top;
    X_Max = right;
    Y_Min = bottom;
}

void Rectangle_Type::Create(const xy_type& Pll, const xy_type& Pur, bool Normalize)
{
    // min_xy and max_xy stand for the same corners as X_Min, Y_Min, X_Max and Y_Max; NormalizeRect
    // below relies on that.
    min_xy = Pll;
    max_xy = Pur;
    if (Normalize)
        NormalizeRect();
}

void Rectangle_Type::Create(const Rectangle_Type& r, bool Normalize)
{
    *this = r;
    if (Normalize)
        NormalizeRect();
}

// Sorts each axis separately. It must not be applied to a fresh Empty_Bounds, which would become a
// rectangle covering nearly everything.
void Rectangle_Type::NormalizeRect()
{
    if (X_Min > X_Max)
        std::swap(X_Min, X_Max);
    if (Y_Min > Y_Max)
        std::swap(Y_Min, Y_Max);
}

bool Rectangle_Type::Contains(double x, double y) const
{
    return X_Min <= x && x <= X_Max && Y_Min <= y && y <= Y_Max;
}

// Testing two opposite corners is enough as long as r is normalized.
bool Rectangle_Type::Contains(const Rectangle_Type& r) const { return Contains(r.min_xy) && Contains(r.max_xy); }

// Inverted rectangles and those without width or height are empty, so a horizontal line from 0 to
// 5 is empty too.
bool Rectangle_Type::IsEmpty() const
{
    return X_Min > X_Max || std::fabs(Get_Width()) <= Zero_Tolerance || Y_Min > Y_Max ||
           std::fabs(Get_Height()) <= Zero_Tolerance;
}

// Touching edges count: 0..2 and 2..5 intersect at 2.
bool Rectangle_Type::IntersectsWith(const Rectangle_Type& r) const
{
    return r.X_Min <= X_Max && X_Min <= r.X_Max && r.Y_Min <= Y_Max && Y_Min <= r.Y_Max;
}

// Takes the outer limits without checking for emptiness, so a rectangle of zeros pulls the result
// to the origin. Start collecting from Empty_Bounds instead.
Rectangle_Type Rectangle_Type::Union(const Rectangle_Type& r1, const Rectangle_Type& r2)
{
    Rectangle_Type r;
    r.X_Min = std::min(r1.X_Min, r2.X_Min);
    r.Y_Min = std::min(r1.Y_Min, r2.Y_Min);
    r.X_Max = std::max(r1.X_Max, r2.X_Max);
    r.Y_Max = std::max(r1.Y_Max, r2.Y_Max);
    return r;
}

void Rectangle_Type::Union(const Rectangle_Type& r) { *this = Union(*this, r); }

// Rectangles that only touch give one of zero width or height, and separate ones give all zeros.
// IsEmpty is true for both.
Rectangle_Type Rectangle_Type::Intersect(const Rectangle_Type& r1, const Rectangle_Type& r2)
{
    Rectangle_Type r;
    if (!r1.IntersectsWith(r2)) {
        r.Create(0, 0, 0, 0);
        return r;
    }
    r.X_Min = std::max(r1.X_Min, r2.X_Min);
    r.Y_Min = std::max(r1.Y_Min, r2.Y_Min);
    r.X_Max = std::min(r1.X_Max, r2.X_Max);
    r.Y_Max = std::min(r1.Y_Max, r2.Y_Max);
    return r;
}

void Rectangle_Type::Intersect(const Rectangle_Type& r) { *this = Intersect(*this, r); }

void Rectangle_Type::Offset(double dx, double dy)
{
    X_Min += dx;
    X_Max += dx;
    Y_Min += dy;
    Y_Max += dy;
}

// Moves the lower left corner to the point and keeps the size.
void Rectangle_Type::SetLocation(double x, double y) { Offset(x - X_Min, y - Y_Min); }

// Each side moves, so the width grows by twice dx: 0..10 with 1 becomes -1..11. A negative value
// may invert the rectangle, which IsEmpty then reports.
void Rectangle_Type::Inflate(double dx, double dy)
{
    X_Min -= dx;
    X_Max += dx;
    Y_Min -= dy;
    Y_Max += dy;
}

bool operator==(const Rectangle_Type& a, const Rectangle_Type& b)
{
    return a.min_xy == b.min_xy && a.max_xy == b.max_xy;
}

// Inverted on purpose as the start for collecting bounds: the first Union takes over the other
// rectangle unchanged, since min(1e27, x) is x for ordinary coordinates. Until then IsEmpty is
// true.
Rectangle_Type Empty_Bounds()
{
    Rectangle_Type r;
    r.X_Min = r.Y_Min = 1e27;
    r.X_Max = r.Y_Max = -1e27;
    return r;
}

// ---------------------------------------------------------------- focal point

void TZb3D_Focal_Point::Check_Valid() const
{
    if (!Is_Valid_Value(X) || !Is_Valid_Value(Y) || !Is_Valid_Value(Z))
        throw EConvertError("The animation focal point requires valid X, Y and elevation values.");
}

// Moves the focal point to the origin of the view. The elevation comes second in the arguments and
// in the result, and Y third. With X 10, cx 4 and sx 2 the first value is -12; only the elevation
// takes the exaggeration.
xyz_type TZb3D_Focal_Point::View_Translation(double cx, double c_elev, double cy, double sx, double sy,
                                             double sz, double vert_exag) const
{
    // Must come first, or a no-data value would end up as an enormous shift.
    Check_Valid();
    return {-(X - cx) * sx, -(Z - c_elev) * sy * vert_exag, -(Y - cy) * sz};
}

// ---------------------------------------------------------------- defaults and masks

const LType Default_LType = {psSolid, 1, 0, 0.0};
// In the order number, size, background, foreground, thickness: white behind black.
const Pattern_Rec Default_Pattern = {1, 3.0, 0xFFFFFF, 0, 1};
// The 14 is repeated as a literal in SetSymbol, so a new default index has to be changed there as
// well.
const TSymbolRec Default_Symbol = [] {
    TSymbolRec s{};
    s.Dummy = 0;
    s.Bitmapped = false;
    s.Index = 14;
    s.Foreground = 0;
    s.Background = 0;
    s.Border = false;
    return s;
}();

// Can be changed at run time through Set_Float_Display_Decimals; the two edit formats are fixed.
std::string Float_Display_Format = "#,##0.0######";
const std::string Float_Edit_Format = "##0.0########";
const std::string Interval_Edit_Format = "##0.00#########";

// One decimal is always shown and the rest only when needed: 3 gives "#,##0.0##". Values below 1
// count as 1.
void Set_Float_Display_Decimals(int n)
{
    Float_Display_Format = "#,##0.0" + std::string(static_cast<std::size_t>(std::max(n, 1) - 1), '#');
}

// ---------------------------------------------------------------- LType

void LType::SetLine(TColor aColor, std::int32_t aWidth, TPenStyle aStyle, double aWavAmp)
{
    Color = aColor;
    Width = aWidth;
    Style = aStyle;
    WavAmp = aWavAmp;
}

void LType::SetToDefault() { *this = Default_LType; }

// The amplitude is compared with zero, not with Default_LType, so a default with another amplitude
// would need a change here.
bool LType::IsDefault() const
{
    return Color == Default_LType.Color && Width == Default_LType.Width && Style == Default_LType.Style &&
           std::fabs(WavAmp) <= Zero_Tolerance;
}

// The order is style, width, colour, amplitude, and SetLine depends on it. The colour is written
// as a decimal number.
std::string LType::AsString() const
{
    return Pen_Style_Name(Style) + "/" + std::to_string(Width) + "/" + std::to_string(Color) + "/" +
           Invariant_2(WavAmp);
}

// Starts from the default, and the first empty part ends the reading: "DASH/2/255" gives a dashed
// red line of width 2, while "DASH//255" keeps width 1 and black.
void LType::SetLine(const std::string& LineStr)
{
    *this = Default_LType;
    // Text without any slash is not taken for a line description and gives the default line.
    if (LineStr.find('/') == std::string::npos)
        return;
    int pos = 1;

    std::string part = Next_Part(LineStr, pos, '/');
    if (part.empty())
        return;
    int style = -1;
    // The style may be a number or a name. The reset to -1 makes sure that only a matching name
    // counts after a failed number.
    if (!Try_Val_Text_To_Int(part, style)) {
        style = -1;
        for (int i = 0; i < static_cast<int>(std::size(Pen_Style_Names)); ++i)
            if (Same_Text("ps" + part, std::string("ps") + Pen_Style_Names[i]))
                style = i;
    }
    // The names beyond psDashDotDot are known to the table but not accepted here; they become
    // solid.
    Style = (style >= psSolid && style <= psDashDotDot) ? static_cast<TPenStyle>(style) : psSolid;

    part = Next_Part(LineStr, pos, '/');
    if (part.empty())
        return;
    if (!Try_Val_Text_To_Int(part, Width))
        Width = 1;

    part = Next_Part(LineStr, pos, '/');
    if (part.empty())
        return;
    int color = 0;
    // Tried as a number first, then as a colour name without its "cl". A part starting with '$'
    // that is no number is the one input that raises an error, and by then style and width are
    // already set.
    if (Try_Val_Text_To_Int(part, color))
        Color = color;
    else if (part[0] == '$')
        throw EConvertError("'" + part + "' is not a valid integer value");
    else
        Color_From_Ident("cl" + part, Color);

    part = Next_Part(LineStr, pos, '/');
    if (part.empty())
        return;
    double amp = 0;
    if (Try_Val_Text_To_Float(part, amp))
        WavAmp = amp;
}

// ---------------------------------------------------------------- Pattern_Rec

void Pattern_Rec::SetToDefault() { *this = Default_Pattern; }

std::string Pattern_Rec::AsString() const
{
    return std::to_string(Number) + "/" + Invariant_2(Size) + "/" + std::to_string(Background) + "/" +
           std::to_string(Foreground) + "/" + std::to_string(Thickness);
}

void Pattern_Rec::SetPattern(const std::string& PtrnStr)
{
    int indx = 1;
    SetPattern(PtrnStr, indx);
}

// indx is left after the fifth part, so the caller can go on reading a longer text from there. A
// part that is no integer takes the default of its field.
void Pattern_Rec::SetPattern(const std::string& PtrnStr, int& indx)
{
    auto int_part = [&](std::int32_t def) {
        int v = 0;
        return Try_Val_Text_To_Int(Next_Part(PtrnStr, indx, '/'), v) ? v : def;
    };
    Number = int_part(Default_Pattern.Number);
    Size = Text_To_Float_Def_Fmt(Next_Part(PtrnStr, indx, '/'), Fixed_Format, Default_Pattern.Size);
    // Keeps the size within 0.1 to 10, so "3/20.00/255/0/2" ends up with size 10.
    Size = std::clamp(Size, 0.1, 10.0);
    Background = int_part(Default_Pattern.Background);
    Foreground = int_part(Default_Pattern.Foreground);
    Thickness = int_part(Default_Pattern.Thickness);
}

// The size has to match exactly here, without the tolerance used for points.
bool operator==(const Pattern_Rec& a, const Pattern_Rec& b)
{
    return a.Number == b.Number && a.Size == b.Size && a.Background == b.Background &&
           a.Foreground == b.Foreground && a.Thickness == b.Thickness;
}

// ---------------------------------------------------------------- TSymbolRec

void TSymbolRec::SetToDefault()
{
    // With a plain default symbol, Background and Border keep their old values; AsString writes
    // them only for bitmapped symbols.
    if (Default_Symbol.Bitmapped) {
        *this = Default_Symbol;
        return;
    }
    Bitmapped = false;
    Index = Default_Symbol.Index;
    Foreground = Default_Symbol.Foreground;
}

// A leading B marks the long form: "14/0" is a plain symbol, "B/14/0/0/N" a bitmapped one.
// SetSymbol needs the same delimiter to read it.
std::string TSymbolRec::AsString(char delimiter) const
{
    const std::string d(1, delimiter);
    if (!Bitmapped)
        return std::to_string(Index) + d + std::to_string(Foreground);
    return "B" + d + std::to_string(Index) + d + std::to_string(Foreground) + d + std::to_string(Background) + d +
           (Border ? "Y" : "N");
}

void TSymbolRec::SetSymbol(const std::string& SymbStr, char delimiter)
{
    Bitmapped = !SymbStr.empty() && (SymbStr[0] == 'B' || SymbStr[0] == 'b');
    auto int_or = [](const std::string& part, int def) {
        int v = 0;
        return Try_Val_Text_To_Int(part, v) ? v : def;
    };
    if (Bitmapped) {
        // Skips the letter and the delimiter after it, as positions count from 1.
        int pos = 3;
        std::string digits;
        // Only digits are kept, so other characters around the index do no harm, and a minus sign
        // is lost.
        for (char c : Next_Part(SymbStr, pos, delimiter))
            if (c >= '0' && c <= '9')
                digits += c;
        Index = int_or(digits, 14);
        Foreground = int_or(Next_Part(SymbStr, pos, delimiter), Default_Symbol.Foreground);
        Background = int_or(Next_Part(SymbStr, pos, delimiter), Default_Symbol.Background);
        std::string border = Next_Part(SymbStr, pos, delimiter);
        // Accepts B as well as Y for a border, although AsString writes only Y.
        Border = !border.empty() && (border[0] == 'B' || border[0] == 'Y' || border[0] == 'b' || border[0] == 'y');
        return;
    }
    // The short form sets only index and foreground; Background and Border stay as they were.
    int pos = 1;
    Index = int_or(Next_Part(SymbStr, pos, delimiter), 14);
    Foreground = int_or(Next_Part(SymbStr, pos, delimiter), 0);
}

// ---------------------------------------------------------------- index legend items

LType Index_Legend_Item::To_LType() const { return {Style, Width, Color, 0.0}; }

// Color serves as the pattern's foreground and Width as its thickness, so one item can describe a
// line or a fill.
Pattern_Rec Index_Legend_Item::To_Pattern() const { return {Pattern_Number, Pattern_Size, Background, Color, Width}; }

// ---------------------------------------------------------------- constructors

xy_type New_XY(double x, double y) { return {x, y}; }
xyz_type New_XYZ(double x, double y, double z) { return {x, y, z}; }
xyzg_type New_XYZG(double x, double y, double z, double g) { return {x, y, z, g}; }
XY_Line_Type New_XY_Line(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }
LType New_LType(TColor color, std::int32_t width, TPenStyle style) { return {style, width, color, 0.0}; }

// The corners may come in any order, unlike with the Create that takes four numbers.
Rectangle_Type New_Rectangle(double x_min, double y_min, double x_max, double y_max)
{
    Rectangle_Type r;
    r.X_Min = x_min;
    r.Y_Min = y_min;
    r.X_Max = x_max;
    r.Y_Max = y_max;
    r.NormalizeRect();
    return r;
}

Pattern_Rec New_Pattern_Rec(std::int32_t number, double size, TColor background, TColor foreground,
                            std::int32_t thickness)
{
    return {number, size, background, foreground, thickness};
}

matrix3_type New_Matrix3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                         double a32, double a33)
{
    return {{a11, a12, a13, a21, a22, a23, a31, a32, a33}};
}

// Row by row: row 1, column 2, counted from 0, is element 1 * 4 + 2 = 6.
matrix4_type New_Matrix4(const std::array<double, 16>& rowOrder)
{
    matrix4_type m;
    std::copy(rowOrder.begin(), rowOrder.end(), m.m);
    return m;
}

matrix5_type New_Matrix5(const std::array<double, 25>& rowOrder)
{
    matrix5_type m;
    std::copy(rowOrder.begin(), rowOrder.end(), m.m);
    return m;
}

// Returns the part at pos, counted from 1, and moves pos behind the separator. For "a/b" pos goes
// from 1 to 3 and then to 4, after which the result is empty. An empty part looks the same as the
// end of the text; only pos tells them apart.
std::string Next_Part(const std::string& text, int& pos, char separator)
{
    if (pos < 1)
        pos = 1;
    if (pos > static_cast<int>(text.size()))
        return {};
    const std::size_t start = static_cast<std::size_t>(pos - 1);
    const std::size_t sep = text.find(separator, start);
    if (sep == std::string::npos) {
        pos = static_cast<int>(text.size()) + 1;
        // A last part without a separator behind it is cut to 99 characters, yet pos still moves
        // to the end of the text.
        return text.substr(start, 99);
    }
    pos = static_cast<int>(sep) + 2;
    return text.substr(start, sep - start);
}
