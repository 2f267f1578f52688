#include "boreholes/ui/BoreholeSelect_Dialog.h"

#include "boreholes/Borehole_Questions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

TdlgBoreholeSelect::TdlgBoreholeSelect(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("dlgBoreholeSelect");
    setWindowTitle("Borehole Selection");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("Which Borehole would you like to use?", this);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    Label1->setPalette(p);
    layout->addWidget(Label1);
    const std::pair<QPushButton**, TModalResult> doors[] = {{&btnDoor1, mrAbort}, {&btnDoor2, mrRetry}, {&btnDoor3, mrIgnore}};
    int n = 0;
    for (const auto& [button, result] : doors) {
        *button = new QPushButton(QString("Door #%1").arg(++n), this);
        (*button)->setAutoDefault(false);
        layout->addWidget(*button);
        const TModalResult r = result;
        connect(*button, &QPushButton::clicked, this, [this, r] { done(r); });
    }
    cbSuppressDlg = new QCheckBox("Do the above for any remaining duplicates.", this);
    cbSuppressDlg->hide();
    layout->addWidget(cbSuppressDlg);
    connect(cbSuppressDlg, &QCheckBox::clicked, this, [this] { TaskDialogxVerificationClicked(); });
    FormCreate();
}

void TdlgBoreholeSelect::FormCreate() { Reset_Apply_To_All_Flag(); }

void TdlgBoreholeSelect::TaskDialogxVerificationClicked() { ToggleVerification(); }

TModalResult TdlgBoreholeSelect::Show_Modal()
{
    if (IDialogResponder* responder = Dialog_Responder()) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkTask;
        q.DlgType = mtCustom;
        q.Caption = windowTitle().toStdString();
        q.Text = Label1->text().toStdString();
        for (const auto& [b, r] : {std::pair{btnDoor1, mrAbort}, {btnDoor2, mrRetry}, {btnDoor3, mrIgnore}})
            q.CustomButtons.push_back({r, b->text().toStdString(), b->toolTip().toStdString()});
        if (!cbSuppressDlg->isHidden()) q.VerificationText = cbSuppressDlg->text().toStdString();
        const TDialogAnswer a = responder->Answer(q);
        if (a.VerificationChecked) TaskDialogxVerificationClicked();
        return a.ModalResult;
    }
    const int r = exec();
    return r == QDialog::Rejected ? mrCancel : r;
}

TModalResult Show_Borehole_Select_Window(const std::string& Name)
{
    TdlgBoreholeSelect dlg;
    dlg.setWindowTitle("Borehole Overwrite Options");
    dlg.btnDoor1->setText("Create New Record");
    dlg.btnDoor1->setToolTip("Create a new borehole record with a different name");
    dlg.btnDoor2->setText("Skip this Record");
    dlg.btnDoor2->setToolTip("Skip the import for this borehole, leave the existing borehole alone");
    dlg.btnDoor3->setText("Replace Existing Record");
    dlg.btnDoor3->setToolTip("Delete all existing data for this borehole and replace it with the import data");
    dlg.Label1->setText(QString::fromStdString("The Borehole '" + Name + "' already exists "));
    dlg.cbSuppressDlg->show();
    return dlg.Show_Modal();
}
