#include "settings/Format_Args.h"

#include "platform/Exceptions.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::string Pad(const std::string& text, int width, bool left)
{
    if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
    const std::string fill(static_cast<std::size_t>(width) - text.size(), ' ');
    return left ? text + fill : fill + text;
}

[[noreturn]] void Bad_Format(const std::string& format)
{
    throw EConvertError("Format '" + format + "' invalid or incompatible with argument");
}

bool As_Double(const TFormatArg& a, double& v)
{
    if (const auto* d = std::get_if<double>(&a.Value())) return v = *d, true;
    if (const auto* i = std::get_if<std::int64_t>(&a.Value())) return v = static_cast<double>(*i), true;
    return false;
}

// "1.5E+003": mantissa with the format's decimal separator, a sign and at least three digits.
std::string Scientific(double v, int precision, const TFormatSettings& settings)
{
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    const int decimals = precision < 1 ? 0 : precision - 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", decimals, v);
    std::string s = buf;
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    if (dot != std::string::npos) mantissa.replace(dot, 1, settings.DecimalSeparator);
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return mantissa + "E" + sign + digits;
}

} // namespace

std::string Format_Args_Fmt(const std::string& format, TFormatArgs args, const TFormatSettings& settings)
{
    const std::vector<TFormatArg> values(args);
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= format.size()) Bad_Format(format);
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        bool left = false;
        if (format[i] == '-') left = true, ++i;
        int width = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') width = width * 10 + (format[i++] - '0');
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            precision = 0;
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                precision = precision * 10 + (format[i++] - '0');
        }
        if (i >= format.size() || next >= values.size()) Bad_Format(format);
        const char kind = static_cast<char>(format[i] | 0x20);
        const TFormatArg& a = values[next++];
        std::string text;
        switch (kind) {
        case 'd':
        case 'u':
        case 'x': {
            const auto* n = std::get_if<std::int64_t>(&a.Value());
            if (!n) Bad_Format(format);
            std::int64_t v = *n;
            if (kind == 'u' && v < 0) v = static_cast<std::int64_t>(static_cast<std::uint32_t>(v));
            char buf[32];
            if (kind == 'x')
                std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
            else
                std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(v < 0 ? -v : v));
            std::string digits = buf;
            while (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            text = (v < 0 && kind != 'x' ? "-" : "") + digits;
            break;
        }
        case 's': {
            if (const auto* s = std::get_if<std::string>(&a.Value()))
                text = *s;
            else
                Bad_Format(format);
            if (precision >= 0 && static_cast<int>(text.size()) > precision) text.resize(static_cast<std::size_t>(precision));
            break;
        }
        case 'f':
        case 'n':
        case 'e':
        case 'g': {
            double v = 0;
            if (!As_Double(a, v)) Bad_Format(format);
            if (kind == 'f')
                text = Float_To_Fixed_Text(v, precision < 0 ? 2 : precision, settings);
            else if (kind == 'n')
                text = Float_To_Number_Text(v, precision < 0 ? 2 : precision, settings);
            else if (kind == 'e')
                text = Scientific(v, precision < 0 ? 15 : precision, settings);
            else
                text = Float_To_General_Text(v, settings);
            break;
        }
        default:
            Bad_Format(format);
        }
        out += Pad(text, width, left);
    }
    return out;
}

std::string Format_Args(const std::string& format, TFormatArgs args)
{
    return Format_Args_Fmt(format, args, User_Format);
}
