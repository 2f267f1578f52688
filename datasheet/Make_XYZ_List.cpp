/*
 * Initialize binds the X, Y and Z columns, ProcessMe empties the list and runs the walk, and
 * Process_Row appends one point.
 */
#include "datasheet/Make_XYZ_List.h"

#include "datasheet/Project_Frame.h"

void TGU_Make_XYZ_List::Initialize()
{
    DefCol(XY, 2, 3, true, true, Project_Out_XY_Units());
    DefCol(Z, 4, true, false, Units_Undefined);
}

bool TGU_Make_XYZ_List::ProcessMe()
{
    XYZ_List.clear();
    return TDataGator::ProcessMe();
}

void TGU_Make_XYZ_List::Process_Row(int)
{
    XYZ_List.push_back({XY->X, XY->Y, Z->Value});
}
