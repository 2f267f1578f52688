/*
 * Shows the known init files in a read-only table and returns the row the user confirms. Table and
 * Help text are both built from Known_Init_Files, so a new file is added there and not here.
 * Select_Init_File runs the dialog and reads the choice from the table cells once exec has
 * returned.
 */
#include "coords/ui/ProjInitFilesForm.h"

#include "coords/ProjInitFiles.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmProjInitFiles::TfrmProjInitFiles(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Proj.4 Init Files");
    auto* instruction = new QLabel("Select which list to pick a code:", this);
    sgFiles = new QTableWidget(Known_Init_File_Count, 2, this);
    sgFiles->setHorizontalHeaderLabels({"File", "Description"});
    sgFiles->verticalHeader()->setVisible(false);
    sgFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    sgFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgFiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgFiles->setColumnWidth(0, 105);
    sgFiles->setColumnWidth(1, 521);
    // Rows alternate white and light cyan (counting the header as the first row).
    const QColor cyan(217, 255, 255);
    // Table rows follow the order of Known_Init_Files; the first column holds the exact file name,
    // which Select_Init_File hands back.
    for (int r = 0; r < Known_Init_File_Count; ++r) {
        const QColor back = (r + 1) % 2 ? QColor(Qt::white) : cyan;
        const char* texts[2] = {Known_Init_Files[r].Name, Known_Init_Files[r].Description};
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(QString::fromUtf8(texts[c]));
            item->setBackground(back);
            sgFiles->setItem(r, c, item);
        }
    }
    // Double-clicking a cell ends the dialog as OK does, so the caller needs no separate path for
    // it.
    connect(sgFiles, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    Ok_Button = new QPushButton("OK", this);
    Cancel_Button = new QPushButton("Cancel", this);
    Help_Button = new QPushButton("Help", this);
    Ok_Button->setDefault(true);
    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    // Looks up the paths at each click, so the text reflects the files found at that moment; an
    // empty path is shown as "not installed".
    connect(Help_Button, &QPushButton::clicked, this, [] {
        std::string text = "Init files hold named PROJ definitions, referred to as +init=file:id. They are read from:";
        for (const TKnown_Init_File& f : Known_Init_Files) {
            const std::string path = Find_Init_File(f.Name);
            text.append("\n").append(f.Name).append(": ").append(path.empty() ? std::string("not installed") : path);
        }
        Message_Dlg(text, mtInformation, {mbOK});
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Ok_Button);
    buttons->addWidget(Cancel_Button);
    buttons->addWidget(Help_Button);
    auto* all = new QVBoxLayout(this);
    all->addWidget(instruction);
    all->addWidget(sgFiles, 1);
    all->addLayout(buttons);
    resize(680, 360);
}

// Leaves both strings untouched whenever it returns false.
bool Select_Init_File(std::string& Name, std::string& Description)
{
    TfrmProjInitFiles form(QApplication::activeWindow());
    if (form.exec() != QDialog::Accepted)
        return false;
    const int row = form.sgFiles->currentRow();
    // OK can be pressed with no row chosen. Current cell and selection are separate in Qt, so both
    // are checked before the cells are read.
    if (row < 0 || form.sgFiles->selectedItems().isEmpty())
        return false;
    Name = form.sgFiles->item(row, 0)->text().toStdString();
    Description = form.sgFiles->item(row, 1)->text().toStdString();
    return true;
}
