// The shapefile import into a map document: a polygon with a hole gives two filled polygons, a
// PolyLineZ contour gets its Z as caption and z, points beyond 1e27 are not drawn, and a set
// without .dbf and .prj is asked about its coordinate system (with the .prj it is not).

#include "plot2d/Shape_To_Vnz.h"

#include "coords/CoordServicesSetup.h"
#include "coords/CoordWindows.h"
#include "coords/ShapeFile.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const char* const Sec = "SHAPE2VNZ";

// Each test gets its own project and coordinate services, with the projection editor swapped for a
// callback that notes the request and declines it. The importer takes its input from the SHAPE2VNZ
// options, so a test writes those before it builds a TShape_To_Vnz.
struct ShapeToVnzTest : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
        old = Coord_Windows();
        TCoord_Windows w;
        w.Edit_Projection = [this](std::string& definition) {
            asked.push_back(definition);
            return false;
        };
        Set_Coord_Windows(w);
    }
    void TearDown() override
    {
        // The callback holds this fixture's address, so the former windows go back before the
        // fixture ends; left installed, it would push into a destroyed vector.
        Set_Coord_Windows(old);
        Unregister_Coordinate_Services();
        Settings_Env::TearDown();
    }
    // A set of our writer; the .dbf stays only with keep_dbf.
    std::string Set(const std::string& name, TShapeType type, const std::function<void(TShapeFile&)>& write,
                    bool keep_dbf)
    {
        // TShapeFile receives the address of this header, so it is declared outside the block and
        // outlives the file object.
        TShapeDbfHeader fields;
        fields.AddFieldRecord(true, "ELEV", 'N', 10, 2);
        {
            TShapeFile f(tmp.file(name), &fields);
            f.CreateShapeAndIndexHeader(type);
            write(f);
            // With the projection parameters emptied before closing, the set is left without a
            // .prj, which the wells test needs for its first import.
            f.PJ_Params.clear();
            f.CloseShapeFiles();
        }
        // The table is deleted only after the inner block has closed and destroyed the writer.
        if (!keep_dbf) std::filesystem::remove(tmp.file(name + ".dbf"));
        Write_Opt_String(nullptr, Sec, "SHP_NAME", tmp.file(name + ".shp"));
        return tmp.file(name + ".shp");
    }

    // Being a member, this logger is installed before SetUp runs and is removed after TearDown,
    // when the fixture's members are destroyed.
    struct TLines : TConsoleLogger {
        TLines() { Set_Current_Logger(this); }
        ~TLines() override { Set_Current_Logger(nullptr); }
        using ILogger::Add;
        void Add(const std::string& l) override { all.push_back(l); }
        // The whole line must match, including the trailing blank in the message the wells test
        // looks for.
        bool Has(const std::string& l) const { return std::find(all.begin(), all.end(), l) != all.end(); }
        std::vector<std::string> all;
    } lines;
    TDialog_Recorder dialogs;
    TCoord_Windows old;
    std::vector<std::string> asked;
};

}  // namespace

TEST_F(ShapeToVnzTest, PolygonWithHoleGivesTwoFilledPolygons)
{
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    Write_Bytes(tmp.file("area.csv"), "WKT,ID\n\"POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,4 4,2 4,2 2))\",1\n");
    const TTool_Run r = Run_Tool("ogr2ogr", {"-f", "ESRI Shapefile", tmp.file("area.shp"), tmp.file("area.csv")});
    ASSERT_EQ(r.Exit, 0) << r.Output;
    Write_Opt_String(nullptr, Sec, "SHP_NAME", tmp.file("area.shp"));
    Write_Opt_Int(nullptr, Sec, "FILL_TYPE", 1);
    Write_Opt_Int(nullptr, Sec, "POLY_COLOR", 0x0000FF);
    Zb2D_Object doc(zbMap);
    TShape_To_Vnz c;
    c.Zb2D = &doc;
    ASSERT_TRUE(c.Process());
    // Asserted rather than expected, because the loop below reads items 0 and 1.
    ASSERT_EQ(doc.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* fill = dynamic_cast<TZbPolyfill*>(doc.Items(i));
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(fill->fFillBG) << "the hole is filled like the ring";
    }
}

