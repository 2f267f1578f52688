/*
 * Leads the user through folder, database engine, template and coordinates of a new project, with
 * a TdlgNewDB object holding the values. The constructor builds the pages, fills them from that
 * object and then connects the signals. Store() copies the controls into the object before its
 * rules run; Load_Template_Page() and Load_Units() bring the results back, and loading_ quiets
 * handlers while the form changes controls itself. The choices on the first page decide which tabs
 * show, and Back and Next skip hidden ones. The coordinates page is locked while its values come
 * from a template or an existing database.
 */
#include "database/ui/NewProjectWizardForm.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/Db_Dataf.h"
#include "database/NewProjectWizard.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/ProjectDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

struct TPageText {
    const char* tab;
    const char* caption;
    const char* comment;
};
// Indexed by page number, so the order has to match the addTab calls and the page constants such
// as tsLocation and tsProjectCoords.
constexpr TPageText kPages[] = {
    {"Folder", "Select/Create Project Folder and Choose Defaults", "This folder will contain project data and files."},
    {"Database Engine", "Database Engine", "Select the type of database to use and how it is configured."},
    {"Project Template", "Select a Project to Base the New Project on",
     "Select what to bring into the new project from an existing Vantrel project."},
    {"Project Coordinates", "Project Coordinate System and Units",
     "Select the coordinate system and units to store your data and create your output."},
};

// The systems offered in both coordinate boxes. A unit left out here cannot be shown by
// Select_Data().
constexpr TVN_Units kXYKinds[] = {XY_LCS_Meters, XY_LCS_Feet, XY_UTM_Meters, XY_UTM_Feet, XY_SPC_Meters,
                                  XY_SPC_Feet,   XY_DD,       XY_Custom};

QString XY_Label(TVN_Units u)
{
    switch (u) {
    case XY_LCS_Meters: return "Local Coordinates (Meters)";
    case XY_LCS_Feet: return "Local Coordinates (Feet)";
    case XY_UTM_Meters: return "UTM (Meters)";
    case XY_UTM_Feet: return "UTM (Feet)";
    case XY_SPC_Meters: return "State Plane (Meters)";
    case XY_SPC_Feet: return "State Plane (Feet)";
    case XY_DD: return "Longitude/Latitude (Decimal Degrees)";
    case XY_Custom: return "Custom (PROJ definition)";
    // A kind added to kXYKinds without a label of its own still gets a caption this way.
    default: return Q(Units_Enum_Name(u));
    }
}

// The unit travels as item data. Select_Data() and Units_Of() go by that and not by the row, so
// the entries can be reordered freely.
void Fill_XY(QComboBox* box)
{
    for (TVN_Units u : kXYKinds) box->addItem(XY_Label(u), int(u));
}

// A value without an entry leaves the box as it is. A freshly filled box stands on its first
// entry, so a unit missing from the list shows as "Local Coordinates (Meters)", and Store_Units()
// then writes that back.
void Select_Data(QComboBox* box, int value)
{
    const int i = box->findData(value);
    if (i >= 0) box->setCurrentIndex(i);
}

// An empty selection needs its own test, since toInt() on an invalid QVariant gives 0, whatever
// unit that may be.
TVN_Units Units_Of(const QComboBox* box)
{
    return box->currentIndex() < 0 ? Units_Undefined : static_cast<TVN_Units>(box->currentData().toInt());
}

QLineEdit* Line(QWidget* parent, const char* hint)
{
    auto* e = new QLineEdit(parent);
    e->setToolTip(hint);
    return e;
}

}  // namespace

