/*
 * Turns numbers, dates, booleans and table cells into text and back, using the separators and
 * patterns of a TFormatSettings. As a rule a floating-point number becomes a string of decimal
 * digits first, which is then rounded and laid out, so rounding happens in decimal and not in
 * binary. Numbers read from text pass a strict check of the whole text, after the grouping marks
 * are removed where the format has them. Dates count days, with the time as a fraction, and are
 * read by a scanner that steps back when a part does not fit. User_Format, Fixed_Format and
 * Default_Format_Settings are shared by the functions here.
 */
#include "core/Conversions.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace {

// ------------------------------------------------------------ decimal digits
// A finite magnitude as decimal digits: value = 0.d1d2d3... x 10^exp. Zero has no digits.
struct Decimal {
    // Set for negative zero too, so code that writes a minus must test Is_Zero() as well, or it
    // would print -0.
    bool Negative = false;
    // Digit characters without a point: 123.45 is "12345" with Exp 3, and 0.05 is "5" with Exp -1.
    std::string Digits;
    int Exp = 0;

    bool Is_Zero() const { return Digits.empty(); }
};

// Up to `significant` digits, correctly rounded from the binary value, trailing zeros dropped.
Decimal To_Decimal(double value, int significant = 15)
{
    Decimal d;
    d.Negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0)
        return d;
    char buf[64];
    // Scientific form with significant - 1 decimals yields exactly the digits asked for, whatever
    // the size of the value: 123.45 prints as 1.23450000000000e+02. Fifteen digits also hide
    // binary noise, so 0.1 + 0.2 comes out as "3" and not as 0.30000000000000004.
    auto res = std::to_chars(buf, buf + sizeof(buf), a, std::chars_format::scientific, significant - 1);
    std::string s(buf, res.ptr);
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp10 = std::stoi(s.substr(e + 1));
    for (char c : mant)
        if (c != '.')
            d.Digits += c;
    // The printed exponent assumes one digit before the point while Decimal has none there, so
    // e+02 becomes Exp 3.
    d.Exp = exp10 + 1;
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void Round_Digits(Decimal& d, int keep)
{
    if (d.Is_Zero() || keep >= static_cast<int>(d.Digits.size()))
        return;
    // A negative count means that the value is less than a tenth of the last place kept, so it
    // cannot round up. 0.004 to one decimal has Exp -2 and keep -1, and becomes zero.
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    // The first dropped digit decides, and it is a decimal digit. 1.005 is slightly smaller in
    // binary, but its fifteen digits are "1005"; two decimals keep three of them, see the 5 and
    // give 1.01.
    const bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
            d.Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0)
            ++d.Digits[static_cast<std::size_t>(i)];
        else {
            // The carry ran off the left end, so a new leading 1 moves the point. 9.99 to one
            // decimal turns "999" into "00" and then "100" with Exp 2, which is 10. With keep 0
            // the string is empty, and 0.6 becomes 1 in the same way.
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exp;
        }
    }
    // A carry turns nines into zeros and a cut can expose zeros. They must go, because callers
    // work out the number of decimals from Digits.size().
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
}

// Digits of the integer part ("0" when below one).
std::string Int_Digits(const Decimal& d)
{
    if (d.Is_Zero() || d.Exp <= 0)
        return "0";
    std::string r;
    // Places past the stored digits are zeros that were dropped earlier: 1200 is "12" with Exp 4
    // and yields "1200".
    for (int i = 0; i < d.Exp; ++i)
        r += i < static_cast<int>(d.Digits.size()) ? d.Digits[static_cast<std::size_t>(i)] : '0';
    return r;
}

// Exactly n digits of the fraction.
std::string Frac_Digits(const Decimal& d, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) {
        // The index is negative while zeros directly follow the point. 0.05 has Exp -1, so its
        // first decimal is a filler 0 and the second reads the stored 5.
        const int idx = d.Exp + i;
        r += (idx >= 0 && idx < static_cast<int>(d.Digits.size())) ? d.Digits[static_cast<std::size_t>(idx)] : '0';
    }
    return r;
}

// Expects bare digits without a sign. A separator goes in where the number of digits still to come
// is a multiple of three, so 1234567 breaks after the 1 and the 4. An empty separator leaves the
// digits as they are.
std::string Group(const std::string& digits, const std::string& sep)
{
    if (sep.empty())
        return digits;
    std::string r;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            r += sep;
        r += digits[i];
    }
    return r;
}

// NaN must be tested first: its comparison with zero is false, so it would otherwise be reported
// as INF.
std::string Non_Finite_Text(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Fixed notation rounded to n decimals on 15 digits; sign dropped when nothing but zeros remain.
std::string Fixed_Text(double value, int n, const TFormatSettings& format, bool grouped)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    n = std::max(n, 0);
    Decimal d = To_Decimal(value);
    // Exp digits stand before the point, so Exp + n keeps n decimals. The sign is decided
    // afterwards: -0.001 with two decimals has become zero by then and prints as 0.00.
    Round_Digits(d, d.Exp + n);
    std::string r = d.Negative && !d.Is_Zero() ? "-" : "";
    r += grouped ? Group(Int_Digits(d), format.ThousandSeparator) : Int_Digits(d);
    if (n > 0)
        r += format.DecimalSeparator + Frac_Digits(d, n);
    return r;
}

// "d.ddddddE+ddd" with `decimals` digits after the point and at least `exp_digits` exponent digits.
std::string Scientific_Text(double value, int decimals, int exp_digits, bool plus_sign,
                            const TFormatSettings& format)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    Decimal d = To_Decimal(value);
    Round_Digits(d, decimals + 1);
    // Read after rounding, since a carry can raise Exp: 9.99999999 with six decimals becomes
    // 1.000000 with exponent 1.
    int e = d.Is_Zero() ? 0 : d.Exp - 1;
    std::string digits = d.Digits;
    // Puts back the zeros that Decimal drops, so the mantissa has its full length. For zero this
    // also supplies the leading 0 that is read below.
    digits.resize(static_cast<std::size_t>(decimals + 1), '0');
    std::string r = d.Negative && !d.Is_Zero() ? "-" : "";
    r += digits[0];
    if (decimals > 0)
        r += format.DecimalSeparator + digits.substr(1);
    std::string ed = std::to_string(std::abs(e));
    if (static_cast<int>(ed.size()) < exp_digits)
        ed.insert(0, static_cast<std::size_t>(exp_digits) - ed.size(), '0');
    r += 'E';
    if (e < 0)
        r += '-';
    else if (plus_sign)
        r += '+';
    return r + ed;
}

// ------------------------------------------------------------ parsing

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign and decimal digits, or '$' / 0x and hex digits; blanks around are allowed.
bool Parse_Int_Syntax(std::string_view text, int& out)
{
    std::string s = Trim(text);
    if (s.empty())
        return false;
    std::size_t i = 0;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    std::uint64_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (Is_Digit(c))
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // v is at most 0xFFFFFFFF before this step, so sixteen times v plus a digit still fits in
        // 64 bits. Testing the limit inside the loop stops long inputs before they can wrap
        // around.
        v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (v > 0xFFFFFFFFull)
            return false;
    }
    if (base == 10) {
        // The negative side reaches one further: -2147483648 is read, 2147483648 is refused. The
        // negation goes through 64 bits because that magnitude does not fit in an int.
        if (neg ? v > 2147483648ull : v > 2147483647ull)
            return false;
        out = neg ? static_cast<int>(-static_cast<std::int64_t>(v)) : static_cast<int>(v);
    } else {
        // Hexadecimal texts carry the 32-bit pattern ($FFFFFFFF is -1).
        const auto bits = static_cast<std::uint32_t>(v);
        const int iv = static_cast<int>(bits);
        out = neg ? -iv : iv;
    }
    return true;
}

