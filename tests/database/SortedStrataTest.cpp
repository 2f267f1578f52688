// The strata of one borehole: the inference over rows in and units out (contacts shared in
// halves, rows that span a contact, the total depth, missing formations inserted in order),
// the formation table, and the rows read from a fixture project in both modes.

#include "tests/database/DownholeTestEnv.h"

#include "core/Conversions.h"
#include "database/Formations.h"
#include "database/Sorted_Strata.h"

namespace {

// Feeds depth rows to the strata inference and compares the resulting units as one line of text.
// Row builds the input, Table builds a formation list, and Units prints each unit with the marks
// of its two contacts, so a case states its whole expected result in a string. The later tests
// write rows into a fixture project and read them through Get_Sorted_Strata, where the G order of
// the formations, the depth offset, the units of length and a stored option also come into play.
constexpr double N = -1e27;  // no depth in a row

// A depth equal to N clears its flag and is stored as 0. Since 0 is also a real depth, code that
// reads a row has to go by Has_Top and Has_Base and not by the number.
TStrata_Row Row(int formation, double top, double base)
{
    TStrata_Row r;
    r.Formation = formation;
    r.Has_Top = top != N;
    r.Has_Base = base != N;
    r.Top = r.Has_Top ? top : 0;
    r.Base = r.Has_Base ? base : 0;
    return r;
}

// Anything at or below -1e26 prints as nd, which takes in the no-data value -1e27 without an exact
// comparison. Both marks can appear together: a depth of 15 that is certain and bogus prints as
// 15cb.
std::string Depth(const TStrata_Pnt& p)
{
    return (p.Depth <= -1e26 ? std::string("nd") : Float_To_Invariant_Text(p.Depth)) + (p.Depth_Certain ? "c" : "") + (p.Depth_Bogus ? "b" : "");
}

// "formation:top-base" per unit; c certain, b bogus, neither: a contact of another row.
std::string Units(const TSorted_Strata& s, bool check_thickness = true)
{
    std::string out;
    for (const TStrata_Unit& u : s) {
        out += (out.empty() ? "" : " ") + std::to_string(u.Formation) + ":" + Depth(u.Pt1) + "-" + Depth(u.Pt2);
        // Switched off for units with a missing base, whose depth and thickness are both 0: for a
        // top at 30 the difference would be -30.
        if (check_thickness) EXPECT_DOUBLE_EQ(u.Thickness, u.Pt2.Depth - u.Pt1.Depth);
    }
    return out;
}

// Formations 1..n with G-values.
TFormations Table(const std::vector<double>& g)
{
    TFormations t;
    for (std::size_t i = 0; i < g.size(); ++i) {
        TFormation f;
        f.Name = "F" + std::to_string(i + 1);
        // Numbers run one ahead of the indexes, so formation 3 sits at index 2 and mixing up the
        // two shows in a result.
        f.Number = static_cast<int>(i) + 1;
        f.G = g[i];
        t.Add(f);
    }
    return t;
}

}  // namespace

