// The registration of the surface item family: triangle networks, orbs and vertical grid panels,
// with the steps the viewer runs after each item has read its element.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Orb.h"
#include "Zembra3D/Zb3D_Triangle_Net.h"
#include "Zembra3D/Zb3D_Vertical_Grids.h"

void Register_Surface_Scene_Readers()
{
    Register_Scene_Reader(tdTriangleNet, {Make_Scene_Item<T3DTriangleNet>, [](T3DBase& item, TWorldDim& dim) {
                                              auto& net = static_cast<T3DTriangleNet&>(item);
                                              // The band cutting looks the classes up.
                                              net.LoadColorTable();
                                              net.BuildTriList();
                                              net.UpdateDim(dim);
                                              return true;
                                          }});
    Register_Scene_Reader(tdOrb, {Make_Scene_Item<T3DOrb>, [](T3DBase& item, TWorldDim& dim) {
                                      auto& orb = static_cast<T3DOrb&>(item);
                                      orb.UpdateDim(dim);
                                      orb.LoadColorTable(false);
                                      orb.UpdateColors();
                                      return true;
                                  }});
    // A panel's colour table comes before its values; one whose values do not load is dropped.
    const auto panel = [](T3DBase& item, TWorldDim& dim) {
        auto& grid = static_cast<T3DVerticalGrid&>(item);
        grid.LoadColorTable(false);
        grid.ReadModel();
        if (!grid.ModelLoaded) return false;
        grid.UpdateDim(dim);
        grid.UpdateGridColors();
        return true;
    };
    Register_Scene_Reader(tdVertGrid, {Make_Scene_Item<T3DVerticalGrid>, panel});
    Register_Scene_Reader(tdVertColorGrid, {Make_Scene_Item<T3DVerticalColorGrid>, panel});
}
