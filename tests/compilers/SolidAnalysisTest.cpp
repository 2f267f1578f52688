// The solid analysis rows through the executor: geobodies (691) against scipy's labels on a
// seeded thresholded field and on hand-made cases, resampling (719, 994) against exact
// identities, hand-worked values and numpy block statistics, void filling (227), merging (708),
// smoothing's refusal (724) and the flow check (685). Output solids are read back by Python
// from the solid file itself, not through our reader.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Geobodies.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Held as a float, so its value is the nearest float to -1e27 and not -1e27 itself; tests for null
// therefore go through Is_Null and not through equality.
constexpr float N = -1e27f;

// The bound lies one part in a million short of -1e27, while rounding to float moves a value by
// less than one part in ten million, so both a float voxel read back and a double -1e27 in an
// expected list count as null. The Python programs below use the same bound.
bool Is_Null(double v) { return v <= -9.99999e26; }

// Reads a solid file into an (nx, ny, nz) array, X outer as the program keeps it.
const char* const Read_Solid_Py = R"PY(
import base64, sys
import xml.etree.ElementTree as ET
import numpy as np
def read_solid(name):
    root = ET.parse(name).getroot()
    d = root.find('DIMENSIONS')
    nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
    raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
    a = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').reshape(nz, ny, nx)
    return a.transpose(2, 1, 0)
)PY";

// Origin, spacing and node count for each axis in turn. The member order matters because the tests
// fill it by position: {0, 2, 64, 0, 3, 64, 0, 0.5, 64} has 64 nodes an axis with spacings 2, 3
// and 0.5. Left at its defaults, an axis is a single node at 0.
struct TLattice {
    double x0 = 0, dx = 1;
    int nx = 1;
    double y0 = 0, dy = 1;
    int ny = 1;
    double z0 = 0, dz = 1;
    int nz = 1;
};

// The common pattern of the tests: Save writes an input solid into the temporary folder, Options
// and Write_Opt_* set the command's keys, Run executes it by number, and Voxels or Python reads
// the output file. Commands that resample also need Project_Solid first, since the output lattice
// comes from the global Project.
class Solid_Analysis : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The hook for 3D extras is a stub that reports success and draws nothing.
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Solid_Commands::Register_Commands, std::move(outputs), "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n");
    }
    // A solid of lattice L whose voxel (x, y, z) holds f(x, y, z).
    template <class F>
    std::string Save(const std::string& Name, const TLattice& L, F f)
    {
        TSolid s;
        s.SetFromProject({L.x0, L.dx, L.nx}, {L.y0, L.dy, L.ny}, {L.z0, L.dz, L.nz});
        s.Initialize(0);
        // f is called with x outermost and z fastest. Callers whose f draws from a random
        // generator depend on this order: swapping the loops would put the same draws into other
        // voxels and so change their seeded fields.
        for (int x = 0; x < L.nx; ++x)
            for (int y = 0; y < L.ny; ++y)
                for (int z = 0; z < L.nz; ++z) s.Model[x][y][z] = f(x, y, z);
        const std::string file = tmp.file(Name);
        // EXPECT and not ASSERT, because a gtest ASSERT needs a function returning void. After a
        // failed save the path is still returned and the test goes on, already marked as failed.
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    // A single column at x = 0, y = 0 with spacing 1, so element i of the list is the voxel at z =
    // i. The list must outlive only this call, as the lambda refers to it while Save runs.
    std::string Save_Column(const std::string& Name, const std::vector<float>& v)
    {
        return Save(Name, {0, 1, 1, 0, 1, 1, 0, 1, static_cast<int>(v.size())},
                    [&](int, int, int z) { return v[static_cast<std::size_t>(z)]; });
    }
    // Max is derived from the other three so that the axis stays consistent: origin -10, spacing 4
    // and 11 nodes give -10 + 4 * 10 = 30. A count of 0, used by the refusal test, gives a Max one
    // spacing below Min.
    static void Project_Solid(const TLattice& L)
    {
        Project->X.Min = L.x0, Project->X.Spacing = L.dx, Project->X.Nodes = L.nx, Project->X.Max = L.x0 + L.dx * (L.nx - 1);
        Project->Y.Min = L.y0, Project->Y.Spacing = L.dy, Project->Y.Nodes = L.ny, Project->Y.Max = L.y0 + L.dy * (L.ny - 1);
        Project->Z.Min = L.z0, Project->Z.Spacing = L.dz, Project->Z.Nodes = L.nz, Project->Z.Max = L.z0 + L.dz * (L.nz - 1);
    }
    // The values come out flat in storage order, so voxel (x, y, z) is at (x * ny + y) * nz + z;
    // in a 4 x 4 x 4 solid (1, 1, 1) is element 16 + 4 + 1 = 21. A file that does not load gives
    // an empty list, which the size checks of the callers turn into a failure.
    static std::vector<float> Voxels(std::string File)
    {
        TSolid s;
        if (!s.Load_Model(File, true)) return {};
        return std::vector<float>(s.Model.Values(), s.Model.Values() + s.Model.Count());
    }
    // Only the keys listed are written. A key set by an earlier call keeps its value, so a test
    // that runs several cases has to write again whatever a previous case changed.
    void Options(const char* Section, const std::vector<std::pair<const char*, std::string>>& Keys)
    {
        for (const auto& [key, value] : Keys) Write_Opt_String(nullptr, Section, key, value);
    }
    void Expect_Voxels(const std::vector<float>& got, const std::vector<double>& want, const std::string& what,
                       double tolerance = 1e-5)
    {
        // The size check protects the indexing of want below. Being an ASSERT inside a helper, it
        // leaves this helper only, and the calling test carries on with its next case.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (Is_Null(want[i]))
                EXPECT_TRUE(Is_Null(got[i])) << what << " voxel " << i << " holds " << got[i];
            else
                EXPECT_NEAR(got[i], want[i], tolerance) << what << " voxel " << i;
    }
    // The program is run with Read_Solid_Py in front of it, so it can use np and read_solid
    // without importing them. A script that fails is reported here with its output; a script that
    // runs but finds differences prints them, so callers must also look for OK in the returned
    // text.
    std::string Python(const std::string& Program)
    {
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("check.py"), std::string(Read_Solid_Py) + Program, out)) << out;
        return out;
    }
};

