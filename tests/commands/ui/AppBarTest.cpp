// The application bar, its collapsing switches and the command information panel, offscreen.

#include "commands/App_Bar_Data.h"
#include "commands/dmCommand.h"
#include "commands/ui/App_Bar.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"
#include "tests/common/Menu_Closer.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Gives each test its own command catalogue in the temporary folder and a plain window to hold the
// widgets. The launcher and the picture source are set through free functions and outlive a test's
// local variables, so TearDown has to clear them.
class AppBar : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        // The catalogue is opened on the temporary folder, so its definition file must be copied
        // there first.
        std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.file("CommandDDL.txt"));
        Open_Command_Catalogue(nullptr, tmp.dir());
        window = std::make_unique<QWidget>();
        window->resize(900, 400);
    }
    void TearDown() override
    {
        // The window goes first, taking its child widgets with it while the catalogue and the
        // hooks are still in place.
        window.reset();
        // Tests install lambdas that hold references to their local variables. Those are gone by
        // now, so the hooks must be emptied before anything else can call them.
        Set_Launch_Command(nullptr);
        Set_Command_Picture_Source(nullptr);
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        Settings_Env::TearDown();
    }
    // A scroll box of the window with a panel of the given size inside.
    QScrollArea* Strip(QWidget*& panel, int w, int h, const char* name)
    {
        // The window owns the box, so tests do not delete it.
        auto* box = new QScrollArea(window.get());
        box->setObjectName(name);
        box->setFrameShape(QFrame::NoFrame);
        box->resize(w + 40, h + 40);
        // The panel is returned through the reference without a parent. It is not placed in the
        // box here; the bar that a test builds next receives both and arranges them.
        panel = new QWidget;
        panel->resize(w, h);
        return box;
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(AppBar, HorizontalSwitchCollapsesTheBarToItsLabelAndRemembers)
{
    // The value must be stored before the bar is built, since the bar reads it to choose its
    // starting state. The bar is given the key as Show_AppBar, so this also shows that case does
    // not matter in key names.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_APPBAR", false);
    QWidget* panel = nullptr;
    QScrollArea* box = Strip(panel, 600, 108, "AppBar_ScrollBox");
    THbar bar(window.get(), box, panel, "Show_AppBar", App_Bar_Hide_Hint, App_Bar_Show_Hint);
    window->show();
    QApplication::processEvents();

    ASSERT_NE(bar.App_Label, nullptr);
    EXPECT_EQ(bar.App_Label->text(), "Applications");
    // The collapsed strip is at least 13 pixels high but grows with a taller label, so the
    // expected height depends on the font in use.
    EXPECT_EQ(box->height(), std::max(13, bar.App_Label->height()));
    // isVisibleTo asks whether the label would show if the box did, so the answer does not depend
    // on the state of the window itself.
    EXPECT_TRUE(bar.App_Label->isVisibleTo(box));
    EXPECT_FALSE(panel->isVisibleTo(box));
    // The switch covers x 3 to 18, and the panel begins at 25 to stay clear of it.
    EXPECT_EQ(panel->x(), 25);
    EXPECT_EQ(bar.Switch->geometry(), QRect(3, 0, 16, 16));
    // The hint names what the next click will do, so a collapsed bar carries the show hint and an
    // expanded one the hide hint.
    EXPECT_EQ(bar.Switch->toolTip().toStdString(), App_Bar_Show_Hint);

    bar.Switch->click();
    QApplication::processEvents();
    EXPECT_TRUE(bar.Expanded());
    EXPECT_FALSE(bar.App_Label->isVisibleTo(box));
    EXPECT_TRUE(panel->isVisibleTo(box));
    EXPECT_EQ(bar.Switch->toolTip().toStdString(), App_Bar_Hide_Hint);
    // The fallback is the opposite of the expected value, so the check passes only if the click
    // really stored the setting. The check after the second click does the same with true.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "SHOW_APPBAR", false));

    // Narrower than its buttons, the expanded strip grows by the scroll bar's 17 pixels.
    box->setFixedWidth(300);
    // The scroll bar appears and the strip changes height while events are handled, so the height
    // is checked only afterwards.
    QApplication::processEvents();
    ASSERT_TRUE(box->horizontalScrollBar()->isVisible());
    EXPECT_EQ(box->height(), 108 + 17);

    bar.Switch->click();
    EXPECT_EQ(box->height(), std::max(13, bar.App_Label->height()));
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_APPBAR", true));

    // A strip of another key has no label and collapses to 13 pixels; a true key starts open.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_OTHER_BAR", true);
    QWidget* other_panel = nullptr;
    QScrollArea* other = Strip(other_panel, 200, 60, "Other_ScrollBox");
    // The stored true opens this strip at once, at the panel's own height of 60 instead of the 100
    // that Strip gave the box.
    THbar open(window.get(), other, other_panel, "SHOW_OTHER_BAR", "hide", "show");
    EXPECT_EQ(open.App_Label, nullptr);
    EXPECT_EQ(other->height(), 60);
    open.Switch->click();
    EXPECT_EQ(other->height(), 13);
}

TEST_F(AppBar, VerticalSwitchStartsTwelvePixelsWideWhenItsKeyIsFalse)
{
    QWidget* panel = nullptr;
    QScrollArea* box = Strip(panel, 40, 300, "Speed_ScrollBox");
    // No value for SHOW_TY_BUTTONS is written in this test, and the strip still starts collapsed.
    TVbar bar(window.get(), box, panel, "SHOW_TY_BUTTONS", Speed_Buttons_Hide_Hint, Speed_Buttons_Show_Hint);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(box->width(), 12);
    EXPECT_FALSE(panel->isVisibleTo(box));
    // Here the switch sits above the panel instead of beside it, so the panel moves down by 16
    // pixels and stays at x 0.
    EXPECT_EQ(panel->y(), 16);
    EXPECT_EQ(panel->x(), 0);
    EXPECT_EQ(bar.Switch->toolTip().toStdString(), Speed_Buttons_Show_Hint);

    bar.Switch->click();
    QApplication::processEvents();
    // The width comes from the panel, not from the 80 pixels that Strip gave the box.
    EXPECT_EQ(box->width(), 40);
    EXPECT_TRUE(panel->isVisibleTo(box));
    EXPECT_TRUE(Read_Opt_Bool("SYS", "SHOW_TY_BUTTONS", false));

    // 120 pixels cannot show a panel 300 high, so the vertical scroll bar appears and the strip
    // widens to 57.
    box->setFixedHeight(120);
    QApplication::processEvents();
    ASSERT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_EQ(box->width(), 40 + 17);
}

TEST_F(AppBar, ButtonsOpenTheirMenusAndWidgetsRunsCommand830AtOnce)
{
    auto* bar = new TAppBar(window.get());
    bar->resize(900, 108);
    // This is a marker and not a real sheet. It may be passed on and compared, but any code on
    // this path that followed the pointer would crash.
    TSuperGrid* grid = reinterpret_cast<TSuperGrid*>(0x1234);
    bar->SuperGrid = grid;
    std::vector<std::pair<int, TSuperGrid*>> launched;
    Set_Launch_Command([&launched](int c, TSuperGrid* g) { launched.emplace_back(c, g); });

    int buttons = 0;
    // Walks the button table, so a new entry is checked for its caption and hint without a change
    // here.
    for (const TApp_Bar_Group& g : App_Bar_Groups())
        for (const TApp_Bar_Panel& p : g.Panels)
            for (const TApp_Bar_Button& b : p.Buttons) {
                QToolButton* button = bar->Button(b.Name);
                ASSERT_NE(button, nullptr) << b.Name;
                EXPECT_EQ(button->text().toStdString(), b.Caption);
                EXPECT_EQ(button->toolTip().toStdString(), b.Hint);
                ++buttons;
            }
    // The loop alone would pass if entries were lost from the table, so the total is fixed as
    // well. Adding or removing a button means changing this number.
    EXPECT_EQ(buttons, 32);
    EXPECT_EQ(bar->Graphics_Group->title(), "Graphics");
    EXPECT_EQ(bar->Button("Stats_Button")->toolTip(), "Statistical operations (e.g. histograms, univariate reports, etc.)");

    QToolButton* widgets = bar->Button("Widgets_Button");
    widgets->click();
    // The launcher gets the sheet that was set on the bar, and no menu is made for this button.
    EXPECT_EQ(launched, (std::vector<std::pair<int, TSuperGrid*>>{{830, grid}}));
    EXPECT_EQ(widgets->menu(), nullptr);

    QToolButton* grid_button = bar->Button("Grid_Button");
    grid_button->click();
    // The group button gets its menu through the click. Each action carries its command number as
    // data, and the first one here is 15.
    ASSERT_NE(grid_button->menu(), nullptr);
    EXPECT_EQ(grid_button->menu()->actions().front()->data().toInt(), 15);

    // Without a launcher the user hears that it is missing.
    Set_Launch_Command(nullptr);
    TScriptedDialogs dialogs;
    // The expected message is queued before the click that raises it, and Verify then confirms
    // that it was shown.
    dialogs.Expect(TDialogKind::dkMessage, "The command launcher is not built yet.", mrOk);
    widgets->click();
    dialogs.Verify();
    delete bar;  // before the queued drop-down of the new menu can run
}

// Every click of a group button drops its menu down, the first one of the session and every
// later one; no click runs a command by itself.
TEST_F(AppBar, EveryClickOfAGroupButtonShowsItsMenu)
{
    auto* layout = new QVBoxLayout(window.get());
    auto* bar = new TAppBar(window.get());
    layout->addWidget(bar);
    window->show();
    QApplication::processEvents();
    std::vector<int> launched;
    Set_Launch_Command([&launched](int c, TSuperGrid*) { launched.push_back(c); });
    TMenu_Closer closer;
    for (const char* name : {"HydroChem_Button", "Grid_Button"}) {
        QToolButton* button = bar->Button(name);
        for (int click = 1; click <= 3; ++click) {
            // A real mouse click is sent to the middle of the button, so the bar has to be laid
            // out in a shown window first.
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            QApplication::processEvents();
            ASSERT_NE(button->menu(), nullptr) << name;
            // The count must equal the number of clicks so far, so a menu that fails to open, or
            // opens twice, is caught at the click where it happens.
            EXPECT_EQ(std::count(closer.Shown.begin(), closer.Shown.end(), button->menu()), click) << name;
        }
    }
    EXPECT_TRUE(launched.empty());
    // The bar is removed while the list used by the launcher and the menu closer still exist.
    delete bar;
}

TEST_F(AppBar, ApplicationsLabelStandsRightOfTheGraphicsGroup)
{
    auto* layout = new QVBoxLayout(window.get());
    auto* bar = new TAppBar(window.get());
    layout->addWidget(bar);
    bar->setFixedHeight(108);
    window->show();
    QApplication::processEvents();
    // The label is placed from the positions of the group and the panel, so the window is shown
    // and laid out before this call.
    bar->Create_Pulldowns();
    ASSERT_NE(bar->Applications_Label, nullptr);
    QLabel* label = bar->Applications_Label;
    EXPECT_EQ(label->text(), QString::fromUtf8("\u2190 Applications"));
    // Qt's right() is the last pixel inside the rectangle, hence the 1 before the gap of 12. A
    // group at x 0 with a width of 100 has right() 99, and the label would start at 112.
    EXPECT_EQ(label->x(), bar->Graphics_Group->geometry().right() + 1 + 12);
    EXPECT_EQ(label->y(), (bar->Main_Panel->height() - label->height()) / 2);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::gray));
    // A repeated call must keep the same label and not add a second one.
    bar->Create_Pulldowns();
    EXPECT_EQ(bar->Applications_Label, label);
}

