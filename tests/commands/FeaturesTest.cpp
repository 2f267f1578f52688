// Command feature predicates as a table of cases: members, non-members and the composite rules.

#include "commands/Command_Features.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TPredicate = bool (*)(int);

// Checks the command predicates against fixed answers: a table of single numbers first, then
// numbers that no list names, then the point-map column kinds and the sizes of the lists behind
// the features. The parts complement one another. The table pins chosen members and the exceptions
// to composite rules, while the sizes notice a number added to or lost from a list that no table
// row mentions. None of the tests changes anything, so their order does not matter.
struct Case {
    const char* name;
    TPredicate predicate;
    int command;
    bool expected;
};

// Expands to two initialisers, the predicate's name as text and the predicate itself, so the name
// shown in a failure cannot drift from the function that was called.
#define P(f) #f, f

// Many rows come in pairs of close numbers, one inside a list and one outside, such as 1083 and
// 1084 for the map extras, so that a list shifted by one is noticed. Others pin a rule built from
// several lists: 1058 and 60 both have a faulting page, though each gets it from a different list.
// Predicates that test for absence from a list read the other way round: 936 is in the list
// without a north arrow but not in the one without a scale bar, so its scale bar is allowed. Even
// -5 allows a flat surface.
const Case kCases[] = {
    // Faulting.
    {P(Command_Allows_Faulted_Grids), 76, true},
    {P(Command_Allows_Faulted_Grids), 1050, true},
    {P(Command_Allows_Faulted_Grids), 77, true},
    {P(Command_Allows_Faulted_Grids), 82, false},
    {P(Command_Allows_Faulted_Contours), 238, true},
    {P(Command_Allows_Faulted_Contours), 76, false},
    {P(Command_Allows_Faulted_Solids), 846, true},
    {P(Command_Allows_Faulted_Solids), 154, false},
    {P(Is_Map_Extras_Command), 1083, true},
    {P(Is_Map_Extras_Command), 1084, false},
    {P(Is_3D_Extras_Command), 1080, true},
    {P(Is_3D_Extras_Command), 1081, false},
    {P(Is_Profile_Options_Command), 1058, true},
    {P(Is_Profile_Options_Command), 1057, false},
    {P(Command_Has_Faulting_Page), 1058, true},   // only in the profile-options list
    {P(Command_Has_Faulting_Page), 60, true},     // only in the 3D extras list
    {P(Command_Has_Faulting_Page), 1, false},
    // 2D map extras.
    {P(Command_Allows_Map_Background), 1004, false},
    {P(Command_Allows_Map_Background), 93, true},
    {P(Command_Allows_2D_Boremap), 93, false},
    {P(Command_Allows_2D_Boremap), 94, true},
    {P(Command_Allows_2D_Axis_Labels), 769, false},
    {P(Command_Allows_2D_Peripherals), 889, false},
    {P(Command_Allows_2D_Polygons), 537, false},
    {P(Command_Allows_2D_PLS_Map), 538, false},
    {P(Command_Allows_2D_Fault_Map), 955, false},
    {P(Command_Allows_2D_Fault_Map), 954, true},
    {P(Command_Allows_2D_Background), 356, false},
    {P(Command_Allows_Map_2D_Files), 58, false},
    {P(Command_Allows_Map_2D_Files), 59, true},
    {P(Command_Allows_2D_Point_Map), 596, true},
    {P(Command_Allows_2D_Point_Map), 0, false},
    // Slices.
    {P(Command_Allows_2D_Logs), 936, false},
    {P(Command_Allows_Snip), 465, true},          // no logs, but clipped
    {P(Command_Allows_Snip), 63, false},
    {P(Command_Allows_Snip), 78, true},
    {P(Command_Allows_2D_Strip_Map), 787, true},
    {P(Command_Allows_2D_Strip_Map), 191, true},
    {P(Command_Allows_Profile_Swath), 191, false},
    {P(Command_Allows_Log_Projection), 191, true},
    {P(Command_Allows_Log_Projection), 787, false},
    {P(Command_Allows_Unwind_Projection), 769, true},
    {P(Command_Allows_Slice_2D_Files), 769, false},
    {P(Command_Allows_Section_2D_Files), 769, false},
    {P(Command_Forces_Vertical_Log), 865, true},
    {P(Command_Forces_Vertical_Log), 79, false},
    {P(Command_Allows_Collar_Distances), 857, false},
    {P(Command_Allows_Collar_Distances), 858, true},
    {P(Command_Has_Slice_Index_Map), 865, true},
    {P(Command_Has_Companion_Location_Map), 784, true},
    {P(Command_Allows_Surface_Fence), 312, false},
    // Charts.
    {P(Command_Allows_Chart_Extras), 1100, false},
    {P(Command_Allows_Chart_2D_Files), 745, false},
    {P(Command_Allows_Border_Only_Extras), 325, false},
    // 3D: command 1061 drops most extras but keeps its base plane and basal image.
    {P(Command_Allows_3D_Cage), 1061, true},
    {P(Command_Allows_3D_Cage), 135, false},
    {P(Command_Allows_3D_Float), 1061, true},
    {P(Command_Allows_3D_Drape), 1061, false},
    {P(Command_Allows_3D_Files), 1061, false},
    {P(Command_Allows_3D_Files), 911, false},     // no 3D extras at all
    {P(Command_Allows_3D_Files), 1060, true},
    {P(Command_Allows_3D_Legend), 1061, false},
    {P(Command_Allows_3D_Infra), 1061, false},
    {P(Command_Allows_3D_Logs), 1061, false},
    {P(Command_Has_3D_Extras), 734, false},
    {P(Command_Has_3D_Extras), 738, true},
    {P(Command_Allows_3D_Output), 1052, false},
    {P(Command_Allows_3D_Points), 994, true},
    {P(Command_Allows_Skirt), 1074, true},
    // Keys and peripherals.
    {P(Command_Allows_Aquifer_Key), 93, false},
    {P(Command_Allows_Constant_Key), 1100, false},
    {P(Command_Allows_Lith_Key), 93, true},       // taken out of the shared list
    {P(Command_Allows_Lith_Key), 94, false},
    {P(Command_Allows_Lith_Key), 443, true},
    {P(Command_Allows_Strat_Keys), 238, true},
    {P(Command_Allows_Strat_Keys), 443, false},
    {P(Command_Allows_Symbol_Key), 1083, true},
    {P(Command_Allows_North_Arrow), 1100, false},
    {P(Command_Allows_North_Arrow), 1101, true},
    {P(Command_Allows_Scale_Bar), 936, true},     // in NA, not in SB
    {P(Command_Allows_Color_Key), 865, true},     // colour-key scheme only
    {P(Command_Allows_Color_Key), 1074, true},
    {P(Command_Allows_Color_Key), 1, false},
    {P(Command_Uses_Vertical_Exaggeration), 58, true},
    // Display pages.
    {P(Command_Allows_Grid_Cells), 863, false},
    {P(Command_Allows_Grid_Vectors), 285, false},
    {P(Command_Allows_Grid_Vectors), 863, false},
    {P(Command_Allows_Grid_Vectors), 286, true},
    {P(Command_Allows_Flat_Surface), -5, true},
    {P(Command_3D_Solid_Is_Mandatory), 906, true},
    {P(Command_Has_Block_Color_Scheme), 875, false},
    {P(Command_Has_Azimuth_Convention), 1017, true},
    {P(Command_Has_Inclination_Convention), 774, true},
    // Output, animation and layout.
    {P(Command_Is_Animation), 1031, true},
    {P(Command_Has_Map_Output_Options), 682, false},
    {P(Command_Has_Grid_Export_Shell), 997, false},
    {P(Command_Has_3D_Group_Name), 1050, false},
    {P(Command_Allows_3D_Group_Name), 842, false},
    {P(Command_Allows_3D_Group_Name), 450, true},
    {P(Command_Allows_Shape_Type), 949, true},
    {P(Command_Allows_Shape_Type), 947, false},
    {P(Command_Allows_Label_Images), 909, false},
    {P(Command_Has_3D_Setup_Page), 1099, true},
    {P(Command_Allows_Exact_Time_Filter), 547, false},
    {P(Command_Allows_Exact_Time_Filter), 550, true},
    {P(Command_Has_Column_Page), 1093, true},
    {P(Command_Has_Column_Page), 89, false},
    {P(Command_Has_XY_Column_Page), 89, true},
    {P(Command_Shows_Terrain_Notice), 386, true},
    {P(Command_Abstract_Docks_Left), 1092, true},
    {P(Command_Is_Searchable), 0, false},
    {P(Command_Is_Searchable), 1053, false},
    {P(Command_Is_Searchable), 1052, true},
    {P(Command_Runs_From_Launcher), 999, false},
};

