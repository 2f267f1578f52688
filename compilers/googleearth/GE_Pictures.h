#pragma once
// Pictures stood upright in the landscape for Google Earth, one textured panel model per call
// of the writer's Vertical_Image:
//  - 414 (GE_VPICS_2): a panel between two points from the row's base to its top elevation,
//    each (elevation + OFFSET) x EXAGGERATION metres absolute (EXAGGERATION unset is 0 and
//    flattens the panels);
//  - 415 (GE_VPICS_3): a panel of the row's width centred on a point and turned to the row's
//    compass azimuth, measured in metres of the point's UTM zone (datum 22), as tall as the
//    row's height above the ground;
//  - 416 (GE_VPICS_1): a panel between two points, as tall as the row's height above the ground;
//  - 366 (GE_NINETY_DEGREE_IMAGES): two unnamed panels of the row's width crossing at the point,
//    west to east and south to north along the great circle, as tall as the row's height.
// Panels are named by the row's name cell (414 only), or after the image's file name. A row
// whose image does not exist is skipped with a warning naming it (an error in batch and
// playlist runs). With a file source each value comes from its position in the column list.

#include "compilers/common/KmlWriter.h"

class TGatorFile;
class TGatorReal;
class TGatorString;
class TGatorXY;

// Commands 414, 415 and 416: one panel per row; the command number picks the mode.
class TGE_Vpics : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorReal* Azimuth = nullptr;
    TGatorReal* Base_Elevation = nullptr;
    double Exaggeration = 0;
    TGatorFile* File_Name = nullptr;
    TGatorReal* Height = nullptr;
    TGatorString* Name = nullptr;
    TGatorReal* Top_Elevation = nullptr;
    double Offset = 0;
    TGatorReal* Width = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    bool absolute_mode = false;
    bool midpoint_mode = false;
};

// Command 366: two panels crossing at a right angle through each point.
class TGE_NDimages : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorFile* File_Name = nullptr;
    TGatorReal *Height = nullptr, *Width = nullptr;
    TGatorXY* XY = nullptr;
};

// The two ends of a panel of the given width centred on (lon, lat) along the compass azimuth,
// through UTM metres of the point's zone on datum 22: the first end behind the centre.
void Panel_Ends(double lon, double lat, double azimuth, double width, double& x1, double& y1, double& x2,
                double& y2);
