#pragma once
// The triangulated-surface commands: 215 (XYZG points as a coloured triangle network with an
// optional skirt, in the scene), 216 (thickness volume report into a ledger, released when
// the run fails) and 971 (a colour grid draped over an elevation grid as a triangle network).

class TCommand_Registry;

namespace Surface_Commands {
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Surface_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
