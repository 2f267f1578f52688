// Command data sources: source files, the coordinate and value loaders, the column maps of the
// commands, and results written back into workbooks (checked with ogrinfo) and ASCII files
// (checked with Python's csv module).

#include "commands/Command_Data_Source.h"

#include "core/Atomic_Output.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/commands/Source_Test_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Each test describes a source by writing options into a named section, then loads it by that
// section name. The units are fixed first, so the unit marks on loaded columns have known values.
class Data_Source : public Source_Env {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since proj is used right after it. The unit fields
        // are changed in a local copy, which is then handed back through Set_Unit_Fields.
        Source_Env::SetUp();
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_UTM_Feet;
        u.XYUnits = XY_UTM_Feet;
        proj->Set_Unit_Fields(u);
    }
    // The delimiter is stored as a character code: 32 is a blank, 44 a comma. Column options are
    // not touched, so a column chosen earlier in the section stays in force when a test switches
    // to another file.
    void Ascii(const std::string& section, const std::string& file, int delimiter = 32)
    {
        Write_Opt_Int(nullptr, section, "DATA_SOURCE", 1);
        Write_Opt_String(nullptr, section, "ASCII_FILE", file);
        Write_Opt_Int(nullptr, section, "ASCII_DELIMITER", delimiter);
    }
    // Source kind 2 is a workbook. With headings on, worksheet row 1 holds titles and the data
    // starts in row 2; with headings off, row 1 is already data.
    void Excel(const std::string& section, const std::string& file, bool headings = false)
    {
        Write_Opt_Int(nullptr, section, "DATA_SOURCE", 2);
        Write_Opt_String(nullptr, section, "EXCEL_FILE", file);
        Write_Opt_Bool(nullptr, section, "EXCEL_HEADINGS", headings);
    }
    // The section's source with its X column, read as the commands read it.
    std::unique_ptr<TSuperGrid> Load_Source(const std::string& section)
    {
        // A failed load is reported here but does not stop the test, and the pointer returned may
        // then be null. Callers assert on it before they use the grid.
        std::unique_ptr<TSuperGrid> grid;
        int column = 0;
        EXPECT_TRUE(Load_Value_Column_Source(section, grid, column, "X_COLUMN", 1)) << section;
        return grid;
    }
    // A source of the given number of blank-separated columns and two rows.
    std::string Columns_File(const std::string& name, int columns)
    {
        // Source column c holds c * 10, so a cell's value tells which column it came from. Four
        // columns give the line "10 20 30 40", written twice. The last value is followed by the
        // line end, not a blank, which avoids an empty fifth column.
        std::string line;
        for (int c = 1; c <= columns; ++c) line += std::to_string(c * 10) + (c < columns ? " " : "\n");
        return Write_Source(name, line + line);
    }
};

TEST(Data_Source_Codes, ColumnLettersAndDelimiterCodes)
{
    // Column letters count in 26s without a zero digit: 200 = 7 * 26 + 18 gives G and R, and 702 =
    // 26 * 26 + 26 is the last two-letter name. Zero and negative numbers give an empty text.
    const std::pair<int, const char*> letters[] = {{1, "A"},   {26, "Z"},  {27, "AA"},  {52, "AZ"}, {53, "BA"},
                                                   {200, "GR"}, {702, "ZZ"}, {703, "AAA"}, {0, ""},   {-4, ""}};
    for (const auto& [n, text] : letters) EXPECT_EQ(Excel_Column_Letters(n), text) << n;
    // Codes outside 1 to 4 give the null character. In the other direction a character without a
    // code, such as 124, the vertical bar, gives 0.
    const std::pair<int, char> codes[] = {{1, ','}, {2, '\t'}, {3, ';'}, {4, ' '}, {0, '\0'}, {7, '\0'}};
    for (const auto& [code, c] : codes) EXPECT_EQ(Delimiter_Code_To_Char(code), c) << code;
    const std::pair<int, int> back[] = {{44, 1}, {9, 2}, {59, 3}, {32, 4}, {124, 0}};
    for (const auto& [c, code] : back) EXPECT_EQ(Delimiter_Char_To_Code(c), code) << c;
}

