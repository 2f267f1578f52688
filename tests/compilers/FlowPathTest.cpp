// The flow paths (1080) through a uniform lithology model of 10 x 10 x 10 voxels 10 apart
// (sand: HK 10, VK 2), seeded: with the full regional weight and no scatter every walker
// follows the gradient to the model's side or floor; no walk ever rises, whatever the gradient
// and scatter; the travel times are the hand sums of length over conductivity; the label
// units (weeks among them); the failures; and one run through the executor whose scene xmllint
// reads.

#include "compilers/solid/Flow_Path.h"
#include "compilers/solid/Solid_Resource_Rows.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/TextHelpers.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* S = "FLOWPATH";

class Flow_Path : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        lith = folder + "lith.VnMod";
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, ShowInLegend, HK, VK) VALUES "
            "('Sand', 1, 1, 10, 2), ('Shale', 2, 1, 0, 0)");
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Add_Solid_Resource_Rows, std::move(outputs));
        Write_Model(1);
        Set("INPUT_TYPE", "0");
        Set("LITH_NAME", lith);
        Set("Z_TYPE", "2");
        Set("X", "50");
        Set("Y", "50");
        Set("Z", "50");
        Set("REGIONAL_WEIGHT", "100");
        Set("VARIABILITY", "0");
        Set("SIMULATIONS", "3");
        Set("MAX_POINTS", "1000");
        Set("PLOT_PROBABLE", "1");
        Seed_Random_Generator(140);
    }
    void Write_Model(float G)
    {
        TSolid s;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 10;
        s.X_Nodes = s.Y_Nodes = s.Z_Nodes = 10;
        s.X_Max = s.Y_Max = s.Z_Max = 90;
        s.Initialize(G);
        ASSERT_TRUE(s.Save_Model(lith));
    }
    static void Set(const char* Key, const std::string& Value) { Write_Opt_String(nullptr, S, Key, Value); }

    std::string lith;  // in the project folder, set up first
};

double Length(const TFlow_Point& a, const TFlow_Point& b, int Part)
{
    const double x = b.X - a.X, y = b.Y - a.Y, z = b.Z - a.Z;
    return Part == 0 ? std::hypot(x, y) : Part == 1 ? std::fabs(z) : std::sqrt(x * x + y * y + z * z);
}

TEST_F(Flow_Path, FullRegionalWeightFollowsTheGradient)
{
    struct TCase {
        const char* direction;
        const char* inclination;
        double dx, dy, dz;  // the unit direction walked
        TFlow_Point last;
    };
    const TCase cases[] = {
        {"90", "0", 1, 0, 0, {90, 50, 50}},
        {"270", "0", -1, 0, 0, {0, 50, 50}},
        {"0", "0", 0, 1, 0, {50, 90, 50}},
        {"180", "0", 0, -1, 0, {50, 0, 50}},
        // Straight down to the floor, and 45 degrees down towards the east.
        {"0", "-90", 0, 0, -1, {50, 50, 0}},
        {"90", "-45", std::sqrt(0.5), 0, -std::sqrt(0.5), {90, 50, 10}},
    };
    for (const TCase& c : cases) {
        Set("DIRECTION", c.direction);
        Set("INCLINATION", c.inclination);
        TFlowPath_Compiler f;
        ASSERT_TRUE(f.Process()) << Logged();
        const std::string what = std::string("direction ") + c.direction + " inclination " + c.inclination;
        ASSERT_EQ(f.Paths.size(), 3u) << what;
        for (const TFlow_Path& p : f.Paths) {
            ASSERT_GE(p.size(), 2u) << what;
            EXPECT_FLOAT_EQ(p.front().X, 50) << what;
            EXPECT_FLOAT_EQ(p.back().X, c.last.X) << what;
            EXPECT_FLOAT_EQ(p.back().Y, c.last.Y) << what;
            EXPECT_FLOAT_EQ(p.back().Z, c.last.Z) << what;
            // Every step lies along the walked direction.
            for (std::size_t m = 0; m + 1 < p.size(); ++m) {
                const double ex = p[m + 1].X - p[m].X, ey = p[m + 1].Y - p[m].Y, ez = p[m + 1].Z - p[m].Z;
                const double l = std::sqrt(ex * ex + ey * ey + ez * ez);
                if (l < 1e-4) continue;
                EXPECT_NEAR(ex / l, c.dx, 1e-4) << what << " step " << m;
                EXPECT_NEAR(ey / l, c.dy, 1e-4) << what << " step " << m;
                EXPECT_NEAR(ez / l, c.dz, 1e-4) << what << " step " << m;
            }
        }
        // All walkers agree, so the most-probable path is any one of them.
        ASSERT_EQ(f.Probable.size(), f.Paths[0].size()) << what;
    }

    // MAX_POINTS 3 stops each walk two voxels east; no simulation leaves nothing to average.
    Set("DIRECTION", "90");
    Set("INCLINATION", "0");
    Set("MAX_POINTS", "3");
    TFlowPath_Compiler short_walks;
    ASSERT_TRUE(short_walks.Process()) << Logged();
    for (const TFlow_Path& p : short_walks.Paths) EXPECT_FLOAT_EQ(p.back().X, 70);
    Set("SIMULATIONS", "0");
    TFlowPath_Compiler none;
    ASSERT_TRUE(none.Process()) << Logged();
    EXPECT_TRUE(none.Paths.empty());
    EXPECT_TRUE(none.Probable.empty());
    EXPECT_TRUE(none.Times.empty());
}

