// Claims and leases as parcels: claim areas (141) with their total, shoelace areas of
// geographic corners, the write-back into a CSV source; claim polygons with titles and patterns
// (142); lease corners (739) and the lease that is not found.

#include "compilers/landsurvey/Claim_Lease.h"
#include "compilers/landsurvey/Land_Survey_Commands.h"
#include "compilers/common/Lease_Polygon.h"

#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbText.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using TCorners = std::vector<std::pair<double, double>>;  // SW, NW, NE, SE

// Sums (xa + xb) * (ya - yb) over the edges and halves the absolute value, so the direction round
// the ring does not matter. For Box(0, 0, 2, 5) only the east edge adds anything: (2 + 2) * (5 -
// 0) = 20, which gives an area of 10.
double Shoelace(const TCorners& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        // The remainder joins the last corner to the first and closes the ring.
        const auto& b = p[(i + 1) % p.size()];
        s += (a.first + b.first) * (a.second - b.second);
    }
    return std::fabs(s) / 2;
}

// Takes west, south, east, north and returns the corners in the order of TCorners, which is also
// the order of the X1, Y1 to X4, Y4 columns.
TCorners Box(double w, double s, double e, double n) { return {{w, s}, {w, n}, {e, n}, {e, s}}; }

// Sets up a project in UTM metres and a sheet of parcels that serves both the area command and the
// claim map. `units` describes the sheet and can be changed apart from the project, which is how
// geographic corners come into a UTM project.
class Claim_Lease : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Land_Survey_Commands::Register_Commands);
        in = Global_Coordinate_Converter->InDat;
        // The converter is global and outlives the test, so both of its unit sets are copied here
        // and put back in TearDown.
        out = Global_Coordinate_Converter->OutDat;
        Kind(XY_UTM_Meters);
        proj->SetAreaUnits(Area_Square_Meters);
    }
    void TearDown() override
    {
        Global_Coordinate_Converter->InDat = in;
        Global_Coordinate_Converter->OutDat = out;
        Compiler_Test_Env::TearDown();
    }
    // Sets the project's input and output to the same XY kind and keeps the units for Fill to put
    // on the sheet.
    void Kind(TVN_Units xy)
    {
        TUnitz u;
        u.XY_Units = xy;
        u.Z_Units = Linear_Meters;
        u.UTM_Zone = 13;
        u.DatumIdx = 22;
        proj->SetProjectFromUnitZ(u);
        proj->SetOutXYUnits(xy);
        units = u;
    }
    // One row per parcel in columns 2..9 (X1, Y1 .. X4, Y4), in the given kind.
    void Fill(const std::vector<TCorners>& parcels, TVN_Units xy)
    {
        // One row more than there are parcels, for the headings in row 0; parcel r goes to row r +
        // 1.
        sheet.Clear(12, static_cast<int>(parcels.size()) + 1);
        sheet.Unitz = units;
        for (int c = 0; c < 8; ++c) {
            // Even c is an X and odd c a Y, and c / 2 + 1 is the corner: c = 0 gives X1 in column
            // 2, c = 7 gives Y4 in column 9. The same columns are set for CLAIM_AREA and
            // CLAIM_MAP, so either command can read the sheet.
            sheet.Define_Column(2 + c, (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1), ctXY, xy, taRightJustify);
            Write_Opt_Int(nullptr, "CLAIM_AREA", (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1) + "_COLUMN", 2 + c);
            Write_Opt_Int(nullptr, "CLAIM_MAP", (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1) + "_COLUMN", 2 + c);
        }
        Write_Opt_Int(nullptr, "CLAIM_AREA", "OUTPUT_COLUMN", 10);
        for (std::size_t r = 0; r < parcels.size(); ++r)
            for (int k = 0; k < 4; ++k) {
                // Corner k takes columns 2 + 2k and 3 + 2k, so the last one, k = 3, fills 8 and 9.
                // The numbers are written as invariant text and do not depend on the local decimal
                // sign.
                sheet.Add(2 + 2 * k, static_cast<int>(r) + 1, Float_To_Invariant_Text(parcels[r][k].first));
                sheet.Add(3 + 2 * k, static_cast<int>(r) + 1, Float_To_Invariant_Text(parcels[r][k].second));
            }
    }
    TSuperGrid sheet;
    TUnitz in, out, units;
};

}  // namespace

