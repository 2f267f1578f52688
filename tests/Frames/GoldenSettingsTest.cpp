// A page's save compared as text with golden settings files: only the bound keys change, and
// the script lines replace earlier ones of the same key in place, in binding order.

#include "Binder_Env.h"

namespace {

std::string Data(const std::string& name) { return std::string(VN_TEST_DATA_DIR) + "/Frames/" + name; }

using Golden_Settings = Binder_Env;

TEST_F(Golden_Settings, ASavedPageChangesOnlyItsBoundKeys)
{
    // Both settings files are seeded before the first binding, because a binder reads its key as
    // soon as it is called.
    dna->Global_INI->LoadFromBytes(Read_Bytes(Data("Seeded_System.ini")));
    Open_Project(Read_Bytes(Data("Seeded_Project.ini")));
    // The first line has the key of a binding below and must be replaced where it stands. The
    // second has a key that no binding here uses and must stay as it is.
    TScript_List lines{"CONTOUR INTERVAL 1", "GRIDMAP LAYER x"};
    TMenu_Manager& m = Manager(&lines);

    auto* labels = new TCheckBox(page.get());
    auto* interval = new TElFloatSpinEdit(page.get());
    auto* font = new TBitBtn(page.get());
    auto* layer = new TEdit(page.get());
    auto* method = new TComboBox(page.get());
    method->SetItems({"Kriging", "IDW", "Spline"});
    auto* delimiter = new TPanel(page.get());
    auto* line = new TImage(page.get());
    auto* nullable = new TPanel(page.get());
    auto* tips = new TCheckBox(page.get());
    auto* disabled = new TEdit(page.get());
    m.Checkbox("CONTOUR", "SHOW_LABELS", labels);
    m.RealSpin("CONTOUR", "INTERVAL", interval, 0, 100, 0.5);
    m.Font2DX("CONTOUR", "LABEL_FONT", font);
    m.Strng("CONTOUR", "LAYER", layer);
    m.ComboBox("CONTOUR", "METHOD", method);
    m.Delimiter("CONTOUR", "DELIMITER", delimiter);
    m.LineStyle("CONTOUR", "LINE", line);
    m.Nullable("CONTOUR", "NULL_VALUE", nullable);
    m.Checkbox("SYS", "SHOW_TIPS", tips);
    m.Strng("OTHER", "B", disabled);

    labels->setChecked(false);
    interval->SetText("7.5");
    layer->SetText("Base");
    method->SetItemIndex(0);
    tips->setChecked(true);
    // A control disabled by itself is skipped on saving, so OTHER B keeps its seeded value and
    // gives no script line.
    m.Flip(disabled, false);
    m.Save();

    // Saving the page is not enough for the comparison: both files are written out first, then
    // read back byte for byte.
    proj->UpdateProjectIniFile();
    dna->Write_Global_INI();
    EXPECT_EQ(Read_Bytes(project_folder + "System/Project.ini"), Read_Bytes(Data("Saved_Project.ini")));
    EXPECT_EQ(Read_Bytes(dna->Global_INI_File), Read_Bytes(Data("Saved_System.ini")));
    // INTERVAL is bound second but comes first, since it takes the place of the old line. The keys
    // without an earlier line follow in binding order.
    EXPECT_EQ(lines, (TScript_List{"CONTOUR INTERVAL 7.5", "GRIDMAP LAYER x", "CONTOUR SHOW_LABELS 0",
                                   "CONTOUR LABEL_FONT Arial/10/Black", "CONTOUR LAYER Base", "CONTOUR METHOD 0",
                                   "CONTOUR DELIMITER 44", "CONTOUR LINE SOLID/1/0/0.00",
                                   "CONTOUR NULL_VALUE " + Settings_Float_Text(No_Data_Value), "SYS SHOW_TIPS 1"}));
}

}  // namespace
