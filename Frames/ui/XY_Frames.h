#pragma once
// Small coordinate pages: one XY point typed or pasted (F_XY), the X, Y (and Z) columns of a
// point datasheet (F_XY_Columns), the two point columns of line records (F_X1Y1X2Y2_Columns),
// a regular grid of XY points (F_XY_Setup), the path curve fitting and diagram options of
// XYZ-to-path (F_XYZ_2_Path, F_XYZ_2_Path_3) and an XYZ clipping box (F_XYZ_Clipping).

#include "Frames/ui/Base_Frame.h"

#include <array>
#include <string>

class QLabel;
class QRadioButton;
class TComboBox;
class TElGroupBox;
class TESBPosFloatEdit;

class TXY_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXY_Frame(QWidget* AOwner);
    void Process() override;
    // The clipboard's pair into the edits: split at the first tab, else the first blank; a
    // single value goes to X and leaves Y.
    void btnXYPasteClick();
    void Paste_Text(const std::string& Text);
    TESBPosFloatEdit* X_Edit = nullptr;
    TESBPosFloatEdit* Y_Edit = nullptr;
};

class TXY_Columns_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXY_Columns_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateDataCols() override;
    QWidget* XY_Rows = nullptr;
    TComboBox* X_Column = nullptr;
    TComboBox* Y_Column = nullptr;
    TElGroupBox* Z_Group = nullptr;
    TComboBox* Z_Column = nullptr;

private:
    bool fXY_Bound = false;
};

class TX1Y1X2Y2_Columns_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TX1Y1X2Y2_Columns_Frame(QWidget* AOwner);
    void Process() override;
    void UpdateDataCols() override;
    std::array<TComboBox*, 4> Columns{};
};

class TXY_Setup_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXY_Setup_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    // 1 .. 16; 0 when none is ticked.
    int Order() const;
    std::array<QRadioButton*, 16> Order_Buttons{};
};

class TXYZ_2_Path_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXYZ_2_Path_Frame(QWidget* AOwner);
    void Process() override;
};

class TXYZ_2_Path_3_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXYZ_2_Path_3_Frame(QWidget* AOwner);
    void Process() override;
};

class TXYZ_Clipping_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TXYZ_Clipping_Frame(QWidget* AOwner);
    void Process() override;
};

void Register_XY_Frames();
