// The Geosoft GXF and ZMAP Plus readers of the grid import.

#include "gridding/Grid_Import_Readers.h"

#include "core/File_Paths.h"
#include "core/Node_Arithmetic.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "gridding/Grid_Import_Text.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

void Say(const std::string& text) { Current_Logger->Add(text); }

// Tests one character at a time, not the form of a number: "1-2" passes whole, and judging it is
// left to the conversion.
bool Gxf_Number_Char(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

bool Blank_Or_Comma(char c) { return c == ' ' || c == '\t' || c == ','; }

// The scale and offset of a "#TRANSFORM" line.
void Parse_Transform(const std::string& line, double& scale, double& offset)
{
    // Reads "0.1,1000" as scale 0.1 and offset 1000; one or more blanks and commas part the two.
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string scale_text;
    // Characters that cannot belong to a number are dropped from the scale, not taken as its end;
    // only a blank or a comma ends it.
    for (; i < line.size() && !Blank_Or_Comma(line[i]); ++i)
        if (Gxf_Number_Char(line[i])) scale_text += line[i];
    // A line with a single token leaves both of the caller's values as they were.
    if (i >= line.size()) return;
    while (i < line.size() && Blank_Or_Comma(line[i])) ++i;
    std::string offset_text;
    for (; i < line.size() && Gxf_Number_Char(line[i]); ++i) offset_text += line[i];
    scale = Convert_Invariant_Double(scale_text);
    // With no number after the separator the caller's offset stays, though the scale has been set.
    if (!offset_text.empty()) offset = Convert_Invariant_Double(offset_text);
}

// The factor that ends a "#UNIT_LENGTH" line, after the unit's name.
double Parse_Unit_Length(const std::string& line)
{
    // Walks back from the end of the line, so "ft,0.3048" gives 0.3048. This relies on Import_GXF
    // having trimmed the line's right end; a trailing blank would stop the walk at once.
    std::size_t start = line.size();
    while (start > 0 && Gxf_Number_Char(line[start - 1])) --start;
    // Without a number at the end the factor is 1, and so it is when the whole line is made of
    // number characters, with no unit name before them.
    if (start == 0 || start == line.size()) return 1.0;
    return Convert_Invariant_Double(std::string_view(line).substr(start));
}

// The file's name without folder in double quotes, a quote inside doubled.
std::string Quoted_Name(const std::string& file)
{
    std::string q = "\"";
    for (char c : Extract_File_Name(file)) {
        q += c;
        if (c == '"') q += '"';
    }
    return q + "\"";
}

// Empty fields are kept, so a field's index is its place in the header line: "a,,b" gives three
// fields. The result holds at least one field, even for an empty line.
std::vector<std::string> Comma_Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trim(std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// A header line with too few fields reads as empty text here, so the caller's parse refuses it or
// falls back instead of indexing past the end.
std::string Field(const std::vector<std::string>& fields, std::size_t i) { return i < fields.size() ? fields[i] : ""; }

double Float_Or(const std::string& text, double fallback)
{
    double v = 0;
    return Parse_Invariant_Double(text, v) ? v : fallback;
}

// Marks text that did not parse. Import_ZMAP compares node values with it exactly and stores
// No_Data_Value in its place.
constexpr double Not_A_Number_Value = -1.7e308;

}  // namespace

// Works in three passes over the lines held in memory: find the markers, read the header pairs
// above "#GRID", then read the values in file order. Only after that are they placed, since the
// sense decides which axis a file row follows and from which end.
void TGrid_Import_Reader::Import_GXF()
{
    Say("Loading " + input_file + "...");
    TText_Lines lines;
    if (!Load_Text_List(input_file, &lines)) throw Exception("Error: Unable to read GXF input file " + input_file);
    // The keys below are compared as whole lines, so a trailing blank would hide one.
    for (std::string& l : lines) l = Trim_Right(l);
    const Exception header_failed("Error: Error reading " + input_file);

    // The line count stands for "not found"; the loop ends at the first "#GRID".
    std::size_t grid_line = lines.size();
    for (std::size_t i = 0; i < lines.size() && grid_line == lines.size(); ++i)
        if (Same_Text(lines[i], "#GRID")) grid_line = i;
    // Here grid_line stands for "not found", which lets the test below refuse a missing key and a
    // key without a value line before "#GRID" in one comparison.
    std::size_t points_line = grid_line, rows_line = grid_line;
    for (std::size_t i = 0; i < grid_line; ++i) {
        if (points_line == grid_line && Same_Text(lines[i], "#POINTS")) points_line = i;
        if (rows_line == grid_line && Same_Text(lines[i], "#ROWS")) rows_line = i;
    }
    if (grid_line == lines.size() || points_line + 1 >= grid_line || rows_line + 1 >= grid_line) throw header_failed;
    Say("  #GRID Found");
    Say("  Points = " + lines[points_line + 1]);
    Say("  Rows = " + lines[rows_line + 1]);
    const std::int32_t points = Convert_Invariant_Int(Trim(lines[points_line + 1]));
    const std::int32_t rows = Convert_Invariant_Int(Trim(lines[rows_line + 1]));

    std::string dummy;
    std::int32_t sense = 1;
    double pt_sep = 1, rw_sep = 1, scale = 1, offset = 0, factor = 1, x_origin = 0, y_origin = 0;
    // A key's value is the line after it. The keys are compared case-sensitively, and when one is
    // repeated the last value counts, whereas "#POINTS" and "#ROWS" above take the first.
    for (std::size_t i = 0; i < grid_line; ++i) {
        const std::string& key = lines[i];
        if (key.empty() || key[0] != '#') continue;
        Say("  Found " + key);
        // A key directly above "#GRID" has no value line, so its default stays.
        if (i + 1 >= grid_line) continue;
        const std::string value = Trim(lines[i + 1]);
        if (key == "#DUMMY") {
            dummy = value;
        } else if (key == "#GTYPE") {
            if (Convert_Invariant_Int(value) != 0) {
                Say("Cannot interpret compressed GXF files.");
                throw header_failed;
            }
        } else if (key == "#PTSEPARATION") {
            pt_sep = Convert_Invariant_Double(value);
        } else if (key == "#RWSEPARATION") {
            rw_sep = Convert_Invariant_Double(value);
        } else if (key == "#SENSE") {
            sense = Convert_Invariant_Int(value);
        } else if (key == "#TRANSFORM") {
            Parse_Transform(lines[i + 1], scale, offset);
        } else if (key == "#UNIT_LENGTH") {
            factor = Parse_Unit_Length(lines[i + 1]);
        } else if (key == "#XORIGIN") {
            x_origin = Convert_Invariant_Double(value);
        } else if (key == "#YORIGIN") {
            y_origin = Convert_Invariant_Double(value);
        }
    }
    // The size of the sense names the corner of the first value: 1 bottom left, 2 top left, 3 top
    // right, 4 bottom right. Its sign takes part in choosing the axis further down.
    const int corner = std::abs(sense);
    if (points < 1 || rows < 1 || corner < 1 || corner > 4) throw header_failed;
    // Counts the characters after "#GRID", with one more a line for its end. A value is reckoned
    // as one character and one separator: "1 2 3" gives room 6 and (6 + 1) / 2 = 3 values. A
    // header that claims more is refused before the array is allocated.
    std::uint64_t room = 0;
    for (std::size_t i = grid_line + 1; i < lines.size(); ++i) room += lines[i].size() + 1;
    const std::uint64_t count = std::uint64_t(points) * std::uint64_t(rows);
    const Exception invalid("Error: Invalid format in " + input_file);
    if (count > (room + 1) / 2) throw invalid;

    // Dummies are held as NaN, which no value read can be.
    Say("Loading grid to memory...");
    std::vector<double> values(count);
    const double dummy_mark = std::numeric_limits<double>::quiet_NaN();
    // The variable line is the number of lines taken so far, so the current one is lines[line -
    // 1]; pos at npos asks for the next line.
    std::size_t line = grid_line + 1, pos = 0, at = 0;
    for (int r = 0; r < rows; ++r) {
        pos = std::string::npos;  // each row begins on a new line
        for (int p = 0; p < points; ++p) {
            std::string_view token;
            // Blank lines are passed over until a token is found; running out of lines is an
            // error.
            while (token.empty()) {
                if (pos == std::string::npos) {
                    if (line >= lines.size()) throw invalid;
                    pos = 0;
                    ++line;
                }
                const std::string& text = lines[line - 1];
                while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
                if (pos >= text.size()) {
                    pos = std::string::npos;
                    continue;
                }
                std::size_t end = pos;
                while (end < text.size() && Gxf_Number_Char(text[end])) ++end;
                // Other text (a dummy such as "*", or garbage) runs to the next blank.
                if (end == pos)
                    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
                token = std::string_view(text).substr(pos, end - pos);
                pos = end;
            }
            // The dummy is matched by its text, before any conversion, so a dummy that is not a
            // number, such as "*", works too.
            values[at++] = (!dummy.empty() && token == dummy) ? dummy_mark : Convert_Invariant_Double(token);
        }
        Current_Logger->Percent(r + 1, rows);
    }

    // Decides whether the points of a file row run along x. If not, the axes swap: sense 2 with 3
    // points and 5 rows gives nx = 5 and ny = 3.
    const bool along_x = sense == 1 || sense == 3 || sense == -2 || sense == -4;
    const int nx = along_x ? points : rows, ny = along_x ? rows : points;
    const double dx = (along_x ? pt_sep : rw_sep) * factor, dy = (along_x ? rw_sep : pt_sep) * factor;
    const bool left = corner == 1 || corner == 2, bottom = corner == 1 || corner == 4;
    // The file's origin is the place of its first value, while the grid wants the south-west node.
    // With sense -2, y origin 100, 11 rows and a spacing of 5, y_min is 100 - 10 * 5 = 50.
    const double x_min = left ? x_origin : x_origin - (nx - 1) * dx;
    const double y_min = bottom ? y_origin : y_origin - (ny - 1) * dy;
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(x_min, dx, nx, y_min, dy, ny);
    at = 0;
    for (int r = 0; r < rows; ++r) {
        for (int p = 0; p < points; ++p) {
            const double v = values[at++];
            int x, y;
            // The first value lands on the starting corner and the indices run away from it: with
            // a top corner and rows along x, row 0 goes to y = ny - 1.
            if (along_x) {
                x = left ? p : nx - 1 - p;
                y = bottom ? r : ny - 1 - r;
            } else {
                y = bottom ? p : ny - 1 - p;
                x = left ? r : nx - 1 - r;
            }
            // The transform applies to real values only; a dummy becomes Default_Z unscaled.
            Grid->Save_Node(x, y, std::isnan(v) ? Default_Z : v * scale + offset);
        }
        Current_Logger->Percent(r + 1, rows);
    }
}

// Nodes lie in fixed-width fields, column by column from the west and from north to south within a
// column. Both size checks come before the grid is allocated.
void TGrid_Import_Reader::Import_ZMAP()
{
    Current_Logger->Add("Converting %s (ZMAP) to %s (Vantrel) ...", {input_file, output_file});
    TText_Lines lines;
    if (!Load_Text_List(input_file, &lines)) throw Exception("Unable to read ZMAP input file " + input_file);
    // The messages thrown inside are only endings, hence their leading blank; the handler below
    // puts the quoted file name before them.
    try {
        // Lines before the first "@" are passed over. The test for an empty line comes first, so
        // that [0] is not read from empty text.
        std::size_t h = 0;
        while (h < lines.size() && (Trim(lines[h]).empty() || Trim_Left(lines[h])[0] != '@')) ++h;
        if (h >= lines.size()) throw Exception(" is not a valid ZMAP file.");
        if (h + 2 >= lines.size()) throw Exception(" - the header is incomplete.");
        std::string first = Trim_Left(lines[h]).substr(1);
        const std::vector<std::string> f1 = Comma_Fields(first), f2 = Comma_Fields(lines[h + 1]),
                                       f3 = Comma_Fields(lines[h + 2]);
        if (!Same_Text(Field(f1, 1), "GRID")) throw Exception(" is not a ZMAP GRID file.");
        std::int32_t per_line = 0, width = 0, offset = 0, ny = 0, nx = 0;
        // At least one node a line is needed, since this value divides further down.
        if (!Parse_Invariant_Int(Field(f1, 2), per_line) || per_line < 1)
            throw Exception(" - the nodes per line value is invalid.");
        if (!Parse_Invariant_Int(Field(f2, 0), width) || width < 1) throw Exception(" - the field length is invalid");
        const std::string missing = Field(f2, 1);
        double missing_value = 0;
        const bool missing_is_number = Parse_Invariant_Double(missing, missing_value);
        // Unlike the other counts, a missing or negative offset is taken as 0 and is no error.
        if (!Parse_Invariant_Int(Field(f2, 2), offset) || offset < 0) offset = 0;
        if (!Parse_Invariant_Int(Field(f3, 0), ny) || ny < 1) throw Exception(" - the y node count is invalid");
        if (!Parse_Invariant_Int(Field(f3, 1), nx) || nx < 1) throw Exception(" - the x node count is invalid");
        const double x_min = Float_Or(Field(f3, 2), Not_A_Number_Value), x_max = Float_Or(Field(f3, 3), Not_A_Number_Value);
        const double y_min = Float_Or(Field(f3, 4), Not_A_Number_Value), y_max = Float_Or(Field(f3, 5), Not_A_Number_Value);

        std::size_t data = h + 3;
        while (data < lines.size() && !lines[data].empty() && lines[data][0] == '@') ++data;
        // Steps over two more lines: with h = 0 and no "@" at index 3, data becomes 5, the index
        // of the first node line.
        data += 2;
        // Rounded up, because a column begins on a new line: 7 nodes at 5 a line take (7 + 4) / 5
        // = 2 lines.
        const std::uint64_t lines_per_column = (std::uint64_t(ny) + per_line - 1) / per_line;
        // The first test keeps the unsigned subtraction in the second from wrapping below zero.
        if (data > lines.size() || std::uint64_t(nx) * lines_per_column > lines.size() - data)
            throw Exception(" - the file ends before every node was read.");
        Check_Large_Grid(std::int64_t(nx) * ny);
        Grid->Set_Dimensions_And_Allocate_Grid_Memory(x_min, Spacing_From_Nodes(x_min, x_max, nx), nx, y_min,
                                                      Spacing_From_Nodes(y_min, y_max, ny), ny);
        Grid->Initialize(Default_Z);
        std::size_t line = data;
        for (int x = 0; x < nx; ++x) {
            // Starting at a full line makes the first node of the column fetch a new one.
            int k = per_line;
            for (int y = ny - 1; y >= 0; --y) {
                if (k == per_line) {
                    ++line;
                    k = 0;
                }
                const std::string& text = lines[line - 1];
                // With width 15 and offset 1, field 2 begins at character 31.
                const std::size_t at = std::size_t(k) * std::size_t(width) + std::size_t(offset);
                // A line cut short gives an empty field here, where substr would throw for a start
                // past the end.
                const std::string field = at < text.size() ? Trim(std::string_view(text).substr(at, width)) : "";
                ++k;
                // A null node is left alone and so keeps the Default_Z that Initialize gave it.
                if (Same_Text(field, missing)) continue;
                const double z = Float_Or(field, Not_A_Number_Value);
                // Writers give the null in the header and in the fields in different forms
                // ("-9999" and "-9999.0000000"): the same number is the same null.
                if (missing_is_number && z == missing_value) continue;
                // A field that is not a number becomes No_Data_Value, not Default_Z as the file's
                // own null does.
                Store_Imported_Node(x, y, z == Not_A_Number_Value ? No_Data_Value : z);
            }
            Current_Logger->Percent(x, nx);
        }
    } catch (const EAbort&) {
        // A stop by the user goes on as EAbort, without the file name being added.
        throw;
    } catch (const Exception& e) {
        throw Exception("Error: " + Quoted_Name(input_file) + e.Message());
    }
}
