// The production graphs of the fixture's wells: the layers of a graph type stacked from the
// bottom, the time axis of a date filter, the map of small graphs under the wells with and
// without boxes and with a shared value scale under normalisation.

#include "compilers/production/Production_Graph.h"
#include "compilers/production/Production_Object.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/production/Production_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Removes the first and last character whatever they are, so it suits only arguments that are
// recorded in quotes; a number would lose digits.
std::string Unquoted(const std::string& s) { return s.size() >= 2 ? s.substr(1, s.size() - 2) : s; }

// Opens the fixture's database and gives the graphs fixed proportions and recognisable titles, so
// that the tests can work out positions and find each graph by its words.
class Production_Graphs_Test : public Production_Fixture {
protected:
    void SetUp() override
    {
        Production_Fixture::SetUp();
        Open_Database();
        // W1's unknown formation reaches the error summary, which batch mode logs.
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        // Frames are 1000 wide, so a ratio of 0.25 makes each one 250 high. The 250 and 125 in the
        // stacking tests come from this setting.
        Write_Opt_Real(nullptr, "PRODUCTION", "ASPECT_RATIO", 0.25);
        Write_Opt_Real(nullptr, "PRODUCTION", "X_AXIS_FONT_SIZE", 2);
        Write_Opt_Bool(nullptr, "PRODUCTION", "USE_FILE_NAME", true);
        Write_Opt_Real(nullptr, "PRODUCTION", "MASTER_TITLE_SIZE", 3);
        // Each series is titled with its own suffix. A text "H2O" among the recorded calls then
        // marks the daily water graph, and its Y tells where that graph stands.
        for (const char* suffix : {"OIL", "H2O", "CH2O"}) {
            const std::string section = std::string("PRODUCTION_") + suffix;
            Write_Opt_String(nullptr, section, "Y_Title", suffix);
            Write_Opt_Bool(nullptr, section, "Y_Title_Left", true);
            Write_Opt_Real(nullptr, section, "Y_Title_Size", 2);
            Write_Opt_Bool(nullptr, section, "Y_Label_Left", true);
            Write_Opt_Bool(nullptr, section, "Symbol_Plot", true);
            Write_Opt_Bool(nullptr, section, "Connect_Points", true);
        }
    }
    static std::vector<Args> Calls(const TRecording_Object_Factory& f, const std::string& name)
    {
        std::vector<Args> out;
        for (const std::string& c : f.Calls_Named({name})) out.push_back(TRecording_Object_Factory::Arguments(c));
        return out;
    }
    // Y of each recorded text by its words.
    static std::map<std::string, double> Text_Y(const TRecording_Object_Factory& f)
    {
        // Texts with the same words share one entry, and the last one drawn wins. That does no
        // harm to the titles looked up here; at() makes a call with too few arguments throw.
        std::map<std::string, double> out;
        for (const Args& a : Calls(f, "Save_Text")) out[Unquoted(a.at(10))] = std::stod(a.at(2));
        return out;
    }
};

TEST_F(Production_Graphs_Test, WaterTypeStacksDailyWaterOverCumulativeWater)
{
    Write_Opt_Int(nullptr, "PRODUCTION", "GRAPH_TYPE", 15);
    // The custom layout does not enter a fixed type.
    Write_Opt_String(nullptr, "PRODUCTION", "LAYER9A", "Oil");
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "W1");
    // The object is given the command number and used directly, without the executor, so its
    // statistics can be read after the run.
    TProduction_Object object(548, nullptr);
    Zb2D_Object chart(zbChart);
    object.Zb2D = &chart;
    TRecording_Object_Factory f;
    ASSERT_TRUE(object.Single_Well_Production_Graph());

    // Frames are recorded from the bottom up: index 0 is cumulative water, index 1 daily water.
    // Argument 3 is the lower edge.
    const std::vector<Args> frames = Calls(f, "Save_Rectangle");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].at(3), "0");
    const double second = std::stod(frames[1].at(3));
    EXPECT_GE(second, 250) << "the daily graph starts above the cumulative one";
    const std::map<std::string, double> y = Text_Y(f);
    ASSERT_TRUE(y.count("CH2O") && y.count("H2O") && y.count("W1"));
    // A series title sits at half the height of its frame, 250 / 2 = 125 above the lower edge.
    EXPECT_NEAR(y.at("CH2O"), 125, 1e-6);
    EXPECT_NEAR(y.at("H2O"), second + 125, 1e-6);
    // Shows that the "Oil" written to LAYER9A had no effect on this type.
    EXPECT_FALSE(y.count("OIL"));
    EXPECT_GT(y.at("W1"), second + 250) << "the well's title sits on top";
    // Month labels are the texts with a slash, such as "4/10". Any of them at or above 0 would
    // stand between the two graphs.
    for (const auto& [text, at] : y)
        if (text.find('/') != std::string::npos) EXPECT_LT(at, 0) << text << ": month labels only under the bottom graph";

    // Each graph's value axis spans its statistic of the well.
    const TWell_Stats& s = object.Production.Well_Stats;
    // Arguments 5 and 6 are the ends of the value scale. The axes follow the same order as the
    // frames, so the first belongs to cumulative water.
    const std::vector<Args> axes = Calls(f, "Save_Scalebar");
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_NEAR(std::stod(axes[0].at(5)), s.CH2O.Min, 1e-6);
    EXPECT_NEAR(std::stod(axes[0].at(6)), s.CH2O.Max, 1e-6);
    EXPECT_NEAR(std::stod(axes[1].at(5)), s.H2O.Min, 1e-6);
    EXPECT_NEAR(std::stod(axes[1].at(6)), s.H2O.Max, 1e-6);

    // Everything lands on the well's layer.
    const TZbLayer* layer = chart.Header().Layers.FindLayer("W1");
    ASSERT_NE(layer, nullptr);
    // Without this check the loop below would pass on an empty chart.
    ASSERT_GT(chart.Count(), 0);
    for (int i = 0; i < chart.Count(); ++i) EXPECT_EQ(chart.Items(i)->LayerID(), layer->ID);
}

