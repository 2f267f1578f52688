// The colour scheme page made from the frame-class table: what it reads and writes as script
// lines, the scheme and switch tabs, the colour-scheme window of scene items returning the edit, the parts the colour-scheme window hides, the suggested
// ramps, the colour-table preview's columns and the "&Edit" table pick (written as COLOR_TABLE,
// the key the compilers read; an empty hook reports the missing window and changes nothing).

#include "shell/ui/Compiler_Windows.h"
#include "compilers/common/ui/Palette_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Page_Master.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "tests/Frames/ui/Options_Window.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "plot2d/ui/Item_Dialogs.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A script line "MODPLOT KEY VALUE"; an empty value matches any.
bool Has_Line(const TScript_List& lines, const std::string& Key, const std::string& Value = "")
{
    // The search for the head at position 0 is a prefix test, and the space after the key keeps
    // "CYCLES" from matching a longer key that starts with it. With a value given, the whole line
    // has to be equal.
    const std::string head = "MODPLOT " + Key + " ";
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(head, 0) == 0 && (Value.empty() || l == head + Value);
    });
}

}  // namespace

// Builds the page through the frame-class table, as the program does, and keeps it with its host
// widget for the length of a test. The script list handed to the page is the fixture's own, so a
// test clears it and then sees just what the next call wrote.
class Palette_Frame : public Options_Window_Env {
protected:
    // Can be called again within a test: the old frame is freed before the new settings are
    // opened, so earlier pointers to it are dead afterwards. The result is null when the class is
    // not registered or makes another type, which is why the tests assert on it first.
    TPalette_Frame* Open(const std::string& ini, int Command = 215, const std::string& P1 = "MODPLOT")
    {
        frame.reset();
        Open_Project(ini);
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(F_Palette);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_EQ(c->Class_Name, "TPalette_Frame");
        // The host is made once and serves later calls; just the frame is replaced.
        if (!frame_host) frame_host = std::make_unique<QWidget>();
        frame.reset(c->Make(frame_host.get()));
        frame_host->resize(1000, 1000);
        frame->resize(1000, 1000);
        frame->Initialize(frame_host.get(), F_Palette, Command, nullptr, P1, &lines);
        frame_host->show();
        return qobject_cast<TPalette_Frame*>(frame.get());
    }
    // The frame goes before its host. Make is given the host, and a Qt parent deletes the children
    // it still has, which would leave the frame's pointer to free the same object again.
    void TearDown() override
    {
        frame.reset();
        frame_host.reset();
        Options_Window_Env::TearDown();
    }
    // Calls the page's mouse handler directly with a point 6 pixels inside the tab's left edge, so
    // no mouse event reaches the tab bar itself. The tab has to be visible, since Qt gives an
    // empty rectangle for a hidden one.
    static void Click_Tab(TPalette_Frame* f, TElTabSheet* Sheet)
    {
        const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
        f->PC1_OnMouseDown(r.left() + 6, r.center().y());
    }
    std::unique_ptr<QWidget> frame_host;
    std::unique_ptr<TBase_Frame> frame;
};

// The values of the grid map playlist's colour bands are saved value for value.
TEST_F(Palette_Frame, SavesTheSchemeKeysAsScriptLines)
{
    // The colours are plain integers with red in the low byte: 255 is 0x0000FF, red, and 16711680
    // is 0xFF0000, blue.
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=1\nBAND_INTERVAL_METHOD=1\nCYCLES=3\nCONFIRM_BAND_INTERVAL=1\n"
                             "MIN_COLOR=255\nMAX_COLOR=16711680\nCOLOR_TABLE=Rainbow\nSHADED_RELIEF=1\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PC1->ActivePage(), f->MMM_Sheet);
    EXPECT_EQ(f->Scheme_Title->text().toStdString(), "Color Scheme = Min → Mid → Max");
    EXPECT_EQ(f->Cycles->Value(), 3);
    EXPECT_EQ(f->Min_Color->Color(), 255);
    EXPECT_TRUE(Tab_Ticked(f->Shaded_Sheet));
    EXPECT_EQ(f->PC3->ActivePage(), f->Manual_Sheet);
    lines.clear();
    f->Save();
    // An empty value here checks just that the key was written. The stored colour and switch are
    // read back from the settings below, which also shows that Save writes to both places.
    for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{
             {"COLOR_SCHEME", "1"}, {"BAND_INTERVAL_METHOD", "1"}, {"CYCLES", "3"}, {"CONFIRM_BAND_INTERVAL", ""},
             {"MIN_COLOR", ""}, {"MAX_COLOR", ""}, {"COLOR_TABLE", "Rainbow"}, {"SHADED_RELIEF", ""}})
        EXPECT_TRUE(Has_Line(lines, k, v)) << k << "\n" << ::testing::PrintToString(lines);
    EXPECT_EQ(Read_Opt_Int("MODPLOT", "CYCLES", 0), 3);
    EXPECT_EQ(Read_Opt_Color("MODPLOT", "MAX_COLOR", 0), 16711680);
    EXPECT_TRUE(Read_Opt_Bool("MODPLOT", "CONFIRM_BAND_INTERVAL", false));
}

