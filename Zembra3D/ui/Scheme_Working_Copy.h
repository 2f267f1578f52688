#pragma once
// The private copy of an item's colour scheme that the model option dialogs keep: the
// "Color Options" button edits it through the colour-scheme window, Apply writes it back. The
// item's colours are 3D colours; the copy holds 24-bit ones.

#include "Zembra3D/Scene_Xml.h"
#include "core/Vector3.h"

#include <initializer_list>
#include <string>

struct TScheme_Working_Copy {
    TColorType color_scheme = gcSolid;
    TColor min_color = 0, max_color = 0, mmm_min_color = 0, mmm_mid_color = 0, mmm_max_color = 0;
    TColor true_color = 0, false_color = 0;
    std::int32_t Cycles = 1;
    std::string color_table;

    // GetColorValues: from the item's scheme and its three colours.
    void Load(TColorType Type, const T3DColor& Min, const T3DColor& Mid, const T3DColor& Max, int Cycles,
              const std::string& Table);
    // SetColorValues: the scheme, the colours of the scheme that differ, the table name (compared
    // without case, only for the schemes in Table_Types) and the cycles; true when anything changed.
    bool Store(TColorType& Type, T3DColor& Min, T3DColor& Mid, T3DColor& Max, int& Cycles, std::string& Table,
               std::initializer_list<TColorType> Table_Types) const;
    // The caption of "Color Options" for the scheme.
    std::string Options_Caption() const;
    // The colour-scheme window on the copy; true on OK. Simple: without the relief settings.
    bool Edit(bool Simple);
};

// The fill colour of a solid button into the item: only a different red, green or blue is
// written (alpha 1); true when it was.
bool Store_Fill_Color(TColor Button, T3DColor& Fill);
