/*
 * Builds the outer window of a command's options: a page control with a main page, a row of shared
 * pages driven by one constant table, and a bar with the Continue and Cancel buttons. A shared
 * page stays empty until Toggle inserts a TMother_SubFrame into it, and that sub-frame finds its
 * own table row again through the parameter it was given. Tabs are painted and clicked by hand, so
 * some of them can show and flip a yes/no setting directly. Create_INI_Backup must run before
 * Restore_INI_Backup or Settings_Changed, because both compare the live settings with its snapshot
 * and its record of written keys. Saving reaches the sub-frames through the window's list of live
 * frames.
 */
#include "Frames/ui/Mother_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "database/IniSelectionForm.h"
#include "platform/ui/Std_Controls.h"
#include "core/TextHelpers.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Icon_Module.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One row holds what a shared page needs at three stages: creating and painting its tab, filling
// the page, and setting up the sub-frame with its group title and help topic.
struct TShared_Sheet {
    const char* Name;
    const char* Caption;
    const char* Label;
    // Because 0 stands for the tick image, no sheet can use image number 0 as a plain icon.
    int Image;  // -1: none; 0: the tick image of its setting
    const char* Tick_Section;
    const char* Tick_Key;
    // Extra pixels added to the left edge of the painted label; the image does not move with it.
    int Label_Offset;
    // The link between page and sub-frame: Toggle passes it on and TMother_SubFrame::Process
    // searches for it, so it must be unique among the shared rows.
    const char* Sub_Parameter;
    TFrame_Type Frame;
    const char* Group_Caption;
    const char* Help_Topic;
};

// Row i describes sheet i of TMother_Sheet, so a new enumerator needs its row at the same
// position. The compiler accepts too few rows and zero-fills the rest, which leaves null text
// pointers and an Image of 0, the mark of a tick sheet.
constexpr TShared_Sheet Shared_Sheets[ms_Count] = {
    {"Main_Page", "Main Options_", "Main Options", -1, "", "", 3, "", F_Empty, "", ""},
    {"Spatial_Filter_Page", "Spatial Filter___", "Spatial Filter", 0, "SPATIAL_FILTER", "ACTIVE", 0, "SPATIAL_FILTER",
     F_Spatial_Filtering, "Spatial Data Filter Settings", "solid_model_spatial_filter"},
    {"Time_Filter_Page", "Time Filter___", "Time Filter", 0, "TIME", "FILTER", 0, "TIME_FILTERING", F_Time_Filtering,
     "Time Filter Settings", "date_filter"},
    {"Strat_Rules_Page", "Strat. Rules___", "Strat. Rules", 219, "", "", 0, "STRAT_RULES", F_Strat_Rules,
     "Stratigraphic Rules", "strat_rules"},
    {"Log_2D_Page", "2D Log Design___", "2D Log Design", 112, "", "", 0, "2D_LOG_DESIGNER", F_Log_2D_Design,
     "2D Striplog Designer", "striplog_2d_designer"},
    {"Log_3D_Page", "3D Log Design___", "3D Log Design", 215, "", "", 3, "3D_LOG_DESIGNER", F_Bore_3D_Designer,
     "3D Striplog Designer", "striplog_3d_designer"},
    {"FenceLoc_Page", "Fence Location___", "Fence Location", 55, "", "", 3, "FENCE_LOCATION", F_Fence_Location,
     "Fence Panel Locations", "draw_fence"},
    {"SecLoc_Page", "Section Location___", "Section Location", 54, "", "", 3, "SECTION_LOCATION", F_Section_Location,
     "Section Point Locations", "draw_h2h_sec"},
    {"ProLoc_Page", "Profile Location___", "Profile Location", 1027, "", "", 3, "PROFILE_LOCATION", F_Profile_Location,
     "Profile Endpoint Locations", "draw_profile"},
    {"ProSect_Page", "ProSect Location___", "ProSect Location", 54, "", "", 3, "PROSECT_LOCATION", F_ProSect_Location,
     "Section Point Locations", "draw_projsec"},
    {"LocMap_Page", "Location Map___", "Location Map", 0, "EXTRAS", "2D_SLICE_MAP", 0, "LOCMAP_OPTIONS", F_Slice_Map,
     "Location Map Options", "striplog_refmap"},
    {"Faulting_Page", "Faulting___", "", 1019, "", "", 3, "FAULTING", F_Faulting, "Faulting Options", "fault_options"},
};

