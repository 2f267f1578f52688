// The trench excavation report (command 1097) and its geometry: the sampled voxel fractions
// at walls, floors, ground and rounded ends; the excavated volume of a straight trench against
// the closed form; the report's rows for unit and numeric models; its refusals; and the block
// model it writes, checked voxel by voxel, kept intact when its replacement fails.

#include "compilers/stats/Trench_Geometry.h"
#include "compilers/stats/Trench_Report.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TFlat : public TTrenchSurface {
public:
    explicit TFlat(double Z, double Reach_Limit = 1e300) : z(Z), limit(Reach_Limit) {}
    bool TryGetZ(double, double Y, double& Z) const override
    {
        // Rows farther than the limit from y = 0 count as uncovered.
        if (std::fabs(Y) > limit) return false;
        Z = z;
        return true;
    }
    double z, limit;
};

// The block model's voxels as numpy reads them from the file.
const char* const Read_Solid = R"(
import base64
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(OUT).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').astype(np.float64)
valid = np.isfinite(a) & (a > -9.99999e26)
)";

TTrenchGeometry Trench(double W, double D, double S, std::vector<TTrenchSegment> segments)
{
    TTrenchGeometry g;
    g.Width = W, g.Depth = D, g.Slope = S;
    for (const auto& s : segments) g.AddSegment(s.X1, s.Y1, s.X2, s.Y2);
    return g;
}

