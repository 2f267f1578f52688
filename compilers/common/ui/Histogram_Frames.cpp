/*
 * Builds six option pages for histogram drawing and ties their controls to stored settings. The
 * constructors create and lay out controls without reading settings; Process then fills them,
 * either by direct reads or by handing key and control to MM. What is read directly (aspect,
 * colour scheme, table name, scale type) goes back through a Save override, which runs the base
 * Save first; pages that go wholly through MM have no override. Two pages use their tabs as radio
 * buttons: a press reaches PC1MouseDown, which works on the index that Save later writes.
 * Register_Histogram_Frames supplies the factories that create the pages.
 */
#include "compilers/common/ui/Histogram_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Frame_Controls.h"
#include "compilers/common/Color_Table_Preview.h"
#include "database/IniSelectionForm.h"
#include "datasheet/MiscTables.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Help_Panels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Settings section shared by the reads, writes and MM calls of five of the pages; the layout page
// uses its own section instead.
const std::string Histogram = "HISTOGRAM";
// The one command for which the layout page shows and binds its per-row count.
constexpr int Multi_Histogram_Command = 486;

// Separate from Named because the colour button is constructed directly here; the object name is
// set by hand so that the button can still be found by it.
TvnColorButton* Named_Color(QWidget* Parent, const char* Name)
{
    auto* c = new TvnColorButton(Parent);
    c->setObjectName(Name);
    return c;
}

// The fixed size gives the line-style pictures one common cell, so the grid columns that hold them
// don't shift with the style drawn inside.
TImage* Named_LType(QWidget* Parent, const char* Name)
{
    auto* i = Named<TImage>(Parent, Name);
    i->setFixedSize(100, 20);
    return i;
}

// A row of a caption and its control.
void Row(QGridLayout* g, int r, QWidget* Parent, const char* Caption, QWidget* Control, QWidget* Extra = nullptr)
{
    // Column 0 takes the caption, 1 the control and 2 the optional extra. Callers choose r
    // themselves, so two calls with the same r on one grid would put their widgets in the same
    // cells.
    g->addWidget(new QLabel(Caption, Parent), r, 0);
    g->addWidget(Control, r, 1);
    if (Extra) g->addWidget(Extra, r, 2);
}

// Process of the radio-tab frames: every page a radio tab, the tab of Index marked.
void Mark_Radio_Tabs(TElTabSheet* const* Sheets, int Count, int Index)
{
    // Passing i == Index for every sheet also clears the earlier mark, so at most one tab is
    // marked. With Index 7 and Count 5 the comparison holds for no sheet and all marks are
    // cleared.
    for (int i = 0; i < Count; ++i) Set_Tab_Radio(Sheets[i], i == Index);
}

}  // namespace

// ---- aspect ----

THisto_Aspect_Frame::THisto_Aspect_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* row = new QHBoxLayout(this);
    Fixed_Size = Named<TCheckBox>(this, "Fixed_Size", "Fixed Aspect (Width:Height Ratio):");
    Ratio = Named_Float_Edit(this, "Ratio", 3);
    row->addWidget(Fixed_Size);
    row->addWidget(Ratio);
    row->addStretch(1);
}

// Reads both keys directly instead of through MM, which is why this class needs its own Save.
// Missing keys give an unchecked box and a ratio of 0.
void THisto_Aspect_Frame::Process()
{
    Fixed_Size->setChecked(Read_Opt_Bool(Histogram, "FIXED_SIZE_RATIO", false));
    Ratio->SetAsFloat(Read_Opt_Float(Histogram, "WIDTH_HEIGHT_RATIO", 0));
}

void THisto_Aspect_Frame::Save()
{
    // The base Save has to be called explicitly, since this override replaces it. The ratio is
    // then written whether or not the box is checked, so switching the fixed aspect off doesn't
    // lose the number.
    TBase_Frame::Save();
    Write_Opt_Bool(Kvcl_List, Histogram, "FIXED_SIZE_RATIO", Fixed_Size->isChecked());
    Write_Opt_Variant(Kvcl_List, Histogram, "WIDTH_HEIGHT_RATIO", Ratio->AsFloat());
}

// ---- bin colours ----

