/*
 * Builds the option pages for kriging and for directional weighting, and moves their values
 * between the settings and the controls. The frames are made by the factories registered at the
 * end: a constructor builds the widgets, Process loads the stored values into them, and Save,
 * where a frame defines one, writes them back. The directional frame is a container that keeps
 * only the chosen method and inserts three child frames, one per tab, handing each its own
 * Parameter_1. Enabling logic is kept in one method per frame, called both by the toggled signals
 * and at the end of loading, so the greyed state follows the radios and check boxes.
 */
#include "compilers/grid/ui/Grid_Algo_Sub_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "datasheet/MiscTables.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Help_Panels.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The order matters: a position in this list is the number stored as VARIOGRAM_TYPE, and also the
// row in the matrix list that pairs with Include_Keys. Moving an entry would change the meaning of
// settings already saved.
const char* const Variogram_Captions[] = {"Exponential With Nugget", "Exponential Without Nugget",
                                          "Gaussian With Nugget",    "Gaussian Without Nugget",
                                          "Linear With Nugget",      "Linear Without Nugget",
                                          "Spherical With Nugget",   "Spherical Without Nugget"};
// Runs parallel to Variogram_Captions, entry by entry: index 4 is "Linear With Nugget" there and
// INCLUDE_LINEAR_WITH_NUGGET here. The loops in Process and Save count to a literal 8, so a new
// variogram needs both arrays and both loops changed.
const char* const Include_Keys[] = {"INCLUDE_EXPONENTIAL_WITH_NUGGET", "INCLUDE_EXPONENTIAL_WITHOUT_NUGGET",
                                    "INCLUDE_GAUSSIAN_WITH_NUGGET",    "INCLUDE_GAUSSIAN_WITHOUT_NUGGET",
                                    "INCLUDE_LINEAR_WITH_NUGGET",      "INCLUDE_LINEAR_WITHOUT_NUGGET",
                                    "INCLUDE_SPHERICAL_WITH_NUGGET",   "INCLUDE_SPHERICAL_WITHOUT_NUGGET"};
// Indexed by the strength code. Entry 0 only holds the place of "Other", for which the constructor
// sets no tool tip.
const char* const Strength_Hints[] = {
    "", "Points in the bias direction +- 20 degrees are modeled using an exponent of 1.8.",
    "Points in the bias direction +-15 degrees are modeled using an exponent of 1.8.",
    "Points in the bias direction +-10 degrees are modeled using an exponent of 1.8."};

// The limits go in before the value, so that the starting value meets the final range and not the
// control's initial one.
TElSpinEdit* Spin(QWidget* Parent, const char* Name, int Min, int Max, int Value, int Step = 1)
{
    auto* s = Named<TElSpinEdit>(Parent, Name);
    s->MinValue = Min;
    s->MaxValue = Max;
    s->Increment = Step;
    s->SetValue(Value);
    return s;
}

TElGroupBox* Group(QWidget* Parent, const char* Name, const char* Title)
{
    auto* g = Named<TElGroupBox>(Parent, Name);
    g->setTitle(Title);
    return g;
}

// Reuses a form layout that is already there, because Qt does not install a second layout on a
// widget that has one. W must therefore have either no layout or a form layout.
QFormLayout* Form_Of(QWidget* W)
{
    if (auto* f = qobject_cast<QFormLayout*>(W->layout())) return f;
    return new QFormLayout(W);
}

}  // namespace

// ---------------------------------------------------------------- kriging

