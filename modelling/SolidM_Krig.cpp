/*
 * Holds two voxel estimators that prepare shared data first and then hand over to the base class
 * run. TKriging3D fits or takes over a variogram in GS, settles Actual_Variogram, and has
 * Interpolate_Voxel solve one small kriging system per voxel; GS must therefore live until the
 * loop and the reports are done. THighest_Probability lists the distinct G values, builds a point
 * tree for each where the options allow it, and lets Process_Layer give each undefined voxel the
 * value whose nearest point is closest. Both leave a voxel as it was when no point qualifies.
 */
#include "modelling/SolidM_Krig.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/VNFiles_OS.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/GetOps.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"
#include "modelling/Vario_Edit.h"
#include "modelling/Vario_Matrix.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>

TKriging3D::TKriging3D() = default;
TKriging3D::~TKriging3D() = default;

namespace {

std::string Fixed(double v, int decimals) { return Float_To_Fixed_Text(v, decimals, User_Format); }

// Removes the variogram file however the run ends.
struct TRemove_File {
    std::string Name;
    ~TRemove_File()
    {
        if (!Name.empty()) std::remove(Name.c_str());
    }
};

}  // namespace

// Returns false before the voxel loop when the fit fails, the type is out of range or the editor
// is cancelled. GS is released on each of these returns as well as at the normal end.
bool TKriging3D::Process_Model()
{
    GS = std::make_unique<TGeoStat>();
    TGeoStat& gs = *GS;
    gs.Two_Dimensional = false;
    gs.Variogram_File_Name = Unique_Temp_File_Name("KRIG", ".tmp");
    const TRemove_File remove{gs.Variogram_File_Name};
    Load_Variography_Options(gs);
    // The given model is stored in the slot of its type, and best_variogram is set to match. The
    // control points are not copied into gs here, since nothing is fitted.
    if (Fixed_Model) {
        Krig_Neighbors = 16;
        // The type indexes Variograms, so it is forced into 0 to 7; a Fixed_Type of 9 would use
        // slot 7.
        Actual_Variogram = std::clamp(Fixed_Type, 0, 7);
        gs.Variograms[static_cast<std::size_t>(Actual_Variogram)] = *Fixed_Model;
        gs.best_variogram = Actual_Variogram;
        Current_Logger->Add("Kriging ...");
        const bool result = TModeler_Core::Process_Model();
        GS.reset();
        return result;
    }
    gs.Points.Initialize();
    for (int i = 0; i < Control_Points.Population; ++i) gs.Points.Add(Control_Points.Dat[static_cast<std::size_t>(i)]);
    const bool fitted = gs.Create_Variograms();
    // The extent of the points is kept for the matrix.
    const Rectangle_Type extent = New_Rectangle(gs.Points.X_Min, gs.Points.Y_Min, gs.Points.X_Max, gs.Points.Y_Max);
    // The copied points serve the fit only. The extent is read above this call, so the matrix does
    // not depend on what Initialize leaves behind.
    gs.Points.Initialize();
    if (!fitted) {
        GS.reset();
        return false;
    }

    // Interpolate_Voxel divides this by the eight octants, so 16 means two points from each.
    Krig_Neighbors = 16;
    TText_Lines& meta = Solid->MetaData;
    if (gs.Spoke_Type == 0) {
        meta.push_back("  Automatic Variography");
    } else if (gs.Spoke_Type == 1) {
        meta.push_back("  Automatic Single Spoke Variography");
    } else {
        meta.push_back("  Manual Variography");
        meta.push_back("    Spoke Spacing: " + Fixed(gs.Spoke_Spacing, 1));
        meta.push_back("    Spoke Tolerance: " + Fixed(gs.Spoke_Tolerance, 2));
        meta.push_back("    Distance Increment: " + Fixed(gs.Distance_Increment, 2));
        meta.push_back("    Distance Tolerance: " + Fixed(gs.Distance_Tolerance, 2));
    }
    if (gs.Pre_Grid) meta.push_back("  Pre-Model Points for Variogram");
    meta.push_back("  Kriging Neighbors: " + std::to_string(Krig_Neighbors));

    if (gs.Spoke_Type == 0) {
        Actual_Variogram = gs.best_variogram;
    } else if (gs.Spoke_Type == 1) {
        // The single-spoke case takes type 5 whatever the fit found best. The spoke settings
        // change after Create_Variograms has run, so they reach only the code that reads gs from
        // here on.
        Actual_Variogram = 5;
        gs.best_variogram = 5;
        gs.Spoke_Spacing = 360.0;
        gs.Spoke_Tolerance = 1.0;
    } else {
        Actual_Variogram = Read_Opt_Int("KRIG", "VARIOGRAM_TYPE", 0);
    }
    // Covers both the fitted type and the one read from the options. Unlike Fixed_Type, a bad
    // number ends the run instead of being clamped.
    if (Actual_Variogram < 0 || Actual_Variogram > 7) {
        Current_Logger->Add("Error: Unknown variogram type " + std::to_string(Actual_Variogram) + ".");
        GS.reset();
        return false;
    }
    if (Read_Opt_Bool("VARIO", "EDIT_VARIOGRAMS", false)) {
        // The editor works on a copy of the type, so Actual_Variogram changes only when the edit
        // is accepted.
        int type = Actual_Variogram;
        if (!Edit_Variogram(gs, type)) {
            GS.reset();
            return false;
        }
        Actual_Variogram = type;
    }
    Current_Logger->Add("Kriging ...");
    // The result is held back because the report and the matrix still need gs. They are produced
    // even when the loop returned false.
    const bool result = TModeler_Core::Process_Model();
    if (Read_Opt_Bool("VARIO", "CREATE_VARIOGRAM_REPORT", false)) gs.Create_Report(Solid_Name, Actual_Variogram);
    if (Read_Opt_Bool("VARIO", "CREATE_VARIOGRAM_MATRIX", false)) Show_Variogram_Matrix(extent, gs);
    GS.reset();
    return result;
}

