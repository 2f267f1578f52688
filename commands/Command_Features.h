#pragma once
// Which optional extras, keys, peripherals and pages each command offers. Predicates over the
// command number, not stored in the catalogue: the option-page builders and the producers that
// draw a feature ask the same predicate, so what the user can switch on is what gets drawn. The
// feature flags that the commands' families declare (TCommand_Feature) are read from the
// installed command registry; the predicates add their own rules. Callable from any thread once
// the start-up has installed the registry.

#include "commands/Command_Declarations.h"

#include <string>
#include <vector>

bool Command_Allows_Faulted_Grids(int Command);
bool Command_Allows_Faulted_Contours(int Command);
bool Command_Allows_Faulted_Solids(int Command);
bool Is_Map_Extras_Command(int Command);
bool Is_3D_Extras_Command(int Command);
bool Is_Profile_Options_Command(int Command);
bool Command_Has_Faulting_Page(int Command);
bool Command_Allows_Map_Background(int Command);
bool Command_Allows_2D_Border(int Command);
bool Command_Allows_2D_Boremap(int Command);
bool Command_Allows_2D_Infra_Map(int Command);
bool Command_Allows_2D_Axis_Labels(int Command);
bool Command_Allows_2D_Files(int Command);
bool Command_Allows_2D_Peripherals(int Command);
bool Command_Allows_2D_Point_Map(int Command);
bool Command_Allows_2D_Polygons(int Command);
bool Command_Allows_2D_PLS_Map(int Command);
bool Command_Allows_2D_Fault_Map(int Command);
bool Command_Allows_2D_Background(int Command);
bool Command_Allows_Map_2D_Files(int Command);
bool Command_Allows_2D_Logs(int Command);
bool Command_Allows_Slice_Annotation(int Command);
bool Command_Allows_2D_Grid_Profile(int Command);
bool Command_Allows_Parallel_Profiles(int Command);
bool Command_Allows_2D_Infra_Slice(int Command);
bool Command_Allows_Slice_2D_Files(int Command);
bool Command_Allows_Slice_Peripherals(int Command);
bool Command_Allows_Slice_Border(int Command);
bool Command_Allows_Section_2D_Files(int Command);
bool Command_Has_Slice_Index_Map(int Command);
bool Command_Has_Companion_Location_Map(int Command);
bool Command_Allows_2D_Strip_Map(int Command);
bool Command_Allows_Profile_Swath(int Command);
bool Command_Allows_Log_Projection(int Command);
bool Command_Allows_Unwind_Projection(int Command);
bool Command_Forces_Vertical_Log(int Command);
bool Command_Allows_Collar_Distances(int Command);
bool Command_Allows_Snip(int Command);
bool Command_Shows_Snip_Warning(int Command);
bool Command_Allows_Surface_Fence(int Command);
bool Command_Allows_Chart_Extras(int Command);
bool Command_Allows_Chart_2D_Files(int Command);
bool Command_Allows_Border_Only_Extras(int Command);
bool Command_Allows_3D_Cage(int Command);
bool Command_Allows_Skirt(int Command);
bool Command_Allows_3D_Drape(int Command);
bool Command_Allows_3D_Float(int Command);
bool Command_Allows_3D_Infra(int Command);
bool Command_Allows_3D_Legend(int Command);
bool Command_Has_3D_Model_Legend(int Command);
bool Command_Allows_3D_Points(int Command);
bool Command_Allows_3D_Files(int Command);
bool Command_Allows_3D_Logs(int Command);
bool Command_Allows_3D_Title(int Command);
bool Command_Has_3D_Extras(int Command);
bool Command_Allows_3D_Output(int Command);
bool Command_Allows_Aquifer_Key(int Command);
bool Command_Allows_Constant_Key(int Command);
bool Command_Allows_Lith_Key(int Command);
bool Command_Allows_Strat_Keys(int Command);
bool Command_Allows_Symbol_Key(int Command);
bool Command_Allows_North_Arrow(int Command);
bool Command_Allows_Scale_Bar(int Command);
bool Command_Has_ColorKey_Scheme(int Command);
bool Command_Allows_Color_Key(int Command);
bool Command_Uses_Vertical_Exaggeration(int Command);
bool Command_Has_2D_Grid_Map(int Command);
bool Command_Grid_Map_Is_Optional(int Command);
bool Command_3D_Grid_Is_Optional(int Command);
bool Command_Allows_Contour_Smoothing(int Command);
bool Command_Allows_Grid_Cells(int Command);
bool Command_Allows_Grid_Vectors(int Command);
bool Command_Allows_Flat_Surface(int Command);
bool Command_Allows_Solid_Volumetrics(int Command);
bool Command_3D_Solid_Is_Mandatory(int Command);
bool Command_Forces_3D_Solid_Diagram(int Command);
bool Command_Forces_3D_Solid_Scene(int Command);
bool Command_Allows_Omit_Ranges(int Command);
bool Command_Allows_Palette_Intervals(int Command);
bool Command_Allows_Shaded_Relief(int Command);
bool Command_Has_Block_Color_Scheme(int Command);
bool Command_Hides_Voxel_Page(int Command);
bool Command_Block_Tabs_Filter_Only(int Command);
bool Command_Has_Dip_Gridding(int Command);
bool Command_Has_Azimuth_Convention(int Command);
bool Command_Has_Inclination_Convention(int Command);
bool Command_Is_Animation(int Command);
bool Command_Has_Survey_Output(int Command);
bool Command_Has_Map_Output_Options(int Command);
bool Command_Has_Grid_Export_Shell(int Command);
bool Command_Allows_Grid_Statistics(int Command);
bool Command_Has_3D_Group_Name(int Command);
bool Command_Allows_HyperMap(int Command);
bool Command_Has_Shape_Null_Options(int Command);
bool Command_Allows_Label_Images(int Command);
bool Command_Labels_Slice_Coordinates(int Command);
bool Command_Is_Not_2D_Animation(int Command);
bool Command_Has_3D_Setup_Page(int Command);
bool Command_Allows_Exact_Time_Filter(int Command);
bool Command_Has_Column_Page(int Command);
bool Command_Has_XY_Column_Page(int Command);
bool Command_Shows_Terrain_Notice(int Command);
bool Command_Abstract_Docks_Left(int Command);
bool Command_Is_Searchable(int Command);
bool Command_Runs_From_Launcher(int Command);
// Whether the location-map page shows beside a fence, section or profile location page.
bool Command_Allows_Location_Map_Page(int Command);
// Output pages: the 3D output page's "Group Name:" row, and the shape-type choice of the
// shapefile export pages.
bool Command_Allows_3D_Group_Name(int Command);
bool Command_Allows_Shape_Type(int Command);
// The option section whose "X_COLUMN" and "Y_COLUMN" keys hold the columns of the command's
// point-symbol overlay: "MULTIVAR", "DIPS", "MAP", "SYMAP", "RES2D", or empty.
std::string Point_Map_Column_Kind(int Command);

// Whether a command's input/output file page offers the grid export of what it writes.
bool Command_Allows_Grid_Export(int Command);

// Names the option-page assembly uses for two of the predicates above.
inline bool Command_Has_Data_Columns(int Command) { return Command_Has_Column_Page(Command); }
inline bool Command_Has_Terrain_Notice(int Command) { return Command_Shows_Terrain_Notice(Command); }

// The declared flags of the installed command registry: whether a command has one, and every
// number that has it, ascending.
bool Command_Has_Feature(int Command, TCommand_Feature Feature);
std::vector<int> Commands_With_Feature(TCommand_Feature Feature);
