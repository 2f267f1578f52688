#pragma once
// The section commands (80, 155, 236, 314, 346, 449, 470, 513, 722, 761, 789, 851, 853, 855,
// 857): one row running the executor's section step, which TSection_Compiler fills; the
// projected sections (79, 152, 235, 344, 448, 466, 511, 716, 760, 788, 858, 861, 863, 865):
// one row running the executor's projected-section step, which TProSect_Compiler fills; the
// location map (1013, a map output drawn by TLocationMap_Compiler), the seismic-line map (671,
// a map output drawn by TGU_SeisMap) and the local-origin dialog (457). The profile commands
// (78, 151, 191, 234, 304, 305, 343, 447, 465, 510, 715, 759, 787) run the executor's profile
// step, which TProfile_Compiler fills.

struct TFamily_Registrar;
class TCommand_Registry;
struct TExecutor_Services;

namespace Section_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Section_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Executor_Services(TExecutor_Services& Services);
}