// Wizard is kept by reference and has to outlive the form; Store() writes into it during the
// dialog, not just at the end.
TNewProjectWizardForm::TNewProjectWizardForm(TdlgNewDB& Wizard, QWidget* Parent) : QDialog(Parent), wizard_(Wizard)
{
    // Stays true until the pages are filled and the first one is selected, so a toggle made on the
    // way, such as the fallback in TestVersion(), does not run its handler.
    loading_ = true;
    setWindowTitle(Wizard.Window_Caption.empty() ? QString("Create New Project Wizard") : Q(Wizard.Window_Caption));
    if (Wizard.Help_Context) setProperty("helpContext", Wizard.Help_Context);
    auto* root = new QVBoxLayout(this);

    hdrCaption = new QLabel(this);
    QFont big = font();
    big.setPointSizeF(font().pointSizeF() + 2);
    big.setBold(true);
    hdrCaption->setFont(big);
    hdrComment = new QLabel(this);
    hdrComment->setWordWrap(true);
    root->addWidget(hdrCaption);
    root->addWidget(hdrComment);

    WizardPc = new QTabWidget(this);
    root->addWidget(WizardPc, 1);

    // ---- Folder ----
    auto* tsLocationW = new QWidget;
    {
        auto* v = new QVBoxLayout(tsLocationW);
        // Radio buttons exclude each other among children of one parent, so the project choice and
        // the engine choice each need a group box. Placed directly on the page, picking an engine
        // would clear the project choice.
        auto* gbProject = new QGroupBox("New Project Settings", tsLocationW);
        auto* gp = new QVBoxLayout(gbProject);
        rbOtherProject = new QRadioButton("Create New Project with Data or Settings from Existing Project", gbProject);
        rbDefaultProject = new QRadioButton("Create Empty Project with Default Settings", gbProject);
        gp->addWidget(rbOtherProject);
        gp->addWidget(rbDefaultProject);
        v->addWidget(gbProject);
        gbDBSettings = new QGroupBox("Database Engine", tsLocationW);
        auto* gd = new QVBoxLayout(gbDBSettings);
        rbDefaultDB = new QRadioButton("Use Default Database Engine", gbDBSettings);
        rbCustomDB = new QRadioButton("Customize the Database Engine (Advanced)", gbDBSettings);
        gd->addWidget(rbDefaultDB);
        gd->addWidget(rbCustomDB);
        v->addWidget(gbDBSettings);
        auto* gbFolder = new QGroupBox("New Project Folder", tsLocationW);
        auto* gf = new QHBoxLayout(gbFolder);
        edtName = Line(gbFolder, "Folder for the new project");
        btnBrowseName = new QPushButton("...", gbFolder);
        gf->addWidget(edtName, 1);
        gf->addWidget(btnBrowseName);
        v->addWidget(gbFolder);
        v->addStretch(1);
    }
    // ---- Database Engine ----
    auto* tsDatabaseW = new QWidget;
    {
        auto* f = new QFormLayout(tsDatabaseW);
        cbEngine = new QComboBox(tsDatabaseW);
        // The engine is kept as text: Store() saves the caption and WizardPcChanging() compares it
        // with kMSSQL, so the captions have to stay exactly the names listed here.
        for (const std::string& e : TdlgNewDB::Available_Engines()) cbEngine->addItem(Q(e));
        f->addRow("Database Engine:", cbEngine);
        edtServer = Line(tsDatabaseW, "Database server");
        f->addRow("Server:", edtServer);
        edtServerDatabase = Line(tsDatabaseW, "Database on the server (empty: the project folder's name)");
        f->addRow("Database:", edtServerDatabase);
        chkOSAuthent = new QCheckBox("Use Windows/OS Authentication", tsDatabaseW);
        f->addRow(chkOSAuthent);
        edtUserName = Line(tsDatabaseW, "User name");
        f->addRow("User Name:", edtUserName);
        edtPassword = Line(tsDatabaseW, "Password");
        edtPassword->setEchoMode(QLineEdit::Password);
        f->addRow("Password:", edtPassword);
        chkScriptOnly = new QCheckBox("Generate a SQL Script File without executing it", tsDatabaseW);
        f->addRow(chkScriptOnly);
    }
    // ---- Project Template ----
    auto* tsTemplateW = new QWidget;
    {
        auto* v = new QVBoxLayout(tsTemplateW);
        v->addWidget(new QLabel("Base the New Project on the Following Project:", tsTemplateW));
        auto* h = new QHBoxLayout;
        edtTemplate = Line(tsTemplateW, "Existing project to pattern the new project on");
        btnBrowseTemplate = new QPushButton("...", tsTemplateW);
        h->addWidget(edtTemplate, 1);
        h->addWidget(btnBrowseTemplate);
        v->addLayout(h);
        rbDBStructure = new QRadioButton("Use the database structure only. ", tsTemplateW);
        rbDBStructTypes = new QRadioButton("Use the database structure and types tables.", tsTemplateW);
        rbDBData = new QRadioButton("Use the database structure, types tables and borehole data.", tsTemplateW);
        v->addWidget(rbDBStructure);
        v->addWidget(rbDBStructTypes);
        v->addWidget(rbDBData);
        // The borehole pair gets its own parent too; as children of the page, its buttons would
        // join the structure choice above.
        rgBoreholeData = new QGroupBox("Borehole Data", tsTemplateW);
        auto* gb = new QHBoxLayout(rgBoreholeData);
        rbAllBoreholes = new QRadioButton("All boreholes", rgBoreholeData);
        rbEnabledOnly = new QRadioButton("Enabled only", rgBoreholeData);
        gb->addWidget(rbAllBoreholes);
        gb->addWidget(rbEnabledOnly);
        v->addWidget(rgBoreholeData);
        auto* grid = new QGridLayout;
        // The addresses of the members are listed so that the loop can create each box and assign
        // it. The order sets the place in a grid of three columns: chkPoint has n = 4 and lands in
        // row 1, column 1.
        const std::pair<QCheckBox**, const char*> types[] = {
            {&chkLith, "Litho Types"},          {&chkStrat, "Strata Types"},   {&chkWellConst, "Well Construction Types"},
            {&chkInterval, "I-Data Names"},     {&chkPoint, "P-Data Names"},   {&chkTmInterval, "T-Data Names"},
            {&chkIText, "I-Text Names"},        {&chkPText, "P-Text Names"},   {&chkTText, "T-Text Names"},
            {&chkAquifer, "Aquifer Types"},     {&chkBitmap, "Bitmap Types"},  {&chkZerezIviri, "Hydro-Strata Types"},
        };
        int n = 0;
        for (const auto& [box, caption] : types) {
            *box = new QCheckBox(caption, tsTemplateW);
            grid->addWidget(*box, n / 3, n % 3);
            ++n;
        }
        v->addLayout(grid);
        chkMiscTables = new QCheckBox("Copy Project Support Tables", tsTemplateW);
        chkMenuSettings = new QCheckBox("Copy Project Menu settings", tsTemplateW);
        chkFaults = new QCheckBox("Copy Project Faults", tsTemplateW);
        v->addWidget(chkMiscTables);
        v->addWidget(chkMenuSettings);
        v->addWidget(chkFaults);
        auto* ho = new QHBoxLayout;
        chkOtherFiles = new QCheckBox("Copy Other Files (Datasheets, Models, Diagrams, etc.)", tsTemplateW);
        btnOtherFiles = new QPushButton("Select Other Files ...", tsTemplateW);
        // The file kinds are preset from the template's version; there is no window yet to
        // pick them one by one.
        btnOtherFiles->setEnabled(false);
        ho->addWidget(chkOtherFiles, 1);
        ho->addWidget(btnOtherFiles);
        v->addLayout(ho);
        v->addStretch(1);
    }
    // ---- Project Coordinates ----
    tsCoords = new QWidget;
    {
        auto* f = new QFormLayout(tsCoords);
        cbXYUnits = new QComboBox(tsCoords);
        Fill_XY(cbXYUnits);
        f->addRow("Coordinate System:", cbXYUnits);
        cbZUnits = new QComboBox(tsCoords);
        cbZUnits->addItem("Meters", int(Linear_Meters));
        cbZUnits->addItem("Feet", int(Linear_Feet));
        f->addRow("Elevation (Z) Units:", cbZUnits);
        spLCSLon = new QDoubleSpinBox(tsCoords);
        spLCSLat = new QDoubleSpinBox(tsCoords);
        for (QDoubleSpinBox* s : {spLCSLon, spLCSLat}) {
            // The default of 2 decimals would round a stored origin on display, and Store_Units()
            // would save the rounded number: 12.345678 would become 12.35.
            s->setDecimals(8);
            s->setRange(-180, 180);
        }
        // The loop gave both boxes the longitude range; latitude ends at 90 degrees.
        spLCSLat->setRange(-90, 90);
        f->addRow("Local Origin Longitude:", spLCSLon);
        f->addRow("Local Origin Latitude:", spLCSLat);
        spUTMZone = new QSpinBox(tsCoords);
        // Spin boxes clamp what they are given, so a stored zone of 0 shows as 1 and is written
        // back as 1.
        spUTMZone->setRange(1, 60);
        f->addRow("UTM Zone:", spUTMZone);
        spUTMDatum = new QSpinBox(tsCoords);
        spUTMDatum->setRange(0, 999);
        f->addRow("UTM Datum:", spUTMDatum);
        spSPCZone = new QSpinBox(tsCoords);
        spSPCZone->setRange(0, 9999);
        f->addRow("State Plane Zone:", spSPCZone);
        edtPJParams = Line(tsCoords, "PROJ definition of a custom coordinate system");
        f->addRow("PROJ Definition:", edtPJParams);
        cbOutXYUnits = new QComboBox(tsCoords);
        Fill_XY(cbOutXYUnits);
        f->addRow("Output Coordinates:", cbOutXYUnits);
        if (!Wizard.Extra_Warning.empty()) {
            auto* warning = new QLabel(Q(Wizard.Extra_Warning), tsCoords);
            warning->setObjectName("lblExtraWarning");
            warning->setWordWrap(true);
            f->addRow(warning);
        }
    }
    // The pages were created without a parent; the tab widget takes ownership of them here.
    WizardPc->addTab(tsLocationW, kPages[0].tab);
    WizardPc->addTab(tsDatabaseW, kPages[1].tab);
    WizardPc->addTab(tsTemplateW, kPages[2].tab);
    WizardPc->addTab(tsCoords, kPages[3].tab);

    auto* buttons = new QHBoxLayout;
    btnHelp = new QPushButton("&Help", this);
    btnHelp->setToolTip("Help creating a new project");
    // No help viewer is installed with this program yet.
    btnHelp->setEnabled(false);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setToolTip("Cancel and close");
    btnBack = new QPushButton("&Back", this);
    btnNext = new QPushButton("&Next", this);
    btnNext->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    root->addLayout(buttons);

    // ---- the wizard's values ----
    TdlgNewDB& w = wizard_;
    (w.rbOtherProject ? rbOtherProject : rbDefaultProject)->setChecked(true);
    (w.rbCustomDB ? rbCustomDB : rbDefaultDB)->setChecked(true);
    edtName->setText(Q(w.edtName));
    // An engine that is not on offer falls back to the first entry. Passing on the -1 would empty
    // the box, and Store() would save an empty name.
    const int e = cbEngine->findText(Q(w.cbEngine));
    cbEngine->setCurrentIndex(e >= 0 ? e : 0);
    edtServer->setText(Q(w.edtServer));
    edtServerDatabase->setText(Q(w.edtServerDatabase));
    chkOSAuthent->setChecked(w.OSAuthent);
    edtUserName->setText(Q(w.edtUserName));
    edtPassword->setText(Q(w.edtPassword));
    // The box says the opposite of the flag, so it is negated here and again in Store().
    chkScriptOnly->setChecked(!w.ExecuteScripts);
    edtTemplate->setText(Q(w.edtTemplate));
    Load_Template_Page();
    Load_Units();

    // Connected after the filling above. One button of each pair is enough, because the other
    // flips with it.
    connect(rbOtherProject, &QRadioButton::toggled, this, [this] { rbDefaultProjectClick(); });
    connect(rbCustomDB, &QRadioButton::toggled, this, [this] { rbDefaultDBClick(); });
    for (QRadioButton* r : {rbDBStructure, rbDBStructTypes, rbDBData})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice toggles two buttons, one off and one on; acting on the second
            // alone runs the rule once.
            if (on) rbDBDataClick();
        });
    // Load_Template_Page() ticks the box whenever OtherFiles is not 0, so without this reset the
    // tick would return at the next load.
    connect(chkOtherFiles, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) wizard_.OtherFiles = 0;
    });
    // The flag is dropped before the test, so that the wizard's version test finds the choice of
    // other files still unmade for this template. An empty box is not tested, which lets the user
    // clear it without an error message.
    connect(edtTemplate, &QLineEdit::editingFinished, this, [this] {
        if (loading_ || edtTemplate->text().trimmed().isEmpty()) return;
        wizard_.OtherFilesHasBeenSet = false;
        TestVersion(true);
    });
    connect(btnBrowseName, &QPushButton::clicked, this, [this] { Browse_Name(); });
    connect(btnBrowseTemplate, &QPushButton::clicked, this, [this] { Browse_Template(); });
    connect(WizardPc, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnNextBackClick(false); });
    // The button reads "Finish" on the coordinates page, and there it runs the final checks
    // instead of moving on.
    connect(btnNext, &QPushButton::clicked, this, [this] {
        if (Active_Page() == tsProjectCoords) btnOKClick();
        else btnNextBackClick(true);
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Showing.
    if (w.UnitsOnly) {
        // Only the coordinates are asked for here, so the pages before them are hidden, and Back
        // with them. btnOKClick() skips the folder and template checks in this mode as well.
        for (int p = tsLocation; p < tsProjectCoords; ++p) WizardPc->setTabVisible(p, false);
        WizardPc->tabBar()->hide();
        btnBack->hide();
        Select_Page(tsProjectCoords);
    } else {
        // The radio buttons were set before their signals were connected, so the engine tab has to
        // be shown or hidden by a direct call.
        rbDefaultDBClick();
        // A failed test switches to the empty project, which is why the template tab and the
        // coordinates are set afterwards from the button's state. The folder of the open project
        // is just a suggestion and is not tested until the user acts on it or finishes.
        if (!w.edtTemplate.empty() && w.rbOtherProject) TestVersion(false);
        else if (w.edtTemplate.empty() && Project) edtTemplate->setText(Q(Project->Folder()));
        WizardPc->setTabVisible(tsTemplate, rbOtherProject->isChecked());
        SetCoordinatesEditable(!rbOtherProject->isChecked() || wizard_.CoordinatesEditable);
        Select_Page(tsLocation);
    }
    loading_ = false;
    UpdateButtons();
}

// The boxes are paired by index with the value arrays in Load_Template_Page() and Store(), so all
// three lists need the same order and length. A box inserted in one of them alone would shift the
// later ones onto wrong values, and a longer list here would run past the arrays. The boxes must
// already exist when this is called.
std::vector<QCheckBox*> TNewProjectWizardForm::Copy_Boxes() const
{
    return {chkLith,   chkStrat,  chkWellConst, chkInterval, chkPoint,      chkTmInterval, chkIText,        chkPText,
            chkTText,  chkAquifer, chkBitmap,   chkZerezIviri, chkMiscTables, chkMenuSettings, chkFaults};
}

void TNewProjectWizardForm::Load_Template_Page()
{
    // The old value is put back at the end instead of false, since the constructor calls this
    // while loading_ is already true and has to stay so.
    const bool was = loading_;
    loading_ = true;
    TdlgNewDB& w = wizard_;
    // The checked button of an exclusive group ignores setChecked(false); the choice moves with
    // the one call that passes true.
    rbDBStructure->setChecked(w.Structure == TdlgNewDB::rbDBStructure);
    rbDBStructTypes->setChecked(w.Structure == TdlgNewDB::rbDBStructTypes);
    rbDBData->setChecked(w.Structure == TdlgNewDB::rbDBData);
    (w.rgBoreholeData == 1 ? rbEnabledOnly : rbAllBoreholes)->setChecked(true);
    const bool values[] = {w.chkLith,   w.chkStrat,   w.chkWellConst, w.chkInterval,   w.chkPoint,
                           w.chkTmInterval, w.chkIText, w.chkPText,   w.chkTText,      w.chkAquifer,
                           w.chkBitmap, w.chkZerezIviri, w.chkMiscTables, w.chkMenuSettings, w.chkFaults};
    const std::vector<QCheckBox*> boxes = Copy_Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(values[i]);
    chkMenuSettings->setVisible(w.MenuSettingsVisible);
    chkFaults->setVisible(w.FaultsVisible);
    chkOtherFiles->setChecked(w.OtherFiles != 0 || w.chkOtherFiles);
    for (QRadioButton* r : {rbDBStructure, rbDBStructTypes, rbDBData}) r->setEnabled(w.TemplateChoicesEnabled);
    // The choice between all and enabled boreholes matters only when borehole data is brought
    // along.
    rgBoreholeData->setEnabled(w.TemplateChoicesEnabled && w.Structure == TdlgNewDB::rbDBData);
    loading_ = was;
}

// None of these controls has a handler connected, so loading_ is not needed here.
void TNewProjectWizardForm::Load_Units()
{
    const TdlgNewDB& w = wizard_;
    Select_Data(cbXYUnits, w.Unitz.XY_Units);
    Select_Data(cbZUnits, w.Unitz.Z_Units);
    Select_Data(cbOutXYUnits, w.OutXYUnits);
    spLCSLon->setValue(w.Unitz.LCS_Lon);
    spLCSLat->setValue(w.Unitz.LCS_Lat);
    spUTMZone->setValue(w.Unitz.UTM_Zone);
    spUTMDatum->setValue(w.Unitz.DatumIdx);
    spSPCZone->setValue(w.Unitz.SPC_Zone);
    edtPJParams->setText(Q(w.Unitz.PJ_Params));
}

// Writes Unitz member by member, so parts of it without a control keep their values.
void TNewProjectWizardForm::Store_Units()
{
    TdlgNewDB& w = wizard_;
    w.Unitz.XY_Units = Units_Of(cbXYUnits);
    w.Unitz.Z_Units = Units_Of(cbZUnits);
    w.OutXYUnits = Units_Of(cbOutXYUnits);
    w.Unitz.LCS_Lon = spLCSLon->value();
    w.Unitz.LCS_Lat = spLCSLat->value();
    w.Unitz.UTM_Zone = spUTMZone->value();
    w.Unitz.DatumIdx = spUTMDatum->value();
    w.Unitz.SPC_Zone = spSPCZone->value();
    w.Unitz.PJ_Params = S(edtPJParams->text());
}

// The wizard object's rules read its own members and not the controls, so this has to run before
// them; otherwise they judge the values of an earlier call.
void TNewProjectWizardForm::Store()
{
    TdlgNewDB& w = wizard_;
    w.rbOtherProject = rbOtherProject->isChecked();
    w.rbCustomDB = rbCustomDB->isChecked();
    const std::string name = Trim(S(edtName->text()));
    // An empty name is passed on without a separator, so that a missing folder can still be told
    // from a given one.
    w.edtName = name.empty() ? name : Include_Trailing_Separator(name);
    w.cbEngine = S(cbEngine->currentText());
    w.edtServer = S(edtServer->text());
    w.edtServerDatabase = S(edtServerDatabase->text());
    w.OSAuthent = chkOSAuthent->isChecked();
    w.edtUserName = S(edtUserName->text());
    w.edtPassword = S(edtPassword->text());
    w.ExecuteScripts = !chkScriptOnly->isChecked();
    w.edtTemplate = Trim(S(edtTemplate->text()));
    // With none of the three checked, the structure alone is taken.
    w.Structure = rbDBData->isChecked() ? TdlgNewDB::rbDBData
                  : rbDBStructTypes->isChecked() ? TdlgNewDB::rbDBStructTypes
                                                 : TdlgNewDB::rbDBStructure;
    w.rgBoreholeData = rbEnabledOnly->isChecked() ? 1 : 0;
    // Same order as Copy_Boxes(), which supplies the box for each index.
    bool* values[] = {&w.chkLith,   &w.chkStrat,   &w.chkWellConst, &w.chkInterval,   &w.chkPoint,
                      &w.chkTmInterval, &w.chkIText, &w.chkPText,   &w.chkTText,      &w.chkAquifer,
                      &w.chkBitmap, &w.chkZerezIviri, &w.chkMiscTables, &w.chkMenuSettings, &w.chkFaults};
    const std::vector<QCheckBox*> boxes = Copy_Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) *values[i] = boxes[i]->isChecked();
    w.chkOtherFiles = chkOtherFiles->isChecked();
    if (!w.chkOtherFiles) w.OtherFiles = 0;
    Store_Units();
}

