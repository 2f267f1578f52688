// The start-up hooks of the commands, compilers libraries (Startup_Hooks.h); apart from the others because
// some of their headers do not stand together in one file.
#include "tests/shell/Startup_Hooks.h"

#include "commands/App_Bar_Data.h"
#include "commands/Command_Registry.h"
#include "commands/Dock_Layouts.h"
#include "commands/Error_Windows.h"
#include "commands/Import_Item_Editor.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Project_Commands.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Menu_Drag_Controller.h"
#include "commands/ui/Popup_Builder.h"
#include "manager/ui/TabViewDlg.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/common/Warning_Message.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/grid/Grid_Commands.h"
#include "compilers/imports/Import_Commands.h"
#include "compilers/grid/Grid_Morph.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "compilers/sections/Local_Origin.h"
#include "compilers/solid/Pick_Slice.h"
#include "compilers/utility/Convex_Hull_Compiler.h"
#include "compilers/common/Histogram.h"
#include "compilers/common/Scattergram.h"
#include "compilers/striplog3d/Track_Limits.h"
#include "datasheet/Orientation_Extract.h"
#include "import/tabular/Import_Wizard.h"
#include "import/tabular/Overwrite_Options.h"
#include "settings/Logger.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/VNmain.h"

#include <string>
#include <utility>

