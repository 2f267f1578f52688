#pragma once
// The project's XY extent in Google Earth: 397 the perimeter pieces its options switch on (fill,
// grid, ticks, labels, perimeter), 398 a fixed perimeter with grid, outer ticks and labels, 399
// the pieces again as a copy floating at an elevation, with legs and elevation markers, and 1041
// three calibration circles at corners of the extent. No datasheet row is read.

#include "compilers/common/KmlWriter.h"

#include <vector>

class TGE_ProjDim : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    bool DoProcessing() override { return true; }
    // The whole document. An interval or decimation of 0 or less that a switched-on piece
    // steps by is refused, naming the option, and nothing is packed.
    void Initialize() override;

    // The smallest multiple of a not below lo, and the largest not above hi.
    static double First_Multiple(double a, double lo);
    static double Last_Multiple(double a, double hi);
};
