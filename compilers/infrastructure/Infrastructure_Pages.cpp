// The option pages, feature flags and input columns of the Infrastructure commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/infrastructure/Infrastructure_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Infrastructure_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({357}, {
        {.Title = "Infrastructure Options", .Frame = F_Infrastructure, .Parameter = "3D_INFRASTRUCTURE"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({358}, {
        {.Title = "Infrastructure", .Frame = F_Infrastructure, .Parameter = "MAP_INFRASTRUCTURE"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({357}, Scene_Extras | No_3D_Group_Name | No_3D_Infra);
    Registry.Declare_Features({358}, Map_Extras | No_Keys | No_2D_Infra_Map);
}

}  // namespace Infrastructure_Commands
