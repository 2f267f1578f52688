// The option windows of rectangles, text tables, point items and colour fills under the
// offscreen platform: they load their item, store it on Apply, and run modally from the items'
// EditOptions. The small dialogs they open are answered by test hooks.

#include "tests/plot2d/ItemTestSupport.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ui/Item_Widgets.h"
#include "plot2d/ui/ModCfill.h"
#include "plot2d/ui/ModPoints.h"
#include "plot2d/ui/ModRect.h"
#include "plot2d/ui/ModTxtTb.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbTextTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

const LType Black{psSolid, 1, 0, 0};

// Test answers for the small dialogs; the previous hooks come back afterwards.
class Dialog_Hooks {
public:
    // Starts from an empty hook table with only the replot counter set, so a small dialog counts
    // as not installed until a test assigns its hook. The counter lambda captures this, so the
    // object has to outlive the windows that call it; the destructor puts the old table back.
    Dialog_Hooks()
    {
        TItem_Dialogs d;
        d.Replot_Viewer = [this](QWidget*) { ++replots; };
        old_ = Set_Item_Dialogs(d);
    }
    ~Dialog_Hooks() { Set_Item_Dialogs(old_); }
    // Returns the live table, so a hook assigned here takes effect at once, also for windows
    // already open.
    TItem_Dialogs& hooks() { return Item_Dialogs(); }
    int replots = 0;

private:
    TItem_Dialogs old_;
};

// Names in the document's layer order, which the windows take as their layer list; the index found
// in the combo box can thus be compared with the layer index.
std::vector<std::string> Layer_Names(const TGPrime& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        names.push_back(doc.Header().GetLayerName(i));
    return names;
}

// Runs action on the modal window once it shows.
void When_Shown(std::function<void(TItem_Option_Window&)> action)
{
    // A zero timer fires only when an event loop runs, so this must be called before EditOptions,
    // whose modal loop then delivers the action.
    QTimer::singleShot(0, [action] {
        auto* w = dynamic_cast<TItem_Option_Window*>(QApplication::activeModalWidget());
        if (!w) {
            // Without a matching window the blocked EditOptions call would wait forever, so open
            // dialogs are rejected to let the test end with a failure.
            ADD_FAILURE() << "no option window is showing";
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top))
                    d->reject();
            return;
        }
        action(*w);
    });
}

}  // namespace

// Follows a rectangle through its window: the fields show the item, changes stay in the controls,
// and Apply writes them back and asks for one replot.
TEST(OptionWindows, RectangleWindowLoadsAndApplies)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    const std::int64_t wells = doc.Save_Layer("Wells", true, false, -1);
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(&doc, wells, Black, New_Rectangle(1, 2, 3, 4),
                                                       {.Fill = true,
                                                        .Fill_Color = 255,
                                                        .Pattern = true,
                                                        .Pattern_Number = 5,
                                                        .Pattern_Style = Black,
                                                        .Pattern_Size = 2,
                                                        .Opacity = 70});
    TRectOptionFrm w(*r, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Rectangle Attributes");
    EXPECT_EQ(w.Location->Layer->currentText(), "Wells");
    EXPECT_EQ(w.Location->XMin->text(), "1");
    EXPECT_EQ(w.Location->YMax->text(), "4");
    EXPECT_TRUE(w.FilledGb->isChecked());
    EXPECT_TRUE(w.PatternGb->isChecked());
    EXPECT_EQ(w.OpacityEd->value(), 70);
    EXPECT_EQ(w.FillColor->Color(), 255);
    // The pattern preview's background comes from the fill colour 255, not from a pattern setting
    // of its own.
    EXPECT_EQ(w.PatImg->Value().Background, 255);

    // A new fill colour is also the pattern's background while the pattern is on.
    TScriptedDialogs colours;
    TDialogAnswer green;
    green.ModalResult = mrOk;
    green.Color = 65280;
    // The colour dialog is answered by the script with 65280, so the swatch click returns at once;
    // Verify then confirms that the expected dialog was really asked for.
    colours.Expect(TDialogKind::dkColor, "", green);
    w.FillColor->Swatch_Click();
    colours.Verify();
    EXPECT_EQ(w.PatImg->Value().Background, 65280);
    // The pattern dialog starts from the fill colour and hands its background back to it.
    TColor seen = -1;
    // Records the background it is given before overwriting it, so the test sees both directions:
    // 65280 goes in and 0xABCDEF comes out into the fill colour.
    hooks.hooks().Edit_Pattern = [&](Pattern_Rec& p) {
        seen = p.Background;
        p.Number = 9;
        p.Background = 0xABCDEF;
        return true;
    };
    w.PatternBtn->click();
    EXPECT_EQ(seen, 65280);
    EXPECT_EQ(w.FillColor->Color(), 0xABCDEF);

    w.Location->Layer->setCurrentText("Default");
    w.Location->XMax->SetValue(20);
    w.OpacityEd->setValue(30);
    w.BorderGb->setChecked(false);
    ASSERT_TRUE(w.Apply());
    EXPECT_TRUE(w.Applied());
    EXPECT_EQ(hooks.replots, 1);
    EXPECT_EQ(r->LayerID(), doc.Header().Layers.FindLayer("Default")->ID);
    // Only XMax changed, from 3 to 20. Vertex 1 is the corner of largest X and smallest Y, (20,
    // 2), and vertex 3 the opposite one, (1, 4), so all four bounds are covered by two vertices.
    EXPECT_EQ(Point_Text(r->GetVertex(1)) + Point_Text(r->GetVertex(3)), "(20, 2)(1, 4)");
    EXPECT_EQ(r->Bounds().X_Max, 20);
    EXPECT_EQ(r->fPattern.Number, 9);
    EXPECT_EQ(r->Background(), 0xABCDEF);
    EXPECT_EQ(r->Opacity(), 30);
    EXPECT_FALSE(r->fBorder);
}

