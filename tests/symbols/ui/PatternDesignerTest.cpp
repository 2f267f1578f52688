// The pattern designer driven by mouse and keys under the offscreen platform: the mapping and
// snap of a 500 by 500 design area, figures drawn with each tool, the tool rules, selection,
// copy and paste, arrow moves, and the road of an edited pattern through the picker into the
// library file (checked by xmllint and by loading it again).

#include "tests/symbols/Symbols_Env.h"

#include "platform/DialogScript.h"
#include "symbols/BaseGraphic.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/DesignerFrm.h"
#include "symbols/ui/PatPickerFrm.h"
#include "tests/common/When_Shown.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A designer whose design area is 500 by 500 pixels.
void Size_Design_Area(TDesignerFrm& d)
{
    d.DesignPnl->setFixedSize(500, 500);
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.DesignPB->size(), QSize(500, 500));
}

void Press(TDesignerFrm& d, QPoint at, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(d.DesignPB, Qt::LeftButton, mods, at);
}

void Drag(TDesignerFrm& d, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(d.DesignPB, Qt::LeftButton, mods, from);
    QTest::mouseMove(d.DesignPB, to);
    QTest::mouseRelease(d.DesignPB, Qt::LeftButton, mods, to);
}

void Click(TDesignerFrm& d, QPoint at)
{
    QTest::mousePress(d.DesignPB, Qt::LeftButton, {}, at);
    QTest::mouseRelease(d.DesignPB, Qt::LeftButton, {}, at);
}

// Design (x, y) on a 500-pixel area: the pixel whose snapped design point it is.
QPoint At(int x, int y) { return QPoint(x / 3 + 5, 495 - y / 3); }

std::vector<QPoint> Vertices(const TBaseGraphic* g) { return g->FVertices; }

// The rectangle, circle and polygon that the library tests look for, drawn by mouse.
void Draw_Three_Figures(TDesignerFrm& d)
{
    d.Tool_Buttons[dmFillRect]->click();
    Drag(d, At(300, 300), At(600, 900));
    // Another drawing tool after a rectangle finishes it and ends in the select tool.
    d.Tool_Buttons[dmCircle]->click();
    EXPECT_EQ(d.DrawMode, dmSelect);
    d.Tool_Buttons[dmCircle]->click();
    Drag(d, At(1200, 1200), At(900, 700));
    d.Tool_Buttons[dmPoly]->click();
    d.Tool_Buttons[dmPoly]->click();
    ASSERT_EQ(d.DrawMode, dmPoly);
    Drag(d, At(100, 1400), At(500, 1400));
    Drag(d, At(500, 1400), At(300, 1100));
    Click(d, At(300, 1100));
}

class PatternDesigner : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        library = tmp.dir() + "Library.VaVuz";
        TPatternList lib;
        lib.PadPatterns(4);
        auto* l = new TPatLine(lib.Items(1));
        l->AddPoint({0, 0});
        l->AddPoint({700, 700});
        lib.Items(1)->Add(l);
        lib.SaveToFile(library);
        Set_Pattern_Table_Path(library);
    }
    std::string library;
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PatternDesigner, APixelOfA500BoxIsItsDesignPointSnappedAndShownAtTheSnappedPixel)
{
    TDesignerFrm d;
    Size_Design_Area(d);
    EXPECT_EQ(d.windowTitle(), "Pattern Index 0");
    EXPECT_TRUE(d.SnapCb->isChecked());
    d.Tool_Buttons[dmRect]->click();
    Press(d, {255, 245});
    EXPECT_EQ(d.CoordPnl->text(), "8.00, 8.00");
    EXPECT_EQ(QPoint(d.mrect.Left, d.mrect.Top), QPoint(800, 800));
    EXPECT_EQ(d.xrect_Start, QPoint(272, 228));
    QTest::mouseRelease(d.DesignPB, Qt::LeftButton, {}, {255, 245});

    // Without the snap the point stays where the mouse is.
    d.SnapCb->setChecked(false);
    Press(d, {255, 245});
    EXPECT_EQ(d.CoordPnl->text(), "7.50, 7.50");
    EXPECT_EQ(d.xrect_Start, QPoint(255, 245));
    QTest::mouseRelease(d.DesignPB, Qt::LeftButton, {}, {255, 245});

    // The design area shows the red grid points, e.g. at the origin's pixel.
    EXPECT_EQ(d.DesignImage.pixel(5, 495), qRgb(255, 0, 0));
}

