#pragma once
// T3DStratUnit ("STRATUNIT"): one stratigraphic unit between a top and a base surface on one
// lattice of nodes, drawn as points, a wire net, or solid top and base surfaces with side
// panels. Where the unit is not thicker than MinHeight it counts as pinched out: no surface or
// side is drawn there and its points and lines take the opacity MinTransp. On screen a unit of
// more than 40000 nodes may be thinned out by the zoom (Decimate).
//
// Readers trust nothing: an embedded grid must decode to exactly the doubles its header asks
// for (the text's length bounds the count before anything is allocated), and the base grid must
// have the top grid's nodes.

#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3DTypes.h"

#include <memory>
#include <string>
#include <vector>

struct TStratVertex {
    double Top = -1e27, Base = -1e27;
};

// The node step of a solid drawing: 1 unless decimating more than 40000 nodes on screen.
int Strat_Decimation(int xnodes, int ynodes, double zoom);

class T3DStratUnit : public T3DBase {
public:
    T3DStratUnit(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    ~T3DStratUnit() override;

    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // Raises an incomplete or inconsistent embedded grid; true otherwise.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    // The nodes from the embedded grids, else from the two grid files.
    void ReadModel();
    void WriteGrids(pugi::xml_node pnode) const;
    void ModelReport() {}
    // A cutout of the first quarter of the nodes on a new child node "Cutout".
    bool AddCutout();
    // A cutout with Cut's ranges, capped at the last node; Cut is changed to match.
    bool AddCutout(TCutout& Cut);
    T3DColor GetNodeColor(int i, int j) const;

    const TStratVertex& Node(int i, int j) const { return Model[static_cast<std::size_t>(i) * ynodes + j]; }
    bool HasNodes() const { return !Model.empty(); }

    int dinc = 1;
    double _xspacing = 0, _yspacing = 0;
    std::vector<TStratVertex> Model;
    bool TopEmbedded = false, BaseEmbedded = false;
    T3DCutoutList Cutouts;
    bool ModelLoaded = false;
    std::string TopName, BaseName;
    double xmin = 1e27, xmax = 0, ymin = 1e27, ymax = 0;
    double zmin = 1e27, zmax = -1e27;
    double xspacing = -1, yspacing = -1;
    int xnodes = -1, ynodes = -1;
    TFillType FillType = ftSolid;
    TColorType ColorType = gcSolid;
    T3DColor FillColor{1, 1, 1, 1};
    bool SmoothFill = true;
    float PtSize = 1, LineWidth = 1;
    bool Sides = true;
    double MinHeight = 0;
    double MinTransp = 0;
    bool Embedded = false;
    bool Decimate = false;
    int DecLevel = 1;

private:
    void ResetHeader();
    bool ReadEmbeddedGrid(pugi::xml_node e, bool top);
    bool DecodeGridData(const char* text, bool top);
    bool Usable(int i, int j, bool top) const;
    void DrawPoints(TDrawBase* dObj);
    void DrawWire(TDrawBase* dObj);
    void DrawSurfaces(TDrawBase* dObj);
    void DrawSides(TDrawBase* dObj);
    T3DCutout* New_Cutout();

    // The lattice of the first embedded grid read, which the second must repeat.
    bool Sized = false;
    std::vector<std::unique_ptr<T3DCutout>> Own_Cutouts;
};