// Optional sign, digits with one decimal separator, optional exponent; blanks around allowed.
bool Parse_Float_Syntax(std::string_view text, const std::string& decsep, double& out)
{
    std::string s = Trim(text);
    if (s.empty())
        return false;
    // The text is rebuilt for from_chars, which expects a point and accepts no leading plus. With
    // a comma as separator, +12,5 becomes 12.5.
    std::string plain;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-')
            plain += '-';
        ++i;
    }
    int digits = 0;
    while (i < s.size() && Is_Digit(s[i])) {
        plain += s[i++];
        ++digits;
    }
    if (!decsep.empty() && s.compare(i, decsep.size(), decsep) == 0) {
        i += decsep.size();
        plain += '.';
        while (i < s.size() && Is_Digit(s[i])) {
            plain += s[i++];
            ++digits;
        }
    }
    // One side of the separator may be empty but not both: 5. and .5 are read, a lone separator is
    // not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        int exp_digits = 0;
        while (i < s.size() && Is_Digit(s[i])) {
            plain += s[i++];
            ++exp_digits;
        }
        if (exp_digits == 0)
            return false;
    }
    // Leftover characters, such as a unit or a second separator, make the whole text invalid.
    if (i != s.size())
        return false;
    double v = 0;
    const char* begin = plain.data();
    if (*begin == '-')
        ++begin;
    auto res = std::from_chars(begin, plain.data() + plain.size(), v);
    // A number beyond the range of double, such as 1e999, is refused here. As with the other
    // failures, out keeps its former value.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(v))
        return false;
    // The sign goes on last, so -0 gives negative zero. Parse_Number_Cell_Fmt relies on that sign
    // bit to read -0 1/2 as -0.5.
    out = plain[0] == '-' ? -v : v;
    return true;
}

