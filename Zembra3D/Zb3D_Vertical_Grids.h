#pragma once
// Upright grid panels: T3DVerticalGrid ("VERTGRID") shows a grid model standing between two
// corners (the grid's X axis runs along the panel from the first corner to the second, its Y
// axis upward from the base elevation of the second corner to the top elevation of the first);
// T3DVerticalColorGrid ("COLORFENCE") is such a panel whose node values are 24-bit colours, with
// a colour filter that keeps (Include) or hides the nodes within a tolerance of a chosen colour
// (ToleranceRange percent of 422 distance units on the 0..255 scale).
//
// The flat grid's triangles (built in grid X/Y) are mapped onto the panel; the panel's normal is
// horizontal. A panel needs two nodes in each direction and a grid of some width and spacing:
// one row or one column is refused with a message and draws nothing (its element is still
// written back). Points are in GL axes (X east, Y up, Z north).

#include "Zembra3D/Zb3D_Grids.h"

class T3DVerticalGrid : public T3DFlatGrid {
public:
    using T3DFlatGrid::T3DFlatGrid;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    void PrepareReport(std::vector<std::string>& Text, int dec) override;
    // The values, then the panel steps and normal.
    void ReadModel() override;
    void UpdateGridColors() override;

    // The first two readable VERTEX_3D children: p0, then p1; true when both were read.
    bool XMLCorners(pugi::xml_node PXNode);
    // TriList from grid X/Y to east and north on the panel, the elevations into TriZList.
    void MapTriList();
    // Node (i, j) on the panel, GL order.
    TVector3 Node_Position(int i, int j) const;
    // The panel has two nodes each way and a width to map: anything else is refused.
    bool Panel_Valid() const { return PanelValid; }

    void DrawSmooth(TDrawBase* dObj);
    void DrawBands(TDrawBase* dObj);
    void DrawWire(TDrawBase* dObj);
    void DrawPoints(TDrawBase* dObj) override;

    double xinc = 0, yinc = 0, zinc = 0;
    TFVector3 Normal{0, 0, 0};
    TTriZList TriZList;
    TVector3 p0{0, 0, 0}, p1{0, 0, 0};
    double Height = 0;

protected:
    bool XMLReadOwnChild(pugi::xml_node c) override;
    void XMLWriteBeforeTransparency(pugi::xml_node) const override {}
    void XMLWriteAfterOutline(pugi::xml_node e) const override;

private:
    bool PanelValid = false;
};

class T3DVerticalColorGrid : public T3DVerticalGrid {
public:
    using T3DVerticalGrid::T3DVerticalGrid;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // The node colours from their values and the colour filter; no triangles.
    void UpdateGridColors() override;

    // An unchanged colour changes nothing.
    void SetSelectColor(TColor Value);
    TColor SelectColor() const { return FSelectColor; }

    TColor FSelectColor = 0;
    T3DColor FColor3D{0, 0, 0, 1};
    bool FInclude = true;
    std::int32_t FToleranceRange = 0;
    bool FColorFilter = false;
};
