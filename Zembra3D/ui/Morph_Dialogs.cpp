// The two morph option dialogs; the shared part and the registration are in Iso_Dialogs.cpp.
#include "Zembra3D/ui/Iso_Dialogs.h"

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/ui/Morph_Player.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// Holds the wait cursor for a scope. Qt stacks override cursors, so each one set must be restored;
// the destructor does this on early returns and exceptions as well.
struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

// Fixed notation that keeps trailing zeros: 2.5 with 3 decimals gives "2.500". The decimals are
// limited to 0 to 20, and snprintf cuts a text that would overrun the buffer.
std::string Formatted(double v, int d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(d, 0, 20), v);
    return buf;
}

// Takes the limits from the graphics capabilities, with 1 and 10 where a limit is not positive.
// The upper limit is raised to the lower one if need be: 1 and 0.5 give the range 1 to 1.
void Line_Width_Range(QDoubleSpinBox* e)
{
    const TGL_Capabilities& gl = GL_Capabilities();
    const double low = gl.Line_Width_Low > 0 ? gl.Line_Width_Low : 1;
    e->setRange(low, std::max<double>(low, gl.Line_Width_High > 0 ? gl.Line_Width_High : 10));
}

// The 10000 steps cover the model's whole value range, so a single step is 1 percent of it and a
// page step 10 percent. Slider_Change and Filter_Edit_Change rely on this number.
QSlider* Filter_Slider(QWidget* parent)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(0, 10000);
    s->setSingleStep(100);
    s->setPageStep(1000);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- TMorphModOpsFrm

TMorphModOpsFrm::TMorphModOpsFrm(TZb3DFrm& owner) : TIso_Level_Dialog(owner, "Model Morphing Options")
{
    setObjectName("MorphModOpsFrm");
    Help_Topic = "zb3d_data_morph";
    auto* layout = new QVBoxLayout(this);
    // FilterGb and the other controls not created in this constructor come ready from the base
    // class; here they are only given their places.
    layout->addWidget(FilterGb);
    auto* contours = new QGridLayout;
    contours->addWidget(new QLabel("Cap", this), 0, 1);
    contours->addWidget(new QLabel("IsoSurface", this), 0, 2);
    contours->addWidget(new QLabel("Contours:", this), 1, 0);
    contours->addWidget(CapStyleCmb, 1, 1);
    contours->addWidget(IsoStyleCmb, 1, 2);
    contours->addWidget(IntervalEd, 1, 3);
    layout->addLayout(contours);
    auto* volume = new QHBoxLayout;
    volume->addWidget(ShowVolCb);
    volume->addWidget(VolumePnl, 1);
    layout->addLayout(volume);
    auto* form = new QFormLayout;
    auto* scheme = new QHBoxLayout;
    scheme->addWidget(ColorCmb);
    scheme->addWidget(ColorOpsBtn);
    scheme->addWidget(SolidColorBtn);
    form->addRow("Color Scheme:", scheme);
    form->addRow("Draw Style:", StyleCmb);
    SmoothCmb = new QComboBox(this);
    SmoothCmb->addItems({"Flat", "Smooth"});
    form->addRow("Smoothing:", SmoothCmb);
    form->addRow("Opacity:", TranspSpEd);
    layout->addLayout(form);
    Color_Range_Group_Box->setObjectName("Min_Max_Panel");
    layout->addWidget(Color_Range_Group_Box);
    layout->addWidget(Thickness_Panel);
    Player = new TMorph_Player(this, owner, true);
    // Lets the player refresh the dialog. The callback holds this dialog's address, which is why
    // the destructor halts the player first.
    Player->Form_Update = [this] { UpdateForm(); };
    layout->addWidget(Player);
    layout->addWidget(Buttons());
    // Only the maximum marks the range changed.
    connect(GMaxEd, &QLineEdit::textChanged, this, [this] { GMinGMaxChanged = true; });
}

// The player is a child widget, deleted only in the QWidget destructor when this class's part is
// already gone. It has to stop here, while its callback still has a whole dialog to call.
TMorphModOpsFrm::~TMorphModOpsFrm() { Player->Halt(); }

T3DMorphModel& TMorphModOpsFrm::Morph() const { return Data_As<T3DMorphModel>("a morph model"); }

