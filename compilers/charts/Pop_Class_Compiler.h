#pragma once
// The population classification (command 1078): the values of one datasheet column split into
// three populations by k-means, each counted row's population number (0, 1 or 2, following the
// random seeding rather than the order of the values) written into OUTPUT_COLUMN of the same
// sheet. Up to four filter columns (COLUMN_2 .. COLUMN_5 with their INCLUDE_COLUMN_ switches)
// only decide which rows count: a row counts when COLUMN_1 and every included filter hold a
// value. Options: section "POP_CLASS". No output document; the sheet changes in place.
//
// Without a counted row nothing is clustered and the sheet stays as it was; the run fails with
// the clusterer's error line.

#include "datasheet/DataGator.h"

class TKMeans;
class TSuperGrid;

class TPopClass_Compiler : public TDataGator {
public:
    enum class TMode { Collect, Assign };
    TPopClass_Compiler(int user_op_type, TSuperGrid* user_datagrid, TKMeans& Clusterer, TMode Mode);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // The descriptor exists and found a value in the current row.
    static bool Optional_Real_Defined(const TGatorReal* Descriptor);

    TGatorReal* Input_1 = nullptr;
    TGatorReal* Input_2 = nullptr;
    TGatorReal* Input_3 = nullptr;
    TGatorReal* Input_4 = nullptr;
    TGatorReal* Input_5 = nullptr;
    bool Include_Column_2 = false, Include_Column_3 = false, Include_Column_4 = false, Include_Column_5 = false;
    int Output_Column = 0;

private:
    TKMeans& Clusterer;
    TMode Mode;
};

// Self test of the clusterer, then the collecting pass, three clusters and the assigning pass.
bool Run_Population_Classification(int Command, TSuperGrid* Datasheet);
