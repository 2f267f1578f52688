/*
 * Builds the option dialogs for iso-surface items of a 3D scene and registers them, together with
 * two morph dialogs, under the names that items use to open them. A shared base holds the colour,
 * opacity and button handling, a middle layer adds the iso-level slider and its edit, and the
 * iso-surface dialog lays them out. Init copies the item into the controls, UpdateForm only shows,
 * hides and relabels controls from their present state, and Apply checks the input, writes it to
 * the item, recolours it when needed and redraws the scene. Flags such as IsoLevelChanged,
 * FormVisible and Closing tell user edits apart from loading and closing, so their order of
 * setting matters.
 */
#include "Zembra3D/ui/Iso_Dialogs.h"

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Qt keeps override cursors on a stack, so each set needs its own restore. Tying the pair to a
// scope restores the cursor on early returns and exceptions as well.
struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

// Number of slider steps across the whole value range: one step is a ten-thousandth of Abs_GRange.
constexpr int Slider_Maximum = 10000;

// The order of items matters to callers: Init_Scheme and Apply cast between the combo index and
// the draw, cap and iso style enumerations, so entries must stay in enumerator order.
QComboBox* Combo(QWidget* parent, std::initializer_list<const char*> items, const char* hint = nullptr)
{
    auto* c = new QComboBox(parent);
    for (const char* i : items) c->addItem(i);
    if (hint) c->setToolTip(hint);
    return c;
}

// Fixed notation with d decimals and a point under the C numeric locale, for example 2.5 with d =
// 3 gives "2.500".
std::string Formatted(double v, int d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- the shared part

TModel_Dialog_Base::TModel_Dialog_Base(TZb3DFrm& owner, const std::string& title)
    : TItem_Options_Dialog(owner), Title(title)
{
    setWindowTitle(QString::fromStdString(title));
    // The widgets made here are only children of the dialog and belong to no layout yet; the
    // derived dialog places them. Handlers for them can therefore rely on their existence whatever
    // the derived layout is.
    ColorCmb = Combo(this, {"Solid", "Continuous"}, "Select how model should be colored.");
    ColorOpsBtn = new QPushButton("Color Options", this);
    ColorOpsBtn->hide();
    SolidColorBtn = new TvnColorButton(this);
    SolidColorBtn->SetColor(0);
    TranspSpEd = new QSpinBox(this);
    TranspSpEd->setRange(0, 100);
    TranspSpEd->setSingleStep(5);
    TranspSpEd->setValue(100);
    TranspSpEd->setToolTip("Enter the amount of opacity in percent.");
    connect(ColorOpsBtn, &QPushButton::clicked, this, [this] { ColorOpsBtnClick(); });
}

// Makes the button row and hands it back for the derived constructor to place. ApplyBtn, CloseBtn,
// HelpBtn and InfoBtn do not exist before this call.
QWidget* TModel_Dialog_Base::Buttons()
{
    auto* row = new QWidget(this);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch();
    ApplyBtn = new QPushButton("&Apply", row);
    ApplyBtn->setDefault(true);
    CloseBtn = new QPushButton("Close", row);
    HelpBtn = new QPushButton("&Help", row);
    InfoBtn = new QPushButton("&Info", row);
    for (QPushButton* b : {ApplyBtn, CloseBtn, HelpBtn, InfoBtn}) lay->addWidget(b);
    // The protocol's own buttons stay unused: these dialogs stop Apply on a failed check.
    Apply_Button = ApplyBtn, Close_Button = CloseBtn, Help_Button = HelpBtn;
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { Help_Click(); });
    connect(InfoBtn, &QPushButton::clicked, this, [this] { InfoBtnClick(); });
    return row;
}

