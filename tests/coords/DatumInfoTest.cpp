/*
 * Checks the datum descriptions read from an XML file: lookups between index and name, the figures
 * of one datum with the values derived from them, and the errors for broken files. Two pieces of
 * state are program-wide, the file path in Vantrel_Datums and the memory of the last lookup, so
 * the fixture saves one and clears the other around each test. A TDatum_Info object also keeps the
 * file it has parsed, which is why fresh objects are used when the file changes. The last test
 * runs over the shipped file instead.
 */
#include "coords/DatumInfo.h"
#include "coords/ProjDefinitions.h"
#include "coords/ProjInitFiles.h"
#include "coords/SpatialConsts.h"
#include "core/CoordinateConverter.h"
#include "core/CoordServices.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// A datum file of the test's own; the last-lookup memory starts empty and the shipped file
// comes back afterwards.
class Datum_File : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Vantrel_Datums;
        // Without this, an answer remembered from another file could satisfy a lookup here.
        Finalize_Datum_Info();
    }
    void TearDown() override
    {
        Finalize_Datum_Info();
        Vantrel_Datums = saved_;
    }
    // Writes the text as a datum file and makes it the current one. Objects that have already
    // parsed a file are not told about the change.
    void Use(const std::string& xml)
    {
        Write_Bytes(dir_.file("Datums.xml"), xml);
        Vantrel_Datums = dir_.file("Datums.xml");
    }

    TempFolder dir_;

private:
    std::string saved_;
};

// The indexes are out of order, one element is not a DATUM, and datum 1 gives only an equatorial
// radius. The tests below rely on each of these.
const char* const Small_File = R"(<?xml version="1.0"?>
<VDF>
  <DATUM INDEX="3" NAME="Zulu Datum">
    <EQUATORIAL_RADIUS>6378137.0</EQUATORIAL_RADIUS>
    <POLAR_RADIUS>6356752.314245179</POLAR_RADIUS>
    <INVERSE_FLATTENING>298.257223563</INVERSE_FLATTENING>
    <X_OFFSET>1.5</X_OFFSET>
    <USAGE>Everywhere</USAGE>
  </DATUM>
  <OTHER INDEX="4" NAME="Not a datum"/>
  <DATUM INDEX="1" NAME="Alpha Datum">
    <EQUATORIAL_RADIUS>6378206.4</EQUATORIAL_RADIUS>
  </DATUM>
  <DATUM INDEX="2" NAME="No Name Here" />
</VDF>
)";

} // namespace

TEST_F(Datum_File, WithoutAFileNothingIsNamed)
{
    Vantrel_Datums.clear();
    TDatum_Info info;
    // Index -2 means "not set" and needs no file. Index -1, the custom datum, has a name only when
    // a file is loaded.
    EXPECT_EQ(info.Index_To_Name(-2), "not set");
    EXPECT_EQ(Datum_Index_Caption(-2, true), "not set");
    EXPECT_EQ(Datum_Index_Caption(-2, false), "not set");
    EXPECT_EQ(Datum_Index_Caption(5, true), "Datum = ");
    EXPECT_EQ(Datum_Index_Caption(5, false), "");
    EXPECT_EQ(info.Index_To_Name(-1), "");
    EXPECT_EQ(info.Name_To_Index("WGS 84"), -1);
    // A stale entry shows that the list is emptied even when there is nothing to put in it.
    std::vector<std::string> names = {"stale"};
    info.ListDatumNames(names);
    EXPECT_TRUE(names.empty());
    info.Datum.a = 42;
    // Without a file this call does nothing: it neither raises nor touches the figures.
    info.SetInfo(3);
    EXPECT_EQ(info.Datum.a, 42);
}

