/*
 * Reads a block-centred model grid from a text listing and writes one value per cell, sampled from
 * a solid, as a text matrix for each layer. Parsing turns the listing into layer surfaces whose
 * cells carry their plan position and elevation; the export then takes two neighbouring surfaces
 * as the top and bottom of a layer and reduces the voxels between them to a single number by the
 * chosen method. The token readers shorten the string they are given, so successive calls walk
 * along a line. The grid must be parsed with its surfaces before a layer can be generated.
 */
#include "compilers/solid/Dis_Grid.h"

#include "core/Text_Files.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr double No_Data = -1e27;
// Slightly above No_Data, so a null that went through single precision still tests as null.
constexpr double Null_Below = -9.99999e26;
// Surfaces are held in memory whole; a header asking for more cells than this is refused.
constexpr double Max_Cells = 2e8;

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string Left_Trim(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (Blank(s[i]) || s[i] == '\r' || s[i] == '\n')) ++i;
    return s.substr(i);
}

std::string Trim(const std::string& s)
{
    std::string t = Left_Trim(s);
    while (!t.empty() && (Blank(t.back()) || t.back() == '\r' || t.back() == '\n')) t.pop_back();
    return t;
}

// Only s is lowered, so head must be given in lower case.
bool Starts_No_Case(const std::string& s, const std::string& head)
{
    if (s.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != head[i]) return false;
    return true;
}

std::string Base_Name(const std::string& fn) { return std::filesystem::path(fn).filename().string(); }

// Thrown by the line reader at the end of the text and caught in Parse, so no array loop has to
// check for the end itself. The message is worded to follow the file name.
struct TEarly_End : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks the lines after the header.
class TArray_Reader {
public:
    // Keeps a reference to the lines, which must outlive the reader.
    TArray_Reader(const TText_Lines& lines, std::size_t first) : lines(lines), next(first) {}
    std::string Line()
    {
        if (next >= lines.size()) throw TEarly_End("ends before all layers were read");
        return Trim(lines[next++]);
    }
    void Skip() { (void)Line(); }
    // A control line: code 0 holds one value for every entry, any other code lists the values
    // on the lines that follow.
    template <class TStore>
    void Array(int count, TStore store)
    {
        // With "0 25.5" the code 0 is cut off and 25.5 goes to all entries. Text that does not
        // start with a digit gives -99, which counts as a list of values like any other nonzero
        // code.
        std::string control = Line();
        if (Dis_GetInteger(control) == 0) {
            const double v = Dis_GetFloat(control);
            for (int i = 0; i < count; ++i) store(i, v);
            return;
        }
        // Values may wrap over several lines, and blank lines are passed over because they trim to
        // nothing. Whatever is left on the last line once count is reached is dropped with cur, so
        // the next array starts on a fresh line.
        std::string cur;
        for (int i = 0; i < count; ++i) {
            while (cur.empty()) cur = Line();
            store(i, Dis_GetFloat(cur));
        }
    }

private:
    const TText_Lines& lines;
    std::size_t next;
};

bool Is_Value(double v) { return v > Null_Below; }

}  // namespace

// Drops the text up to the first blank, so "#x 500" gives "500". Text without a blank comes back
// whole.
std::string Dis_Next(const std::string& s)
{
    const auto blank = std::find_if(s.begin(), s.end(), Blank);
    if (blank == s.end()) return Left_Trim(s);
    return Left_Trim(std::string(blank + 1, s.end()));
}

// Takes leading digits only: "3 40 50" returns 3 and leaves "40 50". A sign is not a digit, so
// "-5" returns -99 and stays in s unconsumed.
int Dis_GetInteger(std::string& s)
{
    std::size_t n = 0;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
    int value = -99;
    if (n > 0) {
        // A run too long for an integer reads as the failure value.
        if (std::from_chars(s.data(), s.data() + n, value).ec != std::errc{}) value = -99;
    }
    s = Trim(s.substr(n));
    return value;
}

