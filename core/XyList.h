#pragma once
// Stream-backed lists: fixed-size little-endian records stored back to back in a
// TVNMemoryStream, record n at byte n * record size, no header. Records are appended with Add,
// read in sequence with Next, or read and overwritten by number with Load and Save; the count
// is the stream size divided by the record size. Each list keeps the running extents of what
// was added (null values, -1e27, are stored but never widen an extent).
//
//   TRealList      8 bytes   one double
//   TXyList       16 bytes   X, Y
//   TTriangleList 72 bytes   P1, P2, P3 (X, Y, Z each), vertices in ascending Z
//
// One position is shared by all operations of a list. Add always appends at the end, wherever
// Load, Next or Save left the position. Load and Next at or past the end read nothing. Not
// locked: one thread at a time.

#include "core/TypeDefs.h"
#include "core/VNMemoryStream.h"

#include <cstdint>
#include <utility>

// A stream-backed list whose record count descendants define.
class TItemList : public TVNMemoryStream {
public:
    using TVNMemoryStream::TVNMemoryStream;

    // Empties the stream.
    virtual void Clear();
    // Record count; raises EAbstractError here.
    virtual std::int32_t Population() const;
    // This list becomes a byte copy of Src read from Src's position (which must be its start;
    // fewer bytes left raise EReadError). True when all of Src's bytes were copied.
    bool Copy(TItemList& Src);
};

class TRealList : public TVNMemoryStream {
public:
    TRealList();

    void Clear();
    std::int32_t Population() const;
    void Add(double r);
    // Overwrites record Rec_Num (or writes it past the end); the extents stay.
    void Save(std::int32_t Rec_Num, double r);
    double Load(std::int32_t Rec_Num);
    // False, r untouched, when there is no such record.
    bool Load(std::int32_t Rec_Num, double& r);
    double Next();
    bool Next(double& r);

    double Min = 1e27;
    double Max = -1e27;
};

class TXyList : public TVNMemoryStream {
public:
    TXyList();

    void Clear();
    std::int32_t Population() const;
    void Add(const xy_type& Pt);
    void Save(std::int32_t Rec_Num, const xy_type& Pt);
    xy_type Load(std::int32_t Rec_Num);
    bool Load(std::int32_t Rec_Num, xy_type& Pt);
    xy_type Next();
    bool Next(xy_type& Pt);

    // Appends point 0 unless the last point is already the same point (within 1e-7).
    void Close_Polygon();
    // Area of the polygon, closed or not; independent of its direction.
    double Area();
    // Extents recomputed from every point.
    void Compute_Range();
    // 0 outside, 1 inside, 2 on a vertex (within 1e-7 per coordinate), 3 on an edge (a foot
    // distance that Distance_2D counts as 0, that is below about 3e-4). Inside or outside is
    // the even-odd rule with edges taken half-open in Y. Closes the polygon.
    int Inside(const xy_type& Point);
    // Clips the segment against the polygon, moving the ends that lie outside onto the
    // crossings found in edge order. False when nothing of the segment is inside.
    bool Clip_Line(xy_type& P1, xy_type& P2);
    // The records nearest to the corners of the current extents.
    void Determine_Corners();

    double X_Min = 1e27, X_Max = -1e27, Y_Min = 1e27, Y_Max = -1e27;
    std::int32_t sw = 0, nw = 0, ne = 0, se = 0;
    const std::int32_t Rec_Size = 16;

private:
    TXYArray Points();
};

// The corners in ascending Z, as a triangle list stores them (equal values keep their order).
inline void Order_By_Z(xyz_type& P1, xyz_type& P2, xyz_type& P3)
{
    if (P1.Z > P2.Z) std::swap(P1, P2);
    if (P1.Z > P3.Z) std::swap(P1, P3);
    if (P2.Z > P3.Z) std::swap(P2, P3);
}

class TTriangleList : public TItemList {
public:
    TTriangleList(const std::string& UnitName, const std::string& MethodName);

    void Clear() override;
    std::int32_t Population() const override;
    // Nothing is added when a Z is null; the vertices are stored in ascending Z.
    void Add(xyz_type P1, xyz_type P2, xyz_type P3);
    void Add(const triangle_item_type& Triangle);
    triangle_item_type Load(std::int32_t Rec_Num);
    bool Load(std::int32_t Rec_Num, triangle_item_type& Triangle);
    triangle_item_type Next();
    bool Next(triangle_item_type& Triangle);
    // Raises ERangeError "Triangle index %d out of range".
    void Delete(std::int32_t Index);
    // X and Y extents from every triangle; Z extents stay. Rewinds.
    void UpdateMinMax();
    // Raises EArgumentOutOfRangeException "SetAt: index out of range"; extents stay.
    void Replace(std::int32_t Index, xyz_type P1, xyz_type P2, xyz_type P3);
    void Translate(double Delta_X, double Delta_Y);

    double X_Min = 1e27, X_Max = -1e27, Y_Min = 1e27, Y_Max = -1e27, Z_Min = 1e27, Z_Max = -1e27;
};
