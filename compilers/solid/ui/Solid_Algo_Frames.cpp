/*
 * Builds the option frames for choosing a solid-modeling algorithm and for setting its directional
 * and trend variants. Constructors only create widgets; Process then loads the stored options into
 * them, and Save writes to Kvcl_List, so Process has to run before Save. The algorithm frame nests
 * the other two in its tabs through Insert_Frame, which relies on the classes registered at the
 * end. In the two tabbed frames the choice is held by the radio image on a tab, not by the page in
 * view, so a user can look at a page without choosing it.
 */
#include "compilers/solid/ui/Solid_Algo_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "compilers/common/ui/Help_Button.h"
#include "core/Alerter.h"
#include "core/TextHelpers.h"
#include "database/IniSelectionForm.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "settings/ui/Icon_Module.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using TP = TSolid_Algo_Frame::TPage;

namespace {

// One row per algorithm tab. The row's position is its TPage value, and the same index reaches the
// tab sheet in Sheets.
struct TAlgo_Page {
    // Besides labelling the tab, the caption yields object names: "IDW Table-Based" gives the
    // sheet IDWTableBased_Sheet, while a help button's name keeps blanks and hyphens, as in
    // "Closest Point_Help". Process finds the buttons by that second form, so both places must
    // build it alike.
    const char* Caption;
    // The number stored in the options for this algorithm. It is unrelated to the row's position,
    // so tabs can be rearranged without changing stored scripts.
    int Code;
    // The applicability flag that shows the page; ai_None: ABOS and Tetrahedralization, shown
    // unless the command models colours or lithology.
    TAlgorithm_Index Flag;
    // Null means the tab gets no help button; the constructor and Process both test this field
    // before they touch the button or the target.
    const char* Help_Title;
    const char* Help_Target;
};

// Rows must stay in TPage order, because the table is indexed by enum value. A row out of place
// would pair a sheet with another algorithm's code, caption and flag.
const std::array<TAlgo_Page, TP::Page_Count> Pages = {{
    {"ABOS", 22, TAlgorithm_Index::ai_None, "3D ABOS Solid Modeling", "abos_3d_01.pdf"},
    {"Closest Point", 12, TAlgorithm_Index::ai_Closest_Point, "Closest Point Modeling", "solid_model_closest"},
    {"Directional", 5, TAlgorithm_Index::ai_Directional_Weighting, nullptr, nullptr},
    {"Distance to Point", 4, TAlgorithm_Index::ai_Distance_To_Point, "Distance-to-Point Modeling", "solid_model_distance"},
    {"Highest Probability", 14, TAlgorithm_Index::ai_Highest_Probability, "Highest Probability Modeling",
     "highest_probability_modeling_01.htm"},
    {"IDW Advanced", 8, TAlgorithm_Index::ai_IDW_Advanced, nullptr, nullptr},
    {"IDW Anisotropic", 10, TAlgorithm_Index::ai_IDW_Anisotropic, "Anisotropic Inverse-Distance Modeling",
     "solid_model_inverse_aniso"},
    {"IDW Isotropic", 9, TAlgorithm_Index::ai_IDW_Isotropic, "Isotropic Inverse-Distance Modeling", "solid_model_inverse_iso"},
    {"IDW Layered", 19, TAlgorithm_Index::ai_IDW_Layered, nullptr, nullptr},
    {"IDW Table-Based", 7, TAlgorithm_Index::ai_IDW_Table_Based, nullptr, nullptr},
    {"Kriging HB", 16, TAlgorithm_Index::ai_Kriging, nullptr, nullptr},
    {"Lateral Blending", 15, TAlgorithm_Index::ai_Lateral_Blending, "Lateral Blending", "solid_model_lithoblend"},
    {"Lateral Extrusion", 13, TAlgorithm_Index::ai_Lateral_Extrusion, "Lateral Extrusion", "solid_model_latextr"},
    {"Radial Basis", 21, TAlgorithm_Index::ai_Radial_Basis, "Radial Basis Modeling", "rbf3d.pdf"},
    {"Tetrahedralization", 23, TAlgorithm_Index::ai_None, "Tetrahedralization Solid Modeling", "tetrahedralization_01.pdf"},
    {"Trend Polynomial", 17, TAlgorithm_Index::ai_Trend_Polynomial, nullptr, nullptr},
    {"Trend Residuals", 18, TAlgorithm_Index::ai_Trend_Residuals, nullptr, nullptr},
    {"TriLayering", 20, TAlgorithm_Index::ai_Tri_Layering, nullptr, nullptr},
}};

// The order in which the selected tab is looked for.
const TP Code_Order[] = {TP::pClosest_Point,    TP::pDirectional,      TP::pDistance_To_Point, TP::pIDW_Advanced,
                         TP::pIDW_Anisotropic,  TP::pIDW_Isotropic,    TP::pIDW_Layered,       TP::pIDW_Table_Based,
                         TP::pTetrahedralization, TP::pABOS,           TP::pKriging_HB,        TP::pLateral_Blending,
                         TP::pLateral_Extrusion, TP::pHighest_Probability, TP::pRadial_Basis,  TP::pTrend_Polynomial,
                         TP::pTrend_Residuals,  TP::pTriLayering};

// The click reaches a tab's radio image only this far from the tabs' left edge.
constexpr int Radio_Image_Width = 24;

// Returns the form layout of a sheet, creating it on first use, so rows added at different points
// of the constructor land in one form. A widget takes a single layout, so W must not already carry
// one of another kind.
QFormLayout* Form_Of(QWidget* W)
{
    if (auto* f = qobject_cast<QFormLayout*>(W->layout())) return f;
    return new QFormLayout(W);
}

}  // namespace

