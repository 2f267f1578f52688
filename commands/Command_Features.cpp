/*
 * Answers questions about a command number from the feature flags its family declared, looked up
 * afresh on each call, so installing another registry changes the answers at once. Flag lookups
 * all end in Command_Has_Feature. Flags work in two directions: some grant an extra and are
 * returned as they are, while others, mostly named No_ or Not_, withdraw one and are negated. A
 * number with no declared features therefore gets true from the plain negated predicates and false
 * from the plain granting ones. A few predicates combine flags or build on other predicates, so
 * changing one can move several answers.
 */
#include "commands/Command_Features.h"

#include "commands/Command_Registry.h"

// Accepts any number: Features_Of returns an empty flag set for one that declares none, so the
// answer is false rather than an error.
bool Command_Has_Feature(int Command, TCommand_Feature Feature)
{
    return Command_Registry().Features_Of(Command).Has(Feature);
}

namespace {

using F = TCommand_Feature;

bool Has(int Command, TCommand_Feature Feature)
{
    return Command_Has_Feature(Command, Feature);
}

}  // namespace

// Starts from the numbers that declare any aspect, not from the registered rows, so a command
// whose row is not registered yet is still listed. Numbers that declare only pages or columns are
// visited too, but have no flags and drop out. The order is that of Declared_Commands, ascending.
std::vector<int> Commands_With_Feature(TCommand_Feature Feature)
{
    std::vector<int> out;
    for (int n : Command_Registry().Declared_Commands())
        if (Command_Has_Feature(n, Feature)) out.push_back(n);
    return out;
}

// The first match wins, so the order of the tests is the priority when a command carries several
// of these flags. With both Dip_Point_Map and Map_Point_Map, for example, the second test answers
// "DIPS" and "MAP" is never reached.
std::string Point_Map_Column_Kind(int Command)
{
    if (Has(Command, F::Multivar_Point_Map)) return "MULTIVAR";
    if (Has(Command, F::Dip_Point_Map)) return "DIPS";
    if (Has(Command, F::Map_Point_Map)) return "MAP";
    if (Has(Command, F::Symbol_Map_Columns)) return "SYMAP";
    if (Has(Command, F::Res2D_Point_Map)) return "RES2D";
    // Slice index and companion location maps share the "SYMAP" columns, but only as a last
    // resort: a command with Res2D_Point_Map and Slice_Index_Map has already answered "RES2D"
    // above.
    if (Command_Has_Slice_Index_Map(Command) || Command_Has_Companion_Location_Map(Command)) return "SYMAP";
    return std::string();
}

// On unless withdrawn, so a newly declared command offers the export until its family sets
// No_Grid_Export.
bool Command_Allows_Grid_Export(int Command)
{
    return !Has(Command, F::No_Grid_Export);
}

bool Command_Allows_Faulted_Grids(int Command)
{
    return Has(Command, F::Faulted_Grids);
}

bool Command_Allows_Faulted_Contours(int Command)
{
    return Has(Command, F::Faulted_Contours);
}

bool Command_Allows_Faulted_Solids(int Command)
{
    return Has(Command, F::Faulted_Solids);
}

bool Is_Map_Extras_Command(int Command)
{
    return Has(Command, F::Map_Extras);
}

bool Is_3D_Extras_Command(int Command)
{
    return Has(Command, F::Scene_Extras);
}

bool Is_Profile_Options_Command(int Command)
{
    return Has(Command, F::Profile_Options);
}

// True when at least one of the six predicates holds. All six are granting flags, so a command
// without declared features has no such page. A new kind of faulted output has to be added to this
// list as well, or its commands may lack the page.
bool Command_Has_Faulting_Page(int Command)
{
    return Command_Allows_Faulted_Grids(Command) || Command_Allows_Faulted_Contours(Command) ||
           Command_Allows_Faulted_Solids(Command) || Is_Map_Extras_Command(Command) ||
           Is_3D_Extras_Command(Command) || Is_Profile_Options_Command(Command);
}

bool Command_Allows_Map_Background(int Command)
{
    return !Has(Command, F::No_Map_Background);
}

bool Command_Allows_2D_Border(int Command)
{
    return !Has(Command, F::No_2D_Border);
}

bool Command_Allows_2D_Boremap(int Command)
{
    return !Has(Command, F::No_2D_Boremap);
}

bool Command_Allows_2D_Infra_Map(int Command)
{
    return !Has(Command, F::No_2D_Infra_Map);
}

bool Command_Allows_2D_Axis_Labels(int Command)
{
    return !Has(Command, F::No_2D_Axis_Labels);
}

