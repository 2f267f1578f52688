/*
 * Fills the global option records of the solid modeller from the stored settings and writes the
 * smoothing record back. TModOps::Load first settles the algorithm and its applicability flags,
 * because these gate many of the switches read after them, and it turns percentages and coded
 * choices into distances, degrees and sector counts. Those conversions take their sizes from the
 * global Project, so the project has to be set up before Load; without one the relative distances
 * come out as 0. The faulted-solids rule has to be installed before Load as well, or Faulted stays
 * false. TSmoothOps::Load and Save share one section and its key names, so the two must change
 * together.
 */
#include "modelling/GetOps.h"

#include "gridding/Faults.h"
#include "modelling/PretzelLogic.h"
#include "settings/ProjectData.h"

#include <array>
#include <type_traits>
#include <variant>
#include <vector>

TModOps ModOps;
// Starts with Active false from the member initialisers, so smoothing is off until Load or
// Initialize_To_Defaults turns it on.
TSmoothOps SmoothOps;

namespace {

// Holds the one installed rule. The static is built on the first call, so the rule can be
// installed even from another file's static initialiser. It starts as an empty function.
TFaulted_Solids_Rule& Faulted_Rule()
{
    static TFaulted_Solids_Rule rule;
    return rule;
}

// Built during static initialisation, like SS below, so neither Load may be called from a static
// initialiser in another file.
const std::string MOD = "MOD";

// Turns a stored list position into a search step in degrees: code 0 gives 10 and code 3 gives 30.
// Negative codes and codes of 6 or more give 90, so the result is never 0.
int Search_Increment(int code)
{
    static constexpr std::array<int, 6> degrees{10, 15, 20, 30, 45, 60};
    return code >= 0 && code < static_cast<int>(degrees.size()) ? degrees[static_cast<std::size_t>(code)] : 90;
}

// The number of sectors for a sector-angle code; 0 for an unknown code.
int Sectors_Of(int code)
{
    // Every count divides 360 evenly, so a sector spans a whole number of degrees: code 0 gives 4
    // sectors of 90 degrees, code 6 gives 12 of 30. The position in the table is the stored code,
    // so entries must not be reordered or inserted in the middle.
    static constexpr std::array<int, 17> sectors{4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60, 72};
    return code >= 0 && code < static_cast<int>(sectors.size()) ? sectors[static_cast<std::size_t>(code)] : 0;
}

// The gate is tested first, so the key of an option that does not apply is neither read nor
// created and the stored choice stays as it was.
bool Gated(bool gate, const std::string& key) { return gate && Read_Opt_Bool(MOD, key, false); }

// The polynomial order and the low and high replacement rules that the trend solid and the
// polynomial enhancement share, each in its own section.
void Read_Trend_Keys(const std::string& S, std::int32_t& Order, bool& Replace_Lows, double& Low_Cutoff,
                     bool& Set_Lows_To_Null, double& Low_Replacement, bool& Replace_Highs, double& High_Cutoff,
                     bool& Set_Highs_To_Null, double& High_Replacement)
{
    Order = Read_Opt_Int(S, "ORDER", 0);
    Replace_Lows = Read_Opt_Bool(S, "REPLACE_LOWS", false);
    Low_Cutoff = Read_Opt_Float(S, "LOW_CUTOFF", 0);
    Set_Lows_To_Null = Read_Opt_Bool(S, "SET_LOWS_TO_NULL", false);
    Low_Replacement = Read_Opt_Float(S, "LOW_REPLACEMENT", 0);
    Replace_Highs = Read_Opt_Bool(S, "REPLACE_HIGHS", false);
    High_Cutoff = Read_Opt_Float(S, "HIGH_CUTOFF", 0);
    Set_Highs_To_Null = Read_Opt_Bool(S, "SET_HIGHS_TO_NULL", false);
    High_Replacement = Read_Opt_Float(S, "HIGH_REPLACEMENT", 0);
}

}  // namespace

