/*
 * Lets the user edit the extents and spacing of a shared dimension set, and offers imports, scans,
 * reports and map commands based on it. An edit runs DimsChanged, which has Validate_Dims
 * recompute nodes, ranges and errors, then Controls_To_Dims stores the values and notifies the
 * set's observers. In the other direction UpdateV reloads the controls through LoadDims2Ctrls. The
 * Loading_Dims flag keeps the two directions from triggering each other. Imports write to the set
 * rather than to the controls. Process has to run before the page shows anything, and it binds the
 * open project unless SetDims has already supplied a set.
 */
#include "compilers/common/ui/Project_Dimensions_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/Menu_Dialogs.h"
#include "commands/Launch_Command.h"
#include "compilers/common/Dimension_Scanner.h"
#include "compilers/common/Project_Dimensions.h"
#include "compilers/common/ui/Dimension_Dialogs.h"
#include "compilers/common/ui/Resource_Pictures.h"
#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordSettingsKeys.h"
#include "coords/GeoTiff.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/IniSelectionForm.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTables.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Nine decimals at most, without trailing zeros.
class TTrimmed_Float_Edit : public TESBFloatEdit {
public:
    explicit TTrimmed_Float_Edit(QWidget* Parent) : TESBFloatEdit(Parent) { fDecimals = 9; }

protected:
    // Works on the text of the base class: "12.500000000" becomes "12.5" and "100.000000000"
    // becomes "100". Zeros are cut only when there is a decimal point, otherwise "100" would
    // shrink to "1".
    QString Format(double Value) const override
    {
        QString t = TESBFloatEdit::Format(Value);
        if (t.contains('.')) {
            while (t.endsWith('0')) t.chop(1);
            if (t.endsWith('.')) t.chop(1);
        }
        // A tiny negative value such as -0.0000000001 is rounded to "-0.000000000" and trimmed to
        // "-0", so the sign is dropped here.
        if (t == "-0") t = "0";
        return t;
    }
};

// Rounds to k decimals by scaling up, rounding to a whole number and scaling back: 12.346 with k =
// 2 goes through 1234.6 and 1235 to 12.35.
double Round_To(double v, int k)
{
    const double f = std::pow(10.0, k);
    return Round_Half_Even(v * f) / f;
}

// A value that reads back as the one shown is left alone, so that typing is not overwritten.
void Show_Float(TESBFloatEdit* e, double v)
{
    // The typed text has to be read before SetAsFloat replaces it.
    const QString text = e->text();
    e->SetAsFloat(v);
    // Only the field being typed in is treated this way. If the user has typed "1.50" and the
    // reload shows "1.5", both read as 1.5, so "1.50" goes back and the next keystroke continues
    // from it. A text with a different value stays replaced.
    if (e->hasFocus() && text != e->text()) {
        TESBFloatEdit probe;
        probe.setText(text);
        if (probe.AsFloat() == e->AsFloat()) e->setText(text);
    }
}

// Metres per unit of the output side's length unit; 1 for the units without a factor.
double Output_Unit_Factor(TVN_Units Out)
{
    // Each factor is the number of output units in one metre, so a length in metres is multiplied
    // by it: 2 m gives 200 centimetres or 6.5616798 feet.
    switch (Out) {
    case Linear_Centimeters: return 100;
    case Linear_Degrees: return 8.998200359928014e-6;
    case Linear_Feet: return 3.2808399;
    case Linear_Inches: return 39.3700788;
    case Linear_Kilometers: return 0.001;
    case Linear_Meters: return 1;
    case Linear_Miles: return 0.000621371192;
    case Linear_Yards: return 1.0936133;
    default: return 1;
    }
}

