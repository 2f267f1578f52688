/*
 * Builds the output and export pages for reports, datasheets, DXF, KMZ, shapefiles, OBJ and
 * Leapfrog tables. Constructors create the controls; Process, which relies on Command and in
 * several pages on Parameter_1, binds them to stored settings through MM. Most pages share a base
 * that offers automatic or manual naming and lets the file box follow that choice. Setting a
 * control from code does not send Qt's clicked signal, so Process ends by calling the click
 * handler wherever other controls depend on the loaded state. Save is overridden only where values
 * are not bound or must be adjusted first.
 */
#include "Frames/ui/Ledger_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "Frames/ui/Strat_Control.h"
#include "commands/Command_Features.h"
#include "coords/ui/CoordEntryFrames.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QPalette>

#include <algorithm>
#include <cctype>

using namespace Output_Controls;

namespace {

// Holds the format choices that the CSV, RTF, TXT and datasheet pages share between commands. The
// file names are kept in a section of the command instead, so each command remembers its own file.
constexpr const char* Ledger = "LEDGER";
// Filters are written as a caption and a pattern separated by a bar. Further pairs follow in the
// same string, as in Text_Filter.
constexpr const char* CSV_Filter = "Comma Separated Files (*.csv)|*.csv";
constexpr const char* RTF_Filter = "Rich Text Format (*.rtf)|*.rtf";
constexpr const char* Text_Filter = "Text Files (*.txt)|*.txt|Comma Separated Files (*.csv)|*.csv";
constexpr const char* VnDat_Filter = "Datasheet Files (*.VnDat)|*.VnDat";
constexpr const char* DXF_Filter = "CAD DXF (*.Dxf)|*.dxf";
constexpr const char* KMZ_Filter = "Google Earth KMZ (*.kmz)|*.kmz|Google Earth KML (*.kml)|*.kml";
constexpr const char* Shape_Filter = "ESRI Shape (*.shp)|*.shp";
constexpr const char* OBJ_Filter = "Zipped Wavefront OBJ (*.obj.zip)|*.obj.zip|Wavefront OBJ (*.obj)|*.obj";

constexpr const char* Based_Hint = "Based on KVCL command plus numeric suffix (to prevent overwriting existing files).";
constexpr const char* Automatic_Hint =
    "File name automatically based on KVCL command plus numeric suffix (to prevent overwriting existing files).";
constexpr const char* No_Options = "No File or Output Options have been Selected";

// For this command number the text page switches to the import format, whatever was stored.
constexpr int Import_Format_Command = 205;
// For this command number the shapefile page also shows the stratigraphy selector.
constexpr int Strat_Shape_Command = 949;

constexpr const char* Readability_Text =
    "The Descriptions column is left-justified with trailing periods and all other columns are "
    "right-justified, so the report must be read in a fixed-width font:";

// The readability explanation and its example, once in a fixed-width and once in a
// variable-width font.
void Readability_Example(QWidget* Group)
{
    // Both the RTF and the text page call this with a group of their own, which must already have
    // a layout for the rows.
    auto* text = Named<TLabel>(Group, "Readability_Text", Readability_Text);
    text->setWordWrap(true);
    Rows(Group)->addWidget(text);
    // Each line has 29 characters: 19 for the description with its trailing periods and 10 for the
    // right-justified number. "Sum" takes 16 periods and "Minimum" takes 12. The numbers therefore
    // line up only where all characters have the same width.
    const char* example = "Minimum............     12.50\nStandard Deviation.      3.25\nSum................   1250.00";
    auto* fixed = Named<TLabel>(Group, "Fixed_Example", example);
    fixed->setFont(QFont("Courier New"));
    // Shows the same text but keeps the label's default font, for comparison with the one above.
    auto* variable = Named<TLabel>(Group, "Variable_Example", example);
    Rows(Group)->addWidget(fixed);
    Rows(Group)->addWidget(variable);
}

std::string Lower(std::string s)
{
    // The parameter is unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Ends_With_No_Case(const std::string& Text, const std::string& Ending)
{
    // The length test must come first. For a text shorter than the ending, the subtraction would
    // wrap around to a huge position and substr would throw.
    return Text.size() >= Ending.size() && Lower(Text.substr(Text.size() - Ending.size())) == Lower(Ending);
}

}  // namespace

// ---------------------------------------------------------------- shared naming rows

void TLedger_File_Frame::Build_File_Rows(const char* Automatic_Caption, const char* Manual_Caption, const char* File_Title)
{
    // The frame must already have its layout, because the group is added through layout(). That is
    // why the constructors create a QVBoxLayout before calling this.
    auto* naming = Named_Group(this, "Naming_Group", "Output File Name");
    Naming_Buttons(naming, Automatic, Manual, Automatic_Caption, Manual_Caption);
    layout()->addWidget(naming);
    // Also stores the surrounding group in File_Group, which the DXF and KMZ constructors use
    // afterwards to add notes below the file box.
    File = File_Box(this, "File_Group", File_Title, "File", &File_Group);
    // The clicked signal comes from the user, not from setChecked, so loading stored values does
    // not trigger this handler.
    connect(Automatic, &QRadioButton::clicked, this, [this] { OutputFileClick(); });
    connect(Manual, &QRadioButton::clicked, this, [this] { OutputFileClick(); });
}

void TLedger_File_Frame::Set_Example_Hint(const char* Design_Hint, const char* Ending)
{
    // Section must be set before this is called. With a section named ABC and the ending "_n.csv"
    // the tooltip ends in: Example: "ABC_n.csv".
    Automatic->setToolTip(QString::fromStdString(std::string(Design_Hint) + "  Example: \"" + Section + Ending + "\""));
}

void TLedger_File_Frame::OutputFileClick()
{
    // The file box follows the Manual button: Flip gets true for a manual name and false for an
    // automatic one.
    MM->Flip(File, Manual->isChecked());
}

// ---------------------------------------------------------------- CSV

TOutput_CSV_Frame::TOutput_CSV_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Build_File_Rows("Automatic", "Manual", "File Name");
    Display = Add_Row(this, Named<TCheckBox>(this, "Display", "Display"));
    Rows(this)->addStretch(1);
}

