#pragma once
// TInteger_Delaunay: the Delaunay triangulation of integer points (in practice node columns
// and rows of a solid) by incremental insertion with circumcircle tests. Circumcentres are
// snapped to whole numbers and radii kept as doubles, so the result is Delaunay up to that
// snapping. Entries 0..2 of Pts are the enclosing triangle; the caller's points start at 3.
//
// The enclosing triangle holds a disc wide enough to contain the circumcircle of every lattice
// triangle the points can form, so no triangle along the hull is lost to its corners.

#include <cstdint>
#include <vector>

struct TInt_Point {
    std::int32_t X = 0, Y = 0;
};

struct TTriplet {
    std::int32_t V1 = 0, V2 = 0, V3 = 0;  // ascending indices into Pts
    double CCx = 0, CCy = 0, CCr = 0;
};

class TInteger_Delaunay {
public:
    TInteger_Delaunay();
    void Add_Control_Point(std::int32_t X, std::int32_t Y);
    // True when at least one triangle results; false for fewer than three points or points on
    // one row or one column.
    bool Process();

    std::vector<TInt_Point> Pts;
    std::vector<TTriplet> Triplets;

private:
    void Add_Triangle(int a, int b, int c);
};
