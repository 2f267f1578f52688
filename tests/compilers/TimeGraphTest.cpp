// The time graph: the date-mark rules (fallbacks, doubling, months, refused intervals), the
// value-label increments, and command 127 through the executor on a project database of one
// borehole with two time tracks: the chart reloads and its PNG decodes, a single sample sits in
// the middle of a widened date axis, a logarithmic track spans whole decades.

#include "compilers/timegraphs/Date_Marks.h"
#include "compilers/timegraphs/Time_Graph.h"
#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Mask_Object.h"
#include "platform/DataSet.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Billboard_Log.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<double> Numbers(const std::string& call, std::size_t from, std::size_t count)
{
    const std::vector<std::string> parts = TRecording_Object_Factory::Arguments(call);
    std::vector<double> out;
    for (std::size_t i = from; i < from + count && i < parts.size(); ++i) out.push_back(std::stod(parts[i]));
    return out;
}

std::string Text_Of(const std::string& call)
{
    const std::size_t b = call.find('"'), e = call.find('"', b + 1);
    return call.substr(b + 1, e - b - 1);
}

}  // namespace

TEST(Date_Marks, StepsFallBackDoubleAndRefuseIntervalsThatNeverAdvance)
{
    const double start = Encode_Date(2020, 1, 1) + 0.25, two_years = start + 730;
    struct TCase {
        const char* name;
        int style;
        double increment, high;
        TMinute_Fallback fallback;
        double step;  // between the first two marks; 0 when no marks
        std::size_t count;
    } cases[] = {
        // 1-minute steps give over a million marks and 1-hour steps 17520: days.
        {"minutes over two years", 1, 1, two_years, TMinute_Fallback::Hours_Then_Days, 1, 730},
        {"minutes, hydrograph rule", 1, 1, two_years, TMinute_Fallback::Days, 1, 730},
        {"hours over two years", 2, 1, two_years, TMinute_Fallback::Days, 1, 730},
        {"hours that fit", 2, 6, start + 10, TMinute_Fallback::Days, 0.25, 40},
        // 0.001 .. 0.008 give more than 10000 marks over 100 days; 0.016 gives 6250.
        {"days of 0.001 over 100 days", 3, 0.001, start + 100, TMinute_Fallback::Hours_Then_Days, 0.016, 6250},
        {"zero interval", 3, 0, start + 10, TMinute_Fallback::Days, 0, 0},
        {"negative interval", 1, -5, start + 10, TMinute_Fallback::Days, 0, 0},
        {"months rounding to 0", 4, 0.5, two_years, TMinute_Fallback::Days, 0, 0},
        {"unknown style", 7, 1, two_years, TMinute_Fallback::Days, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string warning;
        const std::vector<double> marks = Date_Mark_Positions(c.style, c.increment, start, c.high, {}, c.fallback, warning);
        EXPECT_NEAR(static_cast<double>(marks.size()), static_cast<double>(c.count), 1);
        if (c.count > 1) {
            ASSERT_GE(marks.size(), 2u);
            EXPECT_NEAR(marks[1] - marks[0], c.step, 1e-9);
            EXPECT_GE(marks.front(), start);
            EXPECT_LT(marks.back(), c.high);
            EXPECT_TRUE(warning.empty());
        }
        const bool refused = c.style >= 1 && c.style <= 4 && c.count == 0;
        EXPECT_EQ(!warning.empty(), refused) << warning;
    }
}

// Months: from the first month start inside the range, every third month; 2.5 rounds to 2.
TEST(Date_Marks, MonthStepsStartOnTheFirstOfAMonth)
{
    std::string warning;
    const std::vector<double> marks = Date_Mark_Positions(4, 3, Encode_Date(2020, 1, 15), Encode_Date(2022, 1, 10), {},
                                                          TMinute_Fallback::Days, warning);
    std::vector<double> expected;
    for (int m = 2; m <= 24; m += 3) expected.push_back(Encode_Date(2020 + (m - 1) / 12, (m - 1) % 12 + 1, 1));
    EXPECT_EQ(marks, expected);
    const std::vector<double> even = Date_Mark_Positions(4, 2.5, Encode_Date(2020, 1, 1), Encode_Date(2020, 7, 1), {},
                                                         TMinute_Fallback::Days, warning);
    EXPECT_EQ(even, (std::vector<double>{Encode_Date(2020, 1, 1), Encode_Date(2020, 3, 1), Encode_Date(2020, 5, 1)}));
}

TEST(Auto_Label_Increment, FirstOfTheSeriesWithinTheIntervalCount)
{
    struct TCase {
        double range;
        int intervals;
        double increment;
        int decimals;
    } cases[] = {
        {0, 10, 0.1, 2}, {100, 10, 10, 0}, {7, 10, 1, 0}, {1, 10, 0.1, 1}, {0.003, 10, 0.0005, 4},
        {1e-6, 10, 0.0002, 4}, {21, 10, 2.5, 0}, {12000, 5, 2500, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.range);
        double increment = 0;
        int decimals = -1;
        Auto_Label_Increment(c.range, c.intervals, increment, decimals);
        EXPECT_NEAR(increment, c.increment, c.increment * 1e-9);
        EXPECT_EQ(decimals, c.decimals);
    }
}

// ---- command 127 on a project database

namespace {

// One borehole W1: PCB sampled three times in 2021, TCE once, Log over 0.05 .. 800.
class Time_Graph_Chart : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'PCB'), (2, 'TCE'), (3, 'Log')");
        const std::string h = std::to_string(AddBorehole("W1", 1000, 2000, 100, 40));
        Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + h +
            ", 1, 0, 10, '2021-01-15 00:00:00', 5), (" + h + ", 1, 10, 20, '2021-03-02 00:00:00', 7), (" + h +
            ", 1, 20, 30, '2021-02-01 00:00:00', 2), (" + h + ", 2, 0, 10, '2021-06-10 00:00:00', 3), (" + h +
            ", 3, 0, 10, '2021-01-01 00:00:00', 0.05), (" + h + ", 3, 10, 20, '2021-05-01 00:00:00', 800)");
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Time_Graph_Commands::Register_Commands, std::move(outputs));
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "W1");
        Write_Opt_Double(nullptr, "BM_TIMEGRAPH", "WIDTH", 10);
        Write_Opt_Double(nullptr, "BM_TIMEGRAPH", "HEIGHT", 5);
        Write_Opt_Int(nullptr, "BM_TIMEGRAPH", "LABEL_DIMENSION", 2);
        Write_Opt_Int(nullptr, "BM_TIMEGRAPH", "SYMBOL_DIMENSION", 2);
        Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D1_AUTO_SCALING", true);
        Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D2_AUTO_SCALING", true);
        Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D1_POINTS", true);
        root = Command_Name_Of(127, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    }
    bool Run() { return Db_Executor_Env::Run(127); }
    std::vector<std::string> Texts(const TRecording_Object_Factory& f) const
    {
        std::vector<std::string> out;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) out.push_back(Text_Of(c));
        return out;
    }
    std::string root;
};

}  // namespace