// Both getters return null while their owner object does not exist, so callers test the result
// before each use.
TMemIniFile* System_Ini() { return DNA ? DNA->Global_INI.get() : nullptr; }
TMemIniFile* Project_Ini() { return Project ? Project->Ini() : nullptr; }

}  // namespace

// On false the two output strings are left untouched. Any index is accepted, including the -1 that
// PC_OnMouseDown passes when no sheet matches the tab.
bool Mother_Sheet_Tick_Setting(int Sheet, std::string& Section, std::string& Key)
{
    if (Sheet < 0 || Sheet >= ms_Count || Shared_Sheets[Sheet].Image != 0) return false;
    Section = Shared_Sheets[Sheet].Tick_Section;
    Key = Shared_Sheets[Sheet].Tick_Key;
    return true;
}

// ---------------------------------------------------------------------------------------------

TMother_Frame::TMother_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PC = new TElPageControl(this);
    PC->setObjectName("PC");
    PC->setTabPosition(QTabWidget::North);
    PC->Tab_Bar()->Tab_Height = 25;
    layout->addWidget(PC, 1);
    for (int i = 0; i < ms_Count; ++i) {
        // The padded caption goes to the tab sheet, while the text the user sees is painted from
        // Tab_Label without the underscores.
        Sheets[static_cast<std::size_t>(i)] = new TElTabSheet(PC, Shared_Sheets[i].Caption);
        Sheets[static_cast<std::size_t>(i)]->setObjectName(Shared_Sheets[i].Name);
    }
    Sheets[ms_Spatial_Filter]->SetHint("SPATIAL");
    PC->Tab_Bar()->On_Draw_Tab = [this](QPainter& p, int i, const QRect& r, bool active) { PC_OnDrawTab(p, i, r, active); };
    PC->Tab_Bar()->On_Press = [this](int X, int Y) { PC_OnMouseDown(X, Y); };
    // Fills a shared page when it first becomes current. The main page is left out because its
    // content is laid out below, and Toggle ignores calls while Loading is still true.
    connect(PC, &QTabWidget::currentChanged, this, [this](int Index) {
        auto* sheet = PC->Page(Index);
        if (sheet && sheet != Sheets[ms_Main]) Toggle(sheet);
    });

    auto* main_layout = new QVBoxLayout(Sheets[ms_Main]);
    main_layout->setContentsMargins(0, 0, 0, 0);
    Special_Splitter = new QSplitter(Qt::Horizontal, Sheets[ms_Main]);
    Special_Splitter->setObjectName("Special_Splitter");
    Special_Splitter->setHandleWidth(5);
    Special_Panel = new TPanel(Special_Splitter);
    Special_Panel->setObjectName("Special_Panel");
    Special_Panel->resize(185, Special_Panel->height());
    Main_Content = new QWidget(Special_Splitter);
    Main_Content->setObjectName("Main_Content");
    Special_Splitter->addWidget(Special_Panel);
    Special_Splitter->addWidget(Main_Content);
    // Only the second pane has a stretch factor, so extra width goes to Main_Content and not to
    // Special_Panel.
    Special_Splitter->setStretchFactor(1, 1);
    main_layout->addWidget(Special_Splitter, 1);

    Speedbar = new TPanel(this);
    Speedbar->setObjectName("Speedbar");
    Speedbar->setFixedHeight(34);
    auto* bar = new QHBoxLayout(Speedbar);
    bar->setContentsMargins(0, 0, 0, 0);
    Continue_Button = new TBitBtn(Speedbar);
    Continue_Button->setObjectName("Continue_Button");
    Continue_Button->SetCaption("Continue (Ctrl-G)");
    Continue_Button->setToolTip(" (Ctrl+G)");
    Continue_Button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    QFont bold = Continue_Button->font();
    bold.setBold(true);
    Continue_Button->setFont(bold);
    Cancel_Button = new TBitBtn(Speedbar);
    Cancel_Button->setObjectName("Cancel_Button");
    Cancel_Button->SetCaption("Cancel");
    Cancel_Button->setToolTip("Close this menu dialog without executing program.");
    Cancel_Button->setFlat(true);
    Cancel_Button->setFixedWidth(81);
    bar->addWidget(Continue_Button, 1);
    bar->addWidget(Cancel_Button);
    layout->addWidget(Speedbar);
    layout->addWidget(Frame_Name_Panel);
}

