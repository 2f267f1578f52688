// Flow lines (228): paths chained from consecutive rows, from the sheet and from a text file
// (the file's columns chosen by name) with the same scene; Python reads each path's segments.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

using C = TGlyph_Column;

// Runs command 228 over small tables and reads the chained cylinders back from the saved scene.
// The fixture binds sheet columns 2 to 6 to the five options, and each test then fills the sheet.
// Where a scene is expected, Sheet_And_Text_Agree runs both sources and hands the sheet's scene to
// Python. The failing runs reuse the rows filled last and change only options, so the scene list
// and the log have to be emptied before each of them.
class Flow_Lines_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "PATH_COLUMN", "COLOR_COLUMN"};
        for (int i = 0; i < 5; ++i) Write_Opt_Int(nullptr, "FLOWLINE", keys[i], 2 + i);
        Set("FLOWLINE", {{"RADIUS", "0.5"}});
    }
};

TEST_F(Flow_Lines_Env, RowsSharingAPathNameAreChainedInOrder)
{
    // A row that is left out does not break the chain around it: the point at X 20 joins X 30
    // across the row without a path, and X 30 joins X 40 across the row without an X. Only a row
    // with another path name ends a chain.
    Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Path"}, {"Color"}},
         {{"0", "0", "0", "A", "1"},
          {"10", "0", "0", "A", "2"},
          {"0", "5", "0", "B", "7"},
          {"0", "6", "0", "a", "7"},
          {"0", "7", "1", "a", "3"},
          {"20", "0", "0", "A", "1"},
          {"1", "1", "1", "", "5"},
          {"30", "0", "0", "A", "4"},
          {"", "0", "0", "A", "9"},
          {"40", "0", "0", "A", ""}});
    Python_Checks(Sheet_And_Text_Agree(228, "FLOWLINE", "Flowlines"), R"(
paths = group('Flowlines')[0].findall('CYLINDERS')
# A name that comes back after another path starts a second element; case tells paths apart;
# a one-point path is an empty element; rows without a path or a coordinate are left out.
assert [p.find('NAME').text for p in paths] == ['Path: A', 'Path: B', 'Path: a', 'Path: A'], paths
def segments(p):
    return [(vertices(c), color(c), float(c.find('RADIUS').text)) for c in p.findall('CYLINDER')]
assert segments(paths[0]) == [([(0, 0, 0), (10, 0, 0)], 2, 0.5)], segments(paths[0])
assert segments(paths[1]) == []
assert segments(paths[2]) == [([(0, 6, 0), (0, 7, 1)], 3, 0.5)], segments(paths[2])
# A segment takes the colour of its far end; a blank colour is black.
assert segments(paths[3]) == [([(20, 0, 0), (30, 0, 0)], 4, 0.5), ([(30, 0, 0), (40, 0, 0)], 0, 0.5)], segments(paths[3])
assert all(p.find('CAPPED').get('Enabled') == 'true' for p in paths)
)");
}

TEST_F(Flow_Lines_Env, TheColourColumnIsOptionalThePathColumnIsNot)
{
    Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Path"}},
         {{"0", "0", "0", "P"}, {"0", "0", "5", "P"}});
    // The fixture left this at 6, a column that this table, filled only in columns 2 to 5, does
    // not define.
    Write_Opt_Int(nullptr, "FLOWLINE", "COLOR_COLUMN", 0);
    Python_Checks(Sheet_And_Text_Agree(228, "FLOWLINE", "Flowlines"), R"(
cs = group('Flowlines')[0].find('CYLINDERS').findall('CYLINDER')
assert [(vertices(c), color(c)) for c in cs] == [([(0, 0, 0), (0, 0, 5)], 0)]
)");

    struct TCase {
        const char* name;
        bool text;
        std::map<std::string, std::string> options;
        const char* said;
    };
    // Options carry over from case to case, so PATH_COLUMN is still 0 in the second one. That case
    // reads the file instead, whose four columns end well before 9.
    const std::vector<TCase> cases = {
        {"no path column", false, {{"PATH_COLUMN", "0"}},
         "Warning: A required datasheet column is invalid or undefined (column 0)"},
        {"the file's path column outside the file", true, {{"ASCII_G_COLUMN", "9"}},
         "Warning: Choose all required columns within the source file."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set("FLOWLINE", c.options);
        // The successful comparison above left two scenes in the list, which would make the
        // emptiness check below fail.
        written.clear();
        log.Lines.clear();
        EXPECT_FALSE(c.text ? Run_Text(228, "FLOWLINE") : Run_Sheet(228, "FLOWLINE"));
        EXPECT_TRUE(Logged().find(c.said) != std::string::npos) << Logged();
        EXPECT_TRUE(written.empty());
    }
}

}  // namespace
