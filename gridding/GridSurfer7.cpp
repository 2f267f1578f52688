#include "gridding/GridSurfer7.h"

#include "core/Atomic_Output.h"
#include "core/VN_MultiThread.h"
#include "gridding/Grid_Import_Text.h"
#include "gridding/Little_Endian_Writes.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t Tag_DSRB = 0x42525344;
constexpr std::int32_t Tag_GRID = 0x44495247;
constexpr std::int32_t Tag_DATA = 0x41544144;
constexpr std::int32_t Tag_FLTI = 0x49544C46;

// Closes the stream whatever the load's outcome.
struct TClose_Stream {
    std::ifstream& fs;
    ~TClose_Stream()
    {
        if (fs.is_open()) fs.close();
    }
};

}  // namespace

std::int64_t TSurfer7_grid::Bytes_Left()
{
    const std::streamoff pos = fs.tellg();
    return pos < 0 ? 0 : file_size - static_cast<std::int64_t>(pos);
}

std::int32_t TSurfer7_grid::Read_Int32()
{
    std::uint8_t b[4];
    if (!fs.read(reinterpret_cast<char*>(b), 4)) throw EReadError("Stream read error");
    return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                     std::uint32_t(b[3]) << 24);
}

double TSurfer7_grid::Read_Double()
{
    std::uint8_t b[8];
    if (!fs.read(reinterpret_cast<char*>(b), 8)) throw EReadError("Stream read error");
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = u << 8 | b[i];
    return std::bit_cast<double>(u);
}

void TSurfer7_grid::Skip_Section()
{
    const std::int32_t length = Read_Int32();
    if (length < 0 || length > Bytes_Left()) {
        // A section that claims more than the file holds ends the file.
        fs.seekg(0, std::ios::end);
        return;
    }
    fs.seekg(length, std::ios::cur);
}

void TSurfer7_grid::Read_Grid_Section()
{
    const std::int32_t length = Read_Int32();
    if (length != 72 || Bytes_Left() < 72) throw Exception("ERROR: Invalid Grid Section.");
    Y_Nodes = Read_Int32();
    X_Nodes = Read_Int32();
    X_Min = Read_Double();
    Y_Min = Read_Double();
    X_Spacing = Read_Double();
    Y_Spacing = Read_Double();
    Z_Min = Read_Double();
    Z_Max = Read_Double();
    SurferRotation = Read_Double();
    BlankValue = Read_Double();
    if (X_Nodes < 0 || Y_Nodes < 0) throw Exception("ERROR: Invalid Grid Section.");
    X_Max = X_Min + (X_Nodes - 1) * X_Spacing;
    Y_Max = Y_Min + (Y_Nodes - 1) * Y_Spacing;
}

void TSurfer7_grid::Read_Data_Section()
{
    const std::int64_t length = Read_Int32();
    const std::int64_t nodes = static_cast<std::int64_t>(X_Nodes) * Y_Nodes;
    // A shorter section would take its last values from whatever follows it; node counts beyond
    // the file are refused before their byte count is formed.
    if (nodes > Bytes_Left() / 8 || length != nodes * 8 || length > Bytes_Left())
        throw Exception("ERROR: Invalid Data Section.");
    const std::streamoff at = fs.tellg();
    Data.Resize_For_Overwrite(X_Nodes, Y_Nodes);
    // The section is read in place from the mapped file, blocks of columns on the worker pool:
    // the file runs by rows and the nodes by columns, so each block keeps both in cache, and every
    // node is written once, by the worker whose pages they are.
    const TMapped_File file(file_name_);
    const std::string_view bytes = file.Text();
    if (at < 0 || static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(length) > bytes.size())
        throw EReadError("Stream read error");
    const auto* values = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
    const int nx = X_Nodes, ny = Y_Nodes;
    const bool at_or_above = Version == 1;
    constexpr int Block = 64;
    Get_Thread_Pool()->For(0, (nx + Block - 1) / Block - 1, [&](int block) {
        const int x0 = block * Block, x1 = std::min(nx, x0 + Block);
        for (int y = 0; y < ny; ++y) {
            const std::uint8_t* b = values + (static_cast<std::size_t>(y) * nx + x0) * 8;
            for (int x = x0; x < x1; ++x, b += 8) {
                std::uint64_t u = 0;
                for (int i = 7; i >= 0; --i) u = u << 8 | b[i];
                double v = std::bit_cast<double>(u);
                if (at_or_above ? v >= Surfer_Blank : v == Surfer_Blank) v = No_Data_Value;
                Data[x][y] = v;
            }
        }
    });
    fs.seekg(length, std::ios::cur);
}

