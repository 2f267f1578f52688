#pragma once
// The units frame of project set-up and of database and table imports: the horizontal system
// (an embedded coordinate-system chooser in radio-tab mode offering Local, SPC, UTM and Other,
// and Lon/Lat once decimal degrees are allowed), the vertical (Z) units and whether the output
// follows the horizontal or the vertical units. VerifyUnitsChoice asks the user to confirm the
// choice in an HTML summary through the dialog service. The texts are coords/UnitsChoice.h.
//
// Change events of the chooser and the Z radios are ignored from creation until Initialize
// ends. Main thread only.

#include "coords/ui/ProjSysFrame.h"

#include <QFrame>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class TFGetUnitsFrame : public QFrame {
    Q_OBJECT
public:
    explicit TFGetUnitsFrame(QWidget* AOwner = nullptr);

    // Help pictures on the offered pages, the open project's system and Z units, then the
    // output list follows them.
    void Initialize();
    // Offers the Lon/Lat page and accepts a geographic choice.
    void Allow_DecimalDegrees();

    // The chooser's system with the Z units of the radios.
    TUnitz GetProjSystem() const;
    // AgreeHorz selects output item 0 (horizontal units), else item 1 (vertical units).
    void SetProjSystem(const TUnitz& System, bool AgreeHorz);
    // The chosen XY code; when the output follows the vertical units, the code in those units
    // (Other unchanged, other pages Units_Undefined).
    void GetOutXYUnits(TVN_Units& Value, bool& AgreeHorz) const;
    // The HTML confirmation; an error while composing it is reported and gives false.
    bool VerifyUnitsChoice();

    TVN_Units XYUnits() const;
    void SetXYUnits(TVN_Units Value);
    TVN_Units ZUnits() const;
    void SetZUnits(TVN_Units Value);
    TNotify_Event OnZCoordChange() const { return fZCoordChange; }
    void SetZCoordChange(TNotify_Event Value) { fZCoordChange = std::move(Value); }

    void CoordChange();
    void ZCoordChange();

    bool Allow_DecDeg = false;
    bool CoordChanging = true;
    std::string ExtraWarning;
    TfrProjSys* frInputProjUnits = nullptr;

    QGroupBox* gbData = nullptr;
    QGroupBox* gbVertical = nullptr;
    QLabel* lblVertUnits = nullptr;
    QLabel* lblVertical = nullptr;
    QWidget* pnlNorthSouth = nullptr;
    QRadioButton* rbVFeet = nullptr;
    QRadioButton* rbVMeters = nullptr;
    QGroupBox* gbHorizontal = nullptr;
    QGroupBox* gbOutput = nullptr;
    QComboBox* cbOuputUnits = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TNotify_Event fZCoordChange;
};