void TOutput_CSV_Frame::Process()
{
    // Appending Parameter_1 gives the same command separate file names for different parameters.
    // Set first, as the file binding and the example hint both use it.
    Section = Command_Section_Name(Command) + Parameter_1;
    MM->BChoice(Ledger, "OUTPUT_CSV_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_CSV_FILE", File, CSV_Filter, "CSV File");
    MM->Checkbox(Ledger, "OUTPUT_CSV_DISPLAY", Display);
    Set_Example_Hint(Based_Hint, "_n.csv");
    // Brings the file box in line with the naming choice just loaded.
    OutputFileClick();
}

// ---------------------------------------------------------------- RTF

TOutput_RTF_Frame::TOutput_RTF_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Build_File_Rows("Automatic", "Manual", "File Name");
    Beautify = Add_Row(this, Named_Group(this, "Beautify", "Format for Readability"));
    // The group's own check box is the on/off switch for the formatting; Process binds it to
    // BEAUTIFY_RTF. Qt disables the contents of an unticked group.
    Beautify->setCheckable(true);
    Readability_Example(Beautify);
    Display = Add_Row(this, Named<TCheckBox>(this, "Display", "Display"));
    Rows(this)->addStretch(1);
}

void TOutput_RTF_Frame::Process()
{
    // As on the CSV page, the file name belongs to the command and parameter, while the switches
    // come from LEDGER.
    Section = Command_Section_Name(Command) + Parameter_1;
    MM->BChoice(Ledger, "OUTPUT_RTF_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_RTF_FILE", File, RTF_Filter, "RTF File");
    MM->Groupbox(Ledger, "BEAUTIFY_RTF", Beautify);
    MM->Checkbox(Ledger, "OUTPUT_RTF_DISPLAY", Display);
    Set_Example_Hint(Based_Hint, "_3.rtf");
    OutputFileClick();
}

// ---------------------------------------------------------------- TXT