std::string Error_Of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EArgumentException& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST(Trench_Geometry, SampledFractionsAtWallsFloorGroundAndEnds)
{
    // A trench along the X axis, floor at z = 7, ground at 10, walls 1:1: half-width 1 at the
    // floor, 4 at the ground.
    const TTrenchGeometry t = Trench(2, 3, 1, {{0, 0, 10, 0}});
    const TFlat ground(10);
    struct TCase {
        const char* what;
        double x, y, z;
        int s;
        double fraction;
    };
    const TCase cases[] = {
        {"centred on the floor inside the walls", 5, 0, 7, 1, 0.5},
        {"on a vertical wall's height away from floor and ground", 5, 2.5, 8.5, 1, 0.5},
        {"the widest half-width at the ground: wall and ground", 5, 4, 10, 1, 0.25},
        {"deep inside", 5, 0, 8.5, 1, 1},
        {"above the ground", 5, 0, 10.5, 1, 0},
        {"beyond the rounded end", 14.1, 0, 9.9, 1, 0},
        {"inside the rounded end", 12, 0, 9, 1, 1},
        {"a voxel straddling the floor, 27 samples: the lowest third out, the floor third half", 5, 0, 7, 3, 13.5 / 27},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(t.Fraction(c.x, c.y, c.z, 0.5, 0.5, 0.5, 0, 20, c.s, ground), c.fraction) << c.what;

    // Overlapping segments are one region.
    const TTrenchGeometry twice = Trench(2, 3, 1, {{0, 0, 10, 0}, {2, 0, 8, 0}});
    for (double y : {0.0, 1.3, 3.9})
        EXPECT_EQ(twice.Fraction(5, y, 8, 1, 1, 1, 0, 20, 3, ground), t.Fraction(5, y, 8, 1, 1, 1, 0, 20, 3, ground));

    // Sample counts other than 1, 3, 5 are refused before any sampling.
    for (int s : {2, 4, 0})
        EXPECT_EQ(Error_Of([&] { t.Fraction(5, 0, 8, 1, 1, 1, 0, 20, s, ground); }),
                  "Boundary sampling must be 1, 3 or 5.");

    // A surface missing beyond the widest half-width is never asked there.
    const TFlat narrow(10, 3.5);
    EXPECT_NO_THROW(t.Fraction(5, 4.5, 9, 1, 1, 1, 0, 20, 3, narrow));
    EXPECT_EQ(Error_Of([&] { t.Fraction(5, 3.9, 9, 1, 1, 1, 0, 20, 3, narrow); }),
              "The selected ground surface has missing coverage along the trench.");
    // The model must hold the ground and the floor.
    EXPECT_EQ(Error_Of([&] { t.Fraction(5, 0, 9, 1, 1, 1, 7.5, 20, 3, ground); }),
              "The input solid does not cover the full trench depth and ground surface.");
    EXPECT_EQ(Error_Of([&] { t.Fraction(5, 0, 9, 1, 1, 1, 0, 9.5, 3, ground); }),
              "The input solid does not cover the full trench depth and ground surface.");
}

TEST(Trench_Geometry, SegmentsAndBoundsRefuseWhatTheyCannotModel)
{
    TTrenchGeometry g;
    g.AddSegment(0, 0, 1, 0);
    EXPECT_EQ(Error_Of([&] { g.AddSegment(3, 3, 3, 3); }), "A trench segment has zero length.");
    EXPECT_NO_THROW(g.AddSegment(3, 3, 3, 3 + 1e-12));
    for (double bad : {std::nan(""), double(INFINITY), -1e27})
        EXPECT_EQ(Error_Of([&] { g.AddSegment(0, bad, 1, 1); }), "Trench coordinates must be valid finite numbers.");
    EXPECT_EQ(g.Count(), 2);

    double a, b, c, d;
    const std::string refused = "Define trench segments, positive width/depth, and a nonnegative side slope.";
    struct TCase {
        double W, D, S;
        bool segments;
        std::string error;
    };
    const TCase cases[] = {{2, 3, 0, false, refused}, {0, 3, 0, true, refused}, {2, -1, 0, true, refused},
                           {2, 3, -0.5, true, refused}, {2, 3, std::nan(""), true, refused},
                           {1e308, 1e308, 1e10, true, "Trench dimensions are too large."}};
    for (const TCase& t : cases) {
        TTrenchGeometry h;
        h.Width = t.W, h.Depth = t.D, h.Slope = t.S;
        if (t.segments) h.AddSegment(0, 0, 1, 0);
        EXPECT_EQ(Error_Of([&] { h.Bounds(a, b, c, d); }), t.error) << t.W << " " << t.D << " " << t.S;
    }
    // The box includes the rounded ends of every segment.
    TTrenchGeometry h = Trench(2, 3, 0.5, {{0, 0, 10, 0}, {10, 0, 10, -5}});
    h.Bounds(a, b, c, d);
    EXPECT_DOUBLE_EQ(a, -2.5);
    EXPECT_DOUBLE_EQ(b, -7.5);
    EXPECT_DOUBLE_EQ(c, 12.5);
    EXPECT_DOUBLE_EQ(d, 2.5);
}

TEST(Trench_Geometry, ColumnSamplesEqualVoxelSamples)
{
    // A bent, sloped trench under a tilted ground over a lattice that cuts walls, floor and ends
    // at odd places.
    class TTilted : public TTrenchSurface {
    public:
        bool TryGetZ(double X, double Y, double& Z) const override
        {
            Z = 20 + 0.13 * X - 0.07 * Y;
            return true;
        }
    } tilted;
    const TTrenchGeometry t = Trench(1.7, 2.3, 0.6, {{1, 1, 9, 3}, {9, 3, 6, 9}});
    const double dx = 0.37, dy = 0.41, dz = 0.29, z0 = 15;
    const int layers = 40;
    for (int s : {1, 3, 5})
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 28; ++j) {
                const double x = i * dx, y = j * dy;
                std::vector<std::uint16_t> q(layers);
                t.Column_Quarters(x, y, z0, dx, dy, dz, layers, z0 - dz / 2, z0 + (layers - 0.5) * dz, s, tilted,
                                  q.data());
                for (int k = 0; k < layers; ++k)
                    ASSERT_EQ(Trench_Quarters_Fraction(q[k], s),
                              t.Fraction(x, y, z0 + k * dz, dx, dy, dz, z0 - dz / 2, z0 + (layers - 0.5) * dz, s,
                                         tilted))
                        << s << " " << i << " " << j << " " << k;
            }
}

