/*
 * Reads XYZ text, Version 7 text, Surfer and ESRI ASCII grids into the reader's Grid, with
 * Run_Reader choosing the importer by format number. The text importers take the header first,
 * check it and put the size to Check_Large_Grid before they allocate, because the counts come from
 * the file. Nodes read one after another go through Store_Imported_Node, which shares first_node
 * and the Z range with the rest of the reader. Surfer binary and ESRI values are instead spread
 * over the thread pool by For_Each_Row, and a Surfer 7 grid is loaded by its own class and its
 * data moved over.
 */
#include "gridding/Grid_Import_Readers.h"

#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Fast_Numbers.h"
#include "core/Geometry.h"
#include "gridding/GridSurfer7.h"
#include "gridding/Grid_Import_Text.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

void Say(const std::string& text) { Current_Logger->Add(text); }

// A node index from a coordinate, halves to the even index; -1 for one outside 0 .. count - 1.
int Node_Index(double value, double minimum, double spacing, int count)
{
    // A spacing of 0 has just one place, the minimum itself; dividing by it would give no index.
    if (spacing == 0) return value == minimum ? 0 : -1;
    // With minimum 100 and spacing 10, 134 gives 3.4 and so index 3, while 125 gives 2.5 and index
    // 2. The range is tested on the double, so a NaN or a huge value gives -1 before the cast to
    // int could go wrong.
    const double i = std::nearbyint((value - minimum) / spacing);
    return i >= 0 && i < count ? static_cast<int>(i) : -1;
}

// Counts below one cannot be a grid, and counts beyond what the rest of the file can hold are
// refused before anything is allocated.
void Check_Counts(std::int64_t nx, std::int64_t ny, std::uint64_t max_values, const std::string& file)
{
    if (nx < 1 || ny < 1)
        throw Exception("Error: Invalid node counts (" + std::to_string(nx) + " x " + std::to_string(ny) + ") in " +
                        file);
    // Both counts are at least 1 here and come from 32-bit or 16-bit values, so the 64-bit product
    // cannot wrap.
    const std::uint64_t needed = static_cast<std::uint64_t>(nx) * static_cast<std::uint64_t>(ny);
    if (needed > max_values) throw Exception("Error: " + file + " ends before its " + std::to_string(needed) + " nodes.");
}

// A text value takes at least one character and one separator.
std::uint64_t Text_Values_Room(std::size_t bytes_left) { return (std::uint64_t(bytes_left) + 1) / 2; }

// Builds the value from the highest byte down, so the result depends neither on the machine's byte
// order nor on the alignment of p.
double Read_LE_Double(const unsigned char* p)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

float Read_LE_Float(const unsigned char* p)
{
    // The bytes are widened to unsigned before shifting; as a plain int, a high byte shifted by 24
    // could run into the sign bit.
    const std::uint32_t bits = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                               (std::uint32_t(p[3]) << 24);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// A stored count above 32767 comes out negative, and Check_Counts then refuses it.
std::int16_t Read_LE_Int16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// A NaN fails the comparison and passes through unchanged; the callers' own finite test turns it
// into a null.
double Surfer_Value(double z) { return z > Surfer_Blank_Limit ? No_Data_Value : z; }

// Case-insensitive search of an ESRI header key.
std::size_t Find_Key(const std::string& line, const std::string& key)
{
    // The callers use the position on the original line, which holds as long as Upper_Case keeps
    // the text's length.
    const std::string upper = Upper_Case(line);
    return upper.find(Upper_Case(key));
}

// Rows read on the program's pool. Each row is the work of one item, so the nodes never depend
// on the worker count; the first failure in row order is raised once every row has ended.
class TRow_Failure {
public:
    // The lowest row wins whatever order the workers finish in: a failure in row 7 is replaced by
    // a later one in row 3, but not the other way round. A row_ of -1 means no failure yet.
    void Keep(int row, const std::string& message, bool conversion)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (row_ >= 0 && row_ <= row) return;
        row_ = row;
        message_ = message;
        conversion_ = conversion;
    }
    // Takes no lock, so it must be called only once the pool has finished. The conversion flag
    // brings EConvertError back as its own type; other kinds come out as a plain Exception.
    void Raise() const
    {
        if (row_ < 0) return;
        if (conversion_) throw EConvertError(message_);
        throw Exception(message_);
    }

private:
    std::mutex mutex_;
    int row_ = -1;
    std::string message_;
    bool conversion_ = false;
};

