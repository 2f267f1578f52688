#pragma once
// Two item dialogs, docked like every item dialog:
//  - TTranspOpsFrm ("Transparency Options") sets the opacity of items without a dialog of their
//    own, and of plain groups, which hand it down to everything they hold;
//  - TCageOptionsFrm ("Reference Cage Options") edits a generated reference cage as one object:
//    panel colours, the colour and width of every grid and outline line, the coordinate labels'
//    colour, size and distance, and the grid intervals. A new interval rebuilds the cage's grid
//    lines and coordinate labels in place. A refused value is reported in a warning box and the
//    steps before it stay applied.
// Register_Cage_Dialogs adds both Show procedures to the viewer's dialog registry.

#include "Zembra3D/ui/Dock_Form.h"

class QDoubleSpinBox;
class QLineEdit;
class TvnColorButton;

class TTranspOpsFrm : public TItem_Options_Dialog {
public:
    explicit TTranspOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    void Write_Controls() override;

    QDoubleSpinBox* TranspSpEd;
};

class TCageOptionsFrm : public TItem_Options_Dialog {
public:
    // Builds the controls; Init fills them from the cage node.
    explicit TCageOptionsFrm(TZb3DFrm& Owner);
    void Init() override;
    // Validates and applies every value; false after a refusal (already shown).
    bool ApplyValues();
    // "Apply": the values, then the offset box back to 100 and the scene marked and drawn again.
    void ApplyBtnClick();

    const TScene_Tree_Node* FCageNode = nullptr;
    TvnColorButton* FPanelColors[6];
    TvnColorButton *FLineColor, *FLabelColor;
    QLineEdit *FLineWidth, *FLabelSize, *FLabelSpacing, *FXYInterval, *FZInterval;
    double FCageXOffset = 0, FCageYOffset = 0, FCageZOffset = 0;

private:
    bool Refuse(QLineEdit* Box, const char* Message);
};

void Register_Cage_Dialogs();
