// The option windows of raster images, grids and date bars under the offscreen platform: they
// show their item, store it on Apply, refuse what they must, and run modally from EditOptions.

#include "tests/plot2d/ItemTestSupport.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ui/ModBitmap.h"
#include "plot2d/ui/ModDateBar.h"
#include "plot2d/ui/ModGrid.h"
#include "plot2d/ZbDateBar.h"
#include "plot2d/ZbGrid.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRaster.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// Black and Wide differ only in their second field, 1 against 2. The grid fixtures give Black to
// the minor lines and Wide to the major ones, so the two kinds stay distinct.
const LType Black{psSolid, 1, 0, 0};
const LType Wide{psSolid, 2, 0, 0};

// Counts replot requests by swapping in its own set of item dialog hooks for as long as it lives.
// Each test declares it first, so it is destroyed last, after the windows and documents that may
// still call the hook.
class Replots {
public:
    Replots()
    {
        // Only Replot_Viewer is filled in. The other hooks keep their default state while a test
        // runs.
        TItem_Dialogs d;
        // The lambda holds this, so the object must stay where it was built until the destructor
        // has taken the hook out again.
        d.Replot_Viewer = [this](QWidget*) { ++count; };
        old_ = Set_Item_Dialogs(d);
    }
    // Puts back the set that Set_Item_Dialogs returned in the constructor. Without this the global
    // hook would keep pointing at a dead counter.
    ~Replots() { Set_Item_Dialogs(old_); }
    int count = 0;

private:
    TItem_Dialogs old_;
};

// Collects the names in index order, so the position of a name in the result is the layer number
// that the items store.
std::vector<std::string> Layer_Names(const TGPrime& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        names.push_back(doc.Header().GetLayerName(i));
    return names;
}

// Queues an action for the next modal option window. Call it before EditOptions, because that call
// does not return until the window closes; the action then runs inside the modal event loop and
// must close the window itself.
void When_Shown(std::function<void(TItem_Option_Window&)> action)
{
    // A zero timer fires only once an event loop runs, which here is the window's own. The action
    // is captured by copy because When_Shown has returned by then.
    QTimer::singleShot(0, [action] {
        // The cast gives null both when no modal widget is active and when the active one is of
        // another type, so the single test below covers both cases.
        auto* w = dynamic_cast<TItem_Option_Window*>(QApplication::activeModalWidget());
        if (!w) {
            ADD_FAILURE() << "no option window is showing";
            // Rejecting each top-level dialog ends whatever modal loop is running. Otherwise the
            // test would hang after the failure instead of reporting it.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top))
                    d->reject();
            return;
        }
        action(*w);
    });
}

// Makes a one-colour picture. The tests use its size, not its content: width and height come back
// in the clip edits and in the raster's size.
QImage Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is saved or encoded.
    img.fill(qRgb(10, 20, 30));
    return img;
}

}  // namespace

TEST(PlotItemWindows, RasterWindowRefusesApplyWithoutPicture)
{
    Replots replots;
    TGPrime doc;
    // These bytes cannot be decoded as an image, so the raster item is created but holds no
    // picture, which is the state that Apply has to refuse.
    TMemoryStream junk("not a picture");
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "old.png", 1, 2, 11, 8, &junk,
        {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border = true, .Border_Style = Black});
    ASSERT_FALSE(r->Has_Picture());
    TModBitmapForm w(*r, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Raster (Bitmap) Attributes");
    // An edit that would show up if the refused Apply stored anything: the corner must still be 1
    // afterwards, not 50.
    w.Location->XMin->SetValue(50);
    {
        // The warning goes through the message window of the program.
        TempFolder tmp;
        // The two paths lie in the temporary folder, which is declared first in this block.
        // Free_Devavu therefore runs before the folder is removed.
        Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkTask, "No image has been selected.", mrOk);
        EXPECT_FALSE(w.Apply());
        script.Verify();
        Free_Devavu();
    }
    // A refused Apply leaves the window unapplied and asks for no replot.
    EXPECT_FALSE(w.Applied());
    EXPECT_EQ(replots.count, 0);
    EXPECT_EQ(r->GetVertex(0).X, 1);  // nothing stored
}

