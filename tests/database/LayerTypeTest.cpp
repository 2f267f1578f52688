// The type tables of layered data as an ordered cursor (TLayerType) and the unit picker over
// them: G-value order, names found without regard to case, the patterns of the rows, and what
// the picker shows and answers.

#include "tests/database/DmfTestEnv.h"

#include "database/LayerType.h"
#include "database/ui/LayerPickerForm.h"
#include "symbols/PatternList.h"
#include "symbols/Table_Paths.h"
#include "tests/common/When_Shown.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Compares the whole ARGB value: qRgb sets alpha to 255, so a pixel counts as white only when it
// is fully opaque white.
int Count_Non_White_Pixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

class LayerTypes : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Neither insertion order (Sand, Clay, Gravel) nor alphabetical order (Clay, Gravel, Sand)
        // matches the G-value order Clay 1, Sand 2, Gravel 3, so a wrong sort shows up.
        Sql("INSERT INTO StratType (Name, GValue, PatternTypeId, PatternSize, PatternThick, Background, Foreground, ShowInLegend) "
            "VALUES ('Sand', 2, 5, 2.5, 3, 255, 65280, 1), ('Clay', 1, 7, 1.5, 1, 16777215, 0, 0), "
            "('Gravel', 3, 9, 3, 2, 65535, 16711680, 1)");
        Open();
        Set_Pattern_Table_Path(std::string(VN_TABLES_DIR) + "/Tessily.VaVuz");
    }
    void TearDown() override
    {
        // The pattern list is global and outlives the fixture, so it is dropped here rather than
        // left to the next test.
        Free_Global_Pattern_List();
        DmfFixture::TearDown();
    }
    // Leaves the cursor past the last row, so a lookup made afterwards has to position itself.
    static std::vector<std::string> Names(TLayerType& t)
    {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next()) out.push_back(t.LayerName());
        return out;
    }
};

}  // namespace

TEST_F(LayerTypes, RowsInGValueOrderAndNamesFoundWithoutCase)
{
    TLayerType t(lttStrat);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Clay", "Sand", "Gravel"}));
    // The insert leaves the key to the database, so it is read back; Count serves here for a query
    // that yields one number.
    const int sand = Count("SELECT StratTypeId FROM StratType WHERE Name = 'Sand'");
    EXPECT_EQ(t.GetNumber("sAnD"), sand);
    EXPECT_EQ(t.LayerName(), "Sand") << "the cursor stays on the row found";
    // Pattern() reads the row the cursor is on, so it depends on the GetNumber call that found
    // Sand.
    const Pattern_Rec p = t.Pattern();
    EXPECT_EQ(p.Number, 5);
    EXPECT_DOUBLE_EQ(p.Size, 2.5);
    EXPECT_EQ(p.Thickness, 3);
    EXPECT_EQ(p.Background, 255u);
    EXPECT_EQ(p.Foreground, 65280u);
    EXPECT_EQ(t.GetNumber("Silt"), -1);

    // The flag is set before Load(), which builds the rows again; Clay has ShowInLegend 0 and
    // drops out.
    t.ShowAll = false;
    t.Load();
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Sand", "Gravel"})) << "only the types shown in legends";
    EXPECT_THROW(TLayerType{lttUnknown}, Exception);
}

TEST_F(LayerTypes, ThePickerShowsTheTypeAndAnswersTheChosenNameAndPattern)
{
    std::string name = "clay";
    Pattern_Rec pattern{};
    // The callback is set up before the pick, because the pick returns only once a button has
    // closed the window.
    When_Shown<TLayerPickerForm>([](TLayerPickerForm* f) {
        EXPECT_EQ(f->windowTitle(), "Select a Unit ...");
        EXPECT_EQ(f->gbLayer->title(), "Stratigraphy Units");
        EXPECT_EQ(f->btnTable->text(), "Stratigraphy Table");
        ASSERT_EQ(f->lbLayers->count(), 3);
        EXPECT_EQ(f->lbLayers->item(0)->text(), "Clay");
        EXPECT_EQ(f->Selected_Name(), "Clay") << "the given name found without regard to case";
        // Row 2 is Gravel, the third by G-value; its pattern 9 and foreground 16711680 come back
        // through the arguments.
        f->lbLayers->setCurrentRow(2);
        EXPECT_GT(Count_Non_White_Pixels(f->Preview), 0);
        f->OkBtn->click();
    });
    ASSERT_TRUE(Pick_Stratigraphy_Unit(name, pattern));
    EXPECT_EQ(name, "Gravel");
    EXPECT_EQ(pattern.Number, 9);
    EXPECT_EQ(pattern.Foreground, 16711680u);

    // A name the table does not hold: no selection, a white preview, and OK gives no name.
    name = "Silt";
    pattern = Pattern_Rec{3, 1, 0, 0, 1};
    When_Shown<TLayerPickerForm>([](TLayerPickerForm* f) {
        EXPECT_TRUE(f->Selected_Name().empty());
        EXPECT_EQ(Count_Non_White_Pixels(f->Preview), 0);
        f->OkBtn->click();
    });
    // OK without a selection still returns true: the name is emptied and the pattern keeps its
    // number 3, so a caller has to look at the name.
    ASSERT_TRUE(Pick_Layer_Unit(name, pattern, lttStrat, nullptr));
    EXPECT_EQ(name, "");
    EXPECT_EQ(pattern.Number, 3) << "no row, no pattern";

    When_Shown<TLayerPickerForm>([this](TLayerPickerForm* f) {
        EXPECT_EQ(f->gbLayer->title(), "Aquifer Units");
        EXPECT_EQ(f->btnTable->text(), "Aquifer Table");
        EXPECT_EQ(f->lbLayers->count(), Count("SELECT COUNT(*) FROM AquiferType")) << "the aquifer table of its own";
        // The answer is queued before the click that raises the message.
        dialogs.Expect(TDialogKind::dkMessage, "the type-table editor is not built yet", mrOk);
        f->btnTable->click();
        f->CancelBtn->click();
    });
    EXPECT_FALSE(Pick_Aquifer_Type(name, pattern));
    dialogs.Verify();
    EXPECT_THROW(Pick_Layer_Unit_Name(name, lttUnknown, nullptr), Exception);
}
