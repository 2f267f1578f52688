// The wind rose's counting (one petal per direction, one bin per speed, calm apart), its shares
// and rings, and the circle gram's radii and captions.

#include "compilers/symbolmaps/CircleGram.h"
#include "compilers/symbolmaps/Wind_Rose.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class Radial_Charts : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Project("");
        // Bins 0-5 and 5-10, petals 90 degrees wide.
        const std::string W = "WINDROSE";
        for (int i = 0; i < 2; ++i) {
            const std::string n = "_0" + std::to_string(i);
            Write_Opt_Bool(nullptr, W, "PLOT" + n, true);
            Write_Opt_Double(nullptr, W, "MIN" + n, 5 * i);
            Write_Opt_Double(nullptr, W, "MAX" + n, 5 * i + 5);
        }
        Write_Opt_Int(nullptr, W, "SPACING", 7);
        Write_Opt_Int(nullptr, W, "ID_COLUMN", 2);
        Write_Opt_Int(nullptr, W, "DIRECTION_COLUMN", 3);
        Write_Opt_Int(nullptr, W, "SPEED_COLUMN", 4);
        sheet.Clear(5, 3);
    }
    void TearDown() override
    {
        Free_Snapshot();
        Compiler_Test_Env::TearDown();
    }
    // The compiler with its options read from an empty sheet.
    std::unique_ptr<TWind_Rose_Compiler> Rose()
    {
        auto rose = std::make_unique<TWind_Rose_Compiler>(1083, &sheet, false);
        rose->Initialize();
        return rose;
    }
    TSuperGrid sheet;
};

}  // namespace

// Directions on both sides of north count once, in the petal at north; 45 starts the east petal;
// a speed of exactly 5 falls in the bin 5-10; a calm observation counts only as calm.
TEST_F(Radial_Charts, EachObservationInOneBand)
{
    std::unique_ptr<TWind_Rose_Compiler> rose = Rose();
    ASSERT_EQ(rose->Bins.size(), 2u);
    EXPECT_DOUBLE_EQ(rose->Spoke_Spacing, 90);
    rose->Calm = true;
    rose->Calm_Cutoff = 1;
    struct Case {
        double direction, speed;
        int petal, bin;  // -1: calm
    } cases[] = {{0, 2, 0, 0},   {44.9, 2, 0, 0}, {315, 2, 0, 0},   {359.5, 2, 0, 0}, {360, 2, 0, 0},
                 {404, 2, 0, 0}, {-40, 2, 0, 0},  {45, 2, 1, 0},    {90, 5, 1, 1},    {200, 9.9, 2, 1},
                 {300, 3, 3, 0}, {10, 0.5, -1, -1}};
    for (const Case& c : cases) rose->Count("S", true, 0, 0, c.direction, c.speed);
    // Beyond half a petal past north, or outside every bin: not counted.
    rose->Count("S", true, 0, 0, 405, 2);
    rose->Count("S", true, 0, 0, 90, 10);
    ASSERT_EQ(rose->Stations.size(), 1u);
    const TWind_Rose_Compiler::TStation& s = rose->Stations[0];
    ASSERT_EQ(s.Band.size(), 8u);  // four petals of two bins: none at 360
    std::vector<double> expected(8, 0);
    for (const Case& c : cases)
        if (c.petal >= 0) expected[static_cast<std::size_t>(c.petal * 2 + c.bin)] += 1;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(s.Band[i].Population, expected[i]) << i;
    EXPECT_EQ(s.Calm_Count, 1);
    // Shares of all twelve counted observations.
    rose->Stack();
    EXPECT_DOUBLE_EQ(rose->Stations[0].Calm_Percent, 100.0 / 12);
    EXPECT_DOUBLE_EQ(rose->Stations[0].Max_Radius, 7.0 / 12);
}

