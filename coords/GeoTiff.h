#pragma once
// GeoTIFF elevation rasters, read by our own code: the grid import, the frames that take
// project dimensions from a GeoTIFF and the projection dialog call it. TGeoTIFF opens a file
// and reads every image file directory (IFD) into a TTIFFImage; the directories that are
// usable georeferenced rasters (one tie point, a pixel scale, an EPSG coordinate system that
// PROJ accepts) are listed as TTIFFRaster. Samples are read on demand, a strip or tile at a
// time, and kept only when elevations are asked for.
//
// Both byte orders; strips and tiles; samples of one band as stored: 8, 16 and 32-bit signed
// and unsigned integers and 32 and 64-bit floats; no compression, PackBits, LZW, Deflate and,
// for completeness, ThunderScan and the CCITT codings (decoders in TiffDecoders.h); predictors
// 2 (horizontal differencing) and 3 (floating point) at any row width. GeoKeys are read from
// the key directory, the GeoDoubleParams or the GeoAsciiParams, as each key's location says.
// North and West name the centre of the upper-left pixel; rasters without a raster-type key
// count as pixel-is-area.
//
// The file is distrusted: every offset and count is checked against the file's size before
// anything is read or allocated, a directory chain that comes back to a directory is refused,
// and strips or tiles that hold or decode to fewer bytes than their pixels need are refused.
// Such files raise Exception with the file's name; so do unsupported layouts and compressions
// ("Need more code here ...", "Error: Cannot load image. Compression method ..."). GeoKey
// problems go to the logger and leave the directory out of the rasters. Texts in the file
// (GDAL's no-data value) and the XYZ export use the invariant number format.
//
// No Qt here (the reader is a fuzz target). Main thread; one object serves one caller.

#include "core/VnUnits.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TTiff_Decoder;

enum TDSpDataType { dspUntyped, dspUInt8, dspUInt16, dspUInt32, dspInt8, dspInt16, dspInt32, dspInt64, dspFloat32, dspFloat64 };
enum TTIFFImageType { tiffInvalid, tiffBilevel, tiffGreyScale, tiffPalette, tiffRGB };
enum TTIFFPhotoMetric { tiffPhotoWhite0, tiffPhotoBlack0, tiffPhotoRGB, tiffPhotoPalette, tiffPhotoMask };
enum TTIFFCompression {
    ctUnknown, ctNone, ctRLE, ctPackedBits, ctLZW, ctFax3, ct2DFax3, ctFaxRLE, ctFax4, ctFaxRLEW, ctLZ77, ctJPEG,
    ctOJPEG, ctThunderscan, ctNext, ctIT8CTPAD, ctIT8LW, ctIT8MP, ctIT8BL, ctPixarFilm, ctPixarLog, ctDCS, ctJBIG,
    ctPCDHuffmann, ctPlainZip, ctPredictedZip, ctSGILog, ctSGILog24
};
// The kind of a TIFF Compression tag value (ctUnknown for values not in the table).
TTIFFCompression Tiff_Compression_Kind(std::uint32_t Value);
// Bytes of one value of a TIFF field type (0 for unknown types).
int Tiff_Type_Size(std::uint16_t DataType);

// One 12-byte directory entry; Raw holds the offset field's bytes as stored.
struct TIFDEntry {
    std::uint16_t Tag = 0;
    std::uint16_t DataType = 0;
    std::uint32_t Count = 0;
    std::uint32_t Offset = 0;
    std::uint8_t Raw[4] = {};
};

struct TTIFFRaster {
    std::int32_t Image = 0;
    std::int32_t Bands = 0;
    double North = 0, West = 0, PixelSizeX = 0, PixelSizeY = 0;
    std::int32_t Rows = 0, Columns = 0;
};

struct TDSpRasterBandInfo {
    std::int32_t BandID = 0;
    std::string Name;
    TDSpDataType DataType = dspUntyped;
    std::int32_t BandType = 0;
    bool HasNullValue = false;
    double NullValue = 0, Min = 0, Max = 0;
    std::int32_t PaletteLength = 0;
};

struct TDSpRasterInfo {
    std::int32_t BandFormat = 0;
    std::int32_t Bands = 0;
    std::vector<TDSpRasterBandInfo> Band;
    std::int32_t Rows = 0, Columns = 0;
    double PixelSizeX = 0, PixelSizeY = 0;
};

struct TRaster_Properties {
    std::int32_t Width = 0, Height = 0;
    double X_Min = 0, X_Max = 0, X_Resolution = 0;
    double Y_Min = 0, Y_Max = 0, Y_Resolution = 0;
    TUnitz Unitz;
};

