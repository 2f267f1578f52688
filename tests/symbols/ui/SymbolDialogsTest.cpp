// The line-type window and the pattern element options window: what OK, Apply, Close and Cancel
// leave in the line type or element, which rows show for which kind, and the redrawing of the
// samples and the paint box.

#include "tests/symbols/Symbols_Env.h"

#include "symbols/BaseGraphic.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/ui/PatGxOptionsForm.h"
#include "symbols/PatternLst.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace {

// TColor keeps red in the lowest byte and blue in the third, the reverse of the QRgb values
// compared below.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

// Runs f on the dialog of type D once it is up as the modal window.
template <typename D>
void When_Modal(std::function<void(D*)> f)
{
    // Allocated on the heap because this function returns before the dialog opens. The timer
    // deletes itself after its one useful tick.
    auto* t = new QTimer;
    t->setInterval(5);
    // The ticks are delivered by the dialog's own event loop, which is how f gets to run while the
    // opening call is still blocked. t and f are captured by value since the locals are gone by
    // then.
    QObject::connect(t, &QTimer::timeout, [t, f] {
        // With no modal window, or one of another type, the cast gives null and the timer simply
        // tries again 5 ms later.
        if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget())) {
            // Stopped before f runs, so an event loop started inside f cannot call it a second
            // time. deleteLater is used because this code is running from the timer's own signal.
            t->stop();
            t->deleteLater();
            f(d);
        }
    });
    t->start();
}

LType Line(int style, int width, TColor color, double wave)
{
    // The braces zero the fields first, so whatever SetLine leaves alone has a known value.
    // SetLine takes the colour first, unlike this helper.
    LType t{};
    t.SetLine(color, width, static_cast<TPenStyle>(style), wave);
    return t;
}

// This pixel lies on the sample's frame, which is red for the chosen sample and white for the
// others.
QRgb Frame_Pixel(const TLine_Sample_Image* s) { return s->Picture.pixel(2, 2); }
// The middle of the line, on its middle row.
QRgb Line_Pixel(const TLine_Sample_Image* s) { return s->Picture.pixel(54, 15); }

// Counts the paint events that reach the widget. Repaint requests may be merged and are delivered
// by the event loop, so callers process events and then check for an increase, not an exact
// number.
class TPaint_Counter : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

} // namespace

TEST(LineTypeDialog, OkTakesTheClickedSampleColourAndWave)
{
    // Style, width, colour and wave all differ from what is chosen below, so each check after OK
    // proves a transfer.
    LType t = Line(psDash, 3, Red, 0);
    When_Modal<TLineTypeDialog>([](TLineTypeDialog* d) {
        EXPECT_EQ(d->Line_Style, psDash);
        EXPECT_EQ(d->Line_Width, 3);
        EXPECT_TRUE(d->WavyLineCb->isVisibleTo(d));
        EXPECT_FALSE(d->WavyLineCb->isChecked());
        // The row is the style and the column the width less one: [3][1] is style 3, psDashDot,
        // with width 2.
        d->Samples[3][1]->OnClick();  // dash-dot, 2 pixels
        d->WavyLineCb->setChecked(true);
        d->ColorButton->SetValue(Blue);
        d->OkBtn->click();
    });
    ASSERT_TRUE(Edit_Line_Type(t, true));
    EXPECT_EQ(t.Style, psDashDot);
    EXPECT_EQ(t.Width, 2);
    EXPECT_EQ(t.Color, Blue);
    // The check box carries no amplitude of its own; checking it gives the window's fixed 1.2.
    EXPECT_DOUBLE_EQ(t.WavAmp, 1.2);
}

TEST(LineTypeDialog, WithoutTheWaveOptionOkGivesAStraightLine)
{
    // The amplitude 3.5 has to disappear: with the option hidden, OK writes 0 while style, width
    // and colour pass through unchanged.
    LType t = Line(psDot, 4, Red, 3.5);
    When_Modal<TLineTypeDialog>([](TLineTypeDialog* d) {
        EXPECT_FALSE(d->WavyLineCb->isVisibleTo(d));
        d->OkBtn->click();
    });
    ASSERT_TRUE(Edit_Line_Type(t, false));
    EXPECT_EQ(t.Style, psDot);
    EXPECT_EQ(t.Width, 4);
    EXPECT_EQ(t.Color, Red);
    EXPECT_EQ(t.WavAmp, 0);

    // Shown, a wavy type starts checked; left checked it comes back at the window's amplitude.
    t.WavAmp = 3.5;
    When_Modal<TLineTypeDialog>([](TLineTypeDialog* d) {
        EXPECT_TRUE(d->WavyLineCb->isChecked());
        d->OkBtn->click();
    });
    ASSERT_TRUE(Edit_Line_Type(t, true));
    EXPECT_DOUBLE_EQ(t.WavAmp, 1.2);
}

