/*
 * Puts two questions to the user through Ask_Dialog, what to do with an existing file and a plain
 * two-way choice, and holds the maker of the duplicate-borehole question. The maker sits in one
 * function-local variable that Set_Overwrite_Options_Maker fills and New_Overwrite_Options calls,
 * so it has to be installed before a run first needs the question.
 */
#include "import/tabular/Overwrite_Options.h"

#include "core/File_Paths.h"
#include "import/tabular/Input_Block.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {
TOverwrite_Options_Maker& Maker()
{
    static TOverwrite_Options_Maker maker;
    return maker;
}
}  // namespace

TOverwrite_Options_Maker Set_Overwrite_Options_Maker(TOverwrite_Options_Maker Value)
{
    // After the swap Value holds the former maker, so the caller can install it again later.
    std::swap(Maker(), Value);
    return Value;
}

std::unique_ptr<TOverwrite_Options> New_Overwrite_Options(TFDConnection& Connection)
{
    if (!Maker()) throw EImportException("The duplicate-borehole dialog is not built yet");
    return Maker()(Connection);
}

void Ask_Overwrite_File(const std::string& FileName, int& Choice, bool& Repeat)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = mtConfirmation;
    q.Caption = "Overwrite Options";
    q.Title = "This file exists.  What do you wish to do?";
    q.Text = "The file \"" + Extract_File_Name(FileName) + "\" already exists in the project folder.";
    q.CustomButtons = {{201, "Skip this file", ""}, {202, "Create a new file", ""}, {203, "Overwrite this file", ""}};
    q.CommandLinks = true;
    // Choice 0 to 2 becomes button 201 to 203; a Choice of 5 is clamped to 2 and gives 203.
    q.DefaultResult = 201 + std::clamp(Choice, 0, 2);
    q.BatchResult = q.DefaultResult;
    q.VerificationText = "Repeat this action for all files.";
    q.VerificationChecked = Repeat;
    const TDialogAnswer a = Ask_Dialog(q);
    // Another result, such as closing the dialog, must not reach the subtraction below.
    if (a.ModalResult < 201 || a.ModalResult > 203) return;
    Choice = a.ModalResult - 201;
    Repeat = a.VerificationChecked;
}

bool Confirm_Task_Dialog(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                         const std::string& NoCaption)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = mtConfirmation;
    q.Caption = Caption;
    q.Title = Caption;
    q.Text = Text;
    q.CustomButtons = {{mrYes, YesCaption, ""}, {mrNo, NoCaption, ""}};
    q.CommandLinks = true;
    q.DefaultResult = mrYes;
    q.BatchResult = mrNo;
    return Ask_Dialog(q).ModalResult == mrYes;
}
