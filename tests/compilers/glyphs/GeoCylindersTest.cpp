// Borehole cylinders (1054) from the datasheet: depths below the collar or elevations, intervals
// switched on by number, unreadable interval cells, the stem over the drawn intervals, labels and
// the spatial filter, and an interval column without units.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

using C = TGlyph_Column;

// Draws boreholes with command 1054 from the datasheet alone and compares their vertical extents
// in Python. The fixture binds the interval columns, sets the switches and fills four boreholes; a
// test then changes options or cells before it runs the command. Draw returns the path of the one
// saved scene, and Read_Boreholes goes in front of each check because it builds the holes
// dictionary that the checks index by borehole name.
class Geo_Cylinders_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        const std::map<std::string, int> keys = {
            {"ID_COLUMN", 2},  {"X_COLUMN", 3},  {"Y_COLUMN", 4},  {"Z_COLUMN", 5},   {"C01_TOP", 6},
            {"C01_BASE", 7},   {"C02_TOP", 8},   {"C02_BASE", 9},  {"C03_TOP", 10},   {"C03_BASE", 11},
            {"C07_TOP", 12},   {"C07_BASE", 13}};
        for (const auto& [k, v] : keys) Write_Opt_Int(nullptr, "GEOCYLINDERS", k, v);
        // C02 is off although B1 has the depths 1 and 2 in its cells, so a cylinder from 99 to 98
        // would show that the switch was ignored.
        Set("GEOCYLINDERS", {{"C01", "1"}, {"C02", "0"}, {"C03", "1"}, {"C07", "1"}, {"C01_Color", "255"},
                             {"C03_Color", "3"}, {"C07_Color", "7"}, {"RADIUS", "2"}, {"LABEL_OFFSET", "5"},
                             {"ELEVATIONS", "0"}, {"PLOT_IDS", "0"}});
        // With depths below the collar, B1 gives 100 - 10 = 90 and 100 - 25 = 75. The second row
        // has no ID and is named after its row number; its C03 gives 200 - 20 = 180 and 200 - 10 =
        // 190. B4 has a valid interval but no X, so it gets no group at all.
        Fill({{"ID"}, {"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"T1", C::Z}, {"B1", C::Z}, {"T2", C::Z},
              {"B2", C::Z}, {"T3", C::Z}, {"B3", C::Z}, {"T7", C::Z}, {"B7", C::Z}},
             {{"B1", "0", "0", "100", "10", "25", "1", "2", "", "", "", ""},
              {"", "50", "0", "200", "", "", "", "", "20", "10", "5", "abc"},
              {"B3", "100", "0", "50", "", "", "", "", "", "", "", ""},
              {"B4", "", "0", "50", "1", "2", "", "", "", "", "", ""}});
    }
    std::string Draw()
    {
        written.clear();
        EXPECT_TRUE(Run_Sheet(1054, "GEOCYLINDERS")) << Logged();
        // Callers take an empty path as nothing to read and leave out the Python step, so a failed
        // run is not reported a second time as a parse error.
        if (written.size() != 1) return {};
        // The XML check is made only where the tool is installed; --noout keeps it from printing
        // the whole scene.
        if (Have_Outside_Tool("xmllint")) {
            const TProgramResult r = RunProgram("xmllint", {"--noout", written[0]});
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return written[0];
    }
};

// Per borehole: its cylinders (top, base) in order, its stem and its label.
const char* const Read_Boreholes = R"(
holes = {}
for g in group('Boreholes')[0].findall('GROUP'):
    cyl = [tuple(v[2] for v in vertices(c.find('CYLINDER'))) for c in g.findall('CYLINDERS')]
    stem = [tuple(v[2] for v in vertices(l)) for l in g.findall('LINES')]
    labels = [(t.find('CAPTION').text, vertices(t)) for t in g.iter('TEXT_DATA')]
    holes[g.get('Name')] = (cyl, stem, labels)
)";

