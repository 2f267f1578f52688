// The hydrograph (333) through the executor on datasheet series: the dated-series extractor,
// a D2 of one sample left out, the bar titles between hyphens, month labels every third month,
// each series placing its marks from the options; and the billboard commands that are not
// built yet.

#include "compilers/timegraphs/Date_Amount.h"
#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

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

class Hydrograph : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Time_Graph_Commands::Register_Commands, std::move(outputs),
                      "[HYDROGRAPH]\nDATE_COLUMN=2\nD1_COLUMN=3\nD2_COLUMN=4\nWIDTH=10\nHEIGHT=5\nLABEL_SIZE=1\n"
                      "D1_TITLE=Rain\nD2_TITLE=Level\nD1_POINTS=1\nD2_POINTS=1\n");
        Write_Opt_Bool(nullptr, Command_Name_Of(333, true), "OUTPUT_2D_DISPLAY", false);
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
    // Rows of (date, D1, D2); empty texts stay empty cells.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(5, static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    static std::string Day(int y, int m, int d) { return Date_To_Text(Encode_Date(y, m, d), User_Format); }
    // Texts at angle 90 beside the plot: the value labels of one axis.
    static int Value_Labels(const TRecording_Object_Factory& f, bool right)
    {
        int n = 0;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) {
            const std::vector<double> p = Numbers(c, 1, 3);
            n += p[2] == 90 && (right ? p[0] > 10 : p[0] < 0) && p[1] >= 0 && p[1] <= 5;
        }
        return n;
    }
    TSuperGrid sheet;
    TFormatSettings saved_format;
};

}  // namespace

TEST_F(Hydrograph, DatedSeriesKeepsRowsWithDateAndValueSorted)
{
    sheet.Clear(4, 5);
    const std::vector<std::vector<std::string>> rows = {
        {Date_To_Text(Encode_Date(2021, 3, 1), User_Format), "7"},
        {Date_To_Text(Encode_Date(2021, 1, 1), User_Format), ""},
        {Date_To_Text(Encode_Date(2021, 2, 1), User_Format), "-2"},
        {"", "9"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 2; ++c) sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    TDate_Amount_Extractor e(&sheet);
    e.X_Column = 2;
    e.Y_Column = 3;
    ASSERT_TRUE(e.ProcessMe());
    ASSERT_EQ(e.Dat.List.size(), 2u);
    EXPECT_EQ(e.Dat.List[0].Sample_Date, Encode_Date(2021, 2, 1));
    EXPECT_EQ(e.Dat.List[1].Amount, 7);
    EXPECT_EQ(e.Dat.Y_Min, -2);
    EXPECT_EQ(e.Dat.X_Max, Encode_Date(2021, 3, 1));

    TSuperGrid empty;
    empty.Clear(4, 1);
    TDate_Amount_Extractor none(&empty);
    none.X_Column = 2;
    none.Y_Column = 3;
    none.ProcessMe();
    EXPECT_TRUE(none.Dat.List.empty());
    EXPECT_EQ(none.Dat.X_Min, 1e27);
    EXPECT_EQ(none.Dat.Y_Max, -1e27);
}

// D2 with one sample: only D1's axis and symbols, the frame and both titles.
TEST_F(Hydrograph, SeriesOfOneSampleOnTheRightIsNotDrawn)
{
    Fill({{Day(2021, 1, 1), "1", "40"}, {Day(2021, 2, 1), "3", ""}, {Day(2021, 3, 1), "2", ""}});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(333, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(f.Calls_Named({"Save_Symbol"}).size(), 3u);
    EXPECT_GT(Value_Labels(f, false), 0);
    EXPECT_EQ(Value_Labels(f, true), 0);
    std::vector<std::string> texts;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) texts.push_back(Text_Of(c));
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end() - 1), (std::vector<std::string>{"Rain", "Level"}));
}

// Bars on both sides: each title reads -T-, once.
TEST_F(Hydrograph, BarTitlesReadBetweenHyphens)
{
    Write_Opt_Bool(nullptr, "HYDROGRAPH", "D1_BARGRAPH", true);
    Write_Opt_Bool(nullptr, "HYDROGRAPH", "D2_BARGRAPH", true);
    Fill({{Day(2021, 1, 1), "1", "40"}, {Day(2021, 2, 1), "3", "42"}});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(333, &sheet)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> texts;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) texts.push_back(Text_Of(c));
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end() - 1), (std::vector<std::string>{"-Rain-", "-Level-"}));
    // Two bars per series and one key bar per side.
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 6u);
}

// Months every 3 over two years, from the first month start inside the padded range.
TEST_F(Hydrograph, MonthStyleMarksEveryThirdMonth)
{
    Write_Opt_Int(nullptr, "HYDROGRAPH", "LABEL_STYLE", 4);
    Write_Opt_Double(nullptr, "HYDROGRAPH", "LABEL_INTERVAL", 3);
    Fill({{Day(2020, 1, 10), "1", ""}, {Day(2022, 1, 10), "2", ""}});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(333, &sheet)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> labels;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) {
        const std::vector<double> p = Numbers(c, 1, 3);
        if (p[1] < 0 && p[2] == 0) labels.push_back(Text_Of(c));
    }
    // The margins (1 % twice, 14.8 days) reach back to 26 December 2019 and on to 24 January 2022.
    std::vector<std::string> expected;
    for (int m = 13; m <= 37; m += 3) {
        const TDateTime t = Encode_Date(2019 + (m - 1) / 12, (m - 1) % 12 + 1, 1);
            expected.push_back(Date_To_Text(t, User_Format) + " " + Format_Date_Time(User_Format.ShortTimeFormat, t, User_Format));
    }
    EXPECT_EQ(labels, expected);
}

// Minute ticks that fit: both series tick every hour; the second does not take the first's
// converted interval as minutes again.
TEST_F(Hydrograph, EachSeriesStartsFromTheOptions)
{
    Write_Opt_Int(nullptr, "HYDROGRAPH", "TICK_STYLE", 1);
    Write_Opt_Double(nullptr, "HYDROGRAPH", "TICK_INTERVAL", 60);
    Fill({{Day(2021, 1, 1), "1", "40"}, {Day(2021, 1, 3), "3", "42"}});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(333, &sheet)) << ::testing::PrintToString(log.Lines);
    int bottom = 0, top = 0;
    for (const std::string& c : f.Calls_Named({"Save_Line"})) {
        const std::vector<double> p = Numbers(c, 2, 4);
        if (p[0] != p[2]) continue;
        bottom += p[1] == 0 && p[3] < 0;
        top += p[1] == 5 && p[3] > 5;
    }
    EXPECT_EQ(bottom, 49);
    EXPECT_EQ(top, bottom);
}

TEST_F(Hydrograph, BillboardCommandsAreNotBuiltYet)
{
    for (int command : {783, 117}) {
        SCOPED_TRACE(command);
        log.Lines.clear();
        EXPECT_FALSE(Run(command, &sheet));
        EXPECT_TRUE(log.Has("Error: Google Earth billboards are not built yet.")) << ::testing::PrintToString(log.Lines);
    }
}