TEST_F(AppBar, InformationPanelShowsTheCatalogueDataOfAScriptName)
{
    QWidget host;
    // The frame is declared after its parent, so it is destroyed first and detaches itself. In the
    // other order the host would try to delete an object on the stack.
    TAppInfo_Frame frame(&host);
    std::vector<int> asked;
    Set_Command_Picture_Source([&asked](int index, int w, int h) {
        asked.push_back(index);
        QPixmap pm(w, h);
        pm.fill(Qt::red);
        return pm;
    });

    // The shipped catalogue has no pictures yet: command 94 is given one.
    dmCommand->CmdConn.ExecSQL("UPDATE CommandName SET Image = 7 WHERE OrdValue = 94");

    // An empty name is still shown between its brackets.
    frame.Display("");
    EXPECT_EQ(frame.More_Info_Kvcl->text(), "[]");

    // A command of the catalogue: its long title in bold, description and script name.
    const int command = 93;
    const std::string name = Command_Name_Of(command, false);
    frame.Display(name);
    EXPECT_EQ(frame.More_Info_Kvcl->text().toStdString(), "[" + name + "]");
    EXPECT_EQ(frame.More_Info_Title->text().toStdString(), Command_Long_Title_Of(command));
    EXPECT_TRUE(frame.More_Info_Title->font().bold());
    EXPECT_EQ(frame.More_Info_Description->text().toStdString(), Command_Description_Of(command));
    // An image index of -1 means no picture: the image stays hidden and the source is not called
    // at all.
    EXPECT_EQ(Command_Image_Of(command), -1);
    EXPECT_FALSE(frame.More_Info_Image->isVisibleTo(&host));
    EXPECT_TRUE(asked.empty());

    // A name the catalogue lacks reads as command 0.
    frame.Display("NO_SUCH_CMD");
    EXPECT_EQ(frame.More_Info_Kvcl->text(), "[NO_SUCH_CMD]");
    EXPECT_EQ(frame.More_Info_Description->text().toStdString(), Command_Description_Of(0));

    // A picture index: taken at 200 x 200 from the image collection.
    frame.Display(Command_Name_Of(94, false));
    // A single entry shows that none of the earlier names caused a request and that this one
    // caused just one.
    EXPECT_EQ(asked, std::vector<int>{7});
    EXPECT_TRUE(frame.More_Info_Image->isVisibleTo(&host));
    EXPECT_EQ(frame.More_Info_Image->pixmap().size(), QSize(200, 200));

    // An index the collection does not hold leaves the picture empty.
    Set_Command_Picture_Source(nullptr);
    frame.Display(Command_Name_Of(94, false));
    EXPECT_TRUE(frame.More_Info_Image->pixmap().isNull());
}

}  // namespace
