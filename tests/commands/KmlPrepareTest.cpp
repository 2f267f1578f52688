// Output kind 3: which writer a command gets, from which datasheet, and when finishing fails.

#include "commands/KML_Writers.h"
#include "commands/Master_Outputs.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

namespace {

struct TMade {
    int Command = 0;
    TSuperGrid* Grid = nullptr;
    int Grid_Columns = 0;
    std::string Title;
    TKML_Source_Columns Columns;
    int Zipped = 0;
};

// Records what it was made with; zipping answers as told.
class TRecording_Writer : public IKML_Output {
public:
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
        Clear_KML_Writers();
    }
    void TearDown() override
    {
        Clear_KML_Writers();
        Output_Env::TearDown();
    }
    void Register(int command, const std::string& section, const std::string& title, bool zip_ok = true)
    {
        Register_KML_Writer(command, {section, title,
                                      [this, zip_ok](int c, TSuperGrid* g, const std::string& t,
                                                     const TKML_Source_Columns& cols) -> std::unique_ptr<IKML_Output> {
                                          made = TMade{c, g, g ? g->ColCount() : 0, t, cols, 0};
                                          return std::make_unique<TRecording_Writer>(made, zip_ok);
                                      }});
    }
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
    n.Command = 384;
    n.Prepare_Output(3);
    EXPECT_TRUE(log.Has_Line_Containing("Error: The KML writer of command 384 is not built yet."));
    EXPECT_FALSE(n.Finish_Output(3));
}

TEST_F(KML_Prepare, TheMainDatasheetOrTheFileSource)
{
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
        Ascii(c.section, c.file ? Write_Source(std::string(c.section) + ".txt", c.file) : tmp.file("missing.txt"));
        made = TMade{};
        TMaster_Outputs m;
        m.Command = c.command;
        m.SuperGrid = &main_sheet;
        m.Prepare_Output(3);
        EXPECT_FALSE(m.KML);
        EXPECT_EQ(made.Command, 0);
        EXPECT_FALSE(m.Finish_Output(3));
        if (*c.line) EXPECT_TRUE(log.Has_Line_Containing(c.line)) << ::testing::PrintToString(log.Lines);
    }
}
