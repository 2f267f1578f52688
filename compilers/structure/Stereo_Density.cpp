// The density of a stereonet's orientations on a 69 x 69 grid over the unit net, by counting
// circle or spherical Gaussian, in percent or standard deviations, triangulated, clipped to
// the net and drawn as colour bands and contour lines.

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
#include <numbers>
#include <vector>

namespace {
constexpr double Pi = std::numbers::pi;
double Node(int n) { return (n - 1) * 0.02985075 - 0.98507463; }
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }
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
    int b = 0;
    double w = 0;
    if (step_function) {
        b = static_cast<int>(std::trunc(std::sqrt(A) / 0.02985075 + 1));
        w = A * Pi / 2;
    } else {
        double g = std::log(m) / k + 1;
        if (g <= 0) g = 0.001;
        w = std::acos(std::min(g, 1.0));
        b = static_cast<int>(std::trunc(w / 0.046881 + 1));
    }
    int a0 = Nearest(33.5 - b);
    b = std::min(2 * b, 66);
    a0 = std::min(a0, 32);
    Devavu_Say("Gridding ...");
    const auto count = [&](double phi, double theta) {
        const double s2 = std::sin(theta / 2);
        const auto start = [&](double f) { return std::clamp(a0 + Nearest(47.37 * s2 * f), 1, 67 - b); };
        const int i0 = start(std::sin(phi)), j0 = start(std::cos(phi));
        if (step_function) {
            const double r = equal_area_projection ? 1.414 * s2 : std::tan(theta / 2);
            const double px = r * std::sin(phi), py = r * std::cos(phi);
            for (int i = i0; i <= i0 + b; ++i)
                for (int j = j0; j <= j0 + b; ++j) {
                    const double dx = Node(i) - px, dy = Node(j) - py;
                    if (dx * dx + dy * dy <= A) Density[i][j] += 1;
                }
        } else {
            const double st = std::sin(theta), ct = std::cos(theta), sp = std::sin(phi), cp = std::cos(phi);
            for (int i = i0; i <= i0 + b; ++i)
                for (int j = j0; j <= j0 + b; ++j) {
                    const double G = std::hypot(Node(i), Node(j));
                    if (!(G < 1.414) || G == 0) continue;
                    const double H = 1 - G * G, K = std::sqrt(std::max(0.0, 1 - H * H));
                    const double dot = st * cp * (Node(j) / G) * K + st * sp * (Node(i) / G) * K + ct * H;
                    Density[i][j] += std::exp(k * (dot - 1));
                }
        }
    };
    for (int p = 0; p < n; ++p) {
        const double phi = Particles.Azi1.Dat[p], theta = Particles.Dip1.Dat[p];
        count(phi, theta);
        if (theta > Pi / 2 - w) {
            double anti = phi + Pi;
            if (anti > 2 * Pi) anti -= 2 * Pi;
            count(anti, Pi - theta);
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