TEST_F(Data_Source, RelativeSourceFilesAreLookedForInTheProjectFolder)
{
    // One points.txt lies in the project folder and another below the current folder, under
    // different relative paths, so each path can be found in one place only.
    std::filesystem::create_directories(project_folder + "data");
    Write_Bytes(project_folder + "data/points.txt", "1 2\n");
    const std::filesystem::path saved = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, because a failed ASSERT would return before that and leave later tests
    // in the wrong folder.
    std::filesystem::current_path(tmp.dir());
    std::filesystem::create_directories(tmp.file("local"));
    Write_Bytes(tmp.file("local/points.txt"), "1 2\n");
    struct Case {
        const char* value;
        std::string expected;
    };
    // A relative path found only below the current folder comes back as it was given. One found in
    // neither place is placed in the project folder, so a later message names a full path.
    // Absolute and empty values are not changed.
    const Case cases[] = {
        {"data/points.txt", project_folder + "data/points.txt"},
        {"local/points.txt", "local/points.txt"},
        {"nowhere/points.txt", project_folder + "nowhere/points.txt"},
        {"/abs/points.txt", "/abs/points.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Write_Opt_String(nullptr, "S", "ASCII_FILE", c.value);
        EXPECT_EQ(Read_Source_File_Option("S", "ASCII_FILE"), c.expected) << c.value;
    }
    std::filesystem::current_path(saved);
}

TEST_F(Data_Source, AsciiCoordinatesAreMarkedWithTheOutputUnits)
{
    // Grid column 1 is the row-use column, so source column n becomes grid column n + 1. With no
    // column options written, the defaults 1 to 4 come back as 2 to 5.
    Ascii("GRIDDING", Columns_File("xyz.txt", 4));
    std::unique_ptr<TSuperGrid> grid;
    int x, y, z, g;
    ASSERT_TRUE(Load_XYZ_Source("GRIDDING", true, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_EQ((std::vector<int>{x, y, z, g}), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(grid->Cells(2, 1), "10");
    EXPECT_EQ(grid->Cells(5, 2), "40");
    // X and Y carry the project's output units. Z gets the linear unit that belongs to them, feet
    // for UTM feet.
    EXPECT_EQ(grid->ColUnit[2], XY_UTM_Feet);
    EXPECT_EQ(grid->ColUnit[3], XY_UTM_Feet);
    EXPECT_EQ(grid->ColUnit[4], Linear_Feet);
    EXPECT_EQ(grid->Unitz.XY_Units, XY_UTM_Feet);

    // The same column twice is allowed for an ASCII source; 0 names the row-use column.
    Write_Opt_Int(nullptr, "GRIDDING", "ASCII_Y_COLUMN", 1);
    Write_Opt_Int(nullptr, "GRIDDING", "ASCII_Z_COLUMN", 0);
    // Both choices go through the same shift by one: Y = 1 becomes 2, the same as X, and Z = 0
    // becomes 1. G is not asked for in this call, so it comes back as -1.
    ASSERT_TRUE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_EQ((std::vector<int>{x, y, z, g}), (std::vector<int>{2, 2, 1, -1}));

    // Y and Z go back to 2 and 3 first, so that the two-column file fails for its missing third
    // column and not because of the earlier choices.
    Write_Opt_Int(nullptr, "GRIDDING", "ASCII_Y_COLUMN", 2);
    Write_Opt_Int(nullptr, "GRIDDING", "ASCII_Z_COLUMN", 3);
    Ascii("GRIDDING", Columns_File("xy.txt", 2));
    EXPECT_FALSE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Coordinate columns are outside the ASCII file."));
    EXPECT_EQ(grid, nullptr);
    // The flag before the option name makes Z optional. The same file then loads, and -1 stands
    // for the absent column.
    ASSERT_TRUE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, true, "DATA_SOURCE"));
    EXPECT_EQ(z, -1);

    Ascii("GRIDDING", tmp.file("missing.txt"));
    EXPECT_FALSE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: GRIDDING data-source file does not exist: " + tmp.file("missing.txt")));

    TParticles points;
    // The second argument is the source kind, 1 for ASCII. ASCII_Z_COLUMN still says 3 and the
    // file has two columns, yet the load succeeds, as only X and Y are needed for points.
    Ascii("GRIDDING", Columns_File("xy2.txt", 2));
    EXPECT_TRUE(Load_XY_Source_To_Particles("GRIDDING", 1, points));
    EXPECT_EQ(points.Population, 2);
}

TEST_F(Data_Source, ValueColumnAndTitleLines)
{
    const std::string file = Write_Source("sieve.csv", "Size,Passing\n0.5,10\n1.0,25\n");
    Ascii("SIEVE", file, 44);
    std::unique_ptr<TSuperGrid> grid;
    int column = 0;
    // No column is stored for the section, so the default 2 applies and comes back as grid column
    // 3. The titles of a SIEVE file go to grid row 0, which leaves row 1 for the first values.
    ASSERT_TRUE(Load_Value_Column_Source("SIEVE", grid, column, "VALUE_COLUMN", 2));
    EXPECT_EQ(column, 3);
    EXPECT_EQ(grid->Cells(2, 0), "Size");
    EXPECT_EQ(grid->Cells(2, 1), "0.5");

    Ascii("HISTOGRAM", file, 44);
    // The same file read for another section keeps its first line as data in row 1. The section
    // name makes the difference here, as no heading option is written.
    ASSERT_TRUE(Load_Value_Column_Source("HISTOGRAM", grid, column, "VALUE_COLUMN", 1));
    EXPECT_EQ(grid->Cells(2, 1), "Size");

    // The stored 3 takes the place of the default 1 and lies past the two columns of the file. The
    // refusal also clears the grid left by the load before, so a caller cannot go on with old
    // data.
    Write_Opt_Int(nullptr, "HISTOGRAM", "ASCII_VALUE_COLUMN", 3);
    EXPECT_FALSE(Load_Value_Column_Source("HISTOGRAM", grid, column, "VALUE_COLUMN", 1));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Choose a value column within the source file."));
    EXPECT_EQ(grid, nullptr);
}

TEST_F(Data_Source, ColumnMapsOfTheCommands)
{
    std::unique_ptr<TSuperGrid> grid;
    std::vector<int> map;

    // 693: ten inputs, three required, the others called for by the display options.
    Ascii("SOLID_DISPLAY_POINTS", Columns_File("five.txt", 5));
    // The map has one entry per input, in row order. The five columns fill the first five inputs
    // as 2 to 6. The defaults of the other inputs lie past the file, which gives -1 and is
    // accepted as long as nothing calls for them.
    ASSERT_TRUE(Load_Command_Data_Source(693, "SOLID_DISPLAY_POINTS", grid, map));
    EXPECT_EQ(map, (std::vector<int>{2, 3, 4, 5, 6, -1, -1, -1, -1, -1}));
    EXPECT_EQ(grid->ColUnit[2], XY_UTM_Feet);
    EXPECT_EQ(grid->ColUnit[4], Linear_Feet);
    EXPECT_EQ(grid->ColUnit[5], Units_Undefined);
    EXPECT_EQ(grid->ColUnit[6], Linear_Feet);  // the size column

    struct Rule {
        const char* section;
        const char* key;
        int value;
        const char* missing_title;
    };
    const Rule rules[] = {
        {"SOLID_DISPLAY_POINTS", "COLOR_METHOD", 3, "Color Table Value"},
        {"SOLID_DISPLAY_POINTS", "COLOR_METHOD", 2, "Color Value"},
        {"SOLID_DISPLAY_POINTS", "SIZING_METHOD", 2, "Size Value"},
        {"SOLID_DISPLAY_POINTS", "INCLUDE_LABELS", 1, "Label"},
    };
    // Each rule calls for an input whose column lies past the five in the file. The missing title
    // is different for every rule, so a message left in the log by an earlier one cannot satisfy
    // the check.
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.key);
        Write_Opt_Int(nullptr, r.section, r.key, r.value);
        EXPECT_FALSE(Load_Command_Data_Source(693, "SOLID_DISPLAY_POINTS", grid, map));
        EXPECT_TRUE(log.Has_Line_Containing(std::string("Warning: Select a valid source column for ") + r.missing_title));
        EXPECT_EQ(grid, nullptr);
        // SIMPLE overrides every display rule.
        Write_Opt_Bool(nullptr, "SOLID_DISPLAY_POINTS", "SIMPLE", true);
        EXPECT_TRUE(Load_Command_Data_Source(693, "SOLID_DISPLAY_POINTS", grid, map));
        // Both options are put back, so that the next rule is tested alone. With SIMPLE left on,
        // its load would succeed.
        Write_Opt_Bool(nullptr, "SOLID_DISPLAY_POINTS", "SIMPLE", false);
        Write_Opt_Int(nullptr, r.section, r.key, 0);
    }
    // A table-based display needs its lookup column (position 3, the G column key) and no other.
    Write_Opt_Int(nullptr, "SOLID_DISPLAY_POINTS", "COLOR_METHOD", 2);
    // COLOR_METHOD 2 was refused for this file in the loop above. The table switch is read from
    // the POINTS_3D section, not from the section of the command, and lifts that demand.
    Write_Opt_Bool(nullptr, "POINTS_3D", "TABLE_BASED", true);
    EXPECT_TRUE(Load_Command_Data_Source(693, "SOLID_DISPLAY_POINTS", grid, map));
    // Column 9 lies past the five-column file, so the one input still needed is now missing.
    Write_Opt_Int(nullptr, "SOLID_DISPLAY_POINTS", "ASCII_G_COLUMN", 9);
    EXPECT_FALSE(Load_Command_Data_Source(693, "SOLID_DISPLAY_POINTS", grid, map));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Select a valid source column for Table Lookup"));

    // 809: the image column is needed only for images, the radius unless it is uniform.
    Ascii("TUBES", Columns_File("eight.txt", 8));
    // Ten inputs meet eight columns, so the last two have none. Of these only the radius is called
    // for by default, and a uniform radius removes the need for it.
    EXPECT_FALSE(Load_Command_Data_Source(809, "TUBES", grid, map));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Select a valid source column for Radius"));
    Write_Opt_Bool(nullptr, "TUBES", "UNIFORM_RADIUS", true);
    ASSERT_TRUE(Load_Command_Data_Source(809, "TUBES", grid, map));
    EXPECT_EQ(map, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, -1, -1}));
    // This command has two coordinate pairs, in grid columns 2 to 5, followed by two elevations in
    // 6 and 7.
    for (int c : {2, 3, 4, 5}) EXPECT_EQ(grid->ColUnit[static_cast<std::size_t>(c)], XY_UTM_Feet) << c;
    for (int c : {6, 7}) EXPECT_EQ(grid->ColUnit[static_cast<std::size_t>(c)], Linear_Feet) << c;
    // Draw type 3 calls for the image column, which the file does not have. Both options are reset
    // below before the radius gets a column of its own.
    Write_Opt_Int(nullptr, "TUBES", "DRAW_TYPE", 3);
    EXPECT_FALSE(Load_Command_Data_Source(809, "TUBES", grid, map));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Select a valid source column for Image"));
    Write_Opt_Int(nullptr, "TUBES", "DRAW_TYPE", 0);
    Write_Opt_Bool(nullptr, "TUBES", "UNIFORM_RADIUS", false);
    // Source column 3 is grid column 4, which also serves as a coordinate by default. When two
    // inputs share a column, the radius decides its unit: it was marked UTM feet in the load
    // before and is now linear feet.
    Write_Opt_Int(nullptr, "TUBES", "ASCII_RADIUS_COLUMN", 3);
    ASSERT_TRUE(Load_Command_Data_Source(809, "TUBES", grid, map));
    EXPECT_EQ(map[9], 4);
    EXPECT_EQ(grid->ColUnit[4], Linear_Feet);

    // 1083: the optional station X and Y (the latter under its own key) are coordinates.
    Ascii("WINDROSE", Columns_File("wind.txt", 5));
    Write_Opt_Int(nullptr, "WINDROSE", "ASCII_STATION_Y_COLUMN", 4);
    // The station Y is set to source column 4, the default place of the station X, so both map to
    // grid column 5. The three inputs before them are not coordinates and get no unit.
    ASSERT_TRUE(Load_Command_Data_Source(1083, "WINDROSE", grid, map));
    EXPECT_EQ(map, (std::vector<int>{2, 3, 4, 5, 5}));
    EXPECT_EQ(grid->ColUnit[2], Units_Undefined);
    EXPECT_EQ(grid->ColUnit[5], XY_UTM_Feet);
    Ascii("WINDROSE", Columns_File("wind3.txt", 3));
    // The stored station Y column 4 now lies past the three columns. As the station is optional,
    // this gives -1 instead of a refusal.
    ASSERT_TRUE(Load_Command_Data_Source(1083, "WINDROSE", grid, map));
    EXPECT_EQ(map, (std::vector<int>{2, 3, 4, -1, -1}));
    // ASCII_Y_COLUMN belongs to the direction here, not to the station. The direction is required,
    // and 0 does not count as a column for it, unlike Z in the coordinate loader, which accepts 0.
    Write_Opt_Int(nullptr, "WINDROSE", "ASCII_Y_COLUMN", 0);
    EXPECT_FALSE(Load_Command_Data_Source(1083, "WINDROSE", grid, map));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Select a valid source column for Direction"));
}

