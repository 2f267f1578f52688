/*
 * Builds three settings frames for solid models: a tabbed options frame with a check mark per
 * option, a smoothing frame and a fading frame. Constructors create and wire the controls, and
 * Process then loads the stored values into them. The options frame keeps its on/off states in
 * Flags, fills several tabs with other registered frames, including the other two built here, and
 * shows or hides tabs when a SOLID_ALGORITHM alert arrives. The smoothing frame moves its values
 * through a TSmoothOps record, whereas the fading frame binds its fields to keys through MM.
 */
#include "compilers/solid/ui/Solid_Options_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "compilers/common/ui/Help_Button.h"
#include "coords/CoordSettingsKeys.h"
#include "database/IniSelectionForm.h"
#include "modelling/GetOps.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/File_Edit_Setup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Filter strings are pairs of label and pattern separated by '|', so each one here offers two file
// types. A label without its pattern would shift every pair after it.
const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
const char* const Block_Filter = "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod";

// One row describes one option tab. The table is indexed by TOption_Index, so a row's position
// matters: Flags, Option_Sheets and the applicability items are all read with the same index.
struct TOption_Page {
    // Serves as the tab's text and as the base of two object names, so changing it also changes
    // the names under which the sheet and its help button can be found.
    const char* Caption;
    // Section and Key together locate the option's on/off flag. Process reads it from there and
    // Save writes it back; the option's detailed values have keys of their own.
    const char* Section;
    const char* Key;
    const char* Help;  // null: no help button
};

// In TOption_Index order.
const std::array<TOption_Page, TSolid_Options_Frame::Option_Count> Option_Pages = {{
    {"Add Points", "MOD", "ADD_POINTS", "solid_model_options_addpoints.htm"},
    {"Constrain", "MOD", "CONSTRAIN", "solid_model_options_constrain.htm"},
    {"Cutoff-H", "MOD", "HORZ_CUTOFF", "solid_model_options_cutoff.htm#h_cutoff"},
    {"Cutoff-V", "MOD", "VERT_CUTOFF", "solid_model_options_cutoff.htm#v_cutoff"},
    {"Decluster", "DECLUSTER_XYZG", "ACTIVE", nullptr},
    {"Distance", "MOD", "MAX_DISTANCE_FILTER", "solid_model_options_distance.htm"},
    {"Envelope", "MOD", "ENVELOPE", "Bathtub_Algorithm.htm"},
    {"G = Color", "MOD", "G_EQUALS_COLOR", "solid_model_options_color.htm"},
    {"Gradational", "MOD", "GRADATIONAL_FILTER", nullptr},
    {"HiFi", "MOD", "HIGH_FIDELITY", "solid_model_options_hifi.htm"},
    {"Logarithm", "MOD", "LOGARITHMIC", "solid_model_options_logarithmic.htm"},
    {"PolyClip", "MOD", "POLYGON_FILTER", nullptr},
    {"PolyEnhance", "MOD", "POLYENHANCE", nullptr},
    {"Smoothing", "SOLID_SMOOTH", "ACTIVE", nullptr},
    {"Superface", "STRATABOUND", "UPPER_FILTER", "solid_model_options_surfaces.htm#grid_filter"},
    {"Subface", "STRATABOUND", "LOWER_FILTER", "solid_model_options_surfaces.htm#lower"},
    {"Tilting", "MOD", "TILT", "solid_model_options_tilting.htm"},
    {"Warping", "MOD", "WARP", "solid_model_options_warping.htm"},
}};

using O = TOption_Index;
// Turns the scoped enum into an array index, since an enum class doesn't convert to a number by
// itself.
constexpr std::size_t I(O o) { return static_cast<std::size_t>(o); }

// The page that becomes active after an announcement, and the order of tab-click tests.
const O Activation_Order[] = {O::Add_Points, O::Constrain,   O::Cutoff_H,  O::Cutoff_V,    O::Decluster, O::Distance,
                              O::Envelope,   O::G_Is_Color,  O::Gradational, O::Logarithmic, O::HiFi,     O::PolyClip,
                              O::PolyEnhance, O::Smoothing,  O::Superface, O::Subface,     O::Tilt,      O::Warp};
// Differs from Activation_Order only in testing Envelope before Decluster. Each option stands here
// exactly once, because PC2_Mouse_Down walks this list; an option left out would no longer react
// to a click on its tab.
const O Click_Order[] = {O::Add_Points,  O::Constrain,   O::Cutoff_H,  O::Cutoff_V, O::Envelope, O::Decluster,
                         O::Distance,    O::G_Is_Color,  O::Gradational, O::Logarithmic, O::HiFi,  O::PolyClip,
                         O::PolyEnhance, O::Smoothing,   O::Superface, O::Subface,  O::Tilt,     O::Warp};
// The order in which Save writes the flags.
const O Save_Order[] = {O::Add_Points, O::Constrain,  O::Decluster,  O::Distance,   O::Cutoff_H,  O::Cutoff_V,
                        O::Envelope,   O::G_Is_Color, O::Gradational, O::HiFi,      O::Logarithmic, O::PolyClip,
                        O::PolyEnhance, O::Smoothing, O::Superface,   O::Subface,   O::Tilt,      O::Warp};

// Gives the widget's vertical layout, creating it on first use, so several blocks of the
// constructor can append to the same sheet in turn. Use it only on widgets that have no layout or
// a QVBoxLayout: Qt refuses a second layout on a widget that already has one.
QVBoxLayout* Box_Of(QWidget* W)
{
    if (auto* b = qobject_cast<QVBoxLayout*>(W->layout())) return b;
    return new QVBoxLayout(W);
}

}  // namespace

