/*
 * Turns a grid into lines of text for six export formats, and saves metadata text as well. Each
 * grid writer refuses a null grid first, builds all its lines in memory and hands them to
 * Save_Lines, which saves them in one call and only then records the success line. Row 0 is the
 * southernmost; the formats differ in which index runs fastest and in whether nulls are replaced,
 * dropped or written as numbers. Two locale-independent formatters supply the numbers: one with
 * fixed decimals, one with up to 15 significant digits.
 */
#include "gridding/Grid_Ascii_Writers.h"

#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "gridding/VN_Grid.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The grid writers call this before touching the grid: a null pointer becomes an error line in the
// result, if there is one, and the writer then returns false.
bool Check_Grid_Assigned(const TVN_Grid* grid, TZap_Conversion_Result* result)
{
    if (grid) return true;
    Result_Add_Error(result, "Grid is not assigned.");
    return false;
}

// Saves the lines and, on success, adds the writer's information line.
bool Save_Lines(const TText_Lines& lines, const std::string& file, const char* info, TZap_Conversion_Result* result)
{
    // The saver gets the same result object, so a failure is only passed on here. The information
    // line has to come afterwards because it states that the file was written.
    if (!Save_Text_List(file, &lines, result)) return false;
    Result_Add_Info(result, std::string(info) + " " + file + ".");
    return true;
}

// The delimiter arrives as a character code: 44 gives a comma, 9 a tab.
std::string Delimiter_Text(int delimiter) { return std::string(1, static_cast<char>(delimiter)); }

// The exponent part of a C formatter's text without "+" and leading zeros.
std::string Tidy_Exponent(std::string text)
{
    // Text without an exponent passes unchanged. "1e-05" leaves as "1E-5" and "1e+27" as "1E27".
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    bool negative = false;
    // The sign has to come off before zeros can be stripped from the front. The last digit is
    // kept, so "00" becomes "0".
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        negative = exponent[0] == '-';
        exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + "E" + (negative ? "-" : "") + exponent;
}

}  // namespace

std::string Fixed_Invariant_Text(double value, int decimals)
{
    // Limiting the decimals to 18, together with the switch to exponent form at 1e18, bounds the
    // text to a sign, 18 digits, a point and 18 decimals, well within the buffer.
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    char buffer[400];
    // Non-finite values leave here; NaN is recognised as the one value unequal to itself.
    if (!std::isfinite(value)) return value != value ? "NAN" : value > 0 ? "INF" : "-INF";
    std::to_chars_result r;
    // In fixed form a null of -1e27 would take 28 digits before the point; with 2 decimals it
    // becomes "-1.00E+27" instead.
    if (std::fabs(value) >= 1e18)
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // In the fixed form -0.001 with 2 decimals arrives as "-0.00" and leaves as "0.00", while
    // -0.01 keeps its sign because of the digit 1.
    std::string text(buffer, r.ptr);
    if (std::fabs(value) >= 1e18) {
        // 2-digit exponents as the fixed formatter's fallback gives them: -1.00E+27.
        for (char& c : text)
            if (c == 'e') c = 'E';
        return text;
    }
    // No "-0.00" for a value that rounds to zero.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string Invariant_Float_Text(double value)
{
    if (!std::isfinite(value)) return value != value ? "NAN" : value > 0 ? "INF" : "-INF";
    // Also catches -0.0, which compares equal to 0 and would otherwise print with a minus.
    if (value == 0) return "0";
    // The general format changes to an exponent below 1e-4 and from 1e15 up, so 0.00001 is "1e-05"
    // at first and "1E-5" after Tidy_Exponent.
    char buffer[64];
    // The shortest text that reads back, at most 15 significant digits.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, r.ptr);
    if (text.find_first_of("eE") == std::string::npos && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    } else if (const std::size_t e = text.find_first_of("eE"); e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        text = mantissa + text.substr(e);
    }
    return Tidy_Exponent(text);
}

void Result_Add_Error(TZap_Conversion_Result* result, const std::string& text)
{
    // The result is optional; without one the message is dropped and only the writer's return
    // value tells the outcome.
    if (result) result->Add_Error(text);
}

void Result_Add_Info(TZap_Conversion_Result* result, const std::string& text)
{
    if (result) result->Add_Info(text);
}

double Last_Node_X(const TVN_Grid& grid) { return grid.X_Global(grid.X_Nodes - 1); }
double Last_Node_Y(const TVN_Grid& grid) { return grid.Y_Global(grid.Y_Nodes - 1); }

bool Write_Ascii_Matrix_Grid(const TVN_Grid* grid, const std::string& file, int decimals, int delimiter,
                             TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    const std::string d = Delimiter_Text(delimiter);
    TText_Lines lines;
    // Counting down puts north at the top: with 3 rows the order is 2, 1, 0.
    for (int y = grid->Y_Nodes - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < grid->X_Nodes; ++x) line += Fixed_Invariant_Text(grid->Node(x, y), decimals) + d;
        lines.push_back(std::move(line));
    }
    return Save_Lines(lines, file, "Wrote ASCII matrix grid to", result);
}

