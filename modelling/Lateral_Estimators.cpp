/*
 * Fills the undefined voxels of a solid with G values taken whole from control points or defined
 * voxels, by two methods. Blending consolidates the points, spreads each within its layer at two
 * radii, floods what is left and then restores the points' own voxels. Extrusion stamps the points
 * into the solid and lets each open voxel search its own layer, then layers further away. Both
 * steer by the solid's ghost states, which tell open voxels from filled ones. Work is split by
 * layer, and a task writes only its own layer, which is what allows the parallel runs.
 */
#include "modelling/Lateral_Estimators.h"

#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "modelling/GetOps.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr double Pi = 3.14159265358979323846;

struct TFilter {
    bool On = false;
    double Min = 0, Max = 0;
};

// Both Process_Model methods read the filter at their start and apply it as their last step, so
// the settings in force at the start count.
TFilter Read_Filter()
{
    TFilter f;
    f.On = Read_Opt_Bool("LITHOMOD", "G_INPUT_FILTER", false);
    f.Min = Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MIN", 0);
    f.Max = Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MAX", 0);
    return f;
}

bool In_Layers(const TSolid& s, int Z) { return Z >= 0 && Z < s.Z_Nodes; }

}  // namespace

// The limits themselves pass: with Low 2 and High 8, a G of 2 or 8 stays while 1.9 and 8.1 become
// null.
void Apply_G_Input_Filter(TSolid& Solid, double Low, double High)
{
    for (int X = 0; X < Solid.X_Nodes; ++X)
        for (int Y = 0; Y < Solid.Y_Nodes; ++Y)
            for (int Z = 0; Z < Solid.Z_Nodes; ++Z) {
                const double g = Solid.Node(X, Y, Z);
                if (g < Low || g > High) Solid.Save_Node(X, Y, Z, Null_Voxel);
            }
}

// ---- lateral blending

bool TLateral_Blending::Reductorate()
{
    struct TReductor_Data {
        double Distance = 0, G = 0;
    };
    using TReductor_Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // The map is ordered by x, then y, then z index, so the consolidated points come out in that
    // order whatever the input order was. Later passes depend on point order, since the first
    // point to reach a voxel keeps it.
    std::map<TReductor_Key, TReductor_Data> kept;
    const int initial = Control_Points.Population;
    for (int i = 0; i < initial; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const int x = Solid->X_Loc(p.X), y = Solid->Y_Loc(p.Y), z = Solid->Z_Loc(p.Z);
        const double dx = p.X - Solid->X_Global(x), dy = p.Y - Solid->Y_Global(y), dz = p.Z - Solid->Z_Global(z);
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The strict comparison lets the earlier point win a tie: for distances 3, 1 and 1 to the
        // same voxel centre, the second point's G is kept.
        auto [it, fresh] = kept.try_emplace(TReductor_Key{x, y, z}, TReductor_Data{d, p.G});
        if (!fresh && d < it->second.Distance) it->second = TReductor_Data{d, p.G};
    }
    // The list is rebuilt only after every point has gone into the map. Points now sit on voxel
    // centres, which Spread needs when its radius is 0.
    Control_Points.Initialize();
    for (const auto& [key, data] : kept) {
        const auto [x, y, z] = key;
        Control_Points.Add({Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(z), data.G});
    }
    Current_Logger->Add("Points Consolidated: Initial Population = " + std::to_string(initial) +
                        " Final Population = " + std::to_string(Control_Points.Population));
    return true;
}