// Both tracks drawn: symbols, curve and bars of PCB, TCE's title on the right; the chart saves,
// reloads and its PNG decodes.
TEST_F(Time_Graph_Chart, Command127SavesAChartThatReloads)
{
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", "PCB");
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D2_TRACK", "TCE");
    Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D2_INCLUDE", true);
    Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D1_CURVE", true);
    Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D1_BARGRAPH", true);
    Write_Opt_Int(nullptr, "BM_TIMEGRAPH", "LABEL_STYLE", 4);
    Write_Opt_Double(nullptr, "BM_TIMEGRAPH", "LABEL_INTERVAL", 1);
    const std::string saved = tmp.file("time.Vn2D"), png = tmp.file("time.png");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(f.Calls_Named({"Save_Symbol"}).size(), 3u) << "PCB's samples; TCE draws none";
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 3u);
    const std::vector<std::string> texts = Texts(f);
    // The titles and the borehole name come last.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), (std::vector<std::string>{"PCB", "TCE", "W1"}));

    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    EXPECT_GT(back.Count(), 10);
    ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
}

// TCE's one sample: the date axis grows by a day on each side, then by 5 days, each time with
// its 1 % margins; the sample sits in the middle and the daily ticks run from 6 days before it.
TEST_F(Time_Graph_Chart, OneSampleWidensByOneDayThenFiveDays)
{
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", "TCE");
    Write_Opt_Int(nullptr, "BM_TIMEGRAPH", "TICK_STYLE", 3);
    Write_Opt_Double(nullptr, "BM_TIMEGRAPH", "TICK_INTERVAL", 1);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_NEAR(Numbers(symbols[0], 2, 1)[0], 5, 1e-9);
    const double low = 1 + 0.02 + 5, span = 2 * (low + 0.01 * 2 * low);
    std::vector<double> ticks;
    for (const std::string& c : f.Calls_Named({"Save_Line"})) {
        const std::vector<double> p = Numbers(c, 2, 4);
        if (p[0] == p[2] && p[1] == 0 && p[3] < 0) ticks.push_back(p[0]);
    }
    ASSERT_EQ(ticks.size(), 13u) << "days -6 .. +6";
    EXPECT_NEAR(ticks.front(), (span / 2 - 6) / span * 10, 1e-9);
}

