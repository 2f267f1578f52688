/*
 * Builds the option pages for stratigraphic commands and ties their controls to stored settings.
 * Constructors create the widgets, Process binds them to keys through MM or reads them by hand,
 * and Save writes back those read by hand. Several pages depend on which of two unit tables is
 * chosen: the rules page announces a change as a "STRAT_TYPE" alert, and the receiving pages
 * decode it with Strat_Alert, then switch their unit pickers or captions. Pickers are set in
 * Process, so the alert handlers test them first. Register_Strat_Frames makes the pages known by
 * frame type.
 */
#include "compilers/common/ui/Strat_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Strat_Table_Chooser.h"
#include "compilers/common/ui/Help_Button.h"
#include "coords/CoordSettingsKeys.h"
#include "core/Alerter.h"
#include "core/TextHelpers.h"
#include "database/IniSelectionForm.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/Help_Panels.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// Each filter is a list of caption and wildcard pairs separated by bars. The grid filter serves
// the ground surface and pinch-out pages, the block filter the solid model files.
const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
const char* const Block_Filter = "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod";

// Creates two radio buttons in a button group of their own, so they exclude each other without
// affecting other radio buttons under the same parent. They are not put in a layout here; the
// caller does that.
void Pair(QWidget* Parent, TRadioButton*& A, const char* A_Name, const char* A_Caption, TRadioButton*& B, const char* B_Name,
          const char* B_Caption)
{
    A = Named<TRadioButton>(Parent, A_Name, A_Caption);
    B = Named<TRadioButton>(Parent, B_Name, B_Caption);
    auto* g = new QButtonGroup(Parent);
    g->addButton(A);
    g->addButton(B);
}

// LastItem must be read straight after LayerTrack, before another binding takes its place. The
// cast gives null if that item is of another type, and callers keep the result to switch the table
// later.
TTrackLayerItem* Bind_Picker(TMenu_Manager* MM, const std::string& Section, const std::string& Key, TElComboBox* Combo,
                             TLayerTrackType Kind)
{
    MM->LayerTrack(Section, Key, Combo, Kind);
    return dynamic_cast<TTrackLayerItem*>(MM->LastItem());
}

// The kind a "STRAT_TYPE" alert carries; false for another alert.
bool Strat_Alert(const std::string& Prefix, void* Data, TLayerTrackType& Kind)
{
    // The data is a pointer to a single byte, as StratTableClick sends it. Kind is left unset when
    // the result is false, so callers must test the result before using it.
    if (Prefix != "STRAT_TYPE" || !Data) return false;
    Kind = static_cast<TLayerTrackType>(*static_cast<const std::uint8_t*>(Data));
    return true;
}

// Builds the table choice shared by the rules, input and volumetrics pages. Group_Out is for a
// caller that needs to hide the whole group later; the others leave it out.
void Add_Table_Pair(QWidget* Parent, QVBoxLayout* Layout, const char* Title, TRadioButton*& Strat, TRadioButton*& Other,
                    TElGroupBox** Group_Out = nullptr)
{
    auto* g = Named_Group(Parent, "Table_Group", Title);
    Pair(g, Strat, "Strat_Table", "Stratigraphy Table", Other, "Other_Table", "ZerezIviriigraphy Table");
    g->layout()->addWidget(Strat);
    g->layout()->addWidget(Other);
    Layout->addWidget(g);
    if (Group_Out) *Group_Out = g;
}

}  // namespace

// Turns the yes/no table choice, from a radio button or from the stored TABLE flag, into the kind
// that pickers and alerts use. True stands for the stratigraphy table.
TLayerTrackType Strat_Kind_Of(bool Stratigraphy_Table) { return Stratigraphy_Table ? lttStrat : lttZerezIviri; }

// ---------------------------------------------------------------- rules

TStrat_Rules_Frame::TStrat_Rules_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Add_Table_Pair(this, layout, "Stratigraphic Table to be used", Strat_Table, Other_Table);
    Infer_Partial = Named<TCheckBox>(this, "Infer_Partial", "Infer Partial Contacts");
    Infer_Missing = Named<TCheckBox>(this, "Infer_Missing", "Infer Missing Contacts");
    Insert_Missing = Named<TCheckBox>(this, "Insert_Missing", "Insert Missing Units");
    Pinchout = Named<TCheckBox>(this, "Pinchout", "Create Pinchouts Within Linear Correlations");
    for (QWidget* w : std::initializer_list<QWidget*>{Infer_Partial, Infer_Missing, Insert_Missing, Pinchout}) layout->addWidget(w);
    Supplementals = Named_Group(this, "Supplementals", "Include Additional Contacts Defined Within VnDat File");
    Supplementals->setCheckable(true);
    auto* f = new QFormLayout;
    File_Label = Named<TLabel>(Supplementals, "File_Label", "VnDat File:");
    Supplemental_File = Named_File_Edit(Supplementals, "Supplemental_File");
    f->addRow(File_Label, Supplemental_File);
    Plot_Spheres =
        Named<TCheckBox>(Supplementals, "Plot_Spheres", "Plot supplemental contacts as spheres in the 3D stratigraphy model");
    f->addRow(Plot_Spheres);
    Radius_Label = Named<TLabel>(Supplementals, "Radius_Label", "Sphere radius (project XY units):");
    Radius = Named_Float_Edit(Supplementals, "Radius", 3);
    f->addRow(Radius_Label, Radius);
    f->addRow(new QLabel("Colors use the selected stratigraphic table; spheres have a separate display group.", Supplementals));
    static_cast<QVBoxLayout*>(Supplementals->layout())->addLayout(f);
    Help_Button = Make_Help_Button(Supplementals, "Supplementals_Help");
    Help_Button->setToolTip("Stratigraphic-rules help.");
    Supplementals->layout()->addWidget(Help_Button);
    layout->addWidget(Supplementals);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
    // Qt emits clicked for user actions and not for setChecked, so values loaded by code do not
    // come through here. Process calls Update_Frame itself for that reason.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Infer_Partial, Plot_Spheres})
        connect(b, &QAbstractButton::clicked, this, [this] { Update_Frame(); });
    connect(Supplementals, &QGroupBox::clicked, this, [this] { Update_Frame(); });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Strat_Table, Other_Table})
        connect(b, &QAbstractButton::clicked, this, [this] { StratTableClick(); });
}

