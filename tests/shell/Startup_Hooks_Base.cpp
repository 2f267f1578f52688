// The start-up hooks of the core, platform, settings, symbols, coords, boreholes, gridding, database, datasheet libraries (Startup_Hooks.h); apart from the others because
// some of their headers do not stand together in one file.
#include "tests/shell/Startup_Hooks.h"

#include "boreholes/Borehole_Questions.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "boreholes/ui/SelectBoreholes_Dialog.h"
#include "compilers/sections/Contact_Picker.h"
#include "coords/CoordWindows.h"
#include "coords/MapConverters.h"
#include "core/CoordinateConverter.h"
#include "core/UI_Hooks.h"
#include "core/VN_MultiThread.h"
#include "database/Grid_Surfaces.h"
#include "database/NewFieldDlg.h"
#include "database/NewProjectWizard.h"
#include "database/OptFieldTemplate.h"
#include "database/OptLocFieldsDlg.h"
#include "database/ui/LayerPickerForm.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/DeclusteringReport.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Pick_Lists.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/UniStats.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "gridding/Directional_Gridding.h"
#include "gridding/Faults.h"
#include "gridding/Model_Project.h"
#include "gridding/Neighbour_Queues.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/App_State.h"
#include "settings/Devavu2.h"
#include "settings/Error_List.h"
#include "settings/Program_Close.h"
#include "settings/ProjectDatabase.h"
#include "settings/Project_Backup.h"
#include "settings/Project_System_Change.h"
#include "settings/Standby.h"
#include "settings/System_Tables.h"
#include "symbols/ColorFill.h"
#include "symbols/Color_Names.h"

#include <string>
#include <utility>