TOutput_TXT_Frame::TOutput_TXT_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    // Hidden or shown by WarningClick, depending on whether saving or displaying is switched on.
    Warning = Add_Row(this, Named<TLabel>(this, "Warning", "No Display Output Options have been Selected"));
    Save_Group = Add_Row(this, Named_Group(this, "Save_Group", "Save Output File"));
    Save_Group->setCheckable(true);
    // These rows are built here rather than by Build_File_Rows because they belong inside the
    // checkable Save_Group. When that group is unticked Qt disables them, and OutputFileClick
    // relies on this.
    Naming_Buttons(Save_Group, Automatic, Manual, "Automatic", "Manual");
    File = File_Box(Save_Group, "File_Group", "File Name", "File", &File_Group);
    connect(Automatic, &QRadioButton::clicked, this, [this] { OutputFileClick(); });
    connect(Manual, &QRadioButton::clicked, this, [this] { OutputFileClick(); });

    Display_Group = Add_Row(this, Named_Group(this, "Display_Group", "Display Output"));
    Display_Group->setCheckable(true);
    const auto d = Buttons(Display_Group, Display_Group->layout(), {"New Tab", "New Dialog", "Default Program"},
                           "Destination_");
    // Destination has a fixed size, so it must have room for as many buttons as there are
    // captions. The positions matter: WarningClick refers to New Dialog as 1 and Default Program
    // as 2.
    std::copy(d.begin(), d.end(), Destination.begin());

    auto* options = Add_Row(this, Named_Group(this, "Text_Options", "Text Output Options"));
    // The two formats share the options group as parent, so choosing one clears the other.
    Readability = Add_Row(options, Named<TRadioButton>(options, "Readability", "Format for Readability*"));
    For_Import = Add_Row(options, Named<TRadioButton>(options, "For_Import", "Format for Import Into Other Products"));
    Column_Titles = Add_Row(options, Named<TCheckBox>(options, "Column_Titles", "Include Column Titles"));
    Rows(options)->addWidget(new QLabel("Column Delimiter:", options));
    // An empty panel at this point; Process hands it to MM->Delimiter.
    Delimiter = Add_Row(options, Named<TPanel>(options, "Delimiter"));
    Remove_Commas = Add_Row(options, Named<TCheckBox>(options, "Remove_Commas", "Remove Thousands Separators"));
    Quotes = Add_Row(options, Named<TCheckBox>(options, "Quotes", "Enclose Fields with Quotation Marks"));
    auto* about = Add_Row(this, Named_Group(this, "About_Readability", "*About Readability"));
    Readability_Example(about);
    Rows(this)->addStretch(1);

    // The casts give both groups one common type, which the braced list needs. For a checkable
    // group clicked is sent when the user switches its check box.
    for (QGroupBox* g : {static_cast<QGroupBox*>(Save_Group), static_cast<QGroupBox*>(Display_Group)})
        connect(g, &QGroupBox::clicked, this, [this] { WarningClick(); });
}

void TOutput_TXT_Frame::Process()
{
    Section = Command_Section_Name(Command) + Parameter_1;
    MM->Groupbox(Ledger, "OUTPUT_TXT_SAVE", Save_Group);
    MM->BChoice(Ledger, "OUTPUT_TXT_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_TXT_FILE", File, Text_Filter, "Text File");
    MM->Groupbox(Ledger, "OUTPUT_TXT_DISPLAY", Display_Group);
    // The buttons are passed in the order of their captions, so that order ties the stored choice
    // to a destination.
    MM->Choice(Ledger, "OUTPUT_TXT_DESTINATION", {Destination.begin(), Destination.end()});
    MM->BChoice(Ledger, "BEAUTIFY_TXT", Readability, For_Import);
    MM->Checkbox(Ledger, "INCLUDE_COLUMN_TITLES", Column_Titles);
    MM->Delimiter(Ledger, "DELIMITER", Delimiter);
    MM->Checkbox(Ledger, "REMOVE_COMMAS", Remove_Commas);
    MM->Checkbox(Ledger, "QUOTES", Quotes);
    // Must come after BEAUTIFY_TXT has been loaded, since it overrides that value for the import
    // command.
    if (Command == Import_Format_Command) For_Import->setChecked(true);
    Set_Example_Hint(Automatic_Hint, "_n.txt");
    // This one call is enough, because WarningClick finishes by calling OutputFileClick.
    WarningClick();
}

void TOutput_TXT_Frame::OutputFileClick()
{
    // Manual is disabled while Save_Group is unticked, so a checked Manual button alone is not
    // enough. With saving off and Manual checked, the file box is still switched off.
    const bool on = Manual->isEnabled() && Manual->isChecked();
    MM->Flip(File, on);
    QPalette p = File->palette();
    // The text colour is set in both cases, so the normal colour returns when the box is switched
    // on again. Otherwise the inactive text colour is used, lightened by a factor of 1.6.
    p.setColor(QPalette::Text, on ? palette().color(QPalette::WindowText)
                                  : palette().color(QPalette::Inactive, QPalette::WindowText).lighter(160));
    File->setPalette(p);
}

