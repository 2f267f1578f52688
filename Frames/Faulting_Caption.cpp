/*
 * Pairs six command predicates with one saved switch each and ORs the pairs, so a single pair that
 * holds turns the caption on.
 */
#include "Frames/Faulting_Caption.h"

#include "commands/Command_Features.h"
#include "settings/Settings.h"

std::string Faulting_Caption(int Command)
{
    // Each predicate stands before its read, so the switch of a use that the command lacks is
    // neither read nor created.
    const bool on = (Command_Allows_Faulted_Grids(Command) && Read_Opt_Bool("GRIDDING", "FAULTED", false)) ||
                    (Command_Allows_Faulted_Contours(Command) && Read_Opt_Bool("MODPLOT", "USE_FAULTS", false)) ||
                    (Command_Allows_Faulted_Solids(Command) && Read_Opt_Bool("MOD", "FAULTED", false)) ||
                    (Is_Map_Extras_Command(Command) && Read_Opt_Bool("EXTRAS", "FAULT_MAP", false)) ||
                    (Is_3D_Extras_Command(Command) && Read_Opt_Bool("EXTRAS", "3D_FAULTS", false)) ||
                    (Is_Profile_Options_Command(Command) && Read_Opt_Bool("PROFILE_OPTIONS", "INCLUDE_FAULTS", false));
    return on ? "Faulting (On)" : "Faulting (Off)";
}
