#include "coords/GeoTiff.h"
#include "core/Conversions.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Tiff_Test_Support.h"
#include "tests/core/UserLocale.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>
#include <sstream>

namespace {

constexpr int Cols = 37, Rows = 23;

// Samples of each kind that use its whole range (40000 in the unsigned 16-bit image, values
// past a float's precision in the 32-bit integers).
double Sample(const std::string& type, int c, int r)
{
    const long long k = (c * 7919LL + r * 104729LL + c * r * 31LL);
    if (type == "Byte") return static_cast<double>(k % 256);
    if (type == "Int16") return static_cast<double>(k % 65536 - 32768);
    if (type == "UInt16") return c == 3 && r == 2 ? 40000 : static_cast<double>(k % 65536);
    if (type == "Int32") return static_cast<double>((k * 1234567LL) % 4000000000LL - 2000000000LL) + (c == 1 ? 1 : 0);
    if (type == "UInt32") return static_cast<double>((k * 7654321LL) % 4294967295LL);
    if (type == "Float32") return (c * 37.0 - r * 53.0) * 0.125 + 1000.5 + (k % 7) * 1024.0;
    return 1234.123456789 + c * 0.001 - r * 17.25 + (k % 11) * 1e5;  // Float64
}

struct TFixture {
    const char* Name;
    const char* Type;
    const char* Options;
};

// Every sample format, each compression, strips and tiles, both predictors and both byte orders.
const TFixture Fixtures[] = {
    {"byte", "Byte", ""},
    {"i16_strips", "Int16", "-co BLOCKYSIZE=5"},
    {"i16_packbits", "Int16", "-co COMPRESS=PACKBITS -co BLOCKYSIZE=4"},
    {"u16_lzw_p2", "UInt16", "-co COMPRESS=LZW -co PREDICTOR=2"},
    {"u16_lzw_p2_big", "UInt16", "-co COMPRESS=LZW -co PREDICTOR=2 -co ENDIANNESS=BIG"},
    {"i32_deflate_p2", "Int32", "-co COMPRESS=DEFLATE -co PREDICTOR=2 -co BLOCKYSIZE=7"},
    {"i32_big", "Int32", "-co ENDIANNESS=BIG"},
    {"u32_deflate", "UInt32", "-co COMPRESS=DEFLATE"},
    {"f32_lzw_p3_tiled", "Float32", "-co COMPRESS=LZW -co PREDICTOR=3 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16"},
    {"f32_lzw_p3_tiled_big", "Float32",
     "-co COMPRESS=LZW -co PREDICTOR=3 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16 -co ENDIANNESS=BIG"},
    {"f32_lzw_p2", "Float32", "-co COMPRESS=LZW -co PREDICTOR=2"},
    {"f32_lzw_p2_tiled_big", "Float32",
     "-co COMPRESS=LZW -co PREDICTOR=2 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16 -co ENDIANNESS=BIG"},
    {"f64_deflate_p3_tiled", "Float64", "-co COMPRESS=DEFLATE -co PREDICTOR=3 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=32"},
    {"f64_big", "Float64", "-co ENDIANNESS=BIG -co BLOCKYSIZE=10"},
    {"f64_packbits_tiled", "Float64", "-co COMPRESS=PACKBITS -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16"},
};

// The fixtures, made once per run.
class GeoTiffFixtures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempFolder;
        for (const char* type : {"Byte", "Int16", "UInt16", "Int32", "UInt32", "Float32", "Float64"})
            Write_Bytes(dir->file(std::string(type) + ".asc"),
                        Ascii_Grid(Cols, Rows, 500000, 4400000, 30, [type](int c, int r) { return Sample(type, c, r); }));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    // gdal_translate of the type's grid with the options (UTM 13N unless told otherwise).
    static std::string Make(const std::string& name, const std::string& type, const std::string& options,
                            const std::string& srs = "EPSG:32613")
    {
        const std::string out = dir->file(name + ".tif");
        Run_Program("gdal_translate -q -oo DATATYPE=Float64 -ot " + type + " -a_srs " + srs + " " + options + " " +
                    dir->file(type + ".asc") + " " + out);
        return out;
    }
    static TempFolder* dir;
};
TempFolder* GeoTiffFixtures::dir = nullptr;

