#pragma once
// Decoders of the compressed strips and tiles of TIFF files: PackBits, TIFF LZW (the current
// MSB-first form and the old LSB-first one), Deflate (a zlib stream), ThunderScan (4-bit
// pixels) and the CCITT codings of bilevel rows (modified Huffman with byte- or word-aligned
// rows, and Group 3 with one- or two-dimensional rows after end-of-line codes).
//
// A decoder is given the stored bytes and the number of bytes the block must yield, and writes
// at most that many; it returns how many it wrote. Damaged or short data end the decoding
// early (the caller compares the count with what it needs); nothing is read past the stored
// bytes and nothing is written past the output. No Qt here: the GeoTIFF reader is a fuzz target.

#include <cstddef>
#include <cstdint>
#include <memory>

enum class TTiff_Codec { PackBits, LZW, Deflate, ThunderScan, FaxRLE, FaxRLEW, Fax3 };

class TTiff_Decoder {
public:
    virtual ~TTiff_Decoder() = default;
    virtual std::size_t Decode(const std::uint8_t* Src, std::size_t SrcCount, std::uint8_t* Dst, std::size_t DstCount) = 0;
};

// Width: pixels of one row (ThunderScan and the CCITT codings work row by row). T4Options:
// the Group 3 options (bit 0 two-dimensional rows, bit 2 end-of-line codes padded to a byte).
// ReverseBits: FillOrder 2, the bits of each stored byte in the opposite order.
std::unique_ptr<TTiff_Decoder> Make_Tiff_Decoder(TTiff_Codec Codec, std::uint32_t Width = 0,
                                                 std::uint32_t T4Options = 0, bool ReverseBits = false);

// The most bytes a codec yields per stored byte, for checks before anything is allocated (for
// the CCITT codings a bound that real bilevel strips keep to).
std::size_t Tiff_Codec_Max_Expansion(TTiff_Codec Codec);
