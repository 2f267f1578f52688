// The ion-balance and TDS columns (361, 796) and the ion report (921): the columns' decimals
// and the nitrate section each command reads, a CSV source that gains the result column, and the
// report's rows in order.

#include "compilers/hydrochem/Ion_Reports.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const char* const Options =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nIONBAL_COLUMN=11\nTDS_COLUMN=12\nCONVERT_MGL_TO_MEQL=1\n";

class Ion_Reports : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Hydrochem_Commands::Register_Commands, {}, Options);
        dna->Set_Batch_Mode(true);
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // Na K Ca Mg Cl HCO3 CO3 SO4 nitrate; the result cells start as "old".
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(13, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c) sheet.Add(2 + static_cast<int>(c), row, rows[r][c]);
            sheet.Add(11, row, "old");
            sheet.Add(12, row, "old");
        }
    }
    std::string Cell(int column, int sample) const { return sheet.Cells(column, sheet.FixedRows() + sample); }
    TSuperGrid sheet;
};

const std::vector<std::string> Water = {"100", "0", "40", "0", "71", "0", "0", "96", "10"};
const std::vector<std::string> Empty_Water = {"0", "0", "0", "0", "0", "0", "0", "0", ""};
const std::vector<std::string> Unfinished = {"100", "", "40", "0", "71", "0", "0", "96", ""};

}  // namespace

// 361 takes its nitrate options from HYDROCHEM_BALANCE (where its page writes them), 796 from
// HYDROCHEM_TDS; balances carry 2 decimals, TDS 8; skipped rows keep their cells and a sample
// without a balance gets an empty one.
TEST_F(Ion_Reports, ColumnsAndTheirNitrateSections)
{
    Fill({Water, Empty_Water, Unfinished});
    struct Case {
        const char* section;
        int command, column;
        const char* expected;
    } cases[] = {
        {"HYDROCHEM_BALANCE", 361, 11, "14.74"},
        {"HYDROCHEM_TDS", 361, 11, "22.66"},
        {"HYDROCHEM_TDS", 796, 12, "351.26802887"},
        {"HYDROCHEM_BALANCE", 796, 12, "307.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.command));
        for (const char* section : {"HYDROCHEM_BALANCE", "HYDROCHEM_TDS"}) {
            const bool on = std::string(section) == c.section;
            Write_Opt_Bool(nullptr, section, "INCLUDE_NITRATE", on);
            Write_Opt_Bool(nullptr, section, "NITRATE_AS_NO3", false);
            Write_Opt_Int(nullptr, section, "NITRATE_COLUMN", 10);
        }
        sheet.SetModified(false);
        ASSERT_TRUE(Run(c.command, &sheet)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Cell(c.column, 0), c.expected);
        EXPECT_EQ(Cell(c.column, 1), c.command == 361 ? "" : "0.0");
        EXPECT_EQ(Cell(c.column, 2), "old");
        EXPECT_TRUE(sheet.Modified());
    }
}

// A CSV source gets the result as a new last column, written back into the file; a column it
// does not hold stops the run.
TEST_F(Ion_Reports, CsvSourceGainsTheColumn)
{
    const std::string csv = tmp.file("water.csv");
    std::ofstream(csv) << "100,0,40,0,71,0,0,96\n23,0,0,0,35.5,0,0,0\n";
    Write_Opt_Int(nullptr, "HYDROCHEM", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "HYDROCHEM", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "HYDROCHEM", "ASCII_DELIMITER", ',');
    Fill({});
    ASSERT_TRUE(Run(796, &sheet)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_source.py"),
                           "import csv\nrows = list(csv.reader(open('" + csv +
                               "', newline='')))\nprint(len(rows), *[len(r) for r in rows], *[r[-1] for r in rows])\n",
                           out))
        << out;
    EXPECT_EQ(out, "2 9 9 307.0 58.5\n");
    // An additional ion that the file does not hold stops the run.
    Write_Opt_Bool(nullptr, "HYDROCHEM", "INCLUDE_ANION_A", true);
    log.Lines.clear();
    EXPECT_FALSE(Run(796, &sheet));
    EXPECT_TRUE(log.Has("Warning: Select the Hydrochem file column for ANION_A_COLUMN."))
        << ::testing::PrintToString(log.Lines);
}

