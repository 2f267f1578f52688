// The start-up hooks of the plot2d, Frames libraries (Startup_Hooks.h); apart from the others because
// some of their headers do not stand together in one file.
#include "tests/shell/Startup_Hooks.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/File_Frames.h"
#include "Frames/ui/Strat_Table_Chooser.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Diagram.h"
#include "plot2d/Dropped_File_Import.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNReadWrite.h"
#include "plot2d/Zb2D_To_Raster.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/ui/Item_Dialogs.h"

#include <string>
#include <utility>

// Lists the hooks of the 2D plotting and frame libraries as filled or empty, appending to the
// caller's vector. Single hooks go through Swapped_In, and most structs through Swapped_Out, which
// return after the old value is back in place; the item dialogs are read from a getter, and the
// importers for dropped files are swapped by hand per file kind. The swaps share global hooks with
// the running program, so no drawing or dialog code may use them during the call. The window
// parameter is unused here.
void Add_Diagram_Hook_Parts(std::vector<THook_Part>& Parts, TVN&)
{
    // Takes the state as a plain bool, so hooks of different types can all be recorded in the same
    // way once their caller has tested them.
    const auto add = [&Parts](const std::string& Name, bool On) { Parts.push_back({Name, On}); };
    // Swapped_In works out the hook type from the setter, which must take and return the same type
    // by value; a setter of another shape would not compile here and has to be read as the structs
    // or the loop below are.
    add("Set_Diagram_Coordinates_Dialog", Swapped_In(Set_Diagram_Coordinates_Dialog));
    add("Set_Diagram_Rasteriser", Swapped_In(Set_Diagram_Rasteriser));
    add("Set_Dropped_File_Window", Swapped_In(Set_Dropped_File_Window));
    add("Set_Strat_Table_Chooser_Maker", Swapped_In(Set_Strat_Table_Chooser_Maker));
    add("Set_Grid_Fault_Flag_Adder", Swapped_In(Set_Grid_Fault_Flag_Adder));
    add("Set_Legend_Options_Editor", Swapped_In(Set_Legend_Options_Editor));
    add("Set_Polygon_Table_Reader", Swapped_In(Set_Polygon_Table_Reader));
    add("Set_Project_Output_Coordinates", Swapped_In(Set_Project_Output_Coordinates));
    add("Set_Show_2D_Viewer", Swapped_In(Set_Show_2D_Viewer));
    add("Set_Zb_Message_Sink", Swapped_In(Set_Zb_Message_Sink));
    {
        // A copy from the getter, so these dialogs stay installed throughout. Two of the fields
        // form a get and set pair for the output extent and are listed apart, because one can be
        // filled without the other.
        const TItem_Dialogs s = Item_Dialogs();
        add("Set_Item_Dialogs.Edit_Line_Type", static_cast<bool>(s.Edit_Line_Type));
        add("Set_Item_Dialogs.Edit_Pattern", static_cast<bool>(s.Edit_Pattern));
        add("Set_Item_Dialogs.Select_Symbol", static_cast<bool>(s.Select_Symbol));
        add("Set_Item_Dialogs.Choose_Raster_Symbol", static_cast<bool>(s.Choose_Raster_Symbol));
        add("Set_Item_Dialogs.Edit_Color_Scheme", static_cast<bool>(s.Edit_Color_Scheme));
        add("Set_Item_Dialogs.Pick_Type", static_cast<bool>(s.Pick_Type));
        add("Set_Item_Dialogs.Get_Output_Extent", static_cast<bool>(s.Get_Output_Extent));
        add("Set_Item_Dialogs.Set_Output_Extent", static_cast<bool>(s.Set_Output_Extent));
        add("Set_Item_Dialogs.Replot_Viewer", static_cast<bool>(s.Replot_Viewer));
        add("Set_Item_Dialogs.Open_Help", static_cast<bool>(s.Open_Help));
    }
    {
        // The three fields are emptied and restored together by one swap. They are tested on the
        // returned copy, so no window is shown or closed here: turning a hook into a bool does not
        // call it.
        const TZb_Standby_Hooks s = Swapped_Out(Set_Zb_Standby_Hooks);
        add("Set_Zb_Standby_Hooks.Show", static_cast<bool>(s.Show));
        add("Set_Zb_Standby_Hooks.Progress", static_cast<bool>(s.Progress));
        add("Set_Zb_Standby_Hooks.Close", static_cast<bool>(s.Close));
    }
    {
        const TZb_Project_Tables s = Swapped_Out(Set_Zb_Project_Tables);
        add("Set_Zb_Project_Tables.Table_Exists", static_cast<bool>(s.Table_Exists));
        add("Set_Zb_Project_Tables.Index_Rows", static_cast<bool>(s.Index_Rows));
        add("Set_Zb_Project_Tables.Type_Units", static_cast<bool>(s.Type_Units));
    }
    {
        // The text after the dot repeats the field name tested on the same line. Keep the two in
        // step when copying a line, since a mismatch compiles and would report one field's state
        // under another's name.
        const TMenu_Dialogs s = Swapped_Out(Set_Menu_Dialogs);
        add("Set_Menu_Dialogs.Edit_Font2D", static_cast<bool>(s.Edit_Font2D));
        add("Set_Menu_Dialogs.Edit_Font3D", static_cast<bool>(s.Edit_Font3D));
        add("Set_Menu_Dialogs.Edit_Data_Type_Table", static_cast<bool>(s.Edit_Data_Type_Table));
        add("Set_Menu_Dialogs.Edit_Layer_Type_Table", static_cast<bool>(s.Edit_Layer_Type_Table));
        add("Set_Menu_Dialogs.Show_Table_Edit", static_cast<bool>(s.Show_Table_Edit));
        add("Set_Menu_Dialogs.Pick_ASCII_Code", static_cast<bool>(s.Pick_ASCII_Code));
        add("Set_Menu_Dialogs.Pick_Table_From_List", static_cast<bool>(s.Pick_Table_From_List));
    }
    {
        // One part per item kind, so a single missing options window can be told from a struct
        // that was never filled, where all of these parts read false.
        const TItem_Option_Windows s = Swapped_Out(Set_Item_Option_Windows);
        add("Set_Item_Option_Windows.Rectangle", static_cast<bool>(s.Rectangle));
        add("Set_Item_Option_Windows.Text_Table", static_cast<bool>(s.Text_Table));
        add("Set_Item_Option_Windows.Circle", static_cast<bool>(s.Circle));
        add("Set_Item_Option_Windows.Symbol", static_cast<bool>(s.Symbol));
        add("Set_Item_Option_Windows.Raster_Symbol", static_cast<bool>(s.Raster_Symbol));
        add("Set_Item_Option_Windows.Color_Fill", static_cast<bool>(s.Color_Fill));
        add("Set_Item_Option_Windows.Raster", static_cast<bool>(s.Raster));
        add("Set_Item_Option_Windows.Grid", static_cast<bool>(s.Grid));
        add("Set_Item_Option_Windows.Datebar", static_cast<bool>(s.Datebar));
    }
    // Kind and name pairs for the loop; a file kind has to stand here to be checked.
    const std::pair<TDropped_File_Kind, const char*> drops[] = {
        {TDropped_File_Kind::DXF, "DXF"}, {TDropped_File_Kind::Shapefile, "Shapefile"}, {TDropped_File_Kind::Image, "Image"}};
    for (const auto& [kind, name] : drops) {
        // The kind selects the slot, so the swap needs two arguments and is done by hand. For DXF,
        // the importer comes out, "Set_Dropped_File_Importer[DXF]" is recorded from it, and it
        // goes back before Shapefile is touched.
        TDropped_File_Importer old = Set_Dropped_File_Importer(kind, nullptr);
        add(std::string("Set_Dropped_File_Importer[") + name + "]", static_cast<bool>(old));
        // Uses the same kind as the removal above; with another one, the importer would end up in
        // the wrong slot. The move is fine here because old is not read again.
        Set_Dropped_File_Importer(kind, std::move(old));
    }
}
