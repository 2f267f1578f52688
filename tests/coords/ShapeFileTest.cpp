// The shapefile writer: header and record bytes as laid out, the field-list rules, names (folder
// kept, file name lower-cased), refused values logged, and the sets as ogrinfo, dbfread and
// gdalsrsinfo read them.

#include "coords/ShapeFile.h"

#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Shape_Test_Support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// TEXT asks for 255 characters, one more than the table allows; the dbfread checks below expect
// 254. TShapeFile receives the address of this list, so the tests keep the list in a variable
// declared outside the writer's block.
TShapeDbfHeader Standard_Fields()
{
    TShapeDbfHeader f;
    f.AddFieldRecord(true, "LAYER", 'C', 80, 0);
    f.AddFieldRecord(true, "TEXT", 'C', 255, 0);
    f.AddFieldRecord(true, "VALUE", 'N', 20, 6);
    return f;
}

const char* const Utm13 = "+proj=utm +zone=13 +datum=WGS84 +units=m";

}  // namespace

TEST(ShapeFile, FieldListRules)
{
    TShapeDbfHeader f;
    // Twelve letters are given and the first ten are kept, the limit for a dBASE field name.
    f.AddFieldRecord(true, "ABCDEFGHIJKL", 'C', 12, 0);
    // A switched-off field still takes up an index and counts towards RecordCount.
    f.AddFieldRecord(false, "OFF", 'N', 10, 2);
    // Dates and logicals have a fixed width, so the 20 here becomes 8 and the 5 below becomes 1.
    f.AddFieldRecord(true, "WHEN", 'D', 20, 0);
    f.AddFieldRecord(true, "FLAG", 'L', 5, 0);
    ASSERT_EQ(f.RecordCount(), 4);
    bool active = true;
    std::string name = "keep";
    char type = '?';
    std::int32_t len = -1, dec = -1;
    EXPECT_TRUE(f.GetFieldRecord(0, active, name, type, len, dec));
    EXPECT_EQ(name, "ABCDEFGHIJ");
    EXPECT_TRUE(f.GetFieldRecord(2, active, name, type, len, dec));
    EXPECT_EQ(len, 8);
    EXPECT_TRUE(f.GetFieldRecord(3, active, name, type, len, dec));
    EXPECT_EQ(len, 1);
    // Reset to a marker to prove that an index outside the list, on either side, leaves the output
    // arguments alone.
    name = "keep";
    EXPECT_FALSE(f.GetFieldRecord(4, active, name, type, len, dec));
    EXPECT_FALSE(f.GetFieldRecord(-1, active, name, type, len, dec));
    EXPECT_EQ(name, "keep");
    EXPECT_FALSE(f.FieldActivated(1));
    EXPECT_TRUE(f.FieldActivated(0));
    // An index past the end counts as not activated and raises no error.
    EXPECT_FALSE(f.FieldActivated(9));
}

TEST(ShapeFile, EmptySetKeepsInitialRangesAndReadsAsEmptyLayer)
{
    TempFolder tmp;
    TShapeDbfHeader fields = Standard_Fields();
    {
        // The inner block ends the writer's life before its files are read.
        TShapeFile shp(tmp.file("empty.shp"), &fields);
        shp.CreateShapeAndIndexHeader(shpPolyline);
        // With an empty parameter string no .prj file is written, which is checked further down.
        shp.PJ_Params.clear();
        shp.CloseShapeFiles();
    }
    for (const char* ext : {".shp", ".shx"}) {
        const std::string b = File_Bytes(tmp.file(std::string("empty") + ext));
        ASSERT_EQ(b.size(), 100u) << ext;
        EXPECT_EQ(Big_At(b, 0), 9994);
        // Lengths are counted in 16-bit words, so the 100 bytes of a bare header give 50. Code and
        // length are big-endian, while version and shape type are little-endian.
        EXPECT_EQ(Big_At(b, 24), 50);
        EXPECT_EQ(Little_At(b, 28), 1000);
        EXPECT_EQ(Little_At(b, 32), 3);
        // The ranges start inverted, with a huge minimum and a hugely negative maximum, so that
        // the first point replaces both. Without records the start values remain in the file.
        EXPECT_EQ(Double_At(b, 36), 1.7e308);    // Xmin
        EXPECT_EQ(Double_At(b, 60), -1.7e308);   // Ymax
        EXPECT_EQ(Double_At(b, 68), 1.7e308);    // Zmin
        // Unlike X, Y and Z, the measure range starts at zero.
        EXPECT_EQ(Double_At(b, 84), 0.0);        // Mmin
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("empty.prj")));
    if (Have_Python_Module("dbfread")) {
        const std::string out = Dbfread_Records(tmp.file("empty.dbf"));
        EXPECT_EQ(out, "fields LAYER:C80,TEXT:C254,VALUE:N20\n");
    }
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const TTool_Run info = Run_Tool("ogrinfo", {"-al", "-so", tmp.file("empty.shp")});
    EXPECT_EQ(info.Exit, 0) << info.Output;
    EXPECT_NE(info.Output.find("Feature Count: 0"), std::string::npos) << info.Output;
}

