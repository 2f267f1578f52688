// Point-data statistics by lithology (507): half-open bins, outlier cutoffs against numpy and
// scipy, the histogram layout and scales, the refused bin widths, and the command with its report
// on a copy of the example project (Gamma in EX-1 and EX-2).

#include "compilers/downhole/Pdata_Litho_Stats.h"
#include "datasheet/UniStats.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/logplots/Logplots_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

// Checks point-data statistics by lithology from single calculations up to the whole command. The
// free functions for bins, counts, annotation sizes and cutoffs are called directly, with
// expectations worked by hand or computed by a numpy and scipy script from the same series. The
// chart tests put options into the settings, let TVN_Pdata_Litho_Stats_Object draw into a chart
// document, and read the result back from the recorded text calls, the bars or the log. The last
// test sends everything through a playlist and reads the report's CSV file.
TEST(Pdata_Litho_Stats_Parts, BinsAreHalfOpenFromTheRangeMinimum)
{
    using TBins = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Litho_Stats_Bins(0, 8, 2), (TBins{{0, 2}, {2, 4}, {4, 6}, {6, 8}}));
    // The last bin may reach past the maximum; an accumulated width does not add a sliver.
    EXPECT_EQ(Litho_Stats_Bins(0, 7, 2).size(), 4u);
    // Ten additions of 0.1 end just below 1 in binary, so a plain comparison with the maximum
    // would open an eleventh bin.
    EXPECT_EQ(Litho_Stats_Bins(0, 1, 0.1).size(), 10u);
    // A range without extent, as when all values are equal, still gets one bin.
    EXPECT_EQ(Litho_Stats_Bins(5, 5, 1).size(), 1u);
    // A width of zero can never reach the maximum; the answer is an empty list.
    EXPECT_TRUE(Litho_Stats_Bins(0, 8, 0).empty());
    // 2 opens the second bin; the maximum itself lies in none.
    EXPECT_EQ(Litho_Bin_Counts({0, 1.999, 2, 7.5, 8}, Litho_Stats_Bins(0, 8, 2)), (std::vector<int>{2, 1, 0, 1}));
}

TEST(Pdata_Litho_Stats_Parts, AnnotationSizes)
{
    struct TCase {
        int Option;
        double Other, Expected;
    };
    // Sizes are percentages of the last argument, here 10: options 1, 2 and 3 stand for 1, 2 and 4
    // %, option 0 takes the percentage from Other (1.5 % gives 0.15), and option 4 gives no size.
    for (const TCase& k : {TCase{0, 1.5, 0.15}, TCase{1, 0, 0.1}, TCase{2, 0, 0.2}, TCase{3, 0, 0.4}, TCase{4, 0, 0}})
        EXPECT_NEAR(Litho_Annotation_Size(k.Option, k.Other, 10), k.Expected, 1e-12) << k.Option;
}

namespace {

// Histogram counts with numpy (the maximum taken out of the last bin, which numpy closes) and the
// cutoffs of every method with numpy and scipy, clamped to the range.
const char* Numpy_Check = R"(
import json, sys
import numpy as np
from scipy import stats
v = np.array(json.loads(sys.argv[1]))
lo_r, hi_r, w = float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
edges = [lo_r]
while hi_r - edges[-1] >= 1e-6 or len(edges) == 1:
    edges.append(edges[-1] + w)
counts, _ = np.histogram(v, bins=edges)
counts[-1] -= int(np.sum(v == edges[-1]))
mean, median, sd = float(np.mean(v)), float(np.median(v)), float(stats.tstd(v))
cut = {}
for m in range(10):
    lo, hi = 1.0, 9.0
    if 1 <= m <= 4: lo, hi = mean - m * sd, mean + m * sd
    if 5 <= m <= 8: lo, hi = median - (m - 4) * sd, median + (m - 4) * sd
    cut[str(m)] = [max(lo, lo_r), min(hi, hi_r)]
print(json.dumps({'counts': [int(c) for c in counts], 'cutoffs': cut}))
)";

