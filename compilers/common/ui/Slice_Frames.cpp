/*
 * Provides the option frames for slices and profiles: annotation with a live cartoon, endpoint
 * labels, the slice line, an embedded map and the orientation. Constructors only build controls;
 * Process then loads the settings, partly through direct Read_Opt_* calls and partly by binding
 * controls through MM, and may insert further frames by id. The annotation frame keeps its on/off
 * choices in boolean members that the tab checks, the cartoon and Save share. The frames have to
 * be registered before one can be created by its id.
 */
#include "compilers/common/ui/Slice_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "commands/Command_Features.h"
#include "settings/Settings.h"
#include "settings/ui/Help_Panels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const std::string Profile = "PROFILE_OPTIONS";
const std::string Index_Map = "INDEX_MAP";
constexpr TColor Button_Face = 0xF0F0F0;
constexpr TColor Black = 0x000000;
constexpr TColor Silver = 0xC0C0C0;
// Red sits in the lowest byte: 0x00FFFF is red 255 plus green 255, hence yellow. Read as RGB it
// would be cyan.
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Green = 0x008000;

// Makes the fixed 100 by 20 picture box in which a line style is shown; the style itself is
// attached later, when Process hands the box to MM->LineStyle.
TImage* Named_LType(QWidget* Parent, const char* Name)
{
    auto* i = Named<TImage>(Parent, Name);
    i->setFixedSize(100, 20);
    return i;
}

void Set_Font_Size(QPainter& P, int Size)
{
    QFont f = P.font();
    f.setPointSize(Size);
    P.setFont(f);
}

}  // namespace

// ---- annotation ----