TKrig_Frame::TKrig_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Only structure and starting values are set here; the stored settings arrive in Process. The
    // layouts take the widgets in top to bottom order, with the inherited Frame_Name_Panel last.
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    Title_Label = Named<TLabel>(this, "Title_Label", "Horizontally Biased Kriging");
    layout->addWidget(Title_Label);

    auto* vario = Group(this, "Variography_Group", "Variography");
    auto* v = new QVBoxLayout(vario);
    Automatic = Named<TRadioButton>(vario, "Automatic", "Automatic");
    Single_Spoke = Named<TRadioButton>(vario, "Single_Spoke", "Single Spoke");
    Single_Spoke->setToolTip("A spoke spacing of 360");
    Manual = Named<TRadioButton>(vario, "Manual", "Manual");
    for (TRadioButton* b : {Automatic, Single_Spoke, Manual}) v->addWidget(b);
    Manual_Panel = Named<TPanel>(vario, "Manual_Panel");
    auto* m = new QGridLayout(Manual_Panel);
    // The prompts are kept in an array so that FrameResize can grey them in one loop. Index 1 is
    // not a row prompt but the heading over column 2, which holds both tolerance edits; that is
    // why it is placed at row 0.
    Prompts[0] = Named<TLabel>(Manual_Panel, "Spoke_Spacing_Label", "Spoke Spacing:");
    Prompts[1] = Named<TLabel>(Manual_Panel, "Tolerance_Label", "Tolerance");
    Prompts[2] = Named<TLabel>(Manual_Panel, "Distance_Increment_Label", "Distance Increment:");
    Prompts[3] = Named<TLabel>(Manual_Panel, "Maximum_Distance_Label", "Maximum Distance:");
    Prompts[4] = Named<TLabel>(Manual_Panel, "Variogram_Label", "Variogram:");
    Spoke_Spacing = Named_Float_Edit(Manual_Panel, "Spoke_Spacing", 6);
    Spoke_Tolerance = Named_Float_Edit(Manual_Panel, "Spoke_Tolerance", 6);
    Distance_Increment = Named_Float_Edit(Manual_Panel, "Distance_Increment", 6);
    Distance_Tolerance = Named_Float_Edit(Manual_Panel, "Distance_Tolerance", 6);
    Maximum_Distance = Named_Float_Edit(Manual_Panel, "Maximum_Distance", 6);
    Variogram = Named<TComboBox>(Manual_Panel, "Variogram");
    // Items are added in array order, so the combo's current index can be stored directly as the
    // variogram type.
    for (const char* c : Variogram_Captions) Variogram->addItem(c);
    m->addWidget(Prompts[1], 0, 2);
    m->addWidget(Prompts[0], 1, 0);
    m->addWidget(Spoke_Spacing, 1, 1);
    m->addWidget(Spoke_Tolerance, 1, 2);
    m->addWidget(Prompts[2], 2, 0);
    m->addWidget(Distance_Increment, 2, 1);
    m->addWidget(Distance_Tolerance, 2, 2);
    m->addWidget(Prompts[3], 3, 0);
    m->addWidget(Maximum_Distance, 3, 1);
    m->addWidget(Prompts[4], 4, 0);
    m->addWidget(Variogram, 4, 1, 1, 2);
    v->addWidget(Manual_Panel);
    layout->addWidget(vario);

    Kriging_Options = Group(this, "Kriging_Options", "Kriging Options");
    auto* k = new QVBoxLayout(Kriging_Options);
    Neighbors_Panel = Named<TPanel>(Kriging_Options, "Neighbors_Panel");
    auto* n = new QHBoxLayout(Neighbors_Panel);
    n->addWidget(Named<TLabel>(Neighbors_Panel, "Neighbors_Label", "Neighbors:"));
    Neighbors = Spin(Neighbors_Panel, "Neighbors", 1, 64, 10);
    n->addWidget(Neighbors);
    k->addWidget(Neighbors_Panel);
    Pre_Gridded = Named<TCheckBox>(Kriging_Options, "Pre_Gridded", "Pre-Model Points for Variograms");
    Pre_Gridded->setToolTip("Recommended for small data sets.");
    Edit_Variograms = Named<TCheckBox>(Kriging_Options, "Edit_Variograms", "Edit/Examine Variograms");
    k->addWidget(Pre_Gridded);
    k->addWidget(Edit_Variograms);
    layout->addWidget(Kriging_Options);

    auto* reporting = Group(this, "Reporting_Options", "Reporting Options");
    auto* r = new QVBoxLayout(reporting);
    Report = Named<TCheckBox>(reporting, "Report", "Textual Report");
    Matrix = Named<TCheckBox>(reporting, "Matrix", "2D Variogram Matrix");
    r->addWidget(Report);
    r->addWidget(Matrix);
    Matrix_Panel = Named<TPanel>(reporting, "Matrix_Panel");
    auto* mp = new QGridLayout(Matrix_Panel);
    Items_Label = Named<TLabel>(Matrix_Panel, "Items_Label", "Items:");
    Items = Named<QListWidget>(Matrix_Panel, "Items");
    // Passing the list as parent appends the item, so row i matches Include_Keys[i]. Qt draws a
    // check box only once an item has a check state, so setting Unchecked is what makes the box
    // appear.
    for (const char* c : Variogram_Captions) {
        auto* item = new QListWidgetItem(c, Items);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    Per_Row_Label = Named<TLabel>(Matrix_Panel, "Per_Row_Label", "Variograms Per Row:");
    Per_Row = Spin(Matrix_Panel, "Per_Row", 1, 10, 10);
    mp->addWidget(Items_Label, 0, 0);
    mp->addWidget(Items, 0, 1);
    mp->addWidget(Per_Row_Label, 1, 0);
    mp->addWidget(Per_Row, 1, 1);
    r->addWidget(Matrix_Panel);
    layout->addWidget(reporting);
    layout->addWidget(Frame_Name_Panel);

    // Connected once all the widgets exist, since FrameResize touches nearly all of them. Changing
    // from one radio to another emits toggled twice, once for each button, which does no harm
    // because FrameResize only derives state from the current checks.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Automatic, Single_Spoke, Manual, Matrix})
        connect(b, &QAbstractButton::toggled, this, [this] { FrameResize(); });
}

