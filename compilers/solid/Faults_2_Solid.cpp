/*
 * Stamps the G values of project faults into a voxel solid and saves the result. The constructor
 * takes the options, and Process does the work in one pass: it makes or loads the solid, checks
 * that it has nodes, assigns the fault values and saves. A step that fails before the save returns
 * false at once, so the target file is not touched.
 */
#include "compilers/solid/Faults_2_Solid.h"

#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Ghost.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

TFaults_2_Solid_Compiler::TFaults_2_Solid_Compiler()
    : Create_New(Read_Opt_Bool("FAULTMOD", "CREATE_NEW_SOLID", false)),
      Input_Solid(Read_Opt_Filename("FAULTMOD", "INPUT_SOLID", "")),
      Output_Solid(Read_Opt_Filename("FAULTMOD", "OUTPUT_SOLID", "")),
      Set_To_Null(Read_Opt_Bool("FAULTMOD", "SET_TO_NULL", false)),
      Null_Value(Read_Opt_Float("FAULTMOD", "NULL_VALUE", 0.0))
{
}

bool TFaults_2_Solid_Compiler::Process()
{
    Current_Logger->Add("Adjusting fault nodes ...");
    // Used only to fill a new solid; with Create_New off neither null option has an effect.
    const double background = Set_To_Null ? No_Data_Value : Null_Value;
    TSolid solid;
    std::string target;
    if (Create_New) {
        // The new lattice is copied from the project, so without one there is nothing to size it
        // by.
        if (!Project) return false;
        solid.SetFromProject({Project->X.Min, Project->X.Spacing, Project->X.Nodes},
                             {Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes},
                             {Project->Z.Min, Project->Z.Spacing, Project->Z.Nodes});
        solid.Initialize(static_cast<float>(background));
        target = Output_Solid;
    } else {
        if (!Load_Solid_Logged(&solid, Input_Solid, "fault-to-solid input solid", nullptr, false)) return false;
        target = Input_Solid;
    }
    std::string message;
    if (!Check_Solid_Min_Nodes(&solid, "Fault-adjustment solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    Current_Logger->Add("  Saving fault values...");
    // A new solid takes every cut voxel; an existing one keeps its nulls.
    if (!Assign_G_Values_To_Fault_Nodes(solid, Create_New, 0, 0.0)) return false;
    return Save_Solid_Logged(&solid, target, "fault-adjusted solid", nullptr);
}
