/*
 * Checks the functions that read, change, compare and describe PROJ definition strings, and the
 * tables of names behind them. Single parameters are read, set and removed in the string itself;
 * for display, the string is split into a list of name=value items, which Label_Proj_List then
 * rewrites in place. One fixture switches the global User_Format to German to show that numbers in
 * definitions keep the decimal point. The last test compares the tables with the lists of the
 * linked PROJ library, so its result depends on that library too.
 */
#include "coords/ProjDefinitions.h"
#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <QLocale>

#include <string>
#include <vector>

namespace {

// User_Format is global, so the fixture saves it and puts it back. GoogleTest runs TearDown even
// after a failed assertion, which keeps German settings out of later tests in the same process.
class German_User_Format : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = User_Format;
        Set_User_Format(Format_Settings_From_Locale(QLocale(QLocale::German, QLocale::Germany)));
    }
    void TearDown() override { Set_User_Format(saved_); }

private:
    TFormatSettings saved_;
};

} // namespace

TEST(ProjParams, GetMatchesWholeKeysOnly)
{
    // A key must match as a whole: "units" must skip "+vunits", and neither "zon" nor "one" finds
    // "zone". Case and the plus sign do not matter. A flag such as +south is found with an empty
    // value, so only the returned bool tells it from a missing key.
    struct Case {
        const char* def;
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"+vunits=ft +units=m", "units", true, "m"},
        {"+units=m +vunits=ft", "vunits", true, "ft"},
        {"+proj=utm +south +units=m", "south", true, ""},
        {"+proj=utm +zone=13 +south", "south", true, ""},
        {"+proj=utm +zone=13", "zon", false, ""},
        {"+proj=utm +zone=13", "one", false, ""},
        {"+PROJ=utm +Zone=13", "zone", true, "13"},
        {"proj=utm zone=13 datum=NAD83 ", "datum", true, "NAD83"},
        {"+towgs84=1,2,3 +ellps=GRS80", "towgs84", true, "1,2,3"},
        {"+init=nad83:502 +type=crs", "init", true, "nad83:502"},
        {"", "proj", false, ""},
    };
    for (const Case& c : cases) {
        // The old content shows that a failed search clears the value instead of leaving it.
        std::string value = "stale";
        EXPECT_EQ(Get_Proj_Param(c.def, c.key, value), c.found) << c.def << " / " << c.key;
        EXPECT_EQ(value, c.value) << c.def << " / " << c.key;
    }
}

TEST(ProjParams, SetReplacesAppendsOrDeletes)
{
    // An empty value has three effects: a missing key is appended as a flag, a flag already there
    // stays, and a key with a value is deleted. "proj" is the exception, being emptied to "+proj="
    // and kept in place. A value equal except for case leaves the string untouched, so
    // "+datum=nad83" keeps its spelling.
    struct Case {
        const char* def;
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"+proj=utm +zone=13", "south", "", "+proj=utm +zone=13 +south"},
        {"+proj=utm +zone=13 +units=ft", "zone", "", "+proj=utm +units=ft"},
        {"+proj=utm +zone=13 +units=ft", "zone", "14", "+proj=utm +zone=14 +units=ft"},
        {"+proj=utm +zone=13", "zone", "14", "+proj=utm +zone=14"},
        {"+proj=utm +ZONE=13", "zone", "13", "+proj=utm +ZONE=13"},
        {"+proj=utm +datum=nad83", "datum", "NAD83", "+proj=utm +datum=nad83"},
        {"+proj=utm +south", "south", "", "+proj=utm +south"},
        {"+vunits=ft +proj=utm", "units", "m", "+vunits=ft +proj=utm +units=m"},
        {"+init=NAD83:501 +type=crs", "init", "NAD83:502", "+init=NAD83:502 +type=crs"},
        {"+proj=utm +zone=13", "proj", "", "+proj= +zone=13"},
        {"", "proj", "lonlat", "+proj=lonlat"},
    };
    for (const Case& c : cases) {
        std::string def = c.def;
        Set_Proj_Param(def, c.key, c.value);
        EXPECT_EQ(def, c.expected) << c.def << " / " << c.key << " = " << c.value;
    }

    // The UTM definition of a southern zone in feet, built step by step.
    std::string utm = "+proj=utm +datum=NAD83 +zone=13 +type=crs";
    // Setting the zone to the value it already has changes nothing. New parameters go to the very
    // end, even behind +type=crs.
    Set_Proj_Param(utm, "zone", "13");
    Set_Proj_Param(utm, "south", "");
    Set_Proj_Param(utm, "units", "ft");
    EXPECT_EQ(utm, "+proj=utm +datum=NAD83 +zone=13 +type=crs +south +units=ft");
}

