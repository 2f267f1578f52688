/*
 * Gathers the facts needed to check that the program's hooks are installed at startup, and leaves
 * the judging to its callers, since nothing here asserts. One function reports for each hook
 * whether it is set, and another derives the number of service fields from the structures' sizes,
 * independently of that walk. A scan of the source headers finds the declared Set_ functions. Two
 * fixed tables explain names: one is keyed by bare setter name, as the scan returns them, the
 * other by the dotted or bracketed names used for hook parts.
 */
#include "tests/shell/Startup_Hooks.h"

#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

// The result is a snapshot: each service hook is tested at the moment of the call, so whatever
// installs the hooks must have run before. The three service structures come first, then the parts
// appended by the Add functions.
std::vector<THook_Part> Startup_Hook_Parts(TVN& Main)
{
    std::vector<THook_Part> parts;
    // The outer call fixes the structure's name and returns the visitor that receives each field.
    // The visitor takes the hook as const auto& because the fields have different function
    // signatures, and it joins the names with a dot, as in "TOutput_Services" and "Merge_PNGs"
    // giving "TOutput_Services.Merge_PNGs". It holds parts by reference, so it must not outlive
    // this function.
    const auto field = [&parts](const char* Struct) {
        return [&parts, Struct](const char* Name, const auto& Hook) {
            // The conversion of std::function to bool is explicit, so the cast is required; an
            // empty function gives false.
            parts.push_back({std::string(Struct) + "." + Name, static_cast<bool>(Hook)});
        };
    };
    For_Each_Executor_Service(Executor_Services(), field("TExecutor_Services"));
    For_Each_Output_Service(Output_Services(), field("TOutput_Services"));
    For_Each_Launch_Service(Launch_Services(), field("TLaunch_Services"));
    Add_Base_Hook_Parts(parts, Main);
    Add_Diagram_Hook_Parts(parts, Main);
    Add_Modelling_Hook_Parts(parts, Main);
    Add_Scene_Hook_Parts(parts, Main);
    Add_Command_Hook_Parts(parts, Main);
    return parts;
}

// Counts fields by dividing each structure's size by that of one std::function, which relies on
// every signature having the same size. If one function takes 32 bytes, a structure of 320 bytes
// has 10 fields. A field added to a structure but left out of its For_Each function therefore
// shows as a difference between this count and the listed parts.
std::vector<std::pair<std::string, std::size_t>> Services_Field_Counts()
{
    constexpr std::size_t one = sizeof(std::function<void()>);
    // The division means something only while the structures hold nothing but functions; a member
    // that leaves a remainder stops the build here.
    static_assert(sizeof(TExecutor_Services) % one == 0 && sizeof(TOutput_Services) % one == 0 &&
                  sizeof(TLaunch_Services) % one == 0);
    return {{"TExecutor_Services", sizeof(TExecutor_Services) / one},
            {"TOutput_Services", sizeof(TOutput_Services) / one},
            {"TLaunch_Services", sizeof(TLaunch_Services) / one}};
}

// Walks the tree below Root and returns the distinct setter names. A Root that does not exist
// makes the iterator throw.
std::set<std::string> Declared_Setters(const std::string& Root)
{
    namespace fs = std::filesystem;
    // The match is anchored to the start of the line and needs a return type and a space before
    // the name: "void Set_Clock(" yields Set_Clock. Indented member functions, commented lines and
    // declarations whose name starts a new line are not found.
    static const std::regex declaration(R"(^[A-Za-z][A-Za-z0-9_:<>, *&()]* (Set_[A-Za-z0-9_]+)\()");
    std::set<std::string> found;
    const fs::path root(Root);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // Only folders directly under Root are skipped by name; a folder called tests further down
        // is still scanned. The build test is a prefix test, so build-debug is skipped as well.
        if (it->is_directory() && it.depth() == 0 &&
            (name == "tests" || name == "bench" || name == "fuzz" || name.rfind("build", 0) == 0 || name[0] == '.')) {
            // This has to be called before the loop advances, because the increment is what would
            // enter the folder.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".h") continue;
        std::ifstream in(it->path());
        std::string line;
        std::smatch m;
        // The set folds overloads and repeated declarations into one entry. The match points into
        // line, so the name is copied out before the next read replaces the text.
        while (std::getline(in, line))
            if (std::regex_search(line, m, declaration)) found.insert(m[1]);
    }
    return found;
}


