#pragma once
// The per-command page table of the options window: for each command number, the entries that
// the mother frame adds as the command's own pages, in tab order. An entry is a page holding a
// frame of a TFrame_Type, a page holding a manifold frame of a TManifold layout, a call of one
// of the option sets of the frame base, or the model-source radio pair. Some entries hold only
// while the window's OmitInputFile flag is off, or only while it is on. Each number reaches at
// most one row; a number without a row is not known to the mother frame. The rows are data,
// kept by hand in Command_Pages_Table.cpp. Pure data, any thread.

#include "Frames/Frame_Types.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TPage_Entry_Kind : std::uint8_t { Page, Manifold_Page, Method, Model_Source };

enum class TPage_Method : std::uint8_t {
    None, Add_3D_Options, Add_Chart_Options, Add_Fault_Display_Options, Add_Fence_Options, Add_Grid_Display_Options,
    Add_KMZ_Options, Add_Ledger_Options, Add_Map_Options, Add_Slice_Options, Add_Slice_Preamble,
    Add_Solid_Display_Options, Add_LocMap_Options
};

enum class TOmit_Condition : std::uint8_t { Always, Omit_Off, Omit_On };

struct TPage_Entry {
    TPage_Entry_Kind Kind = TPage_Entry_Kind::Page;
    const char* Title = "";
    int Tab_Type = 0;
    const char* Primary = "";
    const char* Secondary = "";
    // A TFrame_Type for a page, a TManifold for a manifold page.
    int Frame = 0;
    const char* Parameter = "";
    // The page takes the mother frame's own Parameter_1.
    bool Own_Parameter = false;
    // The section is the command's name (catalogue name in capitals less its first "_CMD").
    bool Command_Section = false;
    // A check tab whose switch has a key of its own (the page's frame keeps Secondary, a file
    // name): the tab's key. Empty: the tab uses Secondary.
    const char* Tab_Key = "";
    TPage_Method Method = TPage_Method::None;
    TOmit_Condition Condition = TOmit_Condition::Always;
};

struct TCommand_Pages_Row {
    // Numbers as inclusive ranges.
    std::vector<std::pair<int, int>> Numbers;
    std::vector<TPage_Entry> Entries;
};

// Every row, in table order.
const std::vector<TCommand_Pages_Row>& Command_Pages_Table();
// The row of a command number; null when the number has none.
const TCommand_Pages_Row* Command_Pages_Of(int Command);
std::string Page_Method_Name(TPage_Method Method);