// Keeps the dependent controls in step with the two group check boxes. It runs after each click on
// them and once at the end of Process.
void TOutput_TXT_Frame::WarningClick()
{
    const bool save = Save_Group->isChecked();
    // The warning appears only if the output would be neither saved nor displayed.
    Warning->setVisible(!save && !Display_Group->isChecked());
    // Default Program can be chosen only while the output is also saved to a file.
    Destination[2]->setEnabled(save);
    // Disabling a radio button does not uncheck it, so a selected Default Program is replaced by
    // New Dialog when saving is switched off. Switching it on again does not restore the earlier
    // choice.
    if (!save && Destination[2]->isChecked()) Destination[1]->setChecked(true);
    OutputFileClick();
}

// ---------------------------------------------------------------- datasheet ledger

TOutput_VnDat_Frame::TOutput_VnDat_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Warning = Add_Row(this, Named<TLabel>(this, "Warning", No_Options));
    Save_Group = Add_Row(this, Named_Group(this, "Save_Group", "Save Output File"));
    Save_Group->setCheckable(true);
    // The naming rows sit inside the checkable group, so unticking it disables them together.
    Naming_Buttons(Save_Group, Automatic, Manual, "Automatic", "Manual");
    File = File_Box(Save_Group, "File_Group", "File Name", "File", &File_Group);
    connect(Automatic, &QRadioButton::clicked, this, [this] { OutputFileClick(); });
    connect(Manual, &QRadioButton::clicked, this, [this] { OutputFileClick(); });
    Display_Group = Add_Row(this, Named_Group(this, "Display_Group", "Display Output"));
    Display_Group->setCheckable(true);
    const auto d = Buttons(Display_Group, Display_Group->layout(), {"New Tab", "Vantrel Datasheet"}, "Destination_");
    // Just two destinations here, and neither is singled out by index later on.
    std::copy(d.begin(), d.end(), Destination.begin());
    Rows(this)->addStretch(1);
    // Clicking either group re-evaluates the warning, since it depends on both.
    for (QGroupBox* g : {static_cast<QGroupBox*>(Save_Group), static_cast<QGroupBox*>(Display_Group)})
        connect(g, &QGroupBox::clicked, this, [this] { WarningClick(); });
}

void TOutput_VnDat_Frame::Process()
{
    // The file name goes under the command and parameter; the remaining choices on this page are
    // shared through LEDGER.
    Section = Command_Section_Name(Command) + Parameter_1;
    MM->Groupbox(Ledger, "OUTPUT_VNDAT_SAVE", Save_Group);
    MM->BChoice(Ledger, "OUTPUT_VNDAT_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_VNDAT_FILE", File, VnDat_Filter, "VnDat File");
    MM->Groupbox(Ledger, "OUTPUT_VNDAT_DISPLAY", Display_Group);
    MM->Choice(Ledger, "OUTPUT_VNDAT_DESTINATION", {Destination.begin(), Destination.end()});
    Set_Example_Hint(Automatic_Hint, "_n.VnDat");
    WarningClick();
}

void TOutput_VnDat_Frame::WarningClick()
{
    // Unlike on the text page, no destination depends on saving, so only the warning and the file
    // box need updating.
    Warning->setVisible(!Save_Group->isChecked() && !Display_Group->isChecked());
    OutputFileClick();
}

// ---------------------------------------------------------------- import datasheet

TOutput_VnDat2_Frame::TOutput_VnDat2_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Build_File_Rows("Automatic", "Manual", "File Name");
    Manual->setToolTip("The file name specified below.");
    Rows(this)->addStretch(1);
    // A change of the file name applies the naming state again, as a click on either button does.
    File->OnChange = [this](TVNFileEdit*) { OutputFileClick(); };
}

void TOutput_VnDat2_Frame::Process()
{
    // A non-empty Parameter_1 replaces the command's section here instead of being appended to it.
    // The naming choice is stored in that section too, not in LEDGER.
    Section = Parameter_1.empty() ? Command_Section_Name(Command) : Parameter_1;
    MM->BChoice(Section, "OUTPUT_VNDAT_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_VNDAT_FILE", File, VnDat_Filter, "VnDat File");
    // A blank or all-space name is replaced by a generated one, built from the project folder, the
    // section and the VnDat extension. Without a project the folder passed is an empty string.
    // This must follow OutFile, which loads the stored name.
    if (Trim(File->Filename()).empty())
        File->SetFilename(Automatic_File_Name(Project ? Project->Folder() : std::string(), Section, "VnDat"));
    Set_Example_Hint(Based_Hint, "_n.VnDat");
    OutputFileClick();
}

// ---------------------------------------------------------------- DXF file

