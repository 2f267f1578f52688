/*
 * Implements the storage, conversions and ordering of a variant value, together with the text and
 * number helpers these rely on. Text and byte values live in a reference-counted block that
 * MakeRep creates and Release gives up; the other kinds sit directly in the variant. The As...
 * methods branch on the kind, turn null into a zero, false or empty result, and parse text through
 * the Try... helpers, throwing EConvertError when it does not fit. Comparison ranks the kinds
 * first and looks at the values only within one rank. Case-insensitive text work settles what it
 * can on ASCII and turns to QString for the rest.
 */
#include "platform/DbVariant.h"

#include "platform/Exceptions.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool IsAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The order of two texts when their ASCII lead settles it: a differing ASCII character, or the
// end of one of them (case folding keeps each character one character). False at the first
// non-ASCII byte before that.
bool Ascii_Lead_Order(std::string_view a, std::string_view b, int& order)
{
    // The scan covers the common length only. If that part is equal, the shorter text sorts first,
    // whatever bytes the longer one still has.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if ((static_cast<unsigned char>(a[i]) | static_cast<unsigned char>(b[i])) >= 0x80) return false;
        // Folding to lower case also fixes where punctuation falls: '_' (95) sorts before the
        // letters, which start at 97.
        const char x = LowerAscii(a[i]), y = LowerAscii(b[i]);
        if (x != y) {
            order = static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
            return true;
        }
    }
    order = a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    return true;
}

// NaN fails both tests and gives 0. Two equal infinities, whose difference is NaN, therefore
// compare as equal.
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Meant for the kinds that Rank puts at 1; whatever is neither boolean nor integer is read as a
// double.
double NumberOf(const TVariant& v)
{
    switch (v.Kind()) {
    case vkBoolean: return v.RawBool() ? 1.0 : 0.0;
    case vkInteger: return static_cast<double>(v.RawInt());
    default: return v.RawFloat();
    }
}

// Boolean, integer, float and date-time share a rank so that they compare by value with one
// another.
int Rank(TVarKind k)
{
    switch (k) {
    case vkNull: return 0;
    case vkBoolean: case vkInteger: case vkFloat: case vkDateTime: return 1;
    case vkString: return 2;
    case vkBytes: return 3;
    }
    return 4;
}

}  // namespace

// Header and bytes share one allocation. The count starts at 1, and that reference belongs to the
// caller.
TVariant::Rep* TVariant::MakeRep(std::string_view s)
{
    void* mem = ::operator new(sizeof(Rep) + s.size());
    Rep* r = static_cast<Rep*>(mem);
    // The memory is raw, so the atomic has to be constructed in place before use; Release destroys
    // it by hand to match.
    new (&r->refs) std::atomic<int>(1);
    r->size = s.size();
    if (!s.empty()) std::memcpy(r->data, s.data(), s.size());
    r->data[s.size()] = '\0';
    return r;
}

void TVariant::Release() noexcept
{
    // Acquire-release ordering makes the other owners' earlier accesses complete before the last
    // one frees the block. Kind and pointer stay as they are, so the caller must overwrite them or
    // be finished with the object.
    if (IsText() && u_.p->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        u_.p->refs.~atomic();
        ::operator delete(u_.p);
    }
}

std::string TVariant::AsString() const
{
    switch (kind_) {
    case vkNull: return std::string();
    case vkBoolean: return u_.b ? "True" : "False";
    case vkInteger: return std::to_string(u_.i);
    case vkFloat: return FloatToInvariant(u_.d);
    case vkDateTime: {
        // A whole number prints as a date and a fraction on day 0 as a time alone: 0.25 gives
        // "06:00:00", 2.5 gives "1900-01-01 12:00:00" and 0 gives "1899-12-30".
        const bool hasTime = u_.d != std::floor(u_.d);
        const bool hasDate = std::floor(u_.d) != 0 || !hasTime;
        return DateTimeToIso(u_.d, hasDate, hasTime);
    }
    case vkString: case vkBytes: return std::string(RawText());
    }
    return std::string();
}

std::int64_t TVariant::AsInt64() const
{
    switch (kind_) {
    case vkNull: return 0;
    case vkBoolean: return u_.b ? 1 : 0;
    case vkInteger: return u_.i;
    case vkFloat: case vkDateTime: {
        // Halves round away from zero, so 2.5 gives 3. Text is stricter: "2.5" is refused below.
        const double r = std::round(u_.d);
        if (!(r >= -9.2233720368547758e18 && r <= 9.2233720368547758e18))
            throw EConvertError("'" + FloatToInvariant(u_.d) + "' is not a valid integer value");
        return static_cast<std::int64_t>(r);
    }
    case vkString: case vkBytes: {
        std::int64_t v = 0;
        if (TryTextToInt64(RawText(), v)) return v;
        double d = 0;
        // Lets through whole numbers that are not written as plain digits, such as "12.0" or
        // "1e3". The bound lies just under the 64-bit limit, so the cast cannot overflow.
        if (TryInvariantToFloat(RawText(), d) && d == std::floor(d) && std::fabs(d) < 9.2e18)
            return static_cast<std::int64_t>(d);
        throw EConvertError("'" + std::string(RawText()) + "' is not a valid integer value");
    }
    }
    return 0;
}

int TVariant::AsInteger() const
{
    const std::int64_t v = AsInt64();
    // Throws on values beyond int, such as 3000000000, instead of cutting them down.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError("'" + std::to_string(v) + "' is not a valid integer value");
    return static_cast<int>(v);
}

