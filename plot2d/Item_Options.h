#pragma once
// The option windows of the 2D items, as the items' EditOptions open them. Each shows its item
// modally near the mouse pointer with the document's layer names, writes the controls back into
// the item on every "Apply", and answers whether "Apply" was pressed at least once. The windows
// are in plot2d/ui/ (Install_Plot2d_UI installs them); without them, or without a widget
// application, no window can open and the answer is false.

#include <string>
#include <vector>

class TZbBase;
class TZbRectangle;
class TZbTextTable;
class TZbCircle;
class TZbSymbol;
class TZbRasterSymbol;
class TZbColorFill;
class TZbRaster;
class TZbGrid;
class TZbDatebar;

bool Edit_Rectangle_Options(TZbRectangle& Item, const std::vector<std::string>& Layers);
bool Edit_Text_Table_Options(TZbTextTable& Item, const std::vector<std::string>& Layers);
bool Edit_Circle_Options(TZbCircle& Item, const std::vector<std::string>& Layers);
bool Edit_Symbol_Options(TZbSymbol& Item, const std::vector<std::string>& Layers);
bool Edit_Raster_Symbol_Options(TZbRasterSymbol& Item, const std::vector<std::string>& Layers);
bool Edit_Color_Fill_Options(TZbColorFill& Item, const std::vector<std::string>& Layers);
bool Edit_Raster_Options(TZbRaster& Item, const std::vector<std::string>& Layers);
bool Edit_Grid_Options(TZbGrid& Item, const std::vector<std::string>& Layers);
bool Edit_Datebar_Options(TZbDatebar& Item, const std::vector<std::string>& Layers);

// The windows behind the routines above; an empty entry offers no window.
struct TItem_Option_Windows {
    bool (*Rectangle)(TZbRectangle& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Text_Table)(TZbTextTable& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Circle)(TZbCircle& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Symbol)(TZbSymbol& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Raster_Symbol)(TZbRasterSymbol& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Color_Fill)(TZbColorFill& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Raster)(TZbRaster& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Grid)(TZbGrid& Item, const std::vector<std::string>& Layers) = nullptr;
    bool (*Datebar)(TZbDatebar& Item, const std::vector<std::string>& Layers) = nullptr;
};
TItem_Option_Windows Set_Item_Option_Windows(const TItem_Option_Windows& Windows);

// The legend windows (colour, index and pattern legends) belong to the legend editing unit,
// which installs its editor here; until then legends offer no window.
using TLegend_Options_Editor = bool (*)(TZbBase& Legend, const std::vector<std::string>& Layers);
TLegend_Options_Editor Set_Legend_Options_Editor(TLegend_Options_Editor Editor);
bool Edit_Legend_Options(TZbBase& Legend, const std::vector<std::string>& Layers);
