/*
 * Builds two settings pages, one for the horizontal axis of profiles and one for the labelled axes
 * of a map. The constructors only create the controls; Process then hands the option controls with
 * their keys to MM and finishes by setting what is enabled or shown. After that the buttons'
 * signals keep the page consistent. The horizontal page reacts to toggled, which code can also
 * cause, so a Loading flag guards the write to the station base; the map page reacts to clicked.
 * Register_Axis_Frames has to run before the registry can make either page.
 */
#include "compilers/common/ui/Axis_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const std::string Profile = "PROFILE_OPTIONS";
const std::string Peri2D = "PERI2D";
// The one command for which the labelled axes page hides its Dimensions group.
constexpr int Drawdown_Command = 197;

// Radio buttons side by side in a titled group.
std::vector<TRadioButton*> Radio_Group(QWidget* Parent, QLayout* Into, const char* Name, const char* Title,
                                       const std::vector<const char*>& Captions)
{
    // The buttons share the group box as parent, and Qt lets only one radio button per parent be
    // on, so each call makes an independent choice. Names carry the index: Convert gives
    // Convert_0, Convert_1 and Convert_2.
    auto* g = Named_Group(Parent, Name, Title);
    std::vector<TRadioButton*> r;
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        r.push_back(Named<TRadioButton>(g, (std::string(Name) + "_" + std::to_string(i)).c_str(), Captions[i]));
        g->layout()->addWidget(r.back());
    }
    Into->addWidget(g);
    return r;
}

}  // namespace

// ---- horizontal axis ----

