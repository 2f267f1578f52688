/*
 * Checks how a production series graph is set up from stored options and drawn from pairs of date
 * and value. Options are written to the settings, read back through Read_GraphDat or picked up by
 * TGraphDat_Plot::Process, and the outcome is judged by the drawing calls or by the objects left
 * in the parent. The recording factory is never passed to Process, so it has to exist before the
 * call whose drawing it captures. Expected positions rest on a graph 1000 wide and, at the aspect
 * ratio set here, 250 high.
 */
#include "compilers/production/GraphDat_Plot.h"
#include "compilers/production/Production_GraphDat.h"

#include "core/Conversions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Production_Series_Graph_Test : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // The ratio of 0.25 on a width of 1000 gives the height of 250 behind the vertical
        // positions expected below; changing it shifts them.
        Open_Project("[PRODUCTION]\nASPECT_RATIO=0.25\nX_AXIS_FONT_SIZE=2\n");
    }
    // A series graph with only symbols switched on, over the months of the pairs.
    TGraphDat Symbols_Only(double first, double last, double bottom, double top)
    {
        TGraphDat g;
        g.X_Min_Value = first, g.X_Max_Value = last;
        g.Y_Min_Value = bottom, g.Y_Max_Value = top;
        g.Symbol_Plot = true;
        g.Symbol_Size = 1;
        return g;
    }
    // The text is argument 10 of a recorded call and stands in quotes, which the substr cuts off.
    // Another argument order in Save_Text would break this helper, and at() would throw if there
    // were fewer arguments.
    static std::vector<std::string> Texts(const TRecording_Object_Factory& f)
    {
        std::vector<std::string> out;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) {
            const std::string quoted = TRecording_Object_Factory::Arguments(c).at(10);
            out.push_back(quoted.substr(1, quoted.size() - 2));
        }
        return out;
    }
    // (x, y) of every recorded symbol.
    static std::vector<std::pair<double, double>> Symbols(const TRecording_Object_Factory& f)
    {
        std::vector<std::pair<double, double>> out;
        for (const std::string& c : f.Calls_Named({"Save_Symbol"})) {
            const auto a = TRecording_Object_Factory::Arguments(c);
            out.emplace_back(std::stod(a.at(2)), std::stod(a.at(3)));
        }
        return out;
    }
};

TEST_F(Production_Series_Graph_Test, SeriesOptionsReadFromTheirSectionWithBuiltInFallbacks)
{
    // An absent section: every switch off, the symbol and pattern readers' defaults.
    const TGraphDat none = Read_GraphDat("NOSUCH");
    for (bool on : {none.Symbol_Plot, none.Connect_Points, none.Fill, none.Vbars_Plot, none.Y_Title_Left,
                    none.Y_Title_Right, none.Y_Label_Left, none.Y_Label_Right, none.Y_Log, none.Y_Range_Manual})
        EXPECT_FALSE(on);
    EXPECT_EQ(none.Symbol_Def.Number, 14);
    EXPECT_EQ(none.Fill_Pattern.Background, 16777215);
    EXPECT_EQ(none.VBar_Pattern.Thickness, 1);
    EXPECT_EQ(none.Y_Title, "");

    // Keys are read from "PRODUCTION_" + suffix; text that is not of the key's type falls back.
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Y_Title", "Cumulative gas");
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Fill", "1");
    // The fields are split at the slashes: 7 is the number, 2.5 the size and the fourth field,
    // 65280, the foreground. Taking the third field for the foreground would give 255.
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Fill_Pattern", "7/2.5/255/65280/3");
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Curve_Ltype", "DASH/3/255/0.00");
    // Neither "large" nor "half" is a number and "maybe" is no switch value; they read as 0, 0 and
    // false and raise no error.
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Symbol_Size", "large");
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Fill_Opacity", "half");
    Write_Opt_String(nullptr, "PRODUCTION_CGAS", "Y_Log", "maybe");
    const TGraphDat g = Read_GraphDat("CGAS");
    EXPECT_EQ(g.Y_Title, "Cumulative gas");
    EXPECT_TRUE(g.Fill);
    EXPECT_EQ(g.Fill_Pattern.Number, 7);
    EXPECT_DOUBLE_EQ(g.Fill_Pattern.Size, 2.5);
    EXPECT_EQ(g.Fill_Pattern.Foreground, 65280);
    EXPECT_EQ(g.Curve_Ltype.Style, psDash);
    EXPECT_EQ(g.Curve_Ltype.Width, 3);
    EXPECT_DOUBLE_EQ(g.Symbol_Size, 0);
    EXPECT_EQ(g.Fill_Opacity, 0);
    EXPECT_FALSE(g.Y_Log);
}

