// Arrows (539), the perimeter wall (521) and the polyline connector (542): each from the sheet
// and from a text file (the coordinate map for 539 and 521, the catalogue map for 542) with
// the same scene; Python recomputes the arrows from their angles and reads the strips back.

#include "tests/compilers/glyphs/Glyph_Env.h"

#include "settings/ProjectData.h"

#include <iomanip>

namespace {

using C = TGlyph_Column;

// Runs the three glyph commands on small inputs with known geometry and compares the scenes they
// write with coordinates worked out by hand or in Python. Each test writes the column choices and
// options, fills the sheet, and passes the outcome of Sheet_And_Text_Agree to Python_Checks.
// Options persist between runs, so a case must write each option it depends on. The arrow and wall
// tests end with a column outside the text file, which must give a warning and no scene.
std::string Exact(double v)
{
    std::ostringstream o;
    // The default of six digits would round values such as 100 / size; 17 significant digits bring
    // a double back unchanged.
    o << std::setprecision(17) << v;
    return o.str();
}

class Arrows_Walls_Connectors_Env : public Glyph_Env {
protected:
    // A datasheet file of points in its first three data columns.
    std::string Point_File(const std::string& name, const std::vector<xyz_type>& points)
    {
        TSuperGrid g;
        g.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        // The row count includes the fixed rows on top, so point i lies in row FixedRows() + i.
        g.SetRowCount(g.FixedRows() + static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = g.FixedRows() + static_cast<int>(i);
            g.Add(2, r, Exact(points[i].X));
            g.Add(3, r, Exact(points[i].Y));
            g.Add(4, r, Exact(points[i].Z));
        }
        // The name is appended without a separator.
        const std::string file = tmp.dir() + name;
        // An ASSERT cannot be used in a function that returns a value, so a failed save is
        // recorded and the path is returned all the same.
        EXPECT_TRUE(g.XML_Save(file, false));
        return file;
    }
};

TEST_F(Arrows_Walls_Connectors_Env, ArrowsRunTheirLengthWithTheConeInside)
{
    ASSERT_TRUE(Project);
    // The arrow sizes are percentages of this scene size. With a size of 50, 100 / size is 2, and
    // 2 percent of 50 is one scene unit. A size of zero would break the division.
    const double size = Project->Size(Size_3D);
    ASSERT_GT(size, 0);
    const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN",
                          "INCLINATION_COLUMN", "LENGTH_COLUMN", "ID_COLUMN", "COLOR_COLUMN"};
    // Sheet columns 2 to 9 follow the order of the keys, so the columns passed to Fill below must
    // keep that order.
    for (int i = 0; i < 8; ++i) Write_Opt_Int(nullptr, "POINTERS", keys[i], 2 + i);
    // Sizes chosen as 1, 2 and 3 scene units, the label 1, 2, 3 off the start.
    const std::string one = Exact(100 / size);
    Set("POINTERS", {{"OUTPUT_3D_GROUP", ""}, {"LENGTH_MULTIPLIER", "1"}, {"TUBE_RADIUS", one},
                     {"CONE_RADIUS", Exact(200 / size)}, {"CONE_HEIGHT", Exact(300 / size)}, {"X_OFFSET", one},
                     {"Y_OFFSET", Exact(200 / size)}, {"Z_OFFSET", Exact(300 / size)}});
    Write_Opt_String(nullptr, "POINTERS3D", "OUTPUT_3D_GROUP", "Arrows");
    // Row 1 points along +X and is complete. Row 2 is vertical, lacks an ID and, at length 2, is
    // shorter than its cone of height 3. Row 3 lacks a colour. Each case keeps a different set of
    // these rows.
    Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Direction"}, {"Inclination"}, {"Length", C::Z}, {"ID"},
          {"Color"}},
         {{"0", "0", "0", "90", "0", "10", "A1", "255"},
          {"5", "5", "5", "0", "90", "2", "", "3"},
          {"1", "1", "1", "0", "0", "4", "C", ""}});
    // Azimuth runs clockwise from +Y, so 90 degrees is +X. The helper arrow returns shaft ends,
    // tube radius, cone base, cone tip, cone radius and shaft colour in that order; the checks use
    // index 3 for the tip and 5 for the colour.
    const std::string along = R"(
import math
def along(a, i, s, base):
    a, i = math.radians(a), math.radians(i)
    return (base[0] + s * math.cos(i) * math.sin(a), base[1] + s * math.cos(i) * math.cos(a), base[2] + s * math.sin(i))
