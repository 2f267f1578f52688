// The univariate statistics accumulator: formulas, filters, empty and constant populations,
// class boundaries, the mode, the logarithmic accumulator, the summary window hook, and the
// two-column ledger report. The formulas are checked against numpy (ddof=1) and the moment
// formulas computed in Python.

#include "datasheet/UniStats.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

// Adds values to an accumulator, calls Process and compares the numbers and their text forms. Add
// sorts out no-data values and filtered values at once, while mean, deviation, classes and strings
// are read after Process. TUniLogStats follows the same steps on base-10 logarithms. From there
// results go on to a grid through the ledger report, or to a window through a replaceable hook.
// One test passes its samples to a Python process and compares the answers with its own.
class UniStats : public Gator_Env {};

TEST_F(UniStats, DescriptiveStatisticsOfOneToFour)
{
    TUniStats s;
    // The no-data value is counted as null and enters neither the population nor the sums.
    for (double v : {1.0, 2.0, 3.0, 4.0, No_Data_Value}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Population, 4);
    EXPECT_EQ(s.Null_Population, 1);
    EXPECT_DOUBLE_EQ(s.Mean, 2.5);
    EXPECT_DOUBLE_EQ(s.Median, 2.5);
    // Squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n - 1 = 3.
    EXPECT_NEAR(s.Variance, 1.666667, 1e-6);
    EXPECT_NEAR(s.Standard_Deviation, 1.290994, 1e-6);
    // Deviation over the root of n: 1.290994 / 2.
    EXPECT_NEAR(s.Standard_Deviation_Error, 0.645497, 1e-6);
    // Divided by n, not n - 1: (1.5 + 0.5 + 0.5 + 1.5) / 4.
    EXPECT_DOUBLE_EQ(s.Average_Deviation, 1);
    EXPECT_NEAR(s.Skewness, 0, 1e-12);
    // The fourth powers average 2.5625; over the squared variance 2.7778 that is 0.9225, and 3 is
    // taken off.
    EXPECT_NEAR(s.Kurtosis, -2.0775, 1e-4);
    EXPECT_DOUBLE_EQ(s.Range, 3);
    EXPECT_DOUBLE_EQ(s.Sum, 10);
    EXPECT_DOUBLE_EQ(s.Sqr_Sum, 30);
    EXPECT_EQ(s.Mean_String, "2.5");
    // The sum of squares is given as text in this string only; the two similarly named ones below
    // stay empty.
    EXPECT_EQ(s.Sum_Of_Sqr_String, "30.0");
    EXPECT_EQ(s.Sqr_Sum_String, "");
    EXPECT_EQ(s.Sum_Sqr_String, "");
    EXPECT_EQ(s.Mean_Plus_1SD, s.Mean + s.Standard_Deviation);
    EXPECT_EQ(s.Mean_Minus_3SD, s.Mean - 3 * s.Standard_Deviation);
    EXPECT_EQ(s.Mean_Plus_2SD_String, Float_To_Text(s.Mean_Plus_2SD, 6));
}

// The sample of 1..4 and a skewed sample, against numpy with ddof=1 and the population moments
// over the sample deviation.
TEST_F(UniStats, AgreesWithNumpy)
{
    // The second sample has an odd count, a repeated 7, a negative value, one close to zero and
    // one far above the others.
    const std::vector<std::vector<double>> samples = {
        {1, 2, 3, 4}, {0.5, 1.25, 7, 7, 19.75, -3.5, 2, 110, 0.001, 4.25, 6}};
    // One line of values in, one line of nine results out. Their order must match the array ours
    // below.
    std::string script = "import numpy as np, sys\n"
                         "for line in sys.stdin:\n"
                         "    v = np.array([float(t) for t in line.split()])\n"
                         "    n = len(v); m = v.mean(); sd = v.std(ddof=1)\n"
                         "    z = (v - m) / sd\n"
                         "    print(repr(m), repr(v.var(ddof=1)), repr(sd), repr(sd / np.sqrt(n)),"
                         " repr(np.mean(np.abs(v - m))), repr(np.median(v)), repr(np.mean(z**3)),"
                         " repr(np.mean(z**4) - 3), repr(np.sum(v**2)))\n";
    std::string input;
    for (const auto& sample : samples) {
        for (double v : sample) {
            char t[40];
            // 17 significant digits are enough to bring back the same double, so both sides
            // compute from equal input.
            std::snprintf(t, sizeof t, "%.17g ", v);
            input += t;
        }
        input += "\n";
    }
    QProcess py;
    py.start(VN_PYTHON3,
             {"-c", QString::fromStdString(script)});
    ASSERT_TRUE(py.waitForStarted(10000));
    py.write(QByteArray::fromStdString(input));
    // The script reads until its input ends; without closing the channel it would wait until the
    // timeout.
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << "numpy is needed (python3-numpy): " << py.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Checked before the lines are indexed by sample.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(samples.size()));
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const QStringList r = lines[static_cast<qsizetype>(k)].split(' ');
        ASSERT_EQ(r.size(), 9);
        TUniStats s;
        for (double v : samples[k]) s.Add(v);
        s.Process();
        const double ours[9] = {s.Mean,   s.Variance, s.Standard_Deviation, s.Standard_Deviation_Error,
                                s.Average_Deviation, s.Median, s.Skewness, s.Kurtosis, s.Sqr_Sum};
        for (int i = 0; i < 9; ++i) {
            const double ref = r[i].toDouble();
            // The tolerance grows with the size of the result: for the second sample the sum of
            // squares is about 12660, which allows about 1.3e-5, while results below 1 get 1e-9.
            EXPECT_NEAR(ours[i], ref, 1e-9 * std::max(1.0, std::fabs(ref))) << "sample " << k << " statistic " << i;
        }
    }
}

