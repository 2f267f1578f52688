#pragma once
// The Borehole Manager's commands: 59 the total-depth check (report "Undefined.txt" in the
// project folder, shown in the text report window unless the run is a batch run) and 120 the
// boreholes' Location records into the main window's datasheet; 660 saves the datasheet it runs
// on to its file.

#include <string>
#include <vector>

class TCommand_Registry;

// Command 59: the check over the boreholes of "GENERAL" "BOREHOLES_TO_INCLUDE" (default 1),
// written to the project folder. False when the project is not open or the file cannot be
// written.
bool Run_Total_Depth_Check();

namespace Borehole_Manager_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
