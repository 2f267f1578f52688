/*
 * Builds three option pages of the animation commands (output format and frame captions, iso-level
 * steps, 3D scene input) and registers them, together with the rotation page, by frame id. Each
 * constructor only creates widgets and connects signals; Process then binds the controls to their
 * settings through MM, and a refresh method sets which of them are available. Choices made by
 * pressing a tab have no bound control, so the output page holds them in members, which Process
 * reads and Save writes back. The refresh has to come after the loading, because it works from the
 * loaded values.
 */
#include "Frames/ui/Animation_Option_Frames.h"
#include "Frames/ui/Animation_Frames_Registration.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Animation_Rotation_Frame.h"
#include "Frames/ui/Frame_Controls.h"
#include "commands/Animation_Frames.h"
#include "commands/Command_Features.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/Help_Panels.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Section names under which the settings are stored. Process and Save must use the same ones, or a
// saved choice would not be found again.
constexpr const char* Animator = "ANIMATOR";
constexpr const char* Pics = "PICS2VID";
// The command that turns existing images into a video. It alone shows the Image Input group and
// uses the PICS2VID section.
constexpr int Pics_Command = 898;
// For this command the inserted 3D setup page gets an empty last argument instead of "ANIMATE".
constexpr int Setup_Without_Animate_Command = 940;

// Both captions title the same Label_Group; Process picks one by whether the command labels slice
// coordinates.
constexpr const char* Date_Caption = "Add Date/Time Captions To Images";
constexpr const char* Slice_Caption = "Add Slice Coordinate Captions To Images";

TGroupBox* Group(QWidget* Parent, const char* Name, const char* Title)
{
    auto* g = Named<TGroupBox>(Parent, Name);
    g->setTitle(Title);
    return g;
}

// Image decides how the tab looks: a radio mark for pages that exclude one another, a tick for a
// page that is switched on by itself.
TElTabSheet* Sheet(TElPageControl* Control, const char* Name, const char* Caption, int Image)
{
    auto* s = new TElTabSheet(Control, Caption);
    s->setObjectName(Name);
    s->SetImageIndex(Image);
    return s;
}

// A prompt, the control and an optional suffix on one form row.
void Row(QFormLayout* Form, TLabel* Prompt, QWidget* Control, const char* Suffix = nullptr)
{
    // Without a suffix the control itself is the row's field, so the form layout decides its
    // width.
    if (!Suffix) {
        Form->addRow(Prompt, Control);
        return;
    }
    auto* line = new QHBoxLayout;
    line->addWidget(Control);
    line->addWidget(new QLabel(Suffix, Control->parentWidget()));
    // The stretch takes up the spare width, so the suffix stays right beside the control instead
    // of drifting to the far edge.
    line->addStretch(1);
    Form->addRow(Prompt, line);
}

// Gives Page a form layout with the file box as its first row. Page must not have a layout yet,
// since Qt refuses a second one. The GIF and KMZ pages fetch this layout again to add rows below
// the file.
TVNFileEdit* File_Row(QWidget* Page, const char* Name)
{
    auto* f = Named<TVNFileEdit>(Page, Name);
    auto* form = new QFormLayout(Page);
    form->addRow(f);
    return f;
}

}  // namespace

// Plays a GIF resource in Image. It returns false and leaves the label as it was when the label is
// null, the resource has no file or Qt cannot read the file as a movie. The movie is a child of
// the label and is destroyed with it.
bool Show_Animated_Gif(const std::string& Resource_Name, QLabel* Image, int Speed)
{
    if (!Image) return false;
    const std::string file = Program_Resource_File(Resource_Name, "GIF");
    if (file.empty()) return false;
    auto* movie = new QMovie(QString::fromStdString(file), QByteArray(), Image);
    if (!movie->isValid()) {
        // The movie already belongs to Image, so without this delete a failed one would stay in
        // memory until the label goes.
        delete movie;
        return false;
    }
    // A GIF's own loop count may stop it; the illustrations always run on.
    QObject::connect(movie, &QMovie::finished, movie, &QMovie::start);
    // Speed is a percentage of the GIF's own pace: 100 plays it as stored, 200 twice as fast.
    movie->setSpeed(Speed);
    Image->setMovie(movie);
    movie->start();
    return true;
}

// ---------------------------------------------------------------- output options