// Scans all points for each call. Closest_Distance is written only when a neighbour is found, so
// the caller's starting value survives a false result.
bool TLateral_Blending::Distance_To_Closest_Point(int A, const xyz_type& P1, double& Closest_Distance) const
{
    double best = 1e27;
    bool found = false;
    for (int i = 0; i < Control_Points.Population; ++i) {
        if (i == A) continue;
        const xyzg_type& q = Control_Points.Dat[static_cast<std::size_t>(i)];
        const double dx = q.X - P1.X, dy = q.Y - P1.Y, dz = q.Z - P1.Z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Passing this test also means d is not 0 in the division below. Points no nearer than the
        // best so far are dropped here, before the arcsine and the fault test are spent on them.
        if (!(d > Solid->X_Spacing) || d >= best) continue;
        const double inclination = std::asin(dz / d) * 180 / Pi;
        // At a distance of 20, a height difference of 1 is about 2.9 degrees and passes, while 2
        // is about 5.7 degrees and is rejected.
        if (std::fabs(inclination) >= 5) continue;
        if (Crosses_Fault(P1, {q.X, q.Y, q.Z})) continue;
        best = d;
        found = true;
    }
    if (found) Closest_Distance = best;
    return found;
}

// Gives G to the undefined voxels of layer Z within Radius of P, measured in plan. Voxels that an
// earlier point or pass has filled are skipped, so the order of calls decides who owns a contested
// voxel.
void TLateral_Blending::Spread(const xyz_type& P, double G, int Z, double Radius)
{
    // The box only limits the scan and the distance test below cuts it to a circle. With spacing
    // 10 and radius 25, the voxel 2 columns and 1 row away (22.4) is filled, the one 2 and 2 away
    // (28.3) is not.
    const int x1 = Solid->X_Local(P.X - Radius), x2 = Solid->X_Local(P.X + Radius);
    const int y1 = Solid->Y_Local(P.Y - Radius), y2 = Solid->Y_Local(P.Y + Radius);
    for (int i = x1; i <= x2; ++i)
        for (int j = y1; j <= y2; ++j) {
            if (!Is_Undefined(i, j, Z)) continue;
            const double dx = Solid->X_Global(i) - P.X, dy = Solid->Y_Global(j) - P.Y;
            if (std::sqrt(dx * dx + dy * dy) > Radius) continue;
            // The fault test runs at the point's own height, so a voxel on the far side of a fault
            // stays open for another point or for Infill.
            if (Crosses_Fault(P, {Solid->X_Global(i), Solid->Y_Global(j), P.Z})) continue;
            Set_Node(i, j, Z, static_cast<float>(G));
        }
}

bool TLateral_Blending::Extrude_First_Third(int A)
{
    const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(A)];
    const xyz_type P{p.X, p.Y, p.Z};
    // The same lookup For_Points_By_Layer uses when Clamped is true. If the two differed, this
    // task could write a layer that belongs to another one.
    const int z = Solid->Z_Local(P.Z);
    // Without a neighbour the radius stays 0: the point claims its own voxel only.
    double D = 0, c = 0;
    // A neighbour 90 away gives a radius of 29.7.
    if (Distance_To_Closest_Point(A, P, D)) c = 0.33 * D;
    Spread(P, p.G, z, c);
    return true;
}

int TLateral_Blending::Random_Index(int A)
{
    // 1000 stays 1000, 1001 becomes 1 and 2500 becomes 500, so the index stays within the 1001
    // entries of Randoms for any A from 0 up.
    int k = A;
    while (k > 1000) k -= 1000;
    return k;
}

bool TLateral_Blending::Extrude_Middle_Third(int A)
{
    const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(A)];
    const xyz_type P{p.X, p.Y, p.Z};
    // Unclamped, to match the false passed to For_Points_By_Layer for this pass.
    const int z = Solid->Z_Loc(P.Z);
    if (z < IntCube.Z_Min || z > IntCube.Z_Max) return true;
    double D = 0;
    // A point without a neighbour spreads no further than its own voxel; the voxels around it are
    // left to Infill.
    if (!Distance_To_Closest_Point(A, P, D)) return true;
    // The entry is a percentage: 50 with a neighbour 200 away gives a radius of 100. The radius is
    // then raised to at least one X spacing, so a close neighbour cannot shrink it to nothing.
    double r = Randoms[static_cast<std::size_t>(Random_Index(A))] * 0.01 * D;
    if (r < Solid->X_Spacing) r = Solid->X_Spacing;
    Spread(P, p.G, z, r);
    return true;
}

