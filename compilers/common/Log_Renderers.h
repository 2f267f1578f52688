#pragma once
// The renderer table of the strip-log engine: one renderer per column kind, registered by the
// track family that draws it. Process_Log runs the engine's data-presence pass (with
// Misc.Omit_Barren_Columns) and then the renderers of the active columns in a fixed order
// (Log_Render_Order); a kind without a renderer is reported once per plot as
// "Error: <caption> track is not built yet." and makes Plot_Logs answer false.
//
// The strip-log family's Register_Strip_Log_Renderers (Log_Drawing_Renderers.h) registers every
// renderer it builds; the program's start-up calls it once, before any command runs.

#include <functional>
#include <string>
#include <vector>

class TBorePlot2D;

enum class TLog_Column_Kind {
    Depthbar,
    Axis,
    Lith,
    Lith_Text,
    Strat,  // stratigraphy and its text, kind 4
    HyStrat,  // hydrostratigraphy and its text, kind 5
    WellCon,  // well construction and its text
    Idata,
    Idata_Text,
    Itext,
    Ttext,
    Tdata,
    Tdata_Text,
    Pdata,
    Ptext,
    Frac,
    Frac_Text,
    Aquifers,
    Aquifers_Text,
    Vectors,
    Vectors_Text,
    Colors,
    Bitmaps,
    Patterns,
    Patterns_Text,
    Symbols,
    Symbols_Text,
    Title,
    BoreSym
};

// Draws one column of the current borehole; Track is 1..4 for the numbered data kinds and 0
// for the others.
using TLog_Renderer = std::function<void(TBorePlot2D& Plot, int Track)>;

// Replaces the kind's renderer; an empty function removes it. Answers the one it replaces.
TLog_Renderer Register_Log_Renderer(TLog_Column_Kind Kind, TLog_Renderer Renderer);
// The kind's renderer; null when none is registered.
const TLog_Renderer* Find_Log_Renderer(TLog_Column_Kind Kind);

// The caption of a column in the error line: "Lithology", "Interval data 2" ...
std::string Log_Column_Caption(TLog_Column_Kind Kind, int Track);

// One step of a borehole's drawing: the kind and its track number.
struct TLog_Render_Step {
    TLog_Column_Kind Kind;
    int Track;
};
// The steps whose columns are active for the engine's option set, in drawing order (later
// steps draw over earlier ones).
std::vector<TLog_Render_Step> Log_Render_Order(const TBorePlot2D& Plot);
