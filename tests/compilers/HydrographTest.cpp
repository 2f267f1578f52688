// The hydrograph (333) through the executor on datasheet series: the dated-series extractor,
// a D2 of one sample left out, the bar titles between hyphens, month labels every third month,
// each series placing its marks from the options; the borehole hydrographs (118, 119) on a
// project database of water levels; and the billboard commands that are not built yet.

#include "compilers/timegraphs/Date_Amount.h"
#include "compilers/timegraphs/Hydrograph.h"
#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Billboard_Log.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

// ---- the borehole hydrographs on a project database

namespace {

// W1 and W2 enabled with water levels (W1 also one perched record), W3 disabled with water
// levels, W4 enabled without any; the datasheet holds the rain.
class Hydrograph_Boreholes : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Water'), (2, 'Perched')");
        const std::string w1 = std::to_string(AddBorehole("W1", 1000, 2000, 100, 40));
        const std::string w2 = std::to_string(AddBorehole("W2", 3000, 2000, 50, 40));
        const std::string w3 = std::to_string(AddBorehole("W3", 5000, 2000, 80, 40, -1e27, false));
        AddBorehole("W4", 7000, 2000, 60, 40);
        Sql("INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2, SampleDate) VALUES (" + w1 +
            ", 1, 10, 11, '2021-01-15 00:00:00'), (" + w1 + ", 1, 12, 13, '2021-03-01 00:00:00'), (" + w1 +
            ", 2, 3, 4, '2021-02-01 00:00:00'), (" + w2 + ", 1, 5, 6, '2021-02-01 00:00:00'), (" + w2 +
            ", 1, 6, 7, '2021-04-01 00:00:00'), (" + w3 + ", 1, 1, 2, '2021-02-01 00:00:00'), (" + w3 +
            ", 1, 2, 3, '2021-03-01 00:00:00')");
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Time_Graph_Commands::Register_Commands, std::move(outputs));
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        for (int command : {118, 119}) Write_Opt_Bool(nullptr, Command_Name_Of(command, true), "OUTPUT_2D_DISPLAY", false);
        Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", "water");
        for (const char* entry : {"DATE_COLUMN=2", "D1_COLUMN=3", "WIDTH=10", "HEIGHT=5", "LABEL_SIZE=1", "D2_POINTS=1",
                                  "TITLE=Levels", "INCLUDE_BH_NAME=1"}) {
            const std::string e = entry;
            Write_Opt_String(nullptr, "HYDROGRAPH", e.substr(0, e.find('=')), e.substr(e.find('=') + 1));
        }
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        Write_Opt_Int(nullptr, "CALLOUT", "POSITION", 6);
        Write_Opt_Double(nullptr, "CALLOUT", "OFFSET", 2);
        sheet.Clear(4, 4);
        const int months[] = {1, 2, 4};
        for (int r = 0; r < 3; ++r) {
            sheet.Add(2, sheet.FixedRows() + r, Date_To_Text(Encode_Date(2021, months[r], 1), User_Format));
            sheet.Add(3, sheet.FixedRows() + r, std::to_string(r + 1));
        }
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    bool Run(int command) { return Db_Executor_Env::Run(command, &sheet); }
    std::vector<std::string> Texts(const TRecording_Object_Factory& f) const
    {
        std::vector<std::string> out;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) out.push_back(Text_Of(c));
        return out;
    }
    TSuperGrid sheet;
    TFormatSettings saved_format;
};

}  // namespace

// 118 on the first borehole of the list: its two water levels of type "water" (the perched one
// left out), falling from 90 to 88, under the title that names it.
TEST_F(Hydrograph_Boreholes, CurrentBoreholeDrawsItsWaterLevels)
{
    dmf->qLocNames.First();
    ASSERT_EQ(dmf->qLocNames.FieldByName("Name").AsString(), "W1");
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(118)) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_GT(Numbers(symbols[0], 3, 1)[0], Numbers(symbols[1], 3, 1)[0]) << "90 in January above 88 in March";
    const std::vector<std::string> texts = Texts(f);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "W1 Levels");
}