THisto_Bin_Color_Frame::THisto_Bin_Color_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    PC1->setTabPosition(QTabWidget::West);
    l->addWidget(PC1);
    const char* captions[5] = {"Monochrome", "Discrete", "Hot\u2192Cold\u2192Hot", "Cold\u2192Hot", "Table-Based"};
    // All five sheets must exist before Process, which passes the whole array to Mark_Radio_Tabs.
    // Only sheets 0, 1 and 4 get controls below; 2 and 3 get just a help picture, added in
    // Process.
    for (int i = 0; i < 5; ++i) Sheets[i] = new TElTabSheet(PC1, captions[i]);
    {
        auto* g = new QGridLayout(Sheets[0]);
        Monochrome = Named_Color(Sheets[0], "Monochrome_Color");
        Row(g, 0, Sheets[0], "Color:", Monochrome);
        g->setRowStretch(1, 1);
    }
    {
        auto* g = new QGridLayout(Sheets[1]);
        Background = Named_Color(Sheets[1], "Background_Color");
        Slight = Named_Color(Sheets[1], "Slight_Color");
        Moderate = Named_Color(Sheets[1], "Moderate_Color");
        Strong = Named_Color(Sheets[1], "Strong_Color");
        Row(g, 0, Sheets[1], "Background:", Background);
        Row(g, 1, Sheets[1], "Slightly Anomalous:", Slight);
        Row(g, 2, Sheets[1], "Moderately Anomalous", Moderate);
        Row(g, 3, Sheets[1], "Strongly Anomalous:", Strong);
        // Row 4 holds no widget and takes up the spare height, which keeps the four colour rows
        // together at the top of the page.
        g->setRowStretch(4, 1);
    }
    {
        auto* g = new QVBoxLayout(Sheets[4]);
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel("Custom Color Table", Sheets[4]));
        Table_Label = Named<TLabel>(Sheets[4], "Table_Label");
        top->addWidget(Table_Label, 1);
        Edit_Button = Named<QPushButton>(Sheets[4], "Edit_Button", "&Edit");
        top->addWidget(Edit_Button);
        g->addLayout(top);
        Custom_PaintBox = Named<TImage>(Sheets[4], "Custom_PaintBox");
        // The preview is painted into this control's picture, so its size is fixed here rather
        // than left to the layout.
        Custom_PaintBox->setFixedSize(300, 30);
        g->addWidget(Custom_PaintBox);
        g->addStretch(1);
    }
    // The press is taken from the tab bar itself, because choosing a scheme is a separate act from
    // turning to a page: the page control knows its active page, while Color_Scheme holds the
    // choice that is saved.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1MouseDown(X, Y); };
    connect(Edit_Button, &QPushButton::clicked, this, [this] { Edit_Click(); });
}

// Loads the scheme first, since the tab marks and the active page both depend on it, and the table
// last, since the preview needs name and colours together. It may run again on the same frame:
// settings are re-read each time, while the pictures are added only once.
void THisto_Bin_Color_Frame::Process()
{
    Color_Scheme = Read_Opt_Int(Histogram, "COLOR_SCHEME", 0);
    Mark_Radio_Tabs(Sheets.data(), 5, Color_Scheme);
    MM->Color(Histogram, "MONOCHROME_COLOR", Monochrome);
    MM->Color(Histogram, "BACKGROUND_COLOR", Background);
    MM->Color(Histogram, "SLIGHT_COLOR", Slight);
    MM->Color(Histogram, "MODERATE_COLOR", Moderate);
    MM->Color(Histogram, "STRONG_COLOR", Strong);
    Table_Name = Read_Opt_String(Histogram, "COLORFILL_TABLE", "");
    Table_Label->setText(QString::fromStdString(Table_Name));
    Colors = Load_MinMaxColor_Table(Table_Name, false);
    // Without this flag each further Process would add another picture panel to every sheet.
    if (!fPictures_Loaded) {
        fPictures_Loaded = true;
        const char* pictures[5] = {"HISTO_MONOCHROME_01", "HISTO_DISCRETE_01", "HISTO_CONTINUOUS_01",
                                   "HISTO_COLD_TO_HOT_01", "HISTO_TABLE_BASED_01"};
        for (int i = 0; i < 5; ++i) Add_Help_Image_Panel(pictures[i], Sheets[i], false);
    }
    Style_Page_Control(PC1);
    // std::array doesn't check its index, so a stored scheme outside 0 to 4 must not reach Sheets.
    // Such a value, 5 for example, leaves the active page as it is.
    if (Color_Scheme >= 0 && Color_Scheme < 5) PC1->SetActivePage(Sheets[Color_Scheme]);
    Custom_PaintBox_Paint();
}

