/*
 * Models a solid layer by layer, estimating each voxel by inverse distance from the control points
 * in a height band around its layer. Process_Model first fixes the half height and the sector
 * angle, because every layer task reads them, and then hands out the layers. Each task reduces its
 * band to one mean G per column with its own TExtractor, and Process_Layer asks the plain or the
 * sector estimator for the columns without a point. Smoothing mixes neighbouring layers, so it
 * waits until all tasks are done.
 */
#include "modelling/Layer_Stacker.h"

#include "core/VN_MultiThread.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>

namespace {

// Values at or below this count as no data in the smoothing.
constexpr float Null_Limit = -9.99999e26f;

}  // namespace

bool TExtractor::Extract_Points_Within_Layer(const TSolid& Solid, int Z, double Half, const TPoints& Points)
{
    // The band includes both its ends. With Z_Min 100, spacing 2, Z 3 and Half 1.5 it runs from
    // 104.5 to 107.5. Bands wider than the spacing overlap, so one point can serve several layers.
    const double zc = Solid.Z_Min + Z * Solid.Z_Spacing;
    Reductor.clear();
    for (int i = 0; i < Points.Population; ++i) {
        const xyzg_type& p = Points.Dat[static_cast<std::size_t>(i)];
        if (p.Z < zc - Half || p.Z > zc + Half) continue;
        TReductor_Data& d = Reductor[{Solid.X_Loc(p.X), Solid.Y_Loc(p.Y)}];
        d.Sum += p.G;
        ++d.Population;
    }
    // Population is at least 1 here, since an entry is made only when a point falls in its column.
    for (auto& [key, d] : Reductor) d.G = d.Sum / d.Population;
    return true;
}

// Averages, over the columns of voxels, the smallest vertical gap between two points of a column.
// Gaps 1 (heights 10, 13, 14) and 3 (heights 20, 23) give 2. Value is left alone on failure.
bool Optimal_Zspacing(const TPoints& Points, const TSolid& Solid, double& Value, std::string& Message)
{
    Current_Logger->Add("Computing average minimum vertical distance between control points ...");
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<double>> columns;
    for (int i = 0; i < Points.Population; ++i) {
        const xyzg_type& p = Points.Dat[static_cast<std::size_t>(i)];
        columns[{Solid.X_Loc(p.X), Solid.Y_Loc(p.Y)}].push_back(p.Z);
    }
    double sum = 0;
    int count = 0;
    for (const auto& [key, z] : columns) {
        double best = 0;
        for (std::size_t i = 0; i < z.size(); ++i)
            for (std::size_t j = i + 1; j < z.size(); ++j) {
                const double d = std::fabs(z[i] - z[j]);
                // A best of 0 means no gap yet. Points at equal heights are passed over, so a
                // column holding only such points does not enter the average.
                if (d > 0 && (best == 0 || d < best)) best = d;
            }
        if (best > 0) {
            sum += best;
            ++count;
        }
    }
    if (count == 0) {
        Message = "Error: The layer height cannot be found automatically: no two control points lie one above the "
                  "other.";
        return false;
    }
    Value = sum / count;
    return true;
}

int TLayer_Stacker::Sector_Of(double Azimuth, int Starting_Angle, int Sector_Angle)
{
    const int a = static_cast<int>(std::nearbyint(Azimuth));
    // Adding 360 after the first remainder brings negative angles into 0 to 359: azimuth 10 with
    // starting angle 45 gives -35, then 325, which is sector 3 at 90 degrees each. An azimuth of
    // 359.6 rounds to 360 and wraps to 0.
    const int wrapped = ((a - Starting_Angle) % 360 + 360) % 360;
    return Sector_Angle > 0 ? wrapped / Sector_Angle : 0;
}

// Writes only undefined voxels inside the solid, so the first value given to a voxel stays.
void TLayer_Stacker::Set_Node(int x, int y, int z, double g)
{
    if (!Solid->Inside(x, y, z) || Solid->Ghost[x][y][z] != Undefined_Node) return;
    Solid->Save_Node(x, y, z, static_cast<float>(g));
    Solid->Ghost[x][y][z] = Defined_Node;
}

