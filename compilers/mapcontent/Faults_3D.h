#pragma once
// The project's faults in a 3D scene (section FAULTS): with MESH the enabled faults whose ids lie
// in Minimum_Fault_Id .. Maximum_Fault_Id as meshes (3D faults as their triangles, 2D faults as
// vertical curtains from Top_2D down to Base_2D, the project's Z range with AUTOMATIC_2D); with
// DRAPE their traces on the grid GRID_FILE as lines raised by OFFSET over panels down to the
// surface. Each fault is a top-level group named after it. False when neither is asked for, or
// when the drape fails (the meshes stay drawn). Main thread only.

#include "core/TypeDefs.h"

#include <string>

class TFaults;
class Zb3D_Object;

class TFaults_3D_Compiler {
public:
    TFaults_3D_Compiler();

    bool Process();
    bool Plot_3D_Mesh();
    bool Drape_Faults();

    Zb3D_Object* Zb3D = nullptr;
    bool Mesh = false, Fill = false;
    double Fill_Thickness = 0;
    bool Plot_Lines = false, Drape = false;
    std::string Grid_Name;
    double Offset = 0;
    bool Auto_Elevation_2D = false;
    double Top_2D = 0, Base_2D = 0;
    int Minimum_Fault_Id = 0, Maximum_Fault_Id = 2147483647;
    // The fault store used; the program's when set, else one of the compiler's own.
    TFaults* Store = nullptr;
};

// The 3D faults of the ids First_Id .. Last_Id in the scene, as the "3D_FAULTS" extra and the
// executor's display of new faults run them; false (with a warning) when they could not be added.
bool Add_3D_Faults(Zb3D_Object& Scene, int First_Id, int Last_Id);
