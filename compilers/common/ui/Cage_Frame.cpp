/*
 * Builds the settings page for a box-shaped cage around a 3D model (dimensions, intervals, face
 * panels, grids, axis labels, decimals) with a small live drawing beside it. The constructor only
 * creates the widgets and wires their signals; Process then ties each field to its key in the CAGE
 * section through MM and trims the page when it serves a base plane instead of a full cage. From
 * there, a change to a radio button or check box runs Update_Frame, which refreshes the dependent
 * controls and calls Draw_Preview. The drawing reads its state straight from the widgets, so
 * checked and hidden flags are the shared state between the methods.
 */
#include "compilers/common/ui/Cage_Frame.h"

#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Page_Master.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "settings/ProjectData.h"
#include "settings/ui/Color_Button.h"
#include "symbols/Symbols_Support.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const std::string Cage = "CAGE";
// This order fixes the index used for Panels, Panel_Colors, Grids and the polygons in
// Draw_Preview. The words also form the script keys, so index 0 gives WEST_PANEL, WEST_PANEL_COLOR
// and WEST_GRID.
const char* const Faces[6] = {"WEST", "EAST", "SOUTH", "NORTH", "BASE", "TOP"};
const char* const Face_Captions[6] = {"West", "East", "South", "North", "Base", "Top"};
// Runs in the same order as the corner points in Draw_Preview, where corner i at the base joins
// corner i + 4 at the top.
const char* const Corners[4] = {"SW", "NW", "NE", "SE"};
// Sides go round the compass, unlike Faces: index 1 is North here but East there, so an index from
// one table must not be used with the other.
const char* const Sides[4] = {"WEST", "NORTH", "EAST", "SOUTH"};
const char* const Side_Captions[4] = {"West", "North", "East", "South"};
// The command under which the page edits only a flat base plane; Process and Draw_Preview both
// test for it.
constexpr int Base_Plane_Command = 1061;

// Metric output XY units (metres, kilometres, centimetres) and the metre Z unit.
bool Metric_XY(int Code) { return Code == 47 || Code == 49 || Code == 51; }

QPointF Mid(QPointF a, QPointF b) { return (a + b) / 2; }

// The five quarter points of an edge, found by repeated midpoints.
std::array<QPointF, 5> Quarters(QPointF a, QPointF b)
{
    // For the base west edge, (43,274) to (143,174), m is (93,224) and the outer quarter points
    // come out as (68,249) and (118,199). Labels use all five points, grids only the inner three.
    const QPointF m = Mid(a, b);
    return {a, Mid(a, m), m, Mid(m, b), b};
}

}  // namespace