namespace {

// A 0.25 m model from (0, 0, 95) over 30 x 20 x 6 m with ground at 100 (a flat grid), and a
// datasheet of centerline segments in columns 2-5.
class Trench_Report : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, Density, ShowInLegend, Background) VALUES "
            "('Sand', 1, 2.0, 1, 255), ('Gravel', 1, 2.0, 1, 255), ('Clay', 3.1, 2.5, 1, 0)");
        Open_Executor(Add_Trench_Report_Rows);
        Defaults();
    }
    // The straight trench of 10 m along y = 10 under flat ground, numeric model of 5s.
    void Defaults()
    {
        proj->SetXYUnits(XY_UTM_Meters);
        proj->SetOutXYUnits(XY_UTM_Meters);
        proj->SetZUnits(Linear_Meters);
        proj->SetVolumeUnits(Volume_Cubic_Meters);
        Save_Solid([](int, int, int) { return 5.0f; });
        Save_Grid(100);
        const char* s = "TRENCH_REPORT";
        Write_Opt_String(nullptr, s, "LITHOLOGY", folder + "model.VnMod");
        Write_Opt_String(nullptr, s, "GROUND", folder + "ground.VnGrd");
        Write_Opt_Bool(nullptr, s, "USE_GROUND_GRID", true);
        Write_Opt_Double(nullptr, s, "WIDTH", 2);
        Write_Opt_Double(nullptr, s, "DEPTH", 3);
        Write_Opt_Int(nullptr, s, "WALL_MODE", 0);
        Write_Opt_Int(nullptr, s, "MODEL_TYPE", 3);
        Write_Opt_Bool(nullptr, s, "CREATE_MODEL", false);
        Write_Opt_Int(nullptr, s, "OUTPUT_MODE", 0);
        Write_Opt_String(nullptr, s, "OUTPUT_SOLID", "");
        Write_Opt_Bool(nullptr, s, "USE_RANGE", false);
        Write_Opt_Double(nullptr, s, "SIDE_SLOPE", 0);
        Write_Opt_Int(nullptr, s, "DATA_SOURCE", 0);
        for (const char* k : {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"}) Write_Opt_Int(nullptr, "LINES", k, 0);
        Write_Opt_Int(nullptr, "LINES", "X1_COLUMN", 2);
        Write_Opt_Int(nullptr, "LINES", "Y1_COLUMN", 3);
        Write_Opt_Int(nullptr, "LINES", "X2_COLUMN", 4);
        Write_Opt_Int(nullptr, "LINES", "Y2_COLUMN", 5);
        sheet.Clear(6, 5);
        sheet.Set_Row(1, true);
        Set_Segment(1, {"10", "10", "20", "10"});
        report.Clear(2, 3);
        report.Add(2, 1, "before");
    }
    template <class F>
    void Save_Solid(F f, const std::string& name = "model.VnMod", TVN_Units z_units = Linear_Meters,
                    double z_spacing = 0.25)
    {
        TSolid s;
        s.X_Spacing = s.Y_Spacing = 0.25;
        s.Z_Spacing = z_spacing;
        s.X_Min = 0, s.Y_Min = 0, s.Z_Min = 95;
        s.X_Nodes = 121, s.Y_Nodes = 81, s.Z_Nodes = 25;
        s.X_Max = 30, s.Y_Max = 20, s.Z_Max = 101;
        s.unitz.XY_Units = XY_UTM_Meters;
        s.unitz.Z_Units = z_units;
        s.Initialize(0);
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j)
                for (int k = 0; k < s.Z_Nodes; ++k) s.Save_Node(i, j, k, f(i, j, k));
        ASSERT_TRUE(s.Save_Model(folder + name));
    }
    void Save_Grid(double z, int nx = 31, std::function<double(int, int)> at = nullptr)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, 21);
        g.Unitz.XY_Units = XY_UTM_Meters;
        g.Unitz.Z_Units = Linear_Meters;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < 21; ++j) g.Save_Node(i, j, at ? at(i, j) : z);
        ASSERT_TRUE(g.Save(folder + "ground.VnGrd", false));
    }
    void Set_Segment(int row, const std::vector<std::string>& cells)
    {
        for (int c = 0; c < 4; ++c) sheet.Add(2 + c, row, cells[static_cast<std::size_t>(c)]);
    }
    bool Report() { return Trench_Report_Compiler(&sheet, &report, {}); }
    // The row whose label column holds Label.
    int Row_Of(const std::string& label) const
    {
        for (int r = report.FixedRows(); r < report.RowCount(); ++r)
            if (report.Cells(2, r) == label) return r;
        return -1;
    }
    double Number(int col, int row) const
    {
        std::string t = report.Cells(col, row);
        std::erase(t, ',');
        return t.empty() ? std::nan("") : std::stod(t);
    }

    TSuperGrid sheet, report;
};

}  // namespace