TSlice_Annotation_Frame::TSlice_Annotation_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* row = new QHBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    PC1->setTabPosition(QTabWidget::West);
    row->addWidget(PC1, 1);
    Cartoon_Panel = Named<TPanel>(this, "Cartoon_Panel");
    auto* cl = new QVBoxLayout(Cartoon_Panel);
    Image = Named<TImage>(Cartoon_Panel, "Image");
    Image->setFixedSize(300, 240);
    cl->addWidget(Image);
    row->addWidget(Cartoon_Panel);
    const char* captions[9] = {"Title",
                               "Endpoint Labels",
                               "Vertex Coordinates",
                               "Tick Marks at Panel Edges",
                               "Horizontal Line Along Top",
                               "Vertical Lines at Panel Edges",
                               "Vertical Axes Annotation",
                               "Horizontal Reference Lines",
                               "Horizontal Axis Annotation"};
    // The place in the caption list is the tab index. The t... constants and the table in
    // Check_Field have to follow the same order, or a tab would switch another tab's option.
    for (int i = 0; i < 9; ++i) Check_Sheets[i] = new TElTabSheet(PC1, captions[i]);
    // Kept outside Check_Sheets because this tab has no check of its own; the loops over nine tabs
    // therefore pass it by.
    Elevation_Sheet = new TElTabSheet(PC1, "Elevation Range");
    const auto size_row = [](QGridLayout* g, int r, QWidget* Parent, const char* Caption, QWidget* Control) {
        g->addWidget(new QLabel(Caption, Parent), r, 0);
        g->addWidget(Control, r, 1);
    };
    {
        TElTabSheet* s = Check_Sheets[tTitle];
        auto* g = new QGridLayout(s);
        Title = Named<TEdit>(s, "Title");
        g->addWidget(Title, 0, 0, 1, 3);
        Title_Size = Named_Float_Edit(s, "Title_Size", 2);
        size_row(g, 1, s, "Size:", Title_Size);
        g->addWidget(new QLabel("Vertical Position:", s), 2, 0);
        Title_Automatic = Named<TRadioButton>(s, "Title_Automatic", "Automatic");
        Title_Manual = Named<TRadioButton>(s, "Title_Manual", "Manual: Elevation =");
        Title_Elevation = Named_Float_Edit(s, "Title_Elevation", 2);
        g->addWidget(Title_Automatic, 2, 1);
        g->addWidget(Title_Manual, 3, 1);
        g->addWidget(Title_Elevation, 3, 2);
        g->setRowStretch(4, 1);
    }
    // Left empty for now. Process puts the inserted frame into this sheet through layout(), which
    // would be null without this line; the two axis sheets are prepared in the same way.
    new QVBoxLayout(Check_Sheets[tEndpoints]);
    {
        TElTabSheet* s = Check_Sheets[tCoordinates];
        auto* g = new QGridLayout(s);
        Coordinate_Size = Named_Float_Edit(s, "Coordinate_Size", 2);
        Coordinate_Decimals = Named_Spin(s, "Coordinate_Decimals", 0, 9);
        size_row(g, 0, s, "Size:", Coordinate_Size);
        size_row(g, 1, s, "Decimals:", Coordinate_Decimals);
        g->setRowStretch(2, 1);
    }
    {
        TElTabSheet* s = Check_Sheets[tTicks];
        auto* g = new QGridLayout(s);
        Tick_Size = Named_Float_Edit(s, "Tick_Size", 2);
        size_row(g, 0, s, "Size:", Tick_Size);
        g->setRowStretch(1, 1);
    }
    // Builds a sheet holding one line style box and returns the box. The object names come from
    // one stem: "Edge_Style" names the box and "Edge_Style_Group" the group around it.
    const auto style_group = [](TElTabSheet* s, const char* name) {
        auto* l = new QVBoxLayout(s);
        auto* g = Named_Group(s, (std::string(name) + "_Group").c_str(), "Line Style");
        TImage* image = Named_LType(g, name);
        g->layout()->addWidget(image);
        l->addWidget(g);
        l->addStretch(1);
        return image;
    };
    Top_Line_Style = style_group(Check_Sheets[tTop_Line], "Top_Line_Style");
    Edge_Style = style_group(Check_Sheets[tEdges], "Edge_Style");
    new QVBoxLayout(Check_Sheets[tVertical_Axes]);
    {
        TElTabSheet* s = Check_Sheets[tReference_Lines];
        auto* l = new QVBoxLayout(s);
        auto* g = Named_Group(s, "Reference_Intervals", "Vertical (Y) Intervals");
        Reference_Automatic = Named<TRadioButton>(g, "Reference_Automatic", "Automatic");
        Reference_Manual = Named<TRadioButton>(g, "Reference_Manual", "Manual");
        Reference_Interval = Named_Float_Edit(g, "Reference_Interval", 2);
        for (QWidget* w : {static_cast<QWidget*>(Reference_Automatic), static_cast<QWidget*>(Reference_Manual),
                           static_cast<QWidget*>(Reference_Interval)})
            g->layout()->addWidget(w);
        l->addWidget(g);
        auto* sg = Named_Group(s, "Reference_Style_Group", "Line Style");
        Reference_Style = Named_LType(sg, "Reference_Style");
        sg->layout()->addWidget(Reference_Style);
        l->addWidget(sg);
        // Radio buttons exclude each other within one parent, so this pair needs its own group;
        // sharing a parent with Automatic and Manual would allow only one choice among the four.
        auto* seq = Named_Group(s, "Plotting_Sequence", "Plotting Sequence");
        Reference_Background = Named<TRadioButton>(seq, "Reference_Background", "Background");
        Reference_Foreground = Named<TRadioButton>(seq, "Reference_Foreground", "Foreground");
        seq->layout()->addWidget(Reference_Background);
        seq->layout()->addWidget(Reference_Foreground);
        l->addWidget(seq);
        l->addStretch(1);
    }
    new QVBoxLayout(Check_Sheets[tHorizontal_Axis]);
    {
        TElTabSheet* s = Elevation_Sheet;
        auto* g = new QGridLayout(s);
        const char* methods[3] = {"Output Dimensions", "Automatic", "Manual"};
        const char* hints[3] = {"Based on project dimensions.", "Based on map extents.", ""};
        for (int i = 0; i < 3; ++i) {
            // The index in this array is the value stored as DIMENSION_METHOD: 0 for output
            // dimensions, 1 for automatic, 2 for manual.
            Dimension_Method[i] = Named<TRadioButton>(s, ("Dimension_Method_" + std::to_string(i)).c_str(), methods[i]);
            Dimension_Method[i]->setToolTip(hints[i]);
            g->addWidget(Dimension_Method[i], i, 0);
        }
        Dimensions_Button = Named<QPushButton>(s, "Dimensions_Button", "Adjust Output Dimensions");
        g->addWidget(Dimensions_Button, 0, 1);
        Minimum_Elevation = Named_Float_Edit(s, "Minimum_Elevation", 2);
        Maximum_Elevation = Named_Float_Edit(s, "Maximum_Elevation", 2);
        size_row(g, 3, s, "Minimum Elevation:", Minimum_Elevation);
        size_row(g, 4, s, "Maximum Elevation:", Maximum_Elevation);
        g->setRowStretch(5, 1);
    }
    // Presses on the tab bar are passed on with their position, since the checks sit on the tabs
    // themselves and are not separate controls with signals.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_OnMouseDown(X, Y); };
    connect(Dimensions_Button, &QPushButton::clicked, this, [this] { Dimensions_ButtonClick(); });
}

