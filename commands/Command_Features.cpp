#include "commands/Command_Features.h"

#include "commands/Command_Registry.h"
#include "settings/Settings.h"

bool Command_Has_Feature(int Command, TCommand_Feature Feature)
{
    return Command_Registry().Features_Of(Command).Has(Feature);
}

std::vector<int> Commands_With_Feature(TCommand_Feature Feature)
{
    std::vector<int> out;
    for (int n : Command_Registry().Declared_Commands())
        if (Command_Has_Feature(n, Feature)) out.push_back(n);
    return out;
}

std::string Point_Map_Column_Kind(int Command)
{
    static const std::vector<int> multivar = {89, 134, 531, 738, 972, 1018};
    static const std::vector<int> dips = {188, 191, 845};
    static const std::vector<int> map = {807, 842, 1050};
    static const std::vector<int> gt = {324, 325};
    if (In_Int_Array(Command, multivar)) return "MULTIVAR";
    if (In_Int_Array(Command, dips)) return "DIPS";
    if (In_Int_Array(Command, map)) return "MAP";
    if (Command_Has_Feature(Command, TCommand_Feature::Symbol_Map_Columns)) return "SYMAP";
    if (In_Int_Array(Command, gt)) return "MAP";
    if (Command == 596) return "RES2D";
    if (Command_Has_Slice_Index_Map(Command) || Command_Has_Companion_Location_Map(Command)) return "SYMAP";
    return std::string();
}

bool Command_Allows_Grid_Export(int Command)
{
    static const std::vector<int> no_export = {249, 703, 985, 997, 441, 476, 567, 563};
    return !In_Int_Array(Command, no_export);
}

bool Command_Allows_Faulted_Grids(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Faulted_Grids);
}

bool Command_Allows_Faulted_Contours(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Faulted_Contours);
}

bool Command_Allows_Faulted_Solids(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Faulted_Solids);
}

bool Is_Map_Extras_Command(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Map_Extras);
}

bool Is_3D_Extras_Command(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Scene_Extras);
}

bool Is_Profile_Options_Command(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Profile_Options);
}

bool Command_Has_Faulting_Page(int Command)
{
    return Command_Allows_Faulted_Grids(Command) || Command_Allows_Faulted_Contours(Command) ||
           Command_Allows_Faulted_Solids(Command) || Is_Map_Extras_Command(Command) ||
           Is_3D_Extras_Command(Command) || Is_Profile_Options_Command(Command);
}

