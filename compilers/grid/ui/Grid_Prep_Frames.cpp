/*
 * Builds the option pages for preparing grids: declustering, densifying, distance cutoff,
 * direction conventions, node dimensions, correlation and undefined nodes, plus pages that pick an
 * existing grid or solid. Constructors create the widgets and layouts, and Process then fills them
 * from settings, using Command or Parameter_1 where one page serves several uses. Most controls
 * are handed to MM with their section and key, while pages that override Save write their
 * remaining values to Kvcl_List after the base Save. Process has to run before Save, or the
 * controls would not hold the loaded settings. The function at the end ties frame ids to
 * factories.
 */
#include "compilers/grid/ui/Grid_Prep_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "compilers/common/ui/Help_Button.h"
#include "commands/Command_Features.h"
#include "coords/CoordSettingsKeys.h"
#include "core/File_Paths.h"
#include "database/IniSelectionForm.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Caption and pattern pairs separated by bars, here two file types. The borehole-map page and all
// three file edits of the correlation page share this one string, so a change affects input and
// output dialogs alike.
const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";

// Turns the frame's parameter into the settings section to edit, so one page serves both the map
// and the 3D variant. The match is exact and case-sensitive. An empty result means the parameter
// is unknown, and both Process and Save test for it before they touch a section.
std::string Declustering_Section(const std::string& Parameter)
{
    if (Parameter == "2D_MAP") return "DECLUSTER_XYZ";
    if (Parameter == "3D") return "DECLUSTER_XYZG";
    return {};
}

}  // namespace

// ---------------------------------------------------------------- declustering

TDeclustering_Frame::TDeclustering_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* group = Named_Group(this, "Method_Group", "Declustering Method");
    const char* const captions[] = {"Average", "Closest Point", "Distance-Weighted", "Highest", "Lowest"};
    const char* const names[] = {"Average", "Closest_Point", "Distance_Weighted", "Highest", "Lowest"};
    // The loop index is also the number stored under METHOD, so reordering the captions changes
    // the meaning of settings already saved. Both text arrays need an entry for each slot of
    // Method, in the same order.
    for (std::size_t i = 0; i < Method.size(); ++i) {
        Method[i] = Named<TRadioButton>(group, names[i], captions[i]);
        group->layout()->addWidget(Method[i]);
    }
    layout->addWidget(group);
    Report = Named<TCheckBox>(this, "Report", "Show Report");
    layout->addWidget(Report);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Loads the method and the report flag from the section chosen by Parameter_1. With an unknown
// parameter it reports the error and leaves the buttons unset, but the help panel is already in
// place by then.
void TDeclustering_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Declustering help.", {"Overview", "declustering_01.pdf"});
    const std::string section = Declustering_Section(Parameter_1);
    if (section.empty()) {
        Parameter_Error();
        return;
    }
    const int method = Read_Opt_Int(section, "METHOD", 0);
    // A stored METHOD of 2 checks Distance-Weighted, and a missing key gives 0, Average. A number
    // outside the list matches no button, so on a fresh frame none is checked.
    for (std::size_t i = 0; i < Method.size(); ++i) Method[i]->setChecked(static_cast<int>(i) == method);
    MM->Checkbox(section, "REPORT", Report);
}

// Writes the one value that Process read by hand, since REPORT was handed to MM instead. The
// section is worked out again from Parameter_1, and an unknown parameter stops the write, though
// the base Save has already run.
void TDeclustering_Frame::Save()
{
    TBase_Frame::Save();
    const std::string section = Declustering_Section(Parameter_1);
    if (section.empty()) {
        Parameter_Error();
        return;
    }
    // Starts at 0, so Average is stored when no button is checked.
    int method = 0;
    for (std::size_t i = 0; i < Method.size(); ++i)
        if (Method[i]->isChecked()) method = static_cast<int>(i);
    Write_Opt_Int(Kvcl_List, section, "METHOD", method);
}

// ---------------------------------------------------------------- densify

TDensify_Frame::TDensify_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* f = new QFormLayout;
    Passes = Named_Spin(this, "Passes", 1, 10);
    Passes->SetValue(10);
    f->addRow("Iterations:", Passes);
    layout->addLayout(f);
    Save_Points = Named<TCheckBox>(this, "Save_Points", "Save Points");
    layout->addWidget(Save_Points);
    auto* group = Named_Group(this, "Output_Group", "Output File");
    Output_File = Named_File_Edit(group, "Output_File");
    Output_File->SetFilter("Text (*.txt)|*.txt|All files (*.*)|*.*");
    Output_File->SetDefaultExt(".txt");
    Output_File->SetDialogTitle("Browse");
    group->layout()->addWidget(Output_File);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Reads the three densification keys directly instead of through MM, which is why Save has to
