// The registration of the surface item family: triangle networks and orbs, with the steps the
// viewer runs after each item has read its element.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Orb.h"
#include "Zembra3D/Zb3D_Triangle_Net.h"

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
}
