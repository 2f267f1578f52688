// The base form offscreen: the sizing band's zones and cursors, a border drag released at least
// 640 x 480, enlarge and restore, the monitor check, the title strip, the layout menu and the
// arrangement of the program's windows.

#include "tests/settings/Settings_Env.h"

#include "platform/DialogScript.h"
#include "settings/Program_Close.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Base_Form.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Layout_Helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QTableWidget>
#include <QCloseEvent>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives real TBase_Form windows offscreen, partly with sent mouse events and partly by calling
// the handlers directly, and compares the resulting geometry, flags and dialogs. Settle delivers
// queued events, so it runs between an action and the reading of its result. A border drag has a
// fixed order: a move without a button picks Corner, the press starts the drag, moves with the
// button held fill F_Pending_Bounds, and the release applies them. The same form keeps its state
// from step to step within a test, so later numbers build on earlier ones. Questions to the user
// are answered by a script queued in advance.
void Settle() { QApplication::processEvents(); }

// Gives the event both positions, the global one worked out from where the widget is now. A move
// carries no causing button, as in Qt itself, while buttons tells which are held: a release
// therefore passes NoButton. sendEvent delivers at once, so the event can live on the stack.
void Send_Mouse(QWidget* w, QEvent::Type type, const QPoint& client, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(client), QPointF(w->mapToGlobal(client)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Gives each test a fresh, visible form inside a settings environment. The order is mirrored at
// the end: the form is destroyed first, while the settings it was built under are still in place.
class Base_Form : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        form = std::make_unique<TBase_Form>();
        // The arrangement picks windows by object name, and VN is one that takes part.
        form->setObjectName("VN");
        // Placed after its showing, which fits a window to its screen.
        form->show();
        // Left 100, top 80, right 900 and bottom 680 are the starting values for the drag and move
        // numbers in the tests.
        form->setGeometry(100, 80, 800, 600);
        Settle();
    }
    void TearDown() override
    {
        form.reset();
        Settings_Env::TearDown();
    }
    QRect Work() const { return form->screen()->availableGeometry(); }
    std::unique_ptr<TBase_Form> form;
};

}  // namespace

TEST_F(Base_Form, TheFrameAndItsParts)
{
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->minimumSize(), QSize(320, 240));
    // 800 and 600 less 6 on both sides give 788 x 588. The band must stay uncovered, because a
    // child widget lying over it would get the mouse events first.
    EXPECT_EQ(form->Size_Panel->geometry(), QRect(6, 6, 788, 588)) << "the 6-pixel band is the form's own";
    EXPECT_EQ(form->Title_Panel->height(), 43);
    EXPECT_EQ(form->Basal_Panel->height(), 16);
    EXPECT_TRUE(form->Debug_Panel->isHidden());
    EXPECT_EQ(form->Close_Button->toolTip(), "Close Vantrel.");
    EXPECT_EQ(form->Knowledge_Base_Label->text(), "Knowledge\nBase");
    QStringList items;
    // Separators have no text to compare, so they are written as "-".
    for (QAction* a : form->Layout_Popup->actions()) items << (a->isSeparator() ? "-" : a->text());
    // The start and the end of the menu are fixed here. Entries between them can change without
    // failing this test.
    EXPECT_EQ(items.mid(0, 7), (QStringList{"Stretch", "Tile", "Cascade", "Horizontal", "Vertical", "-", "Default Tab Layout"}));
    EXPECT_EQ(items.last(), "Close Sub-Menus");
}

