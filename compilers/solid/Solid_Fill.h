#pragma once
// Solids filled from surfaces, polygon prisms, a pressure gradient, one value or random values;
// solids reclassified by a value table or nulled by surface and mask grids; solids reduced to
// thickness and layer grids. New solids take the project's extent and are written once, at the
// end, so a failed or aborted run leaves an existing output file as it was. Grids are read at
// the solid's own column and row indexes after their XY layout was checked against the solid.

#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;

// Column thickness of the voxels within [MIN, MAX] (count x Z spacing), optionally smoothed.
class TSolid_2_Isopach_Compiler {
public:
    TSolid_2_Isopach_Compiler();
    bool Process();
    std::string Input_Name, Output_Name;
    double Min = 0, Max = 0;
    bool Smooth = false;
};

// Elevations of the highest and the lowest voxel centre within [MIN, MAX] per column.
class TSolid_2_Layer_Compiler {
public:
    TSolid_2_Layer_Compiler();
    bool Process();
    std::string Input_Name, Upper_Grid_Name, Lower_Grid_Name;
    double Min = 0, Max = 0;
};

// Each datasheet row's G fills downward from its surface into voxels still null, rows applied
// from the last to the first.
class TGrids_2_Block_Compiler {
public:
    bool Process(TSuperGrid* Datasheet);
    std::vector<int> External_Columns;
};

// A grade grid's nodes written between a lower and an upper grid.
class TGrids_2_BlockMod_Compiler {
public:
    TGrids_2_BlockMod_Compiler();
    bool Process();
    std::string Upper_Grid_Name, Lower_Grid_Name, Grade_Grid_Name, Solid_Name;
};

// Each datasheet row: a polygon file, a lower and an upper elevation and a G written into the
// columns whose centre lies inside the polygon; later rows overwrite earlier ones.
class TPolyBlock : public TDataGator {
public:
    TPolyBlock(int Command, TSuperGrid* Sheet);
    ~TPolyBlock() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorFile* File_Name = nullptr;
    TGatorReal* Lower_Elevation = nullptr;
    TGatorReal* Upper_Elevation = nullptr;
    TGatorReal* PolyG = nullptr;
    std::string Solid_Name;
    std::unique_ptr<TSolid> Solid;
    std::vector<int> External_Columns;
};

// Depth below a surface grid times a pressure gradient, optionally between two filter grids.
class TPressure_Model_Compiler {
public:
    TPressure_Model_Compiler();
    bool Process();
    std::string Surface_Model_Name, Upper_Grid_Name, Lower_Grid_Name, Solid_Name;
    bool Upper_Filter = false, Lower_Filter = false;
    double Pressure_Gradient = 0;
};

// Voxel values reclassified by the first table row whose [Min, Max] holds them.
struct TFilter {
    double Min = 0, Max = 0, Replacement = 0;
};
class TGU_Solid_Table_Filter : public TDataGator {
public:
    TGU_Solid_Table_Filter(int Command, TSuperGrid* Sheet) : TDataGator(Command, Sheet, false) {}
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    // The stored value of one voxel under the table and the unfiltered action.
    float Filtered(float Value) const;

    TGatorReal* Min = nullptr;
    TGatorReal* Max = nullptr;
    TGatorReal* Replacement = nullptr;
    std::string Input_Name, Output_Name;
    int Unfiltered_Action = 0;
    double Default_Value = 0;
    std::vector<TFilter> List;
    std::vector<int> External_Columns;
};

// Voxels above an upper grid, below a lower grid or under a non-positive mask node nulled.
class TSolid_Bgrid_Compiler {
public:
    TSolid_Bgrid_Compiler();
    bool Process();
    std::string Input_Solid_Name, Upper_Surface_Name, Lower_Surface_Name, Boolean_Grid_Name, Output_Solid_Name;
    bool Upper_Surface_Filter = false, Lower_Surface_Filter = false, Boolean_Filter = false;
};

// A solid over the project's extent of one value, or of uniform or normal random values.
class TSolid_Init_Compiler {
public:
    TSolid_Init_Compiler();
    bool Process();
    double Random_Gaussian(double Mean, double Deviation);
    std::string Output_Solid;
    bool Uniform = false, Normal = false;
    double Default_G = 0, Min_Value = 0, Max_Value = 0, Mean = 0, Deviation = 0;

private:
    double Uniform01();
};
