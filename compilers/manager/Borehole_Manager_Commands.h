#pragma once
// The Borehole Manager's commands: 59 the total-depth check (report "Undefined.txt" in the
// project folder, shown in the text report window unless the run is a batch run) and 120 the
// boreholes' Location records into the main window's datasheet; 660 saves the datasheet it runs
// on to its file; 458 and 817 run the Borehole Manager frame's commands through the hooks the
// frame installs; 139 writes the data integrity report; 891 removes the duplicate entries of the tables folder's "ProjectDefaults.ini".

#include "core/TypeDefs.h"

#include <functional>
#include <string>
#include <vector>

struct TFamily_Registrar;
class TCommand_Registry;

// Command 59: the check over the boreholes of "GENERAL" "BOREHOLES_TO_INCLUDE" (default 1),
// written to the project folder. False when the project is not open or the file cannot be
// written.
bool Run_Total_Depth_Check();

// What command 817 passes the frame: the "WELLSTATUS" options and "GENERAL" "BOREHOLES_TO_INCLUDE".
struct TSymbol_Status_Request {
    std::string Term_Field;
    bool Update_Raster = false;
    bool Update_Vector = false;
    bool Use_Defaults = false;
    bool Keep_When_Not_Found = false;
    int Default_Raster = 0;
    Symbol_Rec Default_Vector{};
    int Boreholes_To_Include = 1;
};

// The frame's commands the executor runs; an empty one reports itself as not built.
struct TBorehole_Manager_Command_Hooks {
    std::function<bool()> Locate_Closest_Borehole;
    std::function<bool(const TSymbol_Status_Request&)> UpdateSymbolStatus;
};
// Answers the hooks it replaces.
TBorehole_Manager_Command_Hooks Set_Borehole_Manager_Command_Hooks(TBorehole_Manager_Command_Hooks Hooks);
// The options of command 817 as the settings hold them.
TSymbol_Status_Request Read_Symbol_Status_Request();

namespace Borehole_Manager_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Borehole_Manager_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