def arrow(g):
    c = g.find('CYLINDERS').find('CYLINDER')
    cone = g.find('CONES')
    return vertices(c), float(c.find('RADIUS').text), vertices(cone.find('CONE').find('BASE'))[0], \
        vertices(cone.find('CONE').find('TOP'))[0], float(cone.find('RADIUS').text), color(c)
rows = group('Arrows')[0].findall('GROUP')
)";
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        const char* check;
    };
    // The shaft ends at length minus cone height: 10 - 3 = 7 in row 1, but 2 - 3 = -1 in row 2, so
    // from Z 5 it runs down to 4 while the tip stands at 5 + 2 = 7. With colours by length, the
    // longest arrow (10) gets 255 and the shortest (2) gets 255 + 65536 * 255, and the row without
    // a colour comes back with its tip at (1, 1 + 4, 1).
    const std::vector<TCase> cases = {
        {"colours from the column: a blank colour skips the row", {{"FIXED_COLOR", "1"}, {"PLOT_LABELS", "0"}}, R"(
assert [g.get('Name') for g in rows] == ['A1', 'Row 2'], [g.get('Name') for g in rows]
shaft, r, base, tip, cr, c = arrow(rows[0])
assert near(shaft[0], (0, 0, 0)) and near(shaft[1], (7, 0, 0)) and near(base, (7, 0, 0)), shaft
assert near(tip, (10, 0, 0)) and abs(r - 1) < 1e-9 and abs(cr - 2) < 1e-9 and c == 255, (tip, r, cr)
# A cone taller than the arrow: the shaft points backward, the tip still lies at the length.
shaft, r, base, tip, cr, c = arrow(rows[1])
assert near(shaft[1], (5, 5, 4)) and near(tip, (5, 5, 7)) and c == 3, (shaft, tip)
assert not list(root.iter('BMPTEXT'))
)"},
        {"labels need the name: a blank name skips the row", {{"FIXED_COLOR", "1"}, {"PLOT_LABELS", "1"}}, R"(
assert [g.get('Name') for g in rows] == ['A1'], [g.get('Name') for g in rows]
t = rows[0].find('BMPTEXT')
assert t.find('LEADER_LINES').get('Enabled') == 'true'
text_point, anchor = vertices(t.find('TEXT_DATA'))
assert near(anchor, (0, 0, 0)) and near(text_point, (1, 2, 3)), (anchor, text_point)
)"},
        {"colours by length ignore the colour column", {{"FIXED_COLOR", "0"}, {"PLOT_LABELS", "0"}}, R"(
assert [g.get('Name') for g in rows] == ['A1', 'Row 2', 'C'], [g.get('Name') for g in rows]
assert arrow(rows[0])[5] == 255 and arrow(rows[1])[5] == 255 + 65536 * 255
assert near(arrow(rows[2])[3], (1, 5, 1))
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set("POINTERS", c.options);
        // The message must come from this case and not from an earlier one.
        log.Lines.clear();
        Python_Checks(Sheet_And_Text_Agree(539, "POINTERS", "Arrows"), along + c.check);
        EXPECT_TRUE(log.Has("Creating 3D arrows ...")) << Logged();
    }

    // The text file lacks the length column.
    Set("POINTERS", {{"ASCII_LENGTH_COLUMN", "12"}});
    // Scenes of the cases above would otherwise make the final check fail.
    written.clear();
    EXPECT_FALSE(Run_Text(539, "POINTERS"));
    EXPECT_TRUE(log.Has("Warning: Choose direction, inclination and length columns within the source file."))
        << Logged();
    EXPECT_TRUE(written.empty());
}

