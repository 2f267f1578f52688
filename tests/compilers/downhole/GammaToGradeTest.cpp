// Gamma counts to equivalent uranium grade (241) through the executor: the grade formula with
// its dead-time correction, the grid of the P-data and I-data outputs, and the constants read
// per borehole from the Location table.

#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

namespace {

using TPoints = std::vector<std::array<double, 2>>;
using TIntervals = std::vector<std::array<double, 3>>;

// Sets up one count track and a grade track of each kind. The tests add counts, call Run, and read
// the grades back. Run names the tracks in its DEFINE lines, so the names given here and there
// must stay the same.
class Gamma_To_Grade : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        ex2 = Bh("EX-2");
        counts = New_Track("Point", "Counts");
        pgrade = New_Track("Point", "Grade P");
        igrade = New_Track("Interval", "Grade I");
    }
    // Keys follow the standard lines, so a key that is already among them, such as K_FACTOR,
    // appears in the playlist twice. DEAD_TIME has no standard line and is present only when a
    // test passes it.
    int Run(double Interval, std::initializer_list<std::pair<const char*, std::string>> Keys, bool Universal = true,
            bool As_Idata = false, int Boreholes = 2)
    {
        return Run_Command("GAMMA2GRADE_CMD",
                           Defines("GAMMA2GRADE", {{"GAMMA_TRACK", "Counts"},
                                                   {"PDATA_GRADE_TRACK", "Grade P"},
                                                   {"IDATA_GRADE_TRACK", "Grade I"},
                                                   {"OUTPUT_AS_IDATA", As_Idata ? "1" : "0"},
                                                   {"SAMPLE_INTERVAL", std::to_string(Interval)},
                                                   {"UNIVERSAL_CONSTANTS", Universal ? "1" : "0"},
                                                   {"K_FACTOR", "1"},
                                                   {"WATER_FACTOR", "1"},
                                                   {"CASING_FACTOR", "1"}}) +
                               Defines("GAMMA2GRADE", Keys) + Defines("GENERAL", {{"BOREHOLES_TO_INCLUDE", std::to_string(Boreholes)}}));
    }
    int ex1 = -1, ex2 = -1, counts = -1, pgrade = -1, igrade = -1;
};

// The grade is the count times the factors, divided by the sample interval: with factors of 1, 10
// / 0.5 = 20. The dead time corrects the count as n / (1 - n * tau), with tau in seconds.
TEST_F(Gamma_To_Grade, TheGradeIsTheCorrectedCountTimesTheFactorsPerInterval)
{
    for (double d : {1.0, 1.5, 2.0}) Add_Point(ex1, counts, d, TVariant(10.0));
    ASSERT_EQ(Run(0.5, {}), 0) << Logged();
    EXPECT_EQ(Points(ex1, pgrade), (TPoints{{1, 20}, {1.5, 20}, {2, 20}}));
    EXPECT_EQ(backups, 1);

    struct Case {
        const char* what;
        std::string dead_time, units;
        double value, expected;
    };
    // For 100 counts and 1 ms, n * tau is 100 * 0.001 = 0.1, which gives 100 / 0.9 in whichever
    // unit the dead time is entered. With 10 ms the product is 1 and the divisor would be zero, so
    // the count stays at 100.
    const std::vector<Case> cases = {
        {"one millisecond", "1", "1", 100, 100 / 0.9},
        {"a thousand microseconds", "1000", "2", 100, 100 / 0.9},
        {"v tau of 1 is not corrected", "10", "1", 100, 100},
        {"seconds", "0.001", "0", 100, 100 / 0.9},
    };
    for (const Case& c : cases) {
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(counts)});
        // Two boreholes with equal counts show that the unit conversion does not build up: a dead
        // time converted again for the second borehole would give it another grade.
        for (int bh : {ex1, ex2})
            for (double d : {1.0, 2.0}) Add_Point(bh, counts, d, TVariant(c.value));
        ASSERT_EQ(Run(1, {{"DEAD_TIME", c.dead_time}, {"DEAD_TIME_UNITS", c.units}}), 0) << c.what << Logged();
        for (int bh : {ex1, ex2}) {
            const TPoints got = Points(bh, pgrade);
            // The first run left three grades in EX-1, so a count of two also shows that old
            // grades are replaced.
            ASSERT_EQ(got.size(), 2u) << c.what;
            for (const auto& p : got) EXPECT_NEAR(p[1], c.expected, 1e-9) << c.what << ", every borehole alike";
        }
    }
}