TEST(LineTypeDialog, CancelLeavesTheLineTypeAsItWas)
{
    // Every field set here differs from what the dialog is given before Cancel, so an edit written
    // too early would show in one of the checks.
    const LType before = Line(psDashDotDot, 5, Red, 1.2);
    LType t = before;
    When_Modal<TLineTypeDialog>([](TLineTypeDialog* d) {
        d->Samples[0][0]->OnClick();
        d->WavyLineCb->setChecked(false);
        d->ColorButton->SetValue(Blue);
        d->CancelBtn->click();
    });
    EXPECT_FALSE(Edit_Line_Type(t, true));
    EXPECT_EQ(t.Style, before.Style);
    EXPECT_EQ(t.Width, before.Width);
    EXPECT_EQ(t.Color, before.Color);
    EXPECT_EQ(t.WavAmp, before.WavAmp);
}

TEST(LineTypeDialog, LayoutNamesAndHints)
{
    TLineTypeDialog d;
    EXPECT_EQ(d.windowTitle(), "Select Line Properties ...");
    EXPECT_EQ(d.minimumSize(), d.maximumSize());  // not resizable
    EXPECT_EQ(d.Samples[0][0]->objectName(), "solid_01");
    EXPECT_EQ(d.Samples[0][0]->toolTip(), "Solid Line Style - 1 Pixel Wide");
    EXPECT_EQ(d.Samples[1][1]->objectName(), "dash_02");
    EXPECT_EQ(d.Samples[1][1]->toolTip(), "Dashed Line Style - 2 Pixels Wide");
    EXPECT_EQ(d.Samples[4][4]->objectName(), "dash_dot_dot_05");
    EXPECT_EQ(d.Samples[4][4]->toolTip(), "Dash-Dot-Dot Line Style - 5 Pixels Wide");
    // Samples are 109 by 30, repeat every 115 by 36 and start at 8, so the last one sits at (468,
    // 152).
    EXPECT_EQ(d.Samples[4][4]->geometry(), QRect(8 + 4 * 115, 8 + 4 * 36, 109, 30));
    EXPECT_EQ(d.Samples[4][4]->Width, 5);
    EXPECT_EQ(d.Samples[4][4]->Style, psDashDotDot);
    EXPECT_EQ(d.OkBtn->text(), "O&K");
    EXPECT_EQ(d.CancelBtn->text(), "&Cancel");
    EXPECT_EQ(d.WavyLineCb->text(), "Wavy Line");
    EXPECT_EQ(d.ColorButton->toolTip(), ":Click here to change the line color.");
}

TEST(LineTypeDialog, SamplesRedrawFromTheCurrentChoiceColourAndWave)
{
    TLineTypeDialog d;
    // The choice is set straight into the fields before the window is shown, and the first drawing
    // must already follow it.
    d.Line_Style = psDot;
    d.Line_Width = 3;
    d.ColorButton->SetValue(Red);
    d.show();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // Width 3 is column 2, so exactly one of the 25 samples should have the red frame.
            const bool chosen = r == psDot && c == 2;
            EXPECT_EQ(Frame_Pixel(d.Samples[r][c]), chosen ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << r << "," << c;
        }
    const QRgb solid_red = Line_Pixel(d.Samples[0][4]);
    // Limits are used instead of an exact colour, so a slightly blended pixel still passes.
    EXPECT_GT(qRed(solid_red), 200);
    EXPECT_LT(qBlue(solid_red), 60);

    // A click moves the red frame.
    d.Samples[0][4]->OnClick();
    // The click takes both values from the sample: row 0 gives the solid style and column 4 gives
    // width 5.
    EXPECT_EQ(d.Line_Style, psSolid);
    EXPECT_EQ(d.Line_Width, 5);
    EXPECT_EQ(Frame_Pixel(d.Samples[0][4]), qRgb(255, 0, 0));
    EXPECT_EQ(Frame_Pixel(d.Samples[psDot][2]), qRgb(255, 255, 255));

    // The colour and the wave redraw every sample.
    d.ColorButton->SetValue(Blue);
    // Column 3 is not the chosen sample, which shows that the new colour reaches the others too.
    const QRgb solid_blue = Line_Pixel(d.Samples[0][3]);
    EXPECT_GT(qBlue(solid_blue), 200);
    EXPECT_LT(qRed(solid_blue), 60);
    // QImage copies share their data only until one is changed, so this keeps the straight picture
    // after the sample is redrawn.
    const QImage straight = d.Samples[0][0]->Picture;
    d.WavyLineCb->setChecked(true);
    EXPECT_NE(d.Samples[0][0]->Picture, straight);
    d.WavyLineCb->setChecked(false);
    EXPECT_EQ(d.Samples[0][0]->Picture, straight);
}