// Runs body once for each index from 0 to rows - 1, on several threads at a time, so a body may
// write only what belongs to its own index or must lock. Failures are caught inside the worker and
// kept, and the remaining rows still run.
template <typename Body>
void For_Each_Row(int rows, const Body& body)
{
    TRow_Failure failure;
    const auto pool = Get_Thread_Pool();
    pool->For(
        0, rows - 1,
        [&](int row) {
            try {
                body(row);
            } catch (const EConvertError& e) {
                failure.Keep(row, e.Message(), true);
            } catch (const Exception& e) {
                failure.Keep(row, e.Message(), false);
            }
        },
        {}, [rows](int completed) { Current_Logger->Percent(completed, rows); });
    failure.Raise();
}

}  // namespace

// True means stop, not go on; this answer lets an import of any size continue.
bool TGrid_Import_Reader::Confirm_Large_Grid(std::int64_t) { return false; }

void TGrid_Import_Reader::Check_Large_Grid(std::int64_t cells)
{
    if (Confirm_Large_Grid(cells)) throw EAbort("Import stopped by the user.");
}

// Stores one node and drops it silently when it lies outside the grid. It changes first_node and
// the Z range without a lock, so it is for importers that run on one thread.
void TGrid_Import_Reader::Store_Imported_Node(int x, int y, double z)
{
    if (!Grid->Inside(x, y)) return;
    if (!std::isfinite(z)) z = No_Data_Value;
    // Initialize has left the range of the default value. The first real node replaces it, before
    // Save_Node, so that the default does not widen the range of the data.
    if (z > No_Data_Limit && first_node) {
        Grid->Z_Min = Grid->Z_Max = z;
        first_node = false;
    }
    Grid->Save_Node(x, y, z);
}

// False means only that no importer here has this format number; a failed import leaves as an
// exception.
bool TGrid_Import_Reader::Run_Reader()
{
    switch (input_format) {
    case 2: Import_XYZ_Text(); return true;
    case 9: Import_USGS_DEM(); return true;
    case 16: Import_GXF(); return true;
    case 20: Import_Version7_Text(); return true;
    case 24: Import_Surfer(); return true;
    case 37: Import_ESRI_ASCII(); return true;
    case 38: Import_ZMAP(); return true;
    default: return false;
    }
}

// Takes six header lines, then one "x y z" line a node in whatever order. Nodes that no line names
// keep Default_Z.
void TGrid_Import_Reader::Import_XYZ_Text()
{
    Current_Logger->Add("Converting %s (ASCII/XYZ) to %s ...", {input_file, output_file});
    const TMapped_File file(input_file);
    const std::string_view text = file.Text();
    TText_Scanner in(text, input_file);
    // Declarators in one declaration are evaluated from left to right, so the reads follow the
    // file's order. As arguments of one call they would have no fixed order.
    const double x_min = in.Line_Number(), x_max = in.Line_Number();
    const double y_min = in.Line_Number(), y_max = in.Line_Number();
    const double dx = in.Line_Number(), dy = in.Line_Number();
    const std::int32_t nx = Nodes_From_Spacing(x_min, x_max, dx);
    const std::int32_t ny = Nodes_From_Spacing(y_min, y_max, dy);
    if (nx < 1 || ny < 1 || nx == INT32_MAX || ny == INT32_MAX)
        throw Exception("Error: Invalid grid extent or spacing in " + input_file);
    // The size is not held against the file's length as in the other text readers, because the
    // lines may leave nodes out.
    Check_Large_Grid(std::int64_t(nx) * ny);
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(x_min, dx, nx, y_min, dy, ny);
    Grid->Initialize(Default_Z);
    const std::size_t total = std::max<std::size_t>(1, text.size());
    std::size_t next_progress = 0;
    while (!in.At_End()) {
        // A scanner of its own for the line keeps a short line from taking numbers out of the next
        // one; whatever follows the third number is ignored.
        TText_Scanner line(in.Line(), input_file);
        if (line.At_End()) continue;
        const double x = line.Number(), y = line.Number(), z = line.Number();
        const int col = Node_Index(x, x_min, dx, nx), row = Node_Index(y, y_min, dy, ny);
        if (col >= 0 && row >= 0) Store_Imported_Node(col, row, z);
        // Keeps the gauge to about a hundred updates: a text of 5000 bytes moves it at most every
        // 51 bytes.
        if (in.Position() >= next_progress) {
            Current_Logger->Percent(double(in.Position()), double(total));
            next_progress = in.Position() + total / 100 + 1;
        }
    }
}

