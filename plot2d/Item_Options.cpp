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

bool Edit_Rectangle_Options(TZbRectangle&, const std::vector<std::string>&) { return false; }
bool Edit_Text_Table_Options(TZbTextTable&, const std::vector<std::string>&) { return false; }
bool Edit_Circle_Options(TZbCircle&, const std::vector<std::string>&) { return false; }
bool Edit_Symbol_Options(TZbSymbol&, const std::vector<std::string>&) { return false; }
bool Edit_Raster_Symbol_Options(TZbRasterSymbol&, const std::vector<std::string>&) { return false; }
bool Edit_Color_Fill_Options(TZbColorFill&, const std::vector<std::string>&) { return false; }
