#include "compilers/grid/ui/Grid_Algo_Frame.h"

#include "Frames/Frame_Registry.h"
#include "compilers/common/ui/Help_Button.h"
#include "compilers/grid/ui/Gaussian_Graph_Form.h"
#include "core/Conversions.h"
#include "database/IniSelectionForm.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Help_Panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int Sector_Counts[] = {24, 18, 12, 9, 8, 6, 4};
const char* const Sector_Captions[] = {"15 Degrees (24 Sectors)", "20 Degrees (18 Sectors)", "30 Degrees (12 Sectors)",
                                       "40 Degrees (9 Sectors)",  "45 Degrees (8 Sectors)",  "60 Degrees (6 Sectors)",
                                       "90 Degrees (4 Sectors)"};
const char* const Order_Captions[] = {"Automatic", "1st Order", "2nd Order", "3rd Order",
                                      "4th Order", "5th Order", "6th Order"};
struct THybrid_Row {
    const char* Key;
    const char* Caption;
};
constexpr THybrid_Row Hybrid_Rows[] = {{"CLOSEST_POINT", "Closest Point"}, {"DWEIGHT", "Directional Weighting"},
                                       {"INVERSE", "Inverse Distance"},    {"KRIGING", "Kriging"},
                                       {"TREND", "Trend Polynomial"},      {"TRIANGULATION", "Triangulation"}};
constexpr int Dip_Commands[] = {160, 753, 755, 757, 758, 759, 760, 761, 763, 764};

// A page's help document and video ("RESOURCE:" names a picture of the program).
struct THelp_Row {
    const char* Sheet;
    const char* Button;
    std::vector<std::pair<std::string, std::string>> Pairs;
};
const THelp_Row Help_Rows[] = {
    {"ABOS_Sheet", "ABOS_Help_Button", {{"ABOS 2D Gridding", "abos_gridding_01.pdf"}}},
    {"Closest_Point_Sheet", "Closest_Point_Video_Button",
     {{"Closest Point Gridding", "RESOURCE:CLOSEST_POINT_GRIDDING_01"},
      {"Closest Point Gridding Video", "Closest Point Gridding.mp4"}}},
    {"Cumulative_Sheet", "Cumulative_Video_Button",
     {{"Cumulative Gridding", "RESOURCE:CUMULATIVE_GRIDDING_01"},
      {"Cumulative Gridding Video", "Cumulative Gridding.mp4"}}},
    {"Dip_Sheet", "Dip_Video_Button", {{"Dip-Based Gridding Video", "Dip-Based Gridding.mp4"}}},
    {"Directional_Weighting_Sheet", "Directional_Video_Button",
     {{"Directional Gridding Video", "Directional Gridding.mp4"}}},
    {"Distance_To_Point_Sheet", "Distance_Video_Button",
     {{"Distance-to-Point Gridding", "RESOURCE:DISTANCE_TO_POINT_GRIDDING_01"},
      {"Distance-to-Point Gridding Video", "Distance-to-Point Gridding.mp4"}}},
    {"Inverse_Distance_Sheet", "IDW_Video_Button",
     {{"Inverse-Distance Gridding", "RESOURCE:IDW_GRIDDING_01"},
      {"Inverse-Distance Gridding Video", "Inverse-Distance Gridding.mp4"}}},
    {"Plane_Sheet", "Plane_Video_Button",
     {{"Plane-Fit Gridding", "RESOURCE:PLANE_FITTING_01"}, {"Plane-Fit Gridding Video", "Plane-Fit Gridding.mp4"}}},
    {"Sample_Density_Sheet", "Density_Video_Button",
     {{"Sample Density Gridding", "RESOURCE:DENSITY_GRIDDING_01"},
      {"Sample Density Gridding Video", "Sample Density Gridding.mp4"}}},
    {"Trend_Polynomial_Sheet", "Trend_Video_Button",
     {{"Trend Polynomial Gridding Video", "Trend Polynomial Gridding.mp4"}}},
    {"Trend_Residuals_Sheet", "Residuals_Video_Button",
     {{"Trend Residuals Gridding Video", "Trend Residuals Gridding.mp4"}}},
    {"Triangulation_Sheet", "Triangulation_Video_Button",
     {{"Triangulation Gridding", "RESOURCE:TRIANGULATION_GRIDDING_01"},
      {"Triangulation Gridding Video", "Triangulation Gridding.mp4"}}},
    {"Hybrid_Sheet", "Hybrid_Video_Button", {{"Hybrid Gridding Video", "Hybrid Gridding.mp4"}}},
    {"RBF2D_Sheet", "RBF_Help_Button", {{"Radial Basis Gridding", "rbf2d.pdf"}}},
};

