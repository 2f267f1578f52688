/*
 * Reads the directories of a TIFF file with their GeoTIFF tags and turns georeferenced images into
 * rasters and raster properties. TGeoTIFF::Open checks the header, follows the directory chain and
 * hands the raw entries of each directory to a TTIFFImage, which decodes the tags, derives data
 * types and looks for a coordinate system PROJ accepts. Images that pass IsGeoTIFF are listed as
 * rasters; Image maps a raster index to its directory. Directories and tag values are read through
 * TTiff_Stream, which checks bounds and applies the byte order. Damage ends Open with EReadError,
 * while an unsupported tag costs only its own directory.
 */
#include "coords/GeoTiff.h"

#include "coords/ConverterTransforms.h"
#include "coords/CoordinateTransform.h"
#include "coords/ProjDefinitions.h"
#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

const char* const Need_More_Code_Type = "Need more code here, this data type has not been implemented.";

// Tags the reader keeps.
enum : std::uint16_t {
    tagNewSubfileType = 254, tagImageWidth = 256, tagImageLength = 257, tagBitsPerSample = 258,
    tagCompression = 259, tagPhotometric = 262, tagFillOrder = 266, tagImageDescription = 270,
    tagStripOffsets = 273, tagSamplesPerPixel = 277, tagRowsPerStrip = 278, tagStripByteCounts = 279,
    tagPlanarConfig = 284, tagT4Options = 292, tagPredictor = 317, tagColorMap = 320, tagTileWidth = 322,
    tagTileLength = 323, tagTileOffsets = 324, tagTileByteCounts = 325, tagExtraSamples = 338,
    tagSampleFormat = 339, tagSMinSampleValue = 340, tagSMaxSampleValue = 341, tagModelPixelScale = 33550,
    tagModelTiepoint = 33922, tagModelTransformation = 34264, tagGeoKeyDirectory = 34735,
    tagGeoDoubleParams = 34736, tagGeoAsciiParams = 34737, tagGDALMetadata = 42112, tagGDALNoData = 42113
};

// TIFF field types.
enum : std::uint16_t {
    ftBYTE = 1, ftASCII = 2, ftSHORT = 3, ftLONG = 4, ftRATIONAL = 5, ftSBYTE = 6, ftUNDEFINED = 7, ftSSHORT = 8,
    ftSLONG = 9, ftSRATIONAL = 10, ftFLOAT = 11, ftDOUBLE = 12
};

void Log(const std::string& line) { Current_Logger->Add(line); }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

} // namespace

// Codes 8 and 32946 are both in use for Deflate and share one kind. An unknown code gives
// ctUnknown instead of raising, so the directory can still be built and its other tags read.
TTIFFCompression Tiff_Compression_Kind(std::uint32_t Value)
{
    switch (Value) {
    case 1: return ctNone;
    case 2: return ctFaxRLE;
    case 3: return ctFax3;
    case 4: return ctFax4;
    case 5: return ctLZW;
    case 6: return ctOJPEG;
    case 7: return ctJPEG;
    case 8:
    case 32946: return ctLZ77;
    case 32766: return ctNext;
    case 32771: return ctFaxRLEW;
    case 32773: return ctPackedBits;
    case 32809: return ctThunderscan;
    case 32895: return ctIT8CTPAD;
    case 32896: return ctIT8LW;
    case 32897: return ctIT8MP;
    case 32898: return ctIT8BL;
    case 32908: return ctPixarFilm;
    case 32909: return ctPixarLog;
    case 32947: return ctDCS;
    case 34661: return ctJBIG;
    default: return ctUnknown;
    }
}

// An unknown type has size 0, which makes Entry_Bytes return no bytes whatever the count says. The
// list readers therefore check the type before they index into the result.
int Tiff_Type_Size(std::uint16_t DataType)
{
    switch (DataType) {
    case ftBYTE: case ftASCII: case ftSBYTE: case ftUNDEFINED: return 1;
    case ftSHORT: case ftSSHORT: return 2;
    case ftLONG: case ftSLONG: case ftFLOAT: return 4;
    case ftRATIONAL: case ftSRATIONAL: case ftDOUBLE: return 8;
    default: return 0;
    }
}

// ------------------------------------------------------------ the file

void TTiff_Stream::Read(std::uint64_t Offset, void* Buffer, std::uint64_t Count, const char* What)
{
    // Written as a subtraction after the first test, so no sum can overflow. With Size 100, Offset
    // 90 and Count 20, 20 exceeds the 10 bytes left and the file is reported as damaged.
    if (Offset > Size || Count > Size - Offset)
        Damaged(Format_Args("%s at offset %s (%s bytes) lies beyond the end of the file (%s bytes)",
                            {What, std::to_string(Offset), std::to_string(Count), std::to_string(Size)}));
    if (Count == 0)
        return;
    // A stream that failed once refuses further reads until its state is cleared.
    File.clear();
    File.seekg(static_cast<std::streamoff>(Offset));
    if (!File.read(static_cast<char*>(Buffer), static_cast<std::streamsize>(Count)))
        Damaged(Format_Args("%s at offset %s cannot be read", {What, std::to_string(Offset)}));
}

