/*
 * Implements six independent option pages and registers a factory for each. A page's constructor
 * only builds controls; its Process loads them, mostly by binding through MM, and has to run
 * before Save so that stored values are not replaced by those of unfilled controls. Pages whose
 * data is not fully covered by bindings override Save: the section map writes its ticked lists,
 * the 3D page a flag and the dimension page its node counts. The pages share only the small
 * helpers and section names at the top.
 */
#include "Frames/ui/Setup_Option_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "commands/Playlist_Shortcuts.h"
#include "core/Conversions.h"
#include "core/Node_Arithmetic.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using namespace Output_Controls;

namespace {

constexpr const char* Location_Map = "LOCATION_MAP";
constexpr const char* Setup = "SETUP_3D";
constexpr const char* Playlist = "PLAYLIST";

// "A/B/" -> {A, B}; text after the last "/" is ignored.
std::vector<std::string> Split_Names(const std::string& Stored)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // For "A/B/" the slashes at 1 and 3 yield "A" and "B", and the search from 4 finds nothing
    // more. An empty string yields no names, while two slashes in a row yield an empty one.
    for (std::size_t at; (at = Stored.find('/', from)) != std::string::npos; from = at + 1)
        out.push_back(Stored.substr(from, at - from));
    return out;
}

void Fill_List(QListWidget* List, const std::vector<std::string>& Items, const std::string& Stored)
{
    // Items decides which rows exist and Stored only which are ticked. A stored name that matches
    // no item exactly, including its case, gets no row and so drops out at the next Save.
    const std::vector<std::string> names = Split_Names(Stored);
    List->clear();
    for (const std::string& name : Items) {
        // Passing List to the constructor appends the item and makes the list its owner, so
        // nothing is deleted here.
        auto* item = new QListWidgetItem(QString::fromStdString(name), List);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(std::find(names.begin(), names.end(), name) != names.end() ? Qt::Checked : Qt::Unchecked);
    }
}

std::string Checked_Names(const QListWidget* List)
{
    // Writes the form Split_Names reads: each name is followed by "/", the last one too, because
    // text after the final slash would be ignored. With nothing ticked the result is empty.
    std::string out;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->checkState() == Qt::Checked) out += List->item(i)->text().toStdString() + "/";
    return out;
}

TElFloatSpinEdit* Spin(QWidget* Parent, const char* Name)
{
    return Named<TElFloatSpinEdit>(Parent, Name);
}

// At most 9 decimals, trailing zeros trimmed.
std::string Short_Number(double Value, int Decimals)
{
    std::string t = Float_To_Fixed_Invariant(Value, std::min(Decimals, 9));
    // Zeros are trimmed only behind a decimal point: 12.5 at two decimals goes from "12.50" to
    // "12.5", and 300 at one decimal from "300.0" to "300". Without this test a plain "300" would
    // shrink to "3".
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace

// ---------------------------------------------------------------- section location map

TSection_Map_Frame::TSection_Map_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // The layout installs itself on the frame, which then owns it, so the pointer is not kept. It
    // comes before the Add_Row calls that put groups into this frame.
    new QVBoxLayout(this);
    const char* const titles[] = {"Sections + Projected Sections + Section Lines", "Profiles", "Fence"};
    const char* const names[] = {"Sections", "Profiles", "Fences"};
    // The index ties a group, its list and its two buttons together: 0 for sections, 1 for
    // profiles, 2 for fences. Process and Save rely on the same order when they pair Lists with
    // the stored keys.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* g = Add_Row(this, Named_Group(this, (std::string(names[i]) + "_Group").c_str(), titles[i]));
        Groups[k] = g;
        auto* h = new QHBoxLayout;
        Lists[k] = Named<QListWidget>(g, names[i]);
        h->addWidget(Lists[k], 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(new QLabel("Select", g));
        auto* all = Named<QPushButton>(g, (std::string(names[i]) + "_All").c_str(), "All");
        auto* none = Named<QPushButton>(g, (std::string(names[i]) + "_None").c_str(), "None");
        buttons->addWidget(all);
        buttons->addWidget(none);
        buttons->addStretch(1);
        h->addLayout(buttons);
        Rows(g)->addLayout(h);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(all, &QPushButton::clicked, this, [this, i] { SelectClick(i, true); });
        connect(none, &QPushButton::clicked, this, [this, i] { SelectClick(i, false); });
    }
}

