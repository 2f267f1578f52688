// Image panels, horizontal (331) and vertical (827): each from the sheet and from a text file
// (the catalogue map) with the same scene; Python reads the panel corners back. The margins of
// the vertical panels, per row and uniform, their refusals, and the grid-profile tube.

#include "tests/compilers/glyphs/Glyph_Env.h"

#include "gridding/VN_Grid.h"

#include <QImage>

namespace {

using C = TGlyph_Column;

// Checks the image panels of commands 331 and 827 by reading their corners back from the scene.
// The base fixture makes one small picture; the horizontal test binds its own columns, while the
// vertical fixture adds columns, margins and five rows for its two tests. Each Python check goes
// through Sheet_And_Text_Agree, so an expected corner holds for the sheet and the text file alike.
// Options stay set from one run to the next within a test, which makes the order of the cases
// matter unless a loop resets them.
class Panels_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        image = tmp.dir() + "log.png";
        // The margin cases depend on exactly 100 by 50 pixels: margins of 50 + 50 leave no width,
        // and 10 + 10 by 5 + 5 leave 80 by 40.
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(0x204060);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(img.save(QString::fromStdString(image)));
    }
    std::string image;
};

TEST_F(Panels_Env, HorizontalPanelsLieFlatOverTheirFourCorners)
{
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN",
                          "X4_COLUMN", "Y4_COLUMN", "Z_COLUMN",  "FILE_COLUMN", "NAME_COLUMN"};
    // The order of the keys is the order of the sheet columns, 2 to 12. The table's last column,
    // 13, stays unbound until a case asks for it.
    for (int i = 0; i < 11; ++i) Write_Opt_Int(nullptr, "H_PANELS", keys[i], 2 + i);
    Set("H_PANELS", {{"TRANSPARENT", "1"}, {"TRANSPARENT_COLOR", "255"}, {"TOLERANCE", "9"}});
    // The group name is read from HPANELS, without the underscore of the section that holds the
    // other options. Both spellings are needed, or the scene has no group called Floors.
    Write_Opt_String(nullptr, "HPANELS", "OUTPUT_3D_GROUP", "Floors");
    // The corners come in as south-west, north-west, north-east, south-east, so the expected
    // output lists them as 3, 2, 1, 4. The last row has no name and becomes "Row 5": the number
    // counts the skipped rows too.
    Fill({{"X1", C::XY}, {"Y1", C::XY}, {"X2", C::XY}, {"Y2", C::XY}, {"X3", C::XY}, {"Y3", C::XY}, {"X4", C::XY},
          {"Y4", C::XY}, {"Z", C::Z}, {"File"}, {"Name"}, {"Other Z", C::Z}},
         {{"0", "0", "0", "10", "20", "10", "20", "0", "7", image, "Level 1", "1"},
          {"0", "0", "0", "10", "20", "10", "20", "0", "8", "", "No file", "2"},
          {"0", "0", "0", "10", "20", "10", "20", "0", "9", tmp.dir() + "none.png", "Lost", "3"},
          {"0", "0", "0", "10", "20", "10", "20", "0", "", image, "No Z", "4"},
          {"5", "5", "5", "15", "25", "15", "25", "5", "-3", image, "", "5"}});
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        const char* check;
    };
    // File columns count from 1 and sheet columns here from 2, so 13 in the sheet and 12 in the
    // file are the same column, Other Z. It has a value in the "No Z" row, which is why that panel
    // appears in the second case, and it moves the last panel from -3 to 5.
    const std::vector<TCase> cases = {
        {"corners in order, blank and missing files skipped", {}, R"(
panels = group('Floors')[0].findall('BITMAP')
assert [p.find('NAME').text for p in panels] == ['Level 1', 'Row 5'], [p.find('NAME').text for p in panels]
# Written north-east, north-west, south-west, south-east.
assert vertices(panels[0].find('RECTANGLE_3D')) == [(20, 10, 7), (0, 10, 7), (0, 0, 7), (20, 0, 7)]
assert vertices(panels[1].find('RECTANGLE_3D')) == [(25, 15, -3), (5, 15, -3), (5, 5, -3), (25, 5, -3)]
assert panels[0].find('TOLERANCE').text == '9'
)"},
        // The elevation follows the other corners in the file, under its own key.
        {"the file's elevation column is ASCII_EXTRA_Z_COLUMN", {{"Z_COLUMN", "13"}, {"ASCII_EXTRA_Z_COLUMN", "12"}},
         R"(
panels = group('Floors')[0].findall('BITMAP')
assert [p.find('NAME').text for p in panels] == ['Level 1', 'No Z', 'Row 5'], [p.find('NAME').text for p in panels]
assert vertices(panels[2].find('RECTANGLE_3D'))[0] == (25, 15, 5)
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is put back between the cases: the second leaves Z_COLUMN at 13, so a case that
        // relies on column 10 has to come before it.
        Set("H_PANELS", c.options);
        log.Lines.clear();
        Python_Checks(Sheet_And_Text_Agree(331, "H_PANELS", "Floors"), c.check);
        // The "Lost" row names a picture that does not exist. The command must report it and still
        // succeed with the remaining rows.
        EXPECT_TRUE(Logged().find("File not found") != std::string::npos) << Logged();
    }
}

