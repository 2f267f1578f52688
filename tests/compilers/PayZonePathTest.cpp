// The pay-zone well path (498) over two tilted grids 40 apart: the landing point RADIUS along
// the azimuth on the middle surface and the build arc round its centre for several azimuths;
// the kickoff warning once for three outputs, the listings read by Python's csv module and the
// scene by xmllint and Python's XML parser; the section profile's layers and outline; the edges
// of the horizontal section and the smoothing; and every refusal with its warning and no file.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/PayZone_Path.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/compilers/Layer_Counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string S = "PAYZONE2PATH";

// The pay zone's top; the base lies 40 below it.
double Top_At(double x, double y) { return 120 + 0.02 * x + 0.01 * y; }

class PayZone_Path_Run : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Section = [](Zb2D_Object&, int) { return true; };
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Grid_Commands::Register_Commands, std::move(outputs));
        Write_Grids({});
        Set("INPUT_GRID_A", top_file());
        Set("INPUT_GRID_B", base_file());
        Set("INITIAL_X", "500");
        Set("INITIAL_Y", "500");
        Set("INITIAL_Z", "600");
        Set("FINAL_X", "900");
        Set("FINAL_Y", "500");
        Set("RADIUS", "150");
        Set("INCREMENT", "7");
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Write_Opt_String(nullptr, S + "_XYZ", "OUTPUT_CSV_FILE", xyz_csv());
        Write_Opt_String(nullptr, S + "_SURVEY", "OUTPUT_CSV_FILE", survey_csv());
        Write_Opt_Bool(nullptr, S, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, S, "OUTPUT_3D_DISPLAY", false);
    }
    static void Set(const std::string& key, const std::string& value) { Write_Opt_String(nullptr, S, key, value); }

    // Both grids on 0..1000 at spacing 10; the base is null where Base_Null says so.
    void Write_Grids(const std::function<bool(double x, double y)>& Base_Null)
    {
        TVN_Grid top, base;
        for (TVN_Grid* g : {&top, &base}) g->Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 101, 0, 10, 101);
        for (int i = 0; i < 101; ++i)
            for (int j = 0; j < 101; ++j) {
                const double x = 10.0 * i, y = 10.0 * j;
                top.Save_Node(i, j, Top_At(x, y));
                base.Save_Node(i, j, Base_Null && Base_Null(x, y) ? -1e27 : Top_At(x, y) - 40);
            }
        ASSERT_TRUE(top.Save(top_file(), false));
        ASSERT_TRUE(base.Save(base_file(), false));
    }
    std::string top_file() const { return folder + "top.VnGrd"; }
    std::string base_file() const { return folder + "base.VnGrd"; }
    std::string xyz_csv() const { return folder + "xyz.csv"; }
    std::string survey_csv() const { return folder + "survey.csv"; }

    // A compiler of the current options that has run Process.
    static PayZone_2_Path_Compiler Processed()
    {
        Clear_Kickoff_Warning_Flag();
        PayZone_2_Path_Compiler c;
        EXPECT_TRUE(c.Process());
        return c;
    }
    int Count_Logged(const std::string& part) const
    {
        int n = 0;
        for (const std::string& l : log.Lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

struct TPath_Point {
    double x, y, z;
};

std::vector<TPath_Point> Path_Of(const PayZone_2_Path_Compiler& c)
{
    std::vector<TPath_Point> out;
    for (int k = 0; k < c.Particles.Population; ++k)
        out.push_back({c.Particles.X1.Dat[k], c.Particles.Y1.Dat[k], c.Particles.Z1.Dat[k]});
    return out;
}

// The middle surface at the node nearest to (x, y).
double Middle_At(double x, double y)
{
    return Top_At(10 * std::nearbyint(x / 10), 10 * std::nearbyint(y / 10)) - 20;
}

}  // namespace

// For each azimuth: the landing point lies RADIUS from the initial point along the azimuth on
// the middle surface, the kickoff depth is |INITIAL_Z - (H + R)|, the build points lie on the
// circle of radius R round (L, K) and run from the kickoff point down to the landing point, and
// the horizontal section follows the middle surface.
TEST_F(PayZone_Path_Run, LandsRadiusAlongTheAzimuthOnTheMiddleSurface)
{
    struct TCase {
        double final_x, final_y;
    };
    for (const TCase& t : {TCase{900, 500}, TCase{500, 100}, TCase{800, 800}, TCase{200, 300}}) {
        SCOPED_TRACE(std::to_string(t.final_x) + ", " + std::to_string(t.final_y));
        Set("FINAL_X", std::to_string(t.final_x));
        Set("FINAL_Y", std::to_string(t.final_y));
        const PayZone_2_Path_Compiler c = Processed();
        const double dx = t.final_x - 500, dy = t.final_y - 500, span = std::hypot(dx, dy);
        const double lx = 500 + 150 * dx / span, ly = 500 + 150 * dy / span;
        const double H = Middle_At(lx, ly), K = H + 150;
        EXPECT_NEAR(c.Kickoff_Depth, std::fabs(600 - K), 1e-9);
        const double azimuth = std::fmod(std::atan2(dx, dy) * 180 / std::numbers::pi + 360, 360);

        const std::vector<TPath_Point> path = Path_Of(c);
        int landing = -1;
        for (std::size_t k = 0; k < path.size(); ++k) {
            EXPECT_NEAR(c.Particles.Azi1.Dat[k], azimuth, 1e-9);
            const double plan = std::hypot(path[k].x - 500, path[k].y - 500);
            if (landing < 0 && std::hypot(path[k].x - lx, path[k].y - ly) < 1e-6) landing = static_cast<int>(k);
            if (path[k].z > K + 1e-9) {
                EXPECT_LT(plan, 1e-9) << "above the kickoff elevation the path is vertical";
            } else if (landing < 0) {
                EXPECT_NEAR(std::hypot(plan - 150, path[k].z - K), 150, 1e-6) << "build point " << k;
            } else {
                EXPECT_NEAR(path[k].z, Middle_At(path[k].x, path[k].y), 1e-9) << "horizontal point " << k;
            }
        }
        ASSERT_GE(landing, 0);
        EXPECT_NEAR(path[static_cast<std::size_t>(landing)].z, H, 1e-9);
        EXPECT_NEAR(path.back().x, t.final_x, 7) << "the horizontal section reaches the final point";
        EXPECT_NEAR(path.back().y, t.final_y, 7);
        // Drilled depth is the path length; the true depth is measured from the initial point.
        for (std::size_t k = 1; k < path.size(); ++k) {
            const double step = std::hypot(std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y),
                                           path[k].z - path[k - 1].z);
            EXPECT_NEAR(c.Particles.D1.Dat[k] - c.Particles.D1.Dat[k - 1], step, 1e-9);
            EXPECT_NEAR(c.Particles.D2.Dat[k], 600 - path[k].z, 1e-9);
        }
    }
}

