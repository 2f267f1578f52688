#include "modelling/KMeans.h"

#include "core/Private_Temp_Folder.h"
#include "core/Text_Files.h"
#include "tests/common/Log_Catcher.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

TKMeans One_Dimensional(std::initializer_list<double> Values, std::uint32_t Seed)
{
    TKMeans k;
    k.Set_Seed(Seed);
    for (double v : Values) k.Add_Data_Point({v});
    return k;
}

}  // namespace

// Three groups far apart: the same partition as scipy's kmeans2, whatever the labels.
TEST(TKMeans, SeparatedGroupsMatchScipyKmeans2)
{
    REQUIRE_PYTHON_MODULES({"scipy.cluster.vq"}, "python3-scipy");
    std::mt19937 gen(204);
    std::normal_distribution<double> noise(0, 0.5);
    const double centres[3][2] = {{0, 0}, {10, 0}, {0, 10}};
    std::vector<TDataPoint> points;
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 30; ++i) points.push_back({centres[g][0] + noise(gen), centres[g][1] + noise(gen)});
    TempFolder tmp;
    {
        std::ofstream out(tmp.file("p.txt"));
        out.precision(17);
        for (const TDataPoint& p : points) out << p[0] << " " << p[1] << "\n";
    }
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("k.py"),
                           "import numpy as np\nfrom scipy.cluster.vq import kmeans2\n"
                           "d = np.loadtxt('" + tmp.file("p.txt") + "')\n"
                           "_, labels = kmeans2(d, 3, seed=7, minit='++')\nprint(' '.join(map(str, labels)))\n",
                           out))
        << out;
    std::istringstream labels(out);
    std::vector<int> theirs(points.size());
    for (int& l : theirs) labels >> l;

    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        TKMeans k;
        k.Set_Seed(seed);
        for (const TDataPoint& p : points) k.Add_Data_Point(p);
        ASSERT_TRUE(k.Perform_Clustering(3));
        std::map<int, int> ours_to_theirs;
        std::set<int> used;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int c = k.Find_Nearest_Cluster(points[i]);
            const auto [it, fresh] = ours_to_theirs.emplace(c, theirs[i]);
            EXPECT_EQ(it->second, theirs[i]) << "seed " << seed << " point " << i;
            if (fresh) used.insert(theirs[i]);
        }
        EXPECT_EQ(ours_to_theirs.size(), 3u) << seed;
        EXPECT_EQ(used.size(), 3u) << seed;
    }
}

TEST(TKMeans, ChoosingAndAssigning)
{
    TKMeans fresh;
    EXPECT_EQ(fresh.Find_Nearest_Cluster({1.0}), -1);

    for (int max_k : {1, 2}) {
        TKMeans k = One_Dimensional({0, 0.1, 5, 5.1, 10, 10.1}, 3);
        EXPECT_EQ(k.Elbow_Method(max_k), 1) << max_k;
    }
    TKMeans groups = One_Dimensional({0, 0.1, 5, 5.1, 10, 10.1}, 3);
    const int chosen = groups.Elbow_Method(6);
    EXPECT_GE(chosen, 2);
    EXPECT_LE(chosen, 5);

    // 0.5 lies 0.25 from centres 0 and 2: the lower number wins.
    TKMeans tie;
    tie.MinValues = {0};
    tie.MaxValues = {1};
    tie.FCentroids = {{0.25}, {1.0}, {0.75}};
    EXPECT_EQ(tie.Find_Nearest_Cluster({0.5}), 0);

    // A dimension without spread normalises to 0 and does not separate anything.
    TKMeans flat;
    flat.Set_Seed(9);
    for (double x : {0.0, 1.0, 9.0, 10.0}) flat.Add_Data_Point({x, 7.0});
    ASSERT_TRUE(flat.Perform_Clustering(2));
    for (const TDataPoint& p : flat.FNormalizedData) EXPECT_EQ(p[1], 0.0);
    EXPECT_EQ(flat.Find_Nearest_Cluster({0.0, 7.0}), flat.Find_Nearest_Cluster({1.0, 100.0}));
    EXPECT_NE(flat.Find_Nearest_Cluster({0.0, 7.0}), flat.Find_Nearest_Cluster({10.0, 7.0}));
}