// 0.05 .. 800 on a logarithmic axis: decades -2 .. 3, labelled 0.01 .. 1000 with two automatic
// decimals (one would print 0.01 as 0.0).
TEST_F(Time_Graph_Chart, LogarithmicTrackSpansWholeDecades)
{
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", "Log");
    Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "D1_LOGARITHMIC", true);
    Write_Opt_Bool(nullptr, "BM_TIMEGRAPH", "DECIMALS_AUTO", true);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> values;
    for (const std::string& c : f.Calls_Named({"Save_Text"}))
        if (Numbers(c, 1, 1)[0] < 0 && Numbers(c, 3, 1)[0] == 90) values.push_back(Text_Of(c));
    std::vector<std::string> expected;
    for (double v : {0.01, 0.1, 1.0, 10.0, 100.0, 1000.0}) expected.push_back(Float_To_Text(v, 2));
    EXPECT_EQ(values, expected);
    EXPECT_EQ(values.front(), "0.01");
    // The symbols at the bottom and top decades' padded places: -2 .. 3 plus 1 % twice.
    const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
    ASSERT_EQ(symbols.size(), 2u);
    const double lo = -2 - 0.05 - 0.01 * 5.1, range = 5.1 * 1.02;
    EXPECT_NEAR(Numbers(symbols[0], 3, 1)[0], (std::log10(0.05) - lo) / range * 5, 1e-9);
    EXPECT_NEAR(Numbers(symbols[1], 3, 1)[0], (std::log10(800.0) - lo) / range * 5, 1e-9);
}

// An interval of 0 is refused with a warning; the chart is still made.
TEST_F(Time_Graph_Chart, ZeroIntervalIsRefusedWithAWarning)
{
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", "PCB");
    Write_Opt_Int(nullptr, "BM_TIMEGRAPH", "LABEL_STYLE", 3);
    Write_Opt_Double(nullptr, "BM_TIMEGRAPH", "LABEL_INTERVAL", 0);
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("The date interval must be greater than zero")) << ::testing::PrintToString(log.Lines);
}

// ---- the map (128)

TEST(Time_Graph_Map, FixedPositionsPlaceTheBoxBesideTheBorehole)
{
    struct TCase {
        int position;
        double x0, y0, x1, y1;
    } cases[] = {
        {1, 450, 275, 550, 325}, {2, 450, 320, 550, 370}, {6, 520, 275, 620, 325},
        {11, 400, 230, 500, 280}, {16, 380, 320, 480, 370}, {17, 400, 320, 500, 370},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.position);
        Rectangle_Type r{};
        ASSERT_TRUE(Place_Callout_Rectangle(xy_type{500, 300}, c.position, 20, 100, 50, r, nullptr));
        EXPECT_DOUBLE_EQ(r.X_Min, c.x0);
        EXPECT_DOUBLE_EQ(r.Y_Min, c.y0);
        EXPECT_DOUBLE_EQ(r.X_Max, c.x1);
        EXPECT_DOUBLE_EQ(r.Y_Max, c.y1);
    }
    Rectangle_Type r{};
    EXPECT_FALSE(Place_Callout_Rectangle(xy_type{500, 300}, 18, 20, 100, 50, r, nullptr));
}

