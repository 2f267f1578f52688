/*
 * Estimates one voxel at a time from the control points and stores the value through Set_Node;
 * returning without that call leaves the voxel as it was. Two estimators average by inverse
 * squared distance, one copies the closest point's G and one stores the distance itself. Only the
 * closest-point one needs a search tree, which it builds around the base class run.
 */
#include "modelling/SolidM.h"

#include "modelling/Q3DTree.h"

#include <algorithm>
#include <cmath>

void TModeler_Anisotropic::Interpolate_Voxel(const xyz_type& Node, int X, int Y, int Z)
{
    bool on_node = false;
    double point_g = 0;
    int population = 0;
    XYZGDist_Array pts;
    Find_Closest_Points_Within_Octants(Node, 1, on_node, point_g, population, pts);
    if (on_node) {
        Set_Node(X, Y, Z, static_cast<float>(point_g));
        return;
    }
    if (population == 0) return;
    double v = 0, w = 0;
    for (int i = 0; i < population; ++i) {
        const TXYZGDist_Type& p = pts[static_cast<std::size_t>(i)];
        // Points at distances 1 and 2 with G 10 and 20 give (10 + 5) / (1 + 0.25) = 12.
        const double d2 = p.Dist * p.Dist;
        v += p.G / d2;
        w += 1 / d2;
    }
    Set_Node(X, Y, Z, static_cast<float>(v / w));
}

void TModeler_IDW2::Interpolate_Voxel(const xyz_type& Node, int X, int Y, int Z)
{
    double v = 0, w = 0;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const xyz_type q{p.X, p.Y, p.Z};
        const double s = Distance_Squared(Node, q);
        // Comes before the cutoff test, so a coinciding point wins whatever the cutoffs say, and
        // the divisions below never see a zero distance.
        if (s <= 1e-7) {
            Set_Node(X, Y, Z, static_cast<float>(p.G));
            return;
        }
        if (Test_Cutoff(Node, q)) {
            v += p.G / s;
            w += 1 / s;
        }
    }
    // The weighted mean itself; with no point within the cutoffs the voxel stays undefined.
    if (w > 0) Set_Node(X, Y, Z, static_cast<float>(v / w));
}

bool TModeler_Closest_Point::Process_Model()
{
    Initialize_Q3D();
    const bool result = TModeler_Core::Process_Model();
    Q3D.reset();
    return result;
}

void TModeler_Closest_Point::Interpolate_Voxel(const xyz_type& Node, int X, int Y, int Z)
{
    TXYZNode closest;
    if (!Q3D || !Q3D->FindClosestPoint(Node, closest)) return;
    if (Test_Cutoff(Node, closest.XYZ)) Set_Node(X, Y, Z, static_cast<float>(closest.G));
}

void TModeler_Distance_To_Point::Interpolate_Voxel(const xyz_type& Node, int X, int Y, int Z)
{
    double m = 1e27;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        // Compares squared distances, so one root at the end is enough.
        m = std::min(m, Distance_Squared(Node, xyz_type{p.X, p.Y, p.Z}));
    }
    Set_Node(X, Y, Z, static_cast<float>(std::sqrt(m)));
}
