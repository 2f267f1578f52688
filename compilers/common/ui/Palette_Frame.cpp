/*
 * Builds the page that chooses how values become colours and keeps it in step with the script
 * section named by Parameter_1. Tabs on the left serve as radio buttons for the scheme and as
 * check boxes for cutoffs and relief; their state lives in fields such as Color_Scheme and
 * Omit_Lows, which Process reads, the mouse handlers change and Save writes. Other controls are
 * bound to their keys through MM in Process. When the page changes, PC1_OnChange decides which
 * panels on the right apply, while small handlers repaint the colour previews.
 */
#include "compilers/common/ui/Palette_Frame.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Frame_Controls.h"
#include "commands/dmCommand.h"
#include "compilers/common/Color_Table_Preview.h"
#include "compilers/common/Map_Sketches.h"
#include "datasheet/MiscTables.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Help_Panels.h"
#include "symbols/ColorFill.h"
#include "symbols/Symbols_Support.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Ties a tab to the number stored in COLOR_SCHEME. Code and position differ: Direct stands at
// index 4 but has code 12, so a code must not be used as an index.
struct TScheme_Tab {
    int Code;
    const char* Caption;
    const char* Title;
};
// In the order the tabs stand.
const TScheme_Tab Scheme_Tabs[] = {
    {0, "Min→Max", "Color Scheme = Min → Max"},
    {1, "Min→Mid→Max", "Color Scheme = Min → Mid → Max"},
    {2, "Logical", "Color Scheme = Logical (True/False)"},
    {3, "Custom", "Color Scheme = Custom (Table Based)"},
    {12, "Direct", "Color Scheme = Direct (Color Model)"},
    {7, "ZerezIviri", "Color Scheme = ZerezIviriigraphy"},
    {5, "Lithology", "Color Scheme = Lithology"},
    {6, "Stratigraphy", "Color Scheme = Stratigraphy"},
};

// One line of a suggested-ramps list: the ramp over (width - 199) columns, the name beside it,
// a white outline.
class TRamp_Delegate : public QStyledItemDelegate {
public:
    // Three picks the table that the rows refer to, MMM_Ramps when true and MM_Ramps when false.
    // Row numbers go into it without a check, so the list must hold that table's entries in the
    // same order, as Process fills it.
    TRamp_Delegate(bool Three, QObject* Parent) : QStyledItemDelegate(Parent), fThree(Three) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        p->fillRect(r, option.palette.base());
        // The ramp gives up 199 pixels for the name: a row 450 wide gets 251 columns. Rows
        // narrower than 200 still get one column, which keeps the range of the colour table from
        // being empty.
        const int columns = std::max(1, r.width() - 199);
        TColorFill fill;
        TColorfill_Array none;
        const int i = index.row();
        TColor a, b, c;
        if (fThree) {
            const TMMM_Ramp& ramp = MMM_Ramps()[static_cast<std::size_t>(i)];
            a = ramp.Min_Color, b = ramp.Mid_Color, c = ramp.Max_Color;
        } else {
            const TMM_Ramp& ramp = MM_Ramps()[static_cast<std::size_t>(i)];
            // A two-colour ramp has no middle, so white merely fills the argument.
            a = ramp.Min_Color, b = 0xFFFFFF, c = ramp.Max_Color;
        }
        // The table spans 0 to columns, so a pixel offset can be looked up as if it were a data
        // value.
        fill.Create_Color_Table(fThree ? 1 : 0, 0, columns, 1, false, 0, false, 0, false, 0, 0, 0, a, c, a, b, c, 1,
                                "", none);
        // Three-colour ramps are drawn one pixel past the row at top and bottom.
        const int extra = fThree ? 1 : 0;
        for (int x = 0; x < columns; ++x) {
            p->setPen(Sym_QColor(fill.Color(x)));
            p->drawLine(r.left() + x, r.top() - extra, r.left() + x, r.bottom() + extra);
        }
        p->setPen(Qt::black);
        p->drawText(QRect(r.left() + columns + 4, r.top(), r.width() - columns - 4, r.height()),
                    Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        p->setPen(Qt::white);
        p->setBrush(Qt::NoBrush);
        // An outline drawn with drawRect covers one pixel more than the given width and height, so
        // the rectangle is reduced to keep the line inside the row.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }

private:
    bool fThree;
};

// Tabs stand in the order of these calls, so a new sheet has to be created at its intended place.
TElTabSheet* Sheet(TElPageControl* PC, const char* Name, const char* Caption)
{
    auto* s = new TElTabSheet(PC, Caption);
    s->setObjectName(Name);
    return s;
}

TvnColorButton* Color_Button(QWidget* Parent, const char* Name)
{
    auto* b = new TvnColorButton(Parent);
    b->setObjectName(Name);
    b->setMinimumSize(60, 24);
    return b;
}

TImage* Picture(QWidget* Parent, const char* Name, int W, int H)
{
    auto* i = Named<TImage>(Parent, Name);
    i->setFixedSize(W, H);
    return i;
}

}  // namespace

