// The user's editing on a sheet without a window: clipboard blocks and titles, the data fill,
// column and row commands, keys, the mouse and the cell editors' choices.

#include "datasheet/SuperGrid_Edit.h"
#include "platform/DialogScript.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

namespace {

// Every cell of one row from column 2, up to the last column given.
std::vector<std::string> Row_Texts(const TSuperGrid& g, int row, int last_col)
{
    std::vector<std::string> out;
    for (int c = 2; c <= last_col; ++c) out.push_back(g.Cells(c, row));
    return out;
}

}  // namespace

// Clipboard and sheet dialogs are shared by all sheets and not held in one, so the fixture empties
// them around each test. Cell editors set with Set_Cell_Editor are not covered: a test that
// installs one has to remove it itself.
class SuperGridEdit : public Datasheet_Env {
protected:
    void SetUp() override
    {
        Datasheet_Env::SetUp();
        // A test must not find text that an earlier copy or cut left behind.
        Set_Sheet_Clipboard({});
        Set_Sheet_Clipboard_Text("");
    }
    void TearDown() override
    {
        Set_Sheet_Dialogs({});
        Set_Sheet_Clipboard({});
        Datasheet_Env::TearDown();
    }
};

TEST_F(SuperGridEdit, CopyAndCutBlocksDropThousandsSeparatorsOfNumbersOnly)
{
    TSuperGrid g(Generic_Personality);
    Fill(g, {{"1,234.5", "1,2,3", "x"}, {"-12,345,678", "", "7"}});
    g.SetModified(false);
    // A selection is given as left, top, right, bottom, so this one covers columns 2 to 4 of rows
    // 1 and 2.
    g.Set_Selection({2, 1, 4, 2});
    g.Copy_Block();
    // "1,234.5" and "-12,345,678" are properly grouped numbers and lose their commas; "1,2,3" is
    // not one and stays as text. Cells are joined by tabs, each row ends in CR LF, and an empty
    // cell leaves an empty field.
    EXPECT_EQ(Sheet_Clipboard_Text(), "1234.5\t1,2,3\tx\r\n-12345678\t\t7\r\n");
    EXPECT_FALSE(g.Modified()) << "copying does not change the sheet";

    g.Set_Selection({3, 1, 4, 1});
    g.Cut_Block();
    EXPECT_EQ(Sheet_Clipboard_Text(), "1,2,3\tx\r\n");
    // The cell in column 2 was copied before but still has its comma: separators are dropped from
    // the clipboard text, not from the sheet.
    EXPECT_EQ(Row_Texts(g, 1, 4), (std::vector<std::string>{"1,234.5", "", ""}));
    EXPECT_TRUE(g.Modified());
}

TEST_F(SuperGridEdit, CopyTitlesOfTheSelectionOrOfEveryColumn)
{
    TSuperGrid g(Table_Personality);  // three columns: Use and two data columns
    g.Define_Column(2, "X", taLeftJustify);
    g.Define_Column(3, "Y", taLeftJustify);
    // One selected cell stands for no choice of columns, so all data titles are copied; a
    // selection two columns wide limits the copy to its own titles.
    g.Set_Selection({2, 1, 2, 1});
    EXPECT_EQ(g.Copy_Titles_Text(), "X\tY\r\n");
    g.SetColCount(5);
    g.Define_Column(4, "Z", taLeftJustify);
    g.Set_Selection({3, 1, 4, 1});
    EXPECT_EQ(g.Copy_Titles_Text(), "Y\tZ\r\n");
}

TEST_F(SuperGridEdit, PasteSingleValuesAndBlocks)
{
    struct Case {
        const char* name;
        bool prefill;
        TGridRect selection;
        std::string clip;
        std::vector<std::vector<std::string>> rows;  // rows 1.. from column 2 to 4
    };
    const Case cases[] = {
        {"one cell takes the trimmed value", false, {3, 1, 3, 1}, "  abc \r\n", {{"", "abc", ""}, {"", "", ""}}},
        {"a 3 x 2 selection takes the value everywhere",
         false,
         {2, 1, 4, 2},
         "abc\r\n",
         {{"abc", "abc", "abc"}, {"abc", "abc", "abc"}}},
        {"a block goes from the selection's corner; empty fields empty cells",
         true,
         {3, 1, 3, 1},
         "a\t\tc\r\nd\te\r\n",
         {{"o", "a", ""}, {"o", "d", "e"}}},
    };
    // Each case gets a new sheet, so nothing pasted earlier can satisfy a later check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSuperGrid g(Generic_Personality);
        // The "o" cells show what a paste overwrites. In the block case the empty field has to
        // clear column 4, while column 2 lies left of the corner and keeps its "o".
        if (c.prefill) Fill(g, {{"o", "o", "o"}, {"o", "", ""}});
        g.Set_Selection(c.selection);
        g.Paste_Text(c.clip);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(Row_Texts(g, static_cast<int>(r) + 1, 4), c.rows[r]) << "row " << r + 1;
        EXPECT_TRUE(g.Modified());
    }
}

