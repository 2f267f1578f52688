// Row sort by up to three keys and the no-points question before modelling.

#include "datasheet/DimensionsWarning.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

#include <set>

// Fills a grid, sorts its rows and reads one column back to see the new order. Sort_Rows is used
// in two forms: with the column, direction and kind as arguments, or without arguments, taking up
// to three keys from the ROW_SORT settings, which must be written first. The last test leaves the
// grid aside and follows one setting through a question that can switch itself off.
class SuperGridSort : public Datasheet_Env {
protected:
    static std::vector<std::string> Column(const TSuperGrid& g, int col, int rows)
    {
        std::vector<std::string> out;
        for (int r = g.FixedRows(); r < g.FixedRows() + rows; ++r) out.push_back(g.Cells(col, r));
        return out;
    }
};

// Rows whose key cannot be read as the wanted kind have no fixed order among themselves, so they
// are compared as a set. A set drops duplicates, so the tail cells of a case should differ from
// each other.
struct SortCase {
    std::vector<std::string> cells;
    bool ascending;
    // 0 compares as numbers, 1 as text, 2 as dates.
    int kind;
    std::vector<std::string> head;  // the first rows, in this order
    std::set<std::string> tail;     // the remaining rows, in any order
};

TEST_F(SuperGridSort, OneKeyOrdersNumbersTextsAndDates)
{
    // Cells that are not numbers or dates go last in both directions, while an empty text comes
    // first in both. "1,500" is read as 1500 and follows 20, which a text comparison would turn
    // round; likewise 12/1/2019 comes before 1/5/2020.
    const SortCase cases[] = {
        {{"10", "", "2", "abc"}, true, 0, {"2", "10"}, {"", "abc"}},
        {{"10", "", "2", "abc"}, false, 0, {"10", "2"}, {"", "abc"}},
        {{"1,500", "20", "-3"}, true, 0, {"-3", "20", "1,500"}, {}},
        {{"b", "", "A"}, true, 1, {"", "A", "b"}, {}},
        {{"b", "", "A"}, false, 1, {"", "b", "A"}, {}},
        {{"1/5/2020", "never", "12/1/2019", "3/1/2020 10:30 AM"}, true, 2, {"12/1/2019", "1/5/2020", "3/1/2020 10:30 AM"}, {"never"}},
        {{"1/5/2020", "", "12/1/2019"}, false, 2, {"1/5/2020", "12/1/2019"}, {""}},
    };
    for (const SortCase& c : cases) {
        TSuperGrid g;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            g.Add(2, g.FixedRows() + static_cast<int>(i), c.cells[i]);
            g.Add(3, g.FixedRows() + static_cast<int>(i), "row" + std::to_string(i));  // keeps blank keys in range
        }
        g.Sort_Rows(2, c.ascending, c.kind);
        const std::vector<std::string> got = Column(g, 2, static_cast<int>(c.cells.size()));
        // The first head.size() rows are checked in order, the remainder as a set.
        const std::vector<std::string> head(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(c.head.size()));
        const std::set<std::string> tail(got.begin() + static_cast<std::ptrdiff_t>(c.head.size()), got.end());
        EXPECT_EQ(head, c.head) << "kind " << c.kind << (c.ascending ? " ascending" : " descending");
        EXPECT_EQ(tail, c.tail);
        EXPECT_TRUE(g.Modified());
    }
}

TEST_F(SuperGridSort, LaterKeysBreakTiesInTheirOwnDirection)
{
    TSuperGrid g;
    // Descending on column 2 puts the two rows with 2 first. Within them z and c are ordered
    // ascending to c, z, and the rows with 1 give a, b.
    Fill(g, {{"1", "b"}, {"2", "z"}, {"1", "a"}, {"2", "c"}});
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN1", 2);
    Write_Opt_Bool(nullptr, "ROW_SORT", "ASCENDING1", false);
    Write_Opt_Int(nullptr, "ROW_SORT", "NUMERIC1", 0);
    Write_Opt_Bool(nullptr, "ROW_SORT", "SORT_COLUMN2", true);
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN2", 3);
    Write_Opt_Bool(nullptr, "ROW_SORT", "ASCENDING2", true);
    Write_Opt_Int(nullptr, "ROW_SORT", "NUMERIC2", 1);
    g.Sort_Rows();
    EXPECT_EQ(Column(g, 3, 4), (std::vector<std::string>{"c", "z", "a", "b"}));
    // The current column is that of the first key, not of the one that broke the ties.
    EXPECT_EQ(g.Col(), 2);
}

