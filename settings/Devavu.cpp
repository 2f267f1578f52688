/*
 * Routes messages, warnings, errors and progress to the message window, the run log and the
 * current logger. Modal messages pass through Devavu_Message, which asks the non-modal Devavu for
 * a separate window, or in batch mode mostly logs the text and returns at once. Devavu_Error turns
 * the user's answer into the abort flag or the end of the program, and TestAborted raises that
 * flag as an exception where the running work calls it. Devavu must therefore exist before a modal
 * message, while the plain say, log and percent calls do nothing without it.
 */
#include "settings/Devavu.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <cstdlib>

TDevavu_Base* Devavu = nullptr;

namespace {

// The latest value of each worker, indexed by part; Progress_Parts_Init sets the size and clears
// it.
std::vector<int> progress_parts;

TDevavu_Base& The_Devavu()
{
    if (!Devavu) throw EInvalidOperation("The Devavu non-modal dialog must be created before calling any modal dialogs.");
    return *Devavu;
}

// Nobody reads the message window of a batch run: its errors and warnings join the history
// (and so standard error) as lines, besides the run log.
void Batch_History_Line(TMsgDlgType Kind, const std::string& Text, int Number)
{
    // When Devavu itself is the current logger the line is dropped, since the history meant here
    // is that of another logger.
    if ((Kind != mtError && Kind != mtWarning) || !Current_Logger || Current_Logger == Devavu) return;
    std::string line = Text.empty() ? "message " + std::to_string(Number) + " of the error table" : Text;
    const TMessageKind kind = Classify_Message_Line(line);
    // The prefix is added only when the line would not already be classified as its kind, which
    // avoids a doubled "Error: ".
    if (Kind == mtError && kind != mkError) line = "Error: " + line;
    if (Kind == mtWarning && kind != mkWarning) line = "Warning: " + line;
    Current_Logger->Add(line);
}

} // namespace

void TDevavu_Base::TestAborted()
{
    if (Global_Abort_Requested()) throw EDevavuAbort();
}

void TDevavu_Base::Log_Message(TMsgDlgType message_type, const std::string& special_message, int message_number)
{
    const char* prefix = message_type == mtWarning       ? "WARNING: "
                         : message_type == mtError       ? "ERROR: "
                         : message_type == mtInformation ? "INFO: "
                                                         : "";
    // A warning "Disk full" with number 12 becomes "WARNING: Disk full (12)"; zero or a negative
    // number adds no suffix.
    const std::string suffix = message_number > 0 ? " (" + std::to_string(message_number) + ")" : std::string();
    Log_Message(prefix + special_message + suffix);
}

void TDevavu_Base::Log_Message(const std::string& Value)
{
    if (Log_File) Log_File->Log_Message(Value);
}

std::vector<std::string> TDevavu_Base::Memo_Lines() const { return Split_Text_Lines(Memo_Text()); }

void Free_Devavu()
{
    if (!Devavu) return;
    // The sink is detached before the window goes, and the global is cleared before the delete, so
    // code that runs during destruction finds no Devavu instead of a half-destroyed one.
    Set_Dialog_Log_Sink(nullptr);
    TDevavu_Base* d = Devavu;
    Devavu = nullptr;
    delete d;
}

// ---- free procedures ----

void Devavu_Say(const std::string& Text)
{
    // Suppress silences the run log as well as the window; Devavu_Log does not look at it.
    if (!Devavu || Devavu->Suppress) return;
    Devavu->Show_Line(Text);
    Devavu->Log_Message(Text);
}

void Devavu_Say_Fmt(const std::string& Format, TFormatArgs Args) { Devavu_Say(Format_Args(Format, Args)); }

void Devavu_Log(const std::string& Text)
{
    if (Devavu) Devavu->Log_Message(Text);
}

void Devavu_Log_Fmt(const std::string& Format, TFormatArgs Args) { Devavu_Log(Format_Args(Format, Args)); }

void Devavu_Percent(double N, double Total)
{
    if (Devavu) Devavu->Percent(N, Total);
}