// Defined here, where TVnCanvasTools is a complete type, as the unique_ptr in CTools needs that to
// delete it.
TSlice_Annotation_Frame::~TSlice_Annotation_Frame() = default;

// Maps a tab index to the member holding its on/off state, so loops can load, show and toggle the
// nine options alike. Tab must be 0 to 8 and is not checked; for example, 2 gives
// Plot_Coordinates. The pointer refers into this frame and lives as long as it does.
bool* TSlice_Annotation_Frame::Check_Field(int Tab)
{
    bool* const fields[9] = {&Plot_Title,       &Plot_Endpoint_Labels, &Plot_Coordinates,
                             &Plot_Ticks,       &Plot_Top_Line,        &Plot_Panel_Edges,
                             &Plot_Vertical_Axes, &Plot_Horizontal_Reference_Lines, &Plot_Horizontal_Axis};
    return fields[Tab];
}

// Loads the settings into members and controls, inserts the three child frames, then shows the
// flags on the tabs and draws the cartoon. Keys read here with Read_Opt_* are written back by
// Save, apart from LEFT_PLOT and RIGHT_PLOT, which are only read. Keys bound through MM do not
// appear in Save.
void TSlice_Annotation_Frame::Process()
{
    Loading = true;
    Plot_Title = Read_Opt_Bool(Profile, "PLOT_TITLE", false);
    Title->setText(QString::fromStdString(Read_Opt_String(Profile, "TITLE", "")));
    Title_Size->SetAsFloat(Read_Opt_Float(Profile, "TITLE_SIZE", 0));
    MM->BChoice(Profile, "TITLE_POSITION_AUTOMATIC", Title_Automatic, Title_Manual);
    MM->Real(Profile, "TITLE_ELEVATION", Title_Elevation, 2);
    Plot_Endpoint_Labels = Read_Opt_Bool(Profile, "INCLUDE_LABELS", false);
    // Insert_Frame can return null; the tab then simply stays empty.
    if (TBase_Frame* f = Insert_Frame(Check_Sheets[tEndpoints], F_Slice_EndLabs, ""))
        Check_Sheets[tEndpoints]->layout()->addWidget(f);
    Plot_Coordinates = Read_Opt_Bool(Profile, "INCLUDE_COORDINATES", false);
    Coordinate_Size->SetAsFloat(Read_Opt_Float(Profile, "COORDINATE_SIZE", 0));
    Coordinate_Decimals->SetValue(Read_Opt_Int(Profile, "COORDINATE_DECIMALS", 0));
    Plot_Ticks = Read_Opt_Bool(Profile, "INCLUDE_TICKS", false);
    Tick_Size->SetAsFloat(Read_Opt_Float(Profile, "TICK_SIZE", 0));
    Plot_Top_Line = Read_Opt_Bool(Profile, "INCLUDE_TOP_LINE", false);
    MM->LineStyle(Profile, "HORIZONTAL_TOP_LINE", Top_Line_Style);
    Plot_Panel_Edges = Read_Opt_Bool(Profile, "INCLUDE_EDGES", false);
    MM->LineStyle(Profile, "VERTICAL_PANEL_LINE", Edge_Style);
    Plot_Vertical_Axes = Read_Opt_Bool(Profile, "PLOT_VERTICAL_AXES", false);
    // These two give only the starting state. Later changes arrive as alerts in Receive_Alert,
    // because this frame has no control for them.
    Plot_Left_Axis = Read_Opt_Bool(Profile, "LEFT_PLOT", false);
    Plot_Right_Axis = Read_Opt_Bool(Profile, "RIGHT_PLOT", false);
    if (TBase_Frame* f = Insert_Frame(Check_Sheets[tVertical_Axes], F_Vertical_Axes, ""))
        Check_Sheets[tVertical_Axes]->layout()->addWidget(f);
    Plot_Horizontal_Reference_Lines = Read_Opt_Bool(Profile, "PLOT_HORIZONTAL_REFERENCE_LINES", false);
    const bool automatic = Read_Opt_Bool(Profile, "HORIZONTAL_REFERENCE_LINES_AUTOMATIC", false);
    Reference_Automatic->setChecked(automatic);
    // Both buttons are set because Qt ignores unchecking the checked button of an exclusive pair.
    // When the setting is false, it is this call, checking Manual, that clears Automatic.
    Reference_Manual->setChecked(!automatic);
    Reference_Interval->SetAsFloat(Read_Opt_Float(Profile, "HORIZONTAL_REFERENCE_LINES_INTERVAL", 0));
    MM->LineStyle(Profile, "HORIZONTAL_REFERENCE_LINES_LTYPE", Reference_Style);
    const bool background = Read_Opt_Bool(Profile, "HORIZONTAL_REFERENCE_LINES_BACKGROUND", false);
    Reference_Background->setChecked(background);
    Reference_Foreground->setChecked(!background);
    Plot_Horizontal_Axis = Read_Opt_Bool(Profile, "PLOT_HORIZONTAL_AXIS", false);
    if (TBase_Frame* f = Insert_Frame(Check_Sheets[tHorizontal_Axis], F_Horizontal_Axis, ""))
        Check_Sheets[tHorizontal_Axis]->layout()->addWidget(f);

    const int method = Read_Opt_Int(Profile, "DIMENSION_METHOD", 0);
    // Radio buttons in one parent are exclusive: none selected needs the group off for a moment.
    for (TRadioButton* b : Dimension_Method) b->setAutoExclusive(false);
    // A stored 1 checks only the middle button; a value outside 0 to 2 matches no index and leaves
    // all three clear.
    for (int i = 0; i < 3; ++i) Dimension_Method[i]->setChecked(i == method);
    for (TRadioButton* b : Dimension_Method) b->setAutoExclusive(true);
    Minimum_Elevation->SetAsFloat(Read_Opt_Float(Profile, "MINIMUM_ELEVATION", 0));
    Maximum_Elevation->SetAsFloat(Read_Opt_Float(Profile, "MAXIMUM_ELEVATION", 0));

    // Has to follow the reads above, as it copies the loaded flags onto the tabs.
    for (int i = 0; i < 9; ++i) Set_Tab_Check(Check_Sheets[i], *Check_Field(i));
    Style_Page_Control(PC1);
    Loading = false;
    // Created last: until now Redraw_Cartoon returns at once, so an alert that arrives while the
    // settings are still loading changes its flag but draws nothing.
    CTools = std::make_unique<TVnCanvasTools>();
    Redraw_Cartoon();
}

