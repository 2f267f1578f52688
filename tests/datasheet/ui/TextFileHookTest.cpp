// The lower layers' hook for showing a file they wrote opens the program's text editor window.

#include "datasheet/XYZ_Extract.h"
#include "platform/DialogScript.h"
#include "settings/ui/Text_Editor_Frame.h"
#include "tests/core/TempFolder.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

TEST(TextFileHook, TheInstalledHookOpensTheEditDialogOnTheFile)
{
    // The test main ran Install_Datasheet_UI, as the program's start-up does.
    ASSERT_TRUE(Show_Text_File_Editor);
    TempFolder tmp;
    Write_Bytes(tmp.file("points.txt"), "1 2 3\r\n");
    Show_Text_File_Editor(tmp.file("points.txt"));
    QDialog* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "EditTextDialog" && w->isVisible()) shown = qobject_cast<QDialog*>(w);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle().toStdString(), tmp.file("points.txt"));
    auto* frame = shown->findChild<TTextEditorFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Memo->toPlainText(), "1 2 3");
    shown->close();

    // A file that cannot be read is reported; no window opens.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "missing.txt", mrOk);
    Show_Text_File_Editor(tmp.file("missing.txt"));
    script.Verify();
    EXPECT_EQ(script.Asked().back().DlgType, mtError);
}
