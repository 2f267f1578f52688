#include "core/XyList.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/List_Errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(sizeof(xy_type) == 16, "an xy record is two doubles");
static_assert(sizeof(triangle_item_type) == 72, "a triangle record is nine doubles");

namespace {

std::int64_t Offset_Of(std::int32_t rec, std::int64_t size)
{
    if (rec < 0)
        throw ERangeError("Record number " + std::to_string(rec) + " out of range");
    return static_cast<std::int64_t>(rec) * size;
}

// Reads one record at the position; false (record untouched) when it is not all there.
template <typename T>
bool Read_Record(TStream& s, T& rec)
{
    T tmp;
    const std::int64_t pos = s.Position();
    if (s.Size() - pos < static_cast<std::int64_t>(sizeof(T))) {
        // Whatever is left is consumed, as a short read would.
        s.Seek(0, TSeekOrigin::soEnd);
        return false;
    }
    s.ReadBuffer(&tmp, sizeof(T));
    rec = tmp;
    return true;
}

template <typename T>
bool Load_Record(TStream& s, std::int32_t rec_num, T& rec)
{
    if (rec_num < 0)
        return false;
    s.SetPosition(static_cast<std::int64_t>(rec_num) * static_cast<std::int64_t>(sizeof(T)));
    return Read_Record(s, rec);
}

} // namespace

// ------------------------------------------------------------ TItemList

void TItemList::Clear() { TMemoryStream::Clear(); }

std::int32_t TItemList::Population() const { throw EAbstractError("Abstract Error"); }

bool TItemList::Copy(TItemList& Src)
{
    const std::int64_t from = Src.Position();
    const std::int64_t total = Src.Size();
    SetSize(total);
    SetPosition(0);
    // One pass over the bytes; fewer than the whole list left to read raise as a read would.
    if (total - from < total) throw EReadError("Stream read error");
    if (total > 0) std::memcpy(Memory(), Src.Memory() + from, static_cast<size_t>(total));
    Src.SetPosition(from + total);
    SetPosition(total);
    return true;
}

// ------------------------------------------------------------ TRealList

TRealList::TRealList() : TVNMemoryStream("MetaLst", "TRealList.Create") {}

void TRealList::Clear()
{
    TMemoryStream::Clear();
    Init_Real_Range(Min, Max);
}

std::int32_t TRealList::Population() const { return static_cast<std::int32_t>(Size() / 8); }

void TRealList::Add(double r)
{
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(&r, sizeof r);
    Update_Real_Range(Min, Max, r);
}

void TRealList::Save(std::int32_t Rec_Num, double r)
{
    SetPosition(Offset_Of(Rec_Num, 8));
    WriteBuffer(&r, sizeof r);
}

double TRealList::Load(std::int32_t Rec_Num)
{
    double r = 0;
    Load(Rec_Num, r);
    return r;
}

bool TRealList::Load(std::int32_t Rec_Num, double& r) { return Load_Record(*this, Rec_Num, r); }

double TRealList::Next()
{
    double r = 0;
    Next(r);
    return r;
}

bool TRealList::Next(double& r) { return Read_Record(*this, r); }

// ------------------------------------------------------------ TXyList

TXyList::TXyList() : TVNMemoryStream("MetaLst", "TxyList.Create") {}

void TXyList::Clear()
{
    TMemoryStream::Clear();
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
}

std::int32_t TXyList::Population() const { return static_cast<std::int32_t>(Size() / Rec_Size); }

void TXyList::Add(const xy_type& Pt)
{
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(&Pt, Rec_Size);
    Update_Real_Range(X_Min, X_Max, Pt.X);
    Update_Real_Range(Y_Min, Y_Max, Pt.Y);
}

void TXyList::Save(std::int32_t Rec_Num, const xy_type& Pt)
{
    SetPosition(Offset_Of(Rec_Num, Rec_Size));
    WriteBuffer(&Pt, Rec_Size);
}

xy_type TXyList::Load(std::int32_t Rec_Num)
{
    xy_type p{0, 0};
    Load(Rec_Num, p);
    return p;
}

bool TXyList::Load(std::int32_t Rec_Num, xy_type& Pt) { return Load_Record(*this, Rec_Num, Pt); }

