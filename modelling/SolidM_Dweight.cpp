/*
 * Estimates a voxel from the closest control point in each compass sector, with weights that fall
 * off more slowly inside a favoured cone. The sector table comes from painting a class on every
 * degree and joining runs of equal class. Process_Model builds this table before the base class
 * run, and the interpolation only reads it.
 */
#include "modelling/SolidM_Dweight.h"

#include "core/Conversions.h"
#include "modelling/GetOps.h"
#include "modelling/Solid_Core.h"

#include <cmath>

namespace {

// Marks [s, e] with the class, wrapping through north as degrees s..360 and 1..e.
void Mark(std::array<int, 361>& cls, int s, int e, int c)
{
    // Direction 5 with a half-width of 10 arrives as -5 to 15. The start becomes 355, which is
    // above the end, so the second branch marks 355 to 360 and 1 to 15.
    if (s < 0)
        s += 360;
    else if (e > 360)
        e -= 360;
    s = std::clamp(s, 0, 360);
    e = std::clamp(e, 0, 360);
    if (s < e) {
        for (int i = s; i <= e; ++i) cls[static_cast<std::size_t>(i)] = c;
    } else {
        for (int i = s; i <= 360; ++i) cls[static_cast<std::size_t>(i)] = c;
        for (int i = 1; i <= e; ++i) cls[static_cast<std::size_t>(i)] = c;
    }
}

}  // namespace

void TModeler_Dweight::Build_Sectors()
{
    int b = 10;
    double class3 = 2.2;
    std::string strength = "  Strength: Strong";
    // Any strength other than 0 or 1 keeps the strong settings above.
    if (ModOps.Dweight_Strength == 0) {
        b = 20, class3 = 2.0, strength = "  Strength: Weak";
    } else if (ModOps.Dweight_Strength == 1) {
        b = 15, class3 = 2.1, strength = "  Strength: Moderate";
    }
    if (Solid) {
        Solid->MetaData.push_back(strength);
        Solid->MetaData.push_back("  Direction: " + Float_To_Fixed_Text(ModOps.Dweight_Direction, 1, User_Format));
    }
    const int D = ModOps.Dweight_Direction;
    std::array<int, 361> cls;
    cls.fill(3);
    // The wider band goes first, so the inner cone overwrites its middle. For direction 90 at
    // strong, 80 to 100 get class 1, while 75 to 79 and 101 to 105 keep class 2.
    Mark(cls, D - b - 5, D + b + 5, 2);
    Mark(cls, D - b, D + b, 1);
    if (ModOps.Dweight_Bidirectional)
        for (int i = 1; i <= 360; ++i) {
            const int o = i + 180 < 360 ? i + 180 : i - 180;
            // Copies a cone degree to its opposite, such as 90 to 270, but only onto class 3, so
            // the favoured cone itself is never overwritten.
            if (cls[static_cast<std::size_t>(o)] == 3 && cls[static_cast<std::size_t>(i)] < 3)
                cls[static_cast<std::size_t>(o)] = cls[static_cast<std::size_t>(i)];
        }
    const auto exponent = [&](int c) { return c == 1 ? 1.8 : c == 2 ? 1.9 : class3; };
    Total_Sectors = 0;
    int start = 0, run = cls[0];
    for (int i = 1; i <= 360; ++i) {
        // The step at 360 closes the last run at 359. Direction 90 at strong, without the opposite
        // cone, gives five sectors: 0-74, 75-79, 80-100, 101-105 and 106-359.
        if (cls[static_cast<std::size_t>(i)] != run || i == 360) {
            if (Total_Sectors < 36) {
                TSector& s = Sector[static_cast<std::size_t>(++Total_Sectors)];
                s.First_Degree = start;
                s.Last_Degree = i - 1;
                s.Exponent = exponent(cls[static_cast<std::size_t>(i - 1)]);
            }
            run = cls[static_cast<std::size_t>(i)];
            start = i;
        }
    }
}

bool TModeler_Dweight::Process_Model()
{
    Build_Sectors();
    return TModeler_Core::Process_Model();
}

void TModeler_Dweight::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    std::array<double, 37> best;
    std::array<double, 37> g{};
    best.fill(1e27);
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const xyz_type q{p.X, p.Y, p.Z};
        if (!Test_Cutoff(N, q)) continue;
        const double s = Distance_Squared(N, q);
        if (s <= Zero_Tolerance) {
            Set_Node(X, Y, Z, static_cast<float>(p.G));
            return;
        }
        // With the east difference first, atan2 gives degrees clockwise from north, here from the
        // point to the voxel: a point due west gives 90.
        double az = std::atan2(N.X - q.X, N.Y - q.Y) * 180 / M_PI;
        if (az < 0) az += 360;
        // Adding 360 to a tiny negative angle can round to exactly 360, which belongs at 0.
        if (az >= 360) az -= 360;
        // The sector whose first degree is the last at or below the azimuth.
        int k = 0;
        for (int j = 1; j <= Total_Sectors; ++j)
            if (Sector[static_cast<std::size_t>(j)].First_Degree <= az) k = j;
        if (k > 0 && best[static_cast<std::size_t>(k)] > s) {
            best[static_cast<std::size_t>(k)] = s;
            g[static_cast<std::size_t>(k)] = p.G;
        }
    }
    double v = 0, w = 0;
    bool filled = false;
    for (int j = 1; j <= Total_Sectors; ++j) {
        const double s = best[static_cast<std::size_t>(j)];
        if (!(s < 1e27)) continue;
        filled = true;
        // The power applies to the squared distance, so 2.2 acts as 4.4 on the distance. At
        // distance 10 the divisor is about 3981 with exponent 1.8 and 25119 with 2.2. Very close
        // points share a divisor of 1, so none can dominate without limit.
        const double div = s > 1.00001 ? std::pow(s, Sector[static_cast<std::size_t>(j)].Exponent) : 1.0;
        v += g[static_cast<std::size_t>(j)] / div;
        w += 1 / div;
    }
    if (!filled) return;
    const double r = std::fabs(w) <= 1e-12 ? v : v / w;
    if (std::isfinite(r)) Set_Node(X, Y, Z, static_cast<float>(r));
}