TEST(OptionWindows, UnknownLayerNamesFallBackToTheDefaultLayer)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    const std::int64_t wells = doc.Save_Layer("Wells", true, false, -1);
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, wells, Black, New_Rectangle(0, 0, 1, 1),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1});
    // The list offers a name that the document lacks, so Apply can't find the layer and has to
    // fall back instead of storing an ID that belongs to no layer.
    TRectOptionFrm w(*r, {"Ghost"}, nullptr);
    w.Location->Layer->setCurrentIndex(0);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(r->LayerID(), doc.Header().Layers.FindLayer("Default")->ID);
    EXPECT_GE(doc.Header().Layers.IndexOfID(r->LayerID()), 0);

    // Without a "Default" layer: the document's first layer.
    TGPrime other;
    // Clearing the layers removes "Default" as well, which makes "Roads", saved next, the first
    // layer.
    other.Header().Layers.Clear();
    const std::int64_t roads = other.Save_Layer("Roads", true, false, -1);
    other.Save_Layer("Rivers", true, false, -1);
    auto* c = TZbObjectFactory::Save_Circle(&other, roads, 0, 0, 1,
                                            {.Filled = true, .Fill_Color = 0, .Border = true, .Border_Style = Black});
    // Moves the circle off its layer first; otherwise the final check would pass even if
    // Set_Item_Layer did nothing.
    c->SetLayerID(777);
    Set_Item_Layer(*c, "Ghost");
    EXPECT_EQ(c->LayerID(), roads);
}

