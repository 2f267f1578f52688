#pragma once
// The 3D strip-log commands: 460 draws the current borehole's strip log into the command's
// scene, 469 every enabled borehole's, directly under the scene's parent node.

class TCommand_Registry;

namespace Striplog_3D_Commands {
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Striplog_3D_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
