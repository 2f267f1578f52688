#pragma once
// The option windows of the 2D items behind Edit_..._Options (plot2d/Item_Options.h), installed
// by Install_Plot2d_UI. Each shows its item modally near the mouse pointer; without a widget
// application the answer is false.

#include "plot2d/Item_Options.h"

#include <string>
#include <vector>

bool Show_Rectangle_Options(TZbRectangle& Item, const std::vector<std::string>& Layers);
bool Show_Text_Table_Options(TZbTextTable& Item, const std::vector<std::string>& Layers);
bool Show_Circle_Options(TZbCircle& Item, const std::vector<std::string>& Layers);
bool Show_Symbol_Options(TZbSymbol& Item, const std::vector<std::string>& Layers);
bool Show_Raster_Symbol_Options(TZbRasterSymbol& Item, const std::vector<std::string>& Layers);
bool Show_Color_Fill_Options(TZbColorFill& Item, const std::vector<std::string>& Layers);
bool Show_Raster_Options(TZbRaster& Item, const std::vector<std::string>& Layers);
bool Show_Grid_Options(TZbGrid& Item, const std::vector<std::string>& Layers);
bool Show_Datebar_Options(TZbDatebar& Item, const std::vector<std::string>& Layers);