// The table choice lies in STRAT_TYPE, where the input, hang and volumetrics pages use it too; the
// remaining keys belong to STRAT_PREF. Update_Frame comes last because it reads the check marks
// bound above it.
void TStrat_Rules_Frame::Process()
{
    const std::string P = "STRAT_PREF";
    MM->BChoice("STRAT_TYPE", "TABLE", Strat_Table, Other_Table);
    MM->Checkbox(P, "INFER_PARTIAL_CONTACTS", Infer_Partial);
    MM->Checkbox(P, "INFER_MISSING_CONTACTS", Infer_Missing);
    MM->Checkbox(P, "INSERT_MISSING_UNITS", Insert_Missing);
    MM->Checkbox(P, "PINCHOUT", Pinchout);
    MM->Groupbox(P, "INCLUDE_SUPPLEMENTALS", Supplementals);
    MM->InFile(P, "SUPPLEMENTAL_FILE", Supplemental_File, "Datasheet Files (*.VnDat)|*.VnDat", "Supplemental Contacts File");
    MM->Checkbox(P, "PLOT_SUPPLEMENTALS", Plot_Spheres);
    MM->Real(P, "SUPPLEMENTAL_RADIUS", Radius, 3);
    Build_Help_Popup(Help_Button, {{"Supplemental Strat", "supplemental_strat_01.rtf"}});
    Update_Frame();
}

// Inferring missing contacts depends on inferring partial ones. The file and the sphere option
// need the group checked, and the radius needs both the group and the sphere option, so unchecking
// the group also turns the radius off while Plot_Spheres keeps its mark.
void TStrat_Rules_Frame::Update_Frame()
{
    MM->Flip(Infer_Missing, Infer_Partial->isChecked());
    const bool group = Supplementals->isChecked();
    MM->Flip(File_Label, group);
    MM->Flip(Supplemental_File, group);
    MM->Flip(Plot_Spheres, group);
    MM->Flip(Radius, group && Plot_Spheres->isChecked());
    MM->Flip(Radius_Label, group && Plot_Spheres->isChecked());
}

// Tells the other pages which table is now selected. The byte lives on this method's stack, so a
// receiver must copy the value during the announcement and must not keep the pointer.
void TStrat_Rules_Frame::StratTableClick()
{
    std::uint8_t kind = static_cast<std::uint8_t>(Strat_Kind_Of(Strat_Table->isChecked()));
    Global_Alert->Announce("STRAT_TYPE", &kind);
}

// ---------------------------------------------------------------- input

TStrat_Input_Frame::TStrat_Input_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Add_Table_Pair(this, layout, "Stratagraphic Table to be used", Strat_Table, Other_Table, &Table_Group);
    Unit_Group = Named_Group(this, "Unit_Group", "Stratigraphy Unit(s) to be Included");
    Pair(Unit_Group, All_Units, "All_Units", "All Units", Single_Unit, "Single_Unit", "Single Unit:");
    Target = Named<TElComboBox>(Unit_Group, "Target");
    for (QWidget* w : std::initializer_list<QWidget*>{All_Units, Single_Unit, Target}) Unit_Group->layout()->addWidget(w);
    layout->addWidget(Unit_Group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{All_Units, Single_Unit})
        connect(b, &QAbstractButton::clicked, this, [this] { All_StratTypesClick(); });
}

// The page has two forms. Command 751 hides the table choice and offers all units or a single one
// from the current table; any other command shows only the table choice, and then no picker is
// set.
void TStrat_Input_Frame::Process()
{
    if (Command == 751) {
        Table_Group->hide();
        MM->BChoice("STRAT_TYPE", "ALL", All_Units, Single_Unit);
        const TLayerTrackType kind = Strat_Track_Type();
        Picker = Bind_Picker(MM.get(), "STRAT_TYPE", "TARGET", Target, kind);
        Unit_Group->setTitle(kind == lttStrat ? "Stratigraphic Units" : "Hydro-Stratigraphic Units");
        // Brings the unit list in line with the stored choice, since loading it is no click.
        All_StratTypesClick();
    } else {
        MM->BChoice("STRAT_TYPE", "TABLE", Strat_Table, Other_Table);
        Unit_Group->hide();
    }
}

// The unit list matters only for a single unit.
void TStrat_Input_Frame::All_StratTypesClick() { MM->Flip(Target, Single_Unit->isChecked()); }

// The picker exists only for command 751, so it is tested; the group title is set in either case.
// Init runs after the new kind is in place, so that the item starts over with the other table.
void TStrat_Input_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    if (!Strat_Alert(Alert_Prefix, Alert_Dat, kind)) return;
    if (Picker) {
        Picker->SetTrackType(kind);
        Picker->Init();
    }
    Unit_Group->setTitle(kind == lttStrat ? "Stratigraphic Units" : "Hydro-Stratigraphic Units");
}

// ---------------------------------------------------------------- structural horizon

namespace {
// Shared by Process and the alert handler, so that the prompt reads the same whether the kind was
// loaded or announced.
std::string Unit_Prompt(TLayerTrackType Kind) { return Kind == lttStrat ? "Stratigraphy Unit" : "ZerezIviri Unit"; }
}  // namespace

TStrat_Structure_Frame::TStrat_Structure_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Prompt = Named<TLabel>(this, "Prompt", "Stratigraphic Unit");
    Unit = Named<TElComboBox>(this, "Unit");
    Pair(this, Superface, "Superface", "Superface (Top)", Subface, "Subface", "Subface (Base)");
    for (QWidget* w : std::initializer_list<QWidget*>{Prompt, Unit, Superface, Subface}) layout->addWidget(w);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// The kind in force now decides the first unit list and prompt; later changes come in through
// Receive_Alert. The prompt text given in the constructor is replaced here.
void TStrat_Structure_Frame::Process()
{
    const TLayerTrackType kind = Strat_Track_Type();
    Picker = Bind_Picker(MM.get(), "STRAT_STRUCTURE", "UNIT", Unit, kind);
    Prompt->setText(QString::fromStdString(Unit_Prompt(kind)));
    MM->BChoice("STRAT_STRUCTURE", "SUPERFACE", Superface, Subface);
}

void TStrat_Structure_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    if (!Strat_Alert(Alert_Prefix, Alert_Dat, kind)) return;
    // The alert can come before Process has bound the unit list, in which case only the prompt
    // changes and Process later asks for the current kind itself.
    if (Picker) Picker->SetTrackType(kind);
    Prompt->setText(QString::fromStdString(Unit_Prompt(kind)));
}

// ---------------------------------------------------------------- included units

