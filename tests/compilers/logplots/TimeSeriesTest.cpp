// Time series charts: a T-data constituent per well (1100) and datasheet columns (1090). Palette,
// panels, value and date labels are checked against the recorded drawing calls; dates against
// Python's datetime (days since 1899-12-30); a workbook written by openpyxl reads as its text
// twin does.

#include "compilers/downhole/Tdata_Time_Series.h"
#include "compilers/downhole/Time_Series.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/logplots/Logplots_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>

namespace {

using TArgs = std::vector<std::string>;

// The recorded calls of one kind, split into arguments.
std::vector<TArgs> Calls(const TRecording_Object_Factory& r, const std::string& Name)
{
    // Arguments stay raw text: a string keeps its quotes, a number must be parsed, and index 0 is
    // the first argument of the recorded call.
    std::vector<TArgs> out;
    for (const std::string& c : r.Calls_Named({Name})) out.push_back(TRecording_Object_Factory::Arguments(c));
    return out;
}
// Text without a leading quote comes back unchanged, so a number can pass through here as well.
std::string Unquoted(const std::string& s) { return s.size() >= 2 && s.front() == '"' ? s.substr(1, s.size() - 2) : s; }
std::vector<std::string> Texts_Like(const TRecording_Object_Factory& r, const std::regex& Pattern)
{
    // The pattern must match the whole text, so a title that merely contains a date is left out.
    // Repeats and drawing order are kept; the tests count the labels and compare them by position.
    std::vector<std::string> out;
    for (const TArgs& a : Calls(r, "Save_Text"))
        if (std::regex_match(Unquoted(a[10]), Pattern)) out.push_back(Unquoted(a[10]));
    return out;
}

// Checks the shape only, four digits, two and two; whether the date is right is settled by the
// comparison with Python.
const std::regex Iso_Date(R"(\d{4}-\d{2}-\d{2})");

// Dates as days since 1899-12-30, written both ways.
const char* Date_Check = R"(
import json, sys
from datetime import datetime, timedelta
epoch = datetime(1899, 12, 30)
out = []
for d in json.loads(sys.argv[1]):
    t = epoch + timedelta(days=d)
    out.append([t.strftime('%Y-%m-%d'), f'{t.month}/{t.day}/{t.year}'])
print(json.dumps({'dates': out}))
)";

}  // namespace

// These helpers need neither a database nor a chart, so the test runs without the fixture.
TEST(Time_Series_Parts, ValueLabelsDateIntervalsAndBarWidths)
{
    // The user format is global to the process. It is put back after the label cases so that later
    // tests do not inherit the fixed one.
    const TFormatSettings saved = User_Format;
    Set_User_Format(Fixed_Format);
    // Plain notation drops trailing zeros and rounds, 123.4567891 giving 123.456789, while the
    // large 1234567 and the small 0.000125 switch to an exponent.
    for (const auto& [v, text] : {std::pair{0.0, "0"}, {0.5, "0.5"}, {123.4567891, "123.456789"}, {-2.25, "-2.25"},
                                  {1234567.0, "1.234567E+06"}, {0.000125, "1.25E-04"}})
        EXPECT_EQ(Time_Series_Value_Label(v), text) << v;
    Set_User_Format(saved);

    // The expected counts agree with the whole days in the span, held between 1 and 5: 3.5 days
    // give 3, 390 days stop at 5, and half a day still gives 1.
    EXPECT_EQ(Time_Series_Date_Intervals(10, 12), 2);
    EXPECT_EQ(Time_Series_Date_Intervals(10, 13.5), 3);
    EXPECT_EQ(Time_Series_Date_Intervals(10, 15), 5);
    EXPECT_EQ(Time_Series_Date_Intervals(10, 400), 5);
    EXPECT_EQ(Time_Series_Date_Intervals(10, 10.5), 1);

    // The gaps are 100, 0, 60 and 240. Half the smaller usable gap is expected: the point at 160
    // lies between 60 and 240 and gets 30, and the last one has only 240 to its left and gets 120.
    const std::vector<double> x = {0, 100, 100, 160, 400};
    struct TCase {
        std::size_t I;
        double Half;
    };
    // The same date twice: the zero gap gives way to the other neighbour's, or to 5.
    for (const TCase& k : {TCase{0, 50}, TCase{1, 50}, TCase{2, 30}, TCase{3, 30}, TCase{4, 120}})
        EXPECT_DOUBLE_EQ(Time_Series_Bar_Half_Width(x, k.I), k.Half) << k.I;
    // A lone point has no gap at all and falls back to 25. That differs from two points on one
    // date, whose only gap is zero and which get 5.
    EXPECT_DOUBLE_EQ(Time_Series_Bar_Half_Width({7}, 0), 25);
    EXPECT_DOUBLE_EQ(Time_Series_Bar_Half_Width({7, 7}, 0), 5);
}

