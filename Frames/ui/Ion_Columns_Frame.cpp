/*
 * Lets the user choose which data columns hold the ions and sample attributes for a group of
 * hydrochemistry commands that share one page. The constructor creates every control, Process
 * hides what the current command does not use and binds the rest to settings, and UpdateDataCols
 * loads the column lists. Toggle derives enabled and visible states from the check boxes and radio
 * buttons, and runs after each change. Set_Source switches between three sets of selectors,
 * External_Columns, ASCII_Columns and Excel_Columns, which are matched by position.
 */
#include "Frames/ui/Ion_Columns_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "commands/Hydrochem_Sections.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The cast is unchecked, so this may be used only on widgets whose layout is a QGridLayout, such
// as the boxes made by Group.
QGridLayout* Grid(QWidget* w) { return static_cast<QGridLayout*>(w->layout()); }

TElGroupBox* Group(QWidget* Parent, const char* Name, const char* Title)
{
    auto* g = Named<TElGroupBox>(Parent, Name);
    g->setTitle(Title);
    // Constructing the layout with the box as parent installs it there, which is what lets Grid
    // find it.
    new QGridLayout(g);
    return g;
}

TComboBox* Selector(QWidget* Parent, const std::string& Name)
{
    auto* c = Named<TComboBox>(Parent, Name.c_str());
    c->SetDropDownCount(16);
    return c;
}

// A check box and its selector on a panel of their own.
QWidget* Check_Row(QWidget* Parent, const char* Name, const char* Caption, TCheckBox*& Box, TComboBox*& Column)
{
    auto* p = Named<QWidget>(Parent, Name);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    // Both control names derive from the panel's: "Date" gives "Date_Check" and "Date_Column". Box
    // and Column are references to the frame's members, set here for the caller.
    Box = Named<TCheckBox>(p, (std::string(Name) + "_Check").c_str(), Caption);
    Column = Selector(p, std::string(Name) + "_Column");
    l->addWidget(Box);
    l->addWidget(Column, 1);
    return p;
}

// The first four are cations and the last four anions. The index is shared with Major_Keys and
// Major, so the order must be the same in all three. The names also serve as labels and as the
// names passed to LoadColumnData.
const char* const Major_Names[] = {"Na", "K", "Ca", "Mg", "Cl", "HCO3", "CO3", "SO4"};
const char* const Major_Keys[] = {"NA_COLUMN", "K_COLUMN", "CA_COLUMN", "MG_COLUMN",
                                  "CL_COLUMN", "HCO3_COLUMN", "CO3_COLUMN", "SO4_COLUMN"};

}  // namespace

