// The samples of a GeoTIFF directory: strips and tiles decoded, predictors undone and values
// converted as stored; the held elevations, point lookups, the XYZ export and the model summary.

#include "coords/GeoTiff.h"

#include "coords/TiffDecoders.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

// ------------------------------------------------------------ samples

int TTIFFImage::Bytes_Per_Sample() const
{
    // The product is taken in 64 bits and line-capped below before it narrows to int, so a huge
    // bit depth in the file can't wrap round to a size that looks valid.
    const std::uint64_t bits = static_cast<std::uint64_t>(FBits.empty() ? 0 : FBits[0]) * FPixelSamples;
    const int b = static_cast<int>(std::min<std::uint64_t>(bits / 8, 1u << 20));
    const TDSpDataType kind = GetDataType(0);
    // Zero marks a kind with no size here. The test below compares the size from the bit depth
    // with the size from the data type, so a 16-bit file typed as dspFloat32 (2 against 4) is
    // refused instead of being misread.
    const int kind_size = kind == dspUInt8 || kind == dspInt8 ? 1
                          : kind == dspUInt16 || kind == dspInt16 ? 2
                          : kind == dspUInt32 || kind == dspInt32 || kind == dspFloat32 ? 4
                          : kind == dspFloat64 ? 8 : 0;
    // One sample per pixel, as elevation models hold them.
    if (FPixelSamples != 1 || bits % 8 != 0 || b != kind_size || kind_size == 0)
        throw Exception("Need more code here (size=" + std::to_string(b) + "), this data type has not been implemented.");
    // Predictor 3 rearranges the bytes of floating-point numbers, so integer kinds can't carry it.
    // Predictor 2 is accepted for floats as well; Convert_Block then adds up their bit patterns as
    // integers.
    if (FPredictor > 3 || (FPredictor == 3 && kind != dspFloat32 && kind != dspFloat64))
        throw Exception("Need more code here, currently only handles single values");
    return b;
}

// Turns one block of decoded bytes into W * H doubles, row by row. Bytes must hold at least W * H
// samples, and it is changed in place when predictor 3 is undone, so the same buffer can't be
// converted twice. Each row starts afresh, because the predictors never carry a difference from
// one row to the next.
void TTIFFImage::Convert_Block(std::vector<std::uint8_t>& Bytes, std::uint64_t W, std::uint64_t H, bool Big,
                               std::vector<double>& Out) const
{
    const int B = Bytes_Per_Sample();
    const TDSpDataType kind = GetDataType(0);
    Out.resize(static_cast<std::size_t>(W * H));
    const std::size_t row_bytes = static_cast<std::size_t>(W) * B;
    std::vector<std::uint8_t> planes;
    for (std::uint64_t r = 0; r < H; ++r) {
        std::uint8_t* row = Bytes.data() + r * row_bytes;
        double* out = Out.data() + r * W;
        // The stored bits of sample j as an unsigned number.
        std::vector<std::uint64_t> raw(static_cast<std::size_t>(W));
        // The byte sums wrap at 256, so 250 followed by a difference of 10 gives 4. They must be
        // complete for the whole row before any sample is gathered, since the bytes of one sample
        // lie W apart.
        if (FPredictor == 3) {
            // Byte differences over the whole row, then the bytes of each sample gathered from
            // planes that run from the most significant byte to the least, whatever the file's
            // byte order (as GDAL reads them).
            for (std::size_t k = 1; k < row_bytes; ++k)
                row[k] = static_cast<std::uint8_t>(row[k] + row[k - 1]);
            // With W = 3 and B = 4, sample 1 is built from bytes 1, 4, 7 and 10 of the row, the
            // first of them ending up as the most significant.
            for (std::size_t j = 0; j < W; ++j) {
                std::uint64_t v = 0;
                for (int p = 0; p < B; ++p)
                    v = v << 8 | row[j + static_cast<std::size_t>(W) * p];
                raw[j] = v;
            }
        } else {
            // Assembles the number in the file's byte order without depending on the machine's
            // own: bytes 01 02 become 258 when Big is set and 513 when it is not.
            for (std::size_t j = 0; j < W; ++j) {
                const std::uint8_t* p = row + j * B;
                std::uint64_t v = 0;
                if (Big)
                    for (int k = 0; k < B; ++k)
                        v = v << 8 | p[k];
                else
                    for (int k = B - 1; k >= 0; --k)
                        v = v << 8 | p[k];
                raw[j] = v;
            }
            // Horizontal differences apply to whole samples, not bytes, so they are summed only
            // after the byte order has been resolved.
            if (FPredictor == 2) {
                // The sums must wrap at the sample's width: for two bytes, 65535 plus a difference
                // of 2 gives 1. Eight bytes need their own case because shifting a 64-bit number
                // by 64 is undefined.
                const std::uint64_t mask = B == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * B)) - 1;
                for (std::size_t j = 1; j < W; ++j)
                    raw[j] = (raw[j] + raw[j - 1]) & mask;
            }
        }
        // The narrowing cast gives the bits their meaning before they become a double: 0xFFFF is
        // 65535 as dspUInt16 but -1 as dspInt16. Floats are reinterpreted bit for bit, not
        // converted from the integer.
        for (std::size_t j = 0; j < W; ++j) {
            const std::uint64_t v = raw[j];
            switch (kind) {
            case dspUInt8: out[j] = static_cast<double>(static_cast<std::uint8_t>(v)); break;
            case dspInt8: out[j] = static_cast<double>(static_cast<std::int8_t>(v)); break;
            case dspUInt16: out[j] = static_cast<double>(static_cast<std::uint16_t>(v)); break;
            case dspInt16: out[j] = static_cast<double>(static_cast<std::int16_t>(v)); break;
            case dspUInt32: out[j] = static_cast<double>(static_cast<std::uint32_t>(v)); break;
            case dspInt32: out[j] = static_cast<double>(static_cast<std::int32_t>(v)); break;
            case dspFloat32: out[j] = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(v))); break;
            case dspFloat64: out[j] = std::bit_cast<double>(v); break;
            default: out[j] = 0; break;
            }
        }
    }
}

