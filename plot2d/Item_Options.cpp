#include "plot2d/Item_Options.h"

namespace {

TLegend_Options_Editor& Legend_Editor()
{
    static TLegend_Options_Editor editor = nullptr;
    return editor;
}

}  // namespace

TLegend_Options_Editor Set_Legend_Options_Editor(TLegend_Options_Editor Editor)
{
    const TLegend_Options_Editor old = Legend_Editor();
    Legend_Editor() = Editor;
    return old;
}

bool Edit_Legend_Options(TZbBase& Legend, const std::vector<std::string>& Layers)
{
    return Legend_Editor() && Legend_Editor()(Legend, Layers);
}

