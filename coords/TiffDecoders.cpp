/*
 * Unpacks compressed TIFF blocks into raw bytes. Make_Tiff_Decoder picks the decoder class for a
 * codec, and its Decode fills Dst from Src, never past DstCount, and answers how many bytes it
 * made; damaged or short data show as a smaller count, not as an error. Each Decode starts afresh,
 * so one decoder can serve block after block, though the LZW one keeps its string table in the
 * object and must not run two blocks at once. The fax codings go from bits (TBit_Reader) through
 * run codes (TRun_Table) to a list of colour changes per row, which is then painted as pixels.
 */
#include "coords/TiffDecoders.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Mirrors the byte in three steps, swapping halves, then pairs, then neighbouring bits: 0x01
// becomes 0x10, 0x40 and at last 0x80.
std::uint8_t Reverse_Byte(std::uint8_t b)
{
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// ------------------------------------------------------------ PackBits

class TPackBits_Decoder : public TTiff_Decoder {
public:
    // Works through packets of a signed count byte n and its data: 0 to 127 means n + 1 literal
    // bytes follow, -1 to -127 means the next byte is repeated 1 - n times, and -128 does nothing.
    // The byte 0xFE, for instance, is -2 and gives three copies.
    std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) override
    {
        std::size_t i = 0, o = 0;
        while (i < SrcCount && o < DstCount) {
            const int n = static_cast<std::int8_t>(Src[i++]);
            if (n >= 0) {
                // The copy is cut to what is left on both sides, so a count that promises more
                // than the block holds neither reads nor writes beyond it.
                const std::size_t count = std::min<std::size_t>({static_cast<std::size_t>(n) + 1, SrcCount - i, DstCount - o});
                std::memcpy(Dst + o, Src + i, count);
                // Advances by the full count even if the copy was cut. That may carry i past
                // SrcCount, which simply ends the loop.
                i += static_cast<std::size_t>(n) + 1;
                o += count;
            } else if (n != -128) {
                // A repeat count as the very last byte has no value byte to read.
                if (i >= SrcCount)
                    break;
                const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(1 - n), DstCount - o);
                std::memset(Dst + o, Src[i++], count);
                o += count;
            }
        }
        return o;
    }
};

// ------------------------------------------------------------ LZW

class TLZW_Decoder : public TTiff_Decoder {
public:
    // Rebuilds the string table while reading: each code after the first since a clear code adds
    // one entry, made of the previous string and the first byte of the current one. Ends at the
    // end code, at a full Dst, when the bits run out or at a code that cannot exist yet.
    std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) override
    {
        // The old coding puts the first code's low bits first: its first byte is 0 and its
        // second starts with the clear code's high bit.
        const bool old_style = SrcCount >= 2 && Src[0] == 0 && (Src[1] & 1) != 0;
        // The newer coding widens its codes one entry sooner than the old one: to 10 bits when
        // next_ reaches 511 instead of 512. A wrong value here would misread everything after the
        // first change of width.
        const int early = old_style ? 0 : 1;
        std::uint64_t bitpos = 0;
        const std::uint64_t bits_total = static_cast<std::uint64_t>(SrcCount) * 8;
        const auto read_code = [&](int nbits) -> int {
            // Running out of bits is answered like the end code, so a block without one still ends
            // normally with what was decoded.
            if (bitpos + static_cast<std::uint64_t>(nbits) > bits_total)
                return EOI;
            int code = 0;
            for (int k = 0; k < nbits; ++k, ++bitpos) {
                const std::uint8_t byte = Src[bitpos >> 3];
                // The old coding fills a code from its lowest bit and takes each byte from its
                // lowest bit; the newer one does both from the highest. The clear code, 256, thus
                // starts a new-style block with the byte 0x80 and an old-style block with 0x00.
                if (old_style)
                    code |= ((byte >> (bitpos & 7)) & 1) << k;
                else
                    code = code << 1 | ((byte >> (7 - (bitpos & 7))) & 1);
            }
            return code;
        };
        Reset();
        int nbits = 9;
        int old = -1;
        std::size_t o = 0;
        while (o < DstCount) {
            int code = read_code(nbits);
            if (code == EOI)
                break;
            if (code == CLEAR) {
                Reset();
                nbits = 9;
                old = -1;
                continue;
            }
            // The first code after a clear has no predecessor, so it adds no entry, and it has to
            // be a plain byte value because the table holds nothing else yet.
            if (old < 0) {
                if (code > 255)
                    break;
                o += Emit(code, Dst + o, DstCount - o);
                old = code;
                continue;
            }
            // The string is already known. Codes 256 and 257 were dealt with above, so their
            // unused table slots are never read here.
            if (code < next_) {
                o += Emit(code, Dst + o, DstCount - o);
                Add(old, first_[code]);
            } else if (code == next_ && next_ < 4096) {
                Add(old, first_[old]);
                o += Emit(code, Dst + o, DstCount - o);
            } else
                break;  // a code that is not in the table yet: damaged data
            old = code;
            // Must come after Add, as it depends on the new next_. At 12 bits the width stays put;
            // once the table is full, known codes go on decoding until a clear code.
            if (next_ + early >= (1 << nbits) && nbits < 12)
                ++nbits;
        }
        return o;
    }

