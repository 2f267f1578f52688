#pragma once
// The sheet's side of its metadata panel: which coordinate groups its columns need, what the
// groups take from the project when a new file arrives, and the coordinate summary shown at
// the right end of the status line (text, colours, hint). The panel's windows are in
// datasheet/ui/Datasheet_Frame.h.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <string>

class TSuperGrid;

// The four coordinate groups, in page order.
struct TCoord_Needs {
    bool LCS = false;  // a column in local feet or metres
    bool SPC = false;  // State Plane feet or metres
    bool UTM = false;  // UTM feet or metres
    bool PJ4 = false;  // a custom reference system
    int Count() const { return int(LCS) + int(SPC) + int(UTM) + int(PJ4); }
};

// From the units of columns 1 to the last.
TCoord_Needs Coordinate_Needs(const TSuperGrid& grid);

// On a new file: the fields of every needed group that was hidden come from the project.
void Take_Project_Coordinates(TUnitz& sheet, const TUnitz& project, const TCoord_Needs& needed,
                              const TCoord_Needs& shown_before);

inline constexpr TColor Summary_Yellow = 0x0000FFFF;
inline constexpr TColor Summary_Light_Green = 0x0080FF80;  // red 128, green 255, blue 128
inline constexpr TColor Summary_Red = 0x000000FF;
inline constexpr TColor Summary_Black = 0x00000000;

struct TCoordinate_Summary {
    std::string Text;
    std::string Hint;
    TColor Background = Summary_Yellow;
    TColor Font_Color = Summary_Black;
    bool Mismatch = false;
};

// Shown: the visible groups. PJ4_Text: the short description of the sheet's PROJ definition.
// A datasheet zone or definition that differs from the project's turns the summary red.
TCoordinate_Summary Build_Coordinate_Summary(const TCoord_Needs& shown, const TUnitz& sheet, const TUnitz& project,
                                             const std::string& PJ4_Text);
