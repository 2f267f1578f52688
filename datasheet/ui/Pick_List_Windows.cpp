/*
 * Shows pick lists in two dialogs: a chooser that returns the value of one entry, and a manager
 * that adds, edits and deletes lists. Pick_From_List sets File_Name and Pick_Item on the chooser,
 * has Form_Activate load it, and copies Pick_Item back only after the dialog was accepted. The
 * manager takes its names from Sorted_Names and passes a name to Edit_Pick_List, which shows the
 * editor built by Make_Pick_List_Editor. Loading and saving use separate paths: Pick_List_File
 * gives the file to read, Pick_List_Write_File the one to save or delete.
 */
#include "datasheet/ui/Pick_List_Windows.h"

#include "datasheet/Pick_Lists.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Compares the names as QString, so that upper and lower case are treated alike for letters
// outside ASCII too.
std::vector<std::string> Sorted_Names()
{
    std::vector<std::string> names;
    List_Pick_Lists(&names);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

// ---- the chooser ----

TPickListForm::TPickListForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("PickListForm");
    setWindowTitle("PickList");
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    auto* pick = new QWidget(Pages);
    auto* pick_layout = new QVBoxLayout(pick);
    auto* panel = new QHBoxLayout;
    Accept_Button = new QPushButton("OK", pick);
    Accept_Button->setToolTip("Accept: Copy current data into designated datasheet columns.");
    panel->addWidget(Accept_Button);
    panel->addWidget(new QLabel("Select Highlighted Item", pick), 1);
    pick_layout->addLayout(panel);
    List_Box = new QListWidget(pick);
    pick_layout->addWidget(List_Box);
    Pages->addTab(pick, "Pick From List");
    Info = new QTextBrowser(Pages);
    Pages->addTab(Info, "Info");
    layout->addWidget(Pages);
    connect(Accept_Button, &QPushButton::clicked, this, [this] { Button_Click(); });
    connect(List_Box, &QListWidget::itemDoubleClicked, this, [this] { Button_Click(); });
    resize(360, 420);
}

// File_Name and Pick_Item have to be set before the call. The old entries are cleared only once
// the file has been read, so a failed load leaves the list as it was.
void TPickListForm::Form_Activate()
{
    TText_Lines lines;
    if (!Load_Text_List(File_Name, &lines)) throw EFOpenError("Unable to load pick list: " + File_Name);
    List_Box->clear();
    for (const std::string& l : lines) List_Box->addItem(Q(l));
    List_Box->setCurrentRow(Pick_List_Selection(lines, Pick_Item));
    // The last four characters are taken to be the extension, so "rock.txt" looks for "rock.html"
    // in the same folder.
    const std::string page = File_Name.substr(0, File_Name.size() - 4) + ".html";
    if (QFileInfo(Q(page)).isFile()) {
        Info->setSource(QUrl::fromLocalFile(Q(page)));
        // A page that cannot be read leaves the document empty. This is only logged, since the
        // list works without its Info page.
        if (Info->document()->isEmpty())
            Current_Logger->Add("Error navigating to [" + page + "]\r\n" + "the page could not be read");
    }
}

// Reached from the OK button and from a double click on an entry. With no current entry the dialog
// stays open.
void TPickListForm::Button_Click()
{
    QListWidgetItem* item = List_Box->currentItem();
    if (!item || List_Box->currentRow() < 0) return;
    Pick_Item = Pick_List_Value(item->text().toStdString());
    accept();
}

