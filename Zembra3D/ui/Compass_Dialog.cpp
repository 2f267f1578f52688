/*
 * Edits six captions in a modal dialog and copies them back to the caller's strings when it is
 * accepted.
 */
#include "Zembra3D/ui/Compass_Dialog.h"

#include "settings/Help_Topics.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCompassLabelDlg::TCompassLabelDlg(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Compass Labels");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Addresses of the members, so the loop can store each new box in its own field; the order
    // must match titles.
    QLineEdit** boxes[6] = {&NorthEd, &SouthEd, &EastEd, &WestEd, &TopEd, &BaseEd};
    const char* titles[6] = {"North", "South", "East", "West", "Top", "Base"};
    for (int i = 0; i < 6; ++i) {
        auto* g = new QGroupBox(titles[i], this);
        auto* row = new QHBoxLayout(g);
        *boxes[i] = new QLineEdit(g);
        row->addWidget(*boxes[i]);
        // Two groups to a row: East, index 2, lands in row 1, column 0.
        grid->addWidget(g, i / 2, i % 2);
    }
    auto* buttons = new QHBoxLayout;
    ApplyBtn = new QPushButton("OK", this);
    CloseBtn = new QPushButton("Close", this);
    HelpBtn = new QPushButton("&Help", this);
    ApplyBtn->setDefault(true);
    for (QPushButton* b : {ApplyBtn, CloseBtn, HelpBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(ApplyBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_ref_labs.htm"); });
}

bool Show_Compass_Labels(std::string& North, std::string& South, std::string& East, std::string& West,
                         std::string& Top, std::string& Base, QWidget* Owner)
{
    TCompassLabelDlg dlg(Owner);
    // texts and boxes are paired by index, so both lists must keep the same order.
    std::string* texts[6] = {&North, &South, &East, &West, &Top, &Base};
    QLineEdit* boxes[6] = {dlg.NorthEd, dlg.SouthEd, dlg.EastEd, dlg.WestEd, dlg.TopEd, dlg.BaseEd};
    // The current captions are filled in first, so a box left alone hands its text back.
    for (int i = 0; i < 6; ++i) boxes[i]->setText(QString::fromStdString(*texts[i]));
    // Leaving here on a rejected dialog, before the copy back, is what keeps the caller's strings
    // as they were.
    if (dlg.exec() != QDialog::Accepted) return false;
    for (int i = 0; i < 6; ++i) *texts[i] = boxes[i]->text().toStdString();
    return true;
}
