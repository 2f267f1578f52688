/*
 * Changes the values of a solid above, between and below one or two surfaces. The constructor
 * reads the settings; Initialize then loads or creates the solid, builds the surfaces the enabled
 * zones need and loads replacement solids; Process walks the voxels, applies the zones and saves.
 * Initialize must succeed before Process is called, since both share Input_Solid, the two grids
 * and the replacement solids. In single-grid mode the one surface is copied to both the upper and
 * the lower settings, so the rest of the code handles one case.
 */
#include "compilers/solid/Solid_Grid_Filter.h"

#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "core/TypeDefs.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Filters.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr const char* S = "SOLID_GRID_FILTER";

bool Null(double v) { return v <= No_Data_Limit; }
bool Flag(const char* Key) { return Read_Opt_Bool(S, Key, false); }
double Real(const char* Key) { return Read_Opt_Float(S, Key, 0.0); }
std::string Name(const char* Key) { return Read_Opt_Filename(S, Key, ""); }

// One zone's test and replacement, as Process applies them.
struct TZone {
    // Also false when a surface that bounds the zone was not built.
    bool On;
    int Filter_Type;
    double Min, Max;
    int Replacement_Type;
    double Fixed_Value, Multiplier;
    const TSolid* Solid;

    // Filter type 1 limits the change to values in Min to Max, both ends included; with any other
    // type each value passes.
    bool Passes(double c) const { return Filter_Type != 1 || (c >= Min && c <= Max); }
    // False when nothing is written (a null voxel times a multiplier).
    bool Replace(double& c, int i, int j, int k) const
    {
        // Type 0 writes null, 1 a fixed value, 2 the old value times a factor, 3 the value at the
        // same node of another solid. Any other type leaves c as it is.
        switch (Replacement_Type) {
        case 0: c = -1e27; return true;
        case 1: c = Fixed_Value; return true;
        case 2:
            // Without this test a multiplier of 0 would turn a null voxel into a real value of
            // zero.
            if (Null(c)) return false;
            c *= Multiplier;
            return true;
        // Solid must be set for type 3; Initialize refuses to go on if an enabled zone's
        // replacement solid cannot be loaded.
        case 3: c = Solid->Node(i, j, k); return true;
        default: return true;
        }
    }
};

// A value that does not fit a float becomes null: 1e39 or a NaN is stored as -1e27.
float Stored(double c) { return std::isfinite(c) && std::fabs(c) <= 3.4e38 ? static_cast<float>(c) : -1e27f; }

}  // namespace

// Builds the slope first with node (0, 0) at zero, then shifts the whole plane so that the node
// nearest to the reference point lies at Rz. With north = 0, east = 1 and an X spacing of 10,
// column 3 starts at -30. If that is the reference column and Rz is 100, the shift is 130, so
// column 0 ends at 130 and column 3 at 100.
void Fill_Dipping_Plane(TVN_Grid& g, double Dip_Direction, double Dip_Amount, double Rx, double Ry, double Rz)
{
    // The two slopes are the fall per unit of distance along Y and along X.
    const double north = std::tan(Apparent_Dip(Dip_Amount, Dip_Direction, 0) * Deg_To_Rad);
    const double east = std::tan(Apparent_Dip(Dip_Amount, Dip_Direction, 90) * Deg_To_Rad);
    // A plane goes down toward the way it dips.
    for (int c = 0; c < g.X_Nodes; ++c)
        for (int r = 0; r < g.Y_Nodes; ++r) g.Data[c][r] = -(r * g.Y_Spacing * north + c * g.X_Spacing * east);
    // Takes the nearest node: with X_Min 0 and spacing 10, an Rx of 34 gives column 3. A zero
    // spacing gives column 0 instead of a division by zero.
    const double rc = g.X_Spacing != 0 ? std::nearbyint((Rx - g.X_Min) / g.X_Spacing) : 0;
    const double rr = g.Y_Spacing != 0 ? std::nearbyint((Ry - g.Y_Min) / g.Y_Spacing) : 0;
    // The test comes before the conversion to int and the array access. Outside the grid the plane
    // stays unshifted, and Z_Min and Z_Max are left as they were.
    if (rc < 0 || rr < 0 || rc >= g.X_Nodes || rr >= g.Y_Nodes) {
        Current_Logger->Add("Warning: Reference point is not within grid.");
        return;
    }
    const double shift = Rz - g.Data[static_cast<int>(rc)][static_cast<int>(rr)];
    for (int c = 0; c < g.X_Nodes; ++c)
        for (int r = 0; r < g.Y_Nodes; ++r) g.Data[c][r] += shift;
    // The shift moved all the nodes, so the range is taken anew from extreme starting values.
    g.Z_Min = 1e300, g.Z_Max = -1e300;
    for (int c = 0; c < g.X_Nodes; ++c)
        for (int r = 0; r < g.Y_Nodes; ++r) {
            g.Z_Min = std::min(g.Z_Min, g.Data[c][r]);
            g.Z_Max = std::max(g.Z_Max, g.Data[c][r]);
        }
}

