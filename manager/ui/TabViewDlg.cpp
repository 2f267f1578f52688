/*
 * Lets the user order, show, hide and rename the table pages of the Borehole Manager by editing
 * the rows of the dictionary's cdTabSheet. TdlgTabView fills its list from that table and takes
 * the table's AfterPost handler away, so posts made by itself or by TdlgTabSheet stay pending.
 * cmdExit writes positions and ticks and then calls the saved handler once, while cmdCancel drops
 * the pending updates. The destructor cancels if neither has finished and puts the handler back.
 * List entries and rows are matched by caption, so both must change together.
 */
#include "manager/ui/TabViewDlg.h"

#include "manager/ui/BoreholeManagerPageDlg.h"
#include "manager/Data_Page_Rules.h"
#include "boreholes/ui/Responder_Answers.h"
#include "core/TextHelpers.h"
#include "database/DictData.h"
#include "database/OptLocFieldsDlg.h"
#include "database/VnDmF.h"
#include "platform/FDQuery.h"
#include "platform/DbVariant.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

TNew_Table_Dialog& New_Table_Dialog()
{
    static TNew_Table_Dialog dialog;
    return dialog;
}

bool Editing(const TDataSet& ds) { return ds.State() == dsEdit || ds.State() == dsInsert; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The colour is stored with red in the low byte: 0x00FF8000 gives red 0, green 128 and blue 255. A
// negative value is shown as black.
void Show_Colour(QFrame* panel, int colour)
{
    const unsigned c = colour < 0 ? 0u : static_cast<unsigned>(colour);
    panel->setStyleSheet(QString("background-color: rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

}  // namespace

TNew_Table_Dialog Set_New_Table_Dialog(TNew_Table_Dialog Dialog)
{
    TNew_Table_Dialog old = std::move(New_Table_Dialog());
    New_Table_Dialog() = std::move(Dialog);
    return old;
}
bool New_Table_Dialog_Set() { return static_cast<bool>(New_Table_Dialog()); }

// ---- TdlgTabSheet

TdlgTabSheet::TdlgTabSheet(TdmDict& Dict, QWidget* Owner) : QDialog(Owner), fDict(Dict)
{
    setWindowTitle("Edit Tab Sheet");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Caption:"), 0, 0);
    grid->addWidget(edtCaption = new QLineEdit, 0, 1);
    grid->addWidget(new QLabel("Background Color:"), 1, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(Panel1 = new QFrame);
    Panel1->setFixedSize(60, 20);
    Panel1->setFrameShape(QFrame::Box);
    row->addWidget(chkVisible = new QCheckBox("Visible"));
    grid->addLayout(row, 1, 1);
    auto* lblTable = new QLabel("Table Name:");
    grid->addWidget(lblTable, 2, 0);
    grid->addWidget(cbTableName = new QComboBox, 2, 1);
    auto* lblCreate = new QLabel("Create Tab:");
    grid->addWidget(lblCreate, 3, 0);
    grid->addWidget(cbCreate = new QComboBox, 3, 1);
    for (QWidget* w : {static_cast<QWidget*>(lblTable), static_cast<QWidget*>(cbTableName), static_cast<QWidget*>(lblCreate),
                       static_cast<QWidget*>(cbCreate)})
        w->hide();
    // The position of an item is the stored CreateTab value: 0, 1 or 2. cbCreateChange writes the
    // index unchanged and the tab manager skips a row at 0, so reordering these items would change
    // the meaning of existing rows.
    cbCreate->addItems({"Do not Create", "Create Single Column ", "Create Multi-Column"});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk = new QPushButton("OK"));
    buttons->addWidget(btnCancel = new QPushButton("Cancel"));
    btnOk->setDefault(true);
    grid->addLayout(buttons, 4, 0, 1, 2);

    TDataSet& t = fDict.cdTabSheet;
    if (!t.Active()) t.Open();
    const TField& name = t.FieldByName("TableName");
    for (int r = 0, n = t.ViewRowCount(); r < n; ++r) cbTableName->addItem(Q(t.ViewValue(r, name).AsString()));

    // The caption edit and the box edit the row directly, as data-aware controls do.
    connect(edtCaption, &QLineEdit::textEdited, this, [this](const QString& s) {
        Edit_Row();
        fDict.cdTabSheet.FieldByName("Caption").SetAsString(s.toStdString());
    });
    connect(chkVisible, &QCheckBox::clicked, this, [this](bool on) {
        Edit_Row();
        fDict.cdTabSheet.FieldByName("Visible").SetAsBoolean(on);
    });
    connect(cbCreate, qOverload<int>(&QComboBox::activated), this, [this](int i) { cbCreateChange(i); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// Each handler that writes a field calls this first. Edit() is called only when no edit is
// running, so changes to several controls gather in one pending edit until OK posts it or Cancel
// drops it.
void TdlgTabSheet::Edit_Row()
{
    if (!Editing(fDict.cdTabSheet)) fDict.cdTabSheet.Edit();
}

// Copies the current row into the controls. textEdited, clicked and activated fire for user
// actions only, so filling the controls here does not start an edit.
void TdlgTabSheet::Show_Row()
{
    TDataSet& t = fDict.cdTabSheet;
    edtCaption->setText(Q(t.FieldByName("Caption").AsString()));
    chkVisible->setChecked(t.FieldByName("Visible").AsBoolean());
    cbCreate->setCurrentIndex(t.FieldByName("CreateTab").AsInteger());
    cbTableName->setCurrentText(Q(t.FieldByName("TableName").AsString()));
    Show_Colour(Panel1, t.FieldByName("Background").AsInteger());
}

void TdlgTabSheet::Panel1Click()
{
    TDataSet& t = fDict.cdTabSheet;
    const int start = std::max(0, t.FieldByName("Background").AsInteger());
    const TColor c = Choose_Color(static_cast<TColor>(start));
    Show_Colour(Panel1, static_cast<int>(c));
    Edit_Row();
    t.FieldByName("Background").SetAsInteger(static_cast<int>(c));
}

void TdlgTabSheet::cbCreateChange(int Index)
{
    Edit_Row();
    fDict.cdTabSheet.FieldByName("CreateTab").SetAsInteger(Index);
}

// Refuses an empty caption and leaves the window open; otherwise posts the edit, if there is one,
// and closes. While the tab manager has AfterPost detached, that post stays pending.
void TdlgTabSheet::btnOkClick()
{
    TDataSet& t = fDict.cdTabSheet;
    if (t.FieldByName("Caption").AsString().empty()) {
        Devavu_Warning("The Caption must have a value.", 0);
        edtCaption->setFocus();
        return;
    }
    if (Editing(t)) t.Post();
    done(mrOk);
}

void TdlgTabSheet::btnCancelClick()
{
    if (Editing(fDict.cdTabSheet)) fDict.cdTabSheet.Cancel();
    done(mrCancel);
}

// A scripted answer goes through the same click handlers as the buttons, so the caption check and
// the post or cancel still happen. The caller must have positioned cdTabSheet on the row to edit.
TModalResult TdlgTabSheet::Show_Modal()
{
    Show_Row();
    if (const auto answer = Responder_OK_Cancel(windowTitle().toStdString(), edtCaption->text().toStdString())) {
        if (*answer == mrOk) {
            btnOkClick();
            // An empty caption makes btnOkClick return without done(), so result() is not mrOk and
            // mrNone tells the caller that nothing was accepted.
            return result() == mrOk ? mrOk : mrNone;
        }
        btnCancelClick();
        return mrCancel;
    }
    const int r = exec();
    // The Cancel button has already cancelled the edit; Escape and the title bar's close button
    // end with Rejected and have it dropped here.
    if (r == QDialog::Rejected && Editing(fDict.cdTabSheet)) fDict.cdTabSheet.Cancel();
    return r == mrOk ? mrOk : mrCancel;
}

// ---- TdlgTabView

TdlgTabView::TdlgTabView(TdmDict& Dict, QWidget* Owner) : QDialog(Owner), fDict(Dict)
{
    setWindowTitle("Tab Manager");
    setWindowFlag(Qt::Tool);
    auto* top = new QHBoxLayout(this);
    top->addWidget(clbTabs = new QListWidget);
    clbTabs->setDragDropMode(QAbstractItemView::InternalMove);
    auto* col = new QVBoxLayout;
    top->addLayout(col);
    const auto button = [&](QPushButton*& b, const char* caption, const char* hint) {
        col->addWidget(b = new QPushButton(caption));
        if (*hint) b->setToolTip(hint);
    };
    button(btnEditTab, "Edit Tab Info...", "Edit Tabsheet information");
    button(btnEditFields, "Edit Fields...", "Edit the fields shown on the Tabsheet");
    button(btnEnableAll, "Show All", "Make all the Tabsheets visible");
    button(btnDisableAll, "Hide All", "Hide all of the Tabsheets");
    button(btnUp, "Move Tab Up", "Move a Tabsheet up in the order");
    button(btnDown, "Move Tab Down", "Move a Tabsheet down in the order");
    button(btnConfigureDataPages, "Configure Data Pages...",
           "Create pages and assign I-Data, I-Text, P-Data, P-Text, T-Data, and T-Text types");
    col->addStretch();
    button(bbtnOk, "&OK", "");
    button(bbtnCancel, "&Cancel", "");
    button(bbtnHelp, "&Help", "Help");
    bbtnOk->setDefault(true);
    bbtnHelp->hide();   // no help topics in this program yet

    // Ticking, like other changes to an entry, raises itemChanged, so the methods that change
    // existing entries themselves block the list's signals first.
    connect(clbTabs, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) { clbTabsClickCheck(clbTabs->row(it)); });
    connect(clbTabs, &QListWidget::itemDoubleClicked, this, [this] { cmdEditTab(); });
    connect(btnEditTab, &QPushButton::clicked, this, [this] { cmdEditTab(); });
    connect(btnEditFields, &QPushButton::clicked, this, [this] { cmdEditFields(); });
    connect(btnEnableAll, &QPushButton::clicked, this, [this] { cmdSelectAll(); });
    connect(btnDisableAll, &QPushButton::clicked, this, [this] { cmdDeSelectAll(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { cmdUp(); });
    connect(btnDown, &QPushButton::clicked, this, [this] { cmdDown(); });
    connect(btnConfigureDataPages, &QPushButton::clicked, this, [this] { cmdConfigureDataPages(); });
    connect(bbtnOk, &QPushButton::clicked, this, [this] {
        if (cmdExit()) done(mrOk);
    });
    connect(bbtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TdlgTabView::~TdlgTabView()
{
    // Pending edits are discarded before the handler is put back, in case the window goes away
    // without OK or Cancel.
    if (!fDone) cmdCancel();
    if (fDetached) fDict.cdTabSheet.AfterPost = fAfterPost;
}

void TdlgTabView::Add_Entry(const std::string& Text, bool Ticked)
{
    auto* it = new QListWidgetItem(Q(Text));
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
    clbTabs->addItem(it);
}

// Rebuilds the list: Location first, then the tables with CreateTab above 0 for which
// Is_Typed_Table is false, in the order the dataset returns them. The tick shows whether the frame
// has a page for the table now, not the stored Visible value; without HasTablePage these entries
// start unticked.
void TdlgTabView::FormShow()
{
    const QSignalBlocker block(clbTabs);
    clbTabs->clear();
    Add_Entry(LocationPageCaption, true);
    TDataSet& t = fDict.cdTabSheet;
    if (!t.Active()) t.Open();
    int start = -1;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string table = t.FieldByName("TableName").AsString();
        const std::string caption = t.FieldByName("Caption").AsString();
        if (SameTextNoCase(table, "Location")) {
            // Already the first entry, from the frame's own page.
            LocationCaption = caption;
            if (SameTextNoCase(caption, StartTable)) start = 0;
            continue;
        }
        if (t.FieldByName("CreateTab").AsInteger() <= 0 || Is_Typed_Table(table)) continue;
        // Read before the entry is added, the count is the row it will get: with Location and two
        // tables listed, the next one becomes row 3.
        if (SameTextNoCase(caption, StartTable)) start = clbTabs->count();
        Add_Entry(caption, HasTablePage && HasTablePage(table));
    }
    clbTabs->setCurrentRow(start < 0 ? 0 : start);
    // Edits here and in the tab sheet editor stay pending until OK.
    if (!fDetached) {
        // Saved once only: on a second show AfterPost is already null, and saving that would lose
        // the real handler.
        fAfterPost = t.AfterPost;
        fDetached = true;
    }
    t.AfterPost = nullptr;
}

void TdlgTabView::clbTabsClickCheck(int Row)
{
    QListWidgetItem* it = clbTabs->item(Row);
    if (!it || !SameTextNoCase(it->text().toStdString(), LocationCaption)) return;
    const QSignalBlocker block(clbTabs);
    it->setCheckState(Qt::Checked);   // the Location page is always shown
}

void TdlgTabView::cmdSelectAll()
{
    const QSignalBlocker block(clbTabs);
    for (int i = 0; i < clbTabs->count(); ++i) clbTabs->item(i)->setCheckState(Qt::Checked);
}

void TdlgTabView::cmdDeSelectAll()
{
    const QSignalBlocker block(clbTabs);
    for (int i = 0; i < clbTabs->count(); ++i) {
        QListWidgetItem* it = clbTabs->item(i);
        it->setCheckState(SameTextNoCase(it->text().toStdString(), LocationCaption) ? Qt::Checked : Qt::Unchecked);
    }
}

void TdlgTabView::Move_Entry(int From, int To)
{
    // Covers both ends and a missing selection: moving row 0 up gives To = -1, and with no current
    // row From is -1.
    if (From < 0 || From >= clbTabs->count() || To < 0 || To >= clbTabs->count() || From == To) return;
    const QSignalBlocker block(clbTabs);
    QListWidgetItem* it = clbTabs->takeItem(From);
    clbTabs->insertItem(To, it);
    clbTabs->setCurrentRow(To);   // the tick and the selection travel with the entry
}

void TdlgTabView::cmdUp() { Move_Entry(clbTabs->currentRow(), clbTabs->currentRow() - 1); }
void TdlgTabView::cmdDown() { Move_Entry(clbTabs->currentRow(), clbTabs->currentRow() + 1); }

TModalResult TdlgTabView::cmdEditTab()
{
    QListWidgetItem* it = clbTabs->currentItem();
    if (!it) return mrNone;
    TdlgTabSheet editor(fDict, this);
    TDataSet& t = fDict.cdTabSheet;
    // The row is located after the editor is built, because its constructor may open the table. A
    // caption without a row ends the command with mrNone.
    if (!t.Locate("Caption", TVariant(it->text().toStdString()))) return mrNone;
    const TModalResult r = editor.Show_Modal();
    if (r == mrOk) {
        const QSignalBlocker block(clbTabs);
        // The list takes the new caption at once, since cmdExit finds rows by the text of their
        // entries.
        it->setText(Q(t.FieldByName("Caption").AsString()));
        it->setCheckState(t.FieldByName("Visible").AsBoolean() ? Qt::Checked : Qt::Unchecked);
    }
    return r;
}

// Opens the field editor for the selected page, then records or undoes the changes. Location works
// on the shared qLocData; any other table gets a dataset of its own, which lives until this method
// returns. Without a database module the dialog runs with no dataset to compare against.
void TdlgTabView::cmdEditFields()
{
    QListWidgetItem* it = clbTabs->currentItem();
    if (!it) return;
    TDataSet& t = fDict.cdTabSheet;
    if (!t.Locate("Caption", TVariant(it->text().toStdString()), loCaseInsensitive)) return;
    const std::string table = t.FieldByName("TableName").AsString();
    fDict.PositionCdTabSheet(table);
    const bool location = Same_Text(table, "Location");
    std::unique_ptr<TFDQuery> own;
    TDataSet* data = nullptr;
    if (location && dmf) {
        data = &dmf->qLocData;
        fDict.CheckTable(table, data, false);
    } else if (dmf) {
        own = dmf->GetDataSet(table);
        data = own.get();
        if (data) fDict.CheckTable(table, data, true);
    }
    TdlgOptLocFields dialog(&fDict);
    dialog.SetTableName(table);
    const TModalResult result = dialog.ShowModal();
    if (result == mrOk) {
        dialog.DeleteFields();
        FieldsModified = true;
        if (std::find(TableLst.begin(), TableLst.end(), table) == TableLst.end()) TableLst.push_back(table);
    } else if (dialog.AddedField && data) {
        // Fields added to the dictionary but never made in the table go again.
        FieldsModified = dialog.FieldsModified;
        TDataSet& f = fDict.cdField;
        for (const auto& o : dialog.Opts)
            if (o->FieldId > 0 && f.Locate("FieldId", TVariant(o->FieldId)) &&
                !data->FindField(f.FieldByName("FieldName").AsString()))
                f.Delete();
    }
    if (location && dmf) {
        // Checked after OK and Cancel alike, since both paths above can remove fields that the
        // saved sort order may name.
        std::string sort = dmf->ReadString("General", "Location_Sort_Fields", "");
        if (fDict.CheckLocationIndex(sort)) {
            dmf->WriteString("General", "Location_Sort_Fields", sort);
            dmf->qLocNames.Close();
            dmf->qLocNames.Open();
        }
    }
}

void TdlgTabView::cmdConfigureDataPages()
{
    Run_Borehole_Manager_Pages_Dialog(nullptr);
}

// After the new-table dialog, the tab-sheet table is scanned and only captions that are not listed
// yet are appended, ticked, so the order and ticks of the existing entries stay as they are.
bool TdlgTabView::cmdNewTab()
{
    if (!New_Table_Dialog()) {
        Message_Dlg("The new-table dialog is not built yet", mtError, {mbOK});
        return false;
    }
    if (!New_Table_Dialog()(this)) return false;
    TDataSet& t = fDict.cdTabSheet;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("CreateTab").AsInteger() > 0 && !Is_Typed_Table(t.FieldByName("TableName").AsString())) {
            const std::string caption = t.FieldByName("Caption").AsString();
            if (clbTabs->findItems(Q(caption), Qt::MatchExactly).isEmpty()) Add_Entry(caption, true);
        }
    return true;
}

bool TdlgTabView::cmdExit()
{
    bool any = false;
    // The check comes before any write, so a refusal leaves the table as it was.
    for (int i = 0; i < clbTabs->count(); ++i) any = any || clbTabs->item(i)->checkState() == Qt::Checked;
    if (!any) {
        Message_Dlg("At least one Tab must be checked!", mtError, {mbOK});
        return false;
    }
    TDataSet& t = fDict.cdTabSheet;
    for (int i = 0; i < clbTabs->count(); ++i) {
        QListWidgetItem* it = clbTabs->item(i);
        // An entry with no matching caption is passed over but still uses up its position, so the
        // stored TabIndex values may have gaps: with row 1 unmatched, they run 0, 2, 3.
        if (!t.Locate("Caption", TVariant(it->text().toStdString()))) continue;
        t.Edit();
        t.FieldByName("TabIndex").SetAsInteger(i);
        // Location is stored as visible whatever its tick says.
        t.FieldByName("Visible").SetAsBoolean(it->checkState() == Qt::Checked ||
                                              SameTextNoCase(t.FieldByName("TableName").AsString(), "Location"));
        t.Post();
    }
    // The dictionary's own write-back, once for every edit.
    if (fAfterPost) fAfterPost(t);
    fDone = true;
    return true;
}

// Cancel only ends an edit in progress. Rows already posted by the tab sheet editor are pending
// updates, which CancelUpdates drops.
void TdlgTabView::cmdCancel()
{
    TDataSet& t = fDict.cdTabSheet;
    if (Editing(t)) t.Cancel();
    if (t.Active()) t.CancelUpdates();
    fDone = true;
}

// The Cancel button, Escape and the title bar's close button all arrive here, so each of them
// discards the edits.
void TdlgTabView::reject()
{
    cmdCancel();
    QDialog::reject();
}

TModalResult TdlgTabView::Show_Modal()
{
    FormShow();
    if (const auto answer = Responder_OK_Cancel(windowTitle().toStdString())) {
        // A scripted OK that cmdExit refuses falls through to cancelling, because no window stays
        // open to correct the ticks.
        if (*answer == mrOk && cmdExit()) return mrOk;
        cmdCancel();
        return mrCancel;
    }
    const int r = exec();
    return r == mrOk ? mrOk : mrCancel;
}

QSize Text_Pixel_Width(const std::string& Text, const QFont& Font)
{
    return QFontMetrics(Font).size(Qt::TextSingleLine, QString::fromStdString(Text));
}
