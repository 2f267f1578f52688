// A solid sampled into a groundwater model's cells: the discretization reader on constant and
// listed arrays and its refusals, and the matrix (327) and zone (922) rows through the executor
// on a 2 x 2 x 2 model over a small solid with one null voxel, against the expected files.

#include "compilers/solid/Dis_Grid.h"
#include "compilers/solid/Solid_Commands.h"

#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Null = -1e27;

// Two layers, two rows of 10 (north first), two columns of 20 from (0, 0). The top is a
// constant 8; the south-east cell's second layer is 4.2 .. 4.8, thinner than the solid's Z
// spacing of 2; the last surface's values run over two lines.
const char* const Model_Text =
    "# Vantrel discretization\n"
    "#x 0.0\n"
    "#Y 0.0\n"
    "#angle 12.5\n"
    "2 2 2 ! layers rows columns\n"
    "1 1 1 1\n"
    "0 20.0(10G12.0) -1\n"
    "11 1.0(10G12.0) -1\n"
    "10.0\n"
    "  10.0\n"
    "0 8.0(10G12.0) -1\n"
    "11 1.0(10G12.0) -1\n"
    "4.0 4.0\n"
    "4.0 4.8\n"
    "11 1.0(10G12.0) -1\n"
    "0.0 0.0 0.0\n"
    "4.2\n";

std::string Read(const std::string& fn)
{
    std::ifstream in(fn, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The numbers of a matrix or zone file, layer headers left out.
std::vector<double> Values(const std::string& text)
{
    std::vector<double> v;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("Layer") != std::string::npos) continue;
        std::istringstream words(line);
        double d;
        while (words >> d) v.push_back(d);
    }
    return v;
}

double Harmonic(std::initializer_list<double> v)
{
    double s = 0;
    for (double d : v) s += 1 / d;
    return static_cast<double>(v.size()) / s;
}

class Solid_Matrix_Export : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        Error_Dialog_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        std::ofstream(model = tmp.file("model.disvn")) << Model_Text;
        // Columns at x = 0, 10, 20, 30 and y = 0, 10, layers at z = 0 .. 8 by 2; the value is
        // 10 * layer + column, with one null at the north-east top.
        TSolid s;
        s.X_Min = 0, s.X_Spacing = 10, s.X_Nodes = 4, s.X_Max = 30;
        s.Y_Min = 0, s.Y_Spacing = 10, s.Y_Nodes = 2, s.Y_Max = 10;
        s.Z_Min = 0, s.Z_Spacing = 2, s.Z_Nodes = 5, s.Z_Max = 8;
        s.Initialize(0);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y)
                for (int z = 0; z < 5; ++z) s.Save_Node(x, y, z, static_cast<float>(10 * z + x));
        s.Save_Node(3, 1, 4, Null_Voxel);
        ASSERT_TRUE(s.Save_Model(solid = tmp.file("in.VnMod")));
        matrix = tmp.file("out.VnMatrix"), zones = tmp.file("out.VnZone");
        SetUp_Keys();
    }
    void SetUp_Keys()
    {
        for (const char* section : {"GWV_SOLID_TO_MATRIX", "GWV_SOLID_TO_ZONE"}) {
            Write_Opt_String(nullptr, section, "DISCRETIZATION", model);
            Write_Opt_String(nullptr, section, "INPUT_SOLID", solid);
            Write_Opt_Int(nullptr, section, "FILTER", 0);
        }
        Write_Opt_String(nullptr, "GWV_SOLID_TO_MATRIX", "MATRIX_OUTPUT", matrix);
        Write_Opt_String(nullptr, "GWV_SOLID_TO_ZONE", "ZONE_OUTPUT", zones);
    }
    std::string model, solid, matrix, zones;
};