TEST_F(Datum_File, NamesIndexesAndTheLastLookup)
{
    Use(Small_File);
    TDatum_Info info;
    std::vector<std::string> names;
    info.ListDatumNames(names);
    // Names come in file order, sorted neither by index nor by name.
    EXPECT_EQ(names, (std::vector<std::string>{"Zulu Datum", "Alpha Datum", "No Name Here"}));
    EXPECT_EQ(info.Name_To_Index("alpha DATUM"), 1);
    EXPECT_EQ(info.Name_To_Index("not set"), -1);
    // The custom name maps to -1, the same value as a name that is not found, so callers cannot
    // tell the two apart by the result.
    EXPECT_EQ(info.Name_To_Index(Datum_Custom_Name), -1);
    EXPECT_EQ(Datum_Name_To_Index("Not a datum"), -1);
    EXPECT_EQ(info.Index_To_Name(-1), "*Custom (User-Defined)");
    EXPECT_EQ(Datum_Index_Caption(3, true), "Datum = Zulu Datum");
    // Index 4 exists only on the OTHER element, which is not taken for a datum.
    EXPECT_EQ(info.Index_To_Name(4), "");

    // The last answer is kept even when the file goes away.
    std::filesystem::remove(Vantrel_Datums);
    EXPECT_EQ(TDatum_Info().Index_To_Name(4), "");
    EXPECT_EQ(TDatum_Info().Index_To_Name(3), "");  // a new question needs the file
    EXPECT_EQ(info.Index_To_Name(1), "Alpha Datum");  // this reader parsed it before
}

TEST_F(Datum_File, FiguresAndTheirDerivedValues)
{
    Use(Small_File);
    TDatum_Info info;
    info.SetInfo(3);
    EXPECT_EQ(info.Datum.Index, 3);
    EXPECT_EQ(info.Datum.Name, "Zulu Datum");
    EXPECT_EQ(info.Datum.Usage, "Everywhere");
    EXPECT_EQ(info.Datum.X_Offset, 1.5);
    EXPECT_EQ(info.Datum.Inverse_Flattening, 298.257223563);
    EXPECT_NEAR(info.Datum.c, 1 / 298.257223563, 1e-15);
    EXPECT_NEAR(info.Datum.d, 298.257223563, 1e-6);
    // For radii 6378137 and 6356752.3142, the difference of their squares divided by the square of
    // the larger is 0.00669437999014. Divided by the square of the smaller it is 0.00673949674228,
    // the number used further down.
    EXPECT_NEAR(info.Datum.f, 0.00669437999014, 1e-14);
    EXPECT_NEAR(info.Datum.e, std::sqrt(0.00669437999014), 1e-12);
    EXPECT_NEAR(info.Datum.h, 0.00673949674228, 1e-14);
    EXPECT_NEAR(info.Datum.g, std::sqrt(0.00673949674228), 1e-12);

    // A datum without a polar radius keeps the one described before; the custom datum keeps all.
    info.SetInfo(1);
    EXPECT_EQ(info.Datum.a, 6378206.4);
    EXPECT_EQ(info.Datum.b, 6356752.314245179);
    EXPECT_EQ(info.Datum.Usage, "Everywhere");
    info.SetInfo(-1);
    EXPECT_EQ(info.Datum.Index, -1);
    EXPECT_EQ(info.Datum.Name, "*Custom (User-Defined)");
    EXPECT_EQ(info.Datum.a, 6378206.4);

    try {
        // An unknown index raises before anything is replaced, so the custom datum chosen above is
        // still in place afterwards.
        info.SetInfo(99);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Requested Datum (99) was not found in the Kelvorn Datum file: " + Vantrel_Datums);
    }
    EXPECT_EQ(info.Datum.Index, -1);
}