void TKrig_Frame::Process()
{
    // Parameter_1 selects the flavour of the page, "2D" or "3D". The comparison is exact, and any
    // other value gets the solid help entry and then reaches Parameter_Error.
    const bool two_d = Parameter_1 == "2D";
    Setup_Help_Hub_Panel(Help_Panel, "Kriging help.",
                         two_d ? std::vector<std::string>{"Grid Kriging", "gridding_krig", "Kriging Video", "Kriging.mp4"}
                               : std::vector<std::string>{"Solid Kriging", "solid_model_krig"});
    // The 2D page drops the title, while the 3D page shows it and hides the whole Kriging Options
    // group. The hidden controls are still loaded below and written by Save, so their settings
    // pass through a 3D page as well.
    if (two_d) {
        Title_Label->setVisible(false);
    } else if (Parameter_1 == "3D") {
        Title_Label->setVisible(true);
        Kriging_Options->setVisible(false);
        Neighbors_Panel->setVisible(false);
    } else {
        Parameter_Error();
    }
    const std::string V = "VARIO";
    // The sampling choice is bound to its three radios through MM, and it is the one key here for
    // which Save has no write of its own. Every plain read below has a matching write there; a new
    // setting needs both halves.
    MM->Choice(V, "AUTOMATIC_SAMPLING", {Automatic, Single_Spoke, Manual});
    Spoke_Spacing->SetAsFloat(Read_Opt_Float(V, "SPOKE_SPACING", 0));
    Spoke_Tolerance->SetAsFloat(Read_Opt_Float(V, "SPOKE_TOLERANCE", 0));
    Distance_Increment->SetAsFloat(Read_Opt_Float(V, "DISTANCE_INCREMENT", 0));
    Distance_Tolerance->SetAsFloat(Read_Opt_Float(V, "DISTANCE_TOLERANCE", 0));
    Maximum_Distance->SetAsFloat(Read_Opt_Float(V, "DISTANCE_FILTER_CUTOFF", 0));
    // The stored number is the zero-based position in Variogram_Captions, so 6 selects "Spherical
    // With Nugget". This key and NEIGHBORS live in the KRIG section, unlike the rest, which are in
    // VARIO.
    Variogram->setCurrentIndex(Read_Opt_Int("KRIG", "VARIOGRAM_TYPE", 0));
    Pre_Gridded->setChecked(Read_Opt_Bool(V, "PRE_GRIDDED", false));
    Edit_Variograms->setChecked(Read_Opt_Bool(V, "EDIT_VARIOGRAMS", false));
    Report->setChecked(Read_Opt_Bool(V, "CREATE_VARIOGRAM_REPORT", false));
    Matrix->setChecked(Read_Opt_Bool(V, "CREATE_VARIOGRAM_MATRIX", false));
    // One boolean per variogram type. The bound must not exceed the number of list rows, because
    // QListWidget returns a null item past the end.
    for (int i = 0; i < 8; ++i)
        Items->item(i)->setCheckState(Read_Opt_Bool(V, Include_Keys[i], false) ? Qt::Checked : Qt::Unchecked);
    Per_Row->SetValue(Read_Opt_Int(V, "VARIOGRAMS_PER_ROW", 0));
    Neighbors->SetValue(Read_Opt_Int("KRIG", "NEIGHBORS", 0));
    // Needed even though the radios are connected: toggled is emitted only on a change, so loading
    // values equal to the current ones would leave the enabling untouched.
    FrameResize();
}