TEST_F(Flow_Path, NoStepRises)
{
    // An upward gradient, part weight and a wide scatter; in a model with an impermeable
    // layer the walkers also take the candidate fallback and the blind step down.
    Set("DIRECTION", "45");
    Set("INCLINATION", "60");
    Set("REGIONAL_WEIGHT", "50");
    Set("VARIABILITY", "2");
    Set("SIMULATIONS", "40");
    Set("SMOOTHING", "2");
    for (int model = 0; model < 2; ++model) {
        if (model == 1) {
            TSolid s;
            std::string name = lith;
            ASSERT_TRUE(s.Load_Model(name, true));
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j) s.Save_Node(i, j, 3, 2);
            ASSERT_TRUE(s.Save_Model(lith));
        }
        TFlowPath_Compiler f;
        ASSERT_TRUE(f.Process()) << Logged();
        ASSERT_FALSE(f.Paths.empty());
        for (std::size_t n = 0; n < f.Paths.size(); ++n)
            for (std::size_t m = 0; m + 1 < f.Paths[n].size(); ++m)
                EXPECT_LE(f.Paths[n][m + 1].Z, f.Paths[n][m].Z) << "model " << model << " path " << n << " step " << m;
        for (std::size_t m = 0; m + 1 < f.Probable.size(); ++m)
            EXPECT_LE(f.Probable[m + 1].Z, f.Probable[m].Z) << "model " << model << " most probable step " << m;
    }
}

TEST_F(Flow_Path, TravelTimesAreHandSums)
{
    // 40 east at 10 per day: 4 days. 45 degrees down from 50 to 10 and east by 40:
    // anisotropic 40 / 10 + 40 / 2 = 24 days, isotropic the 3D length 40 sqrt 2 over 10.
    struct TCase {
        const char* inclination;
        bool anisotropic;
        double total;
    };
    const TCase cases[] = {
        {"0", false, 4.0},
        {"0", true, 4.0},
        {"-45", true, 24.0},
        {"-45", false, 4 * std::sqrt(2.0)},
    };
    Set("DIRECTION", "90");
    for (const TCase& c : cases) {
        Set("INCLINATION", c.inclination);
        Set("ANISOTROPIC", c.anisotropic ? "1" : "0");
        TFlowPath_Compiler f;
        ASSERT_TRUE(f.Process()) << Logged();
        ASSERT_EQ(f.Times.size(), f.Probable.size());
        ASSERT_GE(f.Times.size(), 2u);
        EXPECT_EQ(f.Times.front(), 0);
        double sum = 0;
        for (std::size_t m = 0; m + 1 < f.Probable.size(); ++m) {
            sum += c.anisotropic ? Length(f.Probable[m], f.Probable[m + 1], 0) / 10 +
                                       Length(f.Probable[m], f.Probable[m + 1], 1) / 2
                                 : Length(f.Probable[m], f.Probable[m + 1], 2) / 10;
            EXPECT_NEAR(f.Times[m + 1], sum, 1e-9) << c.inclination << " point " << m + 1;
        }
        EXPECT_NEAR(f.Times.back(), c.total, 1e-4) << c.inclination << (c.anisotropic ? " anisotropic" : "");
    }
}

