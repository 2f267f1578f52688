/*
 * Connects the 2D windows to the hooks through which the rest of the program opens them.
 * Install_Plot2d_UI hands over the option windows as one record, then installs the item dialogs
 * and, through Install_2D_Viewer, the viewer.
 */
#include "plot2d/ui/Plot2d_UI.h"

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "plot2d/Diagram.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"

#include <QWidget>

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
    Install_2D_Viewer();
}

void Install_2D_Viewer()
{
    Set_Show_2D_Viewer([](const std::string& FileName, double VertExag) {
        return Show_2D_Viewer(FileName, 0.9, 0.9, VertExag, "", true, true) != nullptr;
    });
    Register_Direct_Action(599, [](unsigned, TSuperGrid*) { return Show_Empty_2D_Viewer() != nullptr; });
    // A reference, so the assignments below change the shared record in place and leave its other
    // entries alone.
    TOutput_Services& s = Output_Services();
    s.Show_2D_Viewer = Show_2D_Output;
    s.Last_2D_Viewer_Failure = Last_Viewer_Error;
    // findChildren searches all levels, so nested frames are found too; Page itself is not tested.
    Set_2D_Viewer_Lock([](QWidget* Page) {
        // The frame has no meta-object of its own, so the children are told apart by type.
        for (QWidget* w : Page->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TZb2DFrame*>(w)) f->suspend_plotting = true;
    });
}