// write each of them back. A key added here needs a matching write there.
void TDensify_Frame::Process()
{
    // The list alternates a topic title with its target, so entries must be added or removed in
    // pairs.
    Setup_Help_Hub_Panel(Help_Panel, "Grid-densification help.",
                         {"The Densify Option", "RESOURCE:GRID_DENSIFY_01", "General Gridding Help", "gridding_options.htm"});
    Passes->SetValue(Read_Opt_Int("GRIDDING", "DENSIFICATION_PASSES", 0));
    Save_Points->setChecked(Read_Opt_Bool("GRIDDING", "SAVE_DENSIFICATION_POINTS", false));
    const std::string file = Read_Opt_Filename("GRIDDING", "DENSIFICATION_FILE", "");
    if (!file.empty() && File_Exists(file)) Output_File->SetFilename(file);
}

// Mirrors Process key for key. The section and key names have to stay the same in both methods, or
// a saved value would not be found at the next load.
void TDensify_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, "GRIDDING", "DENSIFICATION_PASSES", Passes->Value());
    Write_Opt_Bool(Kvcl_List, "GRIDDING", "SAVE_DENSIFICATION_POINTS", Save_Points->isChecked());
    Write_Opt_String(Kvcl_List, "GRIDDING", "DENSIFICATION_FILE", Output_File->Filename());
}

// ---------------------------------------------------------------- distance filter

TMax_Grid_Distance_Frame::TMax_Grid_Distance_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    auto* row = new QHBoxLayout;
    row->addWidget(Named<TLabel>(this, "Cutoff_Label", "Cutoff Distance"));
    Cutoff = Named_Float_Edit(this, "Cutoff", 2);
    row->addWidget(Cutoff);
    // Created without text because the caption depends on the project's units, which Process fills
    // in.
    Units = Named<TLabel>(this, "Units");
    row->addWidget(Units);
    layout->addLayout(row);
    auto* group = Named_Group(this, "Replacement_Group", "Replacement Value For Nodes Beyond Cutoff Distance");
    // An empty panel rather than an edit box: Process hands it to MM as the place for a
    // replacement value that may also be null.
    Replacement = Named<TPanel>(group, "Replacement");
    group->layout()->addWidget(Replacement);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Ties the cutoff and its replacement to the GRIDDING section that the densify page also uses,
// under different keys. The cutoff is shown with two decimals, the same number given when the edit
// was built.
void TMax_Grid_Distance_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Grid distance-filter help.",
                         {"The Distance Filter", "RESOURCE:DISTANCE_FILTER_01", "General Gridding Help", "gridding_options.htm"});
    MM->Real("GRIDDING", "MAX_DISTANCE_CUTOFF", Cutoff, 2);
    MM->Nullable("GRIDDING", "MAX_DISTANCE_REPLACEMENT", Replacement);
    Units->setText(QString::fromStdString(Project_XY_Units_Caption()));
}

// ---------------------------------------------------------------- directionality

