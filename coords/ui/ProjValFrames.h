#pragma once
// The chooser with a coordinate value on every page (TfrProjVal): a longitude/latitude entry,
// easting/northing entries on the Local, SPC, UTM and Other pages (a longitude/latitude entry
// instead while the Other page's system is geographic) and a PLSS entry. It hands the chosen
// system and value to the shared converter and shows the point in Google Earth.
// TfrProjVal2 is the single-point converter's variant, which keeps the whole value in its
// settings section (Major_Flag, "VEVARERUVUZOD"): the coordinate record's keys
// (coords/CoordSettingsKeys.h) and "LCS_FEET", "SPC_FEET", "UTM_FEET", written without script
// lines. TfrmLCSOrigin sets the open project's local-system origin. Main thread only.

#include "coords/CoordSettingsKeys.h"
#include "coords/ui/ProjSysFrame.h"

#include <QDialog>

#include <string>

class QGroupBox;
class QPushButton;

// Puts an entry frame into a page's scroll box right below Anchor.
void Place_Input_Frame(QWidget* Frame, QScrollArea* Scroll_Box, QWidget* Anchor);

class TfrProjVal : public TfrProjSys {
    Q_OBJECT
public:
    explicit TfrProjVal(QWidget* AOwner = nullptr);

    void UpdateParamsDisplay() override;
    void DoCoordChange() override;
    virtual bool LoadValues() = 0;
    virtual void SaveValues() = 0;

    // The frame's system is the shared converter's input and the chosen page's value its point
    // (PLSS: its location).
    void Update_CC();
    // The chosen point as a placemark in Google Earth, converted to longitude/latitude first;
    // an incomplete system or a failed conversion is reported and nothing is shown.
    void ShowInGoogleEarth(QObject* Sender);
    // The change event of every entry frame.
    void Input_Coord_Change(QObject* Sender);

    TfrLonLatInput* frLonLat = nullptr;
    TfrPLSSInput* frPLS = nullptr;
    TfrXYInput* frSPC = nullptr;
    TfrXYInput* frUTM = nullptr;
    TfrXYInput* frLCS = nullptr;
    TfrXYInput* frPJ4 = nullptr;
    // Made when a geographic custom system is first shown.
    TfrLonLatInput* frPJLL = nullptr;
};

class TfrProjVal2 : public TfrProjVal {
    Q_OBJECT
public:
    explicit TfrProjVal2(QWidget* AOwner = nullptr);

    bool LoadValues() override;
    void SaveValues() override;
    // The chosen system (degree formats stored as XY_DD) and every page's value; when the system
    // cannot be read the error is reported and Input_Coord stays as it was.
    void Update_Input_Rec(TUniversal_Coordinate_Type& Input_Coord);

    const std::string& Major_Flag() const { return FMajor_Flag; }
    void SetMajor_Flag(const std::string& Value) { FMajor_Flag = Value; }

private:
    std::string FMajor_Flag = "VEVARERUVUZOD";
};

class TfrmLCSOrigin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLCSOrigin(QWidget* AOwner = nullptr);
    QGroupBox* gbLCS_Origin = nullptr;
    TfrLonLatInput* frLonLatInput1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};

// The origin dialog on the open project's origin; on OK the project takes the entered origin.
// True when OK was pressed.
bool Edit_Project_LCS_Origin();