TEST(OptionWindows, RectangleTypePickAndOutputDimensions)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, 0, Black, New_Rectangle(0, 0, 10, 5),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1, .Opacity = 60});
    // Stands in for the unit picker. The third pattern value 0x00FFFF should arrive as the fill
    // colour, and the fourth and fifth, 255 and 3, as colour and width of the line.
    hooks.hooks().Pick_Type = [](TLayerTrackType kind, std::string& name, Pattern_Rec& p) {
        EXPECT_EQ(kind, lttLith);
        name = "Sand";
        p = {12, 2.5, 0x00FFFF, 255, 3};
        return true;
    };
    Rectangle_Type stored{};
    int stores = 0;
    hooks.hooks().Get_Output_Extent = [](Rectangle_Type& e) {
        e = New_Rectangle(100, 200, 300, 400);
        return true;
    };
    // Counts the calls as well as keeping the extent, so a cancelled confirmation can be told from
    // one that stored the same numbers.
    hooks.hooks().Set_Output_Extent = [&](const Rectangle_Type& e) {
        stored = e;
        ++stores;
    };
    TRectOptionFrm w(*r, Layer_Names(doc), nullptr);
    w.PatternGb->setChecked(true);  // the type buttons belong to the pattern group
    ASSERT_TRUE(w.LithBtn->isEnabled());
    w.LithBtn->click();
    // The second click picks "Sand" again and must reuse the layer that the first click added.
    w.LithBtn->click();
    EXPECT_EQ(Layer_Names(doc), (std::vector<std::string>{"Default", "Sand"}));  // one layer for both picks
    EXPECT_EQ(w.Location->Layer->findText("Sand"), 1);
    // A pick adds the layer to the list but leaves the current selection alone.
    EXPECT_EQ(w.Location->Layer->currentText(), "Default");
    EXPECT_EQ(w.FillColor->Color(), 0x00FFFF);
    EXPECT_EQ(w.LineImage->Value().AsString(), LType({psSolid, 3, 255, 0}).AsString());
    EXPECT_TRUE(w.PatternGb->isChecked());
    EXPECT_TRUE(w.FilledGb->isChecked());
    // The item was saved with opacity 60; picking a type sets the control to full opacity.
    EXPECT_EQ(w.OpacityEd->value(), 100);

    w.ProjDimBtn->click();
    EXPECT_EQ(w.Location->XMin->text(), "100");
    EXPECT_EQ(w.Location->YMax->text(), "400");
    w.Location->XMin->SetValue(500);  // the other way round: stored normalised
    {
        TScriptedDialogs script;
        // The answers are used in order: the first click is cancelled and stores nothing, the
        // second is confirmed and stores once.
        script.Expect(TDialogKind::dkMessage, "Output Dimensions will be changed", mrCancel)
            .Expect(TDialogKind::dkMessage, "Output Dimensions will be changed", mrOk);
        w.SetProjDimBtn->click();
        EXPECT_EQ(stores, 0);
        w.SetProjDimBtn->click();
        script.Verify();
    }
    EXPECT_EQ(stores, 1);
    // XMin is 500 while XMax is still 300, so the two are swapped on storing; Y stays 200 to 400.
    EXPECT_EQ(Point_Text(stored.min_xy) + Point_Text(stored.max_xy), "(300, 200)(500, 400)");
}

TEST(OptionWindows, ItemsRunTheirWindowsModally)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(
        &doc, 0, Black, New_Rectangle(0, 0, 10, 5),
        {.Fill_Color = 0, .Pattern_Number = 1, .Pattern_Style = Black, .Pattern_Size = 1, .Opacity = 60});
    // Queued before EditOptions because that call blocks until the window closes.
    When_Shown([](TItem_Option_Window& w) {
        EXPECT_EQ(w.Pages->currentIndex(), 0);
        auto& rw = dynamic_cast<TRectOptionFrm&>(w);
        rw.Location->YMax->SetValue(9);
        w.ApplyBtn->click();
        w.ApplyBtn->click();  // Apply may be pressed again
        w.CloseBtn->click();
    });
    // True because Apply was pressed, although the window was then left through Close; both
    // presses replot, hence the count of 2.
    EXPECT_TRUE(r->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(r->Bounds().Y_Max, 9);
    EXPECT_EQ(hooks.replots, 2);

    // Closed without Apply: the item stays as it was.
    TZbCircle* c = TZbObjectFactory::Save_Circle(
        &doc, 0, 1, 1, 2, {.Filled = true, .Fill_Color = 0, .Border = true, .Border_Style = Black});
    When_Shown([](TItem_Option_Window& w) {
        dynamic_cast<TModCircleForm&>(w).Radius->SetValue(50);
        w.CloseBtn->click();
    });
    // The radius 50 typed into the window is dropped on Close, the result is false and the item
    // keeps its 2.
    EXPECT_FALSE(c->EditOptions(Layer_Names(doc)));
    EXPECT_EQ(c->fRadius, 2);
}