// Creates every control for both uses of the page; the ones a base plane does not need are hidden
// later by Process. Signals are connected at the very end, so building the widgets triggers no
// refresh.
TCage_Frame::TCage_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* row = new QHBoxLayout(this);
    PC1 = Named<TElPageControl>(this, "PC1");
    PC1->setTabPosition(QTabWidget::West);
    row->addWidget(PC1, 1);
    Image = Named<TImage>(this, "Image");
    // Draw_Preview works in fixed pixels that reach 293 across and 274 down before labels are
    // added, so this size and its corner table have to change together.
    Image->setFixedSize(340, 300);
    row->addWidget(Image);
    const auto sheet = [this](const char* caption) { return new TElTabSheet(PC1, caption); };
    TElTabSheet* dims = sheet("Dimensions");
    TElTabSheet* intervals = sheet("Intervals");
    TElTabSheet* panels = sheet("Panels");
    TElTabSheet* grids = sheet("Grids");
    TElTabSheet* labels = sheet("Axis Labels");
    TElTabSheet* decimals = sheet("Decimals");

    {
        auto* l = new QVBoxLayout(dims);
        const char* captions[3] = {"Output Dimensions", "Automatic", "Manual"};
        const char* hints[3] = {"Based on project dimensions.", "Based on map extents.", ""};
        for (int i = 0; i < 3; ++i) {
            Dimension_Method[i] = Named<TRadioButton>(dims, ("Dimension_Method_" + std::to_string(i)).c_str(), captions[i]);
            Dimension_Method[i]->setToolTip(hints[i]);
            l->addWidget(Dimension_Method[i]);
        }
        Dimensions_Button = Named<QPushButton>(dims, "Dimensions_Button", "Adjust/Examine Output Dimensions");
        l->addWidget(Dimensions_Button);
        Manual_Panel = Named<TPanel>(dims, "Manual_Panel");
        auto* g = new QGridLayout(Manual_Panel);
        g->addWidget(new QLabel("Minimum", Manual_Panel), 0, 1);
        g->addWidget(new QLabel("Maximum", Manual_Panel), 0, 2);
        const char* rows[3] = {"X:", "Y:", "Z:"};
        const char* names[6] = {"X_Min", "X_Max", "Y_Min", "Y_Max", "Z_Min", "Z_Max"};
        for (int r = 0; r < 3; ++r) {
            auto* lab = new QLabel(rows[r], Manual_Panel);
            g->addWidget(lab, r + 1, 0);
            for (int c = 0; c < 2; ++c) {
                // Stored as minimum and maximum pairs: row 1, column 1 gives index 3, Y_Max.
                // Process relies on this order when it walks its list of extent keys.
                Extents[r * 2 + c] = Named_Float_Edit(Manual_Panel, names[r * 2 + c], 6);
                g->addWidget(Extents[r * 2 + c], r + 1, c + 1);
            }
            // Keeps the Z label with its two edits so that Process can hide the whole row at once.
            if (r == 2) Z_Row = {lab, Extents[4], Extents[5]};
        }
        l->addWidget(Manual_Panel);
        l->addStretch(1);
    }
    {
        auto* l = new QVBoxLayout(intervals);
        // The pointers are passed by reference so that the helper fills in the frame's own fields.
        // It takes manual before automatic, the reverse of the decimals helper further down, and
        // since both have the same type the compiler will not notice a swap.
        const auto group = [&](TElGroupBox*& g, const char* name, const char* title, TRadioButton*& manual,
                               TRadioButton*& automatic, TESBPosFloatEdit*& edit, const char* edit_name) {
            g = Named_Group(intervals, name, title);
            automatic = Named<TRadioButton>(g, (std::string(edit_name) + "_Automatic").c_str(), "Automatic");
            manual = Named<TRadioButton>(g, (std::string(edit_name) + "_Manual").c_str(), "Manual");
            edit = Named_Float_Edit(g, edit_name, 2);
            edit->SetAsFloat(1.0);
            for (QWidget* w : {static_cast<QWidget*>(automatic), static_cast<QWidget*>(manual), static_cast<QWidget*>(edit)})
                g->layout()->addWidget(w);
            l->addWidget(g);
        };
        group(XY_Group, "XY_Group", "Horizontal (XY) Intervals", XY_Manual, XY_Automatic, XY_Interval, "XY_Interval");
        group(Z_Group, "Z_Group", "Vertical (Z) Intervals", Z_Manual, Z_Automatic, Z_Interval, "Z_Interval");
        Convert_XY = Named<TCheckBox>(intervals, "Convert_XY", "Convert to Feet");
        Convert_Z = Named<TCheckBox>(intervals, "Convert_Z", "Convert to Feet");
        l->addWidget(Convert_XY);
        l->addWidget(Convert_Z);
        l->addStretch(1);
    }
    // Lays out one check box per face in rows 0 to 5 and the On/Off buttons in row 6, then returns
    // the grid so that the caller can add rows from 7 on.
    const auto face_page = [&](TElTabSheet* page, std::array<TCheckBox*, 6>& boxes, const char* prefix, bool colors,
                               const char* all, std::function<void(bool)> toggle) {
        auto* g = new QGridLayout(page);
        for (int i = 0; i < 6; ++i) {
            boxes[i] = Named<TCheckBox>(page, (std::string(prefix) + Face_Captions[i]).c_str(), Face_Captions[i]);
            g->addWidget(boxes[i], i, 0);
            if (colors) {
                // Colour buttons are made only when colors is true, which is the case for the
                // Panels page. That call has to come before the loop near the end of the
                // constructor that sets OnChange on all six.
                Panel_Colors[i] = new TvnColorButton(page);
                Panel_Colors[i]->setObjectName(QString(Face_Captions[i]) + "_Panel_Color");
                g->addWidget(Panel_Colors[i], i, 1);
            }
        }
        g->addWidget(new QLabel(all, page), 6, 0);
        auto* on = Named<QPushButton>(page, (std::string(prefix) + "On").c_str(), "On");
        auto* off = Named<QPushButton>(page, (std::string(prefix) + "Off").c_str(), "Off");
        // The callback is captured by value because the toggle parameter is gone by the time a
        // button is clicked.
        connect(on, &QPushButton::clicked, this, [toggle] { toggle(true); });
        connect(off, &QPushButton::clicked, this, [toggle] { toggle(false); });
        g->addWidget(on, 6, 1);
        g->addWidget(off, 6, 2);
        return g;
    };
    face_page(panels, Panels, "Panel_", true, "All Panels:", [this](bool On) { Toggle_Panels(On); });
    {
        QGridLayout* g = face_page(grids, Grids, "Grid_", false, "All Grids:", [this](bool On) { Toggle_Grids(On); });
        g->addWidget(new QLabel("Line Style/Color:", grids), 7, 0);
        Grid_LType = Named<TImage>(grids, "Grid_LType");
        Grid_LType->setFixedSize(100, 20);
        Grid_LType->setToolTip("Grid Line Style / Color");
        g->addWidget(Grid_LType, 7, 1);
        // An empty stretching row takes up the spare height and keeps the rows above it together
        // at the top.
        g->setRowStretch(8, 1);
    }
    {
        auto* l = new QVBoxLayout(labels);
        const char* titles[2] = {"Coordinate Annotation", "Distance_Annotation"};
        // Index 0 is the coordinate annotation and 1 the distance annotation; the same k picks the
        // set in every label array and in Process.
        for (int k = 0; k < 2; ++k) {
            const std::string p = k == 0 ? "Label_" : "Distance_";
            auto* g = Named_Group(labels, (p + "Group").c_str(), titles[k]);
            auto* cols = new QHBoxLayout;
            // Builds a captioned column of four boxes with object names such as Label_Corners_SW
            // or Distance_Top_WEST. It returns the container so that a whole column can be hidden;
            // the result for Base is dropped because that column stays visible in both modes.
            const auto column = [&](const char* caption, std::array<TCheckBox*, 4>& boxes, const char* const* names,
                                    const char* const* box_captions) {
                auto* c = new QWidget(g);
                auto* cl = new QVBoxLayout(c);
                cl->addWidget(new QLabel(caption, c));
                for (int i = 0; i < 4; ++i) {
                    boxes[i] = Named<TCheckBox>(c, (p + caption + "_" + names[i]).c_str(), box_captions[i]);
                    cl->addWidget(boxes[i]);
                }
                cols->addWidget(c);
                return c;
            };
            Corner_Column[k] = column("Corners", Corner_Labels[k], Corners, Corners);
            Top_Column[k] = column("Top", Top_Labels[k], Sides, Side_Captions);
            column("Base", Base_Labels[k], Sides, Side_Captions);
            // The cast is unchecked, so it depends on Named_Group giving the group a QVBoxLayout.
            static_cast<QVBoxLayout*>(g->layout())->addLayout(cols);
            auto* opts = new QHBoxLayout;
            Fonts[k] = Named<TBitBtn>(g, (p + "Font").c_str(), "Font");
            opts->addWidget(Fonts[k]);
            opts->addWidget(new QLabel("Offset:", g));
            Offsets[k] = Named_Float_Edit(g, (p + "Offset").c_str(), 2);
            Offsets[k]->SetAsFloat(1.0);
            opts->addWidget(Offsets[k]);
            Leaders[k] = Named<TCheckBox>(g, (p + "Leaders").c_str(), "Leader Lines");
            opts->addWidget(Leaders[k]);
            auto* on = Named<QPushButton>(g, (p + "On").c_str(), "On");
            auto* off = Named<QPushButton>(g, (p + "Off").c_str(), "Off");
            opts->addWidget(new QLabel("All Labels:", g));
            opts->addWidget(on);
            opts->addWidget(off);
            // k is captured by value, since the loop variable no longer exists when the button is
            // clicked.
            connect(on, &QPushButton::clicked, this, [this, k] { k ? Toggle_Distance_Labels(true) : Toggle_Axis_Labels(true); });
            connect(off, &QPushButton::clicked, this, [this, k] { k ? Toggle_Distance_Labels(false) : Toggle_Axis_Labels(false); });
            static_cast<QVBoxLayout*>(g->layout())->addLayout(opts);
            l->addWidget(g);
        }
        North_Arrow = Named<TCheckBox>(labels, "North_Arrow", "Plot Small North Arrow");
        l->addWidget(North_Arrow);
        auto* d = new QHBoxLayout;
        d->addWidget(new QLabel("Distance Divisor:", labels));
        Distance_Divisor = Named_Float_Edit(labels, "Distance_Divisor", 2);
        Distance_Divisor->SetAsFloat(5280.0);
        d->addWidget(Distance_Divisor);
        d->addWidget(new QLabel("Distance Suffix:", labels));
        Distance_Suffix = Named<TEdit>(labels, "Distance_Suffix");
        Distance_Suffix->setText("Kilometers");
        d->addWidget(Distance_Suffix);
        l->addLayout(d);
    }
    {
        auto* l = new QVBoxLayout(decimals);
        // Takes automatic before manual, so the arguments of the two calls below must keep that
        // order.
        const auto group = [&](TElGroupBox*& g, const char* name, const char* title, TRadioButton*& automatic,
                               TRadioButton*& manual, TElSpinEdit*& spin, const char* spin_name) {
            g = Named_Group(decimals, name, title);
            automatic = Named<TRadioButton>(g, (std::string(spin_name) + "_Automatic").c_str(), "Automatic");
            manual = Named<TRadioButton>(g, (std::string(spin_name) + "_Manual").c_str(), "Manual");
            spin = Named_Spin(g, spin_name, 0, 10);
            for (QWidget* w : {static_cast<QWidget*>(automatic), static_cast<QWidget*>(manual), static_cast<QWidget*>(spin)})
                g->layout()->addWidget(w);
            l->addWidget(g);
        };
        group(XY_Decimals_Group, "XY_Decimals_Group", "Horizontal (XY) Decimals", XY_Dec_Automatic, XY_Dec_Manual,
              XY_Decimals, "XY_Decimals");
        group(Z_Decimals_Group, "Z_Decimals_Group", "Vertical (Z) Decimals", Z_Dec_Automatic, Z_Dec_Manual, Z_Decimals,
              "Z_Decimals");
        l->addStretch(1);
    }
    // Runs after all pages are built so that the search finds every radio button and check box,
    // including any added above later. The type test leaves out the push buttons. Switching
    // between two radio buttons emits toggled for both, so one click can refresh twice.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
            connect(b, &QAbstractButton::toggled, this, [this] { Update_Frame(); });
    // A new colour changes no control's state, so redrawing the picture is enough.
    for (TvnColorButton* c : Panel_Colors) c->OnChange = [this](TvnColorButton*) { Draw_Preview(); };
    connect(Dimensions_Button, &QPushButton::clicked, this, [this] { DimensionsButtonClick(); });
}

