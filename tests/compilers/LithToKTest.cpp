// Lithology solids to conductivity: commands 1006 and 1032 through the executor on a fixture
// type table with HK and VK fields. numpy converts and clips the lithology solid itself and
// computes each column's thickness-weighted, geometric and harmonic means, which the composite
// grids must equal; the voxel report of REPORT arrives as a CSV ledger.

#include "compilers/solid/Lith_To_K.h"
#include "compilers/solid/Solid_Report_Rows.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// numpy's own conversion: the first type by Name whose single-precision G is within 1e-7,
// voxels whose top is above the upper surface or whose base is below the lower one left out,
// then per column the three means (geometric and harmonic over K > 0 only).
const char* Check = R"(
import base64, json, sys
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
nx, ny, nz = (int(d.find(k).text) for k in ('X_NODES', 'Y_NODES', 'Z_NODES'))
raw = b''.join(base64.b64decode(''.join(b.text.split())) for b in root.find('MODEL'))
g = np.frombuffer(raw[:4 * nx * ny * nz], '<f4').reshape(nz, ny, nx).astype(np.float64)
types = json.loads(sys.argv[2])           # [[G, HK, VK], ...] in Name order
upper, lower = json.loads(sys.argv[3])    # per column x (row 0), None for no surface
z = 2.0 * np.arange(nz)
out = {}
ks = {}
for f in (1, 2):
    k = np.full(g.shape, np.nan)
    for l in range(nz):
        for j in range(ny):
            for i in range(nx):
                if upper[i] is not None and z[l] + 1 > upper[i]: continue
                if lower[i] is not None and lower[i] > z[l] - 1: continue
                for t in types:
                    if abs(g[l, j, i] - float(np.float32(t[0]))) <= 1e-7:
                        k[l, j, i] = float(np.float32(t[f])); break
    ks[f] = k
# 1006 leaves a voxel out of both means when either conductivity is unusable; 1032 has one.
for key, fields in (('1', (1,)), ('ani1', (1, 2)), ('ani2', (1, 2))):
    f = int(key[-1])
    res = {}
    for m in (0, 1, 2):
        col = []
        for i in range(nx):
            use = np.ones(nz, bool)
            for e in fields:
                c = ks[e][:, 0, i]
                use &= ~np.isnan(c)
                if m > 0: use &= np.nan_to_num(c, nan=-1) > 0
            v = ks[f][:, 0, i][use]
            if v.size == 0: col.append(None); continue
            col.append(float(v.mean()) if m == 0 else float(np.exp(np.log(v).mean())) if m == 1
                       else float(v.size / (1 / v).sum()))
        res[str(m)] = col
    out[key] = res
print(json.dumps(out))
)";