// Writes only the two values kept in members; the five colours were handed to MM in Process and
// aren't written here. The table name is the same one Edit_Click has already stored, so writing it
// again changes nothing after an edit.
void THisto_Bin_Color_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, Histogram, "COLOR_SCHEME", Color_Scheme);
    Write_Opt_String(Kvcl_List, Histogram, "COLORFILL_TABLE", Table_Name);
}

void THisto_Bin_Color_Frame::PC1MouseDown(int X, int Y)
{
    // Tries the press against every tab, passing along the index that tab stands for. Color_Scheme
    // is assigned nowhere else but in Process, so this call is where a user's choice gets into it.
    // For a press on the "Discrete" tab the matching pass is i = 1.
    for (int i = 0; i < 5; ++i) Select_Radio_Tab_At(X, Y, Sheets[i], Color_Scheme, i);
}

void THisto_Bin_Color_Frame::Edit_Click()
{
    // The picker works on a copy, so leaving it without a choice returns with Table_Name, the
    // label, the stored key and the preview all untouched.
    std::string name = Table_Name;
    if (!Run_Pick_Table_From_List("Color Table", name, mttMinMaxColor)) return;
    // The name is written at once, changed or not, as the picker closes.
    Table_Name = name;
    // Label, stored key, colours and preview are brought up to date together. Colors must be
    // reloaded before the paint, or the preview would show the old table's colours under the new
    // name.
    Table_Label->setText(QString::fromStdString(Table_Name));
    Write_Opt_String(Kvcl_List, Histogram, "COLORFILL_TABLE", Table_Name);
    Colors = Load_MinMaxColor_Table(Table_Name, false);
    Custom_PaintBox_Paint();
}

// Expects Table_Name and Colors to belong together; both callers reload Colors from the name
// before coming here. The drawing goes into the stored picture, so update() is needed to get the
// changed picture onto the screen.
void THisto_Bin_Color_Frame::Custom_PaintBox_Paint()
{
    Paint_Color_Table_Preview(Custom_PaintBox->Picture(), Table_Name, Colors);
    Custom_PaintBox->update();
}

// ---- bin size ----

THisto_Bin_Size_Frame::THisto_Bin_Size_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    PC1->setTabPosition(QTabWidget::West);
    l->addWidget(PC1);
    const char* captions[3] = {"Linear", "Logarithmic", "Custom"};
    for (int i = 0; i < 3; ++i) Sheets[i] = new TElTabSheet(PC1, captions[i]);
    // The linear and logarithmic pages share this layout: k indexes the control arrays and selects
    // the name prefix, and the pages differ only in the check box at the bottom. Both radio
    // buttons are children of the group g, which keeps the pair of one page apart from the pair of
    // the other.
    for (int k = 0; k < 2; ++k) {
        TElTabSheet* s = Sheets[k];
        const std::string p = k == 0 ? "Linear_" : "Logarithmic_";
        auto* v = new QVBoxLayout(s);
        auto* g = Named_Group(s, (p + "Bin_Width").c_str(), "Bin Width");
        auto* grid = new QGridLayout;
        Automatic[k] = Named<TRadioButton>(g, (p + "Automatic").c_str(), "Automatic:  Standard Deviation / ");
        Manual[k] = Named<TRadioButton>(g, (p + "Manual").c_str(), "Manual: ");
        Divisor[k] = Named_Spin(g, (p + "Divisor").c_str(), 1, 50);
        Manual_Width[k] = Named_Float_Edit(g, (p + "Manual_Width").c_str(), 8);
        grid->addWidget(Automatic[k], 0, 0);
        grid->addWidget(Divisor[k], 0, 1);
        grid->addWidget(Manual[k], 1, 0);
        grid->addWidget(Manual_Width[k], 1, 1);
        // The cast is unchecked, so it relies on Named_Group giving the box a QVBoxLayout. Adding
        // the grid to that layout is necessary because a Qt widget can hold only one top-level
        // layout.
        static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
        v->addWidget(g);
        if (k == 0) {
            Confirm_Range = Named<TCheckBox>(s, "Confirm_Range", "Confirm Range");
            v->addWidget(Confirm_Range);
        } else {
            Sci_Notation = Named<TCheckBox>(s, "Sci_Notation", "Use Scientific Notation When Labeling Horizontal Axis");
            v->addWidget(Sci_Notation);
        }
        v->addStretch(1);
    }
    {
        auto* g = new QGridLayout(Sheets[2]);
        g->addWidget(new QLabel("  Bin #  ", Sheets[2]), 0, 0);
        g->addWidget(new QLabel("       Minimum       ", Sheets[2]), 0, 1);
        g->addWidget(new QLabel("       Maximum       ", Sheets[2]), 0, 2);
        // Row 0 holds the headings, so bin i sits in grid row i + 1. Names are numbered from 1
        // with two digits: i = 0 gives "Bin01", "Bin01_Min" and "Bin01_Max", and i = 9 gives
        // "Bin10". The longest, five characters and the terminator, fits the 16-byte buffer.
        for (int i = 0; i < 10; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Bin%02d", i + 1);
            const std::string n = name;
            Bins[i] = Named<TCheckBox>(Sheets[2], n.c_str(), (std::string("#") += std::to_string(i + 1)).c_str());
            Bin_Min[i] = Named_Float_Edit(Sheets[2], (n + "_Min").c_str(), 8);
            Bin_Max[i] = Named_Float_Edit(Sheets[2], (n + "_Max").c_str(), 8);
            g->addWidget(Bins[i], i + 1, 0);
            g->addWidget(Bin_Min[i], i + 1, 1);
            g->addWidget(Bin_Max[i], i + 1, 2);
        }
        g->setRowStretch(11, 1);
    }
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1MouseDown(X, Y); };
}

