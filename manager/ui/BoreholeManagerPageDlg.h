#pragma once
// "Data Page Configuration Settings" (TdlgBoreholeManagerPages): the composite pages of the
// Borehole Manager and which types each shows, in order. It edits a copy loaded at the first
// show and hands it to the page repository only on OK; a failed save keeps the window open
// with the user's edits. Main thread.

#include "database/BoreholeManagerPageRepository.h"
#include "platform/Dialogs.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFDConnection;

class TdlgBoreholeManagerPages : public QDialog {
public:
    // Raises EArgumentNilException without a connection.
    explicit TdlgBoreholeManagerPages(TFDConnection* Connection, QWidget* Owner = nullptr);
    ~TdlgBoreholeManagerPages() override;

    // Loads the pages and the types once.
    void FormShow();
    // FormShow, then exec(); while a dialog responder is installed (tests) its answer replaces
    // the exec: OK saves (mrNone when the save failed), anything else is Cancel.
    TModalResult Show_Modal();

    void btnAddClick();
    void btnDeleteClick();
    void btnMoveUpClick();
    void btnMoveDownClick();
    void btnUpClick();
    void btnDownClick();
    // Ticks or clears a type item as a click on its box does.
    void Set_Column_Tick(int Row, bool Ticked);
    void EditTypesOfSelectedPage(bool TextTypes);
    // Saves; false, after an error box, when the repository refused.
    bool btnOKClick();

    TBoreholeManagerPages& Pages() { return *fPages; }
    TBoreholeManagerPage* SelectedPage() const;

    QListWidget* lbPages = nullptr;
    QComboBox* cbNewKind = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnMoveUp = nullptr;
    QPushButton* btnMoveDown = nullptr;
    QLineEdit* edtCaption = nullptr;
    QCheckBox* chkVisible = nullptr;
    QListWidget* clbColumns = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnEditDataTypes = nullptr;
    QPushButton* btnEditTextTypes = nullptr;
    QCheckBox* chkAutoConfigureImported = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TBoreholeManagerColumns* AvailableColumnsOfKind(TBoreholeManagerPageKind Kind);
    static int IndexOfPageColumn(const TBoreholeManagerPage* Page, TBoreholeManagerColumnSource Source, int TypeId);
    TBoreholeManagerPage* FindPageOfColumn(const TBoreholeManagerColumn& Column) const;
    void FillPageList(const TBoreholeManagerPage* Select);
    void ShowSelectedPage();
    void FillColumnList();
    void AddColumnItem(TBoreholeManagerColumn* Column, bool Tick);
    void UpdateColumnButtons();
    void RemoveColumnFromPages(const TBoreholeManagerColumn& Column);
    void AssignColumnToPage(TBoreholeManagerPage& Page, const TBoreholeManagerColumn& Column);
    void ReloadAvailableColumns(TBoreholeManagerPageKind Kind);
    TBoreholeManagerColumn* Item_Column(int Row) const;
    void Move_Page(int Delta);
    void Move_Column(int Delta);

    TBoreholeManagerPageRepository fRepository;
    std::unique_ptr<TBoreholeManagerPages> fPages;
    std::unique_ptr<TBoreholeManagerColumns> fAvailableInterval, fAvailablePoint, fAvailableTime;
    bool fLoaded = false;
    bool fUpdating = false;
};

// The designer on the project's connection, shown modally; true when it saved.
bool Run_Borehole_Manager_Pages_Dialog(QWidget* Owner);