namespace {

// The element gets its points and is then added to the list. Callers keep the list alive for as
// long as they use the returned pointer.
template <typename T>
T* Element(TPatternLst& list, std::vector<QPoint> pts)
{
    auto* g = new T(&list);
    for (const QPoint& p : pts) g->AddPoint(p);
    list.Add(g);
    return g;
}

} // namespace

TEST(PatGxOptions, RowsShownByKindAndTheHeightFitsThem)
{
    TPatternLst list;
    struct Case {
        TBaseGraphic* gx;
        // Expected visibility of the optional rows. The line width and the buttons show for every
        // kind.
        bool fill, smooth, size;
    } cases[] = {
        {Element<TPatLine>(list, {{0, 0}, {100, 100}}), false, true, false},
        {Element<TPatPoly>(list, {{0, 0}, {100, 100}, {0, 100}}), true, true, false},
        {Element<TPatCircle>(list, {{0, 0}, {100, 100}}), true, false, true},
        {Element<TPatRect>(list, {{0, 0}, {100, 100}}), true, false, true},
    };
    int line_height = 0, circle_height = 0;
    for (const Case& c : cases) {
        // A null paint box is accepted, and the tests that need no repaint pass one.
        TPatGxOptionsFrm f(c.gx, nullptr);
        f.show();
        EXPECT_EQ(f.windowTitle(), "Options");
        EXPECT_TRUE(f.LineWidthRow->isVisible()) << c.gx->gType;
        EXPECT_EQ(f.FillRow->isVisible(), c.fill) << c.gx->gType;
        EXPECT_EQ(f.SmoothRow->isVisible(), c.smooth) << c.gx->gType;
        EXPECT_EQ(f.SizeRow->isVisible(), c.size) << c.gx->gType;
        EXPECT_TRUE(f.ButtonRow->isVisible());
        int rows = 0;
        // Only visible rows are summed, so space still held for a hidden row would push the
        // difference over the limit below.
        for (QWidget* r : {f.LineWidthRow, f.FillRow, f.SmoothRow, f.SizeRow, f.ButtonRow})
            if (r->isVisible()) rows += r->sizeHint().height();
        EXPECT_LE(f.height() - rows, 12) << c.gx->gType;  // only the margins besides the rows
        if (c.gx->gType == gxLine) line_height = f.height();
        if (c.gx->gType == gxCircle) circle_height = f.height();
    }
    // A line shows three rows (width, smooth, buttons) and a circle four (width, fill, size,
    // buttons), so the circle's window must be taller.
    EXPECT_LT(line_height, circle_height);
}

TEST(PatGxOptions, ApplyRebuildsTheBoxAroundItsCentreAndRepaints)
{
    TPatternLst list;
    TPatCircle* c = Element<TPatCircle>(list, {{100, 200}, {500, 400}});
    TPaint_Counter pb;
    pb.resize(50, 50);
    pb.show();
    // Lets the first paint happen now, so that it is not counted as the effect of Apply.
    QApplication::processEvents();
    TPatGxOptionsFrm f(c, &pb);
    f.show();
    // The box is 400 by 200 pattern units and the fields show 4 and 2, so one unit in a field is
    // 100 in the pattern.
    EXPECT_DOUBLE_EQ(f.WidthEd->value(), 4);
    EXPECT_DOUBLE_EQ(f.HeightEd->value(), 2);
    EXPECT_FALSE(f.FillCb->isChecked());
    EXPECT_TRUE(f.LineWidthEd->isEnabled());

    f.WidthEd->setValue(2.5);
    f.HeightEd->setValue(1);
    f.LineWidthEd->setValue(4);
    f.FillCb->click();
    // A solid fill only disables the width field; the 4 entered before is still applied.
    EXPECT_FALSE(f.LineWidthEd->isEnabled());
    // Taken after the edits, so the increase is due to Apply.
    const int paints = pb.Paints;
    f.ApplyBtn->click();
    QApplication::processEvents();
    EXPECT_GT(pb.Paints, paints);
    // The centre (300, 300) stays. Width 2.5 is 250, half of it 125, giving x from 175 to 425;
    // height 1 is 100, giving y from 250 to 350.
    EXPECT_EQ(c->Vertices(0), QPoint(175, 250));
    EXPECT_EQ(c->Vertices(1), QPoint(425, 350));
    EXPECT_EQ(c->LineWidth, 4);
    EXPECT_EQ(c->FillStyle, fsSolid);

    // A box grown past the pattern's extent widens the extent.
    f.WidthEd->setValue(20);
    f.ApplyBtn->click();
    // Half of 2000 added to the centre at 300 gives 1300.
    EXPECT_EQ(c->Vertices(1).x(), 1300);
    EXPECT_GE(list.Size.x(), 1300);

    // Integer centre toward zero, halves of the size to even.
    TPatRect* r = Element<TPatRect>(list, {{-101, 0}, {0, 1}});
    TPatGxOptionsFrm g(r, nullptr);
    g.show();
    g.WidthEd->setValue(0.01);  // half width 0.5 rounds to 0
    g.HeightEd->setValue(0.03);
    g.Apply();
    // The centre is -101 / 2 = -50 and 1 / 2 = 0. Height 0.03 is 3 units, whose half, 1.5, rounds
    // to 2, so y runs from -2 to 2 while both x values stay at -50.
    EXPECT_EQ(r->Vertices(0), QPoint(-50, -2));
    EXPECT_EQ(r->Vertices(1), QPoint(-50, 2));
}

