// The option pages, feature flags and input columns of the Scene Content commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/scenecontent/Scene_Content_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Scene_Content_Commands {

// Ties page lists, feature flags and input columns to command numbers, one kind of declaration
// after another. An entry with Tab_Type 1 also carries Primary and Secondary, the section and key
// of the option behind the tab; these must be spelled as the compilers read them, as with
// VERTICAL_IMAGE and MARGINS, or the tab and the run would look at different options.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({135}, {
        {.Title = "Cage Options", .Frame = F_Cage},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // Unlike 585 and 1014, this command declares no Data Source page, yet its transparency tab
    // uses the same IMAGES_TO_POLYLINES section. A change to that section's keys therefore touches
    // three page lists.
    Registry.Declare_Pages({178}, {
        {.Title = "Options", .Frame = F_Image_2_Polyline},
        {.Title = "Set Transparent Color", .Tab_Type = 1, .Primary = "IMAGES_TO_POLYLINES",
         .Secondary = "TRANSPARENT", .Frame = F_Transparent_Color},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({540}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POINTS_3D"},
        {.Title = "Options", .Frame = F_Points_3D},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({585}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "IMAGES_TO_POLYLINES"},
        {.Title = "Options", .Frame = F_Images_2_Polylines},
        {.Title = "Set Transparent Color", .Tab_Type = 1, .Primary = "IMAGES_TO_POLYLINES",
         .Secondary = "TRANSPARENT", .Frame = F_Transparent_Color},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({606}, {
        {.Title = "Raster Image Resolution", .Frame = F_Image_Resolution, .Parameter = "SECTION_PROFILE"},
        {.Title = "Pattern and Line Scaling", .Frame = F_Pattern_Density, .Parameter = "SECTION_PROFILE"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({824}, {
        {.Title = "Vertical Image", .Frame = F_Vertical_Image},
        {.Title = "Margins", .Tab_Type = 1, .Primary = "VERTICAL_IMAGE", .Secondary = "MARGINS", .Frame = F_Margins},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // This list closes with the ledger options, not the 3D options, because the points go to the
    // ledger on every successful run and reach the scene only with CREATE_DIAGRAM, the key that
    // the Manifold_Page entry names.
    Registry.Declare_Pages({826}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "V_PANELS_TO_XYZG"},
        {.Title = "Color Filter", .Tab_Type = 1, .Primary = "COLOR_FILTER", .Secondary = "ACTIVE",
         .Frame = F_Color_Filter},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Diagram", .Tab_Type = 1,
         .Primary = "V_PANELS_TO_XYZG", .Secondary = "CREATE_DIAGRAM", .Frame = M_Vpanel_XZYG_Diagram},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The three manifold tabs match the three writers of TXYZ_2_Path_Compiler: point list, survey
    // and 3D path. The first two share M_Ledger_Output, so the parameters _XYZ and _SURVEY are
    // what keep them apart.
    Registry.Declare_Pages({843}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "XYZ2PATH"},
        {.Title = "Curve Fitting", .Frame = F_XYZ_2_Path},
        {.Title = "Inclination", .Frame = F_BH_Inclination},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "XYZ List", .Tab_Type = 1, .Primary = "XYZ2PATH",
         .Secondary = "XYZ_LIST", .Frame = M_Ledger_Output, .Parameter = "_XYZ"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Downhole Survey", .Tab_Type = 1, .Primary = "XYZ2PATH",
         .Secondary = "DOWNHOLE_SURVEY", .Frame = M_Ledger_Output, .Parameter = "_SURVEY"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "3D Diagram", .Tab_Type = 1, .Primary = "XYZ2PATH",
         .Secondary = "3D_DIAGRAM", .Frame = M_XYZ_2_Path_3D},
    });
    Registry.Declare_Pages({1014}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "IMAGES_TO_POLYLINES"},
        {.Title = "Options", .Frame = F_Raster_Ribbons_1},
        {.Title = "Set Transparent Color", .Tab_Type = 1, .Primary = "IMAGES_TO_POLYLINES",
         .Secondary = "TRANSPARENT", .Frame = F_Transparent_Color},
        Method_Entry(TPage_Method::Add_3D_Options),
    });

    using enum TCommand_Feature;
    // A command's flags are joined with | in a single call, and each number here stands in just
    // one of the four calls. Keep it so when moving a command to another set of flags.
    Registry.Declare_Features({178, 585, 826}, Scene_Extras | Abstract_Docks_Left);
    Registry.Declare_Features({540, 843, 1014}, Scene_Extras);
    Registry.Declare_Features({824}, Scene_Extras | No_3D_Group_Name | Abstract_Docks_Left);
    Registry.Declare_Features({135}, No_3D_Group_Name | Abstract_Docks_Left | No_3D_Cage);

    Registry.Declare_Columns({540, 843}, {.Kind = uimXYZ});
    // Keys and Titles run in parallel, so the title at one position describes the key at the same
    // position; insert or remove them in pairs. Z_Count covers the two elevation columns that lead
    // the list.
    Registry.Declare_Columns({585}, {.Columns = {
        .Section = "IMAGES_TO_POLYLINES",
        .Keys = {"TOP_ELEV_COL", "BASE_ELEV_COL", "TITLE_COL", "IMAGE_COL", "POLYLINE_COL"},
        .Titles = {"Top Elevation", "Base Elevation", "Line Title", "Image File", "Polyline"},
        .Z_Count = 2,
    }});
    // The counts follow the order of the keys: four map coordinates, then two elevations, then the
    // image file, and 4 + 2 + 1 gives the seven required columns. Reordering the keys without the
    // counts would have elevations taken for map coordinates.
    Registry.Declare_Columns({826}, {.Columns = {
        .Section = "V_PANELS_TO_XYZG",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"},
        .Titles = {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing",
            "Base Elevation", "Top Elevation", "Image File"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 7,
    }});
    // Only the image file comes from a column here, under the same IMAGE_COL key that 585 uses.
    Registry.Declare_Columns({1014}, {.Columns = {
        .Section = "IMAGES_TO_POLYLINES",
        .Keys = {"IMAGE_COL"},
        .Titles = {"Image File"},
        .Required_Count = 1,
    }});
}

}  // namespace Scene_Content_Commands
