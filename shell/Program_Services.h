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
// the 2D document's standby, the playlist report's capture, the grid morph's frame launcher and
// the solid estimators that are built. The diagram coordinate dialog and the legend options editor
// belong to later units: until then they report "Error: ... is not built yet." and answer as
// cancelled.

void Install_Program_Services();

// The command families, each registering its rows by number; a number claimed twice raises
// and stops the start-up. Called by Install_Program_Services.
void Register_Program_Commands();
