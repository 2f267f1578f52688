#pragma once
// Commands 410 (GE_STRAT_LOGS_ADVANCED, GE_OFFSET) and 411 (fixed options): the stratigraphy of
// the project's boreholes as stacks of coloured tubes standing above each collar, one tube per
// interval, in one folder per borehole with an optional title placemark and a connector line
// from the collar's altitude down to altitude 0. No datasheet row is read.
// Altitudes are metres, absolute: an elevation e of the project's Z units gives
// (m - Zmin) x EXAGGERATION + Zmax with AUTO_OFFSET (the project's Z range, in metres), else
// m x EXAGGERATION, plus VERTICAL_OFFSET. A borehole without intervals writes nothing; an
// interval with neither depth, or thinner than 1e-5 m after exaggeration, is left out. An
// interval whose type cannot be loaded is skipped, with one warning line per type: no dialog
// ever waits.

#include "compilers/common/KmlWriter.h"

class TGE_StratLogs : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    bool ProcessMe() override;
};
