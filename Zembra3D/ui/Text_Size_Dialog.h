#pragma once
// Two small modal dialogs of the viewer: the size of bitmap text items and the X, Y and Z
// offsets of scene items (optionally for all children too).

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

class TTextSizeDlg : public QDialog {
public:
    explicit TTextSizeDlg(QWidget* Owner);
    QSpinBox* SizeEd;
    QPushButton *OKBtn, *CancelBtn;
};

class TVOffsetFrm : public QDialog {
public:
    explicit TVOffsetFrm(QWidget* Owner);
    QDoubleSpinBox *XOffsetEd, *YOffsetEd, *ZOffsetEd;
    QCheckBox* ChildrenCb;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
};

// True with Size replaced on OK.
bool Show_Text_Size(int& Size, QWidget* Owner = nullptr);
// True with the offsets and the children flag replaced on OK; Cancel changes nothing.
bool Ask_Item_Offset(double& X, double& Y, double& Z, bool& Apply_To_Children, QWidget* Owner = nullptr);