// Seven boreholes within a few units: every automatic box keeps clear of the others and of the
// borehole squares, as an independent Python check finds.
TEST(Time_Graph_Map, AutomaticBoxesNeverOverlap)
{
    REQUIRE_PYTHON();
    Mask_Object_Type mask;
    mask.radius_increment = 10;
    const std::vector<xy_type> holes = {{500, 300}, {503, 301}, {498, 296}, {510, 310}, {490, 305}, {505, 290}, {500, 320}};
    const double O = 20;
    for (const xy_type& h : holes) mask.Add(New_Rectangle(h.X - O / 2, h.Y - O / 2, h.X + O / 2, h.Y + O / 2));
    std::string boxes = "boxes = [", squares = "squares = [";
    for (const xy_type& h : holes) {
        Rectangle_Type r{};
        ASSERT_TRUE(Place_Callout_Rectangle(h, 0, O, 100, 50, r, &mask));
        boxes += "(" + std::to_string(r.X_Min) + "," + std::to_string(r.Y_Min) + "," + std::to_string(r.X_Max) + "," +
                 std::to_string(r.Y_Max) + "),";
        squares += "(" + std::to_string(h.X - O / 2) + "," + std::to_string(h.Y - O / 2) + "," +
                   std::to_string(h.X + O / 2) + "," + std::to_string(h.Y + O / 2) + "),";
    }
    const std::string program = boxes + "]\n" + squares + "]\n" +
                                "def apart(a, b):\n"
                                "    return a[2] <= b[0] + 1e-6 or b[2] <= a[0] + 1e-6 or a[3] <= b[1] + 1e-6 or b[3] <= a[1] + 1e-6\n"
                                "bad = [(i, j) for i in range(len(boxes)) for j in range(i) if not apart(boxes[i], boxes[j])]\n"
                                "bad += [(i, 's', k) for i, b in enumerate(boxes) for k, s in enumerate(squares) if not apart(b, s)]\n"
                                "print(bad)\n";
    TempFolder tmp;
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("boxes.py"), program, out)) << out;
    EXPECT_EQ(out, "[]\n");
}

// POSITION 6, OFFSET 2, WIDTH 10, HEIGHT 5 at a 2D size of 1000: a 100 x 50 box 20 to the right of
// W1, centred on it; the callout outline reaches 2 further on every side.
TEST_F(Time_Graph_Chart, MapBoxSitsEastOfTheBorehole)
{
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
    Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", "PCB");
    Write_Opt_Int(nullptr, "CALLOUT", "POSITION", 6);
    Write_Opt_Double(nullptr, "CALLOUT", "OFFSET", 2);
    std::unique_ptr<TClientDataSet> holes = dmf->BoreholeData(ibhEnabled, "", "");
    ASSERT_TRUE(holes);
    holes->First();
    const double px = holes->FieldByName("ProjectX").AsFloat(), py = holes->FieldByName("ProjectY").AsFloat();
    Zb2D_Object map(zbMap);
    TTime_Graph graph(128, nullptr);
    graph.Zb2D_Map = &map;
    graph.diagram_width = 10;
    graph.diagram_height = 5;
    ASSERT_TRUE(graph.Make_Map()) << ::testing::PrintToString(log.Lines);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    map.GetExtents(x0, y0, x1, y1);
    EXPECT_NEAR(x0, px + 20 - 2, 1e-6);
    EXPECT_NEAR(x1, px + 120 + 2, 1e-6);
    EXPECT_NEAR(y0, py - 25 - 2, 1e-6);
    EXPECT_NEAR(y1, py + 25 + 2, 1e-6);
    EXPECT_GT(map.Count(), 5);
}

// 783: W1's graph becomes one panel at its longitude and latitude; with a track it has no
// samples of, no panel is made, and the document is still packed.
TEST_F(Time_Graph_Chart, BillboardsGoToTheMaker)
{
    std::unique_ptr<TClientDataSet> dd = dmf->BoreholeData_dd(-1);
    ASSERT_TRUE(dd);
    dd->First();
    for (const char* track : {"PCB", "Benzene"}) {
        SCOPED_TRACE(track);
        Write_Opt_String(nullptr, "BM_TIMEGRAPH", "D1_TRACK", track);
        TBillboard_Log made;
        Install_Billboard_Maker(made);
        TMaster_Compiler run;
        run.Command = 783;
        ASSERT_TRUE(run.Process()) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(made.Finished, 1);
        if (std::string(track) == "PCB") {
            ASSERT_EQ(made.Panels.size(), 1u);
            EXPECT_EQ(made.Panels[0].Title, "W1");
            EXPECT_DOUBLE_EQ(made.Panels[0].Longitude, dd->FieldByName("ProjectX").AsFloat());
            EXPECT_DOUBLE_EQ(made.Panels[0].Latitude, dd->FieldByName("ProjectY").AsFloat());
            EXPECT_GT(made.Panels[0].Items, 5);
        } else {
            EXPECT_TRUE(made.Panels.empty());
        }
    }
}