TAnimation_Options_Frame::TAnimation_Options_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // No setting is read here: Command and the stored values are first used in Process, so the
    // widgets of every command are built and Process hides those that do not apply.
    auto* layout = new QVBoxLayout(this);

    Input_Group = Group(this, "Input_Group", "Image Input");
    {
        auto* v = new QVBoxLayout(Input_Group);
        Input_PC = Named<TElPageControl>(Input_Group, "Input_PC");
        Input_PC->setTabPosition(QTabWidget::West);
        Folder_Sheet = Sheet(Input_PC, "Folder_Sheet", "Folder", Tab_Image_Radio_Off);
        Datasheet_Sheet = Sheet(Input_PC, "Datasheet_Sheet", "Datasheet", Tab_Image_Radio_Off);
        auto* note = Named<TLabel>(Folder_Sheet, "Folder_Note",
                                   "Create an animation from numbered PNG files in the Project Folder's "
                                   "Animation_Frames folder. ");
        note->setWordWrap(true);
        (new QVBoxLayout(Folder_Sheet))->addWidget(note);
        auto* f = new QFormLayout(Datasheet_Sheet);
        Image_Column_Prompt = Named<TLabel>(Datasheet_Sheet, "Image_Column_Prompt", "Image Column");
        Image_Column = Named<TComboBox>(Datasheet_Sheet, "Image_Column");
        Row(f, Image_Column_Prompt, Image_Column);
        Hold_Prompt = Named<TLabel>(Datasheet_Sheet, "Hold_Prompt", "Display Time");
        Hold_Seconds = Named_Float_Edit(Datasheet_Sheet, "Hold_Seconds", 2);
        Row(f, Hold_Prompt, Hold_Seconds, "Seconds");
        Crossfade = Named<TCheckBox>(Datasheet_Sheet, "Crossfade", "Crossfade");
        Fade_Seconds = Named_Float_Edit(Datasheet_Sheet, "Fade_Seconds", 2);
        auto* fade = new QHBoxLayout;
        fade->addWidget(Crossfade);
        fade->addWidget(Fade_Seconds);
        fade->addWidget(new QLabel("Seconds", Datasheet_Sheet));
        fade->addStretch(1);
        f->addRow(fade);
        v->addWidget(Input_PC);
        // The handler gets the press position because the chosen input is a value of its own,
        // Input_Type, and is not derived from the page in front.
        Input_PC->Tab_Bar()->On_Press = [this](int X, int Y) { Input_PC_OnMouseDown(X, Y); };
        // clicked comes only from the user, not from a setChecked call, so loading the settings
        // does not trigger it; Process refreshes once by itself at the end.
        connect(Crossfade, &QCheckBox::clicked, this, [this] { Update_Menu(); });
    }
    layout->addWidget(Input_Group);

    Prefix_Group = Group(this, "Prefix_Group", "Image Prefix");
    {
        auto* h = new QHBoxLayout(Prefix_Group);
        Prefix = Named<TEdit>(Prefix_Group, "Prefix");
        Prefix_Instructions = Named<TLabel>(Prefix_Group, "Prefix_Instructions",
                                            "Frames are saved as PNG files in the project's Animation_Frames "
                                            "folder, named by this prefix and a 5-digit number from 00001.");
        Prefix_Instructions->setWordWrap(true);
        h->addWidget(Prefix);
        h->addWidget(Prefix_Instructions, 1);
    }
    layout->addWidget(Prefix_Group);

    Output_Group = Group(this, "Output_Group", "Type of Output");
    {
        auto* v = new QVBoxLayout(Output_Group);
        PC1 = Named<TElPageControl>(Output_Group, "PC1");
        PC1->setTabPosition(QTabWidget::West);
        // The position in these lists is the number stored as VIDEO_FORMAT: 0 None, 1 AVI, 2 GIF,
        // 3 KMZ, 4 MP4, 5 WMV. Reordering them would change the meaning of saved settings and of
        // the tests against 0 and 3 in Update_Menu. Both lists need Format_Count entries.
        const char* const names[] = {"None_Sheet", "AVI_Sheet", "GIF_Sheet", "KMZ_Sheet", "MP4_Sheet", "WMV_Sheet"};
        const char* const captions[] = {"None", "AVI", "GIF", "KMZ", "MP4", "WMV"};
        for (int i = 0; i < Format_Count; ++i)
            Format_Sheets[static_cast<std::size_t>(i)] = Sheet(PC1, names[i], captions[i], Tab_Image_Radio_Off);
        // This tab carries a tick and stays out of Format_Sheets: captions are an addition to
        // whichever format is chosen, never a format themselves.
        Label_Sheet = Sheet(PC1, "Label_Sheet", " Label\nFrames", Tab_Image_Unticked);

        auto* none = Named<TLabel>(Format_Sheets[0], "None_Note",
                                   "Only the PNG frames are written into the Animation_Frames folder; no video "
                                   "is made.");
        none->setWordWrap(true);
        (new QVBoxLayout(Format_Sheets[0]))->addWidget(none);
        AVI_File = File_Row(Format_Sheets[1], "AVI_File");
        {
            QWidget* page = Format_Sheets[2];
            GIF_File = File_Row(page, "GIF_File");
            // The cast is valid because File_Row has just given this page a QFormLayout. Replacing
            // that layout type there means changing this line and the KMZ page too.
            auto* form = static_cast<QFormLayout*>(page->layout());
            auto* dims = Group(page, "GIF_Dimensions", "Animated GIF Dimensions");
            auto* d = new QFormLayout(dims);
            GIF_Width = Named<TElSpinEdit>(dims, "GIF_Width");
            GIF_Height = Named<TElSpinEdit>(dims, "GIF_Height");
            d->addRow(new QLabel("Width:", dims), GIF_Width);
            d->addRow(new QLabel("Height:", dims), GIF_Height);
            form->addRow(dims);
            auto* study = Group(page, "Case_Study", "Case Study");
            // Only the empty label is made here; Process starts the illustration in it, and the
            // label stays blank if the GIF cannot be loaded.
            Case_Study_Image = Named<QLabel>(study, "Case_Study_Image");
            (new QVBoxLayout(study))->addWidget(Case_Study_Image);
            form->addRow(study);
            auto* notes = Named<TLabel>(page, "GIF_Notes",
                                        "Animated GIF files grow quickly with the number of frames and their "
                                        "dimensions; give a width and height to keep them small (0 keeps the "
                                        "frames' own size).");
            notes->setWordWrap(true);
            form->addRow(notes);
        }
        {
            QWidget* page = Format_Sheets[3];
            KMZ_File = File_Row(page, "KMZ_File");
            auto* form = static_cast<QFormLayout*>(page->layout());
            // Qt makes radio buttons with the same parent exclude one another. Drape/Float,
            // Feet/Meters and the two coordinate choices therefore each get a container of their
            // own; placed directly on the page they would act as one group, and picking Feet would
            // clear Drape.
            auto* placement = Named<TPanel>(page, "Placement_Panel");
            auto* p = new QVBoxLayout(placement);
            Drape = Named<TRadioButton>(placement, "Drape", "Drape Images Over Ground Surface");
            Float = Named<TRadioButton>(placement, "Float", "Float Images At Specified Elevation");
            p->addWidget(Drape);
            p->addWidget(Float);
            form->addRow(placement);
            Elevation = Named_Float_Edit(page, "Elevation", 1);
            auto* units = Named<TPanel>(page, "Units_Panel");
            auto* u = new QHBoxLayout(units);
            Feet = Named<TRadioButton>(units, "Feet", "Feet");
            Meters = Named<TRadioButton>(units, "Meters", "Meters");
            // Elevation was created on the page, but adding it to this layout makes the units
            // panel its parent. It is not a radio button, so it does not disturb the Feet/Meters
            // pair.
            u->addWidget(Elevation);
            u->addWidget(Feet);
            u->addWidget(Meters);
            form->addRow(Named<TLabel>(page, "Elevation_Prompt", "Image Elevation:"), units);
            Opacity = Named<TElSpinEdit>(page, "Opacity");
            form->addRow(Named<TLabel>(page, "Opacity_Prompt", "Image Opacity:"), Opacity);
            auto* dates = Group(page, "Date_Range", "Date Range Represented By Images");
            auto* dl = new QFormLayout(dates);
            Initial_Date = Named<TElDateTimePicker>(dates, "Initial_Date");
            Final_Date = Named<TElDateTimePicker>(dates, "Final_Date");
            dl->addRow(Named<TLabel>(dates, "Initial_Date_Prompt", "Start:"), Initial_Date);
            dl->addRow(Named<TLabel>(dates, "Final_Date_Prompt", "End:"), Final_Date);
            form->addRow(dates);
            auto* coords = Group(page, "Image_Coordinates", "Image Coordinates");
            auto* c = new QGridLayout(coords);
            Project_Dimensions = Named<TRadioButton>(coords, "Project_Dimensions", "Use Project Dimensions");
            // The doubled ampersand shows as a single one; a lone ampersand would be taken as a
            // keyboard shortcut mark and vanish from the caption.
            Manual_Dimensions =
                Named<TRadioButton>(coords, "Manual_Dimensions", "Manually Specify (In Project Coordinates && Units)");
            c->addWidget(Project_Dimensions, 0, 0, 1, 4);
            c->addWidget(Manual_Dimensions, 1, 0, 1, 4);
            X_Min = Named_Float_Edit(coords, "X_Min", 6);
            X_Max = Named_Float_Edit(coords, "X_Max", 6);
            Y_Min = Named_Float_Edit(coords, "Y_Min", 6);
            Y_Max = Named_Float_Edit(coords, "Y_Max", 6);
            c->addWidget(new QLabel("X Min:", coords), 2, 0);
            c->addWidget(X_Min, 2, 1);
            c->addWidget(new QLabel("X Max:", coords), 2, 2);
            c->addWidget(X_Max, 2, 3);
            c->addWidget(new QLabel("Y Min:", coords), 3, 0);
            c->addWidget(Y_Min, 3, 1);
            c->addWidget(new QLabel("Y Max:", coords), 3, 2);
            c->addWidget(Y_Max, 3, 3);
            form->addRow(coords);
        }
        MP4_File = File_Row(Format_Sheets[4], "MP4_File");
        WMV_File = File_Row(Format_Sheets[5], "WMV_File");
        {
            auto* h = new QHBoxLayout(Label_Sheet);
            Label_Group = Group(Label_Sheet, "Label_Group", Date_Caption);
            auto* form = new QFormLayout(Label_Group);
            Label_Size = Named_Float_Edit(Label_Group, "Label_Size", 2);
            Row(form, Named<TLabel>(Label_Group, "Label_Size_Prompt", "Font Size:"), Label_Size, "% of Diagram Width");
            // A separate panel keeps Automatic and Manual an exclusive pair of their own and lets
            // the colour button sit in the same form row.
            auto* colour = Named<TPanel>(Label_Group, "Label_Color_Panel");
            auto* cl = new QHBoxLayout(colour);
            Label_Color_Automatic = Named<TRadioButton>(colour, "Label_Color_Automatic", "Automatic");
            Label_Color_Manual = Named<TRadioButton>(colour, "Label_Color_Manual", "Manual");
            Label_Color = Named<TvnColorButton>(colour, "Label_Color");
            cl->addWidget(Label_Color_Automatic);
            cl->addWidget(Label_Color_Manual);
            cl->addWidget(Label_Color);
            form->addRow(Named<TLabel>(Label_Group, "Label_Color_Prompt", "Font Color:"), colour);
            Label_Position = Named<TComboBox>(Label_Group, "Label_Position");
            Label_Position->SetItems({"Top-Left", "Top-Center", "Top-Right", "Base-Left", "Base-Center", "Base-Right"});
            form->addRow(Named<TLabel>(Label_Group, "Label_Position_Prompt", "Title Position:"), Label_Position);
            Label_Fill_Background = Named<TCheckBox>(Label_Group, "Label_Fill_Background", "Fill Background");
            Label_Background = Named<TvnColorButton>(Label_Group, "Label_Background");
            form->addRow(Label_Fill_Background, Label_Background);
            Label_Format = Named<TEdit>(Label_Group, "Label_Format");
            form->addRow(Named<TLabel>(Label_Group, "Label_Format_Prompt", "Date Format:"), Label_Format);
            h->addWidget(Label_Group);
            Label_Help_Panel = Named<TPanel>(Label_Sheet, "Label_Help_Panel");
            h->addWidget(Label_Help_Panel, 1);
            // Both buttons are connected because clicked is sent only by the button pressed; the
            // one that loses its mark sends nothing.
            connect(Label_Color_Manual, &QRadioButton::clicked, this, [this] { Update_Menu(); });
            connect(Label_Color_Automatic, &QRadioButton::clicked, this, [this] { Update_Menu(); });
            connect(Label_Fill_Background, &QCheckBox::clicked, this, [this] { Update_Menu(); });
        }
        v->addWidget(PC1);
        PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC_OnMouseDown(X, Y); };
    }
    layout->addWidget(Output_Group);

    auto* bottom = new QHBoxLayout;
    Display = Named<TCheckBox>(this, "Display", " Display Animation");
    FPS_Prompt = Named<TLabel>(this, "FPS_Prompt", "Frames Per Second:");
    FPS = Named<TElSpinEdit>(this, "FPS");
    FPS->setToolTip("Frames per second.");
    bottom->addWidget(Display);
    bottom->addStretch(1);
    bottom->addWidget(FPS_Prompt);
    bottom->addWidget(FPS);
    layout->addLayout(bottom);
    // An empty holder: Process puts the 3D setup page in it for the commands that have one, and
    // for the others it stays empty.
    Setup_3D_Panel = Named<TPanel>(this, "Setup_3D_Panel");
    layout->addWidget(Setup_3D_Panel);
    layout->addStretch(1);
}