TEST_F(Production_Series_Graph_Test, ShippedDefaultsGiveEverySeriesAVisibleGraph)
{
    // The tables folder has to be set before the project is opened again, so that the empty
    // project takes its values from the shipped tables.
    dna->Set_Tables_Folder(Shipped_Tables());
    Open_Project("");
    ASSERT_EQ(Production_Series.size(), 10u);
    for (const TProduction_Series& s : Production_Series) {
        SCOPED_TRACE(s.Name);
        const TGraphDat g = Read_GraphDat(s.Suffix);
        EXPECT_TRUE(g.Connect_Points || g.Fill || g.Vbars_Plot || g.Symbol_Plot);
        EXPECT_TRUE(g.Y_Label_Left || g.Y_Label_Right);
        EXPECT_FALSE(g.Y_Title.empty());
        // The lookup returns a pointer to the table's own entry, hence the comparison of
        // addresses. A name it does not find gives null and no substitute entry.
        EXPECT_EQ(Find_Production_Series(s.Name), &s);
    }
    EXPECT_EQ(Find_Production_Series("<none>"), nullptr);
    EXPECT_EQ(Find_Production_Series("oil"), nullptr);
}

// Labels go by calendar month and are not counted from the first month. With interval 3 a graph
// from March 2010 starts at 4/10, where counting would give 3/10 and 6/10.
TEST_F(Production_Series_Graph_Test, MonthLabelsFollowTheLabellingInterval)
{
    struct Case {
        int interval, month_format, year_format;
        double first, last;
        std::vector<std::string> labels;
    };
    const double mar10 = Encode_Date(2010, 3, 15), may11 = Encode_Date(2011, 5, 15);
    const double jan10 = Encode_Date(2010, 1, 15), dec10 = Encode_Date(2010, 12, 15);
    // As the expected labels show, interval 0 labels each month, 1 the odd and 2 the even ones, 3
    // the quarter starts, 4 January and July, 5 January alone and 6 none. Month format 0 is a
    // number, 1 a short name and 2 leaves the month out, so "10" three times is the year 2010.
    // Year format 0 has two digits, 1 has four.
    const std::vector<Case> cases = {
        {3, 0, 0, mar10, may11, {"4/10", "7/10", "10/10", "1/11", "4/11"}},
        {4, 1, 1, mar10, may11, {"Jul/2010", "Jan/2011"}},
        {5, 0, 1, jan10, dec10, {"1/2010"}},
        {1, 0, 0, jan10, dec10, {"1/10", "3/10", "5/10", "7/10", "9/10", "11/10"}},
        {2, 0, 0, jan10, dec10, {"2/10", "4/10", "6/10", "8/10", "10/10", "12/10"}},
        {0, 2, 0, jan10, Encode_Date(2010, 3, 15), {"10", "10", "10"}},
        {6, 0, 0, jan10, dec10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Write_Opt_Int(nullptr, "PRODUCTION", "LABELING_INTERVAL", c.interval);
        Write_Opt_Int(nullptr, "PRODUCTION", "X_AXIS_MONTH_FORMAT", c.month_format);
        Write_Opt_Int(nullptr, "PRODUCTION", "X_AXIS_YEAR_FORMAT", c.year_format);
        Zb2D_Object parent(zbChart);
        TRecording_Object_Factory f;
        TGraphDat_Plot plot;
        ASSERT_TRUE(plot.Process({{c.first, 1}, {c.last, 2}}, Symbols_Only(c.first, c.last, 0, 10), parent, "W-1"));
        EXPECT_EQ(Texts(f), c.labels);
    }
}

TEST_F(Production_Series_Graph_Test, GraphsAboveTheBottomHaveNoTimeAxisLabels)
{
    Write_Opt_String(nullptr, "PRODUCTION", "X_TITLE", "Month");
    Write_Opt_Real(nullptr, "PRODUCTION", "X_TITLE_FONT_SIZE", 2);
    const double a = Encode_Date(2010, 1, 15), b = Encode_Date(2010, 6, 15);
    // An origin of 250 is the height of one graph, so the second case sits directly on top of the
    // first.
    for (double origin : {0.0, 250.0}) {
        SCOPED_TRACE(origin);
        Zb2D_Object parent(zbChart);
        TRecording_Object_Factory f;
        TGraphDat g = Symbols_Only(a, b, 0, 10);
        g.Y_Origin = origin;
        TGraphDat_Plot plot;
        ASSERT_TRUE(plot.Process({{a, 1}, {b, 2}}, g, parent, "W-1"));
        const std::vector<std::string> texts = Texts(f);
        // Seven texts are the six months from January to June and the title, which is drawn last.
        EXPECT_EQ(texts.size(), origin == 0 ? 7u : 0u);
        if (origin == 0) {
            EXPECT_EQ(texts.back(), "Month");
        }
        // Frame, months and data sit on the graph's own origin.
        const auto s = Symbols(f);
        ASSERT_EQ(s.size(), 2u);
        // On a range from 0 to 10 the values 1 and 2 reach 25 and 50 of the 250 units, counted
        // from the origin.
        EXPECT_NEAR(s[0].second, origin + 25, 1e-9);
        EXPECT_NEAR(s[1].second, origin + 50, 1e-9);
    }
}

TEST_F(Production_Series_Graph_Test, ZeroSpansDrawNothing)
{
    const double a = Encode_Date(2010, 1, 15), b = Encode_Date(2010, 6, 15);
    struct Case {
        const char* what;
        TGraphDat g;
    };
    TGraphDat flat = Symbols_Only(a, b, 5, 5);
    TGraphDat flat_manual = flat;
    // A manual range of 0 to 10 does not rescue equal data limits; the graph is still refused.
    flat_manual.Y_Range_Manual = true, flat_manual.Y_Range_Manual_Min = 0, flat_manual.Y_Range_Manual_Max = 10;
    TGraphDat manual_flat = Symbols_Only(a, b, 0, 10);
    manual_flat.Y_Range_Manual = true, manual_flat.Y_Range_Manual_Min = 3, manual_flat.Y_Range_Manual_Max = 3;
    // A log axis cannot start at 0, so it starts at the smallest positive value. Here that is 4,
    // which is also the top, and the span is zero again.
    TGraphDat log_flat = Symbols_Only(a, b, 0, 4);
    log_flat.Y_Log = true;
    for (const Case& c : {Case{"equal values", flat}, Case{"equal values, manual range", flat_manual},
                          Case{"empty manual range", manual_flat}, Case{"one positive value on a log axis", log_flat}}) {
        SCOPED_TRACE(c.what);
        Zb2D_Object parent(zbChart);
        TGraphDat_Plot plot;
        EXPECT_FALSE(plot.Process({{a, 4}, {b, 4}}, c.g, parent, "W-1"));
        // Nothing may be left behind on refusal, not even a frame, so the check for a zero span
        // has to come before any drawing.
        EXPECT_EQ(parent.Count(), 0);
    }
}

TEST_F(Production_Series_Graph_Test, LogAxisStartsAtTheSmallestPositiveValue)
{
    const double a = Encode_Date(2010, 1, 15), b = Encode_Date(2010, 2, 15), c = Encode_Date(2010, 3, 15);
    TGraphDat g = Symbols_Only(a, c, 0, 1000);
    g.Y_Log = true;
    g.Y_Label_Left = true;
    Zb2D_Object parent(zbChart);
    TRecording_Object_Factory f;
    TGraphDat_Plot plot;
    ASSERT_TRUE(plot.Process({{a, 10}, {b, 0}, {c, 1000}}, g, parent, "W-1"));
    const auto bars = f.Calls_Named({"Save_Logarithmic_Scalebar"});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(TRecording_Object_Factory::Arguments(bars[0]).at(5), "10");
    const auto s = Symbols(f);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0].second, 0, 1e-9);
    EXPECT_NEAR(s[1].second, 0, 1e-9) << "zero sits on the bottom line";
    // From 10 to 1000 are two decades of 125 units each, so 1000 lands at 250.
    EXPECT_NEAR(s[2].second, 250, 1e-9);
}