TEST_F(Trench_Report, StraightTrenchExcavatesTheClosedFormVolume)
{
    const double L = 10, W = 2, D = 3;
    double expected = 0;
    for (double S : {0.0, 1.0}) {
        Write_Opt_Int(nullptr, "TRENCH_REPORT", "WALL_MODE", S > 0 ? 1 : 0);
        Write_Opt_Double(nullptr, "TRENCH_REPORT", "SIDE_SLOPE", S);
        ASSERT_TRUE(Report()) << Logged();
        // ∫0^D (2 r L + π r²) dt with r = W/2 + S t.
        const double r0 = W / 2;
        expected = S == 0 ? D * (2 * r0 * L + std::numbers::pi * r0 * r0)
                                       : 2 * L * (r0 * D + S * D * D / 2) +
                                             std::numbers::pi * (std::pow(r0 + S * D, 3) - std::pow(r0, 3)) / (3 * S);
        const int total = Row_Of("TOTAL");
        ASSERT_GT(total, 0);
        EXPECT_NEAR(Number(3, total), expected, 0.01 * expected) << "slope " << S;
        EXPECT_EQ(report.ColCount(), 8);
        EXPECT_EQ(report.RowCount(), report.FixedRows() + 2);
        const int defined = Row_Of("Defined model values");
        EXPECT_EQ(report.Cells(3, defined), report.Cells(3, total));
        EXPECT_DOUBLE_EQ(Number(4, defined), 100);
        EXPECT_DOUBLE_EQ(Number(6, defined), 5);
        EXPECT_NE(report.Notes.find("side slope (H:V): " + Float_To_General_Text(S, Default_Format_Settings) +
                                    ":1; top width: " + Float_To_General_Text(W + 2 * D * S, Default_Format_Settings)),
                  std::string::npos)
            << report.Notes;
    }

    // One worker gives what many give.
    std::vector<std::string> many(report.Row_Cells(Row_Of("TOTAL")));
    Configure_Thread_Pool(1);
    ASSERT_TRUE(Report());
    Configure_Thread_Pool(0);
    EXPECT_EQ(report.Row_Cells(Row_Of("TOTAL")), many);

    // The model's stepped top (101.125) as the ground: the same depth, so nearly the same volume.
    Write_Opt_Bool(nullptr, "TRENCH_REPORT", "USE_GROUND_GRID", false);
    ASSERT_TRUE(Report()) << Logged();
    EXPECT_NEAR(Number(3, Row_Of("TOTAL")), expected, 0.01 * expected);
    EXPECT_NE(report.Notes.find("Ground: Top face of highest non-null source voxel"), std::string::npos);
}

