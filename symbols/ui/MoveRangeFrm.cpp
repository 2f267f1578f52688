/*
 * Asks for a source range and a destination number, either for moving symbols or for importing
 * them from another file. Both uses share one set of controls; the Import flag changes only the
 * title and whether the file box is visible. Ask_Symbol_Range passes the values in, runs the
 * dialog and copies them back after OK, leaving the move or import itself to the caller.
 */
#include "symbols/ui/MoveRangeFrm.h"

#include "core/File_Paths.h"
#include "settings/ui/File_Edit.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TMoveRangeFrm::TMoveRangeFrm(bool Import, QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(Import ? "Import Symbols" : "Move Symbols");
    auto* box = new QVBoxLayout(this);
    auto* source = new QGroupBox("&Source", this);
    auto* sf = new QFormLayout(source);
    edtFromStart = Positive_Number_Edit(source);
    edtFromEnd = Positive_Number_Edit(source);
    sf->addRow("Start:", edtFromStart);
    sf->addRow("End:", edtFromEnd);
    edtSrcName = new TVNFileEdit(source);
    edtSrcName->SetFilter("Symbol File (*.sym)|*.sym|All Files (*.*)|*.*");
    edtSrcName->SetDefaultExt(".sym");
    edtSrcName->SetDialogTitle("Browse");
    // The box is created in both modes and only hidden for a move, so Ask_Symbol_Range can use it
    // without a null check.
    edtSrcName->setVisible(Import);
    sf->addRow(edtSrcName);
    box->addWidget(source);
    auto* dest = new QGroupBox("&Destination", this);
    auto* df = new QFormLayout(dest);
    edtToStart = Positive_Number_Edit(dest);
    df->addRow("Starting At:", edtToStart);
    box->addWidget(dest);
    Add_Ok_Cancel(this, box, OkBtn, CancelBtn);
    edtSrcName->OnChange = [this](TVNFileEdit* e) { e->setToolTip(e->Edit->text()); };
    edtSrcName->OnBeforeDialog = [this](TVNFileEdit*, TFileDialog& d) {
        if (!CurrentSymFile.empty()) d.InitialDir = Extract_File_Path(CurrentSymFile);
    };
    // Puts the text cursor at the end without selecting, so that the file name of a long path is
    // in view.
    edtSrcName->OnDialogExecute = [](TVNFileEdit* e) { e->Edit->end(false); };
}

bool Ask_Symbol_Range(bool Import, std::string& symbol_file_name, int& first, int& last, int& destination)
{
    TMoveRangeFrm f(Import, Symbol_Dialog_Parent());
    f.edtFromStart->setValue(first);
    f.edtFromEnd->setValue(last);
    f.edtToStart->setValue(destination);
    // The incoming name serves twice: as the folder where the chooser starts and as the initial
    // text of the box.
    f.CurrentSymFile = symbol_file_name;
    f.edtSrcName->SetFilename(symbol_file_name);
    if (f.exec() != QDialog::Accepted) return false;
    first = f.edtFromStart->value();
    last = f.edtFromEnd->value();
    destination = f.edtToStart->value();
    symbol_file_name = f.edtSrcName->Filename();
    return true;
}
