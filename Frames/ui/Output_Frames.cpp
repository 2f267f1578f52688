/*
 * Builds the option pages for 2D and 3D output, raster, metafile, PDF and DXF export, and
 * registers them with the frame registry. A constructor only creates widgets; Process then binds
 * them to settings keys and must run before the page shows stored values. Choices made on tab
 * headers, such as ticks and radio marks, have no widget to bind, so they live in member variables
 * that Process reads, the mouse handlers change and Save writes to Kvcl_List after the base class
 * has saved. Frames without such choices have no Save of their own here.
 */
#include "Frames/ui/Output_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Borehole_Label_Frames.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Land_Grid_Frames.h"
#include "Frames/ui/Ledger_Frames.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "Frames/ui/Raster_Scale_Frames.h"
#include "Frames/ui/Rectangle_Frame.h"
#include "Frames/ui/Setup_Option_Frames.h"
#include "Frames/ui/Strat_Control.h"
#include "commands/Command_Features.h"
#include "database/IniSelectionForm.h"
#include "platform/IniFile.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Output_Controls;

namespace {

// In these filters the text before the bar is what the user reads and the part after it is the
// pattern. Several patterns are separated by semicolons, as in the HTML, JPEG and TIFF filters.
constexpr const char* Zembra_2D_Filter = "Zembra 2D (*.Vn2D)|*.Vn2D";
constexpr const char* Zembra_3D_Filter = "Zembra 3D (*.Vn3D)|*.Vn3D";
constexpr const char* PDF_Filter = "PDF File (*.pdf)|*.pdf";
constexpr const char* PNG_Filter = "Portable Network Graphic (*.png)|*.png";
constexpr const char* DXF_Filter = "CAD DXF (*.Dxf)|*.dxf";
constexpr const char* HTML_Filter = "HTML (*.html,*.htm)|*.html;*.htm";
constexpr const char* BMP_Filter = "Bitmap (*.bmp)|*.bmp";
constexpr const char* JPEG_Filter = "JPEG Interchange Format (*.jpeg,*.jpg)|*.jpeg;*.jpg";
constexpr const char* TIFF_Filter = "Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif";

// Shared by the 2D and 3D output pages, whose Adjoin groups also use the same ADJOIN and
// ADJOIN_FILE keys, each under its own Root.
constexpr const char* Adjoin_Title = "Add PNG (e.g. Custom Legend) Along Right Side of Diagram";

// Command number handed to the DXF options page when DXF_Options_Click opens it in a window of its
// own, in place of the number of the command being run.
constexpr int DXF_Command = 560;

}  // namespace

// ---------------------------------------------------------------- 2D output

TOutput_2D_Frame::TOutput_2D_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    PC1 = Left_Tabs(this, "PC1");
    // Tabs start unticked whatever the settings say; Process puts the real ticks on once it has
    // read the flags.
    Save_Sheet = Sheet(PC1, "Save_Sheet", "Save", Tab_Image_Unticked);
    Display_Sheet = Sheet(PC1, "Display_Sheet", "Display", Tab_Image_Unticked);
    Export_Sheet = Sheet(PC1, "Export_Sheet", "Export", Tab_Image_Unticked);
    HyperMap_Sheet = Sheet(PC1, "HyperMap_Sheet", "HyperMap", Tab_Image_Unticked);
    layout->addWidget(PC1);

    Naming_Buttons(Save_Sheet, Automatic, Manual);
    // The group pointer is kept along with the edit because UpdateCtrls switches both when the
    // naming choice changes.
    Output_File = File_Box(Save_Sheet, "File_Group", "Zembra2D (Vn2D Binary Graphics) Output File", "Output_File",
                             &File_Group);
    Note(Save_Sheet, "Save_Note",
         "* Automatically named files use an application name such as Profile_ plus a numeric suffix, so that no "
         "existing file is overwritten (for example Profile_2.Vn2D).");

    Note(Display_Sheet, "Display_Note",
         "When Display is ticked, the output is displayed in the Zembra2D destination chosen below.");
    Display_Group = Add_Row(Display_Sheet, Named_Group(Display_Sheet, "Display_Group", "Display Output In"));
    // Both buttons have Display_Group as parent, which makes them one exclusive pair, separate
    // from the other radio buttons on this frame.
    New_Window = Named<TRadioButton>(Display_Group, "New_Window", "New Window");
    Embedded_Tab = Named<TRadioButton>(Display_Group, "Embedded_Tab", "Embedded Tab");
    Rows(Display_Group)->addWidget(New_Window);
    Rows(Display_Group)->addWidget(Embedded_Tab);

    // A second set of ticked tabs nested in the Export page. Each format has its own flag, so PDF,
    // PNG and DXF can be ticked in any combination.
    PC2 = Left_Tabs(Export_Sheet, "PC2");
    PDF_Sheet = Sheet(PC2, "PDF_Sheet", "PDF", Tab_Image_Unticked);
    PNG_Sheet = Sheet(PC2, "PNG_Sheet", "PNG", Tab_Image_Unticked);
    DXF_Sheet = Sheet(PC2, "DXF_Sheet", "DXF", Tab_Image_Unticked);
    Rows(Export_Sheet)->addWidget(PC2);

    PDF_File = File_Box(PDF_Sheet, "PDF_Group", "PDF (Portable Document Format) File Name", "PDF_File");
    PDF_Display = Add_Row(PDF_Sheet, Named<TCheckBox>(PDF_Sheet, "PDF_Display", "Display in default PDF viewer."));
    {
        // The two width buttons share this group as parent and so exclude each other. The spin box
        // and its Pixels label stand on the line of the manual button, since they matter only for
        // that choice.
        TElGroupBox* g = Add_Row(PDF_Sheet, Named_Group(PDF_Sheet, "PDF_Size_Group", "PDF Image Size"));
        PDF_Manual_Width = Named<TRadioButton>(g, "PDF_Manual_Width", "Manual Image Width");
        PDF_Automatic_Width = Named<TRadioButton>(g, "PDF_Automatic_Width", "Automatic");
        // The same limits are given again when Process binds this box, so a change of range has to
        // be made in both places.
        PDF_Width = Named_Spin(g, "PDF_Width", 256, 20000);
        PDF_Pixels = Named<TLabel>(g, "PDF_Pixels", "Pixels");
        auto* line = new QHBoxLayout;
        line->addWidget(PDF_Manual_Width);
        line->addWidget(PDF_Width);
        line->addWidget(PDF_Pixels);
        line->addStretch(1);
        Rows(g)->addLayout(line);
        Rows(g)->addWidget(PDF_Automatic_Width);
    }
    PNG_File = File_Box(PNG_Sheet, "PNG_Group", "PNG (Portable Network Graphics) File Name", "PNG_File");
    PNG_Display = Add_Row(PNG_Sheet, Named<TCheckBox>(PNG_Sheet, "PNG_Display", "Display in default PNG viewer."));
    DXF_File = File_Box(DXF_Sheet, "DXF_Group", "DXF (Drawing Exchange Format) File Name", "DXF_File");
    DXF_Display = Add_Row(DXF_Sheet, Named<TCheckBox>(DXF_Sheet, "DXF_Display", "Display in default DXF viewer."));
    DXF_Options = Add_Row(DXF_Sheet, Named<TButton>(DXF_Sheet, "DXF_Options", "Options..."));

    // Placed on the Export page below the format tabs, not inside one of them, so a single
    // adjoined picture setting serves the whole page.
    Adjoin = Add_Row(Export_Sheet, Named_Group(Export_Sheet, "Adjoin", Adjoin_Title));
    Adjoin_File = Named_File_Edit(Adjoin, "Adjoin_File");
    Rows(Adjoin)->addWidget(Adjoin_File);

    HyperMap_HTML = File_Box(HyperMap_Sheet, "HyperMap_HTML_Group", "HyperMap HTML Output File", "HyperMap_HTML");
    HyperMap_PDF = File_Box(HyperMap_Sheet, "HyperMap_PDF_Group", "PDF File Containing Linked Logs", "HyperMap_PDF");
    HyperMap_Zip = Add_Row(HyperMap_Sheet, Named<TCheckBox>(HyperMap_Sheet, "HyperMap_Zip", "Create ZIP File"));
    HyperMap_Help = Add_Row(HyperMap_Sheet, Named<TButton>(HyperMap_Sheet, "HyperMap_Help", "Help"));

    // A tick is part of the tab header, not a child widget with a clicked signal, so the press
    // position is passed on and the handlers work out which tab was hit.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_OnMouseDown(X, Y); };
    PC2->Tab_Bar()->On_Press = [this](int X, int Y) { PC2_OnMouseDown(X, Y); };
    // The clicked signal comes from user action, not from setChecked, so loading settings does not
    // run this handler and Process has to call UpdateCtrls itself.
    for (TRadioButton* b : {Automatic, Manual, PDF_Manual_Width, PDF_Automatic_Width})
        connect(b, &QRadioButton::clicked, this, [this] { UpdateCtrls(); });
    connect(DXF_Options, &QPushButton::clicked, this, [this] { DXF_Options_Click(); });
    connect(HyperMap_Help, &QPushButton::clicked, this, [this] { Help_Click(); });
}