namespace {

// Gives the tests one constituent, PCB, with six samples in three wells between 2020-01-05 and
// 2020-03-15. The datasheet fixture further down builds on it for the helpers and the environment,
// and reads its own table instead of these samples.
class Time_Series : public Logplots_Env {
protected:
    void SetUp() override
    {
        Logplots_Env::SetUp();
        Sql("INSERT INTO TmIntervalType (Name, Units, Visible) VALUES ('PCB', 'ug/L', 1)");
        // EX-1 has three samples, EX-2 two and EX-3 one. The zero in EX-2 is there for the
        // logarithmic case, which cannot plot it, and the 09:00 sample is the one that does not
        // fall on midnight.
        const struct {
            const char* Well;
            const char* Date;
            double Value;
        } samples[] = {{"EX-1", "2020-01-05 09:00:00", 5}, {"EX-1", "2020-02-10 00:00:00", 8},
                       {"EX-1", "2020-03-15 00:00:00", 3}, {"EX-2", "2020-01-20 00:00:00", 12},
                       {"EX-2", "2020-03-01 00:00:00", 0},  {"EX-3", "2020-02-01 00:00:00", 2}};
        // The SELECT finds the well and the constituent by name, so no ids are needed here. A name
        // that matches nothing would insert no row and raise no error; the sample would just be
        // absent from the chart.
        for (const auto& r : samples)
            dm->dmConnection.ExecSQL(
                "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) "
                "SELECT l.BhId, t.TmIntervalTypeId, 1, 2, :d, :v FROM Location l, TmIntervalType t "
                "WHERE l.Name = :w AND t.Name = 'PCB'",
                {TVariant(std::string(r.Date)), TVariant(r.Value), TVariant(std::string(r.Well))});
        Set("TDATA_TIME_SERIES", "TRACK", "PCB");
        // With this on, samples of one well on one day are combined. Switched off, two such
        // samples make the run fail, which the repeat-sample test relies on.
        Set("TDATA_TIME_SERIES", "COMBINE", "1");
    }
    // Recorded calls carry a layer id as their first argument, and this map turns it into the
    // layer's name. Build it after the drawing run, when the chart has its layers; the lookups use
    // at(), so an id that is not in the chart throws.
    std::map<std::int64_t, std::string> Layer_Names(Zb2D_Object& Doc)
    {
        std::map<std::int64_t, std::string> names;
        for (int i = 0; i < Doc.Header().LayerCount(); ++i)
            names[Doc.Header().GetLayerID(i)] = Doc.Header().GetLayerName(i);
        return names;
    }
    // Returns one pair per day, in the order given: element 0 is the yyyy-mm-dd form, element 1
    // the m/d/yyyy form without leading zeros.
    QJsonArray Python_Dates(const std::vector<double>& Days)
    {
        std::ostringstream list;
        // Seventeen significant digits carry a double through text and back without loss, so
        // Python sees the same fraction of a day.
        list.precision(17);
        list << "[";
        for (std::size_t i = 0; i < Days.size(); ++i) list << (i ? "," : "") << Days[i];
        list << "]";
        return Python_Json(Date_Check, {list.str()})["dates"].toArray();
    }
};

}  // namespace

