// The item factory of the scene kinds and the reading of item elements into a scene tree.
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Borings.h"
#include "Zembra3D/Zb3D_Glyphs.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/Zb3DTypes.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"

#include <cstring>
#include <strings.h>

std::unique_ptr<T3DBase> Create_Scene_Item(T3DKey Key, TScene_Tree_Node* Node)
{
    switch (Key) {
    case tdGroup: return std::make_unique<T3DGroup>(Key, "", Node);
    case tdLine: return std::make_unique<T3DLine>(Key, "", Node);
    case tdPolyline: return std::make_unique<T3DPolyline>(Key, "", Node);
    case tdLines: return std::make_unique<T3DLines>(Key, "", Node);
    case tdPolygon: return std::make_unique<T3DPolygon>(Key, "", Node);
    case tdTriangle: return std::make_unique<T3DTriangle>(Key, "", Node);
    case tdTriangleList: return std::make_unique<T3DTriangleList>(Key, "", Node);
    case tdInfo: return std::make_unique<T3DInfo>(Key, "", Node);
    case tdLabel: return std::make_unique<T3DLabel>(Key, "", Node);
    case tdHtCube: return std::make_unique<T3DHeightCube>(Key, "", Node);
    case tdCubes: return std::make_unique<T3DCubes>(Key, "", Node);
    case tdVTank: return std::make_unique<T3DVTank>(Key, "", Node);
    case tdHTank: return std::make_unique<T3DHTank>(Key, "", Node);
    case tdArrow: return std::make_unique<T3DArrow>(Key, "", Node);
    case tdCones: return std::make_unique<T3DCones>(Key, "", Node);
    case tdSpheres: return std::make_unique<T3DSpheres>(Key, "", Node);
    case tdOblates: return std::make_unique<T3DOblates>(Key, "", Node);
    case tdDisks: return std::make_unique<T3DDisks>(Key, "", Node);
    // Borings live in the legacy text form only: their element reads as nothing.
    case tdBoring: return std::make_unique<T3DBoring>(Key, "", Node);
    case tdBitmap: return std::make_unique<T3DBitmap>(Key, "", Node);
    case tdClipBmp: return std::make_unique<T3DBitmapClipped>(Key, "", Node);
    case tdBillboard: return std::make_unique<T3DBillboard>(Key, "", Node);
    case tdText: return std::make_unique<T3DText>(Key, "", Node);
    case tdBmpText: return std::make_unique<TBmpText>(Key, "", Node);
    case tdLogo: return std::make_unique<T3DLogo>(Key, "", Node);
    case tdPoints: return std::make_unique<T3DPoints>(Key, "", Node);
    case tdRadiusBoring: return std::make_unique<T3DRadiusBoring>(Key, "", Node);
    default: return nullptr;
    }
}

bool Read_Scene_Items(pugi::xml_node element, TScene_Memory_Tree& Tree, TScene_Memory_Node* Parent, TWorldDim& Dim)
{
    static const char* const group_own[] = {"TRANSPARENCY", "OFFSET", "X_OFFSET", "Y_OFFSET", "CAGE_SETTINGS"};
    bool complete = true;
    for (pugi::xml_node c : element.children()) {
        if (c.type() != pugi::node_element) continue;
        bool own = false;
        for (const char* n : group_own) own = own || strcasecmp(c.name(), n) == 0;
        if (own) continue;
        const T3DKey key = Scene_Tag_To_Kind(c.name());
        if (key == tdNone) {
            Message_Dlg(std::string("<") + c.name() + "> is not a valid Zembra3D XML tag.", mtWarning, {mbOK});
            continue;
        }
        TScene_Memory_Node* node = Tree.Add(Parent);
        Set_Tree_Item_Checkbox(node, true);
        std::unique_ptr<T3DBase> made = Create_Scene_Item(key, node);
        if (!made) {
            Current_Logger->Add(std::string("Warning: ") + T3DKeyNames[key] + " scene items are not built yet.");
            Tree.Delete(node);
            complete = false;
            continue;
        }
        T3DBase* item = made.get();
        node->SetItem(std::move(made));
        if (!item->XMLRead(c)) {
            Tree.Delete(node);
            continue;
        }
        item->UpdateDim(Dim);
        if (auto* t = dynamic_cast<T3DTriangle*>(item)) t->CreateNormal();
        else if (auto* l = dynamic_cast<T3DTriangleList*>(item)) l->CreateNormals();
        else if (auto* p = dynamic_cast<T3DPolygon*>(item)) p->CalculateNormals();
        else if (auto* logo = dynamic_cast<T3DLogo*>(item)) logo->LoadBitmapData();
        else if (auto* bitmap = dynamic_cast<T3DBitmap*>(item)) bitmap->LoadBitmapData();
        if (key == tdGroup) complete = Read_Scene_Items(c, Tree, node, Dim) && complete;
    }
    return complete;
}
