/*
 * Lets a command take its input from a text file or a workbook instead of the datasheet, and
 * writes its results back to the same file. The loaders read the file into a temporary grid, turn
 * the column numbers stored in the options into grid columns, check them and mark their units.
 * Source column n lies in grid column n + 1, because the imported data start at grid column 2.
 * Loaders report trouble in the log and return false, and the writers' exceptions are turned into
 * the same form at one entry point. The section's DATA_SOURCE option normally decides between
 * workbook and text, for reading as well as writing.
 */
#include "commands/Command_Data_Source.h"

#include "commands/Command_Columns.h"
#include "commands/Output_Files.h"
#include "commands/Table_Import.h"
#include "commands/Workbook_Writer.h"
#include "commands/Xls_Import.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <filesystem>
#include <optional>

namespace {

void Log(const std::string& line) { Current_Logger->Add(line); }

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

void Fill_Unit_Record(TSuperGrid& grid)
{
    // Without an open project the grid keeps the unit record it was created with.
    if (Project) Project->SetUnitZFromProjectOut(grid.Unitz);
}

TVN_Units Out_XY_Units() { return Project ? Project->OutXYUnits() : Units_Undefined; }
TVN_Units Out_Z_Units() { return Project ? Project->OutZUnits() : Units_Undefined; }

void Mark(TSuperGrid& grid, int column, TVN_Units unit)
{
    // A column outside the unit table, such as -1 for a coordinate that is not used, is ignored.
    if (column >= 0 && column <= TSuperGrid::Max_Columns) grid.ColUnit[static_cast<std::size_t>(column)] = unit;
}

// The value 2 means a workbook; any other value, also a missing option, means a text file.
bool Is_Excel_Source(const std::string& section) { return Read_Opt_Int(section, "DATA_SOURCE", 0) == 2; }

// ASCII sources carry a title line in this section only.
bool Ascii_Source_Has_Headings(const std::string& section) { return Same_Text(section, "SIEVE"); }

// Rejects the fixed columns at the left as well as columns past the end.
bool In_Grid(const TSuperGrid& grid, int column) { return column >= grid.FixedCols() && column < grid.ColCount(); }

// Inputs that a command's options call for beyond its leading required ones.
bool Conditionally_Required(int command, const std::string& section, int p)
{
    // A missing option reads as false or 0, so a column tied to an option being on is not demanded
    // by default. Where the test is negated, as with FIXED_COLOR, a missing option does make the
    // column required.
    auto on = [](const std::string& s, const char* key) { return Read_Opt_Bool(s, key, false); };
    auto number = [](const std::string& s, const char* key) { return Read_Opt_Int(s, key, 0); };
    switch (command) {
    // The order of the tests matters. SIMPLE waives everything; labels and colour method 3 count
    // with or without a table; a table then needs position 3 and waives the rest. Without a table
    // the methods choose: SIZING_METHOD 2 with COLOR_METHOD 1 requires positions 5 and 6.
    case 693: {
        if (on(section, "SIMPLE")) return false;
        if (p == 8) return on(section, "INCLUDE_LABELS");
        if (p == 9) return number(section, "COLOR_METHOD") == 3;
        const bool table_based = on("POINTS_3D", "TABLE_BASED");
        if (p == 3) return table_based;
        if (table_based) return false;
        if (p == 4) return number(section, "SIZING_METHOD") == 1;
        if (p == 5) return number(section, "SIZING_METHOD") == 2;
        if (p == 6) return number(section, "COLOR_METHOD") == 1;
        if (p == 7) return number(section, "COLOR_METHOD") == 2;
        return false;
    }
    // The position is not looked at: with REDIMENSION on, each column the command declares is
    // required.
    case 479: return on(section, "REDIMENSION");
    case 191: return p == 5 && !on("DIPS", "FIXED_COLOR");
    case 193: return (p == 5 && !on("DIPS", "FIXED_COLOR")) || (p == 6 && !on("DIPS", "FIXED_RADII"));
    // The column is needed just when the diagram is drawn, symbols are plotted in it and they are
    // not uniform; one option the other way makes it optional.
    case 665:
        return p == 2 && on("SCATCLASS", "CREATE_DIAGRAM") && on("SCATCLASS", "PLOT_SYMBOLS") &&
               !on("SCATCLASS", "UNIFORM_SYMBOLS");
    case 664: return p == 2 && on(section, "SCAN_XYZ");
    case 531: return p == 15 && number("OBJECT_SIZE", "METHOD") > 0;
    case 407:
        if (p == 1) return number(section, "COLOR_SCHEME") == 1;
        if (p == 2) return number(section, "COLOR_SCHEME") == 2;
        if (p == 3) return number(section, "ELEVATION_SCHEME") == 2;
        if (p == 4) return number(section, "ELEVATION_SCHEME") == 3;
        return false;
    case 743: return p == 2 && number(section, "DATA_TYPE") == 2;
    case 1048: return p == 6 && on(section, "CLIP");
    // Covers position 8 and everything after it, so columns appended to this command's list become
    // required along with the margins.
    case 827: return p >= 8 && on("VERTICAL_IMAGE", "MARGINS");
    case 809:
        if (p == 7) return number(section, "DRAW_TYPE") == 1;
        if (p == 8) return number(section, "DRAW_TYPE") == 3;
        if (p == 9) return !on(section, "UNIFORM_RADIUS");
        return false;
    default: return false;
    }
}

// The units an input column of a command is marked with, or none.
std::optional<TVN_Units> Input_Column_Units(int command, const std::string& section, const TCommand_Input_Columns& c,
                                            int p, const std::string& key)
{
    // Horizontal units are tested first and win over the rules below. For command 1083 they also
    // cover all positions after the required ones.
    if (p < c.XY_Count || (command == 1083 && p >= c.Required_Count)) return Out_XY_Units();
    // Positions in the survey layout: 9 is the distance, 10 and 11 are the instrument and target
    // heights. Command 774 adds its first two extra columns.
    const bool survey = Same_Text(section, "SURVEY") && (p == 9 || p == 10 || p == 11 ||
                                                         (command == 774 && (p == 12 || p == 13)));
    // The elevation columns directly follow the XY ones. With XY_Count 2 and Z_Count 1, position 2
    // gets the elevation units. The remaining terms pick out single lengths, by position or by
    // key, that stand elsewhere in the list.
    if (p < c.XY_Count + c.Z_Count || (command == 693 && p == 4) || key == "RADIUS_COLUMN" || survey ||
        (command == 407 && p == 3) || (command == 192 && key == "APERTURE_COLUMN"))
        return Out_Z_Units();
    // No value tells the caller to leave the column's unit as the import set it, which differs
    // from marking it undefined.
    return std::nullopt;
}

// Writes result columns into an existing workbook. Everything about the file and the target
// columns is checked before the first cell is set, and saving comes last, so an exception on the
// way skips the save. Failures are thrown; Write_Results_To_Source catches them.
bool Write_Excel_Results(const std::string& Section, const TSuperGrid& Source, const TSuperGrid& Result,
                         const std::vector<int>& Rows, const std::vector<int>& Result_Columns,
                         const std::vector<int>& Worksheet_Columns, const std::vector<std::string>& Titles,
                         bool Skip_Headings)
{
    std::string path = Read_Source_File_Option(Section, "EXCEL_FILE");
    // An empty option stays empty instead of being resolved against the working directory, so the
    // existence test below sees it as it is.
    if (!path.empty()) path = std::filesystem::absolute(path).lexically_normal().string();
    if (!File_Exists(path)) throw Exception("The workbook does not exist: " + path);
    if (Is_Binary_Workbook_Name(path))
        throw Exception("Old binary Excel workbooks (.xls) cannot be written: " + path);
    if (TWorkbook_Writer::Is_Locked_Or_Read_Only(path))
        throw Exception("Workbook is read-only or already open for editing.");
    TWorkbook_Writer book(path);
    book.Select_Sheet(Read_Opt_Int(Section, "EXCEL_WORKSHEET", 1));

    int next_free = book.Next_Free_Column();
    std::vector<int> columns = Worksheet_Columns;
    // Targets that the caller left out become 0, which means the next free column; surplus ones
    // are cut off.
    columns.resize(Result_Columns.size(), 0);
    // The free position is first moved past the requested columns, so an automatic column cannot
    // land on one. With column 6 free and targets 0 and 8, it moves to 9 and the targets become 9
    // and 8.
    for (int c : columns)
        if (c != 0 && c >= next_free) next_free = c + 1;
    for (int& c : columns)
        if (c == 0) c = next_free++;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Catches negative choices and also automatic columns that ran past the sheet's limit.
        if (columns[i] < 1 || columns[i] > TWorkbook_Writer::Max_Columns)
            throw Exception("Choose a valid worksheet output column.");
        for (std::size_t j = 0; j < i; ++j)
            if (columns[j] == columns[i]) throw Exception("Choose distinct worksheet output columns.");
    }

