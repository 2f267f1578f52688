// The boreholes' other coordinates: batch runs from the collars to longitude/latitude, UTM and
// custom PROJ systems checked against cs2cs, the way back to the collars, what counts as
// missing (null, never 0), the abort flag, the missing-value errors of single rows, the
// unknown system, and PLSS locations through a one-section land base.

#include "tests/database/DmfTestEnv.h"

#include "coords/ConverterLandBase.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordServicesSetup.h"
#include "core/Cancellation.h"
#include "database/Other_Coordinates.h"
#include "platform/FDQuery.h"
#include "settings/Devavu2.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/coords/ConverterTestEnv.h"

namespace {

// Drives the batch conversions between collar coordinates and a second system, then reads the
// Location table back with SQL. SetUp fills it with four boreholes that cover an ordinary collar,
// an easting of 0, a disabled row and a row without coordinates. A test describes the target
// system in a TUnitz page, scripts the message about skipped rows, runs Compute_Other_Coordinates
// and compares the stored fields with cs2cs or a known location; Compute_Collar_Coordinates then
// goes the other way. The confirmation question goes to a handler that records its text and
// returns the answer member, so that member must be set before a run.
class OtherCoordinates : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Register_Coordinate_Services({share.dir(), VN_TABLES_DIR});
        // The handler captures this, so it must not outlive the fixture. The previous handler is
        // kept and goes back in TearDown.
        saved = Set_Html_Message_Window([this](const std::string& html, TMsgDlgType) {
            questions.push_back(html);
            return answer;
        });
        // The optional coordinate fields a project adds when it uses them.
        for (const char* f : {"lcs_x FLOAT", "lcs_y FLOAT", "lcs_unit INT", "spc_x FLOAT", "spc_y FLOAT", "spc_unit INT", "spc_zone INT",
                              "utm_x FLOAT", "utm_y FLOAT", "utm_unit INT", "utm_datum INT", "utm_zone INT", "pj4_x FLOAT", "pj4_y FLOAT",
                              "pj4_paramstr VARCHAR(255)", "dd_lon FLOAT", "dd_lat FLOAT"})
            try {
                // Each column has its own try, so one that already exists does not keep the later
                // ones from being added.
                Sql(std::string("ALTER TABLE Location ADD COLUMN ") + f);
            } catch (const std::exception&) {
                // already in the schema
            }
        Open();
        // A, B and C all have a northing. C is added with false as its last argument, which makes
        // it disabled, so only runs that include disabled boreholes convert it.
        a = AddBorehole("A", 500100, 4400100, 1600, 50);
        b = AddBorehole("B", 0, 4400200, 1600, 50);  // an easting of 0 is a value
        c = AddBorehole("C", 500300, 4400300, 1600, 50, -1e27, false);
        // Neither Easting nor Northing is given here, so runs from the collars have to skip this
        // row and name it.
        Sql("INSERT INTO Location (Name, Enabled) VALUES ('NoNorthing', 1)");  // a collar never placed
    }
    // The abort flag is global. Clearing it here keeps a test that ended early from stopping the
    // runs of the next one.
    void TearDown() override
    {
        Set_Html_Message_Window(saved);
        Unregister_Coordinate_Services();
        Clear_Global_Abort();
        DmfFixture::TearDown();
    }
    // Reads one borehole's two fields with a query each, in the order x, y. Use Null() to check
    // for an unset field.
    std::pair<double, double> Pair(const std::string& fx, const std::string& fy, int bh)
    {
        const std::string w = " FROM Location WHERE BhId = " + std::to_string(bh);
        return {Scalar("SELECT " + fx + w).AsFloat(), Scalar("SELECT " + fy + w).AsFloat()};
    }
    bool Null(const std::string& f, int bh) { return Scalar("SELECT " + f + " FROM Location WHERE BhId = " + std::to_string(bh)).IsNull(); }
    // The project's own system as a PROJ string. It is the source side of each cs2cs call, so both
    // sides of a comparison start from the same definition.
    std::string Project_Def() { return Project_Transform()->GetParamStr(); }

    TempFolder share;
    THtml_Message_Window saved;
    std::vector<std::string> questions;
    TModalResult answer = mrYes;
    int a = 0, b = 0, c = 0;
};

}  // namespace