void TGrid_Import_Reader::Import_Version7_Text()
{
    Current_Logger->Add("Converting %s (Vantrel/7) to %s (Vantrel) ...", {input_file, output_file});
    const TMapped_File file(input_file);
    TText_Scanner in(file.Text(), input_file);
    if (in.Line() != "V7") throw Exception("Error: Header does not contain \"V7\" flag.");
    // The second header line is read past and not used.
    in.Line();
    const double x_min = in.Line_Number(), y_min = in.Line_Number();
    const double dx = in.Line_Number(), dy = in.Line_Number();
    const std::int32_t nx = in.Integer(), ny = in.Integer();
    // The room is measured after the header, so only text that can still hold nodes counts. 5
    // characters left, as in "1 2 3", allow (5 + 1) / 2 = 3 values.
    Check_Counts(nx, ny, Text_Values_Room(in.Remaining()), input_file);
    Check_Large_Grid(std::int64_t(nx) * ny);
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(x_min, dx, nx, y_min, dy, ny);
    Grid->Initialize(Default_Z);
    for (int x = 0; x < nx; ++x) {
        // The y index runs fastest: the file holds whole columns, each from its lowest y upwards.
        for (int y = 0; y < ny; ++y) Store_Imported_Node(x, y, in.Number());
        Current_Logger->Percent(x, nx);
    }
}

void TGrid_Import_Reader::Import_Surfer()
{
    Say("Reading Surfer Header: " + input_file);
    // Filled with zeros, so a file shorter than four bytes matches neither tag and goes to the
    // Surfer 7 reader.
    char tag[4] = {};
    {
        // The inner block closes this stream before the chosen reader opens the file again.
        std::ifstream in(input_file, std::ios::binary);
        if (!in) throw EFOpenError("Error: Cannot open file \"" + input_file + "\".");
        in.read(tag, 4);
    }
    if (std::memcmp(tag, "DSBB", 4) == 0) {
        Import_Surfer_Binary();
    } else if (std::memcmp(tag, "DSAA", 4) == 0) {
        const TMapped_File file(input_file);
        Read_Surfer_Ascii(file.Text());
    } else {
        Import_Surfer7();
    }
}

void TGrid_Import_Reader::Read_Surfer_Ascii(std::string_view text)
{
    Current_Logger->Add("Converting %s (Surfer/Ascii) to %s (Vantrel) ...", {input_file, output_file});
    TText_Scanner in(text, input_file);
    // Passes the line with the tag, which Import_Surfer has already tested.
    in.Line();
    const std::int32_t nx = in.Integer(), ny = in.Integer();
    const double x_lo = in.Number(), x_hi = in.Number(), y_lo = in.Number(), y_hi = in.Number();
    // These two numbers, the file's own Z range, are read past; the range comes from the stored
    // nodes.
    in.Number();
    in.Number();
    Check_Counts(nx, ny, Text_Values_Room(in.Remaining()), input_file);
    Check_Large_Grid(std::int64_t(nx) * ny);
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(x_lo, Spacing_From_Nodes(x_lo, x_hi, nx), nx, y_lo,
                                                  Spacing_From_Nodes(y_lo, y_hi, ny), ny);
    Grid->Initialize(Default_Z);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) Store_Imported_Node(x, y, Surfer_Value(in.Number()));
        Current_Logger->Percent(y, ny);
    }
}

