#pragma once
// Surface items made of triangles: T3DTriangle ("TRIANGLE"), flat or, with a thickness, a slab
// of top, bottom and three side faces; T3DTriangleList ("TRI_LIST"), points drawn as triangle
// strips broken wherever a point has no elevation (at or below -9.99999e26). Both draw their
// stored colour (black stays black), and their normals come from their points (CreateNormal,
// CreateNormals, which the scene reader calls after a successful read). The pass test applies
// only in the OpenGL view: export back-ends get them in whatever pass they draw.

#include "Zembra3D/Zb3DTypes.h"

class T3DTriangle : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // The unit normal through corners 1, 2 and 0, not turned.
    void CreateNormal();

    TFVector3 Normal{0, 0, 0};
    T3DColor Color{0, 0, 0, 1};
    TVector3 v0{}, v1{}, v2{};
    float Thickness = 0;
};

class T3DTriangleList : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // One normal per point, by groups of four points and the remainder.
    void CreateNormals();
    int Count() const { return static_cast<int>(Data.size()); }

    std::vector<TVector3> Normals;
    T3DColor Color{0, 0, 0, 1};
    std::vector<TVector3> Data;
};
