#pragma once
// The page lists of the manifold frame: for each TManifold layout, the entries it adds in tab
// order. An entry is a page holding a frame of a TFrame_Type, a page holding a nested manifold,
// a call of one of the frame base's option sets (3D extras, map extras, ledger and
// location-map pages), the G-value filter page, or the algorithm pair of the solid-creation
// pages ("Algorithm" then "Special Options"). An entry may hold only for some commands: its
// Shown test gets the manifold frame's command. Where an entry takes the manifold frame's own
// parameter (Own_Parameter) or uses it as its section (Parameter_Section), the frame fills it
// in. The rows are data, kept by hand in Manifold_Pages_Table.cpp. Pure data, any thread.

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Types.h"

#include <cstdint>
#include <vector>

enum class TManifold_Entry_Kind : std::uint8_t { Page, Manifold_Page, Method, G_Filter, Algorithm_Pair };

using TManifold_Condition = bool (*)(int Command);

struct TManifold_Entry {
    TManifold_Entry_Kind Kind = TManifold_Entry_Kind::Page;
    const char* Title = "";
    int Tab_Type = 0;
    const char* Primary = "";
    const char* Secondary = "";
    // A TFrame_Type for a page, a TManifold for a manifold page.
    int Frame = 0;
    // The page's parameter; the algorithm pair's "Algorithm" parameter; the G-value filter's
    // section when Parameter_Section is off.
    const char* Parameter = "";
    // The algorithm pair's "Special Options" parameter.
    const char* Parameter_2 = "";
    bool Own_Parameter = false;
    // The page's section (the G-value filter's section) is the manifold frame's parameter.
    bool Parameter_Section = false;
    TPage_Method Method = TPage_Method::None;
    // Null: always.
    TManifold_Condition Shown = nullptr;
};

// The entries of a layout, in tab order; empty for a layout without pages.
const std::vector<TManifold_Entry>& Manifold_Pages(TManifold Manifold);
// Whether the entry holds for the command.
bool Manifold_Entry_Shown(const TManifold_Entry& Entry, int Command);