// Hands back the rule that was installed before, so a caller can put it back later. The moved-from
// function is assigned the new rule at once and is never called in between.
TFaulted_Solids_Rule Set_Faulted_Solids_Rule(TFaulted_Solids_Rule rule)
{
    TFaulted_Solids_Rule old = std::move(Faulted_Rule());
    Faulted_Rule() = std::move(rule);
    return old;
}

void TModOps::Load(int Command)
{
    using O = TOption_Index;
    const bool litho = Solid_App_Type(Command) == Lithology_Modeling;
    const int A = litho ? Read_Opt_Int("LITHOMOD", "LITH_ALGORITHM", 0) : Read_Opt_Int(MOD, "ALGORITHM", 10);
    // Needs both the command and the algorithm, so it has to follow the choice of A; every gated
    // switch below depends on it.
    const TOption_Applicability F = Available_Options(Command, A);

    Dweight_Direction = Read_Opt_Int(MOD, "DWEIGHT_DIRECTION", 0);
    Dweight_Bidirectional = Read_Opt_Bool(MOD, "DWEIGHT_BIDIRECTIONAL", false);
    Dweight_Strength = Read_Opt_Int(MOD, "DWEIGHT_STRENGTH", 0);
    IDW_Horizontal_Exponent = Read_Opt_Float(MOD, "IDW_HORIZONTAL_EXPONENT", 0);
    IDW_Vertical_Exponent = Read_Opt_Float(MOD, "IDW_VERTICAL_EXPONENT", 0);
    IDW_Search_Method = Read_Opt_Int(MOD, "IDW_SEARCH_METHOD", 0);
    IDW_Max_Points = Read_Opt_Int(MOD, "IDW_MAX_POINTS", 0);
    IDW_Max_Points_BH = Read_Opt_Int(MOD, "IDW_MAX_POINTS_BH", 0);
    IDW_Search_Bearing_Increment = Search_Increment(Read_Opt_Int(MOD, "IDW_HOR_INCREMENT", 0));
    IDW_Search_Inclination_Increment = Search_Increment(Read_Opt_Int(MOD, "IDW_VERT_INCREMENT", 0));
    // The radius is either a percentage of the project's 3D size or a plain distance, and only the
    // chosen key is read. With a size of 2000 and 25 percent it becomes 2000 * 25 / 100 = 500.
    if (Read_Opt_Bool(MOD, "IDW_SEARCH_RADIUS_MODE", false))
        IDW_Max_Radius = (Project ? Project->Size(Size_3D) : 0) * Read_Opt_Float(MOD, "IDW_SEARCH_RADIUS_PERCENT", 0) / 100;
    else
        IDW_Max_Radius = Read_Opt_Float(MOD, "IDW_SEARCH_RADIUS_DISTANCE", 0);
    IDW_Concentrate = Read_Opt_Bool(MOD, "IDW_CONCENTRATE", false);
    IDW_Concentration = Read_Opt_Int(MOD, "IDW_CONCENTRATION", 0);
    IDW_KValue = Read_Opt_Float(MOD, "IDW_K_VALUE", 0);
    // The stored offset counts only while its own switch is on; otherwise it is 0.
    IDW_MinOffset =
        Read_Opt_Bool(MOD, "IDW_CONC_USE_MINOFFSET", false) ? Read_Opt_Float(MOD, "IDW_CONC_MINOFFSET", 0) : 0;
    IDWTB_Table_Name = Read_Opt_String("TABLES", "IDWTB_SECTOR_TABLE", "");
    IDWTB_Distance_Multiplier = Read_Opt_Float(MOD, "IDWTB_DISTANCE_MULTIPLIER", 0);
    IDWTB_Minimum_Points = Read_Opt_Int(MOD, "IDWTB_MINIMUM_POINTS", 0);
    IDWTB_Weighting_Exponent = Read_Opt_Float(MOD, "IDWTB_WEIGHTING_EXPONENT", 0);
    Fully_Random = Read_Opt_Bool(MOD, "FULLY_RANDOM", false);

    // The targets are matched by position, and the low and high ones have the same types, so
    // swapping them would still compile.
    Read_Trend_Keys("TREND_SOLID", Trend_Solid_Order, Trend_Solid_Replace_Lows, Trend_Solid_Low_Cutoff,
                    Trend_Solid_Set_Lows_To_Null, Trend_Solid_Low_Replacement, Trend_Solid_Replace_Highs,
                    Trend_Solid_High_Cutoff, Trend_Solid_Set_Highs_To_Null, Trend_Solid_High_Replacement);
    Trend_Residuals_Order = Read_Opt_Int("TREND_SOLID_RESIDUALS", "ORDER", 0);
    Trend_Residuals_Absolutes = Read_Opt_Bool("TREND_SOLID_RESIDUALS", "ABSOLUTES", false);

    // Only the switch is gated. The columns are read in any case, so code using them must test
    // Add_Points first; the other gated groups below work the same way.
    Add_Points = Gated(F[O::Add_Points], "ADD_POINTS");
    Add_Points_X_Column = Read_Opt_Int(MOD, "ADD_POINTS_X_COLUMN", 0);
    Add_Points_Y_Column = Read_Opt_Int(MOD, "ADD_POINTS_Y_COLUMN", 0);
    Add_Points_Z_Column = Read_Opt_Int(MOD, "ADD_POINTS_Z_COLUMN", 0);
    Add_Points_G_Column = Read_Opt_Int(MOD, "ADD_POINTS_G_COLUMN", 0);

    Cutoff_Horizontal = Gated(F[O::Cutoff_H], "HORZ_CUTOFF");
    if (Read_Opt_Bool(MOD, "HORZ_PERCENT", false))
        Cutoff_Horizontal_Distance = Read_Opt_Float(MOD, "HORZ_PERCENT_DIST", 0) * (Project ? Project->Size2D() : 0) / 100;
    else
        Cutoff_Horizontal_Distance = Read_Opt_Float(MOD, "HORZ_MAP_UNITS_DIST", 0);
    // Derived from the distance just read, so code that changes one must change the other: 5
    // percent of a 2D size of 4000 gives 200, and 40000 here.
    Cutoff_Horizontal_Distance_Squared = Cutoff_Horizontal_Distance * Cutoff_Horizontal_Distance;
    Cutoff_Vertical = Gated(F[O::Cutoff_V], "VERT_CUTOFF");
    // The percentage is taken of the project's height range: with Z from 100 to 600, 10 percent
    // gives 50.
    if (Read_Opt_Bool(MOD, "VERT_PERCENT", false))
        Cutoff_Vertical_Distance =
            Read_Opt_Float(MOD, "VERT_PERCENT_DIST", 0) * (Project ? Project->Z.Max - Project->Z.Min : 0) / 100;
    else
        Cutoff_Vertical_Distance = Read_Opt_Float(MOD, "VERT_MAP_UNITS_DIST", 0);
    Cutoff_Vertical_Distance_Squared = Cutoff_Vertical_Distance * Cutoff_Vertical_Distance;

    Distance_Filter = Gated(F[O::Distance], "MAX_DISTANCE_FILTER");
    Distance_Cutoff = Read_Opt_Float(MOD, "MAX_DISTANCE_CUTOFF", 0);
    Distance_Replacement = Read_Opt_Float(MOD, "MAX_DISTANCE_REPLACEMENT", 0);

    const TFaulted_Solids_Rule& rule = Faulted_Rule();
    // An empty rule is tested before the call, because calling an empty std::function throws.
    // FAULTED is read only when the rule accepts the command.
    Faulted = rule && rule(Command) ? Read_Opt_Bool(MOD, "FAULTED", false) : false;
    if (Faulted && Faults) Faults->Load_TriList();
    Fault_Assign = Read_Opt_Bool(MOD, "FAULT_ASSIGN", false);
    Fault_Assignment_Type = Read_Opt_Int(MOD, "FAULT_NODE_VALUE_TYPE", 0);
    Fault_Other_Value = Read_Opt_Float(MOD, "FAULT_NODE_OTHER_VALUE", 0);

    G_Equals_Color = Gated(F[O::G_Is_Color], "G_EQUALS_COLOR");
    Gradational_Filter = Gated(F[O::Gradational], "GRADATIONAL_FILTER");
    Gradational_Filter_PreFilter = Read_Opt_Bool("SOLID_FADE", "PREFILTER", false);
    Gradational_Filter_Threshold = Read_Opt_Float("SOLID_FADE", "PREFILTER_THRESHOLD", 0);
    Gradational_Filter_Cutoff_Distance = Read_Opt_Float("SOLID_FADE", "MAX_DISTANCE", 0);
    High_Fidelity = Gated(F[O::HiFi], "HIGH_FIDELITY");
    Logarithmic = Gated(F[O::Logarithmic], "LOGARITHMIC");

    // The switch is a key in MOD, while the settings below come from a section of the same name.
    Polyenhance = Gated(F[O::PolyEnhance], "POLYENHANCE");
    Read_Trend_Keys("POLYENHANCE", Polyenhance_Order, Polyenhance_Replace_Lows, Polyenhance_Low_Cutoff,
                    Polyenhance_Set_Lows_To_Null, Polyenhance_Low_Replacement, Polyenhance_Replace_Highs,
                    Polyenhance_High_Cutoff, Polyenhance_Set_Highs_To_Null, Polyenhance_High_Replacement);

    Polygon_Filter = Gated(F[O::PolyClip], "POLYGON_FILTER");
    Polygon_Type = Read_Opt_Int(MOD, "POLYGON_TYPE", 0);
    Polygon_Table = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    Polygon_File = Read_Opt_Filename(MOD, "POLYGON_FILE", "");
    Polygon_VN2D = Read_Opt_Filename(MOD, "POLYGON_ZB2D", "");
    Polygon_Ignore_Exterior = Read_Opt_Bool(MOD, "POLYGON_IGNORE_EXTERIOR", false);
    Polygon_Convex_Hull_Offset = Read_Opt_Float(MOD, "POLYGON_CONVEX_HULL_OFFSET", 0);
    PolyClip_Replacement = Read_Opt_Float(MOD, "POLYCLIP_REPLACEMENT", 0);

    const std::string SB = "STRATABOUND";
    // Gated reads from MOD only, so the two surface filters, whose keys are in STRATABOUND, spell
    // out the same test. INPUT_GRID_B is the lower grid and INPUT_GRID_A the upper one.
    Subface_Filter = F[O::Subface] && Read_Opt_Bool(SB, "LOWER_FILTER", false);
    Subface_Filter_Automatic = Read_Opt_Bool(SB, "LOWER_FILTER_AUTOMATIC", false);
    Subface_Filter_Grid_Name = Read_Opt_Filename(SB, "INPUT_GRID_B", "");
    Subface_Filter_Buffer_Size = Read_Opt_Int(SB, "SUBFACE_BUFFER_SIZE", 0);
    Subface_Replacement = Read_Opt_Float(SB, "SUBFACE_REPLACEMENT", 0);
    Superface_Filter = F[O::Superface] && Read_Opt_Bool(SB, "UPPER_FILTER", false);
    Superface_Filter_Automatic = Read_Opt_Bool(SB, "UPPER_FILTER_AUTOMATIC", false);
    Superface_Filter_Grid_Name = Read_Opt_Filename(SB, "INPUT_GRID_A", "");
    Superface_Filter_Buffer_Size = Read_Opt_Int(SB, "SUPERFACE_BUFFER_SIZE", 0);
    Superface_Replacement = Read_Opt_Float(SB, "SUPERFACE_REPLACEMENT", 0);

    Tilt = Gated(F[O::Tilt], "TILT");
    Tilt_Direction = Read_Opt_Float(MOD, "TILT_DIRECTION", 0);
    Tilt_Inclination = Read_Opt_Float(MOD, "TILT_INCLINATION", 0);
    Warp = Gated(F[O::Warp], "WARP");
    Warping_Grid = Read_Opt_Filename(MOD, "WARPING_GRID", "");

    Set_Undefined_To_Null = Read_Opt_Bool("NULL", "SET_UNDEFINED_TO_NULL", false);
    Undefined_G_Value = Read_Opt_Float("NULL", "UNDEFINED_G_VALUE", 0);
    // Must follow the read above, since the switch overrides whatever value is stored.
    if (Set_Undefined_To_Null) Undefined_G_Value = -1e27;
    // This switch, ENVELOPE and the declustering switch are not tested against F, so the stored
    // setting holds for every command and algorithm.
    Constrained = Read_Opt_Bool(MOD, "CONSTRAIN", false);
    Constrainer_Solid = Read_Opt_Filename(MOD, "CONSTRAINER", "");

    Envelope = Read_Opt_Bool(MOD, "ENVELOPE", false);
    Envelope_Expansion = Read_Opt_Float(MOD, "ENVELOPE_EXPANSION", 0);
    Envelope_Depth_Offset = Read_Opt_Float(MOD, "ENVELOPE_DEPTH_OFFSET", 0);
    Envelope_Capped = Read_Opt_Bool(MOD, "ENVELOPE_CAPPED", false);

    const std::string DC = "DECLUSTER_XYZG";
    Decluster = Read_Opt_Bool(DC, "ACTIVE", false);
    Decluster_Method = Read_Opt_Int(DC, "METHOD", 0);
    // The stored resolution is a percentage of the node spacing: 50 with a spacing of 20 gives 10.
    // Both resolutions are 0 without a project.
    Decluster_Horizontal_Resolution =
        Read_Opt_Float(DC, "HORIZONTAL_RESOLUTION", 0) * (Project ? Project->X.Spacing : 0) * 0.01;
    Decluster_Vertical_Resolution =
        Read_Opt_Float(DC, "VERTICAL_RESOLUTION", 0) * (Project ? Project->Z.Spacing : 0) * 0.01;
    Decluster_Report = Read_Opt_Bool(DC, "REPORT", false);

    IDWL_Auto_Height = Read_Opt_Bool(MOD, "IDWL_AUTO_HEIGHT", false);
    IDWL_Use_Voxel_Height = Read_Opt_Bool(MOD, "IDWL_USE_VOXEL_HEIGHT", false);
    IDWL_Height_Multiplier = Read_Opt_Float(MOD, "IDWL_HEIGHT_MULTIPLIER", 0);
    IDWL_Layer_Height = Read_Opt_Float(MOD, "IDWL_LAYER_HEIGHT", 0);
    IDWL_Exponent = Read_Opt_Float(MOD, "IDWL_EXPONENT", 0);
    IDWL_Smoothing = Read_Opt_Int(MOD, "IDWL_SMOOTHING", 0);
    IDWL_Sector_Based = Read_Opt_Bool(MOD, "IDWL_SECTOR_BASED", false);
    IDWL_Starting_Angle = Read_Opt_Int(MOD, "IDWL_STARTING_ANGLE", 0);
    // An unknown code yields 0 sectors and leaves IDWL_Sectors at its previous value, which is 0
    // in a fresh record.
    if (const int sectors = Sectors_Of(Read_Opt_Int(MOD, "IDWL_ANGLE", 0)); sectors > 0) IDWL_Sectors = sectors;
    IDWL_Points_Per_Sector = Read_Opt_Int(MOD, "IDWL_POINTS_PER_SECTOR", 0);
}

