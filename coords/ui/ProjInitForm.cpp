/*
 * Browses and edits PROJ init files, and holds the small dialog for one entry or one parameter.
 * Model owns the entries; the list rows carry pointers to them, so the list has to be kept in step
 * whenever entries are added, removed or reloaded. A change runs from a button through
 * Edit_Proj_Param to a Model method, which may refuse with a message, and ends in Show_Selection,
 * which redraws the details. Edit_Proj_Init_File opens the editor on one file or on all of them
 * and returns the code shown when the user accepts.
 */
#include "coords/ui/ProjInitForm.h"

#include "coords/CoordinateTransform.h"
#include "coords/SpatialConsts.h"
#include "coords/ui/CrsSearchForm.h"
#include "coords/ui/ProjInitFilesForm.h"
#include "coords/ui/SetProjectionForm.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Number of editors alive, raised in the constructor and lowered in the destructor. SetFilename
// tells Open_File whether this editor is the sole one, so the two must stay paired.
int Open_Editors = 0;

const char* const Projections_Help = "https://proj.org/en/stable/operations/projections/index.html";

void Info(const std::string& text) { Message_Dlg(text, mtInformation, {mbOK}); }

QPushButton* Button(const char* caption, const char* hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    return b;
}

} // namespace

// ------------------------------------------------------------ the editor