TEST_F(Time_Series, TdataWellsGetTheirPanelsColoursAndDates)
{
    Set("TDATA_TIME_SERIES", "LAYOUT", "1");
    Zb2D_Object chart(zbChart);
    // The recorder is not handed to the compiler, so it has to exist before Process starts in
    // order to catch the drawing calls.
    TRecording_Object_Factory recorder;
    TTdataTimeSeriesCompiler c;
    c.Zb2D = &chart;
    ASSERT_TRUE(c.Process()) << Logged();
    const auto layers = Layer_Names(chart);

    // Circles of radius 16 in the palette's first three colours, one per sample and day.
    std::map<std::string, std::set<std::string>> colours;
    std::map<std::string, int> circles;
    for (const TArgs& a : Calls(recorder, "Save_Circle")) {
        const std::string layer = layers.at(std::stoll(a[0]));
        // Colours are gathered in a set and compared as a whole, so a single circle in a wrong
        // colour on the well's layer fails the test.
        colours[layer].insert(a[5]);
        ++circles[layer];
        EXPECT_EQ(a[3], "16");
    }
    // Recorded colours are decimal text, hence to_string: 0xFF0000 is compared as 16711680.
    EXPECT_EQ(colours["T-Data Time Series - EX-1"], (std::set<std::string>{std::to_string(0xFF0000)}));
    EXPECT_EQ(colours["T-Data Time Series - EX-2"], (std::set<std::string>{std::to_string(0x0000FF)}));
    EXPECT_EQ(colours["T-Data Time Series - EX-3"], (std::set<std::string>{std::to_string(0x008000)}));
    EXPECT_EQ(circles["T-Data Time Series - EX-1"], 3);

    // Three panels 1000 high at a pitch of 1350, the first on top: their value axes.
    std::set<std::pair<double, double>> axes;
    // A value axis is picked out by its exact pen and by both X coordinates, arguments 2 and 4,
    // being 0. Arguments 3 and 5 are the Y ends. The set ignores drawing order and repeated lines.
    for (const TArgs& a : Calls(recorder, "Save_Line"))
        if (layers.at(std::stoll(a[0])) == "T-Data Time Series - Axes and Legend" && a[2] == "0" && a[4] == "0" &&
            a[1] == "SOLID/1/0/0.00")
            axes.insert({std::stod(a[3]), std::stod(a[5])});
    EXPECT_EQ(axes, (std::set<std::pair<double, double>>{{0, 1000}, {1350, 2350}, {2700, 3700}}));

    // 2020-01-05 to 2020-03-15 in five steps, per panel, as Python's datetime writes them.
    const std::vector<std::string> labels = Texts_Like(recorder, Iso_Date);
    // Three panels with six dates each, because five steps have six ends.
    ASSERT_EQ(labels.size(), 18u);
    const double d0 = Encode_Date(2020, 1, 5), d1 = Encode_Date(2020, 3, 15);
    std::vector<double> days;
    // The span is 70 days, so the steps are 14 days long: January 5, January 19, February 2 and so
    // on to March 15.
    for (int j = 0; j <= 5; ++j) days.push_back(d0 + (d1 - d0) * j / 5);
    REQUIRE_PYTHON();
    const QJsonArray py = Python_Dates(days);
    // Only the first six labels are compared with Python; the other twelve are covered by the
    // count above.
    for (int j = 0; j <= 5; ++j)
        EXPECT_EQ(labels[static_cast<std::size_t>(j)], py[j].toArray()[0].toString().toStdString());

    // The title must match in full, quotes included. For the subtitle only the start is checked,
    // which holds the constituent and its units.
    bool title = false, subtitle = false;
    for (const TArgs& a : Calls(recorder, "Save_Text")) {
        title = title || a[10] == "\"PCB - T-Data Time Series\"";
        subtitle = subtitle || Unquoted(a[10]).rfind("PCB (ug/L); ", 0) == 0;
    }
    EXPECT_TRUE(title && subtitle);
}

