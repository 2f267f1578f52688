// The binding manager: Flip by control class, the own-enabled rule of saving, binding order of
// the script lines, Clear, Load and a manager without a script-line list.

#include "Binder_Env.h"

#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

using Manager_Test = Binder_Env;

// Silver marks a control switched off and black one switched on. The folder edit is the exception,
// with red when off.
const QColor Black(0, 0, 0), Silver(192, 192, 192), Red(255, 0, 0);

// One control class and what Flip does to it. An empty colour means the colour is not checked for
// that class, not that it stays the same.
struct Flip_Row {
    const char* Name;
    std::function<QWidget*(QWidget*)> Make;
    bool Disables;                        // Status false disables the control itself
    std::optional<QColor> Font_Off;       // its font colour after Status false
    std::optional<QColor> Font_On;        // and after Status true
};

TEST_F(Manager_Test, FlipTreatsEachControlClassByItsRow)
{
    const std::vector<Flip_Row> rows = {
        {"button", [](QWidget* p) { return new TButton(p); }, true, {}, {}},
        {"bit button", [](QWidget* p) { return new TBitBtn(p); }, true, {}, {}},
        {"check box", [](QWidget* p) { return new TCheckBox(p); }, true, {}, {}},
        {"combo box", [](QWidget* p) { return new TComboBox(p); }, true, {}, {}},
        {"combo with a second button", [](QWidget* p) { return new TElComboBox(p); }, true, {}, {}},
        {"edit", [](QWidget* p) { return new TEdit(p); }, true, Silver, Black},
        {"date picker", [](QWidget* p) { return new TElDateTimePicker(p); }, true, {}, {}},
        {"float spin", [](QWidget* p) { return new TElFloatSpinEdit(p); }, true, {}, {}},
        {"integer spin", [](QWidget* p) { return new TElSpinEdit(p); }, true, {}, {}},
        {"folder edit", [](QWidget* p) { return new TElFolderNameEdit(p); }, true, Red, Black},
        {"group box", [](QWidget* p) { return new TGroupBox(p); }, true, {}, {}},
        {"checked group box", [](QWidget* p) { return new TElGroupBox(p); }, true, Silver, Black},
        {"numeric edit", [](QWidget* p) { return new TESBSciFloatEdit(p); }, true, {}, {}},
        {"label", [](QWidget* p) { return new TLabel(p); }, false, Silver, Black},
        {"pack label", [](QWidget* p) { return new TElLabel(p); }, false, Silver, Black},
        {"plain label", [](QWidget* p) { return new QLabel(p); }, false, Silver, Black},
        {"radio button", [](QWidget* p) { return new TRadioButton(p); }, true, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Flip works on the control it is given and needs neither a binding nor a list of script
        // lines.
        TMenu_Manager m(nullptr);
        QWidget* c = row.Make(page.get());
        m.Flip(c, false);
        // The labels are not disabled at all; they only change colour, so their own flag must
        // still be true here.
        EXPECT_EQ(Own_Enabled(c), !row.Disables);
        if (row.Font_Off) {
            EXPECT_EQ(Control_Font_Color(c), *row.Font_Off);
        }
        m.Flip(c, true);
        // Holds for the labels too, as they were never disabled.
        EXPECT_TRUE(Own_Enabled(c));
        if (row.Font_On) {
            EXPECT_EQ(Control_Font_Color(c), *row.Font_On);
        }
    }
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Manager_Test, FlipOfAPanelReachesEveryControlInsideItAndImagesTurnTransparent)
{
    TMenu_Manager m(nullptr);
    auto* panel = new TPanel(page.get());
    auto* label = new TLabel(panel);
    auto* plain = new QLabel("Rows:", panel);
    auto* edit = new TEdit(panel);
    auto* button = new TButton(panel);
    auto* inner = new TPanel(panel);
    // Two levels down, to show that Flip goes on into panels inside the panel.
    auto* deep = new TCheckBox(inner);
    // A child of the page, not of the panel, so that it is switched only by its own Flip below.
    auto* image = new TImage(page.get());

    m.Flip(panel, false);
    // The control's own flag is tested because Qt reports each child of a disabled parent as
    // disabled. With isEnabled this would pass even if Flip had touched the panel alone.
    for (QWidget* w : std::vector<QWidget*>{panel, edit, button, inner, deep}) EXPECT_FALSE(Own_Enabled(w));
    // The label's own flag stays set even inside the disabled panel; only its colour shows the
    // state.
    EXPECT_TRUE(Own_Enabled(label));
    EXPECT_EQ(Control_Font_Color(label), Silver);
    EXPECT_EQ(Control_Font_Color(plain), Silver);
    EXPECT_EQ(Control_Font_Color(panel), Silver);
    m.Flip(panel, true);
    for (QWidget* w : std::vector<QWidget*>{panel, edit, button, inner, deep}) EXPECT_TRUE(Own_Enabled(w));
    EXPECT_EQ(Control_Font_Color(label), Black);
    EXPECT_EQ(Control_Font_Color(edit), Black);

    m.Flip(image, false);
    EXPECT_TRUE(image->Transparent());
    // An image is never disabled by Flip. Being transparent is its only sign of being off, and
    // switching it on takes that back.
    EXPECT_TRUE(Own_Enabled(image));
    m.Flip(image, true);
    EXPECT_FALSE(image->Transparent());

    // The colour button and the file edit are panels with their inner controls.
    auto* color = new TvnColorButton(page.get());
    auto* file = new TVNFileEdit(page.get());
    m.Flip(color, false);
    m.Flip(file, false);
    EXPECT_FALSE(Own_Enabled(color));
    // The inner controls are checked one by one, since a disabled outer panel alone would leave
    // their own flags set.
    EXPECT_FALSE(Own_Enabled(color->SelectBtn));
    EXPECT_FALSE(Own_Enabled(file->Edit));
    EXPECT_FALSE(Own_Enabled(file->Button));
    m.Flip(file, true);
    EXPECT_TRUE(Own_Enabled(file->Edit));
    EXPECT_TRUE(Own_Enabled(file->Button));
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(Manager_Test, FlipLeavesAButtonedEditAndAnyOtherClassAloneAndTellsTheUserNothing)
{
    TMenu_Manager m(nullptr);
    auto* buttoned = new TButtonedEdit(page.get());
    m.Flip(buttoned, false);
    // This class is an exception to the edits: Flip leaves it enabled and reports nothing.
    EXPECT_TRUE(Own_Enabled(buttoned));
    EXPECT_TRUE(log.Lines.empty());

    auto* slider = new QSlider(page.get());
    m.Flip(slider, false);
    // A class that Flip has no rule for stays as it is.
    EXPECT_TRUE(Own_Enabled(slider));
    // A class name is for the run log; the history shows nothing.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// What a control's own enabled flag decides on saving.
struct Enabled_Row {
    const char* Name;
    std::function<void(TMenu_Manager&, QWidget* host)> Bind;  // binds BINDTEST VALUE inside host
    // Gets the same host as Bind and looks up the control inside it, since Bind returns nothing.
    std::function<void(TMenu_Manager&, QWidget* host)> Disable;
    // True when the save must record a line. Disabling a parent does not count, but a flag on the
    // control itself does.
    bool Saves;
};

TEST_F(Manager_Test, OnlyAControlDisabledByItselfKeepsItsSetting)
{
    const std::vector<Enabled_Row> rows = {
        {"check box inside a disabled panel still saves",
         [](TMenu_Manager& m, QWidget* host) { m.Checkbox("BINDTEST", "VALUE", new TCheckBox(host)); },
         [](TMenu_Manager&, QWidget* host) { host->setEnabled(false); }, true},
        {"check box flipped off keeps its value",
         [](TMenu_Manager& m, QWidget* host) { m.Checkbox("BINDTEST", "VALUE", new TCheckBox(host)); },
         [](TMenu_Manager& m, QWidget* host) { m.Flip(host->findChild<TCheckBox*>(), false); }, false},
        {"check box of a panel flipped off keeps its value",
         [](TMenu_Manager& m, QWidget* host) { m.Checkbox("BINDTEST", "VALUE", new TCheckBox(host)); },
         [](TMenu_Manager& m, QWidget* host) { m.Flip(host, false); }, false},
        {"children of an unchecked group box keep their values",
         [](TMenu_Manager& m, QWidget* host) {
             auto* box = new TElGroupBox(host);
             // The box is checked before its child is created, so the child starts enabled and it
             // is the later unchecking that switches it off.
             box->SetChecked(true);
             m.Checkbox("BINDTEST", "VALUE", new TCheckBox(box));
         },
         [](TMenu_Manager&, QWidget* host) { host->findChild<TElGroupBox*>()->SetChecked(false); }, false},
        {"delimiter of a disabled host panel keeps its code",
         [](TMenu_Manager& m, QWidget* host) { m.Delimiter("BINDTEST", "VALUE", new TPanel(host)); },
         [](TMenu_Manager&, QWidget* host) { host->findChild<TPanel*>()->setEnabled(false); }, false},
        {"nullable item of a panel inside a disabled parent saves",
         [](TMenu_Manager& m, QWidget* host) { m.Nullable("BINDTEST", "VALUE", new TPanel(host)); },
         [](TMenu_Manager&, QWidget* host) { host->setEnabled(false); }, true},
        {"text edit disabled keeps its text",
         [](TMenu_Manager& m, QWidget* host) { m.Strng("BINDTEST", "VALUE", new TEdit(host)); },
         [](TMenu_Manager& m, QWidget* host) { m.Flip(host->findChild<TEdit*>(), false); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Open_Project("[BINDTEST]\nVALUE=1\n");
        auto* host = new TPanel(page.get());
        TScript_List lines;
        TMenu_Manager m(&lines);
        row.Bind(m, host);
        row.Disable(m, host);
        m.Save();
        // Each row binds one key, so the number of lines tells whether it was saved: one or none.
        EXPECT_EQ(lines.size(), row.Saves ? 1u : 0u);
        // The page is shared by all the rows, so each row removes its own panel.
        delete host;
    }
}

TEST_F(Manager_Test, ScriptLinesFollowBindingOrderAndReplaceEarlierLinesInPlace)
{
    Open_Project("[A]\nONE=1\nTWO=two\n");
    // The first line is replaced where it stands, and the second has a key that is not bound and
    // must keep its place.
    TScript_List lines{"A TWO old", "Z KEEP 5"};
    TMenu_Manager& m = Manager(&lines);
    auto* one = new TCheckBox(page.get());
    auto* two = new TEdit(page.get());
    auto* three = new TCheckBox(page.get());
    m.Checkbox("A", "ONE", one);
    m.Strng("A", "TWO", two);
    m.Checkbox("A", "THREE", three);
    EXPECT_EQ(m.LastItem(), m.Components.back().get());
    two->SetText("new");
    three->setChecked(true);
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"A TWO new", "Z KEEP 5", "A ONE 1", "A THREE 1"}));

    // Two bindings of one key: the later decides the value and the one line.
    auto* again = new TEdit(page.get());
    // The first edit is still bound and still holds "new". Items are saved in binding order, so
    // this one writes after it and its value stays.
    m.Strng("A", "TWO", again);
    again->SetText("last");
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"A TWO last", "Z KEEP 5", "A ONE 1", "A THREE 1"}));
    EXPECT_EQ(Stored("A", "TWO"), "last");

    // Clear leaves no trace of the old items.
    m.Clear();
    // The list belongs to the test and is emptied separately. Any line other than FOUR after the
    // next save would then come from an item that Clear had left behind.
    lines.clear();
    auto* four = new TCheckBox(page.get());
    m.Checkbox("A", "FOUR", four);
    m.Save();
    EXPECT_EQ(lines, TScript_List{"A FOUR 0"});
}