// ---- 691

// A seeded 64^3 field: 8 % of the voxels in range, scattered nulls, so that bodies of every size
// from one voxel up meet by faces, edges and corners.
class Geobodies_Against_Scipy : public Solid_Analysis {
protected:
    void SetUp() override
    {
        Solid_Analysis::SetUp();
        // The fixed seed gives the same field on each run, so the solid, the mask and the labels
        // all describe one data set.
        std::mt19937 rng(691);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<float> v(64 * 64 * 64);
        for (float& g : v) {
            // About 5 % become null and 8 % of the rest reach 0.92, so some 0.95 * 0.08 = 7.6 % of
            // the 262,144 voxels, about 20,000, are in range. A null uses up one draw and a value
            // two, so adding or removing a draw shifts the whole field after it.
            const double r = u(rng);
            g = r < 0.05 ? N : static_cast<float>(u(rng));
        }
        // The spacings differ on purpose of the volume check: a voxel is 2 x 3 x 0.5 = 3 cubic
        // units, the factor 3.0 that Check applies to scipy's body sizes. The index follows
        // storage order, so v and the mask made from it match the saved solid element for element.
        input = Save("field.VnMod", {0, 2, 64, 0, 3, 64, 0, 0.5, 64},
                     [&](int x, int y, int z) { return v[(static_cast<std::size_t>(x) * 64 + y) * 64 + z]; });
        std::vector<std::uint8_t> mask(v.size());
        // The float is widened to double before it is compared, since 0.92 has no exact float. The
        // upper bound is inclusive because a draw just under 1 can round up to 1.0f.
        for (std::size_t i = 0; i < v.size(); ++i) mask[i] = !Is_Null(v[i]) && double(v[i]) >= 0.92 && double(v[i]) <= 1.0;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Python opens it.
        std::ofstream(tmp.file("mask.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(mask.data()), static_cast<std::streamsize>(mask.size()));
        Options("SOLID_CONTINUITY", {{"INPUT_SOLID", input}, {"OUTPUT_SOLID", tmp.file("bodies.VnMod")},
                                     {"MIN", "0.92"}, {"MAX", "1"}});
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        // The ledger's section is SOLIDCONTINUITY, without the underscore of the section that
        // holds the command's own options.
        Write_Opt_String(nullptr, "SOLIDCONTINUITY", "OUTPUT_CSV_FILE", tmp.file("bodies.csv"));
    }
    // Python's verdict: labels from scipy, small bodies (by the rule given) dropped and the
    // rest renumbered in order, compared with the output voxel for voxel, and the ledger's
    // rows with the kept bodies, sorted by volume.
    std::string Check(const std::string& Small_Rule)
    {
        // Small_Rule is a Python expression over n, percent and volume that yields one boolean a
        // body. The 3 x 3 x 3 block of ones makes voxels neighbours by face, edge or corner. Slot
        // 0 of number stays 0 for the background, and nulls in the output are turned into 0 to
        // compare with it. The 0.001 % cut drops nothing here, as one voxel of about 20,000 is
        // already 0.005 %. The kept count comes first in the output because the tests parse it
        // with sscanf.
        return Python(R"PY(
import csv
from scipy import ndimage
mask = np.fromfile(')PY" + tmp.file("mask.bin") + R"PY(', np.uint8).reshape(64, 64, 64).astype(bool)
labels, n = ndimage.label(mask, structure=np.ones((3, 3, 3)))
sizes = np.bincount(labels.ravel())[1:]
inrange = mask.sum(); percent = sizes / inrange * 100; volume = sizes * 3.0
small = )PY" + Small_Rule + R"PY(
keep = ~small & (percent >= 0.001)
number = np.zeros(n + 1, np.int64); number[1:][keep] = np.arange(1, keep.sum() + 1)
want = number[labels]
got = read_solid(')PY" + tmp.file("bodies.VnMod") + R"PY(').astype(np.float64)
got = np.where(got > -9.99999e26, got, 0)
problems = []
if not np.array_equal(got, want): problems.append('labels differ at %d voxels' % (got != want).sum())
with open(')PY" + tmp.file("bodies.csv") + R"PY(', newline='', encoding='utf-8-sig') as f:
    rows = [r for r in csv.reader(f) if len(r) >= 3 and r[0].strip().isdigit()]
vol = [float(r[1].replace(',', '')) for r in rows]
if vol != sorted(vol): problems.append('ledger not sorted by volume')
ledger = sorted((int(r[0]), float(r[1].replace(',', '')), r[2]) for r in rows)
expect = [(int(number[i + 1]), float(volume[i]), '%.3f' % percent[i]) for i in range(n) if keep[i]]
if [(b, v) for b, v, _ in ledger] != [(b, v) for b, v, _ in expect]: problems.append('ledger bodies differ')
if [float(p) for _, _, p in ledger] != [float(p) for _, _, p in expect]: problems.append('ledger percents differ')
print('kept %d of %d; ' % (keep.sum(), n) + ('; '.join(problems) if problems else 'OK'))
)PY");
    }
    // The path of the saved field, kept for the test that loads the solid itself instead of
    // running the command.
    std::string input;
};

TEST_F(Geobodies_Against_Scipy, EveryBodyEqualsScipysLabels)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-numpy python3-scipy");
    ASSERT_TRUE(Run(691)) << ::testing::PrintToString(log.Lines);
    // An array of n False values marks no body as small, so the output must hold every label scipy
    // finds.
    const std::string verdict = Check("np.zeros(n, bool)");
    EXPECT_NE(verdict.find("OK"), std::string::npos) << verdict;
    int kept = 0, bodies = 0;
    EXPECT_EQ(std::sscanf(verdict.c_str(), "kept %d of %d", &kept, &bodies), 2) << verdict;
    // More than 100 bodies are required so that an almost empty field, on which any labelling
    // would agree, cannot pass.
    EXPECT_TRUE(kept == bodies && bodies > 100) << verdict;
    EXPECT_TRUE(log.Has("Geobody #1: Volume = ")) << ::testing::PrintToString(log.Lines);
}

TEST_F(Geobodies_Against_Scipy, SmallBodiesDropAndTheRestRenumberInOrder)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-numpy python3-scipy");
    // Both rules use <=, so a body exactly at the threshold goes too. The percentage is of the
    // voxels in range: 0.02 % of about 20,000 is roughly four voxels.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, std::string>> options;
        std::string rule;
    } cases[] = {
        {"by percentage", {{"VOLUME_UNITS", "0"}, {"PERCENTAGE_THRESHOLD", "0.02"}}, "percent <= 0.02"},
        // A voxel is 2 x 3 x 0.5 = 3 cubic units: bodies of up to three voxels go.
        {"by volume", {{"VOLUME_UNITS", "1"}, {"VOLUME_THRESHOLD", "9"}}, "volume <= 9"},
    };
    for (const auto& c : cases) {
        Options("SOLID_CONTINUITY", c.options);
        Write_Opt_Bool(nullptr, "SOLID_CONTINUITY", "REMOVE_SMALL_GEOBODIES", true);
        ASSERT_TRUE(Run(691)) << c.what;
        const std::string verdict = Check(c.rule);
        EXPECT_NE(verdict.find("OK"), std::string::npos) << c.what << ": " << verdict;
        int kept = 0, bodies = 0;
        EXPECT_EQ(std::sscanf(verdict.c_str(), "kept %d of %d", &kept, &bodies), 2) << verdict;
        // Something must be dropped and more than one body must stay, otherwise the renumbering of
        // the rest would not be tried.
        EXPECT_TRUE(kept > 1 && kept < bodies) << c.what << ": " << verdict;
    }
}

