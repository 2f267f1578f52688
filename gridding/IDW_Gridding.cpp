/*
 * Computes grid nodes as means of the data values around them, each weighted by 1 /
 * distance^exponent. Interpolate_IDW puts the points into a quadtree, gives every worker a tree of
 * its own and lets TGridThread::Execute run bands of rows through one of two value functions:
 * nearest points, or nearest points per compass sector. These functions only return the value, so
 * the workers can buffer it, while the two Interpolation wrappers save it directly. Search results
 * live in thread_local arrays that the next node on the same thread overwrites.
 * Interpolate_IDW_Dumb needs no tree: it weighs every point for every node.
 */
#include "gridding/IDW_Gridding.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Grid_Workers.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "settings/Format_Args.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// d^e, with the common exponents exact and cheap.
inline double Power_Of(double d, double e)
{
    // These are exact comparisons; an exponent such as 2.5 goes to std::pow.
    if (e == 2.0) return d * d;
    if (e == 1.0) return d;
    if (e == 3.0) return d * d * d;
    return std::pow(d, e);
}

// One candidate of a sector.
struct TSector_Entry {
    bool Used = false;
    // The huge starting distance lets any ordinary candidate sort ahead of an empty entry, so the
    // insertion need not look at Used.
    double X = 0, Y = 0, Z = 0, Angle = 0, Distance = 1e27, Weight = 0;
};

// The sector working storage of one thread, sized for the request once rather than per node.
struct TSector_Store {
    // The bounds of sector s in degrees, both counted as inside.
    std::vector<double> MinAngle, MaxAngle;
    std::vector<TSector_Entry> Entries;  // sector s holds Entries[s * per .. s * per + per - 1]
};

// One set per thread, so workers never share a result, and the capacity is reused from node to
// node. A reference to them is good only until the next search on that thread.
thread_local TXYNodeArray found_points;
thread_local std::vector<TNear_Value> found_values;
thread_local std::vector<double> found_quotients;
thread_local TSector_Store sector_store;

}  // namespace

std::unique_ptr<TQTree> Make_Particle_Tree(const TParticles& P)
{
    const std::size_t n = static_cast<std::size_t>(std::max(P.Population, 0));
    double xmin = P.X3.Min, xmax = P.X3.Max, ymin = P.Y3.Min, ymax = P.Y3.Max;
    // Written as negations so that a NaN bound, like a reversed range, leads to the range being
    // taken from the points themselves.
    if (!(xmin <= xmax) || !(ymin <= ymax)) {
        Init_Real_Range(xmin, xmax);
        Init_Real_Range(ymin, ymax);
        for (std::size_t i = 0; i < n && i < P.X3.Dat.size() && i < P.Y3.Dat.size(); ++i) {
            Update_Real_Range(xmin, xmax, P.X3.Dat[i]);
            Update_Real_Range(ymin, ymax, P.Y3.Dat[i]);
        }
    }
    // Build receives bare pointers, so the count must not exceed the shortest of the three arrays.
    const std::size_t m = std::min({n, P.X3.Dat.size(), P.Y3.Dat.size(), P.Z3.Dat.size()});
    return TQTree::Build(Make_XY_Rect(xmin, ymax, xmax, ymin), m, P.X3.Dat.data(), P.Y3.Dat.data(), P.Z3.Dat.data());
}

// Saves the node at once; the row workers call the value function instead, so that their results
// can wait in a band buffer.
void IDW_Simple_Quadtree_Interpolation(TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, int NumPts,
                                       double Exponent, bool Faulted, bool Concentrate)
{
    grid.Save_Node(x_node, y_node,
                   IDW_Simple_Quadtree_Value(grid, x_node, y_node, qTree, NumPts, Exponent, Faulted, Concentrate));
}

void IDW_Sector_Based_Interpolation(TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, double Exponent,
                                    double SearchRadius, int Total_Sectors, int Points_Per_Sector, bool Faulted,
                                    bool Concentrate)
{
    grid.Save_Node(x_node, y_node,
                   IDW_Sector_Based_Value(grid, x_node, y_node, qTree, Exponent, SearchRadius, Total_Sectors,
                                          Points_Per_Sector, Faulted, Concentrate));
}

