// The strip map of a profile: the items each borehole record of a hand-made log-information
// file gives (with and without OMIT_CONTENT, a collar behind the start), the side of the line
// where its bearing wraps at 0/360, the gap to the host, the background's control pixels
// against gdaltransform, and the scratch file that never outlives the run.

#include "compilers/sections/Strip_Map_Compiler.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRaster.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Strip_Map : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        // A 2D size of 100, so that percentages read as project units.
        proj->X.Min = 0, proj->X.Max = 60;
        proj->Y.Min = 0, proj->Y.Max = 80;
        Write_Opt_Double(nullptr, "STRIPMAP", "SYMBOL_SIZE", 2);
        old_logger = Current_Logger;
        Set_Current_Logger(&lines);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    std::string Loginfo(const std::string& Text)
    {
        const std::string file = tmp.file("loginfo.txt");
        std::ofstream(file) << Text;
        return file;
    }
    // A host 500 high: a line from (0, 0) to (100, 500).
    static void Host_500(Zb2D_Object& Host)
    {
        TZbObjectFactory::Save_Line(&Host, Host.LayerNumber("Profile"), Default_LType, 0, 0, 100, 500, true);
        Host.Update_Header();
    }
    // The Y extent of the items on the strip's layers.
    static void Strip_Extent(Zb2D_Object& Host, double& Low, double& High)
    {
        Low = 1e300, High = -1e300;
        for (int i = 0; i < Host.GetCount(); ++i) {
            TZbBase* item = Host.Items(i);
            if (!item) continue;
            const int at = Host.Header().Layers.IndexOfID(item->LayerID());
            if (at < 0 || Host.Header().Layers[at]->Name.rfind("Strip Map", 0) != 0) continue;
            Low = std::min(Low, item->Bounds().Y_Min);
            High = std::max(High, item->Bounds().Y_Max);
        }
    }
    TLines_Logger lines;
    ILogger* old_logger = nullptr;
};

// Profile (0, 0)-(100, 0), swath 20. BH1 beside the line, BH2 deviated with its last trace point
// beyond the swath, BH3 behind the start, BH4 beyond the swath, then a broken record.
const char* Four_Boreholes = "0\n0\n100\n0\n20\n"
                             "BH1\n30\n10\n3\n255\n1\n4\n"
                             "BH2\n60\n-5\n4\n0\n2\n3\n60\n-5\n3\n62\n-15\n3\n64\n-30\n4\n"
                             "BH3\n-10\n5\n5\n0\n1\n4\n"
                             "BH4\n50\n40\n6\n0\n1\n4\n"
                             "BH5\nnot a number\n";

struct TSymbol {
    double x, y, w, h;
};

std::vector<TSymbol> Symbols(const TRecording_Object_Factory& f)
{
    std::vector<TSymbol> out;
    for (const std::string& c : f.Calls_Named({"Save_Symbol"})) {
        const auto a = TRecording_Object_Factory::Arguments(c);
        out.push_back({std::stod(a[2]), std::stod(a[3]), std::stod(a[5]), std::stod(a[6])});
    }
    return out;
}

std::vector<std::string> Names(const TRecording_Object_Factory& f)
{
    std::vector<std::string> out;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) out.push_back(TRecording_Object_Factory::Arguments(c)[10]);
    return out;
}

}  // namespace

TEST_F(Strip_Map, ItemsPerBoreholeRecord)
{
    Write_Opt_Bool(nullptr, "STRIPMAP", "INCLUDE_LOG_IDS", true);
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 4);
    for (const bool omit : {false, true}) {
        SCOPED_TRACE(omit ? "OMIT_CONTENT on" : "OMIT_CONTENT off");
        Write_Opt_Bool(nullptr, "STRIPMAP", "OMIT_CONTENT", omit);
        Zb2D_Object host(zbSection);
        Host_500(host);
        TRecording_Object_Factory f;
        TStrip_Map_Compiler strip;
        strip.Process(host, Loginfo(Four_Boreholes));

        const std::vector<TSymbol> symbols = Symbols(f);
        std::vector<TSymbol> want = {{30, 10, 2, 8}, {60, -5, 2, 8}, {10, 5, 2, 8}, {50, 40, 2, 8}};
        if (omit) want.pop_back();
        ASSERT_EQ(symbols.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(symbols[i].x, want[i].x, 1e-9) << i;
            EXPECT_NEAR(symbols[i].y, want[i].y, 1e-9) << i;
            // Drawn ve times higher than wide before the strip is brought to map proportions.
            EXPECT_DOUBLE_EQ(symbols[i].w, want[i].w) << i;
            EXPECT_DOUBLE_EQ(symbols[i].h, want[i].h) << i;
        }
        std::vector<std::string> names = {"\"BH1\"", "\"BH2\"", "\"BH3\"", "\"BH4\""};
        if (omit) names.pop_back();
        EXPECT_EQ(Names(f), names);

        // The profile line, then the trace segments: the second one touches a point beyond the swath.
        std::vector<std::array<double, 4>> segments;
        for (const std::string& c : f.Calls_Named({"Save_Line"})) {
            const auto a = TRecording_Object_Factory::Arguments(c);
            segments.push_back({std::stod(a[2]), std::stod(a[3]), std::stod(a[4]), std::stod(a[5])});
        }
        ASSERT_EQ(segments.size(), omit ? 2u : 3u);
        EXPECT_EQ(segments[0], (std::array<double, 4>{0, 0, 100, 0}));
        EXPECT_EQ(segments[1], (std::array<double, 4>{60, -5, 62, -15}));
        if (!omit) EXPECT_EQ(segments[2], (std::array<double, 4>{62, -15, 64, -30}));
        EXPECT_EQ(f.Calls_Named({"Save_Rectangle"}).size(), 1u) << "the frame";
        EXPECT_FALSE(std::filesystem::exists(tmp.file("loginfo.txt")));
    }
}

