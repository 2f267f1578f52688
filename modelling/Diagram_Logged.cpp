// The logged wrappers of 2D documents, apart from the model checks: the diagram headers and
// core's geometry header cannot meet in one unit.

#include "modelling/Model_Checks.h"

#include "plot2d/GPrime.h"

bool Save_Diagram_Logged(TGPrime* Diagram, const std::string& File_Name, const std::string& What,
                         TZap_Conversion_Result* Result)
{
    return Run_Logged_Save(Diagram != nullptr, File_Name, What, Result,
                           [&] { return Diagram->SaveToFile(File_Name, false); });
}

bool Load_Diagram_Logged(TGPrime* Diagram, const std::string& File_Name, const std::string& What,
                         TZap_Conversion_Result* Result)
{
    return Run_Logged_Load(Diagram != nullptr, File_Name, What, Result,
                           [&] { return Diagram->LoadFromFile(File_Name); });
}