void TModel_Dialog_Base::ApplyBtnClick()
{
    try {
        // The form is refreshed only after a successful Apply. When a check fails, Apply has
        // already warned and returned false, and the rejected text stays in place for correction.
        if (Apply()) UpdateForm();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// Close also applies. The result of Apply is ignored and an exception is only reported, so the
// dialog closes even when the input was refused.
void TModel_Dialog_Base::CloseBtnClick()
{
    try {
        Apply();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    // Must be set before close(): hiding the dialog can take the focus from the level edit, and
    // LevelEdExit would then apply a second time if Closing were still false.
    Closing = true;
    close();
}

void TModel_Dialog_Base::InfoBtnClick()
{
    // Only grid-based items have a report; for any other item, or with no item, the button does
    // nothing.
    if (auto* grid = dynamic_cast<T3DBaseGrid*>(Data)) {
        try {
            grid->ModelReport();
        } catch (const std::exception& e) {
            Message_Dlg(e.what(), mtError, {mbOK});
        }
    }
}

void TModel_Dialog_Base::ColorOpsBtnClick()
{
    try {
        // An accepted choice is remembered because UpdateForm copies last_color_scheme back into
        // Scheme whenever Continuous is selected; without this the next refresh would bring back
        // the earlier scheme.
        if (Scheme.Edit(Simple_Scheme_Window)) last_color_scheme = Scheme.color_scheme;
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    ColorOpsBtn->setText(QString::fromStdString(Scheme.Options_Caption()));
}

bool TModel_Dialog_Base::Read_Number(const QLineEdit* Edit, double& Value)
{
    bool ok = false;
    const double v = Edit->text().trimmed().toDouble(&ok);
    if (!ok) return false;
    Value = v;
    return true;
}

// Reads the edit, or gives Otherwise when the text is empty or not a number. Apply passes the
// item's present value, so unreadable text leaves that value as it is.
double TModel_Dialog_Base::Number(const QLineEdit* Edit, double Otherwise)
{
    double v = Otherwise;
    Read_Number(Edit, v);
    return v;
}

void TModel_Dialog_Base::Set_Number(QLineEdit* Edit, double Value, int d)
{
    // Blocks textChanged, so filling a field from the item does not count as a user edit and does
    // not start the change handlers.
    const QSignalBlocker quiet(Edit);
    Edit->setText(QString::fromStdString(Formatted(Value, std::clamp(d, 0, 9))));
}

// Shows the message first and then selects the whole text of the offending edit, so that typing
// replaces it.
void TModel_Dialog_Base::Warn(const std::string& Text, QLineEdit* Focus)
{
    Message_Dlg(Text, mtWarning, {mbOK});
    Focus->setFocus();
    Focus->selectAll();
}

std::string TModel_Dialog_Base::Node_Text() const { return Node ? Node->Text() : ""; }

void TModel_Dialog_Base::Show_Caption(const std::string& Volume)
{
    std::string caption = Title + " - " + Node_Text();
    if (!Volume.empty()) caption += " - Volume = " + Volume;
    setWindowTitle(QString::fromStdString(caption));
    // A docked dialog shows its caption on its tab.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = dynamic_cast<QTabWidget*>(w)) {
            // indexOf gives -1 when the tab widget holds this dialog deeper than as a direct page;
            // the tab text is then left alone. The search ends at the nearest tab widget either
            // way.
            if (const int i = tabs->indexOf(this); i >= 0) tabs->setTabText(i, windowTitle());
            break;
        }
}

QLineEdit* TModel_Dialog_Base::Number_Edit(QWidget* Parent, const char* Name)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(Name);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// ---------------------------------------------------------------- iso-level dialogs

TIso_Level_Dialog::TIso_Level_Dialog(TZb3DFrm& owner, const std::string& title) : TModel_Dialog_Base(owner, title)
{
    FilterGb = new QGroupBox("Iso-level", this);
    auto* fg = new QGridLayout(FilterGb);
    MinLbl = new QLabel("Minimum", FilterGb);
    MaxLbl = new QLabel("Maximum", FilterGb);
    Level_TrackBar = new QSlider(Qt::Horizontal, FilterGb);
    Level_TrackBar->setRange(0, Slider_Maximum);
    Level_TrackBar->setSingleStep(100);
    Level_TrackBar->setPageStep(1000);
    Level_TrackBar->setTickInterval(1000);
    Level_TrackBar->setTickPosition(QSlider::TicksBelow);
    // The filter catches the end of a drag here and the loss of focus on LevelEd below, the two
    // moments at which a new level is applied to the model.
    Level_TrackBar->installEventFilter(this);
    LevelEd = Number_Edit(FilterGb, "LevelEd");
    LevelEd->installEventFilter(this);
    fg->addWidget(MinLbl, 0, 0);
    fg->addWidget(MaxLbl, 0, 2, Qt::AlignRight);
    fg->addWidget(Level_TrackBar, 1, 0, 1, 3);
    fg->addWidget(new QLabel("Iso-Level Value:", FilterGb), 2, 0);
    fg->addWidget(LevelEd, 2, 1, 1, 2);

    Color_Range_Group_Box = new QGroupBox("G-Values That Define Color Range", this);
    auto* cr = new QFormLayout(Color_Range_Group_Box);
    GMinEd = Number_Edit(Color_Range_Group_Box, "GMinEd");
    GMaxEd = Number_Edit(Color_Range_Group_Box, "GMaxEd");
    cr->addRow("Minimum:", GMinEd);
    cr->addRow("Maximum:", GMaxEd);

    ShowVolCb = new QCheckBox("Show Volume", this);
    ShowVolCb->setChecked(true);
    ShowVolCb->setToolTip("Shows enclosed volume.");
    VolumePnl = new QLabel(this);
    VolumePnl->setObjectName("VolumePnl");

    StyleCmb = Combo(this, {"Wire Frame", "Solid", "Hidden"}, "Select how model should be drawn.");
    Thickness_Panel = new QWidget(this);
    auto* tp = new QHBoxLayout(Thickness_Panel);
    tp->setContentsMargins(0, 0, 0, 0);
    LineWdSpEd = new QDoubleSpinBox(Thickness_Panel);
    LineWdSpEd->setDecimals(0);
    tp->addWidget(new QLabel("Line Thickness:", Thickness_Panel));
    tp->addWidget(LineWdSpEd);

    CapStyleCmb = Combo(this, {"Solid", "Contoured", "None"},
                        "Closes the isosurface at model boundaries. Select None for open surfaces, such as "
                        "temperature or pressure contours.");
    IsoStyleCmb = Combo(this, {"Solid", "Contoured"});
    IntervalEd = Number_Edit(this, "IntervalEd");

    // Connected after the ranges and first values are set, so building the controls does not call
    // handlers that depend on a loaded item.
    connect(Level_TrackBar, &QSlider::valueChanged, this, [this] { Level_TrackBarChange(); });
    connect(LevelEd, &QLineEdit::textChanged, this, [this] { LevelEdChange(); });
    connect(IntervalEd, &QLineEdit::textChanged, this, [this] { ContourIntervalChanged = true; });
    for (QComboBox* c : {ColorCmb, StyleCmb, CapStyleCmb, IsoStyleCmb})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // A changed combo only refreshes the form; the item gets the new choice in Apply.
            // During closing even the refresh is skipped.
            if (!Closing) UpdateForm();
        });
    connect(ShowVolCb, &QCheckBox::clicked, this, [this] { UpdateForm(); });
}

T3DIsoSurface& TIso_Level_Dialog::Iso() const { return Data_As<T3DIsoSurface>("an iso-surface"); }

// Maps the slider position linearly onto the absolute value range. With Abs_GMin = 2, Abs_GRange =
// 8 and position 2500 of 10000 the level is 2 + 2500 * 8 / 10000 = 4.
double TIso_Level_Dialog::Level_Slider_Value() const
{
    const T3DIsoSurface& s = Iso();
    return s.Abs_GMin + Level_TrackBar->value() * s.Abs_GRange / Level_TrackBar->maximum();
}

// The inverse of Level_Slider_Value: with a minimum of 2 and a range of 8, level 4 gives position
// 2500. Level 12 would give 12500 and is clamped to 10000, so a level outside the range rests at
// the slider's end while the edit keeps the typed number.
void TIso_Level_Dialog::Place_Level_Slider(double Level)
{
    T3DIsoSurface& s = Iso();
    // Avoids dividing by a range of nearly zero. This changes the item's own Abs_GRange, which
    // Level_Slider_Value then uses too.
    if (Near_Zero(s.Abs_GRange, 1e-7)) s.Abs_GRange = 1;
    const double p = std::round(Level_TrackBar->maximum() * (Level - s.Abs_GMin) / s.Abs_GRange);
    // While the flag is set, Level_TrackBarChange ignores the move; otherwise it would overwrite
    // the typed level with the value rounded to a slider step. The earlier state is put back
    // rather than false, so nested calls keep working.
    const bool was = SettingIsoLevel;
    SettingIsoLevel = true;
    Level_TrackBar->setValue(static_cast<int>(std::clamp(p, 0.0, double(Level_TrackBar->maximum()))));
    SettingIsoLevel = was;
}

// Follows the user's drag by writing the level into LevelEd. The resulting textChanged runs
// LevelEdChange, which marks the level as changed; the model itself is not touched until the drag
// ends.
void TIso_Level_Dialog::Level_TrackBarChange()
{
    if (SettingIsoLevel || !Data) return;
    LevelEd->setText(QString::fromStdString(Formatted(Level_Slider_Value(), 9)));
}

// Applies once at the end of a mouse drag instead of at each step, since a new level means
// recomputing the surface colours and redrawing. UpdateForm then shows the volume for the new
// level.
void TIso_Level_Dialog::LevelSldr_End_Drag()
{
    if (Closing || !FormVisible) return;
    try {
        Apply();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    UpdateForm();
}

void TIso_Level_Dialog::showEvent(QShowEvent* e)
{
    TModel_Dialog_Base::showEvent(e);
    // Init disables the group for a model whose values are all but constant; the slider is then no
    // use and focus stays where it was.
    if (FilterGb->isEnabled()) Level_TrackBar->setFocus();
}

bool TIso_Level_Dialog::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Level_TrackBar && Event->type() == QEvent::MouseButtonRelease) {
        // An event filter runs before the watched widget sees the event, so the slider may still
        // change its value after this point. The apply is therefore queued, and Qt drops the
        // queued call if the dialog is destroyed first.
        const bool handled = QWidget::eventFilter(Watched, Event);
        // After the slider took the release and its value.
        QMetaObject::invokeMethod(this, [this] { LevelSldr_End_Drag(); }, Qt::QueuedConnection);
        return handled;
    }
    if (Watched == LevelEd && Event->type() == QEvent::FocusOut) LevelEdExit();
    return QWidget::eventFilter(Watched, Event);
}

