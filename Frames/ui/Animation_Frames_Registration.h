#pragma once
// What the 3D viewer and the window install need of the animation option frames without seeing
// the frame classes (their headers bring the data-set types, which clash with the viewer's
// bookmarks): the frames' registration and the rotation page's axis preview.

#include <functional>

// Registers the animation frames (F_Animation_Options, F_Animation_Isolevel, F_Animate_3D,
// F_Animation_Rotation).
// Called once by the program's window install.
void Register_Animation_Frames();

// The rotation page's "Preview" hands its axis vector (X, Y, Z as typed) here; the 3D viewer's
// install sets it, and it shows the axis in the viewer whose rotation options are open. Unset,
// or with no viewer behind the window, nothing happens.
std::function<void(double X, double Y, double Z)>& Animation_Axis_Previewer();