// Decodes one UTF-8 code point at i and advances i.
char32_t Next_Code_Point(const std::string& s, std::size_t& i)
{
    // The lead byte gives the length and the top bits, and the bytes after it add six bits each.
    // For the degree sign, C2 B0, that is 2 shifted by six plus 0x30, which makes B0.
    const auto c = static_cast<unsigned char>(s[i]);
    int len = 1;
    char32_t cp = c;
    if (c >= 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else if (c >= 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xC0) {
        len = 2;
        cp = c & 0x1F;
    }
    if (len > 1) {
        for (int k = 1; k < len; ++k) {
            // A sequence cut off by the end of the text stops collecting here, yet i still
            // advances by the full length. It can pass the end, so callers must loop on i < size()
            // and not on inequality.
            if (i + static_cast<std::size_t>(k) >= s.size())
                break;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

std::string To_Std(const QString& s) { return s.toStdString(); }

// ------------------------------------------------------------ dates

constexpr double MSecs_Per_Day = 86400000.0;
// Day 0 of a TDateTime is 1899-12-30, while the two calendar functions below count from
// 1970-01-01. This offset converts between them.
constexpr std::int64_t Days_1899_To_1970 = 25569;

// Counts days from 1970-01-01 in the Gregorian calendar. Years are taken to start in March, which
// puts the leap day at the end and lets one formula give the days before a month. 2000-01-01 is
// treated as day 306 of the year 1999 and comes out as 10957.
std::int64_t Days_From_Civil(int y, int m, int d)
{
    y -= m <= 2;
    // Integer division truncates towards zero. The shift by 399 makes it round down for negative
    // years, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of Days_From_Civil: it splits the day number into a 400-year era of 146097 days, the
// day within it, the year within it and the day of the March-based year. Day 10957 leads back to
// day 306, month index 10 and so to 1 January 2000.
void Civil_From_Days(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days passed so far, so that dividing by 365 gives the
    // right year even on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the March-based year before, so the calendar year is
    // one higher for them.
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool Is_Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must lie within 1 to 12 because it indexes the table. Try_Encode_Date tests the month before
// it calls this.
int Days_In_Month(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Is_Leap(y) ? 29 : days[m - 1];
}

// Whole days and milliseconds of the day; a time rounding up to midnight moves to the next day.
void Split_DateTime(TDateTime value, std::int64_t& days, std::int64_t& msec)
{
    // The fraction is the time of day even for negative values: -1.25 is day -1 at 06:00, the day
    // before 1899-12-30. Rounding to whole milliseconds absorbs the error of the binary fraction,
    // and 36526.75 gives 64800000 ms, or 18:00.
    days = static_cast<std::int64_t>(std::trunc(value));
    msec = std::llround(std::fabs(value - std::trunc(value)) * MSecs_Per_Day);
    if (msec >= static_cast<std::int64_t>(MSecs_Per_Day)) {
        msec -= static_cast<std::int64_t>(MSecs_Per_Day);
        days += value < 0 ? -1 : 1;
    }
}

// Taken from the local clock. Scan_Date uses it to complete dates that have no year or a short
// one.
int Current_Year()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

// The order of day, month and year in a date pattern ("MDY", "DMY" or "YMD").
std::string Date_Order(const std::string& pattern)
{
    // Letters count in the order of their first appearance, and text in single quotes is passed
    // over: dd/MM/yyyy gives DMY. A pattern that lacks one of the three falls back to MDY.
    std::string order;
    bool quoted = false;
    for (char c : pattern) {
        if (c == '\'')
            quoted = !quoted;
        if (quoted)
            continue;
        char k = 0;
        if (c == 'd' || c == 'D')
            k = 'D';
        else if (c == 'M' || c == 'm')
            k = 'M';
        else if (c == 'y' || c == 'Y')
            k = 'Y';
        if (k && order.find(k) == std::string::npos)
            order += k;
    }
    if (order.size() != 3)
        return "MDY";
    return order;
}

struct Scanner {
    const std::string& S;
    std::size_t I = 0;

    void Skip_Blanks()
    {
        while (I < S.size() && S[I] == ' ')
            ++I;
    }
    bool At_End() const { return I >= S.size(); }
    bool Number(int& value, int& digits)
    {
        value = 0;
        digits = 0;
        // Stopping at nine digits keeps the value within an int. A tenth digit stays unread for
        // the caller to deal with.
        while (I < S.size() && Is_Digit(S[I]) && digits < 9) {
            value = value * 10 + (S[I] - '0');
            ++I;
            ++digits;
        }
        return digits > 0;
    }
    bool Literal(const std::string& lit)
    {
        if (lit.empty() || S.compare(I, lit.size(), lit) != 0)
            return false;
        I += lit.size();
        return true;
    }
    bool Literal_Text(const std::string& lit)
    {
        if (lit.empty() || I + lit.size() > S.size() || !Same_Text(S.substr(I, lit.size()), lit))
            return false;
        I += lit.size();
        return true;
    }
};

// A date in the format's order and separator, at the scanner's position.
bool Scan_Date(Scanner& sc, const TFormatSettings& format, TDateTime& date)
{
    // Kept so that a failure puts the scanner back to where it was. Try_Text_To_DateTime_Fmt
    // depends on this to try the same text as a time.
    const std::size_t start = sc.I;
    std::string sep = Trim(format.DateSeparator);
    if (sep.empty())
        sep = "/";
    int n[3] = {0, 0, 0};
    int nd[3] = {0, 0, 0};
    int count = 0;
    sc.Skip_Blanks();
    if (!sc.Number(n[0], nd[0])) {
        sc.I = start;
        return false;
    }
    count = 1;
    while (count < 3) {
        // Blanks may surround a separator. A blank with no separator after it belongs to what
        // follows the date, so the position returns to before it.
        const std::size_t before = sc.I;
        sc.Skip_Blanks();
        if (!sc.Literal(sep)) {
            sc.I = before;
            break;
        }
        sc.Skip_Blanks();
        if (!sc.Number(n[count], nd[count])) {
            sc.I = start;
            return false;
        }
        ++count;
    }
    // A separator may close the date ("1.2.2020." in some locales).
    {
        const std::size_t before = sc.I;
        if (!sc.Literal(sep))
            sc.I = before;
    }
    if (count < 2) {
        sc.I = start;
        return false;
    }
    const std::string order = Date_Order(format.ShortDateFormat);
    int y = 0, m = 0, d = 0, ydigits = 4;
    if (count == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[static_cast<std::size_t>(k)] == 'Y') {
                y = n[k];
                ydigits = nd[k];
            } else if (order[static_cast<std::size_t>(k)] == 'M')
                m = n[k];
            else
                d = n[k];
        }
    } else {
        // Two numbers are taken as a day and a month of the current year, in the order the pattern
        // suggests.
        y = Current_Year();
        if (order == "YMD" || order == "MDY") {
            m = n[0];
            d = n[1];
        } else {
            d = n[0];
            m = n[1];
        }
    }
    if (count == 3 && ydigits <= 2) {
        // Years of one or two digits fall into a window of a hundred years that starts fifty years
        // ago. If the current year is 2020, base is 1970: 75 becomes 1975, while 30 first becomes
        // 1930, which is before base, and then 2030.
        const int base = Current_Year() - 50;
        y += base / 100 * 100;
        if (y < base)
            y += 100;
    }
    // Impossible dates such as 31 April are caught here, and the scanner goes back as for a text
    // that is no date.
    if (!Try_Encode_Date(y, m, d, date)) {
        sc.I = start;
        return false;
    }
    return true;
}

// Reads hours, minutes and optional seconds with a fraction, then an optional AM or PM text. An
// hour by itself is accepted only with AM or PM, so a stray number does not pass for a time. A
// failure puts the scanner back to its starting position.
bool Scan_Time(Scanner& sc, const TFormatSettings& format, TDateTime& time)
{
    const std::size_t start = sc.I;
    std::string sep = format.TimeSeparator.empty() ? ":" : format.TimeSeparator;
    int h = 0, m = 0, s = 0, ms = 0, digits = 0;
    sc.Skip_Blanks();
    if (!sc.Number(h, digits)) {
        sc.I = start;
        return false;
    }
    bool have_minutes = false;
    if (sc.Literal(sep)) {
        if (!sc.Number(m, digits)) {
            sc.I = start;
            return false;
        }
        have_minutes = true;
        if (sc.Literal(sep)) {
            if (!sc.Number(s, digits)) {
                sc.I = start;
                return false;
            }
            if (sc.Literal(format.DecimalSeparator) || sc.Literal(".")) {
                int frac = 0;
                if (!sc.Number(frac, digits)) {
                    sc.I = start;
                    return false;
                }
                // The digit count sets the scale, so leading zeros keep their weight: .5 is 500 ms
                // and .05 is 50 ms.
                double f = frac / std::pow(10.0, digits);
                ms = static_cast<int>(std::lround(f * 1000));
            }
        }
    }
    sc.Skip_Blanks();
    int ampm = 0;
    if (sc.Literal_Text(format.TimeAMString) || sc.Literal_Text("AM"))
        ampm = 1;
    else if (sc.Literal_Text(format.TimePMString) || sc.Literal_Text("PM"))
        ampm = 2;
    if (!have_minutes && ampm == 0) {
        sc.I = start;
        return false;
    }
    if (ampm != 0) {
        if (h < 1 || h > 12) {
            sc.I = start;
            return false;
        }
        // On the twelve-hour clock 12 AM is hour 0 and 12 PM stays 12, while 1 PM to 11 PM gain
        // twelve hours.
        if (ampm == 1 && h == 12)
            h = 0;
        else if (ampm == 2 && h < 12)
            h += 12;
    }
    if (h > 23 || m > 59 || s > 59 || ms > 999) {
        sc.I = start;
        return false;
    }
    time = Encode_Time(h, m, s, ms);
    return true;
}

// The date must fill the text apart from blanks, so 1/2x is refused. value changes only on
// success.
bool Try_Text_To_Date_Only(const std::string& text, TDateTime& value, const TFormatSettings& format)
{
    const std::string t = Trim(text);
    Scanner sc{t};
    TDateTime d = 0;
    if (!Scan_Date(sc, format, d))
        return false;
    sc.Skip_Blanks();
    if (!sc.At_End())
        return false;
    value = d;
    return true;
}

const char* const Month_Names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const Day_Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Pad2(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%02d", v);
    return buf;
}

// ------------------------------------------------------------ masks

struct Mask_Section {
    std::string Prefix, Suffix;
    // Zeros are places that must appear, hashes are places that appear when needed. Their number
    // matters and not their order: 0.0# shows at least one decimal and at most two.
    int Int_Zeros = 0;
    int Int_Hashes = 0;
    int Frac_Zeros = 0;
    int Frac_Hashes = 0;
    // Set by a comma before the point; its exact place among the digits has no influence.
    bool Grouped = false;
    bool Scientific = false;
    bool Exp_Plus = false;
    // The minimum length of the exponent, counted from the zeros that follow E+ or E-.
    int Exp_Digits = 0;
    bool Has_Digits = false;
};

// Cuts a mask at the semicolons outside quotes. The quotes stay in the pieces because
// Parse_Section needs them to tell literal text from placeholders. The result holds at least one
// piece, which is empty for an empty mask.
std::vector<std::string> Split_Sections(const std::string& mask)
{
    std::vector<std::string> r(1);
    char quote = 0;
    for (char c : mask) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'')
            quote = c;
        else if (c == ';') {
            r.emplace_back();
            continue;
        }
        r.back() += c;
    }
    return r;
}

// Goes through a section in three stages: prefix, number, suffix. The first character that cannot
// belong to the number ends it, and a later 0 or # is plain text. The mask #,##0.00 "ft" gives
// three hashes, one zero, grouping, two decimals and a suffix of a blank and ft.
Mask_Section Parse_Section(const std::string& s)
{
    Mask_Section m;
    bool after_point = false;
    bool in_number = false;
    bool done_number = false;
    std::string literal;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            // A quote that is not closed takes the rest of the section as literal text.
            const std::size_t end = s.find(c, i + 1);
            const std::string lit = s.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            (in_number || done_number ? m.Suffix : m.Prefix) += lit;
            if (in_number)
                done_number = true;
            i = end == std::string::npos ? s.size() : end;
            continue;
        }
        if (!done_number && (c == '0' || c == '#')) {
            in_number = true;
            m.Has_Digits = true;
            if (after_point)
                (c == '0' ? m.Frac_Zeros : m.Frac_Hashes)++;
            else
                (c == '0' ? m.Int_Zeros : m.Int_Hashes)++;
            continue;
        }
        if (!done_number && c == '.' && !after_point) {
            after_point = true;
            in_number = true;
            continue;
        }
        if (!done_number && c == ',' && !after_point) {
            m.Grouped = true;
            continue;
        }
        if (in_number && !done_number && (c == 'E' || c == 'e') && i + 1 < s.size() &&
            (s[i + 1] == '+' || s[i + 1] == '-')) {
            m.Scientific = true;
            m.Exp_Plus = s[i + 1] == '+';
            // Steps over E and its sign, counts the zeros and then goes back by one, because the
            // loop itself advances again. 0.00E+00 yields two exponent digits.
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++m.Exp_Digits;
                ++i;
            }
            --i;
            done_number = true;
            continue;
        }
        if (in_number)
            done_number = true;
        (done_number ? m.Suffix : m.Prefix) += c;
    }
    return m;
}