// Loads the page for the current Command, which must be set beforehand. Controls are bound through
// MM; the three tab choices (Input_Type, Label_Frames, Output_Type) are read directly into members
// and then shown on their tabs.
void TAnimation_Options_Frame::Process()
{
    const bool pics = Command == Pics_Command;
    Input_Group->setVisible(pics);
    if (pics) {
        // Stored as a yes/no value but held as a number, because the tab helper selects by number:
        // 0 is the folder, 1 the datasheet.
        Input_Type = Read_Opt_Bool(Pics, "DATASHEET_INPUT", false) ? 1 : 0;
        Style_Page_Control(Input_PC);
        Activate_Radio_Tab(Input_PC, Input_Type == 1 ? Datasheet_Sheet : Folder_Sheet);
        MM->Column(Pics, "IMAGE_COLUMN", Image_Column, SuperGrid);
        MM->Real(Pics, "HOLD_SECONDS", Hold_Seconds, 2);
        MM->Checkbox(Pics, "CROSSFADE", Crossfade);
        MM->Real(Pics, "FADE_SECONDS", Fade_Seconds, 2);
    }
    // The None page makes no video, so it is not offered to the command whose input is finished
    // images.
    Format_Sheets[0]->SetTabVisible(!pics);

    MM->Strng(Animator, "PREFIX", Prefix);
    // The controls of every format are bound, not just those of the active one, since the user can
    // press another format tab without Process running again.
    MM->OutFile(Animator, "AVI_FILE", AVI_File, "AVI Movie (*.avi)|*.avi", "AVI File");
    AVI_File->SetDefaultExt(".AVI");
    MM->OutFile(Animator, "GIF_FILE", GIF_File, "GIF (*.gif)|*.gif", "GIF File");
    // Zero has to stay in the range: as the note on the page says, it keeps the frames' own size.
    MM->IntSpin(Animator, "GIF_WIDTH", GIF_Width, 0, 99999999, 1);
    MM->IntSpin(Animator, "GIF_HEIGHT", GIF_Height, 0, 99999999, 1);
    MM->OutFile(Animator, "KMZ_FILE", KMZ_File, "Google Earth KMZ (*.kmz)|*.kmz|Google Earth KML (*.kml)|*.kml",
                "KMZ File");
    MM->OutFile(Animator, "MP4_FILE", MP4_File, "MP4 (*.mp4)|*.mp4", "MP4 File");
    MM->OutFile(Animator, "WMV_FILE", WMV_File, "WMV (*.wmv)|*.wmv", "WMV File");
    MM->BChoice(Animator, "GE_DRAPE", Drape, Float);
    MM->Real(Animator, "GE_ELEVATION", Elevation, 1);
    MM->BChoice(Animator, "GE_FEET", Feet, Meters);
    MM->IntSpin(Animator, "GE_OPACITY", Opacity, 0, 100, 1);
    MM->DateTime(Animator, "GE_INITIAL_DATE", Initial_Date);
    MM->DateTime(Animator, "GE_FINAL_DATE", Final_Date);
    MM->BChoice(Animator, "GE_USE_PROJECT_DIMENSIONS", Project_Dimensions, Manual_Dimensions);
    MM->Real(Animator, "GE_X_MIN", X_Min, 6);
    MM->Real(Animator, "GE_X_MAX", X_Max, 6);
    MM->Real(Animator, "GE_Y_MIN", Y_Min, 6);
    MM->Real(Animator, "GE_Y_MAX", Y_Max, 6);

    // For a command without captions the tab is hidden and the label settings are not bound; Save
    // checks the same visibility and leaves LABEL_IMAGES alone.
    const bool labels = Command_Allows_Label_Images(Command);
    Label_Sheet->SetTabVisible(labels);
    if (labels) {
        Label_Frames = Read_Opt_Bool(Animator, "LABEL_IMAGES", false);
        // The tick is only the picture of the state; Label_Frames holds it and is what Save
        // writes.
        Set_Tab_Check(Label_Sheet, Label_Frames);
        if (Command_Labels_Slice_Coordinates(Command)) {
            Label_Group->setTitle(Slice_Caption);
        } else {
            Label_Group->setTitle(Date_Caption);
            // The help picture explains date formats, so it is added only where the captions are
            // dates and not slice coordinates.
            Add_Help_Image_Panel("DATE_FORMAT_01", Label_Help_Panel, false);
        }
        MM->Real(Animator, "LABEL_SIZE", Label_Size, 2);
        MM->BChoice(Animator, "LABEL_COLOR_AUTOMATIC", Label_Color_Automatic, Label_Color_Manual);
        MM->Color(Animator, "LABEL_COLOR", Label_Color);
        MM->ComboBox(Animator, "LABEL_POSITION", Label_Position);
        MM->Checkbox(Animator, "LABEL_FILL_BACKGROUND", Label_Fill_Background);
        MM->Color(Animator, "LABEL_BACKGROUND", Label_Background);
        MM->Strng(Animator, "LABEL_FORMAT", Label_Format);
    }

    Style_Page_Control(PC1);
    PC1->Tab_Bar()->Tab_Height = 50;
    MM->Checkbox(Animator, "DISPLAY", Display);
    MM->IntSpin(Animator, "FPS", FPS, 1, 1000, 1);

    // The setup page needs both conditions: the command is not a 2D animation and it has a 3D
    // setup page.
    if (Command_Is_Not_2D_Animation(Command) && Command_Has_3D_Setup_Page(Command))
        Insert_Frame(Setup_3D_Panel, F_Setup_3D, Command == Setup_Without_Animate_Command ? "" : "ANIMATE");

    Output_Type = Read_Opt_Int(Animator, "VIDEO_FORMAT", 0);
    // The stored number is checked before it is used as an index; a negative one would turn into a
    // huge position when cast. With 9 stored, for example, no format tab is marked, yet
    // Update_Menu still offers the frame rate and Display, because 9 is neither 0 nor 3.
    if (Output_Type >= 0 && Output_Type < Format_Count) {
        Activate_Radio_Tab(PC1, Format_Sheets[static_cast<std::size_t>(Output_Type)]);
    } else {
        // A format this page does not know: no tab claims it, and Save keeps it.
        for (TElTabSheet* s : Format_Sheets) Set_Tab_Radio(s, false);
        if (Label_Sheet->TabVisible()) PC1->SetActivePage(Label_Sheet);
    }
    // Must come after all the loading above, as it reads Output_Type, Input_Type and the check
    // boxes. Setting those from code sends no clicked signal, so nothing else would refresh the
    // page.
    Update_Menu();
    // The result is ignored on purpose of layout only: without the picture the page works the
    // same.
    Show_Animated_Gif("ANIMATED_GIF_010", Case_Study_Image, 100);
}