TStrat_Include_Frame::TStrat_Include_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Group = Named_Group(this, "Include_Group", "Stratigraphy Types to be Included");
    Pair(Group, All_Types, "All_Types", "All Stratigraphic Units", Legend_Only, "Legend_Only",
         "Only Units Flagged As \"Show In Legend\"");
    Group->layout()->addWidget(All_Types);
    Group->layout()->addWidget(Legend_Only);
    Group->layout()->addWidget(new QLabel("To switch between Stratigraphy and Zereziviriigraphy, use the Strat. Rules tab.", Group));
    layout->addWidget(Group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Legend_Only is left alone because its caption names neither table.
void TStrat_Include_Frame::Caption_For(TLayerTrackType Kind)
{
    const bool strat = Kind == lttStrat;
    Group->setTitle(strat ? "Stratigraphy Types to be Included" : "Zereziviriigraphy Types to be Included");
    All_Types->setText(strat ? "All Stratigraphic Units" : "All Zereziviriigraphic Units");
}

// The table cannot be chosen on this page, so the captions start from the current kind and then
// follow the alerts sent by the rules page.
void TStrat_Include_Frame::Process()
{
    MM->BChoice("STRATMOD", "ALL_STRATA_TYPES", All_Types, Legend_Only);
    Caption_For(Strat_Track_Type());
}

void TStrat_Include_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    if (Strat_Alert(Alert_Prefix, Alert_Dat, kind)) Caption_For(kind);
}

// ---------------------------------------------------------------- unit filter

TStrat_Unit_Frame::TStrat_Unit_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QFormLayout(this);
    Unit = Named<TElComboBox>(this, "Unit");
    layout->addRow("Stratigraphic Unit:", Unit);
    layout->addRow(Frame_Name_Panel);
}

void TStrat_Unit_Frame::Process() { MM->Strat("STRAT_TYPE", "TARGET", Unit); }

// ---------------------------------------------------------------- fill and correlations

TStrat_Fill_Frame::TStrat_Fill_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Fill_Background = Named<TCheckBox>(this, "Fill_Background", "Fill Background");
    Plot_Patterns = Named<TCheckBox>(this, "Plot_Patterns", "Plot Patterns");
    Plot_Outlines = Named<TCheckBox>(this, "Plot_Outlines", "Plot Outlines");
    for (QWidget* w : std::initializer_list<QWidget*>{Fill_Background, Plot_Patterns, Plot_Outlines}) layout->addWidget(w);
    auto* f = new QFormLayout;
    Outline_Width = Named_Spin(this, "Outline_Width", 1, 9);
    f->addRow("Line Thickness (Pixels):", Outline_Width);
    layout->addLayout(f);
    Smoothing_Panel = Named<TPanel>(this, "Smoothing_Panel");
    auto* s = new QFormLayout(Smoothing_Panel);
    Smoothing_Passes = Named_Spin(Smoothing_Panel, "Smoothing_Passes", 0, 9);
    s->addRow("Smoothing Passes:", Smoothing_Passes);
    layout->addWidget(Smoothing_Panel);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Commands 78 to 80 and 447 to 449 have no smoothing: the panel is hidden and the method returns
// before SMOOTHING_PASSES is bound. Commands 759 to 761 get it, with 0 to 9 passes.
void TStrat_Fill_Frame::Process()
{
    const std::string S = "STRAT_PROFILE";
    MM->Checkbox(S, "FILL_BACKGROUND", Fill_Background);
    MM->Checkbox(S, "PLOT_PATTERNS", Plot_Patterns);
    MM->Checkbox(S, "PLOT_OUTLINES", Plot_Outlines);
    MM->IntSpin(S, "OUTLINE_WIDTH", Outline_Width, 1, 9, 1);
    const int c = Command;
    if ((c >= 78 && c <= 80) || (c >= 447 && c <= 449)) {
        Smoothing_Panel->hide();
        return;
    }
    // Reached by commands outside the two ranges above: 760 passes, while 500 is reported as an
    // error.
    if (c < 759 || c > 761) Command_Error();
    MM->IntSpin(S, "SMOOTHING_PASSES", Smoothing_Passes, 0, 9, 1);
}

TStrat_Correlations_Frame::TStrat_Correlations_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Style = Named<TComboBox>(this, "Style");
    for (const char* s : {"Lines Only", "Patterns Only", "Colors Only", "Patterns & Colors"}) Style->addItem(s);
    f->addRow("Style:", Style);
    Label_Partials = Named<TCheckBox>(this, "Label_Partials", "Label Contacts For Partially Defined Intervals");
    f->addRow(Label_Partials);
    Partials_Font = Named<TBitBtn>(this, "Partials_Font", "Font2D:");
    f->addRow(Partials_Font);
    layout->addLayout(f);
    auto* g = Named_Group(this, "Extents", "Correlation Extents (If Striplogs Visible)");
    Pair(g, Edge_To_Edge, "Edge_To_Edge", "Edge-to-Edge", Axis_To_Axis, "Axis_To_Axis", "Axis-to-Axis");
    Edge_Fill = Named<TCheckBox>(g, "Edge_Fill", "Fill Region Behind Striplogs");
    for (QWidget* w : std::initializer_list<QWidget*>{Edge_To_Edge, Axis_To_Axis, Edge_Fill}) g->layout()->addWidget(w);
    layout->addWidget(g);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// These keys belong to LOG_SECTION, not to STRAT_PROFILE as on the fill page, so the two pages
// share no settings.
void TStrat_Correlations_Frame::Process()
{
    const std::string L = "LOG_SECTION";
    MM->ComboBox(L, "STRAT_CORRELATION_TYPE", Style);
    MM->Checkbox(L, "LABEL_PARTIALS", Label_Partials);
    MM->Font2D(L, "PARTIALS_FONT", Partials_Font);
    MM->BChoice(L, "EDGE_TO_EDGE", Edge_To_Edge, Axis_To_Axis);
    MM->Checkbox(L, "EDGE_TO_EDGE_FILL", Edge_Fill);
}

// ---------------------------------------------------------------- exploded diagram