// Writes the options to Kvcl_List after the base class has saved. The tab options come from the
// boolean members, which the tab clicks keep current; the other values are read from the controls
// at this moment.
void TSlice_Annotation_Frame::Save()
{
    TBase_Frame::Save();
    TScript_List* l = Kvcl_List;
    Write_Opt_Bool(l, Profile, "PLOT_TITLE", Plot_Title);
    Write_Opt_Variant(l, Profile, "TITLE_SIZE", Title_Size->AsFloat());
    Write_Opt_String(l, Profile, "TITLE", Title->text().toStdString());
    Write_Opt_Bool(l, Profile, "INCLUDE_LABELS", Plot_Endpoint_Labels);
    Write_Opt_Bool(l, Profile, "INCLUDE_COORDINATES", Plot_Coordinates);
    Write_Opt_Variant(l, Profile, "COORDINATE_SIZE", Coordinate_Size->AsFloat());
    Write_Opt_Int(l, Profile, "COORDINATE_DECIMALS", Coordinate_Decimals->Value());
    Write_Opt_Bool(l, Profile, "INCLUDE_TICKS", Plot_Ticks);
    Write_Opt_Variant(l, Profile, "TICK_SIZE", Tick_Size->AsFloat());
    Write_Opt_Bool(l, Profile, "INCLUDE_TOP_LINE", Plot_Top_Line);
    Write_Opt_Bool(l, Profile, "INCLUDE_EDGES", Plot_Panel_Edges);
    Write_Opt_Bool(l, Profile, "PLOT_VERTICAL_AXES", Plot_Vertical_Axes);
    Write_Opt_Bool(l, Profile, "PLOT_HORIZONTAL_REFERENCE_LINES", Plot_Horizontal_Reference_Lines);
    Write_Opt_Bool(l, Profile, "HORIZONTAL_REFERENCE_LINES_AUTOMATIC", Reference_Automatic->isChecked());
    Write_Opt_Variant(l, Profile, "HORIZONTAL_REFERENCE_LINES_INTERVAL", Reference_Interval->AsFloat());
    Write_Opt_Bool(l, Profile, "HORIZONTAL_REFERENCE_LINES_BACKGROUND", Reference_Background->isChecked());
    Write_Opt_Bool(l, Profile, "PLOT_HORIZONTAL_AXIS", Plot_Horizontal_Axis);
    // Tests the buttons in index order, so the number written is the one Process compares with i.
    Write_Opt_Int(l, Profile, "DIMENSION_METHOD",
                  Dimension_Method[0]->isChecked() ? 0 : Dimension_Method[1]->isChecked() ? 1 : 2);
    Write_Opt_Variant(l, Profile, "MINIMUM_ELEVATION", Minimum_Elevation->AsFloat());
    Write_Opt_Variant(l, Profile, "MAXIMUM_ELEVATION", Maximum_Elevation->AsFloat());
}