bool TSurfer7_grid::load_surfer_grid(const std::string& file_name)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_name, ec)) return false;
    file_name_ = file_name;
    fs.open(file_name, std::ios::binary);
    TClose_Stream closer{fs};
    if (!fs) throw EFOpenError("Cannot open file \"" + file_name + "\".");
    file_size = static_cast<std::int64_t>(std::filesystem::file_size(file_name, ec));
    if (ec) file_size = 0;
    if (file_size < 4 || Read_Int32() != Tag_DSRB) throw Exception(file_name + " - This is not a Surfer grid file.");
    if (Bytes_Left() < 8) return false;
    Read_Int32();
    Version = Read_Int32();
    if (Version != 1 && Version != 2)
        throw Exception(file_name + " - Only reads Version 1 + 2 of Surfer 7/8/9 grid file.");
    bool have_grid = false, have_data = false;
    while (Bytes_Left() >= 8) {
        const std::int32_t tag = Read_Int32();
        if (tag == Tag_GRID) {
            Read_Grid_Section();
            have_grid = true;
        } else if (tag == Tag_DATA) {
            if (!have_grid) throw Exception(file_name + " - The Grid Section must precede the Data Section.");
            Read_Data_Section();
            have_data = true;
        } else if (tag == Tag_FLTI) {
            Skip_Section();
        } else {
            throw Exception(file_name + " - The data in this Surfer 7/8 file has been corrupted.");
        }
        if (have_grid && have_data) return true;
    }
    return false;
}

void TSurfer7_grid::Write_Int32(TMemoryStream& out, std::int32_t value) { Put_LE32(out, static_cast<std::uint32_t>(value)); }

void TSurfer7_grid::Write_Double(TMemoryStream& out, double value) { Put_LE_Double(out, value); }

bool TSurfer7_grid::save_surfer_grid(const std::string& file_name)
{
    if (Data.Columns() <= 0 || Data.Rows() <= 0) return false;
    const std::int64_t bytes = static_cast<std::int64_t>(X_Nodes) * Y_Nodes * 8;
    if (X_Nodes <= 0 || Y_Nodes <= 0 || bytes > std::numeric_limits<std::int32_t>::max()) return false;
    TMemoryStream out;
    Write_Int32(out, Tag_DSRB);
    Write_Int32(out, 4);
    Write_Int32(out, 1);
    Write_Int32(out, Tag_GRID);
    Write_Int32(out, 72);
    Write_Int32(out, Y_Nodes);
    Write_Int32(out, X_Nodes);
    for (double v : {X_Min, Y_Min, X_Spacing, Y_Spacing, Z_Min, Z_Max, 0.0, Surfer_Blank}) Write_Double(out, v);
    Write_Int32(out, Tag_DATA);
    Write_Int32(out, static_cast<std::int32_t>(bytes));
    for (int y = 0; y < Y_Nodes; ++y)
        for (int x = 0; x < X_Nodes; ++x) {
            const double v = Node(x, y);
            Write_Double(out, Is_Null(v) ? Surfer_Blank : v);
        }
    Atomic_Write_Stream(file_name, &out, "Surfer 7 grid");
    return true;
}

void TSurfer7_grid::ReplaceBlankValues(double NewValue)
{
    const int rows = Data.Rows();
    Get_Thread_Pool()->For(0, Data.Columns() - 1, [&](int x) {
        double* column = Data[x];
        for (int y = 0; y < rows; ++y)
            if (column[y] == BlankValue) column[y] = NewValue;
    });
}
