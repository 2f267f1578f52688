// Hanging the logs of an in-memory borehole dataset on the top of a stratigraphic unit.

#include "modelling/Hang_Logs.h"

#include "platform/ClientDataSet.h"
#include "settings/Settings.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Hang_Logs : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        for (const char* f : {"BhId"}) picks.FieldDefs().Add(f, ftInteger);
        picks.FieldDefs().Add("Name", ftString, 40);
        picks.FieldDefs().Add("Depth1", ftFloat);
        picks.CreateDataSet();
        const TVariant null;
        // Hole 1 has the unit at 12.5, hole 2 (named in another case) at 3, hole 3 without a top
        // depth, hole 4 without the unit.
        const std::vector<std::vector<TVariant>> rows = {{1, std::string("Upper"), 0.0}, {1, std::string("Middle"), 12.5},
                                                         {2, std::string("MIDDLE"), 3.0}, {3, std::string("Middle"), null},
                                                         {4, std::string("Lower"), 7.0}};
        for (const auto& r : rows) {
            picks.Append();
            picks.FieldByName("BhId").SetValue(r[0]);
            picks.FieldByName("Name").SetValue(r[1]);
            picks.FieldByName("Depth1").SetValue(r[2]);
            picks.Post();
        }
        holes.FieldDefs().Add("BhId", ftInteger);
        holes.FieldDefs().Add("ProjectZ", ftFloat);
        holes.FieldDefs().Add("ProjectCE", ftFloat);
        holes.FieldDefs().Add("Enabled", ftBoolean);
        holes.CreateDataSet();
        for (int id = 1; id <= 4; ++id) {
            holes.Append();
            holes.FieldByName("BhId").SetAsInteger(id);
            holes.FieldByName("ProjectZ").SetAsFloat(100);
            holes.FieldByName("ProjectCE").SetAsFloat(102);
            holes.FieldByName("Enabled").SetAsBoolean(true);
            holes.Post();
        }
    }
    // "ProjectZ/ProjectCE/enabled" per hole.
    std::string State()
    {
        std::string s;
        for (holes.First(); !holes.Eof(); holes.Next())
            s += Num(holes.FieldByName("ProjectZ").AsFloat()) + "/" + Num(holes.FieldByName("ProjectCE").AsFloat()) +
                 (holes.FieldByName("Enabled").AsBoolean() ? "/on " : "/off ");
        return s;
    }
    static std::string Num(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    TClientDataSet picks, holes;
};

}  // namespace

TEST_F(Hang_Logs, OffOrWithoutAUnitNothingChanges)
{
    const std::string before = State();
    EXPECT_FALSE(Hang_Boreholes_On_Unit(&picks, holes, false, "Middle"));
    EXPECT_FALSE(Hang_Boreholes_On_Unit(&picks, holes, true, ""));
    EXPECT_FALSE(Hang_Boreholes_On_Unit(nullptr, holes, true, "Middle"));
    Write_Opt_Bool(nullptr, "HANG", "ACTIVATED", true);
    EXPECT_FALSE(Hang_Boreholes(&picks, holes)) << "an empty HANG_INDEX";
    EXPECT_EQ(State(), before);
}

TEST_F(Hang_Logs, EachHoleHangsOnTheUnitsTopOrDropsOut)
{
    Write_Opt_Bool(nullptr, "HANG", "ACTIVATED", true);
    Write_Opt_String(nullptr, "HANG", "HANG_INDEX", "middle");
    ASSERT_TRUE(Hang_Boreholes(&picks, holes));
    // The collar stays 2 above the depth origin; the unit's name matches in any case; a null top
    // and a missing unit disable the hole.
    EXPECT_EQ(State(), "12.5/14.5/on 3/5/on 100/102/off 100/102/off ");
}

TEST_F(Hang_Logs, DepthsMeasuredFromAnOffsetHangTheCollarOnTheTop)
{
    dm->WriteInteger("DepthsMeasure", "Stratigraphy", 1);
    ASSERT_TRUE(dm->UseDepthOffset("Stratigraphy"));
    ASSERT_TRUE(Hang_Boreholes_On_Unit(&picks, holes, true, "Middle"));
    EXPECT_EQ(State(), "10.5/12.5/on 1/3/on 100/102/off 100/102/off ");
}