// Lays the value out by the counts that Parse_Section collected. with_sign is false when the
// section itself shows that the value is negative, for instance by brackets, so that no minus is
// added.
std::string Apply_Section(const Mask_Section& m, double value, bool with_sign, const TFormatSettings& format)
{
    const int decimals = m.Frac_Zeros + m.Frac_Hashes;
    std::string number;
    bool zero = false;
    if (m.Scientific) {
        Decimal d = To_Decimal(value);
        Round_Digits(d, decimals + 1);
        zero = d.Is_Zero();
        int e = zero ? 0 : d.Exp - 1;
        std::string digits = d.Digits;
        digits.resize(static_cast<std::size_t>(decimals + 1), '0');
        std::string frac = digits.substr(1);
        while (static_cast<int>(frac.size()) > m.Frac_Zeros && !frac.empty() && frac.back() == '0')
            frac.pop_back();
        number = std::string(1, digits[0]);
        if (!frac.empty())
            number += format.DecimalSeparator + frac;
        std::string ed = std::to_string(std::abs(e));
        if (static_cast<int>(ed.size()) < m.Exp_Digits)
            ed.insert(0, static_cast<std::size_t>(m.Exp_Digits) - ed.size(), '0');
        number += "E";
        if (e < 0)
            number += "-";
        else if (m.Exp_Plus)
            number += "+";
        number += ed;
    } else {
        Decimal d = To_Decimal(value);
        Round_Digits(d, d.Exp + decimals);
        zero = d.Is_Zero();
        std::string ip = Int_Digits(d);
        // Without a required integer digit the 0 before the point is left out, so 0.5 under #.00
        // shows as .50. If nothing at all remains, as for 0 under #, a single 0 is put in below.
        if (ip == "0" && m.Int_Zeros == 0)
            ip.clear();
        // Padding comes before grouping so that the filler zeros are grouped as well: 12 under
        // 0,000 becomes 0012 and then 0,012.
        if (static_cast<int>(ip.size()) < m.Int_Zeros)
            ip.insert(0, static_cast<std::size_t>(m.Int_Zeros) - ip.size(), '0');
        if (m.Grouped)
            ip = Group(ip, format.ThousandSeparator);
        std::string frac = Frac_Digits(d, decimals);
        // Optional decimals lose their trailing zeros, but the required ones stay: 1234.5 under
        // #,##0.0# has the decimals 50 and shows 5.
        while (static_cast<int>(frac.size()) > m.Frac_Zeros && !frac.empty() && frac.back() == '0')
            frac.pop_back();
        number = ip;
        if (!frac.empty())
            number += format.DecimalSeparator + frac;
        if (number.empty())
            number = "0";
    }
    // The minus stands after the prefix, so -5 under $0 gives $-5. It is left out when the rounded
    // digits are zero.
    const std::string sign = with_sign && value < 0 && !zero ? "-" : "";
    return m.Prefix + sign + number + m.Suffix;
}

} // namespace

// ============================================================ formats

TFormatSettings Format_Settings_From_Locale(const QLocale& locale)
{
    TFormatSettings f;
    f.DecimalSeparator = To_Std(locale.decimalPoint());
    f.ThousandSeparator = To_Std(locale.groupSeparator());
    // If both separators were the same, the readers that remove thousands separators would remove
    // the decimal one too, so grouping is given up.
    if (f.ThousandSeparator == f.DecimalSeparator)
        f.ThousandSeparator.clear();

    QString sd = locale.dateFormat(QLocale::ShortFormat);
    // Short dates keep the century: yy becomes yyyy.
    if (!sd.contains(QLatin1String("yyyy")))
        sd.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    f.ShortDateFormat = To_Std(sd);
    f.LongDateFormat = To_Std(locale.dateFormat(QLocale::LongFormat));

    // In Qt's time patterns t stands for the time zone. Format_Date_Time has no case for that
    // letter and would copy it into the output.
    auto strip_zone = [](QString t) {
        t.remove(QLatin1Char('t'));
        return t.trimmed();
    };
    f.ShortTimeFormat = To_Std(strip_zone(locale.timeFormat(QLocale::ShortFormat)));
    f.LongTimeFormat = To_Std(strip_zone(locale.timeFormat(QLocale::LongFormat)));

    // The first character of the pattern that is neither a letter nor a quote becomes the
    // separator, with a slash if there is none. yyyy-MM-dd gives a hyphen.
    f.DateSeparator = "/";
    for (QChar c : sd)
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            f.DateSeparator = To_Std(QString(c));
            break;
        }
    f.TimeSeparator = ":";
    for (QChar c : locale.timeFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace()) {
            f.TimeSeparator = To_Std(QString(c));
            break;
        }
    f.TimeAMString = To_Std(locale.amText());
    f.TimePMString = To_Std(locale.pmText());
    return f;
}

// The order of these definitions matters, because Default_Format_Settings copies User_Format at
// start-up. Set_User_Format later replaces User_Format alone, so the two can differ from then on.
TFormatSettings User_Format = Format_Settings_From_Locale(QLocale::system());
const TFormatSettings Fixed_Format{};
TFormatSettings Default_Format_Settings = User_Format;

void Set_User_Format(const TFormatSettings& format) { User_Format = format; }

// ============================================================ numbers to text

std::string Float_To_Fixed_Text(double value, int n, const TFormatSettings& format)
{
    return Fixed_Text(value, n, format, false);
}

std::string Float_To_Number_Text(double value, int n, const TFormatSettings& format)
{
    return Fixed_Text(value, n, format, true);
}

std::string Float_To_Text(double value, int n) { return Float_To_Text_Fmt(value, n, User_Format); }

std::string Float_To_Text_Fmt(double value, int n, const TFormatSettings& format)
{
    // More than 18 decimals selects scientific notation, with six decimals and at least three
    // exponent digits whatever n is.
    if (n > 18)
        return Scientific_Text(value, 6, 3, true, format);
    std::string r = Float_To_Number_Text(value, n, format);
    // Removes trailing zeros but leaves one decimal: 2.500 becomes 2.5 and 3.00 becomes 3.0. With
    // n at 0 there is no fraction, and trimming would turn 100 into 1.
    if (n > 0 && std::isfinite(value)) {
        while (!r.empty() && r.back() == '0')
            r.pop_back();
        const std::string& ds = format.DecimalSeparator;
        if (r.size() >= ds.size() && r.compare(r.size() - ds.size(), ds.size(), ds) == 0)
            r += '0';
    }
    return r;
}

std::string Float_To_Fixed_Invariant(double value, int n)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    // Fifteen digits do not reach the decimals of such values: the exponent form is used.
    if (std::fabs(value) >= 1e15)
        return Scientific_Text(value, 14, 0, true, Fixed_Format);
    std::string r = Float_To_Fixed_Text(value, n, Fixed_Format);
    // Stops at the zero next to the point, so 3.00 ends as 3.0. Looking for the point protects
    // whole numbers such as 100 when n is 0.
    while (r.size() >= 2 && r.back() == '0' && r[r.size() - 2] != '.' && r.find('.') != std::string::npos)
        r.pop_back();
    return r;
}

// Writes plain digits without an exponent, however large or small the value is. Below 1e15 the
// digits come from To_Decimal, so there are at most fifteen significant ones.
std::string Float_To_Invariant_Text(double value)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    const double a = std::fabs(value);
    std::string r = value < 0 ? "-" : "";
    if (a >= 1e15) {
        // The largest double has 309 digits before the point, which fits this buffer.
        char buf[400];
        std::snprintf(buf, sizeof(buf), "%.0f", std::trunc(a));
        return r + buf;
    }
    Decimal d = To_Decimal(a);
    const std::string ip = Int_Digits(d);
    std::string frac;
    // Counts the stored digits that lie after the point. 0.00012 has two digits and Exp -3, so
    // five decimals are written.
    const int frac_count = static_cast<int>(d.Digits.size()) - d.Exp;
    if (frac_count > 0)
        frac = Frac_Digits(d, frac_count);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (d.Is_Zero())
        return "0";
    r += ip;
    if (!frac.empty())
        r += "." + frac;
    return r;
}

