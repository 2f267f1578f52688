#pragma once
// TGeoStat, the geostatistics object: a point set, its experimental variogram (the lag
// stream: all pairs binned by direction spoke and distance band), eight model variograms
// fitted to it by a simplex search, their evaluation, a text report, the variogram data file,
// and ordinary kriging of one grid node or voxel from given neighbours.
//
// Use: create, set Two_Dimensional, Spoke_Type, Pre_Grid (and for manual variography the
// spacings, tolerances and cutoff), Load_Particles, Create_Variograms, then evaluate or krige
// with a model type (usually best_variogram).
//
// Threads: the analysis runs on the calling thread (the pre-gridding loop on the program's
// pool). Once fitted, Range_From_Equation, Variance_From_Equation, Krig_2D_Node and
// Krig_3D_Node only read the object and may run on many threads at once; everything else uses
// the lag buffer and must run alone.

#include "modelling/Point_Core.h"
#include "platform/MemoryStream.h"
#include "platform/Exceptions.h"

#include <array>
#include <cstdint>
#include <string>

struct TParticles;

// One lag of the experimental variogram; 32 bytes in the lag stream.
struct Lag_Type {
    double Azimuth = 0;
    double Distance = 0;
    double Variance = 0;
    std::int32_t Population = 0;
    std::int32_t Padding = 0;
};
static_assert(sizeof(Lag_Type) == 32);

// One model variogram. Types: 0/1 exponential, 2/3 Gaussian, 4/5 linear, 6/7 spherical; even
// types "With Nugget", odd ones "Without Nugget" (nugget held at 1 % of the sill at most).
struct TVariogram_Rec {
    std::string name;  // at most 80 characters
    double nugget = 0;
    double relative_sill = 0;
    double major_direction = 0;
    double minor_direction = 0;
    double major_range = 0;
    double minor_range = 0;
    double correlation = 0;
};
using TVariogram_Array = std::array<TVariogram_Rec, 8>;

// A neighbour of a node: location, value and its (possibly fault-lengthened) distance.
struct TXyzDist {
    double X = 0, Y = 0, Z = 0, Dist = 0;
};
struct TXyzgDist {
    double X = 0, Y = 0, Z = 0, G = 0, Dist = 0;
};

// The kriging matrix could not be solved.
class EKriging_Matrix : public Exception {
public:
    explicit EKriging_Matrix(const std::string& message) : Exception(message) {}
};

class TGeoStat {
public:
    static constexpr int Max_Neighbors = 64;
    static constexpr int Max_Spokes = 19;
    static constexpr int Max_Bands = 201;
    // A pivot below this fraction of the largest one counts as zero.
    static constexpr double Pivot_Tolerance = 1e-12;

    TGeoStat();
    virtual ~TGeoStat();
    TGeoStat(const TGeoStat&) = delete;
    TGeoStat& operator=(const TGeoStat&) = delete;

    bool Two_Dimensional = false;
    TPoints Points;
    int Spoke_Type = 0;  // 0 automatic, 1 automatic single spoke, else manual
    bool Pre_Grid = false;
    double Spoke_Spacing = 0;
    double Spoke_Tolerance = 0;
    double Distance_Increment = 0;
    double Distance_Tolerance = 0;
    double Cutoff_Distance = 0;
    std::string Variogram_File_Name;
    double best_correlation = 0;
    int best_variogram = 0;
    TMemoryStream Lag_Stream;
    Lag_Type lag;
    int lag_size = 32;
    double min_lag_variance = 0, max_lag_variance = 0;
    double min_lag_distance = 0, max_lag_distance = 0;
    int total_lags = 0;
    double average_bin_population = 0;
    TVariogram_Array Variograms;

    // X3, Y3, Z3 and, as G, the particles' G when defined, else Z3. Always true.
    bool Load_Particles(const TParticles& Particles);
    // Spacings, pre-gridding, lag stream and the eight fits; false (after the error report)
    // when the lags or a fit fail.
    bool Create_Variograms();
    // True when at least two lags were stored.
    bool Create_Lag_Stream();
    bool Fit_All_Variograms();
    bool Fit_Variogram(int VarioType);
    double Correlation_Coefficient(int VarioType);
    double Range_From_Equation(int VarioType, double dir) const;
    double Variance_From_Equation(int VarioType, double dir, double dist) const;
    // Writes the report to a temporary "Kriging Report" text file and opens it; false when
    // it could not be saved.
    bool Create_Report(const std::string& Model_Name, int VarioType);
    // The variogram data file at Variogram_File_Name (numbers in the invariant format).
    // Loading raises Exception on a short file or a bad lag line.
    bool Save_Variodata();
    bool Load_Variodata();

    // Average nearest and farthest horizontal spacing from each point to the later points
    // (points with fewer than two distinct distances do not count); false when no point counts.
    bool Compute_Average_Point_Spacings(double& average_minimum, double& average_maximum);

    // Ordinary kriging of one node from the first Neighbors entries of Pts (1..64, more are
    // ignored). Raises EKriging_Matrix when the system is singular; a system whose scaled
    // variance exceeds 10 gives the inverse-distance-squared mean (2D) or the null (3D).
    double Krig_2D_Node(double Node_X, double Node_Y, int VarioType, int Neighbors, const TXyzDist* Pts) const;
    double Krig_3D_Node(double Node_X, double Node_Y, double Node_Z, int VarioType, int Neighbors,
                        const TXyzgDist* Pts) const;

    // The weights and, last, the Lagrange multiplier of the ordinary kriging system
    // [C 1; 1' 0] (w, mu) = (r, 1) for n (1..64) neighbours, C n x n with row stride 65: by a
    // Cholesky of C and the Lagrange step, or by the LU of the whole system with full pivoting
    // when C is not clearly positive definite (or Use_LU), which raises EKriging_Matrix as
    // Matrix_Invert does. W holds n + 1 values; true when the Cholesky served.
    static bool Solve_Kriging_System(const double* C, const double* r, int n, double* W, bool Use_LU = false);
    // Direction of an XY offset folded into [0, 180) degrees from north (90 when nearly east-west).
    static double Offset_Direction(double dx, double dy);
    // Inverse and determinant of the n x n matrix A (row stride 65) by LU decomposition with
    // full pivoting; raises EKriging_Matrix "Matrix is singular or has a zero row/column,
    // cannot be inverted." when no non-zero pivot is left, "Matrix is singular or close to
    // singular" when a pivot falls below Pivot_Tolerance of the largest.
    static void Matrix_Invert(const double* A, int n, double& det, double* inverse);
    // C = A x B (rows x inner times inner x cols), row stride 65.
    static void Matrix_Multiply(const double* A, const double* B, int rows, int inner, int cols, double* C);

    static const char* const Variogram_Names[8];

private:
    // The points before pre-gridding, to a temporary binary point file.
    void Save_Original_Points() const;
    bool Replace_Z_Values_With_Gridded_Values(double average_minimum);
    bool Replace_G_Values_With_Modeled_Values(double average_minimum);
    double Objective(int VarioType, double* p);
    void Read_Lag(int index);
};

// The inverse-distance-squared mean of the neighbours' values; the value of the first
// neighbour at distance 0 when there is one.
double Inverse_Distance_Fallback(const TXyzDist* Pts, int Neighbors);
