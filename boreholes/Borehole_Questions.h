#pragma once
// Two question routines that many operations share: a question with two described choices (and
// optionally Cancel and a "Remember my choice" box), and what to do with an imported borehole
// that already exists (create a new record, skip it, replace the existing one, and whether for
// all remaining duplicates). Both are task dialogs of the dialog service with command links and
// a verification box; the plain fallback (an HTML question, the borehole-selection window that
// the ui library installs) is used where task dialogs are switched off. Main thread only.

#include "platform/Dialogs.h"

#include <functional>
#include <string>

// Whether the task dialogs are used (the default) or the fallback windows.
void Set_Use_Task_Dialogs(bool Use);
bool Use_Task_Dialogs();

// 6 (Yes, the first choice), 7 (No, the second), 2 (Cancel), or 0 when no dialog was shown.
// With AskAgain true on entry the verification box (VerificationText, or "Remember my choice")
// is shown and AskAgain comes back as "not ticked". The fallback shows an HTML yes/no question
// and leaves AskAgain alone.
TModalResult Ask_Yes_No_Remember(const std::string& Title, const std::string& Caption, const std::string& Text,
                                 const std::string& YesCaption, const std::string& YesHint, const std::string& NoCaption,
                                 const std::string& NoHint, const std::string& VerificationText, bool& AskAgain,
                                 bool WithCancel);
// The HTML text of the fallback question.
std::string Yes_No_Remember_Html(const std::string& Title, const std::string& Text, const std::string& YesCaption,
                                 const std::string& YesHint, const std::string& NoHint);

// 1 create a new record, 2 skip this record, 3 replace the existing record, 0 none chosen;
// ApplyToAll: do the same for any remaining duplicates.
int Ask_Borehole_Overwrite(const std::string& Name, bool& ApplyToAll);

// The apply-to-all flag that the verification box and the fallback window's check box invert.
bool Apply_To_All_Flag();
void Reset_Apply_To_All_Flag();
void ToggleVerification();

// The fallback window of Ask_Borehole_Overwrite: shows the choice for the borehole and returns
// its modal result (mrAbort, mrRetry, mrIgnore for the three buttons). Installed by
// Install_Boreholes_UI; without it the task dialog is asked.
using TBorehole_Select_Window = std::function<TModalResult(const std::string& Name)>;
TBorehole_Select_Window Set_Borehole_Select_Window(TBorehole_Select_Window Window);
