// Fuzz target of the scene's voxel model elements: the input as the XML of a scene GROUP whose
// MODEL3D, COLOR3D and LITH_MODEL children are read by their items, coloured, drawn through the
// do-nothing drawing base and written back.

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/World_Dim.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    static const bool registered = (Register_Solid_Scene_Readers(), true);
    (void)registered;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    try {
        TScene_Memory_Tree tree;
        TWorldDim dim;
        Init_Scene_Extents(dim);
        Read_Scene_Items(doc.document_element(), tree, nullptr, dim);
        TDrawBase drawer;
        pugi::xml_document out;
        for (const auto& node : tree.Roots()) {
            node->Item()->Draw(&drawer, false, dmOpaque);
            node->Item()->Draw(&drawer, true, dmTransparent);
            node->Item()->XMLWrite(out);
        }
    } catch (const Exception&) {
    }
    return 0;
}
