/*
 * Keeps a regular grid of node values together with its lattice: origin, spacing and node counts.
 * The lattice fields and the Data array are separate, so the methods here either set both or leave
 * the array to a later call, and node loops depend on the two agreeing. Nodes without a value hold
 * a null number that statistics must pass over. Allocation failures leave the dimension setters as
 * an Exception whose text gives the requested size, while Initialize lets the original exception
 * through.
 */
#include "gridding/VN_Grid.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "gridding/Model_Reports.h"
#include "platform/Exceptions.h"

#include <new>
#include <stdexcept>

namespace {

// One pointer for the whole program, null until a builder is registered, so users of the getter
// have to expect null.
TGrid_Fault_Segments_Builder Fault_Builder = nullptr;

std::string Allocation_Text(const std::exception& e)
{
    // The text of bad_alloc differs between standard libraries, so a fixed one is used. The
    // pointer form of the cast gives null for other exceptions instead of throwing.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
    return e.what();
}

Exception Capacity_Error(const std::exception& e, std::int32_t nx, std::int32_t ny)
{
    // Widened before the first multiplication: 50,000 x 50,000 nodes of 8 bytes make
    // 20,000,000,000, which does not fit in 32 bits.
    const std::int64_t bytes = static_cast<std::int64_t>(nx) * ny * 8;
    return Exception(" " + Allocation_Text(e) + " - Attempting to create " + std::to_string(nx) + " x " +
                     std::to_string(ny) + " cell grid model (" + std::to_string(bytes) +
                     " bytes).This exceeds the capacity of this program.");
}

}  // namespace

void Set_Grid_Fault_Segments_Builder(TGrid_Fault_Segments_Builder builder) { Fault_Builder = builder; }
TGrid_Fault_Segments_Builder Grid_Fault_Segments_Builder() { return Fault_Builder; }

TVN_Grid::TVN_Grid() = default;
TVN_Grid::~TVN_Grid() = default;

std::unique_ptr<TVN_Grid> TVN_Grid::Create_And_Load(const std::string& load_fn)
{
    auto grid = std::make_unique<TVN_Grid>();
    // On failure the unique_ptr frees the half-loaded grid while the exception leaves.
    if (!grid->Load(load_fn, "", true)) throw Exception(" Failed to load " + load_fn);
    return grid;
}

// Sets only origin, counts and spacing. The node array and the maxima are untouched, so Initialize
// or one of the dimension setters has to follow before nodes are used.
std::unique_ptr<TVN_Grid> TVN_Grid::Create_To_Project_Dimensions(const TModel_Axis& X, const TModel_Axis& Y)
{
    auto grid = std::make_unique<TVN_Grid>();
    grid->X_Min = X.Min;
    grid->Y_Min = Y.Min;
    grid->X_Nodes = X.Nodes;
    grid->Y_Nodes = Y.Nodes;
    grid->X_Spacing = X.Spacing;
    grid->Y_Spacing = Y.Spacing;
    return grid;
}

void TVN_Grid::Allocate_Nodes()
{
    // Checked before the resize so that a negative count is reported as such. It is a
    // std::exception, so handlers that wrap allocation errors catch it too.
    if (X_Nodes < 0 || Y_Nodes < 0) throw std::length_error("Negative node count");
    Data.Resize(X_Nodes, Y_Nodes);
}

void TVN_Grid::Initialize(double Default_Value)
{
    Set_Unitz_From_Project_Out(Unitz);
    Allocate_Nodes();
    // Infinity and NaN are stored as null, since either would spoil sums and ranges later.
    const double stored = std::isfinite(Default_Value) ? Default_Value : No_Data_Value;
    if (stored == No_Data_Value) {
        Init_Real_Range(Z_Min, Z_Max);
    } else {
        Z_Min = Z_Max = stored;
    }
    Data.Fill(stored);
}