TDirectionality_Frame::TDirectionality_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Declination_Group = Named_Group(this, "Declination_Group", "Declination");
    auto* d = new QHBoxLayout;
    d->addWidget(Named<TLabel>(Declination_Group, "Declination_Label", "Magnetic Declination Correction:"));
    Declination = Named_Float_Edit(Declination_Group, "Declination", 3);
    d->addWidget(Declination);
    d->addWidget(Named<TLabel>(Declination_Group, "Degrees_Label", "Degrees"));
    Declination_Help = Make_Help_Button(Declination_Group, "Declination_Help");
    d->addWidget(Declination_Help);
    // The cast relies on Named_Group having installed a vertical box layout on the group. The
    // nested row is added through it because the base QLayout class has no addLayout.
    static_cast<QVBoxLayout*>(Declination_Group->layout())->addLayout(d);
    layout->addWidget(Declination_Group);

    Azimuth_Group = Named_Group(this, "Azimuth_Group", "Azimuths (Directions) Represent ...");
    Strike = Named<TRadioButton>(Azimuth_Group, "Strike", "Strike Direction");
    Dip_Direction = Named<TRadioButton>(Azimuth_Group, "Dip_Direction", "Inclination (Dip) Direction");
    Azimuth_Help = Make_Help_Button(Azimuth_Group, "Azimuth_Help");
    for (QWidget* w : std::initializer_list<QWidget*>{Strike, Dip_Direction, Azimuth_Help}) Azimuth_Group->layout()->addWidget(w);
    layout->addWidget(Azimuth_Group);

    Inclination_Group = Named_Group(this, "Inclination_Group", "Inclination (Degrees)");
    auto* g = new QGridLayout;
    const char* const heads[] = {"Up", "Horizontal", "Down"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(heads[c], Inclination_Group), 0, c + 1);
    // Each row shows one sign convention as the readings for up, horizontal and down. In the
    // second row, for example, up reads 0, horizontal 90 and down 180.
    const char* const rows[][3] = {{"+90", "0", "-90"}, {"0", "90", "180"}, {"-90", "0", "+90"}};
    for (std::size_t r = 0; r < 3; ++r) {
        // The temporary string lives until the end of the full statement, so the pointer from
        // c_str stays valid during the call. The names run from Inclination_0 to Inclination_2.
        Inclination[r] = Named<TRadioButton>(Inclination_Group, ("Inclination_" + std::to_string(r)).c_str());
        // Grid row 0 holds the headings and column 0 the radio buttons, so both the row and the
        // value columns are shifted by one. The value for r = 1, c = 2 lands in row 2, column 3.
        g->addWidget(Inclination[r], static_cast<int>(r) + 1, 0);
        for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(rows[r][c], Inclination_Group), static_cast<int>(r) + 1, c + 1);
    }
    static_cast<QVBoxLayout*>(Inclination_Group->layout())->addLayout(g);
    layout->addWidget(Inclination_Group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Shows just the groups that matter to the current command and ties only those to settings. A
// hidden group's key is never handed to MM here, so a command that ignores a convention does not
// bind it.
void TDirectionality_Frame::Process()
{
    const int c = Command;
    // Declination is shown by default and left out for these three commands, whereas the other two
    // groups ask a feature function. A new command therefore gets the declination group unless it
    // is added to this test.
    const bool declination = c != 90 && c != 91 && c != 536;
    Declination_Group->setVisible(declination);
    if (declination) MM->Real("GENERAL", "DECLINATION", Declination, 3);
    const bool azimuth = Command_Has_Azimuth_Convention(c);
    Azimuth_Group->setVisible(azimuth);
    if (azimuth) MM->BChoice("GENERAL", "DIRECTION_IS_STRIKE", Strike, Dip_Direction);
    const bool inclination = Command_Has_Inclination_Convention(c);
    Inclination_Group->setVisible(inclination);
    // The buttons are passed in row order, the same index that picks their line in the
    // constructor's table. Changing one order without the other would pair a stored type with the
    // wrong readings.
    if (inclination) MM->Choice("GENERAL", "INCLINATION_TYPE", {Inclination[0], Inclination[1], Inclination[2]});
    for (QWidget* g : std::initializer_list<QWidget*>{Declination_Group, Azimuth_Group, Inclination_Group}) {
        // Qt does not paint a child widget's own background from the palette unless this flag is
        // set, so the white colour below would otherwise have no effect.
        g->setAutoFillBackground(true);
        QPalette p = g->palette();
        p.setColor(QPalette::Window, Qt::white);
        g->setPalette(p);
    }
    Build_Help_Popup(Declination_Help, {{"Declination", "declination_01.rtf"}});
    Build_Help_Popup(Azimuth_Help, {{"Azimuth", "azimuth_01.rtf"}});
}

// ---------------------------------------------------------------- grid dimensions

TGrid_Dimensions_Frame::TGrid_Dimensions_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Project_Based = Named<TRadioButton>(this, "Project_Based", "Based on Project Dimensions");
    Data_Based = Named<TRadioButton>(this, "Data_Based", "Variable: Based on Range of Input Data");
    layout->addWidget(Project_Based);
    layout->addWidget(Data_Based);
    // Two choices side by side on one panel: each its own group.
    auto* basis = new QButtonGroup(this);
    basis->addButton(Project_Based);
    basis->addButton(Data_Based);
    // Radio buttons with the same parent exclude one another in Qt. Without separate groups,
    // picking a node method would clear the choice between project and data dimensions.
    auto* methods = new QButtonGroup(this);
    const char* const captions[] = {"Average Minimum Distance Between Control Points", "Manually Specify Number of Nodes",
                                    "Current: Use Previously-Specified Dimensions"};
    const char* const names[] = {"Average_Distance", "Manual_Nodes", "Current_Dimensions"};
    auto* f = new QFormLayout;
    for (std::size_t i = 0; i < Method.size(); ++i) {
        Method[i] = Named<TRadioButton>(this, names[i], captions[i]);
        methods->addButton(Method[i]);
        f->addRow(Method[i]);
        // Places the inputs directly below the method they belong to: the scalar after the
        // average-distance button and the two densities after the manual one. The third method
        // reuses earlier dimensions and needs no input.
        if (i == 0) {
            Scalar = Named_Float_Edit(this, "Scalar", 2);
            f->addRow("Scalar: (Node Spacing = Average Distance * Scalar)", Scalar);
        } else if (i == 1) {
            X_Density = Named_Spin(this, "X_Density", 1, 1000);
            f->addRow("X Node Density (Number of Nodes in X Direction)", X_Density);
            // The minimum is 0 here, unlike the X density, so that a stored 0 can be loaded.
            // Process replaces that 0 and then raises the limit.
            Y_Density = Named_Spin(this, "Y_Density", 0, 1000);
            f->addRow("Y Node Density (Number of Nodes in Y Direction)", Y_Density);
        }
    }
    layout->addLayout(f);
    Confirm = Named<TCheckBox>(this, "Confirm", "Confirm Model Dimensions After Scanning Input");
    layout->addWidget(Confirm);
    Project_Dimensions = Named_Group(this, "Project_Dimensions", "Project Dimensions");
    layout->addWidget(Project_Dimensions, 1);
    layout->addWidget(Frame_Name_Panel);
}