// Creates the controls with their object names and links the handlers; stored values arrive later,
// in Process. Parents own the widgets and layouts in the usual Qt way, so nothing is deleted by
// hand.
TPalette_Frame::TPalette_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Scroll_Box");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    scroll->setWidget(body);
    // The name panel stays outside the scroll area and so remains in view while the body scrolls.
    outer->addWidget(scroll, 1);
    outer->addWidget(Frame_Name_Panel);
    auto* row = new QHBoxLayout(body);

    // Left: the scheme and switch tabs.
    PC1 = Named<TElPageControl>(body, "PC1");
    PC1->setTabPosition(QTabWidget::West);
    // Captions are taken by position, so these eight calls have to follow the order of
    // Scheme_Tabs, as does the list in Scheme_Sheet.
    MM_Sheet = Sheet(PC1, "MM_Sheet", Scheme_Tabs[0].Caption);
    MMM_Sheet = Sheet(PC1, "MMM_Sheet", Scheme_Tabs[1].Caption);
    Logical_Sheet = Sheet(PC1, "Logical_Sheet", Scheme_Tabs[2].Caption);
    Custom_Sheet = Sheet(PC1, "Custom_Sheet", Scheme_Tabs[3].Caption);
    Direct_Sheet = Sheet(PC1, "Direct_Sheet", Scheme_Tabs[4].Caption);
    Hydro_Sheet = Sheet(PC1, "Hydro_Sheet", Scheme_Tabs[5].Caption);
    Lith_Sheet = Sheet(PC1, "Lith_Sheet", Scheme_Tabs[6].Caption);
    Strat_Sheet = Sheet(PC1, "Strat_Sheet", Scheme_Tabs[7].Caption);
    Divider_Sheet = Sheet(PC1, "Divider_Sheet", "-");
    // The disabled tab is a mere separator between the scheme tabs, of which one is chosen, and
    // the switch tabs, which are turned on and off singly.
    Divider_Sheet->SetTabEnabled(false);
    Omit_Lows_Sheet = Sheet(PC1, "Omit_Lows_Sheet", "Omit Lows");
    Omit_Highs_Sheet = Sheet(PC1, "Omit_Highs_Sheet", "Omit Highs");
    Shaded_Sheet = Sheet(PC1, "Shaded_Sheet", "Shaded Relief");
    row->addWidget(PC1, 1);

    // Min -> Max
    {
        auto* l = new QVBoxLayout(MM_Sheet);
        MM_Preview_Panel = Named<QWidget>(MM_Sheet, "MM_Preview_Panel");
        auto* p = new QHBoxLayout(MM_Preview_Panel);
        MM_Preview = Picture(MM_Preview_Panel, "MM_Preview", 250, 30);
        MM_Preview->setToolTip("Click here to view suggested palettes.");
        MM_Button = Named<QPushButton>(MM_Preview_Panel, "MM_Button", "...");
        MM_Button->setToolTip("Click here to view suggested palettes.");
        p->addWidget(MM_Preview);
        p->addWidget(MM_Button);
        l->addWidget(MM_Preview_Panel);
        MM_Pulldown = Named<TComboBox>(MM_Sheet, "MM_Pulldown");
        // The delegate paints the ramp from the row number; the items themselves carry just the
        // names.
        MM_Pulldown->setItemDelegate(new TRamp_Delegate(false, MM_Pulldown));
        MM_Pulldown->setMaxVisibleItems(36);
        // The list takes the place of the preview while a ramp is being picked, so it starts
        // hidden.
        MM_Pulldown->hide();
        l->addWidget(MM_Pulldown);
        auto* c = new QHBoxLayout;
        Min_Color = Color_Button(MM_Sheet, "Min_Color");
        Max_Color = Color_Button(MM_Sheet, "Max_Color");
        c->addWidget(Min_Color);
        c->addStretch(1);
        c->addWidget(Max_Color);
        l->addLayout(c);
        l->addStretch(1);
    }
    // Min -> Mid -> Max
    {
        auto* l = new QVBoxLayout(MMM_Sheet);
        MMM_Preview_Panel = Named<QWidget>(MMM_Sheet, "MMM_Preview_Panel");
        auto* p = new QHBoxLayout(MMM_Preview_Panel);
        MMM_Preview = Picture(MMM_Preview_Panel, "MMM_Preview", 250, 30);
        MMM_Preview->setToolTip("Click here to view suggested palettes.");
        MMM_Button = Named<QPushButton>(MMM_Preview_Panel, "MMM_Button", "...");
        MMM_Button->setToolTip("Click here to view suggested palettes.");
        p->addWidget(MMM_Preview);
        p->addWidget(MMM_Button);
        l->addWidget(MMM_Preview_Panel);
        MMM_Pulldown = Named<TComboBox>(MMM_Sheet, "MMM_Pulldown");
        MMM_Pulldown->setItemDelegate(new TRamp_Delegate(true, MMM_Pulldown));
        MMM_Pulldown->setMaxVisibleItems(13);
        MMM_Pulldown->hide();
        l->addWidget(MMM_Pulldown);
        MMM_Button_Panel = Named<QWidget>(MMM_Sheet, "MMM_Button_Panel");
        auto* c = new QHBoxLayout(MMM_Button_Panel);
        MMM_Min_Color = Color_Button(MMM_Button_Panel, "MMM_Min_Color");
        MMM_Mid_Color = Color_Button(MMM_Button_Panel, "MMM_Mid_Color");
        MMM_Max_Color = Color_Button(MMM_Button_Panel, "MMM_Max_Color");
        c->addWidget(MMM_Min_Color);
        c->addStretch(1);
        c->addWidget(MMM_Mid_Color);
        c->addStretch(1);
        c->addWidget(MMM_Max_Color);
        l->addWidget(MMM_Button_Panel);
        l->addStretch(1);
    }
    // Logical
    {
        auto* l = new QVBoxLayout(Logical_Sheet);
        auto* g = Named_Group(Logical_Sheet, "Logical_Group", "2 Logical Colors ( False / True )");
        auto* c = new QHBoxLayout;
        c->addWidget(new QLabel(" False (0)", g));
        False_Color = Color_Button(g, "False_Color");
        c->addWidget(False_Color);
        c->addWidget(new QLabel(" True (1) ", g));
        True_Color = Color_Button(g, "True_Color");
        c->addWidget(True_Color);
        // QLayout itself offers no addLayout, hence the cast. It is unchecked and needs
        // Named_Group to have set a QVBoxLayout.
        static_cast<QVBoxLayout*>(g->layout())->addLayout(c);
        Logical_Paintbox = Picture(g, "Logical_Paintbox", 250, 30);
        g->layout()->addWidget(Logical_Paintbox);
        l->addWidget(g);
        l->addStretch(1);
    }
    // Custom
    {
        auto* l = new QVBoxLayout(Custom_Sheet);
        auto* g = Named_Group(Custom_Sheet, "Custom_Group", "Custom Color Table");
        auto* c = new QHBoxLayout;
        Custom_Table = Named<TLabel>(g, "Custom_Table");
        Custom_Edit = Named<QPushButton>(g, "Custom_Edit", "&Edit");
        c->addWidget(Custom_Table, 1);
        c->addWidget(Custom_Edit);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(c);
        Custom_PaintBox = Picture(g, "Custom_PaintBox", 250, 30);
        g->layout()->addWidget(Custom_PaintBox);
        l->addWidget(g);
        l->addStretch(1);
    }
    // Gives a page without controls of its own a line of wrapped text, with the stretch holding it
    // at the top.
    const auto note = [](TElTabSheet* s, const char* text) {
        auto* l = new QVBoxLayout(s);
        auto* label = new QLabel(text, s);
        label->setWordWrap(true);
        l->addWidget(label);
        l->addStretch(1);
    };
    note(Direct_Sheet, "Direct ( Node Value = Color )");
    note(Hydro_Sheet, "Colors and/or patterns will be based on the Hydro-Stratigraphy Types table.");
    note(Lith_Sheet, "Colors and/or patterns will be based on the Lithology Types table.");
    note(Strat_Sheet, "Colors and/or patterns will be based on the Stratigraphy Types table.");
    new QVBoxLayout(Divider_Sheet);
    {
        auto* l = new QGridLayout(Omit_Lows_Sheet);
        l->addWidget(new QLabel("Omit Values Less Than", Omit_Lows_Sheet), 0, 0);
        Low_Cutoff = Named_Float_Edit(Omit_Lows_Sheet, "Low_Cutoff", 6);
        l->addWidget(Low_Cutoff, 0, 1);
        l->setRowStretch(1, 1);
    }
    {
        auto* l = new QGridLayout(Omit_Highs_Sheet);
        l->addWidget(new QLabel("Omit Values Greater Than", Omit_Highs_Sheet), 0, 0);
        High_Cutoff = Named_Float_Edit(Omit_Highs_Sheet, "High_Cutoff", 6);
        l->addWidget(High_Cutoff, 0, 1);
        l->setRowStretch(1, 1);
    }
    {
        auto* l = new QGridLayout(Shaded_Sheet);
        l->addWidget(new QLabel("Direction", Shaded_Sheet), 0, 0);
        Illumination_Angle = Named_Spin(Shaded_Sheet, "Illumination_Angle", 0, 360);
        l->addWidget(Illumination_Angle, 0, 1);
        l->addWidget(new QLabel("Deg.", Shaded_Sheet), 0, 2);
        l->addWidget(new QLabel("Intensity", Shaded_Sheet), 1, 0);
        Illumination_Intensity = Named_Spin(Shaded_Sheet, "Illumination_Intensity", 0, 100);
        l->addWidget(Illumination_Intensity, 1, 1);
        l->addWidget(new QLabel("%", Shaded_Sheet), 1, 2);
        l->setRowStretch(2, 1);
    }

    // Right: title, cycles and opacity, intervals, discrete cells.
    auto* right = new QVBoxLayout;
    Scheme_Title = Named<TLabel>(body, "Scheme_Title");
    right->addWidget(Scheme_Title);
    Cycles_Panel = Named<TPanel>(body, "Cycles_Panel");
    {
        auto* l = new QGridLayout(Cycles_Panel);
        l->addWidget(new QLabel("Color Cycles", Cycles_Panel), 0, 0);
        Cycles = Named_Spin(Cycles_Panel, "Cycles", 1, 9);
        l->addWidget(Cycles, 0, 1);
        auto* op = new QLabel("Opacity", Cycles_Panel);
        op->setToolTip("Note: Opacity does not apply to 3D diagrams.");
        l->addWidget(op, 1, 0);
        Opacity = Named_Spin(Cycles_Panel, "Opacity", 0, 100);
        Opacity->setToolTip("Note: Opacity does not apply to 3D diagrams.");
        l->addWidget(Opacity, 1, 1);
        l->addWidget(new QLabel("% ", Cycles_Panel), 1, 2);
    }
    right->addWidget(Cycles_Panel);
    Intervals_Group = Named_Group(body, "Intervals_Group", "Intervals");
    // The two tabs of this inner control act as a radio pair for Interval_Type, in the same manner
    // as the scheme tabs do for Color_Scheme.
    PC3 = Named<TElPageControl>(Intervals_Group, "PC3");
    Automatic_Sheet = Sheet(PC3, "Automatic_Sheet", "Automatic");
    Manual_Sheet = Sheet(PC3, "Manual_Sheet", "Manual");
    {
        auto* l = new QVBoxLayout(Automatic_Sheet);
        Confirm_Interval = Named<TCheckBox>(Automatic_Sheet, "Confirm_Interval", "Confirm Interval");
        l->addWidget(Confirm_Interval);
        auto* m = new QVBoxLayout(Manual_Sheet);
        Band_Interval = Named_Float_Edit(Manual_Sheet, "Band_Interval", 8);
        m->addWidget(Band_Interval);
    }
    Intervals_Group->layout()->addWidget(PC3);
    right->addWidget(Intervals_Group);
    Discrete_Panel = Named<TPanel>(body, "Discrete_Panel");
    {
        auto* l = new QVBoxLayout(Discrete_Panel);
        // The two radio buttons have their own container so that PC1_OnChange can hide them and
        // leave the borders group in view.
        Pattern_Choice = Named<QWidget>(Discrete_Panel, "Pattern_Choice");
        auto* pc = new QVBoxLayout(Pattern_Choice);
        Plot_Patterns = Named<TRadioButton>(Pattern_Choice, "Plot_Patterns", "Plot Patterns");
        Plot_Background = Named<TRadioButton>(Pattern_Choice, "Plot_Background", "Plot Background Color");
        pc->addWidget(Plot_Patterns);
        pc->addWidget(Plot_Background);
        l->addWidget(Pattern_Choice);
        Discrete_Borders = Named_Group(Discrete_Panel, "Discrete_Borders", "Plot Borders");
        // The check mark of the box itself is the switch for borders, which Process binds to
        // DISCRETE_BORDERS.
        Discrete_Borders->setCheckable(true);
        Discrete_Bevel = Named<TCheckBox>(Discrete_Borders, "Discrete_Bevel", "Bevel Edges");
        Discrete_Borders->layout()->addWidget(Discrete_Bevel);
        Discrete_Borders->layout()->addWidget(new QLabel("Line Style:", Discrete_Borders));
        Discrete_Border_Style = Picture(Discrete_Borders, "Discrete_Border_Style", 120, 20);
        Discrete_Borders->layout()->addWidget(Discrete_Border_Style);
        l->addWidget(Discrete_Borders);
    }
    right->addWidget(Discrete_Panel);
    right->addStretch(1);
    row->addLayout(right, 1);

    // A press on the tab bar can change the scheme or a switch, whereas a page change that comes
    // without a press, such as one made in code, just refreshes the title and panels.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_OnMouseDown(X, Y); };
    // Linked after the controls exist, because QTabWidget emits currentChanged when its first page
    // is added and PC1_OnChange uses panels that are built later.
    connect(PC1, &QTabWidget::currentChanged, this, [this] { PC1_OnChange(); });
    PC3->Tab_Bar()->On_Press = [this](int X, int Y) { PC3_OnMouseDown(X, Y); };
    MM_Preview->OnClick = [this](TImage*) { MM_Button_Click(); };
    MMM_Preview->OnClick = [this](TImage*) { MMM_Button_Click(); };
    connect(MM_Button, &QPushButton::clicked, this, [this] { MM_Button_Click(); });
    connect(MMM_Button, &QPushButton::clicked, this, [this] { MMM_Button_Click(); });
    // activated is emitted even when the current entry is picked again, so such a pick still
    // brings the preview back.
    connect(MM_Pulldown, QOverload<int>::of(&QComboBox::activated), this, [this] { MM_Pulldown_OnCloseUp(); });
    connect(MMM_Pulldown, QOverload<int>::of(&QComboBox::activated), this, [this] { MMM_Pulldown_OnCloseUp(); });
    // The buttons hold the colours themselves, so the handlers have nothing to store and just
    // redraw the preview.
    for (TvnColorButton* b : {Min_Color, Max_Color}) b->OnChange = [this](TvnColorButton*) { MM_Change(); };
    for (TvnColorButton* b : {MMM_Min_Color, MMM_Mid_Color, MMM_Max_Color})
        b->OnChange = [this](TvnColorButton*) { MMM_Change(); };
    for (TvnColorButton* b : {False_Color, True_Color})
        b->OnChange = [this](TvnColorButton*) { Logical_Paintbox_Paint(); };
    Cycles->OnChange = [this](QWidget*) { Cycles_OnChange(); };
    connect(Custom_Edit, &QPushButton::clicked, this, [this] { Custom_Edit_ButtonClick(); });
}