// Resizes the array before any lattice field changes, so a negative count or a failed allocation
// leaves origin, spacing and counts as they were.
void TVN_Grid::Set_Dimensions_For_Overwrite(double User_X_Min, double User_X_Spacing, std::int32_t User_X_Nodes,
                                            double User_Y_Min, double User_Y_Spacing, std::int32_t User_Y_Nodes)
{
    if (User_X_Nodes < 0 || User_Y_Nodes < 0) throw std::length_error("Negative node count");
    try {
        Data.Resize_For_Overwrite(User_X_Nodes, User_Y_Nodes);
    } catch (const std::exception& e) {
        throw Capacity_Error(e, User_X_Nodes, User_Y_Nodes);
    }
    // The array has its size now, so this only sets the lattice.
    Set_Dimensions_And_Allocate_Grid_Memory(User_X_Min, User_X_Spacing, User_X_Nodes, User_Y_Min, User_Y_Spacing,
                                            User_Y_Nodes);
}

void TVN_Grid::Set_Dimensions_And_Allocate_Grid_Memory(double User_X_Min, double User_X_Spacing,
                                                       std::int32_t User_X_Nodes, double User_Y_Min,
                                                       double User_Y_Spacing, std::int32_t User_Y_Nodes)
{
    X_Min = User_X_Min;
    X_Spacing = User_X_Spacing;
    X_Nodes = User_X_Nodes;
    Y_Min = User_Y_Min;
    Y_Spacing = User_Y_Spacing;
    Y_Nodes = User_Y_Nodes;
    X_Max = X_Min + X_Spacing * X_Nodes;
    Y_Max = Y_Min + Y_Spacing * Y_Nodes;
    Init_Real_Range(Z_Min, Z_Max);
    try {
        Allocate_Nodes();
    } catch (const std::exception& e) {
        throw Capacity_Error(e, X_Nodes, Y_Nodes);
    }
}

void TVN_Grid::Set_Dimensions_And_Allocate_Grid_Memory(const TModel_Axis& User_X, const TModel_Axis& User_Y)
{
    try {
        // The inner call already puts the size into the message; the handler only adds what was
        // being done.
        Set_Dimensions_And_Allocate_Grid_Memory(User_X.Min, User_X.Spacing, User_X.Nodes, User_Y.Min, User_Y.Spacing,
                                                User_Y.Nodes);
    } catch (const Exception& e) {
        throw Exception(e.Message() + " - creating grid");
    }
}

// Takes the horizontal part of the block only: its X and Y origin, spacing and node counts.
void TVN_Grid::Set_Dimensions_And_Allocate_Grid_Memory(const blok_type& Blok)
{
    try {
        Set_Dimensions_And_Allocate_Grid_Memory(Blok.X_Min, Blok.X_Spacing, Blok.X_Nodes, Blok.Y_Min, Blok.Y_Spacing,
                                                Blok.Y_Nodes);
    } catch (const Exception& e) {
        throw Exception(e.Message() + " - creating grid");
    }
}

// Gives the nearest node, with ties going to the even index: from origin 0 at spacing 10, 14 gives
// 1, while 15 and 25 both give 2. The result is not limited to the grid and can be negative or
// past the last node, so callers clamp it.
int TVN_Grid::X_Local(double X) const { return static_cast<int>(Round_Half_Even((X - X_Min) / X_Spacing)); }
int TVN_Grid::Y_Local(double Y) const { return static_cast<int>(Round_Half_Even((Y - Y_Min) / Y_Spacing)); }

// An empty grid is not equal. NaN differs even from itself, so a grid holding one is not equal
// either; nulls are compared like other values.
bool TVN_Grid::All_Nodes_Equal() const
{
    if (Data.Empty()) return false;
    const double* v = Data.Values();
    const double first = v[0];
    for (std::size_t i = 0, n = Data.Count(); i < n; ++i)
        if (!(v[i] == first)) return false;
    return true;
}

// Counts must match exactly, origins and spacings within a tolerance. Node values, maxima and
// units are not compared.
bool TVN_Grid::Same_Dimensions(const TVN_Grid& grid) const
{
    return X_Nodes == grid.X_Nodes && Y_Nodes == grid.Y_Nodes && Near_Zero(X_Min - grid.X_Min) &&
           Near_Zero(X_Spacing - grid.X_Spacing) && Near_Zero(Y_Min - grid.Y_Min) &&
           Near_Zero(Y_Spacing - grid.Y_Spacing);
}

// Copies the nodes and their Z range but no lattice field, so the caller has to make sure that the
// node counts agree.
void TVN_Grid::Copy_Array(const TVN_Grid& Donor)
{
    if (&Donor == this) return;
    Data = Donor.Data;
    Z_Min = Donor.Z_Min;
    Z_Max = Donor.Z_Max;
}

