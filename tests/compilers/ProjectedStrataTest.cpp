// The stratigraphic correlation of two boreholes: the kind each formation gets from the contacts
// that may be used, where the corners lie along the section, and a borehole the location
// dataset lacks.

#include "compilers/common/Projected_Strata.h"

#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Fills a project database with two boreholes 120 m apart, west to east, whose intervals are
// chosen so that formations differ in which contacts they have. The tests set the inference
// options, fetch the borehole rows with Location, and pass them to Get_Projected_Strata with a
// distance for each borehole. Panels then turns the resulting list into a map by formation name,
// so the checks don't depend on panel order or database ids. SetUp must store the units, boreholes
// and formation names before the intervals, because Strat looks each name up.
class Projected_Strata : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        a = AddBorehole("A", 1000, 2000, 100, 100);
        b = AddBorehole("B", 1120, 2000, 90, 100);
        // 'Nowhere' gets no interval in either borehole; it is there to show that such a formation
        // yields no panel.
        Sql("INSERT INTO StratType (Name, GValue) VALUES ('Top', 1), ('Middle', 2), ('Only A', 3), ('Only B', 4), "
            "('Lower', 5), ('Nowhere', 6), ('Pair', 7), ('Twin', 8)");
        Strat(a, "Top", 0, "10");
        Strat(a, "Middle", 10, "30");
        Strat(a, "Only A", 30, "40");
        Strat(a, "Lower", 40, "NULL");
        Strat(a, "Pair", 60, "80");
        Strat(b, "Top", 0, "5");
        Strat(b, "Middle", 5, "25");
        Strat(b, "Only B", 25, "35");
        Strat(b, "Lower", 35, "60");
        // Two rows claiming one interval: inferred, each gets half, split at a made-up midpoint.
        Strat(b, "Pair", 60, "80");
        Strat(b, "Twin", 60, "80");
        Open();
    }
    void Strat(int id, const std::string& unit, double top, const std::string& base)
    {
        // The base is pasted in as SQL text so that NULL can stand for an unrecorded base. The
        // formation id comes from the name, so a name absent from StratType would insert no row at
        // all.
        Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT " + std::to_string(id) + ", " +
            std::to_string(top) + ", " + base + ", StratTypeId FROM StratType WHERE Name = '" + unit + "'");
    }
    std::unique_ptr<TDataSet> Location()
    {
        std::unique_ptr<TDataSet> rows;
        // The plain location columns are renamed to the projected names, so positions and
        // elevations are exactly those given to AddBorehole.
        dm->dmConnection.ExecSQL("SELECT BhId, TotalDepth, Easting AS ProjectX, Northing AS ProjectY, Elevation AS "
                                 "ProjectZ, Elevation AS ProjectCE FROM Location ORDER BY BhId",
                                 rows);
        return rows;
    }
    // Formation name to its panel.
    std::map<std::string, TCorrelated_Panel> Panels(const TCorrelated_Panels& p)
    {
        std::map<std::string, TCorrelated_Panel> by_name;
        for (const TCorrelated_Panel& c : p)
            by_name[Scalar("SELECT Name FROM StratType WHERE StratTypeId = :i", {TVariant(c.Formation)}).AsString()] = c;
        return by_name;
    }
    int a = 0, b = 0;
};

TEST_F(Projected_Strata, EachFormationGetsTheKindItsUsableContactsGive)
{
    struct TCase {
        const char* what;
        bool infer_partial, infer_missing;
        std::map<std::string, TCorrelation_Type> kinds;
    };
    // A partial kind is named after the corner that joins its two known sides. Lower has no base
    // at A, which leaves NW, NE and SE: NE_Correlation. At B, Pair and Twin share 60 to 80, so
    // inference splits them at 70. With made-up contacts refused, Pair loses its base at B and
    // becomes NW_Correlation, while Twin keeps just its base and gets no panel.
    const TCase cases[] = {
        {"recorded contacts only", false, false,
         {{"Top", Full_Correlation}, {"Middle", Full_Correlation}, {"Only A", West_Correlation},
          {"Only B", East_Correlation}, {"Lower", NE_Correlation}, {"Pair", Full_Correlation},
          {"Twin", East_Correlation}}},
        {"inferred contacts, made-up ones refused", true, false,
         {{"Top", Full_Correlation}, {"Middle", Full_Correlation}, {"Only A", West_Correlation},
          {"Only B", East_Correlation}, {"Lower", Full_Correlation}, {"Pair", NW_Correlation}}},
        {"made-up contacts too", true, true,
         {{"Top", Full_Correlation}, {"Middle", Full_Correlation}, {"Only A", West_Correlation},
          {"Only B", East_Correlation}, {"Lower", Full_Correlation}, {"Pair", Full_Correlation},
          {"Twin", East_Correlation}}},
    };
    for (const TCase& c : cases) {
        Write_Opt_Bool(nullptr, "STRAT_PREF", "INFER_PARTIAL_CONTACTS", c.infer_partial);
        Write_Opt_Bool(nullptr, "STRAT_PREF", "INFER_MISSING_CONTACTS", c.infer_missing);
        auto location = Location();
        TCorrelated_Panels panels;
        ASSERT_TRUE(Get_Projected_Strata(lttStrat, *location, a, 0, b, 120, false, true, panels)) << c.what;
        std::map<std::string, TCorrelation_Type> kinds;
        for (const auto& [name, p] : Panels(panels)) kinds[name] = p.Correlation_Type;
        EXPECT_EQ(kinds, c.kinds) << c.what << ": a formation in neither borehole has no panel";
    }
}

