// The box plot: the five statistics against numpy's percentiles, the decade
// axis of a logarithmic plot, the drawn value axis and series names (readable, apart, under the
// base line), and command 1065 through the executor in batch mode: a series
// wholly outside the cutoffs keeps its place, the saved chart reloads and its PNG decodes, and
// no used series is an error; one box per borehole (1069) on pages of their own, and the question
// before several pages.

#include "compilers/stats/Box_Plot.h"

#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "compilers/stats/Stats_Commands.h"
#include "database/VnDmF.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

namespace {

// The last Count numbers of a recorded call (its trailing "true"/"false" dropped first).
std::vector<double> Tail(const std::string& call, std::size_t count, bool drop_flag = true)
{
    std::vector<std::string> parts = TRecording_Object_Factory::Arguments(call);
    if (drop_flag) parts.pop_back();
    std::vector<double> out;
    for (std::size_t i = parts.size() - count; i < parts.size(); ++i) out.push_back(std::stod(parts[i]));
    return out;
}

std::string Text_Of(const std::string& call)
{
    const std::size_t b = call.find('"'), e = call.find('"', b + 1);
    return call.substr(b + 1, e - b - 1);
}

class Box_Plot : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Stats_Commands::Register_Commands, std::move(outputs),
                      "[BOX_PLOT]\nDIAGRAM_WIDTH=1\nLABEL_SIZE=2\nPLOT_LABELS=1\n");
        root = Command_Name_Of(1065, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Set_User_Format(saved_format);
        Compiler_Test_Env::TearDown();
    }
    // Columns 2.. hold the series, titled in the header row; empty texts are empty cells.
    void Fill(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& columns)
    {
        std::size_t rows = 0;
        for (const auto& c : columns) rows = std::max(rows, c.size());
        sheet.Clear(2 + static_cast<int>(columns.size()), static_cast<int>(rows) + 2);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int col = 2 + static_cast<int>(c);
            sheet.Add(col, 0, titles[c]);
            for (std::size_t r = 0; r < columns[c].size(); ++r)
                sheet.Add(col, sheet.FixedRows() + static_cast<int>(r), columns[c][r]);
            const std::string s = Box_Plot_Suffix(static_cast<int>(c) + 1);
            Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + s, true);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + s, col);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLOR" + s, 0x00C000);
        }
    }
    std::string root;
    TSuperGrid sheet;
    TFormatSettings saved_format;
};

}  // namespace

// The five statistics against numpy: minimum, numpy.percentile at 25, 50 and 75 (its default
// linear interpolation) and maximum, for every length 1 to 8 of a mixed pool, 1 .. 8 and data
// symmetric about their median, whose box is symmetric too.
TEST(Box_Plot_Stats, MatchNumpyPercentiles)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::vector<double> pool = {7.5, -2, 13, 4.25, 0, 9, 21, 3};
    std::vector<std::vector<double>> samples;
    for (std::size_t n = 1; n <= pool.size(); ++n) samples.emplace_back(pool.begin(), pool.begin() + static_cast<long>(n));
    const std::vector<std::vector<double>> symmetric = {
        {1, 2, 3, 4, 5, 6, 7, 8}, {-3, -1, 0, 1, 3}, {10, 11, 15, 19, 20, 0.5, 29.5}, {2.5, 4, 6, 7.5, 1, 9}};
    samples.insert(samples.end(), symmetric.begin(), symmetric.end());
    std::ostringstream script;
    script << "import numpy\nsamples = [\n";
    for (const auto& v : samples) {
        script << "    [";
        for (double x : v) script << x << ", ";
        script << "],\n";
    }
    script << "]\nfor v in samples:\n"
              "    q = numpy.percentile(v, [25, 50, 75])\n"
              "    print(' '.join(repr(float(x)) for x in [min(v), q[0], q[1], q[2], max(v)]))\n";
    std::string out;
    TempFolder tmp;
    ASSERT_TRUE(Run_Python(tmp.file("box.py"), script.str(), out)) << out;
    std::istringstream lines(out);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        SCOPED_TRACE(::testing::PrintToString(samples[k]));
        std::vector<double> v = samples[k];
        const TOutData o = Box_Stats_Of(v);
        double e[5];
        for (double& x : e) lines >> x;
        ASSERT_TRUE(lines) << out;
        const double got[5] = {o.min, o.q25, o.median, o.q75, o.max};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], e[i], 1e-12 * std::max(1.0, std::fabs(e[i]))) << i;
        if (k >= samples.size() - symmetric.size())
            EXPECT_NEAR(o.median - o.q25, o.q75 - o.median, 1e-12) << "a symmetric box";
    }
    std::vector<double> eight = {8, 7, 6, 5, 4, 3, 2, 1};
    const TOutData o = Box_Stats_Of(eight);
    EXPECT_EQ(o.q25, 2.75);
    EXPECT_EQ(o.median, 4.5);
    EXPECT_EQ(o.q75, 6.25);
    std::vector<double> none;
    EXPECT_EQ(Box_Stats_Of(none).min, -1e27);
}

