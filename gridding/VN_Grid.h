#pragma once
// TVN_Grid, the two-dimensional grid model: a regular lattice of double node values over an
// XY rectangle with its extent, spacing, units, metadata, note, faulted flag, fault segments
// and summary statistics. Node (x, y) lies at X_Min + x * X_Spacing, Y_Min + y * Y_Spacing; a
// node is null below -9.99999e26 and the null written is -1e27. Storage is column-major and
// contiguous, so loops run column by column (x outer, y inner).
//
// Save_Node may be called for distinct nodes from several threads at once: the widening of
// Z_Min/Z_Max is atomic. Everything else belongs to one thread at a time.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "gridding/Model_Project.h"
#include "gridding/Node_Arrays.h"
#include "gridding/TriSegment.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TConcentration;

using TText_Lines = std::vector<std::string>;

using TGridData = TColumn_Array<double>;
using TGridBooleanData = TColumn_Array<std::uint8_t>;

// A control point's value and its distance from a node (inverse-distance neighbour lists).
struct TDataRec {
    double elev = 0;
    double dist = 0;
};

// Orders neighbour records by ascending distance.
struct TSortByDistance {
    int Compare(const TDataRec& Left, const TDataRec& Right) const
    {
        return Left.dist < Right.dist ? -1 : Left.dist > Right.dist ? 1 : 0;
    }
    bool operator()(const TDataRec& Left, const TDataRec& Right) const { return Compare(Left, Right) < 0; }
};

// One lineation of a fabric analysis.
struct TLineation {
    std::int32_t Row = 0;
    double Bearing = 0;  // degrees
    double Length = 0;
};

class TVN_Grid {
public:
    // An empty grid: no nodes, Fault_Multiplier 100.
    TVN_Grid();
    virtual ~TVN_Grid();
    TVN_Grid(const TVN_Grid&) = delete;
    TVN_Grid& operator=(const TVN_Grid&) = delete;
    TVN_Grid(TVN_Grid&&) = default;
    TVN_Grid& operator=(TVN_Grid&&) = default;

    // A new grid loaded from the file (progress on); raises Exception " Failed to load <name>".
    static std::unique_ptr<TVN_Grid> Create_And_Load(const std::string& load_fn);
    // A new grid with the lattice of the project's X and Y axes (minimum, node count, spacing);
    // neither X_Max/Y_Max nor node memory is set: size it with Initialize.
    static std::unique_ptr<TVN_Grid> Create_To_Project_Dimensions(const TModel_Axis& X, const TModel_Axis& Y);

    TConcentration* Conc = nullptr;  // set and released by inverse-distance gridding
    TText_Lines MetaData;
    std::string Notes;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0;
    double Z_Min = 0, Z_Max = 0;
    double X_Spacing = 0, Y_Spacing = 0;
    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    // Statistics (Compute_Stats).
    double Cell_Area = 0;
    double Z_Mean = 0;
    double Min_Non_Zero_Z = 0;
    std::int32_t Null_Cells = 0;
    std::int32_t Population = 0;
    double Z_Range = 0;
    double Z_StdDev = 0;
    double Z_Sum = 0;
    double Grid_Volume = 0;
    double Center_Of_Mass_X = 0, Center_Of_Mass_Y = 0;
    TUnitz Unitz;
    TGridData Data;           // Data[x][y]
    TGridBooleanData ghost;   // for callers; not used by the grid itself
    bool Faulted = false;
    double Fault_Multiplier = 100.0;
    // The fault segments (breaklines) of this grid: stored in and loaded from its file, and the
    // barriers of its faulted smoothing and infill. The caller decides whether they replace the
    // project's fault segments.
    TTriSegment_List Fault_Segments;

    // ---- sizing
    // Units from the project's output units, nodes allocated and all set to Default_Value.
    void Initialize(double Default_Value);
    // X_Max/Y_Max one spacing beyond the last node, the Z range emptied, nodes allocated (new
    // ones 0.0). Raises the allocation failure with the capacity message.
    void Set_Dimensions_And_Allocate_Grid_Memory(double User_X_Min, double User_X_Spacing, std::int32_t User_X_Nodes,
                                                 double User_Y_Min, double User_Y_Spacing, std::int32_t User_Y_Nodes);
    // The same for a reader that writes every node itself: the nodes are undefined until then.
    void Set_Dimensions_For_Overwrite(double User_X_Min, double User_X_Spacing, std::int32_t User_X_Nodes,
                                      double User_Y_Min, double User_Y_Spacing, std::int32_t User_Y_Nodes);
    void Set_Dimensions_And_Allocate_Grid_Memory(const TModel_Axis& User_X, const TModel_Axis& User_Y);
    void Set_Dimensions_And_Allocate_Grid_Memory(const blok_type& Blok);

