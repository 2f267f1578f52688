// "Convert Coordinates ...": the scene rewritten into another coordinate system and shown in a
// window of its own, while this frame reloads the scene as it was. Both files the conversion
// writes are private temporary files, so nothing lands in the project folder.

#include "Zembra3D/ui/Zb3D_Frame.h"

#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "coords/MapConverters.h"
#include "core/CoordinateConverter.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"

#include <QApplication>

namespace {

bool Has_Usable_System(const TUnitz& u)
{
    switch (u.XY_Units) {
    case XY_DD: case XY_LCS_Feet: case XY_LCS_Meters: case XY_SPC_Feet: case XY_SPC_Meters: case XY_UTM_Feet:
    case XY_UTM_Meters: case XY_Custom: return true;
    default: return false;
    }
}

}  // namespace

void TZb3DFrm::Utilities_Convert_Action_Execute()
{
    if (Message_Dlg("Please be aware that coordinate rotation can distort the geometry of .VnGrd and .VnMod data. If "
                    "your file includes these types, the resulting positions may be incorrect. To maintain spatial "
                    "integrity, it is best to re-process these models using the new coordinates.",
                    mtWarning, {mbOK, mbCancel}) != mrOk)
        return;
    if (!Has_Usable_System(CoordSystem)) {
        if (Message_Dlg("The file must have a coordinate reference system to be converted\r\nDo you want to add "
                        "projection information now?",
                        mtWarning, {mbYes, mbNo}) == mrYes) {
            View_Dimensions_Action_Execute();
        }
        return;
    }
    TUnitz chosen = CoordSystem;
    if (!Pick_Output_Coordinates || !Pick_Output_Coordinates(chosen)) return;

    const std::string old_name = fFileName, old_dir = FCurrDir;
    const bool old_saved = fSaved;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string original = Unique_Temp_File_Name("untitled_orig", ".Vn3D");
    if (!Save_Scene_File(original)) {
        Delete_File_If_Present(original);
        QApplication::restoreOverrideCursor();
        return;
    }
    std::string converted;
    try {
        if (!Global_Coordinate_Converter) throw Exception("The coordinate converter is not built yet");
        TMapCoordConverter converter;
        converter.Initialize(CoordSystem, chosen);
        Convert_Scene_Coordinates(converter, chosen);
        converted = Unique_Temp_File_Name("untitled", ".Vn3D");
        if (!Save_Scene_File(converted)) throw Exception("The converted scene was not written.");
        TZB3DMainFrm* w = Show_3D_Viewer("", converted, true);
        // The copy has no file of its own: saving it asks for a name.
        w->Frame()->fFileName = "untitled.Vn3D";
        w->Frame()->Set_Saved(false);
    } catch (const std::exception& e) {
        Devavu_Error(std::string("Unable to process conversion - ") + e.what(), 0);
    }
    if (!converted.empty()) Delete_File_If_Present(converted);
    // The scene as it was, and as modified as it was.
    Open_File(original);
    fFileName = old_name;
    FCurrDir = old_dir;
    Set_Saved(old_saved);
    Invalidate();
    QApplication::restoreOverrideCursor();
}
