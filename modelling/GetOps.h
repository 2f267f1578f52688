#pragma once
// The option records of the solid modeller and their one global instance each: ModOps (the
// solid-model options of a modelling command: sections MOD, LITHOMOD, TABLES, TREND_SOLID,
// TREND_SOLID_RESIDUALS, SOLID_FADE, POLYENHANCE, STRATABOUND, NULL, DECLUSTER_XYZG),
// SmoothOps (solid smoothing, SOLID_SMOOTH) and, from the 2D diagram's library, PerimOps (the
// annotation of profiles and sections, PROFILE_OPTIONS).
//
// Load reads every key through the read-or-create accessors, so a missing key is created with
// the default passed (0, false or empty unless noted). The keys of option groups that do not
// apply to the command and algorithm (PretzelLogic.h) are not read at all and their switches
// stay false. Records are loaded on the main thread at the start of a build and only read
// while the estimators run.

#include "plot2d/Perim_Ops.h"
#include "settings/Settings.h"

#include <cstdint>
#include <functional>
#include <string>

struct TModOps {
    std::int32_t Dweight_Direction = 0;
    bool Dweight_Bidirectional = false;
    std::int32_t Dweight_Strength = 0;
    double IDW_Horizontal_Exponent = 0;
    double IDW_Vertical_Exponent = 0;
    std::int32_t IDW_Search_Method = 0;
    std::int32_t IDW_Max_Points = 0;
    std::int32_t IDW_Max_Points_BH = 0;
    std::int32_t IDW_Search_Bearing_Increment = 0;      // degrees
    std::int32_t IDW_Search_Inclination_Increment = 0;  // degrees
    double IDW_Max_Radius = 0;
    bool IDW_Concentrate = false;
    std::int32_t IDW_Concentration = 0;
    double IDW_KValue = 0;
    double IDW_MinOffset = 0;
    std::string IDWTB_Table_Name;
    double IDWTB_Distance_Multiplier = 0;
    std::int32_t IDWTB_Minimum_Points = 0;
    double IDWTB_Weighting_Exponent = 0;
    bool Fully_Random = false;
    std::int32_t Trend_Solid_Order = 0;
    bool Trend_Solid_Replace_Lows = false;
    double Trend_Solid_Low_Cutoff = 0;
    bool Trend_Solid_Set_Lows_To_Null = false;
    double Trend_Solid_Low_Replacement = 0;
    bool Trend_Solid_Replace_Highs = false;
    double Trend_Solid_High_Cutoff = 0;
    bool Trend_Solid_Set_Highs_To_Null = false;
    double Trend_Solid_High_Replacement = 0;
    std::int32_t Trend_Residuals_Order = 0;
    bool Trend_Residuals_Absolutes = false;
    bool Add_Points = false;
    std::int32_t Add_Points_X_Column = 0, Add_Points_Y_Column = 0, Add_Points_Z_Column = 0, Add_Points_G_Column = 0;
    bool Cutoff_Horizontal = false;
    double Cutoff_Horizontal_Distance = 0;
    double Cutoff_Horizontal_Distance_Squared = 0;
    bool Cutoff_Vertical = false;
    double Cutoff_Vertical_Distance = 0;
    double Cutoff_Vertical_Distance_Squared = 0;
    bool Distance_Filter = false;
    double Distance_Cutoff = 0;
    double Distance_Replacement = 0;
    bool Faulted = false;
    bool Fault_Assign = false;
    std::int32_t Fault_Assignment_Type = 0;
    double Fault_Other_Value = 0;
    bool G_Equals_Color = false;
    bool Gradational_Filter = false;
    bool Gradational_Filter_PreFilter = false;
    double Gradational_Filter_Threshold = 0;
    double Gradational_Filter_Cutoff_Distance = 0;
    bool High_Fidelity = false;
    bool Logarithmic = false;
    bool Polyenhance = false;
    std::int32_t Polyenhance_Order = 0;
    bool Polyenhance_Replace_Lows = false;
    double Polyenhance_Low_Cutoff = 0;
    bool Polyenhance_Set_Lows_To_Null = false;
    double Polyenhance_Low_Replacement = 0;
    bool Polyenhance_Replace_Highs = false;
    double Polyenhance_High_Cutoff = 0;
    bool Polyenhance_Set_Highs_To_Null = false;
    double Polyenhance_High_Replacement = 0;
    bool Polygon_Filter = false;
    std::int32_t Polygon_Type = 0;
    std::string Polygon_Table;
    std::string Polygon_File;
    std::string Polygon_VN2D;
    bool Polygon_Ignore_Exterior = false;
    double Polygon_Convex_Hull_Offset = 0;
    double PolyClip_Replacement = 0;
    bool Subface_Filter = false;
    bool Subface_Filter_Automatic = false;
    std::string Subface_Filter_Grid_Name;
    std::int32_t Subface_Filter_Buffer_Size = 0;
    double Subface_Replacement = 0;
    bool Superface_Filter = false;
    bool Superface_Filter_Automatic = false;
    std::string Superface_Filter_Grid_Name;
    std::int32_t Superface_Filter_Buffer_Size = 0;
    double Superface_Replacement = 0;
    bool Tilt = false;
    double Tilt_Direction = 0;
    double Tilt_Inclination = 0;
    bool Warp = false;
    std::string Warping_Grid;
    bool Set_Undefined_To_Null = false;
    double Undefined_G_Value = 0;
    bool Constrained = false;
    std::string Constrainer_Solid;
    bool Decluster = false;
    std::int32_t Decluster_Method = 0;
    double Decluster_Horizontal_Resolution = 0;
    double Decluster_Vertical_Resolution = 0;
    bool Decluster_Report = false;
    bool Envelope = false;
    double Envelope_Expansion = 0;
    double Envelope_Depth_Offset = 0;
    bool Envelope_Capped = false;
    bool IDWL_Auto_Height = false;
    bool IDWL_Use_Voxel_Height = false;
    double IDWL_Height_Multiplier = 0;
    double IDWL_Layer_Height = 0;
    double IDWL_Exponent = 0;
    std::int32_t IDWL_Smoothing = 0;
    bool IDWL_Sector_Based = false;
    std::int32_t IDWL_Sectors = 0;
    std::int32_t IDWL_Starting_Angle = 0;
    std::int32_t IDWL_Points_Per_Sector = 0;