    const bool headings = Read_Opt_Bool(Section, "EXCEL_HEADINGS", false);
    // The sheet row of the first data row. A heading row shifts the data down by one even when
    // Skip_Headings leaves the heading text itself untouched.
    const int offset = headings ? 2 : 1;
    // For these two sections the results are text by nature, so a value like 007 must not be
    // turned into the number 7.
    const bool as_text = Same_Text(Section, "COLUMN_MERGE") || Same_Text(Section, "COLUMN_TRANSLATE");
    const bool same = &Source == &Result;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (headings && !Skip_Headings) book.Set_Text(1, columns[i], i < Titles.size() ? Titles[i] : std::string(), false);
        for (std::size_t r = 0; r < Rows.size(); ++r) {
            // Grid rows become sheet rows by taking off the grid's fixed rows. With one fixed row
            // and headings, grid row 7 goes to sheet row 8; without headings, to row 7.
            const int sheet_row = Rows[r] + offset - Source.FixedRows();
            if (sheet_row < 1) throw Exception("Choose a valid worksheet output row.");
            // When the results stand in the source grid they share its row numbers. A separate
            // result grid is packed: its data row r belongs to the r-th entry of Rows. For Rows 3
            // and 7 the second value comes from the second data row of Result and goes to the
            // place of source row 7.
            const int result_row = same ? Rows[r] : Result.FixedRows() + static_cast<int>(r);
            const std::string& text = Result.Cells(Result_Columns[i], result_row);
            double value = 0;
            if (!as_text && Try_Str_To_Float_Local(text, value))
                book.Set_Number(sheet_row, columns[i], value);
            else
                book.Set_Text(sheet_row, columns[i], text, as_text);
        }
    }
    book.Save();
    Log("Results written to " + path);
    return true;
}