namespace {

const std::string SS = "SOLID_SMOOTH";

// Shared by Load and Save so that the method returns to the key it came from; this holds only if
// both get commands of the same kind.
std::string Method_Key(int Command)
{
    return Solid_App_Type(Command) == Lithology_Modeling ? "LITHOLOGY_METHOD" : "NON_LITHOLOGY_METHOD";
}

}  // namespace

// These values differ from the fallbacks in Load, which for missing keys gives an inactive record
// with the cylinder filter, 0 iterations and method 2. Changing one set does not change the other.
void TSmoothOps::Initialize_To_Defaults()
{
    Active = true;
    SmType = sfBox;
    Box_Width = 1;
    Box_Height = 1;
    Warp = false;
    Auto_Dimensions = true;
    Radius = 1.0;
    Height = 1.0;
    Surface_Grid.clear();
    Warping_Grid.clear();
    Iterations = 1;
    Replace_Nulls = false;
    Method = 1;
    High_Value_Bias = false;
    All = true;
    Min = 0;
    Max = 0;
    Use_Faults = false;
    Smooth_Last = true;
}

void TSmoothOps::Load(int Command)
{
    Active = Read_Opt_Bool(SS, "ACTIVE", false);
    // The cast to a byte keeps the low 8 bits of the stored number; 0 selects the box and 1, the
    // fallback, the cylinder.
    SmType = static_cast<TSmoothing_Filter>(static_cast<std::uint8_t>(Read_Opt_Int(SS, "FILTER_TYPE", 1)));
    Box_Width = Read_Opt_Int(SS, "BOX_WIDTH", 0);
    Box_Height = Read_Opt_Int(SS, "BOX_HEIGHT", 0);
    Warp = Read_Opt_Bool(SS, "WARP", false);
    Auto_Dimensions = Read_Opt_Bool(SS, "AUTOMATIC_DIMENSIONS", false);
    Radius = Read_Opt_Float(SS, "RADIUS", 0);
    Height = Read_Opt_Float(SS, "HEIGHT", 0);
    Iterations = Read_Opt_Int(SS, "ITERATIONS", 0);
    Replace_Nulls = Read_Opt_Bool(SS, "REPLACE_NULLS", false);
    Method = static_cast<std::uint8_t>(Read_Opt_Int(SS, Method_Key(Command), 2));
    High_Value_Bias = Read_Opt_Bool(SS, "HIGH_VALUE_BIAS", false);
    All = Read_Opt_Bool(SS, "SMOOTH_ALL", false);
    Min = Read_Opt_Float(SS, "SMOOTH_MIN", 0);
    Max = Read_Opt_Float(SS, "SMOOTH_MAX", 0);
    // The same key names appear in STRATABOUND for other grids; only the section keeps them apart.
    Surface_Grid = Read_Opt_Filename(SS, "INPUT_GRID_A", "");
    Warping_Grid = Read_Opt_Filename(SS, "INPUT_GRID_B", "");
    Use_Faults = Read_Opt_Bool(SS, "USE_FAULTS", false);
    Smooth_Last = Read_Opt_Bool(SS, "SMOOTH_LAST", false);
}

