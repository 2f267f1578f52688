// The option pages, feature flags and input columns of the Striplog commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/striplog/Striplog_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Striplog_Commands {

// Both commands share the exaggeration, projection and clipping pages. Only 769 asks for a
// borehole, since it draws one log, while 770 goes through the boreholes itself.
void Declare_Commands(TCommand_Registry& Registry)
{
    // The list order is the declared page order. Entries with a Primary and Secondary key name the
    // option section and switch they belong to, such as EXTRAS and SNIP.
    Registry.Declare_Pages({769}, {
        {.Title = "Borehole ID", .Frame = F_Borehole_ID},
        {.Title = "Vertical Exaggeration", .Frame = F_Exaggeration},
        {.Title = "Projection", .Tab_Type = 1, .Frame = F_Log2D_WormType},
        {.Title = "Vertically Clip Log", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "SNIP", .Frame = F_Snip},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Peripherals", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "2D_PERIPHERALS", .Frame = F_Peri2D,
         .Parameter = "PERI2D"},
        {.Title = "Border", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "2D_BORDER", .Frame = F_Border},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({770}, {
        {.Title = "Output", .Frame = F_Striplog_2_Pdf},
        {.Title = "Options", .Frame = F_Logs_2_Pdf_Options},
        {.Title = "Patterns", .Frame = F_Pattern_Density},
        {.Title = "Vertical Exaggeration", .Frame = F_Exaggeration},
        {.Title = "Projection", .Tab_Type = 1, .Frame = F_Log2D_WormType},
        {.Title = "Vertically Clip Log", .Tab_Type = 1, .Primary = "EXTRAS", .Secondary = "SNIP", .Frame = F_Snip},
    });

    using enum TCommand_Feature;
    // The flags are combined into one value for the command. Snip goes together with the
    // EXTRAS/SNIP page above, so change the two together.
    Registry.Declare_Features({769},
        No_North_Arrow | No_Scale_Bar | No_2D_Axis_Labels | No_2D_Files | No_Section_2D_Files | Unwind_Projection |
        Snip);
    // The book has the same clipping page and therefore declares Snip too.
    Registry.Declare_Features({770}, Snip);
}

}  // namespace Striplog_Commands