class Lith_To_K : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, ShowInLegend, HK, VK) VALUES "
            "('Clay', 3, 1, 0, 0.001), ('Hidden', 4, 0, 99, 99), ('Sand', 1, 1, 10, 2), "
            "('Silt', 1000.1, 1, 0.5, 0.1), ('Tight', 5, 1, 1e-30, 1e-30)");
        Open_Executor(Add_Solid_Report_Rows, {}, false);

        // Three columns of twenty layers, 2 apart from 0: a mixed column, a column of the
        // tight type and a null column.
        TSolid s;
        s.X_Spacing = 10, s.Y_Spacing = 10, s.Z_Spacing = 2;
        s.X_Nodes = 3, s.Y_Nodes = 1, s.Z_Nodes = 20;
        s.X_Max = 20, s.Z_Max = 38;
        s.Initialize(Null_Voxel);
        const float mixed[] = {1, 1000.1f, 3, 1, 4, 1000.1f, 7};
        for (int l = 0; l < 20; ++l) {
            s.Save_Node(0, 0, l, mixed[l % 7]);
            s.Save_Node(1, 0, l, 5);
        }
        solid = folder + "lith.VnMod";
        ASSERT_TRUE(s.Save_Model(solid));
        // The upper surface touches the top of layer 14 and the lower one the base of layer 2 of
        // the first column; the other columns have null nodes, which disable the surfaces.
        for (const auto& [name, value] : {std::pair{"upper.VnGrd", 29.0}, std::pair{"lower.VnGrd", 3.0}}) {
            TVN_Grid grid;
            grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 1);
            grid.Save_Node(0, 0, value);
            grid.Save_Node(1, 0, -1e27);
            grid.Save_Node(2, 0, -1e27);
            ASSERT_TRUE(grid.Save(folder + name, false));
        }
        const char* s_ = "LITH2K";
        Write_Opt_String(nullptr, s_, "LITHOLOGY_SOLID_NAME", solid);
        Write_Opt_String(nullptr, s_, "HK_FIELD_NAME", "HK");
        Write_Opt_String(nullptr, s_, "VK_FIELD_NAME", "VK");
        Write_Opt_Bool(nullptr, s_, "UPPER_GRID_FILTER", true);
        Write_Opt_String(nullptr, s_, "UPPER_GRID_NAME", folder + "upper.VnGrd");
        Write_Opt_Bool(nullptr, s_, "LOWER_GRID_FILTER", true);
        Write_Opt_String(nullptr, s_, "LOWER_GRID_NAME", folder + "lower.VnGrd");
        Write_Opt_Bool(nullptr, s_, "CREATE_HK_GRID", true);
        Write_Opt_String(nullptr, s_, "HK_GRID_NAME", folder + "hk.VnGrd");
        Write_Opt_Bool(nullptr, s_, "CREATE_VK_GRID", true);
        Write_Opt_String(nullptr, s_, "VK_GRID_NAME", folder + "vk.VnGrd");
        Write_Opt_Bool(nullptr, s_, "CREATE_HK_SOLID", true);
        Write_Opt_String(nullptr, s_, "HK_SOLID_NAME", folder + "hk.VnMod");
    }
    static std::vector<double> Row0(const std::string& file)
    {
        TVN_Grid g;
        EXPECT_TRUE(g.Load(file, "", false)) << file;
        std::vector<double> v;
        for (int i = 0; i < g.X_Nodes; ++i) v.push_back(g.Node(i, 0));
        return v;
    }

    std::string solid;
};

void Expect_Column(const std::vector<double>& got, const QJsonArray& want, const std::string& what)
{
    ASSERT_EQ(got.size(), static_cast<std::size_t>(want.size())) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (want[static_cast<int>(i)].isNull()) {
            EXPECT_LE(got[i], -9.99999e26) << what << " column " << i;
            continue;
        }
        const double w = want[static_cast<int>(i)].toDouble();
        EXPECT_NEAR(got[i], w, std::fabs(w) * 1e-6) << what << " column " << i;
    }
}

}  // namespace

TEST_F(Lith_To_K, CompositeGridsEqualNumpysMeansOfTheClippedColumns)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::string types = "[[3, 0, 0.001], [1, 10, 2], [1000.1, 0.5, 0.1], [5, 1e-30, 1e-30]]";
    const TProgramResult p = RunProgram(VN_PYTHON3, {"-c", Check, solid, types, "[[29, null, null], [3, null, null]]"});
    ASSERT_EQ(p.exitCode, 0) << p.err;
    const QJsonObject want = QJsonDocument::fromJson(QByteArray::fromStdString(p.out)).object();
    for (int method : {0, 1, 2}) {
        Write_Opt_Int(nullptr, "LITH2K", "METHOD", method);
        const std::string m = " method " + std::to_string(method);
        ASSERT_TRUE(Run(1006)) << Logged();
        Expect_Column(Row0(folder + "hk.VnGrd"), want["ani1"].toObject()[QString::number(method)].toArray(),
                      "1006 HK" + m);
        Expect_Column(Row0(folder + "vk.VnGrd"), want["ani2"].toObject()[QString::number(method)].toArray(),
                      "1006 VK" + m);
        fs::remove(folder + "hk.VnGrd");
        ASSERT_TRUE(Run(1032)) << Logged();
        Expect_Column(Row0(folder + "hk.VnGrd"), want["1"].toObject()[QString::number(method)].toArray(), "1032" + m);
    }
    // Twenty layers of 1e-30: the geometric mean is 1e-30, not an underflow to 0.
    Write_Opt_Int(nullptr, "LITH2K", "METHOD", 1);
    ASSERT_TRUE(Run(1032));
    EXPECT_NEAR(Row0(folder + "hk.VnGrd")[1] / 1e-30, 1, 1e-6);

    // The K solid: the type not shown in legends and the clipped voxels stay null; the G of
    // 1000.1 is matched as the single-precision voxel holds it.
    TSolid k;
    std::string name = folder + "hk.VnMod";
    ASSERT_TRUE(k.Load_Model(name, true));
    EXPECT_FLOAT_EQ(k.Node(0, 0, 5), 0.5f);
    EXPECT_TRUE(TSolid::Is_Null(k.Node(0, 0, 4)));
    EXPECT_TRUE(TSolid::Is_Null(k.Node(0, 0, 1)));
    EXPECT_FLOAT_EQ(k.Node(0, 0, 2), 0.0f);
    EXPECT_FLOAT_EQ(k.Node(0, 0, 14), 10.0f);
    EXPECT_TRUE(TSolid::Is_Null(k.Node(0, 0, 15)));
    EXPECT_TRUE(TSolid::Is_Null(k.Node(2, 0, 0)));
}

