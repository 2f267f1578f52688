#pragma once
// The 2D strip-log commands: 769 draws the current borehole's strip log into the command's
// section diagram (output kind 6), 770 writes the strip logs of the boreholes as the pages of one
// bookmarked PDF.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Striplog_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Striplog_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