TEST_F(Gamma_To_Grade, TheGridRunsBetweenTheRoundedEnds)
{
    // 25 points from 0.2 to 9.8, whose ends round to 0 and 10 for a sample interval of 1.
    for (int i = 0; i <= 24; ++i) Add_Point(ex1, counts, 0.2 + i * 0.4, TVariant(5.0));
    ASSERT_EQ(Run(1, {}), 0) << Logged();
    const TPoints p = Points(ex1, pgrade);
    ASSERT_EQ(p.size(), 9u) << "only 1 to 9 lie within 0.2 .. 9.8";
    EXPECT_EQ(p.front()[0], 1);
    EXPECT_EQ(p.back()[0], 9);
    ASSERT_EQ(Run(1, {}, true, true), 0) << Logged();
    const TIntervals i = Intervals(ex1, igrade);
    // The intervals are centred on 0 to 10, half a sample interval to either side. Unlike the
    // points, they include both rounded ends, hence 11 rows instead of 9.
    ASSERT_EQ(i.size(), 11u);
    EXPECT_EQ(i.front()[0], 0);
    EXPECT_EQ(i.front()[1], 0.5) << "the first top, -0.5, raised to 0";
    EXPECT_EQ(i.back()[0], 9.5);
    EXPECT_EQ(i.back()[1], 10.5);
    // A borehole without counts keeps its grade rows.
    Add_Point(ex2, pgrade, 4, TVariant(44.0));
    ASSERT_EQ(Run(1, {}), 0) << Logged();
    EXPECT_EQ(Points(ex2, pgrade), (TPoints{{4, 44}}));
}

// With UNIVERSAL_CONSTANTS off, the dead time and factors come from columns of the Location table.
// A missing column fails the run, and an empty value makes it skip that borehole.
TEST_F(Gamma_To_Grade, ConstantsPerBoreholeComeFromTheLocationTable)
{
    for (int bh : {ex1, ex2}) Add_Point(bh, counts, 1, TVariant(10.0));
    Add_Point(ex2, pgrade, 4, TVariant(44.0));
    log.Lines.clear();
    EXPECT_NE(Run(1, {}, false), 0);
    EXPECT_TRUE(log.Has("The field 'DeadTime' does not exist in the Location table, please add it.")) << Logged();
    for (const char* f : {"DeadTime", "KFactor", "WaterFactor", "CasingFactor"})
        Db().ExecSQL(std::string("ALTER TABLE Location ADD COLUMN ") + f + " FLOAT NULL");
    // A dead time of 0 is a valid entry that leaves the count uncorrected; only the NULL set below
    // for EX-2 is reported as empty.
    Db().ExecSQL("UPDATE Location SET DeadTime = 0, KFactor = 3, WaterFactor = 1, CasingFactor = 2");
    Db().ExecSQL("UPDATE Location SET KFactor = NULL WHERE BhId = :B", {TVariant(ex2)});
    log.Lines.clear();
    // The status is a failure although EX-1 is still computed and written.
    EXPECT_NE(Run(1, {{"K_FACTOR", "100"}}, false), 0);
    EXPECT_TRUE(log.Has("The field \"KFactor\" is empty for the borehole \"EX-2\".")) << Logged();
    EXPECT_EQ(Points(ex1, pgrade), (TPoints{{1, 60}})) << "10 counts * 3 * 1 * 2, not the entered K";
    EXPECT_EQ(Points(ex2, pgrade), (TPoints{{4, 44}})) << "skipped";
}

}  // namespace
