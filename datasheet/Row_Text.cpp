/*
 * Cuts a text into records of tab-separated fields, one record a call, without copying unless a
 * quoted field holds doubled quotes. The read position and a pending CR carry over between calls.
 * Field views point into the text or into the reader's own buffers, and those buffers are reused,
 * so a view should be used before the next record is read. Malformed input ends in an exception
 * that names the record and field.
 */
#include "datasheet/Row_Text.h"

#include "platform/Exceptions.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace {

enum TChar_Class : unsigned char { ccPlain, ccTab, ccCR, ccLF, ccQuote, ccBad };

constexpr std::array<unsigned char, 256> Make_Classes()
{
    std::array<unsigned char, 256> t{};
    // All control characters start as bad, then the tab and line ends are taken out again. Bytes
    // from 0x20 up stay ccPlain, which is zero, so UTF-8 bytes pass.
    for (int c = 0; c < 32; ++c) t[static_cast<std::size_t>(c)] = ccBad;
    t['\t'] = ccTab;
    t['\r'] = ccCR;
    t['\n'] = ccLF;
    t['"'] = ccQuote;
    return t;
}

constexpr std::array<unsigned char, 256> kClass = Make_Classes();

// char may be signed, and a byte such as 0xC3 would then be a negative index without the cast.
unsigned char Class_Of(char c) { return kClass[static_cast<unsigned char>(c)]; }

// The first byte below 0x20 (a tab, a line end or a character the text may not hold) at or
// after q, or n: eight bytes at a time. In a word, the lowest byte flagged is exact, as a
// borrow only runs on from a byte that is below 0x20 itself.
std::size_t Next_Control(const char* s, std::size_t q, std::size_t n)
{
    // Counting zero bits from the low end finds the first byte in memory only on little-endian
    // machines; others use the plain loop below.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        for (; q + 8 <= n; q += 8) {
            std::uint64_t w;
            std::memcpy(&w, s + q, 8);
            // Subtracting 0x20 sets the top bit of a byte below 0x20, and ~w drops bytes that had
            // it set already. A tab as third byte gives 0x09 - 0x20 = 0xE9, flagged at bit 23, and
            // 23 >> 3 = 2, so q + 2 is returned.
            if (const std::uint64_t hit = (w - ones * 0x20) & ~w & highs)
                return q + static_cast<std::size_t>(std::countr_zero(hit) >> 3);
        }
    }
    while (q < n && static_cast<unsigned char>(s[q]) >= 0x20) ++q;
    return q;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool Valid_Utf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // Eight ASCII bytes at a time.
        if (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            if ((block & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        // These limits bind the second byte only, and some lead bytes narrow them. ED A0 80 would
        // be the surrogate U+D800; it fails because A0 is above the 9F allowed after ED.
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        if (end - p <= more) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += more + 1;
    }
    return true;
}

}  // namespace

// A negative count is taken as 0. The one extra buffer serves a quoted field beyond the last
// allowed one, which is unquoted before End_Field rejects it.
TRow_Text::TRow_Text(std::string_view text, int field_count)
    : text_(text), fields_(static_cast<std::size_t>(std::max(field_count, 0))),
      unquoted_(static_cast<std::size_t>(std::max(field_count, 0)) + 1)
{
}

bool TRow_Text::Repair_Utf8(std::string_view text, std::string& repaired)
{
    // A leading byte-order mark is left to the decoder too.
    if (Valid_Utf8(text) && !(text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0)) return false;
    // Decoding drops a leading byte-order mark, so valid text that has one also comes here and
    // returns true.
    repaired = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
    return true;
}

void TRow_Text::Fail(const std::string& text, std::size_t field) const
{
    // records_ counts finished records, so the one being read is one higher.
    throw Exception("TkqrCSVStringReader: \r" + text + "\rRecord #: " + std::to_string(records_ + 1) +
                    "; Field #: " + std::to_string(field + 1) + " (both start from 1)");
}

void TRow_Text::Fail_Character(unsigned char c, std::size_t field) const
{
    char text[80];
    std::snprintf(text, sizeof text, "Invalid character (HexCode = %.8x). Input file is invalid.",
                  static_cast<unsigned>(c));
    Fail(text, field);
}

void TRow_Text::End_Field(std::size_t k, std::string_view value)
{
    if (k >= fields_.size()) Fail("Wrong number of fields.", k);
    fields_[k] = value;
}

void TRow_Text::Clear_From(std::size_t k)
{
    // Without this a short record would still show the previous record's values in its last
    // fields.
    for (; k < fields_.size(); ++k) fields_[k] = std::string_view();
}

bool TRow_Text::Next()
{
    const std::size_t n = text_.size();
    const char* s = text_.data();
    // A CR ends a record at once, and the LF of a CR LF pair is skipped only here. This must come
    // before the end test, or "a" CR LF would yield a second, empty record.
    if (after_cr_) {
        after_cr_ = false;
        if (pos_ < n && s[pos_] == '\n') ++pos_;
    }
    if (pos_ >= n) return false;
    std::size_t k = 0;
    for (;;) {
        if (pos_ >= n) {  // a tab ended the text
            End_Field(k++, std::string_view());
            break;
        }
        std::string_view value;
        std::size_t q = pos_;
        if (s[pos_] == '"') {
            const std::size_t start = ++pos_;
            std::string* copy = nullptr;
            // Each pass takes the stretch up to the next quote. For "a""b" the first pass copies a
            // and one quote, the second adds b, and the value is a"b.
            for (;;) {
                q = pos_;
                unsigned char k_class;
                while (q < n && (k_class = Class_Of(s[q])) != ccQuote) {
                    // Inside quotes tabs and line ends are ordinary text; only the other control
                    // characters fail.
                    if (k_class == ccBad) Fail_Character(static_cast<unsigned char>(s[q]), k);
                    ++q;
                }
                if (q >= n) Fail("Wrong format of field value.", k);
                if (q + 1 < n && s[q + 1] == '"') {
                    if (!copy) {
                        copy = &unquoted_[std::min(k, unquoted_.size() - 1)];
                        copy->clear();
                    }
                    copy->append(s + pos_, q + 1 - pos_);
                    pos_ = q + 2;
                    continue;
                }
                if (copy) {
                    copy->append(s + pos_, q - pos_);
                    value = *copy;
                } else {
                    value = std::string_view(s + start, q - start);
                }
                ++q;
                break;
            }
            // After the closing quote only a tab, a line end or the end of the text may follow.
            if (q < n) {
                const unsigned char after = Class_Of(s[q]);
                if (after == ccBad) Fail_Character(static_cast<unsigned char>(s[q]), k);
                if (after == ccPlain) Fail("Wrong format of field value.", k);
            }
        } else {
            // A quote further inside an unquoted field is plain text, so ab"c is kept as it
            // stands.
            q = Next_Control(s, q, n);
            if (q < n && Class_Of(s[q]) == ccBad) Fail_Character(static_cast<unsigned char>(s[q]), k);
            value = std::string_view(s + pos_, q - pos_);
        }
        End_Field(k++, value);
        if (q >= n) {
            pos_ = q;
            break;
        }
        // After a tab at the very end this equals n, and the loop then adds one last empty field.
        pos_ = q + 1;
        const char end = s[q];
        if (end == '\t') continue;
        after_cr_ = end == '\r';
        break;
    }
    Clear_From(k);
    ++records_;
    return true;
}