// Puts the enclosed volume, with d as its decimals, in the panel and the caption. GetVolume is
// called only when the box is checked; otherwise the panel is hidden and the caption goes without
// a volume.
void TIso_Level_Dialog::Show_Volume(int d)
{
    VolumePnl->setVisible(ShowVolCb->isChecked());
    if (!ShowVolCb->isChecked()) {
        Show_Caption("");
        return;
    }
    const std::string v = Float_To_Text(Iso().GetVolume(), d);
    VolumePnl->setText(QString::fromStdString(v));
    Show_Caption(v);
}

// Both tests are false when the combo has no selection, which Init_Scheme uses for scheme types it
// has no entry for. UpdateForm then hides both the solid colour and the colour options.
bool TIso_Level_Dialog::Solid_Chosen() const { return ColorCmb->currentIndex() == 0; }
bool TIso_Level_Dialog::Continuous_Chosen() const { return ColorCmb->currentIndex() == 1; }

// Loads the colour, line and style controls from the item. Solid maps to entry 0 and the five
// listed continuous types to entry 1. For a solid item last_color_scheme is preset to gcMinMax,
// which is what the user gets on switching to Continuous.
void TIso_Level_Dialog::Init_Scheme()
{
    const T3DIsoSurface& s = Iso();
    const TColorType t = s.Scheme.Type;
    Scheme.Load(t, s.MinColor, s.Scheme.Mid, s.MaxColor, s.Scheme.Cycles, s.Scheme.TableName);
    const QSignalBlocker quiet(ColorCmb);
    if (t == gcSolid) {
        ColorCmb->setCurrentIndex(0);
        last_color_scheme = gcMinMax;
    } else if (t == gcColorTable || t == gcContinuous || t == gcMinMax || t == gcMinMidMax || t == gcLogical) {
        ColorCmb->setCurrentIndex(1);
        last_color_scheme = t;
    } else {
        ColorCmb->setCurrentIndex(-1);
        last_color_scheme = gcMinMax;
    }
    // Keeps the low 24 bits, the three colour bytes, and drops whatever the top byte holds.
    SolidColorBtn->SetColor(s.Scheme.Fill.ToIntColor() & 0xFFFFFF);
    const TGL_Capabilities& gl = GL_Capabilities();
    // Widths that are not reported as positive fall back to 1 and 10, and the upper limit is never
    // below the lower one, so the range stays valid.
    const double low = gl.Line_Width_Low > 0 ? gl.Line_Width_Low : 1;
    LineWdSpEd->setRange(low, std::max<double>(low, gl.Line_Width_High > 0 ? gl.Line_Width_High : 10));
    LineWdSpEd->setValue(s.LineWidth);
    // The item holds a fraction and the control shows percent. Rounding matters: in doubles 0.29 *
    // 100 is 28.999999999999996, which a plain cast would turn into 28.
    TranspSpEd->setValue(static_cast<int>(std::lround(s.Transparency() * 100)));
    // Without the blockers each setCurrentIndex would run UpdateForm while the remaining controls
    // still show the previous item.
    const QSignalBlocker q1(StyleCmb), q2(CapStyleCmb), q3(IsoStyleCmb);
    StyleCmb->setCurrentIndex(static_cast<int>(s.FDrawStyle));
    CapStyleCmb->setCurrentIndex(static_cast<int>(s.FCapStyle));
    IsoStyleCmb->setCurrentIndex(static_cast<int>(s.FIsoStyle));
}