template <class T>
T* Named(QWidget* Parent, const char* Name)
{
    auto* w = new T(Parent);
    w->setObjectName(Name);
    return w;
}

QFormLayout* Form_Of(QWidget* W)
{
    if (auto* f = qobject_cast<QFormLayout*>(W->layout())) return f;
    return new QFormLayout(W);
}

QDoubleSpinBox* Real_Spin(QWidget* Parent, const char* Name, int Decimals, double Min, double Max)
{
    auto* s = Named<QDoubleSpinBox>(Parent, Name);
    s->setDecimals(Decimals);
    s->setRange(Min, Max);
    return s;
}

QSpinBox* Int_Spin(QWidget* Parent, const char* Name, int Min, int Max)
{
    auto* s = Named<QSpinBox>(Parent, Name);
    s->setRange(Min, Max);
    return s;
}

QString Text(double v, int n) { return QString::fromStdString(Float_To_Text(v, n)); }
double Number(const QLineEdit* e) { return e->text().toDouble(); }

}  // namespace

TGrid_Algo_Frame::TGrid_Algo_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PC1 = Named<TElPageControl>(this, "PC1");
    auto sheet = [this](const char* Name, const char* Caption) {
        auto* s = new TElTabSheet(PC1, Caption);
        s->setObjectName(Name);
        return s;
    };
    ABOS_Sheet = sheet("ABOS_Sheet", "ABOS");
    Closest_Point_Sheet = sheet("Closest_Point_Sheet", "Closest Point");
    Cumulative_Sheet = sheet("Cumulative_Sheet", "Cumulative");
    Dip_Sheet = sheet("Dip_Sheet", "Dip");
    Directional_Weighting_Sheet = sheet("Directional_Weighting_Sheet", "Directional");
    Distance_To_Point_Sheet = sheet("Distance_To_Point_Sheet", "Distance to Point");
    Inverse_Distance_Sheet = sheet("Inverse_Distance_Sheet", "Inverse Distance");
    Kriging_Sheet = sheet("Kriging_Sheet", "Kriging");
    Plane_Sheet = sheet("Plane_Sheet", "Plane");
    RBF2D_Sheet = sheet("RBF2D_Sheet", "Radial Basis");
    Sample_Density_Sheet = sheet("Sample_Density_Sheet", "Sample Density");
    Trend_Polynomial_Sheet = sheet("Trend_Polynomial_Sheet", "Trend Polynomial");
    Trend_Residuals_Sheet = sheet("Trend_Residuals_Sheet", "Trend Residuals");
    Triangulation_Sheet = sheet("Triangulation_Sheet", "Triangulation");
    Hybrid_Sheet = sheet("Hybrid_Sheet", "Hybrid");
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_Mouse_Down(X, Y); };
    connect(PC1, &QTabWidget::currentChanged, this, [this] { Update_Frame(); });
    layout->addWidget(PC1, 1);
    layout->addWidget(Frame_Name_Panel);

    // Inverse distance
    {
        QFormLayout* f = Form_Of(Inverse_Distance_Sheet);
        IDW_Exponent = Real_Spin(Inverse_Distance_Sheet, "IDW_Exponent", 2, 0, 100);
        f->addRow("Weighting Exponent:", IDW_Exponent);
        IDW_Points = Int_Spin(Inverse_Distance_Sheet, "IDW_Points", 1, 1000000);
        f->addRow("Number of Points:", IDW_Points);
        IDW_Sector_Search = Named<QGroupBox>(Inverse_Distance_Sheet, "IDW_Sector_Search");
        IDW_Sector_Search->setTitle("Sector Based Searching");
        IDW_Sector_Search->setCheckable(true);
        QFormLayout* s = Form_Of(IDW_Sector_Search);
        IDW_Sector_Angle = Named<QComboBox>(IDW_Sector_Search, "IDW_Sector_Angle");
        for (const char* c : Sector_Captions) IDW_Sector_Angle->addItem(c);
        s->addRow(IDW_Sector_Angle);
        IDW_Cutoff_By_Units = Named<QRadioButton>(IDW_Sector_Search, "IDW_Cutoff_By_Units");
        IDW_Cutoff_By_Units->setText("Map Units");
        IDW_Units_Cutoff = Real_Spin(IDW_Sector_Search, "IDW_Units_Cutoff", 6, 0, 1e12);
        s->addRow(IDW_Cutoff_By_Units, IDW_Units_Cutoff);
        IDW_Cutoff_By_Percent = Named<QRadioButton>(IDW_Sector_Search, "IDW_Cutoff_By_Percent");
        IDW_Cutoff_By_Percent->setText("Percent");
        IDW_Percent_Cutoff = Int_Spin(IDW_Sector_Search, "IDW_Percent_Cutoff", 0, 100000);
        s->addRow(IDW_Cutoff_By_Percent, IDW_Percent_Cutoff);
        IDW_Points_Per_Sector = Int_Spin(IDW_Sector_Search, "IDW_Points_Per_Sector", 1, 100000);
        s->addRow("Points Per Sector:", IDW_Points_Per_Sector);
        f->addRow(IDW_Sector_Search);

        Concentrate = Named<QGroupBox>(Inverse_Distance_Sheet, "Concentrate");
        Concentrate->setTitle("Gaussian Concentrate");
        Concentrate->setCheckable(true);
        QFormLayout* c = Form_Of(Concentrate);
        Concentration = Int_Spin(Concentrate, "Concentration", 1, 10);
        Concentration->setToolTip("A lower value provides more concentration.");
        c->addRow("Concentration", Concentration);
        auto* k_group = Named<QGroupBox>(Concentrate, "KValue_Group");
        k_group->setTitle("K Value (Suggested value 1.01 to 1.10)");
        KValue = Real_Spin(k_group, "KValue", 2, 0, 1000);
        KValue->setSingleStep(0.01);
        Form_Of(k_group)->addRow(KValue);
        c->addRow(k_group);
        UseMinDistance = Named<QGroupBox>(Concentrate, "UseMinDistance");
        UseMinDistance->setTitle("Minimum Distance");
        UseMinDistance->setCheckable(true);
        MinOffset = Named<QLineEdit>(UseMinDistance, "MinOffset");
        Form_Of(UseMinDistance)->addRow(MinOffset);
        c->addRow(UseMinDistance);
        View_Graph = Named<QPushButton>(Concentrate, "View_Graph");
        View_Graph->setText("View Graph");
        c->addRow(View_Graph);
        f->addRow(Concentrate);
        connect(IDW_Sector_Search, &QGroupBox::toggled, this, [this] { Update_Frame(); });
        connect(IDW_Cutoff_By_Units, &QRadioButton::toggled, this, [this] { Update_Frame(); });
        connect(IDW_Cutoff_By_Percent, &QRadioButton::toggled, this, [this] { Update_Frame(); });
        connect(Concentrate, &QGroupBox::toggled, this, [this] { ConcentrateClick(); });
        connect(KValue, &QDoubleSpinBox::editingFinished, this, [this] { KValueBoundsError(); });
        connect(View_Graph, &QPushButton::clicked, this, [this] { ViewGraphClick(); });
    }
    // Trend polynomial and trend residuals
    {
        QFormLayout* t = Form_Of(Trend_Polynomial_Sheet);
        QFormLayout* r = Form_Of(Trend_Residuals_Sheet);
        for (int i = 0; i < 7; ++i) {
            const std::string tn = "Trend_" + std::to_string(i), rn = "Resid_" + std::to_string(i);
            Trend[static_cast<std::size_t>(i)] = Named<QRadioButton>(Trend_Polynomial_Sheet, tn.c_str());
            Trend[static_cast<std::size_t>(i)]->setText(Order_Captions[i]);
            t->addRow(Trend[static_cast<std::size_t>(i)]);
            Resid[static_cast<std::size_t>(i)] = Named<QRadioButton>(Trend_Residuals_Sheet, rn.c_str());
            Resid[static_cast<std::size_t>(i)]->setText(Order_Captions[i]);
            r->addRow(Resid[static_cast<std::size_t>(i)]);
        }
        auto* cartoon = Named<TPanel>(Trend_Polynomial_Sheet, "Trend_Surface_Cartoon");
        t->addRow(cartoon);
    }
    // Triangulation
    {
        QFormLayout* f = Form_Of(Triangulation_Sheet);
        Interpolate_Edge_Points = Named<QRadioButton>(Triangulation_Sheet, "Interpolate_Edge_Points");
        Interpolate_Edge_Points->setText("Interpolate Edge Nodes using Inverse Distance");
        No_Edge_Interpolation = Named<QRadioButton>(Triangulation_Sheet, "No_Edge_Interpolation");
        No_Edge_Interpolation->setText("No Interpolation of Edge Nodes");
        f->addRow(Interpolate_Edge_Points);
        f->addRow(No_Edge_Interpolation);
        Triangulation_Defaults = Named<QGroupBox>(Triangulation_Sheet, "Triangulation_Defaults");
        Triangulation_Defaults->setTitle("Default Z");
        QFormLayout* d = Form_Of(Triangulation_Defaults);
        Triangulation_Default_To_Null = Named<QRadioButton>(Triangulation_Defaults, "Triangulation_Default_To_Null");
        Triangulation_Default_To_Null->setText("Null (Undefined)");
        Triangulation_Default_To_Z = Named<QRadioButton>(Triangulation_Defaults, "Triangulation_Default_To_Z");
        Triangulation_Default_To_Z->setText("User-Defined");
        Triangulation_Default_Z = Named<QLineEdit>(Triangulation_Defaults, "Triangulation_Default_Z");
        d->addRow(Triangulation_Default_To_Null);
        d->addRow(Triangulation_Default_To_Z, Triangulation_Default_Z);
        f->addRow(Triangulation_Defaults);
        for (QRadioButton* b : {Interpolate_Edge_Points, No_Edge_Interpolation, Triangulation_Default_To_Null,
                                Triangulation_Default_To_Z})
            connect(b, &QRadioButton::toggled, this, [this] { Update_Frame(); });
    }
    // Hybrid
    {
        QFormLayout* f = Form_Of(Hybrid_Sheet);
        for (std::size_t i = 0; i < 6; ++i) {
            Hybrid_Use[i] = Named<QCheckBox>(Hybrid_Sheet, (std::string("Hybrid_") + Hybrid_Rows[i].Key).c_str());
            Hybrid_Use[i]->setText(Hybrid_Rows[i].Caption);
            Hybrid_Weight[i] =
                Named<QLineEdit>(Hybrid_Sheet, (std::string("Hybrid_") + Hybrid_Rows[i].Key + "_Weight").c_str());
            f->addRow(Hybrid_Use[i], Hybrid_Weight[i]);
            connect(Hybrid_Use[i], &QCheckBox::toggled, this, [this] { Update_Frame(); });
        }
    }
    // ABOS
    {
        QFormLayout* f = Form_Of(ABOS_Sheet);
        f->addRow(new QLabel("Approximation Based On Smoothing", ABOS_Sheet));
        ABOS_Smoothness = Real_Spin(ABOS_Sheet, "ABOS_Smoothness", 3, 0, 1e6);
        f->addRow("Smoothness", ABOS_Smoothness);
        ABOS_Accuracy = Real_Spin(ABOS_Sheet, "ABOS_Accuracy", 3, 0, 100);
        f->addRow("Accuracy", ABOS_Accuracy);
        f->addRow("", new QLabel("(% Z range)", ABOS_Sheet));
        ABOS_Linear_Tension = Named<QComboBox>(ABOS_Sheet, "ABOS_Linear_Tension");
        ABOS_Linear_Tension->addItems({"None", "Medium", "Strong", "Full"});
        f->addRow("Linear Tension", ABOS_Linear_Tension);
        ABOS_Max_Iterations = Int_Spin(ABOS_Sheet, "ABOS_Max_Iterations", 1, 1000000);
        f->addRow("Maximum Iterations", ABOS_Max_Iterations);
    }
    // Radial basis
    {
        QFormLayout* f = Form_Of(RBF2D_Sheet);
        f->addRow(new QLabel("Faulting Parameters", RBF2D_Sheet));
        RBF_Multiplier = Named<TESBPosFloatEdit>(RBF2D_Sheet, "RBF_Multiplier");
        f->addRow("Distance Multiplier", RBF_Multiplier);
        RBF_Decay = Named<TESBPosFloatEdit>(RBF2D_Sheet, "RBF_Decay");
        f->addRow("Decay Factor", RBF_Decay);
    }
    // Dip
    {
        QFormLayout* f = Form_Of(Dip_Sheet);
        StructUseAll = Named<QRadioButton>(Dip_Sheet, "StructUseAll");
        StructUseAll->setText("Use All ");
        StructClosest = Named<QRadioButton>(Dip_Sheet, "StructClosest");
        StructClosest->setText("Use Closest");
        f->addRow(StructUseAll);
        f->addRow(StructClosest);
        auto* label = new QLabel("Maximum Number of Points:", Dip_Sheet);
        label->setObjectName("Dip_Max_Pts_Label");
        Dip_Max_Pts_Label = label;
        StructMaxPoints = Int_Spin(Dip_Sheet, "StructMaxPoints", 1, 100000);
        f->addRow(label, StructMaxPoints);
        StructUseDistanceCutoff = Named<QCheckBox>(Dip_Sheet, "StructUseDistanceCutoff");
        StructUseDistanceCutoff->setText("Use Distance Cutoff");
        StructDistCutoff = Named<QLineEdit>(Dip_Sheet, "StructDistCutoff");
        f->addRow(StructUseDistanceCutoff, StructDistCutoff);
        connect(StructClosest, &QRadioButton::toggled, this, [this] { Update_Frame(); });
        connect(StructUseDistanceCutoff, &QCheckBox::toggled, this, [this] { Update_Frame(); });
    }
    // The help buttons, at the top of their pages; the Kriging page's help is its sub-frame's.
    for (const THelp_Row& row : Help_Rows) {
        auto* sheet = findChild<TElTabSheet*>(row.Sheet);
        QToolButton* button = Make_Help_Button(sheet, row.Button);
        Form_Of(sheet)->insertRow(0, button);
        Help_Buttons.push_back({button, row.Pairs});
    }
}