// Shared by both searches. The estimate callback returns false when it has no usable value, and
// the voxel then stays undefined.
template <typename Estimate>
bool TLayer_Stacker::Process_Layer(int Z, const Estimate& estimate)
{
    TExtractor e;
    e.Extract_Points_Within_Layer(*Solid, Z, Layer_Half_Height, Points);
    // A band without points gets nulls over the whole range, with the ghost states left as they
    // are.
    if (e.Reductor.empty()) {
        for (int x = IntCube.X_Min; x <= IntCube.X_Max; ++x)
            for (int y = IntCube.Y_Min; y <= IntCube.Y_Max; ++y) Solid->Save_Node(x, y, Z, Null_Voxel);
        return true;
    }
    for (int x = IntCube.X_Min; x <= IntCube.X_Max; ++x)
        for (int y = IntCube.Y_Min; y <= IntCube.Y_Max; ++y) {
            if (!Solid->Inside(x, y, Z) || Solid->Ghost[x][y][Z] != Undefined_Node) continue;
            const auto hit = e.Reductor.find({x, y});
            // A column with points of its own takes their mean directly. This also keeps distance
            // 0 away from the estimators, where the weight would be infinite.
            if (hit != e.Reductor.end()) {
                Set_Node(x, y, Z, hit->second.G);
                continue;
            }
            double g = 0;
            if (estimate(e, x, y, g)) Set_Node(x, y, Z, g);
        }
    return true;
}

bool TLayer_Stacker::Process_Layer_Without_Sector_Based_Searching(int Z)
{
    return Process_Layer(Z, [this](const TExtractor& e, int x, int y, double& g) {
        double v = 0, w = 0;
        for (const auto& [key, d] : e.Reductor) {
            const double dx = x - key.first, dy = y - key.second;
            const double wt = 1 / std::pow(dx * dx + dy * dy, ModOps.IDWL_Exponent);
            v += wt * d.G;
            w += wt;
        }
        // Rejects a weight sum of 0, as when every weight underflows, and any result that is not
        // finite.
        if (!(w != 0) || !std::isfinite(v / w)) return false;
        g = v / w;
        return true;
    });
}

bool TLayer_Stacker::Process_Layer_Using_Sector_Based_Searching(int Z)
{
    const int sectors = std::max(1, ModOps.IDWL_Sectors);
    const std::size_t keep = static_cast<std::size_t>(std::max(1, ModOps.IDWL_Points_Per_Sector));
    // Made once per layer and emptied for each voxel, which spares allocations. Being local, the
    // lists are not shared between layer tasks.
    std::vector<std::vector<std::pair<TSector_Point, double>>> lists(static_cast<std::size_t>(sectors));
    return Process_Layer(Z, [&](const TExtractor& e, int x, int y, double& g) {
        for (auto& l : lists) l.clear();
        for (const auto& [key, d] : e.Reductor) {
            const double dx = key.first - x, dy = key.second - y;
            // With dx as the first argument the angle is an azimuth, clockwise from the Y axis: dx
            // 1, dy 0 gives 90, and dx -1, dy 0 gives -90, turned into 270.
            double az = std::atan2(dx, dy) * 180 / M_PI;
            if (az < 0) az += 360;
            const int s = Sector_Of(az, ModOps.IDWL_Starting_Angle, Sector_Angle);
            if (s < 0 || s >= sectors) continue;
            lists[static_cast<std::size_t>(s)].push_back({TSector_Point{key.first, key.second, std::hypot(dx, dy)}, d.G});
        }
        double v = 0, w = 0;
        for (auto& l : lists) {
            // The stable sort keeps points of equal distance in the reductor's order, so the cut
            // to the nearest ones below is repeatable.
            std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first.Dist < b.first.Dist; });
            if (l.size() > keep) l.resize(keep);
            for (const auto& [p, pg] : l) {
                const double wt = 1 / std::pow(p.Dist, ModOps.IDWL_Exponent);
                v += wt * pg;
                w += wt;
            }
        }
        if (!(w != 0) || !std::isfinite(v / w)) return false;
        g = v / w;
        return true;
    });
}