// Fills all three pages whatever the stored scale type, so the settings of the scales not in use
// stay visible and editable.
void THisto_Bin_Size_Frame::Process()
{
    Scale_Type = Read_Opt_Int(Histogram, "X_SCALE_TYPE", 0);
    Mark_Radio_Tabs(Sheets.data(), 3, Scale_Type);
    for (int k = 0; k < 2; ++k) {
        // Setting keys use an upper-case prefix, unlike the object names in the constructor: k = 1
        // gives "LOGARITHMIC_DIVISOR" for the control named "Logarithmic_Divisor". The divisor
        // limits 1 and 50 appear in both places and have to be changed together.
        const std::string p = k == 0 ? "LINEAR_" : "LOGARITHMIC_";
        MM->BChoice(Histogram, p + "AUTOMATIC", Automatic[k], Manual[k]);
        MM->IntSpin(Histogram, p + "DIVISOR", Divisor[k], 1, 50, 1);
        MM->Real(Histogram, p + "MANUAL_WIDTH", Manual_Width[k], 8);
        if (k == 0) MM->Checkbox(Histogram, "CONFIRM_RANGE", Confirm_Range);
        else MM->Checkbox(Histogram, "LOGARITHMIC_SCINOT", Sci_Notation);
    }
    // Builds the keys as the constructor builds the names, so i = 2 binds "BIN03", "BIN03_MIN" and
    // "BIN03_MAX". The zero padding is part of the key; dropping it would leave values stored for
    // bins 1 to 9 unread.
    for (int i = 0; i < 10; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "BIN%02d", i + 1);
        MM->Checkbox(Histogram, key, Bins[i]);
        MM->Real(Histogram, std::string(key) + "_MIN", Bin_Min[i], 8);
        MM->Real(Histogram, std::string(key) + "_MAX", Bin_Max[i], 8);
    }
    // The custom page gets no picture. As on the colour page, the flag prevents a second set of
    // panels when Process runs again.
    if (!fPictures_Loaded) {
        fPictures_Loaded = true;
        Add_Help_Image_Panel("HISTO_LINEAR_01", Sheets[0], false);
        Add_Help_Image_Panel("HISTO_LOGARITHMIC_01", Sheets[1], false);
    }
    // A stored type outside 0 to 2 marks no tab and opens no page. Scale_Type still holds it, so
    // Save writes the same value back unless a tab press has changed it.
    if (Scale_Type >= 0 && Scale_Type < 3) PC1->SetActivePage(Sheets[Scale_Type]);
    Style_Page_Control(PC1);
}

void THisto_Bin_Size_Frame::Save()
{
    TBase_Frame::Save();
    // The scale type lives in a member and not in a control bound through MM, so it must be
    // written here; the widths, divisors and bins need no line of their own.
    Write_Opt_Int(Kvcl_List, Histogram, "X_SCALE_TYPE", Scale_Type);
}

