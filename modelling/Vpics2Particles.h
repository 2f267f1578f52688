#pragma once
// Pictures of vertical panels (trench walls, outcrops, core boxes) as coloured points on the
// project's voxel lattice: every pixel is placed on its panel, assigned to the nearest node, and
// the colours falling on one node are averaged. The datasheet rows (or the command's external
// source) give each panel's lower corners, its elevations (Z2 the picture's top edge) and the
// picture file. Main thread only.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TSuperGrid;

// True when the colours are equal (tolerance 0) or their RGB distance is at most the tolerance.
bool Panel_Colors_Match(std::int32_t Color1, std::int32_t Color2, std::int32_t Tolerance);

class TVpics2Particles : public TDataGator {
public:
    struct TReductor_Key {
        std::int32_t X = 0, Y = 0, Z = 0;
        bool operator==(const TReductor_Key& o) const { return X == o.X && Y == o.Y && Z == o.Z; }
    };
    struct TReductor_Data {
        double Red_Sum = 0, Green_Sum = 0, Blue_Sum = 0;
        std::int32_t Population = 0;
    };
    struct TKey_Hash {
        std::size_t operator()(const TReductor_Key& k) const
        {
            return (static_cast<std::size_t>(static_cast<std::uint32_t>(k.X)) * 73856093u) ^
                   (static_cast<std::size_t>(static_cast<std::uint32_t>(k.Y)) * 19349663u) ^
                   (static_cast<std::size_t>(static_cast<std::uint32_t>(k.Z)) * 83492791u);
        }
    };

    using TDataGator::TDataGator;

    // With a column map: entries 0, 1 the first corner, 2, 3 the second, 4 Z1, 5 Z2, 6 the file.
    std::vector<int> External_Columns;
    TParticles Particles;
    std::uint32_t Command = 0;
    TGatorXY* P1 = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorXY* P2 = nullptr;
    TGatorReal* Z2 = nullptr;
    // A string column: a missing picture is reported by the row itself.
    TGatorString* File_Name = nullptr;
    bool Filter = false;
    bool Input_Filter_1 = false;
    std::int32_t Input_Filter_1_Color = 0, Input_Filter_1_Tolerance = 0;
    bool Input_Filter_2 = false;
    std::int32_t Input_Filter_2_Color = 0, Input_Filter_2_Tolerance = 0;
    bool Output_Filter = false;
    std::int32_t Output_Filter_Color = 0, Output_Filter_Tolerance = 0;
    std::unordered_map<TReductor_Key, TReductor_Data, TKey_Hash> Reductor;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
};

// Commands 825 (colour solid) and 826 (points to a datasheet); the panels of SuperGrid, or of
// the command's external source when its DATA_SOURCE is 1 or 2. False with fewer than 3 points.
bool Vpics_To_Particles(int Command, TSuperGrid* SuperGrid, TParticles& Particles);
