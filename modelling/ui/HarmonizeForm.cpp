/*
 * Lays out the notice from a THarmonize_Notice and turns the user's choice into a modal result.
 * done() carries mrOk or mrAbort out through exec(), and Run_Harmonize_Form turns any other result
 * into mrAbort. The check box is independent of that choice: it shows the stored setting at the
 * start and writes it back on a click, even if the user then aborts.
 */
#include "modelling/ui/HarmonizeForm.h"

#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Cell(const std::string& text, const char* background, QWidget* parent)
{
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QString("background-color: %1; padding: 2px 6px;").arg(background));
    return l;
}

}  // namespace

THarmonize_Form::THarmonize_Form(const THarmonize_Notice& Notice, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setObjectName("THarmonize_Form");
    // The class name as selector limits the white background and border to the form itself;
    // without it the child widgets would inherit both.
    setStyleSheet("THarmonize_Form { background: white; border: 1px solid gray; }");
    auto* layout = new QVBoxLayout(this);

    Error_Notice = new QLabel("ERROR", this);
    Error_Notice->setAlignment(Qt::AlignCenter);
    Error_Notice->setStyleSheet("background-color: red; color: white; font-weight: bold; padding: 4px;");
    layout->addWidget(Error_Notice);

    Description = new QLabel(QString::fromStdString(Notice.Description), this);
    Description->setWordWrap(true);
    Description->setAlignment(Qt::AlignCenter);
    layout->addWidget(Description);

    auto* summary = new QFrame(this);
    auto* grid = new QGridLayout(summary);
    // With no gaps between cells, the three cells of a row join into one coloured band.
    grid->setSpacing(0);
    int row = 0;
    for (const THarmonize_Row& r : Harmonize_Rows(Notice)) {
        // Even rows, starting with row 0, get the bluish shade and odd rows the yellowish one.
        const char* shade = row % 2 == 0 ? "#F4F4FF" : "#FFFFF0";
        grid->addWidget(Cell(r.Prompt, shade, summary), row, 0);
        grid->addWidget(Cell(r.A, shade, summary), row, 1);
        grid->addWidget(Cell(r.B, shade, summary), row, 2);
        ++row;
    }
    layout->addWidget(summary);

    OK_Label = new QLabel(QString::fromStdString(Notice.OK_Text), this);
    OK_Label->setWordWrap(true);
    OK_Label->setAlignment(Qt::AlignCenter);
    OK_Label->setCursor(Qt::PointingHandCursor);
    OK_Label->setStyleSheet("background-color: #E0FFFF; padding: 10px; border: 1px solid #A0D0D0;");
    // QLabel has no clicked signal, so the form watches the label's events and handles the mouse
    // release in eventFilter.
    OK_Label->installEventFilter(this);
    layout->addWidget(OK_Label);

    Abort_Button = new QPushButton("Abort", this);
    connect(Abort_Button, &QPushButton::clicked, this, [this] { done(mrAbort); });
    layout->addWidget(Abort_Button, 0, Qt::AlignRight);

    Auto_Resize = new QCheckBox(Harmonize_Check_Text, this);
    Auto_Resize->setChecked(Read_Opt_Bool("SYS", "AUTO_RESAMPLE", false));
    // clicked is emitted for user actions and not by setChecked, so showing the stored value
    // writes nothing back.
    connect(Auto_Resize, &QCheckBox::clicked, this, [this] { Auto_Resize_Click(); });
    layout->addWidget(Auto_Resize);

    auto* note = new QLabel(Harmonize_Note_Text, this);
    note->setWordWrap(true);
    layout->addWidget(note);
    resize(460, sizeHint().height());
}

void THarmonize_Form::OK_Label_OnClick() { done(mrOk); }

void THarmonize_Form::Auto_Resize_Click() { Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", Auto_Resize->isChecked()); }

bool THarmonize_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OK_Label && event->type() == QEvent::MouseButtonRelease) {
        OK_Label_OnClick();
        // Returning true ends the event here; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int Run_Harmonize_Form(const THarmonize_Notice& Notice)
{
    THarmonize_Form form(Notice, QApplication::activeWindow());
    const int r = form.exec();
    // Esc ends exec() with QDialog::Rejected, which must count as a refusal to resample.
    return r == mrOk ? mrOk : mrAbort;
}
