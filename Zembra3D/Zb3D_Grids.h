#pragma once
// The grid surfaces: T3DFlatGrid ("FLATGRID"), the grid laid out level at one Elevation and
// coloured by its node values, and T3DElevGrid ("ELEVGRID"), the grid in relief, each node value
// being both its elevation and its colour value. Both store the triangles of a filled surface
// turned so that their normal (P0 - P1) x (P1 - P2) points up, dropping those whose area times
// TriCutoff is within 1e-7 of zero, and split a fan triangle at the bounds of the colour
// classes it spans so that every piece lies in one class. They draw through TDrawBase only
// (state the OpenGL view alone needs is set while a context is current).

#include "Zembra3D/Zb3D_Base_Grid.h"

#include <ostream>

class T3DFlatGrid : public T3DBaseGrid {
public:
    using T3DBaseGrid::T3DBaseGrid;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void UpdateDim(TWorldDim& Dim) override;
    void PrepareReport(std::vector<std::string>& Text, int dec) override;
    // A negative class stores nothing.
    void AddTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                     double v2, int ColorIndex) override;
    void SplitTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                       double v2) override;
    void UpdateGridColors() override;

    void DrawSmooth(TDrawBase* dObj);
    void DrawBands(TDrawBase* dObj);
    void DrawWire(TDrawBase* dObj);
    void DrawPoints(TDrawBase* dObj) override;

    float Elevation = 0;

protected:
    bool XMLReadOwnChild(pugi::xml_node c) override;
    void XMLWriteBeforeTransparency(pugi::xml_node e) const override;
    void OutlineBox(double (&lo)[3], double (&hi)[3]) const override;
};

struct TTriZDouble {
    double z0, z1, z2;
};
using TTriZList = std::vector<TTriZDouble>;

class T3DElevGrid : public T3DBaseGrid {
public:
    using T3DBaseGrid::T3DBaseGrid;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    void PrepareReport(std::vector<std::string>& Text, int dec) override;
    void AddTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                     double v2, int ColorIndex) override;
    void BuildTriList() override;
    void SplitTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                       double v2) override;
    // The values, then the node normals; a failure of the normals is shown and leaves
    // NormalsLoaded false.
    void ReadModel() override;
    void UpdateGridColors() override;

    // The unit normal of every node from the triangles around it ((1, 1, 1) where none is).
    void CalculateNormals();
    void DrawSmooth(TDrawBase* dObj);
    void DrawBands(TDrawBase* dObj);
    void DrawWire(TDrawBase* dObj);
    void DrawPoints(TDrawBase* dObj) override;

    // [XNodes][YNodes], x outer.
    std::vector<TVector3> Normals;
    bool NormalsLoaded = false;
    TTriZList TriZList;
};
