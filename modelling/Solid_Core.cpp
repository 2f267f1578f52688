/*
 * Holds the lattice arithmetic, copying and queries of the voxel model. The extents and node
 * counts come first, from SetFromProject, a donor or the caller, and Initialize then sizes the
 * array from them; changing a node count alone does not resize Model. The range and centroid scans
 * leave out nulls with the No_Data_Limit test, whereas AllValuesEqual compares raw values. Slices
 * are read through Node, which checks the indices.
 */
#include "modelling/Solid_Core.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>

TSolid::TSolid() { Set_Unitz_From_Project_Out(unitz); }

TSolid::~TSolid() = default;

std::unique_ptr<TSolid> TSolid::Create_And_Load(std::string& Solid_Name)
{
    auto solid = std::make_unique<TSolid>();
    // Load_Model signals failure by returning false; raising here means a caller never receives a
    // solid that did not load.
    if (!solid->Load_Model(Solid_Name, false)) throw Exception("Unable to load " + Extract_File_Name(Solid_Name));
    return solid;
}

namespace {
// With a minimum of 100 and a spacing of 10, 125 is position 2.5 and gives 2, while 135 is 3.5 and
// gives 4. The spacing must not be zero.
int Nearest_Index(double v, double min, double spacing) { return static_cast<int>(Round_Half_Even((v - min) / spacing)); }
int Clamped(int i, int nodes) { return std::min(std::max(i, 0), nodes - 1); }
}  // namespace

int TSolid::X_Loc(double X) const { return Nearest_Index(X, X_Min, X_Spacing); }
int TSolid::Y_Loc(double Y) const { return Nearest_Index(Y, Y_Min, Y_Spacing); }
int TSolid::Z_Loc(double Z) const { return Nearest_Index(Z, Z_Min, Z_Spacing); }
int TSolid::X_Local(double X) const { return Clamped(X_Loc(X), X_Nodes); }
int TSolid::Y_Local(double Y) const { return Clamped(Y_Loc(Y), Y_Nodes); }
int TSolid::Z_Local(double Z) const { return Clamped(Z_Loc(Z), Z_Nodes); }

void TSolid::Initialize(float default_value)
{
    Model.Resize(X_Nodes, Y_Nodes, Z_Nodes);
    Model.Fill(default_value);
}

void TSolid::SetFromProject(const TModel_Axis& X, const TModel_Axis& Y, const TModel_Axis& Z)
{
    X_Min = X.Min;
    X_Nodes = X.Nodes;
    X_Spacing = X.Spacing;
    // N nodes span N - 1 gaps: a minimum of 0 with 11 nodes at spacing 5 ends at 50, not 55.
    X_Max = X.Min + (X.Nodes - 1) * X.Spacing;
    Y_Min = Y.Min;
    Y_Nodes = Y.Nodes;
    Y_Spacing = Y.Spacing;
    Y_Max = Y.Min + (Y.Nodes - 1) * Y.Spacing;
    Z_Min = Z.Min;
    Z_Nodes = Z.Nodes;
    Z_Spacing = Z.Spacing;
    Z_Max = Z.Min + (Z.Nodes - 1) * Z.Spacing;
}

// Takes over the lattice and the units and sizes Model to match. MetaData, Ghost and the stored g
// range stay as they were in this solid.
void TSolid::Copy_Attributes(const TSolid& Donor)
{
    // Copying a solid onto itself would otherwise clear its Notes.
    if (&Donor == this) return;
    X_Min = Donor.X_Min;
    X_Max = Donor.X_Max;
    X_Nodes = Donor.X_Nodes;
    X_Spacing = Donor.X_Spacing;
    Y_Min = Donor.Y_Min;
    Y_Max = Donor.Y_Max;
    Y_Nodes = Donor.Y_Nodes;
    Y_Spacing = Donor.Y_Spacing;
    Z_Min = Donor.Z_Min;
    Z_Max = Donor.Z_Max;
    Z_Nodes = Donor.Z_Nodes;
    Z_Spacing = Donor.Z_Spacing;
    unitz = Donor.unitz;
    Notes.clear();
    Model.Resize(X_Nodes, Y_Nodes, Z_Nodes);
}

// Adds the voxel values and the stored range to the attributes. MetaData and Ghost are not copied,
// and Notes end up empty because Copy_Attributes clears them.
void TSolid::Copy_Everything(const TSolid& Donor)
{
    if (&Donor == this) return;
    Copy_Attributes(Donor);
    Model = Donor.Model;
    g_min = Donor.g_min;
    g_max = Donor.g_max;
}