TEST_F(UniStats, LogarithmicStatistics)
{
    TUniLogStats s;
    // The logarithms are 1, 2 and 3. Zero and -5 have none and are counted as null together with
    // the no-data value.
    for (double v : {10.0, 100.0, 1000.0, 0.0, -5.0, No_Data_Value}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Population, 3);
    EXPECT_EQ(s.Null_Population, 3);
    EXPECT_DOUBLE_EQ(s.Mean, 2);
    EXPECT_DOUBLE_EQ(s.Median, 2);
    EXPECT_DOUBLE_EQ(s.Min, 1);
    EXPECT_DOUBLE_EQ(s.Max, 3);
    EXPECT_EQ(s.Above_Zero_Population_String, "3");
    EXPECT_EQ(s.Above_Zero_Min_String, "1.0");
    EXPECT_EQ(s.Non_Zero_Min_String, "n/a");

    // The filters see the value, not its logarithm; log10(1) = 0 still counts above zero.
    TUniLogStats f;
    // 1 and 4 are dropped, 5 and 50 stay. Compared by logarithm, all four would lie below 5.
    f.Min_Filter = true;
    f.Min_Filter_Cutoff = 5;
    for (double v : {1.0, 4.0, 5.0, 50.0}) f.Add(v);
    f.Process();
    EXPECT_EQ(f.Min_Filter_Population, 2);
    EXPECT_EQ(f.Population, 2);
    EXPECT_DOUBLE_EQ(f.Min, std::log10(5.0));
    TUniLogStats one;
    one.Add(1);
    one.Process();
    EXPECT_EQ(one.Above_Zero_Population, 1);
    EXPECT_EQ(one.Above_Zero_Min, 0);
}

TEST_F(UniStats, SummaryWindowThroughItsHook)
{
    // The hook is shared by the whole program, so it is kept here and put back at the end. The
    // lambda below refers to a local string and must not outlive this test.
    const TBlock_Stats_Form_Shower saved = Block_Stats_Form_Shower();
    Set_Block_Stats_Form_Shower(nullptr);
    TUniStats s;
    s.Add(3);
    s.Show_In_Form();
    // Without a hook, showing the window only logs an error.
    EXPECT_TRUE(log.Has_Line_Containing("Error: The statistical summary window is not built yet."));
    std::string shown;
    Set_Block_Stats_Form_Shower([&](const TUniStats& t) { shown = t.Mean_String + "/" + t.Population_String; });
    // Show_In_Form converts first; Show_Block_Stats_Values also processes.
    Show_Block_Stats_Values({2, 4, No_Data_Value});
    // The mean of 2 and 4, and a population that leaves out the no-data value.
    EXPECT_EQ(shown, "3.0/2");
    Set_Block_Stats_Form_Shower(saved);
}

