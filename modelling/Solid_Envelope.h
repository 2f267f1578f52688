#pragma once
// Two post-processors of a solid's ghost mask, in node indices:
//   TSolid_Envelope marks, layer by layer, every voxel outside the (widened) plan hull of the
//     consolidated control cells of that layer or any lower one as Defined_Node, so that no
//     later step fills it;
//   TSolid_Gap_Filler grows the defined, non-null voxels of each layer sideways into the
//     undefined ones, one ring per pass, a voxel taking its first neighbour in scan order.

class TSolid;
class TReductor_1;

class TSolid_Envelope {
public:
    TReductor_1* Reductor = nullptr;  // not owned
    double Expansion_Distance = 0;    // world units on entry, node units after Process
    TSolid* Solid = nullptr;          // not owned
    // Always true.
    bool Process();
};

class TSolid_Gap_Filler {
public:
    TSolid* Solid = nullptr;  // not owned
    // False when the user aborted; layers already filled stay filled.
    bool Process();
    // Layer z until a pass finds nothing to fill.
    void Process_Layer(int z);
};