THorizontal_Axis_Frame::THorizontal_Axis_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel("Style (Profiles Only):", this));
        // The doubled ampersand shows as one; a single one would mark a shortcut key.
        Dual_Axis = Named<TRadioButton>(this, "Dual_Axis", "Dual Axis (X && Y Coordinates)");
        Single_Axis = Named<TRadioButton>(this, "Single_Axis", "Single Axis (X = Distance From Start)");
        h->addWidget(Dual_Axis);
        h->addWidget(Single_Axis);
        v->addLayout(h);
    }
    {
        auto* g = Named_Group(this, "Intervals_Group", "Labeling Intervals");
        auto* x = new QHBoxLayout;
        X_Prompt = Named<TLabel>(g, "X_Prompt", "X Coordinates:");
        X_Automatic = Named<TRadioButton>(g, "X_Automatic", "Automatic");
        X_Manual = Named<TRadioButton>(g, "X_Manual", "Manual");
        // Both edits and their labels sit in one panel, so Toggle can enable them with one call.
        X_Manual_Panel = Named<TPanel>(g, "X_Manual_Panel");
        auto* xm = new QHBoxLayout(X_Manual_Panel);
        X_Tick = Named_Float_Edit(X_Manual_Panel, "X_Tick", 2);
        X_Label = Named_Float_Edit(X_Manual_Panel, "X_Label", 2);
        xm->addWidget(new QLabel("Tick Marks:", X_Manual_Panel));
        xm->addWidget(X_Tick);
        xm->addWidget(new QLabel("Labels:", X_Manual_Panel));
        xm->addWidget(X_Label);
        for (QWidget* w : {static_cast<QWidget*>(X_Prompt), static_cast<QWidget*>(X_Automatic),
                           static_cast<QWidget*>(X_Manual), X_Manual_Panel})
            x->addWidget(w);
        // layout() gives a plain QLayout, which has no addLayout; the cast relies on Named_Group
        // putting a vertical box layout in the group.
        static_cast<QVBoxLayout*>(g->layout())->addLayout(x);
        // The Y buttons get a panel of their own for two reasons: directly in the group box they
        // would exclude the X buttons, and Toggle can switch the whole row off at once.
        Y_Row = Named<TPanel>(g, "Y_Row");
        auto* y = new QHBoxLayout(Y_Row);
        Y_Automatic = Named<TRadioButton>(Y_Row, "Y_Automatic", "Automatic");
        Y_Manual = Named<TRadioButton>(Y_Row, "Y_Manual", "Manual");
        Y_Tick_Prompt = Named<TLabel>(Y_Row, "Y_Tick_Prompt", "Tick Marks:");
        Y_Tick = Named_Float_Edit(Y_Row, "Y_Tick", 2);
        Y_Label = Named_Float_Edit(Y_Row, "Y_Label", 2);
        y->addWidget(new QLabel("Y Coordinates:", Y_Row));
        for (QWidget* w : {static_cast<QWidget*>(Y_Automatic), static_cast<QWidget*>(Y_Manual),
                           static_cast<QWidget*>(Y_Tick_Prompt), static_cast<QWidget*>(Y_Tick)})
            y->addWidget(w);
        y->addWidget(new QLabel("Labels:", Y_Row));
        y->addWidget(Y_Label);
        g->layout()->addWidget(Y_Row);
        v->addWidget(g);
    }
    {
        auto* g = new QGridLayout;
        g->addWidget(new QLabel("Dimensions:", this), 0, 0);
        g->addWidget(new QLabel("Tick Marks:", this), 0, 1);
        Tick_Size = Named_Float_Edit(this, "Tick_Size", 2);
        g->addWidget(Tick_Size, 0, 2);
        g->addWidget(new QLabel("Labels:", this), 0, 3);
        Label_Size = Named_Float_Edit(this, "Label_Size", 2);
        g->addWidget(Label_Size, 0, 4);
        g->addWidget(new QLabel("Label Angle:", this), 1, 0);
        Parallel = Named<TRadioButton>(this, "Parallel", "Parallel To Axis");
        Perpendicular = Named<TRadioButton>(this, "Perpendicular", "Perpendicular To Axis");
        // Adding the buttons to this layout makes angle their parent. Left directly on the page
        // they would form one exclusive set with Dual_Axis and Single_Axis, and choosing an angle
        // would clear the style.
        auto* angle = new QWidget(this);
        auto* al = new QHBoxLayout(angle);
        al->addWidget(Parallel);
        al->addWidget(Perpendicular);
        g->addWidget(angle, 1, 1, 1, 4);
        g->addWidget(new QLabel("Decimals:", this), 2, 0);
        Decimals_Automatic = Named<TRadioButton>(this, "Decimals_Automatic", "Automatic");
        Decimals_Manual = Named<TRadioButton>(this, "Decimals_Manual", "Manual:");
        // The limits 0 and 9 are given again to IntSpin in Process; change both together.
        Decimals = Named_Spin(this, "Decimals", 0, 9);
        // Same separation for the decimals buttons, which were also created on the page itself.
        auto* dec = new QWidget(this);
        auto* dl = new QHBoxLayout(dec);
        dl->addWidget(Decimals_Automatic);
        dl->addWidget(Decimals_Manual);
        dl->addWidget(Decimals);
        g->addWidget(dec, 2, 1, 1, 4);
        v->addLayout(g);
    }
    {
        auto* g = Named_Group(this, "Caption_Group", "Caption");
        auto* h = new QHBoxLayout;
        Caption = Named<TEdit>(g, "Caption");
        Caption_Size = Named_Float_Edit(g, "Caption_Size", 2);
        h->addWidget(Caption, 1);
        h->addWidget(new QLabel("Font Size:", g));
        h->addWidget(Caption_Size);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(h);
        v->addWidget(g);
    }
    const auto c = Radio_Group(this, v, "Convert", "Convert Units", {"None", "Meters to Feet", "Feet to Meters"});
    // Convert is filled in caption order, and Default_Station_Base relies on it: index 1 is meters
    // to feet, index 2 feet to meters.
    std::copy(c.begin(), c.end(), Convert.begin());
    {
        auto* g = Named_Group(this, "Distance_Format_Group", "Distance Label Format");
        Station_Format = Named<TRadioButton>(g, "Station_Format", "Station / Chainage");
        Distance_Format = Named<TRadioButton>(g, "Distance_Format", "Distance");
        auto* grid = new QGridLayout;
        grid->addWidget(Station_Format, 0, 0);
        grid->addWidget(Distance_Format, 0, 1);
        Station_Start_Prompt = Named<TLabel>(g, "Station_Start_Prompt", "Starting Station:");
        Station_Start = Named_Float_Edit(g, "Station_Start", 2);
        Station_Base_Prompt = Named<TLabel>(g, "Station_Base_Prompt", "Station Base:");
        Station_Base = Named_Float_Edit(g, "Station_Base", 2);
        Example = Named<TLabel>(g, "Example", "100 = 1+00");
        Divisions_Prompt = Named<TLabel>(g, "Divisions_Prompt", "Automatic divisions:");
        Divisions = Named_Spin(g, "Divisions", 5, 1000);
        grid->addWidget(Station_Start_Prompt, 1, 0);
        grid->addWidget(Station_Start, 1, 1);
        grid->addWidget(Station_Base_Prompt, 2, 0);
        grid->addWidget(Station_Base, 2, 1);
        grid->addWidget(Example, 2, 2);
        grid->addWidget(Divisions_Prompt, 3, 0);
        grid->addWidget(Divisions, 3, 1);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
        v->addWidget(g);
    }
    v->addStretch(1);
    // toggled fires for the button going off as well as for the one going on, so a single click
    // calls Toggle twice. Toggle reads the present state of the buttons and not the signal's
    // value, so both calls end in the same state.
    for (TRadioButton* b : {X_Automatic, X_Manual, Y_Automatic, Y_Manual, Decimals_Manual, Decimals_Automatic, Dual_Axis,
                            Single_Axis, Convert[0], Convert[1], Convert[2], Station_Format, Distance_Format})
        connect(b, &QAbstractButton::toggled, this, [this, b] { Toggle(b); });
}

