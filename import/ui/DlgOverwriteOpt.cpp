#include "import/ui/DlgOverwriteOpt.h"

#include "database/Borehole_Records.h"
#include "platform/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TdlgOverwriteOpt::TdlgOverwriteOpt(TFDConnection& Connection, QWidget* Parent) : QDialog(Parent), fConnection(Connection)
{
    setWindowTitle("Duplicate Borehole");
    auto* layout = new QVBoxLayout(this);
    lblWarning = new QLabel("The borehole already exists.  ", this);
    layout->addWidget(lblWarning);
    auto* group = new QGroupBox("Options", this);
    auto* options = new QVBoxLayout(group);
    rbSkip = new QRadioButton("Skip", group);
    rbSkip->setToolTip("Skip this record and any of its related information in the import");
    rbCreate = new QRadioButton("Create New", group);
    rbCreate->setToolTip("Create a new borehole record, changing the name so it does not conflict with the existing one in "
                         "the database");
    rbReplace = new QRadioButton("Replace", group);
    rbReplace->setToolTip("Delete this borehole record  and all of its related information, then replace it with the "
                          "import data");
    rbUpdate = new QRadioButton("Update", group);
    rbUpdate->setToolTip("Update the borehole's fields with the new information. If a field is not mapped the current "
                         "information is not changed. \r\nThis does not update the related information but clears the "
                         "related tables and imports the new information for the mapped tables. ");
    for (QRadioButton* rb : {rbSkip, rbCreate, rbReplace, rbUpdate}) {
        options->addWidget(rb);
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Refresh_New_Name();
        });
    }
    layout->addWidget(group);
    auto* form = new QFormLayout;
    edtNewName = new QLineEdit(this);
    form->addRow("New Borehole Name", edtNewName);
    layout->addLayout(form);
    // A typed name is made unique when the edit is left, so it cannot clash either.
    connect(edtNewName, &QLineEdit::editingFinished, this, [this] {
        edtNewName->setText(QString::fromStdString(Unique_Borehole_Name(edtNewName->text().toStdString(), fConnection)));
    });
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton("OK for This Borehole only", this);
    btnAll = new QPushButton("&Apply for Any Remaining Duplicate Boreholes", this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAll);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAll, &QPushButton::clicked, this, [this] {
        SupressDlg = true;
        accept();
    });
    rbCreate->setChecked(true);
    Refresh_New_Name();
}

void TdlgOverwriteOpt::Refresh_New_Name()
{
    const bool create = rbCreate->isChecked();
    if (create && !BhName.empty())
        edtNewName->setText(QString::fromStdString(Unique_Borehole_Name(BhName, fConnection)));
    edtNewName->setVisible(create);
}

TOverWriteOption TdlgOverwriteOpt::OverwriteOption() const
{
    if (rbSkip->isChecked()) return owoSkip;
    if (rbCreate->isChecked()) return owoCreateNew;
    if (rbReplace->isChecked()) return owoReplace;
    return owoUpdate;
}

void TdlgOverwriteOpt::SetOverwriteOption(int Value)
{
    QRadioButton* const by[] = {rbSkip, rbCreate, rbReplace, rbUpdate};
    (Value >= owoSkip && Value <= owoUpdate ? by[Value] : rbSkip)->setChecked(true);
    Refresh_New_Name();
}

TOverWriteOption TdlgOverwriteOpt::ShowDupDlg(const std::string& aName)
{
    BhName = aName;
    Refresh_New_Name();
    if (!SupressDlg && !Dialog_Batch_Mode()) {
        lblWarning->setText(QString::fromStdString("The borehole \"" + BhName + "\" already exists."));
        exec();
    }
    const TOverWriteOption option = OverwriteOption();
    if (option == owoCreateNew && edtNewName->text().toStdString() != BhName) BhName = edtNewName->text().toStdString();
    return option;
}