// The statistics are read from selected order statistics, not a sorted copy: on longer series
// in any order, with and without ties, they equal those of the fully sorted values exactly.
TEST(Box_Plot_Stats, EqualTheSortedValuesExactly)
{
    std::mt19937 gen(163);
    std::uniform_real_distribution<double> spread(-1e3, 1e3);
    std::uniform_int_distribution<int> few(0, 6);
    const auto quantile = [](const std::vector<double>& s, double p) {
        const double at = p * static_cast<double>(s.size() - 1);
        const auto i = static_cast<std::size_t>(at);
        return at > static_cast<double>(i) ? s[i] + (at - static_cast<double>(i)) * (s[i + 1] - s[i]) : s[i];
    };
    for (const std::size_t n : {2u, 3u, 5u, 17u, 33u, 100u, 1001u, 4098u, 100003u})
        for (const bool ties : {false, true}) {
            SCOPED_TRACE(::testing::Message() << n << (ties ? " values with ties" : " values"));
            std::vector<double> v(n);
            for (double& x : v) x = ties ? few(gen) : spread(gen);
            if (n == 4098) std::sort(v.rbegin(), v.rend());
            std::vector<double> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            const TOutData o = Box_Stats_Of(v);
            EXPECT_EQ(o.min, sorted.front());
            EXPECT_EQ(o.q25, quantile(sorted, 0.25));
            EXPECT_EQ(o.median, quantile(sorted, 0.5));
            EXPECT_EQ(o.q75, quantile(sorted, 0.75));
            EXPECT_EQ(o.max, sorted.back());
            std::sort(v.begin(), v.end());
            EXPECT_EQ(v, sorted) << "the values are only reordered";
        }
}

// Data from 0.3 to 70 on a logarithmic axis: decades 0.1 .. 100 labelled with one decimal, minor
// ticks in three decades; values not above zero are dropped first.
TEST_F(Box_Plot, LogarithmicAxisRunsOverWholeDecades)
{
    Write_Opt_Bool(nullptr, "BOX_PLOT", "LOGARITHMIC", true);
    Zb2D_Object diagram(zbChart);
    TBoxPlot_Compiler boxes(1065, nullptr, false);
    boxes.Zb2D = &diagram;
    boxes.Titles = {"A", "B"};
    boxes.Data = {{0.3, 2, -5, 0, 9}, {1, 70, 30}};
    boxes.OutData.resize(2);
    boxes.CIndex = {0, 255, 255};
    boxes.Compute_Box_Stats(0);
    boxes.Compute_Box_Stats(1);
    EXPECT_EQ(boxes.OutData[0].min, 0.3);
    TRecording_Object_Factory f;
    boxes.Plot_Boxes();
    EXPECT_DOUBLE_EQ(boxes.min_y, 0.1);
    EXPECT_DOUBLE_EQ(boxes.max_y, 100);
    std::vector<std::string> labels;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) labels.push_back(Text_Of(c));
    // the decade labels, then the two titles
    EXPECT_EQ(labels, (std::vector<std::string>{"0.1", "1.0", "10.0", "100.0", "A", "B"}));
    // minor ticks: 8 per decade, a quarter of the text size long (R 3, size 2 %)
    const double v = 3 * 2.0 / 100;
    int minor = 0;
    for (const std::string& c : f.Calls_Named({"Save_Line"})) {
        const std::vector<double> p = Tail(c, 4);
        if (p[0] == 0 && std::fabs(p[2] + v / 4) < 1e-12) ++minor;
    }
    EXPECT_EQ(minor, 24);
}