int Solid_Algorithm_Code(TP Page) { return Pages[static_cast<std::size_t>(Page)].Code; }

// Creates the tabs and the controls that live directly on them. No options are read here: the
// section and the command that decide them are used in Process.
TSolid_Algo_Frame::TSolid_Algo_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        Sheets[i] = new TElTabSheet(PC1, Pages[i].Caption);
        Sheets[i]->setObjectName(QString(Pages[i].Caption).remove(' ').remove('-') + "_Sheet");
        if (Pages[i].Help_Title) {
            QToolButton* b = Make_Help_Button(Sheets[i], (std::string(Pages[i].Caption) + "_Help").c_str());
            if (i == TP::pABOS) b->setText(" Approximation Based On Smoothing");
            if (i == TP::pTetrahedralization) b->setText(" Tetrahedralization");
            Form_Of(Sheets[i])->addRow(b);
        } else {
            // Called for its effect: the sheet gets an empty form layout, which the table-based
            // page fills further down.
            Form_Of(Sheets[i]);
        }
    }
    Sheets[TP::pRadial_Basis]->SetHint("Radial Basis Function");

    auto* random = Named_Group(Sheets[TP::pLateral_Blending], "Randomization", "Randomization");
    Fully_Random = Named<TRadioButton>(random, "Fully_Random", "Fully Random");
    Pseudo_Random = Named<TRadioButton>(random, "Pseudo_Random", "Pseudo-Random");
    random->layout()->addWidget(Fully_Random);
    random->layout()->addWidget(Pseudo_Random);
    random->layout()->addWidget(Make_Help_Button(random, "Randomization_Help"));
    Form_Of(Sheets[TP::pLateral_Blending])->addRow(random);

    QWidget* table = Sheets[TP::pIDW_Table_Based];
    QFormLayout* tf = Form_Of(table);
    Table_Help_Panel = Named<TPanel>(table, "Table_Help_Panel");
    tf->addRow(Table_Help_Panel);
    auto* sector = Named_Group(table, "Sector_Table_Group", "Sector Table");
    Sector_Table = Named<TElComboBox>(sector, "Sector_Table");
    Sector_Table->SetAltButtonVisible(true);
    Sector_Table->SetAltButtonWidth(25);
    Sector_Table->SetAltButtonHint("Edit table");
    Sector_Table->OnAltButtonClick = [this](TElComboBox*) { idwtb_EditBtnClick(); };
    sector->layout()->addWidget(Sector_Table);
    tf->addRow(sector);
    Minimum_Points = Named_Spin(table, "Minimum_Points", 0, 360);
    Minimum_Points->Increment = 5;
    tf->addRow("Minimum Points:", Minimum_Points);
    Distance_Multiplier = Named_Float_Edit(table, "Distance_Multiplier", 2);
    tf->addRow("Distance Multiplier:", Distance_Multiplier);
    Weighting_Exponent = Named<TElFloatSpinEdit>(table, "Weighting_Exponent");
    Weighting_Exponent->MinValue = 0.0001;
    Weighting_Exponent->MaxValue = 100;
    Weighting_Exponent->Increment = 1;
    tf->addRow("Weighting Exponent:", Weighting_Exponent);

    QFormLayout* af = Form_Of(Sheets[TP::pABOS]);
    ABOS_Smoothness = Named_Float_Edit(Sheets[TP::pABOS], "ABOS_Smoothness", 3);
    af->addRow("Smoothness", ABOS_Smoothness);
    ABOS_Accuracy = Named_Float_Edit(Sheets[TP::pABOS], "ABOS_Accuracy", 3);
    af->addRow("Accuracy (% of G range)", ABOS_Accuracy);
    ABOS_Iterations = Named_Spin(Sheets[TP::pABOS], "ABOS_Iterations", 1, 1000000);
    af->addRow("Maximum Iterations", ABOS_Iterations);

    layout->addWidget(PC1, 1);
    layout->addWidget(Frame_Name_Panel);
    // A press on the tab bar goes to PC1_Mouse_Down, which decides whether it moves the radio
    // image.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_Mouse_Down(X, Y); };
}