TOutput_DXF_Frame::TOutput_DXF_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Build_File_Rows("Automatic: Based on application name plus numeric suffix (to prevent overwriting existing files).",
                    "Manual: Based on file name specified below.", "DXF (Dynamic eXchange Format) Output File");
    // File_Group exists because Build_File_Rows has already stored it.
    Rows(File_Group)->addWidget(new QLabel("Example: Cones_3.dxf", File_Group));
    Display = Add_Row(this, Named_Group(this, "Display", "Display Output Within AutoCAD"));
    // The whole group acts as the display switch, bound in Process to OUTPUT_DXF_DISPLAY.
    Display->setCheckable(true);
    Note(Display, "Display_Note", "The program that opens DXF files is set by the system's settings.");
    Rows(this)->addStretch(1);
}

void TOutput_DXF_Frame::Process()
{
    // Parameter_1 is not used here, so the command has one set of DXF settings whatever its
    // parameter.
    Section = Command_Section_Name(Command);
    MM->BChoice(Section, "OUTPUT_DXF_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_DXF_FILE", File, DXF_Filter, "DXF File");
    MM->Groupbox(Section, "OUTPUT_DXF_DISPLAY", Display);
    OutputFileClick();
}

// ---------------------------------------------------------------- KMZ file and view

TOutput_KMZ_Frame::TOutput_KMZ_Frame(QWidget* AOwner) : TLedger_File_Frame(AOwner)
{
    new QVBoxLayout(this);
    Build_File_Rows("Automatic", "Manual: Based on file name specified below.",
                    "KMZ (Keyhole Markup language - Zipped) Output File");
    Note(File_Group, "File_Note",
         "Automatically named files use an application name (for example Solid_) plus a numeric suffix "
         "(for example Solid_3.kmz).");
    Display = Add_Row(this, Named_Group(this, "Display", "Display Output Within Google Earth"));
    Display->setCheckable(true);
    Note(Display, "Display_Note", "The program that opens KMZ files is set by the system's settings.");
    // Nested in Display, so Qt also disables the custom view while displaying is switched off.
    Custom_View = Add_Row(Display, Named_Group(Display, "Custom_View", "Use Custom View"));
    Custom_View->setCheckable(true);
    // Parented to Custom_View, so it is enabled and disabled along with that group.
    Lon_Lat = new TfrLonLatInput(Custom_View);
    Lon_Lat->setObjectName("Lon_Lat");
    Rows(Custom_View)->setContentsMargins(8, 8, 8, 8);
    Rows(Custom_View)->addWidget(Lon_Lat, 0, Qt::AlignTop);
    auto* f = new QFormLayout;
    // Adds one labelled number row to the form and returns its control. The suffix label is left
    // out when Suffix is null; Range is the one row that has a unit.
    const auto spin = [&](const char* Name, const char* Prompt, const char* Hint, const char* Suffix) {
        auto* s = Named<TElFloatSpinEdit>(Custom_View, Name);
        s->setToolTip(Hint);
        auto* line = new QHBoxLayout;
        line->addWidget(s);
        if (Suffix) line->addWidget(new QLabel(Suffix, Custom_View));
        line->addStretch(1);
        f->addRow(new QLabel(Prompt, Custom_View), line);
        return s;
    };
    Heading = spin("Heading", "Heading:", "Camera Direction", nullptr);
    Tilt = spin("Tilt", "Tilt:", "0\u00b0 is Vertical, 90\u00b0 is horizontal.", nullptr);
    Range = spin("Range", "Range:", "", "meters");
    Rows(Custom_View)->addLayout(f);
    Rows(this)->addStretch(1);
}

