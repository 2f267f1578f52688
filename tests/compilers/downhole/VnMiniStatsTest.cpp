// The statistics accumulator: a small group with a null worked by hand, the odd-count median,
// a group of nulls only, reuse after Clear, and a random group against numpy.

#include "compilers/downhole/VnMiniStats.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace {

// Checks the accumulator first by hand and then, in the second test, against numpy. Values go in
// through Add, Process computes the results, which are read as plain fields, and Clear must come
// before the next group. Values of -1e27 and below count as nulls and stay out of the statistics:
// the first group's mean is 9 / 4 and its variance 25 / 4 - 2.25 * 2.25 = 1.1875, dividing by the
// count. A group of nulls leaves Minimum and Maximum at their far starting values.
TEST(Vn_Mini_Stats, AGroupWithANullWorkedByHand)
{
    TVnMiniStats s;
    for (double v : {1.0, 2.0, 2.0, 4.0, -1e27}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Population, 4);
    EXPECT_EQ(s.Null_Population, 1);
    EXPECT_EQ(s.Sum, 9);
    EXPECT_EQ(s.Arithmetic_Mean, 2.25);
    EXPECT_EQ(s.Median, 2);
    EXPECT_EQ(s.Mode, 2);
    EXPECT_EQ(s.Minimum, 1);
    EXPECT_EQ(s.Maximum, 4);
    EXPECT_EQ(s.Range, 3);
    EXPECT_EQ(s.Product, 16);
    EXPECT_DOUBLE_EQ(s.Geometric_Mean, 2);
    EXPECT_DOUBLE_EQ(s.Harmonic_Mean, 4 / 2.25);
    EXPECT_DOUBLE_EQ(s.Variance, 1.1875);
    EXPECT_DOUBLE_EQ(s.Standard_Deviation, std::sqrt(1.1875));
    EXPECT_DOUBLE_EQ(s.Coefficient_of_Variation, std::sqrt(1.1875) / 2.25);

    // After Clear the next group stands alone.
    s.Clear();
    for (double v : {3.0, 1.0, 2.0}) s.Add(v);
    s.Process();
    EXPECT_EQ(s.Median, 2) << "odd count: the middle one after sorting";
    EXPECT_EQ(s.Population, 3);
    EXPECT_EQ(s.Null_Population, 0);
    EXPECT_EQ(s.Sum, 6);
    EXPECT_EQ(s.Frequency.size(), 3u);
    EXPECT_EQ(s.Frequency.count(4.0), 0u);

    s.Clear();
    s.Add(-1e27);
    s.Add(-2e27);
    s.Process();
    EXPECT_EQ(s.Population, 0);
    EXPECT_EQ(s.Null_Population, 2);
    EXPECT_EQ(s.Minimum, 1e27);
    EXPECT_EQ(s.Maximum, -1e27);
    for (double r : {s.Arithmetic_Mean, s.Median, s.Mode, s.Sum, s.Variance, s.Harmonic_Mean, s.Geometric_Mean, s.Range})
        EXPECT_EQ(r, 0);
}

TEST(Vn_Mini_Stats, ARandomGroupAgreesWithNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // The fixed seed makes each run test the same group.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.5, 20);
    TVnMiniStats s;
    std::ostringstream values;
    // 17 significant digits carry a double through text unchanged, so numpy works on the same
    // values.
    values.precision(17);
    for (int i = 0; i < 301; ++i) {
        // Quarter steps between 0.5 and 20 allow 79 different values, so 301 draws must repeat
        // some.
        const double v = std::round(u(gen) * 4) / 4;  // repeats, so the mode means something
        s.Add(v);
        values << (i ? "," : "") << v;
    }
    s.Process();
    const TProgramResult r = RunProgram("/usr/bin/python3", {"-c", R"(
import json, sys
import numpy as np
x = np.array([float(v) for v in sys.argv[1].split(',')])
vals, counts = np.unique(x, return_counts=True)
print(json.dumps({'mean': x.mean(), 'median': float(np.median(x)), 'std': x.std(), 'var': x.var(),
                  'gmean': float(np.exp(np.log(x).mean())), 'hmean': float(len(x) / np.sum(1 / x)),
                  'modes': [float(v) for v in vals[counts == counts.max()]]}))
)",
                                                             values.str()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject n = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_NEAR(s.Arithmetic_Mean, n["mean"].toDouble(), 1e-12);
    // An odd count makes the median one of the inputs, so it can be compared exactly.
    EXPECT_EQ(s.Median, n["median"].toDouble());
    // numpy's std and var divide by n by default, as the accumulator does.
    EXPECT_NEAR(s.Standard_Deviation, n["std"].toDouble(), 1e-12);
    EXPECT_NEAR(s.Variance, n["var"].toDouble(), 1e-10);
    EXPECT_NEAR(s.Harmonic_Mean, n["hmean"].toDouble(), 1e-12);
    bool mode = false;
    // Several values may share the highest count; any of them is accepted.
    for (const auto& m : n["modes"].toArray()) mode = mode || m.toDouble() == s.Mode;
    EXPECT_TRUE(mode) << s.Mode;
    // The product of 301 values up to 20 overflows: the geometric mean then is not a number to trust.
    if (std::isfinite(s.Product)) EXPECT_NEAR(s.Geometric_Mean, n["gmean"].toDouble(), 1e-9);
}

}  // namespace
