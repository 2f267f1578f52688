// The classification scattergram, command 665, through the executor in batch mode: class names
// in the output column of the datasheet, disabled rows and cells that are no number left out of
// both the names and the drawing, the symbols at their size on the shipped template, and a CSV
// source that gains the names as its last column.

#include "compilers/charts/Chart_Commands.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class Classification_Scattergram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[SCATCLASS_1]\nX_COLUMN=2\nY_COLUMN=3\nOUTPUT_COLUMN=4\n[SCATCLASS]\nCLASSIFY=1\n");
        Write_Opt_Bool(nullptr, Command_Name_Of(665, true), "OUTPUT_2D_DISPLAY", false);
        saved_tables = DNA->Vantrel_Tables_Folder;
        DNA->Vantrel_Tables_Folder = std::string(VN_TABLES_DIR) + "/";
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        DNA->Vantrel_Tables_Folder = saved_tables;
        Compiler_Test_Env::TearDown();
    }
    TSuperGrid sheet;
    std::string saved_tables;
};

struct TRow {
    const char *use, *x, *y, *name;
};
// Nb/Y and Zr/TiO2 of samples and the class each should get.
const TRow Rows[] = {
    {"1", "0.1", "0.005", "SubAlkaline Basalt"},
    {"1", "0.1", "1", "Rhyolite"},
    {"0", "0.1", "0.05", ""},  // disabled
    {"1", "5", "1", "Phonolite"},
    {"1", "abc", "0.05", ""},  // not a number
    {"1", "", "0.05", ""},     // no X
    {"1", "1.2", "0.005", "Alk-Bas"},
    {"1", "0.1", "0.05", "Andesite"},
};

}  // namespace

TEST_F(Classification_Scattergram, NamesAndSymbolsOfTheSamples)
{
    sheet.Clear(5, static_cast<int>(std::size(Rows)) + 1);
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const int r = sheet.FixedRows() + static_cast<int>(i);
        sheet.Set_Row(r, std::string(Rows[i].use) != "0");
        sheet.Add(2, r, Rows[i].x);
        sheet.Add(3, r, Rows[i].y);
    }
    Write_Opt_Bool(nullptr, "SCATCLASS", "CREATE_DIAGRAM", true);
    Write_Opt_Bool(nullptr, "SCATCLASS", "SHOW_POLYGONS", true);
    Write_Opt_Bool(nullptr, "SCATCLASS", "PLOT_SYMBOLS", true);
    Write_Opt_Bool(nullptr, "SCATCLASS", "UNIFORM_SYMBOLS", true);
    Write_Opt_String(nullptr, "SCATCLASS", "SYMBOL", "3/255");
    Write_Opt_Double(nullptr, "SCATCLASS", "SYMBOL_SIZE", 2);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(665, &sheet)) << ::testing::PrintToString(log.Lines);
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        EXPECT_EQ(sheet.Cells(4, sheet.FixedRows() + static_cast<int>(i)), Rows[i].name) << i;

    // The frame 0.01..10 x 0.001..10 on log axes has the diagonal 5: symbols 0.1 wide, one per
    // enabled row with two numbers, at the logarithms.
    const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
    ASSERT_EQ(symbols.size(), 5u);
    const std::vector<std::string> first = Args(symbols[0]);
    EXPECT_NEAR(std::stod(first[2]), -1, 1e-9);
    EXPECT_NEAR(std::stod(first[3]), std::log10(0.005), 1e-9);
    EXPECT_EQ(first[4], "3");
    EXPECT_NEAR(std::stod(first[5]), 0.1, 1e-9);
    // The class outlines are drawn in red.
    int outlines = 0;
    for (const std::string& c : f.Calls_Named({"Save_Polyfill"}))
        outlines += Args(c)[4] == New_LType(255, 3, psSolid).AsString();
    EXPECT_EQ(outlines, 11);
}

// A CSV source: the names go into a new last column written back into the file; the X and Y
// columns come from the source options.
TEST_F(Classification_Scattergram, CsvSourceGainsTheNames)
{
    const std::string csv = tmp.file("samples.csv");
    std::ofstream(csv) << "S1,0.1,0.005\nS2,9,0.0011\nS3,0.1,1\n";
    Write_Opt_Int(nullptr, "SCATCLASS_1", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "SCATCLASS_1", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "SCATCLASS_1", "ASCII_DELIMITER", ',');
    Write_Opt_Int(nullptr, "SCATCLASS_1", "ASCII_X_COLUMN", 2);
    Write_Opt_Int(nullptr, "SCATCLASS_1", "ASCII_Y_COLUMN", 3);
    sheet.Clear(4, 2);
    ASSERT_TRUE(Run(665, &sheet)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read.py"),
                           "import csv\nfor r in csv.reader(open('" + csv + "', newline='')):\n    print('|'.join(r))\n",
                           out))
        << out;
    EXPECT_EQ(out, "S1|0.1|0.005|SubAlkaline Basalt\nS2|9|0.0011|Bsn/Nph\nS3|0.1|1|Rhyolite\n");
}