class Vertical_Panels_Env : public Panels_Env {
protected:
    void SetUp() override
    {
        Panels_Env::SetUp();
        const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN",
                              "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN", "NAME_COLUMN"};
        for (int i = 0; i < 8; ++i) Write_Opt_Int(nullptr, "V_PANELS", keys[i], 2 + i);
        const char* margins[] = {"LEFT_MARGIN_COLUMN", "RIGHT_MARGIN_COLUMN", "TOP_MARGIN_COLUMN",
                                 "BASE_MARGIN_COLUMN"};
        // The margin columns are read from VERTICAL_IMAGE, not from V_PANELS, and take sheet
        // columns 10 to 13, right after the eight above.
        for (int i = 0; i < 4; ++i) Write_Opt_Int(nullptr, "VERTICAL_IMAGE", margins[i], 10 + i);
        // As with the horizontal panels, the section for the group name has no underscore.
        Write_Opt_String(nullptr, "VPANELS", "OUTPUT_3D_GROUP", "Logs");
        // The margins are left, right, top and base in pixels, and count only when MARGINS is 1.
        // "Bad" has a negative one, "Narrow" uses up the full width, and the unnamed fourth row
        // has zeros, so its corners must stay as given even with margins on.
        Fill({{"X1", C::XY}, {"Y1", C::XY}, {"X2", C::XY}, {"Y2", C::XY}, {"Z1", C::Z}, {"Z2", C::Z}, {"File"},
              {"Name"}, {"Left"}, {"Right"}, {"Top"}, {"Base"}},
             {{"0", "0", "20", "0", "0", "10", image, "P1", "10", "10", "5", "5"},
              {"0", "0", "20", "0", "0", "10", image, "Bad", "-1", "0", "0", "0"},
              {"0", "0", "20", "0", "0", "10", image, "Narrow", "50", "50", "0", "0"},
              {"0", "5", "20", "5", "0", "10", image, "", "0", "0", "0", "0"},
              {"0", "0", "20", "0", "0", "10", tmp.dir() + "none.png", "Lost", "0", "0", "0", "0"}});
    }
};