void TKrig_Frame::FrameResize()
{
    // Despite its name this changes no geometry. It derives the enabled state of two independent
    // blocks: the manual variography inputs from Manual, and the matrix options from Matrix.
    const bool manual = Manual->isChecked();
    Manual_Panel->setEnabled(manual);
    for (TLabel* l : Prompts) l->setEnabled(manual);
    // The input controls go through MM->Flip with the same flag, whereas the labels above use
    // plain setEnabled. A new manual input belongs in this list and its prompt in Prompts.
    for (QWidget* w : std::initializer_list<QWidget*>{Spoke_Spacing, Spoke_Tolerance, Distance_Increment,
                                                      Distance_Tolerance, Maximum_Distance, Variogram})
        MM->Flip(w, manual);
    // Panel and children are switched together. In Qt a child disabled explicitly stays disabled
    // when its parent is enabled again, so leaving one out of the list after disabling it
    // elsewhere would keep it grey.
    const bool matrix = Matrix->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Items_Label, Items, Per_Row_Label, Per_Row, Matrix_Panel})
        w->setEnabled(matrix);
}

void TKrig_Frame::Save()
{
    // All values below are written whatever the mode, including those of greyed or hidden
    // controls. Spoke and distance values typed under Manual are therefore kept when the user
    // changes to Automatic.
    TBase_Frame::Save();
    TScript_List* L = Kvcl_List;
    const std::string V = "VARIO";
    Write_Opt_Real(L, V, "SPOKE_SPACING", Spoke_Spacing->AsFloat());
    Write_Opt_Real(L, V, "SPOKE_TOLERANCE", Spoke_Tolerance->AsFloat());
    Write_Opt_Real(L, V, "DISTANCE_INCREMENT", Distance_Increment->AsFloat());
    Write_Opt_Real(L, V, "DISTANCE_TOLERANCE", Distance_Tolerance->AsFloat());
    Write_Opt_Real(L, V, "DISTANCE_FILTER_CUTOFF", Maximum_Distance->AsFloat());
    Write_Opt_Int(L, "KRIG", "VARIOGRAM_TYPE", Variogram->currentIndex());
    Write_Opt_Int(L, "KRIG", "NEIGHBORS", Neighbors->Value());
    Write_Opt_Bool(L, V, "EDIT_VARIOGRAMS", Edit_Variograms->isChecked());
    Write_Opt_Bool(L, V, "PRE_GRIDDED", Pre_Gridded->isChecked());
    Write_Opt_Bool(L, V, "CREATE_VARIOGRAM_REPORT", Report->isChecked());
    Write_Opt_Bool(L, V, "CREATE_VARIOGRAM_MATRIX", Matrix->isChecked());
    // Writes all eight flags, checked or not and even with the matrix turned off, so that clearing
    // an item replaces an earlier true.
    for (int i = 0; i < 8; ++i) Write_Opt_Bool(L, V, Include_Keys[i], Items->item(i)->checkState() == Qt::Checked);
    Write_Opt_Int(L, V, "VARIOGRAMS_PER_ROW", Per_Row->Value());
}