// The report's rows in their order, with additional anion B named by its column title, equal
// minimum and maximum for one sample, and empty cells for a range that got no value.
TEST_F(Ion_Reports, ReportRowsInOrder)
{
    Write_Opt_Bool(nullptr, "HYDROCHEM", "INCLUDE_ANION_B", true);
    Write_Opt_Int(nullptr, "HYDROCHEM", "ANION_B_COLUMN", 10);
    Write_Opt_Double(nullptr, "HYDROCHEM", "ANION_B_FACTOR", 0.05264);
    Fill({{"100", "0", "40", "0", "71", "0", "0", "96", ""}});
    sheet.Add(10, 0, "Fluoride");
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    ASSERT_TRUE(Build_Ion_Report(&sheet, ledger)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> items;
    for (int r = 1; r < ledger.Ledger_Y; ++r) items.push_back(ledger.Cells(2, r));
    const std::vector<std::string> expected = {"Na:",      "Ka:",     "Ca:", "Mg:", "Cl:",          "HCO3:",
                                               "CO3:",     "SO4:",    "Fluoride:", "", "TDS:",      "",
                                               "Cations:", "Anions:", "",    "Ion Balance:", "", "Population: "};
    EXPECT_EQ(items, expected);
    auto row_of = [&](const std::string& item) {
        for (int r = 1; r < ledger.Ledger_Y; ++r)
            if (ledger.Cells(2, r) == item) return r;
        return -1;
    };
    EXPECT_EQ(ledger.Cells(3, row_of("Na:")), "100.0");
    EXPECT_EQ(ledger.Cells(4, row_of("Na:")), "100.0");
    EXPECT_EQ(ledger.Cells(5, row_of("Na:")), " Milligrams Per Liter");
    EXPECT_EQ(ledger.Cells(3, row_of("Fluoride:")), "");
    EXPECT_EQ(ledger.Cells(4, row_of("Fluoride:")), "");
    EXPECT_EQ(ledger.Cells(3, row_of("Cations:")), "6.35");
    EXPECT_EQ(ledger.Cells(3, row_of("Ion Balance:")), "22.7");
    EXPECT_EQ(ledger.Cells(3, row_of("Population: ")), "1");
    EXPECT_EQ(ledger.Cells(5, 0), " Description");
    EXPECT_EQ(ledger.ColAlign[5], taLeftJustify);
    EXPECT_EQ(ledger.ColAlign[3], taRightJustify);
}

// Command 921 through the executor: the ledger as CSV, and no ledger without a sample.
TEST_F(Ion_Reports, Command921WritesTheLedger)
{
    const std::string root = Command_Name_Of(921, true), csv = tmp.file("ions.csv");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    Fill({Unfinished});
    EXPECT_FALSE(Run(921, &sheet));
    EXPECT_TRUE(log.Has("Error: Ion report requires at least 1 valid hydrochemistry row."));
    EXPECT_FALSE(std::filesystem::exists(csv));
    Fill({Water, Empty_Water});
    ASSERT_TRUE(Run(921, &sheet)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                           "import csv\nfor r in csv.reader(open('" + csv +
                               "', newline='')):\n    if r and r[0] in ('Item', 'Na:', 'TDS:', 'Population: '):\n"
                               "        print('|'.join(r[0:3]))\n",
                           out))
        << out;
    EXPECT_EQ(out, "Item|Minimum|Maximum\nNa:|0.0|100.0\nTDS:|0.0|307.0\nPopulation: |2|\n");
}