TfrmProjInit::TfrmProjInit(QWidget* parent) : QDialog(parent)
{
    ++Open_Editors;
    // Done before the caller can open a file, which happens through SetFilename or Open_All_Files
    // after construction.
    Init_Proj_Search_Path();
    setWindowTitle("Proj.4 Init");
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu("File");
    QMenu* view = menu->addMenu("View");
    lbxCode = new QListWidget(this);
    lbxCode->setAlternatingRowColors(true);
    sgParams = new QTableWidget(2, 2, this);
    sgParams->setHorizontalHeaderLabels({"Parameter", "Value"});
    sgParams->verticalHeader()->setVisible(false);
    sgParams->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgParams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgParams->horizontalHeader()->setStretchLastSection(true);
    lblCode = new QLabel("Code:", this);
    edtCode = new QLineEdit(this);
    edtCode->setReadOnly(true);
    edtName = new QLineEdit(this);
    edtName->setReadOnly(true);
    edtSearch = new QLineEdit(this);
    edtSearch->setPlaceholderText("Search term");
    auto* more = Button("More ...", "Specify a more detailed search", this);

    pnlButton = new QWidget(this);
    auto* pl = new QVBoxLayout(pnlButton);
    auto* entries = new QGroupBox("Init file Entry", pnlButton);
    entries->setToolTip("Work with a file entry");
    auto* el = new QVBoxLayout(entries);
    auto* addEntry = Button("Add", "Add an Init file entry", entries);
    auto* editEntry = Button("Edit", "Edit an Init file entry", entries);
    auto* deleteEntry = Button("Delete", "Delete an entire Init file entry", entries);
    for (QPushButton* b : {addEntry, editEntry, deleteEntry})
        el->addWidget(b);
    auto* params = new QGroupBox("Parameters", pnlButton);
    params->setToolTip("Work with a individual parameter entry");
    auto* prl = new QVBoxLayout(params);
    auto* addParam = Button("Add", "Add a parameter", params);
    auto* editParam = Button("Edit", "Edit a parameter", params);
    auto* deleteParam = Button("Delete", "Delete a parameter", params);
    auto* build = Button("Build", "Build the projection parameters", params);
    for (QPushButton* b : {addParam, editParam, deleteParam, build})
        prl->addWidget(b);
    pl->addWidget(entries);
    pl->addWidget(params);
    pl->addStretch(1);
    // The editing panel stays hidden until SetFilename finds that the model allows editing.
    pnlButton->setVisible(false);

    auto* help = new QPushButton("Help", this);
    btnCancel = new QPushButton("Cancel", this);
    btnOk = new QPushButton("OK", this);
    btnFavorites = Button("Add to Favorites", "Add selected entry to Favorite group", this);

    auto* codes = new QHBoxLayout;
    codes->addWidget(lblCode);
    codes->addWidget(edtCode);
    codes->addWidget(edtName, 1);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel("Search:", this));
    search->addWidget(edtSearch, 1);
    search->addWidget(more);
    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(lbxCode, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addWidget(sgParams, 1);
    middle->addWidget(pnlButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addWidget(btnFavorites);
    bottom->addStretch(1);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnOk);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->addLayout(codes);
    all->addLayout(middle, 1);
    all->addLayout(bottom);
    resize(980, 560);

    connect(file->addAction("Open a different Init File"), &QAction::triggered, this, [this] {
        // Edits belong to the model that is about to be reloaded, so the question comes before a
        // new file is chosen.
        Ask_To_Save();
        std::string name, desc;
        if (!Select_Init_File(name, desc))
            return;
        // Has to precede SetFilename, which builds the window caption from Desc.
        Desc = desc;
        // Show_Selection does not touch these two fields when the list is empty, so a file without
        // entries would otherwise go on showing the old code and name.
        edtCode->clear();
        edtName->clear();
        SetFilename(name);
    });
    connect(file->addAction("Open All Init Files"), &QAction::triggered, this, &TfrmProjInit::Open_All_Files);
    actSave = file->addAction("Save Init file");
    actSave->setVisible(false);
    connect(actSave, &QAction::triggered, this, &TfrmProjInit::Save);
    connect(view->addAction("Search"), &QAction::triggered, this, &TfrmProjInit::Search_Crs);
    connect(view->addAction("Show actual Param string"), &QAction::triggered, this, [this] {
        if (TInitEntry* e = Selected()) {
            // A local copy, so nothing the text window does to it reaches the entry.
            std::string p = e->Params;
            Edit_Text_Modal(p, e->InitStr(), true);
        }
    });
    actHeader = view->addAction("View File Header");
    connect(actHeader, &QAction::triggered, this, [this] {
        std::string h = Model.fHeader;
        Edit_Text_Modal(h, "Header for " + Model.FFilename, true);
    });
    connect(view->addAction("List Authorities"), &QAction::triggered, this, [] {
        // Loaded at the first request and kept, so later requests reuse the list.
        if (Proj_Authorities.empty())
            Load_Proj_Authorities();
        std::string text = "Authority Names from proj database:\r\n";
        for (const std::string& a : Proj_Authorities)
            text += "    " + a + "\r\n";
        Devavu_Info(text, 0);
    });
    connect(more, &QPushButton::clicked, this, &TfrmProjInit::Search_Crs);
    connect(edtSearch, &QLineEdit::textChanged, this, &TfrmProjInit::Apply_Search);
    connect(lbxCode, &QListWidget::currentRowChanged, this, [this] { Show_Selection(); });
    connect(lbxCode, &QListWidget::itemDoubleClicked, this, [this] {
        // Accepts only with an entry behind the row, since the caller takes its code as the
        // result.
        if (Selected())
            accept();
    });
    connect(sgParams, &QTableWidget::cellDoubleClicked, this, [this] { QDialog::done(Accepted); });
    connect(addEntry, &QPushButton::clicked, this, &TfrmProjInit::Add_Entry);
    connect(editEntry, &QPushButton::clicked, this, &TfrmProjInit::Edit_Entry);
    connect(deleteEntry, &QPushButton::clicked, this, &TfrmProjInit::Delete_Entry);
    connect(addParam, &QPushButton::clicked, this, &TfrmProjInit::Add_Param);
    connect(editParam, &QPushButton::clicked, this, &TfrmProjInit::Edit_Param);
    connect(deleteParam, &QPushButton::clicked, this, &TfrmProjInit::Delete_Param);
    connect(build, &QPushButton::clicked, this, &TfrmProjInit::Build_Params);
    connect(btnFavorites, &QPushButton::clicked, this, [this] {
        if (TInitEntry* e = Selected())
            Add_Custom_Init_Entry(*e);
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { Open_Document(Projections_Help); });
}

TfrmProjInit::~TfrmProjInit() { --Open_Editors; }

// Names the source of the chosen code. When the model has no single file name, the Authority of
// the selected entry is used instead; with no selection the result is empty.
std::string TfrmProjInit::Filename() const
{
    if (!Model.FFilename.empty())
        return Model.FFilename;
    const TInitEntry* e = Selected();
    return e ? e->Authority : std::string();
}

// Loads one file and brings buttons, caption and list into line with it. Desc must be set
// beforehand, and Open_File has to run first because the lines after it read the state of the
// model.
void TfrmProjInit::SetFilename(const std::string& Name)
{
    Model.Open_File(Name, Open_Editors == 1);
    pnlButton->setVisible(Model.Editing);
    actSave->setVisible(Model.Editing);
    btnFavorites->setVisible(!Model.Editing && !Same_Text(Name, "RIZazizo"));
    actHeader->setEnabled(!Model.fHeader.empty());
    setWindowTitle(QString::fromStdString(Model.Caption(Desc)));
    lblCode->setText(QString::fromStdString(TProj_Init_Editor::Code_Label(Name)));
    // Clearing the field would emit textChanged and make Apply_Search fill the list an extra time,
    // so signals are held back until it is empty.
    edtSearch->blockSignals(true);
    edtSearch->clear();
    edtSearch->blockSignals(false);
    Fill_List(Model.Search(""));
}

// Loads all files into one list, with the editing panel and the save action hidden. Pending edits
// are settled first, because the model's content is replaced.
void TfrmProjInit::Open_All_Files()
{
    Ask_To_Save();
    try {
        Model.Open_All();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        // During a call from Edit_Proj_Init_File the dialog is not shown yet, so there is nothing
        // to close and the message is enough.
        if (isVisible())
            reject();
        return;
    }
    pnlButton->setVisible(false);
    actSave->setVisible(false);
    setWindowTitle(QString::fromStdString(Model.Caption("")));
    lblCode->setText("Code:");
    edtSearch->blockSignals(true);
    edtSearch->clear();
    edtSearch->blockSignals(false);
    Fill_List(Model.Search(""));
}

// Rebuilds the rows with signals blocked, so that Show_Selection does not run on a half-filled
// list, then calls it once at the end. The first row becomes current if there is one.
void TfrmProjInit::Fill_List(const std::vector<TInitEntry*>& Entries)
{
    lbxCode->blockSignals(true);
    lbxCode->clear();
    for (TInitEntry* e : Entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(e->InitStr()), lbxCode);
        // The row borrows the entry from Model. A row must be gone before its entry is deleted, or
        // Selected would return a dangling pointer.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e)));
    }
    if (lbxCode->count() > 0)
        lbxCode->setCurrentRow(0);
    lbxCode->blockSignals(false);
    Show_Selection();
}