// Contacts that no row states are halved from their neighbours: a top at 10 and a base at 20 meet
// at (10 + 20) / 2 = 15, marked bogus on both sides. Two rows that both claim 10 to 20 are split
// at the same 15. The order of the rows matters only for such equal claims, where the first goes
// on top.
TEST(SortedStrata, InferenceTable)
{
    // With this table, formations 1 and 4 around a gap from 5 to 12 bring in 2 and 3. The first
    // takes the whole gap and the next gets 12 to 12, without thickness; both have bogus contacts.
    const TFormations four = Table({1, 2, 3, 4});
    // Formations 2 and 3 share G = 2, and insertion stops at equal G. Between 2 and 4 nothing is
    // added; between 1 and 4 only formation 2 is.
    const TFormations equal_g = Table({1, 2, 2, 4});
    struct Case {
        const char* what;
        std::vector<TStrata_Row> rows;
        // The total depth closes a lowest row that has only a top. The offset puts the surface at
        // its negative, so with 5 a row with only a base at 2 runs from -5 to 2.
        double td, offset;
        // Null turns the insertion of skipped formations off.
        const TFormations* table;
        const char* units;
    } cases[] = {
        {"no rows", {}, 50, 0, nullptr, ""},
        {"one row with both depths", {Row(3, 5, 8)}, 50, 0, nullptr, "3:5c-8c"},
        {"one row with a top only", {Row(3, 5, N)}, 50, 0, nullptr, "3:5c-50b"},
        {"one row with a base only", {Row(3, N, 8)}, 50, 0, nullptr, "3:ndb-8c"},
        {"A top 10, B base 20: inferred contact at 15", {Row(1, 10, N), Row(2, N, 20)}, 50, 0, nullptr, "1:10c-15b 2:15b-20c"},
        {"the same in the other row order", {Row(2, N, 20), Row(1, 10, N)}, 50, 0, nullptr, "1:10c-15b 2:15b-20c"},
        {"equal rows split in halves, first on top", {Row(1, 10, 20), Row(2, 10, 20)}, 50, 0, nullptr, "1:10c-15cb 2:15b-20c"},
        {"the deepest top-only row ends at the total depth", {Row(1, 0, 10), Row(2, 10, N)}, 30, 0, nullptr, "1:0c-10c 2:10c-30"},
        {"a top-only row at the total depth gets nothing", {Row(1, 0, 10), Row(2, 30, N)}, 30, 0, nullptr, "1:0c-10c"},
        {"overlapping rows give no unit", {Row(1, 0, 20), Row(2, 10, 30)}, 50, 0, nullptr, ""},
        {"a row that matches no neighbour pair beside one that does", {Row(1, 0, 20), Row(2, 20, 30), Row(3, 10, 20)}, 50, 0, nullptr,
         "3:10c-20c 2:20c-30c"},
        {"a row with no depth at all", {Row(1, 0, 10), Row(2, N, N)}, 50, 0, nullptr, "1:0c-10c"},
        {"a contact above the surface moves the surface up", {Row(1, -3, 2), Row(2, 2, 6)}, 50, 0, nullptr, "1:-3c-2c 2:2c-6c"},
        {"a base-only row takes the surface as its top", {Row(1, N, 2), Row(2, 2, 6)}, 50, 5, nullptr, "1:-5-2c 2:2c-6c"},
        {"unclaimed intervals vanish", {Row(1, 0, 5), Row(3, 12, 20)}, 50, 0, nullptr, "1:0c-5c 3:12c-20c"},
        {"a skipped formation is inserted into the gap", {Row(1, 0, 5), Row(3, 12, 20)}, 50, 0, &four, "1:0c-5c 2:5b-12b 3:12c-20c"},
        {"touching units get a unit of no thickness", {Row(1, 0, 5), Row(3, 5, 20)}, 50, 0, &four, "1:0c-5c 2:5b-5b 3:5c-20c"},
        {"two skipped formations", {Row(1, 0, 5), Row(4, 12, 20)}, 50, 0, &four, "1:0c-5c 2:5b-12b 3:12b-12b 4:12c-20c"},
        {"overturned: every later formation, then the end", {Row(3, 0, 5), Row(1, 12, 20)}, 50, 0, &four, "3:0c-5c 4:5b-12b 1:12c-20c"},
        {"equal G ends the insertion", {Row(2, 0, 5), Row(4, 12, 20)}, 50, 0, &equal_g, "2:0c-5c 4:12c-20c"},
        {"insertion before equal G, then its end", {Row(1, 0, 5), Row(4, 12, 20)}, 50, 0, &equal_g, "1:0c-5c 2:5b-12b 4:12c-20c"},
        {"a type missing from the table is passed over", {Row(9, 0, 5), Row(1, 5, 7), Row(3, 7, 9)}, 50, 0, &four,
         "9:0c-5c 1:5c-7c 2:7b-7b 3:7c-9c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a leftover unit, so the case without rows also proves that the output is
        // cleared.
        TSorted_Strata s = {TStrata_Unit()};
        Infer_Strata(c.rows, c.td, c.offset, c.table, s);
        EXPECT_EQ(Units(s), c.units);
    }
}

TEST(SortedStrata, ContactsKeepTheirDipsAndHalvesGetNone)
{
    TStrata_Row a = Row(1, 10, 20);
    a.Top_DipDir = 90;
    a.Top_Dip = 10;
    a.Base_DipDir = 180;
    a.Base_Dip = 20;
    TSorted_Strata s;
    // Both rows claim 10 to 20, so row a keeps only the upper half, 10 to 15.
    Infer_Strata({a, Row(2, 10, 20)}, 50, 0, nullptr, s);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Pt1.DipDir, 90);
    EXPECT_EQ(s[0].Pt2.DipDir, 90) << "the upper half's made-up base takes its top's dips";
    EXPECT_EQ(s[0].Pt2.DipAngle, 10);
    // The second row has no dips, and the lower half does not inherit the 180 and 20 that row a
    // gave for the base at 20.
    EXPECT_EQ(s[1].Pt1.DipDir, -1e27);
    EXPECT_EQ(s[1].Pt2.DipDir, -1e27);

    // A lone row's dips are not read; the plain mode keeps them and leaves missing depths at 0.
    Infer_Strata({a}, 50, 0, nullptr, s);
    EXPECT_EQ(s[0].Pt1.DipDir, -1e27);
    TStrata_Row open = Row(2, 30, N);
    // The plain reading infers nothing: both rows keep their own depths, and the open base is
    // neither certain nor bogus, just 0.
    Read_Strata({a, open}, s);
    EXPECT_EQ(Units(s, false), "1:10c-20c 2:30c-0");
    EXPECT_EQ(s[0].Pt2.DipAngle, 20);
    EXPECT_EQ(s[1].Thickness, 0);
}

