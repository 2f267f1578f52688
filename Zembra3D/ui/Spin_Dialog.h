#pragma once
// The spin options dialog: frames per second and degrees per frame of the automatic rotation,
// settings ANIMATOR FPS and DEGREES_PER_FRAME (0 when neither store holds them). OK writes
// both; the next rotation started uses them.

#include <QDialog>

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

class TSpinOpsDlg : public QDialog {
public:
    explicit TSpinOpsDlg(QWidget* Owner);
    QSpinBox* FPSEd;
    QDoubleSpinBox* DegreesEd;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
};

// Modal; true when accepted (the settings are then written).
bool Show_Spin_Options(QWidget* Owner = nullptr);
