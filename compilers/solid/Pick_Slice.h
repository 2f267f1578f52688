#pragma once
// The slice of a solid that slice extraction, slice insertion and the plan map work on: a
// layer (orientation 0), a row (1, 2) or a column (3, 4). With MODEL_SLICE DISPLAY_DIALOG the
// user picks it in a window; batch and playlist runs, which never wait for a dialog, and runs
// with the dialog off take MODEL_SLICE COORDINATE instead, clamped into the model. Main thread.

class TSolid;

// True with the chosen index in Slice; false when the dialog was cancelled or no solid given.
bool Pick_Slice(const TSolid* Solid, int Orientation, int& Slice);
