/*
 * Builds the option windows for variography, dip gridding, layered inverse distance, triangulation
 * layering, trend orders and residuals, the high-fidelity and colour options, and line grids. The
 * constructors only create and lay out controls; Process then ties them to a settings section and
 * its keys, mostly through MM, so a window shows its settings only once Process has run. Where one
 * choice governs other controls, a Toggle or Update_Frame method works out which of them are
 * active, at the end of Process and again when the user changes the choice. The registration
 * function at the end gives the frame table a factory for each window.
 */
#include "compilers/grid/ui/Grid_Method_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "coords/CoordSettingsKeys.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Caption and pattern pairs separated by bars; the line-grid frame passes this to the chooser of
// its output file.
const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
// The order matters: two keys per model, with nugget before without, and the models in the row
// order of the variogram matrix. The constructor and Process of TVarioplex_Frame both index this
// table, so a key that moves here moves to another check box.
const char* const Include_Keys[] = {"INCLUDE_EXPONENTIAL_WITH_NUGGET", "INCLUDE_EXPONENTIAL_WITHOUT_NUGGET",
                                    "INCLUDE_GAUSSIAN_WITH_NUGGET",    "INCLUDE_GAUSSIAN_WITHOUT_NUGGET",
                                    "INCLUDE_LINEAR_WITH_NUGGET",      "INCLUDE_LINEAR_WITHOUT_NUGGET",
                                    "INCLUDE_SPHERICAL_WITH_NUGGET",   "INCLUDE_SPHERICAL_WITHOUT_NUGGET"};

// Sets no limits on the field; the range and step are passed with the binding in Process.
TElFloatSpinEdit* Float_Spin(QWidget* Parent, const char* Name)
{
    auto* s = Named<TElFloatSpinEdit>(Parent, Name);
    return s;
}

// Puts a caption and a field side by side as one row at the bottom of the group. The cast is
// unchecked and needed because QLayout itself has no addLayout, so the group must already have a
// box layout when this is called.
void Add_Row(QWidget* Group, const char* Label, QWidget* Field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Label, Group));
    row->addWidget(Field);
    static_cast<QBoxLayout*>(Group->layout())->addLayout(row);
}

}  // namespace

// ---------------------------------------------------------------- variography command

TVarioplex_Frame::TVarioplex_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // The members are filled in here without any setting being read. Every control gets a parent,
    // so Qt deletes them with the frame and no destructor has to.
    auto* layout = new QVBoxLayout(this);
    auto* sampling = Named_Group(this, "Sampling_Method", "Sampling Method");
    // Both buttons are children of the same group box, which is enough for Qt to make them exclude
    // each other; no QButtonGroup is needed here.
    Automatic = Named<TRadioButton>(sampling, "Automatic", "Automatic");
    Manual = Named<TRadioButton>(sampling, "Manual", "Manual");
    sampling->layout()->addWidget(Automatic);
    sampling->layout()->addWidget(Manual);
    layout->addWidget(sampling);
    auto* manual = Named_Group(this, "Manual_Settings", "Manual Settings");
    Spoke_Spacing = Float_Spin(manual, "Spoke_Spacing");
    Add_Row(manual, "Spoke Spacing: (Degrees)", Spoke_Spacing);
    Spoke_Tolerance = Float_Spin(manual, "Spoke_Tolerance");
    Add_Row(manual, "Tolerance", Spoke_Tolerance);
    Distance_Increment = Named_Float_Edit(manual, "Distance_Increment", 1);
    Add_Row(manual, "Distance Increment:", Distance_Increment);
    Distance_Tolerance = Named_Float_Edit(manual, "Distance_Tolerance", 1);
    Add_Row(manual, "Tolerance", Distance_Tolerance);
    Maximum_Distance = Named_Float_Edit(manual, "Maximum_Distance", 1);
    Add_Row(manual, "Maximum Distance:", Maximum_Distance);
    layout->addWidget(manual);
    Pre_Gridded = Named<TCheckBox>(this, "Pre_Gridded", "Pre-Grid Data Points (Significantly Slows Down Variography)");
    Edit_Variograms = Named<TCheckBox>(this, "Edit_Variograms", "Interactively Examine/Edit Variograms");
    Report = Named<TCheckBox>(this, "Report", "Create Report");
    for (QWidget* w : std::initializer_list<QWidget*>{Pre_Gridded, Edit_Variograms, Report}) layout->addWidget(w);
    Matrix = Named_Group(this, "Matrix", "Create Variogram Matrix");
    Per_Row = Named_Spin(Matrix, "Per_Row", 1, 50);
    Add_Row(Matrix, "Variograms Per Row:", Per_Row);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("With\nNugget", Matrix), 0, 1);
    grid->addWidget(new QLabel("Without\nNugget", Matrix), 0, 2);
    const char* const models[] = {"Exponential", "Gaussian", "Linear", "Spherical"};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(models[r], Matrix), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            // Turns the table cell into an index of Include and Include_Keys. Gaussian is row 1
            // and Without Nugget column 1, so that box gets 1 * 2 + 1 = 3,
            // INCLUDE_GAUSSIAN_WITHOUT_NUGGET. The grid positions below are one higher because row
            // 0 and column 0 hold the headings.
            const std::size_t i = static_cast<std::size_t>(r * 2 + c);
            Include[i] = Named<TCheckBox>(Matrix, Include_Keys[i]);
            grid->addWidget(Include[i], r + 1, c + 1);
        }
    }
    static_cast<QVBoxLayout*>(Matrix->layout())->addLayout(grid);
    layout->addWidget(Matrix);
    layout->addStretch();
    // Added after the stretch, so the spare height falls above this panel and it stays at the
    // bottom edge.
    layout->addWidget(Frame_Name_Panel);
}