// Loads the flags first, then puts the ticks on the tabs, binds the ordinary controls and finally
// sets the enabled state, which depends on the radio buttons already holding their stored values.
void TOutput_2D_Frame::Process()
{
    // The parameter is appended to the section name, so one command can hold a separate set of
    // output options for each parameter. Save relies on this same Root, so it must be set before
    // anything is saved.
    Root = Command_Section_Name(Command) + Parameter_1;
    Save_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_SAVE", false);
    Display_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_DISPLAY", false);
    Export_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT", false);
    PDF_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_PDF", false);
    // One yes-or-no key is spread over two buttons. The same pattern serves the window choice and
    // the naming choice further down.
    MM->BChoice(Root, "OUTPUT_2D_PDF_CUSTOM_WIDTH", PDF_Manual_Width, PDF_Automatic_Width);
    MM->IntSpin(Root, "OUTPUT_2D_PDF_WIDTH_PIXELS", PDF_Width, 256, 20000, 256);
    PNG_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_PNG", false);
    DXF_Flag = Read_Opt_Bool(Root, "OUTPUT_2D_EXPORT_DXF", false);

    const bool hypermap = Command_Allows_HyperMap(Command);
    // The stored value is not even read when the command does not allow a HyperMap; the flag is
    // then plainly false.
    HyperMap_Flag = hypermap && Read_Opt_Bool(Root, "OUTPUT_2D_HYPERMAP", false);
    HyperMap_Sheet->SetTabVisible(hypermap);

    // The ticks must follow the reads above, because each one shows the flag as it stands at the
    // moment of the call.
    Set_Tab_Check(Save_Sheet, Save_Flag);
    Set_Tab_Check(Display_Sheet, Display_Flag);
    Set_Tab_Check(Export_Sheet, Export_Flag);
    Set_Tab_Check(PDF_Sheet, PDF_Flag);
    Set_Tab_Check(PNG_Sheet, PNG_Flag);
    Set_Tab_Check(DXF_Sheet, DXF_Flag);
    if (hypermap) Set_Tab_Check(HyperMap_Sheet, HyperMap_Flag);

    Display_Group->setVisible(true);
    MM->BChoice(Root, "OUTPUT_2D_NEW_WINDOW", New_Window, Embedded_Tab);
    MM->BChoice(Root, "OUTPUT_2D_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Root, "OUTPUT_2D_FILE", Output_File, Zembra_2D_Filter, "Zembra2D File");
    MM->OutFile(Root, "OUTPUT_2D_PDF_FILE_NAME", PDF_File, PDF_Filter, "PDF File");
    MM->Checkbox(Root, "OUTPUT_2D_PDF_DISPLAY", PDF_Display);
    MM->OutFile(Root, "OUTPUT_2D_PNG_FILE_NAME", PNG_File, PNG_Filter, "PNG File");
    MM->Checkbox(Root, "OUTPUT_2D_PNG_DISPLAY", PNG_Display);
    MM->OutFile(Root, "OUTPUT_2D_DXF_FILE_NAME", DXF_File, DXF_Filter, "DXF File");
    MM->Checkbox(Root, "OUTPUT_2D_DXF_DISPLAY", DXF_Display);
    MM->Groupbox(Root, "ADJOIN", Adjoin);
    // An input file, unlike the PNG name above: it is a picture to be added to the diagram, and
    // the filter offers PNG files only.
    MM->InFile(Root, "ADJOIN_FILE", Adjoin_File, PNG_Filter, "PNG File");
    // Without permission the HyperMap tab is hidden and its three controls stay unbound, so this
    // frame leaves their keys alone.
    if (hypermap) {
        MM->OutFile(Root, "OUTPUT_2D_HYPERMAP_HTML_FILE", HyperMap_HTML, HTML_Filter, "HyperMap HTML File");
        MM->InFile(Root, "OUTPUT_2D_HYPERMAP_PDF_FILE", HyperMap_PDF, PDF_Filter, "Linked Log PDF");
        MM->Checkbox(Root, "OUTPUT_2D_HYPERMAP_CREATE_ZIP", HyperMap_Zip);
    }
    Style_Page_Control(PC1);
    Style_Page_Control(PC2);
    // Brings the dependent controls into line with the values just loaded, as no click has
    // happened yet.
    UpdateCtrls();
}

// Derives the state of dependent controls from two radio buttons and stores nothing, so it can be
// called as often as needed. With Automatic naming chosen, manual is false and both the file group
// and its edit are switched off; the pixel width and its label follow the PDF choice in the same
// way.
void TOutput_2D_Frame::UpdateCtrls()
{
    const bool manual = Manual->isChecked();
    MM->Flip(File_Group, manual);
    MM->Flip(Output_File, manual);
    const bool width = PDF_Manual_Width->isChecked();
    MM->Flip(PDF_Width, width);
    MM->Flip(PDF_Pixels, width);
}

// Offers the press to one tab after another, each paired with the flag that Save will write. Every
// sheet needs its own line here; a new ticked tab without one could be seen but not switched.
void TOutput_2D_Frame::PC1_OnMouseDown(int X, int Y)
{
    Toggle_Tab_Check_At(X, Y, Save_Sheet, Save_Flag);
    Toggle_Tab_Check_At(X, Y, Display_Sheet, Display_Flag);
    Toggle_Tab_Check_At(X, Y, Export_Sheet, Export_Flag);
    // A hidden tab is left out, so its flag keeps the false that Process gave it.
    if (HyperMap_Sheet->TabVisible()) Toggle_Tab_Check_At(X, Y, HyperMap_Sheet, HyperMap_Flag);
    UpdateCtrls();
}

// The same scheme for the export formats. These coordinates belong to the inner tab bar, so they
// must be tested against the sheets of PC2 and not those of PC1.
void TOutput_2D_Frame::PC2_OnMouseDown(int X, int Y)
{
    Toggle_Tab_Check_At(X, Y, PDF_Sheet, PDF_Flag);
    Toggle_Tab_Check_At(X, Y, PNG_Sheet, PNG_Flag);
    Toggle_Tab_Check_At(X, Y, DXF_Sheet, DXF_Flag);
    UpdateCtrls();
}

// The base class goes first and takes care of its own part; the tab flags follow one by one
// because no control holds them. Keys and Root must match those read in Process, or a choice would
// be lost at the next opening.
void TOutput_2D_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_SAVE", Save_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_DISPLAY", Display_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_EXPORT", Export_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_EXPORT_PDF", PDF_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_EXPORT_PNG", PNG_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_EXPORT_DXF", DXF_Flag);
    // With the tab hidden the flag is false only because the command has no HyperMap. Leaving the
    // key out keeps that false from being written as if the user had chosen it.
    if (HyperMap_Sheet->TabVisible()) Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_2D_HYPERMAP", HyperMap_Flag);
}

