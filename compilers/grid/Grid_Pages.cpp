// The option pages, feature flags and input columns of the Grid commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/grid/Grid_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Grid_Commands {

// Fills the registry in three passes, each keyed by command number: first the option pages, then
// the feature flags, then the input columns. A number occurs at most once in each pass, so a
// change to a command belongs in its existing entry. The passes are tied together by numbers and
// section names alone: a command whose pages hold F_Universal_Input also has a Declare_Columns
// entry further down, and a new command of that sort needs both.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({30}, {
        {.Title = "Pinch Out Filter", .Frame = F_PinchOut},
    });
    // The entries use designated initializers, which C++ accepts only in the member order of the
    // struct: Kind, Title, Tab_Type, Primary, Secondary, Frame, Parameter. A field left out keeps
    // its default.
    Registry.Declare_Pages({94}, {
        {.Title = "Input/Output", .Frame = F_Optional_Field_Map},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // 157, 238, 350, 452, 518 and 793 build a grid from a model and a surface grid. Each uses a
    // Primary of its own for both file pages, here COLOR_SURFACE, so a copied block needs the new
    // name in two places. In the Parameter of an input or output file page, the file kind stands
    // before the colon and the caption after it.
    Registry.Declare_Pages({157}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "COLOR_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "COLOR_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:T-Data Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({160}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // The data source and duration pages are the same as for 902, down to the CONTOUR_ANIMATION
    // parameter, and the two commands share one column declaration. They part at the end: map
    // options here, 3D options there.
    Registry.Declare_Pages({162}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CONTOUR_ANIMATION"},
        {.Title = "Duration", .Frame = F_Time_Duration},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // F_Drawdown_Surface also serves 1003, which reports through the ledger options and so has no
    // output grid page.
    Registry.Declare_Pages({198}, {
        {.Title = "Anisotropy", .Frame = F_Drawdown_Surface},
        {.Title = "Output Grid", .Primary = "DRAWDOWN_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Grid Model"},
        {.Title = "Grid Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // F_Grid_Input_Output is one frame shared by fourteen commands, and its Parameter is what
    // tells them apart. Two commands with the same Parameter could not be told from each other by
    // this page.
    Registry.Declare_Pages({226}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "FILL_SINKS"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Follows the pattern of 157 with FRAC_SURFACE as the Primary of both file pages.
    Registry.Declare_Pages({238}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "FRAC_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "FRAC_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Fracture Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // F_Input_Output_File takes no Parameter here, nor for 428, 563, 986 and 987, unlike
    // F_Grid_Input_Output.
    Registry.Declare_Pages({249}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
    });
    // The input pair SLOPE_ASPECT / INPUT_GRID is shared by 255, 257, 258, 264, 270 and 679, so
    // renaming it for one command would cut it off from the other five. The output grid has a
    // Primary per command, ASPECT_MAP here, which keeps the results of the shared input apart.
    Registry.Declare_Pages({255}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Normalize Nodes", .Tab_Type = 1, .Primary = "SLOPE_ASPECT", .Secondary = "NORMALIZE",
         .Frame = F_Normalize_Grid},
        {.Title = "Output Grid", .Primary = "ASPECT_MAP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Aspect Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Both frames are given GRID_TO_BOOLEAN; the grid names and the cutoff levels stay together
    // only while the two parameters are equal.
    Registry.Declare_Pages({256}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_TO_BOOLEAN"},
        {.Title = "Cutoff Levels", .Frame = F_Boolean_Min_Max, .Parameter = "GRID_TO_BOOLEAN"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The pages match those of 255 except for the output grid, which goes under
    // SECOND_DERIVATIVE_MAP.
    Registry.Declare_Pages({257}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Normalize Nodes", .Tab_Type = 1, .Primary = "SLOPE_ASPECT", .Secondary = "NORMALIZE",
         .Frame = F_Normalize_Grid},
        {.Title = "Output Grid", .Primary = "SECOND_DERIVATIVE_MAP", .Secondary = "OUTPUT_GRID",
         .Frame = F_Output_File, .Parameter = "GRID:Second Derivative Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Uses the shared slope input but names no output grid, so the symbol page is followed by map
    // options in place of the grid display options.
    Registry.Declare_Pages({258}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Normalize Nodes", .Tab_Type = 1, .Primary = "SLOPE_ASPECT", .Secondary = "NORMALIZE",
         .Frame = F_Normalize_Grid},
        {.Title = "Symbol Options", .Frame = F_SD_Grid_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // 262, 290 and 291 open with the same model input and flow parameter pages and differ in what
    // follows: a table here, flow lines on a map for 290, flow tubes in 3D for 291. The entry
    // titled "-" stands between the two groups of pages and names no setting.
    Registry.Declare_Pages({262}, {
        {.Title = "Input Model", .Frame = F_Flow_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Flow Parameters", .Frame = M_Flow},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Format Options", .Frame = F_Flow_Table},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Output Options", .Frame = M_Ledger_Output},
    });
    // The only user of the SLOPE_ASPECT input grid without a Normalize Nodes page.
    Registry.Declare_Pages({264}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Grid Model"},
        {.Title = "Vector Options", .Frame = F_Gradient_Vectors},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Writes its grid under SLOPE_MAP. The slope units frame is shared with 679, which has no
    // SLOPE_MAP page and uses F_Slope_Aspect for its output grids.
    Registry.Declare_Pages({270}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Normalize Nodes", .Tab_Type = 1, .Primary = "SLOPE_ASPECT", .Secondary = "NORMALIZE",
         .Frame = F_Normalize_Grid},
        {.Title = "Output Grid", .Primary = "SLOPE_MAP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Slope Grid"},
        {.Title = "Slope Units", .Frame = F_Slope_Units},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The filter page reuses F_Min_Area, the frame that holds the cutoff levels of 299; the
    // Parameter ANOMALY_MAP separates the two uses. The same name is the section of the columns
    // declared for 282.
    Registry.Declare_Pages({282}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ANOMALY_MAP"},
        {.Title = "Output (Anomaly) Grid", .Primary = "ANOMALY_MAP", .Secondary = "GRID_NAME", .Frame = F_Grid_Output,
         .Parameter = "Grid"},
        {.Title = "Filter", .Tab_Type = 1, .Primary = "ANOMALY_MAP", .Secondary = "FILTER", .Frame = F_Min_Area,
         .Parameter = "ANOMALY_MAP"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({284}, {
        {.Title = "Input/Output", .Frame = F_Grid_Correlation},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The two parameters differ on purpose of the frames: GRID_DENSITY for the grid names,
    // DENSITY_FACTOR for the single number. 310 uses the same two frames with one name for both.
    Registry.Declare_Pages({285}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_DENSITY"},
        {.Title = "Conversion", .Frame = F_Single_Real, .Parameter = "DENSITY_FACTOR"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The input grid is kept under GRIDMAP, a name also used by the data source of 849 and by the
    // output grid of 1043.
    Registry.Declare_Pages({286}, {
        {.Title = "Grid", .Primary = "GRIDMAP", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({290}, {
        {.Title = "Input Model", .Frame = F_Flow_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Flow Parameters", .Frame = M_Flow},
        {.Title = "Flow Lines", .Frame = F_Flow_Lines},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({291}, {
        {.Title = "Input Model", .Frame = F_Flow_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Flow Parameters", .Frame = M_Flow},
        {.Title = "Flow Tubes", .Frame = F_Flow_Tubes},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({295}, {
        {.Title = "Options", .Frame = F_Grid_Import},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // KGRAM goes to both the data source and the grid file frame, while the symbol page points at
    // SYMAP / PLOT_SYMBOLS, outside the KGRAM name.
    Registry.Declare_Pages({297}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "KGRAM"},
        {.Title = "Grid File", .Frame = F_Grid_Load, .Parameter = "KGRAM"},
        {.Title = "Layout", .Frame = F_Scat_Border},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbols", .Tab_Type = 1, .Primary = "SYMAP",
         .Secondary = "PLOT_SYMBOLS", .Frame = M_Symbol_Options},
        {.Title = "Curve Fitting", .Frame = F_Scat_Curves},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Here F_Grid_Input_Output is titled "Output", because the input has a page and frame of its
    // own.
    Registry.Declare_Pages({298}, {
        {.Title = "Input", .Frame = F_Grid_Limit_Filter},
        {.Title = "Output", .Frame = F_Grid_Input_Output, .Parameter = "GRID_LIMIT_FILTER"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({299}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_MIN_AREA_FILTER"},
        {.Title = "Cutoff Levels", .Frame = F_Min_Area, .Parameter = "GRID_MIN_AREA_FILTER"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The pages are those of 900. What makes one a map morph and the other a scene morph is in the
    // feature sets: Mandatory_Grid_Map and Map_Animation for 300, Mandatory_3D_Grid and
    // Scene_Animation for 900.
    Registry.Declare_Pages({300}, {
        {.Title = "Input Grids", .Frame = F_Morphing},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The source grids come through the data source page, with the uimValue columns declared
    // below, so only the output has a file page.
    Registry.Declare_Pages({301}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_MOSAIC"},
        {.Title = "Output File", .Primary = "GRID_MOSAIC", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Mosaic Grid"},
        {.Title = "Grid Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({302}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_NORMALIZE"},
        {.Title = "Range", .Frame = F_Min_Max, .Parameter = "GRID_NORMALIZE"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({303}, {
        {.Title = "Input/Output", .Frame = F_Grid_Input_Output, .Parameter = "GRID_POLYFILTER"},
        {.Title = "Options", .Frame = F_Grid_Poly_Filter},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({306}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_RANGE_FILTER"},
        {.Title = "Filter Options", .Frame = F_Range_Filter, .Parameter = "GRID_RANGE_FILTER"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The data source and the grid names both work under GRID_REPLACE_FILTER, and the points are
    // read as XYZ columns.
    Registry.Declare_Pages({307}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_REPLACE_FILTER"},
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_REPLACE_FILTER"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // F_Grid_Dimensions is entered without a pair or a Parameter here and for 198, 301, 523, 1003
    // and 1043, so nothing in the entry distinguishes these commands.
    Registry.Declare_Pages({308}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_RESAMPLE"},
        {.Title = "Grid Dimensions", .Frame = F_Grid_Dimensions},
        {.Title = "Resampling Method", .Frame = F_Grid_Resample},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Ends without a Method_Entry: it takes points and an existing grid and adds no display, map
    // or ledger options.
    Registry.Declare_Pages({309}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_RESIDUALS"},
        {.Title = "Grid File", .Frame = F_Grid_Load, .Parameter = "GRID_RESIDUALS"},
    });
    // The single number page carries the same Parameter as the grid names, so the rounding
    // interval belongs to GRID_ROUNDING.
    Registry.Declare_Pages({310}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_ROUNDING"},
        {.Title = "Interval", .Frame = F_Single_Real, .Parameter = "GRID_ROUNDING"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({319}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_SMOOTHING"},
        {.Title = "Options", .Frame = F_Grid_Smoothing},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({321}, {
        {.Title = "Grid Names", .Frame = F_Grid_Input_Output, .Parameter = "GRID_STANDARDIZE"},
        {.Title = "Options", .Frame = F_Standardize, .Parameter = "GRID_STANDARDIZE"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // 324 and 325 have the same pages and the same GT_VOLUMETRICS parameter. They differ in the
    // report parameter, GTVOLUME1 against GTVOLUME2, and in their columns: a thickness for 324, a
    // base and a top elevation for 325.
    Registry.Declare_Pages({324}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GT_VOLUMETRICS"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        {.Title = "Mass Conversion", .Frame = F_Percent_To_Mass},
        {.Title = "Cutoff Levels", .Frame = F_GT_Cutoffs},
        {.Title = "Output Options", .Frame = F_GT_Volume},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Report Options", .Frame = M_Ledger_Output,
         .Parameter = "GTVOLUME1"},
    });
    // A page added to 324 has to be added here as well if the two are to stay alike, since the
    // lists are written out twice.
    Registry.Declare_Pages({325}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GT_VOLUMETRICS"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        {.Title = "Mass Conversion", .Frame = F_Percent_To_Mass},
        {.Title = "Cutoff Levels", .Frame = F_GT_Cutoffs},
        {.Title = "Output Options", .Frame = F_GT_Volume},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Report Options", .Frame = M_Ledger_Output,
         .Parameter = "GTVOLUME2"},
    });
    // 348, 516 and 791 make the same kind of map from I-Data, P-Data and T-Data. All three store
    // the output grid under STATMAP / OUTPUT_GRID, so they share one output setting and only the
    // track pages tell them apart.
    Registry.Declare_Pages({348}, {
        {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"},
        {.Title = "Map Type", .Frame = F_Stat_Map},
        {.Title = "Output Grid", .Primary = "STATMAP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Grid Model"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Like 157, but with no map options page; 518 and 793 end the same way.
    Registry.Declare_Pages({350}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "IDATA_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "IDATA_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:I-Data Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({428}, {
        {.Title = "Options", .Frame = F_Input_Output_File},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The two filter pages share the Secondary ACTIVATED and are kept apart by their Primary,
    // AZIMUTH_FILTER and LENGTH_FILTER.
    Registry.Declare_Pages({430}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LINGRID"},
        {.Title = "Azimuth Filter(s)", .Tab_Type = 1, .Primary = "AZIMUTH_FILTER", .Secondary = "ACTIVATED",
         .Frame = F_Azimuth_Filter},
        {.Title = "Length Filter(s)", .Tab_Type = 1, .Primary = "LENGTH_FILTER", .Secondary = "ACTIVATED",
         .Frame = F_Length_Filter},
        {.Title = "Modeling Options", .Frame = F_LinGrid},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The result is drawn through F_Discrete_Map, as for 764, and is followed by map options with
    // no grid display options.
    Registry.Declare_Pages({452}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "LITH_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "LITH_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Lithology Grid"},
        {.Title = "Diagram Options", .Frame = F_Discrete_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({485}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIGRID_STATS"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Four outputs hang on PAYZONE2PATH, each with a Secondary of its own. The list and the survey
    // both use M_Ledger_Output, so the parameters _XYZ and _SURVEY must stay different for their
    // ledger settings to be separate.
    Registry.Declare_Pages({498}, {
        {.Title = "Input", .Frame = F_Well_Path},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "XYZ List", .Tab_Type = 1, .Primary = "PAYZONE2PATH",
         .Secondary = "XYZ_LIST", .Frame = M_Ledger_Output, .Parameter = "_XYZ"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Downhole Survey", .Tab_Type = 1,
         .Primary = "PAYZONE2PATH", .Secondary = "DOWNHOLE_SURVEY", .Frame = M_Ledger_Output, .Parameter = "_SURVEY"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "2D Profile", .Tab_Type = 1, .Primary = "PAYZONE2PATH",
         .Secondary = "2D_PROFILE", .Frame = M_Extra_Profile_Stuff},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "3D Diagram", .Tab_Type = 1, .Primary = "PAYZONE2PATH",
         .Secondary = "3D_DIAGRAM", .Frame = M_PayZone_2_Path_3D},
    });
    // The P-Data track page has no Parameter; PDATA_0 is given to the filter page instead, whereas
    // 348 and 791 give IDATA_0 and TDATA_0 to the track page.
    Registry.Declare_Pages({516}, {
        {.Title = "P-Data Track", .Frame = F_Pdata_Track},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Filter(s)", .Frame = M_Pdata_Filter,
         .Parameter = "PDATA_0"},
        {.Title = "Map Type", .Frame = F_Stat_Map},
        {.Title = "Output Grid", .Primary = "STATMAP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Grid Model"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({518}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "PDATA_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "PDATA_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:P-Data Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The output grid and the default value share POLYGRID. F_Real_With_Null takes the place of a
    // plain number page, so the default may also be a null value.
    Registry.Declare_Pages({523}, {
        {.Title = "Grid To Be Created", .Primary = "POLYGRID", .Secondary = "OUTPUT_GRID", .Frame = F_Grid_Output,
         .Parameter = "Grid Model"},
        {.Title = "Default Z-Value", .Primary = "POLYGRID", .Secondary = "DEFAULT", .Frame = F_Real_With_Null,
         .Parameter = "Default Z-Value:"},
        {.Title = "Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The first two entries carry opposite conditions, Omit_Off and Omit_On: one offers input and
    // output together, the other the output file alone. The dimensions page has no condition.
    Registry.Declare_Pages({563}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File, .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Output File", .Primary = "ZB2D_EMF", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "EMF:EMF (Windows MetaFile)", .Condition = TOmit_Condition::Omit_On},
        {.Title = "Output Dimensions", .Frame = F_WMF},
    });
    // Only the input page is conditional; the output file page stands without a condition, so
    // unlike 563 there is no second version of it.
    Registry.Declare_Pages({574}, {
        {.Title = "Input File", .Primary = "ZB2D_WMF", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Output File", .Primary = "ZB2D_WMF", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "WMF:WMF (Windows MetaFile)"},
        {.Title = "Output Dimensions", .Frame = F_WMF},
    });
    // Takes the same input, normalizing and units pages as 270, but leaves out the grid display
    // options.
    Registry.Declare_Pages({679}, {
        {.Title = "Input Grid", .Primary = "SLOPE_ASPECT", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Normalize Nodes", .Tab_Type = 1, .Primary = "SLOPE_ASPECT", .Secondary = "NORMALIZE",
         .Frame = F_Normalize_Grid},
        {.Title = "Slope Units", .Frame = F_Slope_Units},
        {.Title = "Output Grids", .Frame = F_Slope_Aspect},
    });
    // The horizon page chooses what is gridded, and the gridding method follows the output page as
    // it does for 348, 516 and 791.
    Registry.Declare_Pages({763}, {
        {.Title = "Horizon", .Frame = F_Strat_Structure},
        {.Title = "Output Grid", .Primary = "STRAT_STRUCTURE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Structure Grid"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The surface interpolation is a page with its own pair, STRATMOD / INTERPOLATE_SURFACES,
    // while the two grid files go under STRAT_SURFACE.
    Registry.Declare_Pages({764}, {
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Surface Grid", .Primary = "STRAT_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "STRAT_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Stratigraphy Grid"},
        {.Title = "Diagram Options", .Frame = F_Discrete_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({791}, {
        {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"},
        {.Title = "Map Type", .Frame = F_Stat_Map},
        {.Title = "Output Grid", .Primary = "STATMAP", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Grid Model"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The output caption is the same as for 157, but the files are kept under TDATA_SURFACE, so
    // the two commands do not share their grids.
    Registry.Declare_Pages({793}, {
        Model_Source_Entry(),
        {.Title = "Surface Grid", .Primary = "TDATA_SURFACE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface Topography Grid"},
        {.Title = "Output Grid", .Primary = "TDATA_SURFACE", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:T-Data Grid"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({807}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Triangulation Contours", .Frame = M_TriMap},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Uses the flow input frame of 262, 290 and 291 for its input and its output, hence no output
    // grid page.
    Registry.Declare_Pages({818}, {
        {.Title = "Input/Output Surface", .Frame = F_Flow_Input},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Three commands share one page list, yet they are not alike elsewhere: 842 and 1050 take XYZ
    // columns and have the fault flags, 1001 has neither. A page added here reaches all three.
    Registry.Declare_Pages({842, 1001, 1050}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Grid Model", .Frame = M_Grid_Create},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The grid creation page of 842 with a DIPS data source and a direction page in front.
    Registry.Declare_Pages({845}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DIPS"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Grid Model", .Frame = M_Grid_Create},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The edge point page uses F_Empty, so its content is the EZMAP / INTERPOLATE_EDGE_POINTS pair
    // itself. This is the one command here that ends in the fault display options.
    Registry.Declare_Pages({849}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDMAP"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        {.Title = "Interpolate Edge Points", .Tab_Type = 1, .Primary = "EZMAP",
         .Secondary = "INTERPOLATE_EDGE_POINTS", .Frame = F_Empty, .Own_Parameter = true},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // The keys are INPUT_FILE and OUTPUT_FILE even though the input is a grid; the other grid
    // input pages mostly use INPUT_GRID.
    Registry.Declare_Pages({894}, {
        {.Title = "Input Grid", .Primary = "GRID_METADATA", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "GRID:Grid"},
        {.Title = "Output File", .Primary = "GRID_METADATA", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "TEXT:Metadata Report"},
    });
    Registry.Declare_Pages({900}, {
        {.Title = "Input Grids", .Frame = F_Morphing},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Unlike 162 it ends in 3D options, though it still has the grid display options.
    Registry.Declare_Pages({902}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CONTOUR_ANIMATION"},
        {.Title = "Duration", .Frame = F_Time_Duration},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({960}, {
        {.Title = "Options", .Frame = F_Grid_Intersect},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The input page corresponds to the file, title and pattern settings read by
    // TGrid_MultiMap_Compiler. There are no grid display options, because the grids appear as
    // symbols.
    Registry.Declare_Pages({972}, {
        {.Title = "Input", .Frame = F_MultiMap_Input},
        {.Title = "Diagrams", .Frame = F_MultiMap},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({978}, {
        {.Title = "Options", .Frame = F_Model_Math},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({986}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Options", .Frame = F_Grid_Fade},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // Needs XY points as well as a grid, so it has a data source page that its neighbour 986
    // lacks.
    Registry.Declare_Pages({987}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_DISTANCE_FILTER"},
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Options", .Frame = F_Grid_Distance_Filter},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1003}, {
        {.Title = "Anisotropy", .Frame = F_Drawdown_Surface},
        {.Title = "Grid Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Every input comes from the datasheet columns declared at the end of this function, so no
    // grid file page is needed.
    Registry.Declare_Pages({1005}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_TO_STRAT2"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({1020}, {
        {.Title = "Input/Output Models", .Frame = F_Solid_Surface},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1036}, {
        {.Title = "Input/Output", .Frame = F_Grid_Glom},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1039}, {
        {.Title = "Options", .Frame = F_GeoTiff_Import},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The output grid goes under GRIDMAP but the default value under SHP2GRD; 523 keeps both under
    // one name.
    Registry.Declare_Pages({1043}, {
        {.Title = "Shape File", .Frame = F_Shape_2_Grid},
        {.Title = "Grid To Be Created", .Primary = "GRIDMAP", .Secondary = "OUTPUT_GRID", .Frame = F_Grid_Output,
         .Parameter = "Grid Model"},
        {.Title = "Default Z-Value", .Primary = "SHP2GRD", .Secondary = "DEFAULT", .Frame = F_Real_With_Null,
         .Parameter = "Default Z-Value:"},
        {.Title = "Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // F_Integer is a general frame for one whole number, so the direction page must name the full
    // pair. The grid names page gives a Primary without a Secondary and repeats the same name as
    // Parameter.
    Registry.Declare_Pages({1052}, {
        {.Title = "Grid Names", .Primary = "GRID_FIRST_DERIVATIVE", .Frame = F_Grid_Input_Output,
         .Parameter = "GRID_FIRST_DERIVATIVE"},
        {.Title = "Direction", .Primary = "GRID_FIRST_DERIVATIVE", .Secondary = "DIRECTION", .Frame = F_Integer},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1058}, {
        {.Title = "Options", .Frame = F_Raster_2_Grid},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1074}, {
        {.Title = "Options", .Frame = F_Raster_Import},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({1079}, {
        {.Title = "Input", .Frame = F_Contours_2_Grid},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // The grid is stored under GRID_NAME, and the output is a chart, so chart options take the
    // place of grid display options.
    Registry.Declare_Pages({1081}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDEVAL"},
        {.Title = "Grid File", .Primary = "GRIDEVAL", .Secondary = "GRID_NAME", .Frame = F_Input_File,
         .Parameter = "GRID:Grid"},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Most pages use ISOPACH_VOLUME, but the mass page is tied to VOLUMETRICS / MASSCALC and gets
    // ISOPACH_VOLUME only as its Parameter.
    Registry.Declare_Pages({1091}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ISOPACH_VOLUME"},
        {.Title = "Isopach Grid", .Primary = "ISOPACH_VOLUME", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Isopach Grid"},
        {.Title = "Distance Qualification", .Frame = F_Reserve_Report, .Parameter = "ISOPACH_VOLUME"},
        {.Title = "Volume-to-Mass", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "MASSCALC",
         .Frame = F_MassCalc, .Parameter = "ISOPACH_VOLUME"},
        {.Title = "Report Labels", .Frame = F_Volumetric_Labels, .Parameter = "ISOPACH_VOLUME"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });

    using enum TCommand_Feature;
    // The using enum above lets the flags be written without TCommand_Feature:: up to the end of
    // the function. No_Keys and Color_Key are separate flags and often stand together, as here;
    // 157 has No_Keys alone.
    Registry.Declare_Features({94}, Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key);
    // Faulted_Solids is given to 157, 238, 350, 452, 518 and 793, exactly the commands whose pages
    // begin with Model_Source_Entry().
    Registry.Declare_Features({157}, Faulted_Solids | No_Keys | No_Grid_Cells);
    Registry.Declare_Features({160}, Faulted_Grids | Scene_Extras | No_3D_Model_Legend | Dip_Gridding);
    // The two animated maps share one set. Mandatory_Grid_Map and Map_Animation occur nowhere else
    // in this function; their counterparts for scenes are in the sets of 900 and 902.
    Registry.Declare_Features({162, 300},
        Map_Extras | No_3D_Output | No_Keys | Color_Key | Abstract_Docks_Left | Mandatory_Grid_Map | Map_Animation);
    Registry.Declare_Features({198, 303}, Map_Extras | Scene_Extras | No_Keys | Color_Key);
    Registry.Declare_Features({226, 298, 299},
        Map_Extras | Scene_Extras | Symbol_Map_Columns | No_Keys | Color_Key | Scene_Points);
    Registry.Declare_Features({238}, Faulted_Contours | Faulted_Solids | Map_Extras | No_Keys | Color_Key | Strat_Keys);
    Registry.Declare_Features({249}, No_Grid_Export);
    // 255, 256, 257 and 270 have nearly equal sets, so compare them before changing one. 256 lacks
    // No_3D_Output, 270 lacks No_3D_Logs, and 257 lacks both No_3D_Infra and No_3D_Logs.
    Registry.Declare_Features({255, 285},
        Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key | No_3D_Infra | No_3D_Logs |
        No_Grid_Vectors);
    Registry.Declare_Features({256},
        Map_Extras | Symbol_Map_Columns | No_Keys | Color_Key | No_3D_Infra | No_3D_Logs | No_Grid_Vectors);
    Registry.Declare_Features({257},
        Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key | No_Grid_Vectors);
    // These three draw symbols, vectors or flow lines and have map options without grid display
    // options, which fits a set with No_Keys but no Color_Key.
    Registry.Declare_Features({258, 264, 290}, Map_Extras | No_Keys);
    Registry.Declare_Features({679}, Abstract_Docks_Left);
    Registry.Declare_Features({270},
        Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key | No_3D_Infra | No_Grid_Vectors);
    Registry.Declare_Features({282}, Map_Extras | No_Keys | Color_Key);
    // 302 has the same flags with Scene_Extras added.
    Registry.Declare_Features({284, 321}, Map_Extras | No_Keys | Color_Key | No_3D_Infra | No_3D_Logs);
    Registry.Declare_Features({286},
        Faulted_Contours | Map_Extras | Scene_Extras | Symbol_Map_Columns | Color_Key | No_3D_Group_Name | Skirt);
    Registry.Declare_Features({291}, Scene_Extras | Scene_Points);
    Registry.Declare_Features({295}, Map_Extras | Scene_Extras | No_Keys | Color_Key | Skirt);
    Registry.Declare_Features({297}, No_Keys | No_North_Arrow);
    Registry.Declare_Features({302}, Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Infra | No_3D_Logs);
    // The sets shrink over the next lines: 307 adds No_3D_Logs, 308 drops Scene_Extras, and 310
    // and 319 drop Map_Extras as well.
    Registry.Declare_Features({306, 428, 978}, Map_Extras | Scene_Extras | Symbol_Map_Columns | No_Keys | Color_Key);
    Registry.Declare_Features({307}, Map_Extras | Scene_Extras | Symbol_Map_Columns | No_Keys | Color_Key | No_3D_Logs);
    Registry.Declare_Features({308}, Map_Extras | Symbol_Map_Columns | No_Keys | Color_Key);
    Registry.Declare_Features({310, 319}, Symbol_Map_Columns | No_Keys | Color_Key);
    Registry.Declare_Features({324, 325},
        Map_Extras | No_3D_Output | No_Keys | Color_Key | Map_Point_Map | No_Border_Only_Extras);
    // No_3D_Drape and No_3D_Float go to the three statistics maps 348, 516 and 791 and to no other
    // command here. The rest varies: 791 has no fault flags, and 516 lacks No_3D_Infra and
    // No_3D_Logs.
    Registry.Declare_Features({348},
        Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Drape |
        No_3D_Float | No_3D_Infra | Scene_Points | No_3D_Logs);
    // 793 has the same set without Faulted_Contours.
    Registry.Declare_Features({350, 518},
        Faulted_Contours | Faulted_Solids | Map_Extras | No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({430}, Map_Extras | No_3D_Output | No_Keys | Color_Key | No_3D_Group_Name | No_3D_Logs);
    // The key flag follows the kind of map: Lith_Key here, Strat_Keys for 764 and Symbol_Key for
    // 972, each without Color_Key.
    Registry.Declare_Features({452}, Faulted_Solids | Map_Extras | No_Keys | No_Grid_Cells | Lith_Key);
    Registry.Declare_Features({481}, Map_Extras);
    Registry.Declare_Features({498}, Scene_Extras | Profile_Options | No_Keys | No_North_Arrow);
    Registry.Declare_Features({516},
        Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Drape | No_3D_Float);
    // Grid_Statistics marks the commands that create a grid through M_Grid_Create or a "Grid To Be
    // Created" page: 523, 842, 845, 1001, 1043 and 1050.
    Registry.Declare_Features({523}, Map_Extras | Scene_Extras | No_Keys | Color_Key | Grid_Statistics);
    Registry.Declare_Features({563}, Abstract_Docks_Left | No_Grid_Export);
    Registry.Declare_Features({574}, Abstract_Docks_Left);
    // Dip_Gridding is set for 160, 763 and 764, always together with Faulted_Grids.
    Registry.Declare_Features({763},
        Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Group_Name | Skirt |
        Dip_Gridding);
    Registry.Declare_Features({764},
        Faulted_Grids | Scene_Extras | No_Keys | No_Grid_Cells | Strat_Keys | Dip_Gridding);
    Registry.Declare_Features({791},
        Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Drape | No_3D_Float | No_3D_Infra | No_3D_Logs);
    Registry.Declare_Features({793}, Faulted_Solids | Map_Extras | No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({807}, Map_Extras | No_Keys | Color_Key | No_Grid_Cells | Map_Point_Map);
    Registry.Declare_Features({818}, Map_Extras | No_3D_Output | No_Keys | Color_Key | No_3D_Infra);
    // 1001 shares the pages of these two but has a separate set further down, without
    // Faulted_Grids, Faulted_Contours and Map_Point_Map.
    Registry.Declare_Features({842, 1050},
        Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Group_Name |
        Map_Point_Map | Grid_Statistics);
    // The set of 842 with Azimuth_Convention added and Dip_Point_Map in place of Map_Point_Map.
    Registry.Declare_Features({845},
        Faulted_Grids | Faulted_Contours | Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Group_Name |
        Azimuth_Convention | Dip_Point_Map | Grid_Statistics);
    Registry.Declare_Features({849}, Map_Extras | Scene_Extras | No_2D_Fault_Map);
    // 899 and 901 are the frame commands run by the grid morph, not picked by a user. They
    // therefore have Not_Searchable and no pages or columns here.
    Registry.Declare_Features({899}, No_Keys | Color_Key | Not_Searchable);
    // Scene_Setup_Page, shared with 902, goes with the camera movement that the morph takes from
    // the 3D setup. Mandatory_3D_Grid and Skirt are the flags 902 does not have.
    Registry.Declare_Features({900},
        Scene_Extras | Abstract_Docks_Left | Skirt | No_3D_Title | No_2D_Grid_Map | Mandatory_3D_Grid |
        Scene_Animation | Scene_Setup_Page);
    Registry.Declare_Features({901}, Not_Searchable);
    Registry.Declare_Features({902},
        Scene_Extras | Abstract_Docks_Left | No_3D_Title | No_2D_Grid_Map | Scene_Animation | Scene_Setup_Page);
    Registry.Declare_Features({960}, Map_Extras | Symbol_Map_Columns | No_3D_Output | No_Keys | Color_Key);
    Registry.Declare_Features({972}, Multivar_Point_Map | Symbol_Key);
    Registry.Declare_Features({986, 987, 1079}, Map_Extras | Scene_Extras | Symbol_Map_Columns);
    Registry.Declare_Features({1001},
        Map_Extras | Scene_Extras | No_Keys | Color_Key | No_3D_Group_Name | Grid_Statistics);
    // Column_Page occurs only here and goes with the caption, grid and colour columns declared for
    // 1005 below.
    Registry.Declare_Features({1005}, Scene_Extras | Column_Page);
    Registry.Declare_Features({1020}, Map_Extras | Symbol_Map_Columns | No_3D_Output);
    Registry.Declare_Features({1036}, Map_Extras | Scene_Extras);
    Registry.Declare_Features({1039}, Map_Extras | Scene_Extras | Skirt);
    Registry.Declare_Features({1043}, Map_Extras | Scene_Extras | Symbol_Map_Columns | Grid_Statistics);
    Registry.Declare_Features({1052}, Map_Extras | Symbol_Map_Columns | No_3D_Output | Color_Key);
    Registry.Declare_Features({1058}, Scene_Extras | Profile_Options | Skirt);
    Registry.Declare_Features({1074}, Map_Extras | Scene_Extras | Color_Key | Skirt);
    Registry.Declare_Features({1081}, No_Chart_Extras);

    // Keys and Titles pair up by position, so they must be edited together. The Section is the
    // name given to the data source page of both commands. In each of the six explicit lists,
    // Required_Count equals the number of keys: every listed column is needed.
    Registry.Declare_Columns({162, 902}, {.Columns = {
        .Section = "CONTOUR_ANIMATION",
        .Keys = {"X_COLUMN", "Y_COLUMN", "T_COLUMN", "Z_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Date and Time", "Value"},
        .XY_Count = 2, .Required_Count = 4,
    }});
    // Names and weights only, with no coordinates, so XY_Count and Z_Count are left at their
    // defaults.
    Registry.Declare_Columns({282}, {.Columns = {
        .Section = "ANOMALY_MAP",
        .Keys = {"GRID_COLUMN", "WEIGHT_COLUMN"},
        .Titles = {"Grid Name", "Weight"},
        .Required_Count = 2,
    }});
    // A ready-made Kind replaces the explicit list. 807, 842 and 1050 are included although their
    // page lists have no data source entry of their own.
    Registry.Declare_Columns({297, 307, 309, 807, 842, 845, 849, 1050, 1081}, {.Kind = uimXYZ});
    Registry.Declare_Columns({301, 485}, {.Kind = uimValue});
    // The counts run over the keys in order: two XY columns, then one Z column, the thickness. The
    // grade is the fourth required column and belongs to neither count.
    Registry.Declare_Columns({324}, {.Columns = {
        .Section = "GT_VOLUMETRICS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "THICKNESS_COLUMN", "GRADE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Thickness", "Grade (%)"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 4,
    }});
    // Two XY columns, two elevations and the grade make 2 + 2 + 1 = 5 required columns. Putting
    // the grade before the elevations would break the match between Z_Count and the key order.
    Registry.Declare_Columns({325}, {.Columns = {
        .Section = "GT_VOLUMETRICS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_MIN_COLUMN", "Z_MAX_COLUMN", "GRADE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Base Elevation", "Top Elevation", "Grade"},
        .XY_Count = 2, .Z_Count = 2, .Required_Count = 5,
    }});
    // Each row is a line with two end points, so all four columns are coordinates and XY_Count is
    // 4, not 2.
    Registry.Declare_Columns({430}, {.Columns = {
        .Section = "LINGRID",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"},
        .Titles = {"X1 (Easting)", "Y1 (Northing)", "X2 (Easting)", "Y2 (Northing)"},
        .XY_Count = 4, .Required_Count = 4,
    }});
    // Like 807, 842 and 1050, this command has input columns without a data source page in its
    // list.
    Registry.Declare_Columns({523}, {.Kind = uimFileAndAttribute});
    Registry.Declare_Columns({987, 1091}, {.Kind = uimXY});
    // The section matches the GRIDS_TO_STRAT2 parameter of the data source page; if one is renamed
    // the other must follow.
    Registry.Declare_Columns({1005}, {.Columns = {
        .Section = "GRIDS_TO_STRAT2",
        .Keys = {"CAPTION_COLUMN", "GRID_COLUMN", "COLOR_COLUMN"},
        .Titles = {"Caption", "Grid File", "Color"},
        .Required_Count = 3,
    }});
}

}  // namespace Grid_Commands
