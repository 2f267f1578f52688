// The assembly of a command's options window: the shared pages its catalogue flags ask for,
// the notice panel, the "Data Columns" page and the pages the command's family declares.

#include "Frames/Command_Pages.h"
#include "Frames/Faulting_Caption.h"
#include "Frames/ui/Mother_Frame.h"
#include "commands/Command_Features.h"
#include "commands/dmCommand.h"
#include "platform/Dialogs.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/ui/Help_Panels.h"


namespace {

// Finds the settings section in which a command keeps its create-or-reuse model choice. Commands
// of one group share a section: 151 lies in 149 to 152 and 156 in 155 to 157, so both give
// COLOR_SOLID, while 153 matches neither range and falls through to the last return.
std::string Model_Source_Section(int c)
{
    if (c == 136) return "CAVE_SOLID";
    if ((c >= 149 && c <= 152) || (c >= 155 && c <= 157)) return "COLOR_SOLID";
    if (c == 193) return "DISCMOD";
    if (c == 220) return "FAULTMOD";
    if (c >= 232 && c <= 238) return "FRAC_SOLID";
    if (In_Int_Array(c, {339, 342, 343, 344, 346, 347, 350})) return "IDATA_0";
    if (In_Int_Array(c, {438, 440, 443, 446, 447, 448, 449, 450, 452, 453})) return "LITHOMOD";
    if (In_Int_Array(c, {505, 509, 510, 511, 513, 514, 518})) return "PDATA_0";
    if (In_Int_Array(c, {784, 786, 787, 788, 789, 790, 793})) return "TDATA_0";
    if (c == 825) return "VPANELS_2_SOLID";
    if (c == 1022) return "STRAT_SOLID";
    return "";
}

}  // namespace

// Both pages carry the same section and the same CREATE_NEW_SOLID key, so they stand for two
// answers to one stored question. Process calls this for a Model_Source entry.
void TMother_Frame::Add_Model_Source_Pages()
{
    const std::string section = Model_Source_Section(Command);
    Add("Create New Model", 2, section, "CREATE_NEW_SOLID", M_Solid_Create, "");
    Add("Use Existing Model", 2, section, "CREATE_NEW_SOLID", F_Input_File, "MODEL:Solid");
}

void TMother_Frame::Show_Special_Notice(const std::string& Resource_Name, int Width)
{
    Special_Notice = Resource_Name;
    Special_Panel->setFixedWidth(Width);
    Add_Help_Image_Panel(Resource_Name, Special_Panel, true);
}

// Resets the window's state, decides which shared tabs show, then adds the family's pages, and
// clears Loading as the last step once everything is in place.
void TMother_Frame::Process()
{
    const std::string name = Command_Section_Name(Command);
    Create_INI_Backup();
    Frame_List = &Window;
    Sheet_Initialized.fill(false);

    bool flags[9] = {};
    // The flags come back by position, so the names read out of the array just below must keep the
    // order of these arguments.
    Command_Frame_Flags(Command, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7], flags[8]);
    const bool spatial = flags[0], strat = flags[1], time = flags[2], log2d = flags[3], log3d = flags[4],
               section = flags[5], prosect = flags[6], profile = flags[7], fence = flags[8];
    const bool faulting = Command_Has_Faulting_Page(Command);
    const bool any = spatial || strat || time || log2d || log3d || section || prosect || profile || fence || faulting;
    Sheets[ms_Main]->SetTabVisible(any);
    Sheets[ms_Spatial_Filter]->SetTabVisible(spatial);
    Sheets[ms_Time_Filter]->SetTabVisible(time);
    Sheets[ms_Strat_Rules]->SetTabVisible(strat);
    Sheets[ms_Log_2D]->SetTabVisible(log2d);
    Sheets[ms_Log_3D]->SetTabVisible(log3d);
    Sheets[ms_FenceLoc]->SetTabVisible(fence);
    Sheets[ms_SecLoc]->SetTabVisible(section);
    Sheets[ms_ProLoc]->SetTabVisible(profile);
    Sheets[ms_ProSect]->SetTabVisible(prosect);
    // Needs a fence, section, profile or prosect page and also the command's consent; a command
    // with only the log flags never shows the map.
    Sheets[ms_LocMap]->SetTabVisible((fence || section || profile || prosect) && Command_Allows_Location_Map_Page(Command));
    Sheets[ms_Faulting]->SetTabVisible(faulting);
    Sheets[ms_Faulting]->SetCaption(Faulting_Caption(Command) + "___");
    PC->SetActivePage(Sheets[ms_Main]);
    if (Command == 1090) Add_Help_Button();
    Create_Page_Control(Main_Content);
    if (Command_Has_Terrain_Notice(Command)) {
        Show_Special_Notice("GOOGLE_EARTH_TERRAIN_NOTICE_01", 180);
    } else {
        Special_Panel->hide();
        // Handle 1 sits between the splitter's first two widgets, so hiding it with the panel
        // leaves no loose grip to drag.
        Special_Splitter->handle(1)->hide();
    }
    if (Command_Has_Data_Columns(Command)) Add("Data Columns", 0, "", "", F_Column, "");

    if (const TCommand_Pages_Row* row = Command_Pages_Of(Command)) {
        for (const TPage_Entry& e : row->Entries) {
            // An Omit_Off entry is used only while OmitInputFile is false and an Omit_On entry
            // only while it is true; other entries pass both tests.
            if (e.Condition == TOmit_Condition::Omit_Off && OmitInputFile) continue;
            if (e.Condition == TOmit_Condition::Omit_On && !OmitInputFile) continue;
            const std::string primary = e.Command_Section ? name : e.Primary;
            const std::string parameter = e.Own_Parameter ? Parameter_1 : e.Parameter;
            switch (e.Kind) {
            case TPage_Entry_Kind::Page:
                // The first character decides: an empty Tab_Key means a fixed Tab_Type. The
                // pointer is read unchecked, so entries need an empty string here, not null.
                if (*e.Tab_Key)
                    Add_Switched_Page(e.Title, primary, e.Tab_Key, e.Secondary, static_cast<TFrame_Type>(e.Frame), parameter);
                else
                    Add(e.Title, e.Tab_Type, primary, e.Secondary, static_cast<TFrame_Type>(e.Frame), parameter);
                break;
            case TPage_Entry_Kind::Manifold_Page:
                // Frame is one number with two readings: a TManifold here, a TFrame_Type for a
                // Page entry. Kind says which applies.
                Add(e.Title, e.Tab_Type, primary, e.Secondary, static_cast<TManifold>(e.Frame), parameter);
                break;
            case TPage_Entry_Kind::Model_Source: Add_Model_Source_Pages(); break;
            case TPage_Entry_Kind::Method: Add_Option_Set(e.Method); break;
            }
        }
    } else {
        // An unknown command only gets a message; the closing steps below still run.
        Message_Dlg("Error: Command not recognized by MotherFrame: " + name, mtError, {mbOK});
    }
    if (Devavu) Devavu->Hides();
    Adjust_Page_Control();
    if (Current_Logger) Current_Logger->Hide_Gauges();
    Loading = false;
}
