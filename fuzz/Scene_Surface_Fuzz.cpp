// Fuzz target of the scene's surface readers: the input as the items of a scene GROUP
// (TRI_NET, ORB, VERTGRID, COLORFENCE, and solid models with SLICE and COLOR_SLICE children),
// read into a tree with the loader's steps, drawn on the do-nothing back-end in every fill and
// written back.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Slices.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <pugixml.hpp>

namespace {

void Draw_All(TScene_Tree_Node* node, TDrawBase& draw)
{
    for (; node; node = node->NextSibling()) {
        if (T3DBase* item = node->Item()) {
            item->Draw(&draw, false, dmObj);
            item->Draw(&draw, true, dmObj);
            if (auto* slice = dynamic_cast<T3DSlice*>(item)) {
                slice->GetArea(true, 0, 1);
                for (TFillType f : {ftSolid, ftWire, ftPoints}) {
                    slice->FillType = f;
                    slice->Build = true;
                    slice->Draw(&draw, false, dmObj);
                }
            }
        }
        Draw_All(node->FirstChild(), draw);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    static const bool registered =
        (Register_Grid_Scene_Readers(), Register_Solid_Scene_Readers(), Register_Surface_Scene_Readers(), true);
    (void)registered;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    TScene_Memory_Tree tree;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    try {
        Read_Scene_Items(doc.document_element(), tree, nullptr, dim);
        TDrawBase draw;
        Draw_All(tree.Roots().empty() ? nullptr : tree.Roots().front().get(), draw);
        pugi::xml_document out;
        for (const auto& node : tree.Roots()) node->Item()->XMLWrite(out);
    } catch (const Exception&) {
    }
    return 0;
}