// Rewrites the whole text file from the source grid, since a column cannot be added to it in
// place. Results in a separate grid are first appended to Source, which is why Source is not
// const; results already in Source are written with it as they stand.
bool Write_Ascii_Results(const std::string& Section, TSuperGrid& Source, const TSuperGrid& Result,
                         const std::vector<int>& Rows, const std::vector<int>& Result_Columns,
                         const std::vector<std::string>& Titles)
{
    const std::string path = Read_Source_File_Option(Section, "ASCII_FILE");
    if (&Source != &Result) {
        const int first = Source.First_Unused_Data_Column();
        // The grid is sized to end with the result columns. If column 6 is the first unused one
        // and there are two results, the count becomes 8 and they take columns 6 and 7.
        Source.SetColCount(first + static_cast<int>(Result_Columns.size()));
        for (std::size_t i = 0; i < Result_Columns.size(); ++i) {
            const int column = first + static_cast<int>(i);
            Source.Define_Column(column, i < Titles.size() ? Titles[i] : std::string(), ctTEXT, Units_Undefined, 40,
                                 taRightJustify);
            // The packed rows of Result are spread over the rows listed in Rows; other rows get no
            // value from here.
            for (std::size_t r = 0; r < Rows.size(); ++r)
                Source.Add(column, Rows[r], Result.Cells(Result_Columns[i], Result.FixedRows() + static_cast<int>(r)));
        }
    }
    std::string error;
    if (!Check_Output_File_Logged(path, "ASCII data-source file", error)) throw Exception(error);
    // The file is read back by the same loader: its title line stays when it has one, and only
    // values that the loader would misread are quoted.
    const char delimiter = static_cast<char>(Read_Opt_Int(Section, "ASCII_DELIMITER", 32));
    std::vector<std::string> lines;
    TFormat_Converter::SuperGrid_2_StringList(Source, lines, delimiter, TValue_Quoting::As_Needed,
                                              Ascii_Source_Has_Headings(Section), false);
    TFormat_Converter::StringList_2_Unicode_File(lines, path);
    Log("Results written to " + path);
    return true;
}

}  // namespace

