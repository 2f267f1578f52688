#pragma once
// The 3D content commands: row 540 writes the datasheet's points (POINTS_3D) into the command's
// scene.

class TCommand_Registry;

namespace Scene_Content_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