// Hands every control to MM with its key in the VARIO section. The manual fields are bound
// whichever sampling mode is chosen, so their values are kept while Automatic is on.
void TVarioplex_Frame::Process()
{
    const std::string V = "VARIO";
    MM->BChoice(V, "AUTOMATIC_SAMPLING", Automatic, Manual);
    MM->RealSpin(V, "SPOKE_SPACING", Spoke_Spacing, 5, 360, 5);
    MM->RealSpin(V, "SPOKE_TOLERANCE", Spoke_Tolerance, 0, 180, 5);
    MM->Real(V, "DISTANCE_INCREMENT", Distance_Increment, 1);
    MM->Real(V, "DISTANCE_TOLERANCE", Distance_Tolerance, 1);
    // The field captioned Maximum Distance is stored under a key of another name. The dip frame
    // uses the same key name in SD_TO_GRID, where it is a separate setting.
    MM->Real(V, "DISTANCE_FILTER_CUTOFF", Maximum_Distance, 1);
    MM->Checkbox(V, "PRE_GRIDDED", Pre_Gridded);
    MM->Checkbox(V, "EDIT_VARIOGRAMS", Edit_Variograms);
    MM->Checkbox(V, "CREATE_VARIOGRAM_REPORT", Report);
    MM->Groupbox(V, "CREATE_VARIOGRAM_MATRIX", Matrix);
    // Relies on Include and Include_Keys having the same length and order; a box added to one
    // needs its key in the other at the same index.
    for (std::size_t i = 0; i < Include.size(); ++i) MM->Checkbox(V, Include_Keys[i], Include[i]);
    // The limits 1 and 50 repeat those given to Named_Spin in the constructor, so a change of
    // range has to be made in both places.
    MM->IntSpin(V, "VARIOGRAMS_PER_ROW", Per_Row, 1, 50, 1);
}

// ---------------------------------------------------------------- dip gridding

