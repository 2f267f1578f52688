#pragma once
// Cyclic Jacobi eigen decomposition of a small real symmetric matrix (order 1..10). Indices are
// 0-based; row i of Eigenvectors belongs to Eigenvalues[i]; the eigenvalues are not sorted.

#include <array>
#include <cstdint>

using TNvector = std::array<double, 10>;
using TNmatrix = std::array<std::array<double, 10>, 10>;

class TJacobi {
public:
    int Dimen = 0;
    TNmatrix Mat{};       // overwritten by the rotations, ends nearly diagonal
    int MaxIter = 100;    // most sweeps allowed
    double Tolerance = 1e-6; // relative to the sum of squared diagonal elements
    TNmatrix Eigenvectors{};
    TNvector Eigenvalues{};
    int Iter = 0;
    // 0 none; 1 Dimen below 1; 2 Tolerance not above 1e-7; 3 MaxIter below 1; 4 not symmetric;
    // 5 the last allowed sweep still rotated.
    std::uint8_t Error = 0;

    void Compute_Eigenvectors();
};