// Two numberings of delimiters are in use. The ASCII_DELIMITER option holds the character's own
// code, while Read_Tabular_Source takes a code from 1 to 4. A stored 9, the tab, becomes 2 through
// Delimiter_Char_To_Code and a tab again here. Unlisted values become 0 in both directions, so the
// two functions must be changed together.
char Delimiter_Code_To_Char(int Code)
{
    switch (Code) {
    case 1: return ',';
    case 2: return '\t';
    case 3: return ';';
    case 4: return ' ';
    default: return '\0';
    }
}

int Delimiter_Char_To_Code(int Character)
{
    switch (Character) {
    case ',': return 1;
    case '\t': return 2;
    case ';': return 3;
    case ' ': return 4;
    default: return 0;
    }
}

std::string Read_Source_File_Option(const std::string& Section, const std::string& Key)
{
    const std::string path = Read_Opt_Filename(Section, Key, "");
    if (path.empty() || Is_Rooted_Path(path)) return path;
    // The project folder is joined as it is, so it has to bring its own trailing separator.
    // Without a project the candidate equals the stored path.
    const std::string candidate = Project_Folder() + path;
    // A file in the project folder wins over one of the same name relative to the working
    // directory. When neither exists, the project path is returned, so later messages name the
    // place where the file was expected.
    if (File_Exists(candidate) || !File_Exists(path)) return candidate;
    return path;
}

// Reads a text file (Kind 1) or a worksheet (Kind 2) into a new grid. The grid is built in a local
// and handed over only on success, so Grid is empty whenever false comes back. Delimiter_Code
// matters just for text and Worksheet just for workbooks. Another Kind gives false without a log
// line.
bool Read_Tabular_Source(int Kind, const std::string& Path, int Delimiter_Code, bool Has_Headings, int Worksheet,
                         std::unique_ptr<TSuperGrid>& Grid, const std::string& Label)
{
    Grid.reset();
    if (!File_Exists(Path)) {
        Log("Warning: " + Label + " data-source file does not exist: " + Path);
        return false;
    }
    auto grid = std::make_unique<TSuperGrid>(Generic_Personality);
    // Two leading columns stand before the data. The importer adds the file's columns after them,
    // which is where the shift by one between source and grid columns comes from.
    grid->SetColCount(2);
    std::unique_ptr<TImp2TY> importer;
    if (Kind == 1) {
        auto text = std::make_unique<TTime_Series_Text_Importer>();
        text->Configure(Path, static_cast<unsigned char>(Delimiter_Code_To_Char(Delimiter_Code)), Has_Headings);
        text->FilterType = Filter_Text;
        importer = std::move(text);
    } else if (Kind == 2) {
        auto sheet = std::make_unique<TTime_Series_Excel_Importer>();
        sheet->Configure(Path, Worksheet, Has_Headings);
        sheet->FilterType = Filter_Excel;
        importer = std::move(sheet);
    } else {
        return false;
    }
    // The importer gets a bare pointer; the local grid keeps ownership and must outlive the
    // import.
    importer->SuperGrid = grid.get();
    importer->Primary = "TIME_SERIES_SOURCE";
    bool read = true;
    try {
        importer->ImportData();
    } catch (const Exception&) {
        // The exception's own text is not logged; the failure joins the general warning below.
        read = false;
    }
    // An import that raised nothing can still be empty: a count of 2 means no column was added,
    // and no row beyond the fixed ones means no data.
    if (!read || grid->ColCount() <= 2 || grid->RowCount() <= grid->FixedRows()) {
        Log("Warning: " + Label + " could not read tabular data from " + Path);
        return false;
    }
    Grid = std::move(grid);
    return true;
}

bool Read_Excel_Worksheet(const std::string& Path, int Worksheet, bool Has_Headings, std::unique_ptr<TSuperGrid>& Grid)
{
    // A workbook has no delimiter, so that argument is a filler. XYZ only labels the warnings.
    return Read_Tabular_Source(2, Path, 0, Has_Headings, Worksheet, Grid, "XYZ");
}

bool Read_Excel_Source(const std::string& Path, int Worksheet, bool Has_Headings, std::unique_ptr<TSuperGrid>& Grid)
{
    return Read_Tabular_Source(2, Path, 0, Has_Headings, Worksheet, Grid, "XYZ");
}

