// The sieve analysis: percentages and the report of a sample, the curve and its symbols, the
// skipped and refused inputs, the annotation rows from a fixture file and from the shipped
// table, and command 678 through the executor (a chart that reloads, a ledger read by csv).

#include "compilers/charts/Sieve.h"

#include "compilers/charts/Chart_Commands.h"
#include "compilers/charts/Sieve_Annotation.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "platform/Dialogs.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/ui/Devavu.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

class Sieve : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[SIEVE]\nSAMPLE_ID_COLUMN=2\nSYMBOL_COLUMN=3\nLINE_STYLE_COLUMN=4\nTOTAL_MASS_COLUMN=5\n"
                      "FIRST_SIEVE_COLUMN=6\nLAST_SIEVE_COLUMN=8\nREMAINDER_COLUMN=9\nHORIZONTAL_SCALER=10\n"
                      "X_INCREASES_LEFT_TO_RIGHT=1\nY_INCREASES_BOTTOM_TO_TOP=1\nY_AXIS_FONT_SIZE=2\n");
        dna->Set_Batch_Mode(true);
        old_responder = Set_Dialog_Responder(&answers);
        Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
        Set_Current_Logger(&log);
        sheet.Clear(10, 2);
        const char* titles[] = {"", "", "ID", "Symbol", "Line", "Total", "No. 4 (4.75)", "No. 10 (2.0)",
                                "No. 200 (0.075)", "Pan"};
        for (int c = 2; c < 10; ++c) sheet.Add(c, 0, titles[c]);
        Reset_Rows();
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Free_Devavu();
        Set_Current_Logger(&log);
        Set_Dialog_Responder(old_responder);
        Compiler_Test_Env::TearDown();
    }
    // One sample row: ID, total mass, the three sieve masses and the remainder ("" leaves blank).
    void Add_Sample(const std::string& id, const std::string& total, const std::vector<std::string>& masses,
                    const std::string& remainder, const std::string& use = "1")
    {
        const int row = next_row++;
        sheet.Add(2, row, id);
        sheet.Set_Row(row, use == "1");
        sheet.Add(3, row, "5/$0000FF");
        sheet.Add(4, row, "SOLID/1/255/0");
        sheet.Add(5, row, total);
        for (std::size_t i = 0; i < masses.size(); ++i) sheet.Add(6 + static_cast<int>(i), row, masses[i]);
        sheet.Add(9, row, remainder);
    }
    bool Analyse(Zb2D_Object& doc, TSieve_Analysis& s, TSuperGrid* ledger)
    {
        Zb2D_Object* d = &doc;
        return s.Process(&sheet, d, ledger);
    }
    // An error reaches the log, the progress window or a question.
    bool Said(const std::string& part) const
    {
        for (const std::string& t : answers.Texts)
            if (t.find(part) != std::string::npos) return true;
        return log.Has(part) || (Devavu && Devavu->Memo_Text().find(part) != std::string::npos);
    }
    void Clear_Said()
    {
        log.Lines.clear();
        answers.Texts.clear();
    }
    void Reset_Rows()
    {
        sheet.SetRowCount(sheet.FixedRows());
        next_row = sheet.FixedRows();
    }
    TSuperGrid sheet;
    int next_row = 0;
    TKept_Questions answers;
    IDialogResponder* old_responder = nullptr;
};

}  // namespace

