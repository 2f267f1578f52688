#pragma once
// Iso-mesh hoops: a solid model cut by regularly spaced slices (horizontal, east-west,
// north-south), each slice contoured at one value through the four triangles of every cell,
// the contour chains smoothed and written into a scene as "POLYLINE" and "LINES" elements
// under the groups "Iso-Mesh" / "... Isolines". Free of Qt.

#include "core/TypeDefs.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Zb3D_Object;
struct TScene_Element;

// A chain of points with their near-fault flags.
class TPolyStream {
public:
    struct TPoly_Rec {
        double X = 0, Y = 0;
        bool Near_Fault = false;
    };
    void Start() { Recs.clear(); }
    void Add(double X, double Y, bool Near_Fault) { Recs.push_back({X, Y, Near_Fault}); }
    void Get(int Rec_Num, double& X, double& Y, bool& Near_Fault) const;
    // Takes Poly's points; Poly is left empty.
    void Copy(TPolyStream& Poly);
    int Counter() const { return static_cast<int>(Recs.size()); }
    // Running means of three; a closed chain (ends within 1e-6) stays closed.
    void Smooth(int Passes);
    // As Smooth, but a closed chain's first point moves only when it is near a fault.
    void Smooth_Faulted_Points(int Passes);

private:
    void Smooth_Passes(int Passes, bool Faulted);
    std::vector<TPoly_Rec> Recs;
};

// Start cell of an open contour.
struct TNode_loc {
    int Column = 0, Row = 0, Code = 0;
    bool Used = false;
};

enum TCellStatusTriangles : std::uint8_t { csEast = 1, csNorth = 2, csWest = 4, csSouth = 8 };

class THoop {
public:
    THoop(Zb3D_Object& Writer, const std::string& Model_Name) : Zb3D(Writer), solid_model_name(Model_Name) {}

    Zb3D_Object& Zb3D;
    std::string solid_model_name;
    double Contour_Level = 0;
    TColor contour_color = 0;
    std::int32_t contour_thickness = 0;
    std::int32_t smoothing_passes = 0;
    bool Plot_Horizontals = false;
    std::int32_t Horizontal_Spacing = 0;
    bool Plot_East_West = false;
    std::int32_t East_West_Spacing = 0;
    bool Plot_North_South = false;
    std::int32_t North_South_Spacing = 0;

    // True when the model loaded, whatever was drawn. A family switched on with a spacing
    // below 1 is refused with a warning line; the others are drawn.
    bool Contour_Solid();

    // ---- one slice (public for the tracing cases)
    struct TSlice {
        int X_Nodes = 0, Y_Nodes = 0;
        double X_Min = 0, Y_Min = 0, X_Spacing = 1, Y_Spacing = 1;
        std::vector<double> Values;  // x outer, y inner
        double& At(int i, int j) { return Values[static_cast<std::size_t>(i) * Y_Nodes + j]; }
        double At(int i, int j) const { return Values[static_cast<std::size_t>(i) * Y_Nodes + j]; }
    };
    // Contours the slice into the group; Orientation maps its points to the world. False when
    // the user asked to stop.
    bool Contour_Slice(TSlice& Slice, TScene_Element* Group);
    int Orientation = 1;
    double Slice_X = 0, Slice_Y = 0, Slice_Z = 0;

private:
    struct TPoint2 {
        double X, Y;
    };
    struct TCorner {
        double X, Y, V;
    };
    bool Crossed(double a, double b) const;
    // Traces triangle (code / 10) of the cell; the next code.
    int Trace_Triangle(int code, const TCorner (&c)[4], const TCorner& centre);
    // Traces the cell's triangles from code until the contour leaves the cell (code becomes the
    // exit code); false when it reaches a visited triangle.
    bool Trace_Cell(int i, int j, int& code, const TCorner (&c)[4], const TCorner& centre);
    void Add_Segment(const TPoint2& p, const TPoint2& q);
    void Flush(bool Closed);
    xyz_type World(const TPoint2& p) const;
    void Walk_Open(TNode_loc& start);
    void Walk_Closed(int i, int j, int code);
    bool Cell_Corners(int i, int j, TCorner (&c)[4]) const;

    const TSlice* Grid = nullptr;
    TScene_Element* Group_Elem = nullptr;
    std::vector<TPoint2> Vertices;
    std::vector<std::uint8_t> Status;
    std::vector<TNode_loc> Starting_Nodes;
    double Minimum_Segment_Length = 0;
    bool First_Segment = true;
    bool perimeter_nodes_equal = false;
    int Segments = 0;
    double Prev_X2 = 0, Prev_Y2 = 0;
    TPolyStream Poly1, Poly2;
    LType Line_Type{};
    std::mt19937_64 Jitter;
    std::uint8_t& Cell_Status(int i, int j) { return Status[static_cast<std::size_t>(i) * Grid->Y_Nodes + j]; }
};

// Reads the BLOCK_DIAGRAM ISOMESH_* settings and contours the model file into the writer.
bool Make_Iso_Mesh(const std::string& model_name, Zb3D_Object& writer);