    // ---- coordinates
    double X_Global(int X) const { return X_Min + X * X_Spacing; }
    double Y_Global(int Y) const { return Y_Min + Y * Y_Spacing; }
    // Nearest node index, ties to even; not clamped.
    int X_Local(double X) const;
    int Y_Local(double Y) const;

    // ---- nodes
    bool Inside(int X, int Y) const
    {
        return X >= 0 && Y >= 0 && X < X_Nodes && Y < Y_Nodes && X < Data.Columns() && Y < Data.Rows();
    }
    // -1e27 outside the lattice.
    double Node(int X, int Y) const { return Inside(X, Y) ? Data[X][Y] : No_Data_Value; }
    // Ignored outside the lattice; NaN and infinities are stored as -1e27; a non-null value
    // widens Z_Min/Z_Max.
    void Save_Node(int X, int Y, double Z)
    {
        if (!Inside(X, Y)) return;
        if (!std::isfinite(Z)) Z = No_Data_Value;
        Data[X][Y] = Z;
        if (Z > No_Data_Limit) Widen_Z_Range(Z);
    }
    static bool Is_Null(double Z) { return !(Z >= No_Data_Limit); }
    // Every node equals node (0, 0) exactly (false with a NaN or without nodes).
    bool All_Nodes_Equal() const;

    // ---- comparisons and copies
    bool Same_Dimensions(const TVN_Grid& grid) const;
    void Copy_Array(const TVN_Grid& Donor);
    void Copy_Attributes(const TVN_Grid& Donor);
    void Copy_Everything(const TVN_Grid& Donor);

    // ---- statistics and metadata
    void Compute_Stats();
    // False, after "Info: No metadata was found. ", when the metadata is blank; otherwise the
    // lines to out_fn as UTF-8 with its byte-order mark.
    bool Report_Metadata(const std::string& out_fn) const;

    // ---- the grid file (".VnGrd"; a legacy ".grd" is converted first)
    // Raises nothing for a grid too large to encode: reports it and gives false. The file is
    // replaced atomically; a bare file name lies in the current folder.
    bool Save(const std::string& file_name, bool Report_Progress);
    virtual bool Load(const std::string& file_name, const std::string& err_msg, bool Report_Progress);

    // ---- whole-grid operations
    // Method 0 distance-weighted average, 1 lowest, 2 highest value of the window.
    bool Smooth(int Method, int filter_size, int filter_passes, bool Exclude_Based_On_Z, double Exclude_Min_Z,
                double Exclude_Max_Z, bool Smooth_Nulls, bool Faulted_Smoothing);
    void Range_Filter(bool low_pass_filter, double low_pass_threshold, double low_pass_replacement,
                      bool high_pass_filter, double high_pass_threshold, double high_pass_replacement,
                      bool Ignore_Nulls);
    void Normalize(double Min_Value, double Max_Value);
    void Standardize(bool absolute_values, bool threshold_filter, double threshold);
    void Convert_To_Boolean(double min_value, double max_value, double false_value, double true_value,
                            bool Conventional, TColor Color, int Tolerance);
    void Round_Grid(double Rounding_Interval);
    void Infill(bool Faulted_Infill);
    bool Fabric_Analysis(bool dip_direction, bool bidirectional, bool Normalize_Z_Values, double min_slope,
                         double& vector_mean, double& r_mag, std::vector<TLineation>& Lineations);
    // The first fault segment (in list order) that the line crosses, with the crossing point.
    bool Line_Intersects_Fault(const XY_Line_Type& line, double& x_intersection, double& y_intersection) const;
    bool Line_Intersects_Fault(double x1, double y1, double x2, double y2) const;

private:
    void Widen_Z_Range(double Z)
    {
        std::atomic_ref<double> lo(Z_Min), hi(Z_Max);
        double cur = lo.load(std::memory_order_relaxed);
        while (Z < cur && !lo.compare_exchange_weak(cur, Z, std::memory_order_relaxed)) {}
        cur = hi.load(std::memory_order_relaxed);
        while (Z > cur && !hi.compare_exchange_weak(cur, Z, std::memory_order_relaxed)) {}
    }
    void Allocate_Nodes();
    bool Load_VnGrd(const std::string& file_name, bool Report_Progress);
};

// Rebuilds a grid's fault segments from the project's faults before faulted smoothing; the
// faults layer installs it. Without one the grid's own segments are used.
using TGrid_Fault_Segments_Builder = void (*)(TVN_Grid& grid);
void Set_Grid_Fault_Segments_Builder(TGrid_Fault_Segments_Builder builder);
TGrid_Fault_Segments_Builder Grid_Fault_Segments_Builder();