TEST_F(Production_Series_Graph_Test, OffsetFrameKeepsItsData)
{
    // Days 15 of January and March in a frame from January 1 to March 31, moved right by 2000.
    const double a = Encode_Date(2010, 1, 15), b = Encode_Date(2010, 3, 15);
    // The span is 89 days. January 15 is 14 days in and lands at 2000 + 14 / 89 * 1000, about
    // 2157.3; March 15 is 73 days in and lands at about 2820.2.
    const double first = Encode_Date(2010, 1, 1), span = Encode_Date(2010, 3, 31) - first;
    TGraphDat g = Symbols_Only(a, b, 0, 10);
    g.X_Origin = 2000;
    g.Connect_Points = true;
    g.Fill = true;
    Zb2D_Object parent(zbChart);
    TRecording_Object_Factory f;
    TGraphDat_Plot plot;
    // The points are deliberately out of date order. The symbols keep the order given, which is
    // why the first one checked is March.
    ASSERT_TRUE(plot.Process({{b, 10}, {a, 5}, {Encode_Date(2010, 4, 15), 7}}, g, parent, "W-1"));
    const auto s = Symbols(f);
    ASSERT_EQ(s.size(), 2u) << "April lies outside the date range";
    EXPECT_NEAR(s[0].first, 2000 + (b - first) / span * 1000, 1e-6);
    EXPECT_NEAR(s[1].first, 2000 + (a - first) / span * 1000, 1e-6);
    EXPECT_EQ(f.Calls_Named({"Save_Polyline"}).size(), 1u);
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 1u);
    const auto frame = f.Calls_Named({"Save_Rectangle"});
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(TRecording_Object_Factory::Arguments(frame[0]).at(2), "2000");
    EXPECT_EQ(TRecording_Object_Factory::Arguments(frame[0]).at(4), "3000");
}