TEST_F(Strip_Map, WithoutBoreholesTheLineAndFrameStay)
{
    Write_Opt_Bool(nullptr, "STRIPMAP", "INCLUDE_SWATH", true);
    Zb2D_Object host(zbSection);
    Host_500(host);
    TRecording_Object_Factory f;
    TStrip_Map_Compiler().Process(host, Loginfo("0\n0\n100\n0\n20\n"));
    EXPECT_EQ(f.Calls_Named({"Save_Line"}).size(), 1u);
    EXPECT_EQ(f.Calls_Named({"Save_Rectangle"}).size(), 2u) << "swath and frame";
    EXPECT_TRUE(f.Calls_Named({"Save_Symbol"}).empty());
    double low = 0, high = 0;
    Strip_Extent(host, low, high);
    EXPECT_NEAR(high - low, 40, 1e-9);
}

TEST_F(Strip_Map, UnreadableOrShortFileAddsNothing)
{
    for (const std::string& text : {std::string("0\n0\n100\n"), std::string("0\n0\n100\nx\n20\n")}) {
        Zb2D_Object host(zbSection);
        Host_500(host);
        TStrip_Map_Compiler().Process(host, Loginfo(text));
        EXPECT_EQ(host.GetCount(), 1) << text;
        EXPECT_FALSE(std::filesystem::exists(tmp.file("loginfo.txt")));
    }
    Zb2D_Object host(zbSection);
    Host_500(host);
    TStrip_Map_Compiler().Process(host, tmp.file("missing.txt"));
    EXPECT_EQ(host.GetCount(), 1);
    EXPECT_TRUE(lines.Lines.empty());
}

TEST(Strip_Position, SideFollowsTheCrossProductAtEveryBearing)
{
    // Bearings whose right-hand normal lies at or just around north (0/360) included.
    const struct {
        xy_type S, E, P;
        double x, y;
    } cases[] = {
        {{0, 0}, {100, 0}, {30, 10}, 30, 10},          // east, left
        {{0, 0}, {100, 0}, {30, -10}, 30, -10},        // east, right
        {{100, 0}, {0, 0}, {50, 10}, 50, -10},         // west: the right side is north
        {{100, 0}, {0, 0}, {50, -10}, 50, 10},
        {{100, 0}, {0, 1e-9}, {50, 10}, 50, -10},      // just north of west
        {{100, 1e-9}, {0, 0}, {50, 10}, 50, -10},      // just south of west
        {{0, 0}, {0, 100}, {10, 40}, 40, -10},         // north
        // North-west: bearing + 90 passes 360, the right side lies north-east.
        {{0, 0}, {-100, 100}, {-40, 60}, 50 * std::sqrt(2.0), -10 * std::sqrt(2.0)},
        {{0, 0}, {-100, 100}, {-60, 40}, 50 * std::sqrt(2.0), 10 * std::sqrt(2.0)},
        {{0, 0}, {-10, -10}, {-20, -20}, std::hypot(20, 20), 0},
        {{0, 0}, {100, 0}, {-10, 5}, 10, 5},           // behind the start: still a positive X
    };
    for (const auto& c : cases) {
        const xy_type got = Strip_Position(c.S, c.E, c.P);
        EXPECT_NEAR(got.X, c.x, 1e-6) << c.P.X << " " << c.P.Y;
        EXPECT_NEAR(got.Y, c.y, 1e-6) << c.P.X << " " << c.P.Y << " from " << c.S.X << " " << c.S.Y;
    }
}