TEST_F(Manager_Test, LoadShowsReplacedSettingsAndANullListRecordsNoLines)
{
    Open_Project("[A]\nONE=0\nNAME=x\n");
    TMenu_Manager& m = Manager(nullptr);
    auto* one = new TCheckBox(page.get());
    auto* name = new TEdit(page.get());
    m.Checkbox("A", "ONE", one);
    m.Strng("A", "NAME", name);
    EXPECT_FALSE(one->isChecked());
    // Written straight to the settings, behind the back of the controls, which keep their old
    // values until Load reads the keys again.
    proj->Ini()->WriteString("A", "ONE", "1");
    proj->Ini()->WriteString("A", "NAME", "loaded");
    m.Load();
    EXPECT_TRUE(one->isChecked());
    EXPECT_EQ(name->Text(), "loaded");
    name->SetText("saved");
    // With no list to record in, the save must still write the settings.
    m.Save();
    EXPECT_EQ(Stored("A", "NAME"), "saved");
}

TEST_F(Manager_Test, SpinItemsGiveTheirControlsBackWhenTheyGo)
{
    Open_Project("");
    auto* spin = new TElSpinEdit(page.get());
    int calls = 0;
    // The frame's handler is set before the binding, so the item has something to give back.
    spin->OnChange = [&calls](QWidget*) { ++calls; };
    const QColor normal = Control_Font_Color(spin);
    {
        // The inner block ends the manager while the spin edit lives on, owned by the page.
        TMenu_Manager m(nullptr);
        m.IntSpin("A", "SPIN", spin, 5, 10, 1);
        spin->SetText("x");
        EXPECT_EQ(Control_Font_Color(spin), QColor(Qt::red));
    }
    // The text is still "x", so the normal colour can only come from the item restoring it as it
    // goes.
    EXPECT_EQ(Control_Font_Color(spin), normal);
    const int before = calls;
    // "y" is no number either. While bound it would have been held back; now it reaches the
    // frame's handler once, which shows that the item's check is gone.
    spin->SetText("y");
    EXPECT_EQ(calls, before + 1);
}

}  // namespace
