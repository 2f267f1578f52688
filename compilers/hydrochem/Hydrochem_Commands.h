#pragma once
// The hydrochemistry commands: the Piper diagram (532, a chart), the ion-balance and TDS
// columns (361 and 796, no output) and the ion report (921, a ledger released on failure).

class TCommand_Registry;

namespace Hydrochem_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