private:
    static constexpr int CLEAR = 256;
    static constexpr int EOI = 257;

    // The prefix -1 of the 256 single bytes is what ends the walk in Emit. Older entries from 258
    // up are left as they are, because next_ keeps them out of reach until they are overwritten.
    void Reset()
    {
        for (int c = 0; c < 256; ++c) {
            prefix_[c] = -1;
            suffix_[c] = static_cast<std::uint8_t>(c);
            first_[c] = static_cast<std::uint8_t>(c);
            length_[c] = 1;
        }
        next_ = 258;
    }
    void Add(int prefix, std::uint8_t last)
    {
        // A full table ignores further entries, which keeps the index within the arrays and
        // lengths at 3839 or less.
        if (next_ >= 4096)
            return;
        prefix_[next_] = static_cast<std::int16_t>(prefix);
        suffix_[next_] = last;
        // Copied from the prefix, so the first byte of any string is known without walking its
        // chain.
        first_[next_] = first_[prefix];
        length_[next_] = static_cast<std::uint16_t>(length_[prefix] + 1);
        ++next_;
    }
    // The string of the code, cut to room bytes.
    std::size_t Emit(int code, std::uint8_t* out, std::size_t room)
    {
        const std::size_t len = length_[code];
        std::size_t pos = len;
        // The chain gives the string from its last byte to its first, so it is written backwards
        // from its known length. Bytes that would fall beyond room are passed over while the walk
        // goes on to the ones that fit.
        for (int c = code; c >= 0 && pos > 0; c = prefix_[c]) {
            --pos;
            if (pos < room)
                out[pos] = suffix_[c];
        }
        return std::min(len, room);
    }

    // A string is stored as the code of all but its last byte (prefix_) and that last byte
    // (suffix_); first_ and length_ save walking the chain.
    std::array<std::int16_t, 4096> prefix_{};
    std::array<std::uint8_t, 4096> suffix_{};
    std::array<std::uint8_t, 4096> first_{};
    std::array<std::uint16_t, 4096> length_{};
    int next_ = 258;
};

// ------------------------------------------------------------ Deflate

class TDeflate_Decoder : public TTiff_Decoder {
public:
    // Expects a zlib stream, header included, as inflateInit does. What was unpacked before an
    // error or the end of the input still counts.
    std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) override
    {
        // Zeroing the struct leaves the allocator hooks null, which makes zlib use its own, and
        // inflateInit needs them set beforehand.
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return 0;
        std::size_t in_done = 0, out_done = 0;
        int rc = Z_OK;
        // zlib counts in 32 bits: large blocks go through in slices.
        while (rc == Z_OK && out_done < DstCount) {
            const std::size_t in_slice = std::min<std::size_t>(SrcCount - in_done, 1u << 30);
            const std::size_t out_slice = std::min<std::size_t>(DstCount - out_done, 1u << 30);
            z.next_in = const_cast<Bytef*>(Src + in_done);
            z.avail_in = static_cast<uInt>(in_slice);
            z.next_out = Dst + out_done;
            z.avail_out = static_cast<uInt>(out_slice);
            rc = inflate(&z, Z_NO_FLUSH);
            // inflate lowers the avail fields by what it consumed and made, so the differences
            // move both positions on, wherever it stopped within a slice.
            const std::size_t used = in_slice - z.avail_in;
            const std::size_t made = out_slice - z.avail_out;
            in_done += used;
            out_done += made;
            // No progress at all means the input is used up before the stream's end; without this
            // exit the reset of rc below would loop for ever.
            if (rc == Z_BUF_ERROR && used == 0 && made == 0)
                break;
            if (rc == Z_BUF_ERROR)
                rc = Z_OK;
        }
        // Frees the state inflateInit allocated, whichever way the loop ended.
        inflateEnd(&z);
        return out_done;
    }
};