// One worker and all label the same field alike; labelling works below the executor too.
TEST_F(Geobodies_Against_Scipy, WorkerCountsLabelAlike)
{
    TSolid s;
    // A copy that Load_Model may take as a modifiable string, leaving the fixture's path alone.
    std::string name = input;
    ASSERT_TRUE(s.Load_Model(name, true));
    std::vector<std::int32_t> one, all;
    std::vector<std::int64_t> sizes_one, sizes_all;
    Configure_Thread_Pool(1);
    ASSERT_TRUE(Label_Geobodies(s, 0.92, 1, one, sizes_one));
    // The setting 0 comes second, so that a passing test does not leave the process on one worker.
    Configure_Thread_Pool(0);
    ASSERT_TRUE(Label_Geobodies(s, 0.92, 1, all, sizes_all));
    // The labels are compared as they are, not up to a renaming, so the numbering must not depend
    // on how the work was divided among workers.
    EXPECT_EQ(one, all);
    EXPECT_EQ(sizes_one, sizes_all);
    EXPECT_GT(sizes_all.size(), 100u);
}

TEST_F(Solid_Analysis, GeobodyEdgeCases)
{
    const std::string out = tmp.file("bodies.VnMod");
    // Runs the command from a known state: the old output is removed, the switches are turned off,
    // the default range and threshold are written, and the caller's keys go in last so that they
    // win. The coordinates of the point source are not reset, so a case that turns the filter on
    // has to give all three.
    const auto run = [&](const std::string& in, std::vector<std::pair<const char*, std::string>> keys) {
        fs::remove(out);
        Write_Opt_String(nullptr, "SOLID_CONTINUITY", "INPUT_SOLID", in);
        Write_Opt_String(nullptr, "SOLID_CONTINUITY", "OUTPUT_SOLID", out);
        for (const char* k : {"REMOVE_SMALL_GEOBODIES", "POINT_SOURCE_FILTER", "SHOW_NOTIFICATIONS", "VOLUME_UNITS"})
            Write_Opt_Bool(nullptr, "SOLID_CONTINUITY", k, false);
        Options("SOLID_CONTINUITY", {{"MIN", "1"}, {"MAX", "2"}, {"PERCENTAGE_THRESHOLD", "0"}});
        Options("SOLID_CONTINUITY", keys);
        // Cleared before each run so that the message checks, including those for a missing
        // message, see this run alone.
        log.Lines.clear();
        return Run(691);
    };
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, "SOLIDCONTINUITY", "OUTPUT_CSV_FILE", tmp.file("bodies.csv"));
    // Corner contact joins; the second body starts after the first in storage order.
    const std::string corner = Save("corner.VnMod", {0, 1, 4, 0, 1, 4, 0, 1, 4}, [](int x, int y, int z) {
        return (x == y && y == z && x < 2) || (x == 3 && y == 0 && z == 0) ? 1.5f : 0.0f;
    });
    ASSERT_TRUE(run(corner, {}));
    std::vector<float> v = Voxels(out);
    ASSERT_EQ(v.size(), 64u);
    EXPECT_EQ(v[0], 1);            // (0, 0, 0)
    EXPECT_EQ(v[21], 1);           // (1, 1, 1), corner to corner
    EXPECT_EQ(v[48], 2);           // (3, 0, 0)
    EXPECT_TRUE(Is_Null(v[1]));    // out of range: null
    EXPECT_TRUE(log.Has("Total Volume Within Cutoff Range = 3"));

    // A lone voxel under 0.001 % of 125,000 is dropped whatever the options say and takes no
    // number: the big body that follows it is #1.
    const std::string tiny = Save("tiny.VnMod", {0, 1, 50, 0, 1, 50, 0, 1, 50}, [](int x, int y, int z) {
        // The zeros in the rest of the 2 x 2 x 2 corner cut this voxel off from the big body,
        // corner contact included. That leaves 125,000 - 8 + 1 = 124,993 voxels in range, of which
        // one is 0.0008 %.
        if (x == 0 && y == 0 && z == 0) return 1.0f;
        return x < 2 && y < 2 && z < 2 ? 0.0f : 1.0f;
    });
    ASSERT_TRUE(run(tiny, {}));
    v = Voxels(out);
    EXPECT_TRUE(Is_Null(v[0]));
    EXPECT_EQ(v.back(), 1);
    EXPECT_FALSE(log.Has("Geobody #2"));

    // The point source keeps only its body, small or not; a point outside the model moves to the
    // nearest voxel, here (3, 0, 0), a body of one voxel of three.
    ASSERT_TRUE(run(corner, {{"POINT_SOURCE_FILTER", "1"}, {"REMOVE_SMALL_GEOBODIES", "1"},
                             {"PERCENTAGE_THRESHOLD", "50"}, {"POINT_SOURCE_X", "99"}, {"POINT_SOURCE_Y", "-5"},
                             {"POINT_SOURCE_Z", "-7"}}));
    v = Voxels(out);
    // The body that is #2 in the ledger is written as 1 in the model, where it is the only one
    // left. It is a third of the voxels in range, so the 50 % threshold would have removed it
    // without the point source.
    EXPECT_EQ(v[48], 1);
    EXPECT_TRUE(Is_Null(v[0]));
    EXPECT_TRUE(Is_Null(v[21]));
    // The ledger marks the point's body (#2, one voxel), listed first by volume.
    std::ifstream csv(tmp.file("bodies.csv"));
    std::string line, rows;
    while (std::getline(csv, line)) rows += line + "|";
    // The ledger still lists both bodies under their numbers from before the filter: one voxel of
    // three is 33.333 % and two are 66.667 %. The order of the two positions found shows the sort
    // by volume.
    const std::size_t point = rows.find(R"("2","1","33.333","Contains Point Source")"),
                      other = rows.find(R"("1","2","66.667","")");
    EXPECT_TRUE(point != std::string::npos && other != std::string::npos && point < other) << rows;
    // A point in no body leaves the model empty, and the run still succeeds.
    ASSERT_TRUE(run(corner, {{"POINT_SOURCE_FILTER", "1"}, {"POINT_SOURCE_X", "1"}, {"POINT_SOURCE_Y", "0"},
                             {"POINT_SOURCE_Z", "0"}}));
    for (float g : Voxels(out)) EXPECT_TRUE(Is_Null(g));

    // Refusals write nothing.
    EXPECT_FALSE(run(corner, {{"MIN", "3"}, {"MAX", "1"}}));
    EXPECT_TRUE(log.Has("Error: No geobodies defined with specified parameters."));
    EXPECT_FALSE(fs::exists(out));
    // Percentages up to and including the threshold are dropped, so at 100 even the larger body,
    // 66.667 %, goes and nothing is left to write.
    EXPECT_FALSE(run(corner, {{"REMOVE_SMALL_GEOBODIES", "1"}, {"PERCENTAGE_THRESHOLD", "100"},
                              {"SHOW_NOTIFICATIONS", "1"}}));
    int warnings = 0;
    // Whole lines are compared and counted, because with notifications on the warning is expected
    // exactly twice.
    for (const std::string& l : log.Lines) warnings += l == "Warning: No geobodies defined with specified parameters.";
    EXPECT_EQ(warnings, 2);
    EXPECT_FALSE(fs::exists(out));
    // The Y spacing is 0 while each axis has two nodes and the values are in range, so the refusal
    // can only come from the spacing.
    const std::string flat = Save("flat.VnMod", {0, 1, 2, 0, 0, 2, 0, 1, 2}, [](int, int, int) { return 1.5f; });
    EXPECT_FALSE(run(flat, {}));
    EXPECT_TRUE(log.Has("Error: Solid model spacing must be greater than zero."));
    EXPECT_FALSE(run(tmp.file("missing.VnMod"), {}));
    EXPECT_FALSE(fs::exists(out));
}