TEST(PlotItemWindows, RasterWindowLoadsAndApplies)
{
    Replots replots;
    TempFolder tmp;
    ASSERT_TRUE(Picture(12, 9).save(QString::fromStdString(tmp.file("new.png"))));
    TGPrime doc;
    // The raster goes on a layer of its own, so the layer combo has to look up the item's layer
    // and cannot pass by showing the first one.
    const std::int64_t photos = doc.Save_Layer("Photos", true, false, -1);
    TMemoryStream png(Png_Bytes(Picture(6, 4)));
    // The Left of -1 marks a clip rectangle that was never set. The window then ignores the 1, 5
    // and 3 beside it and shows the whole 6 by 4 picture.
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(&doc, photos, "old.png", 1, 2, 11, 8, &png,
                                                   {.Clipped = true,
                                                    .Clipping_Rectangle = TRect{-1, 1, 5, 3},
                                                    .Border = true,
                                                    .Border_Style = Black,
                                                    .Opacity = 40});
    TModBitmapForm w(*r, Layer_Names(doc), nullptr);
    // Shown: corners, the clip edits with Left at least 0, opacity rather than a colour.
    EXPECT_EQ(w.Location->Layer->currentText(), "Photos");
    EXPECT_EQ(w.Location->XMin->text(), "1");
    EXPECT_EQ(w.Location->YMax->text(), "8");
    EXPECT_EQ(w.Location->YMin->text(), "2");
    EXPECT_TRUE(w.ClipImageCb->isChecked());
    EXPECT_EQ(w.ClipXminEd->value(), 0);  // a clip rectangle never set became the whole picture
    // The height of the picture, 4, and not the 3 passed in the options.
    EXPECT_EQ(w.ClipYMaxEd->value(), 4);
    // The item has an opacity of 40 and no transparent colour, so the opacity button is chosen and
    // the colour button is disabled.
    EXPECT_TRUE(w.OpacityRb->isChecked());
    EXPECT_TRUE(w.OpacityEd->isEnabled());
    EXPECT_FALSE(w.TransparentColorBtn->isEnabled());
    EXPECT_EQ(w.OpacityEd->value(), 40);
    EXPECT_EQ(w.FileName, "old.png");

    // The file dialog gives a new picture; the pixel edits follow it.
    {
        // The scripted answer stands in for the file dialog, so it must be queued before the click
        // that opens it.
        TScriptedDialogs script;
        TDialogAnswer a;
        a.ModalResult = mrOk;
        a.Value = tmp.file("new.png");
        a.Files = {a.Value};
        script.Expect(TDialogKind::dkOpenFile, "", a);
        w.LoadImageBtn->click();
        script.Verify();
        // An assertion rather than an expectation, because the next line reads the first entry.
        ASSERT_FALSE(script.Asked().empty());
        EXPECT_EQ(script.Asked()[0].Filter, "Pictures|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff");
    }
    // Loading the 12 by 9 picture resets the clip edits from 6 by 4 to the new full size.
    EXPECT_EQ(w.ClipXMaxEd->value(), 12);
    EXPECT_EQ(w.ClipYMaxEd->value(), 9);
    w.ClipXminEd->setValue(10);  // the other way round: stored normalised
    w.ClipXMaxEd->setValue(2);
    // Checking one radio button unchecks the other, and the enabled state of the two inputs
    // follows at once, before Apply.
    w.TransparentColorRb->setChecked(true);
    EXPECT_FALSE(w.OpacityEd->isEnabled());
    w.TransparentColorBtn->SetColor(0x00FF00);
    w.Location->XMax->SetValue(30);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(replots.count, 1);
    EXPECT_EQ(r->fFilename, tmp.file("new.png"));
    EXPECT_EQ(r->raster->size(), QSize(12, 9));
    // The edits held 10 and 2 for the left and right sides. They are swapped to 2 and 10, while
    // top and bottom keep the full height of 0 to 9.
    EXPECT_EQ(r->fClippingRect, (TRect{2, 0, 10, 9}));
    // The raster keeps its corners as left with top, then right with bottom: XMin 1 with YMax 8,
    // then the edited XMax 30 with YMin 2.
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(1, 8)(30, 2)");
    EXPECT_EQ(r->fTransparentColor, 0x00FF00);
    // The opacity edit still held 40, but choosing a transparent colour stores full opacity, so
    // the two settings exclude each other.
    EXPECT_EQ(r->Opacity(), 100);
    // Apply also refreshes the item's bounds, not just its corners.
    EXPECT_EQ(r->Bounds().X_Max, 30);

    // Back to an opacity: no transparent colour.
    w.OpacityRb->setChecked(true);
    w.OpacityEd->setValue(25);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(r->fTransparentColor, -1);
    EXPECT_EQ(r->Opacity(), 25);
}

