#include "modelling/Jacobi.h"

#include <cmath>

void TJacobi::Compute_Eigenvectors()
{
    Error = 0;
    if (Dimen < 1) Error = 1;
    if (Tolerance <= 1e-7) Error = 2;
    if (MaxIter < 1) Error = 3;
    if (Error != 0) return;
    const int n = Dimen > 10 ? 10 : Dimen;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(Mat[i][j] - Mat[j][i]) > 1e-7) Error = 4;
    if (Error != 0) return;

    Iter = 0;
    for (auto& row : Eigenvectors) row.fill(0.0);
    for (int i = 0; i < n; ++i) Eigenvectors[i][i] = 1.0;

    bool clean = false;
    do {
        ++Iter;
        double s = 0;
        for (int i = 0; i < n; ++i) s += Mat[i][i] * Mat[i][i];
        clean = true;
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (std::fabs(Mat[i][j]) <= Tolerance * s) continue;
                clean = false;
                const double a = Mat[i][i], b = Mat[i][j], c = Mat[j][j];
                double cs, sn;
                if (std::fabs(a - c) > 1e-7) {
                    const double t = (a - c) / (2.0 * b);
                    // sqrt(t^2 + 1) - t (and its mirror for t < 0) in the form that does not
                    // cancel to 0 for a small element against a large diagonal gap.
                    const double tn = (t < 0 ? -1.0 : 1.0) / (std::fabs(t) + std::sqrt(t * t + 1.0));
                    cs = 1.0 / std::sqrt(tn * tn + 1.0);
                    sn = tn * cs;
                } else {
                    cs = std::sqrt(0.5);
                    sn = b < 0 ? -std::sqrt(0.5) : std::sqrt(0.5);
                }
                for (int k = 0; k < n; ++k) {
                    if (k == i || k == j) continue;
                    const double h = Mat[i][k], l = Mat[j][k];
                    Mat[i][k] = Mat[k][i] = h * cs + l * sn;
                    Mat[j][k] = Mat[k][j] = -h * sn + l * cs;
                }
                const double e = b, f = c, d = a;
                Mat[i][i] = d * cs * cs + 2.0 * e * sn * cs + f * sn * sn;
                Mat[j][j] = d * sn * sn - 2.0 * e * sn * cs + f * cs * cs;
                Mat[i][j] = Mat[j][i] = sn * cs * (f - d) + e * (cs * cs - sn * sn);
                for (int k = 0; k < n; ++k) {
                    const double ve = Eigenvectors[i][k], vf = Eigenvectors[j][k];
                    Eigenvectors[i][k] = cs * ve + sn * vf;
                    Eigenvectors[j][k] = -sn * ve + cs * vf;
                }
            }
        }
    } while (!clean && Iter <= MaxIter);

    for (int i = 0; i < n; ++i) Eigenvalues[i] = Mat[i][i];
    // Only a sweep that still had to rotate means the limit cut the work short.
    if (Iter > MaxIter && !clean) Error = 5;
}
