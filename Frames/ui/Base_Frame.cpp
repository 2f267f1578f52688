/*
 * Creates option frames by type, initializes them and nests them in tab pages that are built on
 * demand. Make_Frame looks up the class, hands the new frame its maker's context and calls
 * Initialize, which places it and runs its own Process; that may in turn insert frames or register
 * pages. Pages need Create_Page_Control first, then the Add calls, then Adjust_Page_Control.
 * Registration only records what a page needs in Page_Info, and Build_Page makes the frame once
 * the tab is shown or some other call needs it. Frames made from one another share one Frame_List,
 * which tracks the live frames and the types that had no class.
 */
#include "Frames/ui/Base_Frame.h"

#include "Frames/Frame_Registry.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Captions.h"
#include "platform/Dialogs.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::string Trimmed(const std::string& s)
{
    // Strips blanks only, not tabs. For "  ab " the first kept index is 2 and the last 3, so 3 - 2
    // + 1 = 2 characters remain; a string of blanks gives an empty one.
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The frame fills its parent: a layout is given to parents that have none.
void Place_In(QWidget* Parent, QWidget* Child)
{
    // Without a parent the child is left unplaced. An existing layout keeps its margins and gets
    // the child after its present items.
    if (!Parent) return;
    if (!Parent->layout()) {
        auto* l = new QVBoxLayout(Parent);
        l->setContentsMargins(0, 0, 0, 0);
    }
    Parent->layout()->addWidget(Child);
}

}  // namespace

std::vector<TBase_Frame*> TFrame_Window::Live_Frames() const
{
    // The QPointer entries turn null when Qt deletes a frame. Those are skipped here, but the
    // Frames list itself is not shortened.
    std::vector<TBase_Frame*> live;
    for (const QPointer<TBase_Frame>& f : Frames)
        if (f) live.push_back(f.data());
    return live;
}

TStandby_Step& Pseudo_Standby_Step_Hook()
{
    // One hook for the whole program, empty until someone assigns it through the returned
    // reference; Pseudo_Standby_Step does nothing until then.
    static TStandby_Step hook;
    return hook;
}

void Pseudo_Standby_Step()
{
    if (Pseudo_Standby_Step_Hook()) Pseudo_Standby_Step_Hook()();
}

std::string Frame_Description(TFrame_Type Frame_Type, TManifold Manifold)
{
    // All manifold frames share the type F_Manifold, so the manifold's name is needed to tell them
    // apart in messages and in the Unbuilt list.
    if (Frame_Type == F_Manifold) return "F_Manifold (" + Manifold_Name(Manifold) + ")";
    return Frame_Type_Name(Frame_Type);
}

// ---------------------------------------------------------------------------------------------

TBase_Frame::TBase_Frame(QWidget* AOwner) : QFrame(AOwner), Owner(AOwner)
{
    // Owner is kept apart from the Qt parent because Initialize may move the frame onto a tab
    // sheet, while Owner still names the frame that made it.
    Frame_Name_Panel = new TPanel(this);
    Frame_Name_Panel->setObjectName("Frame_Name_Panel");
    Frame_Name_Panel->setFixedHeight(17);
    QFont f = font();
    f.setFamily("Segoe UI");
    setFont(f);
}

TBase_Frame::~TBase_Frame()
{
    // The flag is set at the end of Initialize, so a frame that never got that far is not
    // detached.
    if (fAttached) Global_Alert->Detach(this);
    // The page control outlives this part of the frame while the widget tears its children
    // down: its page switches must no longer reach the frame.
    if (Page_Master && Page_Master->Page_Control) Page_Master->Page_Control->disconnect(this);
}