bool Command_Allows_2D_Files(int Command)
{
    return !Has(Command, F::No_2D_Files);
}

bool Command_Allows_2D_Peripherals(int Command)
{
    return !Has(Command, F::No_2D_Peripherals);
}

// Derived from the column kind instead of a flag of its own, so the overlay is offered exactly
// when there is an option section to read its columns from. A new kind added to
// Point_Map_Column_Kind switches this on by itself.
bool Command_Allows_2D_Point_Map(int Command)
{
    return !Point_Map_Column_Kind(Command).empty();
}

bool Command_Allows_2D_Polygons(int Command)
{
    return !Has(Command, F::No_2D_Polygons);
}

bool Command_Allows_2D_PLS_Map(int Command)
{
    return !Has(Command, F::No_2D_PLS_Map);
}

bool Command_Allows_2D_Fault_Map(int Command)
{
    return !Has(Command, F::No_2D_Fault_Map);
}

bool Command_Allows_2D_Background(int Command)
{
    return !Has(Command, F::No_2D_Background);
}

bool Command_Allows_Map_2D_Files(int Command)
{
    return !Has(Command, F::No_Map_2D_Files);
}

bool Command_Allows_2D_Logs(int Command)
{
    return !Has(Command, F::No_2D_Logs);
}

bool Command_Allows_Slice_Annotation(int Command)
{
    return !Has(Command, F::No_Slice_Annotation);
}

bool Command_Allows_2D_Grid_Profile(int Command)
{
    return !Has(Command, F::No_2D_Grid_Profile);
}

bool Command_Allows_Parallel_Profiles(int Command)
{
    return Has(Command, F::Parallel_Profiles);
}

bool Command_Allows_2D_Infra_Slice(int Command)
{
    return !Has(Command, F::No_2D_Infra_Slice);
}

bool Command_Allows_Slice_2D_Files(int Command)
{
    return !Has(Command, F::No_Section_2D_Files);
}

bool Command_Allows_Slice_Peripherals(int Command)
{
    return !Has(Command, F::No_Slice_Peripherals);
}

bool Command_Allows_Slice_Border(int Command)
{
    return !Has(Command, F::No_Slice_Border);
}

bool Command_Allows_Section_2D_Files(int Command)
{
    return !Has(Command, F::No_Section_2D_Files);
}

bool Command_Has_Slice_Index_Map(int Command)
{
    return Has(Command, F::Slice_Index_Map);
}

bool Command_Has_Companion_Location_Map(int Command)
{
    return Has(Command, F::Companion_Location_Map);
}

// Strip maps follow the Parallel_Profiles flag; the two cannot be switched separately.
bool Command_Allows_2D_Strip_Map(int Command)
{
    return Command_Allows_Parallel_Profiles(Command);
}

bool Command_Allows_Profile_Swath(int Command)
{
    return Has(Command, F::Profile_Swath);
}

// The exact opposite of the swath predicate: a command offers one or the other, never both and
// never neither. Without declared features it is log projection.
bool Command_Allows_Log_Projection(int Command)
{
    return !Command_Allows_Profile_Swath(Command);
}

bool Command_Allows_Unwind_Projection(int Command)
{
    return Has(Command, F::Unwind_Projection);
}

bool Command_Forces_Vertical_Log(int Command)
{
    return Has(Command, F::Vertical_Logs);
}

bool Command_Allows_Collar_Distances(int Command)
{
    return !Has(Command, F::No_Collar_Distances);
}

// The Snip flag matters only for commands that set No_2D_Logs, since the others already pass
// through the first test.
bool Command_Allows_Snip(int Command)
{
    return Command_Allows_2D_Logs(Command) || Has(Command, F::Snip);
}

bool Command_Shows_Snip_Warning(int Command)
{
    return Has(Command, F::Snip_Warning);
}

bool Command_Allows_Surface_Fence(int Command)
{
    return !Has(Command, F::No_Surface_Fence);
}

bool Command_Allows_Chart_Extras(int Command)
{
    return !Has(Command, F::No_Chart_Extras);
}

bool Command_Allows_Chart_2D_Files(int Command)
{
    return !Has(Command, F::No_Chart_2D_Files);
}

bool Command_Allows_Border_Only_Extras(int Command)
{
    return !Has(Command, F::No_Border_Only_Extras);
}

bool Command_Allows_3D_Cage(int Command)
{
    return !Has(Command, F::No_3D_Cage);
}

bool Command_Allows_Skirt(int Command)
{
    return Has(Command, F::Skirt);
}

bool Command_Allows_3D_Drape(int Command)
{
    return !Has(Command, F::No_3D_Drape);
}