TEST_F(OtherCoordinates, EnabledBoreholesToLongitudeLatitudeMatchCs2cs)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    TUnitz page;
    page.XY_Units = XY_DD;
    // The message appears during the run, so it has to be scripted first. It counts 1 because only
    // NoNorthing lacks a collar; the disabled C is out of the run and is not counted as skipped.
    dialogs.Expect(TDialogKind::dkMessage, "1 boreholes were skipped because Collar Coordinates were missing:", mrOk);
    // The first flag includes disabled boreholes. With false, A and B are converted, NoNorthing is
    // skipped and C is not touched.
    const TCoordinate_Batch_Result r = Compute_Other_Coordinates(*dm, page, false, false);
    EXPECT_TRUE(r.Confirmed);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("for all Enabled boreholes"), std::string::npos);
    EXPECT_EQ(r.Converted, 2);
    EXPECT_EQ(r.Skipped, (std::vector<std::string>{"NoNorthing"}));
    const auto want = Cs2cs(Project_Def(), "+proj=longlat +datum=WGS84", {{500100, 4400100}, {0, 4400200}});
    ASSERT_EQ(want.size(), 2u);
    const auto got_a = Pair("dd_lon", "dd_lat", a), got_b = Pair("dd_lon", "dd_lat", b);
    // A tolerance of 1e-6 degree is about 0.11 m on the ground in the north-south direction.
    EXPECT_NEAR(got_a.first, want[0].first, 1e-6);
    EXPECT_NEAR(got_a.second, want[0].second, 1e-6);
    EXPECT_NEAR(got_b.first, want[1].first, 1e-6);
    EXPECT_NEAR(got_b.second, want[1].second, 1e-6);
    EXPECT_TRUE(Null("dd_lon", c)) << "the disabled borehole is left alone";
    EXPECT_TRUE(log.Has("2 Boreholes converted"));
    EXPECT_TRUE(log.Has("1 Boreholes skipped because Collar Coordinates were missing"));
}

TEST_F(OtherCoordinates, UtmInThePagesZoneMatchesCs2csAndComesBack)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    TUnitz page;
    page.XY_Units = XY_UTM_Meters;
    page.UTM_Zone = 12;
    dialogs.Expect(TDialogKind::dkMessage, "NoNorthing", mrOk);
    // With true the disabled C is converted too, which makes three: A, B and C.
    const TCoordinate_Batch_Result r = Compute_Other_Coordinates(*dm, page, true, false);
    EXPECT_EQ(r.Converted, 3);
    // The target string comes from the page itself, so cs2cs uses the same zone and unit as the
    // run.
    const std::string utm12 = TProj4CoordinateConverter::SetUnitz(page)->GetParamStr();
    const auto want = Cs2cs(Project_Def(), utm12, {{500100, 4400100}, {500300, 4400300}});
    ASSERT_EQ(want.size(), 2u);
    EXPECT_NEAR(Pair("utm_x", "utm_y", a).first, want[0].first, 1e-3);
    EXPECT_NEAR(Pair("utm_x", "utm_y", a).second, want[0].second, 1e-3);
    EXPECT_NEAR(Pair("utm_x", "utm_y", c).first, want[1].first, 1e-3);
    // The zone and unit are stored beside the coordinates, so the row itself says how its numbers
    // are to be read.
    EXPECT_EQ(Scalar("SELECT utm_zone FROM Location WHERE BhId = " + std::to_string(a)).AsInteger(), 12);
    EXPECT_EQ(Scalar("SELECT utm_unit FROM Location WHERE BhId = " + std::to_string(a)).AsInteger(), 1);

    // Back to the collars, only where the collar is unset: A's collar is cleared, B keeps its
    // collar (an easting of 0 is a value) even though its stored UTM values would move it.
    Sql("UPDATE Location SET Easting = 0, Northing = 0 WHERE BhId = " + std::to_string(a) + "; UPDATE Location SET utm_x = utm_x + 100 WHERE BhId = " +
        std::to_string(b));
    dialogs.Expect(TDialogKind::dkMessage, "because Universal Transverse Mercator values were missing", mrOk);
    // The last flag limits the run to unset collars. A, now 0/0, counts as unset; B, at 0/4400200,
    // does not, and C still has its collar. NoNorthing is unset but has no UTM values, so only A
    // is converted.
    const TCoordinate_Batch_Result back = Compute_Collar_Coordinates(*dm, page, true, true);
    EXPECT_EQ(back.Converted, 1);
    EXPECT_NEAR(Pair("Easting", "Northing", a).first, 500100, 1e-3);
    EXPECT_NEAR(Pair("Easting", "Northing", a).second, 4400100, 1e-3);
    // B's stored utm_x was shifted by 100 above, so its easting would no longer be 0 if the run
    // had overwritten the collar.
    EXPECT_DOUBLE_EQ(Pair("Easting", "Northing", b).first, 0);
    EXPECT_EQ(back.Skipped, (std::vector<std::string>{"NoNorthing"})) << "its UTM values were never set";
}

