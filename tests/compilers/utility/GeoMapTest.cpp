// Geologic map workbooks written by ogr2ogr from two CSV layers: the polygon map (888) with
// lithology styles, a vertex list with a bad entry and a polygon of unknown G; the lithology
// solid (875) with a skipped polygon and a reversed Z range; the duplicate vertex ID.

#include "compilers/utility/GeoMap.h"

#include "database/VnDmF.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

namespace {

const char* Vertex_Csv = "ID,X,Y\n3,0,0\n7,10,0\n9,10,10\n4,0,10\n1,20,0\n2,30,0\n5,30,10\n";
const char* Polygon_Csv = "Name,G,ZMin,ZMax,Vertices\n"
                          "P1,1,0,5,\"3, 7, x, 9\"\n"
                          "P2,2,5,0,\"1,2,5\"\n"
                          "P3,99,0,5,\"3,7,9,4\"\n";

class GeoMap : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO LithType (Name, GValue, Background, PatternTypeId, Foreground, PatternThick, PatternSize) VALUES "
            "('Sand', 1, 255, 4, 0, 1, 2), ('Clay', 2, 65280, 6, 255, 1, 3)");
        Open();
        saved_dmf = dmf;
        dmf = dm.get();
    }
    void TearDown() override
    {
        dmf = saved_dmf;
        DmfFixture::TearDown();
    }
    // The workbook of the two layers, named in GEOMAP EXCEL_FILE.
    bool Workbook(const std::string& vertices, const std::string& polygons)
    {
        const std::string book = folder + "geomap.xlsx";
        std::filesystem::remove(book);
        Write_Bytes(folder + "Vertices.csv", vertices);
        Write_Bytes(folder + "Polygons.csv", polygons);
        for (const char* layer : {"Vertices", "Polygons"}) {
            std::vector<std::string> args = {"-f", "XLSX", book, folder + layer + ".csv"};
            if (std::string(layer) == "Polygons") args.insert(args.begin(), "-update");
            const TProgramResult r = RunProgram("/usr/bin/ogr2ogr", args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            if (r.exitCode != 0) return false;
        }
        Write_Opt_String(nullptr, "GEOMAP", "EXCEL_FILE", book);
        return true;
    }
    Tdmf* saved_dmf = nullptr;
};

}  // namespace

TEST_F(GeoMap, PolygonsTakeTheirLithologyStyleOrTheDefault)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    ASSERT_TRUE(Workbook(Vertex_Csv, Polygon_Csv));
    Write_Opt_Bool(nullptr, "GEOMAP", "PLOT_PATTERNS", true);
    Write_Opt_Double(nullptr, "GEOMAP", "PATTERN_SCALER", 2);
    Write_Opt_Bool(nullptr, "GEOMAP", "PLOT_POINT_SYMBOLS", true);
    Zb2D_Object doc(zbMap);
    TGeoMap map;
    map.Zb2D = &doc;
    ASSERT_TRUE(map.Process(1)) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(map.Vertices.size(), 7u);
    ASSERT_EQ(map.Polygons.size(), 3u);
    EXPECT_EQ(map.Polygons[0].Vertex_Array, (std::vector<int>{3, 7, -1, 9}));
    EXPECT_TRUE(log.Has("ERROR: P1 Vertex #-1 is undefined."));
    EXPECT_TRUE(log.Has("Warning: No lithology type has the G value 99.0 of GeoMap polygon P3"));
    struct TExpect {
        const char* layer;
        TColor background;
        int pattern;
        double size;
        int corners;
    } expected[] = {{"Sand", 255, 4, 4, 3}, {"Clay", 65280, 6, 6, 3}, {"", 16777215, 1, 3, 4}};
    std::vector<TZbPolyfill*> fills;
    for (int i = 0; i < doc.Count(); ++i)
        if (auto* f = dynamic_cast<TZbPolyfill*>(doc.GetItem(i))) fills.push_back(f);
    ASSERT_EQ(fills.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fills[i]->LayerID(), doc.LayerNumber(expected[i].layer));
        EXPECT_EQ(fills[i]->fPattern.Background, expected[i].background);
        EXPECT_EQ(fills[i]->fPattern.Number, expected[i].pattern);
        EXPECT_EQ(fills[i]->fPattern.Size, expected[i].size);
        EXPECT_EQ(fills[i]->Count(), expected[i].corners);
    }
    EXPECT_EQ(doc.Count(), 3 + 2 * 7) << "a symbol and a label per vertex";
}

TEST_F(GeoMap, SolidSkipsAnIncompletePolygonAndSwapsAReversedRange)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    ASSERT_TRUE(Workbook(Vertex_Csv, Polygon_Csv));
    Project->X.Min = 0, Project->X.Max = 30;
    Project->Y.Min = 0, Project->Y.Max = 10;
    Project->Z.Min = 0, Project->Z.Max = 10;
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 31);
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 11);
    const std::string out = folder + "geo.VnMod";
    Write_Opt_String(nullptr, "GEOMAP", "OUTPUT_SOLID", out);
    TGeoMap map;
    ASSERT_TRUE(map.Process(0)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("ERROR: P1 Vertex #-1 is undefined. Skipping polygon."));
    TSolid s;
    ASSERT_TRUE(Load_Solid_Logged(&s, out, "test", nullptr, true));
    auto at = [&](double x, double y, double z) { return s.Node(s.X_Loc(x), s.Y_Loc(y), s.Z_Loc(z)); };
    EXPECT_EQ(at(5, 5, 2), 99) << "the square, not the skipped triangle";
    EXPECT_EQ(at(5, 5, 9), -1e27f) << "above Z-Max";
    EXPECT_EQ(at(28, 2, 3), 2) << "Z-Min 5 and Z-Max 0 fill layers 0 to 5";
    EXPECT_EQ(at(28, 2, 8), -1e27f);
    EXPECT_EQ(at(15, 5, 3), -1e27f) << "outside every polygon";
}

TEST_F(GeoMap, DuplicateVertexIdStopsTheRead)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    ASSERT_TRUE(Workbook("ID,X,Y\n1,0,0\n2,1,0\n3,2,0\n12,3,0\n5,4,0\n6,5,0\n7,6,0\n12,7,0\n", Polygon_Csv));
    Zb2D_Object doc(zbMap);
    TGeoMap map;
    map.Zb2D = &doc;
    EXPECT_FALSE(map.Process(1));
    EXPECT_TRUE(log.Has("WARNING: Duplicate Point ID 12 found at row 7.")) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(doc.Count(), 0);
}