std::uint16_t TTiff_Stream::U16(const std::uint8_t* p) const
{
    // The bytes 01 00 are 256 in a big-endian file and 1 in a little-endian one.
    return Big ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
}

std::uint32_t TTiff_Stream::U32(const std::uint8_t* p) const
{
    // Each byte is widened before the shift: as a plain int, a byte of 0x80 or more shifted by 24
    // would not fit.
    return Big ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3])
               : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
}

std::uint64_t TTiff_Stream::U64(const std::uint8_t* p) const
{
    // U32 has already ordered the bytes within each half; only the order of the halves is left to
    // decide.
    const std::uint64_t a = U32(p), b = U32(p + 4);
    return Big ? (a << 32 | b) : (b << 32 | a);
}

void TTiff_Stream::Damaged(const std::string& Why) const
{
    // Does not return; Read and Entry_Bytes rely on that to stop before they use a bad offset or
    // length.
    throw EReadError("Error: File " + Quoted(FileName) + " is damaged: " + Why + ".");
}

// ------------------------------------------------------------ building a directory

namespace {

// The bytes of an entry's values: from the entry itself when they fit in its four bytes, else
// from the file at its offset.
std::vector<std::uint8_t> Entry_Bytes(TTiff_Stream& Str, const TIFDEntry& e)
{
    // Multiplied in 64 bits, since a 32-bit count times 8 can exceed 32 bits. Two SHORT values
    // take 4 bytes and lie in the entry itself; three take 6 and lie in the file at Offset.
    const std::uint64_t bytes = static_cast<std::uint64_t>(e.Count) * static_cast<std::uint64_t>(Tiff_Type_Size(e.DataType));
    if (bytes <= 4)
        return std::vector<std::uint8_t>(e.Raw, e.Raw + bytes);
    // Tested before the buffer is created, so a damaged count cannot ask for more memory than the
    // file is long.
    if (bytes > Str.Size)
        Str.Damaged("the values of tag " + std::to_string(e.Tag) + " are longer than the file");
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bytes));
    Str.Read(e.Offset, out.data(), bytes, ("The values of tag " + std::to_string(e.Tag)).c_str());
    return out;
}

std::vector<std::uint16_t> Read_U16_List(TTiff_Stream& Str, const TIFDEntry& e)
{
    if (e.DataType != ftSHORT && e.DataType != ftSSHORT)
        throw ETiff_Unsupported_Tag(Need_More_Code_Type);
    const std::vector<std::uint8_t> b = Entry_Bytes(Str, e);
    // Two bytes per value were fetched for this count, so the loop stays within b.
    std::vector<std::uint16_t> out(e.Count);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = Str.U16(b.data() + 2 * i);
    return out;
}

std::vector<std::uint32_t> Read_U32_List(TTiff_Stream& Str, const TIFDEntry& e)
{
    // The type first: the count is checked against the file only for types of a known size.
    if (e.DataType != ftSHORT && e.DataType != ftSSHORT && e.DataType != ftLONG && e.DataType != ftSLONG)
        throw ETiff_Unsupported_Tag(Need_More_Code_Type);
    const std::vector<std::uint8_t> b = Entry_Bytes(Str, e);
    std::vector<std::uint32_t> out(e.Count);
    // Offsets and byte counts may be stored as SHORT or LONG; both are widened to one list type,
    // so callers need not care.
    if (e.DataType == ftSHORT || e.DataType == ftSSHORT)
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = Str.U16(b.data() + 2 * i);
    else if (e.DataType == ftLONG || e.DataType == ftSLONG)
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = Str.U32(b.data() + 4 * i);
    else
        throw ETiff_Unsupported_Tag(Need_More_Code_Type);
    return out;
}

std::vector<double> Read_Double_List(TTiff_Stream& Str, const TIFDEntry& e)
{
    if (e.DataType != ftFLOAT && e.DataType != ftDOUBLE)
        throw ETiff_Unsupported_Tag(Need_More_Code_Type);
    const std::vector<std::uint8_t> b = Entry_Bytes(Str, e);
    std::vector<double> out(e.Count);
    // The byte order is settled on the integer first, and its bits are then taken as the
    // floating-point value: 3F 80 00 00 in a big-endian file is 0x3F800000, that is 1.0.
    if (e.DataType == ftFLOAT)
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::bit_cast<float>(Str.U32(b.data() + 4 * i));
    else if (e.DataType == ftDOUBLE)
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::bit_cast<double>(Str.U64(b.data() + 8 * i));
    else
        throw ETiff_Unsupported_Tag(Need_More_Code_Type);
    return out;
}