// After the base class has saved, adds the choices that live in members. VIDEO_FORMAT is written
// for every command, the other two only where their tabs are in use, so a command without them
// does not overwrite what another one stored.
void TAnimation_Options_Frame::Save()
{
    TBase_Frame::Save();
    if (Command == Pics_Command) Write_Opt_Bool(Kvcl_List, Pics, "DATASHEET_INPUT", Input_Type == 1);
    Write_Opt_Int(Kvcl_List, Animator, "VIDEO_FORMAT", Output_Type);
    if (Label_Sheet->TabVisible()) Write_Opt_Bool(Kvcl_List, Animator, "LABEL_IMAGES", Label_Frames);
}

// Image_Column is bound only for the image command, so the other commands have no column list to
// fill here.
void TAnimation_Options_Frame::UpdateDataCols()
{
    if (Command == Pics_Command) LoadColumnData(Image_Column, {"Image", "Image File", "File Name"});
}

// Both tabs are tested against the same press, each with the number it stands for. The refresh
// follows because the prefix and the datasheet controls depend on Input_Type.
void TAnimation_Options_Frame::Input_PC_OnMouseDown(int X, int Y)
{
    Select_Radio_Tab_At(X, Y, Folder_Sheet, Input_Type, 0);
    Select_Radio_Tab_At(X, Y, Datasheet_Sheet, Input_Type, 1);
    Update_Menu();
}

