// World files: the written text under a German user locale, what gdalinfo makes of the file
// beside the image under both naming conventions and both letter cases, the reader's rules,
// rotation warnings, image extents (a big-endian TIFF sized by loading it) and the extent by
// location method.

#include "coords/World_Files.h"
#include "core/EnRasterTools.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UserLocale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

namespace {

// Keeps each log line in memory so that a test can compare the exact messages and their order. The
// using declaration is needed because the override of Add would otherwise hide the base class's
// other overloads. Progress is dropped, so it never turns up among the lines.
class TLines_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    std::vector<std::string> Lines;
};

// Fixture that puts its own logger in the global slot before a test and empties the slot
// afterwards. Without TearDown the global pointer would go on pointing at a log member that is
// destroyed with the fixture.
class WorldFiles : public ::testing::Test {
protected:
    void SetUp() override { Set_Current_Logger(&log); }
    void TearDown() override { Set_Current_Logger(nullptr); }

    // A 100 x 50 PNG covering (0, 0) - (1000, 500) and its world file.
    std::string Image_With_World_File(const std::string& name, bool appended)
    {
        // The 100 x 50 size here must match the size passed to Write_World_File_For_Extent below,
        // since the pixel size in the world file is derived from it. A different size would make
        // every extent check fail.
        const std::string image = tmp.file(name);
        EXPECT_TRUE(Save_Dib_To_File(image, Test_Picture(100, 50), 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
        std::string world;
        EXPECT_TRUE(Write_World_File_For_Extent(world, image, appended, 100, 50, New_Rectangle(0, 0, 1000, 500)));
        return world;
    }

    TempFolder tmp;
    TLines_Logger log;
};

// Pixel width is 1000 / 100 = 10 and pixel height is 500 / 50 = 10, written negative because rows
// run downwards. The last two numbers are the centre of the upper left pixel: 0 + 10 / 2 = 5 and
// 500 - 10 / 2 = 495.
const char* const kExpected =
    "10.0000000000\r\n0.0000000000\r\n0.0000000000\r\n-10.0000000000\r\n5.0000000000\r\n495.0000000000\r\n";

}  // namespace

// Writes the world file while both Qt and the C library use German numbers, then compares the raw
// bytes. A decimal comma from either one would show up in the text. The same file is then read
// back while Qt's locale is still German.
TEST_F(WorldFiles, TenDecimalsWithAPointUnderAGermanLocale)
{
    const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
    // Also the C library's numbers, where the system has the locale.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null and changes nothing when the system lacks this locale, so the test
    // still runs there with the Qt locale alone. The old name was copied into a string first,
    // because the returned buffer may be overwritten by a later call.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string world = Image_With_World_File("map.png", false);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(world, tmp.file("map.pgw"));
    EXPECT_EQ(Read_Bytes(world), kExpected);

    xy_type ll{}, ur{};
    ASSERT_TRUE(World_Image_Extent(tmp.file("map.png"), world, ll, ur));
    EXPECT_DOUBLE_EQ(ll.X, 0);
    EXPECT_DOUBLE_EQ(ll.Y, 0);
    EXPECT_DOUBLE_EQ(ur.X, 1000);
    EXPECT_DOUBLE_EQ(ur.Y, 500);
    // Comparing the whole list also shows that no rotation warning was logged for two zero terms.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Loading World file map.pgw ..."}));
}

TEST_F(WorldFiles, GdalFindsEveryNameWeWrite)
{
    // Each image has its own base name, so gdalinfo cannot pick up a world file left by an earlier
    // entry. The flag chooses between the two naming conventions: site.tif gets site.tifw, and
    // site2.tif gets site2.tfw.
    const std::pair<const char*, bool> images[] = {
        {"site.tif", true}, {"site2.tif", false}, {"SCAN.TIF", false}, {"SCAN2.TIF", true}, {"map.png", false},
        {"photo.jpeg", false}};
    for (const auto& [name, appended] : images) {
        const std::string world = Image_With_World_File(name, appended);
        const TTool_Run info = Run_Tool("gdalinfo", {tmp.file(name)});
        ASSERT_EQ(info.Exit, 0) << info.Output;
        // gdalinfo reports the outer corner of the upper left pixel, while the world file holds
        // its centre. So 5 - 10 / 2 = 0 and 495 + 10 / 2 = 500 are expected here.
        EXPECT_NE(info.Output.find("Origin = (0.000000000000000,500.000000000000000)"), std::string::npos)
            << name << " with " << world << ":\n" << info.Output;
        EXPECT_NE(info.Output.find("Pixel Size = (10.000000000000000,-10.000000000000000)"), std::string::npos)
            << info.Output;
    }
    // Without appending, the name takes the first and last letter of the extension plus w, so jpeg
    // gives jgw, and the one-letter x gives xw. An extension wholly in capitals gets a capital W,
    // whereas the mixed Tif falls back to lower case, tfw.
    const std::tuple<const char*, bool, const char*> names[] = {
        {"/d/site.tif", true, "/d/site.tifw"}, {"/d/site.tif", false, "/d/site.tfw"},
        {"/d/photo.jpeg", false, "/d/photo.jgw"}, {"/d/map.png", true, "/d/map.pngw"},
        {"/d/map.png", false, "/d/map.pgw"},  {"/d/SCAN.TIF", false, "/d/SCAN.TFW"},
        {"/d/SCAN.TIF", true, "/d/SCAN.TIFW"}, {"/d/Mixed.Tif", false, "/d/Mixed.tfw"},
        {"/d/a.x", false, "/d/a.xw"}};
    for (const auto& [image, appended, world] : names) EXPECT_EQ(World_File_Name(image, appended), world);
}

TEST_F(WorldFiles, ReaderRules)
{
    TZap_Conversion_Result r;
    TWorld_Values v;
    const std::string f = tmp.file("w.pgw");
    // Five numeric lines are one too few, so the read is refused.
    Write_Bytes(f, "1\n2\n3\n4\n5\n");
    EXPECT_FALSE(Read_World_File(f, v, &r));
    EXPECT_EQ(r.Messages(0).Text, "World file must contain six numeric lines.\r\n" + f);
    // Blanks around a number and CRLF line ends are accepted, and text after the sixth line is
    // ignored.
    Write_Bytes(f, " 1.5 \r\n0\r\n0\r\n-1.5\r\n100\r\n200\r\nextra line\r\n");
    TZap_Conversion_Result ok;
    ASSERT_TRUE(Read_World_File(f, v, &ok));
    EXPECT_DOUBLE_EQ(v.A, 1.5);
    EXPECT_DOUBLE_EQ(v.E, -1.5);
    EXPECT_DOUBLE_EQ(v.F, 200);
    EXPECT_EQ(ok.Messages(0).Text, "Loaded world file: " + f);
    EXPECT_TRUE(ok.Success());
    // The third line is no number. By then A has already changed from 1.5 to 1, so after a false
    // return the values are a mix of old and new and must not be used as a set.
    Write_Bytes(f, "1\n0\nzero\n-1\n0\n0\n");
    TZap_Conversion_Result bad;
    EXPECT_FALSE(Read_World_File(f, v, &bad));
    EXPECT_EQ(bad.Messages(0).Text, "World file contains an invalid numeric value.\r\n" + f);
    EXPECT_DOUBLE_EQ(v.A, 1);  // read so far
    EXPECT_DOUBLE_EQ(v.B, 0);
    TZap_Conversion_Result blank;
    EXPECT_FALSE(Read_World_File("", v, &blank));
    EXPECT_EQ(blank.Messages(0).Text, "Input world file is blank.");
    // A file a German program wrote reads under the German locale.
    {
        const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
        // The comma is taken as the decimal sign under this locale. The fifth line, 1,25, lands in
        // C. The result argument is left out here, which the reader allows.
        Write_Bytes(f, "2,5\n0\n0\n-2,5\n1,25\n9\n");
        ASSERT_TRUE(Read_World_File(f, v));
        EXPECT_DOUBLE_EQ(v.A, 2.5);
        EXPECT_DOUBLE_EQ(v.C, 1.25);
    }
    TZap_Conversion_Result w;
    EXPECT_FALSE(Write_World_File("", v, &w));
    EXPECT_EQ(w.Messages(0).Text, "Output world file is blank.");
    EXPECT_FALSE(Write_World_File(tmp.file("no/such/x.pgw"), v, &w));
    // The result object w is used for all three writes and collects their messages, so the success
    // text is looked up at the last index and not at 0.
    ASSERT_TRUE(Write_World_File(tmp.file("x.pgw"), v, &w));
    EXPECT_EQ(w.Messages(w.Message_Count() - 1).Text, "Wrote world file: " + tmp.file("x.pgw"));
}

// Works out the extent of a 10 x 20 image from hand-written world files, then goes through the
// warning texts and the failures in the order in which they are detected.
TEST_F(WorldFiles, RotationsAreIgnoredWithAWarningAndTheSignOfEIsNot)
{
    ASSERT_TRUE(Save_Dib_To_File(tmp.file("i.png"), Test_Picture(10, 20), 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
    const std::string f = tmp.file("i.pgw");
    xy_type ll{}, ur{};
    // Left edge is 101 - 2 / 2 = 100 and right edge 100 + 10 * 2 = 120. Top is 299 + 3 / 2 = 300.5
    // and bottom 300.5 - 20 * 3 = 240.5. The rotation term of 0.00000005 is small enough to pass
    // without a warning, so one log line is expected.
    Write_Bytes(f, "2\n0.00000005\n0\n-3\n101\n299\n");
    ASSERT_TRUE(World_Image_Extent(tmp.file("i.png"), f, ll, ur));
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_DOUBLE_EQ(ll.X, 100);
    EXPECT_DOUBLE_EQ(ur.X, 120);
    EXPECT_DOUBLE_EQ(ur.Y, 300.5);
    EXPECT_DOUBLE_EQ(ll.Y, 240.5);
    Write_Bytes(f, "2\n0\n0.001\n3\n101\n299\n");  // a positive E gives the same extent
    xy_type ll2{}, ur2{};
    ASSERT_TRUE(World_Image_Extent(tmp.file("i.png"), f, ll2, ur2));
    EXPECT_EQ(log.Lines.back(),
              "WARNING: This program does not support rotations within \"World\" files; the rotation will be ignored.");
    EXPECT_DOUBLE_EQ(ll2.Y, ll.Y);
    EXPECT_DOUBLE_EQ(ur2.Y, ur.Y);
    // In batch mode the warning loses its closing clause about ignoring the rotation. The mode
    // outlasts the call, so it is switched back before the later checks.
    Set_Dialog_Batch_Mode(true);
    ASSERT_TRUE(World_Image_Extent(tmp.file("i.png"), f, ll2, ur2));
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(log.Lines.back(), "WARNING: This program does not support rotations within \"World\" files.");

    log.Lines.clear();
    EXPECT_FALSE(World_Image_Extent(tmp.file("none.png"), f, ll, ur));
    EXPECT_FALSE(World_Image_Extent(tmp.file("i.png"), tmp.file("none.pgw"), ll, ur));
    Write_Bytes(tmp.file("junk.png"), "no picture");
    EXPECT_FALSE(World_Image_Extent(tmp.file("junk.png"), f, ll, ur));
    // The list shows the order of the checks: the image must exist, then the world file, and the
    // world file is read before the picture is decoded. That is why the junk image still logs a
    // loading line first.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Error: Unable to find world-image file \"" + tmp.file("none.png") + "\".",
                             "Error: Unable to find world file \"" + tmp.file("none.pgw") + "\".",
                             "Loading World file i.pgw ...",
                             "Error: World-image file \"" + tmp.file("junk.png") + "\" is not a valid bitmap image."}));
}

