#pragma once
// Small coordinate windows: TfrXYOutput (a read-only X/Y pair with a title and a copy button),
// TLocal_Origin_Dialog (the origin of a local coordinate system from one calibration point;
// options LOCAL_ORIGIN CALIBRATION_EASTING, CALIBRATION_NORTHING, CALIBRATION_LONGITUDE,
// CALIBRATION_LATITUDE, CALIBRATION_UNITS, written back without script lines on closing).
// Install_Local_Origin_Dialog makes the dialog command 457's window. Main thread only.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QFrame>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TSuperGrid;
class TfrLonLatInput;
class TfrXYInput;

class TfrXYOutput : public QFrame {
    Q_OBJECT
public:
    explicit TfrXYOutput(QWidget* AOwner = nullptr);
    // The numbers in the user's locale with Dec decimals, trailing zeros trimmed.
    void SetXY(const std::string& Title, double X, double Y, int Dec);
    void SetXY(const std::string& Title, const std::string& X, const std::string& Y);
    void SetXY(const std::string& Title, const xy_type& XY, int Dec);
    // A box that does not read as a number gives -1.7e308.
    void Update_Rec(xy_type& Output_Coord) const;
    // X TAB Y on the clipboard.
    void btnXYCopyClick();

    QToolButton* btnXYCopy = nullptr;
    QLabel* lblXY = nullptr;
    QLineEdit* edtX = nullptr;
    QLineEdit* edtY = nullptr;
};

class TLocal_Origin_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit TLocal_Origin_Dialog(QWidget* Owner = nullptr);
    void FormShow();
    void FormClose();
    void btnComputeClick();
    void btnShowCalibrationClick();
    void btnShowOriginClick();

    TfrXYInput* frCallibrationEN = nullptr;
    TfrLonLatInput* frCallibrationLL = nullptr;
    TfrLonLatInput* frOrigin = nullptr;
    QRadioButton* LCS_Feet = nullptr;
    QRadioButton* LCS_Meters = nullptr;
    QPushButton* btnCompute = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnShowCalibration = nullptr;
    QPushButton* btnShowOrigin = nullptr;
    TSuperGrid* SuperGrid = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void done(int Result) override;

private:
    bool fClosed = false;
};

// Shows the dialog modally on the datasheet; true when it was shown.
bool Show_Local_Origin_Dialog_Window(TSuperGrid* Datasheet);
void Install_Local_Origin_Dialog();