TEST_F(Claim_Lease, ClaimAreasFillTheColumnAndAddUpToTheTotal)
{
    // The boxes measure 2 by 5, 5 by 2 and 1 by 10, so each row must give 10 and the total 30.
    Fill({Box(500000, 4400000, 500002, 4400005), Box(500010, 4400000, 500015, 4400002),
          Box(500020, 4400000, 500021, 4400010)},
         XY_UTM_Meters);
    Write_Opt_Bool(nullptr, "CLAIM_AREA", "COMPUTE_TOTAL", true);
    ASSERT_TRUE(Run(141, &sheet));
    EXPECT_EQ(sheet.Cells(10, 0), "Area");
    for (int r = 1; r <= 3; ++r) {
        double area = 0;
        ASSERT_TRUE(Try_Val_Text_To_Float(sheet.Cells(10, r), area)) << sheet.Cells(10, r);
        EXPECT_NEAR(area, 10, 1e-6) << r;
    }
    // Built with the same unit helpers as the project's settings, so the expected line follows the
    // decimals and the caption of the area unit.
    const std::string total = "Total Area = " + Float_To_Text(30, Units_Decimals(Area_Square_Meters)) + " " +
                              Units_Caption(Area_Square_Meters);
    EXPECT_TRUE(log.Has(total)) << total;
}

TEST_F(Claim_Lease, GeographicCornersAreMeasuredInTheProjectsUtmZone)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    proj->SetAreaUnits(Area_Hectares);
    // Only the sheet's units become degrees; the project stays in UTM zone 13, the zone the
    // corners have to be converted to before they are measured.
    units.XY_Units = XY_DD;
    const std::vector<TCorners> parcels = {Box(-105.05, 39.55, -105.03, 39.5645), Box(-104.2, 40.1, -104.19, 40.11)};
    Fill(parcels, XY_DD);
    ASSERT_TRUE(Run(141, &sheet));
    for (std::size_t r = 0; r < parcels.size(); ++r) {
        // The expected area comes from an outside tool, not from the project's own converter. The
        // corners go in as longitude, latitude.
        const TCorners utm = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +datum=WGS84 +zone=13", parcels[r]);
        // Shoelace takes a list of any length, so a short answer from the tool has to stop the
        // test here.
        ASSERT_EQ(utm.size(), 4u);
        double area = 0;
        const std::string cell = sheet.Cells(10, static_cast<int>(r) + 1);
        ASSERT_TRUE(Try_Val_Text_To_Float(cell, area)) << cell << " " << (log.Lines.empty() ? "" : log.Lines.front());
        const double want = Shoelace(utm) / 10000;
        // Allows one unit in the last decimal shown, since the cell holds rounded text, plus a
        // millionth of the area for differences between the two projections. The division by 10000
        // above turns square metres into hectares.
        EXPECT_NEAR(area, want, std::pow(10.0, -Units_Decimals(Area_Hectares)) + want * 1e-6) << r;
    }
}

