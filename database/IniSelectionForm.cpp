/*
 * Handles the choice of one settings file from a list, together with the replaceable hooks that
 * present it. The form keeps file names and selection flags in two parallel vectors; showing sets
 * the flags, closing turns them into the chosen name. The selection function tries the chooser
 * hook, then the unattended answer, then the window.
 */
#include "database/IniSelectionForm.h"

#include "core/Logged_File_Ops.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"

#include <cstdlib>

TINI_Selection_Form::TINI_Selection_Form(const std::string& folder, const std::vector<std::string>& files)
    : Folder(folder), Files(files), Selected(files.size(), false)
{
}

void TINI_Selection_Form::FormShow()
{
    // Assigning resizes the flags to the current file list as well as clearing them, which the
    // deletion below depends on.
    Selected.assign(Files.size(), false);
    for (size_t i = 0; i < Files.size(); ++i) Selected[i] = UpperCaseText(Files[i]) == "PROJECT.INI";
}

void TINI_Selection_Form::FormClose()
{
    Selected_File.clear();
    // There is no early exit, so with several flags set the last one wins; deletion picks its
    // entry the same way.
    for (size_t i = 0; i < Files.size(); ++i)
        if (Selected[i]) Selected_File = Files[i];
}

void TINI_Selection_Form::DeleteSelectedFile()
{
    int index = -1;
    for (size_t i = 0; i < Files.size(); ++i)
        if (Selected[i]) index = static_cast<int>(i);
    if (index < 0) return;
    const std::string path = Folder + "/" + Files[static_cast<size_t>(index)];
    if (Message_Dlg("Confirm deletion of \"" + path + "\" file.", mtConfirmation, mbYesNo) != mrYes) return;
    while (!Delete_File_Logged(path, "selected INI file")) {
        const TModalResult r = Message_Dlg("Unable to delete \"" + path + "\" file.", mtError, mbAbortRetryIgnore);
        if (r == mrAbort) std::exit(1);
        // Retry goes back to the loop condition, which attempts the deletion again.
        if (r == mrRetry) continue;
        return;   // Ignore (or anything else) keeps the entry
    }
    // Until FormShow rebuilds the flags, they are one longer than the list and those after the
    // erased entry belong to the wrong names.
    Files.erase(Files.begin() + index);
    FormShow();
}

TINI_Selection_Chooser& INI_Selection_Chooser()
{
    static TINI_Selection_Chooser chooser;
    return chooser;
}

TINI_Selection_Chooser& INI_Selection_Window()
{
    static TINI_Selection_Chooser window;
    return window;
}

THelp_Popup_Builder& Help_Popup_Builder()
{
    static THelp_Popup_Builder builder;
    return builder;
}

void Build_Help_Popup(void* owner, const std::vector<std::pair<std::string, std::string>>& items)
{
    // Without an installed builder the request is quietly dropped.
    if (Help_Popup_Builder()) Help_Popup_Builder()(owner, items);
}

std::string Select_INI_File(const std::string& Folder, const std::vector<std::string>& Files)
{
    TINI_Selection_Form form(Folder, Files);
    // The chooser is asked before batch mode is looked at, so it also decides in unattended runs.
    if (INI_Selection_Chooser()) return INI_Selection_Chooser()(form);
    if (Dialog_Batch_Mode() || !INI_Selection_Window() || !Dialog_Windows_Available()) {
        // Running show and close back to back yields the preselected entry, or an empty name when
        // no file is called "Project.ini".
        form.FormShow();
        form.FormClose();
        return form.Selected_File;
    }
    return INI_Selection_Window()(form);
}