void TGrid_Import_Reader::Import_Surfer_Binary()
{
    Current_Logger->Add("Converting %s (Surfer/Binary)\r\n to %s (Vantrel) ...", {input_file, output_file});
    const TMapped_File file(input_file);
    const std::string_view bytes = file.Text();
    // The header is 4 bytes of tag, two 2-byte counts and six 8-byte reals: 4 + 4 + 48 = 56. The
    // last two reals, the file's Z range, are not read, as the range is found from the nodes.
    if (bytes.size() < 56) throw Exception("Error: " + input_file + " is too short for a Surfer binary grid header.");
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const int nx = Read_LE_Int16(p + 4), ny = Read_LE_Int16(p + 6);
    const double x_lo = Read_LE_Double(p + 8), x_hi = Read_LE_Double(p + 16);
    const double y_lo = Read_LE_Double(p + 24), y_hi = Read_LE_Double(p + 32);
    // A node takes 4 bytes, so a grid of 16 x 16 needs a file of at least 56 + 1024 = 1080 bytes.
    // This check is what keeps the reads in the workers inside the mapped file.
    Check_Counts(nx, ny, (bytes.size() - 56) / 4, input_file);
    Check_Large_Grid(std::int64_t(nx) * ny);
    // Every node is written below, so the array is not filled first; the default value's range
    // (as Initialize would give it) counts only when no value came.
    Grid->Set_Dimensions_For_Overwrite(x_lo, Spacing_From_Nodes(x_lo, x_hi, nx), nx, y_lo,
                                       Spacing_From_Nodes(y_lo, y_hi, ny), ny);
    Set_Unitz_From_Project_Out(Grid->Unitz);
    double default_min = No_Data_Value, default_max = No_Data_Value;
    if (std::isfinite(Default_Z) && Default_Z != No_Data_Value) default_min = default_max = Default_Z;
    else Init_Real_Range(default_min, default_max);
    // Starts with an empty range, minimum above maximum, so the first real value sets both ends;
    // the test after the loop relies on this.
    Init_Real_Range(Grid->Z_Min, Grid->Z_Max);
    const unsigned char* values = p + 56;
    TVN_Grid& grid = *Grid;
    // The file runs by rows and the grid by columns: blocks of columns keep both in cache.
    constexpr int Block = 64;
    // Each block keeps its own range, joined once at its end rather than per node.
    std::mutex range_lock;
    // An item here is a block of columns, not a row: 200 columns make (200 + 63) / 64 = 4 blocks,
    // the last from 192 to 199. A column belongs to one block only, so the node writes need no
    // lock.
    For_Each_Row((nx + Block - 1) / Block, [&](int block) {
        const int x0 = block * Block, x1 = std::min(nx, x0 + Block);
        double lo, hi;
        Init_Real_Range(lo, hi);
        for (int y = 0; y < ny; ++y) {
            // Points at this block's first value in file row y: with nx = 200, y = 2 and x0 = 64
            // that is value 464, or byte 1856 after the header.
            const unsigned char* v = values + (std::size_t(y) * std::size_t(nx) + std::size_t(x0)) * 4;
            for (int x = x0; x < x1; ++x, v += 4) {
                double z = Surfer_Value(Read_LE_Float(v));
                if (!std::isfinite(z)) z = No_Data_Value;
                // Writes the array directly, so the range has to be kept by lo and hi.
                grid.Data[x][y] = z;
                if (z > No_Data_Limit) {
                    lo = std::min(lo, z);
                    hi = std::max(hi, z);
                }
            }
        }
        // The lock is taken once a block. The joined range does not depend on which block ends
        // first, and a block of nulls only brings an empty range that changes nothing.
        const std::lock_guard<std::mutex> hold(range_lock);
        grid.Z_Min = std::min(grid.Z_Min, lo);
        grid.Z_Max = std::max(grid.Z_Max, hi);
    });
    // The range is still empty when no real value came; then the default's range applies and
    // first_node stays as it was.
    if (Grid->Z_Min > Grid->Z_Max) {
        Grid->Z_Min = default_min;
        Grid->Z_Max = default_max;
    } else {
        first_node = false;
    }
}

void TGrid_Import_Reader::Import_Surfer7()
{
    Say("Reading Surfer Header: " + input_file);
    TSurfer7_grid surfer;
    if (!surfer.load_surfer_grid(input_file))
        throw Exception("Error: Unable to read Surfer 7 grid " + input_file);
    // Nodes at the standard blank are null already; another blank of the file is replaced here.
    if (surfer.BlankValue != TSurfer7_grid::Surfer_Blank) surfer.ReplaceBlankValues(No_Data_Value);
    Grid->X_Min = surfer.X_Min;
    Grid->X_Max = surfer.X_Max;
    Grid->Y_Min = surfer.Y_Min;
    Grid->Y_Max = surfer.Y_Max;
    Grid->X_Nodes = surfer.X_Nodes;
    Grid->Y_Nodes = surfer.Y_Nodes;
    Grid->X_Spacing = surfer.X_Spacing;
    Grid->Y_Spacing = surfer.Y_Spacing;
    Grid->Unitz = surfer.Unitz;
    Grid->Notes.clear();
    // The nodes are moved, not copied, so blanks must be replaced before this and surfer's array
    // is not to be used after it.
    Grid->Data = std::move(surfer.Data);
    Grid->Z_Min = surfer.Z_Min;
    Grid->Z_Max = surfer.Z_Max;
}