// ---------------------------------------------------------------- TIsoOpsFrm

TIsoOpsFrm::TIsoOpsFrm(TZb3DFrm& owner) : TIso_Level_Dialog(owner, "IsoSurface Options")
{
    setObjectName("IsoOpsFrm");
    Help_Topic = "zb3d_data_iso.htm";
    auto* layout = new QVBoxLayout(this);
    OptionsPages = new QTabWidget(this);
    layout->addWidget(OptionsPages, 1);
    AppearanceTab = new QWidget(OptionsPages);
    SlicesTab = new QWidget(OptionsPages);
    OptionsPages->addTab(AppearanceTab, "Appearance");
    OptionsPages->addTab(SlicesTab, "Slices");

    auto* a = new QVBoxLayout(AppearanceTab);
    auto* scheme = new QHBoxLayout;
    scheme->addWidget(new QLabel("Color Scheme:", AppearanceTab));
    scheme->addWidget(ColorCmb);
    scheme->addWidget(ColorOpsBtn);
    scheme->addWidget(SolidColorBtn);
    a->addLayout(scheme);
    a->addWidget(Color_Range_Group_Box);
    auto* style = new QHBoxLayout;
    style->addWidget(new QLabel("Draw Style:", AppearanceTab));
    style->addWidget(StyleCmb);
    style->addWidget(Thickness_Panel);
    a->addLayout(style);
    auto* contours = new QGridLayout;
    contours->addWidget(new QLabel("Cap", AppearanceTab), 0, 1);
    contours->addWidget(new QLabel("IsoSurface", AppearanceTab), 0, 2);
    contours->addWidget(new QLabel("Contours", AppearanceTab), 1, 0);
    contours->addWidget(CapStyleCmb, 1, 1);
    contours->addWidget(IsoStyleCmb, 1, 2);
    contours->addWidget(IntervalEd, 1, 3);
    a->addLayout(contours);
    auto* opacity = new QHBoxLayout;
    opacity->addWidget(new QLabel("Opacity", AppearanceTab));
    opacity->addWidget(TranspSpEd);
    a->addLayout(opacity);
    auto* outline = new QHBoxLayout;
    OutlineCb = new QCheckBox("Plot Outline", AppearanceTab);
    OutlineCb->setChecked(true);
    OutlineColorBtn = new TvnColorButton(AppearanceTab);
    OutlineWidthEd = new QDoubleSpinBox(AppearanceTab);
    OutlineWidthEd->setDecimals(1);
    outline->addWidget(OutlineCb);
    outline->addWidget(new QLabel("Color", AppearanceTab));
    outline->addWidget(OutlineColorBtn);
    outline->addWidget(new QLabel("Width", AppearanceTab));
    outline->addWidget(OutlineWidthEd);
    a->addLayout(outline);
    auto* volume = new QHBoxLayout;
    volume->addWidget(ShowVolCb);
    volume->addWidget(VolumePnl, 1);
    a->addLayout(volume);
    a->addWidget(FilterGb);
    a->addStretch();

    auto* s = new QVBoxLayout(SlicesTab);
    GroupBox6 = new QGroupBox("Slices", SlicesTab);
    auto* g = new QGridLayout(GroupBox6);
    MinSliceLbl = new QLabel("Base", GroupBox6);
    MaxSliceLbl = new QLabel("Top", GroupBox6);
    SliceLocationSldr = new QSlider(Qt::Horizontal, GroupBox6);
    SliceLocationSldr->setToolTip("Select the position of the slice.");
    EWSliceRb = new QRadioButton("East-West", GroupBox6);
    HzSliceRb = new QRadioButton("Horizontal", GroupBox6);
    NSSliceRb = new QRadioButton("North-South", GroupBox6);
    HzSliceRb->setChecked(true);
    LocationLbl = new QLabel(GroupBox6);
    AddSliceBtn = new QPushButton("&Add Slice", GroupBox6);
    AddSliceCmb = Combo(GroupBox6, {"Wire Frame and", "Solid and", "Hide and"});
    AddSliceCmb->setCurrentIndex(2);
    g->addWidget(MinSliceLbl, 0, 0);
    g->addWidget(MaxSliceLbl, 0, 2, Qt::AlignRight);
    g->addWidget(SliceLocationSldr, 1, 0, 1, 3);
    g->addWidget(EWSliceRb, 2, 0);
    g->addWidget(HzSliceRb, 2, 1);
    g->addWidget(NSSliceRb, 2, 2);
    g->addWidget(LocationLbl, 3, 0, 1, 3);
    g->addWidget(AddSliceCmb, 4, 0, 1, 2);
    g->addWidget(AddSliceBtn, 4, 2);
    s->addWidget(GroupBox6);
    s->addStretch();
    OptionsPages->setCurrentWidget(AppearanceTab);

    layout->addWidget(Buttons());
    // The range edits are connected here and not in the base class, since what follows a changed
    // range is up to this dialog.
    connect(GMinEd, &QLineEdit::textChanged, this, [this] { MinMaxChange(); });
    connect(GMaxEd, &QLineEdit::textChanged, this, [this] { MinMaxChange(); });
    connect(SliceLocationSldr, &QSlider::valueChanged, this, [this] { SliceLocationSldrChange(); });
    for (QRadioButton* r : {EWSliceRb, HzSliceRb, NSSliceRb})
        connect(r, &QRadioButton::clicked, this, [this] { UpdateForm(); });
    connect(AddSliceBtn, &QPushButton::clicked, this, [this] { AddSliceBtnClick(); });
}