TStrat_Diagram_Frame::TStrat_Diagram_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    Explode_Sheet = new TElTabSheet(PC1, "Explode");
    Explode_Sheet->setObjectName("Explode_Sheet");
    Hide_Sheet = new TElTabSheet(PC1, "Hide Thin Zones");
    Hide_Sheet->setObjectName("Hide_Sheet");
    auto* e = new QHBoxLayout(Explode_Sheet);
    e->addWidget(new QLabel("Vertical Separation Distance:", Explode_Sheet));
    Offset = Named_Float_Edit(Explode_Sheet, "Offset", 6);
    e->addWidget(Offset);
    Units = Named<TLabel>(Explode_Sheet, "Units");
    e->addWidget(Units);
    // Starts out empty; the page that Process inserts on this tab fills it.
    new QVBoxLayout(Hide_Sheet);
    layout->addWidget(PC1, 1);
    layout->addWidget(Frame_Name_Panel);
    // The check marks are part of the tabs, not separate controls, so presses on the tab bar have
    // to be passed on by hand.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1MouseDown(X, Y); };
}

// The two tab marks and the offset are read directly and not bound through MM, so Save has to
// write them. Missing keys give both marks off and a distance of 0.
void TStrat_Diagram_Frame::Process()
{
    Explode = Read_Opt_Bool("STRAT_MODEL", "EXPLODE", false);
    Offset->SetAsFloat(Read_Opt_Float("STRAT_MODEL", "EXPLODE_OFFSET", 0.0));
    Hide = Read_Opt_Bool("PEEKABOO_MODE", "ACTIVE", false);
    Units->setText(QString::fromStdString(Project_Z_Units_Caption()));
    Set_Tab_Check(Explode_Sheet, Explode);
    Set_Tab_Check(Hide_Sheet, Hide);
    // The settings for thin zones come from another page placed inside this tab; only its on/off
    // mark, ACTIVE, is kept by this page.
    Insert_Frame(Hide_Sheet, F_Peekaboo, "");
    Add_Help_Image_Panel("EXPLODE_01", Explode_Sheet, false);
    PC1->SetActivePage(Explode_Sheet);
    Style_Page_Control(PC1);
}

// The press is offered to both tabs, and the position decides whose flag, if any, is changed. The
// flags hold the result until Save.
void TStrat_Diagram_Frame::PC1MouseDown(int X, int Y)
{
    Toggle_Tab_Check_At(X, Y, Explode_Sheet, Explode);
    Toggle_Tab_Check_At(X, Y, Hide_Sheet, Hide);
}

// Writes the same three keys that Process reads. The offset is saved even when Explode is off, so
// the distance is still there when the option is turned on again.
void TStrat_Diagram_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Bool(Kvcl_List, "STRAT_MODEL", "EXPLODE", Explode);
    Write_Opt_Real(Kvcl_List, "STRAT_MODEL", "EXPLODE_OFFSET", Offset->AsFloat());
    Write_Opt_Bool(Kvcl_List, "PEEKABOO_MODE", "ACTIVE", Hide);
}

// ---------------------------------------------------------------- isopach

TStrat_Isopach_Frame::TStrat_Isopach_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Main_Panel = Named<TPanel>(this, "Main_Panel");
    auto* main = new QVBoxLayout(Main_Panel);
    // Builds one contact group and hands its controls back through the reference parameters. Name
    // is also the prefix of the object names, so "Superface_Group" gives "Superface_Group_Unit",
    // "Superface_Group_Top" and "Superface_Group_Base", and the two groups do not clash.
    const auto contact = [&](const char* Name, const char* Title, TElComboBox*& Unit, TRadioButton*& Top, TRadioButton*& Base) {
        auto* g = Named_Group(Main_Panel, Name, Title);
        auto* f = new QFormLayout;
        Unit = Named<TElComboBox>(g, (std::string(Name) + "_Unit").c_str());
        f->addRow("Stratigraphic Unit:", Unit);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(f);
        Pair(g, Top, (std::string(Name) + "_Top").c_str(), "Use Top Of Stratigraphic Unit", Base,
             (std::string(Name) + "_Base").c_str(), "Use Base Of Stratigraphic Unit");
        g->layout()->addWidget(Top);
        g->layout()->addWidget(Base);
        main->addWidget(g);
    };
    contact("Superface_Group", "Superface (Top) of Isopach", Superface, Super_Top, Super_Base);
    contact("Subface_Group", "Subface (Base) of Isopach", Subface, Sub_Top, Sub_Base);
    Truncate_Base = Named<TCheckBox>(Main_Panel, "Truncate_Base", "Truncate Base");
    main->addWidget(Truncate_Base);
    layout->addWidget(Main_Panel, 1);
    layout->addWidget(Frame_Name_Panel);
}

// The callback captures this page, so it is removed before the page is gone; a later change in the
// chooser would otherwise call into a destroyed object.
TStrat_Isopach_Frame::~TStrat_Isopach_Frame()
{
    if (Chooser) Chooser->On_Change = nullptr;
}

// Command 362 gets a table chooser of its own, placed above the two contact groups. For other
// commands the kind comes from the current setting, and for 363 it also follows the alerts.
void TStrat_Isopach_Frame::Process()
{
    if (Command == 362) {
        Chooser = Make_Strat_Table_Chooser(qobject_cast<QWidget*>(Owner.data()));
        if (Chooser) {
            QWidget* g = Chooser->Group();
            g->setParent(Main_Panel);
            static_cast<QVBoxLayout*>(Main_Panel->layout())->insertWidget(0, g);
            Chooser->On_Change = [this] { UpdateStrat(); };
        } else {
            // With no chooser to show, a label takes its place at the top, and the rest of the
            // page is bound as usual with the current table kind.
            Chooser_Missing = Named<TLabel>(Main_Panel, "Chooser_Missing", "The stratigraphy table chooser is not built yet.");
            static_cast<QVBoxLayout*>(Main_Panel->layout())->insertWidget(0, Chooser_Missing);
            Note_Unbuilt("The stratigraphy table chooser", "The stratigraphy table chooser is not built yet.");
        }
    }
    const std::string I = "ISOPACH";
    const TLayerTrackType kind = Strat_Track_Type();
    Super_Picker = Bind_Picker(MM.get(), I, "SUPERFACE", Superface, kind);
    MM->BChoice(I, "SUPERFACE_TOP", Super_Top, Super_Base);
    Sub_Picker = Bind_Picker(MM.get(), I, "SUBFACE", Subface, kind);
    MM->BChoice(I, "SUBFACE_TOP", Sub_Top, Sub_Base);
    MM->Checkbox(I, "FILTER_NEGATIVE", Truncate_Base);
    // Comes after both pickers are bound, so that a change raised while the chooser loads its
    // value finds them in place.
    if (Chooser) Chooser->Process(MM.get());
}