// ---- 719

TEST_F(Solid_Analysis, InverseDistanceOntoTheSameLatticeCopiesEveryVoxel)
{
    // Each axis has its own origin, spacing and node count, so a mix-up of axes would show in the
    // copy.
    const TLattice L{100, 5, 9, 200, 4, 7, 10, 2, 6};
    std::mt19937 rng(719);
    std::uniform_real_distribution<double> u(-50, 50);
    const std::string in = Save("in.VnMod", L, [&](int, int, int) {
        // Draws below -35 in the range -50 to 50 become null, about 15 % of the voxels.
        const double r = u(rng);
        return r < -35 ? N : static_cast<float>(r);
    });
    Project_Solid(L);
    const std::string out = tmp.file("out.VnMod");
    // On identical lattices each output node sits on an input node, so the copy must be exact for
    // each of these filter sizes.
    for (const char* size : {"0", "1", "2"}) {
        fs::remove(out);
        Options("SOLID_RESAMPLE", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}, {"METHOD", "0"}, {"FILTER_SIZE", size}});
        ASSERT_TRUE(Run(719)) << size;
        const std::vector<float> a = Voxels(in), b = Voxels(out);
        ASSERT_EQ(a.size(), b.size());
        // The bytes are compared, which allows no tolerance and covers the nulls as well. The
        // ASSERT on the sizes above keeps memcmp within both lists.
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << "FILTER_SIZE " << size;
    }
}

