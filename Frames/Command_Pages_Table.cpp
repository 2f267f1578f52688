// The option pages of every command: each row, the command numbers, then the entries in tab
// order. The table is kept here by hand; a command's pages change in its row.

#include "Frames/Command_Pages.h"

namespace {

using K = TPage_Entry_Kind;
using C = TOmit_Condition;
using PM = TPage_Method;

// Builds an entry for a page with a frame of its own, so that each table line stays on one line.
// The arguments go by position and several neighbours have the same type: the texts Primary and
// Secondary, and the flags Own and Command_Section, can be swapped without any word from the
// compiler. Tab_Key comes last with an empty default because few rows need it. The method is not
// among the arguments, since an entry made here names a frame instead, and that field keeps the
// default of the type.
TPage_Entry P(K Kind, const char* Title, int Tab_Type, const char* Primary, const char* Secondary, int Frame,
              const char* Parameter, bool Own, bool Command_Section, C Condition, const char* Tab_Key = "")
{
    // Starts from the type's own defaults and then fills the fields by name. A field added to the
    // type later would therefore keep its default in all rows until this function sets it.
    TPage_Entry e;
    // The table passes Page or Manifold_Page here, and the kind goes together with the frame: Page
    // with an F_ constant, Manifold_Page with an M_ constant. Command 76 shows both, F_Aq_Input as
    // a Page and M_Grid_Method as a Manifold_Page. When a row's frame changes from one family to
    // the other, its kind has to change too. The remaining kinds have their own builders below.
    e.Kind = Kind;
    // The text for the tab. An ampersand is written twice, as in "Symbols && Labels", and new
    // titles should follow that. The title "-" is used for an entry that has the frame F_Empty and
    // no settings; it stands between groups, as in command 66 between "Iso-Levels" and "Output
    // Options". F_Empty can also come with a real title, as "Stretch" does for command 192, so the
    // frame alone doesn't tell the two uses apart.
    e.Title = Title;
    // The rows use 0 and 1. It can't be worked out from the other fields: "Automatic Offset" of
    // command 89 has 1 with "AUTO_OFFSET" and "ACTIVE", "Input File" of command 58 has 0 although
    // it names a section and a key as well, and "Projection" of command 769 has 1 with both texts
    // empty. It must be given for each row.
    e.Tab_Type = Tab_Type;
    // With Secondary it says which setting the entry is about; Primary is the section. It lets one
    // frame serve several commands: F_TY_Strat_2_BM gets "TY_STRAT_2_BM" for command 655 and
    // "TY_ZEREZIVIRI_2_BM" for 657, and F_Idata_Boxplot gets a different section for each of 1066,
    // 1067 and 1068. Many rows leave it empty.
    e.Primary = Primary;
    // The key inside the section, as "OUTPUT_GRID" in "STATMAP" for command 348. It may be empty
    // while the section is given, as for "Boreholes" of command 93, so an empty key doesn't mean
    // that the section is unused. Rows that share both texts refer to the same setting:
    // "PEEKABOO_MODE" with "ACTIVE" appears for command 81 and again for 363.
    e.Secondary = Secondary;
    // The number of the frame to show, given as a named constant. The same frame can occur in many
    // rows, and what differs between them is carried by the section, the key and the parameter.
    e.Frame = Frame;
    // Extra text whose form depends on the frame. F_Input_File and F_Output_File get a file kind,
    // a colon and a description, as in "GRID:Slope Grid"; the description may be empty, as in
    // "TEXT:" for command 421. F_Universal_Input gets a name such as "ROSE", and
    // F_Input_Input_File gets a file filter with a bar in it. A parameter written for one frame
    // will not suit another, so change the two together.
    e.Parameter = Parameter;
    // True in few rows: the rotation page of command 69, the XYZ clipping pages of 460 and 469,
    // the diagram page of 757 and the edge point page of 849. In those rows the parameter is
    // empty, so the flag is what tells an empty parameter of that sort from the plain empty one
    // found in most rows.
    e.Own_Parameter = Own;
    // Set in one row, the shape file page of command 829. That row leaves Primary empty but names
    // the key "OUTPUT_SHP". Other rows with a key and no section don't occur, so keep the flag in
    // mind when copying that row.
    e.Command_Section = Command_Section;
    // Tells whether the entry is left out in some situation. Most rows pass Always. The two others
    // can form alternatives within one row: command 196 has two entries with Omit_Off followed by
    // two with Omit_On, and command 563 has an input/output page with Omit_Off and an output file
    // page with Omit_On, followed by a page that has Always. When one side of such a set is
    // edited, look at the other side too.
    e.Condition = Condition;
    // A second key for rows where Secondary is already taken by the file setting. Command 362 has
    // "OUTPUT_GRID" as Secondary and "SAVE_GRID" here; command 707 has "GRID_FILE" and "USE_GRID";
    // command 1092 has "SAVE_PNG" for one page and "SAVE_PDF" for the next. These rows all have
    // the tab type 1. Elsewhere the default leaves it empty.
    e.Tab_Key = Tab_Key;
    // Returned by value; the table stores its own copy, so nothing depends on the local entry.
    return e;
}

// Builds an entry that stands for a page method instead of a single frame. It lets many commands
// end with the same set of pages by naming the method once: a change to what Add_Map_Options
// brings is made in that method and not in each row. Title, frame, section and parameter keep
// their defaults, so code reading the table must look at the kind before it uses them.
TPage_Entry Me(PM Method, C Condition)
{
    // The fields not set below stay as the type defines them, which is how an entry of this kind
    // differs from a page built by P.
    TPage_Entry e;
    // The kind is fixed here, so a row can't name a method and forget to mark the entry as one.
    e.Kind = K::Method;
    // Its place among the entries matters as much as its value. Add_Slice_Preamble comes ahead of
    // Add_Slice_Options where a row has both, with the command's own pages between them, as for
    // commands 78 and 79. A row may also hold more than one method: command 157 has
    // Add_Grid_Display_Options and then Add_Map_Options.
    e.Method = Method;
    // The condition covers the whole method, not single pages it brings. Command 469 uses this to
    // keep its clipping page with Always while Add_3D_Options has Omit_Off; commands 93, 522 and
    // 777 do the same with Add_Map_Options.
    e.Condition = Condition;
    // As with P, the caller gets a finished entry and no later step completes it.
    return e;
}

// Builds the entry for the model source, which needs neither a title nor a frame in the row: the
// kind alone says what is wanted. It is mostly the first entry, or follows Add_Slice_Preamble as
// for command 151, but command 193 puts it after two pages of its own.
TPage_Entry Ms(C Condition)
{
    // Apart from kind and condition all fields keep their defaults, the method included.
    TPage_Entry e;
    // This is the only thing that marks the entry, so a reader of the table that doesn't handle
    // the kind would find nothing to show in it.
    e.Kind = K::Model_Source;
    // The rows of the table all pass Always here; the argument keeps the call in line with the two
    // other builders.
    e.Condition = Condition;
    // Independent of the row it goes into: the same call gives the same entry for each command,
    // and differences between commands come from the entries around it.
    return e;
}

}  // namespace