// The labels give the ends of the slider, so they use the absolute range, while the number of
// decimals follows the range chosen for the colours.
void TIsoOpsFrm::Show_Range_Labels()
{
    const T3DIsoSurface& s = Iso();
    const int d = Decimals_For_Magnitude(s.GRange);
    MinLbl->setText(QString::fromStdString(Formatted(s.Abs_GMin, d)));
    MaxLbl->setText(QString::fromStdString(Formatted(s.Abs_GMax, d)));
}

void TIsoOpsFrm::Init()
{
    T3DIsoSurface& s = Iso();
    // Stays false until loading is done, so that a focus change or a late slider release cannot
    // apply half-loaded controls to the item.
    FormVisible = false;
    Init_Scheme();
    const TGL_Capabilities& gl = GL_Capabilities();
    OutlineWidthEd->setRange(0.1, std::max(0.1, double(gl.Line_Width_High > 0 ? gl.Line_Width_High : 10)));
    const int d = Axis_Label_Decimals(s.GMin, s.GMax, 9);
    Set_Number(IntervalEd, s.ContourInterval(), 9);
    Set_Number(GMinEd, s.GMin, d);
    Set_Number(GMaxEd, s.GMax, d);
    // With minimum and maximum practically equal there is no level to choose, so the whole group
    // is disabled.
    if (Near_Zero(s.GMax - s.GMin, 1e-7)) {
        FilterGb->setEnabled(false);
    } else {
        FilterGb->setEnabled(true);
        // Set_Number keeps LevelEdChange from running, so the slider has to be placed explicitly
        // and slider_value set by hand below.
        Set_Number(LevelEd, s.IsoLevel(), 9);
        Place_Level_Slider(s.IsoLevel());
    }
    slider_value = s.IsoLevel();
    Show_Range_Labels();
    OutlineCb->setChecked(s.Outline);
    OutlineColorBtn->SetColor(s.OutlineColor);
    OutlineWidthEd->setValue(s.OutlineWidth);
    UpdateForm();
    FormVisible = true;
    // Cleared last, after every control is loaded, so that only later edits count as changes.
    GMinGMaxChanged = IsoLevelChanged = ContourIntervalChanged = false;
}