void TAnimation_Options_Frame::PC_OnMouseDown(int X, int Y)
{
    for (int i = 0; i < Format_Count; ++i)
        Select_Radio_Tab_At(X, Y, Format_Sheets[static_cast<std::size_t>(i)], Output_Type, i);
    // The caption tab switches its own flag on or off and leaves Output_Type as it is, so captions
    // can be combined with a format.
    Toggle_Tab_Check_At(X, Y, Label_Sheet, Label_Frames);
    Update_Menu();
}

// Sets which controls are available from the current choices. It runs at the end of Process and
// after each connected click or tab press, and does nothing while MM is null. It works out every
// state afresh, so the order of earlier clicks does not matter.
void TAnimation_Options_Frame::Update_Menu()
{
    if (!MM) return;
    const bool pics = Command == Pics_Command;
    // The command is tested as well because Input_Type means something only for the image command;
    // for all others this is false and the prefix stays available.
    const bool from_sheet = pics && Input_Type == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Prefix, Prefix_Group, Prefix_Instructions}) MM->Flip(w, !from_sheet);
    if (pics) {
        Set_Control_Font_Color(Prefix_Group, from_sheet ? QColor(Qt::gray) : QColor(Qt::black));
        for (QWidget* w : std::initializer_list<QWidget*>{Image_Column, Image_Column_Prompt, Hold_Seconds, Hold_Prompt, Crossfade})
            MM->Flip(w, from_sheet);
        // The fade time needs both conditions: with folder input it stays off even if Crossfade is
        // still ticked from before.
        MM->Flip(Fade_Seconds, from_sheet && Crossfade->isChecked());
    }
    // None (0) and KMZ (3) take no frame rate. Display is ruled out only for None, so with KMZ
    // chosen the rate is off while Display stays on, and with GIF (2) both are on.
    const bool rate = Output_Type != 0 && Output_Type != 3;
    MM->Flip(FPS_Prompt, rate);
    MM->Flip(FPS, rate);
    MM->Flip(Display, Output_Type != 0);
    // The label controls are built for every command, so these two lines work even when the
    // caption tab is hidden.
    MM->Flip(Label_Color, Label_Color_Manual->isChecked());
    MM->Flip(Label_Background, Label_Fill_Background->isChecked());
}