TEST_F(Time_Series, LogScaleLimitsAndRepeatSamples)
{
    // Message may turn up in the log or as text on the chart: the first two cases expect a log
    // line, the third a label drawn beside the data. The loop therefore searches both places.
    struct TCase {
        const char* What;
        const char* Log;
        const char* Limit;
        bool Ok;
        const char* Message;
    };
    // The one omitted value is the 0 of EX-2 on 2020-03-01. It is a warning and the chart is still
    // drawn, whereas a limit of 0 on the same scale stops the run.
    for (const TCase& k :
         {TCase{"zero breaks a log curve", "1", "", true,
                "Warning: T-Data Time Series omitted 1 combined values invalid for the selected scale; curves break at "
                "these dates."},
          TCase{"a zero limit on a log scale", "1", "0", false,
                "Error: Reference limit must be finite and positive on a logarithmic scale."},
          TCase{"a zero limit on a linear scale", "0", "0", true, "Reference limit = 0"}}) {
        SCOPED_TRACE(k.What);
        // Without clearing, a message left by an earlier case could satisfy the check of this one.
        log.Lines.clear();
        Set("TDATA_TIME_SERIES", "LOG_SCALE", k.Log);
        // This tests the first character, not the number: the limit "0" starts with the digit,
        // which is not the terminator, and so switches the threshold on.
        Set("TDATA_TIME_SERIES", "THRESHOLD_ENABLED", *k.Limit ? "1" : "0");
        Set("TDATA_TIME_SERIES", "THRESHOLD", k.Limit);
        Zb2D_Object chart(zbChart);
        TRecording_Object_Factory recorder;
        TTdataTimeSeriesCompiler c;
        c.Zb2D = &chart;
        // A wrong result does not end the case here, so the message is still checked and the log
        // is still shown.
        EXPECT_EQ(c.Process(), k.Ok) << Logged();
        bool said = log.Has(k.Message);
        for (const TArgs& a : Calls(recorder, "Save_Text")) said = said || Unquoted(a[10]) == k.Message;
        EXPECT_TRUE(said) << Logged();
    }
    // Two samples of EX-3 on one day without a same-date method.
    Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) SELECT l.BhId, "
        "t.TmIntervalTypeId, 3, 4, '2020-02-01 15:00:00', 4 FROM Location l, TmIntervalType t WHERE l.Name = 'EX-3'");
    // The new sample is at 15:00 and the existing one at midnight. They count as the same day
    // although their times differ, and with combining off nothing decides between 2 and 4.
    Set("TDATA_TIME_SERIES", "COMBINE", "0");
    // The last case of the loop left the threshold on and the scale linear. Only the threshold has
    // to be undone so that the repeat samples are the sole reason to fail.
    Set("TDATA_TIME_SERIES", "THRESHOLD_ENABLED", "0");
    Zb2D_Object chart(zbChart);
    TTdataTimeSeriesCompiler c;
    c.Zb2D = &chart;
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(log.Has("Error: Multiple qualifying samples in well \"EX-3\" on 2020-02-01. Choose a same-date method"))
        << Logged();
}

TEST_F(Time_Series, ThirteenWellsReuseThePaletteWithTheNextLineStyleAndOneSampleSpansTwoDays)
{
    std::vector<TWellTimeSeries> wells;
    // The series are built by hand and go straight to Draw, so thirteen wells need no rows in the
    // database. All share one date and the value 10, which also makes both axes degenerate.
    for (int w = 0; w < 13; ++w) wells.push_back({"W" + std::to_string(w), {{Encode_Date(2021, 6, 1), 10}}});
    Zb2D_Object chart(zbChart);
    TRecording_Object_Factory recorder;
    TTdataTimeSeriesCompiler c;
    c.Zb2D = &chart;
    ASSERT_TRUE(c.Draw(wells, "T", "S", false, false, false, 0, ""));
    std::vector<std::string> legend;
    // Legend samples are recognised by their position, the first Y lying below -200, and come out
    // in the order of the wells.
    for (const TArgs& a : Calls(recorder, "Save_Line"))
        if (std::stod(a[3]) < -200) legend.push_back(a[1]);
    ASSERT_EQ(legend.size(), 13u);
    // Twelve colours are available. Wells 0 to 11 use them with a solid line; well 12 starts again
    // at the first colour, and the dash is what tells it from well 0.
    EXPECT_EQ(legend[0], New_LType(0xFF0000, 2, psSolid).AsString());
    EXPECT_EQ(legend[11], New_LType(0x000000, 2, psSolid).AsString());
    EXPECT_EQ(legend[12], New_LType(0xFF0000, 2, psDash).AsString());
    // One date: a day either side in two intervals; one value: 10 -/+ 0.05 x max(1, 0.1).
    EXPECT_EQ(Texts_Like(recorder, Iso_Date), (std::vector<std::string>{"2021-05-31", "2021-06-01", "2021-06-02"}));
    const TFormatSettings saved = User_Format;
    std::vector<std::string> values;
    // Value labels are the texts at X = -75. The axis runs from 9.95 to 10.05, so a single value
    // still gets a scale with some height.
    for (const TArgs& a : Calls(recorder, "Save_Text"))
        if (std::stod(a[1]) == -75) values.push_back(Unquoted(a[10]));
    Set_User_Format(saved);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values.front(), Time_Series_Value_Label(9.95));
    EXPECT_EQ(values.back(), Time_Series_Value_Label(10.05));
}

