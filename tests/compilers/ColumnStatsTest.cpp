// The column commands on the datasheet through the executor: normalising and standardising
// (constant columns, a reversed target range, disabled rows), the random columns of 973 that
// sum to 100, the normal draws of 581 checked by numpy, and the row span of at least one row.

#include "compilers/stats/Column_Stats.h"
#include "compilers/stats/Stats_Commands.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test fills the sheet, writes its options into the settings section of the command, runs the
// command by number and compares the cells it wrote as text. Option values stay in the settings
// until they are overwritten, so a test with several cases sets every option it varies again for
// each one.
class Column_Stats : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Stats_Commands::Register_Commands);
        // A fixed seed makes the random draws repeat from run to run, so the tolerance checks
        // cannot fail now and then by chance.
        Seed_Random_Generator(12345);
    }
    // Column 2 holds the values; a value "off" row is disabled (with the value 1000).
    void Fill(const std::vector<std::string>& values, int rows = 0)
    {
        // Row 0 is the heading, hence the extra row: 40 data rows need a row count of 41. Clearing
        // also removes the output of the previous case.
        sheet.Clear(8, std::max(rows, static_cast<int>(values.size())) + 1);
        sheet.Define_Column(2, "V", ctTEXT, Units_Undefined, 20, taLeftJustify);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            // If the disabled row were counted, its 1000 would show: in 0, off, 4 the 4 would
            // scale to 0.004 and print as 0.0 instead of 1.0.
            sheet.Add(2, r, values[i] == "off" ? "1000" : values[i]);
            if (values[i] == "off") sheet.Set_Row(r, false);
        }
    }
    std::vector<std::string> Column(int c)
    {
        std::vector<std::string> out;
        for (int r = 1; r < sheet.RowCount(); ++r) out.push_back(sheet.Cells(c, r));
        return out;
    }
    TSuperGrid sheet{Generic_Personality};
};

}  // namespace

TEST_F(Column_Stats, TransformsOfAColumn)
{
    // For 491 the span is the distance between the two limits, counted upward from MIN_VALUE: with
    // 10 and 0, the 2 lies halfway and becomes 10 + 0.5 * 10 = 15. For 741 the deviation is the
    // sample one: 1 and 3 have mean 2 and deviation 1.4142, so 1 gives -0.7071, where dividing by
    // n would give -1.
    struct TCase {
        const char* name;
        int command;
        std::vector<std::string> values;
        double min, max;
        bool absolutes;
        std::vector<std::string> want;
    } cases[] = {
        {"constant normalises to MIN_VALUE", 491, {"5", "5", "5"}, 3, 9, false, {"3.0", "3.0", "3.0"}},
        {"reversed range", 491, {"1", "2", "3"}, 10, 0, false, {"10.0", "15.0", "20.0"}},
        {"disabled rows left out", 491, {"0", "off", "4"}, 0, 1, false, {"0.0", "", "1.0"}},
        {"constant standardises to 0", 741, {"7", "7"}, 0, 0, false, {"0.0", "0.0"}},
        {"z-scores", 741, {"1", "3"}, 0, 0, false, {"-0.7071", "0.7071"}},
        {"absolute z-scores", 741, {"1", "3"}, 0, 0, true, {"0.7071", "0.7071"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.values);
        const std::string s = c.command == 491 ? "NORMALIZE_COLUMN" : "STANDARDIZE_COLUMN";
        Write_Opt_Int(nullptr, s, "INPUT_COLUMN", 2);
        Write_Opt_Int(nullptr, s, "OUTPUT_COLUMN", 3);
        // The results are compared as text, so the decimals must match those written in the
        // expected values.
        Write_Opt_Int(nullptr, s, "DECIMALS", c.command == 491 ? 1 : 4);
        Write_Opt_String(nullptr, s, "MIN_VALUE", Float_To_Invariant_Text(c.min));
        Write_Opt_String(nullptr, s, "MAX_VALUE", Float_To_Invariant_Text(c.max));
        Write_Opt_Bool(nullptr, s, "ABSOLUTES", c.absolutes);
        ASSERT_TRUE(Run(c.command, &sheet));
        EXPECT_EQ(Column(3), c.want);
    }
}

TEST_F(Column_Stats, AMissingInputColumnStopsTheTransform)
{
    Fill({"1", "2"});
    // Column 0 stands for no input column. The run must report failure and leave the output cells
    // blank.
    Write_Opt_Int(nullptr, "NORMALIZE_COLUMN", "INPUT_COLUMN", 0);
    Write_Opt_Int(nullptr, "NORMALIZE_COLUMN", "OUTPUT_COLUMN", 3);
    EXPECT_FALSE(Run(491, &sheet));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"", ""}));
}

