/*
 * Lays out a table of three axes by four columns and checks it after each change of an input. The
 * nine inputs travel as one flat array, minimum, maximum and spacing for X, then Y, then Z.
 * ItemChange passes them to the checker, then fills the read-only node fields and enables or
 * disables the button. The caller's array is replaced only if the form's OK flag was set.
 */
#include "modelling/ui/SolidModelDimensionsForm.h"

#include "settings/Help_Topics.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSolidModelDimensionsForm::TSolidModelDimensionsForm(const TSolid_Dimension_Edits& Edits, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("Solid Model Dimensions");
    auto* grid = new QGridLayout;
    const char* heads[4] = {"Minimum", "Maximum", "Spacing", "Nodes"};
    for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(heads[c]), 0, c + 1);
    // Holds the addresses of the member pointers, so the loop below can create each edit and store
    // it in its member by row and column.
    QLineEdit** rows[3][4] = {{&Xmin, &Xmax, &Xspacing, &Xnodes},
                              {&Ymin, &Ymax, &Yspacing, &Ynodes},
                              {&Zmin, &Zmax, &Zspacing, &Znodes}};
    const char* captions[3] = {"X (Easting):", "Y(Northing):", "Z(Elevation):"};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(captions[r]), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            auto* e = new QLineEdit;
            *rows[r][c] = e;
            grid->addWidget(e, r + 1, c + 1);
            if (c < 3) {
                // The text is set before the signal is connected, so ItemChange cannot run while
                // later edits and the buttons are still missing. The index counts three per axis:
                // Y spacing has r = 1 and c = 2, which gives 5.
                e->setText(QString::fromStdString(Edits[3 * r + c]));
                connect(e, &QLineEdit::textChanged, this, [this] { ItemChange(); });
            } else {
                // Written only by the form, in the button-face colour.
                e->setReadOnly(true);
                e->setBackgroundRole(QPalette::Button);
                e->setAutoFillBackground(true);
            }
        }
    }
    grid->addWidget(new QLabel("Total Nodes:"), 4, 3);
    TotalNodes = new QLineEdit;
    TotalNodes->setReadOnly(true);
    TotalNodes->setBackgroundRole(QPalette::Button);
    grid->addWidget(TotalNodes, 4, 4);
    OkButton = new QPushButton("&Ok");
    CancelButton = new QPushButton("&Cancel");
    HelpButton = new QPushButton("&Help");
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);
    auto* all = new QVBoxLayout(this);
    // The widgets above were created without a parent; adding their layouts to the form's own
    // layout makes the form their owner.
    all->addLayout(grid);
    all->addLayout(buttons);
    // First check, possible only now that all the widgets it writes to exist.
    ItemChange();
}

TSolid_Dimension_Edits TSolidModelDimensionsForm::Edits() const
{
    // This order must match the index 3 * r + c used when the constructor fills the edits.
    const QLineEdit* e[9] = {Xmin, Xmax, Xspacing, Ymin, Ymax, Yspacing, Zmin, Zmax, Zspacing};
    TSolid_Dimension_Edits out;
    for (int i = 0; i < 9; ++i) out[i] = e[i]->text().toStdString();
    return out;
}

void TSolidModelDimensionsForm::ItemChange()
{
    const TSolid_Dimension_Check c = Check_Solid_Dimension_Edits(Edits());
    QLineEdit* nodes[3] = {Xnodes, Ynodes, Znodes};
    // The node fields have no textChanged connection, so writing them does not start ItemChange
    // again.
    for (int a = 0; a < 3; ++a) nodes[a]->setText(QString::fromStdString(c.Nodes[a]));
    TotalNodes->setText(QString::fromStdString(c.Total));
    // An unusable lattice cannot be accepted.
    OkButton->setEnabled(c.Valid);
}

void TSolidModelDimensionsForm::OkButtonClick()
{
    // Checks again because a direct call does not pass through the disabled button.
    if (!Check_Solid_Dimension_Edits(Edits()).Valid) return;
    OK = true;
    accept();
}

void TSolidModelDimensionsForm::CancelButtonClick()
{
    OK = false;
    reject();
}

void TSolidModelDimensionsForm::HelpButtonClick() { Open_Help_Topic("solid_model_resolution.htm"); }

bool Run_Solid_Dimensions_Form(TSolid_Dimension_Edits& Edits)
{
    TSolidModelDimensionsForm form(Edits, QApplication::activeWindow());
    form.Update_Form();
    form.exec();
    // OK starts as false, so closing with Esc or the title bar counts as a cancel and leaves Edits
    // unchanged.
    if (!form.OK) return false;
    Edits = form.Edits();
    return true;
}
