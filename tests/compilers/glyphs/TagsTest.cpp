// 3D tags (1045, through Add_3D_Tags): the sheet and a text file (the catalogue map) give the
// same tags; Python reads each cone, leader and label back. The label orientation codes, the
// spatial filter, blank labels and the two kinds of failure.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

using C = TGlyph_Column;

// Checks the cones, leader lines and labels that command 1045 writes for a table of four points,
// two of which produce tags. The fixture binds the columns, sets the sizes and turns on the
// spatial filter for both tests. The first test varies only the label angle and expects the same
// geometry each time; the second breaks one column setting per case and expects a message, a
// failed run and no scene.
class Tags_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "Z_LABEL_COLUMN", "LABEL_COLUMN"};
        for (int i = 0; i < 5; ++i) Write_Opt_Int(nullptr, "TAG3D", keys[i], 2 + i);
        // The sizes stack upwards from the point. At elevation 10 the cone has its tip at 10 and
        // its base at 10 + 2 = 12; the leader runs from 12 to the label elevation, 20, and the
        // label stands at 20 + 3 = 23. In the line style, 3 comes back as the leader's width and
        // 255 as its colour.
        Set("TAG3D", {{"OUTPUT_3D_GROUP", "Tags"}, {"CONE_RADIUS", "1"}, {"CONE_HEIGHT", "2"}, {"OFFSET", "3"},
                      {"LINESTYLE", "0/3/255/0"}});
        // The limits are inclusive: the first point lies exactly on X 0 and must be kept, while
        // the one at X 100 is dropped.
        Set("SPATIAL_FILTER", {{"ACTIVE", "1"}, {"X_FILTER", "1"}, {"X_MIN", "0"}, {"X_MAX", "50"}});
        Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Label Z", C::Z}, {"Label"}},
             {{"0", "0", "10", "20", "Well A"},
              {"5", "5", "0", "2", ""},
              {"100", "0", "0", "5", "Far"},
              {"1", "1", "", "5", "No Z"}});
    }
};

TEST_F(Tags_Env, ConesLeadersAndLabelsInOneGroup)
{
    struct TCase {
        const char* angle;
        const char* code;
    };
    // ANGLE 1 and 2 swap their codes; anything else is 0.
    const std::vector<TCase> cases = {{"0", "0"}, {"1", "2"}, {"2", "1"}, {"7", "0"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.angle);
        Write_Opt_String(nullptr, "TAG3D", "ANGLE", c.angle);
        // The raw string stops inside an open Python quote; the expected code and the closing
        // quote are appended after it, so nothing may follow that last assertion.
        Python_Checks(Sheet_And_Text_Agree(1045, "TAG3D", "Tags"), std::string(R"(
tags = group('Tags')[0]
cones = tags.findall('CONES')
lines = tags.findall('LINES')
labels = tags.findall('BMPTEXT')
# The far point is filtered out, the row without an elevation skipped, the blank label not written.
assert len(cones) == 2 and len(lines) == 2 and len(labels) == 1, (len(cones), len(lines), len(labels))
def cone(n):
    one = n.find('CONE')
    return vertices(one.find('BASE'))[0], vertices(one.find('TOP'))[0], float(n.find('RADIUS').text), color(one)
assert cone(cones[0]) == ((0, 0, 12), (0, 0, 10), 1, 255), cone(cones[0])
assert cone(cones[1]) == ((5, 5, 2), (5, 5, 0), 1, 255), cone(cones[1])
assert vertices(lines[0]) == [(0, 0, 12), (0, 0, 20)] and color(lines[0]) == 255
assert lines[0].find('LINE_WIDTH').text == '3'
# A label elevation at the cone's base: a leader of length 0.
assert vertices(lines[1]) == [(5, 5, 2), (5, 5, 2)]
t = labels[0]
assert t.find('TEXT_DATA').find('CAPTION').text == 'Well A'
assert vertices(t.find('TEXT_DATA')) == [(0, 0, 23), (0, 0, 23)], vertices(t.find('TEXT_DATA'))
assert t.find('LEADER_LINES').get('Enabled') == 'false'
assert t.find('ANGLE').text == ')") + c.code + "'\n");
    }
}

TEST_F(Tags_Env, FailuresWriteNoScene)
{
    struct TCase {
        const char* name;
        bool text;
        std::map<std::string, std::string> options;
        const char* said;
        bool unable;  // "ERROR: Unable to add 3D tags." follows
    };
    // Only the sheet case adds the general error after its warning; the two file cases stop with
    // the warning alone. Column 40 is far beyond the file's five columns.
    const std::vector<TCase> cases = {
        {"no label elevation column", false, {{"Z_LABEL_COLUMN", "0"}},
         "Warning: A required datasheet column is invalid or undefined (column 0)", true},
        {"the file's X column outside the file", true, {{"ASCII_X_COLUMN", "40"}},
         "Warning: Choose a value column within the source file.", false},
        {"the file's label elevation outside the file", true, {{"ASCII_G_COLUMN", "40"}},
         "Warning: Select a valid source column for Label Elevation", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores valid columns first. Otherwise the X column 40 of the second case would still
        // be set in the third and could raise its warning instead of the one for the label
        // elevation.
        Set("TAG3D", {{"Z_LABEL_COLUMN", "5"}, {"ASCII_X_COLUMN", "1"}, {"ASCII_G_COLUMN", "4"}});
        Set("TAG3D", c.options);
        written.clear();
        log.Lines.clear();
        EXPECT_FALSE(c.text ? Run_Text(1045, "TAG3D") : Run_Sheet(1045, "TAG3D"));
        EXPECT_TRUE(Logged().find(c.said) != std::string::npos) << Logged();
        EXPECT_EQ(log.Has("ERROR: Unable to add 3D tags."), c.unable) << Logged();
        EXPECT_TRUE(written.empty());
    }
}

}  // namespace
