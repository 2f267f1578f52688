// The shapefile reader: sets made by ogr2ogr (point, two-part polyline, polygon with a hole,
// PolyLineZ, MultiPointM), a set of our writer read back, Null records without items, and the
// damaged records it refuses (counts past the content, content past the file, parts out of order).

#include "coords/ShapeReader.h"
#include "coords/ShapeFile.h"

#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Shape_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace {

// A shapefile set made by ogr2ogr from WKT rows (a CSV with a WKT column); false when GDAL's
// programs are absent.
bool Ogr_Set(const TempFolder& tmp, const std::string& name, const std::string& wkt_rows,
             const std::string& geometry_type)
{
    if (!Have_Outside_Tool("ogr2ogr", "gdal-bin")) return false;
    {
        // The inner block ends the stream's life, which flushes and closes the CSV before ogr2ogr
        // opens it. Without the block the program could read an empty or partly written file.
        std::ofstream csv(tmp.file(name + ".csv"));
        csv << "WKT,ID\n" << wkt_rows;
    }
    // The assigned EPSG:32613 (WGS 84 / UTM zone 13N) makes ogr2ogr write a .prj beside the .shp;
    // SetsMadeByOgr finds it again as +zone=13 in PJ_Params.
    const TTool_Run r = Run_Tool("ogr2ogr", {"-f", "ESRI Shapefile", "-nlt", geometry_type, "-a_srs", "EPSG:32613",
                                             tmp.file(name + ".shp"), tmp.file(name + ".csv")});
    EXPECT_EQ(r.Exit, 0) << r.Output;
    return r.Exit == 0;
}

// Flattens ShapeList into one string, so a single comparison checks the order, grouping and values
// of a whole file. A header item gives its type, record number and point count, as in "H3 n1 c2|";
// a point item gives "(x y z)".
std::string Describe(const TShapeReader& r)
{
    std::string out;
    for (const TShapeItem& i : r.ShapeList) {
        char buf[160];
        if (i.IsHeader)
            std::snprintf(buf, sizeof buf, "H%d n%d c%d|", i.ShapeType, i.ShapeNumber, i.PointCount);
        else
            std::snprintf(buf, sizeof buf, "(%g %g %g)", i.X, i.Y, i.Z);
        out += buf;
    }
    return out;
}

// Copies the host's own byte order, which matches the little-endian fields of a shapefile on a
// little-endian host. The caller keeps at + 4 within the string, since nothing is checked here.
void Put_Int(std::string& b, std::size_t at, std::int32_t v) { std::memcpy(b.data() + at, &v, 4); }
void Put_Big(std::string& b, std::size_t at, std::int32_t v)
{
    // The unsigned copy keeps the shifts well defined for negative values: -8 is stored as FF FF
    // FF F8.
    const auto u = static_cast<std::uint32_t>(v);
    b[at] = char(u >> 24);
    b[at + 1] = char(u >> 16);
    b[at + 2] = char(u >> 8);
    b[at + 3] = char(u);
}

// A polyline set of our writer: two records of 3 and 2 points.
std::string Two_Lines(const TempFolder& tmp)
{
    TShapeDbfHeader fields;
    fields.AddFieldRecord(true, "NAME", 'C', 10, 0);
    {
        // The writer takes the path without an extension, while readers get the .shp name returned
        // below. The block destroys the writer before a test reads the files.
        TShapeFile shp(tmp.file("lines"), &fields);
        shp.CreateShapeAndIndexHeader(shpPolyline);
        shp.WritePolyShape(3, TXYArray{{0, 0}, {1, 1}, {2, 0}}, 3, {"a"});
        shp.WritePolyShape(3, TXYArray{{5, 5}, {6, 6}}, 2, {"b"});
        // With the projection text emptied before the close, the set comes out without a .prj, and
        // the read-back test expects PrjExists to be false.
        shp.PJ_Params.clear();
        shp.CloseShapeFiles();
    }
    return tmp.file("lines.shp");
}

}  // namespace

