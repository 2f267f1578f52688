/*
 * Shows the lines of a history file in a modal list and hands back the one picked. The list is
 * rebuilt from disk at opening and on each change of the sort box, so the file stays the single
 * source and sorting never alters it. Clearing empties the file and ends the dialog as a cancel,
 * which callers see as false.
 */
#include "commands/ui/Recent_Files_Form.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/MemoryStream.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TRecentForm::TRecentForm(const std::string& Caption, const std::string& History_File_Name_, QWidget* Owner)
    : QDialog(Owner), History_File_Name(History_File_Name_)
{
    setObjectName("TRecentForm");
    setWindowTitle(QString::fromStdString(Caption));
    resize(718, 440);
    auto* column = new QVBoxLayout(this);
    List = new QListWidget(this);
    List->setObjectName("List");
    column->addWidget(List, 1);
    auto* row = new QHBoxLayout;
    OK_Button = new QPushButton("OK", this);
    Cancel_Button = new QPushButton("Cancel", this);
    Clear_Button = new QPushButton("Clear", this);
    Sort_Box = new QCheckBox("Sort Alphabetically", this);
    row->addWidget(Sort_Box);
    row->addStretch(1);
    for (QPushButton* b : {OK_Button, Cancel_Button, Clear_Button}) row->addWidget(b);
    column->addLayout(row);
    // With an empty list there is no current item, so OK leaves the dialog open.
    connect(OK_Button, &QPushButton::clicked, this, [this] {
        if (List->currentItem()) accept();
    });
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    connect(Clear_Button, &QPushButton::clicked, this, [this] { Clear_History(); });
    connect(Sort_Box, &QCheckBox::toggled, this, [this] { Fill(); });
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    // Must come last, since filling reads the sort box and writes to the list.
    Fill();
}

// A missing file gives an empty list, and blank lines are dropped. Unsorted, the file's own order
// is kept, so unticking the box restores it by reading again.
void TRecentForm::Fill()
{
    std::vector<std::string> lines;
    if (File_Exists(History_File_Name)) Load_Text_List(History_File_Name, &lines, nullptr);
    std::vector<std::string> files;
    for (const std::string& l : lines)
        if (!Trim(l).empty()) files.push_back(Trim(l));
    // Compares without regard to case: "b.txt", "A.txt" becomes "A.txt", "b.txt".
    if (Sort_Box->isChecked())
        std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return Lower_Case(a) < Lower_Case(b); });
    List->clear();
    for (const std::string& f : files) List->addItem(QString::fromStdString(f));
    // Preselects the first row so that OK works at once; a refill also moves the selection back
    // here.
    if (List->count() > 0) List->setCurrentRow(0);
}

void TRecentForm::Clear_History()
{
    TMemoryStream empty;
    Atomic_Write_Stream(History_File_Name, &empty, "recent-files list");
    reject();
}

std::string TRecentForm::Chosen() const { return List->currentItem() ? List->currentItem()->text().toStdString() : ""; }

bool Show_Recent_Files(const std::string& Caption, const std::string& History_File_Name, std::string& Chosen,
                       QWidget* Owner)
{
    TRecentForm form(Caption, History_File_Name, Owner);
    // On false the caller's Chosen keeps its old value.
    if (form.exec() != QDialog::Accepted || form.Chosen().empty()) return false;
    Chosen = form.Chosen();
    return true;
}
