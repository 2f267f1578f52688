/*
 * Turns datasheet rows into one 3D fault in three steps that must run in order. Initialize binds
 * the nine columns, Process_Row adds one triangle to Triangles for each complete row, and Finalize
 * saves the whole list through Save_New_Fault. Nothing reaches the faults object before Finalize,
 * and FaultId stays -1 until the save succeeds.
 */
#include "compilers/shapes/Triangles_2_Fault.h"

#include "compilers/shapes/Line_Faults.h"
#include "datasheet/Project_Frame.h"
#include "gridding/Fault_Exchange.h"
#include "gridding/Model_Reports.h"

TTriangles_2_Fault_Compiler::TTriangles_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid)
    : TDataGator(Command, Grid, false), fFaults(Owner)
{
}

TTriangles_2_Fault_Compiler::~TTriangles_2_Fault_Compiler() = default;

void TTriangles_2_Fault_Compiler::Initialize()
{
    // Clears what an earlier run left, so that its triangles cannot end up in the new fault.
    FaultId = -1;
    Triangles.clear();
    Model_Say("Creating fault from triangles ...");
    const TVN_Units xy = Project_Out_XY_Units(), z = Project_Out_Z_Units();
    if (External_Columns.size() >= 9) {
        const std::vector<int>& c = External_Columns;
        DefCol(XY1, c[0], c[1], true, true, xy);
        DefCol(XY2, c[2], c[3], true, true, xy);
        DefCol(XY3, c[4], c[5], true, true, xy);
        DefCol(Z1, c[6], true, true, z);
        DefCol(Z2, c[7], true, true, z);
        DefCol(Z3, c[8], true, true, z);
        return;
    }
    const std::string s = "TRI2FAULT";
    DefCol(XY1, s, "X1_COLUMN", "Y1_COLUMN", true, true, xy);
    DefCol(XY2, s, "X2_COLUMN", "Y2_COLUMN", true, true, xy);
    DefCol(XY3, s, "X3_COLUMN", "Y3_COLUMN", true, true, xy);
    DefCol(Z1, s, "Z1_COLUMN", true, true, z);
    DefCol(Z2, s, "Z2_COLUMN", true, true, z);
    DefCol(Z3, s, "Z3_COLUMN", true, true, z);
}

void TTriangles_2_Fault_Compiler::Process_Row(int)
{
    // A triangle needs all three corners, so a row is dropped when one of the six readers is not
    // bound.
    if (!XY1 || !XY2 || !XY3 || !Z1 || !Z2 || !Z3) return;
    Triangles.push_back({{XY1->X, XY1->Y, Z1->Value}, {XY2->X, XY2->Y, Z2->Value}, {XY3->X, XY3->Y, Z3->Value}});
}

bool TTriangles_2_Fault_Compiler::Finalize()
{
    if (!TDataGator::Finalize()) return false;
    if (Triangles.empty()) {
        Model_Say("Error: The datasheet does not contain any valid triangles.");
        return false;
    }
    // Save_New_Fault fills in fId, so the id can be read only after it returns true.
    TFault_Properties fault = Scratch_Fault_Properties();
    if (!Save_New_Fault(fFaults, fault, Triangles)) return false;
    FaultId = static_cast<int>(fault.fId);
    return FaultId > 0;
}
