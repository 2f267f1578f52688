/*
 * Asks for one of three ways of counting inclinations and turns a click straight into the modal
 * result. The radio buttons carry their offsets in degrees as group ids. The click handler picks
 * the project or the import path by import_mode_, hands fOffset and the clicked id to a survey
 * function and passes its answer to done, so no OK button is needed. SetOffset only shows a choice
 * and runs neither path.
 */
#include "database/ui/SurveyFormat_Dialog.h"

#include "database/Survey_Format.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TdlgSurveyFormat::TdlgSurveyFormat(QWidget* Parent, Tdmf* Dm) : QDialog(Parent), dm_(Dm)
{
    setObjectName("dlgSurveyFormat");
    setWindowTitle("Survey Axis Orientation");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFrame(this);
    top->setAutoFillBackground(true);
    QPalette white = top->palette();
    white.setColor(QPalette::Window, Qt::white);
    top->setPalette(white);
    auto* top_layout = new QVBoxLayout(top);
    lblHeading = new QLabel("This dialog determines how degrees of Inclination are measured.", top);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() + 2);
    lblHeading->setFont(big);
    QPalette navy = lblHeading->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblHeading->setPalette(navy);
    top_layout->addWidget(lblHeading);
    layout->addWidget(top);

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    const struct {
        QRadioButton** button;
        int tag;
        const char* label;
        const char* line;
    } conventions[] = {
        {&btnTag000, 0, "Negatively from the horizontal", "(-90\u00B0 = straight down, 0\u00B0 = horizontal, +90\u00B0 = straight up)"},
        {&btnTag180, 180, "Positively from the horizontal", "(+90\u00B0 = straight down, 0\u00B0 = horizontal, -90\u00B0 = straight up)"},
        {&btnTag090, 90, "Positively from the vertical", "(0\u00B0 = straight down, +90\u00B0 = horizontal, +180\u00B0 = straight up)"},
    };
    for (const auto& c : conventions) {
        *c.button = new QRadioButton(QString::fromUtf8(c.label), this);
        QFont bold = (*c.button)->font();
        bold.setBold(true);
        (*c.button)->setFont(bold);
        layout->addWidget(*c.button);
        auto* line = new QLabel(QString::fromUtf8(c.line), this);
        line->setIndent(24);
        layout->addWidget(line);
        group_->addButton(*c.button, c.tag);
    }
    // The mode is read at the click, not here, so Set_Import_Mode takes effect although it is
    // called after construction.
    connect(group_, &QButtonGroup::idClicked, this, [this](int tag) {
        if (import_mode_) Button2Click(tag);
        else ButtonClick(tag);
    });
    auto* bottom = new QHBoxLayout;
    btnCancel = new QPushButton("Cancel", this);
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgSurveyFormat::reject);
}

void TdlgSurveyFormat::SetOffset(int Value)
{
    fOffset = Value;
    // An exclusive group does not let its pressed button be unchecked. Without lifting that, a
    // value such as 45, which matches no id, would leave the old button pressed. setChecked does
    // not emit idClicked, so no command runs.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons()) b->setChecked(group_->id(b) == Value);
    group_->setExclusive(true);
}

void TdlgSurveyFormat::Set_Import_Mode() { import_mode_ = true; }

void TdlgSurveyFormat::ButtonClick(int Tag)
{
    Tdmf* dm = dm_ ? dm_ : dmf;
    // done is not reached after an exception, so the dialog stays open.
    if (!dm) throw EInvalidOperation("The borehole database module is not open.");
    done(Survey_Axis_Button_Click(*dm, fOffset, Tag));
}

void TdlgSurveyFormat::Button2Click(int Tag) { done(Survey_Import_Button_Click(fOffset, Tag)); }

// fOffset is public and may have been written directly; showing the dialog brings the buttons in
// line with it.
void TdlgSurveyFormat::FormShow() { SetOffset(fOffset); }

void TdlgSurveyFormat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Escape and the window's close button come through here too and end with mrCancel, like the
// Cancel button.
void TdlgSurveyFormat::reject() { done(mrCancel); }