TEST_F(Production_Series_Graph_Test, GraphMergesIntoTheCallersLayer)
{
    const double a = Encode_Date(2010, 1, 15), b = Encode_Date(2010, 6, 15);
    Zb2D_Object parent(zbChart);
    // The layer is made and its number noted before anything is drawn, so that the graph meets a
    // layer of its own name already in the parent.
    const std::int64_t existing = parent.LayerNumber("W-1");
    TGraphDat g = Symbols_Only(a, b, 0, 10);
    g.Vbars_Plot = true;
    TGraphDat_Plot plot;
    ASSERT_TRUE(plot.Process({{a, 1}, {b, 2}}, g, parent, "W-1"));
    // The second run meets objects and a layer left by the first and still must not add another
    // "W-1" with a different number.
    ASSERT_TRUE(plot.Process({{a, 1}, {b, 2}}, g, parent, "W-1"));
    for (int i = 0; i < parent.Header().Layers.Count(); ++i)
        EXPECT_TRUE(parent.Header().Layers[i]->Name != "W-1" || parent.Header().Layers[i]->ID == existing);
    // Without this check the loop below would pass on an empty parent.
    ASSERT_GT(parent.Count(), 0);
    for (int i = 0; i < parent.Count(); ++i) EXPECT_EQ(parent.Items(i)->LayerID(), existing);
    EXPECT_DOUBLE_EQ(plot.Graph_Height, 250);
    const Rectangle_Type bounds = parent.Header().GetBounds();
    // The bounds are checked as inequalities, since they may reach beyond the frame from 0 to 1000
    // but must not fall short of it.
    EXPECT_LE(bounds.X_Min, 0);
    EXPECT_GE(bounds.X_Max, 1000);
}

}  // namespace
