/*
 * Slices a solid model into horizontal benches, sums voxels, volume, mass and value statistics per
 * component, and writes them as a ledger table. Compute checks the bench settings, loads the
 * model, then runs Count_Model and Write_Report, which share Benches, Reserves and component_list,
 * so a report shows what the last count left there. Count_Model attaches the filter's surfaces to
 * the model's lattice first and works out the filter results per axis index and per node on the
 * calling thread. Workers then take one X index each, bench by bench, and fill separate slices of
 * one array that is added up afterwards.
 */
#include "compilers/stats/Solid_Volumetrics.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "Zembra3D/Solid_Volumetrics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
// More benches than any report can show: a height this small is a mistake, not a request.
constexpr double Max_Benches = 1e6;

// Node counts must match exactly; spacings and origins may differ by a millionth of the spacing,
// or by 1e-6 when the spacing is below 1. With a spacing of 10 the tolerance is 1e-5. The origin
// is scaled by the spacing and not by its own size, so large coordinates do not loosen the test.
bool Same_Lattice(const TVN_Grid& g, int nx, int ny, double x0, double y0, double dx, double dy)
{
    const auto near = [](double a, double b, double scale) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, scale); };
    return g.X_Nodes == nx && g.Y_Nodes == ny && near(g.X_Spacing, dx, std::fabs(dx)) &&
           near(g.Y_Spacing, dy, std::fabs(dy)) && near(g.X_Min, x0, std::fabs(dx)) && near(g.Y_Min, y0, std::fabs(dy));
}

std::string Lattice_Text(int nx, int ny, double x0, double y0, double dx, double dy)
{
    return std::to_string(nx) + " x " + std::to_string(ny) + " nodes from (" + Float_To_Text(x0, 6) + ", " +
           Float_To_Text(y0, 6) + ") by " + Float_To_Text(dx, 6) + " x " + Float_To_Text(dy, 6);
}

}  // namespace

// ============================================================ TVolSpatialFilter

TVolSpatialFilter::TVolSpatialFilter() : TSpatial_Filter(false) {}
TVolSpatialFilter::~TVolSpatialFilter() = default;

// Extents that merely touch the filter range count as outside: 0 to 10 against a filter of 10 to
// 20 is removed, while 5 to 15 is narrowed to 10 to 15. A removed pair is left as it was, and
// removals on the three axes share one counter.
bool TVolSpatialFilter::Range_Filter(bool On, double Axis_Min, double Axis_Max, double& low, double& high)
{
    if (!Active || !On) return false;
    if (low >= Axis_Max || Axis_Min >= high) {
        ++xyz_;
        return true;
    }
    low = std::max(low, Axis_Min);
    high = std::min(high, Axis_Max);
    return false;
}

bool TVolSpatialFilter::XFilter(double& x_min, double& x_max)
{
    return Range_Filter(Filter_X, X_Min_Filter, X_Max_Filter, x_min, x_max);
}
bool TVolSpatialFilter::YFilter(double& y_min, double& y_max)
{
    return Range_Filter(Filter_Y, Y_Min_Filter, Y_Max_Filter, y_min, y_max);
}
bool TVolSpatialFilter::ZFilter(double& z_min, double& z_max)
{
    return Range_Filter(Filter_Z, Z_Min_Filter, Z_Max_Filter, z_min, z_max);
}

// The upper surface is applied first and the lower one is tested against the range it leaves. For
// 0 to 10 with upper 8 and lower 9, z_max becomes 8 and the answer is 2. A surface exactly on an
// edge still returns 0, with a range of no thickness. The pair may already be changed when 2 is
// returned.
int TVolSpatialFilter::Clip_Column(double upper, double lower, double& z_min, double& z_max)
{
    if (upper < z_min) return 1;
    if (upper < z_max) z_max = upper;
    if (lower > z_max) return 2;
    if (lower > z_min) z_min = lower;
    return 0;
}

