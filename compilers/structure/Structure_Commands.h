#pragma once
// The stereonet commands, charts of the executor: 743 from the datasheet (or the STEREO
// DATA_SOURCE file, whose three mapped columns are strike, dip and rake) and 273 from a grid's
// slopes (GRID_2_STEREONET INPUT_GRID), 468 from the fracture logs (a chart) and 744, a map of
// one small net per borehole; 161, the three-point problem on a map;
// 1017, the 3D stereonet scene (or its STEREO_3D DATA_SOURCE file, mapped direction and dip).

struct TFamily_Registrar;
class TCommand_Registry;

namespace Structure_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Structure_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
// Orientations read from a command's text or spreadsheet file (Dips_To_Particles) go through the
// program's data-source loader, its columns named by the command's input keys.
void Install_Command_Source_Loader();
}
