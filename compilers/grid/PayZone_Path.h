#pragma once
// The pay-zone well path (command 498): a horizontal well that lands in the middle of the pay
// zone between two grids. From the initial point the path runs straight down to the kickoff
// point, builds with a constant radius of curvature in the vertical plane towards the final
// point, lands horizontally on the middle surface RADIUS along that azimuth, and then follows
// the middle surface (node values, no interpolation) to the final point.
//
// Options of section PAYZONE2PATH: INITIAL_X/Y/Z, FINAL_X/Y, RADIUS, INCREMENT, SMOOTHING,
// INPUT_GRID_A (superface, the top), INPUT_GRID_B (subface, the base, read at the superface's
// node indices); the outputs XYZ_LIST, DOWNHOLE_SURVEY, 2D_PROFILE, 3D_DIAGRAM; the scene keys
// PLOT_SPHERES, SPHERE_RADIUS, SPHERE_COLOR, PLOT_TUBE, TUBE_RADIUS, TUBE_COLOR, PLOT_CONES,
// CONE_RADIUS, UPPER_CONE_COLOR, LOWER_CONE_COLOR, OUTPUT_3D_GROUP. Unset options are 0, false
// or empty.
//
// Edges: a middle-surface node is null where either grid is null; path points over null nodes
// of the horizontal section are left out. Z2/Z3/G are set only where the point lies inside the
// pay zone. A path that would need more than Max_Path_Points points is refused before anything
// is allocated. Every failure is a "Warning: " line of the logger and a false answer. Main
// thread only; one compiler serves one output.

#include <memory>
#include <string>

#include "datasheet/Particle_Core.h"

class TCommand_Registry;
class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;
class Zb3D_Object;

class PayZone_2_Path_Compiler {
public:
    static constexpr long Max_Path_Points = 5'000'000;

    // Reads the options of PAYZONE2PATH.
    PayZone_2_Path_Compiler();

    bool Inputs_Are_Valid() const;
    // True when at least two path points were made.
    bool Process();

    // The output methods work on the path of a successful Process.
    bool Create_XYZ_List(TSuperGrid& Ledger) const;
    bool Create_Survey_List(TSuperGrid& Ledger) const;
    // Replaces the slot's document with a new section diagram; the path's X1 becomes the plan
    // distance from the initial point.
    bool Create_2D_Diagram(std::unique_ptr<Zb2D_Object>& Slot);
    // Replaces the slot's scene with a new one of command 498.
    bool Create_3D_Diagram(std::unique_ptr<Zb3D_Object>& Slot) const;

    double Initial_X = 0, Initial_Y = 0, Initial_Z = 0;
    double Final_X = 0, Final_Y = 0;
    double Radius = 0;
    double Increment = 0;
    int Smoothing = 0;
    std::string Superface, Subface;

    // X1, Y1, Z1, D1 (drilled depth), D2 (true depth), Azi1, Dip1, Z2 (pay-zone top), Z3
    // (pay-zone base), G (thickness); X2 is scratch.
    TParticles Particles;
    double Kickoff_Depth = 0;

private:
    bool Build_Path(const TVN_Grid& Top, const TVN_Grid& Base, const TVN_Grid& Middle);
};

// The kickoff warning is added at most once per run of the command; each run clears the flag.
void Clear_Kickoff_Warning_Flag();

// Row 498.
void Add_PayZone_Path_Rows(TCommand_Registry& Registry);
