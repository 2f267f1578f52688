/*
 * Builds the three settings pages of the land grid map, loads them from stored options and writes
 * them back. A constructor only creates widgets; Process then fills them and must run before Save,
 * because Save writes the current state of controls and fields. Choices shown as ticks or radio
 * marks on page tabs have no widget of their own, so they live in plain fields that the tab bar's
 * press handlers change. The extents page nests two other frames, one of them the range and
 * township page defined here, by asking for them by identifier.
 */
#include "Frames/ui/Land_Grid_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "coords/ui/PickerButtons.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Help_Panels.h"
#include "symbols/LineTypes.h"
#include "symbols/ui/LineTypeDialog.h"

#include <QMouseEvent>

using namespace Output_Controls;

namespace {

// Settings section shared by the extents and options pages. The meridian and the range and
// township limits are kept under SPOT instead.
constexpr const char* Land_Map = "LAND_MAP";
// Used both as the tab hint of the first two extent sheets and as a visible note on the first one.
constexpr const char* Slow_Warning = "Note: Extracting PLS data via the Project Dimensions is very slow.";

// An image that opens its editor when clicked.
class TClick_Image : public TImage {
public:
    using TImage::TImage;
    // Runs after the base class has handled the press. It may stay empty, in which case a press
    // does nothing more.
    std::function<void()> On_Click;

protected:
    // Reacts to the press rather than the release, and to any mouse button, because the event's
    // button is not examined.
    void mousePressEvent(QMouseEvent* Event) override
    {
        TImage::mousePressEvent(Event);
        if (On_Click) On_Click();
    }
};

// Shared by section and township labels, so the township font size too is given as a percentage of
// the section size, not in points.
TESBPosFloatEdit* Size_Row(QFormLayout* Form, QWidget* Parent, const char* Name)
{
    return Form_Float(Form, Parent, Name, "Font Size:", 6, "% of Section Size");
}

}  // namespace

// ---------------------------------------------------------------- extents

TPls_Map_Extents_Frame::TPls_Map_Extents_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = Named_Group(this, "Extents_Group", "Map Extents Defined By ...");
    PC1 = Left_Tabs(group, "PC1");
    // The order of the sheets is the meaning of EXTENT_METHOD: index 0, 1 or 2 is the number that
    // gets stored. Reordering them would change how saved settings are read.
    Sheets[0] = Sheet(PC1, "Project_Sheet", "Project Dimensions", Tab_Image_Radio_Off);
    Sheets[1] = Sheet(PC1, "Lon_Lat_Sheet", "Longitude && Latitude", Tab_Image_Radio_Off);
    Sheets[2] = Sheet(PC1, "Range_Township_Sheet", "Range && Township", Tab_Image_Radio_Off);
    Sheets[0]->SetHint(Slow_Warning);
    Sheets[1]->SetHint(Slow_Warning);
    Note(Sheets[0], "Project_Note", Slow_Warning);
    Rectangle_Panel = Add_Row(Sheets[1], Named<TPanel>(Sheets[1], "Rectangle_Panel"));
    // The panel needs a layout already here, because Process adds the nested frame through
    // layout(), which would otherwise be null. The same holds for Extents_Panel below.
    new QVBoxLayout(Rectangle_Panel);
    Meridian = Add_Row(Sheets[2], Named<TVnMeridianBtn>(Sheets[2], "Meridian", "Set Meridian"));
    Clip = Add_Row(Sheets[2], Named<TCheckBox>(Sheets[2], "Clip", "Clip to project dimensions."));
    Extents_Panel = Add_Row(Sheets[2], Named<TPanel>(Sheets[2], "Extents_Panel"));
    new QVBoxLayout(Extents_Panel);
    Rows(group)->addWidget(PC1);
    layout->addWidget(group);
    // The tab bar reports the press position instead of a page, so the handler has to find out
    // which tab was hit.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_Mouse_Down(X, Y); };
}

