// The buffered convex hull against scipy's hull (Qhull) on random, collinear, duplicate and
// equal-angle point sets; its order (counter-clockwise, ending with the pivot); and the buffer,
// every moved edge at the buffer distance from its hull edge.

#include "modelling/Convex_Hull.h"

#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Hull_Case {
    std::string name;
    TXYArray points;
};

// The python that has scipy, if any.
std::string Scipy_Python()
{
    for (const char* py : {VN_PYTHON3}) {
        const std::string cmd = std::string(py) + " -c 'import scipy.spatial' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) return py;
    }
    return "";
}

// scipy's hull vertices, counter-clockwise, one case per line ("none" for a degenerate set).
std::vector<TXYArray> Scipy_Hulls(const std::string& py, const std::vector<Hull_Case>& cases)
{
    TempFolder tmp;
    std::ostringstream prog;
    prog.precision(17);
    prog << "import numpy as np\nfrom scipy.spatial import ConvexHull\n"
            "def hull(p):\n"
            "    try:\n"
            "        h = ConvexHull(np.array(p))\n"
            "    except Exception:\n"
            "        print('none'); return\n"
            "    print(' '.join('%.17g %.17g' % tuple(h.points[v]) for v in h.vertices))\n";
    for (const Hull_Case& c : cases) {
        prog << "hull([";
        for (const xy_type& p : c.points) prog << "(" << p.X << "," << p.Y << "),";
        prog << "])\n";
    }
    const std::string script = tmp.file("hull.py");
    std::ofstream(script) << prog.str();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((py + " " + script).c_str(), "r"), pclose);
    std::vector<TXYArray> hulls;
    char line[65536];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        std::istringstream in(line);
        TXYArray h;
        double x = 0, y = 0;
        while (in >> x >> y) h.push_back({x, y});
        hulls.push_back(h);
    }
    return hulls;
}

// The same vertices in the same cyclic order.
bool Same_Cycle(const TXYArray& a, const TXYArray& b)
{
    if (a.size() != b.size() || a.empty()) return a.size() == b.size();
    for (std::size_t shift = 0; shift < b.size(); ++shift) {
        bool all = true;
        for (std::size_t i = 0; i < a.size() && all; ++i)
            all = a[i].X == b[(i + shift) % b.size()].X && a[i].Y == b[(i + shift) % b.size()].Y;
        if (all) return true;
    }
    return false;
}

double Cross(const xy_type& o, const xy_type& a, const xy_type& b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

std::vector<Hull_Case> Cases()
{
    std::vector<Hull_Case> cases;
    std::mt19937 rng(36);
    std::uniform_real_distribution<double> u(-100, 100);
    for (int n : {3, 4, 10, 100, 1000}) {
        Hull_Case c{"random " + std::to_string(n), {}};
        for (int i = 0; i < n; ++i) c.points.push_back({u(rng), u(rng)});
        cases.push_back(c);
    }
    // Integer lattices: many points on the rays from the pivot and on the hull's edges.
    Hull_Case lattice{"lattice", {}};
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y) lattice.points.push_back({static_cast<double>(x), static_cast<double>(y)});
    cases.push_back(lattice);
    // Equal angles about the pivot (0, 0), the farther point first, on the first, a middle and
    // the last ray.
    cases.push_back({"equal angles far first", {{4, 0}, {2, 0}, {3, 3}, {1, 1}, {2, 2}, {0, 4}, {0, 2}, {0, 1}, {-1, 5}}});
    cases.push_back({"equal angles near first", {{1, 0}, {2, 0}, {1, 1}, {3, 3}, {0, 1}, {0, 3}, {5, 1}}});
    // Every point given three times, in different orders.
    Hull_Case dups{"duplicates", {}};
    for (int k = 0; k < 3; ++k)
        for (const xy_type& p : TXYArray{{0, 0}, {5, 1}, {6, 6}, {1, 5}, {3, 3}, {2, 4}}) dups.points.push_back(p);
    cases.push_back(dups);
    cases.push_back({"collinear", {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {3, 3}}});
    cases.push_back({"collinear three", {{0, 0}, {2, 0}, {1, 0}}});
    cases.push_back({"triangle", {{10, 0}, {0, 10}, {0, 0}}});
    return cases;
}

}  // namespace