TEST(ShapeFile, PointRecordsIndexAndAttributes)
{
    TempFolder tmp;
    TShapeDbfHeader fields = Standard_Fields();
    // The hidden field sits before WHEN to show that a switched-off field in the middle does not
    // shift the later ones.
    fields.AddFieldRecord(false, "HIDDEN", 'C', 5, 0);
    fields.AddFieldRecord(true, "WHEN", 'D', 8, 0);
    {
        TShapeFile shp(tmp.file("pts"), &fields);
        shp.CreateShapeAndIndexHeader(shpPoint);
        // One value is passed for every field in list order, hidden ones included; "skip me"
        // belongs to HIDDEN and never reaches the table. Day number 45292 is 2024-01-01.
        shp.WritePoint(10.5, -3, {"wells", "Symbol", 14, "skip me", TVariant::DateTime(45292)});
        // An empty variant leaves the date blank, which dbfread reports as None.
        shp.WritePoint(20, 7.25, {"wells", "caf\xc3\xa9", -2.5, "x", TVariant()});
        shp.Set_PJ_Str([] {
            TUnitz u;
            u.XY_Units = XY_Custom;
            u.PJ_Params = Utm13;
            return u;
        }());
        shp.CloseShapeFiles();
    }
    const std::string b = File_Bytes(tmp.file("pts.shp"));
    // Each point takes 8 bytes of record header and 20 of content, so the file has 100 + 2 * 28 =
    // 156 bytes, or 78 words.
    ASSERT_EQ(b.size(), 100u + 2 * 28);
    EXPECT_EQ(Big_At(b, 24), static_cast<std::int32_t>(b.size() / 2));
    EXPECT_EQ(Double_At(b, 36), 10.5);
    EXPECT_EQ(Double_At(b, 44), -3.0);
    EXPECT_EQ(Double_At(b, 52), 20.0);
    EXPECT_EQ(Double_At(b, 60), 7.25);
    EXPECT_EQ(Double_At(b, 68), 0.0);   // Zmin and Zmax: plain records widen Z by 0
    EXPECT_EQ(Double_At(b, 76), 0.0);
    EXPECT_EQ(Big_At(b, 100), 1);       // record numbers from 1
    EXPECT_EQ(Big_At(b, 104), 10);      // 20 bytes of content
    // The content starts at 108, after the file header and the 8-byte record header. The second
    // record follows at 100 + 28 = 128.
    EXPECT_EQ(Little_At(b, 108), 1);
    EXPECT_EQ(Double_At(b, 112), 10.5);
    EXPECT_EQ(Big_At(b, 128), 2);
    const std::string x = File_Bytes(tmp.file("pts.shx"));
    // The index adds 8 bytes per record to its header: 100 + 2 * 8 = 116 bytes, or 58 words.
    ASSERT_EQ(x.size(), 116u);
    EXPECT_EQ(Big_At(x, 24), 58);
    EXPECT_EQ(Big_At(x, 100), 50);   // first record at word 50
    EXPECT_EQ(Big_At(x, 104), 10);
    // The first record starts at word 50 and takes 28 bytes, or 14 words, so the second starts at
    // word 64.
    EXPECT_EQ(Big_At(x, 108), 64);
    // Compares from the version onwards, bytes 28 to 99. The length at byte 24 lies before that
    // and has to differ between the two files.
    EXPECT_EQ(x.substr(28, 72), b.substr(28, 72)) << "both headers carry the final ranges";
    // The table's texts are UTF-8, which its header cannot say: the .cpg beside it does.
    EXPECT_EQ(File_Bytes(tmp.file("pts.cpg")), "UTF-8");

    if (Have_Python_Module("dbfread")) {
        EXPECT_EQ(Dbfread_Records(tmp.file("pts.dbf")),
                  "fields LAYER:C80,TEXT:C254,VALUE:N20,WHEN:D8\n"
                  "LAYER=wells|TEXT=Symbol|VALUE=14.0|WHEN=2024-01-01\n"
                  "LAYER=wells|TEXT=caf\xc3\xa9|VALUE=-2.5|WHEN=None\n");
    }
    if (Have_Tool("gdalsrsinfo")) {
        const TTool_Run srs = Run_Tool("gdalsrsinfo", {"-o", "proj4", tmp.file("pts.prj")});
        EXPECT_EQ(srs.Exit, 0) << srs.Output;
        EXPECT_NE(srs.Output.find("+proj=utm +zone=13"), std::string::npos) << srs.Output;
    }
    if (Have_Tool("ogrinfo")) {
        const TTool_Run info = Run_Tool("ogrinfo", {"-al", tmp.file("pts.shp")});
        EXPECT_EQ(info.Exit, 0) << info.Output;
        EXPECT_NE(info.Output.find("POINT (10.5 -3)"), std::string::npos) << info.Output;
        EXPECT_NE(info.Output.find("POINT (20.0 7.25)"), std::string::npos) << info.Output;
        EXPECT_NE(info.Output.find("UTM zone 13N"), std::string::npos) << info.Output;
        EXPECT_NE(info.Output.find("TEXT (String) = caf\xc3\xa9\n"), std::string::npos) << info.Output;
    }
}