// Gives each test a complete set of histogram options; a test then overrides single keys before it
// builds its object.
class Pdata_Litho_Stats : public Logplots_Env {
protected:
    void SetUp() override
    {
        Logplots_Env::SetUp();
        Define(Log_Options());
        Set("PDATA_0", "TRACK", "Gamma");
        const std::string s = "PDATA_LITHO_STATS";
        Set(s, "AUTOSCALE", "1");
        Set(s, "AUTOMATIC_BIN_SIZE", "1");
        Set(s, "BINS", "5");
        // A plot of 6 by 8 has a diagonal of exactly 10, so annotation option 3 gives a text size
        // of 0.4.
        Set(s, "WIDTH", "6");
        Set(s, "HEIGHT", "8");
        Set(s, "ANNOTATION_SIZE", "3");
        // With two diagrams to a column, the third lithology has to start a second column.
        Set(s, "DIAGRAMS_PER_COLUMN", "2");
    }
    // The top of the highest bar of each histogram above its row, keyed by column and row.
    static std::map<std::pair<int, int>, double> Bar_Heights(Zb2D_Object& Doc, double Cell_W, double Cell_H)
    {
        std::map<std::pair<int, int>, double> out;
        for (int i = 0; i < Doc.Count(); ++i) {
            // Every filled polygon in the document is taken for a bar; other items are passed
            // over.
            const auto* bar = dynamic_cast<const TZbPolyfill*>(Doc.Items(i));
            if (!bar) continue;
            const Rectangle_Type b = bar->Bounds();
            // A bar at the left edge of its cell can divide to slightly less than a whole number;
            // the small addition keeps floor from putting it one column too far left.
            const int column = static_cast<int>(std::floor(b.X_Min / Cell_W + 1e-9));
            // Rows grow downwards, so row 1 has its base at -Cell_H. The bar's foot stands on that
            // base, which is why rounding its negated height gives the row.
            const int row = static_cast<int>(std::lround(-b.Y_Min / Cell_H));
            double& top = out[{column, row}];
            // Adding the row's offset measures from its own base: with cells 9.6 high, a top at
            // -1.6 in row 1 is a height of 8. The map starts each new cell at 0.
            top = std::max(top, b.Y_Max + row * Cell_H);
        }
        return out;
    }
};

}  // namespace

TEST_F(Pdata_Litho_Stats, BinsAndCutoffsAgreeWithNumpyAndScipy)
{
    std::vector<double> v;
    // A wave between 13 and 27, with 25 added to every eleventh value: these six pull the mean
    // away from the median, so the two families of cutoffs differ.
    for (int i = 0; i < 60; ++i) v.push_back(20 + 7 * std::sin(i * 1.7) + (i % 11 == 0 ? 25 : 0));
    TUniStats st;
    for (double x : v) st.Add(x);
    st.Process();
    // Seven widths cover the range exactly apart from rounding, which puts the maximum at the last
    // edge, where half-open bins and numpy's closed last bin disagree.
    const double lo_r = st.Min, hi_r = st.Max, w = (hi_r - lo_r) / 7;
    const std::vector<int> counts = Litho_Bin_Counts(v, Litho_Stats_Bins(lo_r, hi_r, w));

    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"scipy"}, "python3-scipy");
    std::ostringstream list;
    list.precision(17);
    // 17 significant digits bring a double through text unchanged. With fewer, a value close to an
    // edge could fall into another bin in Python.
    list << "[";
    for (std::size_t i = 0; i < v.size(); ++i) list << (i ? "," : "") << v[i];
    list << "]";
    auto text = [](double x) {
        std::ostringstream o;
        o.precision(17);
        o << x;
        return o.str();
    };
    const QJsonObject r = Python_Json(Numpy_Check, {list.str(), text(lo_r), text(hi_r), text(w)});
    const QJsonArray expected = r["counts"].toArray();
    // Has to hold before the loop, which indexes the expected counts by the bins found here.
    ASSERT_EQ(expected.size(), static_cast<qsizetype>(counts.size()));
    for (std::size_t b = 0; b < counts.size(); ++b)
        EXPECT_EQ(counts[b], expected[static_cast<qsizetype>(b)].toInt()) << b;
    for (int m = 0; m <= 9; ++m) {
        // The limits go in as the user's own cutoffs and come out as the result, so they are reset
        // for every method. Methods 0 and 9 keep them apart from the clamp to the range: the 1
        // rises to the series' minimum, while the 9 stays.
        double lo = 1, hi = 9;
        Litho_Outlier_Cutoffs(m, st, lo_r, hi_r, lo, hi);
        const QJsonArray c = r["cutoffs"].toObject()[QString::number(m)].toArray();
        EXPECT_NEAR(lo, c[0].toDouble(), 1e-9) << "method " << m;
        EXPECT_NEAR(hi, c[1].toDouble(), 1e-9) << "method " << m;
    }
}