void TOutput_2D_Frame::Help_Click()
{
    Build_Help_Popup(HyperMap_Help, {{"Borehole HyperMap", "support/knowledge_base/borehole_hypermap.htm"}});
}

// Opens the DXF conversion page in a dialog of its own, lets it save into a private list and, once
// accepted, merges those lines into this frame's Kvcl_List. The page works on its own fixed
// section and not on Root, so the DXF settings are common to the commands that open it from here.
void TOutput_2D_Frame::DXF_Options_Click()
{
    // Lives on the stack, and the frame and buttons are its children. They are destroyed with it
    // on return, so no pointer to them may be kept.
    QDialog window(this);
    window.setWindowTitle("DXF Conversion Options");
    // The extra 42 is the fixed height of the button panel below, which leaves 740 for the options
    // page before layout margins.
    window.resize(650, 740 + 42);
    // Collects what the page writes. Because the page gets this list and not Kvcl_List, leaving
    // the dialog with Cancel adds no lines to the frame's own output.
    TScript_List dxf_lines;
    auto* layout = new QVBoxLayout(&window);
    auto* frame = new TVNZ_2_DXF_Frame(&window);
    // The owner and the list are passed in before the page goes into the layout. The list given
    // here is the one that the loop at the end reads back after Save.
    frame->Initialize(&window, F_VNZ_2_DXF, DXF_Command, nullptr, "", &dxf_lines);
    layout->addWidget(frame, 1);
    auto* bottom = Named<TPanel>(&window, "Button_Panel");
    bottom->setFixedHeight(42);
    auto* buttons = new QHBoxLayout(bottom);
    // Takes up the free width on the left, which pushes OK and Cancel to the right edge.
    buttons->addStretch(1);
    auto* ok = Named<QPushButton>(bottom, "OK", "OK");
    auto* cancel = Named<QPushButton>(bottom, "Cancel", "Cancel");
    for (QPushButton* b : {ok, cancel}) {
        b->setFixedSize(80, 27);
        buttons->addWidget(b);
    }
    // Lets the Enter key stand for OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
    layout->addWidget(bottom);
    // When DXF_Window_Answer is set, it is given the page and its result replaces the user's
    // answer, so the dialog is never run modally. Otherwise exec blocks until a button or the
    // window's close control ends it, and anything other than Accepted counts as cancel.
    const bool accepted = DXF_Window_Answer ? DXF_Window_Answer(frame) : window.exec() == QDialog::Accepted;
    if (!accepted) return;
    // Must come before the loop, since this call is what fills dxf_lines, and after the test
    // above, so that a cancelled dialog saves nothing.
    frame->Save();
    for (const std::string& line : dxf_lines) {
        // A later write of the same key replaces its line, as the settings writers do.
        const std::string head = line.substr(0, line.find(' ', line.find(' ') + 1));
        // The head is the line's first two words: "A B 5" gives "A B". If there is no second
        // space, find returns npos and the head is the whole line. Without a Kvcl_List the
        // collected lines are dropped here.
        if (Kvcl_List) {
            // The space added to the head makes the match end at a word boundary. Head "A B" is
            // compared as "A B " over four characters, so it finds "A B 7" but not "A BC 7".
            auto same = std::find_if(Kvcl_List->begin(), Kvcl_List->end(), [&](const std::string& l) {
                return l.compare(0, head.size() + 1, head + " ") == 0;
            });
            // An existing line is overwritten where it stands, so the list keeps its order and
            // does not gain a second line for the key; a new key goes to the end.
            if (same != Kvcl_List->end())
                *same = line;
            else
                Kvcl_List->push_back(line);
        }
    }
}

// ---------------------------------------------------------------- 3D output

TOutput_3D_Frame::TOutput_3D_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    // The label and the edit share this panel so that Process can hide the entire row with one
    // call when the command takes no group name.
    Group_Row = Named<TPanel>(this, "Group_Row");
    {
        auto* h = new QHBoxLayout(Group_Row);
        h->addWidget(new QLabel("Group Name:", Group_Row));
        Group_Name = Named<TEdit>(Group_Row, "Group_Name");
        h->addWidget(Group_Name, 1);
    }
    layout->addWidget(Group_Row);
    // Always created; whether it can be seen is decided in UpdateCtrls from the Save and Display
    // flags.
    Warning = Named<TLabel>(this, "Warning", "No File or Output Options have been Selected");
    layout->addWidget(Warning);
    PC1 = Left_Tabs(this, "PC1");
    Save_Sheet = Sheet(PC1, "Save_Sheet", "Save", Tab_Image_Unticked);
    Display_Sheet = Sheet(PC1, "Display_Sheet", "Display", Tab_Image_Unticked);
    Export_Sheet = Sheet(PC1, "Export_Sheet", "Export", Tab_Image_Unticked);
    layout->addWidget(PC1);

    Naming_Buttons(Save_Sheet, Automatic, Manual);
    Output_File = File_Box(Save_Sheet, "File_Group", "Zembra3D (Vn3D OpenGL Binary File) Output File", "Output_File",
                             &File_Group);
    Embed_Images =
        Add_Row(Save_Sheet, Named<TCheckBox>(Save_Sheet, "Embed_Images", "Embed images for portable viewing"));
    Note(Save_Sheet, "Save_Note",
         "* Automatically named files use an application name such as Surface_ plus a numeric suffix, so that no "
         "existing file is overwritten (for example Surface_3.Vn3D).");

    Note(Display_Sheet, "Display_Note", "When Display is ticked, the output is displayed within a Zembra3D window.");
    Use_Existing = Add_Row(Display_Sheet, Named<TCheckBox>(Display_Sheet, "Use_Existing", "Use Existing Tab for Output"));

    PC2 = Left_Tabs(Export_Sheet, "PC2");
    PDF_Sheet = Sheet(PC2, "PDF_Sheet", "PDF", Tab_Image_Unticked);
    PNG_Sheet = Sheet(PC2, "PNG_Sheet", "PNG", Tab_Image_Unticked);
    Rows(Export_Sheet)->addWidget(PC2);
    PDF_File = File_Box(PDF_Sheet, "PDF_Group", "PDF File Name", "PDF_File");
    PDF_Display = Add_Row(PDF_Sheet, Named<TCheckBox>(PDF_Sheet, "PDF_Display", "Display in default PDF viewer."));
    PNG_File = File_Box(PNG_Sheet, "PNG_Group", "PNG File Name", "PNG_File");
    PNG_Display = Add_Row(PNG_Sheet, Named<TCheckBox>(PNG_Sheet, "PNG_Display", "Display in default PNG viewer."));
    Trim_Background = Add_Row(Export_Sheet, Named<TCheckBox>(Export_Sheet, "Trim_Background",
                                                             "Trim background margins from PNG and PDF images."));
    Adjoin = Add_Row(Export_Sheet, Named_Group(Export_Sheet, "Adjoin", Adjoin_Title));
    Adjoin_File = Named_File_Edit(Adjoin, "Adjoin_File");
    Rows(Adjoin)->addWidget(Adjoin_File);
    // An empty holder at this point. It gets its layout now because Process adds the 3D setup page
    // to that layout later.
    Setup_Panel = Add_Row(Export_Sheet, Named<TPanel>(Export_Sheet, "Setup_Panel"));
    new QVBoxLayout(Setup_Panel);

    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_OnMouseDown(X, Y); };
    PC2->Tab_Bar()->On_Press = [this](int X, int Y) { PC2_OnMouseDown(X, Y); };
    // Only the naming buttons need this. The tab flags that affect the warning reach UpdateCtrls
    // by way of PC1_OnMouseDown.
    for (TRadioButton* b : {Automatic, Manual}) connect(b, &QRadioButton::clicked, this, [this] { UpdateCtrls(); });
}

