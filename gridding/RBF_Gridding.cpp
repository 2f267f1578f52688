/*
 * Turns scattered XYZ points into node values by solving for one weight per point and summing the
 * weighted kernels at each node. Particles are merged in a map keyed by node, refilled from it and
 * copied to a local list, which feeds the boundary estimates, the matrix, the evaluation and the
 * fault correction. Weight i belongs to entry i of that list, so the list must stay unchanged once
 * the matrix is built. The size, empty-input and solver checks all raise before the first node is
 * saved.
 */
#include "gridding/RBF_Gridding.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <utility>

namespace {

// The 1e-10 keeps the logarithm finite for tiny r. Phi is negative below about r = 1: Phi(0.5) is
// about -0.17, Phi(2) about 2.77.
double Phi(double r) { return r == 0 ? 0.0 : r * r * std::log(r + 1e-10); }

// Distance from (x, y) to the segment, the point projected and clamped to its ends.
double Segment_Distance(double x, double y, const TTriSegment& s)
{
    const double dx = s.P2.X - s.P1.X, dy = s.P2.Y - s.P1.Y;
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    // A zero-length segment keeps t = 0 and measures to P1. For (0, 0) to (10, 0) and the point
    // (13, 4), t = 130 / 100 is clamped to 1 and the distance is sqrt(9 + 16) = 5.
    if (len2 > 0) t = std::clamp(((x - s.P1.X) * dx + (y - s.P1.Y) * dy) / len2, 0.0, 1.0);
    const double qx = s.P1.X + t * dx - x, qy = s.P1.Y + t * dy - y;
    return std::sqrt(qx * qx + qy * qy);
}

struct TPt {
    double x, y, z;
};

// Estimates each node twice from the same points, with true distances (S / W) and with distances
// scaled for points behind a fault (Sf / Wf), and shifts the node by the difference. With z = 10
// on the near side, z = 20 across the fault, both at distance 1, and m = 3, the estimates are 15
// and 12.5, so the node drops by 2.5.
void Fault_Correction(TVN_Grid& grid, const std::vector<TPt>& pts)
{
    const double M = Read_Opt_Float("RBF2D", "FAULT_MULTIPLIER", 0.0);
    const double k = Read_Opt_Float("RBF2D", "FAULT_DECAY_RATE", 0.0);
    Current_Logger->Add("Applying fault offsets ...");
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            double offset = -1;  // distance to the nearest fault segment, found on first need
            double S = 0, W = 0, Sf = 0, Wf = 0;
            for (const TPt& p : pts) {
                const double d = Distance_2D(xn, yn, p.x, p.y);
                // A point on the node itself would divide by zero, so it enters neither estimate;
                // the negated test also drops a NaN distance.
                if (!(d > 1e-10)) continue;
                S += p.z / d;
                W += 1 / d;
                double df = d;
                if (grid.Line_Intersects_Fault(xn, yn, p.x, p.y)) {
                    // The distance depends on the node alone, so one scan serves all its points,
                    // and a node with no line crossing a fault needs none.
                    if (offset < 0) {
                        offset = 1e308;
                        for (const TTriSegment& s : grid.Fault_Segments)
                            offset = std::min(offset, Segment_Distance(xn, yn, s));
                    }
                    // With a positive k the factor fades from M at the fault towards 1: M = 5, k =
                    // 0.1 and offset 10 give 4 * 0.368 + 1 = 2.47.
                    const double m = offset < 1e-10 ? M : (M - 1) * std::exp(-offset * k) + 1;
                    df = d * m;
                }
                Sf += p.z / df;
                Wf += 1 / df;
            }
            // When no point counted, both estimates are No_Data_Value, so their difference is 0.
            const double g = W > 0 ? S / W : No_Data_Value;
            const double h = Wf > 0 ? Sf / Wf : No_Data_Value;
            grid.Save_Node(x, y, grid.Node(x, y) - (g - h));
        }
    }
}

}  // namespace

