#pragma once
// The two lithology estimators of the solid modeller, which give every voxel the G of one
// control point and never a blend:
//   algorithm 15 "Lateral Blending" (TLateral_Blending): points consolidated to one per voxel,
//     each spread within its own layer to a third, then to a listed percentage, of the distance
//     to its nearest horizontal neighbour; the rest of each layer flooded from its defined
//     neighbours; every point's own voxel forced back to its G;
//   algorithm 13 "Lateral Extrusion" (TLateral_Extrusion): points stamped into their voxels,
//     each undefined voxel of a layer taking the nearest defined voxel of the layer (index
//     distance), a layer with none searching the layers above and below, one more each pass.
//
// Both run layer by layer in parallel and give the same solid for any number of workers: the
// spreading passes hand each layer the points that lie in it, in point order, so the first
// point to reach a voxel keeps it as on one thread; the extrusion reads other layers from a
// copy taken before the parallel step.

#include "modelling/Litho_Random.h"
#include "modelling/Modeler_Core.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>


// The list of percentages shipped in the tables folder.
inline constexpr const char* Litho_Randoms_File = "LithoRandoms_01.bin";

class TLateral_Blending : public TModeler_Core {
public:
    std::array<std::int32_t, 1001> Randoms{};
    std::int32_t Former_Z_Nodes = 0;
    std::int32_t Undefined_Nodes = 0, Defined_Nodes = 0;

    // False when the list file is missing or the user aborts the infill.
    bool Process_Model() override;
    // One point per occupied voxel, at its centre with the G of the point nearest that centre.
    bool Reductorate();
    // The nearest other point within 5 degrees of horizontal and beyond one X spacing.
    bool Distance_To_Closest_Point(int A, const xyz_type& P1, double& Closest_Distance) const;
    bool Extrude_First_Third(int A);
    bool Extrude_Middle_Third(int A);
    bool Infill(int Z);
    bool HiFi(int A);
    // The list entry point A uses: A reduced to 1..1000 (0 for point 0).
    static int Random_Index(int A);
    // Reads the 1001 entries of the list file; false when it does not exist, raises when it is
    // short.
    bool Load_Randoms(const std::string& File_Name);

private:
    void Spread(const xyz_type& P, double G, int Z, double Radius);
    // Runs body(A) for every point, the points of one layer in order on one task.
    void For_Points_By_Layer(bool Clamped, const std::function<void(int A)>& body);
};

class TLateral_Extrusion : public TModeler_Core {
public:
    std::int32_t Undefined_Nodes = 0, Defined_Nodes = 0;

    // Always true.
    bool Process_Model() override;
    // Fills the undefined voxels of layer Z; always true.
    bool Extrude(int Z);

private:
    // The defined states and values of the node range as they stood before the extrusion:
    // what one layer reads of the others.
    TIntCube Source_Cube;
    std::vector<std::uint8_t> snapshot_defined_;
    std::vector<float> snapshot_value_;
    std::size_t Snap(int X, int Y, int Z) const;
};

// Every voxel of the solid below Low or above High becomes the null (ghost states kept).
void Apply_G_Input_Filter(TSolid& Solid, double Low, double High);