// ---------------------------------------------------------------- options

TSolid_Options_Frame::TSolid_Options_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Only the controls are made here. Values, file filters and inserted frames come in Process,
    // so until then the Flags and edits don't reflect the settings.
    auto* layout = new QVBoxLayout(this);
    PC2 = Named<TElPageControl>(this, "PC2");
    for (std::size_t i = 0; i < Option_Count; ++i) {
        Option_Sheets[i] = new TElTabSheet(PC2, Option_Pages[i].Caption);
        // Spaces and '=' are dropped from the object name, so "G = Color" becomes "GColor_Sheet"
        // and "Add Points" becomes "AddPoints_Sheet". A hyphen stays, as in "Cutoff-H_Sheet".
        Option_Sheets[i]->setObjectName(QString(Option_Pages[i].Caption).remove(' ').remove('=') + "_Sheet");
        QVBoxLayout* box = Box_Of(Option_Sheets[i]);
        // The button's name keeps the caption unchanged, for example "Add Points_Help". Process
        // looks the button up by that same text to attach its popup, so both places must build the
        // name alike.
        if (Option_Pages[i].Help) box->addWidget(Make_Help_Button(Option_Sheets[i], (std::string(Option_Pages[i].Caption) + "_Help").c_str()));
    }
    // These two sheets lie outside Option_Sheets: they have no flag and no check mark, and
    // Receive_Alert doesn't change their visibility.
    Dimensions_Sheet = new TElTabSheet(PC2, "Dimensions");
    Undefined_Sheet = new TElTabSheet(PC2, "Undefined");
    Box_Of(Dimensions_Sheet);
    Box_Of(Undefined_Sheet);

    auto* add = Named_Group(Option_Sheets[I(O::Add_Points)], "Add_Points_Group", "DataSheet Columns ");
    auto* af = new QFormLayout;
    const char* const axes[] = {"X", "Y", "Z", "G"};
    // The controls are made in the order X, Y, Z, G, and Process binds the column keys by the same
    // positions, so the two lists must stay in step.
    for (std::size_t i = 0; i < 4; ++i) {
        Add_Columns[i] = Named<TComboBox>(add, (std::string("Add_") + axes[i]).c_str());
        af->addRow(axes[i], Add_Columns[i]);
    }
    // The cast is unchecked and relies on Named_Group having given the group a QVBoxLayout;
    // addLayout isn't part of the plain QLayout interface.
    static_cast<QVBoxLayout*>(add->layout())->addLayout(af);
    Box_Of(Option_Sheets[I(O::Add_Points)])->addWidget(add);

    auto* constrain = Named_Group(Option_Sheets[I(O::Constrain)], "Constrain_Group", "Boolean Solid Used To Constrain Modeling");
    Constrainer = Named_File_Edit(constrain, "Constrainer");
    constrain->layout()->addWidget(Constrainer);
    Box_Of(Option_Sheets[I(O::Constrain)])->addWidget(constrain);

    // Builds the same set of controls for the horizontal and the vertical cutoff. Name is the
    // prefix of the object names, so "Horz" gives "Horz_Percent" and "Vert" gives "Vert_Percent",
    // which keeps them distinct within the frame.
    const auto cutoff = [&](TCutoff& c, TElTabSheet* Sheet, const char* Name) {
        auto* f = new QFormLayout;
        c.Percent = Named<TRadioButton>(Sheet, (std::string(Name) + "_Percent").c_str(), "Percent of Project Size:");
        c.Percent_Dist = Named<TElFloatSpinEdit>(Sheet, (std::string(Name) + "_Percent_Dist").c_str());
        f->addRow(c.Percent, c.Percent_Dist);
        c.Map_Units = Named<TRadioButton>(Sheet, (std::string(Name) + "_Map_Units").c_str(), "Map Units:");
        f->addRow(c.Map_Units);
        c.Distance_Label = Named<TLabel>(Sheet, (std::string(Name) + "_Distance_Label").c_str(), "Cutoff Distance:");
        c.Map_Units_Dist = Named_Float_Edit(Sheet, (std::string(Name) + "_Map_Units_Dist").c_str(), 2);
        f->addRow(c.Distance_Label, c.Map_Units_Dist);
        Box_Of(Sheet)->addLayout(f);
        // Qt emits clicked for the user's action but not for setChecked, so loading values in
        // Process doesn't run Toggle. That is why Process calls Toggle itself at its end.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{c.Percent, c.Map_Units})
            connect(b, &QAbstractButton::clicked, this, [this] { Toggle(); });
    };
    cutoff(Horizontal, Option_Sheets[I(O::Cutoff_H)], "Horz");
    cutoff(Vertical, Option_Sheets[I(O::Cutoff_V)], "Vert");

    TElTabSheet* dist = Option_Sheets[I(O::Distance)];
    auto* dr = new QHBoxLayout;
    dr->addWidget(new QLabel("Cutoff Distance", dist));
    Max_Distance = Named_Float_Edit(dist, "Max_Distance", 2);
    dr->addWidget(Max_Distance);
    Distance_Units = Named<TLabel>(dist, "Distance_Units");
    dr->addWidget(Distance_Units);
    Box_Of(dist)->addLayout(dr);
    auto* rep = Named_Group(dist, "Distance_Replacement_Group", "Replacement Value For Nodes Beyond Cutoff Distance");
    // The panel is left empty here and handed to MM->Nullable in Process, as are the replacement
    // panels of the Superface and Subface tabs.
    Distance_Replacement = Named<TPanel>(rep, "Distance_Replacement");
    rep->layout()->addWidget(Distance_Replacement);
    Box_Of(dist)->addWidget(rep);

    TElTabSheet* env = Option_Sheets[I(O::Envelope)];
    auto* ef = new QGridLayout;
    ef->addWidget(new QLabel("Horizontal Envelope Expansion Distance", env), 0, 0);
    Envelope_Expansion = Named_Float_Edit(env, "Envelope_Expansion", 2);
    ef->addWidget(Envelope_Expansion, 0, 1);
    Envelope_XY_Units = Named<TLabel>(env, "Envelope_XY_Units");
    ef->addWidget(Envelope_XY_Units, 0, 2);
    ef->addWidget(new QLabel("Increase Envelope Depth By ", env), 1, 0);
    Envelope_Depth = Named_Float_Edit(env, "Envelope_Depth", 2);
    ef->addWidget(Envelope_Depth, 1, 1);
    Envelope_Z_Units = Named<TLabel>(env, "Envelope_Z_Units");
    ef->addWidget(Envelope_Z_Units, 1, 2);
    Box_Of(env)->addLayout(ef);
    Envelope_Capped = Named<TCheckBox>(env, "Envelope_Capped",
                                       " Limit top of model to a surface that is based on a Delaunay\n"
                                       " triangulation of the highest control points.");
    Box_Of(env)->addWidget(Envelope_Capped);
    Box_Of(Option_Sheets[I(O::Gradational)])->addWidget(new QLabel("Gradational Distance Filter", Option_Sheets[I(O::Gradational)]));

    // Builds the Superface and Subface tabs from one pattern; only the name prefix, the text of
    // the automatic choice and the replacement title differ. The buffer size sits outside the grid
    // group, so it stays usable in automatic mode too.
    const auto limit = [&](TLimit& l, TElTabSheet* Sheet, const char* Name, const char* Automatic,
                           const char* Replacement_Title) {
        QVBoxLayout* box = Box_Of(Sheet);
        l.Automatic = Named<TRadioButton>(Sheet, (std::string(Name) + "_Automatic").c_str(), Automatic);
        l.Manual = Named<TRadioButton>(Sheet, (std::string(Name) + "_Manual").c_str(), "Manual:  Based on user-defined grid model.");
        box->addWidget(l.Automatic);
        box->addWidget(l.Manual);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Buffer Size:", Sheet));
        l.Buffer = Named_Spin(Sheet, (std::string(Name) + "_Buffer").c_str(), 0, 100);
        row->addWidget(l.Buffer);
        box->addLayout(row);
        // The grid edit gets a group of its own so that Toggle can switch title and edit together
        // when Automatic or Manual is picked.
        l.Grid_Group = Named_Group(Sheet, (std::string(Name) + "_Grid_Group").c_str(), "Grid Model");
        l.Grid = Named_File_Edit(l.Grid_Group, (std::string(Name) + "_Grid").c_str());
        l.Grid_Group->layout()->addWidget(l.Grid);
        box->addWidget(l.Grid_Group);
        auto* rg = Named_Group(Sheet, (std::string(Name) + "_Replacement_Group").c_str(), Replacement_Title);
        l.Replacement = Named<TPanel>(rg, (std::string(Name) + "_Replacement").c_str());
        rg->layout()->addWidget(l.Replacement);
        box->addWidget(rg);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{l.Automatic, l.Manual})
            connect(b, &QAbstractButton::clicked, this, [this] { Toggle(); });
    };
    limit(Superface, Option_Sheets[I(O::Superface)], "Superface", "Automatic:  Based on borehole surface elevations.",
          "Replacement Value For Nodes Above Superface");
    limit(Subface, Option_Sheets[I(O::Subface)], "Subface", "Automatic:  Based on maximum borehole depths.",
          "Replacement Value For Nodes Below Subface");

    TElTabSheet* tilt = Option_Sheets[I(O::Tilt)];
    auto* tf = new QFormLayout;
    Tilt_Direction = Named<TElFloatSpinEdit>(tilt, "Tilt_Direction");
    tf->addRow("Dip Direction:", Tilt_Direction);
    Tilt_Inclination = Named<TElFloatSpinEdit>(tilt, "Tilt_Inclination");
    tf->addRow("Dip Amount (Degrees):", Tilt_Inclination);
    Box_Of(tilt)->addLayout(tf);
    auto* warp = Named_Group(Option_Sheets[I(O::Warp)], "Warping_Grid_Group", "Warping Grid");
    Warping_Grid = Named_File_Edit(warp, "Warping_Grid");
    warp->layout()->addWidget(Warping_Grid);
    Box_Of(Option_Sheets[I(O::Warp)])->addWidget(warp);

    layout->addWidget(PC2, 1);
    layout->addWidget(Frame_Name_Panel);
    // A press on the tab bar is passed on with its coordinates, because the check marks are part
    // of the tabs and not separate widgets that could send their own signals.
    PC2->Tab_Bar()->On_Press = [this](int X, int Y) { PC2_Mouse_Down(X, Y); };
}

