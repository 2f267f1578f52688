#pragma once
// Lineation gridding (430, section LINGRID): line segments of the datasheet become a density
// grid written to LINGRID OUTPUT_GRID, the sum of the enabled partial grids: the frequency
// grid (lineations crossing a side of each node's cell), the length grid (their summed
// lengths there) and the intersection grid (crossings of two lineations at the nearest node).
// Each partial grid is normalized (op type 1) or standardized (2) and, when its weight differs
// from 1 by more than 0.001, multiplied by it before it is added in.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <string>
#include <vector>

class TCommand_Registry;
class TVN_Grid;

class TGU_LinGrid : public TDataGator {
public:
    using TDataGator::TDataGator;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY1 = nullptr;
    TGatorXY* XY2 = nullptr;
    bool Length_Filter = false, Min_Length_Filter = false, Max_Length_Filter = false;
    double Min_Length = 0, Max_Length = 0;
    bool Azimuth_Filter = false, Azimuth_Filter_1 = false, Azimuth_Filter_2 = false;
    double Azimuth_Filter_1_min = 0, Azimuth_Filter_1_max = 0, Azimuth_Filter_2_min = 0, Azimuth_Filter_2_max = 0;
    bool frequency_grid = false, length_grid = false, intersection_grid = false;
    int frequency_grid_op_type = 0, length_grid_op_type = 0, intersection_grid_op_type = 0;
    double frequency_grid_weight = 0, length_grid_weight = 0, intersection_grid_weight = 0;
    std::string Final_Grid_Name;
    double x_min = 1e27, y_min = 1e27, x_max = -1e27, y_max = -1e27;
    TParticles Lineations;
    std::vector<int> External_Columns;
    TParticles Particles;

private:
    void Count_Grid(TVN_Grid& Grid, bool By_Length) const;
    void Intersection_Grid(TVN_Grid& Grid) const;
    // Saves a partial grid (to the output or a temporary file), post-processes it and adds a
    // temporary one into the output.
    bool Add_Partial(TVN_Grid& Grid, const std::string& What, int Op_Type, double Weight, bool& Written);
};

void Add_Lineation_Grid_Rows(TCommand_Registry& Registry);
