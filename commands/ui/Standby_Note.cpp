/*
 * Passes each note call straight on to the program's standby, keeping no state here.
 */
#include "commands/ui/Standby_Note.h"

#include "commands/ui/Launch_Form.h"
#include "settings/Standby.h"

void Standby_Note_Show(const std::string& Text) { Standby_Show(Text, false); }

void Standby_Note_Step() { Standby_Gauge_Step(); }

void Standby_Note_Close() { Standby_Close(); }
