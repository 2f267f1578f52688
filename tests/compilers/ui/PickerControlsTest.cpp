// The contact picker's legend in radio mode and its menu maker's levels, names and separators.

#include "compilers/sections/ui/Picker_Controls.h"

#include "platform/DialogScript.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

std::vector<int> Ticked(const TPickerCheckListBox& l)
{
    std::vector<int> on;
    for (int i = 0; i < l.count(); ++i)
        if (l.item(i)->checkState() == Qt::Checked) on.push_back(i);
    return on;
}

TEST(Picker_Legend, RadioModeKeepsOneEnabledItemTicked)
{
    TPickerCheckListBox l;
    for (const char* c : {"Clay", "Sand", "Gravel", "Silt"}) l.Add_Item(c, true);
    l.setCurrentRow(1);
    l.SetRadioMode(true);
    EXPECT_EQ(Ticked(l), (std::vector<int>{1}));
    l.item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(Ticked(l), (std::vector<int>{2}));
    l.item(3)->setFlags(l.item(3)->flags() & ~Qt::ItemIsEnabled);
    l.SelectRadioItem(3);
    l.SelectRadioItem(7);
    EXPECT_EQ(Ticked(l), (std::vector<int>{2}));
    // Without radio mode any number of items may be ticked.
    l.SetRadioMode(false);
    l.item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(Ticked(l), (std::vector<int>{0, 2}));
}

TEST(Picker_Menus, LeadingBlanksGiveTheLevelAndEveryItemItsOwnName)
{
    QWidget owner;
    QToolButton button(&owner);
    TMenuMakerObject maker(&owner);
    QMenu* menu = maker.Create_Pulldown(&button);
    EXPECT_EQ(button.menu(), menu);
    QAction* rows = maker.Add_To_Pulldown(menu, "Rows");
    QAction* insert = maker.Add_To_Pulldown(menu, " Insert");
    QAction* deep = maker.Add_To_Pulldown(menu, "  Deeper");
    QAction* line = maker.Add_To_Pulldown(menu, "-");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0], rows);
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_EQ(line, menu->actions()[1]);
    ASSERT_NE(rows->menu(), nullptr);
    EXPECT_EQ(rows->menu()->actions(), QList<QAction*>{insert});
    ASSERT_NE(insert->menu(), nullptr);
    EXPECT_EQ(insert->menu()->actions(), QList<QAction*>{deep});
    EXPECT_EQ(insert->text().toStdString(), "Insert");

    // An action at level 1 goes under the last top item.
    QAction copy("Copy", &owner);
    QAction* columns = maker.Add_To_Pulldown(menu, "Columns");
    maker.Add_To_Pulldown(menu, 1, &copy);
    EXPECT_EQ(columns->menu()->actions(), QList<QAction*>{&copy});

    // Two makers on one owner never repeat a name.
    TMenuMakerObject other(&owner);
    QAction* again = other.Add_To_Pulldown(menu, "Rows");
    EXPECT_NE(again->objectName(), rows->objectName());
    EXPECT_EQ(again->objectName().left(1), "c");

    // Without a parent the item is reported and building goes on.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Unable to locate parent menu item for Orphan", mrOk);
    TMenuMakerObject fresh(&owner);
    fresh.Add_To_Pulldown(menu, " Orphan");
    script.Verify();
}

}  // namespace