bool TNewProjectWizardForm::Page_Visible(int Page) const { return WizardPc->isTabVisible(Page); }
int TNewProjectWizardForm::Active_Page() const { return WizardPc->currentIndex(); }

// The tab widget signals a page change only when the index really changes, so the header and
// buttons are also refreshed directly.
void TNewProjectWizardForm::Select_Page(int Page)
{
    WizardPc->setCurrentIndex(Page);
    UpdateButtons();
}

void TNewProjectWizardForm::rbDefaultDBClick()
{
    WizardPc->setTabVisible(tsDatabase, !rbDefaultDB->isChecked());
    UpdateButtons();
}

// Choosing a template locks the coordinates first; TestVersion(false) then opens them again if the
// wizard allows it, or if the test fails and the form returns to the empty project. Checking
// rbDBData can run rbDBDataClick() on the way, which loads the boxes for that structure.
void TNewProjectWizardForm::rbDefaultProjectClick()
{
    if (loading_) return;
    const bool other = rbOtherProject->isChecked();
    WizardPc->setTabVisible(tsTemplate, other);
    if (other) rbDBData->setChecked(true);
    SetCoordinatesEditable(!other);
    if (other) TestVersion(false);
    UpdateButtons();
}

// Store() has already put the new choice into Structure. Set_Structure() gets it once more to run
// the wizard's rule for it, and the reload shows what that rule changed.
void TNewProjectWizardForm::rbDBDataClick()
{
    if (loading_) return;
    Store();
    const int choice = wizard_.Structure;
    wizard_.Set_Structure(choice);
    Load_Template_Page();
}

