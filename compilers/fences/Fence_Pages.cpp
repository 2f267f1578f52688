// The option pages, feature flags and input columns of the Fence commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/fences/Fence_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Fence_Commands {

// Each call names the command numbers it applies to, so commands that share a layout share one
// block. Pages, features and columns are declared by separate calls, and a command that changes in
// one of them may need a matching change in the others. Declare_Columns is needed here only for
// 312, the one command flagged Column_Page.
void Declare_Commands(TCommand_Registry& Registry)
{
    // An entry that opens a manifold page has to set Kind as well as Frame, as Modeling Options
    // does with M_Grid_Method. The entries that name a plain frame leave Kind at its default.
    Registry.Declare_Pages({76}, {
        {.Title = "Aquifer(s) to Model", .Frame = F_Aq_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling Options", .Frame = M_Grid_Method},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    Registry.Declare_Pages({149}, {
        Model_Source_Entry(),
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    Registry.Declare_Pages({232, 339, 505}, {
        Model_Source_Entry(),
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    Registry.Declare_Pages({289}, {
        {.Title = "Grid Model", .Frame = F_Surface_Fence},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    // The Parameter GRIDS_TO_STRAT is the same text as the Section in the Declare_Columns call for
    // 312 below, so rename both together.
    Registry.Declare_Pages({312}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_TO_STRAT"},
        {.Title = "Smoothing", .Frame = F_Smoothing},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    Registry.Declare_Pages({440}, {
        Model_Source_Entry(),
        Method_Entry(TPage_Method::Add_Fence_Options),
        {.Title = "Include Volumetrics", .Tab_Type = 1, .Primary = "LITHOMOD", .Secondary = "INCLUDE_VOLUMETRICS",
         .Frame = F_Lith_Volumetrics},
    });
    // The solid comes from a file entry stored under SOLID_FENCE INPUT_SOLID instead of
    // Model_Source_Entry, and 698 is also the one solid-model command here declared without
    // Faulted_Solids.
    Registry.Declare_Pages({698}, {
        {.Title = "Input", .Primary = "SOLID_FENCE", .Secondary = "INPUT_SOLID", .Frame = F_Input_File,
         .Parameter = "MODEL:Solid Model"},
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    // The Interpolate Surfaces entry uses the same STRATMOD INTERPOLATE_SURFACES pair as command
    // 755, so a change to the key has to be made in both blocks.
    Registry.Declare_Pages({753}, {
        {.Title = "Output File", .Primary = "STRAT_EFENCE", .Secondary = "ESRI_FILE", .Frame = F_Output_File,
         .Parameter = "SHAPE:Shape"},
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Smoothing", .Frame = F_Smoothing},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    // This is the only page list here without the Add_Fence_Options entry; 767, by contrast,
    // consists of that entry alone.
    Registry.Declare_Pages({754}, {
        {.Title = "Output File", .Primary = "STRAT_EXFENCE", .Secondary = "ESRI_FILE", .Frame = F_Output_File,
         .Parameter = "SHAPE:Shape"},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
    });
    // Smoothing is a single integer under STRAT_FENCE SMOOTHING_PASSES here, while 312 and 753 use
    // the F_Smoothing frame.
    Registry.Declare_Pages({755}, {
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Smoothing Passes", .Primary = "STRAT_FENCE", .Secondary = "SMOOTHING_PASSES", .Frame = F_Integer},
        {.Title = "Truncation", .Frame = F_Snip_Plus},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    Registry.Declare_Pages({767}, {
        Method_Entry(TPage_Method::Add_Fence_Options),
    });
    // The entries equal those of 232, 339 and 505, and the feature call below does group 784 with
    // them, so keep the two blocks in step.
    Registry.Declare_Pages({784}, {
        Model_Source_Entry(),
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        Method_Entry(TPage_Method::Add_Fence_Options),
    });

    using enum TCommand_Feature;
    // The flags are combined with | into one set per command. Companion_Location_Map is in every
    // set of this family.
    Registry.Declare_Features({76}, Faulted_Grids | Companion_Location_Map | No_3D_Model_Legend);
    Registry.Declare_Features({149}, Faulted_Solids | Companion_Location_Map | No_3D_Model_Legend);
    Registry.Declare_Features({232, 339, 505, 784}, Faulted_Solids | Scene_Extras | Companion_Location_Map);
    Registry.Declare_Features({289}, Scene_Extras | Companion_Location_Map | No_Surface_Fence);
    Registry.Declare_Features({312}, Scene_Extras | Column_Page | Companion_Location_Map | No_Surface_Fence);
    Registry.Declare_Features({440}, Faulted_Solids | Scene_Extras | Companion_Location_Map | No_3D_Model_Legend);
    Registry.Declare_Features({698}, Scene_Extras | Companion_Location_Map);
    // No_Location_Map_Page is set for 753 and 754 only. Dip_Gridding goes to 753 and 755, the two
    // commands whose pages include Interpolate Surfaces.
    Registry.Declare_Features({753}, Companion_Location_Map | No_3D_Model_Legend | Dip_Gridding | No_Location_Map_Page);
    Registry.Declare_Features({754}, Companion_Location_Map | Snip_Warning | No_3D_Model_Legend | No_Location_Map_Page);
    Registry.Declare_Features({755},
        Faulted_Grids | Scene_Extras | Companion_Location_Map | No_3D_Model_Legend | Dip_Gridding);
    Registry.Declare_Features({767}, Scene_Extras | Companion_Location_Map | No_3D_Model_Legend);

    // Keys and Titles run in parallel, so the first key, TITLE_COLUMN, belongs to the first title,
    // and an insertion must go into both at the same position. Required_Count equals the number of
    // keys, so none of the four columns is optional.
    Registry.Declare_Columns({312}, {.Columns = {
        .Section = "GRIDS_TO_STRAT",
        .Keys = {"TITLE_COLUMN", "SUPERFACE_COLUMN", "SUBFACE_COLUMN", "COLOR_COLUMN"},
        .Titles = {"Title", "Superface", "Subface", "Color"},
        .Required_Count = 4,
    }});
}

}  // namespace Fence_Commands
