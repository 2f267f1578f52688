#include "compilers/ui/HistRang.h"
#include "compilers/ui/Local_Origin_Dialog.h"

#include "compilers/solid/Pick_Slice.h"
#include "compilers/common/Histogram.h"
#include "compilers/ui/Compiler_Frames.h"
#include "compilers/ui/Contour_Options_Dialog.h"
#include "compilers/ui/Grid_Fault_Flag.h"
#include "compilers/ui/Pick_Slice_Form.h"
#include "compilers/ui/Picker_Form.h"
#include "compilers/ui/VN_Error_Message_Form.h"
#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "Frames/ui/File_Frames.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Six(double v)
{
    std::string t = Float_To_Fixed_Text(v, 6, User_Format);
    const std::string& sep = User_Format.DecimalSeparator;
    if (t.find(sep) != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (t.size() >= sep.size() && t.compare(t.size() - sep.size(), sep.size(), sep) == 0) t.erase(t.size() - sep.size());
    }
    return QString::fromStdString(t);
}

bool Read(const QLineEdit* e, double& v) { return Try_Text_To_Float(e->text().toStdString(), v) && std::isfinite(v); }

void Focus(QLineEdit* e)
{
    e->setFocus();
    e->selectAll();
}

}  // namespace

THistRangeFrm::THistRangeFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Set Histogram Range");
    auto* form = new QFormLayout;
    Minimum = new QLineEdit(this);
    Maximum = new QLineEdit(this);
    BinSize = new QLineEdit(this);
    Minimum->setToolTip("Set the minimum starting value for the data set.");
    Maximum->setToolTip("Set the maximum ending value for the data set. This number may be automatically overridden.");
    form->addRow("Minimum:", Minimum);
    form->addRow("Maximum:", Maximum);
    form->addRow("Bin Size:", BinSize);
    OK_Button = new QPushButton("OK", this);
    Cancel_Button = new QPushButton("Cancel", this);
    OK_Button->setDefault(true);
    connect(OK_Button, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void THistRangeFrm::Show_Values()
{
    Minimum->setText(Six(OrigMin));
    Maximum->setText(Six(OrigMax));
    BinSize->setText(Six(OrigBinSize));
}

void THistRangeFrm::OK_Click()
{
    double lo = 0, hi = 0, size = 0;
    if (!Read(Minimum, lo) || !Read(Maximum, hi) || lo >= hi) {
        QApplication::beep();
        Focus(Minimum);
        return;
    }
    if (lo > OrigMin + 1e-6 || hi < OrigMax - 1e-6) {
        if (Message_Dlg("Your range settings are smaller than the data set. Do you want to continue?", mtConfirmation,
                        mbYesNo) != mrYes) {
            Minimum->setText(Six(OrigMin));
            Maximum->setText(Six(OrigMax));
            Focus(Minimum);
            return;
        }
    }
    if (!Read(BinSize, size) || !(size > 0)) {
        Message_Dlg("Bin Size must be greater than 0", mtInformation, {mbOK});
        Focus(BinSize);
        return;
    }
    OrigMin = lo;
    OrigMax = hi;
    OrigBinSize = size;
    accept();
}

bool Run_Histogram_Range_Dialog(double& lo, double& hi, double& width)
{
    THistRangeFrm d(QApplication::activeWindow());
    d.OrigMin = lo;
    d.OrigMax = hi;
    d.OrigBinSize = width;
    d.Show_Values();
    if (d.exec() != QDialog::Accepted) return false;
    lo = d.OrigMin;
    hi = d.OrigMax;
    width = d.OrigBinSize;
    return true;
}

void Install_Compilers_UI()
{
    Set_Histogram_Range_Dialog(Run_Histogram_Range_Dialog);
    Set_Contour_Interval_Dialog(Run_Contour_Options_Dialog);
    Set_Warning_Message_Form(Run_Warning_Message_Form);
    Install_Local_Origin_Dialog();
    Install_Picker_Window();
    Set_Pick_Slice_Window(Run_Pick_Slice_Form);
    Register_Compiler_Frames();
    Set_Grid_Fault_Flag_Adder([](TBase_Frame& Frame, QWidget* Panel) { AddGridFaultFlag(Panel, Frame); });
}
