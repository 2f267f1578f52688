/*
 * Edits the properties of one pattern element in place. The element's kind decides which rows are
 * shown; Form_Show copies the element into the controls at each showing, and Apply copies the
 * controls back and repaints the paint box. Apply can run many times while the window is open, and
 * nothing here restores the earlier values. The element must outlive the window, which holds only
 * a pointer to it.
 */
#include "symbols/ui/PatGxOptionsForm.h"

#include "symbols/BaseGraphic.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each row is a widget of its own, so that hiding it removes the label and controls together. The
// row's layout is returned through line, which the constructor reuses for the next row. A null
// label adds none, as for the buttons.
QWidget* Row(QWidget* parent, QVBoxLayout* rows, const char* label, QHBoxLayout*& line)
{
    auto* panel = new QWidget(parent);
    line = new QHBoxLayout(panel);
    line->setContentsMargins(8, 2, 8, 2);
    if (label) {
        auto* l = new QLabel(label, panel);
        l->setMinimumWidth(70);
        line->addWidget(l);
    }
    rows->addWidget(panel);
    return panel;
}

// One unit is a hundred design units, so two decimals reach a single design unit and the limit of
// 100 stands for 10000.
QDoubleSpinBox* Size_Edit(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setDecimals(2);
    e->setRange(0, 100);
    e->setSingleStep(1);  // page keys step ten times as far
    return e;
}

// Null for an element that is not a TPatLine, so it serves both as a test and as access to
// CatMull.
TPatLine* As_Line(TBaseGraphic* gx) { return dynamic_cast<TPatLine*>(gx); }

} // namespace

TPatGxOptionsFrm::TPatGxOptionsFrm(TBaseGraphic* gx, QWidget* pb, QWidget* Parent)
    : QDialog(Parent), gx(gx), pb(pb)
{
    setWindowTitle("Options");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    QHBoxLayout* line = nullptr;

    LineWidthRow = Row(this, rows, "Line Width:", line);
    LineWidthEd = new QSpinBox(LineWidthRow);
    LineWidthEd->setRange(1, 9);
    LineWidthEd->setValue(1);
    line->addWidget(LineWidthEd);
    line->addStretch(1);

    FillRow = Row(this, rows, "Solid Fill:", line);
    FillCb = new QCheckBox(FillRow);
    line->addWidget(FillCb);
    line->addStretch(1);

    SmoothRow = Row(this, rows, "Smooth:", line);
    SmoothCb = new QCheckBox(SmoothRow);
    line->addWidget(SmoothCb);
    line->addStretch(1);

    SizeRow = Row(this, rows, "Size:", line);
    WidthEd = Size_Edit(SizeRow);
    HeightEd = Size_Edit(SizeRow);
    line->addWidget(new QLabel("Width:", SizeRow));
    line->addWidget(WidthEd);
    line->addWidget(new QLabel("Height:", SizeRow));
    line->addWidget(HeightEd);
    line->addStretch(1);

    ButtonRow = Row(this, rows, nullptr, line);
    OkBtn = new QPushButton("OK", ButtonRow);
    OkBtn->setDefault(true);
    CloseBtn = new QPushButton("&Close", ButtonRow);
    ApplyBtn = new QPushButton("&Apply", ButtonRow);
    line->addStretch(1);
    line->addWidget(OkBtn);
    line->addWidget(CloseBtn);
    line->addWidget(ApplyBtn);

    FillRow->setVisible(Fill_Shown());
    SmoothRow->setVisible(Smooth_Shown());
    SizeRow->setVisible(Size_Shown());

    // clicked is sent for user clicks, not for setChecked, so Form_Show has to call
    // Update_Line_Width_Enabled itself.
    connect(FillCb, &QCheckBox::clicked, this, [this] { Update_Line_Width_Enabled(); });
    connect(SmoothCb, &QCheckBox::clicked, this, [this] { Update_Line_Width_Enabled(); });
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { Apply(); });
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    // Close only ends the dialog; what Apply has already written stays in the element.
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPatGxOptionsFrm::Fill_Shown() const
{
    return gx && (gx->gType == gxCircle || gx->gType == gxRect || gx->gType == gxPoly);
}