// Loads the flags and binds each tab's controls to their keys, then marks the tabs and sets the
// enabled states. The marks come last because they need all flags loaded, and Toggle comes after
// the binding because it reads the radio buttons that the binding sets.
void TSolid_Options_Frame::Process()
{
    // Reads one option's flag from the section and key in its table row. A key that isn't there
    // counts as off.
    const auto flag = [&](O o) { Flags[I(o)] = Read_Opt_Bool(Option_Pages[I(o)].Section, Option_Pages[I(o)].Key, false); };
    const std::string M = "MOD", S = "STRATABOUND";
    flag(O::Add_Points);
    const char* const columns[] = {"ADD_POINTS_X_COLUMN", "ADD_POINTS_Y_COLUMN", "ADD_POINTS_Z_COLUMN", "ADD_POINTS_G_COLUMN"};
    for (std::size_t i = 0; i < 4; ++i) MM->Column(M, columns[i], Add_Columns[i], SuperGrid);
    flag(O::Constrain);
    MM->InFile(M, "CONSTRAINER", Constrainer, Block_Filter, "Constraining Solid");
    flag(O::Cutoff_H);
    // One boolean key covers both radio buttons: it says whether the cutoff is a percentage, and
    // Map Units is the other answer. The two distances have separate keys, so switching the mode
    // doesn't lose the other number.
    MM->BChoice(M, "HORZ_PERCENT", Horizontal.Percent, Horizontal.Map_Units);
    MM->RealSpin(M, "HORZ_PERCENT_DIST", Horizontal.Percent_Dist, 0, 100, 1);
    MM->Real(M, "HORZ_MAP_UNITS_DIST", Horizontal.Map_Units_Dist, 2);
    flag(O::Cutoff_V);
    MM->BChoice(M, "VERT_PERCENT", Vertical.Percent, Vertical.Map_Units);
    MM->RealSpin(M, "VERT_PERCENT_DIST", Vertical.Percent_Dist, 0, 100, 1);
    MM->Real(M, "VERT_MAP_UNITS_DIST", Vertical.Map_Units_Dist, 2);
    flag(O::Decluster);
    // The tab shows a separate frame, which handles its own settings; this frame only keeps the
    // ACTIVE flag that decides whether the option is on.
    Insert_Frame(Option_Sheets[I(O::Decluster)], F_Declustering, "3D");
    flag(O::Distance);
    MM->Real(M, "MAX_DISTANCE_CUTOFF", Max_Distance, 2);
    MM->Nullable(M, "MAX_DISTANCE_REPLACEMENT", Distance_Replacement);
    // Unit captions come from the project and not from a key, so they are set anew each time the
    // frame is processed.
    Distance_Units->setText(QString::fromStdString(Project_XY_Units_Caption()));
    flag(O::Envelope);
    MM->Real(M, "ENVELOPE_EXPANSION", Envelope_Expansion, 2);
    MM->Real(M, "ENVELOPE_DEPTH_OFFSET", Envelope_Depth, 2);
    MM->Checkbox(M, "ENVELOPE_CAPPED", Envelope_Capped);
    Envelope_XY_Units->setText(QString::fromStdString(Project_XY_Units_Caption()));
    Envelope_Z_Units->setText(QString::fromStdString(Project_Z_Units_Caption()));
    flag(O::G_Is_Color);
    flag(O::Gradational);
    // The text "NO_SURFACE" makes the fade frame hide its surface limiter, as
    // TSolid_Fade_Frame::Process compares its Parameter_1 with exactly this string. Change both
    // places together.
    Insert_Frame(Option_Sheets[I(O::Gradational)], F_Solid_Fade, "NO_SURFACE");
    flag(O::HiFi);
    flag(O::Logarithmic);
    flag(O::PolyClip);
    Insert_Frame(Option_Sheets[I(O::PolyClip)], F_PolyClip_Options, "");
    flag(O::PolyEnhance);
    // Reuses the trend polynomial frame with "POLYENHANCE" as its section, which keeps these
    // settings apart from those of a trend model.
    Insert_Frame(Option_Sheets[I(O::PolyEnhance)], F_Trend_Solid, "POLYENHANCE");
    Insert_Frame(Option_Sheets[I(O::Smoothing)], F_Solid_Smoothing, "3D");
    flag(O::Smoothing);
    flag(O::Superface);
    MM->BChoice(S, "UPPER_FILTER_AUTOMATIC", Superface.Automatic, Superface.Manual);
    MM->IntSpin(S, "SUPERFACE_BUFFER_SIZE", Superface.Buffer, 0, 100, 1);
    // The superface takes INPUT_GRID_A and the subface INPUT_GRID_B of the same section, so the
    // two grids don't overwrite each other. The smoothing frame uses the same key names, but in
    // SOLID_SMOOTH.
    MM->InFile(S, "INPUT_GRID_A", Superface.Grid, Grid_Filter, "Superface");
    MM->Nullable(S, "SUPERFACE_REPLACEMENT", Superface.Replacement);
    flag(O::Subface);
    MM->BChoice(S, "LOWER_FILTER_AUTOMATIC", Subface.Automatic, Subface.Manual);
    MM->IntSpin(S, "SUBFACE_BUFFER_SIZE", Subface.Buffer, 0, 100, 1);
    MM->InFile(S, "INPUT_GRID_B", Subface.Grid, Grid_Filter, "Subface");
    MM->Nullable(S, "SUBFACE_REPLACEMENT", Subface.Replacement);
    flag(O::Tilt);
    MM->RealSpin(M, "TILT_DIRECTION", Tilt_Direction, -360, 360, 1);
    MM->RealSpin(M, "TILT_INCLINATION", Tilt_Inclination, -90, 90, 1);
    flag(O::Warp);
    MM->InFile(M, "WARPING_GRID", Warping_Grid, Grid_Filter, "Warping Grid");
    Insert_Frame(Dimensions_Sheet, F_Solid_Dimensions, "3D");
    Insert_Frame(Undefined_Sheet, F_Undefined_Value, "3D");
    // Keeps the frame from growing beyond the usable area of the primary screen, which leaves out
    // taskbars and the like. Qt returns null when there is no screen, and then no limit is set.
    if (const QScreen* screen = QApplication::primaryScreen())
        setMaximumSize(screen->availableGeometry().width(), screen->availableGeometry().height());
    // Puts each loaded flag on its tab as a check mark and attaches the help popup. Rows with a
    // null Help got no button in the constructor and are skipped; the lookup result is tested as
    // well before it is used.
    for (std::size_t i = 0; i < Option_Count; ++i) {
        Set_Tab_Check(Option_Sheets[i], Flags[i]);
        if (Option_Pages[i].Help)
            if (auto* b = Option_Sheets[i]->findChild<QToolButton*>(QString(Option_Pages[i].Caption) + "_Help"))
                Build_Help_Popup(b, {{"Overview", Option_Pages[i].Help}});
    }
    Toggle();
    Style_Page_Control(PC2);
    PC2->Tab_Bar()->Tab_Height = 27;
}