// Lists the blocks that cover the image and prepares their decoder. All sizes and offsets are
// compared with the file here, because Read_Block later indexes the offset and count tables and
// allocates its buffers without testing them again.
TTIFFImage::TBlock_Plan TTIFFImage::Plan_Blocks(TTiff_Stream& Str, bool Tiles, std::uint64_t Bits_Per_Pixel) const
{
    TBlock_Plan plan;
    plan.Tiles = Tiles;
    plan.Bits_Per_Pixel = Bits_Per_Pixel;
    // The starting value has no effect on uncompressed files: ctNone makes no decoder, and the
    // expansion factor further down is then 1.
    TTiff_Codec codec = TTiff_Codec::PackBits;
    switch (FCompression) {
    case ctNone: break;
    case ctPackedBits: codec = TTiff_Codec::PackBits; break;
    case ctLZW: codec = TTiff_Codec::LZW; break;
    case ctFax3: codec = TTiff_Codec::Fax3; break;
    case ctFaxRLE: codec = TTiff_Codec::FaxRLE; break;
    case ctFaxRLEW: codec = TTiff_Codec::FaxRLEW; break;
    case ctLZ77: codec = TTiff_Codec::Deflate; break;
    case ctThunderscan: codec = TTiff_Codec::ThunderScan; break;
    default:
        throw Exception(Format_Args("Error: Cannot load image. Compression method %d is not supported for TIF/TIFF files. ",
                                    {static_cast<int>(FCompression)}));
    }
    // The decoder works with the row width of its blocks, which is the full tile width for tiles,
    // padding included, and the image width for strips.
    if (FCompression != ctNone)
        plan.Decoder = Make_Tiff_Decoder(codec, Tiles ? FTileColumns : FColumns, FGroup3Options, FFillOrder == 2);

    // The blocks and what each must yield, checked against the file before anything is read.
    const std::vector<std::uint32_t>& offsets = Tiles ? FTileOffsets : FStripOffsets;
    const std::vector<std::uint32_t>& counts = Tiles ? FTileByteCounts : FStripByteCounts;
    const char* what = Tiles ? "tile" : "strip";
    if (Tiles) {
        if (FTileColumns == 0 || FTileRows == 0)
            Str.Damaged("its tiles have no width or length");
        // Rounds up so that a partly filled tile counts: 1000 columns in tiles of 256 need (1000 +
        // 255) / 256 = 4 across. Widening to 64 bits first keeps the addition from overflowing.
        const std::uint64_t across = (static_cast<std::uint64_t>(FColumns) + FTileColumns - 1) / FTileColumns;
        const std::uint64_t down = (static_cast<std::uint64_t>(FRows) + FTileRows - 1) / FTileRows;
        // Only too few offsets are an error; entries beyond those needed are ignored.
        if (across * down > offsets.size())
            Str.Damaged(Format_Args("it lists %s tiles where its size needs %s",
                                    {std::to_string(offsets.size()), std::to_string(across * down)}));
        // Tiles run left to right, then down: with 4 across and 256 by 256 tiles, tile 5 starts at
        // column 256, row 256. Tiles on the right and bottom edges keep their full size here, so
        // whoever uses their values must clip them to the image.
        for (std::uint64_t t = 0; t < across * down; ++t)
            plan.Blocks.push_back({FTileColumns * (t % across), FTileRows * (t / across), FTileColumns, FTileRows});
    } else {
        // A missing or zero row count is raised to 1 to keep the division below valid.
        const std::uint64_t per = std::max<std::uint32_t>(FRowsPerStrip, 1);
        const std::uint64_t strips = (static_cast<std::uint64_t>(FRows) + per - 1) / per;
        if (strips > offsets.size())
            Str.Damaged(Format_Args("it lists %s strips where its rows need %s",
                                    {std::to_string(offsets.size()), std::to_string(strips)}));
        // The last strip holds just the rows that remain: 10 rows at 4 per strip give strips of 4,
        // 4 and 2. Strips therefore never reach past the image, unlike tiles.
        for (std::uint64_t k = 0; k < strips; ++k)
            plan.Blocks.push_back({0, k * per, FColumns, std::min<std::uint64_t>(per, FRows - k * per)});
    }
    // The most output one stored byte can give with this codec. It lets the loop refuse a block
    // whose stored data could not possibly fill its pixels, before Read_Block allocates memory for
    // them.
    const std::uint64_t expansion = plan.Decoder ? Tiff_Codec_Max_Expansion(codec) : 1;
    for (std::size_t i = 0; i < plan.Blocks.size(); ++i) {
        const std::uint64_t need = plan.Need(i);
        const int n = static_cast<int>(i);
        // Compressed data has no other clue to its length, so it must have a byte count. An
        // uncompressed block without one is accepted if the bytes its pixels need fit in the file.
        if (plan.Decoder || i < counts.size()) {
            if (i >= counts.size())
                Str.Damaged(Format_Args("%s %d has no byte count", {what, n}));
            const std::uint64_t stored = counts[i];
            // The sum is made in 64 bits, as two 32-bit values near their limit would otherwise
            // wrap to a small number and pass.
            if (static_cast<std::uint64_t>(offsets[i]) + stored > Str.Size)
                Str.Damaged(Format_Args("%s %d lies beyond the end of the file", {what, n}));
            if (plan.Decoder ? need > stored * expansion : need > stored)
                Str.Damaged(Format_Args("%s %d holds fewer bytes than its pixels need", {what, n}));
        } else if (static_cast<std::uint64_t>(offsets[i]) + need > Str.Size)
            Str.Damaged(Format_Args("%s %d lies beyond the end of the file", {what, n}));
    }
    return plan;
}

