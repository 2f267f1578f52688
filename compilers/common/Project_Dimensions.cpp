/*
 * Turns a dimension set into nine lines of text and back, saves and loads that text, and checks a
 * set for values that cannot make a grid. Loading runs from a size test through a whole-file read
 * to a parse into a local array, and touches the set only once all nine numbers are in hand.
 * Saving builds the complete text first and passes it to the atomic writer through a memory
 * stream. The check leaves its set unchanged and hands back findings as text and numbers; neither
 * loading nor saving runs it.
 */
#include "compilers/common/Project_Dimensions.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A dimension file is nine short lines; anything far larger is not one.
constexpr std::uintmax_t Largest_File = 1 << 20;

std::string Shortest_Fixed(double v)
{
    // Fixed notation writes out every zero: the largest double has 309 digits and the tiniest ones
    // need about 330 characters, so 400 holds them all and r.ec need not be tested.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string Dimension_File_Text(const TDimSet& Dims)
{
    std::string text;
    for (const TDim* d : {&Dims.X, &Dims.Y, &Dims.Z})
        for (double v : {d->Min, d->Max, d->Spacing}) text += Shortest_Fixed(v) + "\r\n";
    return text;
}

bool Parse_Dimension_Text(const std::string& Text, double (&Values)[9])
{
    int count = 0;
    std::size_t pos = 0;
    // Stops after nine numbers, so whatever follows the ninth is not looked at.
    while (count < 9 && pos < Text.size()) {
        std::size_t end = Text.find('\n', pos);
        if (end == std::string::npos) end = Text.size();
        std::string line = Text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        // The carriage return ends a word too, which lets CRLF files through. For "  12.5 ft\r"
        // first is 2 and last is 6, leaving "12.5".
        const std::size_t last = line.find_first_of(" \t\r", first);
        const std::string word = line.substr(first, last == std::string::npos ? std::string::npos : last - first);
        const char* b = word.data();
        const char* e = b + word.size();
        // std::from_chars takes a minus sign but not a plus.
        if (*b == '+') ++b;
        double v = 0;
        const auto r = std::from_chars(b, e, v);
        // The pointer test refuses trailing characters such as "1,5" or "12m"; the finite test is
        // needed because from_chars accepts "inf" and "nan".
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
        Values[count++] = v;
    }
    return count == 9;
}

bool Read_Dimension_File(const std::string& Filename, TDimSet& Dims, std::string& Error)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Filename, ec)) {
        Error = "Unable to locate file \"" + Filename + "\".";
        return false;
    }
    // Set ahead for the three early returns below and cleared once the text has parsed.
    Error = "Unable to read dimensions from \"" + Filename + "\".";
    const std::uintmax_t size = std::filesystem::file_size(Filename, ec);
    if (ec || size > Largest_File) return false;
    std::ifstream in(Filename, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double v[9];
    if (!Parse_Dimension_Text(text, v)) return false;
    Error.clear();
    TDim* axes[3] = {&Dims.X, &Dims.Y, &Dims.Z};
    for (int i = 0; i < 3; ++i) {
        axes[i]->Min = v[i * 3];
        axes[i]->Max = v[i * 3 + 1];
        axes[i]->Spacing = v[i * 3 + 2];
        // Comes after the three assignments because the node count is derived from them.
        axes[i]->SetNodes();
    }
    // Sent once, after all three axes are in place, so listeners do not meet a half-loaded set.
    Dims.Notify_Dims_Changed();
    return true;
}

void Write_Dimension_File(const std::string& Filename, const TDimSet& Dims)
{
    const std::string text = Dimension_File_Text(Dims);
    TMemoryStream stream;
    stream.Write(text.data(), static_cast<std::int64_t>(text.size()));
    try {
        Atomic_Write_Stream(Filename, &stream, "dimensions");
    } catch (const std::exception&) {
        throw Exception("Unable to save dimensions to: " + Filename);
    }
}

// Every check runs even after a failure, so one bad axis can add several errors, grouped by check
// and then by axis.
TDims_Check Check_Dimensions(const TDimSet& Dims)
{
    TDims_Check c;
    const TDim* axes[3] = {&Dims.X, &Dims.Y, &Dims.Z};
    const char* names[3] = {"X", "Y", "Z"};
    auto add = [&c](const std::string& text) {
        c.Good = false;
        c.Errors.push_back(text);
    };
    for (int i = 0; i < 3; ++i)
        if (axes[i]->Spacing <= 0) add(std::string(names[i]) + " Spacing <= 0");
    for (int i = 0; i < 3; ++i)
        if (axes[i]->Max <= axes[i]->Min) add(std::string(names[i]) + " Max <= " + names[i] + " Min");
    std::int32_t nodes[3];
    for (int i = 0; i < 3; ++i) nodes[i] = Nodes_From_Spacing(axes[i]->Min, axes[i]->Max, axes[i]->Spacing);
    for (int i = 0; i < 3; ++i)
        if (nodes[i] < 2) add(std::string(names[i]) + " Nodes < 2");
    for (int i = 0; i < 3; ++i) c.Nodes[i] = nodes[i] < 1 ? 0 : nodes[i];
    for (int i = 0; i < 3; ++i)
        if (nodes[i] > Max_Axis_Nodes) add(std::string(names[i]) + " Nodes > " + std::to_string(Max_Axis_Nodes));
    // The absolute value means a reversed axis, 100 to 0, shows a range of 100; it still fails the
    // Max <= Min check.
    for (int i = 0; i < 3; ++i) c.Range[i] = std::fabs(axes[i]->Max - axes[i]->Min);
    for (int i = 0; i < 3; ++i)
        if (c.Range[i] <= 1e-7) add(std::string(names[i]) + " Range Equals Zero");
    if (!c.Good) {
        c.Status_Text = "Error: ";
        for (const std::string& e : c.Errors) c.Status_Text += e + ".  ";
    }
    // X 0 to 300 and Y 0 to 400 give a diagonal of 500; over a Z range of 100 the ratio is 5,
    // shown with two decimals.
    const double d2 = Distance_2D(Dims.X.Min, Dims.Y.Min, Dims.X.Max, Dims.Y.Max);
    c.Aspect_Text = c.Range[2] > 1e-7 && d2 > 0 ? Float_To_Fixed_Text(d2 / c.Range[2], 2, User_Format) : "n/a";
    return c;
}

// Chained != on the signs is true for an odd number of negative counts, so an overflow then gives
// INT64_MIN, otherwise INT64_MAX.
std::int64_t Solid_Nodes(std::int64_t X_Nodes, std::int64_t Y_Nodes, std::int64_t Z_Nodes)
{
    std::int64_t xy = 0, xyz = 0;
    // Counts read from edits can be anything; the product saturates rather than wraps.
    if (__builtin_mul_overflow(X_Nodes, Y_Nodes, &xy) || __builtin_mul_overflow(xy, Z_Nodes, &xyz))
        return (X_Nodes < 0) != (Y_Nodes < 0) != (Z_Nodes < 0) ? INT64_MIN : INT64_MAX;
    return xyz;
}

// A double is exact up to 2^53; three axes at Max_Axis_Nodes make 15,625,000,000, far below it.
std::string Node_Count_Text(std::int64_t Nodes) { return Float_To_Text(static_cast<double>(Nodes), 0); }
