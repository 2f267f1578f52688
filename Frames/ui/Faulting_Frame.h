#pragma once
// The "Faulting Options" page of every command that can use faults: up to six uses as check
// tabs on a left-tab page control (interpolating grids, contouring, interpolating solids, and
// drawing faults in 2D maps, 3D diagrams and section or profile panels). A tab shows only when
// the command allows that use; its image switches the use, and the frame itself reads and saves
// the six switches (not through its binder or its tabs' settings). The host page's caption
// follows at once: "Faulting (On)" or "Faulting (Off)", followed by "___". Main thread only.

#include "Frames/ui/Base_Frame.h"

#include <array>

class TFaulting_Frame : public TBase_Frame {
    Q_OBJECT
public:
    enum TUse { Grids, Contours, Solids, Display_Map, Display_3D, Display_Panel, Use_Count };

    explicit TFaulting_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;
    void PC1_On_Mouse_Down(int X, int Y);
    void Update_Tab_Caption();
    void Help_Click(QWidget* Sender);
    // "Faulting (On)" when a use that the command allows is on, else "Faulting (Off)".
    std::string Caption() const;

    TElPageControl* PC1 = nullptr;
    std::array<TElTabSheet*, Use_Count> Pages{};
    std::array<bool, Use_Count> Use{};
    std::array<bool, Use_Count> Show{};
    QWidget* Double_Gridding_Help = nullptr;

private:
    void Bind_Pages();
};

// Section and key of a use's switch ("GRIDDING" "FAULTED" ...).
void Faulting_Use_Setting(int Use, std::string& Section, std::string& Key);
