#pragma once
// The stratigraphy and hydrostratigraphy tracks of a strip log: a pattern-filled unit column
// and a text column per layer kind. The units come from the stratigraphy sorter, which orders
// the borehole's units and infers the contacts the data leaves partial or missing; each unit
// is then filled, shown only by its contact line(s), or left out, by its contacts' flags and
// the engine's STRAT_PREF choices. Inferred contacts are marked in the labels. With LOGS
// EAA_MODE every unit is cut to the hole (from the table's depth offset to the Location row's
// TotalDepth in output Z units) and filled whatever its flags.
//
// Kinds: lttStrat (Strat, Strat_Text, the stratigraphy types, table "Stratigraphy") and
// lttZerezIviri (HyStrat, HyStrat_Text, the hydrostratigraphy types, "ZerezIviriigraphy").

#include "compilers/common/L2_Vars.h"
#include "database/Sorted_Strata.h"

#include <string>

class TBorePlot2D;

void Plot_Strata(TBorePlot2D& Plot, TLayerTrackType Kind);

// What a unit shows outside EAA mode.
enum class TStratum_Show { Nothing, Fill, Top_Line, Base_Line, Both_Lines };
TStratum_Show Stratum_Decision(const TStrata_Unit& Unit, bool Infer_Partial_Contacts, bool Infer_Missing_Contacts);

// The EAA cut: false (the unit is dropped) when it lies wholly below the total depth or above
// the top; otherwise its contacts are brought into the hole and its thickness recomputed.
bool EAA_Clamp(TStrata_Unit& Unit, double Offset, double Total_Depth);

// The label of a unit shown whole: "top-base: ", "thickness: ", the type name (Has_Type: the
// type loaded), " [Top Inferred]", " [Base Inferred]"; numbers with 2 decimals.
std::string Stratum_Label(const TStrat_Text& Options, const TStrata_Unit& Unit, bool Has_Type,
                          const std::string& Name);
// The label of a lone contact: "depth: ", the type name when the type loaded, and with
// Plot_Keywords " Top" (vertical position 0) or " Base" (2).
std::string Partial_Contact_Label(const TStrat_Text& Options, double Depth, bool Has_Type, const std::string& Name,
                                  std::int32_t Vertical_Position);
