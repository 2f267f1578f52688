// The route through borehole collars from a list of names: one table of cases over a small
// in-memory Location table.

#include "database/BoreholeNameRoute.h"

#include "core/TypeDefs.h"
#include "platform/ClientDataSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TBore {
    TVariant BhId, Name, Enabled, Easting, Northing;
};

// Location rows; Enabled is a Boolean column, or an integer one with IntegerFlag.
void Fill(TClientDataSet& ds, const std::vector<TBore>& rows, bool IntegerFlag = false, bool WithBhId = true)
{
    ds.Close();
    ds.FieldDefs().Clear();
    if (WithBhId) ds.FieldDefs().Add("BhId", ftInteger);
    ds.FieldDefs().Add("Name", ftWideString, 50);
    ds.FieldDefs().Add("Enabled", IntegerFlag ? ftInteger : ftBoolean);
    ds.FieldDefs().Add("Easting", ftFloat);
    ds.FieldDefs().Add("Northing", ftFloat);
    ds.CreateDataSet();
    for (const TBore& r : rows) {
        ds.Append();
        if (WithBhId) ds.FieldByName("BhId").SetValue(r.BhId);
        ds.FieldByName("Name").SetValue(r.Name);
        ds.FieldByName("Enabled").SetValue(r.Enabled);
        ds.FieldByName("Easting").SetValue(r.Easting);
        ds.FieldByName("Northing").SetValue(r.Northing);
        ds.Post();
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(BoreholeNameRoute, NamesResolveToCollarsOrToOneMessagePerProblem)
{
    const std::vector<TBore> wells{
        {1, "Alpha", true, 10.0, 20.0},  {2, "  Beta ", true, 30.0, 40.0},  {3, "Gamma", true, 10.0, 20.0},
        {4, "Dup", true, 1.0, 1.0},      {5, "dup", true, 2.0, 2.0},        {6, "Off", false, 5.0, 5.0},
        {7, "NoEast", true, TVariant(), 5.0}, {8, "NoData", true, No_Data_Value, 5.0}, {9, "NaN", true, 5.0, kNaN},
        {10, "Unset", TVariant(), 6.0, 6.0},
    };
    struct Case {
        std::vector<std::string> lines;
        bool ok;
        std::vector<int> route;              // BhIds
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{" alpha", "BETA  "}, true, {1, 2}, {}},
        {{"Alpha", "Gamma"}, false, {}, {"Line 2: \"Gamma\" has the same coordinates as the preceding vertex."}},
        {{"Alpha", "Alpha", "Beta"}, false, {}, {"Line 2: \"Alpha\" has the same coordinates as the preceding vertex."}},
        {{"Alpha", "Beta", "Alpha"}, true, {1, 2, 1}, {}},
        {{"Alpha"}, false, {}, {"At least two boreholes with different collar coordinates are required."}},
        {{"DUP", "Alpha", "Beta"}, false, {}, {"Line 1: borehole name \"DUP\" is ambiguous."}},
        {{"Off", "Alpha", "Beta"}, false, {}, {"Line 1: borehole \"Off\" is disabled. Enable it before importing."}},
        {{"Alpha", "NoEast", "NoData", "NaN", "Beta"},
         false,
         {},
         {"Line 2: borehole \"NoEast\" has invalid collar coordinates.", "Line 3: borehole \"NoData\" has invalid collar coordinates.",
          "Line 4: borehole \"NaN\" has invalid collar coordinates."}},
        {{"", "  ", "Nowhere", "Alpha", "", "Beta"}, false, {}, {"Line 3: borehole \"Nowhere\" was not found."}},
        {{"Unset", "Alpha"}, false, {}, {"Line 1: borehole \"Unset\" is disabled. Enable it before importing."}},
        {{}, false, {}, {"At least two boreholes with different collar coordinates are required."}},
    };
    TClientDataSet ds;
    Fill(ds, wells);
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& l : c.lines) trace += "[" + l + "]";
        SCOPED_TRACE(trace);
        std::vector<TBoreholeRoutePoint> route{TBoreholeRoutePoint{}};
        std::vector<std::string> messages{"old"};
        EXPECT_EQ(Resolve_Borehole_Names(ds, c.lines, route, messages), c.ok);
        EXPECT_EQ(messages, c.messages);
        std::vector<int> ids;
        for (const auto& p : route) ids.push_back(p.BhId);
        EXPECT_EQ(ids, c.route);
    }

    std::vector<TBoreholeRoutePoint> route;
    std::vector<std::string> messages;
    ASSERT_TRUE(Resolve_Borehole_Names(ds, {"beta", "alpha"}, route, messages));
    EXPECT_EQ(route[0].Name, "  Beta ") << "the name as stored";
    EXPECT_EQ(route[0].X, 30.0);
    EXPECT_EQ(route[0].Y, 40.0);

    // An integer Enabled column counts as enabled when not 0; without a BhId column the id is -1.
    Fill(ds, {{0, "A", 2, 0.0, 0.0}, {0, "B", 0, 1.0, 1.0}, {0, "C", 1, 1.0, 1.0}}, true, false);
    EXPECT_FALSE(Resolve_Borehole_Names(ds, {"A", "B"}, route, messages));
    EXPECT_EQ(messages, std::vector<std::string>{"Line 2: borehole \"B\" is disabled. Enable it before importing."});
    ASSERT_TRUE(Resolve_Borehole_Names(ds, {"A", "C"}, route, messages));
    EXPECT_EQ(route[1].BhId, -1);
}