TEST_F(OtherCoordinates, EachCustomRowUsesItsOwnSystemAndTheRestThePages)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    // Three different zones, so a row converted with another row's system misses its expected
    // values by far more than the tolerance.
    const std::string z12 = "+proj=utm +zone=12 +datum=WGS84", z14 = "+proj=utm +zone=14 +datum=WGS84",
                      z15 = "+proj=utm +zone=15 +datum=WGS84";
    Sql("UPDATE Location SET pj4_paramstr = '" + z12 + "' WHERE BhId = " + std::to_string(a) + "; UPDATE Location SET pj4_paramstr = '" +
        z14 + "' WHERE BhId = " + std::to_string(b) + "; UPDATE Location SET pj4_paramstr = NULL WHERE BhId = " + std::to_string(c));
    TUnitz page;
    page.XY_Units = XY_Custom;
    page.PJ_Params = z15;
    dialogs.Expect(TDialogKind::dkMessage, "NoNorthing", mrOk);
    EXPECT_EQ(Compute_Other_Coordinates(*dm, page, true, false).Converted, 3);
    struct Row {
        int bh;
        std::string def;
        std::pair<double, double> collar;
    };
    const Row rows[] = {{a, z12, {500100, 4400100}}, {b, z14, {0, 4400200}}, {c, z15, {500300, 4400300}}};
    for (const Row& row : rows) {
        // Each row has a target system of its own, so cs2cs runs once per row.
        const auto want = Cs2cs(Project_Def(), row.def, {row.collar});
        ASSERT_EQ(want.size(), 1u);
        EXPECT_NEAR(Pair("pj4_x", "pj4_y", row.bh).first, want[0].first, 1e-3) << row.def;
        EXPECT_NEAR(Pair("pj4_x", "pj4_y", row.bh).second, want[0].second, 1e-3) << row.def;
    }
    EXPECT_EQ(Scalar("SELECT pj4_paramstr FROM Location WHERE BhId = " + std::to_string(c)).AsString(), z15)
        << "the row without a system records the page's";

    // Back again: every row through its own system, whatever the page says.
    Sql("UPDATE Location SET Easting = 0, Northing = 0 WHERE Name <> 'NoNorthing'");
    // Zone 10 belongs to none of the rows. C comes back correctly only because the first run
    // stored z15 in its row; had it stayed null, this page's system would have been used.
    page.PJ_Params = "+proj=utm +zone=10 +datum=WGS84";
    dialogs.Expect(TDialogKind::dkMessage, "NoNorthing", mrOk);
    // The three collars were set to 0/0 above, so they count as unset and are filled. NoNorthing
    // is skipped again because it never got custom coordinates.
    EXPECT_EQ(Compute_Collar_Coordinates(*dm, page, true, true).Converted, 3);
    for (const Row& row : rows) {
        EXPECT_NEAR(Pair("Easting", "Northing", row.bh).first, row.collar.first, 1e-3) << row.def;
        EXPECT_NEAR(Pair("Easting", "Northing", row.bh).second, row.collar.second, 1e-3) << row.def;
    }
}

