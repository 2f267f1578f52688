#pragma once
// The palette window ("Palettes") of the table data editor's colour commands: a data range, an
// increment, a hyperbolic threshold and a Min -> Max or Min -> Mid -> Max scheme with cycles,
// with a live sample of the colours. OK checks the values first (symbols/Palette_Rules.h).
// Main thread only.
//
// Settings (read on creation, written after OK, each write recorded in Script_List when given):
// COLORMAKER MIN, MAX, INCREMENT, HYPERBOLIC_CUTOFF, HYPERBOLIC, REVERSE; MODPLOT COLOR_SCHEME,
// MIN_COLOR, MAX_COLOR, MMM_MIN_COLOR, MMM_MID_COLOR, MMM_MAX_COLOR, CYCLES. The custom colours
// of the colour chooser come from the custom-colour file and go back there when the window goes.

#include "core/TypeDefs.h"
#include "settings/Settings.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TvnColorButton;

// A number edit of up to 8 decimals whose text drops trailing zeros.
class TPalette_Number_Edit : public QDoubleSpinBox {
public:
    explicit TPalette_Number_Edit(QWidget* Parent = nullptr);
    QString textFromValue(double value) const override;
};

// A sample of the colours from left to right.
class TPalette_Sample : public QWidget {
public:
    explicit TPalette_Sample(QWidget* Parent = nullptr);
    std::function<void(QImage&)> Paint;
    // The picture as last painted.
    QImage Picture;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TColorMakerForm : public QDialog {
public:
    explicit TColorMakerForm(QWidget* Parent = nullptr);
    ~TColorMakerForm() override;

    int Scheme = 0;
    TColor Min_Color = 0, Mid_Color = 0, Max_Color = 0;
    bool Showing = false;
    std::vector<std::string> CustomColors;
    TScript_List* Script_List = nullptr;

    TPalette_Number_Edit* Z_Minimum = nullptr;
    TPalette_Number_Edit* Z_Maximum = nullptr;
    TPalette_Number_Edit* Z_Increment = nullptr;
    QGroupBox* Hyperbolic = nullptr;
    TPalette_Number_Edit* Threshold = nullptr;
    QRadioButton* MM_Button = nullptr;
    QRadioButton* MMM_Button = nullptr;
    QLabel* CyclesLbl = nullptr;
    QSpinBox* Cycles = nullptr;
    QWidget* MM_Panel = nullptr;
    TPalette_Sample* MM_Image = nullptr;
    TvnColorButton* MM_Min_Color = nullptr;
    TvnColorButton* MM_Max_Color = nullptr;
    QWidget* MMM_Panel = nullptr;
    TPalette_Sample* MMM_Image = nullptr;
    TvnColorButton* MMM_Min_Color = nullptr;
    TvnColorButton* MMM_Mid_Color = nullptr;
    TvnColorButton* MMM_Max_Color = nullptr;
    QWidget* MMM_Mid_Panel = nullptr;
    QCheckBox* Reverse = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The scheme, its colours and panels from the controls; the sample repainted.
    void Update_Form();
    void Hyperbolic_Changed();
    // The checks of OK; false (after the error box) keeps the window open.
    bool Check_Values();
    void Save_Settings();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Paint_Sample(QImage& Image);
};

// The palette window (owner: the active window); OK: the values, the scheme with its colours
// (for Min -> Max, mid_color is whatever it last held), the cycles and the order, and true.
bool Choose_Palette(double& z_min, double& z_max, double& increment, bool& hyperbolic, double& threshold, int& scheme,
                    TColor& min_color, TColor& mid_color, TColor& max_color, int& cycles, bool& reverse);
