#include "core/TextHelpers.h"

#include <algorithm>

namespace {
char Ascii_Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Ascii_Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
} // namespace

std::string Trim(std::string_view text) { return Trim_Right(Trim_Left(text)); }

std::string Trim_Left(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && Is_Blank(text[i]))
        ++i;
    return std::string(text.substr(i));
}

std::string Trim_Right(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && Is_Blank(text[n - 1]))
        --n;
    return std::string(text.substr(0, n));
}

std::string Upper_Case(std::string_view text)
{
    std::string r(text);
    std::transform(r.begin(), r.end(), r.begin(), Ascii_Upper);
    return r;
}

std::string Lower_Case(std::string_view text)
{
    std::string r(text);
    std::transform(r.begin(), r.end(), r.begin(), Ascii_Lower);
    return r;
}

bool Same_Text(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Ascii_Upper(a[i]) != Ascii_Upper(b[i]))
            return false;
    return true;
}

bool Starts_With_Text(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && Same_Text(text.substr(0, prefix.size()), prefix);
}

std::string Replace_All(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string r;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        r.append(text.substr(pos, hit - pos));
        r.append(to);
        pos = hit + from.size();
    }
    r.append(text.substr(pos));
    return r;
}

std::size_t Find_Text(std::string_view text, std::string_view needle, std::size_t from)
{
    if (needle.empty())
        return from <= text.size() ? from : std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
        if (Same_Text(text.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

std::size_t Utf8_Length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}