TEST_F(OtherCoordinates, AbortNoAndMissingValuesStopOrSkip)
{
    TUnitz page;
    page.XY_Units = XY_DD;
    // Answering No ends the run before anything is written: Confirmed is false and dd_lon stays
    // null.
    answer = mrNo;
    EXPECT_FALSE(Compute_Other_Coordinates(*dm, page, true, false).Confirmed);
    EXPECT_TRUE(Null("dd_lon", a));
    answer = mrYes;
    dialogs.Expect(TDialogKind::dkMessage, "NoNorthing", mrOk);
    // This run gives A, B and C longitudes and latitudes. Without them the collar run below would
    // convert nothing even with no abort, and the check would prove nothing.
    EXPECT_EQ(Compute_Other_Coordinates(*dm, page, true, false).Converted, 3);

    // The collar run stops at the abort flag.
    Sql("UPDATE Location SET Easting = 0, Northing = 0");
    Request_Global_Abort();
    EXPECT_EQ(Compute_Collar_Coordinates(*dm, page, true, false).Converted, 0);
    EXPECT_DOUBLE_EQ(Pair("Easting", "Northing", a).first, 0);
    // The flag stays set until it is cleared, and the next batch has to get as far as A to report
    // it.
    Clear_Global_Abort();

    // A UTM row without a datum: skipped in a batch, an error of its own alone.
    Sql("UPDATE Location SET utm_x = 1, utm_y = 2, utm_zone = 13, utm_unit = 1, utm_datum = NULL WHERE BhId = " + std::to_string(a));
    page.XY_Units = XY_UTM_Meters;
    dialogs.Expect(TDialogKind::dkMessage, "A", mrOk);
    const TCoordinate_Batch_Result r = Compute_Collar_Coordinates(*dm, page, true, false);
    // B, C and NoNorthing have no UTM values in this test either, so the list holds more than A
    // and is searched instead of compared whole.
    EXPECT_NE(std::find(r.Skipped.begin(), r.Skipped.end(), "A"), r.Skipped.end());
    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM Location WHERE BhId = " + std::to_string(a));
    q.Open();
    try {
        // A single row has no list of skipped boreholes to go into, so the missing datum comes out
        // as an exception that names the borehole. The query must be open on that row.
        Convert_Row_To_Collar(qcsUTM, q);
        // Reached only when the call did not throw.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Missing UTM Datum for 'A'");
    }
    EXPECT_THROW(New_Convertor(qcsNone), Exception);
}

namespace {

// Adds a land base to the fixture. The three extra columns are created after the base set-up, the
// database is opened again, and a factory then supplies a fresh TTest_Land_Base on each call.
class PlssCoordinates : public OtherCoordinates {
protected:
    void SetUp() override
    {
        OtherCoordinates::SetUp();
        for (const char* f : {"pls_x_offset FLOAT", "pls_y_offset FLOAT", "pls_description VARCHAR(255)"}) try {
                Sql(std::string("ALTER TABLE Location ADD COLUMN ") + f);
            } catch (const std::exception&) {
                // already in the schema
            }
        dm->OpenDataBase();
        Register_Land_Base_Factory([] { return std::make_unique<TTest_Land_Base>(); });
    }
    void TearDown() override
    {
        // The factory is global, so it is taken out before the base fixture closes down; otherwise
        // later tests would still get the test land base.
        Register_Land_Base_Factory(nullptr);
        OtherCoordinates::TearDown();
    }
    // The collar of the section's centre in the project's system.
    xy_type Centre()
    {
        // Converts one longitude/latitude point to the project's system. The input and the result
        // share XYValue, so the point must be set before Process and read after it.
        TProj4CoordinateConverter conv;
        conv.InTrans = std::make_unique<TLonLatTransform>();
        conv.OutTrans = Project_Transform();
        conv.XYValue = {-104.99, 40.01};
        conv.Process(1);
        return conv.XYValue;
    }
};

}  // namespace

