/*
 * Builds the page of rotation settings, loads and saves its values, and converts between an axis
 * vector and its compass direction and dip. The constructor only makes the controls and wires
 * their handlers; Process then fills them from the ANIMATOR keys and Save writes them back.
 * Rotation_Type and Canned_View carry the two choices between those calls, while the other
 * settings live in their controls. The vector is what gets stored for a custom axis: direction and
 * dip are derived from it, and an edit on either side rewrites the other while Update_Num blocks
 * the echo.
 */
#include "Frames/ui/Animation_Rotation_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Animation_Frames_Registration.h"
#include "Frames/ui/Animation_Option_Frames.h"
#include "Frames/ui/Frame_Controls.h"
#include "database/IniSelectionForm.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* Animator = "ANIMATOR";
// Multiplying degrees by Rad gives radians; dividing radians by Rad gives degrees.
constexpr double Rad = std::numbers::pi / 180;

// The index is the CANNED_VIEW value, so the order must agree with Descriptions and with the radio
// buttons. Qt shows the doubled ampersand as one and would take a single one for a shortcut mark.
const char* const Rotation_Captions[] = {"Tilt South End && Rotate Clockwise", "Tilt South End && Rotate Counterclockwise",
                                         "Oblique Clockwise Rotation", "Oblique Counterclockwise Rotation"};

const char* const Descriptions[] = {
    "Start with a horizontal plan view, tilt the south end %1\u00b0 toward the viewer, then rotate 360\u00b0 clockwise "
    "about the vertical axis.",
    "Start with a horizontal plan view, tilt the south end %1\u00b0 toward the viewer, then rotate 360\u00b0 "
    "counterclockwise about the vertical axis.",
    "Start with the south end already tilted %1\u00b0 from horizontal toward the viewer, then rotate 360\u00b0 "
    "clockwise about the vertical axis.",
    "Start with the south end already tilted %1\u00b0 from horizontal toward the viewer, then rotate 360\u00b0 "
    "counterclockwise about the vertical axis."};

// A suffix after the control on one row.
QHBoxLayout* With_Suffix(QWidget* Control, const char* Suffix)
{
    // The suffix label takes Control's parent, so Control needs its parent before the call. The
    // returned layout has no owner until the caller adds it to another layout.
    auto* line = new QHBoxLayout;
    line->addWidget(Control);
    line->addWidget(new QLabel(Suffix, Control->parentWidget()));
    line->addStretch(1);
    return line;
}

}  // namespace

// The cosine of the dip is the horizontal share of the vector, which the direction splits into
// east and north. Direction 90, dip 0 gives (1, 0, 0) up to rounding; direction 0, dip 30 gives
// about (0, 0.866, 0.5).
std::array<double, 3> Direction_Dip_To_Vector(double Direction, double Dip)
{
    const double d = Direction * Rad;
    const double p = Dip * Rad;
    return {std::sin(d) * std::cos(p), std::cos(d) * std::cos(p), std::sin(p)};
}

bool Vector_To_Direction_Dip(double X, double Y, double Z, TDirection_Dip& Result)
{
    const double length = std::sqrt(X * X + Y * Y + Z * Z);
    // An infinite or NaN component makes the length non-finite, so it is refused here together
    // with the zero vector, before the division.
    if (length == 0 || !std::isfinite(length)) return false;
    TDirection_Dip r;
    // Rounding may push the ratio slightly past 1, where asin would return NaN; the clamp prevents
    // that.
    r.Dip = std::asin(std::clamp(Z / length, -1.0, 1.0)) / Rad;
    // The horizontal length. For a nearly vertical vector the difference can round below zero,
    // hence the floor of 0 before the root.
    const double h = std::sqrt(std::max(0.0, length * length - Z * Z));
    if (h == 0) {
        // A vertical vector has no compass direction; north is used.
        r.Direction = 0;
    } else if (X != 0) {
        // asin yields only -90 to 90, so the southern half is mirrored and negative angles move up
        // a full turn. (1, -1, 0) gives 45, then 180 - 45 = 135; (-1, 1, 0) gives -45, then 315.
        r.Direction = std::asin(std::clamp(X / h, -1.0, 1.0)) / Rad;
        if (Y < 0) r.Direction = 180 - r.Direction;
        if (r.Direction < 0) r.Direction += 360;
        // A tiny negative angle plus 360 can round to exactly 360, which the range [0, 360)
        // excludes.
        if (r.Direction >= 360) r.Direction -= 360;
    } else {
        r.Direction = Y >= 0 ? 0 : 180;
    }
    Result = r;
    return true;
}