// Appends one THook_Part to Parts for each base-library hook it looks at, saying whether the hook
// is filled at the moment of the call. It reads a hook in one of three ways: swapping in an empty
// value and putting the old one back, copying a hook struct from its getter, or testing a pointer
// or an indexed editor directly. The swaps change global state for a moment, so nothing may use
// these hooks while it runs, and it must be called after start-up has filled them. The main window
// parameter is unnamed because no part here depends on it.
void Add_Base_Hook_Parts(std::vector<THook_Part>& Parts, TVN&)
{
    // Parts is captured by reference, so entries land in the caller's vector, after what other
    // groups have already added. Nothing is cleared or checked for duplicates: a second call on
    // the same vector would list the same names again.
    const auto add = [&Parts](const std::string& Name, bool On) { Parts.push_back({Name, On}); };
    // The name is typed by hand next to the setter, so a renamed setter needs both changed, as the
    // string is what the start-up test has to match. With a hook f in place, the setter hands back
    // f when given an empty value, f tests true, and f goes back in; with nothing in place, an
    // empty value comes back, tests false and is put back just the same.
    add("Set_Block_Stats_Form_Shower", Swapped_In(Set_Block_Stats_Form_Shower));
    add("Set_Borehole_Select_Window", Swapped_In(Set_Borehole_Select_Window));
    add("Set_Busy_Window_Hook", Swapped_In(Set_Busy_Window_Hook));
    add("Set_Color_Name_Reader", Swapped_In(Set_Color_Name_Reader));
    add("Set_Color_Type_Table_Provider", Swapped_In(Set_Color_Type_Table_Provider));
    add("Set_Contours_To_XYZ", Swapped_In(Set_Contours_To_XYZ));
    add("Set_DW_Sector_Table_Reader", Swapped_In(Set_DW_Sector_Table_Reader));
    add("Set_Declustering_Report_Window", Swapped_In(Set_Declustering_Report_Window));
    add("Set_Dialog_Log_Sink", Swapped_In(Set_Dialog_Log_Sink));
    add("Set_Fault_Dialog_Runner", Swapped_In(Set_Fault_Dialog_Runner));
    add("Set_Grid_Surface_Loader", Swapped_In(Set_Grid_Surface_Loader));
    add("Set_Html_Message_Window", Swapped_In(Set_Html_Message_Window));
    add("Set_MinMaxColor_Table_Provider", Swapped_In(Set_MinMaxColor_Table_Provider));
    add("Set_Missing_Coordinates_Window", Swapped_In(Set_Missing_Coordinates_Window));
    add("Set_New_Field_Window", Swapped_In(Set_New_Field_Window));
    add("Set_New_Project_Wizard_Window", Swapped_In(Set_New_Project_Wizard_Window));
    add("Set_Opt_Loc_Fields_Window", Swapped_In(Set_Opt_Loc_Fields_Window));
    add("Set_Opt_Template_Window", Swapped_In(Set_Opt_Template_Window));
    add("Set_Output_Dimensions_Window", Swapped_In(Set_Output_Dimensions_Window));
    add("Set_Parallel_Progress", Swapped_In(Set_Parallel_Progress));
    add("Set_Picker_Window", Swapped_In(Set_Picker_Window));
    add("Set_Pick_List_Chooser", Swapped_In(Set_Pick_List_Chooser));
    add("Set_Program_Close_Hook", Swapped_In(Set_Program_Close_Hook));
    add("Set_Project_Unitz_Source", Swapped_In(Set_Project_Unitz_Source));
    add("Set_Segment_Crosses_Fault", Swapped_In(Set_Segment_Crosses_Fault));
    add("Set_Select_Boreholes_Subsite_Editor", Swapped_In(Set_Select_Boreholes_Subsite_Editor));
    add("Set_Standby_Window_Factory", Swapped_In(Set_Standby_Window_Factory));
    add("Set_Error_List_Window", Swapped_In(Set_Error_List_Window));
    add("Set_Stream_File_Saver", Swapped_In(Set_Stream_File_Saver));
    add("Set_System_Table_Opener", Swapped_In(Set_System_Table_Opener));
    add("Set_Type_Table_Editor", Swapped_In(Set_Type_Table_Editor));
    add("Set_Launch_Forms_Refresher", Swapped_In(Set_Launch_Forms_Refresher));
    // Tested in place as a plain variable with no setter call, which is why it is listed under its
    // own name, without the Set_ prefix.
    add("Build_Supplemental_Contacts", static_cast<bool>(Build_Supplemental_Contacts));
    {
        // A getter exists here, so the struct is copied and the live hooks are never emptied. Its
        // fields are listed one by one because a struct can be partly filled: with Units_Window
        // set and Update_Summary empty, the first part reads true and the second false. A field
        // added to the struct needs its own line here, or it goes unlisted.
        const TProject_System_Hooks s = Project_System_Hooks();
        add("Set_Project_System_Hooks.Units_Window", static_cast<bool>(s.Units_Window));
        add("Set_Project_System_Hooks.Backup_Database", static_cast<bool>(s.Backup_Database));
        add("Set_Project_System_Hooks.Reproject_XY_Arrays", static_cast<bool>(s.Reproject_XY_Arrays));
        add("Set_Project_System_Hooks.Scan_Project_Dimensions", static_cast<bool>(s.Scan_Project_Dimensions));
        add("Set_Project_System_Hooks.Update_Borehole_Manager", static_cast<bool>(s.Update_Borehole_Manager));
        add("Set_Project_System_Hooks.Update_Summary", static_cast<bool>(s.Update_Summary));
    }
    {
        const TProject_Backup_Hooks s = Project_Backup_Hooks();
        add("Set_Project_Backup_Hooks.Ask_Backup_Description", static_cast<bool>(s.Ask_Backup_Description));
        add("Set_Project_Backup_Hooks.Select_Backup_To_Restore", static_cast<bool>(s.Select_Backup_To_Restore));
        add("Set_Project_Backup_Hooks.Ask_Pre_Restore_Backup", static_cast<bool>(s.Ask_Pre_Restore_Backup));
        add("Set_Project_Backup_Hooks.Enable_Main_Window", static_cast<bool>(s.Enable_Main_Window));
    }
    {
        // Read by a swap through the setter. Swapped_Out has already put the hooks back when it
        // returns, so the tests below work on a copy and their order does not matter. Its second
        // template parameter lets the setter take its argument in another form than it returns,
        // such as a const reference, which Swapped_In would not accept.
        const TUI_Hooks s = Swapped_Out(Set_UI_Hooks);
        add("Set_UI_Hooks.Minimise_Application", static_cast<bool>(s.Minimise_Application));
        add("Set_UI_Hooks.Restore_Application", static_cast<bool>(s.Restore_Application));
    }
    {
        const TCoord_Windows s = Coord_Windows();
        add("Set_Coord_Windows.Search_Projected_Crs", static_cast<bool>(s.Search_Projected_Crs));
        add("Set_Coord_Windows.Edit_Projection", static_cast<bool>(s.Edit_Projection));
        add("Set_Coord_Windows.Edit_Proj_Init_File", static_cast<bool>(s.Edit_Proj_Init_File));
    }
    {
        const TDialogWindows s = Swapped_Out(Set_Dialog_Windows);
        add("Set_Dialog_Windows.Available", static_cast<bool>(s.Available));
        add("Set_Dialog_Windows.Answer", static_cast<bool>(s.Answer));
    }
    {
        // The part names use the setter's name, not that of the getter called here, so that they
        // can be matched with the setter's declaration.
        const TSheet_Dialogs s = Sheet_Dialogs();
        add("Set_Sheet_Dialogs.Data_Fill", static_cast<bool>(s.Data_Fill));
        add("Set_Sheet_Dialogs.Insert_Column", static_cast<bool>(s.Insert_Column));
        add("Set_Sheet_Dialogs.Delete_Columns", static_cast<bool>(s.Delete_Columns));
        add("Set_Sheet_Dialogs.Delete_Rows", static_cast<bool>(s.Delete_Rows));
        add("Set_Sheet_Dialogs.Insert_Rows", static_cast<bool>(s.Insert_Rows));
        add("Set_Sheet_Dialogs.Go_Row", static_cast<bool>(s.Go_Row));
        add("Set_Sheet_Dialogs.Show_Block_Stats", static_cast<bool>(s.Show_Block_Stats));
    }
    {
        const TSheet_Clipboard s = Swapped_Out(Set_Sheet_Clipboard);
        add("Set_Sheet_Clipboard.Text", static_cast<bool>(s.Text));
        add("Set_Sheet_Clipboard.Set_Text", static_cast<bool>(s.Set_Text));
    }
    // These three are compared with null through their getters, so the result tells that something
    // is installed, not which object or function it is.
    add("Set_Project_Database", Project_Database() != nullptr);
    add("Set_Project_Opener", Project_Opener() != nullptr);
    add("Set_Grid_Fault_Segments_Builder", Grid_Fault_Segments_Builder() != nullptr);
    {
        // The current pointer is kept first, because the next call overwrites the global and this
        // local is then the one copy left to restore from.
        TCoordinateConverter* installed = Global_Coordinate_Converter;
        Set_Global_Coordinate_Converter(nullptr);
        // Compared with what the global holds after a null was set, not with null itself, so
        // whatever the setter leaves there counts as empty. If the global was A and now reads
        // null, the part is true; if both reads give the same pointer, it is false. The test has
        // to come before the restore below, after which the two would normally be equal again.
        add("Set_Global_Coordinate_Converter", installed != Global_Coordinate_Converter);
        Set_Global_Coordinate_Converter(installed);
    }
    // Pairs each cell type with the text for its part name, since the constant alone gives no
    // readable name. A cell type missing from this table gets no part.
    const std::pair<int, const char*> editors[] = {
        {ctCOLOR, "COLOR"},         {ctDATE, "DATE"},   {ctLINE, "LINE"},          {ctPATTERN, "PATTERN"}, {ctSYMBOL, "SYMBOL"},
        {ctMERIDIAN, "MERIDIAN"}, {ctRASTERSYM, "RASTERSYM"}, {ctVNDAT, "VNDAT"}, {ctXYZTABLE, "XYZTABLE"}};
    // Editors are stored per type, so each lookup yields its own part, for example
    // "Set_Cell_Editor[COLOR]". The explicit std::string starts the concatenation, as two
    // character pointers cannot be added.
    for (const auto& [type, name] : editors)
        add(std::string("Set_Cell_Editor[") + name + "]", static_cast<bool>(Cell_Editor(type)));
}
