/*
 * Builds the two dialogs and the functions that run them. Both functions work alike: the caller's
 * values go into the boxes, exec runs, and the references are assigned only after acceptance, so
 * any other way out leaves them as they were.
 */
#include "Zembra3D/ui/Text_Size_Dialog.h"

#include "settings/Help_Topics.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Shared by both dialogs. The buttons come back through the reference parameters, which are the
// dialogs' own fields. The row has no parent yet: the caller must add it to a layout, which then
// owns it.
QHBoxLayout* Ok_Cancel(QDialog* d, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout;
    ok = new QPushButton("OK", d);
    cancel = new QPushButton("Cancel", d);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return row;
}

}  // namespace

TTextSizeDlg::TTextSizeDlg(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Set Text Size");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Text Size: ", this));
    SizeEd = new QSpinBox(this);
    // The minimum of 1 also applies to the incoming size, so 0 is shown as 1.
    SizeEd->setRange(1, std::numeric_limits<int>::max());
    SizeEd->setValue(10);
    row->addWidget(SizeEd);
    layout->addLayout(row);
    layout->addLayout(Ok_Cancel(this, OKBtn, CancelBtn));
}

TVOffsetFrm::TVOffsetFrm(QWidget* Owner) : QDialog(Owner, Qt::Tool)
{
    setWindowTitle("Offset");
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    // Holds the addresses of the three fields, so that one loop can create the boxes and assign
    // them.
    QDoubleSpinBox** boxes[3] = {&XOffsetEd, &YOffsetEd, &ZOffsetEd};
    const char* titles[3] = {"X Offset", "Y Offset", "Z Offset"};
    for (int i = 0; i < 3; ++i) {
        auto* g = new QGroupBox(titles[i], this);
        auto* row = new QHBoxLayout(g);
        *boxes[i] = new QDoubleSpinBox(g);
        (*boxes[i])->setRange(-1e12, 1e12);
        (*boxes[i])->setDecimals(6);
        row->addWidget(*boxes[i]);
        layout->addWidget(g);
    }
    ChildrenCb = new QCheckBox("&Apply to all children", this);
    ChildrenCb->setChecked(true);
    layout->addWidget(ChildrenCb);
    QHBoxLayout* buttons = Ok_Cancel(this, OKBtn, CancelBtn);
    // Help joins the shared row as a third button, after OK and Cancel.
    HelpBtn = new QPushButton("&Help", this);
    buttons->addWidget(HelpBtn);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_overview"); });
    layout->addLayout(buttons);
}

bool Show_Text_Size(int& Size, QWidget* Owner)
{
    // Without an owner the active window takes that part, so the dialog stays above it.
    TTextSizeDlg dlg(Owner ? Owner : QApplication::activeWindow());
    dlg.SizeEd->setValue(Size);
    if (dlg.exec() != QDialog::Accepted) return false;
    Size = dlg.SizeEd->value();
    return true;
}

// Apply_To_Children is output only: the box starts ticked whatever was passed in. The boxes hold
// six decimals, so OK hands back rounded offsets, 0.12345678 as 0.123457, even where nothing was
// typed.
bool Ask_Item_Offset(double& X, double& Y, double& Z, bool& Apply_To_Children, QWidget* Owner)
{
    TVOffsetFrm dlg(Owner);
    dlg.XOffsetEd->setValue(X);
    dlg.YOffsetEd->setValue(Y);
    dlg.ZOffsetEd->setValue(Z);
    if (dlg.exec() != QDialog::Accepted) return false;
    X = dlg.XOffsetEd->value();
    Y = dlg.YOffsetEd->value();
    Z = dlg.ZOffsetEd->value();
    Apply_To_Children = dlg.ChildrenCb->isChecked();
    return true;
}
