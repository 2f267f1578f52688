// The stereonet plotter: orientation statistics against numpy's eigh of the orientation
// matrix, the great circles' geometry, the reference net and background counts, unknown
// spacings, the title positions and map mode.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/structure/Stereo_Object.h"

#include "core/Stereo_Projection.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbTextTable.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;

TParticles Orientations(const std::vector<std::pair<double, double>>& trend_distance_degrees)
{
    TParticles p;
    p.Initialize(Stereonet_Particles);
    for (const auto& [t, d] : trend_distance_degrees) {
        TParticle q{};
        q.Azi1 = t * Rad;
        q.Dip1 = d * Rad;
        q.Thickness = 1;
        p.Add(q);
    }
    return p;
}

// Every vertex of every line and polyline on the document.
std::vector<std::vector<xy_type>> Vertices(Zb2D_Object& doc)
{
    std::vector<std::vector<xy_type>> out;
    for (int i = 0; i < doc.Count(); ++i)
        if (auto* l = dynamic_cast<TZbLine*>(doc.Items(i)))
            out.emplace_back(l->Vertices().begin(), l->Vertices().begin() + l->Count());
    return out;
}
} // namespace

class Stereo_Object : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Compiler_Test_Env::TearDown();
    }
    ILogger* old_logger = nullptr;
};

TEST_F(Stereo_Object, StatisticsMatchNumpyEigh)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    std::mt19937 gen(137);
    std::normal_distribution<double> spread(0, 12);
    std::vector<std::vector<std::pair<double, double>>> sets = {
        // a cluster plunging steeply to the south-east
        {{130, 20}, {140, 25}, {125, 15}, {135, 30}, {150, 22}},
        // a girdle about a north-south axis
        {{90, 30}, {90, 60}, {270, 40}, {270, 80}, {90, 85}, {270, 10}},
        // poles spread all round
        {{10, 80}, {100, 70}, {200, 60}, {300, 50}, {45, 30}},
    };
    std::vector<std::pair<double, double>> noisy;
    for (int i = 0; i < 40; ++i) noisy.push_back({std::fmod(360 + 210 + spread(gen), 360), std::fabs(40 + spread(gen))});
    sets.push_back(noisy);

    std::ostringstream in;
    in.precision(17);
    for (const auto& s : sets) {
        for (const auto& [t, d] : s) in << t * Rad << " " << d * Rad << " ";
        in << "\n";
    }
    std::ofstream(tmp.file("sets.txt")) << in.str();
    const std::string program = R"(import numpy as np
for line in open(')" + tmp.file("sets.txt") + R"('):
    v = np.array([float(x) for x in line.split()]).reshape(-1, 2)
    phi, th = v[:, 0], v[:, 1]
    d = np.stack([np.sin(th) * np.cos(phi), np.sin(th) * np.sin(phi), np.cos(th)], axis=1)
    w, vec = np.linalg.eigh(d.T @ d)
    e = w[::-1] / w.sum()
    def tp(a):
        if a[2] < 0: a = -a
        return np.arctan2(a[1], a[0]) % (2 * np.pi), np.arcsin(min(a[2], 1.0))
    mt, mp = tp(vec[:, 2])
    pt, pp = tp(vec[:, 0])
    strike = (pt + np.pi / 2) % (2 * np.pi)
    r = np.linalg.norm(d.sum(axis=0))
    sv = (len(d) - r) / len(d)
    print(' '.join('%.17g' % x for x in [e[0], e[1], e[2], mt, mp, strike, np.pi / 2 - pp, sv, 1 - sv]))
)";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("stats.py"), program, out)) << out;
    std::istringstream expected(out);
    for (const auto& s : sets) {
        double e1, e2, e3, mt, mp, gs, gd, sv, rbar;
        ASSERT_TRUE(expected >> e1 >> e2 >> e3 >> mt >> mp >> gs >> gd >> sv >> rbar);
        const TOrientation_Statistics st = Calculate_Orientation_Statistics(Orientations(s));
        SCOPED_TRACE(s.size());
        EXPECT_NEAR(st.E1, e1, 1e-6);
        EXPECT_NEAR(st.E2, e2, 1e-6);
        EXPECT_NEAR(st.E3, e3, 1e-6);
        // The clamp of the axis cosine to 0.9999 bounds the angles' agreement.
        EXPECT_NEAR(std::remainder(st.Mean_Trend - mt, 2 * Pi), 0, 1e-4);
        EXPECT_NEAR(st.Mean_Plunge, mp, 1e-4);
        EXPECT_NEAR(std::remainder(st.Girdle_Strike - gs, 2 * Pi), 0, 1e-4);
        EXPECT_NEAR(st.Girdle_Dip, gd, 1e-4);
        EXPECT_NEAR(st.Spherical_Variance, sv, 1e-12);
        EXPECT_NEAR(st.Rbar, rbar, 1e-12);
        EXPECT_NEAR(st.Ln_E1_E2, std::log(e1 / e2), 1e-5);
    }
    // One orientation computes nothing.
    const TOrientation_Statistics one = Calculate_Orientation_Statistics(Orientations({{30, 40}}));
    EXPECT_EQ(one.E1, 0);
    EXPECT_EQ(one.Mean_Trend, 0);
    EXPECT_EQ(one.Rbar, 0);
}