// ---------------------------------------------------------------- iso-level steps

TAnimation_Isolevel_Frame::TAnimation_Isolevel_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* form = new QFormLayout(this);
    Minimum = Named_Float_Edit(this, "Minimum", 9);
    Maximum = Named_Float_Edit(this, "Maximum", 9);
    Increment = Named_Float_Edit(this, "Increment", 9);
    form->addRow(Named<TLabel>(this, "Minimum_Prompt", "Minimum:"), Minimum);
    form->addRow(Named<TLabel>(this, "Maximum_Prompt", "Maximum:"), Maximum);
    form->addRow(Named<TLabel>(this, "Increment_Prompt", "Increment:"), Increment);
    // The group box is also the parent that makes the two order buttons exclude each other.
    auto* order = Group(this, "Order_Group", "Order");
    auto* o = new QVBoxLayout(order);
    Min_To_Max = Named<TRadioButton>(order, "Min_To_Max", "Minimum -> Maximum");
    Max_To_Min = Named<TRadioButton>(order, "Max_To_Min", "Maximum -> Minimum");
    o->addWidget(Min_To_Max);
    o->addWidget(Max_To_Min);
    form->addRow(order);
    Total_Frames = Named<TEdit>(this, "Total_Frames");
    // This box only shows a computed result; it is not bound to a setting and cannot be edited.
    Total_Frames->setReadOnly(true);
    Total_Frames->setEnabled(false);
    form->addRow(Named<TLabel>(this, "Total_Frames_Prompt", "Frames:"), Total_Frames);
    // textChanged also fires when code sets the text, so the count follows both typing and the
    // values loaded by Process.
    for (TESBPosFloatEdit* e : {Minimum, Maximum, Increment})
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateFrames(); });
}

