#include "modelling/Jacobi.h"

#include "tests/common/Outside_Tools.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace {
TJacobi Two_By_Two(int max_iter)
{
    TJacobi j;
    j.Dimen = 2;
    j.Mat[0] = {2, 1};
    j.Mat[1] = {1, 2};
    j.MaxIter = max_iter;
    j.Tolerance = 1e-6;
    j.Compute_Eigenvectors();
    return j;
}
} // namespace

TEST(TJacobi, EqualDiagonalTakesTheHalfRightAngle)
{
    const double h = std::sqrt(0.5);
    for (const int max_iter : {1, 2, 100}) {
        const TJacobi j = Two_By_Two(max_iter);
        EXPECT_EQ(j.Iter, 2) << max_iter;
        // The second sweep was clean, so even a limit of one sweep has converged.
        EXPECT_EQ(j.Error, 0) << max_iter;
        EXPECT_NEAR(j.Eigenvalues[0], 3, 1e-12);
        EXPECT_NEAR(j.Eigenvalues[1], 1, 1e-12);
        EXPECT_NEAR(j.Eigenvectors[0][0], h, 1e-12);
        EXPECT_NEAR(j.Eigenvectors[0][1], h, 1e-12);
        EXPECT_NEAR(j.Eigenvectors[1][0], -h, 1e-12);
        EXPECT_NEAR(j.Eigenvectors[1][1], h, 1e-12);
    }
}

TEST(TJacobi, DiagonalMatrixIsOneCleanSweep)
{
    TJacobi j;
    j.Dimen = 3;
    j.Mat[0][0] = 4, j.Mat[1][1] = -2, j.Mat[2][2] = 7;
    j.Compute_Eigenvectors();
    EXPECT_EQ(j.Error, 0);
    EXPECT_EQ(j.Iter, 1);
    EXPECT_EQ(j.Eigenvalues[0], 4);
    EXPECT_EQ(j.Eigenvalues[1], -2);
    EXPECT_EQ(j.Eigenvalues[2], 7);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(j.Eigenvectors[r][c], r == c ? 1 : 0);
}

TEST(TJacobi, RefusedSettingsAndLimits)
{
    struct Case {
        const char* what;
        int dimen, max_iter;
        double tolerance, asymmetry;
        int error;
    };
    const Case cases[] = {
        {"order 0", 0, 100, 1e-6, 0, 1},
        {"tolerance at 1e-7", 3, 100, 1e-7, 0, 2},
        {"no sweeps allowed", 3, 0, 1e-6, 0, 3},
        {"later settings overwrite the code", 0, 0, 1e-6, 0, 3},
        {"asymmetry of exactly 1e-7", 3, 100, 1e-6, 1e-7, 0},
        {"larger asymmetry", 3, 100, 1e-6, 2e-7, 4},
    };
    for (const Case& k : cases) {
        TJacobi j;
        j.Dimen = k.dimen;
        j.MaxIter = k.max_iter;
        j.Tolerance = k.tolerance;
        j.Mat[0] = {3, 1, 0.5};
        j.Mat[1] = {1, 2, 0};
        j.Mat[2] = {0.5, k.asymmetry, 1};
        j.Compute_Eigenvectors();
        EXPECT_EQ(j.Error, k.error) << k.what;
    }
    // A limit hit while rotations are still needed is reported.
    TJacobi j;
    j.Dimen = 4;
    j.MaxIter = 1;
    j.Tolerance = 1e-6;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) j.Mat[r][c] = 1.0 / (1 + r + c);
    j.Compute_Eigenvectors();
    EXPECT_EQ(j.Iter, 2);
    EXPECT_EQ(j.Error, 5);
}

// Random symmetric matrices of order 3 to 10 against numpy.linalg.eigh. An element is left alone
// below Tolerance x (sum of squared diagonal elements), so the bound scales with the square of the
// entries while the gaps scale with the entries: entries of 1e-2 at the smallest tolerance make
// the eigenvalues exact to 1e-9 (the entries stay far above the fixed 1e-7 of the equal-diagonal
// test). An eigenvector moves by the element left over its eigenvalue gap, so it gets 1e-6.
TEST(TJacobi, MatchesNumpyEigh)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    TempFolder tmp;
    std::mt19937 gen(120);
    std::uniform_real_distribution<double> u(-1, 1);
    constexpr double Scale = 1e-2;
    std::vector<TJacobi> runs;
    {
        std::ofstream out(tmp.file("m.txt"));
        out.precision(17);
        for (int n = 3; n <= 10; ++n) {
            for (int rep = 0; rep < 4; ++rep) {
                TJacobi j;
                j.Dimen = n;
                j.MaxIter = 100;
                j.Tolerance = 1.0000001e-7;
                for (int r = 0; r < n; ++r)
                    for (int c = r; c < n; ++c) j.Mat[r][c] = j.Mat[c][r] = Scale * u(gen);
                out << n;
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c) out << " " << j.Mat[r][c];
                out << "\n";
                runs.push_back(j);
            }
        }
    }
    std::ofstream(tmp.file("eigh.py")) << R"(import sys, numpy as np
out = open(sys.argv[2], 'w')
for line in open(sys.argv[1]):
    v = [float(x) for x in line.split()]
    n = int(v[0])
    w, vec = np.linalg.eigh(np.array(v[1:]).reshape(n, n))
    out.write(' '.join('%.17g' % x for x in list(w) + list(vec.T.flatten())) + '\n')
)";
    const std::string command = std::string(VN_PYTHON3) + " '" + tmp.file("eigh.py") + "' '" + tmp.file("m.txt") + "' '" +
                                tmp.file("e.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(tmp.file("e.txt"));
    for (TJacobi& j : runs) {
        const int n = j.Dimen;
        std::vector<double> w(n);
        std::vector<std::vector<double>> vec(n, std::vector<double>(n));
        for (double& x : w) ASSERT_TRUE(in >> x);
        for (auto& row : vec)
            for (double& x : row) ASSERT_TRUE(in >> x);
        j.Compute_Eigenvectors();
        ASSERT_EQ(j.Error, 0) << n;
        // Ours are unsorted; pair each with numpy's (ascending, distinct for random matrices).
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return j.Eigenvalues[a] < j.Eigenvalues[b]; });
        for (int i = 0; i < n; ++i) {
            const int k = order[i];
            EXPECT_NEAR(j.Eigenvalues[k] / Scale, w[i] / Scale, 1e-9) << n << " value " << i;
            double dot = 0;
            for (int c = 0; c < n; ++c) dot += j.Eigenvectors[k][c] * vec[i][c];
            const double sign = dot < 0 ? -1 : 1;
            for (int c = 0; c < n; ++c) EXPECT_NEAR(sign * j.Eigenvectors[k][c], vec[i][c], 1e-6) << n << " vector " << i;
        }
    }
}
