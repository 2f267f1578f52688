// The viewer window on a screen narrower than all of its tool bar: whatever bounds were stored,
// it comes back inside the screen's available area; the bar keeps every entry, as a button or
// in its extension menu, and an entry run from that menu does what its button does.

#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <set>
#include <string>
#include <vector>

namespace {

void Settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents();
}

QMenu* Extension_Menu(QToolBar* bar)
{
    auto* ext = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
    return ext ? ext->menu() : nullptr;
}

// The bar's entries that are actions of their own (the two input boxes are widgets).
std::vector<QAction*> Entries(QToolBar* bar)
{
    std::vector<QAction*> out;
    for (QAction* a : bar->actions())
        if (!qobject_cast<QWidgetAction*>(a) && !a->isSeparator()) out.push_back(a);
    return out;
}

QAction* Entry(QToolBar* bar, const QString& text)
{
    for (QAction* a : Entries(bar))
        if (a->text() == text) return a;
    return nullptr;
}

using Zb3D_Fit = Viewer_Project_Env;

}  // namespace

TEST_F(Zb3D_Fit, The_Viewer_Comes_Back_Inside_The_Screen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string screen = std::to_string(area.width()) + "x" + std::to_string(area.height());
    SCOPED_TRACE("screen " + screen);
    // The entry that asks for a screen size makes sure it got it.
    if (const QString want = qEnvironmentVariable("VN_TEST_SCREEN"); !want.isEmpty())
        ASSERT_EQ(screen, want.toStdString());
    const struct {
        const char* name;
        int left, top, width, height;  // stored bounds; width 0: none stored
    } cases[] = {
        {"none stored", 0, 0, 0, 0},
        {"wider and taller than the screen", -120, 40, 2779, 2000},
        {"past the right and bottom edges", area.width() - 300, area.height() - 200, 800, 600},
        {"on no screen", area.width() + 2000, area.height() + 1000, 800, 600},
        {"inside", 100, 80, area.width() / 2, area.height() / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"DIALOG_LEFT", "DIALOG_TOP", "DIALOG_WIDTH", "DIALOG_HEIGHT"})
            Write_Opt_Int(nullptr, "ZB3D", key, 0);
        if (c.width) {
            Write_Opt_Int(nullptr, "ZB3D", "DIALOG_LEFT", c.left);
            Write_Opt_Int(nullptr, "ZB3D", "DIALOG_TOP", c.top);
            Write_Opt_Int(nullptr, "ZB3D", "DIALOG_WIDTH", c.width);
            Write_Opt_Int(nullptr, "ZB3D", "DIALOG_HEIGHT", c.height);
        }
        std::unique_ptr<TZB3DMainFrm> w(Show_3D_Viewer("", "", true));
        ASSERT_TRUE(w);
        Settle(300);
        const QRect g = w->frameGeometry();
        EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << " x " << g.height();
        EXPECT_LE(w->minimumSizeHint().width(), area.width());
        EXPECT_LE(w->minimumWidth(), area.width());
        if (c.name == std::string("inside")) EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
        // A status line longer than the screen is cut, not the reason for a wider window.
        w->Frame()->Status_Text->setText(QString("Loading ").append(QString(400, 'x')));
        Settle(100);
        EXPECT_LE(w->minimumSizeHint().width(), area.width());
        EXPECT_TRUE(area.contains(w->frameGeometry()));
    }
}

TEST_F(Zb3D_Fit, Every_Tool_Bar_Entry_Is_A_Button_Or_In_The_Extension_Menu)
{
    TZB3DMainFrm w;
    w.show();
    TZb3DFrm* f = w.Frame();
    f->InitZembra3D(true);
    QToolBar* bar = f->Tool_Bar;
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> texts;
    for (QAction* a : Entries(bar)) texts.push_back(a->text().toStdString());
    const std::vector<std::string> want{"New", "Open", "Append", "Recent", "Save", "Save As", "Utilities", "Edit",
                                        "Animations", "Rotate", "Pan/Move", "Zoom In", "Zoom Out", "Pick Color",
                                        "X-Rotate", "Y-Rotate", "Z-Rotate", "Stretch", "Squish", "Lighting", "Size",
                                        f->AngleBtn->text().toStdString(), "N", "S", "E", "W", "NW", "SW", "NE", "SE",
                                        "Plan", "Help", "Export", "Google Earth", "Print", "Copy Image"};
    EXPECT_EQ(texts, want);
    // The entries with a menu open it from the bar and from the extension menu alike.
    for (const char* m : {"Recent", "Utilities", "Edit", "Animations", "Help", "Export"}) {
        QAction* a = Entry(bar, m);
        ASSERT_NE(a, nullptr) << m;
        EXPECT_NE(a->menu(), nullptr) << m;
        EXPECT_EQ(qobject_cast<QToolButton*>(bar->widgetForAction(a))->popupMode(), QToolButton::InstantPopup) << m;
    }

    const int full = bar->sizeHint().width();
    for (const int width : {full + 40, 1600, 1280, 900, 420}) {
        SCOPED_TRACE(width);
        w.resize(width, 500);
        Settle(150);
        EXPECT_LE(w.width(), std::max(width, w.minimumSizeHint().width()));
        QMenu* ext = Extension_Menu(bar);
        std::set<QAction*> listed;
        if (ext)
            for (QAction* a : ext->actions()) listed.insert(a);
        int hidden = 0;
        for (QAction* a : Entries(bar)) {
            const bool shown = bar->widgetForAction(a)->isVisible();
            hidden += !shown;
            EXPECT_TRUE(shown || listed.count(a)) << a->text().toStdString() << " is out of reach";
        }
        if (width > full)
            EXPECT_EQ(hidden, 0);
        else
            EXPECT_GT(hidden, 0) << "a bar wider than its window shows all its buttons";
        // The input boxes have no form in the menu: a window of a usual width shows them, wide
        // enough for an exaggeration of 1000.25 and the longest zoom choice.
        if (width >= 1280) {
            EXPECT_TRUE(f->VExagEd->isVisible());
            EXPECT_TRUE(f->Zoom_Combo->isVisible());
            EXPECT_GE(f->VExagEd->width(), f->VExagEd->fontMetrics().horizontalAdvance("1000.25") + 8);
            EXPECT_GE(f->Zoom_Combo->lineEdit()->width(), f->Zoom_Combo->fontMetrics().horizontalAdvance("-(0.75X)"));
        }
        // Nothing on the bar is squeezed below its own size: what shows reads in full.
        for (QAction* a : Entries(bar))
            if (QWidget* b = bar->widgetForAction(a); b->isVisible())
                EXPECT_GE(b->width(), b->sizeHint().width()) << a->text().toStdString();
    }

    // At the narrowest, the view commands at the bar's end run from the extension menu.
    QMenu* ext = Extension_Menu(bar);
    ASSERT_NE(ext, nullptr);
    QAction* plan = Entry(bar, "Plan");
    ASSERT_TRUE(ext->actions().contains(plan));
    const QString before = f->AngleBtn->text();
    plan->trigger();
    EXPECT_NE(f->AngleBtn->text(), before);
    EXPECT_EQ(f->AngleBtn->text(), QString::fromUtf8("180\u00b0/90\u00b0"));
    QAction* squish = Entry(bar, "Squish");
    ASSERT_TRUE(ext->actions().contains(squish));
    f->VExagEdChange(3);
    squish->trigger();
    EXPECT_EQ(f->WorldDim.VertExag, 1);
    QAction* angle = Entry(bar, f->AngleBtn->text());
    ASSERT_NE(angle, nullptr) << "the angle entry carries the caption";
}
