#pragma once
// Grids and grid reports made from what a datasheet lists or from the borehole database:
//
// TGU_AnomalyMap (282, ANOMALY_MAP): the weighted sum of the listed grids, each standardized
// with absolute values, standardized once more with values below 1.0 set to 0, optionally
// cleared of areas smaller than MIN_AREA (nodes below MIN_VALUE) and drawn as the map layer
// "Anomalies" with CREATE_2D. Written to GRID_NAME; later grids pass through temporary files.
// TGU_Polygons2Grid (523, POLYGRID): a grid on the project's lattice whose nodes take the
// attribute of the row whose polygon file (X, Y datasheet) holds them, a later row winning;
// nodes in no polygon hold DEFAULT. LEGEND VMIN and VMAX receive the grid's range.
// TGU_MultiGrid_Stats (485, MULTIGRID_STATS): a ledger of grid statistics, list entry i in
// column i + 3; a grid that does not load leaves its column empty.
// TOptional_Field_Map (94, OPTIONAL_FIELD_MAP): a numeric field of the location table, found by
// its name or short description in any case, gridded from the enabled boreholes' collars.
// TStatMap (348, 516, 791; sections IData_, PData_, TData_STATMAP and _0): the lowest, highest,
// sum or average of one data track per enabled borehole, gridded and saved to STATMAP OUTPUT_GRID.
//
// Add_Grid_Source_Rows registers these and shape to grid (1043, Shp2Grid.h).

#include "database/DbDataDefs.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCommand_Registry;
class TVN_Grid;
class Zb2D_Object;

class TGU_AnomalyMap : public TDataGator {
public:
    struct TRec {
        std::int32_t Row = 0;
        std::string File_Name;
        double Weight = 0;
    };
    explicit TGU_AnomalyMap(TSuperGrid* Grid) : TDataGator(282, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    std::vector<TRec> Rec_List;
    int Total_Files = 0;
    // Two entries (file column, weight column) when the rows come from an external source.
    std::vector<int> External_Columns;
    TGatorFile* File_Name = nullptr;
    TGatorReal* Weight = nullptr;
    std::string final_grid_name;
    bool filter = false;
    double min_value = 0, min_area = 0;
    Zb2D_Object* Zb2D = nullptr;   // the run's map; drawn into with CREATE_2D
};

class TGU_Polygons2Grid : public TDataGator {
public:
    explicit TGU_Polygons2Grid(TSuperGrid* Grid);
    ~TGU_Polygons2Grid() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    std::unique_ptr<TVN_Grid> Output_Grid;
    int External_File_Column = 0, External_Attribute_Column = 0;
    TGatorFile* Polygon_File_Name = nullptr;
    TGatorReal* Attribute = nullptr;
    std::string Output_Grid_Name;
    double Default = 0;
};

class TGU_MultiGrid_Stats : public TDataGator {
public:
    explicit TGU_MultiGrid_Stats(TSuperGrid* Grid) : TDataGator(485, Grid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    int External_File_Column = 0;
    TGatorFile* File_Name = nullptr;
    std::vector<std::string> StringList;
    TSuperGrid* Ledger = nullptr;
};

class TOptional_Field_Map {
public:
    TOptional_Field_Map(int A_Command, TSuperGrid* A_SuperGrid) : Command(A_Command), SuperGrid(A_SuperGrid) {}
    bool Process();

    int Command;
    TSuperGrid* SuperGrid;   // not owned
};

// The dictionary name of the location field whose name or short description is Name (any
// case); empty when there is none. The dictionary's position is restored.
std::string Find_Location_Field(const std::string& Name);

class TStatMap {
public:
    TStatMap(int A_Command, TSuperGrid* A_SuperGrid) : Command(A_Command), SuperGrid(A_SuperGrid) {}
    // The grid of the kind's statistic, for the caller to save, or none.
    std::unique_ptr<TVN_Grid> Create_Grid(TDataTrackType Data_Type);

    std::string Track_Title, Grid_Name;
    int Command;
    TSuperGrid* SuperGrid;   // not owned
    TParticles XYZ;
};

// The grid family's steps after an output grid was saved: its export (GRID_EXPORT EXPORT) and
// its statistics report (GRIDMAP SHOWSTATS).
struct TGrid_Output_Steps {
    std::function<bool(const std::string& Section)> Export;
    std::function<bool(const std::string& Grid_File)> Statistics;
};

void Add_Grid_Source_Rows(TCommand_Registry& Registry, const TGrid_Output_Steps& Steps);
