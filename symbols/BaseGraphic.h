#pragma once
// The vector elements of a fill pattern: polylines, polygons, ellipses and rectangles in
// design units (integers, y growing upward; the designer's frame is 1500 by 1500). Each
// element draws itself onto its owner pattern's painter, with the owner's colour and line
// factor, into a tile rectangle; the designer uses the hit tests, handles, snapping and
// selection tests. Every element has an XML form (LINE, POLY, CIRCLE, RECT) inside a pattern
// node. Main thread only: smoothed polygons share one outline buffer.

#include "symbols/Symbols_Support.h"

#include <QPoint>

#include <pugixml.hpp>

#include <vector>

class QPainter;
class TPatternLst;

enum TGx { gxLine, gxCircle, gxRect, gxPoly };

using TPoints = std::vector<QPoint>;

// Brush styles of the elements: solid and clear are what the program sets; 2 to 7 are the
// hatch styles (horizontal, vertical, forward and backward diagonal, cross, diagonal cross).
inline constexpr int fsSolid = 0;
inline constexpr int fsClear = 1;

class TBaseGraphic {
public:
    // The owner may be null while an element is built for a list that is filled afterwards.
    explicit TBaseGraphic(TPatternLst* AnOwner);
    virtual ~TBaseGraphic() = default;
    TBaseGraphic(const TBaseGraphic&) = delete;
    TBaseGraphic& operator=(const TBaseGraphic&) = delete;

    TPoints FVertices;
    bool FSelected = false;
    // What the last hit test grabbed: a vertex index (lines, polygons) or a corner number
    // (circles, rectangles).
    int SelectVtx = 0;
    TGx gType = gxLine;
    TPatternLst* Owner = nullptr;
    // Pen width in units of the owner's LineFactor.
    int LineWidth = 1;
    int FillStyle = fsClear;

    // The index must lie in 0 .. VCount() - 1.
    QPoint Vertices(int Index) const { return FVertices[Index]; }
    void SetVertices(int Index, const QPoint& p) { FVertices[Index] = p; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    int VCount() const { return static_cast<int>(FVertices.size()); }
    // (-1, -1, -1, -1) for an element without vertices.
    TDesign_Rect BoundsRect() const;

    // Appends a vertex, grows the owner's extent, returns the vertex's index.
    int AddPoint(const QPoint& XY);
    // The owner's Size becomes the component-wise maximum of Size and XY.
    void UpdateSize(const QPoint& XY);
    TPoints& VertexArray() { return FVertices; }
    void Move(int dx, int dy);
    // Index of the nearest vertex (first on equal distance); -1 when none lies within MaxDist.
    int FindPoint(int X, int Y, int MaxDist) const;
    // True when a corner of either rectangle lies inside the other (borders included).
    static bool RectIntersect(const TDesign_Rect& a, const TDesign_Rect& b);

    // Red 8 by 8 handles around the given device points.
    virtual void DrawHandles(const TPoints& points);
    // -1 miss, 0 body, else a corner (1 lower-left, 2 upper-left, 3 upper-right, 4 lower-right)
    // or, for lines and polygons, the vertex index + 1. Sets SelectVtx.
    virtual int Hit(int X, int Y);
    // aRect in design units, upward convention; equal corners stand for one point.
    virtual bool InsideRect(const TDesign_Rect& aRect);
    virtual void Resize(int dx, int dy, bool Snap) = 0;
    // aRect in the tile form of TPatternLst::ScaleVertices.
    virtual void Draw(const TRect& aRect, bool Designer) = 0;
    // Reads the element's children; false when fewer than two vertices result. Numbers that do
    // not read raise EConvertError.
    virtual bool Load(const pugi::xml_node& sNode) = 0;
    // Appends the element as a new child of sNode.
    virtual bool Save(pugi::xml_node& sNode) = 0;

protected:
    QPainter* Painter() const;
    // Pen: the owner's foreground, LineWidth × LineFactor wide (0: one pixel), solid.
    void Apply_Pen(QPainter* p) const;
    // Brush: the owner's foreground in FillStyle.
    void Apply_Brush(QPainter* p) const;
    TPoints Mapped(const TRect& aRect, bool Designer) const;
    void Read_Vertices(const pugi::xml_node& node);
    void Write_Vertices(pugi::xml_node& node) const;
};

class TPatLine : public TBaseGraphic {
public:
    explicit TPatLine(TPatternLst* AnOwner);

    // Points of the last smoothed polygon outline.
    int SegCnt = 0;
    // The designer's last placed point (device pixels) while the element is drawn.
    QPoint LastDesignPt;
    bool CatMull = false;

    void DrawHandles(const TPoints& points) override;
    int Hit(int X, int Y) override;
    bool InsideRect(const TDesign_Rect& aRect) override;
    void Resize(int dx, int dy, bool Snap) override;
    void Draw(const TRect& aRect, bool Designer) override;
    bool Load(const pugi::xml_node& sNode) override;
    bool Save(pugi::xml_node& sNode) override;
    // Catmull-Rom through three or more device points, one 11-point polyline per segment.
    virtual void DrawSmoothed(QPainter* Canvas, const TPoints& points);
};

class TPatPoly : public TPatLine {
public:
    explicit TPatPoly(TPatternLst* AnOwner);

    QPoint FirstDesignPt;

    bool InsideRect(const TDesign_Rect& aRect) override;
    void Draw(const TRect& aRect, bool Designer) override;
    bool Load(const pugi::xml_node& sNode) override;
    bool Save(pugi::xml_node& sNode) override;
    // The closed smoothed outline, built in the shared buffer and drawn as one polygon.
    void DrawSmoothed(QPainter* Canvas, const TPoints& points) override;
};

// Vertex 0 and vertex 1 are opposite corners of the box.
class TPatCircle : public TBaseGraphic {
public:
    explicit TPatCircle(TPatternLst* AnOwner);

    void Resize(int dx, int dy, bool Snap) override;
    // The ellipse inscribed in the mapped box. The box scales with the tile, so a circle keeps
    // its size on paper at every resolution.
    void Draw(const TRect& aRect, bool Designer) override;
    bool Load(const pugi::xml_node& sNode) override;
    bool Save(pugi::xml_node& sNode) override;
    // Vertex 0 becomes the lower-left corner, vertex 1 the upper-right one.
    void AdjustVertices();
};

class TPatRect : public TPatCircle {
public:
    explicit TPatRect(TPatternLst* AnOwner);

    void Draw(const TRect& aRect, bool Designer) override;
    bool Save(pugi::xml_node& sNode) override;
};

// One uniform Catmull-Rom point (tension 0.5) between B and C at t, rounded half to even.
QPoint Catmull_Rom_Point(const QPoint& A, const QPoint& B, const QPoint& C, const QPoint& D, double t);

// The shared outline buffer of smoothed polygons: its capacity in points (549 at start), and
// its release at shut-down (the capacity returns to 549).
int Pattern_Smoothing_Capacity();
void Release_Pattern_Smoothing_Buffer();