// ------------------------------------------------------------ ThunderScan

// 4-bit pixels, two a byte (the first in the high half); each row starts from the value 0.
class TThunder_Decoder : public TTiff_Decoder {
public:
    explicit TThunder_Decoder(std::uint32_t width) : width_(width) {}

    // Decodes row by row, and only whole rows count in the answer. Pixels are coded as runs or as
    // differences from the last one, so an error cannot spread past its row's start value of 0,
    // but it does end the block.
    std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) override
    {
        // With no width a row would take no bytes and no input, and the loop below would never
        // end.
        if (width_ == 0)
            return 0;
        // Rounds up, so a row of 5 pixels takes 3 bytes with the last half byte 0.
        const std::size_t row_bytes = (static_cast<std::size_t>(width_) + 1) / 2;
        std::size_t i = 0, o = 0;
        while (o + row_bytes <= DstCount && i < SrcCount) {
            std::uint8_t* row = Dst + o;
            std::memset(row, 0, row_bytes);
            std::size_t n = 0;
            int last = 0;
            // Values wrap within 4 bits, so 0 - 1 gives 15. Pixels beyond the row's width are
            // dropped, which is how a run longer than the rest of the row is cut.
            const auto put = [&](int v) {
                last = v & 0xF;
                if (n >= width_)
                    return;
                // An even pixel sets the whole byte and an odd one adds the low half, so pixels
                // must be put in order.
                if (n & 1)
                    row[n / 2] = static_cast<std::uint8_t>(row[n / 2] | last);
                else
                    row[n / 2] = static_cast<std::uint8_t>(last << 4);
                ++n;
            };
            // Differences by code; the entries at index 2 and 4 are the skip codes and are never
            // looked up. From a last pixel of 5, the byte 0x47 holds the codes 0, 1 and 3 and
            // gives 5, 6, 5.
            static constexpr int two_bit[4] = {0, 1, 0, -1};
            static constexpr int three_bit[8] = {0, 1, 2, 3, 0, -3, -2, -1};
            while (n < width_ && i < SrcCount) {
                const std::uint8_t b = Src[i++];
                switch (b & 0xC0) {
                case 0x00:  // run: the last pixel again, count in the low six bits
                    for (int k = 0; k < (b & 0x3F); ++k)
                        put(last);
                    break;
                case 0x40:  // three 2-bit deltas; the code 2 skips
                    for (int shift : {4, 2, 0})
                        if (const int d = (b >> shift) & 3; d != 2)
                            put(last + two_bit[d]);
                    break;
                case 0x80:  // two 3-bit deltas; the code 4 skips
                    for (int shift : {3, 0})
                        if (const int d = (b >> shift) & 7; d != 4)
                            put(last + three_bit[d]);
                    break;
                default:  // a raw pixel
                    // Passes the whole byte, as put keeps just its low four bits: 0xC9 gives 9.
                    put(b);
                    break;
                }
            }
            // The input ended within the row, so the row is left out of the count although its
            // first pixels are already in Dst.
            if (n < width_)
                break;
            o += row_bytes;
        }
        return o;
    }

private:
    std::uint32_t width_;
};

// ------------------------------------------------------------ CCITT

struct TCode_Text {
    // The code as text, first bit first, which TRun_Table turns into numbers.
    const char* Bits;
    int Run;
};