// Turns a scheme code into its tab. The index found in Scheme_Tabs is used on sheets, so both must
// keep the same order: code 12 is found at index 4 and gives Direct_Sheet. A code that is not in
// the table, such as 4, gives null, which a caller with a stored value has to expect.
TElTabSheet* TPalette_Frame::Scheme_Sheet(int Code) const
{
    TElTabSheet* const sheets[] = {MM_Sheet,     MMM_Sheet,   Logical_Sheet, Custom_Sheet,
                                   Direct_Sheet, Hydro_Sheet, Lith_Sheet,    Strat_Sheet};
    for (std::size_t i = 0; i < std::size(Scheme_Tabs); ++i)
        if (Scheme_Tabs[i].Code == Code) return sheets[i];
    return nullptr;
}

// Loads the section named by Parameter_1. The fields behind the tabs are read first and then shown
// as marks; the previews are drawn near the end because they need the colours, Cycles and the
// custom table.
void TPalette_Frame::Process()
{
    TBase_Frame::Process();
    const std::string& P1 = Parameter_1;
    Frame_Name_Panel->SetCaption(Frame_Name_Panel->Caption() + "     Command = " + Command_Name_Of(Command, false) +
                                 "     Parameter_1 = " + P1);

    Color_Scheme = Read_Opt_Int(P1, "COLOR_SCHEME", 0);
    Table_Name = Read_Opt_String(P1, "COLOR_TABLE", "");
    Omit_Lows = Read_Opt_Bool(P1, "OMIT_LOW_BANDS", false);
    MM->Real(P1, "LOW_BAND_CUTOFF", Low_Cutoff, 6);
    Omit_Highs = Read_Opt_Bool(P1, "OMIT_HIGH_BANDS", false);
    MM->Real(P1, "HIGH_BAND_CUTOFF", High_Cutoff, 6);
    Shaded_Relief = Read_Opt_Bool(P1, "SHADED_RELIEF", false);
    Interval_Type = Read_Opt_Int(P1, "BAND_INTERVAL_METHOD", 0);
    MM->IntSpin(P1, "ILLUMINATION_ANGLE", Illumination_Angle, 0, 360, 5);
    MM->IntSpin(P1, "ILLUMINATION_INTENSITY", Illumination_Intensity, 0, 100, 5);
    MM->IntSpin(P1, "CYCLES", Cycles, 1, 9, 1);
    MM->IntSpin(P1, "BAND_OPACITY", Opacity, 0, 100, 1);
    MM->Checkbox(P1, "CONFIRM_BAND_INTERVAL", Confirm_Interval);
    MM->Real(P1, "BAND_INTERVAL", Band_Interval, 8);

    // One scheme tab gets its mark, or none when the stored code is not in the table.
    for (const TScheme_Tab& t : Scheme_Tabs) Set_Tab_Radio(Scheme_Sheet(t.Code), t.Code == Color_Scheme);
    Set_Tab_Check(Omit_Lows_Sheet, Omit_Lows);
    Set_Tab_Check(Omit_Highs_Sheet, Omit_Highs);

    MM->Color(P1, "MIN_COLOR", Min_Color);
    MM->Color(P1, "MAX_COLOR", Max_Color);
    // Emptied first so that a second Process does not double the entries. Row i has to stay ramp i
    // for the delegate and for MM_Pulldown_OnCloseUp.
    MM_Pulldown->ClearItems();
    for (const TMM_Ramp& r : MM_Ramps()) MM_Pulldown->AddItem(r.Name);
    MM_Pulldown->hide();
    MM->Color(P1, "MMM_MIN_COLOR", MMM_Min_Color);
    MM->Color(P1, "MMM_MID_COLOR", MMM_Mid_Color);
    MM->Color(P1, "MMM_MAX_COLOR", MMM_Max_Color);
    MMM_Pulldown->ClearItems();
    for (const TMMM_Ramp& r : MMM_Ramps()) MMM_Pulldown->AddItem(r.Name);
    MMM_Pulldown->hide();
    MM->Color(P1, "FALSE_COLOR", False_Color);
    MM->Color(P1, "TRUE_COLOR", True_Color);
    // Needs the Table_Name read above. The loaded colours are kept in the field so that painting
    // does not have to load the table again.
    Custom_Colors = Load_MinMaxColor_Table(Table_Name, false);
    Custom_Table->setText(QString::fromStdString(Table_Name));

    // The flag keeps a repeated Process from adding the help pictures a second time.
    if (!fPictures_Loaded) {
        fPictures_Loaded = true;
        Add_Help_Image_Panel("OMIT_LOW_COLORS_01", Omit_Lows_Sheet, false);
        Add_Help_Image_Panel("OMIT_HIGH_COLORS_01", Omit_Highs_Sheet, false);
        Add_Help_Image_Panel("DISCRETE_COLORS_01", Discrete_Panel, false);
        Add_Help_Image_Panel("ILLUMINATION_ANGLE_01", Shaded_Sheet, false);
        Add_Help_Image_Panel("COLOR_CYCLES_01", Cycles_Panel, false);
    }
    Set_Tab_Check(Shaded_Sheet, Shaded_Relief);

    MM->BChoice(P1, "PLOT_PATTERNS", Plot_Patterns, Plot_Background);
    MM->Groupbox(P1, "DISCRETE_BORDERS", Discrete_Borders);
    MM->Checkbox(P1, "DISCRETE_BEVEL", Discrete_Bevel);
    MM->LineStyle(P1, "DISCRETE_BORDER_STYLE", Discrete_Border_Style);

    // A value other than 1 opens the Automatic page, but the marks below need an exact match, so a
    // stored 2 marks neither tab.
    Activate_Radio_Tab(PC3, Interval_Type == 1 ? Manual_Sheet : Automatic_Sheet);
    Set_Tab_Radio(Automatic_Sheet, Interval_Type == 0);
    Set_Tab_Radio(Manual_Sheet, Interval_Type == 1);
    Style_Page_Control(PC1);
    PC1->Tab_Bar()->Tab_Height = 27;
    Style_Page_Control(PC3);
    // A stored code without a sheet leaves the current page open.
    if (TElTabSheet* s = Scheme_Sheet(Color_Scheme)) PC1->SetActivePage(s);
    MM_Change();
    MMM_Change();
    Logical_Paintbox_Paint();
    Custom_PaintBox_Paint();
    // The point (-1, -1) lies outside the tabs; the call is made for the PC1_OnChange at its end,
    // which sets the title and panels. Changing the page above is not enough, since QTabWidget
    // emits no currentChanged when that page was already current.
    PC1_OnMouseDown(-1, -1);
}

