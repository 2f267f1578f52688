/*
 * Hands the coordinate services their windows as callbacks, so those services can open a dialog
 * without including it. Each callback looks up the active window when it is called, so the
 * dialog's parent is the window in use then, not at install time.
 */
#include "coords/ui/Coords_UI.h"

#include "coords/CoordWindows.h"
#include "coords/MapConverters.h"
#include "coords/ui/CrsSearchForm.h"
#include "coords/ui/MissingCoordinatesForm.h"
#include "coords/ui/ProjInitForm.h"
#include "coords/ui/SetProjectionForm.h"

#include <QApplication>

void Install_Coords_UI()
{
    Set_Missing_Coordinates_Window(Show_Missing_Coordinates_Warning);
    TCoord_Windows w;
    w.Search_Projected_Crs = [] { return Search_Projected_Crs(QApplication::activeWindow()); };
    w.Edit_Projection = [](std::string& Definition) {
        TfrmSetProjection dialog(QApplication::activeWindow());
        dialog.SetProjection(Definition);
        // Definition is written only on OK; a cancelled dialog leaves the caller's string as it
        // was.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Definition = dialog.Projection();
        return true;
    };
    w.Edit_Proj_Init_File = [](std::string& FileName, std::string& Code, int Index) {
        return Edit_Proj_Init_File(QApplication::activeWindow(), FileName, Code, Index);
    };
    Set_Coord_Windows(std::move(w));
}