std::string Float_To_General_Text(double value, const TFormatSettings& format)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    Decimal d = To_Decimal(value);
    if (d.Is_Zero())
        return "0";
    const int e = d.Exp - 1;
    std::string r = d.Negative ? "-" : "";
    // Plain notation covers the exponents -4 to 14. 0.0001 stays as it is, 0.00001 becomes 1E-5,
    // and 1e15 becomes 1E15.
    if (e >= 15 || e < -4) {
        r += d.Digits[0];
        if (d.Digits.size() > 1)
            r += format.DecimalSeparator + d.Digits.substr(1);
        r += "E" + std::to_string(e);
        return r;
    }
    r += Int_Digits(d);
    const int frac_count = static_cast<int>(d.Digits.size()) - d.Exp;
    if (frac_count > 0)
        r += format.DecimalSeparator + Frac_Digits(d, frac_count);
    return r;
}

// Picks a section of the mask by the value: the second for negative values, the third for values
// that round to zero, otherwise the first. An empty second or third section is passed over. The
// second shows the magnitude without a minus, so -2.5 under 0.0;(0.0) gives (2.5).
std::string Format_Float_Mask(const std::string& mask, double value, const TFormatSettings& format)
{
    if (!std::isfinite(value))
        return Non_Finite_Text(value);
    if (mask.empty())
        return Float_To_General_Text(value, format);
    const std::vector<std::string> sections = Split_Sections(mask);
    std::size_t index = 0;
    bool with_sign = true;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        index = 1;
        with_sign = false;
    }
    Mask_Section m = Parse_Section(sections[index]);
    if (sections.size() >= 3 && !sections[2].empty()) {
        // The zero section applies to values that show as zero in the chosen section.
        const Mask_Section probe = m;
        Decimal d = To_Decimal(value);
        const int decimals = probe.Frac_Zeros + probe.Frac_Hashes;
        // Rounds exactly as Apply_Section would, so the test agrees with what would be shown.
        // 0.001 under 0.00;-0.00;"nil" has no digits left after rounding and gives nil.
        Round_Digits(d, probe.Scientific ? decimals + 1 : d.Exp + decimals);
        if (d.Is_Zero()) {
            const Mask_Section z = Parse_Section(sections[2]);
            return z.Has_Digits ? Apply_Section(z, 0.0, false, format) : z.Prefix + z.Suffix;
        }
    }
    // A section without digit places is fixed text and does not show the value.
    if (!m.Has_Digits)
        return m.Prefix + m.Suffix;
    return Apply_Section(m, index == 1 ? std::fabs(value) : value, with_sign, format);
}

std::string Int_To_Text(std::int64_t n) { return std::to_string(n); }

std::string Int64_To_Grouped_Text(std::int64_t n)
{
    if (n == 0)
        return "0";
    // Subtracting in unsigned arithmetic gives the right magnitude even for the smallest 64-bit
    // integer, whose signed negation would overflow.
    const std::uint64_t a = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return (n < 0 ? "-" : "") + Group(std::to_string(a), User_Format.ThousandSeparator);
}