TEST_F(Time_Series, TheTdataCommandWritesItsChartAndPicture)
{
    // The script holds one command block with its output settings between the EXECUTE and END
    // lines, and goes through the command runner instead of calling the compiler directly.
    const std::string text = "EXECUTE: 1 TDATATIMESERIES_CMD T-Data Time Series\r\n" +
                             Diagram_Output("TDATATIMESERIES", "pcb") + "END: TDATATIMESERIES_CMD\r\n\r\n";
    ASSERT_EQ(Run("pcb", text), 0) << Logged();
    ASSERT_TRUE(std::filesystem::exists(folder + "pcb.Vn2D") && std::filesystem::exists(folder + "pcb.png"))
        << Logged();
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    // More than one colour means that something was drawn on the background; a blank picture would
    // have just one.
    EXPECT_GT(Python_Json(Picture_Colours, {folder + "pcb.png"})["colours"].toInt(), 1);
}

namespace {

// The table both as comma-separated text and, through openpyxl, as a workbook with real dates.
const char* Table_Rows[][3] = {{"1/5/2024", "3.5", "10"}, {"1/6/2024", "4", ""},  {"not a date", "1", "1"},
                               {"1/9/2024", "2.5", "12"}, {"2/1/2024", "5", "0"}};

// Takes the output path and the rows as JSON. A date that does not split into three whole numbers
// raises ValueError and stays text, so "not a date" reaches the workbook as a text cell, and a
// missing flow becomes an empty cell. The empty object printed at the end gives Python_Json
// something to parse.
const char* Workbook_Writer = R"(
import json, sys
from datetime import datetime
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
ws.append(['Date', 'Level', 'Flow'])
for d, a, b in json.loads(sys.argv[2]):
    try:
        m, day, y = (int(p) for p in d.split('/'))
        d = datetime(y, m, day)
    except ValueError:
        pass
    ws.append([d, float(a), float(b) if b else None])
wb.save(sys.argv[1])
print(json.dumps({}))
)";

