#pragma once
// The model variogram equations, shared by the fitting and the kriging of TGeoStat.

#include <cmath>

// The model value of type t at distance h for range r, sill s and nugget n: the equation,
// capped at the sill, plus the nugget, never negative. A range of 0 puts every distance
// beyond the origin at the sill.
inline double Vario_Model_Value(int t, double n, double s, double r, double h)
{
    double g;
    if (!(r > 0)) {
        g = h > 0 ? s : 0;
    } else {
        switch (t) {
        case 0:
        case 1: g = s * (1 - std::exp(-h / r)); break;
        case 2:
        case 3: g = s * (1 - std::exp(-(h * h) / (r * r))); break;
        case 4:
        case 5: g = h > r ? s : s * h / r; break;
        case 6:
        case 7: g = h > r ? s : s * (3 * h / (2 * r) - (h * h * h) / (2 * r * r * r)); break;
        default: g = 0; break;
        }
    }
    if (g > s) g = s;
    g += n;
    return g < 0 ? 0 : g;
}