std::string Fraction_Text(std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

std::string Byte_Size_Text(std::uint64_t count)
{
    static const struct {
        const char* Unit;
        std::uint64_t Divisor;
    } units[] = {{"TB", 1ull << 40}, {"GB", 1ull << 30}, {"MB", 1ull << 20}, {"KB", 1ull << 10}, {"Bytes", 1}};
    // The units run from large to small and the first one below the count is used. 1536 is above
    // 1024, so it is divided by that and shows as 1.50 KB, with the user's decimal separator.
    for (const auto& u : units)
        if (u.Divisor < count)
            return Float_To_Number_Text(static_cast<double>(count) / static_cast<double>(u.Divisor), 2, User_Format) +
                   " " + u.Unit;
    return "0 Bytes";
}

// Reads a number with the user's separators and writes it with those of Fixed_Format. Text that
// does not read as a number becomes 0.
std::string Normalize_Number_Text(const std::string& text)
{
    double v = 0;
    if (!Try_Text_To_Float_Fmt(text, v, User_Format))
        return "0";
    return Float_To_General_Text(v, Fixed_Format);
}

std::string Color_To_KML_Text(TColor color, int opacity_percent)
{
    // Exact in integers: opacity x 2.55 with halves to even (50 -> 128, 30 -> 76).
    const int q = std::clamp(opacity_percent, 0, 100) * 255;
    int alpha = q / 100;
    const int rest = q % 100;
    if (rest > 50 || (rest == 50 && alpha % 2 == 1)) ++alpha;
    const auto c = static_cast<std::uint32_t>(color);
    char buf[16];
    // KML orders the bytes as alpha, blue, green, red, so the lowest byte of the colour comes
    // last, in the place of red.
    std::snprintf(buf, sizeof(buf), "%02X%02X%02X%02X", alpha, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    return buf;
}

// ============================================================ text to numbers

std::string Strip_Thousands_Separators(const std::string& text)
{
    return Replace_All(Trim(text), User_Format.ThousandSeparator, "");
}

void Parse_Int_Code(const std::string& text, int& value, int& code)
{
    int v = 0;
    // Grouping marks are removed first, so 1,234 reads as 1234 when the user's thousands separator
    // is a comma. A failure is reported by code -1 with value 0.
    if (Parse_Int_Syntax(Strip_Thousands_Separators(text), v)) {
        value = v;
        code = 0;
    } else {
        value = 0;
        code = -1;
    }
}

int Text_To_Int_Def(const std::string& text, int def)
{
    int v = 0, code = 0;
    Parse_Int_Code(text, v, code);
    return code == 0 ? v : def;
}

void Parse_Float_Code(const std::string& text, double& value, int& code)
{
    std::string s = Strip_Thousands_Separators(Upper_Case(text));
    double sign = 1;
    // One trailing compass letter is dropped, and S or W turns the sign: 12.5W gives -12.5 and -5S
    // gives 5. An exponent as in 1E5 is not affected, because the last character there is a digit.
    if (!s.empty() && (s.back() == 'E' || s.back() == 'N'))
        s.pop_back();
    else if (!s.empty() && (s.back() == 'S' || s.back() == 'W')) {
        s.pop_back();
        sign = -1;
    }
    double v = 0;
    if (Parse_Float_Syntax(s, User_Format.DecimalSeparator, v)) {
        value = v * sign;
        code = 0;
    } else {
        value = 0;
        code = -1;
    }
}

bool Try_Text_To_Float_Fmt(const std::string& text, double& value, const TFormatSettings& format)
{
    double v = 0;
    // Thousands separators are removed wherever they stand, so with a comma 1,2,3 reads as 123. On
    // failure value becomes Invalid_Number, whereas Try_Val_Text_To_Float leaves it alone.
    if (Parse_Float_Syntax(Replace_All(text, format.ThousandSeparator, ""), format.DecimalSeparator, v)) {
        value = v;
        return true;
    }
    value = Invalid_Number;
    return false;
}

bool Try_Text_To_Float(const std::string& text, double& value) { return Try_Text_To_Float_Fmt(text, value, User_Format); }

double Text_To_Float_Def_Fmt(const std::string& text, const TFormatSettings& format, double def)
{
    double v = 0;
    return Try_Text_To_Float_Fmt(text, v, format) ? v : def;
}

double Text_To_Float_Def(const std::string& text, double def) { return Text_To_Float_Def_Fmt(text, User_Format, def); }

double Number_Text_To_Float(const std::string& text)
{
    double v = 0;
    // The decimal separator is a point here whatever the user's settings are, and grouping marks
    // make the text invalid.
    if (!Parse_Float_Syntax(text, ".", v))
        throw EConvertError(text + " is not a valid number");
    return v;
}

double Val_Text_To_Float(const std::string& text)
{
    double v = 0;
    if (!Parse_Float_Syntax(text, ".", v))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return v;
}

bool Try_Val_Text_To_Float(const std::string& text, double& value)
{
    double v = 0;
    if (!Parse_Float_Syntax(text, ".", v))
        return false;
    value = v;
    return true;
}

bool Try_Val_Text_To_Float2(const std::string& text, double& value) { return Try_Val_Text_To_Float(text, value); }

int Val_Text_To_Int(const std::string& text)
{
    int v = 0;
    if (!Parse_Int_Syntax(text, v))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return v;
}

bool Try_Val_Text_To_Int(const std::string& text, int& value)
{
    int v = 0;
    if (!Parse_Int_Syntax(text, v))
        return false;
    value = v;
    return true;
}

namespace {
// Shared by the range and township readers: prefix letter, negative and positive direction.
double Land_Text_To_Number(const std::string& text, char prefix, char negative, char positive)
{
    std::string s;
    bool negate = false;
    // The letters may stand anywhere in the text and in either case. A minus and the negative
    // letter set the same flag, so they do not cancel out: as a township, 5S and -5S both give -5.
    for (char c : Upper_Case(text)) {
        if (c == ' ' || c == prefix || c == positive)
            continue;
        if (c == negative || c == '-') {
            negate = true;
            continue;
        }
        s += c;
    }
    // Invalid_Number serves as the default here so that a failed reading can be recognised before
    // the sign is applied.
    const double v = Text_To_Float_Def(s, Invalid_Number);
    // A text that does not read stays the failure value, whatever its direction letter.
    if (v == Invalid_Number)
        return v;
    return negate ? -v : v;
}
} // namespace

double Range_Text_To_Number(const std::string& text) { return Land_Text_To_Number(text, 'R', 'W', 'E'); }

double Township_Text_To_Number(const std::string& text) { return Land_Text_To_Number(text, 'T', 'S', 'N'); }

// Reads degrees, minutes and seconds by their order and not by the kind of mark; a mark just
// closes the number before it. 45°30'18"S is 45 + 30/60 + 18/3600 = 45.505, made negative by the
// S. Blank text, and text longer than 20 by Utf8_Length, gives 0.
double DMS_Text_To_Degrees(const std::string& text, const TFormatSettings& format)
{
    const std::string t = Trim(text);
    if (t.empty() || Utf8_Length(t) > 20)
        return 0;
    std::string buffer;
    double result = 0;
    double divisor = 1;
    double sign = 1;
    auto flush = [&] {
        // After the seconds nothing more is added, so the final flush() has no effect when a
        // seconds mark already closed the last number.
        if (divisor > 3600)
            return;
        if (!buffer.empty()) {
            double v = 0;
            if (!Parse_Float_Syntax(buffer, format.DecimalSeparator, v))
                throw EConvertError("'" + buffer + "' is not a valid floating point value");
            result += v / divisor;
            buffer.clear();
        }
        // Moves on to the next unit even when no digits were collected, so a mark without a number
        // still takes its place.
        divisor *= 60;
    };
    std::size_t i = 0;
    while (i < t.size()) {
        // Tested before decoding because the separator is a string that may be several bytes long.
        if (!format.DecimalSeparator.empty() && t.compare(i, format.DecimalSeparator.size(), format.DecimalSeparator) == 0) {
            buffer += format.DecimalSeparator;
            i += format.DecimalSeparator.size();
            continue;
        }
        const std::size_t at = i;
        const char32_t cp = Next_Code_Point(t, i);
        // A minus sets the sign, while S and W flip the sign found so far: -45S gives 45.
        if (cp == U'-')
            sign = -1;
        else if ((cp >= U'0' && cp <= U'9') || (cp > 0x7F && QChar::isDigit(cp)))
            buffer.append(t, at, i - at);
        else if (cp == U'°' || cp == U'd' || cp == U'D' || cp == U'’' || cp == U'\'' || cp == U'm' || cp == U'M' ||
                 cp == U'”' || cp == U'"')
            flush();
        else if (cp == U's' || cp == U'w' || cp == U'S' || cp == U'W')
            sign = -sign;
    }
    flush();
    return result * sign;
}

double DMS_Text_To_Degrees_Invariant(const std::string& text) { return DMS_Text_To_Degrees(text, Fixed_Format); }

// ============================================================ cells

bool Parse_Text_Cell(const std::string& text, std::string& value)
{
    // The result tells whether the cell held something, and value receives the trimmed text in
    // both cases.
    value = Trim(text);
    return !value.empty();
}

bool Parse_Int_Cell(const std::string& text, int& value)
{
    const std::string t = Trim(text);
    if (t.empty()) {
        value = 0;
        return false;
    }
    // False is reserved for blank cells. Text that is no integer gives 0 with a result of true.
    value = Text_To_Int_Def(t, 0);
    return true;
}

bool Parse_Int_Cell2(const std::string& text, int& value) { return Parse_Int_Cell(text, value); }

bool Parse_Bool_Cell(const std::string& text, bool& value)
{
    const std::string t = Upper_Case(Trim(text));
    if (t.empty()) {
        value = false;
        return false;
    }
    // The first character decides, so TRUE, yes and 1 count as true. Other text that is not blank
    // gives false in value, again with a result of true.
    value = t[0] == '1' || t[0] == 'T' || t[0] == 'Y';
    return true;
}

bool Parse_Number_Cell(const std::string& text, double& value) { return Parse_Number_Cell_Fmt(text, value, User_Format); }

namespace {
bool Is_Compass_Letter(char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; }

// "num/den" with decimal digits on both sides and a non-zero denominator.
bool Parse_Fraction(const std::string& text, double& fraction)
{
    const std::string t = Trim(text);
    const std::size_t slash = t.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= t.size())
        return false;
    const std::string num = t.substr(0, slash);
    const std::string den = t.substr(slash + 1);
    // Allowing digits alone keeps signs, separators and exponents out of the two conversions
    // below.
    auto digits_only = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits_only(num) || !digits_only(den))
        return false;
    const double d = Val_Text_To_Float(den);
    if (d == 0)
        return false;
    fraction = Val_Text_To_Float(num) / d;
    return true;
}
} // namespace

bool Parse_Number_Cell_Fmt(const std::string& text, double& value, const TFormatSettings& format)
{
    std::string t = Upper_Case(Trim(text));
    if (t.empty()) {
        value = 0;
        return false;
    }
    // Compass letters at both ends mark a quadrant bearing such as N45E. This must come before the
    // suffix step, which would take the E off as a plain direction.
    if (Is_Compass_Letter(t.front()) && Is_Compass_Letter(t.back())) {
        value = Quadrant_Bearing_To_Azimuth(t, format);
        return value != Invalid_Number;
    }
    double sign = 1;
    if (t.back() == 'E' || t.back() == 'N')
        t.pop_back();
    else if (t.back() == 'S' || t.back() == 'W') {
        t.pop_back();
        sign = -1;
    }
    double fraction = 0;
    // What follows the first blank is read as a fraction: 5 1/2W gives 5, 0.5 and a negative sign,
    // so -5.5. A part that is no fraction counts as zero. A text such as 1/2 has no blank and
    // fails below as a number.
    if (t.find('/') != std::string::npos && t.find(' ') != std::string::npos) {
        const std::size_t blank = t.find(' ');
        if (!Parse_Fraction(t.substr(blank + 1), fraction))
            fraction = 0;
        t = t.substr(0, blank);
    }
    const double whole = Text_To_Float_Def_Fmt(t, format, Invalid_Number);
    // Assigned before the test, so a caller that gets false finds Invalid_Number or the value at
    // or below No_Data_Limit here.
    value = whole;
    if (whole == Invalid_Number || !(whole > No_Data_Limit))
        return false;
    // The fraction continues the whole part away from zero: -5 1/2 is -5.5.
    value = (std::signbit(whole) ? whole - fraction : whole + fraction) * sign;
    return true;
}

