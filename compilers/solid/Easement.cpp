/*
 * Splits a solid into the part encumbered by an easement along a polyline and the rest, and nulls
 * one of the two. For each column it finds the top of the assigned voxels, a base elevation and
 * the distance to the nearest polyline segment; from these it derives a sloping wall, and the
 * voxels between base and wall are the encumbered ones. Solid, basal grid and polyline must all be
 * loaded before the column loop starts, and the solid is changed in place before it is saved.
 */
#include "compilers/solid/Easement.h"

#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double Deg_To_Radians = 3.14159265358979323846 / 180.0;

using TVertices = std::vector<std::pair<double, double>>;

// The table's vertices in row order; nullopt (reported) when the table is missing or unreadable.
std::optional<TVertices> Read_Polyline(const std::string& Name)
{
    const std::string quoted = "\"" + Name + "\"";
    // Opening a table the catalogue lacks would enter the name into it.
    if (!Lookup_Table_Exists(Name, mttXy)) {
        Current_Logger->Add("Warning: Easement XY table " + quoted + " does not exist.");
        return std::nullopt;
    }
    // Row order is the order of the line. Where a row is skipped, its neighbours are joined
    // directly.
    TVertices vertices;
    try {
        TXYCoordinate table;
        table.LoadTableDefinition(Name, Project_Lookup_Connection());
        table.Open();
        TDataSet& rows = *table.DataSet;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const TField& x = rows.FieldByName("X");
            const TField& y = rows.FieldByName("Y");
            // A row without both coordinates is no vertex.
            if (x.IsNull() || y.IsNull()) continue;
            vertices.emplace_back(x.AsFloat(), y.AsFloat());
        }
    } catch (const std::exception& e) {
        Current_Logger->Add("Warning: Unable to open XY table " + quoted + ": " + e.what());
        return std::nullopt;
    }
    // The distance loop works on pairs of vertices; with fewer than two it would leave the
    // distance infinite.
    if (vertices.size() < 2) {
        Current_Logger->Add("Warning: Easement polyline " + quoted + " must have at least 2 vertices.");
        return std::nullopt;
    }
    return vertices;
}

}  // namespace

double Point_Segment_Distance(double X, double Y, double X1, double Y1, double X2, double Y2)
{
    const double dx = X2 - X1, dy = Y2 - Y1, length2 = dx * dx + dy * dy;
    // Repeated vertices give a segment without length; measuring to its first end avoids dividing
    // by zero.
    if (std::fabs(length2) <= 1e-7) return std::hypot(X - X1, Y - Y1);
    // t is the position of the perpendicular foot along the segment, clamped to its ends. For the
    // segment (0,0) to (10,0) and the point (13,4), t is 1.3, clamped to 1, and the distance is 5.
    const double t = std::clamp(((X - X1) * dx + (Y - Y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(X - (X1 + t * dx), Y - (Y1 + t * dy));
}

bool Run_Easement()
{
    const char* s = "EASEMENT";
    const std::string input = Read_Opt_Filename(s, "INITIAL_SOLID_MODEL", "");
    const std::string output = Read_Opt_Filename(s, "FINAL_SOLID_MODEL", "");
    int base_mode = Read_Opt_Int(s, "BASE_MODE", 0);
    // An unknown mode becomes 0, which makes the basal grid required.
    if (base_mode < 0 || base_mode > 2) base_mode = 0;
    const std::string basal_file = Read_Opt_Filename(s, "BASAL_GRID", "");
    const double base_elevation = Read_Opt_Float(s, "BASE_ELEVATION", 0.0);
    const double width = Read_Opt_Float(s, "WIDTH", 0.0), slope = Read_Opt_Float(s, "SLOPE", 0.0);
    const bool remove_encumbered = Read_Opt_Bool(s, "REMOVE_ENCUMBERED", false);
    const std::string table = Read_Opt_String("TABLES", "POLYLINE_TABLE", "");

    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), input, "easement input solid", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(solid.get(), "Easement input solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    TSolid& S = *solid;
    std::unique_ptr<TVN_Grid> basal;
    if (base_mode == 0) {
        basal = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(basal.get(), basal_file, "easement basal grid", nullptr, false)) return false;
    }
    const std::optional<TVertices> line = Read_Polyline(table);
    if (!line) return false;
    const double rise = std::tan(slope * Deg_To_Radians);

    Current_Logger->Add("Computing easement-constrained mining volume ...");
    for (int i = 0; i < S.X_Nodes; ++i) {
        const double x = S.X_Global(i);
        for (int j = 0; j < S.Y_Nodes; ++j) {
            float* column = S.Model[i][j];
            int highest = -1;
            for (int k = S.Z_Nodes - 1; k >= 0 && highest < 0; --k)
                if (!TSolid::Is_Null(column[k])) highest = k;
            if (highest < 0) continue;
            // The upper face of the highest assigned voxel, not its centre, so that voxel's own
            // centre lies below top.
            const double top = S.Z_Global(highest) + S.Z_Spacing / 2, y = S.Y_Global(j);
            // Mode 2 keeps this bottom of the model; it also serves where the basal grid is null.
            double base = S.Z_Min;
            if (base_mode == 1) {
                base = base_elevation;
            } else if (base_mode == 0) {
                // Looked up by coordinate, so the basal grid need not share the solid's layout.
                const double b = basal->Node(basal->X_Local(x), basal->Y_Local(y));
                if (!TVN_Grid::Is_Null(b)) base = b;
            }
            double d = std::numeric_limits<double>::infinity();
            for (std::size_t v = 0; v + 1 < line->size(); ++v)
                d = std::min(d, Point_Segment_Distance(x, y, (*line)[v].first, (*line)[v].second, (*line)[v + 1].first,
                                                       (*line)[v + 1].second));
            // Within half the width the wall stands at the top; beyond it, it drops by rise per
            // unit of distance. With top 100, width 20, a slope of 45 degrees and d 25, the wall
            // is at 100 - 15 = 85.
            const double wall = top - std::max(0.0, d - width / 2) * rise;
            for (int k = 0; k < S.Z_Nodes; ++k) {
                if (TSolid::Is_Null(column[k])) continue;
                const double z = S.Z_Global(k);
                const bool encumbered = z >= base && z < wall;
                // One test serves both choices: with remove_encumbered set the encumbered voxels
                // are nulled, otherwise the others are, leaving just the encumbered volume.
                if (encumbered == remove_encumbered) column[k] = Null_Voxel;
            }
        }
        Current_Logger->Percent(i + 1, S.X_Nodes);
    }
    return Save_Solid_Logged(solid.get(), output, "easement output solid", nullptr);
}
