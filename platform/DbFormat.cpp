/*
 * Converts numbers and dates to display text by mask, and typed text back to values, using the
 * separators and formats in TDbFormatSettings. For numbers, FormatFloatMask splits the mask into
 * sections, ParseSection reduces each one it needs to literals and digit counts, and FormatNumber
 * renders the magnitude without a sign. FormatDateTimeMask walks its mask once, carrying a little
 * state to tell minutes from months. The parsing functions rewrite local text into the invariant
 * or ISO form and leave the final decision to the shared converters.
 */
#include "platform/DbFormat.h"

#include "platform/DbVariant.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Splits a mask at ';' outside quotes.
std::vector<std::string> SplitSections(std::string_view mask)
{
    // Starting with one empty part means sections[0] exists even for an empty mask. Quotes are
    // copied along with their text because ParseSection still needs them to recognise literals.
    std::vector<std::string> parts(1);
    char quote = 0;
    for (char c : mask) {
        if (quote) {
            if (c == quote) quote = 0;
            parts.back() += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            parts.back() += c;
        } else if (c == ';') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Inserts the separator every three digits from the right; a separator of 0 turns grouping off.
// The first group takes the remainder, or three when there is none: "1234567" starts with one
// digit and becomes "1,234,567".
std::string Group(const std::string& digits, char sep)
{
    if (sep == 0 || digits.size() <= 3) return digits;
    std::string out;
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        out += sep;
        out.append(digits, i, 3);
    }
    return out;
}

// One parsed mask section: the literal text around the number and the counts that shape it. For
// "#,##0.00" grouping is set, intZeros is 1 and decZeros is 2.
struct Section {
    std::string prefix, suffix;
    int intZeros = 0;
    bool hasDigits = false;
    bool grouping = false;
    bool hasPoint = false;
    int decZeros = 0;
    int decHashes = 0;
    bool exponent = false;
    bool expPlus = false;
    int expZeros = 0;
};

// Reads a section in three phases: prefix, number, suffix. The first character that cannot belong
// to the number ends it, and from then on even '0' and '#' are literals, so "0 x0" has the suffix
// " x0".
Section ParseSection(std::string_view s)
{
    Section sec;
    bool inNumber = false, afterNumber = false, afterPoint = false;
    std::string* lit = &sec.prefix;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const size_t end = s.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            const size_t stop = end == std::string_view::npos ? s.size() : end;
            // Quoted text within the number also ends it, so the text goes to the suffix.
            if (!afterNumber && inNumber) { afterNumber = true; lit = &sec.suffix; }
            lit->append(s.substr(i + 1, stop - i - 1));
            i = stop;
            continue;
        }
        const bool placeholder = c == '0' || c == '#';
        // A comma counts as grouping only once the number has begun; before that it is literal
        // prefix text.
        if (!afterNumber && (placeholder || c == '.' || (c == ',' && inNumber))) {
            inNumber = true;
            sec.hasDigits = true;
            if (c == '.') { sec.hasPoint = true; afterPoint = true; }
            else if (c == ',') sec.grouping = true;
            else if (afterPoint) (c == '0' ? sec.decZeros : sec.decHashes)++;
            else if (c == '0') sec.intZeros++;
            continue;
        }
        // An 'E' is an exponent only directly after the number and before a sign; otherwise it is
        // a literal.
        if (inNumber && !afterNumber && (c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            sec.exponent = true;
            sec.expPlus = s[i + 1] == '+';
            i += 2;
            while (i < s.size() && s[i] == '0') { sec.expZeros++; ++i; }
            // Steps back because the loop's own ++i would otherwise skip the character after the
            // exponent zeros.
            --i;
            afterNumber = true;
            lit = &sec.suffix;
            continue;
        }
        if (inNumber && !afterNumber) { afterNumber = true; lit = &sec.suffix; }
        *lit += c;
    }
    return sec;
}