// Writes the state that is kept in fields; the controls bound through MM have no line here.
void TPalette_Frame::Save()
{
    TBase_Frame::Save();
    const std::string& P1 = Parameter_1;
    Write_Opt_Int(Kvcl_List, P1, "COLOR_SCHEME", Color_Scheme);
    Write_Opt_Int(Kvcl_List, P1, "BAND_INTERVAL_METHOD", Interval_Type);
    Write_Opt_Bool(Kvcl_List, P1, "SHADED_RELIEF", Shaded_Relief);
    Write_Opt_Bool(Kvcl_List, P1, "OMIT_LOW_BANDS", Omit_Lows);
    Write_Opt_Bool(Kvcl_List, P1, "OMIT_HIGH_BANDS", Omit_Highs);
    Write_Opt_String(Kvcl_List, P1, "COLOR_TABLE", Table_Name);
}

// Offers the press to the tabs in turn, then refreshes title and panels whether or not one was
// hit. The scheme tabs share Color_Scheme, so one scheme holds at a time, while the three switches
// have a bool each and can be combined.
void TPalette_Frame::PC1_OnMouseDown(int X, int Y)
{
    // The order the tabs are offered the press in.
    for (int code : {0, 1, 2, 3, 12, 5, 7, 6}) Select_Radio_Tab_At(X, Y, Scheme_Sheet(code), Color_Scheme, code);
    Toggle_Tab_Check_At(X, Y, Shaded_Sheet, Shaded_Relief);
    Toggle_Tab_Check_At(X, Y, Omit_Lows_Sheet, Omit_Lows);
    Toggle_Tab_Check_At(X, Y, Omit_Highs_Sheet, Omit_Highs);
    PC1_OnChange();
}