void TOutput_KMZ_Frame::Process()
{
    Section = Command_Section_Name(Command);
    MM->BChoice(Section, "OUTPUT_KMZ_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Section, "OUTPUT_KMZ_FILE", File, KMZ_Filter, "KMZ File");
    const std::string name = File->Filename();
    // A stored plain .kml name is turned into .kmz whatever its case: "Solid_3.KML" becomes
    // "Solid_3.kmz". The 4 is the length of the ending, dot included. It has to run after OutFile
    // has loaded the name.
    if (Ends_With_No_Case(name, ".kml")) File->SetFilename(name.substr(0, name.size() - 4) + ".kmz");
    MM->Groupbox(Section, "OUTPUT_KMZ_DISPLAY", Display);
    // The view settings use the fixed section KMZ_VIEW, so all commands with this page share one
    // view, while the file settings belong to the command.
    MM->Groupbox("KMZ_VIEW", "CUSTOM_VIEW", Custom_View);
    // Heading is limited to 0 to 360 and tilt to 0 to 90, in line with the degrees given in the
    // Tilt hint.
    MM->RealSpin("KMZ_VIEW", "CUSTOM_HEADING", Heading, 0, 360, 10);
    MM->RealSpin("KMZ_VIEW", "CUSTOM_TILT", Tilt, 0, 90, 5);
    MM->RealSpin("KMZ_VIEW", "CUSTOM_RANGE", Range, 0, 999999, 100);
    xy_type at{};
    // X carries the longitude and Y the latitude. Save must keep the same assignment.
    at.X = Read_Opt_Float("KMZ_VIEW", "CUSTOM_LONGITUDE", 0);
    at.Y = Read_Opt_Float("KMZ_VIEW", "CUSTOM_LATITUDE", 0);
    Lon_Lat->Initialize(at, XY_DD);
    OutputFileClick();
}

void TOutput_KMZ_Frame::Save()
{
    // The coordinate input is not bound through MM, so its two values are fetched and written by
    // hand after the base save.
    TBase_Frame::Save();
    const xy_type at = Lon_Lat->GetCoord();
    Write_Opt_Double(Kvcl_List, "KMZ_VIEW", "CUSTOM_LONGITUDE", at.X);
    Write_Opt_Double(Kvcl_List, "KMZ_VIEW", "CUSTOM_LATITUDE", at.Y);
}

// ---------------------------------------------------------------- shapefile

TShape_Output_Frame::TShape_Output_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    Strat_Panel = Add_Row(this, Named<TPanel>(this, "Strat_Panel"));
    // Needed by Process, which adds the stratigraphy group through this panel's layout.
    new QVBoxLayout(Strat_Panel);
    // Stays hidden unless Process finds the one command that uses it.
    Strat_Panel->setVisible(false);
    File = File_Box(this, "File_Group", "Output (Shape) File", "File");
    Type_Group = Add_Row(this, Named_Group(this, "Type_Group", "Output Type"));
    Polylines = Add_Row(Type_Group, Named<TRadioButton>(Type_Group, "Polylines", "Polylines"));
    Points = Add_Row(Type_Group, Named<TRadioButton>(Type_Group, "Points", "Points (Midpoint)"));
    Null_Row = Add_Row(this, Named<TPanel>(this, "Null_Row"));
    auto* h = new QHBoxLayout(Null_Row);
    h->addWidget(new QLabel("Null Value:", Null_Row));
    Null_Value = Named_Float_Edit(Null_Row, "Null_Value", 10);
    h->addWidget(Null_Value);
    h->addStretch(1);
    Rows(this)->addStretch(1);
}

void TShape_Output_Frame::Process()
{
    MM->OutFile("SHAPE_OUTPUT", "FILE_NAME", File, Shape_Filter, "Shape File");
    const bool typed = Command_Allows_Shape_Type(Command);
    // Output type and null value belong together: both are shown, and bound to their keys, only
    // for commands that allow a choice of shape type.
    Type_Group->setVisible(typed);
    Null_Row->setVisible(typed);
    if (typed) {
        MM->BChoice("SHAPE_OUTPUT", "POLYLINE", Polylines, Points);
        MM->Real("SHAPE_OUTPUT", "NULL_VALUE", Null_Value, 10);
    }
    if (Command == Strat_Shape_Command) {
        // The cast yields null if the owner is missing or is not a widget; this frame then becomes
        // the parent instead.
        auto* owner = qobject_cast<QWidget*>(Owner.data());
        Strat_Control = new TStratControl(owner ? owner : this);
        // Only the table group of the selector is shown. It is taken out of the control and placed
        // in this page's panel.
        Strat_Control->StratTable_Group->setParent(Strat_Panel);
        Strat_Panel->layout()->addWidget(Strat_Control->StratTable_Group);
        Strat_Panel->setVisible(true);
        // The control borrows this frame's MM as a plain pointer and does not take ownership. It
        // must be set before Process is called on the control below.
        Strat_Control->MM = MM.get();
        Strat_Control->Process();
    }
}

// ---------------------------------------------------------------- OBJ export