void TSolid::Get_G_Range(double& low, double& high) const
{
    Model_Say("Scanning solid model to determine g-range ...");
    double lo = 0, hi = 0;
    Init_Real_Range(lo, hi);
    const float* v = Model.Values();
    // NaN fails the comparison just as the null does, so neither can widen the range.
    for (std::size_t i = 0, n = Model.Count(); i < n; ++i)
        if (static_cast<double>(v[i]) > No_Data_Limit) Update_Real_Range(lo, hi, v[i]);
    low = lo;
    high = hi;
}

// An empty model counts as equal. Nulls compare like other values, so an all-null model gives true
// and a single null among grades gives false; a NaN equals nothing, itself included, and gives
// false.
bool TSolid::AllValuesEqual() const
{
    if (Model.Empty()) return true;
    const float* v = Model.Values();
    const float first = v[0];
    for (std::size_t i = 0, n = Model.Count(); i < n; ++i)
        if (!(v[i] == first)) return false;
    return true;
}

bool TSolid::Center_Of_Mass(double& x, double& y, double& z) const
{
    if (Model.Empty()) return false;
    double W = 0, Sx = 0, Sy = 0, Sz = 0;
    const int nx = std::min(X_Nodes, Model.X_Count()), ny = std::min(Y_Nodes, Model.Y_Count()),
              nz = std::min(Z_Nodes, Model.Z_Count());
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const float* pillar = Model[i][j];
            double w_col = 0, sz_col = 0;
            for (int k = 0; k < nz; ++k) {
                const double w = pillar[k];
                if (!(w > No_Data_Limit)) continue;
                w_col += w;
                // Offsets are taken from the minimum so that large map coordinates do not swamp
                // the sums; the minimum is added back at the end.
                sz_col += (Z_Global(k) - Z_Min) * w;
            }
            // X and Y are constant along a pillar, so its summed weight is enough for both
            // moments.
            W += w_col;
            Sx += (X_Global(i) - X_Min) * w_col;
            Sy += (Y_Global(j) - Y_Min) * w_col;
            Sz += sz_col;
        }
    // Negative values count as negative weights, so the sum can cancel to nearly zero even when
    // the model has values.
    if (std::fabs(W) <= 1e-7) return false;
    // Weights 1 and 3 at X offsets 0 and 10 give Sx = 30 and W = 4, so the centre lies 7.5 from
    // X_Min.
    x = X_Min + Sx / W;
    y = Y_Min + Sy / W;
    z = Z_Min + Sz / W;
    return true;
}

void TSolid::Extract_Slice(std::unique_ptr<TVN_Grid>& grid, int slice_orientation, int slice_number) const
{
    // The grid is created before the orientation is tested, so an orientation outside 0 to 4 still
    // leaves the caller with a new, unfilled grid.
    if (!grid) grid = std::make_unique<TVN_Grid>();
    if (slice_orientation < 0 || slice_orientation > 4) return;
    TVN_Grid& g = *grid;
    const bool along_x = slice_orientation <= 2;
    g.X_Min = along_x ? X_Min : Y_Min;
    g.X_Spacing = along_x ? X_Spacing : Y_Spacing;
    g.X_Nodes = along_x ? X_Nodes : Y_Nodes;
    g.Y_Min = slice_orientation == 0 ? Y_Min : Z_Min;
    g.Y_Spacing = slice_orientation == 0 ? Y_Spacing : Z_Spacing;
    g.Y_Nodes = slice_orientation == 0 ? Y_Nodes : Z_Nodes;
    g.Initialize(0.0);
    for (int a = 0; a < g.X_Nodes; ++a)
        for (int b = 0; b < g.Y_Nodes; ++b) {
            float v = 0;
            switch (slice_orientation) {
            case 0: v = Node(a, b, slice_number); break;
            case 1: v = Node(a, slice_number, b); break;
            // The view from the other side mirrors the columns: with 5 X nodes, grid column 0
            // reads node 4. The grid's X_Min stays the solid's minimum.
            case 2: v = Node(X_Nodes - 1 - a, slice_number, b); break;
            case 3: v = Node(slice_number, a, b); break;
            default: v = Node(slice_number, Y_Nodes - 1 - a, b); break;
            }
            // The single-precision null widened to double is not exactly No_Data_Value, so it is
            // replaced by the double null. A slice_number outside the solid gives zeros, not
            // nulls, because Node returns 0 there.
            g.Save_Node(a, b, Is_Null(v) ? No_Data_Value : static_cast<double>(v));
        }
    Current_Logger->Hides();
}

bool TSolid::Report_Metadata(const std::string& fn) const
{
    std::string all;
    for (const std::string& line : MetaData) all += line + "\n";
    // Lines holding only white space count as blank, so no file is written for them.
    if (Trim(all).empty()) return false;
    return Save_Text_List(fn, &MetaData);
}