TGrid_Algo_Dip_Frame::TGrid_Algo_Dip_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named<TLabel>(this, "Title_Label", "Dip Gridding Algorithm."));
    auto* group = Named_Group(this, "Structural_Points", "Structural Points");
    Use_All = Named<TRadioButton>(group, "Use_All", "Use All ");
    Use_Closest = Named<TRadioButton>(group, "Use_Closest", "Use Closest");
    group->layout()->addWidget(Use_All);
    group->layout()->addWidget(Use_Closest);
    auto* row = new QHBoxLayout;
    Max_Points_Label = Named<TLabel>(group, "Max_Points_Label", "Maximum Number of Points:");
    Max_Points = Named_Spin(group, "Max_Points", 1, 100000);
    row->addWidget(Max_Points_Label);
    row->addWidget(Max_Points);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    auto* cut = new QHBoxLayout;
    Use_Distance = Named<TCheckBox>(group, "Use_Distance", "Use Distance Cutoff");
    Distance_Cutoff = Named_Float_Edit(group, "Distance_Cutoff", 2);
    cut->addWidget(Use_Distance);
    cut->addWidget(Distance_Cutoff);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(cut);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
    // Connected last, when all the controls that Update_Frame touches exist. The toggled signal
    // also fires when code changes a button, so the setChecked calls in Process may already run
    // Update_Frame before it has finished.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Use_All, Use_Closest, Use_Distance})
        connect(b, &QAbstractButton::toggled, this, [this] { Update_Frame(); });
}

// Reads the SD_TO_GRID options straight into the controls instead of binding them through MM,
// which is why this frame also has a Save that writes them back. An option added here needs its
// counterpart there.
void TGrid_Algo_Dip_Frame::Process()
{
    TBase_Frame::Process();
    const std::string S = "SD_TO_GRID";
    Use_All->setChecked(Read_Opt_Bool(S, "USE_ALL", false));
    Use_Closest->setChecked(!Use_All->isChecked());
    Max_Points->SetValue(Read_Opt_Int(S, "MAX_POINTS", 0));
    Use_Distance->setChecked(Read_Opt_Bool(S, "USE_DISTANCE", false));
    Distance_Cutoff->SetAsFloat(Read_Opt_Float(S, "DISTANCE_FILTER_CUTOFF", 0));
    // Needed even with the toggled connections: a setChecked that leaves a button as it was sends
    // no signal, and the enabled states would then not follow the loaded values.
    Update_Frame();
}

// The point limit is open only with Use Closest, the distance field only with the cutoff ticked.
// The two conditions are independent, so a cutoff can be combined with Use All.
void TGrid_Algo_Dip_Frame::Update_Frame()
{
    Max_Points_Label->setEnabled(Use_Closest->isChecked());
    Max_Points->setEnabled(Use_Closest->isChecked());
    Distance_Cutoff->setEnabled(Use_Distance->isChecked());
}

// Writes every option, including those whose fields are disabled at the moment, so a point limit
// or cutoff distance survives while its choice is off.
void TGrid_Algo_Dip_Frame::Save()
{
    TBase_Frame::Save();
    TScript_List* L = Kvcl_List;
    const std::string S = "SD_TO_GRID";
    // Saving this window also sets the gridding method itself, in the GRIDDING section, and not
    // just the options of SD_TO_GRID.
    Write_Opt_Int(L, "GRIDDING", "METHOD", 13);
    Write_Opt_Bool(L, S, "USE_ALL", Use_All->isChecked());
    Write_Opt_Single(L, S, "MAX_POINTS", static_cast<float>(Max_Points->Value()));
    Write_Opt_Bool(L, S, "USE_DISTANCE", Use_Distance->isChecked());
    Write_Opt_Real(L, S, "DISTANCE_FILTER_CUTOFF", Distance_Cutoff->AsFloat());
}

// ---------------------------------------------------------------- layered inverse distance

