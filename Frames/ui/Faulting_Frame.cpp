/*
 * Shows the fault switches and their options as check tabs, driven by one table that gives each
 * use its tab, its setting and a test for the current command. Process reads the six switches into
 * Use, notes in Show which of them the command allows, then has Bind_Pages fill the pages and tie
 * their controls to settings through MM. A press on the tab bar goes to Use, and
 * Update_Tab_Caption carries the result to the host page's caption. Save writes the bound controls
 * through the base class and the switches from Use, so Process has to run before it.
 */
#include "Frames/ui/Faulting_Frame.h"

#include "commands/Command_Features.h"
#include "coords/CoordSettingsKeys.h"
#include "database/IniSelectionForm.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/Help_Panels.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One use of faults: the object name and caption of its tab, the section and key of its on/off
// setting, and the test that says whether a command number may use it.
struct TUse_Row {
    const char* Sheet;
    const char* Caption;
    const char* Section;
    const char* Key;
    bool (*Allowed)(int);
};

// Row order must match TUse, because the enum value is the index here as well as in Pages, Use and
// Show. For example Contours is 1, so its switch is MODPLOT / USE_FAULTS. A row missing at the end
// would still compile but leave a null Allowed, which Process calls.
const TUse_Row Use_Rows[TFaulting_Frame::Use_Count] = {
    {"Grids_Use_Faults_Page", "Use Faults When Interpolating Grid*", "GRIDDING", "FAULTED", Command_Allows_Faulted_Grids},
    {"Contours_Use_Faults_Page", "Use Faults When Contouring*", "MODPLOT", "USE_FAULTS", Command_Allows_Faulted_Contours},
    {"Solids_Use_Faults_Page", "Use Faults When Interpolating Solid*", "MOD", "FAULTED", Command_Allows_Faulted_Solids},
    {"Display_Map_Faults_Page", "Display Faults Within 2D Map", "EXTRAS", "FAULT_MAP", Is_Map_Extras_Command},
    {"Display_3D_Faults_Page", "Display Faults Within 3D Diagram", "EXTRAS", "3D_FAULTS", Is_3D_Extras_Command},
    {"Display_Panel_Faults_Page", "Display Faults Within Panels", "PROFILE_OPTIONS", "INCLUDE_FAULTS",
     Is_Profile_Options_Command},
};

// Captions and patterns alternate between the bars, so this offers two file types. Both the 2D map
// page and the 3D page use it.
const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";

// Makes a child control with an object name, by which Qt can find it later. T needs a constructor
// that takes just the parent.
template <class T>
T* Named(QWidget* Parent, const char* Name)
{
    auto* w = new T(Parent);
    w->setObjectName(Name);
    return w;
}

QFormLayout* Form_Of(QWidget* Page)
{
    auto* f = new QFormLayout(Page);
    f->setContentsMargins(6, 6, 6, 6);
    return f;
}

TCheckBox* Check(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* c = Named<TCheckBox>(Parent, Name);
    c->setText(Caption);
    return c;
}

TRadioButton* Radio(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* r = Named<TRadioButton>(Parent, Name);
    r->setText(Caption);
    return r;
}

// A checkable box whose title check is itself a setting, bound by the caller with MM->Groupbox. It
// gets a form layout at once, which Form relies on.
TElGroupBox* Group(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* g = Named<TElGroupBox>(Parent, Name);
    g->setTitle(Caption);
    g->setCheckable(true);
    new QFormLayout(g);
    return g;
}

// The cast is unchecked, so W must come from Group. The plain QGroupBox boxes get their layouts
// later and are filled through local variables instead.
QFormLayout* Form(QWidget* W) { return static_cast<QFormLayout*>(W->layout()); }

}  // namespace

// Use has to lie from 0 to Use_Count - 1, since it indexes the table unchecked; 5, for example,
// gives PROFILE_OPTIONS and INCLUDE_FAULTS.
void Faulting_Use_Setting(int Use, std::string& Section, std::string& Key)
{
    Section = Use_Rows[Use].Section;
    Key = Use_Rows[Use].Key;
}