void TSmoothOps::Save(int Command, TScript_List* Strings) const
{
    // The enum is written as its number, so reordering TSmoothing_Filter would change the meaning
    // of settings already stored.
    Write_Opt_Int(Strings, SS, "FILTER_TYPE", SmType);
    Write_Opt_Int(Strings, SS, "BOX_WIDTH", Box_Width);
    Write_Opt_Int(Strings, SS, "BOX_HEIGHT", Box_Height);
    Write_Opt_Bool(Strings, SS, "WARP", Warp);
    Write_Opt_Bool(Strings, SS, "AUTOMATIC_DIMENSIONS", Auto_Dimensions);
    Write_Opt_Double(Strings, SS, "RADIUS", Radius);
    Write_Opt_Double(Strings, SS, "HEIGHT", Height);
    Write_Opt_Int(Strings, SS, "ITERATIONS", Iterations);
    Write_Opt_Bool(Strings, SS, "REPLACE_NULLS", Replace_Nulls);
    Write_Opt_Int(Strings, SS, Method_Key(Command), Method);
    Write_Opt_Bool(Strings, SS, "HIGH_VALUE_BIAS", High_Value_Bias);
    Write_Opt_Bool(Strings, SS, "SMOOTH_ALL", All);
    Write_Opt_Double(Strings, SS, "SMOOTH_MIN", Min);
    Write_Opt_Double(Strings, SS, "SMOOTH_MAX", Max);
    Write_Opt_Filename(Strings, SS, "INPUT_GRID_A", Surface_Grid);
    Write_Opt_Filename(Strings, SS, "INPUT_GRID_B", Warping_Grid);
    Write_Opt_Bool(Strings, SS, "USE_FAULTS", Use_Faults);
    Write_Opt_Bool(Strings, SS, "SMOOTH_LAST", Smooth_Last);
}
