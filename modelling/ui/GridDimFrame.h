#pragma once
// The grid dimensions frame (TGridDimensions) and the "Grid Dimensions" dialog
// (TGridSizeDialog) that embeds it. The frame shows and edits a block's extents and spacings
// and counts its nodes after every change (Update_Form; an axis whose edits are not all numbers
// or whose spacing is not positive counts 0). The dialog's OK takes the edits back into the
// block only when they all read as numbers with positive spacings; otherwise it says why
// through the dialog service and stays open. Install_Modelling_UI installs the dialog as the
// window of Determine_Grid_Dimensions.

#include "core/TypeDefs.h"
#include "modelling/Grid_Size.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TGridDimensions : public QWidget {
    Q_OBJECT
public:
    explicit TGridDimensions(QWidget* parent = nullptr);

    QLineEdit *XMin, *XMax, *XSpacing, *YMin, *YMax, *YSpacing;
    QLabel *XNodes, *YNodes, *TotalNodes;

    void Show_Block(const blok_type& Block);
    TGrid_Dimension_Texts Texts() const;
    void Update_Form();
};

class TGridSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGridSizeDialog(QWidget* parent = nullptr);

    TGridDimensions* GridDims;
    QPushButton *OKButton, *CancelButton, *HelpButton;
    // Filled on an accepted OK.
    blok_type Block{};

    void OK_Click();
    void HelpButtonClick();
};

// Shows the block modally; on OK the edited extents and spacings are in Block.
TModalResult Run_Grid_Size_Dialog(blok_type& Block);