TIon_Columns_Frame::TIon_Columns_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* main = new QGridLayout(this);
    // Location.
    Show_Location = Group(this, "Show_Location", "Location");
    // Process may take this check mark away again, so later code asks isCheckable before it relies
    // on isChecked.
    Show_Location->setCheckable(true);
    X_Column = Selector(Show_Location, "X_Column");
    Y_Column = Selector(Show_Location, "Y_Column");
    Show_Z = Named<TCheckBox>(Show_Location, "Show_Z", "Z (Elevation)");
    Z_Column = Selector(Show_Location, "Z_Column");
    fXY_Labels = {new QLabel("X (Easting)", Show_Location), new QLabel("Y (Northing)", Show_Location)};
    Grid(Show_Location)->addWidget(fXY_Labels[0], 0, 0);
    Grid(Show_Location)->addWidget(X_Column, 0, 1);
    Grid(Show_Location)->addWidget(fXY_Labels[1], 1, 0);
    Grid(Show_Location)->addWidget(Y_Column, 1, 1);
    Grid(Show_Location)->addWidget(Show_Z, 2, 0);
    Grid(Show_Location)->addWidget(Z_Column, 2, 1);
    // Top panel: sample attributes and conversions.
    Top_Panel = Named<QWidget>(this, "Top_Panel");
    auto* top = new QGridLayout(Top_Panel);
    top->setContentsMargins(0, 0, 0, 0);
    auto* date_row = Check_Row(Top_Panel, "Date", "Date", Show_Date, Date_Column);
    ID_Panel = Check_Row(Top_Panel, "ID", "Sample ID", Show_ID, ID_Column);
    Line_Style_Panel = Check_Row(Top_Panel, "Line_Style", "Line Style", Show_Line_Style, Line_Style_Column);
    Symbol_Panel = Check_Row(Top_Panel, "Symbol", "Symbol", Show_Symbol, Symbol_Column);
    top->addWidget(date_row, 0, 0);
    top->addWidget(ID_Panel, 1, 0);
    top->addWidget(Line_Style_Panel, 2, 0);
    top->addWidget(Symbol_Panel, 3, 0);
    Conversions = Group(Top_Panel, "Conversions", "Conversions");
    Convert = Named<TRadioButton>(Conversions, "Convert", "Input data is in mg/L.");
    Convert->setToolTip("Convert input data from mg/L (milligrams per liter) to mEq/L (milliequivalents per liter).");
    No_Convert = Named<TRadioButton>(Conversions, "No_Convert", "Input data is in mEq/L.");
    No_Convert->setToolTip("Do not convert input data.");
    Grid(Conversions)->addWidget(Convert, 0, 0);
    Grid(Conversions)->addWidget(No_Convert, 1, 0);
    top->addWidget(Conversions, 0, 1, 4, 1);
    // Ions.
    TElGroupBox* anions = Group(this, "Anions", "Anions");
    TElGroupBox* cations = Group(this, "Cations", "Cations");
    // The index gives both box and row: i = 5 is HCO3, which lands in row 1 of the anions. Each
    // selector spans two columns because the additional ions below need three.
    for (int i = 0; i < 8; ++i) {
        TElGroupBox* g = i < 4 ? cations : anions;
        Major[static_cast<std::size_t>(i)] = Selector(g, std::string(Major_Names[i]) + "_Column");
        const int row = i % 4;
        Grid(g)->addWidget(new QLabel(Major_Names[i], g), row, 0);
        Grid(g)->addWidget(Major[static_cast<std::size_t>(i)], row, 1, 1, 2);
    }
    // Places four additional ions on each side under the majors. Side 1 with k = 2 gives index 6,
    // the name "Anion_C" and grid row 7.
    for (int side = 0; side < 2; ++side) {
        TElGroupBox* g = side == 0 ? cations : anions;
        Grid(g)->addWidget(new QLabel(side == 0 ? "Additional Cations" : "Additional Anions", g), 4, 0, 1, 2);
        // Kept in a member so that Toggle can hide the title together with the factors.
        Factor_Titles[static_cast<std::size_t>(side)] = new QLabel("Conversion Factors", g);
        Grid(g)->addWidget(Factor_Titles[static_cast<std::size_t>(side)], 4, 2);
        for (int k = 0; k < 4; ++k) {
            const std::size_t i = static_cast<std::size_t>(side * 4 + k);
            const std::string name = std::string(side == 0 ? "Cation_" : "Anion_") + char('A' + k);
            Extra_Include[i] = Named<TCheckBox>(g, (name + "_Include").c_str());
            Extra_Column[i] = Selector(g, name + "_Column");
            Extra_Factor[i] = Named<TElFloatSpinEdit>(g, (name + "_Factor").c_str());
            // Eight decimals are needed to show the 1e-8 that Process passes to RealSpin for these
            // factors.
            Extra_Factor[i]->Decimals = 8;
            Grid(g)->addWidget(Extra_Include[i], 5 + k, 0);
            Grid(g)->addWidget(Extra_Column[i], 5 + k, 1);
            Grid(g)->addWidget(Extra_Factor[i], 5 + k, 2);
        }
    }
    // Output.
    Output_Panel = Named<QWidget>(this, "Output_Panel");
    auto* out = new QGridLayout(Output_Panel);
    out->setContentsMargins(0, 0, 0, 0);
    Output_Title = Named<QLabel>(Output_Panel, "Output_Title", "- Output -");
    IonBal_Panel = Named<QWidget>(Output_Panel, "IonBal_Panel");
    TDS_Panel = Named<QWidget>(Output_Panel, "TDS_Panel");
    // The tuples hold the addresses of the combo members because the selectors do not exist yet;
    // the loop creates each one and stores it through the pointer.
    for (auto [panel, caption, combo, name] :
         {std::tuple{IonBal_Panel, "Column in which to save Ion Balance computations:", &IonBal_Column, "IonBal_Column"},
          std::tuple{TDS_Panel, "Column in which to save Total Dissolved Solids computations:", &TDS_Column,
                     "TDS_Column"}}) {
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(caption, panel));
        *combo = Selector(panel, name);
        l->addWidget(*combo, 1);
    }
    out->addWidget(Output_Title, 0, 0);
    out->addWidget(IonBal_Panel, 1, 0);
    out->addWidget(TDS_Panel, 2, 0);
    // Nitrate.
    Piper_Nitrate_Group = Group(this, "Piper_Nitrate_Group", "Include Nitrate");
    Piper_Nitrate_Group->setCheckable(true);
    Nitrate_Label = new QLabel("Nitrate Column", Piper_Nitrate_Group);
    Piper_Nitrate_Column = Selector(Piper_Nitrate_Group, "Piper_Nitrate_Column");
    Nitrate_Column_Suffix = Named<QLabel>(Piper_Nitrate_Group, "Nitrate_Column_Suffix");
    Piper_Nitrate_Basis = Group(Piper_Nitrate_Group, "Piper_Nitrate_Basis", "mg/L Reporting Basis");
    As_NO3 = Named<TRadioButton>(Piper_Nitrate_Basis, "As_NO3", "As nitrate (NO3)");
    As_N = Named<TRadioButton>(Piper_Nitrate_Basis, "As_N", "As nitrogen (NO3-N)");
    Grid(Piper_Nitrate_Basis)->addWidget(As_NO3, 0, 0);
    Grid(Piper_Nitrate_Basis)->addWidget(As_N, 1, 0);
    Combine_Nitrate = Named<TCheckBox>(Piper_Nitrate_Group, "Combine_Nitrate", "Combine nitrate with chloride (Cl + NO3)");
    Combine_Nitrate->setToolTip("Durov only: includes nitrate in the chloride group of the anion triangle and central "
                                "plot. Off retains the conventional chloride-only plot.");
    Grid(Piper_Nitrate_Group)->addWidget(Nitrate_Label, 0, 0);
    Grid(Piper_Nitrate_Group)->addWidget(Piper_Nitrate_Column, 0, 1);
    Grid(Piper_Nitrate_Group)->addWidget(Nitrate_Column_Suffix, 0, 2);
    Grid(Piper_Nitrate_Group)->addWidget(Piper_Nitrate_Basis, 1, 0, 1, 3);
    Grid(Piper_Nitrate_Group)->addWidget(Combine_Nitrate, 2, 0, 1, 3);
    // Stays hidden until Process finds that the command has a nitrate section.
    Piper_Nitrate_Group->hide();
    main->addWidget(Top_Panel, 0, 0, 1, 2);
    main->addWidget(Show_Location, 0, 2);
    main->addWidget(anions, 1, 0);
    main->addWidget(cations, 1, 1);
    main->addWidget(Piper_Nitrate_Group, 1, 2);
    main->addWidget(Output_Panel, 2, 0, 1, 3);
    main->setRowStretch(3, 1);
    // Position matters: entry p belongs with entry p of ASCII_Columns and Excel_Columns, so an
    // insertion or a swap here must be repeated there. The ion balance and dissolved solids
    // selectors are left out because they name output columns, which Set_Source handles through
    // their panels.
    External_Columns = {Major[0], Major[1], Major[2], Major[3], Major[4], Major[5], Major[6], Major[7],
                        Extra_Column[0], Extra_Column[1], Extra_Column[2], Extra_Column[3],
                        Extra_Column[4], Extra_Column[5], Extra_Column[6], Extra_Column[7],
                        Piper_Nitrate_Column, ID_Column, Symbol_Column, Line_Style_Column, Date_Column,
                        X_Column, Y_Column, Z_Column};
    // Has to run after all the controls are created, since findChildren sees only existing ones.
    // The toggled signal also follows changes made by code, so loading a setting that flips a box
    // runs Toggle as well.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            connect(b, &QAbstractButton::toggled, this, [this] { Toggle(); });
    // A group box is not a QAbstractButton, so the loop above does not reach the two checkable
    // ones.
    for (TElGroupBox* g : {Show_Location, Piper_Nitrate_Group}) connect(g, &QGroupBox::toggled, this, [this] { Toggle(); });
}