// want holds one value for each of the 11 output nodes, from x = -10 to 30.
struct TResample_Case {
    const char* what;
    int method;
    bool outside_null;
    std::vector<double> want;
};

// Input nodes at x = 0, 10, 20 (values 1, 2, 3); output nodes from -10 every 4 to 30.
TEST_F(Solid_Analysis, ResampleMethodsAtAndBeyondTheEdges)
{
    const std::string in = Save("line.VnMod", {0, 10, 3, 0, 1, 1, 0, 1, 1}, [](int x, int, int) {
        return static_cast<float>(x + 1);
    });
    Project_Solid({-10, 4, 11, 0, 1, 1, 0, 1, 1});
    const double n = -1e27;
    // Method 0 from the nodes at distance d1, d2: (v1/d1^2 + v2/d2^2) / (1/d1^2 + 1/d2^2).
    const auto idw = [](double v1, double d1, double v2, double d2, double v3 = 0, double d3 = 1e300) {
        // With two points the third drops out: 1e300 squared overflows to infinity, so both v3 /
        // (d3 * d3) and its weight are 0. For example idw(1, 2, 2, 8) is (1/4 + 2/64) / (1/4 +
        // 1/64), about 1.059. No distance may be 0, which is why the node at x = 10 is expected as
        // a plain 2.
        return (v1 / (d1 * d1) + v2 / (d2 * d2) + v3 / (d3 * d3)) /
               (1 / (d1 * d1) + 1 / (d2 * d2) + 1 / (d3 * d3));
    };
    // The output node at -2 tells the methods apart: nearest node has no margin and gives null
    // there, inverse distance blends all three input nodes, and the sector method sees points on
    // one side only and takes the nearest, 1. At 14 the sector method uses one node on each side,
    // 10 at distance 4 and 20 at distance 6, while inverse distance also counts the node at 0.
    const TResample_Case cases[] = {
        {"nearest node, edges extended", 2, false, {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}},
        {"nearest node, nothing beyond the extent", 2, true, {n, n, n, 1, 2, 2, 2, 3, n, n, n}},
        // Half a spacing of margin: -2 and 22 are computed, -6 and 26 are not.
        {"inverse distance, half a spacing of margin", 0, true,
         {n, n, idw(1, 2, 2, 12, 3, 22), idw(1, 2, 2, 8, 3, 18), idw(1, 6, 2, 4, 3, 14), 2, idw(1, 14, 2, 4, 3, 6),
          idw(1, 18, 2, 8, 3, 2), idw(1, 22, 2, 12, 3, 2), n, n}},
        {"sector based, half a spacing of margin", 1, true,
         {n, n, 1, idw(1, 2, 2, 8), idw(1, 6, 2, 4), 2, idw(2, 4, 3, 6), idw(2, 8, 3, 2), 3, n, n}},
    };
    const std::string out = tmp.file("out.VnMod");
    for (const TResample_Case& c : cases) {
        fs::remove(out);
        // All the keys that differ between cases are written each time, since the settings carry
        // over from the previous run.
        Options("SOLID_RESAMPLE", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}, {"METHOD", std::to_string(c.method)},
                                   {"OUTSIDE_NULL", c.outside_null ? "1" : "0"}, {"FILTER_SIZE", "0"}});
        ASSERT_TRUE(Run(719)) << c.what;
        Expect_Voxels(Voxels(out), c.want, c.what);
    }
}