TIDW_Layered_Frame::TIDW_Layered_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // Left empty here; Process fills it with the help text and its topic.
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* height = Named_Group(this, "Layer_Height", "Layer Height");
    Auto_Height = Named<TRadioButton>(height, "Auto_Height", "Automatic");
    Manual_Height = Named<TRadioButton>(height, "Manual_Height", "Manual");
    // All four radio buttons have the same parent, so by default Qt would let only one of them be
    // checked. The two button groups split them into independent pairs: automatic or manual, and
    // voxel multiple or fixed height.
    auto* kind = new QButtonGroup(height);
    Voxel_Height = Named<TRadioButton>(height, "Voxel_Height", "Voxel Height x");
    Fixed_Height = Named<TRadioButton>(height, "Fixed_Height");
    kind->addButton(Voxel_Height);
    kind->addButton(Fixed_Height);
    auto* modes = new QButtonGroup(height);
    modes->addButton(Auto_Height);
    modes->addButton(Manual_Height);
    Multiplier = Named_Float_Edit(height, "Multiplier", 2);
    Layer_Height = Named_Float_Edit(height, "Layer_Height_Edit", 1);
    Units = Named<TLabel>(height, "Units");
    auto* g = new QGridLayout;
    g->addWidget(Auto_Height, 0, 0);
    g->addWidget(Manual_Height, 1, 0);
    g->addWidget(Voxel_Height, 1, 1);
    g->addWidget(Multiplier, 1, 2);
    g->addWidget(Fixed_Height, 2, 1);
    g->addWidget(Layer_Height, 2, 2);
    g->addWidget(Units, 2, 3);
    static_cast<QVBoxLayout*>(height->layout())->addLayout(g);
    layout->addWidget(height);
    auto* f = new QFormLayout;
    Exponent = Named_Float_Edit(this, "Exponent", 1);
    f->addRow("Weighting Exponent", Exponent);
    Smoothing = Named_Spin(this, "Smoothing", 0, 100);
    f->addRow("Layer Smoothing", Smoothing);
    layout->addLayout(f);
    Sector_Based = Named_Group(this, "Sector_Based", "Sector-Based");
    Sector_Based->setCheckable(true);
    auto* s = new QGridLayout;
    Angle_Label = Named<TLabel>(Sector_Based, "Angle_Label", "Sector Search Angle");
    Angle = Named<TComboBox>(Sector_Based, "Angle");
    // The position in this list is what counts, as Toggle selects an entry by index; insert or
    // reorder entries only together with that code. Each angle times its number of sectors makes a
    // full circle, for example 72 * 5 = 360.
    for (const char* a : {"90° (4 Sectors)", "72° (5 Sectors)", "60° (6 Sectors)", "45° (8 Sectors)", "40° (9  Sectors)",
                          "36° (10 Sectors)", "30° (12 Sectors)", "24° (15 Sectors)", "20° (18 Sectors)", "18° (20 Sectors)",
                          "15° (24 Sectors)", "12° (30 Sectors)", "10° (36 Sectors)", "9° (40 Sectors)", "8° (45 Sectors)",
                          "6° (60 Sectors)", "5° (72 Sectors)"})
        Angle->addItem(QString::fromUtf8(a));
    Start_Label = Named<TLabel>(Sector_Based, "Start_Label", "Starting Angle");
    Starting_Angle = Named<TESBIntEdit>(Sector_Based, "Starting_Angle");
    Points_Label = Named<TLabel>(Sector_Based, "Points_Label", "Closest Points Per Sector");
    Points_Per_Sector = Named_Spin(Sector_Based, "Points_Per_Sector", 1, 100);
    s->addWidget(Angle_Label, 0, 0);
    s->addWidget(Angle, 0, 1);
    s->addWidget(Start_Label, 1, 0);
    s->addWidget(Starting_Angle, 1, 1);
    s->addWidget(Points_Label, 2, 0);
    s->addWidget(Points_Per_Sector, 2, 1);
    static_cast<QVBoxLayout*>(Sector_Based->layout())->addLayout(s);
    layout->addWidget(Sector_Based);
    layout->addWidget(new QLabel("Set options to recommended\nsettings for modeling data that is ...", this));
    Uniform_Preset = Named<QPushButton>(this, "Uniform_Preset", "Relatively Uniformly Distributed\n(e.g., Boreholes)");
    Panels_Preset = Named<QPushButton>(this, "Panels_Preset", "Arranged in Vertical Panels\n(e.g., Resistivity Profiles)");
    layout->addWidget(Uniform_Preset);
    layout->addWidget(Panels_Preset);
    layout->addWidget(Frame_Name_Panel);
    // Uses clicked, which Qt sends for user actions but not for setChecked. The presets can
    // therefore set these buttons inside Toggle without calling it again.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Auto_Height, Manual_Height, Voxel_Height, Fixed_Height})
        connect(b, &QAbstractButton::clicked, this, [this, b] { Toggle(b); });
    connect(Sector_Based, &QGroupBox::clicked, this, [this] { Toggle(Sector_Based); });
    connect(Uniform_Preset, &QAbstractButton::clicked, this, [this] { Toggle(Uniform_Preset); });
    connect(Panels_Preset, &QAbstractButton::clicked, this, [this] { Toggle(Panels_Preset); });
}