TEST_F(Production_Graphs_Test, DateFilterSetsTheTimeAxisAndItsQuarterLabels)
{
    Write_Opt_Int(nullptr, "PRODUCTION", "GRAPH_TYPE", 0);
    // Labels every third month, counted by the calendar and not from the start of the axis: the
    // first is April although the axis begins in March.
    Write_Opt_Int(nullptr, "PRODUCTION", "LABELING_INTERVAL", 3);
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    // Both limits fall on the 20th on purpose: the axis must widen to whole months, back to March
    // 1 and on to May 31.
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2010, 3, 20));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2011, 5, 20));
    TProduction_Object object(548, nullptr);
    Zb2D_Object chart(zbChart);
    TRecording_Object_Factory f;
    ASSERT_TRUE(object.Graph_Well("W1", chart, true));
    std::vector<std::string> labels;
    // Texts below 0 are the time labels. The comparison keeps their order, so it also checks that
    // they run from left to right and change year after "10/10".
    for (const Args& a : Calls(f, "Save_Text"))
        if (std::stod(a.at(2)) < 0) labels.push_back(Unquoted(a.at(10)));
    EXPECT_EQ(labels, (std::vector<std::string>{"4/10", "7/10", "10/10", "1/11", "4/11"}));
    // From March 1, 2010 to May 31, 2011 although the well stops in July 2010: the oil of May,
    // June and July 2010 (March has no producing days, April no oil).
    const double first = Encode_Date(2010, 3, 1), span = Encode_Date(2011, 5, 31) - first;
    std::vector<double> x;
    // Argument 2 of a symbol is its X, one symbol per month with an oil value.
    for (const Args& a : Calls(f, "Save_Symbol")) x.push_back(std::stod(a.at(2)));
    ASSERT_EQ(x.size(), 3u);
    // A month is plotted on its 15th. May 15 is 75 days after March 1 and the axis spans 456 days,
    // so the first symbol is expected at 75 / 456 x 1000 = 164.47.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(x[i], (Encode_Date(2010, 5 + static_cast<int>(i), 15) - first) / span * 1000, 1e-5);
}