// Sector method: each quadrant's nearest point, weighted by the inverse squared distance.
TEST_F(Solid_Analysis, SectorMethodQuadrants)
{
    // Input nodes (0, 0) null, (1, 0) = 30, (0, 1) = 10, (1, 1) = 100; one output voxel.
    const std::string in = Save("square.VnMod", {0, 1, 2, 0, 1, 2, 0, 1, 1}, [](int x, int y, int) {
        // Indexed [x][y], so the first row is x = 0: null at y = 0 and 10 at y = 1.
        const float v[2][2] = {{N, 10}, {30, 100}};
        return v[x][y];
    });
    const std::string out = tmp.file("out.VnMod");
    Options("SOLID_RESAMPLE", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}, {"METHOD", "1"}, {"OUTSIDE_NULL", "0"}});
    // Moves the single output voxel to (x, y) and returns its value. An empty result is returned
    // as 0, which none of the checks below accepts: it is neither near an expected value nor null.
    const auto run_at = [&](double x, double y) {
        Project_Solid({x, 1, 1, y, 1, 1, 0, 1, 1});
        fs::remove(out);
        EXPECT_TRUE(Run(719));
        const std::vector<float> v = Voxels(out);
        return v.empty() ? 0.0 : double(v[0]);
    };
    // From (0.007, 0) the node (0, 1) lies at azimuth 359.6, which rounds to 360: north, and
    // nearer than (1, 1) at 44.8; east holds (1, 0).
    const double d_north = std::hypot(0.007, 1.0), d_east = 0.993;
    // The result is about 20.07. Were (1, 1) counted as well, its value of 100 at a squared
    // distance of 1.986 would pull it up to about 36, so a wrong choice of quadrant is far outside
    // the tolerance.
    const double want = (10 / (d_north * d_north) + 30 / (d_east * d_east)) /
                        (1 / (d_north * d_north) + 1 / (d_east * d_east));
    EXPECT_NEAR(run_at(0.007, 0), want, 1e-4);
    // A voxel centre on a node takes its value.
    EXPECT_NEAR(run_at(1, 1), 100, 1e-6);
    // Only null points: null.
    const std::string nulls = Save("nulls.VnMod", {0, 1, 2, 0, 1, 2, 0, 1, 1}, [](int, int, int) { return N; });
    // Only the input changes; output, method and the rest stay as set above.
    Write_Opt_String(nullptr, "SOLID_RESAMPLE", "INPUT_SOLID", nulls);
    EXPECT_TRUE(Is_Null(run_at(0.5, 0.5)));
}

TEST_F(Solid_Analysis, ResampleRefusals)
{
    const std::string out = tmp.file("out.VnMod");
    Options("SOLID_RESAMPLE", {{"INPUT_SOLID", tmp.file("missing.VnMod")}, {"OUTPUT_SOLID", out}});
    EXPECT_FALSE(Run(719));
    const std::string in = Save_Column("in.VnMod", {1, 2});
    Write_Opt_String(nullptr, "SOLID_RESAMPLE", "INPUT_SOLID", in);
    // The input is readable by now, so it is the output lattice with 0 X nodes that is refused.
    Project_Solid({0, 1, 0, 0, 1, 1, 0, 1, 1});
    EXPECT_FALSE(Run(719));
    EXPECT_TRUE(log.Has("Error: Solid resample output requires a solid with at least 1 X nodes, 1 Y nodes, and 1 Z "
                        "nodes."));
    EXPECT_FALSE(fs::exists(out));
}

// ---- 994

// An 8 x 6 x 4 fine model onto 4 x 3 x 2 cells of 2 x 2 x 2 voxels: few distinct values (so
// that medians and modes have ties), nulls, and one cell all null.
TEST_F(Solid_Analysis, BlockStatisticsEqualNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    std::mt19937 rng(994);
    std::uniform_int_distribution<int> level(0, 5);
    std::uniform_real_distribution<double> u(0, 1);
    const std::string in = Save("fine.VnMod", {0, 1, 8, 0, 1, 6, 0, 1, 4}, [&](int x, int y, int z) {
        // The level is drawn before the null test, for null voxels too. The second draw is skipped
        // inside the all-null corner, because || stops at the first true side.
        const int l = level(rng);
        if ((x < 2 && y < 2 && z < 2) || u(rng) < 0.15) return N;
        // The six levels, -2 to 4.25 in steps of 1.25, are exact in float, so equal levels compare
        // equal in Python's mode.
        return static_cast<float>(l * 1.25 - 2);
    });
    // The first cell is centred at 0.5 with width 2 and spans -0.5 to 1.5, so it holds the nodes 0
    // and 1 and no node lies on a bound. That is what lets Python form the cells by a plain
    // reshape.
    Project_Solid({0.5, 2, 4, 0.5, 2, 3, 0.5, 2, 2});
    for (int op = 0; op <= 8; ++op) {
        // Each operation has its own file, op0 to op8, and the Python program builds the same
        // names from the operation number.
        Options("SOLID_RESAMPLE2", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", tmp.file("op" + std::to_string(op) + ".VnMod")},
                                    {"OPERATION", std::to_string(op)}, {"IGNORE_NODES", "0"}});
        ASSERT_TRUE(Run(994)) << "operation " << op;
    }
    // The reshape splits each axis into cell and offset, and the transpose gathers the eight
    // voxels of a cell in storage order. That order settles ties of the mode: only a strictly
    // higher count replaces the first value found. A cell without values is null for each
    // operation except 6, the null count, so even the count of operation 5 is null and not 0. The
    // standard deviation divides by n - 1 and is 0 for a single value. Expected values are rounded
    // to float first, as the file holds floats.
    const std::string verdict = Python(R"PY(
a = read_solid(')PY" + in + R"PY(').astype(np.float64)
cells = a.reshape(4, 2, 3, 2, 2, 2).transpose(0, 2, 4, 1, 3, 5).reshape(4, 3, 2, 8)
def mode(v):
    best, count = 0, 0
    for x in v:
        c = int((v == x).sum())
        if c > count: best, count = x, c
    return best
ops = {0: np.mean, 1: np.max, 2: np.min, 3: np.median, 4: mode, 5: len, 7: lambda v: np.std(v, ddof=1) if len(v) > 1 else 0.0, 8: np.sum}
bad = []
for op in range(9):
    got = read_solid(')PY" + tmp.file("op") + R"PY(%d.VnMod' % op).astype(np.float64)
    for i, j, k in np.ndindex(4, 3, 2):
        c = cells[i, j, k]; valid = c[c > -9.99999e26]
        if op == 6: want = float((c <= -9.99999e26).sum())
        elif len(valid) == 0: want = None
        else: want = float(ops[op](valid))
        g = got[i, j, k]
        if want is None:
            if g > -9.99999e26: bad.append((op, i, j, k, g, 'null'))
        elif not np.isclose(g, np.float32(want), rtol=1e-6, atol=1e-6): bad.append((op, i, j, k, g, want))
print(bad if bad else 'OK')
)PY");
    EXPECT_NE(verdict.find("OK"), std::string::npos) << verdict;
}

