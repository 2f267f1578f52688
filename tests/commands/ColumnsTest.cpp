// Datasheet column keys per command: the built rows, table rows, input kinds and the keys of
// external files.

#include "commands/Command_Columns.h"

#include <gtest/gtest.h>

namespace {

// The expected rows are typed out here instead of being taken from the table under test, so a
// changed key, title or count has to be changed here as well.
TEST(Command_Columns, CountsAndSectionsPerCommand)
{
    // Only the count and both ends of a row are held. For 89 that means 14 keys: X_COLUMN first,
    // COLUMN_12 last, and a last title of "Component 12".
    struct Case {
        int command;
        const char* section;
        size_t keys;
        int xy, z, required;
        const char* first_key;
        const char* last_key;
        const char* last_title;
    };
    const Case cases[] = {
        {89, "MULTIVAR", 14, 2, 0, 2, "X_COLUMN", "COLUMN_12", "Component 12"},
        {531, "MULTIVAR", 16, 2, 0, 2, "X_COLUMN", "SIZE_COLUMN", "Size"},
        {1018, "MULTIVAR", 15, 2, 0, 2, "X_COLUMN", "LAYER_NAME_COLUMN", "Layer Name"},
        {1019, "SPINDLEGRAM", 15, 2, 0, 2, "X_COLUMN", "SAMPLE_ID_COLUMN", "Sample ID"},
        {1061, "DENDROGRAM", 15, 2, 0, 2, "X_COLUMN", "TITLE_COLUMN", "Title"},
        {772, "SURVEY", 12, 2, 1, 0, "STATION_X_COLUMN", "TARGET_HEIGHT_COLUMN", "Target Height"},
        {773, "SURVEY", 16, 2, 1, 0, "STATION_X_COLUMN", "PANEL_POINT_4_COLUMN", "Panel Point 4"},
        {774, "SURVEY", 15, 2, 1, 0, "STATION_X_COLUMN", "COLOR_COLUMN", "Color"},
        {776, "SURVEY", 12, 2, 1, 0, "STATION_X_COLUMN", "TARGET_HEIGHT_COLUMN", "Target Height"},
        {970, "AML_IMPORT", 12, 2, 1, 12, "X_COLUMN", "TD_COLUMN", "Total Drilled Depth"},
        {373, "GE_C", 9, 2, 0, 2, "X_COLUMN", "FILL_Z_COLUMN", "Fill Color Value"},
        {374, "GE_C", 9, 2, 0, 2, "X_COLUMN", "FILL_Z_COLUMN", "Fill Color Value"},
        {451, "LITH_MODEL_XY", 1, 0, 0, 1, "G_VALUE_COL", "G_VALUE_COL", "G-Value"},
        {200, "HYDROCHEM", 24, 0, 0, 8, "NA_COLUMN", "SAMPLE_Z_COLUMN", "Z (Elevation)"},
        {1024, "HYDROCHEM", 24, 0, 0, 8, "NA_COLUMN", "SAMPLE_Z_COLUMN", "Z (Elevation)"},
        {332, "H_TANKS", 9, 4, 3, 8, "X1_COLUMN", "ID_COLUMN", "ID"},
        {1098, "INFRASTRUCTURE_QUICK", 5, 2, 1, 2, "X_COLUMN", "NAME_COLUMN", "Name"},
    };
    for (const Case& c : cases) {
        const TCommand_Input_Columns r = Get_Command_Input_Columns(c.command);
        EXPECT_EQ(r.Section, c.section) << c.command;
        // The sizes are asserted because front() and back() on an empty vector are undefined. A
        // wrong count therefore ends the test at that command and the later rows are not run.
        ASSERT_EQ(r.Keys.size(), c.keys) << c.command;
        ASSERT_EQ(r.Titles.size(), c.keys) << c.command;
        EXPECT_EQ(r.XY_Count, c.xy) << c.command;
        EXPECT_EQ(r.Z_Count, c.z) << c.command;
        EXPECT_EQ(r.Required_Count, c.required) << c.command;
        EXPECT_EQ(r.Keys.front(), c.first_key) << c.command;
        EXPECT_EQ(r.Keys.back(), c.last_key) << c.command;
        EXPECT_EQ(r.Titles.back(), c.last_title) << c.command;
    }
}

TEST(Command_Columns, CommandsWithoutARowAndOutputsThatHeldEarlierAnswers)
{
    // The outputs start with leftovers, so an early return that leaves them alone shows up: the
    // three counts would still add up to 27.
    std::string section = "OLD";
    std::vector<std::string> keys{"A"}, titles{"B"};
    int xy = 9, z = 9, required = 9;
    for (int n : {0, 93, 5000}) {
        Get_Command_Input_Columns(n, section, keys, titles, xy, z, required);
        EXPECT_EQ(section, "");
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(titles.empty());
        EXPECT_EQ(xy + z + required, 0);
    }
    // The same variables are filled again after being emptied. Positions count from 0, so the
    // components follow two coordinate keys and take positions 2 to 13. The key number is padded
    // to two digits, the title number is not.
    Get_Command_Input_Columns(1019, section, keys, titles, xy, z, required);
    EXPECT_EQ(keys[2], "COLUMN_01");
    EXPECT_EQ(titles[2], "Component 1");
    EXPECT_EQ(titles[13], "Component 12");
}

TEST(Command_Columns, InputKinds)
{
    struct Case {
        int command, kind;
    };
    // Kind 0 goes with the commands that have no row, such as 93. Having a row does not settle the
    // kind: 451 has one and is kind 5, while 89 and 774 are kind 10.
    for (const Case& c : {Case{0, 0}, Case{93, 0}, Case{385, 1}, Case{1091, 1}, Case{842, 2}, Case{1082, 3}, Case{814, 4},
                          Case{451, 5}, Case{801, 5}, Case{959, 6}, Case{523, 7}, Case{393, 8}, Case{396, 8},
                          Case{828, 9}, Case{89, 10}, Case{774, 10}, Case{1098, 10}, Case{370, 10}}) {
        EXPECT_EQ(Command_Input_Kind(c.command), c.kind) << c.command;
    }
}

TEST(Command_Columns, KeysOfExternalFiles)
{
    // The usual key is the row key behind "ASCII_". Two commands depart from it for one key each:
    // 1083 for Y_COLUMN and 12 for Z_COLUMN.
    EXPECT_EQ(Ascii_Column_Key(1083, "Y_COLUMN"), "ASCII_STATION_Y_COLUMN");
    EXPECT_EQ(Ascii_Column_Key(1083, "X_COLUMN"), "ASCII_X_COLUMN");
    EXPECT_EQ(Ascii_Column_Key(12, "Z_COLUMN"), "ASCII_EXTRA_Z_COLUMN");
    EXPECT_EQ(Ascii_Column_Key(12, "Y_COLUMN"), "ASCII_Y_COLUMN");

    // These calls take a position in the command's row, counted from 0. For 1083 positions 1 and 4
    // must give different keys, or two inputs would share one stored column.
    EXPECT_EQ(External_Text_Column_Key(1083, 1), "ASCII_Y_COLUMN");
    EXPECT_EQ(External_Text_Column_Key(1083, 4), "ASCII_STATION_Y_COLUMN");  // row key Y_COLUMN at position 4
    EXPECT_EQ(External_Text_Column_Key(1083, 3), "ASCII_G_COLUMN");
    EXPECT_EQ(External_Text_Column_Key(191, 5), "ASCII_COLOR_COLUMN");
    EXPECT_EQ(External_Workbook_Column_Key(773, 12), "EXCEL_PANEL_POINT_1_COLUMN");
    // The number of an extra column is the position less 4: 11 gives 7 and 12 gives 8. The twelve
    // keys of 772 end at position 11, so position 12 lies past its row and still gets a key.
    EXPECT_EQ(External_Workbook_Column_Key(773, 11), "EXCEL_EXTRA_COLUMN_7");
    EXPECT_EQ(External_Workbook_Column_Key(772, 12), "EXCEL_EXTRA_COLUMN_8");
    EXPECT_EQ(External_Workbook_Column_Key(200, 2), "EXCEL_Z_COLUMN");
}

}  // namespace