TEST_F(Claim_Lease, ACsvSourceGetsItsAreasWrittenBack)
{
    REQUIRE_PYTHON();
    const std::string file = project_folder + "claims.csv";
    // Two rows without headings, eight numbers each: a box of 2 by 5 with an area of 10, and one
    // of 5 by 4 with 20.
    Write_Bytes(file, "500000,4400000,500000,4400005,500002,4400005,500002,4400000\n"
                      "500010,4400000,500010,4400004,500015,4400004,500015,4400000\n");
    Write_Opt_Int(nullptr, "CLAIM_AREA", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "CLAIM_AREA", "ASCII_FILE", file);
    // 44 is the character code of the comma that separates the fields.
    Write_Opt_Int(nullptr, "CLAIM_AREA", "ASCII_DELIMITER", 44);
    const char* keys[] = {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"};
    // File columns count from 1 and have no offset, unlike the sheet's corner columns, which start
    // at 2.
    for (int i = 0; i < 8; ++i) Write_Opt_Int(nullptr, "CLAIM_AREA", std::string("ASCII_") + keys[i] + "_COLUMN", i + 1);
    ASSERT_TRUE(Run(141)) << (log.Lines.empty() ? "" : log.Lines.back());
    // Python's csv module reads the file back independently. Nine fields in a row mean that the
    // area was added after the eight coordinates and replaced none of them.
    const TProgramResult r =
        RunProgram(VN_PYTHON3, {"-c",
                                "import csv, sys\n"
                                "for row in csv.reader(open(sys.argv[1], newline='')):\n"
                                "    print(len(row), row[-1])\n",
                                file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "9 " + Float_To_Text(10, Units_Decimals(Area_Square_Meters)) + "\n9 " +
                         Float_To_Text(20, Units_Decimals(Area_Square_Meters)) + "\n");
}

TEST_F(Claim_Lease, ClaimPolygonsCarryTheirRowsPatternAndTitleLines)
{
    // Created before the sheet and the options are filled, so this test relies on ProcessMe
    // reading both when it runs, not on construction.
    TClaim_Map_Compiler c(142, &sheet, false);
    Fill({Box(0, 0, 100, 50), Box(200, 0, 300, 50)}, XY_UTM_Meters);
    sheet.Define_Column(10, "Title", ctTEXT, Units_Undefined, taLeftJustify);
    sheet.Define_Column(11, "Pattern", ctTEXT, Units_Undefined, taLeftJustify);
    Write_Opt_Int(nullptr, "CLAIM_MAP", "TITLE_COLUMN", 10);
    Write_Opt_Int(nullptr, "CLAIM_MAP", "PATTERN_COLUMN", 11);
    // Each ^ starts a new title line, and the leading blanks must not reach the drawn text: "A",
    // "B" and "C" are expected.
    sheet.Add(10, 1, "  A^B^C");
    // The parts are number, size, background, foreground and thickness, as the checks on the first
    // fill show.
    sheet.Add(11, 1, "5/2/255/0/1");
    sheet.Add(11, 2, "");
    sheet.Add(10, 2, "D");
    Write_Opt_Bool(nullptr, "CLAIM_MAP", "ZB_TITLES", true);
    // The size is a percentage of the project's 2D size, so 1 becomes Size2D() / 100, the `h`
    // below.
    Write_Opt_String(nullptr, "CLAIM_MAP", "ZB_TEXT_SIZE", "1");
    Write_Opt_Bool(nullptr, "CLAIM_MAP", "ZB_FILL_POLYGONS", true);
    Write_Opt_Bool(nullptr, "CLAIM_MAP", "ZB_PLOT_PATTERNS", true);
    Zb2D_Object doc(zbMap);
    c.Zb2D = &doc;
    ASSERT_TRUE(c.ProcessMe());
    std::vector<TZbPolyfill*> fills;
    std::vector<TZbText*> texts;
    // Sorts the drawn items by type and keeps their order within each type, so fills[0] and
    // texts[0] belong to the first row.
    for (int i = 0; i < doc.Count(); ++i) {
        if (auto* f = dynamic_cast<TZbPolyfill*>(doc.Items(i))) fills.push_back(f);
        if (auto* t = dynamic_cast<TZbText*>(doc.Items(i))) texts.push_back(t);
    }
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->fPattern.Number, 5);
    EXPECT_EQ(fills[0]->fPattern.Size, 2);
    EXPECT_EQ(fills[0]->fPattern.Background, 255);
    EXPECT_EQ(fills[0]->fPattern.Foreground, 0);
    EXPECT_EQ(fills[0]->fPattern.Thickness, 1);
    EXPECT_TRUE(fills[0]->fFillBG);
    EXPECT_TRUE(fills[0]->fPlotPattern);
    // A row without pattern text starts from the defaults, not from the row before.
    EXPECT_EQ(fills[1]->fPattern.Number, 0);
    EXPECT_EQ(fills[1]->fPattern.Background, 16777215);
    EXPECT_EQ(fills[1]->fPattern.Size, Default_Pattern.Size);
    EXPECT_EQ(fills[1]->fPattern.Thickness, Default_Pattern.Thickness);

    ASSERT_EQ(texts.size(), 4u);
    const double h = Project->Size2D() / 100;
    const char* lines[] = {"A", "B", "C", "D"};
    // The first line stands at the middle of the box, (0 + 50) / 2 = 25, and further lines go down
    // by 1.05 text heights each. The single title "D" therefore stays at 25, at x = (200 + 300) /
    // 2 = 250.
    const double ys[] = {25, 25 - 1.05 * h, 25 - 2.1 * h, 25};
    const double xs[] = {50, 50, 50, 250};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i]->fText, lines[i]);
        EXPECT_NEAR(texts[i]->GetVertex(0).X, xs[i], 1e-9) << i;
        EXPECT_NEAR(texts[i]->GetVertex(0).Y, ys[i], 1e-9) << i;
        EXPECT_NEAR(texts[i]->Size(), h, 1e-12);
    }
}