void TNewProjectWizardForm::UpdateButtons()
{
    const int page = Active_Page();
    // The tab widget gives -1 while no page is current, which must not index kPages.
    if (page < 0) return;
    hdrCaption->setText(page == tsProjectCoords ? Q(wizard_.Coords_Header_Prefix) + kPages[page].caption : QString(kPages[page].caption));
    if (page != tsProjectCoords) hdrComment->setText(kPages[page].comment);
    else {
        // One label serves all pages, so the text for the coordinates page is kept as a property
        // of the label and survives visits to other pages. Until SetCoordinatesEditable() has run,
        // as with UnitsOnly, the standard text is used.
        const QVariant coords = hdrComment->property("coordsComment");
        hdrComment->setText(coords.isValid() ? coords.toString() : QString(kPages[page].comment));
    }
    btnBack->setEnabled(page != tsLocation);
    btnNext->setText(page == tsProjectCoords ? "Finish" : "&Next");
}

// The page being left is tested in both directions, so Back from the engine page checks the server
// too. The loop then steps over hidden pages but stops at either end: with pages 1 and 2 hidden,
// Next goes from 0 through 1 and 2 to 3.
void TNewProjectWizardForm::btnNextBackClick(bool Next)
{
    const int from = Active_Page();
    if (!WizardPcChanging(from)) return;
    int page = from;
    do {
        page += Next ? 1 : -1;
    } while (page > tsLocation && page < tsProjectCoords && !Page_Visible(page));
    // The loop takes at least one step, so Back on the first page arrives here with -1 and stays
    // put.
    if (page < tsLocation || page > tsProjectCoords) return;
    Select_Page(page);
}

