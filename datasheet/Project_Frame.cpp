/*
 * Answers from the open project, looked up afresh at each call, or from one shared default object
 * while Project is null.
 */
#include "datasheet/Project_Frame.h"

#include "settings/ProjectData.h"

const TProjectData& Project_Frame()
{
    // Kept for the program's life, so the reference stays valid.
    static const TProjectData defaults;
    return Project ? *Project : defaults;
}

TUnitz Project_In_Unitz() { return Project_Frame().UnitZ(); }

TUnitz Project_Out_Unitz() { return Project_Frame().OutUnitZ(); }

TVN_Units Project_Out_XY_Units() { return Project_Frame().OutXYUnits(); }

TVN_Units Project_Out_Z_Units() { return Project_Frame().OutZUnits(); }

std::string Project_Untitled_Txt() { return Project_Frame().UntitledTxt(); }