// Takes up to NumPts points near the node and returns sum(z / d^e) / sum(1 / d^e), or
// No_Data_Value when no point is found. With exponent 2, z = 10 at distance 1 and z = 20 at
// distance 2 give 15 / 1.25 = 12. The first branch works on squared distances alone; faults,
// damping and near hits need the full point records of the second.
double IDW_Simple_Quadtree_Value(const TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, int NumPts,
                                 double Exponent, bool Faulted, bool Concentrate)
{
    const double nx = grid.X_Global(x_node), ny = grid.Y_Global(y_node);
    if (NumPts < 1) return No_Data_Value;
    if (!Faulted && !(Concentrate && grid.Conc)) {
        // Without faults and damping only distances and values count: the points come in an
        // order of their own, which fixes the sums on every worker, and power 2 needs no root.
        std::vector<TNear_Value>& vals = found_values;
        const int m = qTree.FindValues(NumPts, TXY{nx, ny}, vals);
        if (m == 0) return No_Data_Value;
        // The values do not come sorted by distance, so the smallest d2 has to be searched. The
        // limit below is twice the square of 1e-7, a margin that keeps rounding from letting a hit
        // slip past; a point just outside 1e-7 is still weighted normally in the second branch.
        double nearest = HUGE_VAL;
        for (int i = 0; i < m; ++i) nearest = std::min(nearest, vals[static_cast<std::size_t>(i)].d2);
        // A root of at most 1e-7 (an exact hit) needs the nearest point itself: below.
        if (nearest > 2e-14) {
            double s1 = 0, s2 = 0;
            if (Exponent == 2.0) {
                // The quotients first, two at a time, then summed in four running sums
                // (point i into sum i % 4), fixed by the order of the points.
                std::vector<double>& q = found_quotients;
                // One array holds both lists: the first m places are the z quotients, the next m
                // the weights.
                q.resize(2 * static_cast<std::size_t>(m));
                double* const qz = q.data();
                double* const qw = q.data() + m;
                const TNear_Value* const v = vals.data();
                for (int i = 0; i < m; ++i) {
                    qz[i] = v[i].z / v[i].d2;
                    qw[i] = 1 / v[i].d2;
                }
                double z4[4] = {0, 0, 0, 0}, w4[4] = {0, 0, 0, 0};
                int i = 0;
                for (; i + 4 <= m; i += 4)
                    for (int k = 0; k < 4; ++k) {
                        z4[k] += qz[i + k];
                        w4[k] += qw[i + k];
                    }
                // With m = 10 the loop above takes points 0 to 7, and points 8 and 9 go to sums 0
                // and 1, as i % 4 requires.
                for (int k = 0; i < m; ++i, ++k) {
                    z4[k] += qz[i];
                    w4[k] += qw[i];
                }
                // The brackets are part of the result: another order of adding can change the last
                // digits.
                s1 = (z4[0] + z4[1]) + (z4[2] + z4[3]);
                s2 = (w4[0] + w4[1]) + (w4[2] + w4[3]);
            } else {
                for (int i = 0; i < m; ++i) {
                    const TNear_Value& p = vals[static_cast<std::size_t>(i)];
                    // d2 is already squared, while Power_Of expects the plain distance.
                    const double w = Power_Of(std::sqrt(p.d2), Exponent);
                    s1 += p.z / w;
                    s2 += 1 / w;
                }
            }
            // Very small weight sums count as no data: a single point 2,000,000 units away has a
            // weight of 2.5e-13 at exponent 2, and the node stays blank.
            return std::fabs(s2) <= 1e-12 ? No_Data_Value : s1 / s2;
        }
    }
    TXYNodeArray& pts = found_points;
    const int n = qTree.FindPoints(NumPts, TXY{nx, ny}, pts);
    if (n == 0) return No_Data_Value;
    // Relies on the first point being the nearest. A hit returns the point's own Z, before damping
    // or faults can alter it and before a division by zero.
    if (pts[0].Distance <= 1e-7) return pts[0].Z;
    // Must come before the fault multiplier, so that the adjustment sees distances without the
    // fault penalty.
    if (Concentrate && grid.Conc) grid.Conc->Adjust_Concentration_Values(pts, n);
    if (Faulted) {
        const double m = grid.Fault_Multiplier;
        for (int i = 0; i < n; ++i) {
            TXYNode& p = pts[static_cast<std::size_t>(i)];
            // A point behind a fault is not dropped but moved away: a multiplier of 10 at exponent
            // 2 cuts its weight to a hundredth.
            if (grid.Line_Intersects_Fault(nx, ny, p.XY.x, p.XY.y)) p.Distance *= m;
        }
    }
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const TXYNode& p = pts[static_cast<std::size_t>(i)];
        const double w = Power_Of(p.Distance, Exponent);
        s1 += p.Z / w;
        s2 += 1 / w;
    }
    return std::fabs(s2) <= 1e-12 ? No_Data_Value : s1 / s2;
}

