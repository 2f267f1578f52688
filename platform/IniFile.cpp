/*
 * Keeps an INI document as a vector of sections, each with a vector of lines, and converts it to
 * and from encoded file bytes. Loading decodes the bytes to UTF-8 text in LoadFromBytes, then
 * Parse fills sections_; saving goes back through GetStrings, GetText, ToBytes and UpdateFile.
 * index_ maps a case-folded section name to its position in sections_, so code that adds or
 * removes sections has to update both. Keys have no index and are found by scanning a section's
 * lines. modified_ is set by changes of the image and cleared by LoadFromBytes and UpdateFile.
 */
#include "platform/IniFile.h"

#include "platform/Exceptions.h"

#include <QString>

#include <cstdint>
#include <iterator>
#include <limits>
#include <sys/stat.h>

namespace {

// The writer is a function-local static, built on first use, so other static objects can install
// one during start-up. It begins empty, which UpdateFile tests for.
TIniFileWriter& DefaultWriter()
{
    static TIniFileWriter writer;
    return writer;
}

bool IsAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Handles ASCII letters alone and ignores the C locale, unlike std::tolower, so the result does
// not depend on process settings.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Makes the key form of index_ and serves the slow path of SameText. ASCII text takes the cheap
// loop; other text goes through Qt's Unicode case folding, so "ÄRGER" and "ärger" give one key.
// Both paths must agree on ASCII letters, or equal names would no longer meet.
std::string FoldCase(std::string_view s)
{
    if (IsAscii(s)) {
        std::string r(s);
        for (char& c : r) c = AsciiLower(c);
        return r;
    }
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded().toStdString();
}

// Two ASCII texts are compared in place without allocating, which matters because key lookups call
// this line after line. If either side holds a byte of 0x80 or more, both are folded in full.
bool SameText(std::string_view a, std::string_view b)
{
    if (IsAscii(a) && IsAscii(b)) {
        // Comparing lengths first is right only for ASCII. Unicode folding can change the byte
        // count: the Kelvin sign takes three bytes and folds to a one-byte "k".
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
        return true;
    }
    return FoldCase(a) == FoldCase(b);
}

// Trims blanks and control characters, as the class library's Trim does.
std::string_view Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

// Parse ends a line at either character, so a lone CR counts as a break just like LF.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Writes cp in one to four bytes by its range: U+00E9 is below 0x800 and becomes 0xC3 0xA9.
// Nothing is checked here, so callers must not pass a surrogate or a value above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns false for an invalid one (overlong forms,
// surrogates and values above U+10FFFF included).
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& cp)
{
    const auto c0 = static_cast<unsigned char>(s[i]);
    int n;
    // The smallest code point that needs this many bytes. 0xC0 0x80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    char32_t min;
    if (c0 < 0x80) { cp = c0; ++i; return true; }
    if ((c0 & 0xE0) == 0xC0) { n = 1; cp = c0 & 0x1F; min = 0x80; }
    else if ((c0 & 0xF0) == 0xE0) { n = 2; cp = c0 & 0x0F; min = 0x800; }
    else if ((c0 & 0xF8) == 0xF0) { n = 3; cp = c0 & 0x07; min = 0x10000; }
    else return false;
    // n counts the continuation bytes, so i + n is the index of the last one; a sequence cut off
    // by the end of the text is invalid.
    if (i + n >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // i moves only on success; EncodeUtf16 relies on that when it steps over a bad byte itself.
    i += n + 1;
    return true;
}

bool IsValidUtf8(std::string_view s)
{
    char32_t cp;
    for (std::size_t i = 0; i < s.size();)
        if (!NextUtf8(s, i, cp)) return false;
    return true;
}

// Windows-1252; the five unassigned bytes map to the C1 controls of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Cannot meet invalid input, since every byte value has a mapping: below 0x80 it is copied, 0x80
// to 0x9F go through the table, and from 0xA0 on the byte equals the code point. Byte 0x80 becomes
// U+20AC, the euro sign.
std::string DecodeCp1252(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) AppendUtf8(out, kCp1252High[c - 0x80]);
        else AppendUtf8(out, c);
    }
    return out;
}

