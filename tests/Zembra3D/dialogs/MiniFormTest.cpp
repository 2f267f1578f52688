// The item options window and the colour-scheme routines: the caption, OK and Cancel on the
// settings store, the scheme codes of scene items, and the editor failing while no colour-scheme
// frame is registered. A stand-in page frame for the colour-scheme type writes a key as an edit
// would, so that Cancel has something to put back.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Base_Frame.h"
#include "Zembra3D/Color_Scheme.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "commands/ui/Master_Frame.h"
#include "platform/Exceptions.h"
#include "tests/commands/ui/Command_Window_Env.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Edits the scheme code at once, as the user would on the page; Save writes nothing more.
class TStand_In_Palette_Frame : public TBase_Frame {
public:
    using TBase_Frame::TBase_Frame;
    void Process() override { Write_Opt_Int(nullptr, "MODPLOT_TEMPORARY", "COLOR_SCHEME", Chosen_Code); }
    static inline int Chosen_Code = 1;
};

class Mini_Form : public Command_Window_Env {
protected:
    void SetUp() override
    {
        Command_Window_Env::SetUp();
        Register_Frame_Class(F_Palette, Frame_Class_Name_Of(F_Palette),
                             [](QWidget* Owner) { return new TStand_In_Palette_Frame(Owner); });
        saved_dialogs = Set_Item_Dialogs({});
        Install_Zembra3D_UI();
    }
    void TearDown() override
    {
        Set_Item_Dialogs(std::move(saved_dialogs));
        Unregister_Frame_Class(F_Palette);
        Command_Window_Env::TearDown();
    }
    // Presses the button of the modal window once it shows.
    static void Press_Later(bool OK)
    {
        QTimer::singleShot(0, [OK] {
            auto* form = qobject_cast<TMini_Form*>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            (OK ? form->OK_Button : form->Cancel_Button)->click();
        });
    }
    TItem_Dialogs saved_dialogs;
};

}  // namespace

TEST(Mini_Form_Caption, TheFirstDoubledAmpersandBecomesOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Grids && Solids", "Grids & Solids"}, {"A && B && C", "A & B && C"}, {"Plain", "Plain"}, {"&", "&"}};
    for (const auto& [title, caption] : cases) EXPECT_EQ(Mini_Form_Caption(title), caption) << title;
}

TEST(Color_Scheme_Codes, RunFromMinMaxToAquifer)
{
    const std::pair<TColorType, int> table[] = {
        {gcMinMax, 0},     {gcMinMidMax, 1},       {gcLogical, 2},           {gcColorTable, 3},
        {gcSolid, 4},      {gcLithTable, 5},       {gcStratTable, 6},        {gcZerezIviriTable, 7},
        {gcWellConstruction, 11}, {gcContinuous, 12}, {gcAquifer, 13}};
    for (const auto& [type, code] : table) {
        EXPECT_EQ(Color_Scheme_Code(type), code) << type;
        TColorType back = gcLithology;
        EXPECT_TRUE(Color_Scheme_Type(code, back));
        EXPECT_EQ(back, type);
    }
    for (int code : {8, 9, 10, 14, -1}) {
        TColorType kept = gcCold2Hot;
        EXPECT_FALSE(Color_Scheme_Type(code, kept)) << code;
        EXPECT_EQ(kept, gcCold2Hot);
    }
    EXPECT_EQ(Color_Scheme_Code(gcHot2Cold), -1);
}

TEST_F(Mini_Form, TheSchemeKeysRoundTripAndMissingOnesAreCreated)
{
    TPalette p;
    p.Color_Scheme = 3, p.Min_Color = 0xFF, p.Max_Color = 0xFF0000, p.MMM_Mid_Color = 0x00FF00;
    p.True_Color = 1, p.False_Color = 2, p.Cycles = 4, p.Table_Name = "Rainbow", p.Shaded_Relief = true;
    p.Shaded_Angle = 45, p.Shaded_Intensity = 60;
    TScript_List script;
    Write_Color_Scheme_Keys(&script, "SCHEME_TEST", p);
    EXPECT_EQ(script.size(), 13u);
    EXPECT_EQ(script.at(0), "SCHEME_TEST COLOR_SCHEME 3");
    TPalette q;
    Read_Color_Scheme_Options(q, "SCHEME_TEST");
    EXPECT_EQ(q.Color_Scheme, 3);
    EXPECT_EQ(q.Max_Color, 0xFF0000);
    EXPECT_EQ(q.False_Color, 2);
    EXPECT_EQ(q.Table_Name, "Rainbow");
    EXPECT_TRUE(q.Shaded_Relief);
    EXPECT_EQ(q.Shaded_Intensity, 60);
    TPalette empty;
    Read_Color_Scheme_Options(empty, "SCHEME_NEW");
    EXPECT_EQ(empty.Table_Name, "");
    EXPECT_TRUE(Project->Ini()->ValueExists("SCHEME_NEW", "COLOR_TABLE"));
}

TEST_F(Mini_Form, OKTakesTheEditAndCancelLeavesEverythingAsItWas)
{
    // A scene item with the aquifer scheme opens the page with 13; choosing 1 gives min-mid-max.
    TColorType type = gcAquifer;
    TColor min = 10, max = 20, mmm_min = 0, mmm_mid = 0, mmm_max = 0, t = 0, f = 0;
    std::int32_t cycles = 2, angle = 0, intensity = 0;
    std::string table = "T";
    bool relief = false;
    TStand_In_Palette_Frame::Chosen_Code = 1;
    Press_Later(true);
    ASSERT_TRUE(Edit_Color_Scheme(type, min, max, mmm_min, mmm_mid, mmm_max, t, f, cycles, table, relief, angle,
                                  intensity));
    EXPECT_EQ(type, gcMinMidMax);
    EXPECT_EQ(max, 20);
    EXPECT_EQ(cycles, 2);

    // Cancel: false, the caller's values unchanged, and the section back to the caller's scheme
    // although the page had written another code.
    type = gcAquifer;
    TStand_In_Palette_Frame::Chosen_Code = 6;
    Press_Later(false);
    EXPECT_FALSE(Edit_Color_Scheme_Simple(type, min, max, mmm_min, mmm_mid, mmm_max, t, f, cycles, table));
    EXPECT_EQ(type, gcAquifer);
    EXPECT_EQ(Read_Opt_Int("MODPLOT_TEMPORARY", "COLOR_SCHEME", -1), 13);

    // The window's caption and the hosted master frame.
    TMini_Form form(host.get());
    form.Initialize(Color_Scheme_Command, 750, 435, nullptr);
    EXPECT_EQ(form.windowTitle().toStdString(), form.Primary_Caption);
    ASSERT_TRUE(form.Master_Frame);
    EXPECT_EQ(form.Master_Frame->Command, Color_Scheme_Command);
    EXPECT_EQ(form.width(), 750);
}

TEST_F(Mini_Form, TheEditorFailsWithoutAColourSchemeFrame)
{
    Unregister_Frame_Class(F_Palette);
    // Without the frame the install leaves the hook alone.
    Set_Item_Dialogs({});
    Install_Zembra3D_UI();
    EXPECT_FALSE(Item_Dialogs().Edit_Color_Scheme);
    TPalette p;
    p.Color_Scheme = 5;
    try {
        Show_Color_Scheme_Form(p);
        ADD_FAILURE() << "no failure";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "the colour-scheme frame is not built yet");
    }
    EXPECT_EQ(p.Color_Scheme, 5);
}