TModalResult Devavu_Message(TMsgDlgType Kind, const std::string& Text, int Number)
{
    std::unique_ptr<TDevavu_Base> w = The_Devavu().Create_Modal();
    if (w->batch_mode) {
        // Counted on the lasting Devavu, because the modal instance is destroyed on return.
        if (Kind == mtError) ++Devavu->batch_errors;
        // With btShowError an error is counted and then still shown below; every other batch
        // message ends here.
        if (!(Kind == mtError && w->batch_type == btShowError)) {
            w->Log_Message(Kind, Text, Number);
            Batch_History_Line(Kind, Text, Number);
            // mrNone is no button's answer: Devavu_Error then requests no abort, and
            // Devavu_Confirm returns false, so a batch run takes each confirmation as No.
            return mrNone;
        }
    }
    w->Notify(Kind, Text, Number);
    return w->Show_Modal();
}

void Devavu_Error(const std::string& Text, int Number)
{
    const TModalResult r = Devavu_Message(mtError, Text, Number);
    if (r == mrCancel) {
        // This only sets the flag; the caller carries on until something tests it.
        Devavu->SetAborted(true);
    } else if (r == mrAbort) {
        const TModalResult answer =
            Message_Dlg("Abort should only be used when there is no other way to close the program.\n\n"
                        "Do you want to cancel the current process or terminate " +
                            Program_Base_Name() + "?",
                        mtConfirmation, {mbCancel, mbAbort});
        if (answer == mrAbort) {
            // Logged before the exit, since _Exit ends the process without running destructors or
            // exit handlers.
            Devavu->Log_Message(mtError, "Program terminated by the user (Halt).", 0);
            std::_Exit(EXIT_FAILURE);
        }
        // Any answer but Abort to the second question cancels the current process only.
        Devavu->SetAborted(true);
    }
}

void Devavu_Error_Number(int Number) { Devavu_Error("", Number); }

void Devavu_Error_Or_Log(const std::string& Text)
{
    // Devavu_Error would throw without the window, so the text goes to the logger instead.
    if (Devavu)
        Devavu_Error(Text, 0);
    else
        Current_Logger->Add(Starts_With_Text(Text, "Error") ? Text : "Error: " + Text);
}

void Devavu_Error_Fmt(const std::string& Format, TFormatArgs Args) { Devavu_Error(Format_Args(Format, Args), 0); }

TModalResult Devavu_Info(const std::string& Text, int Number) { return Devavu_Message(mtInformation, Text, Number); }

void Devavu_Warning(const std::string& Text, int Number)
{
    if (Read_Opt_Bool("SYS", "WARNINGS_INTERRUPT", true))
        Devavu_Message(mtWarning, Text, Number);
    else {
        // This path bypasses Devavu_Message, so it repeats the batch history line itself. It still
        // needs the window and throws without it.
        The_Devavu().Log_Message(mtWarning, Text, Number);
        if (Devavu->batch_mode) Batch_History_Line(mtWarning, Text, Number);
    }
}

void Devavu_Warning_Number(int Number) { Devavu_Warning("", Number); }

void Devavu_Warning_Fmt(const std::string& Format, TFormatArgs Args) { Devavu_Warning(Format_Args(Format, Args), 0); }

bool Devavu_Confirm(const std::string& Text, int Number) { return Devavu_Message(mtConfirmation, Text, Number) == mrYes; }

bool Devavu_Confirm_Fmt(const std::string& Format, TFormatArgs Args) { return Devavu_Confirm(Format_Args(Format, Args), 0); }

void Progress_Parts_Init(int n) { progress_parts.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0); }

// Replaces the part's value and reports the sum of all parts against the total of the whole work,
// not of one part. Parts at 10, 20 and 30 with total 100 report 60 of 100; setting the first to 15
// then reports 65. An index outside the initialised range is ignored.
void Progress_Part_Set(int index, int value, int total)
{
    if (index < 0 || index >= static_cast<int>(progress_parts.size())) return;
    progress_parts[static_cast<std::size_t>(index)] = value;
    long long sum = 0;
    for (int v : progress_parts) sum += v;
    Current_Logger->Percent(static_cast<double>(sum), total);
}
