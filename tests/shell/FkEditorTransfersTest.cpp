// The type-table editor's File menu on the example project: imports that ask the pattern
// chooser and "Accept changes?", the industry standards, a failed export, and the export to the
// main datasheet, each through its menu item as the user runs it.

#include "manager/ui/DbFkBob.h"
#include "manager/ui/FkEditor.h"
#include "manager/ui/FkEditor_Imports.h"
#include "manager/ui/FkEditor_Transfers.h"
#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/MapColumns2_Form.h"
#include "platform/DialogScript.h"
#include "symbols/ui/ChoosePatternFrm.h"
#include "tests/common/When_Shown.h"
#include "shell/ui/Program_Windows.h"
#include "tests/shell/Example_Program_Env.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fixture with one lithology editor that every test shares through a member. It is held by pointer
// so that its end can be timed against the rest of the environment.
class FkEditorTransfers : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        Install_Program_Windows();
        Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
        // Made after the project is open and the windows are installed, since binding needs the
        // project's tables and the menu items need their registered transfers.
        editor = std::make_unique<TdlgFkEditor>();
        ASSERT_TRUE(editor->Bind(lttLith, false));
        editor->FormShow();
    }
    void TearDown() override
    {
        // Destroyed before the base class takes the environment down, because the editor still
        // holds a data set on the project. Left to the fixture's destructor, it would go after
        // TearDown.
        editor.reset();
        Example_Program_Env::TearDown();
    }
    TVariant Lith(const std::string& name, const std::string& column)
    {
        // The column name is spliced in as a quoted identifier because an SQL parameter can stand
        // for a value but not for a column. The type name is a value and is bound as :n.
        return dm->dmConnection.ExecSQLScalar("SELECT \"" + column + "\" FROM LithType WHERE Name = :n", {name});
    }
    int Lith_Count() { return static_cast<int>(dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM LithType").AsInteger()); }
    std::unique_ptr<TdlgFkEditor> editor;
};

}   // namespace

TEST_F(FkEditorTransfers, EveryMenuTransferIsInstalledAtStartUp)
{
    // The list is written out by hand, so a new TFk_Transfer value is not checked until it is
    // added here.
    for (TFk_Transfer t : {TFk_Transfer::Import_From_Db, TFk_Transfer::Import_From_ASCII, TFk_Transfer::Import_Dravel,
                           TFk_Transfer::Import_Datasheet, TFk_Transfer::Import_Standard, TFk_Transfer::Export_To_ASCII,
                           TFk_Transfer::Export_Dravel, TFk_Transfer::Export_To_Datasheet})
        EXPECT_TRUE(Fk_Editor_Transfer_Registered(t)) << Fk_Transfer_What(t);
}

