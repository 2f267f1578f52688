// The option pages, feature flags and input columns of the Map Shape commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/mapshapes/Map_Shape_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Map_Shape_Commands {

// Each of the seven command numbers appears twice here, once with its option pages and once in a
// feature set, so a number added or dropped in one list needs the same change in the other. The
// two scene commands, 196 and 330, use Add_3D_Options and the five map commands Add_Map_Options.
void Declare_Commands(TCommand_Registry& Registry)
{
    // The four entries form two pairs with opposite conditions, Omit_Off on the first two and
    // Omit_On on the last two. An entry moved between the pairs must take the other condition.
    Registry.Declare_Pages({196}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Drape Options", .Frame = M_Drape, .Parameter = "DRAPE",
         .Condition = TOmit_Condition::Omit_Off},
        Method_Entry(TPage_Method::Add_3D_Options, TOmit_Condition::Omit_Off),
        {.Title = "Grid and Display Options", .Frame = F_Drape_Options, .Parameter = "DRAPE",
         .Condition = TOmit_Condition::Omit_On},
        {.Title = "Image Source", .Frame = F_Image_Selector, .Parameter = "DRAPE",
         .Condition = TOmit_Condition::Omit_On},
    });
    Registry.Declare_Pages({330}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Float Image", .Frame = M_Float, .Parameter = "FLOAT"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({355}, {
        {.Title = "Image Name && Location", .Frame = F_Image_Selector, .Parameter = "MAP_BACKGROUND"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({429}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LINEMAP"},
        {.Title = "Lineations", .Frame = F_Lineation_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({522}, {
        {.Title = "Data Source", .Frame = F_Pgon},
        Method_Entry(TPage_Method::Add_Map_Options, TOmit_Condition::Omit_Off),
    });
    Registry.Declare_Pages({534}, {
        {.Title = "Data Source", .Frame = F_Plin},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({537}, {
        {.Title = "Polygon Attributes", .Frame = F_Polygon_Attributes},
        Method_Entry(TPage_Method::Add_Map_Options),
    });

    using enum TCommand_Feature;
    // Commands that draw a background, polygon, drape or float of their own carry the flag that
    // names the matching extra, as 522 does with No_2D_Polygons.
    Registry.Declare_Features({355}, Map_Extras | No_Keys | Abstract_Docks_Left | No_Map_Background | No_2D_Background);
    Registry.Declare_Features({429, 534}, Map_Extras | No_Keys);
    Registry.Declare_Features({522}, Map_Extras | No_Keys | No_2D_Polygons);
    Registry.Declare_Features({537}, No_Keys | Not_Searchable | No_2D_Polygons);
    Registry.Declare_Features({196, 330}, Scene_Extras | No_3D_Group_Name | Abstract_Docks_Left | No_3D_Drape | No_3D_Float);

    // The lineation map is the one command here that declares input columns, since a lineation
    // needs two end points.
    Registry.Declare_Columns({429}, {.Kind = uimLineEndpoints});
}

}  // namespace Map_Shape_Commands