// Works like the scheme part of PC1_OnMouseDown, with 0 for automatic and 1 for manual. No panel
// depends on the interval method, so there is nothing to refresh afterwards.
void TPalette_Frame::PC3_OnMouseDown(int X, int Y)
{
    Select_Radio_Tab_At(X, Y, Automatic_Sheet, Interval_Type, 0);
    Select_Radio_Tab_At(X, Y, Manual_Sheet, Interval_Type, 1);
}

// The title follows Color_Scheme, but the panels follow the open page. On an omit, relief or
// divider page no branch below applies, so the panels and switch tabs stay as the last scheme page
// left them.
void TPalette_Frame::PC1_OnChange()
{
    for (const TScheme_Tab& t : Scheme_Tabs)
        if (t.Code == Color_Scheme) Scheme_Title->setText(t.Title);
    TElTabSheet* page = PC1->ActivePage();
    const bool window = Window_Command();
    // The two cutoff tabs are shown or hidden together, the relief tab on its own.
    const auto switches = [this](bool lows_highs, bool relief) {
        Omit_Lows_Sheet->SetTabVisible(lows_highs);
        Omit_Highs_Sheet->SetTabVisible(lows_highs);
        Shaded_Sheet->SetTabVisible(relief);
    };
    // Both ramp schemes use cycles and opacity. For a window command the intervals and the three
    // switch tabs are taken away, and that panel is what remains.
    if (page == MM_Sheet || page == MMM_Sheet) {
        Cycles_Panel->show();
        Intervals_Group->setVisible(!window);
        switches(!window, !window);
        Discrete_Panel->hide();
    } else if (page == Logical_Sheet || page == Direct_Sheet) {
        Cycles_Panel->hide();
        Intervals_Group->hide();
        switches(false, false);
        Discrete_Panel->show();
        // Borders can still be set for these schemes, but there is no pattern to choose, so this
        // part is hidden within the visible panel.
        Pattern_Choice->hide();
    } else if (page == Custom_Sheet) {
        // A custom table keeps the relief tab, except for window commands, but has no cutoffs,
        // cycles or intervals.
        Cycles_Panel->hide();
        Intervals_Group->hide();
        switches(false, !window);
        Discrete_Panel->hide();
    } else if (page == Hydro_Sheet || page == Lith_Sheet || page == Strat_Sheet) {
        Cycles_Panel->hide();
        Intervals_Group->hide();
        switches(false, false);
        Discrete_Panel->show();
        // Has to be shown explicitly, because an earlier visit to the Logical or Direct page may
        // have hidden it.
        Pattern_Choice->show();
    }
}