int TGrid_Algo_Frame::Method_Of(const TElTabSheet* Sheet) const
{
    const std::pair<const TElTabSheet*, int> codes[] = {
        {Closest_Point_Sheet, 8}, {Cumulative_Sheet, 11},  {Dip_Sheet, 13},           {Directional_Weighting_Sheet, 6},
        {Distance_To_Point_Sheet, 7}, {Inverse_Distance_Sheet, 2}, {Kriging_Sheet, 5}, {Plane_Sheet, 14},
        {RBF2D_Sheet, 16},        {ABOS_Sheet, 18},        {Sample_Density_Sheet, 12}, {Trend_Polynomial_Sheet, 3},
        {Trend_Residuals_Sheet, 4}, {Triangulation_Sheet, 1}, {Hybrid_Sheet, 10}};
    for (const auto& [s, code] : codes)
        if (s == Sheet) return code;
    return 0;
}

TElTabSheet* TGrid_Algo_Frame::Sheet_Of(int Method) const
{
    for (int i = 0; i < PC1->PageCount(); ++i)
        if (Method != 5 && Method_Of(PC1->Page(i)) == Method) return PC1->Page(i);
    return Kriging_Sheet;
}

void TGrid_Algo_Frame::Process()
{
    const std::string G = "GRIDDING";
    Dip_Sheet->SetTabVisible(std::find(std::begin(Dip_Commands), std::end(Dip_Commands), Command) != std::end(Dip_Commands));
    for (int i = 0; i < PC1->PageCount(); ++i) Set_Tab_Radio(PC1->Page(i), false);
    Activate_Radio_Tab(PC1, Sheet_Of(Read_Opt_Int(G, "METHOD", 0)));

    StructUseAll->setChecked(Read_Opt_Bool("SD_TO_GRID", "USE_ALL", false));
    StructClosest->setChecked(!StructUseAll->isChecked());
    StructMaxPoints->setValue(Read_Opt_Int("SD_TO_GRID", "MAX_POINTS", 0));
    StructUseDistanceCutoff->setChecked(Read_Opt_Bool("SD_TO_GRID", "USE_DISTANCE", false));
    StructDistCutoff->setText(Text(Read_Opt_Float("SD_TO_GRID", "DISTANCE_FILTER_CUTOFF", 0), 6));

    Insert_Frame(Directional_Weighting_Sheet, F_Grid_Algo_Dir, Parameter_1);

    IDW_Exponent->setValue(Read_Opt_Float(G, "INVERSE_EXPONENT", 0));
    IDW_Points->setValue(Read_Opt_Int(G, "INVERSE_POINTS", 0));
    IDW_Sector_Search->setChecked(Read_Opt_Bool(G, "SECTOR_SEARCH", false));
    const int sectors = Read_Opt_Int(G, "TOTAL_SECTORS", 0);
    IDW_Sector_Angle->setCurrentIndex(-1);
    for (int i = 0; i < 7; ++i)
        if (Sector_Counts[i] == sectors) IDW_Sector_Angle->setCurrentIndex(i);
    const int dist_type = Read_Opt_Int(G, "SECTOR_DIST_TYPE", 0);
    IDW_Cutoff_By_Units->setAutoExclusive(false);
    IDW_Cutoff_By_Percent->setAutoExclusive(false);
    IDW_Cutoff_By_Units->setChecked(dist_type == 0);
    IDW_Cutoff_By_Percent->setChecked(dist_type == 1);
    IDW_Cutoff_By_Units->setAutoExclusive(true);
    IDW_Cutoff_By_Percent->setAutoExclusive(true);
    IDW_Percent_Cutoff->setValue(static_cast<int>(std::lround(Read_Opt_Float(G, "SECTOR_PERCENT_RADIUS", 0))));
    IDW_Units_Cutoff->setValue(Read_Opt_Float(G, "SECTOR_UNITS_RADIUS", 0));
    IDW_Points_Per_Sector->setValue(Read_Opt_Int(G, "POINTS_PER_SECTOR", 0));

    Concentrate->setChecked(Read_Opt_Bool(G, "CONCENTRATE", false));
    Concentration->setValue(Read_Opt_Int(G, "CONCENTRATION", 0));
    KValue->setValue(Read_Opt_Float(G, "K_VALUE", 0));
    UseMinDistance->setChecked(Read_Opt_Bool(G, "USE_MIN_DISTANCE", false));
    MinOffset->setText(Text(Read_Opt_Float(G, "MIN_OFFSET", 0), 6));
    ConcentrateClick();

    Insert_Frame(Kriging_Sheet, F_Krig, "2D");
    MM->Real("RBF2D", "FAULT_MULTIPLIER", RBF_Multiplier, 3);
    MM->Real("RBF2D", "FAULT_DECAY_RATE", RBF_Decay, 3);

    ABOS_Smoothness->setValue(Read_Opt_Float("ABOS", "SMOOTHNESS", 0.5));
    ABOS_Accuracy->setValue(Read_Opt_Float("ABOS", "ACCURACY_PERCENT", 1));
    ABOS_Linear_Tension->setCurrentIndex(Read_Opt_Int("ABOS", "LINEAR_TENSION", 1));
    ABOS_Max_Iterations->setValue(Read_Opt_Int("ABOS", "MAX_ITERATIONS", 25));

    auto check_order = [](std::array<QRadioButton*, 7>& radios, int order) {
        for (QRadioButton* r : radios) r->setAutoExclusive(false);
        for (std::size_t i = 0; i < 7; ++i) radios[i]->setChecked(static_cast<int>(i) == order);
        for (QRadioButton* r : radios) r->setAutoExclusive(true);
    };
    check_order(Trend, Read_Opt_Int(G, "TREND_ORDER", 0));
    check_order(Resid, Read_Opt_Int("TREND_RESIDUALS", "ORDER", 0));

    Interpolate_Edge_Points->setChecked(Read_Opt_Bool("TRIGRID", "ADD_EDGE_POINTS", false));
    No_Edge_Interpolation->setChecked(!Interpolate_Edge_Points->isChecked());
    Triangulation_Default_To_Null->setChecked(Read_Opt_Bool("TRIGRID", "DEFAULT_Z_IS_NULL", false));
    Triangulation_Default_To_Z->setChecked(!Triangulation_Default_To_Null->isChecked());
    Triangulation_Default_Z->setText(Text(Read_Opt_Float("TRIGRID", "DEFAULT_Z", 0), 9));

    for (std::size_t i = 0; i < 6; ++i) {
        Hybrid_Use[i]->setChecked(Read_Opt_Bool("HYBRID", Hybrid_Rows[i].Key, false));
        Hybrid_Weight[i]->setText(Text(Read_Opt_Float("HYBRID", std::string(Hybrid_Rows[i].Key) + "_WEIGHT", 0), 1));
    }
    Add_Help_Image_Panel("TREND_SURFACES_01", findChild<TPanel*>("Trend_Surface_Cartoon"), false);
    for (const THelp_Button& h : Help_Buttons) Build_Help_Popup(h.Button, h.Pairs);
    Style_Page_Control(PC1);
    Update_Frame();
}