// Runs when the page's own chooser changes and switches both contacts together, so that top and
// base are picked from the same table. A null chooser would count as the other table.
void TStrat_Isopach_Frame::UpdateStrat()
{
    const TLayerTrackType kind = Strat_Kind_Of(Chooser && Chooser->Stratigraphy_Selected());
    if (Super_Picker) Super_Picker->SetTrackType(kind);
    if (Sub_Picker) Sub_Picker->SetTrackType(kind);
}

// Only command 363 follows the announced table. Command 362 has its own chooser, and an alert from
// elsewhere must not override it.
void TStrat_Isopach_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    if (Command != 363 || !Strat_Alert(Alert_Prefix, Alert_Dat, kind)) return;
    if (Super_Picker) Super_Picker->SetTrackType(kind);
    if (Sub_Picker) Sub_Picker->SetTrackType(kind);
}

// After saving, the chooser is cut off from the page, so later changes to it no longer reach the
// pickers. The destructor does the same for a page that was not saved.
void TStrat_Isopach_Frame::Save()
{
    TBase_Frame::Save();
    if (Chooser) Chooser->On_Change = nullptr;
}

// ---------------------------------------------------------------- horizon, hang

THorizon_Frame::THorizon_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    const char* const captions[] = {"Depth", "Upper Elevation", "Lower Elevation", "Thickness", "Mid-Point"};
    for (std::size_t i = 0; i < Data_Type.size(); ++i) {
        Data_Type[i] = Named<TRadioButton>(this, ("Data_Type_" + std::to_string(i)).c_str(), captions[i]);
        layout->addWidget(Data_Type[i]);
    }
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Commands 75 and 751 offer only Thickness and Mid-Point. The three hidden buttons still go to
// Choice, so the other two keep their places in the list: Thickness stays fourth and Mid-Point
// fifth for every command.
void THorizon_Frame::Process()
{
    if (Command == 75 || Command == 751)
        for (std::size_t i = 0; i < 3; ++i) {
            Data_Type[i]->setEnabled(false);
            Data_Type[i]->hide();
        }
    MM->Choice("HORIZON", "DATA_TYPE", {Data_Type.begin(), Data_Type.end()});
}

THang_Frame::THang_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QFormLayout(this);
    Unit = Named<TElComboBox>(this, "Unit");
    layout->addRow("Stratigraphic Unit:", Unit);
    for (const char* l : {"Note!", "When using the Hang On Datum option with Vertical Clipping, ",
                          "elevations are relative to the Stratigraphic Datum instead of the ", "ground or Collar Elevation."})
        layout->addRow(new QLabel(l, this));
    layout->addRow(Frame_Name_Panel);
}

// Takes the table straight from the stored TABLE flag. If the flag is missing the default is
// false, and the list starts with lttZerezIviri units.
void THang_Frame::Process()
{
    Picker = Bind_Picker(MM.get(), "HANG", "HANG_INDEX", Unit, Strat_Kind_Of(Read_Opt_Bool("STRAT_TYPE", "TABLE", false)));
}

void THang_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    // Strat_Alert has to be tested first, since it is what fills in kind.
    if (Strat_Alert(Alert_Prefix, Alert_Dat, kind) && Picker) Picker->SetTrackType(kind);
}

// ---------------------------------------------------------------- stratigraphic modelling

TStratMod_Grnd_Filter_Frame::TStratMod_Grnd_Filter_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Picture = Named<TPanel>(this, "Help_Picture");
    layout->addWidget(Help_Picture);
    auto* g = Named_Group(this, "Ground_Group", "Ground Surface Grid Model");
    Grid = Named_File_Edit(g, "Grid");
    g->layout()->addWidget(Grid);
    layout->addWidget(g);
    auto* t = Named_Group(this, "Truncation_Type", "Truncation Type");
    Pair(t, Above, "Above", "Truncate Units Above Ground Surface", Below, "Below", "Truncate Units Below Ground Surface");
    t->layout()->addWidget(Above);
    t->layout()->addWidget(Below);
    layout->addWidget(t);
    Replace = Named<TCheckBox>(this, "Replace", "Replace Top Surface with Ground Surface");
    layout->addWidget(Replace);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// The order matters here: the grid is bound first, its change handler is then wrapped, and the
// stored file name is handled last.
void TStratMod_Grnd_Filter_Frame::Process()
{
    const std::string S = "STRAT_MODELING";
    MM->InFile(S, "INPUT_GRID", Grid, Grid_Filter, "Constraining Grid File");
    MM->BChoice(S, "GROUND_FILTER_TRUNCATE_ABOVE", Above, Below);
    MM->Checkbox(S, "GROUND_FILTER_REPLACE", Replace);
    Add_Help_Image_Panel("STRATMOD_CONSTRAINING_SURFACE_01", Help_Picture, false);
    // After the binding, which takes over the edit's change handler.
    const auto previous = Grid->OnChange;
    // The old handler is captured by value, so it survives being replaced. It runs first, and the
    // name is shortened after the binding has seen the change.
    Grid->OnChange = [this, previous](TVNFileEdit* E) {
        if (previous) previous(E);
        Surface_GridChange();
    };
    // Applies the shortening to the name loaded from the settings as well, without waiting for an
    // edit.
    Surface_GridChange();
}

void TStratMod_Grnd_Filter_Frame::Surface_GridChange()
{
    if (!Project) return;
    const std::string name = Grid->Filename();
    if (name.empty()) return;
    const std::filesystem::path p(name);
    std::string folder = p.parent_path().string();
    // parent_path gives a folder without a closing slash, so the slashes at the end of the project
    // folder are removed before the two are compared.
    std::string project = Project->Folder();
    while (!project.empty() && project.back() == '/') project.pop_back();
    // A name without a folder is already short and is left alone. Folders are compared without
    // regard to case, and must match as a whole, so a file in a subfolder of the project keeps its
    // path.
    if (p.has_parent_path() && Upper_Case(folder) == Upper_Case(project)) {
        const std::string bare = p.filename().string();
        // Setting the text can raise the change handler again. The test lets that nested call end
        // without another setText.
        if (Grid->Edit->text().toStdString() != bare) Grid->Edit->setText(QString::fromStdString(bare));
    }
}