// Takes the points within SearchRadius, sorts them by azimuth into equal sectors around the node
// and keeps the nearest Points_Per_Sector of each, so a dense cluster on one side cannot crowd out
// the other directions. The points kept are then weighted together as in the simple search; the
// sectors carry no weight of their own.
double IDW_Sector_Based_Value(const TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, double Exponent,
                              double SearchRadius, int Total_Sectors, int Points_Per_Sector, bool Faulted,
                              bool Concentrate)
{
    const double nx = grid.X_Global(x_node), ny = grid.Y_Global(y_node);
    TXYNodeArray& pts = found_points;
    const int n = qTree.RadiusFind(TXY{nx, ny}, SearchRadius, pts);
    if (n == 0 || Total_Sectors < 1 || Points_Per_Sector < 1) return No_Data_Value;
    if (Concentrate && grid.Conc) grid.Conc->Adjust_Concentration_Values(pts, n);

    // A sector never holds more entries than there are points.
    const int per = std::min(Points_Per_Sector, n);
    TSector_Store& st = sector_store;
    st.MinAngle.resize(static_cast<std::size_t>(Total_Sectors));
    st.MaxAngle.resize(static_cast<std::size_t>(Total_Sectors));
    // assign also resets entries left by the previous node on this thread, which would otherwise
    // join the sums.
    st.Entries.assign(static_cast<std::size_t>(Total_Sectors) * static_cast<std::size_t>(per), TSector_Entry{});
    // Four sectors give steps of 90 degrees: 0 to 90, 90 to 180 and so on.
    const double step = 360.0 / Total_Sectors;
    double bound = 0;
    for (int s = 0; s < Total_Sectors; ++s) {
        st.MinAngle[static_cast<std::size_t>(s)] = bound;
        bound += step;
        st.MaxAngle[static_cast<std::size_t>(s)] = bound;
    }

    for (int i = 0; i < n; ++i) {
        const TXYNode& p = pts[static_cast<std::size_t>(i)];
        double d = p.Distance;
        const double a = Azimuth_From_Delta(p.XY.x - nx, p.XY.y - ny);
        // The penalty comes before the ranking, so a point across a fault can lose its place in
        // the sector to one that is farther off on the near side.
        if (Faulted && grid.Line_Intersects_Fault(nx, ny, p.XY.x, p.XY.y)) d *= grid.Fault_Multiplier;
        for (int s = 0; s < Total_Sectors; ++s) {
            // A point on a shared bound, such as 90 degrees with four sectors, is offered to both
            // neighbours.
            if (!(st.MinAngle[static_cast<std::size_t>(s)] <= a && a <= st.MaxAngle[static_cast<std::size_t>(s)]))
                continue;
            TSector_Entry* e = st.Entries.data() + static_cast<std::size_t>(s) * static_cast<std::size_t>(per);
            // Each sector's entries stay sorted by rising distance. With per = 3 and distances 2,
            // 5, 9, a new 4 gets j = 1, 5 moves to the last place and 9 drops out. At equal
            // distances the earlier point stays in front.
            int j = 0;
            while (j < per && !(e[j].Distance > d)) ++j;
            // The sector is full of points at least as near, so this one is left out.
            if (j >= per) continue;
            // Runs from the back, so that each entry is copied before it is overwritten.
            for (int k = per - 1; k > j; --k) e[k] = e[k - 1];
            e[j] = TSector_Entry{true, p.XY.x, p.XY.y, p.Z, a, d, Exponent};
        }
    }

    double s1 = 0, s2 = 0;
    for (TSector_Entry& e : st.Entries) {
        if (!e.Used) continue;
        // Has to be tested before the distance is raised to the exponent and divided by. The first
        // hit in sector order gives the node its value.
        if (std::fabs(e.Distance) <= 1e-12) return e.Z;
        e.Distance = Power_Of(e.Distance, Exponent);
        s1 += e.Z / e.Distance;
        s2 += 1 / e.Distance;
    }
    // With no entry used both sums are zero, and the quotient would be NaN.
    return s2 == 0 ? No_Data_Value : s1 / s2;
}

