// The reader family of draped image grids, strat units and scale bars.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Scalebar.h"

void Register_Image_Scene_Readers()
{
    Register_Scene_Reader(tdScalebar, {Make_Scene_Item<T3DScalebar>, [](T3DBase&, TWorldDim&) { return true; }});
}
