// The reader family of draped image grids, strat units and scale bars, and the scale bar's
// builder for the viewer's edit command.
#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"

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
    // A unit whose grid files cannot be opened is dropped; one whose files are missing stays empty.
    Register_Scene_Reader(tdStratUnit, {Make_Scene_Item<T3DStratUnit>, [](T3DBase& item, TWorldDim& dim) {
                                            auto& unit = static_cast<T3DStratUnit&>(item);
                                            unit.ReadModel();
                                            if (!unit.ModelLoaded) return false;
                                            unit.UpdateDim(dim);
                                            return true;
                                        }});
    Register_Scene_Reader(tdScalebar, {Make_Scene_Item<T3DScalebar>, [](T3DBase&, TWorldDim&) { return true; }});
    // The viewer's "Add a Scalebar": a new bar stands at the top.
    Register_New_Item_Builder(tdScalebar, [](TScene_Tree_Node* node, const std::string&) {
        auto bar = std::make_unique<T3DScalebar>(tdScalebar, "", node);
        bar->SetLocation(loTop);
        return bar;
    });
}