TEST(ShapeReader, SetsMadeByOgr)
{
    TempFolder tmp;
    // A record with several parts yields one header per part, all with the same record number:
    // two_parts gives H3 n1 c2 and then H3 n1 c3. The polygon's hole is listed the same way. Point
    // files have no headers, only point items.
    const struct {
        const char* name;
        const char* rows;
        const char* type;
        std::int32_t file_type;
        const char* items;
    } cases[] = {
        {"pt", "\"POINT (1 2)\",1\n\"POINT (3 4)\",2\n", "POINT", 1, "(1 2 0)(3 4 0)"},
        {"two_parts", "\"MULTILINESTRING ((0 0,1 1),(5 5,6 6,7 5))\",1\n", "MULTILINESTRING", 3,
         "H3 n1 c2|(0 0 0)(1 1 0)H3 n1 c3|(5 5 0)(6 6 0)(7 5 0)"},
        {"hole", "\"POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,4 4,2 4,2 2))\",1\n", "POLYGON", 5,
         "H5 n1 c5|(0 0 0)(0 10 0)(10 10 0)(10 0 0)(0 0 0)H5 n1 c5|(2 2 0)(4 2 0)(4 4 0)(2 4 0)(2 2 0)"},
        {"linez", "\"LINESTRING Z (0 0 120,10 0 120)\",1\n", "LINESTRING25D", 13, "H13 n1 c2|(0 0 120)(10 0 120)"},
    };
    for (const auto& c : cases) {
        // Ogr_Set also returns false when the program is absent, so the requirement has to come
        // before the assertion on its result.
        REQUIRE_TOOL("ogr2ogr", "gdal-bin");
        ASSERT_TRUE(Ogr_Set(tmp, c.name, c.rows, c.type)) << c.name;
        TShapeReader r(tmp.file(std::string(c.name) + ".shp"));
        // The type, the companion files and the projection are known from the constructor alone;
        // the items need LoadShapes.
        EXPECT_EQ(r.ShapeType, c.file_type) << c.name;
        EXPECT_TRUE(r.DbfExists) << c.name;
        EXPECT_TRUE(r.PrjExists) << c.name;
        EXPECT_NE(r.PJ_Params.find("+zone=13"), std::string::npos) << r.PJ_Params;
        r.LoadShapes();
        EXPECT_EQ(Describe(r), c.items) << c.name;
        EXPECT_EQ(r.First_Item(1), 0u);
    }
    // LoadShapes is not called on these two readers, so Z_Min must already be set by opening the
    // file. The plain point file reports -1e27 in place of a height.
    TShapeReader z(tmp.file("linez.shp"));
    EXPECT_EQ(z.Z_Min, 120);
    EXPECT_EQ(z.ShapeTypeAsText(), "PolylineZ");
    EXPECT_EQ(z.ShapeTypeAsText2(), "Line");
    TShapeReader p(tmp.file("pt.shp"));
    EXPECT_EQ(p.Z_Min, -1e27);
}

TEST(ShapeReader, MultiPointMPassesTheHeaderButIsNotLoaded)
{
    TempFolder tmp;
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    ASSERT_TRUE(Ogr_Set(tmp, "mpm", "\"MULTIPOINT M ((1 2 3),(4 5 6))\",1\n", "MULTIPOINTM"));
    TShapeReader r(tmp.file("mpm.shp"));
    EXPECT_EQ(r.ShapeType, 28);
    EXPECT_EQ(r.ShapeTypeAsText(), "MultiPointM");
    try {
        r.LoadShapes();
        // ADD_FAILURE only records a failure and throws nothing, so it marks the case where
        // LoadShapes returns normally.
        ADD_FAILURE() << "MultiPointM loaded";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "ShapeType 28, is not handled by the ShapeFileReader");
    }
}

TEST(ShapeReader, OurWriterReadBackWithIndexAndAttributes)
{
    TempFolder tmp;
    // The catcher must exist before the reader, because the constructor's "Opening" lines are
    // checked at the end of the test.
    TLine_Catcher lines;
    TShapeReader r(Two_Lines(tmp));
    ASSERT_EQ(r.LoadShapes(), 2);
    EXPECT_EQ(Describe(r), "H3 n1 c3|(0 0 0)(1 1 0)(2 0 0)H3 n2 c2|(5 5 0)(6 6 0)");
    // Header items count as positions too. Record 1 takes 0 to 3 (a header and three points) and
    // record 2 takes 4 to 6, so End_Item(2) is 7, one past its last item.
    EXPECT_EQ(r.First_Item(2), 4u);
    EXPECT_EQ(r.End_Item(2), 7u);
    EXPECT_EQ(r.Bounds_X_Max, 6);
    ASSERT_TRUE(r.DbfExists);
    // Table records are numbered from 1 like the shapes, so record 2 holds the attributes of shape
    // 2.
    r.AttribTable->Go(2);
    std::string v;
    r.AttribTable->GetField("NAME", v);
    EXPECT_EQ(v, "b");
    EXPECT_FALSE(r.PrjExists);
    EXPECT_EQ(lines.lines.front(), "Opening " + tmp.file("lines.shp"));
    EXPECT_EQ(lines.lines[1], "Opening " + tmp.file("lines.dbf"));
}