TFaulting_Frame::TFaulting_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PC1 = new TElPageControl(this);
    PC1->setObjectName("PC1");
    // All six tabs are made here, whatever the command; Process hides the ones it does not allow.
    for (int i = 0; i < Use_Count; ++i) {
        Pages[static_cast<std::size_t>(i)] = new TElTabSheet(PC1, Use_Rows[i].Caption);
        Pages[static_cast<std::size_t>(i)]->setObjectName(Use_Rows[i].Sheet);
    }
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_On_Mouse_Down(X, Y); };
    layout->addWidget(PC1, 1);
    auto* note = new QLabel("* Asterixed items require significantly more time to process.", this);
    note->setObjectName("Asterix_Panel");
    layout->addWidget(note);
    layout->addWidget(Frame_Name_Panel);
}

// A switch that is on but whose tab is hidden does not count. With Use[Contours] true,
// Show[Contours] false and nothing else on, the result is "Faulting (Off)", though Save still
// writes that switch as on.
std::string TFaulting_Frame::Caption() const
{
    for (int i = 0; i < Use_Count; ++i)
        if (Show[static_cast<std::size_t>(i)] && Use[static_cast<std::size_t>(i)]) return "Faulting (On)";
    return "Faulting (Off)";
}

// Must run once, after Command is set: Show depends on it, and Bind_Pages puts new layouts and
// controls on the pages. The order inside matters too, because the caption is worked out from Show
// and Use, which the first loop fills.
void TFaulting_Frame::Process()
{
    for (int i = 0; i < Use_Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Show[k] = Use_Rows[i].Allowed(Command);
        Pages[k]->SetTabVisible(Show[k]);
        // A switch missing from the settings counts as off. Hidden uses are read too, since Save
        // writes all six and would otherwise turn them off.
        Use[k] = Read_Opt_Bool(Use_Rows[i].Section, Use_Rows[i].Key, false);
        Set_Tab_Check(Pages[k], Use[k]);
    }
    Update_Tab_Caption();
    Bind_Pages();
    // Opens on the first allowed use in enum order. With Show true at 1 and 3 only, Pages[1], the
    // contour page, is chosen and the method returns.
    for (int i = 0; i < Use_Count; ++i)
        if (Show[static_cast<std::size_t>(i)]) {
            PC1->SetActivePage(Pages[static_cast<std::size_t>(i)]);
            return;
        }
    Style_Page_Control(PC1);
}