// Adapts the page to the command, binds the controls to their script keys and finishes with one
// full refresh. Hiding comes first because Update_Frame and Draw_Preview decide by the hidden
// flags what to show.
void TCage_Frame::Process()
{
    const bool plane = Command == Base_Plane_Command;
    if (plane) {
        Dimension_Method[0]->setText("Project XY");
        Dimension_Method[2]->setText("Manual XY");
        for (QWidget* w : Z_Row) w->hide();
        Z_Group->hide();
        Z_Decimals_Group->hide();
        // A flat plane has no uprights and no top, so only the Base columns remain for both
        // annotation sets.
        for (int k = 0; k < 2; ++k) {
            Corner_Column[k]->hide();
            Top_Column[k]->hide();
        }
        // Every face except index 4, the base.
        for (int i : {0, 1, 2, 3, 5}) {
            Panels[i]->hide();
            Grids[i]->hide();
        }
        Convert_Z->hide();
    }
    MM->Choice(Cage, "DIMENSION_METHOD", {Dimension_Method[0], Dimension_Method[1], Dimension_Method[2]});
    const char* extents[6] = {"X_MIN", "X_MAX", "Y_MIN", "Y_MAX", "Z_MIN", "Z_MAX"};
    for (int i = 0; i < 6; ++i) MM->Real(Cage, extents[i], Extents[i], 6);
    // The first button is the one the key names: manual here, but automatic for the two AUTOMATIC_
    // keys further down.
    MM->BChoice(Cage, "MANUAL_XY_INTERVAL", XY_Manual, XY_Automatic);
    MM->Real(Cage, "XY_INTERVAL", XY_Interval, 2);
    MM->BChoice(Cage, "MANUAL_Z_INTERVAL", Z_Manual, Z_Automatic);
    MM->Real(Cage, "Z_INTERVAL", Z_Interval, 2);
    // Without a project both tests are false and both captions read "Convert to Meters".
    const bool xy_metres = Project && Metric_XY(static_cast<int>(Project->OutXYUnits()));
    const bool z_metres = Project && static_cast<int>(Project->OutZUnits()) == 22;
    Convert_XY->setText(xy_metres ? "Convert to Feet" : "Convert to Meters");
    Convert_Z->setText(z_metres ? "Convert to Feet" : "Convert to Meters");
    MM->Checkbox(Cage, "CONVERT_XY", Convert_XY);
    // For a base plane the hidden box is not tied to CONVERT_Z at all.
    if (!plane) MM->Checkbox(Cage, "CONVERT_Z", Convert_Z);
    for (int i = 0; i < 6; ++i) {
        MM->Checkbox(Cage, std::string(Faces[i]) + "_PANEL", Panels[i]);
        MM->Color(Cage, std::string(Faces[i]) + "_PANEL_COLOR", Panel_Colors[i]);
    }
    for (int i = 0; i < 6; ++i) MM->Checkbox(Cage, std::string(Faces[i]) + "_GRID", Grids[i]);
    MM->LineStyle(Cage, "GRID_LTYPE", Grid_LType);
    // The suffix separates the two sets that share the corner and side names: SW_LABELS and
    // TOP_WEST_LABELS for coordinates, SW_DISTANCE_LABELS and TOP_WEST_DISTANCE_LABELS for
    // distances.
    for (int k = 0; k < 2; ++k) {
        const std::string suffix = k == 0 ? "_LABELS" : "_DISTANCE_LABELS";
        for (int i = 0; i < 4; ++i) MM->Checkbox(Cage, std::string(Corners[i]) + suffix, Corner_Labels[k][i]);
        for (int i = 0; i < 4; ++i) MM->Checkbox(Cage, std::string("TOP_") + Sides[i] + suffix, Top_Labels[k][i]);
        for (int i = 0; i < 4; ++i) MM->Checkbox(Cage, std::string("BASE_") + Sides[i] + suffix, Base_Labels[k][i]);
        MM->Font3D(Cage, k == 0 ? "FONT" : "DISTANCE_FONT", Fonts[k]);
        MM->Real(Cage, k == 0 ? "LABEL_OFFSET" : "DISTANCE_LABEL_OFFSET", Offsets[k], 2);
        MM->Checkbox(Cage, k == 0 ? "PLOT_LEADERS" : "PLOT_DISTANCE_LEADERS", Leaders[k]);
        // There is one north arrow for the page, so it is bound on the first pass only.
        if (k == 0) MM->Checkbox(Cage, "NORTH_ARROW", North_Arrow);
    }
    MM->Real(Cage, "DISTANCE_DIVISOR", Distance_Divisor, 2);
    MM->Strng(Cage, "DISTANCE_SUFFIX", Distance_Suffix);
    MM->BChoice(Cage, "AUTOMATIC_HORIZONTAL_DECIMALS", XY_Dec_Automatic, XY_Dec_Manual);
    MM->BChoice(Cage, "AUTOMATIC_VERTICAL_DECIMALS", Z_Dec_Automatic, Z_Dec_Manual);
    MM->IntSpin(Cage, "HORIZONTAL_DECIMALS", XY_Decimals, 0, 10, 1);
    MM->IntSpin(Cage, "VERTICAL_DECIMALS", Z_Decimals, 0, 10, 1);
    Style_Page_Control(PC1);
    // Toggled is not emitted for a button whose state did not change while binding, so this call
    // makes sure the dependent controls and the picture match the final values.
    Update_Frame();
}