// Loads the frame in a fixed order: section and model kind, nested frames, stored values, radio
// image, tab visibility, help popups, and last the announcement of the chosen algorithm. The
// inserts and reads depend on the section, and the announcement depends on the radio image.
void TSolid_Algo_Frame::Process()
{
    Setup_Help_Hub_Panel(Table_Help_Panel, "Table-based inverse-distance solid-modeling help.",
                         {"Table-Based Inverse-Distance Modeling", "solid_model_inverse_table"});
    // Kept as a member because Save must write to the same section that is read here. It also has
    // to be set before the inserts, as the advanced IDW frame is given it as parameter.
    Model_Section = Parameter_1;
    // Decides here where the algorithm code is read from and which tabs show, and in Save where
    // the code is written.
    Kind = Solid_App_Type(Command);
    const TAlgorithm_Applicability flags = Available_Algorithms(Command);
    // Brings the page to the front before putting a nested frame on it. The active page therefore
    // wanders during loading, and the end of Process has to set it again.
    const auto insert = [&](TP Page, TFrame_Type Type, const std::string& Parameter) {
        PC1->SetActivePage(Sheets[Page]);
        Insert_Frame(Sheets[Page], Type, Parameter);
    };
    insert(TP::pDirectional, F_Directional_Solid, "");
    insert(TP::pIDW_Advanced, F_Advanced_3D_IDW, Model_Section);
    insert(TP::pIDW_Layered, F_IDW_Layered, "");
    insert(TP::pKriging_HB, F_Krig, "3D");
    insert(TP::pTrend_Polynomial, F_Trend_Solid, "TREND_SOLID");
    insert(TP::pTrend_Residuals, F_Trend_Residuals, "");
    insert(TP::pTriLayering, F_TriLayering, "");
    PC1->SetActivePage(Sheets[TP::pLateral_Blending]);
    MM->BChoice("MOD", "FULLY_RANDOM", Fully_Random, Pseudo_Random);

    Sector_Table->AltButtonIcon = 413;
    if (IconModule) Sector_Table->AltButton()->setIcon(IconModule->IconList.Bitmap(413));
    std::vector<std::string> tables;
    List_Lookup_Tables(tables, mttIdwtbSector);
    Sector_Table->SetItems(tables);
    // The list is filled first so that the stored table name can match one of its entries.
    Sector_Table->setCurrentText(QString::fromStdString(Read_Opt_String("TABLES", "IDWTB_SECTOR_TABLE", "")));
    Minimum_Points->SetValue(Read_Opt_Int(Model_Section, "IDWTB_MINIMUM_POINTS", 0));
    Distance_Multiplier->SetAsFloat(Read_Opt_Float(Model_Section, "IDWTB_DISTANCE_MULTIPLIER", 0));
    Weighting_Exponent->SetValue(Read_Opt_Float(Model_Section, "IDWTB_WEIGHTING_EXPONENT", 0));

    // Clears the image on every tab first, so that after Activate_Radio_Tab just one tab carries
    // the choice.
    for (TElTabSheet* s : Sheets) Set_Tab_Radio(s, false);
    const bool lithology = Kind == Lithology_Modeling;
    // Lithology models keep their code under LITHOMOD, apart from the ALGORITHM key of the other
    // kinds. The fallback 0 belongs to no row of Pages, so a missing lithology option ends at the
    // preset Lateral Extrusion, while a missing ALGORITHM gives 10, IDW Anisotropic.
    const int code = lithology ? Read_Opt_Int("LITHOMOD", "LITH_ALGORITHM", 0) : Read_Opt_Int(Model_Section, "ALGORITHM", 10);
    // The preset stands whenever the loop below finds no acceptable row, so an unknown code still
    // leaves a valid selection.
    TP selected = lithology ? TP::pLateral_Extrusion : TP::pIDW_Anisotropic;
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        // Lithology accepts five codes only. A stored 10 is a real algorithm but is refused here,
        // so the selection stays at Lateral Extrusion; for other kinds the same 10 selects IDW
        // Anisotropic.
        const bool offered = !lithology || code == 12 || code == 13 || code == 14 || code == 15 || code == 20;
        if (Pages[i].Code == code && offered) selected = static_cast<TP>(i);
    }
    Activate_Radio_Tab(PC1, Sheets[selected]);

    // Two rows have no applicability flag and follow this test instead. With a color model, for
    // example, ABOS and Tetrahedralization are hidden whatever the flags say, and ai_None is never
    // used as an index into flags.
    const bool abos_tetra = Kind != Color_Modeling && Kind != Lithology_Modeling;
    for (std::size_t i = 0; i < Pages.size(); ++i)
        Sheets[i]->SetTabVisible(Pages[i].Flag == TAlgorithm_Index::ai_None ? abos_tetra : flags[Pages[i].Flag]);

    ABOS_Smoothness->SetAsFloat(Read_Opt_Float(Model_Section, "ABOS_SMOOTHNESS", 0.5));
    ABOS_Accuracy->SetAsFloat(Read_Opt_Float(Model_Section, "ABOS_ACCURACY_PERCENT", 1));
    ABOS_Iterations->SetValue(Read_Opt_Int(Model_Section, "ABOS_MAX_ITERATIONS", 25));
    // Attaches the popups to the buttons made in the constructor. A row without a help title has
    // no button and is passed over.
    for (std::size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i].Help_Title)
            if (auto* b = Sheets[i]->findChild<QToolButton*>(QString(Pages[i].Caption) + "_Help"))
                Build_Help_Popup(b, {{Pages[i].Help_Title, Pages[i].Help_Target}});
    if (auto* b = findChild<QToolButton*>("Randomization_Help"))
        Build_Help_Popup(b, {{"Lateral Blending Randomization", "solid_model_lithoblend.htm"}});
    Style_Page_Control(PC1);
    // Returns from the last page touched during loading to the chosen one. The radio image was set
    // without regard to visibility, so a hidden sheet may hold the choice; then only the page
    // switch is skipped.
    if (Sheets[selected]->TabVisible()) PC1->SetActivePage(Sheets[selected]);
    Announce();
}

