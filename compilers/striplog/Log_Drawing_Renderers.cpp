/*
 * Fills the engine's renderer table, pairing each column kind with a callable that takes the plot
 * and a track number. The engine can then draw a column by looking up its kind, without knowing
 * the drawing functions. Registration draws nothing, so it has to run before a log that needs
 * these kinds is drawn.
 */
#include "compilers/striplog/Log_Drawing_Renderers.h"

#include "compilers/striplog/Aquifer_Tracks.h"
#include "compilers/striplog/Construction_Tracks.h"
#include "compilers/striplog/Feature_Tracks.h"
#include "compilers/striplog/Image_Tracks.h"
#include "compilers/striplog/Interval_Tracks.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Furniture.h"
#include "compilers/common/Log_Renderers.h"
#include "compilers/striplog/Point_Tracks.h"
#include "compilers/striplog/Strat_Tracks.h"
#include "compilers/striplog/Text_Tracks.h"

void Register_Log_Drawing_Renderers()
{
    using K = TLog_Column_Kind;
    // Adapts a function without a track number to the table's signature by dropping that argument.
    // The function pointer is captured by value, so the stored callable stays valid after this
    // function returns.
    auto plain = [](void (*draw)(TBorePlot2D&)) { return [draw](TBorePlot2D& Plot, int) { draw(Plot); }; };
    Register_Log_Renderer(K::Depthbar, plain(Plot_Depthbar));
    Register_Log_Renderer(K::Axis, plain(Plot_Axis));
    Register_Log_Renderer(K::Lith, plain(Plot_Lithology));
    Register_Log_Renderer(K::Lith_Text, plain(Plot_Lithology_Text));
    // Both stratigraphy kinds share one function, and the constant passed tells it which of the
    // two to draw.
    Register_Log_Renderer(K::Strat, [](TBorePlot2D& Plot, int) { Plot_Strata(Plot, lttStrat); });
    Register_Log_Renderer(K::HyStrat, [](TBorePlot2D& Plot, int) { Plot_Strata(Plot, lttZerezIviri); });
    Register_Log_Renderer(K::Colors, plain(Plot_Rock_Colors));
    Register_Log_Renderer(K::Patterns, plain(Plot_Patterns));
    Register_Log_Renderer(K::Patterns_Text, plain(Plot_Patterns_Text));
    Register_Log_Renderer(K::WellCon, plain(Plot_Construction));
    // Passed without a wrapper because it already takes the plot and the track number.
    Register_Log_Renderer(K::Pdata, Plot_Point_Track);
    // Interval and time data share their bar code; the flag picks the T-data when true. The text
    // tracks further down use the same scheme.
    Register_Log_Renderer(K::Idata, [](TBorePlot2D& Plot, int Track) { Plot_Interval_Bars(Plot, Track, false); });
    Register_Log_Renderer(K::Tdata, [](TBorePlot2D& Plot, int Track) { Plot_Interval_Bars(Plot, Track, true); });
    Register_Log_Renderer(K::Idata_Text, Plot_Idata_Text);
    Register_Log_Renderer(K::Tdata_Text, Plot_Tdata_Text);
    Register_Log_Renderer(K::Itext, [](TBorePlot2D& Plot, int Track) { Plot_Interval_Text_Track(Plot, Track, false); });
    Register_Log_Renderer(K::Ttext, [](TBorePlot2D& Plot, int Track) { Plot_Interval_Text_Track(Plot, Track, true); });
    Register_Log_Renderer(K::Ptext, Plot_Point_Text_Track);
    Register_Log_Renderer(K::Frac, plain(Plot_Fractures));
    Register_Log_Renderer(K::Frac_Text, plain(Plot_Fracture_Text));
    Register_Log_Renderer(K::Vectors, plain(Plot_Vectors));
    Register_Log_Renderer(K::Vectors_Text, plain(Plot_Vector_Text));
    Register_Log_Renderer(K::Symbols, plain(Plot_Symbol_Track));
    Register_Log_Renderer(K::Symbols_Text, plain(Plot_Symbol_Text_Track));
    Register_Log_Renderer(K::Aquifers, plain(Plot_Aquifers));
    Register_Log_Renderer(K::Aquifers_Text, plain(Plot_Aquifer_Text));
    Register_Log_Renderer(K::Bitmaps, plain(Plot_Images));
    Register_Log_Renderer(K::Title, plain(Plot_Log_Title));
    Register_Log_Renderer(K::BoreSym, plain(Plot_Collar_Symbols));
}

// The single call for setup code, so that a new track family can be added here without changing
// the callers.
void Register_Strip_Log_Renderers()
{
    // Each track family of this folder adds its Register_..._Renderers() call here.
    Register_Log_Drawing_Renderers();
}
