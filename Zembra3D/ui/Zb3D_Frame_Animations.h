#pragma once
// The viewer's animations: the Animations pull-down (iso-level sweeps, morphs, reveals and the
// rotation of the view), the iso-level sweep TIsoAnimation and the rotation runs. Each frame is
// drawn in the viewer's panel, captured from its frame buffer and saved into the shared
// animation frame store; at the end the frames become a video, also after an abort or an
// error. The options of each animation are edited in its command's options window (66
// iso-level, 68 reveal, 69 rotation) and the animation runs only when the user confirms it.

#include "Zembra3D/View_Geometry.h"
#include "core/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QWidget;
class T3DIsoSurface;
class TZb3DFrm;

inline constexpr int Iso_Animation_Command = 66;
inline constexpr int Reveal_Animation_Command = 68;
inline constexpr int Rotation_Animation_Command = 69;

// The options window of an animation command: true when the user confirmed it. The program's
// own opens the launcher of the command (modal in the catalogue, so it answers the user's OK).
std::function<bool(int Command, QWidget* Parent)>& Animation_Options_Window();

// Draws the scene into the panel and captures it: false when it could not be drawn; Bitmap is
// left empty when nothing could be captured.
bool Draw_And_Capture_Scene(TZb3DFrm& Frame, std::unique_ptr<QImage>& Bitmap);
// A captured picture saved as the command's next frame, in 24 bits and without a caption.
void Save_Captured_Frame(int Command, const QImage& Bitmap);

// Draws the scene, captures it and saves it as the next frame of the command; a scene that
// could not be drawn or captured saves nothing. A failure to save raises with ": Unable to
// create the animation frame." appended.
void Save_Viewer_Animation_Frame(TZb3DFrm& Frame, int Command);

class TIsoAnimation {
public:
    // The range and order of ZB3D_ISO_ANIMATION; descending swaps the ends and negates the step.
    TIsoAnimation(TZb3DFrm& Frame, T3DIsoSurface& Surface);
    // False at once for a range that does not run in the order's sense, and after an abort.
    // The frames made become a video in every case, and the item gets its level back.
    bool ProcessAnimationIso();

    TZb3DFrm& ZB3D;
    T3DIsoSurface& Iso;
    bool Ascending = true;
    double StartVal = 0, EndVal = 0, Increment = 0;
};

// One run of a rotation: Frames frames about Axis, turning by Degrees after each.
struct TRotation_Run {
    int Frames = 0;
    TVector3 Axis{0, 0, 0};
    double Degrees = 0;
};
// The runs of a pre-defined view (ANIMATOR CANNED_VIEW) with the tilt from the horizontal;
// none for a view outside 0 .. 5.
std::vector<TRotation_Run> Canned_View_Runs(int Canned_View, int Tilt);
// The frame count the standby announces: from ROTATION_TYPE, CANNED_VIEW,
// ROTATION_TILT_FROM_HORIZONTAL and NUMBER_OF_FRAMES.
int Rotation_Frame_Count();

// Lets the rotation page's "Preview" show its axis in the viewer whose rotation options are open.
// Called once by the viewer's install.
void Install_Animation_Axis_Preview();
// Angle := Angle x the rotation by Degrees about the normalised axis.
void Rotate_View_Angle(TMatrix44& Angle, const TVector3& Axis, double Degrees);
