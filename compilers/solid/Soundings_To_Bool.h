#pragma once
// Soundings to a boolean solid: XYZ soundings (several per location) become a model whose voxels
// inside the sounded body hold 1 and all others stay null. Each voxel column keeps its lowest and
// highest sounding; both are triangulated over the columns, the voxels between the two surfaces
// are filled and the body is grown by one voxel in every direction.

#include "datasheet/Particle_Core.h"

#include <map>
#include <string>
#include <utility>

class TSolid;
class TSuperGrid;

// (column, row) of the model.
using TReductor_Key = std::pair<int, int>;
// (smallest Z, largest Z) of the soundings in a column.
using TReductor_Data = std::pair<double, double>;
using TReductor_Map = std::map<TReductor_Key, TReductor_Data>;

// The columns' ranges of the points (nearest column and row, not clamped).
TReductor_Map Reduce_Soundings(const TSolid& Solid, const TParticles& Points);
// Fills the voxels between the two triangulated surfaces of the columns and grows the body by
// one voxel; false when a surface has fewer than 3 columns or the upper one has fewer triangles.
bool Fill_Between_Soundings(TSolid& Solid, const TReductor_Map& Columns);
// Sets every voxel of the 3 x 3 x 3 neighbourhood of a non-null voxel to 1.
void Grow_By_One_Voxel(TSolid& Solid);

class TSoundings_2_Bool_Compiler {
public:
    // Reads the datasheet columns and the output name of section SOUNDINGS2BOOL.
    void Create();
    // False when the points cannot be gathered, fewer than 3 remain, no model is made (the
    // dimension dialog cancelled), a surface cannot be triangulated or the model is not saved.
    bool Process();

    int X_Column = 0, Y_Column = 0, Z_Column = 0;
    std::string Output_File_Name;
    TSuperGrid* SuperGrid = nullptr;  // not owned
    TParticles Particles;

private:
    bool Gather_Points();
};
