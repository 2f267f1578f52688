#pragma once
// What the row processors and point sets take from the open project (Project): its input and
// output coordinate systems, output units, diagram size and the box of its dimensions. Without
// a project object they answer as a new project would (local metres, Z in metres, the default
// box).

#include "core/VnUnits.h"

#include <string>

class TProjectData;

// The open project, or a new project's defaults when none exists.
const TProjectData& Project_Frame();

// The project's own coordinate system and the output system that commands convert into.
TUnitz Project_In_Unitz();
TUnitz Project_Out_Unitz();
// The output coordinate kind and Z units.
TVN_Units Project_Out_XY_Units();
TVN_Units Project_Out_Z_Units();
// "untitled.txt" in the project folder.
std::string Project_Untitled_Txt();