TStratMod_Base_Plate_Frame::TStratMod_Base_Plate_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Picture = Named<TPanel>(this, "Help_Picture");
    layout->addWidget(Help_Picture);
    auto* g = Named_Group(this, "Unit_Group", "Stratigraphic Unit");
    Unit = Named<TElComboBox>(g, "Unit");
    g->layout()->addWidget(Unit);
    layout->addWidget(g);
    auto* f = new QFormLayout;
    Elevation = Named_Float_Edit(this, "Elevation", 1);
    f->addRow("Elevation:", Elevation);
    layout->addLayout(f);
    Truncate = Named<TCheckBox>(this, "Truncate", "Truncate Below Baseplate");
    layout->addWidget(Truncate);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// The unit comes from the table in force when the page opens; the elevation and the truncation
// mark do not depend on the table.
void TStratMod_Base_Plate_Frame::Process()
{
    Picker = Bind_Picker(MM.get(), "BASEPLATE", "STRAT_UNIT", Unit, Strat_Track_Type());
    MM->Real("BASEPLATE", "ELEVATION", Elevation, 1);
    MM->Checkbox("BASEPLATE", "TRUNCATE_BELOW_BASEPLATE", Truncate);
    Add_Help_Image_Panel("STRATMOD_BASEPLATE_01", Help_Picture, false);
}

// No caption on this page names the table, so switching the picker is enough.
void TStratMod_Base_Plate_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    TLayerTrackType kind;
    if (Strat_Alert(Alert_Prefix, Alert_Dat, kind) && Picker) Picker->SetTrackType(kind);
}

TStratMod_Poly_Filter_Frame::TStratMod_Poly_Filter_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Picture = Named<TPanel>(this, "Help_Picture");
    layout->addWidget(Help_Picture);
    auto* g = Named_Group(this, "Polygon_Table_Group", "Polygon Table");
    Table = Named<TElComboBox>(g, "Table");
    g->layout()->addWidget(Table);
    g->layout()->addWidget(Named<QPushButton>(g, "Edit_Button", "&Edit"));
    layout->addWidget(g);
    auto* t = Named_Group(this, "Filter_Type", "Filter Type");
    Pair(t, Exterior, "Exterior", "Exterior: Nullify Nodes Outside Polygon", Interior, "Interior",
         "Interior: Nullify Nodes Inside Polygon");
    t->layout()->addWidget(Exterior);
    t->layout()->addWidget(Interior);
    layout->addWidget(t);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// The table list is bound through MM, while the pinch-out page fills its list by hand. The two
// buttons decide which side of the polygon loses its nodes.
void TStratMod_Poly_Filter_Frame::Process()
{
    MM->Table("TABLES", "POLYGON_TABLE", Table, mttPolygon);
    MM->BChoice("MOD", "POLYGON_IGNORE_EXTERIOR", Exterior, Interior);
    Add_Help_Image_Panel("STRATMOD_POLYGON_FILTER_01", Help_Picture, false);
}

TStratMod_Volume_Frame::TStratMod_Volume_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Picture = Named<TPanel>(this, "Help_Picture");
    layout->addWidget(Help_Picture);
    layout->addWidget(Frame_Name_Panel);
}

// Shows a help picture and binds no settings, so the page has nothing of its own to save.
void TStratMod_Volume_Frame::Process() { Add_Help_Image_Panel("STRATMOD_VOLUMETRICS_01", Help_Picture, false); }

TStrat_Solid_Ops_Frame::TStrat_Solid_Ops_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* g = Named_Group(this, "Output_Group", "Output File (Stratigraphic Block Model)");
    Output_Solid = Named_File_Edit(g, "Output_Solid");
    g->layout()->addWidget(Output_Solid);
    layout->addWidget(g);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TStrat_Solid_Ops_Frame::Process()
{
    MM->OutFile("STRAT_SOLID", "OUTPUT_SOLID", Output_Solid, Block_Filter, "Output File (Stratigraphic Block Model)");
}

// ---------------------------------------------------------------- pinch-out

TPinchOut_Frame::TPinchOut_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* in = Named_Group(this, "Input", "Input");
    auto* out = Named_Group(this, "Output", "Output");
    auto* fi = new QFormLayout;
    auto* fo = new QFormLayout;
    const char* const names[] = {"Top_In", "Base_In", "Top_Out", "Base_Out"};
    // The index carries two facts: 0 and 1 are inputs, 2 and 3 outputs, and odd numbers are base
    // surfaces. So 2 is the top surface in the output group. Process relies on the same order for
    // its keys.
    for (std::size_t i = 0; i < Grids.size(); ++i) {
        QWidget* g = i < 2 ? in : out;
        Grids[i] = Named_File_Edit(g, names[i]);
        (i < 2 ? fi : fo)->addRow(i % 2 ? "Base Surface" : "Top Surface", Grids[i]);
    }
    static_cast<QVBoxLayout*>(in->layout())->addLayout(fi);
    static_cast<QVBoxLayout*>(out->layout())->addLayout(fo);
    layout->addWidget(in);
    layout->addWidget(out);
    auto* adjust = Named_Group(this, "Adjust_Surface", "Adjust Surface");
    const char* const styles[] = {"Bottom To Top Surface", "Both To Midpoint", "Top To Bottom Surface"};
    for (std::size_t i = 0; i < Style.size(); ++i) {
        Style[i] = Named<TRadioButton>(adjust, ("Style_" + std::to_string(i)).c_str(), styles[i]);
        adjust->layout()->addWidget(Style[i]);
    }
    layout->addWidget(adjust);
    Thick_PC = Named<TElPageControl>(this, "Thick_PC");
    Thickness_Sheet = new TElTabSheet(Thick_PC, "Thickness");
    Polygon_Sheet = new TElTabSheet(Thick_PC, "Polygon");
    auto* tf = new QFormLayout(Thickness_Sheet);
    Min_Thick = Named_Float_Edit(Thickness_Sheet, "Min_Thick", 4);
    tf->addRow("Minimum Thickness: ", Min_Thick);
    auto* pl = new QVBoxLayout(Polygon_Sheet);
    Polygon_PC = Named<TElPageControl>(Polygon_Sheet, "Polygon_PC");
    Table_Sheet = new TElTabSheet(Polygon_PC, "Polygon Table");
    File_Sheet = new TElTabSheet(Polygon_PC, "Vn2D File");
    auto* tg = Named_Group(Table_Sheet, "Polygon_Table_Group", "Polygon Table");
    Polygon_Table = Named<TComboBox>(tg, "Polygon_Table");
    Polygon_Table->setToolTip("Displayed here will be the currently-defined polygon table that will be used to filter the "
                              "input solid model.");
    tg->layout()->addWidget(Polygon_Table);
    (new QVBoxLayout(Table_Sheet))->addWidget(tg);
    auto* fg = Named_Group(File_Sheet, "Polygon_File_Group", "Polygon (Vn2D) File");
    Polygon_File = Named_File_Edit(fg, "Polygon_File");
    fg->layout()->addWidget(Polygon_File);
    (new QVBoxLayout(File_Sheet))->addWidget(fg);
    pl->addWidget(Polygon_PC);
    // Placed below the inner tabs and not inside one of them, so the choice of side applies to a
    // polygon from a table and from a file alike.
    Pair(Polygon_Sheet, Filter_Interior, "Filter_Interior", "Filter Interior", Filter_Exterior, "Filter_Exterior",
         "Filter Exterior");
    pl->addWidget(Filter_Interior);
    pl->addWidget(Filter_Exterior);
    layout->addWidget(Thick_PC, 1);
    layout->addWidget(Frame_Name_Panel);
    // The tabs work like radio buttons: a press is offered to both, and the one that is hit stores
    // its number in Thick_Type, 0 for thickness and 1 for polygon. The inner tabs do the same with
    // Polygon_Type.
    Thick_PC->Tab_Bar()->On_Press = [this](int X, int Y) {
        Select_Radio_Tab_At(X, Y, Thickness_Sheet, Thick_Type, 0);
        Select_Radio_Tab_At(X, Y, Polygon_Sheet, Thick_Type, 1);
    };
    Polygon_PC->Tab_Bar()->On_Press = [this](int X, int Y) {
        Select_Radio_Tab_At(X, Y, Table_Sheet, Polygon_Type, 0);
        Select_Radio_Tab_At(X, Y, File_Sheet, Polygon_Type, 1);
    };
}