TEST_F(PatternDesigner, EachToolLeavesItsFigureAndALineOfOneVertexGoes)
{
    TDesignerFrm d;
    Size_Design_Area(d);
    Draw_Three_Figures(d);
    ASSERT_EQ(d.Pat.Count(), 3);
    EXPECT_EQ(d.Pat.Items(0)->gType, gxRect);
    EXPECT_EQ(Vertices(d.Pat.Items(0)), (std::vector<QPoint>{{300, 300}, {600, 900}}));
    EXPECT_EQ(d.Pat.Items(0)->FillStyle, fsSolid);
    EXPECT_EQ(d.Pat.Items(1)->gType, gxCircle);
    EXPECT_EQ(Vertices(d.Pat.Items(1)), (std::vector<QPoint>{{900, 700}, {1200, 1200}}));
    EXPECT_EQ(d.Pat.Items(1)->FillStyle, fsClear);
    EXPECT_EQ(d.Pat.Items(2)->gType, gxPoly);
    EXPECT_EQ(Vertices(d.Pat.Items(2)), (std::vector<QPoint>{{100, 1400}, {500, 1400}, {300, 1100}}));
    EXPECT_EQ(d.Drawing(), nullptr) << "the click finished the polygon";

    // The line tool: press and release at one pixel after the first vertex ends the line, which
    // then has one vertex and goes.
    d.Tool_Buttons[dmLine]->click();
    Click(d, At(700, 100));
    EXPECT_EQ(d.Pat.Count(), 3);
    EXPECT_EQ(d.Drawing(), nullptr);

    // A rectangle dragged along a horizontal line is 20 design units high.
    d.Tool_Buttons[dmRect]->click();
    Drag(d, At(200, 500), At(800, 500));
    ASSERT_EQ(d.Pat.Count(), 4);
    EXPECT_EQ(Vertices(d.Pat.Items(3)), (std::vector<QPoint>{{190, 490}, {810, 510}}));
    EXPECT_GT(Count_Non_White(d.Preview), 0) << "the preview tiles the pattern";
}

TEST_F(PatternDesigner, SelectionPasteArrowsAndMenu)
{
    TDesignerFrm d;
    Size_Design_Area(d);
    d.Tool_Buttons[dmRect]->click();
    Drag(d, At(100, 100), At(300, 200));
    d.Tool_Buttons[dmSelect]->click();
    EXPECT_FALSE(d.CopyBtn->isEnabled());
    Drag(d, At(0, 0), At(400, 400));
    ASSERT_EQ(d.Select.Count(), 1);
    EXPECT_TRUE(d.CopyBtn->isEnabled());

    d.CopyBtn->click();
    ASSERT_TRUE(d.PasteBtn->isEnabled());
    d.PasteBtn->click();
    d.PasteBtn->click();
    ASSERT_EQ(d.Pat.Count(), 3);
    EXPECT_EQ(Vertices(d.Pat.Items(1)), (std::vector<QPoint>{{200, 200}, {400, 300}}));
    EXPECT_EQ(Vertices(d.Pat.Items(2)), (std::vector<QPoint>{{300, 300}, {500, 400}}));
    ASSERT_EQ(d.Select.Count(), 1);
    EXPECT_EQ(d.Select.Items(0), d.Pat.Items(2)) << "the pasted element is selected";

    QTest::keyClick(&d, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&d, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&d, Qt::Key_Down);
    EXPECT_EQ(Vertices(d.Pat.Items(2)), (std::vector<QPoint>{{400, 340}, {600, 440}}));

    // A drag on the selected element moves it by whole hundreds.
    Drag(d, At(500, 400) + QPoint(0, 0), At(500, 400) + QPoint(34, -34));
    EXPECT_EQ(Vertices(d.Pat.Items(2)), (std::vector<QPoint>{{500, 440}, {700, 540}}));

    // Cut takes the selection out; a paste after it comes back where it was cut.
    d.CutBtn->click();
    EXPECT_EQ(d.Pat.Count(), 2);
    d.PasteBtn->click();
    EXPECT_EQ(Vertices(d.Pat.Items(2)), (std::vector<QPoint>{{500, 440}, {700, 540}}));

    // The element menu on two selected elements acts on the last one; Send To Back moves it.
    Drag(d, At(350, 250), At(800, 600));
    ASSERT_EQ(d.Select.Count(), 2);
    TBaseGraphic* second = d.Pat.Items(1);
    QTest::mousePress(d.DesignPB, Qt::RightButton, {}, At(390, 280));
    ASSERT_TRUE(d.ElementMenu->isVisible());
    EXPECT_EQ(d.Select.Count(), 1);
    EXPECT_TRUE(d.OptionsAct->isEnabled());
    EXPECT_EQ(d.Select.Items(0), second);
    d.ElementMenu->hide();
    d.SendToBackAct->trigger();
    EXPECT_EQ(d.Pat.Items(0), second);
    EXPECT_TRUE(d.Select.Empty());

    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "Esc chooses the select tool, it does not close the designer";
    d.ClearAllBtn->click();
    EXPECT_TRUE(d.Pat.Empty());
}