TEST_F(Trench_Report, UnitAndNumericRowsKeepUndefinedVolumeOutOfTheStatistics)
{
    // Left half sand/gravel (G 1), right half clay (G 3.1, held as a single), a layer of G 7
    // nobody lists and nulls in the deepest trench layers.
    Save_Solid([](int i, int, int k) {
        if (k <= 8) return Null_Voxel;
        if (k == 12) return 7.0f;
        return i < 60 ? 1.0f : 3.1f;
    });
    Write_Opt_Int(nullptr, "TRENCH_REPORT", "MODEL_TYPE", 0);
    ASSERT_TRUE(Report()) << Logged();
    EXPECT_EQ(report.ColCount(), 6);
    EXPECT_EQ(report.Cells(2, 0), "Lithology unit");
    const int sand = Row_Of("Gravel / Sand"), clay = Row_Of("Clay"), unlisted = Row_Of("Unlisted unit G = 7"),
              undefined = Row_Of("Undefined model values"), total = Row_Of("TOTAL");
    ASSERT_TRUE(sand > 0 && clay > 0 && unlisted > 0 && undefined > 0 && total > 0) << Logged();
    // Sorted by key: undefined (-1e30) first.
    EXPECT_LT(undefined, sand);
    EXPECT_LT(sand, clay);
    EXPECT_LT(clay, unlisted);
    EXPECT_EQ(report.Cells(3, sand), "1");
    EXPECT_EQ(report.Cells(3, undefined), "");
    EXPECT_EQ(report.Cells(3, total), "");
    EXPECT_NEAR(Number(4, sand) + Number(4, clay) + Number(4, unlisted) + Number(4, undefined), Number(4, total), 1e-5);
    EXPECT_TRUE(log.Has("Warning: Some excavated volume has undefined model values; see report.")) << Logged();

    // Numeric with a range that nothing lies below: the empty row is listed without statistics,
    // and the nulls stay out of every minimum, mean and maximum.
    Write_Opt_Int(nullptr, "TRENCH_REPORT", "MODEL_TYPE", 3);
    Write_Opt_Bool(nullptr, "TRENCH_REPORT", "USE_RANGE", true);
    Write_Opt_Double(nullptr, "TRENCH_REPORT", "RANGE_MIN", 0.5);
    Write_Opt_Double(nullptr, "TRENCH_REPORT", "RANGE_MAX", 3.5);
    ASSERT_TRUE(Report()) << Logged();
    const int below = Row_Of("Below 0.5"), within = Row_Of("Within 0.5 to 3.5 (inclusive)"),
              above = Row_Of("Above 3.5");
    ASSERT_TRUE(below > 0 && within > 0 && above > 0) << Logged();
    EXPECT_DOUBLE_EQ(Number(3, below), 0);
    EXPECT_EQ(report.Cells(5, below), "");
    EXPECT_DOUBLE_EQ(Number(5, within), 1);
    EXPECT_DOUBLE_EQ(Number(7, within), 3.1);
    EXPECT_DOUBLE_EQ(Number(5, above), 7);
    EXPECT_EQ(report.Cells(5, Row_Of("Undefined model values")), "");
    EXPECT_DOUBLE_EQ(Number(5, Row_Of("TOTAL")), 1);
    EXPECT_DOUBLE_EQ(Number(7, Row_Of("TOTAL")), 7);
    EXPECT_NE(report.Notes.find("Selected value range: 0.5 to 3.5, inclusive."), std::string::npos);
}