// The first letter names the axis the angle starts from, the last one the side it turns to: N45W
// is 315, S30E is 150 and W10N is 280. The letters must be capitals at the very ends of the text.
// Two letters of the same axis, as in N45S, give Invalid_Number.
double Quadrant_Bearing_To_Azimuth(const std::string& text, const TFormatSettings& format)
{
    if (text.size() < 2)
        return Invalid_Number;
    const double r = Text_To_Float_Def_Fmt(text.substr(1, text.size() - 2), format, Invalid_Number);
    if (r == Invalid_Number)
        return r;
    const char first = text.front();
    const char last = text.back();
    if (first == 'N' && last == 'E')
        return r;
    if (first == 'N' && last == 'W')
        return 360 - r;
    if (first == 'S' && last == 'E')
        return 180 - r;
    if (first == 'S' && last == 'W')
        return 180 + r;
    if (first == 'E' && last == 'N')
        return 90 - r;
    if (first == 'E' && last == 'S')
        return 90 + r;
    if (first == 'W' && last == 'N')
        return 270 + r;
    if (first == 'W' && last == 'S')
        return 270 - r;
    return Invalid_Number;
}

// ============================================================ Booleans

std::string Bool_To_Text(bool b) { return b ? "True" : "False"; }

std::string Bool_To_Lower_Text(bool b) { return b ? "true" : "false"; }

// Unlike Text_To_Bool, this does not trim the text, so a leading blank makes it false.
bool XML_Text_To_Bool(const std::string& text)
{
    if (text.empty())
        return false;
    if (Same_Text(text, "true"))
        return true;
    const char c = Lower_Case(text.substr(0, 1))[0];
    return c == '1' || c == 't' || c == 'y';
}

bool Text_To_Bool(const std::string& text)
{
    std::string t = Upper_Case(Trim(text));
    if (t.empty())
        return false;
    // A leading minus is dropped so that -1 reads as yes.
    if (t[0] == '-')
        t.erase(0, 1);
    if (t.empty())
        return false;
    // "On" and "OK" read as yes; "Off" is the one O-word that means no.
    if (t == "OFF")
        return false;
    return t[0] == '1' || t[0] == 'O' || t[0] == 'T' || t[0] == 'Y';
}

bool Is_Yes_Text(const std::string& text) { return Text_To_Bool(text); }

// ============================================================ dates

bool Try_Encode_Date(int year, int month, int day, TDateTime& value)
{
    // The order of the tests matters: the month is checked before Days_In_Month uses it as an
    // index. On failure value is left as it was.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > Days_In_Month(year, month))
        return false;
    // For 2000-01-01 this is 10957 + 25569 = 36526.
    value = static_cast<double>(Days_From_Civil(year, month, day) + Days_1899_To_1970);
    return true;
}

TDateTime Encode_Date(int year, int month, int day)
{
    TDateTime v = 0;
    if (!Try_Encode_Date(year, month, day, v))
        throw EConvertError("Invalid argument to date encode");
    return v;
}

TDateTime Encode_Time(int hour, int minute, int second, int msec)
{
    // The parts are added up to milliseconds first and divided once, which lets Split_DateTime
    // recover them by rounding. 18:00 is 64800000 / 86400000 = 0.75. The ranges are not checked
    // here.
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MSecs_Per_Day;
}

void Decode_Date(TDateTime value, int& year, int& month, int& day)
{
    std::int64_t days = 0, msec = 0;
    // Uses the same rounding as Decode_Time, so that date and time agree. With plain truncation, a
    // positive value a fraction of a millisecond before midnight would show the old date beside
    // the time 00:00.
    Split_DateTime(value, days, msec);
    Civil_From_Days(days - Days_1899_To_1970, year, month, day);
}

void Decode_Time(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    std::int64_t days = 0, ms = 0;
    Split_DateTime(value, days, ms);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

bool Try_Text_To_DateTime_Fmt(const std::string& text, TDateTime& value, const TFormatSettings& format)
{
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    Scanner sc{t};
    TDateTime date = 0, time = 0;
    // A failed date leaves the scanner at its starting position, so the text can still be a time
    // alone. It is then placed on day 0.
    const bool have_date = Scan_Date(sc, format, date);
    sc.Skip_Blanks();
    if (!sc.At_End()) {
        if (!Scan_Time(sc, format, time))
            return false;
        sc.Skip_Blanks();
        if (!sc.At_End())
            return false;
    } else if (!have_date)
        return false;
    // A time of day on a date before 1899-12-30 lies after that day's midnight.
    value = date < 0 ? date - time : date + time;
    return true;
}

void Try_Text_To_DateTime_Code(const std::string& text, TDateTime& value, int& code)
{
    TDateTime v = 0;
    if (!Trim(text).empty() && Try_Text_To_DateTime_Fmt(text, v, User_Format)) {
        value = v;
        code = 0;
    } else {
        value = 0;
        code = -1;
    }
}

TDateTime Text_To_DateTime_Def(const std::string& text, TDateTime def)
{
    return Text_To_DateTime_Def_Fmt(text, User_Format, def);
}

TDateTime Text_To_DateTime_Def_Fmt(const std::string& text, const TFormatSettings& format, TDateTime def)
{
    TDateTime v = 0;
    return Try_Text_To_DateTime_Fmt(text, v, format) ? v : def;
}

TDateTime Text_To_DateTime_Or_Number(const std::string& text, TDateTime def)
{
    // A slash marks a date in the order of Fixed_Format. Other text is read as a day number with a
    // decimal point, so 36526.75 is 2000-01-01 at 18:00.
    if (text.find('/') != std::string::npos)
        return Text_To_DateTime_Def_Fmt(text, Fixed_Format, def);
    double v = 0;
    return Try_Val_Text_To_Float(text, v) ? v : def;
}

// Works through the pattern in runs of equal letters, and the length of a run selects the width or
// the name form. Case matters: M is the month and m the minute. Characters without a meaning are
// copied.
std::string Format_Date_Time(const std::string& pattern, TDateTime value, const TFormatSettings& format)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    Decode_Date(value, y, mo, d);
    Decode_Time(value, h, mi, s, ms);
    // An AP or ap anywhere in the pattern puts h on the twelve-hour clock, even if h comes first.
    // H keeps to 24 hours.
    const bool twelve = pattern.find("AP") != std::string::npos || pattern.find("ap") != std::string::npos;
    std::string r;
    std::size_t i = 0;
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c)
            ++n;
        return n;
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t end = pattern.find('\'', i + 1);
            // Two quotes in a row stand for one quote character. Otherwise the text between them
            // is copied, up to the end of the pattern if the closing quote is absent.
            if (end == i + 1)
                r += '\'';
            else
                r += pattern.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? pattern.size() : end + 1;
            continue;
        }
        const std::size_t n = run(c);
        switch (c) {
        case 'd':
            if (n >= 4) {
                // Day 0, 1970-01-01, was a Thursday, which has index 4. Adding 11 instead of 4
                // keeps the sum positive for earlier days: day -1 gives (-1 + 11) % 7 = 3, a
                // Wednesday.
                const auto wd = static_cast<int>(((Days_From_Civil(y, mo, d) % 7) + 11) % 7);
                r += Day_Names[wd];
            } else if (n == 3) {
                const auto wd = static_cast<int>(((Days_From_Civil(y, mo, d) % 7) + 11) % 7);
                r += std::string(Day_Names[wd]).substr(0, 3);
            } else
                r += n == 2 ? Pad2(d) : std::to_string(d);
            break;
        case 'M':
            if (n >= 4)
                r += Month_Names[mo - 1];
            else if (n == 3)
                r += std::string(Month_Names[mo - 1]).substr(0, 3);
            else
                r += n == 2 ? Pad2(mo) : std::to_string(mo);
            break;
        case 'y':
            if (n >= 4) {
                char buf[16];
                std::snprintf(buf, sizeof(buf), "%04d", y);
                r += buf;
            } else
                r += Pad2(y % 100);
            break;
        case 'h': {
            int hh = h;
            // Midnight and noon both show as 12, and hour 13 shows as 1.
            if (twelve) {
                hh = h % 12;
                if (hh == 0)
                    hh = 12;
            }
            r += n >= 2 ? Pad2(hh) : std::to_string(hh);
            break;
        }
        case 'H': r += n >= 2 ? Pad2(h) : std::to_string(h); break;
        case 'm': r += n >= 2 ? Pad2(mi) : std::to_string(mi); break;
        case 's': r += n >= 2 ? Pad2(s) : std::to_string(s); break;
        case 'z': {
            char buf[16];
            std::snprintf(buf, sizeof(buf), "%03d", ms);
            r += n >= 3 ? std::string(buf) : std::to_string(ms);
            break;
        }
        case 'A':
        case 'a':
            if (i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p')) {
                r += h < 12 ? format.TimeAMString : format.TimePMString;
                // Passes over both letters here and skips the common step at the end of the loop,
                // because n counted the run of the first letter alone.
                i += 2;
                continue;
            }
            r += std::string(n, c);
            break;
        default: r += std::string(n, c); break;
        }
        i += n;
    }
    return r;
}