    // Fills the record for the command: the algorithm (LITHOMOD LITH_ALGORITHM, default 0, for
    // lithology commands, else MOD ALGORITHM, default 10) decides with the command which groups
    // are read. When Faulted comes out true, the global faults load their triangle list.
    void Load(int Command);
};

enum TSmoothing_Filter : std::uint8_t { sfBox, sfCylinder };

struct TSmoothOps {
    bool Active = false;
    TSmoothing_Filter SmType = sfBox;
    std::int32_t Box_Width = 0;
    std::int32_t Box_Height = 0;
    bool Warp = false;
    bool Auto_Dimensions = false;
    double Radius = 0;
    double Height = 0;
    std::string Surface_Grid;
    std::string Warping_Grid;
    std::int32_t Iterations = 0;
    bool Replace_Nulls = false;
    std::uint8_t Method = 1;  // 1 averaging, 2 classification
    bool High_Value_Bias = false;
    bool All = false;
    double Min = 0;
    double Max = 0;
    bool Use_Faults = false;
    bool Smooth_Last = false;

    // The built-in defaults: one averaging pass with a box of one node; reads nothing.
    void Initialize_To_Defaults();
    // From SOLID_SMOOTH; the command decides between LITHOLOGY_METHOD and NON_LITHOLOGY_METHOD.
    void Load(int Command);
    // Writes every field but Active back, recording the script lines in Strings.
    void Save(int Command, TScript_List* Strings) const;
};

extern TModOps ModOps;
extern TSmoothOps SmoothOps;

// Whether a command may interpolate across faults (MOD FAULTED is read only then); the
// command catalogue installs it. Without it no command is faulted.
using TFaulted_Solids_Rule = std::function<bool(int Command)>;
TFaulted_Solids_Rule Set_Faulted_Solids_Rule(TFaulted_Solids_Rule rule);
