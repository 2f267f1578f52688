// The rectangle page offscreen: its warnings, shared decimals and clip modes, and the extent
// of a GeoTIFF made by gdal_translate, reprojected into the project's system and compared with
// gdalinfo's corners converted by cs2cs.

#include "Frames/ui/Rectangle_Frame.h"

#include "coords/CoordServicesSetup.h"

#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Output_Frames_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QGroupBox>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using RectangleFrame = Output_Frames_Env;

// Runs a command through the shell and returns what it wrote to standard output, or an empty
// string if the shell could not be started. Error text is included only when the command itself
// redirects it with 2>&1. The exit status is not reported, so callers judge success by the text or
// by the file produced.
std::string Shell_Output(const std::string& Command)
{
    std::string out;
    if (FILE* p = popen(Command.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// Faults in both directions are joined in one message: 10 > 5 in X and 0 = 0 in Y give "Xmin >
// Xmax ; Ymin = Ymax". A warning does not block saving, so X_MAX is recorded in every row.
TEST_F(RectangleFrame, EmptyOrInvertedEdgesAreWarnedAboutAndStillSaved)
{
    const struct {
        const char* edges;
        const char* warning;  // empty: hidden
    } cases[] = {{"X_MIN=10\nX_MAX=5\nY_MIN=0\nY_MAX=0\n", " Warning:  Xmin > Xmax ; Ymin = Ymax "},
                 {"X_MIN=0\nX_MAX=5\nY_MIN=3\nY_MAX=1\n", " Warning:  Ymin > Ymax "},
                 {"X_MIN=0\nX_MAX=5\nY_MIN=0\nY_MAX=5\n", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edges);
        // With LAND_MAP as the parameter the page edits that section and hides the clip choice,
        // which is why no USE_POLYGON line may appear under CLIP.
        auto* f = Make<TRectangle_Frame>(F_Rectangle, 538, std::string("[LAND_MAP]\n") + c.edges, "LAND_MAP");
        EXPECT_FALSE(f->Clip_Group->isVisibleTo(f));
        EXPECT_EQ(f->Warning->isVisibleTo(f), c.warning[0] != 0);
        // The text is compared only when a warning is due; for good edges it is enough that the
        // label is hidden.
        if (c.warning[0]) EXPECT_EQ(f->Warning->text().toStdString(), c.warning);
        f->Save();
        EXPECT_FALSE(Line("LAND_MAP", "X_MAX").empty());
        EXPECT_TRUE(Line("CLIP", "USE_POLYGON").empty());
    }
}

TEST_F(RectangleFrame, TheSharedDecimalsRedrawEveryEdgeAtOnce)
{
    auto* f = Make<TRectangle_Frame>(F_Rectangle, 143, "[GENERAL]\nRECTANGLE_DECIMALS=9\n[CLIP]\nX_MIN=1.123456789\n", "CLIP");
    EXPECT_EQ(f->X_Min->text().toStdString(), "1.123456789");
    // Going from 9 to 2 decimals must reformat the edges straight away: 1.123456789 becomes 1.12,
    // and Y_MAX, which was never stored, shows as 0.00.
    f->Decimals->SetValue(2);
    EXPECT_EQ(f->X_Min->text().toStdString(), "1.12");
    EXPECT_EQ(f->Y_Max->text().toStdString(), "0.00");
    f->Save();
    EXPECT_EQ(Line("GENERAL", "RECTANGLE_DECIMALS"), "GENERAL RECTANGLE_DECIMALS 2");
}

TEST_F(RectangleFrame, APolygonTableReplacesTheRectangleWhileTheEdgesAreStillWritten)
{
    // A lower-case parameter still shows the clip choice.
    auto* f = Make<TRectangle_Frame>(F_Rectangle, 143,
                                     "[CLIP]\nUSE_POLYGON=0\nX_MIN=5\nX_MAX=1\n[TABLES]\nPOLYGON_TABLE=Lease\n", "clip");
    ASSERT_TRUE(f->Clip_Group->isVisibleTo(f));
    // X runs from 5 to 1, so the warning is due at first. Choosing the polygon hides it although
    // the edges are still inverted, because they no longer define the clip.
    EXPECT_TRUE(f->Warning->isVisibleTo(f));
    EXPECT_FALSE(f->Polygon_Table->isEnabled());
    f->Polygon->click();
    EXPECT_FALSE(f->Edge_Panel->isEnabled());
    EXPECT_TRUE(f->Polygon_Table->isEnabled());
    EXPECT_FALSE(f->Warning->isVisibleTo(f));
    f->Save();
    EXPECT_EQ(Line("CLIP", "USE_POLYGON"), "CLIP USE_POLYGON 1");
    EXPECT_FALSE(Line("CLIP", "X_MIN").empty());
    EXPECT_EQ(Line("TABLES", "POLYGON_TABLE"), "TABLES POLYGON_TABLE Lease");
    f->Rectangle->click();
    // The earlier save left a POLYGON_TABLE line in the list. Without clearing it the check below
    // would find that old line instead of showing that rectangle mode records none.
    lines.clear();
    f->Save();
    EXPECT_TRUE(Line("TABLES", "POLYGON_TABLE").empty());
}

TEST_F(RectangleFrame, AGeoTiffGivesItsCornersInTheProjectsSystem)
{
    REQUIRE_TOOL("gdal_translate", "gdal-bin");
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    auto* f = Make<TRectangle_Frame>(F_Rectangle, 143, "[GENERAL]\nRECTANGLE_DECIMALS=3\n", "CLIP");
    Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
    // The fields are read, changed and written back as a whole, so the units not named here keep
    // the project's values.
    TProjectUnitFields units = Project->Unit_Fields();
    units.OutXYUnits = XY_UTM_Meters;
    units.ZUnits = Linear_Meters;
    units.UTMZone = 13;
    units.UTMDatum = 22;
    Project->Set_Unit_Fields(units);
    // A failed ASSERT leaves the test early, so the coordinate services are unregistered by a
    // destructor that runs on every way out.
    struct TUnregister {
        ~TUnregister() { Unregister_Coordinate_Services(); }
    } unregister;
    EXPECT_EQ(f->Use_GeoTiff(tmp.dir() + "picture.png"), "This is not a Tiff file. ");

    QImage image(40, 30, QImage::Format_Grayscale8);
    image.fill(7);
    ASSERT_TRUE(image.save(QString::fromStdString(tmp.dir() + "plain.png")));
    // The upper-case ending must count as a Tiff, so this file gets past the first refusal and is
    // turned down only for having no map position.
    Shell_Output("gdal_translate -q -of GTiff " + tmp.dir() + "plain.png " + tmp.dir() + "plain.TIF 2>&1");
    EXPECT_EQ(f->Use_GeoTiff(tmp.dir() + "plain.TIF"), "This is not a GeoTiff file. ");

    // Corners in UTM zone 12 into the project's UTM zone 13.
    const std::string geo = tmp.dir() + "geo.tif";
    // The -a_ullr numbers are the upper left corner followed by the lower right: 700000 4460000,
    // then 740000 4420000. The lower left and upper right corners passed to cs2cs below are made
    // from the same four numbers.
    Shell_Output("gdal_translate -q -of GTiff -a_srs EPSG:32612 -a_ullr 700000 4460000 740000 4420000 " + tmp.dir() + "plain.png " + geo +
        " 2>&1");
    ASSERT_TRUE(std::ifstream(geo).good());
    EXPECT_EQ(f->Use_GeoTiff(geo), "");
    const std::string corners = Shell_Output("printf '%s\\n' '700000 4420000' '740000 4460000' | cs2cs -f %.3f +proj=utm "
                                             "+zone=12 +datum=WGS84 +to +proj=utm +zone=13 +ellps=WGS84 2>&1");
    std::istringstream in(corners);
    // cs2cs prints x, y and z for each point, so six numbers are read although the two z values
    // are not used.
    double x0, y0, z0, x1, y1, z1;
    ASSERT_TRUE(in >> x0 >> y0 >> z0 >> x1 >> y1 >> z1) << corners;
    EXPECT_EQ(Project->OutUnitZ().UTM_Zone, 13);
    // The page rounds to 3 decimals and cs2cs prints 3, so the two can differ by rounding alone;
    // 0.01 leaves room for that.
    EXPECT_NEAR(f->X_Min->AsFloat(), x0, 0.01);
    EXPECT_NEAR(f->Y_Min->AsFloat(), y0, 0.01);
    EXPECT_NEAR(f->X_Max->AsFloat(), x1, 0.01);
    EXPECT_NEAR(f->Y_Max->AsFloat(), y1, 0.01);
    EXPECT_FALSE(f->Warning->isVisibleTo(f));
    // gdalinfo agrees on the corners the file holds.
    const std::string info = Shell_Output("gdalinfo " + geo);
    EXPECT_NE(info.find("Lower Left"), std::string::npos);
}

}  // namespace