TEST_F(Stereo_Object, GreatCircleGeometry)
{
    for (const bool equal_area : {true, false}) {
        SCOPED_TRACE(equal_area);
        Zb2D_Object doc(zbChart);
        stereo_object s(nullptr);
        s.Zb2D = &doc;
        s.equal_area_projection = equal_area;
        // Vertical: one diameter.
        s.Plot_Great_Circle(0, 0, 1, psSolid, 30, Pi / 2);
        // Horizontal: the primitive from the strike to its opposite.
        s.Plot_Great_Circle(0, 0, 1, psSolid, 30, 0);
        // Strike 0, dip 45: through azimuth 90 at the projected distance of 45 degrees.
        s.Plot_Great_Circle(0, 0, 1, psSolid, 0, 45 * Rad);
        const auto v = Vertices(doc);
        ASSERT_EQ(v.size(), 3u);
        ASSERT_EQ(v[0].size(), 2u);
        EXPECT_NEAR(v[0][0].X, 500 + 500 * std::sin(30 * Rad), 1e-9);
        EXPECT_NEAR(v[0][1].X, 500 - 500 * std::sin(30 * Rad), 1e-9);
        for (const xy_type& p : v[1]) EXPECT_NEAR(std::hypot(p.X - 500, p.Y - 500), 500, 1e-6);
        EXPECT_NEAR(v[1].front().X, 500 + 500 * std::sin(30 * Rad), 1e-9);
        EXPECT_NEAR(v[1].back().X, 500 - 500 * std::sin(30 * Rad), 1e-6);
        const TStereo_Point at = Stereo_Project(90 * Rad, 45 * Rad, equal_area);
        bool through = false;
        for (const xy_type& p : v[2]) through = through || (std::fabs(p.X - at.X) < 1e-9 && std::fabs(p.Y - at.Y) < 1e-9);
        EXPECT_TRUE(through);
        EXPECT_NEAR(v[2].front().Y, 1000, 1e-9);
        EXPECT_NEAR(v[2].back().Y, 0, 1e-6);
    }
}

TEST_F(Stereo_Object, BackgroundCountsAndUnknownSpacings)
{
    struct Case {
        const char* what;
        std::string ini;
        int items;
    };
    // Net spacing index 6 is 10 degrees: 9 great-circle pairs, 8 small-circle pairs (two arcs
    // or two halves each) and the east-west diameter. Azimuth index 20 is 90 degrees: 5 lines.
    const Case cases[] = {
        {"reference net", "PLOT_SMALL_CIRCLES=1\nSMALL_CIRCLE_SPACING=6\n", 18 + 16 + 1},
        {"azimuth lines", "PLOT_LAMBERT=1\nPLOT_AZIMUTH_LINES=1\nAZIMUTH_LINE_SPACING=20\n", 5},
        {"dip circles every 30", "PLOT_LAMBERT=1\nPLOT_DIP_CIRCLES=1\nDIP_CIRCLE_SPACING=11\n", 3},
        {"unknown net spacing", "PLOT_SMALL_CIRCLES=1\nSMALL_CIRCLE_SPACING=15\n", 0},
        {"negative azimuth spacing", "PLOT_LAMBERT=1\nPLOT_AZIMUTH_LINES=1\nAZIMUTH_LINE_SPACING=-1\n", 0},
        {"unknown dip spacing", "PLOT_LAMBERT=1\nPLOT_DIP_CIRCLES=1\nDIP_CIRCLE_SPACING=99\n", 0},
        {"perimeter, ticks, north", "PLOT_PERIMETER=1\nPLOT_TICK_MARKS=1\nPLOT_NORTH_LABEL=1\n", 1 + 6 + 3},
    };
    for (const bool equal_area : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.what << " " << equal_area);
            Open_Project("[STEREO]\nEQUAL_AREA=" + std::to_string(int(equal_area)) + "\n" + k.ini);
            Zb2D_Object doc(zbChart);
            stereo_object s(nullptr);
            s.Zb2D = &doc;
            ASSERT_TRUE(s.Create_Stereonet_Diagram(false, ""));
            EXPECT_EQ(Items_By_Layer(doc)["Background"], k.items);
        }
    }
}