std::string Read_Ascii(TTiff_Stream& Str, const TIFDEntry& e)
{
    if (e.DataType != ftASCII)
        throw ETiff_Unsupported_Tag("Error in GeoTIFF file reading ASCII data.");
    const std::vector<std::uint8_t> b = Entry_Bytes(Str, e);
    std::string s(b.begin(), b.end());
    // The count of a TIFF text includes its closing zero byte. One is removed; a text stored
    // without it stays whole.
    if (!s.empty() && s.back() == '\0')
        s.pop_back();
    return s;
}

// The first value of a single-valued tag.
std::uint32_t Single_Value(TTiff_Stream& Str, const TIFDEntry& e)
{
    // A value shorter than four bytes sits at the front of the field, so it is read from Raw by
    // its own width. In a big-endian file SHORT 5 is stored as 00 05 00 00, which Offset would
    // show as 327680.
    if (e.DataType == ftSHORT || e.DataType == ftSSHORT)
        return Str.U16(e.Raw);
    if (e.DataType == ftBYTE || e.DataType == ftSBYTE || e.DataType == ftUNDEFINED)
        return e.Raw[0];
    return e.Offset;
}

} // namespace

// Tags are decoded first, because the steps below combine several of them. An unsupported tag
// raises out of the constructor, so no half-read image comes into being.
TTIFFImage::TTIFFImage(TTiff_Stream& Str, const std::vector<TIFDEntry>& IFDs, bool Big) : FBigEndian(Big)
{
    for (const TIFDEntry& e : IFDs)
        Read_Tag(Str, e);

    // Zero, or more rows than the image has, means that one strip holds the whole image.
    if (FRowsPerStrip == 0 || FRowsPerStrip > FRows)
        FRowsPerStrip = FRows;
    // Without the tag the samples count as unsigned integers, which is TIFF's default. The format
    // of the first sample is applied to all of them.
    const std::uint16_t format = FSampleFormat.empty() ? 1 : FSampleFormat[0];
    FDataType.clear();
    // FDataType gets one entry per entry of FBits, and the default limits below follow its length.
    // A combination not listed stays dspUntyped, which IsValidImage refuses for the first sample.
    // Samples of 4 bits are typed as dspUInt8.
    for (const std::uint16_t bits : FBits) {
        TDSpDataType t = dspUntyped;
        if (format == 1)
            t = bits == 4 || bits == 8 ? dspUInt8 : bits == 16 ? dspUInt16 : bits == 32 ? dspUInt32 : dspUntyped;
        else if (format == 2)
            t = bits == 8 ? dspInt8 : bits == 16 ? dspInt16 : bits == 32 ? dspInt32 : dspUntyped;
        else if (format == 3)
            t = bits == 32 ? dspFloat32 : bits == 64 ? dspFloat64 : dspUntyped;
        FDataType.push_back(t);
    }
    // Stored limits win. The defaults for signed samples mirror their maximum: -127 to 127 and
    // -32767 to 32767.
    if (!FHasMin) {
        FMin.clear();
        for (const TDSpDataType t : FDataType)
            FMin.push_back(t == dspInt8 ? -127 : t == dspInt16 ? -32767 : 0);
    }
    if (!FHasMax) {
        FMax.clear();
        // Types without a default range, such as 32-bit integers and floats, get -1. With neither
        // tag present their maximum thus lies below their minimum of 0.
        for (const TDSpDataType t : FDataType)
            FMax.push_back(t == dspUInt8 ? 255 : t == dspUInt16 ? 65535 : t == dspInt8 ? 127 : t == dspInt16 ? 32767 : -1);
    }
    // Comes last because the keys refer into FGeoDoubles and FGeoASCII, whose tags have higher
    // numbers than the key directory and so normally follow it.
    if (!FGeoKeyDirectory.empty())
        Read_GeoKeys();
}