// The open file: its size, byte order and checked reads.
class TTiff_Stream {
public:
    TTiff_Stream(const std::string& FileName, std::ifstream& File, std::uint64_t Size, bool Big)
        : FileName(FileName), File(File), Size(Size), Big(Big)
    {
    }
    // Count bytes at Offset; raises when they lie beyond the end of the file.
    void Read(std::uint64_t Offset, void* Buffer, std::uint64_t Count, const char* What);
    std::uint16_t U16(const std::uint8_t* p) const;
    std::uint32_t U32(const std::uint8_t* p) const;
    std::uint64_t U64(const std::uint8_t* p) const;
    [[noreturn]] void Damaged(const std::string& Why) const;

    const std::string& FileName;
    std::ifstream& File;
    const std::uint64_t Size;
    const bool Big;
};

class TTIFFImage {
public:
    // Builds the directory from its entries. Raises ETiff_Unsupported_Tag for a tag whose field
    // type is not understood (the caller drops the directory) and Exception for values beyond
    // the end of the file.
    TTIFFImage(TTiff_Stream& Str, const std::vector<TIFDEntry>& IFDs, bool Big);

    // All samples into Elevations; true. Tiled images go through ReadElevationsT.
    bool ReadElevations(TTiff_Stream& Str);
    bool ReadElevationsT(TTiff_Stream& Str);
    // The smallest and largest valid sample, read without keeping the samples.
    void GetZMinMax(TTiff_Stream& Str, double& ZMin, double& ZMax);
    double GetElevation(TTiff_Stream& Str, double X, double Y, double Null_Value, bool Interpolate);
    // XYZ text of the held samples; nothing when none are held.
    void ExportElevations(const std::string& Filename) const;
    void ModelSpecs(std::vector<std::string>& lst) const;

    // Block Index (a strip or tile) as stored or decoded, without conversion: the rows of its
    // pixels packed to whole bytes, whatever their bits. For looking at images that are no
    // elevation model (bilevel, palette); raises as the sample reading does.
    std::vector<std::uint8_t> Block_Bytes(TTiff_Stream& Str, std::size_t Index);

    TTIFFImageType ImageType() const;
    bool IsValidImage() const;
    bool IsGeoTIFF() const;

    TDSpDataType GetDataType(int Idx) const;
    double GetMin(int Idx) const;
    double GetMax(int Idx) const;
    const std::string& CoordSys() const { return FCoordSystem; }
    std::int32_t Rows() const { return static_cast<std::int32_t>(FRows); }
    std::int32_t Columns() const { return static_cast<std::int32_t>(FColumns); }
    const std::string& Description() const { return FDescription; }
    int Samples() const { return static_cast<int>(FPixelSamples); }
    // Raise "Error: Model Tie Points have not been specified. ..." without exactly one tie point.
    double North() const;
    double West() const;
    double PixelSizeX() const;
    double PixelSizeY() const;
    int PaletteLength() const { return static_cast<int>(FColorMap.size() / 3); }
    std::uint16_t Units() const { return FUnits; }
    std::uint16_t VUnits() const { return FVUnits; }
    double NoData() const { return FNoData; }
    bool PixelIsArea() const { return FPixelIsArea; }
    TTIFFCompression Compression() const { return FCompression; }
    bool Tiled() const { return FTiled; }
    bool Has_Elevations() const { return !Elevations.empty(); }
    // The held sample of a column and row (row 0 the northernmost).
    double Elevation(std::int64_t Column, std::int64_t Row) const
    {
        return Elevations[static_cast<std::size_t>(Column) * FRows + static_cast<std::size_t>(Row)];
    }

private:
    struct TBlock {
        std::uint64_t X = 0, Y = 0;  // first column and row in the image
        std::uint64_t W = 0, H = 0;  // pixels of the block as stored (a tile may reach past the image)
    };
    struct TBlock_Plan {
        std::vector<TBlock> Blocks;
        std::unique_ptr<TTiff_Decoder> Decoder;
        bool Tiles = false;
        std::uint64_t Bits_Per_Pixel = 0;
        std::vector<std::uint8_t> Stored;
        // Bytes block I yields: its rows packed to whole bytes.
        std::uint64_t Need(std::size_t I) const { return (Blocks[I].W * Bits_Per_Pixel + 7) / 8 * Blocks[I].H; }
    };
    // The blocks, their decoder, and every offset and count checked against the file.
    TBlock_Plan Plan_Blocks(TTiff_Stream& Str, bool Tiles, std::uint64_t Bits_Per_Pixel) const;
    void Read_Block(TTiff_Stream& Str, TBlock_Plan& Plan, std::size_t I, std::vector<std::uint8_t>& Bytes) const;
    void Read_Tag(TTiff_Stream& Str, const TIFDEntry& e);
    void Read_GeoKeys();
    // Every strip or tile in order, converted to doubles (W x H values, row after row).
    template <class Visit>
    void For_Each_Block(TTiff_Stream& Str, bool Tiles, const char* Line, Visit visit);
    int Bytes_Per_Sample() const;
    double Nearest(double X, double Y) const;
    double Bilinear(double X, double Y) const;
    void Convert_Block(std::vector<std::uint8_t>& Bytes, std::uint64_t W, std::uint64_t H, bool Big,
                       std::vector<double>& Out) const;