TEST_F(Data_Source, AsciiWriteBackKeepsTheTitleLineAndQuotesOnlyWhatNeedsIt)
{
    const std::string file = Write_Source("sieve.csv", "Size,Passing\n0.5,10\n1.0,25\n");
    Ascii("SIEVE", file, 44);
    std::unique_ptr<TSuperGrid> source = Load_Source("SIEVE");
    ASSERT_TRUE(source);
    TSuperGrid result;
    Fill(result, {{"90"}, {"75"}});
    // The lists name the data rows, the result columns, the target columns and their titles.
    // Result column 2 is the first with values, as column 1 is the row-use column. Target 0 asks
    // for the next free column, here the third.
    ASSERT_TRUE(Write_Results_To_Source("SIEVE", *source, result, {1, 2}, {2}, {0}, {"Retained"}, false));
    EXPECT_TRUE(log.Has_Line_Containing("Results written to " + file));
    // The file is rewritten as a whole, so lines that ended in a bare line feed now end in
    // carriage return and line feed, the untouched ones included.
    EXPECT_EQ(Read_Bytes(file), "Size,Passing,Retained\r\n0.5,10,90\r\n1.0,25,75\r\n");
    EXPECT_EQ(Python_CSV_Rows(file), (TText_Table{{"Size", "Passing", "Retained"}, {"0.5", "10", "90"}, {"1.0", "25", "75"}}));
    // Read again, the first row is still the title line.
    source = Load_Source("SIEVE");
    ASSERT_TRUE(source);
    // The added third source column is grid column 4, and its title is back in row 0. Had the
    // title line been lost, row 1 would no longer hold "0.5".
    EXPECT_EQ(source->Cells(4, 0), "Retained");
    EXPECT_EQ(source->Cells(2, 1), "0.5");

    // Blank-separated text: a value with a blank and an empty value keep their places.
    const std::string blank = Write_Source("points.txt", "1 2 \"a b\"\n3 \"\" c\n");
    Ascii("POINTS", blank);
    source = Load_Source("POINTS");
    ASSERT_TRUE(source);
    TSuperGrid values;
    Fill(values, {{"5"}, {"6"}});
    ASSERT_TRUE(Write_Results_To_Source("POINTS", *source, values, {1, 2}, {2}, {0}, {"Z"}, false));
    // POINTS has no title line, so the title "Z" is not written. The quotes around "a b" and the
    // empty value have to stay: without them the blank would split the first into two columns, and
    // the second could no longer be told from a run of blanks.
    EXPECT_EQ(Read_Bytes(blank), "1 2 \"a b\" 5\r\n3 \"\" c 6\r\n");
    EXPECT_EQ(Python_CSV_Rows(blank, " "), (TText_Table{{"1", "2", "a b", "5"}, {"3", "", "c", "6"}}));
}