void TKriging3D::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    // 16 neighbours give 2 per octant. Fewer than 8 would give 0 and are raised to 1; 24 or more
    // give 3, so at most 24 points are asked for, which fits the 26 places of the array below.
    const int k = std::clamp(Krig_Neighbors / 8, 1, 3);
    bool on_node = false;
    double point_g = 0;
    int n = 0;
    XYZGDist_Array pts;
    Find_Closest_Points_Within_Octants(N, k, on_node, point_g, n, pts);
    // A voxel lying on a control point takes that point's value and needs no system.
    if (on_node) {
        Set_Node(X, Y, Z, static_cast<float>(point_g));
        return;
    }
    // Without neighbours the voxel is not written at all, unlike a failed system, which is stored
    // as null.
    if (n <= 0 || !GS) return;
    std::array<TXyzgDist, 26> neighbours;
    for (int i = 0; i < n; ++i) {
        const TXYZGDist_Type& p = pts[static_cast<std::size_t>(i)];
        neighbours[static_cast<std::size_t>(i)] = TXyzgDist{p.X, p.Y, p.Z, p.G, p.Dist};
    }
    double g = No_Data_Value;
    // Caught per voxel, so that one matrix that cannot be solved does not end the whole run. Other
    // exceptions pass through.
    try {
        g = GS->Krig_3D_Node(N.X, N.Y, N.Z, Actual_Variogram, n, neighbours.data());
    } catch (const EKriging_Matrix&) {
        g = No_Data_Value;
    }
    // A rejected system (or one that gives no finite value) marks the voxel defined as null.
    Set_Node(X, Y, Z, std::isfinite(g) ? static_cast<float>(g) : Null_Voxel);
}

// Prepares the type list, the search limits and the trees before the layers run, as Process_Layer
// only reads them. Values within Zero_Tolerance of a listed one count as the same type, and the
// first value met stands for it in the solid. The list keeps the order of the control points,
// which decides ties.
bool THighest_Probability::Process_Model()
{
    Current_Logger->Add("Building list of G-Types ...");
    G_Types.clear();
    for (int i = 0; i < Control_Points.Population; ++i) {
        const double g = Control_Points.Dat[static_cast<std::size_t>(i)].G;
        bool listed = false;
        for (double t : G_Types)
            if (std::fabs(t - g) <= Zero_Tolerance) listed = true;
        if (!listed) G_Types.push_back(g);
    }
    Current_Logger->Add("Total G-Types = " + std::to_string(G_Types.size()));
    if (ModOps.Cutoff_Horizontal) Search_Radius = ModOps.Cutoff_Horizontal_Distance;
    // The vertical cutoff is the full height of the window, so half of it applies each way: 10
    // accepts points from 5 below to 5 above the voxel.
    if (ModOps.Cutoff_Vertical) Search_Height = ModOps.Cutoff_Vertical_Distance / 2;
    Type_Trees.clear();
    if (!ModOps.Faulted && !ModOps.Cutoff_Vertical)
        for (double t : G_Types) {
            // The box starts inside out, so the first point sets both corners. It has to be
            // complete before the tree is built over it, hence the separate list of points.
            TCube box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
            std::vector<const xyzg_type*> of_type;
            for (int i = 0; i < Control_Points.Population; ++i) {
                const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
                if (std::fabs(p.G - t) > Zero_Tolerance) continue;
                of_type.push_back(&p);
                box = TCube{std::min(box.xMin, p.X), std::min(box.yMin, p.Y), std::min(box.zMin, p.Z),
                            std::max(box.xMax, p.X), std::max(box.yMax, p.Y), std::max(box.zMax, p.Z)};
            }
            auto tree = std::make_unique<TQ3DTree>(box);
            for (const xyzg_type* p : of_type) tree->AddPoint({p->X, p->Y, p->Z}, p->G);
            tree->DepthSort();
            // One tree per type in the order of G_Types; Process_Layer pairs the two by index.
            Type_Trees.push_back(std::move(tree));
        }
    Current_Logger->Add("Computing highest probabilities ...");
    const bool result = TModeler_Core::Process_Model();
    G_Types.clear();
    Type_Trees.clear();
    return result;
}