TEST_F(Flow_Path, LabelUnits)
{
    struct TCase {
        int units;
        double value;
        const char* word;
    };
    const TCase cases[] = {{0, 30240, "Minutes"}, {1, 504, "Hours"}, {2, 21, "Days"},
                           {3, 3, "Weeks"},       {4, 0.7, "Months"}, {5, 21.0 / 365, "Years"}};
    for (const TCase& c : cases) {
        double value = 0;
        std::string word;
        TFlowPath_Compiler::Time_In_Units(21, c.units, value, word);
        EXPECT_DOUBLE_EQ(value, c.value) << c.units;
        EXPECT_EQ(word, c.word) << c.units;
    }
}

TEST_F(Flow_Path, ResampleAndSmooth)
{
    // Points every step along the polyline plus both ends; a zero-length segment adds nothing.
    TFlow_Path p{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 20, 0}};
    TFlowPath_Compiler::Resample(p, 15);
    const TFlow_Path want{{0, 0, 0}, {10, 5, 0}, {10, 20, 0}, {10, 20, 0}};
    ASSERT_EQ(p.size(), want.size());
    for (std::size_t m = 0; m < p.size(); ++m) {
        EXPECT_FLOAT_EQ(p[m].X, want[m].X) << m;
        EXPECT_FLOAT_EQ(p[m].Y, want[m].Y) << m;
    }
    // The first point stays, the rest become means of their neighbours, repeats are dropped.
    TFlow_Path s{{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 0, 0}};
    TFlowPath_Compiler::Smooth(s);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_FLOAT_EQ(s[1].X, 3);
    EXPECT_FLOAT_EQ(s[2].X, 5);
    EXPECT_FLOAT_EQ(s[3].X, 6);
}

TEST_F(Flow_Path, Failures)
{
    struct TCase {
        const char* key;
        const char* value;
        const char* message;
    };
    const TCase cases[] = {
        {"X", "500", "Error: Flow-path starting point is outside the model."},
        {"Z", "150", "Error: Unable to determine flow-path starting elevation."},
        {"Z_TYPE", "7", "Error: Unable to determine flow-path starting elevation."},
    };
    for (const TCase& c : cases) {
        Set("X", "50");
        Set("Z", "50");
        Set("Z_TYPE", "2");
        Set(c.key, c.value);
        log.Lines.clear();
        TFlowPath_Compiler f;
        EXPECT_FALSE(f.Process()) << c.key;
        EXPECT_TRUE(Logged().find(c.message) != std::string::npos) << c.key << "\n" << Logged();
    }
    // The automatic start takes the highest voxel that is not null.
    Set("Z_TYPE", "0");
    TFlowPath_Compiler f;
    ASSERT_TRUE(f.Process()) << Logged();
    EXPECT_EQ(f.Start.Z, 90);
}

// Once through the executor: the cone, arrows, tubes and week labels in a scene that xmllint
// reads.
TEST_F(Flow_Path, ThroughTheExecutor)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Set("DIRECTION", "90");
    Set("INCLINATION", "0");
    for (const char* key : {"PLOT_STOCHASTICS", "RANDOM_COLOR", "ADD_LABELS", "PLOT_CONE", "PLOT_REGIONAL"})
        Set(key, "1");
    Set("STOCHASTIC_RADII", "1");
    Set("PROBABLE_RADIUS", "1");
    Set("DECIMALS", "2");
    Set("OUTPUT_UNITS", "3");
    Write_Opt_Bool(nullptr, "FLOWPATH", "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, "FLOWPATH", "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "FLOWPATH", "OUTPUT_3D_DISPLAY", false);
    ASSERT_TRUE(Run(1080)) << Logged();
    const std::string scene = folder + "FLOWPATH_1.Vn3D";
    ASSERT_TRUE(fs::exists(scene)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    std::ifstream in(scene);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* item : {"Starting Point Symbol (Inverted Cone)", "Regional Gradient2", "Stochastic FlowPaths",
                             "Most-Probable Path", "Transit Time Annotation", " Weeks"})
        EXPECT_NE(text.str().find(item), std::string::npos) << item;
    EXPECT_EQ(text.str().find(" Days"), std::string::npos);

    // A source model that cannot be read fails the run and finishes no scene.
    fs::remove(scene);
    Set("LITH_NAME", folder + "none.VnMod");
    EXPECT_FALSE(Run(1080));
    EXPECT_FALSE(fs::exists(scene));
}

}  // namespace