TEST_F(Palette_Frame, SchemeTabsStoreTheirCodeAndSwitchTabsToggle)
{
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=0\n");
    ASSERT_NE(f, nullptr);
    struct Case {
        TElTabSheet* Sheet;
        int Code;
    };
    // The order matters: starting from 0, the codes run 3, 12, 7, 5, 6, 0, so each differs from
    // the one before it and a click that stored nothing would fail.
    for (const Case& c : {Case{f->Custom_Sheet, 3}, Case{f->Direct_Sheet, 12}, Case{f->Hydro_Sheet, 7},
                          Case{f->Lith_Sheet, 5}, Case{f->Strat_Sheet, 6}, Case{f->MM_Sheet, 0}}) {
        Click_Tab(f, c.Sheet);
        EXPECT_EQ(f->Color_Scheme, c.Code) << c.Sheet->Caption();
    }
    // A click on the page already shown still stores the code.
    f->PC1->SetActivePage(f->Logical_Sheet);
    // Set to another code by hand, so that the 2 expected below can come from the click alone,
    // although the page was already the active one.
    f->Color_Scheme = 0;
    Click_Tab(f, f->Logical_Sheet);
    EXPECT_EQ(f->Color_Scheme, 2);
    EXPECT_EQ(f->Scheme_Title->text().toStdString(), "Color Scheme = Logical (True/False)");
    // Relief toggles without changing the scheme.
    f->PC1->SetActivePage(f->MM_Sheet);
    // Showing a page is not choosing it. The page shown is now the one whose code is 0, yet the
    // scheme stays 2 through the relief click and is saved as 2.
    f->PC1_OnChange();
    Click_Tab(f, f->Shaded_Sheet);
    EXPECT_TRUE(f->Shaded_Relief);
    EXPECT_EQ(f->Color_Scheme, 2);
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line(lines, "COLOR_SCHEME", "2"));
    EXPECT_TRUE(Read_Opt_Bool("MODPLOT", "SHADED_RELIEF", false));
}

TEST_F(Palette_Frame, PartsShownByPageAndCommand)
{
    struct Case {
        int Command;
        int Scheme;
        bool Cycles, Intervals, Omits, Relief, Discrete, Patterns;
    };
    // The rows with equal schemes show what the command changes: scheme 0 loses the intervals,
    // omit tabs and relief going from 215 to 154, and scheme 3 loses the relief.
    const Case cases[] = {
        {215, 0, true, true, true, true, false, false},    {154, 0, true, false, false, false, false, false},
        {194, 1, true, false, false, false, false, false}, {215, 2, false, false, false, false, true, false},
        {215, 3, false, false, false, true, false, false}, {154, 3, false, false, false, false, false, false},
        {215, 12, false, false, false, false, true, false}, {215, 5, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=" + std::to_string(c.Scheme) + "\n", c.Command);
        ASSERT_NE(f, nullptr);
        const std::string where = std::to_string(c.Command) + "/" + std::to_string(c.Scheme);
        // isHidden looks at the widget's own flag, so a part counts as shown even when it sits on
        // a page that is not in front.
        EXPECT_EQ(!f->Cycles_Panel->isHidden(), c.Cycles) << where;
        EXPECT_EQ(!f->Intervals_Group->isHidden(), c.Intervals) << where;
        EXPECT_EQ(f->Omit_Lows_Sheet->TabVisible(), c.Omits) << where;
        EXPECT_EQ(f->Omit_Highs_Sheet->TabVisible(), c.Omits) << where;
        EXPECT_EQ(f->Shaded_Sheet->TabVisible(), c.Relief) << where;
        EXPECT_EQ(!f->Discrete_Panel->isHidden(), c.Discrete) << where;
        // Checked just where the discrete panel is expected. Of those rows scheme 5 shows the
        // pattern choice, while 2 and 12 do not.
        if (c.Discrete) EXPECT_EQ(!f->Pattern_Choice->isHidden(), c.Patterns) << where;
    }
}

TEST_F(Palette_Frame, CodeWithoutATabSelectsNone)
{
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=4\n");
    ASSERT_NE(f, nullptr);
    // These are the codes that have a tab. A stored 4 ticks none of them and leaves the title
    // empty, but Save still writes 4, so opening and saving the page does not change the scheme.
    for (int code : {0, 1, 2, 3, 5, 6, 7, 12}) EXPECT_FALSE(Tab_Ticked(f->Scheme_Sheet(code))) << code;
    EXPECT_EQ(f->Scheme_Title->text().toStdString(), "");
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line(lines, "COLOR_SCHEME", "4"));
}