bool Interpolate_RBF2D(TVN_Grid& grid, TParticles& Particles, bool Faulted)
{
    Current_Logger->Add("Performing radial basis function interpolation ...");

    // Consolidation: one point per node, the mean of the values snapped to it.
    const int old_count = Particles.Population;
    std::map<std::pair<int, int>, std::pair<int, double>> cells;
    const std::size_t n_in = std::min({static_cast<std::size_t>(std::max(old_count, 0)), Particles.X3.Dat.size(),
                                       Particles.Y3.Dat.size(), Particles.Z3.Dat.size()});
    for (std::size_t i = 0; i < n_in; ++i) {
        auto& c = cells[{grid.X_Local(Particles.X3.Dat[i]), grid.Y_Local(Particles.Y3.Dat[i])}];
        c.first += 1;
        c.second += Particles.Z3.Dat[i];
    }
    Particles.Initialize(XYZ_Particles);
    for (const auto& [key, c] : cells)
        Particles.Add_XYZ(0, grid.X_Global(key.first), grid.Y_Global(key.second), c.second / c.first);
    Current_Logger->Add("Points Consolidated: Initial Population = " + std::to_string(old_count) +
                        " Final Population = " + std::to_string(Particles.Population));

    std::vector<TPt> pts;
    pts.reserve(Particles.Population + 8);
    double gmin = 0, gmax = 0;
    Init_Real_Range(gmin, gmax);
    for (int i = 0; i < Particles.Population; ++i) {
        pts.push_back({Particles.X3.Dat[i], Particles.Y3.Dat[i], Particles.Z3.Dat[i]});
        Update_Real_Range(gmin, gmax, Particles.Z3.Dat[i]);
    }

    const std::size_t bound = pts.size() + 8;
    // Checked before the matrix is allocated, counting all eight boundary points even if some are
    // skipped later: 7992 merged points pass, 7993 do not.
    if (bound > static_cast<std::size_t>(RBF_Max_Points))
        throw Exception("Radial basis function gridding solves a dense system of one equation per point: " +
                        std::to_string(bound) + " points (one per occupied grid node, plus 8 boundary points) exceed " +
                        "the limit of " + std::to_string(RBF_Max_Points) +
                        ". Use a coarser grid or decluster the points.");
    if (pts.empty()) throw Exception("Radial basis function gridding needs at least one point.");

    // Boundary points: inverse-distance means of what is present so far.
    const double x0 = grid.X_Global(0), x1 = grid.X_Global(grid.X_Nodes - 1);
    const double y0 = grid.Y_Global(0), y1 = grid.Y_Global(grid.Y_Nodes - 1);
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const double corners[8][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, ym}, {x1, ym}, {xm, y0}, {xm, y1}};
    for (const auto& c : corners) {
        double S = 0, W = 0;
        bool occupied = false;
        for (const TPt& p : pts) {
            const double d = std::hypot(p.x - c[0], p.y - c[1]);
            if (d > 1e-10) {
                S += p.z / d;
                W += 1 / d;
            } else {
                // This also catches boundary positions that coincide with each other, as x0, xm
                // and x1 do on a grid one column wide.
                occupied = true;
            }
        }
        // A corner already holding a point would repeat its row with another value and make
        // the system singular: the point there is boundary enough.
        if (occupied) continue;
        const double z = W > 0 ? S / W : pts.front().z;
        pts.push_back({c[0], c[1], z});
        Particles.Add_XYZ(0, c[0], c[1], z);
    }

    const std::size_t n = pts.size();
    Eigen::VectorXd w;
    try {
        // Row i states that the weighted kernels at point i add up to its z. The diagonal is 0, so
        // the matrix is not positive definite and needs a pivoting solver rather than Cholesky.
        Eigen::MatrixXd A(n, n);
        Eigen::VectorXd b(n);
        for (std::size_t i = 0; i < n; ++i) {
            b[i] = pts[i].z;
            A(i, i) = 0;
            for (std::size_t j = i + 1; j < n; ++j)
                A(i, j) = A(j, i) = Phi(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y));
        }
        w = A.partialPivLu().solve(b);
    } catch (const std::bad_alloc&) {
        throw Exception("Not enough memory for the radial basis function system of " + std::to_string(n) +
                        " points.");
    }

    // partialPivLu raises no error for a singular matrix; infinite or NaN weights are the sign of
    // it.
    if (!w.allFinite()) throw Exception("The radial basis function system could not be solved.");

    Current_Logger->Add("Interpolating node values using radial basis functions ...");
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            double v = 0;
            for (std::size_t i = 0; i < n; ++i) v += w[i] * Phi(std::hypot(xn - pts[i].x, yn - pts[i].y));
            grid.Save_Node(x, y, v);
        }
    }

    Current_Logger->Add("Normalizing node values to initial g-range ...");
    double nmin = 0, nmax = 0;
    Init_Real_Range(nmin, nmax);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Node(x, y);
            if (!TVN_Grid::Is_Null(v)) Update_Real_Range(nmin, nmax, v);
        }
    if (Faulted) Fault_Correction(grid, pts);
    // A flat result (nmax = nmin) is every node at gmin: all inputs were then equal.
    const double span = nmax - nmin;
    Init_Real_Range(grid.Z_Min, grid.Z_Max);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Node(x, y);
            if (TVN_Grid::Is_Null(v)) continue;
            // Maps nmin..nmax linearly onto gmin..gmax: from -2..6 to 10..20, v = 0 becomes 10 + 2
            // * 10 / 8 = 12.5.
            grid.Save_Node(x, y, span != 0 ? gmin + (v - nmin) * (gmax - gmin) / span : gmin);
        }
    return true;
}
