#pragma once
// The reader registry of scene item elements. Each item family registers, by kind, the factory
// of its class and the steps that follow a successful XMLRead through one Register_... function
// of its own, called by the program's start-up and by the test mains (no static registration).
// Which kinds a GROUP or the LEGENDS section may hold is fixed by the file format; an element of
// such a kind whose family has not registered yet is kept as an opaque item that writes its
// element back unchanged, so a scene survives a save by a program that cannot show it all.

#include "Zembra3D/Zb3DTypes.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>

using TScene_Item_Factory = std::function<std::unique_ptr<T3DBase>(T3DKey, TScene_Tree_Node*)>;
// What follows a successful XMLRead (UpdateDim, normals, colour tables ...); false drops the
// node. Without steps the item only widens the extents.
using TScene_Item_Steps = std::function<bool(T3DBase&, TWorldDim&)>;

struct TScene_Item_Reader {
    TScene_Item_Factory Create;
    TScene_Item_Steps After;
};

// A later registration of a kind replaces the earlier one.
void Register_Scene_Reader(T3DKey key, TScene_Item_Reader reader);
// Null while the kind's family has not registered.
const TScene_Item_Reader* Find_Scene_Reader(T3DKey key);

template <class T>
std::unique_ptr<T3DBase> Make_Scene_Item(T3DKey key, TScene_Tree_Node* node)
{
    return std::make_unique<T>(key, "", node);
}

// The kinds a GROUP holds, and those of the LEGENDS section.
bool Is_Group_Item_Kind(T3DKey key);
bool Is_Legend_Kind(T3DKey key);

// Groups, lines, polylines, segment lists, polygons, triangles, triangle lists, INFO and labels.
void Register_Basic_Scene_Readers();
// Boxes, tanks, arrows, cones, spheres, oblates, disks, radius borings, bitmaps (plain, clipped,
// billboard), texts, bitmap texts, point clouds and logos.
void Register_Glyph_And_Picture_Scene_Readers();
// Voxel models: MODEL3D, COLOR3D and LITH_MODEL.
void Register_Solid_Scene_Readers();
// Grid surfaces: FLATGRID and ELEVGRID; the values, extents, colour table and node colours follow
// the read, and an item whose values do not load is dropped.
void Register_Grid_Scene_Readers();
// Triangle networks (TRI_NET), orbs (ORB) and vertical grid panels (VERTGRID, COLORFENCE).
void Register_Surface_Scene_Readers();
// Iso-surfaces (ISOSURFACE with its XISOSURFACE levels) and morph animations (MORPH_MODEL,
// VOXEL_MORPH).
void Register_Iso_Scene_Readers();
// Draped image grids, strat units and scale bars, with the builder of new scale bars.
void Register_Image_Scene_Readers();
// Colour legends (LEGEND) and pattern legends (PATLEGEND), with the builders of new legends.
void Register_Legend_Scene_Readers();

// An element no reader is registered for: kept whole and written back as it was read.
class T3DOpaque : public T3DBase {
public:
    using T3DBase::T3DBase;
    // Keeps a copy of the element; the caption is its NAME child or attribute, else the kind.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void Draw(TDrawBase*, bool, TDrawMode) override {}
    void AdjustCoordinates(TGConvert&) override {}
    void UpdateDim(TWorldDim&) override {}
    bool Kept_Unread() const override { return true; }

private:
    pugi::xml_document Element;
};

// Reads one LEGENDS child into a new node under parent; false (and no node) when the element
// is not a legend kind, or its reader refused it. A legend kind without a reader is kept opaque.
bool Read_Legend_Item(pugi::xml_node element, TScene_Memory_Tree& Tree, TScene_Memory_Node* Parent);