// Ties the page to the PROJECT and GRIDSIZE sections and places the project-dimensions frame
// inside its group. The density steps depend on their order: X is loaded first, then Y, then a
// zero Y is replaced, and only then does the lower limit rise.
void TGrid_Dimensions_Frame::Process()
{
    MM->BChoice("PROJECT", "HARDWIRE_DIMENSIONS", Project_Based, Data_Based);
    MM->Choice("GRIDSIZE", "DIMENSIONING_METHOD", {Method[0], Method[1], Method[2]});
    MM->Real("GRIDSIZE", "AVE_MIN_DISTANCE_SCALER", Scalar, 2);
    MM->IntSpin("GRIDSIZE", "NODE_DENSITY", X_Density, 1, 1000, 1);
    MM->IntSpin("GRIDSIZE", "Y_NODE_DENSITY", Y_Density, 0, 1000, 1);
    // A Y density of 0 stands for "same as X". With NODE_DENSITY 50 and Y_NODE_DENSITY 0, the page
    // shows 50 for both.
    if (Y_Density->Value() == 0) Y_Density->SetValue(X_Density->Value());
    // Raised only after loading, so 0 is accepted from the settings but is below the minimum for
    // later edits.
    Y_Density->MinValue = 1;
    MM->Checkbox("PROJECT", "CONFIRM_DIMENSIONS", Confirm);
    Insert_Frame(Project_Dimensions, F_Project_Dimensions, "");
}

// ---------------------------------------------------------------- borehole-map grid

TGrid_Frame::TGrid_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    PC = Named<TElPageControl>(this, "PC");
    New_Sheet = new TElTabSheet(PC, "Create New Grid");
    New_Sheet->setObjectName("New_Sheet");
    Existing_Sheet = new TElTabSheet(PC, "Use Existing Grid");
    Existing_Sheet->setObjectName("Existing_Sheet");
    // Left empty for now. Passing the sheet to the constructor installs the layout, which gives
    // the frame inserted by Process a layout to sit in.
    new QVBoxLayout(New_Sheet);
    auto* e = new QFormLayout(Existing_Sheet);
    Grid_File = Named_File_Edit(Existing_Sheet, "Grid_File");
    e->addRow("Grid Filename", Grid_File);
    layout->addWidget(PC, 1);
    layout->addWidget(Frame_Name_Panel);
    // The tabs act as radio buttons, so a press on the tab bar goes to PCMouseDown, which updates
    // New_Grid as well as the tabs.
    PC->Tab_Bar()->On_Press = [this](int X, int Y) { PCMouseDown(X, Y); };
}

