#pragma once
// Interval tracks filled from other downhole data.
//
// TPdata_2_Idata (1073, section PDATA2IDATA) summarises a point track over intervals of
// interval_thickness from the rounded shallowest to the rounded deepest depth, each interval
// [t, t + thickness) taking one statistic of its values (Conversion 0-12 in the order mean,
// coefficient of variation, geometric, harmonic, maximum, median, minimum, mode, count, range,
// standard deviation, sum, variance; other codes 0). Intervals without a value are not written.
//
// The lithology conversions copy every borehole's lithology intervals (stored depths) into an
// interval track: 433 the enabled boreholes, each interval with the number a key table gives its
// lithology type ("name<TAB>value" lines, names without case, the first line of a name wins,
// a type without a value writes nothing, a value that is not a number is an error); 434 every
// borehole, each interval with its type's G-value where that is 0 or above. Each borehole is
// replaced in a savepoint of its own: an error rolls it back and ends the run; the abort flag
// stops it between boreholes. The track's positions are recalculated afterwards.

#include "compilers/downhole/Log_Analyses.h"

#include <string>

class TPdata_2_Idata : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    std::int32_t Pdata_Track = -1;
    std::int32_t Idata_Track = -1;
    double interval_thickness = 0;
    std::int32_t Conversion = 0;
    bool Init() override;
    void Process_Log(std::int32_t BhId) override;
    void Finish() override;
};

// False when the key table cannot be read, a borehole failed or the run was aborted.
bool Run_Lith_To_Idata_By_Key(Tdmf& Database, const std::string& Key_Table, int Track);
bool Run_Lith_To_Idata_By_GValue(Tdmf& Database, int Track);
