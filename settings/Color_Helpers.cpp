#include "settings/Color_Helpers.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/Zap_Types.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return (c >> 8) & 0xFF; }
int Blue(TColor c) { return (c >> 16) & 0xFF; }
TColor RGB(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }
int Byte(int v) { return std::clamp(v, 0, 255); }

// a * b / c rounded half away from zero, as the platform's MulDiv.
int Mul_Div(int a, int b, int c)
{
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    std::int64_t q = p / c;
    const std::int64_t r = p % c;
    if (2 * std::llabs(r) >= std::llabs(static_cast<std::int64_t>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

const char* const Default_Colors[16] = {"000000", "FFFFFF", "00FFFF", "FF00FF", "00FF00", "0000FF",
                                        "00FFFF", "FF0000", "000000", "000000", "000000", "000000",
                                        "000000", "000000", "000000", "FFFFFF"};

}  // namespace

TColor Brighten_Color(TColor Color, int Amount)
{
    return RGB(Byte(Red(Color) + Amount), Byte(Green(Color) + Amount), Byte(Blue(Color) + Amount));
}

void Color_To_HSV(TColor Color, int& Hue, int& Saturation, int& Value)
{
    const int r = Red(Color), g = Green(Color), b = Blue(Color);
    Value = std::max({r, g, b});
    const int d = Value - std::min({r, g, b});
    Saturation = Value > 0 ? Mul_Div(d, 255, Value) : 0;
    if (Saturation == 0) {
        Hue = 0;
        return;
    }
    if (r == Value)
        Hue = Mul_Div(g - b, 60, d);
    else if (g == Value)
        Hue = Mul_Div(b - r, 60, d) + 120;
    else
        Hue = Mul_Div(r - g, 60, d) + 240;
    if (Hue < 0) Hue += 360;
}

TColor HSV_To_Color(int Hue, int Saturation, int Value)
{
    if (Saturation == 0) return RGB(Value, Value, Value);
    const int h = Hue % 360;
    if (h < 0) return 0;
    const int f = h % 60;
    const int sv = Value * Saturation;
    const int p = Value - sv / 255;
    const int q = Value - sv * f / 15300;
    const int t = std::max(0, Value - sv * (60 - f) / 15300);
    switch (h / 60) {
    case 0: return RGB(Value, t, p);
    case 1: return RGB(q, Value, p);
    case 2: return RGB(p, Value, t);
    case 3: return RGB(p, q, Value);
    case 4: return RGB(t, p, Value);
    case 5: return RGB(Value, p, q);
    default: return 0;
    }
}

TColor Spectrum_Color(double Value, double Minimum, double Range, bool Forward)
{
    if (Range == 0 || std::isnan(Value) || Value <= No_Data_Limit) return 0;
    // Far outside the scale the step only needs to stay beyond its bands.
    const double step = std::clamp(std::trunc((Value - Minimum) / Range * 1279), -1e6, 1e6);
    int s = std::isnan(step) ? 0 : static_cast<int>(step);
    if (!Forward) s = 1279 - s;
    if (s < -9990 || s >= 1280) return RGB(255, 0, 0);
    if (s < 0) return RGB(255, 0, 255);
    const int b = s % 256;
    switch (s / 256) {
    case 0: return RGB(255 - b, 0, 255);
    case 1: return RGB(0, b, 255);
    case 2: return RGB(0, 255, 255 - b);
    case 3: return RGB(b, 255, 0);
    default: return RGB(255, 255 - b, 0);
    }
}

TColor Interpolate_Color(double Value, double Minimum, double Maximum, TColor Color1, TColor Color2)
{
    int h1, s1, v1, h2, s2, v2;
    Color_To_HSV(Color1, h1, s1, v1);
    Color_To_HSV(Color2, h2, s2, v2);
    double fraction = Maximum != Minimum ? (Value - Minimum) / (Maximum - Minimum) : 0;
    if (!std::isfinite(fraction)) fraction = 0;
    const int n = static_cast<int>(Round_Half_Even(std::clamp(fraction, -1e6, 1e6) * 1275));
    const int h = h1 + Mul_Div(h2 - h1, n, 1275);
    const int s = Byte(s1 + Mul_Div(s2 - s1, n, 1275));
    const int v = Byte(v1 + Mul_Div(v2 - v1, n, 1275));
    return HSV_To_Color(h, s, v);
}

TColor Contrasting_Color(TColor Color)
{
    auto flip = [](int c) { return c <= 128 ? 255 : 0; };
    return RGB(flip(Red(Color)), flip(Green(Color)), flip(Blue(Color)));
}

TColor Lighten_Color(TColor Color)
{
    auto lighten = [](int c) { return c + (255 - c) / 2; };
    return RGB(lighten(Red(Color)), lighten(Green(Color)), lighten(Blue(Color)));
}

TColor Pastel_Color(TColor Color)
{
    auto pastel = [](int c) { return (c + 127 - c / 2) & 0xFF; };
    return RGB(pastel(Red(Color)), pastel(Green(Color)), pastel(Blue(Color)));
}

TColor Random_Color()
{
    const int r = Random_Int(255);
    const int g = Random_Int(255);
    const int b = Random_Int(255);
    return RGB(r, g, b);
}

std::vector<std::string> Default_Custom_Colors()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) lines.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + Default_Colors[i]);
    return lines;
}

