#pragma once
// The Borehole Manager's Location page: the "XYZ Not Calculated" label, the borehole name and
// symbol groups, and the sub-pages Collar Coordinates (Easting, Northing, Elevation, Collar
// Elevation, Total Depth with their unit labels), Comments and Other Coordinate Projections
// (TfrOtherCoords). Built once into the frame's Location_Page on first use. Main thread only.

#include "core/VnUnits.h"

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TBM;
class TDataSet;
class TDataSetObserver;
class TfrOtherCoords;

// The unit caption and decimals of the vertical (Elevation, Collar Elevation, Total Depth) and
// horizontal (Easting, Northing) collar edits.
struct TCollar_Units {
    std::string Vertical_Unit;
    int Vertical_Decimals = 2;
    std::string Horizontal_Unit;
    int Horizontal_Decimals = 2;
};
// Z units in feet or metres name their unit, any other leaves it blank with the metre
// decimals; horizontal units 0 mean feet, any other metres.
TCollar_Units Collar_Units_For(TVN_Units ZUnits, int XYUnits, int FeetDecimals, int MeterDecimals);

class TLocation_Page {
public:
    // The page of the frame, built on first call.
    static TLocation_Page& Of(TBM& Frame);

    ~TLocation_Page();
    TLocation_Page(const TLocation_Page&) = delete;
    TLocation_Page& operator=(const TLocation_Page&) = delete;

    void Set_Collar_Units(const TCollar_Units& Units);
    // The name, collar and comments of the database module's current Location record; blank
    // without one. Runs whenever that record changes or the decimals do.
    void Show_Record();
    void ReSetNeedsXYZCalcLbl();
    // The other coordinates of the current record, with the frame's fSettingCoordCtrls set meanwhile.
    void Load_Coordinate_Controls(TBM& Frame);

    QLabel* lblNeedsXYZCalc = nullptr;
    QLineEdit* Borehole_Name = nullptr;
    QTabWidget* PC2 = nullptr;
    QLineEdit* Easting = nullptr;
    QLineEdit* Northing = nullptr;
    QLineEdit* Elevation = nullptr;
    QLineEdit* Collar_Elevation = nullptr;
    QLineEdit* Total_Depth = nullptr;
    QPlainTextEdit* Comments = nullptr;
    QLabel* Easting_Unit = nullptr;
    QLabel* Northing_Unit = nullptr;
    QLabel* Elevation_Unit = nullptr;
    QLabel* Collar_Elevation_Unit = nullptr;
    QLabel* Total_Depth_Unit = nullptr;
    TfrOtherCoords* OtherCoords = nullptr;
    // Decimals the collar edits show, vertical and horizontal.
    int Vertical_Decimals = 2;
    int Horizontal_Decimals = 2;

private:
    explicit TLocation_Page(TBM& Frame);
    friend class TLocation_Record_Watch;
    TDataSetObserver* fRecordWatch = nullptr;
    TDataSet* fRecord = nullptr;  // the watched Location record, null once it is gone
};

// The Location page's Set_Collar_Units, ReSetNeedsXYZCalcLbl and Load_Coordinate_Controls
// operations of the frame.
void Register_Location_Page();
