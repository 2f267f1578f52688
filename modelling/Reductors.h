#pragma once
// TReductor_1: control points consolidated onto the voxel lattice of a solid, one value per
// cell of the nearest node (the point closest to the node, or the mean of the cell's points),
// with the value-weighted centroid of the cells and an axis through it. Works in node indices:
// keys, centroid and axis ends are (fractional) node indices.
//
// Written on one thread; once built, any number of threads may read the map.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

class TReductor_1 {
public:
    struct TKey {
        std::int32_t X = 0, Y = 0, Z = 0;
        bool operator==(const TKey& o) const { return X == o.X && Y == o.Y && Z == o.Z; }
    };
    struct TKey_Hash {
        std::size_t operator()(const TKey& k) const
        {
            std::size_t h = std::hash<std::int32_t>{}(k.X);
            h = h * 1000003u ^ std::hash<std::int32_t>{}(k.Y);
            return h * 1000003u ^ std::hash<std::int32_t>{}(k.Z);
        }
    };
    struct TData {
        double Distance = 0;  // closest-point method: squared distance to the node
        std::int32_t Population = 0;  // averaging method
        double G = 0;
    };

    // Declustering_Method 0 keeps the point closest to the node, 1 averages, any other value
    // keeps nothing.
    TReductor_1(double A_X_Min, double A_X_Spacing, double A_Y_Min, double A_Y_Spacing, double A_Z_Min,
                double A_Z_Spacing, int A_Declustering_Method);

    std::unordered_map<TKey, TData, TKey_Hash> Dictionary;
    double X_Min = 0, X_Spacing = 0, Y_Min = 0, Y_Spacing = 0, Z_Min = 0, Z_Spacing = 0;
    std::int32_t Declustering_Method = 0;

    void Add(double Point_X, double Point_Y, double Point_Z, double Point_G);
    // The averaging method's sums into means.
    void Finish_Adding_Points();
    // The value-weighted centroid of the cells. An axis on which every cell has one index gives
    // that index; equal values weigh all cells alike. False (zeros) without cells.
    bool Calculate_Weighted_Centroid(double& Centroid_X, double& Centroid_Y, double& Centroid_Z) const;
    // The ends of a segment of Line_Length through the centroid, pointing from it towards the
    // plain centroid of the cells. False, both ends on the centroid, when there is no cell or
    // the two centroids coincide (no direction).
    bool Calculate_Direction_Vector_Endpoints(double Line_Length, double& X1, double& Y1, double& Z1, double& X2,
                                              double& Y2, double& Z2) const;
};