TEST_F(PlssCoordinates, CollarsInASectionGetItsLocationOthersAreReportedAndTheRunGoesOn)
{
    const xy_type centre = Centre();
    // std::to_string writes six decimals, so the stored collar is at most about 5e-7 off the
    // centre, well inside the 1e-3 allowed on the way back.
    Sql("UPDATE Location SET Easting = " + std::to_string(centre.X) + ", Northing = " + std::to_string(centre.Y) +
        " WHERE BhId = " + std::to_string(a));
    // All rows start from zeros, so a section that is still 0 after the run shows that nothing was
    // written to it.
    Sql("UPDATE Location SET pls_meridian = 0, pls_range = 0, pls_township = 0, pls_section = 0");
    TUnitz page;
    page.XY_Units = XY_PLS;
    // Only the missing collar is reported in a dialog. B and C have collars but lie in no section,
    // and each gets a warning in the log while the run goes on.
    dialogs.Expect(TDialogKind::dkMessage, "NoNorthing", mrOk);
    const TCoordinate_Batch_Result r = Compute_Other_Coordinates(*dm, page, true, false);
    EXPECT_EQ(r.Converted, 1) << "B and C lie in no section";
    const std::string where = " FROM Location WHERE BhId = " + std::to_string(a);
    EXPECT_EQ(Scalar("SELECT pls_meridian" + where).AsInteger(), 6);
    EXPECT_EQ(Scalar("SELECT pls_township" + where).AsInteger(), 1);
    // The sign carries the direction: this range lies west of the meridian and is stored as -68.
    EXPECT_EQ(Scalar("SELECT pls_range" + where).AsInteger(), -68);
    EXPECT_EQ(Scalar("SELECT pls_section" + where).AsInteger(), 1);
    EXPECT_EQ(Scalar("SELECT pls_description" + where).AsString(), "INSIDE");
    EXPECT_FALSE(Scalar("SELECT pls_offset_based" + where).AsBoolean());
    for (int other : {b, c})
        EXPECT_EQ(Scalar("SELECT pls_section FROM Location WHERE BhId = " + std::to_string(other)).AsInteger(), 0)
            << "a point outside the land base must not take the last location found";
    EXPECT_TRUE(log.Has("Warning: B: "));
    EXPECT_TRUE(log.Has("Warning: C: "));

    // Back: A's location places its collar again; a footage location is read from the offsets.
    Sql("UPDATE Location SET Easting = 0, Northing = 0 WHERE BhId = " + std::to_string(a));
    dialogs.Expect(TDialogKind::dkMessage, "Public Land Survey System values", mrOk);
    // Only A and NoNorthing have unset collars, and NoNorthing has no usable location, so one row
    // is converted.
    EXPECT_EQ(Compute_Collar_Coordinates(*dm, page, true, true).Converted, 1);
    EXPECT_NEAR(Pair("Easting", "Northing", a).first, centre.X, 1e-3);
    EXPECT_NEAR(Pair("Easting", "Northing", a).second, centre.Y, 1e-3);

    TFDQuery q(&dm->dmConnection);
    q.SetSQL("SELECT * FROM Location WHERE BhId = " + std::to_string(a));
    q.Open();
    // The row is only put into edit mode to hold the footage values while they are read; Cancel
    // drops them, so the table keeps A's location.
    q.Edit();
    q.FieldByName("pls_offset_based").SetAsBoolean(true);
    q.FieldByName("pls_x_offset").SetAsFloat(660);
    q.FieldByName("pls_fwl").SetAsBoolean(true);
    q.FieldByName("pls_y_offset").SetAsFloat(1980);
    q.FieldByName("pls_fsl").SetAsBoolean(false);
    // The two flags pick the side each distance is measured from: 660 with pls_fwl true gives
    // 660FWL, and 1980 with pls_fsl false gives 1980FNL.
    EXPECT_EQ(Read_PLSS_Fields(q).Description, "660FWL,1980FNL");
    q.Cancel();
}
