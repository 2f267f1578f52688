// The option pages, feature flags and input columns of the Chart commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/charts/Chart_Commands.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Chart_Commands {

// Register_Commands calls this after it has registered the rows. Pages, features and columns are
// declared separately and tied together only by command number, so a new command needs its number
// in each part that applies to it. 57 and 1078 have pages alone, because their rows set no
// Data_Source_Section and work straight on the datasheet.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({57}, {
        {.Title = "Options", .Frame = F_QAPF},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Parameter repeats the row's Data_Source_Section, SCATCLASS_1, while the two tabs name
    // switches in SCATCLASS. CREATE_DIAGRAM and CLASSIFY are the keys
    // TSpecialized_Scattergram::Process reads, each tested on its own, so a run can draw, classify
    // or do both. Renaming a key here without changing the reader would disconnect the tab from
    // the run.
    Registry.Declare_Pages({665}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SCATCLASS_1"},
        {.Title = "Create Diagram", .Tab_Type = 1, .Primary = "SCATCLASS", .Secondary = "CREATE_DIAGRAM",
         .Frame = F_Scat_Class},
        {.Title = "Classify Points", .Tab_Type = 1, .Primary = "SCATCLASS", .Secondary = "CLASSIFY",
         .Frame = F_Empty},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // The Create Report tab is bound to SIEVE GENERATE_REPORT, the same key the command's row
    // reads to decide whether output 4 is prepared and finished.
    Registry.Declare_Pages({678}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SIEVE"},
        {.Title = "Diagram Options", .Frame = F_Sieve1},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1, .Primary = "SIEVE",
         .Secondary = "GENERATE_REPORT", .Frame = M_Ledger_Output, .Parameter = "SIEVE"},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // 732 to 735 share output kind 1 and so end in F_Output_2D. Within the four, 732 and 734 take
    // a Polyline Style page where the point commands 733 and 735 take Symbols, and 732 and 733
    // take Annotation where the globes 734 and 735 take Viewer Position.
    Registry.Declare_Pages({732}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Title = "Polyline Style", .Frame = F_Sphere_2D_Polyline},
        {.Title = "Features", .Frame = F_Sphere_2D_Features},
        {.Title = "Annotation", .Frame = F_Sphere_2D_Ann},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    // The Symbols tab is switched by SYMAP PLOT_SYMBOLS, a section other than the SPHEREPLOT one
    // that holds the data source.
    Registry.Declare_Pages({733}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbols", .Tab_Type = 1, .Primary = "SYMAP",
         .Secondary = "PLOT_SYMBOLS", .Frame = M_Symbol_Options},
        {.Title = "Features", .Frame = F_Sphere_2D_Features},
        {.Title = "Annotation", .Frame = F_Sphere_2D_Ann},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({734}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Title = "Polyline Style", .Frame = F_Sphere_2D_Polyline},
        {.Title = "Features", .Frame = F_Sphere_2D_Features},
        {.Title = "Viewer Position", .Frame = F_Sphere_2D_Viewer},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({735}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbols", .Tab_Type = 1, .Primary = "SYMAP",
         .Secondary = "PLOT_SYMBOLS", .Frame = M_Symbol_Options},
        {.Title = "Features", .Frame = F_Sphere_2D_Features},
        {.Title = "Viewer Position", .Frame = F_Sphere_2D_Viewer},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    // 736 and 737 are registered with output kind 2, hence the 3D frames and F_Output_3D in place
    // of the 2D ones.
    Registry.Declare_Pages({736}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Title = "Polyline Attributes", .Frame = F_Sphere_3D_Polyline},
        {.Title = "Features", .Frame = F_Sphere_3D_Features},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    Registry.Declare_Pages({737}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPHEREPLOT"},
        {.Title = "Points", .Frame = F_Sphere_3D_Points},
        {.Title = "Features", .Frame = F_Sphere_3D_Features},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    Registry.Declare_Pages({798}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TERNARY"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Diagram Options", .Frame = M_Ternary},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contours", .Tab_Type = 1, .Primary = "TERNARY",
         .Secondary = "CONTOURS", .Frame = M_Ternary_Contours},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // The map's row has output kind 5, not the 0 of the single ternary diagram, so the shared
    // pages come from Add_Map_Options instead of Add_Chart_Options.
    Registry.Declare_Pages({799}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TERNARY_MAP"},
        {.Title = "Options", .Frame = F_Ternary_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({847}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POINT_DISTSTATS"},
        {.Title = "Point Distances", .Frame = F_Point_Distance_Stats},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({1061}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DENDROGRAM"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Title = "Options", .Frame = F_Dendrogram_Options},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // There is no Data Source page and no output page: the row names no source section and no
    // outputs, and the results go into the datasheet.
    Registry.Declare_Pages({1078}, {
        {.Title = "Options", .Frame = F_Population_Classifier},
    });

    using enum TCommand_Feature;
    // Flags are joined with |, and a command's whole set is given in one call. The using enum
    // above lets them stand without their type name.
    Registry.Declare_Features({665}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({678}, No_Keys | No_North_Arrow | No_Scale_Bar | Column_Page);
    Registry.Declare_Features({732, 734, 736, 737}, Column_Page | No_3D_Extras);
    Registry.Declare_Features({733, 735}, No_3D_Extras);
    Registry.Declare_Features({798}, No_Keys | No_North_Arrow | No_Scale_Bar | Color_Key | Column_Page);
    // Unlike 798, the map does not set No_North_Arrow or No_Scale_Bar.
    Registry.Declare_Features({799}, Map_Extras | No_Keys | Color_Key);
    Registry.Declare_Features({1061}, No_3D_Drape | No_3D_Infra | No_3D_Legend | No_3D_Files | No_3D_Logs);

    // Order matters here: the row's body takes Context.Columns by position, 0 as X, 1 as Y and 2
    // as the symbol, so Keys and Titles must stay parallel and in this order. Required_Count of 2
    // leaves the symbol optional; a missing position reaches the chart as -1, which makes it fall
    // back to its own SYMBOL_COLUMN setting.
    Registry.Declare_Columns({665}, {.Columns = {
        .Section = "SCATCLASS_1",
        .Keys = {"X_COLUMN", "Y_COLUMN", "SYMBOL_COLUMN"},
        .Titles = {"Nb/Y", "Zr/TiO2", "Symbol"},
        .Required_Count = 2,
    }});
    // All seven keys are required. The row hands the whole list to the sieve analysis as
    // External_Columns, so a key inserted in the middle would shift the ones after it.
    Registry.Declare_Columns({678}, {.Columns = {
        .Section = "SIEVE",
        .Keys = {"SAMPLE_ID_COLUMN", "SYMBOL_COLUMN", "LINE_STYLE_COLUMN", "TOTAL_MASS_COLUMN", "FIRST_SIEVE_COLUMN",
            "LAST_SIEVE_COLUMN", "REMAINDER_COLUMN"},
        .Titles = {"Sample ID", "Symbol", "Line Style", "Total Weight", "First Sieve", "Last Sieve", "Remainder"},
        .Required_Count = 7,
    }});
    // A single value column suits these commands, whose rows use the Value_Column loader and take
    // only Columns[0], the column naming the polyline files.
    Registry.Declare_Columns({732, 734, 736}, {.Kind = uimValue});
    Registry.Declare_Columns({733, 735}, {.Columns = {
        .Section = "SPHEREPLOT",
        .Keys = {"X_COLUMN", "Y_COLUMN"},
        .Titles = {"Longitude", "Latitude"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // The first two keys match those of 733 and 735; the four point attributes after them are
    // optional, since Required_Count stays at 2.
    Registry.Declare_Columns({737}, {.Columns = {
        .Section = "SPHEREPLOT",
        .Keys = {"X_COLUMN", "Y_COLUMN", "POINT_COLOR_COLUMN", "POINT_SIZE_COLUMN", "POINT_RADIUS_COLUMN",
            "LABEL_COLUMN"},
        .Titles = {"Longitude", "Latitude", "Point Color", "Point Size", "Point Radius", "Label"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // Three of the five columns are required, one for each vertex; label and symbol may be left
    // out.
    Registry.Declare_Columns({798}, {.Columns = {
        .Section = "TERNARY",
        .Keys = {"UPPER_COLUMN", "LEFT_COLUMN", "RIGHT_COLUMN", "COLUMN_1", "COLMSYM_SYMBOL_COLUMN"},
        .Titles = {"Upper Vertex", "Left Vertex", "Right Vertex", "Label", "Symbol"},
        .Required_Count = 3,
    }});
    // XY_Count covers the two coordinates, while Required_Count of 3 also demands the file column,
    // from which each row's diagram gets its datasheet.
    Registry.Declare_Columns({799}, {.Columns = {
        .Section = "TERNARY_MAP",
        .Keys = {"X_COLUMN", "Y_COLUMN", "FILE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Diagram File"},
        .XY_Count = 2, .Required_Count = 3,
    }});
    // This pairs with the row's XYZ loader; the body assigns X, Y and Z only when exactly three
    // columns arrive.
    Registry.Declare_Columns({847}, {.Kind = uimXYZ});
    Registry.Declare_Columns({1061}, {.Columns = Multivariate_Columns("DENDROGRAM", {"TITLE_COLUMN"}, {"Title"})});
}

}  // namespace Chart_Commands
