/*
 * Computes the volume, the mass or both of each unit between its top and base grids, split into
 * elevation benches. Compute reads the settings and builds the benches, then for each type loads
 * the grid pair, checks that the two share a lattice and calls Bench_Volume once per bench the Z
 * filter lets through. One SpatialFilter serves the whole run and is attached afresh to each
 * type's top grid. Values reach the ledger through a helper that also gathers row sums, which the
 * closing loop writes to the Total column.
 */
#include "compilers/stats/Strata_Volumetrics.h"

#include "core/File_Paths.h"
#include "core/TypeDefs.h"
#include "database/Formations.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "Zembra3D/Solid_Volumetrics.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

const char* const Section = "STRATAVOLUME";

// Values at or below the limit count as null, and so does NaN, because a comparison with it is
// false.
bool Valid(double v) { return v > No_Data_Limit; }

}  // namespace

strata_volumetrics_object::strata_volumetrics_object() : SpatialFilter(std::make_unique<TVolSpatialFilter>()) {}
strata_volumetrics_object::~strata_volumetrics_object() = default;

// Treats each node as the centre of a rectangular cell and adds up the prisms between Top and
// Base, clipped to the bench. Base is read with Top's indices, so both grids must share one
// lattice; Compute checks that before calling.
double strata_volumetrics_object::Bench_Volume(const TVN_Grid& Top, const TVN_Grid& Base, TVolSpatialFilter& Filter,
                                               double z_low, double z_high)
{
    double v = 0;
    for (int j = 0; j < Top.X_Nodes; ++j) {
        // The cell reaches half a spacing either side of its node: a node at 100 with a spacing of
        // 10 covers 95 to 105. The edges go through the filter first, and the area below is taken
        // from them afterwards.
        double x_lo = Top.X_Global(j) - Top.X_Spacing / 2, x_hi = Top.X_Global(j) + Top.X_Spacing / 2;
        if (Filter.XFilter(x_lo, x_hi)) continue;
        for (int r = 0; r < Top.Y_Nodes; ++r) {
            double y_lo = Top.Y_Global(r) - Top.Y_Spacing / 2, y_hi = Top.Y_Global(r) + Top.Y_Spacing / 2;
            if (Filter.YFilter(y_lo, y_hi)) continue;
            // Fresh copies for each node, so that limits adjusted for one cell cannot carry over
            // to the next.
            double zl = z_low, zh = z_high;
            if (Filter.XYZFilter(j, r, Top.X_Global(j), Top.Y_Global(r), zl, zh)) continue;
            const double T = Top.Node(j, r), B = Base.Node(j, r);
            // A null Base is no bottom at all, not the bench's.
            if (!Valid(T) || !Valid(B)) continue;
            // With T 120, B 95 and a bench from 100 to 110 the thickness is 10; with T 104 it is
            // 4. The overlap tests keep units wholly above or below the bench from adding a
            // negative thickness, and cells where the surfaces touch or cross add nothing.
            if (T - B > 0 && T > zl && B < zh) v += (std::min(T, zh) - std::max(B, zl)) * (x_hi - x_lo) * (y_hi - y_lo);
        }
    }
    return v;
}