void TPls_Map_Extents_Frame::Process()
{
    // Held in a field because the choice is drawn as a radio mark on the tabs and no control
    // carries it. Save writes this field back.
    Extent_Method = Read_Opt_Int(Land_Map, "EXTENT_METHOD", 0);
    // The active page is moved along with the sheet being filled, so the third sheet is in front
    // after this block, until the stored method picks the final one.
    PC1->SetActivePage(Sheets[0]);
    PC1->SetActivePage(Sheets[1]);
    // Insert_Frame may return null, and then the panel simply stays empty. This frame is given
    // LAND_MAP, while the range and township frame below receives this page's own Parameter_1.
    if (TBase_Frame* r = Insert_Frame(Rectangle_Panel, F_Rectangle, Land_Map)) Rectangle_Panel->layout()->addWidget(r);
    PC1->SetActivePage(Sheets[2]);
    Meridian->SetMeridian(Read_Opt_Int("SPOT", "MERIDIAN", 0));
    Clip->setChecked(Read_Opt_Bool(Land_Map, "CLIP", false));
    if (TBase_Frame* e = Insert_Frame(Extents_Panel, F_PLS_Extents, Parameter_1)) Extents_Panel->layout()->addWidget(e);
    Style_Page_Control(PC1);
    // The test keeps the index inside Sheets. A stored number outside 0 to 2 activates nothing
    // here.
    if (Extent_Method >= 0 && Extent_Method <= 2)
        Activate_Radio_Tab(PC1, Sheets[static_cast<std::size_t>(Extent_Method)]);
    Add_Help_Image_Panel("PLS_01", Sheets[2], false);
}

// Offers the press to all three tabs in turn, together with the sheet's index as its method
// number. A press on the Range && Township tab therefore goes with method 2.
void TPls_Map_Extents_Frame::PC1_Mouse_Down(int X, int Y)
{
    for (std::size_t i = 0; i < Sheets.size(); ++i)
        Select_Radio_Tab_At(X, Y, Sheets[i], Extent_Method, static_cast<int>(i));
}

void TPls_Map_Extents_Frame::Save()
{
    // The base save comes first. The three values after it were read directly in Process instead
    // of being bound through MM, so they need explicit writes here.
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, "SPOT", "MERIDIAN", Meridian->Meridian());
    Write_Opt_Bool(Kvcl_List, Land_Map, "CLIP", Clip->isChecked());
    Write_Opt_Int(Kvcl_List, Land_Map, "EXTENT_METHOD", Extent_Method);
}

// ---------------------------------------------------------------- range and township limits

TPLS_Extents_Frame::TPLS_Extents_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // Builds one group with a lower and an upper limit. A and B are references to the member
    // pointers, so the call itself fills in Min_Range, Max_Range and their township counterparts.
    const auto pair = [&](const char* Title, const char* Hint, const char* P1, const char* N1, const char* P2,
                          const char* N2, TEdit*& A, TEdit*& B) {
        // The group's object name is derived from the first edit: "Min_Range" gives
        // "Min_Range_Group".
        auto* g = Named_Group(this, (std::string(N1) + "_Group").c_str(), Title);
        auto* f = new QFormLayout;
        A = Named<TEdit>(g, N1);
        B = Named<TEdit>(g, N2);
        A->setToolTip(Hint);
        B->setToolTip(Hint);
        f->addRow(new QLabel(P1, g), A);
        f->addRow(new QLabel(P2, g), B);
        Rows(g)->addLayout(f);
        // The sample notations appear as a visible line as well as in the tooltips, since the
        // edits accept free text in several forms.
        Rows(g)->addWidget(new QLabel(Hint, g));
        layout->addWidget(g);
    };
    // Western-most goes with the minimum and eastern-most with the maximum. In the sample
    // notations a western range is a negative number, 29W being the same as -29.
    pair("Range(s)", "(e.g. 29W, r29w, R29.5W, -29)", "Western-Most:", "Min_Range", "Eastern-Most:", "Max_Range",
         Min_Range, Max_Range);
    // Southern-most is the minimum here, in line with 29S being written as -29.
    pair("Township(s)", "(e.g. 29S, r29s, T29.5s, -29)", "Southern-Most:", "Min_Township", "Northern-Most:",
         "Max_Township", Min_Township, Max_Township);
    layout->addStretch(1);
}