// Returns false to keep the user on the page. SQL Server is the one engine with a test; the others
// pass.
bool TNewProjectWizardForm::WizardPcChanging(int From)
{
    if (From == tsDatabase && cbEngine->currentText() == TdlgNewDB::kMSSQL) return TestServerDatabase();
    return true;
}

// Returns true when the database is not on the server yet, or when it is there, no template is in
// use and its version is above 30; in that second case its units are read and the coordinates
// locked. The other outcomes show a message and keep the user on the engine page.
bool TNewProjectWizardForm::TestServerDatabase()
{
    Store();
    const std::string server = Trim(wizard_.edtServer);
    if (server.empty() || Same_Text(server, "Undefined")) {
        Devavu_Error("For SQL Server you must choose a database Server", 0);
        SetCoordinatesEditable(true);
        edtServer->setFocus();
        return false;
    }
    const std::vector<std::string> params = wizard_.Connection_Params();
    const std::string D = wizard_.Server_Database();
    IProjectOpener* opener = Project_Opener();
    bool exists = false;
    try {
        // Without a project opener the server cannot be asked, and the database counts as not
        // existing.
        exists = opener && opener->Database_On_Server(params, D);
    } catch (const std::exception& E) {
        Devavu_Error("The database: " + D + "\r\n is not a valid Vantrel17 database. " + E.what(), 0);
        SetCoordinatesEditable(true);
        return false;
    }
    if (!exists) {
        SetCoordinatesEditable(true);
        return true;
    }
    if (rbOtherProject->isChecked()) {
        Devavu_Error("You cannot create a project based on an existing project into an existing database '" + D + "'", 0);
        SetCoordinatesEditable(true);
        return false;
    }
    try {
        // The connection is declared before db, which holds a pointer to it, so it is destroyed
        // after db.
        TFDConnection conn;
        conn.LoginPrompt = false;
        for (const std::string& line : params) conn.Params().Add(line);
        conn.Open();
        TDBBaseData db(&conn, wizard_.edtName);
        const int v = db.DBVersion();
        if (v > 30) {
            SetCoordinatesEditable(false);
            TdlgNewDB::Read_Units(db, wizard_.Unitz, wizard_.OutXYUnits);
            Load_Units();
            wizard_.CoordinatesEditable = false;
            // This has to follow SetCoordinatesEditable(false), which has just stored the text
            // about a template project.
            hdrComment->setProperty("coordsComment", "Values are set from the existing VN17 database.");
            return true;
        }
        std::string note;
        // Versions 17 to 30 are reported as Vantrel16, 5 to 16 as Vantrel15 and 0 to 4 as
        // Vantrel14; a negative version gets no note.
        if (v > 16) note = "(DB version: Vantrel16)";
        else if (v >= 5) note = "(DB version: Vantrel15)";
        else if (v >= 0) note = "(DB version: Vantrel14)";
        Devavu_Error("The database: " + D + "\r\n is not a valid Vantrel17 database. " + note, 0);
        SetCoordinatesEditable(v > 17);
        return false;
    } catch (const std::exception&) {
        // The coordinates may already be locked when reading the units fails, so they are opened
        // again here.
        Devavu_Error("The database: " + D + "\r\n is not a valid Vantrel17 database.", 0);
        SetCoordinatesEditable(true);
        return false;
    }
}