// "X Spacing <= 0" is text, not a tag.
std::string Html_Escaped(const std::string& Text)
{
    // The text is read once, character by character, so the ampersands added for one replacement
    // are not escaped again.
    std::string out;
    for (char c : Text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

const char* const Dim_Filter = "Vantrel Dimensions (*.vnDim)|*.vnDim|All Files (*.*)|*.*";

}  // namespace

// Builds the controls and connects them, but reads no dimensions; the fields stay without values
// until Process or a notification loads them. Child widgets are parented inside the frame, so Qt
// deletes them with it.
TProject_Dimensions_Frame::TProject_Dimensions_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    setObjectName("Project_Dimensions_Frame");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    Button_Panel_1 = new TPanel(this);
    Button_Panel_1->setObjectName("Button_Panel_1");
    auto* buttons = new QVBoxLayout(Button_Panel_1);
    buttons->setContentsMargins(2, 2, 2, 2);
    // Takes the member pointer by reference, so that the new button is stored in the frame's own
    // field as well as in the column.
    auto button = [&](TButton*& b, const char* name, const char* caption, const char* hint) {
        b = new TButton(Button_Panel_1);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        buttons->addWidget(b);
    };
    button(Import_Button, "Import_Button", "Import", "Load output dimensions from file ...");
    button(Export_Button, "Export_Button", "Export", "Save output dimensions to file ...");
    button(Stats_Button, "Stats_Button", "Statistics", "Statistical summary of output dimensions");
    button(Preview_Button, "Preview_Button", "Preview",
           "Display cartoon of output dimensions showing relative voxel dimensions.");
    button(Scan_For_Dimensions_Button, "Scan_For_Dimensions_Button", "Scan",
           "Scan boreholes or datasheet to automatically determine project dimensions.");
    button(Google_Button, "Google_Button", "Google Earth", "Display project dimensions within Google Earth.");
    button(Overpopulation_Button, "Overpopulation_Button", "Overpopulation",
           "Create report listing number of boreholes per cell.");
    buttons->addStretch(1);
    row->addWidget(Button_Panel_1);

    // The menu is the context object of the connection, so the slot is disconnected when the menu
    // is destroyed.
    auto menu_item = [](QMenu* m, const char* name, const char* caption, auto slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, m, slot);
    };
    Import_Popup = new QMenu(this);
    Import_Popup->setObjectName("Import_Popup");
    menu_item(Import_Popup, "VnDim_Button", "Import a VnDim file", [this] { Import_Dimensions(); });
    menu_item(Import_Popup, "GeoTiff_Button", "Import from a GeoTIFF file", [this] { Import_GeoTiff(); });
    menu_item(Import_Popup, "Polygon_Button", "Import from a Polygon", [this] { Import_Polygon(); });
    // Import, Scan and Google Earth open a menu, so these buttons have no clicked handler of their
    // own; the work hangs on the menu's actions. The other four buttons are connected directly
    // below.
    Import_Button->setMenu(Import_Popup);
    Scan_PopUp = new QMenu(this);
    Scan_PopUp->setObjectName("Scan_PopUp");
    menu_item(Scan_PopUp, "Scan_Boreholes_Button", "Boreholes \u2192 Dimensions ...", [this] { Scan_Boreholes(); });
    menu_item(Scan_PopUp, "Scan_Datasheet_Button", "Datasheet \u2192 Dimensions ...", [this] { Scan_Datasheet(); });
    Scan_For_Dimensions_Button->setMenu(Scan_PopUp);
    GE_PopUp = new QMenu(this);
    GE_PopUp->setObjectName("GE_PopUp");
    menu_item(GE_PopUp, "GE_Simple_Button", "Simple ...", [this] { GE_Simple(); });
    menu_item(GE_PopUp, "GE_Drape_Button", "Drape (Advanced) ...", [this] { GE_Drape(); });
    menu_item(GE_PopUp, "GE_Float_Button", "Float (Advanced) ...", [this] { GE_Float(); });
    menu_item(GE_PopUp, "Calibrate_Mnu", "Calibration (3 Corners)", [this] { Calibrate_MnuClick(); });
    Google_Button->setMenu(GE_PopUp);
    connect(Export_Button, &QPushButton::clicked, this, [this] { Export_Dimensions(); });
    connect(Stats_Button, &QPushButton::clicked, this, [this] { Stats_Summary(); });
    connect(Preview_Button, &QPushButton::clicked, this, [this] { Preview(); });
    connect(Overpopulation_Button, &QPushButton::clicked, this, [this] { Overpopulation_Report(); });

    // Qt takes a single ampersand in a group title as a shortcut mark, so it is doubled to show
    // one.
    Master_Group = new QGroupBox("Grid && Block Model Dimensions", this);
    Master_Group->setObjectName("Master_Group");
    auto* master = new QHBoxLayout(Master_Group);
    Block_Image = new QLabel(Master_Group);
    Block_Image->setObjectName("Block_Image");
    master->addWidget(Block_Image);
    auto* main = new QWidget(Master_Group);
    main->setObjectName("Main_Panel");
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(2, 2, 2, 2);
    const char* titles[] = {"Minimum", "Maximum", "Spacing", "Nodes", "Range"};
    const char* title_names[] = {"Min_Label", "Max_Label", "Spacing_Label", "Nodes_Label", "Range_Label"};
    for (int c = 0; c < 5; ++c) {
        auto* l = new QLabel(titles[c], main);
        l->setObjectName(title_names[c]);
        grid->addWidget(l, 0, c + 1);
    }
    // Holds the addresses of the frame's member pointers, so that one loop can create the controls
    // of all three axes and store them in the right fields. A new axis column needs an entry here
    // and a matching title above.
    struct Axis {
        const char* letter;
        TESBFloatEdit **min, **max, **spacing, **range;
        TESBIntEdit** nodes;
    } axes[] = {{"X", &X_Min, &X_Max, &X_Spacing, &X_Range, &X_Nodes},
                {"Y", &Y_Min, &Y_Max, &Y_Spacing, &Y_Range, &Y_Nodes},
                {"Z", &Z_Min, &Z_Max, &Z_Spacing, &Z_Range, &Z_Nodes}};
    int r = 1;
    for (const Axis& a : axes) {
        const std::string l = a.letter;
        auto* title = new QLabel(QString::fromStdString(l + ": "), main);
        title->setObjectName(QString::fromStdString(l + "_Label"));
        grid->addWidget(title, r, 0);
        auto edit = [&](TESBFloatEdit* e, const std::string& name, int column) {
            e->setObjectName(QString::fromStdString(l + name));
            grid->addWidget(e, r, column);
        };
        *a.min = new TTrimmed_Float_Edit(main);
        edit(*a.min, "_Min", 1);
        *a.max = new TTrimmed_Float_Edit(main);
        edit(*a.max, "_Max", 2);
        *a.spacing = new TESBPosFloatEdit(main);
        edit(*a.spacing, "_Spacing", 3);
        *a.nodes = new TESBIntEdit(main);
        (*a.nodes)->setObjectName(QString::fromStdString(l + "_Nodes"));
        (*a.nodes)->setReadOnly(true);
        (*a.nodes)->setEnabled(false);
        // Nodes and range are results, written by Validate_Dims from the minimum, maximum and
        // spacing, so the user cannot type in them.
        grid->addWidget(*a.nodes, r, 4);
        *a.range = new TESBPosFloatEdit(main);
        edit(*a.range, "_Range", 5);
        (*a.range)->setReadOnly(true);
        (*a.range)->setEnabled(false);
        // Only the three inputs report changes. Setting a value from code may also reach
        // DimsChanged, which is why code that fills these fields sets Loading_Dims first.
        for (TESBFloatEdit* e : {*a.min, *a.max, *a.spacing}) e->OnChange = [this](QWidget*) { DimsChanged(); };
        ++r;
    }
    // After the three axis rows r is 4, so the units go in row 4 and the status text in row 5,
    // across all six columns.
    auto* units_title = new QLabel("Units", main);
    units_title->setObjectName("Units_Title");
    grid->addWidget(units_title, r, 0);
    Units_Label = new QLabel(main);
    Units_Label->setObjectName("Units_Label");
    grid->addWidget(Units_Label, r, 1, 1, 2);
    Help_Button = new QToolButton(main);
    Help_Button->setObjectName("Help_Button");
    Help_Button->setText("?");
    Help_Button->setToolTip("Information about grid and block model dimensions.");
    grid->addWidget(Help_Button, r, 5, Qt::AlignRight);
    connect(Help_Button, &QToolButton::clicked, this, [this] { Help_Click(); });
    Status_Label = new QLabel(main);
    Status_Label->setObjectName("Status_Label");
    Status_Label->setWordWrap(true);
    Status_Label->setStyleSheet("color: red;");
    // Stays hidden until Validate_Dims finds dimensions that are not good.
    Status_Label->setVisible(false);
    grid->addWidget(Status_Label, r + 1, 0, 1, 6);
    master->addWidget(main, 1);
    row->addWidget(Master_Group, 1);
}