void TTIFFImage::Read_Block(TTiff_Stream& Str, TBlock_Plan& Plan, std::size_t I, std::vector<std::uint8_t>& Bytes) const
{
    const std::vector<std::uint32_t>& offsets = Plan.Tiles ? FTileOffsets : FStripOffsets;
    const std::vector<std::uint32_t>& counts = Plan.Tiles ? FTileByteCounts : FStripByteCounts;
    const std::uint64_t need = Plan.Need(I);
    Bytes.assign(static_cast<std::size_t>(need), 0);
    if (!Plan.Decoder) {
        Str.Read(offsets[I], Bytes.data(), need, Plan.Tiles ? "A tile" : "A strip");
        return;
    }
    // The buffer for stored bytes belongs to the plan, so its memory is reused from block to
    // block. The count exists for every block here, since Plan_Blocks refuses a compressed block
    // without one.
    Plan.Stored.resize(counts[I]);
    Str.Read(offsets[I], Plan.Stored.data(), Plan.Stored.size(), Plan.Tiles ? "A tile" : "A strip");
    // Decode reports how many bytes it produced. A short result is an error, because the zeros
    // left at the end of Bytes would otherwise pass for real samples.
    if (Plan.Decoder->Decode(Plan.Stored.data(), Plan.Stored.size(), Bytes.data(), Bytes.size()) < need)
        Str.Damaged(Format_Args("%s %d decodes to fewer bytes than its pixels need",
                                {Plan.Tiles ? "tile" : "strip", static_cast<int>(I)}));
}

