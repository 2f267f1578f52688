/*
 * Shows the backup catalogue of a folder in a grid, where the user picks a backup, edits its
 * description or records a new one. TdlgRestore owns the catalogue, while TdlgBackupDesc keeps
 * just an index into its entries and reaches them through dlgRestore, so the restore dialog must
 * outlive it. Path has to be set before Load_Catalogue, and Filename before Set_dlgMode(0). Grid
 * rows follow the order of the entries, so a row number serves as an entry index once Refresh_Grid
 * has run after a change. The two free functions at the end drive the dialogs and return a full
 * path, or an empty string when nothing was chosen.
 */
#include "import/ui/DlgRestore.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "platform/Dialogs.h"
#include "settings/Clock.h"
#include "settings/Devavu.h"
#include "settings/Help_Topics.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"
#include "settings/ui/Icon_Module.h"

#include <QAction>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Edit_Icon = 82;

std::string Shown_Date(TDateTime Value) { return DateTime_To_Text(Value, Default_Format_Settings); }

}  // namespace

// ---------------------------------------------------------------- TdlgRestore

TdlgRestore::TdlgRestore(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Restore Database Backup");
    auto* layout = new QVBoxLayout(this);
    lblChoose = new QLabel("Choose the backup to restore:", this);
    layout->addWidget(lblChoose);
    Grid = new QTableWidget(0, 3, this);
    Grid->setHorizontalHeaderLabels({"Filename", "FileDate", "Description"});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, so that Current() can stand for a single catalogue entry.
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With this policy the grid emits customContextMenuRequested, which opens mnuGrid further
    // down; under the default policy the signal would not come.
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Grid);
    auto* buttons = new QHBoxLayout;
    btnEdit = new QPushButton("Edit", this);
    // Without the icon module or this icon the button simply keeps its text.
    if (IconModule && IconList().Has(Edit_Icon)) btnEdit->setIcon(QIcon(IconList().Bitmap(Edit_Icon)));
    btnHelp = new QPushButton("&Help", this);
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    mnuGrid = new QMenu(this);
    QAction* edit = mnuGrid->addAction("Edit Entry");
    QAction* restore = mnuGrid->addAction("Restore Database");
    QAction* exit = mnuGrid->addAction("Exit");
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEdit, &QPushButton::clicked, this, [this] { Edit_Current(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("data_bh_database_backup.htm"); });
    connect(edit, &QAction::triggered, this, [this] { Edit_Current(); });
    connect(restore, &QAction::triggered, this, &QDialog::accept);
    connect(exit, &QAction::triggered, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
    // A scroll area reports the click in viewport coordinates, so the viewport does the mapping;
    // mapping from the grid itself would be off by the header's height.
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { mnuGrid->popup(Grid->viewport()->mapToGlobal(At)); });
    // Sorting moves entries to other indices, so the selected backup's file name is taken first
    // and looked up again afterwards to keep the same backup selected.
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Column) {
        const int current = Current();
        const std::string name = current >= 0 ? qBackups.Entries[static_cast<std::size_t>(current)].Filename : "";
        qBackups.Sort_By(Column);
        Refresh_Grid(qBackups.Find(name));
    });
    resize(680, 320);
}

void TdlgRestore::Load_Catalogue()
{
    qBackups.Path = Path;
    qBackups.Load();
    // An empty catalogue gives -1 here, which Refresh_Grid takes as no selection.
    Refresh_Grid(static_cast<int>(qBackups.Entries.size()) - 1);
    // Set widths first, then widened to the widest title or value + 10, at most the grid's width.
    const int widths[3] = {120, 130, 370};
    const QFontMetrics metrics(Grid->font());
    for (int c = 0; c < 3; ++c) {
        int w = std::max(widths[c], metrics.horizontalAdvance(Grid->horizontalHeaderItem(c)->text()) + 10);
        for (int r = 0; r < Grid->rowCount(); ++r)
            if (const QTableWidgetItem* item = Grid->item(r, c)) w = std::max(w, metrics.horizontalAdvance(item->text()) + 10);
        // The cap is never below the starting width. In the third column a 700 pixel text asks for
        // 710 and gets 600 in a grid 600 wide, while a grid only 100 wide still leaves the column
        // at 370.
        Grid->setColumnWidth(c, std::min(w, std::max(Grid->width(), widths[c])));
    }
}

void TdlgRestore::Refresh_Grid(int Select)
{
    Grid->setRowCount(static_cast<int>(qBackups.Entries.size()));
    for (std::size_t r = 0; r < qBackups.Entries.size(); ++r) {
        const TBackup_Entry& e = qBackups.Entries[r];
        const int row = static_cast<int>(r);
        // The table takes ownership of each item and deletes the one it replaces, so refilling the
        // rows leaks nothing.
        Grid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(e.Filename)));
        Grid->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(Shown_Date(e.FileDate))));
        Grid->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(e.Description)));
    }
    if (Select >= 0 && Select < Grid->rowCount()) Grid->selectRow(Select);
}

int TdlgRestore::Current() const
{
    // Qt gives -1 when no row is current; the upper check keeps the result usable as an index into
    // Entries.
    const int row = Grid->currentRow();
    return row >= 0 && row < static_cast<int>(qBackups.Entries.size()) ? row : -1;
}

void TdlgRestore::Edit_Current()
{
    const int current = Current();
    if (current < 0) return;
    TdlgBackupDesc desc(this, this);
    desc.Set_dlgMode(1);
    if (desc.exec() == QDialog::Accepted) desc.Post();
    else desc.Cancel();
    // The entries have not moved, so the old index selects the same backup. The change is in
    // memory only until done() saves it.
    Refresh_Grid(current);
}

