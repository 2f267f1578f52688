#pragma once
// The utility family: small tools on maps, datasheets and files that belong to no diagram
// family.

class TCommand_Registry;

namespace Utility_Commands {
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Utility_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