// The base follows the unit of the labels, not that of the project: a conversion to feet gives 100
// and one to meters 1000, whatever the project uses. Without a conversion the project's own unit
// decides; units other than the three metric ones, or no project, give 100.
int THorizontal_Axis_Frame::Default_Station_Base() const
{
    if (Convert[1]->isChecked()) return 100;
    if (Convert[2]->isChecked()) return 1000;
    const TVN_Units u = Project ? Project->XYUnits() : Units_Undefined;
    return u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters ? 1000 : 100;
}

void THorizontal_Axis_Frame::Process()
{
    // Loading keeps Toggle from putting the default base into Station_Base when filling the
    // Convert buttons makes them fire.
    Loading = true;
    MM->BChoice(Profile, "INCLUDE_Y_AXIS", Dual_Axis, Single_Axis);
    MM->BChoice(Profile, "MANUAL_X_INTERVALS", X_Automatic, X_Manual);
    MM->Real(Profile, "X_TICK_INTERVAL", X_Tick, 2);
    MM->Real(Profile, "X_LABEL_INTERVAL", X_Label, 2);
    MM->BChoice(Profile, "MANUAL_Y_INTERVALS", Y_Automatic, Y_Manual);
    MM->Real(Profile, "Y_TICK_INTERVAL", Y_Tick, 2);
    MM->Real(Profile, "Y_LABEL_INTERVAL", Y_Label, 2);
    MM->Real(Profile, "HORIZONTAL_AXIS_TICK_SIZE", Tick_Size, 2);
    MM->Real(Profile, "HORIZONTAL_AXIS_LABEL_SIZE", Label_Size, 2);
    MM->BChoice(Profile, "HORIZONTAL_AXIS_PARALLEL_LABELS", Parallel, Perpendicular);
    MM->BChoice(Profile, "MANUAL_HORIZONTAL_DECIMALS", Decimals_Manual, Decimals_Automatic);
    MM->IntSpin(Profile, "HORIZONTAL_DECIMALS", Decimals, 0, 9, 1);
    MM->Strng(Profile, "HORIZONTAL_AXIS_CAPTION", Caption);
    MM->Real(Profile, "HORIZONTAL_AXIS_CAPTION_SIZE", Caption_Size, 2);
    MM->Choice(Profile, "HORIZONTAL_CONVERT", {Convert[0], Convert[1], Convert[2]});
    // A missing base is seeded quietly: no script line records it.
    if (Read_Opt_Float(Profile, "HORIZONTAL_STATION_LENGTH", 0) <= 0)
        Write_Opt_Double(nullptr, Profile, "HORIZONTAL_STATION_LENGTH", Default_Station_Base());
    MM->BChoice(Profile, "HORIZONTAL_STATION_FORMAT", Station_Format, Distance_Format);
    MM->Real(Profile, "HORIZONTAL_STATION_START", Station_Start, 2);
    MM->Real(Profile, "HORIZONTAL_STATION_LENGTH", Station_Base, 2);
    MM->IntSpin(Profile, "HORIZONTAL_STATION_DIVISIONS", Divisions, 5, 1000, 1);
    Loading = false;
    // Calls made during loading saw half-filled controls, so one more pass sets the states; the
    // null sender leaves the base alone.
    Toggle(nullptr);
}

