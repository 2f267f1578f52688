// The master frame: the command's options run through the executor (stub rows of the command
// registry) or the host's own procedure, the script lines of repeated runs, and the
// instructions panel with its two SYS settings.

#include "Frames/ui/Mother_Frame.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/Ingredient_Editor_Frame.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Output_Page_Control.h"
#include "settings/ui/Icon_Module.h"
#include "tests/commands/ui/Command_Window_Env.h"
#include "tests/common/Program_Declarations.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

constexpr unsigned With_Help = 842;
constexpr unsigned Without_Help = 654;
using TEnd = TStub_End;

class Master_Frame : public Command_Window_Env {
protected:
    TMaster_Frame* Make(unsigned Command, bool Instructions)
    {
        return new TMaster_Frame(host.get(), host.get(), Command, nullptr, false, Instructions);
    }
    bool In_System_Ini(const char* Key) const { return dna->Global_INI->ValueExists("SYS", Key); }
};

TEST_F(Master_Frame, ProcessRunsTheRegisteredRowThroughTheExecutor)
{
    struct Case {
        unsigned command;
        TEnd end;
        std::vector<int> outputs;
        bool result;
    };
    const Case cases[] = {
        {842, TEnd::Succeeds, {}, true},
        {654, TEnd::Fails, {4}, false},
        {829, TEnd::Throws, {}, false},
    };
    TCommand_Registry r = Program_Declarations();
    for (const Case& c : cases) Register_Stub(r, static_cast<int>(c.command), c.end, c.outputs);
    Set_Command_Registry(std::move(r));
    auto* site = new TOutput_Page_Control(host.get());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        seen.clear();
        Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 30);
        std::unique_ptr<TMaster_Frame> m(Make(c.command, false));
        m->Force_Stay_Open = true;  // what an exception leaves alone
        TOutput_Page_Control* pc = site;
        if (c.end == TEnd::Throws) {
            EXPECT_THROW(m->Process(pc), EInvalidOperation);
            EXPECT_TRUE(m->Force_Stay_Open);
        } else {
            EXPECT_EQ(m->Process(pc), c.result);
            EXPECT_FALSE(m->Force_Stay_Open);
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Command, static_cast<int>(c.command));
        EXPECT_EQ(seen[0].Title, Command_Short_Title_Of(static_cast<int>(c.command)));
        EXPECT_EQ(seen[0].Site, site);
        EXPECT_TRUE(seen[0].From_Options_Window);
        EXPECT_EQ(seen[0].Ledger_Prepared, !c.outputs.empty());
        // The executor's closing steps ran, whatever the end.
        EXPECT_EQ(Read_Opt_Float("SETUP_3D", "DIRECTION_INITIAL", 0), 30);
    }
}

TEST_F(Master_Frame, UnregisteredNumberFailsWithOneLine)
{
    std::unique_ptr<TMaster_Frame> m(Make(842, false));
    TOutput_Page_Control* pc = nullptr;
    EXPECT_FALSE(m->Process(pc));
    EXPECT_EQ(Log_Count("Error: Command 842 "), 1);
}

TEST_F(Master_Frame, ProcessProcReplacesTheExecutorAndRunsTwiceWithTheSameLines)
{
    TCommand_Registry r = Program_Declarations();
    Register_Stub(r, 842, TEnd::Succeeds);
    Set_Command_Registry(std::move(r));
    std::unique_ptr<TMaster_Frame> m(Make(842, false));
    int runs = 0;
    m->Process_Proc = [&] { return ++runs == 1; };
    TOutput_Page_Control* pc = nullptr;
    EXPECT_TRUE(m->Process(pc));
    const TScript_List first = m->Kvcl_List;
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(m->Process(pc));
    EXPECT_EQ(m->Kvcl_List, first);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Master_Frame, InstructionsWidthRule)
{
    const std::pair<int, int> cases[] = {{50, 175}, {300, 300}, {0, 175}, {800, 175}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
        Write_Opt_Int(nullptr, "SYS", "INSTRUCTIONS_WIDTH", stored);
        auto* m = Make(With_Help, true);
        host->show();
        EXPECT_EQ(m->width(), 700);
        EXPECT_TRUE(m->Show_Instructions->isChecked());
        EXPECT_EQ(m->Instructions_Width, shown);
        m->Update_Instructions(host.get());
        EXPECT_EQ(m->Instructions_Panel->width(), shown);
        delete m;
        EXPECT_EQ(Read_Opt_Int("SYS", "INSTRUCTIONS_WIDTH", -1), shown);
        host->hide();
    }
}