// ITU-T T.4 run-length codes: terminating codes (0 to 63), make-up codes (64 to 1728) and the
// extended make-up codes both colours share (1792 to 2560).
const TCode_Text White_Codes[] = {
    {"00110101", 0}, {"000111", 1}, {"0111", 2}, {"1000", 3}, {"1011", 4}, {"1100", 5}, {"1110", 6},
    {"1111", 7}, {"10011", 8}, {"10100", 9}, {"00111", 10}, {"01000", 11}, {"001000", 12}, {"000011", 13},
    {"110100", 14}, {"110101", 15}, {"101010", 16}, {"101011", 17}, {"0100111", 18}, {"0001100", 19},
    {"0001000", 20}, {"0010111", 21}, {"0000011", 22}, {"0000100", 23}, {"0101000", 24}, {"0101011", 25},
    {"0010011", 26}, {"0100100", 27}, {"0011000", 28}, {"00000010", 29}, {"00000011", 30}, {"00011010", 31},
    {"00011011", 32}, {"00010010", 33}, {"00010011", 34}, {"00010100", 35}, {"00010101", 36},
    {"00010110", 37}, {"00010111", 38}, {"00101000", 39}, {"00101001", 40}, {"00101010", 41},
    {"00101011", 42}, {"00101100", 43}, {"00101101", 44}, {"00000100", 45}, {"00000101", 46},
    {"00001010", 47}, {"00001011", 48}, {"01010010", 49}, {"01010011", 50}, {"01010100", 51},
    {"01010101", 52}, {"00100100", 53}, {"00100101", 54}, {"01011000", 55}, {"01011001", 56},
    {"01011010", 57}, {"01011011", 58}, {"01001010", 59}, {"01001011", 60}, {"00110010", 61},
    {"00110011", 62}, {"00110100", 63},
    {"11011", 64}, {"10010", 128}, {"010111", 192}, {"0110111", 256}, {"00110110", 320}, {"00110111", 384},
    {"01100100", 448}, {"01100101", 512}, {"01101000", 576}, {"01100111", 640}, {"011001100", 704},
    {"011001101", 768}, {"011010010", 832}, {"011010011", 896}, {"011010100", 960}, {"011010101", 1024},
    {"011010110", 1088}, {"011010111", 1152}, {"011011000", 1216}, {"011011001", 1280},
    {"011011010", 1344}, {"011011011", 1408}, {"010011000", 1472}, {"010011001", 1536},
    {"010011010", 1600}, {"011000", 1664}, {"010011011", 1728},
};
// The two colours have separate tables because the same bits mean different runs: "11" is a black
// run of 2, but for white it is just the start of longer codes.
const TCode_Text Black_Codes[] = {
    {"0000110111", 0}, {"010", 1}, {"11", 2}, {"10", 3}, {"011", 4}, {"0011", 5}, {"0010", 6}, {"00011", 7},
    {"000101", 8}, {"000100", 9}, {"0000100", 10}, {"0000101", 11}, {"0000111", 12}, {"00000100", 13},
    {"00000111", 14}, {"000011000", 15}, {"0000010111", 16}, {"0000011000", 17}, {"0000001000", 18},
    {"00001100111", 19}, {"00001101000", 20}, {"00001101100", 21}, {"00000110111", 22},
    {"00000101000", 23}, {"00000010111", 24}, {"00000011000", 25}, {"000011001010", 26},
    {"000011001011", 27}, {"000011001100", 28}, {"000011001101", 29}, {"000001101000", 30},
    {"000001101001", 31}, {"000001101010", 32}, {"000001101011", 33}, {"000011010010", 34},
    {"000011010011", 35}, {"000011010100", 36}, {"000011010101", 37}, {"000011010110", 38},
    {"000011010111", 39}, {"000001101100", 40}, {"000001101101", 41}, {"000011011010", 42},
    {"000011011011", 43}, {"000001010100", 44}, {"000001010101", 45}, {"000001010110", 46},
    {"000001010111", 47}, {"000001100100", 48}, {"000001100101", 49}, {"000001010010", 50},
    {"000001010011", 51}, {"000000100100", 52}, {"000000110111", 53}, {"000000111000", 54},
    {"000000100111", 55}, {"000000101000", 56}, {"000001011000", 57}, {"000001011001", 58},
    {"000000101011", 59}, {"000000101100", 60}, {"000001011010", 61}, {"000001100110", 62},
    {"000001100111", 63},
    {"0000001111", 64}, {"000011001000", 128}, {"000011001001", 192}, {"000001011011", 256},
    {"000000110011", 320}, {"000000110100", 384}, {"000000110101", 448}, {"0000001101100", 512},
    {"0000001101101", 576}, {"0000001001010", 640}, {"0000001001011", 704}, {"0000001001100", 768},
    {"0000001001101", 832}, {"0000001110010", 896}, {"0000001110011", 960}, {"0000001110100", 1024},
    {"0000001110101", 1088}, {"0000001110110", 1152}, {"0000001110111", 1216}, {"0000001010010", 1280},
    {"0000001010011", 1344}, {"0000001010100", 1408}, {"0000001010101", 1472}, {"0000001011010", 1536},
    {"0000001011011", 1600}, {"0000001100100", 1664}, {"0000001100101", 1728},
};
const TCode_Text Extended_Codes[] = {
    {"00000001000", 1792}, {"00000001100", 1856}, {"00000001101", 1920}, {"000000010010", 1984},
    {"000000010011", 2048}, {"000000010100", 2112}, {"000000010101", 2176}, {"000000010110", 2240},
    {"000000010111", 2304}, {"000000011100", 2368}, {"000000011101", 2432}, {"000000011110", 2496},
    {"000000011111", 2560},
};