TEST_F(Stereo_Object, LayersTitleAndMapMode)
{
    Open_Project("[STEREO]\nPLOT_GREAT_CIRCLES=1\nPLOT_PERIMETER=1\nPLOT_TITLE=1\nTITLE=Joints\nTITLE_SIZE=5\n"
                 "PLOT_STATISTICS=1\nPLOT_MEAN=1\nMEAN_SYMBOL_SIZE=2\nMEAN_LABEL=Mean\nBEST_FIT_CIRCLE=1\n");
    struct Case {
        int position;
        int titles;
    } cases[] = {{0, 1}, {1, 1}, {2, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.position);
        Write_Opt_Int(nullptr, "STEREO", "TITLE_POSITION", k.position);
        Zb2D_Object doc(zbChart);
        stereo_object s(nullptr);
        s.Zb2D = &doc;
        s.Particles = Orientations({{30, 40}, {50, 45}, {40, 60}});
        ASSERT_TRUE(s.Create_Stereonet_Diagram(false, ""));
        auto items = Items_By_Layer(doc);
        EXPECT_EQ(items["Title"], k.titles);
        EXPECT_EQ(items["Great Circles"], 3 + 1);
        EXPECT_EQ(items["Mean Vector"], 2);
        EXPECT_EQ(items["Statistics"], 1);
        // The girdle's angle is its dip, and every caption closes what it opens.
        const TZbTextTable* saved = nullptr;
        for (int i = 0; i < doc.Count(); ++i)
            if (auto* t = dynamic_cast<TZbTextTable*>(doc.Items(i))) saved = t;
        ASSERT_NE(saved, nullptr);
        const TUNITextTableList& table = saved->LeftRightItems;
        ASSERT_EQ(table.Population(), 14);
        EXPECT_EQ(table.Load(5).Left_Text, "Great Circle Dip:");
        for (int r = 0; r < table.Population(); ++r) {
            const std::string caption = table.Load(r).Left_Text;
            EXPECT_EQ(std::count(caption.begin(), caption.end(), '('), std::count(caption.begin(), caption.end(), ')'))
                << caption;
            EXPECT_EQ(caption.find_first_of("[]"), std::string::npos) << caption;
        }
        // After the document's own first layer, in the order they were asked for.
        ASSERT_EQ(doc.Header().LayerCount(), 9);
        EXPECT_EQ(doc.Header().GetLayerName(1), "Title");
        EXPECT_EQ(doc.Header().GetLayerName(5), "Colorfill");
        EXPECT_EQ(doc.Header().GetLayerName(8), "Legend");
    }
    Zb2D_Object map(zbMap);
    stereo_object s(nullptr);
    s.Zb2D = &map;
    s.Particles = Orientations({{30, 40}, {50, 45}});
    ASSERT_TRUE(s.Create_Stereonet_Diagram(true, "BH-7"));
    const auto items = Items_By_Layer(map);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_GT(items.at("BH-7"), 5);
}

// ---- density

namespace {
double Sum(const stereo_object& s, int j_from, int j_to)
{
    double total = 0;
    for (int i = 1; i <= 67; ++i)
        for (int j = j_from; j <= j_to; ++j) total += s.Density[i][j];
    return total;
}
} // namespace

TEST_F(Stereo_Object, DensityCountsTheAntipodeNearTheRim)
{
    stereo_object s(nullptr);
    s.step_function = true;
    s.step_function_search_area = 0.1; // band of 9 degrees
    s.equal_area_projection = true;
    // Near the northern rim (5 degrees up from the horizontal), and steep in the north.
    s.Particles = Orientations({{0, 85}});
    s.Grid_Orientation_Density();
    EXPECT_GT(Sum(s, 35, 67), 0);
    EXPECT_GT(Sum(s, 1, 10), 0) << "the antipode lands at the southern rim";
    s.Particles = Orientations({{0, 40}});
    s.Grid_Orientation_Density();
    EXPECT_EQ(Sum(s, 1, 20), 0);
    // One point in percent: a node inside its circle counts 100.
    double top = 0;
    for (int i = 1; i <= 67; ++i)
        for (int j = 1; j <= 67; ++j) top = std::max(top, s.Density[i][j]);
    EXPECT_DOUBLE_EQ(top, 100);
    // A huge circle keeps its window inside the grid.
    s.step_function_search_area = 3;
    s.Grid_Orientation_Density();
    EXPECT_EQ(s.Density[0][0], 0);
    EXPECT_EQ(s.Density[68][68], 0);
}

