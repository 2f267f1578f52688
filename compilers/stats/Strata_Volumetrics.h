#pragma once
// Stratigraphic-unit volumetrics from surface grids (command 766, section "STRATAVOLUME"): bench by
// bench from TOP_ELEVATION down by INTERVAL until a bench bottom is at or below BASE_ELEVATION,
// the volume (SHOW_VOLUME) and mass (SHOW_MASS) of each type of the stratigraphy ("STRAT_TYPE"
// TABLE on) or hydrostratigraphy type table between the type's "Top" and "Base" grids in the
// project folder, clipped by the project's spatial filter. One column per type, then "Total"
// and "Units"; decimals from ELEVATION_DECIMALS, VOLUME_DECIMALS and MASS_DECIMALS.
//
// A cell counts where Top is above Base and both are valid: a null Top or Base adds nothing. A
// type without both grid files stays empty. The Base grid and the filter's surface grids must
// have the Top grid's XY lattice, and INTERVAL must be above 0; otherwise the report is refused.

#include "compilers/stats/Solid_Volumetrics.h"

#include <memory>

class TSuperGrid;
class TVN_Grid;

class strata_volumetrics_object {
public:
    strata_volumetrics_object();
    ~strata_volumetrics_object();

    // False (the ledger keeps at most its column titles) on a refused option set, a grid that
    // exists but cannot be loaded or a lattice mismatch.
    bool Compute(TSuperGrid& Ledger);

    // The volume of Top over Base between z_low and z_high in cubic XY units, through the filter.
    static double Bench_Volume(const TVN_Grid& Top, const TVN_Grid& Base, TVolSpatialFilter& Filter, double z_low,
                               double z_high);

    std::unique_ptr<TVolSpatialFilter> SpatialFilter;
};

bool Strata_Volumetrics_Report(TSuperGrid& Ledger);
