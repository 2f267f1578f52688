#pragma once
// Datasheet column commands: the univariate report of one column (815, "UNIVARIATE"), a
// column rescaled to a target range (491, "NORMALIZE_COLUMN") or to z-scores (741,
// "STANDARDIZE_COLUMN") into another column, and random numbers: one column uniform or normal
// (581, "RANDOM_COLUMN") and five integer columns whose rows sum to 100 (973, "RANDOM_COLUMNS").
// The draws come from the program-wide generator (Random_Fraction, Random_Int). Register_Commands
// also registers the resampling of point data (515, StatOMatic.h) and the downhole-track
// histograms and reports (341, 506, 349, 517, Log_Data_Stats.h) and the variogram analysis
// (820, Vario_Plex.h).
// Rows disabled in the use column are left out of the statistics and get no transformed value.

#include "datasheet/DataGator.h"

class TSuperGrid;
class TCommand_Registry;

class TCol_Stats_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    int External_Column = 0;
    TSuperGrid* Ledger = nullptr;
};

class TCol_Normalize_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    double target_range = 0;
    bool Use_External_Source = false;
    int External_Input_Column = 0, External_Output_Column = 0;
    TSuperGrid* Ledger = nullptr;
    TGatorReal* input = nullptr;
    int output_column = 0;
    double min_value = 0, max_value = 0;
    int decimals = 0;
};

class TCol_Standardize_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Use_External_Source = false;
    int External_Input_Column = 0, External_Output_Column = 0;
    TGatorReal* input = nullptr;
    int output_column = 0;
    bool absolute_value = false;
    int decimals = 0;
};

class TRandom_Column_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
};

class TRandom_Columns_Compiler : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
};

namespace Column_Stats_Commands {
// 815, 491, 741, 581 and 973.
void Register_Commands(TCommand_Registry& Registry);
}