void THisto_Bin_Size_Frame::PC1MouseDown(int X, int Y)
{
    // Same scheme as on the colour page: the index of the pressed tab is the code stored in
    // X_SCALE_TYPE, so the order of Sheets can't change without changing the meaning of stored
    // settings.
    for (int i = 0; i < 3; ++i) Select_Radio_Tab_At(X, Y, Sheets[i], Scale_Type, i);
}

// ---- annotation ----

THistogram_Annotation_Frame::THistogram_Annotation_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // The upper grid holds statistics, axis labels and Y scaling, one topic to a row; the
    // threshold lines get a group with a grid of its own, because their six columns would not line
    // up with the three above.
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    Plot_Statistics = Named<TCheckBox>(this, "Plot_Statistics", "Plot Statistics");
    Statistics_Font = Named<TBitBtn>(this, "Statistics_Font", "Font2D");
    Verbose = Named<TCheckBox>(this, "Verbose", "Verbose");
    g->addWidget(Plot_Statistics, 0, 0);
    g->addWidget(Statistics_Font, 0, 1);
    g->addWidget(Verbose, 0, 2);
    Plot_X_Labels = Named<TCheckBox>(this, "Plot_X_Labels", "Plot X-Axis Labels");
    X_Font = Named<TBitBtn>(this, "X_Font", "Font2D");
    g->addWidget(Plot_X_Labels, 1, 0);
    g->addWidget(X_Font, 1, 1);
    Plot_Y_Labels = Named<TCheckBox>(this, "Plot_Y_Labels", "Plot Y-Axis Labels");
    Y_Font = Named<TBitBtn>(this, "Y_Font", "Font2D");
    Plot_Percentages = Named<TCheckBox>(this, "Plot_Percentages", "Plot as Percentages");
    g->addWidget(Plot_Y_Labels, 2, 0);
    g->addWidget(Y_Font, 2, 1);
    g->addWidget(Plot_Percentages, 2, 2);
    g->addWidget(new QLabel("Y-Axis Scaling:", this), 3, 0);
    Auto_Y = Named<TRadioButton>(this, "Auto_Y", "Automatic");
    Manual_Y = Named<TRadioButton>(this, "Manual_Y", "Manual");
    g->addWidget(Auto_Y, 3, 1);
    g->addWidget(Manual_Y, 3, 2);
    Y_Max_Label = Named<TLabel>(this, "Y_Max_Label", "Y-Maximum:");
    Y_Max = Named_Float_Edit(this, "Y_Max", 8);
    g->addWidget(Y_Max_Label, 4, 1);
    g->addWidget(Y_Max, 4, 2);
    v->addLayout(g);

    auto* t = Named_Group(this, "Threshold_Group", "Vertical Threshold Lines");
    auto* tg = new QGridLayout;
    const char* heads[5] = {"Magnitude", "Font", "Line Style", "Caption", "Opaque"};
    // The headings start at column 1, since column 0 belongs to the "#1" and "#2" check boxes; its
    // free top cell later takes the help button.
    for (int c = 0; c < 5; ++c) tg->addWidget(new QLabel(heads[c], t), 0, c + 1);
    for (int k = 0; k < 2; ++k) {
        // One pass builds one threshold line in grid row k + 1, below the headings. The order of
        // row[] has to match heads: for c = 1 the magnitude goes under heads[0], "Magnitude".
        const std::string p = std::string("Threshold_") += std::to_string(k + 1);
        Plot_Threshold[k] = Named<TCheckBox>(t, (p + "_Plot").c_str(), k == 0 ? "#1" : "#2");
        Magnitude[k] = Named_Float_Edit(t, (p + "_Magnitude").c_str(), 8);
        Threshold_Font[k] = Named<TBitBtn>(t, (p + "_Font").c_str(), "Font2D");
        Threshold_Style[k] = Named_LType(t, (p + "_Style").c_str());
        Threshold_Style[k]->setToolTip("Grid Line Style / Color");
        Caption[k] = Named<TEdit>(t, (p + "_Caption").c_str());
        Opaque[k] = Named<TCheckBox>(t, (p + "_Opaque").c_str());
        QWidget* row[6] = {Plot_Threshold[k], Magnitude[k], Threshold_Font[k], Threshold_Style[k], Caption[k], Opaque[k]};
        for (int c = 0; c < 6; ++c) tg->addWidget(row[c], k + 1, c);
    }
    Threshold_Help = Named<QToolButton>(t, "Threshold_Help");
    Threshold_Help->setText("?");
    tg->addWidget(Threshold_Help, 0, 0);
    static_cast<QVBoxLayout*>(t->layout())->addLayout(tg);
    v->addWidget(t);
    v->addStretch(1);

    // Only buttons that other controls depend on are listed; Verbose, Plot_Percentages and Opaque
    // switch nothing else. The casts give the braced list a single element type, which check boxes
    // and radio buttons would otherwise not share. A new option with dependent controls needs an
    // entry here as well as a line in Update_Frame.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Plot_Statistics), static_cast<QAbstractButton*>(Plot_X_Labels),
                               static_cast<QAbstractButton*>(Plot_Y_Labels), static_cast<QAbstractButton*>(Auto_Y),
                               static_cast<QAbstractButton*>(Manual_Y), static_cast<QAbstractButton*>(Plot_Threshold[0]),
                               static_cast<QAbstractButton*>(Plot_Threshold[1])})
        connect(b, &QAbstractButton::clicked, this, [this] { Update_Frame(); });
    connect(Threshold_Help, &QToolButton::clicked, this, [this] { Help_Click(); });
}