double TVariant::AsFloat() const
{
    switch (kind_) {
    case vkNull: return 0.0;
    case vkBoolean: return u_.b ? 1.0 : 0.0;
    case vkInteger: return static_cast<double>(u_.i);
    case vkFloat: case vkDateTime: return u_.d;
    case vkString: case vkBytes: {
        double d = 0;
        // A number is tried before a date, while AsDateTime does the reverse. No text passes both
        // parsers, so the order does not change the result: "1899-12-31" gives 1 either way.
        if (TryInvariantToFloat(RawText(), d)) return d;
        TDateTime dt = 0;
        if (TryIsoToDateTime(RawText(), dt)) return dt;
        throw EConvertError("'" + std::string(RawText()) + "' is not a valid floating point value");
    }
    }
    return 0.0;
}

bool TVariant::AsBoolean() const
{
    switch (kind_) {
    case vkNull: return false;
    case vkBoolean: return u_.b;
    case vkInteger: return u_.i != 0;
    case vkFloat: case vkDateTime: return u_.d != 0.0;
    case vkString: case vkBytes: {
        bool b = false;
        // Words come first; other numbers follow, so "2" is true and "0.0" is false.
        if (TryTextToBool(RawText(), b)) return b;
        double d = 0;
        if (TryInvariantToFloat(RawText(), d)) return d != 0.0;
        throw EConvertError("'" + std::string(RawText()) + "' is not a valid boolean value");
    }
    }
    return false;
}

TDateTime TVariant::AsDateTime() const
{
    switch (kind_) {
    case vkString: case vkBytes: {
        TDateTime dt = 0;
        if (TryIsoToDateTime(RawText(), dt)) return dt;
        double d = 0;
        if (TryInvariantToFloat(RawText(), d)) return d;
        throw EConvertError("'" + std::string(RawText()) + "' is not a valid date and time");
    }
    default: return AsFloat();
    }
}

int TVariant::Compare(const TVariant& a, const TVariant& b, bool caseInsensitive)
{
    const int ra = Rank(a.kind_), rb = Rank(b.kind_);
    // Kinds of different rank are never converted: the integer 10 sorts before the text "5", and
    // null before everything else.
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
    case 0: return 0;
    case 1:
        // Integers are compared as integers because doubles merge neighbours above 2^53:
        // 9007199254740993 would equal 9007199254740992.
        if (a.kind_ == vkInteger && b.kind_ == vkInteger)
            return a.u_.i < b.u_.i ? -1 : (a.u_.i > b.u_.i ? 1 : 0);
        return Sign(NumberOf(a) - NumberOf(b));
    case 2:
        if (caseInsensitive) return CompareTextNoCase(a.RawText(), b.RawText());
        [[fallthrough]];
    // Byte values, and text when case counts, are ordered by unsigned byte; caseInsensitive has no
    // effect on byte values.
    default: {
        const int c = a.RawText().compare(b.RawText());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

std::string FloatToInvariant(double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // independent of locale: 0.1 stays "0.1".
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool TryInvariantToFloat(std::string_view text, double& value)
{
    text = Trim(text);
    if (text.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up. "12abc" fails, yet value may already hold 12, so callers
    // must ignore it when the result is false.
    if (res.ec == std::errc() && res.ptr == text.data() + text.size()) return true;
    if (res.ec == std::errc::result_out_of_range) return false;
    if (SameTextNoCase(text, "NAN")) { value = std::numeric_limits<double>::quiet_NaN(); return true; }
    if (SameTextNoCase(text, "INF")) { value = std::numeric_limits<double>::infinity(); return true; }
    if (SameTextNoCase(text, "-INF")) { value = -std::numeric_limits<double>::infinity(); return true; }
    return false;
}

bool TryTextToInt64(std::string_view text, std::int64_t& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // A fraction or exponent leaves characters unread and fails, as does overflow; AsInt64 then
    // tries the text as a double.
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool TryTextToBool(std::string_view text, bool& value)
{
    text = Trim(text);
    static const char* const kTrue[] = {"True", "T", "Yes", "Y", "1", "On", "-1"};
    static const char* const kFalse[] = {"False", "F", "No", "N", "0", "Off"};
    for (const char* t : kTrue)
        if (SameTextNoCase(text, t)) { value = true; return true; }
    for (const char* f : kFalse)
        if (SameTextNoCase(text, f)) { value = false; return true; }
    return false;
}

// When the ASCII lead does not decide, both texts are converted from UTF-8 and compared again from
// the start.
int CompareTextNoCase(std::string_view a, std::string_view b)
{
    int order = 0;
    if (Ascii_Lead_Order(a, b, order)) return order;
    const int c = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                      .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool SameTextNoCase(std::string_view a, std::string_view b)
{
    int order = 0;
    if (Ascii_Lead_Order(a, b, order)) return order == 0;
    // Byte lengths cannot rule out equality here, since case variants may differ in size: the
    // Kelvin sign takes three bytes and folds to the single byte "k".
    return CompareTextNoCase(a, b) == 0;
}

std::string UpperCaseText(std::string_view s)
{
    if (IsAscii(s)) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return r;
    }
    // The result may differ in length from the input, as "ß" becomes "SS".
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper().toStdString();
}

std::size_t Utf8Length(std::string_view s)
{
    std::size_t n = 0;
    // Skips continuation bytes (binary 10xxxxxx), so code points are counted: "né" has three bytes
    // and gives 2. A combining mark counts separately.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
