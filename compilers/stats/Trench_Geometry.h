#pragma once
// TTrenchGeometry: an excavation trench as the union of straight centerline segments swept by a
// trapezoidal cross-section (bottom Width, vertical Depth below the ground, side Slope as
// horizontal run per unit of depth; 0 for vertical walls). Ends and joins are rounded, since
// the plan distance to the centerline is the smallest distance to any closed segment, and
// overlapping segments are one region. The ground is not part of the geometry: the caller
// hands a TTrenchSurface to every query.
//
// Failures raise EArgumentException with the user's message; a failing AddSegment changes
// nothing, and Bounds and Fraction have no side effects. Queries are const and may run on
// several threads at once when the surface allows it.

#include <cstdint>
#include <vector>

// Neither NaN nor infinite and above the no-data limit (-1e27 is no value).
bool Is_Finite_Value(double Value);

struct TTrenchSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The ground elevation at a plan point; false where the surface does not cover it. Called from
// worker threads.
class TTrenchSurface {
public:
    virtual ~TTrenchSurface() = default;
    virtual bool TryGetZ(double X, double Y, double& Z) const = 0;
};

class TTrenchGeometry {
public:
    std::vector<TTrenchSegment> Segments;
    double Width = 0;
    double Depth = 0;
    double Slope = 0;

    // Raises "Trench coordinates must be valid finite numbers." or "A trench segment has zero
    // length.".
    void AddSegment(double X1, double Y1, double X2, double Y2);
    int Count() const { return static_cast<int>(Segments.size()); }

    // Plan box including the rounded ends. Raises "Define trench segments, positive
    // width/depth, and a nonnegative side slope." or "Trench dimensions are too large.".
    void Bounds(double& XLo, double& YLo, double& XHi, double& YHi) const;

    // Share (0 to 1) of the voxel centred at (X, Y, Z) with sizes DX, DY, DZ inside the trench,
    // by point samples on a Samples^3 lattice (1, 3 or 5). ZLo and ZHi are the outer faces of
    // the caller's model, which must hold the ground and the trench floor at every plan sample
    // within reach of the walls.
    double Fraction(double X, double Y, double Z, double DX, double DY, double DZ, double ZLo, double ZHi,
                    int Samples, const TTrenchSurface& Surface) const;

    // The same samples for a whole column of Layers voxels, centres Z0, Z0 + DZ, ...: Quarters[k]
    // gets the sample sum of layer k in quarters (Fraction = Quarters[k] / 4 / Samples^3), so the
    // ground and the plan distances are asked once per column instead of once per voxel. Raises
    // what Fraction raises for the column's first voxel.
    void Column_Quarters(double X, double Y, double Z0, double DX, double DY, double DZ, int Layers, double ZLo,
                         double ZHi, int Samples, const TTrenchSurface& Surface, std::uint16_t* Quarters) const;

private:
    double CenterlineDistance(double X, double Y) const;
};

// The fraction of a column's quarter count, bit for bit what Fraction answers.
inline double Trench_Quarters_Fraction(std::uint16_t Quarters, int Samples)
{
    return (Quarters * 0.25) / static_cast<double>(Samples * Samples * Samples);
}