// Follows the left and right axis switches, which are changed elsewhere and announced by alert.
// The base class sees every alert first; here the prefix must match in full, and other alerts or
// one without data leave the cartoon as it is.
void TSlice_Annotation_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    // Picks the member to change, with null standing for an alert that does not concern the
    // cartoon.
    bool* field = Alert_Prefix == "PLOT_LEFT_AXIS" ? &Plot_Left_Axis
                  : Alert_Prefix == "PLOT_RIGHT_AXIS" ? &Plot_Right_Axis
                                                      : nullptr;
    if (!field || !Alert_Dat) return;
    *field = *static_cast<const unsigned char*>(Alert_Dat) != 0;
    // The flag is kept even when the cartoon cannot be drawn yet; the redraw at the end of Process
    // then picks it up, unless the settings read there replaced it.
    Redraw_Cartoon();
}

// Offers the press to each checkable tab together with that tab's own flag, as the position alone
// does not say which tab was hit. The cartoon is redrawn even if no check changed.
void TSlice_Annotation_Frame::PC1_OnMouseDown(int X, int Y)
{
    for (int i = 0; i < 9; ++i) Toggle_Tab_Check_At(X, Y, Check_Sheets[i], *Check_Field(i));
    Redraw_Cartoon();
}

void TSlice_Annotation_Frame::Dimensions_ButtonClick() { Show_Output_Dimensions(false); }

