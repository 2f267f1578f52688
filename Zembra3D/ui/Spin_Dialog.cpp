/*
 * Builds a small modal form for the automatic rotation and moves its two values between the
 * settings store and the boxes. Show_Spin_Options fills the boxes after construction, so the
 * constructor's values are mere placeholders there, and it writes the store back when the dialog
 * ends as Accepted.
 */
#include "Zembra3D/ui/Spin_Dialog.h"

#include "settings/Help_Topics.h"
#include "settings/Settings.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

TSpinOpsDlg::TSpinOpsDlg(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Spin Options");
    auto* form = new QFormLayout(this);
    FPSEd = new QSpinBox(this);
    FPSEd->setRange(0, 1000);
    FPSEd->setValue(1);
    DegreesEd = new QDoubleSpinBox(this);
    // A spin box rounds to its decimals: a stored 0.126 is shown, and after OK saved, as 0.13.
    DegreesEd->setDecimals(2);
    DegreesEd->setRange(-360, 360);
    DegreesEd->setValue(0.1);
    form->addRow("Frames Per Second:", FPSEd);
    form->addRow("Degrees Per Frame:", DegreesEd);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);
    OKBtn->setDefault(true);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    form->addRow(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_spin.htm"); });
}

bool Show_Spin_Options(QWidget* Owner)
{
    TSpinOpsDlg dlg(Owner);
    // The box clamps what it is given to its range, so a stored 5000 appears as 1000.
    dlg.FPSEd->setValue(Read_Opt_Int("ANIMATOR", "FPS", 0));
    dlg.DegreesEd->setValue(Read_Opt_Float("ANIMATOR", "DEGREES_PER_FRAME", 0));
    if (dlg.exec() != QDialog::Accepted) return false;
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", dlg.FPSEd->value());
    Write_Opt_Real(nullptr, "ANIMATOR", "DEGREES_PER_FRAME", dlg.DegreesEd->value());
    return true;
}
