// The option pages the program's families declare: every number reaches exactly one row, the
// sizes of the two ranges, sample rows field by field, and the mended rows.

#include "Frames/Command_Pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Walks the table of option pages and checks that it agrees with the lookup by command number,
// first as a whole and then for chosen rows. The walk tallies rows and command numbers in two
// ranges, kept in one TRange_Count each, and counts how often a number is listed. The later tests
// fetch a row with Command_Pages_Of, pick an entry by position or title and compare its fields. No
// window or project is needed, since only the table is read.
struct TRange_Count {
    int Rows = 0;
    int Numbers = 0;
};

// The number in Frame belongs to one of two enumerations that both start at 0, so Kind has to be
// looked at before it can be named.
std::string Frame_Of(const TPage_Entry& e)
{
    return e.Kind == TPage_Entry_Kind::Manifold_Page ? Manifold_Name(e.Frame) : Frame_Type_Name(e.Frame);
}

}  // namespace

TEST(CommandPages, EveryNumberReachesExactlyOneRow)
{
    std::map<int, int> rows_of;
    TRange_Count low, high;
    // The rows are taken by reference because the lookup below is compared by address; a copy
    // would not match.
    for (const TCommand_Pages_Row& row : Command_Pages_Table()) {
        // A fatal check, since front() is read further down and needs at least one number.
        ASSERT_FALSE(row.Numbers.empty());
        for (int n : row.Numbers) {
            ++rows_of[n];
            EXPECT_EQ(Command_Pages_Of(n), &row) << n;
        }
        // The first number places the whole row: a row starting at 563 or below counts as low with
        // all its numbers, even if a later one were higher.
        TRange_Count& c = row.Numbers.front() <= 563 ? low : high;
        ++c.Rows;
        c.Numbers += static_cast<int>(row.Numbers.size());
        for (const TPage_Entry& e : row.Entries) {
            if (e.Kind == TPage_Entry_Kind::Page) {
                // F_More_Info is a valid ordinal but may not be used as a page, so it is ruled out
                // besides the range check.
                EXPECT_TRUE(e.Frame >= 0 && e.Frame < Frame_Type_Count && e.Frame != F_More_Info);
            }
            if (e.Kind == TPage_Entry_Kind::Manifold_Page) {
                EXPECT_TRUE(e.Frame >= 0 && e.Frame < Manifold_Count);
            }
        }
    }
    // This also catches a number listed twice within one row, which the address check above would
    // let through.
    for (const auto& [n, count] : rows_of) EXPECT_EQ(count, 1) << n;
    // Each family declares its own rows: the five rows that numbers of two families shared are
    // one row per family.
    EXPECT_EQ(low.Rows, 346);
    // There are 39 more numbers than rows, so some rows serve several commands; in the high range
    // the surplus is 12.
    EXPECT_EQ(low.Numbers, 385);
    EXPECT_EQ(high.Rows, 367);
    EXPECT_EQ(high.Numbers, 379);
    EXPECT_EQ(Command_Pages_Of(565), nullptr);
    EXPECT_EQ(Command_Pages_Of(1101), nullptr);
    ASSERT_NE(Command_Pages_Of(654), nullptr);
    // A command can have a row without entries, as 654 does, which differs from 565, where the
    // lookup answers null.
    EXPECT_TRUE(Command_Pages_Of(654)->Entries.empty());
}