// ---------------------------------------------------------------- directional weighting

TGrid_Algo_Dir_Frame::TGrid_Algo_Dir_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // Creates the three tabs with empty layouts; Process fills them. The tab order, Bidirectional,
    // Unidirectional, Custom, is the same one that gives the method codes 1 to 3.
    auto* layout = new QVBoxLayout(this);
    auto* group = Group(this, "Directionality", "Directionality");
    auto* g = new QVBoxLayout(group);
    PC1 = Named<TElPageControl>(group, "PC1");
    Bidirectional_Sheet = new TElTabSheet(PC1, "Bidirectional");
    Bidirectional_Sheet->setObjectName("Bidirectional_Sheet");
    Unidirectional_Sheet = new TElTabSheet(PC1, "Unidirectional");
    Unidirectional_Sheet->setObjectName("Unidirectional_Sheet");
    Custom_Sheet = new TElTabSheet(PC1, "Custom");
    Custom_Sheet->setObjectName("Custom_Sheet");
    for (TElTabSheet* s : {Bidirectional_Sheet, Unidirectional_Sheet, Custom_Sheet}) new QVBoxLayout(s);
    // Presses on the tab bar are routed to PC1_Mouse_Down, because choosing a tab here also
    // chooses the method and not just the visible page.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_Mouse_Down(X, Y); };
    g->addWidget(PC1);
    layout->addWidget(group, 1);
    layout->addWidget(Frame_Name_Panel);
}

void TGrid_Algo_Dir_Frame::Process()
{
    // Method is the one value this frame owns. It is kept as read, so a number outside 1 to 3
    // selects no tab and is written back unchanged by Save unless the user picks one.
    Method = Read_Opt_Int("GRIDDING", "DWEIGHT_METHOD", 0);
    Add_Help_Image_Panel("CUSTOM_DWEIGHT_GRIDDING_01", Custom_Sheet, false);
    Insert_Frame(Bidirectional_Sheet, F_Grid_Algo_Dir_BiDir, Parameter_1);
    Insert_Frame(Unidirectional_Sheet, F_Grid_Algo_Dir_Uni, Parameter_1);
    Insert_Frame(Custom_Sheet, F_Grid_Algo_Dir_Table, Parameter_1);
    // All three radios are cleared first, so that the activation below leaves a single one marked.
    for (TElTabSheet* s : {Bidirectional_Sheet, Unidirectional_Sheet, Custom_Sheet}) Set_Tab_Radio(s, false);
    const TElTabSheet* sheets[] = {Bidirectional_Sheet, Unidirectional_Sheet, Custom_Sheet};
    // Codes start at 1 and the array at 0: method 2 activates sheets[1], the Unidirectional tab.
    // The range test guards the index, and the cast only removes the const that the local array
    // adds.
    if (Method >= 1 && Method <= 3) Activate_Radio_Tab(PC1, const_cast<TElTabSheet*>(sheets[Method - 1]));
    Style_Page_Control(PC1);
}

