#pragma once
// Algorithm 19 "Inverse Distance Layered", the layer stacker: every z layer is a horizontal
// slab; the control points within half a slab height of the layer are projected onto it,
// averaged per plan node and spread over the layer by plan inverse-distance weighting (plan
// distances in node indices), optionally keeping only the nearest cells of each angular sector.
// Optional smoothing passes then relax the model laterally (the 26 neighbours weighted 1 / L)
// and vertically. Optimal_Zspacing takes the slab height from the data: the mean, over plan
// nodes, of the smallest vertical spacing between points of one node.
//
// Layers run in parallel, each writing only its own layer. Fewer than one point per sector
// counts as one; data without any vertical pair cannot give an automatic height and fail the
// build with a message.

#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Point_Core.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class TSolid;

struct TSector_Point {
    std::int32_t X = 0, Y = 0;
    double Dist = 0;
};

class TExtractor {
public:
    struct TReductor_Data {
        double Sum = 0;
        std::int32_t Population = 0;
        double G = 0;
    };
    // Keyed by plan node (X, Y).
    std::map<std::pair<std::int32_t, std::int32_t>, TReductor_Data> Reductor;
    bool Extract_Points_Within_Layer(const TSolid& Solid, int Z, double Layer_Half_Height, const TPoints& Points);
};

class TLayer_Stacker {
public:
    TModOps ModOps;
    TPoints Points;
    TSolid* Solid = nullptr;
    TIntCube IntCube;
    double Layer_Half_Height = 0;
    std::int32_t Sector_Angle = 0;

    // False after an abort or when the automatic height has no data.
    bool Process_Model();
    bool Process_Layer_Using_Sector_Based_Searching(int Z);
    bool Process_Layer_Without_Sector_Based_Searching(int Z);
    void Set_Node(int x, int y, int z, double g);
    bool Smooth_Layers();
    // The sector of a plan azimuth (degrees) for the starting angle and sector angle.
    static int Sector_Of(double Azimuth, int Starting_Angle, int Sector_Angle);

private:
    template <typename Estimate>
    bool Process_Layer(int Z, const Estimate& estimate);
};

bool Run_Layer_Stacker(const TModOps& ModOps, const TPoints& Points, const TIntCube& IntCube, TSolid* Solid);

// False, with the reason in Message, when no plan node holds two points of different elevation.
bool Optimal_Zspacing(const TPoints& Points, const TSolid& Solid, double& Value, std::string& Message);
