/*
 * Collects the name, label, depth type and description of a new table and writes its definition to
 * the data dictionary. Leaving the name field completes the other texts from what is there; OK
 * gathers everything again, validates it and closes the window once the writing step has returned.
 * Show_Modal can also run without a window: a prepared answer goes through the same OK path, so
 * both ways share the checks and the result code.
 */
#include "manager/ui/NewTableDlg.h"

#include "boreholes/ui/Responder_Answers.h"
#include "database/DictData.h"
#include "database/New_Table_Definition.h"
#include "database/VnDmF.h"
#include "settings/Help_Topics.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TdlgNewTable::TdlgNewTable(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("dlgNewTable");
    setWindowTitle("Create a New Table ");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtTableName = new QLineEdit(this);
    edtTableName->setObjectName("edtTableName");
    edtTableName->setMaxLength(20);
    // Watches for the loss of focus, which is when the texts are completed.
    edtTableName->installEventFilter(this);
    form->addRow("Table Name", edtTableName);
    edtDisplayLabel = new QLineEdit(this);
    edtDisplayLabel->setObjectName("edtDisplayLabel");
    edtDisplayLabel->setMaxLength(50);
    form->addRow("Display Label", edtDisplayLabel);
    layout->addLayout(form);
    auto* type = new QGroupBox("Table Type", this);
    type->setToolTip("Will the table have one depth or two depth values?");
    auto* type_row = new QHBoxLayout(type);
    rbPoint = new QRadioButton("Point Type", type);
    rbInterval = new QRadioButton("Interval Type", type);
    // The two buttons exclude each other through their common parent, and this start value makes a
    // point table the default.
    rbPoint->setChecked(true);
    type_row->addWidget(rbPoint);
    type_row->addWidget(rbInterval);
    layout->addWidget(type);
    auto* desc = new QGroupBox("Description", this);
    desc->setToolTip("How will the table be used, and other information about it");
    auto* desc_row = new QVBoxLayout(desc);
    memDescription = new QPlainTextEdit(desc);
    memDescription->setObjectName("memDescription");
    desc_row->addWidget(memDescription);
    layout->addWidget(desc);
    connect(memDescription, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memDescription->toPlainText();
        // Setting the text raises textChanged again, but the second pass ends it: 300 pasted
        // characters are cut to 255, and 255 is not above the limit.
        if (t.size() > 255) memDescription->setPlainText(t.left(255));
    });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnOk = new QPushButton("OK", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
}

bool TdlgNewTable::eventFilter(QObject* Watched, QEvent* Event)
{
    // The event still goes on to the base class, so the edit finishes its own focus handling.
    if (Watched == edtTableName && Event->type() == QEvent::FocusOut) edtTableNameExit();
    return QDialog::eventFilter(Watched, Event);
}

void TdlgNewTable::edtTableNameExit()
{
    TNew_Table_Request r;
    r.Name = edtTableName->text().toStdString();
    // An empty name gives nothing to complete from, so the label and description stay as typed.
    if (r.Name.empty()) return;
    r.Label = edtDisplayLabel->text().toStdString();
    r.Description = memDescription->toPlainText().toStdString();
    Complete_Table_Texts(r);
    edtTableName->setText(Q(r.Name));
    edtDisplayLabel->setText(Q(r.Label));
    // Written just on a difference, because setPlainText resets the cursor and the undo history
    // even for equal text.
    if (memDescription->toPlainText().toStdString() != r.Description) memDescription->setPlainText(Q(r.Description));
}

void TdlgNewTable::btnOkClick()
{
    TNew_Table_Request r;
    r.Name = edtTableName->text().toStdString();
    r.Label = edtDisplayLabel->text().toStdString();
    r.Description = memDescription->toPlainText().toStdString();
    // 0 is a point table, 1 an interval table and -1 neither, which also decides where the focus
    // goes after a warning.
    r.Table_Type = rbPoint->isChecked() ? 0 : rbInterval->isChecked() ? 1 : -1;
    const std::string warning = Validate_Table_Request(r);
    // The texts go back to the controls before the warning is looked at, so the user sees the
    // values that were judged.
    edtTableName->setText(Q(r.Name));
    edtDisplayLabel->setText(Q(r.Label));
    if (memDescription->toPlainText().toStdString() != r.Description) memDescription->setPlainText(Q(r.Description));
    // Like the other early returns below, this leaves the dialog open with its input, and result()
    // stays as it was.
    if (!warning.empty()) {
        Message_Dlg(warning, mtWarning, {mbOK});
        (r.Table_Type < 0 ? static_cast<QWidget*>(rbPoint) : edtDisplayLabel)->setFocus();
        return;
    }
    if (!dmDict) {
        Message_Dlg("The data dictionary is not open.", mtError, {mbOK});
        return;
    }
    // The question comes up just with a connected database that already holds the table. Yes
    // carries on to the dictionary; any other answer returns to the dialog.
    if (dmf && dmf->dmConnection.Connected() && Database_Has_Table(dmf->dmConnection, r.Name) &&
        Message_Dlg("The table already exists in the database.  \r\nWould you like to create a tab for it?", mtConfirmation,
                    mbYesNo) != mrYes)
        return;
    bool ok = false;
    try {
        // An exception is shown and keeps the dialog open for another try, whereas a plain false
        // closes it as cancelled.
        ok = Write_New_Table(*dmDict, r);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return;
    }
    done(ok ? mrOk : mrCancel);
}

void TdlgNewTable::btnHelpClick() { Open_Help_Topic("table_misc_project.htm"); }

TModalResult TdlgNewTable::Show_Modal()
{
    // Cleared first so that result() tells afterwards whether btnOkClick really reached
    // done(mrOk); after a warning it is still mrNone, which is returned as mrCancel.
    setResult(mrNone);
    if (const auto answer = Responder_OK_Cancel(windowTitle().toStdString(), edtTableName->text().toStdString())) {
        if (*answer != mrOk) return mrCancel;
        btnOkClick();
        return result() == mrOk ? mrOk : mrCancel;
    }
    // With no prepared answer and nobody to click, exec would wait for ever, so batch mode counts
    // as Cancel.
    if (Dialog_Batch_Mode()) return mrCancel;
    // Escape and the close box give QDialog's own rejected code; comparing with mrOk folds that
    // into mrCancel.
    return exec() == mrOk ? mrOk : mrCancel;
}

bool Show_New_Table_Dialog(QWidget* Owner)
{
    TdlgNewTable dlg(Owner);
    return dlg.Show_Modal() == mrOk;
}