void TGrid_Algo_Dir_Frame::PC1_Mouse_Down(int X, int Y)
{
    // The helper updates the tab images, and the method is then read back from them: if Custom now
    // shows the radio as on, i is 2 and Method becomes 3. When no sheet is marked, the previous
    // Method stays.
    Select_Radio_Tab_From_Point(PC1, X, Y);
    const TElTabSheet* sheets[] = {Bidirectional_Sheet, Unidirectional_Sheet, Custom_Sheet};
    for (int i = 0; i < 3; ++i)
        if (sheets[i]->ImageIndex() == Tab_Image_Radio_On) {
            Method = i + 1;
            return;
        }
}

void TGrid_Algo_Dir_Frame::Save()
{
    TBase_Frame::Save();
    // Only the choice of method is written here; the direction, strength and bias keys are written
    // by the bias frames on the pages.
    Write_Opt_Int(Kvcl_List, "GRIDDING", "DWEIGHT_METHOD", Method);
}

TGrid_Algo_Dir_Bias_Frame::TGrid_Algo_Dir_Bias_Frame(QWidget* AOwner, bool Bidirectional_Frame)
    : TBase_Frame(AOwner), Bidirectional(Bidirectional_Frame)
{
    // One class serves both the bidirectional and the unidirectional page. Automatic, Manual_Bias
    // and Fabric_Report are created only for the bidirectional one, so every use of them must stay
    // behind a test of Bidirectional.
    auto* layout = new QVBoxLayout(this);
    if (Bidirectional) {
        // These two radios are children of the frame, while the strength radios are children of
        // Strength_Group. Qt makes radios exclusive per parent, so the two choices do not disturb
        // each other.
        Automatic = Named<TRadioButton>(this, "Automatic", "Automatic");
        Manual_Bias = Named<TRadioButton>(this, "Manual", "Manual");
        Fabric_Report = Named<TCheckBox>(this, "Fabric_Report", "Display Fabric Report");
        layout->addWidget(Automatic);
        layout->addWidget(Fabric_Report);
        layout->addWidget(Manual_Bias);
    }
    Direction_Panel = Named<TPanel>(this, "Direction_Panel");
    auto* d = new QHBoxLayout(Direction_Panel);
    Direction_Label = Named<TLabel>(Direction_Panel, "Direction_Label", "Bias Direction:");
    // Both pages accept 0 to 360, but the arrows move by 5 on the bidirectional page and by 1 on
    // the other.
    Direction = Spin(Direction_Panel, "Direction", 0, 360, 100, Bidirectional ? 5 : 1);
    Direction->setToolTip(Bidirectional ? "Enter the preferred direction, from 0 (north) to 180 (south) for the known "
                                          "trend, either by typing the direction into the prompt or by using the up- "
                                          "or down-arrow. "
                                        : "Enter the preferred direction, from 0 to 360 for the known trend, either by "
                                          "typing the direction into the prompt or by using the up- or down-arrow.");
    d->addWidget(Direction_Label);
    d->addWidget(Direction);
    layout->addWidget(Direction_Panel);
    Strength_Group = Group(this, "Strength_Group", "Bias Strength");
    auto* s = new QGridLayout(Strength_Group);
    const char* const captions[] = {"Other", "Weak\n(0.2)", Bidirectional ? "Moderate\n(0.4)" : "Moderate (0.4)",
                                    Bidirectional ? "Strong\n(0.8)" : "Strong (0.8)"};
    const char* const names[] = {"Other", "Weak", "Moderate", "Strong"};
    // The index is the strength code that Process compares and Save writes: 0 Other, 1 Weak, 2
    // Moderate, 3 Strong. Each radio also triggers Update_Frame, since the free bias value is
    // usable only with Other.
    for (std::size_t i = 0; i < 4; ++i) {
        Strength[i] = Named<TRadioButton>(Strength_Group, names[i], captions[i]);
        if (i > 0) Strength[i]->setToolTip(Strength_Hints[i]);
        s->addWidget(Strength[i], static_cast<int>(i), 0);
        connect(Strength[i], &QAbstractButton::toggled, this, [this] { Update_Frame(); });
    }
    Other_Group = Group(Strength_Group, "Other_Group", "");
    auto* o = new QHBoxLayout(Other_Group);
    Other_Label = Named<TLabel>(Other_Group, "Other_Label", Bidirectional ? "" : "Strength (0 to 1):");
    Bias = Named_Float_Edit(Other_Group, "Bias", Bidirectional ? 2 : 9);
    if (Bidirectional) Bias->setToolTip("Type in a value from 0 to 1.0. ");
    o->addWidget(Other_Label);
    o->addWidget(Bias);
    s->addWidget(Other_Group, 0, 1);
    Cartoon = Named<TPanel>(Strength_Group, "Cartoon");
    // The picture spans rows 1 to 3 beside the three presets, leaving row 0 for the bias edit next
    // to Other.
    s->addWidget(Cartoon, 1, 1, 3, 1);
    layout->addWidget(Strength_Group);
    layout->addWidget(Frame_Name_Panel);
    if (Bidirectional)
        for (TRadioButton* b : {Automatic, Manual_Bias})
            connect(b, &QAbstractButton::toggled, this, [this] { Update_Frame(); });
}

