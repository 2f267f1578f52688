#pragma once
// The base of every option frame. A frame lies on a parent control, knows its frame type, the
// command number, the datasheet, the (section, key) handed down by the page that hosts it, one
// free parameter and the command's script-line list. Initialize creates its binder
// (TMenu_Manager), runs the class's Process (bindings, pages, sub-frames) and attaches it to the
// program-wide alerter. A frame may own a page master with left tabs; each page is registered
// with a frame type or a manifold layout and gets its frame only when first shown
// (Build_Page), named "Frame_0", "Frame_1" ... in order of first display.
//
// Frames are made from the frame-class table (Frames/Frame_Registry.h). A valid type that no
// family registered yet gets a placeholder frame that says in the page which page is not
// available yet, binds and saves nothing, and is noted once per window in the run log (not in
// the history: opening or cancelling a window is no error); the window's list of such types is
// Unbuilt (in order of first meeting). F_More_Info or a
// value outside the enumeration is a programming error: a message, and no frame.
//
// Every frame of a window is listed in its TFrame_Window (weak references: a frame freed before
// Save is skipped). Save writes the frame's bindings and its tab states; the top frame saves
// the list. Main thread only.

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Types.h"
#include "Frames/ui/Menu_Manager.h"
#include "Frames/ui/Page_Master.h"
#include "core/Alerter.h"
#include "core/TypeDefs.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBase_Frame;
class TComboBox;
class TSuperGrid;
class TPanel;

// What one options window shares: its frames, in order of creation, and the frame types that
// had no class ("F_Column", "F_Manifold (M_Grid_Create)").
struct TFrame_Window {
    std::vector<QPointer<TBase_Frame>> Frames;
    std::vector<std::string> Unbuilt;
    // The frames still alive, in list order.
    std::vector<TBase_Frame*> Live_Frames() const;
};

struct TFrame_Page_Info {
    TFrame_Type Frame_Type = F_Empty;
    TManifold Manifold = TManifold(0);
    std::string Parameter_1;
    bool Is_Manifold = false;
    std::string Primary;
    std::string Secondary;
    int Page_Type = 0;
    QPointer<TBase_Frame> Frame_Obj;
    bool Loaded = false;
};

// The stand-by gauge step of BuildAllPages: one call per page visited. The launcher's window
// installs it; without it no gauge moves.
using TStandby_Step = std::function<void()>;
TStandby_Step& Pseudo_Standby_Step_Hook();
void Pseudo_Standby_Step();

class TBase_Frame : public QFrame, public Alerter::IObserver {
    Q_OBJECT
public:
    explicit TBase_Frame(QWidget* AOwner);
    ~TBase_Frame() override;

    void Initialize(QWidget* A_Parent, TFrame_Type A_Frame_Type, int A_Command, TSuperGrid* A_SuperGrid,
                    const std::string& A_Parameter_1, TScript_List* A_Kvcl_List);
    virtual void Process() {}
    virtual void Save();
    virtual void UpdateDataCols() {}
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

