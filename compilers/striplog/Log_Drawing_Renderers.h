#pragma once
// The renderers of the depth bar, the axis, the title, the borehole symbol, the lithology,
// pattern and rock-colour tracks, the well-construction, point-data and interval-bar tracks, the data text tracks,
// the (hydro)stratigraphy tracks, the fracture, vector and symbol tracks, the aquifer tracks and
// the image track, entered in the engine's renderer table by column kind.

void Register_Log_Drawing_Renderers();

// Every renderer of this folder, into the engine's table (Log_Renderers.h).
void Register_Strip_Log_Renderers();
