#pragma once
// The hydrochemistry commands: the Piper diagram (532, a chart).

class TCommand_Registry;

namespace Hydrochem_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