void TAnimation_Isolevel_Frame::Process()
{
    const std::string s = "ZB3D_ISO_ANIMATION";
    MM->Real(s, "MINIMUM", Minimum, 9);
    MM->Real(s, "MAXIMUM", Maximum, 9);
    MM->Real(s, "INCREMENT", Increment, 9);
    MM->BChoice(s, "ORDER", Min_To_Max, Max_To_Min);
    // Still needed after the bindings: a loaded text equal to the one already in the box sends no
    // textChanged, and the count would then stay empty or old.
    UpdateFrames();
}

// Recomputes the count from what the three boxes hold now, so it also sees half-typed numbers. The
// order is not passed on, because stepping up or down through the same range gives the same number
// of frames.
void TAnimation_Isolevel_Frame::UpdateFrames()
{
    Total_Frames->setText(QString::number(
        Animation_Frames::Isolevel_Frame_Count(Minimum->AsFloat(), Maximum->AsFloat(), Increment->AsFloat())));
}

// ---------------------------------------------------------------- 3D scene animation input

TAnimate_3D_Frame::TAnimate_3D_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* v = new QVBoxLayout(this);
    auto* file = new QFormLayout;
    Input_File = Named<TVNFileEdit>(this, "Input_File");
    file->addRow(Named<TLabel>(this, "Input_File_Prompt", "Zembra3D File:"), Input_File);
    v->addLayout(file);
    // Simple and Advanced share this panel so that they exclude each other without touching the
    // focal point pair, which has its own group box.
    auto* mode = Named<TPanel>(this, "Mode_Panel");
    auto* m = new QGridLayout(mode);
    Simple = Named<TRadioButton>(mode, "Simple",
                                 "Simple: Use parameters (Direction, Inclination, etc.) defined within Output Options menu.");
    Advanced = Named<TRadioButton>(mode, "Advanced", "Advanced: Use parameters defined within DataSheet.");
    Simple_Frames_Prompt = Named<TLabel>(mode, "Simple_Frames_Prompt", "Frames:");
    Transitions = Named<TElSpinEdit>(mode, "Transitions");
    m->addWidget(Simple, 0, 0, 1, 2);
    m->addWidget(Simple_Frames_Prompt, 1, 0);
    m->addWidget(Transitions, 1, 1);
    m->addWidget(Advanced, 2, 0, 1, 2);
    Columns_Title = Named<TLabel>(mode, "Columns_Title", "Data Columns");
    m->addWidget(Columns_Title, 3, 0, 1, 2);
    const char* const prompts[] = {"Direction_Prompt", "Inclination_Prompt", "Zoom_Prompt", "Frames_Prompt"};
    const char* const captions[] = {"Direction:", "Inclination:", "Zoom:", "Frames:"};
    const char* const boxes[] = {"Direction_Column", "Inclination_Column", "Zoom_Column", "Frames_Column"};
    // One index ties together the prompt, caption and box here, the keys in Process and the names
    // in UpdateDataCols, so all these lists must keep the same order. Grid rows 0 to 3 are taken,
    // so Direction (0) lands on row 4 and Frames (3) on row 7.
    for (std::size_t i = 0; i < 4; ++i) {
        Column_Prompts[i] = Named<TLabel>(mode, prompts[i], captions[i]);
        Columns[i] = Named<TComboBox>(mode, boxes[i]);
        m->addWidget(Column_Prompts[i], static_cast<int>(i) + 4, 0);
        m->addWidget(Columns[i], static_cast<int>(i) + 4, 1);
    }
    v->addWidget(mode);
    auto* focal = Group(this, "Focal_Group", "Animation Focal Point (Rotation and Zoom Center)");
    auto* f = new QGridLayout(focal);
    Focal_Specified = Named<TRadioButton>(focal, "Focal_Specified", "Specified XYZ");
    Focal_Automatic = Named<TRadioButton>(focal, "Focal_Automatic", "Automatic Center");
    // Automatic comes first so that the coordinate boxes follow directly under Specified: X on row
    // 2, Y on row 3, Z on row 4.
    f->addWidget(Focal_Automatic, 0, 0, 1, 2);
    f->addWidget(Focal_Specified, 1, 0, 1, 2);
    const char* const focal_prompts[] = {"Focal_X_Prompt", "Focal_Y_Prompt", "Focal_Z_Prompt"};
    const char* const focal_captions[] = {"X:", "Y:", "Z:"};
    const char* const focal_edits[] = {"Focal_X", "Focal_Y", "Focal_Z"};
    for (std::size_t i = 0; i < 3; ++i) {
        Focal_Prompts[i] = Named<TLabel>(focal, focal_prompts[i], focal_captions[i]);
        Focal[i] = Named_Float_Edit(focal, focal_edits[i], 6);
        f->addWidget(Focal_Prompts[i], static_cast<int>(i) + 2, 0);
        f->addWidget(Focal[i], static_cast<int>(i) + 2, 1);
    }
    v->addWidget(focal);
    v->addStretch(1);
    // All four buttons are connected, since the button that is cleared by a click on its partner
    // sends no clicked signal.
    for (TRadioButton* r : {Simple, Advanced, Focal_Specified, Focal_Automatic})
        connect(r, &QRadioButton::clicked, this, [this] { Update_Frame(); });
}