TEST_F(Claim_Lease, FillOffDrawsOnlyTheOutline)
{
    Fill({Box(0, 0, 100, 50)}, XY_UTM_Meters);
    Write_Opt_Bool(nullptr, "CLAIM_MAP", "ZB_FILL_POLYGONS", false);
    // Patterns are switched on deliberately: with filling off they must still not be drawn, and
    // only the border remains.
    Write_Opt_Bool(nullptr, "CLAIM_MAP", "ZB_PLOT_PATTERNS", true);
    TClaim_Map_Compiler c(142, &sheet, false);
    Zb2D_Object doc(zbMap);
    c.Zb2D = &doc;
    ASSERT_TRUE(c.ProcessMe());
    ASSERT_EQ(doc.Count(), 1);
    auto* f = dynamic_cast<TZbPolyfill*>(doc.Items(0));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->fFillBG);
    EXPECT_FALSE(f->fPlotPattern);
    EXPECT_TRUE(f->fBorder);
}

namespace {

// Sections 1 and 2 of T5S R69W, 6th meridian, in a UTM zone 13 project.
class Spot_Lease : public Land_Grid_Env {
protected:
    void SetUp() override
    {
        Land_Grid_Env::SetUp();
        Open_Project("");
        in = Global_Coordinate_Converter->InDat;
        out = Global_Coordinate_Converter->OutDat;
        TUnitz utm;
        utm.XY_Units = XY_UTM_Meters;
        utm.Z_Units = Linear_Meters;
        proj->SetProjectFromUnitZ(utm);
        proj->SetOutXYUnits(XY_UTM_Meters);
        // The numbers after the section are west, south, east and north in degrees. Each section
        // is 0.01 degrees wide and high, with section 2 directly west of section 1.
        Rows({{6, "5S", "69W", 1, -105.04, 39.56, -105.03, 39.57, ""},
              {6, "5S", "69W", 2, -105.05, 39.56, -105.04, 39.57, ""}});
        const std::string folder = tmp.dir() + "base/";
        ASSERT_TRUE(Write_Base(folder));
        Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
        Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", folder);
        // Comes after the folder options are set, so that the next lookup uses the base just
        // written and not one still held from before. TearDown calls it again, so that this base
        // does not reach later tests.
        Release_Lease_Land_Base();
    }
    void TearDown() override
    {
        Release_Lease_Land_Base();
        Global_Coordinate_Converter->InDat = in;
        Global_Coordinate_Converter->OutDat = out;
        Land_Grid_Env::TearDown();
    }
    TUnitz in, out;
};

}  // namespace

