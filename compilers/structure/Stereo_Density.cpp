// The density of a stereonet's orientations on a 69 x 69 grid over the unit net, by counting
// circle or spherical Gaussian, in percent or standard deviations, triangulated, clipped to
// the net and drawn as colour bands and contour lines. Counting happens on the sphere: each
// node stands for the direction it projects from, so both nets and the rim count alike.

#include "compilers/common/Contour_Intervals.h"
#include "compilers/structure/Stereo_Object.h"
#include "modelling/ModPlot.h"
#include "modelling/Tricon.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include <nanoflann.hpp>

namespace {
constexpr double Pi = std::numbers::pi;
double Node(int n) { return (n - 1) * 0.02985075 - 0.98507463; }

struct TDirection {
    double East, North, Down;
};

// The direction on the sphere that a point of the unit net stands for, in either projection.
// Points beyond the primitive give directions of the upper hemisphere; the axial count below
// treats them as their lower-hemisphere opposites, so the rim has neighbours on both sides.
TDirection Net_Direction(double x, double y, bool equal_area)
{
    const double r2 = x * x + y * y;
    if (equal_area) {
        // r = sqrt(2) sin(theta/2): cos theta = 1 - r^2, sin theta = r sqrt(2 - r^2).
        const double s = std::sqrt(std::max(0.0, 2 - r2));
        return {x * s, y * s, 1 - r2};
    }
    // r = tan(theta/2).
    const double d = 1 + r2;
    return {2 * x / d, 2 * y / d, (1 - r2) / d};
}

TDirection Orientation_Direction(double phi, double theta)
{
    return {std::sin(theta) * std::sin(phi), std::sin(theta) * std::cos(phi), std::cos(theta)};
}

double Dot(const TDirection& a, const TDirection& b) { return a.East * b.East + a.North * b.North + a.Down * b.Down; }

// The node directions as the k-d tree reads them.
struct TNode_Cloud {
    const std::vector<TDirection>& nodes;
    std::size_t kdtree_get_point_count() const { return nodes.size(); }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const
    {
        return dim == 0 ? nodes[i].East : dim == 1 ? nodes[i].North : nodes[i].Down;
    }
    template <class TBox>
    bool kdtree_get_bbox(TBox&) const
    {
        return false;
    }
};
using TNode_Tree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TNode_Cloud>, TNode_Cloud, 3, std::uint32_t>;

// The nodes within the counting cone of one direction: the tree only proposes nodes (its bound
// a hair above the cone's chord), each is judged by its cosine. Side +1 takes the nodes on the
// direction's own side (cosine 0 included), side -1 those on the opposite side of its
// opposite, so that an orientation counts at most once at a node even when the cone is wide.
class TCone_Visit {
public:
    TCone_Visit(const std::vector<TDirection>& Nodes, const TDirection& Axis, int Side, double Cone_Cos,
                const std::function<void(std::uint32_t, double)>& Take)
        : nodes(Nodes), axis(Axis), side(Side), cone_cos(Cone_Cos), take(Take),
          bound((2 - 2 * std::max(Cone_Cos, 0.0)) * (1 + 1e-9) + 1e-12)
    {
    }
    bool full() const { return true; }
    double worstDist() const { return bound; }
    bool addPoint(double, std::uint32_t i)
    {
        const double c = Dot(axis, nodes[i]);
        if (side > 0 ? c >= 0 && c >= cone_cos : c > 0 && c >= cone_cos) take(i, c);
        return true;
    }

private:
    const std::vector<TDirection>& nodes;
    TDirection axis;
    int side;
    double cone_cos;
    const std::function<void(std::uint32_t, double)>& take;
    double bound;
};
} // namespace