// Finds the choice by looking for the tab with the lit radio image, and translates it through
// Pages. Returns -1 when no tab is lit. The search order matters only if several were lit, which
// the clearing in Process and PC1_Mouse_Down prevents.
int TSolid_Algo_Frame::Selected_Code() const
{
    for (TP p : Code_Order)
        if (Sheets[p]->ImageIndex() == Tab_Image_Radio_On) return Pages[p].Code;
    return -1;
}

void TSolid_Algo_Frame::Announce()
{
    int code = Selected_Code();
    // Listeners receive the address of a local variable, so they must read the code during the
    // call and not keep the pointer.
    Global_Alert->Announce("SOLID_ALGORITHM", &code);
}

// Moves the choice when a press lands on a tab's radio image. With the limit at 24, a press at X =
// 24 chooses the algorithm and one at X = 25 does not. While the scroll buttons are shown, no
// press changes the choice.
void TSolid_Algo_Frame::PC1_Mouse_Down(int X, int Y)
{
    if (X > Radio_Image_Width || PC1->Scroll_Buttons_Shown()) return;
    // A click below the last tab hits no algorithm: the choice stands.
    const int index = PC1->Tab_At(X, Y);
    if (index < 0) return;
    // All images go off before one goes on, which keeps the choice unique for Selected_Code. The
    // announcement comes after both steps, so listeners get the new code.
    for (TElTabSheet* s : Sheets) s->SetImageIndex(Tab_Image_Radio_Off);
    PC1->Page(index)->SetImageIndex(Tab_Image_Radio_On);
    Announce();
}