TAnimation_Rotation_Frame::TAnimation_Rotation_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Rotation_PC = Named<TElPageControl>(this, "Rotation_PC");
    Rotation_PC->setTabPosition(QTabWidget::West);
    Predefined_Sheet = new TElTabSheet(Rotation_PC, "Pre-Defined");
    Predefined_Sheet->setObjectName("Predefined_Sheet");
    Predefined_Sheet->SetImageIndex(Tab_Image_Radio_Off);
    Custom_Sheet = new TElTabSheet(Rotation_PC, "Custom");
    Custom_Sheet->setObjectName("Custom_Sheet");
    Custom_Sheet->SetImageIndex(Tab_Image_Radio_Off);
    Rotation_PC->Tab_Bar()->On_Press = [this](int X, int Y) { Rotation_Page_Control_OnMouseDown(X, Y); };
    layout->addWidget(Rotation_PC);

    {
        auto* v = new QVBoxLayout(Predefined_Sheet);
        auto* grid = new QGridLayout;
        const char* const radios[] = {"Rotation_01", "Rotation_02", "Rotation_03", "Rotation_04"};
        const char* const images[] = {"Image1", "Image2", "Image3", "Image4"};
        for (std::size_t i = 0; i < 4; ++i) {
            Rotations[i] = Named<TRadioButton>(Predefined_Sheet, radios[i], Rotation_Captions[i]);
            Images[i] = Named<QLabel>(Predefined_Sheet, images[i]);
            const int column = static_cast<int>(i);
            grid->addWidget(Images[i], 0, column);
            grid->addWidget(Rotations[i], 1, column);
            // clicked is not emitted by setChecked, so restoring the button in Process does not
            // come through here; Process calls Update_Frame itself.
            connect(Rotations[i], &QRadioButton::clicked, this, [this] { Update_Frame(); });
        }
        v->addLayout(grid);
        auto* tilt = new QHBoxLayout;
        tilt->addWidget(new QLabel("Tilt from Horizontal", Predefined_Sheet));
        Tilt = Named_Spin(Predefined_Sheet, "Tilt", 0, 90);
        tilt->addLayout(With_Suffix(Tilt, "Degrees"));
        Tilt_Help = Named<QToolButton>(Predefined_Sheet, "Tilt_Help", "?");
        Tilt_Help->setToolTip("Predefined-rotation tilt help.");
        Tilt_Help->setPopupMode(QToolButton::InstantPopup);
        tilt->addWidget(Tilt_Help);
        v->addLayout(tilt);
        Description = Named<TLabel>(Predefined_Sheet, "Description");
        Description->setWordWrap(true);
        v->addWidget(Description);
        Tilt->OnChange = [this](QWidget*) { Update_Description(); };
    }
    {
        auto* form = new QFormLayout(Custom_Sheet);
        auto* vector = Named<TGroupBox>(Custom_Sheet, "Vector_Group");
        vector->setTitle("Vector from Origin (0,0,0)");
        auto* vf = new QFormLayout(vector);
        X_Vector = Named_Float_Edit(vector, "X_Vector", 6);
        Y_Vector = Named_Float_Edit(vector, "Y_Vector", 6);
        Z_Vector = Named_Float_Edit(vector, "Z_Vector", 6);
        vf->addRow("X:", X_Vector);
        vf->addRow("Y:", Y_Vector);
        vf->addRow("Z:", Z_Vector);
        form->addRow(vector);
        auto* angles = Named<TGroupBox>(Custom_Sheet, "Direction_Dip_Group");
        angles->setTitle("Direction && Dip from Horizontal");
        auto* af = new QFormLayout(angles);
        Direction = Named_Spin(angles, "Direction", 0, 360);
        Direction->setToolTip("North = 0 degrees.");
        Dip = Named_Spin(angles, "Dip", -90, 90);
        Dip->setToolTip("Down = -90 degrees \nHorizontal = 0 degrees\nUp = 90 degrees.");
        af->addRow("Direction:", Direction);
        af->addRow("Dip:", Dip);
        form->addRow(angles);
        Preview = Named<QPushButton>(Custom_Sheet, "Preview", "Preview");
        Preview->setToolTip("Displays a purple line representing the axis.");
        form->addRow(Preview);
        Number_Of_Frames = Named_Spin(Custom_Sheet, "Number_Of_Frames", 0, 99999);
        form->addRow("Number of Frames:", Number_Of_Frames);
        Degrees_Per_Frame = Named_Float_Edit(Custom_Sheet, "Degrees_Per_Frame", 6);
        Degrees_Per_Frame->setToolTip("Using Right-Hand Rule");
        form->addRow("Degrees Per Frame:", Degrees_Per_Frame);
        for (TESBPosFloatEdit* e : {X_Vector, Y_Vector, Z_Vector}) e->OnChange = [this](QWidget*) { Change_Vector(); };
        Direction->OnChange = [this](QWidget*) { Direction_Or_Dip_OnChange(); };
        Dip->OnChange = [this](QWidget*) { Direction_Or_Dip_OnChange(); };
        connect(Preview, &QPushButton::clicked, this, [this] { Preview_ButtonClick(); });
    }
    auto* magnification = new QHBoxLayout;
    magnification->addWidget(new QLabel("Magnification", this));
    Magnification = Named_Spin(this, "Magnification", 0, 100000);
    magnification->addLayout(With_Suffix(Magnification, "%"));
    layout->addLayout(magnification);
    layout->addStretch(1);
}