TEST_F(Solid_Matrix_Export, ReaderTakesConstantAndListedArrays)
{
    TDisGrid g;
    ASSERT_TRUE(g.LoadDiscreticationFile(model, false));
    EXPECT_EQ(g.LayerCnt, 2);
    EXPECT_EQ(g.RowCnt, 2);
    EXPECT_EQ(g.ColCnt, 2);
    EXPECT_TRUE(g.Valid());
    EXPECT_EQ(g.angle, 12.5);
    EXPECT_EQ(g.ColWidths, (std::vector<double>{20, 20}));
    EXPECT_EQ(g.RowHeights, (std::vector<double>{10, 10}));
    EXPECT_EQ(g.N_Edge, 20);
    const TCell& se = g.Zone(2, 1, 1);
    EXPECT_EQ(se.center.X, 30);
    EXPECT_EQ(se.center.Y, 5);
    EXPECT_EQ(se.elevation, 4.2);
    EXPECT_EQ(g.Zone(1, 1, 1).elevation, 4.8);
    EXPECT_EQ(g.Zone(0, 0, 1).elevation, 8);
    EXPECT_EQ(g.Zone(2, 0, 1).elevation, 0);
    EXPECT_TRUE(se.PointInCell({20, 10})) << "edges belong to the cell";
    EXPECT_FALSE(se.PointInCell({19.9, 5}));
    // The wizard's reading stops after the row heights.
    TDisGrid simple;
    EXPECT_TRUE(simple.LoadDiscreticationFile(tmp.file("model.disvn"), true));
    EXPECT_EQ(simple.N_Edge, 20);
    EXPECT_TRUE(Errors.Texts.empty());
}

TEST(Dis_Tokens, ReadersConsumeFromTheLeft)
{
    std::string s = "0 100.0(10G12.0) -1";
    EXPECT_EQ(Dis_GetInteger(s), 0);
    EXPECT_EQ(Dis_GetFloat(s), 100.0);
    EXPECT_EQ(s, "10G12.0) -1") << "the token ends at the bracket";
    s = "-1 2";
    EXPECT_EQ(Dis_GetInteger(s), -99) << "a sign is not a digit";
    s = "1.5 abc 2";
    EXPECT_EQ(Dis_GetFloat(s), 1.5);
    EXPECT_EQ(Dis_GetFloat(s), Null);
    EXPECT_EQ(Dis_GetFloat(s), 2);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(Dis_Next("#x   5"), "5");
    EXPECT_EQ(Dis_Next("  alone"), "alone");
}