TEST(OptionWindows, TextTableWindowEditsTheRows)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    doc.TextTableList.Add("Depth", "12 m");
    doc.TextTableList.Add("Zone", "A");
    TZbTextTable* t = TZbObjectFactory::Save_Text_Table(&doc, 0, 0, 0, 20, 10,
                                                        {.Plot_Border = true,
                                                         .Border_Style = Black,
                                                         .Plot_Title = true,
                                                         .Title = "Summary",
                                                         .Title_Color = 255,
                                                         .Plot_Horizontal_Dividers = true,
                                                         .Horizontal_Divider_Style = Black,
                                                         .Plot_Vertical_Dividers = true,
                                                         .Vertical_Divider_Style = Black,
                                                         .Left_Justification = 1,
                                                         .Right_Justification = 2});
    // A font that the machine lacks must survive Apply unchanged and not be replaced by whatever
    // the font control can show.
    t->FFontName = "Some Font Not Installed";
    TModTextTabForm w(*t, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Text Table Attributes");
    ASSERT_GE(w.Grid->rowCount(), 2);
    // Columns 2 and 3 hold the left and right texts of a row, so the first list entry starts in
    // cell (0, 2).
    EXPECT_EQ(w.Grid->item(0, 2)->text(), "Depth");
    EXPECT_EQ(w.Grid->item(1, 3)->text(), "A");
    // Justification is stored as 0 for left, 1 for centre and 2 for right, separately for each of
    // the two text columns.
    EXPECT_TRUE(w.LeftCenter->isChecked());
    EXPECT_TRUE(w.RightRight->isChecked());
    EXPECT_EQ(w.Location->YMin->text(), "0");
    EXPECT_EQ(w.Location->YMax->text(), "10");

    // Rows 1 and 3 filled, row 2 empty: three entries, the second a pair of empty texts.
    w.Grid->setRowCount(4);
    w.Grid->setItem(0, 2, new QTableWidgetItem("Top"));
    w.Grid->setItem(1, 2, new QTableWidgetItem(""));
    w.Grid->setItem(1, 3, new QTableWidgetItem(""));
    w.Grid->setItem(2, 3, new QTableWidgetItem("Bottom"));
    w.LeftRight->setChecked(true);
    w.RightLeft->setChecked(true);
    w.Location->YMin->SetValue(30);  // the corners come back in order
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(t->LeftRightItems.Strings, (std::vector<std::string>{"Top", "12 m", "", "", "", "Bottom"}));
    EXPECT_EQ(t->fLeftJustify, 2);
    EXPECT_EQ(t->fRightJustify, 0);
    EXPECT_EQ(t->FFontName, "Some Font Not Installed");
    // YMin 30 lies above YMax 10. Vertex 0 takes the smaller X with the larger Y and vertex 1 the
    // larger X with the smaller Y.
    EXPECT_EQ(Point_Text(t->GetVertex(0)) + Point_Text(t->GetVertex(1)), "(0, 30)(20, 10)");

    // A grid without text is refused with a warning and the Text page shown.
    for (int r = 0; r < w.Grid->rowCount(); ++r)
        for (int c = 2; c < 4; ++c)
            w.Grid->setItem(r, c, new QTableWidgetItem(""));
    // The page is set and the counter zeroed first, so the checks below speak only of the refused
    // Apply.
    w.Pages->setCurrentIndex(0);
    hooks.replots = 0;
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkMessage, "No text has been entered for your table.", mrOk);
        EXPECT_FALSE(w.Apply());
        script.Verify();
    }
    EXPECT_EQ(w.Pages->currentWidget(), w.Grid);
    EXPECT_EQ(hooks.replots, 0);
    // The refusal leaves the item with the three pairs stored by the earlier Apply.
    EXPECT_EQ(t->LeftRightItems.Population(), 3);
}

TEST(OptionWindows, LegendDimensionsCapTheCellSpacing)
{
    TLegend_Dimensions_Frame f;
    f.CellSpacing->setText("7");
    // The cap works when the value is read: "7" comes back as the limit 5, while 3.5 lies below it
    // and passes unchanged.
    EXPECT_EQ(f.CellSpacing->Value(), 5);
    f.CellSpacing->setText("3.5");
    EXPECT_EQ(f.CellSpacing->Value(), 3.5);
    EXPECT_EQ(f.TitleHeight->toolTip(), "Dimensions in percent of legend width.");
    // Trailing zeros and a bare decimal point are dropped, and the separator comes from the
    // locale, so the expected text is built with QLocale rather than a fixed point.
    EXPECT_EQ(Float_Edit_Text(2.0, 6), "2");
    EXPECT_EQ(Float_Edit_Text(1.25, 6), "1" + QLocale().decimalPoint().toStdString() + "25");
}

TEST(OptionWindows, ShapeWindowTakesEveryControl)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    // Shape 2 shows as "Triangle", and index 4 chosen below is stored as sStar: the combo box
    // follows the order of the shape values.
    TZbCircle* c = TZbObjectFactory::Save_Circle(
        &doc, 0, 1, 2, 3, {.Filled = true, .Fill_Color = 255, .Border = true, .Border_Style = Black, .Shape = 2});
    TModCircleForm w(*c, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Shape Attributes");
    EXPECT_EQ(w.Shape->currentText(), "Triangle");
    EXPECT_EQ(w.Radius->text(), "3");
    w.Shape->setCurrentIndex(4);
    w.Radius->SetValue(1.5);
    w.Filled->setChecked(false);
    w.Location->X->SetValue(7.123456789);
    w.ItemVisible->setChecked(false);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(c->fShape, sStar);
    EXPECT_EQ(c->fRadius, 1.5);
    EXPECT_FALSE(c->fFilled);
    // Nine decimals have to come through the edit field, so the value can't be cut to a shorter
    // text on the way.
    EXPECT_NEAR(c->GetVertex(0).X, 7.123456789, 1e-12);
    EXPECT_FALSE(c->Visible());
    // Bounds must follow both edits: the left edge is the new X less the new radius, 7.123456789 -
    // 1.5.
    EXPECT_NEAR(c->Bounds().X_Min, 7.123456789 - 1.5, 1e-12);
}