double Dis_GetFloat(std::string& s)
{
    // An opening parenthesis ends the token ahead of a blank, and the separator itself is
    // consumed.
    std::size_t end = s.find('(') != std::string::npos ? s.find('(') : s.find_first_of(" \t");
    std::string token;
    if (end == std::string::npos) {
        token = s;
        s.clear();
    } else {
        token = s.substr(0, end);
        s = Left_Trim(s.substr(end + 1));
    }
    const char* first = token.data();
    const char* last = token.data() + token.size();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    // The whole token has to be one finite number: "12x", an empty token, "inf" and an overflow
    // all read as No_Data.
    if (r.ec != std::errc{} || r.ptr != last || first == last || !std::isfinite(v)) return No_Data;
    return v;
}

bool TDisGrid::LoadDiscreticationFile(const std::string& fn, bool SimpleLayerHeights)
{
    Grids.clear();
    RowCnt = ColCnt = LayerCnt = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fn, ec)) return false;
    TText_Lines lines;
    bool loaded = false;
    // Turns an exception from loading into a plain false, the same result as for a missing file.
    try {
        loaded = Load_Text_List(fn, &lines);
    } catch (const std::exception&) {
        loaded = false;
    }
    return loaded && Parse(lines, fn, SimpleLayerHeights);
}

bool TDisGrid::Parse(const TText_Lines& lines, const std::string& fn, bool SimpleLayerHeights)
{
    Grids.clear();
    ZoneMatrix.clear();
    RowHeights.clear();
    ColWidths.clear();
    RowCnt = ColCnt = LayerCnt = 0;
    // Ends as the index of the last line starting with #, wherever it stands; the data is read
    // from the line after it.
    long H = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty() || l[0] != '#') continue;
        H = static_cast<long>(i);
        std::string value = Dis_Next(l);
        if (Starts_No_Case(l, "#angle"))
            angle = Dis_GetFloat(value);
        else if (Starts_No_Case(l, "#x"))
            SW_Origin.X = Dis_GetFloat(value);
        else if (Starts_No_Case(l, "#y"))
            SW_Origin.Y = Dis_GetFloat(value);
    }
    // The last header line must be at least the third line of the file; with none at all H is
    // still -1.
    if (H < 2) {
        Devavu_Error(Base_Name(fn) + " is missing header information and is not a valid\rVantrel Discretization file.",
                     0);
        return false;
    }
    try {
        TArray_Reader in(lines, static_cast<std::size_t>(H) + 1);
        std::string counts = in.Line();
        const int layers = Dis_GetInteger(counts);
        const int rows = Dis_GetInteger(counts);
        const int cols = Dis_GetInteger(counts);
        // The integer reader accepts no sign, so a negative count here means a token that was
        // missing, unreadable or too long.
        if (layers < 0 || rows < 0 || cols < 0) {
            Devavu_Error("Invalid parameters: Layers=" + std::to_string(layers) + " Rows=" + std::to_string(rows) +
                             " Columns=" + std::to_string(cols),
                         0);
            return false;
        }
        // Computed in double so the product cannot overflow. There is one surface more than there
        // are layers, and the max keeps a zero count from hiding a huge one. Passing this also
        // keeps RowCnt * ColCnt within an int further down.
        if ((static_cast<double>(layers) + 1) * std::max(rows, 1) * std::max(cols, 1) > Max_Cells) {
            Devavu_Error(Base_Name(fn) + " asks for more model cells than can be held.", 0);
            return false;
        }
        LayerCnt = layers, RowCnt = rows, ColCnt = cols;
        in.Skip();
        ColWidths.assign(ColCnt, 0);
        in.Array(ColCnt, [&](int i, double v) { ColWidths[i] = v; });
        RowHeights.assign(RowCnt, 0);
        in.Array(RowCnt, [&](int i, double v) { RowHeights[i] = v; });
        double total = 0;
        for (double h : RowHeights) total += h;
        // Rows are listed from the north, so row centres are measured down from this edge. With
        // the origin at Y 0 and heights 10 and 20 the edge is 30, and the centres lie at 25 and
        // 10.
        N_Edge = SW_Origin.Y + total;
        // ZoneMatrix stays empty on this path, so Zone and Generate_Layer must not be used
        // afterwards.
        if (SimpleLayerHeights) return true;
        ZoneMatrix.resize(static_cast<std::size_t>(LayerCnt + 1) * ColCnt * RowCnt);
        for (int k = 0; k <= LayerCnt; ++k) {
            std::vector<double> z(static_cast<std::size_t>(RowCnt) * ColCnt);
            // The listing runs along each row, while ZoneMatrix keeps the rows of a column
            // together; the index below must match the one in Zone.
            in.Array(RowCnt * ColCnt, [&](int i, double v) { z[i] = v; });
            double y_done = 0;
            for (int i = 0; i < RowCnt; ++i) {
                double x_done = 0;
                for (int j = 0; j < ColCnt; ++j) {
                    TCell c(SW_Origin.X + x_done + ColWidths[j] / 2, N_Edge - y_done - RowHeights[i] / 2, ColWidths[j],
                            RowHeights[i]);
                    c.elevation = z[static_cast<std::size_t>(i) * ColCnt + j];
                    ZoneMatrix[(static_cast<std::size_t>(k) * ColCnt + j) * RowCnt + i] = c;
                    x_done += ColWidths[j];
                }
                y_done += RowHeights[i];
            }
        }
    } catch (const TEarly_End& e) {
        // With no layers left, Valid is false and a half-read grid cannot pass for a complete one.
        ZoneMatrix.clear();
        LayerCnt = 0;
        Devavu_Error(Base_Name(fn) + " " + e.what() + ".", 0);
        return false;
    }
    return true;
}

