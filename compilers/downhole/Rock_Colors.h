#pragma once
// Rock colours of the "RockColor" table.
//
// TBitmaps_to_Colors (584, section BITMAPS_TO_COLOR) measures them from the borehole's usable
// images of the "Bitmap" table: image rows Header .. Footer - 1 span Depth1 .. Depth2, and an
// interval's colour is the rounded average (halves to even) of the red, green and blue of the
// pixels of columns 0 .. BitmapWidth - 1 of its rows: one interval per image row in high
// resolution, else intervals of sampling_interval (a row on a boundary counts in both). A
// borehole whose images gave colours has its measured rows replaced; rows holding a colour
// text, and boreholes that gave no colour, are kept. Image names are resolved within the project
// folder; a name outside it, an image that does not load or a row without image rows is
// reported and skipped. A sampling interval of 0 or below is refused before any borehole.
//
// TComments_to_Color (159, section COMMENTS_TO_COLOR) reads each row's ColorText as a colour
// and stores it; a text that is no colour stores replacement_color, or (with -1) leaves the row.

#include "compilers/downhole/Log_Analyses.h"

class TBitmaps_to_Colors : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    bool high_resolution = false;
    double sampling_interval = 0;
    bool Init() override;
    void Process_Log(std::int32_t BhId) override;
    void Finish() override;
};

class TComments_to_Color : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    std::int32_t replacement_color = -1;
    void Process_Log(std::int32_t BhId) override;
};