TEST(ProjParams, RemoveDeletesTheFirstWholeKey)
{
    std::string def = "+proj=utm +zone=13 +datum=NAD83 +no_defs";
    // A removed parameter takes the blank after it along. The last one has none, so the blank
    // before it remains at the end of the string.
    Remove_Proj_Param(def, "zone");
    EXPECT_EQ(def, "+proj=utm +datum=NAD83 +no_defs");
    Remove_Proj_Param(def, "no_defs");
    EXPECT_EQ(def, "+proj=utm +datum=NAD83 ");
    // The search must pass over "+vunits" here, and removing a missing key leaves the string as it
    // is.
    def = "+vunits=ft +units=m";
    Remove_Proj_Param(def, "units");
    EXPECT_EQ(def, "+vunits=ft ");
    Remove_Proj_Param(def, "datum");
    EXPECT_EQ(def, "+vunits=ft ");
}

TEST(ProjParams, ListRoundTripKeepsFlagsAndTitles)
{
    std::vector<std::string> list;
    // A flag becomes "south=" so that items share the name=value form; the way back drops the bare
    // equals sign. The blank in the title does not split it.
    Proj_String_To_List("+proj=utm +zone=13 +south +title=My Zone +datum=NAD83", list);
    EXPECT_EQ(list, (std::vector<std::string>{"proj=utm", "zone=13", "south=", "title=My Zone", "datum=NAD83"}));
    EXPECT_EQ(Proj_List_To_String(list), "+proj=utm +zone=13 +south +title=My Zone +datum=NAD83");

    // Without plus signs the title still keeps its second word, and the double blank yields no
    // empty item.
    Proj_String_To_List("proj=lcc  lat_1=39d45 no_defs title=Colorado Central", list);
    EXPECT_EQ(list, (std::vector<std::string>{"proj=lcc", "lat_1=39d45", "no_defs=", "title=Colorado Central"}));
    // The list is emptied first, so items of the previous call do not survive an empty definition.
    Proj_String_To_List("", list);
    EXPECT_TRUE(list.empty());
}

TEST(ProjParams, LabelledListNamesKeysAndValues)
{
    std::vector<std::string> list;
    // Eight parameters give seven rows because no_defs is dropped. The unknown key foo passes
    // through unchanged.
    Proj_String_To_List("+proj=utm +zone=13 +datum=NAD83 +ellps=GRS80 +units=us-ft +type=crs +no_defs +foo=bar", list);
    Label_Proj_List(list);
    EXPECT_EQ(list, (std::vector<std::string>{
                        "Projection name=Universal Transverse Mercator (UTM)",
                        "UTM zone=13 North",
                        "Datum name=North American Datum 1983",
                        "Ellipsoid name=GRS 1980 (IUGG, 1980)",
                        "Units - meters, US survey feet, etc.=U.S. Surveyor\u00b4s Foot",
                        "Proj string type=Coordinate Reference System",
                        "foo=bar",
                    }));
    // With +south present the zone row loses its "North" and the hemisphere gets a row of its own.
    // A datum not in the table keeps its raw value.
    Proj_String_To_List("+proj=utm +zone=13 +south +datum=unknown", list);
    Label_Proj_List(list);
    EXPECT_EQ(list, (std::vector<std::string>{"Projection name=Universal Transverse Mercator (UTM)", "UTM zone=13",
                                              "Southern hemisphere UTM zone=", "Datum name=unknown"}));
}

TEST(ProjParams, MatchComparesNumbersWithinTolerance)
{
    // Near 500000 a difference of 0.00000001 still matches, while 0.001 does not.
    EXPECT_TRUE(Proj_Params_Match("+proj=utm +zone=13 +x_0=500000", "+proj=utm +zone=13 +x_0=500000.00000001"));
    EXPECT_FALSE(Proj_Params_Match("+proj=utm +zone=13 +x_0=500000", "+proj=utm +zone=13 +x_0=500000.001"));
    EXPECT_TRUE(Proj_Params_Match("+proj=utm +datum=NAD83", "+proj=utm +datum=nad83"));
    EXPECT_FALSE(Proj_Params_Match("+proj=utm +zone=13 +south", "+proj=utm +zone=13"));
    EXPECT_FALSE(Proj_Params_Match("+proj=utm +zone=13", "+proj=utm"));
    // Metres are PROJ's default unit, so an added +units=m does not spoil the match. Likewise
    // +type and +no_defs do not count as differences.
    EXPECT_TRUE(Proj_Params_Match("+proj=utm +zone=13", "+proj=utm +zone=13 +units=m"));
    EXPECT_TRUE(Proj_Params_Match("+proj=utm +zone=13 +type=crs +no_defs", "proj=utm zone=13"));
    EXPECT_TRUE(Proj_Values_Equal("1e3", "1000"));
    EXPECT_FALSE(Proj_Values_Equal("0,5", "0.5"));
}

TEST_F(German_User_Format, NumbersInDefinitionsStayInvariant)
{
    EXPECT_TRUE(Proj_Params_Match("+proj=utm +zone=13 +x_0=500000", "+proj=utm +zone=13 +x_0=500000.00000001"));
    // "0,9996" must not be read as 0.9996, even though the comma is the German decimal mark.
    EXPECT_FALSE(Proj_Params_Match("+proj=tmerc +k=0.9996", "+proj=tmerc +k=0,9996"));
    std::string def = "+proj=utm +zone=13";
    // The overload for doubles writes 15 significant digits, so 0.3048006096012192 loses its last
    // digit, and 500000.0 is written without a decimal part.
    Set_Proj_Param(def, "to_meter", 0.3048006096012192);
    Set_Proj_Param(def, "x_0", 500000.0);
    Set_Proj_Param(def, "lat_0", -37.25);
    EXPECT_EQ(def, "+proj=utm +zone=13 +to_meter=0.304800609601219 +x_0=500000 +lat_0=-37.25");
}

