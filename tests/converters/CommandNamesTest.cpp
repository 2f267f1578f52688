// The command names that legacy scripts are resolved against: the installed table, the rename
// table, the name key and the four steps of the resolution.

#include "converters/Command_Names.h"
#include "platform/Exceptions.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

// Checks the name resolution from its data upwards: the sorted list that is filled from the
// installed table, the lookup that turns a script's name into a current one, the key it falls back
// on, and the reader of the table file. Filling the list and resolving names both read the tables,
// so the tests that do so call Use_Source_Tables first. The key and reader tests need no such
// setup, since they work on literals and on files in a temporary folder.
TEST(CommandNames, TheCurrentListHoldsTheTablesNamesSortedWithoutDuplicates)
{
    Use_Source_Tables();
    TCommand_Name_List list;
    Fill_Current_Command_Names(list);
    EXPECT_EQ(list.Count(), 1008);
    // A second fill and a lower-case spelling of a listed name must both leave the count alone, so
    // names that differ just in case are duplicates.
    Fill_Current_Command_Names(list);
    list.Add("gridmath_cmd");
    EXPECT_EQ(list.Count(), 1008);
    ASSERT_NE(list.Find("GridMath_Cmd"), nullptr);
    EXPECT_EQ(*list.Find("GridMath_Cmd"), "GRIDMATH_CMD");
    EXPECT_NE(list.Find("ZUNDEFINED_CMD"), nullptr);
    // Find wants the whole name; the part before "_CMD" is a key, and finding by key is left to
    // Resolve_Command_Name.
    EXPECT_EQ(list.Find("GRIDMATH"), nullptr);
    for (int i = 1; i < list.Count(); ++i) EXPECT_LT(list.Name(i - 1), list.Name(i));
    // Names added one by one keep the list sorted too.
    TCommand_Name_List added;
    // "B_CMD" repeats "b_cmd" in another case, so it is dropped and the first spelling stays:
    // three names, with "b_cmd" in the middle under the upper-case key "B".
    for (const std::string name : {"b_cmd", "A_CMD", "c_cmd", "B_CMD"}) added.Add(name);
    ASSERT_EQ(added.Count(), 3);
    EXPECT_EQ(added.Name(0) + added.Name(1) + added.Name(2), "A_CMDb_cmdc_cmd");
    EXPECT_EQ(added.Key(1), "B");
}

TEST(CommandNames, NamesResolveByRenameByNameAndByKey)
{
    Use_Source_Tables();
    TCommand_Name_List list;
    Fill_Current_Command_Names(list);
    struct Case {
        std::string name;
        bool resolved;
        std::string result;
    };
    // A failed lookup still fills the result, with the trimmed, upper-case name: " no-such thing "
    // comes back as "NO-SUCH THING", its inner hyphen and space kept.
    const std::vector<Case> cases = {
        {"BOREHOLE_MAP", true, "BHMAP_CMD"},          // the rename table
        {"boreHole_map", true, "BHMAP_CMD"},
        {"  grid_gmath ", true, "GRIDMATH_CMD"},
        {"GRIDMAP", true, "GRIDDISPLAY_CMD"},
        {"TEXT_2_BM", true, "TXT2BM_CMD"},
        {"gridmath", true, "GRIDMATH_CMD"},           // the name with "_CMD"
        {"GRIDMATH_CMD", true, "GRIDMATH_CMD"},
        {"gridmath_grp_cmd", true, "GRIDMATH_GRP_CMD"},
        {"GRID-MATH", true, "GRIDMATH_CMD"},          // the name key
        {"Grid Math", true, "GRIDMATH_CMD"},
        {"bh_map", true, "BHMAP_CMD"},
        {"BOREHOLE_MAP_CMD", false, "BOREHOLE_MAP_CMD"},  // a "_CMD" key is no rename key
        {" no-such thing ", false, "NO-SUCH THING"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string resolved;
        EXPECT_EQ(Resolve_Command_Name(c.name, list, resolved), c.resolved) << c.name;
        EXPECT_EQ(resolved, c.result) << c.name;
    }
    // A key that two entries share resolves to neither.
    TCommand_Name_List twins;
    // Both names have the key "AB", so "a-b", which fits neither by name, stays unresolved. "ab"
    // succeeds because "AB_CMD" is matched as a name before keys are compared.
    twins.Add("A_B_CMD");
    twins.Add("AB_CMD");
    std::string resolved;
    EXPECT_FALSE(Resolve_Command_Name("a-b", twins, resolved));
    EXPECT_EQ(resolved, "A-B");
    EXPECT_TRUE(Resolve_Command_Name("ab", twins, resolved));
    EXPECT_EQ(resolved, "AB_CMD");

    // The rename lookup ignores case, and an empty result means that the table has no entry.
    // "GRIDMATH" is a current name without its ending, not a renamed one.
    EXPECT_EQ(Legacy_Command_Rename("grid_kgram"), "GRIDKGRAM_CMD");
    EXPECT_EQ(Legacy_Command_Rename("GRIDMATH"), "");
}

TEST(CommandNames, TheNameKeyDropsOneCmdEndingAndTheSeparators)
{
    // Just one ending goes: " x_cmd_cmd " is trimmed and raised to "X_CMD_CMD", loses one "_CMD",
    // and the underscore left in "X_CMD" is then removed to give "XCMD".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GRID-MATH", "GRIDMATH"}, {"Grid_Math", "GRIDMATH"}, {"GRIDMATH_CMD", "GRIDMATH"}, {" x_cmd_cmd ", "XCMD"},
        {"a b-c_d", "ABCD"},       {"_CMD", ""},              {"GRP_CMD", "GRP"}};
    for (const auto& [name, key] : cases) EXPECT_EQ(Command_Name_Key(name), key) << name;
}

TEST(CommandNames, TheTableReaderRefusesMalformedLines)
{
    TempFolder tmp;
    // The good file mixes LF with CR LF, indents a name and has a comment and blank lines, none of
    // which may reach the names.
    Write_Bytes(tmp.file("ok.txt"), "# comment\n[Current]\nA_CMD\r\n  B_CMD  \n\n[Legacy]\nOLD A_CMD\n");
    const TCommand_Name_Table t = Read_Command_Name_Table(tmp.file("ok.txt"));
    EXPECT_EQ(t.Current, (std::vector<std::string>{"A_CMD", "B_CMD"}));
    ASSERT_EQ(t.Legacy.size(), 1u);
    EXPECT_EQ(t.Legacy[0], (std::pair<std::string, std::string>{"OLD", "A_CMD"}));

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"A_CMD\n", "line 1: a name outside [Current] and [Legacy]: A_CMD"},
        {"[Current]\nA B\n", "line 2: a current name is one word: A B"},
        {"[Legacy]\nOLD\n", "line 2: a legacy line is an older and a current name: OLD"},
        {"[Legacy]\nOLD NEW MORE\n", "line 2: a legacy line is an older and a current name: OLD NEW MORE"},
        {"[Other]\n", "line 1: unknown part [Other]"},
    };
    for (const auto& [text, why] : bad) {
        Write_Bytes(tmp.file("bad.txt"), text);
        try {
            Read_Command_Name_Table(tmp.file("bad.txt"));
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), tmp.file("bad.txt") + " " + why);
        }
    }
    EXPECT_THROW(Read_Command_Name_Table(tmp.file("none.txt")), EFOpenError);
}