bool Command_Allows_Map_Background(int Command)
{
    static const std::vector<int> l = {355, 356, 526, 1004};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Border(int Command)
{
    static const std::vector<int> l = {58, 161, 202};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Boremap(int Command)
{
    static const std::vector<int> l = {58, 93, 161, 202};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Infra_Map(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 358};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Axis_Labels(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 769};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Files(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 769};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Peripherals(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Point_Map(int Command)
{
    return !Point_Map_Column_Kind(Command).empty();
}

bool Command_Allows_2D_Polygons(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 522, 537};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_PLS_Map(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 538};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Fault_Map(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_2D_Fault_Map);
}

bool Command_Allows_2D_Background(int Command)
{
    static const std::vector<int> l = {58, 355, 356};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Map_2D_Files(int Command)
{
    return Command != 58;
}

bool Command_Allows_2D_Logs(int Command)
{
    static const std::vector<int> l = {63, 465, 466, 470, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_Annotation(int Command)
{
    return Command != 63;
}

bool Command_Allows_2D_Grid_Profile(int Command)
{
    static const std::vector<int> l = {63, 305, 314, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Parallel_Profiles(int Command)
{
    static const std::vector<int> l = {78, 151, 191, 234, 304, 305, 343, 447, 465, 510, 715, 759, 787};
    return In_Int_Array(Command, l);
}

bool Command_Allows_2D_Infra_Slice(int Command)
{
    static const std::vector<int> l = {63, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_2D_Files(int Command)
{
    return Command != 769;
}

bool Command_Allows_Slice_Peripherals(int Command)
{
    static const std::vector<int> l = {161, 197, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_Border(int Command)
{
    static const std::vector<int> l = {161, 197, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Section_2D_Files(int Command)
{
    return Command != 769;
}

bool Command_Has_Slice_Index_Map(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Slice_Index_Map);
}

bool Command_Has_Companion_Location_Map(int Command)
{
    static const std::vector<int> l = {76, 149, 232, 289, 312, 339, 440, 505, 698, 753, 754, 755, 767, 784};
    return In_Int_Array(Command, l);
}

bool Command_Allows_2D_Strip_Map(int Command)
{
    return Command_Allows_Parallel_Profiles(Command);
}

bool Command_Allows_Profile_Swath(int Command)
{
    static const std::vector<int> l = {78, 151, 234, 343, 447, 465, 510, 759, 787};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Log_Projection(int Command)
{
    return !Command_Allows_Profile_Swath(Command);
}

bool Command_Allows_Unwind_Projection(int Command)
{
    return Command == 769;
}

bool Command_Forces_Vertical_Log(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Vertical_Logs);
}

bool Command_Allows_Collar_Distances(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_Collar_Distances);
}

bool Command_Allows_Snip(int Command)
{
    static const std::vector<int> l = {465, 466, 470, 769, 770};
    return Command_Allows_2D_Logs(Command) || In_Int_Array(Command, l);
}

bool Command_Shows_Snip_Warning(int Command)
{
    static const std::vector<int> l = {470, 754, 851};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Surface_Fence(int Command)
{
    static const std::vector<int> l = {289, 312};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Chart_Extras(int Command)
{
    static const std::vector<int> l = {1081, 1082, 1090, 1100};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Chart_2D_Files(int Command)
{
    return Command != 745;
}

bool Command_Allows_Border_Only_Extras(int Command)
{
    static const std::vector<int> l = {324, 325};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Cage(int Command)
{
    return Command != 135;
}

bool Command_Allows_Skirt(int Command)
{
    static const std::vector<int> l = {286, 295, 763, 900, 1039, 1058, 1074};
    return In_Int_Array(Command, l);
}

bool Command_Allows_3D_Drape(int Command)
{
    static const std::vector<int> l = {196, 330, 331, 348, 516, 526, 568, 791, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Float(int Command)
{
    static const std::vector<int> l = {196, 330, 331, 348, 516, 526, 568, 791};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Infra(int Command)
{
    static const std::vector<int> l = {255, 256, 270, 284, 285, 292, 302, 321, 348, 357, 683, 686, 712, 791, 818, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Legend(int Command)
{
    static const std::vector<int> l = {526, 806, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Model_Legend(int Command)
{
    static const std::vector<int> l = {76, 81, 149, 156, 160, 363, 440, 450, 460, 469, 753, 754, 755, 757, 767, 1022};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Points(int Command)
{
    static const std::vector<int> l = {133, 194, 215, 220, 226, 291, 298, 299, 348, 693, 719, 825, 846, 906, 975, 979, 994};
    return In_Int_Array(Command, l);
}

bool Command_Allows_3D_Files(int Command)
{
    return Command != 1061 && Command_Has_3D_Extras(Command);
}

bool Command_Allows_3D_Logs(int Command)
{
    static const std::vector<int> l = {255, 256, 284, 285, 292, 302, 307, 321, 348, 430, 460, 469, 683, 686, 712, 791, 819, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Title(int Command)
{
    static const std::vector<int> l = {900, 902, 905, 907, 1031};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Extras(int Command)
{
    static const std::vector<int> l = {732, 733, 734, 735, 736, 737, 911, 919, 1017};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Output(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_3D_Output);
}

bool Command_Allows_Aquifer_Key(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_Keys);
}

bool Command_Allows_Constant_Key(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_Keys);
}

bool Command_Allows_Lith_Key(int Command)
{
    static const std::vector<int> kept = {93, 443, 446, 452};
    return In_Int_Array(Command, kept) || !Command_Has_Feature(Command, TCommand_Feature::No_Keys);
}

bool Command_Allows_Strat_Keys(int Command)
{
    static const std::vector<int> kept = {93, 238, 758, 764};
    return In_Int_Array(Command, kept) || !Command_Has_Feature(Command, TCommand_Feature::No_Keys);
}

bool Command_Allows_Symbol_Key(int Command)
{
    static const std::vector<int> l = {134, 531, 738, 972, 1009, 1018, 1044, 1083};
    return In_Int_Array(Command, l);
}

bool Command_Allows_North_Arrow(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_North_Arrow);
}

bool Command_Allows_Scale_Bar(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_Scale_Bar);
}

bool Command_Has_ColorKey_Scheme(int Command)
{
    static const std::vector<int> l = {447, 448, 449, 465, 466, 470, 759, 760, 761, 851, 865};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Color_Key(int Command)
{
    return Command_Has_ColorKey_Scheme(Command) || Command_Has_Feature(Command, TCommand_Feature::Color_Key);
}

bool Command_Uses_Vertical_Exaggeration(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Vertical_Exaggeration);
}

bool Command_Has_2D_Grid_Map(int Command)
{
    static const std::vector<int> l = {900, 902};
    return Not_In_Int_Array(Command, l);
}

bool Command_Grid_Map_Is_Optional(int Command)
{
    static const std::vector<int> l = {162, 300};
    return Not_In_Int_Array(Command, l);
}

bool Command_3D_Grid_Is_Optional(int Command)
{
    return Command != 900;
}

bool Command_Allows_Contour_Smoothing(int Command)
{
    return Command != 743;
}

bool Command_Allows_Grid_Cells(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_Grid_Cells);
}

bool Command_Allows_Grid_Vectors(int Command)
{
    static const std::vector<int> more = {255, 256, 257, 270, 285};
    return !Command_Has_Feature(Command, TCommand_Feature::No_Grid_Cells) && Not_In_Int_Array(Command, more);
}

bool Command_Allows_Flat_Surface(int Command)
{
    (void)Command;
    return true;
}

bool Command_Allows_Solid_Volumetrics(int Command)
{
    static const std::vector<int> l = {194, 347, 514, 688, 693, 730, 790, 814, 846};
    return In_Int_Array(Command, l);
}

bool Command_3D_Solid_Is_Mandatory(int Command)
{
    static const std::vector<int> l = {194, 693, 906};
    return In_Int_Array(Command, l);
}

bool Command_Forces_3D_Solid_Diagram(int Command)
{
    static const std::vector<int> l = {363, 693};
    return In_Int_Array(Command, l);
}

bool Command_Forces_3D_Solid_Scene(int Command)
{
    return Command == 194;
}

bool Command_Allows_Omit_Ranges(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Palette_Intervals(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Shaded_Relief(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_Block_Color_Scheme(int Command)
{
    static const std::vector<int> l = {450, 825, 875};
    return Not_In_Int_Array(Command, l);
}

bool Command_Hides_Voxel_Page(int Command)
{
    return Command == 825;
}

bool Command_Block_Tabs_Filter_Only(int Command)
{
    return Command == 450;
}

bool Command_Has_Dip_Gridding(int Command)
{
    static const std::vector<int> l = {160, 753, 755, 757, 758, 759, 760, 761, 763, 764};
    return In_Int_Array(Command, l);
}

bool Command_Has_Azimuth_Convention(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Azimuth_Convention);
}

bool Command_Has_Inclination_Convention(int Command)
{
    static const std::vector<int> l = {772, 773, 774, 775, 776, 1017};
    return In_Int_Array(Command, l);
}

bool Command_Is_Animation(int Command)
{
    static const std::vector<int> l = {162, 300, 900, 902, 905, 907, 1031};
    return In_Int_Array(Command, l);
}

bool Command_Has_Survey_Output(int Command)
{
    static const std::vector<int> l = {100, 133};
    return In_Int_Array(Command, l);
}

bool Command_Has_Map_Output_Options(int Command)
{
    return Command != 682;
}

bool Command_Has_Grid_Export_Shell(int Command)
{
    static const std::vector<int> l = {249, 441, 476, 563, 567, 703, 985, 997};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Grid_Statistics(int Command)
{
    static const std::vector<int> l = {523, 842, 845, 1001, 1043, 1050};
    return In_Int_Array(Command, l);
}

bool Command_Has_3D_Group_Name(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::No_3D_Group_Name);
}

bool Command_Allows_HyperMap(int Command)
{
    return Command == 93;
}

bool Command_Has_Shape_Null_Options(int Command)
{
    static const std::vector<int> l = {829, 943, 945, 946, 948, 949};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Label_Images(int Command)
{
    static const std::vector<int> l = {898, 909};
    return Not_In_Int_Array(Command, l);
}

bool Command_Labels_Slice_Coordinates(int Command)
{
    return Command == 68;
}

bool Command_Is_Not_2D_Animation(int Command)
{
    static const std::vector<int> l = {162, 300};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Setup_Page(int Command)
{
    static const std::vector<int> l = {70, 900, 902, 905, 907, 909, 913, 940, 1031, 1099};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Exact_Time_Filter(int Command)
{
    static const std::vector<int> l = {545, 546, 547, 548, 549};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_Column_Page(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Column_Page);
}

bool Command_Has_XY_Column_Page(int Command)
{
    static const std::vector<int> l = {89, 134, 531, 738, 1018, 1019};
    return In_Int_Array(Command, l);
}

bool Command_Shows_Terrain_Notice(int Command)
{
    static const std::vector<int> l = {144, 372, 377, 380, 383, 384, 385, 386, 387, 388, 389, 413};
    return In_Int_Array(Command, l);
}

bool Command_Abstract_Docks_Left(int Command)
{
    return Command_Has_Feature(Command, TCommand_Feature::Abstract_Docks_Left);
}

bool Command_Is_Searchable(int Command)
{
    return !Command_Has_Feature(Command, TCommand_Feature::Not_Searchable);
}

bool Command_Runs_From_Launcher(int Command)
{
    static const std::vector<int> l = {533, 731, 965, 999};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Location_Map_Page(int Command)
{
    static const std::vector<int> l = {753, 754};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Group_Name(int Command)
{
    return Command_Has_3D_Group_Name(Command);
}

bool Command_Allows_Shape_Type(int Command)
{
    return Command_Has_Shape_Null_Options(Command);
}