// Null when the list has no current row; callers have to check for it.
TInitEntry* TfrmProjInit::Selected() const
{
    const QListWidgetItem* item = lbxCode->currentItem();
    return item ? static_cast<TInitEntry*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Redraws code, name and parameter table from the current entry. Methods that change an entry in
// place call it directly, because the current row stays the same and no signal is emitted.
void TfrmProjInit::Show_Selection()
{
    // Starts from a single blank row, so an early return leaves no parameters of the previous
    // entry. Edit_Param and Delete_Param read that blank name as no parameter selected.
    sgParams->setRowCount(1);
    sgParams->setItem(0, 0, new QTableWidgetItem);
    sgParams->setItem(0, 1, new QTableWidgetItem);
    if (!lbxCode->currentItem()) {
        if (lbxCode->count() == 0)
            return;
        // With rows but no current one, the first is taken. Unless signals are blocked this
        // re-enters the method through currentRowChanged; the inner call finds a current row and
        // does not recurse further.
        lbxCode->setCurrentRow(0);
    }
    const TInitEntry* e = Selected();
    if (!e)
        return;
    edtCode->setText(QString::fromStdString(e->Ident));
    edtName->setText(QString::fromStdString(e->Comment));
    lblCode->setText(QString::fromStdString(TProj_Init_Editor::Code_Label(e->Authority)));
    const auto rows = TProj_Init_Editor::Param_Rows(*e);
    // Keeps at least one row, so an entry without parameters still shows the blank line set above.
    sgParams->setRowCount(std::max<int>(static_cast<int>(rows.size()), 1));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        sgParams->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(rows[i].first)));
        sgParams->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].second)));
    }
}