void TIsoOpsFrm::UpdateForm()
{
    if (!Data) return;
    T3DIsoSurface& s = Iso();
    const int d = Axis_Label_Decimals(s.GMin, s.GMax, 9);
    const bool solid = Solid_Chosen(), continuous = Continuous_Chosen();
    SolidColorBtn->setVisible(solid);
    ColorOpsBtn->setVisible(continuous);
    Color_Range_Group_Box->setVisible(continuous);
    if (continuous) {
        // Apply stores the type held in Scheme, so it is kept in step with the combo here:
        // Continuous brings back the last continuous scheme, and Solid is set at the end. With no
        // selection Scheme keeps the type it was loaded with.
        Scheme.color_scheme = last_color_scheme;
        ColorOpsBtn->setText(QString::fromStdString(Scheme.Options_Caption()));
    }
    Thickness_Panel->setVisible(StyleCmb->currentIndex() == dsWireFrame);
    IntervalEd->setVisible(CapStyleCmb->currentIndex() == csContoured || IsoStyleCmb->currentIndex() == isContoured);
    const char* axis = EWSliceRb->isChecked() ? "x" : NSSliceRb->isChecked() ? "y" : "z";
    LocationLbl->setText(QString("Location (") + axis + ")");
    Show_Volume(d);
    if (solid) Scheme.color_scheme = gcSolid;
}

void TIsoOpsFrm::LevelEdChange()
{
    IsoLevelChanged = true;
    double v = 0;
    // Half-typed text such as "-" is not a number and leaves the slider alone. A level within 1e-7
    // of the last one is skipped too, which ends the exchange between the edit and the slider.
    if (!Data || !Read_Number(LevelEd, v) || Near_Zero(v - slider_value, 1e-7)) return;
    // The slider value the edit now stands for, so that typing back an earlier level moves it.
    slider_value = v;
    Place_Level_Slider(v);
}

