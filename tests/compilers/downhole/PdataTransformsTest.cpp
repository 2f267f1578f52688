// The point-track transforms through the executor: logarithms (508) by computation code, random
// noise (504) within its bounds whichever way round they are given, and normalisation (1016)
// onto a new range after truncation and between two grid surfaces.

#include "gridding/VN_Grid.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TPoints = std::vector<std::array<double, 2>>;

// Runs the point-track transforms as commands on EX-1 and compares the output values with results
// worked out by hand. Run handles the common path: it replaces the input points, creates a new
// output track, executes the command and returns the rows, from which Values takes the second
// column. The normalisation tests build their own command text, since their options vary from case
// to case. The last test also saves small grids to disk and gives points explicit positions, so
// that it is known which of them lie between two surfaces.
class Pdata_Transforms : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "EX-1");
        in = New_Track("Point", "In");
    }
    // Fresh input values at depths 1, 2, 3 ... and a fresh output track; the output rows.
    TPoints Run(const std::string& Command, const std::string& Section, const std::vector<double>& Values,
                std::initializer_list<std::pair<const char*, std::string>> Keys, bool expect_ok = true)
    {
        // Only the input track is emptied; results of earlier runs stay in their own tracks.
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
        for (std::size_t i = 0; i < Values.size(); ++i) Add_Point(ex1, in, static_cast<double>(i + 1), TVariant(Values[i]));
        // A new output name for each run, so the returned rows cannot include those of an earlier
        // one.
        const std::string name = "Out" + std::to_string(++runs);
        const int out = New_Track("Point", name);
        const int status =
            Run_Command(Command, Defines(Section, {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", name}}) + Defines(Section, Keys));
        // Not fatal, as the function returns a value; the rows come back even after an unexpected
        // status.
        EXPECT_EQ(status == 0, expect_ok) << Logged();
        return Points(ex1, out);
    }
    static std::vector<double> Values(const TPoints& p)
    {
        std::vector<double> v;
        for (const auto& r : p) v.push_back(r[1]);
        return v;
    }
    int ex1 = -1, in = -1, runs = 0;
};

// The size assertion leaves only this helper and not the calling test, so a caller that goes on to
// index the rows needs an assertion of its own.
void Expect_Near(const std::vector<double>& got, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << what << " value " << i;
}

TEST_F(Pdata_Transforms, LogarithmsByComputationCodeWriteZeroOutsideTheirDomain)
{
    // One ordinary value, then zero, two negatives and 1. The -1 matters for code 1, which takes
    // the logarithm of the value plus one and so reaches zero there.
    const std::vector<double> input = {100, 0, -5, -1, 1};
    struct Case {
        int code;
        std::vector<double> expected;
    };
    // Code 0 is the natural logarithm, 1 that of the value plus one, 2 base ten and 3 base two.
    // For codes 0, 2 and 3 the last 0 is the true logarithm of 1, while the zeros before it
    // replace undefined results. Code 7 writes 0 for every input.
    const std::vector<Case> cases = {
        {0, {std::log(100.0), 0, 0, 0, 0}},
        {1, {std::log(101.0), 0, 0, 0, std::log(2.0)}},
        {2, {2, 0, 0, 0, 0}},
        {3, {std::log2(100.0), 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TPoints out = Run("PDATALOGARITHM_CMD", "PDATA_LOGARITHM", input, {{"COMPUTATION", std::to_string(c.code)}});
        Expect_Near(Values(out), c.expected, "code " + std::to_string(c.code));
        // Expect_Near cannot stop this test, so the size is asserted again before the fifth row is
        // read.
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[4][0], 5) << "at the input depths";
    }
    EXPECT_EQ(backups, static_cast<int>(cases.size()));
}

TEST_F(Pdata_Transforms, NoiseStaysWithinItsBounds)
{
    // Equal inputs make the spread of the output the spread of the noise, and 200 of them make a
    // narrow spread by chance very unlikely.
    std::vector<double> input(200, 10.0);
    // Bounds the wrong way round: the noise lies between them, not from 5 to 9.
    for (const auto& [min, max] : {std::pair{"5", "1"}, std::pair{"1", "5"}}) {
        // Noise from 1 up to but not including 5, added to 10, gives values from 11 to just below
        // 15, in whichever order the bounds are written.
        const std::vector<double> out = Values(Run("PDATAADDRANDOM_CMD", "PDATA_ADD_RANDOM", input, {{"MIN", min}, {"MAX", max}}));
        ASSERT_EQ(out.size(), input.size());
        const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
        EXPECT_GE(*lo, 11) << min << " " << max;
        EXPECT_LT(*hi, 15) << min << " " << max;
        // The noise can span almost 4, so a span of 1 or less would point to a constant or nearly
        // constant offset.
        EXPECT_GT(*hi - *lo, 1) << "the noise varies";
    }
    // With both bounds at 0 the values must come through unchanged, the negative one included.
    Expect_Near(Values(Run("PDATAADDRANDOM_CMD", "PDATA_ADD_RANDOM", {3, -4}, {{"MIN", "0"}, {"MAX", "0"}})), {3, -4}, "no noise");
    // With the same zero noise, the option alone turns -4 into 0 and leaves 3 as it is.
    Expect_Near(Values(Run("PDATAADDRANDOM_CMD", "PDATA_ADD_RANDOM", {3, -4}, {{"MIN", "0"}, {"MAX", "0"}, {"POSITIVE_ONLY", "1"}})),
                {3, 0}, "positive only");
}

TEST_F(Pdata_Transforms, NormalisationRescalesEachBoreholesKeptValues)
{
    struct Case {
        const char* what;
        std::vector<double> input;
        std::vector<std::pair<const char*, std::string>> keys;
        std::vector<double> expected;
    };
    // A kept value v becomes MIN + (v - lowest) / (highest - lowest) * (MAX - MIN), so 20 among
    // 10, 20, 30 maps to 0.5. Truncation comes first: a cutoff of 15 drops the 10, and 20 and 30
    // then become 0 and 1. Equal values have no span to divide by and all get the lower target,
    // here 2.
    const std::vector<Case> cases = {
        {"onto [0, 1]", {10, 20, 30}, {{"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}}, {0, 0.5, 1}},
        {"equal values", {7, 7}, {{"MIN_VALUE", "2"}, {"MAX_VALUE", "4"}}, {2, 2}},
        {"minimum truncation", {10, 20, 30}, {{"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}, {"MIN_TRUNCATION", "1"}, {"MIN_CUTOFF", "15"}}, {0, 1}},
        {"maximum truncation", {10, 20, 30}, {{"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}, {"MAX_TRUNCTAION", "1"}, {"MAX_CUTOFF", "25"}}, {0, 1}},
        {"one target value", {10, 20, 30}, {{"MIN_VALUE", "3"}, {"MAX_VALUE", "3"}}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
        for (std::size_t i = 0; i < c.input.size(); ++i) Add_Point(ex1, in, static_cast<double>(i + 1), TVariant(c.input[i]));
        const std::string name = std::string("Out ") + c.what;
        const int out = New_Track("Point", name);
        std::string defines = Defines("PDATA_NORMALIZE", {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", name}});
        // The keys are held in a vector at run time, while Defines is called with braced lists, so
        // these lines are put together here in the command file's form.
        for (const auto& [key, value] : c.keys) defines += "DEFINE: PDATA_NORMALIZE " + std::string(key) + " " + value + "\r\n";
        ASSERT_EQ(Run_Command("PDATANORMALIZE_CMD", defines), 0) << c.what << Logged();
        Expect_Near(Values(Points(ex1, out)), c.expected, c.what);
    }
}

// Checks which points survive the grid filters, by depth and not by rescaled value. EX-1 lies on
// the centre node, and EX-2 lies outside the grid.
TEST_F(Pdata_Transforms, GridFiltersKeepThePointsBetweenTheSurfaces)
{
    // 3 x 3 nodes 100 apart from (500000, 4400000): EX-1 (500100, 4400100, elevation 1620) is
    // nearest node (1, 1); EX-2 (500350, ...) rounds to column 4, off the grid.
    const auto grid = [&](const std::string& name, double centre) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(500000, 100, 3, 4400000, 100, 3);
        // All other nodes are 0, far below the points, so reading a wrong node of the upper grid
        // would drop every point and show up in the first case.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) g.Save_Node(i, j, 0);
        g.Save_Node(1, 1, centre);
        ASSERT_TRUE(g.Save(folder + name, false));
    };
    grid("Upper.VnGrd", 1610);
    grid("Lower.VnGrd", 1600);
    grid("Null.VnGrd", -1e27);
    const int ex2 = Bh("EX-2");
    struct Case {
        const char* what;
        std::string upper, lower;
        std::vector<double> ex1_depths;  // of the points kept
        bool ex2_kept;
    };
    // The depths 5, 10, 20 and 25 have elevations 1615, 1610, 1600 and 1595. Between 1610 and 1600
    // the points at 10 and 20 lie exactly on the surfaces and are kept, so both limits are
    // inclusive. A null node keeps nothing as the upper surface and everything as the lower one.
    // EX-2 loses all its points as soon as either filter is on.
    const std::vector<Case> cases = {
        {"between the surfaces", "Upper.VnGrd", "Lower.VnGrd", {10, 20}, false},
        {"below a null upper node", "Null.VnGrd", "", {}, false},
        {"above a null lower node", "", "Null.VnGrd", {5, 10, 20, 25}, false},
        {"no filter", "", "", {5, 10, 20, 25}, true},
    };
    for (const Case& c : cases) {
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(in)});
        // Stored positions are offsets from the collar: z = 1620 - depth.
        for (double d : {5.0, 10.0, 20.0, 25.0}) {
            Add_Point(ex1, in, d, TVariant(d));
            Add_Point(ex2, in, d, TVariant(d));
        }
        // The positions are set by hand because the filter compares elevations, and points just
        // inserted are not relied on to have any.
        Db().ExecSQL("UPDATE Point SET X = 0, Y = 0, Z = -Depth WHERE PointTypeId = :T", {TVariant(in)});
        const std::string name = std::string("Out ") + c.what;
        const int out = New_Track("Point", name);
        // The option 2 brings in EX-2 as well; the fixture's current borehole alone would leave
        // the off-grid case untested.
        std::string defines = Defines("PDATA_NORMALIZE", {{"INPUT_TRACK", "In"}, {"OUTPUT_TRACK", name}, {"MAX_VALUE", "1"}}) +
                              Defines("GENERAL", {{"BOREHOLES_TO_INCLUDE", "2"}});
        if (!c.upper.empty()) defines += Defines("PDATA_NORMALIZE", {{"UPPER_FILTER", "1"}, {"UPPER_GRID_NAME", c.upper}});
        if (!c.lower.empty()) defines += Defines("PDATA_NORMALIZE", {{"LOWER_FILTER", "1"}, {"LOWER_GRID_NAME", c.lower}});
        ASSERT_EQ(Run_Command("PDATANORMALIZE_CMD", defines), 0) << c.what << Logged();
        std::vector<double> depths;
        for (const auto& p : Points(ex1, out)) depths.push_back(p[0]);
        EXPECT_EQ(depths, c.ex1_depths) << c.what;
        EXPECT_EQ(Points(ex2, out).size(), c.ex2_kept ? 4u : 0u) << c.what;
    }
    // A grid that cannot be loaded ends the run before any borehole.
    const int out = New_Track("Point", "Out missing");
    // This row stands for an earlier result. It must still be there after the failed command,
    // which shows that the grid is loaded before any old rows are cleared.
    Add_Point(ex1, out, 1, TVariant(1.0));
    EXPECT_NE(Run_Command("PDATANORMALIZE_CMD", Defines("PDATA_NORMALIZE", {{"INPUT_TRACK", "In"},
                                                                             {"OUTPUT_TRACK", "Out missing"},
                                                                             {"UPPER_FILTER", "1"},
                                                                             {"UPPER_GRID_NAME", "None.VnGrd"}})),
              0);
    EXPECT_EQ(Points(ex1, out).size(), 1u);
}

}  // namespace
