// The option pages, feature flags and input columns of the Map Content commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/mapcontent/Map_Content_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Map_Content_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({217}, {
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({874}, {
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({1044}, {
        {.Title = "Peripherals", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "2D_PERIPHERALS", .Frame = F_Peri2D,
         .Parameter = "PERI2D"},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({217}, Scene_Extras);
    Registry.Declare_Features({874}, Map_Extras | No_2D_Fault_Map);
    Registry.Declare_Features({1044}, Color_Key | Not_Searchable | Symbol_Key);
}

}  // namespace Map_Content_Commands