bool TIon_Columns_Frame::mgL() const { return Convert->isChecked(); }

// Hiding comes first, because the binding below uses Shown to decide which keys to connect. A
// control hidden after that point would still be bound.
void TIon_Columns_Frame::Process()
{
    const int c = Command;
    // Hides the outputs and the line style for the four commands that need neither: 200, 532, 745
    // and 746.
    auto as_200 = [&] {
        Output_Title->hide();
        IonBal_Panel->hide();
        TDS_Panel->hide();
        Line_Style_Panel->hide();
    };
    const bool always_location = c == 746;
    if (c == 200 || c == 532 || c == 745) as_200();
    if (c == 361) {
        Top_Panel->hide();
        TDS_Panel->hide();
    }
    // Location is required for this command: the box is checked and then loses its check mark, so
    // the user cannot turn it off. Toggle treats a box that is not checkable as on.
    if (always_location) {
        Show_Location->setChecked(true);
        Show_Location->setCheckable(false);
        as_200();
    }
    if (c == 796) {
        Top_Panel->hide();
        IonBal_Panel->hide();
    }
    if (c == 921) {
        ID_Panel->hide();
        Symbol_Panel->hide();
        Output_Title->hide();
        IonBal_Panel->hide();
        TDS_Panel->hide();
        Line_Style_Panel->hide();
    }
    // This command can plot the values in their original units, so the second choice means no
    // conversion instead of mEq/L input. Toggle adapts the nitrate labels in the same way.
    if (c == 1024) {
        Convert->setText("Convert mg/L input to mEq/L");
        No_Convert->setText("Use original concentration values without conversion");
        No_Convert->setToolTip("Plots the original concentration values unchanged. Enter the matching units in Diagram "
                               "Options > Vertical Axis Title. Use consistent units for all plotted ions.");
        Conversions->setFixedWidth(460);
        Output_Title->hide();
        IonBal_Panel->hide();
        TDS_Panel->hide();
        Show_Location->hide();
    }
    const std::string H = "HYDROCHEM";
    // Each attribute panel is tested together with its parent, because hiding Top_Panel leaves the
    // panels' own hidden flags unchanged.
    const bool top = Shown(Top_Panel);
    if (top && Shown(ID_Panel)) {
        MM->Checkbox(H, "INCLUDE_ID", Show_ID);
        MM->Column(H, "ID_COLUMN", ID_Column, SuperGrid);
    }
    if (top && Shown(Symbol_Panel)) {
        MM->Checkbox(H, "INCLUDE_SYMBOL", Show_Symbol);
        MM->Column(H, "SYMBOL_COLUMN", Symbol_Column, SuperGrid);
    }
    if (top && Shown(Line_Style_Panel)) {
        MM->Checkbox(H, "INCLUDE_LINE_STYLE", Show_Line_Style);
        MM->Column(H, "LINE_STYLE_COLUMN", Line_Style_Column, SuperGrid);
    }
    // The location keys depend on Top_Panel and not on Show_Location, so command 1024 binds them
    // although it hides that box.
    if (top) {
        MM->Checkbox(H, "INCLUDE_DATE", Show_Date);
        MM->Column(H, "DATE_COLUMN", Date_Column, SuperGrid);
        // For command 746 the box has no check mark to store, so INCLUDE_COORDS is not bound.
        if (Show_Location->isCheckable()) MM->Groupbox(H, "INCLUDE_COORDS", Show_Location);
        MM->Column(H, "X_COLUMN", X_Column, SuperGrid);
        MM->Column(H, "Y_COLUMN", Y_Column, SuperGrid);
        MM->Checkbox(H, "INCLUDE_Z", Show_Z);
        MM->Column(H, "Z_COLUMN", Z_Column, SuperGrid);
    }
    MM->BChoice(H, "CONVERT_MGL_TO_MEQL", Convert, No_Convert);
    for (int i = 0; i < 8; ++i) MM->Column(H, Major_Keys[i], Major[static_cast<std::size_t>(i)], SuperGrid);
    // The keys follow the constructor's index order. For i = 6, i / 4 picks "ANION_" and i % 4
    // adds 2 to 'A', giving "ANION_C_COLUMN", "INCLUDE_ANION_C" and "ANION_C_FACTOR".
    const char* sides[] = {"CATION_", "ANION_"};
    for (int i = 0; i < 8; ++i)
        MM->Column(H, std::string(sides[i / 4]) + char('A' + i % 4) + "_COLUMN", Extra_Column[static_cast<std::size_t>(i)],
                   SuperGrid);
    for (int i = 0; i < 8; ++i)
        MM->Checkbox(H, std::string("INCLUDE_") + sides[i / 4] + char('A' + i % 4),
                     Extra_Include[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 8; ++i)
        MM->RealSpin(H, std::string(sides[i / 4]) + char('A' + i % 4) + "_FACTOR", Extra_Factor[static_cast<std::size_t>(i)],
                     0, 100, 1e-8);
    if (Shown(IonBal_Panel)) MM->Column(H, "IONBAL_COLUMN", IonBal_Column, SuperGrid);
    if (Shown(TDS_Panel)) MM->Column(H, "TDS_COLUMN", TDS_Column, SuperGrid);
    // The nitrate settings live in a section chosen by the command, apart from the shared
    // HYDROCHEM keys. An empty name means the command has no nitrate option, and the group is
    // hidden with nothing bound.
    Nitrate_Section = Hydrochem_Nitrate_Section(c);
    Piper_Nitrate_Group->setVisible(!Nitrate_Section.empty());
    if (!Nitrate_Section.empty()) {
        setMinimumWidth(1120);
        std::string hint = "Do not also select the nitrate column under Additional Anions.";
        if (c == 532) hint = "Combines nitrate with chloride in the anion triangle and central diamond. " + hint;
        Piper_Nitrate_Group->setToolTip(QString::fromStdString(hint));
        MM->Groupbox(Nitrate_Section, "INCLUDE_NITRATE", Piper_Nitrate_Group);
        MM->Column(Nitrate_Section, "NITRATE_COLUMN", Piper_Nitrate_Column, SuperGrid);
        MM->BChoice(Nitrate_Section, "NITRATE_AS_NO3", As_NO3, As_N);
        // Only command 200 offers the choice of combining nitrate with chloride, and its key sits
        // in the DUROV section.
        Combine_Nitrate->setVisible(c == 200);
        if (c == 200) MM->Checkbox("DUROV", "COMBINE_NITRATE", Combine_Nitrate);
    }
    // Needed even though the signals are connected, because a loaded value equal to the control's
    // present state raises no toggled signal.
    Toggle();
}

// Recomputes everything from the current check marks and changes none of them, so it cannot set
// itself off again and may be called at any time.
void TIon_Columns_Frame::Toggle()
{
    const bool mg = mgL();
    if (Shown(Piper_Nitrate_Group)) {
        const bool on = Piper_Nitrate_Group->isChecked();
        Nitrate_Label->setEnabled(on);
        Piper_Nitrate_Column->setEnabled(on);
        Nitrate_Column_Suffix->setEnabled(on);
        Combine_Nitrate->setEnabled(on);
        // The reporting basis applies to mg/L input, and for command 1024 to original values as
        // well. With command 200 and mEq/L input it is disabled even if nitrate is included.
        Piper_Nitrate_Basis->setEnabled(on && (mg || Command == 1024));
        Piper_Nitrate_Basis->setTitle(Command == 1024 && !mg ? "Reporting Basis (original units)" : "mg/L Reporting Basis");
        Nitrate_Column_Suffix->setText(mg ? "mg/L" : Command == 1024 ? "Original units" : "mEq/L");
    }
    ID_Column->setEnabled(Show_ID->isChecked());
    Symbol_Column->setEnabled(Show_Symbol->isChecked());
    Date_Column->setEnabled(Show_Date->isChecked());
    Line_Style_Column->setEnabled(Show_Line_Style->isChecked());
    const bool location = !Show_Location->isCheckable() || Show_Location->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{fXY_Labels[0], fXY_Labels[1], X_Column, Y_Column, Show_Z})
        w->setEnabled(location);
    // Z needs both the location and its own check box.
    Z_Column->setEnabled(location && Show_Z->isChecked());
    for (std::size_t i = 0; i < 8; ++i) {
        const bool on = Extra_Include[i]->isChecked();
        Extra_Column[i]->setEnabled(on);
        Extra_Factor[i]->setEnabled(on);
        // Conversion factors matter only when mg/L is converted, so they disappear with their
        // titles otherwise; the column and its check box remain.
        Extra_Factor[i]->setVisible(mg);
    }
    for (QLabel* t : Factor_Titles) t->setVisible(mg);
    // Must stay last, since it copies the states set above to the matching selectors of the other
    // sources. isEnabled is also false when a parent is disabled, so an unchecked group box
    // carries over too. The other lists may be shorter or hold null entries, hence the two tests.
    for (std::size_t p = 0; p < External_Columns.size(); ++p) {
        const bool on = External_Columns[p]->isEnabled();
        if (p < ASCII_Columns.size() && ASCII_Columns[p]) ASCII_Columns[p]->setEnabled(on);
        if (p < Excel_Columns.size() && Excel_Columns[p]) Excel_Columns[p]->setEnabled(on);
    }
}