// Binds the controls to the IDWL keys of the MOD section, then fills in the vertical units, which
// the constructor leaves blank. The layout of active controls is settled last, since it depends on
// the values just bound.
void TIDW_Layered_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Layered inverse-distance modeling help.",
                         {"Layered Inverse-Distance Modeling", "solid_model_layered"});
    const std::string M = "MOD";
    MM->BChoice(M, "IDWL_AUTO_HEIGHT", Auto_Height, Manual_Height);
    MM->BChoice(M, "IDWL_USE_VOXEL_HEIGHT", Voxel_Height, Fixed_Height);
    MM->Real(M, "IDWL_HEIGHT_MULTIPLIER", Multiplier, 2);
    MM->Real(M, "IDWL_LAYER_HEIGHT", Layer_Height, 1);
    MM->Real(M, "IDWL_EXPONENT", Exponent, 1);
    MM->IntSpin(M, "IDWL_SMOOTHING", Smoothing, 0, 100, 1);
    MM->ComboBox(M, "IDWL_ANGLE", Angle);
    MM->IntEdit(M, "IDWL_STARTING_ANGLE", Starting_Angle, -360, 360);
    MM->Groupbox(M, "IDWL_SECTOR_BASED", Sector_Based);
    MM->IntSpin(M, "IDWL_POINTS_PER_SECTOR", Points_Per_Sector, 1, 100, 1);
    Units->setText(QString::fromStdString(Project_Z_Units_Caption()));
    // The frame passes itself as the sender: that matches neither preset, so no value is
    // overwritten, yet it refreshes both the height controls and the sector controls.
    Toggle(this);
}

// Runs in two stages. A preset button first overwrites the controls with its values; then, for any
// sender, the active state of the dependent controls is derived from what is checked now. The
// order matters, since the second stage must see the values of the preset.
void TIDW_Layered_Frame::Toggle(QObject* Sender)
{
    if (Sender == Uniform_Preset) {
        // Gives layers three voxels high, with exponent 3, no smoothing and no sectors. The fixed
        // layer height is not touched and keeps its value for later use.
        Manual_Height->setChecked(true);
        Voxel_Height->setChecked(true);
        Multiplier->SetAsFloat(3.0);
        Exponent->SetAsFloat(3.0);
        Smoothing->SetValue(0);
        Sector_Based->setChecked(false);
    } else if (Sender == Panels_Preset) {
        Auto_Height->setChecked(true);
        Exponent->SetAsFloat(3.0);
        Smoothing->SetValue(1);
        Sector_Based->setChecked(true);
        // Index 2 is the entry of 60 degrees with 6 sectors, so together with 3 points per sector
        // this preset asks for at most 6 * 3 = 18 points. Multiplier and layer height are left
        // alone, as automatic height makes them inactive.
        Angle->setCurrentIndex(2);
        Starting_Angle->SetAsInteger(-30);
        Points_Per_Sector->SetValue(3);
    }
    const bool manual = Manual_Height->isChecked();
    MM->Flip(Voxel_Height, manual);
    MM->Flip(Fixed_Height, manual);
    // Each height field needs both Manual and its own radio button. With Manual and Fixed Height
    // checked, Multiplier is off while Layer_Height and its units are on; with Automatic checked
    // all of them are off.
    MM->Flip(Multiplier, manual && Voxel_Height->isChecked());
    MM->Flip(Layer_Height, manual && Fixed_Height->isChecked());
    MM->Flip(Units, manual && Fixed_Height->isChecked());
    // The height radio buttons cannot affect the sector fields, so their clicks skip this part.
    // The presets have to be listed because they change the group's check mark by code, which
    // sends no clicked signal.
    if (Sender == Sector_Based || Sender == this || Sender == Uniform_Preset || Sender == Panels_Preset) {
        const bool sectors = Sector_Based->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{Angle_Label, Angle, Start_Label, Starting_Angle, Points_Label,
                                                          Points_Per_Sector})
            MM->Flip(w, sectors);
    }
}

// ---------------------------------------------------------------- triangulation layering

