#include "Zembra3D/Item_Scheme.h"

#include "Zembra3D/DrawGL.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <strings.h>

void Resolve_Ramp_Scheme(TColorType& ColorType, double& ValueInterval, double gmin, double gmax, T3DColor& MinColor,
                         T3DColor& MaxColor, std::int32_t& Cycles)
{
    if (ColorType != gcCold2Hot && ColorType != gcHot2Cold) return;
    if (ValueInterval <= 0) ValueInterval = std::fabs(gmax - gmin) / 64;
    const T3DColor magenta{1, 0, 1, 1}, red{1, 0, 0, 1};
    MinColor = ColorType == gcCold2Hot ? magenta : red;
    MaxColor = ColorType == gcCold2Hot ? red : magenta;
    ColorType = gcMinMax;
    Cycles = 1;
}

int Build_Snapped_Color_Table(TColorTable& Table, double gmin, double gmax, TColorType ColorType,
                              double ValueInterval, const T3DColor& FillColor, const T3DColor& MinColor,
                              const T3DColor& MidColor, const T3DColor& MaxColor, std::int32_t Cycles,
                              const std::string& ColorTabName)
{
    double lo = gmin, hi = gmax;
    Snap_Range_To_Step(ValueInterval, lo, hi);
    return Table.Build(lo, hi, ColorType, ValueInterval, FillColor, MinColor, MidColor, MaxColor, Cycles,
                       ColorTabName, true);
}

void Base64_Decode_Limited(std::string_view text, std::size_t max_bytes, std::vector<std::uint8_t>& out)
{
    out.clear();
    // Four characters of the alphabet make three bytes: cut the text after the quads that are
    // needed, white space not counted, so a text far longer than its use is never decoded whole.
    const std::size_t quads = max_bytes / 3 + 1;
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
    if (!text.empty() && Try_Val_Text_To_Int(text, n)) return n != 0;
    throw EConvertError("'" + text + "' is not a valid boolean value");
}

bool Drawn_In_GL_Pass(const T3DBase& item, const TDrawBase* dObj, TDrawMode DrawMode)
{
    return !dynamic_cast<const TDrawGL*>(dObj) || !item.SkipInPass(DrawMode);
}

double Read_LE_Double(const std::uint8_t* p)
{
    std::uint64_t bits = 0;
    for (int b = 7; b >= 0; --b) bits = bits << 8 | p[b];
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

void Write_LE_Double(std::uint8_t* p, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int b = 0; b < 8; ++b) p[b] = static_cast<std::uint8_t>(bits >> (8 * b));
}
