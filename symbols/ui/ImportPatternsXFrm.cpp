/*
 * Collects a pattern library file and three numbers in a modal dialog and hands them back only on
 * OK. The constructor ties the file box to File_Name_Changed, which decides whether OK can be
 * pressed. Ask_Import_Patterns fills the controls, runs the dialog and copies the values out, so a
 * cancelled dialog leaves the caller's variables alone.
 */
#include "symbols/ui/ImportPatternsXFrm.h"

#include "core/File_Paths.h"
#include "settings/ui/File_Edit.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TImportPatternsXFrm::TImportPatternsXFrm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Import Patterns");
    auto* box = new QVBoxLayout(this);
    ImportFileNameEd = new TVNFileEdit(this);
    ImportFileNameEd->SetFilter("Patterns (*.VaVuz)|*.vavuz|Old Patterns (*.pat)|*.pat|All Files (*.*)|*.*");
    // Added with |= so that the chooser's other options stay set. A name typed into the box is
    // checked separately in File_Name_Changed.
    ImportFileNameEd->Dlg().Options |= ofFileMustExist;
    box->addWidget(ImportFileNameEd);

    auto* range = new QGroupBox("Patterns to Import", this);
    auto* rf = new QFormLayout(range);
    ImportFromEd = Positive_Number_Edit(range);
    ImportToEd = Positive_Number_Edit(range);
    rf->addRow("From:", ImportFromEd);
    rf->addRow("To:", ImportToEd);
    auto* insert = new QGroupBox("Insert Starting At", this);
    auto* inf = new QHBoxLayout(insert);
    InsertToEd = Positive_Number_Edit(insert);
    inf->addWidget(InsertToEd);
    auto* groups = new QHBoxLayout();
    groups->addWidget(range);
    groups->addWidget(insert);
    box->addLayout(groups);

    Add_Ok_Cancel(this, box, OkBtn, CancelBtn);
    // The box starts empty, so OK stays off until a change of name leads to an existing file.
    OkBtn->setEnabled(false);

    ImportFileNameEd->OnChange = [this](TVNFileEdit*) { File_Name_Changed(); };
    // CurrentPatFile is read when the chooser is about to open, so it may be set after
    // construction.
    ImportFileNameEd->OnBeforeDialog = [this](TVNFileEdit*, TFileDialog& d) {
        if (!CurrentPatFile.empty()) d.InitialDir = Extract_File_Path(CurrentPatFile);
    };
}

void TImportPatternsXFrm::File_Name_Changed()
{
    const std::string name = ImportFileNameEd->Filename();
    ImportFileNameEd->setToolTip(QString::fromStdString(name));
    // isFile() is false for a folder as well as for a missing name.
    OkBtn->setEnabled(!name.empty() && QFileInfo(QString::fromStdString(name)).isFile());
}

bool Ask_Import_Patterns(int& From, int& To, int& InsertAt, std::string& FileName)
{
    TImportPatternsXFrm f(Symbol_Dialog_Parent());
    f.ImportFromEd->setValue(From);
    f.ImportToEd->setValue(To);
    f.InsertToEd->setValue(InsertAt);
    // FileName goes in as the current library but comes out as the file to import.
    f.CurrentPatFile = FileName;
    if (f.exec() != QDialog::Accepted) return false;
    From = f.ImportFromEd->value();
    To = f.ImportToEd->value();
    InsertAt = f.InsertToEd->value();
    FileName = f.ImportFileNameEd->Filename();
    return true;
}