TEST(OptionWindows, SymbolWindowShowsClockwiseRotationAndStoresASolidLine)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    TZbSymbol* s = TZbObjectFactory::Save_Symbol(&doc, 0, LType{psDash, 2, 255, 0}, 0, 0, 14, 3, 4, 30, true);
    {
        TModSymbolForm w(*s, Layer_Names(doc), nullptr);
        // The item's angle runs the other way from the control's, so 30 shows as 360 - 30 = 330,
        // and an unchanged Apply turns it back into 30.
        EXPECT_EQ(w.Rotate->value(), 330);
        EXPECT_EQ(w.Thickness->value(), 2);
        EXPECT_FALSE(w.SymbolImage->isEnabled());  // no symbol dialog installed
        ASSERT_TRUE(w.Apply());
    }
    EXPECT_EQ(s->fAngle, 30);
    // The symbol was saved with a dashed line; Apply keeps width 2 and colour 255 but makes the
    // style solid.
    EXPECT_EQ(s->fLine.AsString(), LType({psSolid, 2, 255, 0}).AsString());
    EXPECT_EQ(s->fIndex, 14);

    hooks.hooks().Select_Symbol = [](const std::string&, std::int32_t& n, TColor& c) {
        n = 22;
        c = 65280;
        return true;
    };
    // The edge case of the reversal: 0 is shown as 0, but is stored as 360 - 0 = 360, the same
    // direction under another number.
    s->fAngle = 0;
    // Built after the hook is installed, so the symbol button can be clicked here, unlike in the
    // first window.
    TModSymbolForm w(*s, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.Rotate->value(), 0);
    w.SymbolImage->click();
    // The picked number and colour wait in the window until Apply copies them to the item.
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(s->fAngle, 360);
    EXPECT_EQ(s->fIndex, 22);
    EXPECT_EQ(s->fLine.Color, 65280);
}

TEST(OptionWindows, RasterSymbolWindowKeepsTheRadiusForZero)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    TZbRasterSymbol* s = TZbObjectFactory::Save_Raster_Symbol(&doc, 0, 3, 2, 5, 5, true);
    hooks.hooks().Choose_Raster_Symbol = [](const std::string&, std::int32_t& n, std::string& file) {
        n = 8;
        file = "0008.bmp";
        return true;
    };
    TModRasterSymbolFrm w(*s, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Raster Symbol Attributes");
    EXPECT_EQ(w.Radius->text(), "2");
    // Zero is taken as no new radius: Apply leaves the item's 2 while still storing the new symbol
    // and position.
    w.Radius->SetValue(0);
    w.SymbolImage->click();
    w.Location->Y->SetValue(-1);
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(s->Radius(), 2);
    EXPECT_EQ(s->fSymbol, 8);
    EXPECT_EQ(s->GetVertex(0).Y, -1);
}

