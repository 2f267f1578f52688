#pragma once
// Solids reshaped into other solids: void filling (row 227, FILL_VOIDS), smoothing (724,
// SOLID_SMOOTH, through the modelling engine's solid smoothing), merging two models along a
// layer grid (708, MODEL_MERGE: the base model at and below the layer, the top model above)
// and the model check of the flow display (685, SOLID_FLOW), which adds nothing to its scene.
// Each Process answers true when its output was written (685: when the model passed).

#include <string>

class TSolid;
class Zb3D_Object;

// Every null voxel whose 26 rays through the node grid all meet a defined voxel, or whose two
// vertical rays do, takes the value of the nearest hit (node units; the earlier ray of the
// fixed order wins a tie). Fills are written after the scan, so none serves another void.
// False after an abort.
bool Fill_Solid_Voids(TSolid& Solid);

class TSolid_Fill_Voids_Compiler {
public:
    TSolid_Fill_Voids_Compiler();
    bool Process();
    std::string Input_File, Output_File;
};

class TSolid_Smooth_Compiler {
public:
    TSolid_Smooth_Compiler();
    bool Process(int Command);
    std::string Input_File, Output_File;
};

class TSolid_Merge_Compiler {
public:
    TSolid_Merge_Compiler();
    bool Process();
    std::string top_model_name, base_model_name, merged_model_name, layer_name;
};

class TSolid_Flow_Compiler {
public:
    bool Process();
    Zb3D_Object* Zb3D = nullptr;  // not owned; left as it is
};
