#pragma once
// The progress and message window. One non-modal instance, Devavu, carries the run's progress
// (message lines, a percentage gauge, Cancel, which raises the program-wide abort flag) and is
// the main ILogger; each modal message (warning, error, information, confirmation) is a fresh
// TDevavu with Continue, Halt, or Yes and No. Numbered messages take their title and
// description from the error table ("rock.err": a line "#<number> <title>", then the
// description up to a line beginning with "="). Shown and logged lines go to the run log.
//
// In batch mode no modal message opens: the line goes to the run log (errors are counted in
// batch_errors; errors and warnings reach the history as lines too), and the dialog service's
// own batch answers are logged there too. Tests answer the modal messages through the dialog
// service's scripted answers (the window is then a message question: caption, text, buttons).
// Main thread only; GetAborted may be called from any thread.
//
// This header is the window as the libraries see it: its run log, batch settings and message
// texts. The window itself (TDevavu) is in settings/ui/Devavu.h.

#include "platform/Dialogs.h"
#include "settings/LogFile.h"
#include "settings/Logger.h"
#include "settings/Text_Lines.h"

#include <memory>
#include <string>
#include <vector>

enum TBatchType { btLogError = 0, btShowError = 1 };

class TDevavu_Base : public ILogger {
public:
    std::string Error_File_Path;
    std::shared_ptr<TLogFile> Log_File;
    bool batch_mode = false;
    TBatchType batch_type = btLogError;
    int batch_errors = 0;
    bool Suppress = false;

    // Raises EDevavuAbort when the abort flag is set.
    void TestAborted();
    // "WARNING: " / "ERROR: " / "INFO: " + text + " (<number>)" to the run log.
    void Log_Message(TMsgDlgType message_type, const std::string& special_message, int message_number);
    void Log_Message(const std::string& Value);

    // A window for one modal message, sharing this one's run log and batch settings.
    virtual std::unique_ptr<TDevavu_Base> Create_Modal() = 0;
    virtual void Clear() = 0;
    // Fills the window for a message of the kind: icon, buttons, and the text or the error
    // table's entry of the number; errors are logged.
    virtual void Notify(TMsgDlgType message_type, const std::string& special_message, int message_number) = 0;
    // Adds a memo line and logs it (no classification).
    virtual void Say(const std::string& Value) = 0;
    // Shows the non-modal window with the hourglass and adds the line (not logged).
    virtual void Show_Line(const std::string& Text) = 0;
    // Shows the window modally (or asks the installed dialog responder) and returns the result.
    virtual TModalResult Show_Modal() = 0;

    // The memo's text as lines, and as one text.
    std::vector<std::string> Memo_Lines() const;
    virtual std::string Memo_Text() const = 0;
    virtual void Add_Memo_Line(const std::string& line) = 0;
    // The memo as a line list, for reports that mirror their text into it.
    virtual TLine_Mirror& Memo() = 0;
};

// The one non-modal window; null until Create_Devavu (settings/ui/Devavu.h) made it, and so
// in console programs, where the free procedures below only log or do nothing.
extern TDevavu_Base* Devavu;
void Free_Devavu();

void Devavu_Say(const std::string& Text);
void Devavu_Say_Fmt(const std::string& Format, TFormatArgs Args);
void Devavu_Log(const std::string& Text);
void Devavu_Log_Fmt(const std::string& Format, TFormatArgs Args);
inline void Devavu_Debug_Fmt(const std::string&, TFormatArgs) {}
void Devavu_Percent(double N, double Total);
TModalResult Devavu_Message(TMsgDlgType Kind, const std::string& Text, int Number);
// Cancel requests the abort; Halt asks whether to terminate the program, which then exits with
// a non-zero code.
void Devavu_Error(const std::string& Text, int Number);
void Devavu_Error_Number(int Number);
void Devavu_Error_Fmt(const std::string& Format, TFormatArgs Args);
// The modal error where the progress window exists; elsewhere (console programs, tests) only the
// line "Error: " + Text on the logger (Text that starts with "Error" as it is).
void Devavu_Error_Or_Log(const std::string& Text);
TModalResult Devavu_Info(const std::string& Text, int Number);
// Modal only while SYS WARNINGS_INTERRUPT (default true) is set; otherwise only logged.
void Devavu_Warning(const std::string& Text, int Number);
void Devavu_Warning_Number(int Number);
void Devavu_Warning_Fmt(const std::string& Format, TFormatArgs Args);
bool Devavu_Confirm(const std::string& Text, int Number);
bool Devavu_Confirm_Fmt(const std::string& Format, TFormatArgs Args);

// Shares of a whole progress reported by several workers (on the main thread).
void Progress_Parts_Init(int n);
void Progress_Part_Set(int index, int value, int total);