// Loads the choice between a new and an existing grid, then fills both sheets whichever one is
// chosen, so the user can switch without another load. A missing key selects the existing grid.
void TGrid_Frame::Process()
{
    New_Grid = Read_Opt_Bool("BOREHOLE_MAP", "NEW_GRID", false);
    // Both tabs are cleared first, then the one matching New_Grid is activated, so the two marks
    // cannot both be left on.
    Set_Tab_Radio(New_Sheet, false);
    Set_Tab_Radio(Existing_Sheet, false);
    Activate_Radio_Tab(PC, New_Grid ? New_Sheet : Existing_Sheet);
    Insert_Frame(New_Sheet, F_Grid_Output, "Grid Model");
    MM->InFile("BOREHOLE_MAP", "INPUT_GRID", Grid_File, Grid_Filter, "Surface Grid");
    Style_Page_Control(PC);
    // Sets the page again after the nested frame and the styling are done, so the visible sheet
    // agrees with New_Grid at the end of loading.
    PC->SetActivePage(New_Grid ? New_Sheet : Existing_Sheet);
}

// Lets each tab claim the click at X, Y, with 0 for the existing grid and 1 for a new one. The
// value starts from the current choice, so a press that neither call acts on leaves New_Grid
// unchanged.
void TGrid_Frame::PCMouseDown(int X, int Y)
{
    int value = New_Grid ? 1 : 0;
    Select_Radio_Tab_At(X, Y, Existing_Sheet, value, 0);
    Select_Radio_Tab_At(X, Y, New_Sheet, value, 1);
    New_Grid = value == 1;
}

// New_Grid is a plain member rather than a control tied to MM, so it has to be written here. The
// file edit needs no write of its own because Process handed it to MM.
void TGrid_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Bool(Kvcl_List, "BOREHOLE_MAP", "NEW_GRID", New_Grid);
}

// ---------------------------------------------------------------- grid correlation

TGrid_Correlation_Frame::TGrid_Correlation_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* input = Named_Group(this, "Input", "Input");
    auto* a = Named_Group(input, "Grid_Model_A", "Grid Model A");
    Grid_A = Named_File_Edit(a, "Grid_A");
    a->layout()->addWidget(Grid_A);
    auto* b = Named_Group(input, "Grid_Model_B", "Grid Model B");
    Grid_B = Named_File_Edit(b, "Grid_B");
    b->layout()->addWidget(Grid_B);
    input->layout()->addWidget(a);
    input->layout()->addWidget(b);
    layout->addWidget(input);
    auto* c = Named_Group(this, "Output_Model", "Output (Grid) Model");
    Grid_C = Named_File_Edit(c, "Grid_C");
    c->layout()->addWidget(Grid_C);
    layout->addWidget(c);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Both inputs go through InFile and the result through OutFile, so the output must not be bound
// like the other two. The captions are separate for each file, so A, B and C can be told apart.
void TGrid_Correlation_Frame::Process()
{
    MM->InFile("GRID_CORRELATION", "INPUT_GRID_A", Grid_A, Grid_Filter, "Grid A");
    MM->InFile("GRID_CORRELATION", "INPUT_GRID_B", Grid_B, Grid_Filter, "Grid B");
    MM->OutFile("GRID_CORRELATION", "OUTPUT_GRID", Grid_C, Grid_Filter, "Grid C");
}

// ---------------------------------------------------------------- undefined values

TNull_Value_Frame::TNull_Value_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = Named_Group(this, "Null_Group", "Set Undefined Nodes To ...");
    Universal_Null = Named<TRadioButton>(group, "Universal_Null", "Universal Null Value (-1.0e27)");
    Other = Named<TRadioButton>(group, "Other", "Other:");
    Value = Named_Float_Edit(group, "Value", 8);
    for (QWidget* w : std::initializer_list<QWidget*>{Universal_Null, Other, Value}) group->layout()->addWidget(w);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TNull_Value_Frame::Process()
{
    // Parameter_1 is used directly as the section name, so whoever opens the frame decides which
    // section it edits. Both keys have to live in that same section.
    MM->BChoice(Parameter_1, "SET_TO_NULL", Universal_Null, Other);
    MM->Real(Parameter_1, "NULL_VALUE", Value, 8);
}