// Repaints the sample slice from the boolean members alone, so it can be called after any change
// to them. Sizes, label texts and elevations typed by the user are not used: the picture shows
// fixed sample data. Later calls paint over earlier ones, so the order of the blocks decides what
// stays visible.
void TSlice_Annotation_Frame::Redraw_Cartoon()
{
    // Before Process has made the drawing tools there is nothing to draw with.
    if (!CTools) return;
    QImage& img = Image->Picture();
    QPainter p(&img);
    TVnCanvasTools& t = *CTools;
    t.Canvas = &p;
    // The drawing space is 300 units wide (-50 to 250) and 240 high (-40 to 200), the same as the
    // control's fixed size, so one unit matches one pixel of it. The slice itself fills 0 to 200
    // by 0 to 100, and the margins hold labels and axes.
    t.Initialize(img.width(), img.height(), -50, 250, -40, 200);
    t.Clear(Button_Face, Button_Face);
    LType on;
    on.SetLine(Black, 1, psSolid, 0);
    // An option that is off is still drawn, with the disabled line type here or in silver for
    // text, so its place in the picture stays visible. Both results outlive the call, so returning
    // a reference is fine.
    const auto line_type = [&](bool On) -> const LType& { return On ? on : t.disabled_ltype; };
    const auto text_color = [](bool On) { return On ? Black : Silver; };

    // Drawn before the panels, whose fill then covers the lines where they cross.
    for (int y = 0; y <= 100; y += 10) t.Line(line_type(Plot_Horizontal_Reference_Lines), 0, y, 200, y);
    // Each panel lists four x values and four y values, going bottom left, top left, top right,
    // bottom right. Neighbours must share an edge: the first yellow panel ends at 25 to 35 on x =
    // 50, where the second begins.
    const double yellow[4][2][4] = {{{0, 0, 50, 50}, {15, 25, 35, 25}},
                                    {{50, 50, 100, 100}, {25, 35, 25, 15}},
                                    {{100, 100, 150, 150}, {15, 25, 45, 35}},
                                    {{150, 150, 200, 200}, {35, 45, 35, 25}}};
    // The lower edge follows the yellow top, so the layers meet without a gap: the first panel
    // starts at 25 and ends at 35, just as the yellow top does. Change both tables together.
    const double green[4][2][4] = {{{0, 0, 50, 50}, {25, 55, 75, 35}},
                                   {{50, 50, 100, 100}, {35, 75, 65, 25}},
                                   {{100, 100, 150, 150}, {25, 65, 80, 45}},
                                   {{150, 150, 200, 200}, {45, 80, 60, 35}}};
    for (const auto& q : yellow) t.Panel(q[0], q[1], Yellow);
    for (const auto& q : green) t.Panel(q[0], q[1], Green);
    // Five edges, at x = 0, 50, 100, 150 and 200, drawn after the fills so that these do not hide
    // them.
    for (int x = 0; x <= 200; x += 50) t.Line(line_type(Plot_Panel_Edges), x, 0, x, 100);
    t.Line(line_type(Plot_Top_Line), 0, 105, 200, 105);
    // Ticks stand on the top line at y = 105 and sit above the same five panel edges.
    for (int x = 0; x <= 200; x += 50) t.Line(line_type(Plot_Ticks), x, 105, x, 120);

    Set_Font_Size(p, 6);
    const char* eastings[5] = {"1,046,000", "1,146,000", "1,246,000", "1,346,000", "1,446,000"};
    const char* northings[5] = {"573,000", "673,000", "773,000", "873,000", "973,000"};
    for (int i = 0; i < 5; ++i) {
        // Each label starts 25 units left of its edge: for i = 4 that is 175 for the edge at 200.
        // The shorter northings below start only 20 units left, which keeps both rows roughly
        // centred.
        t.Text(text_color(Plot_Coordinates), -25 + 50 * i, 145, 0, eastings[i]);
        t.Text(text_color(Plot_Coordinates), -20 + 50 * i, 130, 0, northings[i]);
    }
    Set_Font_Size(p, 8);
    t.Text(text_color(Plot_Endpoint_Labels), -5, 170, 0, "A");
    t.Text(text_color(Plot_Endpoint_Labels), 195, 170, 0, "A'");
    Set_Font_Size(p, 10);
    t.Text(text_color(Plot_Title), 85, 200, 0, "Title");

    Set_Font_Size(p, 6);
    t.South_Axis(true, line_type(Plot_Horizontal_Axis), 3, 5, 0, 0, 200, 10, 50, 2, true, text_color(Plot_Horizontal_Axis));
    // Two settings act on a vertical axis: its own left or right flag decides whether it is drawn
    // at all, and Plot_Vertical_Axes whether it looks enabled or greyed. The captions below follow
    // the same rule.
    if (Plot_Left_Axis)
        t.West_Axis(true, line_type(Plot_Vertical_Axes), 3, 5, 0, 0, 100, 10, 50, 2, true, text_color(Plot_Vertical_Axes));
    if (Plot_Right_Axis)
        t.East_Axis(true, line_type(Plot_Vertical_Axes), 3, 5, 210, 0, 100, 10, 50, 2, true, text_color(Plot_Vertical_Axes));
    Set_Font_Size(p, 8);
    t.Text(text_color(Plot_Horizontal_Axis), 30, -25, 0, "Horizontal Axis Caption");
    if (Plot_Left_Axis) t.Text(text_color(Plot_Vertical_Axes), -50, 0, -90, "Vertical Axis Caption");
    // The two captions are turned opposite ways, so the left one starts at the foot of the slice,
    // y = 0, and this one at its top, y = 100.
    if (Plot_Right_Axis) t.Text(text_color(Plot_Vertical_Axes), 250, 100, 90, "Vertical Axis Caption");
    // The tools outlive this function but the painter does not, so the pointer must not stay
    // behind in them.
    t.Canvas = nullptr;
    p.end();
    // The painter changed the picture directly, which the control does not notice; this asks it to
    // show the new content.
    Image->update();
}

// ---- endpoint labels ----

TSlice_EndLabs_Frame::TSlice_EndLabs_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* g = new QGridLayout(this);
    Left_Label = Named<TEdit>(this, "Left_Label");
    Right_Label = Named<TEdit>(this, "Right_Label");
    Label_Size = Named_Float_Edit(this, "Label_Size", 3);
    Vertical_Offset = Named_Float_Edit(this, "Vertical_Offset", 2);
    g->addWidget(new QLabel("Left Label:", this), 0, 0);
    g->addWidget(Left_Label, 0, 1);
    g->addWidget(new QLabel("Right Label:", this), 1, 0);
    g->addWidget(Right_Label, 1, 1);
    g->addWidget(new QLabel("Font Size:", this), 2, 0);
    g->addWidget(Label_Size, 2, 1);
    g->addWidget(new QLabel("%", this), 2, 2);
    g->addWidget(new QLabel("Vertical Offset:", this), 3, 0);
    g->addWidget(Vertical_Offset, 3, 1);
    g->addWidget(new QLabel("Vertical Project Units", this), 3, 2);
    g->setRowStretch(4, 1);
}