// Reads from several sections. Save, Export and file naming belong to the command, while Display,
// PDF, PNG and the use of an existing tab are kept in fixed sections, so a change made to those
// under one command is also seen by the other commands that use this page.
void TOutput_3D_Frame::Process()
{
    // Unlike the 2D page, this one leaves Parameter_1 out of the section name.
    Root = Command_Section_Name(Command);
    if (Command_Allows_3D_Group_Name(Command))
        MM->Strng(Root, "OUTPUT_3D_GROUP", Group_Name);
    else
        Group_Row->setVisible(false);

    Save_Flag = Read_Opt_Bool(Root, "OUTPUT_3D_SAVE", false);
    Display_Flag = Read_Opt_Bool("GENERAL", "DISPLAY_3D", false);
    Export_Flag = Read_Opt_Bool(Root, "OUTPUT_3D_EXPORT", false);
    PDF_Flag = Read_Opt_Bool("ZB3D_PDF", "ACTIVE", false);
    PNG_Flag = Read_Opt_Bool("ZB3D_PNG", "ACTIVE", false);
    Set_Tab_Check(Save_Sheet, Save_Flag);
    Set_Tab_Check(Display_Sheet, Display_Flag);
    Set_Tab_Check(Export_Sheet, Export_Flag);
    Set_Tab_Check(PDF_Sheet, PDF_Flag);
    Set_Tab_Check(PNG_Sheet, PNG_Flag);

    MM->BChoice(Root, "OUTPUT_3D_AUTOMATIC", Automatic, Manual);
    MM->OutFile(Root, "OUTPUT_3D_FILE", Output_File, Zembra_3D_Filter, "Zembra3D File");
    // Asked before the binding, which fills a missing key in.
    bool embed_unset = !(Project && Project->Ini() && Project->Ini()->ValueExists(Root, "OUTPUT_3D_EMBED_IMAGES"));
    // Reached only when the project holds no value of its own. The defaults are tried against a
    // scratch ini, so the question itself puts nothing into the project, and the answer replaces
    // embed_unset.
    if (embed_unset) {
        TMemIniFile probe;
        embed_unset = Seed_Opt_From_Defaults(probe, Root, "OUTPUT_3D_EMBED_IMAGES");
    }
    MM->Checkbox(Root, "OUTPUT_3D_EMBED_IMAGES", Embed_Images);
    // Has to follow the binding, which gives the box its state and would otherwise undo the tick.
    // The box is forced on only if both tests above left embed_unset true; a value stored in the
    // project is respected.
    if (embed_unset) Embed_Images->setChecked(true);

    MM->OutFile("ZB3D_PDF", "PDF_NAME", PDF_File, PDF_Filter, "PDF File");
    MM->Checkbox("ZB3D_PDF", "DISPLAY", PDF_Display);
    MM->OutFile("ZB3D_PNG", "FILE_NAME", PNG_File, PNG_Filter, "PNG File");
    MM->Checkbox("ZB3D_PNG", "DISPLAY", PNG_Display);
    MM->Checkbox("ZB3D_PNG", "TRIM_BACKGROUND", Trim_Background);
    MM->Checkbox("GENERAL", "USE_EXISTING_ZB3D", Use_Existing);
    MM->Groupbox(Root, "ADJOIN", Adjoin);
    MM->InFile(Root, "ADJOIN_FILE", Adjoin_File, PNG_Filter, "PNG File");
    Setup_Frame = Insert_Frame(Setup_Panel, F_Setup_3D, "NO-ANIMATE");
    // The insertion may yield null, in which case the panel simply stays empty.
    if (Setup_Frame) Setup_Panel->layout()->addWidget(Setup_Frame);
    Style_Page_Control(PC1);
    Style_Page_Control(PC2);
    UpdateCtrls();
}

// The warning looks at Display and Save alone. With only Export ticked it still shows; ticking
// either of the other two removes it at once, because the mouse handler ends with this call.
void TOutput_3D_Frame::UpdateCtrls()
{
    Warning->setVisible(!Display_Flag && !Save_Flag);
    const bool manual = Manual->isChecked();
    MM->Flip(File_Group, manual);
    MM->Flip(Output_File, manual);
}

void TOutput_3D_Frame::PC1_OnMouseDown(int X, int Y)
{
    Toggle_Tab_Check_At(X, Y, Save_Sheet, Save_Flag);
    Toggle_Tab_Check_At(X, Y, Display_Sheet, Display_Flag);
    Toggle_Tab_Check_At(X, Y, Export_Sheet, Export_Flag);
    UpdateCtrls();
}

// No UpdateCtrls here, as neither the warning nor the file group depends on the PDF and PNG flags.
void TOutput_3D_Frame::PC2_OnMouseDown(int X, int Y)
{
    Toggle_Tab_Check_At(X, Y, PDF_Sheet, PDF_Flag);
    Toggle_Tab_Check_At(X, Y, PNG_Sheet, PNG_Flag);
}

// The keys are spread over the same sections that Process reads: GENERAL for display, Root for
// save and export, and one section for each picture format. Both sides have to be changed
// together.
void TOutput_3D_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Bool(Kvcl_List, "GENERAL", "DISPLAY_3D", Display_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_3D_SAVE", Save_Flag);
    Write_Opt_Bool(Kvcl_List, Root, "OUTPUT_3D_EXPORT", Export_Flag);
    Write_Opt_Bool(Kvcl_List, "ZB3D_PDF", "ACTIVE", PDF_Flag);
    Write_Opt_Bool(Kvcl_List, "ZB3D_PNG", "ACTIVE", PNG_Flag);
}

// ---------------------------------------------------------------- PNG conversion

namespace {
// Section used by both the PNG options page and the raster export page. Their PNG keys, such as
// PNG_PROGRESSIVE and PNG_COMPRESSION, are the same ones, so a setting made on one page also
// appears on the other.
constexpr const char* Raster = "RASTER_EXPORT";
}