// options holds just what differs from the defaults the test writes before each case.
struct TBlock_Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> options;
    std::vector<double> want;
};

// Fine nodes at x = 0 .. 4 (values 1, 2, 4, 8, 16, the last null in one case) onto cells at 0, 2,
// 4 of width 2: the nodes at 1 and 3 lie on cell bounds and count in both neighbours.
TEST_F(Solid_Analysis, BlockCellsAndFilters)
{
    const std::string in = Save("line.VnMod", {0, 1, 5, 0, 1, 1, 0, 1, 1}, [](int x, int, int) {
        return static_cast<float>(1 << x);
    });
    const std::string nulls = Save("nulls.VnMod", {0, 1, 5, 0, 1, 1, 0, 1, 1}, [](int x, int, int) {
        // The nodes at 3 and 4 are both null here, which leaves the values 1, 2 and 4.
        return x >= 3 ? N : static_cast<float>(1 << x);
    });
    Project_Solid({0, 2, 3, 0, 1, 1, 0, 1, 1});
    const double n = -1e27;
    // The cells span -1 to 1, 1 to 3 and 3 to 5. The sums are thus 1 + 2 = 3, 2 + 4 + 8 = 14 and 8
    // + 16 = 24; the filter from 2 to 8 takes the 1 out of the first and the 16 out of the last.
    // Without the nodes at 3 and 4 the means are (1 + 2) / 2 = 1.5, (2 + 4) / 2 = 3 and null.
    const TBlock_Case cases[] = {
        {"sums over shared bounds", {{"OPERATION", "8"}}, {3, 14, 24}},
        {"counts", {{"OPERATION", "5"}}, {2, 3, 2}},
        {"every value filtered out", {{"OPERATION", "0"}, {"IGNORE_NODES", "1"}, {"MIN_VALUE", "100"}, {"MAX_VALUE", "200"}},
         {n, n, n}},
        {"filter keeps its bounds", {{"OPERATION", "8"}, {"IGNORE_NODES", "1"}, {"MIN_VALUE", "2"}, {"MAX_VALUE", "8"}},
         {2, 14, 8}},
        {"unknown operation saves nulls", {{"OPERATION", "9"}}, {n, n, n}},
        {"null count of an all-null cell", {{"OPERATION", "6"}, {"INPUT_SOLID", nulls}}, {0, 1, 2}},
        {"the mean skips nulls", {{"OPERATION", "0"}, {"INPUT_SOLID", nulls}}, {1.5, 3, n}},
    };
    const std::string out = tmp.file("out.VnMod");
    for (const TBlock_Case& c : cases) {
        fs::remove(out);
        // The defaults go in first and name the input again, because two cases switch it to the
        // solid with nulls; the case's own options then override them.
        Options("SOLID_RESAMPLE2", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}, {"IGNORE_NODES", "0"}});
        Options("SOLID_RESAMPLE2", c.options);
        ASSERT_TRUE(Run(994)) << c.what;
        Expect_Voxels(Voxels(out), c.want, c.what);
    }
}

// ---- 227, 708, 724, 685

struct TFill_Case {
    const char* what;
    TLattice lattice;
    std::vector<float> voxels;  // X outer, Z fastest
    std::vector<double> want;
};

TEST_F(Solid_Analysis, FillVoids)
{
    const double n = -1e27;
    // A void with a hit below but none above stays null, while open sides do not prevent filling.
    // In the slab (1, 0, 3) meets 9 above and 3 and 4 beside it, all at distance 1, and takes 9,
    // so the upward ray also comes before the sideways ones.
    const TFill_Case cases[] = {
        // Both vertical hits at 1: the upward ray comes first.
        {"closed above and below, open at the sides", {0, 1, 1, 0, 1, 1, 0, 1, 3}, {5, N, 7}, {5, 7, 7}},
        {"nothing above", {0, 1, 1, 0, 1, 1, 0, 1, 3}, {5, N, N}, {5, n, n}},
        // A 3 x 1 x 5 slab with the middle of its centre column void. (1, 0, 1) meets 8 below and
        // 3 beside at 1: the downward ray is earlier. (1, 0, 2) meets 3 and 4 beside at 1 before
        // 9 and 8 at 2: the westward ray is earlier; had (1, 0, 1) been filled already, the
        // downward ray would have won with 8.
        {"nearest hit, earlier ray on ties, fills apart",
         {0, 1, 3, 0, 1, 1, 0, 1, 5},
         {1, 3, 3, 3, 1, 8, N, N, N, 9, 1, 4, 4, 4, 1},
         {1, 3, 3, 3, 1, 8, 8, 3, 9, 9, 1, 4, 4, 4, 1}},
    };
    const std::string out = tmp.file("out.VnMod");
    for (const TFill_Case& c : cases) {
        const std::string in = Save("voids.VnMod", c.lattice, [&](int x, int y, int z) {
            // The same flat index as the storage order, so voxels and want can be read side by
            // side.
            return c.voxels[(static_cast<std::size_t>(x) * c.lattice.ny + y) * c.lattice.nz + z];
        });
        Options("FILL_VOIDS", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}});
        ASSERT_TRUE(Run(227)) << c.what;
        Expect_Voxels(Voxels(out), c.want, c.what);
    }
}

