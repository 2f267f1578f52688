#pragma once
// The log section of the section compiler and the finishing steps every section shares. A log
// section puts the strip logs of the route's boreholes side by side at their true distances
// (LOG_SECTION FIXED_SPACING: LOG_SPACING apart) and, for stratigraphic correlation, joins the
// units from log to log: quadrilaterals, pinch-out triangles (STRAT_PREF PINCHOUT) and partial
// contact lines, in the units' fill (LOG_SECTION STRAT_CORRELATION_TYPE), clipped to the snip
// window. The finishing steps add infrastructure along each route segment, horizontal
// reference lines, the slice extras of every panel, the frame annotation and a colour legend.
//
// Settings: LOG2D PROJECTION, LOG_SECTION *, STRAT_PREF PINCHOUT, EXTRAS SNIP /
// 2D_SLICE_ANNOTATION / 2D_GRID_PROFILE / 2D_LOGS, SNIP *, HANG ACTIVATED, PROFILE_OPTIONS
// (VERTICAL_EXAGGERATION, DIMENSION_METHOD, the elevation range, labels and the reference
// lines), SLICE_INFRASTRUCTURE *, 2D_COLOR_LEGEND *, MODPLOT *.
//
// Edges: an exaggeration of 0 or less is refused with an error; a reference-line interval of 0
// or less draws no lines, with a warning; the manual legend labels take MODPLOT
// MANUAL_LABS_MIN, MANUAL_LABS_MAX and MANUAL_LABS_INTERVAL. With HANG ACTIVATED the logs hang
// on the top of the HANG_INDEX unit. The data correlations (I, P and T data) draw the panels of
// Track_Correlation.h between the logs. The strip logs are drawn into a diagram in memory
// first, so no temporary file is left. Main thread only.

#include "compilers/common/Projected_Strata.h"
#include "compilers/sections/Section_Compiler.h"
#include "core/TypeDefs.h"

#include <memory>
#include <vector>

class TDataSet;

// One route segment: distances along the route at its ends and its map end points.
struct TSection_Panel {
    double X1 = 0, X2 = 0;
    xy_type Start{}, End{};
};

class TLog_Section {
public:
    explicit TLog_Section(TSection_Compiler& Compiler);
    ~TLog_Section();

    bool Build_Log_Section(bool Plot_Logs, TSection_Correlation Correlation, bool All_Strata_Types);
    // The compiler's strip logs (the projected section places its own).
    bool Plot_Section_Logs();
    // The logs of the route's boreholes, each at the distance of its nearest route vertex.
    bool Plot_Route_Logs();
    bool Section_Finalize(double z_min, double z_max, double width);
    bool Add_Infrastructure();
    bool Plot_Horizontal_Reference_Lines(bool Background, bool Hanging, bool Fixed_Spacing, double Log_Spacing);
    void Plot_Color_Legend();

    // The route's segments; with Fixed_Spacing each is Log_Spacing long.
    static std::vector<TSection_Panel> Panels(bool Fixed_Spacing, double Log_Spacing);
    // The elevation range of DIMENSION_METHOD (with the automatic range's margin or not).
    void Elevation_Range(bool Margin, double& Low, double& High) const;

    bool Plot_Reference_Lines = false;
    bool Reference_Lines_Automatic = false;
    double Reference_Lines_Interval = 0;
    LType Reference_Lines_Ltype{};
    bool Reference_Lines_Background = false;
    TLog_Girth Log_Girth{0, 0};

    // "Error: ..." and true for an exaggeration of 0 or less.
    bool Exaggeration_Refused() const;
    // The unit panels between neighbouring picked boreholes, at their ProjectX in Boreholes.
    bool Correlate_Strata(bool Plot_Logs, bool All_Strata_Types, TDataSet& Boreholes);

private:

    TSection_Compiler& C;
    bool Snip = false;
    double Snip_Top = 0, Snip_Base = 0;
};

// Registers "Build_Log_Section" (commands 470, 851-857) in the engine's builder registry.
void Register_Log_Section_Builders();