TEST_F(Strip_Map, GapAndPlacementBesideTheHost)
{
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 2);
    Write_Opt_Double(nullptr, "STRIPMAP", "GAP_HEIGHT", 10);
    for (const bool above : {false, true}) {
        Write_Opt_Bool(nullptr, "STRIPMAP", "PLOT_ABOVE_PROFILE", above);
        Zb2D_Object host(zbSection);
        Host_500(host);
        TStrip_Map_Compiler().Process(host, Loginfo("0\n0\n100\n0\n20\nBH1\n30\n10\n3\n255\n1\n4\n"));
        double low = 0, high = 0;
        Strip_Extent(host, low, high);
        // 10 % of 500 divided by the exaggeration of 2.
        if (above)
            EXPECT_NEAR(low, 525, 1e-6);
        else
            EXPECT_NEAR(high, -25, 1e-6);
        // The strip keeps map proportions: its 12 units of Y (line to symbol top) shrink by ve.
        EXPECT_NEAR(high - low, 12 / 2.0, 1e-6);
    }
}

TEST(Strip_Image, ControlPixelsLandWhereGdaltransformPutsThem)
{
    REQUIRE_TOOL("gdaltransform");
    // A 400 x 300 image over (1000, 2000)-(1800, 2600); the line runs north-east.
    const xy_type S{1100, 2100}, E{1500, 2400}, lo_hi{30, 50};
    xy_type pixels[3], targets[3];
    Strip_Image_Control_Points(S, E, lo_hi.X, lo_hi.Y, {1000, 2000}, {1800, 2600}, 400, 300, pixels, targets);
    // The strip corners in map coordinates, from the line's unit normals.
    const double len = std::hypot(400, 300), ux = 400 / len, uy = 300 / len;
    // A and D lie lo on the right of travel, C hi on the left.
    const xy_type map[3] = {{S.X + uy * 30, S.Y - ux * 30}, {E.X - uy * 50, E.Y + ux * 50}, {E.X + uy * 30, E.Y - ux * 30}};
    std::ostringstream input;
    for (const xy_type& p : map) input << std::setprecision(17) << p.X << " " << p.Y << "\n";
    const std::string in_file = testing::TempDir() + "strip_points.txt";
    std::ofstream(in_file) << input.str();
    const std::string command = "gdaltransform -i -gcp 0 0 1000 2600 -gcp 400 0 1800 2600 -gcp 0 300 1000 2000 < " +
                                in_file;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    for (int i = 0; i < 3; ++i) {
        double px = 0, py = 0, pz = 0;
        ASSERT_EQ(std::fscanf(pipe, "%lf %lf %lf", &px, &py, &pz), 3);
        EXPECT_NEAR(pixels[i].X, px, 1e-6) << i;
        EXPECT_NEAR(pixels[i].Y, py, 1e-6) << i;
    }
    pclose(pipe);
    EXPECT_NEAR(targets[0].X, 0, 1e-12);
    EXPECT_NEAR(targets[0].Y, -30, 1e-12);
    EXPECT_NEAR(targets[1].X, 500, 1e-9);
    EXPECT_NEAR(targets[1].Y, 50, 1e-12);
    EXPECT_NEAR(targets[2].X, 500, 1e-9);
    EXPECT_NEAR(targets[2].Y, -30, 1e-12);
}

TEST_F(Strip_Map, BackgroundImageLiesBeneathAndItsFileIsGone)
{
    const std::string image = tmp.file("site.png");
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString(image)));
    proj->SetImageFilename(image);
    Write_Opt_Bool(nullptr, "STRIPMAP", "INCLUDE_IMAGE", true);
    Write_Opt_Bool(nullptr, "STRIPMAP", "INCLUDE_SWATH", true);
    Write_Opt_Int(nullptr, "PROJECT_IMAGE", "LOCATION_METHOD", 2);
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "X_MIN", -100);
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "Y_MIN", -100);
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "X_MAX", 300);
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "Y_MAX", 200);
    {
        Zb2D_Object host(zbSection);
        Host_500(host);
        TRecording_Object_Factory f;
        TStrip_Map_Compiler().Process(host, Loginfo("0\n0\n100\n0\n20\n"));
        const auto rasters = f.Calls_Named({"Save_Raster"});
        ASSERT_EQ(rasters.size(), 1u) << (lines.Lines.empty() ? "" : lines.Lines.back());
        const std::string file = TRecording_Object_Factory::Arguments(rasters[0])[1];
        EXPECT_FALSE(std::filesystem::exists(file.substr(1, file.size() - 2))) << file;
        // Beneath the other strip items: the first item after the host's own line.
        ASSERT_GT(host.GetCount(), 2);
        EXPECT_NE(dynamic_cast<TZbRaster*>(host.Items(1)), nullptr);
    }
    // Extents of zero width: a warning, and the strip without background.
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "X_MAX", -100);
    Zb2D_Object host(zbSection);
    Host_500(host);
    TRecording_Object_Factory f;
    TStrip_Map_Compiler().Process(host, Loginfo("0\n0\n100\n0\n20\n"));
    EXPECT_TRUE(f.Calls_Named({"Save_Raster"}).empty());
    EXPECT_TRUE(lines.Has("Warning: Unable to georeference/clip strip-map image because the project image extents are invalid."));
    EXPECT_EQ(f.Calls_Named({"Save_Rectangle"}).size(), 2u);
}
