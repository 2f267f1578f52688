/*
 * Turns a scene item's colour settings into a filled colour table, and reads the small encoded
 * values such items carry. Load_Scheme_Table drives the first half: ramp schemes are rewritten as
 * a min-max scheme, the value range is snapped to class limits, and the table is then built,
 * loaded from a file or taken from the viewer's pattern tables. The remaining functions stand
 * alone and keep no state between calls.
 */
#include "Zembra3D/Item_Scheme.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/PatternTables.h"
#include "core/File_Paths.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <utility>

// Works in place on the caller's settings, so a second call finds gcMinMax and changes nothing.
void Resolve_Ramp_Scheme(TColorType& ColorType, double& ValueInterval, double gmin, double gmax, T3DColor& MinColor,
                         T3DColor& MaxColor, std::int32_t& Cycles)
{
    if (ColorType != gcCold2Hot && ColorType != gcHot2Cold) return;
    // A range of 0 to 128 gives classes 2 wide; equal ends leave the width at 0.
    if (ValueInterval <= 0) ValueInterval = std::fabs(gmax - gmin) / 64;
    const T3DColor magenta{1, 0, 1, 1}, red{1, 0, 0, 1};
    MinColor = ColorType == gcCold2Hot ? magenta : red;
    MaxColor = ColorType == gcCold2Hot ? red : magenta;
    // The scheme is overwritten after both colours are chosen, since those choices test it.
    ColorType = gcMinMax;
    Cycles = 1;
}

bool Scheme_Build_Range(double gmin, double gmax, double ValueInterval, double& lo, double& hi, double& interval)
{
    lo = gmin, hi = gmax, interval = ValueInterval;
    const double span = std::fabs(gmax - gmin);
    // An infinite or NaN end, or a difference that overflows, stops here with the outputs still
    // equal to the inputs.
    if (!std::isfinite(span)) return false;
    const double width = Near_Zero(interval) ? 1 : std::fabs(interval);
    // Written as a negated test so that a NaN ratio also takes the fallback. A span of 8192 at
    // width 1 gets width 2.
    if (!(span / width <= Max_Scheme_Classes)) interval = span / Max_Scheme_Classes;
    if (!Near_Zero(interval)) {
        // With a width of 5, the range 3 to 27 becomes 0 to 30.
        lo = std::floor(gmin / interval) * interval;
        hi = std::ceil(gmax / interval) * interval;
    }
    return std::isfinite(hi - lo);
}

bool Load_Scheme_Table(const T3DBase& Item, TColorTable& Table, bool Rebuild, TColorType& ColorType,
                       double& ValueInterval, double gmin, double gmax, const T3DColor& FillColor, T3DColor& MinColor,
                       const T3DColor& MidColor, T3DColor& MaxColor, std::int32_t& Cycles,
                       const std::string& ColorTabName)
{
    Table.Rebuild = Rebuild;
    Resolve_Ramp_Scheme(ColorType, ValueInterval, gmin, gmax, MinColor, MaxColor, Cycles);
    double lo = 0, hi = 0, interval = 0;
    // Has to follow the ramp step, which may have just set the interval.
    const bool finite = Scheme_Build_Range(gmin, gmax, ValueInterval, lo, hi, interval);
    switch (ColorType) {
    case gcSolid:
    case gcColorTable:
    case gcMinMax:
    case gcMinMidMax:
    case gcLogical:
        if (finite)
            Table.Build(lo, hi, ColorType, interval, FillColor, MinColor, MidColor, MaxColor, Cycles, ColorTabName,
                        true);
        break;
    case gcLithTable:
    case gcStratTable: {
        std::string name = ColorTabName;
        // Works on a copy, so the caller's name stays as given; a file that is not located leaves
        // the table's classes alone.
        if (Item.LocateMissingFile(name, "*.tab")) {
            if (name.find('/') == std::string::npos && Item.ParentFrame)
                name = Include_Trailing_Separator(Item.ParentFrame->CurrDir()) + name;
            Table.LoadFromFile(name, ColorType);
        }
        break;
    }
    case gcLithology:
    case gcStratigraphy:
    case gcZerezIviriigraphy:
    case gcWellConstruction:
    case gcAquifer: {
        static const std::pair<TColorType, TLegendType> tables[] = {
            {gcLithology, ltLithology}, {gcStratigraphy, ltStratigraphy}, {gcZerezIviriigraphy, ltZerezIviriigraphy},
            {gcWellConstruction, ltWellConstruction}, {gcAquifer, ltAquifer}};
        for (const auto& [type, legend] : tables)
            if (type == ColorType && Item.ParentFrame)
                if (const TPatternTableList* t = Item.ParentFrame->Pattern_Table(static_cast<int>(legend)))
                    Table.LoadFromTable(*t, ColorType);
        break;
    }
    default: break;
    }
    // Classes the table held before count too when the branch taken loaded nothing.
    return Table.GetCount() > 0;
}