TObj_Export_Frame::TObj_Export_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    File = File_Box(this, "File_Group", "Wavefront OBJ File (Zipped)", "File", &File_Group);
    auto* f = new QFormLayout;
    Exaggeration = Form_Float(f, this, "Exaggeration", "Vertical Exaggeration", 1);
    Text_Scaler = Form_Float(f, this, "Text_Scaler", "Text Scaler", 1);
    Rows(this)->addLayout(f);
    auto* position = Add_Row(this, Named_Group(this, "Position_Group", "Legend Position"));
    // The position is stored as a choice among these three, so their order must not change.
    const auto p = Buttons(position, position->layout(), {"South - Front", "Centered", "North - Back"}, "Position_");
    std::copy(p.begin(), p.end(), Position.begin());
    auto* axis = Add_Row(this, Named_Group(this, "Axis_Group", "Axis Orientation"));
    Y_Up = Add_Row(axis, Named<TRadioButton>(axis, "Y_Up", "Y is Up (Sketchfab)"));
    Z_Up = Add_Row(axis, Named<TRadioButton>(axis, "Z_Up", "Z is Up (Geology Viewers)"));
    Real_World = Add_Row(this, Named<TCheckBox>(this, "Real_World", "Use Real-World Easting/Northing Coordinates"));
    // Never offered to the user: the value follows the axis choice and is set in Process and again
    // in Save.
    Real_World->setVisible(false);
    Zip_Files = Add_Row(this, Named<TCheckBox>(this, "Zip_Files", "Zip OBJ File"));
    Rows(this)->addStretch(1);
    connect(Zip_Files, &QCheckBox::clicked, this, [this] { ZipFilesClick(); });
}

void TObj_Export_Frame::Process()
{
    MM->OutFile("OBJ_EXPORT", "OUTPUT_FILE", File, OBJ_Filter, "Wavefront OBJ File");
    MM->Real("OBJ_EXPORT", "VERT_EXAG", Exaggeration, 1);
    MM->Real("OBJ_EXPORT", "TEXT_SCALER", Text_Scaler, 1);
    MM->Choice("OBJ_EXPORT", "POSITION", {Position.begin(), Position.end()});
    MM->Choice("OBJ_EXPORT", "AXIS_ORIENTATION", {Y_Up, Z_Up});
    MM->Checkbox("OBJ_EXPORT", "REAL_WORLD_COORDS", Real_World);
    MM->Checkbox("OBJ_EXPORT", "ZIP_FILES", Zip_Files);
    // Ensures that one orientation is selected; if the stored setting did not pick Z, Y is used.
    if (!Z_Up->isChecked()) Y_Up->setChecked(true);
    // Overrides the value just loaded, so that it agrees with the axis choice.
    Real_World->setChecked(Z_Up->isChecked());
    ZipFilesClick();
}

// Adapts the group title and the file name to the zip switch. With zipping on, "Model.obj" becomes
// "Model.obj.zip"; with it off, "Model.obj.zip" goes back to "Model.obj".
void TObj_Export_Frame::ZipFilesClick()
{
    const bool zip = Zip_Files->isChecked();
    File_Group->setTitle(zip ? "Wavefront OBJ File (Zipped)" : "Wavefront OBJ File (Unzipped)");
    const std::string name = Trim(File->Filename());
    // An empty name is left empty, so no name made of an extension alone can arise.
    if (name.empty()) return;
    const std::string ext = Extract_File_Ext(name);
    if (Lower(ext) == ".zip") {
        // Cuts just the last extension, leaving the inner .obj in place. If zipping is on, a name
        // that already ends in .zip is not touched.
        if (!zip) File->SetFilename(name.substr(0, name.size() - ext.size()));
    } else {
        // Any other extension is first replaced by .obj, so "Model.txt" becomes "Model.obj", or
        // "Model.obj.zip" when zipping.
        File->SetFilename(Change_File_Ext(name, ".obj") + (zip ? ".zip" : ""));
    }
}

void TObj_Export_Frame::Save()
{
    // With Z up, real-world coordinates are switched on and the vertical exaggeration is reset to
    // 1, whatever was typed. Y up keeps the exaggeration and switches the coordinates off.
    if (Z_Up->isChecked()) {
        Real_World->setChecked(true);
        Exaggeration->SetAsFloat(1);
    } else {
        Real_World->setChecked(false);
    }
    // Called last, unlike on the KMZ page, so that the base class sees the adjusted controls.
    TBase_Frame::Save();
}

// ---------------------------------------------------------------- Leapfrog export

