// The solid spatial filters through the executor on a 3 x 2 x 10 model (x = 0, 5, 10; y = 0, 5;
// z = 0 .. 9): distance to points, one polygon and the polygons of a diagram, tubes from the
// datasheet and from a text source, and distance to borehole paths on any worker count.

#include "compilers/solid/Solid_Commands.h"

#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Solid_Core.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double N = -1e27;

// The bound sits slightly above -1e27, so a null that was rounded to float on its way through a
// solid still counts as null.
bool Is_Null(double v) { return v <= -9.99999e26; }

using TVoxel = std::function<double(int i, int j, int k)>;
using TOptions = std::vector<std::pair<std::string, std::string>>;

// ASSERT_TRUE needs a void function and returns from this helper alone: after a failed save the
// test is marked as failed, but the caller carries on.
void Write_Solid(const std::string& File, const TVoxel& Value)
{
    TSolid s;
    s.X_Min = 0, s.X_Spacing = 5, s.X_Nodes = 3, s.X_Max = 10;
    s.Y_Min = 0, s.Y_Spacing = 5, s.Y_Nodes = 2, s.Y_Max = 5;
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 10, s.Z_Max = 9;
    s.Initialize(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 10; ++k) s.Save_Node(i, j, k, static_cast<float>(Value(i, j, k)));
    s.MetaData = {"a line"};
    ASSERT_TRUE(s.Save_Model(File));
}

void Expect_Solid(const std::string& File, const TVoxel& Want, const std::string& What)
{
    TSolid s;
    std::string name = File;
    ASSERT_TRUE(s.Load_Model(name, true)) << What;
    // Checked before the loop, because k runs to 9 there whatever the file holds.
    ASSERT_EQ(s.Z_Nodes, 10) << What;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 10; ++k) {
                const double got = s.Node(i, j, k), want = Want(i, j, k);
                // Nulls need a test of their own. Near 1e27 neighbouring floats lie about 7e19
                // apart, so a stored null can miss the double -1e27 by far more than the 1e-5
                // allowed for ordinary values.
                if (Is_Null(want))
                    EXPECT_TRUE(Is_Null(got)) << What << " voxel " << i << "," << j << "," << k << " holds " << got;
                else
                    EXPECT_NEAR(got, want, 1e-5) << What << " voxel " << i << "," << j << "," << k;
            }
}

