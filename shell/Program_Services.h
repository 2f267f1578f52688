#pragma once
// The one routine that wires the program: every hook a lower library declares for a service of a
// higher one gets the program's own implementation, before any command runs, interactive or
// batch. The implementations live with the data they serve (the project's lookup, type and
// fault tables in database/ and gridding/, command features and dialogs in commands/, the
// project's units in settings/); this unit only connects them. Tests may install fakes after
// it, in the same hooks.
//
// The windows of the ui libraries are installed apart (shell/ui/Program_Windows.h), so that
// console programs and benchmarks install the services without linking any window.
//
// Installed: the 2D document's project tables and message sink, the clipper's polygon tables,
// the directional-gridding sector tables, the grid clip's polygon sources, the map clip's
// polygon source, the contour tables, the colour schemes' type and colour-range tables, the
// colour windows' colour-name table, the
// grid-map command features and fault source, the fault-properties dialogs, the unit-map types,
// the system lookup tables of the colour texts, and the project's output units that new grids,
// solids and diagrams take; the coordinate services, the fault hooks, the unit-map renderer
// the 2D document's standby, the playlist report's capture and the solid estimators that are
// built; each command family installs its own hooks through its Register_Family. The diagram coordinate dialog and the legend options editor
// belong to later units: until then they report "Error: ... is not built yet." and answer as
// cancelled.

void Install_Program_Services();

#include "commands/Family_Registrar.h"

#include <vector>

// The command families in registration order, one line each. A family registers its rows by
// number (a number claimed twice raises and stops the start-up) with their pages, features and
// columns, and, when the program installs its hooks, the services it serves them; its windows
// register apart, from its ui library (shell/ui/Compiler_Windows.cpp).
struct TProgram_Family {
    const char* Name;
    TRegister_Family Register;
};
const std::vector<TProgram_Family>& Program_Families();

// Only the command table of every family, for callers that install no hooks (tests, tools).
// Install_Program_Services registers the families itself, hooks and all.
void Register_Program_Commands();
