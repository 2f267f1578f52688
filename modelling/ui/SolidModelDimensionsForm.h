#pragma once
// TSolidModelDimensionsForm: the "Solid Model Dimensions" dialog in which the user reviews the
// lattice of a new solid: minimum, maximum and spacing per axis, the node counts and their total
// kept up by ItemChange ("Error" for an axis that is not valid). OK stays disabled until every
// axis is valid. Install_Modelling_UI installs Run_Solid_Dimensions_Form as the window of
// Create_Solid_With_Dimensions.

#include "modelling/Solid_Dimensions.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TSolidModelDimensionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSolidModelDimensionsForm(const TSolid_Dimension_Edits& Edits, QWidget* parent = nullptr);

    bool OK = false;
    QLineEdit *Xmin, *Xmax, *Xspacing, *Xnodes, *Ymin, *Ymax, *Yspacing, *Ynodes, *Zmin, *Zmax, *Zspacing, *Znodes,
        *TotalNodes;
    QPushButton *OkButton, *CancelButton, *HelpButton;

    TSolid_Dimension_Edits Edits() const;
    void OkButtonClick();
    void CancelButtonClick();
    void HelpButtonClick();
    void ItemChange();
    void Update_Form() {}
};

bool Run_Solid_Dimensions_Form(TSolid_Dimension_Edits& Edits);