void THistogram_Annotation_Frame::Process()
{
    MM->Checkbox(Histogram, "PLOT_STATISTICS", Plot_Statistics);
    MM->Font2DX(Histogram, "STATISTICS_FONT", Statistics_Font);
    MM->Checkbox(Histogram, "VERBOSE_STATISTICS", Verbose);
    MM->Checkbox(Histogram, "PLOT_X_AXIS_LABELS", Plot_X_Labels);
    MM->Font2DX(Histogram, "X_AXIS_FONT", X_Font);
    MM->Checkbox(Histogram, "PLOT_Y_AXIS_LABELS", Plot_Y_Labels);
    MM->Font2DX(Histogram, "Y_AXIS_FONT", Y_Font);
    MM->Checkbox(Histogram, "PLOT_PERCENTAGES", Plot_Percentages);
    MM->BChoice(Histogram, "AUTO_Y_SCALE", Auto_Y, Manual_Y);
    MM->Real(Histogram, "MANUAL_Y_SCALE", Y_Max, 8);
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        MM->Checkbox(Histogram, "PLOT_THRESHOLD_" + n, Plot_Threshold[k]);
        MM->Real(Histogram, "THRESHOLD_" + n, Magnitude[k], 8);
        MM->Font2DX(Histogram, "THRESHOLD_" + n + "_FONT", Threshold_Font[k]);
        MM->LineStyle(Histogram, "THRESHOLD_" + n + "_STYLE", Threshold_Style[k]);
        MM->Strng(Histogram, "THRESHOLD_" + n + "_CAPTION", Caption[k]);
        MM->Checkbox(Histogram, "THRESHOLD_" + n + "_OPAQUE", Opaque[k]);
    }
    // Has to come last, after the check boxes have their stored states. Qt emits clicked for user
    // action and not for setChecked, so the connections made in the constructor don't do this work
    // when settings are loaded.
    Update_Frame();
}

// Recomputes every dependent state from the buttons instead of reacting to the one that was
// clicked, so it can be called at any time and in any order. It only enables or disables: a
// switched-off option keeps its font, number or caption, which is there again when the option is
// switched back on.
void THistogram_Annotation_Frame::Update_Frame()
{
    const bool stats = Plot_Statistics->isChecked();
    Statistics_Font->setEnabled(stats);
    Verbose->setEnabled(stats);
    X_Font->setEnabled(Plot_X_Labels->isChecked());
    Y_Font->setEnabled(Plot_Y_Labels->isChecked());
    Plot_Percentages->setEnabled(Plot_Y_Labels->isChecked());
    // Testing Manual_Y alone is enough, because the maximum has a use only with manual scaling;
    // with Auto_Y chosen both the label and the edit are greyed.
    Y_Max_Label->setEnabled(Manual_Y->isChecked());
    Y_Max->setEnabled(Manual_Y->isChecked());
    for (int k = 0; k < 2; ++k) {
        const bool on = Plot_Threshold[k]->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(Magnitude[k]), static_cast<QWidget*>(Threshold_Font[k]),
                           static_cast<QWidget*>(Threshold_Style[k]), static_cast<QWidget*>(Caption[k]),
                           static_cast<QWidget*>(Opaque[k])})
            w->setEnabled(on);
    }
}

// Runs on each click of the button, so the menu is requested then and not prepared in Process.
void THistogram_Annotation_Frame::Help_Click()
{
    Build_Help_Popup(Threshold_Help, {{"Histogram Thresholds", "support/knowledge_base/histogram_thresholds_01.htm"}});
}

