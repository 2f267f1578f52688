/*
 * Fills the null voxels of a solid in repeated passes, growing one shell per pass around the
 * voxels that already hold values. Process loads the solid, lets Process_Solid edit it in place
 * and saves it only when that succeeds. Within a pass an octree holds the values known at its
 * start, new values collect in a scratch solid, and the scratch is merged before the next tree is
 * built. The low-value cut runs before the growth and the surface cut after it.
 */
#include "compilers/solid/Solid_Fade.h"

#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/IntOctree.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool Near_Zero_Weight(double v) { return std::fabs(v) <= 1e-7; }

// One end of the favoured sector, brought into 0..360 by one turn at most.
double Sector_End(double a)
{
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    return a;
}

// Closes the standby on every way out of Process.
struct TStandby_Closer {
    ~TStandby_Closer() { Standby_Close(); }
};

}  // namespace

bool In_Azimuth_Sector(double Azimuth, double Low, double High)
{
    // With Low below High this is a plain range test. An azimuth setting of 5 gives the ends 350
    // and 20, so the second test applies: 355 passes its first half, 10 its other half, and 180
    // neither.
    if (Low < High) return Azimuth >= Low && Azimuth <= High;
    return Azimuth >= Low || Azimuth <= High;
}

TSolid_Fade_Compiler::TSolid_Fade_Compiler()
{
    const char* s = "SOLID_FADE";
    Input_File = Read_Opt_Filename(s, "INPUT_FILE", "");
    Output_File = Read_Opt_Filename(s, "OUTPUT_FILE", "");
    PreFilter = Read_Opt_Bool(s, "PREFILTER", false);
    PreFilter_Threshold = Read_Opt_Float(s, "PREFILTER_THRESHOLD", 0.0);
    Surface_Truncation = Read_Opt_Bool(s, "SURFACE_TRUNCATION", false);
    Surface_File = Read_Opt_Filename(s, "SURFACE_FILE", "");
    Decay = Read_Opt_Int(s, "DECAY", 0);
    Unidirectional = Read_Opt_Bool(s, "UNIDIRECTIONAL", false);
    Azimuth = Read_Opt_Int(s, "AZIMUTH", 0);
    On_Trend_Decay = Read_Opt_Int(s, "ON_TREND_DECAY", 0);
}

bool TSolid_Fade_Compiler::Process()
{
    // Process_Solid opens the standby but does not close it, so a caller that runs it directly
    // must close the standby itself.
    TStandby_Closer closer;
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), Input_File, "solid-fade input solid", nullptr, false)) return false;
    if (!Process_Solid(*solid)) return false;
    solid->MetaData.clear();
    return Save_Solid_Logged(solid.get(), Output_File, "solid-fade output solid", nullptr);
}

bool TSolid_Fade_Compiler::Process_Solid(TSolid& S)
{
    Standby_Show(Unidirectional ? "Applying directionally-biased gradational filtering ..."
                                : "Applying omnidirectional gradational filtering ...",
                 true);
    const double factor = 1 - Decay / 100, on_trend_factor = 1 - On_Trend_Decay / 100;
    const double sector_low = Sector_End(Azimuth - 15.0), sector_high = Sector_End(Azimuth + 15.0);
    const int nx = S.X_Nodes, ny = S.Y_Nodes, nz = S.Z_Nodes;

    if (PreFilter)
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) {
                    float& v = S.Model[i][j][k];
                    if (!TSolid::Is_Null(v) && v < PreFilter_Threshold) v = Null_Voxel;
                }

    S.Ghost.Resize(nx, ny, nz);
    std::unique_ptr<TVN_Grid> surface;
    if (Surface_Truncation) {
        surface = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(surface.get(), Surface_File, "solid-fade truncation surface", nullptr, false) ||
            !Grid_Solid_Same_XY(*surface, Surface_File, S, Input_File))
            return false;
    }

    // A shell advances one node per pass, so the longest axis less one step is enough to cross the
    // model: 49 for 50 x 40 x 10 nodes. The loop ends sooner once a pass fills nothing, as with an
    // all-null solid.
    const int passes = std::max({nx - 1, ny - 1, nz - 1});
    TSolid scratch;
    Copy_Solid_Dimensions(S, scratch);
    IntOctree::TIntXYZNodeArray found;
    for (int pass = 1;; ++pass) {
        TIntOctree tree(IntOctree::TIntCube{0, 0, 0, std::max(nx - 1, 0), std::max(ny - 1, 0), std::max(nz - 1, 0)});
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k)
                    if (!TSolid::Is_Null(S.Model[i][j][k])) tree.AddPoint({i, j, k}, S.Model[i][j][k]);
        tree.DepthSort();
        S.Ghost.Fill(Undefined_Node);
        scratch.Initialize(Null_Voxel);

        bool filled = false;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                for (int k = 0; k < nz; ++k) {
                    if (!TSolid::Is_Null(S.Model[i][j][k])) continue;
                    // Only a null voxel touching a valued one, diagonals included, may fill in
                    // this pass. Without this test the search radius of 2 would let growth jump
                    // two nodes at once and take one decay instead of two.
                    bool near = false;
                    for (int a = std::max(i - 1, 0); a <= std::min(i + 1, nx - 1) && !near; ++a)
                        for (int b = std::max(j - 1, 0); b <= std::min(j + 1, ny - 1) && !near; ++b)
                            for (int c = std::max(k - 1, 0); c <= std::min(k + 1, nz - 1); ++c)
                                if (!TSolid::Is_Null(S.Model[a][b][c])) {
                                    near = true;
                                    break;
                                }
                    if (!near || tree.RadiusFind({i, j, k}, 2, found) == 0) continue;
                    double sum = 0, weights = 0;
                    bool on_trend = false;
                    for (const IntOctree::TIntXYZNode& p : found) {
                        const double d2 = p.Distance * p.Distance;
                        if (Near_Zero_Weight(d2)) continue;
                        sum += p.G / d2;
                        weights += 1 / d2;
                        // The direction runs from the valued voxel to the null one. One
                        // contributor inside the sector is enough to give the whole average the
                        // on-trend factor.
                        if (Unidirectional &&
                            In_Azimuth_Sector(Azimuth_From_Delta(i - p.XYZ.X, j - p.XYZ.Y), sector_low, sector_high))
                            on_trend = true;
                    }
                    if (Near_Zero_Weight(weights)) continue;
                    // In a single row with one value of 100 and a decay of 10, the first new voxel
                    // gets 90. The next averages 90 at distance 1 and 100 at distance 2, (90 + 25)
                    // / 1.25 = 92, and stores 82.8.
                    scratch.Model[i][j][k] = static_cast<float>(sum / weights * (on_trend ? on_trend_factor : factor));
                    filled = true;
                }
                // Asked once a column: a window's events are processed on every question.
                if (Standby_Check_Abort()) return false;
            }
        // Merging after the full scan keeps voxels of one shell from feeding each other, so the
        // result does not depend on loop order. After an abort S still holds the shells merged so
        // far.
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k)
                    if (!TSolid::Is_Null(scratch.Model[i][j][k])) S.Model[i][j][k] = scratch.Model[i][j][k];
        if (!Standby_Progress(pass, passes)) return false;
        if (!filled || pass > passes) break;
    }

    if (surface)
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const double top = surface->Node(surface->X_Local(S.X_Global(i)), surface->Y_Local(S.Y_Global(j)));
                for (int k = 0; k < nz; ++k)
                    if (S.Z_Global(k) > top) S.Model[i][j][k] = Null_Voxel;
            }
    return true;
}
