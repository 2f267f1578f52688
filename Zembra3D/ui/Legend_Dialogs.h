#pragma once
// The option dialogs of the scene's legends, docked like every item dialog:
//  - TPatLegendOpsFrm ("Pattern Legend Options") for pattern legends: side, offsets and size,
//    the frame, font and text colour, title, and which pattern table the legend lists;
//  - TLegendOpsFrm ("Legend Options") for colour legends: the same placement and text controls,
//    and the colour scheme with its value range, colour and label intervals and number format.
// Both open with the caption "Legend Options - " + node text. "&Apply" writes the controls
// through the legend's setters (the legend repaints its picture), renames the tree node after
// the title, marks the scene modified and repaints the panel; "Close" applies, then closes; the
// window's close box closes without applying. The colour legend keeps its scheme in the dialog
// from Init until "&Apply". Register_Legend_Dialogs adds the two Show procedures to the viewer's
// dialog registry.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "core/TypeDefs.h"

#include <QFont>

#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class T3DColorLegend;
class T3DPatLegend;
class TvnColorButton;

// The placement and text controls both legend dialogs share, and their write.
class TLegend_Dialog_Base : public TItem_Options_Dialog {
public:
    TLegend_Dialog_Base(TZb3DFrm& Owner, const char* Design_Caption);

    T3DPatLegend& Legend() const;
    // Side, offsets, scaler, outline, font and title from the legend.
    void Init_Shared();
    // The same into the legend, through its setters.
    void Write_Placement();
    void Write_Font();
    void Write_Title();
    // The legend's picture is rebuilt, the scene modified, the panel repainted.
    void Apply_Click_Legend();
    void FontBtnClick();

    QComboBox* LocationCmb;
    QCheckBox* OutlineCb;
    QDoubleSpinBox *HOffEd, *VOffEd, *ScaleEd;
    QPushButton* FontBtn;
    // The font chooser has no colour of its own: the text colour has its button beside it.
    TvnColorButton* FontColorBtn;
    QCheckBox* AutoColorCb;
    QLineEdit* TitleEd;
    QFont Legend_Font;

protected:
    QGroupBox* Location_Group();
    // The font button with its colour button, as a row of Parent.
    QWidget* Font_Row(QWidget* Parent);
    void Show_Font();
};

class TPatLegendOpsFrm : public TLegend_Dialog_Base {
public:
    explicit TPatLegendOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    void Write_Controls() override;

    QComboBox* Legendtype;
};

class TLegendOpsFrm : public TLegend_Dialog_Base {
public:
    explicit TLegendOpsFrm(TZb3DFrm& Owner);
    T3DColorLegend& Color_Legend() const;
    void Init() override;
    void Write_Controls() override;
    // The range group and the scheme button's caption from the dialog's scheme.
    void UpdateForm();
    // The colour-scheme window on the dialog's scheme; nothing reaches the legend before "&Apply".
    void ColorOpsBtnClick();
    // Leaving the maximum or the minimum: a maximum not above the minimum is reported and the
    // box that was left takes the focus again.
    void MaxEdExit(QLineEdit* Left);

    TColorType ColorType = gcMinMax;
    std::string TableName;
    int Cycles = 1;
    TColor MinColor = 0, MidColor = 0, MaxColor = 0;

    QPushButton* ColorOpsBtn;
    QCheckBox* DescendingCb;
    QGroupBox* RangeGrp;
    QLineEdit *MaxEd, *MinEd, *IntervalEd, *TextIntervalEd;
    QLineEdit *PrefixEd, *PostfixEd;
    QCheckBox* SciNotCb;
    QSpinBox* DecimalsEd;

private:
    bool Warning = false;
};

// The caption of the colour scheme button: "Min - Max", "Min - Mid - Max" (with " (n)" for
// two cycles and more), "Table (<name>)", "Logical", or empty for other schemes.
std::string Legend_Scheme_Caption(TColorType Type, int Cycles, const std::string& Table);

// The decimal edits' text: up to nine decimals, trailing zeros dropped, thousands separated;
// and the value of such a text, false when it holds no number.
std::string Legend_Number_Text(double Value);
bool Read_Legend_Number(const std::string& Text, double& Value);

void Register_Legend_Dialogs();