TSolid_Grid_Filter::TSolid_Grid_Filter()
{
    Preserve_Nulls = Flag("PRESERVE_NULLS");
    New_Model = Flag("NEW_MODEL");
    New_Model_Name = Name("NEW_MODEL_NAME");
    Default_To_Null = Flag("DEFAULT_TO_NULL");
    Default_G = Real("DEFAULT_G");
    // The two solid names have defaults built from the section name, such as
    // SOLID_GRID_FILTER_Input_Solid.VnMod; the other file names default to empty.
    Input_Solid_Name = Read_Opt_Filename(S, "INPUT_SOLID", std::string(S) + "_Input_Solid.VnMod");
    Output_Solid_Name = Read_Opt_Filename(S, "OUTPUT_SOLID", std::string(S) + "_Output_Solid.VnMod");
    Single_Grid = Flag("SINGLE_GRID");
    Single_Grid_Name = Name("SINGLE_GRID_NAME");
    Upper_Grid_Name = Name("UPPER_GRID_NAME");
    Lower_Grid_Name = Name("LOWER_GRID_NAME");
    Single_Modify_Above = Flag("SINGLE_MODIFY_ABOVE");
    Single_Modify_Below = Flag("SINGLE_MODIFY_BELOW");
    Modify_Above = Flag("MODIFY_ABOVE");
    Modify_Between = Flag("MODIFY_BETWEEN");
    Modify_Below = Flag("MODIFY_BELOW");

    // Reads one zone's settings under a common prefix, so SINGLE_UPPER gives SINGLE_UPPER_MIN and
    // so on. Several reference parameters share a type, so two swapped arguments would still
    // compile: keep the order of the calls below.
    const auto zone = [](const std::string& P, int& Filter, double& Min, double& Max, int& Replace, double& Fixed,
                         double& Multiplier, std::string& Solid) {
        Filter = Read_Opt_Int(S, P + "_FILTER_TYPE", 0);
        Min = Read_Opt_Float(S, P + "_MIN", 0.0);
        Max = Read_Opt_Float(S, P + "_MAX", 0.0);
        Replace = Read_Opt_Int(S, P + "_REPLACE_TYPE", 0);
        Fixed = Read_Opt_Float(S, P + "_FIXED_VALUE", 0.0);
        Multiplier = Read_Opt_Float(S, P + "_MULTIPLIER", 0.0);
        Solid = Read_Opt_Filename(S, P + "_SOLID_NAME", "");
    };
    zone("SINGLE_UPPER", Single_Upper_Filter_Type, Single_Upper_Min, Single_Upper_Max, Single_Upper_Replacement_Type,
         Single_Upper_Fixed_Value, Single_Upper_Multiplier, Single_Upper_Solid_Name);
    zone("SINGLE_LOWER", Single_Lower_Filter_Type, Single_Lower_Min, Single_Lower_Max, Single_Lower_Replacement_Type,
         Single_Lower_Fixed_Value, Single_Lower_Multiplier, Single_Lower_Solid_Name);
    zone("UPPER", Upper_Filter_Type, Upper_Min, Upper_Max, Upper_Replacement_Type, Upper_Fixed_Value, Upper_Multiplier,
         Upper_Solid_Name);
    zone("MIDDLE", Middle_Filter_Type, Middle_Min, Middle_Max, Middle_Replacement_Type, Middle_Fixed_Value,
         Middle_Multiplier, Middle_Solid_Name);
    zone("LOWER", Lower_Filter_Type, Lower_Min, Lower_Max, Lower_Replacement_Type, Lower_Fixed_Value, Lower_Multiplier,
         Lower_Solid_Name);

    // The same scheme for a surface: UPPER gives UPPER_SURFACE_TYPE and UPPER_GRID_ELEVATION. The
    // five doubles must be passed in this order.
    const auto surface = [](const std::string& P, int& Type, double& Elevation, double& Direction, double& Amount,
                            double& X, double& Y, double& Z) {
        Type = Read_Opt_Int(S, P + "_SURFACE_TYPE", 0);
        Elevation = Read_Opt_Float(S, P + "_GRID_ELEVATION", 0.0);
        Direction = Read_Opt_Float(S, P + "_GRID_DIP_DIRECTION", 0.0);
        Amount = Read_Opt_Float(S, P + "_GRID_DIP_AMOUNT", 0.0);
        X = Read_Opt_Float(S, P + "_GRID_REFERENCE_X", 0.0);
        Y = Read_Opt_Float(S, P + "_GRID_REFERENCE_Y", 0.0);
        Z = Read_Opt_Float(S, P + "_GRID_REFERENCE_Z", 0.0);
    };
    surface("SINGLE", Single_Surface_Type, Single_Grid_Elevation, Single_Grid_Dip_Direction, Single_Grid_Dip_Amount,
            Single_Grid_Reference_X, Single_Grid_Reference_Y, Single_Grid_Reference_Z);
    surface("UPPER", Upper_Surface_Type, Upper_Grid_Elevation, Upper_Grid_Dip_Direction, Upper_Grid_Dip_Amount,
            Upper_Grid_Reference_X, Upper_Grid_Reference_Y, Upper_Grid_Reference_Z);
    surface("LOWER", Lower_Surface_Type, Lower_Grid_Elevation, Lower_Grid_Dip_Direction, Lower_Grid_Dip_Amount,
            Lower_Grid_Reference_X, Lower_Grid_Reference_Y, Lower_Grid_Reference_Z);
}