// An initial point below the kickoff elevation with three outputs: the warning is added once,
// the vertical section holds only the initial point, and each listing and the scene are
// written. Python's csv module reads the listings (the kickoff comment on the first row that
// reaches it, the thickness only inside the pay zone, the survey repeating the listing's
// depth, azimuth and inclination); xmllint and Python's XML parser read the scene.
TEST_F(PayZone_Path_Run, KickoffWarningOnceWithThreeOutputs)
{
    REQUIRE_PYTHON();
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Set("INITIAL_Z", "200");
    for (const char* key : {"XYZ_LIST", "DOWNHOLE_SURVEY", "3D_DIAGRAM", "PLOT_SPHERES", "PLOT_TUBE", "PLOT_CONES"})
        Set(key, "1");
    Set("SPHERE_RADIUS", "2");
    Set("TUBE_RADIUS", "1");
    Set("CONE_RADIUS", "3");
    Set("OUTPUT_3D_GROUP", "Well Path");
    const std::string scene = folder + S + "_1.Vn3D";
    Write_Opt_Bool(nullptr, S, "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, S, "OUTPUT_3D_AUTOMATIC", true);

    ASSERT_TRUE(Run(498)) << Logged();
    EXPECT_EQ(Count_Logged("Warning: Elevation of kickoff point is above initial point. Decrease radius of curvature."),
              1)
        << Logged();

    // The landing node's middle elevation is 118, so the kickoff elevation is 268.
    ASSERT_NEAR(Middle_At(650, 500) + 150, 268, 1e-9);
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("listings.py"),
                           "import csv\n"
                           "def rows(name):\n"
                           "    with open(name, newline='', encoding='utf-8-sig') as f:\n"
                           "        return list(csv.reader(f))\n"
                           "def num(t):\n"
                           "    return float(t.replace(',', ''))\n"
                           "xyz, survey = rows('" + xyz_csv() + "'), rows('" + survey_csv() + "')\n"
                           "assert xyz[0][:9] == ['Drilled Depth', 'X', 'Y', 'Z', 'Azimuth', 'Inclination', "
                           "'True Depth', 'Vertical Thickness', 'Comments'], xyz[0]\n"
                           "assert survey[0][:3] == ['Depth', 'Azimuth', 'Inclination'], survey[0]\n"
                           "data = [r for r in xyz[1:] if r and r[0]]\n"
                           "assert len(data) == len([r for r in survey[1:] if r and r[0]]) > 2\n"
                           "assert num(data[0][3]) == 200 and num(data[1][0]) != 7, data[:2]\n"
                           "assert abs(num(data[1][1]) - 500) > 0.001, 'only the initial point is vertical'\n"
                           "kickoff = 68\n"
                           "comments = [i for i, r in enumerate(data) if r[8]]\n"
                           "first = next(i for i, r in enumerate(data) if num(r[0]) >= kickoff - 1e-6)\n"
                           "assert comments == [first], (comments, first)\n"
                           "assert data[first][8] == 'Kickoff Depth = 68.0', data[first][8]\n"
                           "for r, s in zip(data, survey[1:]):\n"
                           "    assert [r[0], r[4], r[5]] == s[:3], (r, s)\n"
                           "    assert num(r[4]) == 90\n"
                           "inside = [r for r in data if r[7]]\n"
                           "assert inside and all(num(r[7]) == 40 for r in inside), inside[:3]\n"
                           "assert all(not r[7] for r in data if num(r[3]) > 140 + 0.02 * num(r[1]) + 10)\n"
                           "assert num(data[-1][5]) == num(data[-2][5])\n"
                           "print('ok', len(data), len(inside))\n",
                           out))
        << out;
    EXPECT_EQ(out.rfind("ok ", 0), 0u) << out;

    ASSERT_TRUE(fs::exists(scene)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    ASSERT_TRUE(Run_Python(tmp.file("scene.py"),
                           "import csv, xml.etree.ElementTree as ET\n"
                           "with open('" + xyz_csv() + "', newline='', encoding='utf-8-sig') as f:\n"
                           "    data = [r for r in list(csv.reader(f))[1:] if r and r[0]]\n"
                           "root = ET.parse('" + scene + "').getroot()\n"
                           "group = [g for g in root.iter('GROUP') if g.get('Name') == 'Well Path']\n"
                           "assert len(group) == 1, 'group Well Path'\n"
                           "def named(tag, name):\n"
                           "    found = [e for e in group[0].iter(tag) if (e.get('Name') or e.findtext('NAME')) == name]\n"
                           "    assert len(found) == 1, (tag, name, len(found))\n"
                           "    return found[0]\n"
                           "spheres = len(list(named('OBLATES', 'Vertices').iter('SPHERE')))\n"
                           "cylinders = len(list(named('CYLINDERS', 'Tube').iter('CYLINDER')))\n"
                           "cones = len(list(named('GROUP', 'Cones').iter('CONE')))\n"
                           "thick = len([r for r in data if r[7] and float(r[7].replace(',', '')) > 0])\n"
                           "assert spheres == len(data), (spheres, len(data))\n"
                           "assert cylinders == len(data) - 1, (cylinders, len(data))\n"
                           "assert cones == 2 * thick, (cones, thick)\n"
                           "print('ok')\n",
                           out))
        << out;
    EXPECT_EQ(out, "ok\n");
}

