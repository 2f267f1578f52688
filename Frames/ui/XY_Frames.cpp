/*
 * Builds the option pages for coordinate input: one XY point, coordinate columns of the datasheet,
 * a regular XY grid, XYZ paths and XYZ clipping. Some pages create their controls in the
 * constructor and bind them in Process; the others only install an empty grid layout in the
 * constructor, and Process both creates and binds the controls. Binding goes through MM, which
 * ties a control to a group and key, and the column pages load their lists in UpdateDataCols. The
 * point order is handled apart from MM, so its page reads and writes it itself. The small helpers
 * at the top must have given a widget its grid before later code asks for it.
 */
#include "Frames/ui/XY_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "core/TextHelpers.h"
#include "commands/Command_Features.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

// Passing the widget to the QGridLayout constructor installs the layout on it. A widget holds just
// one layout, so call this once per widget and use Grid to get the layout back afterwards.
QGridLayout* Grid_Of(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

// Right alignment puts the caption against the control in the next grid column.
QLabel* Label(QWidget* Parent, const char* Text)
{
    auto* l = new QLabel(Text, Parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

TComboBox* Column_Combo(QWidget* Parent, const char* Name)
{
    auto* c = Named<TComboBox>(Parent, Name);
    c->SetDropDownCount(20);
    return c;
}

// The group gets its grid here, so callers can use Grid on the result at once.
TElGroupBox* Grid_Group(QWidget* Parent, const char* Name, const char* Title)
{
    auto* g = Named<TElGroupBox>(Parent, Name);
    g->setTitle(Title);
    Grid_Of(g);
    return g;
}

// The cast is unchecked: it holds only for widgets that went through Grid_Of, directly or by way
// of Grid_Group. A widget without a layout gives null.
QGridLayout* Grid(QWidget* w) { return static_cast<QGridLayout*>(w->layout()); }

}  // namespace

// ---- one XY point ----

TXY_Frame::TXY_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    QGridLayout* g = Grid_Of(this);
    X_Edit = Named_Float_Edit(this, "X_Edit", 2);
    Y_Edit = Named_Float_Edit(this, "Y_Edit", 2);
    auto* paste = Named<TBitBtn>(this, "btnXYPaste", "Paste");
    paste->setToolTip("Paste coordinate pair from the Windows clipboard ...");
    g->addWidget(Label(this, "X (Easting): "), 0, 0);
    g->addWidget(X_Edit, 0, 1);
    g->addWidget(paste, 0, 2);
    g->addWidget(Label(this, "Y (Northing):"), 1, 0);
    g->addWidget(Y_Edit, 1, 1);
    // Row 2 and column 3 hold no controls. Giving them the stretch lets them take the spare space,
    // which keeps the fields together at the top left.
    g->setRowStretch(2, 1);
    g->setColumnStretch(3, 1);
    // With this as the context object, Qt drops the connection when the frame is destroyed, so the
    // lambda can't run on a dead frame.
    connect(paste, &QPushButton::clicked, this, [this] { btnXYPasteClick(); });
}

void TXY_Frame::Process()
{
    // The group comes from Parameter_1 and is not fixed, so the same page can edit the X and Y of
    // different groups.
    MM->Real(Parameter_1, "X", X_Edit, 2);
    MM->Real(Parameter_1, "Y", Y_Edit, 2);
}

void TXY_Frame::btnXYPasteClick()
{
    if (QClipboard* c = QGuiApplication::clipboard()) Paste_Text(c->text().toStdString());
}

// Splits the text at one separator and fills both fields. "100.5", a tab and "200.25" gives at =
// 5, so X takes characters 0 to 4 and Y takes the text from index 6.
void TXY_Frame::Paste_Text(const std::string& Text)
{
    // The tab is looked for first, so a space inside a tab-separated pair doesn't split it; a
    // space counts only when there is no tab.
    std::size_t at = Text.find('\t');
    if (at == std::string::npos) at = Text.find(' ');
    if (at == std::string::npos) {
        // Without a separator the whole text goes to X and Y keeps what it had.
        X_Edit->setText(QString::fromStdString(Trim(Text)));
        return;
    }
    X_Edit->setText(QString::fromStdString(Trim(Text.substr(0, at))));
    // A found separator makes at + 1 no larger than the text length, so substr can't throw; a
    // separator at the very end gives Y an empty string. At most 98 characters are taken.
    Y_Edit->setText(QString::fromStdString(Trim(Text.substr(at + 1, 98))));
}

// ---- X, Y (and Z) columns ----

TXY_Columns_Frame::TXY_Columns_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    QGridLayout* g = Grid_Of(this);
    // Both rows sit in a widget of their own so that Process can hide the combos together with
    // their captions in one call.
    XY_Rows = Named<QWidget>(this, "XY_Rows");
    QGridLayout* r = Grid_Of(XY_Rows);
    // The nested grid drops its margins because the outer grid already has them.
    r->setContentsMargins(0, 0, 0, 0);
    X_Column = Column_Combo(XY_Rows, "X_Column");
    Y_Column = Column_Combo(XY_Rows, "Y_Column");
    r->addWidget(Label(XY_Rows, "X (Easting)"), 0, 0);
    r->addWidget(X_Column, 0, 1);
    r->addWidget(Label(XY_Rows, "Y (Northing)"), 1, 0);
    r->addWidget(Y_Column, 1, 1);
    Z_Group = Grid_Group(this, "Z_Group", "Z (Elevation)");
    // Qt disables the children of a checkable group box while it is unchecked, so the Z combo can
    // be used only when the box is checked.
    Z_Group->setCheckable(true);
    Z_Column = Column_Combo(Z_Group, "Z_Column");
    auto* note = Named<QLabel>(Z_Group, "Z_Note",
                               "Note: The Z (Elevation) column is used only when Z (Elevation) is checked and both "
                               "Spatial Filtering and its Z filter are enabled.  Leave Z (Elevation) unchecked if you "
                               "do not want elevation filtering or your datasheet has no elevation column.");
    note->setWordWrap(true);
    Grid(Z_Group)->addWidget(Z_Column, 0, 0);
    Grid(Z_Group)->addWidget(note, 1, 0);
    g->addWidget(XY_Rows, 0, 0);
    g->addWidget(Z_Group, 1, 0);
    g->setRowStretch(2, 1);
}

