#pragma once
// The program's start and end: the environment (DNA) from the command line, the configuration
// folder, the progress window as the program logger, the settings and folder checks, one
// running copy per executable path, the services every library asks for, the long-lived
// modules (icons, the borehole database module, the data dictionary) and the main window; then
// the event loop and the way back. "--help" and "--version" print and end before any of it.
// The two legacy-converter names end at once. SIGTERM and SIGINT close the main window as the
// user would, so a session's end keeps the settings.

#include <string>
#include <vector>

// The one start-up install routine: every hook a lower library declares gets the program's own
// service and window (Install_Program_Services, then Install_Program_Windows, then the hooks
// that reach the main window). Runs at every start, interactive or batch, before any command.
void Install_Startup_Services();

// Creates DNA, the configuration folder, the progress window and the settings, then the
// folder checks; false when the start ends here (registration or diagnosis run).
bool Create_Program_Environment(const std::vector<std::string>& Arguments);

// The whole run of the program; the exit status.
int Run_Vantrel(int argc, char** argv);