TTriLayering_Frame::TTriLayering_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* group = Named_Group(this, "Extrapolate", "Extrapolate to ...");
    Midpoint = Named<TRadioButton>(group, "Midpoint", "Triangle Limb Midpoints");
    Random = Named<TRadioButton>(group, "Random", "Random Location Along Triangle Limbs");
    group->layout()->addWidget(Midpoint);
    group->layout()->addWidget(Random);
    auto* row = new QHBoxLayout;
    Extrusion_Label = Named<TLabel>(group, "Extrusion_Label", "Minimum Extrusion Distance (%)");
    // The limits 1 and 49 are given again with the binding in Process and have to agree with it.
    Min_Extrusion = Named_Spin(group, "Min_Extrusion", 1, 49);
    row->addWidget(Extrusion_Label);
    row->addWidget(Min_Extrusion);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    layout->addWidget(group);
    Fill_Voids = Named<TCheckBox>(this, "Fill_Voids", "Fill Voids Outside Triangulation Network");
    Confined = Named<TCheckBox>(this, "Confined", "Confine Void-Filling to Convex Polyhedron that Encloses Control Points");
    Expand = Named<TCheckBox>(this, "Expand", "Laterally Expand Polyhedron");
    for (QWidget* w : std::initializer_list<QWidget*>{Fill_Voids, Confined, Expand}) layout->addWidget(w);
    auto* e = new QHBoxLayout;
    Expansion_Label = Named<TLabel>(this, "Expansion_Label", "Expansion Distance");
    Expansion = Named_Float_Edit(this, "Expansion", 2);
    e->addWidget(Expansion_Label);
    e->addWidget(Expansion);
    layout->addLayout(e);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
    // Connected to clicked, so only user actions arrive here; values loaded by Process are covered
    // by its own call of Toggle.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Midpoint, Random, Fill_Voids, Confined, Expand})
        connect(b, &QAbstractButton::clicked, this, [this] { Toggle(); });
}

// Binds the TRILAYERING keys and then calls Toggle, because the dependent controls must follow the
// loaded values before the user clicks anything.
void TTriLayering_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Triangulation-layering help.",
                         {"Triangulation Layering", "support/knowledge_base/trilayering_01.htm"});
    const std::string T = "TRILAYERING";
    MM->BChoice(T, "USE_MIDPOINT", Midpoint, Random);
    MM->IntSpin(T, "MIN_EXTRUSION", Min_Extrusion, 1, 49, 1);
    MM->Checkbox(T, "FILL_VOIDS", Fill_Voids);
    MM->Checkbox(T, "CONFINED", Confined);
    MM->Checkbox(T, "EXPAND", Expand);
    MM->Real(T, "EXPANSION_DISTANCE", Expansion, 2);
    Toggle();
}

// The extrusion percentage goes with the Random choice alone. The void options form a chain:
// Confined needs Fill_Voids, Expand needs both, and the distance needs all three. With Fill_Voids
// and Confined ticked but Expand not, Expand can be clicked while the distance stays inactive.
void TTriLayering_Frame::Toggle()
{
    MM->Flip(Extrusion_Label, Random->isChecked());
    MM->Flip(Min_Extrusion, Random->isChecked());
    const bool fill = Fill_Voids->isChecked();
    MM->Flip(Confined, fill);
    MM->Flip(Expand, fill && Confined->isChecked());
    // Tests all three boxes and not just Expand, because Expand may still be ticked from earlier
    // when Fill_Voids is cleared; this method itself unticks nothing.
    const bool all = fill && Confined->isChecked() && Expand->isChecked();
    MM->Flip(Expansion_Label, all);
    MM->Flip(Expansion, all);
}

// ---------------------------------------------------------------- trend orders