void TBase_Frame::Initialize(QWidget* A_Parent, TFrame_Type A_Frame_Type, int A_Command, TSuperGrid* A_SuperGrid,
                             const std::string& A_Parameter_1, TScript_List* A_Kvcl_List)
{
    // setParent also hides the widget, so the caller must show it afterwards, as Make_Frame does.
    if (A_Parent && parentWidget() != A_Parent) setParent(A_Parent);
    Place_In(A_Parent, this);
    Frame_Type = A_Frame_Type;
    Command = A_Command;
    SuperGrid = A_SuperGrid;
    Parameter_1 = A_Parameter_1;
    Kvcl_List = A_Kvcl_List;
    QFont f = font();
    f.setPointSize(Default_Font_Size());
    setFont(f);
    Frame_Num = 0;
    Page_Info.clear();
    Frame_Name_Panel->hide();
    MM = std::make_unique<TMenu_Manager>(Kvcl_List);
    MM->Clear();
    // A frame not made by Make_Frame starts its own window record, which the frames it makes then
    // share by plain pointer. The record dies with this frame's members, before Qt deletes the
    // child widgets, so a child's destructor must not touch Frame_List.
    if (!Frame_List) {
        fOwn_Window = std::make_unique<TFrame_Window>();
        Frame_List = fOwn_Window.get();
    }
    // Process relies on the fields set above, so it must come after them. Attaching to the alerts
    // comes last, so none reaches a frame whose controls are not there yet.
    Process();
    Global_Alert->Attach(this);
    fAttached = true;
}

// The default ignores alerts, although Initialize attaches the frame to them.
void TBase_Frame::Receive_Alert(void*, const std::string&, void*) {}

void TBase_Frame::Save()
{
    // MM is missing before Initialize, and Page_Master in frames without pages. The frames on the
    // pages are not saved from here.
    if (MM) MM->Save();
    if (Page_Master) Page_Master->Save_Pages(Kvcl_List);
}

// ---- creating frames ----

TBase_Frame* TBase_Frame::Make_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, TManifold A_Manifold,
                                     const std::string& A_Primary, const std::string& A_Secondary,
                                     const std::string& A_Parameter_1)
{
    const int type = static_cast<int>(A_Frame_Type);
    // A type out of range, or F_More_Info, is a programming error: it gives a message and null, so
    // callers must check the result. A valid type without a class gets a placeholder frame below
    // instead.
    if (type < 0 || type >= Frame_Type_Count || type == F_More_Info) {
        Message_Dlg("BaseFrame Programming Error: frame type " + std::to_string(type) + " has no frame class.", mtError,
                    {mbOK});
        return nullptr;
    }
    TBase_Frame* frame = nullptr;
    const TFrame_Class* cls = Frame_Class_Of(type);
    // This frame becomes the Owner of the new one, which is how Owner_Page_Frame_Of_Type and
    // Own_Page_Info find their way back.
    if (cls) frame = cls->Make(this);
    if (!frame) {
        frame = new TUnbuilt_Frame(this);
        const std::string name = Frame_Description(A_Frame_Type, A_Manifold);
        Note_Unbuilt(name, "Frame " + name + " is not built yet.");
    }
    frame->setObjectName(QString());
    // Set before Initialize because Process may read them. Without Frame_List the new frame would
    // open a window record of its own.
    frame->Frame_List = Frame_List;
    frame->Primary = A_Primary;
    frame->Secondary = A_Secondary;
    frame->Manifold = A_Manifold;
    frame->hide();
    frame->Initialize(A_Parent, A_Frame_Type, Command, SuperGrid, A_Parameter_1, Kvcl_List);
    frame->show();
    // Added after Initialize, so frames created during this one's Process stand ahead of it in the
    // list.
    if (Frame_List) Frame_List->Frames.emplace_back(frame);
    return frame;
}

TBase_Frame* TBase_Frame::Create_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, const std::string& A_Primary,
                                       const std::string& A_Secondary, const std::string& A_Parameter_1)
{
    // This frame's own Manifold is handed on, so frames nested below a manifold frame still know
    // which one they belong to.
    return Make_Frame(A_Parent, A_Frame_Type, Manifold, A_Primary, A_Secondary, A_Parameter_1);
}

TBase_Frame* TBase_Frame::Create_Manifold_Frame(QWidget* A_Parent, TManifold A_Manifold, const std::string& A_Primary,
                                                const std::string& A_Secondary, const std::string& A_Parameter_1)
{
    return Make_Frame(A_Parent, F_Manifold, A_Manifold, A_Primary, A_Secondary, A_Parameter_1);
}