// Codes by length (1 to 13 bits): value -> run, -1 where no code.
class TRun_Table {
public:
    // Adds the shared extended codes to the colour's own, so that one search covers them all.
    template <std::size_t N>
    explicit TRun_Table(const TCode_Text (&codes)[N])
    {
        for (auto& t : table_)
            t.clear();
        for (const TCode_Text& c : codes)
            Add(c);
        for (const TCode_Text& c : Extended_Codes)
            Add(c);
    }
    // The run of the code that starts the bits, and its length; -1 when none does.
    template <class Peek>
    int Find(Peek peek, int& length) const
    {
        // Tries short codes first, starting at 2 bits because no code is shorter. The first hit is
        // the right one, since no code in a table is the start of another.
        for (int len = 2; len <= 13; ++len) {
            const int v = peek(len);
            // With fewer than len bits left, longer codes cannot fit either.
            if (v < 0)
                return -1;
            // Lengths without any codes have an empty list, so the size test must come before the
            // lookup.
            if (v < static_cast<int>(table_[len].size()) && table_[len][v] >= 0) {
                length = len;
                return table_[len][v];
            }
        }
        return -1;
    }

private:
    // Turns the text into a number that indexes the list for its length: "0111" becomes 7 and sets
    // table_[4][7] to 2. The list is made on first use with 2^len entries of -1, so gaps read as
    // no code.
    void Add(const TCode_Text& c)
    {
        const int len = static_cast<int>(std::strlen(c.Bits));
        int v = 0;
        for (int k = 0; k < len; ++k)
            v = v << 1 | (c.Bits[k] == '1');
        auto& t = table_[len];
        if (t.empty())
            t.assign(static_cast<std::size_t>(1) << len, -1);
        t[v] = c.Run;
    }
    // Indexed by code length itself, hence 14 lists for lengths up to 13.
    std::array<std::vector<int>, 14> table_;
};

// Built on the first call and kept for the rest of the program, so the reference stays valid.
const TRun_Table& White_Table()
{
    static const TRun_Table t(White_Codes);
    return t;
}
const TRun_Table& Black_Table()
{
    static const TRun_Table t(Black_Codes);
    return t;
}

