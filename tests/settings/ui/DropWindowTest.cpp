// Drops offscreen: a file dropped on a window reaches the drop frame under the pointer, busy
// and blocked targets ignore drops, failures are shown, a busy window refuses to close, and the
// file box takes a dropped file.

#include "tests/settings/Settings_Env.h"

#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/Native_Drop_Window.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Viewer_Frame : public TNativeDropFrame {
public:
    using TNativeDropFrame::TNativeDropFrame;
    void HandleNativeDrop(const std::vector<std::string>& Files) override
    {
        received.push_back(Files);
        if (during) during();
    }
    using TNativeDropFrame::Set_Native_Loading;
    std::vector<std::vector<std::string>> received;
    std::function<void()> during;
};

class Viewer_Window : public TNativeDropForm {
public:
    Viewer_Window()
    {
        setGeometry(0, 0, 600, 300);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        left = new Viewer_Frame(this);
        right = new Viewer_Frame(this);
        auto* label = new QLabel("inside the right frame", right);
        (new QVBoxLayout(right))->addWidget(label);
        plain = new QWidget(this);
        row->addWidget(left, 1);
        row->addWidget(right, 1);
        row->addWidget(plain, 1);
    }
    Viewer_Frame* left;
    Viewer_Frame* right;
    QWidget* plain;
};

void Drop(QWidget* target, const QPoint& at, const std::vector<std::string>& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& f : files) urls << QUrl::fromLocalFile(QString::fromStdString(f));
    urls << QUrl("https://example.org/not-a-file");
    data.setUrls(urls);
    // As the window system does: the drag enters the target before it drops.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent e(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

QPoint Centre_In(QWidget* window, QWidget* child) { return child->mapTo(window, child->rect().center()); }

}  // namespace

TEST(DropWindow, AFileDroppedOnTheWindowReachesTheFrameUnderThePointer)
{
    Viewer_Window w;
    w.show();
    QApplication::processEvents();
    Drop(&w, Centre_In(&w, w.right), {"/data/a.shp", "/data/a.dbf"});
    ASSERT_EQ(w.right->received.size(), 1u);
    EXPECT_EQ(w.right->received[0], (std::vector<std::string>{"/data/a.shp", "/data/a.dbf"})) << "local files only";
    EXPECT_TRUE(w.left->received.empty());

    Drop(&w, Centre_In(&w, w.left), {"/data/b.grd"});
    EXPECT_EQ(w.left->received.size(), 1u);

    // No drop frame under the pointer: the window's own handling, the hint by default.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Drop files onto a Zembra2D, Zembra3D, or Folivan viewer.", mrOk);
    Drop(&w, Centre_In(&w, w.plain), {"/data/c.grd"});
    script.Verify();

    // A window that is no drop target routes drops itself.
    QWidget main;
    main.setGeometry(0, 0, 400, 200);
    auto* frame = new Viewer_Frame(&main);
    frame->setGeometry(200, 0, 200, 200);
    main.show();
    QApplication::processEvents();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/data/d.shp")});
    EXPECT_TRUE(Route_Native_Drop(&main, QPoint(300, 100), &data));
    EXPECT_EQ(frame->received.size(), 1u);
    EXPECT_FALSE(Route_Native_Drop(&main, QPoint(100, 100), &data)) << "no target on the way up";
    EXPECT_FALSE(Route_Native_Drop(&main, QPoint(500, 100), &data)) << "outside the client area";
}

TEST(DropWindow, BusyOrBlockedTargetsIgnoreDropsAndABusyWindowStaysOpen)
{
    Viewer_Window w;
    w.show();
    QApplication::processEvents();
    const QPoint at = Centre_In(&w, w.right);

    // A second drop during the first (a dialog of the first pumping events) is refused, and the
    // window will not close while the drop is handled.
    bool closed_during = true;
    w.right->during = [&] {
        Drop(&w, at, {"/data/second"});
        closed_during = w.close();
    };
    Drop(&w, at, {"/data/first"});
    EXPECT_EQ(w.right->received.size(), 1u);
    EXPECT_FALSE(closed_during);
    EXPECT_TRUE(w.isVisible());
    w.right->during = nullptr;

    w.right->Set_Native_Loading(true);
    Drop(&w, at, {"/data/x"});
    EXPECT_FALSE(w.close()) << "loading a document of its own";
    w.right->Set_Native_Loading(false);
    w.right->setEnabled(false);
    Drop(&w, at, {"/data/x"});
    w.right->setEnabled(true);
    EXPECT_EQ(w.right->received.size(), 1u);

    // Behind a modal dialog drops are dropped without a message.
    QDialog modal;
    QTimer::singleShot(0, [&] {
        Drop(&w, at, {"/data/behind"});
        modal.accept();
    });
    modal.exec();
    EXPECT_EQ(w.right->received.size(), 1u);

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Unable to process dropped files: File not found: /data/y", mrOk);
    w.right->during = [] { throw EFileNotFoundException("File not found: /data/y"); };
    Drop(&w, at, {"/data/y"});
    script.Verify();
    EXPECT_FALSE(w.right->NativeDropBusy());
    EXPECT_TRUE(w.close()) << "idle again";
}

TEST(DropWindow, TheFileBoxTakesADroppedFile)
{
    TVNFileEdit edit;
    int changes = 0;
    edit.OnChange = [&](TVNFileEdit*) { ++changes; };
    edit.show();
    Drop(edit.Edit, QPoint(5, 5), {"/data/dropped.tif"});
    EXPECT_EQ(edit.Edit->text(), "/data/dropped.tif");
    EXPECT_EQ(changes, 1) << "one change, after the bold flash";
    EXPECT_FALSE(edit.Edit->font().bold());
}