void TXY_Columns_Frame::Process()
{
    // XY is left unbound only when all three tests agree: the group is SYMAP, the command is not
    // 777, and its column kind is something other than SYMAP. For any other group the columns are
    // bound without looking at the command. UpdateDataCols relies on the result.
    const bool symap = Parameter_1 == "SYMAP";
    // A point overlay of another kind keeps its own XY columns; only Z is asked here.
    fXY_Bound = !(symap && Command != 777 && Point_Map_Column_Kind(Command) != "SYMAP");
    XY_Rows->setVisible(fXY_Bound);
    if (fXY_Bound) {
        MM->Column(Parameter_1, "X_COLUMN", X_Column, SuperGrid);
        MM->Column(Parameter_1, "Y_COLUMN", Y_Column, SuperGrid);
    }
    Z_Group->setVisible(symap);
    if (symap) {
        MM->Groupbox("SYMAP", "INCLUDE_Z", Z_Group);
        MM->Column("SYMAP", "Z_COLUMN", Z_Column, SuperGrid);
    }
}

// Follows the same conditions as Process, so a list is loaded only for a combo that was bound.
// Process has to run first because it sets fXY_Bound.
void TXY_Columns_Frame::UpdateDataCols()
{
    if (fXY_Bound) {
        LoadColumnData(X_Column, {"X", "~Easting", "~Longitude"});
        LoadColumnData(Y_Column, {"Y", "~Northing", "~Latitude"});
    }
    if (Parameter_1 == "SYMAP") LoadColumnData(Z_Column, {"Z", "~Elevation"});
}

// ---- two points per record ----

TX1Y1X2Y2_Columns_Frame::TX1Y1X2Y2_Columns_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    QGridLayout* g = Grid_Of(this);
    // Captions and names run in parallel, and the index also picks the slot in Columns and the
    // grid row. Process and UpdateDataCols use the same X1, Y1, X2, Y2 order, so a change of order
    // has to be made in all three places.
    const char* captions[] = {"X1:", "Y1:", "X2:", "Y2:"};
    const char* names[] = {"X1_Column", "Y1_Column", "X2_Column", "Y2_Column"};
    for (int i = 0; i < 4; ++i) {
        Columns[static_cast<std::size_t>(i)] = Column_Combo(this, names[i]);
        g->addWidget(Label(this, captions[i]), i, 0);
        g->addWidget(Columns[static_cast<std::size_t>(i)], i, 1);
    }
    g->setRowStretch(4, 1);
}