// Reads a block bit by bit with a 64-bit position. The position may come to lie past the end,
// after Align for example; Peek and Sync_EOL test for that before they touch the data.
class TBit_Reader {
public:
    TBit_Reader(const std::uint8_t* data, std::size_t count, bool reverse)
        : data_(data), bits_(static_cast<std::uint64_t>(count) * 8), reverse_(reverse)
    {
    }
    // The next n bits (MSB first) without taking them; -1 past the end.
    int Peek(int n) const
    {
        if (pos_ + static_cast<std::uint64_t>(n) > bits_)
            return -1;
        int v = 0;
        for (int k = 0; k < n; ++k)
            v = v << 1 | Bit(pos_ + static_cast<std::uint64_t>(k));
        return v;
    }
    void Skip(int n) { pos_ += static_cast<std::uint64_t>(n); }
    bool At_End() const { return pos_ >= bits_; }
    // Moves to the next multiple of bits counted from the start of the block: from bit 13,
    // Align(8) goes to 16. A position already on a multiple stays.
    void Align(int bits)
    {
        if (const std::uint64_t r = pos_ % static_cast<std::uint64_t>(bits); r)
            pos_ += static_cast<std::uint64_t>(bits) - r;
    }
    // Takes bits up to and including the next end-of-line code (eleven or more zeros and a
    // one); false when the data end first.
    bool Sync_EOL()
    {
        // Whatever comes before the code is thrown away, including fill bits and the rest of a
        // row. Eleven is a minimum, so longer runs of zeros are accepted as well.
        int zeros = 0;
        while (pos_ < bits_) {
            const int b = Bit(pos_++);
            if (b)
                if (zeros >= 11)
                    return true;
                else
                    zeros = 0;
            else
                ++zeros;
        }
        return false;
    }
    // An end-of-line code (with any fill zeros before it) comes next.
    bool At_EOL() const
    {
        std::uint64_t p = pos_;
        int zeros = 0;
        while (p < bits_ && !Bit(p)) {
            ++zeros;
            ++p;
        }
        return zeros >= 11 && p < bits_;
    }

private:
    // Does no range check; callers compare the position with bits_ first. Mirroring the byte lets
    // data stored lowest bit first be read by the same code.
    int Bit(std::uint64_t p) const
    {
        std::uint8_t byte = data_[p >> 3];
        if (reverse_)
            byte = Reverse_Byte(byte);
        return (byte >> (7 - (p & 7))) & 1;
    }
    const std::uint8_t* data_;
    std::uint64_t bits_;
    std::uint64_t pos_ = 0;
    bool reverse_;
};

// Rows of bilevel pixels as runs: changes[k] is the column where the k-th run after the first
// white one ends (white runs first). 0 bits are white, 1 bits black.
class TFax_Decoder : public TTiff_Decoder {
public:
    TFax_Decoder(TTiff_Codec codec, std::uint32_t width, std::uint32_t t4, bool reverse)
        : codec_(codec), width_(width), t4_(t4), reverse_(reverse)
    {
    }

    // Each round decodes one row into change columns, paints it and keeps it as the reference for
    // the next, which may be coded against it. A row that fails is not painted or counted and ends
    // the block.
    std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) override
    {
        if (width_ == 0)
            return 0;
        const std::size_t row_bytes = (static_cast<std::size_t>(width_) + 7) / 8;
        TBit_Reader bits(Src, SrcCount, reverse_);
        // Two entries at the full width stand for "no further change", so b1 and b2 exist even
        // where the reference row has run out.
        std::vector<std::uint32_t> ref{width_, width_};  // an all-white reference row
        std::vector<std::uint32_t> cur;
        std::size_t o = 0;
        while (o + row_bytes <= DstCount) {
            bool ok = false;
            // Fax3 rows are found by the end-of-line code in front of them. The other codings have
            // none, and each of their rows simply starts on the next byte or 16-bit boundary.
            if (codec_ == TTiff_Codec::Fax3) {
                if (!bits.Sync_EOL())
                    break;
                // Bit 0 of the options says that rows may be two-dimensional; a tag bit after each
                // end-of-line code then tells which, 1 for one-dimensional.
                const bool two_d = (t4_ & 1) != 0;
                bool one_d_row = true;
                if (two_d) {
                    const int tag = bits.Peek(1);
                    if (tag < 0)
                        break;
                    bits.Skip(1);
                    one_d_row = tag == 1;
                }
                ok = one_d_row ? Row_1D(bits, cur) : Row_2D(bits, ref, cur);
            } else {
                ok = Row_1D(bits, cur);
                bits.Align(codec_ == TTiff_Codec::FaxRLEW ? 16 : 8);
            }
            if (!ok)
                break;
            Fill_Row(cur, Dst + o, row_bytes);
            o += row_bytes;
            ref = cur;
            ref.push_back(width_);
            ref.push_back(width_);
        }
        return o;
    }