// Derives what is shown and enabled from the current choices, then redraws. It changes no check
// state itself, so it cannot set itself off again through the toggled signal.
void TCage_Frame::Update_Frame()
{
    // A toggle that arrives before MM is set has nothing to work with, as the Flip calls below
    // need it.
    if (!MM) return;
    // Process hides the panel boxes of a base plane but not their colour buttons. A hidden box may
    // still be checked, so both conditions are needed to keep its colour button away.
    for (int i = 0; i < 6; ++i)
        Panel_Colors[i]->setVisible(!Panels[i]->isHidden() && Panels[i]->isChecked());
    MM->Flip(XY_Interval, XY_Manual->isChecked());
    MM->Flip(Z_Interval, Z_Manual->isChecked());
    MM->Flip(XY_Decimals, XY_Dec_Manual->isChecked());
    MM->Flip(Z_Decimals, Z_Dec_Manual->isChecked());
    Dimensions_Button->setEnabled(Dimension_Method[0]->isChecked());
    MM->Flip(Manual_Panel, Dimension_Method[2]->isChecked());
    Draw_Preview();
}

void TCage_Frame::Toggle_Panels(bool On)
{
    // Hidden boxes keep their state; the base is never hidden by Process and always follows. Each
    // box that really changes emits toggled, so one click on On or Off can redraw the picture up
    // to six times.
    for (int i = 0; i < 6; ++i)
        if (i == 4 || !Panels[i]->isHidden()) Panels[i]->setChecked(On);
}

