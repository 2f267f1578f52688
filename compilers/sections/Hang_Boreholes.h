#pragma once
// Hanging the boreholes of a section on a stratigraphic datum: each borehole is shifted so that
// the top of the named unit comes to elevation 0 (its ProjectZ and ProjectCE keep their
// difference), and a borehole without a top of that unit is disabled, so that it drops out of
// the diagram. Only the in-memory borehole dataset handed in changes. Settings: HANG ACTIVATED
// and HANG_INDEX (the unit's name, compared without case). Main thread only.

#include <string>

class TDataSet;

// Picks: BhId, Name (the unit) and Depth1 (its top, project Z units) per interval; Boreholes:
// BhId, ProjectZ, ProjectCE and Enabled. False, with nothing changed, when not activated or
// without a unit name; true once the boreholes were shifted.
bool Hang_Boreholes_On_Unit(TDataSet& Picks, TDataSet& Boreholes, bool Activated, const std::string& Hang_Unit);
// With HANG ACTIVATED and HANG_INDEX.
bool Hang_Boreholes(TDataSet& Picks, TDataSet& Boreholes);
