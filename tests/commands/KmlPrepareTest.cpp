// Output kind 3: which writer a command gets, from which datasheet, and when finishing fails.

#include "commands/KML_Writers.h"
#include "commands/Master_Outputs.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The tests register a recording writer for a command, write the options that choose its source,
// call Prepare_Output(3) and then look at what the writer's factory was given. The fixture's
// single TMade carries those facts: the factory overwrites it and the writer counts its zippings
// in it through a reference, so they can still be read after the writer is gone. Finish_Output(3)
// has to follow on the same TMaster_Outputs, because its answer depends on what preparing left
// there. The column units are copied while the writer is being made, so no test has to follow the
// grid pointer later; it is only compared.
struct TMade {
    int Command = 0;
    TSuperGrid* Grid = nullptr;
    int Grid_Columns = 0;
    std::string Title;
    TKML_Source_Columns Columns;
    int Zipped = 0;
    std::vector<TVN_Units> Units;  // of the grid's columns when the writer was made
};

// Records what it was made with; zipping answers as told.
class TRecording_Writer : public IKML_Output {
public:
    // Keeps a reference, not a copy, so the TMade passed in must outlive the writer.
    TRecording_Writer(TMade& m, bool ok) : made(m), ok_(ok) {}
    bool Zip_And_Display() override
    {
        ++made.Zipped;
        return ok_;
    }
    TMade& made;
    bool ok_;
};

}  // namespace

class KML_Prepare : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        // The tests share one writer registry. The first test needs it empty, because it expects
        // command 384 to have no writer.
        Clear_KML_Writers();
    }
    void TearDown() override
    {
        // The registered factories capture this fixture, so they must be gone before it is
        // destroyed.
        Clear_KML_Writers();
        Output_Env::TearDown();
    }
    // The factory gets zip_ok by value and the fixture by pointer. Registering a command a second
    // time replaces its writer, which is how a later registration can make the packing fail.
    void Register(int command, const std::string& section, const std::string& title, bool zip_ok = true)
    {
        Register_KML_Writer(command, {section, title,
                                      [this, zip_ok](int c, TSuperGrid* g, const std::string& t,
                                                     const TKML_Source_Columns& cols) -> std::unique_ptr<IKML_Output> {
                                          // Assigning a whole new TMade also clears Units and sets
                                          // Zipped back to 0, so nothing recorded for an earlier
                                          // writer is left. A null grid is recorded with 0
                                          // columns.
                                          made = TMade{c, g, g ? g->ColCount() : 0, t, cols, 0, {}};
                                          // The null test stands in the loop condition, so a
                                          // writer made without a grid leaves Units empty.
                                          for (int k = 0; g && k < g->ColCount(); ++k)
                                              made.Units.push_back(g->ColUnit[static_cast<std::size_t>(k)]);
                                          return std::make_unique<TRecording_Writer>(made, zip_ok);
                                      }});
    }
    // Points a command's section at a text file instead of the main datasheet. 32 is the character
    // code of the space that separates the values in these sources.
    void Ascii(const std::string& section, const std::string& file)
    {
        Write_Opt_Int(nullptr, section, "DATA_SOURCE", 1);
        Write_Opt_String(nullptr, section, "ASCII_FILE", file);
        Write_Opt_Int(nullptr, section, "ASCII_DELIMITER", 32);
    }
    TMade made;
    TSuperGrid main_sheet{Generic_Personality};
};

TEST_F(KML_Prepare, CommandsWithoutARowOrAWriter)
{
    // 408 has no row: no writer, no message, and finishing does nothing.
    TMaster_Outputs m;
    m.Command = 408;
    m.Prepare_Output(3);
    EXPECT_FALSE(m.KML);
    EXPECT_TRUE(m.Finish_Output(3));
    EXPECT_TRUE(log.Lines.empty()) << ::testing::PrintToString(log.Lines);

    // A row whose family has not registered its writer.
    TMaster_Outputs n;
    // SetUp emptied the registry, so 384 has its row but no writer. Unlike 408 above, this is
    // reported and makes finishing fail.
    n.Command = 384;
    n.Prepare_Output(3);
    EXPECT_TRUE(log.Has_Line_Containing("Error: The KML writer of command 384 is not built yet."));
    EXPECT_FALSE(n.Finish_Output(3));
}