std::string Date_To_Text(TDateTime value, const TFormatSettings& format)
{
    return Format_Date_Time(format.ShortDateFormat, value, format);
}

std::string DateTime_To_Text(TDateTime value, const TFormatSettings& format)
{
    std::string r = Date_To_Text(value, format);
    int h = 0, m = 0, s = 0, ms = 0;
    Decode_Time(value, h, m, s, ms);
    // A value at midnight prints as a date alone. Milliseconds are not looked at, so a rest below
    // one second does not bring out the time.
    if (h != 0 || m != 0 || s != 0) {
        r += ' ';
        r += Format_Date_Time(format.LongTimeFormat, value, format);
    }
    return r;
}

TDateTime ISO_Date_Text_To_Date(const std::string& text)
{
    const std::string t = Trim(text);
    if (t.empty())
        return 0;
    // The parts are taken by position, without looking at the separators, and text after the day
    // is ignored. substr() would throw for a start past the end, so a short text passes an empty
    // string instead, which Val_Text_To_Int refuses with EConvertError.
    auto part = [&](std::size_t from, std::size_t len) {
        return Val_Text_To_Int(from < t.size() ? t.substr(from, len) : std::string());
    };
    return Encode_Date(part(0, 4), part(5, 2), part(8, 2));
}

std::string SQL_Date_Literal(TDateTime value, bool with_time)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    Decode_Date(value, y, mo, d);
    Decode_Time(value, h, mi, s, ms);
    char buf[64];
    if (with_time)
        std::snprintf(buf, sizeof(buf), "{dt %04d-%02d-%02d %02d:%02d:%02d}", y, mo, d, h, mi, s);
    else
        std::snprintf(buf, sizeof(buf), "{d %04d-%02d-%02d}", y, mo, d);
    return buf;
}

std::string ISO_DateTime_Text(TDateTime value, double zone_hours)
{
    if (zone_hours > 14 || zone_hours < -14)
        throw EConvertError("Time Zone must be between -14 and 14.");
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    Decode_Date(value, y, mo, d);
    Decode_Time(value, h, mi, s, ms);
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, h, mi, s);
    std::string r = buf;
    if (zone_hours == 0)
        return r + "Z";
    // The zone is a label and does not shift the time. Its sign is written apart from its size, so
    // that -3.5 gives 3 hours and 30 minutes and then -03:30.
    const double a = std::fabs(zone_hours);
    const int zh = static_cast<int>(std::trunc(a));
    const int zm = static_cast<int>(std::trunc((a - zh) * 60));
    std::snprintf(buf, sizeof(buf), "%c%02d:%02d", zone_hours > 0 ? '+' : '-', zh, zm);
    return r + buf;
}

// ============================================================ separators and import

std::string Internationalize_Line(const std::string& line)
{
    // In a line with this mark the first point alone is exchanged; the mark and the rest stay. The
    // thousands mark below works in the same way on the first comma.
    if (line.find("<DECIMAL_SEPARATOR>") != std::string::npos) {
        std::string r = line;
        const std::size_t p = r.find('.');
        if (p != std::string::npos)
            r.replace(p, 1, User_Format.DecimalSeparator);
        return r;
    }
    if (line.find("<THOUSANDS_SEPARATOR>") != std::string::npos) {
        std::string r = line;
        const std::size_t p = r.find(',');
        if (p != std::string::npos)
            r.replace(p, 1, User_Format.ThousandSeparator);
        return r;
    }
    std::string r;
    std::size_t i = 0;
    while (i < line.size()) {
        // White space is copied character by character, so columns keep their spacing.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            r += line[i++];
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
            ++j;
        const std::string token = line.substr(i, j - i);
        i = j;
        TDateTime date = 0;
        if (Try_Text_To_Date_Only(token, date, Fixed_Format)) {
            r += Date_To_Text(date, User_Format);
            continue;
        }
        std::string bare;
        // Signs, commas and E are taken out for the test alone: 1,234.5E+3 becomes 1234.53, which
        // reads as a number. The output is built from the token itself, so its digits are not
        // rounded. With a decimal comma and points for grouping, 1,234.5 becomes 1.234,5.
        for (char c : token)
            if (c != '+' && c != ',' && c != '-' && c != 'E' && c != 'e')
                bare += c;
        double v = 0;
        if (Try_Val_Text_To_Float(bare, v)) {
            for (char c : token) {
                if (c == ',')
                    r += User_Format.ThousandSeparator;
                else if (c == '.')
                    r += User_Format.DecimalSeparator;
                else
                    r += c;
            }
            continue;
        }
        r += token;
    }
    return r;
}

namespace {
std::string Saved_Decimal_Separator;
std::string Saved_Thousand_Separator;
} // namespace

void Force_Invariant_Separators()
{
    // There is one set of saved separators, so calls must not be nested: a second call before
    // Restore_Separators() would save the point and the comma and lose the real ones.
    Saved_Decimal_Separator = Default_Format_Settings.DecimalSeparator;
    Saved_Thousand_Separator = Default_Format_Settings.ThousandSeparator;
    Default_Format_Settings.DecimalSeparator.assign(1, '.');
    Default_Format_Settings.ThousandSeparator.assign(1, ',');
}

void Restore_Separators()
{
    // Must follow Force_Invariant_Separators(), since the saved texts are empty until then.
    Default_Format_Settings.DecimalSeparator = Saved_Decimal_Separator;
    Default_Format_Settings.ThousandSeparator = Saved_Thousand_Separator;
}

void Apply_Source_Separators(int decimal_choice, int thousands_choice, TFormatSettings& format)
{
    std::string dec;
    switch (decimal_choice) {
    case 0: dec = "."; break;
    case 1: dec = ","; break;
    default: throw EConvertError("Select a decimal separator for the source number format.");
    }
    std::string th;
    switch (thousands_choice) {
    case 0: th = ","; break;
    case 1: th = "."; break;
    case 2: th = " "; break;
    case 3: th = ""; break;
    default: throw EConvertError("Select a thousands separator for the source number format.");
    }
    // Both separators are settled in local variables first, so a throw leaves format unchanged. A
    // decimal choice of 0 with a thousands choice of 1 means a point for both and is refused here.
    if (dec == th)
        throw EConvertError("The decimal and thousands separators must be different.");
    format.DecimalSeparator = dec;
    format.ThousandSeparator = th;
}