// Adapts the tabs to the interpolation algorithm just announced. The base class sees every alert
// first; after that only SOLID_ALGORITHM with data counts, and the data must point to an int. A
// code of -1 isn't filtered out here but passed on to Available_Options.
void TSolid_Options_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    if (Alert_Prefix != "SOLID_ALGORITHM" || !Alert_Dat) return;
    const TOption_Applicability shown = Available_Options(Command, *static_cast<const int*>(Alert_Dat));
    // Only visibility changes. The flag of a hidden option keeps its value, and Save still writes
    // it, so the check mark is unchanged when another algorithm brings the tab back.
    for (std::size_t i = 0; i < Option_Count; ++i) Option_Sheets[i]->SetTabVisible(shown.Items[i]);
    for (O o : Activation_Order)
        if (shown[o]) {
            // The first applicable option in Activation_Order becomes the active page, even if the
            // user had another one open. For example, if Add Points and Constrain don't apply but
            // Cutoff-H does, Cutoff-H opens. When no option applies, the active page isn't set
            // here.
            PC2->SetActivePage(Option_Sheets[I(o)]);
            return;
        }
}

// Refills the four Add Points combo boxes with the data columns, leaving the other controls and
// the flags untouched.
void TSolid_Options_Frame::UpdateDataCols()
{
    for (TComboBox* c : Add_Columns) LoadColumnData(c);
}

