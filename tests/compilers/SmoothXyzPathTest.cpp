// The smoothed path through XYZ points (843): the Catmull-Rom segments it is built from, the
// node spacing from the increment ratio (halves to even), a straight line left as it is with
// every point its own intercept, relaxation that ends even when no bend can reach the limit,
// the refusals, and all three outputs through the executor: both lists read by Python's csv
// module, the scene checked by xmllint.

#include "compilers/scenecontent/Catmull_3D.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/scenecontent/Xyz2Path_Compiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Dist(const xyz_type& a, const xyz_type& b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

TEST(Catmull_3D_Segments, EndsExactAndCollinearPointsStayOnTheChord)
{
    TCatmull_3D one;
    one.Increments = 1;
    EXPECT_EQ(one.AddSegments({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 0, 0}), 1);
    EXPECT_EQ(one.AddSegments({1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}), 3);
    EXPECT_EQ(one[1].X, one[2].X) << "junctions are repeated for the caller to drop";

    // Evenly spaced collinear points: interior point k at the fraction k/10 of the chord.
    TCatmull_3D line;
    const xyz_type p0{10, 20, 30}, p1{13, 24, 18};
    const xyz_type before{7, 16, 42}, after{16, 28, 6};
    ASSERT_EQ(line.AddSegments(p0, before, p1, after), 10);
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        EXPECT_NEAR(line[k].X, 10 + 3 * t, 1e-12) << k;
        EXPECT_NEAR(line[k].Y, 20 + 4 * t, 1e-12) << k;
        EXPECT_NEAR(line[k].Z, 30 - 12 * t, 1e-12) << k;
    }
    EXPECT_EQ(line[10].Z, 18.0);

    // A bent polyline: the curve still passes exactly through both ends.
    TCatmull_3D bent;
    bent.Increments = 7;
    bent.AddSegments({0, 0, 0}, {-5, 3, 1}, {4, 2, -1}, {9, -6, 2});
    EXPECT_EQ(bent[0].X, 0.0);
    EXPECT_EQ(bent[7].X, 4.0);
    EXPECT_EQ(bent[7].Y, 2.0);
    EXPECT_EQ(bent[7].Z, -1.0);
}

class Smooth_Xyz_Path : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Scene_Content_Commands::Register_Commands, std::move(outputs));
        SetUp_Options();
    }
    static void SetUp_Options()
    {
        Set("X_COLUMN", "2");
        Set("Y_COLUMN", "3");
        Set("Z_COLUMN", "4");
        Set("DISTANCE_INCREMENT", "1");
        Set("MAX_ANGULARITY", "10");
    }
    static void Set(const char* Key, const std::string& Value) { Write_Opt_String(nullptr, "XYZ2PATH", Key, Value); }
    void Fill(const std::vector<xyz_type>& Points)
    {
        sheet.Clear(6, static_cast<int>(Points.size()) + 4);
        sheet.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int row = sheet.FixedRows() + static_cast<int>(i);
            sheet.Add(2, row, Points[i].X, 6);
            sheet.Add(3, row, Points[i].Y, 6);
            sheet.Add(4, row, Points[i].Z, 6);
        }
    }
    // The path of the current sheet, built as the survey run builds it.
    bool Build(TXYZ_2_Path_Compiler& Compiler)
    {
        Compiler.SuperGrid = &sheet;
        Compiler.OutputGrid = &out;
        out.Clear(6, 4);
        return Compiler.Process(1);
    }
    static std::vector<xyz_type> Nodes(const TXYZ_2_Path_Compiler& C)
    {
        std::vector<xyz_type> n;
        for (int i = 0; i < C.Particles.Population; ++i)
            n.push_back({C.Particles.X1.Dat[i], C.Particles.Y1.Dat[i], C.Particles.Z1.Dat[i]});
        return n;
    }
    // The largest change of azimuth or plunge between successive segments.
    static double Largest_Bend(const std::vector<xyz_type>& N)
    {
        double largest = 0, pa = 0, pp = 0;
        for (std::size_t i = 0; i + 1 < N.size(); ++i) {
            double a, p, l;
            XYZ_Azimuth_Plunge(N[i], N[i + 1], a, p, l);
            if (i > 0) {
                double d = std::fabs(a - pa);
                if (d > 180) d = 360 - d;
                if (std::fabs(p + 90) < 1e-7) d = 0;
                largest = std::max({largest, d, std::fabs(p - pp)});
            }
            pa = a, pp = p;
        }
        return largest;
    }
    std::string Read(const std::string& File) const
    {
        std::ifstream in(File);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TSuperGrid sheet{Generic_Personality}, out{Generic_Personality};
};