// The grid and the tree are borrowed; Interpolate_IDW keeps both alive until the workers have
// ended. AThread selects the progress slot and must differ between workers.
TGridThread::TGridThread(TVN_Grid* AGrid, TQTree* Aqtree, int AThread, TCellProc ACellProc, double AnExponent,
                         int ANumPts, double ASearchRadius, int ATotalSectors, int APoints_Per_Sector, bool AFaulted,
                         bool AConcentrate)
    : grid(AGrid), qTree(Aqtree), CellProc(ACellProc), Exponent(AnExponent), NumPts(ANumPts),
      SearchRadius(ASearchRadius), Total_Sectors(ATotalSectors), Points_Per_Sector(APoints_Per_Sector),
      Thread(AThread), Faulted(AFaulted), Concentrate(AConcentrate)
{
}

int TGridThread::Execute(TRow_Progress& progress, TRow_Bands& bands)
{
    // The lambda only computes; Run_Row_Bands buffers and saves the values and returns 1 when the
    // bands run out or 0 after an abort.
    ReturnValue = Run_Row_Bands(*grid, Thread, progress, bands, [&](int x, int row) {
        if (CellProc == cpSector)
            return IDW_Sector_Based_Value(*grid, x, row, *qTree, Exponent, SearchRadius, Total_Sectors,
                                          Points_Per_Sector, Faulted, Concentrate);
        return IDW_Simple_Quadtree_Value(*grid, x, row, *qTree, NumPts, Exponent, Faulted, Concentrate);
    });
    return ReturnValue;
}