std::string Excel_Column_Letters(int Column)
{
    std::string letters;
    // Letters count from A = 1 and there is no zero digit, so 1 is taken off before each division.
    // Column 28 gives B, then (28 - 1) / 26 = 1 gives A, so the result is AB; column 26 gives Z
    // and stops. Zero or a negative number gives an empty string.
    while (Column > 0) {
        const int digit = (Column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        Column = (Column - 1) / 26;
    }
    return letters;
}

// Loads a worksheet and returns the grid columns of its coordinates. The outputs count only when
// the result is true: after a rejected choice Grid is empty, but X, Y and Z still hold the
// worksheet numbers from the options.
bool Load_Excel_XYZ_Columns(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y, int& Z,
                            bool XY_Only)
{
    const std::string path = Read_Source_File_Option(Section, "EXCEL_FILE");
    if (!Read_Excel_Source(path, Read_Opt_Int(Section, "EXCEL_WORKSHEET", 1),
                           Read_Opt_Bool(Section, "EXCEL_HEADINGS", false), Grid))
        return false;
    X = Read_Opt_Int(Section, "EXCEL_X_COLUMN", 1);
    Y = Read_Opt_Int(Section, "EXCEL_Y_COLUMN", 2);
    Z = XY_Only ? -1 : Read_Opt_Int(Section, "EXCEL_Z_COLUMN", 3);
    // The number of worksheet columns, without the two leading grid columns. The choices are
    // checked in worksheet numbering, from 1 to d, before they are shifted.
    const int d = Grid->ColCount() - 2;
    auto within = [d](int c) { return c >= 1 && c <= d; };
    if (!within(X) || !within(Y) || (!XY_Only && !within(Z))) {
        Log("Warning: Choose coordinate columns within the Excel worksheet: " + path);
        Grid.reset();
        return false;
    }
    if (X == Y || (!XY_Only && (X == Z || Y == Z))) {
        Log("Warning: Choose distinct Excel coordinate columns.");
        Grid.reset();
        return false;
    }
    // From worksheet to grid numbering: worksheet column 1 is grid column 2. Z stays at -1 when it
    // is not wanted, so that callers can still tell.
    ++X;
    ++Y;
    if (!XY_Only) ++Z;
    Fill_Unit_Record(*Grid);
    Mark(*Grid, X, Out_XY_Units());
    Mark(*Grid, Y, Out_XY_Units());
    // Z may be any value here, not necessarily an elevation; callers that use it as one set the
    // elevation units afterwards.
    if (Z >= 0) Mark(*Grid, Z, Units_Undefined);
    return true;
}

bool Load_Excel_XYZG_Columns(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y, int& Z,
                             int& G)
{
    if (!Load_Excel_XYZ_Columns(Section, Grid, X, Y, Z, false)) return false;
    // Already shifted to grid numbering, like X, Y and Z at this point, so the comparisons below
    // are like with like. A stored 0 becomes 1 and fails the lower limit of 2.
    G = Read_Opt_Int(Section, "EXCEL_G_COLUMN", 4) + 1;
    if (G < 2 || G >= Grid->ColCount() || G == X || G == Y || G == Z) {
        Grid.reset();
        Log("Warning: Choose a separate G column within the Excel worksheet.");
        return false;
    }
    Mark(*Grid, Z, Out_Z_Units());
    Mark(*Grid, G, Units_Undefined);
    return true;
}

// Loads coordinates, and G if asked, from whichever kind of file the option named by Source_Key
// selects. Callers get grid columns ready for use, with -1 for a coordinate that was not
// requested. With_G takes precedence over XY_Only for workbooks, where Z is then read as well.
bool Load_XYZ_Source(const std::string& Section, bool With_G, std::unique_ptr<TSuperGrid>& Grid, int& X, int& Y,
                     int& Z, int& G, bool XY_Only, const std::string& Source_Key)
{
    X = Y = Z = G = -1;
    if (Read_Opt_Int(Section, Source_Key, 0) == 2) {
        if (With_G) return Load_Excel_XYZG_Columns(Section, Grid, X, Y, Z, G);
        const bool ok = Load_Excel_XYZ_Columns(Section, Grid, X, Y, Z, XY_Only);
        if (ok && !XY_Only) Mark(*Grid, Z, Out_Z_Units());
        return ok;
    }
    const int code = Delimiter_Char_To_Code(Read_Opt_Int(Section, "ASCII_DELIMITER", 32));
    const std::string path = Read_Source_File_Option(Section, "ASCII_FILE");
    // The text is read as data from its first line on, without a heading; the worksheet number is
    // a filler. An unset delimiter is the space, 32, which becomes code 4.
    if (!Read_Tabular_Source(1, path, code, false, 1, Grid, Section)) return false;
    X = Read_Opt_Int(Section, "ASCII_X_COLUMN", 1) + 1;
    Y = Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2) + 1;
    if (!XY_Only) Z = Read_Opt_Int(Section, "ASCII_Z_COLUMN", 3) + 1;
    if (With_G) G = Read_Opt_Int(Section, "ASCII_G_COLUMN", 4) + 1;
    if (!In_Grid(*Grid, X) || !In_Grid(*Grid, Y) || (!XY_Only && !In_Grid(*Grid, Z)) || (With_G && !In_Grid(*Grid, G))) {
        Log("Warning: Coordinate columns are outside the ASCII file.");
        Grid.reset();
        return false;
    }
    Fill_Unit_Record(*Grid);
    Mark(*Grid, X, Out_XY_Units());
    Mark(*Grid, Y, Out_XY_Units());
    if (!XY_Only) Mark(*Grid, Z, Out_Z_Units());
    return true;
}