bool TPatGxOptionsFrm::Smooth_Shown() const { return gx && As_Line(gx); }

bool TPatGxOptionsFrm::Size_Shown() const { return gx && (gx->gType == gxCircle || gx->gType == gxRect); }

void TPatGxOptionsFrm::Update_Line_Width_Enabled()
{
    // Where the fill row is hidden, the state of FillCb is ignored and the width stays editable.
    LineWidthEd->setEnabled(!Fill_Shown() || !FillCb->isChecked());
}

void TPatGxOptionsFrm::Form_Show()
{
    if (!gx) return;
    LineWidthEd->setValue(gx->LineWidth);
    if (TPatLine* l = As_Line(gx)) SmoothCb->setChecked(l->CatMull);
    FillCb->setChecked(gx->FillStyle == fsSolid);
    if (gx->VCount() >= 2) {
        // Vertices 0 and 1 are read as opposite corners. With x at 200 and 1450 the width shown is
        // 1250 / 100 = 12.50.
        WidthEd->setValue((gx->Vertices(1).x() - gx->Vertices(0).x()) / 100.0);
        HeightEd->setValue((gx->Vertices(1).y() - gx->Vertices(0).y()) / 100.0);
    }
    Update_Line_Width_Enabled();
    int h = 0;
    // isHidden() tells whether the row itself was hidden, whatever the state of the window, so the
    // sum is right before the dialog is on screen.
    for (QWidget* row : {LineWidthRow, FillRow, SmoothRow, SizeRow, ButtonRow})
        if (!row->isHidden()) h += row->sizeHint().height();
    const QMargins m = layout()->contentsMargins();
    setFixedHeight(h + m.top() + m.bottom());
}

void TPatGxOptionsFrm::Apply()
{
    if (!gx) return;
    // Written even while the edit is disabled by a solid fill. The spin box keeps the value within
    // 1 to 9.
    gx->LineWidth = LineWidthEd->value();
    if (Fill_Shown()) gx->FillStyle = FillCb->isChecked() ? fsSolid : fsClear;
    if (Smooth_Shown()) As_Line(gx)->CatMull = SmoothCb->isChecked();
    if (Size_Shown() && gx->VCount() >= 2) {
        const QPoint p0 = gx->Vertices(0), p1 = gx->Vertices(1);
        // The box grows or shrinks around its centre. With x at 100 and 500 and a new width of 6,
        // cx is 300 and w is 300, so the corners move to 0 and 600.
        const int cx = (p0.x() + p1.x()) / 2;
        const int cy = (p0.y() + p1.y()) / 2;
        // Halves round to even, as everywhere in the pattern code.
        const int w = static_cast<int>(std::nearbyint(WidthEd->value() * 100 / 2));
        const int h = static_cast<int>(std::nearbyint(HeightEd->value() * 100 / 2));
        gx->SetVertices(0, QPoint(cx - w, cy - h));
        gx->SetVertices(1, QPoint(cx + w, cy + h));
        // A box grown past the pattern's extent would be cut off when the pattern is tiled.
        gx->UpdateSize(gx->Vertices(0));
        gx->UpdateSize(gx->Vertices(1));
    }
    if (pb) pb->update();
}

void TPatGxOptionsFrm::showEvent(QShowEvent* e)
{
    Form_Show();
    QDialog::showEvent(e);
}

bool Gx_Options(TBaseGraphic& gx, const QPoint& Pt, QWidget* Pb)
{
    TPatGxOptionsFrm f(&gx, Pb, Pb ? Pb->window() : nullptr);
    f.move(Pt);
    // False does not mean that the element is unchanged: Apply followed by Close also ends here.
    return f.exec() == QDialog::Accepted;
}
