/*
 * Lets the user choose, add, rename, delete and edit the project's subsites in one modal window.
 * Three things have to stay in step: the current row of the subsite table, the selected entry of
 * edtName, whose item data is the row's ProjectDescId, and Dims, which the dimensions frame shows.
 * Loading goes from the row to Dims to the controls, storing goes the opposite way. The shown
 * values are therefore stored before the cursor moves to another row. OK also makes the selected
 * subsite the project's own, while Cancel returns to the row that was current at the start.
 */
#include "shell/ui/Subsite_Dialog.h"

#include "boreholes/ui/SelectBoreholes_Dialog.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Help_Topics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/ProjectDatabase.h"
#include "settings/Text_Editor_Rules.h"
#include "settings/VnDNA.h"
#include "shell/Subsite_Script.h"
#include "shell/ui/Project_Frames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr unsigned kSubsite_Command = 933;

// True while the row has an open edit or insert; callers test it so that they call Edit only on a
// row not yet being edited.
bool Editing(const TDataSet& ds) { return ds.State() == dsEdit || ds.State() == dsInsert; }

void Project_Subsite_Value(const std::string& Name)
{
    if (IProjectDatabase* db = Project_Database()) db->WriteString("Dimensions", "Subsite", Name);
}

}  // namespace

// Throws when the project database is not open, so a caller has to check first, as
// Run_Subsite_Dialog does. FormCreate comes last because it looks up the pages by object name and
// fills the controls made here.
TdlgSubsite::TdlgSubsite(QWidget* Owner) : QDialog(Owner)
{
    if (!dmf || !dmf->Connected()) throw EInvalidOperation("The project database is not open.");
    setObjectName("dlgSubsite");
    setWindowTitle("Subsite");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    Build_Menu();
    column->setMenuBar(Menu);

    auto* top = new QHBoxLayout();
    top->addWidget(new QLabel("Subsite Name", this));
    edtName = new QComboBox(this);
    edtName->setObjectName("edtName");
    edtName->setEditable(false);
    top->addWidget(edtName, 1);
    btnAdd = new QPushButton("Add", this);
    btnAdd->setObjectName("btnAdd");
    btnAdd->setToolTip("Insert a new subsite");
    btnDel = new QPushButton("Delete", this);
    btnDel->setObjectName("btnDel");
    btnDel->setToolTip("Delete Subsite dimensions");
    top->addWidget(btnAdd);
    top->addWidget(btnDel);
    column->addLayout(top);

    SubsiteControl = new QTabWidget(this);
    SubsiteControl->setObjectName("SubsiteControl");
    const auto page = [this](const char* Name, const char* Caption, const char* Hint) {
        auto* w = new QWidget(SubsiteControl);
        w->setObjectName(Name);
        w->setToolTip(Hint);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        SubsiteControl->addTab(w, Caption);
        return w;
    };
    page("Dimensions_Page", "Dimensions",
         "The Dimensions tab is used to specify the XYZ extents of the curent site.  The Aspect refers to the Width / "
         "Height ratio.  Aspects greater than 10 typically require vertical exaggeration.");
    page("Image_Page", "Image",
         "The Image tab is used to select an image that will be used as the background for maps and draped over 3D "
         "surfaces.");
    page("Notes_Page", "Notes", "The Notes tab is used to document miscellaneous notes relating to the current Project.");
    column->addWidget(SubsiteControl, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOkSet = new QPushButton("OK", this);
    btnOkSet->setObjectName("btnOkSet");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QPushButton("Help", this);
    btnHelp->setObjectName("btnHelp");
    for (QPushButton* b : {btnOkSet, btnCancel, btnHelp}) bottom->addWidget(b);
    column->addLayout(bottom);

    // The activated signal comes only from the user's choice. The setCurrentIndex calls in this
    // class do not raise it, so SelectCurrentSubsite cannot start edtNameChange again.
    connect(edtName, &QComboBox::activated, this, [this] { edtNameChange(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDel, &QPushButton::clicked, this, [this] { btnDelClick(); });
    // The dialog is closed here and not in btnOkSetClick, because the image frame runs that method
    // too and the window must then stay open.
    connect(btnOkSet, &QPushButton::clicked, this, [this] {
        btnOkSetClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("project_subsite"); });
    connect(SubsiteControl, &QTabWidget::currentChanged, this, [this](int Index) {
        // The notes editor comes with a later unit; the user who opens the page is told once.
        if (SubsiteControl->widget(Index)->objectName() == "Notes_Page" && !fNotes_Reported) {
            fNotes_Reported = true;
            Report_Not_Built("The notes editor");
        }
    });
    FormCreate();
}

TdlgSubsite::~TdlgSubsite()
{
    // The frame observes the set, which goes with this object after the widgets.
    if (fDimFrame) fDimFrame->SetDims(nullptr);
}

// Runs before the buttons and frames exist. That works because the actions capture only this and
// read btnOkSet or fDimFrame when they are triggered, after FormCreate.
void TdlgSubsite::Build_Menu()
{
    Menu = new QMenuBar(this);
    const auto item = [this](QMenu* m, const char* Caption, auto Slot) {
        connect(m->addAction(Caption), &QAction::triggered, this, Slot);
    };
    QMenu* file = Menu->addMenu("File");
    // Clicking the button takes the menu through the same steps as the button itself, including
    // the closing of the dialog.
    item(file, "Select Subsite and Exit", [this] { btnOkSet->click(); });
    item(file, "Cancel, Exit without Selecting", [this] { btnCancel->click(); });
    item(file, "Import Dimensions", [this] { fDimFrame->Import_Dimensions(); });
    item(file, "Export Dimensions", [this] { fDimFrame->Export_Dimensions(); });
    QMenu* edit = Menu->addMenu("Edit");
    item(edit, "Add", [this] { btnAddClick(); });
    item(edit, "Delete", [this] { btnDelClick(); });
    item(edit, "Rename", [this] { Rename1Click(); });
    item(edit, "Scan Datasheet", [this] { fDimFrame->Scan_Datasheet(); });
    item(edit, "Scan Boreholes", [this] { fDimFrame->Scan_Boreholes(); });
    item(edit, "Set to Default Dimensions", [this] { Set_Default_Dimensions(); });
    QMenu* view = Menu->addMenu("View");
    item(view, "Filter Boreholes", [this] { Select_Boreholes(0); });
    item(view, "Select Boreholes", [this] { Select_Boreholes(1); });
    item(view, "Summary", [this] { fDimFrame->Stats_Summary(); });
    QMenu* kvcl = Menu->addMenu("KVCL");
    item(kvcl, "Add to Playlist", [this] { Save_to_PlaylistClick(); });
    item(kvcl, "Export to a VnCmd file", [this] { ExportVnCmdClick(); });
}

TDataSet& TdlgSubsite::Subsites() const { return dmf->qProjectDesc; }

// The result 0 stands for no row: the table is closed or empty, or the id field is missing or
// null.
int TdlgSubsite::Current_Row_Id() const
{
    const TDataSet& q = Subsites();
    if (!q.Active() || q.IsEmpty()) return 0;
    const TField* id = q.FindField("ProjectDescId");
    return id && !id->IsNull() ? id->AsInteger() : 0;
}

std::string TdlgSubsite::Current_Name() const { return edtName->currentText().toStdString(); }

// Binds the frames first, then fills the names, then loads the current row, since the last step
// needs both the list and a frame bound to Dims.
void TdlgSubsite::FormCreate()
{
    // 1. The frames on their pages.
    QWidget* dims_page = SubsiteControl->findChild<QWidget*>("Dimensions_Page");
    fDimFrame = new TProject_Dimensions_Frame(dims_page);
    dims_page->layout()->addWidget(fDimFrame);
    fDimFrame->SetDims(&Dims);
    for (QWidget* b : {static_cast<QWidget*>(fDimFrame->Google_Button), static_cast<QWidget*>(fDimFrame->Overpopulation_Button),
                       static_cast<QWidget*>(fDimFrame->Preview_Button)})
        if (b) b->setVisible(false);
    QWidget* image_page = SubsiteControl->findChild<QWidget*>("Image_Page");
    fImageFrame = new TProject_Image_Frame(image_page);
    fImageFrame->Frame_Name_Panel->setVisible(false);
    image_page->layout()->addWidget(fImageFrame);
    // The image frame calls this before its own work, so the shown dimensions and the chosen
    // subsite are stored before an image command starts.
    fImageFrame->OnSave = [this] { btnOkSetClick(); };
    QWidget* notes_page = SubsiteControl->findChild<QWidget*>("Notes_Page");
    auto* notes = new QLabel("The notes editor is not built yet.", notes_page);
    notes->setAlignment(Qt::AlignCenter);
    notes_page->layout()->addWidget(notes);
    fNotesFrame = notes;

    // 2. The names, "Full Project" first.
    TDataSet& q = Subsites();
    TSubsiteList names;
    dmf->LoadSubsites(&names);
    edtName->clear();
    for (const TSubsiteItem& s : names) edtName->addItem(QString::fromStdString(s.Name), s.ProjectDescId);
    edtName->setCurrentIndex(0);
    // Item 0 is the "Full Project" entry; with an empty list the missing item data turns into 0.
    fFullProjectId = edtName->itemData(0).toInt();
    // Remembers the row that is current on opening, which is where Cancel puts the cursor back.
    fProjectsSubsite = Current_Row_Id();

    // 3. The current row's dimensions.
    if (q.Active() && !q.IsEmpty()) Dims.LoadDimFromSubsite(q);
    SelectCurrentSubsite();
}

void TdlgSubsite::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Skipping them keeps the user's tab and does not reread the table.
    if (!Event->spontaneous()) FormShow();
}

void TdlgSubsite::FormShow()
{
    fDimFrame->Process();
    TDataSet& q = Subsites();
    if (q.Active() && !Editing(q)) {
        // The id is taken before the reread so that the cursor can be put back on the same row;
        // with 0 there is no row to look for.
        const int id = Current_Row_Id();
        q.Refresh();
        if (id) q.Locate("ProjectDescId", TVariant(id));
    }
    SubsiteControl->setCurrentIndex(0);
}

// Makes the list follow the table's current row, comparing names without regard to case; a name
// not in the list leaves the selection as it was. The controls are filled from Dims, not from the
// row, so a caller that moved the cursor has to load Dims first.
void TdlgSubsite::SelectCurrentSubsite()
{
    TDataSet& q = Subsites();
    if (q.Active() && !q.IsEmpty()) {
        const int i = edtName->findText(QString::fromStdString(q.FieldByName("ProjName").AsString()), Qt::MatchFixedString);
        if (i >= 0) edtName->setCurrentIndex(i);
    }
    fDimFrame->LoadDims2Ctrls();
}

// Writes to whatever row is current, so it must run while the cursor is still on the row whose
// values are shown. A closed table is left alone.
void TdlgSubsite::Save_Shown_Dimensions()
{
    TDataSet& q = Subsites();
    if (!q.Active()) return;
    fDimFrame->Controls_To_Dims();
    Dims.SaveDimToSubsite(q);
}

void TdlgSubsite::edtNameChange()
{
    TDataSet& q = Subsites();
    const int id = edtName->currentData().toInt();
    // The list already shows the new name here while the cursor is still on the old row. With row
    // 3 current and the entry of id 5 chosen, the shown values go to row 3, and only then does
    // Locate move to row 5. Choosing the same entry again stores nothing and reloads the controls
    // from the row.
    if (id != Current_Row_Id()) {
        if (!Editing(q)) q.Edit();
        Save_Shown_Dimensions();
    }
    if (!q.Locate("ProjectDescId", TVariant(id))) return;
    Dims.LoadDimFromSubsite(q);
    SelectCurrentSubsite();
    fDimFrame->NotifyOthers();
}

// The name goes into the project database only after the project has accepted the subsite, so a
// refused name is not stored. Having no open project ends in the same message.
void TdlgSubsite::btnOkSetClick()
{
    Save_Shown_Dimensions();
    const std::string name = Current_Name();
    if (Project && Project->SetSubsite(Subsites(), name))
        Project_Subsite_Value(name);
    else
        Message_Dlg("The Subsite \"" + name + "\" was not found.", mtWarning, {mbOK});
}

// Cancel takes back the choice of subsite, not the edits: the shown dimensions are stored first,
// while their row is still current, and then the cursor returns to the remembered row.
void TdlgSubsite::btnCancelClick()
{
    Save_Shown_Dimensions();
    Subsites().Locate("ProjectDescId", TVariant(fProjectsSubsite));
    reject();
}

void TdlgSubsite::btnAddClick()
{
    std::string name;
    if (!Input_Query("Add a New Subsite", "Enter the Subsite's Name", name)) return;
    // Dims takes the values from the controls first, so AddSubsite works with what the user sees.
    fDimFrame->Controls_To_Dims();
    if (!Dims.AddSubsite(Subsites(), name)) return;
    // The new entry's id is read from the current row, so this relies on AddSubsite leaving the
    // cursor on the row it added.
    edtName->addItem(QString::fromStdString(name), Current_Row_Id());
    SelectCurrentSubsite();
}

void TdlgSubsite::btnDelClick()
{
    const std::string name = Current_Name();
    if (!Dims.DelSubsite(Subsites(), name)) return;
    const int i = edtName->findText(QString::fromStdString(name), Qt::MatchFixedString);
    if (i >= 0) edtName->removeItem(i);
    SelectCurrentSubsite();
    // The remembered row may be the one just deleted, so Cancel now returns to the subsite
    // selected after the deletion.
    fProjectsSubsite = edtName->currentData().toInt();
}

void TdlgSubsite::Rename1Click()
{
    const std::string old_name = Current_Name();
    if (Same_Text(old_name, Full_Project_Subsite)) {
        Message_Dlg("The Full Project entry cannot be renamed.", mtWarning, {mbOK});
        return;
    }
    std::string name = old_name;
    if (!Input_Query("Rename a Subsite", "Edit the Subsite's Name", name)) return;
    // A name equal to the old one gives the current index and ends quietly below. With entry 1
    // selected, typing the name of entry 2 gives 2 and the error message; -1 means the name is
    // free.
    const int found = Same_Text(name, old_name) ? edtName->currentIndex()
                                                : edtName->findText(QString::fromStdString(name), Qt::MatchFixedString);
    if (found >= 0) {
        if (found != edtName->currentIndex())
            Message_Dlg("The subsite \"" + name + "\" entry already exists.", mtError, {mbOK});
        return;
    }
    TDataSet& q = Subsites();
    if (!Editing(q)) q.Edit();
    q.FieldByName("ProjName").SetAsString(name);
    q.Post();
    Dims.SiteName = name;
    // The project database refers to its subsite by name, so a rename of that subsite has to be
    // repeated there or the stored name would match no row. Renaming another subsite leaves the
    // value alone.
    if (IProjectDatabase* db = Project_Database(); db && Same_Text(db->ReadString("Dimensions", "Subsite", ""), old_name))
        db->WriteString("Dimensions", "Subsite", name);
    // The entry's text must change before SelectCurrentSubsite, which searches the list for the
    // row's new name.
    edtName->setItemText(edtName->currentIndex(), QString::fromStdString(name));
    SelectCurrentSubsite();
}

// Overwrites the current row at once, without reading the controls first, so values typed but not
// yet stored are replaced by the defaults.
void TdlgSubsite::Set_Default_Dimensions()
{
    TDataSet& q = Subsites();
    Dims.SetDimDefaults();
    if (!Editing(q)) q.Edit();
    Dims.SaveDimToSubsite(q);
    fDimFrame->LoadDims2Ctrls();
}

void TdlgSubsite::Select_Boreholes(int Screen_Mode)
{
    // A pending edit of the borehole table is posted before the dialog works on the same
    // connection. After OK, closing and reopening the table makes it read its rows again.
    if (Editing(dmf->qLocNames)) dmf->qLocNames.Post();
    TdlgSelectBoreholes dialog(dmf->dmConnection, this);
    dialog.SetScreenMode(Screen_Mode == 0 ? vnsmFilter : vnsmSelect);
    if (dialog.Show_Modal() == mrOk) {
        dmf->qLocNames.Close();
        dmf->qLocNames.Open();
    }
}

void TdlgSubsite::Save_to_PlaylistClick()
{
    const std::string name = Current_Name();
    std::string title = Subsite_Playlist_Title(name);
    if (!Edit_Playlist_Item_Title(title, this)) return;
    const TLaunch_Services& s = Launch_Services();
    // The playlist comes through a hook that may be unset; an unset hook and a null result both
    // lead to the message.
    TPlaylist_Items* playlist = s.Main_Playlist ? s.Main_Playlist() : nullptr;
    if (!playlist) {
        Report_Not_Built("The Playlist page");
        return;
    }
    // The script lines are built from the subsite's name, so editing the title changes only how
    // the item is called.
    playlist->Add_Ingredient_To_List(kSubsite_Command, title, title, true, AddSubsiteScriptLines(name));
}

void TdlgSubsite::ExportVnCmdClick()
{
    TSaveDialog dialog;
    dialog.Title = "Save SQL to Command file";
    dialog.DefaultExt = "VnCmd";
    dialog.Filter = "Command Script (*.VnCmd)|*.VnCmd|All Files (*.*)|*.*";
    dialog.InitialDir = Project ? Project->Folder() : std::string();
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dialog.Execute()) return;
    const std::string name = Current_Name();
    // The proposed title comes from the subsite's name and can be edited. The file is written only
    // after both the file dialog and the title dialog were confirmed.
    std::string title = BuildSubsiteScript(name);
    if (!Edit_Playlist_Item_Title(title, this)) return;
    // A failure while building or writing the script is shown as a message and leaves the subsite
    // dialog open.
    try {
        Save_Editor_Lines(dialog.FileName, Subsite_Command_Script(title, name));
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// Checks the connection before creating the dialog, whose constructor would throw. The result is
// true only when the dialog was accepted; batch and playlist runs get false without a window or
// message.
bool Run_Subsite_Dialog(QWidget* Owner)
{
    if (DNA && DNA->Batch_Or_Playlist_Mode()) return false;
    if (!dmf || !dmf->Connected()) {
        Message_Dlg("The project database is not open.", mtWarning, {mbOK});
        return false;
    }
    TdlgSubsite dialog(Owner);
    return dialog.exec() == QDialog::Accepted;
}
