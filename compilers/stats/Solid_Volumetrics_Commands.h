#pragma once
// The bench volumetrics commands, each a ledger report (output kind 4; the ledger is released
// when the command fails):
//  - 706, block model (section "BLOCK_MOD_STATS"): one grade window (SINGLE_CUTOFF with
//    SINGLE_TITLE, MINIMUM_G, MAXIMUM_G and "VOLUMETRICS" DENSITY_FACTOR) or one component per
//    enabled row of the current datasheet (NAME_COLUMN, MINIMUM_COLUMN, MAXIMUM_COLUMN,
//    DENSITY_COLUMN). A row whose minimum is not a number would take every null voxel: it is
//    skipped with a warning. Row kinds SHOW_NODES ... SHOW_AVERAGE, GRADE_SUFFIX, DENSITY_UNITS,
//    ALL_LAYERS, TOP_ELEVATION, BASE_ELEVATION, INTERVAL, DECIMALS, INPUT_SOLID.
//  - 762, stratigraphic model (section "STRATVOL"): one component per type of the stratigraphy
//    ("STRAT_TYPE" TABLE on) or hydrostratigraphy type table, G +/- 0.0001 with the type's
//    density; no minimum, maximum or average rows; densities in "STRAT_TABLE" or
//    "ZEREZIVIRI_TABLE" DENSITY_UNITS.
//  - 766, stratigraphic units from their top and base grids (Strata_Volumetrics.h).
// Both solid reports end with the catch-all component "Undefined".

#include "compilers/stats/Solid_Volumetrics.h"

class TCommand_Registry;
class TSuperGrid;

class block_model_volumetrics_object : public Solid_Volumetrics_Object {
public:
    // DataGrid may be null: then only the single window (or none) is read.
    void Initialize(const TSuperGrid* DataGrid);
};

class stratmod_volumetrics_object : public Solid_Volumetrics_Object {
public:
    void Initialize();
};

bool Block_Model_Volumetrics_Report(const TSuperGrid* DataGrid, TSuperGrid& Ledger);
bool Stratmod_Volumetrics_Report(TSuperGrid& Ledger);

// Rows 706, 762 and 766.
void Add_Bench_Volumetrics_Rows(TCommand_Registry& Registry);