TEST_F(Arrows_Walls_Connectors_Env, TheWallTakesTwoVerticesPerPoint)
{
    const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_MIN_COLUMN", "Z_MAX_COLUMN"};
    for (int i = 0; i < 4; ++i) Write_Opt_Int(nullptr, "PERIMETER_3D", keys[i], 2 + i);
    Set("PERIMETER_3D", {{"COLOR", "255"}});
    Write_Opt_String(nullptr, "PERIMETER3D", "OUTPUT_3D_GROUP", "Wall");
    const std::vector<TGlyph_Column> columns = {{"X", C::XY}, {"Y", C::XY}, {"Low", C::Z}, {"High", C::Z}};
    struct TCase {
        const char* name;
        TGlyph_Rows rows;
        const char* check;
    };
    // A point gives its low vertex and then its high one, so three usable points make six
    // vertices, a strip of four triangles. The row with a blank Low is dropped, and the strip runs
    // straight from (10, 0) to (10, 10).
    const std::vector<TCase> cases = {
        {"three points, a blank elevation left out",
         {{"0", "0", "0", "10"}, {"10", "0", "1", "11"}, {"5", "5", "", "3"}, {"10", "10", "2", "12"}}, R"(
strips = group('Wall')[0].findall('TRI_LIST')
assert [s.find('NAME').text for s in strips] == ['Vertices'] and color(strips[0]) == 255
assert vertices(strips[0]) == [(0, 0, 0), (0, 0, 10), (10, 0, 1), (10, 0, 11), (10, 10, 2), (10, 10, 12)], vertices(strips[0])
)"},
        {"one row: two vertices, no triangle", {{"3", "4", "-1", "1"}}, R"(
assert vertices(group('Wall')[0].find('TRI_LIST')) == [(3, 4, -1), (3, 4, 1)]
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(columns, c.rows);
        log.Lines.clear();
        Python_Checks(Sheet_And_Text_Agree(521, "PERIMETER_3D", "Wall"), c.check);
        EXPECT_TRUE(log.Has("Creating 3D perimeter ...")) << Logged();
    }

    // The fourth coordinate column outside the file.
    Set("PERIMETER_3D", {{"ASCII_G_COLUMN", "5"}});
    written.clear();
    EXPECT_FALSE(Run_Text(521, "PERIMETER_3D"));
    EXPECT_TRUE(log.Has("Warning: Coordinate columns are outside the ASCII file.")) << Logged();
    EXPECT_TRUE(written.empty());
}

TEST_F(Arrows_Walls_Connectors_Env, TheConnectorJoinsEveryEdgeOfOneLoopWithEveryEdgeOfTheOther)
{
    const std::string square = Point_File("square.vds", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    std::vector<xyz_type> five;
    // These five points lie on one straight line from (5, 5, -10) to (9, 1, -14). Being distinct
    // is enough here, because the check compares the order of vertices and not a shape.
    for (int k = 0; k < 5; ++k) five.push_back({5.0 + k, 5.0 - k, -10.0 - k});
    const std::string pentagon = Point_File("pentagon.vds", five);
    // A single point has no edge to join, so this file must be refused.
    const std::string lone = Point_File("lone.vds", {{1, 1, 1}});
    const char* keys[] = {"FILE_A_COLUMN", "FILE_B_COLUMN", "COLOR_COLUMN", "NAME_COLUMN"};
    for (int i = 0; i < 4; ++i) Write_Opt_Int(nullptr, "GU_POLYCONNECTOR", keys[i], 2 + i);
    Write_Opt_String(nullptr, "POLYCONNECTOR", "OUTPUT_3D_GROUP", "Joins");
    // Rows 2 and 3 name unusable files and must be left out without stopping the run. Row 4 swaps
    // the two loops and has no name, so it is called after its row number.
    Fill({{"A"}, {"B"}, {"Color"}, {"Name"}},
         {{square, pentagon, "255", "Join"},
          {square, tmp.dir() + "missing.vds", "2", "Lost"},
          {square, lone, "3", "Lone"},
          {pentagon, square, "4", ""}});
    log.Lines.clear();
    // An edge pair gives two triangles: for i = j = 0 these are A0 B0 B1 and A0 A1 B1. Four edges
    // times five edges times six vertices make 120, and the modulo closes both loops. Swapping the
    // loops leaves the total at 120.
    Python_Checks(Sheet_And_Text_Agree(542, "GU_POLYCONNECTOR", "Joins"), R"(
lists = group('Joins')[0].findall('TRI_LIST')
assert [l.find('NAME').text for l in lists] == ['Join', 'Row 4'], [l.find('NAME').text for l in lists]
A = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)]
B = [(5 + k, 5 - k, -10 - k) for k in range(5)]
v = vertices(lists[0])
assert len(v) == 120 and color(lists[0]) == 255, len(v)
expected = []
for i in range(4):
    for j in range(5):
        expected += [A[i], B[j], B[(j + 1) % 5], A[i], A[(i + 1) % 4], B[(j + 1) % 5]]
assert v == expected
assert len(vertices(lists[1])) == 120 and color(lists[1]) == 4
)");
    EXPECT_TRUE(Logged().find("File not found") != std::string::npos) << Logged();
    EXPECT_TRUE(log.Has("Error: Unable to extract points from " + lone)) << Logged();
}

}  // namespace