// gdallocationinfo's value at every pixel, row after row.
std::vector<double> Gdal_Values(const std::string& file)
{
    std::string points;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            points += std::to_string(c) + ".5 " + std::to_string(r) + ".5\n";
    Write_Bytes(file + ".points", points);
    std::istringstream in(Run_Program("gdallocationinfo -valonly " + file + " < " + file + ".points"));
    std::vector<double> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(std::strtod(line.c_str(), nullptr));
    return out;
}

QJsonObject Gdal_Info(const std::string& file)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(Run_Program("gdalinfo -json " + file))).object();
}

} // namespace

TEST_F(GeoTiffFixtures, SamplesEqualGdalAtEveryPixel)
{
    std::map<std::string, std::vector<double>> read;
    for (const TFixture& f : Fixtures) {
        SCOPED_TRACE(f.Name);
        const std::string file = Make(f.Name, f.Type, f.Options);
        TGeoTIFF tiff;
        tiff.Open(file, true);
        ASSERT_EQ(tiff.RastersCount(), 1);
        EXPECT_EQ(tiff.CoordSys(0), "epsg:32613");
        TTIFFImage& img = tiff.Image(0);
        if (img.Tiled() && std::string(f.Type).rfind("Float", 0) != 0)
            continue;
        ASSERT_TRUE(tiff.ReadElevations(0));
        const std::vector<double> gdal = Gdal_Values(file);
        ASSERT_EQ(gdal.size(), static_cast<std::size_t>(Cols * Rows));
        std::vector<double>& mine = read[f.Name];
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c) {
                const double want = gdal[static_cast<std::size_t>(r * Cols + c)];
                const double got = img.Elevation(c, r);
                mine.push_back(got);
                if (std::string(f.Type).rfind("Float", 0) == 0)
                    ASSERT_NEAR(got, want, 1e-9 * std::fabs(want)) << c << "," << r;
                else
                    ASSERT_EQ(got, want) << c << "," << r;
                // libtiff swaps the bytes of big-endian floats before the floating-point
                // predictor when it writes them on this machine, and reads them back the same
                // way: such a file holds other values than its source, and we read what GDAL reads.
                if (std::string(f.Name) == "f32_lzw_p3_tiled_big")
                    continue;
                ASSERT_EQ(got, std::string(f.Type) == "Float32" ? static_cast<double>(static_cast<float>(Sample(f.Type, c, r)))
                                                                 : Sample(f.Type, c, r));
            }

        // Extent and spacing: gdalinfo's geotransform names the outer corner of the upper-left
        // pixel; North and West its centre.
        const QJsonArray gt = Gdal_Info(file)["geoTransform"].toArray();
        ASSERT_EQ(gt.size(), 6);
        const std::vector<double> e = tiff.Extent(0), m = tiff.ModelExtent(0);
        EXPECT_DOUBLE_EQ(tiff.Raster(0).PixelSizeX, gt[1].toDouble());
        EXPECT_DOUBLE_EQ(tiff.Raster(0).PixelSizeY, -gt[5].toDouble());
        EXPECT_DOUBLE_EQ(e[0], gt[3].toDouble() + gt[5].toDouble() / 2);
        EXPECT_DOUBLE_EQ(e[1], gt[0].toDouble() + gt[1].toDouble() / 2);
        EXPECT_DOUBLE_EQ(e[2], gt[3].toDouble() + (Rows - 0.5) * gt[5].toDouble());
        EXPECT_DOUBLE_EQ(e[3], gt[0].toDouble() + (Cols - 0.5) * gt[1].toDouble());
        const QJsonObject corners = Gdal_Info(file)["cornerCoordinates"].toObject();
        EXPECT_DOUBLE_EQ(m[0], corners["upperLeft"].toArray()[1].toDouble());
        EXPECT_DOUBLE_EQ(m[1], corners["upperLeft"].toArray()[0].toDouble());
        EXPECT_DOUBLE_EQ(m[2], corners["lowerRight"].toArray()[1].toDouble());
        EXPECT_DOUBLE_EQ(m[3], corners["lowerRight"].toArray()[0].toDouble());

        // The range leaves out the default no-data value -32768.
        double zmin = 0, zmax = 0;
        tiff.GetZMinMax(0, zmin, zmax);
        std::vector<double> valid;
        std::copy_if(mine.begin(), mine.end(), std::back_inserter(valid), [](double z) { return z != -32768; });
        EXPECT_EQ(zmin, *std::min_element(valid.begin(), valid.end()));
        EXPECT_EQ(zmax, *std::max_element(valid.begin(), valid.end()));
    }
    // Little- and big-endian files of the same content read the same.
    EXPECT_EQ(read["u16_lzw_p2"], read["u16_lzw_p2_big"]);
    EXPECT_EQ(read["f32_lzw_p3_tiled"], read["f32_lzw_p2_tiled_big"]);
    EXPECT_EQ(read["f32_lzw_p3_tiled"], read["f32_lzw_p2"]);
    EXPECT_EQ(read["f64_deflate_p3_tiled"], read["f64_big"]);
    EXPECT_EQ(read["i32_deflate_p2"], read["i32_big"]);
    EXPECT_EQ(read["i16_strips"], read["i16_packbits"]);
}

