// The rose diagram: the concentration table against scipy's Bessel functions, the vector mean
// and R-mag against a numpy resultant, one table of binning, scaling, statistics and legend
// cases, the confidence factors, and the settings that are refused before anything is drawn.

#include "compilers/rose/Rose_Diagram.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextTable.h"
#include "tests/common/Python_Check.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

namespace {

std::vector<TLineation> Lineations(const std::vector<double>& bearings, const std::vector<double>& lengths = {})
{
    std::vector<TLineation> out;
    for (std::size_t i = 0; i < bearings.size(); ++i)
        out.push_back({static_cast<std::int32_t>(i), bearings[i], lengths.empty() ? 1.0 : lengths[i]});
    return out;
}

// The (label, value) rows of the document's statistics table.
std::vector<std::pair<std::string, std::string>> Legend_Rows(const Zb2D_Object& doc)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < doc.Count(); ++i)
        if (const auto* t = dynamic_cast<const TZbTextTable*>(doc.Items(i)))
            for (std::size_t k = 0; k + 1 < t->LeftRightItems.Strings.size(); k += 2)
                rows.emplace_back(t->LeftRightItems.Strings[k], t->LeftRightItems.Strings[k + 1]);
    return rows;
}

std::string Row_Value(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& label)
{
    for (const auto& [l, v] : rows)
        if (l == label) return v;
    return "(missing)";
}

class Rose_Diagram : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Set_User_Format(saved_format);
        DmfFixture::TearDown();
    }
    // A full diagram of counts in 10-degree sectors, nothing drawn but what a case turns on.
    static TRose_Diagram Plain()
    {
        TRose_Diagram r;
        r.full_diagram = true;
        r.bin_width = 10;
        return r;
    }
    int Lines_With(const std::string& text) const
    {
        int n = 0;
        for (const std::string& l : log.Lines) n += l.find(text) != std::string::npos;
        return n;
    }
    TFormatSettings saved_format;
};

}  // namespace

TEST(Rose_Kappa, InvertsTheBesselRatioAsScipyDoes)
{
    REQUIRE_PYTHON_MODULES({"scipy"}, "python3-scipy");
    TempFolder tmp;
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("kappa.py"),
                           "from scipy.special import i0e, i1e\n"
                           "from scipy.optimize import brentq\n"
                           "for k in range(100):\n"
                           "    R = k / 100\n"
                           "    print(repr(0.0 if k == 0 else brentq(lambda x: i1e(x) / i0e(x) - R, 1e-12, 1e4, "
                           "xtol=1e-13, rtol=1e-14)))\n",
                           out))
        << out;
    std::istringstream lines(out);
    const std::array<double, 100>& table = Kappa_Table();
    for (std::size_t k = 0; k < 100; ++k) {
        double expected = 0;
        ASSERT_TRUE(lines >> expected) << k;
        EXPECT_NEAR(table[k], expected, 1e-9 * std::max(1.0, expected)) << "R-mag " << k / 100.0;
    }
    // The published figures to their five significant digits; the published 50.2421 at 0.99
    // lies 0.02 % below the exact inverse (50.2538), which is what the table holds.
    const std::pair<std::size_t, double> published[] = {
        {0, 0.0}, {10, 0.20101}, {50, 1.15932}, {80, 2.87129}, {90, 5.3047}};
    for (const auto& [k, kappa] : published) EXPECT_NEAR(table[k], kappa, 5e-5) << k;
}

// Unit weights, length weights and the doubled angles of axial data against numpy.
TEST_F(Rose_Diagram, VectorMeanAndRMagMatchANumpyResultant)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::vector<double> bearings = {10, 50, 100, 200, 330}, lengths = {1, 3, 0.5, 2, 4};
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("mean.py"),
                           "import numpy as np\n"
                           "b = np.radians(np.array([10, 50, 100, 200, 330.0]))\n"
                           "L = np.array([1, 3, 0.5, 2, 4.0])\n"
                           "def res(t, w):\n"
                           "    C = (w * np.cos(t)).sum(); S = (w * np.sin(t)).sum()\n"
                           "    return np.degrees(np.arctan2(S, C)) % 360, np.hypot(C, S) / w.sum()\n"
                           "m, r = res(b, np.ones(5)); print(repr(m), repr(r))\n"
                           "m, r = res(b, L); print(repr(m), repr(r))\n"
                           "m, r = res(2 * b, np.ones(5)); print(repr((m / 2) % 180), repr(r))\n",
                           out))
        << out;
    std::istringstream lines(out);
    struct Case {
        int rose_type;
        bool bidirectional;
    } cases[] = {{1, false}, {2, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rose_type << " " << c.bidirectional);
        double mean = 0, r_mag = 0;
        ASSERT_TRUE(lines >> mean >> r_mag) << out;
        TRose_Diagram r = Plain();
        r.rose_type = c.rose_type;
        r.bidirectional = c.bidirectional;
        const TRose_Summary s = r.Summarise(Lineations(bearings, lengths));
        EXPECT_NEAR(s.Vector_Mean, mean, 1e-9);
        EXPECT_NEAR(s.R_Mag, r_mag, 1e-12);
        const std::size_t k = static_cast<std::size_t>(Round_Half_Even(r_mag * 100));
        EXPECT_NEAR(s.Standard_Error, Rad_To_Deg / std::sqrt(5 * r_mag * Kappa_Table()[k]), 1e-9);
    }
}