TUndefined_Node_Value_Frame::TUndefined_Node_Value_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Main_Panel = Named<TPanel>(this, "Main_Panel");
    auto* m = new QVBoxLayout(Main_Panel);
    Default_Null = Named<TRadioButton>(Main_Panel, "Default_Null", "Vantrel Default Null Value (-1.0e27)");
    Other = Named<TRadioButton>(Main_Panel, "Other", "Other Value:");
    Value = Named_Float_Edit(Main_Panel, "Value", 8);
    Value->NullText = "-1.0E27";
    Help_Button = Make_Help_Button(Main_Panel, "Help_Button");
    for (QWidget* w : std::initializer_list<QWidget*>{Default_Null, Other, Value, Help_Button}) m->addWidget(w);
    layout->addWidget(Main_Panel);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

// Picks the import section from the command, ties the null choice and the value to it, and adds
// one extra option for a single command. The help popup is built before the check, so it is there
// even when the command is rejected.
void TUndefined_Node_Value_Frame::Process()
{
    Build_Help_Popup(Help_Button, {{"Undefined Node Values", "support/knowledge_base/undefined_values_01.htm"}});
    // Command 476 maps to the micromodel section and 703 to the solid section. Any other number
    // gives an empty string and ends in Command_Error before a control is bound.
    const std::string section = Command == 476 ? "MICROMODEL_IMPORT" : Command == 703 ? "SOLID_IMPORT" : "";
    if (section.empty()) {
        Command_Error();
        return;
    }
    MM->BChoice(section, "DEFAULT_TO_NULL", Default_Null, Other);
    MM->Real(section, "DEFAULT_G", static_cast<TESBPosFloatEdit*>(Value), 8);
    if (Command == 476) {
        // Created here rather than in the constructor because the command decides whether it
        // exists. Each call to Process adds a box, so the method is meant to run once per frame.
        // For command 703 nothing is created, and other code must not count on this pointer.
        Nearest_Neighbor = Named<TCheckBox>(Main_Panel, "Nearest_Neighbor", "Fill-in Null values based on nearest neighbor");
        Nearest_Neighbor->setFixedHeight(29);
        Main_Panel->layout()->addWidget(Nearest_Neighbor);
        MM->Checkbox("MICROMODEL_IMPORT", "USE_NEAREST_NEIGHBOR", Nearest_Neighbor);
    }
}

// ---------------------------------------------------------------- existing solid

TExisting_Model_Frame::TExisting_Model_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QFormLayout(this);
    Solid_File = Named_File_Edit(this, "Solid_File");
    layout->addRow("Solid Model:", Solid_File);
    layout->addRow(Frame_Name_Panel);
}

// Accepts three commands, which all share the same INPUT_SOLID key, so a solid chosen under one is
// the stored value for the others. For another command the edit is hidden, leaving no unbound
// field on the page.
void TExisting_Model_Frame::Process()
{
    if (Command != 715 && Command != 716 && Command != 722) {
        Solid_File->hide();
        Command_Error();
        return;
    }
    MM->InFile("SOLID", "INPUT_SOLID", Solid_File, "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod", "Solid Model");
}

// Links each frame id to its class name and a factory. It has to run before a frame is requested
// by id. The lambdas name TBase_Frame* as their return type so that all factories have the same
// signature, and the owner they receive becomes the new frame's parent. A new page in this group
// needs its own entry here.
void Register_Grid_Prep_Frames()
{
    Register_Frame_Class(F_Declustering, "TDeclustering_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TDeclustering_Frame(Owner); });
    Register_Frame_Class(F_Densify, "TDensify_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TDensify_Frame(Owner); });
    Register_Frame_Class(F_Max_Grid_Distance, "TMax_Grid_Distance_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TMax_Grid_Distance_Frame(Owner); });
    Register_Frame_Class(F_Directionality, "TDirectionality_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TDirectionality_Frame(Owner); });
    Register_Frame_Class(F_Grid_Dimensions, "TGrid_Dimensions_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Dimensions_Frame(Owner); });
    Register_Frame_Class(F_Grid, "TGrid_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Frame(Owner); });
    Register_Frame_Class(F_Grid_Correlation, "TGrid_Correlation_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Correlation_Frame(Owner); });
    Register_Frame_Class(F_Null_Value, "TNull_Value_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TNull_Value_Frame(Owner); });
    Register_Frame_Class(F_Undefined_Node_Value, "TUndefined_Node_Value_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TUndefined_Node_Value_Frame(Owner); });
    Register_Frame_Class(F_Existing_Model, "TExisting_Model_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TExisting_Model_Frame(Owner); });
}