TProject_Dimensions_Frame::~TProject_Dimensions_Frame()
{
    // The main window frees its open project before its pages: a project that is no longer
    // the open one is not touched.
    if (fBound_To_Project && fDims != Project) fDims = nullptr;
    // Detaches from the set that is still bound, so that it does not keep a pointer to a destroyed
    // frame. A set passed to SetDims by a caller must therefore still exist at this point, or have
    // been replaced by then.
    SetDims(nullptr);
}

// Moves the frame from one set to another: the old set forgets this observer before the new one
// learns of it. The frame does not own either set. A null argument just unbinds it. The controls
// are not reloaded here.
void TProject_Dimensions_Frame::SetDims(TDimSet* aDims)
{
    // A set given from outside is not the project's, so the flag is cleared on each call; Process
    // sets it again after its own call.
    fBound_To_Project = false;
    if (fDims) fDims->Detach(this);
    fDims = aDims;
    if (fDims) fDims->Attach(this);
}

// Falls back to the open project only when no set is bound, so a caller who wants another set
// calls SetDims first. Calling it again keeps the current binding and reloads the picture and the
// fields.
void TProject_Dimensions_Frame::Process()
{
    if (!fDims && Project) {
        SetDims(Project);
        // Must follow SetDims, which clears the flag. The destructor relies on it to tell whether
        // the project may already be gone.
        fBound_To_Project = true;
    }
    const QImage block = Load_Resource_Picture("PROJECT_DIMENSIONS");
    if (block.isNull())
        Block_Image->clear();
    else
        Block_Image->setPixmap(QPixmap::fromImage(block));
    LoadDims2Ctrls();
}