// Binds the four edits as plain text. Nothing on this page parses the entries or compares the two
// limits, and the page has no Save of its own, so storing them is left to the base class.
void TPLS_Extents_Frame::Process()
{
    MM->Strng("SPOT", "MIN_RANGE", Min_Range);
    MM->Strng("SPOT", "MAX_RANGE", Max_Range);
    MM->Strng("SPOT", "MIN_TOWNSHIP", Min_Township);
    MM->Strng("SPOT", "MAX_TOWNSHIP", Max_Township);
}

// ---------------------------------------------------------------- drawing options

TPls_Map_Options_Frame::TPls_Map_Options_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    PC1 = Left_Tabs(this, "PC1");
    // This order is repeated in the captions, in the flags and help pictures of Process, and in
    // the flag pointers of PC1MouseDown. All of them are matched by index, so a new or moved sheet
    // must be changed in each place.
    const char* const names[] = {"Section_Borders_Sheet",  "Fill_Sections_Sheet",  "Section_Labels_Sheet",
                                 "Township_Borders_Sheet", "Fill_Townships_Sheet", "Township_Labels_Sheet"};
    const char* const captions[] = {"Section Borders",  "Fill Sections",  "Section Labels",
                                    "Township Borders", "Fill Townships", "Township Labels"};
    // The tabs start unticked; Process sets the real ticks once the flags have been read.
    for (std::size_t i = 0; i < Sheets.size(); ++i) Sheets[i] = Sheet(PC1, names[i], captions[i], Tab_Image_Unticked);
    layout->addWidget(PC1);

    // Adds a clickable line sample to a page. The handler comes in as a pointer to member, so one
    // helper serves both the section and the township line.
    const auto line_image = [this](QWidget* Page, const char* Name, TImage*& Image, void (TPls_Map_Options_Frame::*Click)()) {
        auto* f = new QFormLayout;
        // Kept in a variable of the derived type because On_Click does not exist in TImage, the
        // type of the member that Image refers to.
        auto* image = new TClick_Image(Page);
        image->setObjectName(Name);
        image->setFixedSize(160, 24);
        // Click is copied into the callback, as the helper's parameters are gone by the time the
        // image is pressed.
        image->On_Click = [this, Click] { (this->*Click)(); };
        Image = image;
        f->addRow(new QLabel("Line Style & Color:", Page), image);
        Rows(Page)->addLayout(f);
    };
    // Builds a fill page and hands the new controls back through the reference parameters. Object
    // names come from the prefix, so "Township" yields "Township_Fixed", "Township_Random" and so
    // on.
    const auto fill_page = [](QWidget* Page, const std::string& Prefix, TRadioButton*& Fixed, TRadioButton*& Random,
                              TvnColorButton*& Color, TElSpinEdit*& Opacity) {
        auto* g = Add_Row(Page, Named_Group(Page, (Prefix + "_Color_Group").c_str(), "Color"));
        auto* h = new QHBoxLayout;
        // Fixed and Random share the group box as parent, which is what makes Qt treat them as
        // mutually exclusive.
        Fixed = Named<TRadioButton>(g, (Prefix + "_Fixed").c_str(), "Fixed");
        Color = Named<TvnColorButton>(g, (Prefix + "_Fill_Color").c_str());
        Random = Named<TRadioButton>(g, (Prefix + "_Random").c_str(), "Random");
        h->addWidget(Fixed);
        h->addWidget(Color);
        h->addWidget(Random);
        h->addStretch(1);
        Rows(g)->addLayout(h);
        auto* f = new QFormLayout;
        Opacity = Named_Spin(Page, (Prefix + "_Opacity").c_str(), 1, 1000);
        Opacity->Increment = 10;
        f->addRow(new QLabel("Opacity:", Page), Opacity);
        Rows(Page)->addLayout(f);
    };
    // Builds the font and background rows of a label page. The background colour stays editable
    // whether or not Opaque Background is ticked.
    const auto label_page = [](QWidget* Page, const std::string& Prefix, TESBPosFloatEdit*& Size, TvnColorButton*& Color,
                               TCheckBox*& BG, TvnColorButton*& BG_Color) {
        auto* f = new QFormLayout;
        Size = Size_Row(f, Page, (Prefix + "_Label_Size").c_str());
        Color = Named<TvnColorButton>(Page, (Prefix + "_Label_Color").c_str());
        f->addRow(new QLabel("Font Color:", Page), Color);
        BG = Named<TCheckBox>(Page, (Prefix + "_Label_BG").c_str(), "Opaque Background");
        f->addRow(BG);
        BG_Color = Named<TvnColorButton>(Page, (Prefix + "_Label_BG_Color").c_str());
        f->addRow(new QLabel("Background Color:", Page), BG_Color);
        Rows(Page)->addLayout(f);
    };
    line_image(Sheets[0], "Section_Ltype_Image", Section_Ltype_Image, &TPls_Map_Options_Frame::Section_Ltype_Image_Click);
    fill_page(Sheets[1], "Section", Section_Fixed, Section_Random, Section_Fill_Color, Section_Opacity);
    // Added before label_page runs, so these two boxes stand above the font rows.
    Section_Verbose = Add_Row(Sheets[2], Named<TCheckBox>(Sheets[2], "Section_Verbose", "Verbose"));
    Acreages = Add_Row(Sheets[2], Named<TCheckBox>(Sheets[2], "Acreages", "Include Acreages"));
    label_page(Sheets[2], "Section", Section_Label_Size, Section_Label_Color, Section_Label_BG, Section_Label_BG_Color);
    line_image(Sheets[3], "Township_Ltype_Image", Township_Ltype_Image,
               &TPls_Map_Options_Frame::Township_Ltype_Image_Click);
    fill_page(Sheets[4], "Township", Township_Fixed, Township_Random, Township_Fill_Color, Township_Opacity);
    Fractions = Add_Row(Sheets[5], Named<TCheckBox>(Sheets[5], "Fractions", "Show Township Fractions"));
    Township_Verbose = Add_Row(Sheets[5], Named<TCheckBox>(Sheets[5], "Township_Verbose", "Verbose"));
    label_page(Sheets[5], "Township", Township_Label_Size, Township_Label_Color, Township_Label_BG,
               Township_Label_BG_Color);
    // The group is the common parent of the two convention buttons, which keeps them exclusive and
    // apart from other buttons on the sheet.
    auto* convention = Add_Row(Sheets[5], Named_Group(Sheets[5], "Convention_Group", "Labeling Convention"));
    Range_Township = Add_Row(convention, Named<TRadioButton>(convention, "Range_Township", "Range/Township"));
    Township_Range = Add_Row(convention, Named<TRadioButton>(convention, "Township_Range", "Township/Range"));
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1MouseDown(X, Y); };
}