TEST_F(SuperGridEdit, BlockPasteGrowsRowsAndStopsAtTheColumnLimitOnce)
{
    TSuperGrid g(Generic_Personality);
    g.SetColCount(TSuperGrid::Max_Columns);
    // The corner is column 198 of the last row, so a block of 3 columns and 2 rows runs over the
    // column limit and past the last row at once.
    g.Set_Selection({198, g.RowCount() - 1, 198, g.RowCount() - 1});
    const int last = g.RowCount() - 1;
    TScriptedDialogs dialogs;
    // Both pasted rows run over the limit, but the user is told once for the whole paste.
    dialogs.Expect(TDialogKind::dkMessage, "This program can only read up to 200 data columns.", mrOk);
    g.Paste_Text("1\t2\t3\r\n4\t5\t6\r\n");
    dialogs.Verify();
    EXPECT_EQ(g.Cells(198, last), "1");
    EXPECT_EQ(g.Cells(199, last), "2");
    EXPECT_EQ(g.Cells(200, last), "") << "column index 200 is beyond what the program reads";
    // Reaching the limit in the first row must not end the paste: the second row is still written,
    // up to column 199.
    EXPECT_EQ(g.Cells(199, last + 1), "5");
    EXPECT_EQ(g.RowCount(), last + 1 + TSuperGrid::Row_Block) << "a row past the end adds 100 rows";
}

TEST_F(SuperGridEdit, PasteTitlesWidensTheSheet)
{
    TSuperGrid g(Table_Personality);
    g.Set_Selection({2, 1, 2, 1});
    // Four titles from column 2 on need columns 2 to 5, so the sheet grows from 3 to 6 columns.
    // The second clipboard line plays no part.
    g.Paste_Titles_Text("A\tB\tC\tD\r\nignored\r\n");
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(Row_Texts(g, 0, 5), (std::vector<std::string>{"A", "B", "C", "D"}));
    g.Set_Selection({3, 1, 3, 1});
    // A single title is trimmed and goes to the selected column.
    g.Paste_Titles_Text(" Single \r\n");
    EXPECT_EQ(g.Cells(3, 0), "Single");
}

TEST_F(SuperGridEdit, DeleteBlockAndSelectAll)
{
    TSuperGrid g(Datasheet_Personality);
    Fill(g, {{"a", "b"}, {"c", "d"}});
    g.Select_All();
    EXPECT_EQ(g.Selection().Left, 2) << "the Use column is not selected";
    EXPECT_EQ(g.Selection().Top, g.FixedRows());
    EXPECT_EQ(g.Selection().Right, g.ColCount() - 1);
    EXPECT_EQ(g.Selection().Bottom, g.RowCount() - 1);
    // Two fixed rows put the data in rows 2 and 3, so this selects "b" and "d" and leaves "a" and
    // "c" outside.
    g.Set_Selection({3, 2, 3, 3});
    g.SetModified(false);
    g.Delete_Block();
    EXPECT_EQ(g.Cells(2, 2), "a");
    EXPECT_EQ(g.Cells(3, 2), "");
    EXPECT_EQ(g.Cells(3, 3), "");
    EXPECT_TRUE(g.Modified());
}

TEST_F(SuperGridEdit, BlockValuesTakeNumbersOfEnabledRows)
{
    TSuperGrid g(Generic_Personality);
    Fill(g, {{"1,000", "x"}, {"5", "6"}, {"2.5", ""}});
    g.Set_Row(2, false);
    g.Set_Selection({2, 1, 3, 3});
    // Row 2 is disabled, so 5 and 6 are left out; "x" and the empty cell are skipped; "1,000" is
    // read as 1000.
    EXPECT_EQ(g.Block_Values(), (std::vector<double>{1000, 2.5}));
}