void TSection_Map_Frame::Process()
{
    // XY tables and section routes share one list because their ticks are stored under the single
    // key SECTIONS.
    std::vector<std::string> sections;
    List_Lookup_Tables(sections, mttXy);
    std::vector<std::string> routes;
    List_Lookup_Tables(routes, mttSectionRoute);
    // Skips a route whose name is already listed, so a name has one row only. Tables {B, A} with
    // routes {A, C} become {B, A, C}, and A, B, C after the sort.
    for (const std::string& r : routes)
        if (std::find(sections.begin(), sections.end(), r) == sections.end()) sections.push_back(r);
    std::sort(sections.begin(), sections.end());
    std::vector<std::string> profiles;
    List_Lookup_Tables(profiles, mttProfile);
    std::vector<std::string> fences;
    List_Lookup_Tables(fences, mttXyPair);
    Fill_List(Lists[0], sections, Read_Opt_String(Location_Map, "SECTIONS", ""));
    Fill_List(Lists[1], profiles, Read_Opt_String(Location_Map, "PROFILES", ""));
    Fill_List(Lists[2], fences, Read_Opt_String(Location_Map, "FENCES", ""));
}

void TSection_Map_Frame::Save()
{
    // The lists are not bound through MM, so their ticks are written here directly and the base
    // Save is not called. A list that Process has not filled would store an empty string over the
    // earlier selection.
    Write_Opt_String(Kvcl_List, Location_Map, "SECTIONS", Checked_Names(Lists[0]));
    Write_Opt_String(Kvcl_List, Location_Map, "PROFILES", Checked_Names(Lists[1]));
    Write_Opt_String(Kvcl_List, Location_Map, "FENCES", Checked_Names(Lists[2]));
}

void TSection_Map_Frame::SelectClick(int List_Index, bool Check)
{
    QListWidget* list = Lists[static_cast<std::size_t>(List_Index)];
    // Changes the ticks on screen only; they reach the settings in Save.
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Check ? Qt::Checked : Qt::Unchecked);
}

void TSection_Map_Frame::FrameResize()
{
    // Each group gets a third of the frame less 18 pixels: a height of 354 gives 118 - 18 = 100.
    // Below 57 the result would be zero or negative, hence the floor at 0.
    for (QWidget* g : Groups) g->setFixedHeight(std::max(0, height() / 3 - 18));
}

void TSection_Map_Frame::resizeEvent(QResizeEvent* Event)
{
    // The base class handles the event first, then the groups are fitted to the new height.
    TBase_Frame::resizeEvent(Event);
    FrameResize();
}

// ---------------------------------------------------------------- seismic map

TSeis_Map_Frame::TSeis_Map_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    auto* line = Add_Row(this, Named_Group(this, "Line_Group", "Seismic Line Style"));
    Line_Style = Add_Row(line, Named<TImage>(line, "Line_Style"));
    // The fixed size keeps room for the sample even while no picture has been loaded; the two
    // symbols below are treated alike.
    Line_Style->setFixedSize(120, 24);
    auto* symbols = Add_Row(this, Named_Group(this, "Symbols_Group", "Symbols"));
    auto* f = new QFormLayout;
    Start_Symbol = Named<TImage>(symbols, "Start_Symbol");
    Point_Symbol = Named<TImage>(symbols, "Point_Symbol");
    for (TImage* i : {Start_Symbol, Point_Symbol}) i->setFixedSize(32, 32);
    f->addRow(new QLabel("Starting Points:", symbols), Start_Symbol);
    f->addRow(new QLabel("Remaining Points:", symbols), Point_Symbol);
    Symbol_Size = Form_Float(f, symbols, "Symbol_Size", "Symbol Size:", 2);
    Rows(symbols)->addLayout(f);
    auto* labels = Add_Row(this, Named_Group(this, "Labels_Group", "Labels"));
    Label_Start = Add_Row(labels, Named<TCheckBox>(labels, "Label_Start", "Starting Point"));
    Label_Points = Add_Row(labels, Named<TCheckBox>(labels, "Label_Points", "Remaining Points"));
    auto* lf = new QFormLayout;
    Label_Size = Form_Float(lf, labels, "Label_Size", "Label Size:", 2);
    Rows(labels)->addLayout(lf);
    Rows(this)->addStretch(1);
}