bool Load_XYZ_Source_To_Particles(const std::string& Section, int Minimum_Points, TParticles& Particles, bool XY_Only)
{
    // The grid lives only for this call; the points are copied out of it into Particles. This path
    // reads workbooks only and does not look at DATA_SOURCE.
    std::unique_ptr<TSuperGrid> grid;
    int x = -1, y = -1, z = -1;
    if (!Load_Excel_XYZ_Columns(Section, grid, x, y, z, XY_Only)) return false;
    return Datasheet_XYZ_To_Particles(grid.get(), x, y, z, -1, -1, Minimum_Points, false, Particles, "");
}

bool Load_XY_Source_To_Particles(const std::string& Section, int Kind, TParticles& Particles)
{
    if (Kind == 2) return Load_XYZ_Source_To_Particles(Section, 1, Particles, true);
    try {
        // The text file is parsed directly, without a grid, so the column numbers go in as stored,
        // without the shift by one, and the delimiter goes in as a character code, not as a code
        // from 1 to 4.
        return Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 1), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2),
                                 -1, -1, -1, Read_Source_File_Option(Section, "ASCII_FILE"),
                                 Read_Opt_Int(Section, "ASCII_DELIMITER", 32), 1, false, Particles);
    } catch (const Exception& e) {
        Log("Error reading XY ASCII input: " + e.Message());
        return false;
    }
}

// Loads the section's source and finds one column in it. The same suffix serves both kinds of
// file: X_COLUMN is read from EXCEL_X_COLUMN or ASCII_X_COLUMN. A default of 1 ends up as grid
// column 2.
bool Load_Value_Column_Source(const std::string& Section, std::unique_ptr<TSuperGrid>& Grid, int& Column,
                              const std::string& Key_Suffix, int Default_Column)
{
    if (Is_Excel_Source(Section)) {
        const std::string path = Read_Source_File_Option(Section, "EXCEL_FILE");
        if (!Read_Excel_Source(path, Read_Opt_Int(Section, "EXCEL_WORKSHEET", 1),
                               Read_Opt_Bool(Section, "EXCEL_HEADINGS", false), Grid))
            return false;
        Column = Read_Opt_Int(Section, "EXCEL_" + Key_Suffix, Default_Column);
    } else {
        const int code = Delimiter_Char_To_Code(Read_Opt_Int(Section, "ASCII_DELIMITER", 32));
        const std::string path = Read_Source_File_Option(Section, "ASCII_FILE");
        if (!Read_Tabular_Source(1, path, code, Ascii_Source_Has_Headings(Section), 1, Grid, Section)) return false;
        Column = Read_Opt_Int(Section, "ASCII_" + Key_Suffix, Default_Column);
    }
    ++Column;
    if (!In_Grid(*Grid, Column)) {
        Log("Warning: Choose a value column within the source file.");
        Grid.reset();
        return false;
    }
    return true;
}

