// The production graphs are not built yet; these stand in so the other commands link.
#include "compilers/production/Production_Object.h"

#include "commands/Output_Services.h"

bool TProduction_Object::Graph_Well(const std::string&, Zb2D_Object&, bool)
{
    return Report_Not_Built("The production graph");
}

bool TProduction_Object::Graph_Map() { return Report_Not_Built("The production graph map"); }

bool TProduction_Object::Single_Well_Production_Graph() { return Report_Not_Built("The production graph"); }