// Four points on a level line, spacing 10 or 14 over 4 points (7.5 and 10.5): an increment of
// 3 gives ratios 2.5 and 3.5, which round to 2 and 4 steps a chord; 6 gives 1.25, so 1 step and
// the path nodes are the input points.
TEST_F(Smooth_Xyz_Path, StepsPerChordRoundHalvesToEven)
{
    struct TCase {
        double spacing, increment;
        int nodes;
    };
    for (const TCase& c : {TCase{10, 3, 7}, TCase{14, 3, 13}, TCase{10, 6, 4}}) {
        const double s = c.spacing;
        Fill({{0, 5, 100}, {s, 5, 100}, {2 * s, 5, 100}, {3 * s, 5, 100}});
        Set("DISTANCE_INCREMENT", std::to_string(c.increment));
        TXYZ_2_Path_Compiler path;
        ASSERT_TRUE(Build(path)) << Logged();
        EXPECT_EQ(path.Particles.Population, c.nodes) << c.spacing << " / " << c.increment;
    }
}

// A straight line: nothing to smooth (even with a limit of 0), every node on the line, every
// input point its own node's intercept at distance 0; depths and directions of the segments.
TEST_F(Smooth_Xyz_Path, StraightLineKeepsEveryPointAsItsIntercept)
{
    const std::vector<xyz_type> points{{0, 0, 0}, {3, 4, -12}, {6, 8, -24}, {9, 12, -36}, {12, 16, -48}};
    Fill(points);
    Set("MAX_ANGULARITY", "0");
    Set("DISTANCE_INCREMENT", "2");
    TXYZ_2_Path_Compiler path;
    ASSERT_TRUE(Build(path)) << Logged();
    EXPECT_EQ(Logged().find("Warning"), std::string::npos) << Logged();
    const std::vector<xyz_type> n = Nodes(path);
    ASSERT_GT(n.size(), points.size());
    for (const xyz_type& p : n) {
        EXPECT_NEAR(p.X * 4, p.Y * 3, 1e-9);
        EXPECT_NEAR(p.Z, -4 * p.X, 1e-9);
    }
    std::vector<int> seen;
    for (int i = 0; i < path.Particles.Population; ++i) {
        const int id = path.Particles.ID.Dat[i];
        if (id == -1) continue;
        seen.push_back(id);
        EXPECT_EQ(path.Particles.G.Dat[i], 0.0) << id;
        EXPECT_EQ(path.Particles.X1.Dat[i], points[id].X);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    const int last = path.Particles.Population - 1;
    EXPECT_NEAR(path.Particles.D1.Dat[last], 52, 1e-9);
    EXPECT_NEAR(path.Particles.D2.Dat[last], 48, 1e-9);
    EXPECT_EQ(path.Particles.Dip1.Dat[last], path.Particles.Dip1.Dat[last - 1]);
    EXPECT_NEAR(path.Particles.Dip1.Dat[0], -std::atan2(12, 5) * 180 / 3.14159265358979323846, 1e-9);
}

// Bends above the limit are relaxed until none is left; a limit of 0 on a curved path, which
// no finite relaxation reaches, ends with a warning rather than running on. Repeated input
// points leave no zero-length segment.
TEST_F(Smooth_Xyz_Path, RelaxationEndsAtTheLimitOrWithAWarning)
{
    const std::vector<xyz_type> points{{0, 0, 0}, {10, 0, -5}, {10, 0, -5}, {10, 10, -10}, {0, 10, -20}, {0, 20, -22}};
    Fill(points);
    Set("MAX_ANGULARITY", "15");
    {
        TXYZ_2_Path_Compiler path;
        ASSERT_TRUE(Build(path)) << Logged();
        const std::vector<xyz_type> n = Nodes(path);
        EXPECT_LE(Largest_Bend(n), 15.0);
        for (std::size_t i = 0; i + 1 < n.size(); ++i) EXPECT_GT(Dist(n[i], n[i + 1]), 0) << i;
        EXPECT_EQ(Logged().find("Warning"), std::string::npos) << Logged();
    }
    Set("MAX_ANGULARITY", "0");
    Set("DISTANCE_INCREMENT", "3");
    TXYZ_2_Path_Compiler path;
    ASSERT_TRUE(Build(path)) << Logged();
    EXPECT_NE(Logged().find("Warning: XYZ-to-path smoothing stopped"), std::string::npos) << Logged();
}

// The delimited text source gives the path the datasheet gives; a file that cannot be read is
// reported with its reason.
TEST_F(Smooth_Xyz_Path, TextFileSourceGivesTheSamePath)
{
    const std::vector<xyz_type> points{{0, 0, 0}, {10, 2, -10}, {18, 10, -22}, {22, 20, -35}};
    Fill(points);
    TXYZ_2_Path_Compiler from_sheet;
    ASSERT_TRUE(Build(from_sheet)) << Logged();

    const std::string file = folder + "points.txt";
    std::ofstream(file) << "ignored;0;0;0\nx;10;2;-10\nx;18;10;-22\nx;22;20;-35\n";
    Set("DATA_SOURCE", "1");
    Set("ASCII_FILE", file);
    Set("ASCII_DELIMITER", "59");
    for (const char* axis : {"X", "Y", "Z"}) Set((std::string("ASCII_") + axis + "_COLUMN").c_str(), std::to_string(*axis - 'X' + 2));
    sheet.Clear(2, 2);
    TXYZ_2_Path_Compiler from_file;
    ASSERT_TRUE(Build(from_file)) << Logged();
    ASSERT_EQ(Nodes(from_file).size(), Nodes(from_sheet).size());
    for (int i = 0; i < from_file.Particles.Population; ++i)
        EXPECT_NEAR(from_file.Particles.D1.Dat[i], from_sheet.Particles.D1.Dat[i], 1e-9) << i;

    Set("ASCII_FILE", folder + "missing.txt");
    TXYZ_2_Path_Compiler missing;
    EXPECT_FALSE(Build(missing));
    EXPECT_NE(Logged().find("Error reading XYZ-to-path ASCII input: "), std::string::npos) << Logged();
}

TEST_F(Smooth_Xyz_Path, RefusesBadInputWithItsMessage)
{
    struct TCase {
        const char* key;
        const char* value;
        std::vector<xyz_type> points;
        const char* message;
    };
    const std::vector<xyz_type> three{{0, 0, 0}, {1, 0, -1}, {2, 1, -2}};
    for (const TCase& c : {
             TCase{"DISTANCE_INCREMENT", "1", {{0, 0, 0}, {1, 0, -1}},
                   "Error: At least three XYZ points are required to create a smoothed path."},
             TCase{"DISTANCE_INCREMENT", "0", three, "Error: XYZ-to-path distance increment must be greater than zero."},
             TCase{"MAX_ANGULARITY", "-1", three, "Error: XYZ-to-path maximum angularity cannot be negative."},
             TCase{"Y_COLUMN", "9", three,
                   "Warning: XYZ-to-path skipped because the Y column is invalid or undefined (column 9)."},
         }) {
        SetUp_Options();
        Set(c.key, c.value);
        Fill(c.points);
        log.Lines.clear();
        TXYZ_2_Path_Compiler path;
        EXPECT_FALSE(Build(path)) << c.message;
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
    }
    TXYZ_2_Path_Compiler none;
    EXPECT_FALSE(none.Inputs_Are_Valid()) << "no datasheet";
}

// All three outputs of one run: the list and the survey agree node for node, start at depth 0,
// number the intercepts 1..N and repeat the last segment's direction on the last row; with
// convention 2 a downward path is written between 90 and 180. The scene is well-formed.
TEST_F(Smooth_Xyz_Path, WritesBothListsAndTheScene)
{
    REQUIRE_PYTHON();
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Fill({{0, 0, 0}, {10, 2, -10}, {18, 10, -22}, {22, 20, -35}, {23, 32, -50}});
    Set("DISTANCE_INCREMENT", "2");
    for (const char* key : {"XYZ_LIST", "DOWNHOLE_SURVEY", "3D_DIAGRAM", "PLOT_INTERCEPT_LABELS"}) Set(key, "1");
    Set("INTERCEPT_RADIUS", "1");
    Set("TUBE_RADIUS", "0.5");
    Set("CONNECTOR_THICKNESS", "1");
    Write_Opt_Int(nullptr, "BH_INCLINATION", "CONVENTION", 2);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    const std::string list = folder + "path_xyz.csv", survey = folder + "path_survey.csv";
    Write_Opt_String(nullptr, "XYZ2PATH_XYZ", "OUTPUT_CSV_FILE", list);
    Write_Opt_String(nullptr, "XYZ2PATHSURVEY", "OUTPUT_CSV_FILE", survey);
    Write_Opt_Bool(nullptr, "XYZ2PATH", "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, "XYZ2PATH", "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "XYZ2PATH", "OUTPUT_3D_DISPLAY", false);
    ASSERT_TRUE(Run(843, &sheet)) << Logged();

    std::string py;
    ASSERT_TRUE(Run_Python(tmp.file("lists.py"),
                           "import csv\n"
                           "def rows(f):\n"
                           "    out = []\n"
                           "    for r in csv.reader(open(f, newline='', encoding='utf-8-sig')):\n"
                           "        try:\n"
                           "            out.append([float(c.replace(',', '')) if c else None for c in r])\n"
                           "        except ValueError:\n"
                           "            pass\n"
                           "    return out\n"
                           "xyz, sur = rows('" + list + "'), rows('" + survey + "')\n"
                           "assert len(xyz) == len(sur) > 5, (len(xyz), len(sur))\n"
                           "assert xyz[0][0] == 0 and sur[0][0] == 0\n"
                           "for a, b in zip(xyz, sur):\n"
                           "    assert (a[0], a[4], a[5]) == (b[0], b[1], b[2]), (a, b)\n"
                           "    assert 90 <= a[5] <= 180, a\n"
                           "assert all(x[0] <= y[0] for x, y in zip(xyz, xyz[1:]))\n"
                           "assert sur[-1][1:3] == sur[-2][1:3]\n"
                           "ids = [int(r[7]) for r in xyz if len(r) > 7 and r[7] is not None]\n"
                           "assert ids == [1, 2, 3, 4, 5], ids\n"
                           "print('ok', len(xyz))\n",
                           py))
        << py;
    EXPECT_NE(py.find("ok"), std::string::npos) << py;

    const std::string scene = folder + "XYZ2PATH_1.Vn3D";
    ASSERT_TRUE(std::filesystem::exists(scene)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    const std::string text = Read(scene);
    for (const char* name : {"Optimized Path", "Intercepts", "Intercept Labels", "Tube", "Connectors"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

}  // namespace
