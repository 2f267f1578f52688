#pragma once
// The custom view dialog: a compass bearing and an angle from the horizon in whole degrees,
// applied to its viewer frame's rotation without closing. One per frame, owned by it and docked
// beside the item dialogs; a second Show only brings the open one forward, with the values it
// already shows.

#include <QWidget>

class QPushButton;
class QSpinBox;
class TZb3DFrm;

class TCustomViewFrm : public QWidget {
public:
    explicit TCustomViewFrm(TZb3DFrm* Owner);

    void ApplyBtnClick();
    void CancelBtnClick() { close(); }

    QSpinBox* BearingSpEd;
    QSpinBox* HorizonSpEd;
    QPushButton *ApplyBtn, *CloseBtn, *HelpBtn;

private:
    TZb3DFrm* Frame;
};

// Opens (or brings forward) the frame's dialog with the bearing and dip rounded to whole
// degrees; a failure shows "Unable to create or display the Custom View dialog - ...".
TCustomViewFrm* Show_Custom_View(TZb3DFrm* Frame, double Bearing, double Dip);