TBase_Frame* TBase_Frame::Insert_Frame(QWidget* A_Parent, TFrame_Type A_Frame_Type, const std::string& A_Parameter_1)
{
    // Unlike Create_Frame, this passes on the frame's own Primary and Secondary, so the inserted
    // frame works with the same pair.
    return Create_Frame(A_Parent, A_Frame_Type, Primary, Secondary, A_Parameter_1);
}

TBase_Frame* TBase_Frame::Insert_Frame(QWidget* A_Parent, TManifold A_Manifold, const std::string& A_Parameter_1)
{
    return Create_Manifold_Frame(A_Parent, A_Manifold, Primary, Secondary, A_Parameter_1);
}

// ---- pages ----

void TBase_Frame::Create_Page_Control(QWidget* Page_Parent)
{
    Page_Master = std::make_unique<TPage_Master>(qobject_cast<QWidget*>(Owner.data()), Page_Parent, Kvcl_List);
    // Page_Parent must not be null. The page control is placed only if it is not yet in the
    // parent's layout, so it cannot be added twice.
    if (Page_Master->Page_Control && !Page_Parent->layout()) Place_In(Page_Parent, Page_Master->Page_Control);
    else if (Page_Master->Page_Control && Page_Parent->layout()->indexOf(Page_Master->Page_Control) < 0)
        Page_Parent->layout()->addWidget(Page_Master->Page_Control);
    // Pages are registered first and built when shown: the handler is connected after Add's
    // own page switches would have built every page.
    connect(Page_Master->Page_Control.data(), &QTabWidget::currentChanged, this, [this](int Index) {
        // Add and Adjust_Page_Control raise the flag while they work, so the tab switches they
        // cause build nothing.
        if (!fBuilding_Pages_Blocked) Page_Changed(Index);
    });
}

void TBase_Frame::Page_Changed(int Index)
{
    // Qt reports -1 when the last tab is gone.
    if (Index >= 0) Build_Page(Index);
}

void TBase_Frame::Add_Page_Info(int Index, TFrame_Type A_Frame_Type, TManifold A_Manifold, bool Is_Manifold,
                                const std::string& Parameter_1, const std::string& A_Primary,
                                const std::string& A_Secondary, int Tab_Type)
{
    if (Index < 0) return;
    // Page_Info runs parallel to the tabs, entry i for tab i. It grows to fit the index, and
    // entries that are skipped hold default values.
    if (static_cast<int>(Page_Info.size()) < Index + 1) Page_Info.resize(static_cast<std::size_t>(Index) + 1);
    TFrame_Page_Info& e = Page_Info[static_cast<std::size_t>(Index)];
    // Starting from a fresh entry also clears Loaded and Frame_Obj, so an index registered again
    // will be built again.
    e = TFrame_Page_Info{};
    e.Frame_Type = A_Frame_Type;
    e.Manifold = A_Manifold;
    e.Parameter_1 = Parameter_1;
    e.Is_Manifold = Is_Manifold;
    e.Primary = A_Primary;
    e.Secondary = A_Secondary;
    e.Page_Type = Tab_Type;
}

void TBase_Frame::Add(const std::string& Tab_Title, int Tab_Type, const std::string& A_Primary,
                      const std::string& A_Secondary, TFrame_Type A_Frame_Type, const std::string& Parameter_1)
{
    if (!Page_Master) return;
    // Qt makes the first tab added the current one and signals that. The page's entry is not in
    // Page_Info at that moment, so the switch must be ignored.
    fBuilding_Pages_Blocked = true;
    const int index = Page_Master->Add_Page(Tab_Title, Tab_Type, A_Primary, A_Secondary);
    fBuilding_Pages_Blocked = false;
    Add_Page_Info(index, A_Frame_Type, Manifold, false, Parameter_1, A_Primary, A_Secondary, Tab_Type);
}