// All four values are bound through MM, unlike the annotation frame that hosts this one, which
// reads and writes most of its keys itself.
void TSlice_EndLabs_Frame::Process()
{
    MM->Strng(Profile, "LEFT_LABEL", Left_Label);
    MM->Strng(Profile, "RIGHT_LABEL", Right_Label);
    MM->Real(Profile, "LABEL_SIZE", Label_Size, 3);
    MM->Real(Profile, "VERTICAL_OFFSET", Vertical_Offset, 2);
}

// ---- slice line ----

TSlice_Line_Ops_Frame::TSlice_Line_Ops_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Line Style:", this));
    // Inside this class LType means this picture box, not the line style type used in
    // Redraw_Cartoon.
    LType = Named_LType(this, "LType");
    top->addWidget(LType);
    top->addStretch(1);
    v->addLayout(top);
    Label_Endpoints = Named_Group(this, "Label_Endpoints", "Label Endpoints");
    Label_Endpoints->setCheckable(true);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Font Size", Label_Endpoints), 0, 0);
    Label_Size = Named<TElFloatSpinEdit>(Label_Endpoints, "Label_Size");
    g->addWidget(Label_Size, 0, 1);
    Automatic_Offset = Named<TRadioButton>(Label_Endpoints, "Automatic_Offset", "Automatic Offset");
    Label_Offset = Named<TElFloatSpinEdit>(Label_Endpoints, "Label_Offset");
    Manual_Offset = Named<TRadioButton>(Label_Endpoints, "Manual_Offset", "Manual Offset");
    g->addWidget(Automatic_Offset, 1, 0);
    g->addWidget(Label_Offset, 1, 1);
    g->addWidget(Manual_Offset, 2, 0);
    Offset_Titles = Named<TLabel>(Label_Endpoints, "Offset_Titles", "X-Offset          Y-Offset");
    g->addWidget(Offset_Titles, 3, 1, 1, 2);
    Start_Prompt = Named<TLabel>(Label_Endpoints, "Start_Prompt", "Start");
    End_Prompt = Named<TLabel>(Label_Endpoints, "End_Prompt", "End");
    const char* names[4] = {"Label_X1", "Label_Y1", "Label_X2", "Label_Y2"};
    for (int i = 0; i < 4; ++i) {
        Offsets[i] = Named_Float_Edit(Label_Endpoints, names[i], 2);
        // Fills a two by two block: i = 0 and 1 go to row 4, columns 1 and 2 (start X and Y), i =
        // 2 and 3 to row 5 (end X and Y). The prompts and the key list in Process rely on this
        // order.
        g->addWidget(Offsets[i], 4 + i / 2, 1 + i % 2);
    }
    g->addWidget(Start_Prompt, 4, 0);
    g->addWidget(End_Prompt, 5, 0);
    // The cast is unchecked and needs Named_Group to have given the group a QVBoxLayout; addLayout
    // is not available on plain QLayout.
    static_cast<QVBoxLayout*>(Label_Endpoints->layout())->addLayout(g);
    v->addWidget(Label_Endpoints);
    Profile_Swath = Named_Group(this, "Profile_Swath", "Profile Swath");
    Profile_Swath->setCheckable(true);
    // Stays hidden until Process can ask whether the command allows a swath.
    Profile_Swath->hide();
    v->addWidget(Profile_Swath);
    v->addStretch(1);
    // Switching toggles both buttons, so Flip runs twice. That does no harm, as it works only from
    // the current button states.
    for (TRadioButton* b : {Automatic_Offset, Manual_Offset})
        connect(b, &QAbstractButton::toggled, this, [this] { Flip(); });
    Offsets[1]->installEventFilter(this);
}

bool TSlice_Line_Ops_Frame::eventFilter(QObject* Watched, QEvent* Event)
{
    // The Start Y edit's menu can change what the offsets allow; look again once it has closed.
    if (Watched == Offsets[1] && Event->type() == QEvent::ContextMenu) {
        // The caller owns this menu, and popup returns while it is still open, so it is set to
        // delete itself on closing.
        QMenu* menu = Offsets[1]->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The signal comes while the menu is still closing. Queuing the call lets Flip run from
        // the event loop, after the chosen action has been carried out.
        connect(menu, &QMenu::aboutToHide, this, [this] { Flip(); }, Qt::QueuedConnection);
        menu->popup(static_cast<QContextMenuEvent*>(Event)->globalPos());
        // Marks the event as handled, so that the edit does not open its own menu as well.
        return true;
    }
    return TBase_Frame::eventFilter(Watched, Event);
}

