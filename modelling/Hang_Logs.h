#pragma once
// Hanging the logs on a stratigraphic contact: every borehole of an in-memory borehole dataset
// is shifted vertically so that the top of one chosen unit lies at its depth level, i.e. at the
// same level in all of them; a borehole without that unit drops out of the diagram. Only the
// datasets handed in change.

#include <string>

class TDataSet;

// HANG ACTIVATED and HANG_INDEX.
bool Hang_Boreholes(TDataSet* Picks, TDataSet& Boreholes);
// Picks: BhId, Name, Depth1 of each interval; Boreholes: BhId, ProjectZ, ProjectCE, Enabled.
// False, nothing changed, when not activated, without picks or without a unit name.
bool Hang_Boreholes_On_Unit(TDataSet* Picks, TDataSet& Boreholes, bool Activated, const std::string& Hang_Unit);
