#pragma once
// The error window, the error summary and the low-memory warning as the history panel and the
// collectors of errors use them, without their windows: the text an error line shows, the
// warning text, the settings that switch each window off, and what follows the user's choice.
// The windows themselves (commands/ui/Error_Forms.h) are installed as hooks by
// Install_Commands_UI; without them no window opens and processing continues.
//
// Settings (section SYS, application settings): SHOW_ERRORS (default on), WARN_ON_LOW_MEMORY
// (default off), MEMORY_WARNING_CUTOFF_LEVEL (percent, default 0). Main thread only.

#include <functional>
#include <string>

// The longest description the error window shows.
inline constexpr std::size_t Error_Description_Limit = 999;

// The description of an error line: when "error" (any case) lies within the first six
// characters, from the first letter or digit after them (empty when there is none), else the
// whole text; at most 999 characters.
std::string Error_Window_Description(const std::string& Text);

// What the user chose in the error window.
enum class TError_Choice { Continue = 0, Cancel = 1, Close_Program = 2 };
// Shows the description; Batch tells the window to offer "Cancel Processing".
using TError_Window_Hook = std::function<TError_Choice(const std::string& Description, bool Batch)>;
TError_Window_Hook Set_Error_Window_Hook(TError_Window_Hook hook);
// The error window for one error line (interactive use: the history panel calls it). Cancel
// requests the program-wide abort and announces "CANCEL"; "Close Vantrel" does the same and
// then closes the program the normal way, with its prompts to save. Returns the choice
// (Continue when no window is installed).
TError_Choice Show_Error_Window(const std::string& Text);
// The error window's box: SHOW_ERRORS becomes the opposite of the box's state (no script line).
void Set_Disable_Error_Interruptions(bool Disabled);

// "AVAILABLE MEMORY IS LESS THAN THE USER DEFINED CUTOFF OF <c>%."
std::string Low_Memory_Warning_Text(int Cutoff);
// The warning is due: WARN_ON_LOW_MEMORY is on and the available percentage is at or below the cutoff.
bool Low_Memory_Warning_Due(int Available_Percent, int& Cutoff);
// Shows the warning for the cutoff; true for "Ignore & Continue", with No_Show the box's state.
using TMemory_Warning_Hook = std::function<bool(int Cutoff, bool& No_Show)>;
TMemory_Warning_Hook Set_Memory_Warning_Hook(TMemory_Warning_Hook hook);
// The low-memory check after every memory status update: false when the user chose to close
// the program (the caller then closes the main window normally), true otherwise. A ticked "do
// not show" box switches WARN_ON_LOW_MEMORY off. While a warning is shown, further checks pass.
bool Check_Low_Memory(int Available_Percent);
// The available memory in percent from the text of /proc/meminfo (MemAvailable of MemTotal),
// -1 when it does not tell; and from the running system.
int Available_Memory_Percent(const std::string& Meminfo);
int System_Available_Memory_Percent();