// Fills the controls from the model. The order matters at the end: the player needs its item
// before UpdateForm shows the frame counter, and the change flags are cleared after all edits are
// filled.
void TMorphModOpsFrm::Init()
{
    T3DMorphModel& m = Morph();
    FormVisible = false;
    Init_Scheme();
    SmoothCmb->setCurrentIndex(m.SmoothFill ? 1 : 0);
    Set_Number(IntervalEd, m.ContourInterval(), 9);
    // One number of decimals, taken from the whole data range, serves both limits, so they are
    // shown to the same precision.
    const int d = Axis_Label_Decimals(m.Abs_GMin, m.Abs_GMax, 9);
    Set_Number(GMinEd, m.GMin, d);
    Set_Number(GMaxEd, m.GMax, d);
    m.LoadColorTable();
    MinLbl->setText(QString::fromStdString(Formatted(Number(GMinEd), 4)));
    MaxLbl->setText(QString::fromStdString(Formatted(Number(GMaxEd), 4)));
    // A model with practically one value has no span in which a level could be placed, so the
    // filter is switched off and the level controls are not filled.
    if (std::fabs(m.GRange) <= 1e-100) {
        FilterGb->setEnabled(false);
    } else {
        FilterGb->setEnabled(true);
        Set_Number(LevelEd, m.IsoLevel(), 9);
        Place_Level_Slider(m.IsoLevel());
    }
    Player->Item = &m;
    UpdateForm();
    FormVisible = true;
    // Filling GMaxEd above fires textChanged and sets GMinGMaxChanged; without this reset the
    // first Apply would take the range as edited.
    GMinGMaxChanged = IsoLevelChanged = ContourIntervalChanged = false;
}

// Matches the visible controls to the choices and keeps the dialog's scheme in step with the combo
// box. It may be called before a model is attached and then does nothing.
void TMorphModOpsFrm::UpdateForm()
{
    if (!Data) return;
    T3DMorphModel& m = Morph();
    const int d = Axis_Label_Decimals(m.Abs_GMin, m.Abs_GMax, 9);
    const bool solid = Solid_Chosen(), continuous = Continuous_Chosen();
    SolidColorBtn->setVisible(solid);
    if (solid) {
        // Remembers the scheme that solid replaces. The test matters because this method runs
        // repeatedly while solid is chosen, and a second pass would otherwise remember gcSolid.
        // With gcMinMidMax active, choosing solid and going back gives gcMinMidMax again.
        if (Scheme.color_scheme != gcSolid) last_color_scheme = Scheme.color_scheme;
        Scheme.color_scheme = gcSolid;
    } else if (ColorCmb->currentIndex() >= 0) {
        // With nothing selected in the combo box the loaded scheme stays as it is.
        Scheme.color_scheme = last_color_scheme;
    }
    Color_Range_Group_Box->setEnabled(continuous);
    ColorOpsBtn->setVisible(continuous);
    if (continuous) ColorOpsBtn->setText(QString::fromStdString(Scheme.Options_Caption()));
    Thickness_Panel->setEnabled(StyleCmb->currentIndex() == dsWireFrame);
    IntervalEd->setVisible(CapStyleCmb->currentIndex() == csContoured);
    Show_Volume(d);
    Player->Show_Frame_Counter();
}

void TMorphModOpsFrm::LevelEdExit()
{
    if (!Data) return;
    double v = 0;
    // A text that holds no number leaves the slider where it was.
    if (Read_Number(LevelEd, v)) Place_Level_Slider(v);
}