// Nothing to seed from: refused with one error line, the last clustering left as it was.
TEST(TKMeans, RefusesNoPointsAndKBelowOne)
{
    struct Case {
        const char* Name;
        bool With_Points;
        int K;
        const char* Message;
    };
    const Case cases[] = {{"no point", false, 3, "at least one data point"},
                          {"k 0", true, 0, "at least one cluster"},
                          {"k -2", true, -2, "at least one cluster"}};
    for (const Case& c : cases) {
        TKMeans k;
        k.Set_Seed(1);
        if (c.With_Points) {
            for (double v : {1.0, 2.0, 8.0}) k.Add_Data_Point({v});
            ASSERT_TRUE(k.Perform_Clustering(2));
        }
        const auto before = k.FCentroids;
        TLog_Catcher log;
        EXPECT_FALSE(k.Perform_Clustering(c.K)) << c.Name;
        EXPECT_EQ(k.FCentroids, before) << c.Name;
        ASSERT_EQ(log.Lines.size(), 1u) << c.Name;
        EXPECT_TRUE(log.Has(c.Message)) << c.Name;
        EXPECT_EQ(log.Lines[0].rfind("Error: ", 0), 0u) << c.Name;
    }
}

// With mostly equal values, seeds drawn with replacement often coincide and leave a population
// empty; distinct seeds never do while the data hold k distinct points.
TEST(TKMeans, SeedsAreDistinctWhileTheDataAllow)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TKMeans k;
        k.Set_Seed(seed);
        for (int i = 0; i < 50; ++i) k.Add_Data_Point({0.0});
        k.Add_Data_Point({1.0});
        k.Add_Data_Point({2.0});
        ASSERT_TRUE(k.Perform_Clustering(3));
        std::set<int> populations;
        for (double v : {0.0, 1.0, 2.0}) populations.insert(k.Find_Nearest_Cluster({v}));
        EXPECT_EQ(populations.size(), 3u) << "seed " << seed;
    }
    // More clusters than distinct points: the extra centre repeats one and stays empty.
    TKMeans k = One_Dimensional({3, 3, 7, 7}, 5);
    ASSERT_TRUE(k.Perform_Clustering(3));
    ASSERT_EQ(k.FCentroids.size(), 3u);
    std::set<int> populations;
    for (double v : {3.0, 7.0}) populations.insert(k.Find_Nearest_Cluster({v}));
    EXPECT_EQ(populations.size(), 2u);
    EXPECT_FALSE(populations.count(2));
}

TEST(TKMeans, PassLimitStopsWithWarning)
{
    TKMeans settled = One_Dimensional({0, 1, 2, 10, 11, 12, 30, 31}, 8);
    {
        TLog_Catcher log;
        ASSERT_TRUE(settled.Perform_Clustering(3));
        EXPECT_TRUE(log.Lines.empty());
    }
    TKMeans limited = One_Dimensional({0, 1, 2, 10, 11, 12, 30, 31}, 8);
    limited.Max_Passes = 1;
    TLog_Catcher log;
    ASSERT_TRUE(limited.Perform_Clustering(3));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Has("Warning: K-means clustering stopped after 1 passes"));
}

// The self test's report goes to the private temporary folder, never the working folder.
TEST(TKMeans, SelfTestWritesIntoPrivateTempFolder)
{
    TempFolder work;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(work.dir());
    TKMeans k;
    k.Set_Seed(2);
    const std::string file = k.Self_Test();
    std::filesystem::current_path(previous);
    EXPECT_TRUE(work.names().empty());
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file, Program_Temp_Folder() + "test.txt");
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines.front(), "Pre-Normalized Points:");
    EXPECT_EQ(lines[1], "1.0000");
    EXPECT_EQ(lines[lines.size() - 9], "Results:");
    EXPECT_EQ(lines[lines.size() - 8].rfind("1.00 belongs to cluster ", 0), 0u) << lines[lines.size() - 8];
}