// The section profile: the three layers, the pay-zone outline (tops forward, bases back), one
// green line per point inside the pay zone from its top to its base, and the red well axis
// along the plan distance from the initial point. Through the executor the diagram is saved.
TEST_F(PayZone_Path_Run, ProfileShowsThePayZoneAndTheAxis)
{
    PayZone_2_Path_Compiler c = Processed();
    const std::vector<TPath_Point> path = Path_Of(c);
    std::vector<std::size_t> inside;
    for (std::size_t k = 0; k < path.size(); ++k)
        if (c.Particles.G.Dat[k] > -9.99999e26) inside.push_back(k);
    ASSERT_FALSE(inside.empty());
    const std::vector<double> Z2 = c.Particles.Z2.Dat, Z3 = c.Particles.Z3.Dat;

    std::unique_ptr<Zb2D_Object> slot;
    ASSERT_TRUE(c.Create_2D_Diagram(slot));
    ASSERT_TRUE(slot);
    EXPECT_EQ(Count_Logged("Creating diagram ..."), 1);
    std::map<std::string, int> by_layer = Items_By_Layer(*slot);
    EXPECT_EQ(by_layer["Pay-Zone Background"], 1);
    EXPECT_EQ(by_layer["Pay-Zone Foreground"], static_cast<int>(inside.size()));
    EXPECT_EQ(by_layer["Well Axis"], 1);

    const TZbPolyfill* outline = nullptr;
    const TZbPolyline* axis = nullptr;
    std::vector<const TZbLine*> sticks;
    for (int i = 0; i < slot->Count(); ++i) {
        if (auto* f = dynamic_cast<TZbPolyfill*>(slot->Items(i))) outline = f;
        else if (auto* p = dynamic_cast<TZbPolyline*>(slot->Items(i))) axis = p;
        else if (auto* l = dynamic_cast<TZbLine*>(slot->Items(i))) sticks.push_back(l);
    }
    ASSERT_TRUE(outline && axis);
    EXPECT_EQ(outline->fFillBG, true);
    EXPECT_EQ(outline->LineStyle().Color, 0x00800080u);
    EXPECT_EQ(axis->LineStyle().Color, 0x000000FFu);
    ASSERT_EQ(axis->Count(), static_cast<int>(path.size()));
    for (std::size_t k = 0; k < path.size(); ++k) {
        const xy_type v = axis->GetVertex(static_cast<int>(k));
        EXPECT_NEAR(v.X, std::hypot(path[k].x - 500, path[k].y - 500), 1e-9);
        EXPECT_NEAR(v.Y, path[k].z, 1e-9);
    }
    // Collinear outline points are merged, so the outline is checked by its first point and
    // its vertical extent.
    ASSERT_GE(outline->Count(), 3);
    EXPECT_NEAR(outline->GetVertex(0).Y, Z2[inside.front()], 1e-9);
    EXPECT_NEAR(outline->GetVertex(0).X, axis->GetVertex(static_cast<int>(inside.front())).X, 1e-9);
    double low = 1e27, high = -1e27;
    for (int i = 0; i < outline->Count(); ++i)
        low = std::min(low, outline->GetVertex(i).Y), high = std::max(high, outline->GetVertex(i).Y);
    EXPECT_NEAR(high, *std::max_element(Z2.begin(), Z2.end()), 1e-9);
    double lowest_base = 1e27;
    for (std::size_t k : inside) lowest_base = std::min(lowest_base, Z3[k]);
    EXPECT_NEAR(low, lowest_base, 1e-9);
    ASSERT_EQ(sticks.size(), inside.size());
    for (std::size_t n = 0; n < inside.size(); ++n) {
        const std::size_t k = inside[n];
        EXPECT_EQ(sticks[n]->LineStyle().Color, 0x00008000u);
        EXPECT_NEAR(sticks[n]->GetVertex(0).Y, Z2[k], 1e-9);
        EXPECT_NEAR(sticks[n]->GetVertex(1).Y, Z3[k], 1e-9);
        EXPECT_NEAR(sticks[n]->GetVertex(0).X, axis->GetVertex(static_cast<int>(k)).X, 1e-9);
    }

    const std::string file = folder + "profile.Vn2D";
    Set("2D_PROFILE", "1");
    Write_Opt_Bool(nullptr, S, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, S, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, S, "OUTPUT_2D_FILE", file);
    ASSERT_TRUE(Run(498)) << Logged();
    ASSERT_TRUE(fs::exists(file)) << Logged();
    Zb2D_Object back(zbSection);
    ASSERT_TRUE(back.LoadFromFile(file)) << Logged();
    by_layer = Items_By_Layer(back);
    EXPECT_EQ(by_layer["Well Axis"], 1);
    EXPECT_EQ(by_layer["Pay-Zone Background"], 1);
}