TPNG_Options_Frame::TPNG_Options_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    Progressive = Named<TCheckBox>(this, "Progressive", "Save Progressive");
    top->addRow(Progressive);
    Transparent = Named<TCheckBox>(this, "Transparent", "Transparent");
    top->addRow(Transparent);
    Transparent_Color = Named<TvnColorButton>(this, "Transparent_Color");
    top->addRow(new QLabel("Transparent Color:", this), Transparent_Color);
    Change_Background = Named<TCheckBox>(this, "Change_Background", "Change Background Color");
    top->addRow(Change_Background);
    Background_Color = Named<TvnColorButton>(this, "Background_Color");
    top->addRow(new QLabel("Background Color:", this), Background_Color);
    Compression = Named<TComboBox>(this, "Compression");
    // The position in this list is what gets stored: Low is 0, Medium 1 and High 2. Reordering the
    // items would change the meaning of saved settings.
    Compression->SetItems({"Low", "Medium", "High"});
    top->addRow(new QLabel("Compression Level:", this), Compression);
    layout->addLayout(top);

    auto* dims = Named_Group(this, "Dimensions_Group", "Dimensions Defined By ...");
    // These tabs act as radio buttons: one of them is the chosen way to define the size, and its
    // page holds the controls for that way.
    Dimensions_PC = Left_Tabs(dims, "Dimensions_PC");
    Size_Sheet = Sheet(Dimensions_PC, "Size_Sheet", "Image Size", Tab_Image_Radio_Off);
    Scale_Sheet = Sheet(Dimensions_PC, "Scale_Sheet", "Scale Factor", Tab_Image_Radio_Off);
    Rows(dims)->addWidget(Dimensions_PC);
    {
        auto* f = new QFormLayout;
        Image_Width = Form_Int(f, Size_Sheet, "Image_Width", nullptr, "Image Width (Pixels):");
        Rows(Size_Sheet)->addLayout(f);
    }
    {
        auto* f = new QFormLayout;
        // The prompt is handed out here, unlike that of the image width, because Update_Frame
        // rewrites it when the units change.
        Resolution = Form_Int(f, Scale_Sheet, "Resolution", &Resolution_Prompt, "Resolution (Pixels/Inch):");
        // Built by hand because Form_Float creates its prompt without returning it, and this
        // prompt also has to change with the units.
        Scale = Named_Float_Edit(Scale_Sheet, "Scale", 3);
        Scale_Prompt = Named<TLabel>(Scale_Sheet, "Scale_Prompt", "Scale (Units/Inch):");
        f->addRow(Scale_Prompt, Scale);
        Rows(Scale_Sheet)->addLayout(f);
        auto* units = Add_Row(Scale_Sheet, Named_Group(Scale_Sheet, "Units_Group", "Units"));
        Metric = Named<TRadioButton>(units, "Metric", "Metric (Centimeters)");
        Imperial = Named<TRadioButton>(units, "Imperial", "Imperial (Inches)");
        Rows(units)->addWidget(Metric);
        Rows(units)->addWidget(Imperial);
    }
    layout->addWidget(dims);
    auto* more = new QFormLayout;
    Exaggeration = Form_Float(more, this, "Exaggeration", "Vertical Exaggeration:", 3);
    Margin = Form_Int(more, this, "Margin", nullptr, "Margin (%):");
    layout->addLayout(more);

    auto* patterns = Named_Group(this, "Pattern_Group", "Pattern Scaling");
    Pattern_PC = Left_Tabs(patterns, "Pattern_PC");
    // This page stays empty; picking its tab is the whole choice. The two scalers sit on the
    // manual page, where they apply.
    Pattern_Automatic_Sheet = Sheet(Pattern_PC, "Pattern_Automatic_Sheet", "Automatic", Tab_Image_Radio_Off);
    Pattern_Manual_Sheet = Sheet(Pattern_PC, "Pattern_Manual_Sheet", "Manual", Tab_Image_Radio_Off);
    Rows(patterns)->addWidget(Pattern_PC);
    {
        auto* f = new QFormLayout;
        Horizontal_Scaler = Form_Float(f, Pattern_Manual_Sheet, "Horizontal_Scaler", "Horizontal Scaler:", 3);
        Vertical_Scaler = Form_Float(f, Pattern_Manual_Sheet, "Vertical_Scaler", "Vertical Scaler:", 3);
        Rows(Pattern_Manual_Sheet)->addLayout(f);
    }
    layout->addWidget(patterns);

    Dimensions_PC->Tab_Bar()->On_Press = [this](int X, int Y) { Dimensions_Page_Control_MouseDown(X, Y); };
    Pattern_PC->Tab_Bar()->On_Press = [this](int X, int Y) { Pattern_Scaling_Page_Control_MouseDown(X, Y); };
    // Either button gives the same call, as Update_Frame looks at which one is checked and not at
    // who sent the signal.
    for (TRadioButton* b : {Metric, Imperial}) connect(b, &QRadioButton::clicked, this, [this] { Update_Frame(); });
}

// Binds the controls, then reads by hand the three numbers that are not bound: the two tab choices
// and the compression index. Save has to write exactly those three back.
void TPNG_Options_Frame::Process()
{
    MM->Checkbox(Raster, "PNG_PROGRESSIVE", Progressive);
    MM->Checkbox(Raster, "PNG_TRANSPARENT", Transparent);
    MM->Color(Raster, "PNG_TRANSPARENT_COLOR", Transparent_Color);
    MM->Checkbox(Raster, "PNG_CHANGE_BACKGROUND", Change_Background);
    MM->Color(Raster, "PNG_BACKGROUND_COLOR", Background_Color);
    // Width is limited to 16 to 6400 pixels and, below, resolution to 60 to 1200.
    MM->IntEdit(Raster, "IMAGE_WIDTH", Image_Width, 16, 6400);
    MM->IntEdit(Raster, "IMAGE_RESOLUTION", Resolution, 60, 1200);
    MM->Real(Raster, "SCALE", Scale, 3);
    MM->BChoice(Raster, "SCALE_UNITS_METRIC", Metric, Imperial);
    MM->Real(Raster, "VERTICAL_EXAGGERATION", Exaggeration, 3);
    MM->IntEdit(Raster, "MARGIN", Margin, 0, 100);
    MM->Real(Raster, "HORIZONTAL_PATTERN_SCALER", Horizontal_Scaler, 3);
    MM->Real(Raster, "VERTICAL_PATTERN_SCALER", Vertical_Scaler, 3);
    Scaling_Method = Read_Opt_Int(Raster, "SCALING_METHOD", 0);
    Pattern_Scaling_Method = Read_Opt_Int(Raster, "PATTERN_SCALING_METHOD", 0);
    Compression->SetItemIndex(Read_Opt_Int(Raster, "PNG_COMPRESSION", 0));
    Style_Page_Control(Dimensions_PC);
    Style_Page_Control(Pattern_PC);
    // Only 1 and 2 name a tab: 1 is Image Size and 2 is Scale Factor. The fallback value 0 matches
    // neither, so no tab is activated until the user picks one.
    if (Scaling_Method == 1 || Scaling_Method == 2)
        Activate_Radio_Tab(Dimensions_PC, Scaling_Method == 1 ? Size_Sheet : Scale_Sheet);
    // Here the numbers run against the tab order: 1 is Automatic, the first tab, and 0 is Manual,
    // the second. A missing key therefore opens on Manual, and a value such as 2 activates
    // nothing.
    if (Pattern_Scaling_Method == 0 || Pattern_Scaling_Method == 1)
        Activate_Radio_Tab(Pattern_PC, Pattern_Scaling_Method == 1 ? Pattern_Automatic_Sheet : Pattern_Manual_Sheet);
    Update_Frame();
    if (Devavu) Devavu->Hides();
}

// Changes the wording of two prompts only. The numbers in the edits are not converted, so a scale
// of 100 typed per inch reads as 100 per centimetre after a switch to Metric.
void TPNG_Options_Frame::Update_Frame()
{
    const bool metric = Metric->isChecked();
    Scale_Prompt->setText(metric ? "Scale (Units/cm):" : "Scale (Units/Inch):");
    Resolution_Prompt->setText(metric ? "Resolution (Pixels/cm):" : "Resolution (Pixels/Inch):");
}

// The last argument is the number that stands for the tab. It must agree with the values tested in
// Process, or the wrong tab would open next time.
void TPNG_Options_Frame::Dimensions_Page_Control_MouseDown(int X, int Y)
{
    Select_Radio_Tab_At(X, Y, Size_Sheet, Scaling_Method, 1);
    Select_Radio_Tab_At(X, Y, Scale_Sheet, Scaling_Method, 2);
}

// Automatic is 1 and Manual 0, the same reversed numbering that Process uses.
void TPNG_Options_Frame::Pattern_Scaling_Page_Control_MouseDown(int X, int Y)
{
    Select_Radio_Tab_At(X, Y, Pattern_Automatic_Sheet, Pattern_Scaling_Method, 1);
    Select_Radio_Tab_At(X, Y, Pattern_Manual_Sheet, Pattern_Scaling_Method, 0);
}

// Writes the values that Process read without a binding. The tab choices go out as they stand, so
// a method of 0 that was never changed is stored as 0 again.
void TPNG_Options_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, Raster, "PNG_COMPRESSION", Compression->ItemIndex());
    Write_Opt_Int(Kvcl_List, Raster, "SCALING_METHOD", Scaling_Method);
    Write_Opt_Int(Kvcl_List, Raster, "PATTERN_SCALING_METHOD", Pattern_Scaling_Method);
}

// ---------------------------------------------------------------- raster conversion

