#pragma once
// The fence diagram commands (76, 149, 232, 289, 312, 339, 440, 505, 698, 755, 767, 784): one
// row running the executor's fence step, which TMake_Fence_Object fills.

struct TFamily_Registrar;
class TCommand_Registry;
struct TExecutor_Services;

namespace Fence_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Fence_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Executor_Services(TExecutor_Services& Services);
}