std::string Custom_Color_File()
{
    if (const char* local = std::getenv("LOCALAPPDATA"); local && *local)
        return Include_Trailing_Separator(local) + "Kelvorn/CustColor.Txt";
    return DNA ? DNA->CustomColors_File : std::string();
}

void Load_Custom_Colors(std::vector<std::string>& Custom_Colors, std::string& File_Name)
{
    File_Name = Custom_Color_File();
    if (File_Name.empty() || !File_Exists(File_Name)) return;
    try {
        Read_Custom_Colors(File_Name, Custom_Colors);
    } catch (const Exception&) {
        // An unreadable file is skipped: the dialog keeps its colours.
    }
}

void Read_Custom_Colors(const std::string& File_Name, std::vector<std::string>& Custom_Colors)
{
    std::vector<std::string> lines;
    TZap_Conversion_Result result;
    if (!Load_Text_List(File_Name, &lines, &result)) throw EFOpenError("Cannot open file \"" + File_Name + "\".");
    Custom_Colors = lines;
}

void Save_Custom_Colors(const std::vector<std::string>& Custom_Colors, const std::string& File_Name)
{
    if (File_Name.empty()) return;
    // The maker's folder under the user's data may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(Extract_File_Path(File_Name), ignored);
    TZap_Conversion_Result result;
    if (Save_Text_List(File_Name, &Custom_Colors, &result)) return;
    std::string why;
    for (int i = 0; i < result.Message_Count(); ++i) why += " " + result.Messages(i).Text;
    throw EFCreateError("Cannot create file \"" + File_Name + "\"." + why);
}

std::vector<TColor> Custom_Color_Values(const std::vector<std::string>& Custom_Colors)
{
    std::vector<TColor> colors(16, 0);
    for (const std::string& line : Custom_Colors) {
        const std::string::size_type eq = line.find('=');
        const std::string key = Upper_Case(Trim(line.substr(0, eq)));
        if (eq == std::string::npos || key.size() != 6 || key.compare(0, 5, "COLOR") != 0) continue;
        const int index = key[5] - 'A';
        if (index < 0 || index >= 16) continue;
        const std::string hex = Trim(line.substr(eq + 1));
        char* end = nullptr;
        const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
        colors[static_cast<std::size_t>(index)] = (!hex.empty() && end && *end == '\0') ? static_cast<TColor>(v & 0xFFFFFF) : 0;
    }
    return colors;
}

std::vector<std::string> Custom_Color_Lines(const std::vector<TColor>& Colors)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < Colors.size() && i < 16; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(Colors[i] & 0xFFFFFF));
        lines.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + hex);
    }
    return lines;
}

bool Choose_Color_Var(TColor& Color)
{
    std::vector<std::string> custom = Default_Custom_Colors();
    std::string file;
    Load_Custom_Colors(custom, file);
    TDialogQuestion q;
    q.Kind = TDialogKind::dkColor;
    q.Color = Color < 0 ? 0 : Color;
    q.CustomColors = custom;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return false;
    Color = a.Color < 0 ? 0 : a.Color;
    if (!a.CustomColors.empty()) custom = a.CustomColors;
    Save_Custom_Colors(custom, file);
    return true;
}

TColor Choose_Color(TColor Initial)
{
    TColor c = Initial;
    Choose_Color_Var(c);
    return c < 0 ? 0 : c;
}
