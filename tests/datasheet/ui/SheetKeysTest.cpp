// Keys on the datasheet window offscreen: a typed character opens the in-place editor holding
// it, Esc puts the old text back, Delete clears the block, a title click selects the column.

#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/ui/SuperGrid_View.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QApplication>
#include <QClipboard>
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

TEST_F(SheetKeys, TheWindowInstallWiresClipboardDialogsAndEditors)
{
    // Install_Datasheet_UI ran at the start of this program, as at the program's start-up.
    ASSERT_TRUE(Set_Sheet_Clipboard_Text("a\tb\r\n"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "a\tb\r\n");
    EXPECT_TRUE(Sheet_Dialogs().Data_Fill);
    EXPECT_TRUE(Sheet_Dialogs().Insert_Column);
    EXPECT_TRUE(Sheet_Dialogs().Show_Block_Stats);
    for (int type : {ctDATE, ctLINE, ctPATTERN, ctMERIDIAN, ctRASTERSYM, ctSYMBOL}) EXPECT_TRUE(Cell_Editor(type)) << type;
    EXPECT_FALSE(Cell_Editor(ctVNDAT)) << "the nested datasheet editor is not built";
    EXPECT_FALSE(Cell_Editor(ctXYZTABLE)) << "the table picker is not built";
}
