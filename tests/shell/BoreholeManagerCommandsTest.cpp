// The Borehole Manager's commands on the example project, run by number in batch mode as a
// playlist runs them: 120 fills the main window's datasheet with the boreholes' Location
// records (read back from a saved CSV by Python's csv module), and 59 writes the total-depth
// report to the project folder, changing depths as each fix mode allows.

#include "tests/shell/Example_Program_Env.h"

#include "commands/Master_Compiler.h"
#include "commands/Output_Files.h"
#include "core/Text_Files.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/common/Outside_Tools.h"

#include <QJsonArray>

#include <fstream>

namespace {

// Runs numbered Borehole Manager commands through TMaster_Compiler in batch mode and checks what
// they leave in the datasheet, the report file and the project database. SetUp opens the program
// and makes the Main_Datasheet service return the fixture's own sheet; Run then starts a command
// by number, and Td and Report read back its results. Run passes nothing but that number, so a
// test must write the options a command depends on first. Sheet, options and database carry over
// from one Run to the next within a test, so later steps start from what earlier ones left.
class Borehole_Manager_Commands_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        Set_Dialog_Batch_Mode(true);
        Output_Services().Main_Datasheet = [this] { return &sheet; };
    }
    bool Run(int Command)
    {
        TMaster_Compiler master;
        master.Command = Command;
        return master.Process();
    }
    double Td(const std::string& name)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT TotalDepth FROM Location WHERE Name = :n", {TVariant(name)}).AsFloat();
    }
    // The file is read afresh on each call, and a missing one gives an empty list. Stripping the
    // carriage return lets the same expected lines match files with either kind of line ending.
    std::vector<std::string> Report()
    {
        std::ifstream in(folder + "Undefined.txt");
        std::vector<std::string> r;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.push_back(l);
        }
        return r;
    }
    TSuperGrid sheet;
};

const char* Csv_Check = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
print(json.dumps({"titles": rows[0], "rows": rows[1:]}))
)";

}  // namespace

TEST_F(Borehole_Manager_Commands_Run, Command120FillsTheDatasheetWithTheLocationRecords)
{
    REQUIRE_PYTHON();
    // With 2 the three example boreholes are expected in the sheet; the 0 set further down narrows
    // the run to the one in BOREHOLE_NAME.
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 2);
    ASSERT_TRUE(Run(120)) << Logged();
    EXPECT_TRUE(sheet.Modified());
    for (const auto& [col, title] : std::vector<std::pair<int, std::string>>{
             {1, "Status"}, {2, "Borehole"}, {3, "Enabled"}, {4, "Easting"}, {5, "Northing"}, {6, "Elevation"},
             {7, "Collar Elevation"}, {8, "Total Depth"}})
        EXPECT_EQ(sheet.Cells(col, 0), title);
    EXPECT_EQ(sheet.ColUnit[4], XY_UTM_Meters);

    std::vector<std::string> lines;
    // The saved text starts at Borehole and leaves out Status, so sheet column c becomes CSV field
    // c - 2: Easting moves from 4 to 2, Total Depth from 8 to 6.
    TFormat_Converter::SuperGrid_2_StringList(sheet, lines, ',', true, true, true);
    const std::string csv = folder + "Boreholes.csv";
    ASSERT_TRUE(Save_Text_Array(csv, lines, std::nullopt));
    const QJsonObject j = Python_Json(Csv_Check, {csv});
    const QJsonArray titles = j["titles"].toArray();
    ASSERT_GE(titles.size(), 7);
    EXPECT_EQ(titles[0].toString(), "Borehole");
    EXPECT_EQ(titles[2].toString(), "Easting");
    EXPECT_EQ(titles[6].toString(), "Total Depth");
    const QJsonArray rows = j["rows"].toArray();
    ASSERT_EQ(rows.size(), 3) << Logged();
    struct Expected {
        const char* name;
        const char* e;
        const char* n;
        const char* z;
        const char* td;
    };
    // Compared as text, so the decimals count too: two for the coordinates, six for elevation and
    // depth.
    const Expected want[] = {{"EX-1", "500100.00", "4400100.00", "1620.000000", "85.000000"},
                             {"EX-2", "500350.00", "4400180.00", "1612.500000", "120.000000"},
                             {"EX-3", "500240.00", "4400420.00", "1631.000000", "64.000000"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonArray r = rows[i].toArray();
        ASSERT_GE(r.size(), 7);
        EXPECT_EQ(r[0].toString().toStdString(), want[i].name);
        EXPECT_EQ(r[2].toString().toStdString(), want[i].e);
        EXPECT_EQ(r[3].toString().toStdString(), want[i].n);
        EXPECT_EQ(r[4].toString().toStdString(), want[i].z);
        EXPECT_EQ(r[5].toString().toStdString(), "") << "no collar elevation stored";
        EXPECT_EQ(r[6].toString().toStdString(), want[i].td);
    }

    // The current borehole alone; a name that is no borehole fails with the sheet cleared.
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 0);
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-2");
    ASSERT_TRUE(Run(120)) << Logged();
    EXPECT_EQ(sheet.Cells(2, 1), "EX-2");
    // Row 2 held EX-2 after the first run, so a blank here shows that old rows are cleared and not
    // just overwritten from the top.
    EXPECT_EQ(sheet.Cells(2, 2), "");
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "Nobody");
    EXPECT_FALSE(Run(120));
    EXPECT_EQ(sheet.Cells(2, 1), "");
    EXPECT_EQ(sheet.Cells(2, 0), "Borehole");
}