TEST(ProjParams, ProjectionNameAndSummary)
{
    // An +init definition yields its own code as the name. Identifiers are matched with their
    // case, so "TMERC" gives an empty name just as the unknown "bogus" does.
    EXPECT_EQ(Proj_Projection_Name("+proj=tmerc +lat_0=30"), "Transverse Mercator");
    EXPECT_EQ(Proj_Projection_Name("+init=nad83:502"), "nad83:502");
    EXPECT_EQ(Proj_Projection_Name("+proj=bogus"), "");
    EXPECT_EQ(Proj_Projection_Name("+proj=TMERC"), "");

    // The flag selects long names: "13N" becomes "13 North", but the datum after the dash stays
    // "NAD83" in both forms.
    EXPECT_EQ(Proj_Summary_Text("+proj=utm +zone=13 +datum=NAD83", false), "NAD83 / UTM zone 13N - NAD83");
    EXPECT_EQ(Proj_Summary_Text("+proj=utm +zone=13 +datum=NAD83", true),
              "North American Datum 1983 / UTM zone 13 North - NAD83");
    EXPECT_EQ(Proj_Summary_Text("+proj=utm +zone=13 +south +ellps=WGS84", false), "UTM zone 13S - Ellps: WGS84");
    // A missing zone leaves its place empty, which explains the two blanks. Without a datum, the
    // ellipsoid is named instead.
    EXPECT_EQ(Proj_Summary_Text("+proj=utm +ellps=WGS84", true), "UTM  - Ellipsoid: WGS 84");
    EXPECT_EQ(Proj_Summary_Text("+proj=tmerc +ellps=GRS80", false), "Proj: TMERC - Ellps: GRS80");
    EXPECT_EQ(Proj_Summary_Text("+proj=tmerc +ellps=GRS80", true), "Transverse Mercator - Ellipsoid: GRS 1980 (IUGG, 1980)");
}

TEST(ProjNameTables, AgreeWithPROJ)
{
    ASSERT_EQ(std::string(Proj_Projections[0].Id), "aea");
    ASSERT_EQ(std::string(Proj_Projections[Proj_Projection_Count - 1].Id), "wintri");
    // Every projection PROJ knows by that identifier carries PROJ's own first description line.
    int known = 0;
    // Entries that PROJ does not list are passed over without failing; the minimum count after the
    // loop keeps the test from passing when hardly anything matched.
    for (const TProj_Name_Pair& p : Proj_Projections) {
        for (const PJ_OPERATIONS* op = proj_list_operations(); op && op->id; ++op)
            if (std::string(op->id) == p.Id) {
                // descr points to a pointer to the text. Only its first line is compared; if there
                // is no line break, find returns npos and substr keeps the whole text.
                std::string d = *op->descr;
                d = d.substr(0, d.find('\n'));
                EXPECT_EQ(d, p.Description) << p.Id;
                ++known;
            }
    }
    EXPECT_GE(known, 139);
    EXPECT_STREQ(Find_Proj_Projection("longlat", false)->Description, "Lat/long (Geodetic alias)");

    // Ellipsoid figures are PROJ's.
    for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids) {
        // Unlike a projection, an ellipsoid that PROJ does not list is a failure. The figures are
        // compared as text, so an equal number written differently fails as well.
        bool found = false;
        for (const PJ_ELLPS* pe = proj_list_ellps(); pe && pe->id; ++pe)
            if (std::string(pe->id) == e.Id) {
                found = true;
                EXPECT_STREQ(pe->major, e.Major) << e.Id;
                EXPECT_STREQ(pe->ell, e.Second) << e.Id;
            }
        EXPECT_TRUE(found) << e.Id;
    }
    // The constants serve as indexes into the table, so its rows must stay in the order of the
    // enumeration.
    EXPECT_STREQ(Proj_Ellipsoids[ellWGS84].Id, "WGS84");
    EXPECT_STREQ(Proj_Ellipsoids[ellClrk66].Second, "b=6356583.8");
    // The second argument makes the search ignore case: "nad27" is found with true and gives a
    // null pointer with false.
    EXPECT_EQ(Find_Proj_Datum("nad27", true)->Ellipsoid, std::string("clrk66"));
    EXPECT_EQ(Find_Proj_Datum("nad27", false), nullptr);
    EXPECT_EQ(Proj_Unit_Of_Id("us-ft"), puUSSurvFoot);
    // Proj_Unit_Of_Id respects case, but Find_Proj_Unit does not. The latter returns a pointer
    // into the table itself, hence the comparison of addresses.
    EXPECT_EQ(Proj_Unit_Of_Id("US-FT"), puNull);
    EXPECT_EQ(Find_Proj_Unit("US-FT"), &Proj_Units_Table[puUSSurvFoot]);
}