// Writes the fields to the set even if they are invalid, and notifies the other observers.
void TProject_Dimensions_Frame::Save()
{
    TBase_Frame::Save();
    Controls_To_Dims();
}

// Copies the set into the controls without changing the set. Loading_Dims is on for the whole
// copy, because a change event halfway through would write a mix of new and old field values back
// to the set.
void TProject_Dimensions_Frame::LoadDims2Ctrls()
{
    Loading_Dims = true;
    if (fDims) {
        Read_Project_Decimals();
        // The decimals are set before the values, so that the spacings are shown with the
        // project's precision.
        X_Spacing->SetDecimals(Decimals_XY);
        Y_Spacing->SetDecimals(Decimals_XY);
        Z_Spacing->SetDecimals(Decimals_Z);
        const TDim* dims[3] = {&fDims->X, &fDims->Y, &fDims->Z};
        TESBFloatEdit* const mins[3] = {X_Min, Y_Min, Z_Min};
        TESBFloatEdit* const maxs[3] = {X_Max, Y_Max, Z_Max};
        TESBFloatEdit* const spacings[3] = {X_Spacing, Y_Spacing, Z_Spacing};
        TESBIntEdit* const nodes[3] = {X_Nodes, Y_Nodes, Z_Nodes};
        for (int i = 0; i < 3; ++i) {
            Show_Float(mins[i], dims[i]->Min);
            Show_Float(maxs[i], dims[i]->Max);
            Show_Float(spacings[i], dims[i]->Spacing);
            // This count is shown only briefly: Validate_Dims below replaces it with the one
            // worked out from minimum, maximum and spacing.
            nodes[i]->SetAsInteger(dims[i]->Nodes);
        }
        // An output unit code of 1 shows metres; any other code shows feet.
        if (Project) Units_Label->setText(QString::fromStdString(Units_Caption(Project->OutHorizUnits() == 1 ? Linear_Meters : Linear_Feet)));
        Validate_Dims();
        // The site name goes in the title only when the frame sits directly in a group box; with
        // another kind of parent nothing is changed.
        if (auto* box = qobject_cast<QGroupBox*>(parentWidget()))
            box->setTitle(QString::fromStdString("Project Dimensions (" + fDims->SiteName + ")"));
    }
    Loading_Dims = false;
}

// Copies the fields to the set and tells its observers. The node counts come from the read-only
// fields, so Validate_Dims must have run after the last edit or the set gets an old count. Invalid
// values are stored too; commands that need good ones ask Confirm_Good_Dimensions.
void TProject_Dimensions_Frame::Controls_To_Dims()
{
    // During a load the fields are only partly filled, so nothing is copied.
    if (!fDims || Loading_Dims) return;
    fDims->X.Min = X_Min->AsFloat();
    fDims->X.Max = X_Max->AsFloat();
    fDims->X.Spacing = X_Spacing->AsFloat();
    fDims->X.Nodes = X_Nodes->AsInteger();
    fDims->Y.Min = Y_Min->AsFloat();
    fDims->Y.Max = Y_Max->AsFloat();
    fDims->Y.Spacing = Y_Spacing->AsFloat();
    fDims->Y.Nodes = Y_Nodes->AsInteger();
    fDims->Z.Min = Z_Min->AsFloat();
    fDims->Z.Max = Z_Max->AsFloat();
    fDims->Z.Spacing = Z_Spacing->AsFloat();
    fDims->Z.Nodes = Z_Nodes->AsInteger();
    NotifyOthers();
}

// Checks what the fields show, not what the set holds, by copying the inputs to a temporary set.
// The results go to the fields, to Good_Dimensions and to Error_List, while the bound set stays as
// it is until Controls_To_Dims. Callers keep Loading_Dims on around this call.
void TProject_Dimensions_Frame::Validate_Dims()
{
    TDimSet shown;
    TDim* axes[3] = {&shown.X, &shown.Y, &shown.Z};
    TESBFloatEdit* const mins[3] = {X_Min, Y_Min, Z_Min};
    TESBFloatEdit* const maxs[3] = {X_Max, Y_Max, Z_Max};
    TESBFloatEdit* const spacings[3] = {X_Spacing, Y_Spacing, Z_Spacing};
    TESBFloatEdit* const ranges[3] = {X_Range, Y_Range, Z_Range};
    TESBIntEdit* const nodes[3] = {X_Nodes, Y_Nodes, Z_Nodes};
    for (int i = 0; i < 3; ++i) {
        axes[i]->Min = mins[i]->AsFloat();
        axes[i]->Max = maxs[i]->AsFloat();
        axes[i]->Spacing = spacings[i]->AsFloat();
    }
    const TDims_Check c = Check_Dimensions(shown);
    Good_Dimensions = c.Good;
    Error_List = c.Errors;
    for (int i = 0; i < 3; ++i) {
        nodes[i]->SetAsInteger(c.Nodes[i]);
        // The first two axes are X and Y and share the horizontal decimals; the third uses those
        // of Z.
        ranges[i]->SetDecimals(i < 2 ? Decimals_XY : Decimals_Z);
        ranges[i]->SetAsFloat(c.Range[i]);
    }
    Status_Label->setVisible(!c.Good);
    Status_Label->setText(QString::fromStdString(c.Status_Text));
    Master_Group->setTitle(QString::fromStdString(
        fShowAspectRatio ? "Grid && Block Model Dimensions (Aspect = " + c.Aspect_Text + ")" : "Grid && Block Model Dimensions"));
}

