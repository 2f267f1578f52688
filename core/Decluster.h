#pragma once
// Declustering: thins a clustered point set to at most one point per cell of the model grid.
// Every point goes into the cell whose node is nearest (index Round((v - min) / spacing), half
// to even, per axis; cells outside the grid and at negative indices are kept like any other);
// the cell keeps its statistics, and a reader emits one point per occupied cell at the cell's
// node with the value that the method picks. The grid is the project's dimension set, which
// the caller hands over as origin and spacing per axis.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

enum TDeclustering_Method {
    Average_Declustering,
    Closest_Point_Declustering,
    Distance_Weighted_Declustering,
    Highest_Value_Declustering,
    Lowest_Value_Declustering
};

struct TXYDeclusterKey {
    std::int32_t X, Y;
    bool operator==(const TXYDeclusterKey&) const = default;
};

struct TXYZDeclusterKey {
    std::int32_t X, Y, Z;
    bool operator==(const TXYZDeclusterKey&) const = default;
};

struct TDeclusterData {
    double Low;          // smallest value
    double Hi;           // largest value
    double Nearest;      // value of the point nearest to the node (the first one on a tie)
    double sum;          // sum of the values
    double dist;         // squared distance from the node to that nearest point
    double Numerator;    // sum of value / squared distance (points off the node)
    double Denominator;  // sum of 1 / squared distance
    std::int32_t count;
};

// The value a cell emits. A cell whose points all lie on its node has no distance weights;
// the distance-weighted method gives its average then.
double Declustered_Value(const TDeclusterData& data, TDeclustering_Method method);

// The model grid as the dimension set gives it: minimum (the node of index 0) and spacing per
// axis. Node counts do not matter: cells beyond the grid are kept.
struct TDecluster_Grid {
    double X_Min, X_Spacing;
    double Y_Min, Y_Spacing;
    double Z_Min = 0, Z_Spacing = 1;
};

struct TXYDeclusterKeyHash {
    std::size_t operator()(const TXYDeclusterKey& k) const;
};
struct TXYZDeclusterKeyHash {
    std::size_t operator()(const TXYZDeclusterKey& k) const;
};

class TXYSimpleDecluster {
public:
    // Raises EArgumentOutOfRangeException unless both spacings are positive.
    explicit TXYSimpleDecluster(const TDecluster_Grid& grid);
    TXYSimpleDecluster(double x_min, double x_spacing, double y_min, double y_spacing);

    // z is the value. A coordinate whose cell index leaves the 32-bit range raises
    // EArgumentOutOfRangeException.
    void AddPoint(double x, double y, double z);
    double global_x(std::int32_t i) const { return x_min + i * x_spacing; }
    double global_y(std::int32_t j) const { return y_min + j * y_spacing; }

    double x_min, x_spacing, y_min, y_spacing;
    std::unordered_map<TXYDeclusterKey, TDeclusterData, TXYDeclusterKeyHash> Decluster;
};

class TXYZSimpleDecluster {
public:
    // Raises EArgumentOutOfRangeException unless the three spacings are positive.
    explicit TXYZSimpleDecluster(const TDecluster_Grid& grid);
    TXYZSimpleDecluster(double x_min, double x_spacing, double y_min, double y_spacing, double z_min,
                        double z_spacing);

    // g is the value.
    void AddPoint(double x, double y, double z, double g);
    double global_x(std::int32_t i) const { return x_min + i * x_spacing; }
    double global_y(std::int32_t j) const { return y_min + j * y_spacing; }
    double global_z(std::int32_t k) const { return z_min + k * z_spacing; }

    double x_min, x_spacing, y_min, y_spacing, z_min, z_spacing;
    std::unordered_map<TXYZDeclusterKey, TDeclusterData, TXYZDeclusterKeyHash> Decluster;
};