TEST_F(Palette_Frame, SuggestedRampSetsTheColourButtons)
{
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=1\n");
    ASSERT_NE(f, nullptr);
    // The list sizes are pinned, so adding or removing a suggested ramp means changing these
    // counts.
    ASSERT_EQ(f->MMM_Pulldown->Count(), 13);
    ASSERT_EQ(f->MM_Pulldown->Count(), 36);
    f->MMM_Pulldown->setCurrentIndex(f->MMM_Pulldown->IndexOf("Yellow -> Lt.Yellow -> Orange"));
    // Setting the index does not open or close the list, so the close-up handler is called by
    // hand. It is the step that copies the ramp into the colour buttons and puts the preview back
    // in place of the list.
    f->MMM_Pulldown_OnCloseUp();
    EXPECT_EQ(f->MMM_Mid_Color->Color(), 0x0CE665);  // #65E60C
    EXPECT_EQ(f->MMM_Min_Color->Color(), 0x00FFFF);
    EXPECT_TRUE(f->MMM_Pulldown->isHidden());
    EXPECT_FALSE(f->MMM_Preview_Panel->isHidden());
    f->MM_Pulldown->setCurrentIndex(f->MM_Pulldown->IndexOf("Black -> White"));
    f->MM_Pulldown_OnCloseUp();
    EXPECT_EQ(f->Min_Color->Color(), 0x000000);
    EXPECT_EQ(f->Max_Color->Color(), 0xFFFFFF);
    // The preview follows: black on the left, white on the right.
    const QImage& img = f->MM_Preview->Picture();
    // Samples 3 pixels in from either side, and the limits of 40 and 215 leave room for a gradient
    // that is not quite pure there.
    EXPECT_LT(img.pixelColor(3, img.height() / 2).value(), 40);
    EXPECT_GT(img.pixelColor(img.width() - 4, img.height() / 2).value(), 215);
}