// Returns one block as decoded bytes, with no predictor undone and no conversion. It doesn't call
// Bytes_Per_Sample, so pixels of several samples or of fewer than 8 bits are accepted too, taking
// the first sample's depth for all of them. Each call plans and checks all blocks again, which
// makes it costly in a loop.
std::vector<std::uint8_t> TTIFFImage::Block_Bytes(TTiff_Stream& Str, std::size_t Index)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(FBits.empty() ? 0 : FBits[0]) * FPixelSamples;
    TBlock_Plan plan = Plan_Blocks(Str, FTiled, bits);
    if (Index >= plan.Blocks.size())
        throw EArgumentOutOfRangeException("Block " + std::to_string(Index) + " is out of range.");
    std::vector<std::uint8_t> bytes;
    Read_Block(Str, plan, Index, bytes);
    return bytes;
}

// Shared loop of the elevation readers and GetZMinMax: plans, reads and converts each block in
// order, then hands it to visit. Line is a log format with one %d for the block count. The values
// passed to visit are overwritten by the next block, so it must copy what it wants to keep.
// Unsupported sample kinds and bad block tables throw before the gauge appears.
template <class Visit>
void TTIFFImage::For_Each_Block(TTiff_Stream& Str, bool Tiles, const char* Line, Visit visit)
{
    const int B = Bytes_Per_Sample();
    TBlock_Plan plan = Plan_Blocks(Str, Tiles, static_cast<std::uint64_t>(B) * 8);
    ILogger& log = *Current_Logger;
    log.SetGaugeVisible(true);
    log.Add(Format_Args(Line, {static_cast<int>(plan.Blocks.size())}));
    // The destructor hides the gauge on every way out of the loop, including an exception from a
    // damaged block or from visit.
    struct Hide {
        ILogger& log;
        ~Hide() { log.Hide_Gauges(); }
    } hide{log};
    // Both buffers are declared outside the loop so that their memory serves all blocks.
    std::vector<std::uint8_t> bytes;
    std::vector<double> values;
    for (std::size_t i = 0; i < plan.Blocks.size(); ++i) {
        Read_Block(Str, plan, i, bytes);
        Convert_Block(bytes, plan.Blocks[i].W, plan.Blocks[i].H, FBigEndian, values);
        visit(plan.Blocks[i], values);
        log.Percent(static_cast<double>(i + 1), static_cast<double>(plan.Blocks.size()));
    }
}