void THorizontal_Axis_Frame::Toggle(QObject* Sender)
{
    if (!MM) return;
    const int base = Default_Station_Base();
    // Only a change of the conversion after loading resets the base: picking Feet to Meters writes
    // 1000 over whatever was typed, while the other buttons leave the number alone.
    if (!Loading && Sender && std::find(Convert.begin(), Convert.end(), Sender) != Convert.end())
        Station_Base->SetAsFloat(base);
    // The sample text follows the default base, not the number typed in Station_Base.
    Example->setText(base == 1000 ? "1000 = 1+000" : "100 = 1+00");
    const bool y_manual = Y_Manual->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Y_Tick), static_cast<QWidget*>(Y_Label), static_cast<QWidget*>(Y_Tick_Prompt)})
        w->setEnabled(y_manual);
    // The row is switched after its parts: a disabled row disables them all.
    Y_Row->setEnabled(Dual_Axis->isChecked());
    X_Manual_Panel->setEnabled(X_Manual->isChecked());
    Decimals->setEnabled(Decimals_Manual->isChecked());
    const bool station = Station_Format->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Station_Start), static_cast<QWidget*>(Station_Base),
                       static_cast<QWidget*>(Station_Start_Prompt), static_cast<QWidget*>(Station_Base_Prompt),
                       static_cast<QWidget*>(Example)})
        w->setEnabled(station);
    // Divisions is open only when station labels are chosen and the X intervals are automatic;
    // otherwise it keeps its value but cannot be edited.
    const bool divisions = station && X_Automatic->isChecked();
    Divisions_Prompt->setEnabled(divisions);
    Divisions->setEnabled(divisions);
    // With a single axis the same row sets the distance intervals, so its prompt changes.
    X_Prompt->setText(Dual_Axis->isChecked() ? "X Coordinates" : "Distance");
}

// ---- labelled axes ----