// Damaged input stays visible instead of vanishing: a surrogate without its partner and an odd
// last byte each become U+FFFD.
std::string DecodeUtf16(std::string_view s, bool bigEndian)
{
    std::string out;
    out.reserve(s.size());
    const std::size_t units = s.size() / 2;
    auto unit = [&](std::size_t k) -> char16_t {
        const auto a = static_cast<unsigned char>(s[2 * k]);
        const auto b = static_cast<unsigned char>(s[2 * k + 1]);
        return bigEndian ? static_cast<char16_t>((a << 8) | b) : static_cast<char16_t>((b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char16_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char16_t v = unit(k + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                // The two halves join into one code point: 0xD83D and 0xDE00 give 0x10000 + (0x3D
                // << 10) + 0x200 = 0x1F600. The low half is then used up, so k has to skip it.
                AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(v) - 0xDC00));
                ++k;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t(0xFFFD) : char32_t(u));
    }
    if (s.size() % 2) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string EncodeUtf16(std::string_view s, bool bigEndian)
{
    std::string out;
    out.reserve(s.size() * 2 + 2);
    auto put = [&](char16_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        if (bigEndian) { out += hi; out += lo; }
        else { out += lo; out += hi; }
    };
    // The mark goes through put, so its bytes follow the chosen order: FF FE for little endian, FE
    // FF for big endian. LoadFromBytes tells the order from them.
    put(0xFEFF);
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp;
        // NextUtf8 leaves i alone on failure, so without the step by one here the loop would never
        // end on an invalid byte.
        if (!NextUtf8(s, i, cp)) { cp = 0xFFFD; ++i; }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return out;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Leaves result untouched when it returns false. After leading blanks, one sign and a prefix,
// digits must run to the end of the text, so a trailing blank or letter fails it as a whole.
// "-$10" gives -16.
bool ParseInteger(std::string_view text, int& result)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && text[i] == '$') { hex = true; ++i; }
    else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) { hex = true; i += 2; }
    // Catches an empty text as well as a sign or prefix with no digit behind it.
    if (i >= text.size()) return false;
    std::uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        // Keeps v from outgrowing 64 bits, as it is at most 0xFFFFFFFF before each step. Decimal
        // 2147483648 still passes here; the range test at the end refuses it unless it has a minus
        // sign.
        if (v > 0xFFFFFFFFull) return false;
    }
    std::int64_t s;
    if (hex) {
        // Hexadecimal text spells the 32 bits: $FFFFFFFF is -1.
        s = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        // s has 64 bits, so negating $80000000 gives 2147483648 without overflow, and the range
        // test then refuses it.
        if (negative) s = -s;
    } else {
        s = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    }
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) return false;
    result = static_cast<int>(s);
    return true;
}

} // namespace

TMemIniFile::TMemIniFile(const std::string& fileName, TIniEncoding encoding)
    : fileName_(fileName), encoding_(encoding)
{
    struct stat st;
    // When stat fails, the document stays empty and unmodified and no error is raised. Otherwise
    // LoadFromBytes may replace the encoding passed in by the one that the file's byte-order mark
    // names.
    if (fileName_.empty() || ::stat(fileName_.c_str(), &st) != 0) return;
    TMemoryStream bytes;
    bytes.LoadFromFile(fileName_);
    LoadFromBytes(bytes.ToString());
}

void TMemIniFile::SetDefaultWriter(TIniFileWriter writer) { DefaultWriter() = std::move(writer); }

// The result points into sections_, so adding or erasing a section can leave it dangling.
const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const
{
    const auto it = index_.find(FoldCase(name));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name)
{
    // Reuses the const lookup. Casting const away is allowed because this overload runs on a
    // non-const object.
    return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(name));
}

// Finds the section or appends it. A name that differs only in case finds the existing section,
// whose first spelling stays. The reference holds until a section is added or removed.
TMemIniFile::Section& TMemIniFile::AddSection(std::string_view name)
{
    if (Section* s = FindSection(name)) return *s;
    sections_.push_back(Section{std::string(name), {}});
    index_.emplace(FoldCase(name), sections_.size() - 1);
    return sections_.back();
}

