#pragma once
// The program's start and end: the environment (DNA) from the command line, the configuration
// folder, the progress window as the program logger, the settings and folder checks, one
// running copy per executable path, the services every library asks for, the long-lived
// modules (icons, the borehole database module, the data dictionary) and the main window; then
// the event loop and the way back. "--help" and "--version" print and end before any of it.
// The two legacy-converter names end at once. SIGTERM and SIGINT close the main window as the
// user would, so a session's end keeps the settings.

#include <memory>
#include <string>
#include <vector>

// The one start-up install routine: every hook a lower library declares gets the program's own
// service and window (Install_Program_Services, then Install_Program_Windows, then the hooks
// that reach the main window). Runs at every start, interactive or batch, before any command.
void Install_Startup_Services();

class TVN;
class Tdmf;
class TdmDict;

// The long-lived modules of the run: the icon module, the borehole database module (the
// project database and opener) and the data dictionary; freed in the reverse order.
class TProgram_Modules {
public:
    TProgram_Modules();
    ~TProgram_Modules();
    TProgram_Modules(const TProgram_Modules&) = delete;
    TProgram_Modules& operator=(const TProgram_Modules&) = delete;

private:
    std::unique_ptr<Tdmf> Dmf;
    std::unique_ptr<TdmDict> Dict;
};

// The main window of the run, made the program's main window (Main_Window()); its pages install
// the hooks that reach them (the history as the logger, the Playlist page, the docks).
std::unique_ptr<TVN> Open_Main_Window();

// Creates DNA, the configuration folder, the progress window and the settings, then the
// folder checks; false when the start ends here (registration or diagnosis run).
bool Create_Program_Environment(const std::vector<std::string>& Arguments);

// The whole run of the program; the exit status.
int Run_Vantrel(int argc, char** argv);