TLabeled_Axes_Frame::TLabeled_Axes_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // This layout holds only Scroll_Box. Main_Panel and Axis_Dimensions_Panel are plain children
    // of the page until Process moves them into it, so they are sized by hand here.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Main_Panel = Named<TPanel>(this, "Main_Panel");
    // Process keeps this width of 480 for the left half but replaces the height.
    Main_Panel->resize(480, 600);
    new QVBoxLayout(Main_Panel);
    Axis_Dimensions_Panel = Named<TPanel>(this, "Axis_Dimensions_Panel");
    auto* v = new QVBoxLayout(Axis_Dimensions_Panel);
    {
        auto* g = Named_Group(Axis_Dimensions_Panel, "Titles_Group", "Axes Titles");
        auto* grid = new QGridLayout;
        // The order West, East, South, North must match the title keys in Process, because the two
        // lists meet only through the index.
        const char* captions[4] = {"West Axis:", "East Axis:", "South Axis:", "North Axis:"};
        const char* names[4] = {"West_Title", "East_Title", "South_Title", "North_Title"};
        for (int i = 0; i < 4; ++i) {
            Titles[i] = Named<TEdit>(g, names[i]);
            grid->addWidget(new QLabel(captions[i], g), i, 0);
            grid->addWidget(Titles[i], i, 1);
        }
        static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
        v->addWidget(g);
    }
    {
        Dimensions_Group = Named_Group(Axis_Dimensions_Panel, "Dimensions_Group", "Dimensions");
        const char* captions[3] = {"Automatic", "Project Dimensions", "Manual"};
        const char* hints[3] = {"Based on map extents.", "Based on project dimensions.", ""};
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            Dimensioning[i] = Named<TRadioButton>(Dimensions_Group, ("Dimensioning_" + std::to_string(i)).c_str(), captions[i]);
            Dimensioning[i]->setToolTip(hints[i]);
            row->addWidget(Dimensioning[i]);
        }
        static_cast<QVBoxLayout*>(Dimensions_Group->layout())->addLayout(row);
        // Two sheets serve three choices: Automatic has nothing to set, so the page control is
        // hidden for it.
        Dimensions_PC = Named<TElPageControl>(Dimensions_Group, "Dimensions_PC");
        Project_Sheet = new TElTabSheet(Dimensions_PC, "Project Dimensions");
        Manual_Sheet = new TElTabSheet(Dimensions_PC, "Manual");
        auto* pl = new QVBoxLayout(Project_Sheet);
        Dimensions_Button = Named<QPushButton>(Project_Sheet, "Dimensions_Button", "Adjust/Examine Output Dimensions");
        pl->addWidget(Dimensions_Button);
        auto* mg = new QGridLayout(Manual_Sheet);
        mg->addWidget(new QLabel("Minimum", Manual_Sheet), 0, 1);
        mg->addWidget(new QLabel("Maximum", Manual_Sheet), 0, 2);
        const char* names[4] = {"X_Min", "X_Max", "Y_Min", "Y_Max"};
        for (int i = 0; i < 4; ++i) {
            Extents[i] = Named_Float_Edit(Manual_Sheet, names[i], 1);
            // From index to grid cell: i = 2 is Y_Min, which lands in row 2 / 2 + 1 = 2 and column
            // 2 % 2 + 1 = 1. Row 0 and column 0 hold the headings.
            mg->addWidget(Extents[i], i / 2 + 1, i % 2 + 1);
        }
        mg->addWidget(new QLabel("X:", Manual_Sheet), 1, 0);
        mg->addWidget(new QLabel("Y:", Manual_Sheet), 2, 0);
        Dimensions_Group->layout()->addWidget(Dimensions_PC);
        v->addWidget(Dimensions_Group);
    }
    {
        Manual_Intervals = Named_Group(Axis_Dimensions_Panel, "Manual_Intervals", "Manual Intervals");
        // An unchecked group box disables its contents, so the check mark is both the option and
        // the switch for the four edits.
        Manual_Intervals->setCheckable(true);
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel("Minor", Manual_Intervals), 0, 1);
        grid->addWidget(new QLabel("Major", Manual_Intervals), 0, 2);
        grid->addWidget(new QLabel("X:", Manual_Intervals), 1, 0);
        grid->addWidget(new QLabel("Y:", Manual_Intervals), 2, 0);
        const char* names[4] = {"X_Minor", "X_Major", "Y_Minor", "Y_Major"};
        for (int i = 0; i < 4; ++i) {
            Intervals[i] = Named_Float_Edit(Manual_Intervals, names[i], 1);
            grid->addWidget(Intervals[i], i / 2 + 1, i % 2 + 1);
        }
        static_cast<QVBoxLayout*>(Manual_Intervals->layout())->addLayout(grid);
        v->addWidget(Manual_Intervals);
    }
    {
        auto* g = Named_Group(Axis_Dimensions_Panel, "Margins_Group", "Margins");
        auto* grid = new QGridLayout;
        Horz_Margin = Named_Float_Edit(g, "Horz_Margin", 1);
        Vert_Margin = Named_Float_Edit(g, "Vert_Margin", 1);
        grid->addWidget(new QLabel("Horizontal:", g), 0, 0);
        grid->addWidget(Horz_Margin, 0, 1);
        grid->addWidget(new QLabel("Vertical:", g), 1, 0);
        grid->addWidget(Vert_Margin, 1, 1);
        static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
        v->addWidget(g);
    }
    {
        auto* h = new QHBoxLayout;
        Manual_Decimals = Named<TCheckBox>(Axis_Dimensions_Panel, "Manual_Decimals", "Manually Defined Decimals:");
        Decimal_Places = Named_Spin(Axis_Dimensions_Panel, "Decimal_Places", 0, 9);
        h->addWidget(Manual_Decimals);
        h->addWidget(Decimal_Places);
        v->addLayout(h);
    }
    const auto c = Radio_Group(Axis_Dimensions_Panel, v, "Convert", "Convert Units", {"None", "Meters to Feet", "Feet to Meters"});
    std::copy(c.begin(), c.end(), Convert.begin());
    {
        auto* g = Named_Group(Axis_Dimensions_Panel, "Orientation_Group", "Label Orientation (Relative to Axis)");
        auto* grid = new QGridLayout;
        // This order differs from that of the titles, where East is index 1 and not 0. The
        // parallel keys in Process follow the order used here.
        const char* sides[4] = {"East", "West", "North", "South"};
        for (int i = 0; i < 4; ++i) {
            // A row widget per side keeps the four Parallel and Perpendicular pairs apart; with a
            // common parent only one of the eight buttons could be on.
            auto* row = new QWidget(g);
            auto* rl = new QHBoxLayout(row);
            rl->addWidget(new QLabel(QString("  ") + sides[i], row));
            Parallel[i] = Named<TRadioButton>(row, (std::string(sides[i]) + "_Parallel").c_str(), "Parallel");
            Perpendicular[i] = Named<TRadioButton>(row, (std::string(sides[i]) + "_Perpendicular").c_str(), "Perpendicular");
            rl->addWidget(Parallel[i]);
            rl->addWidget(Perpendicular[i]);
            grid->addWidget(row, i, 0);
        }
        static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
        v->addWidget(g);
    }
    {
        // Last panel of the column; its lower edge tells Process how tall the contents must be.
        Label_Size_Panel = Named<TPanel>(Axis_Dimensions_Panel, "Label_Size_Panel");
        auto* h = new QHBoxLayout(Label_Size_Panel);
        h->addWidget(new QLabel("Label Size = Percent of Map", Label_Size_Panel));
        const char* captions[3] = {"Diagonal", "Width", "Height"};
        for (int i = 0; i < 3; ++i) {
            Label_Size[i] = Named<TRadioButton>(Label_Size_Panel, ("Label_Size_" + std::to_string(i)).c_str(), captions[i]);
            h->addWidget(Label_Size[i]);
        }
        v->addWidget(Label_Size_Panel);
    }
    v->addStretch(1);
    // Gives the panel the width its contents ask for, which Process reads before moving it.
    Axis_Dimensions_Panel->adjustSize();
    Scroll_Box = Named<QScrollArea>(this, "Scroll_Box");
    Scroll_Box->hide();
    outer->addWidget(Scroll_Box);

    std::vector<TRadioButton*> adjusting(Dimensioning.begin(), Dimensioning.end());
    adjusting.insert(adjusting.end(), Parallel.begin(), Parallel.end());
    adjusting.insert(adjusting.end(), Perpendicular.begin(), Perpendicular.end());
    adjusting.insert(adjusting.end(), Label_Size.begin(), Label_Size.end());
    // clicked is sent for the user's clicks but not when code checks a button, which is why
    // Process calls the same method itself at the end.
    for (TRadioButton* b : adjusting)
        connect(b, &QAbstractButton::clicked, this, [this] { Adjust_Axes_Dimensions_Page_Control(); });
    connect(Dimensions_Button, &QPushButton::clicked, this, [this] { Dimensions_Button_Click(); });
}

