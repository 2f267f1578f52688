/*
 * Reads numbers from text in two stages: a strict scan that copies a plain number into a stack
 * buffer, and the full parser of core for whatever that scan refuses. Both stages leave the
 * caller's value untouched on failure.
 */
#include "datasheet/Fast_Numbers.h"

#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The unsigned comparison matters for UTF-8 text: bytes from 0x80 up would be negative as signed
// chars and be trimmed like blanks.
std::string_view Trim_View(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

bool Plain_Number(std::string_view t, char dec, bool allow_exponent, double& v)
{
    char buf[80];
    // Each character read writes at most one to buf, so this length check alone bounds all the
    // writes below.
    if (t.size() >= sizeof buf) return false;
    std::size_t i = 0, n = 0;
    bool negative = false;
    // The sign is kept out of buf, since from_chars does not accept a leading plus, and is applied
    // to the result. With dec ',' the text "-12,5" becomes "12.5" in buf and -12.5 in v.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int digits = 0;
    while (i < t.size() && Is_Digit(t[i])) {
        buf[n++] = t[i++];
        ++digits;
    }
    if (i < t.size() && t[i] == dec) {
        buf[n++] = '.';
        ++i;
        while (i < t.size() && Is_Digit(t[i])) {
            buf[n++] = t[i++];
            ++digits;
        }
    }
    // Digits on either side of the separator count, so ".5" and "5." pass while "." alone fails.
    if (digits == 0) return false;
    if (allow_exponent && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        buf[n++] = 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) buf[n++] = t[i++];
        int exp_digits = 0;
        while (i < t.size() && Is_Digit(t[i])) {
            buf[n++] = t[i++];
            ++exp_digits;
        }
        if (exp_digits == 0) return false;
    }
    if (i != t.size()) return false;
    double r = 0;
    const auto res = std::from_chars(buf, buf + n, r);
    if (res.ec != std::errc() || res.ptr != buf + n || !std::isfinite(r)) return false;
    v = negative ? -r : r;
    return true;
}

bool Parse_Text_Field(std::string_view field, double& value)
{
    const std::string_view t = Trim_View(field);
    if (t.empty()) return false;
    if (User_Format.DecimalSeparator.size() == 1 && Plain_Number(t, User_Format.DecimalSeparator[0], true, value))
        return true;
    int code = 0;
    double v = 0;
    Parse_Float_Code(std::string(t), v, code);
    if (code != 0) return false;
    value = v;
    return true;
}