void TX1Y1X2Y2_Columns_Frame::Process()
{
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"};
    for (int i = 0; i < 4; ++i) MM->Column("LINES", keys[i], Columns[static_cast<std::size_t>(i)], SuperGrid);
}

void TX1Y1X2Y2_Columns_Frame::UpdateDataCols()
{
    const char* names[] = {"~X1", "~Y1", "~X2", "~Y2"};
    for (int i = 0; i < 4; ++i) LoadColumnData(Columns[static_cast<std::size_t>(i)], {names[i]});
}

// ---- regular XY grid ----

TXY_Setup_Frame::TXY_Setup_Frame(QWidget* AOwner) : TBase_Frame(AOwner) { Grid_Of(this); }

// Creates the controls as well as binding them, so it is meant to run once per frame: another call
// would add the heading labels again.
void TXY_Setup_Frame::Process()
{
    QGridLayout* g = Grid(this);
    const char* titles[] = {"Minimum", "Maximum", "Spacing"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(titles[c], this), 0, c + 1);
    const char* axes[] = {"X", "Y"};
    const char* parts[] = {"_MINIMUM", "_MAXIMUM", "_SPACING"};
    for (int r = 0; r < 2; ++r) {
        // The temporary string lives until the end of the full statement, and QLabel copies the
        // text, so passing c_str() is sound here.
        g->addWidget(Label(this, (std::string(axes[r]) + ":").c_str()), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // The joined text is both the widget name and the stored key. With r = 0 and c = 2 it
            // is "X_SPACING", placed in grid row 1, column 3; row 0 and column 0 are kept for the
            // headings and axis captions.
            const std::string key = std::string(axes[r]) + parts[c];
            TESBPosFloatEdit* e = Named_Float_Edit(this, key.c_str(), 1);
            g->addWidget(e, r + 1, c + 1);
            MM->Real("XY_SETUP", key, e, 1);
        }
    }
    TElSpinEdit* row = Named_Spin(this, "ROW", 1, 9999);
    TElSpinEdit* decimals = Named_Spin(this, "DECIMALS", 0, 9);
    g->addWidget(Label(this, "Datasheet Starting Row:"), 3, 0, 1, 2);
    g->addWidget(row, 3, 2);
    g->addWidget(Label(this, "Decimals:"), 4, 0, 1, 2);
    g->addWidget(decimals, 4, 2);
    // The limits repeat those given to Named_Spin above; change both together.
    MM->IntSpin("XY_SETUP", "ROW", row, 1, 9999, 1);
    MM->IntSpin("XY_SETUP", "DECIMALS", decimals, 0, 9, 1);
    TElGroupBox* order = Grid_Group(this, "Point_Order", "Point Order");
    for (int i = 0; i < 16; ++i) {
        // Radio buttons with the same parent are exclusive in Qt, so at most one of the 16 is
        // checked. They fill two rows of eight: i = 9 is button 10, in row 1, column 1.
        auto* b = Named<QRadioButton>(order, ("Order_" + std::to_string(i + 1)).c_str());
        b->setText(QString::number(i + 1));
        Order_Buttons[static_cast<std::size_t>(i)] = b;
        Grid(order)->addWidget(b, i / 8, i % 8);
    }
    g->addWidget(order, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    // ORDER is stored 1-based, with 0 for no choice, so a stored 10 checks index 9. The range test
    // guards the array index, and a value outside 1 to 16 leaves every button unchecked.
    const int stored = Read_Opt_Int("XY_SETUP", "ORDER", 0);
    if (stored >= 1 && stored <= 16) Order_Buttons[static_cast<std::size_t>(stored - 1)]->setChecked(true);
}

// Returns the 1-based number of the checked button, or 0 when none is checked, which matches the
// default Process reads. Null entries are skipped.
int TXY_Setup_Frame::Order() const
{
    for (int i = 0; i < 16; ++i)
        if (Order_Buttons[static_cast<std::size_t>(i)] && Order_Buttons[static_cast<std::size_t>(i)]->isChecked())
            return i + 1;
    return 0;
}

void TXY_Setup_Frame::Save()
{
    // ORDER has no MM binding, so it is written here in addition to what the base class saves.
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, "XY_SETUP", "ORDER", Order());
}

// ---- XYZ to path ----