    void Create_Page_Control(QWidget* Page_Parent);
    void Add(const std::string& Tab_Title, int Tab_Type, const std::string& A_Primary, const std::string& A_Secondary,
             TFrame_Type A_Frame_Type, const std::string& Parameter_1);
    void Add(const std::string& Tab_Title, int Tab_Type, const std::string& A_Primary, const std::string& A_Secondary,
             TManifold A_Manifold, const std::string& Parameter_1);
    // A check tab whose switch is Tab_Key while its frame binds Frame_Key (a file name) in the
    // same section, so the tab's 0/1 never lands on the frame's value.
    void Add_Switched_Page(const std::string& Tab_Title, const std::string& A_Primary, const std::string& Tab_Key,
                           const std::string& Frame_Key, TFrame_Type A_Frame_Type, const std::string& Parameter_1);
    void Adjust_Page_Control();
    virtual void BuildAllPages();
    TBase_Frame* Insert_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, const std::string& A_Parameter_1);
    TBase_Frame* Insert_Frame(QWidget* A_Parent, TManifold A_Manifold, const std::string& A_Parameter_1);
    void LoadColumnData(TComboBox* Column);
    // Notes a part of the window that is not built (Name into Frame_List's Unbuilt, Run_Log_Line
    // into the run log), once per window; true the first time.
    bool Note_Unbuilt(const std::string& Name, const std::string& Run_Log_Line);
    void LoadColumnData(TComboBox* Column, const std::vector<std::string>& Names);
    void Command_Error();
    void Parameter_Error();
    void Suspend_Dunmarl();
    void Resume_Dunmarl();

    // ---- option sets ----
    void Add_3D_Options();
    void Add_Chart_Options();
    void Add_Fence_Options();
    void Add_Fault_Display_Options();
    void Add_G_Filter(const std::string& Param_1);
    void Add_Grid_Display_Options();
    void Add_KMZ_Options();
    void Add_Ledger_Options();
    void Add_LocMap_Options();
    void Add_Map_Options();
    void Add_Slice_Options();
    void Add_Slice_Preamble();
    void Add_Solid_Display_Options();
    // The option set a page table names.
    void Add_Option_Set(TPage_Method Method);

    TBase_Frame* Create_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, const std::string& Primary,
                              const std::string& Secondary, const std::string& A_Parameter_1);
    TBase_Frame* Create_Manifold_Frame(QWidget* A_Parent, TManifold A_Manifold, const std::string& Primary,
                                       const std::string& Secondary, const std::string& A_Parameter_1);
    void Build_Page(int Index);
    void Page_Changed(int Index);
    TBase_Frame* Page_Frame_Of_Type(TFrame_Type Frame_Type);
    TBase_Frame* Owner_Page_Frame_Of_Type(TFrame_Type Frame_Type);
    TFrame_Page_Info* Own_Page_Info();
    static bool Pages_Enabled(const QWidget* Control);
    static void Show_Pages(QWidget* Control);
    TLayerTrackType Strat_Track_Type() const;

    TPanel* Frame_Name_Panel = nullptr;
    TFrame_Type Frame_Type = F_Empty;
    int Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    std::string Primary;
    std::string Secondary;
    std::string Parameter_1;
    std::unique_ptr<TPage_Master> Page_Master;
    std::unique_ptr<TMenu_Manager> MM;
    int Frame_Num = 0;
    TManifold Manifold = TManifold(0);
    TScript_List* Kvcl_List = nullptr;
    int Bookmarked_Borehole = 0;
    bool OmitInputFile = false;
    std::vector<TFrame_Page_Info> Page_Info;
    TFrame_Window* Frame_List = nullptr;
    // The frame that made this one (its owner), null for a top frame.
    QPointer<QObject> Owner;

private:
    TBase_Frame* Make_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, TManifold A_Manifold, const std::string& Primary,
                            const std::string& Secondary, const std::string& A_Parameter_1);
    void Add_Page_Info(int Index, TFrame_Type A_Frame_Type, TManifold A_Manifold, bool Is_Manifold,
                       const std::string& Parameter_1, const std::string& A_Primary, const std::string& A_Secondary,
                       int Tab_Type);
    std::unique_ptr<TFrame_Window> fOwn_Window;
    bool fAttached = false;
    // Set while pages are added and styled: page switches then build no frame.
    bool fBuilding_Pages_Blocked = false;
};

// The frame of a valid type that no family registered yet: one centred line, no bindings.
class TUnbuilt_Frame : public TBase_Frame {
    Q_OBJECT
public:
    using TBase_Frame::TBase_Frame;
    void Process() override;
    void Save() override {}
    // In the user's words: what the user opened and what is missing ("The Grid Model page of
    // Grid XYZ Data is not available yet."); the frame type's name goes to the run log only.
    std::string Message() const;
    // "Frame F_Column is not built yet." / "Frame F_Manifold (M_Grid_Create) is not built yet."
    std::string Internal_Message() const;
};

// "The <page> page of <command> is not available yet.": the page is the caption of the tab
// that holds Host (else "A page"), the command its catalogue title (else "this command").
std::string Unbuilt_Page_Text(const QWidget* Host, int Command);

// The command's catalogue name in capitals less its first "_CMD": the section of its own
// options ("Shape File" of 829, the ledger page's parameter).
std::string Command_Section_Name(int Command);
// "F_Column", or "F_Manifold (M_Grid_Create)" for a manifold frame.
std::string Frame_Description(TFrame_Type Frame_Type, TManifold Manifold);