// Runs at each change of the search text and selects the first match again.
void TfrmProjInit::Apply_Search(const QString& Text) { Fill_List(Model.Search(Text.toStdString())); }

void TfrmProjInit::Search_Crs()
{
    const std::string found = Search_Projected_Crs(this);
    if (found.empty())
        return;
    TInitEntry* e = Model.Find_Crs(found);
    // Rows are compared by entry pointer, so equal codes from different files are not confused.
    // The loop is skipped when the model finds no entry, and an entry hidden by the current search
    // leaves the selection where it was.
    for (int i = 0; e && i < lbxCode->count(); ++i)
        if (lbxCode->item(i)->data(Qt::UserRole).value<void*>() == e)
            lbxCode->setCurrentRow(i);
    Show_Selection();
}

void TfrmProjInit::Add_Entry()
{
    std::string code, comment;
    if (!Edit_Proj_Param(this, false, false, "Add a New File Entry", code, comment))
        return;
    TInitEntry* added = nullptr;
    // The model returns the reason for a refusal, and an empty text means success. On refusal the
    // list is left alone.
    if (const std::string refused = Model.Add_Entry(code, comment, added); !refused.empty()) {
        Info(refused);
        return;
    }
    // Refills through the present search term, so the filter stays in force. If the new entry does
    // not match it, no row carries its pointer and the first row stays selected.
    Fill_List(Model.Search(edtSearch->text().toStdString()));
    for (int i = 0; i < lbxCode->count(); ++i)
        if (lbxCode->item(i)->data(Qt::UserRole).value<void*>() == added)
            lbxCode->setCurrentRow(i);
    Show_Selection();
}

void TfrmProjInit::Edit_Entry()
{
    TInitEntry* e = Selected();
    if (!e) {
        Info("Select an Init file Entry, then you may edit it.");
        return;
    }
    // Copies are edited, so cancelling or a refusal by the model leaves the entry as it was.
    std::string code = e->Ident, comment = e->Comment;
    if (!Edit_Proj_Param(this, true, false, "Edit a File Entry", code, comment))
        return;
    if (const std::string refused = Model.Edit_Entry(*e, code, comment); !refused.empty()) {
        Info(refused);
        return;
    }
    // Updates just the text of the row. The list is not searched again, so an entry stays visible
    // even if its new text no longer matches the search.
    lbxCode->currentItem()->setText(QString::fromStdString(e->InitStr()));
    Show_Selection();
}

void TfrmProjInit::Delete_Entry()
{
    TInitEntry* e = Selected();
    if (!e) {
        Info("Select an Init file Entry, then you may delete it.");
        return;
    }
    if (Message_Dlg("Delete the entire entry \"" + e->Ident + "\" - " + e->Comment + "?", mtConfirmation, mbYesNo) != mrYes)
        return;
    // The row goes first, while the entry still exists: taking it out moves the current row and
    // may run Show_Selection. takeItem hands the item over to the caller, hence the delete.
    delete lbxCode->takeItem(lbxCode->currentRow());
    Model.Delete_Entry(e);
    // Also covers the deletion of the last row, where the table has to end up blank.
    Show_Selection();
}

void TfrmProjInit::Add_Param()
{
    TInitEntry* e = Selected();
    if (!e) {
        Info("Select an Init file Entry, then you may add parameters to it.");
        return;
    }
    std::string name, value;
    if (!Edit_Proj_Param(this, false, true, "Add a New Parameter", name, value))
        return;
    if (const std::string refused = Model.Add_Param(*e, name, value); !refused.empty()) {
        Info(refused);
        return;
    }
    Show_Selection();
}

