// The reader family of draped image grids, strat units and scale bars.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/Zb3D_Scalebar.h"

void Register_Image_Scene_Readers()
{
    // The grid must load before the image is looked for; a drape without its grid is dropped.
    Register_Scene_Reader(tdDrapeGrid, {Make_Scene_Item<T3DDrapeGrid>, [](T3DBase& item, TWorldDim& dim) {
                                            auto& drape = static_cast<T3DDrapeGrid&>(item);
                                            drape.ReadModel();
                                            if (!drape.ModelLoaded) return false;
                                            drape.UpdateDim(dim);
                                            drape.LoadBitmapData();
                                            return true;
                                        }});
    Register_Scene_Reader(tdScalebar, {Make_Scene_Item<T3DScalebar>, [](T3DBase&, TWorldDim&) { return true; }});
}