TEST_F(Borehole_Manager_Commands_Run, Command59ReportsAndFixesAsEachModeAllows)
{
    struct Case {
        int fix;
        double ex1, ex3;
        const char* ex1_end;
        const char* ex3_end;
    };
    // The data ends at 85 in EX-1 and at 64 in EX-3, while the loop stores 100 (too deep) and 50
    // (too shallow). Mode 0 corrects both, mode 1 only deepens the short one, and mode 2 reports
    // without changing either.
    const Case cases[] = {
        {0, 85, 64, " - changed to 85", " - changed to 64"},
        {1, 100, 64, " - was not changed.", " - changed to 64"},
        {2, 100, 50, " - was not changed.", " - was not changed."},
    };
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 2);
    for (const Case& c : cases) {
        // Both depths are set again on each pass because the run before may have corrected them;
        // after mode 0 they would be 85 and 64, leaving mode 1 nothing to report.
        dm->dmConnection.ExecSQL("UPDATE Location SET TotalDepth = 100 WHERE Name = 'EX-1'");
        dm->dmConnection.ExecSQL("UPDATE Location SET TotalDepth = 50 WHERE Name = 'EX-3'");
        Write_Opt_Int(nullptr, "DATA_INTEGRITY", "FIXTDD", c.fix);
        ASSERT_TRUE(Run(59)) << Logged();
        ASSERT_TRUE(std::filesystem::exists(folder + "Undefined.txt")) << "the report goes to the project folder";
        const std::vector<std::string> lines = Report();
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "Total Depth Consistency",
                             std::string("Borehole 'EX-1': Total Depth is set to 100, data only extends to 85.") + c.ex1_end,
                             std::string("Borehole 'EX-3': Total Depth is set to 50, data extends beyond to 64.") + c.ex3_end}))
            << "fix " << c.fix;
        EXPECT_DOUBLE_EQ(Td("EX-1"), c.ex1) << "fix " << c.fix;
        EXPECT_DOUBLE_EQ(Td("EX-3"), c.ex3) << "fix " << c.fix;
        // EX-2 already agrees with its data, so it has no report line and keeps its depth in each
        // mode.
        EXPECT_DOUBLE_EQ(Td("EX-2"), 120);
    }
    // The last pass, mode 2, left 100 and 50 in place. With the depths matching the data again,
    // the single expected line also shows that the report replaces the earlier one and is not
    // appended to it.
    dm->dmConnection.ExecSQL("UPDATE Location SET TotalDepth = 85 WHERE Name = 'EX-1'");
    dm->dmConnection.ExecSQL("UPDATE Location SET TotalDepth = 64 WHERE Name = 'EX-3'");
    ASSERT_TRUE(Run(59)) << Logged();
    EXPECT_EQ(Report(), (std::vector<std::string>{"No change was necessary to Total Depth fields."}));
}