TEST_F(Data_Source, InterruptedAsciiWriteBackLeavesTheSourceAsItWas)
{
    const std::string file = Write_Source("source.txt", "1 2\n3 4\n");
    Ascii("POINTS", file);
    std::unique_ptr<TSuperGrid> source = Load_Source("POINTS");
    ASSERT_TRUE(source);
    TSuperGrid result;
    Fill(result, {{"7"}, {"8"}});
    TAtomic_Write_Hooks hooks;
    // The rename is the step that puts the finished new file in place of the source. Making it
    // fail with an I/O error shows that the source is not touched before that point.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    // The hooks apply beyond this test, so the earlier ones are put back right after the write and
    // before any check.
    const TAtomic_Write_Hooks saved = Set_Atomic_Write_Hooks(hooks);
    const bool written = Write_Results_To_Source("POINTS", *source, result, {1, 2}, {2}, {0}, {"Z"}, false);
    Set_Atomic_Write_Hooks(saved);
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Has_Line_Containing("Error writing results: "));
    EXPECT_EQ(Read_Bytes(file), "1 2\n3 4\n");
    // The folder listing shows that no half-finished temporary file stays behind. It is sorted
    // because the comparison should not depend on the order of the listing.
    std::vector<std::string> left = tmp.names();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"config", "data", "source.txt"}));
}

