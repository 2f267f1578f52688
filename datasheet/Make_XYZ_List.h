#pragma once
// The XYZ list row processor: X and Y from data columns 2 and 3 (required, with units,
// converted to the project's output coordinate kind), Z from column 4 (required, taken as it
// stands); one point per accepted row in XYZ_List, in row order. Column problems (a required
// column missing, X and Y without units) are reported by the column definitions; XYZ_List is
// then empty.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <vector>

class TGU_Make_XYZ_List : public TDataGator {
public:
    explicit TGU_Make_XYZ_List(TSuperGrid* grid) : TDataGator(0, grid, false) {}
    void Initialize() override;
    // Starts a new list, so a second walk does not repeat the first one's points.
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;

    std::vector<xyz_type> XYZ_List;

private:
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
};
