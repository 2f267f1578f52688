#pragma once
// The grid-export family: the fifteen export commands (259-261, 263, 266, 268, 269, 275-281,
// 1085), each a row that runs Run_Grid_Export with its number and answers its outcome, and the
// executor's automatic export step, which exports a grid just made with GRID_EXPORT EXPORT_CMD.

class TCommand_Registry;
struct TExecutor_Services;

namespace Grid_Export_Commands {
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Grid_Export_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Executor_Services(TExecutor_Services& Services);
}