// Draws straight into the image held by MM_Preview, and update() then asks the widget to show it.
// White fills the middle colour, which a ramp of kind 0 does not have.
void TPalette_Frame::MM_Change()
{
    QImage& img = MM_Preview->Picture();
    Draw_Color_Ramp(img, 0, Min_Color->Color(), 0xFFFFFF, Max_Color->Color(), Cycles->Value());
    MM_Preview->update();
}

void TPalette_Frame::MMM_Change()
{
    QImage& img = MMM_Preview->Picture();
    Draw_Color_Ramp(img, 1, MMM_Min_Color->Color(), MMM_Mid_Color->Color(), MMM_Max_Color->Color(), Cycles->Value());
    MMM_Preview->update();
}

// One Cycles value serves both ramps, so both previews are redrawn whichever page is open.
void TPalette_Frame::Cycles_OnChange()
{
    MM_Change();
    MMM_Change();
}

// Swaps the preview for the list and opens it at once, which spares the user a second click. The
// list is made visible before its popup is opened; MM_Pulldown_OnCloseUp swaps the two back.
void TPalette_Frame::MM_Button_Click()
{
    MM_Preview_Panel->hide();
    MM_Pulldown->show();
    MM_Pulldown->showPopup();
}

void TPalette_Frame::MMM_Button_Click()
{
    MMM_Preview_Panel->hide();
    MMM_Pulldown->show();
    MMM_Pulldown->showPopup();
}

