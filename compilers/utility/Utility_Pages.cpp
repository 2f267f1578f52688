// The option pages, feature flags and input columns of the Utility commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/utility/Utility_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Utility_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({58}, {
        {.Title = "Input File", .Primary = "VN2D_PROJ", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D"},
        {.Title = "New Projection", .Frame = F_Projection, .Parameter = "VN2D_PROJ"},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({480}, {
        {.Title = "Input", .Frame = F_Moolah},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({801}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TIME_MERGE"},
        {.Title = "Options", .Frame = F_Time_Merge},
    });
    Registry.Declare_Pages({875}, {
        {.Title = "Input", .Frame = F_GeoMap_Input},
        {.Title = "Output Solid", .Primary = "GEOMAP", .Secondary = "OUTPUT_SOLID", .Frame = F_Output_File,
         .Parameter = "MODEL:Polygon Solid"},
        {.Title = "Solid Dimensions", .Frame = F_Solid_Dimensions},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({885}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CONVEX_HULL"},
        {.Title = "Options", .Frame = F_Convex_Hull},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Vertex Table", .Frame = M_Ledger_Output,
         .Parameter = "CONVEXHULL"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({888}, {
        {.Title = "Input", .Frame = F_GeoMap_Input},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({1023}, {
        {.Title = "Options", .Frame = F_Tdata_TemProx},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({58},
        No_2D_Fault_Map | No_Keys | Color_Key | Vertical_Exaggeration | Abstract_Docks_Left | No_2D_Border |
        No_2D_Boremap | No_2D_Infra_Map | No_2D_Axis_Labels | No_2D_Files | No_2D_Peripherals | No_2D_Polygons |
        No_2D_PLS_Map | No_2D_Background | No_Map_2D_Files);
    Registry.Declare_Features({480}, Abstract_Docks_Left | Not_Searchable);
    Registry.Declare_Features({801, 885}, Abstract_Docks_Left);
    Registry.Declare_Features({875}, Scene_Extras | No_Block_Color_Scheme);

    Registry.Declare_Columns({801}, {.Kind = uimValue});
    Registry.Declare_Columns({885}, {.Kind = uimXY});
}

}  // namespace Utility_Commands