void TPls_Map_Options_Frame::Process()
{
    // The six tab ticks are loaded into fields first and shown on the tabs further down, after the
    // other controls have been filled.
    Section_Borders = Read_Opt_Bool(Land_Map, "PLOT_SECTION_BORDERS", false);
    Fill_Sections = Read_Opt_Bool(Land_Map, "FILL_SECTIONS", false);
    Section_Labels = Read_Opt_Bool(Land_Map, "PLOT_SECTION_LABELS", false);
    Township_Borders = Read_Opt_Bool(Land_Map, "PLOT_TOWNSHIP_BORDERS", false);
    Fill_Townships = Read_Opt_Bool(Land_Map, "FILL_TOWNSHIPS", false);
    Township_Labels = Read_Opt_Bool(Land_Map, "PLOT_TOWNSHIP_LABELS", false);
    Section_Ltype = Read_Opt_LType(Land_Map, "SECTION_LINE_STYLE");
    // Sets a pair from one stored flag. With First false, checking B also clears A, because Qt
    // keeps exclusive buttons in step, so the result does not depend on the earlier state.
    const auto pair = [](bool First, TRadioButton* A, TRadioButton* B) {
        A->setChecked(First);
        B->setChecked(!First);
    };
    // One key describes both buttons: true selects Fixed, false selects Random. The default passed
    // here is false.
    pair(Read_Opt_Bool(Land_Map, "SECTION_FIXED_COLOR", false), Section_Fixed, Section_Random);
    MM->Color(Land_Map, "SECTION_FILL_COLOR", Section_Fill_Color);
    Section_Opacity->SetValue(Read_Opt_Int(Land_Map, "SECTION_FILL_OPACITY", 0));
    Section_Verbose->setChecked(Read_Opt_Bool(Land_Map, "PLOT_VERBOSE_SECTION_LABELS", false));
    Acreages->setChecked(Read_Opt_Bool(Land_Map, "PLOT_ACREAGES", false));
    Section_Label_Size->SetAsFloat(Read_Opt_Float(Land_Map, "SECTION_LABEL_SIZE", 0));
    MM->Color(Land_Map, "SECTION_LABEL_COLOR", Section_Label_Color);
    Section_Label_BG->setChecked(Read_Opt_Bool(Land_Map, "SECTION_LABEL_BG", false));
    MM->Color(Land_Map, "SECTION_LABEL_BG_COLOR", Section_Label_BG_Color);
    Township_Ltype = Read_Opt_LType(Land_Map, "TOWNSHIP_LINE_STYLE");
    pair(Read_Opt_Bool(Land_Map, "TOWNSHIP_FIXED_COLOR", false), Township_Fixed, Township_Random);
    MM->Color(Land_Map, "TOWNSHIP_FILL_COLOR", Township_Fill_Color);
    Township_Opacity->SetValue(Read_Opt_Int(Land_Map, "TOWNSHIP_FILL_OPACITY", 0));
    Fractions->setChecked(Read_Opt_Bool(Land_Map, "DECIMAL_FRACTIONS", false));
    Township_Verbose->setChecked(Read_Opt_Bool(Land_Map, "PLOT_VERBOSE_TOWNSHIP_LABELS", false));
    Township_Label_Size->SetAsFloat(Read_Opt_Float(Land_Map, "TOWNSHIP_LABEL_SIZE", 0));
    MM->Color(Land_Map, "TOWNSHIP_LABEL_COLOR", Township_Label_Color);
    Township_Label_BG->setChecked(Read_Opt_Bool(Land_Map, "TOWNSHIP_LABEL_BG", false));
    MM->Color(Land_Map, "TOWNSHIP_LABEL_BG_COLOR", Township_Label_BG_Color);
    // True selects Range/Township and false Township/Range; Save writes the key from the first
    // button alone.
    pair(Read_Opt_Bool(Land_Map, "WYOMING_STYLE_LABELS", false), Range_Township, Township_Range);

    // Must stay in the order of Sheets, as must the picture names below, since the loop pairs them
    // by index: entry 3 is the township borders tab.
    const bool flags[] = {Section_Borders, Fill_Sections, Section_Labels, Township_Borders, Fill_Townships, Township_Labels};
    const char* const pictures[] = {"PLS_SECTION_BORDERS_01", "PLS_SECTION_FILL_01",   "PLS_SECTION_LABELS_01",
                                    "PLS_TOWNSHIP_BORDER_01", "PLS_TOWNSHIP_FILL_01", "PLS_TOWNSHIP_LABELS_01"};
    for (std::size_t i = 0; i < Sheets.size(); ++i) {
        Set_Tab_Check(Sheets[i], flags[i]);
        Add_Help_Image_Panel(pictures[i], Sheets[i], false);
    }
    // Has to follow the reading of both line styles, because the samples are painted from those
    // fields.
    Draw_Line_Images();
    Style_Page_Control(PC1);
}