void TProject_Dimensions_Frame::NotifyOthers()
{
    if (fDims) fDims->Notify_Dims_Changed();
}

void TProject_Dimensions_Frame::UpdateV(void* Subject, TConnectionOperation ConnectionOp)
{
    (void)Subject;
    // Other operations are ignored. The reload does not notify in turn, so an edit that comes back
    // here as a notification ends here, and Show_Float keeps the text being typed.
    if (ConnectionOp == coConnected) LoadDims2Ctrls();
}

// Answers from the result of the last Validate_Dims call and does not check again. On failure it
// lists each error for the user and returns false, and the caller is expected to stop.
bool TProject_Dimensions_Frame::Confirm_Good_Dimensions()
{
    if (Good_Dimensions) return true;
    std::string html = "<p><b>Output dimensions are invalid:</b></p>";
    for (const std::string& e : Error_List) html += "<p>&#160;&#160;" + Html_Escaped(e) + "</p>";
    html += "<p>Unable to proceed until problem(s) are resolved.</p>";
    Html_Message_And_Log(html);
    return false;
}

void TProject_Dimensions_Frame::DimsChanged()
{
    // Skips changes that come from code filling the fields, not from the user.
    if (Loading_Dims) return;
    Loading_Dims = true;
    Validate_Dims();
    // Has to be cleared before the next call, because Controls_To_Dims does nothing while the flag
    // is on and the edit would not reach the set.
    Loading_Dims = false;
    Controls_To_Dims();
}

