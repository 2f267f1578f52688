#include "modelling/KMeans.h"

#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "core/Text_Files.h"
#include "settings/Logger.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

double Squared_Distance(const TDataPoint& a, const TDataPoint& b)
{
    double s = 0;
    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) s += (a[j] - b[j]) * (a[j] - b[j]);
    return s;
}

}  // namespace

TKMeans::TKMeans() : Random(std::random_device{}()) {}

void TKMeans::Add_Data_Point(TDataPoint Point) { FData.push_back(std::move(Point)); }

void TKMeans::Normalize_Data()
{
    if (FData.empty()) return;
    const std::size_t d = FData.front().size();
    MinValues.assign(d, std::numeric_limits<double>::max());
    MaxValues.assign(d, -std::numeric_limits<double>::max());
    for (const TDataPoint& p : FData)
        for (std::size_t j = 0; j < d && j < p.size(); ++j) {
            MinValues[j] = std::min(MinValues[j], p[j]);
            MaxValues[j] = std::max(MaxValues[j], p[j]);
        }
    FNormalizedData.assign(FData.size(), TDataPoint(d, 0.0));
    for (std::size_t i = 0; i < FData.size(); ++i)
        for (std::size_t j = 0; j < d && j < FData[i].size(); ++j)
            FNormalizedData[i][j] =
                MaxValues[j] == MinValues[j] ? 0 : (FData[i][j] - MinValues[j]) / (MaxValues[j] - MinValues[j]);
}

int TKMeans::Nearest(const TDataPoint& Normalised) const
{
    int best = -1;
    double best_distance = 0;
    for (std::size_t c = 0; c < FCentroids.size(); ++c) {
        const double dist = Squared_Distance(Normalised, FCentroids[c]);
        if (best < 0 || dist < best_distance) {
            best = static_cast<int>(c);
            best_distance = dist;
        }
    }
    return best;
}

bool TKMeans::Perform_Clustering(int k)
{
    if (FData.empty() || k < 1) {
        Current_Logger->Add(FData.empty() ? "Error: K-means clustering requires at least one data point."
                                          : "Error: K-means clustering requires at least one cluster.");
        return false;
    }
    Normalize_Data();
    const std::size_t n = FNormalizedData.size();
    const std::size_t d = MinValues.size();

    // The first seed is any point; each further one is drawn with a weight of its squared
    // distance to the seeds so far, so it never repeats a seed while distinct points remain and
    // well-separated groups each get one. Without distinct points left the rest coincide.
    std::uniform_int_distribution<std::size_t> any(0, n - 1);
    FCentroids.assign(1, FNormalizedData[any(Random)]);
    std::vector<double> weight(n);
    for (std::size_t i = 0; i < n; ++i) weight[i] = Squared_Distance(FNormalizedData[i], FCentroids[0]);
    while (FCentroids.size() < static_cast<std::size_t>(k)) {
        const double total = std::accumulate(weight.begin(), weight.end(), 0.0);
        std::size_t pick = n;
        if (total > 0) {
            const double r = std::uniform_real_distribution<double>(0, total)(Random);
            double run = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (weight[i] <= 0) continue;
                pick = i;
                run += weight[i];
                if (run > r) break;
            }
        }
        if (pick == n) pick = any(Random);
        FCentroids.push_back(FNormalizedData[pick]);
        for (std::size_t i = 0; i < n; ++i)
            weight[i] = std::min(weight[i], Squared_Distance(FNormalizedData[i], FCentroids.back()));
    }

    std::vector<TDataPoint> sums(k, TDataPoint(d, 0.0));
    std::vector<std::size_t> counts(k, 0);
    for (int pass = 1;; ++pass) {
        for (TDataPoint& s : sums) std::fill(s.begin(), s.end(), 0.0);
        std::fill(counts.begin(), counts.end(), 0);
        for (const TDataPoint& p : FNormalizedData) {
            const int c = Nearest(p);
            for (std::size_t j = 0; j < d; ++j) sums[c][j] += p[j];
            ++counts[c];
        }
        bool changed = false;
        for (int c = 0; c < k; ++c) {
            if (counts[c] == 0) continue;
            for (std::size_t j = 0; j < d; ++j) {
                const double v = sums[c][j] / static_cast<double>(counts[c]);
                if (v != FCentroids[c][j]) changed = true;
                FCentroids[c][j] = v;
            }
        }
        if (!changed) break;
        if (pass >= Max_Passes) {
            Current_Logger->Add("Warning: K-means clustering stopped after " + std::to_string(Max_Passes) +
                                " passes before its clusters settled.");
            break;
        }
    }
    return true;
}

double TKMeans::Compute_WCSS() const
{
    double total = 0;
    for (const TDataPoint& p : FNormalizedData) {
        const int c = Nearest(p);
        if (c >= 0) total += Squared_Distance(p, FCentroids[c]);
    }
    return total;
}

int TKMeans::Find_Nearest_Cluster(const TDataPoint& Point) const
{
    if (FCentroids.empty()) return -1;
    TDataPoint scaled(Point.size(), 0.0);
    for (std::size_t j = 0; j < Point.size() && j < MinValues.size(); ++j)
        scaled[j] = MaxValues[j] == MinValues[j] ? 0 : (Point[j] - MinValues[j]) / (MaxValues[j] - MinValues[j]);
    return Nearest(scaled);
}

int TKMeans::Elbow_Method(int MaxK)
{
    std::vector<double> error(std::max(MaxK, 0) + 1, 0.0);
    for (int k = 1; k <= MaxK; ++k) {
        if (!Perform_Clustering(k)) return 1;
        error[k] = Compute_WCSS();
    }
    int result = 1;
    double best = 0;
    for (int k = 2; k <= MaxK - 1; ++k) {
        const double drop = error[k - 1] - error[k];
        if (drop > best) {
            best = drop;
            result = k;
        }
    }
    return result;
}

std::string TKMeans::Self_Test()
{
    const double values[] = {1, 1.5, 5, 8, 1, 0.5, 9, 6};
    for (double v : values) Add_Data_Point({v});
    TText_Lines lines{"Pre-Normalized Points:"};
    for (const TDataPoint& p : FData)
        for (double v : p) lines.push_back(Float_To_Fixed_Text(v, 4, User_Format));
    const int k = Elbow_Method(10);
    Perform_Clustering(k);
    lines.push_back("Centroids:");
    for (const TDataPoint& c : FCentroids)
        for (double v : c) lines.push_back(Float_To_Fixed_Text(v, 4, User_Format));
    lines.push_back("Results:");
    for (double v : values)
        lines.push_back(Float_To_Fixed_Text(v, 2, User_Format) + " belongs to cluster " +
                        std::to_string(Find_Nearest_Cluster({v})));
    try {
        const std::string file = Program_Temp_Folder() + "test.txt";
        return Save_Text_List(file, &lines) ? file : std::string();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Unable to write the k-means self test: ") + e.what());
        return "";
    }
}