// Workbooks are checked through the GDAL programs, so a mistake shared by the reading and the
// writing code of the program cannot hide itself.
class Workbook_Source : public Data_Source {
protected:
    void SetUp() override
    {
        Data_Source::SetUp();
        REQUIRE_OUTSIDE(Have_Ogr_Tools(), "ogr2ogr and ogrinfo", "gdal-bin");
    }
    // A sheet used over A1:D20 (a title row and 19 rows) and a second sheet.
    std::string Two_Sheet_Book(const std::string& name)
    {
        // Data row r is worksheet row r + 1: row 2 holds 1, 2.5, x1 and 1. Column C is text and
        // the others are numbers. Four used columns make E, column 5, the first free one.
        std::string csv = "A,B,C,D\n";
        for (int r = 1; r <= 19; ++r)
            csv += std::to_string(r) + "," + std::to_string(r * 2) + ".5,x" + std::to_string(r) + "," + std::to_string(r) + "\n";
        return Make_Workbook(name, {{"Data", csv}, {"Other", "P,Q\nfoo,7\nbar,8.5\n"}});
    }
    // Results for the 19 rows: r + 0.25 in column 2, -r in column 3.
    static void Fill_Results(TSuperGrid& result)
    {
        // Values start in result column 2, as in a loaded grid. Column 2 has fractions and column
        // 3 whole negative numbers, so the two can be told apart by value and by type.
        for (int r = 1; r <= 19; ++r) {
            result.Add(2, r, std::to_string(r) + ".25");
            result.Add(3, r, std::to_string(-r));
        }
    }
    static std::vector<int> Data_Rows()
    {
        std::vector<int> rows;
        for (int r = 1; r <= 19; ++r) rows.push_back(r);
        return rows;
    }
};