// Offers the press to each option tab in turn and doesn't stop at a hit. Coordinates are those of
// the tab bar. The Dimensions and Undefined tabs aren't tested, as they carry no check mark.
void TSolid_Options_Frame::PC2_Mouse_Down(int X, int Y)
{
    for (O o : Click_Order) {
        // The flag goes through a local bool that the call can change, and the result is stored
        // back whether or not this tab was hit.
        bool f = Flags[I(o)];
        Toggle_Tab_Check_At(X, Y, Option_Sheets[I(o)], f);
        Flags[I(o)] = f;
    }
}

// Enables just the inputs that belong to the chosen mode. With Percent picked, the percentage is
// open and the map-unit distance with its label is greyed; with Manual picked, the grid group
// opens. Nothing is cleared, so disabled inputs keep their values.
void TSolid_Options_Frame::Toggle()
{
    for (TCutoff* c : {&Horizontal, &Vertical}) {
        c->Percent_Dist->setEnabled(c->Percent->isChecked());
        c->Distance_Label->setEnabled(c->Map_Units->isChecked());
        c->Map_Units_Dist->setEnabled(c->Map_Units->isChecked());
    }
    Superface.Grid_Group->setEnabled(Superface.Manual->isChecked());
    Subface.Grid_Group->setEnabled(Subface.Manual->isChecked());
}

// Adds the on/off flags to what the base class saves. Save_Order names every option once, so each
// flag is written, including those that are off or on a hidden tab.
void TSolid_Options_Frame::Save()
{
    TBase_Frame::Save();
    for (O o : Save_Order)
        Write_Opt_Bool(Kvcl_List, Option_Pages[I(o)].Section, Option_Pages[I(o)].Key, Flags[I(o)]);
}

// ---------------------------------------------------------------- smoothing