// Works on the parameter in the current table row, found again in the entry by the name in the
// first column. Since both flags passed to the dialog are true, the name is locked there and the
// value can be changed.
void TfrmProjInit::Edit_Param()
{
    TInitEntry* e = Selected();
    const int row = sgParams->currentRow();
    const QTableWidgetItem* cell = row >= 0 ? sgParams->item(row, 0) : nullptr;
    if (!e || !cell || cell->text().isEmpty()) {
        // A missing entry is reported before a missing parameter, since without an entry there are
        // no parameters to select.
        Info(!e ? "Select an Init file Entry, then you may edit it's parameters." : "Select a parameter, then you may edit it.");
        return;
    }
    std::string name, value;
    // Fills name and value from the entry and returns the position that Model.Edit_Param needs; a
    // negative index means the name was not found, and nothing is opened.
    const int index = TProj_Init_Editor::Find_Param(*e, cell->text().toStdString(), name, value);
    if (index < 0 || !Edit_Proj_Param(this, true, true, "Edit a Parameter", name, value))
        return;
    Model.Edit_Param(*e, index, name, value);
    Show_Selection();
}

void TfrmProjInit::Delete_Param()
{
    TInitEntry* e = Selected();
    const int row = sgParams->currentRow();
    const QTableWidgetItem* cell = row >= 0 ? sgParams->item(row, 0) : nullptr;
    if (!e || !cell || cell->text().isEmpty()) {
        Info(!e ? "Select an Init file Entry, then you may delete parameters from it."
                : "Select a parameter, then you may delete it.");
        return;
    }
    std::string name, value;
    const int index = TProj_Init_Editor::Find_Param(*e, cell->text().toStdString(), name, value);
    if (index < 0)
        return;
    const QTableWidgetItem* shown = sgParams->item(row, 1);
    // The question is built from both the stored name and value and the text shown in the table;
    // the value cell may be absent and then counts as empty text.
    const std::string question = TProj_Init_Editor::Delete_Param_Question(name, value, cell->text().toStdString(),
                                                                          shown ? shown->text().toStdString() : "");
    if (Message_Dlg(question, mtConfirmation, mbYesNo) != mrYes)
        return;
    Model.Delete_Param(*e, index);
    Show_Selection();
}

void TfrmProjInit::Build_Params()
{
    if (Model.List.empty()) {
        Info("First add an Init file Entry, then you may build the parameters.");
        return;
    }
    TfrmSetProjection dialog(this);
    // The entry is found by the code in edtCode, a read-only field that Show_Selection fills from
    // the current entry.
    for (const auto& e : Model.List)
        if (Same_Text(e->Ident, edtCode->text().toStdString())) {
            dialog.SetProjection(e->Params);
            if (dialog.exec() == QDialog::Accepted) {
                // The new parameters replace the old ones after acceptance; cancelling leaves the
                // entry alone.
                Model.Set_Params(*e, dialog.Projection());
                Show_Selection();
            }
        }
}

// Reports a failure to the user and returns false instead of letting the exception pass into the
// signal that called it.
bool TfrmProjInit::Save()
{
    try {
        Model.Save();
        return true;
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
}

// Asks just when there are unsaved edits in an editable file. Modified is cleared whatever the
// answer, so after No the same edits are not asked about again.
void TfrmProjInit::Ask_To_Save()
{
    if (Model.Modified && Model.Editing &&
        Message_Dlg("Would you like to save your edits?", mtWarning, mbYesNo) == mrYes)
        Save();
    Model.Modified = false;
}

// Accepting saves pending edits without a question, while Cancel goes straight to Ask_To_Save.
// Both happen before the base class closes the window.
void TfrmProjInit::done(int r)
{
    if (r == Accepted && Model.Modified && Model.Editing)
        Save();
    Ask_To_Save();
    QDialog::done(r);
}

// An Index from 0 to Known_Init_File_Count - 1 opens that file; another value, such as -1, opens
// all files. Code and FileName are written on acceptance and keep their values after a cancel or
// an exception.
bool Edit_Proj_Init_File(QWidget* Owner, std::string& FileName, std::string& Code, int Index)
{
    try {
        TfrmProjInit form(Owner ? Owner : QApplication::activeWindow());
        if (Index >= 0 && Index < Known_Init_File_Count) {
            form.Desc = Known_Init_Files[Index].Description;
            form.SetFilename(Known_Init_Files[Index].Name);
        } else
            form.Open_All_Files();
        if (form.exec() != QDialog::Accepted)
            return false;
        Code = form.edtCode->text().toStdString();
        FileName = form.Filename();
        return true;
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
}

// ------------------------------------------------------------ entry or parameter dialog

TfrmProjInitParam::TfrmProjInitParam(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Edit Code");
    lblCode = new QLabel("Code", this);
    edtCode = new QLineEdit(this);
    cbDesc = new QComboBox(this);
    cbDesc->setMaxVisibleItems(18);
    lblValue = new QLabel("Comments", this);
    edtValue = new QComboBox(this);
    edtValue->setEditable(true);
    edtValue->setMaxVisibleItems(18);
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("Help", this);
    btnOk->setDefault(true);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblCode);
    all->addWidget(edtCode);
    all->addWidget(cbDesc);
    all->addWidget(lblValue);
    all->addWidget(edtValue);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    all->addLayout(buttons);
    resize(520, 200);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { Open_Document(Projections_Help); });
    // Fires on Enter or when the field loses focus, not at each key, so the label follows a
    // finished name.
    connect(edtCode, &QLineEdit::editingFinished, this, &TfrmProjInitParam::Code_Changed);
    // activated reports choices by the user alone, so setCurrentIndex in Code_Changed does not
    // come back here and rewrite the code.
    connect(cbDesc, qOverload<int>(&QComboBox::activated), this, &TfrmProjInitParam::Label_Chosen);
}