TEST(PatGxOptions, SmoothAndFillOfLinesAndPolygons)
{
    TPatternLst list;
    TPatPoly* p = Element<TPatPoly>(list, {{0, 0}, {100, 0}, {100, 100}});
    // Set before the window is created, because it fills its check boxes from the element at that
    // point.
    p->FillStyle = fsSolid;
    p->CatMull = true;
    TPatGxOptionsFrm f(p, nullptr);
    f.show();
    EXPECT_TRUE(f.FillCb->isChecked());
    EXPECT_TRUE(f.SmoothCb->isChecked());
    EXPECT_FALSE(f.LineWidthEd->isEnabled());
    f.FillCb->click();
    EXPECT_TRUE(f.LineWidthEd->isEnabled());
    f.SmoothCb->click();
    f.Apply();
    EXPECT_EQ(p->FillStyle, fsClear);
    EXPECT_FALSE(p->CatMull);
    // A polygon has no size row, so Apply must leave its points alone and not rebuild them as a
    // box of two.
    EXPECT_EQ(p->VCount(), 3);

    // A line has no fill row: its width stays editable and its fill style untouched.
    TPatLine* l = Element<TPatLine>(list, {{0, 0}, {100, 0}});
    // For a polygon a solid fill would disable the width field. A line must ignore it, and Apply
    // must not overwrite it.
    l->FillStyle = fsSolid;
    l->LineWidth = 7;
    TPatGxOptionsFrm g(l, nullptr);
    g.show();
    EXPECT_EQ(g.LineWidthEd->value(), 7);
    EXPECT_TRUE(g.LineWidthEd->isEnabled());
    g.SmoothCb->click();
    g.LineWidthEd->setValue(2);
    g.Apply();
    EXPECT_TRUE(l->CatMull);
    EXPECT_EQ(l->LineWidth, 2);
    EXPECT_EQ(l->FillStyle, fsSolid);
}

TEST(PatGxOptions, OkAppliesCloseKeepsOnlyWhatWasApplied)
{
    TPatternLst list;
    TPatRect* r = Element<TPatRect>(list, {{0, 0}, {200, 200}});

    When_Modal<TPatGxOptionsFrm>([](TPatGxOptionsFrm* f) {
        // The window opens at the point passed to Gx_Options.
        EXPECT_EQ(f->pos(), QPoint(40, 30));
        f->LineWidthEd->setValue(3);
        f->OkBtn->click();
    });
    EXPECT_TRUE(Gx_Options(*r, QPoint(40, 30), nullptr));
    EXPECT_EQ(r->LineWidth, 3);

    When_Modal<TPatGxOptionsFrm>([](TPatGxOptionsFrm* f) {
        f->LineWidthEd->setValue(5);
        f->CloseBtn->click();
    });
    EXPECT_FALSE(Gx_Options(*r, QPoint(0, 0), nullptr));
    // The 5 typed before Close was never applied, so the 3 from the first run remains.
    EXPECT_EQ(r->LineWidth, 3);

    When_Modal<TPatGxOptionsFrm>([](TPatGxOptionsFrm* f) {
        f->LineWidthEd->setValue(6);
        f->ApplyBtn->click();
        f->LineWidthEd->setValue(8);
        f->CloseBtn->click();
    });
    // The result tells how the window was closed, not whether the element changed: Apply had
    // already stored 6, and only the later 8 is dropped.
    EXPECT_FALSE(Gx_Options(*r, QPoint(0, 0), nullptr));
    EXPECT_EQ(r->LineWidth, 6);
    // Applying with the size untouched rebuilds the same box.
    EXPECT_EQ(r->Vertices(1), QPoint(200, 200));
}