// Loads all samples into Elevations, handing tiled files to ReadElevationsT. Failures are thrown,
// so the result is never false.
bool TTIFFImage::ReadElevations(TTiff_Stream& Str)
{
    if (FTiled)
        return ReadElevationsT(Str);
    std::vector<double> held;
    For_Each_Block(Str, false, "Iterating over the %d strips in the TIFF", [&](const TBlock& b, const std::vector<double>& v) {
        // Allocated once the blocks have been checked against the file.
        if (held.empty())
            held.resize(static_cast<std::size_t>(FColumns) * FRows);
        // Blocks arrive row by row, but the held grid is stored column by column: with 3 rows,
        // column 2, row 1 goes to index 2 * 3 + 1 = 7. A strip spans the full width, so only its Y
        // has to be added.
        for (std::uint64_t r = 0; r < b.H; ++r)
            for (std::uint64_t c = 0; c < b.W; ++c)
                held[c * FRows + b.Y + r] = v[r * b.W + c];
    });
    // Moved in only after the last strip, so an exception on the way leaves the earlier Elevations
    // as they were.
    Elevations = std::move(held);
    return true;
}

// The tiled counterpart of ReadElevations, and stricter: it takes floating-point samples only,
// while strips may also hold integers. It fills the same column-by-column layout.
bool TTIFFImage::ReadElevationsT(TTiff_Stream& Str)
{
    const TDSpDataType kind = GetDataType(0);
    if (kind != dspFloat32 && kind != dspFloat64)
        throw Exception("Error: Elevations must be floating point");
    if (FDataType.size() != 1)
        throw Exception("Error: Elevations must be single level");
    std::vector<double> held;
    For_Each_Block(Str, true, "Loading elevations: Iterating over the %d tiles in the TIFF",
                   [&](const TBlock& b, const std::vector<double>& v) {
                       if (held.empty())
                           held.resize(static_cast<std::size_t>(FColumns) * FRows);
                       // Cuts off the padding of edge tiles: in 1000 columns, the tile at X = 768
                       // contributes 232 of its 256. The index into v must still step by the full
                       // b.W, because the padding is present in the values.
                       const std::uint64_t w = std::min<std::uint64_t>(b.W, FColumns - b.X);
                       const std::uint64_t h = std::min<std::uint64_t>(b.H, FRows - b.Y);
                       for (std::uint64_t r = 0; r < h; ++r)
                           for (std::uint64_t c = 0; c < w; ++c)
                               held[(b.X + c) * FRows + b.Y + r] = v[r * b.W + c];
                   });
    Elevations = std::move(held);
    return true;
}

// Scans the file itself and neither uses nor fills Elevations. NaN and samples exactly equal to
// FNoData are left out; if nothing else is found, the range stays as Init_Real_Range set it.
void TTIFFImage::GetZMinMax(TTiff_Stream& Str, double& ZMin, double& ZMax)
{
    Init_Real_Range(ZMin, ZMax);
    For_Each_Block(Str, FTiled, FTiled ? "Iterating over the %d tiles in the TIFF" : "Iterating over the %d strips in the TIFF",
                   [&](const TBlock& b, const std::vector<double>& v) {
                       const std::uint64_t w = std::min<std::uint64_t>(b.W, FColumns - b.X);
                       const std::uint64_t h = std::min<std::uint64_t>(b.H, FRows - b.Y);
                       for (std::uint64_t r = 0; r < h; ++r)
                           for (std::uint64_t c = 0; c < w; ++c)
                               if (const double z = v[r * b.W + c]; !std::isnan(z) && z != FNoData)
                                   Update_Real_Range(ZMin, ZMax, z);
                   });
}

// Looks up the elevation at a model coordinate. The first call loads the whole grid from Str;
// later calls answer from memory and don't read Str.
double TTIFFImage::GetElevation(TTiff_Stream& Str, double X, double Y, double Null_Value, bool Interpolate)
{
    if (Elevations.empty())
        ReadElevations(Str);
    const double north = North(), west = West(), dx = PixelSizeX(), dy = PixelSizeY();
    // A model of the file's that cannot place the point (no scale, numbers that are none)
    // gives no elevation.
    if (!std::isfinite(north) || !std::isfinite(west) || !std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(X) ||
        !std::isfinite(Y) || dx == 0 || dy == 0)
        return Null_Value;
    // Only the north and west borders are tested here, with a tolerance of 0.001 model units.
    // Beyond the east or south border the two methods differ: Nearest takes the edge sample, while
    // Bilinear gives no data once the point is a full pixel past the last sample.
    if (!(Y <= north + 0.001 && X >= west - 0.001))
        return Null_Value;
    // The relative tolerance absorbs rounding in the last digits: for an FNoData of -9999 it is
    // about 1e-8.
    const auto is_no_data = [this](double z) {
        return z == FNoData || std::fabs(z - FNoData) <= 1e-12 * std::max(std::fabs(z), std::fabs(FNoData));
    };
    const double z = Interpolate ? Bilinear(X, Y) : Nearest(X, Y);
    return is_no_data(z) ? Null_Value : z;
}