void TBase_Frame::Add(const std::string& Tab_Title, int Tab_Type, const std::string& A_Primary,
                      const std::string& A_Secondary, TManifold A_Manifold, const std::string& Parameter_1)
{
    // Reports the missing Primary but still adds the page.
    if (Tab_Type != 0 && A_Primary.empty())
        Message_Dlg("BaseFrame Programming Error: Cannot add checkbox or radio-button page (" + Tab_Title +
                        ") because Primary is blank.",
                    mtError, {mbOK});
    if (!Page_Master) return;
    fBuilding_Pages_Blocked = true;
    const int index = Page_Master->Add_Page(Tab_Title, Tab_Type, A_Primary, A_Secondary);
    fBuilding_Pages_Blocked = false;
    Add_Page_Info(index, F_Manifold, A_Manifold, true, Parameter_1, A_Primary, A_Secondary, Tab_Type);
}

void TBase_Frame::Add_Switched_Page(const std::string& Tab_Title, const std::string& A_Primary, const std::string& Tab_Key,
                                    const std::string& Frame_Key, TFrame_Type A_Frame_Type, const std::string& Parameter_1)
{
    if (!Page_Master) return;
    fBuilding_Pages_Blocked = true;
    // The tab's own switch uses Tab_Key, while the page's frame later receives Frame_Key as its
    // Secondary; the plain Add gives both the same key.
    const int index = Page_Master->Add_Page(Tab_Title, 1, A_Primary, Tab_Key);
    fBuilding_Pages_Blocked = false;
    Add_Page_Info(index, A_Frame_Type, Manifold, false, Parameter_1, A_Primary, Frame_Key, 1);
}

void TBase_Frame::Build_Page(int Index)
{
    if (!Page_Master || !Page_Master->Page_Control) return;
    if (Index < 0 || Index >= static_cast<int>(Page_Info.size())) return;
    // A reference into Page_Info that is used again after the frame is made. The new frame's
    // Process must therefore not add pages to this frame, since a resize would leave the reference
    // dangling.
    TFrame_Page_Info& e = Page_Info[static_cast<std::size_t>(Index)];
    if (e.Loaded) return;
    TElTabSheet* sheet = Page_Master->Page_Control->Page(Index);
    if (!sheet) return;
    // Set before the frame is made, so a page switch during its Process cannot build the page a
    // second time. A creation that returned null is not tried again either.
    e.Loaded = true;
    TBase_Frame* frame = e.Is_Manifold
                             ? Create_Manifold_Frame(sheet, e.Manifold, e.Primary, e.Secondary, e.Parameter_1)
                             : Create_Frame(sheet, e.Frame_Type, e.Primary, e.Secondary, e.Parameter_1);
    if (!frame) return;
    // Numbered in the order of building, not of the tabs: if the third page is opened first, its
    // frame is Frame_0.
    frame->setObjectName(QString::fromStdString("Frame_" + std::to_string(Frame_Num)));
    ++Frame_Num;
    e.Frame_Obj = frame;
}

void TBase_Frame::Adjust_Page_Control()
{
    if (!Page_Master || !Page_Master->Page_Control) return;
    TElPageControl* pc = Page_Master->Page_Control;
    fBuilding_Pages_Blocked = true;
    Page_Master->Adjust(Command != 434);
    // A negative image index marks a plain tab. Only if every tab carries a check or radio mark
    // does the first ticked one come to the front; otherwise the current page stays.
    bool any_plain = false;
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Page(i)->ImageIndex() < 0) any_plain = true;
    if (!any_plain)
        for (int i = 0; i < pc->PageCount(); ++i)
            if (Tab_Ticked(pc->Page(i))) {
                pc->SetActivePage(pc->Page(i));
                break;
            }
    fBuilding_Pages_Blocked = false;
    // The switches above were blocked, so the page now in front has to be built here.
    if (pc->currentIndex() >= 0) Build_Page(pc->currentIndex());
}