TEST(SortedStrata, FormationLookups)
{
    TFormations t = Table({1, 2, 3});
    // Now the first and the third formation match F1 when case is ignored.
    t.Items[2].Name = "f1";
    EXPECT_EQ(t.FindIndexByName("F1"), 0) << "without case, the first in G order";
    EXPECT_EQ(t.FindIndexByName("nope"), -1);
    EXPECT_EQ(t.FindIndexByNumber(3), 2);
    EXPECT_EQ(t.FindIndexByNumber(7), -1);
    // The argument is an index, not a formation number: after index 1 comes index 2, which holds
    // number 3.
    EXPECT_EQ(t.Next(1).Number, 3);
    EXPECT_EQ(t.Prior(1).Number, 1);
    // The last index has no successor, and -1 is refused in the same way, not taken as a position
    // before the first. Prior below mirrors this with 0 and with 3, one past the end.
    for (int i : {-1, 2}) {
        try {
            t.Next(i);
            ADD_FAILURE() << i;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "No next formation available.");
        }
    }
    for (int i : {0, 3}) {
        try {
            t.Prior(i);
            ADD_FAILURE() << i;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "No prior formation available.");
        }
    }
    TFormations empty;
    EXPECT_EQ(empty.FindIndexByName(""), -1);
    EXPECT_EQ(empty.FindIndexByNumber(0), -1);
}

namespace {

class StrataOnProject : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // The borehole id as text, ready to be joined into the SQL of the tests.
        b = std::to_string(bh);
        // Ids against G order: Lower (id 1) lies deepest.
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, PatternSize, Density, FillPercent) VALUES (1, 'Lower', 30, NULL, NULL, 50), "
            "(2, 'Upper', 10, 2, 2.5, 100), (3, 'Middle', 20, 1, 2.1, 100);"
            "INSERT INTO ZerezIviriType (ZerezIviriTypeId, Name, GValue) VALUES (1, 'Aquifer A', 1);");
        Open();
    }
    std::string b;
};

}  // namespace