TSolid_Smoothing_Frame::TSolid_Smoothing_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Box and Cylinder belong to the frame, while Automatic and Manual sit in their own group box.
    // Qt makes radio buttons exclusive per parent widget, so the two pairs don't uncheck each
    // other.
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* type = new QHBoxLayout;
    type->addWidget(new QLabel("Type of Smoothing:", this));
    Box = Named<TRadioButton>(this, "Box", "Box");
    Box->setToolTip("Fast but limited.");
    Cylinder = Named<TRadioButton>(this, "Cylinder", "Cylinder");
    Cylinder->setToolTip("Slow but powerful.");
    type->addWidget(Box);
    type->addWidget(Cylinder);
    layout->addLayout(type);
    Filter_Pages = Named<TElPageControl>(this, "Filter_Pages");
    // With the tab bar hidden the user can't change pages directly; Update_Frame shows the page
    // that matches the Box or Cylinder button.
    Filter_Pages->tabBar()->hide();
    Box_Options = new TElTabSheet(Filter_Pages, "Box Options");
    Cylinder_Options = new TElTabSheet(Filter_Pages, "Cylinder Options");
    auto* box = Named_Group(Box_Options, "Box_Group", "Box Filter Dimensions (Voxels)");
    auto* bf = new QFormLayout;
    // The values are offsets from the centre voxel and not full widths. The limit of 20 therefore
    // allows a filter 41 voxels across, as 2 x 20 + 1 = 41.
    Box_Width = Named_Spin(box, "Box_Width", 0, 20);
    bf->addRow("XY-Offset:", Box_Width);
    Box_Height = Named_Spin(box, "Box_Height", 0, 20);
    bf->addRow("Z-Offset:", Box_Height);
    static_cast<QVBoxLayout*>(box->layout())->addLayout(bf);
    Box_Size_Panel = Named<TPanel>(box, "Box_Size_Panel");
    box->layout()->addWidget(Box_Size_Panel);
    Box_Of(Box_Options)->addWidget(box);
    auto* dims = Named_Group(Cylinder_Options, "Cylinder_Group", "Filter Dimensions (Project Output Units)");
    Automatic = Named<TRadioButton>(dims, "Automatic", "Automatic");
    Automatic->setToolTip("Radius = 1.5 x Project X-Spacing, Height = 1.5 x Project Z-Spacing");
    Manual = Named<TRadioButton>(dims, "Manual", "Manual");
    dims->layout()->addWidget(Automatic);
    dims->layout()->addWidget(Manual);
    Radius_Panel = Named<TPanel>(dims, "Radius_Panel");
    auto* rf = new QFormLayout(Radius_Panel);
    Radius = Named_Float_Edit(Radius_Panel, "Radius", 2);
    rf->addRow("Radius:", Radius);
    Height = Named_Float_Edit(Radius_Panel, "Height", 2);
    rf->addRow("Height:", Height);
    dims->layout()->addWidget(Radius_Panel);
    Box_Of(Cylinder_Options)->addWidget(dims);
    layout->addWidget(Filter_Pages);
    auto* f = new QFormLayout;
    Iterations = Named_Spin(this, "Iterations", 1, 1000000);
    f->addRow("Iterations:", Iterations);
    layout->addLayout(f);
    Replace_Nulls = Named<TCheckBox>(this, "Replace_Nulls", "Replace Nulls");
    layout->addWidget(Replace_Nulls);
    Warp = Named_Group(this, "Warp", "Warped Smoothing");
    // Process and Save use the group's check state as the Warp setting, so it has to be checkable.
    // Qt also disables the contents of a checkable group while it is unchecked, which covers both
    // grid edits.
    Warp->setCheckable(true);
    auto* wf = new QFormLayout;
    Surface_Grid = Named_File_Edit(Warp, "Surface_Grid");
    wf->addRow("Surface Grid:", Surface_Grid);
    Warping_Grid = Named_File_Edit(Warp, "Warping_Grid");
    wf->addRow("Warping Grid:", Warping_Grid);
    static_cast<QVBoxLayout*>(Warp->layout())->addLayout(wf);
    layout->addWidget(Warp);
    auto* method = Named_Group(this, "Smoothing_Method", "Smoothing Method");
    Method_Pages = Named<TElPageControl>(method, "Method_Pages");
    Averaging = new TElTabSheet(Method_Pages, "Averaging");
    Classification = new TElTabSheet(Method_Pages, "Classification");
    Box_Of(Averaging)->addWidget(new QLabel("Should not be used when smoothing lithology models.", Averaging));
    QVBoxLayout* cl = Box_Of(Classification);
    cl->addWidget(new QLabel("Tie-Breaking Methodology", Classification));
    Highest_G = Named<TRadioButton>(Classification, "Highest_G", "Highest G");
    Lowest_G = Named<TRadioButton>(Classification, "Lowest_G", "Lowest G");
    cl->addWidget(Highest_G);
    cl->addWidget(Lowest_G);
    method->layout()->addWidget(Method_Pages);
    layout->addWidget(method);
    Selective = Named_Group(this, "Selective", "Do Not Smooth Selected G-Values");
    Selective->setCheckable(true);
    auto* sf = new QFormLayout;
    G_Min = Named_Float_Edit(Selective, "G_Min", 2);
    sf->addRow("G-Min:", G_Min);
    G_Max = Named_Float_Edit(Selective, "G_Max", 2);
    sf->addRow("G-Max:", G_Max);
    static_cast<QVBoxLayout*>(Selective->layout())->addLayout(sf);
    layout->addWidget(Selective);
    Use_Faults = Named<TCheckBox>(this, "Use_Faults", "Use Enabled Faults (Very Slow)");
    Smooth_Last = Named<TCheckBox>(this, "Smooth_Last", "Perform Smoothing Last");
    layout->addWidget(Use_Faults);
    layout->addWidget(Smooth_Last);
    layout->addWidget(Frame_Name_Panel);
    // Unlike clicked, toggled also fires when code calls setChecked, so these connections run
    // during loading as well; the Initializing flag stops them there. A switch between two buttons
    // fires for both, which does no harm because Update_Frame works from the current state.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Box, Cylinder, Automatic, Manual})
        connect(b, &QAbstractButton::toggled, this, [this] { Update_Frame(); });
    for (TElSpinEdit* s : {Box_Width, Box_Height}) s->OnChange = [this](QWidget*) { Update_Frame(); };
    Method_Pages->Tab_Bar()->On_Press = [this](int X, int Y) { Smoothing_Method_Control_MouseDown(X, Y); };
}

