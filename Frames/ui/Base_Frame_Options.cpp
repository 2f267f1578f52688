// The option sets of TBase_Frame: groups of pages that many commands share, each page added
// only when the command's feature predicate allows it.

#include "Frames/ui/Base_Frame.h"

#include "commands/Command_Features.h"
#include "commands/dmCommand.h"

#include "core/TextHelpers.h"

// The capitals are made here, while the shortened name comes ready from Command_Name_Of.
// Add_Ledger_Options passes the result to its page as the parameter, so a change in either step
// changes what that page receives.
std::string Command_Section_Name(int Command) { return Upper_Case(Command_Name_Of(Command, true)); }

// Adds the optional 3D pages between a "+" and a "-" entry, then the output page after the "-".
// Type 1 pages carry the section and key of their switch; type 0 entries leave both empty.
// Add_Fence_Options ends by calling this set, so a page list that names the fence set already has
// these pages.
void TBase_Frame::Add_3D_Options()
{
    const int c = Command;
    Add("+", 0, "", "", F_Empty, "");
    // Command 1061 gets its plane page without asking the predicate. Both branches use the switch
    // EXTRAS / 3D_CAGE and the same frame type, so only the title differs, and the else keeps two
    // tabs from sharing one switch. The image pages below follow the same pattern with 3D_FLOAT.
    if (c == 1061)
        Add("Base Plane", 1, "EXTRAS", "3D_CAGE", F_Cage, "");
    else if (Command_Allows_3D_Cage(c))
        Add("Perimeter Cage", 1, "EXTRAS", "3D_CAGE", F_Cage, "");
    if (Command_Allows_Skirt(c)) Add("Perimeter Skirt", 1, "MODPLOT", "SKIRT", F_Skirt, "");
    if (Command_Allows_3D_Drape(c)) Add("Draped Image", 1, "EXTRAS", "3D_DRAPE", M_Drape, "DRAPE");
    if (c == 1061)
        Add("Basal Image", 1, "EXTRAS", "3D_FLOAT", M_Float, "FLOAT");
    else if (Command_Allows_3D_Float(c))
        Add("Floating Image", 1, "EXTRAS", "3D_FLOAT", M_Float, "FLOAT");
    // F_Infrastructure also serves the map, location map and slice sets. The switch key and the
    // parameter change with the set: 3D_INFRASTRUCTURE here, MAP_INFRASTRUCTURE or
    // SLICE_INFRASTRUCTURE there.
    if (Command_Allows_3D_Infra(c)) Add("Infrastructure", 1, "EXTRAS", "3D_INFRA", F_Infrastructure, "3D_INFRASTRUCTURE");
    if (Command_Allows_3D_Legend(c)) Add("Legend(s)", 1, "EXTRAS", "3D_LEGEND", F_Legends_3D, "");
    // Hands on this frame's own Parameter_1, which must therefore hold its value before the set is
    // added.
    if (Command_Allows_3D_Points(c)) Add("Points", 1, "EXTRAS", "3D_POINTS", F_Points_3D, Parameter_1);
    if (Command_Allows_3D_Files(c)) Add("Other 3D Files", 1, "EXTRAS", "3D_FILES", F_Add_3D, "");
    if (Command_Allows_3D_Logs(c)) Add("Striplogs", 1, "EXTRAS", "3D_LOGS", F_Log_3D_Clip, "");
    if (Command_Allows_3D_Title(c)) Add("Title", 1, "EXTRAS", "3D_TITLE", F_Title_3D, "");
    Add("-", 0, "", "", F_Empty, "");
    // Both choices are frame types, so the call resolves to the TFrame_Type overload of Add.
    // Mixing a frame type with a manifold in one conditional would not compile.
    Add("Output Options", 0, "", "", Command_Is_Animation(c) ? F_Animation_Options : F_Output_3D, "");
}