// Rounds to the most decimals the section allows, then trims and pads the text to the mask. With
// "0.0##", 1.5 is first written as "1.500" and cut back to "1.5", as decZeros keeps one decimal.
std::string FormatNumber(const Section& sec, double value, const TDbFormatSettings& fs)
{
    // value is not negative here; the caller handles the sign.
    const int decMax = sec.decZeros + sec.decHashes;
    std::string mantissa;
    std::string expText;
    if (sec.exponent) {
        int exp = 0;
        double m = value;
        // Zero has no logarithm, so it keeps exponent 0.
        if (m != 0) {
            exp = static_cast<int>(std::floor(std::log10(m)));
            m = value / std::pow(10.0, exp);
            // Rounding may carry to 10.
            char probe[64];
            std::snprintf(probe, sizeof probe, "%.*f", decMax, m);
            // With two decimals 9.999 would print as "10.00"; raising the exponent and dividing by
            // 10 gives "1.00E+01" for the mask "0.00E+00".
            if (std::atof(probe) >= 10.0) { ++exp; m /= 10.0; }
        }
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decMax, m);
        mantissa = buf;
        std::string digits = std::to_string(std::abs(exp));
        while (static_cast<int>(digits.size()) < sec.expZeros) digits.insert(digits.begin(), '0');
        expText.assign(1, 'E');
        if (exp < 0) expText += '-';
        else if (sec.expPlus) expText += '+';
        expText += digits;
    } else {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", decMax, value);
        mantissa = buf;
    }
    std::string intPart = mantissa, decPart;
    const size_t dot = mantissa.find('.');
    if (dot != std::string::npos) {
        intPart = mantissa.substr(0, dot);
        decPart = mantissa.substr(dot + 1);
    }
    // Only zeros beyond decZeros are removed, so the decimals a mask demands with '0' survive.
    while (static_cast<int>(decPart.size()) > sec.decZeros && !decPart.empty() && decPart.back() == '0')
        decPart.pop_back();
    // Without a '0' before the point a lone zero is dropped: "#.00" prints 0.5 as ".50".
    if (intPart == "0" && sec.intZeros == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < sec.intZeros) intPart.insert(intPart.begin(), '0');
    // Grouping follows the zero padding, so padded zeros are grouped too: 12 under "0,000" becomes
    // "0,012".
    if (sec.grouping) intPart = Group(intPart, fs.ThousandSeparator);
    std::string out = intPart;
    if (!decPart.empty()) {
        out += fs.DecimalSeparator;
        out += decPart;
    }
    // A mask of '#' alone would print nothing for zero, so a single "0" takes its place.
    if (out.empty()) out.assign(1, '0');
    return out + expText;
}

// Tells whether a number came out as zero after rounding, which the value itself does not show;
// separators and signs are ignored.
bool AllZeroDigits(const std::string& s)
{
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};
const char* const kDayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Pad(int v, int width)
{
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

// Counts how often the letter at i repeats, ignoring case; i must lie inside the text. The count
// selects the form, such as "d" or "dddd".
size_t RunLength(std::string_view s, size_t i)
{
    size_t n = 1;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    while (i + n < s.size() && std::tolower(static_cast<unsigned char>(s[i + n])) == c) ++n;
    return n;
}

bool StartsNoCase(std::string_view s, size_t i, std::string_view what)
{
    if (i + what.size() > s.size()) return false;
    return SameTextNoCase(s.substr(i, what.size()), what);
}

}  // namespace

// Returns the one shared instance, created on the first call; a change made through the reference
// affects every later caller that uses it.
TDbFormatSettings& DbFormatSettings()
{
    static TDbFormatSettings settings;
    return settings;
}

// Picks a section by sign and by the rounded result: the first for positive values, the second for
// negative ones, the third for zero. An empty or absent section falls back to the first.
std::string FormatFloatMask(std::string_view mask, double value, const TDbFormatSettings& fs)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    const std::vector<std::string> sections = SplitSections(mask);
    Section pos = ParseSection(sections[0]);
    // An empty mask means general format, not an empty result.
    if (!pos.hasDigits && sections.size() == 1 && sections[0].empty()) return FloatToDisplay(value, fs);
    const bool negative = value < 0;
    const double mag = std::fabs(value);
    std::string digits;
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        const Section neg = ParseSection(sections[1]);
        digits = FormatNumber(neg, mag, fs);
        // The negative section supplies its own sign, so "0;(0)" prints -5 as "(5)". When there is
        // a third section and the digits round to zero, control falls through so that
        // "0.0;(0.0);-" prints -0.01 as "-".
        if (!AllZeroDigits(digits) || sections.size() < 3) return neg.prefix + (neg.hasDigits ? digits : "") + neg.suffix;
    }
    digits = FormatNumber(pos, mag, fs);
    if (AllZeroDigits(digits) && sections.size() >= 3 && !sections[2].empty()) {
        const Section zero = ParseSection(sections[2]);
        return zero.prefix + (zero.hasDigits ? FormatNumber(zero, 0.0, fs) : "") + zero.suffix;
    }
    std::string out = pos.prefix + (pos.hasDigits ? digits : "") + pos.suffix;
    // The minus goes before the prefix, so "$0" gives "-$5" for -5. It is left out when the digits
    // round to zero: -0.4 under "0" prints "0", not "-0".
    if (negative && !AllZeroDigits(digits)) out.insert(out.begin(), '-');
    return out;
}

