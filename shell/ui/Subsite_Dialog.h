#pragma once
// The subsite dialog: edits the project's subsites, named sets of model dimensions stored as
// rows of the subsite table (the borehole database module's qProjectDesc, whose current row is
// the subsite shown), each with an image and notes; "Full Project" always exists and can be
// neither deleted nor renamed. The shown dimensions are written back to their row before
// another subsite is shown, on OK and on Cancel. OK selects the listed subsite for the project
// and records it as the project value "Dimensions" "Subsite"; Cancel moves the table back to the
// row that was current at the opening and selects nothing. The KVCL menu hands a subsite item
// (command 933) to the main playlist or writes it as a ".VnCmd" script. Main thread only.

#include "settings/DimSet.h"

#include <QDialog>

#include <string>

class QComboBox;
class QMenuBar;
class QPushButton;
class QTabWidget;
class TDataSet;
class TProject_Dimensions_Frame;
class TProject_Image_Frame;

class TdlgSubsite : public QDialog {
public:
    // Raises EInvalidOperation without an open project database.
    explicit TdlgSubsite(QWidget* Owner = nullptr);
    ~TdlgSubsite() override;

    void FormCreate();
    void FormShow();
    // The user chose another name: the shown subsite is written back, then the chosen one shown.
    void edtNameChange();
    void btnOkSetClick();
    void btnCancelClick();
    void btnAddClick();
    void btnDelClick();
    void Rename1Click();
    void Set_Default_Dimensions();
    // Screen mode 0 filters, 1 selects.
    void Select_Boreholes(int Screen_Mode);
    void Save_to_PlaylistClick();
    void ExportVnCmdClick();
    // The name shown in the list.
    std::string Current_Name() const;

    QComboBox* edtName = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    QTabWidget* SubsiteControl = nullptr;
    QPushButton* btnOkSet = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QMenuBar* Menu = nullptr;

    int fProjectsSubsite = 0;
    int fFullProjectId = 0;
    TProject_Dimensions_Frame* fDimFrame = nullptr;
    TProject_Image_Frame* fImageFrame = nullptr;
    QWidget* fNotesFrame = nullptr;
    TDimSet Dims;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TDataSet& Subsites() const;
    int Current_Row_Id() const;
    // Selects the current row's name in the list and shows its dimensions.
    void SelectCurrentSubsite();
    void Save_Shown_Dimensions();
    void Build_Menu();
    bool fNotes_Reported = false;
};

// The dialog run modally for the main window: true on OK. Without an open project database, or
// in a batch run, nothing opens and the answer is false.
bool Run_Subsite_Dialog(QWidget* Owner);