// Writes the table to a text file and selects two of its columns: Level as item 1 and Flow as item
// 2. Tests change single settings and draw again through Draw_Calls.
class Datasheet_Time_Series : public Time_Series {
protected:
    void SetUp() override
    {
        Time_Series::SetUp();
        const TFormatSettings f = Fixed_Format;
        // The old format has to be saved before the fixed one is set. The table's slashed dates
        // and decimal points are read under the format in force.
        saved = User_Format;
        Set_User_Format(f);
        // Binary mode keeps each "\r\n" as written; text mode on Windows would turn it into
        // "\r\r\n".
        std::ofstream csv(folder + "series.csv", std::ios::binary);
        csv << "Date,Level,Flow\r\n";
        for (const auto& r : Table_Rows) csv << r[0] << "," << r[1] << "," << r[2] << "\r\n";
        // Closing flushes the rows to disk before a compiler opens the same file.
        csv.close();
        const std::string S = "TIME_SERIES";
        Set(S, "DATA_SOURCE", "1");
        Set(S, "SOURCE_FILE", folder + "series.csv");
        Set(S, "SOURCE_DELIMITER", "1");
        Set(S, "SOURCE_HEADINGS", "1");
        Set(S, "PLOT_01", "1");
        // Column numbers are one ahead of the position in the file: the date is column 2, Level 3
        // and Flow 4.
        Set(S, "COLUMN_01", "3");
        Set(S, "PLOT_02", "1");
        Set(S, "COLUMN_02", "4");
        // Mode 2 is the logarithmic scale, on which the 0 in the last row of Flow cannot be
        // plotted.
        Set(S, "SCALE_MODE_02", "2");
    }
    void TearDown() override
    {
        Set_User_Format(saved);
        Time_Series::TearDown();
    }
    // The recorded calls of one run, or empty when it failed.
    std::vector<std::string> Draw_Calls()
    {
        // Sheet, chart and recorder are new for each call, so two runs can be compared without
        // anything carried over from the first.
        TSuperGrid sheet(Generic_Personality);
        Zb2D_Object chart(zbChart);
        TRecording_Object_Factory recorder;
        TTime_Series_Compiler c;
        c.Zb2D = &chart;
        c.SuperGrid = &sheet;
        // An empty result stands for failure, which is why callers check for it before they look
        // at the calls.
        if (!c.Process()) return {};
        // The data comes from a file, yet the compiler must leave the caller's sheet pointer in
        // place.
        EXPECT_EQ(c.SuperGrid, &sheet);
        // Layer ids are unique per run: name the layers instead.
        const auto layers = Layer_Names(chart);
        std::vector<std::string> out;
        for (const std::string& call : recorder.Calls) {
            TArgs a = TRecording_Object_Factory::Arguments(call);
            // Rebuilds the call with the layer name in place of the id. The other arguments keep
            // their positions, so the result can be split again and indexed as usual.
            std::string line = call.substr(0, call.find('(')) + "(" + layers.at(std::stoll(a[0]));
            for (std::size_t i = 1; i < a.size(); ++i) line += ", " + a[i];
            out.push_back(line + ")");
        }
        return out;
    }
    TFormatSettings saved;
};

}  // namespace

TEST_F(Datasheet_Time_Series, PanelsDatesAndBreaksOfTheSheetsColumns)
{
    const std::vector<std::string> calls = Draw_Calls();
    ASSERT_FALSE(calls.empty()) << Logged();
    // Two panels over a height of 5000 / 1.5: their frames' bottom edges.
    const double H = 5000 / 1.5, h = H / 2;
    // Edges are rounded to whole units because the recorded text need not reproduce a fraction
    // exactly: the upper frame starts at 1666.67 and is looked up as 1667.
    std::set<long> bottoms;
    std::vector<TArgs> lines, texts;
    for (const std::string& c : calls) {
        if (c.rfind("Save_Line(", 0) == 0) lines.push_back(TRecording_Object_Factory::Arguments(c));
        if (c.rfind("Save_Text(", 0) == 0) texts.push_back(TRecording_Object_Factory::Arguments(c));
    }
    for (const TArgs& a : lines)
        if (a[1] == "SOLID/1/8421504/0.00" && a[2] == "0" && a[4] == "5000" && a[3] == a[5])
            bottoms.insert(std::lround(std::stod(a[3])));
    EXPECT_TRUE(bottoms.count(std::lround(H - h)) && bottoms.count(0)) << bottoms.size();

    // Four dated rows (the bad date is skipped): ticks at each, labelled "m/d/yyyy" above and
    // below, at x in proportion to the time from the first.
    std::vector<std::string> labels;
    std::vector<double> xs;
    // The dates are written above and below the panels. A negative Y keeps the lower row only, so
    // four labels are expected and not eight.
    for (const TArgs& a : texts)
        if (std::regex_match(Unquoted(a[10]), std::regex(R"(\d+/\d+/\d{4})")) && std::stod(a[2]) < 0) {
            labels.push_back(Unquoted(a[10]));
            xs.push_back(std::stod(a[1]));
        }
    const std::vector<double> days = {Encode_Date(2024, 1, 5), Encode_Date(2024, 1, 6), Encode_Date(2024, 1, 9),
                                      Encode_Date(2024, 2, 1)};
    REQUIRE_PYTHON();
    const QJsonArray py = Python_Dates(days);
    ASSERT_EQ(labels.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[static_cast<std::size_t>(i)], py[i].toArray()[1].toString().toStdString());
        // The first and last rows are 27 days apart and span the full width of 5000. January 6 is
        // therefore at 185.19, January 9 at 740.74 and February 1 at 5000.
        EXPECT_NEAR(xs[static_cast<std::size_t>(i)], (days[static_cast<std::size_t>(i)] - days[0]) * 5000 / 27, 1e-6);
    }

    // The flow column on a log scale: 10, an empty cell, 12 and a 0 that is not plotted leave no
    // two neighbours to join; the level joins its four values (date ticks are the vertical lines).
    int level = 0, flow = 0;
    for (const TArgs& a : lines) {
        // Curve segments use the default line type. Lines with equal X at both ends are date ticks
        // and would spoil the count.
        if (a[1] != Default_LType.AsString() || a[2] == a[4]) continue;
        const double y = std::stod(a[3]);
        (y >= H - h ? level : flow) += 1;
    }
    // Four level values in a row give three segments. In Flow the gaps fall after 10 and after 12,
    // so no segment is left.
    EXPECT_EQ(level, 3);
    EXPECT_EQ(flow, 0);
    // Neither the row with the bad date nor the unplotted 0 is worth a warning here.
    EXPECT_FALSE(log.Has("Warning")) << Logged();
}

