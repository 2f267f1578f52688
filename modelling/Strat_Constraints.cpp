// The passes that press finished stratigraphic surfaces against outside constraints, one unit
// at a time: the ground-surface filter, onlap onto the unit below, underlap below the unit
// above, and the polygon filter with NullSync. Each writes the unit's grids back only at its end.
#include "modelling/Engine2.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"

#include <filesystem>

namespace {

std::string Name_Of(const std::string& file) { return std::filesystem::path(file).filename().string(); }

bool Defined(double z) { return !TVN_Grid::Is_Null(z); }

}  // namespace

// Clips the unit's top, then its base, against one ground grid. With Truncate_Above a node above
// the ground is lowered to it, otherwise a node below is raised: with ground 100, the first case
// turns 120 into 100 and keeps 90, the second turns 90 into 100 and keeps 120. The two files are
// finished in turn, so a failure on the base leaves a top that has already been saved.
bool E2_Object::Ground_Surface_Filter(const std::string& Unit, const std::string& Ground_Grid, bool Truncate_Above)
{
    Devavu_Say("Truncating " + Unit + " ...");
    if (!File_Exists(Ground_Grid)) {
        Devavu_Say("Warning: Stratigraphic ground-surface filter grid does not exist: " + Ground_Grid);
        return false;
    }
    if (!Locate_Unit(Unit)) return false;
    TVN_Grid ground;
    if (!Load_Grid_Logged(&ground, Ground_Grid, "stratigraphic ground-surface filter grid", nullptr, true)) return false;
    for (const std::string& file : {Top_File(Unit), Base_File(Unit)}) {
        if (!File_Exists(file)) return false;
        TVN_Grid grid;
        if (!grid.Load(file, "", false)) return false;
        // Nodes are paired by index alone, so a ground grid of other dimensions would clip against
        // the wrong places.
        if (!Grids_Same_Dimensions(grid, file, ground, Ground_Grid)) return false;
        for (int x = 0; x < grid.X_Nodes; ++x)
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                const double z = grid.Node(x, y), g = ground.Node(x, y);
                if (Truncate_Above ? z > g : z < g) grid.Save_Node(x, y, g);
            }
        if (!Save_Grid_Logged(&grid, file, "surface-filter grid", nullptr, true)) return false;
    }
    return true;
}

// Lays the unit on the unit in the next table row, whose top is the limit. Where the three grids
// are defined the base takes the limit's elevation, whether it was above or below it; the top is
// raised only where it lies under the limit. With limit 45, top 50 and base 40 become 50 and 45,
// while top 42 and base 30 both become 45, a zero thickness.
bool E2_Object::Onlap(const std::string& Unit, bool Model_All_StrataTypes)
{
    const std::string top_file = Top_File(Unit), base_file = Base_File(Unit);
    if (!Locate_Unit(Unit)) return false;
    // The table runs from the uppermost unit down, so the next row is the unit below. The lowest
    // unit has none and returns false, which Strat_Grids passes over.
    StratUnitData->Next();
    if (StratUnitData->Eof()) return false;
    const std::string below = StratUnitData->FieldByName("Name").AsString();
    if (Same_Text(below, Unit)) return false;
    // The cursor now stands on the lower unit, so this tests that unit's flag, not the flag of
    // Unit. An excluded neighbour ends the pass; no unit further down is tried in its place.
    if (!Model_All_StrataTypes && !StratUnitData->FieldByName("ShowInLegend").AsBoolean()) return false;
    const std::string limit_file = Top_File(below);
    if (!File_Exists(top_file) || !File_Exists(base_file) || !File_Exists(limit_file)) {
        Devavu_Say("Warning: Constrained-strata grids are missing: " + top_file + ", " + base_file + ", " + limit_file);
        return false;
    }
    TVN_Grid top, base, limit;
    if (!Load_Grid_Logged(&top, top_file, "constrained-strata top grid", nullptr, false) ||
        !Load_Grid_Logged(&base, base_file, "constrained-strata base grid", nullptr, false) ||
        !Load_Grid_Logged(&limit, limit_file, "constrained-strata limit grid", nullptr, false))
        return false;
    if (!Grids_Same_Dimensions(top, top_file, base, base_file)) {
        Devavu_Say("Error: " + Name_Of(top_file) + " and " + Name_Of(base_file) + " have different dimensions.");
        return false;
    }
    if (!Grids_Same_Dimensions(top, top_file, limit, limit_file)) {
        Devavu_Say("Error: " + Name_Of(top_file) + " and " + Name_Of(limit_file) + " have different dimensions.");
        return false;
    }
    Devavu_Say("Onlapping " + Name_Of(top_file) + " & " + Name_Of(base_file) + " onto " + Name_Of(limit_file) + " ...");
    for (int x = 0; x < top.X_Nodes; ++x)
        for (int y = 0; y < top.Y_Nodes; ++y) {
            const double t = top.Node(x, y), b = base.Node(x, y), l = limit.Node(x, y);
            // A null in one of the three grids leaves both surfaces as they are at that node.
            if (!Defined(t) || !Defined(b) || !Defined(l)) continue;
            if (t < l) top.Save_Node(x, y, l);
            base.Save_Node(x, y, l);
        }
    if (!Save_Grid_Logged(&top, top_file, "onlap superface grid", nullptr, false) ||
        !Save_Grid_Logged(&base, base_file, "onlap subface grid", nullptr, false))
        return false;
    Devavu_Say("Done with onlapping.");
    return true;
}