TEST_F(Lith_To_K, ReportLedgerAndFailures)
{
    Write_Opt_Bool(nullptr, "LITH2K", "REPORT", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, "LITH2ANIK", "OUTPUT_CSV_FILE", folder + "k.csv");
    ASSERT_TRUE(Run(1006)) << Logged();
    std::ifstream in(folder + "k.csv");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_FALSE(lines.empty()) << Logged();
    EXPECT_NE(lines[0].find("\"X (Easting)\",\"Y (Northing)\",\"Z (Elevation)\",\"G (Lithology)\",\"HK\",\"VK\""),
              std::string::npos)
        << lines[0];
    // After the titles and the units row, one row per converted voxel (the hidden type, the G
    // of 7 and the clipped voxels stay out), in column, row, layer order.
    int rows = 0;
    for (std::size_t i = 2; i < lines.size(); ++i)
        if (lines[i].rfind("\"\",", 0) != 0) ++rows;
    EXPECT_NE(lines[2].find("\"4.0\",\"3.0\",\"0.0\",\"0.001\""), std::string::npos) << lines[2];
    TSolid k;
    std::string name = folder + "hk.VnMod";
    ASSERT_TRUE(k.Load_Model(name, true));
    int valid = 0;
    for (int i = 0; i < 3; ++i)
        for (int l = 0; l < 20; ++l) valid += !TSolid::Is_Null(k.Node(i, 0, l));
    EXPECT_EQ(rows, valid);
    EXPECT_GT(valid, 20);

    // A missing field fails the row and writes nothing.
    fs::remove(folder + "k.csv");
    Write_Opt_String(nullptr, "LITH2K", "VK_FIELD_NAME", "KV");
    EXPECT_FALSE(Run(1006));
    EXPECT_TRUE(log.Has("Error: Unable to locate \"KV\" field within the LithoTypes table.")) << Logged();
    EXPECT_FALSE(fs::exists(folder + "k.csv"));
}

TEST(Composite_K_Means, MethodsAndNullNodes)
{
    const double k[] = {1, 4, 16}, t[] = {1, 1, 2};
    struct Case {
        int method;
        bool ani;
        double want;
    } cases[] = {
        {0, true, (1 + 4 + 32) / 4.0},
        {1, false, 4},
        {2, true, 3 / (1 + 0.25 + 0.0625)},
        {7, true, 3 / (1 + 0.25 + 0.0625)},  // other methods: harmonic for 1006
        {7, false, (1 + 4 + 32) / 4.0},      // arithmetic for 1032
    };
    for (const Case& c : cases) {
        double r = 0;
        ASSERT_TRUE(Composite_K(k, t, 3, c.method, c.ani, r)) << c.method;
        EXPECT_NEAR(r, c.want, 1e-12) << c.method << " " << c.ani;
    }
    double r = 0;
    const double zero_t[] = {0, 0, 0};
    EXPECT_FALSE(Composite_K(k, zero_t, 3, 0, false, r));
    EXPECT_FALSE(Composite_K(k, t, 0, 0, false, r));
}
