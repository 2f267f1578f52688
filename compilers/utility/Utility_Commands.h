#pragma once
// The utility family: small tools on maps, datasheets and files that belong to no diagram
// family.

class TCommand_Registry;

namespace Utility_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
