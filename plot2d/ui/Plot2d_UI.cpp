#include "plot2d/ui/Plot2d_UI.h"

#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ui/Item_Option_Windows.h"

void Install_Plot2d_UI()
{
    TItem_Option_Windows w;
    w.Rectangle = Show_Rectangle_Options;
    w.Text_Table = Show_Text_Table_Options;
    w.Circle = Show_Circle_Options;
    w.Symbol = Show_Symbol_Options;
    w.Raster_Symbol = Show_Raster_Symbol_Options;
    w.Color_Fill = Show_Color_Fill_Options;
    w.Raster = Show_Raster_Options;
    w.Grid = Show_Grid_Options;
    w.Datebar = Show_Datebar_Options;
    Set_Item_Option_Windows(w);
    Install_Standard_Item_Dialogs();
}