void TLabeled_Axes_Frame::Process()
{
    // The move into the scroll box is done once; later calls of Process go straight on to the
    // border frame and the option controls.
    if (!fMoved) {
        fMoved = true;
        setUpdatesEnabled(false);
        // 779 is a height at 96 dots per inch; at 144 it becomes 1168 by integer division. The
        // lower edge of the label size panel plus 3 wins when it is larger, so the last row is not
        // cut off.
        const int h = std::max(779 * logicalDpiY() / 96, Label_Size_Panel->geometry().bottom() + 3);
        auto* box = new QWidget;
        box->setObjectName("Scroll_Contents");
        const int main_width = Main_Panel->width();
        const int dims_width = Axis_Dimensions_Panel->width();
        // setParent hides a widget, hence the show calls further down.
        Main_Panel->setParent(box);
        Main_Panel->setGeometry(0, 0, main_width, h);
        Axis_Dimensions_Panel->setParent(box);
        Axis_Dimensions_Panel->setGeometry(main_width, 0, dims_width, h);
        // box has no layout, and setWidgetResizable(false) keeps this size, so it has to cover
        // both panels for the scroll bars to reach everything.
        box->resize(main_width + dims_width, h);
        // The scroll area takes ownership of box, and with it of both panels.
        Scroll_Box->setWidget(box);
        Scroll_Box->setWidgetResizable(false);
        Scroll_Box->show();
        Main_Panel->show();
        Axis_Dimensions_Panel->show();
        setUpdatesEnabled(true);
    }
    Border_Frame = Insert_Frame(Main_Panel, F_Map_Border_Cartoon, Parameter_1);
    // The rest of the page is still filled when no border frame comes back.
    if (Border_Frame && Main_Panel->layout()) Main_Panel->layout()->addWidget(Border_Frame);
    const char* titles[4] = {"BORDER_WESTERN_TITLE", "BORDER_EASTERN_TITLE", "BORDER_SOUTHERN_TITLE", "BORDER_NORTHERN_TITLE"};
    for (int i = 0; i < 4; ++i) MM->Strng(Peri2D, titles[i], Titles[i]);
    MM->Choice(Peri2D, "BORDER_DIMENSIONING", {Dimensioning[0], Dimensioning[1], Dimensioning[2]});
    const char* extents[4] = {"BORDER_X_MIN", "BORDER_X_MAX", "BORDER_Y_MIN", "BORDER_Y_MAX"};
    for (int i = 0; i < 4; ++i) MM->Real(Peri2D, extents[i], Extents[i], 1);
    MM->Groupbox(Peri2D, "BORDER_MANUAL_INTERVALS", Manual_Intervals);
    const char* intervals[4] = {"BORDER_X_MINOR", "BORDER_X_MAJOR", "BORDER_Y_MINOR", "BORDER_Y_MAJOR"};
    for (int i = 0; i < 4; ++i) MM->Real(Peri2D, intervals[i], Intervals[i], 1);
    MM->Real(Peri2D, "BORDER_HORZ_MARGIN", Horz_Margin, 1);
    MM->Real(Peri2D, "BORDER_VERT_MARGIN", Vert_Margin, 1);
    MM->Checkbox(Peri2D, "BORDER_AUTOMATIC_DECIMALS", Manual_Decimals);
    MM->IntSpin(Peri2D, "BORDER_DECIMAL_PLACES", Decimal_Places, 0, 9, 1);
    MM->Choice(Peri2D, "CONVERT", {Convert[0], Convert[1], Convert[2]});
    const char* sides[4] = {"EAST_PARALLEL", "WEST_PARALLEL", "NORTH_PARALLEL", "SOUTH_PARALLEL"};
    for (int i = 0; i < 4; ++i) MM->BChoice(Peri2D, sides[i], Parallel[i], Perpendicular[i]);
    MM->Choice(Peri2D, "LABEL_SIZE_SCHEME", {Label_Size[0], Label_Size[1], Label_Size[2]});
    // Hidden only after its controls were handed to MM, so their options are handled for this
    // command as for the others.
    if (Command == Drawdown_Command) Dimensions_Group->hide();
    Adjust_Axes_Dimensions_Page_Control();
}

void TLabeled_Axes_Frame::Adjust_Axes_Dimensions_Page_Control()
{
    if (Dimensioning[0]->isChecked()) {
        Dimensions_PC->hide();
        return;
    }
    Dimensions_PC->show();
    // Tabs are shown or hidden first, so the sheet made active below is one that is visible.
    Project_Sheet->SetTabVisible(Dimensioning[1]->isChecked());
    Manual_Sheet->SetTabVisible(Dimensioning[2]->isChecked());
    if (Dimensioning[1]->isChecked()) Dimensions_PC->SetActivePage(Project_Sheet);
    if (Dimensioning[2]->isChecked()) Dimensions_PC->SetActivePage(Manual_Sheet);
}

void TLabeled_Axes_Frame::Dimensions_Button_Click() { Show_Output_Dimensions(false); }

// Each entry ties a frame number and a class name to a factory; a frame is built only when its
// factory is called, and Owner is passed on to its constructor.
void Register_Axis_Frames()
{
    Register_Frame_Class(F_Horizontal_Axis, "THorizontal_Axis_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new THorizontal_Axis_Frame(Owner); });
    Register_Frame_Class(F_Labeled_Axes, "TLabeled_Axes_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TLabeled_Axes_Frame(Owner); });
}