TEST_F(WorldFiles, TiffHeaderSizeAndABigEndianTiffSizedByLoading)
{
    ASSERT_TRUE(Save_Dib_To_File(tmp.file("le.tif"), Test_Picture(33, 21), 90, ifTrueColor, tcLZW, ifTrueColor, pf24bit));
    int w = 0, h = 0;
    Read_Tiff_Image_Size(tmp.file("le.tif"), w, h);
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 21);
    const TTool_Run t = Run_Tool("gdal_translate", {"-q", "-of", "GTiff", "-co", "ENDIANNESS=BIG", tmp.file("le.tif"),
                                                    tmp.file("be.tif")});
    ASSERT_EQ(t.Exit, 0) << t.Output;
    // The size reader does not take big-endian files and sets both values to -1, overwriting the
    // 33 and 21 from the call before. A caller has to test for -1 before using the size.
    Read_Tiff_Image_Size(tmp.file("be.tif"), w, h);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    Read_Tiff_Image_Size(tmp.file("missing.tif"), w, h);
    EXPECT_EQ(w, -1);
    std::string world;
    // Pixels are (76 - 10) / 33 = 2 wide and (62 - 20) / 21 = 2 high. The right edge comes back as
    // 10 + 33 * 2 = 76 only if the real width was found by loading the image; a width of -1 would
    // give 8.
    ASSERT_TRUE(Write_World_File_For_Extent(world, tmp.file("be.tif"), false, 33, 21, New_Rectangle(10, 20, 76, 62)));
    xy_type ll{}, ur{};
    ASSERT_TRUE(World_Image_Extent(tmp.file("be.tif"), world, ll, ur));
    EXPECT_NEAR(ur.X, 76, 1e-9);
    EXPECT_NEAR(ll.Y, 20, 1e-9);
}

