#include "compilers/production/Production_Object.h"

#include "commands/Output_Services.h"

bool TProduction_Object::Spindle_Diagram() { return Report_Not_Built("The production spindles"); }