TEST_F(Solid_Matrix_Export, ReaderRefusesBadFiles)
{
    struct TCase {
        const char* what;
        std::string text;
        std::string error;  // the dialog shows the carriage return as a line break
    };
    const std::string body = std::string(Model_Text).substr(std::string(Model_Text).find("2 2 2"));
    const TCase cases[] = {
        {"header in the first two lines only", "#x 0\n#y 0\n" + body,
         "bad.disvn is missing header information and is not a valid\nVantrel Discretization file."},
        {"no header", body, "bad.disvn is missing header information and is not a valid\nVantrel Discretization file."},
        {"signed count", "#a\n#x 0\n#y 0\n-1 2 2\n", "Invalid parameters: Layers=-99 Rows=-99 Columns=-99"},
        {"cut short", std::string(Model_Text).substr(0, std::string(Model_Text).size() - 4),
         "bad.disvn ends before all layers were read."},
        {"no counts line", "#a\n#x 0\n#y 0\n", "bad.disvn ends before all layers were read."},
        {"too many cells", "#a\n#x 0\n#y 0\n100000 100000 100000\n", "bad.disvn asks for more model cells than can be held."},
        {"too many columns", "#a\n#x 0\n#y 0\n0 0 2000000000\n", "bad.disvn asks for more model cells than can be held."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Errors.Texts.clear();
        std::ofstream(tmp.file("bad.disvn"), std::ios::trunc) << c.text;
        TDisGrid g;
        EXPECT_FALSE(g.LoadDiscreticationFile(tmp.file("bad.disvn"), false));
        EXPECT_EQ(Errors.Texts, std::vector<std::string>{c.error});
    }
    Errors.Texts.clear();
    TDisGrid g;
    EXPECT_FALSE(g.LoadDiscreticationFile(tmp.file("missing.disvn"), false));
    EXPECT_TRUE(Errors.Texts.empty()) << "a missing file is refused quietly";
}

TEST_F(Solid_Matrix_Export, MatrixFileMatchesTheExpectedText)
{
    Write_Opt_Int(nullptr, "GWV_SOLID_TO_MATRIX", "FILTER", 3);
    ASSERT_TRUE(Run(327));
    // The south-east cell's thin second layer holds no voxel centre.
    EXPECT_EQ(Read(matrix), "\xEF\xBB\xBF"
                            "Layer 1   2   2\r\n"
                            "  31.000000000  30.400000000\r\n"
                            "  31.000000000  36.714285714\r\n"
                            "Layer 2   2   2\r\n"
                            "  11.000000000  12.500000000\r\n"
                            "  11.000000000  -1000000000000000013287555072.000000000\r\n");
    EXPECT_TRUE(log.Has("Generating Layer 2   2   2"));
}

TEST_F(Solid_Matrix_Export, EveryMethodOnEveryCell)
{
    // Cells in file order: layer 1 north-west, north-east, south-west, south-east, then layer 2.
    struct TCase {
        int command, filter;
        bool tie;
        std::vector<double> want;
    };
    const double h1 = Harmonic({20, 21, 22, 30, 31, 32, 40, 41, 42});
    const double h2 = Harmonic({22, 23, 32, 33, 42});
    const double h3 = Harmonic({32, 33, 32, 33, 42, 43, 42});
    const TCase cases[] = {
        {327, 0, true, {31, 33, 31, 33, 11, 13, 11, 23}},
        // Nulls never win the lowest value; the thin cell keeps its closest voxel.
        {327, 1, true, {20, 22, 20, 32, 0, 2, 0, 23}},
        {327, 2, true, {42, 42, 42, 43, 22, 23, 22, 23}},
        {327, 4, true, {31, 32, 31, 33, 11, 12.5, 11, Null}},
        // The voxel spanning the thin layer gives its weighted means.
        {327, 5, true, {31, 30.4, 31, 257.0 / 7, 11, 12.5, 11, 22.5}},
        {327, 6, true, {h1, h2, h1, h3, 0, Harmonic({2, 3, 12, 13, 22, 23}), 0, Harmonic({22, 23})}},
        {922, 0, true, {31, 33, 31, 33, 11, 13, 11, 23}},
        {922, 1, true, {20, 22, 20, 32, 0, 2, 0, 23}},
        // Ties of the most common value go to the lowest, or with TIE off the highest; a larger
        // count wins over either (42 twice against 43 once).
        {922, 3, true, {20, 22, 20, 32, 0, 2, 0, 23}},
        {922, 3, false, {42, 42, 42, 42, 22, 23, 22, 23}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " filter " + std::to_string(c.filter) + (c.tie ? "" : " tie off"));
        const char* section = c.command == 327 ? "GWV_SOLID_TO_MATRIX" : "GWV_SOLID_TO_ZONE";
        Write_Opt_Int(nullptr, section, "FILTER", c.filter);
        Write_Opt_Bool(nullptr, section, "TIE", c.tie);
        ASSERT_TRUE(Run(c.command));
        const std::vector<double> got = Values(Read(c.command == 327 ? matrix : zones));
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 5e-9 * std::fabs(c.want[i]) + 1e-9) << i;
    }
}

TEST_F(Solid_Matrix_Export, FailuresEndTheRunAndKeepTheOldFile)
{
    std::ofstream(matrix) << "old";
    struct TCase {
        const char* what;
        const char* key;
        std::string value;
    };
    const TCase cases[] = {
        {"missing model", "DISCRETIZATION", tmp.file("none.disvn")},
        {"missing solid", "INPUT_SOLID", tmp.file("none.VnMod")},
        {"unknown filter", "FILTER", "7"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Keys();
        Write_Opt_String(nullptr, "GWV_SOLID_TO_MATRIX", c.key, c.value);
        EXPECT_FALSE(Run(327));
        EXPECT_EQ(Read(matrix), "old");
    }
    SetUp_Keys();
    Write_Opt_String(nullptr, "GWV_SOLID_TO_MATRIX", "MATRIX_OUTPUT", tmp.file("no-folder/out.VnMatrix"));
    EXPECT_FALSE(Run(327)) << "a file that cannot be written fails the run";
}

}  // namespace