// Returns false on unusable settings or grids. By then columns, elevations or the values of
// earlier types may already be in the ledger, so its contents are complete only when the result is
// true.
bool strata_volumetrics_object::Compute(TSuperGrid& Ledger)
{
    const bool strat = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    const TLayerTrackType layer = strat ? lttStrat : lttZerezIviri;
    const std::string kind = strat ? "Stratigraphy" : "Hydrostratigraphy";
    const double top = Read_Opt_Float(Section, "TOP_ELEVATION", 0), base = Read_Opt_Float(Section, "BASE_ELEVATION", 0),
                 interval = Read_Opt_Float(Section, "INTERVAL", 0);
    const bool show_volume = Read_Opt_Bool(Section, "SHOW_VOLUME", false), show_mass = Read_Opt_Bool(Section, "SHOW_MASS", false);
    const int z_decimals = Read_Opt_Int(Section, "ELEVATION_DECIMALS", 0),
              v_decimals = Read_Opt_Int(Section, "VOLUME_DECIMALS", 0), m_decimals = Read_Opt_Int(Section, "MASS_DECIMALS", 0);
    const TVN_Units density_units = Read_Opt_Units(strat ? "STRAT_TABLE" : "ZEREZIVIRI_TABLE", "DENSITY_UNITS");

    // Mass needs a density unit, so this is settled before the ledger is touched.
    if (show_mass && density_units == Units_Undefined) {
        Message_Box("Undefined Density Units",
                    "The Density Units within the " + kind +
                        " Types table are currently set to \u201CUndefined\u201D. It is therefore not possible to "
                        "perform the necessary volume-to-mass computations. Please limit this program to performing "
                        "just volumetric computations or define the Density Units within the " +
                        kind + " Types table.",
                    mtError, {mbOK});
        return false;
    }

    const TVN_Units z_units = Project_Out_Z_Units();
    Ledger.Define_Column(2, "MaxZ", ctZVALUE, z_units, 60, taRightJustify);
    Ledger.Define_Column(3, "MinZ", ctZVALUE, z_units, 60, taRightJustify);
    TFormations types;
    types.Load(layer);
    const int n = types.Count();
    for (int i = 0; i < n; ++i) Ledger.Define_Column(i + 4, types[i].Name, ctTEXT, Units_Undefined, 60, taRightJustify);
    // Types start at column 4: three of them take 4 to 6, Total goes to 7 and Units to 8.
    const int total_col = n + 4, units_col = n + 5;
    Ledger.Define_Column(total_col, "Total", taRightJustify);
    Ledger.Define_Column(units_col, "Units", taLeftJustify);

    // Past this point at least one quantity is shown. The row layout relies on it, since a missing
    // volume is taken to mean mass alone.
    if (!show_volume && !show_mass) {
        Message_Dlg("You must display either volume and/or mass.", mtError, {mbOK});
        return false;
    }
    std::vector<interval_type> benches;
    std::string message;
    if (!Fixed_Benches(top, base, interval, benches, message)) {
        Message_Dlg("The bench interval cannot be used: " + message, mtError, {mbOK});
        return false;
    }

    // Rows per bench: when both quantities are shown, volume comes first and mass directly below
    // it.
    const int k = show_volume && show_mass ? 2 : 1;
    const int first = Ledger.FixedRows();
    const int nb = static_cast<int>(benches.size());
    for (int b = 0; b < nb; ++b) {
        Ledger.Add(2, first + b * k, benches[static_cast<std::size_t>(b)].max_elevation, z_decimals);
        Ledger.Add(3, first + b * k, benches[static_cast<std::size_t>(b)].min_elevation, z_decimals);
    }
    // With one fixed row, three benches and both quantities, the benches fill rows 1 to 6, the
    // totals are rows 7 and 8, and row_sum has 8 entries.
    const int totals_row = first + nb * k;
    const int last_row = totals_row + k - 1;
    // Per row of the report the sum over the types; a row is a mass row when it is the second of
    // its pair or mass alone is shown.
    std::vector<double> row_sum(static_cast<std::size_t>(last_row - first + 1), 0);
    const auto is_mass_row = [&](int row) { return !show_volume || (k == 2 && (row - first) % 2 == 1); };
    // Values have to be written through here to count in the Total column; the elevations and the
    // totals label bypass it on purpose, as they are not quantities to sum.
    const auto put = [&](int column, int row, double value) {
        Ledger.Add(column, row, value, is_mass_row(row) ? m_decimals : v_decimals);
        row_sum[static_cast<std::size_t>(row - first)] += value;
    };

    const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
    for (int i = 0; i < n; ++i) {
        const TFormation& t = types[i];
        Current_Logger->Percent(i + 1, n);
        const std::string top_file = Project_Grid_Filename(t.Name, "Top"),
                          base_file = Project_Grid_Filename(t.Name, "Base");
        // A type lacking either grid file is passed over and its column stays without values,
        // whereas a file that exists but fails to load ends the report.
        if (!std::filesystem::exists(top_file) || !std::filesystem::exists(base_file)) continue;
        Current_Logger->Add("Processing " + t.Name + " ...");
        TVN_Grid top_grid, base_grid;
        if (!Load_Grid_Logged(&top_grid, top_file, "stratigraphic volumetrics top grid", nullptr, false) ||
            !Load_Grid_Logged(&base_grid, base_file, "stratigraphic volumetrics base grid", nullptr, false))
            return false;
        // Both grids and the filter's surfaces are read by the Top grid's node indices.
        if (base_grid.X_Nodes != top_grid.X_Nodes || base_grid.Y_Nodes != top_grid.Y_Nodes ||
            std::fabs(base_grid.X_Min - top_grid.X_Min) > 1e-6 * std::max(1.0, std::fabs(top_grid.X_Spacing)) ||
            std::fabs(base_grid.Y_Min - top_grid.Y_Min) > 1e-6 * std::max(1.0, std::fabs(top_grid.Y_Spacing)) ||
            std::fabs(base_grid.X_Spacing - top_grid.X_Spacing) > 1e-6 * std::max(1.0, std::fabs(top_grid.X_Spacing)) ||
            std::fabs(base_grid.Y_Spacing - top_grid.Y_Spacing) > 1e-6 * std::max(1.0, std::fabs(top_grid.Y_Spacing))) {
            Current_Logger->Add("Error: The base grid " + base_file + " does not have the XY lattice of the top grid " +
                                top_file + ".");
            return false;
        }
        // Has to be repeated for each type before any bench is computed, because the filter is
        // queried with the node indices of the current top grid.
        if (!SpatialFilter->Attach_Surfaces(top_grid.X_Nodes, top_grid.Y_Nodes, top_grid.X_Min, top_grid.Y_Min,
                                            top_grid.X_Spacing, top_grid.Y_Spacing, message)) {
            Current_Logger->Add("Error: " + message);
            return false;
        }
        double volume_total = 0, mass_total = 0;
        for (int b = 0; b < nb; ++b) {
            // Working copies, so the bench list stays unchanged for the next type whatever the
            // filter does with the limits.
            double zl = benches[static_cast<std::size_t>(b)].min_elevation, zh = benches[static_cast<std::size_t>(b)].max_elevation;
            double V = 0;
            // A bench rejected by the filter keeps a volume of 0 and is still written, so each
            // processed type fills all its bench rows.
            if (!SpatialFilter->ZFilter(zl, zh)) V = Bench_Volume(top_grid, base_grid, *SpatialFilter, zl, zh);
            double M = 0;
            std::string density_text, volume_text, mass_text;
            // V and M both pass through this call, so it must come before they are written and
            // added to the totals. M starts at 0 and has no other source.
            Density_Units_Caption(xy, t.Rock_Density, density_units, V, M, density_text, volume_text, mass_text);
            const int row = first + b * k;
            if (show_volume) {
                put(i + 4, row, V);
                volume_total += V;
            }
            if (show_mass) {
                put(i + 4, show_volume ? row + 1 : row, M);
                mass_total += M;
            }
        }
        Ledger.Add(3, totals_row, "Totals:");
        // The type's totals also go through put, so the Total column of a totals row becomes the
        // grand total: types of 300 and 200 give 500.
        if (show_volume) put(i + 4, totals_row, volume_total);
        if (show_mass) put(i + 4, show_volume ? totals_row + 1 : totals_row, mass_total);
    }

    const std::string volume_caption = Units_Caption(Project ? Project->VolumeUnits() : Volume_Cubic_Meters),
                      mass_caption = Units_Caption(Project ? Project->MassUnits() : Mass_Kilograms);
    // Covers the bench rows and the totals rows alike. A row that received no values shows a total
    // of 0.
    for (int row = first; row <= last_row; ++row) {
        const bool mass = is_mass_row(row);
        Ledger.Add(total_col, row, row_sum[static_cast<std::size_t>(row - first)], mass ? m_decimals : v_decimals);
        Ledger.Add(units_col, row, mass ? mass_caption : volume_caption);
    }
    return true;
}

bool Strata_Volumetrics_Report(TSuperGrid& Ledger)
{
    // A new object for each call gives each report its own filter, so no attached surfaces carry
    // over from an earlier run.
    strata_volumetrics_object report;
    return report.Compute(Ledger);
}
