#include "boreholes/ui/DualStatus_Dialog.h"

#include "core/Cancellation.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TdlgDualStatus::TdlgDualStatus(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("dlgDualStatus");
    setWindowTitle("Status");
    setModal(false);
    QFont f("Segoe UI");
    f.setPixelSize(16);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlFieldProgress = new QLabel("Progress:", this);
    pnlFieldProgress->setFixedHeight(25);
    pnlFieldProgress->setAlignment(Qt::AlignCenter);
    layout->addWidget(pnlFieldProgress);

    pnlProgress1 = new QWidget(this);
    pnlProgress1->setFixedHeight(29);
    auto* row1 = new QHBoxLayout(pnlProgress1);
    row1->setContentsMargins(0, 0, 0, 0);
    pbFields = new QProgressBar(pnlProgress1);
    pbFields->setRange(0, 100);
    row1->addWidget(pbFields);
    layout->addWidget(pnlProgress1);

    pnlProgress2 = new QWidget(this);
    pnlProgress2->setFixedHeight(29);
    auto* row2 = new QHBoxLayout(pnlProgress2);
    row2->setContentsMargins(0, 0, 0, 0);
    lblProgress = new QLabel("Progress:", pnlProgress2);
    lblProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pbData = new QProgressBar(pnlProgress2);
    pbData->setRange(0, 100);
    row2->addWidget(lblProgress);
    row2->addWidget(pbData, 1);
    layout->addWidget(pnlProgress2);
    layout->addStretch();

    pnlBasel = new QWidget(this);
    pnlBasel->setFixedHeight(37);
    auto* row3 = new QHBoxLayout(pnlBasel);
    btnCancel = new QPushButton("Cancel", pnlBasel);
    btnCancel->setFixedWidth(100);
    row3->addWidget(btnCancel);
    row3->addStretch();
    layout->addWidget(pnlBasel);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    setFixedSize(676, 139);
    FormCreate();
}

void TdlgDualStatus::FormCreate() { DualMode = true; }

void TdlgDualStatus::Reset(bool Dual)
{
    pbFields->setValue(0);
    pbData->setValue(0);
    pnlFieldProgress->setText("Progress:");
    lblProgress->setVisible(Dual);
    pbData->setVisible(Dual);
    DualMode = Dual;
}

void TdlgDualStatus::InitDlgDouble() { Reset(true); }

void TdlgDualStatus::InitDlgSingle() { Reset(false); }

void TdlgDualStatus::UpdateStatus(int prg1, int prg2, const std::string& sts, bool& Aborted)
{
    pbFields->setValue(prg1);
    pnlFieldProgress->setText(QString::fromStdString(sts));
    if (DualMode) pbData->setValue(prg2);
    QApplication::processEvents();
    Aborted = Global_Abort_Requested();
}

void TdlgDualStatus::Fini()
{
    pbFields->setValue(100);
    pbData->setValue(100);
    pnlFieldProgress->setText("Overall Progress: Done");
    lblProgress->clear();
}

void TdlgDualStatus::btnCancelClick() { Request_Global_Abort(); }
