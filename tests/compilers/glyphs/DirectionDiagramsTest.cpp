// The direction diagrams at the scene origin, PrismGram (544) and UrchinGram (819): each from
// the sheet and from a text file with the same scene; Python recomputes every corner, spine and
// cone from the row's angles, and checks the mirrored copies and the colours by length.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

// Python: the point reached from the origin along azimuth a and inclination i over s.
const std::string Along = R"(
import math
def along(a, i, s, base=(0, 0, 0)):
    a, i = math.radians(a), math.radians(i)
    return (base[0] + s * math.cos(i) * math.sin(a), base[1] + s * math.cos(i) * math.cos(a), base[2] + s * math.sin(i))
MAGENTA, RED = 255 + 65536 * 255, 255
)";

// Draws both diagrams from a few rows and recomputes their geometry in Python with the shared
// helper, which turns azimuth, inclination and distance into a point. Column choices and rows are
// set once per test, and each case then changes options and compares the sheet's scene with the
// text file's. Options carry over, so the loops switch the special modes off before applying those
// of a case. The last test gives both commands a file with too few columns and expects a warning
// and no scene.
class Direction_Diagrams_Env : public Glyph_Env {};

TEST_F(Direction_Diagrams_Env, PrismGramPyramidsSpanTheirAngleRanges)
{
    const char* keys[] = {"COLOR_COLUMN", "MIN_INCLINATION_COLUMN", "MAX_INCLINATION_COLUMN",
                          "MIN_AZIMUTH_COLUMN", "MAX_AZIMUTH_COLUMN", "LENGTH_COLUMN"};
    for (int i = 0; i < 6; ++i) Write_Opt_Int(nullptr, "PRISMGRAM", keys[i], 2 + i);
    // Row 2 crosses north, written as 350 to 370 so that the range still ascends. Row 3 has no
    // colour and row 4 an angle that is not a number, so neither can be drawn with fixed colours.
    // Lengths 2 and 4 are the ends of the range, which makes the first two rows magenta and red
    // when colours go by length.
    Fill({{"Color"}, {"Inc1"}, {"Inc2"}, {"Azi1"}, {"Azi2"}, {"Length"}},
         {{"255", "0", "30", "0", "90", "2"},
          {"7", "10", "20", "350", "370", "4"},
          {"", "10", "20", "0", "10", "3"},
          {"3", "x", "20", "0", "10", "3"}});
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        const char* check;
    };
    // The corner distance is length times multiplier, 2 x 5 = 10 in the first case. A flat pyramid
    // has four sides and two top triangles; a bevelled one has four sides and four triangles
    // meeting at the apex, here at the mean angles 45 and 15. Mirroring appends six more
    // triangles, so index 6 starts the copy. The mean azimuth picks the turn: 360 goes back by
    // 180, giving 170 to 190, while 45 goes forward, giving 180 to 270.
    const std::vector<TCase> cases = {
        {"fixed colours, flat tops; blank colours and unreadable angles skip the row",
         {{"FIXED_COLOR", "1"}, {"MULTIPLIER", "5"}}, R"(
rows = group('Fan')[0].findall('GROUP')
assert [g.get('Name') for g in rows] == ['Inc=0.0 to 30.0 Azi=0.0 to 90.0', 'Inc=10.0 to 20.0 Azi=350.0 to 370.0'], rows
tris = [(vertices(t), color(t), t.find('NAME').text) for t in rows[0].findall('TRIANGLE')]
O = (0, 0, 0)
q = [along(0, 0, 10), along(0, 30, 10), along(90, 30, 10), along(90, 0, 10)]
expected = [(O, q[0], q[1]), (O, q[1], q[2]), (O, q[2], q[3]), (O, q[3], q[0]), (q[0], q[1], q[2]), (q[0], q[2], q[3])]
assert len(tris) == 6, tris
for (got, c, name), want in zip(tris, expected):
    assert all(near(a, b) for a, b in zip(got, want)), (got, want)
    assert c == 255 and name == 'Triangle'
assert all(color(t) == 7 for t in rows[1].findall('TRIANGLE'))
)"},
        {"mirrored through the origin: 350 to 370 turns to 170 to 190, inclinations negated",
         {{"FIXED_COLOR", "1"}, {"MULTIPLIER", "1"}, {"BIDIRECTIONAL", "1"}}, R"(
rows = group('Fan')[0].findall('GROUP')
second = [vertices(t) for t in rows[1].findall('TRIANGLE')]
assert len(second) == 12, len(second)
q = [along(170, -10, 4), along(170, -20, 4), along(190, -20, 4), along(190, -10, 4)]
assert all(near(a, b) for a, b in zip(second[6], [(0, 0, 0), q[0], q[1]])), second[6]
assert all(near(a, b) for a, b in zip(second[8], [(0, 0, 0), q[2], q[3]])), second[8]
# A mean azimuth below 180 turns forward.
first = [vertices(t) for t in rows[0].findall('TRIANGLE')]
assert near(first[6][1], along(180, 0, 2)) and near(first[8][2], along(270, 0, 2)), first[6]
)"},
        {"a bevelled top with factor 1 has its apex on the corners' sphere",
         {{"FIXED_COLOR", "1"}, {"MULTIPLIER", "1"}, {"BEVEL_TOP", "1"}, {"BEVEL_FACTOR", "1"}}, R"(
tris = [vertices(t) for t in group('Fan')[0].findall('GROUP')[0].findall('TRIANGLE')]
assert len(tris) == 8
apex = along(45, 15, 2)
for t in tris[4:]:
    assert near(t[0], apex), t
assert near(tris[4][1], along(0, 0, 2)) and near(tris[7][1], along(90, 0, 2))
)"},
        {"colours by length over every enabled row's length cell", {{"FIXED_COLOR", "0"}, {"MULTIPLIER", "1"}}, R"(
rows = group('Fan')[0].findall('GROUP')
assert {color(t) for t in rows[0].findall('TRIANGLE')} == {MAGENTA}
assert {color(t) for t in rows[1].findall('TRIANGLE')} == {RED}
)"},
        {"multiplier 0 puts every corner at the origin", {{"FIXED_COLOR", "1"}, {"MULTIPLIER", "0"}}, R"(
pts = [v for t in group('Fan')[0].iter('TRIANGLE') for v in vertices(t)]
assert pts and all(near(p, (0, 0, 0)) for p in pts)
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The bevel case leaves its BEVEL_FACTOR behind, but BEVEL_TOP returns to 0 here, and each
        // case writes its own FIXED_COLOR and MULTIPLIER.
        Set("PRISMGRAM", {{"BIDIRECTIONAL", "0"}, {"BEVEL_TOP", "0"}, {"OUTPUT_3D_GROUP", "Fan"}});
        Set("PRISMGRAM", c.options);
        log.Lines.clear();
        Python_Checks(Sheet_And_Text_Agree(544, "PRISMGRAM", "Fan"), Along + c.check);
        EXPECT_TRUE(log.Has("Creating PrismGram ...")) << Logged();
    }
}

