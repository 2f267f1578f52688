/*
 * Turns bytes into Base64 text broken into lines, and such text back into bytes. Encoding works as
 * a stream: Append takes pieces of any length and holds back one or two bytes that do not fill a
 * group of three, and Finish must follow the last piece to write them. The partial group and the
 * current column stay in the encoder between calls, so the text does not depend on how the bytes
 * were cut. Decoding is a single pass that keeps nothing between calls.
 */
#include "gridding/Base64.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int Line_Length = 76;

// Values 0 to 63 are digits and the negative codes sort the other characters, so the decoder needs
// one lookup per character.
constexpr std::array<std::int8_t, 256> Decode_Table()
{
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    t[' '] = t['\t'] = t['\r'] = t['\n'] = -2;  // skipped
    t['='] = -3;                                 // end of the data
    return t;
}
constexpr std::array<std::int8_t, 256> Decoding = Decode_Table();

}  // namespace

std::size_t TBase64_Line_Encoder::Encoded_Size(std::size_t count)
{
    // Breaks stand between lines only, with none after the last: 57 bytes give 76 characters, 58
    // bytes give 80 characters on two lines, 82 with the break.
    const std::size_t chars = (count + 2) / 3 * 4;
    const std::size_t lines = chars == 0 ? 0 : (chars + Line_Length - 1) / Line_Length;
    return chars + (lines > 0 ? (lines - 1) * 2 : 0);
}

void TBase64_Line_Encoder::Put_Quad(std::uint32_t triple, int bytes)
{
    char q[4] = {Alphabet[(triple >> 18) & 63], Alphabet[(triple >> 12) & 63],
                 bytes > 1 ? Alphabet[(triple >> 6) & 63] : '=', bytes > 2 ? Alphabet[triple & 63] : '='};
    for (char c : q) {
        // The break is written just before the next character needs it, so a text that ends on a
        // full line gets no trailing CR LF, as Encoded_Size assumes.
        if (column_ == Line_Length) {
            out_ += "\r\n";
            column_ = 0;
        }
        out_ += c;
        ++column_;
    }
}

void TBase64_Line_Encoder::Append(const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    const std::uint8_t* end = p + count;
    while (carried_ > 0 && carried_ < 3 && p < end) carry_[carried_++] = *p++;
    // With fewer than three bytes held, the input is used up and the return below keeps them for
    // the next call; past it the carry is empty.
    if (carried_ == 3) {
        Put_Quad((std::uint32_t(carry_[0]) << 16) | (std::uint32_t(carry_[1]) << 8) | carry_[2], 3);
        carried_ = 0;
    }
    if (p == end) return;
    // Whole lines go straight into the text; the column bookkeeping is only needed at the edges.
    while (end - p >= 3) {
        // 57 bytes are 19 groups, exactly 76 characters. The break goes in front and the new line
        // ends full, so column_ rightly stays at Line_Length.
        if (column_ == Line_Length && end - p >= 57) {
            const std::size_t at = out_.size();
            out_.resize(at + 2 + Line_Length);
            char* o = out_.data() + at;
            *o++ = '\r';
            *o++ = '\n';
            for (int i = 0; i < 19; ++i, p += 3) {
                const std::uint32_t t = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
                *o++ = Alphabet[(t >> 18) & 63];
                *o++ = Alphabet[(t >> 12) & 63];
                *o++ = Alphabet[(t >> 6) & 63];
                *o++ = Alphabet[t & 63];
            }
            continue;
        }
        Put_Quad((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2], 3);
        p += 3;
    }
    while (p < end) carry_[carried_++] = *p++;
}

void TBase64_Line_Encoder::Finish()
{
    if (carried_ == 1) Put_Quad(std::uint32_t(carry_[0]) << 16, 1);
    if (carried_ == 2) Put_Quad((std::uint32_t(carry_[0]) << 16) | (std::uint32_t(carry_[1]) << 8), 2);
    carried_ = 0;
}

std::string Base64_Encode_Lines(const void* bytes, std::size_t count)
{
    std::string text;
    text.reserve(TBase64_Line_Encoder::Encoded_Size(count));
    TBase64_Line_Encoder e(text);
    e.Append(bytes, count);
    e.Finish();
    return text;
}

void Base64_Decode_Append(std::string_view text, std::vector<std::uint8_t>& out)
{
    const std::size_t needed = out.size() + text.size() / 4 * 3 + 3;
    // At least doubling the capacity keeps many small appends to one vector from reallocating each
    // time.
    if (needed > out.capacity()) out.reserve(std::max(needed, out.capacity() * 2));
    std::uint32_t acc = 0;
    int n = 0;
    for (char ch : text) {
        const int v = Decoding[static_cast<unsigned char>(ch)];
        if (v >= 0) {
            acc = (acc << 6) | static_cast<std::uint32_t>(v);
            if (++n == 4) {
                out.push_back(static_cast<std::uint8_t>(acc >> 16));
                out.push_back(static_cast<std::uint8_t>(acc >> 8));
                out.push_back(static_cast<std::uint8_t>(acc));
                acc = 0;
                n = 0;
            }
        } else if (v == -3) {
            break;
        } else if (v == -1) {
            // Bytes of the groups decoded before the bad character remain in out.
            throw EConvertError("Invalid Base64 text.");
        }
    }
    // A last group of two or three characters (padded or not) carries one or two bytes.
    if (n == 2) {
        // Two characters hold 12 bits, of which the low 4 are filler: "TQ" is 19 and 16, so 1232
        // >> 4 gives 77.
        out.push_back(static_cast<std::uint8_t>(acc >> 4));
    } else if (n == 3) {
        out.push_back(static_cast<std::uint8_t>(acc >> 10));
        out.push_back(static_cast<std::uint8_t>(acc >> 2));
    } else if (n == 1) {
        // A single left-over character has 6 bits, too few for a byte.
        throw EConvertError("Invalid Base64 text.");
    }
}

void TBase64_Line_Encoder::Append_Doubles(const double* values, std::size_t count)
{
    if constexpr (std::endian::native == std::endian::little) {
        Append(values, count * sizeof(double));
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t b = __builtin_bswap64(std::bit_cast<std::uint64_t>(values[i]));
            Append(&b, sizeof b);
        }
    }
}
