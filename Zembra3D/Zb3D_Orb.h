#pragma once
// The orb item ("ORB"): a value for each one-degree cell of compass azimuth (0 .. 359, clockwise
// from north) and inclination (-90 .. 90, up positive), coloured through the item's colour table
// and drawn on a sphere of the given radius around the scene origin: cap triangles at the poles
// and quads between, or one point per cell in fast drawing. Cell (a, e) has the index
// a x 181 + (e + 90); the arrays are fixed in size whatever the data.
//
// ORBDATA is decoded only as far as the cells go: every read starts from zeros, a short block
// fills the cells it holds, and bytes beyond the last cell are neither decoded nor kept. Load
// order: XMLRead, UpdateDim, LoadColorTable(false), UpdateColors; the option dialog calls the
// last two after a change. The orb ignores the item offsets and the vertical exaggeration.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3DTypes.h"

#include <cstdint>
#include <vector>

class T3DOrb : public T3DBase {
public:
    static constexpr int Azimuths = 360, Inclinations = 181, Cell_Count = Azimuths * Inclinations;
    static constexpr int Cell(int a, int e) { return a * Inclinations + (e + 90); }

    T3DOrb(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True only when the element had an ORBDATA child.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert&) override {}
    void UpdateDim(TWorldDim& Dim) override;

    // Rebuild is handed to the colour table. Lithology, stratigraphy, well-construction and
    // aquifer schemes take the viewer's pattern tables; without one the table stays as it is.
    void LoadColorTable(bool Rebuild);
    // Each cell's class entry; with the filter on, values at or beyond a bound are hidden too.
    void UpdateColors();
    void ReadOrbData(pugi::xml_node node);
    void WriteOrbData(pugi::xml_node node) const;
    void DrawPoints(TDrawBase* dObj) const;
    void DrawSphere(TDrawBase* dObj) const;
    // The point of direction (a, e) on the sphere, in drawing axes.
    TVector3 Sphere_Point(double a, double e) const;

    xyz_type Origin{0, 0, 0};
    bool TableLoaded = false;
    std::vector<double> OrbData;
    std::vector<TColorEntry> OrbColor;
    TColorTable ColorTable;
    double gmin = 0, gmax = 0;
    double grange = 0;
    TColorType ColorType = gcSolid;
    T3DColor FillColor{0, 0, 0, 1}, MinColor{0, 0, 0, 1}, MidColor{0, 0, 0, 1}, MaxColor{0, 0, 0, 1};
    double ValueInterval = 0;
    std::int32_t Cycles = 1;
    bool Filter = false;
    double MinFilter = 0, MaxFilter = 0;
    std::string ColorTabName;
    double radius = 0;
};