TEST(ConvexHull, EqualsScipysHullCounterClockwiseEndingWithThePivot)
{
    const std::string py = Scipy_Python();
    REQUIRE_OUTSIDE(!py.empty(), VN_PYTHON3 " with scipy", "python3-scipy");
    const std::vector<Hull_Case> cases = Cases();
    const std::vector<TXYArray> reference = Scipy_Hulls(py, cases);
    ASSERT_EQ(reference.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Hull_Case& c = cases[k];
        TXYArray hull = c.points;
        const bool made = Convex_Hull_Buffered(hull, 0);
        EXPECT_EQ(made, !reference[k].empty()) << c.name;
        if (!made || reference[k].empty()) continue;
        EXPECT_TRUE(Same_Cycle(hull, reference[k])) << c.name << ": " << hull.size() << " vertices, scipy "
                                                    << reference[k].size();
        // Strictly convex and counter-clockwise: every turn is a left one.
        for (std::size_t i = 0; i < hull.size(); ++i)
            EXPECT_GT(Cross(hull[i], hull[(i + 1) % hull.size()], hull[(i + 2) % hull.size()]), 0) << c.name << " " << i;
        // Ends with the pivot: lowest Y, then lowest X.
        const xy_type pivot = hull.back();
        for (const xy_type& p : c.points) EXPECT_TRUE(p.Y > pivot.Y || (p.Y == pivot.Y && p.X >= pivot.X)) << c.name;
    }
}

TEST(ConvexHull, FewerThanThreeDistinctOrCollinearPointsGiveNoHull)
{
    const struct {
        const char* name;
        TXYArray points;
    } cases[] = {
        {"two distinct", {{0, 0}, {3, 4}, {0, 0}}},
        {"one point three times", {{1, 1}, {1, 1}, {1, 1}}},
        {"three collinear", {{0, 0}, {1, 2}, {2, 4}}},
        {"vertical line", {{5, 0}, {5, 3}, {5, 1}, {5, 9}}},
    };
    for (const auto& c : cases) {
        TXYArray pts = c.points;
        EXPECT_FALSE(Convex_Hull_Buffered(pts, 1)) << c.name;
    }
}

TEST(ConvexHull, ThreePointsGiveABufferedCounterClockwiseTriangle)
{
    // Clockwise input.
    TXYArray pts{{0, 0}, {0, 3}, {4, 0}};
    ASSERT_TRUE(Convex_Hull_Buffered(pts, 0));
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_TRUE(Same_Cycle(pts, TXYArray{{4, 0}, {0, 3}, {0, 0}}));
    EXPECT_EQ(pts.back().X, 0);
    EXPECT_EQ(pts.back().Y, 0);

    TXYArray buffered{{0, 0}, {0, 3}, {4, 0}};
    ASSERT_TRUE(Convex_Hull_Buffered(buffered, 1));
    EXPECT_EQ(buffered.size(), 6u) << "two points per edge";
}

TEST(ConvexHull, EveryBufferedEdgeLiesAtTheBufferDistance)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 50);
    TXYArray pts;
    for (int i = 0; i < 60; ++i) pts.push_back({u(rng), u(rng)});
    for (double buffer : {2.5, -0.5}) {
        TXYArray hull = pts;
        ASSERT_TRUE(Convex_Hull_Buffered(hull, 0));
        TXYArray moved = pts;
        ASSERT_TRUE(Convex_Hull_Buffered(moved, buffer));
        ASSERT_EQ(moved.size(), 2 * hull.size());
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const xy_type& a = hull[i];
            const xy_type& b = hull[(i + 1) % hull.size()];
            const double length = std::hypot(b.X - a.X, b.Y - a.Y);
            for (const xy_type& m : {moved[2 * i], moved[2 * i + 1]}) {
                // Signed distance, positive to the right of the walk (outside a counter-clockwise hull).
                const double right = -Cross(a, b, m) / length;
                EXPECT_NEAR(right, buffer, 1e-9) << "edge " << i;
            }
            // The moved pair runs parallel to its edge, the same length.
            EXPECT_NEAR(std::hypot(moved[2 * i + 1].X - moved[2 * i].X, moved[2 * i + 1].Y - moved[2 * i].Y), length, 1e-9);
        }
    }
}
