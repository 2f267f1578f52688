// The option pages, feature flags and input columns of the Hydrochem commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/hydrochem/Hydrochem_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Hydrochem_Commands {

// Each call ties a set of command numbers to pages, flags or columns, so a new command has to be
// added to every list that applies to it. The data page of each command names the HYDROCHEM
// section, the one from which TIon_Builder reads its options.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({200}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        {.Title = "Diagram Options", .Frame = F_Durov},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contours", .Tab_Type = 1, .Primary = "DUROV",
         .Secondary = "CONTOUR_DATA", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({361}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
    });
    Registry.Declare_Pages({532}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        {.Title = "Diagram Options", .Frame = F_Piper},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({745}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        {.Title = "Diagram Options", .Frame = F_Stiff},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    // Shares the options frame of 745 but takes the map options in place of the chart options, and
    // adds a page for moving diagrams apart.
    Registry.Declare_Pages({746}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        {.Title = "Diagram Options", .Frame = F_Stiff},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Like 361, this command needs no more than its data source, because its result goes into a
    // datasheet column and nothing is drawn.
    Registry.Declare_Pages({796}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
    });
    Registry.Declare_Pages({921}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({1024}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROCHEM"},
        {.Title = "Diagram Options", .Frame = F_Schoeller},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({200}, No_Keys | No_North_Arrow | No_Scale_Bar | No_Grid_Cells);
    Registry.Declare_Features({532, 1024}, No_Keys | No_North_Arrow | No_Scale_Bar);
    // Differs from the other charts by No_Chart_2D_Files, as this command makes chart pages of its
    // own.
    Registry.Declare_Features({745}, No_Keys | No_North_Arrow | No_Scale_Bar | No_Chart_2D_Files);
    Registry.Declare_Features({746}, Map_Extras | No_Keys);

    // Keys and Titles pair up by position, 24 of each, so an entry must be inserted at the same
    // place in both. The required count takes in the first eight, which are the major ions, and
    // these therefore have to stay in front. The builder finds file columns by these key names;
    // the coordinates carry the prefix SAMPLE_ here, which Resolve_Ion_Column adds to the shorter
    // option names. Renaming a key here without changing the builder would leave its column
    // unresolved.
    Registry.Declare_Columns({200, 361, 532, 745, 746, 796, 921, 1024}, {.Columns = {
        .Section = "HYDROCHEM",
        .Keys = {"NA_COLUMN", "K_COLUMN", "CA_COLUMN", "MG_COLUMN", "CL_COLUMN", "HCO3_COLUMN", "CO3_COLUMN",
            "SO4_COLUMN", "CATION_A_COLUMN", "CATION_B_COLUMN", "CATION_C_COLUMN", "CATION_D_COLUMN",
            "ANION_A_COLUMN", "ANION_B_COLUMN", "ANION_C_COLUMN", "ANION_D_COLUMN", "NITRATE_COLUMN", "ID_COLUMN",
            "SYMBOL_COLUMN", "LINE_STYLE_COLUMN", "DATE_COLUMN", "SAMPLE_X_COLUMN", "SAMPLE_Y_COLUMN",
            "SAMPLE_Z_COLUMN"},
        .Titles = {"Na", "K", "Ca", "Mg", "Cl", "HCO3", "CO3", "SO4", "Cation A", "Cation B", "Cation C", "Cation D",
            "Anion A", "Anion B", "Anion C", "Anion D", "Nitrate", "Sample ID", "Symbol", "Line Style", "Date",
            "X (Easting)", "Y (Northing)", "Z (Elevation)"},
        .Required_Count = 8,
    }});
}

}  // namespace Hydrochem_Commands