TEST_F(Pdata_Litho_Stats, HistogramsStackByColumnOnTheirOwnOrACommonScale)
{
    // s = 4 % of the 6 x 8 plot's diagonal; cells 1.1 WIDTH wide and 1.2 HEIGHT high.
    const double s = 0.4, cell_w = 6.6, cell_h = 9.6;
    for (const bool common : {false, true}) {
        SCOPED_TRACE(common);
        Set("PDATA_LITHO_STATS", "AUTO_VERT_SCALE", common ? "1" : "0");
        // A fresh document for each pass, so that bars drawn on the other scale are not measured
        // again.
        Zb2D_Object chart(zbChart);
        // Has to exist before Process runs, since the texts are checked from the calls it
        // recorded.
        TRecording_Object_Factory recorder;
        TVN_Pdata_Litho_Stats_Object o;
        o.Create_Diagram = true;
        o.Zb2D = &chart;
        ASSERT_TRUE(o.Process()) << Logged();
        // The names of the three types with values, in name order: two down the first column,
        // the third at the top of the second.
        std::vector<std::vector<std::string>> names;
        for (const std::string& c : recorder.Calls_Named({"Save_Text"}))
            names.push_back(TRecording_Object_Factory::Arguments(c));
        // The title and three lithology names; the title comes first, so the loop below reads from
        // index 1. Of the arguments, 1 and 2 are the position and 10 is the quoted text.
        ASSERT_EQ(names.size(), 4u);
        EXPECT_EQ(names[0][10], "\"Gamma Distribution by Lithotype\"");
        // Each name sits one text size inside the upper left corner of its plot: Clay at (0.4,
        // 7.6), Gravel one cell lower at (0.4, -2), Sand one cell to the right at (7, 7.6).
        const struct {
            const char* Name;
            double X, Y;
        } placed[] = {{"\"Clay\"", s, 8 - s}, {"\"Gravel\"", s, -cell_h + 8 - s}, {"\"Sand\"", cell_w + s, 8 - s}};
        for (int k = 0; k < 3; ++k) {
            const std::vector<std::string>& a = names[static_cast<std::size_t>(k) + 1];
            EXPECT_EQ(a[10], placed[k].Name);
            EXPECT_NEAR(std::stod(a[1]), placed[k].X, 1e-9) << placed[k].Name;
            EXPECT_NEAR(std::stod(a[2]), placed[k].Y, 1e-9) << placed[k].Name;
        }
        const auto tops = Bar_Heights(chart, cell_w, cell_h);
        ASSERT_EQ(tops.size(), 3u);
        double highest = 0;
        int full = 0;
        for (const auto& [at, top] : tops) {
            highest = std::max(highest, top);
            // The comparison adds 1 for each histogram whose tallest bar fills the plot height of
            // 8.
            full += std::fabs(top - 8) < 1e-9;
        }
        EXPECT_NEAR(highest, 8, 1e-9);
        // On its own scale each histogram reaches the top; on the common one only the lithology
        // with the highest bar does.
        EXPECT_EQ(full, common ? 1 : 3);
    }
}

