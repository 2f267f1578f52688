#pragma once
// Command 869 (section TRI2FAULT): one new 3D fault from a datasheet of triangles, one enabled
// row a triangle (corners X1/Y1/Z1, X2/Y2/Z2, X3/Y3/Z3), kept in row order. The fault takes its
// name and style from settings section SCRATCH. Every triangle is read first and the fault row
// and all of them are saved in one transaction, so a failed run leaves no part of the fault.
// With an external source the nine columns come from External_Columns in the order X1, Y1,
// X2, Y2, X3, Y3, Z1, Z2, Z3.

#include "datasheet/DataGator.h"
#include "gridding/Faults.h"

#include <vector>

class TTriangles_2_Fault_Compiler : public TDataGator {
public:
    TTriangles_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid);
    ~TTriangles_2_Fault_Compiler() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY1 = nullptr;
    TGatorXY* XY2 = nullptr;
    TGatorXY* XY3 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Z2 = nullptr;
    TGatorReal* Z3 = nullptr;
    // The new fault's id once it is saved; -1 before.
    int FaultId = -1;
    std::vector<int> External_Columns;
    TFault_Triangle_List Triangles;

private:
    TFaults& fFaults;
};
