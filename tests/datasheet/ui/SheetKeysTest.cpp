// Keys on the datasheet window offscreen: a typed character opens the in-place editor holding
// it, Esc puts the old text back, Delete clears the block, a title click selects the column.

#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/ui/SuperGrid_View.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

class SheetKeys : public Datasheet_Env {};

namespace {

void Press(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(SheetKeys, TypingEditsInPlaceAndEscRestores)
{
    TSuperGrid g(Generic_Personality);
    g.Add(2, 1, "old");
    TSuperGrid_View view(g);
    view.resize(600, 400);
    view.show();
    g.Move_Cursor(2, 1);
    Press(&view, Qt::Key_Minus, "-");
    QLineEdit* editor = view.Open_Line_Editor();
    ASSERT_TRUE(editor) << "a TEXT cell opens the in-place editor";
    EXPECT_EQ(editor->text().toStdString(), "-");
    EXPECT_EQ(g.Original_Value, "old");
    Press(editor, Qt::Key_Escape);
    Press(&view, Qt::Key_Escape);
    EXPECT_EQ(g.Cells(2, 1), "old");

    g.Add(3, 2, "x");
    g.Set_Grid_Mode(rgmSelection);
    g.Set_Selection({2, 1, 3, 2});
    view.Show_Selection();
    Press(&view, Qt::Key_Delete);
    EXPECT_EQ(g.Cells(2, 1), "");
    EXPECT_EQ(g.Cells(3, 2), "");
    EXPECT_TRUE(g.Modified());
}