// Every method and both nets against numpy counting on the sphere: each node is projected back
// to its direction, and an orientation counts when its angle to that direction or to the
// opposite one is within the counting cone (a cone with the circle's share of the hemisphere,
// or the Gaussian's cut-off angle). Near-horizontal orientations must count on both rims, and
// orientations 40 to 60 degrees from the vertical keep their whole circle in the equal-angle net.
TEST_F(Stereo_Object, DensityMatchesACountOnTheSphere)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    std::vector<std::pair<double, double>> poles = {{30, 86}, {200, 88}, {110, 90}, {300, 89.5}, {5, 84},
                                                    {45, 40}, {50, 50}, {60, 60}, {140, 55}, {0, 0}};
    std::mt19937 gen(2718);
    std::uniform_real_distribution<double> trend(0, 360), spread(0, 1);
    for (int i = 0; i < 40; ++i) poles.push_back({trend(gen), std::acos(spread(gen)) / Rad});
    struct Case {
        const char* what;
        bool equal_area, step, sd;
        double A, k, m, expected;
    };
    const std::vector<Case> cases = {
        {"equal-area net, 1% circle", true, true, false, 0.01, 0, 0, 0},
        {"equal-angle net, 1% circle", false, true, false, 0.01, 0, 0, 0},
        {"equal-area net, 4% circle in standard deviations", true, true, true, 0.04, 0, 0, 1},
        {"equal-angle net, 4% circle in standard deviations", false, true, true, 0.04, 0, 0, 1},
        {"equal-area net, Gaussian", true, false, false, 0, 40, 0.01, 0},
        {"equal-angle net, Gaussian in standard deviations", false, false, true, 0, 25, 0.001, 0.5},
    };
    std::ostringstream in;
    in.precision(17);
    for (const auto& [t, d] : poles) in << t * Rad << " " << d * Rad << "\n";
    std::ofstream(tmp.file("poles.txt")) << in.str();
    std::ostringstream table;
    table.precision(17);
    for (const Case& c : cases)
        table << c.equal_area << " " << c.step << " " << c.sd << " " << c.A << " " << c.k << " " << c.m << " "
              << c.expected << "\n";
    std::ofstream(tmp.file("cases.txt")) << table.str();
    const std::string program = R"(import numpy as np
poles = np.loadtxt(')" + tmp.file("poles.txt") + R"(', ndmin=2)
def direction(trend, dist):
    return np.stack([np.sin(dist) * np.sin(trend), np.sin(dist) * np.cos(trend), np.cos(dist)], axis=-1)
p = direction(poles[:, 0], poles[:, 1])
c = np.arange(67) * 0.02985075 - 0.98507463
x, y = np.meshgrid(c, c, indexing='ij')
r = np.hypot(x, y)
n = len(p)
for line in open(')" + tmp.file("cases.txt") + R"('):
    ea, step, sd, A, k, m, expected = [float(v) for v in line.split()]
    dist = 2 * np.arcsin(r / np.sqrt(2)) if ea else 2 * np.arctan(r)
    nodes = direction(np.arctan2(x, y), dist)
    angle = np.arccos(np.clip(nodes @ p.T, -1, 1))
    angle = np.minimum(angle, np.pi - angle)
    if step:
        counts = (angle <= np.arccos(1 - A)).sum(axis=-1).astype(float)
    else:
        g = np.log(m) / k + 1
        if g <= 0: g = 0.001
        counts = np.where(angle <= np.arccos(g), np.exp(k * (np.cos(angle) - 1)), 0).sum(axis=-1)
    if not sd:
        counts = counts / n * 100
    else:
        sigma = np.sqrt(n * A * np.pi * max(1 - A * np.pi, 0.0001)) if step else np.sqrt(n * (0.5 - 1 / k) / k)
        counts = np.where(counts > 0.001, np.maximum(0, (counts - expected) / sigma), counts)
    print(' '.join('%.17g' % v for v in counts.ravel()))
)";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("density.py"), program, out)) << out;
    std::istringstream expected(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stereo_object s(nullptr);
        s.equal_area_projection = c.equal_area;
        s.step_function = c.step;
        s.standard_deviation_units = c.sd;
        s.step_function_search_area = c.A;
        s.gaussian_weighting_factor = c.k;
        s.gaussian_min_value = c.m;
        s.expected_points = c.expected;
        s.Particles = Orientations(poles);
        s.Grid_Orientation_Density();
        int wrong = 0;
        std::string first;
        for (int i = 1; i <= 67; ++i)
            for (int j = 1; j <= 67; ++j) {
                double v = 0;
                ASSERT_TRUE(expected >> v);
                if (std::fabs(s.Density[i][j] - v) <= 1e-9 * std::max(1.0, std::fabs(v))) continue;
                if (wrong++ == 0)
                    first = "node " + std::to_string(i) + "," + std::to_string(j) + ": " +
                            std::to_string(s.Density[i][j]) + " instead of " + std::to_string(v);
            }
        EXPECT_EQ(wrong, 0) << first;
    }
}

