// Fuzz target of the scene's grid surface reader: the input as the items of a scene GROUP
// (FLATGRID, ELEVGRID with their embedded GRID and CUTOUT children), read into a tree,
// coloured, triangulated, drawn on the do-nothing back-end and written back.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    static const bool registered = (Register_Grid_Scene_Readers(), true);
    (void)registered;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    TScene_Memory_Tree tree;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    try {
        Read_Scene_Items(doc.document_element(), tree, nullptr, dim);
        pugi::xml_document out;
        TDrawBase draw;
        for (const auto& node : tree.Roots()) {
            T3DBase* item = node->Item();
            if (auto* grid = dynamic_cast<T3DBaseGrid*>(item)) {
                grid->BuildClassTriList();
                grid->UpdateGridColors();
                grid->DrawOutline(&draw);
            }
            item->Draw(&draw, false, dmObj);
            item->XMLWrite(out);
        }
    } catch (const Exception&) {
    }
    return 0;
}