void TAnimation_Rotation_Frame::Process()
{
    for (std::size_t i = 0; i < 4; ++i)
        Show_Animated_Gif("ANIMATED_GIF_00" + std::to_string(i + 1), Images[i], 100);
    // Held until all three components are in. Otherwise a change handler could derive angles from
    // a half-loaded vector, and those angles would then overwrite the components.
    Update_Num = true;
    Rotation_Type = Read_Opt_Int(Animator, "ROTATION_TYPE", 0);
    Canned_View = Read_Opt_Int(Animator, "CANNED_VIEW", 0);
    X_Vector->SetAsFloat(Read_Opt_Float(Animator, "X_VECTOR", 0));
    Y_Vector->SetAsFloat(Read_Opt_Float(Animator, "Y_VECTOR", 0));
    Z_Vector->SetAsFloat(Read_Opt_Float(Animator, "Z_VECTOR", 0));
    Number_Of_Frames->SetValue(Read_Opt_Int(Animator, "NUMBER_OF_FRAMES", 0));
    Degrees_Per_Frame->SetAsFloat(Read_Opt_Float(Animator, "DEGREES_PER_FRAME", 0));
    Magnification->SetValue(Read_Opt_Int(Animator, "ROTATION_MAGNIFICATION", 0));
    Update_Num = false;
    // Derives direction and dip once from the complete vector. With a zero vector the two angle
    // boxes stay as they are.
    Change_Vector();
    // Older files kept the tilt from the vertical.
    const bool from_horizontal =
        Project && Project->Ini() && Project->Ini()->ValueExists(Animator, "ROTATION_TILT_FROM_HORIZONTAL");
    // Both defaults mean the same tilt: 15 from the horizontal, or 90 - 75 = 15. An older value of
    // 60 from the vertical is shown as 30.
    Tilt->SetValue(from_horizontal ? Read_Opt_Int(Animator, "ROTATION_TILT_FROM_HORIZONTAL", 15)
                                   : 90 - Read_Opt_Int(Animator, "ROTATION_TILT", 75));
    // A stored number outside 0 to 3 checks no button here. Update_Frame leaves Canned_View alone
    // when none is checked, so Save can write the number back unchanged.
    if (Canned_View >= 0 && Canned_View < 4) Rotations[static_cast<std::size_t>(Canned_View)]->setChecked(true);
    if (Rotation_Type == 0 || Rotation_Type == 1) {
        Activate_Radio_Tab(Rotation_PC, Rotation_Type == 1 ? Custom_Sheet : Predefined_Sheet);
    } else {
        // For another stored type neither tab is marked. The first page is merely shown, and
        // Rotation_Type keeps its value.
        Set_Tab_Radio(Predefined_Sheet, false);
        Set_Tab_Radio(Custom_Sheet, false);
        Rotation_PC->SetActivePage(Predefined_Sheet);
    }
    Build_Help_Popup(Tilt_Help, {{"Tilting Examples", "Tilting_Angles_1.mp4"}});
    Update_Frame();
}