namespace {

// The texts a drawn diagram shows, with the boxes the surface measured for them.
struct Shown_Text {
    std::string text;
    Rectangle_Type box;
    int angle = 0;
};

class Text_Surface : public TRecording_Surface {
public:
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override
    {
        const Rectangle_Type r = TRecording_Surface::Plot_Text(Alayer, text, FontName, FontStyle, origin, horz_align,
                                                               vert_align, color, size, angle, opaque, background,
                                                               HaloMode, HaloColor);
        Shown.push_back({text, r, angle});
        return r;
    }
    std::vector<Shown_Text> Shown;
};

bool Overlap(const Rectangle_Type& a, const Rectangle_Type& b)
{
    return a.X_Min < b.X_Max && b.X_Min < a.X_Max && a.Y_Min < b.Y_Max && b.Y_Min < a.Y_Max;
}

}  // namespace

// The example's ions, 10.3 to 1034.8 mg/L: the value axis carries a label at every major tick
// (200, 400 ... 1000, each at its own height), short names stand across under their boxes and
// long ones read upward; names sit below the base line and no two texts overlap.
TEST_F(Box_Plot, ValueAxisAndNamesCanBeRead)
{
    Write_Opt_Double(nullptr, "BOX_PLOT", "DIAGRAM_WIDTH", 1.5);
    Write_Opt_Double(nullptr, "BOX_PLOT", "LABEL_SIZE", 6);
    const std::vector<std::vector<double>> data = {{16.2, 697.9, 40}, {40.7, 416.6, 90}, {14.6, 79, 30},
                                                   {10.3, 881.2, 50}, {172.1, 562.8, 300}, {24.6, 1034.8, 60}};
    const struct {
        std::vector<std::string> titles;
        int angle;
    } cases[] = {{{"Na", "Ca", "Mg", "Cl", "HCO3", "SO4"}, 90},
                 {{"Sodium (Na)", "Calcium (Ca)", "Magnesium (Mg)", "Chloride (Cl)", "Bicarbonate (HCO3)",
                   "Sulfate (SO4)"},
                  0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles[0]);
        Zb2D_Object diagram(zbChart);
        TBoxPlot_Compiler boxes(1065, nullptr, false);
        boxes.Zb2D = &diagram;
        boxes.Titles = c.titles;
        boxes.Data = data;
        boxes.OutData.resize(data.size());
        boxes.CIndex.assign(data.size() + 1, 255);
        boxes.min_y = 1e27, boxes.max_y = -1e27;
        for (int k = 0; k < static_cast<int>(data.size()); ++k) boxes.Compute_Box_Stats(k);
        boxes.Plot_Boxes();
        Text_Surface s;
        for (int i = 0; i < diagram.Count(); ++i) diagram.Items(i)->Draw(s);

        const double R = 1034.8 - 10.3, y1 = 10.3 - R / 100;
        std::vector<std::string> values, names;
        for (const Shown_Text& t : s.Shown) {
            std::string digits = t.text;
            std::erase(digits, ',');  // the thousands separator of the user's format
            const bool number = !digits.empty() && digits.find_first_not_of("0123456789.") == std::string::npos;
            if (number) {
                values.push_back(digits);
                // each value at its own height, left of the axis
                EXPECT_NEAR((t.box.Y_Min + t.box.Y_Max) / 2, std::stod(digits), R / 50) << t.text;
                EXPECT_LT(t.box.X_Max, 0) << t.text;
            } else {
                names.push_back(t.text);
                EXPECT_EQ(t.angle, c.angle) << t.text;
                EXPECT_LT(t.box.Y_Max, y1) << t.text;
            }
        }
        EXPECT_EQ(values, (std::vector<std::string>{"200", "400", "600", "800", "1000"}));
        EXPECT_EQ(names, c.titles);
        for (std::size_t i = 0; i < s.Shown.size(); ++i)
            for (std::size_t j = i + 1; j < s.Shown.size(); ++j)
                EXPECT_FALSE(Overlap(s.Shown[i].box, s.Shown[j].box)) << s.Shown[i].text << " / " << s.Shown[j].text;
    }
}

