/*
 * Lets the user edit one grid's options on copies held in the form's fields.
 * Show_World_Grid_Options copies the options into the fields, showEvent moves the fields into the
 * controls, and OKBtnClick moves the controls back into the fields before accepting. The options
 * are then read from the fields, never from the controls, so a cancelled dialog has changed
 * nothing.
 */
#include "Zembra3D/ui/World_Grid_Ops_Form.h"

#include "core/Vector3.h"
#include "settings/Help_Topics.h"
#include "settings/ui/Color_Button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

TWorldGridOpsFrm::TWorldGridOpsFrm(QWidget* Owner, TZb3D_View* AFrame, const std::string& Caption)
    : QDialog(Owner), Frame(AFrame)
{
    setWindowTitle(QString::fromStdString("World Grid Options - " + Caption));
    // This replaces the whole set of flags, leaving a title bar with the system menu and close
    // button but no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Segoe UI"));

    auto* line = new QGroupBox("Line", this);
    auto* lg = new QGridLayout(line);
    LineColorBtn = new TvnColorButton(line);
    RowEd = new QSpinBox(line);
    ColEd = new QSpinBox(line);
    // At least one row and one column, so a count of 0 or less passed in is shown as 1.
    for (QSpinBox* s : {RowEd, ColEd}) s->setRange(1, 100000);
    lg->addWidget(new QLabel("Color:", line), 0, 0);
    lg->addWidget(LineColorBtn, 0, 1);
    lg->addWidget(new QLabel("Rows:", line), 1, 0);
    lg->addWidget(RowEd, 1, 1);
    lg->addWidget(new QLabel("Columns:", line), 2, 0);
    lg->addWidget(ColEd, 2, 1);

    auto* fill = new QGroupBox("Fill", this);
    auto* fg = new QGridLayout(fill);
    FillCb = new QCheckBox("&Enabled", fill);
    FillColorBtn = new TvnColorButton(fill);
    AlphaSldr = new QSlider(Qt::Horizontal, fill);
    AlphaSldr->setRange(0, 100);
    AlphaSldr->setTickInterval(5);
    AlphaSldr->setTickPosition(QSlider::TicksBelow);
    fg->addWidget(FillCb, 0, 0, 1, 3);
    fg->addWidget(FillColorBtn, 1, 0, 1, 3);
    fg->addWidget(new QLabel("Transparent", fill), 2, 0);
    fg->addWidget(AlphaSldr, 2, 1);
    fg->addWidget(new QLabel("Opaque", fill), 2, 2);
    connect(FillCb, &QCheckBox::clicked, this, [this] { FillCbClick(); });

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);
    OKBtn->setDefault(true);
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

    auto* top = new QHBoxLayout;
    top->addWidget(line);
    top->addWidget(fill, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
}

void TWorldGridOpsFrm::showEvent(QShowEvent* event)
{
    // The controls are loaded before the window appears. Fields must therefore be set between
    // construction and exec, and anything put straight into a control earlier is overwritten.
    FormShow();
    QDialog::showEvent(event);
}

void TWorldGridOpsFrm::FormShow()
{
    LineColorBtn->SetColor(T3DColor_To_Int(LineColor));
    FillColorBtn->SetColor(T3DColor_To_Int(FillColor));
    FillCb->setChecked(Filled);
    // Rounded rather than cut off: 0.29 * 100 is slightly below 29 in floating point, and a plain
    // cast would give 28. The slider holds whole percents, so 0.254 becomes 25 and returns as
    // 0.25.
    AlphaSldr->setValue(static_cast<int>(std::lround(Alpha * 100)));
    RowEd->setValue(Rows);
    ColEd->setValue(Columns);
    // setChecked does not raise clicked, so the enabling has to be brought in line here.
    UpdateFillControls();
}

void TWorldGridOpsFrm::UpdateFillControls()
{
    FillColorBtn->setEnabled(FillCb->isChecked());
    AlphaSldr->setEnabled(FillCb->isChecked());
}

void TWorldGridOpsFrm::FillCbClick() { UpdateFillControls(); }

void TWorldGridOpsFrm::HelpBtnClick() { Open_Help_Topic("zb3d_ref_grids"); }

void TWorldGridOpsFrm::OKBtnClick()
{
    LineColor = Int_To_3DColor(LineColorBtn->Color());
    FillColor = Int_To_3DColor(FillColorBtn->Color());
    // The opacity of the fill is kept in the separate Alpha field; both colours themselves stay
    // fully opaque.
    LineColor.Alpha = FillColor.Alpha = 1;
    Filled = FillCb->isChecked();
    // The inverse of the step in FormShow: a slider at 20 gives 0.2.
    Alpha = AlphaSldr->value() / 100.0;
    Rows = RowEd->value();
    Columns = ColEd->value();
    if (Frame) Frame->fSaved = false;
    accept();
}

bool Show_World_Grid_Options(QWidget* Owner, TZb3D_View* Frame, const std::string& Caption, TGridOpRec& Options)
{
    // Options is written only after exec has returned Accepted, so an exception thrown while the
    // form is built or running leaves it unchanged and looks to the caller like Cancel.
    try {
        TWorldGridOpsFrm form(Owner, Frame, Caption);
        form.LineColor = Options.LineColor;
        form.Filled = Options.Filled;
        form.FillColor = Options.FillColor;
        form.Alpha = Options.Alpha;
        form.Columns = Options.Columns;
        form.Rows = Options.Rows;
        if (form.exec() != QDialog::Accepted) return false;
        Options.LineColor = form.LineColor;
        Options.Filled = form.Filled;
        Options.FillColor = form.FillColor;
        Options.Alpha = form.Alpha;
        Options.Columns = form.Columns;
        Options.Rows = form.Rows;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
