#pragma once
// The 3D strip-log commands: 460 draws the current borehole's strip log into the command's
// scene, 469 every enabled borehole's, directly under the scene's parent node.
// Install_Extra_Compilers makes every enabled borehole's strip log, in the scene's "Logs" group,
// the "3D_LOGS" extra of every scene.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Striplog_3D_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
// The family's option pages, feature flags and input columns (in Striplog_3D_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