void TCage_Frame::Toggle_Grids(bool On)
{
    for (int i = 0; i < 6; ++i)
        if (i == 4 || !Grids[i]->isHidden()) Grids[i]->setChecked(On);
}

void TCage_Frame::Toggle_Axis_Labels(bool On)
{
    // Corner and top boxes are skipped when their column is hidden, which leaves the values of a
    // base plane's unused labels alone. The test is on the column because the boxes inside it are
    // not hidden themselves.
    for (int i = 0; i < 4; ++i) {
        if (!Corner_Column[0]->isHidden()) Corner_Labels[0][i]->setChecked(On);
        if (!Top_Column[0]->isHidden()) Top_Labels[0][i]->setChecked(On);
        Base_Labels[0][i]->setChecked(On);
    }
}

void TCage_Frame::Toggle_Distance_Labels(bool On)
{
    // Same rule as for the coordinate labels, applied to set 1.
    for (int i = 0; i < 4; ++i) {
        if (!Corner_Column[1]->isHidden()) Corner_Labels[1][i]->setChecked(On);
        if (!Top_Column[1]->isHidden()) Top_Labels[1][i]->setChecked(On);
        Base_Labels[1][i]->setChecked(On);
    }
}

void TCage_Frame::DimensionsButtonClick() { Show_Output_Dimensions(false); }

