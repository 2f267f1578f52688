// What every predicate and query of Command_Features.h answers for each command number 0..1200
// with the program's families registered: one line per predicate with the numbers it holds for,
// as ranges, and one line per column kind of Point_Map_Column_Kind. The lines are compared with
// tests/data/commands/Command_Predicates.txt; with VN_UPDATE_GOLDEN set the test writes that file
// instead. Where a number's knowledge is declared must not change what the predicates answer.

#include "commands/Command_Features.h"
#include "tests/shell/Program_Snapshot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Turns what the command predicates answer into text lines and compares them with a stored
// snapshot. Predicate_Lines walks a table of names and function pointers and lets Ranges squeeze
// each predicate's answers into a short list of numbers, then adds a line for each distinct answer
// of Point_Map_Column_Kind. The test builds a TProgram_Registry before it asks for the lines and
// passes the result to Expect_Snapshot. A predicate that changes its mind about one number
// therefore shows as a changed range on its own line.
const std::string kSnapshot = std::string(VN_TEST_DATA_DIR) + "/commands/Command_Predicates.txt";
// The last number is included, as the loops run with <=, so 1201 numbers are asked. A command
// numbered above it is not covered. Raising the limit also changes the text of every range that
// now ends at 1200 if the predicate holds further on, so the stored file has to follow.
constexpr int kLast = 1200;

// "a-b c e-f": the numbers 0..kLast that Holds accepts, as ascending ranges.
template <typename TPredicate>
std::string Ranges(TPredicate Holds)
{
    // n is the next number to be placed. Each turn of the outer loop either skips one refused
    // number or takes a whole run, so the ranges come out ascending and never touch or overlap. A
    // predicate that holds for 3, 4, 5 and 9 gives "3-5 9".
    std::string out;
    int n = 0;
    while (n <= kLast) {
        if (!Holds(n)) {
            ++n;
            continue;
        }
        // The inner loop moves n to the last number of the run while first keeps its start. It
        // tests n + 1 against kLast before calling Holds, so a run that reaches 1200 ends there
        // and 1201 is never asked.
        const int first = n;
        while (n + 1 <= kLast && Holds(n + 1)) ++n;
        // The blank goes in front of every range but the first, so the line has none at its end
        // that a text comparison could trip over.
        if (!out.empty()) out += ' ';
        out += std::to_string(first);
        // A run of one number is written alone, "9" and not "9-9".
        if (n > first) out += "-" + std::to_string(n);
        // n still stands on the last accepted number and must move on, or the same run would be
        // found again without end. The number that ended the run is asked a second time by the
        // outer loop: after 3-5, Holds(6) is called twice. Holds must therefore give the same
        // answer each time.
        ++n;
    }
    // A predicate that holds for no number still gets a visible mark after its colon. It cannot be
    // mistaken for a range, since those begin with a digit.
    return out.empty() ? "-" : out;
}