// Expects the finite, nonzero model values that GetElevation has already checked.
double TTIFFImage::Nearest(double X, double Y) const
{
    const double north = North(), west = West(), dx = PixelSizeX(), dy = PixelSizeY();
    const std::int64_t cols = FColumns, rows = FRows;
    {  // nearest sample, rounded half to even; points east or south take the edge sample
        // Sample centres lie on whole multiples of the pixel size from the corner. With west = 100
        // and dx = 10, X = 125 gives 2.5 and rounds to column 2, while 135 gives 3.5 and rounds to
        // 4.
        const double fc = std::nearbyint(std::fabs(X - west) / dx);
        const double fr = std::nearbyint((north - Y) / dy);
        // The limits are applied while the value is still a double, because converting one too
        // large for a 64-bit integer is undefined. Anything below zero becomes -1, which the range
        // tests below catch.
        const std::int64_t col = static_cast<std::int64_t>(std::min<double>(std::max(fc, -1.0), static_cast<double>(cols - 1)));
        const std::int64_t row = static_cast<std::int64_t>(std::min<double>(std::max(fr, -1.0), static_cast<double>(rows - 1)));
        if (col < 0 || col >= cols) {
            Current_Logger->Add(Format_Args("Error: column is out of range (%d)", {static_cast<long long>(col)}));
            return 0;
        }
        if (row < 0 || row >= rows) {
            Current_Logger->Add(Format_Args("Error: row is out of range (%d)", {static_cast<long long>(row)}));
            return 0;
        }
        return Elevation(col, row);
    }
}

// Weights the four samples around the point by its distance from them. FNoData as a result means
// no value, which GetElevation turns into the caller's Null_Value.
double TTIFFImage::Bilinear(double X, double Y) const
{
    const double north = North(), west = West(), dx = PixelSizeX(), dy = PixelSizeY();
    const std::int64_t cols = FColumns, rows = FRows;
    // Points north of North or west of West within the tolerance take the first row or column.
    const double fc0 = std::max(0.0, std::floor(std::fabs(X - west) / dx));
    const double fr0 = std::max(0.0, std::floor((north - Y) / dy));
    // Compared as doubles, so a far-away point is turned down before the conversion to integer.
    if (fc0 > static_cast<double>(cols - 1) || fr0 > static_cast<double>(rows - 1))
        return FNoData;
    const std::int64_t c0 = static_cast<std::int64_t>(fc0), r0 = static_cast<std::int64_t>(fr0);
    // In the last column or row the neighbour is the sample itself, so the value stays constant in
    // that direction instead of reading past the grid.
    const std::int64_t c1 = std::min(c0 + 1, cols - 1), r1 = std::min(r0 + 1, rows - 1);
    // The share of the way from c0 to c1: with west = 100, dx = 10 and X = 127, c0 is 2 and fx is
    // 0.7.
    const double fx = std::fabs((west + static_cast<double>(c0) * dx - X) / dx);
    const double fy = std::fabs((north - static_cast<double>(r0) * dy - Y) / dy);
    const double z00 = Elevation(c0, r0), z10 = Elevation(c1, r0), z01 = Elevation(c0, r1), z11 = Elevation(c1, r1);
    // One missing corner voids the result, even if its weight is zero, because blending the marker
    // value in would give a false height.
    if (z00 == FNoData || z10 == FNoData || z01 == FNoData || z11 == FNoData)
        return FNoData;
    // The weights add up to 1. For samples 10, 20 (east), 30 (south) and 40 with fx = 0.7 and fy =
    // 0.5, the terms are 1.5 + 7 + 4.5 + 14 = 27.
    return z00 * (1 - fx) * (1 - fy) + z10 * fx * (1 - fy) + z01 * (1 - fx) * fy + z11 * fx * fy;
}

