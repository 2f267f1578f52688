#pragma once
// Command 843 (XYZ2PATH): an ordered list of XYZ points as a smooth borehole path. The points
// are densified into a Catmull-Rom curve at about DISTANCE_INCREMENT spacing, bends above
// MAX_ANGULARITY are relaxed node by node, and each input point is matched to its nearest node.
// Process(0) writes the XYZ list, Process(1) the survey (depth, azimuth, inclination) into
// OutputGrid (else SuperGrid), Process(2) the path, its intercepts and connectors into Zb3D.
//
// The relaxation ends when no bend exceeds the limit, when a pass moves nothing, or after a
// bounded number of passes; the last two leave a warning. Failures are message lines and false.
// Main thread only.

#include "datasheet/Particle_Core.h"

class TSuperGrid;
class Zb3D_Object;

class TXYZ_2_Path_Compiler {
public:
    TParticles XYZ_Particles;
    TParticles Particles;
    Zb3D_Object* Zb3D = nullptr;
    TSuperGrid* SuperGrid = nullptr;
    TSuperGrid* OutputGrid = nullptr;

    bool Inputs_Are_Valid();
    // Flavor 0 XYZ list, 1 survey list, 2 3D scene.
    bool Process(int Flavor);

    void Build_Smoothed_Path();
    void Write_XYZ_List();
    void Write_Survey_List();
    void Write_3D_Path();

    // Passes at most for a path of Nodes nodes.
    static int Pass_Limit(int Nodes);

private:
    bool Load_Points();
    void Smooth_Angularity(double Max_Angularity);
    double Written_Inclination(double Plunge) const;
    int Convention = 0;
};