// The third argument picks the source of the extent: 0 takes the project's limits, 1 a world file
// and 2 the four numbers passed in. Results come back as left, bottom, right, top.
TEST_F(WorldFiles, ExtentByLocationMethod)
{
    TProjectData project;
    project.X.Min = -5;
    project.X.Max = 5;
    project.Y.Min = 100;
    project.Y.Max = 200;
    Project = &project;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(Find_World_File("", "", 0, false, 0, 0, 0, 0, x0, y0, x1, y1));
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{-5, 100, 5, 200}));
    ASSERT_TRUE(Find_World_File("", "", 2, false, 1, 2, 3, 4, x0, y0, x1, y1));
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{1, 2, 3, 4}));
    // An unknown method still returns true but writes nothing, so the outputs keep the values of
    // the previous call. The sevens would show up if they had been used.
    ASSERT_TRUE(Find_World_File("", "", 9, false, 7, 7, 7, 7, x0, y0, x1, y1));
    EXPECT_EQ(x0, 1);  // untouched
    Project = nullptr;

    // The automatic name is found whatever its case.
    ASSERT_TRUE(Save_Dib_To_File(tmp.file("scan.png"), Test_Picture(100, 50), 90, ifTrueColor, tcNone, ifTrueColor, pf24bit));
    // The name differs from scan.pgw in case, so on a case-sensitive file system a plain test for
    // that name would miss it.
    Write_Bytes(tmp.file("SCAN.PGW"), kExpected);
    ASSERT_TRUE(Find_World_File(tmp.file("scan.png"), "", 1, true, 0, 0, 0, 0, x0, y0, x1, y1));
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{0, 0, 1000, 500}));
    std::filesystem::remove(tmp.file("SCAN.PGW"));
    log.Lines.clear();
    EXPECT_FALSE(Find_World_File(tmp.file("scan.png"), "", 1, true, 0, 0, 0, 0, x0, y0, x1, y1));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Error: Unable to locate a \"World\" file that corresponds with the following raster image:\r   " +
                             tmp.file("scan.png") + "\r\rNeither World file naming conventions (see below) were found.\r   " +
                             tmp.file("scan.pngw") + "\r   " + tmp.file("scan.pgw")}));
    Write_Bytes(tmp.file("given.txt"), kExpected);
    // With the automatic search off, the named file is used whatever its extension. No scan.pgw or
    // scan.pngw exists at this point, so the extent can only come from given.txt.
    ASSERT_TRUE(Find_World_File(tmp.file("scan.png"), tmp.file("given.txt"), 1, false, 0, 0, 0, 0, x0, y0, x1, y1));
    EXPECT_EQ(x1, 1000);
}
