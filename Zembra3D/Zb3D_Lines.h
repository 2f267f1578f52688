#pragma once
// The vector items of a scene: T3DLine (one segment, "LINE"), T3DPolyline (a connected line,
// "POLYLINE"), T3DLines (separate segments from point pairs, "LINES") and T3DPolygon (a
// filled planar polygon with one normal per vertex, "POLYGON"). Pen styles other than solid
// draw with an OpenGL stipple pattern (Line_Stipple_Pattern) scaled by the render scale.
// Polylines and segment lists keep their transparency in their element like the other items.
// A line reads with both end points; a polyline needs 2 points, a segment list an even number
// of at least 2, a polygon 3.

#include "Zembra3D/Zb3DTypes.h"

// Solid FFFF, dash FF00, dot 1010, dash-dot F010, dash-dot-dot F088, any other style 0000.
std::uint16_t Line_Stipple_Pattern(int LineStyle);

class T3DLine : public T3DBase {
public:
    T3DLine(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    T3DColor Color{0, 0, 0, 1};
    TVector3 v0{}, v1{};
    float Thickness = 1;
    std::uint8_t LineStyle = 0;
};

class T3DPolyline : public T3DBase {
public:
    T3DPolyline(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    int Count() const { return static_cast<int>(Data.size()); }

    T3DColor Color{0, 0, 0, 1};
    std::vector<TVector3> Data;
    std::uint8_t LineStyle = 0;
    float Thickness = 1.5f;

protected:
    void Draw_Strip(TDrawBase* dObj, TDrawMode DrawMode, std::uint32_t mode, const char* label);
    void Write_Points(std::ostream& F, int Level, bool Enabled, const char* tag, bool with_thickness);
};

class T3DLines : public T3DPolyline {
public:
    using T3DPolyline::T3DPolyline;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
};

class T3DPolygon : public T3DPolyline {
public:
    using T3DPolyline::T3DPolyline;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    // One downward unit normal per point, from the point and its two neighbours (closing
    // around the ends).
    void CalculateNormals();

    std::vector<TFVector3> Normals;
};
