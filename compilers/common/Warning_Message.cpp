/*
 * Logs a warning, asks the user about it unless its option is off, and turns the answer into
 * continue or stop. The text is formatted and logged before the option is read, so a silenced
 * warning still reaches the log. The question goes to the installed form or to the dialog service;
 * both give back the same answer type, which lets the loop treat them alike.
 */
#include "compilers/common/Warning_Message.h"

#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cstdlib>

namespace {

TWarning_Message_Form& Installed_Form()
{
    // A local static is built on first use, so the form can be installed whatever the order in
    // which other globals are set up.
    static TWarning_Message_Form form;
    return form;
}

constexpr const char* kHideText = "Do not show this message again.";

// The warning as one question of the dialog service: the answer of batch runs and scripted tests.
TWarning_Form_Answer Ask_Through_Dialog_Service(const std::string& Caption, const std::string& Message)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = mtWarning;
    q.Caption = Caption;
    q.Text = Message;
    q.CustomButtons = {{mrOk, "Ignore && Continue", ""}, {mrAbort, "Halt (Terminate Program)", ""}};
    q.DefaultResult = mrOk;
    q.VerificationText = kHideText;
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    return {a.ModalResult, a.VerificationChecked};
}

TWarning_Form_Answer Ask_Form(const std::string& Caption, const std::string& Message)
{
    const TWarning_Message_Form& form = Installed_Form();
    // DNA may be null, so its batch mode is asked only when it exists.
    const bool window = form && !Dialog_Batch_Mode() && !(DNA && DNA->Batch_Mode()) && !Dialog_Responder() &&
                        Dialog_Windows_Available();
    return window ? form(Caption, Message) : Ask_Through_Dialog_Service(Caption, Message);
}

std::string Main_Window_Caption() { return DNA ? "Vantrel " + DNA->Vantrel_Exe_Version() : std::string("Vantrel"); }

// Abort ends the program; Cancel goes back to the warning.
bool Confirm_Halt()
{
    const std::string text = "Abort should only be used when there is no other way to close the program.\r\n\r\n"
                             "Do you want to cancel the current process or terminate " +
                             Main_Window_Caption() + "?";
    return Message_Dlg(text, mtConfirmation, TMsgDlgButtons{mbCancel, mbAbort}) == mrAbort;
}

}  // namespace

TWarning_Message_Form Set_Warning_Message_Form(TWarning_Message_Form Form)
{
    // The old form is moved out before the new one takes its place, so a caller can put it back
    // later.
    TWarning_Message_Form old = std::move(Installed_Form());
    Installed_Form() = std::move(Form);
    return old;
}

bool Show_Warning_Message(const std::string& Section, const std::string& Key, const std::string& Caption,
                          const std::string& Format, TFormatArgs Arguments)
{
    const std::string message = Format_Args(Format, Arguments);
    Current_Logger->Add(Caption + " - " + message);
    if (!Read_Opt_Bool(Section, Key, false)) return true;
    TWarning_Form_Answer answer;
    for (;;) {
        // Each round replaces the answer, so only the check box of the last showing counts.
        answer = Ask_Form(Caption, message);
        if (answer.Result != mrAbort) break;
        // The user asked to end the program: a failure, so whatever started it sees one.
        if (Confirm_Halt()) std::exit(1);
    }
    // Tested before Hide, so a closed window never writes the option.
    if (answer.Result != mrOk) return false;
    if (answer.Hide) Write_Opt_Bool(nullptr, Section, Key, false);
    return true;
}
