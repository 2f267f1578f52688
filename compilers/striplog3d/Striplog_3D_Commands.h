#pragma once
// The 3D strip-log commands: 460 draws the current borehole's strip log into the command's
// scene, 469 every enabled borehole's, directly under the scene's parent node.
// Install_Extra_Compilers makes every enabled borehole's strip log, in the scene's "Logs" group,
// the "3D_LOGS" extra of every scene.

class TCommand_Registry;

namespace Striplog_3D_Commands {
void Register_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
// The family's option pages, feature flags and input columns (in Striplog_3D_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