TEST_F(KML_Prepare, TheMainDatasheetOrTheFileSource)
{
    // No source options are written for GE_ICONS, so the command keeps to the main datasheet.
    Register(390, "GE_ICONS", "Points");
    {
        TMaster_Outputs m;
        m.Command = 390;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        ASSERT_TRUE(m.KML);
        EXPECT_EQ(made.Grid, &main_sheet);
        EXPECT_EQ(made.Title, "Points");
        EXPECT_FALSE(made.Columns.From_File);
        EXPECT_TRUE(m.Finish_Output(3));
        EXPECT_EQ(made.Zipped, 1);
        // Finishing releases the writer; the zip count above is still readable because it lives in
        // the fixture.
        EXPECT_FALSE(m.KML);
    }
    // 393 reads its key list from the ASCII file: four required columns, the rest optional.
    Register(393, "GE_LINES", "Lines");
    Ascii("GE_LINES", Write_Source("lines.txt", "1 2 3 4\n5 6 7 8\n"));
    {
        TMaster_Outputs m;
        m.Command = 393;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        ASSERT_TRUE(m.KML) << ::testing::PrintToString(log.Lines);
        EXPECT_NE(made.Grid, &main_sheet);
        EXPECT_TRUE(made.Columns.From_File);
        // A file column n is grid column n + 1, so the required file columns 1 to 4 give 2 to 5.
        // The five optional keys lie beyond the four columns of the file and give -1.
        EXPECT_EQ(made.Columns.Line_Columns, (std::vector<int>{2, 3, 4, 5, -1, -1, -1, -1, -1}));
    }
    // A packing that fails fails the command.
    Register(390, "GE_ICONS", "Points", false);
    TMaster_Outputs m;
    m.Command = 390;
    m.SuperGrid = &main_sheet;
    m.Prepare_Output(3);
    EXPECT_FALSE(m.Finish_Output(3));
}