// A file that cannot be opened gives an empty string, and two of those compare equal. Callers
// therefore assert that the runs succeeded before they compare bytes.
std::string Bytes(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Erasing the section first keeps the keys of one case from leaking into the next. Keys written to
// the section by hand must therefore come after this call, or they are lost.
void Options(const char* Section, const std::string& In, const std::string& Out, const TOptions& Keys)
{
    Erase_Opt_Section(Section);
    Write_Opt_String(nullptr, Section, "INPUT_SOLID", In);
    Write_Opt_String(nullptr, Section, "OUTPUT_SOLID", Out);
    for (const auto& [key, value] : Keys) Write_Opt_String(nullptr, Section, key, value);
}

// Seventeen significant digits are enough to read back the same double, so points placed exactly
// on a cutoff stay there after passing through the sheet's text cells.
std::string Number(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A sheet of number columns 2 ... from the rows given; titles starting X or Y are coordinates.
void Fill_Sheet(TSuperGrid& Sheet, const std::vector<std::string>& Titles, const std::vector<std::vector<double>>& Rows)
{
    // Data starts at column 2 and below the fixed rows, hence the two extra columns: the titles X,
    // Y, Z give five columns with the data in 2, 3 and 4, the numbers the tests write into their
    // *_COLUMN keys.
    Sheet.Clear(static_cast<int>(Titles.size()) + 2, static_cast<int>(Rows.size()) + Sheet.FixedRows());
    for (std::size_t c = 0; c < Titles.size(); ++c) {
        // The first letter decides, so X1 and Y2 become coordinates while Z1 and Radius become
        // plain values in metres.
        const bool xy = Titles[c][0] == 'X' || Titles[c][0] == 'Y';
        Sheet.Define_Column(2 + static_cast<int>(c), Titles[c], xy ? ctXY : ctZVALUE, xy ? XY_LCS_Meters : Linear_Meters,
                            taRightJustify);
    }
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 0; c < Rows[r].size(); ++c)
            Sheet.Add(2 + static_cast<int>(c), Sheet.FixedRows() + static_cast<int>(r), Number(Rows[r][c]));
}

// Fixture for the filters that need no database. Its input solid holds 1 in layers 0 to 8 and null
// in layer 9, so a comparison shows both what a filter replaced and how it treated nulls. The
// helpers build the polygon inputs as real files in the temporary folder.
class Solid_Spatial_Filters : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        Write_Solid(in, [](int, int, int k) { return k == 9 ? N : 1.0; });
    }
    // Stores one vertex per row, with the ring left open as Box returns it. The save is checked
    // with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value.
    std::string Polygon_Sheet(const std::string& Name, const std::vector<xy_type>& Ring)
    {
        TSuperGrid sheet(Datasheet_Personality);
        std::vector<std::vector<double>> rows;
        for (const xy_type& p : Ring) rows.push_back({p.X, p.Y});
        Fill_Sheet(sheet, {"X", "Y"}, rows);
        const std::string file = tmp.file(Name);
        EXPECT_TRUE(sheet.XML_Save(file, false));
        return file;
    }
    // Turns each ring into one filled polygon of a new diagram. XyList is not cleared here between
    // rings, so a polygon having just its own vertices depends on Save_Polyfill emptying the list.
    std::string Diagram(const std::string& Name, const std::vector<std::vector<xy_type>>& Rings)
    {
        TGPrime doc;
        LType line{};
        for (const auto& ring : Rings) {
            for (const xy_type& p : ring) doc.XyList.Add(p);
            EXPECT_NE(TZbObjectFactory::Save_Polyfill(&doc, doc.LayerNumber("Outline"),
                                                      {.Fill = true,
                                                       .Fill_Color = 0,
                                                       .Border = true,
                                                       .Border_Style = line,
                                                       .Pattern_Style = line,
                                                       .Pattern_Size = 1}),
                      nullptr);
        }
        const std::string file = tmp.file(Name);
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }
    // Four corners in anticlockwise order when x0 < x1 and y0 < y1, without repeating the first
    // one at the end.
    static std::vector<xy_type> Box(double x0, double y0, double x1, double y1)
    {
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    // These are paths only: SetUp writes the input and the command under test writes the output.
    // The initialisers can use tmp because base classes are constructed before these members.
    std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
};