// Writes the controls into the model and gathers in changed whether the colours have to be
// rebuilt. False means the range was refused, with the focus of the warning on the minimum, and
// neither the modified mark nor the render follows.
bool TMorphModOpsFrm::Apply()
{
    T3DMorphModel& m = Morph();
    bool changed = Scheme.Store(m.Scheme.Type, m.MinColor, m.Scheme.Mid, m.MaxColor, m.Scheme.Cycles,
                                m.Scheme.TableName, {gcColorTable});
    // The colour is stored first and the scheme tested after it, so a new fill colour is kept
    // under every scheme but forces a recolouring only when solid is in use. The type tested is
    // the one Store has just written.
    if (Store_Fill_Color(SolidColorBtn->Color(), m.Scheme.Fill) && m.Scheme.Type == gcSolid) changed = true;
    // No selection, index -1, counts as the first entry. The casts need the lists in the same
    // order as the enumerations.
    const auto cap = static_cast<TCapStyle>(std::max(0, CapStyleCmb->currentIndex()));
    const auto iso = static_cast<TIsoStyle>(std::max(0, IsoStyleCmb->currentIndex()));
    if (cap != m.FCapStyle) m.FCapStyle = cap, changed = true;
    if (iso != m.FIsoStyle) m.FIsoStyle = iso, changed = true;
    // Tests the styles stored just above. An interval edited while neither style is contoured is
    // left alone and its flag stays set, so a later Apply with contours takes it.
    if ((m.FIsoStyle == isContoured || m.FCapStyle == csContoured) && ContourIntervalChanged) {
        double i = 0;
        if (Read_Number(IntervalEd, i)) m.SetContourInterval(i);
        ContourIntervalChanged = false;
        changed = true;
    }
    // Smoothing and line width do not raise changed; the render at the end is enough to show them.
    m.SmoothFill = SmoothCmb->currentIndex() == 1;
    const auto style = static_cast<TDrawStyle>(std::max(0, StyleCmb->currentIndex()));
    if (style != m.FDrawStyle) m.FDrawStyle = style, changed = true;
    m.LineWidth = static_cast<float>(LineWdSpEd->value());
    // A new opacity recolours the item by itself.
    m.SetTransparency(TranspSpEd->value() / 100.0);
    // An unreadable text counts as the model's present value. Equal limits are refused too, so the
    // range below is positive.
    if (Number(GMinEd, m.GMin) >= Number(GMaxEd, m.GMax)) {
        Warn("The minimum value must be less than the maximum value.", GMinEd);
        return false;
    }
    // Written only when edited; otherwise the text, rounded for display, would replace the model's
    // exact level.
    if (IsoLevelChanged) {
        m.SetIsoLevel(Number(LevelEd, m.IsoLevel()));
        IsoLevelChanged = false;
        changed = true;
    }
    if (changed || GMinGMaxChanged) {
        GMinGMaxChanged = false;
        m.GMin = Number(GMinEd, m.GMin);
        m.GMax = Number(GMaxEd, m.GMax);
        // The range has to follow its limits before the table is loaded and the grid coloured:
        // limits of 2 and 10 give 8.
        m.GRange = m.GMax - m.GMin;
        m.LoadColorTable();
        m.UpdateGridColors();
    }
    Owner.FileModified();
    Owner.Render();
    return true;
}

void TMorphModOpsFrm::closeEvent(QCloseEvent* e)
{
    // Playback stops before the base class handles the closing. The destructor halts again for a
    // dialog destroyed without a close event.
    Player->Halt();
    TIso_Level_Dialog::closeEvent(e);
}

// ---------------------------------------------------------------- TSolidMorpOpsFrm