// Needed after an erase, because the positions of the sections behind the erased one shift down by
// one.
void TMemIniFile::RebuildIndex()
{
    index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) index_.emplace(FoldCase(sections_[i].name), i);
}

// Replaces the whole image but leaves modified_ to the callers: SetText sets it, LoadFromBytes
// clears it.
void TMemIniFile::Parse(std::string_view text)
{
    sections_.clear();
    index_.clear();
    Section* current = nullptr;
    std::size_t pos = 0;
    // With text that ends in a line break, pos reaches the size and yields one last empty line,
    // which is dropped; pos then passes the size and the loop ends.
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        // CR LF is one break: end moves on to the LF, so the pair gives no extra empty line.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        pos = end + 1;

        if (line.empty() || line.front() == ';') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // AddSection may move the elements of sections_, but current is replaced by its result
            // at once and so does not keep an old address.
            current = &AddSection(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        if (!current) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            current->lines.push_back(Line{std::string(line), {}, false});
        else
            current->lines.push_back(
                Line{std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))), true});
    }
}

// Scans from the end so that the last line of a repeated key wins. A key with an empty value
// returns that empty value; the default is for a missing section or key.
std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                    std::string_view defaultValue) const
{
    if (const Section* s = FindSection(section))
        for (auto it = s->lines.rbegin(); it != s->lines.rend(); ++it)
            if (it->isPair && SameText(it->key, ident)) return it->value;
    return std::string(defaultValue);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    // A value the file cannot hold would come back cut, or as another key, after the next load.
    if (HasLineBreak(section))
        throw EArgumentException("INI section name holds a line break: \"" + std::string(section) + "\"");
    if (HasLineBreak(ident) || ident.find('=') != std::string_view::npos)
        throw EArgumentException("INI key holds a line break or \"=\": \"" + std::string(ident) + "\"");
    if (HasLineBreak(value))
        throw EArgumentException("INI value of key \"" + std::string(ident) + "\" holds a line break");
    // Builds the line as GetStrings would write it and trims it as Parse would. Key "[a" with
    // value "b]" gives "[a=b]", which would load as a section. The text holds at least the "=", so
    // front and back exist.
    const std::string lineText = std::string(ident) + "=" + std::string(value);
    const std::string_view trimmed = Trim(lineText);
    if (trimmed.front() == ';' || (trimmed.front() == '[' && trimmed.back() == ']'))
        throw EArgumentException("INI key would read back as a comment or section: \"" + std::string(ident) + "\"");

    // The checks come before this call, so a refused write leaves no new empty section behind.
    Section& s = AddSection(section);
    for (auto it = s.lines.rbegin(); it != s.lines.rend(); ++it)
        if (it->isPair && SameText(it->key, ident)) {
            // Writing the value already held does not mark the document as modified.
            if (it->value != value) {
                it->value = std::string(value);
                modified_ = true;
            }
            return;
        }
    s.lines.push_back(Line{std::string(ident), std::string(value), true});
    modified_ = true;
}

// An empty text is no integer for ParseInteger, so a missing key, an empty value and an unreadable
// one all give defaultValue.
int TMemIniFile::ReadInteger(std::string_view section, std::string_view ident, int defaultValue) const
{
    int v;
    return ParseInteger(ReadString(section, ident, ""), v) ? v : defaultValue;
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident, int value)
{
    WriteString(section, ident, std::to_string(value));
}

// Goes through ReadInteger, so "True" is no number and gives defaultValue, while "2" and "$1"
// count as true.
bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (l.isPair && SameText(l.key, ident)) return true;
    return false;
}

std::vector<std::string> TMemIniFile::ReadSections() const
{
    std::vector<std::string> r;
    r.reserve(sections_.size());
    for (const Section& s : sections_) r.push_back(s.name);
    return r;
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> r;
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (l.isPair) r.push_back(l.key);
    return r;
}

std::vector<std::string> TMemIniFile::ReadSectionValues(std::string_view section) const
{
    std::vector<std::string> r;
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines) r.push_back(l.isPair ? l.key + "=" + l.value : l.key);
    return r;
}

