/*
 * Picks out the scene items whose kind can be exported as triangles, and tells which horizontal
 * units such an export takes. List_Triangle_Entities walks the tree by node index and asks Listed
 * about each enabled item; Listed goes by the item's Key and, for some grids and solid models, by
 * how the item is drawn. The entries hold plain pointers that do not keep the items alive.
 */
#include "Zembra3D/Triangle_Entities.h"

#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/TextHelpers.h"

namespace {

bool Listed(const T3DBase& item, bool IncludeImages)
{
    switch (item.Key) {
    case tdTriangle: case tdTriangleList: case tdHtCube: case tdBoring: case tdRadiusBoring: case tdIsoSurface:
    case tdDisks: case tdPolygon: case tdVTank: case tdHTank: case tdCones: case tdSpheres: case tdOblates:
    case td3DColor: case tdVertColorGrid: case tdTriangleNet: case tdLithology:
        return true;
    case tdElevGrid: case tdFlatGrid: case tdVertGrid: case tdSlice: {
        // The Key alone does not settle these kinds: an item of another class gives a null cast
        // and is left out, as is a grid not filled solid.
        const auto* grid = dynamic_cast<const T3DBaseGrid*>(&item);
        return grid && grid->FillType == ftSolid;
    }
    case td3DModel: {
        const auto* model = dynamic_cast<const T3DSolidModel*>(&item);
        return model && (model->ModelType == mtXYZPlanes || model->ModelType == mtVoxels);
    }
    case tdBitmap: case tdDrapeGrid: case tdTranspDrapeGrid:
        return IncludeImages;
    default:
        return false;
    }
}

}  // namespace

std::vector<TTriangle_Entity> List_Triangle_Entities(const TZb3D_View& View, bool IncludeImages)
{
    std::vector<TTriangle_Entity> list;
    const int count = View.Tree_Count();
    for (int i = View.Index_Of(View.Data_Node()); i < count; ++i) {
        const TScene_Tree_Node* node = View.Node_At(i);
        T3DBase* item = node ? node->Item() : nullptr;
        // Nodes without an item are passed over, but the walk goes on to the nodes after them.
        if (!item || !item->Enabled() || !Listed(*item, IncludeImages)) continue;
        list.push_back({node->Text() + " - " + Trim(T3DKeyNames[item->Key]), item});
    }
    return list;
}

bool Geometry_Export_Accepts(TVN_Units XY_Units)
{
    switch (XY_Units) {
    case XY_DD: case XY_LCS_Feet: case XY_LCS_Meters: case XY_SPC_Feet: case XY_SPC_Meters: case XY_UTM_Feet:
    case XY_UTM_Meters: case XY_Custom:
        return true;
    default:
        return false;
    }
}
