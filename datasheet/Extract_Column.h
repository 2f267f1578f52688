#pragma once
// The values of one datasheet column: every enabled row whose cell holds a readable number adds
// it (converted to the project's output Z units when the column carries units). Extract_Column_Values
// adds the minimum-count check and its error message (in the message window, where Cancel
// requests the abort; without that window in the log).

#include "datasheet/DataGator.h"

#include <memory>
#include <vector>

// The values read, in row order (the packed stream list of core is not needed here).
using TValue_List = std::vector<double>;

class TExtract_Column : public TDataGator {
public:
    TExtract_Column(TSuperGrid* grid, int column) : TDataGator(0, grid, false), Column(column) {}
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int Column = 0;
    TGatorReal* C = nullptr;
    std::unique_ptr<TValue_List> DataList;
};

// False, after "Not enough readable data has been found.\rThis program requires at least N
// point(s).", with List null, when fewer than Minimum values were read.
bool Extract_Column_Values(TSuperGrid& Grid, int Column, int Minimum, std::unique_ptr<TValue_List>& List);
