#pragma once
// Command 274 (section GRIDS_2_LOGS): tops and bases of stratigraphic units (STRAT_TYPE TABLE
// on) or hydrostratigraphic units (off) written into the enabled boreholes from surface grids.
// Each enabled datasheet row names a unit and optionally a grid of its top and one of its base
// (names within the project folder); under each collar the depth is the collar elevation less
// the surface's nearest node. An existing depth stays, is replaced (OVERWRITE), or is replaced
// after asking (OVERWRITE and PROMPT; Yes to All stops the asking). A collar off a grid or on a
// null node leaves that end alone; a missing grid file is a warning.
//
// A unit's latest row in the borehole is updated in place, its other columns kept; a unit
// without a row gets one when a depth was found; units without any depth are not written. The
// whole run is one transaction: a unit name missing from the unit table, a grid that does not
// load or a database error leaves every borehole as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class Tdmf;

class TGrids_To_Logs_Compiler {
public:
    TGrids_To_Logs_Compiler(std::uint32_t A_Command, TSuperGrid* A_SuperGrid);
    std::uint32_t Command;
    TSuperGrid* SuperGrid;
    // Unit name, superface and subface columns of an external source (else empty).
    std::vector<int> Source_Columns;
    // True when every enabled borehole was written.
    bool Process(Tdmf& Database);
};
