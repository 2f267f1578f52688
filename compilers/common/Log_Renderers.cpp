/*
 * Connects the column kinds of a strip log to the functions that draw them. Registration fills one
 * process-wide map, and lookups return pointers into it. Log_Render_Order turns a plot's active
 * options into steps whose kind serves as the key for Find_Log_Renderer and, with the track, for
 * Log_Column_Caption. The map has no lock, so registering must not overlap with other use of it on
 * another thread.
 */
#include "compilers/common/Log_Renderers.h"

#include "compilers/common/BorePlot2D.h"

#include <map>

namespace {

std::map<TLog_Column_Kind, TLog_Renderer>& Table()
{
    // Built on the first call, so registering also works from the initialiser of a static object
    // in another source file.
    static std::map<TLog_Column_Kind, TLog_Renderer> table;
    return table;
}

// Joins caption and track with one space, as in "Point data 3".
std::string Numbered(const char* Base, int Track)
{
    std::string s(Base);
    s += ' ';
    s += std::to_string(Track);
    return s;
}

}  // namespace

// Returning the previous renderer lets a caller put it back later by registering it again.
TLog_Renderer Register_Log_Renderer(TLog_Column_Kind Kind, TLog_Renderer Renderer)
{
    auto& table = Table();
    TLog_Renderer previous;
    auto it = table.find(Kind);
    if (it != table.end()) {
        // The old entry is erased as well as moved out, because emplace leaves an existing key
        // alone and would otherwise drop the new renderer. It also invalidates any pointer
        // Find_Log_Renderer gave for this kind; pointers for other kinds stay valid.
        previous = std::move(it->second);
        table.erase(it);
    }
    if (Renderer) table.emplace(Kind, std::move(Renderer));
    return previous;
}

// The pointer refers to the map's own entry and holds until the same kind is registered again or
// removed.
const TLog_Renderer* Find_Log_Renderer(TLog_Column_Kind Kind)
{
    auto& table = Table();
    auto it = table.find(Kind);
    return it == table.end() ? nullptr : &it->second;
}

std::string Log_Column_Caption(TLog_Column_Kind Kind, int Track)
{
    // There is no default branch, so a compiler can warn when a new kind lacks a caption;
    // "Unknown" is left for values outside the enumeration. Track matters only to the numbered
    // kinds.
    switch (Kind) {
    case TLog_Column_Kind::Depthbar: return "Depth bar";
    case TLog_Column_Kind::Axis: return "Axis";
    case TLog_Column_Kind::Lith: return "Lithology";
    case TLog_Column_Kind::Lith_Text: return "Lithology text";
    case TLog_Column_Kind::Strat: return "Stratigraphy";
    case TLog_Column_Kind::HyStrat: return "Hydrostratigraphy";
    case TLog_Column_Kind::WellCon: return "Well construction";
    case TLog_Column_Kind::Idata: return Numbered("Interval data", Track);
    case TLog_Column_Kind::Idata_Text: return Numbered("Interval data text", Track);
    case TLog_Column_Kind::Itext: return Numbered("Interval text", Track);
    case TLog_Column_Kind::Ttext: return Numbered("Time text", Track);
    case TLog_Column_Kind::Tdata: return Numbered("Time data", Track);
    case TLog_Column_Kind::Tdata_Text: return Numbered("Time data text", Track);
    case TLog_Column_Kind::Pdata: return Numbered("Point data", Track);
    case TLog_Column_Kind::Ptext: return Numbered("Point text", Track);
    case TLog_Column_Kind::Frac: return "Fracture";
    case TLog_Column_Kind::Frac_Text: return "Fracture text";
    case TLog_Column_Kind::Aquifers: return "Aquifer";
    case TLog_Column_Kind::Aquifers_Text: return "Aquifer text";
    case TLog_Column_Kind::Vectors: return "Vector";
    case TLog_Column_Kind::Vectors_Text: return "Vector text";
    case TLog_Column_Kind::Colors: return "Rock colour";
    case TLog_Column_Kind::Bitmaps: return "Image";
    case TLog_Column_Kind::Patterns: return "Pattern";
    case TLog_Column_Kind::Patterns_Text: return "Pattern text";
    case TLog_Column_Kind::Symbols: return "Symbol";
    case TLog_Column_Kind::Symbols_Text: return "Symbol text";
    case TLog_Column_Kind::Title: return "Title";
    case TLog_Column_Kind::BoreSym: return "Borehole symbol";
    }
    return "Unknown";
}

// The order of the add calls is the drawing order, so moving one changes what covers what. With
// just Lith and Idata[2] active, the result is {Lith, 0} followed by {Idata, 2}.
std::vector<TLog_Render_Step> Log_Render_Order(const TBorePlot2D& Plot)
{
    using K = TLog_Column_Kind;
    const TL2_Vars& v = Plot.Vars();
    std::vector<TLog_Render_Step> steps;
    auto add = [&steps](bool active, K kind, int track = 0) {
        if (active) steps.push_back({kind, track});
    };
    add(v.Depthbar.Col.Active, K::Depthbar);
    add(v.Axis.Col.Active, K::Axis);
    add(v.Lith.Col.Active, K::Lith);
    add(v.Lith_Text.Col.Active, K::Lith_Text);
    // Graphic and text share one step, added when either is active. The step does not tell which
    // of the two is on.
    add(v.Strat.Col.Active || v.Strat_Text.Col.Active, K::Strat);
    add(v.HyStrat.Col.Active || v.HyStrat_Text.Col.Active, K::HyStrat);
    add(v.WellCon.Col.Active || v.WellCon_Text.Col.Active, K::WellCon);
    // Tracks are numbered from 1, and each is finished before the next: Ptext of track 1 comes
    // before Idata of track 2 and so lies beneath it.
    for (int n = 1; n <= 4; ++n) {
        add(v.Idata[n].Col.Active, K::Idata, n);
        add(v.Idata_Text[n].Col.Active, K::Idata_Text, n);
        add(v.Itext[n].Col.Active, K::Itext, n);
        add(v.Ttext[n].Col.Active, K::Ttext, n);
        add(v.Tdata[n].Col.Active, K::Tdata, n);
        add(v.Tdata_Text[n].Col.Active, K::Tdata_Text, n);
        add(v.Pdata[n].Col.Active, K::Pdata, n);
        add(v.Ptext[n].Col.Active, K::Ptext, n);
    }
    add(v.Frac.Col.Active, K::Frac);
    add(v.Frac_Text.Col.Active, K::Frac_Text);
    add(v.Aquifers.Col.Active, K::Aquifers);
    add(v.Aquifers_Text.Col.Active, K::Aquifers_Text);
    add(v.Vectors.Col.Active, K::Vectors);
    add(v.Vectors_Text.Col.Active, K::Vectors_Text);
    add(v.Colors.Col.Active, K::Colors);
    add(v.Bitmaps.Col.Active, K::Bitmaps);
    add(v.Patterns.Col.Active, K::Patterns);
    add(v.Patterns_Text.Col.Active, K::Patterns_Text);
    add(v.Symbols.Col.Active, K::Symbols);
    add(v.Symbols_Text.Col.Active, K::Symbols_Text);
    // These come last and therefore lie on top of the data columns.
    add(v.Title.Active, K::Title);
    add(v.BoreSym.Active, K::BoreSym);
    return steps;
}
