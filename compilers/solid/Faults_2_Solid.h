#pragma once
// TFaults_2_Solid_Compiler (command 220, FAULTMOD): every voxel a triangle of an enabled project
// fault cuts takes that fault's G value. Either a new solid on the project's lattice, filled with
// the background value, or an existing solid, whose null voxels stay null; the existing file is
// replaced whole, so a failed save leaves it as it was. Main thread (progress window, database).

#include <string>

class TFaults_2_Solid_Compiler {
public:
    // Reads the FAULTMOD options.
    TFaults_2_Solid_Compiler();
    // True when the solid was saved.
    bool Process();

    bool Create_New = false;
    std::string Input_Solid;
    std::string Output_Solid;
    bool Set_To_Null = false;
    double Null_Value = 0;
};
