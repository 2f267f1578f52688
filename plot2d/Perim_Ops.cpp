#include "plot2d/Perim_Ops.h"

#include "core/VnUnits.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

TPerimOps PerimOps;

namespace {

const std::string S = "PROFILE_OPTIONS";

bool Bool(const std::string& Key) { return Read_Opt_Bool(S, Key, false); }
int Int(const std::string& Key) { return Read_Opt_Int(S, Key, 0); }
double Real(const std::string& Key) { return Read_Opt_Float(S, Key, 0.0); }
std::string Text(const std::string& Key) { return Read_Opt_String(S, Key, ""); }

}  // namespace

double Perim_Convert_Factor(int Code)
{
    if (Code == 1) return 3.2808399;
    if (Code == 2) return 0.3048;
    return 1.0;
}

void TPerimOps::Load()
{
    Exaggeration = Real("VERTICAL_EXAGGERATION");
    plot_title = Bool("PLOT_TITLE");
    title_size = Real("TITLE_SIZE");
    title = Text("TITLE");
    Title_Elevation = Real("TITLE_ELEVATION");
    Title_Position_Automatic = Bool("TITLE_POSITION_AUTOMATIC");
    Plot_Endpoint_Labels = Bool("INCLUDE_LABELS");
    Left_Endpoint_Label = Text("LEFT_LABEL");
    Right_Endpoint_Label = Text("RIGHT_LABEL");
    Endpoint_Label_Font_Size = Real("LABEL_SIZE");
    Endpoint_Label_Vertical_Offset = Real("VERTICAL_OFFSET");
    Plot_Vertical_Axes = Bool("PLOT_VERTICAL_AXES");
    const bool mimic = Bool("RIGHT_MIMICS_LEFT");

    Left_Plot = Bool("LEFT_PLOT");
    Left_Tick_Size = Real("LEFT_TICK_SIZE");
    Left_Label_Size = Real("LEFT_LABEL_SIZE");
    Left_Manual_Intervals = Bool("LEFT_MANUAL_INTERVALS");
    Left_Tick_Interval = Real("LEFT_TICK_INTERVAL");
    Left_Label_Interval = Real("LEFT_LABEL_INTERVAL");
    Left_Manual_Decimals = Bool("LEFT_MANUAL_DECIMALS");
    Left_Decimals = Int("LEFT_DECIMALS");
    Left_Labels_Vertical = Bool("LEFT_LABELS_VERTICAL");
    Left_Title = Text("LEFT_TITLE");
    Left_Title_Vertical = Bool("LEFT_TITLE_VERTICAL");
    Left_Title_Size = Real("LEFT_TITLE_SIZE");
    Left_Margin = Int("LEFT_MARGIN") * 0.01;
    Left_Convert = Int("LEFT_CONVERT");
    Left_Depth_Based = Bool("LEFT_DEPTH_BASED");
    Left_Datum_Elevation = Real("LEFT_DATUM_ELEVATION");

    Right_Plot = Bool("RIGHT_PLOT");
    if (mimic) {
        Right_Tick_Size = Left_Tick_Size;
        Right_Label_Size = Left_Label_Size;
        Right_Manual_Intervals = Left_Manual_Intervals;
        Right_Tick_Interval = Left_Tick_Interval;
        Right_Label_Interval = Left_Label_Interval;
        Right_Manual_Decimals = Left_Manual_Decimals;
        Right_Decimals = Left_Decimals;
        Right_Labels_Vertical = Left_Labels_Vertical;
        Right_Title = Left_Title;
        Right_Title_Vertical = Left_Title_Vertical;
        Right_Title_Size = Left_Title_Size;
        Right_Margin = Left_Margin;
        Right_Convert = Left_Convert;
        Right_Depth_Based = Left_Depth_Based;
        Right_Datum_Elevation = Left_Datum_Elevation;
    } else {
        Right_Tick_Size = Real("RIGHT_TICK_SIZE");
        Right_Label_Size = Real("RIGHT_LABEL_SIZE");
        Right_Manual_Intervals = Bool("RIGHT_MANUAL_INTERVALS");
        Right_Tick_Interval = Real("RIGHT_TICK_INTERVAL");
        Right_Label_Interval = Real("RIGHT_LABEL_INTERVAL");
        Right_Manual_Decimals = Bool("RIGHT_MANUAL_DECIMALS");
        Right_Decimals = Int("RIGHT_DECIMALS");
        Right_Labels_Vertical = Bool("RIGHT_LABELS_VERTICAL");
        Right_Title = Text("RIGHT_TITLE");
        Right_Title_Vertical = Bool("RIGHT_TITLE_VERTICAL");
        Right_Title_Size = Real("RIGHT_TITLE_SIZE");
        Right_Margin = Int("RIGHT_MARGIN") * 0.01;
        Right_Convert = Int("RIGHT_CONVERT");
        Right_Depth_Based = Bool("RIGHT_DEPTH_BASED");
        Right_Datum_Elevation = Real("RIGHT_DATUM_ELEVATION");
    }

    plot_horizontal_axis = Bool("PLOT_HORIZONTAL_AXIS");
    horizontal_axis_tick_size = Real("HORIZONTAL_AXIS_TICK_SIZE");
    horizontal_axis_font_size = Real("HORIZONTAL_AXIS_LABEL_SIZE");
    Manual_X_Intervals = !Bool("MANUAL_X_INTERVALS");
    x_tick_interval = Real("X_TICK_INTERVAL");
    x_label_interval = Real("X_LABEL_INTERVAL");
    Manual_Y_Intervals = !Bool("MANUAL_Y_INTERVALS");
    Y_Tick_Interval = Real("Y_TICK_INTERVAL");
    Y_Label_Interval = Real("Y_LABEL_INTERVAL");
    Manual_Horizontal_Decimals = Bool("MANUAL_HORIZONTAL_DECIMALS");
    horizontal_decimals = Int("HORIZONTAL_DECIMALS");
    horizontal_axis_parallel_labels = Bool("HORIZONTAL_AXIS_PARALLEL_LABELS");
    Horizontal_Axis_Caption = Text("HORIZONTAL_AXIS_CAPTION");
    Horizontal_Axis_Caption_Size = Real("HORIZONTAL_AXIS_CAPTION_SIZE");
    Horizontal_Convert = Int("HORIZONTAL_CONVERT");
    Horizontal_Station_Format = Bool("HORIZONTAL_STATION_FORMAT");
    Horizontal_Station_Start = Real("HORIZONTAL_STATION_START");
    Horizontal_Station_Length = Real("HORIZONTAL_STATION_LENGTH");
    Horizontal_Station_Divisions = Int("HORIZONTAL_STATION_DIVISIONS");
    if (!(Horizontal_Station_Length > 0)) {
        bool metres = Horizontal_Convert == 2;
        if (Horizontal_Convert != 1 && Horizontal_Convert != 2 && Project) {
            const TVN_Units u = Project->OutXYUnits();
            metres = u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters;
        }
        Horizontal_Station_Length = metres ? 1000 : 100;
    }
    dimension_method = Int("DIMENSION_METHOD");
    minimum_elevation = Real("MINIMUM_ELEVATION");
    maximum_elevation = Real("MAXIMUM_ELEVATION");
}