TEST_F(Master_Frame, ShowHelpPersistsAndTheBrowserIsKept)
{
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    std::unique_ptr<TMaster_Frame> m(Make(With_Help, true));
    ASSERT_TRUE(m->Browser_Frame);
    EXPECT_EQ(m->Browser_Frame->objectName(), "Help_Browser");
    TBrowser_Frame* browser = m->Browser_Frame;
    EXPECT_EQ(m->Show_Instructions->toolTip(), "Hide Instructions");

    m->Show_Instructions->click();
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_HELP", true));
    EXPECT_TRUE(m->Instructions_Panel->isHidden());
    EXPECT_EQ(m->Show_Instructions->toolTip(), "Show Instructions");
    EXPECT_EQ(m->Browser_Frame, browser);
    m.reset();
    // A new window opens with the choice of the last one.
    m.reset(Make(With_Help, true));
    EXPECT_FALSE(m->Show_Instructions->isChecked());
    m->Show_Instructions->click();
    EXPECT_TRUE(Read_Opt_Bool("SYS", "SHOW_HELP", false));
    EXPECT_FALSE(m->Instructions_Panel->isHidden());
    // SHOW_HELP is never a script line.
    for (const std::string& l : m->Kvcl_List) EXPECT_EQ(l.find("SHOW_HELP"), std::string::npos);
}

TEST_F(Master_Frame, WithoutInstructionsOrHelpAddressNoPanel)
{
    {
        std::unique_ptr<TMaster_Frame> m(Make(With_Help, false));
        EXPECT_FALSE(m->Browser_Frame);
        EXPECT_TRUE(m->Button_Panel->isHidden());
    }
    // Neither SYS setting was read for display nor written at destruction.
    EXPECT_FALSE(In_System_Ini("SHOW_HELP"));
    EXPECT_FALSE(In_System_Ini("INSTRUCTIONS_WIDTH"));

    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    std::unique_ptr<TMaster_Frame> m(Make(Without_Help, true));
    EXPECT_FALSE(m->Browser_Frame);
    EXPECT_TRUE(m->Button_Panel->isHidden());
    EXPECT_TRUE(m->Instructions_Panel->isHidden());
}

TEST_F(Master_Frame, AddHelpBrowserFollowsShowHelp)
{
    QWidget sheet;
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", false);
    EXPECT_EQ(Add_Help_Browser(&sheet, "", "xyz2grid"), nullptr);
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    TBrowser_Frame* plain = Add_Help_Browser(&sheet, "", "xyz2grid");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->parentWidget(), &sheet);
    EXPECT_EQ(plain->objectName().left(8), "Browser_");
    TBrowser_Frame* boxed = Add_Help_Browser(&sheet, "Instructions", "xyz2grid");
    ASSERT_NE(boxed, nullptr);
    EXPECT_NE(boxed->parentWidget(), &sheet);
    EXPECT_EQ(boxed->parentWidget()->parentWidget(), &sheet);
}

}  // namespace

namespace {

using Ingredient_Editor = Master_Frame;

TEST_F(Ingredient_Editor, ShowsTheItemsCommandWithoutTheRunButtons)
{
    auto* editor = new TIngredient_Editor_Frame(host.get());
    editor->Initialize("My grid", With_Help, nullptr);
    host->show();
    EXPECT_EQ(editor->Item_Title->text(), "My grid");
    EXPECT_EQ(editor->Primary_Title->text().toStdString(), Command_Long_Title_Of(With_Help));
    EXPECT_EQ(editor->Secondary_Title->text(), "(XYZ2GRID)");
    EXPECT_EQ(editor->Close_Button->text(), "Save menu settings && return to Playlist.");
    ASSERT_NE(editor->Master_Frame, nullptr);
    EXPECT_EQ(editor->Master_Frame->Command, With_Help);
    EXPECT_TRUE(editor->Master_Frame->Load_Instructions);
    EXPECT_TRUE(editor->Master_Frame->Mother_Frame->Speedbar->isHidden());
    EXPECT_FALSE(editor->Master_Frame->Mother_Frame->isHidden());
}

TEST_F(Ingredient_Editor, LogoKeepsItsPictureOpaque)
{
    const int icon = Command_Icon_Of(With_Help);
    ASSERT_GE(icon, 0);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) picture.setPixel(x, y, qRgb(200, 0, 0));
    IconList().Set(icon, QPixmap::fromImage(picture));
    auto* editor = new TIngredient_Editor_Frame(host.get());
    editor->Initialize("", With_Help, nullptr);
    const QImage logo = editor->Logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(logo.width(), 32);
    // White is see-through, the rest is drawn (an alpha of 0 everywhere would hide it all).
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(logo.pixel(16, 16)), 255);
}

}  // namespace