// Floods one layer outwards from its defined voxels, one ring of neighbours per pass, diagonals
// included. A voxel that no source can reach stays undefined. Faults are not tested here.
bool TLateral_Blending::Infill(int Z)
{
    struct TFill {
        int X, Y;
        float G;
    };
    // Sources are looked for one node beyond the range too: a defined node just outside the
    // box of the undefined ones borders some of them.
    const int x1 = std::max(IntCube.X_Min - 1, 0), x2 = std::min(IntCube.X_Max + 1, Solid->X_Nodes - 1);
    const int y1 = std::max(IntCube.Y_Min - 1, 0), y2 = std::min(IntCube.Y_Max + 1, Solid->Y_Nodes - 1);
    TGhost& g = Solid->Ghost;
    // Fills are gathered first and written after the scan, otherwise a value would run on through
    // the layer in scan order within a single pass. A voxel reached from several sources is listed
    // several times and the last one stays. Along X, 5 _ _ _ 9 becomes 5 5 _ 9 9 and then 5 5 9 9
    // 9.
    std::vector<TFill> fills;
    for (;;) {
        fills.clear();
        for (int i = x1; i <= x2; ++i)
            for (int j = y1; j <= y2; ++j) {
                if (g[i][j][Z] != Defined_Node) continue;
                const float v = Solid->Node(i, j, Z);
                if (!(static_cast<double>(v) > -1e27)) continue;
                // At the solid's edge a and b step one index outside it, so Is_Undefined has to
                // accept such indices.
                for (int a = i - 1; a <= i + 1; ++a)
                    for (int b = j - 1; b <= j + 1; ++b)
                        if ((a != i || b != j) && Is_Undefined(a, b, Z)) fills.push_back({a, b, v});
            }
        // Every other pass defines at least one voxel, so the loop comes to an end here.
        if (fills.empty()) return true;
        for (const TFill& f : fills) {
            Solid->Save_Node(f.X, f.Y, Z, f.G);
            g[f.X][f.Y][Z] = Defined_Node;
        }
    }
}

bool TLateral_Blending::HiFi(int A)
{
    const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(A)];
    const int x = Solid->X_Local(p.X), y = Solid->Y_Local(p.Y), z = Solid->Z_Local(p.Z);
    // A voxel whose value is not above -9.99999e26 is left as it is, so this pass does not turn a
    // voxel without a value into a filled one.
    if (!Solid->Inside(x, y, z) || !(static_cast<double>(Solid->Node(x, y, z)) > -9.99999e26)) return true;
    // The spreading may have given this voxel another point's G. Marking it undefined reopens it
    // for Set_Node.
    Solid->Ghost[x][y][z] = Undefined_Node;
    Set_Node(x, y, z, static_cast<float>(p.G));
    return true;
}

void TLateral_Blending::For_Points_By_Layer(bool Clamped, const std::function<void(int A)>& body)
{
    // A point writes only the layer it lies in, so a layer's points run in order on one task
    // and the solid is the one a single thread makes.
    std::vector<std::vector<int>> layer(static_cast<std::size_t>(std::max(Solid->Z_Nodes, 0)));
    for (int A = 0; A < Control_Points.Population; ++A) {
        const double z = Control_Points.Dat[static_cast<std::size_t>(A)].Z;
        // Clamped must match the lookup inside body: Z_Local in Extrude_First_Third and HiFi,
        // Z_Loc in Extrude_Middle_Third. Unclamped, a point above or below the solid falls to the
        // layer test and is left out of the pass.
        const int Z = Clamped ? Solid->Z_Local(z) : Solid->Z_Loc(z);
        if (In_Layers(*Solid, Z)) layer[static_cast<std::size_t>(Z)].push_back(A);
    }
    auto run = [&](int Z) {
        for (int A : layer[static_cast<std::size_t>(Z)]) body(A);
    };
    if (!MultiThread) {
        for (int Z = 0; Z < Solid->Z_Nodes; ++Z) run(Z);
        return;
    }
    // Both bounds are inclusive, as in the loop above.
    Get_Thread_Pool()->For(0, Solid->Z_Nodes - 1, run);
}