bool stereo_object::Density_Options_Valid() const
{
    const char* problem = nullptr;
    if (step_function) {
        if (!(step_function_search_area > 0)) problem = "the counting-circle area must be above 0";
    } else if (!(gaussian_weighting_factor > 0)) {
        problem = "the Gaussian weighting factor must be above 0";
    } else if (!(gaussian_min_value > 0 && gaussian_min_value <= 1)) {
        problem = "the Gaussian minimum value must lie above 0 and at most 1";
    }
    if (!problem) return true;
    Current_Logger->Add(std::string("Warning: No density contours on the stereonet: ") + problem + ".");
    return false;
}

void stereo_object::Grid_Orientation_Density()
{
    for (auto& row : Density) std::fill(std::begin(row), std::end(row), 0.0);
    const int n = Particles.Population;
    const double A = step_function_search_area, k = gaussian_weighting_factor, m = gaussian_min_value;
    // Every orientation counts at each node whose direction, or its opposite (the data are
    // axial), lies within the counting cone: for the circle the cone of the same share of the
    // hemisphere as the circle has of the net (1 - cos = A), for the Gaussian the cone where
    // the weight reaches the minimum value.
    double cone_cos = 1 - A;
    if (!step_function) {
        cone_cos = std::log(m) / k + 1;
        if (cone_cos <= 0) cone_cos = 0.001;
    }
    Devavu_Say("Gridding ...");
    // Node at = (i - 1) * 67 + (j - 1).
    std::vector<TDirection> nodes;
    nodes.reserve(67 * 67);
    for (int i = 1; i <= 67; ++i)
        for (int j = 1; j <= 67; ++j) nodes.push_back(Net_Direction(Node(i), Node(j), equal_area_projection));
    const TNode_Cloud cloud{nodes};
    const TNode_Tree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    const std::function<void(std::uint32_t, double)> take = [&](std::uint32_t at, double c) {
        Density[at / 67 + 1][at % 67 + 1] += step_function ? 1.0 : std::exp(k * (c - 1));
    };
    for (int p = 0; p < n; ++p) {
        const TDirection o = Orientation_Direction(Particles.Azi1.Dat[p], Particles.Dip1.Dat[p]);
        const TDirection opposite{-o.East, -o.North, -o.Down};
        for (const auto& [axis, side] : {std::pair{o, 1}, std::pair{opposite, -1}}) {
            TCone_Visit visit(nodes, axis, side, cone_cos, take);
            const double q[3] = {axis.East, axis.North, axis.Down};
            tree.findNeighbors(visit, q, nanoflann::SearchParams(32, 0, false));
        }
        Devavu_Percent(p + 1, n);
    }
    if (!standard_deviation_units) {
        Devavu_Say("Calculating percentages ...");
        for (int i = 1; i <= 67; ++i)
            for (int j = 1; j <= 67; ++j) Density[i][j] = Density[i][j] / n * 100;
        return;
    }
    Devavu_Say("Calculating standard deviations ...");
    double sigma;
    if (step_function) {
        double f = 1 - A * Pi;
        if (f <= 0) f = 0.0001;
        sigma = std::sqrt(n * A * Pi * f);
    } else {
        sigma = std::sqrt(n * (0.5 - 1 / k) / k);
    }
    for (int i = 1; i <= 67; ++i)
        for (int j = 1; j <= 67; ++j)
            if (Density[i][j] > 0.001) Density[i][j] = std::max(0.0, (Density[i][j] - expected_points) / sigma);
}

