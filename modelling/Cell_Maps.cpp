/*
 * Draws a grid as a map of labelled cells: each node's value as text, sized to fit its cell, with
 * an optional coloured border. The constructor reads the options, and Process obtains the grid,
 * loads the colour tables, finds the value range, chooses a common text height and then writes the
 * cells column by column. The value range feeds the decimals, the sample label and the spectrum
 * colours, so it has to be found before them. Labels and borders go to separate layers of the 2D
 * diagram.
 */
#include "modelling/Cell_Maps.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "settings/Color_Helpers.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/Zb_Project_Tables.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <exception>

TColor Map_Spectrum_Color(double value, double minimum, double range)
{
    // A flat grid has no spectrum to spread over, so a range of 0 gives colour 0, as do nulls. The
    // negated comparison also catches NaN, for which every ordered comparison is false.
    if (range == 0 || !(value > -9.99999e26) || !std::isfinite(value)) return 0;
    return Spectrum_Color(value, minimum, range, true);
}

namespace {

const char* const Section = "CELLMAP";

// Both interval ends are inclusive and the first match wins: with rows 0 to 10 and 10 to 20, a
// value of 10 takes the first row's colour. Nulls, non-finite values and gaps between rows get the
// fallback.
TColor Table_Color(const TColorfill_Array& table, double v, TColor fallback)
{
    if (!std::isfinite(v) || v <= -9.99999e26) return fallback;
    for (const TColorfill_interval& r : table)
        if (r.Min <= v && v <= r.Max) return r.Color;
    return fallback;
}

}  // namespace

TCellmap_Compiler::TCellmap_Compiler()
{
    table_font = Read_Opt_Bool(Section, "FONT_TABLE_COLORS", false);
    table_borders = Read_Opt_Bool(Section, "BORDER_TABLE_COLORS", false);
    font_table_name = Read_Opt_String(Section, "FONT_COLOR_TABLE", "");
    border_table_name = Read_Opt_String(Section, "BORDER_COLOR_TABLE", "");
    plot_borders = Read_Opt_Bool(Section, "PLOT_BORDERS", false);
    monochrome_borders = Read_Opt_Bool(Section, "MONOCHROME_BORDERS", false);
    border_color = Read_Opt_Color(Section, "BORDER_COLOR", 0);
    font_angle = Read_Opt_Int(Section, "FONT_ANGLE", 0);
    monochrome_font = Read_Opt_Bool(Section, "MONOCHROME_FONT", false);
    font_color = Read_Opt_Color(Section, "FONT_COLOR", 0);
    opaque = Read_Opt_Bool(Section, "OPAQUE", false);
    opaque_color = Read_Opt_Color(Section, "OPAQUE_COLOR", 0);
    auto_decimals = Read_Opt_Bool(Section, "AUTO_DECIMALS", false);
    decimals = Read_Opt_Int(Section, "DECIMALS", 0);
    no_zeds = Read_Opt_Bool(Section, "NO_ZEROES", false);
    no_nulls = Read_Opt_Bool(Section, "NO_NULLS", false);
}

