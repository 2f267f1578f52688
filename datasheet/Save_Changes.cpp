/*
 * Decides whether a document's changes are saved, asking only when its options call for it, and
 * reduces the dialog's answer to yes, no or cancel. Opts is also written to, so an answer can
 * silence later questions for the same document.
 */
#include "datasheet/Save_Changes.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

int Confirm_Save_Changes(const std::string& file_name, const std::string& what, int /*help_context*/,
                         TSaveOpts& Opts)
{
    const std::string bare = Extract_File_Name(file_name);
    // The folder is stripped first, so "work/untitled3.txt" counts as untitled.
    const bool untitled = bare.empty() || Starts_With_Text(bare, "untitled");
    if (untitled && (Opts & soSkipUntitled)) return mrNo;
    if (!untitled && !(Opts & soShowReminders)) return mrNo;

    const std::string target = untitled ? " to the untitled " + what
                                        : " to the " + what + "\r\n\r\n\"" + file_name + "\"";
    TTaskDialog dlg;
    dlg.Caption = "Save warning ...";
    dlg.Title = "Do you want to save changes" + target + "?";
    dlg.MainIcon = mtConfirmation;
    dlg.Buttons = {{mrYes, "&Yes", ""},
                   {mrNo, "&No", ""},
                   {mrYesToAll, "Yes, and do not remind me again", ""},
                   {mrNoToAll, "No, and do not remind me again", ""},
                   {mrCancel, "Cancel", ""}};
    dlg.DefaultButton = mrYes;
    dlg.BatchResult = mrNo;
    dlg.Execute();
    switch (dlg.ModalResult) {
    case mrYes: return mrYes;
    case mrNo: return mrNo;
    case mrYesToAll:
        Opts &= ~soShowReminders;
        return mrYes;
    case mrNoToAll:
        Opts &= ~soShowReminders;
        // The test for untitled files does not look at soShowReminders, so silencing them takes
        // this second flag.
        Opts |= soSkipUntitled;
        return mrNo;
    // Any other way of closing the dialog counts as cancel.
    default: return mrCancel;
    }
}