TEST_F(SuperGridEdit, DataFillBlendsGapsAndLeavesTextNeighboursAlone)
{
    TSuperGrid g(Generic_Personality);
    Fill(g, {{"0", "", "", "3"},            // 0 _ _ 3
             {"", "", "7", ""},             // only the third column filled
             {"1", "", "abc", "", "5"},     // a text neighbour
             {"", "", "9", ""}});           // disabled
    g.Set_Row(4, false);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "left unfilled because a neighbouring cell does not hold a number", mrOk);
    // The last two arguments switch on filling of blank cells left of the first value and right of
    // the last one. Here the right side is off, so trailing blanks stay blank and are not counted
    // as unfilled.
    const int unfilled = g.Data_Fill(2, 6, 1, true, false);
    dialogs.Verify();
    // The gap values agree with weights of one over the squared distance. The first gap cell is 1
    // away from the 0 and 2 away from the 3, giving (0 * 1 + 3 * 0.25) / 1.25 = 0.6, and its
    // mirror gives 3 / 1.25 = 2.4.
    EXPECT_EQ(Row_Texts(g, 1, 5), (std::vector<std::string>{"0", "0.6", "2.4", "3"}));
    EXPECT_EQ(Row_Texts(g, 2, 4), (std::vector<std::string>{"7", "7", "7"})) << "blank leftmost cells filled";
    EXPECT_EQ(Row_Texts(g, 3, 6), (std::vector<std::string>{"1", "", "abc", "", "5"}));
    EXPECT_EQ(Row_Texts(g, 4, 4), (std::vector<std::string>{"", "", "9"})) << "a disabled row is left alone";
    // Both are in row 3, the blank cells on either side of "abc".
    EXPECT_EQ(unfilled, 2);
    EXPECT_TRUE(g.Modified());
}

TEST_F(SuperGridEdit, DataFillRightmostAndRefusal)
{
    TSuperGrid g(Generic_Personality);
    Fill(g, {{"", "4", "", ""}});
    // With the flags the other way round, the cell left of the 4 stays empty and the two right of
    // it take its value.
    EXPECT_EQ(g.Data_Fill(2, 5, 0, false, true), 0);
    EXPECT_EQ(Row_Texts(g, 1, 5), (std::vector<std::string>{"", "4", "4", "4"}));

    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "only the data columns right of the \"Use\" column can be filled", mrOk);
    // Column 1 is the Use column, so the whole range is refused. The result -1 tells a refusal
    // from 0, which means that no cell was left unfilled.
    EXPECT_EQ(g.Data_Fill(1, 3, 0, true, true), -1);
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked()[0].Text.find("delete"), std::string::npos) << "the refusal speaks of filling";
}

TEST_F(SuperGridEdit, InsertColumnMovesColumnsWithTheirMetadata)
{
    TSuperGrid g(Generic_Personality);
    g.SetColCount(6);
    // Gives the columns their index as title, which the checks on renumbering below start from.
    g.Initialize_Column_Titles();
    // The title "4" equals the column's index and so counts as numbering; "Depth" in the next
    // column does not and has to move unchanged.
    g.Define_Column(4, "4", ctZVALUE, Linear_Feet, taRightJustify);
    g.Define_Column(5, "Depth", ctTEXT, Units_Undefined, taCenter);
    Fill(g, {{"a", "b", "c", "d"}});
    // Old columns 4 and 5 become 5 and 6 along with type, unit and alignment, and column 4 is left
    // empty for the new one.
    ASSERT_TRUE(g.Insert_Column(4, true));
    EXPECT_EQ(g.ColCount(), 7);
    EXPECT_EQ(Row_Texts(g, 1, 6), (std::vector<std::string>{"a", "b", "", "c", "d"}));
    EXPECT_EQ(g.Cells(4, 0), "4") << "the new column is titled by its index";
    EXPECT_EQ(g.Cells(5, 0), "5") << "a numbering title follows its column";
    EXPECT_EQ(g.Cells(6, 0), "Depth");
    EXPECT_EQ(g.ColType[4], ctTEXT);
    EXPECT_EQ(g.ColUnit[4], Units_Undefined);
    EXPECT_EQ(g.ColAlign[4], taRightJustify) << "the new column keeps the position's alignment";
    EXPECT_EQ(g.ColType[5], ctZVALUE);
    EXPECT_EQ(g.ColUnit[5], Linear_Feet);
    EXPECT_EQ(g.ColAlign[5], taRightJustify);
    EXPECT_EQ(g.ColAlign[6], taCenter);
    EXPECT_TRUE(g.Modified());

    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "cannot insert a column to the left of the \"Use\" column", mrOk);
    EXPECT_FALSE(g.Insert_Column(1, true));
    dialogs.Verify();
}

