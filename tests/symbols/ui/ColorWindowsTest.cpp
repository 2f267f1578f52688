// The colour windows under the offscreen platform: the palette window's checks on OK, its
// scheme panels and settings, the colour-system filter over the settings and the colour-name
// table, and the named-colour picker; without a colour-name table both report it.

#include "tests/symbols/Symbols_Env.h"

#include "platform/DialogScript.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "symbols/ui/ColorFilterDlg.h"
#include "symbols/ui/ColorMakerForm.h"
#include "symbols/ui/ColorPickerFrm.h"
#include "tests/common/When_Shown.h"
#include "tests/core/UserLocale.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

namespace {

// Drives the palette window, the colour-system filter and the named-colour picker through their
// own widgets, inside a fixture that supplies a temporary project and a fixed colour-name table. A
// modal window is handled by a callback registered with When_Shown before the call that opens it,
// and each expected message or input is queued in dialogs before the click or call that raises it.
// Stored options are seeded before a window is built and read back after it closes.
const std::vector<TColor_Name_Entry> Names{{"Black", 0x000000, 1}, {"Red", 0x0000F0, 1}, {"Blue", 0xFF0000, 1},
                                      {"Munsell Red", 0x0000F0, 2}, {"Munsell Gray", 0x808080, 2}};

class ColorWindows : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        // The parts are joined without a separator, so tmp.dir() has to end in a slash; the base
        // SetUp must run first because it prepares tmp.
        const std::string folder = tmp.dir() + "data/Project/";
        std::filesystem::create_directories(folder + "System");
        Write_Bytes(folder + "System/Project.ini", "");
        proj = std::make_unique<TProjectData>();
        // Project is a plain pointer to the object that proj owns, so it is valid only while the
        // fixture keeps proj.
        Project = proj.get();
        proj->Open_Settings(folder);
        // The reader ignores its argument and returns a copy of Names. It is installed through a
        // free function and would outlive the test, which is why TearDown clears it.
        Set_Color_Name_Reader([](bool) { return Names; });
    }
    void TearDown() override
    {
        Set_Color_Name_Reader(nullptr);
        Symbols_Env::TearDown();
    }
    std::unique_ptr<TProjectData> proj;
    TScriptedDialogs dialogs;
    const User_Locale locale{QLocale::c()};
};

}  // namespace

