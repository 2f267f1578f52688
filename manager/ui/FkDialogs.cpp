/*
 * Builds the two forms that ask what becomes of entries whose type is deleted or combined. Both
 * stack a warning, the choices and a shared OK and Cancel row, and both leave the warning text and
 * the replacement list empty for the caller. The forms change no data: the caller reads the dialog
 * result and the public controls afterwards.
 */
#include "manager/ui/FkDialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Ok and Cancel are references to the form's own pointer members, filled in here; the form is the
// buttons' parent and deletes them.
void Add_Buttons(QDialog& Form, QVBoxLayout& Layout, QPushButton*& Ok, QPushButton*& Cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    Ok = new QPushButton("OK", &Form);
    Ok->setDefault(true);
    Cancel = new QPushButton("Cancel", &Form);
    row->addWidget(Ok);
    row->addWidget(Cancel);
    Layout.addLayout(row);
    QObject::connect(Ok, &QPushButton::clicked, &Form, &QDialog::accept);
    QObject::connect(Cancel, &QPushButton::clicked, &Form, &QDialog::reject);
}

}  // namespace

TdlgFkDeletes::TdlgFkDeletes(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Fk Delete Dialog");
    setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    lblWarning = new QLabel(this);
    lblWarning->setWordWrap(true);
    Label1 = new QLabel("What do you want to do with these?", this);
    rbDelete = new QRadioButton("Delete all the entries", this);
    rbChange = new QRadioButton("Change the entries to:", this);
    cbxNewValue = new QComboBox(this);
    cbxNewValue->setMaxVisibleItems(20);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which no common element type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lblWarning, Label1, rbDelete, rbChange, cbxNewValue}) layout->addWidget(w);
    Add_Buttons(*this, *layout, btnOK, btnCancel);
    rbDelete->setChecked(true);
    connect(rbDelete, &QRadioButton::toggled, this, [this] { rbClick(); });
    connect(rbChange, &QRadioButton::toggled, this, [this] { rbClick(); });
    // The initial check was set before the signals were connected, so the list is brought into its
    // disabled state by this direct call.
    rbClick();
}

void TdlgFkDeletes::rbClick()
{
    const bool change = rbChange->isChecked();
    cbxNewValue->setEnabled(change);
    QPalette p = cbxNewValue->palette();
    // The colour comes from the dialog's palette, not from the list's own, which this method
    // overwrites. Repeated calls therefore give the same result, and choosing "Change" again
    // brings the normal background back.
    p.setColor(QPalette::Base, change ? palette().color(QPalette::Base) : palette().color(QPalette::Inactive, QPalette::Window));
    cbxNewValue->setPalette(p);
}

TdlgFkCombine::TdlgFkCombine(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Fk Combine Dialog");
    auto* layout = new QVBoxLayout(this);
    lblWarning = new QLabel(this);
    lblWarning->setWordWrap(true);
    lblChange = new QLabel("Change the entries to:", this);
    cbxNewValue = new QComboBox(this);
    cbxNewValue->setMaxVisibleItems(20);
    lblBackup = new QLabel("You may want to backup your data before changing entries.", this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblWarning, lblChange, cbxNewValue, lblBackup}) layout->addWidget(w);
    Add_Buttons(*this, *layout, btnOK, btnCancel);
}