// Defined here, where TSolid and TVN_Grid are complete types, as a unique_ptr needs in order to
// delete what it holds.
TSolid_Grid_Filter::~TSolid_Grid_Filter() = default;

// Overwrites the two-surface settings with those of the single surface. Both surfaces become the
// same, so there is nothing between them and that zone is switched off. A node exactly on the
// surface belongs to the zone above and the zone below.
void TSolid_Grid_Filter::Copy_Single_Settings()
{
    Upper_Grid_Name = Lower_Grid_Name = Single_Grid_Name;
    Modify_Above = Single_Modify_Above;
    Modify_Between = false;
    Modify_Below = Single_Modify_Below;
    Upper_Filter_Type = Single_Upper_Filter_Type;
    Upper_Min = Single_Upper_Min, Upper_Max = Single_Upper_Max;
    Upper_Replacement_Type = Single_Upper_Replacement_Type;
    Upper_Fixed_Value = Single_Upper_Fixed_Value, Upper_Multiplier = Single_Upper_Multiplier;
    Upper_Solid_Name = Single_Upper_Solid_Name;
    Lower_Filter_Type = Single_Lower_Filter_Type;
    Lower_Min = Single_Lower_Min, Lower_Max = Single_Lower_Max;
    Lower_Replacement_Type = Single_Lower_Replacement_Type;
    Lower_Fixed_Value = Single_Lower_Fixed_Value, Lower_Multiplier = Single_Lower_Multiplier;
    Lower_Solid_Name = Single_Lower_Solid_Name;
    Upper_Surface_Type = Lower_Surface_Type = Single_Surface_Type;
    Upper_Grid_Elevation = Lower_Grid_Elevation = Single_Grid_Elevation;
    Upper_Grid_Dip_Direction = Lower_Grid_Dip_Direction = Single_Grid_Dip_Direction;
    Upper_Grid_Dip_Amount = Lower_Grid_Dip_Amount = Single_Grid_Dip_Amount;
    Upper_Grid_Reference_X = Lower_Grid_Reference_X = Single_Grid_Reference_X;
    Upper_Grid_Reference_Y = Lower_Grid_Reference_Y = Single_Grid_Reference_Y;
    Upper_Grid_Reference_Z = Lower_Grid_Reference_Z = Single_Grid_Reference_Z;
}