TEST_F(Trench_Report, RefusalsLeaveTheLedgerAlone)
{
    const char* s = "TRENCH_REPORT";
    struct TCase {
        std::string error;
        std::function<void()> set;
    };
    const std::vector<TCase> cases = {
        {"Select valid trench centerline columns.", [] { Write_Opt_Int(nullptr, "LINES", "Y1_COLUMN", 1); }},
        {"Select valid trench centerline columns.", [] { Write_Opt_Int(nullptr, "LINES", "Y2_COLUMN", 7); }},
        {"Invalid trench coordinate at Datasheet row 3.", [this] { this->Set_Segment(2, {"1", "", "2", "2"}); }},
        {"Invalid trench coordinate at Datasheet row 3.", [this] { this->Set_Segment(2, {"1", "x", "2", "2"}); }},
        {"Trench coordinates must be valid finite numbers.",
         [this] { this->Set_Segment(2, {"1", "-1e27", "2", "2"}); }},
        {"Invalid solid voxel dimensions.",
         [this] { this->Save_Solid([](int, int, int) { return 1.0f; }, "model.VnMod", Linear_Meters, 0); }},
        {"A trench segment has zero length.", [this] { this->Set_Segment(2, {"12", "10", "12", "10"}); }},
        {"Select vertical or sloped trench walls.", [s] { Write_Opt_Int(nullptr, s, "WALL_MODE", 2); }},
        {"Enter a finite, nonnegative horizontal : vertical side slope.",
         [s] { Write_Opt_Int(nullptr, s, "WALL_MODE", 1), Write_Opt_Double(nullptr, s, "SIDE_SLOPE", -1); }},
        {"Select a valid model type.", [s] { Write_Opt_Int(nullptr, s, "MODEL_TYPE", 4); }},
        {"Select a valid output block model option.",
         [s] { Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true), Write_Opt_Int(nullptr, s, "OUTPUT_MODE", 2); }},
        {"Specify an output block model filename.",
         [s] { Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true), Write_Opt_String(nullptr, s, "OUTPUT_SOLID", "  "); }},
        {"The output block model must use the .VnMod extension.",
         [this, s] {
             Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true);
             Write_Opt_String(nullptr, s, "OUTPUT_SOLID", this->folder + "out.mod");
         }},
        {"Save the excavation model to a different file from either input.",
         [this, s] {
             Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true);
             Write_Opt_String(nullptr, s, "OUTPUT_SOLID", this->folder + "System/../MODEL.vnmod");
         }},
        {"Save the excavation model to a different file from either input.",
         [this, s] {
             Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true);
             Write_Opt_String(nullptr, s, "OUTPUT_SOLID", this->folder + "ground.VNMOD");
             Write_Opt_String(nullptr, s, "GROUND", this->folder + "ground.vnmod");
         }},
        {"The output block model folder does not exist.",
         [this, s] {
             Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true);
             Write_Opt_String(nullptr, s, "OUTPUT_SOLID", this->folder + "nowhere/out.VnMod");
         }},
        {"Enter valid minimum and maximum model values, with minimum no greater than maximum.",
         [s] {
             Write_Opt_Bool(nullptr, s, "USE_RANGE", true);
             Write_Opt_Double(nullptr, s, "RANGE_MIN", 2), Write_Opt_Double(nullptr, s, "RANGE_MAX", 1);
         }},
        {"Trench estimates require projected feet or meters.", [this] {
             // The setter refuses a geographic output kind; a project file may still hold one.
             TProjectUnitFields u = this->proj->Unit_Fields();
             u.OutXYUnits = XY_DD;
             this->proj->Set_Unit_Fields(u);
         }},
        {"The models must use the project/output coordinate system and elevation units. Reproject them first.",
         [this] { this->Save_Solid([](int, int, int) { return 1.0f; }, "model.VnMod", Linear_Feet); }},
        {"Define trench segments, positive width/depth, and a nonnegative side slope.",
         [s] { Write_Opt_Double(nullptr, s, "WIDTH", 0); }},
        {"Define trench segments, positive width/depth, and a nonnegative side slope.",
         [this] { this->Set_Segment(1, {"", "", "", ""}); }},
        {"The surface grid requires at least 2 x 2 nodes with positive spacing.", [this] { this->Save_Grid(100, 1); }},
        // The rounded end reaches past the grid's last node, then past the solid's outer face.
        {"The selected ground surface and input solid must cover the full trench footprint, including rounded ends.",
         [this] { this->Save_Grid(100, 26), this->Set_Segment(1, {"10", "10", "24.5", "10"}); }},
        {"The selected ground surface and input solid must cover the full trench footprint, including rounded ends.",
         [this] { this->Save_Grid(100, 40), this->Set_Segment(1, {"10", "10", "29.5", "10"}); }},
        {"The selected ground surface has missing coverage along the trench.",
         [this] { this->Save_Grid(100, 31, [](int i, int j) { return i == 15 && j == 10 ? No_Data_Value : 100.0; }); }},
        {"The input solid does not cover the full trench depth and ground surface.",
         [this] { this->Save_Grid(101.5); }},
        {"The input solid does not cover the full trench depth and ground surface.", [this] { this->Save_Grid(97); }},
        {"No trench volume was resolved. Check the geometry and use a finer input model.",
         [this, s] {
             Write_Opt_Double(nullptr, s, "WIDTH", 0.001), Write_Opt_Double(nullptr, s, "DEPTH", 0.001);
             this->Set_Segment(1, {"10", "10.04", "20", "10.04"});
             this->Save_Grid(100.06);
         }},
    };
    for (const TCase& c : cases) {
        Defaults();
        c.set();
        log.Lines.clear();
        EXPECT_FALSE(Report()) << c.error;
        EXPECT_TRUE(log.Has("Error: " + c.error)) << c.error << "\n" << Logged();
        EXPECT_EQ(report.Cells(2, 1), "before") << c.error;
    }
    EXPECT_FALSE(Trench_Report_Compiler(&sheet, &sheet, {}));
    EXPECT_TRUE(log.Has("Error: Trench input and report must be separate Datasheets."));

    // A missing model fails with the loader's line alone.
    log.Lines.clear();
    Write_Opt_String(nullptr, s, "LITHOLOGY", folder + "missing.VnMod");
    EXPECT_FALSE(Report());
    for (const std::string& l : log.Lines) EXPECT_EQ(l.rfind("Error: Trench", 0), std::string::npos) << l;
}

