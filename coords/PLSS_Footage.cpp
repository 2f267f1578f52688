#include "coords/PLSS_Footage.h"

#include "core/Conversions.h"
#include "core/Geometry.h"

#include <QString>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct TFootage_Code {
    const char* Code;
    bool Y_Axis;
    double Sign;
};
// In the order in which they are looked for.
const TFootage_Code Footage_Codes[4] = {{"FSL", true, 1}, {"FWL", false, 1}, {"FNL", true, -1}, {"FEL", false, -1}};

const char* const Quarter_Calls[8] = {"SW", "NW", "NE", "SE", "S2", "N2", "E2", "W2"};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool Is_Ascii_Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// One call such as "660FWL" into the offset pair; false when it has no code or no number.
bool Read_Footage_Call(std::string call, xy_type& Offset)
{
    for (const TFootage_Code& f : Footage_Codes) {
        const std::size_t at = call.find(f.Code);
        if (at == std::string::npos) continue;
        call.erase(at, 3);
        double value = 0;
        int code = 0;
        Parse_Float_Code(call, value, code);
        if (code != 0) return false;
        (f.Y_Axis ? Offset.Y : Offset.X) = f.Sign * value;
        return true;
    }
    return false;
}

} // namespace

int Read_PLSS_Number_Text(const std::string& text, char letter)
{
    QString s = QString::fromStdString(text).toUpper();
    s.remove(QChar(' '));
    s.remove(QChar('\t'));
    if (s.isEmpty()) return 0;
    if (s.front().isLetter()) {
        if (s.front() != QChar(letter)) return 0;
        s.remove(0, 1);
        if (s.isEmpty()) return 0;
    }
    bool negative = false;
    if (s.back().isLetter()) {
        negative = s.back() == QChar('S') || s.back() == QChar('W');
        s.chop(1);
    }
    int value = 0;
    if (!Try_Val_Text_To_Int(s.toStdString(), value)) return 0;
    return negative ? -value : value;
}

void TPLSS::SetDefault()
{
    Meridian = 6;
    Range = 0;
    Township = 0;
    Section = 0;
    Description.clear();
    decimal_fractions = true;
}

void TPLSS::Create(const std::array<std::string, 5>& Values)
{
    Meridian = Text_To_Int_Def(Values[0], 0);
    Range = static_cast<float>(Read_PLSS_Number_Text(Values[1], 'R'));
    Township = static_cast<float>(Read_PLSS_Number_Text(Values[2], 'T'));
    Section = Text_To_Int_Def(Values[3], 0);
    Description = Values[4];
}

std::string TPLSS::Quarter_Fraction_Text(double Value) const
{
    const double a = std::fabs(Value);
    if (!std::isfinite(a) || a >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return {};
    const double whole = std::trunc(a);
    std::string text = Int_To_Text(static_cast<std::int64_t>(whole));
    switch (static_cast<int>(Round_Half_Even((a - whole) * 4.0))) {
    case 1: text += decimal_fractions ? ".25" : "\u00BC"; break;
    case 2: text += decimal_fractions ? ".5" : "\u00BD"; break;
    case 3: text += decimal_fractions ? ".75" : "\u00BE"; break;
    default: break;
    }
    return text;
}

std::string TPLSS::Range_Text() const { return Quarter_Fraction_Text(Range) + (Range > 0 ? "E" : "W"); }

std::string TPLSS::Township_Text() const { return Quarter_Fraction_Text(Township) + (Township > 0 ? "N" : "S"); }

std::string TPLSS::BuildLegalDesc(const std::string& Desc, bool Offset_Based, double X_Offset, bool FWL,
                                  double Y_Offset, bool FSL)
{
    if (!Offset_Based) {
        Description = Desc;
        return Description;
    }
    const auto whole = [](double v) { return Int_To_Text(static_cast<std::int64_t>(Round_Half_Even(v))); };
    Description = whole(X_Offset) + (FWL ? "FWL" : "FEL") + "," + whole(Y_Offset) + (FSL ? "FSL" : "FNL");
    return Description;
}

bool TPLSS::Is_Offset_Based(xy_type& Offset, std::string& Desc) const
{
    Desc = Description;
    for (const char* q : Quarter_Calls)
        if (Contains(Description, q)) return false;
    if (!(Contains(Description, "FWL") || Contains(Description, "FEL")) ||
        !(Contains(Description, "FSL") || Contains(Description, "FNL")))
        return false;

    const std::string s = Strip_Thousands_Separators(Description);
    std::size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    while (i < s.size() && Is_Ascii_Letter(s[i])) ++i;
    const std::string first = s.substr(0, i);
    std::string second = s.substr(i, 99);
    // The comma between the calls is a thousands separator only in some locales; where it is
    // not, it still separates the calls and is no part of the second number.
    std::size_t lead = 0;
    while (lead < second.size() && (second[lead] == ',' || second[lead] == ' ')) ++lead;
    second.erase(0, lead);

    xy_type o{0, 0};
    if (!Read_Footage_Call(first, o) || !Read_Footage_Call(second, o)) return false;
    Offset = o;
    Desc.clear();
    return true;
}