// Loads the command's smoothing settings into a TSmoothOps and copies them to the controls.
// Filter_Type and Filter_Method are held as numbers beside the controls, because Save reads these
// numbers and not the tabs.
void TSolid_Smoothing_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Solid-model smoothing help.", {"Smoothing Help", "solid_model_options_smooth"});
    // Holds Update_Frame back until everything is loaded. Otherwise, with a stored box filter,
    // checking Automatic could run it while Box is still unchecked; Filter_Type would turn from 0
    // to 1, and Cylinder would be selected further down.
    Initializing = true;
    TSmoothOps ops;
    ops.Load(Command);
    // 1 stands for the cylinder and 0 for the box; any type other than sfCylinder is shown as a
    // box.
    Filter_Type = ops.SmType == sfCylinder ? 1 : 0;
    Box_Width->SetValue(ops.Box_Width);
    Box_Height->SetValue(ops.Box_Height);
    Iterations->SetValue(ops.Iterations);
    Replace_Nulls->setChecked(ops.Replace_Nulls);
    Warp->setChecked(ops.Warp);
    Automatic->setChecked(ops.Auto_Dimensions);
    Manual->setChecked(!ops.Auto_Dimensions);
    Radius->SetAsFloat(ops.Radius);
    Height->SetAsFloat(ops.Height);
    Filter_Method = ops.Method;
    Highest_G->setChecked(ops.High_Value_Bias);
    Lowest_G->setChecked(!ops.High_Value_Bias);
    // The setting says "smooth all" while the group says "leave some out", so the value is
    // inverted here and again in Save. Both inversions must stay together.
    Selective->setChecked(!ops.All);
    G_Min->SetAsFloat(ops.Min);
    G_Max->SetAsFloat(ops.Max);
    Use_Faults->setChecked(ops.Use_Faults);
    Smooth_Last->setChecked(ops.Smooth_Last);
    // For this command the check box is only hidden. It keeps the loaded state, and Save still
    // writes it.
    Smooth_Last->setVisible(Command != 724);
    // The two grid names are read straight from their keys and not from ops, although Save writes
    // them back through ops.
    Setup_File_Edit_From_Key("Surface Grid", Surface_Grid, "SOLID_SMOOTH", "INPUT_GRID_A", Grid_Filter);
    Setup_File_Edit_From_Key("Warping Grid", Warping_Grid, "SOLID_SMOOTH", "INPUT_GRID_B", Grid_Filter);
    // Selects the button for the loaded type. While Box is disabled the buttons stay as they are,
    // and the Update_Frame call below takes Filter_Type from them.
    if (Box->isEnabled()) (Filter_Type == 0 ? Box : Cylinder)->setChecked(true);
    // Both marks are cleared first so that a repeated Process can't leave two tabs marked. Then 1
    // marks Averaging and 2 marks Classification; any other value leaves both unmarked.
    Set_Tab_Radio(Averaging, false);
    Set_Tab_Radio(Classification, false);
    if (Filter_Method == 1) Activate_Radio_Tab(Method_Pages, Averaging);
    if (Filter_Method == 2) Activate_Radio_Tab(Method_Pages, Classification);
    Style_Page_Control(Method_Pages);
    Initializing = false;
    // Has to follow the reset of Initializing, since it returns at once while that is set. This
    // call brings the page, the size caption and the radius panel in line with the loaded values.
    Update_Frame();
}

// Derives the visible page, Filter_Type, the size caption and the state of the radius panel from
// the controls. It can be run any number of times, and anything other than a checked Box counts as
// the cylinder.
void TSolid_Smoothing_Frame::Update_Frame()
{
    if (Initializing) return;
    if (Box->isChecked()) {
        Filter_Pages->SetActivePage(Box_Options);
        Filter_Type = 0;
    } else {
        Filter_Pages->SetActivePage(Cylinder_Options);
        Filter_Type = 1;
    }
    // The filter reaches the offset to both sides of the centre voxel, so its size is twice the
    // offset plus one. Offsets of 2 and 1 give "5 x 3", and an offset of 0 gives 1, the voxel
    // alone.
    Box_Size_Panel->SetCaption(" Box Dimensions = " + std::to_string(2 * Box_Width->Value() + 1) + " x " +
                               std::to_string(2 * Box_Height->Value() + 1));
    Radius_Panel->setEnabled(Manual->isChecked());
}

void TSolid_Smoothing_Frame::Smoothing_Method_Control_MouseDown(int X, int Y)
{
    // For lithology commands a press anywhere on the tab bar sets the method to Classification,
    // and the position isn't looked at. Averaging would blend the code numbers of rock types,
    // which has no meaning.
    if (Solid_App_Type(Command) == Lithology_Modeling) {
        Filter_Method = 2;
        return;
    }
    // Each call tests one tab and passes the number that stands for it, the same 1 and 2 that
    // Process uses to mark the tabs.
    Select_Radio_Tab_At(X, Y, Averaging, Filter_Method, 1);
    Select_Radio_Tab_At(X, Y, Classification, Filter_Method, 2);
}

