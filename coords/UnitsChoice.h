#pragma once
// The texts of the units frame (coords/ui/GetUnitsFrame.h) without a window: the output-units
// list that follows the horizontal system and the vertical units, and the HTML that asks the
// user to confirm the choice.
//
// Every text that comes from a definition, a zone or datum caption or the host goes into the
// HTML escaped, so a PROJ text holding '<' or '&' shows as written.

#include "core/VnUnits.h"

#include <string>
#include <vector>

// What the output list shows for a system and vertical units.
struct TUnits_Output_Summary {
    // False: Message goes to a message box and the list stays as it was.
    bool Valid = true;
    std::string Message;
    // The vertical units after the list was made: a custom system given by an authority code in
    // metres or feet switches them to its unit.
    TVN_Units Z_Units = Units_Undefined;
    // A custom unit that is neither metres nor feet: the vertical radios are hidden and its name
    // is shown instead; the list is then that one item, selected.
    bool Hide_Z = false;
    std::string Vertical_Label;
    std::vector<std::string> Items;
    bool Enabled = false;
};

// Item 0: "Horizontal: <caption><details>; Vertical: <horizontal word>"; when the horizontal and
// vertical units differ (and the system is not decimal degrees) item 1 is item 0 with the
// horizontal word replaced by the vertical one, and the list is enabled.
TUnits_Output_Summary Units_Output_Summary(const TUnitz& Unitz, TVN_Units Z_Units);

// The output XY code when the output follows the vertical units: the Local, SPC and UTM code in
// the vertical units, the custom code unchanged, Units_Undefined for other systems.
TVN_Units Output_XY_Units_In_Z(TVN_Units XY_Units, TVN_Units Z_Units);

struct TUnits_Choice {
    TUnitz Unitz;                  // the chosen system with the vertical units of the radios
    bool Allow_DecDeg = false;     // decimal degrees are a valid choice
    bool Output_Vertical = false;  // the output list's item 1 is selected
    std::string ExtraWarning;      // shown in red before the question
};

// The confirmation. An invalid custom definition raises with the check's message, a geographic
// one (unless Allow_DecDeg) "Invalid projection: the projection is Lat/Long (Geographic)...",
// and a unit of neither metres nor feet EProjError naming it.
std::string Units_Choice_Html(const TUnits_Choice& Choice);
