#pragma once
// Iso-surface items: T3DIsoSurface ("ISOSURFACE"), the surface of a solid model at one level,
// and T3DXIsoSurface ("XISOSURFACE"), a further level hung under an iso-surface that shares
// its parent's model. The geometry is built lazily by TIso_Builder as an indexed mesh and drawn
// as one batch of triangles through the drawing interface, each with its first corner's normal,
// coloured from the triangle's value at draw time.
//
// The model comes from the element's embedded MODEL or from the solid model file that
// MODEL_NAME names (loaded by ReadModel). Only the first cut-out counts, and only while it is
// switched on: the walk then goes round it in three blocks. The colour scheme of the surface
// is kept in Scheme.

#include "Zembra3D/Iso_Surface_Builder.h"
#include "Zembra3D/Zb3D_Solid_Model.h"

#include <iosfwd>

class TDrawBase;

struct TIso_Scheme {
    TColorType Type = gcSolid;
    std::string TableName;
    T3DColor Fill{1, 1, 1, 1}, Mid{0, 1, 0, 1};
    double Interval = 0;
    std::int32_t Cycles = 1;
    TColorTable Table;
};

class T3DIsoSurface : public T3DSolidModel {
public:
    T3DIsoSurface(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);

    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // The model's coordinates converted, then the triangles rebuilt at once.
    void AdjustCoordinates(TGConvert& Converter) override;
    // Loaded from its file or embedded: nothing is kept unread.
    bool Kept_Unread() const override { return false; }

    // The solid item's loading of the model; then a contour interval of 0 or less becomes the
    // default one.
    void ReadModel() override;
    // The colour table of the scheme is rebuilt and the triangles become stale.
    void UpdateGridColors() override;

    double GetDefaultContourInterval() const;
    // Clamped to GMin .. GMax; the triangles are not rebuilt here.
    void SetIsoLevel(double x);
    double IsoLevel() const { return FIsoLevel; }
    void SetContourInterval(double x);
    double ContourInterval() const { return FContourInterval; }
    void ResetTriangles() { TrisCreated = false; }
    // Nodes at or above the iso level times the cell volume.
    double GetVolume() const;
    // A new X iso-surface under this item's node; null when the tree cannot take one or it
    // builds no triangles.
    TScene_Tree_Node* AddXIsoSurface();
    // Builds the triangles from the model; true when there are any.
    bool BuildIsoTriangles();
    void LoadColorTable();
    // The model's nodes; empty while the model is not loaded.
    virtual TIso_Lattice Lattice() const;

    TDrawStyle FDrawStyle = dsWireFrame;
    bool FEncloseHighs = false, FCubeAlg = false;
    TCapStyle FCapStyle = csSolid;
    TIsoStyle FIsoStyle = isContoured;
    TIso_Scheme Scheme;
    TIso_Builder Surface;
    bool TrisCreated = false;
    TDrawBase* dGL = nullptr;

protected:
    // The children of this item and the X iso-surface alike.
    bool Read_Iso_Children(pugi::xml_node PXNode);
    // X levels are read in the grid's pass, among the cutouts, so that the tree keeps the
    // children in the order of the file.
    bool XMLReadOwnChild(pugi::xml_node c) override;
    void Write_Scheme(pugi::xml_node e) const;
    // SMOOTH_FILL, ISOLEVEL, CAP_SCHEME and TRANSPARENCY.
    void Write_Level(pugi::xml_node e) const;
    void Write_Child_Items(pugi::xml_node e) const;
    void Draw_Triangles(TDrawBase* dObj, bool Fast, TDrawMode DrawMode, const char* label);
    void UpdateIsoCaption();

    double FIsoLevel = 0;
    double FContourInterval = 0;
};

class T3DXIsoSurface : public T3DIsoSurface {
public:
    using T3DIsoSurface::T3DIsoSurface;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void UpdateGridColors() override;
    void ReadModel() override {}
    // The parent's nodes, shared.
    TIso_Lattice Lattice() const override;
    // Shares the parent's model and copies its geometry and value range.
    void Take_Parent_Model();

    T3DIsoSurface* ModelParent = nullptr;
};

// ISOSURFACE, XISOSURFACE, MORPH_MODEL and VOXEL_MORPH.
void Register_Iso_Scene_Readers();