// The horizontal section's edges: a final point nearer the landing point than the increment
// leaves only the landing point; null middle-surface nodes leave a gap that the path joins;
// smoothing keeps both ends and takes the mean of each point and its neighbours from before
// the pass.
TEST_F(PayZone_Path_Run, HorizontalSectionEdgesAndSmoothing)
{
    auto beyond_arc = [](const std::vector<TPath_Point>& path) {
        int n = 0;
        for (const TPath_Point& p : path) n += std::hypot(p.x - 500, p.y - 500) >= 150 - 1e-6;
        return n;
    };
    Set("FINAL_X", "655");
    EXPECT_EQ(beyond_arc(Path_Of(Processed())), 1);

    Set("FINAL_X", "900");
    const int whole = beyond_arc(Path_Of(Processed()));
    Write_Grids([](double x, double) { return x >= 700 && x <= 750; });
    const std::vector<TPath_Point> gapped = Path_Of(Processed());
    EXPECT_LT(beyond_arc(gapped), whole);
    for (const TPath_Point& p : gapped) EXPECT_FALSE(p.x > 695 && p.x < 755) << p.x;
    EXPECT_NEAR(gapped.back().x, 900, 7);
    Write_Grids({});

    // Steps of the vertical section turn into the build, so smoothing moves the interior.
    const std::vector<TPath_Point> raw = Path_Of(Processed());
    for (int passes : {1, 3}) {
        Set("SMOOTHING", std::to_string(passes));
        const std::vector<TPath_Point> smooth = Path_Of(Processed());
        std::vector<double> z;
        for (const TPath_Point& p : raw) z.push_back(p.z);
        for (int pass = 0; pass < passes; ++pass) {
            const std::vector<double> before = z;
            for (std::size_t k = 1; k + 1 < z.size(); ++k) z[k] = (before[k - 1] + before[k] + before[k + 1]) / 3;
        }
        ASSERT_EQ(smooth.size(), raw.size());
        EXPECT_EQ(smooth.front().z, raw.front().z);
        EXPECT_EQ(smooth.back().z, raw.back().z);
        bool moved = false;
        for (std::size_t k = 0; k < z.size(); ++k) {
            EXPECT_NEAR(smooth[k].z, z[k], 1e-9) << passes << " passes, point " << k;
            moved = moved || std::fabs(smooth[k].z - raw[k].z) > 1e-6;
        }
        EXPECT_TRUE(moved) << passes;
    }
}

