#pragma once
// The map content commands: 874 draws the project's faults as a map; 1044 draws a blue square and the PERI2D peripherals round it, the
// peripherals' own test map. Install_Extra_Compilers makes the fault map the "FAULT_MAP"
// extra and the peripherals compiler the "2D_PERIPHERALS" extra of maps, charts and location maps,
// and the project's faults the "3D_FAULTS" extra of scenes.

struct TFamily_Registrar;
class TCommand_Registry;
struct TExecutor_Services;

namespace Map_Content_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Map_Content_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
// The fault map and the 3D faults the executor draws after the commands that make faults.
void Install_Executor_Services(TExecutor_Services& Services);
}