TEST_F(Column_Stats, EveryRowOfRandomColumnsSumsToAHundred)
{
    Fill({}, 40);
    for (int i = 1; i <= 5; ++i) Write_Opt_Int(nullptr, "RANDOM_COLUMNS", "COLUMN_" + std::to_string(i), i + 1);
    Write_Opt_Int(nullptr, "RANDOM_COLUMNS", "STARTING_ROW", 0);
    // The row options count from 0 below the heading, so 0 to 39 means sheet rows 1 to 40.
    Write_Opt_Int(nullptr, "RANDOM_COLUMNS", "ENDING_ROW", 39);
    ASSERT_TRUE(Run(973, &sheet));
    // Exclusive upper bounds for sheet columns 2 to 6, in the order of COLUMN_1 to COLUMN_5.
    const int limits[] = {100, 100, 40, 30, 20};
    for (int r = 1; r <= 40; ++r) {
        int sum = 0;
        for (int i = 0; i < 5; ++i) {
            int v = -1;
            ASSERT_TRUE(Try_Val_Text_To_Int(sheet.Cells(i + 2, r), v)) << r;
            EXPECT_GE(v, 0);
            EXPECT_LT(v, limits[i]);
            sum += v;
        }
        EXPECT_EQ(sum, 100) << r;
    }
    EXPECT_TRUE(log.Has("Generating random numbers ..."));
}

TEST_F(Column_Stats, RandomColumnFillsItsRowSpan)
{
    // Options 1 to 2 fill sheet rows 2 and 3. An end before the start still fills the starting
    // row, so 2 to 0 fills row 3 alone.
    struct TCase {
        int start, end;
        std::vector<bool> filled;  // rows 1..4
    } cases[] = {{1, 2, {false, true, true, false}}, {2, 0, {false, false, true, false}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        Fill({}, 4);
        Write_Opt_Int(nullptr, "RANDOM_COLUMN", "OUTPUT_COLUMN", 3);
        Write_Opt_Int(nullptr, "RANDOM_COLUMN", "STARTING_ROW", c.start);
        Write_Opt_Int(nullptr, "RANDOM_COLUMN", "ENDING_ROW", c.end);
        Write_Opt_String(nullptr, "RANDOM_COLUMN", "MIN_VALUE", "5");
        // A maximum below the minimum gives a span of 3 counted up from 5, which is why the values
        // are expected between 5 and 8.
        Write_Opt_String(nullptr, "RANDOM_COLUMN", "MAX_VALUE", "2");
        Write_Opt_Int(nullptr, "RANDOM_COLUMN", "DECIMALS", 3);
        ASSERT_TRUE(Run(581, &sheet));
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(!sheet.Cells(3, r).empty(), c.filled[r - 1]) << r;
            double v = 0;
            if (c.filled[r - 1]) {
                ASSERT_TRUE(Try_Val_Text_To_Float(sheet.Cells(3, r), v));
                EXPECT_GE(v, 5);
                EXPECT_LE(v, 8);
            }
        }
    }
    EXPECT_TRUE(log.Has("Inserting random data into column # 3 ..."));
}

TEST_F(Column_Stats, NormalDrawsMatchTheirMeanAndDeviation)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // With 20000 draws the standard error is about 0.057 for the mean and 0.04 for the deviation,
    // well inside the tolerances of 1 and 0.16 below.
    const int n = 20000;
    Fill({}, n);
    Write_Opt_Int(nullptr, "RANDOM_COLUMN", "OUTPUT_COLUMN", 3);
    Write_Opt_Int(nullptr, "RANDOM_COLUMN", "STARTING_ROW", 0);
    Write_Opt_Int(nullptr, "RANDOM_COLUMN", "ENDING_ROW", n - 1);
    Write_Opt_Int(nullptr, "RANDOM_COLUMN", "RANDOMIZATION_TYPE", 1);
    Write_Opt_String(nullptr, "RANDOM_COLUMN", "MEAN", "50");
    Write_Opt_String(nullptr, "RANDOM_COLUMN", "STANDARD_DEVIATION", "8");
    Write_Opt_Int(nullptr, "RANDOM_COLUMN", "DECIMALS", 4);
    ASSERT_TRUE(Run(581, &sheet));
    std::string text;
    // One value per line for loadtxt, which skips blank lines; a row left unfilled therefore shows
    // up as a smaller count.
    for (int r = 1; r <= n; ++r) text += sheet.Cells(3, r) + "\n";
    const std::string file = project_folder + "normal.txt";
    Write_Bytes(file, text);
    const TProgramResult r = RunProgram(VN_PYTHON3, {"-c",
                                                     "import numpy, sys\n"
                                                     "v = numpy.loadtxt(sys.argv[1])\n"
                                                     "print(len(v), v.mean(), v.std(ddof=1))\n",
                                                     file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream in(r.out);
    int count = 0;
    double mean = 0, sd = 0;
    in >> count >> mean >> sd;
    EXPECT_EQ(count, n);
    EXPECT_NEAR(mean, 50, 50 * 0.02);
    EXPECT_NEAR(sd, 8, 8 * 0.02);
}