TMother_Frame::~TMother_Frame()
{
    // The watch and both tab bar hooks hold this pointer. PC is a child widget that outlives this
    // destructor's body and is destroyed after the members, so everything that could call back
    // must be cut off here first.
    Stop_Watching();
    PC->disconnect(this);
    PC->Tab_Bar()->On_Draw_Tab = nullptr;
    PC->Tab_Bar()->On_Press = nullptr;
}

void TMother_Frame::Stop_Watching()
{
    // 0 means no watch is registered, so a second call does nothing.
    if (fWatch) Unwatch_Setting_Writes(fWatch);
    fWatch = 0;
}

std::string TMother_Frame::Unbuilt_Frames_Message() const
{
    if (Window.Unbuilt.empty()) return {};
    std::string s = "Error: Frames not built yet: ";
    for (std::size_t i = 0; i < Window.Unbuilt.size(); ++i) s += (i ? ", " : "") + Window.Unbuilt[i];
    return s + ".";
}

std::string TMother_Frame::Tab_Label(int Index) const
{
    // The faulting row has an empty Label because its text comes from the live caption, which may
    // change at run time. Underscores are stripped, so "Faulting___" is painted as "Faulting".
    if (Index == ms_Faulting) {
        std::string c = Sheets[ms_Faulting]->Caption();
        c.erase(std::remove(c.begin(), c.end(), '_'), c.end());
        return c;
    }
    return Shared_Sheets[Index].Label;
}

int TMother_Frame::Tab_Image(int Index) const
{
    // A tick sheet's image is read from its setting at each call, so a repaint is enough to show a
    // new value. A missing setting counts as unticked.
    const int image = Shared_Sheets[Index].Image;
    if (image != 0) return image;
    return Read_Opt_Bool(Shared_Sheets[Index].Tick_Section, Shared_Sheets[Index].Tick_Key, false) ? Tab_Image_Ticked
                                                                                                   : Tab_Image_Unticked;
}

