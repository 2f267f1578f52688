#include "Zembra3D/ui/Dialog_Rows.h"

#include "platform/Dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QHBoxLayout* Dialog_Button_Row(QDialog* d, QVBoxLayout* into, QPushButton*& ok, QPushButton*& cancel,
                               QPushButton*& help, const char* cancel_caption)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new QPushButton("OK", d);
    cancel = new QPushButton(cancel_caption, d);
    help = new QPushButton("&Help", d);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    into->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return row;
}

void Paint_Colour_Button(QPushButton* b, TColor c)
{
    b->setStyleSheet(QString("background-color: rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

bool Choose_Colour(TColor& c)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkColor;
    q.Color = static_cast<std::int32_t>(c);
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return false;
    c = static_cast<TColor>(a.Color);
    return true;
}