TEST(CommandPages, SampleRowsFieldByField)
{
    // Frame is kept as a name and not as a number, so one column serves both enumerations and a
    // mismatch prints readable text.
    struct TCase {
        int Command;
        std::size_t Index;
        TPage_Entry_Kind Kind;
        std::string Title;
        int Tab_Type;
        std::string Primary, Secondary, Frame, Parameter;
        TOmit_Condition Condition;
    };
    const TCase cases[] = {
        {58, 0, TPage_Entry_Kind::Page, "Input File", 0, "VN2D_PROJ", "INPUT_FILE", "F_Input_File", "VN2D:Zembra2D",
         TOmit_Condition::Always},
        {58, 2, TPage_Entry_Kind::Page, "-", 0, "", "", "F_Empty", "", TOmit_Condition::Always},
        {842, 0, TPage_Entry_Kind::Manifold_Page, "Grid Model", 0, "", "", "M_Grid_Create", "", TOmit_Condition::Always},
        {1050, 0, TPage_Entry_Kind::Manifold_Page, "Grid Model", 0, "", "", "M_Grid_Create", "", TOmit_Condition::Always},
        {93, 2, TPage_Entry_Kind::Manifold_Page, "Surface Contours", 1, "BOREHOLE_MAP", "SURFACE_CONTOURS", "M_BhMap_Grid",
         "", TOmit_Condition::Omit_Off},
        {196, 2, TPage_Entry_Kind::Page, "Grid and Display Options", 0, "", "", "F_Drape_Options", "DRAPE",
         TOmit_Condition::Omit_On},
        {932, 0, TPage_Entry_Kind::Page, "Input File", 0, "Project", "DIM_FILE", "F_Input_File", "VNDIM:Dimensions",
         TOmit_Condition::Always},
    };
    for (const TCase& c : cases) {
        const TCommand_Pages_Row* row = Command_Pages_Of(c.Command);
        ASSERT_NE(row, nullptr) << c.Command;
        // Guards the index on the next line. Index is a position in the row, so moving an entry
        // means changing the case too.
        ASSERT_LT(c.Index, row->Entries.size()) << c.Command;
        const TPage_Entry& e = row->Entries[c.Index];
        EXPECT_EQ(e.Kind, c.Kind) << c.Command;
        EXPECT_EQ(e.Title, c.Title) << c.Command;
        EXPECT_EQ(e.Tab_Type, c.Tab_Type) << c.Command;
        EXPECT_EQ(e.Primary, c.Primary) << c.Command;
        EXPECT_EQ(e.Secondary, c.Secondary) << c.Command;
        EXPECT_EQ(Frame_Of(e), c.Frame) << c.Command;
        EXPECT_EQ(e.Parameter, c.Parameter) << c.Command;
        EXPECT_EQ(e.Condition, c.Condition) << c.Command;
    }
    const TCommand_Pages_Row* r842 = Command_Pages_Of(842);
    // The exact size is fixed before entry 1 is read; that entry names a method and not a frame.
    ASSERT_EQ(r842->Entries.size(), 2u);
    EXPECT_EQ(r842->Entries[1].Kind, TPage_Entry_Kind::Method);
    EXPECT_EQ(r842->Entries[1].Method, TPage_Method::Add_Grid_Display_Options);
    const TPage_Entry& shp = Command_Pages_Of(829)->Entries.at(0);
    EXPECT_TRUE(shp.Command_Section);
    EXPECT_EQ(std::string(shp.Secondary), "OUTPUT_SHP");
    const TPage_Entry& own = Command_Pages_Of(469)->Entries.at(0);
    EXPECT_TRUE(own.Own_Parameter);
    const auto& e136 = Command_Pages_Of(136)->Entries;
    // Any position will do: only the presence of the model source entry matters for this row.
    EXPECT_TRUE(std::any_of(e136.begin(), e136.end(), [](const TPage_Entry& e) { return e.Kind == TPage_Entry_Kind::Model_Source; }));
}

// A check tab and its file frame never share one key: the tab binds the switch the command
// reads, the frame keeps the file name.
TEST(CommandPages, MendedRowsBindTheirSwitchKeys)
{
    // Tab_Key is the switch the tab saves and Frame_Key the key of its file name; both lie in
    // Section.
    struct TCase {
        int Command;
        std::string Title, Section, Tab_Key, Frame_Key;
    };
    const TCase cases[] = {
        {1092, "PNG", "ZB3DTOPNG", "SAVE_PNG", "OUTPUT_PNG"},
        {1092, "PDF", "ZB3DTOPNG", "SAVE_PDF", "OUTPUT_PDF"},
        {710, "Constraining Surface", "SOLID_MIN_TOTAL_ORE", "USE_GRID", "GRID_FILE"},
        {707, "Constraining Surface", "SOLID_MAX_WASTE_FILTER", "USE_GRID", "GRID_FILE"},
        {709, "Constraining Surface", "SOLID_MIN_ORE_FILTER", "USE_GRID", "GRID_FILE"},
        {728, "Constraining Surface", "SOLID_STRIPPING_RATIO", "USE_GRID", "GRID_FILE"},
        {362, "Save Grid Model", "ISOPACH", "SAVE_GRID", "OUTPUT_GRID"},
    };
    for (const TCase& c : cases) {
        const TCommand_Pages_Row* row = Command_Pages_Of(c.Command);
        ASSERT_NE(row, nullptr);
        // The entry is found by its title because command 1092 has two cases. The first entry with
        // that title counts.
        const auto it = std::find_if(row->Entries.begin(), row->Entries.end(),
                                     [&](const TPage_Entry& e) { return c.Title == e.Title; });
        ASSERT_NE(it, row->Entries.end()) << c.Command << " " << c.Title;
        // Type 1 is a tab with a check box, the kind that needs a key for its switch.
        EXPECT_EQ(it->Tab_Type, 1);
        EXPECT_EQ(it->Primary, c.Section) << c.Command;
        // Wrapping the field in std::string makes this a comparison of text.
        EXPECT_EQ(std::string(it->Tab_Key), c.Tab_Key) << c.Command;
        EXPECT_EQ(std::string(it->Secondary), c.Frame_Key) << c.Command;
    }
}