// A series whose values all fall outside the cutoffs draws nothing but keeps its slot and title;
// the chart is saved, reloads, and its PNG decodes.
TEST_F(Box_Plot, Command1065KeepsTheEmptySeriesPlaceAndSavesTheChart)
{
    Write_Opt_Bool(nullptr, "BOX_PLOT", "FILTER", true);
    Write_Opt_Double(nullptr, "BOX_PLOT", "LOW_CUTOFF", 0);
    Write_Opt_Double(nullptr, "BOX_PLOT", "HIGH_CUTOFF", 100);
    Fill({"Cu", "Outside", "Zn"},
         {{"10", "20", "30", "40", "50"}, {"-5", "150", "", "200"}, {"60", "", "70", "80", "90", "500"}});
    const std::string saved = tmp.file("box.Vn2D"), png = tmp.file("box.png");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(1065, &sheet)) << ::testing::PrintToString(log.Lines);

    // range 10..90: R 80, three slots of g = 80 / 7
    const double g = 80.0 / 7;
    std::vector<double> title_x;
    std::vector<std::string> titles;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) {
        titles.push_back(Text_Of(c));
        title_x.push_back(std::stod(c.substr(c.find(", ") + 2)));
    }
    ASSERT_EQ(titles, (std::vector<std::string>{"Cu", "Outside", "Zn"}));
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(title_x[k], g + 1.5 * g * static_cast<double>(k), 1e-6);
    // The medians: Cu 30 and Zn 75 (500 is cut off); nothing stands at the middle slot.
    std::vector<double> medians;
    for (const std::string& c : f.Calls_Named({"Save_Line"})) {
        const std::vector<double> p = Tail(c, 4);
        const double middle = g + 1.5 * g;
        EXPECT_FALSE(p[0] > middle - g && p[2] < middle + g) << c;
        if (std::fabs((p[2] - p[0]) - 1.05 * g) < 1e-6) medians.push_back(p[1]);
    }
    EXPECT_EQ(medians, (std::vector<double>{30, 75}));

    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    EXPECT_GT(back.Count(), 10);
    ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
}

TEST_F(Box_Plot, Command1065WithoutSeriesFails)
{
    sheet.Clear(3, 4);
    EXPECT_FALSE(Run(1065, &sheet));
    bool said = false;
    for (const std::string& l : log.Lines)
        said |= l.find("Error: No box-plot data was found. Selected series: 0.") != std::string::npos;
    EXPECT_TRUE(said) << ::testing::PrintToString(log.Lines);
}

// ---- one box per borehole (1069) on a project database ----

namespace {

class Box_Plot_Boreholes : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Moisture')");
        std::string values;
        for (int i = 1; i <= 25; ++i) {
            const int id = AddBorehole("B" + std::to_string(i), 1000 + i, 2000, 500, 100);
            for (int k = 0; k < 3; ++k)
                values += std::string(values.empty() ? "" : ", ") + "(" + std::to_string(id) + ", 1, " +
                          std::to_string(10 * k) + ", " + std::to_string(10 * k + 5) + ", " +
                          std::to_string(i + k) + ")";
        }
        Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES " + values);
        // Opened after the rows are in, so that its borehole list holds them.
        Open();
        saved_dmf = dmf;
        dmf = dm.get();
        Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Moisture");
        Write_Opt_Int(nullptr, "BOX_PLOT", "BH_PER_PAGE", 10);
        Write_Opt_Bool(nullptr, "BOX_PLOT", "WARNING", true);
        Write_Opt_Double(nullptr, "BOX_PLOT", "DIAGRAM_WIDTH", 1);
        Write_Opt_Bool(nullptr, "IDATAALLBOXPLOT", "OUTPUT_2D_DISPLAY", false);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [this](Zb2D_Object&, int command) {
            pages.push_back(recorder ? recorder->Calls.size() : 0);
            EXPECT_EQ(command, 1069);
            return true;
        };
        saved_outputs = Register_Output_Services(std::move(outputs));
    }
    void TearDown() override
    {
        Register_Output_Services(std::move(saved_outputs));
        Set_Dialog_Responder(nullptr);
        Set_Dialog_Batch_Mode(false);
        dmf = saved_dmf;
        DmfFixture::TearDown();
    }
    // The median lines (black, twice the default width) drawn before each page was adorned.
    std::vector<int> Boxes_Per_Page() const
    {
        LType median = Default_LType;
        median.Color = 0;
        median.Width = 2 * Default_LType.Width;
        std::vector<int> out;
        std::size_t from = 0;
        for (std::size_t end : pages) {
            int n = 0;
            for (std::size_t i = from; i < end; ++i)
                n += recorder->Calls[i].rfind("Save_Line(", 0) == 0 &&
                     recorder->Calls[i].find(median.AsString()) != std::string::npos;
            out.push_back(n);
            from = end;
        }
        return out;
    }
    std::vector<std::size_t> pages;
    TRecording_Object_Factory* recorder = nullptr;
    Tdmf* saved_dmf = nullptr;
    TOutput_Services saved_outputs;
};

