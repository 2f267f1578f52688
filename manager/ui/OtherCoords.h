#pragma once
// The borehole page's other coordinates: TfrOtherCoords shows and edits the current borehole's
// longitude/latitude, local, PLSS, State Plane, UTM and custom PROJ values of its Location row
// (the borehole module's qLocData), one page per system, and on every page offers a button that
// converts between those values and the collar (Easting/Northing) for the current borehole,
// every enabled borehole or every borehole. TfrmOtherCoordConvert asks the direction and the
// boreholes.
//
// While the frame writes the row itself (fUpdatingDbData) loading and saving do nothing, so the
// data events of its own edit neither reload nor overwrite the row. Single-row failures are shown
// in an error box; the row keeps what was written before. Main thread only.

#include "coords/ui/ProjValFrames.h"

#include <QDialog>

#include <string>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataSet;

enum TOtherCoordDirection { ocdToCollar, ocdFromCollar };
enum TOtherCoordScope { ocsCurrent, ocsEnabled, ocsAll };

class TfrmOtherCoordConvert : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOtherCoordConvert(QWidget* AOwner = nullptr);
    void Configure(const std::string& ProjectionName, int EnabledCount, int AllCount);
    TOtherCoordDirection Direction() const;
    TOtherCoordScope Scope() const;

    QGroupBox* gbDirection = nullptr;
    QRadioButton* rbToCollar = nullptr;
    QRadioButton* rbFromCollar = nullptr;
    QLabel* lblDefaults = nullptr;
    QGroupBox* gbBoreholes = nullptr;
    QRadioButton* rbCurrent = nullptr;
    QRadioButton* rbEnabled = nullptr;
    QRadioButton* rbAll = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The dialog, modal over the main window; true on Convert with the chosen direction and scope.
bool Ask_Convert_Direction(const std::string& ProjectionName, int EnabledCount, int AllCount, TOtherCoordDirection& Direction,
                           TOtherCoordScope& Scope);
// The decimals of a stored unit flag: metres unless the flag is 0 (feet).
int Decimals_For_Unit_Flag(int Flag);

class TfrOtherCoords : public TfrProjVal {
    Q_OBJECT
public:
    explicit TfrOtherCoords(QWidget* AOwner = nullptr);

    // From the module's current Location row; always true.
    bool LoadValues() override;
    // Into the current Location row, which the caller has in edit.
    void SaveValues() override;
    // Escape typed in an entry field goes to the frame's own key handling; true when taken.
    bool OnKeyPress(QObject* Sender, QKeyEvent* Event);

    void Convert_Button_Click(QObject* Sender);
    void Convert_Current_From_Collar(TVN_Coord_System cs);
    void Convert_Current_To_Collar(TVN_Coord_System cs);
    // The conversion buttons at the bottom of the six pages, by coordinate system.
    QPushButton* Convert_Button(TVN_Coord_System cs) const;

    bool fUpdatingDbData = true;
    QPushButton* btnLCSOrigin = nullptr;

private:
    bool Confirm_Replace_Other(TVN_Coord_System cs, TDataSet& Row);
    bool Confirm_Replace_Collar(TDataSet& Row);
    void Set_Origin_Hint();
    QPushButton* fConvertButtons[qcsPJ4 + 1] = {};
};