TEST(PlotItemWindows, GridWindowLoadsAndApplies)
{
    Replots replots;
    TGPrime doc;
    // Plot_Minor_Horizontal is left out on purpose, which is why its check box must start cleared
    // while the other three flags are set.
    TZbGrid* g = TZbObjectFactory::Save_Grid(&doc, 0, 0, 100, 0, 50,
                                             {.X_Minor_Spacing = 5,
                                              .X_Major_Spacing = 10,
                                              .Y_Minor_Spacing = 2.5,
                                              .Y_Major_Spacing = 12.5,
                                              .Plot_Major_Horizontal = true,
                                              .Plot_Major_Vertical = true,
                                              .Plot_Minor_Vertical = true,
                                              .X_Minor_Style = Black,
                                              .X_Major_Style = Wide,
                                              .Y_Minor_Style = Black,
                                              .Y_Major_Style = Wide});
    TModGridForm w(*g, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Grid Attributes");
    EXPECT_EQ(w.XMinorSpacing->text(), "5");
    EXPECT_EQ(w.YMinorSpacing->text(), "2.5");
    EXPECT_FALSE(w.PlotMinorHor->isChecked());
    EXPECT_TRUE(w.XMajorSpacing->isEnabled());
    EXPECT_EQ(w.Location->XMax->text(), "100");
    EXPECT_EQ(w.Location->YMax->text(), "50");
    // Automatic spacing disables all four spacing edits, though they keep their values.
    w.Automatic->setChecked(true);
    for (TFloat_Edit* e : {w.XMajorSpacing, w.XMinorSpacing, w.YMajorSpacing, w.YMinorSpacing})
        EXPECT_FALSE(e->isEnabled());
    // A disabled edit can still be set from code, and Apply stores it: fXMajorSpace becomes 20
    // even with fAutoIntervals on.
    w.XMajorSpacing->SetValue(20);
    w.PlotMinorHor->setChecked(true);
    w.Location->YMin->SetValue(-10);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(replots.count, 1);
    EXPECT_TRUE(g->fAutoIntervals);
    EXPECT_EQ(g->fXMajorSpace, 20);
    EXPECT_TRUE(g->fPlotMinorHorz);
    // A grid keeps its corners as lower left, then upper right, unlike the raster, so the edited
    // YMin of -10 appears in vertex 0.
    EXPECT_EQ(Point_Text(g->GetVertex(0)) + Point_Text(g->GetVertex(1)), "(0, -10)(100, 50)");
    EXPECT_EQ(g->Bounds().Y_Min, -10);
}

TEST(PlotItemWindows, DatebarWindowLoadsAndApplies)
{
    Replots replots;
    TGPrime doc;
    // The dates are day numbers with a fraction. The bar runs flat from (0, 0) to (100, 0), so X2
    // must show 100.
    TZbDatebar* d = TZbObjectFactory::Save_Datebar(&doc, 0, 0, 0, 100, 0, 45000, 45365.5,
                                                   {.Line_Style = Black,
                                                    .Label_Foreground = 255,
                                                    .Label_Background = 0,
                                                    .Labels_Right = true,
                                                    .Char_Size = 1.5,
                                                    .Tick_Size = 1,
                                                    .Tick_Interval = diDay,
                                                    .Title_Char_Size = 2,
                                                    .Title_Parallel = true,
                                                    .Title = "Dates",
                                                    .Tick_Style = 2,
                                                    .Date_Format = dfCustom,
                                                    .Font_Name = "DejaVu Sans",
                                                    .Custom_Format = "yyyy"});
    TModDateBarForm w(*d, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "ModDateBarForm");
    EXPECT_EQ(w.TitleCaption->text(), "Dates");
    EXPECT_TRUE(w.LabelsRight->isChecked());
    // The style combo is indexed directly by the stored tick style, here 2, and the format combo
    // likewise by the date format value.
    EXPECT_EQ(w.ScalebarStyleCmb->currentIndex(), 2);
    EXPECT_EQ(w.FormatCmb->currentIndex(), dfCustom);
    EXPECT_EQ(w.FormatEd->text(), "yyyy");
    EXPECT_EQ(w.LabelIntervalCmb->count(), 5);
    EXPECT_EQ(w.LabelIntervalCmb->itemText(4), "Minute");
    EXPECT_EQ(w.Initial_Date->dateTime(), Date_Time_Of(45000));
    EXPECT_EQ(w.X2->text(), "100");
    // The hint shows the remembered date in the bar's pattern.
    EXPECT_EQ(w.FormatCmb->toolTip().toStdString(), d->DateToString(dfCustom, w.Now));

    // A named format puts the locale's pattern into the pattern edit.
    w.FormatCmb->setCurrentIndex(dfShortDate);
    // QComboBox emits activated() only for a user's choice, not for setCurrentIndex, so the step
    // that follows a choice is called directly.
    w.Format_Chosen(dfShortDate);
    EXPECT_EQ(w.FormatEd->text().toStdString(), Date_Format_Pattern(dfShortDate));
    EXPECT_EQ(w.FormatCmb->toolTip().toStdString(), d->DateToString(dfShortDate, w.Now));

    // The date passes through a QDateTime edit on its way back to the item. The quarter day must
    // survive that trip, as the check on fDate2 shows.
    w.End_Date->setDateTime(Date_Time_Of(45730.25));
    w.TickIntervalCmb->setCurrentIndex(diWeek);
    w.TickInterval->setValue(2);
    w.LabelInterval->setValue(0);  // stored as entered
    // Choosing the left button clears the right one, and fLabelsRight is stored as false.
    w.LabelsLeft->setChecked(true);
    w.TitleCaption->setText("Samples");
    // Moving the end from (100, 0) to (0, -80) turns the flat bar into a vertical one that runs
    // downward, which Apply accepts.
    w.X2->SetValue(0);
    w.Y2->SetValue(-80);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(replots.count, 1);
    EXPECT_DOUBLE_EQ(d->fDate2, 45730.25);
    EXPECT_EQ(d->fTickInterval, diWeek);
    EXPECT_EQ(d->fTickInc, 2);
    EXPECT_EQ(d->fLabelInc, 0);
    EXPECT_FALSE(d->fLabelsRight);
    EXPECT_EQ(d->fTitle, "Samples");
    EXPECT_EQ(d->fDateFormat, dfShortDate);
    EXPECT_EQ(Point_Text(d->GetVertex(1)), "(0, -80)");
}

// One counter serves all three items. EditOptions returns true when something was applied before
// the window closed, and false otherwise.
TEST(PlotItemWindows, ItemsRunTheirWindowsModally)
{
    Replots replots;
    TGPrime doc;
    TZbGrid* g = TZbObjectFactory::Save_Grid(&doc, 0, 0, 100, 0, 50,
                                             {.X_Minor_Spacing = 5,
                                              .X_Major_Spacing = 10,
                                              .Y_Minor_Spacing = 5,
                                              .Y_Major_Spacing = 10,
                                              .Plot_Major_Horizontal = true,
                                              .Plot_Minor_Horizontal = true,
                                              .Plot_Major_Vertical = true,
                                              .Plot_Minor_Vertical = true,
                                              .X_Minor_Style = Black,
                                              .X_Major_Style = Wide,
                                              .Y_Minor_Style = Black,
                                              .Y_Major_Style = Wide});
    When_Shown([](TItem_Option_Window& w) {
        // The cast to a reference throws if another kind of window opened, so a wrong window
        // cannot be edited by mistake.
        dynamic_cast<TModGridForm&>(w).Location->XMax->SetValue(70);
        // Apply stores the values but leaves the window open, so a separate click on Close is
        // needed to end the modal loop.
        w.ApplyBtn->click();
        w.CloseBtn->click();
    });
    EXPECT_TRUE(g->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(g->Bounds().X_Max, 70);

    TZbDatebar* d = TZbObjectFactory::Save_Datebar(&doc, 0, 0, 0, 100, 0, 0, 730,
                                                   {.Line_Style = Black,
                                                    .Label_Background = 0,
                                                    .Labels_Right = true,
                                                    .Char_Size = 1.5,
                                                    .Tick_Size = 1,
                                                    .Tick_Interval = diDay,
                                                    .Title_Background = 0,
                                                    .Title_Char_Size = 2,
                                                    .Title_Parallel = true,
                                                    .Title = "T",
                                                    .Tick_Style = 1,
                                                    .Font_Name = "DejaVu Sans"});
    When_Shown([](TItem_Option_Window& w) {
        dynamic_cast<TModDateBarForm&>(w).Y2->SetValue(40);
        w.ApplyBtn->click();
        w.CloseBtn->click();
    });
    EXPECT_TRUE(d->EditOptions(Layer_Names(doc)));
    // Only a lower limit is checked here, while the grid's bounds must match 70 exactly.
    EXPECT_GE(d->Bounds().Y_Max, 40);

    // Closed without Apply: the raster stays as it was.
    TMemoryStream png(Png_Bytes(Picture(3, 3)));
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "a.png", 0, 0, 10, 10, &png,
        {.Clipping_Rectangle = TRect{-1, 0, 1, 1}, .Border = true, .Border_Style = Black});
    // The corner is edited, but only Close is clicked, so the 50 must be dropped and the stored 10
    // kept.
    When_Shown([](TItem_Option_Window& w) {
        dynamic_cast<TModBitmapForm&>(w).Location->XMax->SetValue(50);
        w.CloseBtn->click();
    });
    EXPECT_FALSE(r->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(r->GetVertex(1).X, 10);
    // One replot for the grid and one for the date bar. The raster, closed without Apply, adds
    // none.
    EXPECT_EQ(replots.count, 2);
}

TEST(PlotItemWindows, GridAndDatebarClosedWithoutApplyStayAsTheyWere)
{
    Replots replots;
    TGPrime doc;
    TZbGrid* g = TZbObjectFactory::Save_Grid(&doc, 0, 0, 100, 0, 50,
                                             {.X_Minor_Spacing = 5,
                                              .X_Major_Spacing = 10,
                                              .Y_Minor_Spacing = 5,
                                              .Y_Major_Spacing = 10,
                                              .Plot_Major_Horizontal = true,
                                              .Plot_Minor_Horizontal = true,
                                              .Plot_Major_Vertical = true,
                                              .Plot_Minor_Vertical = true,
                                              .X_Minor_Style = Black,
                                              .X_Major_Style = Wide,
                                              .Y_Minor_Style = Black,
                                              .Y_Major_Style = Wide});
    // Changes one value of each kind, a corner, a spacing and a check box, so each way of editing
    // is shown to stay inside the window until Apply.
    When_Shown([](TItem_Option_Window& w) {
        auto& f = dynamic_cast<TModGridForm&>(w);
        f.Location->XMax->SetValue(70);
        f.XMajorSpacing->SetValue(25);
        f.Automatic->setChecked(true);
        w.CloseBtn->click();
    });
    EXPECT_FALSE(g->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(g->GetVertex(1).X, 100);
    EXPECT_EQ(g->fXMajorSpace, 10);
    EXPECT_FALSE(g->fAutoIntervals);

    TZbDatebar* d = TZbObjectFactory::Save_Datebar(&doc, 0, 0, 0, 100, 0, 0, 730,
                                                   {.Line_Style = Black,
                                                    .Label_Background = 0,
                                                    .Labels_Right = true,
                                                    .Char_Size = 1.5,
                                                    .Tick_Size = 1,
                                                    .Tick_Interval = diDay,
                                                    .Title_Background = 0,
                                                    .Title_Char_Size = 2,
                                                    .Title_Parallel = true,
                                                    .Title = "T",
                                                    .Tick_Style = 1,
                                                    .Font_Name = "DejaVu Sans"});
    // The same for the date bar, with a corner, a text and a number.
    When_Shown([](TItem_Option_Window& w) {
        auto& f = dynamic_cast<TModDateBarForm&>(w);
        f.Y2->SetValue(40);
        f.TitleCaption->setText("Changed");
        f.TickInterval->setValue(7);
        w.CloseBtn->click();
    });
    EXPECT_FALSE(d->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(d->GetVertex(1).Y, 0);
    EXPECT_EQ(d->fTitle, "T");
    // The fixture gives no tick increment, so the stored value is 0, and the 7 typed into the
    // window must not reach it.
    EXPECT_EQ(d->fTickInc, 0);
    EXPECT_EQ(replots.count, 0);
}