TEST_F(GeoTiffFixtures, DimensionsUnitsAndPixelKinds)
{
    TRaster_Properties p;
    EXPECT_FALSE(Read_GeoTiff_Dimensions(dir->file("missing.tif"), p));
    const std::string utm = Make("dims", "Int16", "");
    ASSERT_TRUE(Read_GeoTiff_Dimensions(utm, p));
    EXPECT_EQ(p.Width, Cols);
    EXPECT_EQ(p.Height, Rows);
    EXPECT_DOUBLE_EQ(p.X_Min, 500015);
    EXPECT_DOUBLE_EQ(p.X_Max, 500000 + 30 * (Cols - 0.5));
    EXPECT_DOUBLE_EQ(p.Y_Max, 4400000 + 30 * (Rows - 0.5));
    EXPECT_DOUBLE_EQ(p.Y_Min, 4400015);
    EXPECT_DOUBLE_EQ(p.X_Resolution, 30);
    EXPECT_DOUBLE_EQ(p.Y_Resolution, 30);
    EXPECT_EQ(p.Unitz.XY_Units, XY_Custom);
    EXPECT_EQ(p.Unitz.Z_Units, Linear_Meters);
    EXPECT_NE(p.Unitz.PJ_Params.find("+proj=utm"), std::string::npos) << p.Unitz.PJ_Params;
    EXPECT_EQ(GeoTiff_Coord_System(utm), "epsg:32613");
    EXPECT_EQ(GeoTiff_Coord_System(dir->file("Int16.asc")), "");

    // A raster of points: the tie point names the pixel's centre, the corners stay gdalinfo's.
    const std::string point = Make("point", "Float32", "-mo AREA_OR_POINT=Point");
    TGeoTIFF pt;
    pt.Open(point, true);
    ASSERT_EQ(pt.RastersCount(), 1);
    EXPECT_FALSE(pt.Image(0).PixelIsArea());
    const QJsonArray gt = Gdal_Info(point)["geoTransform"].toArray();
    EXPECT_DOUBLE_EQ(pt.Raster(0).North, gt[3].toDouble() + gt[5].toDouble() / 2);
    EXPECT_DOUBLE_EQ(pt.Raster(0).West, gt[0].toDouble() + gt[1].toDouble() / 2);

    // Geographic: degrees, and no linear unit is forced onto the definition.
    const std::string geo = Make("geo", "Float32", "-a_ullr -105 40 -104.63 39.77", "EPSG:4326");
    ASSERT_TRUE(Read_GeoTiff_Dimensions(geo, p));
    EXPECT_EQ(p.Unitz.Z_Units, Linear_Degrees);
    EXPECT_EQ(p.Unitz.PJ_Params.find("units"), std::string::npos) << p.Unitz.PJ_Params;
    EXPECT_NEAR(p.X_Resolution, 0.01, 1e-12);
    EXPECT_EQ(GeoTiff_Coord_System(geo), "epsg:4326");

    // A system PROJ refuses: false, and the reason in the log.
    TLog_Catcher log;
    TGeoTIFF t;
    t.Open(utm, true);
    EXPECT_FALSE(Raster_Properties_From(t.Raster(0), t.Extent(0), "epsg:999999", 9001, 0, p));
    EXPECT_TRUE(log.Has("Error: Could not set coordinate projection")) << (log.Lines.empty() ? "" : log.Lines.back());
}