xy_type TXyList::Next()
{
    xy_type p{0, 0};
    Next(p);
    return p;
}

bool TXyList::Next(xy_type& Pt) { return Read_Record(*this, Pt); }

TXYArray TXyList::Points()
{
    TXYArray v(static_cast<size_t>(Population()));
    if (!v.empty())
        std::memcpy(v.data(), Memory(), v.size() * sizeof(xy_type));
    return v;
}

void TXyList::Close_Polygon()
{
    const std::int32_t n = Population();
    if (n == 0)
        return;
    const xy_type first = Load(0);
    const xy_type last = Load(n - 1);
    if (Same_XY(first, last))
        return;
    Save(n, first);
}

double TXyList::Area()
{
    const std::int32_t n = Population();
    if (n == 0)
        return 0;
    const xy_type first = Load(0);
    xy_type prev = first;
    double sum = 0;
    for (std::int32_t i = 1; i < n; ++i) {
        const xy_type cur = Next();
        sum += (prev.X + cur.X) * (prev.Y - cur.Y);
        prev = cur;
    }
    sum += (prev.X + first.X) * (prev.Y - first.Y);
    return std::fabs(sum) / 2;
}

void TXyList::Compute_Range()
{
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
    SetPosition(0);
    xy_type p{0, 0};
    while (Next(p)) {
        Update_Real_Range(X_Min, X_Max, p.X);
        Update_Real_Range(Y_Min, Y_Max, p.Y);
    }
}

int TXyList::Inside(const xy_type& Point)
{
    Close_Polygon();
    Compute_Range();
    if (X_Min > Point.X || Point.X > X_Max || Y_Min > Point.Y || Point.Y > Y_Max)
        return 0;
    const TXYArray v = Points();
    const int n = static_cast<int>(v.size());
    // After closing, the last record repeats the first; a single point is its own vertex.
    const int last_vertex = n == 1 ? 0 : n - 2;
    for (int i = 0; i <= last_vertex; ++i)
        if (Same_XY(v[i], Point))
            return 2;
    for (int i = 0; i + 1 < n; ++i) {
        xy_type foot{0, 0};
        if (Segment_Perpendicular_Foot(v[i], v[i + 1], Point, foot) && Near_Zero(XY_Distance(Point, foot), 1e-7))
            return 3;
    }
    // Crossings of the ray to the right, each edge taken half-open in Y, so that a ray through
    // a vertex or along a horizontal edge counts the boundary exactly as often as it crosses.
    bool odd = false;
    for (int i = 0; i + 1 < n; ++i) {
        const xy_type& a = v[i];
        const xy_type& b = v[i + 1];
        if ((a.Y <= Point.Y && Point.Y < b.Y) || (b.Y <= Point.Y && Point.Y < a.Y)) {
            const double x = a.X + (Point.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
            if (x > Point.X)
                odd = !odd;
        }
    }
    return odd ? 1 : 0;
}

bool TXyList::Clip_Line(xy_type& P1, xy_type& P2)
{
    Close_Polygon();
    const int s1 = Inside(P1), s2 = Inside(P2);
    if (s1 != 0 && s2 != 0)
        return true;
    if (s1 == 0 && (s2 == 2 || s2 == 3))
        return false;
    const TXYArray v = Points();
    bool found = false;
    xy_type F{0, 0}, L{0, 0};
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        double ix = 0, iy = 0;
        if (Segment_Intersection(v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y, P1.X, P1.Y, P2.X, P2.Y, ix, iy)) {
            if (!found)
                F = {ix, iy};
            L = {ix, iy};
            found = true;
        }
    }
    if (!found)
        return false;
    if (s1 == 0 && s2 == 0) {
        P1 = F;
        P2 = L;
    } else if (s1 == 0) {
        P1 = F;
    } else {
        P2 = L;
    }
    return true;
}