void TProject_Dimensions_Frame::Export_Dimensions()
{
    if (!Confirm_Good_Dimensions() || !fDims) return;
    TSaveDialog dlg;
    dlg.DefaultExt = "vnDim";
    dlg.Filter = Dim_Filter;
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dlg.Execute()) return;
    try {
        // Saves the set, not the fields; the two agree because each edit is copied to the set at
        // once. A write error is shown and the page stays usable.
        fDims->SaveDimToFile(dlg.FileName);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TProject_Dimensions_Frame::Import_Dimensions()
{
    if (!fDims) return;
    TOpenDialog dlg;
    dlg.DefaultExt = "vnDim";
    dlg.Filter = Dim_Filter;
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    if (!dlg.Execute()) return;
    fDims->LoadDimFromFile(dlg.FileName);
}

void TProject_Dimensions_Frame::Import_GeoTiff()
{
    if (!fDims) return;
    TOpenDialog dlg;
    dlg.DefaultExt = "tif";
    dlg.Filter = "Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    if (!dlg.Execute()) return;
    const std::string message = Use_GeoTiff(dlg.FileName);
    if (!message.empty()) Message_Dlg(message, mtError, {mbOK});
}

// Sets the dimensions from the first raster of the file and returns an error text for the caller
// to show. An empty result means success, but is also returned when there is no set or no project.
std::string TProject_Dimensions_Frame::Use_GeoTiff(const std::string& File_Name)
{
    if (!fDims || !Project) return {};
    const std::string ext = Lower_Case(Extract_File_Ext(File_Name));
    if (ext != ".tiff" && ext != ".tif") return "This is not a TIFF file. ";
    // The destructor closes the standby display on each way out of the function, including the
    // early return and exceptions.
    struct Standby_Closer {
        ~Standby_Closer() { Standby_Close(); }
    } closer;
    try {
        TGeoTIFF tiff;
        tiff.Open(File_Name, true);
        if (tiff.RastersCount() == 0) return "This is not a GeoTIFF file. ";
        // top, left, bottom, right
        const std::vector<double> extent = tiff.Extent(0);
        const int k = Default_Decimals_For_Units(Project->OutXYUnits());
        TFull_Coordinate_Converter& cc = Shared_Converter();
        // The output side is set up first, because the input side starts as a copy of it and then
        // differs only in its units and projection. The converter is held by reference, so these
        // settings remain in it after the import.
        Project->SetCCOutDatFromProject();
        cc.InDat = cc.OutDat;
        cc.InDat.XY_Units = XY_Custom;
        cc.InDat.PJ_Params = tiff.CoordSys(0);
        const TVN_Units in_units = Proj_Units_To_Length_Unit(cc.InDat.PJ_Params);
        const TVN_Units out_units = Project->OutZUnits();
        // Factor for the elevations only; X and Y are converted by the reprojection. It is derived
        // from the unit of the file's coordinate system.
        double f = 1;
        if (in_units != Units_Undefined) {
            f = out_units == Units_Undefined ? 1 : Convert_Units_Value(1, in_units, out_units);
        } else {
            // Used when that unit has no direct counterpart: metres per file unit times output
            // units per metre. A file unit of 0.3048 m with output in centimetres gives 0.3048 *
            // 100 = 30.48. With puNull the file unit counts as one metre.
            TPlainUnits pu = puMeter;
            Get_Proj_Units(cc.InDat.PJ_Params, pu);
            f = (pu == puNull ? 1 : Proj_Units_Table[pu].Meters) * Output_Unit_Factor(out_units);
        }
        // Lower left corner first, then upper right, so that the first result gives the minimums
        // and the second the maximums.
        const std::vector<xy_type> corners = {{extent[1], extent[2]}, {extent[3], extent[0]}};
        TXYArray out;
        std::string msg;
        // Thrown before the set is changed, so a failed reprojection leaves the dimensions as they
        // were.
        if (!Reproject_XY_Points_Copy(corners, out, msg)) throw Exception("Error: " + msg);
        TDimSet& d = *fDims;
        d.X.Min = Round_To(out[0].X, k);
        d.Y.Min = Round_To(out[0].Y, k);
        d.X.Max = Round_To(out[1].X, k);
        d.Y.Max = Round_To(out[1].Y, k);
        d.X.Nodes = d.Y.Nodes = 20;
        // Twenty nodes have 19 gaps between them: an X range of 0 to 1900 gives a spacing of 100.
        // In the same way the 11 Z nodes below divide the range by 10.
        d.X.Spacing = Round_To((d.X.Max - d.X.Min) / 19, k);
        d.Y.Spacing = Round_To((d.Y.Max - d.Y.Min) / 19, k);
        double zmin = 1e27, zmax = -1e27;
        tiff.GetZMinMax(0, zmin, zmax);
        // If no elevations are found, the start values of 1e27 and -1e27 remain and Z keeps its
        // former dimensions. The limits lie slightly inside the start values, so the test does not
        // depend on exact equality.
        if (!(zmin > 9.99999e26) && !(zmax < -9.99999e26)) {
            d.Z.Min = Round_To(zmin * f, k);
            d.Z.Max = Round_To(zmax * f, k);
            d.Z.Nodes = 11;
            d.Z.Spacing = Round_To((d.Z.Max - d.Z.Min) / 10, k);
        }
        NotifyOthers();
    } catch (const std::exception& e) {
        return std::string("Could not use TIFF file. ") + e.what();
    }
    return {};
}

void TProject_Dimensions_Frame::Import_Polygon()
{
    if (!fDims) return;
    std::string table;
    if (!Run_Pick_Table_From_List("Polygon Table", table, mttPolygon) || table.empty()) return;
    Use_Polygon(table);
}

// Fits X and Y to the box around the polygon's points, after asking for a buffer. Returns true
// only if the new dimensions were applied.
bool TProject_Dimensions_Frame::Use_Polygon(const std::string& Table_Name)
{
    if (!fDims) return false;
    // A cancelled or failed import leaves the set as it was.
    const double before[4] = {fDims->X.Min, fDims->X.Max, fDims->Y.Min, fDims->Y.Max};
    auto restore = [&] {
        fDims->X.Min = before[0];
        fDims->X.Max = before[1];
        fDims->Y.Min = before[2];
        fDims->Y.Max = before[3];
    };
    // Starts with minimum above maximum, so that the first point replaces both. Points with X of
    // 10, 40 and 25 give a range of 10 to 40.
    fDims->X.Min = fDims->Y.Min = 1e27;
    fDims->X.Max = fDims->Y.Max = -1e27;
    TPolygon polygon;
    try {
        polygon.LoadTableDefinition(Table_Name, dmf ? &dmf->dmConnection : nullptr);
        polygon.Open();
    } catch (const std::exception& e) {
        // Restored before the message appears, so the set does not hold the start values while the
        // box is open.
        restore();
        Message_Dlg(std::string(e.what()) + " - Error Opening the polygon table \"" + Table_Name + "\"", mtError, {mbOK});
        return false;
    }
    TDataSet& rows = *polygon.DataSet;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const double x = rows.FieldByName("X").AsFloat(), y = rows.FieldByName("Y").AsFloat();
        fDims->X.Min = std::min(fDims->X.Min, x);
        fDims->X.Max = std::max(fDims->X.Max, x);
        fDims->Y.Min = std::min(fDims->Y.Min, y);
        fDims->Y.Max = std::max(fDims->Y.Max, y);
    }
    // With no points the minimum is still 1e27 and the maximum -1e27, so the import ends without
    // asking for a buffer.
    if (fDims->X.Min > fDims->X.Max || !Ask_Dimension_Buffer(this)) {
        restore();
        return false;
    }
    Adjust_Imported_Dimensions(*fDims);
    Reload_Subsite();
    return true;
}

