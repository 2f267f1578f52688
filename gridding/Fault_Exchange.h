#pragma once
// Faults in and out of the project database. Out (TFaults members, defined in
// Fault_Exchange.cpp): the binary fault triangle file (72-byte records of nine little-endian
// doubles, V1.X .. V3.Z, no header), enabled 2D faults as a PolyLine shapefile, enabled 3D
// faults as one PolygonZ shape per triangle (ring closed, outer ring clockwise), the DXF forms
// reporting that DXF export is not built yet. In: the bulk importer TArray_2_Fault_Compiler
// (every row of a run in one prepared insert executed as one array), the triangle file import,
// the faults lookup-table import (commands 939/955) and the 2D-to-3D conversion (963).
//
// A 2D trace from A to B becomes the vertical panel ((A, Zmin), (A, Zmax), (B, Zmax)) and
// ((B, Zmax), (B, Zmin), (A, Zmin)). The shapefile attributes are LAYER (the fault's name),
// TEXT ("Fault") and VALUE (0). An import that fails removes the fault row it created; the
// table import and the conversion work inside one transaction, rolled back on failure.

#include "datasheet/DataGator.h"
#include "gridding/Faults.h"
#include "platform/DbVariant.h"

#include <memory>
#include <string>
#include <vector>

class TFDCommand;

class TArray_2_Fault_Compiler {
public:
    explicit TArray_2_Fault_Compiler(TFaults& Owner);
    ~TArray_2_Fault_Compiler();

    // cnt 0, Ordr 1; the insert into FaultPolyline (2D) or FaultTriangle (3D) by Fault.
    void SetQuery();
    // One row each into the pending arrays (grown by one only when an estimate was short).
    void Add_Point(double X, double Y);
    void Add_Triangle(const xyz_type& V1, const xyz_type& V2, const xyz_type& V3);
    // Sizes the arrays for n rows up front.
    void Reserve(int n);
    // The pending rows in one array execution; "Fault import completed." Raises the
    // database's error (the array is undone).
    void ExecuteQry();
    // At least two points and arrays of the same length, else the message and false.
    bool Insert2DFault(const std::vector<double>& X, const std::vector<double>& Y);
    // Extents: X bottom, Y top elevation of the panels.
    bool Insert3DFault(const std::vector<double>& X, const std::vector<double>& Y, const xy_type& Extents);

    int cnt = 0;
    int Ordr = 1;
    std::unique_ptr<TFDCommand> qry;
    TFault_Properties Fault;

private:
    void Row(const std::vector<TVariant>& values);
    TFaults& fFaults;
};

// The vertical panel between two map points as its two triangles.
void Add_Vertical_Panel(TArray_2_Fault_Compiler& Importer, const xy_type& A, const xy_type& B, double Z_Min,
                        double Z_Max);

// A new fault row and all its triangles (or, for a 2D fault, its trace vertices in order) in
// one transaction: a failure part way (an empty list, a database error) rolls back, so neither
// the row nor any triangle stays; then "Fault table import failed.  ..." and false. The fault's
// fId is set on success.
bool Save_New_Fault(TFaults& Faults, TFault_Properties& Fault, const TFault_Triangle_List& Triangles);
bool Save_New_Fault(TFaults& Faults, TFault_Properties& Fault, const std::vector<xy_type>& Trace);

// Command 910: one new 3D fault (properties of "SCRATCH") from the triangle file. False with a
// message for a missing, unreadable or wrongly sized file or a failed insert; the new fault
// row is then removed again.
bool Import_Fault_Triangle_File(TFaults& Faults, const std::string& File_Name);

// Commands 939 and 955: the faults lookup table TABLES FAULT_TABLE, one fault per connected
// run of X1/Y1/X2/Y2 rows, named FaultName, FaultName01, FaultName02 ...; panels between
// FAULTS MIN and MAX for 3D faults.
class TFault_2_Fault_Compiler {
public:
    explicit TFault_2_Fault_Compiler(TFaults& Owner) : fFaults(Owner) {}
    void Initialize();
    // False when the table is missing or the import failed (everything rolled back).
    bool Process();

    double Z_Min = 0, Z_Max = 0;
    int FaultId = -1;
    std::string TableName, FaultName;

private:
    TFaults& fFaults;
};

// Command 957: one new 2D fault from the X/Y rows of the datasheet (MAP X_COLUMN, Y_COLUMN) or
// of an external table (External_X, External_Y). Fewer than two points, or a failed insert,
// report the failure and remove the fault row the command made.
class TPlin_2_Fault_Compiler : public TDataGator {
public:
    TPlin_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    std::vector<xy_type> Particles;
    double Z_Min = 0, Z_Max = 0;
    int FaultId = -1;
    bool Is2D = true;
    int External_X = 0, External_Y = 0, External_Z = 0;

private:
    TFaults& fFaults;
};

// Command 963: a new 3D fault made of the vertical panels under the 2D fault FAULTS TITLE.
class TConvert_Fault_Compiler {
public:
    explicit TConvert_Fault_Compiler(TFaults& Owner) : fFaults(Owner) {}
    void Initialize();
    bool Process();

    double Z_Min = 0, Z_Max = 0;
    int FaultId = -1;
    std::string FaultName;

private:
    TFaults& fFaults;
};