TEST_F(Workbook_Source, CoordinatesFromAWorksheet)
{
    const std::string book = Two_Sheet_Book("coords.xlsx");
    Excel("GRIDDING", book, true);
    std::unique_ptr<TSuperGrid> grid;
    int x, y, z, g;
    // The worksheet columns are shifted by one like those of a text file. Column C is text and
    // still loads as Z, so the loader checks where the columns lie and not what the cells hold.
    ASSERT_TRUE(Load_XYZ_Source("GRIDDING", true, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_EQ((std::vector<int>{x, y, z, g}), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(grid->Cells(3, 1), "2.5");
    EXPECT_EQ(grid->ColUnit[2], XY_UTM_Feet);
    EXPECT_EQ(grid->ColUnit[4], Linear_Feet);
    EXPECT_EQ(grid->ColUnit[5], Units_Undefined);

    // Y = 1 is the same column as X. An ASCII source accepts this, a worksheet does not, and 5 is
    // refused because the sheet has four columns.
    Write_Opt_Int(nullptr, "GRIDDING", "EXCEL_Y_COLUMN", 1);
    EXPECT_FALSE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Choose distinct Excel coordinate columns."));
    EXPECT_EQ(grid, nullptr);
    Write_Opt_Int(nullptr, "GRIDDING", "EXCEL_Y_COLUMN", 5);
    EXPECT_FALSE(Load_XYZ_Source("GRIDDING", false, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Choose coordinate columns within the Excel worksheet: " + book));
    Write_Opt_Int(nullptr, "GRIDDING", "EXCEL_Y_COLUMN", 2);
    // G is checked against the coordinates by a rule of its own: Y is back at 2, and G now names
    // the same column.
    Write_Opt_Int(nullptr, "GRIDDING", "EXCEL_G_COLUMN", 2);
    EXPECT_FALSE(Load_XYZ_Source("GRIDDING", true, grid, x, y, z, g, false, "DATA_SOURCE"));
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Choose a separate G column within the Excel worksheet."));

    TParticles points;
    // The G column still clashes with Y, but points use X and Y only, so the load succeeds. The
    // title row is not counted, which leaves 19 points.
    EXPECT_TRUE(Load_XY_Source_To_Particles("GRIDDING", 2, points));
    EXPECT_EQ(points.Population, 19);
}

TEST_F(Workbook_Source, ResultsGoToTheNextFreeColumnsAndTheOtherSheetStays)
{
    struct Case {
        std::vector<int> columns;
        int predicted, residual;  // worksheet columns the two results land in
    };
    // With two zeros the results take E and F in order. With 0 and 5 the residual claims column 5
    // by name, so the free choice for the predicted value has to skip it and take 6.
    const Case cases[] = {{{0, 0}, 5, 6}, {{0, 5}, 6, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns[0]) + "," + std::to_string(c.columns[1]));
        const std::string book = Two_Sheet_Book("book" + std::to_string(c.columns[1]) + ".xlsx");
        // Both sheets are dumped before the write, since the write changes the book in place and
        // nothing else keeps the earlier state.
        const TSheet_Dump data_before = Ogrinfo_Sheet(book, "Data");
        const TSheet_Dump other_before = Ogrinfo_Sheet(book, "Other");
        // With the driver's own typing too: its numbers must stay number cells.
        const std::string other_typed = RunProgram(Ogr_Tool("ogrinfo"), {"-ro", "-al", book, "Other"}).out;
        Excel("TREND", book, true);
        std::unique_ptr<TSuperGrid> source = Load_Source("TREND");
        ASSERT_TRUE(source);
        TSuperGrid result;
        Fill_Results(result);
        Write_Opt_Int(nullptr, "TREND", "EXCEL_PREDICTED_COLUMN", c.columns[0]);
        Write_Opt_Int(nullptr, "TREND", "EXCEL_RESIDUAL_COLUMN", c.columns[1]);
        // The target columns come from the two options written above. The last arguments are the
        // result columns of the predicted value and the residual.
        ASSERT_TRUE(Write_Residuals_To_Source("TREND", *source, result, Data_Rows(), 2, 3));
        EXPECT_TRUE(log.Has_Line_Containing("Results written to " + book));

        // The dump is keyed by worksheet row and column, both from 1. Titles are in row 1, so data
        // row 1 is found in row 2 and data row 19 in row 20.
        TSheet_Dump data = Ogrinfo_Sheet(book, "Data");
        EXPECT_EQ(data[1][c.predicted], "Predicted Value");
        EXPECT_EQ(data[1][c.residual], "Residual");
        EXPECT_EQ(data[2][c.predicted], "1.25");
        EXPECT_EQ(data[20][c.residual], "-19");
        // With the two new columns taken out, the sheet must equal the earlier dump cell by cell.
        // The loop goes by reference because it erases from the dump itself.
        for (auto& [row, cells] : data) {
            cells.erase(c.predicted);
            cells.erase(c.residual);
        }
        EXPECT_EQ(data, data_before);
        EXPECT_EQ(Ogrinfo_Sheet(book, "Other"), other_before);
        EXPECT_EQ(RunProgram(Ogr_Tool("ogrinfo"), {"-ro", "-al", book, "Other"}).out, other_typed);
        // The other sheet holds 7 and 8.5 in column Q. This makes sure that the typed listing does
        // show numbers, as two equal listings of text cells would prove nothing.
        EXPECT_NE(other_typed.find("Q: Real"), std::string::npos) << other_typed;
        // Numbers are number cells: the driver's own typing sees a real column under a title.
        const TProgramResult typed = RunProgram(Ogr_Tool("ogrinfo"), {"-ro", "-al", "-so", book, "Data"});
        EXPECT_NE(typed.out.find("Residual: Integer"), std::string::npos) << typed.out;
        EXPECT_NE(typed.out.find("Predicted Value: Real"), std::string::npos) << typed.out;
    }
}

TEST_F(Workbook_Source, WithoutHeadingsRowOneTakesTheFirstValueAndTextStaysText)
{
    const std::string book = Two_Sheet_Book("plain.xlsx");
    Excel("COLUMN_MERGE", book, false);
    std::unique_ptr<TSuperGrid> source = Load_Source("COLUMN_MERGE");
    ASSERT_TRUE(source);
    TSuperGrid result;
    Fill(result, {{"007"}, {"a,b"}});
    // Without headings data row 1 is worksheet row 1, so there is no row for the title "Merged"
    // and it is not written.
    ASSERT_TRUE(Write_Results_To_Source("COLUMN_MERGE", *source, result, {1, 2}, {2}, {0}, {"Merged"}, false));
    TSheet_Dump data = Ogrinfo_Sheet(book, "Data");
    // As a number cell this would read 7. The leading zeros survive only if the value is stored as
    // text.
    EXPECT_EQ(data[1][5], "007");
    EXPECT_EQ(data[2][5], "a,b");
    // Both cells carry a style with the text number format "@" (built-in format 49).
    const TProgramResult formats = RunProgram(Python(), {"-c", R"PY(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
sheet = z.read('xl/worksheets/sheet1.xml').decode()
xfs = re.search(r'<cellXfs[^>]*>(.*?)</cellXfs>', z.read('xl/styles.xml').decode(), re.S).group(1)
xfs = re.findall(r'<xf\b[^>]*>', xfs)
for ref in ('E1', 'E2'):
    s = int(re.search(r'<c r="%s"[^>]*\bs="(\d+)"' % ref, sheet).group(1))
    print(ref, re.search(r'numFmtId="(\d+)"', xfs[s]).group(1))
)PY", book});
    // The style number of a cell is an index into the cellXfs list, and the entry found there
    // names the number format. The script follows both steps for E1 and E2.
    EXPECT_EQ(formats.out, "E1 49\nE2 49\n") << formats.err;
}

TEST_F(Workbook_Source, OverwrittenFormulasDropTheCalculationChainAndSharedOnesAreRefused)
{
    const std::string book = Two_Sheet_Book("formulas.xlsx");
    // E2 holds a formula, E3 the formula that E4 shares; the chain lists all three.
    const TProgramResult added = RunProgram(Python(), {"-c", R"PY(
import sys, zipfile
src = sys.argv[1]
parts = {}
with zipfile.ZipFile(src) as z:
    for n in z.namelist(): parts[n] = z.read(n).decode()
s = parts['xl/worksheets/sheet1.xml']
s = s.replace('</row>\n<row r="3">', '<c r="E2"><f>A2*2</f><v>2</v></c></row>\n<row r="3">', 1)
s = s.replace('</row>\n<row r="4">', '<c r="E3"><f t="shared" ref="E3:E4" si="0">A3*2</f><v>4</v></c></row>\n<row r="4">', 1)
s = s.replace('</row>\n<row r="5">', '<c r="E4"><f t="shared" si="0"/><v>6</v></c></row>\n<row r="5">', 1)
parts['xl/worksheets/sheet1.xml'] = s
parts['xl/calcChain.xml'] = '<?xml version="1.0" encoding="UTF-8"?><calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="E2" i="1"/><c r="E3"/><c r="E4"/></calcChain>'
parts['[Content_Types].xml'] = parts['[Content_Types].xml'].replace('</Types>', '<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
rels = 'xl/_rels/workbook.xml.rels'
parts[rels] = parts[rels].replace('</Relationships>', '<Relationship Id="rIdChain" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
with zipfile.ZipFile(src, 'w', zipfile.ZIP_DEFLATED) as z:
    for n, t in parts.items(): z.writestr(n, t)
)PY", book});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    // E3 is A3 * 2 with A3 = 2. Reading 4 here proves that the formulas got into the sheet;
    // otherwise the refusal below would be tested on a book without any.
    ASSERT_EQ(Ogrinfo_Sheet(book, "Data")[3][5], "4");

    Excel("TREND", book, true);
    std::unique_ptr<TSuperGrid> source = Load_Source("TREND");
    ASSERT_TRUE(source);
    TSuperGrid result;
    Fill_Results(result);
    const std::string bytes = Read_Bytes(book);
    // Data rows 1 and 2 are worksheet rows 2 and 3, so the write would reach E3, which holds the
    // formula text that E4 refers to. Replacing it would leave E4 without a formula. The whole
    // write is refused, including E2, which could have been replaced.
    EXPECT_FALSE(Write_Results_To_Source("TREND", *source, result, {1, 2}, {2}, {5}, {"P"}, true));
    EXPECT_TRUE(log.Has_Line_Containing("Error writing results: The worksheet cell E3 holds a formula that other cells use"));
    EXPECT_EQ(Read_Bytes(book), bytes);

    // Row 1 alone reaches only E2, an ordinary formula, and the value takes its place.
    ASSERT_TRUE(Write_Results_To_Source("TREND", *source, result, {1}, {2}, {5}, {"P"}, true));
    EXPECT_EQ(Ogrinfo_Sheet(book, "Data")[2][5], "1.25");
    const TProgramResult listing = RunProgram(Python(), {"-c", R"PY(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print('calcChain' in ' '.join(z.namelist()), 'calcChain' in z.read('[Content_Types].xml').decode(),
      'calcChain' in z.read('xl/_rels/workbook.xml.rels').decode(), z.testzip())
)PY", book});
    // The chain listed E2, which no longer holds a formula. The part has to go together with its
    // content type and its relationship, because an entry for an absent part makes a broken
    // package. None from testzip means that every part passed its checksum.
    EXPECT_EQ(listing.out, "False False False None\n") << listing.err;
}

TEST_F(Workbook_Source, RefusedWriteBacksLeaveTheWorkbookUnchanged)
{
    const std::string book = Two_Sheet_Book("refused.xlsx");
    const std::string bytes = Read_Bytes(book);
    Excel("TREND", book, true);
    std::unique_ptr<TSuperGrid> source = Load_Source("TREND");
    ASSERT_TRUE(source);
    TSuperGrid result;
    Fill_Results(result);
    struct Case {
        std::vector<int> columns;
        std::string error;
    };
    // A worksheet has 16384 columns, so 16385 is the first number past the end. 0 is valid as the
    // next free column, and -1 is not.
    const Case cases[] = {
        {{3, 3}, "Choose distinct worksheet output columns."},
        {{-1, 0}, "Choose a valid worksheet output column."},
        {{16385, 0}, "Choose a valid worksheet output column."},
    };
    for (const Case& c : cases) {
        // Two cases expect the same message, so the log is emptied each time. Otherwise the line
        // from the second case would satisfy the third.
        log.Lines.clear();
        EXPECT_FALSE(Write_Results_To_Source("TREND", *source, result, Data_Rows(), {2, 3}, c.columns, {"P", "R"}, false));
        EXPECT_TRUE(log.Has_Line_Containing("Error writing results: " + c.error)) << c.error;
        EXPECT_EQ(Read_Bytes(book), bytes);
    }
    // Excel keeps a file named "~$" and the book name beside a workbook that is open. Its presence
    // alone is enough for the refusal, though the book itself could be written.
    Write_Bytes(tmp.file("~$refused.xlsx"), "lock");
    EXPECT_FALSE(Write_Residuals_To_Source("TREND", *source, result, Data_Rows(), -1, 3));
    EXPECT_TRUE(log.Has_Line_Containing("Error writing results: Workbook is read-only or already open for editing."));
    EXPECT_EQ(Read_Bytes(book), bytes);
}

}  // namespace
