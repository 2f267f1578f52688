/*
 * Puts a window around a TdlgNewField object, which holds the values and the rules while the
 * widgets mirror them. Leaving the name or picking a type runs one round: Store() writes the
 * widgets into the object, a rule of the object runs, and Load() brings back what it changed,
 * enabled or hid. fLoading is true during Load(), so that filling the widgets does not start
 * another round. OK goes the same way, and the object's answer decides whether the window closes.
 */
#include "database/ui/NewFieldForm.h"

#include "database/NewFieldDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Counted in QString units. QPlainTextEdit has no length limit of its own, so the textChanged
// handler enforces this one.
constexpr int kMaxLongDesc = 255;

}  // namespace

// Dialog is kept by reference and has to outlive the form.
TNewFieldForm::TNewFieldForm(TdlgNewField& Dialog, QWidget* Parent) : QDialog(Parent), fDialog(Dialog)
{
    auto* grid = new QGridLayout;
    edtFieldName = new QLineEdit(this);
    edtFieldName->setMaxLength(50);
    cbxFieldType = new QComboBox(this);
    edtShortDesc = new QLineEdit(this);
    edtShortDesc->setMaxLength(100);
    lblSize = new QLabel("Size:", this);
    edtSize = new QSpinBox(this);
    lblSizeUnit = new QLabel("characters", this);
    grid->addWidget(new QLabel("Field Name:", this), 0, 0);
    grid->addWidget(edtFieldName, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Field Type:", this), 1, 0);
    grid->addWidget(cbxFieldType, 1, 1, 1, 2);
    grid->addWidget(new QLabel("Display Label:", this), 2, 0);
    grid->addWidget(edtShortDesc, 2, 1, 1, 2);
    grid->addWidget(lblSize, 3, 0);
    grid->addWidget(edtSize, 3, 1);
    grid->addWidget(lblSizeUnit, 3, 2);

    gbDescription = new QGroupBox("Description", this);
    memLongDesc = new QPlainTextEdit(gbDescription);
    (new QVBoxLayout(gbDescription))->addWidget(memLongDesc);

    btnOk = new QPushButton("OK", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(gbDescription, 1);
    layout->addLayout(buttons);

    // The first fill comes before the signals are connected; the handler of memLongDesc does not
    // look at fLoading.
    Load();

    // This signal comes on Enter or when the focus leaves, so the name rule sees a finished name
    // and not each keystroke.
    connect(edtFieldName, &QLineEdit::editingFinished, this, [this] {
        if (fLoading) return;
        Store();
        fDialog.edtFieldNameExit();
        Load();
    });
    connect(cbxFieldType, &QComboBox::currentIndexChanged, this, [this] {
        if (fLoading) return;
        Store();
        fDialog.cbxFieldTypeCloseUp();
        Load();
    });
    connect(memLongDesc, &QPlainTextEdit::textChanged, this, [this] {
        // A pasted text of 300 characters is cut to its first 255. setPlainText raises this signal
        // again, but the nested call finds 255 and stops; it also puts the cursor at the start, so
        // it is moved back to the end.
        if (memLongDesc->toPlainText().size() > kMaxLongDesc) {
            memLongDesc->setPlainText(memLongDesc->toPlainText().left(kMaxLongDesc));
            memLongDesc->moveCursor(QTextCursor::End);
        }
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { fDialog.btnHelpClick(); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { fDialog.btnHelpClick(); });
}

void TNewFieldForm::Store()
{
    fDialog.edtFieldName = edtFieldName->text().toStdString();
    fDialog.TypeIndex = cbxFieldType->currentIndex();
    fDialog.edtShortDesc = edtShortDesc->text().toStdString();
    fDialog.edtSize = edtSize->value();
    fDialog.memLongDesc = memLongDesc->toPlainText().toStdString();
}

void TNewFieldForm::Load()
{
    fLoading = true;
    setWindowTitle(Q(fDialog.Caption));
    edtFieldName->setText(Q(fDialog.edtFieldName));
    edtFieldName->setEnabled(fDialog.NameEnabled);
    // Refilling moves the index, first to -1 and then to 0 with the first item, so TypeIndex can
    // be applied only once the items are in.
    cbxFieldType->clear();
    for (const std::string& item : fDialog.TypeItems) cbxFieldType->addItem(Q(item));
    cbxFieldType->setCurrentIndex(fDialog.TypeIndex);
    // The simple style: the chosen text alone, no list to drop down.
    cbxFieldType->setEditable(fDialog.TypeSimple);
    // The combo box has a line edit only while it is editable; read-only keeps the user from
    // typing a type of their own.
    if (fDialog.TypeSimple && cbxFieldType->lineEdit()) cbxFieldType->lineEdit()->setReadOnly(true);
    cbxFieldType->setEnabled(fDialog.TypeEnabled);
    edtShortDesc->setText(Q(fDialog.edtShortDesc));
    // The range goes first because the spin box clamps a value to the range in force. If
    // MaxString() gives 0, the range is 1 to 1 and not an inverted one.
    edtSize->setRange(1, std::max(1, fDialog.MaxString()));
    edtSize->setValue(fDialog.edtSize);
    edtSize->setEnabled(fDialog.SizeEnabled);
    for (QWidget* w : {static_cast<QWidget*>(lblSize), static_cast<QWidget*>(edtSize), static_cast<QWidget*>(lblSizeUnit)})
        w->setVisible(fDialog.SizeVisible);
    // Setting the text drops the cursor position and the undo history, so it is done only when the
    // text differs.
    if (memLongDesc->toPlainText().toStdString() != fDialog.memLongDesc) memLongDesc->setPlainText(Q(fDialog.memLongDesc));
    memLongDesc->setEnabled(fDialog.DescriptionEnabled);
    fLoading = false;
}

void TNewFieldForm::btnOkClick()
{
    Store();
    const TModalResult r = fDialog.OkClick();
    Load();
    // Other results keep the window open, with the focus moved to the control named in Focus if it
    // is one of the two below.
    if (r == mrOk || r == mrCancel) {
        done(r);
        return;
    }
    if (fDialog.Focus == "cbxFieldType") cbxFieldType->setFocus();
    else if (fDialog.Focus == "edtShortDesc") edtShortDesc->setFocus();
}

TModalResult Show_New_Field_Window(TdlgNewField& Dialog)
{
    TNewFieldForm form(Dialog, QApplication::activeWindow());
    const int r = form.exec();
    // Escape and the title bar end with QDialog's own Rejected, so whatever is not mrOk is folded
    // into mrCancel.
    return r == mrOk ? mrOk : mrCancel;
}
