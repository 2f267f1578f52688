#pragma once
// The options dialog of one world reference grid: line colour, rows and columns, and the fill
// with its colour and opacity. It edits copies and hands them back only on OK.

#include "Zembra3D/Zb3D_View.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QPushButton;
class QSlider;
class QSpinBox;
class TvnColorButton;

class TWorldGridOpsFrm : public QDialog {
public:
    // Frame (may be null) is marked modified on OK.
    TWorldGridOpsFrm(QWidget* Owner, TZb3D_View* Frame, const std::string& Caption);

    T3DColor LineColor{0, 0, 1, 1};
    bool Filled = false;
    T3DColor FillColor{1, 1, 0, 1};
    double Alpha = 0.2;
    int Columns = 10, Rows = 10;

    // The fields into the controls.
    void FormShow();
    void OKBtnClick();
    void FillCbClick();
    void HelpBtnClick();
    // The fill colour and opacity only while the fill is on.
    void UpdateFillControls();

    TvnColorButton* LineColorBtn = nullptr;
    TvnColorButton* FillColorBtn = nullptr;
    QSpinBox* RowEd = nullptr;
    QSpinBox* ColEd = nullptr;
    QCheckBox* FillCb = nullptr;
    QSlider* AlphaSldr = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TZb3D_View* Frame;
};

// Runs the dialog on a copy of Options; true, with Options replaced, when the user chose OK.
// An error while it runs answers false.
bool Show_World_Grid_Options(QWidget* Owner, TZb3D_View* Frame, const std::string& Caption, TGridOpRec& Options);
