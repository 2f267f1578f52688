#pragma once
// Bouguer values for datasheet points (command 1055): each enabled row's observed gravity,
// corrected by fixed latitude and elevation terms (operation 0), or the value of the nearest
// node of an empirical grid (operation 1), written as text into a result column. Options:
// section "BOUGUER_POINTS". An empirical grid that does not load fails the run before any row
// is written. With an external source the values go to a new last column and the rows are
// listed for the write-back.

#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TVN_Grid;

class TBouguer_Points_Compiler : public TDataGator {
public:
    TBouguer_Points_Compiler(int user_op_type, TSuperGrid* user_datagrid);
    ~TBouguer_Points_Compiler() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    // The value of one point: y_dd its latitude in degrees, z its elevation in metres.
    double Value_At(double map_x, double map_y, double y_dd, double z, double g) const;

    TGatorXY* MapXY = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorReal* G = nullptr;
    int B_Column = 0;
    int Op_Type = 0;
    std::string Grid_Name;
    int Input_Units = 0;
    int Output_Units = 0;
    std::unique_ptr<TVN_Grid> Grid;
    std::vector<int> External_Columns;
    std::vector<int> Written_Rows;
};