// ---- layout ----

THistogram_Layout_Frame::THistogram_Layout_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    // Label and spin edit sit in a panel so that Process can show or hide both with one call.
    Per_Row_Panel = Named<TPanel>(this, "Per_Row_Panel");
    auto* pr = new QHBoxLayout(Per_Row_Panel);
    pr->addWidget(new QLabel("Diagrams Per Row:", Per_Row_Panel));
    Per_Row = Named_Spin(Per_Row_Panel, "Per_Row", 1, 100);
    pr->addWidget(Per_Row);
    v->addWidget(Per_Row_Panel);
    auto* g = new QGridLayout;
    Ratio = Named_Float_Edit(this, "Ratio", 3);
    X_Spacing = Named_Float_Edit(this, "X_Spacing", 3);
    Y_Spacing = Named_Float_Edit(this, "Y_Spacing", 3);
    Row(g, 0, this, "Width/Height Ratio:", Ratio);
    Row(g, 1, this, "X-Spacing (% of Width):", X_Spacing);
    Row(g, 2, this, "Y-Spacing (% of Height):", Y_Spacing);
    v->addLayout(g);
    v->addStretch(1);
}

void THistogram_Layout_Frame::Process()
{
    const std::string Multi = "MULTIHIST";
    // Command must already be set when Process runs, as it decides whether the panel appears.
    // isHidden is asked rather than isVisible, because Qt reports a child as not visible until its
    // parents are shown, which would skip the binding on a page still being prepared. For other
    // commands DIAGRAMS_PER_ROW is left alone.
    Per_Row_Panel->setVisible(Command == Multi_Histogram_Command);
    if (!Per_Row_Panel->isHidden()) MM->IntSpin(Multi, "DIAGRAMS_PER_ROW", Per_Row, 1, 100, 1);
    MM->Real(Multi, "WIDTH_HEIGHT_RATIO", Ratio, 3);
    MM->Real(Multi, "X_SPACING", X_Spacing, 3);
    MM->Real(Multi, "Y_SPACING", Y_Spacing, 3);
}

// ---- legend ----

THisto_Legend_Frame::THisto_Legend_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The four measures fill rows 0 to 3 in the same order as Process binds them, and both places
    // use 4 as the edits' number argument; keep the two in step.
    Width = Named_Float_Edit(this, "Width", 4);
    X_Offset = Named_Float_Edit(this, "X_Offset", 4);
    Height = Named_Float_Edit(this, "Height", 4);
    Y_Offset = Named_Float_Edit(this, "Y_Offset", 4);
    Row(g, 0, this, "Width:", Width);
    Row(g, 1, this, "Horizontal (X) Offset:", X_Offset);
    Row(g, 2, this, "Height:", Height);
    Row(g, 3, this, "Vertical (Y) Offset:", Y_Offset);
    Plot_Title = Named<TCheckBox>(this, "Plot_Title", "Plot Legend Title:");
    Title = Named<TEdit>(this, "Title");
    Title_Color = Named_Color(this, "Title_Color");
    g->addWidget(Plot_Title, 4, 0);
    g->addWidget(Title, 4, 1);
    g->addWidget(Title_Color, 4, 2);
    Plot_Border = Named<TCheckBox>(this, "Plot_Border", "Plot Border");
    Border_LType = Named_LType(this, "Border_LType");
    g->addWidget(Plot_Border, 5, 0);
    g->addWidget(Border_LType, 5, 1);
    Hor_Dividers = Named<TCheckBox>(this, "Hor_Dividers", "Plot Horizontal Dividers");
    Hor_LType = Named_LType(this, "Hor_LType");
    g->addWidget(Hor_Dividers, 6, 0);
    g->addWidget(Hor_LType, 6, 1);
    Vert_Divider = Named<TCheckBox>(this, "Vert_Divider", "Plot Vertical Divider");
    Vert_LType = Named_LType(this, "Vert_LType");
    g->addWidget(Vert_Divider, 7, 0);
    g->addWidget(Vert_LType, 7, 1);
    // Heads column 4, where rows 9 and 10 put the text colours; the title colour sits apart in
    // column 2 of its own row.
    g->addWidget(new QLabel("Color", this), 8, 4);
    const char* just[3] = {"Left", "Center", "Right"};
    for (int k = 0; k < 2; ++k) {
        // A reference, so the buttons made below land in the member array and not in a copy.
        auto& buttons = k == 0 ? Left_Justification : Right_Justification;
        const std::string p = k == 0 ? "Left_" : "Right_";
        // Each trio gets its own parent widget because Qt radio buttons with the same parent
        // exclude one another. Placed directly on the frame, all six would form one set, and
        // "Left" for the left column could not be combined with "Right" for the right one.
        auto* box = new QWidget(this);
        auto* h = new QHBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = Named<TRadioButton>(box, (p + just[i]).c_str(), just[i]);
            h->addWidget(buttons[i]);
        }
        g->addWidget(new QLabel(k == 0 ? "Left Text Column:" : "Right Text Column:", this), 9 + k, 0);
        // The box spans columns 1 to 3, which leaves column 4 free for the colour button of the
        // same row.
        g->addWidget(box, 9 + k, 1, 1, 3);
        (k == 0 ? Left_Color : Right_Color) = Named_Color(this, (p + "Color").c_str());
        g->addWidget(k == 0 ? Left_Color : Right_Color, 9 + k, 4);
    }
    v->addLayout(g);
    v->addStretch(1);
}