void TBase_Frame::BuildAllPages()
{
    if (!Page_Master || !Page_Master->Page_Control) return;
    for (int i = 0; i < static_cast<int>(Page_Info.size()); ++i) {
        Pseudo_Standby_Step();
        // Pages already built are skipped by Build_Page, but their frames are still searched for
        // nested pages. Frames placed with Insert_Frame have no Page_Info entry and are not
        // visited by this loop.
        Build_Page(i);
        if (TBase_Frame* f = Page_Info[static_cast<std::size_t>(i)].Frame_Obj) f->BuildAllPages();
    }
}

TBase_Frame* TBase_Frame::Page_Frame_Of_Type(TFrame_Type A_Frame_Type)
{
    // Builds the first page registered with the type and looks no further, neither at later
    // matches nor into nested pages. The result can still be null if that page's frame could not
    // be made.
    for (int i = 0; i < static_cast<int>(Page_Info.size()); ++i)
        if (Page_Info[static_cast<std::size_t>(i)].Frame_Type == A_Frame_Type) {
            Build_Page(i);
            return Page_Info[static_cast<std::size_t>(i)].Frame_Obj;
        }
    return nullptr;
}

TBase_Frame* TBase_Frame::Owner_Page_Frame_Of_Type(TFrame_Type A_Frame_Type)
{
    // The outermost frame may be owned by an ordinary widget, in which case there is nothing to
    // search.
    auto* owner = qobject_cast<TBase_Frame*>(Owner.data());
    return owner ? owner->Page_Frame_Of_Type(A_Frame_Type) : nullptr;
}

TFrame_Page_Info* TBase_Frame::Own_Page_Info()
{
    // Works only for a frame that sits directly on a tab sheet of its Owner's pages; one inserted
    // into a group box gets null. The pointer is good only until the owner registers another page.
    auto* sheet = qobject_cast<TElTabSheet*>(parentWidget());
    auto* owner = qobject_cast<TBase_Frame*>(Owner.data());
    if (!sheet || !owner) return nullptr;
    const int index = sheet->PageIndex();
    if (index < 0 || index >= static_cast<int>(owner->Page_Info.size())) return nullptr;
    return &owner->Page_Info[static_cast<std::size_t>(index)];
}

bool TBase_Frame::Pages_Enabled(const QWidget* Control)
{
    // One unticked check tab or unselected radio tab anywhere above the control is enough for
    // false. Plain tabs do not count, and a null Control gives true.
    for (const QWidget* w = Control; w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<const TElTabSheet*>(w))
            if (sheet->ImageIndex() == Tab_Image_Unticked || sheet->ImageIndex() == Tab_Image_Radio_Off) return false;
    return true;
}

void TBase_Frame::Show_Pages(QWidget* Control)
{
    // Works from the innermost tab outwards, so that at the end each enclosing page is in front. A
    // switch may also build the page it reveals.
    for (QWidget* w = Control; w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<TElTabSheet*>(w))
            if (TElPageControl* pc = sheet->PageControl()) pc->SetActivePage(sheet);
}

TLayerTrackType TBase_Frame::Strat_Track_Type() const
{
    return Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
}

bool TBase_Frame::Note_Unbuilt(const std::string& Name, const std::string& Run_Log_Line)
{
    // True only for the first report of a name in this window, which keeps the run log to one line
    // per name. Without a Frame_List nothing is recorded.
    if (!Frame_List || std::find(Frame_List->Unbuilt.begin(), Frame_List->Unbuilt.end(), Name) != Frame_List->Unbuilt.end())
        return false;
    Frame_List->Unbuilt.push_back(Name);
    if (Devavu) Devavu->Log_Message(Run_Log_Line);
    return true;
}

// ---- columns, messages, boreholes ----

void TBase_Frame::LoadColumnData(TComboBox* Column)
{
    if (!Column) return;
    // The position is kept across the refill, not the text. If position 4 was selected and only 3
    // items come back, the selection is cleared to -1.
    const int index = Column->currentIndex();
    std::vector<std::string> items;
    if (SuperGrid) SuperGrid->Load_Column_Box(items);
    Set_Column_Items(Column, items);
    Column->setCurrentIndex(index < Column->count() ? index : -1);
}