// Value changes only when the user accepts. A list that fails to load is reported here and then
// looks like a cancelled choice, so callers do not have to catch the load error.
bool Pick_From_List(const std::string& File_Name, std::string& Value)
{
    TPickListForm form(QApplication::activeWindow());
    form.File_Name = File_Name;
    form.Pick_Item = Value;
    try {
        form.Form_Activate();
    } catch (const Exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
    if (form.exec() != QDialog::Accepted) return false;
    Value = form.Pick_Item;
    return true;
}

// ---- the editor ----

TfrmPickListEdit::TfrmPickListEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPickListEdit");
    setWindowTitle("Pick List Editor");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Pick List Names", this));
    lbPicks = new QListWidget(this);
    left->addWidget(lbPicks);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    btnAdd = new QPushButton("Add", this);
    btnDelete = new QPushButton("Delete", this);
    btnEdit = new QPushButton("Edit", this);
    btnOK = new QPushButton("OK", this);
    for (QPushButton* b : {btnAdd, btnDelete, btnEdit}) right->addWidget(b);
    right->addStretch(1);
    right->addWidget(btnOK);
    layout->addLayout(right);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    connect(lbPicks, &QListWidget::itemDoubleClicked, this, [this] { btnEditClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it fills lbPicks, which has to exist by then.
    FormCreate();
}

// Rebuilds the whole list, so the current selection is lost; used at creation and again after a
// list was added or deleted.
void TfrmPickListEdit::FormCreate()
{
    lbPicks->clear();
    for (const std::string& n : Sorted_Names()) lbPicks->addItem(Q(n));
}

// Asks for a name, opens the editor on it and then reads the names afresh instead of adding the
// new one by hand, so the window shows what List_Pick_Lists really finds.
void TfrmPickListEdit::btnAddClick()
{
    std::string name;
    if (!Input_Query("New Pick List", "Enter a unique name", name)) return;
    const std::string trimmed = Trim(name);
    bool known = false;
    for (int i = 0; i < lbPicks->count(); ++i)
        if (Same_Text(lbPicks->item(i)->text().toStdString(), trimmed)) known = true;
    if (trimmed.empty() || known) {
        Message_Dlg("The Pick list '" + name + "' already exists", mtInformation, {mbOK});
        return;
    }
    if (!Valid_Pick_List_Name(name)) {
        Message_Dlg("A pick list name may not hold a folder separator or \"..\".", mtError, {mbOK});
        return;
    }
    Edit_Pick_List(name);
    FormCreate();
}

void TfrmPickListEdit::btnDeleteClick()
{
    QListWidgetItem* item = lbPicks->currentItem();
    if (!item) {
        Message_Dlg("Pick a list to delete", mtInformation, {mbOK});
        return;
    }
    const std::string name = item->text().toStdString();
    const std::string file = Pick_List_Write_File(name);
    // The file tested is the one that would be written for this name. If there is none, nothing
    // can be deleted, and the method ends before asking.
    if (file.empty() || !QFileInfo(Q(file)).isFile()) return;
    if (Message_Dlg("The Pick List '" + name + "' will be deleted, are you sure?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    if (Delete_Pick_List(name)) FormCreate();
}

// Also runs on a double click. The names are not reread afterwards, as the edited list is already
// shown.
void TfrmPickListEdit::btnEditClick()
{
    QListWidgetItem* item = lbPicks->currentItem();
    if (!item) {
        Message_Dlg("Pick a list to edit", mtInformation, {mbOK});
        return;
    }
    Edit_Pick_List(item->text().toStdString());
}

std::unique_ptr<TEditTextDialog> Make_Pick_List_Editor(const std::string& Name)
{
    const std::string target = Pick_List_Write_File(Name);
    if (target.empty()) {
        Message_Dlg("Invalid pick list name: " + Name, mtError, {mbOK});
        return nullptr;
    }
    const std::string source = Pick_List_File(Name);
    auto d = std::make_unique<TEditTextDialog>(QApplication::activeWindow());
    d->SetTitle("Editing " + target);
    // With no file under this name, as for a newly added list, nothing is loaded. Loading comes
    // before SetFilename, so the name in force at the end is target, whichever file the text came
    // from.
    if (QFileInfo(Q(source)).isFile()) d->Editor->Load(source);
    // A shipped list is saved as the user's own.
    d->Editor->SetFilename(target);
    d->Editor->InitialDir = User_Pick_List_Folder();
    // The folder may not exist before the first list is saved; mkpath also creates missing parents
    // and succeeds when the folder is already there.
    QDir().mkpath(Q(User_Pick_List_Folder()));
    return d;
}

void Edit_Pick_List(const std::string& Name)
{
    std::unique_ptr<TEditTextDialog> d = Make_Pick_List_Editor(Name);
    if (d) d->exec();
}
