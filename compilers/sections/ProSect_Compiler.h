#pragma once
// The projected section (79, 152, 235, 344, 448, 466, 511, 716, 760, 788, 858, 861, 863, 865):
// a section along the route of the Section table whose boreholes are those of a swath around
// the route (LOG_PROFILE CLIP_DISTANCE), each projected onto it (Swath_Picks.h). The model
// content comes from the section builders; the strip logs, the collar offsets (EXTRAS
// SHOW_COLLARDIST, COLLARDIST *) and the log sections of 466 and 858-865 are this compiler's.
// Infrastructure (EXTRAS 2D_INFRA_SLICE, SLICE_INFRASTRUCTURE BEFORE_LOGS) is drawn once,
// before or after the content, never by the builders.
//
// Edges: fewer than two route points, an exaggeration of 0 or less and a command outside the
// list fail with no diagram. A failed picking (no swath, no borehole in it) leaves a model
// section without logs. Collar offsets are unsigned distances. Main thread only.

#include "compilers/sections/Section_Compiler.h"
#include "compilers/sections/Swath_Picks.h"

#include <memory>
#include <vector>

class TClientDataSet;

class TProSect_Compiler : public TSection_Compiler {
public:
    explicit TProSect_Compiler(TLayerTrackType aLayerType);

    bool Process() override;
    bool Plot_Section_Logs(TLog_Girth& Girth) override;
    bool Build_Log_Section(bool Plot_Logs, TSection_Correlation Correlation, bool All_Strata_Types);
    // Always true.
    bool Add_Collar_Offsets();
    // The route length when at least one borehole was picked; -1 after the message otherwise.
    double Build_Swath_Picks();

    std::vector<TBHPick> BHPicks;
    std::vector<xy_type> Swath;
    TSwathQuads SwathQuads;
    double section_length = 0;
    // Hide the section compiler's own two, which stay false so its builders add no
    // infrastructure of their own.
    bool plot_infrastructure = false;
    bool infrastructure_before = false;

private:
    // The picked boreholes' locations with ProjectX := projx and ProjectY := 0, after the picks
    // were saved in route order.
    std::unique_ptr<TClientDataSet> Section_Picks();
    bool Plot_Picked_Logs(TClientDataSet& Picks);
    void Correlate_Data(TSection_Correlation Correlation);
};