// Edits the sector table named in the combo box, or asks for a name when the box is blank.
// Declining the name or the editor leaves the box as it was.
void TSolid_Algo_Frame::idwtb_EditBtnClick()
{
    std::string name = Sector_Table->currentText().toStdString();
    if (Trim(name).empty() &&
        !Input_Query(MTableTypeCaptions[mttIdwtbSector], "Please type a name for a new table", name))
        return;
    if (!Run_Show_Table_Edit(name, mttIdwtbSector)) return;
    // The tables are listed anew because the edit may have added one; the edited name is then
    // selected in the fresh list.
    std::vector<std::string> tables;
    List_Lookup_Tables(tables, mttIdwtbSector);
    Sector_Table->SetItems(tables);
    Sector_Table->setCurrentText(QString::fromStdString(name));
}

// Writes the algorithm code and the options of the controls this frame owns. The code goes to the
// place Process read it from, so a lithology model leaves ALGORITHM in the model section alone.
void TSolid_Algo_Frame::Save()
{
    TBase_Frame::Save();
    TScript_List* L = Kvcl_List;
    if (Kind == Lithology_Modeling)
        Write_Opt_Int(L, "LITHOMOD", "LITH_ALGORITHM", Selected_Code());
    else
        Write_Opt_Int(L, Model_Section, "ALGORITHM", Selected_Code());
    // Color and lithology models hide this tab, so their scripts get no ABOS keys. The table-based
    // options below are written for every kind.
    if (Sheets[TP::pABOS]->TabVisible()) {
        Write_Opt_Real(L, Model_Section, "ABOS_SMOOTHNESS", ABOS_Smoothness->AsFloat());
        Write_Opt_Real(L, Model_Section, "ABOS_ACCURACY_PERCENT", ABOS_Accuracy->AsFloat());
        // Written as a single but read back as an integer. The spin limit of 1000000 is far below
        // 16777216, up to which a float holds every whole number, so the count survives the
        // conversion.
        Write_Opt_Single(L, Model_Section, "ABOS_MAX_ITERATIONS", static_cast<float>(ABOS_Iterations->Value()));
    }
    Write_Opt_String(L, "TABLES", "IDWTB_SECTOR_TABLE", Sector_Table->currentText().toStdString());
    Write_Opt_Int(L, Model_Section, "IDWTB_MINIMUM_POINTS", Minimum_Points->Value());
    Write_Opt_Real(L, Model_Section, "IDWTB_DISTANCE_MULTIPLIER", Distance_Multiplier->AsFloat());
    Write_Opt_Real(L, Model_Section, "IDWTB_WEIGHTING_EXPONENT", Weighting_Exponent->Value());
}