// The lines follow the order of the table, and the column kinds come after them in sorted order.
// Moving a row of the table moves its line and so changes the snapshot even when no answer has
// changed.
std::vector<std::string> Predicate_Lines()
{
    // Each row ties a hand-written name to a function taking an int and returning bool. The
    // compiler does not check that the two belong together, so a copied row needs both halves
    // changed, or the ranges appear under another predicate's name. A new predicate is compared
    // only once it has a row here.
    const std::pair<const char*, bool (*)(int)> predicates[] = {
        {"Command_Allows_Faulted_Grids", Command_Allows_Faulted_Grids},
        {"Command_Allows_Faulted_Contours", Command_Allows_Faulted_Contours},
        {"Command_Allows_Faulted_Solids", Command_Allows_Faulted_Solids},
        {"Is_Map_Extras_Command", Is_Map_Extras_Command},
        {"Is_3D_Extras_Command", Is_3D_Extras_Command},
        {"Is_Profile_Options_Command", Is_Profile_Options_Command},
        {"Command_Has_Faulting_Page", Command_Has_Faulting_Page},
        {"Command_Allows_Map_Background", Command_Allows_Map_Background},
        {"Command_Allows_2D_Border", Command_Allows_2D_Border},
        {"Command_Allows_2D_Boremap", Command_Allows_2D_Boremap},
        {"Command_Allows_2D_Infra_Map", Command_Allows_2D_Infra_Map},
        {"Command_Allows_2D_Axis_Labels", Command_Allows_2D_Axis_Labels},
        {"Command_Allows_2D_Files", Command_Allows_2D_Files},
        {"Command_Allows_2D_Peripherals", Command_Allows_2D_Peripherals},
        {"Command_Allows_2D_Point_Map", Command_Allows_2D_Point_Map},
        {"Command_Allows_2D_Polygons", Command_Allows_2D_Polygons},
        {"Command_Allows_2D_PLS_Map", Command_Allows_2D_PLS_Map},
        {"Command_Allows_2D_Fault_Map", Command_Allows_2D_Fault_Map},
        {"Command_Allows_2D_Background", Command_Allows_2D_Background},
        {"Command_Allows_Map_2D_Files", Command_Allows_Map_2D_Files},
        {"Command_Allows_2D_Logs", Command_Allows_2D_Logs},
        {"Command_Allows_Slice_Annotation", Command_Allows_Slice_Annotation},
        {"Command_Allows_2D_Grid_Profile", Command_Allows_2D_Grid_Profile},
        {"Command_Allows_Parallel_Profiles", Command_Allows_Parallel_Profiles},
        {"Command_Allows_2D_Infra_Slice", Command_Allows_2D_Infra_Slice},
        {"Command_Allows_Slice_2D_Files", Command_Allows_Slice_2D_Files},
        {"Command_Allows_Slice_Peripherals", Command_Allows_Slice_Peripherals},
        {"Command_Allows_Slice_Border", Command_Allows_Slice_Border},
        {"Command_Allows_Section_2D_Files", Command_Allows_Section_2D_Files},
        {"Command_Has_Slice_Index_Map", Command_Has_Slice_Index_Map},
        {"Command_Has_Companion_Location_Map", Command_Has_Companion_Location_Map},
        {"Command_Allows_2D_Strip_Map", Command_Allows_2D_Strip_Map},
        {"Command_Allows_Profile_Swath", Command_Allows_Profile_Swath},
        {"Command_Allows_Log_Projection", Command_Allows_Log_Projection},
        {"Command_Allows_Unwind_Projection", Command_Allows_Unwind_Projection},
        {"Command_Forces_Vertical_Log", Command_Forces_Vertical_Log},
        {"Command_Allows_Collar_Distances", Command_Allows_Collar_Distances},
        {"Command_Allows_Snip", Command_Allows_Snip},
        {"Command_Shows_Snip_Warning", Command_Shows_Snip_Warning},
        {"Command_Allows_Surface_Fence", Command_Allows_Surface_Fence},
        {"Command_Allows_Chart_Extras", Command_Allows_Chart_Extras},
        {"Command_Allows_Chart_2D_Files", Command_Allows_Chart_2D_Files},
        {"Command_Allows_Border_Only_Extras", Command_Allows_Border_Only_Extras},
        {"Command_Allows_3D_Cage", Command_Allows_3D_Cage},
        {"Command_Allows_Skirt", Command_Allows_Skirt},
        {"Command_Allows_3D_Drape", Command_Allows_3D_Drape},
        {"Command_Allows_3D_Float", Command_Allows_3D_Float},
        {"Command_Allows_3D_Infra", Command_Allows_3D_Infra},
        {"Command_Allows_3D_Legend", Command_Allows_3D_Legend},
        {"Command_Has_3D_Model_Legend", Command_Has_3D_Model_Legend},
        {"Command_Allows_3D_Points", Command_Allows_3D_Points},
        {"Command_Allows_3D_Files", Command_Allows_3D_Files},
        {"Command_Allows_3D_Logs", Command_Allows_3D_Logs},
        {"Command_Allows_3D_Title", Command_Allows_3D_Title},
        {"Command_Has_3D_Extras", Command_Has_3D_Extras},
        {"Command_Allows_3D_Output", Command_Allows_3D_Output},
        {"Command_Allows_Aquifer_Key", Command_Allows_Aquifer_Key},
        {"Command_Allows_Constant_Key", Command_Allows_Constant_Key},
        {"Command_Allows_Lith_Key", Command_Allows_Lith_Key},
        {"Command_Allows_Strat_Keys", Command_Allows_Strat_Keys},
        {"Command_Allows_Symbol_Key", Command_Allows_Symbol_Key},
        {"Command_Allows_North_Arrow", Command_Allows_North_Arrow},
        {"Command_Allows_Scale_Bar", Command_Allows_Scale_Bar},
        {"Command_Has_ColorKey_Scheme", Command_Has_ColorKey_Scheme},
        {"Command_Allows_Color_Key", Command_Allows_Color_Key},
        {"Command_Uses_Vertical_Exaggeration", Command_Uses_Vertical_Exaggeration},
        {"Command_Has_2D_Grid_Map", Command_Has_2D_Grid_Map},
        {"Command_Grid_Map_Is_Optional", Command_Grid_Map_Is_Optional},
        {"Command_3D_Grid_Is_Optional", Command_3D_Grid_Is_Optional},
        {"Command_Allows_Contour_Smoothing", Command_Allows_Contour_Smoothing},
        {"Command_Allows_Grid_Cells", Command_Allows_Grid_Cells},
        {"Command_Allows_Grid_Vectors", Command_Allows_Grid_Vectors},
        {"Command_Allows_Flat_Surface", Command_Allows_Flat_Surface},
        {"Command_Allows_Solid_Volumetrics", Command_Allows_Solid_Volumetrics},
        {"Command_3D_Solid_Is_Mandatory", Command_3D_Solid_Is_Mandatory},
        {"Command_Forces_3D_Solid_Diagram", Command_Forces_3D_Solid_Diagram},
        {"Command_Forces_3D_Solid_Scene", Command_Forces_3D_Solid_Scene},
        {"Command_Allows_Omit_Ranges", Command_Allows_Omit_Ranges},
        {"Command_Allows_Palette_Intervals", Command_Allows_Palette_Intervals},
        {"Command_Allows_Shaded_Relief", Command_Allows_Shaded_Relief},
        {"Command_Has_Block_Color_Scheme", Command_Has_Block_Color_Scheme},
        {"Command_Hides_Voxel_Page", Command_Hides_Voxel_Page},
        {"Command_Block_Tabs_Filter_Only", Command_Block_Tabs_Filter_Only},
        {"Command_Has_Dip_Gridding", Command_Has_Dip_Gridding},
        {"Command_Has_Azimuth_Convention", Command_Has_Azimuth_Convention},
        {"Command_Has_Inclination_Convention", Command_Has_Inclination_Convention},
        {"Command_Is_Animation", Command_Is_Animation},
        {"Command_Has_Survey_Output", Command_Has_Survey_Output},
        {"Command_Has_Map_Output_Options", Command_Has_Map_Output_Options},
        {"Command_Has_Grid_Export_Shell", Command_Has_Grid_Export_Shell},
        {"Command_Allows_Grid_Statistics", Command_Allows_Grid_Statistics},
        {"Command_Has_3D_Group_Name", Command_Has_3D_Group_Name},
        {"Command_Allows_HyperMap", Command_Allows_HyperMap},
        {"Command_Has_Shape_Null_Options", Command_Has_Shape_Null_Options},
        {"Command_Allows_Label_Images", Command_Allows_Label_Images},
        {"Command_Labels_Slice_Coordinates", Command_Labels_Slice_Coordinates},
        {"Command_Is_Not_2D_Animation", Command_Is_Not_2D_Animation},
        {"Command_Has_3D_Setup_Page", Command_Has_3D_Setup_Page},
        {"Command_Allows_Exact_Time_Filter", Command_Allows_Exact_Time_Filter},
        {"Command_Has_Column_Page", Command_Has_Column_Page},
        {"Command_Has_XY_Column_Page", Command_Has_XY_Column_Page},
        {"Command_Shows_Terrain_Notice", Command_Shows_Terrain_Notice},
        {"Command_Abstract_Docks_Left", Command_Abstract_Docks_Left},
        {"Command_Is_Searchable", Command_Is_Searchable},
        {"Command_Runs_From_Launcher", Command_Runs_From_Launcher},
        {"Command_Allows_Location_Map_Page", Command_Allows_Location_Map_Page},
        {"Command_Allows_3D_Group_Name", Command_Allows_3D_Group_Name},
        {"Command_Allows_Shape_Type", Command_Allows_Shape_Type},
        {"Command_Allows_Grid_Export", Command_Allows_Grid_Export},
        {"Command_Has_Data_Columns", Command_Has_Data_Columns},
        {"Command_Has_Terrain_Notice", Command_Has_Terrain_Notice},
    };
    std::vector<std::string> lines;
    // The function pointer goes to Ranges as its Holds, the same template that takes the lambda
    // for the column kinds below.
    for (const auto& [name, predicate] : predicates) lines.push_back(std::string(name) + ": " + Ranges(predicate));
    // The kinds are collected first because they are not listed anywhere in this test: a new
    // answer brings its own line without a change here. The set drops repeats and sorts, so the
    // order of the lines does not depend on which command number gives a kind first.
    std::set<std::string> kinds;
    for (int n = 0; n <= kLast; ++n) kinds.insert(Point_Map_Column_Kind(n));
    // Each number has one kind, so these lines together cover 0..1200 without overlap, and a
    // number that changes its kind alters two lines. The lambda holds kind by reference, which is
    // fine because Ranges has finished with it before the loop moves on.
    for (const std::string& kind : kinds)
        lines.push_back("Point_Map_Column_Kind \"" + kind + "\": " +
                        Ranges([&kind](int n) { return Point_Map_Column_Kind(n) == kind; }));
    return lines;
}

}  // namespace

TEST(Program_Command_Predicates, EveryNumberMatchesTheSnapshot)
{
    // Nothing calls the registry by name, yet it has to be built before Predicate_Lines runs and
    // stay alive until the lines are made, because the answers are wanted with the families
    // registered.
    const TProgram_Registry program;
    Expect_Snapshot(kSnapshot, Predicate_Lines());
}
