// The option pages, feature flags and input columns of the Surface commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/surfaces/Surface_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Surface_Commands {

// Fills the registry with three kinds of entry, all keyed by command number: option pages, feature
// flags and input columns. The section names given to the pages are the ones the rows and
// compilers read their options from, so a name changed here must change there as well. Several
// numbers can share one entry when their needs are the same.
void Declare_Commands(TCommand_Registry& Registry)
{
    // TTriMap3D reads from all three sections named here: columns from EZMAP_3D, colours from
    // MODPLOT, and the G filter and decimation from XYZG_INPUT. The G Filter page is tied to the
    // same G_FILTER key that the constructor reads as g_filter.
    Registry.Declare_Pages({215}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "EZMAP_3D"},
        {.Title = "Main Options", .Frame = F_EzMap_3D},
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        {.Title = "G Filter", .Tab_Type = 1, .Primary = "XYZG_INPUT", .Secondary = "G_FILTER", .Frame = F_G_Filter,
         .Parameter = "XYZG_INPUT"},
        {.Title = "Decimation Interval", .Primary = "XYZG_INPUT", .Secondary = "DECIMATION_INTERVAL",
         .Frame = F_Integer},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // EZ_VOLUME is also the Data_Source_Section of the command's row; with different names the
    // page would set options that the loader does not read.
    Registry.Declare_Pages({216}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "EZ_VOLUME"},
        {.Title = "Titles", .Frame = F_Titles},
        {.Title = "Density", .Frame = F_Density_Factor},
        {.Title = "Thickness Filter", .Tab_Type = 1, .Primary = "EZ_VOLUME", .Secondary = "THICKNESS_FILTER",
         .Frame = F_Thickness_Filter},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({535}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POLYLINE_3D"},
        {.Title = "Polyline Options", .Frame = F_Polyline_3D},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({536}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POLYPRO"},
        {.Title = "Directionality", .Frame = F_Directionality},
    });
    Registry.Declare_Pages({968}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DOCUMENT_BUILDER"},
        {.Title = "Options", .Frame = F_Document_Builder},
    });
    Registry.Declare_Pages({971}, {
        {.Title = "Input", .Frame = F_Drape_Grid_Input},
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({988}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COPY_FILE_LIST"},
        {.Title = "Options", .Frame = F_Copy_File_List},
    });
    // There is no Data Source page, in line with the row of 990, which names no data source
    // section and takes its boreholes from the datasheet or from a single name.
    Registry.Declare_Pages({990}, {
        {.Title = "Extract Values From Solid", .Frame = F_Extract_Values},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // 992 and 993 share the section EXTRACT_VALUES, so a data source or output choice made for one
    // also applies to the other.
    Registry.Declare_Pages({992}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "EXTRACT_VALUES"},
        {.Title = "Grid", .Primary = "EXTRACT_VALUES", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Grid"},
        {.Title = "Options", .Frame = F_Extract_Values_Options, .Parameter = "EXTRACT_VALUES"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({993}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "EXTRACT_VALUES"},
        {.Title = "Solid File", .Frame = F_Solid_Input, .Parameter = "EXTRACT_VALUES"},
        {.Title = "Options", .Frame = F_Extract_Values_Options, .Parameter = "EXTRACT_VALUES"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({1055}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "BOUGUER_POINTS"},
        {.Title = "Options", .Frame = F_Bouguer_Points},
    });
    Registry.Declare_Pages({1076}, {
        {.Title = "Options", .Frame = F_DXF_2_Pgon_Table},
    });

    using enum TCommand_Feature;
    // The flags combine with |: 215 gets both, while 535 and 971 below get only the first.
    Registry.Declare_Features({215}, Scene_Extras | Scene_Points);
    Registry.Declare_Features({535, 971}, Scene_Extras);
    Registry.Declare_Features({536}, Azimuth_Convention);

    // The Body of 215 takes its columns by position, in the order X, Y, Z, G.
    Registry.Declare_Columns({215}, {.Kind = uimXYZG});
    // X, Y and Z fit the Bodies of 216 and 535, which accept a loaded source only with exactly
    // three columns.
    Registry.Declare_Columns({216, 535, 993}, {.Kind = uimXYZ});
    // For 536 the single column is the one with the polyline file names, which its Body takes as
    // Columns[0].
    Registry.Declare_Columns({536, 988}, {.Kind = uimValue});
    // Keys and Titles are paired by position: FILE_COLUMN is shown as "File Name" and
    // CAPTION_COLUMN as "Caption".
    Registry.Declare_Columns({968}, {.Columns = {
        .Section = "DOCUMENT_BUILDER",
        .Keys = {"FILE_COLUMN", "CAPTION_COLUMN"},
        .Titles = {"File Name", "Caption"},
    }});
    Registry.Declare_Columns({992}, {.Kind = uimXY});
    // The counts follow the order of Keys: two for X and Y, one for Z, which leaves G_COLUMN as
    // neither. Required_Count 4 covers all the keys, so a new optional key belongs after them.
    Registry.Declare_Columns({1055}, {.Columns = {
        .Section = "BOUGUER_POINTS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Observed Gravity"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 4,
    }});
}

}  // namespace Surface_Commands
