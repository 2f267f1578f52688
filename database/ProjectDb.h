#pragma once
// The open project's steps on its database: loading the units and coordinate system from the
// project values after every connection, enabling the boreholes of a subsite, and the box of
// the boreholes. They take the borehole database module and the project object (the program
// runs them with dmf and Project).

#include "core/TypeDefs.h"

class Tdmf;
class TProjectData;

// Loads the "Units" and "DBUnits" items into the project (writing the default rows of a
// category that has none), lets an undefined output follow the input, then opens the module's
// subsite table (whose opening loads the project's dimensions). Nothing happens while the
// module is not connected. A subsite table without its image column is opened without it,
// with an error line to the log.
void LoadUnits(Tdmf& dm, TProjectData& Proj);

// Disables the boreholes outside the project's X-Y box enlarged by BufferVal percent and, with
// EnableBoreholes, enables those inside. Before disabling enabled boreholes the user is asked;
// in batch mode they are disabled and their names logged. Errors are shown, not raised.
void SetSubsiteBoreholes(Tdmf& dm, TProjectData& Proj, double BufferVal, bool EnableBoreholes);

// The box that the chosen boreholes occupy (collars, inclined ends and surveyed paths) in
// output units; 0..100 on every axis when no borehole contributes. False, with the box
// untouched, when the downhole positions cannot be made current.
bool GetProjLimits(Tdmf& dm, const TProjectData& Proj, xyz_type& aMax, xyz_type& aMin, TIncludeBoreholes AllHoles);
