#pragma once
// Faults from a straight line (873 and 956, section LINE2FAULT) and from a datasheet polyline
// (872, sections FAULTS and MAP), and the writer of one new 3D fault's triangles.
//
// The new fault takes its name and style from settings section SCRATCH. Every triangle (or
// trace vertex) is worked out first and the fault row and all of it are then saved in one
// transaction, so a failure leaves no part of the fault in the project.
//
// 872: every accepted row gives an upper point U (constant, column or the nearest node of an
// upper grid) and a lower point L (vertical, a constant dip, a dip per row or dipping towards a
// focal point, down to a constant or column elevation or onto a lower grid); consecutive pairs
// make the triangles (U_i, L_i, L_i+1) and (L_i+1, U_i+1, U_i). A vertex under a null upper
// node is left out; a lower point that cannot be placed equals its upper point. Each of the two
// is counted in one warning.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Faults.h"

#include <memory>

class TVN_Grid;

// Queues the triangles of one new 3D fault (Fault, Two_Dimensional false) and saves the fault
// row with all of them at once.
class TArray_2_Fault_3D_Compiler {
public:
    explicit TArray_2_Fault_3D_Compiler(TFaults& Owner) : fFaults(Owner) {}

    // cnt 0, Ordr 1, nothing queued.
    void SetQuery();
    void Reserve(int n) { Triangles.reserve(static_cast<std::size_t>(n > 0 ? n : 0)); }
    void Add_Triangle(const xyz_type& V1, const xyz_type& V2, const xyz_type& V3);
    // The new fault row and every queued triangle in one transaction; on any failure nothing
    // stays, the failure is reported and the answer is false. Fault.fId is the new id after.
    bool ExecuteQry();

    int cnt = 0;
    int Ordr = 1;
    TFault_Properties Fault;
    TFault_Triangle_List Triangles;

private:
    TFaults& fFaults;
};

// The SCRATCH fault properties for a new fault (its TWO_DIMENSIONAL flag included).
TFault_Properties Scratch_Fault_Properties();

// Commands 873 and 956: P1 = (X1, Y1, Z_MIN), P2 = (X1, Y1, Z_MAX), P3 = (X2, Y2, Z_MAX),
// P4 = (X2, Y2, Z_MIN). A 2D fault (SCRATCH TWO_DIMENSIONAL) is the trace (X1, Y1), (X2, Y2);
// a 3D fault the triangles (P1, P2, P3) and (P3, P4, P1).
class TLine_2_Fault_Compiler {
public:
    // Reads the LINE2FAULT options.
    explicit TLine_2_Fault_Compiler(TFaults& Owner);
    bool Process();

    xyz_type P1{0, 0, 0}, P2{0, 0, 0}, P3{0, 0, 0}, P4{0, 0, 0};

private:
    TFaults& fFaults;
};

// Bilinear value at (X, Y) from the cell under it (clamped to the lattice, so outside points
// are extrapolated from the edge cells); null nodes count as their value.
double Grid_Bilinear_Z(const TVN_Grid& Grid, double X, double Y);
// The line from (X, Y, Z) along azimuth and dip (radians, dip negative downwards) down to the
// grid surface. The result starts as the start point, which a false answer leaves. A point
// whose cell holds a null node counts as not reached.
bool Dip_Line_To_Grid(double X, double Y, double Z, double Azimuth, double Dip, const TVN_Grid& Grid, double& X_Out,
                      double& Y_Out, double& Z_Out);
// The same line down (or up) to the elevation Target_Z; false for a horizontal line.
bool Dip_Line_To_Elevation(double X, double Y, double Z, double Azimuth, double Dip, double Target_Z, double& X_Out,
                           double& Y_Out, double& Z_Out);

// Command 872.
class TPlin_2_Fault_3D_Compiler : public TDataGator {
public:
    TPlin_2_Fault_3D_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid);
    ~TPlin_2_Fault_3D_Compiler() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TParticles Particles;
    double Z_Min_Constant = 0, Z_Max_Constant = 0;
    int FaultId = -1;
    int Z_Max_Type = 0;
    TGatorReal* Z_Max_Variable = nullptr;
    int Z_Min_Type = 0;
    TGatorReal* Z_Min_Variable = nullptr;
    std::unique_ptr<TVN_Grid> Upper_Grid, Lower_Grid;
    int Dip_Type = 0;
    double Constant_Azimuth = 0, Constant_Dip = 0;
    TGatorReal* Variable_Azimuth = nullptr;
    TGatorReal* Variable_Dip = nullptr;
    double Conical_X = 0, Conical_Y = 0, Conical_Z = 0;
    // Vertices left out under a null upper-grid node; lower points that could not be placed.
    int Null_Upper_Vertices = 0;
    int Unplaced_Lower_Points = 0;

private:
    TFaults& fFaults;
};