TEST_F(ColorWindows, ThePaletteChecksItsValuesInOrderBeforeOkAndStoresThem)
{
    // These options must be in place before Choose_Palette builds the window: scheme 1 selects the
    // MMM button, and 0 cycles is deliberately outside the range of the spin box.
    Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", 1);
    Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 0);
    Write_Opt_Int(nullptr, "MODPLOT", "MIN_COLOR", 0x0000FF);
    Write_Opt_Int(nullptr, "MODPLOT", "MAX_COLOR", 0xFF0000);
    // The callback only runs once Choose_Palette below shows the window, and it has to end in an
    // accepted OK, or the modal call would not return.
    When_Shown<TColorMakerForm>([this](TColorMakerForm* f) {
        EXPECT_TRUE(f->MMM_Button->isChecked());
        EXPECT_EQ(f->Scheme, 1);
        EXPECT_FALSE(f->MM_Panel->isVisible());
        EXPECT_EQ(f->Cycles->value(), 1) << "a stored 0 is shown within 1 to 10";
        // Each row gives minimum, maximum, increment and the message due. The second row also
        // breaks the increment rule, since 1 is larger than a range of 5 - 5 = 0, so its message
        // proves that the equality check comes first. In the third, 20 exceeds 10 - 0.
        const std::vector<std::tuple<double, double, double, std::string>> steps{
            {10, 5, 1, "Minimum is greater than Maximum."},
            {5, 5, 1, "Minimum and Maximum are the same."},
            {0, 10, 20, "Increment (20.00) is larger than the range of values (10.00)."},
            {0, 10, 0, "Increment cannot be zero."}};
        for (const auto& [min, max, inc, error] : steps) {
            f->Z_Minimum->setValue(min);
            f->Z_Maximum->setValue(max);
            f->Z_Increment->setValue(inc);
            dialogs.Expect(TDialogKind::dkMessage, error, mrOk);
            f->OkBtn->click();
            // A refused OK leaves the window open, which lets the next row reuse it.
            EXPECT_TRUE(f->isVisible()) << error;
        }
        // Replaces the zero increment left by the last row, which OK would go on refusing; minimum
        // 0 and maximum 10 stay from that row.
        f->Z_Increment->setValue(2.5);
        EXPECT_EQ(f->Z_Increment->text(), "2.5") << "trailing zeros dropped";
        // Hyperbolic makes it Min / Max with one cycle and locks the scheme.
        f->Hyperbolic->setChecked(true);
        EXPECT_TRUE(f->MM_Button->isChecked());
        EXPECT_FALSE(f->MMM_Button->isEnabled());
        EXPECT_FALSE(f->Cycles->isEnabled());
        EXPECT_EQ(f->Scheme, 0);
        // 11 lies above the maximum of 10 and is refused; 4 lies within 0 to 10, so the second OK
        // closes the window.
        f->Threshold->setValue(11);
        dialogs.Expect(TDialogKind::dkMessage, "Hyperbolic threshold is greater than maximum value.", mrOk);
        f->OkBtn->click();
        f->Threshold->setValue(4);
        f->OkBtn->click();
    });
    // Scheme, cycles, the reverse flag and the checked colours start with values other than those
    // expected, so a result that was not written back shows up.
    double zmin = 0, zmax = 0, inc = 0, threshold = 0;
    bool hyperbolic = false, reverse = true;
    int scheme = -1, cycles = 0;
    TColor minc = 1, midc = 1, maxc = 1;
    ASSERT_TRUE(Choose_Palette(zmin, zmax, inc, hyperbolic, threshold, scheme, minc, midc, maxc, cycles, reverse));
    dialogs.Verify();
    EXPECT_EQ(std::tuple(zmin, zmax, inc, hyperbolic, threshold), std::tuple(0.0, 10.0, 2.5, true, 4.0));
    // Scheme 0 and one cycle come from the hyperbolic choice, not from the stored options; the two
    // colours are the stored ones, unchanged.
    EXPECT_EQ(std::tuple(scheme, minc, maxc, cycles, reverse), std::tuple(0, 0x0000FFu, 0xFF0000u, 1, false));
    // The default of -1 cannot be mistaken for a stored result, so a missing key fails the check.
    EXPECT_EQ(Read_Opt_Float("COLORMAKER", "INCREMENT", -1), 2.5);
    EXPECT_TRUE(Read_Opt_Bool("COLORMAKER", "HYPERBOLIC", false));
    EXPECT_EQ(Read_Opt_Int("MODPLOT", "COLOR_SCHEME", -1), 0);
    EXPECT_EQ(Read_Opt_Int("MODPLOT", "CYCLES", -1), 1);
}

TEST_F(ColorWindows, ThePaletteSampleRunsFromTheMinimumToTheMaximumColour)
{
    Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", 0);
    TColorMakerForm f;
    f.MM_Min_Color->SetColor(0x0000FF);
    f.MM_Max_Color->SetColor(0xFF0000);
    f.show();
    // Grabbing forces a paint at once, without waiting for the event loop, so that Picture can be
    // read next.
    f.MM_Image->grab();
    const QImage& img = f.MM_Image->Picture;
    ASSERT_GT(img.width(), 20);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0)) << "a black frame";
    // Samples two pixels in from each side to stay clear of the frame. A TColor keeps red in its
    // low byte, so 0x0000FF must appear as red on the left and 0xFF0000 as blue on the right.
    const QRgb left = img.pixel(2, img.height() / 2), right = img.pixel(img.width() - 3, img.height() / 2);
    EXPECT_GT(qRed(left), 200);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 60);
}