TXYZ_2_Path_Frame::TXYZ_2_Path_Frame(QWidget* AOwner) : TBase_Frame(AOwner) { Grid_Of(this); }

void TXYZ_2_Path_Frame::Process()
{
    QGridLayout* g = Grid(this);
    TESBPosFloatEdit* increment = Named_Float_Edit(this, "Distance_Increment", 1);
    auto* angle = Named<TElFloatSpinEdit>(this, "Max_Angularity");
    g->addWidget(Label(this, "Distance Increment:"), 0, 0);
    g->addWidget(increment, 0, 1);
    g->addWidget(Label(this, "Maximum Angularity:"), 1, 0);
    g->addWidget(angle, 1, 1);
    g->addWidget(new QLabel("degrees", this), 1, 2);
    g->setRowStretch(2, 1);
    MM->Real("XYZ2PATH", "DISTANCE_INCREMENT", increment, 1);
    // This spin box is created without limits, unlike those from Named_Spin, so the 0 to 360 range
    // is given only in this call.
    MM->RealSpin("XYZ2PATH", "MAX_ANGULARITY", angle, 0, 360, 1);
}

TXYZ_2_Path_3_Frame::TXYZ_2_Path_3_Frame(QWidget* AOwner) : TBase_Frame(AOwner) { Grid_Of(this); }

void TXYZ_2_Path_3_Frame::Process()
{
    QGridLayout* g = Grid(this);
    // Builds one group with a radius and a colour, binds both, and returns the box for the caller
    // to place. Each key doubles as the widget name. Capturing by reference is fine because the
    // lambda is used only inside this call.
    auto radius_colour = [&](const char* name, const char* title, const char* radius_key, const char* colour_key) {
        TElGroupBox* box = Grid_Group(this, name, title);
        TESBPosFloatEdit* r = Named_Float_Edit(box, radius_key, 1);
        auto* c = Named<TvnColorButton>(box, colour_key);
        Grid(box)->addWidget(Label(box, "Radius:"), 0, 0);
        Grid(box)->addWidget(r, 0, 1);
        Grid(box)->addWidget(Label(box, "Color:"), 1, 0);
        Grid(box)->addWidget(c, 1, 1);
        MM->Real("XYZ2PATH", radius_key, r, 1);
        MM->Color("XYZ2PATH", colour_key, c);
        return box;
    };
    g->addWidget(radius_colour("Intercept_Group", "Intercept Points (Spheres)", "INTERCEPT_RADIUS", "INTERCEPT_COLOR"), 0, 0);
    g->addWidget(radius_colour("Tube_Group", "Path (Tube)", "TUBE_RADIUS", "TUBE_COLOR"), 0, 1);
    TElGroupBox* lines = Grid_Group(this, "Connector_Group", "Intercept / Path Connectors (Lines)");
    TElSpinEdit* thickness = Named_Spin(lines, "CONNECTOR_THICKNESS", 1, 9);
    auto* colour = Named<TvnColorButton>(lines, "CONNECTOR_COLOR");
    Grid(lines)->addWidget(Label(lines, "Thickness:"), 0, 0);
    Grid(lines)->addWidget(thickness, 0, 1);
    Grid(lines)->addWidget(new QLabel("Pixels", lines), 0, 2);
    Grid(lines)->addWidget(Label(lines, "Color:"), 1, 0);
    Grid(lines)->addWidget(colour, 1, 1);
    MM->IntSpin("XYZ2PATH", "CONNECTOR_THICKNESS", thickness, 1, 9, 1);
    MM->Color("XYZ2PATH", "CONNECTOR_COLOR", colour);
    g->addWidget(lines, 1, 0, 1, 2);
    TElGroupBox* labels = Grid_Group(this, "Intercept_Labels", "Intercept Labels");
    // The font button, the offset group and the leader check box are all children of this group,
    // so unchecking it disables them together.
    labels->setCheckable(true);
    MM->Groupbox("XYZ2PATH", "PLOT_INTERCEPT_LABELS", labels);
    auto* font = Named<TBitBtn>(labels, "INTERCEPT_FONT", "Font");
    Grid(labels)->addWidget(font, 0, 0);
    MM->Font3D("XYZ2PATH", "INTERCEPT_FONT", font);
    TElGroupBox* offset = Grid_Group(labels, "Offset_Group", "Offset");
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // For i = 2 the key is "INTERCEPT_Z_OFFSET".
        const std::string key = std::string("INTERCEPT_") + axes[i] + "_OFFSET";
        TESBPosFloatEdit* e = Named_Float_Edit(offset, key.c_str(), 1);
        Grid(offset)->addWidget(Label(offset, (std::string(axes[i]) + ":").c_str()), i, 0);
        Grid(offset)->addWidget(e, i, 1);
        MM->Real("XYZ2PATH", key, e, 1);
    }
    Grid(labels)->addWidget(offset, 1, 0);
    auto* leaders = Named<TCheckBox>(labels, "PLOT_INTERCEPT_LEADERS", "Include Leader Lines");
    Grid(labels)->addWidget(leaders, 2, 0);
    MM->Checkbox("XYZ2PATH", "PLOT_INTERCEPT_LEADERS", leaders);
    g->addWidget(labels, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
}

