#pragma once
// The classification charts, written as charts (output kind 0): the classification
// scattergram (665) of a datasheet or of the SCATCLASS_1 DATA_SOURCE file, whose class names go
// back into that file under "Classification", and the QAPF chart (57) whose rock names go into
// the datasheet; the ternary diagram (798) and the ternary map (799), a map with one small ternary
// diagram per site.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Chart_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Chart_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