TEST_F(UniStats, SingleAndConstantPopulations)
{
    TUniStats s;
    // With one value n - 1 is 0; the variance is set to 0 rather than divided. Skewness and
    // kurtosis would divide by the deviation and are given as n/a.
    s.Add(7);
    s.Process();
    EXPECT_EQ(s.Variance, 0);
    EXPECT_EQ(s.Coefficient_Of_Variation, 0);
    EXPECT_EQ(s.Skewness_String, "n/a");
    EXPECT_EQ(s.Kurtosis_String, "n/a");
    EXPECT_EQ(s.Median, 7);
    // With no deviation, every multiple falls on the mean.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.Mean_Plus(k), 7);
    EXPECT_EQ(s.Mean_Minus_4SD_String, "7.0");
    // The class limits all coincide at 7, and the value on them goes to Background.
    EXPECT_EQ(s.Background_Population, 1);
    EXPECT_EQ(s.Background_Percent_String, "100.0");

    // Process on an empty accumulator is allowed: results read n/a, while the count is still "0".
    TUniStats empty;
    empty.Process();
    EXPECT_EQ(empty.Mean_String, "n/a");
    EXPECT_EQ(empty.Min_String, "n/a");
    EXPECT_EQ(empty.Population_String, "0");

    TUniStats zeros;
    zeros.Add(0);
    zeros.Add(0);
    zeros.Process();
    EXPECT_EQ(zeros.Above_Zero_Population_String, "0");
    EXPECT_EQ(zeros.Above_Zero_Min_String, "n/a");
    EXPECT_EQ(zeros.Non_Zero_Min_String, "n/a");
    // The coefficient divides by the mean, which is 0 here.
    EXPECT_EQ(zeros.Coefficient_Of_Variation_String, "n/a");

    TUniStats negative;
    negative.Add(-3);
    negative.Add(0);
    negative.Process();
    // Negative values count as non-zero; only zeros are left out.
    EXPECT_EQ(negative.Non_Zero_Min, -3);
}

// A Process without values leaves the no-data value in the results; values added afterwards are
// summed and compared from scratch, not onto it, for both accumulators.
TEST_F(UniStats, ValuesAfterAnEmptyProcessStandOnTheirOwn)
{
    TUniStats s;
    s.Process();
    // Confirms the state the next values start from: the sum holds no usable number.
    EXPECT_EQ(s.Sum_String, "n/a");
    for (double v : {1.0, 2.0, 3.0}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Population, 3);
    EXPECT_DOUBLE_EQ(s.Sum, 6);
    EXPECT_DOUBLE_EQ(s.Sqr_Sum, 14);
    EXPECT_DOUBLE_EQ(s.Mean, 2);
    EXPECT_DOUBLE_EQ(s.Min, 1);
    EXPECT_DOUBLE_EQ(s.Max, 3);
    EXPECT_DOUBLE_EQ(s.Range, 2);
    EXPECT_DOUBLE_EQ(s.Above_Zero_Min, 1);
    EXPECT_DOUBLE_EQ(s.Non_Zero_Min, 1);
    EXPECT_EQ(s.Mean_String, "2.0");

    TUniLogStats l;
    l.Process();
    // Logarithms 1 and 3, hence a mean of 2.
    for (double v : {10.0, 1000.0}) l.Add(v);
    l.Process();
    EXPECT_DOUBLE_EQ(l.Mean, 2);
    EXPECT_DOUBLE_EQ(l.Min, 1);
    EXPECT_DOUBLE_EQ(l.Max, 3);
    EXPECT_DOUBLE_EQ(l.Above_Zero_Min, 1);
    EXPECT_EQ(l.Non_Zero_Min_String, "n/a");

    // Processing twice over the same values gives the same results.
    TUniStats twice;
    for (double v : {4.0, -2.0}) twice.Add(v);
    twice.Process();
    twice.Process();
    // 4 - 2 = 2; summing onto the first result would give 4.
    EXPECT_DOUBLE_EQ(twice.Sum, 2);
    EXPECT_DOUBLE_EQ(twice.Min, -2);
    EXPECT_DOUBLE_EQ(twice.Non_Zero_Min, -2);
    EXPECT_DOUBLE_EQ(twice.Above_Zero_Min, 4);
}