TEST_F(ShapeToVnzTest, PolylineZCaptionFromTheShape)
{
    // Both vertices and the ELEV attribute hold 120, so the two imports below can be told apart
    // only by their number of decimals.
    Set("contour", shpPolylineZ,
        [](TShapeFile& f) { f.WritePolyZShape(13, TXYArray{{0, 0}, {10, 5}}, {120, 120}, 2, {120}); }, true);
    Write_Opt_Bool(nullptr, Sec, "INCLUDE_Z", true);
    Write_Opt_Bool(nullptr, Sec, "USE_SHP_Z", true);
    Write_Opt_Int(nullptr, Sec, "DECIMALS", 1);
    Zb2D_Object doc(zbMap);
    TShape_To_Vnz c;
    c.Zb2D = &doc;
    ASSERT_TRUE(c.Process());
    ASSERT_EQ(doc.Count(), 1);
    auto* line = dynamic_cast<TZbPolyline*>(doc.Items(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->fCaption, "120.0");
    EXPECT_EQ(line->fZ, 120);

    // From the attribute table instead.
    Write_Opt_Bool(nullptr, Sec, "USE_SHP_Z", false);
    // FIELD_Z names the column that Set declared. With DECIMALS at 0 the caption becomes "120",
    // where the first import gave "120.0".
    Write_Opt_String(nullptr, Sec, "FIELD_Z", "ELEV");
    Write_Opt_Int(nullptr, Sec, "DECIMALS", 0);
    // A new document is used because the first still holds its line, which Items(0) would return
    // again.
    Zb2D_Object doc2(zbMap);
    TShape_To_Vnz c2;
    c2.Zb2D = &doc2;
    ASSERT_TRUE(c2.Process());
    auto* line2 = dynamic_cast<TZbPolyline*>(doc2.Items(0));
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line2->fCaption, "120");
}

TEST_F(ShapeToVnzTest, PointsBeyondTheLimitAreSkippedAndTheSystemIsAsked)
{
    // Of the two points, the one at x = 1 is drawn and the one at exactly 1e27 is not, so the
    // limit itself is already out and Count is 1.
    Set("wells", shpPoint, [](TShapeFile& f) {
        f.WritePoint(1, 2, {0});
        f.WritePoint(1e27, 2, {0});
    }, false);
    Write_Opt_Real(nullptr, Sec, "SYMBOL_SIZE", 0.1);
    Zb2D_Object doc(zbMap);
    TShape_To_Vnz c;
    c.Zb2D = &doc;
    EXPECT_FALSE(c.shp->DbfExists);
    ASSERT_TRUE(c.Process());
    EXPECT_EQ(doc.Count(), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(lines.Has("Please set the coordinate reference system used by the Shape (ESRI ArcView) file. "));
    // The callback declined, so the coordinates stay unaccepted, although the import itself ran
    // through and answered true.
    EXPECT_FALSE(c.CoordinatesAccepted);

    // With a .prj the document takes it and nothing is asked.
    Write_Bytes(tmp.file("wells.prj"), "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
                                       "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    Zb2D_Object doc2(zbMap);
    TShape_To_Vnz c2;
    c2.Zb2D = &doc2;
    ASSERT_TRUE(c2.Process());
    // The count still includes the request from the first import; staying at 1 shows that the
    // second made none.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(doc2.Header().CoordinateSystem.XY_Units, XY_Custom);
    EXPECT_NE(doc2.Header().CoordinateSystem.PJ_Params.find("longlat"), std::string::npos)
        << doc2.Header().CoordinateSystem.PJ_Params;
}