// Everything here goes through MM, so no Save override is needed. No control is enabled or
// disabled by another: title, colour and line styles stay editable while their check box is off.
void THisto_Legend_Frame::Process()
{
    MM->Real(Histogram, "LEGEND_WIDTH", Width, 4);
    MM->Real(Histogram, "LEGEND_X_OFFSET", X_Offset, 4);
    MM->Real(Histogram, "LEGEND_HEIGHT", Height, 4);
    MM->Real(Histogram, "LEGEND_Y_OFFSET", Y_Offset, 4);
    MM->Checkbox(Histogram, "LEGEND_PLOT_TITLE", Plot_Title);
    MM->Strng(Histogram, "LEGEND_TITLE", Title);
    MM->Color(Histogram, "LEGEND_TITLE_COLOR", Title_Color);
    MM->Checkbox(Histogram, "LEGEND_PLOT_BORDER", Plot_Border);
    MM->LineStyle(Histogram, "LEGEND_BORDER_LTYPE", Border_LType);
    MM->Checkbox(Histogram, "LEGEND_PLOT_HOR_DIVIDERS", Hor_Dividers);
    MM->LineStyle(Histogram, "LEGEND_HOR_DIVIDER_LTYPE", Hor_LType);
    MM->Checkbox(Histogram, "LEGEND_PLOT_VERT_DIVIDER", Vert_Divider);
    MM->LineStyle(Histogram, "LEGEND_VERT_DIVIDER_LTYPE", Vert_LType);
    // The buttons are passed in the order in which the constructor captions them. The
    // justification and column colour keys carry no LEGEND_ prefix, unlike the others on this
    // page; adding one would make them different keys and lose stored values.
    MM->Choice(Histogram, "LEFT_JUSTIFICATION", {Left_Justification[0], Left_Justification[1], Left_Justification[2]});
    MM->Color(Histogram, "LEFT_COLOR", Left_Color);
    MM->Choice(Histogram, "RIGHT_JUSTIFICATION", {Right_Justification[0], Right_Justification[1], Right_Justification[2]});
    MM->Color(Histogram, "RIGHT_COLOR", Right_Color);
}

// Ties each frame id to a class name and a factory. The lambdas capture nothing and create a new
// frame for the owner they are given; the explicit return type gives all six the same signature,
// where each would otherwise return a pointer to its own class. A new histogram page needs its own
// entry with a distinct id.
void Register_Histogram_Frames()
{
    Register_Frame_Class(F_Histo_Aspect, "THisto_Aspect_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THisto_Aspect_Frame(Owner); });
    Register_Frame_Class(F_Histo_Bin_Color, "THisto_Bin_Color_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THisto_Bin_Color_Frame(Owner); });
    Register_Frame_Class(F_Histo_Bin_Size, "THisto_Bin_Size_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THisto_Bin_Size_Frame(Owner); });
    Register_Frame_Class(F_Histogram_Annotation, "THistogram_Annotation_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THistogram_Annotation_Frame(Owner); });
    Register_Frame_Class(F_Histogram_Layout, "THistogram_Layout_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THistogram_Layout_Frame(Owner); });
    Register_Frame_Class(F_Histo_Legend, "THisto_Legend_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THisto_Legend_Frame(Owner); });
}