// Makes the upper or lower surface on the X and Y nodes of the input solid, so that Process can
// use the same i and j for both. Input_Solid must be set first. Type 0 loads a grid file, 1 is
// horizontal, and the default branch is the dipping plane, as Initialize has already refused other
// types.
bool TSolid_Grid_Filter::Build_Surface(bool Upper, std::unique_ptr<TVN_Grid>& Grid)
{
    const TSolid& solid = *Input_Solid;
    switch (Upper ? Upper_Surface_Type : Lower_Surface_Type) {
    case 0:
        return Load_Grid_At_Solid_Columns(Upper ? Upper_Grid_Name : Lower_Grid_Name,
                                          Upper ? "solid-grid-filter upper grid" : "solid-grid-filter lower grid",
                                          solid, Input_Solid_Name, Grid);
    case 1:
        Grid = std::make_unique<TVN_Grid>();
        Copy_Solid_XY_To_Grid(solid, *Grid);
        Grid->Initialize(Upper ? Upper_Grid_Elevation : Lower_Grid_Elevation);
        return true;
    default:
        Grid = std::make_unique<TVN_Grid>();
        Copy_Solid_XY_To_Grid(solid, *Grid);
        Grid->Initialize(0.0);
        // The upper plane is also saved to a file, and a failed save makes the build fail; the
        // lower plane is not saved.
        if (Upper) {
            Fill_Dipping_Plane(*Grid, Upper_Grid_Dip_Direction, Upper_Grid_Dip_Amount, Upper_Grid_Reference_X,
                               Upper_Grid_Reference_Y, Upper_Grid_Reference_Z);
            // The plane is kept for a look afterwards, in our own folder rather than the project's.
            return Save_Grid_Logged(Grid.get(), Program_Temp_Folder() + "Upper.vngrd", "solid-grid temp upper grid",
                                    nullptr, true);
        }
        Fill_Dipping_Plane(*Grid, Lower_Grid_Dip_Direction, Lower_Grid_Dip_Amount, Lower_Grid_Reference_X,
                           Lower_Grid_Reference_Y, Lower_Grid_Reference_Z);
        return true;
    }
}

// The replacement must have the dimensions of the input solid, because Replace reads it with the
// input's node indexes. On failure the pointer is cleared, so no mismatched solid is left behind.
bool TSolid_Grid_Filter::Load_Replacement(const std::string& Name, const char* What, std::unique_ptr<TSolid>& Solid)
{
    Solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(Solid.get(), Name, What, nullptr, false) ||
        !Solids_Same_Dimensions(*Input_Solid, Input_Solid_Name, *Solid, Name)) {
        Solid.reset();
        return false;
    }
    return true;
}

// Prepares all that Process needs and stops at the first failure. The input solid comes first,
// since the surfaces and replacement solids are matched to it.
bool TSolid_Grid_Filter::Initialize()
{
    Input_Solid = std::make_unique<TSolid>();
    if (New_Model) {
        if (!Project) {
            Current_Logger->Add("Error: A new solid model needs an open project.");
            return false;
        }
        Input_Solid->SetFromProject({Project->X.Min, Project->X.Spacing, Project->X.Nodes},
                                    {Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes},
                                    {Project->Z.Min, Project->Z.Spacing, Project->Z.Nodes});
        // The default value passes through Stored, so one too large for a float starts the model
        // as null.
        Input_Solid->Initialize(Default_To_Null ? -1e27f : Stored(Default_G));
        // There is no input file in this case; the new name serves as the output name and as the
        // input's name when dimensions are compared.
        Input_Solid_Name = Output_Solid_Name = New_Model_Name;
    } else if (!Load_Solid_Logged(Input_Solid.get(), Input_Solid_Name, "solid-grid-filter input solid", nullptr,
                                  false)) {
        return false;
    }
    // Must come before the checks below, which look at the two-surface settings that this call
    // replaces.
    if (Single_Grid) Copy_Single_Settings();

    // A surface of an unknown kind would leave its zones without a bound: refuse before any work.
    const auto known = [](int Type) { return Type >= 0 && Type <= 2; };
    // The zone between needs both surfaces, so it calls for the upper and the lower check. The
    // type of a surface that no enabled zone uses is not tested.
    if ((Modify_Above || Modify_Between) && !known(Upper_Surface_Type)) {
        Current_Logger->Add("Error: The upper surface type " + std::to_string(Upper_Surface_Type) +
                            " is not a grid file (0), a horizontal plane (1) or a dipping plane (2).");
        return false;
    }
    if ((Modify_Below || Modify_Between) && !known(Lower_Surface_Type)) {
        Current_Logger->Add("Error: The lower surface type " + std::to_string(Lower_Surface_Type) +
                            " is not a grid file (0), a horizontal plane (1) or a dipping plane (2).");
        return false;
    }

    if (Modify_Above || Modify_Between) {
        if (!Build_Surface(true, Upper_Grid)) return false;
        if (Upper_Replacement_Type == 3 &&
            !Load_Replacement(Upper_Solid_Name, "solid-grid-filter upper replacement solid", Upper_Solid))
            return false;
    }
    if (Modify_Between && Middle_Replacement_Type == 3 &&
        !Load_Replacement(Middle_Solid_Name, "solid-grid-filter middle replacement solid", Middle_Solid))
        return false;
    // Without a zone below or between, the lower surface is not needed and its grid stays empty.
    if (!Modify_Below && !Modify_Between) return true;
    if (!Build_Surface(false, Lower_Grid)) return false;
    if (Lower_Replacement_Type == 3 &&
        !Load_Replacement(Lower_Solid_Name, "solid-grid-filter lower replacement solid", Lower_Solid))
        return false;
    return true;
}