void TAnimation_Rotation_Frame::Save()
{
    TBase_Frame::Save();
    // Brings text still being typed into the tilt's value before it is read below.
    Tilt->Apply_Typed();
    Write_Opt_Int(Kvcl_List, Animator, "ROTATION_TYPE", Rotation_Type);
    Write_Opt_Int(Kvcl_List, Animator, "CANNED_VIEW", Canned_View);
    Write_Opt_Variant(Kvcl_List, Animator, "X_VECTOR", X_Vector->AsFloat());
    Write_Opt_Variant(Kvcl_List, Animator, "Y_VECTOR", Y_Vector->AsFloat());
    Write_Opt_Variant(Kvcl_List, Animator, "Z_VECTOR", Z_Vector->AsFloat());
    Write_Opt_Int(Kvcl_List, Animator, "NUMBER_OF_FRAMES", Number_Of_Frames->Value());
    Write_Opt_Variant(Kvcl_List, Animator, "DEGREES_PER_FRAME", Degrees_Per_Frame->AsFloat());
    Write_Opt_Int(Kvcl_List, Animator, "ROTATION_MAGNIFICATION", Magnification->Value());
    // Once this key exists Process takes the tilt from it and no longer looks at ROTATION_TILT.
    Write_Opt_Single(Kvcl_List, Animator, "ROTATION_TILT_FROM_HORIZONTAL", static_cast<float>(Tilt->Value()));
}

void TAnimation_Rotation_Frame::Update_Frame()
{
    for (std::size_t i = 0; i < 4; ++i)
        if (Rotations[i]->isChecked()) Canned_View = static_cast<int>(i);
    Update_Description();
}

void TAnimation_Rotation_Frame::Update_Description()
{
    // Starts from the spin box's value and lets Parse replace it with the number in the text, so
    // the sentence can follow the typing.
    int tilt = Tilt->Value();
    Tilt->Parse(Tilt->Text(), tilt);
    const bool known = Canned_View >= 0 && Canned_View < 4;
    // The range test also protects the array index; an unknown view gets an empty description.
    Description->setText(known ? QString(Descriptions[Canned_View]).arg(tilt) : QString());
}

void TAnimation_Rotation_Frame::Rotation_Page_Control_OnMouseDown(int X, int Y)
{
    // The last argument is the ROTATION_TYPE number of the sheet, the same pairing Process uses to
    // restore the tab.
    Select_Radio_Tab_At(X, Y, Predefined_Sheet, Rotation_Type, 0);
    Select_Radio_Tab_At(X, Y, Custom_Sheet, Rotation_Type, 1);
}

void TAnimation_Rotation_Frame::Direction_Or_Dip_OnChange()
{
    // Set while Change_Vector or Process fills the boxes; without this return the two handlers
    // would keep answering each other.
    if (Update_Num) return;
    Update_Num = true;
    int d = Direction->Value();
    int p = Dip->Value();
    Direction->Parse(Direction->Text(), d);
    Dip->Parse(Dip->Text(), p);
    // The result has length 1, so a longer vector typed earlier loses its length as soon as an
    // angle is edited.
    const std::array<double, 3> v = Direction_Dip_To_Vector(d, p);
    X_Vector->SetAsFloat(v[0]);
    Y_Vector->SetAsFloat(v[1]);
    Z_Vector->SetAsFloat(v[2]);
    Update_Num = false;
}

void TAnimation_Rotation_Frame::Change_Vector()
{
    if (Update_Num) return;
    TDirection_Dip r;
    // Leaves before the guard is raised, so Update_Num cannot stay set after a vector without a
    // direction.
    if (!Vector_To_Direction_Dip(X_Vector->AsFloat(), Y_Vector->AsFloat(), Z_Vector->AsFloat(), r)) return;
    Update_Num = true;
    // The angles are whole degrees, and 359.6 rounds to 360, which the remainder turns into 0. The
    // guard keeps the rounding out of the vector: (1, 2, 0) shows direction 27 while its exact
    // direction is about 26.57.
    Direction->SetValue(static_cast<int>(std::lround(r.Direction)) % 360);
    Dip->SetValue(static_cast<int>(std::lround(r.Dip)));
    Update_Num = false;
}

// Returned by reference so that other code can install the previewer. It is empty until then, and
// all frames share it.
std::function<void(double X, double Y, double Z)>& Animation_Axis_Previewer()
{
    static std::function<void(double, double, double)> previewer;
    return previewer;
}

void TAnimation_Rotation_Frame::Preview_ButtonClick()
{
    // Without an installed previewer the button does nothing. The components are passed as
    // entered, not scaled to length 1.
    if (const auto& preview = Animation_Axis_Previewer())
        preview(X_Vector->AsFloat(), Y_Vector->AsFloat(), Z_Vector->AsFloat());
}

void Register_Animation_Rotation_Frame()
{
    // Must run before such a frame is requested, since TBase_Frame::Make_Frame finds the class
    // through the registry. The creator only constructs; Make_Frame then runs Initialize, which
    // calls Process.
    Register_Frame_Class(F_Animation_Rotation, "TAnimation_Rotation_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TAnimation_Rotation_Frame(Owner); });
}
