#pragma once
// The scene dimensions dialog: the frame's extents and vertical exaggeration typed, recentred
// about typed centres, fitted (stretch or visible items) and kept in dimension files. Apply and
// Stretch Fit mark the scene modified; nothing closes the dialog but Close. One per frame,
// docked beside the item dialogs. Numbers are shown and read in the user's locale.

#include "Zembra3D/Dimension_File.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QPushButton;
class TZb3DFrm;

class TDimensionDlg : public QWidget {
public:
    explicit TDimensionDlg(TZb3DFrm* Owner);

    // OrigDim := the frame's extents; the boxes show them.
    void FormShow();
    void ResetBtnClick();
    // The boxes; false (after the warning, the focus on the box) when one is refused. A box
    // that holds no number is refused with its own warning.
    bool Read_Dimension_Boxes();
    void ApplyBtnClick();
    void StretchBtnClick();
    void VisibleBtnClick();
    void AdjustBtnClick();
    // The file chooser's answer, or the given file.
    void SaveBtnClick(const std::string& File = "");
    void LoadBtnClick(const std::string& File = "");

    TDimension_Boxes Boxes() const;
    void Show_Boxes(const TDimension_Boxes& b);

    TWorldDim WDim{}, OrigDim{};
    QLineEdit *EastingMinEd, *EastingMaxEd, *NorthingMinEd, *NorthingMaxEd, *ElevationMinEd, *ElevationMaxEd;
    QLineEdit *XCenterEd, *YCenterEd, *ZCenterEd, *VertExagEd;
    QPushButton *AdjustBtn, *ResetBtn, *StretchBtn, *VisibleBtn, *SaveBtn, *LoadBtn, *ApplyBtn, *CloselBtn, *HelpBtn;

private:
    bool Apply_Boxes(bool Stretch);
    TZb3DFrm* Frame;
};

// Coordinate_System: the coordinate projection dialog for the frame's coordinate system;
// otherwise the frame's Dimensions dialog, opened or brought forward.
void Edit_Scene_Dimensions(TZb3DFrm* Frame, bool Coordinate_System);