std::string FormatDateTimeMask(std::string_view mask, TDateTime value, const TDbFormatSettings& fs)
{
    int y, m, d, h, n, s, ms;
    DecodeDateTime(value, y, m, d, h, n, s, ms);
    long long dayNo = static_cast<long long>(std::floor(value));
    // Makes Sunday 0 to match the name tables: day 0 gives 13 % 7 = 6, "Sat", and day 1 gives 14 %
    // 7 = 0, "Sun". The added 7 keeps a negative remainder from producing a negative index.
    const int weekDay = static_cast<int>(((dayNo % 7) + 7 + 6) % 7);   // 1899-12-30 was a Saturday
    std::string out;
    bool ampm = false;
    // The whole mask is searched beforehand because the hour normally comes before the marker yet
    // must already be written on the 12-hour clock.
    for (size_t i = 0; i < mask.size(); ++i)
        if (StartsNoCase(mask, i, "am/pm")) ampm = true;
    bool lastWasHour = false;
    for (size_t i = 0; i < mask.size();) {
        const char c = mask[i];
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\'') {
            const size_t end = mask.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? mask.size() : end;
            out.append(mask.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        // Tested before the letter switch, which would otherwise read the 'm' of the marker as a
        // month or minute.
        if (StartsNoCase(mask, i, "am/pm")) { out += h < 12 ? "AM" : "PM"; i += 5; continue; }
        const size_t run = RunLength(mask, i);
        switch (lc) {
        case 'y': out += run <= 2 ? Pad(y % 100, 2) : Pad(y, 4); i += run; break;
        case 'm':
            // One or two 'm' after an hour mean minutes, so "hh:mm" prints the time; three or more
            // name the month even there.
            if (lastWasHour && run <= 2) { out += run == 1 ? std::to_string(n) : Pad(n, 2); }
            else if (run == 1) out += std::to_string(m);
            else if (run == 2) out += Pad(m, 2);
            else if (run == 3) out += kMonthShort[m - 1];
            else out += kMonthLong[m - 1];
            i += run;
            lastWasHour = false;
            continue;
        case 'd':
            if (run == 1) out += std::to_string(d);
            else if (run == 2) out += Pad(d, 2);
            else if (run == 3) out += kDayShort[weekDay];
            else out += kDayLong[weekDay];
            i += run;
            break;
        case 'h': {
            int hh = h;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (ampm) { hh = h % 12; if (hh == 0) hh = 12; }
            out += run == 1 ? std::to_string(hh) : Pad(hh, 2);
            i += run;
            lastWasHour = true;
            // Skips the reset at the end of the loop, so that a following 'm' still sees the hour.
            continue;
        }
        case 'n': out += run == 1 ? std::to_string(n) : Pad(n, 2); i += run; break;
        case 's': out += run == 1 ? std::to_string(s) : Pad(s, 2); i += run; break;
        case 'z': out += run >= 3 ? Pad(ms, 3) : std::to_string(ms); i += run; break;
        case 'c':
            // The general form expands the two configured formats by recursion, so neither of them
            // may contain an unquoted 'c'. The time is left out at exactly midnight.
            out += FormatDateTimeMask(fs.ShortDateFormat, value, fs);
            if (h || n || s || ms) { out += ' '; out += FormatDateTimeMask(fs.LongTimeFormat, value, fs); }
            ++i;
            break;
        // An unquoted slash prints as a dash, so "dd/mm" gives "05-03"; a quoted one is kept.
        case '/': out += '-'; ++i; break;
        default: out += c; ++i; break;
        }
        // Blanks and colons between hour and minute do not break the link; other characters that
        // reach this point do.
        if (lc != ' ' && lc != ':') lastWasHour = false;
    }
    return out;
}

std::string FloatToDisplay(double value, const TDbFormatSettings& fs)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 shows as 0.3; %G also
    // drops trailing zeros and uses an exponent for very large or small values.
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = fs.DecimalSeparator;
    return s;
}