TEST(ShapeReader, NullRecordHasNoItems)
{
    TempFolder tmp;
    std::string b = File_Bytes(Two_Lines(tmp));
    // Record 1 (3 points, 96 bytes of content) becomes a Null record of 4 bytes followed by
    // padding that a Null record does not read.
    Put_Int(b, 108, 0);
    Write_Bytes(tmp.file("lines.shp"), b);
    TShapeReader r(tmp.file("lines.shp"));
    // The Null record still counts and keeps its number, so the second line remains n2. Its header
    // still gives 96 bytes of content, which is how the reader gets to record 2.
    ASSERT_EQ(r.LoadShapes(), 2);
    EXPECT_EQ(Describe(r), "H3 n2 c2|(5 5 0)(6 6 0)");
    EXPECT_EQ(r.First_Item(1), r.End_Item(1));
}

TEST(ShapeReader, DamagedRecordsAreRefused)
{
    TempFolder tmp;
    const std::string good = File_Bytes(Two_Lines(tmp));
    // The file header takes 100 bytes and a record header 8. Record 1's content is 4 (type) + 32
    // (box) + 4 + 4 (counts) + 4 (one part index) + 3 * 16 (points) = 96 bytes, so record 2 starts
    // at 204.
    const std::size_t rec2 = 100 + 8 + 96;   // header of record 2
    // Within record 1's content, which starts at 108, the part count is at +36, the point count at
    // +40 and the part index at +44. A record's content length is big-endian at +4 of its header
    // and counts 16-bit words, hence Put_Big there.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* message;
    } cases[] = {
        {"point count past the content", [](std::string& b) { Put_Int(b, 108 + 40, 1000000); },
         "record 1: its part and point counts pass its content length"},
        {"huge part count", [](std::string& b) { Put_Int(b, 108 + 36, 0x7FFFFFFF); },
         "record 1: its part and point counts pass its content length"},
        {"content past the file", [rec2](std::string& b) { Put_Big(b, rec2 + 4, 5000); },
         "record 2: its content length passes the end of the file"},
        {"negative content", [rec2](std::string& b) { Put_Big(b, rec2 + 4, -8); },
         "record 2: its content length passes the end of the file"},
        {"cut record header", [](std::string& b) { b += "abc"; }, "record 3: the record header is cut short"},
        {"part index past the points", [](std::string& b) { Put_Int(b, 108 + 44, 7); },
         "record 1: its part indices are out of order"},
    };
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so no damage carries over to the next one.
        std::string b = good;
        c.damage(b);
        Write_Bytes(tmp.file("lines.shp"), b);
        // The reader is built outside the try block: a damaged record must not prevent opening,
        // and the refusal is expected from LoadShapes.
        TShapeReader r(tmp.file("lines.shp"));
        try {
            r.LoadShapes();
            ADD_FAILURE() << c.what;
        } catch (const EShapeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The shapefile " + tmp.file("lines") + ".shp is damaged at " + c.message + ".")
                << c.what;
        }
    }
}

TEST(ShapeReader, OpeningFailures)
{
    TempFolder tmp;
    EXPECT_THROW(TShapeReader(tmp.file("missing.shp")), EShapeError);
    std::string b = File_Bytes(Two_Lines(tmp));
    // The shape type of the file header is at byte 32, and the constructor itself refuses the
    // unknown type.
    Put_Int(b, 32, 31);
    Write_Bytes(tmp.file("lines.shp"), b);
    try {
        TShapeReader r(tmp.file("lines.shp"));
        ADD_FAILURE();
    } catch (const EShapeError& e) {
        EXPECT_STREQ(e.what(), "Error: Invalid ShapeType 31");
    }
    Write_Bytes(tmp.file("short.shp"), b.substr(0, 60));
    EXPECT_THROW(TShapeReader(tmp.file("short.shp")), EShapeError);
    // A value of 1e27 marks a missing number, while -1e26 still passes as a real one.
    EXPECT_TRUE(TShapeReader::IsANumber(0, -1e26));
    EXPECT_FALSE(TShapeReader::IsANumber(1e27, 0));
}
