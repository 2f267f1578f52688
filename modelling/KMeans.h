#pragma once
// K-means clustering of points of any dimension on min-max normalised coordinates: the
// population classification of a datasheet column and the k-means classes of solid voxels use
// it. Seeds are k distinct points drawn at random, each further one weighted by its squared
// distance to those drawn (when the data hold k distinct points; the rest coincide otherwise); a pass moves every centre to the mean of its members and the clustering
// stops when no centre coordinate changes. Of equal distances the lower cluster number wins.
//
// Clustering without a point or with k below 1 is refused with an error line and changes
// nothing. Converging data settle long before Max_Passes; reaching it stops the clustering with a
// warning line and the centres of the last pass. The self test writes "test.txt" into the
// program's private temporary folder.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using TDataPoint = std::vector<double>;
using TCluster = std::vector<TDataPoint>;

class TKMeans {
public:
    TKMeans();

    std::vector<TDataPoint> FData;
    std::vector<TDataPoint> FNormalizedData;
    std::vector<TDataPoint> FCentroids;  // normalised; index = cluster number
    TDataPoint MinValues, MaxValues;
    int Max_Passes = 10000;

    void Add_Data_Point(TDataPoint Point);
    // False, with an error line and the old centres kept, without points or with k below 1.
    bool Perform_Clustering(int k);
    // The nearest centre's number; -1 without centres.
    int Find_Nearest_Cluster(const TDataPoint& Point) const;
    // The number of clusters after the largest drop of the within-cluster error, 1 .. MaxK - 1
    // (1 for MaxK of 2 or less); leaves the clustering of MaxK in place.
    int Elbow_Method(int MaxK);
    // Clusters eight built-in values and writes the report; the path written, empty on failure.
    std::string Self_Test();
    // Fixes the random seeding, for results that repeat.
    void Set_Seed(std::uint32_t Seed) { Random.seed(Seed); }

    void Normalize_Data();
    double Compute_WCSS() const;

private:
    int Nearest(const TDataPoint& Normalised) const;
    std::mt19937 Random;
};