TSolidMorpOpsFrm::TSolidMorpOpsFrm(TZb3DFrm& owner) : TModel_Dialog_Base(owner, "Solid Model Morphing Options")
{
    setObjectName("SolidMorpOpsFrm");
    setWindowTitle("Solid Model Morph Options");
    Help_Topic = "zb3d_data_morph.htm";
    Simple_Scheme_Window = true;
    // These become entries 2 and 3, after the base's solid and continuous entries 0 and 1. Init,
    // ColorCmbChange and UpdateForm work with these numbers.
    ColorCmb->addItems({"Lithology Table", "Stratigraphy Table"});
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* scheme = new QHBoxLayout;
    scheme->addWidget(ColorCmb);
    scheme->addWidget(ColorOpsBtn);
    scheme->addWidget(SolidColorBtn);
    form->addRow("Color Scheme:", scheme);
    StyleCmb = new QComboBox(this);
    // The order is a contract: Init and Apply translate by position, and UpdateForm shows the line
    // thickness for entry 0 and the point size for entry 2.
    StyleCmb->addItems({"Wire Frame", "Solid", "Points", "Hidden", "Voxels"});
    StyleCmb->setToolTip("Select how model should be drawn.");
    form->addRow("Draw Style:", StyleCmb);
    LineWdSpEd = new QDoubleSpinBox(this);
    LineWdSpEd->setDecimals(0);
    PtSzSpEd = new QDoubleSpinBox(this);
    PtSzSpEd->setDecimals(0);
    PtSzSpEd->setSingleStep(1);
    form->addRow("Line Thickness:", LineWdSpEd);
    form->addRow("Point Size:", PtSzSpEd);
    form->addRow("Opacity:", TranspSpEd);
    SmoothCmb = new QComboBox(this);
    SmoothCmb->addItems({"Flat", "Smooth"});
    SmoothCmb->setCurrentIndex(1);
    SmoothCmb->setToolTip("Smooth shading.");
    form->addRow("Smoothing:", SmoothCmb);
    layout->addLayout(form);
    Min_Max_Panel = new QGroupBox("Color Range", this);
    Min_Max_Panel->setObjectName("Min_Max_Panel");
    auto* mm = new QFormLayout(Min_Max_Panel);
    GMinEd = Number_Edit(Min_Max_Panel, "GMinEd");
    GMaxEd = Number_Edit(Min_Max_Panel, "GMaxEd");
    mm->addRow("Minimum:", GMinEd);
    mm->addRow("Maximum:", GMaxEd);
    layout->addWidget(Min_Max_Panel);

    Filter_Group = new QGroupBox("Filter", this);
    // The check mark is the filter's on/off switch; Qt disables the contents of an unchecked group
    // by itself.
    Filter_Group->setCheckable(true);
    auto* fg = new QGridLayout(Filter_Group);
    HighLbl = new QLabel("High", Filter_Group);
    LowLbl = new QLabel("Low", Filter_Group);
    HiFilterEd = Number_Edit(Filter_Group, "HiFilterEd");
    HiFilterEd->setToolTip("Manually enter the high cutoff value.");
    LoFilterEd = Number_Edit(Filter_Group, "LoFilterEd");
    LoFilterEd->setToolTip("Manually enter the low cutoff value.");
    HighSldr = Filter_Slider(Filter_Group);
    LowSldr = Filter_Slider(Filter_Group);
    MinLbl = new QLabel("Minimum", Filter_Group);
    MaxLbl = new QLabel("Maximum", Filter_Group);
    fg->addWidget(HighLbl, 0, 0);
    fg->addWidget(HighSldr, 0, 1);
    fg->addWidget(HiFilterEd, 0, 2);
    fg->addWidget(LowLbl, 1, 0);
    fg->addWidget(LowSldr, 1, 1);
    fg->addWidget(LoFilterEd, 1, 2);
    fg->addWidget(MinLbl, 2, 1, Qt::AlignLeft);
    fg->addWidget(MaxLbl, 2, 1, Qt::AlignRight);
    layout->addWidget(Filter_Group);
    auto* volume = new QHBoxLayout;
    ShowVolCb = new QCheckBox("Show Volume", this);
    ShowVolCb->setChecked(true);
    ShowVolCb->setToolTip("Shows enclosed volume.");
    VolumeLbl = new QLabel(this);
    VolumeLbl->setObjectName("VolumeLbl");
    QFont bold = VolumeLbl->font();
    bold.setBold(true);
    VolumeLbl->setFont(bold);
    volume->addWidget(ShowVolCb);
    volume->addWidget(VolumeLbl, 1);
    layout->addLayout(volume);
    OutlineCb = new QCheckBox("&Plot Outline", this);
    VoxelOutlineCb = new QCheckBox("&Plot Voxel Outline", this);
    layout->addWidget(OutlineCb);
    layout->addWidget(VoxelOutlineCb);
    Player = new TMorph_Player(this, owner, false);
    Player->Form_Update = [this] { UpdateForm(); };
    layout->addWidget(Player);
    layout->addWidget(Buttons());

    // currentIndexChanged fires for changes made by code as well, so Init blocks both combo boxes
    // while it sets them.
    connect(ColorCmb, &QComboBox::currentIndexChanged, this, [this] { ColorCmbChange(); });
    connect(StyleCmb, &QComboBox::currentIndexChanged, this, [this] {
        if (!Closing) UpdateForm();
    });
    connect(Filter_Group, &QGroupBox::clicked, this, [this] { UpdateForm(); });
    connect(ShowVolCb, &QCheckBox::clicked, this, [this] { UpdateForm(); });
    connect(LowSldr, &QSlider::valueChanged, this, [this] { LowSldrChange(); });
    connect(HighSldr, &QSlider::valueChanged, this, [this] { HighSldrChange(); });
    // The edits are not blocked in Init: setting their texts there moves the sliders to the stored
    // cutoffs through this connection.
    connect(LoFilterEd, &QLineEdit::textChanged, this, [this] { LoFilterEdChange(); });
    connect(HiFilterEd, &QLineEdit::textChanged, this, [this] { HiFilterEdChange(); });
}

