// Dragging a command out of an open application-bar menu under the offscreen platform: the
// controller that the menu builder attaches, driven by mouse and key events, and a drop target
// of the test that receives what the drag carries.

#include "commands/Command_Features.h"
#include "commands/dmCommand.h"
#include "commands/ui/Menu_Drag_Controller.h"
#include "commands/ui/Popup_Builder.h"
#include "tests/settings/Settings_Env.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Accepts dragged menu commands and records what was dropped.
class Drop_Target : public QWidget {
public:
    Drop_Target() { setAcceptDrops(true); }
    std::vector<int> Dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        int command = 0;
        if (Menu_Command_Of(e->mimeData(), command)) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        int command = 0;
        if (Menu_Command_Of(e->mimeData(), command)) Dropped.push_back(command);
    }
};

class MenuDrag : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.file("CommandDDL.txt"));
        Open_Command_Catalogue(nullptr, tmp.dir());
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        host->show();
        target = std::make_unique<Drop_Target>();
        // The drag of the test hands the data straight to the drop target.
        Set_Menu_Drag_Starter([this](QToolButton* from, TMenu_Command_Drag* data) {
            ++started;
            EXPECT_EQ(from, button);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target.get(), &enter);
            if (enter.isAccepted()) {
                QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target.get(), &drop);
            }
            delete data;
        });
    }
    void TearDown() override
    {
        Set_Menu_Drag_Starter(nullptr);
        target.reset();
        host.reset();
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        Settings_Env::TearDown();
    }

    QMenu* Open_Menu(const char* name)
    {
        button = new QToolButton(host.get());
        button->setObjectName(name);
        Show_Popup_Builder_Menu(button, [this](int c) { clicked.push_back(c); }, 0);
        QMenu* menu = button->menu();
        menu->popup(host->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        return menu;
    }
    QAction* First(QMenu* menu, bool draggable)
    {
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu() && a->data().isValid() && Command_Is_Draggable(a->data().toInt()) == draggable)
                return a;
        return nullptr;
    }
    static void Mouse(QMenu* menu, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), QPointF(menu->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(menu, &e);
    }
    static void Key(QWidget* to, QEvent::Type type)
    {
        QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    // Press on the item, then a move twice the start-drag distance away.
    static void Press_And_Pull(QMenu* menu, QAction* item)
    {
        const QPoint at = menu->actionGeometry(item).center();
        Mouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(menu, QEvent::MouseMove, at + QPoint(2 * QApplication::startDragDistance(), 0), Qt::LeftButton);
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<Drop_Target> target;
    QToolButton* button = nullptr;
    std::vector<int> clicked;
    int started = 0;
};

TEST_F(MenuDrag, PullingADraggableItemClosesTheMenuAndDropsItsCommand)
{
    QMenu* menu = Open_Menu("Striplogs_Button");
    QAction* item = First(menu, true);
    ASSERT_NE(item, nullptr);
    Press_And_Pull(menu, item);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(started, 0);  // only once the menu has closed
    QApplication::processEvents();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(target->Dropped, std::vector<int>{item->data().toInt()});
    EXPECT_TRUE(clicked.empty());
    // The builder's own end-of-menu handler ran too: the button is no longer painted open.
    EXPECT_FALSE(button->autoFillBackground());
}

TEST_F(MenuDrag, ShortClickRunsTheCommandAndStartsNoDrag)
{
    QMenu* menu = Open_Menu("Striplogs_Button");
    QAction* item = First(menu, true);
    ASSERT_NE(item, nullptr);
    const QPoint at = menu->actionGeometry(item).center();
    Mouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(menu, QEvent::MouseMove, at + QPoint(1, 0), Qt::LeftButton);
    Mouse(menu, QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(clicked, std::vector<int>{item->data().toInt()});
}

TEST_F(MenuDrag, EarlyReleaseOrEscapeCancelsAndAnItemNotDraggableDoesNothing)
{
    for (int how = 0; how < 2; ++how) {
        QMenu* menu = Open_Menu("Striplogs_Button");
        Press_And_Pull(menu, First(menu, true));
        ASSERT_FALSE(menu->isVisible());
        if (how == 0) {
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(host->mapToGlobal(QPoint(1, 1))),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(host.get(), &up);
        } else {
            Key(host.get(), QEvent::KeyPress);
        }
        QApplication::processEvents();
        EXPECT_EQ(started, 0) << how;
        if (how == 1) Key(host.get(), QEvent::KeyRelease);
        delete button;
    }

    QMenu* menu = Open_Menu("Striplogs_Button");
    if (QAction* fixed = First(menu, false)) {
        Press_And_Pull(menu, fixed);
        EXPECT_TRUE(menu->isVisible());
        QApplication::processEvents();
    }
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(target->Dropped.empty());
}

TEST_F(MenuDrag, NoPredicateOrNoOpeningButtonMeansNoDragAndEarlierHandlersStillRun)
{
    struct Watcher : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) ++presses;
            return false;
        }
    };
    for (int how = 0; how < 2; ++how) {
        QMenu menu(host.get());
        QAction* item = menu.addAction("Sound");
        item->setData(731);
        Watcher earlier;
        menu.installEventFilter(&earlier);
        int ended = 0;
        QObject::connect(&menu, &QMenu::aboutToHide, [&ended]() { ++ended; });
        if (how == 0) {
            button = new QToolButton(host.get());
            menu.setProperty("Popup_Button", QVariant::fromValue(static_cast<QObject*>(button)));
            Attach_Menu_Drag_Controller(&menu, nullptr);  // no predicate
        } else {
            Attach_Menu_Drag_Controller(&menu, Playlist_Add_Can_Drag);  // opened by code: no button
        }
        menu.popup(host->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        Press_And_Pull(&menu, item);
        menu.close();
        QApplication::processEvents();
        EXPECT_EQ(started, 0) << how;
        EXPECT_EQ(earlier.presses, 1) << how;
        EXPECT_EQ(ended, 1) << how;
    }
}

}  // namespace