bool Command_Allows_3D_Float(int Command)
{
    return !Has(Command, F::No_3D_Float);
}

bool Command_Allows_3D_Infra(int Command)
{
    return !Has(Command, F::No_3D_Infra);
}

bool Command_Allows_3D_Legend(int Command)
{
    return !Has(Command, F::No_3D_Legend);
}

bool Command_Has_3D_Model_Legend(int Command)
{
    return !Has(Command, F::No_3D_Model_Legend);
}

bool Command_Allows_3D_Points(int Command)
{
    return Has(Command, F::Scene_Points);
}

// Needs both flags absent: No_3D_Extras turns the files off too, even when No_3D_Files is not set.
bool Command_Allows_3D_Files(int Command)
{
    return !Has(Command, F::No_3D_Files) && Command_Has_3D_Extras(Command);
}

bool Command_Allows_3D_Logs(int Command)
{
    return !Has(Command, F::No_3D_Logs);
}

bool Command_Allows_3D_Title(int Command)
{
    return !Has(Command, F::No_3D_Title);
}

bool Command_Has_3D_Extras(int Command)
{
    return !Has(Command, F::No_3D_Extras);
}

bool Command_Allows_3D_Output(int Command)
{
    return !Has(Command, F::No_3D_Output);
}

bool Command_Allows_Aquifer_Key(int Command)
{
    return !Has(Command, F::No_Keys);
}

bool Command_Allows_Constant_Key(int Command)
{
    return !Has(Command, F::No_Keys);
}

// Lith_Key overrides No_Keys for this key alone. A command with No_Keys and Lith_Key offers the
// lithology key, but not the aquifer, constant or stratigraphy keys; without No_Keys, Lith_Key
// changes nothing.
bool Command_Allows_Lith_Key(int Command)
{
    return Has(Command, F::Lith_Key) || !Has(Command, F::No_Keys);
}

// Same override as for the lithology key, with its own flag, so either key can be kept without the
// other.
bool Command_Allows_Strat_Keys(int Command)
{
    return Has(Command, F::Strat_Keys) || !Has(Command, F::No_Keys);
}

bool Command_Allows_Symbol_Key(int Command)
{
    return Has(Command, F::Symbol_Key);
}

bool Command_Allows_North_Arrow(int Command)
{
    return !Has(Command, F::No_North_Arrow);
}

bool Command_Allows_Scale_Bar(int Command)
{
    return !Has(Command, F::No_Scale_Bar);
}

bool Command_Has_ColorKey_Scheme(int Command)
{
    return Has(Command, F::Color_Key_Scheme);
}

// A colour scheme implies the key, so a family that sets Color_Key_Scheme need not set Color_Key
// as well.
bool Command_Allows_Color_Key(int Command)
{
    return Command_Has_ColorKey_Scheme(Command) || Has(Command, F::Color_Key);
}

bool Command_Uses_Vertical_Exaggeration(int Command)
{
    return Has(Command, F::Vertical_Exaggeration);
}

bool Command_Has_2D_Grid_Map(int Command)
{
    return !Has(Command, F::No_2D_Grid_Map);
}

// Independent of whether there is a grid map at all: a command with No_2D_Grid_Map but no
// Mandatory_Grid_Map still answers true here. Ask Command_Has_2D_Grid_Map for that.
bool Command_Grid_Map_Is_Optional(int Command)
{
    return !Has(Command, F::Mandatory_Grid_Map);
}

bool Command_3D_Grid_Is_Optional(int Command)
{
    return !Has(Command, F::Mandatory_3D_Grid);
}

bool Command_Allows_Contour_Smoothing(int Command)
{
    return !Has(Command, F::No_Contour_Smoothing);
}

bool Command_Allows_Grid_Cells(int Command)
{
    return !Has(Command, F::No_Grid_Cells);
}

// No_Grid_Cells withdraws the vectors together with the cells; No_Grid_Vectors withdraws the
// vectors alone.
bool Command_Allows_Grid_Vectors(int Command)
{
    return !Has(Command, F::No_Grid_Cells) && !Has(Command, F::No_Grid_Vectors);
}

// Holds for every number, declared or not; no flag can withdraw it.
bool Command_Allows_Flat_Surface(int Command)
{
    (void)Command;
    return true;
}

bool Command_Allows_Solid_Volumetrics(int Command)
{
    return Has(Command, F::Solid_Volumetrics);
}

bool Command_3D_Solid_Is_Mandatory(int Command)
{
    return Has(Command, F::Mandatory_3D_Solid);
}