bool TCellmap_Compiler::Process()
{
    ILogger& log = *Current_Logger;
    log.Add("Generating cell map ...");
    if (!Zb2D) {
        log.Add("Error: Unable to generate cell map because no 2D diagram is available.");
        return false;
    }
    // A grid supplied by the caller is used as it is; otherwise the named one is loaded. The
    // member loaded owns that grid while grid only points to it, so it must outlive the drawing.
    if (!grid) {
        loaded = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(loaded.get(), grid_name, "cell-map input grid", nullptr, true)) {
            loaded.reset();
            return false;
        }
        grid = loaded.get();
    }
    const TVN_Grid& g = *grid;
    // Written as a negated test so that a NaN spacing is refused as well.
    if (!(g.X_Spacing > 0 && g.Y_Spacing > 0)) {
        log.Add("Error: Cell map grid spacing must be greater than zero.");
        return false;
    }
    // font_color is overwritten for each cell below, so the configured colour is kept here for the
    // cells that need it.
    const TColor font_fallback = font_color, border_fallback = border_color;

    TColorfill_Array font_table, border_table;
    try {
        if (table_font) {
            font_table = Load_MinMaxColor_Table(font_table_name);
            if (font_table.empty()) {
                log.Add("Warning: Labeled Cells font color table is missing or empty: " + font_table_name);
                return false;
            }
        }
        // The border table matters only when borders are drawn, so a missing one does not stop a
        // map without them.
        if (table_borders && plot_borders) {
            border_table = Load_MinMaxColor_Table(border_table_name);
            if (border_table.empty()) {
                log.Add("Warning: Labeled Cells border color table is missing or empty: " + border_table_name);
                return false;
            }
        }
    } catch (const std::exception& e) {
        log.Add(std::string("Warning: Unable to load Labeled Cells color table: ") + e.what());
        return false;
    }

    layer_name += ".CellMap";
    const std::int64_t label_layer = Zb2D->LayerNumber(layer_name + ".Labels");
    const std::int64_t border_layer = Zb2D->LayerNumber(layer_name + ".Borders");

    double lo, hi;
    Init_Real_Range(lo, hi);
    // Nulls are kept out of the range; a single -1e27 would otherwise stretch the spectrum and the
    // label width.
    for (int i = 0; i < g.X_Nodes; ++i)
        for (int j = 0; j < g.Y_Nodes; ++j) {
            const double v = g.Node(i, j);
            if (v > -1e27) Update_Real_Range(lo, hi, v);
        }
    // Must come before the sample texts, whose length depends on the number of decimals.
    if (auto_decimals) decimals = Decimals_For_Range(lo, hi);

    // A label may fill at most 80 percent of the cell in each direction, which leaves a margin to
    // the neighbours.
    const double max_w = 0.8 * g.X_Spacing, max_h = 0.8 * g.Y_Spacing;
    const TVNBaseSurface* surface = Zb2D->Drawing_Surface();
    const std::string font = surface ? surface->Font.Name : Application_Font_Name();
    // Measures the bounding box of the rotated text, so an angled label is tested by the width and
    // height it really covers.
    auto fits = [&](const std::string& text, double h) {
        const Rectangle_Type r = Text_Bounding_Rectangle(h, font, font_angle, 1, 1, text, xy_type{0, 0}, 1.0);
        return std::fabs(r.X_Max - r.X_Min) <= max_w && std::fabs(r.Y_Max - r.Y_Min) <= max_h;
    };

    const std::string lo_text = Float_To_Text(lo, decimals), hi_text = Float_To_Text(hi, decimals);
    // The longer of the two extreme values stands in for all labels, which gives most cells one
    // common height without measuring every value first.
    const std::string sample = lo_text.size() > hi_text.size() ? lo_text : hi_text;
    // Starts at 80 percent of the cell height and shrinks by a tenth until the sample fits: a Y
    // spacing of 100 tries 80, 72, 64.8 and so on. Below 0.001 the map is given up, so a Y spacing
    // under 0.00125 fails before any text is measured.
    double common = 0.8 * g.Y_Spacing;
    while (true) {
        if (common < 0.001) {
            log.Add("Error: Cell map labels are too large for the grid cells.");
            return false;
        }
        if (fits(sample, common)) break;
        common *= 0.9;
    }

    LType border_style = Default_LType;
    border_style.Color = border_color;
    const double range = std::fabs(hi - lo);

    // Nodes lie at cell centres, so the first cell starts half a spacing before X_Min: with X_Min
    // 0 and spacing 10 the cells run from -5 to 5, then 5 to 15.
    double west = g.X_Min - g.X_Spacing / 2;
    for (int i = 0; i < g.X_Nodes; ++i, west += g.X_Spacing) {
        double south = g.Y_Min - g.Y_Spacing / 2;
        for (int j = 0; j < g.Y_Nodes; ++j, south += g.Y_Spacing) {
            const double v = g.Node(i, j);
            // Skipped cells get neither label nor border. The continue still advances south,
            // because the step is part of the for statement.
            if (no_zeds && std::fabs(v) < 1e-9) continue;
            if (no_nulls && v < -9.99999e26) continue;
            const std::string label = v > -1e27 ? Float_To_Text(v, decimals) : std::string("NULL");
            // Some labels are wider than the sample, such as NULL among one-digit values, so each
            // is shrunk further if needed. Starting from common again keeps one long label from
            // reducing those after it.
            double h = common;
            while (h >= 0.001 && !fits(label, h)) h *= 0.9;
            // A label that fits at no usable height is left out together with its border, and the
            // map goes on.
            if (h < 0.001) continue;
            // The table takes precedence over the monochrome option, and the spectrum is used when
            // neither is set.
            if (table_font)
                font_color = Table_Color(font_table, v, font_fallback);
            else if (!monochrome_font)
                font_color = Map_Spectrum_Color(v, lo, range);
            else
                font_color = font_fallback;
            TZbObjectFactory::Save_Txt(Zb2D, label_layer, g.X_Global(i), g.Y_Global(j), label,
                                       {.Direction = static_cast<double>(font_angle),
                                        .Size = h,
                                        .Horz_Align = 1,
                                        .Vert_Align = 1,
                                        .Foreground = font_color,
                                        .Opaque = opaque,
                                        .Background = opaque_color});
            if (plot_borders) {
                TColor c = border_fallback;
                // Same precedence as for the text, but the border's colour is chosen independently
                // of it.
                if (table_borders)
                    c = Table_Color(border_table, v, border_fallback);
                else if (!monochrome_borders)
                    c = Map_Spectrum_Color(v, lo, range);
                border_style.Color = c;
                Rectangle_Type cell{};
                cell.X_Min = west;
                cell.Y_Min = south;
                cell.X_Max = west + g.X_Spacing;
                cell.Y_Max = south + g.Y_Spacing;
                TZbObjectFactory::Save_Rectangle(Zb2D, border_layer, border_style, cell,
                                                 {.Pattern_Number = 1, .Pattern_Size = 3.0});
            }
        }
        // Progress and abort are handled once per column. After an abort the cells already written
        // stay in the diagram, as nothing here removes them.
        log.Percent(i, g.X_Nodes);
        if (log.GetAborted()) return false;
    }
    return true;
}
