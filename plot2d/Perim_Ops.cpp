/*
 * Loads the annotation options of profiles and sections into one shared record and converts axis
 * labels between metres and feet. Load runs top to bottom: general options, the left axis, the
 * right axis, then the horizontal axis and elevation limits. The two vertical axes share one table
 * that pairs a key suffix with a left and a right member, so the same rows serve both for reading
 * a side and for copying left to right. Two steps depend on earlier ones: the copy needs the left
 * fields filled, and the default station length needs the convert code.
 */
#include "plot2d/Perim_Ops.h"

#include "core/VnUnits.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

TPerimOps PerimOps;

namespace {

// The keys of one vertical axis, read for the left axis and for the right one (or copied from
// the left one), in their order: the margin is an integer in hundredths, CONVERT follows it.
using TPerim_Field = std::variant<double TPerimOps::*, bool TPerimOps::*, std::int32_t TPerimOps::*,
                                  std::string TPerimOps::*>;
// Left and Right must point to members of the same type. A row with mixed types would still
// compile, but Copy_Field would then skip it.
struct TAxis_Key {
    const char* Suffix;
    TPerim_Field Left, Right;
    bool Hundredths = false;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. An option added here is read for the left side and read or copied for the right
// without further code in Load.
const std::vector<TAxis_Key>& Axis_Keys()
{
    using T = TPerimOps;
    static const std::vector<TAxis_Key> keys{
        {"TICK_SIZE", &T::Left_Tick_Size, &T::Right_Tick_Size},
        {"LABEL_SIZE", &T::Left_Label_Size, &T::Right_Label_Size},
        {"MANUAL_INTERVALS", &T::Left_Manual_Intervals, &T::Right_Manual_Intervals},
        {"TICK_INTERVAL", &T::Left_Tick_Interval, &T::Right_Tick_Interval},
        {"LABEL_INTERVAL", &T::Left_Label_Interval, &T::Right_Label_Interval},
        {"MANUAL_DECIMALS", &T::Left_Manual_Decimals, &T::Right_Manual_Decimals},
        {"DECIMALS", &T::Left_Decimals, &T::Right_Decimals},
        {"LABELS_VERTICAL", &T::Left_Labels_Vertical, &T::Right_Labels_Vertical},
        {"TITLE", &T::Left_Title, &T::Right_Title},
        {"TITLE_VERTICAL", &T::Left_Title_Vertical, &T::Right_Title_Vertical},
        {"TITLE_SIZE", &T::Left_Title_Size, &T::Right_Title_Size},
        {"MARGIN", &T::Left_Margin, &T::Right_Margin, true},
        {"CONVERT", &T::Left_Convert, &T::Right_Convert},
        {"DEPTH_BASED", &T::Left_Depth_Based, &T::Right_Depth_Based},
        {"DATUM_ELEVATION", &T::Left_Datum_Elevation, &T::Right_Datum_Elevation},
    };
    return keys;
}

void Read_Axis_Key(TPerimOps& o, const std::string& P, const std::string& side, const TAxis_Key& k,
                   const TPerim_Field& field)
{
    // The side carries its own underscore: "LEFT_" and "TICK_SIZE" give LEFT_TICK_SIZE.
    const std::string key = side + k.Suffix;
    std::visit(
        [&](auto member) {
            using V = std::remove_reference_t<decltype(o.*member)>;
            // The member's type picks the reader at compile time. A double is read as a float
            // unless the row is marked Hundredths: a stored margin of 25 becomes 0.25.
            if constexpr (std::is_same_v<V, double>)
                o.*member = k.Hundredths ? Read_Opt_Int(P, key, 0) * 0.01 : Read_Opt_Float(P, key, 0);
            else if constexpr (std::is_same_v<V, bool>)
                o.*member = Read_Opt_Bool(P, key, false);
            else if constexpr (std::is_same_v<V, std::int32_t>)
                o.*member = Read_Opt_Int(P, key, 0);
            else
                o.*member = Read_Opt_String(P, key, "");
        },
        field);
}

// Visiting two variants makes the compiler build this for all pairings of member types, including
// text with number. The compile-time test keeps the mismatched pairings valid by leaving them
// empty; rows with matching types do the assignment.
template <typename L, typename R>
void Copy_Field(TPerimOps& o, L left, R right)
{
    if constexpr (std::is_same_v<L, R>) o.*right = o.*left;
}

}  // namespace

// A length is multiplied by the factor, so code 1 turns 10 into 32.808399. The two constants are
// rounded reciprocals, so converting there and back is very close to the start value but not
// exact.
double Perim_Convert_Factor(int Code)
{
    if (Code == 1) return 3.2808399;
    if (Code == 2) return 0.3048;
    return 1.0;
}

void TPerimOps::Load()
{
    const std::string P = "PROFILE_OPTIONS";
    Exaggeration = Read_Opt_Float(P, "VERTICAL_EXAGGERATION", 0);
    plot_title = Read_Opt_Bool(P, "PLOT_TITLE", false);
    title_size = Read_Opt_Float(P, "TITLE_SIZE", 0);
    title = Read_Opt_String(P, "TITLE", "");
    Title_Elevation = Read_Opt_Float(P, "TITLE_ELEVATION", 0);
    Title_Position_Automatic = Read_Opt_Bool(P, "TITLE_POSITION_AUTOMATIC", false);
    Plot_Endpoint_Labels = Read_Opt_Bool(P, "INCLUDE_LABELS", false);
    // LEFT_LABEL and RIGHT_LABEL are the endpoint texts, not axis options. They are missing from
    // the axis table, so mimicking the left axis does not affect them.
    Left_Endpoint_Label = Read_Opt_String(P, "LEFT_LABEL", "");
    Right_Endpoint_Label = Read_Opt_String(P, "RIGHT_LABEL", "");
    Endpoint_Label_Font_Size = Read_Opt_Float(P, "LABEL_SIZE", 0);
    Endpoint_Label_Vertical_Offset = Read_Opt_Float(P, "VERTICAL_OFFSET", 0);
    Plot_Vertical_Axes = Read_Opt_Bool(P, "PLOT_VERTICAL_AXES", false);
    const bool mimic = Read_Opt_Bool(P, "RIGHT_MIMICS_LEFT", false);

    Left_Plot = Read_Opt_Bool(P, "LEFT_PLOT", false);
    for (const TAxis_Key& k : Axis_Keys()) Read_Axis_Key(*this, P, "LEFT_", k, k.Left);
    Right_Plot = Read_Opt_Bool(P, "RIGHT_PLOT", false);
    // Runs after the left loop because mimicking copies the values just loaded. Right_Plot is
    // outside the table and is read from its own key above, so the right axis can be switched off
    // even while it mimics the left.
    for (const TAxis_Key& k : Axis_Keys()) {
        if (mimic)
            std::visit([this](auto left, auto right) { Copy_Field(*this, left, right); }, k.Left, k.Right);
        else
            Read_Axis_Key(*this, P, "RIGHT_", k, k.Right);
    }

    plot_horizontal_axis = Read_Opt_Bool(P, "PLOT_HORIZONTAL_AXIS", false);
    horizontal_axis_tick_size = Read_Opt_Float(P, "HORIZONTAL_AXIS_TICK_SIZE", 0);
    horizontal_axis_font_size = Read_Opt_Float(P, "HORIZONTAL_AXIS_LABEL_SIZE", 0);
    // The keys hold "automatic intervals".
    Manual_X_Intervals = !Read_Opt_Bool(P, "MANUAL_X_INTERVALS", false);
    x_tick_interval = Read_Opt_Float(P, "X_TICK_INTERVAL", 0);
    x_label_interval = Read_Opt_Float(P, "X_LABEL_INTERVAL", 0);
    // Negated like the X flag: a missing key reads as false, which turns manual intervals on.
    Manual_Y_Intervals = !Read_Opt_Bool(P, "MANUAL_Y_INTERVALS", false);
    Y_Tick_Interval = Read_Opt_Float(P, "Y_TICK_INTERVAL", 0);
    Y_Label_Interval = Read_Opt_Float(P, "Y_LABEL_INTERVAL", 0);
    Manual_Horizontal_Decimals = Read_Opt_Bool(P, "MANUAL_HORIZONTAL_DECIMALS", false);
    horizontal_decimals = Read_Opt_Int(P, "HORIZONTAL_DECIMALS", 0);
    horizontal_axis_parallel_labels = Read_Opt_Bool(P, "HORIZONTAL_AXIS_PARALLEL_LABELS", false);
    Horizontal_Axis_Caption = Read_Opt_String(P, "HORIZONTAL_AXIS_CAPTION", "");
    Horizontal_Axis_Caption_Size = Read_Opt_Float(P, "HORIZONTAL_AXIS_CAPTION_SIZE", 0);
    Horizontal_Convert = Read_Opt_Int(P, "HORIZONTAL_CONVERT", 0);
    Horizontal_Station_Format = Read_Opt_Bool(P, "HORIZONTAL_STATION_FORMAT", false);
    Horizontal_Station_Start = Read_Opt_Float(P, "HORIZONTAL_STATION_START", 0);
    Horizontal_Station_Length = Read_Opt_Float(P, "HORIZONTAL_STATION_LENGTH", 0);
    Horizontal_Station_Divisions = Read_Opt_Int(P, "HORIZONTAL_STATION_DIVISIONS", 0);
    // Needs Horizontal_Convert, read a few lines above. The replacement goes into the record and
    // is not written to the settings here, so a stored 0 is worked out again on the next load and
    // follows a changed code or project.
    if (Horizontal_Station_Length <= 0) {
        if (Horizontal_Convert == 1) {
            Horizontal_Station_Length = 100;
        } else if (Horizontal_Convert == 2) {
            Horizontal_Station_Length = 1000;
        } else {
            // Without a project the units count as undefined, which leads to 100, as does any
            // output unit other than the three metre systems tested below.
            const TVN_Units u = Project ? Project->OutXYUnits() : Units_Undefined;
            Horizontal_Station_Length = u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters ? 1000 : 100;
        }
    }
    dimension_method = Read_Opt_Int(P, "DIMENSION_METHOD", 0);
    minimum_elevation = Read_Opt_Float(P, "MINIMUM_ELEVATION", 0);
    maximum_elevation = Read_Opt_Float(P, "MAXIMUM_ELEVATION", 0);
}