    std::vector<double> Elevations;  // [column][row], column-major
    bool FBigEndian = false;
    bool FTiled = false;
    std::string FDescription;
    std::uint32_t FColumns = 0, FRows = 0;
    std::uint32_t FRowsPerStrip = 2147483647;
    std::uint32_t FExtraSamples = 0;
    std::uint32_t FFillOrder = 0;
    std::vector<std::uint32_t> FStripByteCounts, FStripOffsets;
    std::uint32_t FTileColumns = 0, FTileRows = 0;
    std::vector<std::uint32_t> FTileByteCounts, FTileOffsets;
    std::vector<std::uint16_t> FBits{1};
    std::vector<TDSpDataType> FDataType;
    std::vector<double> FMin, FMax;
    std::uint32_t FPixelSamples = 1;
    TTIFFCompression FCompression = ctNone;
    TTIFFPhotoMetric FPhotoMetric = tiffPhotoWhite0;
    std::vector<std::uint16_t> FColorMap;
    std::vector<std::uint16_t> FGeoKeyDirectory;
    std::vector<double> FGeoDoubles;
    std::string FGeoASCII, FGDAL_Metadata, FGDAL_NoData;
    double FNoData = -32768;
    std::vector<double> FModelPixelScale, FModelTiePoints, FTransformation;
    bool FPixelIsArea = false;
    std::uint32_t FPlanarConfig = 0, FGroup3Options = 0, FPredictor = 0, FSubfileType = 0;
    std::string FCoordSystem;
    std::uint16_t FUnits = 9001, FVUnits = 0;
    std::vector<std::uint16_t> FSampleFormat{1};
    bool FHasMin = false, FHasMax = false;
};

// A tag whose field type the reader does not understand: its directory is left out.
class ETiff_Unsupported_Tag : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TGeoTIFF {
public:
    TGeoTIFF() = default;
    ~TGeoTIFF();
    TGeoTIFF(const TGeoTIFF&) = delete;
    TGeoTIFF& operator=(const TGeoTIFF&) = delete;

    // Opens the file and reads every directory. The file stays open (for reading only, also
    // without ReadOnly: nothing is ever written) until the object is destroyed.
    void Open(const std::string& FN, bool ReadOnly);

    int RastersCount() const { return static_cast<int>(FRasters.size()); }
    TTIFFRaster Raster(int R) const;
    std::string Description(int R) const;
    std::string CoordSys(int R) const;
    std::uint16_t Units(int R) const;
    std::uint16_t VUnits(int R) const;
    // top, left, bottom, right: the centres of the outer pixels.
    std::vector<double> Extent(int R) const;
    // top, left, bottom, right: the outer edges of the outer pixels.
    std::vector<double> ModelExtent(int R) const;
    void ModelSpecs(int R, std::vector<std::string>& lst) const;
    void GetZMinMax(int R, double& ZMin, double& ZMax);
    bool ReadElevations(int R);
    double GetElevation(int R, double X, double Y, double Null_Value, bool Interpolate);
    void ExportElevations(int R, const std::string& Filename) const;
    void RasterInfo(int R, TDSpRasterInfo& Info) const;
    // The directory object of raster R, and every directory of the file.
    TTIFFImage& Image(int R) const;
    int ImagesCount() const { return static_cast<int>(FImages.size()); }
    // Directory I of the file (also those that are no raster) and the bytes of one of its blocks.
    TTIFFImage& Directory(int I) const;
    std::vector<std::uint8_t> Block_Bytes(int I, std::size_t Index);

private:
    void Check_Index(int R) const;
    std::string FFileName;
    std::ifstream FFile;
    std::unique_ptr<TTiff_Stream> FStream;
    bool FReadOnly = true;
    bool FBigEndian = false;
    std::vector<std::unique_ptr<TTIFFImage>> FImages;
    std::vector<TTIFFRaster> FRasters;
};

// The coordinate system of the first raster of a ".tif" or ".tiff" file ("epsg:" and the
// code); empty for other names, files without a raster and files that cannot be read (the
// reason goes to the logger).
std::string GeoTiff_Coord_System(const std::string& FileName);
// The size, extent, spacing and coordinate system of the first raster. False for a missing
// file, and false with the reason logged when PROJ refuses the coordinate system; raises for a
// file without a raster.
bool Read_GeoTiff_Dimensions(const std::string& FileName, TRaster_Properties& Props);
// Read_GeoTiff_Dimensions after the file: the record from a raster, its extent (as Extent
// gives it), coordinate system and EPSG units. False, with "Error: " and PROJ's message
// logged, when PROJ refuses the coordinate system.
bool Raster_Properties_From(const TTIFFRaster& R, const std::vector<double>& Extent, const std::string& CoordSys,
                            std::uint16_t Units, std::uint16_t VUnits, TRaster_Properties& Props);
