/*
 * Decides whether closing a document needs a save prompt, builds the question and turns the answer
 * into a modal result. The caller's option flags are both input and memory: No to All rewrites
 * them, which silences the prompt for the next document closed with the same flags.
 */
#include "settings/Save_Changes.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

bool Save_Changes_Untitled(const std::string& File_Name, TSaveOpts Opts)
{
    return Find_Text(Extract_File_Name(File_Name), "untitled") != std::string::npos &&
           !(Opts & soSkipUntitled);
}

std::string Save_Changes_Question(const std::string& File_Name, const std::string& Descriptor, bool Untitled)
{
    std::string detail;
    if (!Descriptor.empty()) detail = " to the " + std::string(Untitled ? "untitled " : "") + Descriptor;
    if (!Untitled) detail += "\n\n\"" + Replace_All(File_Name, "\"", "\"\"") + "\"";
    return "Do you want to save changes" + detail + "?";
}

int Confirm_Save_Changes(const std::string& File_Name, const std::string& Descriptor, int /*Help_Context*/,
                         TSaveOpts& Opts)
{
    const bool untitled = Save_Changes_Untitled(File_Name, Opts);
    // With soSkipUntitled set, an untitled name counts as titled here, so it too needs
    // soShowReminders to be asked about.
    if (!untitled && !(Opts & soShowReminders)) return mrNo;

    TDialogQuestion q;
    q.Kind = TDialogKind::dkMessage;
    q.DlgType = mtConfirmation;
    q.Caption = "Save warning ...";
    q.Text = Save_Changes_Question(File_Name, Descriptor, untitled);
    q.Buttons = (Opts & soShowAllOpt) ? TMsgDlgButtons{mbYes, mbNo, mbCancel, mbNoToAll} : mbYesNoCancel;
    q.DefaultResult = mrNo;
    q.BatchResult = mrNo;
    const TModalResult answer = Ask_Dialog(q).ModalResult;
    if (answer == mrNoToAll) {
        Opts &= ~static_cast<TSaveOpts>(soShowReminders);
        Opts |= soSkipUntitled;
        return mrNo;
    }
    // A dialog that ends without a result counts as No, not as Cancel.
    return answer == mrNone ? mrNo : answer;
}