TEST_F(Datum_File, BrokenFilesRaise)
{
    // The cases are a wrong root element, a malformed index on a datum ahead of the requested one,
    // and a comma used as the decimal mark. The second shows that one bad index spoils lookups of
    // other datums too.
    struct Case {
        const char* xml;
        int index;
        const char* message;
    } cases[] = {
        {"<DATUMS><DATUM INDEX=\"1\" NAME=\"A\"/></DATUMS>", 1, "Invalid VDF (Kelvorn Datum File)"},
        {"<VDF><DATUM INDEX=\"x1\" NAME=\"A\"/><DATUM INDEX=\"2\" NAME=\"B\"/></VDF>", 2, "'x1' is not a valid integer value"},
        {"<VDF><DATUM INDEX=\"2\" NAME=\"B\"><POLAR_RADIUS>6356,75</POLAR_RADIUS></DATUM></VDF>", 2,
         "'6356,75' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        Use(c.xml);
        TDatum_Info info;
        // A marker value that proves a failed call leaves the earlier figures alone.
        info.Datum.b = 7;
        try {
            info.SetInfo(c.index);
            ADD_FAILURE() << c.xml;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(info.Datum.b, 7);
    }
    // The text breaks off inside a tag, so even a plain name lookup raises.
    Use("<VDF><DATUM INDEX=\"1\"");
    EXPECT_THROW(TDatum_Info().Index_To_Name(1), Exception);
}

TEST(ShippedDatums, EveryIndexHasANameAndAUtmDefinition)
{
    TDatum_Info info;
    std::vector<std::string> names;
    info.ListDatumNames(names);
    // 58 datums take the indexes 0 to 57, and distinct names are what let Name_To_Index lead back
    // to the same index below.
    ASSERT_EQ(names.size(), 58u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 58u);
    EXPECT_EQ(Datum_Index_Caption(Default_UTM_Datum, true), "Datum = WGS 84");

    std::string header, metadata;
    TInitEntryList vndatum;
    Read_Init_File(Find_Init_File("VNDatum"), header, metadata, &vndatum);
    for (int i = 0; i < 58; ++i) {
        info.SetInfo(i);
        EXPECT_EQ(info.Name_To_Index(info.Datum.Name), i);
        EXPECT_GT(info.Datum.a, info.Datum.b) << i;
        // The tolerance scales with the value: near 298 it allows about 0.0003 between the stated
        // figure and the computed one.
        EXPECT_NEAR(info.Datum.Inverse_Flattening, info.Datum.d, 1e-6 * info.Datum.d) << i;
        EXPECT_FALSE(info.Datum.Usage.empty()) << i;

        // The UTM definition names the datum's ellipsoid, or the datum init file defines it.
        TUnitz u;
        u.XY_Units = XY_UTM_Meters;
        u.DatumIdx = i;
        std::string def, msg, ellps, datum;
        // A false result is not a failure in itself; such a datum has to be defined in the VNDatum
        // file, which the else branch checks.
        const bool made = Unitz_To_Proj_Definition(u, def, msg);
        // A real datum names its own ellipsoid.
        if (made && Get_Proj_Param(def, "datum", datum)) {
            const TProj_Datum_Row* d = Find_Proj_Datum(datum, true);
            ASSERT_NE(d, nullptr) << datum;
            ellps = d->Ellipsoid;
        }
        // An ellipsoid found through the datum row takes precedence; the +ellps parameter is read
        // only when there is none.
        if (made && (!ellps.empty() || Get_Proj_Param(def, "ellps", ellps))) {
            const TProj_Ellipsoid_Row* e = Find_Proj_Ellipsoid(ellps, false);
            ASSERT_NE(e, nullptr) << ellps;
            // The first two characters of Major are skipped to reach the number, as in
            // a=6378137.0.
            EXPECT_EQ(std::stod(std::string(e->Major).substr(2)), info.Datum.a) << i << " " << ellps;
        } else {
            bool found = false;
            // Entries are identified by the datum index as text, and their a parameter has to
            // equal the radius in the XML file exactly.
            for (const TInitEntry& entry : vndatum)
                if (entry.Ident == std::to_string(i)) {
                    found = true;
                    std::string a;
                    ASSERT_TRUE(Get_Proj_Param(entry.Params, "a", a));
                    EXPECT_EQ(std::stod(a), info.Datum.a) << i;
                }
            EXPECT_TRUE(found) << "datum " << i << " has neither an ellipsoid nor a VNDatum entry";
        }
    }
}
