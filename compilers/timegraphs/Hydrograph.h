#pragma once
// The hydrograph: two dated series of the datasheet on one date axis, D1 (the HYDROGRAPH
// D1_COLUMN, "Precipitation") against a left value axis with its dates below, D2 (D2_COLUMN,
// "Water Level") against a right value axis with its dates above, each as points, a curve and
// bars. Options are read once from HYDROGRAPH; every series places its date marks from those
// options, never from another series' conversions. D2 needs two samples to be drawn.
// Borehole-based, D2 is the borehole's water levels (the aquifer records of AQ_UNITS TRACK) as
// elevations below its collar.

#include "compilers/timegraphs/Date_Amount.h"

#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TClientDataSet;
class TSuperGrid;
class Zb2D_Object;

class THydrograph {
public:
    // Two source columns replace the date and D1 columns, a third the D2 column.
    THydrograph(bool Borehole_Based, TSuperGrid* Datasheet, const std::vector<int>& Source_Columns);
    ~THydrograph();
    THydrograph(const THydrograph&) = delete;
    THydrograph& operator=(const THydrograph&) = delete;

    // Draws one hydrograph into Zb2D; true.
    // Borehole-based without Locations, the borehole is the current record of the borehole list.
    bool Make_Diagram();
    // One hydrograph per enabled borehole in a callout box beside it on Zb2D_Map; boreholes
    // without water levels are skipped with a warning.
    bool Make_Map();
    // Command 117: one hydrograph per enabled borehole handed to the Google Earth billboard maker
    // at the borehole's longitude and latitude.
    bool Make_Billboards();

    int Command = 0;
    Zb2D_Object* Zb2D = nullptr;
    Zb2D_Object* Zb2D_Map = nullptr;
    bool borehole_based = false;
    TSuperGrid* DataGrid = nullptr;
    bool plot_perimeter = true;
    std::string main_title;
    bool main_title_include_bh = false;
    TColor axis_color = 0;
    int date_column = 0, d1_column = 0, d2_column = 0;

    // One series' settings, D1 and D2 alike.
    struct TSeries_Style {
        TColor color = 0;
        std::string title;
        bool plot_points = false;
        Symbol_Rec symbol{};
        bool plot_curve = false;
        int curve_width = 1;
        bool plot_histogram = false;
        Pattern_Rec pattern{};
        bool tilt_labels = false;
    };
    TSeries_Style d1, d2;
    TColor main_title_color = 0;
    int label_and_point_size = 0, histogram_column_size = 0;
    double diagram_width = 0, diagram_height = 0;
    int label_interval_style = 0;
    double label_increments = 0;
    int tick_interval_style = 0;
    double tick_increments = 0;
    std::unique_ptr<TClientDataSet> Locations;
    TDate_Amount_Dat Water_Levels;

    double label_size = 0, bar_width = 0;

private:
    // The borehole's name and collar elevation, from Locations or the borehole list.
    bool Current_Borehole(std::string& name, double& collar) const;
    // The current location's hydrograph into Document; false (with a warning when it has no
    // water levels) when there is nothing to show.
    bool Draw_Location_Graph(Zb2D_Object& Document, const std::string& Name);
    void Load_Water_Levels(const std::string& name, double collar);
    void Draw_Series(const TSeries_Style& s, const TDate_Amount_Dat& dat, double x_min, double x_max, bool right);
    void Draw_Frame_And_Titles(const std::string& title);
};

// The value step for a Y span (0.1 up to 500) and its label decimals.
void Hydrograph_Value_Step(double span, double& step, int& decimals);