// Tags without a case are passed over. A known tag in a type its list reader does not take raises
// ETiff_Unsupported_Tag, which is not caught here, so it costs the whole directory and not just
// the tag.
void TTIFFImage::Read_Tag(TTiff_Stream& Str, const TIFDEntry& e)
{
    switch (e.Tag) {
    case tagNewSubfileType: FSubfileType = Single_Value(Str, e); break;
    case tagImageWidth: FColumns = Single_Value(Str, e); break;
    case tagImageLength: FRows = Single_Value(Str, e); break;
    case tagBitsPerSample: FBits = Read_U16_List(Str, e); break;
    case tagCompression: FCompression = Tiff_Compression_Kind(Single_Value(Str, e)); break;
    case tagPhotometric:
        // A value above 4 is not stored, so FPhotoMetric keeps what it had before.
        if (const std::uint32_t v = Single_Value(Str, e); v <= 4)
            FPhotoMetric = static_cast<TTIFFPhotoMetric>(v);
        break;
    case tagFillOrder: FFillOrder = Single_Value(Str, e); break;
    case tagImageDescription: FDescription = Read_Ascii(Str, e); break;
    case tagStripOffsets: FStripOffsets = Read_U32_List(Str, e); break;
    case tagSamplesPerPixel: FPixelSamples = Single_Value(Str, e); break;
    case tagRowsPerStrip: FRowsPerStrip = Single_Value(Str, e); break;
    case tagStripByteCounts: FStripByteCounts = Read_U32_List(Str, e); break;
    case tagPlanarConfig: FPlanarConfig = Single_Value(Str, e); break;
    case tagT4Options: FGroup3Options = Single_Value(Str, e); break;
    case tagPredictor: FPredictor = Single_Value(Str, e); break;
    case tagColorMap: FColorMap = Read_U16_List(Str, e); break;
    case tagTileWidth: FTileColumns = Single_Value(Str, e); break;
    case tagTileLength: FTileRows = Single_Value(Str, e); break;
    case tagTileOffsets:
        // The presence of tile offsets alone marks the image as tiled, whatever the tile sizes
        // say.
        FTileOffsets = Read_U32_List(Str, e);
        FTiled = true;
        break;
    case tagTileByteCounts: FTileByteCounts = Read_U32_List(Str, e); break;
    case tagExtraSamples: FExtraSamples = Single_Value(Str, e); break;
    case tagSampleFormat: FSampleFormat = Read_U16_List(Str, e); break;
    case tagSMinSampleValue:
        FMin = Read_Double_List(Str, e);
        FHasMin = true;
        break;
    case tagSMaxSampleValue:
        FMax = Read_Double_List(Str, e);
        FHasMax = true;
        break;
    case tagModelPixelScale:
        FModelPixelScale = Read_Double_List(Str, e);
        // IsValidImage asks for exactly three scales. A longer list is cut to fit; a shorter one
        // stays short and makes the image invalid.
        if (FModelPixelScale.size() > 3)
            FModelPixelScale.resize(3);
        break;
    case tagModelTiepoint: FModelTiePoints = Read_Double_List(Str, e); break;
    case tagModelTransformation:
        // The transformation is a 4 by 4 matrix; any other count is ignored without an error.
        if (e.Count == 16)
            FTransformation = Read_Double_List(Str, e);
        break;
    case tagGeoKeyDirectory: FGeoKeyDirectory = Read_U16_List(Str, e); break;
    case tagGeoDoubleParams: FGeoDoubles = Read_Double_List(Str, e); break;
    case tagGeoAsciiParams: FGeoASCII = Read_Ascii(Str, e); break;
    case tagGDALMetadata: FGDAL_Metadata = Read_Ascii(Str, e); break;
    case tagGDALNoData: {
        FGDAL_NoData = Read_Ascii(Str, e);
        // A value the file holds: the invariant format, whatever the user's separator is.
        double v = 0;
        // GDAL stores the value as text, so "-9999" becomes -9999; text that is not a number gives
        // -32768.
        FNoData = Try_Text_To_Float_Fmt(Trim(FGDAL_NoData), v, Fixed_Format) ? v : -32768;
        break;
    }
    default: break;
    }
}

// ------------------------------------------------------------ GeoKeys

namespace {

// One key of the key directory, its value taken where its location says: in the directory
// itself (location 0), in the GeoDoubleParams (34736) or the GeoAsciiParams (34737).
struct TGeo_Key {
    bool Found = false;
    // Found without Is_Number means a text, or a value whose location or position could not be
    // used. Number counts only when this is set.
    bool Is_Number = false;
    double Number = 0;
    std::string Text;
};

// The directory starts with four shorts, the last being the number of keys; each key then takes
// four: id, location, count and value. In 1, 1, 0, 1, 1024, 0, 1, 1 the single key 1024 has
// location 0, so its number is the value 1 itself.
TGeo_Key Find_Geo_Key(const std::vector<std::uint16_t>& dir, const std::vector<double>& doubles,
                      const std::string& ascii, std::uint16_t id)
{
    TGeo_Key key;
    if (dir.size() <= 6)
        return key;
    const std::size_t claimed = dir[3];
    // Bounded by the claimed number of keys and by the shorts really present, so a directory cut
    // short yields only its complete keys.
    for (std::size_t k = 0; k < claimed && 4 + 4 * k + 3 < dir.size(); ++k) {
        const std::size_t at = 4 + 4 * k;
        if (dir[at] != id)
            continue;
        const std::uint16_t location = dir[at + 1], count = dir[at + 2], value = dir[at + 3];
        key.Found = true;
        if (location == 0) {
            key.Is_Number = true;
            key.Number = value;
        } else if (location == tagGeoDoubleParams) {
            // Here value is a position in the list of doubles, not the number itself. A position
            // past the end leaves the key found but without a number.
            if (count >= 1 && value < doubles.size()) {
                key.Is_Number = true;
                key.Number = doubles[value];
            }
        } else if (location == tagGeoAsciiParams) {
            // For texts, value is the start and count the length. GeoTIFF closes each text with
            // '|': "WGS 84|" with start 0 and count 7 gives "WGS 84".
            if (value < ascii.size())
                key.Text = ascii.substr(value, count);
            if (!key.Text.empty() && key.Text.back() == '|')
                key.Text.pop_back();
        } else if (location == tagGeoKeyDirectory) {
            if (count >= 1 && value < dir.size()) {
                key.Is_Number = true;
                key.Number = dir[value];
            }
        }
        // The first key with the id decides, even when its value could not be fetched; a repeated
        // key further on is not looked at.
        return key;
    }
    return key;
}

// A short key as an integer code; false when missing or not a whole number.
bool Geo_Key_Code(const TGeo_Key& key, int& code)
{
    // The range is tested before the conversion, because converting a double that does not fit an
    // int is undefined.
    if (!key.Found || !key.Is_Number || !std::isfinite(key.Number) || key.Number != std::floor(key.Number) ||
        std::fabs(key.Number) > 2147483647.0)
        return false;
    code = static_cast<int>(key.Number);
    return true;
}

} // namespace