// ---------------------------------------------------------------- directional biasing

TDirectional_Solid_Frame::TDirectional_Solid_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Help_Panel = Named<TPanel>(this, "Help_Panel");
    layout->addWidget(Help_Panel);
    PC1 = Named<TElPageControl>(this, "PC1");
    const char* const captions[] = {"Automatic", "Line", "Polyline", "Direction"};
    // A sheet's position is the stored DWEIGHT_FLAVOR: 0 Automatic, 1 Line, 2 Polyline, 3
    // Direction. Reordering the captions would change the meaning of saved options, and Flip and
    // Process address the sheets by these numbers too.
    for (std::size_t i = 0; i < Sheets.size(); ++i) {
        Sheets[i] = new TElTabSheet(PC1, captions[i]);
        Sheets[i]->setObjectName(QString(captions[i]) + "_Sheet");
    }
    auto* automatic = new QVBoxLayout(Sheets[0]);
    automatic->addWidget(new QLabel("Click here for explanation of Automatic biasing. \u2192", Sheets[0]));
    automatic->addWidget(Make_Help_Button(Sheets[0], "Automatic_Help"));
    auto* line = new QGridLayout(Sheets[1]);
    line->addWidget(new QLabel("X", Sheets[1]), 0, 1);
    line->addWidget(new QLabel("Y", Sheets[1]), 0, 2);
    line->addWidget(new QLabel("Z", Sheets[1]), 0, 3);
    line->addWidget(new QLabel("Point A", Sheets[1]), 1, 0);
    line->addWidget(new QLabel("Point B", Sheets[1]), 2, 0);
    const char* const names[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Points[i] = Named_Float_Edit(Sheets[1], names[i], 2);
        // Row 0 and column 0 hold the labels, hence the two offsets of 1. Y2 is index 4: 4 / 3 + 1
        // gives row 2, Point B, and 4 % 3 + 1 gives column 2, under Y.
        line->addWidget(Points[i], static_cast<int>(i / 3) + 1, static_cast<int>(i % 3) + 1);
    }
    auto* poly = new QFormLayout(Sheets[2]);
    XYZ_Table = Named<TElComboBox>(Sheets[2], "XYZ_Table");
    poly->addRow("XYZ Table", XYZ_Table);
    auto* dir = new QFormLayout(Sheets[3]);
    Direction = Named_Spin(Sheets[3], "Direction", -360, 360);
    Direction->setToolTip("Enter the preferred direction, from 0 (north) to 180 (south) for the known trend. ");
    dir->addRow("Direction:", Direction);
    Bidirectional = Named<TRadioButton>(Sheets[3], "Bidirectional", "Bi-Directional");
    Unidirectional = Named<TRadioButton>(Sheets[3], "Unidirectional", "Uni-Directional");
    dir->addRow(Bidirectional);
    dir->addRow(Unidirectional);
    auto* strength = Named_Group(Sheets[3], "Strength_Group", "Strength");
    const char* const strengths[] = {"Weak", "Moderate", "Strong"};
    const char* const hints[] = {"Points in the bias direction +- 20 degrees are modeled using an exponent of 1.8.",
                                 "Points in the bias direction +-15 degrees are modeled using an exponent of 1.8.",
                                 "Points in the bias direction +-10 degrees are modeled using an exponent of 1.8."};
    for (std::size_t i = 0; i < Strength.size(); ++i) {
        Strength[i] = Named<TRadioButton>(strength, strengths[i], strengths[i]);
        Strength[i]->setToolTip(hints[i]);
        strength->layout()->addWidget(Strength[i]);
    }
    dir->addRow(strength);
    dir->addRow(Make_Help_Button(Sheets[3], "Direction_Help"));
    layout->addWidget(PC1, 1);
    Axis_Panel = Named<TPanel>(this, "Axis_Panel");
    auto* axis = new QHBoxLayout(Axis_Panel);
    axis->addWidget(new QLabel("Axis Weighting", Axis_Panel));
    Axis_Weight = Named_Spin(Axis_Panel, "Axis_Weight", 0, 10000);
    axis->addWidget(Axis_Weight);
    axis->addWidget(Make_Help_Button(Axis_Panel, "Axis_Help"));
    layout->addWidget(Axis_Panel);
    layout->addWidget(Frame_Name_Panel);
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) {
        Select_Radio_Tab_From_Point(PC1, X, Y);
        Flip();
    };
    // Pages can also change without a press, as when Process activates one, so Flip hangs on this
    // signal as well. It is connected last because Flip uses both panels, which must exist by
    // then.
    connect(PC1, &QTabWidget::currentChanged, this, [this] { Flip(); });
}

