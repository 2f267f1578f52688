// The statistical resampling of point data on the example database: mid-lines by method and
// their stored Location value, the saturation split, clamping, refused field names, and a
// failure half way that leaves the borehole's old points.

#include "compilers/stats/StatOMatic.h"
#include "settings/Settings.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TPoints = std::vector<std::array<double, 2>>;

// Tests the standardising of point data: a mid-line is subtracted from each value and the
// difference divided by the standard deviation. The fixture points the STATOMATIC settings at an
// input and an output track of EX-1, and each test adds its own options before calling
// Run_StatOMatic. Results are read from the output track and, where the mid-line is saved, from
// the borehole's Location row. The settings are written one by one and stay in force until written
// again, so a test that runs several times has to reset them itself.
class StatOMatic : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-1");
        Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 0);
        in = New_Track("Point", "In");
        out = New_Track("Point", "Out");
        Write_Opt_String(nullptr, "STATOMATIC", "INPUT_TRACK", "In");
        Write_Opt_String(nullptr, "STATOMATIC", "OUTPUT_TRACK", "Out");
    }
    // Replaces the whole input track, so the statistics see only the points given here.
    void Input(const TPoints& p)
    {
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
        for (const auto& [d, v] : p) Add_Point(ex1, in, d, TVariant(v));
    }
    double Location_Value(const std::string& field)
    {
        // A column name cannot be bound as a parameter, so it is quoted into the text while the id
        // is bound.
        return Db()
            .ExecSQLScalar("SELECT " + Db().QuoteIdentifier(field) + " FROM Location WHERE BhId = :B", {TVariant(ex1)})
            .AsFloat();
    }
    int ex1 = -1, in = -1, out = -1;
};

void Expect_Values(const TPoints& got, const TPoints& want)
{
    // A failed ASSERT leaves this helper before the loop can index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i][0], want[i][0], 1e-12) << i;
        EXPECT_NEAR(got[i][1], want[i][1], 1e-9) << "depth " << got[i][0];
    }
}

}  // namespace

// An even count takes the lower of the two middle values after sorting, so {4, 1, 3, 2} gives 2
// and not 2.5. Equal values leave no range to divide into bins and give the value itself, and an
// empty list gives the no-value constant.
TEST(StatOMatic_Mid_Line, ByMethod)
{
    EXPECT_EQ(StatOMatic_Mid_Line({4, 1, 3, 2}, amMedian), 2);
    EXPECT_EQ(StatOMatic_Mid_Line({1, 2, 3, 4, 5}, amMedian), 3);
    EXPECT_EQ(StatOMatic_Mid_Line({1, 2, 3, 6}, amMean), 3);
    // 100 bins over 0..99: the fullest is the bin of 5.
    EXPECT_EQ(StatOMatic_Mid_Line({0, 5, 5, 99}, amMode), 5);
    EXPECT_EQ(StatOMatic_Mid_Line({7, 7}, amMode), 7);
    EXPECT_EQ(StatOMatic_Mid_Line({}, amMean), StatOMatic_No_Value);
}