// Typing only moves the slider; the level reaches the model here, when the edit loses the focus.
// Nothing is applied while the form is loading or closing.
void TIsoOpsFrm::LevelEdExit()
{
    LevelEdChange();
    if (!FormVisible || !IsoLevelChanged || Closing) return;
    try {
        Apply();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    UpdateForm();
    IsoLevelChanged = false;
}

void TIsoOpsFrm::SliceLocationSldrChange() { UpdateForm(); }

void TIsoOpsFrm::AddSliceBtnClick()
{
    // The slices of a model are added by the solid model dialog's routine.
    Message_Dlg("Adding a slice to a solid model is not built yet", mtError, {mbOK});
}

bool TIsoOpsFrm::Apply()
{
    T3DIsoSurface& s = Iso();
    // The choice in the combos counts here, not the item's styles. These checks come before the
    // first write to the item, so a refused interval leaves it unchanged.
    const bool contoured = CapStyleCmb->currentIndex() == csContoured || IsoStyleCmb->currentIndex() == isContoured;
    if (contoured) {
        double i = 0;
        const double level = Number(LevelEd, s.IsoLevel()), top = Number(GMaxEd, s.GMax);
        const double largest = std::numeric_limits<double>::max();
        // The isfinite test is needed because "inf" and "nan" are read as numbers.
        if (!Read_Number(IntervalEd, i) || !std::isfinite(i) || i <= 0) {
            Warn("The contour interval must be a finite number greater than zero.", IntervalEd);
            return false;
        }
        // Tests whether adding the interval would overflow, by a subtraction that cannot overflow
        // itself. With level and interval both 1e308, largest - level is about 0.8e308, so the
        // interval is refused. For a level of zero or less the sum cannot exceed the largest
        // double.
        if ((level > 0 && i > largest - level) || (top > 0 && i > largest - top)) {
            Warn("The contour interval is too large for this value range.", IntervalEd);
            return false;
        }
        // An interval can be lost in rounding: near 1e6 neighbouring doubles lie about 1.2e-10
        // apart, so adding 1e-11 gives the same number and a step by it would not advance. The
        // negated comparison also refuses a level that is NaN.
        if (!(level + i > level) || !(top + i > top)) {
            Warn("The contour interval is too small for this value range.", IntervalEd);
            return false;
        }
    }
    TCursor_Wait wait;
    // From here on rebuild collects whether a stored change calls for new colours; changes to line
    // width or outline need only the redraw at the end.
    bool rebuild = Scheme.Store(s.Scheme.Type, s.MinColor, s.Scheme.Mid, s.MaxColor, s.Scheme.Cycles,
                                s.Scheme.TableName, {gcColorTable, gcLithTable, gcStratTable});
    // Store_Fill_Color must stay the first operand: the fill is then stored under any scheme,
    // while it forces a rebuild only when the solid scheme shows it.
    if (Store_Fill_Color(SolidColorBtn->Color(), s.Scheme.Fill) && s.Scheme.Type == gcSolid) rebuild = true;
    // A combo without a selection has index -1; it is taken as the first entry instead of being
    // cast to a value outside the enumeration.
    const auto cap = static_cast<TCapStyle>(std::max(0, CapStyleCmb->currentIndex()));
    const auto iso = static_cast<TIsoStyle>(std::max(0, IsoStyleCmb->currentIndex()));
    if (cap != s.FCapStyle) s.FCapStyle = cap, rebuild = true;
    if (iso != s.FIsoStyle) s.FIsoStyle = iso, rebuild = true;
    if (s.FIsoStyle == isContoured || s.FCapStyle == csContoured) {
        double i = s.ContourInterval();
        // i starts as the present interval. The flag is cleared only when an interval is stored,
        // so one typed while nothing is contoured stays pending.
        if (Read_Number(IntervalEd, i) && (ContourIntervalChanged || i != s.ContourInterval())) {
            s.SetContourInterval(i);
            rebuild = true;
            ContourIntervalChanged = false;
        }
    }
    const auto style = static_cast<TDrawStyle>(std::max(0, StyleCmb->currentIndex()));
    if (style != s.FDrawStyle) s.FDrawStyle = style, rebuild = true;
    s.LineWidth = static_cast<float>(LineWdSpEd->value());
    // A new opacity recolours the item by itself.
    s.SetTransparency(TranspSpEd->value() / 100.0);
    // Equal limits are refused as well. An unreadable edit is compared by the item's present
    // limit.
    if (Number(GMinEd, s.GMin) >= Number(GMaxEd, s.GMax)) {
        Warn("The minimum value must be less than the maximum value.", GMinEd);
        return false;
    }
    s.Outline = OutlineCb->isChecked();
    s.OutlineColor = OutlineColorBtn->Color();
    s.OutlineWidth = OutlineWidthEd->value();
    if (IsoLevelChanged) {
        s.SetIsoLevel(Number(LevelEd, s.IsoLevel()));
        // A new level also goes through the recolouring below, even if neither limit was edited.
        GMinGMaxChanged = true;
        IsoLevelChanged = false;
    }
    if (rebuild || GMinGMaxChanged) {
        GMinGMaxChanged = false;
        s.GMin = Number(GMinEd, s.GMin);
        s.GMax = Number(GMaxEd, s.GMax);
        // GRange must follow the new limits before the labels are written, because their decimals
        // are worked out from it, and before the colours are loaded again.
        s.GRange = s.GMax - s.GMin;
        Show_Range_Labels();
        FilterGb->setEnabled(!Near_Zero(s.GMax - s.GMin, 1e-7));
        s.LoadColorTable();
        s.UpdateGridColors();
    }
    Owner.FileModified();
    Owner.Render();
    return true;
}

// ---------------------------------------------------------------- registration

namespace {

// One pointer for the whole program. QPointer turns null by itself when the dialog is deleted, so
// no destructor has to clear it. The reference lets Held_Show put a new dialog in.
QPointer<TMorphModOpsFrm>& Held_Morph_Model_Dialog()
{
    static QPointer<TMorphModOpsFrm> held;
    return held;
}

QPointer<TSolidMorpOpsFrm>& Held_Voxel_Morph_Dialog()
{
    static QPointer<TSolidMorpOpsFrm> held;
    return held;
}

// One player at a time: the open dialog of another morph goes, as its close box would.
template <class T>
void Close_Other(QPointer<T>& held, TZb3DFrm& frame, const TScene_Tree_Node* node)
{
    T* open = held.data();
    // Nothing to close if there is no dialog, if it is already closing, or if it belongs to this
    // very frame and node, in which case it may be shown again.
    if (!open || open->Closing || (&open->Owner == &frame && open->Node == node)) return;
    open->close();
}

// Makes show options whose Create step records each new dialog in its holder. The holder function
// is captured by value, because the lambda is called long after this function has returned.
template <class T>
TShow_Options Held_Show(const char* title, QPointer<T>& (*held)())
{
    TShow_Options how;
    how.Create = [held](TZb3DFrm& f) {
        auto* d = new T(f);
        held() = d;
        return d;
    };
    how.Caption = Caption_With_Node(title);
    return how;
}

}  // namespace

TMorphModOpsFrm* Open_Morph_Model_Dialog()
{
    // A closing dialog can still exist for a while, so a non-null pointer is not enough; such a
    // dialog is reported as none.
    TMorphModOpsFrm* d = Held_Morph_Model_Dialog().data();
    return d && !d->Closing ? d : nullptr;
}

TSolidMorpOpsFrm* Open_Voxel_Morph_Dialog()
{
    TSolidMorpOpsFrm* d = Held_Voxel_Morph_Dialog().data();
    return d && !d->Closing ? d : nullptr;
}

// Binds each dialog to the name under which it is requested. The iso-surface dialog is registered
// directly, while the morph dialogs are wrapped so that an open one for another item closes first.
void Register_Iso_Dialogs()
{
    TShow_Options iso;
    iso.Create = [](TZb3DFrm& f) { return new TIsoOpsFrm(f); };
    iso.Caption = Caption_With_Node("IsoSurface Options");
    Register_Item_Dialog("Show_Iso_Options", Dock_Show_Procedure(iso));

    const auto morph = Dock_Show_Procedure(Held_Show<TMorphModOpsFrm>("Model Morphing Options", Held_Morph_Model_Dialog));
    // The show procedure is captured by copy, since the local variable ends with this function.
    // The old dialog closes before the new one is created, because creation overwrites the held
    // pointer. A view that is not a TZb3DFrm skips only the closing step.
    Register_Item_Dialog("Show_Morph_Model_Options", [morph](TZb3D_View& view, TScene_Tree_Node* node) {
        if (auto* f = dynamic_cast<TZb3DFrm*>(&view)) Close_Other(Held_Morph_Model_Dialog(), *f, node);
        morph(view, node);
    });
    const auto voxel =
        Dock_Show_Procedure(Held_Show<TSolidMorpOpsFrm>("Solid Model Morphing Options", Held_Voxel_Morph_Dialog));
    Register_Item_Dialog("Show_Voxel_Morph_Options", [voxel](TZb3D_View& view, TScene_Tree_Node* node) {
        if (auto* f = dynamic_cast<TZb3DFrm*>(&view)) Close_Other(Held_Voxel_Morph_Dialog(), *f, node);
        voxel(view, node);
    });
}