bool Command_Forces_3D_Solid_Diagram(int Command)
{
    return Has(Command, F::Solid_Diagram);
}

bool Command_Forces_3D_Solid_Scene(int Command)
{
    return Has(Command, F::Solid_Scene);
}

bool Command_Allows_Omit_Ranges(int Command)
{
    return !Has(Command, F::No_Omit_Ranges);
}

bool Command_Allows_Palette_Intervals(int Command)
{
    return !Has(Command, F::No_Palette_Intervals);
}

bool Command_Allows_Shaded_Relief(int Command)
{
    return !Has(Command, F::No_Shaded_Relief);
}

bool Command_Has_Block_Color_Scheme(int Command)
{
    return !Has(Command, F::No_Block_Color_Scheme);
}

// Not negated, although the flag is a No_ one, because the question is whether the page is hidden.
// Without declared features the answer is false and the page stays.
bool Command_Hides_Voxel_Page(int Command)
{
    return Has(Command, F::No_Voxel_Page);
}

bool Command_Block_Tabs_Filter_Only(int Command)
{
    return Has(Command, F::Block_Filter_Only);
}

bool Command_Has_Dip_Gridding(int Command)
{
    return Has(Command, F::Dip_Gridding);
}

bool Command_Has_Azimuth_Convention(int Command)
{
    return Has(Command, F::Azimuth_Convention);
}

bool Command_Has_Inclination_Convention(int Command)
{
    return Has(Command, F::Inclination_Convention);
}

// Covers both map and scene animations.
bool Command_Is_Animation(int Command)
{
    return Has(Command, F::Map_Animation) || Has(Command, F::Scene_Animation);
}

bool Command_Has_Survey_Output(int Command)
{
    return Has(Command, F::Survey_Output);
}

bool Command_Has_Map_Output_Options(int Command)
{
    return !Has(Command, F::No_Map_Output_Options);
}

// Reads the same flag as Command_Allows_Grid_Export, so the two always agree.
bool Command_Has_Grid_Export_Shell(int Command)
{
    return !Has(Command, F::No_Grid_Export);
}

bool Command_Allows_Grid_Statistics(int Command)
{
    return Has(Command, F::Grid_Statistics);
}

bool Command_Has_3D_Group_Name(int Command)
{
    return !Has(Command, F::No_3D_Group_Name);
}

bool Command_Allows_HyperMap(int Command)
{
    return Has(Command, F::HyperMap);
}

bool Command_Has_Shape_Null_Options(int Command)
{
    return Has(Command, F::Shape_Null_Options);
}

bool Command_Allows_Label_Images(int Command)
{
    return !Has(Command, F::No_Label_Images);
}

bool Command_Labels_Slice_Coordinates(int Command)
{
    return Has(Command, F::Slice_Coordinate_Labels);
}

// Not the opposite of Command_Is_Animation: a command with only Scene_Animation answers true to
// both, and so does not count as a 2D animation here.
bool Command_Is_Not_2D_Animation(int Command)
{
    return !Has(Command, F::Map_Animation);
}

bool Command_Has_3D_Setup_Page(int Command)
{
    return Has(Command, F::Scene_Setup_Page);
}

bool Command_Allows_Exact_Time_Filter(int Command)
{
    return !Has(Command, F::No_Exact_Time_Filter);
}

bool Command_Has_Column_Page(int Command)
{
    return Has(Command, F::Column_Page);
}

bool Command_Has_XY_Column_Page(int Command)
{
    return Has(Command, F::XY_Column_Page);
}

bool Command_Shows_Terrain_Notice(int Command)
{
    return Has(Command, F::Terrain_Notice);
}

bool Command_Abstract_Docks_Left(int Command)
{
    return Has(Command, F::Abstract_Docks_Left);
}

bool Command_Is_Searchable(int Command)
{
    return !Has(Command, F::Not_Searchable);
}

// Separate from Not_Searchable: a command can be left out of the search and still run from the
// launcher, or the other way round.
bool Command_Runs_From_Launcher(int Command)
{
    return !Has(Command, F::Not_From_Launcher);
}

bool Command_Allows_Location_Map_Page(int Command)
{
    return !Has(Command, F::No_Location_Map_Page);
}

// Forwards to the predicate for the group name, so the output page's row follows No_3D_Group_Name.
bool Command_Allows_3D_Group_Name(int Command)
{
    return Command_Has_3D_Group_Name(Command);
}

// The shape-type choice comes with the null options: one flag, Shape_Null_Options, grants both.
bool Command_Allows_Shape_Type(int Command)
{
    return Command_Has_Shape_Null_Options(Command);
}