TEST_F(Base_Form, ZonesSetTheCursorAndTheEastBorderIsReleasedAt640)
{
    // Qt drops a move with no button held unless the widget tracks the mouse, so these hover
    // checks also depend on tracking being on for the form.
    Send_Mouse(form.get(), QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
    EXPECT_EQ(form->Corner, cNW);
    EXPECT_EQ(form->cursor().shape(), Qt::SizeFDiagCursor);
    Send_Mouse(form.get(), QEvent::MouseMove, QPoint(3, form->height() - 2), Qt::NoButton);
    EXPECT_EQ(form->Corner, cSW);
    EXPECT_EQ(form->cursor().shape(), Qt::SizeBDiagCursor);

    // The east border dragged to 300 pixels wide.
    const QPoint east(form->width() - 2, 300);
    Send_Mouse(form.get(), QEvent::MouseMove, east, Qt::NoButton);
    // Without the right zone the drag below would mean nothing, so the test stops here if the
    // hover failed.
    ASSERT_EQ(form->Corner, cEast);
    Send_Mouse(form.get(), QEvent::MouseButtonPress, east, Qt::LeftButton);
    EXPECT_TRUE(form->Mouse_Down);
    Send_Mouse(form.get(), QEvent::MouseMove, QPoint(300, 300), Qt::LeftButton);
    EXPECT_TRUE(form->F_Ghost_Drawn);
    // Client x 300 is screen x 400, and that becomes the right edge. The pending bounds are 300
    // wide: the minimum of 640 is not applied until the release.
    EXPECT_EQ(form->F_Pending_Bounds, (TRect{100, 80, 400, 680}));
    Send_Mouse(form.get(), QEvent::MouseButtonRelease, QPoint(300, 300), Qt::NoButton);
    Settle();
    EXPECT_FALSE(form->Mouse_Down);
    EXPECT_FALSE(form->F_Ghost_Drawn);
    // The left edge stays at 100 and the right one goes out to 740 to reach the minimum width.
    EXPECT_EQ(form->geometry(), QRect(100, 80, 640, 600));

    // The south border dragged to 500 high stays 500 high.
    form->On_Mouse_Move(QPoint(300, form->height() - 1), QPoint(), false);
    ASSERT_EQ(form->Corner, cSouth);
    form->On_Mouse_Down(QPoint(300, form->height() - 1));
    // With the button held the second argument counts, a screen position: 580 less the top at 80
    // makes 500 high. In the hover call above it was the other way round, with the client point
    // filled in and the screen point left empty.
    form->On_Mouse_Move(QPoint(), QPoint(400, 580), true);
    form->On_Mouse_Up();
    Settle();
    EXPECT_EQ(form->geometry(), QRect(100, 80, 640, 500));

    // A press and release without a drag leaves the bounds alone.
    form->On_Mouse_Down(QPoint(2, 2));
    // No move came between press and release, so there are no new bounds to apply. The size from
    // the previous drag must not be applied again or changed.
    form->On_Mouse_Up();
    Settle();
    EXPECT_EQ(form->geometry(), QRect(100, 80, 640, 500));
}

TEST_F(Base_Form, EnlargeThenResizeReturnsToNormal)
{
    const QRect normal = form->geometry();
    form->Toggle_Form_Size();
    Settle();
    EXPECT_TRUE(form->Maximized);
    // Enlarged means filling the work area of the form's own screen, tracked by the form's
    // Maximized flag.
    EXPECT_EQ(form->geometry(), Work());
    EXPECT_EQ(form->Maximize_Image(), TIconModule::Restore_Look);
    // An override cursor left on Qt's stack would hide the sizing cursors in the whole program, so
    // none may remain after the toggle.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    form->Toggle_Form_Size();
    Settle();
    EXPECT_FALSE(form->Maximized);
    EXPECT_EQ(form->geometry(), normal);
    EXPECT_EQ(form->Maximize_Image(), TIconModule::Maximize_Look);

    form->Toggle_Form_Size();
    Settle();
    ASSERT_TRUE(form->Maximized);
    // The zones work on the enlarged form too. The hover has to come first, since the press relies
    // on the Corner it sets.
    form->On_Mouse_Move(QPoint(form->width() - 1, 200), QPoint(), false);
    form->On_Mouse_Down(QPoint(form->width() - 1, 200));
    // The border is let go 700 from the left of the work area, wide enough that the 640 minimum
    // plays no part.
    form->On_Mouse_Move(QPoint(), QPoint(Work().left() + 700, 200), true);
    form->On_Mouse_Up();
    Settle();
    EXPECT_FALSE(form->Maximized) << "resized by the border: normal again";
    // The remembered bounds are now the dragged ones, and no longer the 800 x 600 from before the
    // enlarging.
    EXPECT_EQ(form->F_Previous_Rect, To_TRect(form->geometry()));
    form->Toggle_Form_Size();
    Settle();
    EXPECT_TRUE(form->Maximized) << "the next toggle enlarges again";
}

TEST_F(Base_Form, AWindowOffTheMonitorsIsMovedBackAndTheTitleStripLaysOut)
{
    const QRect area = Work();
    // QRect::right() is the last column inside, so 51 of the 400 columns are on the screen, well
    // under a fifth.
    form->setGeometry(area.right() - 50, area.top() + 10, 400, 300);  // about 12 % on the screen
    Settle();
    form->Move_Form_If_Necessary();
    Settle();
    // The + 1 turns the inclusive right() into the true edge. The window moves left just far
    // enough to fit, and its top, already inside, is kept.
    EXPECT_EQ(form->geometry(), QRect(area.right() + 1 - 400, area.top() + 10, 400, 300));

    // Created without a parent. Initialize_Base_Form puts it into Base_Form_Panel, and from then
    // on Qt deletes it together with that panel.
    auto* content = new QWidget;
    content->setObjectName("Content");
    form->Initialize_Base_Form(content, 80, "Vantrel", "hint", 90, 25, "2024.1.1", "built", "(c) Kelvorn",
                               TIconModule::Program_Logo, false, true, 300, form->MainOps);
    Settle();
    EXPECT_EQ(content->parentWidget(), form->Base_Form_Panel);
    EXPECT_EQ(form->windowTitle(), "Vantrel");
    EXPECT_EQ(form->Primary_Title->pos(), QPoint(80, -3)) << "a secondary title moves the primary one up";
    EXPECT_EQ(form->Secondary_Title->pos(), QPoint(90, 25));
    EXPECT_EQ(form->Copyright_Panel->text(), "(c) Kelvorn");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->Logo->size(), QSize(32, 32));
    EXPECT_EQ(form->System_Panel->x(), form->OpsControl->x() + form->OpsControl->width() + 1);
    int sum = 0;
    // Direct children only: widgets nested inside a control are already part of its width. Each
    // control adds 4 for its margins.
    for (QWidget* w : form->MainOps->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) sum += w->width() + 4;
    EXPECT_EQ(form->OpsControl->width(), sum) << "the main page's controls with their margins";
    for (QAction* a : form->Layout_Sub_Items) EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    // The first entry is Stretch, which stays on offer while the sub-items are hidden.
    EXPECT_TRUE(form->Layout_Popup->actions()[0]->isVisible());

    // The launcher page counts its six buttons and the main page's help button.
    form->OpsControl->setCurrentWidget(form->LauncherOps);
    sum = 0;
    for (QWidget* w : {form->Settings_Button, form->Example_Button, form->Add_To_Favorites_Button,
                       form->Playlist_Button, form->Video_Button, form->Clear_Button, form->Help_Button})
        sum += w->width() + 4;
    // The strip takes its width from the page in front, so changing the page alone must resize it.
    EXPECT_EQ(form->OpsControl->width(), sum);
}