TEST_F(Stereo_Object, DensityInStandardDeviations)
{
    stereo_object s(nullptr);
    s.step_function = true;
    s.step_function_search_area = 0.01;
    s.standard_deviation_units = true;
    s.Particles = Orientations({{0, 40}, {10, 42}, {200, 30}});
    s.expected_points = 0;
    s.Grid_Orientation_Density();
    const double sigma = std::sqrt(3 * 0.01 * Pi * (1 - 0.01 * Pi));
    double top = 0;
    for (int i = 1; i <= 67; ++i)
        for (int j = 1; j <= 67; ++j) top = std::max(top, s.Density[i][j]);
    EXPECT_NEAR(top, 2 / sigma, 1e-12);
    // More expected than counted: every standardised value is negative and becomes 0.
    s.expected_points = 5;
    s.Grid_Orientation_Density();
    EXPECT_EQ(Sum(s, 1, 67), 0);
}

TEST_F(Stereo_Object, DensityBandsLinesAndRefusedOptions)
{
    struct Case {
        const char* what;
        std::string ini;
        bool bands, lines, warned;
        std::vector<std::pair<double, double>> points;
    };
    const std::vector<std::pair<double, double>> cluster = {{30, 40}, {35, 42}, {40, 38}, {200, 60}};
    const std::string gauss = "STEP_FUNCTION=0\nGAUSSIAN_WEIGHTING_FACTOR=20\n";
    const Case cases[] = {
        {"bands and lines", gauss + "GAUSSIAN_MIN_VALUE=0.1\n", true, true, false, cluster},
        {"low bands above every node", gauss + "GAUSSIAN_MIN_VALUE=0.1\n[MODPLOT]\nOMIT_LOW_BANDS=1\nLOW_BAND_CUTOFF=1e6\n",
         false, false, false, cluster},
        {"Gaussian minimum 0", gauss + "GAUSSIAN_MIN_VALUE=0\n", false, false, true, cluster},
        {"Gaussian minimum above 1", gauss + "GAUSSIAN_MIN_VALUE=1.5\n", false, false, true, cluster},
        {"no Gaussian factor", "STEP_FUNCTION=0\nGAUSSIAN_MIN_VALUE=0.1\n", false, false, true, cluster},
        {"no counting area", "STEP_FUNCTION=1\n", false, false, true, cluster},
        {"percent of nothing", gauss + "GAUSSIAN_MIN_VALUE=0.1\n", false, false, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Open_Project("[2D_COLOR_LEGEND]\nACTIVE=1\nWIDTH=10\nHEIGHT=40\nDECIMATION=1\n"
                     "[STEREO]\nEQUAL_AREA=1\nINCLUDE_CONTOURS=1\nPLOT_PERIMETER=1\n" + k.ini +
                     (k.ini.find("[MODPLOT]") == std::string::npos ? "[MODPLOT]\n" : "") +
                     "INCLUDE_CONTOURS=1\nINCLUDE_BANDS=1\nMINOR_INTERVAL=10\nMAJOR_INTERVAL=50\nBAND_INTERVAL=10\n");
        log.Lines.clear();
        Zb2D_Object doc(zbChart);
        stereo_object s(nullptr);
        s.Zb2D = &doc;
        s.Particles = Orientations(k.points);
        ASSERT_TRUE(s.Create_Stereonet_Diagram(false, ""));
        auto items = Items_By_Layer(doc);
        EXPECT_EQ(items["Colorfill"] > 0, k.bands);
        // The legend comes with the density, even when the cutoff left no band.
        EXPECT_EQ(items["Legend"], k.bands || std::string(k.what).rfind("low bands", 0) == 0 ? 1 : 0);
        EXPECT_EQ(items["MODPLOT"] > 0, k.lines);
        // The bare net is there whenever the density is not drawn.
        EXPECT_EQ(items["Background"], 1);
        EXPECT_EQ(log.Has("No density contours on the stereonet"), k.warned) << ::testing::PrintToString(log.Lines);
    }
}
