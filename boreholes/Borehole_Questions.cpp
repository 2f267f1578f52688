#include "boreholes/Borehole_Questions.h"

#include "core/TextHelpers.h"
#include "settings/Devavu2.h"

#include <utility>

namespace {

bool use_task_dialogs = true;
bool apply_to_all = false;
TBorehole_Select_Window select_window;

constexpr TModalResult kCreateNew = 101, kSkip = 102, kReplace = 103;

}  // namespace

void Set_Use_Task_Dialogs(bool Use) { use_task_dialogs = Use; }
bool Use_Task_Dialogs() { return use_task_dialogs; }

bool Apply_To_All_Flag() { return apply_to_all; }
void Reset_Apply_To_All_Flag() { apply_to_all = false; }
void ToggleVerification() { apply_to_all = !apply_to_all; }

TBorehole_Select_Window Set_Borehole_Select_Window(TBorehole_Select_Window Window)
{
    return std::exchange(select_window, std::move(Window));
}

std::string Yes_No_Remember_Html(const std::string& Title, const std::string& Text, const std::string& YesCaption,
                                 const std::string& YesHint, const std::string& NoHint)
{
    const std::string indent = "&#160;&#160;&#160;";
    return "<p><font color=\"blue\" size=\"1\">" + XML_Escape(Title) + "</font></p>" + "<p>" + XML_Escape(Text) + "</p>" +
           "<br><hr><br>" + "<p><font size=\"0\">Would you like to <b>" + XML_Escape(YesCaption) + "</b>?</font></p>" + "<p>" +
           indent + "Click <b>Yes</b> to " + XML_Escape(YesHint) + " or</p>" + "<p>" + indent + "Click <b>No</b> to " +
           XML_Escape(NoHint) + "</p>";
}

TModalResult Ask_Yes_No_Remember(const std::string& Title, const std::string& Caption, const std::string& Text,
                                 const std::string& YesCaption, const std::string& YesHint, const std::string& NoCaption,
                                 const std::string& NoHint, const std::string& VerificationText, bool& AskAgain,
                                 bool WithCancel)
{
    if (!use_task_dialogs) {
        const TModalResult r = Show_Html_Message(Yes_No_Remember_Html(Title, Text, YesCaption, YesHint, NoHint), mtConfirmation);
        return r < 0 ? mrNone : r;
    }
    TTaskDialog t;
    t.Title = Title;
    t.Caption = Caption;
    t.Text = Text;
    t.MainIcon = mtWarning;
    t.CommandLinks = true;
    if (WithCancel) t.CommonButtons = {mbCancel};
    t.Buttons = {{mrYes, YesCaption, YesHint}, {mrNo, NoCaption, NoHint}};
    const bool asked = AskAgain;
    if (asked) t.VerificationText = VerificationText.empty() ? "Remember my choice" : VerificationText;
    t.Execute();
    if (asked) AskAgain = !t.VerificationChecked;
    return t.ModalResult;
}

int Ask_Borehole_Overwrite(const std::string& Name, bool& ApplyToAll)
{
    Reset_Apply_To_All_Flag();
    if (!use_task_dialogs && select_window) {
        const TModalResult r = select_window(Name);
        ApplyToAll = apply_to_all;
        return r == mrAbort ? 1 : r == mrRetry ? 2 : r == mrIgnore ? 3 : 0;
    }
    TTaskDialog t;
    t.Buttons = {{kCreateNew, "Create New Record", "Create a new borehole record with a different name, other data may not import"},
                 {kSkip, "Skip this Record", "Skip the import for this borehole, leave the existing borehole alone"},
                 {kReplace, "Replace Existing Record", "Delete this borehole and replace it with the import data"}};
    t.CommandLinks = true;
    t.Caption = "Borehole Overwrite Options";
    t.MainIcon = mtWarning;
    t.Title = "The Borehole already exists";
    t.Text = "Borehole: " + Name;
    t.ExpandButtonCaption = "More details";
    t.ExpandedText = "Use the Borehole Overwrite Options to tell the program what to do when a borehole with this name "
                     "already exists in the Vantrel project database for this borehole.";
    t.VerificationText = "Do the above for any remaining duplicates";
    t.VerificationChecked = false;
    t.Execute();
    // Each click of the box inverts the flag: its state at closing is the flag.
    if (t.VerificationChecked) ToggleVerification();
    ApplyToAll = apply_to_all;
    switch (t.ModalResult) {
    case kCreateNew: return 1;
    case kSkip: return 2;
    case kReplace: return 3;
    default: return 0;
    }
}