// Without a loaded grid the limit is infinite and clips nothing, so Attach_Surfaces has to succeed
// before these limits mean anything. The indices are those of the lattice checked there.
double TVolSpatialFilter::Upper_Limit(int x_index, int y_index) const
{
    return Active && Upper_Filter && Upper_Grid ? Upper_Grid->Node(x_index, y_index) : Inf;
}

double TVolSpatialFilter::Lower_Limit(int x_index, int y_index) const
{
    return Active && Lower_Filter && Lower_Grid ? Lower_Grid->Node(x_index, y_index) : -Inf;
}

// Polygon_Inside chooses which side stays: a point goes when the polygon's answer differs from it.
// With no Polystream set, nothing is removed.
bool TVolSpatialFilter::Polygon_Removes(double x, double y) const
{
    return Active && Polygon_Filter && Polystream && Polystream(x, y) != Polygon_Inside;
}

// The surfaces are tested before the polygon, so a removed item raises one counter only. The z
// pair may already be narrowed when the polygon removes it. Count_Model uses the underlying tests
// directly, which leaves these three counters alone.
bool TVolSpatialFilter::XYZFilter(int x_index, int y_index, double x, double y, double& z_min, double& z_max)
{
    if (!Active) return false;
    switch (Clip_Column(Upper_Limit(x_index, y_index), Lower_Limit(x_index, y_index), z_min, z_max)) {
    case 1: ++upper_; return true;
    case 2: ++lower_; return true;
    default: break;
    }
    if (Polygon_Removes(x, y)) {
        ++poly_;
        return true;
    }
    return false;
}

bool TVolSpatialFilter::Attach_Surfaces(int X_Nodes, int Y_Nodes, double X_Min, double Y_Min, double X_Spacing,
                                        double Y_Spacing, std::string& Message)
{
    if (!Active) return true;
    // The entries hold references to the filter's own members, so storing into s.grid fills
    // Upper_Grid or Lower_Grid and one loop serves both surfaces.
    struct Surface {
        bool on;
        const std::string& file;
        const char* what;
        std::unique_ptr<TVN_Grid>& grid;
    } surfaces[] = {{Upper_Filter, Upper_Filter_Grid_Name, "upper spatial filter grid", Upper_Grid},
                    {Lower_Filter, Lower_Filter_Grid_Name, "lower spatial filter grid", Lower_Grid}};
    for (Surface& s : surfaces) {
        if (!s.on) continue;
        // Loaded once; a further lattice is checked against the same grid.
        if (!s.grid) {
            auto grid = std::make_unique<TVN_Grid>();
            if (!Load_Grid_Logged(grid.get(), s.file, s.what, nullptr, false)) {
                Message = "The " + std::string(s.what) + " " + Quote_Text(s.file) + " cannot be loaded.";
                return false;
            }
            // The grid is handed over only after a successful load; a failed one leaves the member
            // empty, and the next call tries to load it again.
            s.grid = std::move(grid);
        }
        if (!Same_Lattice(*s.grid, X_Nodes, Y_Nodes, X_Min, Y_Min, X_Spacing, Y_Spacing)) {
            Message = "The " + std::string(s.what) + " " + Quote_Text(s.file) + " (" +
                      Lattice_Text(s.grid->X_Nodes, s.grid->Y_Nodes, s.grid->X_Min, s.grid->Y_Min, s.grid->X_Spacing,
                                   s.grid->Y_Spacing) +
                      ") does not have the XY lattice of the model (" +
                      Lattice_Text(X_Nodes, Y_Nodes, X_Min, Y_Min, X_Spacing, Y_Spacing) + ").";
            return false;
        }
    }
    return true;
}

// ============================================================ benches