class TAnswer : public IDialogResponder {
public:
    explicit TAnswer(TModalResult r) : result(r) {}
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        asked.push_back(q.Text);
        TDialogAnswer a;
        a.ModalResult = result;
        return a;
    }
    TModalResult result;
    std::vector<std::string> asked;
};

}  // namespace

// 25 enabled boreholes at 10 per page: the message names 25, 10 and 3, and three diagrams of 10,
// 10 and 5 boxes follow.
TEST_F(Box_Plot_Boreholes, Command1069MakesOneDiagramPerPage)
{
    Set_Dialog_Batch_Mode(true);
    TRecording_Object_Factory f;
    recorder = &f;
    TMaster_Compiler master;
    master.Command = 1069;
    TBoxPlot_Compiler boxes(1069, nullptr, false);
    ASSERT_TRUE(boxes.Extract_Data_All_BHs(dttIData, master)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("There are 25 enabled boreholes to be plotted, and the program is currently configured to "
                        "print a maximum of 10 per page.  Therefore, the program will create 3 separate diagrams."))
        << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Boxes_Per_Page(), (std::vector<int>{10, 10, 5}));
    EXPECT_EQ(master.Zb2D, nullptr);
}

// Asked with OK and Cancel outside batch mode; Cancel makes no diagram and fails.
TEST_F(Box_Plot_Boreholes, CancelOnTheQuestionMakesNoDiagram)
{
    TAnswer cancel(mrCancel);
    Set_Dialog_Responder(&cancel);
    TRecording_Object_Factory f;
    recorder = &f;
    TMaster_Compiler master;
    master.Command = 1069;
    TBoxPlot_Compiler boxes(1069, nullptr, false);
    EXPECT_FALSE(boxes.Extract_Data_All_BHs(dttIData, master));
    ASSERT_EQ(cancel.asked.size(), 1u);
    EXPECT_NE(cancel.asked[0].find("There are 25 enabled boreholes"), std::string::npos);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(master.Zb2D, nullptr);

    Write_Opt_Int(nullptr, "BOX_PLOT", "BH_PER_PAGE", 0);
    EXPECT_FALSE(boxes.Extract_Data_All_BHs(dttIData, master));
    EXPECT_TRUE(log.Has("Error: Box plot boreholes-per-page must be greater than zero."));
}

// 1066: the named tracks of all enabled boreholes become series; unknown names are skipped, and
// no known name fails without a message.
TEST_F(Box_Plot_Boreholes, Command1066BoxesTheNamedTracks)
{
    Write_Opt_Int(nullptr, "BOX_PLOT", "BOREHOLES_TO_INCLUDE", 1);
    Write_Opt_String(nullptr, "IDATA_BOXPLOT", "TRACKS", "Nothing\tMoisture");
    Zb2D_Object diagram(zbChart);
    TBoxPlot_Compiler boxes(1066, nullptr, false);
    boxes.Zb2D = &diagram;
    ASSERT_TRUE(boxes.Extract_Data(dttIData)) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(boxes.OutData.size(), 1u);
    EXPECT_EQ(boxes.OutData[0].Title, "Moisture");
    EXPECT_EQ(boxes.OutData[0].min, 1);
    EXPECT_EQ(boxes.OutData[0].max, 27);
    EXPECT_EQ(boxes.Data[0].size(), 75u) << ::testing::PrintToString(log.Lines);
    EXPECT_GT(diagram.Count(), 5);

    Write_Opt_String(nullptr, "IDATA_BOXPLOT", "TRACKS", "Nothing");
    TBoxPlot_Compiler none(1066, nullptr, false);
    none.Zb2D = &diagram;
    const std::size_t lines = log.Lines.size();
    EXPECT_FALSE(none.Extract_Data(dttIData));
    EXPECT_EQ(log.Lines.size(), lines);
}