// Sets the dialog up for an entry or a parameter. The caller must fill edtCode and edtValue first,
// because the label and the value list are chosen from them. For an entry the label box stays
// hidden and empty, and Code_Changed then finds nothing to match.
void TfrmProjInitParam::Prepare(bool IsParam, bool Locked)
{
    cbDesc->setVisible(IsParam);
    if (!IsParam) {
        lblCode->setText("Code");
        lblValue->setText("Comments");
        return;
    }
    lblCode->setText("Parameter");
    lblValue->setText("Value");
    std::vector<std::pair<std::string, int>> labels;
    // Sorting by description loses the table order, so each label carries its table position along
    // as item data.
    for (std::size_t i = 0; i < Proj_Param_Label_Count; ++i)
        labels.emplace_back(Proj_Param_Labels[i].Description, static_cast<int>(i));
    std::sort(labels.begin(), labels.end());
    cbDesc->clear();
    for (const auto& [label, pos] : labels)
        cbDesc->addItem(QString::fromStdString(label), pos);
    // Must stay the last item with data -1: Code_Changed leaves the last row out of its search,
    // and Label_Chosen takes a negative position as a request for free typing.
    cbDesc->addItem("A less frequently used parameter ...", -1);
    cbDesc->setCurrentIndex(cbDesc->count() - 1);
    Code_Changed();
    if (Locked) {
        edtCode->setEnabled(false);
        cbDesc->setEnabled(false);
        QPalette p = edtCode->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Inactive, QPalette::Highlight));
        edtCode->setPalette(p);
        // Label_Chosen puts back the result of ValueText, which cuts "[a] b" to "a". Keeping the
        // raw text lets a parameter without a value list be restored exactly.
        const QString keep = edtValue->currentText();
        // Skips the cases of no label and of the free-typing item, which would clear the locked
        // name.
        if (cbDesc->currentIndex() >= 0 && cbDesc->currentIndex() < cbDesc->count() - 1)
            Label_Chosen(cbDesc->currentIndex());
        if (edtValue->isEditable())
            edtValue->setEditText(keep);
    }
}

// Selects the label that belongs to the typed name, or none if the table lacks it. The value field
// is not changed here.
void TfrmProjInitParam::Code_Changed()
{
    const std::string code = edtCode->text().toStdString();
    for (int i = 0; i + 1 < cbDesc->count(); ++i) {
        const int pos = cbDesc->itemData(i).toInt();
        if (Same_Text(Proj_Param_Labels[pos].Id, code)) {
            cbDesc->setCurrentIndex(i);
            return;
        }
    }
    cbDesc->setCurrentIndex(-1);
}

