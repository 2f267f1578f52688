// The example project's stratigraphy as the strip logs and sections read it: three units in
// EX-1 and EX-2, the Upper Shale thinning between them, and in EX-3 the Upper Shale pinched out
// between the Alluvium and the Lower Sandstone.

#include "tests/shell/Example_Project_Env.h"

#include "database/Sorted_Strata.h"

#include <map>
#include <vector>

namespace {

class Example_Stratigraphy : public Example_Project_Env {
protected:
    // Unit names and thicknesses of one borehole, inferred.
    std::vector<std::pair<std::string, double>> Units(const std::string& Name)
    {
        TFDConnection& c = dm->dmConnection;
        const int id = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(Name)}).AsInteger();
        const double td = c.ExecSQLScalar("SELECT TotalDepth FROM Location WHERE BhId = :b", {TVariant(id)}).AsFloat();
        std::map<int, std::string> names;
        std::unique_ptr<TDataSet> types;
        c.ExecSQL("SELECT StratTypeId, Name FROM StratType", types);
        for (types->First(); !types->Eof(); types->Next()) names[types->Fields()[0].AsInteger()] = types->Fields()[1].AsString();
        TSorted_Strata strata;
        Get_Sorted_Strata(*dm, lttStrat, id, td, 0, true, strata);
        std::vector<std::pair<std::string, double>> r;
        for (const TStrata_Unit& u : strata) r.emplace_back(names[u.Formation], u.Pt2.Depth - u.Pt1.Depth);
        return r;
    }
};

TEST_F(Example_Stratigraphy, TheUpperShaleThinsAndPinchesOut)
{
    Open_Example();
    using U = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Units("EX-1"), (U{{"Alluvium", 15}, {"Upper Shale", 35}, {"Lower Sandstone", 35}}));
    EXPECT_EQ(Units("EX-2"), (U{{"Alluvium", 10}, {"Upper Shale", 20}, {"Lower Sandstone", 90}}));
    EXPECT_EQ(Units("EX-3"), (U{{"Alluvium", 22}, {"Lower Sandstone", 42}}));
    // Asked to fill in the missing units, the section logic sees the pinch-out as a unit
    // without thickness at the base of the Alluvium.
    Write_Opt_Bool(nullptr, "STRAT_PREF", "INSERT_MISSING_UNITS", true);
    EXPECT_EQ(Units("EX-3"), (U{{"Alluvium", 22}, {"Upper Shale", 0}, {"Lower Sandstone", 42}}));
}

}  // namespace