bool TLayer_Stacker::Smooth_Layers()
{
    Current_Logger->Add("Smoothing Lateral & Vertical");
    const int nx = Solid->X_Nodes, ny = Solid->Y_Nodes, nz = Solid->Z_Nodes;
    // Results collect here and are written back by apply, so each step reads only values from
    // before it. Entries left null do not change the solid.
    std::vector<float> scratch(static_cast<std::size_t>(nx) * ny * nz);
    const auto at = [&](int x, int y, int z) -> float& {
        return scratch[(static_cast<std::size_t>(x) * ny + y) * nz + z];
    };
    const auto apply = [&] {
        int modified = 0;
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y)
                for (int z = 0; z < nz; ++z) {
                    const float v = at(x, y, z);
                    if (!(v > Null_Limit)) continue;
                    if (std::fabs(static_cast<double>(v) - Solid->Node(x, y, z)) > 1e-12) ++modified;
                    Solid->Save_Node(x, y, z, v);
                }
        Current_Logger->Add(std::to_string(modified) + " Nodes Modified.");
    };
    for (int pass = 1; pass <= ModOps.IDWL_Smoothing; ++pass) {
        std::fill(scratch.begin(), scratch.end(), Null_Voxel);
        for (int z = 0; z < nz; ++z)
            for (int x = 0; x < nx; ++x)
                for (int y = 0; y < ny; ++y) {
                    double v = 0, w = 0;
                    for (int dz = -1; dz <= 1; ++dz)
                        for (int dx = -3; dx <= 3; ++dx)
                            for (int dy = -3; dy <= 3; ++dy) {
                                const int L = dx * dx + dy * dy + dz * dz;
                                // L is the squared index distance, so the limit of 3 leaves just
                                // the 3 x 3 x 3 block around the voxel. Its weights are 1 for the
                                // voxel itself and for face neighbours, 1/2 for edges and 1/3 for
                                // corners.
                                if (L > 3 || !Solid->Inside(x + dx, y + dy, z + dz)) continue;
                                const float g = Solid->Node(x + dx, y + dy, z + dz);
                                if (!(g > Null_Limit)) continue;
                                const double l = L == 0 ? 1 : L;
                                v += g / l;
                                w += 1 / l;
                            }
                    // The voxel's own value is not required, so a null voxel with a valued
                    // neighbour is filled here. The vertical step below does skip nulls.
                    if (std::fabs(w) > 1e-12) at(x, y, z) = static_cast<float>(v / w);
                }
        apply();
        std::fill(scratch.begin(), scratch.end(), Null_Voxel);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y)
                for (int z = 0; z < nz; ++z) {
                    const float g = Solid->Node(x, y, z);
                    if (!(g > Null_Limit)) continue;
                    double v = g;
                    int n = 1;
                    for (int dz : {-1, 1})
                        if (Solid->Inside(x, y, z + dz) && Solid->Node(x, y, z + dz) > Null_Limit) {
                            v += Solid->Node(x, y, z + dz);
                            ++n;
                        }
                    // A plain mean of the voxel and its valued neighbours above and below: 7 with
                    // a 4 below and nothing above gives 5.5.
                    at(x, y, z) = static_cast<float>(v / n);
                }
        apply();
        Current_Logger->Percent(pass, ModOps.IDWL_Smoothing);
    }
    return true;
}

bool TLayer_Stacker::Process_Model()
{
    if (ModOps.IDWL_Auto_Height) {
        std::string message;
        if (!Optimal_Zspacing(Points, *Solid, Layer_Half_Height, message)) {
            Current_Logger->Add(message);
            return false;
        }
    } else if (ModOps.IDWL_Use_Voxel_Height) {
        // Multipliers under 0.5 are raised to it. Spacing 2 and multiplier 3 give a half height of
        // 3.
        const double m = std::max(0.5, ModOps.IDWL_Height_Multiplier);
        Layer_Half_Height = m * Solid->Z_Spacing / 2;
    } else {
        Layer_Half_Height = ModOps.IDWL_Layer_Height / 2;
    }
    if (ModOps.IDWL_Sector_Based) {
        // Guards the division below; the default of 4 sectors makes them 90 degrees wide.
        if (ModOps.IDWL_Sectors < 1) ModOps.IDWL_Sectors = 4;
        Sector_Angle = 360 / ModOps.IDWL_Sectors;
    } else {
        Sector_Angle = 0;
    }
    Current_Logger->Percent(0, 100);
    bool ok = true;
    if (IntCube.Z_Min <= IntCube.Z_Max)
        ok = VN_MultiThread(IntCube.Z_Min, IntCube.Z_Max,
                            [this](int Z) {
                                if (ModOps.IDWL_Sector_Based)
                                    Process_Layer_Using_Sector_Based_Searching(Z);
                                else
                                    Process_Layer_Without_Sector_Based_Searching(Z);
                            },
                            "Modeling layered solid");
    // A stopped run skips the smoothing, and the layers already estimated stay in the solid.
    if (!ok) return false;
    if (ModOps.IDWL_Smoothing >= 1) return Smooth_Layers();
    return true;
}

bool Run_Layer_Stacker(const TModOps& ModOps, const TPoints& Points, const TIntCube& IntCube, TSolid* Solid)
{
    // The results go straight into the caller's solid through the pointer, which the stacker uses
    // only during this call.
    auto stacker = std::make_unique<TLayer_Stacker>();
    stacker->ModOps = ModOps;
    stacker->Points = Points;
    stacker->IntCube = IntCube;
    stacker->Solid = Solid;
    return stacker->Process_Model();
}