TEST_F(Rose_Diagram, Cases)
{
    using Rows = std::vector<std::pair<std::string, std::string>>;
    struct Check_Args {
        const TRose_Diagram& rose;
        const TRose_Summary& s;
        const TRecording_Object_Factory& calls;
        const Rows& legend;
        double scale;
    };
    struct Case {
        const char* name;
        std::function<void(TRose_Diagram&)> set;
        std::vector<TLineation> lineations;
        std::function<void(const Check_Args&)> check;
    };
    const auto rings = [](const TRecording_Object_Factory& f) {
        int n = 0;
        for (const std::string& c : f.Calls_Named({"Save_Arc"})) n += TRecording_Object_Factory::Arguments(c)[5] == "0";
        return n;
    };
    const double delta = std::acos(0.996) * Rad_To_Deg;
    const Case cases[] = {
        {"360 lands in the sector from 0", [](TRose_Diagram&) {}, Lineations({360}),
         [](const Check_Args& a) {
             EXPECT_EQ(a.s.Sectors[0].Count, 1);
             EXPECT_EQ(a.s.Binned_Entries, 1);
         }},
        {"bidirectional 180 counts at 0 and 180",
         [](TRose_Diagram& r) {
             r.bidirectional = true;
             r.bin_width = 30;
         },
         Lineations({180, 45, 250}),
         [](const Check_Args& a) {
             ASSERT_EQ(a.s.Sectors.size(), 12u);
             EXPECT_EQ(a.s.Sectors[0].Count, 1);
             EXPECT_EQ(a.s.Sectors[6].Count, 1);
             EXPECT_EQ(a.s.Binned_Entries, 6);
             double percent = 0;
             for (std::size_t i = 0; i < 12; ++i) {
                 percent += a.s.Sectors[i].Count_Percent;
                 EXPECT_EQ(a.s.Sectors[i].Count, a.s.Sectors[(i + 6) % 12].Count) << i;
             }
             EXPECT_NEAR(percent, 100, 1e-9);
         }},
        {"w = 7 gives 52 sectors, the last [357, 364)", [](TRose_Diagram& r) { r.bin_width = 7; }, Lineations({359}),
         [](const Check_Args& a) {
             ASSERT_EQ(a.s.Sectors.size(), 52u);
             EXPECT_EQ(a.s.Sectors[51].Start, 357);
             EXPECT_EQ(a.s.Sectors[51].End, 364);
             EXPECT_EQ(a.s.Sectors[51].Count, 1);
         }},
        {"the half diagram leaves out [80, 100) but counts it",
         [](TRose_Diagram& r) {
             r.full_diagram = false;
             r.bin_width = 20;
             r.plot_petals = true;
             r.petal_fill_style = 1;
             r.plot_legend = true;
         },
         Lineations({90, 10, 350}),
         [](const Check_Args& a) {
             std::vector<std::string> starts;
             for (const std::string& c : a.calls.Calls_Named({"Save_Wedge"}))
                 starts.push_back(TRecording_Object_Factory::Arguments(c)[5]);
             EXPECT_EQ(starts, (std::vector<std::string>{"0", "20", "40", "60", "280", "300", "320", "340"}));
             EXPECT_EQ(Row_Value(a.legend, "Population:"), "3");
             EXPECT_EQ(Row_Value(a.legend, "Maximum Bin Population:"), "1.0");
         }},
        {"outer value 1001: spacing 2000, one ring", [](TRose_Diagram& r) { r.plot_circles = true; },
         Lineations(std::vector<double>(1001, 5)),
         [&](const Check_Args& a) {
             EXPECT_EQ(a.rose.circle_spacing, 2000);
             EXPECT_DOUBLE_EQ(a.scale, 500 / (2000 * 0.01));
             EXPECT_EQ(rings(a.calls), 1);
         }},
        {"outer value 25000: spacing 2000, outer ring 26000", [](TRose_Diagram& r) { r.plot_circles = true; },
         Lineations(std::vector<double>(25000, 5)),
         [&](const Check_Args& a) {
             EXPECT_EQ(a.rose.circle_spacing, 2000);
             EXPECT_DOUBLE_EQ(a.scale, 500 / (26000 * 0.01));
             EXPECT_EQ(rings(a.calls), 13);
         }},
        {"outer value 10: spacing 1, ten rings", [](TRose_Diagram& r) { r.plot_circles = true; },
         Lineations(std::vector<double>(10, 5)),
         [&](const Check_Args& a) {
             EXPECT_EQ(a.rose.circle_spacing, 1);
             EXPECT_EQ(rings(a.calls), 10);
         }},
        {"one non-empty sector: means are maxima, deviations 0", [](TRose_Diagram&) {},
         Lineations({5, 6, 7}, {1, 2, 4}),
         [](const Check_Args& a) {
             for (const TRose_Bin_Stats& st : a.s.Stats) {
                 EXPECT_GT(st.Maximum, 0);
                 EXPECT_EQ(st.Mean, st.Maximum);
                 EXPECT_EQ(st.Std_Dev, 0);
             }
         }},
        {"R-mag 0.996 is looked up at 0.99", [](TRose_Diagram&) {}, Lineations({delta, 360 - delta}),
         [](const Check_Args& a) {
             EXPECT_NEAR(a.s.R_Mag, 0.996, 1e-12);
             EXPECT_NEAR(a.s.Standard_Error, Rad_To_Deg / std::sqrt(2 * a.s.R_Mag * Kappa_Table()[99]), 1e-9);
         }},
        {"confidence 97: two errors, the arc shrinks to its ticks",
         [](TRose_Diagram& r) {
             r.expected_confidence = 97;
             r.plot_mean_arc = true;
             r.plot_legend = true;
         },
         Lineations({10, 20, 40}),
         [this](const Check_Args& a) {
             EXPECT_EQ(Lines_With("Undefined \"Expected_Confidence\" setting."), 2) << ::testing::PrintToString(log.Lines);
             const auto arcs = a.calls.Calls_Named({"Save_Arc"});
             ASSERT_EQ(arcs.size(), 1u);
             const auto v = TRecording_Object_Factory::Arguments(arcs[0]);
             EXPECT_EQ(v[5], v[6]);
             EXPECT_EQ(Row_Value(a.legend, "Confidence Interval:"), "0.0 Degrees");
             EXPECT_EQ(a.legend.back(), (std::pair<std::string, std::string>{"R-mag:", Float_To_Text(a.s.R_Mag, 2)}));
         }},
        {"bidirectional mean 30: the mean and its opposite in the legend",
         [](TRose_Diagram& r) {
             r.bidirectional = true;
             r.plot_legend = true;
         },
         Lineations({30, 210, 30}),
         [](const Check_Args& a) {
             const Rows& rows = a.legend;
             std::size_t i = 0;
             while (i < rows.size() && rows[i].first != "Vector Mean:") ++i;
             ASSERT_LT(i + 1, rows.size());
             EXPECT_EQ(rows[i].second, "30.0 Degrees");
             EXPECT_EQ(rows[i + 1], (std::pair<std::string, std::string>{"", "210.0 Degrees"}));
             EXPECT_EQ(Row_Value(rows, "Data Type:"), "Bidirectional");
             EXPECT_EQ(Row_Value(rows, "Confidence Interval:"), Float_To_Text(a.s.Standard_Error * 1.96, 1) + " Degrees");
         }},
        {"minimum radius 20: inner circle 100, rings from 100",
         [](TRose_Diagram& r) {
             r.minimum_radius = 20;
             r.plot_circles = true;
             r.plot_petals = true;
             r.petal_fill_style = 1;
         },
         Lineations(std::vector<double>(10, 5)),
         [&](const Check_Args& a) {
             EXPECT_EQ(rings(a.calls), 9);
             const auto arcs = a.calls.Calls_Named({"Save_Arc"});
             EXPECT_EQ(TRecording_Object_Factory::Arguments(arcs.front())[4], "100");
             for (const std::string& c : a.calls.Calls_Named({"Save_Wedge"}))
                 EXPECT_EQ(TRecording_Object_Factory::Arguments(c)[3], "100");
         }},
        {"ring labels: whole values, the outermost left out",
         [](TRose_Diagram& r) {
             r.plot_circles = true;
             r.plot_axis_labels = true;
             r.omit_outermost_label = true;
         },
         Lineations(std::vector<double>(10, 5)),
         [](const Check_Args& a) {
             const auto texts = a.calls.Calls_Named({"Save_Text"});
             ASSERT_EQ(texts.size(), 9u * 4);
             // (layer, x, y, direction, ...): the first label of ring 1 at 50 left of the centre.
             const auto v = TRecording_Object_Factory::Arguments(texts[0]);
             EXPECT_EQ(v[1], "450");
             EXPECT_EQ(v[3], "0");
             EXPECT_NE(texts[0].find("\"1\""), std::string::npos) << texts[0];
             EXPECT_NE(texts.back().find("\"9\""), std::string::npos) << texts.back();
         }},
        {"radius equals the largest value: its petal reaches 500",
         [](TRose_Diagram& r) {
             r.radius_equals_max_value = true;
             r.plot_petals = true;
             r.petal_fill_style = 1;
         },
         Lineations({5, 5, 5, 15}),
         [](const Check_Args& a) {
             const auto wedges = a.calls.Calls_Named({"Save_Wedge"});
             ASSERT_EQ(wedges.size(), 36u);
             EXPECT_EQ(std::stod(TRecording_Object_Factory::Arguments(wedges[0])[4]), 500);
             EXPECT_NEAR(std::stod(TRecording_Object_Factory::Arguments(wedges[1])[4]), 500.0 / 3, 1e-3);
         }},
        {"statistical petals: only the sector beyond mean + 1 sd is anomalous",
         [](TRose_Diagram& r) {
             r.plot_petals = true;
             r.petal_fill_style = 3;
             r.background_color = 1;
             r.slightly_anomalous_color = 2;
             r.moderately_anomalous_color = 3;
             r.extremely_anomalous_color = 4;
         },
         [] {
             // Counts 1, 1, 1, 1 and 10: mean 2.8, deviation 4.02.
             std::vector<double> b = {5, 15, 25, 35};
             b.insert(b.end(), 10, 45);
             return Lineations(b);
         }(),
         [](const Check_Args& a) {
             std::vector<std::string> colours;
             for (const std::string& c : a.calls.Calls_Named({"Save_Wedge"}))
                 colours.push_back(TRecording_Object_Factory::Arguments(c)[8]);
             ASSERT_EQ(colours.size(), 36u);
             EXPECT_EQ(std::vector<std::string>(colours.begin(), colours.begin() + 6),
                       (std::vector<std::string>{"1", "1", "1", "1", "2", "1"}));
         }},
        {"azimuth window then rotation",
         [](TRose_Diagram& r) {
             r.Azimuth_Filter_1 = true;
             r.Azimuth_Filter_min_1 = 0;
             r.Azimuth_Filter_max_1 = 90;
             r.rotate_data = true;
             r.rotation_amount = 320;
         },
         Lineations({45, 200, 355, 90}),
         [](const Check_Args& a) {
             ASSERT_EQ(a.s.Filtered.size(), 2u);
             EXPECT_NEAR(a.s.Filtered[0].Bearing, 5, 1e-9);
             EXPECT_NEAR(a.s.Filtered[1].Bearing, 50, 1e-9);
         }},
        {"half diagram: a southern mean points north",
         [](TRose_Diagram& r) {
             r.full_diagram = false;
             r.plot_mean_ray = true;
         },
         Lineations({120}),
         [](const Check_Args& a) {
             const auto bolts = a.calls.Calls_Named({"Save_Bolt"});
             ASSERT_EQ(bolts.size(), 1u);
             EXPECT_EQ(TRecording_Object_Factory::Arguments(bolts[0])[4], "300");
         }},
        {"full axial diagram: the mean ray both ways",
         [](TRose_Diagram& r) {
             r.bidirectional = true;
             r.plot_mean_ray = true;
         },
         Lineations({30, 210}),
         [](const Check_Args& a) {
             std::vector<double> at;
             for (const std::string& c : a.calls.Calls_Named({"Save_Bolt"}))
                 at.push_back(std::stod(TRecording_Object_Factory::Arguments(c)[4]));
             ASSERT_EQ(at.size(), 2u);
             EXPECT_NEAR(at[0], 30, 1e-9);
             EXPECT_NEAR(at[1], 210, 1e-9);
         }},
        {"an empty population: 0 percent and no NaN",
         [](TRose_Diagram& r) {
             r.plot_legend = true;
             r.plot_petals = true;
             r.petal_fill_style = 2;
             r.radius_equals_max_value = true;
             r.plot_circles = true;
             r.plot_axis_labels = true;
         },
         {},
         [](const Check_Args& a) {
             EXPECT_TRUE(std::isfinite(a.scale));
             for (const TRose_Sector& sector : a.s.Sectors) {
                 EXPECT_EQ(sector.Count_Percent, 0);
                 EXPECT_EQ(sector.Length_Percent, 0);
             }
             EXPECT_EQ(Row_Value(a.legend, "Population:"), "0");
             EXPECT_EQ(Row_Value(a.legend, "Maximum Bin Population (%):"), "0.0");
             EXPECT_EQ(Row_Value(a.legend, "Mean Bin Length (%):"), "0.0");
             for (const auto& [label, value] : a.legend) EXPECT_EQ(value.find("nan"), std::string::npos) << label;
             for (const std::string& c : a.calls.Calls) EXPECT_EQ(c.find("nan"), std::string::npos) << c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        TRose_Diagram rose = Plain();
        c.set(rose);
        Zb2D_Object doc(zbChart);
        rose.Zb2D = &doc;
        TRecording_Object_Factory calls;
        const double scale = rose.Create_Rosegram(c.lineations);
        ASSERT_GT(scale, 0) << ::testing::PrintToString(log.Lines);
        const TRose_Summary s = rose.Summarise(c.lineations);
        const Rows legend = Legend_Rows(doc);
        c.check({rose, s, calls, legend, scale});
    }
}

TEST(Rose_Confidence, TwoSidedFactorsOfTheLevels)
{
    const std::pair<int, double> levels[] = {{80, 1.282}, {90, 1.645}, {95, 1.96}, {98, 2.326}, {99, 2.576}};
    TRose_Diagram r;
    for (const auto& [level, z] : levels) {
        r.expected_confidence = level;
        EXPECT_EQ(r.Confidence_Z(), z) << level;
    }
}

// Settings under which a drawing loop would never end are refused before anything is drawn.
TEST_F(Rose_Diagram, SpacingsThatNeverEndAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(TRose_Diagram&)> set;
        const char* error;
    } cases[] = {
        {"sector width 360/361", [](TRose_Diagram& r) { r.bin_width = 360.0 / 361; }, "sector width"},
        {"sector width 0", [](TRose_Diagram& r) { r.bin_width = 0; }, "sector width"},
        {"manual ring spacing 0",
         [](TRose_Diagram& r) {
             r.manual_circle_spacing = true;
             r.circle_spacing = 0;
         },
         "ring spacing must"},
        {"manual ring spacing -2",
         [](TRose_Diagram& r) {
             r.manual_circle_spacing = true;
             r.circle_spacing = -2;
         },
         "ring spacing must"},
        {"ray spacing 0",
         [](TRose_Diagram& r) {
             r.plot_rays = true;
             r.ray_spacing = 0;
         },
         "ray spacing"},
        {"ray label spacing -5",
         [](TRose_Diagram& r) {
             r.plot_ray_labels = true;
             r.ray_label_spacing = -5;
         },
         "ray label spacing"},
        {"a ring spacing of a millionth of the outer value",
         [](TRose_Diagram& r) {
             r.manual_circle_spacing = true;
             r.circle_spacing = 1e-6;
             r.plot_circles = true;
         },
         "more than 10000 rings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        TRose_Diagram rose = Plain();
        rose.plot_petals = true;
        rose.petal_fill_style = 1;
        c.set(rose);
        Zb2D_Object doc(zbChart);
        rose.Zb2D = &doc;
        EXPECT_EQ(rose.Create_Rosegram(Lineations({10, 20})), 0);
        EXPECT_EQ(doc.Count(), 0);
        EXPECT_EQ(Lines_With(c.error), 1) << ::testing::PrintToString(log.Lines);
    }
    // A width just above the limit makes 361 sectors.
    TRose_Diagram rose = Plain();
    rose.bin_width = 360.0 / 360.5;
    EXPECT_EQ(rose.Summarise(Lineations({359.9})).Sectors.size(), 361u);
}