void TTIFFImage::Read_GeoKeys()
{
    // Fewer shorts than the header needs, or a key count of zero, raises, and Open then leaves
    // this directory out.
    if (FGeoKeyDirectory.size() < 4 || FGeoKeyDirectory[3] == 0)
        throw ETiff_Unsupported_Tag("GeoTIFF image has incomplete directory");
    FCoordSystem.clear();
    const auto key = [this](std::uint16_t id) { return Find_Geo_Key(FGeoKeyDirectory, FGeoDoubles, FGeoASCII, id); };
    int model = 0;
    const bool has_model = Geo_Key_Code(key(1024), model);
    if (!has_model)
        Log("Error: GeoTIFF image directory must start with model type (GeoTIFF key 1024)");
    int raster_type = 0;
    // Pixels count as areas unless the key gives a code other than 1. North and West depend on
    // this to decide whether the tie point needs a shift of half a pixel.
    FPixelIsArea = !Geo_Key_Code(key(1025), raster_type) || raster_type == 1;

    const auto read_units = [&] {
        int v = 0;
        if (Geo_Key_Code(key(4099), v))
            FVUnits = static_cast<std::uint16_t>(v);
        // The linear unit of the projected system (3076) goes before that of the geographic one
        // (2052). When neither key is there, FUnits keeps its value.
        if (Geo_Key_Code(key(3076), v) || Geo_Key_Code(key(2052), v))
            FUnits = static_cast<std::uint16_t>(v);
    };
    // Only a system PROJ can resolve is kept, and the units are read only along with it. After a
    // refusal FCoordSystem stays empty, so IsValidImage fails and the image does not become a
    // raster; the log line is the only trace.
    const auto accept = [&](int code, const char* refusal) {
        const std::string def = "epsg:" + std::to_string(code);
        std::string msg, resolved, description, proj_string;
        if (Validate_Proj_Definition(def, msg, resolved, description, proj_string)) {
            FCoordSystem = def;
            read_units();
        } else
            Log(Format_Args(refusal, {code}) + msg);
    };
    if (!has_model)
        return;
    int code = 0;
    // Model 1 is projected, 2 geographic and 3 geocentric. Model 1 with key 3072 set to 32613
    // gives "epsg:32613". Every path that does not reach accept leaves the system empty.
    if (model == 1) {
        if (Geo_Key_Code(key(3072), code))
            accept(code, "Error: GeoTIFF image directory badly formed: Projected CS type missing - epsg: %d \r\n");
        else
            Log("Error: GeoTIFF image directory badly formed: Projected CS type missing");
    } else if (model == 2) {
        if (!Geo_Key_Code(key(2048), code))
            Log("Error: GeoTIFF image directory badly formed: Geographic CRS type missing");
        else if (code < 4000 || code > 4999)
            Log("Error: GeoTIFF User defined Geographic CRS is not implemented (Lat/Long)");
        else
            accept(code, "Error: GeoTIFF image directory badly formed: Geographic CS type missing - epsg: %d \r\n");
    } else if (model == 3)
        Log("Error: GeoTIFF Geocentric coordinate reference system is not implemented");
}

// ------------------------------------------------------------ validity and model values

TTIFFImageType TTIFFImage::ImageType() const
{
    switch (FPhotoMetric) {
    case tiffPhotoWhite0:
    // Only the first sample's depth separates bilevel from grey; without any depth the image
    // counts as grey.
    case tiffPhotoBlack0: return !FBits.empty() && FBits[0] == 1 ? tiffBilevel : tiffGreyScale;
    case tiffPhotoRGB: return tiffRGB;
    case tiffPhotoPalette: return tiffPalette;
    default: return tiffInvalid;
    }
}

