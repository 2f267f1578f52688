/*
 * Asks whether modelling should go on without control points in the project area, and answers yes
 * at once while the stored option is off.
 */
#include "datasheet/DimensionsWarning.h"

#include "platform/Dialogs.h"
#include "settings/Settings.h"

bool Confirm_No_Points_In_Area()
{
    if (!Read_Opt_Bool("SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", false)) return true;
    TTaskDialog dlg;
    dlg.Caption = "WARNING!";
    dlg.Title = "THERE ARE NO CONTROL POINTS WITHIN THE PROJECT AREA.";
    dlg.Text = "Continue with modeling?";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbYes, mbCancel};
    dlg.DefaultButton = mrYes;
    dlg.VerificationText = "Do not show this warning in the future.*";
    dlg.FooterText =
        "* The warning comes back with NO_POINTS_IN_PROJECT_WINDOW_WARNING=1 in the [SYS] section of System.ini.";
    dlg.BatchResult = mrYes;  // unattended runs go on with the default answer
    dlg.Execute();
    // The tick is stored whichever button closed the dialog, so it also counts after Cancel; later
    // calls then return true without asking.
    if (dlg.VerificationChecked) Write_Opt_Bool(nullptr, "SYS", "NO_POINTS_IN_PROJECT_WINDOW_WARNING", false);
    return dlg.ModalResult == mrYes;
}