TLeapfrog_Export_Frame::TLeapfrog_Export_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    new QVBoxLayout(this);
    // The captions are for display and the names below identify the widgets; they differ for the
    // last two tables. Both lists need one entry per table, in the order of the keys in Process.
    const char* const captions[] = {"Locations", "Survey", "Lithology", "Stratigraphy", "P-Data", "I-Data"};
    const char* const names[] = {"Locations", "Survey", "Lithology", "Stratigraphy", "PData", "IData"};
    for (int i = 0; i < Tables; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Table[k] = Add_Row(this, Named<TCheckBox>(this, names[i], captions[i]));
        Table_File[k] = Add_Row(this, Named_File_Edit(this, (std::string(names[i]) + "_File").c_str()));
        // Extra controls are inserted right after the table they belong to: the elevation field
        // after Locations, the tracks after P-Data (4) and I-Data (5). Reordering the tables means
        // changing these indexes as well.
        if (i == 0) {
            auto* g = Add_Row(this, Named_Group(this, "Elevation_Group", "Database Field to Use For Borehole Elevation"));
            Use_Z = Add_Row(g, Named<TRadioButton>(g, "Use_Z", "Z (Elevation)"));
            Use_Collar = Add_Row(g, Named<TRadioButton>(g, "Use_Collar", "Collar Elevation"));
        }
        if (i == 4) PData_Track = Add_Row(this, Named<TElComboBox>(this, "PData_Track"));
        if (i == 5) IData_Track = Add_Row(this, Named<TElComboBox>(this, "IData_Track"));
    }
    View_Output = Add_Row(this, Named<TCheckBox>(this, "View_Output", "View / Edit CSV Output Files Within Excel"));
    Rows(this)->addStretch(1);
}

void TLeapfrog_Export_Frame::Process()
{
    // Matched by index with the check boxes and file edits made in the constructor. Index 2, for
    // example, is Lithology there and LITHOLOGY here.
    const char* const keys[] = {"LOCATIONS", "SURVEY", "LITHOLOGY", "STRATIGRAPHY", "PDATA", "IDATA"};
    const char* const titles[] = {"Locations", "Survey", "Lithology", "Stratigraphy", "Pdata", "Idata"};
    for (int i = 0; i < Tables; ++i) {
        const auto k = static_cast<std::size_t>(i);
        MM->Checkbox("LEAPFROG_EXPORT", keys[i], Table[k]);
        // The file key is the table's key plus a suffix, so LOCATIONS goes with LOCATIONS_FILE.
        MM->OutFile("LEAPFROG_EXPORT", std::string(keys[i]) + "_FILE", Table_File[k], CSV_Filter, titles[i]);
    }
    MM->BChoice("LEAPFROG_EXPORT", "USE_ELEVATION", Use_Z, Use_Collar);
    // The track boxes were created empty; they are handed to MM together with their keys here.
    MM->PData("LEAPFROG_EXPORT", "PDATA_TRACK", PData_Track);
    MM->IData("LEAPFROG_EXPORT", "IDATA_TRACK", IData_Track);
    MM->Checkbox("LEAPFROG_EXPORT", "VIEW_OUTPUT", View_Output);
}

// ---------------------------------------------------------------- registration

void Register_Ledger_Frames()
{
    // Ties each page's identifier to its class name and to a function that creates it for a given
    // owner. A new page in this group needs an entry here to be created by identifier.
    Register_Frame_Class(F_Output_CSV, "TOutput_CSV_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_CSV_Frame(O); });
    Register_Frame_Class(F_Output_RTF, "TOutput_RTF_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_RTF_Frame(O); });
    Register_Frame_Class(F_Output_Txt, "TOutput_TXT_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_TXT_Frame(O); });
    Register_Frame_Class(F_Output_VnDat, "TOutput_VnDat_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TOutput_VnDat_Frame(O); });
    // The second datasheet page is a class of its own, with its own identifier, because it takes
    // its section from Parameter_1 and has no save or display switches.
    Register_Frame_Class(F_Output_VnDat2, "TOutput_VnDat2_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TOutput_VnDat2_Frame(O); });
    Register_Frame_Class(F_Output_DXF, "TOutput_DXF_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_DXF_Frame(O); });
    Register_Frame_Class(F_Output_KMZ, "TOutput_KMZ_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_KMZ_Frame(O); });
    Register_Frame_Class(F_Shape_Output, "TShape_Output_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TShape_Output_Frame(O); });
    Register_Frame_Class(F_Obj_Export, "TObj_Export_Frame", [](QWidget* O) -> TBase_Frame* { return new TObj_Export_Frame(O); });
    Register_Frame_Class(F_Leapfrog_Export, "TLeapfrog_Export_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TLeapfrog_Export_Frame(O); });
}
