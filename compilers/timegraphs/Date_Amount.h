#pragma once
// Dated value series: (date, amount) samples with their ranges, filled from a datasheet's date
// and value columns and sorted by date. Ranges start empty (+1e27 / -1e27); amounts beyond
// 9.99999e26 are missing and widen nothing.

#include "datasheet/DataGator.h"

#include <vector>

struct TDate_Amount_Rec {
    double Sample_Date = 0;
    double Amount = 0;
};

struct TDate_Amount_Dat {
    std::vector<TDate_Amount_Rec> List;
    double X_Min = 1e27, X_Max = -1e27, Y_Min = 1e27, Y_Max = -1e27;

    void Init();
    void Add(const TDate_Amount_Rec& Sample);
    void Sort();
};

// Equal within max(min(|left|, |right|) x 1e-12, 1e-12) days.
struct TCompare_Date_Amounts {
    static int Compare(const TDate_Amount_Rec& Left, const TDate_Amount_Rec& Right);
};

// Rows with both a date in X_Column and a number in Y_Column become samples of Dat.
class TDate_Amount_Extractor : public TDataGator {
public:
    explicit TDate_Amount_Extractor(TSuperGrid* Grid) : TDataGator(0, Grid, false) {}
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorDate* Date = nullptr;
    TGatorReal* Amount = nullptr;
    int X_Column = 0, Y_Column = 0;
    TDate_Amount_Dat Dat;
};