namespace {

// Index range [lo, hi] of the nodes whose coordinate may lie in [a, b], one node wider on each
// side so rounding never drops a node the exact test would keep.
void Node_Range(double a, double b, double min, double spacing, int nodes, int& lo, int& hi)
{
    lo = 0, hi = nodes - 1;
    // Without usable spacing or limits the full axis is kept, and the caller's exact test decides.
    if (!(spacing > 0) || !std::isfinite(a) || !std::isfinite(b)) return;
    const double first = std::floor((a - min) / spacing) - 1;
    const double last = std::ceil((b - min) / spacing) + 1;
    // The limits reach one past either end so that an interval outside the model gives lo above hi
    // and the loop runs zero times. With 10 nodes from 0 at spacing 10, the interval 200 to 220
    // gives lo 10 and hi 9.
    lo = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(nodes)));
    hi = static_cast<int>(std::clamp(last, -1.0, static_cast<double>(nodes - 1)));
}

// The solid's nearest index, clamped to the model before the cast so a cell far outside
// stays defined; -1 for an empty axis.
int Nearest_Node(double v, double min, double spacing, int nodes)
{
    if (nodes <= 0) return -1;
    double d = (v - min) / spacing;
    if (!std::isfinite(d)) d = 0;
    // In the default rounding mode a half goes to the even index: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(std::clamp(d, 0.0, static_cast<double>(nodes - 1))));
}

}  // namespace