// Keeps three things in step: the wizard's flag, the explanation for the page header and the
// enabled state of the page, which btnOKClick() reads to decide whether the units need checking.
void TNewProjectWizardForm::SetCoordinatesEditable(bool Editable)
{
    wizard_.CoordinatesEditable = Editable;
    hdrComment->setProperty("coordsComment", Editable ? kPages[3].comment : "Values are set from the VN17 Template project.");
    // The label is touched only while the coordinates page shows; on other pages UpdateButtons()
    // picks the text up later.
    if (Active_Page() == tsProjectCoords) hdrComment->setText(hdrComment->property("coordsComment").toString());
    tsCoords->setEnabled(Editable);
}

// FromTemplateBox decides how a failure ends: true takes the user to the template box to correct
// it, false gives up the template and returns to the empty project.
bool TNewProjectWizardForm::TestVersion(bool FromTemplateBox)
{
    Store();
    std::string error;
    const bool ok = wizard_.TestVersion(error);
    // Runs after a failure as well, so the page shows whatever the test left in the wizard object.
    Load_Template_Page();
    if (ok) {
        SetCoordinatesEditable(wizard_.CoordinatesEditable);
        // The units are reloaded only when the template fixes them; while the page is editable,
        // the user's entries stay on it.
        if (!wizard_.CoordinatesEditable) Load_Units();
        return true;
    }
    Devavu_Error(error, 0);
    if (FromTemplateBox) {
        Select_Page(tsTemplate);
        edtTemplate->setFocus();
    } else {
        const bool was = loading_;
        // Keeps the toggle from running rbDefaultProjectClick(); the tab, the coordinates and the
        // buttons are set directly below instead.
        loading_ = true;
        rbDefaultProject->setChecked(true);
        loading_ = was;
        WizardPc->setTabVisible(tsTemplate, false);
        SetCoordinatesEditable(true);
        UpdateButtons();
    }
    return false;
}

