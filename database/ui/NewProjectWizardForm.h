#pragma once
// The window of the new-project wizard: a header above four pages (Folder, Database Engine,
// Project Template, Project Coordinates) and the Cancel, Help, Back and Next/Finish buttons.
// It edits a TdlgNewDB: the choices are loaded from it when the window is built and written
// back when a page's checks run and at Finish. Pages whose tab is hidden are skipped.

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TdlgNewDB;

class TNewProjectWizardForm : public QDialog {
    Q_OBJECT
public:
    enum { tsLocation = 0, tsDatabase = 1, tsTemplate = 2, tsProjectCoords = 3 };

    explicit TNewProjectWizardForm(TdlgNewDB& Wizard, QWidget* Parent = nullptr);

    // The page buttons.
    void btnNextBackClick(bool Next);
    // Finish: the folder check, the template check and the units check; accepts on success.
    void btnOKClick();
    // The window's rules, as the controls' signals run them.
    void rbDefaultDBClick();
    void rbDefaultProjectClick();
    void rbDBDataClick();
    void UpdateButtons();
    // The page-leave check: leaving the engine page with SQL Server checks the server database.
    bool WizardPcChanging(int From);
    bool TestServerDatabase();
    // Template check (FromTemplateBox: the template box was left or browsed).
    bool TestVersion(bool FromTemplateBox);
    void SetCoordinatesEditable(bool Editable);
    // Writes the controls into the wizard / loads the coordinates page from it.
    void Store();
    void Load_Units();
    bool Page_Visible(int Page) const;
    int Active_Page() const;

    // Header.
    QLabel* hdrCaption = nullptr;
    QLabel* hdrComment = nullptr;
    QTabWidget* WizardPc = nullptr;
    // Buttons.
    QPushButton *btnCancel = nullptr, *btnHelp = nullptr, *btnBack = nullptr, *btnNext = nullptr;
    // Folder page.
    QRadioButton *rbOtherProject = nullptr, *rbDefaultProject = nullptr;
    QGroupBox* gbDBSettings = nullptr;
    QRadioButton *rbDefaultDB = nullptr, *rbCustomDB = nullptr;
    QLineEdit* edtName = nullptr;
    QPushButton* btnBrowseName = nullptr;
    // Database engine page.
    QComboBox* cbEngine = nullptr;
    QLineEdit *edtServer = nullptr, *edtServerDatabase = nullptr, *edtUserName = nullptr, *edtPassword = nullptr;
    QCheckBox* chkOSAuthent = nullptr;
    QCheckBox* chkScriptOnly = nullptr;
    // Template page.
    QLineEdit* edtTemplate = nullptr;
    QPushButton* btnBrowseTemplate = nullptr;
    QGroupBox* rgBoreholeData = nullptr;
    QRadioButton *rbAllBoreholes = nullptr, *rbEnabledOnly = nullptr;
    QRadioButton *rbDBStructure = nullptr, *rbDBStructTypes = nullptr, *rbDBData = nullptr;
    QCheckBox *chkLith = nullptr, *chkStrat = nullptr, *chkWellConst = nullptr, *chkInterval = nullptr,
              *chkPoint = nullptr, *chkTmInterval = nullptr, *chkIText = nullptr, *chkPText = nullptr,
              *chkTText = nullptr, *chkAquifer = nullptr, *chkBitmap = nullptr, *chkZerezIviri = nullptr;
    QCheckBox *chkMiscTables = nullptr, *chkMenuSettings = nullptr, *chkOtherFiles = nullptr, *chkFaults = nullptr;
    QPushButton* btnOtherFiles = nullptr;
    // Coordinates page.
    QWidget* tsCoords = nullptr;
    QComboBox *cbXYUnits = nullptr, *cbZUnits = nullptr, *cbOutXYUnits = nullptr;
    QSpinBox *spUTMZone = nullptr, *spUTMDatum = nullptr, *spSPCZone = nullptr;
    QDoubleSpinBox *spLCSLon = nullptr, *spLCSLat = nullptr;
    QLineEdit* edtPJParams = nullptr;

private:
    std::vector<QCheckBox*> Copy_Boxes() const;
    void Load_Template_Page();
    void Store_Units();
    void Browse_Name();
    void Browse_Template();
    void Select_Page(int Page);

    TdlgNewDB& wizard_;
    bool loading_ = false;
};

// Shows the wizard's window modally; true when it closed with Finish.
bool Show_New_Project_Wizard(TdlgNewDB& Wizard);