double TDisGrid::Cell_Value(const TCell& top_cell, const TCell& bottom_cell, TDis_Method method, bool tie,
                            const TSolid& s) const
{
    // Only the elevation is taken from the bottom cell; the plan outline comes from the top one,
    // as both share the same row and column.
    const double top = top_cell.elevation, bottom = bottom_cell.elevation;
    const TCell& foot = top_cell;
    // The voxel nearest the cell's middle is looked up for all methods because several fall back
    // on it. It may lie outside the cell when the cell is thinner than the voxel spacing or beyond
    // the model.
    const double closest = s.Node(Nearest_Node(foot.center.X, s.X_Min, s.X_Spacing, s.X_Nodes),
                                  Nearest_Node(foot.center.Y, s.Y_Min, s.Y_Spacing, s.Y_Nodes),
                                  Nearest_Node(top / 2 + bottom / 2, s.Z_Min, s.Z_Spacing, s.Z_Nodes));
    const bool weighted = method == TDis_Method::Weighted_Mean || method == TDis_Method::Harmonic_Mean;
    const double half_dz = s.Z_Spacing / 2;
    int x0, x1, y0, y1, z0, z1;
    Node_Range(foot.center.X - foot.width / 2, foot.center.X + foot.width / 2, s.X_Min, s.X_Spacing, s.X_Nodes, x0, x1);
    Node_Range(foot.center.Y - foot.height / 2, foot.center.Y + foot.height / 2, s.Y_Min, s.Y_Spacing, s.Y_Nodes, y0,
               y1);
    // Widened by half a voxel so that a voxel centred just outside a thin cell is still visited.
    if (weighted)
        Node_Range(bottom - half_dz, top + half_dz, s.Z_Min, s.Z_Spacing, s.Z_Nodes, z0, z1);
    else
        Node_Range(bottom, top, s.Z_Min, s.Z_Spacing, s.Z_Nodes, z0, z1);

    std::vector<double> values;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!foot.PointInCell({s.X_Global(x), s.Y_Global(y)})) continue;
            for (int z = z0; z <= z1; ++z) {
                const double e = s.Z_Global(z);
                bool in = bottom <= e && e <= top;
                // Also admits a voxel that spans the full thickness of the cell. With a spacing of
                // 10 and a cell from 42 to 44, the voxel centred at 45 covers 40 to 50 and counts,
                // though its centre is above the top.
                if (weighted && !in) in = e + half_dz > top && e - half_dz < bottom;
                if (in) values.push_back(s.Node(x, y, z));
            }
        }

    switch (method) {
    case TDis_Method::Closest:
        return closest;
    case TDis_Method::Lowest: {
        // Nulls never win: a cell with any value writes the lowest of them.
        double v = Is_Value(closest) ? closest : 1e27;
        for (double g : values)
            if (Is_Value(g)) v = std::min(v, g);
        return v >= 1e27 ? No_Data : v;
    }
    case TDis_Method::Highest: {
        // Nulls need no filter here, being lower than real values. As with the lowest, the closest
        // voxel takes part even if it lies outside the cell.
        double v = closest;
        for (double g : values) v = std::max(v, g);
        return v;
    }
    case TDis_Method::Most_Common: {
        std::vector<d_type> seen;
        for (double g : values) {
            if (!Is_Value(g)) continue;
            // Values within 1e-7 of the first one seen count as the same class.
            auto it = std::find_if(seen.begin(), seen.end(), [g](const d_type& d) { return std::fabs(d.g - g) <= 1e-7; });
            if (it == seen.end())
                seen.push_back({g, 1});
            else
                ++it->population;
        }
        if (seen.empty()) return closest;
        d_type win = seen.front();
        // For 2, 3, 3, 2 both classes have two members: tie true picks 2, tie false picks 3.
        for (const d_type& d : seen)
            if (d.population > win.population ||
                (d.population == win.population && (tie ? d.g < win.g : d.g > win.g)))
                win = d;
        return win.g;
    }
    case TDis_Method::Average:
    case TDis_Method::Median: {
        std::vector<double> v;
        for (double g : values)
            if (Is_Value(g)) v.push_back(g);
        // Unlike the methods above, these do not fall back on the closest voxel; a cell without
        // values stays null.
        if (v.empty()) return No_Data;
        if (method == TDis_Method::Average) {
            double sum = 0;
            for (double g : v) sum += g;
            return sum / static_cast<double>(v.size());
        }
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        // An even count takes the mean of the middle two: 1, 3, 7, 9 gives 5.
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    case TDis_Method::Weighted_Mean:
    case TDis_Method::Harmonic_Mean: {
        // Each voxel weighs its full height, not the part inside the cell. Values 2 and 6 at
        // spacing 1 give a weighted mean of 8 / 2 = 4 and a harmonic mean of 2 / (1/2 + 1/6) = 3.
        const double w = s.Z_Spacing;
        double sum_w = 0, sum = 0;
        bool zero = false;
        for (double g : values) {
            if (!Is_Value(g)) continue;
            sum_w += w;
            if (method == TDis_Method::Weighted_Mean)
                sum += g * w;
            else if (g == 0)
                zero = true;
            else
                sum += w / g;
        }
        if (method == TDis_Method::Weighted_Mean) return std::fabs(sum_w) <= 1e-7 ? No_Data : sum / sum_w;
        // A zero value pulls the harmonic mean to zero.
        if (zero && std::fabs(sum_w) > 1e-7) return 0;
        // Positive and negative values can cancel in the sum of reciprocals, which would divide by
        // zero.
        return std::fabs(sum) <= 1e-7 ? No_Data : sum_w / sum;
    }
    }
    // Reached only by a method outside the enumeration, as each case above returns.
    return closest;
}