TEST_F(Direction_Diagrams_Env, UrchinGramSpinesCarryTheirConesBeyondTheLength)
{
    const char* keys[] = {"COLOR_COLUMN", "DIRECTION_COLUMN", "INCLINATION_COLUMN", "LENGTH_COLUMN"};
    for (int i = 0; i < 4; ++i) Write_Opt_Int(nullptr, "URCHINGRAM", keys[i], 2 + i);
    // Tube and cone sizes are percentages of the longest drawn spine. That is 10 x 2 = 20, so one
    // percent is 0.2: the tube radius becomes 2, the cone radius 4 and the cone height 1.
    Set("URCHINGRAM", {{"OUTPUT_3D_GROUP", "Spines"}, {"MULTIPLIER", "2"}, {"TUBE_RADIUS", "10"},
                       {"CONE_RADIUS", "20"}, {"CONE_HEIGHT", "5"}});
    // The third row has no direction and must not appear among the groups.
    Fill({{"Color"}, {"Direction"}, {"Inclination"}, {"Length"}},
         {{"255", "180", "30", "10"}, {"4", "90", "0", "5"}, {"4", "", "0", "1"}});
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        const char* check;
    };
    // The first spine ends at 20 and its cone reaches on to 21, so the cone adds to the length and
    // is not cut from it. A mirrored spine gets its own tube and cone in the same group, with the
    // inclination negated: 180 and 30 become 0 and -30. The second spine, 5 x 2 = 10 along +X,
    // gets a copy along -X.
    const std::vector<TCase> cases = {
        {"sizes from the longest spine: 10 x 2 x 1 % per percent", {{"FIXED_COLOR", "1"}}, R"(
rows = group('Spines')[0].findall('GROUP')
assert [g.get('Name') for g in rows] == ['Azi=180.0 Inc=30.0', 'Azi=90.0 Inc=0.0'], rows
tube = rows[0].find('CYLINDERS')
assert tube.find('NAME').text == 'Cylinder'
c = tube.find('CYLINDER')
assert float(c.find('RADIUS').text) == 2 and color(c) == 255
end = along(180, 30, 20)
assert near(vertices(c)[0], (0, 0, 0)) and near(vertices(c)[1], end), vertices(c)
cone = rows[0].find('CONES')
assert cone.find('NAME').text == 'Cone' and float(cone.find('RADIUS').text) == 4
one = cone.find('CONE')
assert near(vertices(one.find('BASE'))[0], end) and near(vertices(one.find('TOP'))[0], along(180, 30, 21))
assert color(one) == 255
assert near(vertices(rows[1].find('CYLINDERS').find('CYLINDER'))[1], (10, 0, 0))
)"},
        {"mirrored: direction 180 turns to 0, 90 to 270", {{"FIXED_COLOR", "1"}, {"BIDIRECTIONAL", "1"}}, R"(
rows = group('Spines')[0].findall('GROUP')
tubes = [vertices(c.find('CYLINDER')) for c in rows[0].findall('CYLINDERS')]
assert len(tubes) == 2 and near(tubes[1][1], along(0, -30, 20)), tubes
tops = [vertices(c.find('CONE').find('TOP'))[0] for c in rows[0].findall('CONES')]
assert near(tops[1], along(0, -30, 21)), tops
assert near(vertices(rows[1].findall('CYLINDERS')[1].find('CYLINDER'))[1], (-10, 0, 0))
)"},
        {"colours by length", {{"FIXED_COLOR", "0"}}, R"(
rows = group('Spines')[0].findall('GROUP')
assert color(rows[0].find('CYLINDERS').find('CYLINDER')) == RED
assert color(rows[1].find('CONES').find('CONE')) != RED
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FIXED_COLOR needs no reset because each case sets it.
        Set("URCHINGRAM", {{"BIDIRECTIONAL", "0"}});
        Set("URCHINGRAM", c.options);
        Python_Checks(Sheet_And_Text_Agree(819, "URCHINGRAM", "Spines"), Along + c.check);
    }

    // Equal lengths: the first spectrum colour; multiplier 0 shrinks everything to the origin.
    Fill({{"Color"}, {"Direction"}, {"Inclination"}, {"Length"}}, {{"1", "10", "0", "3"}, {"1", "20", "0", "3"}});
    // With multiplier 0 the longest spine is 3 x 0 = 0, and since the radii are percentages of it,
    // they become 0 as well.
    Set("URCHINGRAM", {{"FIXED_COLOR", "0"}, {"MULTIPLIER", "0"}});
    Python_Checks(Sheet_And_Text_Agree(819, "URCHINGRAM", "Spines"), Along + R"(
spines = group('Spines')[0]
assert {color(c) for c in spines.iter('CYLINDER')} == {MAGENTA}
assert all(float(c.find('RADIUS').text) == 0 for c in spines.iter('CYLINDER'))
assert all(near(v, (0, 0, 0)) for c in spines.iter('CYLINDER') for v in vertices(c))
)");
}

TEST_F(Direction_Diagrams_Env, AFileWithoutEveryDirectionalColumnWritesNoScene)
{
    // Three columns are too few for both commands: 819 needs four and 544 needs six.
    Fill({{"Color"}, {"Direction"}, {"Inclination"}}, {{"1", "10", "0"}});
    for (const auto& [command, section] : {std::pair{819, "URCHINGRAM"}, std::pair{544, "PRISMGRAM"}}) {
        SCOPED_TRACE(command);
        // Scene list and log are emptied for each command, so the second one cannot pass on the
        // warning of the first.
        written.clear();
        log.Lines.clear();
        EXPECT_FALSE(Run_Text(command, section));
        EXPECT_TRUE(log.Has("Warning: Choose all required directional data columns within the source file."))
            << Logged();
        EXPECT_TRUE(written.empty());
    }
}

}  // namespace
