#pragma once
// Two Google Earth documents made from options alone: 383 animates a rising or falling water
// surface as time-spanned overlays of one rectangle, one per elevation step, with an optional
// caption per step; 392 pins a legend image to the lower left corner of the screen.

#include "compilers/common/KmlWriter.h"

class TGE_Float_Sea_Level : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    // False, with nothing packed, when the water image is missing or the increment is 0.
    bool ProcessMe() override;

    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    double z_initial = 0, z_final = 0, z_increment = 0;
    bool Default_Image = false;
    std::string image_name;
    int opacity = 0;
    TDateTime starting_date = 0, ending_date = 0;
    bool annotation = false, show_starting_time = false, show_ending_time = false, show_sea_level = false;
    bool date_only = false;
    int font_size = 0;
    TColor background_color = 0, foreground_color = 0;
};

// The number of overlays from start to end in steps of |increment| (0 for an increment of 0).
int Sea_Level_Steps(double z_initial, double z_final, double z_increment);

class TGE_Legend : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    bool ProcessMe() override;
};