TEST_F(Pdata_Litho_Stats, ABinWidthThatIsNotPositiveIsRefused)
{
    struct TCase {
        const char* Automatic;
        const char* Bins;
        const char* Size;
        const char* Message;
    };
    // Each case spoils just the option its mode uses: the automatic one has a valid size of 1
    // beside 0 bins, the manual ones have 5 valid bins beside a size of 0 or -2.
    for (const TCase& k : {TCase{"1", "0", "1", "Error: The number of bins must be greater than zero."},
                           TCase{"0", "5", "0", "Error: The bin size must be greater than zero."},
                           TCase{"0", "5", "-2", "Error: The bin size must be greater than zero."}}) {
        Set("PDATA_LITHO_STATS", "AUTOMATIC_BIN_SIZE", k.Automatic);
        Set("PDATA_LITHO_STATS", "BINS", k.Bins);
        Set("PDATA_LITHO_STATS", "BIN_SIZE", k.Size);
        // The last two cases expect the same message, so without clearing, the third could pass on
        // the line left by the second.
        log.Lines.clear();
        Zb2D_Object chart(zbChart);
        TVN_Pdata_Litho_Stats_Object o;
        o.Create_Diagram = true;
        o.Zb2D = &chart;
        EXPECT_FALSE(o.Process());
        EXPECT_TRUE(log.Has(k.Message)) << Logged();
    }
}

TEST_F(Pdata_Litho_Stats, TheCommandWritesItsChartAndTheReportWithOutlierCounts)
{
    // Cutoffs 40 and 100: sand 25, 30, 30 and 35 lie below, clay 110 and 120 above, gravel's 130
    // to 190 of EX-1 and 105 to 140 of EX-2 above.
    const std::string text = "EXECUTE: 1 PDATALITHOSTATS_CMD P-Data Litho Stats\r\n" +
                             Diagram_Output("PDATALITHOSTATS", "stats") +
                             "DEFINE: PDATA_LITHO_STATS CREATE_REPORT 1\r\n"
                             "DEFINE: PDATA_LITHO_STATS OUTLIER_CUTOFF_METHOD 0\r\n"
                             "DEFINE: PDATA_LITHO_STATS OUTLIER_MIN 40\r\n"
                             "DEFINE: PDATA_LITHO_STATS OUTLIER_MAX 100\r\n"
                             "DEFINE: PDATA_LITHO_STATS SHADE_BACKGROUND 1\r\n"
                             "DEFINE: PDATA_LITHO_STATS BACKGROUND_COLOR 12632256\r\n"
                             "DEFINE: PDATA_LITHO_STATS SHOW_MEAN 1\r\n"
                             "DEFINE: PDATA_LITHO_STATS SHOW_MEDIAN 1\r\n"
                             "DEFINE: LEDGER OUTPUT_CSV 1\r\n"
                             "DEFINE: PDATALITHOSTATS OUTPUT_CSV_FILE stats.csv\r\n"
                             "END: PDATALITHOSTATS_CMD\r\n\r\n";
    ASSERT_EQ(Run("stats", text), 0) << Logged();
    ASSERT_TRUE(std::filesystem::exists(folder + "stats.Vn2D") && std::filesystem::exists(folder + "stats.png"))
        << Logged();
    const std::string csv = Read_Bytes(folder + "stats.csv");
    EXPECT_NE(csv.find("Gamma Statistics by Lithology"), std::string::npos) << csv;
    const std::size_t outliers = csv.find("\"Outliers\"");
    ASSERT_NE(outliers, std::string::npos) << csv;
    // Cuts from the label to the end of its line, so that the counts cannot be matched in another
    // row.
    const std::string row = csv.substr(outliers, csv.find('\n', outliers) - outliers);
    // One count per lithology, in the name order Clay, Gravel, Sand, with values below and above
    // the cutoffs added together: 2 for clay, 15 for gravel, 4 for sand.
    EXPECT_NE(row.find("\"2\",\"15\",\"4\""), std::string::npos) << row;
    EXPECT_NE(csv.find("\"Clay\",\"Gravel\",\"Sand\""), std::string::npos) << csv;
}