void TNewProjectWizardForm::Browse_Name()
{
    const std::string current = Trim(S(edtName->text()));
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = "Browse for Folder";
    q.Text = "Select Folder for New Project";
    q.Value = current;
    q.InitialDir = Extract_File_Path(Exclude_Trailing_Separator(current));
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk || Trim(a.Value).empty()) return;
    edtName->setText(Q(Include_Trailing_Separator(Trim(a.Value))));
    // A refused folder stays in the box, where the user can correct it.
    if (!TdlgNewDB::TestNewFolder(S(edtName->text()))) {
        Select_Page(tsLocation);
        edtName->setFocus();
    }
}

void TNewProjectWizardForm::Browse_Template()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = "Browse for Folder";
    q.Text = "Select project to base the new project on";
    q.Value = Trim(S(edtTemplate->text()));
    q.InitialDir = Extract_File_Path(Exclude_Trailing_Separator(q.Value));
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk || Trim(a.Value).empty()) return;
    edtTemplate->setText(Q(Include_Trailing_Separator(Trim(a.Value))));
    // Setting the text from code does not raise editingFinished, so the steps of that handler are
    // repeated here.
    wizard_.OtherFilesHasBeenSet = false;
    TestVersion(true);
}

// Checks in page order and returns at the first failure with the dialog still open. Controls are
// stored first, because the folder test and the units check read the wizard object.
void TNewProjectWizardForm::btnOKClick()
{
    Store();
    if (!wizard_.UnitsOnly) {
        if (!TdlgNewDB::TestNewFolder(wizard_.edtName)) {
            Select_Page(tsLocation);
            edtName->setFocus();
            return;
        }
        if (rbOtherProject->isChecked()) {
            // The output system chosen before the test goes back only while the page is editable;
            // on a locked page the values taken from the template stand.
            const int outXY = cbOutXYUnits->currentIndex();
            // The template is tested again here, because the folder suggested at the start may
            // have reached this point untested.
            if (!TestVersion(true)) return;
            if (cbOutXYUnits->isEnabled() && tsCoords->isEnabled()) cbOutXYUnits->setCurrentIndex(outXY);
            Store();
        }
    }
    // A locked page is accepted without a check, as its values come from an existing project. On
    // an editable one the wizard can refuse the choice.
    if (!tsCoords->isEnabled() || wizard_.VerifyUnitsChoice()) {
        accept();
        return;
    }
    // A refused choice closes the units-only dialog as cancelled, while the full wizard stays open
    // for another try.
    if (wizard_.UnitsOnly) reject();
}

// The results are read from Wizard afterwards. It may have changed even when this returns false,
// because Store() also runs during the dialog.
bool Show_New_Project_Wizard(TdlgNewDB& Wizard)
{
    TNewProjectWizardForm form(Wizard);
    return form.exec() == QDialog::Accepted;
}