void TSeis_Map_Frame::Process()
{
    // These bindings are the whole link between the page and its settings: the page has no Save of
    // its own and leaves saving to TBase_Frame.
    MM->LineStyle("SEISMAP", "POLYLINE_LTYPE", Line_Style);
    MM->VecSym("SEISMAP", "START_SYMBOL", Start_Symbol);
    MM->VecSym("SEISMAP", "POINT_SYMBOL", Point_Symbol);
    MM->Real("SEISMAP", "SYMBOL_SIZE", Symbol_Size, 2);
    MM->Checkbox("SEISMAP", "LABEL_START", Label_Start);
    MM->Checkbox("SEISMAP", "LABEL_POINTS", Label_Points);
    MM->Real("SEISMAP", "LABEL_SIZE", Label_Size, 2);
}

// ---------------------------------------------------------------- 3D view set-up

TSetup_3D_Frame::TSetup_3D_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Header = Named<TLabel>(this, "Header", "                         Initial        Final");
    grid->addWidget(Header, 0, 0, 1, 3);
    // Places a prompt with its initial and final spins in columns 0 to 2; Final may be null for a
    // value without a second column. The background colour is laid out by hand in row 2, as its
    // button is not a spin edit.
    const auto row = [&](int Row, const char* Prompt, TElFloatSpinEdit* Initial, TElFloatSpinEdit* Final) {
        grid->addWidget(new QLabel(Prompt, this), Row, 0);
        grid->addWidget(Initial, Row, 1);
        if (Final) grid->addWidget(Final, Row, 2);
    };
    VE = Spin(this, "VE");
    VE_Final = Spin(this, "VE_Final");
    VE_Final->setToolTip("Final vertical exaggeration on the last animation frame.");
    row(1, "Exaggeration:", VE, VE_Final);
    Background = Named<TvnColorButton>(this, "Background");
    grid->addWidget(new QLabel("Background Color:", this), 2, 0);
    grid->addWidget(Background, 2, 1);
    Direction = Spin(this, "Direction");
    Direction_Final = Spin(this, "Direction_Final");
    row(3, "Direction:", Direction, Direction_Final);
    Inclination = Spin(this, "Inclination");
    Inclination_Final = Spin(this, "Inclination_Final");
    row(4, "Inclination:", Inclination, Inclination_Final);
    Zoom = Spin(this, "Zoom");
    Zoom_Final = Spin(this, "Zoom_Final");
    row(5, "Zoom:", Zoom, Zoom_Final);
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Embellishments:", this));
    auto* checks = new QGridLayout;
    // Captions, object names and the keys in Process are separate arrays matched by position with
    // Embellishments. A box that is added or moved has to change in all of them, or its tick is
    // stored under another box's key.
    const char* const captions[] = {"Orientation", "Axes", "World Outline", "Labels", "Top",
                                    "Base",        "West", "East",          "North",  "South"};
    const char* const names[] = {"Orientation", "Axes", "Outline", "Labels", "Top",
                                 "Base",        "West", "East",    "North",  "South"};
    for (std::size_t i = 0; i < Embellishments.size(); ++i) {
        Embellishments[i] = Named<TCheckBox>(this, names[i], captions[i]);
        // Fills the grid downwards, four boxes to a column: index 5, "Base", lands in row 5 % 4 =
        // 1 and column 5 / 4 = 1. Ten boxes make columns of 4, 4 and 2.
        checks->addWidget(Embellishments[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    layout->addLayout(checks);
    layout->addStretch(1);
}

void TSetup_3D_Frame::Process()
{
    MM->RealSpin(Setup, "VE", VE, 0, 999, 0.1);
    MM->Color(Setup, "BACKGROUND", Background);
    MM->RealSpin(Setup, "DIRECTION_INITIAL", Direction, -9999, 9999, 5);
    MM->RealSpin(Setup, "INCLINATION_INITIAL", Inclination, -90, 90, 5);
    MM->RealSpin(Setup, "ZOOM_INITIAL", Zoom, 0, 9999, 10);
    // Without animation the final spins are hidden and also left unbound, so the final keys are
    // not read for this page.
    if (!Animate()) {
        Header->setVisible(false);
        for (QWidget* w : {VE_Final, Direction_Final, Inclination_Final, Zoom_Final}) w->setVisible(false);
    } else {
        MM->RealSpin(Setup, "VE_FINAL", VE_Final, 0.1, 999, 0.1);
        // The stored VE_FINAL counts only once VE_ANIMATE has been saved as true. Until then the
        // final value starts equal to the initial one: with VE at 5 the final spin shows 5,
        // whatever VE_FINAL holds. VE therefore has to be loaded first.
        if (!Read_Opt_Bool(Setup, "VE_ANIMATE", false)) VE_Final->SetValue(VE->Value());
        MM->RealSpin(Setup, "DIRECTION_FINAL", Direction_Final, -9999, 9999, 5);
        MM->RealSpin(Setup, "INCLINATION_FINAL", Inclination_Final, -90, 90, 5);
        MM->RealSpin(Setup, "ZOOM_FINAL", Zoom_Final, 0, 9999, 10);
    }
    const char* const keys[] = {"ORIENTATION", "AXES", "OUTLINE", "LABELS", "TOP",
                                "BASE",        "WEST", "EAST",    "NORTH",  "SOUTH"};
    for (std::size_t i = 0; i < Embellishments.size(); ++i) MM->Checkbox(Setup, keys[i], Embellishments[i]);
}

void TSetup_3D_Frame::Save()
{
    TBase_Frame::Save();
    // Marks the final exaggeration as saved from this page, so the next Process keeps it instead
    // of copying VE. When not animating, the flag is left as it was.
    if (Animate()) Write_Opt_Bool(Kvcl_List, Setup, "VE_ANIMATE", true);
}

// ---------------------------------------------------------------- playlist dimensions

TSet_Dimensions_Frame::TSet_Dimensions_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = Named_Group(this, "Dimensions_Group", "Grid && Block Model Dimensions");
    Picture = Add_Row(group, Named<TImage>(group, "Picture"));
    Picture->setFixedSize(200, 120);
    auto* grid = new QGridLayout;
    const char* const columns[] = {"Minimum", "Maximum", "Spacing", "Nodes", "Range"};
    for (int c = 0; c < 5; ++c) grid->addWidget(new QLabel(columns[c], group), 0, c + 1);
    const char* const rows[] = {"X: ", "Y: ", "Z: "};
    const char* const axes[] = {"X", "Y", "Z"};
    // Row 0 holds the column titles and column 0 the axis names, so axis r sits in row r + 1 and
    // its fields start at column 1.
    for (int r = 0; r < 3; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const std::string a = axes[r];
        grid->addWidget(new QLabel(rows[r], group), r + 1, 0);
        Minimum[k] = Named_Float_Edit(group, (a + "_Min").c_str(), 9);
        Maximum[k] = Named_Float_Edit(group, (a + "_Max").c_str(), 9);
        Spacing[k] = Named_Float_Edit(group, (a + "_Spacing").c_str(), 9);
        Nodes[k] = Named<TEdit>(group, (a + "_Nodes").c_str());
        Range[k] = Named<TEdit>(group, (a + "_Range").c_str());
        // Nodes and Range are results that Check_Dimensions writes, so the user cannot type in
        // them.
        for (TEdit* e : {Nodes[k], Range[k]}) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
        int c = 1;
        for (QWidget* w : std::initializer_list<QWidget*>{Minimum[k], Maximum[k], Spacing[k], Nodes[k], Range[k]})
            grid->addWidget(w, r + 1, c++);
        // Attached while later axes and the Status label do not exist yet; Check_Dimensions
        // returns early as long as Status is null.
        for (TESBPosFloatEdit* e : {Minimum[k], Maximum[k], Spacing[k]})
            e->OnChange = [this](QWidget*) { Check_Dimensions(); };
    }
    Rows(group)->addLayout(grid);
    auto* units = Add_Row(group, Named_Group(group, "Units_Group", "Units"));
    (void)units;
    Status = Add_Row(group, Named<TLabel>(group, "Status"));
    Status->setStyleSheet("color: red;");
    Status->setWordWrap(true);
    Project_Values = Add_Row(group, Named<TButton>(group, "Project_Values", "Set to Project's Values"));
    Project_Values->setToolTip("Set values to the current project dimensions");
    connect(Project_Values, &QPushButton::clicked, this, [this] { ProjDimButtonClick(); });
    layout->addWidget(group);
    layout->addStretch(1);
}

void TSet_Dimensions_Frame::Process()
{
    const std::string picture = Program_Resource_File("PROJECT_DIMENSIONS", "BMP");
    // The picture is optional: if the resource is missing or cannot be read as an image, the page
    // works without it.
    if (!picture.empty()) {
        QImage image(QString::fromStdString(picture));
        if (!image.isNull()) Picture->Picture() = image.scaled(Picture->size(), Qt::KeepAspectRatio);
    }
    Error_List.clear();
    // The decimals are set before the loop that binds with them, one for X and Y and two for Z.
    // Check_Dimensions uses the same fields to format the ranges.
    XY_Decimals = 1;
    Z_Decimals = 2;
    const char* const axes[] = {"X", "Y", "Z"};
    for (int r = 0; r < 3; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const std::string a = axes[r];
        const auto d = static_cast<std::uint8_t>(r == 2 ? Z_Decimals : XY_Decimals);
        MM->Real(Playlist, a + "_MIN", Minimum[k], d);
        MM->Real(Playlist, a + "_MAX", Maximum[k], d);
        MM->Real(Playlist, a + "_SPACING", Spacing[k], d);
    }
    // Nodes and Range have no binding, so this call is what fills them when the page opens.
    Check_Dimensions();
}

void TSet_Dimensions_Frame::Check_Dimensions()
{
    // Stops a nested call through OnChange while a check is running, and a call made before the
    // constructor has created the label.
    if (fChecking || !Status) return;
    fChecking = true;
    Good_Dimensions = true;
    Error_List.clear();
    // Records a failure and lets the check go on, so the status line lists the problems of all
    // three axes together.
    const auto fail = [&](const std::string& Text) {
        Error_List.push_back(Text);
        Good_Dimensions = false;
    };
    const char* const axes[] = {"X", "Y", "Z"};
    for (int r = 0; r < 3; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const std::string a = axes[r];
        const double min = Minimum[k]->AsFloat();
        const double max = Maximum[k]->AsFloat();
        const double spacing = Spacing[k]->AsFloat();
        if (spacing <= 0) fail(a + " Spacing <= 0");
        if (max <= min) fail(a + " Max <= " + a + " Min");
        // Computed even when the spacing or the limits have already failed, so one bad entry can
        // add several messages.
        const std::int32_t nodes = Nodes_From_Spacing(min, max, spacing);
        if (nodes < 2) fail(a + " Nodes < 2");
        // Counts below 1 are displayed as 0. Save reads the number back from this text, so that 0
        // is also what gets stored.
        Nodes[k]->setText(QString::number(nodes < 1 ? 0 : nodes));
        if (nodes > Max_Dimension_Nodes) fail(a + " Nodes > " + std::to_string(Max_Dimension_Nodes));
        // The absolute value shows a width even for swapped limits: 100 to 40 displays 60, while
        // the Max <= Min error above still marks the axis as bad.
        const double range = std::fabs(max - min);
        Range[k]->setText(QString::fromStdString(Short_Number(range, r == 2 ? Z_Decimals : XY_Decimals)));
        // The tolerance catches limits that differ by almost nothing: 0 and 0.00000005 pass the
        // Max <= Min test but fail here.
        if (range <= 1e-7) fail(a + " Range Equals Zero");
    }
    if (Good_Dimensions) {
        Status->setVisible(false);
    } else {
        std::string text = "Error: ";
        // Each error ends in a full stop and two spaces, as in "Error: X Spacing <= 0.  X Nodes <
        // 2.  ".
        for (const std::string& e : Error_List) text += e + ".  ";
        Status->setText(QString::fromStdString(text));
        Status->setVisible(true);
    }
    fChecking = false;
}

void TSet_Dimensions_Frame::ProjDimButtonClick()
{
    // With no project loaded the button does nothing and the entered values stay.
    if (!Project) return;
    const TDim* dims[] = {&Project->X, &Project->Y, &Project->Z};
    for (std::size_t k = 0; k < 3; ++k) {
        // Only the edits change here; the settings follow when the page is saved.
        Minimum[k]->SetAsFloat(dims[k]->Min);
        Maximum[k]->SetAsFloat(dims[k]->Max);
        Spacing[k]->SetAsFloat(dims[k]->Spacing);
    }
    // Checks once more with all nine values in place, as a check raised midway would have seen a
    // mixture of old and new ones.
    Check_Dimensions();
}

void TSet_Dimensions_Frame::Save()
{
    TBase_Frame::Save();
    const char* const keys[] = {"X_NODES", "Y_NODES", "Z_NODES"};
    // Takes the counts from the text Check_Dimensions last wrote, where toInt gives 0 for an empty
    // field. They are stored even if Good_Dimensions is false.
    for (std::size_t k = 0; k < 3; ++k) Write_Opt_Int(Kvcl_List, Playlist, keys[k], Nodes[k]->text().toInt());
}

// ---------------------------------------------------------------- slide show

TSlideShow_Frame::TSlideShow_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Prefix = Named<TEdit>(this, "Prefix");
    f->addRow(new QLabel("File Name Prefix:", this), Prefix);
    layout->addLayout(f);
    layout->addStretch(1);
}