TEST(Command_Features, TableOfCases)
{
    // A wrong answer does not stop the loop, so one run reports all the rows that differ. The
    // message reads like a call, for example Command_Allows_Snip(465).
    for (const Case& c : kCases) EXPECT_EQ(c.predicate(c.command), c.expected) << c.name << "(" << c.command << ")";
}

// Pins the default for a command that has not been entered anywhere. It gets whatever is only
// withheld by a list and nothing that has to be granted by one, so a new command starts out with
// borders and search but without a column page.
TEST(Command_Features, NumbersOutsideEveryListAreOnlyInTheNotInPredicates)
{
    // "Not in" predicates hold and "member of" predicates fail for numbers no list names.
    const TPredicate not_in[] = {Command_Allows_2D_Border, Command_Allows_2D_Fault_Map, Command_Allows_Collar_Distances,
                                 Command_Allows_3D_Output, Command_Allows_Aquifer_Key, Command_Allows_Grid_Cells,
                                 Command_Has_3D_Group_Name, Command_Is_Searchable};
    // Two of these combine several sources, the faulting page and the colour key. For them to
    // fail, none of their lists or schemes may match the number.
    const TPredicate member[] = {Command_Allows_Faulted_Grids, Is_Map_Extras_Command, Command_Has_Slice_Index_Map,
                                 Command_Abstract_Docks_Left, Command_Has_Column_Page, Command_Is_Animation,
                                 Command_Has_Faulting_Page, Command_Allows_Color_Key};
    // One number below zero, one above the command numbers used in the table and one far above. A
    // lookup that used the number as an index without a range check would go wrong on them.
    for (int n : {-1, 5000, 1234567}) {
        for (TPredicate p : not_in) EXPECT_TRUE(p(n)) << n;
        for (TPredicate p : member) EXPECT_FALSE(p(n)) << n;
        // No kind is reported as an empty text, which a caller has to expect. Command 93 in the
        // next test shows that a listed command can have none either.
        EXPECT_EQ(Point_Map_Column_Kind(n), "");
    }
}

