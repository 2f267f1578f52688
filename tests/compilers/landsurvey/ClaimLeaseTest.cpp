// Claims and leases as parcels: claim areas (141) with their total, shoelace areas of
// geographic corners, the write-back into a CSV source; claim polygons with titles and patterns
// (142); lease corners (739) and the lease that is not found.

#include "compilers/landsurvey/Claim_Lease.h"
#include "compilers/landsurvey/Land_Survey_Commands.h"
#include "compilers/landsurvey/Lease_Polygon.h"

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

double Shoelace(const TCorners& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += (a.first + b.first) * (a.second - b.second);
    }
    return std::fabs(s) / 2;
}

TCorners Box(double w, double s, double e, double n) { return {{w, s}, {w, n}, {e, n}, {e, s}}; }

class Claim_Lease : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Land_Survey_Commands::Register_Commands);
        in = Global_Coordinate_Converter->InDat;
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
        sheet.Clear(12, static_cast<int>(parcels.size()) + 1);
        sheet.Unitz = units;
        for (int c = 0; c < 8; ++c) {
            sheet.Define_Column(2 + c, (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1), ctXY, xy, taRightJustify);
            Write_Opt_Int(nullptr, "CLAIM_AREA", (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1) + "_COLUMN", 2 + c);
            Write_Opt_Int(nullptr, "CLAIM_MAP", (c % 2 ? "Y" : "X") + std::to_string(c / 2 + 1) + "_COLUMN", 2 + c);
        }
        Write_Opt_Int(nullptr, "CLAIM_AREA", "OUTPUT_COLUMN", 10);
        for (std::size_t r = 0; r < parcels.size(); ++r)
            for (int k = 0; k < 4; ++k) {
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
    const std::string total = "Total Area = " + Float_To_Text(30, Units_Decimals(Area_Square_Meters)) + " " +
                              Units_Caption(Area_Square_Meters);
    EXPECT_TRUE(log.Has(total)) << total;
}

TEST_F(Claim_Lease, GeographicCornersAreMeasuredInTheProjectsUtmZone)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    proj->SetAreaUnits(Area_Hectares);
    units.XY_Units = XY_DD;
    const std::vector<TCorners> parcels = {Box(-105.05, 39.55, -105.03, 39.5645), Box(-104.2, 40.1, -104.19, 40.11)};
    Fill(parcels, XY_DD);
    ASSERT_TRUE(Run(141, &sheet));
    for (std::size_t r = 0; r < parcels.size(); ++r) {
        const TCorners utm = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +datum=WGS84 +zone=13", parcels[r]);
        ASSERT_EQ(utm.size(), 4u);
        double area = 0;
        const std::string cell = sheet.Cells(10, static_cast<int>(r) + 1);
        ASSERT_TRUE(Try_Val_Text_To_Float(cell, area)) << cell << " " << (log.Lines.empty() ? "" : log.Lines.front());
        const double want = Shoelace(utm) / 10000;
        EXPECT_NEAR(area, want, std::pow(10.0, -Units_Decimals(Area_Hectares)) + want * 1e-6) << r;
    }
}