// Loads the source and maps the command's declared columns to it. Column_Map has one entry for
// each declared key, in the same order, holding the grid column or -1 for an optional column that
// is not chosen. It may be partly filled when the result is false, so it must not be used then.
bool Load_Command_Data_Source(int Command, const std::string& Section, std::unique_ptr<TSuperGrid>& Grid,
                              std::vector<int>& Column_Map)
{
    Column_Map.clear();
    const TCommand_Input_Columns columns = Get_Command_Input_Columns(Command);
    int x_column = -1;
    // Serves to load the grid; the column itself is dropped, as position 0 is read again below. It
    // also means that a usable first column is needed even for a command that declares none as
    // required.
    if (!Load_Value_Column_Source(Section, Grid, x_column, "X_COLUMN", 1)) return false;
    Fill_Unit_Record(*Grid);
    const bool excel = Is_Excel_Source(Section);
    Column_Map.assign(columns.Keys.size(), -1);
    for (std::size_t i = 0; i < columns.Keys.size(); ++i) {
        const int p = static_cast<int>(i);
        const std::string& key = columns.Keys[i];
        const std::string option =
            excel ? External_Workbook_Column_Key(Command, p) : External_Text_Column_Key(Command, p);
        // An unset option assumes that the file's columns follow the declared order, so position 2
        // defaults to source column 3, which is grid column 4.
        const int v = Read_Opt_Int(Section, option, p + 1);
        const int c = v + 1;
        if (v >= 1 && c < Grid->ColCount()) {
            Column_Map[i] = c;
            if (const auto unit = Input_Column_Units(Command, Section, columns, p, key)) Mark(*Grid, c, *unit);
            continue;
        }
        // A choice outside the file is an error only for a column that is needed; an optional one
        // keeps its -1.
        if (p < columns.Required_Count || Conditionally_Required(Command, Section, p)) {
            Log("Warning: Select a valid source column for " + (i < columns.Titles.size() ? columns.Titles[i] : key));
            Grid.reset();
            return false;
        }
    }
    return true;
}

// The single entry for writing results, which turns the writers' exceptions into a log line and
// false. Rows are row numbers of Source. Worksheet_Columns and Skip_Headings have an effect for
// workbooks only.
bool Write_Results_To_Source(const std::string& Section, TSuperGrid& Source, const TSuperGrid& Result,
                             const std::vector<int>& Rows, const std::vector<int>& Result_Columns,
                             const std::vector<int>& Worksheet_Columns, const std::vector<std::string>& Titles,
                             bool Skip_Headings)
{
    try {
        if (Is_Excel_Source(Section))
            return Write_Excel_Results(Section, Source, Result, Rows, Result_Columns, Worksheet_Columns, Titles,
                                       Skip_Headings);
        return Write_Ascii_Results(Section, Source, Result, Rows, Result_Columns, Titles);
    } catch (const Exception& e) {
        Log("Error writing results: " + e.Message());
        return false;
    } catch (const std::filesystem::filesystem_error& e) {
        Log(std::string("Error writing results: ") + e.what());
        return false;
    }
}

bool Write_Residuals_To_Source(const std::string& Section, TSuperGrid& Source, const TSuperGrid& Result,
                               const std::vector<int>& Rows, int Predicted_Column, int Residual_Column)
{
    // A negative Predicted_Column means there is no prediction to write, and the residual goes
    // alone. An unset worksheet column is 0 and so picked automatically: if column 5 is the next
    // free one, the prediction goes to 5 and the residual to 6.
    if (Predicted_Column >= 0)
        return Write_Results_To_Source(Section, Source, Result, Rows, {Predicted_Column, Residual_Column},
                                       {Read_Opt_Int(Section, "EXCEL_PREDICTED_COLUMN", 0),
                                        Read_Opt_Int(Section, "EXCEL_RESIDUAL_COLUMN", 0)},
                                       {"Predicted Value", "Residual"}, false);
    return Write_Results_To_Source(Section, Source, Result, Rows, {Residual_Column},
                                   {Read_Opt_Int(Section, "EXCEL_RESIDUAL_COLUMN", 0)}, {"Residual"}, false);
}