// A voxel at exactly the cutoff keeps its value, one just beyond takes the replacement; null
// voxels stay null. Points come from the datasheet or a text file.
TEST_F(Solid_Spatial_Filters, DistanceToPoints)
{
    const std::string text = tmp.file("points.txt");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a run reads it.
    std::ofstream(text) << "x y z\n-0.001 0 0\n";
    struct TCase {
        const char* what;
        std::vector<std::vector<double>> points;
        TOptions options;
        TVoxel want;
    };
    // Compares squares, which are whole numbers here, so the boundary is exact. Voxel (2, 0, 0)
    // gives 100 and keeps its 1, (2, 0, 1) gives 101 and is replaced. Layer 9 is tested first
    // because its nulls stay null at any distance.
    const auto from_origin = [](double replacement) {
        return [replacement](int i, int j, int k) {
            if (k == 9) return N;
            const double d2 = 25.0 * (i * i + j * j) + k * k;
            return d2 <= 100 ? 1.0 : replacement;
        };
    };
    const TCase cases[] = {
        {"cutoff exactly 10 keeps (10, 0, 0)", {{0, 0, 0}}, {{"REPLACEMENT_VALUE", "7"}}, from_origin(7)},
        {"replacement null", {{0, 0, 0}}, {{"REPLACE_WITH_NULL", "1"}}, from_origin(N)},
        {"10.001 from a text-file point",
         {},
         {{"DATA_SOURCE", "1"}, {"ASCII_FILE", text}, {"REPLACEMENT_VALUE", "7"}},
         [](int i, int j, int k) {
             // The point lies 0.001 to the left of the origin, so voxel (2, 0, 0) is now 10.001
             // away, its square is 100.020001 and it takes the 7.
             const double d2 = (5.0 * i + 0.001) * (5.0 * i + 0.001) + 25.0 * j * j + k * k;
             return k == 9 ? N : d2 <= 100 ? 1.0 : 7.0;
         }},
    };
    for (const TCase& c : cases) {
        TSuperGrid sheet;
        Fill_Sheet(sheet, {"X", "Y", "Z"}, c.points);
        // Without this, the file left by the previous case could stand in for an output that this
        // run never wrote.
        std::filesystem::remove(out);
        Options("SOLID_DISTANCE_FILTER", in, out, c.options);
        Write_Opt_String(nullptr, "SOLID_DISTANCE_FILTER", "DISTANCE_FILTER_CUTOFF", "10");
        Write_Opt_Int(nullptr, "SOLID_DISTANCE_FILTER", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "SOLID_DISTANCE_FILTER", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "SOLID_DISTANCE_FILTER", "Z_COLUMN", 4);
        ASSERT_TRUE(Run(694, &sheet)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Solid(out, c.want, c.what);
    }

    // The other keys are still those of the last case, so the zero cutoff is the one change that
    // can make this run fail.
    Write_Opt_String(nullptr, "SOLID_DISTANCE_FILTER", "DISTANCE_FILTER_CUTOFF", "0");
    std::filesystem::remove(out);
    EXPECT_FALSE(Run(694));
    EXPECT_TRUE(log.Has("Error: Solid distance filter cutoff distance must be greater than zero."));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Solid_Spatial_Filters, PolygonsFromASheetFileAndADiagram)
{
    // Covers the columns at x = 0 and 5.
    const std::string sheet = Polygon_Sheet("ring.VnDat", Box(-1, -1, 6, 6));
    // Two boxes overlapping over the column (5, 0).
    const std::string diagram = Diagram("rings.Vn2D", {Box(-1, -1, 6, 2), Box(4, -1, 11, 2)});
    struct TCase {
        const char* what;
        TOptions options;
        TVoxel want;
    };
    // The order of the tests in each lambda carries the rule. Outside the box, x = 10 and layer 9
    // both end as null; with ZERO_INTERIOR the inside test comes first, so layer 9 inside the
    // polygon becomes 4 as well. In the diagram, column (5, 0) lies in both boxes, and an even-odd
    // count over the two rings would wrongly call it outside.
    const TCase cases[] = {
        {"outside to null, top to bottom",
         {{"POLYGON_SOURCE", "1"}, {"VNDAT_FILE", sheet}, {"USE_NULL", "1"}},
         [](int i, int, int k) { return i == 2 || k == 9 ? N : 1.0; }},
        {"inside to a value, null voxels included",
         {{"POLYGON_SOURCE", "1"}, {"VNDAT_FILE", sheet}, {"ZERO_INTERIOR", "1"}, {"REPLACEMENT_VALUE", "4"}},
         [](int i, int, int k) { return i < 2 ? 4.0 : k == 9 ? N : 1.0; }},
        {"overlapping diagram polygons: inside either is inside",
         {{"POLYGON_SOURCE", "2"}, {"POLYGON_FILE", diagram}, {"ZERO_INTERIOR", "1"}, {"REPLACEMENT_VALUE", "4"}},
         [](int, int j, int k) { return j == 0 ? 4.0 : k == 9 ? N : 1.0; }},
    };
    for (const TCase& c : cases) {
        std::filesystem::remove(out);
        Options("SOLID_POLYGON_FILTER", in, out, c.options);
        ASSERT_TRUE(Run(714)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Solid(out, c.want, c.what);
    }

    // These runs must fail, so want is never called and may be null.
    const TCase refused[] = {
        {"no such project table", {{"POLYGON_SOURCE", "0"}}, nullptr},
        {"a sheet of two points", {{"POLYGON_SOURCE", "1"}, {"VNDAT_FILE", Polygon_Sheet("two.VnDat", {{0, 0}, {1, 1}})}},
         nullptr},
        {"a missing diagram", {{"POLYGON_SOURCE", "2"}, {"POLYGON_FILE", tmp.file("none.Vn2D")}}, nullptr},
    };
    for (const TCase& c : refused) {
        std::filesystem::remove(out);
        Options("SOLID_POLYGON_FILTER", in, out, c.options);
        EXPECT_FALSE(Run(714)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
    }
    // The log is not cleared between the cases, so this finds the message of the last one among
    // all the lines gathered so far.
    EXPECT_TRUE(log.Has("Warning: Unable to locate " + tmp.file("none.Vn2D") + " polygon table."));
}

// Tubes: flat ends in the centre test, corners in the box test, a tube of no length as a ball.
TEST_F(Solid_Spatial_Filters, TubesFromTheDatasheetAndATextSource)
{
    struct TCase {
        const char* what;
        std::vector<double> tube;  // x1 y1 z1 x2 y2 z2 radius
        int method;
        bool nullify_interior;
        TVoxel want;
    };
    // In the first case row j = 0 is reached while |k - 2| <= 6, up to k = 8; row j = 1 needs 25 +
    // (k - 2)^2 <= 36, up to k = 5; x = 10 lies past the flat end. The thin tube passes 0.14 from
    // the corner (2.5, 2.5) shared by four voxel boxes, within its radius of 0.2, yet over 3 from
    // the nearest centre. The ball of radius 1.5 takes k = 4 to 6, as k = 3 is 2 away.
    const TCase cases[] = {
        {"centre test: ends included, beyond an end outside", {0, 0, 2, 5, 0, 2, 6}, 0, true,
         [](int i, int j, int k) { return (i < 2 && k <= (j == 0 ? 8 : 5)) || k == 9 ? N : 1.0; }},
        {"outside every tube overwritten", {0, 0, 2, 10, 0, 2, 1}, 0, false,
         [](int, int j, int k) { return j == 0 && k >= 1 && k <= 3 ? 1.0 : N; }},
        {"box test reaches through a corner", {2.4, 2.4, -5, 2.4, 2.4, 15, 0.2}, 1, true,
         [](int i, int, int k) { return i < 2 || k == 9 ? N : 1.0; }},
        {"centre test misses the thin tube", {2.4, 2.4, -5, 2.4, 2.4, 15, 0.2}, 0, true,
         [](int, int, int k) { return k == 9 ? N : 1.0; }},
        {"a tube of no length holds a ball", {5, 0, 5, 5, 0, 5, 1.5}, 0, true,
         [](int i, int j, int k) { return (i == 1 && j == 0 && k >= 4 && k <= 6) || k == 9 ? N : 1.0; }},
    };
    const std::string csv = tmp.file("tubes.csv");
    for (const TCase& c : cases) {
        TSuperGrid sheet;
        Fill_Sheet(sheet, {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Radius"}, {c.tube});
        const TOptions keys = {{"METHOD", std::to_string(c.method)},
                               {"NULLIFY_INTERIOR", c.nullify_interior ? "1" : "0"},
                               {"NULL_VALUE", "-1e27"},
                               {"X1_COLUMN", "2"}, {"Y1_COLUMN", "3"}, {"Z1_COLUMN", "4"}, {"X2_COLUMN", "5"},
                               {"Y2_COLUMN", "6"}, {"Z2_COLUMN", "7"}, {"RADIUS_COLUMN", "8"}};
        std::filesystem::remove(out);
        Options("TUBE_FILTER", in, out, keys);
        ASSERT_TRUE(Run(730, &sheet)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Solid(out, c.want, c.what);

        // The same tube from a text file, its columns in the catalogue's order.
        const std::vector<double>& t = c.tube;
        // The text order is x1, y1, x2, y2, z1, z2, radius, so the indices jump from 1 to 3.
        // Opening the stream truncates the file, which leaves one tube in it per case.
        std::ofstream(csv) << t[0] << "," << t[1] << "," << t[3] << "," << t[4] << "," << t[2] << "," << t[5] << ","
                           << t[6] << "\n";
        const std::string external = tmp.file("external.VnMod");
        // Options erases the section again, so the three text source keys have to follow it.
        Options("TUBE_FILTER", in, external, keys);
        Write_Opt_Int(nullptr, "TUBE_FILTER", "DATA_SOURCE", 1);
        Write_Opt_String(nullptr, "TUBE_FILTER", "ASCII_FILE", csv);
        Write_Opt_Int(nullptr, "TUBE_FILTER", "ASCII_DELIMITER", ',');
        // An empty sheet shows that the tube can have come from the text file alone.
        TSuperGrid unused;
        ASSERT_TRUE(Run(730, &unused)) << c.what << ::testing::PrintToString(log.Lines);
        // Equal bytes also mean that nothing in the file may depend on the output name or on where
        // the tube came from.
        EXPECT_EQ(Bytes(external), Bytes(out)) << c.what;
    }

    // With titles but no rows there is no tube at all, and the run must fail instead of copying
    // the input.
    TSuperGrid empty;
    Fill_Sheet(empty, {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Radius"}, {});
    std::filesystem::remove(out);
    Options("TUBE_FILTER", in, out, {{"X1_COLUMN", "2"}, {"Y1_COLUMN", "3"}, {"Z1_COLUMN", "4"}, {"X2_COLUMN", "5"},
                                     {"Y2_COLUMN", "6"}, {"Z2_COLUMN", "7"}, {"RADIUS_COLUMN", "8"}});
    EXPECT_FALSE(Run(730, &empty));
    EXPECT_FALSE(std::filesystem::exists(out));
}

class Solid_Borehole_Distance : public Db_Executor_Env {};

// Paths sampled at depths 0, 10 and 20 of a 25-deep hole (no point at 30); a point exactly at the
// cutoff is far; a disabled hole adds nothing; one worker and many write the same bytes.
TEST_F(Solid_Borehole_Distance, NearAndFarOnAnyWorkerCount)
{
    AddBorehole("A", 0, 0, 30, 25);
    // The last argument disables this hole. If it still counted, its point at z = 10 would lie 1
    // from voxel (2, 1, 9), which is expected to be far.
    AddBorehole("Off", 10, 5, 30, 25, -1e27, false);
    Open_Executor(Solid_Commands::Register_Commands);
    Write_Opt_Bool(nullptr, "WORM", "AUTOMATIC", false);
    Write_Opt_Double(nullptr, "WORM", "MANUAL_SPACING", 10);
    const std::string in = tmp.file("in.VnMod");
    Write_Solid(in, [](int, int, int k) { return k == 0 ? N : 1.0; });
    std::string files[2];
    for (int n = 0; n < 2; ++n) {
        files[n] = tmp.file("out" + std::to_string(n) + ".VnMod");
        Options("SOLID_BH_FILT", in, files[n],
                {{"DISTANCE_FILTER_CUTOFF", "10"}, {"NULLIFY_INTERIOR", "0"}, {"NULL_VALUE", "-5"}});
        // The pool is set back to 0 before the assertion, since ASSERT_TRUE leaves the test at
        // once and would otherwise pass the changed worker count on to later tests.
        Configure_Thread_Pool(n == 0 ? 1 : 4);
        const bool ok = Run(688);
        Configure_Thread_Pool(0);
        ASSERT_TRUE(ok) << Logged();
    }
    // Points at z = 30, 20 and 10 above (0, 0); the model reaches z = 9.
    Expect_Solid(files[0], [](int i, int j, int k) {
        // The point at z = 10 is the nearest one for the whole model. Voxel (0, 0, 1) gives 81 and
        // stays 1, while layer 0 starts at 100, so all its nulls become -5.
        const double d2 = 25.0 * (i * i + j * j) + (10.0 - k) * (10.0 - k);
        return d2 < 100 ? (k == 0 ? N : 1.0) : -5.0;
    }, "outside the reach overwritten, nulls too");
    EXPECT_EQ(Bytes(files[0]), Bytes(files[1]));

    Options("SOLID_BH_FILT", in, files[0], {{"DISTANCE_FILTER_CUTOFF", "-1"}});
    std::filesystem::remove(files[0]);
    EXPECT_FALSE(Run(688));
    EXPECT_FALSE(std::filesystem::exists(files[0]));
}

}  // namespace