// The rules are tried in order and the first match decides, so a command that fits several of them
// depends on that order. Moving a rule can change a kind although no list has changed.
TEST(Command_Features, PointMapColumnKindTakesTheFirstMatchingRule)
{
    struct KindCase {
        int command;
        const char* kind;
    };
    // The same kind can come from commands far apart, as with 89 and 972 or 842 and 324. Nearby
    // numbers can differ: 845 gives DIPS and 842 gives MAP. The last row, 93, matches no rule.
    for (const KindCase& c : {KindCase{89, "MULTIVAR"}, KindCase{972, "MULTIVAR"}, KindCase{845, "DIPS"},
                              KindCase{842, "MAP"}, KindCase{226, "SYMAP"}, KindCase{324, "MAP"},
                              KindCase{596, "RES2D"}, KindCase{78, "SYMAP"}, KindCase{76, "SYMAP"},
                              KindCase{93, ""}}) {
        EXPECT_EQ(Point_Map_Column_Kind(c.command), c.kind) << c.command;
    }
}

// Counts the commands that carry a feature. Giving one more command faulted grids turns 26 into 27
// and fails here until the number is raised too, which makes a change to a list a deliberate one.
TEST(Command_Features, MembershipListsHaveTheirStatedSizes)
{
    using F = TCommand_Feature;
    // The short name only labels a failure; the feature value selects what is counted. Two of
    // these names, NA and SB, also appear in the remarks of the case table.
    struct ListCase {
        const char* name;
        F feature;
        size_t size;
    };
    // Features beginning with No_ or Not_ list the commands that go without something. A larger
    // number there means fewer commands that have it: 158 commands carry No_Keys, and adding one
    // takes the keys away from it.
    for (const ListCase& c : {ListCase{"FG", F::Faulted_Grids, 26}, ListCase{"FC", F::Faulted_Contours, 27},
                              ListCase{"FS", F::Faulted_Solids, 47}, ListCase{"FM", F::Map_Extras, 124},
                              ListCase{"F3", F::Scene_Extras, 152}, ListCase{"FP", F::Profile_Options, 45},
                              ListCase{"FD", F::No_2D_Fault_Map, 16}, ListCase{"PS", F::Symbol_Map_Columns, 31},
                              ListCase{"SI", F::Slice_Index_Map, 42}, ListCase{"VL", F::Vertical_Logs, 22},
                              ListCase{"CD", F::No_Collar_Distances, 17}, ListCase{"NO3", F::No_3D_Output, 36},
                              ListCase{"NK", F::No_Keys, 158}, ListCase{"NA", F::No_North_Arrow, 86},
                              ListCase{"SB", F::No_Scale_Bar, 82}, ListCase{"CK", F::Color_Key, 108},
                              ListCase{"VE", F::Vertical_Exaggeration, 25}, ListCase{"GC", F::No_Grid_Cells, 33},
                              ListCase{"GN", F::No_3D_Group_Name, 16}, ListCase{"AZ", F::Azimuth_Convention, 21},
                              ListCase{"CP", F::Column_Page, 49}, ListCase{"AB", F::Abstract_Docks_Left, 112},
                              ListCase{"SE", F::Not_Searchable, 41}}) {
        // Asks the registry in the reverse direction, from the feature to its commands, whereas
        // the case table goes from a command to its answer. A size can stay the same when one
        // number is swapped for another, so it is the table that pins particular members.
        EXPECT_EQ(Commands_With_Feature(c.feature).size(), c.size) << c.name;
    }
}

}  // namespace
