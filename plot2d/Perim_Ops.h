#pragma once
// The annotation options of profiles and sections (section PROFILE_OPTIONS) in the one
// program-wide record PerimOps, which the diagram's profile and section annotation reloads on
// every call. Load reads every key with the settings store's read-or-create readers (a missing
// key is created with 0, false or the empty text): the margins are stored as the integer read
// times 0.01, the manual X and Y interval flags as the negation of their keys (the keys are
// true when automatic intervals are chosen), and with RIGHT_MIMICS_LEFT the right bar's fields
// are copied from the left bar's and their keys are neither read nor created. A station length
// of 0 or less becomes 100 (feet-based) or 1000 (metre-based) by HORIZONTAL_CONVERT, else by the
// project's output XY units. The record lives below the modelling engine because the 2D
// diagram reads it. Main thread only.

#include <string>

struct TPerimOps {
    double Exaggeration = 0;
    bool plot_title = false;
    double title_size = 0;
    std::string title;
    double Title_Elevation = 0;
    bool Title_Position_Automatic = false;
    bool Plot_Endpoint_Labels = false;
    std::string Left_Endpoint_Label;
    std::string Right_Endpoint_Label;
    double Endpoint_Label_Font_Size = 0;
    double Endpoint_Label_Vertical_Offset = 0;
    bool Plot_Vertical_Axes = false;

    bool Left_Plot = false;
    double Left_Tick_Size = 0;
    double Left_Label_Size = 0;
    bool Left_Manual_Intervals = false;
    double Left_Tick_Interval = 0;
    double Left_Label_Interval = 0;
    bool Left_Manual_Decimals = false;
    int Left_Decimals = 0;
    bool Left_Labels_Vertical = false;
    std::string Left_Title;
    bool Left_Title_Vertical = false;
    double Left_Title_Size = 0;
    double Left_Margin = 0;
    bool Left_Depth_Based = false;
    double Left_Datum_Elevation = 0;
    int Left_Convert = 0;

    bool Right_Plot = false;
    double Right_Tick_Size = 0;
    double Right_Label_Size = 0;
    bool Right_Manual_Intervals = false;
    double Right_Tick_Interval = 0;
    double Right_Label_Interval = 0;
    bool Right_Manual_Decimals = false;
    int Right_Decimals = 0;
    bool Right_Labels_Vertical = false;
    std::string Right_Title;
    bool Right_Title_Vertical = false;
    double Right_Title_Size = 0;
    double Right_Margin = 0;
    bool Right_Depth_Based = false;
    double Right_Datum_Elevation = 0;
    int Right_Convert = 0;

    bool plot_horizontal_axis = false;
    double horizontal_axis_tick_size = 0;
    double horizontal_axis_font_size = 0;
    bool Manual_X_Intervals = false;
    double x_tick_interval = 0;
    double x_label_interval = 0;
    bool Manual_Y_Intervals = false;
    double Y_Tick_Interval = 0;
    double Y_Label_Interval = 0;
    bool Manual_Horizontal_Decimals = false;
    int horizontal_decimals = 0;
    bool horizontal_axis_parallel_labels = false;
    // Not read by Load; keeps its value.
    bool single_horizontal_axis = false;
    std::string Horizontal_Axis_Caption;
    double Horizontal_Axis_Caption_Size = 0;
    int Horizontal_Convert = 0;
    bool Horizontal_Station_Format = false;
    double Horizontal_Station_Start = 0;
    double Horizontal_Station_Length = 0;
    int Horizontal_Station_Divisions = 0;
    int dimension_method = 0;
    double minimum_elevation = 0;
    double maximum_elevation = 0;

    // Fills the record from PROFILE_OPTIONS.
    void Load();
};

extern TPerimOps PerimOps;

// The label factor of a CONVERT code: 1 metres to feet, 2 feet to metres, any other 1.
double Perim_Convert_Factor(int Code);