// Hands the controls to MM with their sections and keys, then restores the biasing method. The
// pages activated on the way are temporary; the stored flavour sets the final one.
void TDirectional_Solid_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Directional solid-modeling help.", {"Directional Solid Modeling", "solid_model_directional"});
    const std::string B = "BIASED_PATH";
    MM->IntSpin(B, "AXIS_WEIGHT", Axis_Weight, 0, 10000, 5);
    PC1->SetActivePage(Sheets[1]);
    const char* const keys[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
    for (std::size_t i = 0; i < Points.size(); ++i) MM->Real(B, keys[i], Points[i], 2);
    MM->Table(B, "XYZ_TABLE", XYZ_Table, mttXyz);
    PC1->SetActivePage(Sheets[3]);
    MM->IntSpin("MOD", "DWEIGHT_DIRECTION", Direction, -360, 360, 1);
    MM->BChoice("MOD", "DWEIGHT_BIDIRECTIONAL", Bidirectional, Unidirectional);
    MM->Choice("MOD", "DWEIGHT_STRENGTH", {Strength[0], Strength[1], Strength[2]});
    const int flavour = Read_Opt_Int("MOD", "DWEIGHT_FLAVOR", 0);
    for (TElTabSheet* s : Sheets) Set_Tab_Radio(s, false);
    // A value outside 0 to 3 would index past Sheets, so it lights no tab. Save then finds no lit
    // tab and writes no flavour.
    if (flavour >= 0 && flavour <= 3) Activate_Radio_Tab(PC1, Sheets[static_cast<std::size_t>(flavour)]);
    Style_Page_Control(PC1);
    if (flavour >= 0 && flavour <= 3) PC1->SetActivePage(Sheets[static_cast<std::size_t>(flavour)]);
    if (auto* b = findChild<QToolButton*>("Axis_Help")) Build_Help_Popup(b, {{"Axis Weighting", "axis_weighting_01.pdf"}});
    if (auto* b = findChild<QToolButton*>("Automatic_Help"))
        Build_Help_Popup(b, {{"Automatic Biasing", "directional_automatic_01.pdf"}});
    if (auto* b = findChild<QToolButton*>("Direction_Help"))
        Build_Help_Popup(b, {{"Directional Modeling", "solid_model_directional_menu"}});
    Flip();
}

// Hides the help and axis weighting panels while the Direction page is in view. It follows the
// active page, not the radio image, so merely looking at that page is enough.
void TDirectional_Solid_Frame::Flip()
{
    const bool direction = PC1->ActivePage() == Sheets[3];
    Help_Panel->setVisible(!direction);
    Axis_Panel->setVisible(!direction);
}

void TDirectional_Solid_Frame::Save()
{
    TBase_Frame::Save();
    // Stores the index of the lit tab and stops at the first one.
    for (std::size_t i = 0; i < Sheets.size(); ++i)
        if (Sheets[i]->ImageIndex() == Tab_Image_Radio_On) {
            Write_Opt_Int(Kvcl_List, "MOD", "DWEIGHT_FLAVOR", static_cast<int>(i));
            return;
        }
}

// ---------------------------------------------------------------- trend polynomial