// Copies the picked ramp into the two colour buttons. The choice of ramp itself is not kept, so
// the colours can be altered freely afterwards. An index of -1, meaning no entry, leaves the
// colours alone but still brings the preview back.
void TPalette_Frame::MM_Pulldown_OnCloseUp()
{
    const int i = MM_Pulldown->ItemIndex();
    if (i >= 0 && i < static_cast<int>(MM_Ramps().size())) {
        const TMM_Ramp& r = MM_Ramps()[static_cast<std::size_t>(i)];
        Min_Color->SetColor(r.Min_Color);
        Max_Color->SetColor(r.Max_Color);
    }
    MM_Pulldown->hide();
    MM_Preview_Panel->show();
    // Comes after both colours are set, so the preview ends up showing the final pair.
    MM_Change();
}

// Follows the same course as MM_Pulldown_OnCloseUp with a middle colour added. The row is an index
// into MMM_Ramps, so the list must have been filled from that table.
void TPalette_Frame::MMM_Pulldown_OnCloseUp()
{
    const int i = MMM_Pulldown->ItemIndex();
    if (i >= 0 && i < static_cast<int>(MMM_Ramps().size())) {
        const TMMM_Ramp& r = MMM_Ramps()[static_cast<std::size_t>(i)];
        MMM_Min_Color->SetColor(r.Min_Color);
        MMM_Mid_Color->SetColor(r.Mid_Color);
        MMM_Max_Color->SetColor(r.Max_Color);
    }
    MMM_Pulldown->hide();
    MMM_Preview_Panel->show();
    MMM_Change();
}