// Builds the controls of all six pages, hidden ones included, and binds the options to their
// sections and keys through MM. Each page has its own block, so short names such as p, f, titles
// and bg can be used again. Within a block the controls are made and laid out first and bound
// last. The switches of the tabs themselves are left out, as Process and Save handle them.
void TFaulting_Frame::Bind_Pages()
{
    // Grids
    {
        QWidget* p = Pages[Grids];
        QFormLayout* f = Form_Of(p);
        auto* dg = Check(p, "Double_Gridding", "Double Gridding");
        auto* help = Named<QToolButton>(p, "Double_Gridding_Help");
        help->setToolTip("Double-gridding fault help.");
        Double_Gridding_Help = help;
        // The lambda passes the button along, because Help_Click picks the topic by comparing it
        // with Double_Gridding_Help.
        connect(help, &QToolButton::clicked, this, [this, help] { Help_Click(help); });
        f->addRow(dg, help);
        f->addRow(new QLabel("NOTE\nFaulted gridding is not supported by the algorithms listed below.\n"
                             "Closest Point\nCumulative\nDistance-to-Point\nPlane",
                             p));
        MM->Checkbox("GRIDDING", "DOUBLE_GRIDDING", dg);
    }
    // Contours
    {
        QWidget* p = Pages[Contours];
        QFormLayout* f = Form_Of(p);
        auto* gap = Group(p, "Fault_Gap", "Fault Gap");
        auto* width = Named<TESBPosFloatEdit>(gap, "Fault_Gap_Width");
        auto* color = Named<TvnColorButton>(gap, "Fault_Gap_Color");
        Form(gap)->addRow("Width", width);
        Form(gap)->addRow("", new QLabel(QString::fromStdString(Project_XY_Units_Caption()), gap));
        Form(gap)->addRow("Color", color);
        f->addRow(gap);
        f->addRow(new QLabel("The fault gap is the gap left between contour line segments or contour bands and nearby "
                             "fault segments. This use decides only whether contour smoothing considers the faults, not "
                             "whether gridding uses them or whether they are displayed.",
                             p));
        MM->Groupbox("MODPLOT", "FAULT_BAND", gap);
        MM->Real("MODPLOT", "FAULT_BAND_WIDTH", width, 1);
        MM->Color("MODPLOT", "FAULT_BAND_COLOR", color);
    }
    // Solids
    {
        QWidget* p = Pages[Solids];
        QFormLayout* f = Form_Of(p);
        // The three radios share the parent assign, and Qt lets just one radio among siblings be
        // on, so no button group is needed.
        auto* assign = Group(p, "Fault_Assign", "Assign G-Values To Fault Nodes");
        auto* r0 = Radio(assign, "Use_Fault_Table", "Use G-Values Within Fault Table");
        auto* r1 = Radio(assign, "Use_Null_Value", "Use Null Value (-1.0e27)");
        auto* r2 = Radio(assign, "Use_Other_Value", "Use Other Value");
        auto* other = Named<TESBPosFloatEdit>(assign, "Other_Value");
        Form(assign)->addRow(r0);
        Form(assign)->addRow(r1);
        Form(assign)->addRow(r2, other);
        f->addRow(assign);
        f->addRow(new QLabel("Solid models with several complex (3D) faults may take much longer to compute (hours "
                             "instead of minutes).",
                             p));
        MM->Groupbox("MOD", "FAULT_ASSIGN", assign);
        MM->Choice("MOD", "FAULT_NODE_VALUE_TYPE", {r0, r1, r2});
        MM->Real("MOD", "FAULT_NODE_OTHER_VALUE", other, 8);
    }
    // 2D map
    {
        QWidget* p = Pages[Display_Map];
        QFormLayout* f = Form_Of(p);
        auto* smoothing = Named<TElSpinEdit>(p, "Smoothing");
        f->addRow("Smoothing", smoothing);
        auto* titles = Group(p, "Plot_Titles", "Include Fault Titles");
        auto* font_size = Named<TESBPosFloatEdit>(titles, "Font_Size");
        auto* spacing = Named<TESBPosFloatEdit>(titles, "Title_Spacing");
        auto* fill = Check(titles, "Fill_Background", "Opaque Background");
        auto* bg = Named<TvnColorButton>(titles, "Background_Color");
        auto* fault_color = Check(titles, "Use_Fault_Color", "Font Color = Fault Color");
        Form(titles)->addRow("Font Size (%)", font_size);
        Form(titles)->addRow("Spacing (%)", spacing);
        Form(titles)->addRow(fill, bg);
        Form(titles)->addRow(fault_color);
        f->addRow(titles);
        auto* symbols = Group(p, "Plot_Symbols", "Include Symbols");
        auto* sym_size = Named<TESBPosFloatEdit>(symbols, "Symbol_Size");
        auto* sym_spacing = Named<TESBPosFloatEdit>(symbols, "Symbol_Spacing");
        Form(symbols)->addRow("Symbol Size (%)", sym_size);
        Form(symbols)->addRow("Spacing (%)", sym_spacing);
        f->addRow(symbols);
        // A separate box for each set of radios keeps the two choices independent: the radios
        // within clip exclude each other, but not those within bound.
        auto* clip = Named<QGroupBox>(p, "Clip_Type_Group");
        clip->setTitle("3D (Non-Vertical) Fault Projection");
        auto* cl = new QVBoxLayout(clip);
        auto* c0 = Radio(clip, "All_Triangles", "Plot All Fault Triangles");
        // Qt takes a single & in a caption as a shortcut mark, so && is needed to show one.
        auto* c1 = Radio(clip, "Elevation_Intersections", "Plot Intersections of Faults && Horizontal Plane");
        auto* c2 = Radio(clip, "Grid_Intersections", "Plot Intersections of Faults && Grid Model");
        cl->addWidget(c0);
        cl->addWidget(c1);
        cl->addWidget(c2);
        f->addRow(clip);
        auto* bound = Named<QGroupBox>(p, "Boundary_Clip_Group");
        bound->setTitle("Clip Faults To ...");
        auto* bl = new QVBoxLayout(bound);
        auto* b0 = Radio(bound, "No_Clip", "No Clipping");
        auto* b1 = Radio(bound, "Grid_Clip", "Grid Dimensions");
        auto* b2 = Radio(bound, "Project_Clip", "Project Dimensions");
        bl->addWidget(b0);
        bl->addWidget(b1);
        bl->addWidget(b2);
        f->addRow(bound);
        auto* elevation = Named<TESBPosFloatEdit>(p, "Elevation");
        f->addRow("Horizontal Plane Elevation", elevation);
        auto* grid = Named<TVNFileEdit>(p, "Grid_File");
        f->addRow("Grid", grid);
        auto* cartoon = Named<TPanel>(p, "Fault_Cartoon_Panel");
        f->addRow(cartoon);
        MM->IntSpin("FAULT_MAP", "SMOOTHING", smoothing, 0, 5, 1);
        MM->Groupbox("FAULT_MAP", "PLOT_TITLES", titles);
        MM->Real("FAULT_MAP", "FONT_SIZE", font_size, 2);
        MM->Real("FAULT_MAP", "TITLE_SPACING", spacing, 2);
        MM->Checkbox("FAULT_MAP", "FILL_BG", fill);
        MM->Color("FAULT_MAP", "BG_COLOR", bg);
        MM->Checkbox("FAULT_MAP", "USE_FAULT_COLOR", fault_color);
        MM->Groupbox("FAULT_MAP", "PLOT_SYMBOLS", symbols);
        MM->Real("FAULT_MAP", "SYMBOL_SIZE", sym_size, 2);
        MM->Real("FAULT_MAP", "SYMBOL_SPACING", sym_spacing, 2);
        MM->Choice("FAULT_MAP", "CLIP_TYPE", {c0, c1, c2});
        MM->Choice("FAULT_MAP", "BOUNDARY_CLIP", {b0, b1, b2});
        MM->Real("FAULT_MAP", "ELEVATION", elevation, 2);
        // TOutput_File_Frame writes this same key, and GRID_FILE under FAULTS for the 3D page,
        // when the user leaves its edit with a .VnGrd name in it.
        MM->InFile("FAULT_MAP", "GRID_FILE", grid, Grid_Filter, "Surface Grid");
        Add_Help_Image_Panel("FAULT_MAP_01", cartoon, false);
    }
    // 3D diagram
    {
        QWidget* p = Pages[Display_3D];
        QFormLayout* f = Form_Of(p);
        auto* meshes = Group(p, "Meshes", "Plot Faults As Triangle Meshes");
        auto* lines = Check(meshes, "Plot_Lines", "Plot Lines Along Triangle Edges");
        // The parent of fill is meshes, so it is a box within a box, yet it has a check and a
        // setting of its own, FAULTS / FILL.
        auto* fill = Group(meshes, "Fill", "Fill Triangles Within Fault Mesh");
        auto* thickness = Named<TESBPosFloatEdit>(fill, "Thickness");
        Form(fill)->addRow("Triangle Thickness", thickness);
        Form(meshes)->addRow(lines);
        Form(meshes)->addRow(fill);
        f->addRow(meshes);
        auto* drape = Group(p, "Drape_Faults", "Plot Fault / Grid Intersections As Lines");
        auto* grid = Named<TVNFileEdit>(drape, "Grid_File_Name");
        auto* offset = Named<TESBPosFloatEdit>(drape, "Offset");
        Form(drape)->addRow("Grid", grid);
        Form(drape)->addRow("Vertical Offset", offset);
        Form(drape)->addRow(new QLabel("Increase the offset when the fault polylines are not visible.", drape));
        f->addRow(drape);
        // A plain group box without a check: its two radios make the choice and share the one key
        // AUTOMATIC_2D.
        auto* elev = Named<QGroupBox>(p, "Elevations_2D_Group");
        elev->setTitle("2D (Vertical) Fault Elevations");
        auto* el = new QFormLayout(elev);
        auto* automatic = Radio(elev, "Automatic_2D", "Automatic (Use Project Dimensions)");
        auto* manual = Radio(elev, "Manual_2D", "Manual");
        auto* top = Named<TESBPosFloatEdit>(elev, "Manual_Top_2D");
        auto* base = Named<TESBPosFloatEdit>(elev, "Manual_Base_2D");
        el->addRow(automatic);
        el->addRow(manual);
        el->addRow("Top", top);
        el->addRow("Base", base);
        f->addRow(elev);
        MM->Groupbox("FAULTS", "MESH", meshes);
        MM->Checkbox("FAULTS", "PLOT_LINES", lines);
        MM->Groupbox("FAULTS", "FILL", fill);
        MM->Real("FAULTS", "FILL_THICKNESS", thickness, 2);
        MM->Groupbox("FAULTS", "DRAPE", drape);
        MM->InFile("FAULTS", "GRID_FILE", grid, Grid_Filter, "Surface Grid");
        MM->Real("FAULTS", "OFFSET", offset, 1);
        MM->BChoice("FAULTS", "AUTOMATIC_2D", automatic, manual);
        MM->Real("FAULTS", "MANUAL_TOP_2D", top, 4);
        MM->Real("FAULTS", "MANUAL_BASE_2D", base, 4);
    }
    // Panels
    {
        QWidget* p = Pages[Display_Panel];
        QFormLayout* f = Form_Of(p);
        auto* titles = Group(p, "Profile_Plot_Titles", "Plot Fault Titles");
        auto* highest = Check(titles, "Profile_Highest", "Highest Endpoint");
        auto* h0 = Radio(titles, "Profile_Highest_Horizontal", "Horizontal");
        auto* h1 = Radio(titles, "Profile_Highest_Vertical", "Vertical");
        auto* h2 = Radio(titles, "Profile_Highest_Diagonal", "Diagonal");
        auto* lowest = Check(titles, "Profile_Lowest", "Lowest Endpoint");
        auto* l0 = Radio(titles, "Profile_Lowest_Horizontal", "Horizontal");
        auto* l1 = Radio(titles, "Profile_Lowest_Vertical", "Vertical");
        auto* l2 = Radio(titles, "Profile_Lowest_Diagonal", "Diagonal");
        // Each row's radios exclude only each other.
        auto* hg = new QButtonGroup(titles);
        // By default Qt lets one radio be on among all those with the same parent. These six share
        // titles, so without the two button groups choosing an angle for the lowest endpoint would
        // clear the one for the highest.
        hg->addButton(h0);
        hg->addButton(h1);
        hg->addButton(h2);
        auto* lg = new QButtonGroup(titles);
        lg->addButton(l0);
        lg->addButton(l1);
        lg->addButton(l2);
        auto* trace = Check(titles, "Profile_Trace", "Along Fault Trace");
        auto* size = Named<TElFloatSpinEdit>(titles, "Profile_Font_Size");
        auto* opaque = Check(titles, "Profile_Opaque", "Opaque Background");
        auto* bg = Named<TvnColorButton>(titles, "Profile_Background");
        auto* font_color = Check(titles, "Profile_Fault_Defines_Font_Color", "Font Color = Fault Color");
        // Each endpoint's check is followed directly by its three angles. The radios of both
        // endpoints carry the same captions, so their position is what tells them apart on the
        // page.
        Form(titles)->addRow(highest);
        Form(titles)->addRow(h0);
        Form(titles)->addRow(h1);
        Form(titles)->addRow(h2);
        Form(titles)->addRow(lowest);
        Form(titles)->addRow(l0);
        Form(titles)->addRow(l1);
        Form(titles)->addRow(l2);
        Form(titles)->addRow(trace);
        Form(titles)->addRow("Font Size:", size);
        Form(titles)->addRow(opaque, bg);
        Form(titles)->addRow(font_color);
        f->addRow(titles);
        auto* vgroup = Named<QGroupBox>(p, "Vertical_Fault_Group");
        vgroup->setTitle("2D (Vertical) Fault Options");
        auto* vl = new QVBoxLayout(vgroup);
        auto* vbase = Check(vgroup, "Profile_V_Base", "^ at Bottom");
        auto* vtop = Check(vgroup, "Profile_V_Top", "v at Top");
        vl->addWidget(vbase);
        vl->addWidget(vtop);
        f->addRow(vgroup);
        auto* egroup = Named<QGroupBox>(p, "Elevations_Group");
        egroup->setTitle("Elevations");
        auto* efl = new QFormLayout(egroup);
        auto* automatic = Radio(egroup, "Profile_Automatic", "Automatic (Use Project Dimensions)");
        auto* manual = Radio(egroup, "Profile_Manual", "Profile Manual");
        auto* top = Named<TESBPosFloatEdit>(egroup, "Profile_Manual_Top");
        auto* base = Named<TESBPosFloatEdit>(egroup, "Profile_Manual_Base");
        efl->addRow(automatic);
        efl->addRow(manual);
        efl->addRow("Maximum Z ( Top) ", top);
        efl->addRow("Minimum Z ( Base)", base);
        f->addRow(egroup);
        f->addRow(new QLabel("Fault titles suit profiles and are not recommended for sections: faults are projected "
                             "into each panel of a section separately and so produce several labels.",
                             p));
        MM->Groupbox("PROFILE_OPTIONS", "INCLUDE_FAULT_TITLES", titles);
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_HIGHEST_LABEL", highest);
        MM->Choice("PROFILE_OPTIONS", "FAULT_HIGHEST_ANGLE", {h0, h1, h2});
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_LOWEST_LABEL", lowest);
        MM->Choice("PROFILE_OPTIONS", "FAULT_LOWEST_ANGLE", {l0, l1, l2});
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_TRACE_LABEL", trace);
        MM->RealSpin("PROFILE_OPTIONS", "FAULT_TITLE_SIZE", size, 0.0, 10.0, 0.1);
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_TITLE_OPAQUE", opaque);
        MM->Color("PROFILE_OPTIONS", "FAULT_TITLE_BACKGROUND", bg);
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_DEFINES_FONT_COLOR", font_color);
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_V_BASE", vbase);
        MM->Checkbox("PROFILE_OPTIONS", "FAULT_V_TOP", vtop);
        MM->BChoice("PROFILE_OPTIONS", "FAULT_PROJECT_MIN_MAX", automatic, manual);
        MM->Real("PROFILE_OPTIONS", "FAULT_MANUAL_TOP", top, 2);
        MM->Real("PROFILE_OPTIONS", "FAULT_MANUAL_BASE", base, 2);
    }
}

