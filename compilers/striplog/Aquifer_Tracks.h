#pragma once
// The aquifer tracks of a strip log: water-bearing intervals (table "Aquifer", typed by
// "AquiferType") as pattern fills of their type with an inverted-triangle water-level symbol
// at the top of each row, and a text column with the type name and the sample date. Rows pass
// the engine's aquifer unit (AQ_UNITS) and the project's time filter; with Aquifers.Clip the
// part above the collar is cut off. A row with only a top depth is a water level: symbol and
// label, no fill and no border.

#include "compilers/common/L2_Vars.h"

#include <string>

class TBorePlot2D;

void Plot_Aquifers(TBorePlot2D& Plot);
void Plot_Aquifer_Text(TBorePlot2D& Plot);

// The label of a row: "<type name>: <date>", the name alone or the date alone, as asked.
std::string Aquifer_Label(const TAquifers_Text& Options, const std::string& Name, const std::string& Date);
// The clip above the collar: false when the row is dropped, else top moved down to 0 as needed.
bool Clip_Aquifer_Row(bool Clip, bool Has_Base, double& top, double base);
