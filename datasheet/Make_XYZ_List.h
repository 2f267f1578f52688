#pragma once
// The XYZ list row processor: X and Y from data columns 2 and 3 (required, with units,
// converted to the project's output coordinate kind), Z from column 4 (required, taken as it
// stands); one point per accepted row in List.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <vector>

class TGU_Make_XYZ_List : public TDataGator {
public:
    explicit TGU_Make_XYZ_List(TSuperGrid* grid) : TDataGator(0, grid, false) {}
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    std::vector<xyz_type> List;

private:
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
};
