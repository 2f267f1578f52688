// The column maps that the glyph commands build from a file's column choices by name: the text
// and workbook keys, the defaults (position + 1), the optional and required columns, and the
// units given to coordinate and elevation columns.

#include "tests/compilers/glyphs/Glyph_Env.h"

#include "compilers/glyphs/Glyph_Rows.h"

namespace {

// Calls the two column map builders directly, without running a glyph command, and compares the
// sheet columns they return. A choice is a position in the file counted from 1, and the map holds
// that position plus 1. Inline_Column_Map builds the whole map, while Coordinate_Column_Map adds
// to one that already holds X, Y and Z. Both read their choices from the stored options, which
// outlive a case, so the loops put the options back before applying those of the next case.
class Column_Map_Env : public Glyph_Env {};

TEST_F(Column_Map_Env, KeysDefaultsAndRequiredColumns)
{
    // A loaded source of eight file columns: sheet columns 2 to 9.
    std::vector<TGlyph_Column> eight(8, TGlyph_Column{"c"});
    Fill(eight, {{"1", "2", "3", "4", "5", "6", "7", "8"}});
    // Columns 0 to 9 exist, so position 8 (column 9) is the last valid choice, and position 9 is
    // already outside the file.
    sheet->SetColCount(10);
    struct TCase {
        const char* name;
        int command;
        const char* section;
        std::map<std::string, std::string> options;
        std::vector<int> map;  // empty: refused
        const char* said;
    };
    // A choice of 0 or one past the file turns into -1 when the column is optional and refuses the
    // map when it is required. In the second case 8 becomes 9, 1 becomes 2, and the name at 9
    // becomes -1. In the workbook case EXCEL_EXTRA_COLUMN_0 fills map index 4 and
    // EXCEL_EXTRA_COLUMN_3 index 7, while ASCII_G_COLUMN is ignored because DATA_SOURCE is 2.
    // Command 527 asks for thirteen columns, so from eight it gets five entries of -1.
    const std::vector<TCase> cases = {
        {"828 text defaults", 828, "V_TANKS", {{"DATA_SOURCE", "1"}}, {2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {"828 text keys by name; the name column is optional", 828, "V_TANKS",
         {{"DATA_SOURCE", "1"}, {"ASCII_G_COLUMN", "8"}, {"ASCII_HEIGHT_COLUMN", "1"}, {"ASCII_ID_COLUMN", "9"}},
         {2, 3, 4, 9, 2, 7, 8, -1}, ""},
        {"828 workbook keys: EXCEL_ names, then EXCEL_EXTRA_COLUMN_ + (position - 4)", 828, "V_TANKS",
         {{"DATA_SOURCE", "2"}, {"EXCEL_G_COLUMN", "8"}, {"EXCEL_EXTRA_COLUMN_0", "1"}, {"EXCEL_EXTRA_COLUMN_3", "0"},
          {"ASCII_G_COLUMN", "2"}},
         {2, 3, 4, 9, 2, 7, 8, -1}, ""},
        {"828 without a colour column", 828, "V_TANKS", {{"DATA_SOURCE", "1"}, {"ASCII_COLOR_COLUMN", "0"}}, {},
         "Warning: Choose all required columns within the source file."},
        {"527 past the file: the title is required, the faces are not", 527, "PICCUBE",
         {{"DATA_SOURCE", "1"}, {"ASCII_HEIGHT_COLUMN", "6"}},
         {2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1, -1, -1}, ""},
        {"527 workbook title past the file", 527, "PICCUBE", {{"DATA_SOURCE", "2"}, {"EXCEL_EXTRA_COLUMN_2", "12"}},
         {}, "Warning: Choose all required columns within the source file."},
        {"228 defaults; the colour column is optional", 228, "FLOWLINE",
         {{"DATA_SOURCE", "1"}, {"ASCII_COLOR_COLUMN", "9"}}, {2, 3, 4, 5, -1}, ""},
        {"544 text keys by name", 544, "PRISMGRAM",
         {{"DATA_SOURCE", "1"}, {"ASCII_MAX_AZIMUTH_COLUMN", "8"}, {"ASCII_LENGTH_COLUMN", "1"}}, {2, 3, 4, 5, 9, 2},
         ""},
        {"544 workbook: every column is required", 544, "PRISMGRAM",
         {{"DATA_SOURCE", "2"}, {"EXCEL_EXTRA_COLUMN_1", "0"}}, {},
         "Warning: Choose all required directional data columns within the source file."},
        {"819 needs all four", 819, "URCHINGRAM", {{"DATA_SOURCE", "1"}, {"ASCII_G_COLUMN", "20"}}, {},
         "Warning: Choose all required directional data columns within the source file."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These are the default positions for the keys that several cases change. A key missing
        // from this list, such as ASCII_LENGTH_COLUMN, keeps its value for the later cases of its
        // section.
        Set(c.section, {{"ASCII_G_COLUMN", "4"}, {"ASCII_HEIGHT_COLUMN", "5"}, {"ASCII_ID_COLUMN", "8"},
                        {"ASCII_COLOR_COLUMN", "7"}, {"EXCEL_G_COLUMN", "4"}, {"EXCEL_EXTRA_COLUMN_0", "5"},
                        {"EXCEL_EXTRA_COLUMN_2", "7"}, {"EXCEL_EXTRA_COLUMN_3", "8"}});
        Set(c.section, c.options);
        log.Lines.clear();
        std::vector<int> map;
        EXPECT_EQ(Glyph_Rows::Inline_Column_Map(c.command, c.section, *sheet, map), !c.map.empty());
        // A refused call must also leave the map empty, since the expected map is empty then.
        EXPECT_EQ(map, c.map);
        // Cases that expect no message do not look at the log.
        if (*c.said) {
            EXPECT_TRUE(log.Has(c.said)) << Logged();
        }
    }
    EXPECT_FALSE(Glyph_Rows::Has_Inline_Map(809));
}

TEST_F(Column_Map_Env, CoordinateSourcesAddTheirColumnsAfterXYZ)
{
    // Eight file columns; the loader has already chosen X, Y and Z (sheet columns 2, 3, 4).
    std::vector<TGlyph_Column> eight(8, TGlyph_Column{"c"});
    Fill(eight, {{"1", "2", "3", "4", "5", "6", "7", "8"}});
    sheet->SetColCount(10);
    struct TCase {
        const char* name;
        int command;
        const char* section;
        std::map<std::string, std::string> options;
        std::vector<int> map;  // empty: refused
        const char* said;
    };
    // A blank value makes a key fall back to its default position. DATA_SOURCE is not in the list
    // because each case writes it; a case that changes a further key has to add that key here.
    const auto Reset = [](const std::string& section) {
        for (const char* k : {"ASCII_G_COLUMN", "EXCEL_G_COLUMN", "ASCII_DIRECTION_COLUMN", "ASCII_LENGTH_COLUMN",
                              "ASCII_ID_COLUMN", "ASCII_COLOR_COLUMN", "EXCEL_EXTRA_COLUMN_0", "EXCEL_EXTRA_COLUMN_2",
                              "EXCEL_EXTRA_COLUMN_4"})
            Write_Opt_String(nullptr, section, k, "");
    };
    const char* const lacking = "Warning: Choose direction, inclination and length columns within the source file.";
    // Command 521 adds one column and 539 adds five. The 539 defaults, positions 4 to 8, become
    // columns 5 to 9. In its workbook case EXCEL_EXTRA_COLUMN_0 is the direction, 8 giving 9, and
    // EXCEL_EXTRA_COLUMN_4 the colour, 1 giving 2. Direction, inclination and length are required,
    // so 0 or 9 for one of them refuses the map.
    const std::vector<TCase> cases = {
        {"521 text: the fourth column, default 4", 521, "PERIMETER_3D", {{"DATA_SOURCE", "1"}}, {2, 3, 4, 5}, ""},
        {"521 workbook key", 521, "PERIMETER_3D", {{"DATA_SOURCE", "2"}, {"EXCEL_G_COLUMN", "7"}, {"ASCII_G_COLUMN", "2"}},
         {2, 3, 4, 8}, ""},
        {"521 outside the file", 521, "PERIMETER_3D", {{"DATA_SOURCE", "1"}, {"ASCII_G_COLUMN", "9"}}, {},
         "Warning: Coordinate columns are outside the ASCII file."},
        {"539 text defaults: position + 4", 539, "POINTERS", {{"DATA_SOURCE", "1"}}, {2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {"539 text keys by name; name and colour optional", 539, "POINTERS",
         {{"DATA_SOURCE", "1"}, {"ASCII_LENGTH_COLUMN", "1"}, {"ASCII_ID_COLUMN", "0"}, {"ASCII_COLOR_COLUMN", "9"}},
         {2, 3, 4, 5, 6, 2, -1, -1}, ""},
        {"539 workbook: EXCEL_EXTRA_COLUMN_ + position from 0", 539, "POINTERS",
         {{"DATA_SOURCE", "2"}, {"EXCEL_EXTRA_COLUMN_0", "8"}, {"EXCEL_EXTRA_COLUMN_4", "1"},
          {"ASCII_DIRECTION_COLUMN", "2"}},
         {2, 3, 4, 9, 6, 7, 8, 2}, ""},
        {"539 without a direction", 539, "POINTERS", {{"DATA_SOURCE", "1"}, {"ASCII_DIRECTION_COLUMN", "0"}}, {},
         lacking},
        {"539 workbook length outside the file", 539, "POINTERS", {{"DATA_SOURCE", "2"}, {"EXCEL_EXTRA_COLUMN_2", "9"}},
         {}, lacking},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset(c.section);
        Set(c.section, c.options);
        log.Lines.clear();
        // The builder expects the three coordinate columns to be there and appends after them.
        std::vector<int> map = {2, 3, 4};
        EXPECT_EQ(Glyph_Rows::Coordinate_Column_Map(c.command, c.section, *sheet, map), !c.map.empty());
        // After a refusal just the message is checked; what the map then holds is left open.
        if (!c.map.empty()) {
            EXPECT_EQ(map, c.map);
        } else {
            EXPECT_TRUE(log.Has(c.said)) << Logged();
        }
    }
    // The fourth wall column and the arrow length take the output Z units, the angles none.
    for (const auto& [command, section, z_column] : {std::tuple{521, "PERIMETER_3D", 5}, std::tuple{539, "POINTERS", 7}}) {
        SCOPED_TRACE(command);
        // The sheet is filled anew for each command: column 5 has Z units under 521 and must have
        // none under 539.
        Fill(eight, {{"1", "2", "3", "4", "5", "6", "7", "8"}});
        sheet->SetColCount(10);
        Reset(section);
        Write_Opt_String(nullptr, section, "DATA_SOURCE", "1");
        std::vector<int> map = {2, 3, 4};
        ASSERT_TRUE(Glyph_Rows::Coordinate_Column_Map(command, section, *sheet, map));
        // Columns 2 to 4 belong to the loader, so the check starts after them.
        for (int c = 5; c < 10; ++c)
            EXPECT_EQ(sheet->ColUnit[static_cast<std::size_t>(c)], c == z_column ? Project_Out_Z_Units() : Units_Undefined)
                << c;
    }
    EXPECT_FALSE(Glyph_Rows::Has_Coordinate_Map(809));
}

TEST_F(Column_Map_Env, CoordinateAndElevationColumnsGetTheOutputUnits)
{
    std::vector<TGlyph_Column> eight(8, TGlyph_Column{"c"});
    Fill(eight, {{"1", "2", "3", "4", "5", "6", "7", "8"}});
    Write_Opt_Int(nullptr, "V_TANKS", "DATA_SOURCE", 1);
    std::vector<int> map;
    ASSERT_TRUE(Glyph_Rows::Inline_Column_Map(828, "V_TANKS", *sheet, map));
    // If the project's Z units were undefined, the elevation columns could not be told from those
    // that get no units.
    ASSERT_NE(Project_Out_Z_Units(), Units_Undefined);
    // The list follows map positions: two horizontal coordinates, four values in Z units, then two
    // columns without units.
    const std::vector<TVN_Units> expected = {Project_Out_XY_Units(), Project_Out_XY_Units(), Project_Out_Z_Units(),
                                             Project_Out_Z_Units(),  Project_Out_Z_Units(),  Project_Out_Z_Units(),
                                             Units_Undefined,        Units_Undefined};
    // Looking up the sheet column through the map keeps the check tied to the meaning of a column
    // and not to its place.
    for (std::size_t p = 0; p < expected.size(); ++p)
        EXPECT_EQ(sheet->ColUnit[static_cast<std::size_t>(map[p])], expected[p]) << p;
}

}  // namespace
