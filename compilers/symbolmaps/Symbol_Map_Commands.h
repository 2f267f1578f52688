#pragma once
// The symbol-map family: the symbol map (777), the strike-and-dip map (188, from the datasheet
// or the DIPS DATA_SOURCE file), the datasheet outline written into a polygon table (1012), the
// bar-chart, pie, burst, spider and wind-rose maps (89, 531, 134, 738, 1083) and the circle-gram
// chart (1053). Install_Extra_Compilers makes the symbol map's point drawing the point-symbol
// extra ("2D_POINT_MAP") of the other commands' maps.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Symbol_Map_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
// The family's option pages, feature flags and input columns (in Symbol_Map_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