// 10, 30 and 40 g on 4.75, 2.0 and 0.075 mm with 15 g left of 100 g: finer 90/60/20, final 95,
// 5.0 (5.0%) lost; a blank sieve repeats the previous figures and has no point on the curve.
TEST_F(Sieve, PercentagesReportAndCurve)
{
    Write_Opt_Bool(nullptr, "SIEVE", "GENERATE_REPORT", true);
    Add_Sample("S-1", "100", {"10", "30", "40"}, "15");
    Add_Sample("S-2", "50", {"10", "", "20"}, "");
    Add_Sample("off", "50", {"10", "", "20"}, "", "0");
    Add_Sample("", "50", {"10", "", "20"}, "");
    Zb2D_Object doc(zbChart);
    TSuperGrid ledger;
    TRecording_Object_Factory f;
    TSieve_Analysis s;
    ASSERT_TRUE(Analyse(doc, s, &ledger)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(s.Sieves[6].name, "No. 4 ");
    EXPECT_DOUBLE_EQ(s.Sieves[6].size, 4.75);
    EXPECT_EQ(ledger.Cells(2, 1 + 1), "S-1");
    EXPECT_EQ(ledger.Cells(4, 2), "95.0");
    EXPECT_EQ(ledger.Cells(5, 2), "5.0 (5.0%)");
    const std::vector<std::vector<std::string>> rows = {
        {"No. 4 ", "4.75", "10.0", "10.0", "10.0", "90.0"},  {"No. 10 ", "2.0", "30.0", "30.0", "40.0", "60.0"},
        {"No. 200 ", "0.08", "40.0", "40.0", "80.0", "20.0"}, {"No. 4 ", "4.75", "10.0", "20.0", "20.0", "80.0"},
        {"No. 10 ", "2.0", "0.0", "0.0", "20.0", "80.0"},     {"No. 200 ", "0.08", "20.0", "40.0", "60.0", "40.0"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(ledger.Cells(6 + c, 2 + static_cast<int>(r)), rows[r][c]) << r << " " << c;
    EXPECT_EQ(ledger.Cells(2, 5), "S-2");
    EXPECT_EQ(ledger.Cells(2, 8), "");
    const std::vector<std::string> curves = f.Calls_Named({"Save_Polyline"});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(TRecording_Object_Factory::Arguments(curves[0]).back(), "3");
    EXPECT_EQ(TRecording_Object_Factory::Arguments(curves[1]).back(), "2");
    EXPECT_EQ(f.Calls_Named({"Save_Symbol"}).size(), 5u);
}

// Size range 0.001 to 500 mm: 5 x 10 + 5 grid lines inside it, and the two range ends; curves
// that cross 50 % finer get one intercept line, those that never reach it none.
TEST_F(Sieve, FrameAndIntercepts)
{
    Write_Opt_Bool(nullptr, "SIEVE", "PLOT_INTERCEPTS", true);
    Add_Sample("S-1", "100", {"10", "30", "40"}, "15");
    Add_Sample("coarse", "100", {"60", "30", "5"}, "5");
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TSieve_Analysis s;
    ASSERT_TRUE(Analyse(doc, s, nullptr));
    int verticals = 0, intercepts = 0;
    for (const std::string& call : f.Calls_Named({"Save_Line"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        const double x1 = std::stod(a[2]), y1 = std::stod(a[3]), x2 = std::stod(a[4]), y2 = std::stod(a[5]);
        if (x1 == x2 && y1 == 0 && y2 == 100) ++verticals;
        if (x1 == x2 && std::abs(y1 - 50) < 1e-9 && y2 == 0) ++intercepts;
    }
    EXPECT_EQ(verticals, 50 + 5 + 2);
    EXPECT_EQ(intercepts, 1);
    EXPECT_NEAR(s.Xlo, std::log(0.001) * 10, 1e-9);
    EXPECT_NEAR(s.Xhi, std::log(500.0) * 10, 1e-9);
}

// Reversed axes: coarse sizes on the left, 100 % finer at the bottom.
TEST_F(Sieve, ReversedAxes)
{
    Write_Opt_Bool(nullptr, "SIEVE", "X_INCREASES_LEFT_TO_RIGHT", false);
    Write_Opt_Bool(nullptr, "SIEVE", "Y_INCREASES_BOTTOM_TO_TOP", false);
    Zb2D_Object doc(zbChart);
    TSieve_Analysis s;
    ASSERT_TRUE(Analyse(doc, s, nullptr));
    EXPECT_LT(s.X(100), s.X(0.01));
    EXPECT_DOUBLE_EQ(s.Y(100), 0);
}

// A total mass of 0 (like a missing one) skips the sample with its error; a title without a
// size and a column range past the table both fail the run.
TEST_F(Sieve, SkippedAndRefusedInputs)
{
    struct Case {
        const char* what;
        std::string total, title;
        int last;
        bool result;
        int curves;
        const char* message;
    } cases[] = {
        {"zero total", "0", "No. 200 (0.075)", 8, true, 0, "Missing Total mass Definition"},
        {"no total", "", "No. 200 (0.075)", 8, true, 0, "Missing Total mass Definition"},
        {"no size", "100", "No. 200", 8, false, 0, "Column No. 200 is missing sieve size information (see help)."},
        {"past column 50", "100", "No. 200 (0.075)", 51, false, 0, "Sieve columns 6 to 51 lie outside columns 1 to 50."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_Said();
        Reset_Rows();
        sheet.Add(8, 0, c.title);
        Write_Opt_Int(nullptr, "SIEVE", "LAST_SIEVE_COLUMN", c.last);
        Add_Sample("S-1", c.total, {"10", "30", "40"}, "15");
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TSieve_Analysis s;
        EXPECT_EQ(Analyse(doc, s, nullptr), c.result);
        EXPECT_TRUE(Said(c.message)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(f.Calls_Named({"Save_Polyline"}).size(), static_cast<std::size_t>(c.curves));
        for (const std::string& l : log.Lines) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
}

// The fixture block: close labels keep both ticks but drop the second label, a box is clipped
// to 0.001 mm, texts of a two-text box stand 2 and 4 below the top of a 6 high row, rows of
// HEIGHT 4 and 5 stack 100-104 and 104-109, and the name is found whatever its case.
TEST_F(Sieve, AnnotationRowsFromAFixture)
{
    const std::string file = tmp.file("sieve_annotation.txt");
    std::ofstream(file) << "{ fixture\nblock: fixture_row\nHEIGHT: 4\nFONT_SIZE: 1\nXLAB: 1.0 One\nXLAB: 1.01 Two\n"
                           "HEIGHT: 6\nBOX: 0.0005 0.002 2 Very_fine silt\nBOX: 600 900 1 Huge\nXTITLE: Row_title\n"
                           "end:\nBLOCK: FIXTURE_ROW\nHEIGHT: 50\nEND:\n";
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    const auto X = [](double d) { return std::log(d) * 10; };
    TSieve_Annotator rows(doc, X, 0.001, 500, X(500));
    rows.Table_File = file;
    rows.Sieve_Annotation_Row("FIXTURE_ROW", 3);
    EXPECT_DOUBLE_EQ(rows.Upper_Bottom, 104);
    EXPECT_DOUBLE_EQ(rows.Upper_Top, 110);
    std::vector<std::string> texts;
    std::vector<double> text_y;
    for (const std::string& call : f.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        texts.push_back(a[10]);
        text_y.push_back(std::stod(a[2]));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"\"One\"", "\"Very fine\"", "\"silt\"", "\"Row title\""}));
    ASSERT_EQ(text_y.size(), 4u);
    EXPECT_DOUBLE_EQ(text_y[0], 102);
    EXPECT_DOUBLE_EQ(text_y[1], 108);
    EXPECT_DOUBLE_EQ(text_y[2], 106);
    const std::vector<std::string> lines = f.Calls_Named({"Save_Line"});
    ASSERT_EQ(lines.size(), 2u + 4u);
    EXPECT_NEAR(std::stod(TRecording_Object_Factory::Arguments(lines[2])[2]), X(0.001), 1e-9);

    // Two upper rows: the second stacks on the first.
    TSieve_Annotator two(doc, X, 0.001, 500, X(500));
    two.Open_Row(3, 4);
    EXPECT_DOUBLE_EQ(two.Upper_Top, 104);
    two.Open_Row(3, 5);
    EXPECT_DOUBLE_EQ(two.Upper_Bottom, 104);
    EXPECT_DOUBLE_EQ(two.Upper_Top, 109);

    // A missing file skips the row with its error.
    Clear_Said();
    two.Table_File = tmp.file("none.txt");
    two.Sieve_Annotation_Row("FIXTURE_ROW", 1);
    EXPECT_TRUE(Said("The input file [" + two.Table_File + "] does not exist."));
}

// The shipped table parses, and every row switch, above and below, draws its row.
TEST_F(Sieve, EveryRowSwitchDrawsItsRow)
{
    Write_Opt_Bool(nullptr, "SIEVE", "INCLUDE_UNREFERENCED_SIEVES", true);
    Write_Opt_Double(nullptr, "SIEVE", "USED_SIEVES_FONT_SIZE", 1);
    Add_Sample("S-1", "100", {"10", "30", "40"}, "15");
    for (const TSieve_Row_Kind& row : Sieve_Annotation_Rows())
        for (const char* key : {row.Upper, row.Lower}) {
            SCOPED_TRACE(key);
            Clear_Said();
            Zb2D_Object plain(zbChart), annotated(zbChart);
            TSieve_Analysis a, b;
            ASSERT_TRUE(Analyse(plain, a, nullptr));
            Write_Opt_Bool(nullptr, "SIEVE", key, true);
            TRecording_Object_Factory f;
            ASSERT_TRUE(Analyse(annotated, b, nullptr));
            Write_Opt_Bool(nullptr, "SIEVE", key, false);
            EXPECT_GT(annotated.Count(), plain.Count() + 3);
            EXPECT_TRUE(answers.Texts.empty() && !Said("Error")) << ::testing::PrintToString(log.Lines);
            bool outside = false;
            for (const std::string& call : f.Calls_Named({"Save_Text"})) {
                const double y = std::stod(TRecording_Object_Factory::Arguments(call)[2]);
                outside = outside || y > 100 || y < 0;
            }
            EXPECT_TRUE(outside);
        }
}

// Command 678 saves the chart and, with GENERATE_REPORT, the ledger as CSV; a refused run
// writes neither.
TEST_F(Sieve, Command678WritesChartAndLedger)
{
    Add_Sample("S-1", "100", {"10", "30", "40"}, "15");
    Write_Opt_Bool(nullptr, "SIEVE", "GENERATE_REPORT", true);
    const std::string root = Command_Name_Of(678, true), saved = tmp.file("sieve.Vn2D"), csv = tmp.file("sieve.csv");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    const std::string png = tmp.file("sieve.png");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    ASSERT_TRUE(Run(678, &sheet)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    {
        ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        std::string out;
        EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
    }
    EXPECT_GT(back.Count(), 60);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                           "import csv\nfor r in csv.reader(open('" + csv +
                               "', newline='')):\n    if 'S-1' in r or 'Sample ID' in r:\n"
                               "        print('|'.join(x for x in r if x))\n",
                           out))
        << out;
    EXPECT_NE(out.find("S-1|100.0|95.0|5.0 (5.0%)|No. 4 |4.75|10.0|10.0|10.0|90.0"), std::string::npos) << out;

    std::filesystem::remove(saved);
    std::filesystem::remove(png);
    std::filesystem::remove(csv);
    sheet.Add(8, 0, "No. 200");
    EXPECT_FALSE(Run(678, &sheet));
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(csv));
}