TEST_F(Vertical_Panels_Env, MarginsWidenThePanelOrRefuseTheRow)
{
    const char* const refused = "Error: Image margins must leave a positive internal calibration rectangle.";
    struct TCase {
        const char* name;
        std::map<std::string, std::string> margins;
        const char* check;
        bool refusal;
    };
    // The given corners belong to the inner rectangle, and the picture grows outwards from it. For
    // P1, 20 units over 80 pixels is 0.25 per pixel, so 10 pixels add 2.5 on each side, X -2.5 to
    // 22.5; 10 units over 40 pixels is 0.25 too, so 5 pixels add 1.25, Z -1.25 to 11.25. Uniform
    // margins give the same growth to the rows that were refused before.
    const std::vector<TCase> cases = {
        {"no margins: the corners as given", {{"MARGINS", "0"}}, R"(
assert names == ['P1', 'Bad', 'Narrow', 'Row 4'], names
assert corners[0] == [(20, 0, 10), (0, 0, 10), (0, 0, 0), (20, 0, 0)], corners[0]
assert corners[3] == [(20, 5, 10), (0, 5, 10), (0, 5, 0), (20, 5, 0)]
)", false},
        // 100 x 50 pixels, an inner 80 x 40 over 20 x 10: a quarter unit per pixel each way.
        {"margins per row: -1 and 50 + 50 of 100 pixels refuse only their rows", {{"MARGINS", "1"}}, R"(
assert names == ['P1', 'Row 4'], names
assert all(near(a, b) for a, b in zip(corners[0], [(22.5, 0, 11.25), (-2.5, 0, 11.25), (-2.5, 0, -1.25), (22.5, 0, -1.25)])), corners[0]
assert corners[1] == [(20, 5, 10), (0, 5, 10), (0, 5, 0), (20, 5, 0)]
)", true},
        {"uniform margins: the margin columns are not read",
         {{"MARGINS", "1"}, {"UNIFORM_MARGINS", "1"}, {"LEFT_MARGIN", "10"}, {"RIGHT_MARGIN", "10"},
          {"TOP_MARGIN", "5"}, {"BASE_MARGIN", "5"}, {"LEFT_MARGIN_COLUMN", "0"}}, R"(
assert names == ['P1', 'Bad', 'Narrow', 'Row 4'], names
for c in corners[:3]:
    assert all(near(a, b) for a, b in zip(c, [(22.5, 0, 11.25), (-2.5, 0, 11.25), (-2.5, 0, -1.25), (22.5, 0, -1.25)])), c
assert near(corners[3][0], (22.5, 5, 11.25))
)", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The uniform case changes these two options, so they are restored before each case.
        // MARGINS needs no reset because each case sets it.
        Set("VERTICAL_IMAGE", {{"UNIFORM_MARGINS", "0"}, {"LEFT_MARGIN_COLUMN", "10"}});
        Set("VERTICAL_IMAGE", c.margins);
        log.Lines.clear();
        // This prefix defines the names and corners that the checks use, so it has to come first.
        // It also makes sure that no tube is drawn when no grid profile was asked for.
        Python_Checks(Sheet_And_Text_Agree(827, "V_PANELS", "Logs"), std::string(R"(
panels = group('Logs')[0].findall('BITMAP')
names = [p.find('NAME').text for p in panels]
corners = [vertices(p.find('RECTANGLE_3D')) for p in panels]
assert not group('Logs')[0].findall('CYLINDERS')
)") + c.check);
        // Tested in both directions: the message must be absent where no row is refused.
        EXPECT_EQ(log.Has(refused), c.refusal) << Logged();
        EXPECT_TRUE(Logged().find("File not found") != std::string::npos) << Logged();
    }
}

TEST_F(Vertical_Panels_Env, TheGridProfileTubeBreaksAtNoDataAndIsLeftOutWithoutAGrid)
{
    // Value 100 + x over x 0 .. 20, y -5 .. 5, with no data on the column x = 10.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 21, -5, 1, 11);
    // Save_Node takes node indices, so y 0 is the row at -5, while x equals its coordinate. The
    // value depends on x alone, which puts the tube between 100 at x 0 and 120 at x 20.
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 11; ++y) g.Save_Node(x, y, x == 10 ? -1e27 : 100.0 + x);
    const std::string grid = tmp.dir() + "surface.VnGrd";
    ASSERT_TRUE(g.Save(grid, false));
    // This table has no margin columns although the fixture still binds 10 to 13; that is harmless
    // only as long as MARGINS stays off in this test. The second panel, at X 100 to 120, lies
    // outside the grid but must still be drawn.
    Fill({{"X1", C::XY}, {"Y1", C::XY}, {"X2", C::XY}, {"Y2", C::XY}, {"Z1", C::Z}, {"Z2", C::Z}, {"File"},
          {"Name"}},
         {{"0", "0", "20", "0", "0", "10", image, "On"}, {"100", "100", "120", "100", "0", "10", image, "Off"}});
    // The colour number holds red in its lowest byte, so 255 is pure red, as the color helper in
    // Python computes it.
    Set("V_PANELS", {{"INCLUDE_GRID_PROFILE", "1"}, {"GRID_NAME", grid}, {"TUBE_COLOR", "255"}, {"TUBE_RADIUS", "0.5"}});
    Python_Checks(Sheet_And_Text_Agree(827, "V_PANELS", "Logs"), R"(
logs = group('Logs')[0]
assert [p.find('NAME').text for p in logs.findall('BITMAP')] == ['On', 'Off']
# The line of the second panel misses the grid: one tube only.
tubes = logs.findall('CYLINDERS')
assert [t.find('NAME').text for t in tubes] == ['Grid Profile'], tubes
segments = [vertices(c) for c in tubes[0].findall('CYLINDER')]
assert len(segments) > 10, len(segments)
for p, q in segments:
    assert p[1] == 0 and q[1] == 0 and 0 <= p[0] <= q[0] <= 20, (p, q)
    assert 99 < p[2] < 121 and 99 < q[2] < 121, (p, q)
    # No segment touches the samples nearest the no-data nodes.
    assert abs(p[0] - 10) >= 0.5 and abs(q[0] - 10) >= 0.5 and not (p[0] < 10 < q[0]), (p, q)
c = tubes[0].find('CYLINDER')
assert color(c) == 255 and float(c.find('RADIUS').text) == 0.5
)");

    // A grid that cannot be loaded leaves the panels without tubes.
    Set("V_PANELS", {{"GRID_NAME", tmp.dir() + "missing.VnGrd"}});
    log.Lines.clear();
    Python_Checks(Sheet_And_Text_Agree(827, "V_PANELS", "Logs"), R"(
logs = group('Logs')[0]
assert len(logs.findall('BITMAP')) == 2 and not logs.findall('CYLINDERS')
)");
    // The failed load is reported in the log, but it does not fail the command: both runs above
    // had to succeed.
    EXPECT_TRUE(Logged().find("vertical-panel profile grid") != std::string::npos) << Logged();
}

}  // namespace