TEST(OptionWindows, ColorFillWindowFiltersAndScheme)
{
    Dialog_Hooks hooks;
    TGPrime doc;
    doc.TriangleList.Add({0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    TZbColorFill* f = TZbObjectFactory::Save_ColorCon(&doc, 0, 0, 10,
                                                      {.Palette = {.Min_Color = 3,
                                                                   .Max_Color = 4,
                                                                   .MMM_Min_Color = 5,
                                                                   .MMM_Mid_Color = 6,
                                                                   .MMM_Max_Color = 7,
                                                                   .True_Color = 2,
                                                                   .False_Color = 1,
                                                                   .Cycles = 1},
                                                       .Contour_Interval = 1,
                                                       .Filter_High_Values = true,
                                                       .High_Value_Cutoff = 8});
    // The window is built while no scheme dialog is installed, which is why its button is
    // disabled. The filter fields follow the item's flags: only the high filter was on, so only
    // its field can be edited.
    TModColorfillForm w(*f, Layer_Names(doc), nullptr);
    EXPECT_EQ(w.windowTitle(), "Colorfill Attributes");
    EXPECT_FALSE(w.LowFilterEd->isEnabled());
    EXPECT_TRUE(w.HighFilterEd->isEnabled());
    EXPECT_EQ(w.ColorSchemeBtn->text(), "Color Scheme: Min/Max");
    EXPECT_FALSE(w.ColorSchemeBtn->isEnabled());
    // Ticking the box enables its field at once, before Apply.
    w.LowCb->setChecked(true);
    EXPECT_TRUE(w.LowFilterEd->isEnabled());
    w.LowFilterEd->SetValue(0.5);

    hooks.hooks().Edit_Color_Scheme = [](TPalette& p) {
        // The hook gets a palette filled from the item, so the dialog would open on the current
        // colours.
        EXPECT_EQ(p.Min_Color, 3);
        p.Color_Scheme = 3;
        p.Table_Name = "A colour range table with a name far too long for its button";
        p.Shaded_Relief = true;
        p.Shaded_Angle = 45;
        return true;
    };
    // Called directly because the button was disabled when the window was built, before the hook
    // existed, and a click on it would do nothing.
    w.Edit_Scheme();
    // The caption depends on the button's width. At 200 pixels the long table name doesn't fit, so
    // it moves to the tool tip; "Short" fits, appears in brackets and clears the tool tip.
    w.ColorSchemeBtn->resize(200, 30);
    w.Show_Scheme_Caption();
    EXPECT_EQ(w.ColorSchemeBtn->text(), "Color Scheme: Table");
    EXPECT_EQ(w.ColorSchemeBtn->toolTip().toStdString(), w.TableName);
    w.TableName = "Short";
    w.Show_Scheme_Caption();
    EXPECT_EQ(w.ColorSchemeBtn->text(), "Color Scheme: Table [Short]");
    EXPECT_TRUE(w.ColorSchemeBtn->toolTip().isEmpty());
    // Cleared beforehand so that the later check proves Apply itself asks for the colour update.
    f->DoCustomColorUpdate = false;
    ASSERT_TRUE(w.Apply());
    EXPECT_EQ(f->ColorScheme(), 3);
    EXPECT_EQ(f->TableName(), "Short");
    EXPECT_TRUE(f->DoCustomColorUpdate);
    EXPECT_TRUE(f->fLoFilter);
    EXPECT_EQ(f->fLoCutOff, 0.5);
    EXPECT_TRUE(f->fShadedRelief);
    EXPECT_EQ(f->fIlluminationAngle, 45);
}

TEST(OptionWindows, ColourSchemeEditorWritesBackOnlyOnOk)
{
    Dialog_Hooks hooks;
    // Distinct colour numbers show which argument lands in which palette field: t and f, 6 and 7,
    // must arrive as True_Color and False_Color.
    std::int32_t scheme = 0, cycles = 1, angle = 0, strength = 0;
    TColor a = 1, b = 2, c = 3, d = 4, e = 5, t = 6, f = 7;
    std::string table = "x";
    bool relief = false;
    // Changes the palette and then returns false like a cancelled dialog; scheme 0 and f 7
    // afterwards show that it works on a copy.
    hooks.hooks().Edit_Color_Scheme = [](TPalette& p) {
        p.Color_Scheme = 1;
        p.False_Color = 99;
        return false;
    };
    EXPECT_FALSE(Edit_Color_Scheme_2D(scheme, a, b, c, d, e, t, f, cycles, table, relief, angle, strength));
    EXPECT_EQ(scheme, 0);
    EXPECT_EQ(f, 7);
    // Checking 6 and 7 again confirms that the cancelled round left nothing behind; this time true
    // lets the changes through to the caller's variables.
    hooks.hooks().Edit_Color_Scheme = [](TPalette& p) {
        EXPECT_EQ(p.True_Color, 6);
        EXPECT_EQ(p.False_Color, 7);
        p.Color_Scheme = 1;
        p.False_Color = 99;
        p.Shaded_Intensity = 40;
        return true;
    };
    EXPECT_TRUE(Edit_Color_Scheme_2D(scheme, a, b, c, d, e, t, f, cycles, table, relief, angle, strength));
    EXPECT_EQ(scheme, 1);
    EXPECT_EQ(f, 99);
    // The shading intensity travels through the palette and comes back in the last argument.
    EXPECT_EQ(strength, 40);
    EXPECT_EQ(Color_Scheme_Name(2), "Boolean");
}
