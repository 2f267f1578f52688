#pragma once
// The offer to update the project dimensions after a command has put new data into a
// datasheet. The question goes through the dialog service and is not asked in batch mode; a
// Yes opens the output-dimensions window, which lives with the windows and installs itself
// here at start-up. Until it is installed, a Yes reports "Error: The project dimensions
// window is not built yet." to the logger. Main thread only.

#include <functional>

// Shows the output-dimensions window modally; Flag is handed on as the caller gives it.
using TOutput_Dimensions_Window = std::function<void(bool Flag)>;

// Installs the window and returns the one it replaces (empty: none).
TOutput_Dimensions_Window Set_Output_Dimensions_Window(TOutput_Dimensions_Window window);

// "Do you want to update the project dimensions based on this new data?" (caption "Update
// Project Dimensions", Yes and No) outside batch mode; Yes opens the window.
void Ask_Update_Project_Dimensions(bool Flag);

// Opens the output-dimensions window modally (the option pages' "Dimensions" buttons) and
// answers true; without the window, "Error: The project dimensions window is not built yet."
// goes to the logger and the answer is false.
bool Show_Output_Dimensions(bool Flag);