TRaster_Export_Frame::TRaster_Export_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = Named_Group(this, "Format_Group", "Export Format");
    Format_PC = Left_Tabs(group, "Format_PC");
    // The order of these names fixes the meaning of OUTPUT_FORMAT: 0 is BMP, 1 JPG, 2 PNG and 3
    // TIF. The captions and the sheet indices used further down follow the same order.
    const char* const names[] = {"BMP_Sheet", "JPG_Sheet", "PNG_Sheet", "TIF_Sheet"};
    const char* const captions[] = {"BMP", "JPG", "PNG", "TIF"};
    // Runs over the size of Format_Sheets, so both arrays above need at least that many entries.
    for (std::size_t i = 0; i < Format_Sheets.size(); ++i)
        Format_Sheets[i] = Sheet(Format_PC, names[i], captions[i], Tab_Image_Radio_Off);
    Rows(group)->addWidget(Format_PC);
    layout->addWidget(group);

    QWidget* bmp = Format_Sheets[0];
    BMP_File = Add_Row(bmp, Named_File_Edit(bmp, "BMP_File"));
    {
        auto* f = new QFormLayout;
        BMP_Pixel_Format = Named<TComboBox>(bmp, "BMP_Pixel_Format");
        BMP_Pixel_Format->SetItems({"16 Colors (4-Bit)", "256 Colors (8-Bit)", "16 Million Colors (16-Bit)",
                                    "True Color (24-Bit)", "True Color (32-Bit)"});
        f->addRow(new QLabel("Pixel Format:", bmp), BMP_Pixel_Format);
        Rows(bmp)->addLayout(f);
    }
    QWidget* jpg = Format_Sheets[1];
    JPG_File = Add_Row(jpg, Named_File_Edit(jpg, "JPG_File"));
    {
        auto* f = new QFormLayout;
        // The same 0 to 100 range is repeated when Process binds the box.
        JPG_Quality = Named_Spin(jpg, "JPG_Quality", 0, 100);
        f->addRow(new QLabel("Quality (%):", jpg), JPG_Quality);
        Rows(jpg)->addLayout(f);
    }
    QWidget* png = Format_Sheets[2];
    PNG_File = Add_Row(png, Named_File_Edit(png, "PNG_File"));
    {
        auto* f = new QFormLayout;
        PNG_Compression = Named<TComboBox>(png, "PNG_Compression");
        PNG_Compression->SetItems({"Low", "Medium", "High"});
        f->addRow(new QLabel("Compression Level:", png), PNG_Compression);
        PNG_Progressive = Named<TCheckBox>(png, "PNG_Progressive", "Save Progressive");
        f->addRow(PNG_Progressive);
        PNG_Transparent = Named<TCheckBox>(png, "PNG_Transparent", "Transparent");
        f->addRow(PNG_Transparent);
        PNG_Transparent_Color = Named<TvnColorButton>(png, "PNG_Transparent_Color");
        f->addRow(new QLabel("Transparent Color:", png), PNG_Transparent_Color);
        PNG_Change_Background = Named<TCheckBox>(png, "PNG_Change_Background", "Change Background Color");
        f->addRow(PNG_Change_Background);
        PNG_Background_Color = Named<TvnColorButton>(png, "PNG_Background_Color");
        f->addRow(new QLabel("Background Color:", png), PNG_Background_Color);
        Rows(png)->addLayout(f);
    }
    QWidget* tif = Format_Sheets[3];
    TIF_File = Add_Row(tif, Named_File_Edit(tif, "TIF_File"));
    {
        auto* f = new QFormLayout;
        TIF_Compression = Named<TComboBox>(tif, "TIF_Compression");
        TIF_Compression->SetItems({"Group 3 1d (B/W Only)", "Group 4 (B/W Only)", "None", "Packbits", "LZW"});
        f->addRow(new QLabel("Compression Type:", tif), TIF_Compression);
        TIF_Pixel_Format = Named<TComboBox>(tif, "TIF_Pixel_Format");
        TIF_Pixel_Format->SetItems({"Black / White", "Gray Scale 16", "Gray Scale 256", "16 Colors (4-Bits)",
                                    "256 Colors (8-Bits)", "True Color (24-Bits)"});
        f->addRow(new QLabel("Pixel Format:", tif), TIF_Pixel_Format);
        Rows(tif)->addLayout(f);
    }
    World_File = Named_Group(this, "World_File", "Create World File");
    // The group's own title becomes the tick that turns world files on. While it is unticked, Qt
    // disables the naming buttons inside.
    World_File->setCheckable(true);
    Rows(World_File)->addWidget(new QLabel("Naming Convention:", World_File));
    Append_W = Named<TRadioButton>(World_File, "Append_W", "Append W to the Output File's Extension");
    Three_Character = Named<TRadioButton>(World_File, "Three_Character", "3-Character Extension");
    Rows(World_File)->addWidget(Append_W);
    Rows(World_File)->addWidget(Three_Character);
    // A fixed remark that nothing changes later, so the pointer is not kept in a member.
    auto* warning = Named<TLabel>(World_File, "World_File_Warning", "Adding a margin offsets the image.");
    warning->setAlignment(Qt::AlignCenter);
    Rows(World_File)->addWidget(warning);
    layout->addWidget(World_File);
    // Holder for the raster scale page that Process inserts; its layout has to exist by then.
    Scale_Panel = Named<TPanel>(this, "Scale_Panel");
    new QVBoxLayout(Scale_Panel);
    layout->addWidget(Scale_Panel);

    Format_PC->Tab_Bar()->On_Press = [this](int X, int Y) { Format_Page_Control_MouseDown(X, Y); };
}

// Binds the controls of all four formats whichever is chosen, so switching tabs needs no further
// loading. Only the choice of format is read by hand.
void TRaster_Export_Frame::Process()
{
    Output_Format = Read_Opt_Int(Raster, "OUTPUT_FORMAT", 0);
    MM->OutFile(Raster, "BMP_FILE_NAME", BMP_File, BMP_Filter, "Bitmap File");
    MM->ComboBox(Raster, "BMP_PIXEL_FORMAT", BMP_Pixel_Format);
    MM->OutFile(Raster, "JPG_FILE_NAME", JPG_File, JPEG_Filter, "JPEG File");
    MM->IntSpin(Raster, "JPG_QUALITY", JPG_Quality, 0, 100, 5);
    MM->OutFile(Raster, "PNG_FILE_NAME", PNG_File, PNG_Filter, "PNG File");
    MM->ComboBox(Raster, "PNG_COMPRESSION", PNG_Compression);
    MM->Checkbox(Raster, "PNG_PROGRESSIVE", PNG_Progressive);
    MM->Checkbox(Raster, "PNG_TRANSPARENT", PNG_Transparent);
    MM->Checkbox(Raster, "PNG_CHANGE_BACKGROUND", PNG_Change_Background);
    MM->Color(Raster, "PNG_TRANSPARENT_COLOR", PNG_Transparent_Color);
    MM->Color(Raster, "PNG_BACKGROUND_COLOR", PNG_Background_Color);
    MM->OutFile(Raster, "TIF_FILE_NAME", TIF_File, TIFF_Filter, "TIF File");
    MM->ComboBox(Raster, "TIF_COMPRESSION", TIF_Compression);
    MM->ComboBox(Raster, "TIF_PIXEL_FORMAT", TIF_Pixel_Format);
    MM->Groupbox(Raster, "CREATE_WORLD_FILE", World_File);
    MM->BChoice(Raster, "WORLD_FILE_APPEND_W", Append_W, Three_Character);
    // The pointer exists only within this statement: the frame needs no later access to the scale
    // page, and a null result skips the layout step.
    if (TBase_Frame* scale = Insert_Frame(Scale_Panel, F_Raster_Scale, "")) Scale_Panel->layout()->addWidget(scale);
    Style_Page_Control(Format_PC);
    // Both bounds are checked before the cast, because a negative number would turn into a huge
    // index. With a stored 4 no tab is activated, and Output_Format keeps the 4 until a tab is
    // pressed.
    if (Output_Format >= 0 && Output_Format < static_cast<int>(Format_Sheets.size()))
        Activate_Radio_Tab(Format_PC, Format_Sheets[static_cast<std::size_t>(Output_Format)]);
    if (Devavu) Devavu->Hides();
}