TEST_F(PatternDesigner, ImportAsksAgainUntilTheNumberIsValid)
{
    TPatternList& lib = Global_Pattern_List();
    TDesignerFrm d;
    d.patterns = &lib;
    d.patindex = 3;
    dialogs.Expect(TDialogKind::dkInput, "Index number for pattern to be imported (1..4)", TDialogAnswer{mrOk, false, "9"})
        .Expect(TDialogKind::dkMessage, "\"9\" is not a valid pattern index.", mrOk)
        .Expect(TDialogKind::dkInput, "Import Existing Symbol", TDialogAnswer{mrOk, false, "1"});
    d.ImportBtn->click();
    dialogs.Verify();
    ASSERT_EQ(d.Pat.Count(), 1);
    EXPECT_EQ(Vertices(d.Pat.Items(0)), (std::vector<QPoint>{{0, 0}, {700, 700}}));
    EXPECT_EQ(d.Pat.Items(0)->Owner, &d.Pat);
}

TEST_F(PatternDesigner, AnEditedPatternIsSavedToTheLibraryWithExactlyItsVertices)
{
    TPatPickerFrm picker;
    picker.show();
    picker.Select_Number(3);
    bool designed = false;
    When_Shown<TDesignerFrm>([&](TDesignerFrm* d) {
        EXPECT_EQ(d->windowTitle(), "Pattern Index 3");
        Size_Design_Area(*d);
        Draw_Three_Figures(*d);
        designed = true;
        d->OkBtn->click();
    });
    picker.Edit_Click();
    ASSERT_TRUE(designed);

    int rc = -1;
    const QString file = QString::fromStdString(library);
    EXPECT_EQ(Run_Tool("xmllint", {"--noout", file}, &rc), "");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Run_Tool("xmllint", {"--xpath", "count(//PATTERN[@PINDEX='3']/*)", file}), "3");
    EXPECT_EQ(Run_Tool("xmllint", {"--xpath", "concat(name(//PATTERN[@PINDEX='3']/*[1]), name(//PATTERN[@PINDEX='3']/*[2]), "
                                              "name(//PATTERN[@PINDEX='3']/*[3]))", file}),
              "RECTCIRCLEPOLY");
    const std::string vertices = Run_Tool("xmllint", {"--xpath", "//PATTERN[@PINDEX='3']//VERTEX", file});
    EXPECT_EQ(vertices,
              "<VERTEX X=\"300\" Y=\"300\"/>\n<VERTEX X=\"600\" Y=\"900\"/>\n<VERTEX X=\"900\" Y=\"700\"/>\n"
              "<VERTEX X=\"1200\" Y=\"1200\"/>\n<VERTEX X=\"100\" Y=\"1400\"/>\n<VERTEX X=\"500\" Y=\"1400\"/>\n"
              "<VERTEX X=\"300\" Y=\"1100\"/>");

    TPatternList reloaded;
    reloaded.LoadFromFile(library, false);
    ASSERT_EQ(reloaded.Count(), 5);
    const TPatternLst& p = *reloaded.Items(3);
    const TPatternLst& shown = *Global_Pattern_List().Items(3);
    ASSERT_EQ(p.Count(), shown.Count());
    for (int i = 0; i < p.Count(); ++i) {
        EXPECT_EQ(p.Items(i)->gType, shown.Items(i)->gType);
        EXPECT_EQ(Vertices(p.Items(i)), Vertices(shown.Items(i)));
        EXPECT_EQ(p.Items(i)->FillStyle, shown.Items(i)->FillStyle);
    }
    EXPECT_EQ(p.Items(0)->FillStyle, fsSolid);
    dialogs.Verify();
}

TEST_F(PatternDesigner, CancelLeavesTheLibraryAsItWas)
{
    const std::string before = Run_Tool("cat", {QString::fromStdString(library)});
    TPatPickerFrm picker;
    picker.show();
    picker.Select_Number(2);
    When_Shown<TDesignerFrm>([&](TDesignerFrm* d) {
        Size_Design_Area(*d);
        d->Tool_Buttons[dmLine]->click();
        Drag(*d, At(0, 0), At(600, 600));
        d->CancelBtn->click();
    });
    picker.Edit_Click();
    EXPECT_EQ(Run_Tool("cat", {QString::fromStdString(library)}), before);
    EXPECT_TRUE(Global_Pattern_List().Items(2)->Empty());
}