// Most controls are bound through MM. The two tab choices and the polygon table are loaded by hand
// instead, and Save must write them back.
void TPinchOut_Frame::Process()
{
    const std::string P = "PINCHOUT";
    const char* const keys[] = {"TOP_SURFACE_IN", "BASE_SURFACE_IN", "TOP_SURFACE_OUT", "BASE_SURFACE_OUT"};
    for (std::size_t i = 0; i < Grids.size(); ++i) {
        const char* title = i % 2 ? "Base Surface" : "Top Surface";
        if (i < 2)
            MM->InFile(P, keys[i], Grids[i], Grid_Filter, title);
        else
            MM->OutFile(P, keys[i], Grids[i], Grid_Filter, title);
    }
    MM->Choice(P, "STYLE", {Style[0], Style[1], Style[2]});
    MM->Real(P, "MIN_THICK", Min_Thick, 4);
    MM->InFile(P, "POLYGON_FILE", Polygon_File, "Zembra 2D (*.Vn2D)|*.Vn2D", "Zembra2D Polygons");
    MM->BChoice(P, "INTERIOR", Filter_Interior, Filter_Exterior);
    Thick_Type = Read_Opt_Int(P, "THICK_TYPE", 0);
    Style_Page_Control(Thick_PC);
    Set_Tab_Radio(Thickness_Sheet, Thick_Type == 0);
    Set_Tab_Radio(Polygon_Sheet, Thick_Type == 1);
    // A stored value other than 0 or 1 marks neither tab and leaves the current page as it is. The
    // field keeps that value, so Save writes it back unless a tab has been chosen.
    if (Thick_Type == 0 || Thick_Type == 1) Thick_PC->setCurrentIndex(Thick_Type);
    Polygon_Type = Read_Opt_Int(P, "POLYGON_TYPE", 0);
    std::vector<std::string> tables;
    List_Lookup_Tables(tables, mttPolygon);
    Polygon_Table->SetItems(tables);
    // Must come before the text is set: a combo box that is not editable ignores a text that is
    // not in its list. This way a stored table name that is no longer listed is still shown and
    // saved.
    Polygon_Table->setEditable(true);
    // POLYGON_TYPE under TABLES holds the name of a table, while the key of the same name under
    // PINCHOUT holds the number of the chosen tab. The section tells them apart.
    Polygon_Table->setCurrentText(QString::fromStdString(Read_Opt_String("TABLES", "POLYGON_TYPE", "")));
    Style_Page_Control(Polygon_PC);
    Set_Tab_Radio(Table_Sheet, Polygon_Type == 0);
    Set_Tab_Radio(File_Sheet, Polygon_Type == 1);
    if (Polygon_Type == 0 || Polygon_Type == 1) Polygon_PC->setCurrentIndex(Polygon_Type);
}

// The table name is saved as it stands in the edit field, so a typed name that is not in the list
// is kept too.
void TPinchOut_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, "PINCHOUT", "POLYGON_TYPE", Polygon_Type);
    Write_Opt_Int(Kvcl_List, "PINCHOUT", "THICK_TYPE", Thick_Type);
    Write_Opt_String(Kvcl_List, "TABLES", "POLYGON_TYPE", Polygon_Table->currentText().toStdString());
}

// ---------------------------------------------------------------- volumetrics

