// The option pages, feature flags and input columns of the Land Survey commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/landsurvey/Land_Survey_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Land_Survey_Commands {

// Entries are keyed by command number, so one command's declaration is spread over up to three
// places here: pages first, then feature flags, then input columns. Where a command declares a
// column table, its Section is the same text as the Parameter of its F_Universal_Input page, for
// example CLAIM_AREA for 141. Change both together, or the page and the columns no longer name the
// same settings section.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({86}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "AZIMUTH_TO_QUADRANT"},
        {.Title = "Conversion Parameters", .Frame = F_Azimuth_To_Quadrant},
    });
    Registry.Declare_Pages({141}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CLAIM_AREA"},
        {.Title = "Claim Area", .Frame = F_Claim_Area},
    });
    // Commands 142 and 424 show the same F_Polygon_Plotting frame. They differ in the Parameter of
    // the data source page and, further down, in their columns, so a change to that frame reaches
    // both.
    Registry.Declare_Pages({142}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CLAIM_MAP"},
        {.Title = "Claim Options", .Frame = F_Polygon_Plotting},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({167}, {
        {.Title = "New System", .Frame = F_Projection, .Parameter = "VN2D_PROJ"},
    });
    // Takes its data from the land base and not from input columns, so there is no
    // F_Universal_Input page. The last entry adds the KMZ options, where the commands that draw
    // into a 2D map add the map options.
    Registry.Declare_Pages({402}, {
        {.Title = "Map Extents", .Frame = F_PLS_Map_Extents},
        {.Title = "Map Options", .Frame = F_GE_PLS_Map},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // Commands 417 and 418 run the same body, Run_Land_Import, with their own number, but each has
    // its own option frame. That is why they are declared apart.
    Registry.Declare_Pages({417}, {
        {.Title = "Options", .Frame = F_Landgrid_Import},
    });
    Registry.Declare_Pages({418}, {
        {.Title = "Options", .Frame = F_Land_Import},
    });
    Registry.Declare_Pages({424}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LEASE_MAP"},
        {.Title = "Lease Options", .Frame = F_Polygon_Plotting},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // The one page in this function that sets Kind. M_PLS_Map is a manifold page, while the other
    // pages written out here rely on the default kind.
    Registry.Declare_Pages({538}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "PLSS Options", .Frame = M_PLS_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({541}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POLAR_TO_XY"},
        {.Title = "Polar ? XY", .Frame = F_Polar_To_XY},
    });
    Registry.Declare_Pages({559}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "QUADRANT_TO_AZIMUTH"},
        {.Title = "Options", .Frame = F_Quadrant_To_Azimuth},
    });
    Registry.Declare_Pages({595}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "RESCALE_XY"},
        {.Title = "Rescaling Parameters", .Frame = F_Rescale_XY},
    });
    Registry.Declare_Pages({604}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ROTATE_XY"},
        {.Title = "Rotation Parameters", .Frame = F_Rotate_XY},
    });
    Registry.Declare_Pages({670}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SHIFT_XY"},
        {.Title = "Offset Parameters", .Frame = F_Shift_XY},
    });
    // The data source page is the only one, so what this command needs from the user is in its
    // five input columns, declared below.
    Registry.Declare_Pages({739}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPOT_LEASE"},
    });
    Registry.Declare_Pages({742}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "STARDATE"},
        {.Title = "Options", .Frame = F_Stardate},
    });
    Registry.Declare_Pages({839}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "XY_2_POLAR"},
        {.Title = "Conversion Parameters", .Frame = F_XY_To_Polar},
    });
    Registry.Declare_Pages({844}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "XYZ_TO_POLAR"},
        {.Title = "Conversion Parameters", .Frame = F_XYZ_To_Polar},
    });

    using enum TCommand_Feature;
    // Flags are given for groups of commands, so a number can stand here without pages or columns
    // in this function, as 168 and 408 do. A command that needs several flags gets them joined
    // with | in one call, as the next lines show.
    Registry.Declare_Features({86, 168, 408, 541, 559, 595, 604, 670, 739, 742, 839, 844}, Abstract_Docks_Left);
    Registry.Declare_Features({141}, Column_Page);
    Registry.Declare_Features({142, 424}, Map_Extras | No_Keys | Column_Page);
    Registry.Declare_Features({167}, Column_Page | Abstract_Docks_Left);
    Registry.Declare_Features({417, 418}, Not_Searchable);
    // Shares Map_Extras and No_Keys with 142 and 424. It also has No_2D_PLS_Map, as the command
    // itself draws the survey grid.
    Registry.Declare_Features({538}, Map_Extras | No_Keys | No_2D_PLS_Map);

    // These three take a plain value as input, so only Kind is set and there is no table of keys
    // and titles.
    Registry.Declare_Columns({86, 559, 742}, {.Kind = uimValue});
    // Keys and Titles run in parallel: the third key, X2_COLUMN, belongs to the third title, X2.
    // Insert or move entries in both lists at once. All eight columns are coordinates and all are
    // required, so XY_Count and Required_Count are both 8.
    Registry.Declare_Columns({141}, {.Columns = {
        .Section = "CLAIM_AREA",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN",
            "Y4_COLUMN"},
        .Titles = {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"},
        .XY_Count = 8, .Required_Count = 8,
    }});
    // The four corner pairs of 141 followed by Title and Pattern: ten columns, of which 8 are
    // coordinates and 8 are required. The counts do not name the columns they cover, so keep the
    // coordinates in front and put further optional columns at the end.
    Registry.Declare_Columns({142}, {.Columns = {
        .Section = "CLAIM_MAP",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN",
            "Y4_COLUMN", "TITLE_COLUMN", "PATTERN_COLUMN"},
        .Titles = {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4", "Title", "Pattern"},
        .XY_Count = 8, .Required_Count = 8,
    }});
    // Places are given by legal description, not by coordinates, so XY_Count is left out. Five of
    // the seven columns are required; Title and Pattern come last.
    Registry.Declare_Columns({424}, {.Columns = {
        .Section = "LEASE_MAP",
        .Keys = {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN",
            "TITLE_COLUMN", "PATTERN_COLUMN"},
        .Titles = {"Meridian", "Range", "Township", "Section", "Legal Description", "Title", "Pattern"},
        .Required_Count = 5,
    }});
    // Bearing and Distance lead the list and make up the required count of 2. The two origin
    // columns after them bring the total to four.
    Registry.Declare_Columns({541}, {.Columns = {
        .Section = "POLAR_TO_XY",
        .Keys = {"BEARING_COLUMN", "DISTANCE_COLUMN", "ORIGIN_X_COLUMN", "ORIGIN_Y_COLUMN"},
        .Titles = {"Bearing", "Distance", "Origin X", "Origin Y"},
        .Required_Count = 2,
    }});
    // The tables of 595, 604 and 670 have the same keys, titles and counts and differ only in
    // Section. A change to one is likely to be needed in all three.
    Registry.Declare_Columns({595}, {.Columns = {
        .Section = "RESCALE_XY",
        .Keys = {"X_INPUT", "Y_INPUT"},
        .Titles = {"X (Easting)", "Y (Northing)"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    Registry.Declare_Columns({604}, {.Columns = {
        .Section = "ROTATE_XY",
        .Keys = {"X_INPUT", "Y_INPUT"},
        .Titles = {"X (Easting)", "Y (Northing)"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    Registry.Declare_Columns({670}, {.Columns = {
        .Section = "SHIFT_XY",
        .Keys = {"X_INPUT", "Y_INPUT"},
        .Titles = {"X (Easting)", "Y (Northing)"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // The same first five columns as 424, without Title and Pattern, and here every one is
    // required.
    Registry.Declare_Columns({739}, {.Columns = {
        .Section = "SPOT_LEASE",
        .Keys = {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN"},
        .Titles = {"Meridian", "Range", "Township", "Section", "Legal Description"},
        .Required_Count = 5,
    }});
    // Has the titles of 595, 604 and 670 but other keys, X_COLUMN and Y_COLUMN instead of X_INPUT
    // and Y_INPUT, so it cannot simply join their declarations.
    Registry.Declare_Columns({839}, {.Columns = {
        .Section = "XY_2_POLAR",
        .Keys = {"X_COLUMN", "Y_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // The elevation is counted apart from the coordinate pair: XY_Count 2 plus Z_Count 1 gives the
    // 3 required columns.
    Registry.Declare_Columns({844}, {.Columns = {
        .Section = "XYZ_TO_POLAR",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 3,
    }});
}

}  // namespace Land_Survey_Commands