TTrend_Order_Frame::TTrend_Order_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // Automatic comes first, so the index of every other button equals its polynomial order: index
    // 3 is 3rd Order. There must be at least as many captions as entries in Order.
    const char* const captions[] = {"Automatic", "1st Order", "2nd Order", "3rd Order", "4th Order", "5th Order", "6th Order"};
    for (std::size_t i = 0; i < Order.size(); ++i) {
        Order[i] = Named<TRadioButton>(this, ("Order_" + std::to_string(i)).c_str(), captions[i]);
        layout->addWidget(Order[i]);
    }
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TTrend_Order_Frame::Process()
{
    // The section comes from Parameter_1 and is not fixed as in the other frames, so Parameter_1
    // must be set before Process runs. The buttons are passed in array order, which has to stay as
    // the constructor made it.
    MM->Choice(Parameter_1, "ORDER", {Order.begin(), Order.end()});
}

TTrend_Residuals_Frame::TTrend_Residuals_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    layout->addWidget(new QLabel("Polynomial Order:", this));
    const char* const captions[] = {"0", "1st", "2nd", "3rd"};
    for (std::size_t i = 0; i < Order.size(); ++i) {
        Order[i] = Named<TRadioButton>(this, ("Order_" + std::to_string(i)).c_str(), captions[i]);
        layout->addWidget(Order[i]);
    }
    // Order 0 is hidden but still created and kept in the array. Removing it would move 1st from
    // position 1 to position 0 in the list that Process binds.
    Order[0]->hide();
    Absolutes = Named<TCheckBox>(this, "Absolutes", "Convert negative values to positive values.");
    layout->addWidget(Absolutes);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TTrend_Residuals_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Trend-surface residual help.",
                         {"Trend-Surface Residuals", "support/knowledge_base/trend_solid_residuals_01.htm"});
    // All buttons are passed, the hidden one included, so that the positions match the polynomial
    // orders.
    MM->Choice("TREND_SOLID_RESIDUALS", "ORDER", {Order.begin(), Order.end()});
    MM->Checkbox("TREND_SOLID_RESIDUALS", "ABSOLUTES", Absolutes);
}

// ---------------------------------------------------------------- high fidelity, Z = colour

TGridding_Option_Frame::TGridding_Option_Frame(QWidget* AOwner, bool Is_HiFi) : TBase_Frame(AOwner), HiFi(Is_HiFi)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    // The clip boxes exist only in the high-fidelity variant; in the colour variant both pointers
    // are never assigned here, so any use of them must be guarded by HiFi, as in Process.
    if (HiFi) {
        Clip_Lows = Named<TCheckBox>(this, "Clip_Lows", "Truncate Surface Below Minimum Z-Value");
        Clip_Highs = Named<TCheckBox>(this, "Clip_Highs", "Truncate Surface Above Maximum Z-Value");
        layout->addWidget(Clip_Lows);
        layout->addWidget(Clip_Highs);
    }
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Chooses the help topics by variant and binds settings for high fidelity alone. The colour
// variant has nothing but its help panel, so there is nothing to bind.
void TGridding_Option_Frame::Process()
{
    if (HiFi) {
        Setup_Help_Hub_Panel(Help_Panel, "High Fidelity gridding help.",
                             {"The High-Fidelity Option", "RESOURCE:HIFI_GRIDDING_01", "General Gridding Help",
                              "gridding_options.htm"});
        MM->Checkbox("GRIDDING", "HIFI_CLIP_LOWS", Clip_Lows);
        MM->Checkbox("GRIDDING", "HIFI_CLIP_HIGHS", Clip_Highs);
    } else {
        Setup_Help_Hub_Panel(Help_Panel, "Z = Color gridding help.",
                             {"The Color-Gridding Option", "RESOURCE:COLOR_GRIDDING_01", "General Gridding Help",
                              "gridding_options.htm"});
    }
}

// ---------------------------------------------------------------- line grids

