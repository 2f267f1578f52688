// The scene dimensions: the checks of the boxes, recentring about typed centres, and the
// dimension file written, read by an outside XML reader and read back, with its refusals.

#include "Zembra3D/Dimension_File.h"
#include "core/Private_Temp_Folder.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Takes the bounds as west, east, south, north, down, up and sets the centres to their midpoints,
// so a test that wants another centre must assign it afterwards.
TDimension_Boxes Boxes(double w, double e, double s, double n, double d, double u, double ve = 1)
{
    TDimension_Boxes b;
    b.EastMin = w, b.EastMax = e, b.NorthMin = s, b.NorthMax = n, b.ElevMin = d, b.ElevMax = u, b.VertExag = ve;
    Update_Dimension_Centers(b);
    return b;
}

// Each test gets a folder of its own, removed with its files at the end. Write puts a text there
// and returns its path; the stream is closed by then, so the file can be read at once.
class Dimension_File : public ::testing::Test {
protected:
    void SetUp() override { folder = Make_Private_Temp_Folder("zb3dim"); }
    void TearDown() override { Remove_Private_Temp_Folder(folder); }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string folder;
};

}  // namespace

// Easting, Northing, Elevation and exaggeration are checked in that order, and the first failure
// decides. The third case has Northing 3..1 and Elevation 4..2 both inverted and reports Northing.
// Equal bounds are refused as well.
TEST(Dimension_Boxes, Checks_In_Their_Order)
{
    struct Case {
        TDimension_Boxes b;
        TDimension_Box refused;
        const char* warning;
    } cases[] = {
        {Boxes(0, 10, 0, 10, 0, 10), dbNone, ""},
        {Boxes(5, 5, 0, 10, 0, 10), dbEastingMin, "The maximum Easting must be greater than the minimum."},
        {Boxes(0, 10, 3, 1, 4, 2), dbNorthingMin, "The maximum Northing must be greater than the minimum."},
        {Boxes(0, 10, 0, 10, 4, 4, -1), dbElevationMin, "The maximum Elevation must be greater than the minimum."},
        {Boxes(0, 10, 0, 10, 0, 10, 0), dbVertExag, "The exageration must be greater than 0."},
    };
    for (const Case& c : cases) {
        // Starts as "?" to show that a passing check empties the text rather than leaving it.
        std::string warning = "?";
        EXPECT_EQ(Check_Dimension_Boxes(c.b, warning), c.refused) << c.warning;
        EXPECT_EQ(warning, c.warning);
    }
}

// The distance from the new centre to the farther bound is used on both sides, so the range grows
// but loses nothing. Centre 80 in 0..100 has 80 below and 20 above, giving 0..160; centre 20 gives
// -60..100.
TEST(Dimension_Boxes, Recentring_Keeps_The_Larger_Half)
{
    struct Case {
        double centre, lo, hi;
    } cases[] = {{80, 0, 160}, {20, -60, 100}, {50, 0, 100}};
    for (const Case& c : cases) {
        TDimension_Boxes b = Boxes(0, 100, 0, 100, 0, 100);
        // Just the X centre moves; the others stay at their midpoints, which leaves the Northing
        // range as it was.
        b.CX = c.centre;
        Center_Dimensions(b);
        EXPECT_DOUBLE_EQ(b.EastMin, c.lo) << c.centre;
        EXPECT_DOUBLE_EQ(b.EastMax, c.hi) << c.centre;
        EXPECT_DOUBLE_EQ(b.CX, c.centre);  // the centres are not recomputed
        EXPECT_DOUBLE_EQ(b.NorthMin, 0);
        EXPECT_DOUBLE_EQ(b.NorthMax, 100);
    }
}