// Sets up the grid, trees and workers for one run and returns true only when every worker finished
// its rows. A false result does not leave the grid as it was: Data is resized and MetaData
// extended before the sector settings are checked, and after an abort the rows finished so far are
// saved.
bool Interpolate_IDW(TVN_Grid& grid, const TParticles& Particles, double exponent, bool sector_search,
                     int total_sectors, int points_per_sector, bool Faulted, bool Concentrate, int Concentration,
                     double K_Value, double MinOffset)
{
    grid.MetaData.push_back("Method: Inverse Distance");
    grid.MetaData.push_back(Format_Args("  Weighting Exponent: %f", {exponent}));
    grid.MetaData.push_back(std::string("  Sector Based Search ") + (sector_search ? "-1" : "0"));
    Model_Say("Interpolating node values");
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);

    std::unique_ptr<TQTree> tree0 = Make_Particle_Tree(Particles);
    const double diagonal = Distance_2D(grid.X_Min, grid.Y_Min, grid.X_Max, grid.Y_Max);
    std::unique_ptr<TConcentration> conc;
    if (Concentrate) {
        // The object belongs to this call; the grid only gets a pointer, which the value functions
        // read on all workers, so it is set before they start.
        conc = std::make_unique<TConcentration>(diagonal, K_Value, Concentration, MinOffset);
        grid.Conc = conc.get();
        grid.MetaData.push_back("Concentration enabled");
        grid.MetaData.push_back("  Concentration Factor: " + std::to_string(Concentration));
        grid.MetaData.push_back("  Concentration Constant: " + Float_To_Text(K_Value, 6));
        grid.MetaData.push_back("  Concentration Minimum Distance: " + Float_To_Text(MinOffset, 6));
    }
    // Declared after conc and therefore destroyed before it: the grid's pointer is cleared while
    // the object still exists, on early returns and exceptions too.
    struct TRelease {
        TVN_Grid& g;
        ~TRelease() { g.Conc = nullptr; }
    } release{grid};

    // Used by the simple search only, where a count below 1 gives No_Data_Value at every node.
    const int NumPts = Read_Opt_Int("GRIDDING", "INVERSE_POINTS", 0);
    TCellProc proc = cpSimple;
    double radius = 0;
    if (sector_search) {
        grid.MetaData.push_back(Format_Args("    %d Sectors", {total_sectors}));
        grid.MetaData.push_back(Format_Args("    %d Points Per Sector", {points_per_sector}));
        // The radius is either a percentage of the grid's diagonal, so that 10 percent of a
        // diagonal of 5000 is 500, or a length in map units.
        if (Read_Opt_Bool("GRIDDING", "SECTOR_DIST_TYPE", false))
            radius = diagonal * Read_Opt_Float("GRIDDING", "SECTOR_PERCENT_RADIUS", 0.0) / 100;
        else
            radius = Read_Opt_Float("GRIDDING", "SECTOR_UNITS_RADIUS", 0.0);
        grid.MetaData.push_back(Format_Args("    Search Radius: %f", {radius}));
        proc = cpSector;
        // The upper limit keeps sectors at least one degree wide and bounds the entry storage of
        // each thread.
        if (total_sectors < 1 || total_sectors > 360 || points_per_sector < 1) {
            Model_Error("Sector search needs 1 to 360 sectors and at least one point per sector (" +
                        std::to_string(total_sectors) + " sectors, " + std::to_string(points_per_sector) +
                        " points per sector).");
            return false;
        }
    }

    const int n = Grid_Worker_Count();
    std::vector<std::unique_ptr<TQTree>> clones;
    // Worker 0 searches the original tree and the others a clone each, so no tree is searched by
    // two threads. The bare pointers stay valid while clones grows, because only the owning
    // pointers move.
    std::vector<TQTree*> trees{tree0.get()};
    for (int k = 1; k < n; ++k) {
        clones.push_back(TQTree::Clone(*tree0));
        trees.push_back(clones.back().get());
    }
    std::vector<TGridThread> workers;
    workers.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        workers.emplace_back(&grid, trees[static_cast<std::size_t>(k)], k, proc, exponent, NumPts, radius,
                             total_sectors, points_per_sector, Faulted, Concentrate);
    return Run_Row_Workers(n, grid.Y_Nodes, [&](int k, TRow_Progress& progress, TRow_Bands& bands) {
        return workers[static_cast<std::size_t>(k)].Execute(progress, bands);
    });
}

// Weighs all points with power 2 at every node, so the time grows with nodes times points; there
// is no search radius, fault or damping.
bool Interpolate_IDW_Dumb(TVN_Grid& grid, const TParticles& Particles)
{
    Model_Say("Approximating surface ...");
    grid.MetaData.push_back("Method: Simple Inverse Distance");
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Particles.Population, 0)),
                                    Particles.X3.Dat.size(), Particles.Y3.Dat.size(), Particles.Z3.Dat.size()});
    const double* X = Particles.X3.Dat.data();
    const double* Y = Particles.Y3.Dat.data();
    const double* Z = Particles.Z3.Dat.data();
    // The work is split by columns: each call writes the nodes of its own x only, so no two calls
    // save the same node.
    return VN_MultiThread(
        0, grid.X_Nodes - 1,
        [&](int x) {
            const double gx = grid.X_Global(x);
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                const double gy = grid.Y_Global(y);
                double s1 = 0, s2 = 0, value = 0;
                bool hit = false;
                for (std::size_t j = 0; j < n; ++j) {
                    const double dx = X[j] - gx, dy = Y[j] - gy;
                    const double d2 = dx * dx + dy * dy;
                    // d2 is a square, so this means a distance of at most 1e-6. The first such
                    // point in data order gives the value, and the sums are dropped.
                    if (std::fabs(d2) <= 1e-12) {
                        value = Z[j];
                        hit = true;
                        break;
                    }
                    s1 += Z[j] / d2;
                    s2 += 1 / d2;
                }
                // Without any points s2 stays 0, and this test makes the node No_Data_Value
                // instead of dividing by zero.
                if (!hit) value = std::fabs(s2) <= 1e-12 ? No_Data_Value : s1 / s2;
                grid.Save_Node(x, y, value);
            }
        },
        "Interpolating simple-IDW grid");
}