TEST_F(StrataOnProject, FormationsLoadInGValueOrder)
{
    TFormations t;
    t.Load(*dm, lttStrat);
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t[0].Name, "Upper");
    EXPECT_EQ(t[1].Name, "Middle");
    EXPECT_EQ(t[2].Name, "Lower");
    // Number is the id from the table, not the position, so the first formation in G order carries
    // 2.
    EXPECT_EQ(t[0].Number, 2);
    EXPECT_EQ(t[0].Rock_Density, 2.5);
    EXPECT_EQ(t[0].Pattern.Size, 2);
    EXPECT_EQ(t[2].Pattern.Size, 0) << "a null pattern size reads 0";
    EXPECT_EQ(t[2].Rock_Density, 0);
    EXPECT_EQ(t[2].Percent, 50);
    // A caller that wants a fresh list must use an empty object, or each formation appears twice:
    // 3 + 3 = 6.
    t.Load(*dm, lttStrat);
    EXPECT_EQ(t.Count(), 6) << "loading again appends";
}

TEST_F(StrataOnProject, RowsOfTheBoreholeInBothModes)
{
    TSorted_Strata s = {TStrata_Unit()};
    Get_Sorted_Strata(*dm, lttStrat, bh, 100, 0, true, s);
    EXPECT_TRUE(s.empty()) << "no rows";

    // The lower stratum is stored first, with a whole dip pair at its top but only a direction at
    // its base. The upper one has only an angle at its top.
    Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId, D1DipDirection, D1DipAngle, D2DipDirection) VALUES (" + b +
        ", 40, 60, 1, 45, 5, 90), (" + b + ", 2, 12, 2, NULL, 7, NULL);"
        "INSERT INTO ZerezIviriigraphy (BhId, Depth1, Depth2, ZerezIviriTypeId) VALUES (" + b + ", 3, 9, 1);");

    // Plain: one unit per row in G order, the offset taken off, a dip pair only when whole.
    Get_Sorted_Strata(*dm, lttStrat, bh, 100, 2, false, s);
    // The offset of 2 turns 2 to 12 into 0 to 10, and 40 to 60 into 38 to 58.
    EXPECT_EQ(Units(s), "2:0c-10c 1:38c-58c");
    EXPECT_EQ(s[1].Pt1.DipDir, 45);
    EXPECT_EQ(s[1].Pt1.DipAngle, 5);
    // Half a pair counts as none: the stored direction of 90 is dropped because its angle is null.
    EXPECT_EQ(s[1].Pt2.DipDir, -1e27);
    EXPECT_EQ(s[0].Pt1.DipAngle, -1e27);

    // Inference without the setting: depth order, no insertion.
    Get_Sorted_Strata(*dm, lttStrat, bh, 100, 0, true, s);
    EXPECT_EQ(Units(s), "2:2c-12c 1:40c-60c");
    // From here on the option holds for the later calls as well. Middle has G 20, between Upper
    // with 10 and Lower with 30, so it fills 12 to 40 as a bogus unit.
    Write_Opt_Bool(nullptr, "STRAT_PREF", "INSERT_MISSING_UNITS", true);
    Get_Sorted_Strata(*dm, lttStrat, bh, 100, 0, true, s);
    EXPECT_EQ(Units(s), "2:2c-12c 3:12b-40b 1:40c-60c");

    Get_Sorted_Strata(*dm, lttZerezIviri, bh, 100, 0, true, s);
    EXPECT_EQ(Units(s), "1:3c-9c");
    // The list still holds the aquifer unit from the call before, so this also shows that an
    // unsupported kind clears it.
    Get_Sorted_Strata(*dm, lttLith, bh, 100, 0, true, s);
    EXPECT_TRUE(s.empty()) << "only the two stratigraphy kinds";

    // Feet in the database, metres out.
    Set_Units(Linear_Feet, XY_UTM_Meters, XY_UTM_Meters);
    Get_Sorted_Strata(*dm, lttZerezIviri, bh, 100, 0, false, s);
    // The stored 3 and 9 are now read as feet and come out as 0.9144 and 2.7432 metres.
    EXPECT_EQ(Units(s), "1:" + Float_To_Invariant_Text(3 * 0.3048) + "c-" + Float_To_Invariant_Text(9 * 0.3048) + "c");
}
