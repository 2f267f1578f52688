#include "core/TextHelpers.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <vector>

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

std::string Utf8_Head(std::string_view text, std::size_t n)
{
    std::size_t chars = 0, i = 0;
    while (i < text.size() && chars < n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return std::string(text.substr(0, i));
}

std::string Utf8_Head_Bytes(std::string_view text, std::size_t n)
{
    if (text.size() <= n) return std::string(text);
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

// ------------------------------------------------------------ tokens

std::string Cut_Token(std::string& text, char sep)
{
    const std::size_t p = text.find(sep);
    std::string token;
    if (p == std::string::npos) {
        token.swap(text);
        return token;
    }
    token = text.substr(0, p);
    text.erase(0, p + 1);
    return token;
}

int Pop_Int_Token(std::string& text, char sep) { return Text_To_Int_Def(Cut_Token(text, sep), 0); }

double Pop_Float_Token(std::string& text, char sep) { return Text_To_Float_Def(Cut_Token(text, sep), Invalid_Number); }

bool Pop_Bool_Token(std::string& text, char sep)
{
    const std::string token = Cut_Token(text, sep);
    if (token.empty() || Same_Text(Trim(token), "OFF"))
        return false;
    const char c = Upper_Case(token.substr(0, 1))[0];
    return c == '1' || c == 'O' || c == 'T' || c == 'Y';
}

std::string Pop_Token(std::string& text, char sep)
{
    if (sep == ' ')
        text = Trim_Left(text);
    if (text.empty())
        return {};
    std::string token = Cut_Token(text, sep);
    if (token.size() > 1 && token.front() == '"' && token.back() == '"')
        token = Replace_All(token.substr(1, token.size() - 2), "\"\"", "\"");
    return token;
}

std::string Next_Token(const std::string& text, int& pos, char sep)
{
    const int len = static_cast<int>(text.size());
    if (pos < 1)
        pos = 1;
    if (sep == ' ')
        while (pos < len && text[static_cast<std::size_t>(pos - 1)] == ' ')
            ++pos;
    if (pos > len)
        return {};
    const std::size_t start = static_cast<std::size_t>(pos - 1);
    const std::size_t p = text.find(sep, start);
    if (p == std::string::npos) {
        pos = len + 1;
        return text.substr(start);
    }
    pos = static_cast<int>(p) + 2;
    return text.substr(start, p - start);
}

std::string Value_After_Key(const std::string& text, const std::string& key, char terminator)
{
    const std::size_t p = text.find(key);
    if (key.empty() || p == std::string::npos)
        return {};
    const std::size_t start = p + key.size() + 1;
    if (start >= text.size())
        return {};
    const std::size_t end = text.find(terminator, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int Count_Tab_Fields(const std::string& text)
{
    if (text.empty())
        return 0;
    const std::string t = Trim(text);
    return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\t'));
}

// ------------------------------------------------------------ small helpers

std::string Pad_With_Dots(const std::string& text, int width)
{
    const QString t = QString::fromStdString(text);
    const int len = static_cast<int>(t.size());
    if (len + 2 < width)
        return text + " " + std::string(static_cast<std::size_t>(width - len - 2), '.') + " ";
    return t.left(std::max(width - 1, 0)).toStdString() + " ";
}

std::string Quote_Text(const std::string& text) { return text.empty() ? text : "\"" + text + "\""; }

std::string XML_Escape(const std::string& text)
{
    std::string r = Replace_All(text, "&", "&amp;");
    r = Replace_All(r, "<", "&lt;");
    r = Replace_All(r, ">", "&gt;");
    r = Replace_All(r, "'", "&apos;");
    return Replace_All(r, "\"", "&quot;");
}

std::string Title_Case(const std::string& text)
{
    static const QString starts = QStringLiteral(" *,-./;=_");
    QString t = QString::fromStdString(text).toLower();
    bool start = true;
    for (QChar& c : t) {
        if (c.isLetter()) {
            if (start)
                c = c.toUpper();
            start = false;
        } else if (starts.contains(c))
            start = true;
    }
    return t.toStdString();
}

std::string Control_Chars_To_Blanks(const std::string& text)
{
    std::string r = text;
    for (char& c : r)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return r;
}

std::string Random_Suffix_Name(const std::string& name) { return name + "_" + std::to_string(Random_Int(32000)); }

namespace {
std::string Random_Letters(int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += static_cast<char>('a' + Random_Int(26));
    return r;
}
} // namespace

std::string Make_Identifier(const std::string& text)
{
    QString r;
    for (QChar c : QString::fromStdString(text))
        if (c.isLetterOrNumber() || c == QLatin1Char('_'))
            r += c;
    return r.isEmpty() ? Random_Letters(10) : r.toStdString();
}

std::string Make_Identifier_Ex(const std::string& text, const std::string& extra)
{
    const QString t = QString::fromStdString(text);
    const QString more = QString::fromStdString(extra);
    qsizetype i = 0;
    while (i < t.size() && !(t[i].isLetter() || t[i] == QLatin1Char('_')))
        ++i;
    QString r;
    if (i < t.size()) {
        r = t[i];
        ++i;
    } else {
        r = QStringLiteral("_");
        i = 0;
    }
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isLetterOrNumber() || c == QLatin1Char('_') || more.contains(c))
            r += c;
    }
    std::string result = r.toStdString();
    if (result == "_")
        result += Random_Letters(10);
    return result;
}

std::string Elevation_Reference_Caption(const std::string& code)
{
    static const struct {
        const char* Code;
        const char* Name;
    } refs[] = {{"KB", "Kelley Bushing"}, {"RB", "Rotary Bushing"},    {"DF", "Drill Floor"},
                {"GL", "Ground Level"},   {"GR", "Ground Level"},      {"ES", "Echo Sounder"},
                {"CF", "Casing Flange"},  {"SL", "Sea Level"},         {"IN", "Interpolated"},
                {"ET", "Estimated"},      {"MT", "Drill Floor Mat"},   {"TS", "Topographic Sheet"},
                {"UN", "Unknown"},        {"MS", "Reference Unknown"}};
    const std::string up = Upper_Case(code);
    for (const auto& r : refs)
        if (up == r.Code)
            return std::string(r.Name) + " (" + up + ")";
    return up;
}

std::string Load_String_Resource(int) { return {}; }

bool Is_Digit_Key(int key) { return (key >= '0' && key <= '9') || (key >= 96 && key <= 105); }

bool Is_Text_Entry_Key(int key, bool extended)
{
    if (key > 255)
        return false;
    if (Is_Digit_Key(key) || (key >= 'A' && key <= 'Z'))
        return true;
    return extended && key >= 186 && key <= 223;
}

char Detect_Delimiter(const std::string& line)
{
    int tabs = 0, semis = 0, commas = 0;
    bool all_decimal_commas = true;
    bool quoted = false;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < n && line[i + 1] == '"') {
                ++i;
                continue;
            }
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == '\t')
            ++tabs;
        else if (c == ';')
            ++semis;
        else if (c == ',') {
            ++commas;
            const bool decimal = i > 0 && i + 1 < n && line[i - 1] >= '0' && line[i - 1] <= '9' &&
                                 line[i + 1] >= '0' && line[i + 1] <= '9';
            if (!decimal)
                all_decimal_commas = false;
        }
    }
    if (tabs > 0)
        return '\t';
    if (semis > 0 && (commas == 0 || all_decimal_commas))
        return ';';
    if (commas > 0)
        return ',';
    return ' ';
}