void TGrid_Import_Reader::Import_ESRI_ASCII()
{
    Say("Reading ESRI Header: " + input_file);
    const TMapped_File file(input_file);
    TText_Scanner in(file.Text(), input_file);
    // Returns the trimmed text behind the key and the one separator after it, so "ncols   100"
    // gives "100". A key with nothing behind it gives empty text; a missing key is an error.
    const auto value_of = [&](const std::string& line, const std::string& key) {
        const std::size_t at = Find_Key(line, key);
        if (at == std::string::npos) throw Exception(Format_Args("Missing value for \"%s\"", {key}));
        const std::size_t start = at + key.size() + 1;
        return start < line.size() ? Trim(std::string_view(line).substr(start, 999)) : std::string();
    };
    // The header lines are expected in this fixed order, one key a line.
    const std::int32_t ncols = Convert_Invariant_Int(value_of(std::string(in.Line()), "ncols"));
    const std::int32_t nrows = Convert_Invariant_Int(value_of(std::string(in.Line()), "nrows"));
    const std::string x_line(in.Line());
    // The x line decides for both axes: after "xllcenter" the next line must hold "yllcenter".
    const bool centre = Find_Key(x_line, "xllcenter") != std::string::npos;
    const double x0 = Convert_Invariant_Double(value_of(x_line, centre ? "xllcenter" : "xllcorner"));
    const double y0 = Convert_Invariant_Double(value_of(std::string(in.Line()), centre ? "yllcenter" : "yllcorner"));
    const double cell = Convert_Invariant_Double(value_of(std::string(in.Line()), "cellsize"));
    if (ncols < 1 || nrows < 1)
        throw Exception("Error: Invalid node counts (" + std::to_string(ncols) + " x " + std::to_string(nrows) +
                        ") in " + input_file);
    // Each node of a data line takes at least two characters.
    if (std::size_t(ncols) > in.Remaining() / 2 + 1) throw Exception("Error: " + input_file + " ends before its first row.");
    Check_Large_Grid(std::int64_t(ncols) * nrows);
    // Nodes lie at cell centres. A corner of 1000 with a cell size of 50 puts the first node at
    // 1025, while a centre is used as given.
    const double half = centre ? 0.0 : cell / 2;
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(x0 + half, cell, ncols, y0 + half, cell, nrows);
    Grid->Initialize(Default_Z);

    // Stands when the file has no nodata line. In that case the line just read is already the
    // first data row and must be kept.
    double marker = -9999.0;
    std::string_view line = in.Line();
    // Only the first 1024 characters are searched, since without a nodata line this is a data row
    // that may be very long.
    if (Find_Key(std::string(line.substr(0, 1024)), "nodata_value") != std::string::npos) {
        marker = Convert_Invariant_Double(value_of(std::string(line), "nodata_value"));
        line = in.Line();
    }
    Say("Reading grid data...");
    // The row lines first, then their values on the pool.
    std::vector<std::string_view> rows;
    // Capped by what the remaining text could hold, so a huge row count in the header does not
    // reserve memory for rows that are not there.
    rows.reserve(std::size_t(std::min<std::int64_t>(nrows, std::int64_t(in.Remaining() / 2 + 1))));
    line = Trim_View(line);
    if (!line.empty() || !in.At_End()) rows.push_back(line);
    while (std::int64_t(rows.size()) < nrows && !in.At_End()) rows.push_back(Trim_View(in.Line()));
    TVN_Grid& grid = *Grid;
    const double empty = Default_Z;
    // There may be fewer row lines than nrows; the southern rows left over keep Default_Z.
    For_Each_Row(int(rows.size()), [&](int i) {
        TText_Scanner values(rows[std::size_t(i)], input_file);
        const int row = nrows - 1 - i;
        // Declared outside the column loop because token may point into it until the conversion is
        // done; one buffer serves the whole row.
        std::string with_point;
        for (int col = 0; col < ncols; ++col) {
            std::string_view token = values.Token();
            // Decimal commas are read as points.
            if (token.find(',') != std::string_view::npos) {
                with_point.assign(token);
                std::replace(with_point.begin(), with_point.end(), ',', '.');
                token = with_point;
            }
            double z = Convert_Invariant_Double(token);
            // Compared as numbers, so "-9999" and "-9999.0" are the same null, and both become
            // Default_Z.
            if (z == marker) z = empty;
            grid.Save_Node(col, row, z);
        }
    });
}