// Repaints both samples from the current line styles. Drawing changes the stored picture, and
// update() then asks Qt to show it. Any code that changes a line style must call this, or the page
// keeps showing the old one.
void TPls_Map_Options_Frame::Draw_Line_Images()
{
    Draw_Line_Type_Image(Section_Ltype_Image->Picture(), Section_Ltype);
    Draw_Line_Type_Image(Township_Ltype_Image->Picture(), Township_Ltype);
    Section_Ltype_Image->update();
    Township_Ltype_Image->update();
}

void TPls_Map_Options_Frame::PC1MouseDown(int X, int Y)
{
    // Pointers rather than copies, so that a toggle lands in the fields Save writes.
    bool* flags[] = {&Section_Borders, &Fill_Sections, &Section_Labels, &Township_Borders, &Fill_Townships, &Township_Labels};
    // Each tab is tested against the press position along with its own flag, so the ticks are
    // independent and several can be on together.
    for (std::size_t i = 0; i < Sheets.size(); ++i) Toggle_Tab_Check_At(X, Y, Sheets[i], *flags[i]);
    Draw_Line_Images();
}

// The editor works on the field itself. Its outcome is not examined, so the samples are redrawn in
// either case.
void TPls_Map_Options_Frame::Section_Ltype_Image_Click()
{
    Edit_Line_Type(Section_Ltype);
    Draw_Line_Images();
}

