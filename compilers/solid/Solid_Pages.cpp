// The option pages, feature flags and input columns of the Solid commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/solid/Solid_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

#include <utility>

namespace Solid_Commands {

// Everything is keyed by command number: first the page lists, then the feature flags, then the
// input columns. A number appears in one page list at most, and likewise in one feature call and
// one column call, so its whole set belongs in that single call. Numbers sharing a call get
// identical settings; to let one differ, take it out of the group and give it a call of its own.
void Declare_Commands(TCommand_Registry& Registry)
{
    // Entries use designated initializers, which must follow the member order of the struct, and
    // members left out keep their defaults. Here the M_ frames always come with Kind set to
    // Manifold_Page and the F_ frames with the default kind, so change the two together.
    Registry.Declare_Pages({77}, {
        {.Title = "Grid Model Type", .Frame = F_Aq_Plan_Map},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling Options", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Tab_Type 1 marks a page tied to an option: Primary gives its section and Secondary the key,
    // here ACTIVE under PEEKABOO_MODE. Command 363 uses the same pair, so both commands work on
    // one setting.
    Registry.Declare_Pages({81}, {
        {.Title = "Aquifer(s) to Model", .Frame = F_Aq_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling Options", .Frame = M_Grid_Method},
        {.Title = "Hide Thin Zones", .Tab_Type = 1, .Primary = "PEEKABOO_MODE", .Secondary = "ACTIVE",
         .Frame = F_Peekaboo},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // These four share their pages but not their flags: further down 220 gets Scene_Points, 237
    // gets Scene_Extras, 450 gets a set about blocks, and 136 gets none.
    Registry.Declare_Pages({136, 220, 237, 450}, {
        Model_Source_Entry(),
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // For the file frames, Parameter holds a file kind and a caption separated by a colon; the
    // kinds used in this function are GRID, MODEL and TEXT. Primary and Secondary name the option
    // that holds the file name, here OUTPUT_GRID in COLOR_PLAN.
    Registry.Declare_Pages({150}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "COLOR_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Color Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The 3D page is tied to CREATE_3D in GENERAL rather than to a section of the command.
    // Commands 271, 790, 964, 1022 and 1051 name the same option, so it is one setting for them
    // all.
    Registry.Declare_Pages({156, 347, 514}, {
        Model_Source_Entry(),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create 3D Diagram", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Solid},
    });
    // The data source page is given DISCMOD, while the columns of this command are declared under
    // DIPS. Elsewhere in this function the two names agree where a command declares its own column
    // section, so do not merge them by analogy.
    Registry.Declare_Pages({193}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DISCMOD"},
        {.Title = "Directionality", .Frame = F_Directionality},
        Model_Source_Entry(),
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Command 906 has the same two entries and the same DISPLAY_SOLID parameter. The commands are
    // told apart by their flags, where 194 carries several restrictions that 906 does without.
    Registry.Declare_Pages({194}, {
        {.Title = "Solid Name", .Frame = F_Solid_Input, .Parameter = "DISPLAY_SOLID"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The report page comes after the display entry, as it does for 1004. Each of the two has a
    // REPORT key in its own section, so switching on one report leaves the other alone.
    Registry.Declare_Pages({214}, {
        {.Title = "Options", .Frame = F_Extract_Resource},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Report", .Tab_Type = 1, .Primary = "EXTRACT",
         .Secondary = "REPORT", .Frame = M_Ledger_Output},
    });
    // Many filter commands reuse F_Solid_Input_Output, and Parameter is what separates their
    // entries. A new command that copied an existing name here would be handed the same parameter
    // as the older one.
    Registry.Declare_Pages({227}, {
        {.Title = "Input/Output", .Frame = F_Solid_Input_Output, .Parameter = "FILL_VOIDS"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Commands 150, 342, 509 and 786 have the same four steps: source, output grid, slice, grid
    // display. They differ in the section that receives OUTPUT_GRID and in the caption of the
    // grid, so a change to the sequence has to be made in five places.
    Registry.Declare_Pages({233}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "FRAC_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Fracture Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Shows its solid through the switchable CREATE_3D page instead of the
    // Add_Solid_Display_Options entry that 272 uses.
    Registry.Declare_Pages({271}, {
        {.Title = "Input/Output", .Frame = F_Grid_To_Solid},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create 3D Diagram", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Solid},
    });
    // Orientation is asked before the slice itself. The plan commands such as 150 go straight to
    // slice selection and have no orientation page.
    Registry.Declare_Pages({272}, {
        {.Title = "Input/Output", .Frame = F_Insert_Grid_In_Solid},
        {.Title = "Slice Orientation", .Frame = F_Slice_Orientation},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Has the slice pages of 272 but ends in the grid display entry. F_Input_Output_File gets no
    // Parameter here or in its other uses below, so nothing in the entry tells one command from
    // another.
    Registry.Declare_Pages({292}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Slice Orientation", .Frame = F_Slice_Orientation},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // GRIDS_TO_SOLID is also the section of this command's columns, declared near the end of the
    // function. Renaming it in one place would split the data source page from its columns.
    Registry.Declare_Pages({315}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_TO_SOLID"},
        {.Title = "Options", .Frame = F_Grids_2_Solid},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // GRIDS_TO_STACK has no matching column section: 316 declares its columns by kind alone, as
    // uimValue.
    Registry.Declare_Pages({316}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_TO_STACK"},
        {.Title = "Options", .Frame = F_Grids_2_Stack},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // As with 315, the parameter of the data source page and the section of the declared columns
    // have to stay the same name, GRIDS_TO_STRAT.
    Registry.Declare_Pages({317}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_TO_STRAT"},
        {.Title = "Options", .Frame = F_Grids_2_Strat},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // The single page is the whole list, with no display entry after it. Commands 696, 922, 941,
    // 1006, 1032, 1046, 1062 and 1072 are declared the same way.
    Registry.Declare_Pages({327}, {
        {.Title = "Options", .Frame = F_GWV_2_Matrix},
    });
    // Keeps its own section, IDATA_PLAN, so its output grid name is held apart from those of 509
    // in PDATA_PLAN and 786 in TDATA_PLAN.
    Registry.Declare_Pages({342}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "IDATA_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:I-Data Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // On the save page Secondary already holds the name of the grid file, so it cannot also be the
    // on/off option. Tab_Key supplies that second key, SAVE_GRID. Pages whose Secondary is itself
    // a switch, such as Hide Thin Zones, leave Tab_Key out.
    Registry.Declare_Pages({362}, {
        {.Title = "Contact Options", .Frame = F_Strat_Isopach},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        {.Title = "Save Grid Model", .Tab_Type = 1, .Primary = "ISOPACH", .Secondary = "OUTPUT_GRID",
         .Frame = F_Output_File, .Parameter = "GRID:Isopach (Thickness) Grid", .Tab_Key = "SAVE_GRID"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Starts with the contact and gridding pages of 362, then trades the saved grid for the
    // thin-zone page and the grid display for the 3D options.
    Registry.Declare_Pages({363}, {
        {.Title = "Contact Options", .Frame = F_Strat_Isopach},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        {.Title = "Hide Thin Zones", .Tab_Type = 1, .Primary = "PEEKABOO_MODE", .Secondary = "ACTIVE",
         .Frame = F_Peekaboo},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // LITH_BASE serves twice: as the parameter of the unit page and as the section of the output
    // grid. Command 453 is the same list with LITH_TOP, so the unit and file of one do not
    // overwrite those of the other.
    Registry.Declare_Pages({438}, {
        Model_Source_Entry(),
        {.Title = "Lithologic Unit", .Frame = F_Lith_Track, .Parameter = "LITH_BASE"},
        {.Title = "Output Grid", .Primary = "LITH_BASE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Lithology Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Command 997 repeats this list entry for entry, including LITH_ISOPACH_2D, and shares the
    // flags too. The lists are separate calls, so an edit to one does not reach the other.
    Registry.Declare_Pages({441}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Lithologic Unit", .Frame = F_Lith_Track, .Parameter = "LITH_ISOPACH_2D"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The unit page gets LITH_ISOPACH_3D instead of the 2D name, which keeps its parameter apart
    // from that of 441 and 997.
    Registry.Declare_Pages({442}, {
        {.Title = "Input/Output", .Frame = F_Lith_Isopach_3D},
        {.Title = "Lithologic Unit", .Frame = F_Lith_Track, .Parameter = "LITH_ISOPACH_3D"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // F_MultiMap is shared with 1009. There the solids are named on an input page; here the model
    // source entry takes that place.
    Registry.Declare_Pages({443}, {
        Model_Source_Entry(),
        {.Title = "Diagrams", .Frame = F_MultiMap},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Goes one step further than the plan commands around 150: the slice is followed by diagram
    // options, and the list closes with map options rather than grid display. Command 758 ends in
    // the same way.
    Registry.Declare_Pages({446}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "LITH_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        {.Title = "Diagram Options", .Frame = F_Discrete_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // LITH_MODEL_XY appears in three roles: parameter of the data source page, section of the
    // input solid, and section of the G_VALUE_COL column declared below.
    Registry.Declare_Pages({451}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LITH_MODEL_XY"},
        {.Title = "Input", .Primary = "LITH_MODEL_XY", .Secondary = "INPUT_SOLID", .Frame = F_Input_File,
         .Parameter = "MODEL:Lithology Model"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Mirrors the list of 438; keep the two in step when pages are added or reordered.
    Registry.Declare_Pages({453}, {
        Model_Source_Entry(),
        {.Title = "Lithologic Unit", .Frame = F_Lith_Track, .Parameter = "LITH_TOP"},
        {.Title = "Output Grid", .Primary = "LITH_TOP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Lithology Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({455}, {
        {.Title = "Options", .Frame = F_Easement},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Shares the undefined-value page with 703, which has no dimensions page.
    Registry.Declare_Pages({476}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Solid Dimensions", .Frame = F_Solid_Dimensions},
        {.Title = "Undefined Node Value", .Frame = F_Undefined_Node_Value},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({509}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "PDATA_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:P-Data Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // POLYBLOCK links the data source page, the output solid and the four declared columns. None
    // of the pages asks for an input solid, and the lattice comes from the dimensions page.
    Registry.Declare_Pages({524}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POLYBLOCK"},
        {.Title = "Output Solid", .Primary = "POLYBLOCK", .Secondary = "OUTPUT_SOLID", .Frame = F_Output_File,
         .Parameter = "MODEL:Polygon Solid"},
        {.Title = "Solid Dimensions", .Frame = F_Solid_Dimensions},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // F_Solid_Conversions recurs in 682, 687 and 918 without a Parameter, so a change to that
    // frame affects four commands.
    Registry.Declare_Pages({681}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Constraining Surfaces", .Frame = F_Solid_2_Grid},
        {.Title = "Type Of Conversion", .Frame = F_Solid_Conversions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Unlike 681 it has no separate page for constraining surfaces; its own options frame comes
    // before the conversion type.
    Registry.Declare_Pages({682}, {
        {.Title = "Options", .Frame = F_Solid_2_Grids},
        {.Title = "Conversion Type", .Frame = F_Solid_Conversions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({683}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Grade Range", .Frame = F_Grade_2_GT},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({685}, {
        {.Title = "Options", .Frame = F_Solid_Vectors},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({686}, {
        {.Title = "Input/Output", .Frame = F_Solid_Waste_2_Grid},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The shape file page is bound directly to CREATE_SHAPE_FILES, which needs no Tab_Key because
    // that key is the switch. The grids themselves come from the columns declared for this
    // command, under the same SOLID2ZONES section.
    Registry.Declare_Pages({687}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID2ZONES"},
        {.Title = "Input Model", .Primary = "SOLID2ZONES", .Secondary = "INPUT_SOLID", .Frame = F_Input_File,
         .Parameter = "MODEL:Solid"},
        {.Title = "Type Of Conversion", .Frame = F_Solid_Conversions},
        {.Title = "Create Shape Files", .Tab_Type = 1, .Primary = "SOLID2ZONES", .Secondary = "CREATE_SHAPE_FILES",
         .Frame = F_Solid_2_Zones},
    });
    Registry.Declare_Pages({688}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_BH_FILT"},
        {.Title = "Options", .Frame = F_Solid_BH_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Both frames receive SOLID_BOOLEAN_FILTER, so the file names and the cutoff levels belong to
    // the same parameter. The other filters with a generic frame follow this pattern.
    Registry.Declare_Pages({689}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_BOOLEAN_FILTER"},
        {.Title = "Cutoff Levels", .Frame = F_Boolean_Min_Max, .Parameter = "SOLID_BOOLEAN_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({691}, {
        {.Title = "Options", .Frame = F_Solid_Continuity},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // F_Single_Real is a frame for one number and has no meaning of its own; the title and
    // Parameter supply it. Here it is a conversion factor, in 721 a rounding interval.
    Registry.Declare_Pages({692}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_DENSITY"},
        {.Title = "Conversion Factor", .Frame = F_Single_Real, .Parameter = "SOLID_DENSITY"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The list has a page for the points but none that names a solid, although the flags below
    // include Mandatory_3D_Solid.
    Registry.Declare_Pages({693}, {
        {.Title = "Point Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID_DISPLAY_POINTS"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // One parameter runs through all three pages, keeping the points, the models and the distance
    // options together.
    Registry.Declare_Pages({694}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID_DISTANCE_FILTER"},
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_DISTANCE_FILTER"},
        {.Title = "Options", .Frame = F_Distance_Filter, .Parameter = "SOLID_DISTANCE_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({696}, {
        {.Title = "Options", .Frame = F_Solid_Edit_Lego},
    });
    Registry.Declare_Pages({697}, {
        {.Title = "Solid Name", .Frame = F_Solid_Input, .Parameter = "SOLID_EXPORT"},
        {.Title = "Export Options", .Frame = F_Solid_Export},
    });
    // In captions where an ampersand marks the shortcut letter, it has to be doubled to be shown,
    // so this title reads "Scaling & Bin Size". The titles of 975 follow the same rule.
    Registry.Declare_Pages({702}, {
        {.Title = "Solid", .Frame = F_Solid_Input, .Parameter = "SOLID_HISTOGRAM"},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Filtering", .Frame = F_Univariate_Filter},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({703}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Undefined Node Value", .Frame = F_Undefined_Node_Value},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // No page asks for an input solid, hence the dimensions page, as for 524 and 1060.
    Registry.Declare_Pages({704}, {
        {.Title = "Options", .Frame = F_Solid_Init},
        {.Title = "Solid Dimensions", .Frame = F_Solid_Dimensions},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The symbols page is switched by PLOT_SYMBOLS in SYMAP, not by a key under SOLID_KGRAM, the
    // parameter of the two pages before it.
    Registry.Declare_Pages({705}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID_KGRAM"},
        {.Title = "Solid File", .Frame = F_Solid_Input, .Parameter = "SOLID_KGRAM"},
        {.Title = "Layout", .Frame = F_Scat_Border},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbols", .Tab_Type = 1, .Primary = "SYMAP",
         .Secondary = "PLOT_SYMBOLS", .Frame = M_Symbol_Options},
        {.Title = "Curve Fitting", .Frame = F_Scat_Curves},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // GRID_FILE holds the surface's file name, so USE_GRID is named in Tab_Key as the switch.
    // Commands 709, 710 and 728 build their surface page the same way, each under its own section;
    // an on/off state in one therefore does not carry over to the rest.
    Registry.Declare_Pages({707}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_MAX_WASTE_FILTER"},
        {.Title = "Constraining Surface", .Tab_Type = 1, .Primary = "SOLID_MAX_WASTE_FILTER",
         .Secondary = "GRID_FILE", .Frame = F_Input_File, .Parameter = "GRID:Constraining Surface",
         .Tab_Key = "USE_GRID"},
        {.Title = "Interbed Limits", .Frame = F_Single_Real, .Parameter = "SOLID_MAX_WASTE_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({708}, {
        {.Title = "Options", .Frame = F_Solid_Merge},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Differs from 707 in section and in the title of its number page: there the value limits
    // interbeds, here it is a required thickness.
    Registry.Declare_Pages({709}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_MIN_ORE_FILTER"},
        {.Title = "Constraining Surface", .Tab_Type = 1, .Primary = "SOLID_MIN_ORE_FILTER", .Secondary = "GRID_FILE",
         .Frame = F_Input_File, .Parameter = "GRID:Constraining Surface", .Tab_Key = "USE_GRID"},
        {.Title = "Thickness Requirement", .Frame = F_Single_Real, .Parameter = "SOLID_MIN_ORE_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({710}, {
        {.Title = "Boolean Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_MIN_TOTAL_ORE"},
        {.Title = "Constraining Surface", .Tab_Type = 1, .Primary = "SOLID_MIN_TOTAL_ORE", .Secondary = "GRID_FILE",
         .Frame = F_Input_File, .Parameter = "GRID:Constraining Surface", .Tab_Key = "USE_GRID"},
        {.Title = "Thickness Requirement", .Frame = F_Single_Real, .Parameter = "SOLID_MIN_TOTAL_ORE"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // F_Min_Max is generic like F_Single_Real. The reserves commands at the end of the pages use
    // it too, with RESERVES as the parameter.
    Registry.Declare_Pages({711}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_NORMALIZE"},
        {.Title = "Range", .Frame = F_Min_Max, .Parameter = "SOLID_NORMALIZE"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Here the switch is Secondary itself, SMOOTH, so the smoothing page needs no Tab_Key, in
    // contrast to the constraining surface pages above.
    Registry.Declare_Pages({712}, {
        {.Title = "Input / Output", .Frame = F_Solid_2_Isopach},
        {.Title = "Smooth Grid", .Tab_Type = 1, .Primary = "SOLID2ISOPACH", .Secondary = "SMOOTH",
         .Frame = F_Grid_Smoothing},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Resembles 292 but offers no choice of orientation.
    Registry.Declare_Pages({713}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({714}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_POLYGON_FILTER"},
        {.Title = "Options", .Frame = F_Solid_Polygon_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({717}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_RANGE_FILTER"},
        {.Title = "Filter Options", .Frame = F_Range_Filter, .Parameter = "SOLID_RANGE_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({718}, {
        {.Title = "Options", .Frame = F_Solid_Replace_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Command 994 has the same sequence, but with SOLID_RESAMPLE2 and a different options frame,
    // so the settings of the two resampling commands stay separate.
    Registry.Declare_Pages({719}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_RESAMPLE"},
        {.Title = "New Model Dimensions", .Frame = F_Solid_Dimensions},
        {.Title = "Resampling Options", .Frame = F_Solid_Resample},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Ends without a display entry; its two pages only name the points and the solid.
    Registry.Declare_Pages({720}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID_RESIDUALS"},
        {.Title = "Solid File", .Frame = F_Solid_Input, .Parameter = "SOLID_RESIDUALS"},
    });
    Registry.Declare_Pages({721}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_ROUNDING_FILTER"},
        {.Title = "Rounding Interval", .Frame = F_Single_Real, .Parameter = "SOLID_ROUNDING_FILTER"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({724}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_SMOOTH"},
        {.Title = "Options", .Frame = F_Solid_Smoothing},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({725}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_STANDARDIZE"},
        {.Title = "Options", .Frame = F_Standardize, .Parameter = "SOLID_STANDARDIZE"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // F_Solid_Stats is used again by 897, where a data source page for several solids comes first.
    Registry.Declare_Pages({726}, {
        {.Title = "Options", .Frame = F_Solid_Stats},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({727}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_STRIPPING_FILTER"},
        {.Title = "Grade Cutoff Levels", .Frame = F_Stripping_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The ratio frame is a fixed page here. The reserves commands use the same frame but tie it to
    // STRIPPING_RATIO_FILTER, so there it depends on an option.
    Registry.Declare_Pages({728}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_STRIPPING_RATIO"},
        {.Title = "Constraining Surface", .Tab_Type = 1, .Primary = "SOLID_STRIPPING_RATIO", .Secondary = "GRID_FILE",
         .Frame = F_Input_File, .Parameter = "GRID:Constraining Surface", .Tab_Key = "USE_GRID"},
        {.Title = "Options", .Frame = F_Stripping_Ratio},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // SOLID_TABLE_FILTER must match the section of the minimum, maximum and replacement columns
    // declared for 729.
    Registry.Declare_Pages({729}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLID_TABLE_FILTER"},
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_TABLE_FILTER"},
        {.Title = "Unfiltered Nodes", .Frame = F_Solid_Table_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // TUBE_FILTER is likewise shared by both source pages and the seven coordinate and radius
    // columns.
    Registry.Declare_Pages({730}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TUBE_FILTER"},
        {.Title = "Input/Output", .Frame = F_Solid_Input_Output, .Parameter = "TUBE_FILTER"},
        {.Title = "Filter Options", .Frame = F_Tube_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The diagram page is the only entry in this function that sets Own_Parameter; the others
    // leave it at its default.
    Registry.Declare_Pages({757}, {
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Diagram", .Frame = F_Strat_Diagram, .Own_Parameter = true},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // The unit and interpolation pages are those of 757, including the STRATMOD switch, so both
    // commands share that setting. The remaining pages turn the result into a map of one slice.
    Registry.Declare_Pages({758}, {
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Output Grid", .Primary = "STRAT_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Stratigraphy Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        {.Title = "Diagram Options", .Frame = F_Discrete_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({786}, {
        Model_Source_Entry(),
        {.Title = "Output Grid", .Primary = "TDATA_PLAN", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:T-Data Grid"},
        {.Title = "Slice Selection", .Frame = F_Select_Layer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The same entries as for 156, 347 and 514, in a call of their own: a page added to that group
    // does not appear here unless it is added twice.
    Registry.Declare_Pages({790, 1022}, {
        Model_Source_Entry(),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create 3D Diagram", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Solid},
    });
    // Both commands use one model page although their sources differ. That difference shows in the
    // column declarations below: a text file kind for 814 and a datasheet kind for 846.
    Registry.Declare_Pages({814, 846}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Model", .Frame = M_Solid_Create},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Two sources are asked in turn: the panel table, whose parameter matches the column section,
    // and then the model.
    Registry.Declare_Pages({825}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "V_PANELS_SOLID_INPUT"},
        Model_Source_Entry(),
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // Writes a report rather than a model, so the output uses the TEXT kind and no display entry
    // follows.
    Registry.Declare_Pages({895}, {
        {.Title = "Input Solid", .Primary = "SOLID_METADATA", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "MODEL:Solid Model"},
        {.Title = "Output File", .Primary = "SOLID_METADATA", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "TEXT:Metadata Report"},
    });
    Registry.Declare_Pages({896}, {
        {.Title = "Input/Output", .Frame = F_Solid_Grid_Filter_IO},
        {.Title = "Filter Options", .Frame = F_Solid_Grid_Filter},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({897}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTISOLID_STATS"},
        {.Title = "Options", .Frame = F_Solid_Stats},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({906}, {
        {.Title = "Solid Name", .Frame = F_Solid_Input, .Parameter = "DISPLAY_SOLID"},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({912}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TIME_VOLUME"},
        {.Title = "Thresholds", .Frame = F_Thresholds},
        {.Title = "Volumetrics", .Frame = F_Time_Volume},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Reuses the model page of 814 and 846 inside a longer sequence; a change to M_Solid_Create
    // therefore affects three commands. The grids page depends on CREATE_GRIDS in TIME_MACHINE.
    Registry.Declare_Pages({913}, {
        {.Title = "Input", .Frame = F_Time_Machine},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling", .Frame = M_Solid_Create},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Grids", .Tab_Type = 1, .Primary = "TIME_MACHINE",
         .Secondary = "CREATE_GRIDS", .Frame = M_Solid_2_Grid},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({918}, {
        {.Title = "Input/Output", .Frame = F_Solids_2_Grids},
        {.Title = "Type Of Conversion", .Frame = F_Solid_Conversions},
    });
    Registry.Declare_Pages({922}, {
        {.Title = "Options", .Frame = F_GWV_2_Zones},
    });
    Registry.Declare_Pages({930}, {
        {.Title = "Target", .Frame = F_Depth_2_Target},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({941}, {
        {.Title = "Options", .Frame = F_Grid_Export},
    });
    Registry.Declare_Pages({959}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TIME_MASS"},
        {.Title = "Input", .Frame = F_Time_Mass},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({964}, {
        {.Title = "Input/Output", .Frame = F_Grids_2_BlockMod},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create 3D Diagram", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Solid},
    });
    // The matching row is registered by Add_Solid_MultiMap_Rows, whose compiler reads its files,
    // patterns and surfaces from the SOLID_MULTIMAP section. Being out of numerical order changes
    // nothing for the lookup, since the list is tied to the number.
    Registry.Declare_Pages({1009}, {
        {.Title = "Input", .Frame = F_MultiMap_Input},
        {.Title = "Diagrams", .Frame = F_MultiMap},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({975}, {
        {.Title = "Solid && Grid Math", .Frame = F_Solid_Grid_Math},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({977}, {
        {.Title = "Options", .Frame = F_Solid_Bgrid},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({979}, {
        {.Title = "Options", .Frame = F_Model_Math},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({984}, {
        {.Title = "Input/Output", .Frame = F_PaperMod},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
    });
    Registry.Declare_Pages({985}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Options", .Frame = F_Solid_Fade},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The numbered parameter and frame are deliberate partners: mixing SOLID_RESAMPLE2 with the
    // frame of 719 would join pages meant for different commands.
    Registry.Declare_Pages({994}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLID_RESAMPLE2"},
        {.Title = "New Model Dimensions", .Frame = F_Solid_Dimensions},
        {.Title = "Resampling Options", .Frame = F_Solid_Resample2},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({997}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Lithologic Unit", .Frame = F_Lith_Track, .Parameter = "LITH_ISOPACH_2D"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1000}, {
        {.Title = "Options", .Frame = F_Solid_Depth_Fade},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // The report switch sits in SOLID_VSLICE, separate from the one under EXTRACT that 214 uses.
    Registry.Declare_Pages({1004}, {
        {.Title = "Input/Output", .Frame = F_Solid_Vslice},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Report", .Tab_Type = 1, .Primary = "SOLID_VSLICE",
         .Secondary = "REPORT", .Frame = M_Ledger_Output},
    });
    Registry.Declare_Pages({1006}, {
        {.Title = "Options", .Frame = F_Lith2AniK},
    });
    Registry.Declare_Pages({1032}, {
        {.Title = "Options", .Frame = F_Lith2IsoK},
    });
    Registry.Declare_Pages({1034}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Input_Output, .Parameter = "SOLIDDIST2POINT"},
        {.Title = "Point Source", .Frame = F_Solid_Dist_2_Point},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({1046}, {
        {.Title = "Options", .Frame = F_Solid_2_Pdata},
    });
    Registry.Declare_Pages({1047}, {
        {.Title = "Options", .Frame = F_Pressure_Model},
        {.Title = "Dimensions", .Frame = F_Solid_Dimensions},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    // GRIDS_2_BLOCK again has to match the column section. The 3D page is the common CREATE_3D
    // one, so no solid display entry is added.
    Registry.Declare_Pages({1051}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_2_BLOCK"},
        {.Title = "Input/Output", .Frame = F_Grids_2_Block},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create 3D Diagram", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Solid},
    });
    // The output key is OUTPUT_FILE_NAME here, not OUTPUT_SOLID as for 524; code reading the
    // option needs the exact key.
    Registry.Declare_Pages({1060}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOUNDINGS2BOOL"},
        {.Title = "Boolean Output Solid", .Primary = "SOUNDINGS2BOOL", .Secondary = "OUTPUT_FILE_NAME",
         .Frame = F_Output_File, .Parameter = "MODEL:Boolean Solid"},
        {.Title = "Solid Dimensions", .Frame = F_Solid_Dimensions},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({1062}, {
        {.Title = "Options", .Frame = F_Solid_2_Layer},
    });
    Registry.Declare_Pages({1072}, {
        {.Title = "Options", .Frame = F_LithyVol},
    });
    Registry.Declare_Pages({1077}, {
        {.Title = "Options", .Frame = F_Solid_KMC},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
    });
    Registry.Declare_Pages({1080}, {
        {.Title = "Main Options", .Frame = F_FlowPath},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // The solid is an input under SOLID_NAME and the result is a chart, hence the chart entry at
    // the end.
    Registry.Declare_Pages({1082}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SOLIDEVAL"},
        {.Title = "Solid Model", .Primary = "SOLIDEVAL", .Secondary = "SOLID_NAME", .Frame = F_Input_File,
         .Parameter = "MODEL:Solid"},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // The reserves of interval data and of time-interval data differ only in their track page.
    const std::pair<int, TPage_Entry> reserve_tracks[] = {
        {352, {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"}},
        {795, {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"}},
    };
    // Runs twice, for 352 and 795, so a page added in the body reaches both commands.
    for (const auto& [command, track] : reserve_tracks) {
        // The track entry is copied in first and eleven common entries follow. The filter pages
        // take their switches from two sections, RESERVES and VOLUMETRICS, so check the section
        // before copying one. Parameter is not always the switch name: the thickness page is
        // switched by THICKNESS_FILTER but passes MIN_THICKNESS, and the distance page pairs
        // DISTANCE_FILTER with DISTANCE_CUTOFF. Both grid and solid display entries close the
        // list.
        Registry.Declare_Pages({command}, {
            track,
            {.Title = "Input/Output Models", .Frame = F_Reserve_Models},
            {.Title = "Acceptable Grade Range", .Frame = F_Min_Max, .Parameter = "RESERVES"},
            {.Title = "Interbed Filter", .Tab_Type = 1, .Primary = "RESERVES", .Secondary = "INTERBURDEN_FILTER",
             .Frame = F_Single_Real, .Parameter = "INTERBURDEN_FILTER"},
            {.Title = "Thickness Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "THICKNESS_FILTER",
             .Frame = F_Single_Real, .Parameter = "MIN_THICKNESS"},
            {.Title = "Total Thickness Filter", .Tab_Type = 1, .Primary = "RESERVES", .Secondary = "TOTAL_ORE_FILTER",
             .Frame = F_Single_Real, .Parameter = "TOTAL_ORE_FILTER"},
            {.Title = "Stripping Ratio Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS",
             .Secondary = "STRIPPING_RATIO_FILTER", .Frame = F_Stripping_Ratio},
            {.Title = "Polygon Clipping", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "POLYCLIP",
             .Frame = F_Single_Table},
            {.Title = "Distance Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "DISTANCE_FILTER",
             .Frame = F_Single_Real, .Parameter = "DISTANCE_CUTOFF"},
            {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1, .Primary = "RESERVES",
             .Secondary = "CREATE_REPORT", .Frame = M_Volumetrics_Report, .Parameter = "RESERVES"},
            Method_Entry(TPage_Method::Add_Grid_Display_Options),
            Method_Entry(TPage_Method::Add_Solid_Display_Options),
        });
    }

    using enum TCommand_Feature;
    // From here on the flags are unqualified names, made visible by the using enum line above, and
    // are joined with a bitwise or. A command that is left out of these calls simply declares no
    // flags here.
    Registry.Declare_Features({77, 362},
        Faulted_Grids | Faulted_Contours | Map_Extras | No_3D_Output | No_Keys | Color_Key);
    // Joins 1022 with 81, although its pages are declared with 790; page groups and flag groups
    // are independent of each other.
    Registry.Declare_Features({81, 1022}, Faulted_Grids | Scene_Extras | No_3D_Model_Legend);
    Registry.Declare_Features({150}, Faulted_Solids | No_3D_Output | No_Keys | No_Grid_Cells);
    // Adds Faulted_Grids and No_3D_Model_Legend to the fault and scene flags, which is why 156 is
    // separate from 347 and 514 despite their common pages.
    Registry.Declare_Features({156}, Faulted_Grids | Faulted_Solids | Scene_Extras | No_3D_Model_Legend);
    Registry.Declare_Features({193}, Azimuth_Convention);
    Registry.Declare_Features({194},
        Scene_Extras | Scene_Points | Solid_Volumetrics | Mandatory_3D_Solid | Solid_Scene | No_Omit_Ranges |
        No_Palette_Intervals | No_Shaded_Relief);
    // The largest group: commands needing Scene_Extras and nothing else. One that needs a further
    // flag must leave this list, as 688 did to add Solid_Volumetrics.
    Registry.Declare_Features({214, 227, 237, 271, 272, 442, 689, 691, 692, 694, 707, 708, 709, 711, 714, 717, 718,
        721, 724, 725, 727, 728, 729, 896, 977, 1000, 1034, 1077, 1080},
        Scene_Extras);
    Registry.Declare_Features({220}, Scene_Points);
    Registry.Declare_Features({233, 342, 509},
        Faulted_Contours | Faulted_Solids | Map_Extras | No_3D_Output | No_Keys | Color_Key);
    // These commands produce grids for maps, and they are the only ones here to carry No_3D_Infra
    // and No_3D_Logs.
    Registry.Declare_Features({292, 683, 686, 712},
        Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key | No_3D_Infra | No_3D_Logs);
    // Column_Page goes to 315, 316, 317, 730 and 1051, and each of these also has a column
    // declaration below.
    Registry.Declare_Features({315, 1051}, Column_Page);
    Registry.Declare_Features({316}, No_Grid_Cells | Column_Page);
    Registry.Declare_Features({317}, Scene_Extras | Column_Page);
    // Brings 790 together with 347 and 514, the reverse of the page lists, where it stands beside
    // 1022.
    Registry.Declare_Features({347, 514, 790}, Faulted_Solids | Scene_Extras | Solid_Volumetrics);
    Registry.Declare_Features({352, 795}, No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({363}, Faulted_Grids | Scene_Extras | No_3D_Model_Legend | Solid_Diagram);
    Registry.Declare_Features({438, 453}, Faulted_Solids | Map_Extras | Scene_Extras | No_Keys | Color_Key);
    Registry.Declare_Features({441, 997}, Map_Extras | No_3D_Output | No_Keys | Color_Key | No_Grid_Export);
    // Carries Lith_Key, as 446 does, while the other multivariate map, 1009, has Symbol_Key.
    Registry.Declare_Features({443}, Faulted_Solids | Map_Extras | No_Keys | Lith_Key);
    Registry.Declare_Features({446}, Faulted_Solids | Map_Extras | No_Keys | No_Grid_Cells | Lith_Key);
    Registry.Declare_Features({450},
        Faulted_Solids | Scene_Extras | No_3D_Model_Legend | No_Block_Color_Scheme | Block_Filter_Only);
    Registry.Declare_Features({476, 703, 985}, Scene_Extras | No_Grid_Export);
    Registry.Declare_Features({681}, Map_Extras | Symbol_Map_Columns | No_Keys | Color_Key);
    Registry.Declare_Features({682},
        Map_Extras | Symbol_Map_Columns | No_3D_Output | Color_Key | No_Map_Output_Options);
    // Numbers 903 and 908 have no page list in this function; flags can be declared without one.
    Registry.Declare_Features({685, 903, 908}, Not_Searchable);
    Registry.Declare_Features({688}, Scene_Extras | Solid_Volumetrics);
    Registry.Declare_Features({693}, Scene_Points | Solid_Volumetrics | Mandatory_3D_Solid | Solid_Diagram);
    Registry.Declare_Features({702}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({705}, No_North_Arrow);
    Registry.Declare_Features({713}, Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({719, 975, 979, 994}, Scene_Extras | Scene_Points);
    Registry.Declare_Features({730}, Scene_Extras | Column_Page | Solid_Volumetrics);
    Registry.Declare_Features({757}, Faulted_Grids | Scene_Extras | No_3D_Model_Legend | Dip_Gridding);
    Registry.Declare_Features({758}, Faulted_Grids | Map_Extras | No_Keys | No_Grid_Cells | Strat_Keys | Dip_Gridding);
    // Kept apart from 233, 342 and 509 because its set has no Faulted_Contours.
    Registry.Declare_Features({786}, Faulted_Solids | Map_Extras | No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({814}, Faulted_Solids | Solid_Volumetrics);
    Registry.Declare_Features({825}, Faulted_Solids | Scene_Points | No_Block_Color_Scheme | No_Voxel_Page);
    // Has Scene_Points in addition to the flags of 814, so the two cannot share a call even though
    // their pages are common.
    Registry.Declare_Features({846}, Faulted_Solids | Scene_Points | Solid_Volumetrics);
    Registry.Declare_Features({906}, Scene_Extras | Scene_Points | Mandatory_3D_Solid);
    Registry.Declare_Features({913}, Scene_Setup_Page);
    Registry.Declare_Features({930}, Map_Extras | Scene_Extras | No_Keys | Color_Key);
    Registry.Declare_Features({984}, No_3D_Output);
    Registry.Declare_Features({1004}, Profile_Options | No_3D_Output | No_Map_Background);
    Registry.Declare_Features({1006, 1032}, Color_Key);
    Registry.Declare_Features({1009}, Map_Extras | Symbol_Key);
    Registry.Declare_Features({1082}, No_Chart_Extras);

    // Keys and Titles are parallel lists: entry i of one describes entry i of the other.
    // Required_Count is just a number, so the needed columns lead: with 5, X through the dip angle
    // are required, and color and radius are optional. XY_Count 2 and Z_Count 1 cover the first
    // three keys in the same way.
    Registry.Declare_Columns({193}, {.Columns = {
        .Section = "DIPS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN",
            "RADIUS_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Color", "Radius"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 5,
    }});
    // No XY_Count or Z_Count is given because none of the columns is a coordinate: two hold
    // surfaces and one a value.
    Registry.Declare_Columns({315}, {.Columns = {
        .Section = "GRIDS_TO_SOLID",
        .Keys = {"SUPERFACE_COLUMN", "SUBFACE_COLUMN", "G_COLUMN"},
        .Titles = {"Superface", "Subface", "G Value"},
        .Required_Count = 3,
    }});
    // A kind alone is enough here; no section, keys or titles are declared.
    Registry.Declare_Columns({316, 897}, {.Kind = uimValue});
    Registry.Declare_Columns({317}, {.Columns = {
        .Section = "GRIDS_TO_STRAT",
        .Keys = {"TITLE_COLUMN", "SUPERFACE_COLUMN", "SUBFACE_COLUMN", "COLOR_COLUMN"},
        .Titles = {"Title", "Superface", "Subface", "Color"},
        .Required_Count = 4,
    }});
    // Combines both forms: the uimValue kind and a column list of its own with one required key.
    Registry.Declare_Columns({451}, {.Kind = uimValue, .Columns = {
        .Section = "LITH_MODEL_XY",
        .Keys = {"G_VALUE_COL"},
        .Titles = {"G-Value"},
        .Required_Count = 1,
    }});
    Registry.Declare_Columns({524}, {.Columns = {
        .Section = "POLYBLOCK",
        .Keys = {"FILE_COLUMN", "LOWER_ELEVATION_COLUMN", "UPPER_ELEVATION_COLUMN", "G_COLUMN"},
        .Titles = {"Polygon File", "Lower Elevation", "Upper Elevation", "G Value"},
        .Required_Count = 4,
    }});
    Registry.Declare_Columns({687}, {.Columns = {
        .Section = "SOLID2ZONES",
        .Keys = {"INPUT_GRID_A", "INPUT_GRID_B", "OUTPUT_GRID"},
        .Titles = {"Upper Grid", "Lower Grid", "Output Grid"},
        .Required_Count = 3,
    }});
    // Ten columns but only three required, the coordinates; the seven styling columns must
    // therefore stay behind them.
    Registry.Declare_Columns({693}, {.Columns = {
        .Section = "SOLID_DISPLAY_POINTS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "LOOKUP_COLUMN", "SIZE_COLUMN", "SIZE_G_COLUMN", "COLOR_COLUMN",
            "COLOR_G_COLUMN", "LABEL_COLUMN", "COLOR_TABLE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Table Lookup", "Size", "Size Value", "Color",
            "Color Value", "Label", "Color Table Value"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 3,
    }});
    Registry.Declare_Columns({694, 1060}, {.Kind = uimXYZ});
    // Command 846 is listed as point data with a value because it can take its points from the
    // datasheet, with the columns named in XYZG_INPUT.
    Registry.Declare_Columns({705, 720, 846, 1082}, {.Kind = uimXYZG});
    Registry.Declare_Columns({729}, {.Columns = {
        .Section = "SOLID_TABLE_FILTER",
        .Keys = {"MIN_COLUMN", "MAX_COLUMN", "REPLACEMENT_COLUMN"},
        .Titles = {"Minimum", "Maximum", "Replacement"},
        .Required_Count = 3,
    }});
    // The counts add up to all seven columns: four XY values, then three counted as Z, the last of
    // which is the radius. In 693 and 193 the Z count stops at the elevation.
    Registry.Declare_Columns({730}, {.Columns = {
        .Section = "TUBE_FILTER",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "RADIUS_COLUMN"},
        .Titles = {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "Radius"},
        .XY_Count = 4, .Z_Count = 3, .Required_Count = 7,
    }});
    // The text file counterpart of the kind given to 846, since 814 always reads its points from a
    // delimited file.
    Registry.Declare_Columns({814}, {.Kind = uimASCII_XYZG});
    // Here the counts cover six of the seven columns, 4 + 2; the image file comes last, outside
    // both groups, but is still required.
    Registry.Declare_Columns({825}, {.Columns = {
        .Section = "V_PANELS_SOLID_INPUT",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"},
        .Titles = {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing",
            "Base Elevation", "Top Elevation", "Image File"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 7,
    }});
    Registry.Declare_Columns({912, 959}, {.Kind = uimFileAndTitle});
    // Like the columns of 315 without SUBFACE_COLUMN, so each row needs one surface and one value.
    Registry.Declare_Columns({1051}, {.Columns = {
        .Section = "GRIDS_2_BLOCK",
        .Keys = {"SUPERFACE_COLUMN", "G_COLUMN"},
        .Titles = {"Superface", "G Value"},
        .Required_Count = 2,
    }});
}

}  // namespace Solid_Commands