bool Fixed_Benches(double Top, double Base, double Height, std::vector<interval_type>& Benches, std::string& Message)
{
    Benches.clear();
    // Written as a negated comparison so that a NaN height is refused as well.
    if (!(Height > 0)) {
        Message = "The bench height (" + Float_To_Text(Height, 6) + ") must be greater than zero.";
        return false;
    }
    // This bounds the loop below. An infinite base could never be reached, and a height of 0.001
    // over a range of 2000 would ask for 2,000,000 benches, above the limit of 1,000,000.
    if (!std::isfinite(Top) || !std::isfinite(Base) || (Top - Base) / Height > Max_Benches) {
        Message = "The elevations " + Float_To_Text(Top, 6) + " to " + Float_To_Text(Base, 6) +
                  " give too many benches of " + Float_To_Text(Height, 6) + ".";
        return false;
    }
    // The last bench is not cut at Base: 100 down to 75 by 10 gives 100-90, 90-80 and 80-70. The
    // test comes after the first push, so a Top at or below Base still gives one bench.
    double e = Top;
    do {
        Benches.push_back({e, e - Height});
        e -= Height;
    } while (!(e <= Base));
    return true;
}

// ============================================================ Solid_Volumetrics_Object

Solid_Volumetrics_Object::Solid_Volumetrics_Object()
    : component_list(1), SpatialFilter(std::make_unique<TVolSpatialFilter>())
{
}

Solid_Volumetrics_Object::~Solid_Volumetrics_Object() = default;

void Solid_Volumetrics_Object::Add_Component(const std::string& Name, double Min, double Max, double Density)
{
    if (Name.empty()) return;
    component = {Name, Min, Max, Density};
    component_list.push_back(component);
    // Keeps component_list one entry longer than total_columns, which the loops from 1 to
    // total_columns depend on. The component added last is the one Count_Model treats as the
    // catch-all, so the order of calls matters.
    ++total_columns;
}

bool Solid_Volumetrics_Object::Make_Benches(const TSolid& Model, std::string& Message)
{
    if (!all_layers) return Fixed_Benches(top_elevation, base_elevation, bench_height, Benches, Message);
    Benches.clear();
    // Nodes sit at the middle of their voxels, so a layer at elevation 50 with a spacing of 2
    // becomes the bench 51 to 49. Going from the highest index down keeps the benches in the same
    // top-down order as Fixed_Benches.
    for (int k = Model.Z_Nodes - 1; k >= 0; --k)
        Benches.push_back({Model.Z_Global(k) + Model.Z_Spacing / 2, Model.Z_Global(k) - Model.Z_Spacing / 2});
    return true;
}

namespace {

// One component's sums over one column of the model.
struct TPartial {
    // nodes counts every voxel that falls to the component, valued only those that are not null;
    // the average is divided by valued. The extreme starting values give way to the first real
    // value.
    std::int64_t nodes = 0, valued = 0;
    double volume = 0, minimum = 1e28, maximum = -1e28, sum = 0;
};

// The filter's result for one X or Y index. Two widths, already clipped, multiply to the area of a
// cell.
struct TAxis_Cell {
    bool removed = false;
    double width = 0;
};

}  // namespace