TEST_F(FkEditorTransfers, TabImportAsksThePatternChooserThenToAccept)
{
    const std::string file = folder + "Lithology.tab";
    // Sand and Clay exist already and Marl is new. The rows differ in length: Sand ends in an
    // empty column and Clay stops after its third. The first part of the slash-separated pattern,
    // 9 for Sand, is what ends up in PatternTypeId.
    Write_Bytes(file, "Sand\t9/1.5/65535/0/1\t70\t2.1\t\r\nClay\t9/1/8421504/0/1\t60\r\nMarl\t4/1/255/0/1\t50\t2.3\r\n");
    const double maxG = editor->MaxGValue;
    std::string caption, keyword;
    int asked = 0;
    std::function<void(TfrmChoosePattern*)> answer = [&](TfrmChoosePattern* c) {
        ++asked;
        caption = c->Caption();
        keyword = c->KeywordPnl->text().toStdString();
        // The box is ticked before Replace is clicked, so the answer given for Sand also covers
        // Clay and the chooser opens once. Both then end with pattern 9.
        c->cbForAll->setChecked(true);
        c->ReplaceBtn->click();
    };
    When_Shown<TfrmChoosePattern>(answer);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkOpenFile, "Choose a VN Tab file of", Saved_As(file));
    dialogs.Expect(TDialogKind::dkMessage, "Accept changes?", mrYes);
    editor->mmiImportFromASCII->trigger();
    dialogs.Verify();
    EXPECT_EQ(asked, 1);   // the for-all box answered Clay too
    EXPECT_EQ(caption, "Choose which value to use for: \"Litho Type\"");
    EXPECT_NE(keyword.find("Sand"), std::string::npos) << keyword;
    EXPECT_EQ(dialogs.Asked().front().InitialDir, folder);
    EXPECT_EQ(Lith("Sand", "PatternTypeId").AsInteger(), 9);
    EXPECT_EQ(Lith("Clay", "PatternTypeId").AsInteger(), 9);
    EXPECT_EQ(Lith("Sand", "FillPercent").AsInteger(), 70);
    EXPECT_EQ(Lith("Sand", "GValue").AsFloat(), 1);   // kept
    // A new type is numbered one above the highest G value, and the editor's MaxGValue moves up
    // with it so that the next addition does not reuse the number. Types that already exist keep
    // theirs.
    EXPECT_EQ(Lith("Marl", "GValue").AsFloat(), maxG + 1);
    EXPECT_EQ(editor->MaxGValue, maxG + 1);
    EXPECT_EQ(editor->DataSet()->RecordCount(), Lith_Count());
}

TEST_F(FkEditorTransfers, StandardTableImportRolledBackByNo)
{
    const int before = Lith_Count();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Accept changes?", mrNo);
    editor->Industry_Standards->actions().at(3)->trigger();   // USCS
    dialogs.Verify();
    // Answering No must undo the rows in the table and also in the editor's data set, so both
    // counts are compared.
    EXPECT_EQ(Lith_Count(), before);
    EXPECT_EQ(editor->DataSet()->RecordCount(), before);

    TScriptedDialogs yes;
    yes.Expect(TDialogKind::dkMessage, "Accept changes?", mrYes);
    editor->Industry_Standards->actions().at(3)->trigger();
    yes.Verify();
    // The same import, accepted this time, adds 26 types. The count grows by the full number
    // because none of them shares a name with a type already there.
    EXPECT_EQ(Lith_Count(), before + 26);
    EXPECT_EQ(Lith("GW Well-graded gravel", "PatternTypeId").AsInteger(), 24);
}

TEST_F(FkEditorTransfers, ExportsWriteTheFileOrReportWhyNot)
{
    TScriptedDialogs dialogs;
    // The folder in this path is never created, so the file cannot be opened for writing and the
    // export has to report the path.
    const std::string bad = folder + "missing/Lithology.tab";
    dialogs.Expect(TDialogKind::dkSaveFile, "Choose a VN Tab filename for", Saved_As(bad));
    dialogs.Expect(TDialogKind::dkMessage, bad, mrOk);
    dialogs.Expect(TDialogKind::dkSaveFile, "Choose a Dravel Key Word filename for", Saved_As(folder + "Lith.dvkey"));
    editor->mmiExportToASCII->trigger();
    editor->mmiExportDravel->trigger();
    dialogs.Verify();
    // Index 1 is the second question asked: the save dialog came first, then the error message.
    EXPECT_EQ(dialogs.Asked()[1].DlgType, mtError);
    // Eleven bytes are the 3 of the UTF-8 byte order mark and the 8 of the header tag. The key
    // words are written in upper case, so Gravel is looked for as GRAVEL.
    EXPECT_EQ(Read_Bytes(folder + "Lith.dvkey").substr(0, 11), "\xEF\xBB\xBF<KEY2.0>");
    EXPECT_NE(Read_Bytes(folder + "Lith.dvkey").find("GRAVEL\t20/2/12632256/255/"), std::string::npos);
}