TEST_F(Spot_Lease, LeaseCornersFillTheEightColumnsAndAMissingSectionIsSkipped)
{
    TSuperGrid sheet;
    // A heading row and two leases. Columns 2 to 6 hold the description, and 7 to 14 receive the
    // corners.
    sheet.Clear(16, 3);
    const char* titles[] = {"Meridian", "Range", "Township", "Section", "Legal"};
    for (int c = 0; c < 5; ++c) sheet.Define_Column(2 + c, titles[c], ctTEXT, Units_Undefined, taLeftJustify);
    const char* keys[] = {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN"};
    for (int c = 0; c < 5; ++c) Write_Opt_Int(nullptr, "SPOT_LEASE", keys[c], 2 + c);
    const char* outputs[] = {"X_SW_COLUMN", "Y_SW_COLUMN", "X_NW_COLUMN", "Y_NW_COLUMN",
                             "X_NE_COLUMN", "Y_NE_COLUMN", "X_SE_COLUMN", "Y_SE_COLUMN"};
    for (int c = 0; c < 8; ++c) Write_Opt_Int(nullptr, "SPOT_LEASE", outputs[c], 7 + c);
    // The first lease is a quarter of a section in the base; the second names section 9, which
    // SetUp did not write.
    const std::vector<std::vector<std::string>> rows = {{"6", "69W", "5S", "1", "SW"}, {"6", "69W", "5S", "9", "ALL"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) sheet.Add(2 + c, r + 1, rows[r][c]);
    TSpot_Lease_Compiler c(739, &sheet, false);
    // The run succeeds even though the second lease is not found: a missing section costs its own
    // row and not the whole command.
    ASSERT_TRUE(c.ProcessMe());
    const char* want_titles[] = {"X-SW", "Y-SW", "X-NW", "Y-NW", "X-NE", "Y-NE", "X-SE", "Y-SE"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(sheet.Cells(7 + k, 0), want_titles[k]);

    // The south-west quarter of section 1, in zone 13.
    const double lon[] = {-105.04, -105.04, -105.035, -105.035}, lat[] = {39.56, 39.565, 39.565, 39.56};
    // The corners run SW, NW, NE, SE, and corner k is read from columns 7 + 2k and 8 + 2k. The
    // quarter ends halfway along the section: -105.035 lies midway between -105.04 and -105.03,
    // and 39.565 between 39.56 and 39.57.
    for (int k = 0; k < 4; ++k) {
        double x = 0, y = 0, want_x = 0, want_y = 0;
        DD_To_UTM(22, 13, lon[k], lat[k], want_x, want_y);
        ASSERT_TRUE(Gator_Parse_Number(sheet.Cells(7 + 2 * k, 1), x, sheet.NumericFormat)) << k;
        ASSERT_TRUE(Gator_Parse_Number(sheet.Cells(8 + 2 * k, 1), y, sheet.NumericFormat)) << k;
        // One metre of tolerance is small beside a quarter that is 0.005 degrees wide, so a wrong
        // quarter or swapped corners would still fail.
        EXPECT_NEAR(x, want_x, 1.0) << k;
        EXPECT_NEAR(y, want_y, 1.0) << k;
    }
    for (int k = 0; k < 8; ++k) EXPECT_EQ(sheet.Cells(7 + k, 2), "") << "section 9 is not in the land base";
    EXPECT_TRUE(log.Has("Error: Row Number: 2 Unable to locate lease.  This lease will be skipped."));
}