// ---- XYZ clipping ----

TXYZ_Clipping_Frame::TXYZ_Clipping_Frame(QWidget* AOwner) : TBase_Frame(AOwner) { Grid_Of(this); }

void TXYZ_Clipping_Frame::Process()
{
    TElGroupBox* box = Grid_Group(this, "Clipping_Dimensions", "Clipping Dimensions");
    Grid(this)->addWidget(box, 0, 0);
    Grid(this)->setRowStretch(1, 1);
    Grid(box)->addWidget(new QLabel("Minimum", box), 0, 1);
    Grid(box)->addWidget(new QLabel("Maximum", box), 0, 3);
    struct Axis {
        const char* Name;
        const char* Low;
        const char* High;
    };
    const Axis axes[] = {{"X", "Western Border", "Eastern Border"},
                         {"Y", "Southern Border", "Northern Border"},
                         {"Z", "Lower Border", "Upper Border"}};
    for (int i = 0; i < 3; ++i) {
        const std::string a = axes[i].Name;
        auto* check = Named<TCheckBox>(box, (a + "_CLIPPING").c_str(), a.c_str());
        TESBPosFloatEdit* lo = Named_Float_Edit(box, (a + "_MIN").c_str(), 1);
        TESBPosFloatEdit* hi = Named_Float_Edit(box, (a + "_MAX").c_str(), 1);
        // Each axis takes two grid rows, the fields and then the border captions below them: X
        // uses rows 1 and 2, Y 3 and 4, Z 5 and 6. Row 0 holds the headings.
        const int row = 1 + 2 * i;
        Grid(box)->addWidget(check, row, 0);
        Grid(box)->addWidget(lo, row, 1);
        Grid(box)->addWidget(new QLabel(axes[i].Low, box), row + 1, 1);
        Grid(box)->addWidget(hi, row, 3);
        Grid(box)->addWidget(new QLabel(axes[i].High, box), row + 1, 3);
        MM->Checkbox("XYZ_CLIP", a + "_CLIPPING", check);
        // The limits are bound whether or not the axis is checked, so the check box alone does not
        // decide if they are kept.
        MM->Real("XYZ_CLIP", a + "_MIN", lo, 1);
        MM->Real("XYZ_CLIP", a + "_MAX", hi, 1);
    }
}

// Pairs each frame id and class name with a factory; no frame is created until a factory is
// called. The explicit TBase_Frame* return type gives all the lambdas the same signature although
// each creates a different class.
void Register_XY_Frames()
{
    Register_Frame_Class(F_XY, "TXY_Frame", [](QWidget* o) -> TBase_Frame* { return new TXY_Frame(o); });
    Register_Frame_Class(F_XY_Columns, "TXY_Columns_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TXY_Columns_Frame(o); });
    Register_Frame_Class(F_X1Y1X2Y2_Columns, "TX1Y1X2Y2_Columns_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TX1Y1X2Y2_Columns_Frame(o); });
    Register_Frame_Class(F_XY_Setup, "TXY_Setup_Frame", [](QWidget* o) -> TBase_Frame* { return new TXY_Setup_Frame(o); });
    Register_Frame_Class(F_XYZ_2_Path, "TXYZ_2_Path_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TXYZ_2_Path_Frame(o); });
    Register_Frame_Class(F_XYZ_2_Path_3, "TXYZ_2_Path_3_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TXYZ_2_Path_3_Frame(o); });
    Register_Frame_Class(F_XYZ_Clipping, "TXYZ_Clipping_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TXYZ_Clipping_Frame(o); });
}