TEST_F(Geo_Cylinders_Env, IntervalsAndStemsOnTheBoreholeAxis)
{
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        const char* check;
    };
    // The stem runs from the lowest drawn elevation up to the collar, whichever end of an interval
    // that is. B1 starts at its base, 75, when the cells are depths, but at its top, 10, when the
    // same cells are elevations.
    const std::vector<TCase> cases = {
        {"depths below the collar; a top below its base is drawn as it is", {}, R"(
assert sorted(holes) == ['B1', 'B3', 'Row 2'], holes
assert holes['B1'][:2] == ([(90, 75)], [(75, 100)]), holes['B1']
# C03 only: C07's base cell is not a number.
assert holes['Row 2'][:2] == ([(180, 190)], [(180, 200)]), holes['Row 2']
# No interval: a stem of length 0 at the collar.
assert holes['B3'][:2] == ([], [(50, 50)]), holes['B3']
assert all(not h[2] for h in holes.values())
)"},
        {"elevations", {{"ELEVATIONS", "1"}}, R"(
assert holes['B1'][:2] == ([(10, 25)], [(10, 100)]), holes['B1']
)"},
        {"labels at the collar", {{"PLOT_IDS", "1"}}, R"(
assert holes['B1'][2] == [('B1', [(0, 0, 105), (0, 0, 100)])], holes['B1'][2]
assert holes['Row 2'][2][0][0] == 'Row 2'
)"},
        {"the spatial filter removes a whole borehole but keeps its group", {{"PLOT_IDS", "1"}}, R"(
assert holes['B3'] == ([], [], []), holes['B3']
assert holes['B1'][:2] == ([(90, 75)], [(75, 100)]), holes['B1']
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings outlive a case, and the label case leaves PLOT_IDS at 1, so both options go
        // back to 0 before the case applies its own.
        Set("GEOCYLINDERS", {{"ELEVATIONS", "0"}, {"PLOT_IDS", "0"}});
        Set("GEOCYLINDERS", c.options);
        // The case name decides whether the filter is on: renaming a case so that it gains or
        // loses the word "filter" changes what it tests.
        const bool filter = std::string(c.name).find("filter") != std::string::npos;
        // Written for every case, so the filter is explicitly off where it is not wanted. With the
        // limits -1 and 60, the boreholes at X 0 and 50 stay and B3 at X 100 loses its contents.
        Set("SPATIAL_FILTER", {{"ACTIVE", filter ? "1" : "0"}, {"X_FILTER", "1"}, {"X_MIN", "-1"}, {"X_MAX", "60"}});
        const std::string scene = Draw();
        if (!scene.empty()) Python_Checks(scene, std::string(Read_Boreholes) + c.check);
    }
}

TEST_F(Geo_Cylinders_Env, OnlyTheIntervalsSwitchedOnAreDrawnInTheirOrder)
{
    // C02 is already off, which leaves C03 and C07. The collar at 100 turns 5 and 6 into 95 and
    // 94, and 7 and 8 into 93 and 92; the gap in the numbers between 03 and 07 must not end the
    // search.
    Set("GEOCYLINDERS", {{"C01", "0"}});
    Fill({{"ID"}, {"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"T1", C::Z}, {"B1", C::Z}, {"T2", C::Z},
          {"B2", C::Z}, {"T3", C::Z}, {"B3", C::Z}, {"T7", C::Z}, {"B7", C::Z}},
         {{"B1", "0", "0", "100", "1", "2", "3", "4", "5", "6", "7", "8"}});
    const std::string scene = Draw();
    if (!scene.empty()) Python_Checks(scene, std::string(Read_Boreholes) + R"(
assert holes['B1'][0] == [(95, 94), (93, 92)], holes['B1']
)");
}

TEST_F(Geo_Cylinders_Env, AnIntervalColumnWithoutUnitsStopsTheCommand)
{
    // Column 10 is the top of C03, which is switched on. One such column is enough to refuse the
    // whole run, even though C01 and C07 keep their units.
    sheet->Define_Column(10, "T3", ctTEXT, Units_Undefined, taRightJustify);
    written.clear();
    EXPECT_FALSE(Run_Sheet(1054, "GEOCYLINDERS"));
    EXPECT_TRUE(Logged().find("Units must be specified for column") != std::string::npos) << Logged();
    EXPECT_TRUE(written.empty());
}

}  // namespace
