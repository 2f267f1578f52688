#pragma once
// The renderers of the depth bar, the axis, the title, the borehole symbol, the lithology,
// pattern and rock-colour tracks, the well-construction, point-data and interval-bar tracks and the (hydro)stratigraphy tracks, entered in the engine's
// renderer table by column kind.

void Register_Log_Drawing_Renderers();
