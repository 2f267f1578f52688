#pragma once
// Grids checked against measured points: each point is matched with the node nearest to it
// (X_Local/Y_Local of the grid); a point whose node lies outside the grid or is null has no
// prediction.
//
// 1081 GRIDEVAL: the residual chart (TResGram) of observed against predicted values.
// 297 KGRAM: the scattergram of datasheet values against grid values with the correlation
// coefficient in the north caption.
// 309 GRID_RESIDUALS: "Predicted Value" and "Residual" columns in the datasheet, or in a ledger
// and back into the external source file.

#include "datasheet/DataGator.h"
#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <memory>
#include <string>

class TCommand_Registry;
class TSuperGrid;
class TVN_Grid;
class Zb2D_Object;

class TGrid_Eval_Compiler : public TDataGator {
public:
    TGrid_Eval_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TGrid_Eval_Compiler() override;
    // The whole command; no per-row processing.
    bool ProcessMe() override;

    std::string Grid_Name;
    int Data_Source = 0;
    int X_Column = 0, Y_Column = 0, Z_Column = 0;
    TLayerTrackType LayerType = lttZerezIviri;
    std::string Strat_Unit, Aquifer_Unit;
    Zb2D_Object* Zb2D = nullptr;
};

class TGrid_Kgram_Compiler : public TDataGator {
public:
    TGrid_Kgram_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TGrid_Kgram_Compiler() override;
    // The columns of a loaded external sheet.
    void Set_Input_Columns(int X, int Y, int Z);
    bool ProcessMe() override;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    int x_column = 0, y_column = 0, z_column = 0;
    std::string grid_name;
    TParticles Particles;
    std::unique_ptr<TVN_Grid> grid;
    double sum_x = 0, sum_y = 0, sum_x2 = 0, sum_y2 = 0, sum_xy = 0;
    Zb2D_Object* Zb2D = nullptr;
    // The coefficient of the last Finalize.
    double Correlation = 0;
};

// Ledger null: the results go into Datasheet's GRID_RESIDUALS Z_PREDICTED_COLUMN and
// RESIDUALS_COLUMN; given: the external source is loaded, the results go to the ledger and
// back into the source file.
bool Grid_Residuals(TSuperGrid* Datasheet, TSuperGrid* Ledger);

void Add_Grid_Evaluation_Rows(TCommand_Registry& Registry);