TEST_F(Dimension_File, Written_Read_Outside_And_Back)
{
    // Written as the boxes hold them, also a range Apply would refuse.
    TDimension_Boxes b = Boxes(500000.25, 400000, 4100000, 4200000, -12.5, 300, 2.5);
    // Far from the midpoint of the Easting range, so reading it back shows that the centre comes
    // from the file and is not computed from the bounds.
    b.CX = 1234.5;
    const std::string path = folder + "/dims.ZB3DIM";
    Write_Dimension_File(path, b);
    // Joins three values and the name of the first child with bars, so one comparison covers the
    // number format, the element names and the order of writing.
    const std::string lint = "xmllint --xpath 'concat(/ZB3D_DIMENSIONS/EASTING/@Min, \"|\", "
                             "/ZB3D_DIMENSIONS/VERTICAL_EXAGGERATION, \"|\", /ZB3D_DIMENSIONS/CENTER/@X, \"|\", "
                             "name(/ZB3D_DIMENSIONS/*[1]))' '" + path + "' > '" + folder + "/out.txt'";
    ASSERT_EQ(std::system(lint.c_str()), 0);
    std::string seen;
    std::getline(std::ifstream(folder + "/out.txt"), seen);
    EXPECT_EQ(seen, "500000.25|2.5|1234.5|ELEVATION");

    TDimension_Boxes r;
    Read_Dimension_File(path, r);
    EXPECT_DOUBLE_EQ(r.EastMin, 500000.25);
    EXPECT_DOUBLE_EQ(r.EastMax, 400000);
    EXPECT_DOUBLE_EQ(r.NorthMax, 4200000);
    EXPECT_DOUBLE_EQ(r.ElevMin, -12.5);
    EXPECT_DOUBLE_EQ(r.VertExag, 2.5);
    EXPECT_DOUBLE_EQ(r.CX, 1234.5);
}

TEST_F(Dimension_File, Refusals_And_The_Older_Element)
{
    const std::string head = "<ZB3D_DIMENSIONS><ELEVATION Min=\"1\" Max=\"2\"/><EASTING Min=\"3\" Max=\"4\"/>"
                             "<NORTHING Min=\"5\" Max=\"6\"/>";
    // The older exaggeration element reads as 1 whatever it holds; a missing centre is 0.
    TDimension_Boxes b;
    const std::string old = Write("old.ZB3DIM", head + "<VERTICAL_EXAGERRATION>7</VERTICAL_EXAGERRATION>"
                                                       "<CENTER Y=\"9\"/></ZB3D_DIMENSIONS>");
    Read_Dimension_File(old, b);
    EXPECT_DOUBLE_EQ(b.VertExag, 1);
    EXPECT_DOUBLE_EQ(b.CX, 0);
    EXPECT_DOUBLE_EQ(b.CY, 9);

    // The message is the expected beginning of the error; an empty one accepts any beginning, and
    // the part naming the file is checked in each case.
    struct Case {
        std::string name, text, message;
    } cases[] = {
        {"nocenter", head + "<VERTICAL_EXAGGERATION>3</VERTICAL_EXAGGERATION></ZB3D_DIMENSIONS>",
         "Missing CENTER tag - "},
        {"nove", head + "<CENTER/></ZB3D_DIMENSIONS>", "Missing VERTICAL EXAGGERATION tag - "},
        {"badnumber", "<ZB3D_DIMENSIONS><ELEVATION Min=\"x\" Max=\"2\"/></ZB3D_DIMENSIONS>", ""},
        {"otherroot", "<SOMETHING/>", ""},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.name + ".ZB3DIM", c.text);
        TDimension_Boxes r;
        // A value that no file here holds, so a change shows that the reader wrote to the boxes.
        r.VertExag = 42;
        try {
            Read_Dimension_File(path, r);
            ADD_FAILURE() << c.name << " was read";
        } catch (const Exception& e) {
            const std::string m = e.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(m.rfind(c.message, 0), 0u) << m;
            EXPECT_NE(m.find(path + " is not a Zembra3D Dimensions file."), std::string::npos) << m;
        }
        // Reading fills the caller's boxes as it goes, so after a refusal they may hold a mix of
        // new and old values: here the ranges and the exaggeration 3 had been read before the
        // centre was missed.
        if (c.name == "nocenter") {
            // The boxes read before the refusal keep their values.
            EXPECT_DOUBLE_EQ(r.ElevMax, 2);
            EXPECT_DOUBLE_EQ(r.NorthMin, 5);
            EXPECT_DOUBLE_EQ(r.VertExag, 3);
        }
        // A wrong root element is refused before anything is stored.
        if (c.name == "otherroot") EXPECT_DOUBLE_EQ(r.VertExag, 42);
    }
    // A file that does not exist raises the same exception type as one with bad contents.
    EXPECT_THROW(Read_Dimension_File(folder + "/missing.ZB3DIM", b), Exception);
}