void TGrid_Algo_Frame::Save()
{
    TBase_Frame::Save();
    const std::string G = "GRIDDING";
    TScript_List* L = Kvcl_List;
    int method = 2;
    const TElTabSheet* order[] = {Closest_Point_Sheet,  Cumulative_Sheet,       Dip_Sheet,
                                  Directional_Weighting_Sheet, Distance_To_Point_Sheet, Inverse_Distance_Sheet,
                                  Kriging_Sheet,        Plane_Sheet,            RBF2D_Sheet,
                                  ABOS_Sheet,           Sample_Density_Sheet,   Trend_Polynomial_Sheet,
                                  Trend_Residuals_Sheet, Triangulation_Sheet,   Hybrid_Sheet};
    for (const TElTabSheet* s : order)
        if (s->ImageIndex() == Tab_Image_Radio_On) {
            method = Method_Of(s);
            break;
        }
    Write_Opt_Int(L, G, "METHOD", method);

    Write_Opt_Real(L, G, "INVERSE_EXPONENT", IDW_Exponent->value());
    Write_Opt_Int(L, G, "INVERSE_POINTS", IDW_Points->value());
    Write_Opt_Bool(L, G, "SECTOR_SEARCH", IDW_Sector_Search->isChecked());
    if (IDW_Sector_Angle->currentIndex() >= 0 && IDW_Sector_Angle->currentIndex() < 7)
        Write_Opt_Int(L, G, "TOTAL_SECTORS", Sector_Counts[IDW_Sector_Angle->currentIndex()]);
    if (IDW_Cutoff_By_Percent->isChecked())
        Write_Opt_Int(L, G, "SECTOR_DIST_TYPE", 1);
    else if (IDW_Cutoff_By_Units->isChecked())
        Write_Opt_Int(L, G, "SECTOR_DIST_TYPE", 0);
    Write_Opt_Int(L, G, "SECTOR_PERCENT_RADIUS", IDW_Percent_Cutoff->value());
    Write_Opt_Real(L, G, "SECTOR_UNITS_RADIUS", IDW_Units_Cutoff->value());
    Write_Opt_Int(L, G, "POINTS_PER_SECTOR", IDW_Points_Per_Sector->value());
    Write_Opt_Bool(L, G, "CONCENTRATE", Concentrate->isChecked());
    Write_Opt_Int(L, G, "CONCENTRATION", Concentration->value());
    Write_Opt_Real(L, G, "K_VALUE", KValue->value());
    Write_Opt_Bool(L, G, "USE_MIN_DISTANCE", UseMinDistance->isChecked());
    Write_Opt_Real(L, G, "MIN_OFFSET", Number(MinOffset));

    Write_Opt_Real(L, "ABOS", "SMOOTHNESS", ABOS_Smoothness->value());
    Write_Opt_Real(L, "ABOS", "ACCURACY_PERCENT", ABOS_Accuracy->value());
    Write_Opt_Int(L, "ABOS", "LINEAR_TENSION", ABOS_Linear_Tension->currentIndex());
    Write_Opt_Single(L, "ABOS", "MAX_ITERATIONS", static_cast<float>(ABOS_Max_Iterations->value()));

    auto order_of = [](const std::array<QRadioButton*, 7>& radios) {
        for (int i = 0; i < 6; ++i)
            if (radios[static_cast<std::size_t>(i)]->isChecked()) return i;
        return 6;
    };
    Write_Opt_Int(L, G, "TREND_ORDER", order_of(Trend));
    Write_Opt_Int(L, "TREND_RESIDUALS", "ORDER", order_of(Resid));

    Write_Opt_Bool(L, "TRIGRID", "ADD_EDGE_POINTS", Interpolate_Edge_Points->isChecked());
    Write_Opt_Bool(L, "TRIGRID", "DEFAULT_Z_IS_NULL", Triangulation_Default_To_Null->isChecked());
    Write_Opt_Real(L, "TRIGRID", "DEFAULT_Z", Number(Triangulation_Default_Z));
    for (std::size_t i = 0; i < 6; ++i) {
        Write_Opt_Bool(L, "HYBRID", Hybrid_Rows[i].Key, Hybrid_Use[i]->isChecked());
        Write_Opt_Real(L, "HYBRID", std::string(Hybrid_Rows[i].Key) + "_WEIGHT", Number(Hybrid_Weight[i]));
    }
    Write_Opt_Bool(L, "SD_TO_GRID", "USE_ALL", StructUseAll->isChecked());
    Write_Opt_Int(L, "SD_TO_GRID", "MAX_POINTS", StructMaxPoints->value());
    Write_Opt_Bool(L, "SD_TO_GRID", "USE_DISTANCE", StructUseDistanceCutoff->isChecked());
    Write_Opt_Real(L, "SD_TO_GRID", "DISTANCE_FILTER_CUTOFF", Number(StructDistCutoff));
}

