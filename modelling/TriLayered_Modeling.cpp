/*
 * Fills a lithology solid with unblended values taken from control cells. Process drives a TRun:
 * Consolidate reduces the points to cell records and stamps them into the solid, then Interpolate
 * triangulates each layer and stamps the pieces of its triangles. The optional envelope, void
 * filler and value filter follow in that order. The run keeps the reductor's dictionary, which the
 * envelope also reads, the edge points of the current layer and one abort flag. Stamping writes
 * undefined nodes only, so the order of the steps decides which value a node keeps.
 */
#include "modelling/TriLayered_Modeling.h"

#include "core/Cancellation.h"
#include "core/Geometry.h"
#include "modelling/IntegerDelaunay.h"
#include "modelling/Litho_Random.h"
#include "modelling/Reductors.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Envelope.h"
#include "settings/Logger.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

const char* const Cancelled = "Lithologic TriLayering cancelled by user.";

struct TLimb_Data {
    std::int32_t X = 0, Y = 0;
};

class TRun {
public:
    TRun(TTriLayered_Modeling& M, int Total) : m(M), s(*M.Solid), total(Total) {}

    void Step(const std::string& text)
    {
        Current_Logger->Add("Step " + std::to_string(step) + " of " + std::to_string(total) + ".  " + text);
        ++step;
    }
    // Step has already advanced the counter, so step - 1 is the step just finished: after the
    // second of five this reports 2 of 5.
    void Done_Step() { Current_Logger->Percent(step - 1, total); }
    bool Abort()
    {
        // The flag latches: once an abort is seen it stays set and is not polled again, so nested
        // loops that return early all end the run.
        if (!aborted) aborted = Poll_Global_Abort();
        return aborted;
    }

    bool Consolidate()
    {
        red = std::make_unique<TReductor_1>(s.X_Min, s.X_Spacing, s.Y_Min, s.Y_Spacing, s.Z_Min, s.Z_Spacing, 0);
        for (int i = 0; i < m.Points.Population; ++i) {
            if (i % 1024 == 0 && Abort()) return false;
            const xyzg_type& p = m.Points.Dat[static_cast<std::size_t>(i)];
            red->Add(p.X, p.Y, p.Z, p.G);
        }
        Current_Logger->Add(std::to_string(m.Points.Population) + " points consolidated into " +
                            std::to_string(red->Dictionary.size()) + " records.");
        for (const auto& [k, d] : red->Dictionary) {
            if (Abort()) return false;
            // Control cells are stamped before any triangle, so they keep their own value when a
            // neighbour's piece covers them.
            Stamp(k.X, k.Y, k.Z, d.G);
        }
        return true;
    }

    bool Interpolate()
    {
        Standby_Show("Triangulating", false);
        for (int z = 0; z < s.Z_Nodes && !aborted; ++z) {
            TInteger_Delaunay d;
            std::vector<double> g;
            // g grows in the same order as the points go into d, which is what ties a vertex
            // number to its value in Fill_Triangles.
            for (const auto& [k, data] : red->Dictionary)
                if (k.Z == z) {
                    d.Add_Control_Point(k.X, k.Y);
                    g.push_back(data.G);
                }
            if (d.Process()) {
                Limb_Points(d);
                Fill_Triangles(d, g, z);
            }
            Standby_Progress(z, s.Z_Nodes);
            if (Standby_Check_Abort()) aborted = true;
        }
        limbs.clear();
        // An abort leaves the loop rather than the function, so the standby window is closed on
        // both ways out.
        Standby_Close();
        return !aborted;
    }

    std::unique_ptr<TReductor_1> red;

private:
    void Stamp(int x, int y, int z, double G)
    {
        if (x < 0 || y < 0 || z < 0 || x >= s.X_Nodes || y >= s.Y_Nodes || z >= s.Z_Nodes) return;
        // The first value to reach a node stays, so the order of the Fill calls decides who gets a
        // shared edge.
        if (s.Ghost[x][y][z] != Undefined_Node) return;
        s.Save_Node(x, y, z, static_cast<float>(G));
        s.Ghost[x][y][z] = Defined_Node;
    }

    void Limb_Points(const TInteger_Delaunay& d)
    {
        limbs.clear();
        // A minimum of 30 allows fractions from 0.30 to 0.70; 60 is clamped to 50, which leaves
        // 0.50 as the one accepted draw.
        const int low = std::clamp(m.Min_Extrusion, 0, 50), high = 100 - low;
        for (const TTriplet& t : d.Triplets) {
            if (Abort()) return;
            for (auto [a, b] : {std::pair{t.V1, t.V2}, {t.V2, t.V3}, {t.V1, t.V3}}) {
                const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
                // An edge shared by two triangles gets one limb point, so the boundaries on its
                // two sides meet even when the fraction is random.
                if (limbs.count(key)) continue;
                const TInt_Point& A = d.Pts[static_cast<std::size_t>(key.first)];
                const TInt_Point& B = d.Pts[static_cast<std::size_t>(key.second)];
                double f = 0.5;
                if (!m.Use_Midpoint) {
                    int c = Litho_Random(100);
                    while (c < low || c > high) c = Litho_Random(100);
                    f = c / 100.0;
                }
                limbs[key] = {static_cast<std::int32_t>(Round_Half_Even(A.X + (B.X - A.X) * f)),
                              static_cast<std::int32_t>(Round_Half_Even(A.Y + (B.Y - A.Y) * f))};
            }
        }
    }