bool TLateral_Blending::Load_Randoms(const std::string& File_Name)
{
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(File_Name, ec)) return false;
    std::ifstream in(File_Name, std::ios::binary);
    unsigned char b[4];
    for (std::int32_t& r : Randoms) {
        if (!in.read(reinterpret_cast<char*>(b), 4))
            throw EInOutError("Unable to read the list of random numbers: " + File_Name);
        // Puts the value together from its lowest byte up, so the file reads the same on any
        // machine: the bytes 44, 1, 0, 0 give 44 + 256 = 300.
        r = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    }
    return true;
}

// Runs the passes in a fixed order: consolidate, the two spreads, infill, restore, filter. Each
// relies on the ghost states the one before has left.
bool TLateral_Blending::Process_Model()
{
    const TFilter filter = Read_Filter();
    Reductorate();
    const int n = Control_Points.Population;
    if (ModOps.Fully_Random) {
        // Shuffles the points, because the order decides which one keeps a voxel that several can
        // reach. It must follow Reductorate, which would sort them again.
        for (int i = 0; i < n; ++i) {
            const int j = Litho_Random(n);
            if (j != i) std::swap(Control_Points.Dat[static_cast<std::size_t>(i)], Control_Points.Dat[static_cast<std::size_t>(j)]);
        }
        for (std::int32_t& r : Randoms) {
            // Draws below 34 are repeated, so a random percentage always reaches beyond the 33
            // percent of the first spread.
            int v = Litho_Random(90);
            while (v < 34) v = Litho_Random(90);
            r = v;
        }
    } else {
        const std::string file = (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + Litho_Randoms_File;
        if (!Load_Randoms(file)) {
            Current_Logger->Add("Error: Unable to load list of random numbers.\rFile Name = " + file);
            return false;
        }
    }

    Current_Logger->Add("Extruding point values to 1/3 of distance to closest neighbor ...");
    // The small radius goes first for all points, so each holds its near surroundings before the
    // wider second spread competes for what is left.
    For_Points_By_Layer(true, [this](int A) { Extrude_First_Third(A); });
    Current_Logger->Add("Extruding point values to 1/3 of middle distance to closest neighbor ...");
    Current_Logger->Percent(0, 100);
    For_Points_By_Layer(false, [this](int A) { Extrude_Middle_Third(A); });

    Current_Logger->Add("Infilling undefined zones ...");
    Current_Logger->Percent(0, 100);
    // From here on IntCube is the box around the undefined voxels, and the infill visits only its
    // layers.
    Count_Undefined_Nodes(*Solid, IntCube, Undefined_Nodes, Defined_Nodes);
    if (Undefined_Nodes > 0) {
        bool completed = true;
        if (MultiThread) {
            completed = VN_MultiThread(IntCube.Z_Min, IntCube.Z_Max, [this](int Z) { Infill(Z); },
                                       "Infilling undefined solid zones");
        } else {
            for (int Z = IntCube.Z_Min; Z <= IntCube.Z_Max && completed; ++Z) {
                Infill(Z);
                // Polled after each layer, so a layer once begun is finished. An abort returns
                // false below, and neither the restoring pass nor the filter runs.
                completed = !Poll_Global_Abort();
            }
        }
        if (!completed) return false;
    }

    Current_Logger->Add("Applying high-fidelity replacement filter ...");
    Current_Logger->Percent(0, 100);
    For_Points_By_Layer(true, [this](int A) { HiFi(A); });
    // Comes after HiFi so that the restored point values are filtered too.
    if (filter.On) Apply_G_Input_Filter(*Solid, filter.Min, filter.Max);
    return true;
}

// ---- lateral extrusion

std::size_t TLateral_Extrusion::Snap(int X, int Y, int Z) const
{
    // Flat index into the snapshots with Z running fastest. The voxel must lie in Source_Cube.
    // With 5 Y nodes and 4 Z nodes, offsets 1, 2, 3 give (1 * 5 + 2) * 4 + 3 = 31.
    const TIntCube& c = Source_Cube;
    return (static_cast<std::size_t>(X - c.X_Min) * static_cast<std::size_t>(c.Y_Nodes) +
            static_cast<std::size_t>(Y - c.Y_Min)) *
               static_cast<std::size_t>(c.Z_Nodes) +
           static_cast<std::size_t>(Z - c.Z_Min);
}

bool TLateral_Extrusion::Extrude(int Z)
{
    struct TSource {
        int X, Y, L;
        float G;
    };
    struct TFill {
        int X, Y;
        float G;
    };
    const int x1 = IntCube.X_Min, x2 = IntCube.X_Max, y1 = IntCube.Y_Min, y2 = IntCube.Y_Max;
    // Sources come from the whole range the driver gave: a defined voxel just outside the box
    // of the undefined ones is often the nearest.
    const int sx1 = Source_Cube.X_Min, sx2 = Source_Cube.X_Max, sy1 = Source_Cube.Y_Min, sy2 = Source_Cube.Y_Max;
    const int z1 = Source_Cube.Z_Min, z2 = Source_Cube.Z_Max;
    const TGhost& g = Solid->Ghost;
    auto any_undefined = [&] {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                if (g[x][y][Z] == Undefined_Node) return true;
        return false;
    };
    std::vector<TSource> sources;
    std::vector<TFill> fills;
    // p is the number of layers between Z and the layers searched. The loop ends when the layer is
    // full or when both Z - p and Z + p have left the source range, in which case the remaining
    // voxels stay undefined.
    for (int p = 0; any_undefined(); ++p) {
        // The defined voxels of the source layers in search order: layer Z - p before Z + p,
        // columns outer, rows inner. Layer Z itself is read as it stands; other layers as
        // they stood before the extrusion.
        sources.clear();
        // Live reading is only right for layer Z, which this task alone writes. Other layers may
        // be changing under other tasks, so they come from the snapshot.
        auto collect = [&](int L, bool live) {
            for (int i = sx1; i <= sx2; ++i)
                for (int j = sy1; j <= sy2; ++j) {
                    if (live) {
                        if (g[i][j][L] == Defined_Node) sources.push_back({i, j, L, Solid->Node(i, j, L)});
                    } else if (snapshot_defined_[Snap(i, j, L)]) {
                        sources.push_back({i, j, L, snapshot_value_[Snap(i, j, L)]});
                    }
                }
        };
        if (p == 0) {
            collect(Z, true);
        } else {
            const bool below = Z - p >= z1, above = Z + p <= z2;
            if (!below && !above) break;
            if (below) collect(Z - p, false);
            if (above) collect(Z + p, false);
        }
        fills.clear();
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) {
                if (g[x][y][Z] != Undefined_Node) continue;
                const xyz_type here{Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(Z)};
                double best = 1e27;
                const TSource* found = nullptr;
                for (const TSource& s : sources) {
                    // Distances count indices, not lengths: 3 columns and 2 layers away is the
                    // square root of 13, about 3.61, whatever the spacings are.
                    const double dx = x - s.X, dy = y - s.Y, dz = Z - s.L;
                    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
                    // Strictly nearer, so a tie goes to the source collected first: the layer
                    // below before the one above, then the lower column, then the lower row.
                    // Testing this first also saves fault tests.
                    if (!(d < best)) continue;
                    if (Crosses_Fault(here, {Solid->X_Global(s.X), Solid->Y_Global(s.Y), Solid->Z_Global(s.L)})) continue;
                    best = d;
                    found = &s;
                }
                if (found) fills.push_back({x, y, found->G});
            }
        // Voxels filled here do not become sources, since layer Z is collected only at p = 0 and
        // later passes read the snapshot.
        for (const TFill& f : fills) Set_Node(f.X, f.Y, Z, f.G);
    }
    return true;
}