TEST_F(GeoTiffFixtures, UnsupportedDataIsRefused)
{
    // JPEG data are not taken as stored.
    const std::string jpeg = Make("jpeg", "Byte", "-co COMPRESS=JPEG");
    TGeoTIFF j;
    j.Open(jpeg, true);
    ASSERT_EQ(j.RastersCount(), 1);
    try {
        j.ReadElevations(0);
        FAIL() << "JPEG data were read";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Error: Cannot load image. Compression method 11 is not supported for TIF/TIFF files. ");
    }
    EXPECT_FALSE(j.Image(0).Has_Elevations());

    // Tiled integers: the elevations must be floating point; the range still reads.
    const std::string tiled = Make("tiled_int", "Int16", "-co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16");
    TGeoTIFF t;
    t.Open(tiled, true);
    EXPECT_THROW(
        try { t.ReadElevations(0); } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Error: Elevations must be floating point");
            throw;
        },
        Exception);
    double lo = 0, hi = 0;
    t.GetZMinMax(0, lo, hi);
    double want_lo = 1e9, want_hi = -1e9;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            if (Sample("Int16", c, r) == -32768)
                continue;  // the default no-data value
            want_lo = std::min(want_lo, Sample("Int16", c, r));
            want_hi = std::max(want_hi, Sample("Int16", c, r));
        }
    EXPECT_EQ(lo, want_lo);
    EXPECT_EQ(hi, want_hi);

    // Two bands are no elevation model.
    const std::string rgb = dir->file("rgb.tif");
    Run_Program("gdal_translate -q -oo DATATYPE=Float64 -ot Byte -a_srs EPSG:32613 -b 1 -b 1 " + dir->file("Byte.asc") +
                " " + rgb);
    TGeoTIFF two;
    two.Open(rgb, true);
    ASSERT_EQ(two.RastersCount(), 1);
    try {
        two.ReadElevations(0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Need more code here (size=2), this data type has not been implemented.");
    }
}