// The loop index doubles as the stored format number, so pressing the third tab, index 2, selects
// PNG.
void TRaster_Export_Frame::Format_Page_Control_MouseDown(int X, int Y)
{
    for (std::size_t i = 0; i < Format_Sheets.size(); ++i)
        Select_Radio_Tab_At(X, Y, Format_Sheets[i], Output_Format, static_cast<int>(i));
}

// The format number is the one setting here that no control carries.
void TRaster_Export_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_Int(Kvcl_List, Raster, "OUTPUT_FORMAT", Output_Format);
}

// ---------------------------------------------------------------- metafile pages

TWMF_Frame::TWMF_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* page = Named_Group(this, "Page_Group", "Page Dimensions");
    auto* f = new QFormLayout;
    Page_Width = Form_Float(f, page, "Page_Width", "Width:", 2, "Inches");
    Page_Height = Form_Float(f, page, "Page_Height", "Height:", 2, "Inches");
    Rows(page)->addLayout(f);
    layout->addWidget(page);
    auto* scaling = Named_Group(this, "Scaling_Group", "Scaling");
    // The names become Scaling_0 to Scaling_2. The buttons go straight into the group's existing
    // layout and share the group as parent, so only one can be on.
    const auto b = Buttons(scaling, scaling->layout(), {"Best Fit", "Stretch To Fill Page", "Manual"}, "Scaling_");
    // Copies three pointers without checking the target, so Scaling needs room for at least as
    // many buttons as there are captions.
    std::copy(b.begin(), b.end(), Scaling.begin());
    layout->addWidget(scaling);
    auto* g = new QFormLayout;
    Exaggeration = Form_Float(g, this, "Exaggeration", "Vertical Exaggeration:", 2);
    layout->addLayout(g);
    Autoview = Named<TCheckBox>(this, "Autoview", "Load Into Default Viewer");
    layout->addWidget(Autoview);
    layout->addStretch(1);
}

// Each control is bound to a key in the fixed WMF section, so the page settings do not depend on
// the command, and no separate Save is needed in this file.
void TWMF_Frame::Process()
{
    MM->Real("WMF", "PAGE_WIDTH", Page_Width, 2);
    MM->Real("WMF", "PAGE_HEIGHT", Page_Height, 2);
    // The buttons are passed in the order in which they were created, which ties each position to
    // its caption: Best Fit first, Manual last.
    MM->Choice("WMF", "SCALING", {Scaling.begin(), Scaling.end()});
    MM->Real("WMF", "VERT_EXAG", Exaggeration, 2);
    MM->Checkbox("WMF", "AUTOVIEW", Autoview);
}

// ---------------------------------------------------------------- vector PDF

TVector_PDF_Frame::TVector_PDF_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Page_Size = Named<TComboBox>(this, "Page_Size");
    Page_Size->SetItems({"Letter (8.5 x 11 inches)", "Legal (8.5 x 14 inches)", "Tabloid (11 x 17 inches)",
                         "A4 (210 x 297 mm)", "A3 (297 x 420 mm)"});
    f->addRow(new QLabel("Page Size =", this), Page_Size);
    Orientation = Named<TComboBox>(this, "Orientation");
    Orientation->SetItems({"Automatic", "Portrait", "Landscape"});
    f->addRow(new QLabel("Orientation =", this), Orientation);
    Exaggeration = Form_Float(f, this, "Exaggeration", "Vertical Exaggeration =", 4);
    layout->addLayout(f);
    auto* margins = Named_Group(this, "Margins_Group", "Page Margins");
    auto* m = new QFormLayout;
    // Names, prompts and the keys in Process are parallel lists. Index 2 is Top_Margin here,
    // "Top:" in the prompts and TOP_MARGIN in the settings, so a change of order must be made in
    // all three.
    const char* const names[] = {"Left_Margin", "Right_Margin", "Top_Margin", "Bottom_Margin"};
    const char* const prompts[] = {"Left:", "Right:", "Top:", "Bottom:"};
    for (std::size_t i = 0; i < Margins.size(); ++i)
        Margins[i] = Form_Float(m, margins, names[i], prompts[i], 2, "Inches");
    Rows(margins)->addLayout(m);
    layout->addWidget(margins);
    Display_Output = Named<TCheckBox>(this, "Display_Output", "Display Output In Default Viewer");
    layout->addWidget(Display_Output);
    layout->addStretch(1);
}

// Uses one fixed section for all commands. The decimals given here, 4 for the exaggeration and 2
// for the margins, repeat those chosen in the constructor.
void TVector_PDF_Frame::Process()
{
    MM->ComboBox("VECTOR_PDF", "PAGE_SIZE", Page_Size);
    MM->ComboBox("VECTOR_PDF", "ORIENTATION", Orientation);
    MM->Real("VECTOR_PDF", "VERTICAL_EXAGGERATION", Exaggeration, 4);
    const char* const keys[] = {"LEFT_MARGIN", "RIGHT_MARGIN", "TOP_MARGIN", "BOTTOM_MARGIN"};
    for (std::size_t i = 0; i < Margins.size(); ++i) MM->Real("VECTOR_PDF", keys[i], Margins[i], 2);
    MM->Checkbox("VECTOR_PDF", "DISPLAY_OUTPUT", Display_Output);
}

// ---------------------------------------------------------------- diagram to DXF

namespace {
// Fixed section for the DXF page, whether it is opened as an ordinary page or from the 2D output
// page's Options button.
constexpr const char* Dxf = "VNZ2DXF";
// The three lists below are read with one index and must stay in step. Index 0 pairs the caption
// Circles with the key ARCS and the layer ARC_LAYER, so caption and key need not use the same
// word.
const char* const Kind_Captions[] = {"Circles", "Lines", "Patterns", "Polylines", "Solids", "Symbols", "Text"};
const char* const Kind_Keys[] = {"ARCS", "LINES", "PATTERNS", "POLYLINES", "SOLIDS", "SYMBOLS", "TEXT"};
const char* const Kind_Layers[] = {"ARC_LAYER",   "LINE_LAYER",   "PATTERN_LAYER", "POLYLINE_LAYER",
                                   "SOLID_LAYER", "SYMBOL_LAYER", "TEXT_LAYER"};
}  // namespace