TEST_F(UniStats, FiltersAndClassBoundaries)
{
    TUniStats s;
    s.Min_Filter = true;
    s.Min_Filter_Cutoff = 5;
    // A value equal to the cutoff is kept, 4.999 is not. Both counts are right before Process,
    // since Add does the filtering.
    s.Add(5);
    s.Add(4.999);
    EXPECT_EQ(s.Population, 1);
    EXPECT_EQ(s.Min_Filter_Population, 1);
    s.Process();
    TSuperGrid ledger;
    s.Populate_Two_Column_Ledger_Report(ledger, 3);
    // 44 title rows, a blank row, "Filtering:" and the three minimum-filter rows only.
    EXPECT_EQ(ledger.Cells(2, 3 + 44), "Filtering:");
    EXPECT_EQ(ledger.Cells(2, 3 + 45), "\u00A0\u00A0\u00A0Minimum Filter (High-Pass/Low-Stop)");
    EXPECT_EQ(ledger.Cells(3, 3 + 46), "5.0");
    EXPECT_EQ(ledger.Cells(3, 3 + 47), "1");
    // The maximum filter is off and leaves no rows, so the block ends here.
    EXPECT_EQ(ledger.Cells(2, 3 + 48), "");

    // -r2, r2, -1, 1: mean 0 and sample deviation r2, so r2 sits on mean + 1SD (Background)
    // and -r2 on mean - 1SD (Slight: the lower end is open).
    const double r2 = std::sqrt(2.0);
    TUniStats c;
    for (double v : {-r2, r2, -1.0, 1.0}) c.Add(v);
    c.Process();
    // Exact equality is needed, as the classes below are about values lying right on a limit. The
    // squares 2 + 2 + 1 + 1 = 6 over 3 give a variance of 2.
    ASSERT_EQ(c.Mean, 0);
    ASSERT_EQ(c.Standard_Deviation, r2);
    // r2, -1 and 1; three of four values make the 75.0 percent below.
    EXPECT_EQ(c.Background_Population, 3);
    EXPECT_EQ(c.Slight_Population, 1);
    EXPECT_EQ(c.Background_Percent_String, "75.0");
}

TEST_F(UniStats, ModeTakesTheFirstOfTheMostFrequent)
{
    TUniStats s;
    // Both values occur twice and 5 was added first. Mode works without a Process, and gives 0
    // when there are no values.
    for (double v : {5.0, 7.0, 7.0, 5.0}) s.Add(v);
    EXPECT_EQ(s.Mode(), 5);
    TUniStats none;
    EXPECT_EQ(none.Mode(), 0);
}

TEST_F(UniStats, TwoColumnReportWithTheActiveFilter)
{
    TUniStats s;
    s.Max_Filter = true;
    s.Max_filter_Cutoff = 10;
    // 30 is above the cutoff and is left out of the population, so the report shows 2 values and 1
    // ignored.
    for (double v : {1.0, 2.0, 30.0}) s.Add(v);
    s.Process();
    TSuperGrid ledger;
    // The second argument is the first row written; every row number below is counted from 5.
    s.Populate_Two_Column_Ledger_Report(ledger, 5);
    // Indentation in the title column is made of no-break spaces, three for each level.
    const std::string nb = "\u00A0\u00A0\u00A0";
    EXPECT_EQ(ledger.Cells(2, 5), "Population");
    EXPECT_EQ(ledger.Cells(3, 5), "2");
    EXPECT_EQ(ledger.Cells(2, 23), "Non-Zero Minimum Value");
    EXPECT_EQ(ledger.Cells(2, 24), "");
    EXPECT_EQ(ledger.Cells(2, 25), "Class Thresholds:");
    EXPECT_EQ(ledger.Cells(2, 26), nb + "Mean - 1SD");
    EXPECT_EQ(ledger.Cells(2, 36), nb + "Background");
    // The mean is 1.5 and the deviation about 0.71, so 1 and 2 both lie within one deviation.
    EXPECT_EQ(ledger.Cells(3, 36), "2");
    EXPECT_EQ(ledger.Cells(2, 42), "Class Percentages:");
    EXPECT_EQ(ledger.Cells(3, 47), "0.0");
    // The data column ends below its last percent; a blank row, then the filter block.
    EXPECT_EQ(ledger.Cells(2, 49), "Filtering:");
    EXPECT_EQ(ledger.Cells(2, 50), nb + "Maximum Filter (High-Stop/Low-Pass)");
    EXPECT_EQ(ledger.Cells(3, 50), "Activated");
    EXPECT_EQ(ledger.Cells(2, 51), nb + nb + "Cutoff Value");
    EXPECT_EQ(ledger.Cells(3, 51), "10.0");
    EXPECT_EQ(ledger.Cells(2, 52), nb + nb + "Points Ignored (Above Cutoff)");
    EXPECT_EQ(ledger.Cells(3, 52), "1");
    EXPECT_EQ(ledger.Cells(2, 53), "");
}
