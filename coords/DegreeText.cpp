/*
 * Turns decimal degrees into degrees with minutes or with minutes and seconds, and back, and
 * writes them as text. Split_DDM and Split_DMS hold the arithmetic; the Format routines and
 * TGeoCoord's members build on them. The whole degrees carry the sign, while minutes and seconds
 * come from the absolute value. Rounding is tested at the precision of the text, so that a part
 * that would print as 60 carries over.
 */
#include "coords/DegreeText.h"

#include "core/Geometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// The index-th UTF-8 character of text; empty when it has fewer.
std::string Utf8_Char_At(const std::string& text, int index)
{
    std::size_t pos = 0;
    for (int k = 0; pos < text.size(); ++k) {
        // The lead byte tells the length, so "°" (C2 B0) counts as one character. A sequence cut
        // off by the end of the text is shortened to what is left.
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (pos + len > text.size()) len = text.size() - pos;
        if (k == index) return text.substr(pos, len);
        pos += len;
    }
    return {};
}

std::string Hemisphere_Letter(double value, const std::string& Direction)
{
    return Utf8_Char_At(Direction, value >= 0 ? 0 : 1);
}

int Whole_Degrees(double value) { return static_cast<int>(std::trunc(value)); }

// One away from zero in the direction of the value's sign.
int Carry_Degree(int degrees, double value) { return value < 0 ? degrees - 1 : degrees + 1; }

} // namespace

void Split_DDM(double Degrees, int& Whole, double& Minutes)
{
    Whole = Whole_Degrees(Degrees);
    const double a = std::fabs(Degrees);
    Minutes = 60.0 * (a - std::trunc(a));
    // Three decimals are what Format_DDM prints: 10.99999999 has 59.9999994 minutes, which would
    // show as 60, so it becomes 11 and 0. For -10.99999999 the carry goes away from zero, to -11.
    if (std::round(Minutes * 1000.0) == 60000.0) {
        Minutes = 0;
        Whole = Carry_Degree(Whole, Degrees);
    }
}

void Split_DMS(double Degrees, int& Whole, int& Minutes, double& Seconds)
{
    Whole = Whole_Degrees(Degrees);
    const double a = std::fabs(Degrees);
    Minutes = static_cast<int>(std::trunc(60.0 * (a - std::trunc(a))));
    // Taken from the whole value, not from the minutes: 105.5125 is 379845 seconds, which leaves
    // 45 beside 30 minutes.
    Seconds = Floored_Mod(3600.0 * a, 60.0);
    if (std::round(Seconds * 100.0) == 6000.0) {
        Seconds = 0;
        // The carry can run through both parts: 10.9999999 has 59 minutes and 59.99964 seconds and
        // becomes 11, 0, 0.
        if (Minutes == 59) {
            Minutes = 0;
            Whole = Carry_Degree(Whole, Degrees);
        } else {
            ++Minutes;
        }
    }
}

std::string Format_DDM(double Degrees, const std::string& Direction, const std::string& Ann)
{
    int d = 0;
    double m = 0;
    Split_DDM(Degrees, d, m);
    // The letter comes from Degrees and not from d, because -0.5 splits into 0 whole degrees and d
    // has no sign left to show.
    return std::to_string(std::abs(d)) + Utf8_Char_At(Ann, 0) + Float_To_Text(m, 3) + Utf8_Char_At(Ann, 1) +
           Hemisphere_Letter(Degrees, Direction);
}

std::string Format_DMS(double Degrees, const std::string& Direction, const std::string& Ann)
{
    int d = 0, m = 0;
    double s = 0;
    Split_DMS(Degrees, d, m, s);
    return std::to_string(std::abs(d)) + Utf8_Char_At(Ann, 0) + std::to_string(m) + Utf8_Char_At(Ann, 1) +
           Float_To_Text(s, 2) + Utf8_Char_At(Ann, 2) + Hemisphere_Letter(Degrees, Direction);
}

TGeoCoord TGeoCoord::Create(const std::string& AValue, const TFormatSettings& Settings)
{
    return TGeoCoord(DMS_Text_To_Degrees(AValue, Settings));
}

std::string TGeoCoord::AsString(const TFormatSettings& Settings) const { return Float_To_Text_Fmt(Value, 6, Settings); }

std::string TGeoCoord::AsString() const { return Float_To_Text_Fmt(Value, 6, Fixed_Format); }

double TGeoCoord::Set_DDM(int Degrees, double Minutes)
{
    const double s = Degrees >= 0 ? 1.0 : -1.0;
    // The sign is applied to the finished sum: -105 and 30 give -105.5, whereas adding the minutes
    // to -105 would give -104.5.
    Value = s * (std::abs(Degrees) + Minutes / 60.0);
    return Value;
}

double TGeoCoord::Set_DMS(int Degrees, int Minutes, double Seconds)
{
    const double s = Degrees >= 0 ? 1.0 : -1.0;
    Value = s * (std::abs(Degrees) + (Minutes + Seconds / 60.0) / 60.0);
    return Value;
}

void TGeoCoord::As_DDM(int& Degrees, double& Minutes) const { Split_DDM(Value, Degrees, Minutes); }

void TGeoCoord::As_DMS(int& Degrees, int& Minutes, double& Seconds) const
{
    Split_DMS(Value, Degrees, Minutes, Seconds);
}

std::string TGeoCoord::As_DDM_String(const std::string& Direction, const std::string& Ann) const
{
    return Format_DDM(Value, Direction, Ann);
}

std::string TGeoCoord::As_DMS_String(const std::string& Direction, const std::string& Ann) const
{
    return Format_DMS(Value, Direction, Ann);
}

TGeoCoord2D TGeoCoord2D::Create(const std::string& ALongitude, const std::string& ALatitude)
{
    return Create(ALongitude, ALatitude, Fixed_Format);
}

TGeoCoord2D TGeoCoord2D::Create(const std::string& ALongitude, const std::string& ALatitude,
                                const TFormatSettings& Settings)
{
    TGeoCoord2D c;
    c.Longitude = TGeoCoord::Create(ALongitude, Settings);
    c.Latitude = TGeoCoord::Create(ALatitude, Settings);
    return c;
}