// Creates the groups from top to bottom in the order they appear. Button sets are copied into
// fixed arrays, each of which must be large enough for its captions, because std::copy does not
// check.
TVNZ_2_DXF_Frame::TVNZ_2_DXF_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* scaling = Named_Group(this, "Scaling_Group", "Scaling Options");
    Rescale = Named<TRadioButton>(scaling, "Rescale", "Rescale");
    Original = Named<TRadioButton>(scaling, "Original", "Original Coordinates");
    Rows(scaling)->addWidget(Rescale);
    Rows(scaling)->addWidget(Original);
    auto* sf = new QFormLayout;
    Exaggeration = Form_Float(sf, scaling, "Exaggeration", "Vertical Exaggeration:", 6);
    Rows(scaling)->addLayout(sf);
    layout->addWidget(scaling);

    auto* scales = Named_Group(this, "Scale_Group", "Scale Factors");
    auto* s = new QFormLayout;
    Horizontal_Scale = Form_Float(s, scales, "Horizontal_Scale", "Horizontal:", 6);
    Vertical_Scale = Form_Float(s, scales, "Vertical_Scale", "Vertical:", 6);
    Rows(scales)->addLayout(s);
    layout->addWidget(scales);
    auto* origin = Named_Group(this, "Origin_Group", "Origin Coordinates");
    auto* o = new QFormLayout;
    X_Origin = Form_Float(o, origin, "X_Origin", "X:", 6);
    Y_Origin = Form_Float(o, origin, "Y_Origin", "Y:", 6);
    Rows(origin)->addLayout(o);
    layout->addWidget(origin);
    auto* density = Named_Group(this, "Pattern_Group", "Pattern Densities");
    auto* d = new QFormLayout;
    Horizontal_Pattern = Form_Float(d, density, "Horizontal_Pattern", "Horizontal Scalar:", 6);
    Vertical_Pattern = Form_Float(d, density, "Vertical_Pattern", "Vertical Scalar:", 6);
    Rows(density)->addLayout(d);
    layout->addWidget(density);

    auto* layers = Named_Group(this, "Layers_Group", "Layers");
    // The buttons enter the group's layout before the form is added to it, which puts the layer
    // choice above the names.
    const auto lb = Buttons(layers, layers->layout(), {"Combined (One Layer)", "Separate", "Zembra Layers"}, "Layers_");
    std::copy(lb.begin(), lb.end(), Layers.begin());
    auto* lf = new QFormLayout;
    Layer_Name = Named<TEdit>(layers, "Layer_Name");
    lf->addRow(new QLabel("Layer Name:", layers), Layer_Name);
    Root_Name = Named<TEdit>(layers, "Root_Name");
    lf->addRow(new QLabel("Root Name:", layers), Root_Name);
    // Adds one row for each kind of drawing element, pairing its tick with the edit for its layer
    // name. Layer_Kinds must not exceed the seven entries in the lists above.
    for (int i = 0; i < Layer_Kinds; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Export_Kind[k] = Named<TCheckBox>(layers, (std::string("Export_") + Kind_Keys[i]).c_str(), Kind_Captions[i]);
        Kind_Layer[k] = Named<TEdit>(layers, Kind_Layers[i]);
        // The check box takes the place of the row's label, so no separate prompt is made.
        lf->addRow(Export_Kind[k], Kind_Layer[k]);
    }
    Rows(layers)->addLayout(lf);
    layout->addWidget(layers);

    auto* pen = Named_Group(this, "Pen_Group", "Default Pen Color");
    // The position of a colour is its number in the settings binding, from Black at 0 to White at
    // 7, so new colours belong at the end.
    const auto pb = Buttons(pen, pen->layout(),
                            {"Black", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"}, "Pen_");
    std::copy(pb.begin(), pb.end(), Pen_Color.begin());
    layout->addWidget(pen);
    auto* version = Named_Group(this, "Version_Group", "DXF Format");
    const auto vb = Buttons(version, version->layout(), {"R12 Compatible", "AutoCAD 2004 (True Color)"}, "Version_");
    std::copy(vb.begin(), vb.end(), Version.begin());
    layout->addWidget(version);

    Export_Comments = Named<TCheckBox>(this, "Export_Comments", "Export Comments");
    Export_Extents = Named<TCheckBox>(this, "Export_Extents", "Export Extents");
    Export_Elevations = Named<TCheckBox>(this, "Export_Elevations", "Export Elevations");
    for (QWidget* w : {static_cast<QWidget*>(Export_Comments), static_cast<QWidget*>(Export_Extents),
                       static_cast<QWidget*>(Export_Elevations)})
        layout->addWidget(w);
    auto* e = new QFormLayout;
    // One decimal here and again in Process, where the other measures on this page use six.
    Default_Elevation = Form_Float(e, this, "Default_Elevation", "Default Elevation:", 1);
    layout->addLayout(e);
    Error_Report = Named<TCheckBox>(this, "Error_Report", "Error Report");
    layout->addWidget(Error_Report);
}

// Loads the page from its fixed section and ignores the command's own section. Every control is
// bound, tab flags play no part, and so Save is not overridden in this file.
void TVNZ_2_DXF_Frame::Process()
{
    MM->BChoice(Dxf, "RESCALE", Rescale, Original);
    MM->Real(Dxf, "EXAGGERATION", Exaggeration, 6);
    MM->Real(Dxf, "HORIZONTAL_SCALE", Horizontal_Scale, 6);
    MM->Real(Dxf, "VERTICAL_SCALE", Vertical_Scale, 6);
    MM->Real(Dxf, "X_ORIGIN", X_Origin, 6);
    MM->Real(Dxf, "Y_ORIGIN", Y_Origin, 6);
    MM->Real(Dxf, "HORIZONTAL_PATTERN_SCALER", Horizontal_Pattern, 6);
    MM->Real(Dxf, "VERTICAL_PATTERN_SCALER", Vertical_Pattern, 6);
    // Despite the yes-or-no sound of the key, it covers three choices: one combined layer,
    // separate layers or Zembra layers.
    MM->Choice(Dxf, "SEPARATE_LAYERS", {Layers.begin(), Layers.end()});
    MM->Strng(Dxf, "LAYER_NAME", Layer_Name);
    MM->Strng(Dxf, "ROOT_NAME", Root_Name);
    for (int i = 0; i < Layer_Kinds; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The key is built from the short list: index 3 gives EXPORT_POLYLINES, with
        // POLYLINE_LAYER on the next line for the name.
        MM->Checkbox(Dxf, std::string("EXPORT_") + Kind_Keys[i], Export_Kind[k]);
        MM->Strng(Dxf, Kind_Layers[i], Kind_Layer[k]);
    }
    MM->Choice(Dxf, "PEN_COLOR", {Pen_Color.begin(), Pen_Color.end()});
    MM->Choice(Dxf, "DXF_VERSION", {Version.begin(), Version.end()});
    MM->Checkbox(Dxf, "EXPORT_COMMENTS", Export_Comments);
    MM->Checkbox(Dxf, "EXPORT_EXTENTS", Export_Extents);
    MM->Checkbox(Dxf, "EXPORT_ELEVATIONS", Export_Elevations);
    MM->Real(Dxf, "DEFAULT_ELEVATION", Default_Elevation, 1);
    MM->Checkbox(Dxf, "ERROR_REPORT", Error_Report);
}

// ---------------------------------------------------------------- registration

void Register_Output_Frames()
{
    // Shortens the calls below. Each maker spells out its return type as TBase_Frame*, since a
    // lambda would otherwise return the derived pointer type and the makers would not share one
    // signature.
    const auto reg = [](TFrame_Type Type, const char* Name, auto Make) { Register_Frame_Class(Type, Name, Make); };
    reg(F_Output_2D, "TOutput_2D_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_2D_Frame(O); });
    reg(F_Output_3D, "TOutput_3D_Frame", [](QWidget* O) -> TBase_Frame* { return new TOutput_3D_Frame(O); });
    reg(F_PNG_Options, "TPNG_Options_Frame", [](QWidget* O) -> TBase_Frame* { return new TPNG_Options_Frame(O); });
    reg(F_Raster_Export, "TRaster_Export_Frame",
        [](QWidget* O) -> TBase_Frame* { return new TRaster_Export_Frame(O); });
    reg(F_WMF, "TWMF_Frame", [](QWidget* O) -> TBase_Frame* { return new TWMF_Frame(O); });
    reg(F_Vector_PDF, "TVector_PDF_Frame", [](QWidget* O) -> TBase_Frame* { return new TVector_PDF_Frame(O); });
    reg(F_VNZ_2_DXF, "TVNZ_2_DXF_Frame", [](QWidget* O) -> TBase_Frame* { return new TVNZ_2_DXF_Frame(O); });
    // The related groups of pages are registered from here as well, so a program start that calls
    // this one function gets them all.
    Register_Ledger_Frames();
    Register_Setup_Option_Frames();
    Register_Borehole_Label_Frames();
    Register_Land_Grid_Frames();
    Register_Raster_Scale_Frames();
    Register_Rectangle_Frame();
    // The pages that ask for a stratigraphy table chooser get the shared one.
    Set_Strat_Table_Chooser_Maker(Make_Strat_Control_Chooser);
}