// The mirror of Onlap: the constraint is the base of the unit in the previous row. The top takes
// its elevation, even where that raises the top, and the base is lowered only where it lies above.
// With constraint 70, top 80 and base 60 become 70 and 60; with base 75 both become 70.
bool E2_Object::Underlap(const std::string& Unit, bool Model_All_StrataTypes)
{
    const std::string top_file = Top_File(Unit), base_file = Base_File(Unit);
    if (!Locate_Unit(Unit)) return false;
    StratUnitData->Prior();
    const std::string above = StratUnitData->FieldByName("Name").AsString();
    // The first row has no row before it, so an unchanged name is the sign that there is no unit
    // above.
    if (Same_Text(above, Unit)) return false;
    if (!Model_All_StrataTypes && !StratUnitData->FieldByName("ShowInLegend").AsBoolean()) return false;
    const std::string constraint_file = Base_File(above);
    if (!File_Exists(top_file)) {
        Devavu_Say("Warning: Underlap top grid does not exist: " + top_file);
        return false;
    }
    if (!File_Exists(base_file)) {
        Devavu_Say("Warning: Underlap base grid does not exist: " + base_file);
        return false;
    }
    if (!File_Exists(constraint_file)) {
        Devavu_Say("Warning: Underlap constraining grid does not exist: " + constraint_file);
        return false;
    }
    TVN_Grid top, base, constraint;
    if (!Load_Grid_Logged(&top, top_file, "underlap top grid", nullptr, true) ||
        !Load_Grid_Logged(&base, base_file, "underlap base grid", nullptr, true) ||
        !Load_Grid_Logged(&constraint, constraint_file, "underlap constraining grid", nullptr, true))
        return false;
    if (Grids_Same_Dimensions(top, top_file, base, base_file) &&
        Grids_Same_Dimensions(top, top_file, constraint, constraint_file)) {
        Devavu_Say("Underlapping " + top_file + " & " + base_file + " below " + constraint_file + " ...");
        for (int x = 0; x < top.X_Nodes; ++x)
            for (int y = 0; y < top.Y_Nodes; ++y) {
                const double t = top.Node(x, y), b = base.Node(x, y), c = constraint.Node(x, y);
                if (!Defined(t) || !Defined(b) || !Defined(c)) continue;
                top.Save_Node(x, y, c);
                if (b > c) base.Save_Node(x, y, c);
            }
    }
    if (!Save_Grid_Logged(&top, top_file, "underlap superface grid", nullptr, true) ||
        !Save_Grid_Logged(&base, base_file, "underlap subface grid", nullptr, true))
        return false;
    Devavu_Say("Done with underlapping.");
    return true;
}

// Works in two stages: the polygon test nulls nodes in each file, then both files are loaded again
// and matched null for null. Ignore_Exterior nulls the nodes outside the polygon; without it those
// inside are nulled. Inside is called with map coordinates, not node indexes.
bool E2_Object::Polygon_Filter(const std::string& Unit, const std::function<bool(double X, double Y)>& Inside,
                               bool Ignore_Exterior)
{
    Devavu_Say("Polyfiltering " + Unit + " ...");
    if (!Locate_Unit(Unit)) return false;
    const std::string top_file = Top_File(Unit), base_file = Base_File(Unit);
    for (const std::string& file : {top_file, base_file}) {
        // A missing file is no error here: the other surface is still filtered, and the NullSync
        // stage is then left out.
        if (!File_Exists(file)) continue;
        TVN_Grid grid;
        if (!grid.Load(file, "", false)) return false;
        for (int x = 0; x < grid.X_Nodes; ++x)
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                if (!Defined(grid.Node(x, y))) continue;
                const bool inside = Inside(grid.X_Global(x), grid.Y_Global(y));
                if (Ignore_Exterior ? !inside : inside) grid.Save_Node(x, y, No_Data_Value);
            }
        if (!Save_Grid_Logged(&grid, file, "polygon-filtered strat grid", nullptr, true)) return false;
    }
    if (!File_Exists(top_file) || !File_Exists(base_file)) return true;
    TVN_Grid top, base;
    if (!top.Load(top_file, "", false) || !base.Load(base_file, "", false)) return true;
    int count = 0;
    bool top_changed = false, base_changed = false;
    for (int x = 0; x < top.X_Nodes; ++x)
        for (int y = 0; y < top.Y_Nodes; ++y) {
            // A node must end with both surfaces or neither, so that no thickness rests on a null.
            // A top of 120 over a null base becomes null and adds 1 to the count. Nulls that were
            // there before the polygon test are matched in the same way.
            const bool t = Defined(top.Node(x, y)), b = Defined(base.Node(x, y));
            if (t && !b) {
                top.Save_Node(x, y, No_Data_Value);
                top_changed = true;
                ++count;
            } else if (b && !t) {
                base.Save_Node(x, y, No_Data_Value);
                base_changed = true;
                ++count;
            }
        }
    if (top_changed && !Save_Grid_Logged(&top, top_file, "polyfilter NullSync top grid", nullptr, true)) return false;
    if (base_changed && !Save_Grid_Logged(&base, base_file, "polyfilter NullSync base grid", nullptr, true)) return false;
    Devavu_Say("NullSync " + Unit + " Nodes=" + std::to_string(count));
    return true;
}