void TPalette_Frame::Logical_Paintbox_Paint()
{
    QImage& img = Logical_Paintbox->Picture();
    QPainter p(&img);
    // The halves meet without a gap: for an image 250 wide, half is 125 and the outlines cover
    // columns 0 to 124 and 125 to 249. The -1 in the sizes allows for the extra pixel of drawRect,
    // and an odd width gives its spare column to True.
    const int w = img.width(), h = img.height(), half = w / 2;
    p.setPen(Qt::black);
    p.setBrush(Sym_QColor(False_Color->Color()));
    p.drawRect(0, 0, half - 1, h - 1);
    p.setBrush(Sym_QColor(True_Color->Color()));
    p.drawRect(half, 0, w - half - 1, h - 1);
    p.end();
    Logical_Paintbox->update();
}

// Paints from the colours already loaded, so a caller that changes Table_Name has to renew
// Custom_Colors first.
void TPalette_Frame::Custom_PaintBox_Paint()
{
    Paint_Color_Table_Preview(Custom_PaintBox->Picture(), Table_Name, Custom_Colors);
    Custom_PaintBox->update();
}

void TPalette_Frame::Custom_Edit_ButtonClick()
{
    std::string name = Table_Name;
    // The picker works on a copy of the name, so a cancelled choice returns with Table_Name, the
    // script and the preview untouched.
    if (!Run_Pick_Table_From_List("Color Table", name, mttMinMaxColor)) return;
    Table_Name = name;
    Custom_Table->setText(QString::fromStdString(Table_Name));
    // The compilers read COLOR_TABLE: the chosen table is written there as a script line at once.
    Write_Opt_String(Kvcl_List, Parameter_1, "COLOR_TABLE", Table_Name);
    // The colours have to be loaded for the new name before painting, or the preview would still
    // show those of the previous table.
    Custom_Colors = Load_MinMaxColor_Table(Table_Name, false);
    Custom_PaintBox_Paint();
}