TEST(ShapeFile, PolygonZRecordAsGiven)
{
    TempFolder tmp;
    TShapeDbfHeader fields = Standard_Fields();
    // The ring is closed by repeating its first point, so three corners make four points. It runs
    // clockwise, as a shapefile expects of an outer ring.
    const TXYArray ring{{0, 0}, {0, 10}, {10, 10}, {0, 0}};
    {
        TShapeFile shp(tmp.file("tri.shp"), &fields);
        shp.CreateShapeAndIndexHeader(shpPolygonZ);
        shp.WritePolyZShape(15, ring, {1, 2, 3, 1}, 4, {"F1", "Fault", 0});
        shp.CloseShapeFiles();
    }
    const std::string b = File_Bytes(tmp.file("tri.shp"));
    // The content adds up as 44 bytes of type, box and counts, 4 for the part index, 64 for four
    // XY pairs, 48 for Z and 48 for M, which makes 208 bytes or 104 words.
    ASSERT_EQ(b.size(), 100u + 8 + 208);
    EXPECT_EQ(Big_At(b, 104), 104);
    const std::size_t c = 108;
    EXPECT_EQ(Little_At(b, c), 15);
    EXPECT_EQ(Double_At(b, c + 4), 0.0);
    EXPECT_EQ(Double_At(b, c + 28), 10.0);
    EXPECT_EQ(Little_At(b, c + 36), 1);   // one part
    EXPECT_EQ(Little_At(b, c + 40), 4);
    EXPECT_EQ(Little_At(b, c + 44), 0);
    // Z begins after 48 leading bytes and 4 * 16 bytes of points. Its minimum and maximum come
    // first, and the four values follow 16 bytes later.
    const std::size_t z = c + 48 + 64;
    EXPECT_EQ(Double_At(b, z), 1.0);
    EXPECT_EQ(Double_At(b, z + 8), 3.0);
    EXPECT_EQ(Double_At(b, z + 16 + 8), 2.0);
    const std::size_t m = z + 16 + 32;
    // Two range values and four measures, written as zeros because the caller passes none.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Double_At(b, m + 8 * i), 0.0) << i;
    // The record's Z range of 1 to 3 also reaches the file header.
    EXPECT_EQ(Double_At(b, 68), 1.0);
    EXPECT_EQ(Double_At(b, 76), 3.0);
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const TTool_Run info = Run_Tool("ogrinfo", {"-al", tmp.file("tri.shp")});
    EXPECT_EQ(info.Exit, 0) << info.Output;
    EXPECT_NE(info.Output.find("POLYGON ZM ((0 0 1 0,0 10 2 0,10 10 3 0,0 0 1 0))"), std::string::npos) << info.Output;
}

