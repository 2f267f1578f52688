// "Map Import Columns": the rows show the caller's map, and a column chosen for one field is
// taken from every other.

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/MapColumns2_Form.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(MapColumns2Form, AChosenColumnLeavesEveryOtherField)
{
    TSuperGrid g(Datasheet_Personality);
    g.Clear(4, 10);
    g.Define_Column(2, "Name", taLeftJustify);
    g.Define_Column(3, "Pattern", taLeftJustify);
    std::vector<int> map{1, 2, -1};
    TfrmMapColumns2 form;
    form.Setup(g, {"Use", "Name", "Pattern"}, map);
    ASSERT_EQ(form.Grid->rowCount(), 3);
    auto* name = qobject_cast<QComboBox*>(form.Grid->cellWidget(1, 1));
    auto* pattern = qobject_cast<QComboBox*>(form.Grid->cellWidget(2, 1));
    ASSERT_TRUE(name && pattern);
    EXPECT_EQ(name->currentText(), "Name");
    EXPECT_EQ(pattern->currentText(), "");
    EXPECT_EQ(form.Grid->item(2, 0)->text(), "Pattern");

    // The user picks "Name" for the pattern row: the Name row loses it.
    pattern->setCurrentIndex(pattern->findData(2));
    EXPECT_EQ(map, (std::vector<int>{1, -1, 2}));
    EXPECT_EQ(name->currentText(), "");
    name->setCurrentIndex(name->findText("Pattern"));
    EXPECT_EQ(map, (std::vector<int>{1, 3, 2}));
}