bool TryTextToFloatLocal(std::string_view text, double& value, const TDbFormatSettings& fs)
{
    std::string s;
    for (char c : text) {
        // Grouping characters are skipped before conversion: with '.' for thousands and ',' for
        // decimals, "1.234,5" becomes "1234.5". If both settings are the same character, it counts
        // as the decimal separator.
        if (c == fs.ThousandSeparator && fs.ThousandSeparator != fs.DecimalSeparator) continue;
        s += c == fs.DecimalSeparator ? '.' : c;
    }
    return TryInvariantToFloat(s, value);
}

bool TryTextToDateTimeLocal(std::string_view text, TDateTime& value, const TDbFormatSettings& fs)
{
    // ISO text is accepted first, whatever the local date order.
    if (TryIsoToDateTime(text, value)) return true;
    std::string t(text);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
    size_t start = 0;
    while (start < t.size() && std::isspace(static_cast<unsigned char>(t[start]))) ++start;
    t = t.substr(start);
    if (t.empty()) return false;
    std::string datePart = t, timePart;
    const size_t blank = t.find(' ');
    if (blank != std::string::npos) {
        datePart = t.substr(0, blank);
        timePart = t.substr(blank + 1);
    }
    std::vector<int> nums;
    std::string cur;
    for (char c : datePart) {
        if (std::isdigit(static_cast<unsigned char>(c))) cur += c;
        else if (c == '-' || c == '/' || c == '.') {
            if (cur.empty()) return false;
            nums.push_back(std::stoi(cur));
            cur.clear();
        } else return false;
    }
    if (cur.empty() || cur.size() > 4) return false;
    nums.push_back(std::stoi(cur));
    if (nums.size() != 3) return false;
    // Order of the parts from the short date format.
    std::string order;
    // Takes the first appearance of each letter, so "dd/mm/yyyy" gives "dmy" and "5/3/24" is read
    // as 5 March 2024.
    for (char c : fs.ShortDateFormat) {
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((lc == 'y' || lc == 'm' || lc == 'd') && order.find(lc) == std::string::npos) order += lc;
    }
    // A format lacking the day, month or year cannot give an order, so year-month-day is used.
    if (order.size() != 3) order = "ymd";
    int y = 0, m = 0, d = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (order[i] == 'y') y = nums[i];
        else if (order[i] == 'm') m = nums[i];
        else d = nums[i];
    }
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
    if (y < 100) y += y < 50 ? 2000 : 1900;
    char iso[32];
    // The parts are rewritten as ISO text so that TryIsoToDateTime decides whether they form a
    // date.
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", y, m, d);
    TDateTime date = 0;
    if (!TryIsoToDateTime(iso, date)) return false;
    if (!timePart.empty()) {
        TDateTime tm = 0;
        std::string tp = timePart;
        bool pm = false, am = false;
        std::string up = UpperCaseText(tp);
        if (up.size() > 2 && (up.ends_with("PM") || up.ends_with("AM"))) {
            pm = up.ends_with("PM");
            am = !pm;
            tp = tp.substr(0, tp.size() - 2);
            while (!tp.empty() && tp.back() == ' ') tp.pop_back();
        }
        // Pads a one-digit hour, turning "1:15" into "01:15" before the ISO conversion.
        if (tp.size() >= 2 && tp[1] == ':') tp.insert(tp.begin(), '0');
        if (!TryIsoToDateTime(tp, tm)) return false;
        // Half a day is 12 hours: 1:15 PM moves to 13:15, while 12:30 PM is already past 0.5 and
        // stays.
        if (pm && tm < 0.5) tm += 0.5;
        // 12:30 AM is first read as 12:30 and moves back to 00:30.
        if (am && tm >= 0.5) tm -= 0.5;
        // In a negative date the fraction counts away from zero, so 06:00 on day -1 is -1.25, not
        // -0.75.
        date += date >= 0 ? tm : -tm;
    }
    value = date;
    return true;
}
