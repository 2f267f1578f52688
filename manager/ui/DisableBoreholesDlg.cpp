/*
 * Asks whether boreholes outside a dimension set are to be disabled, and applies the answer to the
 * open project. Query_Disable_Boreholes words the question, Show_Modal gets a Yes or No from the
 * window or from the dialog service, and FormClose stores the settings on Yes. The controls carry
 * the values throughout: FormCreate loads them from the settings, and both FormClose and the final
 * SetSubsiteBoreholes call read them back.
 */
#include "manager/ui/DisableBoreholesDlg.h"

#include "core/TextHelpers.h"
#include "database/ProjectDb.h"
#include "database/VnDmF.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdlgDisableBoreholes::TdlgDisableBoreholes(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("dlgDisableBoreholes");
    setWindowTitle("Disable Boreholes");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout();
    Label2 = new QLabel("Buffer Percent:", this);
    Label2->setToolTip("Increase the dimensions by buffer percent to determine boreholes to disable");
    edtBuffer = new QDoubleSpinBox(this);
    edtBuffer->setObjectName("edtBuffer");
    // The range has to be set before FormCreate loads the stored value: a spin box clamps to its
    // range, and with Qt's default maximum of 99.99 a stored 150 would be cut.
    edtBuffer->setRange(0, 100000);
    edtBuffer->setDecimals(2);
    edtBuffer->setSuffix("%");
    row->addWidget(Label2);
    row->addWidget(edtBuffer);
    row->addStretch();
    layout->addLayout(row);
    cbEnableBoreholes = new QCheckBox("Enable all boreholes inside the dimensions?", this);
    cbEnableBoreholes->setObjectName("cbEnableBoreholes");
    layout->addWidget(cbEnableBoreholes);
    pnlButton = new QWidget(this);
    auto* buttons = new QHBoxLayout(pnlButton);
    buttons->addStretch();
    btnYes = new QPushButton("&Yes", pnlButton);
    btnNo = new QPushButton("&No", pnlButton);
    btnYes->setDefault(true);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    layout->addWidget(pnlButton);
    // The buttons close with mrYes and mrNo instead of Qt's accept and reject codes, because
    // Show_Modal compares the result with mrYes.
    connect(btnYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(mrNo); });
    setFixedSize(sizeHint());
    FormCreate();
}

void TdlgDisableBoreholes::FormCreate()
{
    edtBuffer->setValue(Read_Opt_Float("SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 5));
    cbEnableBoreholes->setChecked(Read_Opt_Bool("SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", false));
}

// Show_Modal calls this itself after either path; it is not a Qt event handler. Any result but Yes
// leaves the stored settings as they were.
void TdlgDisableBoreholes::FormClose(TModalResult Result)
{
    if (Result != mrYes) return;
    Write_Opt_Double(nullptr, "SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", edtBuffer->value());
    Write_Opt_Bool(nullptr, "SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", cbEnableBoreholes->isChecked());
}

TModalResult TdlgDisableBoreholes::Show_Modal()
{
    TModalResult r = mrNo;
    // With a responder, in batch mode or without windows, exec could wait for a click that never
    // comes, so the same caption and text go out as a dialog question.
    if (Dialog_Responder() || Dialog_Batch_Mode() || !Dialog_Windows_Available()) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkMessage;
        q.DlgType = mtConfirmation;
        q.Caption = windowTitle().toStdString();
        q.Text = Label1->text().toStdString();
        q.Buttons = {mbYes, mbNo};
        r = Ask_Dialog(q).ModalResult == mrYes ? mrYes : mrNo;
    } else {
        // Escape or the close box ends exec with Qt's reject code, which becomes No here.
        r = exec() == mrYes ? mrYes : mrNo;
    }
    FormClose(r);
    return r;
}

bool Query_Disable_Boreholes(QWidget* Owner, const std::string& Dimension_Set_Name)
{
    TdlgDisableBoreholes dlg(Owner);
    if (Same_Text(Dimension_Set_Name, "Full Project"))
        dlg.Label1->setText("Disable all of the boreholes outside of the full project's dimensions?");
    else
        dlg.Label1->setText(QString::fromStdString(
            Format_Args("Disable all of the boreholes outside of the subsite \"%s\" dimensions?", {Dimension_Set_Name})));
    // On Yes, Show_Modal has stored the settings by now, even if the check below finds no open
    // database and nothing is applied.
    if (dlg.Show_Modal() != mrYes) return false;
    if (!dmf || !dmf->dmConnection.Connected() || !Project) {
        if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    // The dialog is closed but still in scope, so its controls can be read. The buffer is passed
    // as a percentage: 5 means 5 percent, not 0.05.
    SetSubsiteBoreholes(*dmf, *Project, dlg.edtBuffer->value(), dlg.cbEnableBoreholes->isChecked());
    return true;
}
