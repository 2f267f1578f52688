#pragma once
// The registration of the animation option frames alone, for callers that must not see the frame
// classes (their headers bring the data-set types, which clash with the 3D viewer's bookmarks).

// Registers the animation frames (F_Animation_Options, F_Animation_Isolevel, F_Animate_3D,
// F_Animation_Rotation).
// Called once by the program's window install.
void Register_Animation_Frames();