TLinGrid_Frame::TLinGrid_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* out = Named_Group(this, "Output_Grid_Group", "Output Grid");
    // Built directly, so the object name is set by hand; the group box as parent takes ownership.
    Output_Grid = new TVNFileEdit(out);
    Output_Grid->setObjectName("Output_Grid");
    out->layout()->addWidget(Output_Grid);
    layout->addWidget(out);
    layout->addWidget(new QLabel("Statistical Manipulations", this));
    auto* g = new QGridLayout;
    const char* const heads[] = {"Grid Type", "None", "Normalize", "Standardize", "Weight"};
    for (int c = 0; c < 5; ++c) g->addWidget(new QLabel(heads[c], this), 0, c);
    const char* const rows[] = {"Frequency", "Length", "Intersections"};
    for (std::size_t r = 0; r < 3; ++r) {
        // Row 0 of the table holds the headings, so grid type r is placed in row r + 1.
        const int row = static_cast<int>(r) + 1;
        Include[r] = Named<TCheckBox>(this, (std::string("Include_") + rows[r]).c_str(), rows[r]);
        g->addWidget(Include[r], row, 0);
        // One button group per row. All nine operation buttons are children of the frame, and
        // without the groups checking one in the Length row would clear the choice in the
        // Frequency row.
        auto* ops = new QButtonGroup(this);
        for (std::size_t c = 0; c < 3; ++c) {
            // The name is built in a temporary string that ends with this statement, so it is
            // unique per cell, as in Length_Op_2, but must not be kept as a pointer.
            Op[r][c] = Named<TRadioButton>(this, (std::string(rows[r]) + "_Op_" + std::to_string(c)).c_str());
            ops->addButton(Op[r][c]);
            g->addWidget(Op[r][c], row, static_cast<int>(c) + 1);
        }
        // The weight is a number of its own in the last column, not a fourth choice beside None,
        // Normalize and Standardize, so it applies in addition to the operation picked.
        Weight[r] = Named_Float_Edit(this, (std::string(rows[r]) + "_Weight").c_str(), 2);
        g->addWidget(Weight[r], row, 4);
    }
    layout->addLayout(g);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TLinGrid_Frame::Process()
{
    const std::string L = "LINGRID";
    MM->OutFile(L, "OUTPUT_GRID", Output_Grid, Grid_Filter, "Grid File");
    const char* const include[] = {"INCLUDE_FEQUENCY_GRID", "INCLUDE_LENGTH_GRID", "INCLUDE_INTERSECTION_GRID"};
    // Has to follow the row order of the constructor, as do the include keys. Row 1 gives
    // INCLUDE_LENGTH_GRID, LENGTH_GRID_OP_TYPE and LENGTH_GRID_WEIGHT. The stems are separate from
    // the row captions, where the third is the plural Intersections.
    const char* const stem[] = {"FREQUENCY", "LENGTH", "INTERSECTION"};
    for (std::size_t r = 0; r < 3; ++r) {
        MM->Checkbox(L, include[r], Include[r]);
        // Passed in column order: None, Normalize, Standardize. Swapping columns in the
        // constructor without changing the list here would give a stored choice another meaning.
        MM->Choice(L, std::string(stem[r]) + "_GRID_OP_TYPE", {Op[r][0], Op[r][1], Op[r][2]});
        MM->Real(L, std::string(stem[r]) + "_GRID_WEIGHT", Weight[r], 2);
    }
}

// Ties each frame id to a class name and a factory, so that a window can be created from its id.
// The owner handed to the factory becomes the Qt parent, and the spelled-out return type gives all
// the factories the same signature.
void Register_Grid_Method_Frames()
{
    Register_Frame_Class(F_Varioplex, "TVarioplex_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TVarioplex_Frame(Owner); });
    Register_Frame_Class(F_Grid_Algo_Dip, "TGrid_Algo_Dip_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Dip_Frame(Owner); });
    Register_Frame_Class(F_IDW_Layered, "TIDW_Layered_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TIDW_Layered_Frame(Owner); });
    Register_Frame_Class(F_TriLayering, "TTriLayering_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TTriLayering_Frame(Owner); });
    Register_Frame_Class(F_Trend_Order, "TTrend_Order_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TTrend_Order_Frame(Owner); });
    Register_Frame_Class(F_Trend_Residuals, "TTrend_Residuals_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TTrend_Residuals_Frame(Owner); });
    // This entry and the next build the same C++ class under two names; only the flag passed to
    // the constructor tells the variants apart.
    Register_Frame_Class(F_HiFi_Gridding, "THiFi_Gridding_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGridding_Option_Frame(Owner, true); });
    Register_Frame_Class(F_Color_Gridding, "TColor_Gridding_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGridding_Option_Frame(Owner, false); });
    Register_Frame_Class(F_LinGrid, "TLinGrid_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TLinGrid_Frame(Owner); });
}