TEST_F(Palette_Frame, CustomPreviewColumns)
{
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=3\n");
    ASSERT_NE(f, nullptr);
    // The width fixes the arithmetic: 100 pixels for 7 bands is 14 each in whole numbers.
    f->Custom_PaintBox->setFixedSize(100, 20);
    f->Custom_Colors.clear();
    // Even bands are 0xFF0000, which is blue because blue is the high byte, and odd bands are
    // 0x0000FF, red.
    for (int i = 0; i < 7; ++i)
        f->Custom_Colors.push_back({double(i), double(i + 1), i % 2 ? 0x0000FF : 0xFF0000, true});
    f->Custom_PaintBox_Paint();
    const QImage& img = f->Custom_PaintBox->Picture();
    ASSERT_EQ(img.width(), 100);
    const QColor blue(0, 0, 255), red(255, 0, 0);
    // Columns 14 px wide at 0, 15, 30 ...: pixel 14 is the white gap, 15 starts the second.
    EXPECT_EQ(img.pixelColor(5, 10), blue);
    EXPECT_EQ(img.pixelColor(13, 10), blue);
    EXPECT_EQ(img.pixelColor(14, 10), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(15, 10), red);
    EXPECT_EQ(img.pixelColor(28, 10), red);
    EXPECT_EQ(img.pixelColor(30, 10), blue);
    // The corner is black although the same column is blue at (5, 10), so a dark edge is expected
    // over the bands.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(Palette_Frame, EditPicksTheTableAndWritesColorTable)
{
    TPalette_Frame* f = Open("[MODPLOT]\nCOLOR_SCHEME=3\nCOLOR_TABLE=Old\n");
    ASSERT_NE(f, nullptr);
    // No table list yet: the user is told, nothing changes.
    lines.clear();
    // The earlier hooks are kept and put back at the end. Use EXPECT in between: an ASSERT would
    // return early and leave a hook installed that refers to this test's locals.
    const TMenu_Dialogs before = Set_Menu_Dialogs(TMenu_Dialogs{});
    f->Custom_Edit_ButtonClick();
    EXPECT_EQ(f->Table_Name, "Old");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(std::any_of(messages->Messages.begin(), messages->Messages.end(),
                            [](const std::string& m) { return m.find("The table list is not available yet.") != std::string::npos; }))
        << ::testing::PrintToString(messages->Messages);

    TMenu_Dialogs d;
    std::string asked_caption, offered;
    TMTableType asked_kind = mttUnknown;
    // Name works both ways: it comes in as the current table and goes out as the pick, and true
    // means the pick was accepted.
    d.Pick_Table_From_List = [&](const std::string& Caption, std::string& Name, TMTableType Kind) {
        asked_caption = Caption;
        offered = Name;
        asked_kind = Kind;
        Name = "Rainbow";
        return true;
    };
    Set_Menu_Dialogs(d);
    f->Custom_Edit_ButtonClick();
    EXPECT_EQ(asked_caption, "Color Table");
    EXPECT_EQ(offered, "Old");
    EXPECT_EQ(asked_kind, mttMinMaxColor);
    EXPECT_EQ(f->Table_Name, "Rainbow");
    EXPECT_EQ(f->Custom_Table->text().toStdString(), "Rainbow");
    // Save is not called here, so the click itself has to store the name in the settings and add
    // the script line.
    EXPECT_EQ(Read_Opt_String("MODPLOT", "COLOR_TABLE", ""), "Rainbow");
    EXPECT_TRUE(Has_Line(lines, "COLOR_TABLE", "Rainbow")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(Has_Line(lines, "TABLE")) << ::testing::PrintToString(lines);
    // Getting the default back shows that the key does not exist at all.
    EXPECT_EQ(Read_Opt_String("MODPLOT", "TABLE", "<none>"), "<none>");
    Set_Menu_Dialogs(before);
}

// The viewers' colour-scheme window hosts this page: a scene item's scheme opens it, choosing
// "Logical" and OK hand back the edited palette with the colours the page kept.
TEST_F(Palette_Frame, ColourSchemeWindowReturnsTheEditedPalette)
{
    Open_Project("");
    Register_Compiler_Frames();
    TPalette p;
    p.Color_Scheme = 0;
    p.Min_Color = 0xFF;
    p.Max_Color = 0xFF0000;
    p.Cycles = 2;
    bool seen = false;
    // Queued before the window opens, because the call below blocks in its modal loop until the
    // window closes. The timer fires inside that loop, when the form is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TMini_Form*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        auto* page = form->findChild<TPalette_Frame*>();
        ASSERT_TRUE(page);
        seen = true;
        // The hosted page works under a section name of its own, apart from the MODPLOT section
        // used by the other tests.
        EXPECT_EQ(page->Parameter_1, "MODPLOT_TEMPORARY");
        EXPECT_EQ(page->Min_Color->Color(), 0xFF);
        EXPECT_TRUE(page->Intervals_Group->isHidden());
        // The choice as a scheme tab stores it (the tab clicks are covered above).
        page->Color_Scheme = 2;
        // Ends the modal loop, and the call that opened the window then returns true.
        form->OK_Button->click();
    });
    ASSERT_TRUE(Show_Color_Scheme_Form(p));
    // An ASSERT in the lambda leaves just the lambda, so this flag tells the test that the page
    // was really reached.
    EXPECT_TRUE(seen);
    EXPECT_EQ(p.Color_Scheme, 2);
    EXPECT_EQ(p.Min_Color, 0xFF);
    EXPECT_EQ(p.Max_Color, 0xFF0000);
    EXPECT_EQ(p.Cycles, 2);
}
