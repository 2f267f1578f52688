/*
 * Asks for a fault's name and, for the 3D command, two elevations in turn, storing each answer as
 * soon as it is accepted. A Cancel at a later question returns false but leaves the earlier
 * answers in the settings.
 */
#include "commands/Fault_Dialogs.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <string>

namespace {

// An elevation asked until it reads as a number; false on Cancel.
bool Ask_Elevation(const std::string& Caption, const std::string& Prompt, const std::string& Key)
{
    // Set once before the loop, so a rejected entry comes back for correction instead of the
    // stored value.
    std::string text = Float_To_Number_Text(Read_Opt_Float("FAULTS", Key, 0.0), 2, User_Format);
    for (;;) {
        if (!Input_Query(Caption, Prompt, text)) return false;
        double v = 0;
        if (Try_Text_To_Float(text, v)) {
            Write_Opt_Double(nullptr, "FAULTS", Key, v);
            return true;
        }
        Message_Dlg("'" + text + "' is not a valid number.", mtError, {mbOK});
    }
}

}  // namespace

bool Run_Fault_Properties_Dialog(int Command)
{
    if (Command != 954 && Command != 962) return false;
    const std::string caption = Command == 954 ? "2D Fault Properties" : "3D Fault Properties";
    std::string name = Read_Opt_String("SCRATCH", "FAULT_NAME", "");
    if (!Input_Query(caption, "Fault Name:", name)) return false;
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", name);
    // A Cancel at the minimum skips the question for the maximum.
    if (Command == 962)
        return Ask_Elevation(caption, "Minimum Elevation:", "MIN") && Ask_Elevation(caption, "Maximum Elevation:", "MAX");
    return true;
}