void TMother_Frame::PC_OnDrawTab(QPainter& Painter, int TabIndex, const QRect& Rect, bool Active)
{
    // TabIndex is a position in the page control, not a TMother_Sheet value, so the sheet is
    // looked up by its page index. Without a match the main page's row is used.
    int index = 0;
    for (int i = 0; i < ms_Count; ++i)
        if (Sheets[static_cast<std::size_t>(i)]->PageIndex() == TabIndex) index = i;
    // The active tab's image and label move 3 pixels right and 2 down.
    const int d = Active ? 3 : 0, e = Active ? 2 : 0;
    Painter.fillRect(Rect, Active ? QColor(Qt::white) : QColor(240, 240, 240));
    Painter.setPen(Qt::black);
    // Qt draws a rectangle's outline one pixel past its width and height, so the size is reduced
    // to keep the right and bottom edges inside the tab.
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    const int image = Tab_Image(index);
    if (image >= 0 && IconModule) Painter.drawPixmap(Rect.left() + 3 + d, Rect.top() + 5 + e, IconList().Bitmap(image));
    // For the 3D log tab, inactive and starting at 100, the image is at 103 and the label at 100 +
    // 20 + 0 + 3 = 123; when active the label is at 126. The main tab has no image, so its
    // inactive label is at 100 + 3 + 0 + 3 = 106.
    const int x = image >= 0 ? Rect.left() + 20 + d + Shared_Sheets[index].Label_Offset
                             : Rect.left() + 3 + d + Shared_Sheets[index].Label_Offset;
    Painter.setPen(Active ? QColor(Qt::blue) : QColor(Qt::black));
    Painter.drawText(QRect(x, Rect.top() + e, Rect.right() - x, Rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(Tab_Label(index)));
}

void TMother_Frame::PC_OnMouseDown(int X, int Y)
{
    const int tab = PC->Tab_At(X, Y);
    if (tab < 0) return;
    const QRect r = PC->Tab_Bar()->tabRect(tab);
    const int dx = X - r.left(), dy = Y - r.top();
    // The hit area is 17 by 17 pixels, both ends included, and starts where an inactive tab's
    // image is painted. A press elsewhere on the tab changes no setting.
    if (dx < 3 || dx > 19 || dy < 5 || dy > 21) return;
    int index = -1;
    for (int i = 0; i < ms_Count; ++i)
        if (Sheets[static_cast<std::size_t>(i)]->PageIndex() == tab) index = i;
    std::string section, key;
    // Sheets with a fixed image or none stop here, as does an index of -1, so the array access
    // below gets a valid index.
    if (!Mother_Sheet_Tick_Setting(index, section, key)) return;
    Write_Opt_Bool(Kvcl_List, section, key, !Read_Opt_Bool(section, key, false));
    TElTabSheet* sheet = Sheets[static_cast<std::size_t>(index)];
    sheet->SetTabVisible(false);
    sheet->SetTabVisible(true);
    // Flipping the tick also brings the page forward. If that changes the current page,
    // currentChanged calls Toggle, which builds the page the first time.
    PC->SetActivePage(sheet);
    PC->Tab_Bar()->update();
}

void TMother_Frame::Toggle(TElTabSheet* Sheet)
{
    // Page changes during assembly must not build anything; a page shown then is filled by a later
    // call.
    if (Loading) return;
    for (int i = 1; i < ms_Count; ++i) {
        if (Sheets[static_cast<std::size_t>(i)] != Sheet) continue;
        if (Sheet_Initialized[static_cast<std::size_t>(i)]) return;
        // Set before the insertion, so a nested call caused by hiding, inserting or showing finds
        // the page taken and does not insert a second sub-frame.
        Sheet_Initialized[static_cast<std::size_t>(i)] = true;
        Sheet->hide();
        Insert_Frame(Sheet, F_Mother_SubFrame, Shared_Sheets[i].Sub_Parameter);
        Sheet->show();
        return;
    }
}

void TMother_Frame::BuildAllPages()
{
    // Builds this frame's own pages, then the visible shared pages, then those of the other live
    // frames. The shared pages come before the last loop so that frames inserted by Toggle can
    // take part in it. The qualified call there runs the base version even where a frame overrides
    // it.
    TBase_Frame::BuildAllPages();
    for (int i = 1; i < ms_Count; ++i)
        if (Sheets[static_cast<std::size_t>(i)]->TabVisible()) Toggle(Sheets[static_cast<std::size_t>(i)]);
    for (TBase_Frame* f : Window.Live_Frames())
        if (f != this) f->TBase_Frame::BuildAllPages();
}

void TMother_Frame::Save()
{
    TBase_Frame::Save();
    bool in_editor = false;
    // Walks up the parent chain and matches by class name or object name, so this file needs no
    // header of the editor class.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->inherits("TIngredient_Editor_Frame") || w->objectName() == "TIngredient_Editor_Frame") in_editor = true;
    for (int i = 0; i < ms_Count; ++i) {
        TElTabSheet* sheet = Sheets[static_cast<std::size_t>(i)];
        if (!sheet->TabVisible()) continue;
        std::string section, key;
        // Writes the setting's current value back, so the key goes through Write_Opt_Bool with
        // Kvcl_List even when the user never touched the tick. An unset key is written as false.
        if (Mother_Sheet_Tick_Setting(i, section, key)) Write_Opt_Bool(Kvcl_List, section, key, Read_Opt_Bool(section, key, false));
        // Inside the editor, visible shared pages nobody opened are built now, before the loop
        // over the live frames, so that their frames can save too.
        if (in_editor && i != ms_Main) Toggle(sheet);
    }
    PC->SetActivePage(Sheets[ms_Main]);
    for (TBase_Frame* f : Window.Live_Frames()) f->Save();
    // Moving to position 1 and back runs the currentChanged handler, so Toggle may build the page
    // at position 1 here. The control ends at position 0.
    if (PC->PageCount() > 1) {
        PC->setCurrentIndex(1);
        PC->setCurrentIndex(0);
    }
}

void TMother_Frame::Create_INI_Backup()
{
    System_INI_Backup = System_Ini() ? System_Ini()->GetStrings() : std::vector<std::string>{};
    Project_INI_Backup = Project_Ini() ? Project_Ini()->GetStrings() : std::vector<std::string>{};
    // A new snapshot starts a new record; keys written before it no longer count as changes.
    fWritten.clear();
    // Calling this again refreshes both snapshots but keeps the existing watch. The callback
    // stores names in upper case, so different spellings of one key make one entry and the
    // comparison with "SYS" below works.
    if (!fWatch)
        fWatch = Watch_Setting_Writes(
            [this](const std::string& Section, const std::string& Key) { fWritten.emplace(Upper_Case(Section), Upper_Case(Key)); });
}

void TMother_Frame::Restore_INI_Backup()
{
    // Read before the loop, because SHOW_HELP may itself be among the written keys and would then
    // be put back to its old value.
    const bool show_help = Read_Opt_Bool("SYS", "SHOW_HELP", false);
    TMemIniFile system_backup, project_backup;
    system_backup.SetStrings(System_INI_Backup);
    project_backup.SetStrings(Project_INI_Backup);
    // The loop walks a copy, so a watch callback that adds to fWritten during the restore cannot
    // change what is being walked.
    const auto written = fWritten;
    for (const auto& [section, key] : written) {
        // Keys of section SYS belong to the system file and all others to the project file, for
        // the live store and the backup alike.
        const bool sys = section == "SYS";
        TMemIniFile* live = sys ? System_Ini() : Project_Ini();
        const TMemIniFile& backup = sys ? system_backup : project_backup;
        if (!live) continue;
        // A key that was "5" in the backup and is "7" now becomes "5" again; a key the backup does
        // not have is deleted.
        if (backup.ValueExists(section, key))
            live->WriteString(section, key, backup.ReadString(section, key, ""));
        else
            live->DeleteKey(section, key);
    }
    // The watch stays on and the snapshots are kept, so later writes are again measured against
    // the same backup.
    fWritten.clear();
    // Written even when the key did not exist before, in which case it is created as "0".
    if (TMemIniFile* sys = System_Ini()) sys->WriteString("SYS", "SHOW_HELP", show_help ? "1" : "0");
}

bool TMother_Frame::Settings_Changed() const
{
    TMemIniFile system_backup, project_backup;
    system_backup.SetStrings(System_INI_Backup);
    project_backup.SetStrings(Project_INI_Backup);
    // Looks just at keys written since the snapshot, and compares values, not the fact of writing:
    // a key changed from 1 to 0 and back to 1 is no change.
    for (const auto& [section, key] : fWritten) {
        const bool sys = section == "SYS";
        const TMemIniFile* live = sys ? System_Ini() : Project_Ini();
        const TMemIniFile& backup = sys ? system_backup : project_backup;
        if (!live) continue;
        // A key that comes only now holds a page's default, written by the pages' save.
        if (!backup.ValueExists(section, key)) continue;
        // Values are compared as text, so "1" and "1.0" count as different. A key removed since
        // the snapshot counts as a change too.
        if (!live->ValueExists(section, key) || live->ReadString(section, key, "") != backup.ReadString(section, key, ""))
            return true;
    }
    return false;
}

void TMother_Frame::Add_Help_Button()
{
    Help_Button_Panel = new TPanel(Sheets[ms_Main]);
    Help_Button_Panel->setObjectName("Help_Button_Panel");
    Help_Button_Panel->setFixedHeight(34);
    auto* l = new QHBoxLayout(Help_Button_Panel);
    l->setContentsMargins(3, 3, 3, 3);
    Help_Button = new QToolButton(Help_Button_Panel);
    Help_Button->setObjectName("Help_Button");
    Help_Button->setAutoRaise(true);
    Help_Button->setFixedWidth(28);
    Help_Button->setPopupMode(QToolButton::InstantPopup);
    if (IconModule) Help_Button->setIcon(QIcon(IconList().Bitmap(TIconModule::Help_Disc)));
    l->addWidget(Help_Button);
    l->addStretch(1);
    // Position 0 puts the panel above the splitter. The cast relies on the constructor having
    // given the main sheet a QVBoxLayout.
    static_cast<QVBoxLayout*>(Sheets[ms_Main]->layout())->insertWidget(0, Help_Button_Panel);
    connect(Help_Button, &QToolButton::clicked, this, [this] { Help_Button_Click(); });
    // InstantPopup opens the button's menu on the press itself, so the popup is prepared once here
    // and not left to the first click.
    Help_Button_Click();
}

void TMother_Frame::Help_Button_Click()
{
    Build_Help_Popup(Help_Button, {{"Time Series Diagrams", Time_Series_Help_Page()}});
}

// ---------------------------------------------------------------------------------------------

TMother_SubFrame::TMother_SubFrame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Sets up an empty shell: a fixed help strip above a group box that takes the remaining
    // height. Process fills both once Parameter_1 is known.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Main_Panel = new QWidget(this);
    Main_Panel->setObjectName("Main_Panel");
    layout->addWidget(Main_Panel);
    auto* inner = new QVBoxLayout(Main_Panel);
    inner->setContentsMargins(0, 0, 0, 0);
    Help_Panel = new TPanel(Main_Panel);
    Help_Panel->setObjectName("Help_Panel");
    Help_Panel->setFixedHeight(25);
    inner->addWidget(Help_Panel);
    Main_Group = new QGroupBox(Main_Panel);
    Main_Group->setObjectName("Main_Group");
    auto* g = new QVBoxLayout(Main_Group);
    g->setContentsMargins(6, 0, 6, 6);
    inner->addWidget(Main_Group, 1);
    layout->addWidget(Frame_Name_Panel);
}

void TMother_SubFrame::Process()
{
    Main_Panel->setAutoFillBackground(true);
    Main_Panel->setPalette(QPalette(Qt::white));
    // Starts at 1 because the main page has no sub-frame. "FAULTING" gives the group title
    // "Faulting Options", the frame F_Faulting, the help title "Faulting Options Help" and the
    // topic "fault_options". An unknown parameter leaves the group box and help strip empty.
    for (int i = 1; i < ms_Count; ++i) {
        if (Parameter_1 != Shared_Sheets[i].Sub_Parameter) continue;
        Main_Group->setTitle(Shared_Sheets[i].Group_Caption);
        Insert_Frame(Main_Group, Shared_Sheets[i].Frame, "");
        Help_Address = Shared_Sheets[i].Help_Topic;
        Help_Title = std::string(Shared_Sheets[i].Group_Caption) + " Help";
        Setup_Help_Hub_Panel(Help_Panel, Help_Title + ".", {Help_Title, Help_Address});
        return;
    }
}

void TMother_SubFrame::UpdateProfile()
{
    // The profile-location frame redraws its index map itself once it exists.
}