TEST_F(KML_Prepare, NoWriterFromABadSourceFailsTheCommand)
{
    struct Case {
        int command;
        const char* section;
        const char* file;   // source text, or null for a missing file
        const char* line;   // expected message
    } cases[] = {
        {390, "GE_ICONS", nullptr, ""},
        {405, "GE_POLYLINE", "1 2\n3 4\n", "Warning: Coordinate columns are outside the ASCII file."},
        {401, "GE_PIPELINES", "1 2\n3 4\n", "Warning: Choose valid pipeline color and radius columns."},
        {393, "GE_LINES", "1 2\n3 4\n", "Warning: Choose all required columns within the source file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Register(c.command, c.section, "T");
        // A null text gives the path of a file that is never written, so the source cannot be
        // opened.
        Ascii(c.section, c.file ? Write_Source(std::string(c.section) + ".txt", c.file) : tmp.file("missing.txt"));
        // Clears the record, so that Command still being 0 below proves that the factory was not
        // called.
        made = TMade{};
        TMaster_Outputs m;
        m.Command = c.command;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        EXPECT_FALSE(m.KML);
        EXPECT_EQ(made.Command, 0);
        // No writer is also what 408 gets, but there finishing succeeds. Here a writer was wanted
        // and could not be made, so the command fails.
        EXPECT_FALSE(m.Finish_Output(3));
        if (*c.line) EXPECT_TRUE(log.Has_Line_Containing(c.line)) << ::testing::PrintToString(log.Lines);
    }
}

// The value-column and image sources: each key of the command's list is read in order, optional
// ones outside the file give -1, and a missing required one makes no writer.
TEST_F(KML_Prepare, KeyListsOfValueAndImageSources)
{
    struct Case {
        const char* what;
        int command;
        const char* section;
        const char* ini;   // further options of the section
        const char* file;  // the source
        std::vector<int> columns;  // empty: no writer, with the line below
        const char* line;
    };
    // Expected values are grid columns, one more than the file column. In the second 384 case
    // ASCII_X_COLUMN=2 gives 3 and ASCII_G_COLUMN=3 gives 4, while the other keys keep their own
    // positions. Options outlive a case: both 384 cases write X and G themselves, so a further one
    // has to do the same.
    const std::vector<Case> cases = {
        {"384 with only its G column", 384, "GE_FLYOVER1", "ASCII_G_COLUMN=1\nASCII_X_COLUMN=9\n", "5\n6\n",
         {-1, -1, -1, 2, -1, -1, -1}, ""},
        {"384 reads the others where they are", 384, "GE_FLYOVER1", "ASCII_G_COLUMN=3\nASCII_X_COLUMN=2\n",
         "1 2 3 4 5 6 7\n", {3, 3, 4, 4, 6, 7, 8}, ""},
        {"375 with uniform radius and thickness", 375, "GE_STRIKE_DIP", "[DISKS]\nUNIFORM_RADIUS=1\nUNIFORM_THICKNESS=1\n",
         "1 2 3 4\n", {2, 3, 4, 5, -1, -1, -1}, ""},
        {"375 without a uniform radius needs its column", 375, "GE_STRIKE_DIP", "[DISKS]\nUNIFORM_THICKNESS=1\n",
         "1 2 3 4\n", {}, "Warning: Choose all required columns within the source file."},
        {"412 with every column", 412, "GE_TUBES", "", "1 2 3 4 5 6 7 8 9 10\n", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         ""},
        {"395 needs its height", 395, "GE_PARABOLAS", "", "1 2 3 4 5 6\n", {},
         "Warning: Choose all required columns within the source file."},
        {"414 without a name", 414, "GE_VPICS_2", "ASCII_NAME_COLUMN=20\n", "1 2 3 4 5 6 7 8\n",
         {2, 3, 4, 5, 6, -1, 8, 9}, ""},
        {"413 needs its name, not its address", 413, "GE_VIRTUAL_TOUR", "", "1 2 3 4\n", {},
         "Warning: Choose all required image columns within the source file."},
        {"413 without an address", 413, "GE_VIRTUAL_TOUR", "", "1 2 3 4 5\n", {2, 3, 4, 5, 6, -1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same warning, so a line left by an earlier case would satisfy a
        // later one.
        log.Lines.clear();
        Register(c.command, c.section, "T");
        Ascii(c.section, Write_Source(std::string(c.section) + ".txt", c.file));
        // The section's extra options; a line opening another section goes there.
        std::string section = c.section;
        std::stringstream lines(c.ini);
        // An empty text yields no line at all, so the body is skipped. The lines must not be
        // blank, since front() needs a character, and each option needs its equals sign.
        for (std::string line; std::getline(lines, line);) {
            if (line.front() == '[') {
                // Drops the two brackets: "[DISKS]" has 7 characters, and the 5 from position 1
                // give "DISKS". The options after it go to that section.
                section = line.substr(1, line.size() - 2);
                continue;
            }
            const std::size_t eq = line.find('=');
            Write_Opt_String(nullptr, section, line.substr(0, eq), line.substr(eq + 1));
        }
        made = TMade{};
        TMaster_Outputs m;
        m.Command = c.command;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        if (c.columns.empty()) {
            EXPECT_FALSE(m.KML);
            EXPECT_TRUE(log.Has_Line_Containing(c.line)) << ::testing::PrintToString(log.Lines);
        } else {
            ASSERT_TRUE(m.KML) << ::testing::PrintToString(log.Lines);
            EXPECT_EQ(made.Columns.Line_Columns, c.columns);
        }
        // Start the next case from the defaults.
        Write_Opt_String(nullptr, "DISKS", "UNIFORM_RADIUS", "0");
        Write_Opt_String(nullptr, "DISKS", "UNIFORM_THICKNESS", "0");
    }
}

// The coordinate columns take the project's output XY units; strike and dip, the camera's
// third and fourth columns and sizes do not.
TEST_F(KML_Prepare, SourceColumnsTakeTheirUnits)
{
    ASSERT_NE(Project, nullptr);
    const TVN_Units xy = Project->OutXYUnits(), z = Project->OutZUnits();
    // If both units were equal, the checks could not tell an XY column from a Z column.
    ASSERT_NE(xy, z);
    struct Case {
        int command;
        const char* section;
        // Grid columns, again one more than the file column: 2 and 3 are the first two values of a
        // source line.
        std::vector<int> xy_columns, z_columns, plain_columns;
    };
    const std::vector<Case> cases = {
        {393, "GE_LINES", {2, 3, 4, 5}, {9, 10}, {6, 7, 8}},
        {375, "GE_STRIKE_DIP", {2, 3}, {6, 7}, {4, 5, 8}},
        {384, "GE_FLYOVER1", {2, 3}, {4, 5}, {6, 7, 8}},
        {409, "GE_RASTER_LABELS", {2, 3}, {6}, {4, 5}},
        {380, "GE_FLOAT_ANIMATE_INPUT", {2, 3, 4, 5}, {10}, {6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Register(c.command, c.section, "T");
        // Ten values a line put every column listed above inside the file, so no optional key
        // drops out.
        Ascii(c.section, Write_Source(std::string(c.section) + ".txt", "1 2 3 4 5 6 7 8 9 10\n"));
        made = TMade{};
        TMaster_Outputs m;
        m.Command = c.command;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        ASSERT_TRUE(m.KML) << ::testing::PrintToString(log.Lines);
        // The highest column looked at below is 10, so at least 11 units are needed before
        // indexing. This has to be an ASSERT, which stops the test here.
        ASSERT_GE(made.Units.size(), 11u);
        for (int k : c.xy_columns) EXPECT_EQ(made.Units[static_cast<std::size_t>(k)], xy) << k;
        for (int k : c.z_columns) EXPECT_EQ(made.Units[static_cast<std::size_t>(k)], z) << k;
        // Plain columns may have some other unit; the test only rules out the two project units.
        for (int k : c.plain_columns) {
            EXPECT_NE(made.Units[static_cast<std::size_t>(k)], xy) << k;
            EXPECT_NE(made.Units[static_cast<std::size_t>(k)], z) << k;
        }
    }
}