bool stereo_object::Contour_Density_Grid()
{
    Devavu_Say("Subdividing grid into triangles ...");
    std::vector<triangle_item_type> triangles;
    const auto clip_add = [&](triangle_item_type t) {
        const auto far = [](const xyz_type& p) { return std::hypot(p.X - 500, p.Y - 500) > 500; };
        if (far(t.P1) && far(t.P2) && far(t.P3)) return;
        for (xyz_type* p : {&t.P1, &t.P2, &t.P3})
            if (far(*p)) {
                const double d = std::hypot(p->X - 500, p->Y - 500);
                p->X = 500 + (p->X - 500) / d * 500;
                p->Y = 500 + (p->Y - 500) / d * 500;
            }
        triangles.push_back(t);
    };
    const double L = colorfill_low_cutoff;
    const auto cut = [](const xyz_type& a, const xyz_type& b, double z) {
        const double f = (z - a.Z) / (b.Z - a.Z);
        return xyz_type{a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f, z};
    };
    const auto pass = [&](const triangle_item_type& t) {
        if (!colorfill_skip_lows) return clip_add(t);
        std::array<xyz_type, 3> v = {t.P1, t.P2, t.P3};
        std::sort(v.begin(), v.end(), [](const xyz_type& a, const xyz_type& b) { return a.Z < b.Z; });
        const xyz_type &lo = v[0], &mid = v[1], &hi = v[2];
        if (lo.Z >= L) return clip_add(t);
        if (hi.Z <= L) return;
        if (hi.Z - lo.Z < 1e-6) return clip_add(t);
        const xyz_type c1 = cut(lo, hi, L);
        if (L > mid.Z) return clip_add({hi, c1, cut(mid, hi, L)});
        const xyz_type c2 = cut(lo, mid, L);
        clip_add({hi, c1, c2});
        clip_add({hi, mid, c2});
    };
    constexpr double h = 14.928;
    for (int p = 0; p <= 67; ++p) {
        for (int q = 0; q <= 67; ++q) {
            const double x0 = (p - 0.5) * h, y0 = (q - 0.5) * h, x1 = x0 + h, y1 = y0 + h;
            const xyz_type a{x0, y0, Density[p][q]}, b{x0, y1, Density[p][q + 1]}, c{x1, y1, Density[p + 1][q + 1]},
                d{x1, y0, Density[p + 1][q]};
            const xyz_type m{x0 + h / 2, y0 + h / 2, (a.Z + b.Z + c.Z + d.Z) / 4};
            pass({a, b, m});
            pass({b, c, m});
            pass({c, d, m});
            pass({d, a, m});
        }
        Devavu_Percent(p, 67);
    }
    double lo = 1e27, hi = -1e27;
    for (int i = 1; i <= 67; ++i)
        for (int j = 1; j <= 67; ++j)
            if (Density[i][j] > -9.99999e26) lo = std::min(lo, Density[i][j]), hi = std::max(hi, Density[i][j]);
    if (lo > hi || !Set_Contour_Intervals(lo, hi) || !ModPlot.Load(807, nullptr, "", "StereoNet.plot_contours"))
        return false;
    Density_Min = lo;
    Density_Max = hi;
    Write_Opt_Double(nullptr, "STEREO", "VMIN", lo);
    Write_Opt_Double(nullptr, "STEREO", "VMAX", hi);
    if (plot_colorfill) {
        Zb2D->TriangleList.Clear();
        for (const triangle_item_type& t : triangles) Zb2D->TriangleList.Add(t);
        const TModPlot_Rec& mp = ModPlot;
        TZbObjectFactory::Save_ColorCon(Zb2D, colorfill_layer_, lo, hi,
                                        {.Palette = mp.To_Palette(),
                                         .Contour_Interval = mp.Band_Interval,
                                         .Filter_Low_Values = mp.Omit_Low_Bands,
                                         .Low_Value_Cutoff = mp.Low_Band_Cutoff,
                                         .Filter_High_Values = mp.Omit_High_Bands,
                                         .High_Value_Cutoff = mp.High_Band_Cutoff,
                                         .Opacity = mp.Band_Opacity});
    }
    Plot_Hemisphere_Background();
    if (plot_contour_lines) {
        ModPlot.Contour_Interval_Method = 1;
        ModPlot.Skip_Zero_Contour = true;
        tricon_object().contour_triangles(modplot_layer_, triangles, *Zb2D, ModPlot);
    }
    return true;
}
