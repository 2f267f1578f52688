/*
 * Stores legend entries and two-column text rows, looks up unit codes by name or caption, converts
 * text between UTF-8 and UTF-16, and answers three plane-geometry tests. The two lists refuse a
 * bad index with EListError, while the unit, text and geometry functions report trouble through
 * their result: an empty name, Units_Undefined, U+FFFD or false. Unit lookups in both directions
 * share one constant table indexed by the enumeration code. The free functions keep no state
 * between calls.
 */
#include "plot2d/Interim_Core_Types.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <array>
#include <cmath>

namespace plot2d_interim {

TLegendItem::TLegendItem(TColor bg, TColor fg, std::int32_t Index, double Size, std::int32_t Thickness,
                         std::string aCaption)
    : Pattern{Index, Size, bg, fg, Thickness}, Caption(std::move(aCaption))
{
}

void TUniPatLegend::AddItem(TColor Background, TColor Foreground, std::int32_t Pattern, double Size,
                            std::int32_t Thickness, const std::string& Caption)
{
    // Each entry has its own allocation, so a reference from GetItem survives later additions,
    // until that entry is extracted or the list is cleared.
    fItems.push_back(std::make_unique<TLegendItem>(Background, Foreground, Pattern, Size, Thickness, Caption));
}

void TUniPatLegend::AddItem(const TLegendItem& Item) { fItems.push_back(std::make_unique<TLegendItem>(Item)); }

TLegendItem& TUniPatLegend::GetItem(int Index)
{
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return *fItems[static_cast<size_t>(Index)];
}

const TLegendItem& TUniPatLegend::GetItem(int Index) const
{
    // The other overload only reads the list, so casting const away changes nothing and the range
    // check stays in one place.
    return const_cast<TUniPatLegend*>(this)->GetItem(Index);
}

std::unique_ptr<TLegendItem> TUniPatLegend::Extract(int Index)
{
    // Called only for its range check, which must throw before the move and the erase touch the
    // vector.
    GetItem(Index);
    std::unique_ptr<TLegendItem> item = std::move(fItems[static_cast<size_t>(Index)]);
    // The move left a null pointer in this slot; erasing it keeps GetItem from dereferencing it
    // and shifts later entries down by one.
    fItems.erase(fItems.begin() + Index);
    return item;
}

void TUNITextTableList::Add(const std::string& Left_Text, const std::string& Right_Text)
{
    Strings.push_back(Left_Text);
    Strings.push_back(Right_Text);
}

UNI_Text_Table_Item_Type TUNITextTableList::Load(int Rec_Num) const
{
    // Population rounds down, so a lone trailing string in the public Strings is no row: with 5
    // strings, Load(1) reads strings 2 and 3 and Load(2) throws.
    if (Rec_Num < 0 || Rec_Num >= Population())
        throw EListError("List index out of bounds (" + std::to_string(Rec_Num) + ")");
    return {Strings[static_cast<size_t>(2 * Rec_Num)], Strings[static_cast<size_t>(2 * Rec_Num + 1)]};
}

namespace {

struct Unit_Row {
    const char* Name;
    const char* Caption;
};

// The position of a row is its TVN_Units code, so rows and enumerators must stay in the same
// order. A row missing at the end would still compile and leave null pointers. The surveyor's
// caption holds the UTF-8 bytes of an acute accent, so a plain apostrophe does not match it.
const std::array<Unit_Row, Units_Code_Count> Unit_Table = {{
    {"Units_Undefined", "Undefined"},
    {"Area_Acres", "Acres"},
    {"Area_Hectares", "Hectares"},
    {"Area_Square_Feet", "Square Feet"},
    {"Area_Square_Kilometers", "Square Kilometers"},
    {"Area_Square_Meters", "Square Meters"},
    {"Area_Square_Miles", "Square Miles"},
    {"Area_Square_Yards", "Square Yards"},
    {"Density_Grams_Per_Cubic_Centimeter", "Grams Per Cubic Centimeter"},
    {"Density_Kilograms_Per_Cubic_Meter", "Kilograms Per Cubic Meter"},
    {"Density_Long_Tons_Per_Cubic_Yard", "Long Tons Per Cubic Yard"},
    {"Density_Pounds_Per_Cubic_Foot", "Pounds Per Cubic Foot"},
    {"Density_Pounds_Per_Cubic_Yard", "Pounds Per Cubic Yard"},
    {"Density_Short_Tons_Per_Cubic_Yard", "Short Tons Per Cubic Yard"},
    {"Density_Tonnes_Per_Cubic_Foot", "Tonnes Per Cubic Foot"},
    {"Density_Tonnes_Per_Cubic_Meter", "Tonnes Per Cubic Meter"},
    {"Linear_Centimeters", "Centimeters"},
    {"Linear_Degrees", "Degrees"},
    {"Linear_Feet", "Feet"},
    {"Linear_US_Feet", "U.S. Surveyor\xC2\xB4s Feet"},
    {"Linear_Inches", "Inches"},
    {"Linear_Kilometers", "Kilometers"},
    {"Linear_Meters", "Meters"},
    {"Linear_Miles", "Miles"},
    {"Linear_Yards", "Yards"},
    {"Mass_Kilograms", "Kilograms"},
    {"Mass_Long_Tons", "Long Tons"},
    {"Mass_Pounds", "Pounds"},
    {"Mass_Short_Tons", "Short Tons"},
    {"Mass_Tonnes", "Tonnes"},
    {"Transmissivity_Gallons_Per_Day_Per_Foot", "Gallons Per Day Per Foot"},
    {"Transmissivity_Square_Meters_Per_Day", "Square Meters Per Day"},
    {"Volume_Acre_Feet", "Acre Feet"},
    {"Volume_Cubic_Feet", "Cubic Feet"},
    {"Volume_Cubic_Kilometers", "Cubic Kilometers"},
    {"Volume_Cubic_Meters", "Cubic Meters"},
    {"Volume_Cubic_Miles", "Cubic Miles"},
    {"Volume_Cubic_Yards", "Cubic Yards"},
    {"Volume_Gallons", "Gallons"},
    {"Volume_Liters", "Liters"},
    {"XY_DD", "Decimal Degrees"},
    {"XY_DDM", "Decimal Minutes"},
    {"XY_DDM_String", ""},
    {"XY_DMS", "Degrees Minutes Seconds"},
    {"XY_DMS_String", ""},
    {"XY_DMS_String2", ""},
    {"XY_LCS_Feet", "Local Feet"},
    {"XY_LCS_Meters", "Local Meters"},
    {"XY_SPC_Feet", "State Plane Feet"},
    {"XY_SPC_Meters", "State Plane Meters"},
    {"XY_UTM_Feet", "UTM Feet"},
    {"XY_UTM_Meters", "UTM Meters"},
    {"XY_PLS", "PLSS"},
    {"XY_Custom", "Custom CRS"},
}};

constexpr char32_t Replacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is no surrogate; Utf16_To_Utf8 sees to that. The lead
// byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void Append_Utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Units_Enum_Name(TVN_Units code)
{
    // The enumeration's byte can hold values past the last code, so the index is checked first.
    return code < Units_Code_Count ? Unit_Table[code].Name : "";
}

TVN_Units Units_From_Text(const std::string& text)
{
    // Must come before the search: an empty text would equal the empty caption of XY_DDM_String.
    if (Trim(text).empty())
        return Units_Undefined;
    for (int i = 0; i < Units_Code_Count; ++i)
        if (Same_Text(text, Unit_Table[static_cast<size_t>(i)].Name) ||
            Same_Text(text, Unit_Table[static_cast<size_t>(i)].Caption))
            return static_cast<TVN_Units>(i);
    return Units_Undefined;
}

bool operator==(const TUnitz& a, const TUnitz& b)
{
    return a.XY_Units == b.XY_Units && a.Z_Units == b.Z_Units && a.LCS_Lon == b.LCS_Lon && a.LCS_Lat == b.LCS_Lat &&
           a.SPC_Zone == b.SPC_Zone && a.DatumIdx == b.DatumIdx && a.UTM_Zone == b.UTM_Zone &&
           a.PJ_Params == b.PJ_Params;
}

std::u16string Utf8_To_Utf16(std::string_view text)
{
    std::u16string out;
    // Enough for the whole result, since no UTF-8 byte yields more than one UTF-16 unit (four
    // bytes give two).
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        char32_t c = Replacement;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else {
            size_t need = 0;
            char32_t min = 0;
            // min is the smallest code point that needs this length. A stray continuation byte or
            // a lead byte from F8 up matches no branch and leaves need at 0.
            if ((b & 0xE0) == 0xC0) { need = 1; c = b & 0x1F; min = 0x80; }
            else if ((b & 0xF0) == 0xE0) { need = 2; c = b & 0x0F; min = 0x800; }
            else if ((b & 0xF8) == 0xF0) { need = 3; c = b & 0x07; min = 0x10000; }
            bool ok = need > 0;
            for (size_t k = 1; ok && k <= need; ++k) {
                // The bounds test comes first so that a sequence cut off by the end of the text is
                // not read past it.
                if (i + k >= n || (s[i + k] & 0xC0) != 0x80) { ok = false; break; }
                c = (c << 6) | (s[i + k] & 0x3F);
            }
            // Rejects overlong forms, values beyond Unicode and encoded surrogates: C0 80 decodes
            // to 0, below min 0x80, and becomes U+FFFD.
            if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
            if (ok) {
                len = need + 1;
            } else {
                // c holds partial bits by now. One U+FFFD covers the lead byte and up to three
                // continuation bytes: E2 82 41 gives U+FFFD, then "A".
                c = Replacement;
                // Skip the lead byte and whatever continuation bytes follow it.
                while (i + len < n && (s[i + len] & 0xC0) == 0x80 && len < 4) ++len;
            }
        }
        if (c >= 0x10000) {
            // Splits the remaining 20 bits into two halves of ten: 0x1F600 leaves 0xF600, giving
            // D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

std::string Utf16_To_Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate counts only with a low one right after it; the extra step of i then
        // consumes both units.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        Append_Utf8(out, c);
    }
    return out;
}

bool Point_In_Polygon(const xy_type& p, const TXYArray& vertices, int n)
{
    if (n <= 2 || static_cast<size_t>(n) > vertices.size())
        return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested without
    // repeating the first vertex.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const xy_type& vi = vertices[static_cast<size_t>(i)];
        const xy_type& vj = vertices[static_cast<size_t>(j)];
        // Toggles for each edge crossed to the right of p. The half-open range counts a shared
        // vertex once and skips horizontal edges, so the division never sees equal Y values. In
        // the square (0,0) to (4,4), point (1,2) crosses only the right edge: inside.
        if (((vi.Y <= p.Y && p.Y < vj.Y) || (vj.Y <= p.Y && p.Y < vi.Y)) &&
            (vj.X - vi.X) * (p.Y - vi.Y) / (vj.Y - vi.Y) > p.X - vi.X)
            inside = !inside;
    }
    return inside;
}

bool Point_In_Triangle(const xy_type& p1, const xy_type& p2, const xy_type& p3, const xy_type& p)
{
    auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    const double h = (p2.X - p1.X) * (p.Y - p1.Y) - (p.X - p1.X) * (p2.Y - p1.Y);
    const double l = (p3.X - p2.X) * (p.Y - p2.Y) - (p.X - p2.X) * (p3.Y - p2.Y);
    const double m = (p1.X - p3.X) * (p.Y - p3.Y) - (p.X - p3.X) * (p1.Y - p3.Y);
    // Comparing signs instead of asking for positive ones accepts triangles of either winding.
    return sign(h) == sign(l) && sign(l) == sign(m);
}

bool Segment_Intersection(const xy_type& p1, const xy_type& p2, const xy_type& q1, const xy_type& q2, double& x,
                          double& y)
{
    const double dx1 = p2.X - p1.X, dy1 = p2.Y - p1.Y;
    const double dx2 = q2.X - q1.X, dy2 = q2.Y - q1.Y;
    const double D = dx2 * dy1 - dy2 * dx1;
    const double scale = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    // The negated comparison also turns away zero-length segments and NaN coordinates; x and y
    // then stay untouched.
    if (!(std::fabs(D) > Zero_Tolerance * scale))
        return false;
    const double r = 1.0 / D;
    // ua and ub are the fractions along p1-p2 and q1-q2. For (0,0)-(4,4) and (0,4)-(4,0), D is 32
    // and both are 0.5, so the crossing is (2,2).
    const double ua = (dx2 * (q1.Y - p1.Y) - dy2 * (q1.X - p1.X)) * r;
    if (ua < 0 || ua > 1)
        return false;
    const double ub = (dx1 * (q1.Y - p1.Y) - dy1 * (q1.X - p1.X)) * r;
    if (ub < 0 || ub > 1)
        return false;
    x = p1.X + dx1 * ua;
    y = p1.Y + dy1 * ua;
    // Turns rounding residue around zero, and negative zero, into plain 0.
    if (std::fabs(x) <= Zero_Tolerance) x = 0;
    if (std::fabs(y) <= Zero_Tolerance) y = 0;
    return true;
}

}  // namespace plot2d_interim