// Records which hooks of the command and compiler libraries are filled, and for some of them
// whether they belong to the given main window. Plain hooks and hook structs are swapped out and
// back through the header's templates, while the extras, kept in slots chosen by an enum value,
// are swapped by hand in two loops. Main must be the window that start-up used, because the logger
// and main window parts compare addresses with it and the borehole manager part looks at its page.
// Hooks are empty for a moment during a swap, so none may be called meanwhile.
void Add_Command_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main)
{
    const auto add = [&Parts](const std::string& Name, bool On) { Parts.push_back({Name, On}); };
    add("Set_2D_Viewer_Lock", Swapped_In(Set_2D_Viewer_Lock));
    add("Set_3D_Viewer_Lock", Swapped_In(Set_3D_Viewer_Lock));
    // Needs both the builder hook and the page in the main window: a builder without a page reads
    // false. The swap stands on the left, so it always runs and finishes with its restore; the &&
    // can skip only the look at the page.
    add("Set_Borehole_Manager_Builder", Swapped_In(Set_Borehole_Manager_Builder) && Main.Borehole_Manager.Page);
    add("Set_Command_Picture_Source", Swapped_In(Set_Command_Picture_Source));
    add("Set_Command_Source_Loader", Swapped_In(Set_Command_Source_Loader));
    add("Set_Contour_Interval_Dialog", Swapped_In(Set_Contour_Interval_Dialog));
    add("Set_Save_Polygon_Table", Swapped_In(Set_Save_Polygon_Table));
    add("Set_Dock_Output_Form", Swapped_In(Set_Dock_Output_Form));
    add("Set_Error_Window_Hook", Swapped_In(Set_Error_Window_Hook));
    // The setter lives in the Grid_Commands scope, but the part name leaves that out and keeps the
    // bare function name, like the other parts.
    add("Set_Grid_Statistics_Report", Swapped_In(Grid_Commands::Set_Grid_Statistics_Report));
    add("Set_Histogram_Range_Dialog", Swapped_In(Set_Histogram_Range_Dialog));
    add("Set_Polynomial_Regression", Swapped_In(Set_Polynomial_Regression));
    add("Set_New_Table_Dialog", Swapped_In(Set_New_Table_Dialog));
    add("Set_Launch_Command", Swapped_In(Set_Launch_Command));
    add("Set_Morph_Frame_Launcher", Swapped_In(Set_Morph_Frame_Launcher));
    add("Set_Overwrite_Options_Maker", Swapped_In(Set_Overwrite_Options_Maker));
    add("Set_Import_Wizard_Maker", Swapped_In(Set_Import_Wizard_Maker));
    add("Set_Import_Item_Editor", Swapped_In(Set_Import_Item_Editor));
    add("Set_Local_Origin_Dialog", Swapped_In(Set_Local_Origin_Dialog));
    add("Set_Memory_Warning_Hook", Swapped_In(Set_Memory_Warning_Hook));
    add("Set_Track_Limits_Reader", Swapped_In(Set_Track_Limits_Reader));
    add("Set_Menu_Drag_Starter", Swapped_In(Set_Menu_Drag_Starter));
    add("Set_Project_Dimensions_Refresh", Swapped_In(Set_Project_Dimensions_Refresh));
    add("Set_Option_Script_Factory", Swapped_In(Set_Option_Script_Factory));
    add("Set_Warning_Message_Form", Swapped_In(Set_Warning_Message_Form));
    add("Set_Pick_Slice_Window", Swapped_In(Set_Pick_Slice_Window));
    add("Set_Launch_Command_On_Main_Datasheet", Swapped_In(Set_Launch_Command_On_Main_Datasheet));
    {
        // The setter returns the whole struct, so one swap serves both fields; swapping once per
        // field would give the same answers with more moments of empty hooks.
        const TPlaylist_Load_Hooks s = Swapped_Out(Set_Playlist_Load_Hooks);
        add("Set_Playlist_Load_Hooks.Ask_Replace_Or_Append", static_cast<bool>(s.Ask_Replace_Or_Append));
        add("Set_Playlist_Load_Hooks.Close_Query", static_cast<bool>(s.Close_Query));
    }
    {
        const TBorehole_Manager_Command_Hooks s = Swapped_Out(Set_Borehole_Manager_Command_Hooks);
        add("Set_Borehole_Manager_Command_Hooks.Locate_Closest_Borehole", static_cast<bool>(s.Locate_Closest_Borehole));
        add("Set_Borehole_Manager_Command_Hooks.UpdateSymbolStatus", static_cast<bool>(s.UpdateSymbolStatus));
    }
    {
        // Each importer is a part of its own, so one left empty shows up by name instead of being
        // hidden behind the others that are filled.
        const TImporters s = Swapped_Out(Set_Importers);
        add("Set_Importers.GeoProbe", static_cast<bool>(s.GeoProbe));
        add("Set_Importers.LAS_Bulk", static_cast<bool>(s.LAS_Bulk));
        add("Set_Importers.LAS_Wizard", static_cast<bool>(s.LAS_Wizard));
        add("Set_Importers.Table", static_cast<bool>(s.Table));
        add("Set_Importers.Assay", static_cast<bool>(s.Assay));
        add("Set_Importers.Vendor", static_cast<bool>(s.Vendor));
    }
    // Checks identity, not mere presence: another logger in this place gives false. The cast turns
    // the history pointer into its ILogger base first, so both sides of the comparison have the
    // same type and point to the same base part of the object.
    add("Set_Current_Logger", Current_Logger == static_cast<ILogger*>(Main.History));
    // Again a comparison of addresses: a different window registered as the main one reads false,
    // even though something is installed.
    add("Set_Main_Window", Main_Window() == &Main);
    add("Set_Dock_Manager", Dock_Manager() != nullptr);
    // The registry is judged by its content, so it counts as installed as soon as it is not empty.
    // This does not tell whether a particular command is registered.
    add("Set_Command_Registry", !Command_Registry().Empty());
    // The slots to visit, with the text for each name. The loop below knows no others, so a new
    // enum value has to be added here to be listed.
    const std::pair<TDiagram_Extra, const char*> extras[] = {
        {TDiagram_Extra::Border, "Border"}, {TDiagram_Extra::Borehole_Map, "Borehole_Map"},
        {TDiagram_Extra::Fault_Map, "Fault_Map"}, {TDiagram_Extra::Map_Background, "Map_Background"},
        {TDiagram_Extra::Infrastructure_Map, "Infrastructure_Map"}, {TDiagram_Extra::Axis_Labels, "Axis_Labels"},
        {TDiagram_Extra::Append_2D_Files, "Append_2D_Files"}, {TDiagram_Extra::Lineation_Map, "Lineation_Map"},
        {TDiagram_Extra::Peripherals, "Peripherals"}, {TDiagram_Extra::PLSS_Map, "PLSS_Map"},
        {TDiagram_Extra::Polygons, "Polygons"}, {TDiagram_Extra::Polylines, "Polylines"},
        {TDiagram_Extra::Point_Symbols, "Point_Symbols"}, {TDiagram_Extra::Slice_Annotation, "Slice_Annotation"}};
    for (const auto& [extra, name] : extras) {
        // This setter takes the slot as well as the function, which Swapped_In cannot call, so the
        // same swap is written out. Null empties this one slot and leaves the others alone.
        TDiagram_Extra_Compiler old = Set_Diagram_Extra(extra, nullptr);
        // Must come before the move below: a moved-from function object has no dependable state,
        // so testing it later could give the wrong answer. The Border slot is listed as
        // "Set_Diagram_Extra[Border]".
        add(std::string("Set_Diagram_Extra[") + name + "]", static_cast<bool>(old));
        // Puts the compiler back in the slot it came from before the next one is emptied, so at
        // most one slot is empty at a time. An empty old value simply leaves the slot empty.
        Set_Diagram_Extra(extra, std::move(old));
    }
    add("Set_Peripherals_Version_Check", Swapped_In(Set_Peripherals_Version_Check));
    const std::pair<TScene_Extra, const char*> scene_extras[] = {
        {TScene_Extra::Strip_Logs, "Strip_Logs"}, {TScene_Extra::Points, "Points"},
        {TScene_Extra::Drape, "Drape"},           {TScene_Extra::Faults, "Faults"},
        {TScene_Extra::Float_Image, "Float_Image"}, {TScene_Extra::Infrastructure, "Infrastructure"},
        {TScene_Extra::Cage, "Cage"},             {TScene_Extra::Files, "Files"}};
    for (const auto& [extra, name] : scene_extras) {
        // Same order as for the diagram extras: empty the slot, test what came out, then move it
        // back. Leaving out the last step would remove the scene extra for everything that runs
        // after this check.
        TScene_Extra_Compiler old = Set_Scene_Extra(extra, nullptr);
        add(std::string("Set_Scene_Extra[") + name + "]", static_cast<bool>(old));
        Set_Scene_Extra(extra, std::move(old));
    }
}