const std::map<std::string, std::string>& Value_Setters()
{
    // Built once on the first call, so the returned reference stays valid. A key entered twice
    // would keep just one of its texts, with no error.
    static const std::map<std::string, std::string> values{
        {"Set_All_Flags", "the flag of every record of a lookup table"},
        {"Set_Ambient_Level", "a light's level"},
        {"Set_Diffuse_Level", "a light's level"},
        {"Set_Luster", "a light's level"},
        {"Set_Animation_Caption", "the caption of an animation frame"},
        {"Set_Animation_Date_Caption", "the caption of an animation frame"},
        {"Set_Atomic_Write_Hooks", "the file calls of the atomic writes; empty: the system's own"},
        {"Set_Capture_Clock", "a clock; empty: the steady clock"},
        {"Set_Clock", "a clock; empty: the system clock"},
        {"Set_Modeler_Tick_Source", "a clock; empty: the system clock"},
        {"Set_Command_Script_Program_Folder", "a folder"},
        {"Set_Keyword_Search_Folders", "folders"},
        {"Set_Pattern_Table_Path", "a file"},
        {"Set_Symbol_Table_Path", "a file"},
        {"Set_Raster_Symbols_Folder", "a folder"},
        {"Set_Password_Key_File", "a file"},
        {"Set_Zb3D_Settings_File", "a file"},
        {"Set_DXF_Colors_Folder", "a folder"},
        {"Set_Contour_Intervals", "the contour intervals of a run"},
        {"Set_Control_Font_Color", "a property of one control"},
        {"Set_Control_Redraw", "a property of one control"},
        {"Set_Column_Items", "the items of one column list"},
        {"Set_Tab_Check", "a property of one control"},
        {"Set_Tab_Radio", "a property of one control"},
        {"Set_Menu_Item_Click", "a property of one menu item"},
        {"Set_Popup_Owner_Draw", "a property of one menu"},
        {"Set_Cylinder_Globals", "drawing state"},
        {"Set_Tube_Globals", "drawing state"},
        {"Set_Image_Texture_State", "drawing state"},
        {"Set_Dialog_Batch_Mode", "a mode"},
        {"Set_Disable_Error_Interruptions", "a mode"},
        {"Set_History_Playlist_Mode", "a mode"},
        {"Set_Use_Task_Dialogs", "a mode"},
        {"Set_Keep_Native_Scene_Paths", "a mode"},
        {"Set_Dialog_Responder", "scripted answers of tests; empty: the real dialogs"},
        {"Set_Zb_Factory_Recorder", "a recorder of tests; empty: none"},
        {"Set_Help_Network", "a stand-in of tests; empty: the program's own network"},
        {"Set_Sound_Player", "a stand-in of tests; empty: the program's own player"},
        {"Set_Project_Size_2D", "a stand-in of tests; empty: the open project's size"},
        {"Set_Project_Folder", "the open project's folder (a switch, not a hook)"},
        {"Set_Dib_Memory_Limit", "a size limit"},
        {"Set_Float_Display_Decimals", "number formatting"},
        {"Set_User_Format", "number formatting"},
        {"Set_Grid_Fault_Flag_File", "a flag inside a grid file"},
        {"Set_Handle_Size_For_Dpi", "the size of selection handles"},
        {"Set_Image_Alpha", "a picture's transparency"},
        {"Set_Item_Layer", "the layer of one item"},
        {"Set_New_Color_Legend_Defaults", "the defaults of a new legend"},
        {"Set_New_Pattern_Legend_Defaults", "the defaults of a new legend"},
        {"Set_Proj_Param", "a parameter of a PROJ definition"},
        {"Set_Report_Capture_Notifier", "the running playlist's log, set for each run"},
        {"Set_Sheet_Clipboard_Text", "the clipboard's text"},
        {"Set_Text_Size", "the text size of a scene item"},
        {"Set_Tree_Item_Checkbox", "the tick of a scene tree node"},
        {"Set_Unitz_From_Project_Out", "a coordinate definition taken from the project"},
    };
    return values;
}

// Maps a hook to the feature it belongs to. Keys must be spelled exactly like the part names: a
// structure or setter with the member after a dot, or the registered kind in brackets, as in
// Set_Cell_Editor[COLOR]. A setter that takes a single hook stands alone.
const std::map<std::string, std::string>& Later_Unit_Hooks()
{
    static const std::map<std::string, std::string> later{
        {"TExecutor_Services.Borehole_Data_To_Ledger", "the borehole data reports"},
        {"TOutput_Services.Export_2D_File_To_DXF", "the DXF writer"},
        {"TOutput_Services.Zb2D_To_Metafile", "the metafile export"},
        {"TOutput_Services.Zip_Listed_Files", "the HyperMap pages"},
        {"TOutput_Services.Merge_PNGs", "the image merging"},
        {"TOutput_Services.Create_Billboard_Maker", "the Google Earth billboards"},
        {"TOutput_Services.Show_Ledger_Datasheet", "the ledger windows"},
        {"Set_Save_Polygon_Table", "the polygon tables of the project database"},
        {"Set_Cell_Editor[COLOR]", "the datasheet's colour dialog"},
        {"Set_Cell_Editor[VNDAT]", "the nested datasheet editor"},
        {"Set_Cell_Editor[XYZTABLE]", "the XYZ table picker"},
        {"Set_Item_Dialogs.Replot_Viewer", "the 2D viewer's redraw from the item windows"},
        {"Set_Item_Dialogs.Open_Help", "the help topics of the item windows"},
        {"Set_Menu_Dialogs.Pick_ASCII_Code", "the character code table"},
        {"Set_Dropped_File_Importer[DXF]", "the DXF reader"},
        {"Set_Dropped_File_Importer[Shapefile]", "the shapefile import"},
        {"Set_Diagram_Extra[Slice_Annotation]", "the slice annotations"},
        {"Set_Importers.GeoProbe", "the GeoProbe import"},
        {"Set_Importers.LAS_Bulk", "the LAS bulk import"},
        {"Set_Importers.LAS_Wizard", "the LAS import wizard"},
        {"Set_Importers.Assay", "the assay imports"},
        {"Set_Importers.Vendor", "the well-data imports"},
    };
    return later;
}