TEST_F(ColorWindows, TheFilterListsTheSystemsWithTheirCountsAndKeepsRenames)
{
    // Removes stored system names so that the list starts from the default ones.
    DNA->Global_INI->EraseSection("COLORSYSTEM");
    TdlgColorFilter f;
    ASSERT_EQ(f.clbSystems->count(), 2);
    // The counts come from the Names table: Black, Red and Blue belong to system 1, the two
    // Munsell entries to system 2.
    EXPECT_EQ(f.clbSystems->item(0)->text(), "Kelvorn Default Colors (System 1=3 values)");
    EXPECT_EQ(f.clbSystems->item(1)->text(), "Munsell Colors (System 2=2 values)");
    EXPECT_TRUE(f.Filter().empty()) << "every system checked: no filtering";
    f.clbSystems->item(1)->setCheckState(Qt::Unchecked);
    // The filter holds system numbers, not row numbers: row 0 is system 1.
    EXPECT_EQ(f.Filter(), (TFilterList{1}));
    f.ClearAllBtn->click();
    // Filter() itself raises this message, so it has to be queued before the call. Nothing checked
    // gives the same empty list as everything checked.
    dialogs.Expect(TDialogKind::dkMessage, "No Color System checked, no filtering will be done.", mrOk);
    EXPECT_TRUE(f.Filter().empty());
    f.SetFilter({2});
    EXPECT_EQ(f.clbSystems->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f.clbSystems->item(0)->checkState(), Qt::Unchecked);
    f.SelectAllBtn->click();
    EXPECT_TRUE(f.Filter().empty());

    // Renaming works on the selected row, not on the check marks: all systems are checked here,
    // yet none is selected.
    dialogs.Expect(TDialogKind::dkMessage, "None selected", mrOk);
    f.RenameBtn->click();
    f.clbSystems->item(0)->setSelected(true);
    dialogs.Expect(TDialogKind::dkInput, "Rename a Color System", TDialogAnswer{mrOk, false, "House Colours"});
    f.RenameBtn->click();
    dialogs.Verify();
    // The offered value is the bare name, without the system number and count that the list adds.
    EXPECT_EQ(dialogs.Asked().back().Value, "Kelvorn Default Colors") << "the name is offered";
    EXPECT_EQ(f.clbSystems->item(0)->text(), "House Colours (System 1=3 values)");
    f.reject();
    EXPECT_EQ(DNA->Global_INI->ReadSectionValues("COLORSYSTEM"),
              (std::vector<std::string>{"1=House Colours", "2=Munsell Colors"}))
        << "written back whatever the result";
}

TEST_F(ColorWindows, ThePickerFollowsTheButtonToTheNearestNamedColour)
{
    TColor color = 0x0000FF;
    When_Shown<TfrmColorPicker>([](TfrmColorPicker* f) {
        ASSERT_EQ(f->ColorCB->count(), 5);
        // 0x0000FF is 15 away in red from 0x0000F0, the value of both rows 1 and 3; the tie goes
        // to the lower row.
        EXPECT_EQ(f->ColorCB->currentIndex(), 1) << "pure red: the first of the two nearest";
        f->ColorBtn->SetColor(0x707070);
        // 0x707070 differs by 16 in each channel from the gray in row 4, far less than from black.
        EXPECT_EQ(f->ColorCB->currentIndex(), 4);
        // The link also works the other way: choosing a name sets the button's colour.
        f->ColorCB->setCurrentIndex(2);
        EXPECT_EQ(f->ColorBtn->Color(), 0xFF0000u);
        f->OkBtn->click();
    });
    ASSERT_TRUE(Pick_Named_Color(nullptr, color));
    EXPECT_EQ(color, 0xFF0000u);

    When_Shown<TfrmColorPicker>([](TfrmColorPicker* f) { f->CancelBtn->click(); });
    // Cancel returns false and leaves the caller's colour alone.
    EXPECT_FALSE(Pick_Named_Color(nullptr, color));
    EXPECT_EQ(color, 0xFF0000u);
}

TEST_F(ColorWindows, WithoutTheColourNameTableBothWindowsReportIt)
{
    Set_Color_Name_Reader(nullptr);
    TColor color = 0x123456;
    dialogs.Expect(TDialogKind::dkMessage, "the colour-name table is not built yet", mrOk);
    EXPECT_FALSE(Pick_Named_Color(nullptr, color));
    EXPECT_EQ(color, 0x123456u);
    dialogs.Expect(TDialogKind::dkMessage, "the colour-name table is not built yet", mrOk);
    // A stored system that no table backs: rejecting the filter with an empty list must not erase
    // it.
    DNA->Global_INI->WriteString("COLORSYSTEM", "5", "Kept");
    {
        TdlgColorFilter f;
        EXPECT_EQ(f.clbSystems->count(), 0);
        f.reject();
    }
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked().back().DlgType, mtError);
    EXPECT_EQ(DNA->Global_INI->ReadString("COLORSYSTEM", "5", ""), "Kept") << "the settings keep their systems";
}