std::string TGrid_Algo_Dir_Bias_Frame::Key(const char* Suffix) const
{
    // Gives each page its own set of keys in the shared GRIDDING section: Key("BIAS") is
    // BIDIRECTIONAL_BIAS on one page and UNIDIRECTIONAL_BIAS on the other.
    return std::string(Bidirectional ? "BIDIRECTIONAL_" : "UNIDIRECTIONAL_") + Suffix;
}

void TGrid_Algo_Dir_Bias_Frame::Process()
{
    const std::string G = "GRIDDING";
    if (Bidirectional) {
        Automatic->setChecked(Read_Opt_Bool(G, "BIDIRECTIONAL_AUTOMATIC", false));
        Manual_Bias->setChecked(!Automatic->isChecked());
        Fabric_Report->setChecked(Read_Opt_Bool(G, "BIDIRECTIONAL_REPORT", false));
    }
    // Halves go to the even neighbour.
    Direction->SetValue(static_cast<int>(std::lrint(Read_Opt_Float(G, Key("DIRECTION"), 0))));
    const int strength = Read_Opt_Int(G, Key("STRENGTH"), 0);
    // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted while
    // the four states are assigned one by one and restored afterwards. Without this the result
    // could depend on the order of the loop.
    for (TRadioButton* b : Strength) b->setAutoExclusive(false);
    for (std::size_t i = 0; i < 4; ++i) Strength[i]->setChecked(static_cast<int>(i) == strength);
    for (TRadioButton* b : Strength) b->setAutoExclusive(true);
    Bias->SetAsFloat(Read_Opt_Float(G, Key("BIAS"), 0));
    // Called directly because the radios emit nothing when the loaded state equals the current
    // one.
    Update_Frame();
    Add_Help_Image_Panel(Bidirectional ? "BIDIRECTIONAL_STRENGTH_01" : "UNIDIRECTIONAL_STRENGTH_01", Cartoon, true);
}

void TGrid_Algo_Dir_Bias_Frame::Update_Frame()
{
    // On the bidirectional page Automatic leaves only the fabric report usable, and Manual opens
    // direction and strength. The unidirectional page has no such choice, so only the Other group
    // depends on a radio.
    if (Bidirectional) {
        Fabric_Report->setEnabled(Automatic->isChecked());
        const bool manual = Manual_Bias->isChecked();
        Direction_Panel->setEnabled(manual);
        Direction_Label->setEnabled(manual);
        Strength_Group->setEnabled(manual);
        // Bias sits inside Strength_Group, and a Qt child is usable only if its parents are. Under
        // Automatic it therefore stays grey even when Other is checked, and no test of manual is
        // needed here.
        Bias->setEnabled(Strength[0]->isChecked());
    } else {
        Other_Group->setEnabled(Strength[0]->isChecked());
        Other_Label->setEnabled(Strength[0]->isChecked());
    }
}