void TXyList::Determine_Corners()
{
    const TXYArray v = Points();
    if (v.empty())
        return;
    const xy_type corners[4] = {{X_Min, Y_Min}, {X_Min, Y_Max}, {X_Max, Y_Max}, {X_Max, Y_Min}};
    std::int32_t* fields[4] = {&sw, &nw, &ne, &se};
    for (int c = 0; c < 4; ++c) {
        double best = 1e27;
        for (size_t i = 0; i < v.size(); ++i) {
            const double d = XY_Distance(v[i], corners[c]);
            if (d < best) {
                best = d;
                *fields[c] = static_cast<std::int32_t>(i);
            }
        }
    }
}

// ------------------------------------------------------------ TTriangleList

TTriangleList::TTriangleList(const std::string& UnitName, const std::string& MethodName)
    : TItemList(UnitName, MethodName)
{
}

void TTriangleList::Clear()
{
    TItemList::Clear();
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
    Init_Real_Range(Z_Min, Z_Max);
}

std::int32_t TTriangleList::Population() const { return static_cast<std::int32_t>(Size() / 72); }

void TTriangleList::Add(xyz_type P1, xyz_type P2, xyz_type P3)
{
    if (P1.Z <= No_Data_Limit || P2.Z <= No_Data_Limit || P3.Z <= No_Data_Limit)
        return;
    Order_By_Z(P1, P2, P3);
    const triangle_item_type t{P1, P2, P3};
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(&t, sizeof t);
    for (const xyz_type* p : {&P1, &P2, &P3}) {
        Update_Real_Range(X_Min, X_Max, p->X);
        Update_Real_Range(Y_Min, Y_Max, p->Y);
        Update_Real_Range(Z_Min, Z_Max, p->Z);
    }
}

void TTriangleList::Add(const triangle_item_type& Triangle) { Add(Triangle.P1, Triangle.P2, Triangle.P3); }

triangle_item_type TTriangleList::Load(std::int32_t Rec_Num)
{
    triangle_item_type t{};
    Load(Rec_Num, t);
    return t;
}

bool TTriangleList::Load(std::int32_t Rec_Num, triangle_item_type& Triangle)
{
    return Load_Record(*this, Rec_Num, Triangle);
}

triangle_item_type TTriangleList::Next()
{
    triangle_item_type t{};
    Next(t);
    return t;
}

bool TTriangleList::Next(triangle_item_type& Triangle) { return Read_Record(*this, Triangle); }

void TTriangleList::Delete(std::int32_t Index)
{
    const std::int32_t n = Population();
    if (Index < 0 || Index >= n)
        throw ERangeError("Triangle index " + std::to_string(Index) + " out of range");
    std::uint8_t* m = Memory();
    const size_t at = static_cast<size_t>(Index) * 72;
    std::memmove(m + at, m + at + 72, static_cast<size_t>(n - Index - 1) * 72);
    SetSize(Size() - 72);
    UpdateMinMax();
}

void TTriangleList::UpdateMinMax()
{
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
    SetPosition(0);
    triangle_item_type t{};
    while (Next(t))
        for (const xyz_type* p : {&t.P1, &t.P2, &t.P3}) {
            Update_Real_Range(X_Min, X_Max, p->X);
            Update_Real_Range(Y_Min, Y_Max, p->Y);
        }
    SetPosition(0);
}

void TTriangleList::Replace(std::int32_t Index, xyz_type P1, xyz_type P2, xyz_type P3)
{
    if (Index < 0 || Index >= Population())
        throw EArgumentOutOfRangeException("SetAt: index out of range");
    Order_By_Z(P1, P2, P3);
    const triangle_item_type t{P1, P2, P3};
    SetPosition(static_cast<std::int64_t>(Index) * 72);
    WriteBuffer(&t, sizeof t);
}

void TTriangleList::Translate(double Delta_X, double Delta_Y)
{
    const std::int32_t n = Population();
    for (std::int32_t i = 0; i < n; ++i) {
        triangle_item_type t{};
        Load(i, t);
        for (xyz_type* p : {&t.P1, &t.P2, &t.P3}) {
            p->X += Delta_X;
            p->Y += Delta_Y;
        }
        SetPosition(static_cast<std::int64_t>(i) * 72);
        WriteBuffer(&t, sizeof t);
    }
    X_Min += Delta_X;
    X_Max += Delta_X;
    Y_Min += Delta_Y;
    Y_Max += Delta_Y;
}