bool Write_Ascii_Xyz_Grid(const TVN_Grid* grid, const std::string& file, bool export_nulls, bool header,
                          int xy_decimals, int z_decimals, int delimiter, TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    const std::string d = Delimiter_Text(delimiter);
    TText_Lines lines;
    if (header) {
        // Each value sits beside its label, so the two cannot drift apart. The spacings use the
        // coordinate decimals too.
        const std::pair<double, const char*> rows[] = {
            {grid->X_Min, " <--- Minimum X coordinate."},      {grid->X_Max, " <--- Maximum X coordinate."},
            {grid->Y_Min, " <--- Minimum Y coordinate."},      {grid->Y_Max, " <--- Maximum Y coordinate."},
            {grid->X_Spacing, " <--- Horizontal (X) node spacing."}, {grid->Y_Spacing, " <--- Vertical (Y) node spacing."},
        };
        for (const auto& [value, label] : rows) lines.push_back(Fixed_Invariant_Text(value, xy_decimals) + label);
    }
    // Runs up one column from south to north before moving east, so neighbouring lines mostly
    // share their X.
    for (int x = 0; x < grid->X_Nodes; ++x)
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const double z = grid->Node(x, y);
            // A skipped null leaves no line at all, so the line count can then be smaller than
            // X_Nodes times Y_Nodes.
            if (!export_nulls && TVN_Grid::Is_Null(z)) continue;
            lines.push_back(Fixed_Invariant_Text(grid->X_Global(x), xy_decimals) + d +
                            Fixed_Invariant_Text(grid->Y_Global(y), xy_decimals) + d +
                            Fixed_Invariant_Text(z, z_decimals));
        }
    return Save_Lines(lines, file, "Wrote ASCII XYZ grid to", result);
}

bool Write_Enz_Grid(const TVN_Grid* grid, const std::string& file, TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    TText_Lines lines;
    // Same node order as the XYZ writer, but nothing is skipped: the file has exactly X_Nodes
    // times Y_Nodes lines.
    for (int x = 0; x < grid->X_Nodes; ++x)
        for (int y = 0; y < grid->Y_Nodes; ++y)
            lines.push_back(Fixed_Invariant_Text(grid->X_Global(x), 6) + "," +
                            Fixed_Invariant_Text(grid->Y_Global(y), 6) + "," +
                            Fixed_Invariant_Text(grid->Node(x, y), 6));
    return Save_Lines(lines, file, "Wrote Ohio Scientific ENZ grid to", result);
}

bool Write_Esri_Ascii_Grid(const TVN_Grid* grid, const std::string& file, int xy_decimals, int z_decimals,
                           TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    // The header has a single cellsize, so two different spacings cannot be expressed. The
    // tolerance lets rounding noise pass.
    if (!Near_Zero(grid->X_Spacing - grid->Y_Spacing, 1e-8)) {
        Result_Add_Error(result, "ESRI ASCII grids require equal X and Y spacing.");
        return false;
    }
    TText_Lines lines;
    lines.push_back("ncols        " + std::to_string(grid->X_Nodes));
    lines.push_back("nrows        " + std::to_string(grid->Y_Nodes));
    // Nodes are cell centres, while the corner is the outer edge of the first cell, half a spacing
    // further out: X_Min 100 with spacing 10 gives 95.
    lines.push_back("xllcorner    " + Fixed_Invariant_Text(grid->X_Min - grid->X_Spacing / 2, xy_decimals));
    lines.push_back("yllcorner    " + Fixed_Invariant_Text(grid->Y_Min - grid->Y_Spacing / 2, xy_decimals));
    lines.push_back("cellsize     " + Fixed_Invariant_Text(grid->Y_Spacing, xy_decimals));
    lines.push_back("NODATA_value -9999");
    for (int y = grid->Y_Nodes - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < grid->X_Nodes; ++x) {
            const double z = grid->Node(x, y);
            // Must match the NODATA_value line. As a literal it stays "-9999" whatever z_decimals
            // is.
            line += " " + (TVN_Grid::Is_Null(z) ? std::string("-9999") : Fixed_Invariant_Text(z, z_decimals));
        }
        lines.push_back(std::move(line));
    }
    return Save_Lines(lines, file, "Wrote ESRI ASCII grid to", result);
}

