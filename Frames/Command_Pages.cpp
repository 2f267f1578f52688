#include "Frames/Command_Pages.h"

#include <unordered_map>

const TCommand_Pages_Row* Command_Pages_Of(int Command)
{
    static const std::unordered_map<int, const TCommand_Pages_Row*> index = [] {
        std::unordered_map<int, const TCommand_Pages_Row*> m;
        for (const TCommand_Pages_Row& row : Command_Pages_Table())
            for (const auto& [first, last] : row.Numbers)
                for (int n = first; n <= last; ++n) m.emplace(n, &row);
        return m;
    }();
    const auto it = index.find(Command);
    return it == index.end() ? nullptr : it->second;
}

std::string Page_Method_Name(TPage_Method Method)
{
    switch (Method) {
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
    return "";
}
