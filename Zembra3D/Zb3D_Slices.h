#pragma once
// Slices of a solid model: T3DSlice ("SLICE") cuts the parent solid model item's voxel model
// along one node plane (horizontal through a Z layer, north-south through an X column, east-west
// through a Y row) and shows its values as colour-banded triangles, flat voxel squares, node
// lines or points; T3DColorSlice ("COLOR_SLICE") does the same for a colour model, showing its
// node colours as blended quads, lines or points with a colour filter. A slice holds no model
// data: it reads its parent's at every draw (the banded triangles are cached until Build is set
// or the parent's scheme changes). Both sit as child nodes of their model item's tree node and
// are written nested in its element.
//
// An index outside the plane's axis, or the oblique type, has no plane: nothing is built or
// drawn, and the filtered areas are 0. Points are world points (X east, Y north, Z up), passed
// to the back-end as (x, z, y).

#include "Zembra3D/Zb3D_Solid_Model.h"

#include <functional>
#include <ostream>
#include <vector>

struct TSliceDouble {
    double x0, y0, z0, x1, y1, z1, x2, y2, z2;
    int ColorIndex;
    double g;
};
using TSliceList = std::vector<TSliceDouble>;

class T3DSlice : public T3DSolidModel {
public:
    // AParent is the slice's own node; the item of its parent node is the model it cuts.
    T3DSlice(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    // Always true; a SLICE_INDEX that is no integer raises.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void BuildTriList() override;
    // With the filter on, a class not wholly inside MinFilter..MaxFilter is marked filtered.
    void UpdateGridColors() override;

    virtual void DrawSolid(TDrawBase* dObj);
    virtual void DrawWire(TDrawBase* dObj);
    virtual void DrawPoints(TDrawBase* dObj);
    bool InFilter(double g) const;
    // The plane's area, all of it or (DoFilter) the nodes valued in MinG..MaxG.
    double GetArea(bool DoFilter, double MinG, double MaxG) const;

    TSliceType SliceType() const { return FSliceType; }
    // Sets the tree node's image too; rebuilds nothing.
    void SetSliceType(TSliceType Value);
    int SliceIndex() const { return FSliceIndex; }
    void SetSliceIndex(int Value) { FSliceIndex = Value; }
    // The plane's fixed coordinate in the type's title, into ID and the node's text.
    void SetTitle();

    // The plane through the parent's model: node counts, first node and spacing of the two
    // in-plane axes u and v, and the fixed coordinate. Not Valid without a plane.
    struct TPlane {
        bool Valid = false;
        int nu = 0, nv = 0;
        double u0 = 0, du = 0, v0 = 0, dv = 0, fixed = 0;
    };
    TPlane Plane() const;
    double Node_Value(int a, int b) const;
    T3DColor Node_Color(int a, int b) const;
    // The world point of plane coordinates u, v.
    TVector3 World_Point(const TPlane& p, double u, double v) const;
    void DrawVoxels(TDrawBase* dObj);

    TSliceType FSliceType = stHorz;
    int FSliceIndex = -1;
    int TriCount = 0;
    TSliceList TriList;
    T3DSolidModel* ModelParent = nullptr;
    bool Build = true;

protected:
    // Sends one vertex of world point w to the back-end in its axis order.
    static void Vertex(TDrawBase* dObj, const TVector3& w, bool single);
    // The plane's node lines, along v then along u, each segment where both ends pass; and its
    // points. Every vertex in its colour with its node value.
    void Draw_Node_Lines(TDrawBase* dObj, const std::function<bool(int, int)>& passes,
                         const std::function<T3DColor(int, int)>& color) const;
    void Draw_Node_Points(TDrawBase* dObj, const std::function<bool(int, int)>& passes,
                          const std::function<T3DColor(int, int)>& color) const;

private:
    struct TPlaneVertex {
        double u, v, g;
        int k;
    };
    void Split_Slice_Triangle(const TPlane& p, TPlaneVertex V1, TPlaneVertex V2, TPlaneVertex V3, int depth);
    void AddSliceTriangle(const TPlane& p, const TPlaneVertex& a, const TPlaneVertex& b, const TPlaneVertex& c,
                          int ColorIndex, double g);
};

class T3DColorModel;

class T3DColorSlice : public T3DSlice {
public:
    // AParent's parent node holds the colour model; its filter settings are copied.
    T3DColorSlice(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void DrawSolid(TDrawBase* dObj) override;
    void DrawWire(TDrawBase* dObj) override;
    void DrawPoints(TDrawBase* dObj) override;

    // An unchanged colour changes nothing.
    void SetSelectColor(TColor Value);
    TColor SelectColor() const { return FSelectColor; }
    // The colour's distance from the filter colour (0..255 channels) against AdjCRange: within
    // it with Include, at or beyond it without. Alpha plays no part.
    bool ColorPasses(const T3DColor& Color) const;
    // Counted with the tolerance of the last drawing.
    double GetArea() const;

    double AdjCRange = 0;
    bool FColorFilter = false;
    TColor FSelectColor = 0;
    T3DColor FColor3D{0, 0, 0, 1};
    bool FInclude = true;
    std::int32_t FToleranceRange = 0;
    T3DColorModel* ColorModelParent = nullptr;

private:
    // The node's colour with the slice's opacity.
    T3DColor Shown_Color(int a, int b) const;
    bool Usable(int a, int b, bool need_alpha) const;
};

// A SLICE (or, in a colour model, COLOR_SLICE) child of a solid model's element read into a new
// child node of the model's tree node; false when the element is none of these. A slice that
// refuses its element is freed with its node.
bool Read_Slice_Element(T3DSolidModel& Model, pugi::xml_node Element);
