#pragma once
// The borehole survey of commands 100 (a borehole of the project database, GENERAL
// BOREHOLE_NAME) and 133 (stations of the datasheet, or of the file that BOREHOLE_SURVEY
// DATA_SOURCE names, below the collar COLLAR_X/Y/Z): a listing with dogleg severity, a plan
// map, the south-to-north and east-to-west profiles and a 3D path of cylinders, each from the
// same path (TWorm) stepped by BOREHOLE_SURVEY INCREMENT.
//
// Options of section BOREHOLE_SURVEY: DEPTH_COLUMN, BEARING_COLUMN, INCLINATION_COLUMN,
// COLLAR_X/Y/Z, AUTO_TD, TOTAL_DEPTH, INCREMENT, ALL_INCREMENTS, DECIMALS, CHAR_SIZE, the HOR_
// and VERT_ AUTOMATIC/TICK_INTERVAL/LABEL_INTERVAL axes, TUBE_RADIUS, TUBE_MONOCHROME,
// TUBE_COLOR, VERTICALS, VERTICAL_REFERENCE, PLANE_ELEVATION, VERTICAL_COLOR; the symbols of
// the plan map from BOREHOLE_SURVEY and of the profiles from BOREHOLE_SURVEY_PROFILE; the 3D
// group OUTPUT_3D_GROUP of BMBORESURV (command 100) or BORESURV.
//
// Edges: an increment of 0 or less draws nothing (Valid_Increment says why); a borehole name
// that matches no borehole fails naming it; a cosine that rounding carries outside -1 .. 1 is
// clamped before the arc cosine, so equal directions give a severity of 0. Random tube colours
// come from the program-wide generator. Main thread only.

#include "boreholes/Worm.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGPrime;
class TSuperGrid;
class Zb2D_Object;
class Zb3D_Object;

// Degrees per 100 depth units between the previous point Q and the point P; 0 when their
// depths are within 1e-7.
double Dogleg_Severity(const TWormRec& P, const TWormRec& Q);

class TBorehole_Survey {
public:
    // Reads the options of BOREHOLE_SURVEY; Command picks the section of the 3D group.
    explicit TBorehole_Survey(int Command);

    bool Valid_Increment() const;
    bool Load_From_Database();
    // External_Columns: the loaded source's column map; three entries replace the depth,
    // bearing and inclination columns.
    bool Load_From_Datasheet(TSuperGrid* Grid, const std::vector<int>& External_Columns);

    bool Create_Report(TSuperGrid& Ledger);
    bool Create_2D_Map(Zb2D_Object& Diagram);
    bool Create_Profiles(Zb2D_Object& Diagram);
    bool Create_3D_Diagram(Zb3D_Object& Scene, int Command);

    const TWorm* Worm() const { return worm.get(); }
    const std::vector<TSurveyRec>& Stations() const { return stations; }

    // ---- options
    int Depth_Column = 0, Bearing_Column = 0, Inclination_Column = 0;
    double Collar_X = 0, Collar_Y = 0, Collar_Z = 0;
    bool Auto_TD = false;
    double Total_Depth = 0;
    double Increment = 0;
    bool All_Increments = false;
    int Decimals = 0;
    double Char_Size = 0;
    bool Hor_Automatic = false, Vert_Automatic = false;
    double Hor_Tick_Interval = 0, Hor_Label_Interval = 0, Vert_Tick_Interval = 0, Vert_Label_Interval = 0;
    double Tube_Radius = 0;
    bool Tube_Monochrome = false;
    TColor Tube_Color = 0;
    bool Verticals = false;
    int Vertical_Reference = 0;
    double Plane_Elevation = 0;
    TColor Vertical_Color = 0;

private:
    // View 1 plan, 2 east-to-west profile, 3 south-to-north profile.
    bool Plot_Survey_View(Zb2D_Object& Diagram, int View, double Vertical_Offset);
    void Take_Corners();
    bool Path_Vertical() const;

    int command = 0;
    std::unique_ptr<TWorm> worm;
    std::vector<TSurveyRec> stations;
    xyz_type min{}, max{};
};