TEST_F(Base_Form, AMissingIconIsReportedAndTheWindowKeepsItsLogo)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Error: Unable to retrieve application icon.", mrOk);
    // Content and page may be null. The failed icon is reported, but the setup goes on, as the
    // title position below shows.
    form->Initialize_Base_Form(nullptr, 80, "Launcher", "", 90, 25, "", "", "", 99999, true, false, 0, nullptr);
    script.Verify();
    // Without a secondary title the primary one sits at 3 instead of -3.
    EXPECT_EQ(form->Primary_Title->pos(), QPoint(80, 3));
    // The fixture's form had no logo picture yet, so leaving it alone means it is still empty.
    EXPECT_TRUE(form->Logo->pixmap().isNull());

    // -1 asks for no icon at all, so no message comes, unlike with the unknown number above. The
    // title goes from 80 to 73.
    form->Initialize_Base_Form(nullptr, 80, "Launcher", "", 90, 25, "", "", "", -1, true, false, 0, nullptr);
    EXPECT_EQ(form->Primary_Title->x(), 73) << "no icon: the title moves left";
}

TEST_F(Base_Form, TilingTheProgramsWindows)
{
    // Widgets can be neither copied nor moved, so the growing list holds pointers to them.
    std::vector<std::unique_ptr<TBase_Form>> others;
    for (const char* name : {"Launch_Form", "Zb2dFrm", "Zb3dMainFrm"}) {
        others.push_back(std::make_unique<TBase_Form>());
        others.back()->setObjectName(name);
        others.back()->setGeometry(10, 10, 400, 300);
        others.back()->show();
    }
    TBase_Form standby;  // takes no part
    standby.setObjectName("Standby_Form");
    // 330 x 250 is just above the form's minimum of 320 x 240, so Qt does not enlarge it and the
    // later comparison stays exact.
    standby.setGeometry(5, 5, 330, 250);
    standby.show();
    Settle();

    form->Arrange(TArrange_Kind::Tile);
    Settle();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Four windows make a 2 x 2 grid. Whole-number division drops an odd pixel, as the layout
    // does.
    const int cw = area.width() / 2, ch = area.height() / 2;
    EXPECT_EQ(form->geometry(), QRect(area.left(), area.top(), cw, ch)) << "the main window anchors the grid";
    EXPECT_EQ(others[0]->geometry(), QRect(area.left() + cw, area.top(), cw, ch));
    EXPECT_EQ(others[1]->geometry(), QRect(area.left(), area.top() + ch, cw, ch));
    EXPECT_EQ(others[2]->geometry(), QRect(area.left() + cw, area.top() + ch, cw, ch));
    EXPECT_EQ(standby.geometry(), QRect(5, 5, 330, 250));

    // Ten windows are more than a tiling takes.
    for (int i = 0; i < 6; ++i) {
        others.push_back(std::make_unique<TBase_Form>());
        // Names run from Zb2dFrm_2 to Zb2dFrm_7. With VN and the first three that makes ten taking
        // part, one more than allowed.
        others.back()->setObjectName(QString("Zb2dFrm_%1").arg(i + 2));
        others.back()->setGeometry(20, 20, 400, 300);
        others.back()->show();
    }
    Settle();
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Sorry ... Tiling is limited to 9 forms.", mrOk);
    form->Arrange(TArrange_Kind::Tile);
    script.Verify();
    EXPECT_EQ(others.back()->geometry(), QRect(20, 20, 400, 300)) << "nothing moves";

    form->Arrange(TArrange_Kind::Stretch);
    Settle();
    // Stretch is not bound by the limit of 9: the same ten windows are still open. It fills the
    // whole desktop, not one screen's work area.
    EXPECT_EQ(form->geometry(), Desktop_Rect());
}