// Gives access to the one table of rows. A row has two parts, the command numbers it serves and
// its entries in tab order. The reference is const and leads to an object that lives until the
// program ends, so callers may keep references to rows, but can't adapt a row for one run without
// copying it first.
const std::vector<TCommand_Pages_Row>& Command_Pages_Table()
{
    // Numbers are written as pairs of first and last: {6, 6} is a single command and {210, 213}
    // stands for four. The row for grid export joins several pairs, {259, 261} and {275, 281}
    // among them, so one edit there changes many commands. Some rows have no entries at all, as
    // 180 and 654, which differs from a number with no row. Rows with equal entries aren't always
    // joined: 194 and 906 are apart, so check for a twin. The order of entries is the order of
    // tabs.
    static const std::vector<TCommand_Pages_Row> table = {
        {{{6, 6}}, {
            P(K::Page, "Options", 0, "", "", F_Replace_Text, "", false, false, C::Always),
        }},
        {{{12, 12}}, {
            P(K::Page, "Project Units", 0, "", "", F_Set_Units, "", false, false, C::Always),
        }},
        {{{30, 30}}, {
            P(K::Page, "Pinch Out Filter", 0, "", "", F_PinchOut, "", false, false, C::Always),
        }},
        {{{57, 57}}, {
            P(K::Page, "Options", 0, "", "", F_QAPF, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{58, 58}}, {
            P(K::Page, "Input File", 0, "VN2D_PROJ", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D", false, false, C::Always),
            P(K::Page, "New Projection", 0, "", "", F_Projection, "VN2D_PROJ", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{59, 59}}, {
            P(K::Page, "Adjust Total Depths", 0, "", "", F_Fix_TD, "", false, false, C::Always),
            P(K::Page, "Boreholes to Include", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{60, 60}}, {
            P(K::Page, "Host Diagram", 0, "", "", F_Embellish, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{61, 61}}, {
            P(K::Page, "Host Diagram", 0, "", "", F_Embellish, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{62, 62}}, {
            P(K::Page, "Host Diagram", 0, "", "", F_Embellish, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{63, 63}}, {
            P(K::Page, "Host Diagram", 0, "", "", F_Embellish, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{64, 64}}, {
            P(K::Page, "Input File", 0, "AGL2VNZ", "INPUT_FILE_NAME", F_Input_File, "TEXT:AGL (ASCII Grahics Language)", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{66, 66}}, {
            P(K::Page, "Iso-Levels", 0, "", "", F_Animation_Isolevel, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{68, 68}}, {
            P(K::Page, "Reveal Options", 0, "", "", F_Animation_Reveal, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{69, 69}}, {
            P(K::Page, "Rotation", 0, "", "", F_Animation_Rotation, "", true, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{70, 70}}, {
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{75, 75}}, {
            P(K::Page, "Aquifer (Track) Filter", 0, "AQ_UNITS", "ALL", F_Aq_Input, "", false, false, C::Always),
            P(K::Page, "Z3 Column Data Type", 0, "", "", F_Horizon, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{76, 76}}, {
            P(K::Page, "Aquifer(s) to Model", 0, "", "", F_Aq_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling Options", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{77, 77}}, {
            P(K::Page, "Grid Model Type", 0, "", "", F_Aq_Plan_Map, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling Options", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{78, 78}, {79, 79}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Aquifer(s) to Model", 0, "", "", F_Aq_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling Options", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Fill Style", 0, "", "", F_Strat_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{80, 80}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Aquifer(s) to Model", 0, "", "", F_Aq_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling Options", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Page, "Fill Style", 0, "", "", F_Strat_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{81, 81}}, {
            P(K::Page, "Aquifer(s) to Model", 0, "", "", F_Aq_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling Options", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Hide Thin Zones", 1, "PEEKABOO_MODE", "ACTIVE", F_Peekaboo, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{86, 86}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "AZIMUTH_TO_QUADRANT", false, false, C::Always),
            P(K::Page, "Conversion Parameters", 0, "", "", F_Azimuth_To_Quadrant, "", false, false, C::Always),
        }},
        {{{87, 87}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ROSE", false, false, C::Always),
            P(K::Page, "Declination", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Rose_Ops, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{89, 89}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIVAR", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Barchart_Map, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{90, 90}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "BETA_INTERSECTIONS", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{91, 91}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "BETA_PAIRS", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
        }},
        {{{93, 93}}, {
            P(K::Page, "Boreholes", 0, "BOREHOLE_MAP", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Manifold_Page, "Symbol Options", 0, "", "", M_Bore_Map, "", false, false, C::Always),
            P(K::Manifold_Page, "Surface Contours", 1, "BOREHOLE_MAP", "SURFACE_CONTOURS", M_BhMap_Grid, "", false, false, C::Omit_Off),
            Me(PM::Add_Map_Options, C::Omit_Off),
        }},
        {{{94, 94}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Optional_Field_Map, "", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{95, 95}}, {
            P(K::Page, "Options", 0, "", "", F_BH_Pierce, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{96, 96}}, {
            P(K::Page, "Boreholes to Include", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "DV Export Options", 0, "", "", F_Dravel_Export, "", false, false, C::Always),
        }},
        {{{97, 97}}, {
            P(K::Page, "Output File", 0, "BM_EXCHANGE", "REPORT_NAME", F_Output_File, "TEXT:Text Export", false, false, C::Always),
            P(K::Page, "Boreholes to Include", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Items To Include", 0, "", "", F_BM_Item_List, "", false, false, C::Always),
        }},
        {{{98, 98}}, {
            P(K::Page, "Output File", 0, "BM_EXCHANGE", "XLS_FILE_NAME", F_Output_File, "XLS:Excel Export", false, false, C::Always),
            P(K::Page, "Boreholes to Include", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Items To Include", 0, "", "", F_BM_Item_List, "", false, false, C::Always),
        }},
        {{{100, 100}}, {
            P(K::Page, "Borehole ID", 0, "", "", F_Borehole_ID, "", false, false, C::Always),
            P(K::Page, "Resolution", 0, "", "", F_BoreSurv, "", false, false, C::Always),
            P(K::Manifold_Page, "XYZ List", 1, "BOREHOLE_SURVEY", "XYZ_LISTING", M_Bore_Surv_XYZ, "", false, false, C::Always),
            P(K::Manifold_Page, "Plan Map", 1, "BOREHOLE_SURVEY", "MAKE_2D_PLAN_MAP", M_Bore_Surv_Map, "BOREHOLE_SURVEY", false, false, C::Always),
            P(K::Manifold_Page, "Profiles", 1, "BOREHOLE_SURVEY", "MAKE_PROFILE", M_Bore_Surv_Profiles, "BOREHOLE_SURVEY_PROFILE", false, false, C::Always),
            P(K::Manifold_Page, "3D Diagram", 1, "BOREHOLE_SURVEY", "MAKE_3D_DIAGRAM", M_Bore_Surv_3D, "", false, false, C::Always),
        }},
        {{{117, 117}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROGRAPH", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Hydrograph, "", false, false, C::Always),
            P(K::Page, "Billboard Dimensions", 0, "", "", F_Billboard, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{118, 118}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROGRAPH", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Hydrograph, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{119, 119}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROGRAPH", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Hydrograph, "", false, false, C::Always),
            P(K::Page, "Diagram Position", 0, "", "", F_Callout, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{120, 120}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Fields", 0, "", "", F_BH_Loc_Transfer, "", false, false, C::Always),
        }},
        {{{127, 127}}, {
            P(K::Page, "Borehole", 0, "", "", F_Borehole_ID, "", false, false, C::Always),
            P(K::Page, "Tracks", 0, "", "", F_Time_Graph1, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Time_Graph2, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{128, 128}}, {
            P(K::Page, "Tracks", 0, "", "", F_Time_Graph1, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Time_Graph2, "", false, false, C::Always),
            P(K::Page, "Offsets", 0, "", "", F_Callout, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{133, 133}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "BOREHOLE_SURVEY", false, false, C::Always),
            P(K::Page, "Collar && TD", 0, "", "", F_BoreSurv_Collar_TD, "", false, false, C::Always),
            P(K::Page, "Resolution", 0, "", "", F_BoreSurv, "", false, false, C::Always),
            P(K::Manifold_Page, "XYZ List", 1, "BOREHOLE_SURVEY", "XYZ_LISTING", M_Bore_Surv_XYZ, "", false, false, C::Always),
            P(K::Manifold_Page, "Plan Map", 1, "BOREHOLE_SURVEY", "MAKE_2D_PLAN_MAP", M_Bore_Surv_Map, "BOREHOLE_SURVEY", false, false, C::Always),
            P(K::Manifold_Page, "Profiles", 1, "BOREHOLE_SURVEY", "MAKE_PROFILE", M_Bore_Surv_Profiles, "BOREHOLE_SURVEY_PROFILE", false, false, C::Always),
            P(K::Manifold_Page, "3D Diagram", 1, "BOREHOLE_SURVEY", "MAKE_3D_DIAGRAM", M_Bore_Surv_3D, "", false, false, C::Always),
        }},
        {{{134, 134}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIVAR", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Burst_Map, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{135, 135}}, {
            P(K::Page, "Cage Options", 0, "", "", F_Cage, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{136, 136}, {220, 220}, {237, 237}, {450, 450}}, {
            Ms(C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{137, 137}, {231, 231}}, {
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{139, 139}}, {
            P(K::Page, "Check Data Integrity", 0, "", "", F_Check_BH_Data, "", false, false, C::Always),
            P(K::Page, "Adjust Total Depths", 1, "DATA_INTEGRITY", "CHKTD", F_Fix_TD, "", false, false, C::Always),
        }},
        {{{141, 141}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CLAIM_AREA", false, false, C::Always),
            P(K::Page, "Claim Area", 0, "", "", F_Claim_Area, "", false, false, C::Always),
        }},
        {{{142, 142}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CLAIM_MAP", false, false, C::Always),
            P(K::Page, "Claim Options", 0, "", "", F_Polygon_Plotting, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{143, 143}}, {
            P(K::Page, "Input File", 0, "CLIP", "INPUT_FILE", F_Input_File, "VN2D:Unclipped Zembra2D (Vn2D)", false, false, C::Always),
            P(K::Page, "Clipping Region", 0, "", "", F_Rectangle, "CLIP", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{144, 144}}, {
            P(K::Page, "Options", 0, "", "", F_GE_Clip_2_Circ, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{146, 146}}, {
            P(K::Page, "Options", 0, "", "", F_Colog_2_Pdata, "", false, false, C::Always),
        }},
        {{{147, 147}}, {
            P(K::Page, "Color Options", 0, "", "", F_ColorOpts, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{148, 148}}, {
            P(K::Page, "Apply to ...", 0, "DB_DELETE", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Data to delete", 0, "DB_DELETE", "", F_db_Delete, "", false, false, C::Always),
        }},
        {{{149, 149}}, {
            Ms(C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{150, 150}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "COLOR_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:Color Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{151, 151}, {152, 152}, {234, 234}, {235, 235}, {343, 343}, {344, 344}, {510, 510}, {511, 511}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{153, 153}}, {
            P(K::Page, "Settings", 0, "", "", F_Vector_PDF, "", false, false, C::Always),
            P(K::Page, "Output File", 0, "VECTOR_PDF", "OUTPUT_FILE", F_Output_File, "PDF:Adobe PDF (PDF)", false, false, C::Always),
        }},
        {{{154, 154}}, {
            P(K::Page, "Options", 0, "", "", F_Palette, "MODPLOT_TEMPORARY", false, false, C::Always),
        }},
        {{{155, 155}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "CONTOURS", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{156, 156}, {347, 347}, {514, 514}}, {
            Ms(C::Always),
            P(K::Manifold_Page, "Create 3D Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{157, 157}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "COLOR_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "COLOR_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:T-Data Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{159, 159}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Missing Comments", 0, "", "", F_Comments_To_Color, "", false, false, C::Always),
        }},
        {{{160, 160}}, {
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{161, 161}}, {
            P(K::Page, "Contour 3 Points", 0, "", "", F_Contour_3_Points, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{162, 162}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CONTOUR_ANIMATION", false, false, C::Always),
            P(K::Page, "Duration", 0, "", "", F_Time_Duration, "", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{164, 164}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CONTOURS_TO_FAULT", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{166, 166}}, {
            P(K::Page, "Conversion Options", 0, "", "", F_Convert_LocField, "", false, false, C::Always),
            P(K::Page, "Boreholes to Include", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{167, 167}}, {
            P(K::Page, "New System", 0, "", "", F_Projection, "VN2D_PROJ", false, false, C::Always),
        }},
        {{{170, 170}}, {
            P(K::Page, "Options", 0, "", "", F_File_List, "", false, false, C::Always),
        }},
        {{{175, 175}}, {
            P(K::Page, "Import Options", 0, "TXT2ATD", "", F_Import_File, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "CSV2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{178, 178}}, {
            P(K::Page, "Options", 0, "", "", F_Image_2_Polyline, "", false, false, C::Always),
            P(K::Page, "Set Transparent Color", 1, "IMAGES_TO_POLYLINES", "TRANSPARENT", F_Transparent_Color, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{180, 180}}, {
        }},
        {{{185, 185}}, {
            P(K::Page, "Calibration Points", 0, "", "", F_Three_XY_Points, "", false, false, C::Always),
        }},
        {{{186, 186}}, {
            P(K::Page, "Options", 0, "", "", F_Digitize_Options, "", false, false, C::Always),
        }},
        {{{188, 188}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DIPS", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Map Options", 0, "", "", F_Strike_Dip_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{189, 189}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DIPS_FAULT_SOURCE", false, false, C::Always),
            P(K::Page, "Dip Distances", 0, "", "", F_Dips_2_Fault_Columns, "", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{190, 190}}, {
            P(K::Page, "Options", 0, "", "", F_SQL_Statement, "", false, false, C::Always),
        }},
        {{{191, 191}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DIP_PROFILE", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Color", 0, "", "", F_Disc_Color, "", false, false, C::Always),
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Appearance", 0, "", "", F_Dip_Profile, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{192, 192}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DISC_PLOT", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Color", 0, "", "", F_Disc_Color, "", false, false, C::Always),
            P(K::Page, "Radius", 0, "", "", F_Disc_Radius, "", false, false, C::Always),
            P(K::Page, "Aperture", 0, "", "", F_Disc_Aperture, "", false, false, C::Always),
            P(K::Page, "Stretch", 1, "DISC_PLOT", "STRETCH", F_Empty, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{193, 193}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DISCMOD", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            Ms(C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{194, 194}}, {
            P(K::Page, "Solid Name", 0, "", "", F_Solid_Input, "DISPLAY_SOLID", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{195, 195}}, {
            P(K::Page, "Input File", 0, "DLG_IMPORT", "INPUT_FILE", F_Input_File, "DLG:DLG (Digital Line Graph)", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_DLG_Import, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{196, 196}}, {
            P(K::Manifold_Page, "Drape Options", 0, "", "", M_Drape, "DRAPE", false, false, C::Omit_Off),
            Me(PM::Add_3D_Options, C::Omit_Off),
            P(K::Page, "Grid and Display Options", 0, "", "", F_Drape_Options, "DRAPE", false, false, C::Omit_On),
            P(K::Page, "Image Source", 0, "", "", F_Image_Selector, "DRAPE", false, false, C::Omit_On),
        }},
        {{{197, 197}}, {
            P(K::Page, "Well Parameters", 0, "", "", F_Drawdown_Calc, "", false, false, C::Always),
            P(K::Page, "Labeled Axes", 1, "EXTRAS", "2D_AXIS_LABELS", F_Labeled_Axes, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
            P(K::Manifold_Page, "Output Table", 0, "", "", M_Ledger_Output, "DRAWDOWNCALC", false, false, C::Always),
        }},
        {{{198, 198}}, {
            P(K::Page, "Anisotropy", 0, "", "", F_Drawdown_Surface, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "DRAWDOWN_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:Grid Model", false, false, C::Always),
            P(K::Page, "Grid Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{200, 200}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Durov, "", false, false, C::Always),
            P(K::Manifold_Page, "Contours", 1, "DUROV", "CONTOUR_DATA", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{201, 201}}, {
            P(K::Page, "DXF Input File", 0, "DXF2LINES", "DXF_FILE", F_Input_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "DXF2LINES", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{202, 202}}, {
            P(K::Page, "DXF Input File", 0, "DXF_2D_IMPORT", "DXF_FILE", F_Input_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_DXF_2D_Import, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{203, 203}}, {
            P(K::Page, "Input File", 0, "", "", F_Input_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_DLG_Import, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{204, 204}}, {
            P(K::Page, "DXF Input File", 0, "DXF2XYZ", "DXF_FILE", F_Input_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
            P(K::Page, "Sampling Options", 0, "", "", F_DXF_2_XYZ, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "DXF2XYZ", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{205, 205}}, {
            P(K::Page, "List Contents", 0, "", "", F_Enabled_2_Txt, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{206, 206}}, {
            P(K::Page, "Report Content", 0, "", "", F_Endpoint_Comparison, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{207, 207}, {208, 208}, {210, 213}}, {
            P(K::Page, "KML ? Datasheet", 0, "", "", F_KML_Extract, "KLM_PROJ", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "KML_EXTRACT", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "KML_EXTRACT", false, false, C::Always),
        }},
        {{{209, 209}}, {
            P(K::Page, "KML ? Datasheet", 0, "", "", F_KML_Extract, "KLM_PROJ", false, false, C::Always),
            P(K::Page, "Save Datasheet File", 1, "KML_EXTRACT", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "KML_EXTRACT", false, false, C::Always),
            P(K::Page, "Save As Table", 1, "LEDGER", "OUTPUT_POLYGON_TABLE", F_Single_Table, "", false, false, C::Always),
        }},
        {{{214, 214}}, {
            P(K::Page, "Options", 0, "", "", F_Extract_Resource, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
            P(K::Manifold_Page, "Report", 1, "EXTRACT", "REPORT", M_Ledger_Output, "", false, false, C::Always),
        }},
        {{{215, 215}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "EZMAP_3D", false, false, C::Always),
            P(K::Page, "Main Options", 0, "", "", F_EzMap_3D, "", false, false, C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            P(K::Page, "G Filter", 1, "XYZG_INPUT", "G_FILTER", F_G_Filter, "XYZG_INPUT", false, false, C::Always),
            P(K::Page, "Decimation Interval", 0, "XYZG_INPUT", "DECIMATION_INTERVAL", F_Integer, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{216, 216}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "EZ_VOLUME", false, false, C::Always),
            P(K::Page, "Titles", 0, "", "", F_Titles, "", false, false, C::Always),
            P(K::Page, "Density", 0, "", "", F_Density_Factor, "", false, false, C::Always),
            P(K::Page, "Thickness Filter", 1, "EZ_VOLUME", "THICKNESS_FILTER", F_Thickness_Filter, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{217, 217}}, {
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{222, 222}}, {
            P(K::Page, "Location Map Options", 0, "", "", F_LocMap_Options, "", false, false, C::Always),
            P(K::Page, "Panel Spacing", 0, "", "", F_Panel_Spacing, "", false, false, C::Always),
        }},
        {{{226, 226}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "FILL_SINKS", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{227, 227}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Solid_Input_Output, "FILL_VOIDS", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{228, 228}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "FLOWLINE", false, false, C::Always),
            P(K::Page, "Tube Radius", 0, "", "", F_Single_Real, "FLOWLINES", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{232, 232}, {339, 339}, {505, 505}}, {
            Ms(C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{233, 233}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "FRAC_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:Fracture Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{236, 236}, {513, 513}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{238, 238}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "FRAC_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "FRAC_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:Fracture Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{239, 239}}, {
            P(K::Page, "Input File", 0, "FUGRO2LITH", "FILE_NAME", F_Input_File, "FUGRO:Fugro CPT (Cone Penetrometer Test)", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_Fugro_2_Lith, "", false, false, C::Always),
        }},
        {{{240, 240}}, {
            P(K::Page, "Input File", 0, "FUGRO2PDATA", "FILE_NAME", F_Input_File, "FUGRO:Fugro CPT (Cone Penetrometer Test)", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_Fugro_2_Pdata, "", false, false, C::Always),
        }},
        {{{241, 241}}, {
            P(K::Page, "Conversion Options", 0, "", "", F_Gamma_2_Grade, "", false, false, C::Always),
            P(K::Page, "Apply to ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{242, 242}}, {
            P(K::Page, "Input File", 0, "GARMIN_TXT", "INPUT_FILE", F_Input_File, "TEXT:Garmin Text", false, false, C::Always),
            P(K::Page, "Format Options", 0, "", "", F_Garmin_2_TY, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "GARMIN2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{246, 246}}, {
            P(K::Page, "EM38 Import", 0, "GEONICS_EM38", "INPUT_FILE", F_Input_File, "G38:Geonics", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "GEONICSEM382TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{249, 249}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
        }},
        {{{251, 251}}, {
            P(K::Page, "Input File", 0, "DELORME_GPL", "INPUT_FILE", F_Input_File, "GPL:Delorme GPL (GeoPositioning Language)", false, false, C::Always),
            P(K::Page, "Time Conversions", 0, "", "", F_Delorme, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "DELORME_GPL", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "DELORME_GPL", false, false, C::Always),
        }},
        {{{252, 252}}, {
            P(K::Page, "Input File", 0, "GPX_TRACK_IMPORT", "INPUT_FILE", F_Input_File, "GPX:GPX Track", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "GPXTRACK2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{253, 253}}, {
            P(K::Page, "Input File", 0, "GPX_WAYPOINT_IMPORT", "INPUT_FILE", F_Input_File, "GPX:GPX Waypoints", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "GPXWAYPT2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{255, 255}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Normalize Nodes", 1, "SLOPE_ASPECT", "NORMALIZE", F_Normalize_Grid, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "ASPECT_MAP", "OUTPUT_GRID", F_Output_File, "GRID:Aspect Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{256, 256}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_TO_BOOLEAN", false, false, C::Always),
            P(K::Page, "Cutoff Levels", 0, "", "", F_Boolean_Min_Max, "GRID_TO_BOOLEAN", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{257, 257}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Normalize Nodes", 1, "SLOPE_ASPECT", "NORMALIZE", F_Normalize_Grid, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "SECOND_DERIVATIVE_MAP", "OUTPUT_GRID", F_Output_File, "GRID:Second Derivative Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{258, 258}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Normalize Nodes", 1, "SLOPE_ASPECT", "NORMALIZE", F_Normalize_Grid, "", false, false, C::Always),
            P(K::Page, "Symbol Options", 0, "", "", F_SD_Grid_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{259, 261}, {263, 263}, {266, 266}, {268, 268}, {269, 269}, {275, 281}}, {
            P(K::Page, "Options", 0, "", "", F_Grid_Export, "", false, false, C::Always),
        }},
        {{{262, 262}}, {
            P(K::Page, "Input Model", 0, "", "", F_Flow_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Flow Parameters", 0, "", "", M_Flow, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Format Options", 0, "", "", F_Flow_Table, "", false, false, C::Always),
            P(K::Manifold_Page, "Output Options", 0, "", "", M_Ledger_Output, "", false, false, C::Always),
        }},
        {{{264, 264}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Grid Model", false, false, C::Always),
            P(K::Page, "Vector Options", 0, "", "", F_Gradient_Vectors, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{265, 265}}, {
            P(K::Page, "Grid Name", 0, "GRID_2_ROSE", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Direction", 0, "", "", F_Grid_2_Rose, "GRID_2_ROSE", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Rose_Ops, "GRID_2_ROSE", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{267, 267}}, {
            P(K::Page, "Options", 0, "", "", F_Grid_Export, "", false, false, C::Always),
            P(K::Manifold_Page, "Output Options", 0, "", "", M_Ledger_Output, "", false, false, C::Always),
        }},
        {{{270, 270}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Normalize Nodes", 1, "SLOPE_ASPECT", "NORMALIZE", F_Normalize_Grid, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "SLOPE_MAP", "OUTPUT_GRID", F_Output_File, "GRID:Slope Grid", false, false, C::Always),
            P(K::Page, "Slope Units", 0, "", "", F_Slope_Units, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{271, 271}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Grid_To_Solid, "", false, false, C::Always),
            P(K::Manifold_Page, "Create 3D Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{272, 272}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Insert_Grid_In_Solid, "", false, false, C::Always),
            P(K::Page, "Slice Orientation", 0, "", "", F_Slice_Orientation, "", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{273, 273}}, {
            P(K::Page, "Grid ? Stereonet", 0, "", "", F_Grid_2_Stereonet, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{274, 274}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_2_LOGS", false, false, C::Always),
            P(K::Page, "Grids → Logs", 0, "", "", F_Grids_To_Logs, "", false, false, C::Always),
        }},
        {{{282, 282}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ANOMALY_MAP", false, false, C::Always),
            P(K::Page, "Output (Anomaly) Grid", 0, "ANOMALY_MAP", "GRID_NAME", F_Grid_Output, "Grid", false, false, C::Always),
            P(K::Page, "Filter", 1, "ANOMALY_MAP", "FILTER", F_Min_Area, "ANOMALY_MAP", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{284, 284}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Grid_Correlation, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{285, 285}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_DENSITY", false, false, C::Always),
            P(K::Page, "Conversion", 0, "", "", F_Single_Real, "DENSITY_FACTOR", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{286, 286}}, {
            P(K::Page, "Grid", 0, "GRIDMAP", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{288, 288}}, {
            P(K::Page, "Symbols && Labels", 0, "", "", F_Grid_Editor_Options, "", false, false, C::Always),
        }},
        {{{289, 289}}, {
            P(K::Page, "Grid Model", 0, "", "", F_Surface_Fence, "", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{290, 290}}, {
            P(K::Page, "Input Model", 0, "", "", F_Flow_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Flow Parameters", 0, "", "", M_Flow, "", false, false, C::Always),
            P(K::Page, "Flow Lines", 0, "", "", F_Flow_Lines, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{291, 291}}, {
            P(K::Page, "Input Model", 0, "", "", F_Flow_Input, "", false, false, C::Always),
            P(K::Manifold_Page, "Flow Parameters", 0, "", "", M_Flow, "", false, false, C::Always),
            P(K::Page, "Flow Tubes", 0, "", "", F_Flow_Tubes, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{292, 292}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Slice Orientation", 0, "", "", F_Slice_Orientation, "", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{294, 294}}, {
            P(K::Page, "Input Options", 0, "", "", F_Grid_Hist, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Filtering", 0, "", "", F_Univariate_Filter, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{295, 295}}, {
            P(K::Page, "Options", 0, "", "", F_Grid_Import, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{296, 296}}, {
            P(K::Page, "Grid To Be Created", 0, "GRID_INIT", "OUTPUT_GRID", F_Grid_Output, "Grid Model", false, false, C::Always),
            P(K::Page, "Orientation", 0, "", "", F_Grid_Init, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{297, 297}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "KGRAM", false, false, C::Always),
            P(K::Page, "Grid File", 0, "", "", F_Grid_Load, "KGRAM", false, false, C::Always),
            P(K::Page, "Layout", 0, "", "", F_Scat_Border, "", false, false, C::Always),
            P(K::Manifold_Page, "Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, "", false, false, C::Always),
            P(K::Page, "Curve Fitting", 0, "", "", F_Scat_Curves, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{298, 298}}, {
            P(K::Page, "Input", 0, "", "", F_Grid_Limit_Filter, "", false, false, C::Always),
            P(K::Page, "Output", 0, "", "", F_Grid_Input_Output, "GRID_LIMIT_FILTER", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{299, 299}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_MIN_AREA_FILTER", false, false, C::Always),
            P(K::Page, "Cutoff Levels", 0, "", "", F_Min_Area, "GRID_MIN_AREA_FILTER", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{300, 300}}, {
            P(K::Page, "Input Grids", 0, "", "", F_Morphing, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{301, 301}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_MOSAIC", false, false, C::Always),
            P(K::Page, "Output File", 0, "GRID_MOSAIC", "OUTPUT_GRID", F_Output_File, "GRID:Mosaic Grid", false, false, C::Always),
            P(K::Page, "Grid Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{302, 302}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_NORMALIZE", false, false, C::Always),
            P(K::Page, "Range", 0, "", "", F_Min_Max, "GRID_NORMALIZE", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{303, 303}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Grid_Input_Output, "GRID_POLYFILTER", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grid_Poly_Filter, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{304, 304}}, {
            P(K::Page, "Input", 0, "GRID_SLICE", "INPUT_GRID", F_Input_File, "GRID:Grid Model", false, false, C::Always),
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Polyline Attributes", 0, "", "", F_Polyline_2D, "POLYLINE_2D", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{305, 305}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_SLICE", false, false, C::Always),
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Profile Attributes", 0, "", "", F_Multi_Grid_Profile, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{306, 306}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_RANGE_FILTER", false, false, C::Always),
            P(K::Page, "Filter Options", 0, "", "", F_Range_Filter, "GRID_RANGE_FILTER", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{307, 307}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_REPLACE_FILTER", false, false, C::Always),
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_REPLACE_FILTER", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{308, 308}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_RESAMPLE", false, false, C::Always),
            P(K::Page, "Grid Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            P(K::Page, "Resampling Method", 0, "", "", F_Grid_Resample, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{309, 309}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_RESIDUALS", false, false, C::Always),
            P(K::Page, "Grid File", 0, "", "", F_Grid_Load, "GRID_RESIDUALS", false, false, C::Always),
        }},
        {{{310, 310}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_ROUNDING", false, false, C::Always),
            P(K::Page, "Interval", 0, "", "", F_Single_Real, "GRID_ROUNDING", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{312, 312}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_TO_STRAT", false, false, C::Always),
            P(K::Page, "Smoothing", 0, "", "", F_Smoothing, "", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{314, 314}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_SLICE", false, false, C::Always),
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Page, "Section Attributes", 0, "", "", F_Multi_Grid_Profile, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{315, 315}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_TO_SOLID", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grids_2_Solid, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{316, 316}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_TO_STACK", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grids_2_Stack, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{317, 317}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_TO_STRAT", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grids_2_Strat, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{319, 319}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_SMOOTHING", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grid_Smoothing, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{320, 320}}, {
            P(K::Page, "Decimals", 0, "", "", F_Decimals, "GRID_AND_BLOCK_STATS", false, false, C::Always),
        }},
        {{{321, 321}}, {
            P(K::Page, "Grid Names", 0, "", "", F_Grid_Input_Output, "GRID_STANDARDIZE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Standardize, "GRID_STANDARDIZE", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{322, 322}}, {
            P(K::Page, "Input", 0, "GRID_STATS", "INPUT_GRID", F_Input_File, "GRID:Grid Model", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{323, 323}}, {
            P(K::Page, "GSM19 ? Datasheet", 0, "", "", F_GSM19_2_TY, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "GSM192TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{324, 324}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GT_VOLUMETRICS", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Mass Conversion", 0, "", "", F_Percent_To_Mass, "", false, false, C::Always),
            P(K::Page, "Cutoff Levels", 0, "", "", F_GT_Cutoffs, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_GT_Volume, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            P(K::Manifold_Page, "Report Options", 0, "", "", M_Ledger_Output, "GTVOLUME1", false, false, C::Always),
        }},
        {{{325, 325}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GT_VOLUMETRICS", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Mass Conversion", 0, "", "", F_Percent_To_Mass, "", false, false, C::Always),
            P(K::Page, "Cutoff Levels", 0, "", "", F_GT_Cutoffs, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_GT_Volume, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            P(K::Manifold_Page, "Report Options", 0, "", "", M_Ledger_Output, "GTVOLUME2", false, false, C::Always),
        }},
        {{{327, 327}}, {
            P(K::Page, "Options", 0, "", "", F_GWV_2_Matrix, "", false, false, C::Always),
        }},
        {{{328, 328}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HISTOGRAM", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Filtering", 0, "", "", F_Univariate_Filter, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{330, 330}}, {
            P(K::Manifold_Page, "Float Image", 0, "", "", M_Float, "FLOAT", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{331, 331}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "H_PANELS", false, false, C::Always),
            P(K::Page, "Panel Options", 0, "", "", F_Panels, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{332, 332}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "H_TANKS", false, false, C::Always),
            P(K::Page, "Tank Options", 0, "", "", F_Tanks, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{333, 333}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROGRAPH", false, false, C::Always),
            P(K::Page, "Hydrograph Options", 0, "", "", F_Hydrograph, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{337, 337}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Data Type", 0, "", "", F_Log_Data_Extract, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{338, 338}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Compositing Method", 0, "", "", F_Idata_Composite, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{340, 340}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata_Track, "", false, false, C::Always),
            P(K::Page, "Compositing", 0, "", "", F_GT_Composite, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Save As I-Data", 1, "GT_COMPOSITE", "OUTPUT_TO_IDATA", F_GT_Idata_Columns, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "GT_COMPOSITE", "CREATE_REPORT", M_GT_Report, "", false, false, C::Always),
        }},
        {{{341, 341}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{342, 342}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "IDATA_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:I-Data Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{345, 345}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Re-Sampling", 0, "", "", F_Idata_Resample, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{346, 346}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "IDATA_0", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{348, 348}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Map Type", 0, "", "", F_Stat_Map, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STATMAP", "OUTPUT_GRID", F_Output_File, "GRID:Grid Model", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{349, 349}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Report Titles", 0, "", "", F_Titles, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{350, 350}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "IDATA_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "IDATA_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:I-Data Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{352, 352}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Input/Output Models", 0, "", "", F_Reserve_Models, "", false, false, C::Always),
            P(K::Page, "Acceptable Grade Range", 0, "", "", F_Min_Max, "RESERVES", false, false, C::Always),
            P(K::Page, "Interbed Filter", 1, "RESERVES", "INTERBURDEN_FILTER", F_Single_Real, "INTERBURDEN_FILTER", false, false, C::Always),
            P(K::Page, "Thickness Filter", 1, "VOLUMETRICS", "THICKNESS_FILTER", F_Single_Real, "MIN_THICKNESS", false, false, C::Always),
            P(K::Page, "Total Thickness Filter", 1, "RESERVES", "TOTAL_ORE_FILTER", F_Single_Real, "TOTAL_ORE_FILTER", false, false, C::Always),
            P(K::Page, "Stripping Ratio Filter", 1, "VOLUMETRICS", "STRIPPING_RATIO_FILTER", F_Stripping_Ratio, "", false, false, C::Always),
            P(K::Page, "Polygon Clipping", 1, "VOLUMETRICS", "POLYCLIP", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Distance Filter", 1, "VOLUMETRICS", "DISTANCE_FILTER", F_Single_Real, "DISTANCE_CUTOFF", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "RESERVES", "CREATE_REPORT", M_Volumetrics_Report, "RESERVES", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{355, 355}}, {
            P(K::Page, "Image Name && Location", 0, "", "", F_Image_Selector, "MAP_BACKGROUND", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{356, 356}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "RASTER2VNZ", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{357, 357}}, {
            P(K::Page, "Infrastructure Options", 0, "", "", F_Infrastructure, "3D_INFRASTRUCTURE", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{358, 358}}, {
            P(K::Page, "Infrastructure", 0, "", "", F_Infrastructure, "MAP_INFRASTRUCTURE", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{361, 361}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
        }},
        {{{362, 362}}, {
            P(K::Page, "Contact Options", 0, "", "", F_Strat_Isopach, "", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Save Grid Model", 1, "ISOPACH", "OUTPUT_GRID", F_Output_File, "GRID:Isopach (Thickness) Grid", false, false, C::Always, "SAVE_GRID"),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{363, 363}}, {
            P(K::Page, "Contact Options", 0, "", "", F_Strat_Isopach, "", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Hide Thin Zones", 1, "PEEKABOO_MODE", "ACTIVE", F_Peekaboo, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{364, 364}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "I-Text Tracks", 0, "", "", F_Track_Include, "ITEXT", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{366, 366}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_NINETY_DEGREE_IMAGES", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{367, 367}}, {
            P(K::Page, "Boremap Advanced", 0, "", "", F_GE_Boremap_Advanced, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{368, 368}}, {
            P(K::Page, "Symbol && Label Options", 0, "", "", F_GE_Boremap_Simple, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{369, 369}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_CELLMAP", false, false, C::Always),
            P(K::Page, "Cell Map", 0, "", "", F_GE_Cell_Map_Advanced, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{370, 370}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_CIRCLES", false, false, C::Always),
            P(K::Page, "Radius", 0, "", "", F_GE_Radius, "", false, false, C::Always),
            P(K::Page, "Perimeter", 0, "", "", F_GE_Radial_Perimeter, "", false, false, C::Always),
            P(K::Page, "Fill", 0, "", "", F_GE_Color, "", false, false, C::Always),
            P(K::Page, "Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{371, 371}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_CLAIMMAP", false, false, C::Always),
            P(K::Page, "Polygon Appearance", 0, "", "", F_GE_PolyStuff, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{372, 372}}, {
            P(K::Page, "Options", 0, "", "", F_GE_Clip_2_Fly, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{373, 373}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_C", false, false, C::Always),
            P(K::Page, "Cone Direction", 0, "", "", F_Cone_Style, "", false, false, C::Always),
            P(K::Page, "Cone Radius", 0, "", "", F_GE_Radius, "", false, false, C::Always),
            P(K::Page, "Cone Height", 0, "", "", F_Height, "", false, false, C::Always),
            P(K::Page, "Cone Color", 0, "", "", F_GE_Color, "", false, false, C::Always),
            P(K::Page, "Cone Opacity", 0, "", "", F_Opacity, "GE_C", false, false, C::Always),
            P(K::Page, "Cone Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{374, 374}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_C", false, false, C::Always),
            P(K::Page, "Cylinder Radius", 0, "", "", F_GE_Radius, "", false, false, C::Always),
            P(K::Page, "Cylinder Height", 0, "", "", F_Height, "", false, false, C::Always),
            P(K::Page, "Cylinder Color", 0, "", "", F_GE_Color, "", false, false, C::Always),
            P(K::Page, "Cylinder Opacity", 0, "", "", F_Opacity, "GE_C", false, false, C::Always),
            P(K::Page, "Cylinder Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{375, 375}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_STRIKE_DIP", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Disk Attributes", 0, "", "", F_Disk, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{376, 376}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_STRIKE_DIP", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Symbology", 0, "", "", F_Strike_Dip_Symbology, "", false, false, C::Always),
            P(K::Page, "Symbol Scale", 0, "", "", F_Real_Number, "", false, false, C::Always),
            P(K::Page, "Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{377, 377}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_DRAPE_ANIMATE_INPUT", false, false, C::Always),
            P(K::Page, "Drape Animation", 0, "", "", F_GE_Drape_Animation, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{378, 378}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_DRAPE_CENTER_INPUT", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{379, 379}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_DRAPE_RECT_INPUT", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{380, 380}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLOAT_ANIMATE_INPUT", false, false, C::Always),
            P(K::Page, "Float Animation", 0, "", "", F_GE_Float_Animation, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{381, 381}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLOAT_CENTER_INPUT", false, false, C::Always),
            P(K::Page, "Include Skirt", 1, "GE", "IMAGE_SKIRT", F_GE_Image_Skirt, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{382, 382}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLOAT_RECT_INPUT", false, false, C::Always),
            P(K::Page, "Include Skirt", 1, "GE", "IMAGE_SKIRT", F_GE_Image_Skirt, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{383, 383}}, {
            P(K::Page, "Options", 0, "", "", F_GE_Float_Sea_Level, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{384, 384}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLYOVER1", false, false, C::Always),
            P(K::Page, "Tour Parameters", 0, "", "", F_GE_Flyover_1, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{385, 385}, {386, 386}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLYOVER2", false, false, C::Always),
            P(K::Page, "Tour Parameters", 0, "", "", F_GE_Flyover_2, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{387, 387}}, {
            P(K::Page, "Tour Parameters", 0, "", "", F_GE_Flyover_4, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{388, 388}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_FLYOVER5", false, false, C::Always),
            P(K::Page, "Tour Parameters", 0, "", "", F_GE_Flyover_5, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{389, 389}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_GOLFSIM01", false, false, C::Always),
            P(K::Page, "Tour Title", 0, "", "", F_Single_String, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{390, 390}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_ICONS", false, false, C::Always),
            P(K::Page, "Icon Attributes", 0, "", "", F_GE_Icons, "", false, false, C::Always),
            P(K::Page, "Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{391, 391}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_LEASE_MAP_ADVANCED", false, false, C::Always),
            P(K::Page, "Polygon Appearance", 0, "", "", F_GE_PolyStuff, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{392, 392}}, {
            P(K::Page, "Image Name", 0, "GE_LEGEND", "IMAGE_NAME", F_Input_File, "WRLD:Image", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{393, 393}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_LINES", false, false, C::Always),
            P(K::Page, "Lines", 0, "", "", F_GE_Lines_Advanced, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{394, 394}, {396, 396}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_PARABOLAS", false, false, C::Always),
            P(K::Page, "Segments", 0, "", "", F_GE_Segments, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{395, 395}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_PARABOLAS", false, false, C::Always),
            P(K::Page, "Polyline Options", 0, "", "", F_GE_Parabolic_Plines, "", false, false, C::Always),
            P(K::Page, "Segments", 0, "", "", F_GE_Segments, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{397, 397}}, {
            P(K::Page, "Perimeter Properties", 0, "", "", F_GE_Perimeter, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{398, 398}, {411, 411}}, {
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{399, 399}}, {
            P(K::Page, "Elevations", 0, "", "", F_GE_Perimeter_Float1, "", false, false, C::Always),
            P(K::Page, "Perimeter Properties", 0, "", "", F_GE_Perimeter, "", false, false, C::Always),
            P(K::Page, "Plot Vertical Corner Lines", 1, "GE_PERIMETER_FLOAT", "PLOT_LEGS", F_GE_Perimeter_Float2, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{400, 400}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_PIPELINE", false, false, C::Always),
            P(K::Page, "Appearance", 0, "", "", F_GE_Pipeline, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{401, 401}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_PIPELINES", false, false, C::Always),
            P(K::Page, "Appearance", 0, "", "", F_GE_Pipelines, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{402, 402}}, {
            P(K::Page, "Map Extents", 0, "", "", F_PLS_Map_Extents, "", false, false, C::Always),
            P(K::Page, "Map Options", 0, "", "", F_GE_PLS_Map, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{403, 403}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_POLYGON", false, false, C::Always),
            P(K::Page, "Perimeter", 1, "GE", "INCLUDE_LINE", F_GE_LineType, "", false, false, C::Always),
            P(K::Page, "Fill Polygon", 1, "GE", "POLYFILL", F_GE_PolyFill, "", false, false, C::Always),
            P(K::Page, "Altitude", 0, "", "", F_GE_Altitude, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{404, 404}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_POLYGONS", false, false, C::Always),
            P(K::Page, "Altitude", 0, "", "", F_GE_Altitude, "", false, false, C::Always),
            P(K::Page, "Fill Options", 0, "", "", F_GE_Polygons, "", false, false, C::Always),
            P(K::Page, "HyperLinks", 1, "GE_HOTLINK", "INCLUDE", F_GE_HotLink, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{405, 405}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_POLYLINE", false, false, C::Always),
            P(K::Page, "Line Style", 0, "", "", F_GE_LineType, "", false, false, C::Always),
            P(K::Page, "Altitude", 0, "", "", F_GE_Polyline, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{406, 406}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_POLYLINES", false, false, C::Always),
            P(K::Page, "Line Style", 0, "", "", F_GE_LineType, "", false, false, C::Always),
            P(K::Page, "Altitude", 0, "", "", F_GE_Altitude, "", false, false, C::Always),
            P(K::Page, "Override Elevations", 1, "GE_POLYLINES", "OVERRIDE_ELEVATIONS", F_Single_Real, "GE_POLYLINES", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{407, 407}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "PREDEF_POLY", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_GE_Predef_Polygons, "", false, false, C::Always),
            P(K::Page, "Labels", 1, "GE", "LABEL_INCLUDE", F_GE_Labels, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{409, 409}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_RASTER_LABELS", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{410, 410}}, {
            P(K::Page, "Log Configuration", 0, "", "", F_GE_Strat_Logs_Adv, "", false, false, C::Always),
            P(K::Page, "Auto-Shift", 1, "GE_OFFSET", "AUTO_OFFSET", F_GE_Offset, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{412, 412}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_TUBES", false, false, C::Always),
            P(K::Page, "Altitude", 0, "", "", F_GE_Altitude, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{413, 413}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_VIRTUAL_TOUR", false, false, C::Always),
            P(K::Page, "Tour Title", 0, "", "", F_Single_String, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{414, 414}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_VPICS_2", false, false, C::Always),
            P(K::Page, "Vertical Position", 0, "", "", F_GE_Vpics_2, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{415, 415}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_VPICS_3", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{416, 416}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_VPICS_1", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{417, 417}}, {
            P(K::Page, "Options", 0, "", "", F_Landgrid_Import, "", false, false, C::Always),
        }},
        {{{418, 418}}, {
            P(K::Page, "Options", 0, "", "", F_Land_Import, "", false, false, C::Always),
        }},
        {{{419, 419}}, {
            P(K::Page, "Options", 0, "", "", F_LAS_2_Grid, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "LAS2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{421, 421}}, {
            P(K::Page, "Input File", 0, "LA_IMPORT", "SOURCE_FILE", F_Input_File, "TEXT:", false, false, C::Always),
            P(K::Page, "Format", 0, "", "", F_Survey_Laser, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "LA_IMPORT", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "LA_IMPORT", false, false, C::Always),
        }},
        {{{423, 423}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LEASE_AREA", false, false, C::Always),
            P(K::Page, "Lease Area", 0, "", "", F_Lease_Area, "", false, false, C::Always),
        }},
        {{{424, 424}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LEASE_MAP", false, false, C::Always),
            P(K::Page, "Lease Options", 0, "", "", F_Polygon_Plotting, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{428, 428}}, {
            P(K::Page, "Options", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{429, 429}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LINEMAP", false, false, C::Always),
            P(K::Page, "Lineations", 0, "", "", F_Lineation_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{430, 430}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LINGRID", false, false, C::Always),
            P(K::Page, "Azimuth Filter(s)", 1, "AZIMUTH_FILTER", "ACTIVATED", F_Azimuth_Filter, "", false, false, C::Always),
            P(K::Page, "Length Filter(s)", 1, "LENGTH_FILTER", "ACTIVATED", F_Length_Filter, "", false, false, C::Always),
            P(K::Page, "Modeling Options", 0, "", "", F_LinGrid, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{431, 431}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LINESTAT", false, false, C::Always),
            P(K::Page, "Lineation Statistics", 0, "", "", F_Line_Stat, "", false, false, C::Always),
        }},
        {{{432, 432}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LINESTAT3D", false, false, C::Always),
        }},
        {{{433, 433}}, {
            P(K::Page, "Lithology/I-Data Table", 0, "LITH2IDATA", "TABLE_NAME", F_Input_File, "TEXT:Lithology to I-Data Table", false, false, C::Always),
            P(K::Page, "I-Data Output Track", 0, "", "", F_Idata_Track, "", false, false, C::Always),
        }},
        {{{434, 434}}, {
            P(K::Page, "I-Data Output Track", 0, "", "", F_Idata_Track, "", false, false, C::Always),
        }},
        {{{437, 437}}, {
            P(K::Page, "Filter By G-Values", 1, "LITHOMOD", "G_INPUT_FILTER", F_Lith_Input_Filter, "", false, false, C::Always),
            P(K::Page, "Resample At Regular Intervals", 1, "LITH_EXPORT", "REGULAR_INTERVALS", F_Lith_Resampling, "", false, false, C::Always),
            P(K::Page, "Create Report", 1, "LITH_REPORT", "SHOW_REPORT", F_Create_Report, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{438, 438}}, {
            Ms(C::Always),
            P(K::Page, "Lithologic Unit", 0, "", "", F_Lith_Track, "LITH_BASE", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "LITH_BASE", "OUTPUT_GRID", F_Output_File, "GRID:Lithology Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{439, 439}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{440, 440}}, {
            Ms(C::Always),
            Me(PM::Add_Fence_Options, C::Always),
            P(K::Page, "Include Volumetrics", 1, "LITHOMOD", "INCLUDE_VOLUMETRICS", F_Lith_Volumetrics, "", false, false, C::Always),
        }},
        {{{441, 441}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Lithologic Unit", 0, "", "", F_Lith_Track, "LITH_ISOPACH_2D", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{442, 442}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Lith_Isopach_3D, "", false, false, C::Always),
            P(K::Page, "Lithologic Unit", 0, "", "", F_Lith_Track, "LITH_ISOPACH_3D", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{443, 443}}, {
            Ms(C::Always),
            P(K::Page, "Diagrams", 0, "", "", F_MultiMap, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{444, 444}}, {
            P(K::Page, "Options", 0, "", "", F_Litho_Physics, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{445, 445}}, {
            P(K::Page, "Input", 0, "", "", F_Litho_Predict, "", false, false, C::Always),
        }},
        {{{446, 446}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "LITH_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Discrete_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{447, 447}, {448, 448}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Fill Options", 0, "", "", F_Litho_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{449, 449}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Page, "Fill Options", 0, "", "", F_Litho_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{451, 451}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LITH_MODEL_XY", false, false, C::Always),
            P(K::Page, "Input", 0, "LITH_MODEL_XY", "INPUT_SOLID", F_Input_File, "MODEL:Lithology Model", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{452, 452}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "LITH_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "LITH_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:Lithology Grid", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Discrete_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{453, 453}}, {
            Ms(C::Always),
            P(K::Page, "Lithologic Unit", 0, "", "", F_Lith_Track, "LITH_TOP", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "LITH_TOP", "OUTPUT_GRID", F_Output_File, "GRID:Lithology Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{455, 455}}, {
            P(K::Page, "Options", 0, "", "", F_Easement, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{458, 458}}, {
            P(K::Page, "Point Coordinates", 0, "", "", F_XY, "LOCATE_BOREHOLE", false, false, C::Always),
        }},
        {{{459, 459}}, {
            P(K::Page, "Locate Point", 0, "", "", F_XY, "LOCATE_POINT", false, false, C::Always),
        }},
        {{{460, 460}}, {
            P(K::Page, "Borehole ID", 0, "", "", F_Borehole_ID, "", false, false, C::Always),
            P(K::Page, "XYZ Clipping", 1, "XYZ_CLIP", "ACTIVE", F_XYZ_Clipping, "", true, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{462, 462}}, {
            P(K::Page, "Align", 0, "", "", F_Log_Align, "", false, false, C::Always),
        }},
        {{{463, 463}}, {
            P(K::Page, "Log Map", 0, "", "", F_Log_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{464, 464}}, {
            P(K::Page, "Log Plan", 0, "", "", F_Log_Plan, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{465, 465}, {466, 466}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Manifold_Page, "Striplogs", 0, "", "", M_Striplogs_2D, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{467, 467}}, {
            P(K::Page, "Diagram Options", 0, "", "", F_Rose_Ops, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{468, 468}}, {
            P(K::Page, "Stereonet", 0, "", "", F_Logs_2_Stereonet, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{469, 469}}, {
            P(K::Page, "XYZ Clipping", 1, "XYZ_CLIP", "ACTIVE", F_XYZ_Clipping, "", true, false, C::Always),
            Me(PM::Add_3D_Options, C::Omit_Off),
        }},
        {{{470, 470}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Striplogs", 0, "", "", M_Striplogs_2D, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{473, 473}}, {
            P(K::Page, "Menu Export", 0, "", "", F_Menu_Export, "", false, false, C::Always),
        }},
        {{{474, 474}}, {
            P(K::Page, "Menu Import", 0, "", "", F_Menu_Import, "", false, false, C::Always),
        }},
        {{{475, 475}}, {
            P(K::Page, "Menu Reset", 0, "", "", F_Menu_Reset, "", false, false, C::Always),
        }},
        {{{476, 476}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Solid Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            P(K::Page, "Undefined Node Value", 0, "", "", F_Undefined_Node_Value, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{478, 478}}, {
            P(K::Page, "Input File", 0, "MODPATH_IMPORT", "INPUT_FILE", F_Input_File, "TEXT:ModPath Particle Path", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_ModPath, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "MODPATH_IMPORT", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "MODPATH_IMPORT", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{479, 479}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MONTAGE_2D", false, false, C::Always),
            P(K::Page, "Redimension", 0, "", "", F_Montage_2D, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{480, 480}}, {
            P(K::Page, "Input", 0, "", "", F_Moolah, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{482, 482}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MOVEMENT", false, false, C::Always),
        }},
        {{{485, 485}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIGRID_STATS", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{486, 486}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIHIST", false, false, C::Always),
            P(K::Page, "Layout", 0, "", "", F_Histogram_Layout, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{487, 487}}, {
            P(K::Page, "Input File", 0, "NEIC", "INPUT_FILE", F_Input_File, "TEXT:NEIC (National Earthquake Information Center)", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_NEIC_2_TY, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "NEIC", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "NEIC", false, false, C::Always),
        }},
        {{{489, 489}}, {
            P(K::Page, "New Datasheet", 0, "", "", F_New_Datasheet, "", false, false, C::Always),
        }},
        {{{491, 491}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "NORMALIZE_COLUMN", false, false, C::Always),
            P(K::Page, "New Range", 0, "", "", F_Normalize, "", false, false, C::Always),
        }},
        {{{492, 492}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "NUMBERS_TO_COLORS", false, false, C::Always),
        }},
        {{{495, 495}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "OUTCROP_LIDAR", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Lidar_XYZ_To_Mesh, "OUTCROP_LIDAR", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{498, 498}}, {
            P(K::Page, "Input", 0, "", "", F_Well_Path, "", false, false, C::Always),
            P(K::Manifold_Page, "XYZ List", 1, "PAYZONE2PATH", "XYZ_LIST", M_Ledger_Output, "_XYZ", false, false, C::Always),
            P(K::Manifold_Page, "Downhole Survey", 1, "PAYZONE2PATH", "DOWNHOLE_SURVEY", M_Ledger_Output, "_SURVEY", false, false, C::Always),
            P(K::Manifold_Page, "2D Profile", 1, "PAYZONE2PATH", "2D_PROFILE", M_Extra_Profile_Stuff, "", false, false, C::Always),
            P(K::Manifold_Page, "3D Diagram", 1, "PAYZONE2PATH", "3D_DIAGRAM", M_PayZone_2_Path_3D, "", false, false, C::Always),
        }},
        {{{500, 500}}, {
            P(K::Page, "Input (Grade) P-Data Track", 0, "", "", F_Pdata_Track, "", false, false, C::Always),
            P(K::Page, "P-Data Intervals", 0, "", "", F_Pdata_GT_Composite, "", false, false, C::Always),
            P(K::Page, "Compositing", 0, "", "", F_GT_Composite, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Save As I-Data", 1, "GT_COMPOSITE", "OUTPUT_TO_IDATA", F_GT_Idata_Columns, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "GT_COMPOSITE", "CREATE_REPORT", M_GT_Report, "", false, false, C::Always),
        }},
        {{{503, 503}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Point Data", 0, "", "", F_Pdata, "PDATA_0", false, false, C::Always),
            P(K::Page, "Data Type", 0, "", "", F_Log_Data_Extract, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{504, 504}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Range", 0, "", "", F_Pdata_Add_Random, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{506, 506}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata, "PDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{507, 507}}, {
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata_Track, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Pdata_Litho_Stats, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "PDATA_LITHO_STATS", "CREATE_REPORT", M_Ledger_Output, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{508, 508}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Operation Type", 0, "", "", F_Pdata_Logarithm, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{509, 509}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "PDATA_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:P-Data Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{512, 512}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Resampling Options", 0, "", "", F_Pdata_Resample, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{515, 515}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_Track, "", false, false, C::Always),
            P(K::Page, "Methodology", 0, "", "", F_Statomatic, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{516, 516}}, {
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata_Track, "", false, false, C::Always),
            P(K::Manifold_Page, "Filter(s)", 0, "", "", M_Pdata_Filter, "PDATA_0", false, false, C::Always),
            P(K::Page, "Map Type", 0, "", "", F_Stat_Map, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STATMAP", "OUTPUT_GRID", F_Output_File, "GRID:Grid Model", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{517, 517}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata, "PDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Report Titles", 0, "", "", F_Titles, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{518, 518}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "PDATA_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "PDATA_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:P-Data Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{521, 521}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "PERIMETER_3D", false, false, C::Always),
            P(K::Page, "Color", 0, "", "", F_Color, "PERIMETER_3D", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{522, 522}}, {
            P(K::Page, "Data Source", 0, "", "", F_Pgon, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Omit_Off),
        }},
        {{{523, 523}}, {
            P(K::Page, "Grid To Be Created", 0, "POLYGRID", "OUTPUT_GRID", F_Grid_Output, "Grid Model", false, false, C::Always),
            P(K::Page, "Default Z-Value", 0, "POLYGRID", "DEFAULT", F_Real_With_Null, "Default Z-Value:", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{524, 524}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POLYBLOCK", false, false, C::Always),
            P(K::Page, "Output Solid", 0, "POLYBLOCK", "OUTPUT_SOLID", F_Output_File, "MODEL:Polygon Solid", false, false, C::Always),
            P(K::Page, "Solid Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{526, 526}}, {
            P(K::Page, "Options", 0, "", "", F_Image_Rectification, "", false, false, C::Always),
            P(K::Manifold_Page, "Display 2D", 1, "GENERAL", "CREATE_2D", M_Display_Map, "", false, false, C::Always),
            P(K::Manifold_Page, "Display 3D", 1, "GENERAL", "CREATE_3D", M_Display_Image_3D, "", false, false, C::Always),
        }},
        {{{527, 527}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "PICCUBE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Pic_Cube, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{528, 528}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Striplog Placement", 0, "", "", F_Picker_Ops, "", false, false, C::Always),
            P(K::Page, "Background Section", 1, "PICK_CONTACTS", "BACKGROUND", F_Picker_Background, "", false, false, C::Always),
        }},
        {{{529, 529}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Striplog Placement", 0, "", "", F_Picker_Ops, "", false, false, C::Always),
            P(K::Page, "Truncation", 0, "", "", F_Snip_Plus, "", false, false, C::Always),
            P(K::Page, "Background Section", 1, "PICK_CONTACTS", "BACKGROUND", F_Picker_Background, "", false, false, C::Always),
        }},
        {{{530, 530}}, {
            P(K::Page, "Options", 0, "", "", F_SlideShow, "", false, false, C::Always),
        }},
        {{{531, 531}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIVAR", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Manifold_Page, "Diagram Options", 0, "", "", M_Pie_Map, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{532, 532}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Piper, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{533, 533}}, {
            P(K::Page, "Options", 0, "", "", F_SubList, "", false, false, C::Always),
        }},
        {{{534, 534}}, {
            P(K::Page, "Data Source", 0, "", "", F_Plin, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{535, 535}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POLYLINE_3D", false, false, C::Always),
            P(K::Page, "Polyline Options", 0, "", "", F_Polyline_3D, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{536, 536}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POLYPRO", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
        }},
        {{{537, 537}}, {
            P(K::Page, "Polygon Attributes", 0, "", "", F_Polygon_Attributes, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{538, 538}}, {
            P(K::Manifold_Page, "PLSS Options", 0, "", "", M_PLS_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{539, 539}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POINTERS", false, false, C::Always),
            P(K::Page, "Style", 0, "", "", F_Pointers, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{540, 540}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POINTS_3D", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Points_3D, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{541, 541}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POLAR_TO_XY", false, false, C::Always),
            P(K::Page, "Polar ? XY", 0, "", "", F_Polar_To_XY, "", false, false, C::Always),
        }},
        {{{542, 542}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GU_POLYCONNECTOR", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{543, 543}}, {
            P(K::Page, "Preferences", 0, "", "", F_Preferences, "", false, false, C::Always),
        }},
        {{{544, 544}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "PRISMGRAM", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Style", 0, "", "", F_PrismGram, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{545, 545}}, {
            P(K::Page, "3D Spindle Options", 0, "", "", F_Production_3D, "", false, false, C::Always),
            P(K::Page, "Stratigraphy Filter", 1, "PRODUCTION", "STRAT_FILTER", F_Strat_Unit, "", false, false, C::Always),
            P(K::Page, "BOE Conversion", 0, "", "", F_Single_Real, "BOE", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{546, 546}}, {
            P(K::Page, "Graph Type", 0, "", "", F_Production_Graph, "", false, false, C::Always),
            P(K::Page, "Stratigraphy Filter", 1, "PRODUCTION", "STRAT_FILTER", F_Strat_Unit, "", false, false, C::Always),
            P(K::Page, "BOE Conversion", 0, "", "", F_Single_Real, "BOE", false, false, C::Always),
            P(K::Page, "Billboard Dimensions", 0, "", "", F_Billboard, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{547, 547}}, {
            P(K::Page, "Graph Type", 0, "", "", F_Production_Graph, "", false, false, C::Always),
            P(K::Page, "Stratigraphy Filter", 1, "PRODUCTION", "STRAT_FILTER", F_Strat_Unit, "", false, false, C::Always),
            P(K::Page, "BOE Conversion", 0, "", "", F_Single_Real, "BOE", false, false, C::Always),
            P(K::Page, "Dimensions && Colors", 0, "", "", F_Production_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{548, 548}}, {
            P(K::Page, "Borehole", 0, "", "", F_Borehole_ID, "", false, false, C::Always),
            P(K::Page, "Graph Type", 0, "", "", F_Production_Graph, "", false, false, C::Always),
            P(K::Page, "Stratigraphy Filter", 1, "PRODUCTION", "STRAT_FILTER", F_Strat_Unit, "", false, false, C::Always),
            P(K::Page, "BOE Conversion", 0, "", "", F_Single_Real, "BOE", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{549, 549}}, {
            P(K::Page, "Symbols && Legend", 0, "", "", F_Production_Prop_Map, "", false, false, C::Always),
            P(K::Page, "Stratigraphy Filter", 1, "PRODUCTION", "STRAT_FILTER", F_Strat_Unit, "", false, false, C::Always),
            P(K::Page, "BOE Conversion", 0, "", "", F_Single_Real, "BOE", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{550, 550}}, {
            P(K::Page, "Endpoints", 0, "", "", F_Profile_Endpoints, "", false, false, C::Always),
        }},
        {{{551, 551}}, {
            P(K::Page, "Location Map Options", 0, "", "", F_LocMap_Options, "", false, false, C::Always),
        }},
        {{{552, 552}}, {
            P(K::Page, "Project Coordinates", 0, "", "", F_Project_Coordinates, "", false, false, C::Always),
        }},
        {{{553, 553}}, {
            P(K::Page, "Project Dimensions", 0, "", "", F_Project_Dimensions, "", false, false, C::Always),
        }},
        {{{554, 554}}, {
            P(K::Page, "Project Image", 0, "", "", F_Project_Image, "", false, false, C::Always),
        }},
        {{{556, 556}}, {
            P(K::Page, "Image", 0, "", "", F_Image, "PROJECT_IMAGE", false, false, C::Always),
        }},
        {{{557, 557}}, {
            P(K::Page, "Project Units", 0, "", "", F_Project_Units, "", false, false, C::Always),
        }},
        {{{558, 558}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "P-Text Tracks", 0, "", "", F_Track_Include, "PTEXT", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{559, 559}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "QUADRANT_TO_AZIMUTH", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Quadrant_To_Azimuth, "", false, false, C::Always),
        }},
        {{{560, 560}}, {
            P(K::Page, "Input File", 0, "VNZ2DXF", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "DXF Options", 0, "", "", F_VNZ_2_DXF, "", false, false, C::Always),
            P(K::Page, "Output File", 0, "", "", F_Output_DXF, "", false, false, C::Always),
        }},
        {{{563, 563}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Omit_Off),
            P(K::Page, "Output File", 0, "ZB2D_EMF", "OUTPUT_FILE", F_Output_File, "EMF:EMF (Windows MetaFile)", false, false, C::Omit_On),
            P(K::Page, "Output Dimensions", 0, "", "", F_WMF, "", false, false, C::Always),
        }},
        {{{564, 564}}, {
            P(K::Page, "Input File", 0, "VNZ2GE", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Conversion Options", 0, "", "", F_VNZ_2_GE, "", false, false, C::Always),
            P(K::Page, "Raster Image Resolution", 0, "", "", F_Image_Resolution, "VNZ2GE", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{566, 566}}, {
            P(K::Page, "Input File", 0, "ZB2D_TO_MIF", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Output File", 0, "ZB2D_MIF_EXPORT", "FILE_NAME", F_Output_File, "MIF:MIF (MapInfo File)", false, false, C::Always),
        }},
        {{{567, 567}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Settings", 0, "", "", F_Raster_Scale, "ZB2D_TO_PDF", false, false, C::Always),
        }},
        {{{568, 568}}, {
            P(K::Page, "Input File", 0, "ZB2D_2_ZB3D", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Conversion Options", 0, "", "", F_ZB2D_2_ZB3D, "", false, false, C::Always),
            P(K::Page, "Section/Profile Raster Image Resolution", 0, "", "", F_Image_Resolution, "SECTION_PROFILE", false, false, C::Always),
            P(K::Page, "Section/Profile Pattern and Line Scaling", 0, "", "", F_Pattern_Density, "SECTION_PROFILE", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{570, 570}}, {
            P(K::Page, "Input File", 0, "RASTER_EXPORT", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Raster Conversion Options", 0, "", "", F_Raster_Export, "", false, false, C::Always),
        }},
        {{{572, 572}}, {
            P(K::Page, "Input File", 0, "ZB2D_SHP", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Options", 0, "", "", F_ZB2D_2_Shp, "", false, false, C::Always),
        }},
        {{{574, 574}}, {
            P(K::Page, "Input File", 0, "ZB2D_WMF", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Output File", 0, "ZB2D_WMF", "OUTPUT_FILE", F_Output_File, "WMF:WMF (Windows MetaFile)", false, false, C::Always),
            P(K::Page, "Output Dimensions", 0, "", "", F_WMF, "", false, false, C::Always),
        }},
        {{{575, 575}}, {
            P(K::Page, "Input File", 0, "VNZ2GE", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Location", 0, "", "", F_Zb2_GE_Flat, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_VNZ_2_GE, "", false, false, C::Always),
            P(K::Page, "Raster Image Resolution", 0, "", "", F_Image_Resolution, "VNZ2GE", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{576, 576}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ZB2D_TO_PDF", false, false, C::Always),
            P(K::Page, "Output File", 0, "ZB2D_TO_PDF", "OUTPUT_FILE", F_Output_File, "PDF:Adobe PDF (PDF)", false, false, C::Always),
            P(K::Page, "Settings", 0, "", "", F_Raster_Scale, "", false, false, C::Always),
        }},
        {{{577, 577}}, {
            P(K::Page, "Input File", 0, "ZB2DKMZSECTION", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Options", 0, "", "", F_Zb2d_Section_2_Kmz, "", false, false, C::Always),
            P(K::Page, "Raster Image Resolution", 0, "", "", F_Image_Resolution, "ZB2DKMZSECTION", false, false, C::Always),
            P(K::Page, "Pattern and Line Scaling", 0, "", "", F_Pattern_Density, "ZB2DKMZSECTION", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{579, 579}}, {
            P(K::Page, "Input File", 0, "VNZ2GE", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Location", 0, "", "", F_Lon_Lat_Midpoint, "", false, false, C::Always),
            P(K::Page, "Raster Image Resolution", 0, "", "", F_Image_Resolution, "VNZ2GE", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{581, 581}}, {
            P(K::Page, "Options", 0, "", "", F_Random_Column, "", false, false, C::Always),
        }},
        {{{584, 584}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "Sampling Intervals", 0, "", "", F_Bitmaps_To_Color, "", false, false, C::Always),
        }},
        {{{585, 585}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "IMAGES_TO_POLYLINES", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Images_2_Polylines, "", false, false, C::Always),
            P(K::Page, "Set Transparent Color", 1, "IMAGES_TO_POLYLINES", "TRANSPARENT", F_Transparent_Color, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{588, 588}}, {
            P(K::Page, "Load Recent Datasheet", 0, "", "", F_Recent_Datasheet, "", false, false, C::Always),
        }},
        {{{594, 594}}, {
            P(K::Page, "Input File", 0, "RESCALE_2D", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
            P(K::Page, "Options", 0, "", "", F_Rescale_Zb2D, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{595, 595}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "RESCALE_XY", false, false, C::Always),
            P(K::Page, "Rescaling Parameters", 0, "", "", F_Rescale_XY, "", false, false, C::Always),
        }},
        {{{596, 596}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "RES2D", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "RES2D", "OUTPUT_GRID", F_Output_File, "GRID:Reserves Grid", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            P(K::Page, "Generic Filters", 0, "", "", F_Generic_Filters, "", false, false, C::Always),
            P(K::Page, "Thickness Filter", 1, "VOLUMETRICS", "THICKNESS_FILTER", F_Single_Real, "MIN_THICKNESS", false, false, C::Always),
            P(K::Page, "Stripping Ratio Filter", 1, "VOLUMETRICS", "STRIPPING_RATIO_FILTER", F_Stripping_Ratio, "NO_OPTIONS", false, false, C::Always),
            P(K::Page, "Polygon Clipping", 1, "VOLUMETRICS", "POLYCLIP", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Distance Filter", 1, "VOLUMETRICS", "DISTANCE_FILTER", F_Single_Real, "DISTANCE_CUTOFF", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "RES2D", "CREATE_REPORT", M_Volumetrics_Report, "RES2D", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{602, 602}}, {
            P(K::Page, "Diagram Options", 0, "", "", F_Rose_Ops, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Width_Height, "ROSE_MAP", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{603, 603}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ROTATE_PLANES", false, false, C::Always),
            P(K::Page, "Rotate Planes", 0, "", "", F_Rotate_Planes, "", false, false, C::Always),
        }},
        {{{604, 604}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ROTATE_XY", false, false, C::Always),
            P(K::Page, "Rotation Parameters", 0, "", "", F_Rotate_XY, "", false, false, C::Always),
        }},
        {{{605, 605}}, {
            P(K::Page, "Options", 0, "", "", F_ZB2D_Options, "", false, false, C::Always),
        }},
        {{{606, 606}}, {
            P(K::Page, "Raster Image Resolution", 0, "", "", F_Image_Resolution, "SECTION_PROFILE", false, false, C::Always),
            P(K::Page, "Pattern and Line Scaling", 0, "", "", F_Pattern_Density, "SECTION_PROFILE", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{608, 608}, {822, 822}}, {
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{609, 609}}, {
            P(K::Page, "Options", 0, "", "", F_TY_2_XLS, "", false, false, C::Always),
        }},
        {{{611, 611}}, {
            P(K::Page, "Options", 0, "", "", F_TY_BoreDist_Filter, "", false, false, C::Always),
        }},
        {{{612, 612}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_ABSOLUTE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Abs, "", false, false, C::Always),
        }},
        {{{613, 613}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_MATH", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Col_Math, "", false, false, C::Always),
        }},
        {{{614, 614}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_AND_CONSTANT_MATH", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Con_Math, "", false, false, C::Always),
        }},
        {{{616, 616}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_FIX", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Fix, "", false, false, C::Always),
        }},
        {{{617, 617}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "INCREMENT", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Increment, "", false, false, C::Always),
        }},
        {{{619, 619}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_FILTER", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Filter, "", false, false, C::Always),
        }},
        {{{620, 620}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_MERGE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Merge, "", false, false, C::Always),
        }},
        {{{621, 621}}, {
            P(K::Page, "Options", 0, "", "", F_TY_Filter, "", false, false, C::Always),
        }},
        {{{623, 623}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_TRANSLATE", false, false, C::Always),
            P(K::Page, "Translation Table", 0, "TABLES", "TRANSLATION_TABLE", F_Single_Table, "", false, false, C::Always),
        }},
        {{{630, 630}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DECIMAL_TO_RGB", false, false, C::Always),
        }},
        {{{637, 637}, {639, 639}}, {
            P(K::Page, "Options", 0, "", "", F_Find, "", false, false, C::Always),
        }},
        {{{646, 646}}, {
            P(K::Page, "Polygon Table", 0, "TABLES", "POLYGON_TABLE", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Filter Type", 0, "", "", F_TY_Poly_Filter, "", false, false, C::Always),
        }},
        {{{648, 648}}, {
            P(K::Page, "Options", 0, "", "", F_TY_Project_Filter, "", false, false, C::Always),
        }},
        {{{649, 649}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "RGB_TO_DECIMAL", false, false, C::Always),
        }},
        {{{653, 653}}, {
            P(K::Page, "Options", 0, "", "", F_TY_Row_Sort, "", false, false, C::Always),
        }},
        {{{654, 654}}, {
        }},
        {{{655, 655}}, {
            P(K::Page, "Options", 0, "TY_STRAT_2_BM", "", F_TY_Strat_2_BM, "", false, false, C::Always),
        }},
        {{{657, 657}}, {
            P(K::Page, "Options", 0, "TY_ZEREZIVIRI_2_BM", "", F_TY_Strat_2_BM, "", false, false, C::Always),
        }},
        {{{662, 662}}, {
            P(K::Page, "Output File", 0, "PROJECT", "DIM_FILE", F_Output_File, "VNDIM:Dimensions", false, false, C::Always),
        }},
        {{{663, 663}}, {
            P(K::Page, "Options", 0, "", "", F_Scan_Boreholes, "", false, false, C::Always),
        }},
        {{{664, 664}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SCAN_DATASHEET", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Scan_Datasheet, "", false, false, C::Always),
        }},
        {{{665, 665}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SCATCLASS_1", false, false, C::Always),
            P(K::Page, "Create Diagram", 1, "SCATCLASS", "CREATE_DIAGRAM", F_Scat_Class, "", false, false, C::Always),
            P(K::Page, "Classify Points", 1, "SCATCLASS", "CLASSIFY", F_Empty, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{666, 666}}, {
            P(K::Page, "Main Options", 0, "", "", F_Scat_Border, "", false, false, C::Always),
            P(K::Manifold_Page, "Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, "", false, false, C::Always),
            P(K::Page, "Curve Fitting", 0, "", "", F_Scat_Curves, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{667, 667}}, {
            P(K::Page, "Location Map Options", 0, "", "", F_LocMap_Options, "", false, false, C::Always),
        }},
        {{{668, 668}}, {
            P(K::Page, "Input File", 0, "SEG_P1_IMPORT", "INPUT_FILE", F_Input_File, "SP1:SEG (Society of Exploration Geophysicists) P1", false, false, C::Always),
            P(K::Page, "Import Options", 0, "", "", F_SEG_P1_2_TY, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "SEGP12TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{669, 669}}, {
            P(K::Page, "Surface Grid", 0, "SHIFT_COLLARS", "GRID_FILE", F_Input_File, "GRID:Reference Surface", false, false, C::Always),
            P(K::Page, "Vertical Units", 0, "", "", F_Vertical_Units, "SHIFT_COLLARS", false, false, C::Always),
            P(K::Page, "Collar Options", 0, "", "", F_Shift_Collars, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{670, 670}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SHIFT_XY", false, false, C::Always),
            P(K::Page, "Offset Parameters", 0, "", "", F_Shift_XY, "", false, false, C::Always),
        }},
        {{{671, 671}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SEISMAP", false, false, C::Always),
            P(K::Page, "Map Options", 0, "", "", F_Seis_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{672, 672}}, {
            P(K::Page, "Point Data", 0, "", "", F_ShotPoints, "", false, false, C::Always),
            P(K::Page, "Output Columns", 0, "", "", F_XY_Columns, "SHOTPOINTS", false, false, C::Always),
        }},
        {{{675, 675}}, {
            P(K::Page, "Shape Options", 0, "", "", F_Shape_2_VNZ, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{678, 678}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SIEVE", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Sieve1, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "SIEVE", "GENERATE_REPORT", M_Ledger_Output, "SIEVE", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{679, 679}}, {
            P(K::Page, "Input Grid", 0, "SLOPE_ASPECT", "INPUT_GRID", F_Input_File, "GRID:Surface/Terrain Grid", false, false, C::Always),
            P(K::Page, "Normalize Nodes", 1, "SLOPE_ASPECT", "NORMALIZE", F_Normalize_Grid, "", false, false, C::Always),
            P(K::Page, "Slope Units", 0, "", "", F_Slope_Units, "", false, false, C::Always),
            P(K::Page, "Output Grids", 0, "", "", F_Slope_Aspect, "", false, false, C::Always),
        }},
        {{{681, 681}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Constraining Surfaces", 0, "", "", F_Solid_2_Grid, "", false, false, C::Always),
            P(K::Page, "Type Of Conversion", 0, "", "", F_Solid_Conversions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{682, 682}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_2_Grids, "", false, false, C::Always),
            P(K::Page, "Conversion Type", 0, "", "", F_Solid_Conversions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{683, 683}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Grade Range", 0, "", "", F_Grade_2_GT, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{685, 685}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Vectors, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{686, 686}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Solid_Waste_2_Grid, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{687, 687}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLID2ZONES", false, false, C::Always),
            P(K::Page, "Input Model", 0, "SOLID2ZONES", "INPUT_SOLID", F_Input_File, "MODEL:Solid", false, false, C::Always),
            P(K::Page, "Type Of Conversion", 0, "", "", F_Solid_Conversions, "", false, false, C::Always),
            P(K::Page, "Create Shape Files", 1, "SOLID2ZONES", "CREATE_SHAPE_FILES", F_Solid_2_Zones, "", false, false, C::Always),
        }},
        {{{688, 688}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_BH_FILT", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Solid_BH_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{689, 689}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_BOOLEAN_FILTER", false, false, C::Always),
            P(K::Page, "Cutoff Levels", 0, "", "", F_Boolean_Min_Max, "SOLID_BOOLEAN_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{691, 691}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Continuity, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{692, 692}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_DENSITY", false, false, C::Always),
            P(K::Page, "Conversion Factor", 0, "", "", F_Single_Real, "SOLID_DENSITY", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{693, 693}}, {
            P(K::Page, "Point Data Source", 0, "", "", F_Universal_Input, "SOLID_DISPLAY_POINTS", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{694, 694}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLID_DISTANCE_FILTER", false, false, C::Always),
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_DISTANCE_FILTER", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Distance_Filter, "SOLID_DISTANCE_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{696, 696}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Edit_Lego, "", false, false, C::Always),
        }},
        {{{697, 697}}, {
            P(K::Page, "Solid Name", 0, "", "", F_Solid_Input, "SOLID_EXPORT", false, false, C::Always),
            P(K::Page, "Export Options", 0, "", "", F_Solid_Export, "", false, false, C::Always),
        }},
        {{{698, 698}}, {
            P(K::Page, "Input", 0, "SOLID_FENCE", "INPUT_SOLID", F_Input_File, "MODEL:Solid Model", false, false, C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{702, 702}}, {
            P(K::Page, "Solid", 0, "", "", F_Solid_Input, "SOLID_HISTOGRAM", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Filtering", 0, "", "", F_Univariate_Filter, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{703, 703}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Undefined Node Value", 0, "", "", F_Undefined_Node_Value, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{704, 704}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Init, "", false, false, C::Always),
            P(K::Page, "Solid Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{705, 705}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLID_KGRAM", false, false, C::Always),
            P(K::Page, "Solid File", 0, "", "", F_Solid_Input, "SOLID_KGRAM", false, false, C::Always),
            P(K::Page, "Layout", 0, "", "", F_Scat_Border, "", false, false, C::Always),
            P(K::Manifold_Page, "Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, "", false, false, C::Always),
            P(K::Page, "Curve Fitting", 0, "", "", F_Scat_Curves, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{706, 706}}, {
            P(K::Page, "Solid Statistics", 0, "", "", F_Block_Mod_Stats, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{707, 707}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_MAX_WASTE_FILTER", false, false, C::Always),
            P(K::Page, "Constraining Surface", 1, "SOLID_MAX_WASTE_FILTER", "GRID_FILE", F_Input_File, "GRID:Constraining Surface", false, false, C::Always, "USE_GRID"),
            P(K::Page, "Interbed Limits", 0, "", "", F_Single_Real, "SOLID_MAX_WASTE_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{708, 708}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Merge, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{709, 709}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_MIN_ORE_FILTER", false, false, C::Always),
            P(K::Page, "Constraining Surface", 1, "SOLID_MIN_ORE_FILTER", "GRID_FILE", F_Input_File, "GRID:Constraining Surface", false, false, C::Always, "USE_GRID"),
            P(K::Page, "Thickness Requirement", 0, "", "", F_Single_Real, "SOLID_MIN_ORE_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{710, 710}}, {
            P(K::Page, "Boolean Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_MIN_TOTAL_ORE", false, false, C::Always),
            P(K::Page, "Constraining Surface", 1, "SOLID_MIN_TOTAL_ORE", "GRID_FILE", F_Input_File, "GRID:Constraining Surface", false, false, C::Always, "USE_GRID"),
            P(K::Page, "Thickness Requirement", 0, "", "", F_Single_Real, "SOLID_MIN_TOTAL_ORE", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{711, 711}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_NORMALIZE", false, false, C::Always),
            P(K::Page, "Range", 0, "", "", F_Min_Max, "SOLID_NORMALIZE", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{712, 712}}, {
            P(K::Page, "Input / Output", 0, "", "", F_Solid_2_Isopach, "", false, false, C::Always),
            P(K::Page, "Smooth Grid", 1, "SOLID2ISOPACH", "SMOOTH", F_Grid_Smoothing, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{713, 713}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{714, 714}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_POLYGON_FILTER", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Solid_Polygon_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{715, 715}, {716, 716}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Data Source", 0, "", "", F_Existing_Model, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{717, 717}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_RANGE_FILTER", false, false, C::Always),
            P(K::Page, "Filter Options", 0, "", "", F_Range_Filter, "SOLID_RANGE_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{718, 718}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Replace_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{719, 719}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_RESAMPLE", false, false, C::Always),
            P(K::Page, "New Model Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            P(K::Page, "Resampling Options", 0, "", "", F_Solid_Resample, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{720, 720}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLID_RESIDUALS", false, false, C::Always),
            P(K::Page, "Solid File", 0, "", "", F_Solid_Input, "SOLID_RESIDUALS", false, false, C::Always),
        }},
        {{{721, 721}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_ROUNDING_FILTER", false, false, C::Always),
            P(K::Page, "Rounding Interval", 0, "", "", F_Single_Real, "SOLID_ROUNDING_FILTER", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{722, 722}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Data Source", 0, "", "", F_Existing_Model, "", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{724, 724}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_SMOOTH", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Solid_Smoothing, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{725, 725}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_STANDARDIZE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Standardize, "SOLID_STANDARDIZE", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{726, 726}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Stats, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{727, 727}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_STRIPPING_FILTER", false, false, C::Always),
            P(K::Page, "Grade Cutoff Levels", 0, "", "", F_Stripping_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{728, 728}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_STRIPPING_RATIO", false, false, C::Always),
            P(K::Page, "Constraining Surface", 1, "SOLID_STRIPPING_RATIO", "GRID_FILE", F_Input_File, "GRID:Constraining Surface", false, false, C::Always, "USE_GRID"),
            P(K::Page, "Options", 0, "", "", F_Stripping_Ratio, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{729, 729}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLID_TABLE_FILTER", false, false, C::Always),
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_TABLE_FILTER", false, false, C::Always),
            P(K::Page, "Unfiltered Nodes", 0, "", "", F_Solid_Table_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{730, 730}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TUBE_FILTER", false, false, C::Always),
            P(K::Page, "Input/Output", 0, "", "", F_Solid_Input_Output, "TUBE_FILTER", false, false, C::Always),
            P(K::Page, "Filter Options", 0, "", "", F_Tube_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{731, 731}}, {
            P(K::Page, "Options", 0, "", "", F_Sound, "", false, false, C::Always),
        }},
        {{{732, 732}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Page, "Polyline Style", 0, "", "", F_Sphere_2D_Polyline, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_2D_Features, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Sphere_2D_Ann, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{733, 733}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Manifold_Page, "Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_2D_Features, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Sphere_2D_Ann, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{734, 734}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Page, "Polyline Style", 0, "", "", F_Sphere_2D_Polyline, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_2D_Features, "", false, false, C::Always),
            P(K::Page, "Viewer Position", 0, "", "", F_Sphere_2D_Viewer, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{735, 735}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Manifold_Page, "Symbols", 1, "SYMAP", "PLOT_SYMBOLS", M_Symbol_Options, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_2D_Features, "", false, false, C::Always),
            P(K::Page, "Viewer Position", 0, "", "", F_Sphere_2D_Viewer, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{736, 736}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Page, "Polyline Attributes", 0, "", "", F_Sphere_3D_Polyline, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_3D_Features, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{737, 737}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPHEREPLOT", false, false, C::Always),
            P(K::Page, "Points", 0, "", "", F_Sphere_3D_Points, "", false, false, C::Always),
            P(K::Page, "Features", 0, "", "", F_Sphere_3D_Features, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{738, 738}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIVAR", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Manifold_Page, "Diagram Options", 0, "", "", M_Spider_Map, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{739, 739}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPOT_LEASE", false, false, C::Always),
        }},
        {{{740, 740}}, {
            P(K::Page, "Options", 0, "", "", F_SQL_Statement, "", false, false, C::Always),
        }},
        {{{741, 741}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "STANDARDIZE_COLUMN", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Col_Standardize, "", false, false, C::Always),
        }},
        {{{742, 742}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "STARDATE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Stardate, "", false, false, C::Always),
        }},
        {{{743, 743}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "STEREO", false, false, C::Always),
            P(K::Page, "Stereonet", 0, "", "", F_Stereo, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{744, 744}}, {
            P(K::Page, "Stereonet", 0, "", "", F_Stereo, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{745, 745}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Stiff, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{746, 746}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Stiff, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{747, 747}}, {
            P(K::Page, "Options", 0, "", "", F_Empty, "", false, false, C::Always),
        }},
        {{{748, 748}}, {
            P(K::Page, "Stratigraphic Table", 0, "", "", F_Strat_Input, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{751, 751}}, {
            P(K::Page, "Stratigraphy", 0, "", "", F_Strat_Input, "", false, false, C::Always),
            P(K::Page, "Z3 Column Data Type", 0, "", "", F_Horizon, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{752, 752}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{753, 753}}, {
            P(K::Page, "Output File", 0, "STRAT_EFENCE", "ESRI_FILE", F_Output_File, "SHAPE:Shape", false, false, C::Always),
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Smoothing", 0, "", "", F_Smoothing, "", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{754, 754}}, {
            P(K::Page, "Output File", 0, "STRAT_EXFENCE", "ESRI_FILE", F_Output_File, "SHAPE:Shape", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
        }},
        {{{755, 755}}, {
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Smoothing Passes", 0, "STRAT_FENCE", "SMOOTHING_PASSES", F_Integer, "", false, false, C::Always),
            P(K::Page, "Truncation", 0, "", "", F_Snip_Plus, "", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{757, 757}}, {
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Diagram", 0, "", "", F_Strat_Diagram, "", true, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{758, 758}}, {
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STRAT_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:Stratigraphy Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Discrete_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{759, 759}, {760, 760}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Fill Style", 0, "", "", F_Strat_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{761, 761}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Page, "Fill Style", 0, "", "", F_Strat_Fill, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{762, 762}}, {
            P(K::Page, "Stratigraphy Volumetrics", 0, "", "", F_Strat_Volume, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{763, 763}}, {
            P(K::Page, "Horizon", 0, "", "", F_Strat_Structure, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STRAT_STRUCTURE", "OUTPUT_GRID", F_Output_File, "GRID:Structure Grid", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{764, 764}}, {
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Manifold_Page, "Interpolate Surfaces", 1, "STRATMOD", "INTERPOLATE_SURFACES", M_Strat_Model, "", false, false, C::Always),
            P(K::Page, "Surface Grid", 0, "STRAT_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STRAT_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:Stratigraphy Grid", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Discrete_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{766, 766}}, {
            P(K::Page, "Stratigraphy Volumetrics", 0, "", "", F_Strata_Volume, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{767, 767}}, {
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{768, 768}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "STRIKE_TO_DIPDIR", false, false, C::Always),
        }},
        {{{769, 769}}, {
            P(K::Page, "Borehole ID", 0, "", "", F_Borehole_ID, "", false, false, C::Always),
            P(K::Page, "Vertical Exaggeration", 0, "", "", F_Exaggeration, "", false, false, C::Always),
            P(K::Page, "Projection", 1, "", "", F_Log2D_WormType, "", false, false, C::Always),
            P(K::Page, "Vertically Clip Log", 1, "EXTRAS", "SNIP", F_Snip, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D", false, false, C::Always),
            P(K::Page, "Border", 1, "EXTRAS", "2D_BORDER", F_Border, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{770, 770}}, {
            P(K::Page, "Output", 0, "", "", F_Striplog_2_Pdf, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Logs_2_Pdf_Options, "", false, false, C::Always),
            P(K::Page, "Patterns", 0, "", "", F_Pattern_Density, "", false, false, C::Always),
            P(K::Page, "Vertical Exaggeration", 0, "", "", F_Exaggeration, "", false, false, C::Always),
            P(K::Page, "Projection", 1, "", "", F_Log2D_WormType, "", false, false, C::Always),
            P(K::Page, "Vertically Clip Log", 1, "EXTRAS", "SNIP", F_Snip, "", false, false, C::Always),
        }},
        {{{772, 772}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SURVEY", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Map Options", 0, "", "", F_Survey_2_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{773, 773}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SURVEY", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Survey_Panels, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{774, 774}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SURVEY", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Survey_2_Tubes, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{775, 775}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SURVEY", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{776, 776}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SURVEY", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Survey_2_Diagram, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{777, 777}}, {
            P(K::Manifold_Page, "Symbol Options", 0, "", "", M_Symbol_Options, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Omit_Off),
        }},
        {{{781, 781}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Striplog Placement", 0, "", "", F_Picker_Ops, "", false, false, C::Always),
            P(K::Page, "Truncation", 0, "", "", F_Snip_Plus, "", false, false, C::Always),
            P(K::Page, "Background Section", 1, "PICK_CONTACTS", "BACKGROUND", F_Picker_Background, "", false, false, C::Always),
        }},
        {{{782, 782}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Data Type", 0, "", "", F_Log_Data_Extract, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{783, 783}}, {
            P(K::Page, "Tracks", 0, "", "", F_Time_Graph1, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Time_Graph2, "", false, false, C::Always),
            P(K::Page, "Billboard", 0, "", "", F_Billboard, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{784, 784}}, {
            Ms(C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            Me(PM::Add_Fence_Options, C::Always),
        }},
        {{{785, 785}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Annotation", 0, "", "", F_Histogram_Annotation, "", false, false, C::Always),
            P(K::Page, "Scaling && Bin Size", 0, "", "", F_Histo_Bin_Size, "", false, false, C::Always),
            P(K::Page, "Bin Colors", 0, "", "", F_Histo_Bin_Color, "", false, false, C::Always),
            P(K::Page, "Legend", 1, "HISTOGRAM", "STATISTICAL_LEGEND", F_Histo_Legend, "", false, false, C::Always),
            P(K::Page, "Aspect Ratio", 0, "", "", F_Histo_Aspect, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{786, 786}}, {
            Ms(C::Always),
            P(K::Page, "Output Grid", 0, "TDATA_PLAN", "OUTPUT_GRID", F_Output_File, "GRID:T-Data Grid", false, false, C::Always),
            P(K::Page, "Slice Selection", 0, "", "", F_Select_Layer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{787, 787}, {788, 788}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{789, 789}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            Ms(C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{790, 790}, {1022, 1022}}, {
            Ms(C::Always),
            P(K::Manifold_Page, "Create 3D Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{791, 791}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Map Type", 0, "", "", F_Stat_Map, "", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "STATMAP", "OUTPUT_GRID", F_Output_File, "GRID:Grid Model", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{792, 792}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Lith/Strat Filter", 1, "LITH_STRAT_FILTER", "ACTIVE", F_Lith_Strat_Filter, "", false, false, C::Always),
            P(K::Page, "Report Titles", 0, "", "", F_Titles, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{793, 793}}, {
            Ms(C::Always),
            P(K::Page, "Surface Grid", 0, "TDATA_SURFACE", "INPUT_GRID", F_Input_File, "GRID:Surface Topography Grid", false, false, C::Always),
            P(K::Page, "Output Grid", 0, "TDATA_SURFACE", "OUTPUT_GRID", F_Output_File, "GRID:T-Data Grid", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{795, 795}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Input/Output Models", 0, "", "", F_Reserve_Models, "", false, false, C::Always),
            P(K::Page, "Acceptable Grade Range", 0, "", "", F_Min_Max, "RESERVES", false, false, C::Always),
            P(K::Page, "Interbed Filter", 1, "RESERVES", "INTERBURDEN_FILTER", F_Single_Real, "INTERBURDEN_FILTER", false, false, C::Always),
            P(K::Page, "Thickness Filter", 1, "VOLUMETRICS", "THICKNESS_FILTER", F_Single_Real, "MIN_THICKNESS", false, false, C::Always),
            P(K::Page, "Total Thickness Filter", 1, "RESERVES", "TOTAL_ORE_FILTER", F_Single_Real, "TOTAL_ORE_FILTER", false, false, C::Always),
            P(K::Page, "Stripping Ratio Filter", 1, "VOLUMETRICS", "STRIPPING_RATIO_FILTER", F_Stripping_Ratio, "", false, false, C::Always),
            P(K::Page, "Polygon Clipping", 1, "VOLUMETRICS", "POLYCLIP", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Distance Filter", 1, "VOLUMETRICS", "DISTANCE_FILTER", F_Single_Real, "DISTANCE_CUTOFF", false, false, C::Always),
            P(K::Manifold_Page, "Create Report", 1, "RESERVES", "CREATE_REPORT", M_Volumetrics_Report, "RESERVES", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{796, 796}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
        }},
        {{{798, 798}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TERNARY", false, false, C::Always),
            P(K::Manifold_Page, "Diagram Options", 0, "", "", M_Ternary, "", false, false, C::Always),
            P(K::Manifold_Page, "Contours", 1, "TERNARY", "CONTOURS", M_Ternary_Contours, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{799, 799}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TERNARY_MAP", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Ternary_Map, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{800, 800}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "3POINT", false, false, C::Always),
            P(K::Page, "Three Points ? Dip Direction", 0, "", "", F_Dip_Direction, "", false, false, C::Always),
        }},
        {{{801, 801}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TIME_MERGE", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Time_Merge, "", false, false, C::Always),
        }},
        {{{803, 803}}, {
            P(K::Page, "Input File", 0, "TOBIN2GU", "INPUT_FILE", F_Input_File, "WCS:WCS (Tobin)", false, false, C::Always),
            P(K::Page, "Items To Import", 0, "", "", F_Tobin_WCS, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "TOBIN2GU", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "TOBIN2GU", false, false, C::Always),
        }},
        {{{804, 804}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TRENDREP", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{805, 805}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TREND_RESIDUALS", false, false, C::Always),
            P(K::Page, "Polynomial Order", 0, "", "", F_Trend_Order, "TREND_RESIDUALS", false, false, C::Always),
        }},
        {{{806, 806}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TRIANGLES_3D", false, false, C::Always),
            P(K::Page, "Style", 0, "", "", F_Triangles_3D, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{807, 807}}, {
            P(K::Manifold_Page, "Triangulation Contours", 0, "", "", M_TriMap, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{808, 808}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TRISURV", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
        }},
        {{{809, 809}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TUBES", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Tubes_3D, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{811, 811}}, {
            P(K::Page, "Input File", 0, "TXT_2_ENABLED", "FILE_NAME", F_Input_File, "TEXT:", false, false, C::Always),
            P(K::Page, "Enabling/Disabling Options", 0, "", "", F_Txt_2_Enabled, "", false, false, C::Always),
        }},
        {{{813, 813}}, {
            P(K::Page, "Import Options", 0, "TXT2ATD", "", F_Import_File, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "TXT2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{814, 814}, {846, 846}}, {
            P(K::Manifold_Page, "Model", 0, "", "", M_Solid_Create, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{815, 815}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "UNIVARIATE", false, false, C::Always),
            P(K::Page, "Titles", 0, "", "", F_Titles, "", false, false, C::Always),
            P(K::Page, "Filter", 0, "", "", F_Univariate_Filter, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{817, 817}}, {
            P(K::Page, "Options", 0, "", "", F_Update_Well_Status, "", false, false, C::Always),
        }},
        {{{818, 818}}, {
            P(K::Page, "Input/Output Surface", 0, "", "", F_Flow_Input, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{819, 819}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "URCHINGRAM", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Style", 0, "", "", F_UrchinGram, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{820, 820}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "VARIO", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Varioplex, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{824, 824}}, {
            P(K::Page, "Vertical Image", 0, "", "", F_Vertical_Image, "", false, false, C::Always),
            P(K::Page, "Margins", 1, "VERTICAL_IMAGE", "MARGINS", F_Margins, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{825, 825}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "V_PANELS_SOLID_INPUT", false, false, C::Always),
            Ms(C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{826, 826}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "V_PANELS_TO_XYZG", false, false, C::Always),
            P(K::Page, "Color Filter", 1, "COLOR_FILTER", "ACTIVE", F_Color_Filter, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Diagram", 1, "V_PANELS_TO_XYZG", "CREATE_DIAGRAM", M_Vpanel_XZYG_Diagram, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{827, 827}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "V_PANELS", false, false, C::Always),
            P(K::Page, "Margins", 1, "VERTICAL_IMAGE", "MARGINS", F_Margins, "", false, false, C::Always),
            P(K::Page, "Panel Options", 0, "", "", F_Panels, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{828, 828}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "V_TANKS", false, false, C::Always),
            P(K::Page, "Tank Options", 0, "", "", F_Tanks, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{829, 829}}, {
            P(K::Page, "Shape File", 0, "", "OUTPUT_SHP", F_Shape_Output, "", false, true, C::Always),
        }},
        {{{836, 836}}, {
            P(K::Page, "Import Options", 0, "XLS2DATAGRID", "", F_Import_File, "", false, false, C::Always),
            P(K::Page, "Save Datasheet file", 1, "XLS2TY", "OUTPUT_VNDAT_SAVE", F_Output_VnDat2, "", false, false, C::Always),
        }},
        {{{839, 839}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "XY_2_POLAR", false, false, C::Always),
            P(K::Page, "Conversion Parameters", 0, "", "", F_XY_To_Polar, "", false, false, C::Always),
        }},
        {{{840, 840}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ROSE_ENDPOINTS", false, false, C::Always),
            P(K::Page, "Declination", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Rose_Ops, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{841, 841}}, {
            P(K::Page, "Options", 0, "", "", F_XY_Setup, "", false, false, C::Always),
        }},
        {{{842, 842}, {1001, 1001}, {1050, 1050}}, {
            P(K::Manifold_Page, "Grid Model", 0, "", "", M_Grid_Create, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{843, 843}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "XYZ2PATH", false, false, C::Always),
            P(K::Page, "Curve Fitting", 0, "", "", F_XYZ_2_Path, "", false, false, C::Always),
            P(K::Page, "Inclination", 0, "", "", F_BH_Inclination, "", false, false, C::Always),
            P(K::Manifold_Page, "XYZ List", 1, "XYZ2PATH", "XYZ_LIST", M_Ledger_Output, "_XYZ", false, false, C::Always),
            P(K::Manifold_Page, "Downhole Survey", 1, "XYZ2PATH", "DOWNHOLE_SURVEY", M_Ledger_Output, "_SURVEY", false, false, C::Always),
            P(K::Manifold_Page, "3D Diagram", 1, "XYZ2PATH", "3D_DIAGRAM", M_XYZ_2_Path_3D, "", false, false, C::Always),
        }},
        {{{844, 844}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "XYZ_TO_POLAR", false, false, C::Always),
            P(K::Page, "Conversion Parameters", 0, "", "", F_XYZ_To_Polar, "", false, false, C::Always),
        }},
        {{{845, 845}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DIPS", false, false, C::Always),
            P(K::Page, "Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Manifold_Page, "Grid Model", 0, "", "", M_Grid_Create, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{847, 847}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "POINT_DISTSTATS", false, false, C::Always),
            P(K::Page, "Point Distances", 0, "", "", F_Point_Distance_Stats, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{849, 849}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDMAP", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            P(K::Page, "Interpolate Edge Points", 1, "EZMAP", "INTERPOLATE_EDGE_POINTS", F_Empty, "", true, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{851, 851}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Page, "Correlation Style", 0, "", "", F_Strat_Correlations, "", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{853, 853}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "I-Data Track", 0, "", "", F_Idata_Track, "IDATA_0", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "IDATA_0", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{855, 855}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata_Track, "", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{857, 857}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata_Track, "TDATA_0", false, false, C::Always),
            P(K::Page, "Traverse Defined By ...", 0, "", "", F_Traverse, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            P(K::Page, "Hang On Datum", 1, "HANG", "ACTIVATED", F_Hang, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{858, 858}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata_Track, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{861, 861}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "I-Data Track", 0, "", "", F_Idata_Track, "IDATA_0", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "IDATA_0", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{863, 863}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata_Track, "TDATA_0", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
            P(K::Page, "Surface Truncation", 0, "", "", F_Surface_Filters, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{865, 865}}, {
            Me(PM::Add_Slice_Preamble, C::Always),
            P(K::Page, "Stratigraphic Units", 0, "", "", F_Strat_Include, "", false, false, C::Always),
            P(K::Page, "Correlation Style", 0, "", "", F_Strat_Correlations, "", false, false, C::Always),
            P(K::Page, "Log Spacing", 0, "", "", F_Log_Spacing, "", false, false, C::Always),
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{868, 868}}, {
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            P(K::Page, "Input Grid", 0, "", "", F_Grid_2_Fault, "", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{869, 869}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TRI2FAULT", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{871, 871}}, {
            P(K::Page, "Output File", 0, "FAULTS2TRIANGLES", "OUTPUT_FILE", F_Output_File, "FAULT:Fault Triangles", false, false, C::Always),
        }},
        {{{872, 872}}, {
            P(K::Page, "Input", 0, "", "", F_Plin_To_Fault_3D, "", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3D", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{873, 873}}, {
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Line_2_Fault, "3d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{874, 874}, {935, 935}, {938, 938}}, {
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{875, 875}}, {
            P(K::Page, "Input", 0, "", "", F_GeoMap_Input, "", false, false, C::Always),
            P(K::Page, "Output Solid", 0, "GEOMAP", "OUTPUT_SOLID", F_Output_File, "MODEL:Polygon Solid", false, false, C::Always),
            P(K::Page, "Solid Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{878, 878}}, {
            P(K::Page, "Input File", 0, "ZB2D_TO_FOLIVAN", "INPUT_FILE", F_Input_File, "VN2D:Zembra2D (Vn2D)", false, false, C::Omit_Off),
        }},
        {{{879, 879}}, {
            P(K::Page, "Input File", 0, "SCANTEXT", "INPUT_FILE_NAME", F_Input_File, "TEXT:Text (ASCII) File", false, false, C::Always),
        }},
        {{{883, 883}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COLUMN_FUNCT", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_TY_Col_Funct_Math, "", false, false, C::Always),
        }},
        {{{885, 885}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CONVEX_HULL", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Convex_Hull, "", false, false, C::Always),
            P(K::Manifold_Page, "Vertex Table", 0, "", "", M_Ledger_Output, "CONVEXHULL", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{888, 888}}, {
            P(K::Page, "Input", 0, "", "", F_GeoMap_Input, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{889, 889}}, {
            P(K::Page, "Input Files", 0, "APPENDZB2D", "FILE", F_Input_Input_File, "Zembra 2D (*.Vn2D)|*.Vn2D", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_2D, "", false, false, C::Always),
        }},
        {{{890, 890}}, {
            P(K::Page, "Input Options", 0, "", "", F_Export_3D_Fault, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{894, 894}}, {
            P(K::Page, "Input Grid", 0, "GRID_METADATA", "INPUT_FILE", F_Input_File, "GRID:Grid", false, false, C::Always),
            P(K::Page, "Output File", 0, "GRID_METADATA", "OUTPUT_FILE", F_Output_File, "TEXT:Metadata Report", false, false, C::Always),
        }},
        {{{895, 895}}, {
            P(K::Page, "Input Solid", 0, "SOLID_METADATA", "INPUT_FILE", F_Input_File, "MODEL:Solid Model", false, false, C::Always),
            P(K::Page, "Output File", 0, "SOLID_METADATA", "OUTPUT_FILE", F_Output_File, "TEXT:Metadata Report", false, false, C::Always),
        }},
        {{{896, 896}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Solid_Grid_Filter_IO, "", false, false, C::Always),
            P(K::Page, "Filter Options", 0, "", "", F_Solid_Grid_Filter, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{897, 897}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTISOLID_STATS", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Solid_Stats, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{898, 898}}, {
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{900, 900}}, {
            P(K::Page, "Input Grids", 0, "", "", F_Morphing, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{902, 902}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CONTOUR_ANIMATION", false, false, C::Always),
            P(K::Page, "Duration", 0, "", "", F_Time_Duration, "", false, false, C::Always),
            P(K::Manifold_Page, "Gridding Method", 0, "", "", M_Grid_Method, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{905, 905}}, {
            P(K::Page, "Input Solids", 0, "", "", F_Morphing, "", false, false, C::Always),
            P(K::Page, "Diagram Type", 0, "", "", F_Block_Type, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{906, 906}}, {
            P(K::Page, "Solid Name", 0, "", "", F_Solid_Input, "DISPLAY_SOLID", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{907, 907}}, {
            P(K::Page, "Input Solids", 0, "", "", F_Morphing, "", false, false, C::Always),
            P(K::Page, "Thresholds", 0, "", "", F_Thresholds, "SHOW_GRAPHICS", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{909, 909}}, {
            P(K::Page, "Input Options", 0, "", "", F_Animate_3D, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{910, 910}}, {
            P(K::Page, "Input File", 0, "FAULTS2TRIANGLES", "INPUT_FILE", F_Input_File, "FAULT:Fault Triangles", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{911, 911}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MONTAGE_3D", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{912, 912}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TIME_VOLUME", false, false, C::Always),
            P(K::Page, "Thresholds", 0, "", "", F_Thresholds, "", false, false, C::Always),
            P(K::Page, "Volumetrics", 0, "", "", F_Time_Volume, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{913, 913}}, {
            P(K::Page, "Input", 0, "", "", F_Time_Machine, "", false, false, C::Always),
            P(K::Manifold_Page, "Modeling", 0, "", "", M_Solid_Create, "", false, false, C::Always),
            P(K::Manifold_Page, "Create Grids", 1, "TIME_MACHINE", "CREATE_GRIDS", M_Solid_2_Grid, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{914, 914}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_SURVEY_TO_POINTS", false, false, C::Always),
            P(K::Page, "Include Descriptions", 1, "GE_SURVEY_TO_POINTS", "INCLUDE_DESCRIPTIONS", F_Empty, "", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{915, 915}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GE_SURVEY_TO_POLYGONS", false, false, C::Always),
            Me(PM::Add_KMZ_Options, C::Always),
        }},
        {{{916, 916}}, {
            P(K::Page, "Project To Compare", 0, "", "", F_Project_Folder, "", false, false, C::Always),
            P(K::Page, "Items To Include", 0, "", "", F_BM_Item_List, "", false, false, C::Always),
            P(K::Page, "Save Results", 1, "BM_EXCHANGE", "RESULTS_NAME", F_Output_File, "TEXT:Text Results", false, false, C::Always),
        }},
        {{{918, 918}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Solids_2_Grids, "", false, false, C::Always),
            P(K::Page, "Type Of Conversion", 0, "", "", F_Solid_Conversions, "", false, false, C::Always),
        }},
        {{{919, 919}}, {
            P(K::Page, "Input Files", 0, "MERGE3D", "FILE", F_Input_Input_File, "Zembra 3D (*.Vn3D)|*.Vn3D", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{921, 921}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{922, 922}}, {
            P(K::Page, "Options", 0, "", "", F_GWV_2_Zones, "", false, false, C::Always),
        }},
        {{{926, 926}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "I-Data Tracks", 0, "", "", F_Track_Include, "IDATA", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{927, 927}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "T-Data Tracks", 0, "", "", F_Track_Include, "TDATA", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{928, 928}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "P-Data Tracks", 0, "", "", F_Track_Include, "PDATA", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{930, 930}}, {
            P(K::Page, "Target", 0, "", "", F_Depth_2_Target, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{931, 931}}, {
            P(K::Page, "Project Dimensions", 0, "", "", F_Set_Dimensions, "", false, false, C::Always),
        }},
        {{{932, 932}}, {
            P(K::Page, "Input File", 0, "Project", "DIM_FILE", F_Input_File, "VNDIM:Dimensions", false, false, C::Always),
        }},
        {{{933, 933}}, {
            P(K::Page, "Options", 0, "", "", F_Subsite, "", false, false, C::Always),
        }},
        {{{936, 936}}, {
            Me(PM::Add_Slice_Options, C::Always),
        }},
        {{{937, 937}}, {
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{939, 939}}, {
            P(K::Page, "Fault Table", 0, "TABLES", "FAULT_TABLE", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            P(K::Page, "Elevations", 0, "", "", F_Min_Max, "FAULTS", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{940, 940}}, {
            P(K::Page, "Input File", 0, "REVEAL", "INPUT_FILE_NAME", F_Input_File, "VN3D:Zembra3D (Solid Voxel File)", false, false, C::Always),
            P(K::Page, "Reveal Options", 0, "", "", F_Animation_Reveal, "", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{941, 941}, {1085, 1085}}, {
            P(K::Page, "Options", 0, "", "", F_Grid_Export, "", false, false, C::Always),
        }},
        {{{943, 943}, {944, 944}, {946, 946}}, {
            P(K::Page, "Shape File.", 0, "", "", F_Shape_Output, "", false, false, C::Always),
        }},
        {{{945, 945}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata_Track, "IDATA_0", false, false, C::Always),
            P(K::Page, "Shape File.", 0, "", "", F_Shape_Output, "", false, false, C::Always),
        }},
        {{{947, 947}}, {
            P(K::Page, "Input P-Data Track", 0, "", "", F_Pdata_Track, "PDATA_0", false, false, C::Always),
            P(K::Page, "Shape File.", 0, "", "", F_Shape_Output, "", false, false, C::Always),
        }},
        {{{948, 948}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata_Track, "TDATA_0", false, false, C::Always),
            P(K::Page, "Shape File.", 0, "", "", F_Shape_Output, "", false, false, C::Always),
        }},
        {{{949, 949}}, {
            P(K::Page, "Shape File", 0, "", "", F_Shape_Output, "", false, false, C::Always),
        }},
        {{{954, 954}}, {
            P(K::Page, "Options", 0, "", "", F_Fault_Properties, "", false, false, C::Always),
        }},
        {{{955, 955}}, {
            P(K::Page, "Fault Table", 0, "TABLES", "FAULT_TABLE", F_Single_Table, "", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "2d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{956, 956}}, {
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "2d", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Line_2_Fault, "2d", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{957, 957}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "FAULT_POLYLINE", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "2D", false, false, C::Always),
            Me(PM::Add_Fault_Display_Options, C::Always),
        }},
        {{{958, 958}}, {
            P(K::Page, "Fault Name", 0, "", "", F_Fault_Name, "2d", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{959, 959}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TIME_MASS", false, false, C::Always),
            P(K::Page, "Input", 0, "", "", F_Time_Mass, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{960, 960}}, {
            P(K::Page, "Options", 0, "", "", F_Grid_Intersect, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{961, 961}}, {
            P(K::Page, "Backup Zip file", 0, "GENERAL", "ZIP_FILE", F_Output_File, "ZIP:Zip", false, false, C::Always),
        }},
        {{{962, 962}}, {
            P(K::Page, "Options", 0, "", "", F_Fault_Properties, "", false, false, C::Always),
            P(K::Page, "Elevations", 0, "", "", F_Min_Max, "FAULTS", false, false, C::Always),
        }},
        {{{963, 963}}, {
            P(K::Page, "Fault Name", 0, "", "", F_Fault_Name, "2d", false, false, C::Always),
            P(K::Page, "Attributes", 0, "", "", F_Fault_Properties, "3d", false, false, C::Always),
            P(K::Page, "Elevations", 0, "", "", F_Min_Max, "FAULTS", false, false, C::Always),
        }},
        {{{964, 964}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Grids_2_BlockMod, "", false, false, C::Always),
            P(K::Manifold_Page, "Create 3D Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{965, 965}}, {
            P(K::Page, "Options", 0, "", "", F_Launch, "", false, false, C::Always),
        }},
        {{{966, 966}}, {
            P(K::Page, "Options", 0, "", "", F_Playlist_Shortcut, "", false, false, C::Always),
        }},
        {{{968, 968}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DOCUMENT_BUILDER", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Document_Builder, "", false, false, C::Always),
        }},
        {{{969, 969}}, {
            P(K::Page, "Wavefront OBJ Export", 0, "", "", F_Obj_Export, "", false, false, C::Always),
        }},
        {{{970, 970}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "AML_IMPORT", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_AML_Import, "", false, false, C::Always),
        }},
        {{{971, 971}}, {
            P(K::Page, "Input", 0, "", "", F_Drape_Grid_Input, "", false, false, C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{972, 972}, {1009, 1009}}, {
            P(K::Page, "Input", 0, "", "", F_MultiMap_Input, "", false, false, C::Always),
            P(K::Page, "Diagrams", 0, "", "", F_MultiMap, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{973, 973}}, {
            P(K::Page, "Options", 0, "", "", F_Random_Columns, "", false, false, C::Always),
        }},
        {{{974, 974}}, {
            P(K::Page, "Options", 0, "", "", F_Bogus_Grain_Size, "", false, false, C::Always),
        }},
        {{{975, 975}}, {
            P(K::Page, "Solid && Grid Math", 0, "", "", F_Solid_Grid_Math, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{977, 977}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Bgrid, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{978, 978}}, {
            P(K::Page, "Options", 0, "", "", F_Model_Math, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{979, 979}}, {
            P(K::Page, "Options", 0, "", "", F_Model_Math, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{982, 982}}, {
            P(K::Page, "Options", 0, "", "", F_Color_Table_Maker, "", false, false, C::Always),
        }},
        {{{984, 984}}, {
            P(K::Page, "Input/Output", 0, "", "", F_PaperMod, "", false, false, C::Always),
            P(K::Manifold_Page, "Contour Options", 0, "", "", M_Contour_Options, "", false, false, C::Always),
        }},
        {{{985, 985}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Solid_Fade, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{986, 986}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grid_Fade, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{987, 987}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRID_DISTANCE_FILTER", false, false, C::Always),
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Grid_Distance_Filter, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{988, 988}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "COPY_FILE_LIST", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Copy_File_List, "", false, false, C::Always),
        }},
        {{{990, 990}}, {
            P(K::Page, "Extract Values From Solid", 0, "", "", F_Extract_Values, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{992, 992}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "EXTRACT_VALUES", false, false, C::Always),
            P(K::Page, "Grid", 0, "EXTRACT_VALUES", "INPUT_GRID", F_Input_File, "GRID:Grid", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Extract_Values_Options, "EXTRACT_VALUES", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{993, 993}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "EXTRACT_VALUES", false, false, C::Always),
            P(K::Page, "Solid File", 0, "", "", F_Solid_Input, "EXTRACT_VALUES", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Extract_Values_Options, "EXTRACT_VALUES", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{994, 994}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLID_RESAMPLE2", false, false, C::Always),
            P(K::Page, "New Model Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            P(K::Page, "Resampling Options", 0, "", "", F_Solid_Resample2, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{996, 996}}, {
            P(K::Page, "Options", 0, "", "", F_GeoSteer, "", false, false, C::Always),
            P(K::Page, "Inclination", 0, "", "", F_BH_Inclination, "", false, false, C::Always),
            P(K::Manifold_Page, "Plan Map", 1, "GEOSTEER", "CREATE_MAP", M_Display_Map, "", false, false, C::Always),
            P(K::Manifold_Page, "Vertical Profile", 1, "GEOSTEER", "CREATE_PROFILE", M_Extra_Profile_Stuff, "", false, false, C::Always),
            P(K::Manifold_Page, "3D Diagram", 1, "GEOSTEER", "CREATE_3D", M_Display_3D, "", false, false, C::Always),
        }},
        {{{997, 997}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Input_Output_File, "", false, false, C::Always),
            P(K::Page, "Lithologic Unit", 0, "", "", F_Lith_Track, "LITH_ISOPACH_2D", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{999, 999}}, {
            P(K::Page, "Copy File", 0, "", "", F_Copy_File, "", false, false, C::Always),
        }},
        {{{1000, 1000}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_Depth_Fade, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{1002, 1002}}, {
            P(K::Page, "Settings", 0, "", "", F_Raster_Scale, "", false, false, C::Always),
            P(K::Page, "Output File", 0, "ZB2D_TO_PDF", "PDF_FILE_NAME", F_Output_File, "PDF:Adobe PDF (PDF)", false, false, C::Always),
        }},
        {{{1003, 1003}}, {
            P(K::Page, "Anisotropy", 0, "", "", F_Drawdown_Surface, "", false, false, C::Always),
            P(K::Page, "Grid Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{1004, 1004}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Solid_Vslice, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
            P(K::Manifold_Page, "Report", 1, "SOLID_VSLICE", "REPORT", M_Ledger_Output, "", false, false, C::Always),
        }},
        {{{1005, 1005}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_TO_STRAT2", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1006, 1006}}, {
            P(K::Page, "Options", 0, "", "", F_Lith2AniK, "", false, false, C::Always),
        }},
        {{{1010, 1010}}, {
            P(K::Page, "Options", 0, "", "", F_Polyline_Export, "", false, false, C::Always),
        }},
        {{{1011, 1011}}, {
            P(K::Page, "Options", 0, "", "", F_Bogus_Lith, "", false, false, C::Always),
        }},
        {{{1012, 1012}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TY_TO_POLY", false, false, C::Always),
            P(K::Page, "Output", 0, "POLYGON_TABLE", "NAME", F_Single_Table, "", false, false, C::Always),
        }},
        {{{1013, 1013}}, {
            P(K::Page, "Select", 0, "", "", F_Section_Map, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Loc_Map_Style, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{1014, 1014}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "IMAGES_TO_POLYLINES", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Raster_Ribbons_1, "", false, false, C::Always),
            P(K::Page, "Set Transparent Color", 1, "IMAGES_TO_POLYLINES", "TRANSPARENT", F_Transparent_Color, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1016, 1016}}, {
            P(K::Page, "Options", 0, "", "", F_Normalize_Pdata, "", false, false, C::Always),
            P(K::Page, "Apply To ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{1017, 1017}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "STEREO_3D", false, false, C::Always),
            P(K::Page, "Input Directionality", 0, "", "", F_Directionality, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Stereo_3D, "", false, false, C::Always),
            P(K::Page, "Contour Colors", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Output_3D, "", false, false, C::Always),
        }},
        {{{1018, 1018}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "MULTIVAR", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Manifold_Page, "Diagram Options", 0, "", "", M_RadialGram_Map, "", false, false, C::Always),
            P(K::Page, "Automatic Offset", 1, "AUTO_OFFSET", "ACTIVE", F_Auto_Offset, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{1019, 1019}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SPINDLEGRAM", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_SpindleGram, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1020, 1020}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Surface, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1021, 1021}}, {
            P(K::Page, "Options", 0, "", "", F_Make_Hyper, "", false, false, C::Always),
        }},
        {{{1023, 1023}}, {
            P(K::Page, "Options", 0, "", "", F_Tdata_TemProx, "", false, false, C::Always),
        }},
        {{{1024, 1024}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "HYDROCHEM", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Schoeller, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1025, 1025}}, {
            P(K::Page, "DXF Filename", 0, "FAULTS", "DXF_NAME", F_Output_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
            P(K::Page, "Line Style", 0, "", "", F_Line_Type, "FAULTS", false, false, C::Always),
        }},
        {{{1026, 1026}, {1030, 1030}}, {
            P(K::Page, "DXF Filename", 0, "FAULTS", "SHP_NAME", F_Output_File, "SHAPE:SHP (Shape File)", false, false, C::Always),
        }},
        {{{1029, 1029}}, {
            P(K::Page, "DXF Filename", 0, "FAULTS", "DXF_NAME", F_Output_File, "DXF:DXF (Data eXchange Format)", false, false, C::Always),
        }},
        {{{1031, 1031}}, {
            P(K::Page, "Input", 0, "", "", F_Solid_Bleed, "", false, false, C::Always),
            P(K::Manifold_Page, "Output", 0, "", "", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{1032, 1032}}, {
            P(K::Page, "Options", 0, "", "", F_Lith2IsoK, "", false, false, C::Always),
        }},
        {{{1033, 1033}}, {
            P(K::Page, "Options", 0, "", "", F_Leapfrog_Export, "", false, false, C::Always),
        }},
        {{{1034, 1034}}, {
            P(K::Page, "Input/Output Models", 0, "", "", F_Solid_Input_Output, "SOLIDDIST2POINT", false, false, C::Always),
            P(K::Page, "Point Source", 0, "", "", F_Solid_Dist_2_Point, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{1036, 1036}}, {
            P(K::Page, "Input/Output", 0, "", "", F_Grid_Glom, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1039, 1039}}, {
            P(K::Page, "Options", 0, "", "", F_GeoTiff_Import, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1040, 1040}}, {
            P(K::Page, "Options", 0, "", "", F_LogDig, "", false, false, C::Always),
        }},
        {{{1041, 1041}}, {
            P(K::Page, "Point Options", 0, "", "", F_Calibrate_Points, "", false, false, C::Always),
        }},
        {{{1043, 1043}}, {
            P(K::Page, "Shape File", 0, "", "", F_Shape_2_Grid, "", false, false, C::Always),
            P(K::Page, "Grid To Be Created", 0, "GRIDMAP", "OUTPUT_GRID", F_Grid_Output, "Grid Model", false, false, C::Always),
            P(K::Page, "Default Z-Value", 0, "SHP2GRD", "DEFAULT", F_Real_With_Null, "Default Z-Value:", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Grid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1044, 1044}}, {
            P(K::Page, "Peripherals", 1, "EXTRAS", "2D_PERIPHERALS", F_Peri2D, "PERI2D", false, false, C::Always),
        }},
        {{{1045, 1045}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TAG3D", false, false, C::Always),
            P(K::Page, "Style", 0, "", "", F_Tag3D, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1046, 1046}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_2_Pdata, "", false, false, C::Always),
        }},
        {{{1047, 1047}}, {
            P(K::Page, "Options", 0, "", "", F_Pressure_Model, "", false, false, C::Always),
            P(K::Page, "Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{1048, 1048}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "LINESURVEY2XYZ", false, false, C::Always),
            P(K::Page, "Main Options", 0, "", "", F_Line_Survey_2_XYZ, "", false, false, C::Always),
            P(K::Manifold_Page, "Output Options", 0, "", "", M_Ledger_Output, "", false, false, C::Always),
        }},
        {{{1051, 1051}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDS_2_BLOCK", false, false, C::Always),
            P(K::Page, "Input/Output", 0, "", "", F_Grids_2_Block, "", false, false, C::Always),
            P(K::Manifold_Page, "Create 3D Diagram", 1, "GENERAL", "CREATE_3D", M_Display_Solid, "", false, false, C::Always),
        }},
        {{{1052, 1052}}, {
            P(K::Page, "Grid Names", 0, "GRID_FIRST_DERIVATIVE", "", F_Grid_Input_Output, "GRID_FIRST_DERIVATIVE", false, false, C::Always),
            P(K::Page, "Direction", 0, "GRID_FIRST_DERIVATIVE", "DIRECTION", F_Integer, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1053, 1053}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "CIRCLEGRAM", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_CircleGram, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1054, 1054}}, {
            P(K::Page, "Options", 0, "", "", F_GeoCylinders, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1055, 1055}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "BOUGUER_POINTS", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Bouguer_Points, "", false, false, C::Always),
        }},
        {{{1058, 1058}}, {
            P(K::Page, "Options", 0, "", "", F_Raster_2_Grid, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1060, 1060}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOUNDINGS2BOOL", false, false, C::Always),
            P(K::Page, "Boolean Output Solid", 0, "SOUNDINGS2BOOL", "OUTPUT_FILE_NAME", F_Output_File, "MODEL:Boolean Solid", false, false, C::Always),
            P(K::Page, "Solid Dimensions", 0, "", "", F_Solid_Dimensions, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{1061, 1061}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "DENDROGRAM", false, false, C::Always),
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Dendrogram_Options, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1062, 1062}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_2_Layer, "", false, false, C::Always),
        }},
        {{{1063, 1063}}, {
            P(K::Page, "Options", 0, "", "", F_Merge_PNGs, "", false, false, C::Always),
        }},
        {{{1065, 1065}}, {
            P(K::Page, "Components", 0, "", "", F_MultiVar_Columns, "", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Boxplot_Options, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1066, 1066}}, {
            P(K::Page, "Boreholes", 0, "BOX_PLOT", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "IDATA_0", "G_FILTER", F_G_Filter, "IDATA_0", false, false, C::Always),
            P(K::Page, "Box Plot Options", 0, "IDATA_BOXPLOT", "", F_Idata_Boxplot, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1067, 1067}}, {
            P(K::Page, "Boreholes", 0, "BOX_PLOT", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "PDATA_0", "G_FILTER", F_G_Filter, "PDATA_0", false, false, C::Always),
            P(K::Page, "Box Plot Options", 0, "PDATA_BOXPLOT", "", F_Idata_Boxplot, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1068, 1068}}, {
            P(K::Page, "Boreholes", 0, "BOX_PLOT", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "TDATA_0", "G_FILTER", F_G_Filter, "TDATA_0", false, false, C::Always),
            P(K::Page, "Box Plot Options", 0, "TDATA_BOXPLOT", "", F_Idata_Boxplot, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1069, 1069}}, {
            P(K::Page, "I-Data Track", 0, "", "", F_Idata, "IDATA_0", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Boxplot_Options, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "IDATA_0", "G_FILTER", F_G_Filter, "IDATA_0", false, false, C::Always),
            P(K::Page, "Display Options", 0, "", "", F_Boxplot_Pages, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1070, 1070}}, {
            P(K::Page, "P-Data Track", 0, "", "", F_Pdata, "PDATA_0", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Boxplot_Options, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "PDATA_0", "G_FILTER", F_G_Filter, "PDATA_0", false, false, C::Always),
            P(K::Page, "Display Options", 0, "", "", F_Boxplot_Pages, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1071, 1071}}, {
            P(K::Page, "T-Data Track", 0, "", "", F_Tdata, "TDATA_0", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Boxplot_Options, "", false, false, C::Always),
            P(K::Page, "G Filter", 1, "TDATA_0", "G_FILTER", F_G_Filter, "TDATA_0", false, false, C::Always),
            P(K::Page, "Display Options", 0, "", "", F_Boxplot_Pages, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1072, 1072}}, {
            P(K::Page, "Options", 0, "", "", F_LithyVol, "", false, false, C::Always),
        }},
        {{{1073, 1073}}, {
            P(K::Page, "Conversion Options", 0, "", "", F_Pdata_2_Idata, "", false, false, C::Always),
            P(K::Page, "Apply to ...", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
        }},
        {{{1074, 1074}}, {
            P(K::Page, "Options", 0, "", "", F_Raster_Import, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1076, 1076}}, {
            P(K::Page, "Options", 0, "", "", F_DXF_2_Pgon_Table, "", false, false, C::Always),
        }},
        {{{1077, 1077}}, {
            P(K::Page, "Options", 0, "", "", F_Solid_KMC, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
        }},
        {{{1078, 1078}}, {
            P(K::Page, "Options", 0, "", "", F_Population_Classifier, "", false, false, C::Always),
        }},
        {{{1079, 1079}}, {
            P(K::Page, "Input", 0, "", "", F_Contours_2_Grid, "", false, false, C::Always),
            Me(PM::Add_Grid_Display_Options, C::Always),
        }},
        {{{1080, 1080}}, {
            P(K::Page, "Main Options", 0, "", "", F_FlowPath, "", false, false, C::Always),
            Me(PM::Add_3D_Options, C::Always),
        }},
        {{{1081, 1081}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "GRIDEVAL", false, false, C::Always),
            P(K::Page, "Grid File", 0, "GRIDEVAL", "GRID_NAME", F_Input_File, "GRID:Grid", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1082, 1082}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "SOLIDEVAL", false, false, C::Always),
            P(K::Page, "Solid Model", 0, "SOLIDEVAL", "SOLID_NAME", F_Input_File, "MODEL:Solid", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1083, 1083}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "WINDROSE", false, false, C::Always),
            P(K::Page, "Diagram Options", 0, "", "", F_Wind_Rose, "", false, false, C::Always),
            Me(PM::Add_Map_Options, C::Always),
        }},
        {{{1086, 1086}}, {
            P(K::Page, "Options", 0, "", "", F_Bh_Data_2_Raster, "", false, false, C::Always),
        }},
        {{{1089, 1089}}, {
            P(K::Page, "Boreholes", 0, "", "", F_Which_Boreholes, "", false, false, C::Always),
            P(K::Page, "T-Text Tracks", 0, "", "", F_Track_Include, "TTEXT", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{1090, 1090}}, {
            P(K::Page, "Data Source", 0, "", "", F_Time_Series_Data_Source, "", false, false, C::Always),
            P(K::Page, "Diagram Settings", 0, "", "", F_Time_Series_Diagram_Settings, "", false, false, C::Always),
            P(K::Page, "Tracks", 0, "", "", F_Time_Series, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
        {{{1091, 1091}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "ISOPACH_VOLUME", false, false, C::Always),
            P(K::Page, "Isopach Grid", 0, "ISOPACH_VOLUME", "INPUT_GRID", F_Input_File, "GRID:Isopach Grid", false, false, C::Always),
            P(K::Page, "Distance Qualification", 0, "", "", F_Reserve_Report, "ISOPACH_VOLUME", false, false, C::Always),
            P(K::Page, "Volume-to-Mass", 1, "VOLUMETRICS", "MASSCALC", F_MassCalc, "ISOPACH_VOLUME", false, false, C::Always),
            P(K::Page, "Report Labels", 0, "", "", F_Volumetric_Labels, "ISOPACH_VOLUME", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{1092, 1092}}, {
            P(K::Page, "Input File", 0, "ZB3DTOPNG", "INPUT_FILE", F_Input_File, "VN3D:Zembra3D", false, false, C::Always),
            P(K::Page, "PNG", 1, "ZB3DTOPNG", "OUTPUT_PNG", F_Output_File, "PNG:PNG Image", false, false, C::Always, "SAVE_PNG"),
            P(K::Page, "PDF", 1, "ZB3DTOPNG", "OUTPUT_PDF", F_Output_File, "PDF:PDF Document", false, false, C::Always, "SAVE_PDF"),
            P(K::Page, "Rendering Options", 0, "", "", F_Setup_3D, "NO-ANIMATE", false, false, C::Always),
        }},
        {{{1093, 1093}}, {
            P(K::Page, "Spatial Filter", 0, "", "", F_Spatial_Filtering, "", false, false, C::Always),
        }},
        {{{1096, 1096}}, {
            P(K::Page, "Boreholes", 0, "LITH_THICKNESS_REPORT", "", F_Which_Boreholes, "", false, false, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{1097, 1097}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "TRENCH_REPORT", false, false, C::Always),
            P(K::Page, "Trench and Models", 0, "", "", F_Trench_Report, "", false, false, C::Always),
            Me(PM::Add_Solid_Display_Options, C::Always),
            Me(PM::Add_Ledger_Options, C::Always),
        }},
        {{{1098, 1098}}, {
            P(K::Page, "Data Source", 0, "", "", F_Universal_Input, "INFRASTRUCTURE_QUICK", false, false, C::Always),
            P(K::Page, "Options", 0, "", "", F_Infrastructure_Quick_Create, "", false, false, C::Always),
        }},
        {{{1099, 1099}}, {
            P(K::Page, "Solid and Extrusion", 0, "", "", F_Solid_Extrude, "", false, false, C::Always),
            P(K::Page, "Voxel Style", 0, "", "", F_Voxel_Style, "", false, false, C::Always),
            P(K::Page, "Color Scheme", 0, "", "", F_Palette, "MODPLOT", false, false, C::Always),
            P(K::Page, "-", 0, "", "", F_Empty, "", false, false, C::Always),
            P(K::Page, "Output Options", 0, "", "", F_Animation_Options, "", false, false, C::Always),
        }},
        {{{1100, 1100}}, {
            P(K::Page, "Data and Diagram", 0, "", "", F_Tdata_Time_Series, "", false, false, C::Always),
            Me(PM::Add_Chart_Options, C::Always),
        }},
    };
    // Returns the static itself; it was filled completely before the first caller got here, and
    // later calls skip straight to this line.
    return table;
}