void Update_Recent_List_File(const std::string& name, const std::string& list_file, int max)
{
    namespace fs = std::filesystem;
    std::vector<std::string> list;
    std::error_code ec;
    if (fs::exists(list_file, ec)) {
        std::ifstream in(list_file, std::ios::binary);
        if (!in)
            throw EFOpenError("Cannot open file \"" + list_file + "\". " + std::strerror(errno));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            list.push_back(line);
        }
        if (in.bad())
            throw EReadError("Error reading \"" + list_file + "\".");
        const bool files = fs::path(name).has_extension();
        std::erase_if(list, [&](const std::string& entry) {
            std::error_code e;
            return files ? !fs::is_regular_file(entry, e) : !fs::is_directory(entry, e);
        });
        auto hit = std::find_if(list.begin(), list.end(), [&](const std::string& e) {
            return QString::fromStdString(e).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0;
        });
        if (hit != list.end())
            list.erase(hit);
        list.insert(list.begin(), name);
    } else
        list.push_back(name);
    if (max >= 0 && static_cast<int>(list.size()) > max)
        list.resize(static_cast<std::size_t>(max));
    std::string bytes;
    for (const std::string& e : list)
        bytes += e + '\n';
    // Replaced whole, so a list read by another window at the same time is never half written.
    TMemoryStream stream(bytes);
    try {
        Atomic_Write_Stream(list_file, &stream, "recent list", 1);
    } catch (const std::exception& e) {
        throw EFCreateError("Cannot create file \"" + list_file + "\". " + e.what());
    }
}

namespace {
std::mutex& Random_Mutex()
{
    static std::mutex m;
    return m;
}
std::mt19937& Random_Engine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

double Random_Fraction()
{
    std::lock_guard<std::mutex> lock(Random_Mutex());
    return std::uniform_real_distribution<double>(0.0, 1.0)(Random_Engine());
}

int Random_Int(int n)
{
    if (n <= 1)
        return 0;
    std::lock_guard<std::mutex> lock(Random_Mutex());
    return std::uniform_int_distribution<int>(0, n - 1)(Random_Engine());
}

void Seed_Random_Generator(std::uint32_t Seed)
{
    std::lock_guard<std::mutex> lock(Random_Mutex());
    Random_Engine().seed(Seed);
}

namespace {

constexpr char32_t Replacement = 0xFFFD;

void Append_Utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string Utf8_To_Utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        char32_t c = Replacement;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else {
            size_t need = 0;
            char32_t min = 0;
            if ((b & 0xE0) == 0xC0) { need = 1; c = b & 0x1F; min = 0x80; }
            else if ((b & 0xF0) == 0xE0) { need = 2; c = b & 0x0F; min = 0x800; }
            else if ((b & 0xF8) == 0xF0) { need = 3; c = b & 0x07; min = 0x10000; }
            bool ok = need > 0;
            for (size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= n || (s[i + k] & 0xC0) != 0x80) { ok = false; break; }
                c = (c << 6) | (s[i + k] & 0x3F);
            }
            if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
            if (ok) {
                len = need + 1;
            } else {
                c = Replacement;
                // Skip the lead byte and whatever continuation bytes follow it.
                while (i + len < n && (s[i + len] & 0xC0) == 0x80 && len < 4) ++len;
            }
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

std::string Utf16_To_Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        Append_Utf8(out, c);
    }
    return out;
}
