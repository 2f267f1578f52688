// The univariate statistics accumulator: formulas, filters, empty and constant populations,
// class boundaries, the mode, and the two-column ledger report.

#include "datasheet/UniStats.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <cmath>

class UniStats : public Gator_Env {};

TEST_F(UniStats, DescriptiveStatisticsOfOneToFour)
{
    TUniStats s;
    for (double v : {1.0, 2.0, 3.0, 4.0, No_Data_Value}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Population, 4);
    EXPECT_EQ(s.Null_Population, 1);
    EXPECT_DOUBLE_EQ(s.Mean, 2.5);
    EXPECT_DOUBLE_EQ(s.Median, 2.5);
    EXPECT_NEAR(s.Variance, 1.666667, 1e-6);
    EXPECT_NEAR(s.Standard_Deviation, 1.290994, 1e-6);
    EXPECT_NEAR(s.Standard_Deviation_Error, 0.645497, 1e-6);
    EXPECT_DOUBLE_EQ(s.Average_Deviation, 1);
    EXPECT_NEAR(s.Skewness, 0, 1e-12);
    EXPECT_NEAR(s.Kurtosis, -2.0775, 1e-4);
    EXPECT_DOUBLE_EQ(s.Range, 3);
    EXPECT_DOUBLE_EQ(s.Sum, 10);
    EXPECT_DOUBLE_EQ(s.Sqr_Sum, 30);
    EXPECT_EQ(s.Mean_String, "2.5");
    EXPECT_EQ(s.Sum_Of_Sqr_String, "30.0");
}

TEST_F(UniStats, SingleAndConstantPopulations)
{
    TUniStats s;
    s.Add(7);
    s.Process();
    EXPECT_EQ(s.Variance, 0);
    EXPECT_EQ(s.Coefficient_Of_Variation, 0);
    EXPECT_EQ(s.Skewness_String, "n/a");
    EXPECT_EQ(s.Kurtosis_String, "n/a");
    EXPECT_EQ(s.Median, 7);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Mean_Plus_SD[k], 7);
    EXPECT_EQ(s.Background_Population, 1);
    EXPECT_EQ(s.Background_Percent_String, "100.0");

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
    EXPECT_EQ(zeros.Coefficient_Of_Variation_String, "n/a");

    TUniStats negative;
    negative.Add(-3);
    negative.Add(0);
    negative.Process();
    EXPECT_EQ(negative.Non_Zero_Min, -3);
}

TEST_F(UniStats, FiltersAndClassBoundaries)
{
    TUniStats s;
    s.Min_Filter = true;
    s.Min_Filter_Cutoff = 5;
    s.Add(5);
    s.Add(4.999);
    EXPECT_EQ(s.Population, 1);
    EXPECT_EQ(s.Min_Filter_Population, 1);

    // -r2, r2, -1, 1: mean 0 and sample deviation r2, so r2 sits on mean + 1SD (Background)
    // and -r2 on mean - 1SD (Slight: the lower end is open).
    const double r2 = std::sqrt(2.0);
    TUniStats c;
    for (double v : {-r2, r2, -1.0, 1.0}) c.Add(v);
    c.Process();
    ASSERT_EQ(c.Mean, 0);
    ASSERT_EQ(c.Standard_Deviation, r2);
    EXPECT_EQ(c.Background_Population, 3);
    EXPECT_EQ(c.Slight_Population, 1);
    EXPECT_EQ(c.Background_Percent_String, "75.0");
}

TEST_F(UniStats, ModeTakesTheFirstOfTheMostFrequent)
{
    TUniStats s;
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
    for (double v : {1.0, 2.0, 30.0}) s.Add(v);
    s.Process();
    TSuperGrid ledger;
    s.Populate_Two_Column_Ledger_Report(ledger, 5);
    const std::string nb = "\u00A0\u00A0\u00A0";
    EXPECT_EQ(ledger.Cells(2, 5), "Population");
    EXPECT_EQ(ledger.Cells(3, 5), "2");
    EXPECT_EQ(ledger.Cells(2, 23), "Non-Zero Minimum Value");
    EXPECT_EQ(ledger.Cells(2, 24), "");
    EXPECT_EQ(ledger.Cells(2, 25), "Class Thresholds:");
    EXPECT_EQ(ledger.Cells(2, 26), nb + "Mean - 1SD");
    EXPECT_EQ(ledger.Cells(2, 36), nb + "Background");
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