private:
    // One run of the colour (make-up codes summed); -1 on a bad code.
    static int Run(TBit_Reader& bits, bool black)
    {
        const TRun_Table& table = black ? Black_Table() : White_Table();
        int total = 0;
        for (;;) {
            int len = 0;
            const int r = table.Find([&bits](int n) { return bits.Peek(n); }, len);
            if (r < 0)
                return -1;
            bits.Skip(len);
            total += r;
            // Codes of 64 and up are make-up codes and a terminating code must follow, even for an
            // exact multiple. A white run of 100 is "11011" (64) and then "00010101" (36).
            if (r < 64)
                return total;
        }
    }

    // Runs alternate in colour and start with white, so a row that begins black has a first white
    // run of 0. With a width of 8, the runs 3, 2, 3 give the changes 3, 5, 8.
    bool Row_1D(TBit_Reader& bits, std::vector<std::uint32_t>& changes) const
    {
        changes.clear();
        std::uint32_t a0 = 0;
        bool black = false;
        while (a0 < width_) {
            const int r = Run(bits, black);
            if (r < 0)
                return false;
            // Cuts a run that goes past the row's end to the width, which also ends the loop.
            a0 = static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(a0) + r, width_));
            changes.push_back(a0);
            black = !black;
        }
        return true;
    }

    // Two-dimensional row against the reference row's changes (ending with two width entries).
    bool Row_2D(TBit_Reader& bits, const std::vector<std::uint32_t>& ref, std::vector<std::uint32_t>& changes) const
    {
        changes.clear();
        // The row starts from an imaginary white pixel left of column 0, so that a reference
        // change in column 0 still counts as right of a0.
        std::int64_t a0 = -1;
        bool black = false;
        std::size_t i = 0;  // reference index
        const auto ref_at = [&ref, this](std::size_t k) -> std::int64_t { return k < ref.size() ? ref[k] : width_; };
        while (a0 < static_cast<std::int64_t>(width_)) {
            // b1: the first change of the reference row right of a0 whose colour is opposite
            // a0's; changes of even index turn white to black.
            const std::size_t parity = black ? 1u : 0u;
            // A code that places a change left of b1 can leave a0 before reference changes already
            // passed, so the index has to step back before it searches forward.
            while (i > 0 && ref_at(i - 1) > a0)
                --i;
            while (i < ref.size() && (ref_at(i) <= a0 || (i & 1) != parity))
                ++i;
            const std::int64_t b1 = ref_at(i);
            const std::int64_t b2 = ref_at(i + 1);
            // Records a change, makes it the new a0 and switches colour. Clamping keeps offsets
            // from b1 within the row, such as b1 + 3 near its right edge.
            const auto put = [&](std::int64_t at) {
                at = std::clamp<std::int64_t>(at, 0, width_);
                changes.push_back(static_cast<std::uint32_t>(at));
                a0 = at;
                black = !black;
            };
            // No mode code is the start of another, so the tests can go by length. Peek answers -1
            // past the end, which equals none of the values, and such a row fails in the last
            // branch.
            if (bits.Peek(1) == 1) {  // V0
                bits.Skip(1);
                put(b1);
            } else if (bits.Peek(3) == 3) {  // VR1
                bits.Skip(3);
                put(b1 + 1);
            } else if (bits.Peek(3) == 2) {  // VL1
                bits.Skip(3);
                put(b1 - 1);
            } else if (bits.Peek(3) == 1) {  // horizontal: two runs
                bits.Skip(3);
                // At the row's start a0 is -1, but run lengths count from column 0.
                const std::int64_t from = a0 < 0 ? 0 : a0;
                const int r1 = Run(bits, black);
                if (r1 < 0)
                    return false;
                const int r2 = Run(bits, !black);
                if (r2 < 0)
                    return false;
                // Both runs were read before either change is put, as put changes black. Two
                // changes leave the colour as it was.
                put(from + r1);
                put(from + r1 + r2);
            } else if (bits.Peek(4) == 1) {  // pass
                bits.Skip(4);
                // The current run goes on below the reference run from b1 to b2, so no change is
                // recorded and the colour stays.
                a0 = b2;
            } else if (bits.Peek(6) == 3) {  // VR2
                bits.Skip(6);
                put(b1 + 2);
            } else if (bits.Peek(6) == 2) {  // VL2
                bits.Skip(6);
                put(b1 - 2);
            } else if (bits.Peek(7) == 3) {  // VR3
                bits.Skip(7);
                put(b1 + 3);
            } else if (bits.Peek(7) == 2) {  // VL3
                bits.Skip(7);
                put(b1 - 3);
            } else
                return false;  // extensions, uncompressed mode, damaged data
            // Changes must not go backwards. A left offset can put one before its predecessor, and
            // such a row is refused as damaged.
            if (!changes.empty() && changes.size() > 1 && changes[changes.size() - 1] < changes[changes.size() - 2])
                return false;
        }
        return true;
    }

    // Entries with an odd index end black runs, and only these are painted, onto a row first
    // cleared to white. The leftmost pixel is the highest bit: the changes 3, 5, 8 paint columns 3
    // and 4 and give the byte 0x18.
    void Fill_Row(const std::vector<std::uint32_t>& changes, std::uint8_t* row, std::size_t row_bytes) const
    {
        std::memset(row, 0, row_bytes);
        std::uint32_t from = 0;
        for (std::size_t k = 0; k < changes.size(); ++k) {
            const std::uint32_t to = std::min(changes[k], width_);
            if (k & 1)
                for (std::uint32_t x = from; x < to; ++x)
                    row[x >> 3] = static_cast<std::uint8_t>(row[x >> 3] | (0x80 >> (x & 7)));
            from = std::max(from, to);
        }
    }

    TTiff_Codec codec_;
    std::uint32_t width_;
    std::uint32_t t4_;
    bool reverse_;
};

} // namespace