void TBase_Frame::Add_Chart_Options()
{
    const int c = Command;
    // Gates the whole group: when it is false the other predicates have no effect, and the set
    // comes down to the "-" entry and the output page.
    const bool extras = Command_Allows_Chart_Extras(c);
    if (extras) Add("+", 0, "", "", F_Empty, "");
    if (extras && Command_Allows_Chart_2D_Files(c)) Add("Other 2D Files", 1, "EXTRAS", "2D_FILES", F_Overlay_2D, "");
    if (extras && Command_Allows_2D_Peripherals(c)) Add("Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D");
    if (extras && Command_Allows_2D_Border(c)) Add("Border", 1, "EXTRAS", "2D_BORDER", F_Border, "");
    Add("-", 0, "", "", F_Empty, "");
    // Only the title depends on 444. Add_Ledger_Options makes the same test and says "Report
    // Options", so the two output pages stay distinguishable if that command uses both sets.
    Add(c == 444 ? "Chart Options" : "Output Options", 0, "", "", F_Output_2D, "");
}

void TBase_Frame::Add_Fence_Options()
{
    Add("Panel Borders", 1, "FENCE_OPTIONS", "PLOT_OUTLINE", F_Fence_Panel_Border, "");
    if (Command_Allows_Surface_Fence(Command)) Add("Surface Profiles", 1, "SURFACE_FENCE", "INCLUDE", F_Surface_Fence, "");
    Add_3D_Options();
}

void TBase_Frame::Add_Fault_Display_Options()
{
    Add("2D Fault Map", 1, "GENERAL", "CREATE_2D", M_Display_Map, "");
    Add("3D Fault Diagram", 1, "GENERAL", "CREATE_3D", M_Display_3D, "");
}

// Param_1 is used twice, as the section that holds the G_FILTER switch and as the frame's
// parameter. Because it needs this argument, Add_Option_Set cannot reach it.
void TBase_Frame::Add_G_Filter(const std::string& Param_1)
{
    Add("G-Value Filter", 1, Param_1, "G_FILTER", F_G_Filter, Param_1);
}

void TBase_Frame::Add_Grid_Display_Options()
{
    const int c = Command;
    Add("Contour Options", 0, "", "", M_Contour_Options, "");
    // Three outcomes: no map page, a page with the switch GENERAL / CREATE_2D, or a page with no
    // switch key when the map is not optional. The 3D diagram below is decided the same way with
    // its own two predicates and CREATE_3D.
    if (Command_Has_2D_Grid_Map(c)) {
        if (Command_Grid_Map_Is_Optional(c))
            Add("2D Grid Map", 1, "GENERAL", "CREATE_2D", M_Display_2D_Grid, "MODPLOT");
        else
            Add("2D Grid Map", 0, "", "", M_Display_2D_Grid, "MODPLOT");
    }
    if (Command_Allows_3D_Output(c)) {
        if (Command_3D_Grid_Is_Optional(c))
            Add("3D Grid Diagram", 1, "GENERAL", "CREATE_3D", M_Display_3D_Grid, "MODPLOT");
        else
            Add("3D Grid Diagram", 0, "", "", M_Display_3D_Grid, "MODPLOT");
    }
}

void TBase_Frame::Add_KMZ_Options() { Add("Output Options", 0, "", "", F_Output_KMZ, ""); }

void TBase_Frame::Add_Ledger_Options()
{
    Add(Command == 444 ? "Report Options" : "Output Options", 0, "", "", M_Ledger_Output, Command_Section_Name(Command));
}

// Add_Slice_Options does not include this page; a page list that needs both must name both.
void TBase_Frame::Add_Slice_Preamble() { Add("Vertical Exaggeration", 0, "", "", F_Exaggeration, ""); }