TEST_F(SuperGridEdit, InsertColumnAt200ColumnsKeepsTheLastColumnsData)
{
    TSuperGrid g(Generic_Personality);
    // At this size a new column would push column 199 off the end, and its data with it.
    g.SetColCount(200);
    g.Add(199, 1, "last");
    g.Add(3, 1, "third");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "This program can only read up to 200 data columns.", mrOk);
    // The last column still holds a value, so the insert is refused before anything moves.
    EXPECT_FALSE(g.Insert_Column(3, true));
    dialogs.Verify();
    EXPECT_EQ(g.Cells(199, 1), "last");
    EXPECT_EQ(g.Cells(3, 1), "third");

    g.Set_Cell(199, 1, "");
    // With column 199 empty the insert goes ahead: "third" moves from column 3 to 4 and the count
    // stays at 200.
    EXPECT_TRUE(g.Insert_Column(3, true)) << "an empty last column may fall off";
    EXPECT_EQ(g.ColCount(), 200);
    EXPECT_EQ(g.Cells(4, 1), "third");
}

TEST_F(SuperGridEdit, RowAndColumnCommandsAskThroughTheSheetDialogs)
{
    TSuperGrid g(Generic_Personality);
    Fill(g, {{"1"}, {"2"}, {"3"}, {"4"}});
    // The hooks stand in for the user's answer: they fill in the first and last index, both
    // included, and return true for OK.
    TSheet_Dialogs d;
    d.Delete_Rows = [](const TSuperGrid&, int& first, int& last) {
        first = 2;
        last = 3;
        return true;
    };
    d.Delete_Columns = [](const TSuperGrid&, int& first, int& last) {
        first = 1;
        last = 3;
        return true;
    };
    Set_Sheet_Dialogs(d);
    const int rows = g.RowCount();
    // Rows 2 and 3 go, so "4" moves up from row 4 to row 2.
    g.Delete_Rows();
    EXPECT_EQ(g.RowCount(), rows - 2);
    EXPECT_EQ(g.Cells(2, 1), "1");
    EXPECT_EQ(g.Cells(2, 2), "4");

    const int cols = g.ColCount();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Sorry ... you cannot delete the \"Use\" column.", mrOk);
    // The answer 1 to 3 includes the Use column, so the whole request is turned down and columns 2
    // and 3 are kept as well.
    g.Delete_Columns();
    dialogs.Verify();
    EXPECT_EQ(g.ColCount(), cols) << "nothing deleted";

    dialogs.Expect(TDialogKind::dkMessage, "The insert-rows dialog is not built yet.", mrOk);
    // No insert-rows hook was set in d, so the command ends in this message.
    g.Insert_Rows();
    dialogs.Verify();
}

TEST_F(SuperGridEdit, KeysAndMouseSwitchModesAndToggleUseFlags)
{
    TSuperGrid g(Generic_Personality);
    g.Move_Cursor(2, 1);
    g.Set_Grid_Mode(rgmSelection);
    // Typing leaves selection mode: the sheet goes back to single-cell mode and asks the caller to
    // open the editor.
    EXPECT_EQ(g.Key_Press("-", false), TSuperGrid::eaOpen_Editor) << "a TEXT cell opens the in-place editor";
    EXPECT_EQ(g.Grid_Mode(), rgmSingle);
    // The false result goes together with a change of mode: Shift alone is enough to enter
    // selection mode.
    EXPECT_FALSE(g.Key_Down_Before(0, true, false, false));
    EXPECT_EQ(g.Grid_Mode(), rgmSelection) << "Shift selects";

    // Space flips each selected Use flag on its own.
    g.Set_Row(4, false);
    // Rows 3 to 6 are selected and row 4 was switched off before, so it turns on while the others
    // turn off. Row 7 lies outside and keeps its "1".
    g.Set_Selection({1, 3, 1, 6});
    g.Key_Press(" ", false);
    EXPECT_EQ(g.Cells(1, 3), "0");
    EXPECT_EQ(g.Cells(1, 4), "1");
    EXPECT_EQ(g.Cells(1, 6), "0");
    EXPECT_EQ(g.Cells(1, 7), "1");

    // A title click selects the column; a row-number click the row; a Use click toggles.
    int highlighted = 0;
    // Counts the calls, to show that one title click reports exactly one highlight.
    g.On_Column_Highlight = [&] { ++highlighted; };
    g.Mouse_Up(5, 0, false);
    EXPECT_EQ(g.Selection().Left, 5);
    EXPECT_EQ(g.Selection().Bottom, g.RowCount() - 1);
    EXPECT_EQ(g.Col(), 5);
    EXPECT_EQ(highlighted, 1);
    g.Mouse_Up(0, 8, false);
    EXPECT_EQ(g.Selection().Top, 8);
    EXPECT_EQ(g.Selection().Right, g.ColCount() - 1);
    // Narrows the selection to the Use cell first, since the click before it left a whole row
    // selected.
    g.Set_Selection({1, 9, 1, 9});
    g.Mouse_Up(1, 9, false);
    EXPECT_EQ(g.Cells(1, 9), "0");
    g.Mouse_Up(1, 9, true);
    EXPECT_EQ(g.Cells(1, 9), "0") << "the right button does nothing";
}

