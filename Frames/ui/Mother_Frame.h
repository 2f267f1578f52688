#pragma once
// The top option frame of every command window (F_Mother): an outer page control with the main
// page and eleven shared pages (spatial and time filters, stratigraphy rules, 2D and 3D log
// design, fence, section, profile and projected-section locations, location map, faulting).
// Process (Mother_Frame_Process.cpp) assembles the window from the command's catalogue flags
// and the pages its family declares (Frames/Command_Pages.h); a shared page is filled with its
// TMother_SubFrame on its first show after assembly. Three shared tabs carry a tick image bound
// to a setting.
//
// Cancel: Create_INI_Backup keeps both settings files' text and from then on watches the store;
// Restore_INI_Backup puts back, from the backup, only the keys written or created while the
// window was open (removing those the backup lacked) and keeps SYS SHOW_HELP as it is now, so
// what other windows or runs wrote meanwhile survives. Main thread only.

#include "Frames/ui/Base_Frame.h"

#include <QSplitter>

#include <array>
#include <set>

class TPanel;
class TBitBtn;
class QToolButton;

enum TMother_Sheet {
    ms_Main, ms_Spatial_Filter, ms_Time_Filter, ms_Strat_Rules, ms_Log_2D, ms_Log_3D, ms_FenceLoc, ms_SecLoc,
    ms_ProLoc, ms_ProSect, ms_LocMap, ms_Faulting, ms_Count
};

class TMother_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TMother_Frame(QWidget* AOwner);
    ~TMother_Frame() override;

    void Process() override;
    void Save() override;
    void Create_INI_Backup();
    void Restore_INI_Backup();
    // A key of the backup written since Create_INI_Backup holds another value now, or went.
    bool Settings_Changed() const;
    void Toggle(TElTabSheet* Sheet);
    void PC_OnMouseDown(int X, int Y);
    void PC_OnDrawTab(QPainter& Painter, int TabIndex, const QRect& Rect, bool Active);
    void Add_Help_Button();
    void Help_Button_Click();
    void Show_Special_Notice(const std::string& Resource_Name, int Width);
    void Add_Model_Source_Pages();

    // The label painted on a sheet's tab ("Spatial Filter", "Faulting (On)").
    std::string Tab_Label(int Sheet) const;
    // The image painted on a sheet's tab; -1 for none.
    int Tab_Image(int Sheet) const;
    TElTabSheet* Sheet(int Index) const { return Sheets[static_cast<std::size_t>(Index)]; }
    // The frame types of this window that had no class, in order of first meeting.
    const std::vector<std::string>& Unbuilt_Frames() const { return Window.Unbuilt; }
    // For hosts that must record every setting (BuildAllPages, then Save): empty when every
    // frame of the window is built, else "Error: Frames not built yet: F_Column, ...".
    std::string Unbuilt_Frames_Message() const;
    // Also the shared sheets (faulting, spatial filter ...), which build their frames only when shown.
    void BuildAllPages() override;
    bool Initialized(int Sheet) const { return Sheet_Initialized[static_cast<std::size_t>(Sheet)]; }

    TElPageControl* PC = nullptr;
    std::array<TElTabSheet*, ms_Count> Sheets{};
    TPanel* Special_Panel = nullptr;
    QSplitter* Special_Splitter = nullptr;
    QWidget* Main_Content = nullptr;
    TPanel* Speedbar = nullptr;
    TBitBtn* Continue_Button = nullptr;
    TBitBtn* Cancel_Button = nullptr;
    TPanel* Help_Button_Panel = nullptr;
    QToolButton* Help_Button = nullptr;
    bool Loading = true;
    std::array<bool, ms_Count> Sheet_Initialized{};
    std::vector<std::string> System_INI_Backup;
    std::vector<std::string> Project_INI_Backup;
    // The window's frame list, handed to every frame below.
    TFrame_Window Window;
    // What the notice panel was given (Show_Special_Notice).
    std::string Special_Notice;

private:
    void Stop_Watching();
    int fWatch = 0;
    std::set<std::pair<std::string, std::string>> fWritten;
};

class TMother_SubFrame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TMother_SubFrame(QWidget* AOwner);
    void Process() override;
    void UpdateProfile();

    QWidget* Main_Panel = nullptr;
    TPanel* Help_Panel = nullptr;
    QGroupBox* Main_Group = nullptr;
    std::string Help_Address;
    std::string Help_Title;
};

// The sheet's tick setting for the three check-able shared sheets; false otherwise.
bool Mother_Sheet_Tick_Setting(int Sheet, std::string& Section, std::string& Key);