// Builds the report from the values in the fields, so it also works without a bound set. Without a
// project the units are undefined and no areas or volumes are converted.
std::vector<std::string> TProject_Dimensions_Frame::Stats_Lines() const
{
    const double x0 = X_Min->AsFloat(), x1 = X_Max->AsFloat(), y0 = Y_Min->AsFloat(), y1 = Y_Max->AsFloat();
    const double z0 = Z_Min->AsFloat(), z1 = Z_Max->AsFloat();
    const double d2 = Distance_2D(x0, y0, x1, y1);
    const double d3 = Distance_3D(x0, y0, z0, x1, y1, z1);
    const std::int64_t nx = X_Nodes->AsInteger(), ny = Y_Nodes->AsInteger(), nz = Z_Nodes->AsInteger();
    // Multiplied as 64-bit numbers, since a 50000 by 50000 grid has 2.5 billion nodes, more than a
    // signed 32-bit integer can hold.
    const std::int64_t grid_nodes = nx * ny;
    const std::int64_t solid_nodes = Solid_Nodes(nx, ny, nz);
    double cell_area = X_Spacing->AsFloat() * Y_Spacing->AsFloat();
    // Each node counts as one full cell: 11 by 11 nodes spaced 10 apart give 121 * 100 = 12100,
    // although the nodes themselves span 100 by 100.
    double grid_area = cell_area * static_cast<double>(grid_nodes);
    double voxel = cell_area * Z_Spacing->AsFloat();
    double solid = voxel * static_cast<double>(solid_nodes);
    const TVN_Units xy = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units z = Project ? Project->OutZUnits() : Units_Undefined;
    const TVN_Units area = Project ? Project->AreaUnits() : Units_Undefined;
    const TVN_Units volume = Project ? Project->VolumeUnits() : Units_Undefined;
    TVN_Units from_area = Units_Undefined, from_volume = Units_Undefined;
    // The Z unit decides which unit the raw products are in. Only feet and metres are handled;
    // with other units both values stay undefined and the conversion is skipped.
    if (z == Linear_Feet) from_area = Area_Square_Feet, from_volume = Volume_Cubic_Feet;
    if (z == Linear_Meters) from_area = Area_Square_Meters, from_volume = Volume_Cubic_Meters;
    if (from_area != Units_Undefined) {
        for (double* a : {&cell_area, &grid_area}) Convert_Units(*a, from_area, area, *a);
        for (double* v : {&voxel, &solid}) Convert_Units(*v, from_volume, volume, *v);
    }
    const std::string site = fDims ? fDims->SiteName : std::string(Full_Project_Subsite);
    return {"Output Dimensions Summary",
            "  " + site,
            "",
            "Output Units:",
            "",
            "   Horizontal (XY) ... " + Units_Caption(xy),
            "   Vertical (Z) ...... " + Units_Caption(z),
            "",
            "Midpoint:",
            "",
            "   X (Easting) ....... " + Format_With_Units((x0 + x1) / 2, xy),
            "   Y (Northing) ...... " + Format_With_Units((y0 + y1) / 2, xy),
            "   Z (Elevation) ..... " + Format_With_Units((z0 + z1) / 2, z),
            "",
            "Distances:",
            "",
            "   2-D Diagonal ...... " + Format_With_Units(d2, xy),
            "   3-D Diagonal ...... " + Format_With_Units(d3, xy),
            "",
            "Grid Properties:",
            "",
            "   Nodes ............. " + Node_Count_Text(grid_nodes),
            "   Cell Area ......... " + Format_With_Units(cell_area, area),
            "   Grid Area ......... " + Format_With_Units(grid_area, area),
            "",
            "Solid Properties:",
            "",
            "   Nodes ............. " + Node_Count_Text(solid_nodes),
            "   Voxel Volume ...... " + Format_With_Units(voxel, volume),
            "   Solid Volume ...... " + Format_With_Units(solid, volume),
            ""};
}

