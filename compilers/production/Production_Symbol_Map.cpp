#include "compilers/production/Production_Object.h"

#include "commands/Output_Services.h"

bool TProduction_Object::Proportional_Symbol_Map() { return Report_Not_Built("The proportional-symbol map"); }