void TAnimate_3D_Frame::Process()
{
    const std::string s = "ANIMATE_3D";
    MM->InFile(s, "FILE_NAME", Input_File, "Zembra 3D (*.Vn3D)|*.Vn3D", "Zembra3D File");
    MM->BChoice(s, "SIMPLE", Simple, Advanced);
    MM->IntSpin(s, "TRANSITIONS", Transitions, 0, 9999, 1);
    const char* const keys[] = {"DIRECTION_COLUMN", "INCLINATION_COLUMN", "ZOOM_COLUMN", "FRAMES_COLUMN"};
    // The columns are bound even in Simple mode, so they are ready when the user changes to
    // Advanced.
    for (std::size_t i = 0; i < 4; ++i) MM->Column(s, keys[i], Columns[i], SuperGrid);
    MM->BChoice(s, "FOCAL_POINT_SPECIFIED", Focal_Specified, Focal_Automatic);
    const char* const focal[] = {"FOCAL_POINT_X", "FOCAL_POINT_Y", "FOCAL_POINT_Z"};
    for (std::size_t i = 0; i < 3; ++i) MM->Real(s, focal[i], Focal[i], 6);
    // Setting the radio buttons from code sends no clicked signal, so the availability has to be
    // brought in line here.
    Update_Frame();
}

void TAnimate_3D_Frame::UpdateDataCols()
{
    const char* const names[] = {"Direction", "Inclination", "Zoom", "Frames"};
    // Each box gets just its own name, in the order of the keys in Process, whichever mode is
    // selected.
    for (std::size_t i = 0; i < 4; ++i) LoadColumnData(Columns[i], {names[i]});
}

// The focal point choice and the mode are independent, so each drives only its own controls:
// Specified the coordinates, Simple the frame count, Advanced the four columns.
void TAnimate_3D_Frame::Update_Frame()
{
    if (!MM) return;
    const bool specified = Focal_Specified->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        MM->Flip(Focal_Prompts[i], specified);
        MM->Flip(Focal[i], specified);
    }
    MM->Flip(Simple_Frames_Prompt, Simple->isChecked());
    MM->Flip(Transitions, Simple->isChecked());
    // Read from its own button instead of negating Simple, so if neither is checked both sets of
    // controls are off.
    const bool advanced = Advanced->isChecked();
    MM->Flip(Columns_Title, advanced);
    for (std::size_t i = 0; i < 4; ++i) {
        MM->Flip(Column_Prompts[i], advanced);
        MM->Flip(Columns[i], advanced);
    }
}

// Ties each frame id to a class name and a function that builds the frame on a given owner. No
// widget is created here; that happens when such a function is called.
void Register_Animation_Frames()
{
    Register_Frame_Class(F_Animation_Options, "TAnimation_Options_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TAnimation_Options_Frame(Owner); });
    Register_Frame_Class(F_Animation_Isolevel, "TAnimation_Isolevel_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TAnimation_Isolevel_Frame(Owner); });
    Register_Frame_Class(F_Animate_3D, "TAnimate_3D_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TAnimate_3D_Frame(Owner); });
    // The rotation page is registered through a function of its own, so this one call covers all
    // four frames.
    Register_Animation_Rotation_Frame();
}