TTrend_Solid_Frame::TTrend_Solid_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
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
    // The button is hidden but still created, so that positions in Order equal the polynomial
    // degree. Process passes all four to one Choice; without this entry "1st" would move to
    // position 0.
    Order[0]->hide();
    // Builds one replacement row. Name feeds the object names, so "Low" gives Replace_Low,
    // Low_Cutoff, Low_Null and so on, and the same code serves both sides.
    const auto side = [&](TSide& s, const char* Name, const char* Caption) {
        auto* row = new QHBoxLayout;
        s.Replace = Named<TCheckBox>(this, (std::string("Replace_") + Name).c_str(), Caption);
        s.Cutoff = Named_Float_Edit(this, (std::string(Name) + "_Cutoff").c_str(), 6);
        s.With = Named<TLabel>(this, (std::string(Name) + "_With").c_str(), "with");
        s.Null = Named<TRadioButton>(this, (std::string(Name) + "_Null").c_str(), "Null (-1.0e27)");
        s.Other = Named<TRadioButton>(this, (std::string(Name) + "_Other").c_str(), "Other:");
        s.Replacement = Named_Float_Edit(this, (std::string(Name) + "_Replacement").c_str(), 6);
        // The radio buttons of both sides and of the polynomial order share this frame as parent,
        // and Qt would treat them as one exclusive set. A group per side lets Low, High and the
        // order each keep their own selection.
        auto* buttons = new QButtonGroup(this);
        buttons->addButton(s.Null);
        buttons->addButton(s.Other);
        for (QWidget* w : std::initializer_list<QWidget*>{s.Replace, s.Cutoff, s.With, s.Null, s.Other, s.Replacement})
            row->addWidget(w);
        layout->addLayout(row);
        // The clicked signal comes from user action and not from setChecked, which is why Process
        // calls Toggle itself once the values are loaded.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{s.Replace, s.Null, s.Other})
            connect(b, &QAbstractButton::clicked, this, [this] { Toggle(); });
    };
    side(Low, "Low", "Replace Predicted Values <");
    side(High, "High", "Replace Predicted Values >");
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TTrend_Solid_Frame::Process()
{
    Setup_Help_Hub_Panel(Help_Panel, "Trend solid-modeling help.", {"Trend Modeling", "trend_solid_01.htm"});
    // The section name comes in as a parameter, so the frame is not tied to one set of trend
    // options.
    const std::string& S = Parameter_1;
    MM->Choice(S, "ORDER", {Order.begin(), Order.end()});
    MM->Checkbox(S, "REPLACE_LOWS", Low.Replace);
    MM->Real(S, "LOW_CUTOFF", Low.Cutoff, 6);
    MM->BChoice(S, "SET_LOWS_TO_NULL", Low.Null, Low.Other);
    MM->Real(S, "LOW_REPLACEMENT", Low.Replacement, 6);
    MM->Checkbox(S, "REPLACE_HIGHS", High.Replace);
    MM->Real(S, "HIGH_CUTOFF", High.Cutoff, 6);
    MM->BChoice(S, "SET_HIGHS_TO_NULL", High.Null, High.Other);
    MM->Real(S, "HIGH_REPLACEMENT", High.Replacement, 6);
    Toggle();
}

// Brings each row in line with its check box. The replacement value needs two conditions: with
// Replace checked and Null chosen, the cutoff is on but the replacement stays off until Other is
// chosen.
void TTrend_Solid_Frame::Toggle()
{
    for (TSide* s : {&Low, &High}) {
        const bool on = s->Replace->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{s->Cutoff, s->With, s->Null, s->Other}) MM->Flip(w, on);
        MM->Flip(s->Replacement, on && s->Other->isChecked());
    }
}

// Ties each frame type to a factory that creates the frame under the given owner. This must run
// before a solid algorithm frame is processed, since its Process inserts the directional and trend
// types registered here.
void Register_Solid_Algo_Frames()
{
    Register_Frame_Class(F_Solid_Algo, "TSolid_Algo_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TSolid_Algo_Frame(Owner); });
    Register_Frame_Class(F_Directional_Solid, "TDirectional_Solid_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TDirectional_Solid_Frame(Owner); });
    Register_Frame_Class(F_Trend_Solid, "TTrend_Solid_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TTrend_Solid_Frame(Owner); });
}