void TPls_Map_Options_Frame::Township_Ltype_Image_Click()
{
    Edit_Line_Type(Township_Ltype);
    Draw_Line_Images();
}

// Writes what Process read directly: the tab flags, line styles, check boxes, opacities and label
// sizes. The colours are not listed because Process bound them through MM. An option read with a
// Read_Opt call needs a matching line here, or edits to it are lost.
void TPls_Map_Options_Frame::Save()
{
    TBase_Frame::Save();
    TScript_List* l = Kvcl_List;
    Write_Opt_Bool(l, Land_Map, "PLOT_SECTION_BORDERS", Section_Borders);
    Write_Opt_Bool(l, Land_Map, "FILL_SECTIONS", Fill_Sections);
    Write_Opt_Bool(l, Land_Map, "PLOT_SECTION_LABELS", Section_Labels);
    Write_Opt_Bool(l, Land_Map, "PLOT_TOWNSHIP_BORDERS", Township_Borders);
    Write_Opt_Bool(l, Land_Map, "FILL_TOWNSHIPS", Fill_Townships);
    Write_Opt_Bool(l, Land_Map, "PLOT_TOWNSHIP_LABELS", Township_Labels);
    Write_Opt_LType(l, Land_Map, "SECTION_LINE_STYLE", Section_Ltype);
    // Only the Fixed button is stored; Random is recovered as its opposite when the page is
    // loaded.
    Write_Opt_Bool(l, Land_Map, "SECTION_FIXED_COLOR", Section_Fixed->isChecked());
    Write_Opt_Int(l, Land_Map, "SECTION_FILL_OPACITY", Section_Opacity->Value());
    Write_Opt_Bool(l, Land_Map, "PLOT_VERBOSE_SECTION_LABELS", Section_Verbose->isChecked());
    Write_Opt_Bool(l, Land_Map, "PLOT_ACREAGES", Acreages->isChecked());
    // The size is wrapped in a variant for writing and comes back through Read_Opt_Float in
    // Process.
    Write_Opt_Variant(l, Land_Map, "SECTION_LABEL_SIZE", TOpt_Variant(Section_Label_Size->AsFloat()));
    Write_Opt_Bool(l, Land_Map, "SECTION_LABEL_BG", Section_Label_BG->isChecked());
    Write_Opt_LType(l, Land_Map, "TOWNSHIP_LINE_STYLE", Township_Ltype);
    Write_Opt_Bool(l, Land_Map, "TOWNSHIP_FIXED_COLOR", Township_Fixed->isChecked());
    Write_Opt_Int(l, Land_Map, "TOWNSHIP_FILL_OPACITY", Township_Opacity->Value());
    Write_Opt_Bool(l, Land_Map, "DECIMAL_FRACTIONS", Fractions->isChecked());
    Write_Opt_Bool(l, Land_Map, "PLOT_VERBOSE_TOWNSHIP_LABELS", Township_Verbose->isChecked());
    Write_Opt_Variant(l, Land_Map, "TOWNSHIP_LABEL_SIZE", TOpt_Variant(Township_Label_Size->AsFloat()));
    Write_Opt_Bool(l, Land_Map, "TOWNSHIP_LABEL_BG", Township_Label_BG->isChecked());
    Write_Opt_Bool(l, Land_Map, "WYOMING_STYLE_LABELS", Range_Township->isChecked());
}

// ---------------------------------------------------------------- registration

void Register_Land_Grid_Frames()
{
    // Ties each frame identifier to a class name and a function that creates the frame with the
    // given owner. Insert_Frame refers to frames by these identifiers.
    Register_Frame_Class(F_PLS_Map_Extents, "TPls_Map_Extents_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TPls_Map_Extents_Frame(O); });
    // The extents page asks for this identifier when it fills its third sheet.
    Register_Frame_Class(F_PLS_Extents, "TPLS_Extents_Frame", [](QWidget* O) -> TBase_Frame* { return new TPLS_Extents_Frame(O); });
    Register_Frame_Class(F_PLS_Map_Options, "TPls_Map_Options_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TPls_Map_Options_Frame(O); });
}