TStrat_Volumetrics_Frame::TStrat_Volumetrics_Frame(QWidget* AOwner, bool Is_Units) : TBase_Frame(AOwner), Units(Is_Units)
{
    auto* layout = new QVBoxLayout(this);
    Add_Table_Pair(this, layout, "Stratagraphic Table to be used", Strat_Table, Other_Table);
    // One class serves two pages. With Units set there is no input model and no choice of layers,
    // and those controls are not created, so code that uses them must test Units first.
    if (!Units) {
        auto* g = Named_Group(this, "Solid_Group", "Stratigraphic Solid Model");
        Input_Solid = Named_File_Edit(g, "Input_Solid");
        g->layout()->addWidget(Input_Solid);
        layout->addWidget(g);
    }
    auto* iv = Named_Group(this, "Intervals", "Intervals");
    if (!Units) {
        Pair(iv, Every_Layer, "Every_Layer", "Every Layer", User_Defined, "User_Defined", "User Defined");
        iv->layout()->addWidget(Every_Layer);
        iv->layout()->addWidget(User_Defined);
    }
    auto* g = new QGridLayout;
    const char* const labels[] = {"Top Elevation:", "Base Elevation:", "Interval:"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int r = static_cast<int>(i);
        g->addWidget(new QLabel(labels[i], iv), r, 0);
        Elevations[i] = Named_Float_Edit(iv, ("Elevation_" + std::to_string(i)).c_str(), 1);
        g->addWidget(Elevations[i], r, 1);
        Z_Units[i] = Named<TLabel>(iv, ("Z_Units_" + std::to_string(i)).c_str());
        g->addWidget(Z_Units[i], r, 2);
    }
    static_cast<QVBoxLayout*>(iv->layout())->addLayout(g);
    layout->addWidget(iv);
    auto* out = Named_Group(this, "Output_Options", "Output Options");
    const char* const shows[] = {"Nodes", "Volume", "Mass", "Percent"};
    // With Units the loop covers 1 and 2, Volume and Mass; without it, all four from Nodes to
    // Percent. Entries that are skipped get no check box.
    for (std::size_t i = Units ? 1 : 0; i < (Units ? 3u : 4u); ++i) {
        Show[i] = Named<TCheckBox>(out, shows[i], shows[i]);
        out->layout()->addWidget(Show[i]);
    }
    layout->addWidget(out);
    auto* dec = Named_Group(this, "Decimal_Places", "Decimal Places");
    auto* df = new QFormLayout;
    const char* const dec_labels[] = {"Elevations:", "Volume:", "Mass:"};
    // The Units page has separate decimals for elevations, volume and mass. The other page has a
    // single spin edit for all, kept in entry 0 and labeled plainly "Decimals:".
    for (std::size_t i = 0; i < (Units ? 3u : 1u); ++i) {
        Decimals[i] = Named_Spin(dec, ("Decimals_" + std::to_string(i)).c_str(), 0, 9);
        df->addRow(Units ? dec_labels[i] : "Decimals:", Decimals[i]);
    }
    static_cast<QVBoxLayout*>(dec->layout())->addLayout(df);
    layout->addWidget(dec);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TStrat_Volumetrics_Frame::Process()
{
    MM->BChoice("STRAT_TYPE", "TABLE", Strat_Table, Other_Table);
    // The two section names differ by one letter, and each page keeps its own elevations and
    // output options. The table choice above is shared by both.
    const std::string S = Units ? "STRATAVOLUME" : "STRATVOL";
    if (!Units) {
        MM->InFile(S, "INPUT_SOLID", Input_Solid, Block_Filter, "Solid Model");
        MM->BChoice(S, "ALL_LAYERS", Every_Layer, User_Defined);
    }
    const char* const keys[] = {"TOP_ELEVATION", "BASE_ELEVATION", "INTERVAL"};
    for (std::size_t i = 0; i < 3; ++i) MM->Real(S, keys[i], Elevations[i], 1);
    const char* const show_keys[] = {"SHOW_NODES", "SHOW_VOLUME", "SHOW_MASS", "SHOW_PERCENT"};
    // Tests the check box and not Units, so this loop follows whatever the constructor created.
    for (std::size_t i = 0; i < Show.size(); ++i)
        if (Show[i]) MM->Checkbox(S, show_keys[i], Show[i]);
    // Must match the number of spin edits made in the constructor: three keys with Units, one
    // without.
    if (Units) {
        const char* const dec_keys[] = {"ELEVATION_DECIMALS", "VOLUME_DECIMALS", "MASS_DECIMALS"};
        for (std::size_t i = 0; i < 3; ++i) MM->IntSpin(S, dec_keys[i], Decimals[i], 0, 9, 1);
    } else {
        MM->IntSpin(S, "DECIMALS", Decimals[0], 0, 9, 1);
        for (TLabel* l : Z_Units) l->setText(QString::fromStdString(Project_Z_Units_Caption()));
    }
}

// Has to run before any of these pages can be made by frame type. Each entry pairs a type with a
// class name and a function that creates the page for a given owner.
void Register_Strat_Frames()
{
    const auto reg = [](TFrame_Type Type, const char* Name, TFrame_Maker Maker) { Register_Frame_Class(Type, Name, std::move(Maker)); };
    reg(F_Strat_Rules, "TStrat_Rules_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Rules_Frame(O); });
    reg(F_Strat_Input, "TStrat_Input_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Input_Frame(O); });
    reg(F_Strat_Structure, "TStrat_Structure_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Structure_Frame(O); });
    reg(F_Strat_Include, "TStrat_Include_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Include_Frame(O); });
    reg(F_Strat_Unit, "TStrat_Unit_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Unit_Frame(O); });
    reg(F_Strat_Fill, "TStrat_Fill_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Fill_Frame(O); });
    reg(F_Strat_Correlations, "TStrat_Correlations_Frame",
        [](QWidget* O) -> TBase_Frame* { return new TStrat_Correlations_Frame(O); });
    reg(F_Strat_Diagram, "TStrat_Diagram_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Diagram_Frame(O); });
    reg(F_Strat_Isopach, "TStrat_Isopach_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Isopach_Frame(O); });
    reg(F_Horizon, "THorizon_Frame", [](QWidget* O) -> TBase_Frame* { return new THorizon_Frame(O); });
    reg(F_Hang, "THang_Frame", [](QWidget* O) -> TBase_Frame* { return new THang_Frame(O); });
    reg(F_StratMod_Grnd_Filter, "TStratMod_Grnd_Filter_Frame",
        [](QWidget* O) -> TBase_Frame* { return new TStratMod_Grnd_Filter_Frame(O); });
    reg(F_StratMod_Base_Plate, "TStratMod_Base_Plate_Frame",
        [](QWidget* O) -> TBase_Frame* { return new TStratMod_Base_Plate_Frame(O); });
    reg(F_StratMod_Poly_Filter, "TStratMod_Poly_Filter_Frame",
        [](QWidget* O) -> TBase_Frame* { return new TStratMod_Poly_Filter_Frame(O); });
    reg(F_StratMod_Volume, "TStratMod_Volume_Frame", [](QWidget* O) -> TBase_Frame* { return new TStratMod_Volume_Frame(O); });
    reg(F_Strat_Solid_Ops, "TStrat_Solid_Ops_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Solid_Ops_Frame(O); });
    reg(F_PinchOut, "TPinchOut_Frame", [](QWidget* O) -> TBase_Frame* { return new TPinchOut_Frame(O); });
    // The last two entries create the same class and differ in the flag: false gives the page for
    // a solid model, true the one for units. Their registered names are not the name of the C++
    // class.
    reg(F_Strat_Volume, "TStrat_Vol_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Volumetrics_Frame(O, false); });
    reg(F_Strata_Volume, "TStrata_Volume_Frame", [](QWidget* O) -> TBase_Frame* { return new TStrat_Volumetrics_Frame(O, true); });
}