// Source 0 shows the datasheet selectors, 1 those in ASCII_Columns and 2 those in Excel_Columns.
// Only visibility changes; the selectors of the other sources keep their contents.
void TIon_Columns_Frame::Set_Source(int Source)
{
    for (std::size_t p = 0; p < External_Columns.size(); ++p) {
        External_Columns[p]->setVisible(Source == 0);
        if (p < ASCII_Columns.size() && ASCII_Columns[p]) ASCII_Columns[p]->setVisible(Source == 1);
        if (p < Excel_Columns.size() && Excel_Columns[p]) Excel_Columns[p]->setVisible(Source == 2);
    }
    // Limited to the two commands that have an output column. For the others Process has hidden
    // the title, and without this test source 0 would bring it back.
    if (Command == 361 || Command == 796) {
        // Output columns are offered only for a datasheet source.
        Output_Title->setVisible(Source == 0);
        IonBal_Panel->setVisible(Source == 0 && Command == 361);
        TDS_Panel->setVisible(Source == 0 && Command == 796);
    }
    Toggle();
}

// Loads the column lists under the same visibility tests as Process, so selectors left unbound
// because their panel is hidden are mostly skipped. The two output selectors at the end are loaded
// regardless.
void TIon_Columns_Frame::UpdateDataCols()
{
    const bool top = Shown(Top_Panel);
    if (top && Shown(ID_Panel)) LoadColumnData(ID_Column, {"Id"});
    if (top && Shown(Symbol_Panel)) LoadColumnData(Symbol_Column, {"Symbol"});
    if (top && Shown(Line_Style_Panel)) LoadColumnData(Line_Style_Column, {"Line Style"});
    if (top) {
        LoadColumnData(X_Column, {"X", "Easting"});
        LoadColumnData(Y_Column, {"Y", "Northing"});
        LoadColumnData(Z_Column, {"Z", "Elevation"});
        LoadColumnData(Date_Column, {"Date"});
    }
    for (int i = 0; i < 8; ++i) LoadColumnData(Major[static_cast<std::size_t>(i)], {Major_Names[i]});
    if (Shown(Piper_Nitrate_Group)) {
        // The names passed depend on the basis chosen at the time of the call, so that a nitrogen
        // column and a nitrate column are told apart.
        if (As_N->isChecked())
            LoadColumnData(Piper_Nitrate_Column, {"NO3-N", "Nitrate-N", "NO3 as N", "Nitrate as N"});
        else
            LoadColumnData(Piper_Nitrate_Column, {"NO3", "Nitrate"});
    }
    // The additional ions can be anything, so no names are passed for them.
    for (TComboBox* c : Extra_Column) LoadColumnData(c);
    LoadColumnData(IonBal_Column, {"balance"});
    LoadColumnData(TDS_Column, {"TDS"});
}

void Register_Ion_Columns_Frames()
{
    Register_Frame_Class(F_Ion_Columns, "TIon_Columns_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TIon_Columns_Frame(o); });
}