// Width matters to ThunderScan and the fax codings, whose data do not state it; the options and
// the bit order go to the fax decoder alone.
std::unique_ptr<TTiff_Decoder> Make_Tiff_Decoder(TTiff_Codec Codec, std::uint32_t Width, std::uint32_t T4Options,
                                                 bool ReverseBits)
{
    switch (Codec) {
    case TTiff_Codec::PackBits:
        return std::make_unique<TPackBits_Decoder>();
    case TTiff_Codec::LZW:
        return std::make_unique<TLZW_Decoder>();
    case TTiff_Codec::Deflate:
        return std::make_unique<TDeflate_Decoder>();
    case TTiff_Codec::ThunderScan:
        return std::make_unique<TThunder_Decoder>(Width);
    case TTiff_Codec::FaxRLE:
    case TTiff_Codec::FaxRLEW:
    case TTiff_Codec::Fax3:
        return std::make_unique<TFax_Decoder>(Codec, Width, T4Options, ReverseBits);
    }
    // A codec without a decoder here gives null, which the caller has to test for.
    return nullptr;
}

// Answers how many output bytes one input byte can account for, so that a claimed block size can
// be compared with the data present.
std::size_t Tiff_Codec_Max_Expansion(TTiff_Codec Codec)
{
    switch (Codec) {
    case TTiff_Codec::PackBits:
        return 64;  // two bytes make 128
    case TTiff_Codec::LZW:
        return 1400;  // a full table of ever longer strings between two clear codes
    case TTiff_Codec::Deflate:
        // Deflate's longest match is 258 bytes and takes at least 2 bits, so one byte yields at
        // most 4 * 258 = 1032.
        return 1032;
    case TTiff_Codec::ThunderScan:
        // At two pixels a byte, 63 pixels are 31.5 bytes, rounded up.
        return 32;  // a run byte makes 63 pixels
    default:
        // Two-dimensional rows can take one bit each whatever their width: a bound for blocks
        // of the bilevel images these codings serve.
        return 2048;
    }
}
