/*
 * Runs a variogram analysis from settings to results. Process picks the points, loads them into a
 * TGeoStat, creates the variograms and then passes that same object through the optional editor,
 * text report and matrix chart. Vario_Report_Lines only formats the state of the TGeoStat it is
 * given.
 */
#include "compilers/stats/Vario_Plex.h"

#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Vario_Edit.h"
#include "modelling/Vario_Matrix.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <QStringConverter>

#include <algorithm>
#include <memory>

namespace {

std::string Padded(const std::string& Label, const std::string& Value) { return Pad_With_Dots(Label, 46) + Value; }

}  // namespace

std::vector<std::string> Vario_Report_Lines(const TGeoStat& g)
{
    // An index outside 0 to 7 gives an empty name instead of reading past the name table, so the
    // report still gets its line.
    const auto name_of = [](int t) { return t >= 0 && t < 8 ? std::string(TGeoStat::Variogram_Names[t]) : std::string(); };
    std::vector<std::string> lines = {
        Padded("Spoke Spacing:", Float_To_Text(g.Spoke_Spacing, 2) + " Degrees"),
        Padded("Spoke Tolerance:", "+/- " + Float_To_Text(g.Spoke_Tolerance, 2) + " Degrees"),
        Padded("Distance Increment:", Float_To_Text(g.Distance_Increment, 2)),
        Padded("Distance Tolerance:", "+/- " + Float_To_Text(g.Distance_Tolerance, 2)),
        Padded("Maximum Cutoff Distance:", Float_To_Text(g.Cutoff_Distance, 2)),
        Padded("Best Variogram (i.e. Best Correlation):", name_of(g.best_variogram)),
        Padded("Correlation Coefficient of Best Variogram:", Float_To_Text(g.best_correlation, 2)),
    };
    // Each model forms a block of its own, set off by a blank line, in the order of g.Variograms.
    for (const TVariogram_Rec& v : g.Variograms) {
        lines.push_back("");
        lines.push_back(v.name + ":");
        lines.push_back(Padded("  Correlation Coefficient:", Float_To_Text(v.correlation, 2)));
        lines.push_back(Padded("  Nugget:", Float_To_Text(v.nugget, 2)));
        lines.push_back(Padded("  Sill:", Float_To_Text(v.relative_sill, 2)));
        lines.push_back(Padded("  Major Axis Direction:", Float_To_Text(v.major_direction, 1) + " Degrees"));
        lines.push_back(Padded("  Major Axis Range:", Float_To_Text(v.major_range, 2)));
        lines.push_back(Padded("  Minor Axis Direction:", Float_To_Text(v.minor_direction, 1) + " Degrees"));
        lines.push_back(Padded("  Minor Axis Range:", Float_To_Text(v.minor_range, 2)));
    }
    return lines;
}

// False means that the points, the variograms or the chart failed. A cancelled editor returns
// true, so a caller has to look at Cancelled as well.
bool TVarioPlex::Process()
{
    Cancelled = false;
    const std::string v = "VARIO";
    int x = Read_Opt_Int("MAP", "X_COLUMN", 0), y = Read_Opt_Int("MAP", "Y_COLUMN", 0),
        z = Read_Opt_Int("MAP", "Z_COLUMN", 0);
    TSuperGrid* grid = SuperGrid;
    // Owns a loaded source sheet, while grid merely points at it or at SuperGrid.
    std::unique_ptr<TSuperGrid> source;
    const int kind = Read_Opt_Int(v, "DATA_SOURCE", 0);
    // Kinds 1 and 2 load a source; with other values the points come from SuperGrid and the MAP
    // columns.
    if (kind == 1 || kind == 2) {
        int g = -1;
        if (!Load_XYZ_Source(v, false, source, x, y, z, g, false, "DATA_SOURCE") || !source) return false;
        grid = source.get();
    }
    TParticles points;
    const bool extracted = Datasheet_XYZ_To_Particles(grid, x, y, z, -1, -1, 3, false, points, "Variogram");
    // The points are already extracted, so the loaded sheet can go before the long computation.
    // From here on grid may dangle and must not be used.
    source.reset();
    if (!extracted) return false;

    TGeoStat geo;
    geo.Variogram_File_Name = Unique_Temp_File_Name("Variograms", ".tmp");
    geo.Spoke_Type = Read_Opt_Bool(v, "AUTOMATIC_SAMPLING", false) ? 0 : 2;
    geo.Spoke_Spacing = Read_Opt_Float(v, "SPOKE_SPACING", 0);
    geo.Spoke_Tolerance = Read_Opt_Float(v, "SPOKE_TOLERANCE", 0);
    geo.Distance_Increment = Read_Opt_Float(v, "DISTANCE_INCREMENT", 0);
    geo.Distance_Tolerance = Read_Opt_Float(v, "DISTANCE_TOLERANCE", 0);
    geo.Cutoff_Distance = Read_Opt_Float(v, "DISTANCE_FILTER_CUTOFF", 0);
    geo.Pre_Grid = Read_Opt_Bool(v, "PRE_GRIDDED", false);
    // Both calls read the settings above from geo, so those are assigned first; variograms are
    // created only when the points loaded.
    if (!geo.Load_Particles(points) || !geo.Create_Variograms()) return false;
    bool result = true;

    if (Read_Opt_Bool(v, "EDIT_VARIOGRAMS", false)) {
        // The editor opens on the best-fitting model.
        int type = geo.best_variogram;
        if (!Edit_Variogram(geo, type)) {
            Cancelled = true;
            return true;
        }
    }
    // The report follows the editor because both work on the same geo, and a report made earlier
    // would miss changes made there.
    if (Read_Opt_Bool(v, "CREATE_VARIOGRAM_REPORT", false)) {
        const TText_Lines lines = Vario_Report_Lines(geo);
        const std::string file = Unique_Temp_File_Name("Kriging Report", ".txt");
        // The viewer opens only after a successful save and when a Show_Text_File_Editor hook is
        // installed. A failed save leaves result unchanged, so the command can still succeed.
        if (Save_Text_List_Encoded(file, &lines, QStringConverter::Utf8) && Show_Text_File_Editor)
            Show_Text_File_Editor(file);
    }
    if (Read_Opt_Bool(v, "CREATE_VARIOGRAM_MATRIX", false)) {
        const std::vector<double>& xs = points.X3.Dat;
        const std::vector<double>& ys = points.Y3.Dat;
        // Limits the scan to coordinates in use: with a population of 60 in an array of 100, the
        // other 40 slots would distort the extent. The smaller of the two counts also keeps the
        // iterators within xs.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(points.Population), xs.size());
        Rectangle_Type extent{};
        extent.X_Min = *std::min_element(xs.begin(), xs.begin() + static_cast<long>(n));
        extent.X_Max = *std::max_element(xs.begin(), xs.begin() + static_cast<long>(n));
        extent.Y_Min = *std::min_element(ys.begin(), ys.begin() + static_cast<long>(n));
        extent.Y_Max = *std::max_element(ys.begin(), ys.begin() + static_cast<long>(n));
        TVarioMatrix matrix;
        result = matrix.Create_Matrix_Diagram(extent, geo);
        // The chart is built in the matrix's own diagram and then appended to the caller's.
        // Without a target diagram it is dropped, and result still tells whether it was created.
        if (result && Zb2D && matrix.Zb2D) result = Zb2D->Append(*matrix.Zb2D);
    }
    return result;
}