TEST_F(Radial_Charts, RingSteps)
{
    const struct {
        double x, step;
    } cases[] = {{23, 5}, {100, 20}, {7, 2}, {0.4, 0.1}, {0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Wind_Rose_Ring_Step(c.x), c.step) << c.x;
    EXPECT_EQ(Wind_Rose_Ring_Label(5), "5%");
    EXPECT_EQ(Wind_Rose_Ring_Label(2.5), "2.5%");
}

// Four petals of 23 observations each and 8 calm ones: every petal is 23 % of all, so the rings
// read "5%" to "20%"; the drawn map holds one rose and the legend reaches the snapshot.
TEST_F(Radial_Charts, TwentyThreePercentPetalRings)
{
    std::unique_ptr<TWind_Rose_Compiler> rose = Rose();
    rose->Calm = true;
    rose->Calm_Cutoff = 1;
    rose->Final_Radius = 50;
    for (int petal = 0; petal < 4; ++petal)
        for (int k = 0; k < 23; ++k) rose->Count("S", true, 500, 500, petal * 90, 2);
    for (int k = 0; k < 8; ++k) rose->Count("S", true, 500, 500, 0, 0.5);
    Zb2D_Object map(zbMap);
    rose->Zb2D = &map;
    TRecording_Object_Factory f;
    ASSERT_TRUE(rose->Finalize()) << ::testing::PrintToString(log.Lines);
    std::set<std::string> rings;
    for (const std::string& call : f.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = Args(call);
        const std::string& text = a.at(10);
        if (a[1] == "0" && std::stod(a[2]) > 0 && text.find('%') != std::string::npos) rings.insert(text);
    }
    EXPECT_EQ(rings, (std::set<std::string>{"\"5%\"", "\"10%\"", "\"15%\"", "\"20%\""}));
    // The calm circle is on the rings' scale and reads the calm share of all observations.
    const std::vector<std::string> circles = f.Calls_Named({"Save_Circle"});
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(std::stod(Args(circles[0])[3]), 8 * 100.0 / 23, 1e-6);
    EXPECT_EQ(f.Calls_Named({"Save_Wedge"}).size(), 4u);
    EXPECT_GT(map.Count(), 0);
    Zb2D_Object key(zbChart);
    EXPECT_TRUE(Restore_Snapshot(&key));
}

// Radii 5-10 and 10-20 span 5 .. 20: the first band lies on the outer third, the second reaches
// the centre. Four bands put their captions of height 0.25 at radius 1.25.
TEST_F(Radial_Charts, CircleGramRadiiAndCaptions)
{
    const std::string C = "CIRCLEGRAM";
    const char* keys[] = {"CAPTION", "RADIUS_1", "RADIUS_2", "FILL_COLOR", "AZI_1", "AZI_2", "AZIMUTH_OFFSET",
                          "RADIUS_OFFSET"};
    for (int i = 0; i < 8; ++i) Write_Opt_Int(nullptr, C, keys[i], 2 + i);
    struct Case {
        std::vector<std::vector<double>> bands;  // r1, r2, azi1, azi2
        std::vector<std::vector<double>> rings;  // r_in, r_out
    } cases[] = {
        {{{5, 10, 0, 90}, {10, 20, 90, 180}}, {{2.0 / 3, 1}, {0, 2.0 / 3}}},
        {{{0, 1, 0, 90}, {1, 2, 90, 180}, {2, 3, 180, 270}, {3, 4, 270, 360}},
         {{0.75, 1}, {0.5, 0.75}, {0.25, 0.5}, {0, 0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands.size());
        TSuperGrid grid;
        grid.Clear(10, static_cast<int>(c.bands.size()) + 2);
        for (std::size_t r = 0; r < c.bands.size(); ++r) {
            const int row = grid.FixedRows() + static_cast<int>(r);
            grid.Add(2, row, "Band " + std::to_string(r + 1));
            grid.Add(3, row, c.bands[r][0], 2);
            grid.Add(4, row, c.bands[r][1], 2);
            grid.Add(5, row, "255");
            grid.Add(6, row, c.bands[r][2], 2);
            grid.Add(7, row, c.bands[r][3], 2);
            grid.Add(8, row, "0");
            grid.Add(9, row, "0");
        }
        Zb2D_Object chart(zbChart);
        TRecording_Object_Factory f;
        TCircleGram_Compiler gram(1053, &grid, false);
        gram.Zb2D = &chart;
        ASSERT_TRUE(gram.ProcessMe()) << ::testing::PrintToString(log.Lines);
        const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
        const std::vector<std::string> texts = f.Calls_Named({"Save_Text"});
        ASSERT_EQ(wedges.size(), c.bands.size());
        ASSERT_EQ(texts.size(), c.bands.size());
        const double t = 1.0 / static_cast<double>(c.bands.size());
        for (std::size_t i = 0; i < wedges.size(); ++i) {
            const std::vector<std::string> w = Args(wedges[i]), a = Args(texts[i]);
            EXPECT_NEAR(std::stod(w[3]), c.rings[i][0], 1e-9) << i;
            EXPECT_NEAR(std::stod(w[4]), c.rings[i][1], 1e-9) << i;
            const double middle = (c.bands[i][2] + c.bands[i][3]) / 2;
            double x = 0, y = 0;
            Offset_By_Azimuth(0, 0, middle, 1 + t, x, y);
            EXPECT_NEAR(std::stod(a[1]), x, 1e-6) << i;
            EXPECT_NEAR(std::stod(a[2]), y, 1e-6) << i;
            EXPECT_DOUBLE_EQ(std::stod(a[4]), t) << i;
        }
    }
}

// No rows: nothing is drawn and the chart is not finished.
TEST_F(Radial_Charts, CircleGramWithoutRowsFails)
{
    for (const char* key : {"CAPTION", "RADIUS_1", "RADIUS_2", "FILL_COLOR", "AZI_1", "AZI_2", "AZIMUTH_OFFSET",
                            "RADIUS_OFFSET"})
        Write_Opt_Int(nullptr, "CIRCLEGRAM", key, 2);
    TSuperGrid grid;
    grid.Clear(4, 2);
    Zb2D_Object chart(zbChart);
    TCircleGram_Compiler gram(1053, &grid, false);
    gram.Zb2D = &chart;
    EXPECT_FALSE(gram.ProcessMe());
    EXPECT_EQ(chart.Count(), 0);
}
