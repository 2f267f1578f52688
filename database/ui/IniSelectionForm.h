#pragma once
// The window of the choice among several project settings files (database/IniSelectionForm.h):
// the list, "Delete Selected File" and OK, frameless on top.

#include "database/IniSelectionForm.h"

#include <string>

// Shows the choice modally and returns the chosen file name (empty when none was chosen).
std::string Show_INI_Selection_Window(TINI_Selection_Form& form);