namespace {

// A main window whose close asks first, as the program's does.
class Asking_Window : public QWidget {
public:
    int asked = 0;
    bool refuse = true;

protected:
    // A close event arrives already accepted, so the window closes unless it is ignored here.
    // Counting comes first, so that refused requests count as well.
    void closeEvent(QCloseEvent* e) override
    {
        ++asked;
        if (refuse) e->ignore();
    }
};

}  // namespace

TEST(ProgramClose, CloseVantrelIsTheMainWindowsNormalClose)
{
    // Install_Settings_UI installed the hook.
    Asking_Window main;
    main.show();
    Set_Main_Window(&main);
    // True means the request reached a main window, not that the window closed: this one refuses
    // and stays visible.
    ASSERT_TRUE(Request_Program_Close());
    EXPECT_EQ(main.asked, 1);
    EXPECT_TRUE(main.isVisible()) << "the window's own prompts may keep it open";
    main.refuse = false;
    Request_Program_Close();
    EXPECT_FALSE(main.isVisible());
    // main is a local object, so it is taken out again before it is destroyed.
    Set_Main_Window(nullptr);
}

TEST_F(Base_Form, TheTitleDragMovesTheWindowWithoutLeavingTheDesktop)
{
    // The offscreen platform has no move loop of its own: the window follows the pointer.
    const QPoint start = form->Title_Panel->mapToGlobal(QPoint(200, 20));
    // The local position is worked out anew for each event, because the window moves under the
    // pointer between them.
    auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
        const QPoint local = form->Title_Panel->mapFromGlobal(global);
        QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(form->Title_Panel, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(30, 40), Qt::LeftButton);
    Settle();
    // 100 + 30 and 80 + 40: the window moves by the same distance as the pointer.
    EXPECT_EQ(form->pos(), QPoint(130, 120));
    // Counted from the starting point this would put the window at -400, -420, so both directions
    // are stopped at the desktop's edge.
    send(QEvent::MouseMove, start + QPoint(-500, -500), Qt::LeftButton);
    Settle();
    EXPECT_EQ(form->pos(), Desktop_Rect().topLeft()) << "not left of or above the desktop";
    send(QEvent::MouseButtonRelease, start + QPoint(-500, -500), Qt::NoButton);
    // A finished title drag updates the remembered bounds, just as a border drag does.
    EXPECT_EQ(form->F_Previous_Rect, To_TRect(form->geometry()));
    EXPECT_EQ(form->Maximize_Image(), TIconModule::Maximize_Look);

    // A double click on the title enlarges.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(100, 20), QPointF(form->Title_Panel->mapToGlobal(QPoint(100, 20))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Title_Panel, &twice);
    Settle();
    EXPECT_TRUE(form->Maximized);
}