// layer is the height at the single node of the layer grid; base_layers may be less than the four
// layers of the top solid.
struct TMerge_Case {
    const char* what;
    double layer;
    int base_layers;
    std::vector<double> want;
};

TEST_F(Solid_Analysis, MergeAlongTheLayer)
{
    // Layers at z = 0, 1, 2, 3: top 10 .. 13, base 20 ...
    const std::string top = Save_Column("top.VnMod", {10, 11, 12, 13});
    const double n = -1e27;
    // The layer height is not rounded to the nearest node: 1.6 lies closer to 2, yet the voxel at
    // z = 2 keeps its top value 12. Base values fill the voxels at or below the layer, and the
    // bottom voxel is base even for a layer at -5. Voxels that should come from a base that has no
    // such layer hold 0, not null.
    const TMerge_Case cases[] = {
        {"layer on a node: that layer is base", 1.0, 4, {20, 21, 12, 13}},
        {"layer above a node", 1.4, 4, {20, 21, 12, 13}},
        {"layer below the nearest node", 1.6, 4, {20, 21, 12, 13}},
        {"layer below the model keeps the bottom voxel", -5, 4, {20, 11, 12, 13}},
        {"layer above the model", 10, 4, {20, 21, 22, 23}},
        {"base with fewer layers reads 0 beyond them", 10, 2, {20, 21, 0, 0}},
        {"null layer", -1e27, 4, {n, n, n, n}},
    };
    const std::string out = tmp.file("merged.VnMod");
    for (const TMerge_Case& c : cases) {
        std::vector<float> base;
        for (int i = 0; i < c.base_layers; ++i) base.push_back(static_cast<float>(20 + i));
        TVN_Grid grid;
        // One node at (0, 0) with spacing 1, matching the XY lattice that Save_Column gives both
        // solids.
        grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 1, 0, 1, 1);
        grid.Data[0][0] = c.layer;
        ASSERT_TRUE(grid.Save(tmp.file("layer.VnGrd"), false));
        Options("MODEL_MERGE", {{"INPUT_SOLID_A", top}, {"INPUT_SOLID_B", Save_Column("base.VnMod", base)},
                                {"INPUT_GRID", tmp.file("layer.VnGrd")}, {"OUTPUT_SOLID", out}});
        ASSERT_TRUE(Run(708)) << c.what;
        Expect_Voxels(Voxels(out), c.want, c.what);
    }
    TVN_Grid shifted;
    // Only the X origin differs, 0.5 against 0, with the same spacing and node count, so matching
    // dimensions must include the origin.
    shifted.Set_Dimensions_And_Allocate_Grid_Memory(0.5, 1, 1, 0, 1, 1);
    shifted.Data[0][0] = 1;
    ASSERT_TRUE(shifted.Save(tmp.file("layer.VnGrd"), false));
    // The output of the last merge case is still there and has to go before its absence can mean
    // anything.
    fs::remove(out);
    EXPECT_FALSE(Run(708));
    EXPECT_TRUE(log.Has(
        "Error: Solid merge requires the layer grid, top solid, and base solid to have matching XY dimensions."));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Solid_Analysis, SmoothingAndFlowChecks)
{
    const std::string in = Save("cube.VnMod", {0, 1, 3, 0, 1, 3, 0, 1, 3}, [](int x, int y, int z) {
        return static_cast<float>(x + y * z);
    });
    const std::string out = tmp.file("smooth.VnMod");
    // Filter type 2 is the one refused, and the refusal must come before any output is written.
    Options("SOLID_SMOOTH", {{"INPUT_SOLID", in}, {"OUTPUT_SOLID", out}, {"FILTER_TYPE", "2"}, {"ITERATIONS", "1"}});
    EXPECT_FALSE(Run(724));
    EXPECT_FALSE(fs::exists(out));
    // Input, output and iteration count stay from the refused run; only the filter keys change.
    Options("SOLID_SMOOTH", {{"FILTER_TYPE", "0"}, {"BOX_WIDTH", "1"}, {"BOX_HEIGHT", "1"}, {"NON_LITHOLOGY_METHOD", "1"}});
    EXPECT_TRUE(Run(724)) << ::testing::PrintToString(log.Lines);
    // Checks that a complete 3 x 3 x 3 solid was written; the smoothed values themselves are not
    // compared.
    EXPECT_EQ(Voxels(out).size(), 27u);

    Write_Opt_String(nullptr, "SOLID_FLOW", "INPUT_SOLID", in);
    EXPECT_TRUE(Run(685)) << ::testing::PrintToString(log.Lines);
    // Two X nodes are one short of the minimum, while the cube accepted above has exactly three on
    // each axis, so the two runs lie on either side of the limit.
    const std::string thin = Save("thin.VnMod", {0, 1, 2, 0, 1, 3, 0, 1, 3}, [](int, int, int) { return 1.0f; });
    Write_Opt_String(nullptr, "SOLID_FLOW", "INPUT_SOLID", thin);
    EXPECT_FALSE(Run(685));
    EXPECT_TRUE(log.Has("Error: Solid flow requires a solid with at least 3 X nodes, 3 Y nodes, and 3 Z nodes."));
}

}  // namespace