TEST_F(Production_Graphs_Test, LayersWithoutDataLeaveTheStackInPlace)
{
    // Layer 9 (bottom) names no series, so layer 8 takes its place.
    Write_Opt_Int(nullptr, "PRODUCTION", "GRAPH_TYPE", 10);
    // Clears all twenty slots, ten layers with two sides each, so that only the four set below can
    // have an effect.
    for (int n = 0; n <= 9; ++n)
        for (const char* side : {"A", "B"})
            Write_Opt_String(nullptr, "PRODUCTION", "LAYER" + std::to_string(n) + side, "<none>");
    Write_Opt_String(nullptr, "PRODUCTION", "LAYER9A", "Unknown Series");
    Write_Opt_String(nullptr, "PRODUCTION", "LAYER8A", "Water");
    Write_Opt_String(nullptr, "PRODUCTION", "LAYER8B", "Cumulative Water");
    Write_Opt_String(nullptr, "PRODUCTION", "LAYER5B", "Oil");
    TProduction_Object object(548, nullptr);
    Zb2D_Object chart(zbChart);
    TRecording_Object_Factory f;
    ASSERT_TRUE(object.Graph_Well("W2", chart, true));
    const std::vector<Args> frames = Calls(f, "Save_Rectangle");
    // One frame is recorded per series, so two series on one layer give two frames at the same
    // height. Oil then starts at 250, one frame up.
    ASSERT_EQ(frames.size(), 3u);
    // Water and cumulative water share the first frame; oil stacks directly on them.
    EXPECT_EQ(frames[0].at(3), "0");
    EXPECT_EQ(frames[1].at(3), "0");
    EXPECT_NEAR(std::stod(frames[2].at(3)), 250, 1e-6);

    // A well without accepted months draws nothing and gets no title.
    Zb2D_Object empty(zbChart);
    TRecording_Object_Factory g;
    EXPECT_FALSE(object.Graph_Well("W4", empty, true));
    EXPECT_EQ(empty.Count(), 0);
    // No call at all may be recorded: the well has to be rejected before anything is drawn, title
    // included.
    EXPECT_TRUE(g.Calls.empty());
}

// Adds the settings of the map to those of the graphs: one oil graph per well, a fixed map area
// and the size of the small graphs.
class Production_Graph_Map_Test : public Production_Graphs_Test {
protected:
    void SetUp() override
    {
        Production_Graphs_Test::SetUp();
        Write_Opt_Int(nullptr, "PRODUCTION", "GRAPH_TYPE", 0);
        // Width, height and offset are percentages of the map size, as the factors 0.05, 0.05 and
        // 0.02 in Box show; the width of 10 is split into 5 on either side of the well.
        Write_Opt_Real(nullptr, "PRODUCTION_MAP", "WIDTH", 10);
        Write_Opt_Real(nullptr, "PRODUCTION_MAP", "HEIGHT", 5);
        Write_Opt_Real(nullptr, "PRODUCTION_MAP", "OFFSET", 2);
        Write_Opt_Int(nullptr, "PRODUCTION_MAP", "BACKGROUND_COLOR", 65535);
        // The project limits are set by hand because box sizes follow from the map size.
        proj->X.Min = 0, proj->X.Max = 8000;
        proj->Y.Min = 0, proj->Y.Max = 4000;
    }
    // The box under a well at (e, n).
    Rectangle_Type Box(double e, double n) const
    {
        // With a size of 1000, a well at (e, n) gets a box from e - 50 to e + 50 and from n - 70
        // to n - 20: centred on the well and hanging below it.
        const double S = Project->Size(Size_2D);
        return New_Rectangle(e - S * 0.05, n - S * 0.02 - S * 0.05, e + S * 0.05, n - S * 0.02);
    }
};

