#pragma once
// Drawdown surfaces: grids of the pumped water surface around the wells of a datasheet, by the
// Theis solution (Theis_Drawdown.h). Section DRAWDOWN_SURFACE: 198 one grid with each well
// pumping for its own duration, saved by the row to OUTPUT_GRID; 1003 a series of grids
// PREFIX_0001.VnGrd ... in the project folder, one per duration from STARTING_DURATION to
// ENDING_DURATION in steps of INCREMENT, listed in the ledger. Well positions and the static
// water-surface elevation come from MAP X_COLUMN, Y_COLUMN and Z_COLUMN. US units when the
// project's output Z unit is feet, metric otherwise. Main thread only.

#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TCommand_Registry;
class TSuperGrid;
class TVN_Grid;

struct TWell {
    int Row = 0;
    double X = 0, Y = 0;
    double Initial_Elevation = 0;
    double Pumping_Rate = 0;
    double Well_Radius = 0;
    double X_Transmissivity = 0, Y_Transmissivity = 0;
    double Storativity = 0;
    double Saturated_Thickness = 0;
    double Duration = 0;
};

// Collects one TWell per processed datasheet row, in the output units, and the wells' extent.
class TWell_Extractor : public TDataGator {
public:
    explicit TWell_Extractor(TSuperGrid* Sheet);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    bool Simplified = false;
    bool Anisotropic = false;
    bool Output_Is_Imperial = false;
    std::vector<TWell> Wells;
    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0;

private:
    TGatorXY* XY = nullptr;
    TGatorReal* Initial_Elevation = nullptr;
    TGatorReal* Pumping_Rate = nullptr;
    TGatorReal* Well_Radius = nullptr;
    TGatorReal* X_Transmissivity = nullptr;
    TGatorReal* Y_Transmissivity = nullptr;
    TGatorReal* Storativity = nullptr;
    TGatorReal* Saturated_Thickness = nullptr;
    TGatorReal* Duration = nullptr;
};

class TDrawdown {
public:
    explicit TDrawdown(TSuperGrid* Sheet);
    // 198: the grid in Grid (the caller's to save and free). 1003: the series written and listed
    // in Ledger. False after a message; an INCREMENT of 0 or less, or a storativity of 0 or
    // less, is refused before any grid is made.
    bool Process(std::unique_ptr<TVN_Grid>& Grid);

    TSuperGrid* TySuperGrid = nullptr;
    int Command = 198;
    bool Output_Is_Imperial = false;
    TSuperGrid* Ledger = nullptr;

private:
    // Duration < 0: each well pumps for its own.
    std::unique_ptr<TVN_Grid> Compute_Drawdown_Grid(const std::vector<TWell>& Wells, double Duration) const;
};

// The pumped surface on Grid's lattice (sized by the caller): at each node the inverse-distance-
// squared mean of the wells' static elevations (a well's own where a node lies on it) plus each
// well's drawdown, none deeper than its saturated thickness. Duration < 0: each well pumps for
// its own. Columns run on the program's pool, with the same result for any number of workers;
// false when the run is stopped.
bool Fill_Drawdown_Grid(TVN_Grid& Grid, const std::vector<TWell>& Wells, double Duration, bool Imperial);

// The rows of 198 and 1003.
void Add_Drawdown_Rows(TCommand_Registry& Registry);
