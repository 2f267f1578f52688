#pragma once
// The slice of a solid that slice extraction, slice insertion and the plan map work on: a
// layer (orientation 0), a row (1, 2) or a column (3, 4). With MODEL_SLICE DISPLAY_DIALOG the
// user picks it in the window that the windows library installs (Set_Pick_Slice_Window); batch and playlist runs, which never wait for a dialog, and runs
// with the dialog off take MODEL_SLICE COORDINATE instead, clamped into the model. Main thread.

#include <functional>
#include <string>
#include <vector>

class TSolid;

// True with the chosen index in Slice; false when the dialog was cancelled or no solid given.
bool Pick_Slice(const TSolid* Solid, int Orientation, int& Slice);

// The window: true on OK with the chosen index in Slice (which comes in as the current one).
using TPick_Slice_Window = std::function<bool(const TSolid& Solid, int Orientation, int& Slice)>;
// Installs the window; returns the one it replaces.
TPick_Slice_Window Set_Pick_Slice_Window(TPick_Slice_Window Window);

// The window's list, top down: "Layer #" items from the top layer down for orientation 0,
// "Slice #" rows (1, 2) or columns (3, 4) from 0 up; none for another code.
std::vector<std::string> Pick_Slice_Items(const TSolid& Solid, int Orientation);
// The slice that list item Item stands for.
int Slice_Of_Pick_Item(const TSolid& Solid, int Orientation, int Item);
