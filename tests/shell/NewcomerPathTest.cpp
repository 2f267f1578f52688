// A newcomer's first session on the example project: the program starts on the example folder
// as "/Project <folder>" starts it, the Borehole Manager shows EX-1 with every data page holding
// the rows its table has (counted by the sqlite3 program), and the first commands of the
// tutorial open from the Applications bar twice each, their group's menu dropping down every
// time, and close again with Cancel. Nothing is logged as an error and nobody is asked. Pictures
// of the main window, the Borehole Manager's pages and each options window are left in the
// build folder for a reader.

#include "tests/shell/Borehole_Manager_Env.h"
#include "tests/shell/Grid_Window.h"

#include "commands/ui/App_Bar.h"
#include "commands/ui/History_Frame.h"
#include "Frames/ui/Mother_Frame.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "tests/common/Menu_Closer.h"
#include "tests/common/Outside_Tools.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The entry of Command in Menu or one of its sub-menus.
QAction* Command_Entry(QMenu* Menu, int Command)
{
    for (QAction* a : Menu->actions()) {
        if (a->menu()) {
            if (QAction* found = Command_Entry(a->menu(), Command)) return found;
        } else if (!a->isSeparator() && a->data().toInt() == Command) {
            return a;
        }
    }
    return nullptr;
}

class Newcomer_Path : public Borehole_Manager_Env {
protected:
    Newcomer_Path() : Borehole_Manager_Env(true, true) {}
    void SetUp() override
    {
        Borehole_Manager_Env::SetUp();
        // A user's session: no batch run.
        dna->Set_Batch_Mode(false);
        std::filesystem::create_directories(shots);
    }
    void TearDown() override
    {
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Borehole_Manager_Env::TearDown();
    }
    // The widget's picture in the screenshot folder; its path is printed for the reader.
    void Screenshot(QWidget* W, const std::string& Name)
    {
        QApplication::processEvents();
        const std::string file = shots + Name + ".png";
        EXPECT_TRUE(W->grab().save(QString::fromStdString(file), "PNG")) << file;
        std::printf("screenshot: %s\n", file.c_str());
    }
    const std::string shots = VN_SCREENSHOT_DIR;
};

}  // namespace

TEST_F(Newcomer_Path, ExampleBoreholeAndTheFirstCommandsOpenAndCancelWithoutAnError)
{
    REQUIRE_TOOL("sqlite3");
    TScriptedDialogs dialogs;
    vn->resize(1600, 1000);
    vn->show();
    for (int i = 0; i < 20 && vn->Form_Shows() == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(vn->Form_Shows(), 1);
    QApplication::processEvents();
    ASSERT_EQ(Project->Folder(), folder);
    ASSERT_TRUE(dm->dmConnection.Connected());
    Screenshot(vn.get(), "main-window");

    // The Borehole Manager on EX-1: every data page with the rows its table has.
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(std::string("EX-1"))}).AsInteger();
    bm->Go_To_Borehole(ex1);
    ASSERT_EQ(bm->Current_Borehole_Id(), ex1);
    Screenshot(vn.get(), "borehole-manager-location");
    int filled = 0;
    for (int i = 0; i < bm->Data_Page_Control->count(); ++i) {
        if (bm->Data_Page_Control->widget(i) == bm->Location_Page) continue;
        const std::string caption = bm->Data_Page_Control->tabText(i).toStdString();
        TAbstractDbBob* page = Show_Data_Page(i);
        ASSERT_NE(page, nullptr) << caption;
        const std::string sql = Data_Page_Count_Sql(*page, caption, ex1);
        ASSERT_FALSE(sql.empty()) << "a composite page the example does not have: " << caption;
        const int rows = std::stoi(Sqlite3(sql));
        EXPECT_EQ(page->Model->rowCount(), rows) << "page " << caption;
        if (rows == 0) continue;
        ++filled;
        std::string name = "borehole-manager-" + caption;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
        Screenshot(vn.get(), name);
    }
    EXPECT_GT(filled, 0);
    // The data pages' own captions stay on their own tabs.
    EXPECT_EQ(bm->Main_Page_Control->tabText(bm->Main_Page_Control->indexOf(bm->Data_Page)).toStdString(),
              "Borehole Data");

    // The commands from the Applications bar, each twice: the group's menu drops down, its
    // entry opens the options window, Cancel closes it.
    struct TStep {
        int Command;
        const char* Button;
    };
    const TStep steps[] = {{842, "Grid_Button"},      {769, "Striplogs_Button"}, {470, "Striplogs_Button"},
                           {93, "Boremaps_Button"},   {532, "HydroChem_Button"}, {743, "Planes_Button"}};
    // A first start shows the bar folded; the newcomer unfolds it with its switch.
    ASSERT_NE(vn->AppBar_Tool, nullptr);
    if (!vn->AppBar_Tool->Expanded()) vn->AppBar_Tool->Switch->click();
    QApplication::processEvents();
    ASSERT_TRUE(vn->AppBar_Tool->Expanded());
    Screenshot(vn.get(), "applications-bar");
    TMenu_Closer closer;
    for (const TStep& s : steps) {
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("command " + std::to_string(s.Command) + ", round " + std::to_string(round));
            QToolButton* button = vn->AppBar->Button(s.Button);
            ASSERT_NE(button, nullptr) << s.Button;
            EXPECT_TRUE(button->isVisible()) << s.Button;
            const auto shown_before = closer.Shown.size();
            button->click();
            QApplication::processEvents();
            ASSERT_NE(button->menu(), nullptr);
            EXPECT_EQ(std::count(closer.Shown.begin() + shown_before, closer.Shown.end(), button->menu()), 1);
            QAction* entry = Command_Entry(button->menu(), s.Command);
            ASSERT_NE(entry, nullptr);
            entry->trigger();
            QApplication::processEvents();
            const std::vector<TLaunch_Form*> open = Open_Launchers();
            ASSERT_EQ(open.size(), 1u);
            TLaunch_Form* form = open[0];
            if (round == 1) Screenshot(form, "options-" + std::to_string(s.Command));
            form->Master_Frame->Mother_Frame->Cancel_Button->click();
            QApplication::processEvents();
            EXPECT_TRUE(Open_Launchers().empty());
        }
    }

    for (const std::string& l : vn->History->Lines()) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
    EXPECT_TRUE(dialogs.Asked().empty()) << dialogs.Asked().front().Text;
}