void TBase_Frame::LoadColumnData(TComboBox* Column, const std::vector<std::string>& Names)
{
    LoadColumnData(Column);
    if (!Column) return;
    // Names are tried in order of preference, so an earlier name wins even if a later one matches
    // a higher item. "~east" accepts "Easting", while "east" needs the whole caption; case is
    // ignored in both. Without a match the selection kept by the plain overload remains.
    for (const std::string& name : Names) {
        if (Trimmed(name).empty()) continue;
        const bool partial = name[0] == '~';
        const QString wanted = QString::fromStdString(partial ? name.substr(1, 99) : name);
        for (int i = 0; i < Column->count(); ++i) {
            const QString item = Column->itemText(i);
            const bool match = partial ? item.contains(wanted, Qt::CaseInsensitive)
                                       : item.compare(wanted, Qt::CaseInsensitive) == 0;
            if (match) {
                Column->setCurrentIndex(i);
                return;
            }
        }
    }
}

void TBase_Frame::Command_Error()
{
    Message_Dlg("Error: Command (" + Upper_Case(Command_Name_Of(Command, false)) + ") not recognized by " +
                    Frame_Type_Name(Frame_Type) + ".",
                mtError, {mbOK});
}

void TBase_Frame::Parameter_Error()
{
    Message_Dlg("Error: Parameter (" + Parameter_1 + ") not recognized by " + Frame_Type_Name(Frame_Type) + ".", mtError,
                {mbOK});
}

void TBase_Frame::Suspend_Dunmarl()
{
    if (!dmf) return;
    // Remembers the current borehole before the display is cut off. Each call needs a matching
    // Resume_Dunmarl, or the controls stay disabled.
    if (dmf->qLocNames.Active()) Bookmarked_Borehole = dmf->qLocNames.FieldByName("BhId").AsInteger();
    dmf->qLocNames.DisableControls();
}

void TBase_Frame::Resume_Dunmarl()
{
    if (!dmf) return;
    // Returns to the remembered borehole before the controls are enabled, so they do not show the
    // record where the work in between ended.
    dmf->GoToBorehole(Bookmarked_Borehole);
    dmf->qLocNames.EnableControls();
}

// ---------------------------------------------------------------------------------------------

std::string Unbuilt_Page_Text(const QWidget* Host, int Command)
{
    std::string page;
    for (const QWidget* w = Host; w && page.empty(); w = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stack, so a page's tab widget is its grandparent.
        // The walk ends at the innermost tab with a caption that is not blank.
        const QWidget* stack = w->parentWidget();
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(const_cast<QWidget*>(w)) : -1;
        if (index >= 0) page = Trim(Strip_Accelerators(tabs->tabText(index).toStdString()));
    }
    // Tab captions pad with trailing underscores ("Spatial Filter___"); the reader sees the words.
    while (!page.empty() && page.back() == '_') page.pop_back();
    // Trimmed again because removing the underscores can expose a blank in front of them.
    page = Trim(page);
    std::string command = Trim(Command_Long_Title_Of(Command));
    if (command.empty()) command = "this command";
    // "Spatial Filter___" becomes "The Spatial Filter page of ...", and a host outside any tab
    // gives "A page of ...".
    return (page.empty() ? std::string("A page") : "The " + page + " page") + " of " + command + " is not available yet.";
}

std::string TUnbuilt_Frame::Message() const { return Unbuilt_Page_Text(this, Command); }

std::string TUnbuilt_Frame::Internal_Message() const
{
    // Names the frame type in the same words as the run-log line of Make_Frame, while Message
    // speaks of the tab and command the user sees.
    return "Frame " + Frame_Description(Frame_Type, Manifold) + " is not built yet.";
}

void TUnbuilt_Frame::Process()
{
    // The text is found by walking up the parents, so it must be made here, after Initialize has
    // placed the frame on its page, and not in a constructor.
    auto* label = new QLabel(QString::fromStdString(Message()), this);
    label->setObjectName("Unbuilt_Frame_Label");
    label->setAlignment(Qt::AlignCenter);
    // A placeholder inside nested pages must not widen the window.
    label->setWordWrap(true);
    if (!layout()) new QVBoxLayout(this);
    layout()->addWidget(label);
}