TEST_F(Projected_Strata, CornersStandAtTheDistancesAndContactElevations)
{
    auto location = Location();
    TCorrelated_Panels panels(1);
    // A marker no real formation uses, to show that new panels are appended and the list isn't
    // cleared first.
    panels[0].Formation = -7;
    ASSERT_TRUE(Get_Projected_Strata(lttStrat, *location, a, 50, b, 170, false, true, panels));
    EXPECT_EQ(panels[0].Formation, -7) << "earlier panels stay in front";
    auto by_name = Panels(panels);
    const TCorrelated_Panel& middle = by_name["Middle"];
    EXPECT_DOUBLE_EQ(middle.NW.X, 50);
    EXPECT_DOUBLE_EQ(middle.SE.X, 170);
    // Elevation minus depth: at A the ground is 100 and Middle runs from 10 to 30, giving 90 and
    // 70; at B it is 90 with 5 to 25, giving 85 and 65.
    EXPECT_NEAR(middle.NW.Y, 90, 1e-9);
    EXPECT_NEAR(middle.SW.Y, 70, 1e-9);
    EXPECT_NEAR(middle.NE.Y, 85, 1e-9);
    EXPECT_NEAR(middle.SE.Y, 65, 1e-9);
    const TCorrelated_Panel& west = by_name["Only A"];
    // A unit found in one borehole ends midway along the section: (50 + 170) / 2 = 110. Its height
    // there is the mean of elevations 70 and 60.
    EXPECT_DOUBLE_EQ(west.Mid.X, 110);
    EXPECT_NEAR(west.Mid.Y, 65, 1e-9) << "halfway between the unit's top and base at the first borehole";
}

TEST_F(Projected_Strata, PlotVerticalPutsContactsBelowTheGroundWhateverThePath)
{
    Sql("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) VALUES (" + std::to_string(a) + ", 0, 90, -30)");
    Sql("UPDATE Location SET Orientation = 2 WHERE BhId = " + std::to_string(a));
    dm->SetNeedXYZCalc(-1, true);
    // The survey tilts borehole A, so 10 along its path drops 10 * sin 30 = 5, to elevation 95.
    // Projection 2 ignores the tilt and takes the full 10 as vertical depth, giving 90.
    for (int projection : {0, 2}) {
        Write_Opt_Int(nullptr, "LOG2D", "PROJECTION", projection);
        auto location = Location();
        TCorrelated_Panels panels;
        ASSERT_TRUE(Get_Projected_Strata(lttStrat, *location, a, 0, b, 120, false, true, panels));
        const double top_of_middle = Panels(panels)["Middle"].NW.Y;
        if (projection == 2)
            EXPECT_NEAR(top_of_middle, 90, 1e-9);
        else
            EXPECT_NEAR(top_of_middle, 100 - 10 * 0.5, 1e-6) << "10 along a path 30 degrees below horizontal";
    }
}

TEST_F(Projected_Strata, ABoreholeTheDatasetLacksGivesNoPanels)
{
    auto location = Location();
    location->Last();
    TCorrelated_Panels panels;
    EXPECT_FALSE(Get_Projected_Strata(lttStrat, *location, a, 0, 9999, 120, false, true, panels));
    EXPECT_TRUE(panels.empty()) << "the row left current is not taken for the missing borehole";
    EXPECT_TRUE(log.Has("Warning: Borehole 9999 is not among the section's boreholes"));
}

TEST_F(Projected_Strata, FencesTakeUnitsWithRecordedOrMadeUpContacts)
{
    Write_Opt_Bool(nullptr, "STRAT_PREF", "INFER_PARTIAL_CONTACTS", true);
    auto location = Location();
    TCorrelated_Panels panels;
    // Both distances are 0 and the last flag is false, yet the corners come out at eastings 1000
    // and 1120: in this mode X comes from the borehole positions, and the pinch-out of Only A lies
    // midway, at 1060.
    ASSERT_TRUE(Get_Projected_Strata(lttStrat, *location, a, 0, b, 0, false, false, panels));
    auto by_name = Panels(panels);
    EXPECT_EQ(by_name["Middle"].Correlation_Type, Full_Correlation);
    EXPECT_NEAR(by_name["Middle"].NW.X, 1000, 1e-9) << "real positions on the paths";
    EXPECT_NEAR(by_name["Middle"].NE.X, 1120, 1e-9);
    EXPECT_EQ(by_name["Only A"].Correlation_Type, West_Correlation);
    EXPECT_NEAR(by_name["Only A"].Mid.X, 1060, 1e-9);
}

}  // namespace