TEST_F(FkEditorTransfers, DatasheetExportFillsTheMainDatasheetAndEndsTheEditor)
{
    TSuperGrid grid(Datasheet_Personality);
    // Registering returns the services that were in place, so they can be put back after the
    // export. The replacements below refer to local variables and must not stay registered beyond
    // this test.
    TOutput_Services saved = Register_Output_Services({});
    bool shown = false;
    {
        TOutput_Services s;
        s.Main_Datasheet = [&grid] { return &grid; };
        s.Show_Main_Datasheet = [&shown] { shown = true; };
        Register_Output_Services(std::move(s));
    }
    ASSERT_NE(editor->Density_Menu, nullptr);
    // Captions are compared without the ampersand that marks a keyboard shortcut, which may sit
    // anywhere in the text.
    for (QAction* a : editor->Density_Menu->actions())
        if (a->text().remove('&') == "Grams Per Cubic Centimeter") a->trigger();
    editor->show();
    editor->mmiExportToDatasheet->trigger();
    Register_Output_Services(std::move(saved));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(grid.Column_Name(3), "Pattern");
    // The unit ticked in the density menu travels with the column, so the numbers in the datasheet
    // keep their meaning.
    EXPECT_EQ(grid.ColType[5], ctDENSITY);
    EXPECT_EQ(grid.ColUnit[5], Density_Grams_Per_Cubic_Centimeter);
    EXPECT_EQ(grid.Cells(2, grid.FixedRows()), "Sand");
    EXPECT_EQ(grid.Cells(3, grid.FixedRows()), "5/1.5/65535/0/1");

    // The rows come back in through the datasheet import (every column found by its title).
    grid.Set_Cell(4, grid.FixedRows(), "33");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Accept changes?", mrYes);
    EXPECT_TRUE(Import_Fk_Editor_Datasheet(*editor, grid));
    dialogs.Verify();
    EXPECT_EQ(Lith("Sand", "FillPercent").AsInteger(), 33);
}

TEST_F(FkEditorTransfers, ThePatternChooserShowsNothingInBatchMode)
{
    Set_Dialog_Batch_Mode(true);
    // The two patterns differ, 5 against 9, which would normally raise the chooser. In batch mode
    // the answer is to keep the existing pattern for all rows, and the form is not even created.
    const TPattern_Answer a = Ask_Fk_Editor_Pattern(*editor, "Sand", Pattern_Rec{5, 1.5, 65535, 0, 1}, Pattern_Rec{9, 1, 0, 0, 1});
    Set_Dialog_Batch_Mode(false);
    EXPECT_FALSE(a.Cancel);
    EXPECT_TRUE(a.Keep);
    EXPECT_TRUE(a.For_All);
    EXPECT_EQ(editor->frmChoosePattern, nullptr);
}

TEST_F(FkEditorTransfers, DatasheetImportAsksForColumnsItCannotFind)
{
    TSuperGrid grid(Datasheet_Personality);
    grid.Clear(10, 20);
    // Name is the one column defined, so the import cannot find the others by title and has to
    // open the mapping form.
    grid.Define_Column(2, "Name", taLeftJustify);
    grid.Set_Cell(2, grid.FixedRows(), "Peat");
    const int before = Lith_Count();
    int shown = 0;
    // OK is clicked without mapping anything. The import then names a column it lacks and returns
    // false, and Peat is not added.
    std::function<void(TfrmMapColumns2*)> ok = [&](TfrmMapColumns2* m) {
        ++shown;
        m->OkBtn->click();
    };
    When_Shown<TfrmMapColumns2>(ok);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "No column for \"", mrOk);
    EXPECT_FALSE(Import_Fk_Editor_Datasheet(*editor, grid));
    dialogs.Verify();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Lith_Count(), before);

    // Cancel in the form ends the import without a word.
    std::function<void(TfrmMapColumns2*)> cancel = [](TfrmMapColumns2* m) { m->CancelBtn->click(); };
    When_Shown<TfrmMapColumns2>(cancel);
    // Nothing is queued, as this path should end at the form without a message.
    TScriptedDialogs none;
    EXPECT_FALSE(Import_Fk_Editor_Datasheet(*editor, grid));
    none.Verify();
}
