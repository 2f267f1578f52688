#pragma once
// TSolid, the three-dimensional voxel model: a regular lattice over an XYZ box with one
// single-precision value per node, an optional status mask of the same shape, the extent,
// spacing, units, metadata and note. Node (x, y, z) lies at X_Min + x * X_Spacing and so on;
// the maxima are the coordinates of the last nodes. A voxel is null when its value, widened to
// double, is not above -9.99999e26; the null written is -1e27 as a single.
//
// Storage is one contiguous array nested by X, then Y, with the Z values of each (x, y)
// contiguous: Model[x][y][z], loops with Z innermost are the fast ones.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "gridding/Model_Project.h"
#include "gridding/Node_Arrays.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVN_Grid;

using TText_Lines = std::vector<std::string>;

// States of the ghost mask; the interpolators fill only Undefined_Node voxels.
enum TNode_Status : std::uint8_t {
    Clipped_Node, Distance_Node, Defined_Node, Subface_Node, Superface_Node, Undefined_Node, Air_Node, Buffer_Node,
    Coned_Buffer_Node, Coned_Ore_Node, Deep_Node, Ore_Node, Perimeter_Node, Rock_Node, Waste_Node
};

using model_type = TVoxel_Array<float>;
using TGhost = TVoxel_Array<TNode_Status>;

// A value and the number of voxels that hold it.
struct d_type {
    double g = 0;
    std::int32_t population = 0;
};

inline constexpr float Null_Voxel = static_cast<float>(No_Data_Value);

class TSolid {
public:
    // An empty model with the project's output units.
    TSolid();
    virtual ~TSolid();
    TSolid(const TSolid&) = delete;
    TSolid& operator=(const TSolid&) = delete;
    TSolid(TSolid&&) = default;
    TSolid& operator=(TSolid&&) = default;

    // A new model loaded from the file; raises Exception "Unable to load <file name part>".
    // Solid_Name becomes the converted file's name when a legacy file was converted.
    static std::unique_ptr<TSolid> Create_And_Load(std::string& Solid_Name);

    TText_Lines MetaData;
    model_type Model;
    TGhost Ghost;  // allocated by the mask builder or the caller, never here
    double X_Min = 0, X_Max = 0, X_Spacing = 0;
    std::int32_t X_Nodes = 0;
    double Y_Min = 0, Y_Max = 0, Y_Spacing = 0;
    std::int32_t Y_Nodes = 0;
    double Z_Min = 0, Z_Max = 0, Z_Spacing = 0;
    std::int32_t Z_Nodes = 0;
    TUnitz unitz;
    std::string Notes;
    // Range of the non-null values as last loaded or saved (not kept up by Save_Node).
    double g_min = 0, g_max = 0;

    // ---- coordinates (index positions may be fractional)
    double X_Global(double X) const { return X_Min + X * X_Spacing; }
    double Y_Global(double Y) const { return Y_Min + Y * Y_Spacing; }
    double Z_Global(double Z) const { return Z_Min + Z * Z_Spacing; }
    // Nearest index, ties to even, not clamped.
    int X_Loc(double X) const;
    int Y_Loc(double Y) const;
    int Z_Loc(double Z) const;
    // Nearest index raised to 0, then lowered to Nodes - 1 (so -1 for an empty axis).
    int X_Local(double X) const;
    int Y_Local(double Y) const;
    int Z_Local(double Z) const;

    // ---- nodes
    bool Inside(int X, int Y, int Z) const
    {
        return X >= 0 && Y >= 0 && Z >= 0 && X < X_Nodes && Y < Y_Nodes && Z < Z_Nodes && X < Model.X_Count() &&
               Y < Model.Y_Count() && Z < Model.Z_Count();
    }
    // 0.0 (not the null) outside the model.
    float Node(int X, int Y, int Z) const { return Inside(X, Y, Z) ? Model[X][Y][Z] : 0.0f; }
    // Ignored outside the model; no NaN filter, no range update.
    void Save_Node(int X, int Y, int Z, float G)
    {
        if (Inside(X, Y, Z)) Model[X][Y][Z] = G;
    }
    static bool Is_Null(float G) { return !(static_cast<double>(G) > No_Data_Limit); }

    // ---- allocation and set-up
    // Model sized to the node counts, every voxel default_value; the mask is not touched.
    void Initialize(float default_value);
    // The project's model block: minima, node counts, spacings and maxima of the last nodes.
    void SetFromProject(const TModel_Axis& X, const TModel_Axis& Y, const TModel_Axis& Z);

    // ---- copies
    void Copy_Attributes(const TSolid& Donor);
    void Copy_Everything(const TSolid& Donor);

    // ---- queries
    // The range of the non-null voxels into the arguments (empty range when there is none).
    void Get_G_Range(double& low, double& high) const;
    bool AllValuesEqual() const;
    // Value-weighted centroid of the non-null voxels; false (arguments untouched) for an empty
    // model or a weight sum within 1e-7 of zero.
    bool Center_Of_Mass(double& x, double& y, double& z) const;
    // One plane into a grid (created when grid is empty): 0 horizontal layer, 1 X-Z plane at a
    // row, 2 the same seen from the other side, 3 Y-Z plane at a column, 4 its other side.
    void Extract_Slice(std::unique_ptr<TVN_Grid>& grid, int slice_orientation, int slice_number) const;
    // False when the metadata is blank; otherwise its lines to fn.
    bool Report_Metadata(const std::string& fn) const;

    // ---- the solid file (".VnMod"; a legacy ".mod" is converted first)
    // Replaces NaN voxels by the null and recomputes g_min/g_max; the file is replaced
    // atomically. Writer errors raise.
    bool Save_Model(const std::string& Solid_Name);
    // Failures go to the error report and give false. silent drops only the loading line.
    bool Load_Model(std::string& Solid_Name, bool silent);
    // "16.0" for ".VnMod", "15.0" for ".mod", else the VERSION attribute in the first 10 lines,
    // else "UNKNOWN".
    static std::string GetVersion(const std::string& Solid_Name);
};
