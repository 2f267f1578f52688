/*
 * Passes each request to edit an item's options to a function installed at run time, so this code
 * needs no window code itself. One table of function pointers serves the item classes and a
 * separate pointer serves legends. Both start empty, and a request without an installed function
 * answers false.
 */
#include "plot2d/Item_Options.h"

#include <utility>

namespace {

// A local static is built on first use, so installing works even during another unit's static
// initialisation.
TItem_Option_Windows& Windows()
{
    static TItem_Option_Windows windows;
    return windows;
}

TLegend_Options_Editor& Legend_Editor()
{
    static TLegend_Options_Editor editor = nullptr;
    return editor;
}

}  // namespace

TItem_Option_Windows Set_Item_Option_Windows(const TItem_Option_Windows& Option_Windows)
{
    // Replaces the whole table: an entry left null in the new one switches that window off. The
    // returned table lets a caller restore the former state.
    return std::exchange(Windows(), Option_Windows);
}

bool Edit_Rectangle_Options(TZbRectangle& Item, const std::vector<std::string>& Layers)
{
    return Windows().Rectangle && Windows().Rectangle(Item, Layers);
}

bool Edit_Text_Table_Options(TZbTextTable& Item, const std::vector<std::string>& Layers)
{
    return Windows().Text_Table && Windows().Text_Table(Item, Layers);
}

bool Edit_Circle_Options(TZbCircle& Item, const std::vector<std::string>& Layers)
{
    return Windows().Circle && Windows().Circle(Item, Layers);
}

bool Edit_Symbol_Options(TZbSymbol& Item, const std::vector<std::string>& Layers)
{
    return Windows().Symbol && Windows().Symbol(Item, Layers);
}

bool Edit_Raster_Symbol_Options(TZbRasterSymbol& Item, const std::vector<std::string>& Layers)
{
    return Windows().Raster_Symbol && Windows().Raster_Symbol(Item, Layers);
}

bool Edit_Color_Fill_Options(TZbColorFill& Item, const std::vector<std::string>& Layers)
{
    return Windows().Color_Fill && Windows().Color_Fill(Item, Layers);
}

bool Edit_Raster_Options(TZbRaster& Item, const std::vector<std::string>& Layers)
{
    return Windows().Raster && Windows().Raster(Item, Layers);
}

bool Edit_Grid_Options(TZbGrid& Item, const std::vector<std::string>& Layers)
{
    return Windows().Grid && Windows().Grid(Item, Layers);
}

bool Edit_Datebar_Options(TZbDatebar& Item, const std::vector<std::string>& Layers)
{
    return Windows().Datebar && Windows().Datebar(Item, Layers);
}

TLegend_Options_Editor Set_Legend_Options_Editor(TLegend_Options_Editor Editor)
{
    const TLegend_Options_Editor old = Legend_Editor();
    Legend_Editor() = Editor;
    return old;
}

bool Edit_Legend_Options(TZbBase& Legend, const std::vector<std::string>& Layers)
{
    // The null test must come first, as calling an empty pointer is undefined.
    return Legend_Editor() && Legend_Editor()(Legend, Layers);
}