// Visits each voxel once and applies the zones in the order above, between, below. The solid is
// changed in place and then saved.
bool TSolid_Grid_Filter::Process()
{
    if (!Input_Solid) return false;
    Current_Logger->Add("Performing g-filtering ...");
    TSolid& s = *Input_Solid;
    const TZone above{Modify_Above && Upper_Grid, Upper_Filter_Type, Upper_Min, Upper_Max, Upper_Replacement_Type,
                      Upper_Fixed_Value, Upper_Multiplier, Upper_Solid.get()};
    const TZone between{Modify_Between && Upper_Grid && Lower_Grid, Middle_Filter_Type, Middle_Min, Middle_Max,
                        Middle_Replacement_Type, Middle_Fixed_Value, Middle_Multiplier, Middle_Solid.get()};
    const TZone below{Modify_Below && Lower_Grid, Lower_Filter_Type, Lower_Min, Lower_Max, Lower_Replacement_Type,
                      Lower_Fixed_Value, Lower_Multiplier, Lower_Solid.get()};
    for (int i = 0; i < s.X_Nodes; ++i) {
        for (int j = 0; j < s.Y_Nodes; ++j) {
            // A surface that was not built reads as null, which the zone tests below reject, just
            // as they do a null node within a grid.
            const double u = Upper_Grid ? Upper_Grid->Node(i, j) : -1e27;
            const double l = Lower_Grid ? Lower_Grid->Node(i, j) : -1e27;
            float* column = s.Model[i][j];
            for (int k = 0; k < s.Z_Nodes; ++k) {
                const double z = s.Z_Global(k);
                double c = column[k];
                // Does not apply to a new model: one that starts as null would otherwise skip
                // every voxel and stay empty.
                if (!New_Model && Preserve_Nulls && Null(c)) continue;
                // The value c carries over from zone to zone, so a node on a shared boundary can
                // be changed twice. With no range filters, a fixed value of 5 above and a
                // multiplier of 2 between, a node at z = u becomes 5 and then 10.
                const auto apply = [&](const TZone& zone) {
                    if (zone.Passes(c) && zone.Replace(c, i, j, k)) column[k] = Stored(c);
                };
                if (above.On && !Null(u) && z >= u) apply(above);
                // Both bounds are inclusive. Where the surfaces cross, say u = 90 and l = 100, no
                // z fits between, while a node at 95 falls in the zones above and below.
                if (between.On && !Null(u) && !Null(l) && z >= l && z <= u) apply(between);
                if (below.On && !Null(l) && z <= l) apply(below);
            }
        }
        Devavu_Percent(i, s.X_Nodes);
    }
    s.MetaData.clear();
    if (Save_Solid_Logged(&s, Output_Solid_Name, "solid-grid filter output solid", nullptr)) return true;
    // The changed solid is released after a failed save, so another call of Process returns false
    // until Initialize has run again.
    Input_Solid.reset();
    return false;
}