// Paints in layers, each over the last: north arrow, grey outline, filled panels, grid lines,
// coordinate labels and finally the red distance edges. Moving a layer changes what covers what.
void TCage_Frame::Draw_Preview()
{
    // A reference, so the painter works on the picture held by Image and not on a copy.
    QImage& img = Image->Picture();
    img.fill(Qt::white);
    QPainter p(&img);
    const bool plane = Command == Base_Plane_Command;
    // Base SW, NW, NE, SE, then top SW, NW, NE, SE.
    QPointF c[8] = {{43, 274}, {143, 174}, {293, 174}, {193, 274}, {43, 124}, {143, 24}, {293, 24}, {193, 124}};
    // Uses isHidden rather than isVisible: a box on a tab that is not in front is not visible, yet
    // its setting must still count in the drawing.
    const auto visible = [](const TCheckBox* b) { return !b->isHidden() && b->isChecked(); };
    if (North_Arrow->isChecked()) {
        p.setPen(Qt::black);
        p.drawPolyline(QPolygonF({QPointF(15, 63), QPointF(63, 20), QPointF(56, 22), QPointF(58, 24)}));
        QFont f = p.font();
        f.setPointSize(10);
        p.setFont(f);
        // drawText takes the baseline, so adding the ascent puts the top of the word at about y =
        // 10.
        p.drawText(QPointF(65, 10 + p.fontMetrics().ascent()), "North");
    }
    // Corners must be given in order round the face. The grid code below pairs the edge from point
    // 0 to 1 with the one from 3 to 2, and a crossed order would twist its lines.
    const auto quad = [&](int a, int b, int cc, int d) { return QPolygonF({c[a], c[b], c[cc], c[d]}); };
    // West, East, South, North, Base, Top faces.
    const QPolygonF faces[6] = {quad(0, 4, 5, 1), quad(3, 7, 6, 2), quad(0, 4, 7, 3),
                                quad(1, 5, 6, 2), quad(0, 1, 2, 3), quad(4, 5, 6, 7)};
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(faces[4]);
    // A base plane keeps only the outline of the base; the top and the four uprights belong to the
    // full cage.
    if (!plane) {
        p.drawPolygon(faces[5]);
        for (int i = 0; i < 4; ++i) p.drawLine(c[i], c[i + 4]);
    }
    // Far faces go first (base, west, north), then the near ones (east, south, top), so that near
    // panels cover those behind them.
    for (int i : {4, 0, 3, 1, 2, 5})
        if (visible(Panels[i])) {
            p.setPen(Qt::black);
            p.setBrush(Sym_QColor(Panel_Colors[i]->Color()));
            p.drawPolygon(faces[i]);
        }
    p.setBrush(Qt::NoBrush);
    // If no panel was drawn the pen is still the grey of the outline, so black is set again for
    // the grids and labels.
    p.setPen(Qt::black);
    for (int i = 0; i < 6; ++i) {
        if (!visible(Grids[i])) continue;
        const QPolygonF& f = faces[i];
        // Joins matching quarter points on opposite edges. On the base face with q = 1, a and b
        // give a line from (68,249) to (218,249), while d and e give one from (80.5,274) to
        // (180.5,174).
        const auto a = Quarters(f[0], f[1]), b = Quarters(f[3], f[2]);
        const auto d = Quarters(f[0], f[3]), e = Quarters(f[1], f[2]);
        // Points 0 and 4 are the face's own corners, so only the three inner lines are drawn each
        // way.
        for (int q = 1; q < 4; ++q) {
            p.drawLine(a[q], b[q]);
            p.drawLine(d[q], e[q]);
        }
    }
    // Coordinate labels.
    QFont small = p.font();
    small.setPointSize(6);
    p.setFont(small);
    p.setBackground(Qt::white);
    // Fills the background of each label with white so that the tiny text stays readable over
    // panels and grid lines.
    p.setBackgroundMode(Qt::OpaqueMode);
    const bool leaders = Leaders[0]->isChecked();
    // Writes five sample values along an edge, one at each quarter point. The leader and offset
    // vectors set the side the text goes to, and the leader lines follow the coordinate set's
    // Leaders box alone.
    const auto label_edge = [&](QPointF a, QPointF b, const char* const* texts, QPointF leader, QPointF offset) {
        const auto q = Quarters(a, b);
        for (int i = 0; i < 5; ++i) {
            if (leaders) p.drawLine(q[i], q[i] + leader);
            p.drawText(q[i] + offset, texts[i]);
        }
    };
    const char* const elev[5] = {"1,000", "1,100", "1,200", "1,300", "1,400"};
    const char* const east[5] = {"1,100,000", "1,200,000", "1,300,000", "1,400,000", "1,500,000"};
    const char* const north[5] = {"2,300,000", "2,400,000", "2,500,000", "2,600,000", "2,700,000"};
    if (!Corner_Column[0]->isHidden())
        for (int i = 0; i < 4; ++i)
            if (Corner_Labels[0][i]->isChecked()) {
                // SW and NW are labelled to the left of their upright, NE and SE to the right,
                // which keeps the text away from the middle of the box.
                const bool left = i < 2;
                label_edge(c[i], c[i + 4], elev, QPointF(left ? -20 : 9, 0), QPointF(left ? -25 : 10, -5));
            }
    // Sides W N E S: the base and top edges.
    const int edges[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
    for (int level = 0; level < 2; ++level) {
        if (level == 1 && Top_Column[0]->isHidden()) continue;
        const auto& boxes = level == 0 ? Base_Labels[0] : Top_Labels[0];
        const int shift = level == 0 ? 0 : 4;
        for (int s = 0; s < 4; ++s) {
            if (!boxes[s]->isChecked()) continue;
            // Adding 4 moves an edge from the base to the top: the east side runs from corner 3 to
            // 2 below and from 7 to 6 above. Edges start at their south or west end, so the sample
            // values rise northwards or eastwards.
            const QPointF a = c[edges[s][0] + shift], b = c[edges[s][1] + shift];
            // West labels go left, east labels right and south labels at the base below the edge.
            // The top south edge shares the last case with north and is labelled above, because
            // text below it would land on the south face.
            if (s == 0) label_edge(a, b, east, QPointF(-35, 0), QPointF(-40, -5));
            else if (s == 2) label_edge(a, b, east, QPointF(9, 0), QPointF(10, -5));
            else if (s == 3 && level == 0) label_edge(a, b, north, QPointF(0, 9), QPointF(-15, 10));
            else label_edge(a, b, north, QPointF(0, -19), QPointF(-15, -20));
        }
    }
    p.setBackgroundMode(Qt::TransparentMode);
    // Distance labels: the edges in red, corners nudged outwards.
    const QPointF nudge[8] = {{-6, 3}, {-3, -3}, {6, -3}, {5, 3}, {-4, -3}, {-3, -3}, {6, -3}, {6, -3}};
    QPointF n[8];
    // The base SW corner moves from (43,274) to (37,277), for instance, so a red edge runs beside
    // the outline instead of covering it.
    for (int i = 0; i < 8; ++i) n[i] = c[i] + nudge[i];
    p.setPen(Qt::red);
    // The distance set appears as plain red lines without sample text, one for each ticked box. A
    // hidden column is skipped because its boxes may still be checked.
    if (!Corner_Column[1]->isHidden())
        for (int i = 0; i < 4; ++i)
            if (Corner_Labels[1][i]->isChecked()) p.drawLine(n[i], n[i + 4]);
    for (int s = 0; s < 4; ++s) {
        if (Base_Labels[1][s]->isChecked()) p.drawLine(n[edges[s][0]], n[edges[s][1]]);
        if (!Top_Column[1]->isHidden() && Top_Labels[1][s]->isChecked()) p.drawLine(n[edges[s][0] + 4], n[edges[s][1] + 4]);
    }
    // Painting on the image is closed before the widget is asked to show it.
    p.end();
    Image->update();
}