void TGrid_Algo_Dir_Bias_Frame::Save()
{
    TBase_Frame::Save();
    TScript_List* L = Kvcl_List;
    const std::string G = "GRIDDING";
    if (Bidirectional) {
        Write_Opt_Bool(L, G, "BIDIRECTIONAL_AUTOMATIC", Automatic->isChecked());
        Write_Opt_Bool(L, G, "BIDIRECTIONAL_REPORT", Fabric_Report->isChecked());
    }
    // The spin edit holds whole degrees, so the fraction is lost on loading: a stored 22.5 is
    // shown as 22 and saved as 22.0.
    Write_Opt_Single(L, G, Key("DIRECTION"), static_cast<float>(Direction->Value()));
    // Tests the radios in code order; Strong has no test of its own and is what remains when the
    // first three are off.
    const int strength = Strength[0]->isChecked() ? 0 : Strength[1]->isChecked() ? 1 : Strength[2]->isChecked() ? 2 : 3;
    Write_Opt_Int(L, G, Key("STRENGTH"), strength);
    // The typed bias is saved even when a preset is chosen. The presets do not overwrite it, so a
    // reader of these keys must look at the strength code as well.
    Write_Opt_Real(L, G, Key("BIAS"), Bias->AsFloat());
}

TGrid_Algo_Dir_Table_Frame::TGrid_Algo_Dir_Table_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // The object name is Main_Panel although the member is Help_Picture, so a lookup by object
    // name has to use the former.
    Help_Picture = Named<TPanel>(this, "Main_Panel");
    layout->addWidget(Help_Picture);
    auto* f = new QFormLayout;
    Default_Exponent = Named_Float_Edit(this, "Default_Exponent", 2);
    f->addRow("Default Exponent:", Default_Exponent);
    layout->addLayout(f);
    auto* group = Group(this, "Table_Group", "Direction/ Weight Table");
    Table = Named<TElComboBox>(group, "Table");
    // The group box is new and has no layout, so Form_Of creates one. A row added without a label
    // lets the table selector span the full width.
    Form_Of(group)->addRow(Table);
    layout->addWidget(group);
    layout->addWidget(Frame_Name_Panel);
}

void TGrid_Algo_Dir_Table_Frame::Process()
{
    // Exponent and table are handed to MM together with their keys and controls, instead of being
    // read by Read_Opt_ calls as in the bias frames.
    MM->Real("GRIDDING", "DWTB_DEFAULT_EXPONENT", Default_Exponent, 2);
    MM->Table("GRIDDING", "DWEIGHT_TABLE", Table, mttDw2DtbSector);
    Add_Help_Image_Panel("CUSTOM_DWEIGHT_GRIDDING_01", Help_Picture, false);
}

void Register_Grid_Algo_Sub_Frames()
{
    // Each entry ties a frame type to a name and a factory that passes the owner on to the
    // constructor. The three F_Grid_Algo_Dir_ child types are the ones the directional frame
    // inserts in Process, so they need to be registered before it is loaded.
    Register_Frame_Class(F_Krig, "TKrig_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TKrig_Frame(Owner); });
    Register_Frame_Class(F_Grid_Algo_Dir, "TGrid_Algo_Dir_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Dir_Frame(Owner); });
    // This type and F_Grid_Algo_Dir_Uni share one C++ class and differ only in the constructor
    // flag. The registered names are therefore labels of their own and do not match the class
    // name.
    Register_Frame_Class(F_Grid_Algo_Dir_BiDir, "TGrid_Algo_Dir_Bidir_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Dir_Bias_Frame(Owner, true); });
    Register_Frame_Class(F_Grid_Algo_Dir_Uni, "TGrid_Algo_Dir_Uni_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Dir_Bias_Frame(Owner, false); });
    Register_Frame_Class(F_Grid_Algo_Dir_Table, "TGrid_Algo_Dir_Table_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Dir_Table_Frame(Owner); });
}