// k counts from 1 to LayerCnt, so surface k - 1 is the top of the layer and surface k its bottom.
// Lines run north to south and values west to east, as in the listing.
void TDisGrid::Generate_Layer(int k, TText_Lines& output, TDis_Method method, bool tie, const TSolid& solid) const
{
    const std::string header =
        "Layer " + std::to_string(k) + "   " + std::to_string(ColCnt) + "   " + std::to_string(RowCnt);
    output.push_back(header);
    Current_Logger->Add("Generating " + header);
    for (int i = 0; i < RowCnt; ++i) {
        std::string line;
        for (int j = 0; j < ColCnt; ++j) {
            const double v = Cell_Value(Zone(k - 1, j, i), Zone(k, j, i), method, tie, solid);
            // Fixed notation writes a null in full: sign, 28 digits, point and 9 decimals make 39
            // characters.
            char buf[80];
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
            line += "  ";
            line.append(buf, r.ptr);
        }
        output.push_back(std::move(line));
        Current_Logger->Percent(i, RowCnt);
    }
}

namespace {

bool Run_Export(const char* Section, const char* Solid_What, const char* Output_Key, bool Zones)
{
    TDisGrid grid;
    if (!grid.LoadDiscreticationFile(Read_Opt_Filename(Section, "DISCRETIZATION", ""), false)) return false;
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Read_Opt_Filename(Section, "INPUT_SOLID", ""), Solid_What, nullptr, false))
        return false;
    const int filter = Read_Opt_Int(Section, "FILTER", 0);
    // FILTER is an index into these tables, so their order is part of the option's meaning: 3 is
    // the average for a matrix but the most common value for zones. The count below must follow
    // their lengths.
    static const TDis_Method matrix[] = {TDis_Method::Closest,       TDis_Method::Lowest,       TDis_Method::Highest,
                                         TDis_Method::Average,       TDis_Method::Median,       TDis_Method::Weighted_Mean,
                                         TDis_Method::Harmonic_Mean};
    static const TDis_Method zones[] = {TDis_Method::Closest, TDis_Method::Lowest, TDis_Method::Highest,
                                        TDis_Method::Most_Common};
    const int count = Zones ? 4 : 7;
    if (filter < 0 || filter >= count) {
        Devavu_Error("Unknown FILTER " + std::to_string(filter) + " in " + Section + ".", 0);
        return false;
    }
    const TDis_Method method = Zones ? zones[filter] : matrix[filter];
    const bool tie = Zones ? Read_Opt_Bool(Section, "TIE", true) : true;
    TText_Lines out;
    for (int k = 1; k <= grid.LayerCnt; ++k) grid.Generate_Layer(k, out, method, tie, solid);
    return Save_Text_List_Encoded(Read_Opt_Filename(Section, Output_Key, ""), &out, QStringConverter::Utf8);
}

}  // namespace

bool Run_Solid_To_Matrix() { return Run_Export("GWV_SOLID_TO_MATRIX", "GVW matrix input solid", "MATRIX_OUTPUT", false); }

bool Run_Solid_To_Zones() { return Run_Export("GWV_SOLID_TO_ZONE", "GVW zone input solid", "ZONE_OUTPUT", true); }
