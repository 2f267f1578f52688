#pragma once
// The map content commands: 1044 draws a blue square and the PERI2D peripherals round it, the
// peripherals' own test map. Install_Extra_Compilers makes the peripherals compiler the
// "2D_PERIPHERALS" extra of maps, charts and location maps.

class TCommand_Registry;

namespace Map_Content_Commands {
void Register_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
}
