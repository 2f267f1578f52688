// The datasheet points added to a solid build.

#include "modelling/Load_XYZG.h"

#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

void TLoad_XYZG::Initialize()
{
    DefCol(XY, Read_Opt_Int("MOD", "ADD_POINTS_X_COLUMN", 0), Read_Opt_Int("MOD", "ADD_POINTS_Y_COLUMN", 0), true, true,
           Project_Out_XY_Units());
    DefCol(Z, Read_Opt_Int("MOD", "ADD_POINTS_Z_COLUMN", 0), true, true, Project_Out_Z_Units());
    DefCol(G, Read_Opt_Int("MOD", "ADD_POINTS_G_COLUMN", 0), true, false, Units_Undefined);
    // Empties the list so that a second run does not add to the points of the first.
    List.clear();
}

void TLoad_XYZG::Process_Row(int GatorRow)
{
    // The base class handles the row first; the values are picked up from the column objects
    // afterwards.
    TDataGator::Process_Row(GatorRow);
    // A column object that is still null means no point for this row.
    if (!XY || !Z || !G) return;
    List.push_back({XY->X, XY->Y, Z->Value, G->Value});
}