// Puts the parameter's name into edtCode and adapts the value field. datum, proj, ellps and units
// get a fixed list to choose from; other names get free text.
void TfrmProjInitParam::Label_Chosen(int Index)
{
    if (Index < 0)
        return;
    const int pos = cbDesc->itemData(Index).toInt();
    if (pos < 0) {
        edtCode->clear();
        edtCode->setFocus();
        return;
    }
    const std::string key = Proj_Param_Labels[pos].Id;
    edtCode->setText(QString::fromStdString(key));
    // Read before the value field is rebuilt, so an existing value can be selected again in the
    // new list.
    const std::string current = ValueText();
    QStringList items;
    int pick = -1;
    // Adds a line "[id] name" and remembers its row if the id equals the current value. The row is
    // the list size before the line is appended.
    const auto add = [&](const std::string& id, const std::string& name) {
        if (Same_Text(id, current))
            pick = items.size();
        items << QString::fromStdString("[" + id + "] " + name);
    };
    // Row to select when the current value is not in the list. The fixed numbers below depend on
    // the order of their tables and have to change with it; the row of utm is found while filling.
    int fallback = -1;
    if (Same_Text(key, "datum")) {
        for (const TProj_Datum_Row& d : Proj_Datums)
            add(d.Id, d.Name);
        fallback = 9;  // OSGB36
    } else if (Same_Text(key, "proj")) {
        for (const TProj_Name_Pair& p : Proj_Projections) {
            if (std::string(p.Id) == "utm")
                fallback = items.size();
            add(p.Id, p.Description);
        }
    } else if (Same_Text(key, "ellps")) {
        for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
            add(e.Id, e.Name);
        fallback = 41;  // WGS84
    } else if (Same_Text(key, "units")) {
        for (int i = 0; i < Linear_Unit_Count; ++i)
            add(Proj_Units_Table[i].Id, Proj_Units_Table[i].Name);
        fallback = 1;  // m
    }
    if (items.isEmpty()) {
        edtValue->clear();
        edtValue->setEditable(true);
        // The old value is carried over without its description: "[m] ..." from a units list
        // becomes "m".
        edtValue->setEditText(QString::fromStdString(current));
    } else {
        // Without editing, the value has to be one of the listed lines, which ValueText can reduce
        // to an id.
        edtValue->setEditable(false);
        edtValue->clear();
        edtValue->addItems(items);
        edtValue->setCurrentIndex(pick >= 0 ? pick : fallback);
    }
    edtValue->setFocus();
}

// Returns the id of a list line, or typed text as it stands. For "[WGS84] name" the bracket closes
// at position 6, so five characters from position 1 give "WGS84". Without a closing bracket the
// rest of the text is taken, and texts of up to two characters are returned whole.
std::string TfrmProjInitParam::ValueText() const
{
    const std::string text = edtValue->currentText().toStdString();
    if (text.size() > 2 && text[0] == '[') {
        const std::size_t close = text.find(']');
        return text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return text;
}

// Refuses to accept a blank name: returning without calling the base class keeps the window open.
// Cancel passes through, and an empty value is allowed.
void TfrmProjInitParam::done(int r)
{
    if (r != Rejected && Trim(edtCode->text().toStdString()).empty()) {
        // The label was set by Prepare, so the message names either "Code" or "Parameter".
        Info(lblCode->text().toStdString() + " must have a value.");
        edtCode->setFocus();
        return;
    }
    QDialog::done(r);
}

bool Edit_Proj_Param(QWidget* Owner, bool IsEdit, bool IsParam, const std::string& Caption, std::string& Code,
                     std::string& Value)
{
    TfrmProjInitParam form(Owner ? Owner : QApplication::activeWindow());
    form.setWindowTitle(QString::fromStdString(Caption));
    form.edtCode->setText(QString::fromStdString(Code));
    form.edtValue->setEditText(QString::fromStdString(Value));
    // Runs after both fields are filled, since it reads them. The name is locked just for editing
    // a parameter; the code of an entry stays open to change.
    form.Prepare(IsParam, IsEdit && IsParam);
    if (form.exec() != QDialog::Accepted)
        return false;
    Code = form.edtCode->text().toStdString();
    // Uses ValueText rather than the raw field, so a choice from a list is returned as its bare
    // id.
    Value = form.ValueText();
    return true;
}
