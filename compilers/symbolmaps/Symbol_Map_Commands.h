#pragma once
// The symbol-map family: the symbol map (777), the strike-and-dip map (188, from the datasheet
// or the DIPS DATA_SOURCE file) and the datasheet outline written into a polygon table (1012).

class TCommand_Registry;

namespace Symbol_Map_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
