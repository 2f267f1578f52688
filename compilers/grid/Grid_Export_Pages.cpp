// The option pages, feature flags and input columns of the Grid Export commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/grid/Grid_Export_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Grid_Export_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({259, 260, 261, 263, 266, 268, 269, 275, 276, 277, 278, 279, 280, 281}, {
        {.Title = "Options", .Frame = F_Grid_Export},
    });
    Registry.Declare_Pages({267}, {
        {.Title = "Options", .Frame = F_Grid_Export},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Output Options", .Frame = M_Ledger_Output},
    });
    Registry.Declare_Pages({1085}, {
        {.Title = "Options", .Frame = F_Grid_Export},
    });
}

}  // namespace Grid_Export_Commands