bool Write_Surfer_Ascii_Grid(const TVN_Grid* grid, const std::string& file, TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    const auto pair = [](double a, double b) { return Fixed_Invariant_Text(a, 6) + " " + Fixed_Invariant_Text(b, 6); };
    TText_Lines lines;
    lines.push_back("DSAA");
    lines.push_back(std::to_string(grid->X_Nodes) + " " + std::to_string(grid->Y_Nodes));
    // A reader derives the spacing from these extents, so they must be those of the first and last
    // node: 100 to 140 with 5 columns means 40 / 4 = 10.
    lines.push_back(pair(grid->X_Min, Last_Node_X(*grid)));
    lines.push_back(pair(grid->Y_Min, Last_Node_Y(*grid)));
    lines.push_back(pair(grid->Z_Min, grid->Z_Max));
    // One value per line from the south, X fastest; the row breaks follow only from the column
    // count in the header.
    for (int y = 0; y < grid->Y_Nodes; ++y)
        for (int x = 0; x < grid->X_Nodes; ++x) {
            const double z = grid->Node(x, y);
            lines.push_back(TVN_Grid::Is_Null(z) ? std::string("1.70141e38") : Invariant_Float_Text(z));
        }
    return Save_Lines(lines, file, "Wrote Surfer ASCII grid to", result);
}

bool Write_Gxf_Grid(const TVN_Grid* grid, const std::string& file, const std::string& title,
                    TZap_Conversion_Result* result)
{
    if (!Check_Grid_Assigned(grid, result)) return false;
    std::string ascii_title;
    for (unsigned char c : title) {
        // A two-byte "é" thus gives one "?" for its lead byte and nothing for the byte after it.
        if (c >= 0x80) {
            // One "?" per character: skip the continuation bytes of a UTF-8 sequence.
            if ((c & 0xC0) != 0x80) ascii_title += '?';
        } else {
            ascii_title += static_cast<char>(c);
        }
    }
    // Each GXF row holds one grid column, so the axes swap: the points per row are Y_Nodes and the
    // rows lie X_Spacing apart. A grid of 3 columns and 5 rows is written with #POINTS 5 and #ROWS
    // 3. Counts, separations and the loops below must change together.
    TText_Lines lines = {"#TITLE", ascii_title, "#SENSE", "-1", "#XORIGIN", Invariant_Float_Text(grid->X_Min),
                         "#YORIGIN", Invariant_Float_Text(grid->Y_Min), "#RWSEPARATION",
                         Invariant_Float_Text(grid->X_Spacing), "#PTSEPARATION", Invariant_Float_Text(grid->Y_Spacing),
                         "#POINTS", std::to_string(grid->Y_Nodes), "#ROWS", std::to_string(grid->X_Nodes), "#GRID"};
    for (int x = 0; x < grid->X_Nodes; ++x) {
        // Starts afresh for each column, so a text line never holds values of two columns.
        std::string pending;
        for (int y = 0; y < grid->Y_Nodes; ++y) {
            const std::string value = Invariant_Float_Text(grid->Node(x, y));
            if (!pending.empty() && pending.size() + value.size() >= 80) {
                lines.push_back(pending);
                // The line break already separates this value from the one before, so it needs no
                // leading blank.
                pending = value;
            } else {
                pending += " " + value;
            }
        }
        // The loop pushes a line only when the next value does not fit, so the column's tail is
        // still waiting here.
        lines.push_back(pending);
    }
    return Save_Lines(lines, file, "Wrote Geosoft GXF grid to", result);
}

bool Save_Grid_Metadata(const std::vector<std::string>* lines, const std::string& file_name,
                        TZap_Conversion_Result* result)
{
    if (!lines) {
        Result_Add_Error(result, "Grid metadata is not assigned.");
        return false;
    }
    // An empty list counts as blank because the loop never runs; one character other than white
    // space in any line is enough to count as content.
    bool blank = true;
    for (const std::string& line : *lines)
        if (line.find_first_not_of(" \t\r\n\f\v") != std::string::npos) blank = false;
    if (blank) {
        Result_Add_Info(result, "No grid metadata was found.");
        // The message is only information, so the unsuccessful state is set separately.
        if (result) result->SetSuccess(false);
        return false;
    }
    if (!Save_Text_List_Encoded(file_name, lines, QStringConverter::Utf8, result)) return false;
    Result_Add_Info(result, "Wrote grid metadata to " + file_name + ".");
    return true;
}