TEST_F(Trench_Report, BlockModelHoldsTheSampledVoxelsAndSurvivesAFailedReplace)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const char* s = "TRENCH_REPORT";
    Save_Solid([](int i, int j, int k) { return static_cast<float>(i + 1000 * j + k * 0.001); });
    Write_Opt_Int(nullptr, s, "WALL_MODE", 1);
    Write_Opt_Double(nullptr, s, "SIDE_SLOPE", 0.5);
    Set_Segment(2, {"20", "10", "22", "14"});
    Write_Opt_Bool(nullptr, s, "CREATE_MODEL", true);
    const std::string out = folder + "excavated.VnMod";
    Write_Opt_String(nullptr, s, "OUTPUT_SOLID", out);

    TTrenchGeometry t = Trench(2, 3, 0.5, {{10, 10, 20, 10}, {20, 10, 22, 14}});
    const TFlat ground(100);
    for (int mode : {1, 0}) {
        Write_Opt_Int(nullptr, s, "OUTPUT_MODE", mode);
        ASSERT_TRUE(Report()) << Logged();
        EXPECT_TRUE(Excavation_Model_Has_Values);
        std::string name = out;
        TSolid o;
        ASSERT_TRUE(o.Load_Model(name, true));
        int kept = 0, wrong = 0;
        double kept_sum = 0;
        for (int i = 0; i < o.X_Nodes; ++i)
            for (int j = 0; j < o.Y_Nodes; ++j)
                for (int k = 0; k < o.Z_Nodes; ++k) {
                    const bool inside =
                        t.Fraction(o.X_Global(i), o.Y_Global(j), o.Z_Global(k), 0.25, 0.25, 0.25, 94.875, 101.125, 3,
                                   ground) != 0;
                    const float v = o.Model[i][j][k];
                    const bool expect_kept = mode == 1 ? inside : !inside;
                    if (expect_kept) {
                        ++kept;
                        kept_sum += static_cast<float>(i + 1000 * j + k * 0.001);
                        if (v != static_cast<float>(i + 1000 * j + k * 0.001)) ++wrong;
                    } else if (!TSolid::Is_Null(v)) {
                        ++wrong;
                    }
                }
        EXPECT_EQ(wrong, 0) << "mode " << mode;
        EXPECT_GT(kept, 0);
        // numpy, reading the file itself, finds the same defined voxels.
        std::string py;
        const std::string program = "OUT = '" + out + "'\n" + Read_Solid + "print(int(valid.sum()), float(a[valid].sum()))\n";
        ASSERT_TRUE(Run_Python(folder + "read.py", program, py)) << py;
        int n = 0;
        double sum = 0;
        ASSERT_EQ(std::sscanf(py.c_str(), "%d %lf", &n, &sum), 2) << py;
        EXPECT_EQ(n, kept);
        EXPECT_NEAR(sum, kept_sum, 1e-9 * std::fabs(kept_sum));
        ASSERT_EQ(o.MetaData.size(), 1u);
        EXPECT_EQ(o.MetaData[0], mode == 1 ? "Trench Excavation: Trench voxels only"
                                           : "Trench Excavation: Source model with trench voxels removed");
        EXPECT_TRUE(log.Has("Saved excavation block model: " + out));
    }

    // A replace that fails keeps the old file whole and leaves nothing beside it.
    std::ifstream in(out, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    Write_Opt_Int(nullptr, s, "OUTPUT_MODE", 1);
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    log.Lines.clear();
    const bool ok = Report();
    Set_Atomic_Write_Hooks(old);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Has("Error: Unable to replace the output block model: ")) << Logged();
    std::ifstream again(out, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(Trench_Report, Command1097ReportsThroughTheExecutor)
{
    REQUIRE_PYTHON();
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV_AUTOMATIC", true);
    // A disabled row is no segment, even one that would be refused.
    Set_Segment(2, {"12", "10", "12", "10"});
    sheet.Set_Row(2, false);
    ASSERT_TRUE(Report()) << Logged();
    const std::string volume = report.Cells(3, Row_Of("TOTAL"));

    // The TOTAL row's volume as Python's csv module reads the ledger file.
    auto total_of = [&](const std::string& csv) {
        std::string out;
        EXPECT_TRUE(Run_Python(folder + "read.py",
                               "import csv\nrows = list(csv.reader(open('" + csv + "', newline='', encoding='utf-8-sig')))\n"
                               "c = next(r for r in rows if 'Excavation (Cubic Meters)' in r).index('Excavation (Cubic Meters)')\n"
                               "print(next(r for r in rows if 'TOTAL' in r)[c])\n",
                               out))
            << out;
        return Trim(out);
    };
    ASSERT_TRUE(Run(1097, &sheet)) << Logged();
    EXPECT_EQ(total_of(folder + "TRENCHREPORT_01.csv"), volume);

    // The segments of a text file through the data source, its columns as the loader resolves them.
    std::ofstream(folder + "segments.txt") << "0,10,10,20,10\n";
    const char* s = "TRENCH_REPORT";
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, s, "ASCII_FILE", folder + "segments.txt");
    Write_Opt_Int(nullptr, s, "ASCII_DELIMITER", 44);
    const char* keys[] = {"ASCII_X_COLUMN", "ASCII_Y_COLUMN", "ASCII_Z_COLUMN", "ASCII_G_COLUMN"};
    for (int c = 0; c < 4; ++c) Write_Opt_Int(nullptr, s, keys[c], c + 2);
    Write_Opt_Int(nullptr, "LINES", "X1_COLUMN", 0);
    ASSERT_TRUE(Run(1097, nullptr)) << Logged();
    EXPECT_EQ(total_of(folder + "TRENCHREPORT_02.csv"), volume);

    // Without the source the LINES columns count, and column 0 fails the command.
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 0);
    EXPECT_FALSE(Run(1097, &sheet));
    EXPECT_TRUE(log.Has("Error: Select valid trench centerline columns.")) << Logged();
    EXPECT_FALSE(fs::exists(folder + "TRENCHREPORT_03.csv"));
}

TEST_F(Trench_Report, AnAbortRequestWritesNothing)
{
    Write_Opt_Bool(nullptr, "TRENCH_REPORT", "CREATE_MODEL", true);
    Write_Opt_String(nullptr, "TRENCH_REPORT", "OUTPUT_SOLID", folder + "excavated.VnMod");
    for (bool grid : {true, false}) {
        Write_Opt_Bool(nullptr, "TRENCH_REPORT", "USE_GROUND_GRID", grid);
        Request_Global_Abort();
        const bool ok = Report();
        Clear_Global_Abort();
        EXPECT_FALSE(ok);
        EXPECT_FALSE(fs::exists(folder + "excavated.VnMod"));
        EXPECT_EQ(report.Cells(2, 1), "before");
    }
}
