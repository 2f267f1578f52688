/*
 * Draws slope arrows into an existing 2D diagram. The constructor copies the settings into fields
 * a caller may change, and Process then derives slope and aspect grids from the input grid and
 * visits every Frequency-th column and row. Each accepted node gives one arrow whose length,
 * colour and width can follow its slope. The diagram must be set before Process; the grid is
 * loaded by name when it is not set.
 */
#include "modelling/Gradient_Maps.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Cell_Maps.h"
#include "modelling/Model_Checks.h"
#include "modelling/Slope_Maps.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

TGradient_Vector_Map_Compiler::TGradient_Vector_Map_Compiler()
{
    grid_name = Read_Opt_Filename("SLOPE_ASPECT", "INPUT_GRID", "");
    Normalize = Read_Opt_Bool("SLOPE_ASPECT", "NORMALIZE", false);
    Normalize_Automatic = Read_Opt_Bool("SLOPE_ASPECT", "AUTOMATIC_NORMALIZATION", false);
    Normalize_Z_Min = Read_Opt_Float("SLOPE_ASPECT", "NORMALIZE_Z_MIN", 0.0);
    Normalize_Z_Max = Read_Opt_Float("SLOPE_ASPECT", "NORMALIZE_Z_MAX", 0.0);
    const char* const S = "GRADIENT_VECTOR_MAP";
    Downgradient = Read_Opt_Bool(S, "DOWNGRADIENT", false);
    Min_Dip = Read_Opt_Float(S, "MIN_DIP", 0.0);
    Max_Dip = Read_Opt_Float(S, "MAX_DIP", 0.0);
    fixed_length_arrows = Read_Opt_Bool(S, "FIXED_LENGTH", false);
    fixed_colors = Read_Opt_Bool(S, "FIXED_COLORS", false);
    line_color = Read_Opt_Color(S, "LINE_COLOR", 0);
    Fixed_Thickness = Read_Opt_Bool(S, "FIXED_THICKNESS", false);
    Min_Thickness = Read_Opt_Int(S, "MIN_THICKNESS", 0);
    Max_Thickness = Read_Opt_Int(S, "MAX_THICKNESS", 0);
    line_thickness = Read_Opt_Int(S, "LINE_THICKNESS", 0);
    Frequency = Read_Opt_Int(S, "FREQUENCY", 0);
    Length_Multiplier = Read_Opt_Float(S, "LENGTH_MULTIPLIER", 0.0);
}

bool TGradient_Vector_Map_Compiler::Process()
{
    ILogger& log = *Current_Logger;
    // Frequency is the loop step below, and 0 would never advance.
    if (Frequency < 1) {
        log.Add("Error: Gradient-vector frequency must be greater than zero.");
        return false;
    }
    if (!Zb2D) {
        log.Add("Error: Unable to create the gradient-vector map because no 2D diagram is available.");
        return false;
    }
    // A grid set by the caller wins over grid_name. A loaded one is owned by this object and stays
    // in grid, so a second Process call reuses it.
    if (!grid) {
        loaded = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(loaded.get(), grid_name, "gradient-vector input grid", nullptr, true)) {
            loaded.reset();
            return false;
        }
        grid = loaded.get();
    }
    TSlopeMap sm;
    if (!sm.Create_Directional_Grids(*grid, Normalize, Normalize_Automatic, Normalize_Z_Min, Normalize_Z_Max))
        return false;
    const TVN_Grid& asp = *sm.Aspect_Grid;
    std::int64_t layer = -1;
    for (int i = 0; i <= asp.X_Nodes - 1; i += Frequency) {
        for (int j = 0; j <= asp.Y_Nodes - 1; j += Frequency) {
            const double a = asp.Node(i, j), s = sm.Slope_Grid->Node(i, j);
            // Negated so that a NaN slope, which fails both comparisons, is skipped too.
            if (!(Min_Dip <= s && s <= Max_Dip)) continue;
            if (std::fabs(s) <= 1e-7) continue;
            const double r = std::fabs(Safe_Divide(s - sm.Min_Slope, sm.Slope_Range, 0));
            // With spacing 10 and Frequency 3 the base length is 10 * 3 * 0.8 = 24, short of the
            // 30 between drawn nodes; a ratio r of 0.5 then gives 12 before the multiplier.
            double D = grid->X_Spacing * Frequency * 0.8;
            if (!fixed_length_arrows) D *= r;
            D *= Length_Multiplier;
            const TColor c = fixed_colors ? line_color : Map_Spectrum_Color(s, sm.Min_Slope, sm.Slope_Range);
            std::int32_t width = Fixed_Thickness ? line_thickness : static_cast<std::int32_t>(Round_Half_Even(Max_Thickness * r));
            // Gentle slopes can round to 0: Max_Thickness 4 with r 0.1 is 0.4.
            if (width == 0) width = 1;
            double dir = Downgradient ? a : a + 180;
            Normalize_Azimuth(dir);
            double back = dir + 180;
            Normalize_Azimuth(back);
            const double x = asp.X_Global(i), y = asp.Y_Global(j);
            double tx, ty, hx, hy;
            // Half the length goes each way from the node, which keeps the arrow centred on it.
            Offset_By_Azimuth(x, y, back, D / 2, tx, ty);
            Offset_By_Azimuth(x, y, dir, D / 2, hx, hy);
            const double head = 0.2 * Distance_2D(tx, ty, hx, hy);
            LType lt{};
            lt.SetLine(c, width, psSolid, 0);
            // Looked up at the first arrow, so a sweep that draws nothing never asks for the
            // layer.
            if (layer < 0) layer = Zb2D->LayerNumber("Gradient_Vectors");
            TZbObjectFactory::Save_Arrow(Zb2D, layer, lt, tx, ty, hx, hy, head, true, true);
        }
        log.Percent(i, asp.X_Nodes);
    }
    sm.Discard_Directional_Grids();
    return true;
}