void TGrid_Algo_Frame::Update_Frame()
{
    Dip_Max_Pts_Label->setEnabled(StructClosest->isChecked());
    StructMaxPoints->setEnabled(StructClosest->isChecked());
    StructDistCutoff->setEnabled(StructUseDistanceCutoff->isChecked());
    const TElTabSheet* active = PC1->ActivePage();
    if (active == Inverse_Distance_Sheet) {
        const bool sectors = IDW_Sector_Search->isChecked();
        IDW_Percent_Cutoff->setEnabled(sectors && IDW_Cutoff_By_Percent->isChecked());
        IDW_Units_Cutoff->setEnabled(sectors && IDW_Cutoff_By_Units->isChecked());
    } else if (active == Triangulation_Sheet) {
        Triangulation_Defaults->setEnabled(No_Edge_Interpolation->isChecked());
        Triangulation_Default_Z->setEnabled(Triangulation_Default_To_Z->isChecked());
    } else if (active == Hybrid_Sheet) {
        for (std::size_t i = 0; i < 6; ++i) Hybrid_Weight[i]->setEnabled(Hybrid_Use[i]->isChecked());
    }
}

void TGrid_Algo_Frame::ConcentrateClick()
{
    const bool on = Concentrate->isChecked();
    for (QWidget* w : Concentrate->findChildren<QWidget*>()) w->setEnabled(on);
    KValue->setEnabled(on);
}

void TGrid_Algo_Frame::KValueBoundsError() { KValue->setValue(K_Value_Within_Bounds(KValue->value())); }

void TGrid_Algo_Frame::ViewGraphClick()
{
    double offset = UseMinDistance->isChecked() ? Number(MinOffset) : 0;
    int concentration = Concentration->value();
    double k = KValue->value();
    if (!Show_Gaussian_Graph(offset, concentration, k, Project ? Project->Size2D() : 0)) return;
    MinOffset->setText(Text(offset, 6));
    UseMinDistance->setChecked(offset > 0);
    Concentration->setValue(concentration);
    KValue->setValue(k);
}

void TGrid_Algo_Frame::PC1_Mouse_Down(int X, int Y) { Select_Radio_Tab_From_Point(PC1, X, Y); }

void Register_Grid_Algo_Frames()
{
    Register_Frame_Class(F_Grid_Algo, "TGrid_Algo_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Algo_Frame(Owner); });
}