// 119: W1 and W2 each get a hydrograph in a callout box; W3 (disabled) is left out, W4 (no water
// levels) is skipped with a warning.
TEST_F(Hydrograph_Boreholes, MapDrawsOneHydrographPerEnabledBorehole)
{
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(119)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(f.Calls_Named({"Save_Symbol"}).size(), 4u);
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 2u) << "one callout box each for W1 and W2";
    std::vector<std::string> titles;
    for (const std::string& t : Texts(f))
        if (t.find("Levels") != std::string::npos) titles.push_back(t);
    EXPECT_EQ(titles, (std::vector<std::string>{"W1 Levels", "W2 Levels", "W4 Levels"}));
    EXPECT_TRUE(log.Has("Borehole W4 has no water levels; its hydrograph is skipped.")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("Borehole W3")) << ::testing::PrintToString(log.Lines);
}

// POSITION 6, OFFSET 2, WIDTH 10, HEIGHT 5 at a 2D size of 1000: each 100 x 50 box sits 20 east of
// its borehole, centred on it, its outline 1 % wider and taller.
TEST_F(Hydrograph_Boreholes, MapBoxesSitEastOfTheirBoreholes)
{
    std::unique_ptr<TClientDataSet> holes = dmf->BoreholeData(ibhEnabled, "", "");
    ASSERT_TRUE(holes);
    std::vector<xy_type> at;
    for (holes->First(); !holes->Eof(); holes->Next())
        if (holes->FieldByName("Name").AsString() != "W4")
            at.push_back(xy_type{holes->FieldByName("ProjectX").AsFloat(), holes->FieldByName("ProjectY").AsFloat()});
    ASSERT_EQ(at.size(), 2u);
    for (std::size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(i);
        Zb2D_Object map(zbMap);
        THydrograph graph(true, &sheet, {});
        graph.Zb2D_Map = &map;
        // Only borehole i keeps its water levels.
        Sql("UPDATE Location SET Enabled = (Name = '" + std::string(i == 0 ? "W1" : "W2") + "')");
        ASSERT_TRUE(graph.Make_Map()) << ::testing::PrintToString(log.Lines);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        map.GetExtents(x0, y0, x1, y1);
        EXPECT_NEAR(x0, at[i].X + 20 - 1, 1e-6);
        EXPECT_NEAR(x1, at[i].X + 120 + 1, 1e-6);
        EXPECT_NEAR(y0, at[i].Y - 25 - 0.5, 1e-6);
        EXPECT_NEAR(y1, at[i].Y + 25 + 0.5, 1e-6);
        EXPECT_GT(map.Count(), 5);
    }
}

// ---- billboards through the installed maker

// 117: W1 and W2 become panels at their longitude and latitude; W3 (disabled) and W4 (no water
// levels) do not; one panel failing leaves the other standing, and the document is packed once.
TEST_F(Hydrograph_Boreholes, BillboardsGoToTheMakerAtEachBorehole)
{
    std::unique_ptr<TClientDataSet> dd = dmf->BoreholeData_dd(-1);
    ASSERT_TRUE(dd);
    std::map<std::string, xy_type> at;
    for (dd->First(); !dd->Eof(); dd->Next())
        at[dd->FieldByName("Name").AsString()] = {dd->FieldByName("ProjectX").AsFloat(), dd->FieldByName("ProjectY").AsFloat()};
    TBillboard_Log made;
    made.Fail_Title = "W1";
    Install_Billboard_Maker(made);
    ASSERT_TRUE(Run(117)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(made.Document_Title, "Billboards");
    ASSERT_EQ(made.Panels.size(), 2u);
    for (std::size_t i = 0; i < made.Panels.size(); ++i) {
        const TBillboard_Log::TPanel& p = made.Panels[i];
        EXPECT_EQ(p.Title, i == 0 ? "W1" : "W2");
        EXPECT_DOUBLE_EQ(p.Longitude, at[p.Title].X);
        EXPECT_DOUBLE_EQ(p.Latitude, at[p.Title].Y);
        EXPECT_GT(p.Items, 5) << p.Title;
    }
    EXPECT_EQ(made.Finished, 1);
    EXPECT_TRUE(log.Has("Borehole W4 has no water levels; its hydrograph is skipped.")) << ::testing::PrintToString(log.Lines);
}
