/*
 * Presents a list of errors as text and lets the user go on, abort or copy the list. The first two
 * buttons end the dialog through accept and reject, so the caller reads the choice from the dialog
 * result; copying leaves it open.
 */
#include "settings/ui/Error_List_Form.h"

#include "settings/ui/App_Windows.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TError_List_Form::TError_List_Form(QWidget* Owner) : QDialog(Owner ? Owner : Main_Window())
{
    setObjectName("Error_List_Form");
    setWindowTitle("Error Summary");
    resize(661, 493);
    QFont f("Segoe UI");
    f.setPixelSize(16);
    setFont(f);
    auto* box = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    box->addWidget(Memo, 1);
    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    auto* row = new QHBoxLayout(Button_Panel);
    Ok_Button = new QPushButton("Ignore && Continue", Button_Panel);
    Ok_Button->setObjectName("Ok_Button");
    // Enter therefore means ignore and continue.
    Ok_Button->setDefault(true);
    Cancel_Button = new QPushButton("Abort Process", Button_Panel);
    Cancel_Button->setObjectName("Cancel_Button");
    Copy_Button = new QPushButton("Copy Error List To Windows Clipboard", Button_Panel);
    Copy_Button->setObjectName("Copy_Button");
    // Buttons in a dialog are auto-default otherwise, and Enter on this one would copy instead of
    // pressing the default button.
    Copy_Button->setAutoDefault(false);
    row->addWidget(Ok_Button);
    row->addWidget(Cancel_Button);
    row->addStretch(1);
    row->addWidget(Copy_Button);
    box->addWidget(Button_Panel);
    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    connect(Copy_Button, &QPushButton::clicked, this, [this] { Copy_Button_Click(); });
}

void TError_List_Form::Set_Lines(const std::vector<std::string>& Lines)
{
    QStringList list;
    for (const std::string& l : Lines) list << QString::fromStdString(l);
    // Replaces the former text; "a" and "b" become two lines with no newline after the last, and
    // an empty list clears the memo.
    Memo->setPlainText(list.join('\n'));
}

void TError_List_Form::Copy_Button_Click()
{
    // copy() takes only the selection, so without this step a partly selected list would be copied
    // in part.
    Memo->selectAll();
    Memo->copy();
}
