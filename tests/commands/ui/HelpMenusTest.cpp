// Help menus, their viewer windows, the help browser and the about box, offscreen; the network
// is a fake one.

#include "commands/Help_Hub.h"
#include "commands/ui/Help_Menus.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QAction>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace {

struct TFake_Network : IHelp_Network {
    bool online = true;
    bool Online() override { return online; }
    int Head_Status(const std::string&, int) override { return 404; }
};

class HelpMenus : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        dna->Vantrel_Folder = tmp.dir() + "program/";
        std::filesystem::create_directories(dna->Vantrel_Folder + "Info");
        auto net = std::make_unique<TFake_Network>();
        network = net.get();
        Set_Help_Network(std::move(net));
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        button = new QToolButton(window.get());
        layout->addWidget(button);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        Set_Help_Network(nullptr);
        Settings_Env::TearDown();
    }
    THelpHubHelper* Helper() { return button->menu()->findChild<THelpHubHelper*>(); }
    QAction* Item(const char* caption)
    {
        for (QAction* a : button->menu()->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }
    void Write_Info(const std::string& name, const std::string& text) { Write_Bytes(dna->Vantrel_Folder + "Info/" + name, text); }

    TFake_Network* network = nullptr;
    std::unique_ptr<QWidget> window;
    QToolButton* button = nullptr;
};

TEST_F(HelpMenus, TheMenuHoldsTheCallersPairsAndTheFixedItems)
{
    QMenu* menu = Build_Help_Popup(button, {"Overview", "options_grid.htm", "Video", "clip.mp4", "Odd", "x.xyz"});
    ASSERT_EQ(button->menu(), menu);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "Overview");
    EXPECT_EQ(items[0]->toolTip(), "options_grid.htm");
    EXPECT_EQ(items[0]->property("Image_Index").toInt(), 312);
    EXPECT_EQ(items[1]->property("Image_Index").toInt(), 858);
    EXPECT_EQ(items[2]->property("Image_Index").toInt(), -1);
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[5]->text(), "Help Contents");
    EXPECT_EQ(items[5]->toolTip(), "introduction.htm");
    EXPECT_EQ(items[7]->text(), "Kelvorn Knowledge Base");

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Unrecognized file name extension: .XYZ", mrOk);
    items[2]->trigger();
    script.Verify();

    // Rebuilding replaces the menu.
    Build_Help_Popup(button, {});
    EXPECT_EQ(button->menu()->actions().size(), 5);
}

TEST_F(HelpMenus, DataTypeMenusAndUnknownKeywords)
{
    ASSERT_NE(Attach_Data_Type_Help(button, "Fracture"), nullptr);
    EXPECT_EQ(button->menu()->actions()[1]->toolTip(), "Fracture Modeling.pdf");
    QToolButton other;
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Command not recognized by HelpScan: GRAVEL", mrOk);
    EXPECT_EQ(Attach_Data_Type_Help(&other, "gravel"), nullptr);
    EXPECT_EQ(other.menu(), nullptr);
    script.Verify();
}

TEST_F(HelpMenus, RichTextWindowsAreSizedByTheirLines)
{
    Build_Help_Popup(button, {});
    std::string ten = "{\\rtf1\\ansi ", fifty = "{\\rtf1\\ansi ";
    for (int i = 0; i < 9; ++i) ten += "line\\par ";
    for (int i = 0; i < 49; ++i) fifty += "line\\par ";
    Write_Info("ten.rtf", ten + "last}");
    Write_Info("fifty.rtf", fifty + "last}");
    QWidget* small = Helper()->Show_RTF("ten.rtf");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->windowTitle(), "ten.rtf");
    EXPECT_EQ(small->height(), std::min(420, Rtf_Window_Height(10, 100000)));
    EXPECT_EQ(small->findChild<QTextBrowser*>("Rich_Edit")->toPlainText().count('\n'), 9);
    EXPECT_TRUE(small->findChild<QTextBrowser*>("Rich_Edit")->isReadOnly());
    QWidget* big = Helper()->Show_RTF("fifty.rtf");
    ASSERT_NE(big, nullptr);
    const int work = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_EQ(big->height(), std::min(800, work - 120));
    EXPECT_EQ(big->width(), std::min(900, QGuiApplication::primaryScreen()->availableGeometry().width() - 120));

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Unable to find help file: " + dna->Vantrel_Folder + "Info/none.rtf", mrOk)
        .Expect(TDialogKind::dkMessage, "Unable to find embedded help resource: NO_SUCH", mrOk)
        .Expect(TDialogKind::dkMessage, "Unable to load help image: " + dna->Vantrel_Folder + "Info/broken.bmp", mrOk);
    EXPECT_EQ(Helper()->Show_RTF("none.rtf"), nullptr);
    QAction* item = button->menu()->addAction("Notes");
    item->setToolTip("RESOURCE:NO_SUCH");
    Helper()->Show(item);
    Write_Info("broken.bmp", "not a picture");
    EXPECT_EQ(Helper()->Show_BMP("broken.bmp"), nullptr);
    script.Verify();
}

TEST_F(HelpMenus, ViewersCloseWhenTheButtonsWindowHides)
{
    Build_Help_Popup(button, {});
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(dna->Vantrel_Folder + "Info/map.bmp")));
    QPointer<QWidget> viewer = Helper()->Show_BMP("map.bmp");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), "map.bmp");
    EXPECT_EQ(viewer->size(), QSize(40, 30));
    auto* watcher = viewer->findChild<THelpHubViewerWatcher*>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->Watch_Timer->interval(), 500);
    watcher->Watch();
    QApplication::processEvents();
    ASSERT_TRUE(viewer);

    window->hide();
    QElapsedTimer clock;
    clock.start();
    while (viewer && clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(viewer);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(HelpMenus, TheBrowserGoesToTheTopicOrTheWelcomePage)
{
    Build_Help_Popup(button, {});
    QWidget* viewer = Helper()->Show_HLP("Grid Options", ">grid_options#cells");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Grid Options");
    auto* frame = viewer->findChild<TBrowser_Frame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->objectName().startsWith("Browser_"));
    EXPECT_EQ(frame->Address(), Local_Help_Source_Folder() + "grid_options.htm#cells");
    EXPECT_FALSE(frame->BackAction->isEnabled());

    network->online = false;
    frame->Load("https://example.org/x.htm");
    EXPECT_EQ(frame->Address(), dna->Vantrel_Tables_Folder + "Welcome.html");
    frame->Browser_Command_State_Change(2, true);
    EXPECT_TRUE(frame->BackAction->isEnabled());
    EXPECT_FALSE(frame->ForwardAction->isEnabled());
}

TEST_F(HelpMenus, TheAboutBoxStoresTheDriverChoiceAndAsksForARestartOnce)
{
    TOpenGL_Report report;
    report.Vendor = "Mesa";
    TAboutFrm about(nullptr, false, report);
    EXPECT_TRUE(about.HWRb->isChecked());
    EXPECT_TRUE(about.Memo1->toPlainText().contains("Driver Vendor:   Mesa"));
    about.SWRb->setChecked(true);
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkMessage, "Zembra3D must be restarted to change the OpenGL driver.", mrOk);
        about.Close_Clicked();
        script.Verify();
    }
    EXPECT_TRUE(Read_Opt_Bool("SYS", "OPENGL_SOFTWARE", false));
    EXPECT_TRUE(about.Generic);
    TScriptedDialogs quiet;
    about.Close_Clicked();
    quiet.Verify();
}

}  // namespace