TEST_F(Production_Graph_Map_Test, OneGraphPerProducingWellInsideItsBox)
{
    // A size of 0 would shrink every box to a point and make the comparisons below meaningless.
    ASSERT_GT(Project->Size(Size_2D), 0);
    // Eastings by well; all three lie at northing 2000, which is used for the box below.
    const std::map<std::string, double> wells = {{"W1", 1000}, {"W2", 3000}, {"W3", 5000}};
    // Opacity 0 draws no background box and 40 draws one. The graph itself must be in the same
    // place both times.
    for (int opacity : {0, 40}) {
        SCOPED_TRACE(opacity);
        Write_Opt_Int(nullptr, "PRODUCTION_MAP", "OPACITY", opacity);
        TProduction_Object object(547, nullptr);
        Zb2D_Object map(zbMap);
        object.Zb2D = &map;
        ASSERT_TRUE(object.Graph_Map());
        EXPECT_EQ(map.Header().Layers.FindLayer("W4"), nullptr) << "a disabled well has no graph";
        for (const auto& [well, east] : wells) {
            SCOPED_TRACE(well);
            const TZbLayer* layer = map.Header().Layers.FindLayer(well);
            ASSERT_NE(layer, nullptr);
            const Rectangle_Type box = Box(east, 2000);
            // The graph keeps a margin of one percent of the box on each side.
            const double dx = 0.01 * (box.X_Max - box.X_Min), dy = 0.01 * (box.Y_Max - box.Y_Min);
            const Rectangle_Type inner = New_Rectangle(box.X_Min + dx, box.Y_Min + dy, box.X_Max - dx, box.Y_Max - dy);
            Rectangle_Type graph{};
            // Starts as an inverted rectangle, so the first item replaces all four limits.
            graph.X_Min = graph.Y_Min = 1e27;
            graph.X_Max = graph.Y_Max = -1e27;
            int boxes = 0;
            for (int i = 0; i < map.Count(); ++i) {
                const TZbBase* item = map.Items(i);
                // Each well draws on a layer of its own name, and that alone tells its items from
                // those of the other wells.
                if (item->LayerID() != layer->ID) continue;
                const Rectangle_Type& b = item->Bounds();
                // The background box is recognised by its bounds, which equal the full box. The
                // graph's own frame is smaller by the margin and is not mistaken for it.
                if (std::fabs(b.X_Min - box.X_Min) < 1e-6 && std::fabs(b.Y_Max - box.Y_Max) < 1e-6 &&
                    std::fabs(b.X_Max - box.X_Max) < 1e-6 && std::fabs(b.Y_Min - box.Y_Min) < 1e-6) {
                    ++boxes;
                    EXPECT_EQ(item->LayerID(), map.Items(i + 1)->LayerID()) << "the box lies under its graph";
                    continue;
                }
                // Text counts towards the extent of the graph but is excused from the strict
                // limits that follow.
                graph.X_Min = std::min(graph.X_Min, b.X_Min), graph.Y_Min = std::min(graph.Y_Min, b.Y_Min);
                graph.X_Max = std::max(graph.X_Max, b.X_Max), graph.Y_Max = std::max(graph.Y_Max, b.Y_Max);
                // Text re-measured at its scaled size may stray a little; the drawing may not.
                if (dynamic_cast<const TZbText*>(item)) continue;
                EXPECT_GE(b.X_Min, inner.X_Min - 1e-6);
                EXPECT_LE(b.X_Max, inner.X_Max + 1e-6);
                EXPECT_GE(b.Y_Min, inner.Y_Min - 1e-6);
                EXPECT_LE(b.Y_Max, inner.Y_Max + 1e-6);
            }
            EXPECT_EQ(boxes, opacity > 0 ? 1 : 0);
            // The graph fills the inner rectangle.
            const double tolerance = 2 * dx;
            // The tolerance is taken from the width for both directions. For a map size of 1000
            // the box is 100 wide, dx is 1 and each edge may be off by 2.
            EXPECT_NEAR(graph.X_Min, inner.X_Min, tolerance);
            EXPECT_NEAR(graph.X_Max, inner.X_Max, tolerance);
            EXPECT_NEAR(graph.Y_Min, inner.Y_Min, tolerance);
            EXPECT_NEAR(graph.Y_Max, inner.Y_Max, tolerance);
        }
    }
}

TEST_F(Production_Graph_Map_Test, NormalisationGivesEveryWellTheRegionalScale)
{
    // The same map is drawn twice with only the normalisation changed, so the difference in the
    // scales comes from that setting.
    for (bool normalised : {false, true}) {
        SCOPED_TRACE(normalised);
        Write_Opt_Bool(nullptr, "PRODUCTION", "REGIONAL_NORMALIZATION", normalised);
        TProduction_Object object(547, nullptr);
        Zb2D_Object map(zbMap);
        object.Zb2D = &map;
        TRecording_Object_Factory f;
        ASSERT_TRUE(object.Graph_Map());
        const std::vector<Args> axes = Calls(f, "Save_Scalebar");
        // One value axis per graph: oil only, for W1, W2 and W3. The disabled W4 has none.
        ASSERT_EQ(axes.size(), 3u);
        // The reference points into object and is valid only within this pass. The statistics are
        // read after Graph_Map has run.
        const TWell_Stats_Type& regional = object.Production.Regional_Stats.Oil;
        std::vector<std::pair<double, double>> ranges;
        for (const Args& a : axes) ranges.emplace_back(std::stod(a.at(5)), std::stod(a.at(6)));
        // With normalisation every axis must run over the regional range, which makes the heights
        // of the curves comparable between wells.
        if (normalised) {
            for (const auto& [lo, hi] : ranges) {
                EXPECT_NEAR(lo, regional.Min, 1e-6);
                EXPECT_NEAR(hi, regional.Max, 1e-6);
            }
        } else {
            // Without it each axis follows its own well. Whole ranges are compared, so the check
            // holds even if two wells share one of the limits.
            EXPECT_NE(ranges[0], ranges[1]);
            EXPECT_NE(ranges[1], ranges[2]);
            EXPECT_LT(ranges[2].second, regional.Max) << "the small well fills its own frame";
        }
    }
}

}  // namespace