// Reserves is emptied first, so a refusal leaves no figures from an earlier count. A stop partway
// is different: the benches finished by then stay filled and the rest stay at zero, so the result
// must not be reported after false.
bool Solid_Volumetrics_Object::Count_Model(const TSolid& m, std::string& Message)
{
    Reserves.clear();
    if (!Make_Benches(m, Message)) return false;
    TVolSpatialFilter& filter = *SpatialFilter;
    if (!filter.Attach_Surfaces(m.X_Nodes, m.Y_Nodes, m.X_Min, m.Y_Min, m.X_Spacing, m.Y_Spacing, Message)) return false;
    const int nc = total_columns, nb = static_cast<int>(Benches.size());
    Reserves.assign(static_cast<std::size_t>(nb) * static_cast<std::size_t>(std::max(nc, 0)), reserves_type{});
    // The code below needs at least one component, since it takes the last one as the catch-all.
    if (nc <= 0) return true;
    // The smaller of the declared node count and the stored array size, so no index runs past the
    // data.
    const int nx = std::min(m.X_Nodes, m.Model.X_Count()), ny = std::min(m.Y_Nodes, m.Model.Y_Count()),
              nz = std::min(m.Z_Nodes, m.Model.Z_Count());

    // The filter's axis tests depend on one index each: once per column and row.
    std::vector<TAxis_Cell> xs(static_cast<std::size_t>(std::max(nx, 0))), ys(static_cast<std::size_t>(std::max(ny, 0)));
    for (int i = 0; i < nx; ++i) {
        // A voxel reaches half a spacing to each side of its node, and the filter narrows that
        // extent. A node at 100 with spacing 10 and a filter starting at 98 keeps 98 to 105, a
        // width of 7.
        double lo = m.X_Global(i) - m.X_Spacing / 2, hi = m.X_Global(i) + m.X_Spacing / 2;
        xs[static_cast<std::size_t>(i)].removed = filter.XFilter(lo, hi);
        xs[static_cast<std::size_t>(i)].width = hi - lo;
    }
    for (int r = 0; r < ny; ++r) {
        double lo = m.Y_Global(r) - m.Y_Spacing / 2, hi = m.Y_Global(r) + m.Y_Spacing / 2;
        ys[static_cast<std::size_t>(r)].removed = filter.YFilter(lo, hi);
        ys[static_cast<std::size_t>(r)].width = hi - lo;
    }
    // The surfaces and polygon depend on the node alone: looked up once per node, on this thread.
    struct TNode_Clip {
        double upper = Inf, lower = -Inf;
        bool removed = false;
    };
    std::vector<TNode_Clip> nodes;
    // With no surface or polygon test on, nodes stays empty and the workers use a default clip
    // with infinite limits that removes nothing.
    const bool column_tests = filter.Column_Tests();
    if (column_tests) {
        nodes.resize(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
        for (int i = 0; i < nx; ++i)
            for (int r = 0; r < ny; ++r) {
                // Stored row by row within each X index; the workers read it back with the same i
                // * ny + r.
                TNode_Clip& n = nodes[static_cast<std::size_t>(i) * ny + r];
                n.upper = filter.Upper_Limit(i, r);
                n.lower = filter.Lower_Limit(i, r);
                n.removed = filter.Polygon_Removes(m.X_Global(i), m.Y_Global(r));
            }
    }

    // Own components first, "Undefined" (the last) takes what none matched.
    const int own = nc - 1;
    std::vector<double> lows(static_cast<std::size_t>(nc)), highs(static_cast<std::size_t>(nc));
    for (int c = 1; c <= nc; ++c) {
        lows[static_cast<std::size_t>(c - 1)] = component_list[static_cast<std::size_t>(c)].min;
        highs[static_cast<std::size_t>(c - 1)] = component_list[static_cast<std::size_t>(c)].max;
    }
    const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
    // One run of nc partial sums for each X index, reused for every bench.
    std::vector<TPartial> columns(static_cast<std::size_t>(nx) * static_cast<std::size_t>(nc));

    for (int j = 0; j < nb; ++j) {
        const interval_type& bench = Benches[static_cast<std::size_t>(j)];
        const double M = bench.max_elevation, mm = bench.min_elevation;
        // The layers of the bench, top down, with their clipped z-ranges.
        struct TLayer {
            int k;
            double zl, zh;
        };
        std::vector<TLayer> layers;
        for (int k = nz - 1; k >= 0; --k) {
            double zl = m.Z_Global(k) - m.Z_Spacing / 2, zh = m.Z_Global(k) + m.Z_Spacing / 2;
            if (filter.ZFilter(zl, zh)) continue;
            // Strict comparisons leave out a layer that only touches the bench edge, which would
            // otherwise add nodes without volume.
            if (!(zl < M && mm < zh)) continue;
            // A layer cut by a bench boundary is shared out: a layer from 49 to 51 gives 50-51 to
            // the bench 60-50 and 49-50 to the bench 50-40. Its volume is split, but each voxel
            // counts as a node in both benches.
            layers.push_back({k, std::max(zl, mm), std::min(zh, M)});
        }
        // The reset is required because a worker returns early for a removed X index without
        // writing its slice, which would otherwise still hold the previous bench's sums.
        std::fill(columns.begin(), columns.end(), TPartial{});
        if (!layers.empty()) {
            // Each call writes only the slice of its own X index and reads everything else, so the
            // workers need no lock. A false result means the run was stopped.
            const bool ok = VN_MultiThread(0, nx - 1, [&](int i) {
                if (xs[static_cast<std::size_t>(i)].removed) return;
                TPartial* out = &columns[static_cast<std::size_t>(i) * static_cast<std::size_t>(nc)];
                std::vector<TPartial> col(static_cast<std::size_t>(nc));
                std::vector<double> dz_sum(static_cast<std::size_t>(nc));
                for (int r = 0; r < ny; ++r) {
                    if (ys[static_cast<std::size_t>(r)].removed) continue;
                    const TNode_Clip clip = column_tests ? nodes[static_cast<std::size_t>(i) * ny + r] : TNode_Clip{};
                    if (clip.removed) continue;
                    std::fill(dz_sum.begin(), dz_sum.end(), 0.0);
                    // Points at the vertical run of values at this node, which is then indexed by
                    // layer; this relies on the k values lying next to each other in memory.
                    const float* v = &m.Model[i][r][0];
                    for (const TLayer& L : layers) {
                        // Copies, because the clip narrows them for this node while the layer list
                        // is shared by all workers.
                        double zl = L.zl, zh = L.zh;
                        if (column_tests && TVolSpatialFilter::Clip_Column(clip.upper, clip.lower, zl, zh) != 0) continue;
                        const double g = v[L.k], dz = zh - zl;
                        const bool valued = g > No_Data_Limit;
                        // Nodes and thickness are added before the null check, so a null voxel
                        // still has a count and a volume but stays out of the sum, minimum and
                        // maximum.
                        const auto count = [&](std::size_t c) {
                            TPartial& p = col[c];
                            ++p.nodes;
                            dz_sum[c] += dz;
                            if (!valued) return;
                            ++p.valued;
                            p.sum += g;
                            p.minimum = std::min(p.minimum, g);
                            p.maximum = std::max(p.maximum, g);
                        };
                        bool any = false;
                        for (int c = 0; c < own; ++c) {
                            // Both ends of the range belong to it, and the loop does not stop at
                            // the first match: with ranges 1 to 2 and 2 to 3, a value of 2 counts
                            // in both.
                            if (!(lows[static_cast<std::size_t>(c)] <= g && g <= highs[static_cast<std::size_t>(c)])) continue;
                            any = true;
                            count(static_cast<std::size_t>(c));
                        }
                        // The catch-all is reached by position; its own minimum and maximum are
                        // never tested.
                        if (!any) count(static_cast<std::size_t>(own));
                    }
                    const double area = xs[static_cast<std::size_t>(i)].width * ys[static_cast<std::size_t>(r)].width;
                    // The area is the same for the whole vertical run, so the thicknesses are
                    // summed first: three voxels of 2 on a 10 x 10 cell give 6 x 100 = 600.
                    for (int c = 0; c < nc; ++c) col[static_cast<std::size_t>(c)].volume += dz_sum[static_cast<std::size_t>(c)] * area;
                }
                std::copy(col.begin(), col.end(), out);
            }, "Computing " + Float_To_Text(mm, 6) + " to " + Float_To_Text(M, 6) + " volumetrics...");
            if (!ok) {
                Message = "The volumetrics were stopped.";
                return false;
            }
        }
        // Column order, whatever the workers did.
        double bench_volume = 0;
        for (int c = 1; c <= nc; ++c) {
            reserves_type& e = Reserves[static_cast<std::size_t>(j) * nc + static_cast<std::size_t>(c - 1)];
            for (int i = 0; i < nx; ++i) {
                const TPartial& p = columns[static_cast<std::size_t>(i) * nc + static_cast<std::size_t>(c - 1)];
                e.nodes += p.nodes;
                e.valued += p.valued;
                e.volume += p.volume;
                e.average += p.sum;
                if (p.valued > 0) {
                    e.minimum = std::min(e.minimum, p.minimum);
                    e.maximum = std::max(e.maximum, p.maximum);
                }
            }
            e.Density = component_list[static_cast<std::size_t>(c)].density;
            std::string density_text, volume_text, mass_text;
            Density_Units_Caption(xy, e.Density, Density_Units, e.volume, e.Mass, density_text, volume_text, mass_text);
            // Added after the unit call above, so the shares are taken from the same volumes that
            // the report shows.
            bench_volume += e.volume;
        }
        // The bench volume includes the catch-all: 300 in named components and 100 in Undefined
        // give 75 and 25 percent. An empty bench keeps its zeros instead of dividing by zero.
        if (bench_volume > 0)
            for (int c = 1; c <= nc; ++c) {
                reserves_type& e = Reserves[static_cast<std::size_t>(j) * nc + static_cast<std::size_t>(c - 1)];
                e.percent = e.volume / bench_volume * 100;
            }
        Current_Logger->Percent(j + 1, nb);
    }
    return true;
}

bool Solid_Volumetrics_Object::Compute(TSuperGrid& ledger)
{
    std::string message;
    // Refused before the model is read: a bench height that never reaches the base.
    if (!all_layers) {
        // A trial list that is thrown away; Count_Model builds the real benches once the model is
        // loaded.
        std::vector<interval_type> probe;
        if (!Fixed_Benches(top_elevation, base_elevation, bench_height, probe, message)) {
            Current_Logger->Add("Error: " + message);
            return false;
        }
    }
    TSolid model;
    std::string name = model_name;
    if (!Load_Solid_Logged(&model, name, "stratigraphic volumetrics model", nullptr, false)) return false;
    if (!Count_Model(model, message)) {
        Current_Logger->Add("Error: " + message);
        return false;
    }
    Write_Report(ledger);
    return true;
}

// Elevations go in columns 2 and 3, the row label in 4, components from 5 and the total after
// them; three components use 5 to 7 and the total 8. Each bench takes one row per figure switched
// on, with its elevations on the first of them.
void Solid_Volumetrics_Object::Write_Report(TSuperGrid& ledger) const
{
    const int nc = total_columns, nb = static_cast<int>(Benches.size());
    const TVN_Units z_units = Project_Out_Z_Units();
    ledger.Define_Column(2, "Max.Elev.", ctZVALUE, z_units, 40, taRightJustify);
    ledger.Define_Column(3, "Min.Elev.", ctZVALUE, z_units, 40, taRightJustify);
    ledger.Define_Column(4, "Item", ctTEXT, Units_Undefined, 40, taLeftJustify);
    ledger.SetColCount(nc + 6);
    for (int c = 1; c <= nc; ++c)
        ledger.Define_Column(c + 4, component_list[static_cast<std::size_t>(c)].name, ctTEXT, Units_Undefined, 40,
                             taLeftJustify);
    const int total_col = nc + 5;
    ledger.Define_Column(total_col, "Total", ctTEXT, Units_Undefined, 40, taRightJustify);

    const auto is_undefined = [&](int c) { return component_list[static_cast<std::size_t>(c)].name == "Undefined"; };
    int row = ledger.FixedRows();
    const int first_row = row;
    for (int j = 0; j < nb; ++j) {
        const interval_type& b = Benches[static_cast<std::size_t>(j)];
        ledger.Add(2, row, b.max_elevation, decimals);
        ledger.Add(3, row, b.min_elevation, decimals);
        // kind: 0 nodes, 1 volume, 2 mass, 3 percent, 4 minimum, 5 maximum, 6 average.
        const auto write = [&](bool on, int kind, const std::string& label) {
            if (!on) return;
            ledger.Add(4, row, label);
            double total = 0;
            for (int c = 1; c <= nc; ++c) {
                const reserves_type& e = Entry(c, j);
                const bool last = c == nc;
                // Minimum, maximum and average are left blank for the catch-all and for components
                // without voxels. The valued checks below also keep the starting values of 1e28
                // and a division by zero out of the table when all voxels are null.
                if (kind >= 4 && (last || e.nodes <= 0)) continue;
                if (kind == 2 && last) continue;
                switch (kind) {
                case 0: ledger.Add(c + 4, row, static_cast<int>(e.nodes)); break;
                case 1: ledger.Add(c + 4, row, e.volume, decimals); break;
                case 2: ledger.Add(c + 4, row, e.Mass, decimals); break;
                case 3: ledger.Add(c + 4, row, e.percent, decimals); break;
                case 4: if (e.valued > 0) ledger.Add(c + 4, row, e.minimum, decimals); break;
                case 5: if (e.valued > 0) ledger.Add(c + 4, row, e.maximum, decimals); break;
                default: if (e.valued > 0) ledger.Add(c + 4, row, e.average / static_cast<double>(e.valued), decimals); break;
                }
                // The total of a bench row covers the named components only, so 75 percent named
                // and 25 percent Undefined shows a total of 75.
                if (kind < 4 && !is_undefined(c)) {
                    const double values[] = {static_cast<double>(e.nodes), e.volume, e.Mass, e.percent};
                    total += values[kind];
                }
            }
            if (kind < 4) ledger.Add(total_col, row, total, decimals);
            ++row;
        };
        write(show_nodes, 0, "Frequency" + node_suffix);
        write(show_volume, 1, "Volume" + volume_suffix);
        write(show_mass, 2, "Mass" + mass_suffix);
        write(show_percent, 3, "Percent" + percent_suffix);
        write(show_minimum, 4, "Minimum" + grade_suffix);
        write(show_maximum, 5, "Maximum" + grade_suffix);
        write(show_average, 6, "Average" + grade_suffix);
    }
    // With no row kind every bench shares one row: the totals go below it.
    if (row == first_row && nb > 0) ++row;
    ledger.Add(2, row, "Totals:");
    // One entry longer than the component count so that c can index from 1; volume and mass start
    // as copies of the zeros in nodes.
    std::vector<double> nodes(static_cast<std::size_t>(nc) + 1, 0), volume(nodes), mass(nodes);
    double own_volume = 0;
    for (int c = 1; c <= nc; ++c) {
        for (int j = 0; j < nb; ++j) {
            nodes[static_cast<std::size_t>(c)] += static_cast<double>(Entry(c, j).nodes);
            volume[static_cast<std::size_t>(c)] += Entry(c, j).volume;
            mass[static_cast<std::size_t>(c)] += Entry(c, j).Mass;
        }
        // Leaves the catch-all out, so the percentages in the totals block are relative to the
        // other components, whereas the bench rows use the whole bench volume.
        if (c < nc) own_volume += volume[static_cast<std::size_t>(c)];
    }
    if (show_nodes) {
        ledger.Add(4, row, "Frequency" + node_suffix);
        double total = 0;
        for (int c = 1; c <= nc; ++c) {
            ledger.Add(c + 4, row, nodes[static_cast<std::size_t>(c)], decimals);
            total += std::nearbyint(nodes[static_cast<std::size_t>(c)]);
        }
        ledger.Add(total_col, row, std::to_string(static_cast<long long>(total)));
        ++row;
    }
    // Here the total runs over all components, including the last one.
    const auto sums = [&](bool on, const std::string& label, const std::vector<double>& v) {
        if (!on) return;
        ledger.Add(4, row, label);
        double total = 0;
        for (int c = 1; c <= nc; ++c) {
            ledger.Add(c + 4, row, v[static_cast<std::size_t>(c)], decimals);
            total += v[static_cast<std::size_t>(c)];
        }
        ledger.Add(total_col, row, total, decimals);
        ++row;
    };
    sums(show_volume, "Volume" + volume_suffix, volume);
    sums(show_mass, "Mass" + mass_suffix, mass);
    if (show_percent) {
        ledger.Add(4, row, "Percent" + percent_suffix);
        // Without a volume of their own the shares are left empty rather than divided by zero.
        if (own_volume > 0)
            for (int c = 1; c <= nc; ++c)
                ledger.Add(c + 4, row, volume[static_cast<std::size_t>(c)] / own_volume * 100, decimals);
        ++row;
    }
    ledger.Optimize();
}