TEST_F(Datasheet_Time_Series, AWorkbookReadsAsItsTextTwin)
{
    // The text run comes first because the fixture's settings already point to the text file; the
    // source is switched to the workbook afterwards.
    const std::vector<std::string> from_text = Draw_Calls();
    ASSERT_FALSE(from_text.empty()) << Logged();
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    QJsonArray rows;
    // The workbook is made from the same rows as the text file, so a difference can come only from
    // the way the two are read.
    for (const auto& r : Table_Rows) rows.append(QJsonArray{r[0], r[1], r[2]});
    const std::string book = folder + "series.xlsx";
    Python_Json(Workbook_Writer, {book, QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString()});
    Set("TIME_SERIES", "DATA_SOURCE", "2");
    Set("TIME_SERIES", "SOURCE_FILE", book);
    Set("TIME_SERIES", "SOURCE_WORKSHEET", "1");
    const std::vector<std::string> from_book = Draw_Calls();
    // Compares every call with its arguments and order, which works because Draw_Calls has
    // replaced the layer ids by names.
    EXPECT_EQ(from_book, from_text) << Logged();
}

TEST_F(Datasheet_Time_Series, ItemsWithoutUsableColumnsAreDroppedWithTheirWarnings)
{
    // Column 2 is the date column itself, so item 2 has no data to plot.
    Set("TIME_SERIES", "COLUMN_02", "2");
    Set("TIME_SERIES", "PLOT_03", "1");
    Set("TIME_SERIES", "COLUMN_03", "4");
    Set("TIME_SERIES", "SCALE_MODE_03", "1");
    // Equal limits are the edge case: the maximum has to be greater than the minimum, and 5 to 5
    // leaves no range.
    Set("TIME_SERIES", "MANUAL_MIN_03", "5");
    Set("TIME_SERIES", "MANUAL_MAX_03", "5");
    // Item 1 is still usable, so the chart is drawn although two items were dropped.
    EXPECT_FALSE(Draw_Calls().empty());
    EXPECT_TRUE(log.Has("Warning: Time Series item 2 must reference a numeric column after the date/time column."));
    EXPECT_TRUE(log.Has("Warning: Time Series item 3 manual maximum must be greater than its minimum.")) << Logged();
    // Item 2 stays switched on but still names the date column. With items 1 and 3 off no usable
    // column is left, and the run fails.
    Set("TIME_SERIES", "PLOT_01", "0");
    Set("TIME_SERIES", "PLOT_03", "0");
    EXPECT_TRUE(Draw_Calls().empty());
    EXPECT_TRUE(log.Has("Warning: Time Series requires at least one selected data column.")) << Logged();
}
