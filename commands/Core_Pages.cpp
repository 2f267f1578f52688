// The option pages, feature flags and input columns of the Core commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "commands/Core_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Core_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({66}, {
        {.Title = "Iso-Levels", .Frame = F_Animation_Isolevel},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    Registry.Declare_Pages({68}, {
        {.Title = "Reveal Options", .Frame = F_Animation_Reveal},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    Registry.Declare_Pages({69}, {
        {.Title = "Rotation", .Frame = F_Animation_Rotation, .Own_Parameter = true},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    Registry.Declare_Pages({70}, {
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    Registry.Declare_Pages({137}, {
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({153}, {
        {.Title = "Settings", .Frame = F_Vector_PDF},
        {.Title = "Output File", .Primary = "VECTOR_PDF", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "PDF:Adobe PDF (PDF)"},
    });
    Registry.Declare_Pages({154}, {
        {.Title = "Options", .Frame = F_Palette, .Parameter = "MODPLOT_TEMPORARY"},
    });
    Registry.Declare_Pages({185}, {
        {.Title = "Calibration Points", .Frame = F_Three_XY_Points},
    });
    Registry.Declare_Pages({186}, {
        {.Title = "Options", .Frame = F_Digitize_Options},
    });
    Registry.Declare_Pages({190}, {
        {.Title = "Options", .Frame = F_SQL_Statement},
    });
    Registry.Declare_Pages({203}, {
        {.Title = "Input File", .Frame = F_Input_File, .Parameter = "DXF:DXF (Data eXchange Format)"},
        {.Title = "Import Options", .Frame = F_DLG_Import},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({222}, {
        {.Title = "Location Map Options", .Frame = F_LocMap_Options},
        {.Title = "Panel Spacing", .Frame = F_Panel_Spacing},
    });
    Registry.Declare_Pages({288}, {
        {.Title = "Symbols && Labels", .Frame = F_Grid_Editor_Options},
    });
    Registry.Declare_Pages({320}, {
        {.Title = "Decimals", .Frame = F_Decimals, .Parameter = "GRID_AND_BLOCK_STATS"},
    });
    Registry.Declare_Pages({462}, {
        {.Title = "Align", .Frame = F_Log_Align},
    });
    Registry.Declare_Pages({473}, {
        {.Title = "Menu Export", .Frame = F_Menu_Export},
    });
    Registry.Declare_Pages({474}, {
        {.Title = "Menu Import", .Frame = F_Menu_Import},
    });
    Registry.Declare_Pages({475}, {
        {.Title = "Menu Reset", .Frame = F_Menu_Reset},
    });
    Registry.Declare_Pages({530}, {
        {.Title = "Options", .Frame = F_SlideShow},
    });
    Registry.Declare_Pages({533}, {
        {.Title = "Options", .Frame = F_SubList},
    });
    Registry.Declare_Pages({543}, {
        {.Title = "Preferences", .Frame = F_Preferences},
    });
    Registry.Declare_Pages({550}, {
        {.Title = "Endpoints", .Frame = F_Profile_Endpoints},
    });
    Registry.Declare_Pages({551}, {
        {.Title = "Location Map Options", .Frame = F_LocMap_Options},
    });
    Registry.Declare_Pages({552}, {
        {.Title = "Project Coordinates", .Frame = F_Project_Coordinates},
    });
    Registry.Declare_Pages({553}, {
        {.Title = "Project Dimensions", .Frame = F_Project_Dimensions},
    });
    Registry.Declare_Pages({554}, {
        {.Title = "Project Image", .Frame = F_Project_Image},
    });
    Registry.Declare_Pages({556}, {
        {.Title = "Image", .Frame = F_Image, .Parameter = "PROJECT_IMAGE"},
    });
    Registry.Declare_Pages({557}, {
        {.Title = "Project Units", .Frame = F_Project_Units},
    });
    Registry.Declare_Pages({605}, {
        {.Title = "Options", .Frame = F_ZB2D_Options},
    });
    Registry.Declare_Pages({646}, {
        {.Title = "Polygon Table", .Primary = "TABLES", .Secondary = "POLYGON_TABLE", .Frame = F_Single_Table},
        {.Title = "Filter Type", .Frame = F_TY_Poly_Filter},
    });
    Registry.Declare_Pages({667}, {
        {.Title = "Location Map Options", .Frame = F_LocMap_Options},
    });
    Registry.Declare_Pages({731}, {
        {.Title = "Options", .Frame = F_Sound},
    });
    Registry.Declare_Pages({740}, {
        {.Title = "Options", .Frame = F_SQL_Statement},
    });
    Registry.Declare_Pages({747}, {
        {.Title = "Options", .Frame = F_Empty},
    });
    Registry.Declare_Pages({935, 938}, {
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({936}, {
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    Registry.Declare_Pages({937}, {
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({954}, {
        {.Title = "Options", .Frame = F_Fault_Properties},
    });
    Registry.Declare_Pages({961}, {
        {.Title = "Backup Zip file", .Primary = "GENERAL", .Secondary = "ZIP_FILE", .Frame = F_Output_File,
         .Parameter = "ZIP:Zip"},
    });
    Registry.Declare_Pages({962}, {
        {.Title = "Options", .Frame = F_Fault_Properties},
        {.Title = "Elevations", .Frame = F_Min_Max, .Parameter = "FAULTS"},
    });
    Registry.Declare_Pages({965}, {
        {.Title = "Options", .Frame = F_Launch},
    });
    Registry.Declare_Pages({966}, {
        {.Title = "Options", .Frame = F_Playlist_Shortcut},
    });
    Registry.Declare_Pages({969}, {
        {.Title = "Wavefront OBJ Export", .Frame = F_Obj_Export},
    });
    Registry.Declare_Pages({974}, {
        {.Title = "Options", .Frame = F_Bogus_Grain_Size},
    });
    Registry.Declare_Pages({982}, {
        {.Title = "Options", .Frame = F_Color_Table_Maker},
    });
    Registry.Declare_Pages({999}, {
        {.Title = "Copy File", .Frame = F_Copy_File},
    });
    Registry.Declare_Pages({1002}, {
        {.Title = "Settings", .Frame = F_Raster_Scale},
        {.Title = "Output File", .Primary = "ZB2D_TO_PDF", .Secondary = "PDF_FILE_NAME", .Frame = F_Output_File,
         .Parameter = "PDF:Adobe PDF (PDF)"},
    });
    Registry.Declare_Pages({1010}, {
        {.Title = "Options", .Frame = F_Polyline_Export},
    });
    Registry.Declare_Pages({1011}, {
        {.Title = "Options", .Frame = F_Bogus_Lith},
    });
    Registry.Declare_Pages({1021}, {
        {.Title = "Options", .Frame = F_Make_Hyper},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({0, 66, 140, 185, 222, 329, 462, 496, 550, 551, 556, 667, 778, 954, 962, 974, 982, 991,
        1011, 1021},
        Not_Searchable);
    Registry.Declare_Features({9, 10, 11, 26, 27, 33, 35, 36, 54, 530, 866, 892, 929, 1084}, Abstract_Docks_Left);
    Registry.Declare_Features({68}, Slice_Coordinate_Labels);
    Registry.Declare_Features({70}, Not_Searchable | Scene_Setup_Page);
    Registry.Declare_Features({154}, Not_Searchable | No_Omit_Ranges | No_Palette_Intervals | No_Shaded_Relief);
    Registry.Declare_Features({186, 288}, Column_Page | Not_Searchable);
    Registry.Declare_Features({320}, Column_Page | Abstract_Docks_Left | Not_Searchable);
    Registry.Declare_Features({533, 731, 965, 999}, Not_From_Launcher);
    Registry.Declare_Features({646}, Column_Page);
    Registry.Declare_Features({673}, Abstract_Docks_Left | Not_Searchable);
    Registry.Declare_Features({935}, No_Keys | Color_Key);
    Registry.Declare_Features({936},
        No_North_Arrow | Not_Searchable | No_2D_Logs | No_2D_Grid_Profile | No_2D_Infra_Slice);
    Registry.Declare_Features({937}, No_Keys | No_North_Arrow | No_Scale_Bar);
}

}  // namespace Core_Commands