// Accepting and rejecting both pass through here. A failed save is logged and the dialog still
// closes with its result, so a catalogue that cannot be written does not block the choice.
void TdlgRestore::done(int Result)
{
    try {
        qBackups.Save();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
    QDialog::done(Result);
}

// ---------------------------------------------------------------- TdlgBackupDesc

TdlgBackupDesc::TdlgBackupDesc(TdlgRestore* Restore, QWidget* Parent) : QDialog(Parent), dlgRestore(Restore)
{
    setWindowTitle("Backup File Description");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* names = new QHBoxLayout;
    txtFilename = new QLabel(this);
    edtFilename = new QLineEdit(this);
    edtFilename->setMaxLength(90);
    names->addWidget(txtFilename);
    names->addWidget(edtFilename);
    form->addRow("File Name:", names);
    txtFiledate = new QLabel(this);
    form->addRow("File Date:", txtFiledate);
    edtDesc = new QLineEdit(this);
    edtDesc->setMaxLength(255);
    form->addRow("Description:", edtDesc);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 150);
}

// Must run before Post or Cancel, as it picks the entry they act on. Mode 0 puts the new entry
// into the catalogue at once, so each such call adds one and Cancel has to take it out again.
void TdlgBackupDesc::Set_dlgMode(int Value)
{
    fMode = Value;
    TBackup_Catalogue& catalogue = dlgRestore->qBackups;
    if (Value == 1) {
        fEntry = dlgRestore->Current();
        edtFilename->hide();
        txtFilename->show();
    } else {
        txtFilename->hide();
        edtFilename->show();
        catalogue.Entries.push_back(
            {catalogue.New_Backup_Name(dlgRestore->Filename, Today_Date()), Now_DateTime(), Description});
        fEntry = static_cast<int>(catalogue.Entries.size()) - 1;
    }
    // Mode 1 with no row selected ends here with fEntry at -1, which turns Post and Cancel into
    // no-ops.
    if (fEntry < 0) return;
    const TBackup_Entry& e = catalogue.Entries[static_cast<std::size_t>(fEntry)];
    txtFilename->setText(QString::fromStdString(e.Filename));
    edtFilename->setText(QString::fromStdString(e.Filename));
    txtFiledate->setText(QString::fromStdString(Shown_Date(e.FileDate)));
    edtDesc->setText(QString::fromStdString(e.Description));
}

void TdlgBackupDesc::Post()
{
    if (fEntry < 0) return;
    TBackup_Entry& e = dlgRestore->qBackups.Entries[static_cast<std::size_t>(fEntry)];
    // The name is written only for a new entry; an existing one keeps the name under which its
    // backup is found.
    if (fMode == 0) e.Filename = edtFilename->text().trimmed().toStdString();
    e.Description = edtDesc->text().toStdString();
}

void TdlgBackupDesc::Cancel()
{
    // Erases by index, so the entries must not be sorted or removed between Set_dlgMode and this
    // call.
    if (fMode == 0 && fEntry >= 0) dlgRestore->qBackups.Entries.erase(dlgRestore->qBackups.Entries.begin() + fEntry);
    fEntry = -1;
}

// ---------------------------------------------------------------- the project's questions

std::string Ask_Backup_Description(const std::string& Proposed, const std::string& Description)
{
    // This window is never shown; it serves as the holder of the catalogue that the description
    // dialog works on.
    TdlgRestore restore;
    restore.Path = Extract_File_Path(Proposed);
    restore.Filename = Extract_File_Name(Proposed);
    restore.Load_Catalogue();
    // Declared after restore and so destroyed before it, which keeps its pointer valid throughout.
    TdlgBackupDesc desc(&restore);
    desc.Description = Description;
    desc.Set_dlgMode(0);
    if (DNA && DNA->Batch_Mode()) {
        desc.Post();
    } else if (desc.exec() == QDialog::Accepted) {
        desc.Post();
    } else {
        desc.Cancel();
        return std::string();
    }
    const std::string name = restore.qBackups.Entries[static_cast<std::size_t>(desc.Entry())].Filename;
    // Checked after Post, so a typed name and a proposed one are both covered. Returning before
    // Save means that a refused entry is never stored.
    if (!Is_Backup_File_Name(name)) {
        Current_Logger->Add("Error: The backup name \"" + name + "\" would leave the backup folder " + restore.Path);
        return std::string();
    }
    // done() does not run for a window that was not executed, so the save is made here, and its
    // errors reach the caller.
    restore.qBackups.Save();
    return restore.Path + name;
}

std::string Select_Backup_To_Restore(const std::string& Backup_Folder)
{
    if (Backup_Folder.empty()) {
        Devavu_Say("Error: The path to the backup folder has not been set.");
        return std::string();
    }
    TdlgRestore restore;
    // The result is built as Path + name, so the separator has to be there: "/backups" must become
    // "/backups/".
    restore.Path = Include_Trailing_Separator(Backup_Folder);
    restore.Load_Catalogue();
    if (restore.qBackups.Entries.empty()) {
        Devavu_Say("Info: There are no Backups to restore.");
        Message_Dlg("There are no Backups to restore.", mtInformation, {mbOK});
        return std::string();
    }
    if (restore.exec() != QDialog::Accepted) return std::string();
    const int current = restore.Current();
    // OK with no row selected counts as a cancel.
    if (current < 0) return std::string();
    const std::string name = restore.qBackups.Entries[static_cast<std::size_t>(current)].Filename;
    // An entry without a name would otherwise return the bare folder as if it were a backup.
    return name.empty() ? std::string() : restore.Path + name;
}