// Fills a new TSmoothOps completely from the controls and the two stored numbers, then writes it
// for this command into Kvcl_List. A setting added to the frame needs a line here and one in
// Process, or it will be saved with the record's default.
void TSolid_Smoothing_Frame::Save()
{
    TBase_Frame::Save();
    TSmoothOps ops;
    ops.SmType = Filter_Type == 1 ? sfCylinder : sfBox;
    ops.Box_Width = Box_Width->Value();
    ops.Box_Height = Box_Height->Value();
    ops.Iterations = Iterations->Value();
    ops.Replace_Nulls = Replace_Nulls->isChecked();
    ops.Warp = Warp->isChecked();
    ops.Auto_Dimensions = Automatic->isChecked();
    ops.Radius = Radius->AsFloat();
    ops.Height = Height->AsFloat();
    ops.Surface_Grid = Surface_Grid->Filename();
    ops.Warping_Grid = Warping_Grid->Filename();
    ops.Method = static_cast<std::uint8_t>(Filter_Method);
    ops.High_Value_Bias = Highest_G->isChecked();
    ops.All = !Selective->isChecked();
    ops.Min = G_Min->AsFloat();
    ops.Max = G_Max->AsFloat();
    ops.Use_Faults = Use_Faults->isChecked();
    ops.Smooth_Last = Smooth_Last->isChecked();
    ops.Save(Command, Kvcl_List);
}

// ---------------------------------------------------------------- fading

TSolid_Fade_Frame::TSolid_Fade_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Builds the fading controls. The ranges of the whole-number edits are given here and once
    // more in Process, so change a limit in both places.
    auto* layout = new QVBoxLayout(this);
    Help_Button = Make_Help_Button(this, "Fade_Help");
    layout->addWidget(Help_Button);
    Prefilter = Named_Group(this, "Prefilter", "Pre-Filter (Set voxels below a specified threshold to null.)");
    auto* pr = new QHBoxLayout;
    pr->addWidget(new QLabel("Set voxel values below", Prefilter));
    Prefilter_Threshold = Named_Float_Edit(Prefilter, "Prefilter_Threshold", 6);
    pr->addWidget(Prefilter_Threshold);
    pr->addWidget(new QLabel("to null.", Prefilter));
    static_cast<QVBoxLayout*>(Prefilter->layout())->addLayout(pr);
    layout->addWidget(Prefilter);
    Surface_Truncation =
        Named_Group(this, "Surface_Truncation", "Surface Limiter (Voxels above this surface won't be included in the gradation.)");
    auto* sf = new QFormLayout;
    Surface_File = Named_File_Edit(Surface_Truncation, "Surface_File");
    sf->addRow("Grid Model:", Surface_File);
    static_cast<QVBoxLayout*>(Surface_Truncation->layout())->addLayout(sf);
    layout->addWidget(Surface_Truncation);
    auto* f = new QFormLayout;
    Decay = Named_Spin(this, "Decay", 0, 100);
    f->addRow("Omnidirectional Decay Factor:", Decay);
    f->addRow(new QLabel("% (Interpolated outer g-values will succesively decrease by this amount.)", this));
    Threshold = Named_Float_Edit(this, "Threshold", 6);
    f->addRow("Threshold:", Threshold);
    f->addRow(new QLabel("(Gradational extrusion will terminate once g-values drop below this number.)", this));
    layout->addLayout(f);
    Unidirectional = Named_Group(this, "Unidirectional", "Directional Bias");
    auto* uf = new QFormLayout;
    Azimuth = Named_Spin(Unidirectional, "Azimuth", -360, 360);
    uf->addRow("Direction:", Azimuth);
    On_Trend_Decay = Named_Spin(Unidirectional, "On_Trend_Decay", 0, 100);
    uf->addRow("Decay Factor:", On_Trend_Decay);
    uf->addRow(new QLabel("% (Must be < Omnidirectional Decay Factor)", Unidirectional));
    static_cast<QVBoxLayout*>(Unidirectional->layout())->addLayout(uf);
    layout->addWidget(Unidirectional);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Binds every field to a key of the SOLID_FADE section. The three group boxes take their check
// state from keys of their own, so the pre-filter, the surface limiter and the directional bias
// can be switched separately.
void TSolid_Fade_Frame::Process()
{
    Build_Help_Popup(Help_Button, {{"Solid Fading", "solid_fading_01.htm"}});
    const std::string F = "SOLID_FADE";
    MM->Groupbox(F, "PREFILTER", Prefilter);
    MM->Real(F, "PREFILTER_THRESHOLD", Prefilter_Threshold, 6);
    // Without a surface the group is hidden and its two keys aren't bound, so this frame leaves
    // them alone. The options frame uses this variant on its Gradational tab.
    if (Parameter_1 == "NO_SURFACE") {
        Surface_Truncation->hide();
    } else {
        MM->Groupbox(F, "SURFACE_TRUNCATION", Surface_Truncation);
        MM->InFile(F, "SURFACE_FILE", Surface_File, Grid_Filter, "Surface Grid");
    }
    MM->IntSpin(F, "DECAY", Decay, 0, 100, 5);
    MM->Real(F, "THRESHOLD", Threshold, 6);
    MM->Groupbox(F, "UNIDIRECTIONAL", Unidirectional);
    MM->IntSpin(F, "AZIMUTH", Azimuth, -360, 360, 1);
    MM->IntSpin(F, "ON_TREND_DECAY", On_Trend_Decay, 0, 100, 5);
}

// Ties each frame number to a class name and a function that creates the frame with Owner as its
// Qt parent. The options frame inserts the smoothing and fade frames by these numbers, so this has
// to run before its Process.
void Register_Solid_Options_Frames()
{
    Register_Frame_Class(F_Solid_Options, "TSolid_Options_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSolid_Options_Frame(Owner); });
    Register_Frame_Class(F_Solid_Smoothing, "TSolid_Smoothing_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSolid_Smoothing_Frame(Owner); });
    Register_Frame_Class(F_Solid_Fade, "TSolid_Fade_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TSolid_Fade_Frame(Owner); });
}
