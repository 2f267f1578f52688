#pragma once
// The triangulated-surface commands: 216 (thickness volume report into a ledger, released when
// the run fails).

class TCommand_Registry;

namespace Surface_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
