// The option pages, feature flags and input columns of the Borehole Map commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/boremap/Borehole_Map_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Borehole_Map_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({93}, {
        {.Title = "Boreholes", .Primary = "BOREHOLE_MAP", .Frame = F_Which_Boreholes},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbol Options", .Frame = M_Bore_Map},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Surface Contours", .Tab_Type = 1,
         .Primary = "BOREHOLE_MAP", .Secondary = "SURFACE_CONTOURS", .Frame = M_BhMap_Grid,
         .Condition = TOmit_Condition::Omit_Off},
        Method_Entry(TPage_Method::Add_Map_Options, TOmit_Condition::Omit_Off),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({93},
        Faulted_Grids | Faulted_Contours | Map_Extras | No_Keys | Color_Key | No_2D_Boremap | Lith_Key | Strat_Keys |
        HyperMap);
}

}  // namespace Borehole_Map_Commands