TSolidMorpOpsFrm::~TSolidMorpOpsFrm() { Player->Halt(); }

TZb3DVoxelMorph& TSolidMorpOpsFrm::Morph() const { return Data_As<TZb3DVoxelMorph>("a solid model morph"); }

void TSolidMorpOpsFrm::Init()
{
    TZb3DVoxelMorph& m = Morph();
    Scheme.Load(m.ColorType, m.MinColor, m.MidColor, m.MaxColor, m.Cycles, m.ColorTabName);
    // The scheme that the continuous entry falls back on when the model opens as solid, lithology
    // or stratigraphy.
    last_color_scheme = gcMinMax;
    {
        const QSignalBlocker quiet(ColorCmb);
        const TColorType t = m.ColorType;
        // Six kinds share entry 1 or have their own; the exact kind behind entry 1 is kept in
        // last_color_scheme. A type without an entry shows no selection, and UpdateForm then
        // leaves the loaded scheme untouched.
        int entry = -1;
        if (t == gcSolid) entry = 0;
        else if (t == gcColorTable || t == gcContinuous || t == gcMinMax || t == gcMinMidMax || t == gcLogical)
            entry = 1, last_color_scheme = t;
        else if (t == gcLithology) entry = 2;
        else if (t == gcStratigraphy) entry = 3;
        ColorCmb->setCurrentIndex(entry);
    }
    // The mask keeps the three colour bytes and drops the top one: 0x80123456 becomes 0x123456.
    SolidColorBtn->SetColor(m.FillColor.ToIntColor() & 0xFFFFFF);
    {
        const QSignalBlocker quiet(StyleCmb);
        // The list's order; any other type shows as "Hidden".
        const int k = m.ModelType == mtWireFrame ? 0 : m.ModelType == mtXYZPlanes ? 1 : m.ModelType == mtPoints ? 2
                      : m.ModelType == mtVoxels ? 4 : 3;
        StyleCmb->setCurrentIndex(k);
    }
    Line_Width_Range(LineWdSpEd);
    LineWdSpEd->setValue(m.LineWidth);
    const TGL_Capabilities& gl = GL_Capabilities();
    // Points are at least 1 wide, and 64 is the upper limit where the capabilities give none.
    const int low = std::max(1, gl.Point_Size_Low);
    PtSzSpEd->setRange(low, std::max(low, gl.Point_Size_High > 0 ? gl.Point_Size_High : 64));
    PtSzSpEd->setValue(m.PtSize);
    SmoothCmb->setCurrentIndex(m.SmoothFill ? 1 : 0);
    // A fraction in the model, percent in the dialog: 0.25 shows as 25, and Apply divides by 100
    // again.
    TranspSpEd->setValue(static_cast<int>(std::lround(m.Transparency() * 100)));
    const int fd = Axis_Label_Decimals(m.GMin, m.GMax, 9);
    LoFilterEd->setText(QString::fromStdString(Formatted(m.MinFilter, fd)));
    HiFilterEd->setText(QString::fromStdString(Formatted(m.MaxFilter, fd)));
    // With no span to filter the group is disabled, and Apply takes that as the sign to leave the
    // model's filter settings alone.
    if (std::fabs(m.GRange) <= 1e-100) {
        Filter_Group->setEnabled(false);
    } else {
        Filter_Group->setEnabled(true);
        Filter_Group->setChecked(m.Filter);
    }
    const int d = Decimals_For_Magnitude(m.GRange);
    MinLbl->setText(QString::fromStdString(Formatted(m.Abs_GMin, d)));
    MaxLbl->setText(QString::fromStdString(Formatted(m.Abs_GMax, d)));
    Set_Number(GMinEd, m.GMin, fd);
    Set_Number(GMaxEd, m.GMax, fd);
    OutlineCb->setChecked(m.Outline);
    VoxelOutlineCb->setChecked(m.FOutlineVoxel);
    Player->Item = &m;
    UpdateForm();
}