// Writes one "X Y Z" line per sample, from the north row down and west to east. It doesn't load
// anything: without held elevations no file is written. No-data samples are exported with their
// stored value.
void TTIFFImage::ExportElevations(const std::string& Filename) const
{
    if (Elevations.empty())
        return;
    const double north = North(), west = West(), dx = PixelSizeX(), dy = PixelSizeY();
    std::string text;
    for (std::uint32_t r = 0; r < FRows; ++r) {
        const double y = north - r * dy;
        for (std::uint32_t c = 0; c < FColumns; ++c) {
            const double x = west + c * dx;
            text.append(Float_To_General_Text(x, Fixed_Format)).append(" ");
            text.append(Float_To_General_Text(y, Fixed_Format)).append(" ");
            text.append(Float_To_General_Text(Elevation(c, r), Fixed_Format)).append("\r\n");
        }
    }
    // The whole text is built in memory first, so the file is written in a single step once every
    // line is ready.
    TMemoryStream out(text);
    Atomic_Write_Stream(Filename, &out, "elevation export");
}

// Appends a readable summary to lst, or nothing at all when the key directory has no more than 6
// entries.
void TTIFFImage::ModelSpecs(std::vector<std::string>& lst) const
{
    if (FGeoKeyDirectory.size() <= 6)
        return;
    lst.push_back(std::string(25, '-'));
    lst.push_back("GeoTIFF Model Values");
    lst.push_back(FPixelIsArea ? "Raster Pixel is an Area" : "Raster Pixel is a Point");
    lst.push_back(Format_Args("Size: %d columns x %d rows", {static_cast<long long>(FColumns), static_cast<long long>(FRows)}));
    lst.push_back(Format_Args("Raster NoData: %g", {FNoData}));
    lst.push_back("Model Tie Points");
    // Prints whole triples only; leftover numbers at the end are skipped. A GeoTIFF tie point is
    // six numbers, raster position then model position, so it takes two lines.
    for (std::size_t i = 0; i + 2 < FModelTiePoints.size(); i += 3)
        lst.push_back(Format_Args("%12g, %12g, %12g", {FModelTiePoints[i], FModelTiePoints[i + 1], FModelTiePoints[i + 2]}));
    lst.push_back("Model Pixel Scale");
    for (std::size_t i = 0; i + 2 < FModelPixelScale.size(); i += 3)
        lst.push_back(Format_Args("%12g, %12g, %12g", {FModelPixelScale[i], FModelPixelScale[i + 1], FModelPixelScale[i + 2]}));
    lst.push_back(std::string(25, '-'));
    lst.push_back("Corner Coordinates (from Model Tie Points):");
    if (FModelTiePoints.size() >= 5) {
        // Entries 3 and 4 are the model X and Y of the first tie point, which is taken as the
        // upper left sample.
        const double left = FModelTiePoints[3], top = FModelTiePoints[4];
        // One less than the column count, since this is the position of the last sample and not
        // the outer edge: 101 columns of 10 from 500000 end at 501000.
        const double right = left + (static_cast<double>(FColumns) - 1) * PixelSizeX();
        const double bottom = top - (static_cast<double>(FRows) - 1) * PixelSizeY();
        lst.push_back(Format_Args(" Upper Left  (%11.3n, %11.3n) ", {left, top}));
        lst.push_back(Format_Args(" Lower Left  (%11.3n, %11.3n) ", {left, bottom}));
        lst.push_back(Format_Args(" Upper Right (%11.3n, %11.3n) ", {right, top}));
        lst.push_back(Format_Args(" Lower Right (%11.3n, %11.3n) ", {right, bottom}));
    }
    lst.push_back(std::string(50, '-'));
}