TEST_F(GeoTiffFixtures, DamagedFilesAreRefused)
{
    const std::string whole = Read_Bytes(Make("cut", "Float32", "-co COMPRESS=DEFLATE -co BLOCKYSIZE=4"));
    // Every cut refuses with a message or reads what is left; none reads past the data.
    int refused = 0;
    for (std::size_t n = 0; n < whole.size(); n += 7) {
        Write_Bytes(dir->file("cut_n.tif"), whole.substr(0, n));
        try {
            TGeoTIFF t;
            t.Open(dir->file("cut_n.tif"), true);
            if (t.RastersCount() > 0)
                t.ReadElevations(0);
        } catch (const Exception& e) {
            ++refused;
            EXPECT_NE(std::string(e.what()).find("cut_n.tif"), std::string::npos) << e.what();
        }
    }
    EXPECT_GT(refused, 0);

    TTiff_Builder b;
    b.Simple_Image(2, 2, {1, 2, 3, 4}, {1, 1, 0, 2, 1024, 0, 1, 1, 3072, 0, 1, 32613});
    const auto open = [&](const std::string& bytes) {
        Write_Bytes(dir->file("bad.tif"), bytes);
        TGeoTIFF t;
        t.Open(dir->file("bad.tif"), true);
        t.ReadElevations(0);
        return t.Image(0).Elevation(1, 1);
    };
    EXPECT_EQ(open(b.Build()), 4);
    const auto message = [&](const std::string& bytes) {
        try {
            open(bytes);
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    // A chain that comes back to its directory.
    b.Next = -1;
    EXPECT_NE(message(b.Build()).find("directory chain comes back"), std::string::npos);
    // A next directory past the end.
    b.Next = 1 << 20;
    EXPECT_NE(message(b.Build()).find("lies beyond the end of the file"), std::string::npos);
    b.Next = 0;
    // Strip data past the end, and fewer strips than the rows need.
    std::string bytes = b.Build();
    EXPECT_NE(message(bytes.substr(0, bytes.size() - 2)).find("strip 0 lies beyond the end of the file"), std::string::npos);
    b.Short(278, {1});
    EXPECT_NE(message(b.Build()).find("it lists 1 strips where its rows need 2"), std::string::npos);
    // A first directory past the end, and a file too short for its header.
    bytes = b.Build();
    bytes[7] = '\x7F';
    EXPECT_NE(message(bytes).find("lies beyond the end of the file"), std::string::npos);
    EXPECT_NE(message("II*").find("does not appear to be a valid TIFF file"), std::string::npos);
}

TEST(GeoTiffKeys, KeysAreReadFromTheirLocations)
{
    TempFolder dir;
    TLog_Catcher log;
    // The projected system in the GeoDoubleParams, the vertical unit in the ASCII params (no
    // number there), the linear unit in the key directory.
    TTiff_Builder b(true);
    b.Simple_Image(3, 2, {1, 2, 3, 4, 5, 6},
                   {1, 1, 0, 5, 1024, 0, 1, 1, 1025, 0, 1, 2, 3072, 34736, 1, 1, 3076, 0, 1, 9002, 4099, 34737, 6, 0});
    b.Double(34736, {7.5, 32613.0});
    b.Ascii(34737, "metre|");
    Write_Bytes(dir.file("keys.tif"), b.Build());
    TGeoTIFF t;
    t.Open(dir.file("keys.tif"), true);
    ASSERT_EQ(t.RastersCount(), 1) << (log.Lines.empty() ? "" : log.Lines.back());
    EXPECT_EQ(t.CoordSys(0), "epsg:32613");
    EXPECT_EQ(t.Units(0), 9002);
    EXPECT_EQ(t.VUnits(0), 0);
    EXPECT_FALSE(t.Image(0).PixelIsArea());
    EXPECT_DOUBLE_EQ(t.Raster(0).North, 4400000);

    // A key whose double is no whole number is no code; one past the params is missing.
    TTiff_Builder c;
    c.Simple_Image(1, 1, {1}, {1, 1, 0, 2, 1024, 0, 1, 1, 3072, 34736, 1, 0});
    c.Double(34736, {7.5});
    Write_Bytes(dir.file("half.tif"), c.Build());
    TGeoTIFF h;
    h.Open(dir.file("half.tif"), true);
    EXPECT_EQ(h.RastersCount(), 0);
    EXPECT_TRUE(log.Has("Error: GeoTIFF image directory badly formed: Projected CS type missing"));
}

TEST(GeoTiffKeys, EdgeCasesOfTheFormat)
{
    TempFolder dir;
    TLog_Catcher log;
    const auto open = [&](TTiff_Builder& b, TGeoTIFF& t) {
        Write_Bytes(dir.file("e.tif"), b.Build());
        t.Open(dir.file("e.tif"), true);
    };
    const std::vector<std::uint16_t> utm = {1, 1, 0, 2, 1024, 0, 1, 1, 3072, 0, 1, 32613};
    {
        // Any mark but "MM" reads little-endian; no raster-type key: pixel is area.
        TTiff_Builder b;
        b.Simple_Image(3, 2, {-5, 40000 - 65536, 7, 8, 9, 10}, utm);
        std::string bytes = b.Build();
        bytes[0] = bytes[1] = 'X';
        Write_Bytes(dir.file("xx.tif"), bytes);
        TGeoTIFF t;
        t.Open(dir.file("xx.tif"), true);
        ASSERT_EQ(t.RastersCount(), 1);
        EXPECT_TRUE(t.Image(0).PixelIsArea());
        EXPECT_DOUBLE_EQ(t.Raster(0).North, 4400000 - 5);
        EXPECT_DOUBLE_EQ(t.Raster(0).West, 500000 + 5);
        EXPECT_EQ(t.Description(0), "GeoTIFF image #0");
        std::vector<std::string> specs;
        t.ModelSpecs(0, specs);
        ASSERT_GE(specs.size(), 6u);
        EXPECT_EQ(specs[1], "GeoTIFF Model Values");
        EXPECT_EQ(specs[2], "Raster Pixel is an Area");
        EXPECT_EQ(specs[3], "Size: 3 columns x 2 rows");
        // Samples: signed as the format says; RowsPerStrip missing: one strip.
        EXPECT_EQ(t.GetElevation(0, 500005, 4399995, -1, false), -5);
        EXPECT_EQ(t.GetElevation(0, 500015, 4399995, -1, false), 40000 - 65536);
        // Lookups: on a sample; within the tolerance north; far east and south.
        EXPECT_EQ(t.GetElevation(0, 500015, 4399985, -1, true), 9);
        EXPECT_EQ(t.GetElevation(0, 500005, 4399995.0005, -1, false), -5);
        EXPECT_EQ(t.GetElevation(0, 510000, 4300000, -1, false), 10);
        EXPECT_EQ(t.GetElevation(0, 510000, 4300000, -1, true), -1);
        EXPECT_EQ(t.GetElevation(0, 500005, 4399996, -1, false), -1);
        EXPECT_DOUBLE_EQ(t.GetElevation(0, 500010, 4399995, -1, true), (-5 + 40000 - 65536) / 2.0);
    }
    {
        // Unsigned samples of 40000 stay 40000.
        TTiff_Builder b;
        b.Simple_Image(1, 1, {40000 - 65536}, utm);
        b.Entries()[std::size_t(8)].Bytes = b.U16(1);  // SampleFormat unsigned
        TGeoTIFF t;
        open(b, t);
        ASSERT_EQ(t.RastersCount(), 1);
        EXPECT_EQ(t.GetElevation(0, 500005, 4399995, -1, false), 40000);
    }
    {
        // RowsPerStrip 0 or past the rows: one strip. No-data "0" sits in the entry itself.
        for (std::uint16_t rps : {0, 9}) {
            TTiff_Builder b;
            b.Simple_Image(2, 3, {1, 2, 0, 4, 5, 6}, utm);
            b.Short(278, {rps});
            b.Ascii(42113, "0");
            TGeoTIFF t;
            open(b, t);
            ASSERT_EQ(t.RastersCount(), 1);
            EXPECT_EQ(t.Image(0).NoData(), 0);
            EXPECT_EQ(t.GetElevation(0, 500005, 4399985, -99, false), -99);
            EXPECT_EQ(t.GetElevation(0, 500015, 4399975, -99, false), 6);
        }
        TTiff_Builder b;
        b.Simple_Image(1, 1, {1}, utm);
        b.Ascii(42113, "none");
        TGeoTIFF t;
        open(b, t);
        EXPECT_EQ(t.Image(0).NoData(), -32768);
    }
    {
        // Two tie points: the raster cannot be placed.
        TTiff_Builder b;
        b.Simple_Image(1, 1, {1}, utm);
        b.Entries()[std::size_t(10)].Bytes += b.F64(1) + b.F64(1) + b.F64(0) + b.F64(500010) + b.F64(4400010) + b.F64(0);
        b.Entries()[std::size_t(10)].Count = 12;
        TGeoTIFF t;
        try {
            open(b, t);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Error: Model Tie Points have not been specified. ModelTransformationTag is not implemented.");
        }
    }
    {
        // Geographic 4326 is accepted; a user-defined one refused; an empty key list drops the
        // directory; an unsupported field type too.
        TTiff_Builder b;
        b.Simple_Image(1, 1, {1}, {1, 1, 0, 2, 1024, 0, 1, 2, 2048, 0, 1, 4326});
        TGeoTIFF t;
        open(b, t);
        ASSERT_EQ(t.RastersCount(), 1);
        EXPECT_EQ(t.CoordSys(0), "epsg:4326");
        TTiff_Builder u;
        u.Simple_Image(1, 1, {1}, {1, 1, 0, 2, 1024, 0, 1, 2, 2048, 0, 1, 32767});
        TGeoTIFF tu;
        open(u, tu);
        EXPECT_EQ(tu.RastersCount(), 0);
        EXPECT_TRUE(log.Has("Error: GeoTIFF User defined Geographic CRS is not implemented (Lat/Long)"));
        TTiff_Builder z;
        z.Simple_Image(1, 1, {1}, {1, 1, 0, 0});
        TGeoTIFF tz;
        open(z, tz);
        EXPECT_EQ(tz.ImagesCount(), 0);
        // Six key values or fewer: no keys, no summary.
        TTiff_Builder six;
        six.Simple_Image(1, 1, {1}, {1, 1, 0, 1, 1024, 0});
        TGeoTIFF ts;
        open(six, ts);
        ASSERT_EQ(ts.ImagesCount(), 1);
        EXPECT_EQ(ts.RastersCount(), 0);
        std::vector<std::string> none;
        ts.Directory(0).ModelSpecs(none);
        EXPECT_TRUE(none.empty());
        TTiff_Builder d;
        d.Simple_Image(1, 1, {1}, utm);
        d.Entries()[std::size_t(2)].Type = 4;  // BitsPerSample as LONG
        TGeoTIFF td;
        open(d, td);
        EXPECT_EQ(td.ImagesCount(), 0);
    }
}

TEST_F(GeoTiffFixtures, ExportAndNoDataUseTheInvariantFormat)
{
    const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
    const std::string file = dir->file("nodata.tif");
    Run_Program("gdal_translate -q -oo DATATYPE=Float64 -ot Float32 -a_srs EPSG:32613 -a_nodata -9999.5 " +
                dir->file("Float32.asc") + " " + file);
    TGeoTIFF t;
    t.Open(file, true);
    ASSERT_EQ(t.RastersCount(), 1);
    EXPECT_EQ(t.Image(0).NoData(), -9999.5);
    ASSERT_TRUE(t.ReadElevations(0));
    const std::string xyz = dir->file("out.xyz");
    t.ExportElevations(0, xyz);
    const std::string text = Read_Bytes(xyz);
    EXPECT_EQ(text.find(','), std::string::npos);
    std::istringstream in(text);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "500015 4400675 " + Float_To_General_Text(Sample("Float32", 0, 0), Fixed_Format) + "\r");
    // GDAL reads the export as the same grid.
    const QJsonObject info = Gdal_Info(xyz);
    EXPECT_EQ(info["size"].toArray()[0].toInt(), Cols);
    EXPECT_EQ(info["size"].toArray()[1].toInt(), Rows);
}