// Entry 1 needs no case, because UpdateForm gives it the remembered scheme.
void TSolidMorpOpsFrm::ColorCmbChange()
{
    switch (ColorCmb->currentIndex()) {
    case 0: Scheme.color_scheme = gcSolid; break;
    case 2: Scheme.color_scheme = gcLithology; break;
    case 3: Scheme.color_scheme = gcStratigraphy; break;
    default: break;
    }
    if (!Closing) UpdateForm();
}

// Brings the scheme, the visible controls and the volume in line with the current choices. It runs
// on each slider step as well, so the volume follows a drag.
void TSolidMorpOpsFrm::UpdateForm()
{
    if (!Data) return;
    TZb3DVoxelMorph& m = Morph();
    const int d = Axis_Label_Decimals(m.GMin, m.GMax, 9);
    const int entry = ColorCmb->currentIndex();
    SolidColorBtn->setVisible(entry == 0);
    if (entry == 1) {
        Scheme.color_scheme = last_color_scheme;
        ColorOpsBtn->setVisible(true);
        ColorOpsBtn->setText(QString::fromStdString(Scheme.Options_Caption()));
        Min_Max_Panel->setEnabled(true);
    } else {
        ColorOpsBtn->setVisible(false);
        Min_Max_Panel->setEnabled(false);
    }
    // Lithology shows the range without letting it be edited, since the panel is enabled for entry
    // 1 alone; the other entries hide it.
    Min_Max_Panel->setVisible(entry == 1 || entry == 2);
    LineWdSpEd->setVisible(StyleCmb->currentIndex() == 0);
    PtSzSpEd->setVisible(StyleCmb->currentIndex() == 2);
    const bool on = Filter_Group->isChecked();
    const QString colour = on ? "color: black" : "color: palette(mid)";
    for (QLabel* l : {LowLbl, HighLbl, MinLbl, MaxLbl}) l->setStyleSheet(colour);
    VolumeLbl->setVisible(ShowVolCb->isChecked());
    if (ShowVolCb->isChecked()) {
        // Computed from the cutoffs in the edits and not from those stored in the model, so the
        // volume previews a filter that has not been applied yet.
        const std::string v = Float_To_Text(m.GetVolume(on, Number(LoFilterEd), Number(HiFilterEd)), d);
        VolumeLbl->setText(QString::fromStdString(v));
        Show_Caption(v);
    } else {
        Show_Caption("");
    }
    Player->Show_Frame_Counter();
}

// Turns a slider position into a value: with a minimum of 10 and a range of 50, position 2500
// gives 10 + 2500 * 50 / 10000 = 22.5. When the slider moved because of typing, SettingFilterEd is
// set and the text is left alone, so the user's input is not reformatted under the cursor.
void TSolidMorpOpsFrm::Slider_Change(QSlider* Slider, QLineEdit* Edit)
{
    if (!Data) return;
    const TZb3DVoxelMorph& m = Morph();
    if (!SettingFilterEd)
        Edit->setText(QString::fromStdString(
            Formatted(m.Abs_GMin + Slider->value() * m.Abs_GRange / 10000, Axis_Label_Decimals(m.GMin, m.GMax, 9))));
    UpdateForm();
}

// The way back from text to slider: with a minimum of 10 and a range of 50, 22.5 gives position
// 2500, and 100 would give 18000 and stops at 10000. The text itself is not limited.
void TSolidMorpOpsFrm::Filter_Edit_Change(QLineEdit* Edit, QSlider* Slider)
{
    if (!Data) return;
    const TZb3DVoxelMorph& m = Morph();
    double v = 0;
    // A range near zero would make the division below meaningless, and a half-typed text that is
    // no number yet leaves the slider in place.
    if (Near_Zero(m.Abs_GRange, 1e-7) || !Read_Number(Edit, v)) return;
    // Must be set around setValue, which calls Slider_Change before it returns; this ends the
    // exchange between the two controls.
    SettingFilterEd = true;
    Slider->setValue(static_cast<int>(std::clamp(std::round((v - m.Abs_GMin) * 10000 / m.Abs_GRange), 0.0, 10000.0)));
    Edit->setToolTip(Edit->text());
    SettingFilterEd = false;
}

