/*
 * Computes the drawdown around one pumping well from the Theis equation. The metric entry converts
 * its inputs to US units and calls the US entry, which forms u, asks the well function for W(u)
 * and scales the result by the rate. A case without a value comes back as false with s at 0.
 */
#include "modelling/Theis_Drawdown.h"

#include <cmath>

double Theis_Well_Function(double u, bool& Overflow)
{
    Overflow = false;
    // The negated test also catches NaN, so the logarithm and the division below see positive u
    // only.
    if (u > 11356.0 || !(u > 0.0)) {
        Overflow = true;
        return 0.0;
    }
    if (u < 1.0) {
        // E1(u) + ln u, |error| < 2e-7.
        static constexpr double a[] = {-0.57721566, 0.99999193, -0.24991055, 0.05519968, -0.00976004, 0.00107857};
        const double p = a[0] + u * (a[1] + u * (a[2] + u * (a[3] + u * (a[4] + u * a[5]))));
        // For u = 0.01 the polynomial gives about -0.567 and -ln u adds 4.605, so W is about
        // 4.038.
        return p - std::log(u);
    }
    // u e^u E1(u), |error| < 5e-5.
    static constexpr double a[] = {8.5733287401, 18.0590169730, 8.6347608925, 0.2677737343};
    static constexpr double b[] = {9.5733223454, 25.6329561486, 21.0996530827, 3.9584969228};
    const double num = a[3] + u * (a[2] + u * (a[1] + u * (a[0] + u)));
    const double den = b[3] + u * (b[2] + u * (b[1] + u * (b[0] + u)));
    // e^-u underflows only beyond the overflow bound.
    return num / den * std::exp(-u) / u;
}

bool Theis_Drawdown_Feet(double xp, double yp, double xw, double yw, double Near_Distance, double Q, double Tx,
                         double Ty, double S, double b, double t, double& s)
{
    s = 0.0;
    if (std::fabs(Tx * Ty) <= 1e-7) return false;
    double w = (xp - xw) * (xp - xw) * Ty + (yp - yw) * (yp - yw) * Tx;
    if (w <= 0.0) {
        // Equal offsets of Near_Distance / sqrt(2) on both axes lie Near_Distance from the well: 1
        // gives 0.7071 each, and 0.5 + 0.5 = 1.
        const double d = Near_Distance / std::sqrt(2.0);
        w = d * d * Ty + d * d * Tx;
    }
    if (std::fabs(t * Tx * Ty) <= 1e-7) return false;
    if (!(S > 0.0)) return false;
    const double u = 1.8701 * w * S / (t * Tx * Ty);
    bool overflow = false;
    const double W = Theis_Well_Function(u, overflow);
    if (overflow) return false;
    s = b == 0.0 ? 0.0 : -(114.6 / std::sqrt(Tx * Ty)) * W * Q;
    return true;
}

bool Theis_Drawdown_Metric(double xp, double yp, double xw, double yw, double Near_Distance, double Q, double Tx,
                           double Ty, double S, double b, double t, double& s)
{
    constexpr double Feet = 3.2808399, Gallons = 0.264172052, Trans = 80.412742525;
    const bool ok = Theis_Drawdown_Feet(xp * Feet, yp * Feet, xw * Feet, yw * Feet, Near_Distance * Feet,
                                        Q * Gallons, Tx * Trans, Ty * Trans, S, b * Feet, t, s);
    s *= 0.3048;
    return ok;
}