void Base64_Decode_Limited(std::string_view text, std::size_t max_bytes, std::vector<std::uint8_t>& out)
{
    // The decoder appends, so earlier content has to go first.
    out.clear();
    // Four characters of the alphabet make three bytes: cut the text after the quads that are
    // needed, white space not counted, so a text far longer than its use is never decoded whole.
    const std::size_t quads = max_bytes / 3 + 1;
    // For 10 bytes, quads is 4: the cut falls after 16 characters, which decode to 12 bytes, and
    // the last resize drops 2.
    std::size_t letters = 0, end = 0;
    while (end < text.size() && letters < quads * 4) {
        if (!std::isspace(static_cast<unsigned char>(text[end]))) ++letters;
        ++end;
    }
    Base64_Decode_Append(text.substr(0, end), out);
    if (out.size() > max_bytes) out.resize(max_bytes);
}

bool Strict_Bool_Text(const std::string& text)
{
    if (strcasecmp(text.c_str(), "true") == 0) return true;
    if (strcasecmp(text.c_str(), "false") == 0) return false;
    int n = 0;
    // The words are tried first; of the numbers, 0 is false and 2 or -1 is true.
    if (!text.empty() && Try_Val_Text_To_Int(text, n)) return n != 0;
    throw EConvertError("'" + text + "' is not a valid boolean value");
}

void Read_Color_Filter_Children(pugi::xml_node element, bool& on, bool& inclusive, std::int32_t& range, TColor color,
                                const std::function<void(TColor)>& set_color)
{
    for (pugi::xml_node c : element.children()) {
        if (!XML_Name_Is(c, "COLOR_FILTER")) continue;
        // Starts from the passed colour for each child, while inclusive and range carry over from
        // one child to the next. With several children the last one decides on.
        TColor read = color;
        on = XML_Read_Color_Filter(c, inclusive, read, range);
        set_color(read);
    }
}

bool Drawn_In_GL_Pass(const T3DBase& item, const TDrawBase* dObj, TDrawMode DrawMode)
{
    // A null dObj fails the cast and counts as drawn; SkipInPass is asked only for an OpenGL
    // target.
    return !dynamic_cast<const TDrawGL*>(dObj) || !item.SkipInPass(DrawMode);
}

double Read_LE_Double(const std::uint8_t* p)
{
    std::uint64_t bits = 0;
    // Starting at p[7], the highest byte, makes the result independent of the host's byte order.
    // All 8 bytes must be readable.
    for (int b = 7; b >= 0; --b) bits = bits << 8 | p[b];
    double v;
    // Copying the bits avoids reading a double through a pointer of another type.
    std::memcpy(&v, &bits, 8);
    return v;
}

void Write_LE_Double(std::uint8_t* p, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    // The cast keeps the low 8 bits of each shift, so p[0] gets the lowest byte and Read_LE_Double
    // restores the same bits.
    for (int b = 0; b < 8; ++b) p[b] = static_cast<std::uint8_t>(bits >> (8 * b));
}