TEST(ShapeFile, FolderKeptFileNameLowerCased)
{
    TempFolder tmp;
    // The folder has to exist beforehand, as the writer refuses a missing one.
    std::filesystem::create_directory(tmp.file("Upper"));
    TShapeDbfHeader fields = Standard_Fields();
    {
        TShapeFile shp(tmp.file("Upper/My_Lines.SHP"), &fields);
        // The folder keeps its capitals and its closing slash; only the file name is lower-cased
        // and loses its extension. The two parts can then be joined directly with a new extension.
        EXPECT_EQ(shp.FPath, tmp.file("Upper/"));
        EXPECT_EQ(shp.FName, "my_lines");
        shp.CreateShapeAndIndexHeader(shpPolyline);
        shp.WritePolyShape(3, TXYArray{{0, 0}, {1, 1}}, 2, {"a", "Line", 0});
        shp.PJ_Params.clear();
        shp.CloseShapeFiles();
    }
    for (const char* ext : {".shp", ".shx", ".dbf", ".cpg"})
        EXPECT_TRUE(std::filesystem::exists(tmp.file(std::string("Upper/my_lines") + ext))) << ext;
}

TEST(ShapeFile, RefusedValueIsBlankAndLogged)
{
    TempFolder tmp;
    TLine_Catcher lines;
    TShapeDbfHeader fields = Standard_Fields();
    {
        TShapeFile shp(tmp.file("bad"), &fields);
        shp.CreateShapeAndIndexHeader(shpPoint);
        shp.WritePoint(1, 2, {"L", "T", 1.5});
        // A text that is no number goes to the numeric VALUE field. The record is still written,
        // with that one value left blank.
        shp.WritePoint(1, 2, {"L", "T", "not a number"});
        shp.PJ_Params.clear();
        shp.CloseShapeFiles();
    }
    bool warned = false;
    // The warning has to name both the field and the record, counted from 1, so that the user can
    // find the bad value.
    for (const std::string& l : lines.lines)
        if (l.rfind("Warning:", 0) == 0 && l.find("VALUE") != std::string::npos &&
            l.find("record 2") != std::string::npos)
            warned = true;
    EXPECT_TRUE(warned);
    if (Have_Python_Module("dbfread")) {
        const std::string out = Dbfread_Records(tmp.file("bad.dbf"));
        // The valid value of the first record is unaffected by the refusal in the second.
        EXPECT_NE(out.find("VALUE=1.5\n"), std::string::npos) << out;
        EXPECT_NE(out.find("VALUE=None\n"), std::string::npos) << out;
    }
}

TEST(ShapeFile, BlankNameOrMissingFolderRaises)
{
    TempFolder tmp;
    TShapeDbfHeader fields = Standard_Fields();
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"", "Unable to save SHP output file because the output file name is blank."},
        {tmp.file("none/x.shp"), "Unable to save SHP output file because the output folder does not exist: " +
                                     tmp.file("none/x.shp")},
    };
    // The exception has to come from the constructor, before any header or record call.
    for (const auto& c : cases) {
        try {
            TShapeFile shp(c.name, &fields);
            ADD_FAILURE() << "no exception for " << c.name;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A refused name must not leave a file or a newly made folder behind.
    EXPECT_TRUE(tmp.names().empty());
}