TEST_F(SuperGridSort, ThirdKeyCountsWithoutTheSecond)
{
    TSuperGrid g;
    Fill(g, {{"1", "x", "b"}, {"1", "y", "a"}});
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN1", 2);
    Write_Opt_Bool(nullptr, "ROW_SORT", "ASCENDING1", true);
    // The second key keeps its column but is switched off. Were it used, x before y would leave
    // the rows as b, a; the tie on column 2 has to fall through to the third key.
    Write_Opt_Bool(nullptr, "ROW_SORT", "SORT_COLUMN2", false);
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN2", 3);
    Write_Opt_Bool(nullptr, "ROW_SORT", "SORT_COLUMN3", true);
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN3", 4);
    Write_Opt_Bool(nullptr, "ROW_SORT", "ASCENDING3", true);
    Write_Opt_Int(nullptr, "ROW_SORT", "NUMERIC3", 1);
    g.Sort_Rows();
    EXPECT_EQ(Column(g, 4, 2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SuperGridSort, OnlyRowsDownToTheLastDataTakePartAndFlagsMoveWithTheirRows)
{
    TSuperGrid g;
    // Data rows begin at row 1, so these fill rows 1 to 7. The blank in row 5 lies above the last
    // data and takes part, ending up last.
    Fill(g, {{"5"}, {"3"}, {"9"}, {"1"}, {""}, {"4"}, {"2"}});
    g.Set_Row(2, false);  // the row holding 3
    g.Set_Row(50, false);  // below the data: stays
    g.Sort_Rows(2, true, 0);
    EXPECT_EQ(Column(g, 2, 7), (std::vector<std::string>{"1", "2", "3", "4", "5", "9", ""}));
    // Column 1 holds the enabled flag. The 3 moved from row 2 to row 3 and took its "0" along; row
    // 2 now holds the enabled 2.
    EXPECT_EQ(g.Cells(1, 3), "0");
    EXPECT_EQ(g.Cells(1, 2), "1");
    EXPECT_EQ(g.Cells(1, 50), "0");
    // Row 7 is reported although row 50 has a flag, so a flag alone does not count as data.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Locating last non-blank row ...", "Last non-blank row = 7",
                                                   "Sorting ..."}));
}

TEST_F(SuperGridSort, KeyOutsideTheSheetLeavesRowsComparingEqual)
{
    TSuperGrid g;
    Fill(g, {{"b"}, {"a"}});
    // Column 500 gives no keys to compare. The rows keep their order, where a text sort on column
    // 2 would have swapped them.
    g.Sort_Rows(500, true, 1);
    EXPECT_EQ(Column(g, 2, 2), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SuperGridSort, NoPointsQuestionIsAskedOnlyWhenSwitchedOn)
{
    {
        TScriptedDialogs dialogs;
        // Without the setting the answer is yes and no dialog is scripted.
        EXPECT_TRUE(Confirm_No_Points_In_Area());
        dialogs.Verify();
    }
    Write_Opt_Bool(nullptr, "SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", true);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "NO CONTROL POINTS WITHIN THE PROJECT AREA", mrCancel);
        EXPECT_FALSE(Confirm_No_Points_In_Area());
        dialogs.Verify();
    }
    // Cancelling leaves the question switched on. The default given here is the opposite of the
    // expected value, so a missing key would fail.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", false));
    {
        TScriptedDialogs dialogs;
        TDialogAnswer yes_and_hide;
        yes_and_hide.ModalResult = mrYes;
        // The ticked box switches the setting off, so the last call answers yes without asking.
        yes_and_hide.VerificationChecked = true;
        dialogs.Expect(TDialogKind::dkTask, "Continue with modeling?", yes_and_hide);
        EXPECT_TRUE(Confirm_No_Points_In_Area());
        dialogs.Verify();
    }
    EXPECT_FALSE(Read_Opt_Bool("SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", true));
    EXPECT_TRUE(Confirm_No_Points_In_Area());
}