void TSlice_Line_Ops_Frame::Process()
{
    MM->LineStyle(Index_Map, "LTYPE", LType);
    MM->Groupbox(Index_Map, "LABEL_ENDPOINTS", Label_Endpoints);
    MM->RealSpin(Index_Map, "LABEL_SIZE", Label_Size, 0, 10, 0.1);
    MM->BChoice(Index_Map, "LABEL_AUTO_OFFSET", Automatic_Offset, Manual_Offset);
    MM->RealSpin(Index_Map, "LABEL_OFFSET", Label_Offset, 0, 10, 0.1);
    const char* keys[4] = {"LABEL_X1", "LABEL_Y1", "LABEL_X2", "LABEL_Y2"};
    for (int i = 0; i < 4; ++i) MM->Real(Index_Map, keys[i], Offsets[i], 2);
    Add_Help_Image_Panel("ENDPOINT_LABELS_01", Label_Endpoints, false);
    const bool swath = Command_Allows_Profile_Swath(Command);
    Profile_Swath->setVisible(swath);
    // The swath key is bound and its fill frame inserted only for commands that allow it; for
    // others this frame leaves that setting alone.
    if (swath) {
        MM->Groupbox(Index_Map, "SHOW_PROFILE_SWATH", Profile_Swath);
        if (TBase_Frame* f = Insert_Frame(Profile_Swath, F_Swath_Fill, "LOCMAP")) Profile_Swath->layout()->addWidget(f);
    }
    // Needed even though the buttons are connected to Flip: toggled is sent only on a change, so a
    // loaded value equal to the present state would leave the controls unadjusted.
    Flip();
}

// Enables the single offset for the automatic choice, or the four offsets with their titles for
// the manual one. With neither button checked, both sets are disabled.
void TSlice_Line_Ops_Frame::Flip()
{
    // Toggles that arrive before the frame has its MM are ignored; Process brings the controls in
    // line at its end.
    if (!MM) return;
    Label_Offset->setEnabled(Automatic_Offset->isChecked());
    const bool manual = Manual_Offset->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Offset_Titles), static_cast<QWidget*>(Start_Prompt),
                       static_cast<QWidget*>(End_Prompt)})
        w->setEnabled(manual);
    for (TESBPosFloatEdit* e : Offsets) e->setEnabled(manual);
}

// ---- slice map ----

void TSlice_Map_Frame::Process()
{
    // The layout is made here and not in a constructor, so Process is meant to run once per frame:
    // Qt does not accept a second layout on a widget.
    auto* l = new QVBoxLayout(this);
    if (TBase_Frame* f = Insert_Frame(this, M_Slice_Map, "")) l->addWidget(f);
}

// ---- orientation ----

TSlice_Orientation_Frame::TSlice_Orientation_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    const char* captions[5] = {"Horizontal", "Vertical West to East", "Vertical East to West", "Vertical South to North",
                               "Vertical North to South"};
    for (int i = 0; i < 5; ++i) {
        Orientation[i] = Named<TRadioButton>(this, ("Orientation_" + std::to_string(i)).c_str(), captions[i]);
        v->addWidget(Orientation[i]);
    }
    v->addStretch(1);
}

void TSlice_Orientation_Frame::Process()
{
    // The buttons are passed in the order of the captions in the constructor. Reordering only one
    // of the two would put a caption on a different choice.
    MM->Choice("SLICE", "ORIENTATION", {Orientation[0], Orientation[1], Orientation[2], Orientation[3], Orientation[4]});
}

// Ties each frame id to a class name and a function that creates the frame for a given owner. It
// has to run before the annotation frame's Process, which asks for F_Slice_EndLabs by id.
void Register_Slice_Frames()
{
    Register_Frame_Class(F_Slice_Annotation, "TSlice_Annotation_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSlice_Annotation_Frame(Owner); });
    Register_Frame_Class(F_Slice_EndLabs, "TSlice_EndLabs_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSlice_EndLabs_Frame(Owner); });
    Register_Frame_Class(F_Slice_Line_Ops, "TSlice_Line_Ops_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSlice_Line_Ops_Frame(Owner); });
    Register_Frame_Class(F_Slice_Map, "TSlice_Map_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSlice_Map_Frame(Owner); });
    Register_Frame_Class(F_Slice_Orientation, "TSlice_Orientation_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSlice_Orientation_Frame(Owner); });
}