// Asks for all that Open needs to place the raster: a readable sample type of more than 4 bits, a
// size that fits a signed 32-bit integer, three scales, at least one tie point (six numbers) and
// an accepted coordinate system. The tests for empty lists stand before the access to their first
// element.
bool TTIFFImage::IsValidImage() const
{
    const TTIFFImageType type = ImageType();
    return !FBits.empty() && FBits[0] > 4 && !FDataType.empty() && FDataType[0] != dspUntyped &&
           (type == tiffGreyScale || type == tiffPalette || type == tiffRGB) && FPhotoMetric != tiffPhotoMask &&
           FRows > 0 && FColumns > 0 && FRows <= 2147483647u && FColumns <= 2147483647u && FModelPixelScale.size() == 3 && FModelTiePoints.size() >= 6 &&
           !FCoordSystem.empty();
}

bool TTIFFImage::IsGeoTIFF() const { return IsValidImage() && !FGeoKeyDirectory.empty(); }

TDSpDataType TTIFFImage::GetDataType(int Idx) const
{
    return Idx >= 0 && Idx < static_cast<int>(FDataType.size()) ? FDataType[Idx] : dspUntyped;
}

double TTIFFImage::GetMin(int Idx) const { return Idx >= 0 && Idx < static_cast<int>(FMin.size()) ? FMin[Idx] : 0; }

double TTIFFImage::GetMax(int Idx) const { return Idx >= 0 && Idx < static_cast<int>(FMax.size()) ? FMax[Idx] : 0; }

namespace {
const char* const No_Tie_Point = "Error: Model Tie Points have not been specified. ModelTransformationTag is not implemented.";
}

// Model Y of the centre of the first row, from exactly one tie point; any other number raises.
// Element 1 is the tie's row and element 4 its Y. With row 0, Y 4000 and scale 10 an area raster
// gives 3995 and a point raster 4000, as there the tie already marks the centre.
double TTIFFImage::North() const
{
    if (FModelTiePoints.size() != 6 || FModelPixelScale.size() < 2)
        throw Exception(No_Tie_Point);
    const double scale_y = FModelPixelScale[1];
    return FModelTiePoints[4] + FModelTiePoints[1] * scale_y - (FPixelIsArea ? scale_y / 2 : 0);
}

double TTIFFImage::West() const
{
    if (FModelTiePoints.size() != 6 || FModelPixelScale.empty())
        throw Exception(No_Tie_Point);
    const double scale_x = FModelPixelScale[0];
    // The counterpart of North: columns grow eastward, so the signs are reversed. Column 0, X 500
    // and scale 10 give 505 for an area raster.
    return FModelTiePoints[3] - FModelTiePoints[0] * scale_x + (FPixelIsArea ? scale_x / 2 : 0);
}

double TTIFFImage::PixelSizeX() const { return FModelPixelScale.empty() ? 0 : FModelPixelScale[0]; }

double TTIFFImage::PixelSizeY() const { return FModelPixelScale.size() < 2 ? 0 : FModelPixelScale[1]; }

// ------------------------------------------------------------ the file object

TGeoTIFF::~TGeoTIFF() = default;

void TGeoTIFF::Open(const std::string& FN, bool ReadOnly)
{
    FFileName = FN;
    FReadOnly = ReadOnly;
    // Cleared together, since rasters refer to images by position.
    FImages.clear();
    FRasters.clear();
    FFile.open(FN, std::ios::binary);
    if (!FFile)
        throw EFOpenError("Cannot open file " + Quoted(FN) + ".");
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(FN, ec);
    const std::string not_tiff = "Error: File " + Quoted(FN) + " does not appear to be a valid TIFF file.";
    std::uint8_t head[8] = {};
    if (ec || size < 8 || !FFile.read(reinterpret_cast<char*>(head), 8))
        throw Exception(not_tiff);
    // Other first bytes select little-endian order. The test for 42 below is made in the order
    // chosen here, so a wrong choice fails there; BigTIFF, which carries 43, is refused as well.
    FBigEndian = (head[0] << 8 | head[1]) == 19789;  // "MM"
    FStream = std::make_unique<TTiff_Stream>(FFileName, FFile, size, FBigEndian);
    TTiff_Stream& s = *FStream;
    if (s.U16(head + 2) != 42)
        throw Exception(not_tiff);

    // Each directory names the next and an offset of 0 ends the chain. A chain that leads back to
    // an earlier directory would otherwise never end.
    std::set<std::uint32_t> seen;
    for (std::uint32_t offset = s.U32(head + 4); offset != 0;) {
        if (!seen.insert(offset).second)
            s.Damaged("its directory chain comes back to the directory at offset " + std::to_string(offset));
        std::uint8_t count_bytes[2];
        s.Read(offset, count_bytes, 2, "A directory");
        const std::uint16_t n = s.U16(count_bytes);
        // Each entry takes 12 bytes, and 4 more hold the offset of the next directory: 10 entries
        // need 124 bytes. A count of 0 still leaves room for that offset.
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(n) * 12 + 4);
        s.Read(static_cast<std::uint64_t>(offset) + 2, raw.data(), raw.size(), "A directory");
        std::vector<TIFDEntry> entries(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t* p = raw.data() + 12 * i;
            TIFDEntry& e = entries[i];
            e.Tag = s.U16(p);
            e.DataType = s.U16(p + 2);
            e.Count = s.U32(p + 4);
            // Offset and Raw keep the same four bytes: as a number in the file's order, and
            // untouched for values stored in the entry itself.
            e.Offset = s.U32(p + 8);
            std::memcpy(e.Raw, p + 8, 4);
        }
        try {
            // Positions in FImages count the directories that could be built, not those in the
            // file. Damage raises EReadError, which the handler below does not catch, so it ends
            // Open.
            FImages.push_back(std::make_unique<TTIFFImage>(s, entries, FBigEndian));
        } catch (const ETiff_Unsupported_Tag&) {
            // A directory the reader cannot build is left out; the others stay.
        }
        // Outside the try block, so the chain goes on after a directory that was left out.
        offset = s.U32(raw.data() + 12 * static_cast<std::size_t>(n));
    }
    for (std::size_t i = 0; i < FImages.size(); ++i) {
        const TTIFFImage& img = *FImages[i];
        if (!img.IsGeoTIFF())
            continue;
        TTIFFRaster r;
        // Links the raster to its directory. If directories 0 and 2 are georeferenced and 1 is
        // not, raster 1 has Image 2.
        r.Image = static_cast<std::int32_t>(i);
        r.Bands = img.Samples();
        r.North = img.North();
        r.West = img.West();
        r.PixelSizeX = img.PixelSizeX();
        r.PixelSizeY = img.PixelSizeY();
        r.Rows = img.Rows();
        r.Columns = img.Columns();
        FRasters.push_back(r);
    }
}

