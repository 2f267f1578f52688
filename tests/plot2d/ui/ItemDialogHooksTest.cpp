// The small dialogs behind the item dialogs' hooks as Install_Plot2d_UI leaves them: the pattern
// picker, the symbol dialog, the raster symbol picker and the unit picker open and answer through
// the hooks, a failure of theirs is shown and answers false, and hooks of other layers are kept.

#include "tests/symbols/Symbols_Env.h"

#include "database/ui/LayerPickerForm.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ui/Plot2d_UI.h"
#include "settings/ui/Color_Button.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/GoogleSymFrm.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"
#include "tests/common/When_Shown.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

class Item_Dialog_Hooks : public Symbols_Env {
protected:
    void SetUp() override
    {
        Symbols_Env::SetUp();
        old_ = Set_Item_Dialogs({});
        Install_Plot2d_UI();
    }
    void TearDown() override
    {
        Set_Item_Dialogs(old_);
        Symbols_Env::TearDown();
    }
    TItem_Dialogs& hooks() { return Item_Dialogs(); }
    TScriptedDialogs dialogs;

private:
    TItem_Dialogs old_;
};

}  // namespace

TEST_F(Item_Dialog_Hooks, PatternSymbolAndRasterSymbolHooksOpenTheProgramsWindows)
{
    Set_Pattern_Table_Path(Shipped_Tables() + "Tessily.VaVuz");
    ASSERT_TRUE(hooks().Edit_Pattern);
    Pattern_Rec p{4, 3.0, 0xFFFFFF, 0, 1};
    When_Shown<TPatPickerFrm>([](TPatPickerFrm* f) {
        f->DensityEd->setValue(5.5);
        f->OkBtn->click();
    });
    ASSERT_TRUE(hooks().Edit_Pattern(p));
    EXPECT_EQ(p.Number, 4);
    EXPECT_DOUBLE_EQ(p.Size, 5.5);
    When_Shown<TPatPickerFrm>([](TPatPickerFrm* f) { f->CancelBtn->click(); });
    EXPECT_FALSE(hooks().Edit_Pattern(p));

    const std::string library = tmp.dir() + "Symbols.sym";
    std::ofstream(library, std::ios::binary)
        << Symbol_Bytes({Make_Symbol({{-5, -5, 5, 5}}), Make_Symbol({{0, -5, 0, 5}}), Make_Symbol({{-5, 0, 5, 0}})});
    ASSERT_TRUE(hooks().Select_Symbol);
    std::int32_t number = 1;
    TColor color = 0;
    When_Shown<TSymbolDialog>([](TSymbolDialog* d) {
        d->Select_Symbol_Number(3);
        d->btnSymColor->SetColor(0x0000FF);
        d->OkBtn->click();
    });
    ASSERT_TRUE(hooks().Select_Symbol(library, number, color));
    EXPECT_EQ(number, 3);
    EXPECT_EQ(color, 0x0000FFu);

    const std::string folder = tmp.dir() + "Raster/";
    std::filesystem::create_directories(folder);
    for (const char* name : {"0001.bmp", "0002.bmp"}) {
        QImage img(64, 64, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(QString::fromStdString(folder + name), "BMP"));
    }
    ASSERT_TRUE(hooks().Choose_Raster_Symbol);
    std::int32_t index = 1;
    std::string file;
    When_Shown<TGoogleSymFrm>([](TGoogleSymFrm* f) { QTest::mouseClick(f->Paint_Box, Qt::LeftButton, {}, {4 + 68 + 5, 10}); });
    ASSERT_TRUE(hooks().Choose_Raster_Symbol(folder, index, file));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(file, "0002.bmp");
}

TEST_F(Item_Dialog_Hooks, TheUnitPickerWithoutAProjectIsAnErrorAndOtherLayersHooksStay)
{
    ASSERT_TRUE(hooks().Pick_Type);
    std::string name = "Sand";
    Pattern_Rec p{2, 1, 0, 0, 1};
    dialogs.Expect(TDialogKind::dkMessage, "The borehole database is not open.", mrOk);
    EXPECT_FALSE(hooks().Pick_Type(lttStrat, name, p));
    dialogs.Verify();
    EXPECT_EQ(name, "Sand");
    EXPECT_EQ(p.Number, 2);

    // The line-style and colour-scheme dialogs are there too; the hooks this unit has no dialog
    // for are left to their layers, and installing again keeps theirs.
    EXPECT_TRUE(hooks().Edit_Line_Type);
    EXPECT_TRUE(hooks().Edit_Color_Scheme);
    EXPECT_FALSE(hooks().Get_Output_Extent);
    int replots = 0;
    hooks().Replot_Viewer = [&](QWidget*) { ++replots; };
    Install_Plot2d_UI();
    ASSERT_TRUE(hooks().Replot_Viewer);
    hooks().Replot_Viewer(nullptr);
    EXPECT_EQ(replots, 1);
}