TEST(LayoutHelpers, GroupBoxesCombosAndRedraw)
{
    QGroupBox box("Options");
    auto* inner = new QCheckBox("inner", &box);
    Enable_Group_Box(&box, false);
    EXPECT_FALSE(box.isEnabled());
    // Qt sets this attribute when a widget itself is disabled, not when it merely follows its
    // parent. isEnabled() would be false in both cases and prove nothing.
    EXPECT_TRUE(inner->testAttribute(Qt::WA_ForceDisabled)) << "the child's own flag is off";
    Enable_Group_Box(&box, true);
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::black));

    QWidget parent;
    auto* grid = new QTableWidget(5, 3, &parent);
    grid->move(10, 20);
    auto* combo = new QComboBox(&parent);
    // Hidden explicitly, so that showing the parent does not bring it up and the later visibility
    // comes from Place_Combo_In_Cell.
    combo->hide();
    parent.show();
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    Place_Combo_In_Cell(cell, grid, combo);
    EXPECT_TRUE(combo->isVisible());
    // The cell is given in the coordinates of the grid's viewport, but the combo is a child of the
    // grid's parent. The position has to be mapped, which also takes in the grid's offset of 10,
    // 20 and its headers.
    EXPECT_EQ(combo->geometry(), QRect(grid->viewport()->mapTo(&parent, cell.topLeft()), cell.size()));

    // The flag reads the other way round from Qt's: true holds painting back, false lets it run
    // again.
    Set_Control_Redraw(grid, true);
    EXPECT_FALSE(grid->updatesEnabled());
    Set_Control_Redraw(grid, false);
    EXPECT_TRUE(grid->updatesEnabled());
    // A null control is accepted and nothing happens.
    Set_Control_Redraw(nullptr, true);

    QImage checked(20, 20, QImage::Format_ARGB32), unchecked(20, 20, QImage::Format_ARGB32);
    checked.fill(Qt::white);
    unchecked.fill(Qt::white);
    {
        // The inner block ends both painters, so the drawing is finished before the pictures are
        // compared.
        QPainter a(&checked), b(&unchecked);
        Draw_Check_Box_Cell(true, grid, &a, QRect(0, 0, 20, 20));
        Draw_Check_Box_Cell(false, grid, &b, QRect(0, 0, 20, 20));
    }
    EXPECT_NE(checked, unchecked);
}