void TSolidMorpOpsFrm::LowSldrChange() { Slider_Change(LowSldr, LoFilterEd); }
void TSolidMorpOpsFrm::HighSldrChange() { Slider_Change(HighSldr, HiFilterEd); }
void TSolidMorpOpsFrm::LoFilterEdChange() { Filter_Edit_Change(LoFilterEd, LowSldr); }
void TSolidMorpOpsFrm::HiFilterEdChange() { Filter_Edit_Change(HiFilterEd, HighSldr); }

// Writes the controls into the model, then rebuilds colours if needed and renders. The wait cursor
// is released on the refused range as well, by its destructor.
bool TSolidMorpOpsFrm::Apply()
{
    TZb3DVoxelMorph& m = Morph();
    TCursor_Wait wait;
    bool changed = Scheme.Store(m.ColorType, m.MinColor, m.MidColor, m.MaxColor, m.Cycles, m.ColorTabName,
                                {gcColorTable, gcLithTable, gcStratTable});
    if (Store_Fill_Color(SolidColorBtn->Color(), m.FillColor) && m.ColorType == gcSolid) changed = true;
    m.SmoothFill = SmoothCmb->currentIndex() == 1;
    // In the order of StyleCmb. "Hidden" and no selection both give mtNone, so a type that Init
    // could only show as "Hidden" becomes mtNone here.
    static const TModelType types[] = {mtWireFrame, mtXYZPlanes, mtPoints, mtNone, mtVoxels};
    const int style = StyleCmb->currentIndex();
    m.ModelType = style >= 0 && style < 5 ? types[style] : mtNone;
    m.LineWidth = static_cast<float>(LineWdSpEd->value());
    m.PtSize = static_cast<float>(PtSzSpEd->value());
    m.SetTransparency(TranspSpEd->value() / 100.0);
    const double lo = Number(GMinEd, m.GMin), hi = Number(GMaxEd, m.GMax);
    if (lo >= hi) {
        Warn("The minimum value must be less than the maximum value.", GMinEd);
        return false;
    }
    if (lo != m.GMin || hi != m.GMax) {
        // The three values change together, since GRange is derived from the other two; lo below
        // hi, tested above, keeps it positive.
        m.GMin = lo, m.GMax = hi, m.GRange = hi - lo;
        changed = true;
    }
    if (Filter_Group->isEnabled()) {
        m.Filter = Filter_Group->isChecked();
        const double flo = Number(LoFilterEd, m.MinFilter), fhi = Number(HiFilterEd, m.MaxFilter);
        // A cutoff within 1e-7 of the data's limit is taken as the limit itself, because the text
        // is rounded for display. A minimum of 0.12345678 and a text 3e-8 below it still give
        // exactly the minimum.
        m.MinFilter = Near_Zero(flo - m.Abs_GMin, 1e-7) ? m.Abs_GMin : flo;
        m.MaxFilter = Near_Zero(fhi - m.Abs_GMax, 1e-7) ? m.Abs_GMax : fhi;
        // Raised without comparing, so a model with an enabled filter group is recoloured on each
        // successful Apply.
        changed = true;
    }
    if (changed) {
        // The table is loaded first, as the grid's colours are then updated with it.
        m.LoadColorTable(true);
        m.UpdateGridColors();
    }
    m.Outline = OutlineCb->isChecked();
    m.FOutlineVoxel = VoxelOutlineCb->isChecked();
    Owner.FileModified();
    Owner.Render();
    return true;
}

void TSolidMorpOpsFrm::closeEvent(QCloseEvent* e)
{
    // Stops playback before the base class handles the closing, as in the other morph dialog.
    Player->Halt();
    TModel_Dialog_Base::closeEvent(e);
}
