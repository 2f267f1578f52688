#pragma once
// The warning the user can silence for good (an invalid total depth in a strip log, for one).
// Show_Warning_Message formats the message (Format_Args, the user's number format), writes
// caption + " - " + message to the run log (Current_Logger), and reads the Boolean option
// (Section, Key) with the default false: false logs only and answers true. Otherwise it asks the
// warning form:
//  - "Ignore & Continue": true; with "Do not show this message again." ticked it writes false to
//    the option (a plain settings write, no script line), so the next call shows nothing;
//  - "Halt (Terminate Program)" (or Escape): a confirmation with Cancel and Abort; Abort ends
//    the program at once with exit code 1, Cancel shows the same warning again;
//  - the window's close button: false, the option unchanged even with the box ticked.
// The form is the windows library's (Set_Warning_Message_Form, installed by Install_Compilers_UI).
// Without it, with a scripted responder, and always in batch mode, the warning is one question
// of the dialog service (a task dialog with the two buttons and the verification box) whose
// batch answer is "Ignore & Continue", written to the run log with the question. Main thread only.

#include "platform/Dialogs.h"
#include "settings/Format_Args.h"

#include <functional>
#include <string>

// What the form answers: mrOk (Ignore & Continue), mrAbort (Halt or Escape), anything else
// (mrCancel, mrNone) for the close button; Hide is the check box at closing.
struct TWarning_Form_Answer {
    TModalResult Result = mrNone;
    bool Hide = false;
};

// Shows the form modally with the caption and the message; called again for the same warning
// after Halt was cancelled.
using TWarning_Message_Form = std::function<TWarning_Form_Answer(const std::string& Caption, const std::string& Message)>;
// Installs the form; returns the one it replaces.
TWarning_Message_Form Set_Warning_Message_Form(TWarning_Message_Form Form);

// True: continue (the caller decides what that means), false: stop.
bool Show_Warning_Message(const std::string& Section, const std::string& Key, const std::string& Caption,
                          const std::string& Format, TFormatArgs Arguments);