void TBase_Frame::Add_Solid_Display_Options()
{
    // Unlike the 3D grid diagram, this page is added in either case; the predicate decides only
    // whether it has a switch.
    if (Command_3D_Solid_Is_Mandatory(Command))
        Add("3D Solid Diagram", 0, "", "", M_Display_Solid, Parameter_1);
    else
        Add("3D Solid Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, Parameter_1);
}

// The optional pages are added without asking any predicate. Background, axes, 2D files,
// peripherals and border keep their switches in LOCMAP, apart from those of Add_Map_Options: the
// border is LOCMAP / 2D_BORDER here and EXTRAS / 2D_BORDER there. The other pages use the same
// EXTRAS keys in both sets, so those switches are shared.
void TBase_Frame::Add_LocMap_Options()
{
    const int c = Command;
    Add("+", 0, "", "", F_Empty, "");
    Add("Background Image", 1, "LOCMAP", "2D_BACKGROUND", F_Image_Selector, "MAP_BACKGROUND");
    Add("Labeled Axes", 1, "LOCMAP", "2D_AXIS_LABELS", F_Labeled_Axes, "");
    Add("Point Symbols", 1, "EXTRAS", "2D_POINT_MAP", M_Symbol_Options, "");
    Add("Borehole Locations", 1, "EXTRAS", "2D_BOREMAP", M_Bore_Map, Parameter_1);
    Add("Infrastructure", 1, "EXTRAS", "2D_INFRA_MAP", F_Infrastructure, "MAP_INFRASTRUCTURE");
    Add("US Public Land Grid", 1, "EXTRAS", "2D_PLS_MAP", M_PLS_Map, "");
    Add("Polygons", 1, "EXTRAS", "2D_PGONS", F_Pgon, "");
    Add("Other 2D Files", 1, "LOCMAP", "2D_FILES", F_Overlay_2D, "LOCMAP");
    Add("Peripherals", 1, "LOCMAP", "2D_PERIPHERALS", F_Peri2D, "PERI2D_LOCMAP");
    Add("Border", 1, "LOCMAP", "2D_BORDER", F_Border, "LOCMAP_BORDER");
    Add("-", 0, "", "", F_Empty, "");
    // The first match wins: a command with both a companion location map and survey output gets
    // "_LocMap", not "_SURVEY".
    if (Command_Has_Slice_Index_Map(c))
        Add("Output Options", 0, "", "", F_Append_Index_Map, "");
    else
        Add("Output Options", 0, "", "", F_Output_2D,
            Command_Has_Companion_Location_Map(c) ? "_LocMap" : Command_Has_Survey_Output(c) ? "_SURVEY" : "");
}

void TBase_Frame::Add_Map_Options()
{
    const int c = Command;
    Add("+", 0, "", "", F_Empty, "");
    // Command 938 takes at most the axes page from this set; the return skips the other pages and
    // the output choice.
    if (c == 938) {
        if (Command_Allows_2D_Axis_Labels(c)) Add("Labeled Axes", 1, "EXTRAS", "2D_AXIS_LABELS", F_Labeled_Axes, "");
        return;
    }
    if (Command_Allows_Map_Background(c))
        Add("Background Image", 1, "EXTRAS", "2D_BACKGROUND", F_Image_Selector, "MAP_BACKGROUND");
    if (Command_Allows_2D_Border(c)) Add("Border", 1, "EXTRAS", "2D_BORDER", F_Border, "");
    if (Command_Allows_2D_Boremap(c)) Add("Borehole Locations", 1, "EXTRAS", "2D_BOREMAP", M_Bore_Map, Parameter_1);
    if (Command_Allows_2D_Infra_Map(c))
        Add("Infrastructure", 1, "EXTRAS", "2D_INFRA_MAP", F_Infrastructure, "MAP_INFRASTRUCTURE");
    if (Command_Allows_2D_Axis_Labels(c)) Add("Labeled Axes", 1, "EXTRAS", "2D_AXIS_LABELS", F_Labeled_Axes, "");
    if (Command_Allows_2D_Files(c)) Add("Other 2D Files", 1, "EXTRAS", "2D_FILES", F_Overlay_2D, "");
    if (Command_Allows_2D_Peripherals(c)) Add("Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D");
    if (Command_Allows_2D_Point_Map(c)) Add("Point Symbols", 1, "EXTRAS", "2D_POINT_MAP", M_Symbol_Options, "");
    if (Command_Allows_2D_Polygons(c)) Add("Polygons", 1, "EXTRAS", "2D_PGONS", F_Pgon, "");
    if (Command_Allows_2D_PLS_Map(c)) Add("US Public Land Grid", 1, "EXTRAS", "2D_PLS_MAP", M_PLS_Map, "");
    Add("-", 0, "", "", F_Empty, "");
    // At most one output page is added, and the order of the tests matters: an animation command
    // gets the animation page even if a later test would also hold. A command that passes none
    // gets no output page, whereas Add_LocMap_Options falls back to a plain one.
    if (Command_Is_Animation(c))
        Add("Output Options", 0, "", "", F_Animation_Options, "");
    else if (Command_Has_Slice_Index_Map(c))
        Add("Output Options", 0, "", "", F_Append_Index_Map, "");
    else if (Command_Has_Companion_Location_Map(c))
        Add("Output Options", 0, "", "", F_Output_2D, "_LocMap");
    else if (Command_Has_Survey_Output(c))
        Add("Output Options", 0, "", "", F_Output_2D, "_SURVEY");
    else if (Command_Has_Map_Output_Options(c))
        Add("Output Options", 0, "", "", F_Output_2D, "");
}

// Files, peripherals and border use the same EXTRAS keys as the map and chart sets but are allowed
// by slice predicates, so changing a map predicate leaves these pages alone. The output page is
// unconditional.
void TBase_Frame::Add_Slice_Options()
{
    const int c = Command;
    Add("+", 0, "", "", F_Empty, "");
    if (Command_Allows_2D_Logs(c)) Add("Striplogs", 1, "EXTRAS", "2D_LOGS", M_Striplogs_2D, "");
    if (Command_Allows_Slice_Annotation(c)) Add("Annotation", 1, "EXTRAS", "2D_SLICE_ANNOTATION", F_Slice_Annotation, "");
    if (Command_Allows_2D_Grid_Profile(c)) Add("Surface Profile(s)", 1, "EXTRAS", "2D_GRID_PROFILE", M_Surface_Profile, "");
    if (Command_Allows_Parallel_Profiles(c)) Add("Parallel Profiles", 1, "EXTRAS", "MULTIPRO", F_Parallel_Profiles, "");
    if (Command_Allows_2D_Infra_Slice(c))
        Add("Infrastructure", 1, "EXTRAS", "2D_INFRA_SLICE", F_Infrastructure, "SLICE_INFRASTRUCTURE");
    if (Command_Allows_Slice_2D_Files(c)) Add("Other 2D Files", 1, "EXTRAS", "2D_FILES", F_Overlay_2D, "");
    if (Command_Allows_Slice_Peripherals(c)) Add("Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D");
    if (Command_Allows_Slice_Border(c)) Add("Border", 1, "EXTRAS", "2D_BORDER", F_Border, "");
    Add("-", 0, "", "", F_Empty, "");
    Add("Output Options", 0, "", "", F_Output_2D, "");
}

// Turns the method named in a page table into a call. There is no default branch, so a new
// TPage_Method value adds no pages until it gets a case here.
void TBase_Frame::Add_Option_Set(TPage_Method Method)
{
    switch (Method) {
    case TPage_Method::Add_3D_Options: Add_3D_Options(); break;
    case TPage_Method::Add_Chart_Options: Add_Chart_Options(); break;
    case TPage_Method::Add_Fault_Display_Options: Add_Fault_Display_Options(); break;
    case TPage_Method::Add_Fence_Options: Add_Fence_Options(); break;
    case TPage_Method::Add_Grid_Display_Options: Add_Grid_Display_Options(); break;
    case TPage_Method::Add_KMZ_Options: Add_KMZ_Options(); break;
    case TPage_Method::Add_Ledger_Options: Add_Ledger_Options(); break;
    case TPage_Method::Add_LocMap_Options: Add_LocMap_Options(); break;
    case TPage_Method::Add_Map_Options: Add_Map_Options(); break;
    case TPage_Method::Add_Slice_Options: Add_Slice_Options(); break;
    case TPage_Method::Add_Slice_Preamble: Add_Slice_Preamble(); break;
    case TPage_Method::Add_Solid_Display_Options: Add_Solid_Display_Options(); break;
    case TPage_Method::None: break;
    }
}
