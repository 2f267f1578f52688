/*
 * Passes the questions about a command's option pages on to the command registry and keeps no data
 * of its own, and separately turns a page method into its name as text.
 */
#include "Frames/Command_Pages.h"

#include "commands/Command_Registry.h"

// The vector is new on each call but its elements are references, so the rows are not copied and
// must still exist when the list is used.
std::vector<std::reference_wrapper<const TCommand_Pages_Row>> Command_Pages_Table()
{
    return Command_Registry().Page_Rows();
}

// Returns the registry's own pointer, so test it before use and don't delete it.
const TCommand_Pages_Row* Command_Pages_Of(int Command)
{
    return Command_Registry().Pages_Of(Command);
}

// Spelled out by hand because C++ can't give the name of an enumerator. A new method needs a case
// here, or its name comes out empty.
std::string Page_Method_Name(TPage_Method Method)
{
    switch (Method) {
    // An entry that stands for no method has an empty name, not the word "None".
    case TPage_Method::None: return "";
    case TPage_Method::Add_3D_Options: return "Add_3D_Options";
    case TPage_Method::Add_Chart_Options: return "Add_Chart_Options";
    case TPage_Method::Add_Fault_Display_Options: return "Add_Fault_Display_Options";
    case TPage_Method::Add_Fence_Options: return "Add_Fence_Options";
    case TPage_Method::Add_Grid_Display_Options: return "Add_Grid_Display_Options";
    case TPage_Method::Add_KMZ_Options: return "Add_KMZ_Options";
    case TPage_Method::Add_Ledger_Options: return "Add_Ledger_Options";
    case TPage_Method::Add_Map_Options: return "Add_Map_Options";
    case TPage_Method::Add_Slice_Options: return "Add_Slice_Options";
    case TPage_Method::Add_Slice_Preamble: return "Add_Slice_Preamble";
    case TPage_Method::Add_Solid_Display_Options: return "Add_Solid_Display_Options";
    case TPage_Method::Add_LocMap_Options: return "Add_LocMap_Options";
    }
    // Reached by a value that no case lists; it gives the same empty text as None.
    return "";
}