void TVN_Grid::Copy_Attributes(const TVN_Grid& Donor)
{
    X_Min = Donor.X_Min;
    X_Max = Donor.X_Max;
    Y_Min = Donor.Y_Min;
    Y_Max = Donor.Y_Max;
    X_Nodes = Donor.X_Nodes;
    Y_Nodes = Donor.Y_Nodes;
    X_Spacing = Donor.X_Spacing;
    Y_Spacing = Donor.Y_Spacing;
    Unitz = Donor.Unitz;
    Faulted = Donor.Faulted;
    Notes.clear();
    // Sized by the donor's array and not by its node counts, so a donor without allocated nodes
    // gives an array without nodes here. The values themselves are left to Copy_Array.
    Data.Resize(Donor.Data.Columns(), Donor.Data.Rows());
}

void TVN_Grid::Copy_Everything(const TVN_Grid& Donor)
{
    // Copying onto itself has to stop here, because Copy_Attributes clears Notes before they could
    // be copied. For the same reason Notes come after it.
    if (&Donor == this) return;
    Copy_Attributes(Donor);
    Copy_Array(Donor);
    MetaData = Donor.MetaData;
    Notes = Donor.Notes;
}

// Works in two passes, because the standard deviation needs the mean first. Null nodes are counted
// and otherwise left out of all figures.
void TVN_Grid::Compute_Stats()
{
    Z_Sum = 0;
    Population = 0;
    Grid_Volume = 0;
    Null_Cells = 0;
    // Stays at 1e27 when no value exceeds 1e-8; negative values are not considered.
    Min_Non_Zero_Z = 1e27;
    Cell_Area = X_Spacing * Y_Spacing;
    Center_Of_Mass_X = Center_Of_Mass_Y = No_Data_Value;
    Init_Real_Range(Z_Min, Z_Max);
    double sv = 0, svx = 0, svy = 0;
    // Without rows there is no node to visit, however many columns are claimed.
    const int columns = Y_Nodes > 0 ? X_Nodes : 0;
    for (int x = 0; x < columns; ++x) {
        const double* col = Data[x];
        const double gx = X_Global(x);
        for (int y = 0; y < Y_Nodes; ++y) {
            const double v = col[y];
            if (Is_Null(v)) {
                ++Null_Cells;
                continue;
            }
            Z_Sum += v;
            Grid_Volume += Cell_Area * v;
            ++Population;
            Update_Real_Range(Z_Min, Z_Max, v);
            sv += v;
            svx += v * gx;
            svy += v * Y_Global(y);
            if (v > 1e-8 && v < Min_Non_Zero_Z) Min_Non_Zero_Z = v;
        }
    }
    Z_Range = std::fabs(Z_Max - Z_Min);
    // Positions are weighted by value: 1 at x = 0 and 3 at x = 10 put the centre at 30 / 4 = 7.5.
    // When the values add up to about zero there is no such point and the centre stays null.
    if (!Near_Zero(sv)) {
        Center_Of_Mass_X = svx / sv;
        Center_Of_Mass_Y = svy / sv;
    }
    Z_Mean = Z_StdDev = 0;
    if (Population == 0) return;
    Z_Mean = Z_Sum / Population;
    // A single value has no spread, and the divisor below would be zero, so the deviation stays 0.
    if (Population < 2) return;
    double ss = 0;
    for (int x = 0; x < X_Nodes; ++x) {
        const double* col = Data[x];
        for (int y = 0; y < Y_Nodes; ++y)
            if (!Is_Null(col[y])) ss += (col[y] - Z_Mean) * (col[y] - Z_Mean);
    }
    // Divides by one less than the count, as for a sample: 2, 4 and 6 have a mean of 4 and squares
    // adding up to 8, which gives 2.
    Z_StdDev = std::sqrt(ss / (Population - 1));
}

bool TVN_Grid::Report_Metadata(const std::string& out_fn) const
{
    std::string all;
    for (const std::string& line : MetaData) all += line + "\n";
    // Lines with nothing but blanks count as no metadata, and no file is written then.
    if (Trim(all).empty()) {
        Model_Say("Info: No metadata was found. ");
        return false;
    }
    return Save_Text_List_Encoded(out_fn, &MetaData, QStringConverter::Utf8);
}