void TSlideShow_Frame::Process()
{
    // The prefix is the page's one setting, and with no Save override here TBase_Frame does the
    // saving.
    MM->Strng("ANIMATOR", "PREFIX", Prefix);
}

// ---------------------------------------------------------------- sound

TSound_Frame::TSound_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* type = Named_Group(this, "Type_Group", "Type of Sound");
    const auto b = Buttons(type, type->layout(), {"Synthesized Voice", "Bass Note", "Car Horn", "Drop Chord"}, "Type_");
    // Type has room for exactly four buttons and std::copy does not check, so the caption list
    // must not grow without the array. The position of a button is also the kind number Play_Sound
    // passes on.
    std::copy(b.begin(), b.end(), Type.begin());
    layout->addWidget(type);
    auto* f = new QFormLayout;
    Text = Named<TEdit>(this, "Text");
    f->addRow(new QLabel("Voice Message:", this), Text);
    Iterations = Named_Spin(this, "Iterations", 1, 9);
    f->addRow(new QLabel("Iterations:", this), Iterations);
    layout->addLayout(f);
    Play = Named<TButton>(this, "Play", "Play");
    layout->addWidget(Play);
    Playing = Named<TPanel>(this, "Playing");
    (new QHBoxLayout(Playing))->addWidget(new QLabel("Playing Sound", Playing));
    layout->addWidget(Playing);
    layout->addStretch(1);
    connect(Play, &QPushButton::clicked, this, [this] { Play_Sound(); });
}

