// Downhole-track histograms and reports on the example database: the report of one borehole's
// interval values, and the "UNIVARIATE" range filters that a histogram switches off and puts
// back, also when it fails.

#include "compilers/stats/Log_Data_Stats.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

namespace {

// Checks statistics of a downhole interval track by calling TLogDataStats directly, with its
// options taken from the settings store. The fixture selects EX-1 alone and gives it a track with
// the values 2, 4 and 6. One test reads the mean back from the report's ledger; the other draws
// histograms and then looks at the filter settings, which must be as they were whether the drawing
// succeeded or not.
class Log_Data_Stats : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-1");
        Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 0);
        const int track = New_Track("Interval", "Test Grade");
        // The intervals are 0 to 5, 10 to 15 and 20 to 25. Being equally long, they have a mean of
        // (2 + 4 + 6) / 3 = 4 with or without weighting by length.
        for (int i = 0; i < 3; ++i) Add_Interval(ex1, track, i * 10, i * 10 + 5, TVariant(2.0 * (i + 1)));
        Write_Opt_String(nullptr, "IData_0", "TRACK", "Test Grade");
    }
    // The report's value beside the first title that contains Title.
    static std::string Report_Value(const TSuperGrid& ledger, const std::string& Title)
    {
        for (int r = 0; r < ledger.RowCount(); ++r)
            if (ledger.Cells(2, r).find(Title) != std::string::npos) return ledger.Cells(3, r);
        // This text does not convert to a number, so a missing title fails the conversion in the
        // test and appears in its message.
        return "(none)";
    }
    int ex1 = -1;
};

}  // namespace

TEST_F(Log_Data_Stats, ReportOfOneBoreholesIntervalValues)
{
    TSuperGrid ledger(Generic_Personality);
    ledger.Clear(6, 60);
    ledger.Ledger_Y = 1;
    TLogDataStats stats;
    // Only a pointer is handed over, so the ledger is declared before stats and outlives it.
    stats.Ledger = &ledger;
    ASSERT_TRUE(stats.MakeReport(1)) << Logged();
    double mean = 0;
    ASSERT_TRUE(Try_Val_Text_To_Float(Report_Value(ledger, "Mean"), mean)) << Report_Value(ledger, "Mean");
    EXPECT_NEAR(mean, 4, 1e-9);
    EXPECT_NE(Logged().find("Extracting Interval Data ..."), std::string::npos);

    // The same object is used again with a track name that does not exist, which must be reported
    // as a failure.
    Write_Opt_String(nullptr, "IData_0", "TRACK", "Nosuch");
    EXPECT_FALSE(stats.MakeReport(1));
}

TEST_F(Log_Data_Stats, HistogramsPutTheUnivariateFiltersBack)
{
    struct TCase {
        const char* track;
        bool min, max;
        const char* width;
        bool ok;
    } cases[] = {{"Test Grade", true, false, "2", true},
                 {"Test Grade", false, true, "0", false},  // the histogram itself fails
                 {"Nosuch", true, true, "2", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.track) + (c.min ? " min" : "") + (c.max ? " max" : ""));
        Write_Opt_String(nullptr, "IData_0", "TRACK", c.track);
        // The two flags differ in the first two cases, so putting back a fixed value, or swapping
        // them, would be noticed.
        Write_Opt_Bool(nullptr, "UNIVARIATE", "MIN_FILTER", c.min);
        Write_Opt_Bool(nullptr, "UNIVARIATE", "MAX_FILTER", c.max);
        // Either cutoff would reject all of 2, 4 and 6: none reaches 100 and none is as low as
        // -100.
        Write_Opt_String(nullptr, "UNIVARIATE", "MIN_FILTER_CUTOFF", "100");
        Write_Opt_String(nullptr, "UNIVARIATE", "MAX_FILTER_CUTOFF", "-100");
        Write_Opt_String(nullptr, "HISTOGRAM", "LINEAR_MANUAL_WIDTH", c.width);
        // A new document for each case, so the count below includes only what this case drew.
        Zb2D_Object doc(zbChart);
        TLogDataStats stats;
        stats.Zb2D = &doc;
        // With the cutoffs in force no value would be left to draw.
        EXPECT_EQ(stats.MakeHistogram(1), c.ok) << Logged();
        // The default is the opposite of the expected value, so a key that was removed instead of
        // restored also fails the check.
        EXPECT_EQ(Read_Opt_Bool("UNIVARIATE", "MIN_FILTER", !c.min), c.min);
        EXPECT_EQ(Read_Opt_Bool("UNIVARIATE", "MAX_FILTER", !c.max), c.max);
        if (c.ok) EXPECT_GT(doc.Count(), 0);
    }
}