void TProject_Dimensions_Frame::Stats_Summary()
{
    if (!Project) return;
    TText_Lines lines;
    for (const std::string& l : Stats_Lines()) lines.push_back(l);
    const std::string file = Project->UntitledTxt();
    // The editor is opened only if the file was written and an editor function has been installed.
    if (Save_Text_List(file, &lines) && Show_Text_File_Editor) Show_Text_File_Editor(file);
}

void TProject_Dimensions_Frame::Preview()
{
    if (Confirm_Good_Dimensions()) Show_Project_Preview();
}

void TProject_Dimensions_Frame::Reload_Subsite()
{
    if (fDims && dmf) fDims->SetSubsite(dmf->SubsiteTable(), fDims->SiteName);
}

// Lets a command work out new dimensions and takes them over when it reports success. It does not
// ask for good dimensions first, so a scan can be used to replace invalid ones.
void TProject_Dimensions_Frame::Scan(unsigned Command)
{
    if (!fDims) return;
    // Saved before the command runs, because the reload afterwards reads the table and would
    // otherwise bring back values from before the latest edits.
    if (dmf) fDims->SaveDimToSubsite(dmf->SubsiteTable());
    // Records the current site for the scan; it has to be written before the launch.
    Write_Opt_String(nullptr, "SCAN_LOGS", "SCAN_SITE", fDims->SiteName);
    if (Launch_Command_On_Main_Datasheet(Command, false, this, false, {}, false, "")) Reload_Subsite();
}

void TProject_Dimensions_Frame::Scan_Boreholes() { Scan(663); }
void TProject_Dimensions_Frame::Scan_Datasheet() { Scan(664); }

void TProject_Dimensions_Frame::Scan_Data()
{
    TTaskDialog dlg;
    dlg.Caption = "Scan Data?";
    dlg.Title = "Scan the Data for this change of coordinates?";
    dlg.Text = "The Project Dimensions may be different with different coordinates. Which do you want to scan?\r\n"
               "Don't forget to rescan your subsites.";
    dlg.CommonButtons = {mbCancel};
    // The codes 200 and 201 only link each button to the tests after Execute, so both places must
    // change together. Cancelling starts no scan.
    dlg.Buttons.push_back({static_cast<TModalResult>(200), "Scan Boreholes", ""});
    dlg.Buttons.push_back({static_cast<TModalResult>(201), "Scan Datasheet", ""});
    dlg.CommandLinks = true;
    if (!dlg.Execute()) return;
    if (dlg.ModalResult == static_cast<TModalResult>(200)) Scan_Boreholes();
    if (dlg.ModalResult == static_cast<TModalResult>(201)) Scan_Datasheet();
}

// Common path of the Google Earth commands: nothing is launched while the dimensions are invalid,
// and the user sees the reasons instead.
void TProject_Dimensions_Frame::Launch(unsigned Command)
{
    if (Confirm_Good_Dimensions()) Launch_Command_On_Main_Datasheet(Command, false, this, false, {}, false, "");
}

void TProject_Dimensions_Frame::GE_Simple() { Launch(398); }
void TProject_Dimensions_Frame::GE_Drape() { Launch(397); }
void TProject_Dimensions_Frame::GE_Float() { Launch(399); }
void TProject_Dimensions_Frame::Calibrate_MnuClick() { Launch(1041); }

void TProject_Dimensions_Frame::Overpopulation_Report()
{
    // Launched directly, without the check for good dimensions that Launch makes.
    Launch_Command_On_Main_Datasheet(137, false, this, false, {}, false, "");
}

void TProject_Dimensions_Frame::Help_Click()
{
    Build_Help_Popup(Help_Button, {{"Overview", "project_dimensions_view.htm"},
                                   {"Setting Project Dimensions", "Setting_Project_Dimensions.mp4"},
                                   {"Grid Dimensions", "Grid_Dimensions.mp4"},
                                   {"Voxel Dimensions && Aesthetics", "Voxel_Dimensions_And_Aesthetics.mp4"},
                                   {"Dimensions, Aesthetics && Resolution", "Dimensions_Aesthetics_And_Resolution.pdf"}});
}

// Gives the frame registry a way to create this page from its identifier. It must run before the
// page is requested through the registry. The new frame gets the given owner as its Qt parent.
void Register_Project_Dimensions_Frame()
{
    Register_Frame_Class(F_Project_Dimensions, "TProject_Dimensions_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProject_Dimensions_Frame(Owner); });
}

// Puts a new frame on an existing page and loads it at once. The page owns the frame. Each call
// adds another frame, so it is meant to be called once per page; a null page gives false.
bool Fill_Project_Dimensions_Page(QWidget* Page)
{
    if (!Page) return false;
    // A widget can have only one layout, so one that is already there is reused.
    auto* layout = Page->layout() ? Page->layout() : new QVBoxLayout(Page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new TProject_Dimensions_Frame(Page);
    layout->addWidget(frame);
    frame->Process();
    return true;
}