void TSound_Frame::Process()
{
    // Binds the buttons in the same order as Type, so the stored choice and the kind used by
    // Play_Sound follow one numbering.
    MM->Choice("SOUND", "TYPE", {Type.begin(), Type.end()});
    MM->Strng("SOUND", "TEXT", Text);
    MM->IntSpin("SOUND", "ITERATIONS", Iterations, 1, 9, 1);
    // The notice belongs only to a running sound, so it is hidden when the page opens.
    Playing->setVisible(false);
}

void TSound_Frame::Play_Sound()
{
    Play->setVisible(false);
    Playing->setVisible(true);
    // Lets Qt paint the "Playing Sound" panel before the call below keeps this thread occupied.
    // Play is already hidden by then, so a click handled here cannot start a second sound.
    QApplication::processEvents();
    // The kind is the index of the checked button, so the third one gives 2; with none checked it
    // stays 0, the synthesized voice.
    int kind = 0;
    for (std::size_t i = 0; i < Type.size(); ++i)
        if (Type[i]->isChecked()) kind = static_cast<int>(i);
    // Uses what the controls show now, so the user can try a sound before saving it.
    Play_Sound_Or_Speak(kind, Text->text().toStdString(), Iterations->Value());
    Playing->setVisible(false);
    Play->setVisible(true);
}

// ---------------------------------------------------------------- registration

void Register_Setup_Option_Frames()
{
    // Each entry joins a frame identifier and class name to a function that builds the page under
    // the given parent. No page is created here; that happens when a factory is called.
    Register_Frame_Class(F_Section_Map, "TSection_Map_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TSection_Map_Frame(O); });
    Register_Frame_Class(F_Seis_Map, "TSeis_Map_Frame", [](QWidget* O) -> TBase_Frame* { return new TSeis_Map_Frame(O); });
    Register_Frame_Class(F_Setup_3D, "TSetup_3D_Frame", [](QWidget* O) -> TBase_Frame* { return new TSetup_3D_Frame(O); });
    Register_Frame_Class(F_Set_Dimensions, "TSet_Dimensions_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TSet_Dimensions_Frame(O); });
    Register_Frame_Class(F_SlideShow, "TSlideShow_Frame", [](QWidget* O) -> TBase_Frame* { return new TSlideShow_Frame(O); });
    Register_Frame_Class(F_Sound, "TSound_Frame", [](QWidget* O) -> TBase_Frame* { return new TSound_Frame(O); });
}