// Refusals: each names its fault, the command fails and no listing is written. The first four
// are caught before any output is prepared; the rest when the path is computed.
TEST_F(PayZone_Path_Run, RefusalsNameTheFaultAndWriteNothing)
{
    struct TCase {
        const char* key;
        std::string value;
        std::string message;
    };
    const std::string garbage = folder + "garbage.VnGrd";
    std::ofstream(garbage) << "<VNGRD><X_NODES>100000</X_NODES><Y_NODES>100000</Y_NODES><GRID>AAAA</GRID></VNGRD>";
    const TCase cases[] = {
        {"INCREMENT", "0", "Warning: Pay zone path increment must be greater than zero."},
        {"INCREMENT", "-3", "Warning: Pay zone path increment must be greater than zero."},
        {"RADIUS", "0", "Warning: Pay zone path radius must be greater than zero."},
        {"INPUT_GRID_A", folder + "none.VnGrd",
         "Warning: Unable to load pay-zone path superface grid: " + folder + "none.VnGrd"},
        {"INPUT_GRID_A", "", "Warning: Unable to load pay-zone path superface grid: "},
        {"INPUT_GRID_B", folder + "none.VnGrd",
         "Warning: Unable to load pay-zone path subface grid: " + folder + "none.VnGrd"},
        {"INPUT_GRID_B", garbage, "Warning: Unable to load pay-zone path subface grid: " + garbage},
        {"RADIUS", "2000", "Warning: Intercept point is outside grids defined by superface and/or subface."},
        {"INCREMENT", "1e-6", "Warning: Pay zone path increment is too small"},
    };
    Set("XYZ_LIST", "1");
    for (const TCase& t : cases) {
        SCOPED_TRACE(std::string(t.key) + " = " + t.value);
        const std::string old = Read_Opt_String(S, t.key, "");
        Set(t.key, t.value);
        log.Lines.clear();
        fs::remove(xyz_csv());
        EXPECT_FALSE(Run(498));
        EXPECT_EQ(Count_Logged(t.message), 1) << Logged();
        EXPECT_FALSE(fs::exists(xyz_csv()));
        Set(t.key, old);
    }

    // A null landing node.
    Write_Grids([](double x, double y) { return std::fabs(x - 650) < 15 && std::fabs(y - 500) < 15; });
    log.Lines.clear();
    EXPECT_FALSE(Run(498));
    EXPECT_EQ(Count_Logged("Warning: Elevation of horizon of interest at intercept point cannot be null."), 1)
        << Logged();
    EXPECT_FALSE(fs::exists(xyz_csv()));
}
