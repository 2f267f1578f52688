// The option pages, feature flags and input columns of the Stats commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/stats/Stats_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Stats_Commands {

// Fills the registry in three passes over the command numbers: page lists first, then feature
// flags, then input columns. Nothing but the number ties the three together, so a new command
// needs its number repeated in each pass that concerns it. Section and key strings must match what
// the command's Body reads, since the compiler cannot check them. Page entries use designated
// initialisers, which C++ accepts only in the order the members are declared: Kind, Title,
// Tab_Type, Primary, Secondary, Frame, Parameter, with unused ones left out.
void Declare_Commands(TCommand_Registry& Registry)
{
    // Entries with an M_ frame also set Kind to Manifold_Page, while those with an F_ frame leave
    // Kind at its default. Keep the two in step when a frame is swapped.
    Registry.Declare_Pages({197}, {
        {.Title = "Well Parameters", .Frame = F_Drawdown_Calc},
        {.Title = "Labeled Axes", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "2D_AXIS_LABELS",
         .Frame = F_Labeled_Axes},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Output Table", .Frame = M_Ledger_Output,
         .Parameter = "DRAWDOWNCALC"},
    });
    // The input is a grid, so F_Grid_Hist stands where 328 has its Data Source page; the remaining
    // pages are the same as for 328, in a slightly different order. The doubled ampersand is the
    // Qt form for showing one, as a single & in label text marks a shortcut key.
    Registry.Declare_Pages({294}, {
        {.Title = "Input Options", .Frame = F_Grid_Hist},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Filtering", .Frame = F_Univariate_Filter},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Primary and Secondary name the option section and key: GRID_INIT OUTPUT_GRID is the file
    // that Grid_Init_Row creates, displays and may export. Renaming it here alone would leave the
    // Body reading another option.
    Registry.Declare_Pages({296}, {
        {.Title = "Grid To Be Created", .Primary = "GRID_INIT", .Secondary = "OUTPUT_GRID", .Frame = F_Grid_Output,
         .Parameter = "Grid Model"},
        {.Title = "Orientation", .Frame = F_Grid_Init},
        {.Title = "Dimensions", .Frame = F_Grid_Dimensions},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    // GRID_STATS INPUT_GRID is the name Grid_Stats_Row reads. The report goes to the ledger, so
    // ledger options close the list instead of chart options.
    Registry.Declare_Pages({322}, {
        {.Title = "Input", .Primary = "GRID_STATS", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Grid Model"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The HISTOGRAM parameter repeats the row's Data_Source_Section, so the page and the loader
    // speak of the same source.
    Registry.Declare_Pages({328}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HISTOGRAM"},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Filtering", .Frame = F_Univariate_Filter},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Commands 341, 506 and 785 are the histogram lists for an I-, P- and T-data track. They share
    // their annotation, scaling, color, legend and aspect pages, so a change to one probably
    // belongs in the other two.
    Registry.Declare_Pages({341}, {
        {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // The ledger counterpart of 341: same track and filter pages, but report titles and ledger
    // options in place of the chart pages. Commands 517 and 792 relate to 506 and 785 in the same
    // way.
    Registry.Declare_Pages({349}, {
        {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Report Titles", .Frame = F_Titles},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Has a Layout page and no Aspect Ratio page, unlike 328, because several histograms are
    // arranged together. MULTIHIST must stay equal to the row's Data_Source_Section and to the
    // section in the column declaration further down.
    Registry.Declare_Pages({486}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIHIST"},
        {.Title = "Layout", .Frame = F_Histogram_Layout},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Ends without chart, ledger or grid options, as does 741.
    Registry.Declare_Pages({491}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "NORMALIZE_COLUMN"},
        {.Title = "New Range", .Frame = F_Normalize},
    });
    // The P-data commands 506 and 517 open with a Boreholes page, which their I-data and T-data
    // counterparts do not have.
    Registry.Declare_Pages({506}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "P-Data Track", .Frame = F_Pdata, .Parameter = "PDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // The rescaled points go into a track of the borehole database, so no chart, ledger or grid
    // display options follow. The last page concerns the borehole choice that Run_StatOMatic
    // passes to Process: 0 the current one, 1 the enabled ones, 2 all.
    Registry.Declare_Pages({515}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Methodology", .Frame = F_Statomatic},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({517}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "P-Data Track", .Frame = F_Pdata, .Parameter = "PDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Report Titles", .Frame = F_Titles},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({581}, {
        {.Title = "Options", .Frame = F_Random_Column},
    });
    // Two sections meet here: the output grid and the report switch belong to RES2D, while the
    // thickness, stripping ratio, polygon and distance filters belong to VOLUMETRICS. The
    // thickness and distance filters share F_Single_Real and differ by Parameter, MIN_THICKNESS
    // against DISTANCE_CUTOFF, so a copied entry needs its own Parameter.
    Registry.Declare_Pages({596}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "RES2D"},
        {.Title = "Output Grid", .Primary = "RES2D", .Secondary = "OUTPUT_GRID", .Frame = F_Output_File,
         .Parameter = "GRID:Reserves Grid"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Gridding Method", .Frame = M_Grid_Method},
        {.Title = "Generic Filters", .Frame = F_Generic_Filters},
        {.Title = "Thickness Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "THICKNESS_FILTER",
         .Frame = F_Single_Real, .Parameter = "MIN_THICKNESS"},
        {.Title = "Stripping Ratio Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS",
         .Secondary = "STRIPPING_RATIO_FILTER", .Frame = F_Stripping_Ratio, .Parameter = "NO_OPTIONS"},
        {.Title = "Polygon Clipping", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "POLYCLIP",
         .Frame = F_Single_Table},
        {.Title = "Distance Filter", .Tab_Type = 1, .Primary = "VOLUMETRICS", .Secondary = "DISTANCE_FILTER",
         .Frame = F_Single_Real, .Parameter = "DISTANCE_CUTOFF"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1, .Primary = "RES2D",
         .Secondary = "CREATE_REPORT", .Frame = M_Volumetrics_Report, .Parameter = "RES2D"},
        Method_Entry(TPage_Method::Add_Grid_Display_Options),
    });
    Registry.Declare_Pages({609}, {
        {.Title = "Options", .Frame = F_TY_2_XLS},
    });
    // There is no Data Source page because the row names no Data_Source_Section and passes
    // Context.Grid straight to the scattergram.
    Registry.Declare_Pages({666}, {
        {.Title = "Main Options", .Frame = F_Scat_Border},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbols", .Tab_Type = 1, .Primary = "SYMAP",
         .Secondary = "PLOT_SYMBOLS", .Frame = M_Symbol_Options},
        {.Title = "Curve Fitting", .Frame = F_Scat_Curves},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Commands 706, 762 and 766 have the same shape, one frame for the command's own options
    // followed by the ledger options, since the three are ledger reports.
    Registry.Declare_Pages({706}, {
        {.Title = "Solid Statistics", .Frame = F_Block_Mod_Stats},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({741}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "STANDARDIZE_COLUMN"},
        {.Title = "Options", .Frame = F_Col_Standardize},
    });
    Registry.Declare_Pages({748}, {
        {.Title = "Stratigraphic Table", .Frame = F_Strat_Input},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({762}, {
        {.Title = "Stratigraphy Volumetrics", .Frame = F_Strat_Volume},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({766}, {
        {.Title = "Stratigraphy Volumetrics", .Frame = F_Strata_Volume},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({785}, {
        {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Annotation", .Frame = F_Histogram_Annotation},
        {.Title = "Scaling && Bin Size", .Frame = F_Histo_Bin_Size},
        {.Title = "Bin Colors", .Frame = F_Histo_Bin_Color},
        {.Title = "Legend", .Tab_Type = 1, .Primary = "HISTOGRAM", .Secondary = "STATISTICAL_LEGEND",
         .Frame = F_Histo_Legend},
        {.Title = "Aspect Ratio", .Frame = F_Histo_Aspect},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({792}, {
        {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"},
        {.Title = "Lith/Strat Filter", .Tab_Type = 1, .Primary = "LITH_STRAT_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Lith_Strat_Filter},
        {.Title = "Report Titles", .Frame = F_Titles},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({804}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TRENDREP"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Both pages carry TREND_RESIDUALS, so the polynomial order is kept apart from that of another
    // command using the same frame with a different Parameter.
    Registry.Declare_Pages({805}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TREND_RESIDUALS"},
        {.Title = "Polynomial Order", .Frame = F_Trend_Order, .Parameter = "TREND_RESIDUALS"},
    });
    Registry.Declare_Pages({808}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TRISURV"},
        {.Title = "Directionality", .Frame = F_Directionality},
    });
    // Shares the F_Univariate_Filter frame with the histograms 294 and 328, so a change to that
    // frame reaches all three commands.
    Registry.Declare_Pages({815}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "UNIVARIATE"},
        {.Title = "Titles", .Frame = F_Titles},
        {.Title = "Filter", .Frame = F_Univariate_Filter},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({820}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "VARIO"},
        {.Title = "Options", .Frame = F_Varioplex},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({973}, {
        {.Title = "Options", .Frame = F_Random_Columns},
    });
    // The box plot of datasheet columns. It takes its components from a column list, where
    // 1066-1068 start from a choice of boreholes, and has no G filter.
    Registry.Declare_Pages({1065}, {
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Title = "Options", .Frame = F_Boxplot_Options},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Commands 1066-1068 use one frame, F_Idata_Boxplot, for three track kinds. The Primary
    // section tells them apart: IDATA_BOXPLOT, PDATA_BOXPLOT and TDATA_BOXPLOT, with the G filter
    // in IDATA_0, PDATA_0 and TDATA_0. When copying an entry, change all of these together.
    Registry.Declare_Pages({1066}, {
        {.Title = "Boreholes", .Primary = "BOX_PLOT", .Frame = F_Which_Boreholes},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "IDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "IDATA_0"},
        {.Title = "Box Plot Options", .Primary = "IDATA_BOXPLOT", .Frame = F_Idata_Boxplot},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1067}, {
        {.Title = "Boreholes", .Primary = "BOX_PLOT", .Frame = F_Which_Boreholes},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "PDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "PDATA_0"},
        {.Title = "Box Plot Options", .Primary = "PDATA_BOXPLOT", .Frame = F_Idata_Boxplot},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1068}, {
        {.Title = "Boreholes", .Primary = "BOX_PLOT", .Frame = F_Which_Boreholes},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "TDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "TDATA_0"},
        {.Title = "Box Plot Options", .Primary = "TDATA_BOXPLOT", .Frame = F_Idata_Boxplot},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Commands 1069-1071 work on one track per borehole, so a single track page replaces the
    // Boreholes page of 1066-1068, and F_Boxplot_Pages is added for the diagrams. The track page
    // and the G filter must name the same section, here IDATA_0, or the filter would belong to
    // another track.
    Registry.Declare_Pages({1069}, {
        {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"},
        {.Title = "Options", .Frame = F_Boxplot_Options},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "IDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "IDATA_0"},
        {.Title = "Display Options", .Frame = F_Boxplot_Pages},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1070}, {
        {.Title = "P-Data Track", .Frame = F_Pdata, .Parameter = "PDATA_0"},
        {.Title = "Options", .Frame = F_Boxplot_Options},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "PDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "PDATA_0"},
        {.Title = "Display Options", .Frame = F_Boxplot_Pages},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1071}, {
        {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"},
        {.Title = "Options", .Frame = F_Boxplot_Options},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "TDATA_0", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "TDATA_0"},
        {.Title = "Display Options", .Frame = F_Boxplot_Pages},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1096}, {
        {.Title = "Boreholes", .Primary = "LITH_THICKNESS_REPORT", .Frame = F_Which_Boreholes},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The one list here that closes with two option groups, solid display and ledger, so both
    // kinds of output can be set up.
    Registry.Declare_Pages({1097}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TRENCH_REPORT"},
        {.Title = "Trench and Models", .Frame = F_Trench_Report},
        Method_Entry(TPage_Method::Add_Solid_Display_Options),
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({1098}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "INFRASTRUCTURE_QUICK"},
        {.Title = "Options", .Frame = F_Infrastructure_Quick_Create},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({197}, No_Slice_Peripherals | No_Slice_Border);
    // Flags are joined with |, so one call gives the whole set for its commands. Command 785 is a
    // chart with these same three flags but is declared separately below; a change to the set has
    // to be made there too.
    Registry.Declare_Features({294, 328, 341, 506, 666, 820, 1065, 1066, 1067, 1068, 1069, 1070, 1071},
        No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({296}, Map_Extras | Scene_Extras | Symbol_Map_Columns | No_Keys | Color_Key);
    // The chart flags again, plus Column_Page, which is why 486 is not in the list above.
    Registry.Declare_Features({486}, No_Keys | No_North_Arrow | No_Scale_Bar | Column_Page);
    Registry.Declare_Features({581}, Column_Page);
    Registry.Declare_Features({596}, Map_Extras | No_3D_Output | No_Keys | Color_Key | Res2D_Point_Map);
    Registry.Declare_Features({808}, Azimuth_Convention);
    // Differs from 581, the single-column command, by the added Not_Searchable.
    Registry.Declare_Features({973}, Column_Page | Not_Searchable);

    // These commands use a ready-made kind instead of spelling out section, keys and titles. For
    // 328 it goes with the Value_Column loader in Histogram_Row, whose Body takes the resolved
    // column from Columns[0].
    Registry.Declare_Columns({328, 491, 741, 815}, {.Kind = uimValue});
    // Key order matters: the Body of 486 takes Columns[0] as the first column of the range and
    // Columns[1] as the last. Both are required, matching its test for at least two resolved
    // columns.
    Registry.Declare_Columns({486}, {.Columns = {
        .Section = "MULTIHIST",
        .Keys = {"STARTING_COLUMN", "ENDING_COLUMN"},
        .Titles = {"First Column", "Last Column"},
        .Required_Count = 2,
    }});
    // Keys and Titles are parallel lists, so the nine entries must stay in the same order in both.
    // The counts fit this order: two coordinates, then two thicknesses counted as Z, then five
    // filter columns. Three of the nine are required, so a source without filter columns is still
    // accepted.
    Registry.Declare_Columns({596}, {.Columns = {
        .Section = "RES2D",
        .Keys = {"X_COLUMN", "Y_COLUMN", "THICKNESS_COLUMN", "OVERBURDEN_COLUMN", "A_COLUMN", "B_COLUMN", "C_COLUMN",
            "D_COLUMN", "E_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Ore Thickness", "Overburden Thickness", "Filter A", "Filter B",
            "Filter C", "Filter D", "Filter E"},
        .XY_Count = 2, .Z_Count = 2, .Required_Count = 3,
    }});
    Registry.Declare_Columns({804, 805, 820}, {.Kind = uimXYZ});
    // Required_Count equals the number of keys, 8, so no column of the survey may be left out. A
    // key added as optional must leave this count alone.
    Registry.Declare_Columns({808}, {.Columns = {
        .Section = "TRISURV",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "POINT_COLUMN", "START_COLUMN", "STOP_COLUMN", "AZIMUTH_COLUMN",
            "INCLINATION_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Station Number", "From", "To", "Azimuth",
            "Inclination"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 8,
    }});
    Registry.Declare_Features({785}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({792}, Color_Key);
    // The four keys are two pairs of X and Y, the ends of a line, hence XY_Count 4 and no Z_Count.
    // Every one of them is required.
    Registry.Declare_Columns({1097}, {.Columns = {
        .Section = "TRENCH_REPORT",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"},
        .Titles = {"X1 (Easting)", "Y1 (Northing)", "X2 (Easting)", "Y2 (Northing)"},
        .XY_Count = 4, .Required_Count = 4,
    }});
    // Five columns are offered but two are required, so elevation, group and name may be absent
    // from the source. Code that reads them has to cope with that.
    Registry.Declare_Columns({1098}, {.Columns = {
        .Section = "INFRASTRUCTURE_QUICK",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "GROUP_COLUMN", "NAME_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Group", "Name"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 2,
    }});
}

}  // namespace Stats_Commands