    void Fill_Triangles(const TInteger_Delaunay& d, const std::vector<double>& g, int z)
    {
        for (const TTriplet& t : d.Triplets) {
            if (Abort()) return;
            const TInt_Point& P1 = d.Pts[static_cast<std::size_t>(t.V1)];
            const TInt_Point& P2 = d.Pts[static_cast<std::size_t>(t.V2)];
            const TInt_Point& P3 = d.Pts[static_cast<std::size_t>(t.V3)];
            // Limb_Points stores an edge under its smaller number first, while these lookups take
            // the numbers as they stand, so they need V1 < V2 < V3.
            const TLimb_Data L12 = limbs[{t.V1, t.V2}], L23 = limbs[{t.V2, t.V3}], L13 = limbs[{t.V1, t.V3}];
            const TLimb_Data C{(L12.X + L23.X + L13.X) / 3, (L12.Y + L23.Y + L13.Y) / 3};
            // Control points are numbered from 3 in the triangulation and from 0 in g, so vertex 3
            // reads g[0].
            const double G1 = g[static_cast<std::size_t>(t.V1 - 3)], G2 = g[static_cast<std::size_t>(t.V2 - 3)],
                         G3 = g[static_cast<std::size_t>(t.V3 - 3)];
            auto at = [](const TInt_Point& p) { return TLimb_Data{p.X, p.Y}; };
            Fill(at(P1), L12, C, G1, z);
            Fill(at(P1), L13, C, G1, z);
            Fill(at(P2), L12, C, G2, z);
            Fill(at(P2), L23, C, G2, z);
            Fill(at(P3), L13, C, G3, z);
            Fill(at(P3), L23, C, G3, z);
        }
    }

    // Stamps the nodes of one piece by testing barycentric weights over its bounding box. Nodes on
    // an edge count as inside, so adjoining pieces leave no gap between them.
    void Fill(const TLimb_Data& A, const TLimb_Data& B, const TLimb_Data& C, double G, int z)
    {
        const double det = static_cast<double>(B.Y - C.Y) * (A.X - C.X) + static_cast<double>(C.X - B.X) * (A.Y - C.Y);
        // A zero determinant means the three points are collinear or coincide after rounding, and
        // the weights would divide by zero.
        if (det == 0) return;
        const int x1 = std::min({A.X, B.X, C.X}), x2 = std::max({A.X, B.X, C.X});
        const int y1 = std::min({A.Y, B.Y, C.Y}), y2 = std::max({A.Y, B.Y, C.Y});
        for (int x = x1; x <= x2; ++x) {
            if (Abort()) return;
            for (int y = y1; y <= y2; ++y) {
                const double l1 = (static_cast<double>(B.Y - C.Y) * (x - C.X) + static_cast<double>(C.X - B.X) * (y - C.Y)) / det;
                const double l2 = (static_cast<double>(C.Y - A.Y) * (x - C.X) + static_cast<double>(A.X - C.X) * (y - C.Y)) / det;
                if (l1 >= 0 && l2 >= 0 && 1 - l1 - l2 >= 0) Stamp(x, y, z, G);
            }
        }
    }

    TTriLayered_Modeling& m;
    TSolid& s;
    int total;
    int step = 1;
    bool aborted = false;
    std::map<std::pair<int, int>, TLimb_Data> limbs;
};

}  // namespace

bool TTriLayered_Modeling::Process()
{
    // Three steps run whatever the settings; each option adds one, so all three options together
    // give 6.
    int total = 3;
    if (Fill_Voids) ++total;
    else Confined = false;
    if (Confined) ++total;
    if (Apply_G_Filter) ++total;
    TRun run(*this, total);
    Current_Logger->Percent(0, 1);

    run.Step("Reductorating ...");
    if (!run.Consolidate()) {
        Current_Logger->Add(Cancelled);
        return false;
    }
    run.Done_Step();
    run.Step("Triangulating layers ...");
    if (!run.Interpolate()) {
        Current_Logger->Add(Cancelled);
        return false;
    }
    run.Done_Step();
    if (Confined) {
        run.Step("Creating void-filling envelope ...");
        TSolid_Envelope e;
        e.Reductor = run.red.get();
        e.Expansion_Distance = Expansion_Distance;
        e.Solid = Solid;
        if (!e.Process()) return false;
        run.Done_Step();
    }
    run.red.reset();
    if (Fill_Voids) {
        run.Step("Filling Voids ...");
        TSolid_Gap_Filler f;
        f.Solid = Solid;
        if (!f.Process()) return false;
        run.Done_Step();
    }
    if (Apply_G_Filter) {
        run.Step("Filtering G-Values ...");
        TSolid& s = *Solid;
        for (int x = 0; x < s.X_Nodes; ++x) {
            if (run.Abort()) {
                Current_Logger->Add(Cancelled);
                return false;
            }
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int z = 0; z < s.Z_Nodes; ++z) {
                    const double v = s.Node(x, y, z);
                    // This comes after the filling steps, so filled values are filtered too. A
                    // value equal to either limit is kept.
                    if (v < G_Filter_Min || v > G_Filter_Max) s.Save_Node(x, y, z, Null_Voxel);
                }
        }
        run.Done_Step();
    }
    run.Step("Filling horizontal gaps ...");
    run.Done_Step();
    Current_Logger->Add("Done with TriLayer interpolation.");
    return true;
}