void TMemIniFile::EraseSection(std::string_view section)
{
    const auto it = index_.find(FoldCase(section));
    if (it == index_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    RebuildIndex();
    modified_ = true;
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    Section* s = FindSection(section);
    if (!s) return;
    for (auto it = s->lines.rbegin(); it != s->lines.rend(); ++it)
        if (it->isPair && SameText(it->key, ident)) {
            // A reverse iterator's base() points one element behind it, so the iterator is
            // advanced first to make erase hit this very line.
            s->lines.erase(std::next(it).base());
            modified_ = true;
            return;
        }
}

void TMemIniFile::Clear()
{
    if (!sections_.empty()) modified_ = true;
    sections_.clear();
    index_.clear();
}

std::vector<std::string> TMemIniFile::GetStrings() const
{
    std::vector<std::string> r;
    for (const Section& s : sections_) {
        r.push_back("[" + s.name + "]");
        for (const Line& l : s.lines) r.push_back(l.isPair ? l.key + "=" + l.value : l.key);
        // Parse drops empty lines, so these separators do not pile up over repeated loads and
        // saves.
        r.emplace_back();
    }
    return r;
}

void TMemIniFile::SetStrings(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) {
        text += l;
        text += '\n';
    }
    SetText(text);
}

std::string TMemIniFile::GetText() const
{
    std::string text;
    for (const std::string& l : GetStrings()) {
        text += l;
        text += '\n';
    }
    return text;
}

// Marks the document as modified even when the new text equals the old.
void TMemIniFile::SetText(std::string_view text)
{
    Parse(text);
    modified_ = true;
}

void TMemIniFile::LoadFromBytes(std::string_view bytes)
{
    std::string text;
    if (bytes.starts_with(kUtf8Bom)) {
        encoding_ = TIniEncoding::Utf8;
        bytes.remove_prefix(3);
    } else if (bytes.starts_with("\xFF\xFE")) {
        encoding_ = TIniEncoding::Utf16LE;
        text = DecodeUtf16(bytes.substr(2), false);
    } else if (bytes.starts_with("\xFE\xFF")) {
        encoding_ = TIniEncoding::Utf16BE;
        text = DecodeUtf16(bytes.substr(2), true);
    } else if (encoding_ == TIniEncoding::Utf16LE || encoding_ == TIniEncoding::Utf16BE) {
        text = DecodeUtf16(bytes, encoding_ == TIniEncoding::Utf16BE);
    }
    // A separate test, so that it serves both bytes whose UTF-8 mark was just cut off and bytes
    // without a mark. After a UTF-16 branch encoding_ differs, and the text decoded there stays.
    if (encoding_ == TIniEncoding::Utf8 || encoding_ == TIniEncoding::Ansi)
        text = IsValidUtf8(bytes) ? std::string(bytes) : DecodeCp1252(bytes);
    Parse(text);
    modified_ = false;
}

void TMemIniFile::LoadFromStream(TStream& stream)
{
    TMemoryStream bytes;
    // Count 0 asks for the whole stream from its start, so the caller's position in it does not
    // matter.
    bytes.CopyFrom(stream, 0);
    LoadFromBytes(bytes.ToString());
}

std::string TMemIniFile::ToBytes() const
{
    const std::string text = GetText();
    switch (encoding_) {
    case TIniEncoding::Utf8: return std::string(kUtf8Bom) + text;
    case TIniEncoding::Utf16LE: return EncodeUtf16(text, false);
    case TIniEncoding::Utf16BE: return EncodeUtf16(text, true);
    case TIniEncoding::Ansi: break;
    }
    return text;
}

void TMemIniFile::ToStream(TStream& stream) const
{
    const std::string bytes = ToBytes();
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TMemIniFile::UpdateFile()
{
    if (fileName_.empty()) throw EInvalidOperation("The INI document has no file name");
    const TIniFileWriter& writer = writer_ ? writer_ : DefaultWriter();
    if (!writer) throw EInvalidOperation("No writer is installed for INI file \"" + fileName_ + "\"");
    writer(*this, TMemoryStream(ToBytes()));
    // Cleared only after the writer has returned: one that throws leaves the document marked as
    // modified.
    modified_ = false;
}
