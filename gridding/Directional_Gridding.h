#pragma once
// Inverse-distance gridding bent by direction:
//  - Interpolate_Directional_Weighting (GRIDDING DWEIGHT_METHOD 1 bidirectional, 2
//    unidirectional, 3 custom sector table): the squared distance of a point is scaled by
//    e^(4 s m / E - 2), m the angle between the node-to-point azimuth and the bias direction;
//    the custom variant takes a distance exponent per azimuth sector from a project table;
//  - Interpolate_Dip_Direction: oriented points (Azi1, Dip1) define planes, and every node takes
//    the inverse-squared-distance mean of the planes' elevations at the node and of the plain
//    points' values. A point at the node itself gives the node its value.
// Nodes are visited column by column; faults multiply distances by the grid's Fault_Multiplier.

#include <functional>
#include <string>
#include <vector>

class TVN_Grid;
struct TParticles;

// One row of a directional-weighting sector table.
struct TDW_Sector {
    int MinAngle = 0;
    int MaxAngle = 0;
    double Exponent = 0;
};

// The project's directional-weighting sector tables, installed by the database layer: false
// when no table of that name exists, otherwise its rows in table order. Until one is installed
// every table reads as missing.
using TDW_Sector_Table_Reader = std::function<bool(const std::string& Table_Name, std::vector<TDW_Sector>& Rows)>;
TDW_Sector_Table_Reader Set_DW_Sector_Table_Reader(TDW_Sector_Table_Reader reader);

// The plane of one oriented point: A x + B y + C z = D.
struct TStruct {
    double Azimuth = 0, Dip = 0, X = 0, Y = 0, Z = 0, A = 0, B = 0, C = 0, D = 0;
};

bool Interpolate_Directional_Weighting(TVN_Grid& grid, const TParticles& Particles, bool Faulted);
// The two weighting passes, also for callers with their own direction and strength.
void DW_Weighting_Pass(TVN_Grid& grid, const TParticles& Particles, bool Faulted, double Direction, double Strength,
                       bool Bidirectional);
// False (after the error report) when the table does not exist.
bool DW_Sector_Table_Pass(TVN_Grid& grid, const TParticles& Particles, bool Faulted, const std::string& Table_Name,
                          double Default_Exponent);

bool Interpolate_Dip_Direction(TVN_Grid& grid, const TParticles& Particles, bool Faulted);