THighest_Probability::THighest_Probability() = default;
THighest_Probability::~THighest_Probability() = default;

// Goes through the types one after another and keeps in score the best 1 / d^2 so far for each
// voxel of the layer. The scores are local, so layers running at the same time do not share them.
bool THighest_Probability::Process_Layer(int Z)
{
    if (Global_Abort_Requested()) return false;
    const TIntCube& c = IntCube;
    // An empty range is a finished layer, not an abort. Leaving here also keeps a negative extent
    // from becoming a huge vector size.
    if (c.X_Min > c.X_Max || c.Y_Min > c.Y_Max) return true;
    const double zc = Solid->Z_Global(Z);
    const int ny = c.Y_Max - c.Y_Min + 1;
    std::vector<double> score(static_cast<std::size_t>(c.X_Max - c.X_Min + 1) * static_cast<std::size_t>(ny), 0.0);
    for (std::size_t type = 0; type < G_Types.size(); ++type) {
        const double t = G_Types[type];
        const TQ3DTree* tree = type < Type_Trees.size() ? Type_Trees[type].get() : nullptr;
        for (int X = c.X_Min; X <= c.X_Max; ++X) {
            const double xg = Solid->X_Global(X);
            for (int Y = c.Y_Min; Y <= c.Y_Max; ++Y) {
                // Passes over voxels that already had a value and those settled by a point of an
                // earlier type.
                if (!Is_Undefined(X, Y, Z)) continue;
                const xyz_type N{xg, Solid->Y_Global(Y), zc};
                double& node = score[static_cast<std::size_t>(X - c.X_Min) * static_cast<std::size_t>(ny) +
                                     static_cast<std::size_t>(Y - c.Y_Min)];
                double d = 1e300;
                bool found = false, on_point = false;
                TXYZNode closest;
                // The closest point of the type has the least distance the scan would find.
                if (tree && tree->FindClosestPoint(N, closest)) {
                    // The distance is worked out again from the point found, with the same
                    // rounding to 0 as in the scan below, so both ways give the same score.
                    const double dx = closest.XYZ.X - N.X, dy = closest.XYZ.Y - N.Y, dz = closest.XYZ.Z - N.Z;
                    const double s = dx * dx + dy * dy + dz * dz;
                    const double o = s <= Zero_Tolerance ? 0 : std::sqrt(s);
                    if (ModOps.Cutoff_Horizontal && o > Search_Radius) {
                        // Beyond the cutoff, and every other point of the type farther still.
                    } else if (o <= Zero_Tolerance) {
                        on_point = true;
                    } else {
                        d = o;
                        found = true;
                    }
                }
                // Runs only when the type has no tree. Here the nearest point may be ruled out by
                // a fault or the height window, so every point of the type is tested.
                for (int i = 0; !tree && i < Control_Points.Population; ++i) {
                    const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
                    if (std::fabs(p.G - t) > Zero_Tolerance) continue;
                    if (ModOps.Cutoff_Vertical && (p.Z < zc - Search_Height || p.Z > zc + Search_Height)) continue;
                    const xyz_type q{p.X, p.Y, p.Z};
                    if (Crosses_Fault(N, q)) continue;
                    const double dx = q.X - N.X, dy = q.Y - N.Y, dz = q.Z - N.Z;
                    const double s = dx * dx + dy * dy + dz * dz;
                    const double o = s <= Zero_Tolerance ? 0 : std::sqrt(s);
                    if (ModOps.Cutoff_Horizontal && o > Search_Radius) continue;
                    if (o <= Zero_Tolerance) {
                        on_point = true;
                        break;
                    }
                    if (o < d) d = o;
                    found = true;
                }
                // Set_Node marks the voxel as defined, so the remaining types skip it.
                if (on_point) {
                    node = 100;
                    Set_Node(X, Y, Z, static_cast<float>(t));
                    continue;
                }
                if (!found) continue;
                // A type 20 away scores 0.0025; a later one 10 away scores 0.01 and replaces it.
                const double s = 1 / (d * d);
                if (node < s) {
                    node = s;
                    // Save_Node stores the value but leaves the voxel undefined, so later types
                    // can still compete for it. Set_Node here would let the first type found win.
                    Solid->Save_Node(X, Y, Z, static_cast<float>(t));
                }
            }
        }
    }
    // With all types compared, the voxels that received a value are now marked as defined. Those
    // no type reached stay undefined.
    for (int X = c.X_Min; X <= c.X_Max; ++X)
        for (int Y = c.Y_Min; Y <= c.Y_Max; ++Y)
            if (Is_Undefined(X, Y, Z) && Solid->Node(X, Y, Z) > -9.99999e26f) Solid->Ghost[X][Y][Z] = Defined_Node;
    return true;
}
