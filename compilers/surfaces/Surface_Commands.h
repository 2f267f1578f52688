#pragma once
// The triangulated-surface commands: 215 (XYZG points as a coloured triangle network with an
// optional skirt, in the scene) and 216 (thickness volume report into a ledger, released when
// the run fails).

class TCommand_Registry;

namespace Surface_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