TEST_F(StatOMatic, MedianMidLineIsStandardisedAndStored)
{
    Input({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Write_Opt_Int(nullptr, "STATOMATIC", "MID_LINE_CHOICE", amMedian);
    Write_Opt_Bool(nullptr, "STATOMATIC", "SAVE_MIDLINE", true);
    Write_Opt_String(nullptr, "STATOMATIC", "OUT_FIELD_NAME", "TotalDepth");
    ASSERT_TRUE(Run_StatOMatic()) << Logged();
    // The deviation is taken about the mean 2.5 with n - 1: (2.25 + 0.25 + 0.25 + 2.25) / 3 = 5 /
    // 3. Only the numerator uses the median 2, which is why depth 2 gives exactly 0.
    const double sd = std::sqrt(5.0 / 3);
    Expect_Values(Points(ex1, out), {{1, -1 / sd}, {2, 0}, {3, 1 / sd}, {4, 2 / sd}});
    EXPECT_EQ(Location_Value("TotalDepth"), 2);
}

TEST_F(StatOMatic, SaturationSplitsThePointsByInterval)
{
    const int sat = New_Track("Interval", "Sat");
    Add_Interval(ex1, sat, 10, 20, TVariant(1.0));
    Add_Interval(ex1, sat, 20, 22, TVariant(0.0));
    // Above the first top and below the last top: unsaturated {1, 3}; within: saturated {10, 20}.
    Input({{5, 1}, {12, 10}, {14, 20}, {25, 3}});
    Write_Opt_Bool(nullptr, "STATOMATIC", "USE_SATURATION", true);
    Write_Opt_String(nullptr, "STATOMATIC", "SATURATION_TRACK", "Sat");
    ASSERT_TRUE(Run_StatOMatic()) << Logged();
    const double h = std::sqrt(0.5);
    // Each group has its own mean and deviation: {1, 3} gives -1 / sqrt(2) and {10, 20} gives -5 /
    // sqrt(50), both -0.7071. Statistics over all four points together would not give these equal
    // sizes.
    Expect_Values(Points(ex1, out), {{5, -h}, {12, -h}, {14, h}, {25, h}});
}

TEST_F(StatOMatic, ClampingBoundsTheValuesFirst)
{
    Input({{1, 12}, {2, 0}, {3, 5}});
    Write_Opt_Bool(nullptr, "STATOMATIC", "USE_OUTLIERS", true);
    Write_Opt_String(nullptr, "STATOMATIC", "LOW_OUTLIER_FILTER", "0");
    Write_Opt_String(nullptr, "STATOMATIC", "HIGH_OUTLIER_FILTER", "10");
    ASSERT_TRUE(Run_StatOMatic()) << Logged();
    // 12 counts as 10: mean 5, deviation 5.
    Expect_Values(Points(ex1, out), {{1, 1}, {2, -1}, {3, 0}});
}

TEST_F(StatOMatic, RefusedFieldsAndFailuresLeaveTheOldPoints)
{
    Add_Point(ex1, out, 7, TVariant(70.0));
    const TPoints old = Points(ex1, out);
    // The id must belong to another borehole, so that writing it into EX-1's row collides with an
    // existing one.
    const int other =
        Db().ExecSQLScalar("SELECT BhId FROM Location WHERE BhId <> :B ORDER BY BhId", {TVariant(ex1)}).AsInteger();
    // The median of two values is the lower, so the mid-line is exactly the other borehole's id.
    Input({{1, static_cast<double>(other)}, {2, static_cast<double>(other) + 1}});
    struct TCase {
        const char* key;
        std::string field;
        const char* message;
    } cases[] = {
        {"OUT_FIELD_NAME", "TotalDepth = 0, Name", "is not a field of the Location table"},
        {"IN_FIELD_NAME", "Nosuch", "is not a field of the Location table"},
        // The median is another borehole's id: the mid-line update fails after the inserts.
        {"OUT_FIELD_NAME", "BhId", "Error: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        log.Lines.clear();
        // Every setting the cases vary is written again here, so nothing carries over from the
        // case before.
        Write_Opt_Int(nullptr, "STATOMATIC", "MID_LINE_CHOICE", std::string(c.key) == "IN_FIELD_NAME" ? amDbField : amMedian);
        Write_Opt_String(nullptr, "STATOMATIC", "IN_FIELD_NAME", "");
        Write_Opt_Bool(nullptr, "STATOMATIC", "SAVE_MIDLINE", std::string(c.key) == "OUT_FIELD_NAME");
        Write_Opt_String(nullptr, "STATOMATIC", "OUT_FIELD_NAME", "");
        // Comes after the two blanks, since it fills one of them with the name under test.
        Write_Opt_String(nullptr, "STATOMATIC", c.key, c.field);
        EXPECT_FALSE(Run_StatOMatic());
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        // In the last case the new points are already inserted when the update fails, so the old
        // ones survive only if the whole borehole is rolled back.
        EXPECT_EQ(Points(ex1, out), old);
    }
    EXPECT_EQ(Bh("EX-1"), ex1);
}
