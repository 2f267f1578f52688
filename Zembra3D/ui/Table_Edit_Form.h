#pragma once
// The legend table editor: a modal dialog over a working copy of one pattern table (names,
// colours, shown in legends, order, new and deleted entries). Only OK writes the copy back;
// Cancel or the close box discard every change.

#include "Zembra3D/PatternTables.h"

#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TvnColorButton;

class TTableEditFrm : public QDialog {
public:
    explicit TTableEditFrm(QWidget* Owner);
    ~TTableEditFrm() override;

    void Load_Table_Copy(const TPatternTableList& Source);
    void Store_Table_Copy(TPatternTableList& Target) const;
    void Fill_Pattern_List();

    void PatListClick();
    // Writes the boxes into the selected entry (unless the boxes are being filled).
    void UpdateBtnClick();
    void NewEntryBtnClick();
    void DeleteBtnClick();
    void btnSortClick();
    void BitBtn1Click();

    static int Compare_Entry_Names(const PatternTables::TPatternItem& a, const PatternTables::TPatternItem& b);
    static int Compare_Entry_GValues(const PatternTables::TPatternItem& a, const PatternTables::TPatternItem& b);

    std::unique_ptr<TPatternTableList> Table;
    bool Select = false;
    std::string Help_Topic;

    QListWidget* PatList;
    QCheckBox* ShowCb;
    QLineEdit* CaptionEd;
    TvnColorButton* ColorBtn;
    QPushButton *NewEntrtBtn, *DeleteBtn, *btnSort;
    QRadioButton *SortNames, *SortGValues;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

protected:
    void showEvent(QShowEvent* e) override;
};

// Edits a copy of Table; true with Table replaced on OK, false and Table untouched otherwise.
bool Show_Table_Edit_3D(const std::string& Caption, TPatternTableList& Table, TColorType ColorType,
                        QWidget* Owner = nullptr);