TEST_F(SuperGridEdit, CellEditorsByColumnType)
{
    TSuperGrid g(Generic_Personality);
    g.Define_Column(2, "C", ctCOLOR, Units_Undefined, taLeftJustify);
    g.Define_Column(3, "R", ctRASTERSYM, Units_Undefined, taLeftJustify);
    g.Define_Column(4, "T", ctXYZTABLE, Units_Undefined, taLeftJustify);
    g.Define_Column(5, "R2", ctRASTERSYM, Units_Undefined, taLeftJustify);
    g.Define_Column(6, "X", ctTEXT, Units_Undefined, taLeftJustify);

    // Typing "5" in a COLOR cell opens the colour dialog; a cancel still rewrites the number.
    g.Move_Cursor(2, 1);
    g.Set_Cell(2, 1, "abc");
    TScriptedDialogs dialogs;
    // The dialog is cancelled, yet the cell is written: "abc" does not hold a number, so it
    // becomes "0", and the typed 5 is not entered.
    dialogs.Expect(TDialogKind::dkColor, "", mrCancel);
    EXPECT_EQ(g.Key_Press("5", false), TSuperGrid::eaNone);
    EXPECT_EQ(g.Cells(2, 1), "0");

    // A raster-symbol pick goes into every raster-symbol cell of the block.
    Set_Cell_Editor(ctRASTERSYM, [](TSuperGrid&, std::string& text) {
        // The editor hands back a file name; the cell gets its number without extension or leading
        // zeros, so "0007.bmp" is stored as 7.
        text = "0007.bmp";
        return true;
    });
    g.Move_Cursor(3, 1);
    // The block spans columns 3 to 6, of which 3 and 5 are raster-symbol columns. It still counts
    // as a symbol block, and columns 4 and 6 must stay empty.
    g.Set_Selection({3, 1, 6, 2});
    ASSERT_TRUE(g.Is_Symbol_Block());
    g.Edit_Cell();
    EXPECT_EQ(g.Cells(3, 1), "7");
    EXPECT_EQ(g.Cells(5, 2), "7");
    EXPECT_EQ(g.Cells(4, 1), "");
    EXPECT_EQ(g.Cells(6, 2), "");

    Set_Cell_Editor(ctRASTERSYM, [](TSuperGrid&, std::string& text) {
        // A name without an extension is rejected with a message, and the cell keeps its old "2".
        text = "noext";
        return true;
    });
    g.Set_Selection({3, 1, 3, 1});
    g.Set_Cell(3, 1, "2");
    dialogs.Expect(TDialogKind::dkMessage, "Invalid filename for raster symbol.", mrOk);
    g.Edit_Cell();
    EXPECT_EQ(g.Cells(3, 1), "2");
    // The editor is registered per column type and not per sheet, and the fixture's TearDown does
    // not remove it.
    Set_Cell_Editor(ctRASTERSYM, {});

    // The table picker is not built: the cell stays.
    g.Move_Cursor(4, 1);
    g.Set_Cell(4, 1, "Old");
    dialogs.Expect(TDialogKind::dkMessage, "The table picker is not built yet.", mrOk);
    g.Edit_Cell();
    EXPECT_EQ(g.Cells(4, 1), "Old");
    dialogs.Verify();

    // A TEXT cell is edited in place and shows no ellipsis; the XYZTABLE cell shows one even
    // though its picker just gives a message.
    g.Move_Cursor(6, 1);
    EXPECT_FALSE(g.Has_Ellipsis());
    g.Move_Cursor(4, 1);
    EXPECT_TRUE(g.Has_Ellipsis());
}