// Offers the press to each page in turn, together with its Use entry. The caption is refreshed
// after the loop so that it is worked out from the new states.
void TFaulting_Frame::PC1_On_Mouse_Down(int X, int Y)
{
    for (int i = 0; i < Use_Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Toggle_Tab_Check_At(X, Y, Pages[k], Use[k]);
    }
    Update_Tab_Caption();
}

// Climbs from the frame's parent until it meets a tab sheet named Faulting_Page, at whatever depth
// the frame lies in it. Without such a sheet it changes nothing. The object name is thus part of
// the contract with the code that makes the host page: under another name the caption would stay
// as it was.
void TFaulting_Frame::Update_Tab_Caption()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<TElTabSheet*>(w); sheet && sheet->objectName() == "Faulting_Page") {
            sheet->SetCaption(Caption() + "___");
            // A sheet may be on no page control, hence the test; update() asks Qt to repaint the
            // tab bar with the new caption.
            if (TElPageControl* pc = sheet->PageControl()) pc->Tab_Bar()->update();
            return;
        }
}

// Use starts as all false, so a Save before Process would write all six switches as off. They are
// written whether their tabs are shown or not, and one that was missing from the settings gets a
// stored value here.
void TFaulting_Frame::Save()
{
    TBase_Frame::Save();
    for (int i = 0; i < Use_Count; ++i)
        Write_Opt_Bool(Kvcl_List, Use_Rows[i].Section, Use_Rows[i].Key, Use[static_cast<std::size_t>(i)]);
}

void TFaulting_Frame::Help_Click(QWidget* Sender)
{
    if (Sender == Double_Gridding_Help) Build_Help_Popup(Sender, {{"Double Gridding", "double_gridding_01.pdf"}});
}