void TGeoTIFF::Check_Index(int R) const
{
    if (R < 0 || R >= RastersCount())
        throw EArgumentOutOfRangeException("Raster index " + std::to_string(R) + " is out of range.");
}

TTIFFImage& TGeoTIFF::Image(int R) const
{
    // The check makes both lookups valid: entries of FRasters come from Open, which fills Image
    // with positions in FImages.
    Check_Index(R);
    return *FImages[static_cast<std::size_t>(FRasters[R].Image)];
}

TTIFFImage& TGeoTIFF::Directory(int I) const
{
    if (I < 0 || I >= ImagesCount())
        throw EArgumentOutOfRangeException("Directory index " + std::to_string(I) + " is out of range.");
    return *FImages[static_cast<std::size_t>(I)];
}

std::vector<std::uint8_t> TGeoTIFF::Block_Bytes(int I, std::size_t Index) { return Directory(I).Block_Bytes(*FStream, Index); }

TTIFFRaster TGeoTIFF::Raster(int R) const
{
    Check_Index(R);
    return FRasters[R];
}

std::string TGeoTIFF::Description(int R) const
{
    const std::string& d = Image(R).Description();
    return d.empty() ? Format_Args("GeoTIFF image #%d", {R}) : d;
}

std::string TGeoTIFF::CoordSys(int R) const { return Image(R).CoordSys(); }

std::uint16_t TGeoTIFF::Units(int R) const { return Image(R).Units(); }

std::uint16_t TGeoTIFF::VUnits(int R) const { return Image(R).VUnits(); }

// Order: north, west, south, east, all at pixel centres. 100 rows of size 10 with North 3995 end
// at 3995 - 99 * 10 = 3005. Raster_Properties_From relies on this order.
std::vector<double> TGeoTIFF::Extent(int R) const
{
    const TTIFFRaster r = Raster(R);
    return {r.North, r.West, r.North - (r.Rows - 1.0) * r.PixelSizeY, r.West + (r.Columns - 1.0) * r.PixelSizeX};
}

std::vector<double> TGeoTIFF::ModelExtent(int R) const
{
    // North and West are pixel centres: the edges lie half a pixel further out.
    const TTIFFRaster r = Raster(R);
    // For the same 100 rows, top is 3995 + 5 = 4000 and the bottom edge 3000: the full row count
    // is used here, not one less as in Extent.
    const double top = r.North + r.PixelSizeY / 2, left = r.West - r.PixelSizeX / 2;
    return {top, left, top - static_cast<double>(r.Rows) * r.PixelSizeY, left + static_cast<double>(r.Columns) * r.PixelSizeX};
}

void TGeoTIFF::ModelSpecs(int R, std::vector<std::string>& lst) const { Image(R).ModelSpecs(lst); }

void TGeoTIFF::GetZMinMax(int R, double& ZMin, double& ZMax) { Image(R).GetZMinMax(*FStream, ZMin, ZMax); }

bool TGeoTIFF::ReadElevations(int R) { return Image(R).ReadElevations(*FStream); }

double TGeoTIFF::GetElevation(int R, double X, double Y, double Null_Value, bool Interpolate)
{
    return Image(R).GetElevation(*FStream, X, Y, Null_Value, Interpolate);
}

void TGeoTIFF::ExportElevations(int R, const std::string& Filename) const { Image(R).ExportElevations(Filename); }

