// The scene readers of the iso-surface family: iso-surfaces load their model after the read,
// morph animations start at their first frame; an item whose model does not load is dropped.
#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Morph_Model.h"

void Register_Iso_Scene_Readers()
{
    Register_Scene_Reader(tdIsoSurface, {Make_Scene_Item<T3DIsoSurface>, [](T3DBase& item, TWorldDim& dim) {
                                             auto& s = static_cast<T3DIsoSurface&>(item);
                                             s.ReadModel();
                                             if (!s.ModelLoaded) return false;
                                             s.UpdateDim(dim);
                                             s.UpdateGridColors();
                                             return true;
                                         }});
    // An X iso-surface outside an iso-surface has no model to share; it is kept as read.
    Register_Scene_Reader(tdXIsoSurface, {Make_Scene_Item<T3DXIsoSurface>, nullptr});
    Register_Scene_Reader(tdMorphModel, {Make_Scene_Item<T3DMorphModel>, [](T3DBase& item, TWorldDim& dim) {
                                             auto& m = static_cast<T3DMorphModel&>(item);
                                             if (!m.InitMorphModel() || !m.ModelLoaded) return false;
                                             m.UpdateDim(dim);
                                             return true;
                                         }});
    Register_Scene_Reader(tdMorphVoxel, {Make_Scene_Item<TZb3DVoxelMorph>, [](T3DBase& item, TWorldDim& dim) {
                                             auto& m = static_cast<TZb3DVoxelMorph&>(item);
                                             if (!m.InitMorphModel() || !m.ModelLoaded) return false;
                                             m.UpdateDim(dim);
                                             return true;
                                         }});
    // The viewer's "Add Isosurface" adds an extra level under an iso-surface.
    Scene_Edit_Dialogs().Add_X_IsoSurface = [](T3DBase& item) -> TScene_Tree_Node* {
        auto* iso = dynamic_cast<T3DIsoSurface*>(&item);
        return iso ? iso->AddXIsoSurface() : nullptr;
    };
}
