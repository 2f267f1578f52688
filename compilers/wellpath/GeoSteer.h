#pragma once
// Command 996: the planned path of a well (a survey in the datasheet, columns GEOSTEER
// DEPTH_COLUMN, DIRECTION_COLUMN, INCLINATION_COLUMN) against the drilled path of the borehole
// GEOSTEER BOREHOLE_NAME, whose collar the planned path starts from. Three outputs: a plan map
// of both paths with depth connectors; a profile of elevation against measured depth with the
// pay zone (PLOT_PAYZONE_TOP, PAYZONE_TOP; PLOT_PAYZONE_BASE, PAYZONE_BASE, whose absolute value
// is the offset below) and up to three point-data log tracks (PLOT_TRACK_n, TRACK_n,
// TRACK_n_REVERSE) in bands above it; a scene of both paths, connectors and pay-zone surfaces
// (PAYZONE_WIDTH). MIN_DEPTH_FILTER/DEPTH_FILTER_MIN and MAX_DEPTH_FILTER/DEPTH_FILTER_MAX limit
// the measured depths drawn. Each output prepares both paths afresh; a preparation that fails
// ends that output with its message. Main thread only.

#include "boreholes/Worm.h"
#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
struct TScene_Element;
class TVnDat2Worm;
class Zb2D_Object;
class Zb3D_Object;

// The axis interval of a range: 1, 2, 5, 10 ... 2000 as the span passes 10, 20, 50, 100, 200,
// 500, 1000, 2000, 5000, 10000.
double Axis_Interval(double a, double b);

class TGeoSteer_Compiler {
public:
    TGeoSteer_Compiler();
    ~TGeoSteer_Compiler();
    TGeoSteer_Compiler(const TGeoSteer_Compiler&) = delete;
    TGeoSteer_Compiler& operator=(const TGeoSteer_Compiler&) = delete;

    bool Valid_Planned_Survey_Columns() const;
    bool Create_Map();
    bool Create_Profile();
    bool Create_3D();

    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;

    // ---- options
    std::string Borehole_Name;
    bool Plot_Track[3] = {false, false, false};
    std::string Track_Name[3];
    bool Track_Reverse[3] = {false, false, false};
    bool Min_Depth_Filter = false, Max_Depth_Filter = false;
    double Depth_Filter_Min = 0, Depth_Filter_Max = 0;
    bool Plot_Payzone_Top = false, Plot_Payzone_Base = false;
    double Payzone_Top = 0, Payzone_Base_Offset = 0, Payzone_Width = 0;
    int Depth_Column = 0, Direction_Column = 0, Inclination_Column = 0;

    // ---- fixed styles
    TColor Planned_Color = 65280, Actual_Color = 255, Payzone_Top_Color = 65535, Payzone_Base_Color = 8388736;
    double Planned_Radius = 1.0, Actual_Radius = 2.0;
    TColor Connector_Color = 16711680;
    double Connector_Interval = 10.0;

    // ---- the paths and the working values of the last preparation
    std::unique_ptr<TVnDat2Worm> Planned_Worm;
    std::unique_ptr<TWorm> Actual_Worm;
    double Easting = 0, Northing = 0, Elevation = 0;
    double Max_Depth = 0, Step = 0;
    double Filter_Min = 0, Filter_Max = 0;
    double Elevation_Min = 0, Elevation_Max = 0;
    double Depth_Interval = 0, Elevation_Interval = 0;

    bool Prepare_Paths();

private:
    const TWorm& Planned() const;
    bool Inside(double d) const { return d >= Filter_Min && d <= Filter_Max; }
    // The sampled depths 0, step, 2 x step ... up to TD.
    std::vector<double> Samples(double TD) const;
    bool Draw_Track_Panel(int Track, double Band_Bottom, double Band_Top);
    void Draw_Main_Panel(Zb2D_Object& Panel);
    void Draw_Path_3D(const TWorm& Path, const std::string& Word, TColor Color, TColor Point_Color, double Radius);
    void Draw_Payzone_Surface(const std::string& Name, double Offset, TColor Color);

    TScene_Element* Wellpaths = nullptr;
};
