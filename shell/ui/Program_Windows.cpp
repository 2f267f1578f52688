#include "shell/ui/Program_Windows.h"

#include "boreholes/ui/Boreholes_UI.h"
#include "boreholes/ui/SelectBoreholes_Dialog.h"
#include "manager/ui/BM.h"
#include "manager/ui/Manager_UI.h"
#include "import/ui/Import_UI.h"
#include "commands/ui/Commands_UI.h"
#include "shell/ui/Compiler_Windows.h"
#include "coords/ui/Coords_UI.h"
#include "Frames/ui/Animation_Frames_Registration.h"
#include "Frames/ui/Column_Frame.h"
#include "Frames/ui/Frames_UI.h"
#include "Frames/ui/Output_Frames.h"
#include "Frames/ui/Framework_Frames.h"
#include "Frames/ui/Input_Frames.h"
#include "commands/Playlist_Project_Commands.h"
#include "manager/ui/Borehole_Manager_Windows.h"
#include "database/ui/Database_UI.h"
#include "datasheet/ui/Datasheet_UI.h"
#include "modelling/ui/Modelling_UI.h"
#include "platform/Dialogs.h"
#include "platform/ui/Platform_UI.h"
#include "plot2d/ui/Plot2d_UI.h"
#include "plot2d/ui/Zb2D.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Project_System_Change.h"
#include "settings/VnDNA.h"
#include "shell/Project_Switching.h"
#include "shell/Start_Steps.h"
#include "shell/ui/Project_Property_Frames.h"
#include "shell/ui/Splash_Screen.h"
#include "shell/ui/VNmain.h"
#include "settings/ui/Settings_UI.h"
#include "Zembra3D/ui/Zembra3D_UI.h"

#include <QApplication>
#include <QTimer>
#include "compilers/scenecontent/Cage_Compiler.h"
#include "compilers/mapshapes/Map_Images.h"
#include "compilers/striplog3d/Striplog3DCompiler.h"

void Install_Program_Windows()
{
    Install_Platform_UI();
    Install_Settings_UI();
    Install_Coords_UI();
    Install_Database_UI();
    Install_Boreholes_UI();
    Install_Manager_UI();
    Install_Import_UI();
    Set_Select_Boreholes_Subsite_Editor([] { EditSubsite(); });
    // The Borehole Manager fills its dock; a change of the project's units rebuilds it.
    Set_Borehole_Manager_Builder([](QWidget* Dock) {
        auto* bm = new TBM(Dock);
        TBorehole_Manager_Page page;
        page.Page = bm;
        page.Database_Opened = [bm] { bm->UpdateOnOpenDatabase(); };
        page.Database_Closing = [bm](bool Closing) {
            bm->SaveAllTabSettings();
            if (!Closing) bm->ClearOptionalFields();
        };
        page.Close_Query = [bm] {
            bool can_close = true;
            bm->FormCloseQuery(bm, can_close);
            return can_close;
        };
        page.Set_Menus_And_Buttons = [bm] { bm->SetMenusAndButtons(); };
        page.Show_Location_Page = [bm] { bm->Show_Location_Page(); };
        page.Redraw_Quick_Map = [bm] { bm->Redraw_Quick_Map(); };
        return page;
    });
    TProject_System_Hooks system = Project_System_Hooks();
    system.Update_Borehole_Manager = [] {
        if (TBM* bm = Borehole_Manager()) bm->UpdateOnOpenDatabase();
    };
    Set_Project_System_Hooks(std::move(system));
    Install_Datasheet_UI();
    Install_Plot2d_UI();
    Install_Modelling_UI();
    // A .Vn2D named on the command line or opened from the desktop opens in a viewer window.
    Register_File_Loader(".Vn2D", [](const std::string& FileName) {
        std::string report;
        if (Open_2D_File(FileName, report)) return true;
        // A playlist run reports in its history (and on stderr); a user who opened the file
        // reads the reader's error in one dialog, shown once the start that opened it is over.
        if (DNA && DNA->Playlist_Mode) {
            Current_Logger->Add("Error: " + report);
        } else {
            if (Devavu) Devavu->Log_Message("Error: " + report);
            QTimer::singleShot(0, qApp, [report] { Message_Dlg(report, mtError, {mbOK}); });
        }
        return false;
    });
    Install_Commands_UI();
    Install_Frames_UI();
    Register_Framework_Frames();
    Register_Input_Frames();
    Register_Column_Frames();
    Register_Animation_Frames();
    Register_Output_Frames();
    Register_Borehole_Manager_Frames();
    Register_Data_Column_Actions();
    // The compilers' frames first: the viewers take the colour-scheme window only when its
    // frame class is registered.
    Install_Compilers_UI();
    Install_Project_Property_Frames();
    Install_Splash_Screen();
    // Command 933 of a playlist shows the new subsite in the main window.
    Set_Project_Dimensions_Refresh([] {
        if (TVN* vn = VN()) vn->Refresh_Project_Dimensions_And_Subsite();
    });
    Install_Zembra3D_UI();
    // The viewer's "add" entries append what the commands' own builders write.
    Set_3D_Cage_Builder([](Zb3D_Object& Scene) { return Add_3D_Cage(Scene); });
    // The viewer adds strip logs to a new scene of command 469, without a logs group.
    Set_3D_Striplog_Builder([](Zb3D_Object& Scene) { return Add_3D_Striplogs(Scene, false); });
    Set_3D_Drape_Builder([](Zb3D_Object& Scene) { return Add_3D_Drape(Scene); });
}
