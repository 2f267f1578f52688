// The Borehole Manager's data page rules without windows: designer captions, composite tab
// positions and their move order, the tab manager's typed tables, the Types button dressing
// and the X/Y/Z column names.

#include "manager/Data_Page_Rules.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

// Checks the text, ordering and lookup rules behind the data pages by calling free functions with
// plain values, with no window, database or fixture. Most of the tests run a table of inputs
// against the exact result, and they share no state, so they can run in any order. The ordering
// tests belong together: target positions are worked out first, and the move order then says which
// sheet goes to its position first.
TEST(Data_Page_Rules, UniqueCaptionFillsTheFirstGap)
{
    struct Case {
        TBoreholeManagerPageKind kind;
        std::vector<std::string> taken;
        std::string want;
    };
    // The plain caption is tried first, then numbers from 2 upward. With 1 and 3 taken the answer
    // is 2, and with only "Point Data 2" taken the plain caption is free. Case is ignored, so
    // "point data" and "POINT DATA 2" lead to 3.
    const Case cases[] = {
        {bmpkInterval, {}, "Interval Data"},
        {bmpkInterval, {"Interval Data", "Interval Data 3"}, "Interval Data 2"},
        {bmpkPoint, {"point data", "POINT DATA 2"}, "Point Data 3"},
        {bmpkPoint, {"Point Data 2"}, "Point Data"},
        {bmpkTime, {"Interval Data"}, "Time Data"},
        {bmpkUnknown, {"Unknown Data"}, "Unknown Data 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(UniquePageCaption(c.kind, c.taken), c.want) << c.want;
}

TEST(Data_Page_Rules, DesignerListTexts)
{
    TBoreholeManagerPage page(4, bmpkTime, "Pumping", 1, true);
    EXPECT_EQ(PageItemText(page), "Pumping  [Time]");
    TBoreholeManagerColumn gravel(bmcsIData, 12, "Gravel", "%", 1);
    TBoreholeManagerColumn note(bmcsPText, 3, "Note", "", 1);
    // The unit appears in brackets only when there is one, and the page note only when the second
    // argument is not empty.
    EXPECT_EQ(ColumnItemText(gravel, ""), "IData: Gravel (%)");
    EXPECT_EQ(ColumnItemText(gravel, "Grain Sizes"), "IData: Gravel (%)  [on Grain Sizes]");
    EXPECT_EQ(ColumnItemText(note, ""), "PText: Note");
    // The key joins the source number and the type's id, so types from different sources with the
    // same id stay apart.
    EXPECT_EQ(ColumnKey(note), "3:3");
    EXPECT_EQ(ColumnKey(gravel), "0:12");
}

TEST(Data_Page_Rules, CompositePositionsStoredFirstThenFromStart)
{
    // Stored positions are used once; the rest fill from the start position, skipping taken ones.
    EXPECT_EQ(Composite_Target_Positions({-1, -1, -1}, 5, 3), (std::vector<int>{5, 6, 7}));
    // Positions 6 and 2 are stored and kept, the open one takes the start position 5, and the
    // result is sorted.
    EXPECT_EQ(Composite_Target_Positions({6, -1, 2}, 5, 3), (std::vector<int>{2, 5, 6}));
    // The first 4 is used; the second is a repeat and fills from the start, where 4 is taken, so
    // it becomes 5.
    EXPECT_EQ(Composite_Target_Positions({4, 4}, 4, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(Composite_Target_Positions({}, 0, 0), (std::vector<int>{}));
}

TEST(Data_Page_Rules, EqualPositionsKeepTheRepositoryOrder)
{
    // Both parts are padded to eight digits so that comparing the keys as text gives the numeric
    // order. The second part falls as the page's index rises: 5 - 1 = 4.
    EXPECT_EQ(Composite_Page_Key(3, 5, 1), "00000003:00000004");
    // Sheets moved in key order, each to its own position: moving a later (lower-key) sheet
    // first lets the earlier one land in front of it at the same position.
    EXPECT_EQ(Composite_Move_Order({7, 7}), (std::vector<int>{1, 0}));
    // The result lists sheet indexes, not positions: index 1 (position 2), index 2 (position 5),
    // then index 0 (position 9).
    EXPECT_EQ(Composite_Move_Order({9, 2, 5}), (std::vector<int>{1, 2, 0}));
}

TEST(Data_Page_Rules, TypedTablesAndTypesButton)
{
    // Table names are matched whatever their case, as "itext" and "POINT" show.
    for (const char* t : {"Interval", "itext", "POINT", "PText", "TmInterval", "TText"}) EXPECT_TRUE(Is_Typed_Table(t)) << t;
    EXPECT_FALSE(Is_Typed_Table("Lithology"));

    struct Case {
        const char* table;
        bool types;
        const char* caption;
        const char* hint;
        int image;
        unsigned command;
        bool hideMeasure, showOrientation;
    };
    // A table without a Types button has empty texts and image -1. Only Pattern and Symbol carry a
    // command number; the other rows expect 0. An unlisted name falls back to no button and no
    // flags.
    const Case cases[] = {
        {"LITHOLOGY", true, "Litho Types", "Edit Lithology Types", 226, 0, false, false},
        {"Aquifer", true, "Aquifer Names", "Edit Water Levels Types", 243, 0, false, false},
        {"ZerezIviriigraphy", true, "Hydro-Strat Types", "Edit ZerezIviri Types", 237, 0, false, false},
        {"TmInterval", true, "T-Data Types", "Edit Time Interval Data Types", 545, 0, false, false},
        {"TText", true, "T-Text Types", "Edit Time Text Data Types", 547, 0, false, false},
        {"Production", true, "Strat Types", "Edit Stratigraphy Types", 237, 0, true, false},
        {"Orientation", false, "", "", -1, 0, true, true},
        {"Pattern", true, "Pattern Types", "Edit Pattern Types", 472, 496, false, false},
        {"symbol", true, "Symbol Types", "Edit Symbol Types", 209, 778, false, false},
        {"Unknown", false, "", "", -1, 0, false, false},
    };
    // The table name is printed with each failure, since the checks are shared by all rows.
    for (const auto& c : cases) {
        const TJiffyDress d = Jiffy_Dress(c.table);
        EXPECT_EQ(d.TypesButton, c.types) << c.table;
        EXPECT_EQ(d.Caption, c.caption) << c.table;
        EXPECT_EQ(d.Hint, c.hint) << c.table;
        EXPECT_EQ(d.Image, c.image) << c.table;
        EXPECT_EQ(d.Command, c.command) << c.table;
        EXPECT_EQ(d.HideMeasure, c.hideMeasure) << c.table;
        EXPECT_EQ(d.ShowOrientation, c.showOrientation) << c.table;
    }
}

TEST(Data_Page_Rules, XyzColumnNames)
{
    // The whole name has to match, in either case: X, Y, Z1 and Z2 are accepted, while Z3 and X12
    // are not.
    for (const char* n : {"X", "y", "Z1", "z2", "x"}) EXPECT_TRUE(Is_XYZ_Field_Name(n)) << n;
    for (const char* n : {"Z3", "XY", "Depth", "X12"}) EXPECT_FALSE(Is_XYZ_Field_Name(n)) << n;
    // An empty name throws instead of returning false, so a caller has to rule it out first.
    EXPECT_THROW(Is_XYZ_Field_Name(""), Exception);
}