bool TLateral_Extrusion::Process_Model()
{
    const TFilter filter = Read_Filter();
    // Voxels that were not open when a point was stamped. They serve as sources during the
    // extrusion and are set to null only after it.
    std::vector<std::tuple<int, int, int>> taken;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const int x = Solid->X_Loc(p.X), y = Solid->Y_Loc(p.Y), z = Solid->Z_Loc(p.Z);
        if (!Solid->Inside(x, y, z)) continue;
        if (Solid->Ghost[x][y][z] != Undefined_Node) taken.emplace_back(x, y, z);
        Solid->Save_Node(x, y, z, static_cast<float>(p.G));
        Solid->Ghost[x][y][z] = Defined_Node;
    }
    // The given range, within the solid.
    Source_Cube = IntCube;
    TIntCube& c = Source_Cube;
    // The range is cut to the solid because Extrude and Snap index with it directly. The node
    // counts stop at 0, so a range wholly outside gives an empty snapshot.
    c.X_Min = std::max(c.X_Min, 0), c.X_Max = std::min(c.X_Max, Solid->X_Nodes - 1);
    c.Y_Min = std::max(c.Y_Min, 0), c.Y_Max = std::min(c.Y_Max, Solid->Y_Nodes - 1);
    c.Z_Min = std::max(c.Z_Min, 0), c.Z_Max = std::min(c.Z_Max, Solid->Z_Nodes - 1);
    c.X_Nodes = std::max(c.X_Max - c.X_Min + 1, 0), c.Y_Nodes = std::max(c.Y_Max - c.Y_Min + 1, 0);
    c.Z_Nodes = std::max(c.Z_Max - c.Z_Min + 1, 0);
    // Must follow the copy to Source_Cube: this call leaves IntCube as the box of the undefined
    // voxels, while the sources need the full range.
    Count_Undefined_Nodes(*Solid, IntCube, Undefined_Nodes, Defined_Nodes);
    if (Undefined_Nodes > 0) {
        const std::size_t count = static_cast<std::size_t>(c.X_Nodes) * static_cast<std::size_t>(c.Y_Nodes) *
                                  static_cast<std::size_t>(c.Z_Nodes);
        snapshot_defined_.assign(count, 0);
        snapshot_value_.assign(count, Null_Voxel);
        for (int x = c.X_Min; x <= c.X_Max; ++x)
            for (int y = c.Y_Min; y <= c.Y_Max; ++y)
                for (int z = c.Z_Min; z <= c.Z_Max; ++z)
                    if (Solid->Ghost[x][y][z] == Defined_Node) {
                        snapshot_defined_[Snap(x, y, z)] = 1;
                        snapshot_value_[Snap(x, y, z)] = Solid->Node(x, y, z);
                    }
        // A cancel leaves the layers not yet run undefined; the result stays a success.
        if (MultiThread) {
            VN_MultiThread(IntCube.Z_Min, IntCube.Z_Max, [this](int Z) { Extrude(Z); }, "Extruding lateral solid values");
        } else {
            for (int Z = IntCube.Z_Min; Z <= IntCube.Z_Max; ++Z) {
                Extrude(Z);
                if (Poll_Global_Abort()) break;
            }
        }
        snapshot_defined_.clear();
        snapshot_value_.clear();
    }
    for (const auto& [x, y, z] : taken) Solid->Save_Node(x, y, z, Null_Voxel);
    if (filter.On) Apply_G_Input_Filter(*Solid, filter.Min, filter.Max);
    return true;
}