void TGeoTIFF::RasterInfo(int R, TDSpRasterInfo& Info) const
{
    const TTIFFRaster r = Raster(R);
    Info.BandFormat = 0;
    Info.Bands = r.Bands;
    Info.Rows = r.Rows;
    Info.Columns = r.Columns;
    Info.PixelSizeX = r.PixelSizeX;
    Info.PixelSizeY = r.PixelSizeY;
}

// ------------------------------------------------------------ free operations

std::string GeoTiff_Coord_System(const std::string& FileName)
{
    // The extension is compared without case and decides before the file is touched. No failure to
    // read leaves this routine as an exception: it is logged, and the caller gets the same empty
    // text as for a file without rasters.
    const std::string ext = Lower_Case(std::filesystem::path(FileName).extension().string());
    if (ext != ".tif" && ext != ".tiff")
        return {};
    try {
        TGeoTIFF tiff;
        tiff.Open(FileName, true);
        return tiff.RastersCount() > 0 ? tiff.CoordSys(0) : std::string();
    } catch (const std::exception& e) {
        Log(std::string("Error: Could not use Tiff file. ") + e.what());
        return {};
    }
}

bool Read_GeoTiff_Dimensions(const std::string& FileName, TRaster_Properties& Props)
{
    std::error_code ec;
    // A missing file gives false, while one that cannot be read as a GeoTIFF raises, unlike in
    // GeoTiff_Coord_System. False also comes back when PROJ refuses the coordinate system, and
    // then only the log tells why.
    if (!std::filesystem::is_regular_file(FileName, ec))
        return false;
    TGeoTIFF tiff;
    tiff.Open(FileName, true);
    if (tiff.RastersCount() == 0)
        throw Exception("Error: File " + Quoted(FileName) +
                        " \rdoes not appear to be a valid GeoTIFF file, missing Model Space parameters.");
    return Raster_Properties_From(tiff.Raster(0), tiff.Extent(0), tiff.CoordSys(0), tiff.Units(0), tiff.VUnits(0), Props);
}

// Expects ext in the order of TGeoTIFF::Extent, with all four values. Props is filled before the
// coordinate system is checked, so after false it holds sizes and limits but no usable units.
bool Raster_Properties_From(const TTIFFRaster& r, const std::vector<double>& ext, const std::string& CoordSys,
                            std::uint16_t Units, std::uint16_t VUnits, TRaster_Properties& Props)
{
    Props.Width = r.Columns;
    Props.Height = r.Rows;
    Props.X_Min = ext[1];
    Props.X_Max = ext[3];
    Props.X_Resolution = r.PixelSizeX;
    Props.Y_Min = ext[2];
    Props.Y_Max = ext[0];
    Props.Y_Resolution = r.PixelSizeY;
    Props.Unitz.SetToDefaults();
    Props.Unitz.XY_Units = XY_Custom;
    Props.Unitz.PJ_Params = CoordSys;

    std::string msg, resolved, description, proj_string;
    if (!Validate_Proj_Definition(Props.Unitz.PJ_Params, msg, resolved, description, proj_string)) {
        Log("Error: " + msg);
        return false;
    }
    // The code is replaced by its PROJ string, because the unit is read from this text and may be
    // rewritten in it below.
    Props.Unitz.PJ_Params = proj_string;
    TPlainUnits string_units = puNull;
    Get_Proj_Units(proj_string, string_units);
    const std::uint16_t code = Units;
    // Code 9002 is the international foot and 9003 the US survey foot; every other code, and none
    // at all, counts as metre. If the PROJ string says metres and the file 9003, its "units" value
    // is switched to the US survey foot.
    const TPlainUnits raster_units = code == 9002 ? puIntlFoot : code == 9003 ? puUSSurvFoot : puMeter;
    // A geographic system has no linear unit to correct.
    if (string_units != puNull && string_units != raster_units)
        Set_Proj_Param(Props.Unitz.PJ_Params, "units", Proj_Units_Table[raster_units].Id);
    const TPlainUnits vertical = VUnits == 0 ? string_units : raster_units;
    // A geographic system without a vertical unit arrives as puNull and gets degrees. Units
    // without a case leave Z_Units as SetToDefaults set it.
    switch (vertical) {
    case puCentiMeter: Props.Unitz.Z_Units = Linear_Centimeters; break;
    case puNull: Props.Unitz.Z_Units = Linear_Degrees; break;
    case puIntlFoot: Props.Unitz.Z_Units = Linear_Feet; break;
    case puUSSurvFoot: Props.Unitz.Z_Units = Linear_US_Feet; break;
    case puIntlInch: Props.Unitz.Z_Units = Linear_Inches; break;
    case puKilometer: Props.Unitz.Z_Units = Linear_Kilometers; break;
    case puMeter: Props.Unitz.Z_Units = Linear_Meters; break;
    case puIntlStatuteMile: Props.Unitz.Z_Units = Linear_Miles; break;
    case puIntlYard: Props.Unitz.Z_Units = Linear_Yards; break;
    default: break;
    }
    return true;
}
