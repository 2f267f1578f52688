#pragma once
// The triangulated network item ("TRI_NET"): triangles whose corners carry a position (file
// axes: east, north, elevation) and a value, kept as read in 96-byte records of twelve
// little-endian doubles and drawn in colour bands. Every triangle is cut along the class bounds
// of the item's colour table so that each piece lies in one class; pieces carry the mean of
// their corner values and a normal that points down or sideways. An optional wire net of the
// uncut edges is drawn a hundredth of the elevation range above the surface.
//
// Reading trusts no length: only whole records are kept (a trailing part is dropped), so the
// stored bytes always divide into records. Load order: XMLRead, LoadColorTable, BuildTriList,
// UpdateDim (the scene reader's steps); the option dialog repeats the middle two after a change.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3DTypes.h"

#include <cstdint>
#include <vector>

// One colour-band piece: east, north and elevation of each corner, and the value that selects
// its colour.
struct TTriG {
    double x0, y0, v0, x1, y1, v1, x2, y2, v2, g;
};

class T3DTriangleNet : public T3DBase {
public:
    static constexpr std::size_t Record_Size = 96;

    T3DTriangleNet(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True when at least one whole record was read from TRIANGLES.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    void LoadColorTable();
    void BuildTriList();
    // Cuts a triangle at the class bounds, recursively; corners are (east, north, elevation).
    void SplitTriangle(TVector3 a, double ga, TVector3 b, double gb, TVector3 c, double gc);
    // Drops degenerate triangles; turns the others so that their normal points down.
    void AddTriangle(TVector3 p0, TVector3 p1, TVector3 p2, double g);
    std::size_t Record_Count() const { return Tris.size() / Record_Size; }
    triangle_type Record(std::size_t k) const;

    double TriCutoff = 1;
    std::vector<std::uint8_t> Tris;
    TColorTable ColorTable;
    std::vector<TTriG> TriList;
    std::vector<TFVector3> Normals;
    int TriCount = 0;
    int TriStep = 819;
    double xmin = 1e27, xmax = -1e27, ymin = 1e27, ymax = -1e27, zmin = 1e27, zmax = -1e27;
    double gmin = 0, gmax = 0;
    double grange = 0;
    TFillType FillType = ftSolid;
    float LineWidth = 1;
    TColorType ColorType = gcSolid;
    T3DColor FillColor{0, 0, 0, 1}, MinColor{0, 0, 0, 1}, MidColor{0, 0, 0, 1}, MaxColor{0, 0, 0, 1};
    double ValueInterval = 0;
    std::int32_t Cycles = 1;
    std::string ColorTabName;
    bool SmoothFill = false;
    bool TableLoaded = false;
    bool DisplayNet = false;
    TColor NetColor = 0;
    bool GFilter = false;
    double MinFilter = 0, MaxFilter = 0;

private:
    void Split_Triangle(TVector3 a, double ga, TVector3 b, double gb, TVector3 c, double gc, int depth);
};
