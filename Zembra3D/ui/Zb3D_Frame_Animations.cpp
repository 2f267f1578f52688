// The viewer's Animations pull-down, the iso-level sweep and the rotation of the view; every
// frame goes through the shared frame store and the video maker.

#include "Zembra3D/ui/Zb3D_Frame_Animations.h"

#include "Frames/ui/Animation_Frames_Registration.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Iso_Surface.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/ui/GLBitmap.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Reporting.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "commands/Animation_Frames.h"
#include "commands/Launch_Command.h"
#include "core/Cancellation.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>

namespace {

// Runs picture-by-picture animations of the open 3D viewer: the pull-down lists the checked
// models, an options window confirms the settings, and a loop then changes the iso-level or the
// view matrix, draws, captures and saves. Settings travel through the options store, so the window
// writes them and the run reads them back instead of taking arguments. Both loops hold back an
// exception until the viewer's state is restored and the saved frames have gone to the video step,
// then rethrow it. Pull-down entries carry just an index, which the handlers resolve against a
// freshly built model list.
constexpr const char* Iso_Section = "ZB3D_ISO_ANIMATION";
constexpr const char* Animator = "ANIMATOR";
constexpr const char* No_Models_Hint = "Disabled - No Models Available";

// Scope guard for the cursor. Qt keeps override cursors on a stack, so the destructor takes off
// the one pushed here, on a normal return as well as when an exception leaves the scope.
struct TStart_Cursor {
    explicit TStart_Cursor(Qt::CursorShape shape = Qt::BusyCursor) { QApplication::setOverrideCursor(shape); }
    ~TStart_Cursor() { QApplication::restoreOverrideCursor(); }
};

bool Launch_Animation_Options(int Command, QWidget* Parent)
{
    // The window only confirms the settings; the viewer runs the animation itself.
    return Launch_Command_On_Main_Datasheet(static_cast<unsigned>(Command), true, Parent, true, [] { return true; },
                                            true, "");
}

// The video file of the chosen format without its folder; empty for none and KMZ.
std::string Video_File_Name()
{
    // Stays null just for the values that leave through default, 0 and 3 among them, so the read
    // below has a real key whenever it is reached.
    const char* key = nullptr;
    switch (Read_Opt_Int(Animator, "VIDEO_FORMAT", 0)) {
    case 1: key = "AVI_FILE"; break;
    case 2: key = "GIF_FILE"; break;
    case 4: key = "MP4_FILE"; break;
    case 5: key = "WMV_FILE"; break;
    default: return "";
    }
    return std::filesystem::path(Read_Opt_Filename(Animator, key, "")).filename().string();
}

// Cut towards zero, so 15.9 gives 15. The announced frame count and the runs both take the tilt
// from here, so they work with the same whole number.
int Rotation_Tilt() { return static_cast<int>(std::trunc(Read_Opt_Float(Animator, "ROTATION_TILT_FROM_HORIZONTAL", 15))); }

// The frames saved so far, also after an abort or an error, become the video; the first
// failure is the one passed on.
void Finish_Video(std::exception_ptr& failure)
{
    // An error can arrive before the standby was shown, hence the test.
    if (Standby_Exists()) Standby_Close();
    try {
        Animation_Frames::Run_Animation_Compiler();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

// The viewer whose rotation options window is open: its "Preview" shows the axis there.
QPointer<TZb3DFrm>& Rotation_Options_Viewer()
{
    // A QPointer turns null by itself when the viewer is destroyed, so a later preview request
    // finds no viewer instead of a dangling pointer.
    static QPointer<TZb3DFrm> viewer;
    return viewer;
}

}  // namespace

void Install_Animation_Axis_Preview()
{
    // Captures nothing and looks the viewer up at each call, so a request with no rotation window
    // open does nothing. Straight up on the page, (0, 0, 1), arrives as {0, 1, 0}.
    Animation_Axis_Previewer() = [](double X, double Y, double Z) {
        // The page's vector is (east, north, up); the view's axes are (x, up, north).
        if (TZb3DFrm* viewer = Rotation_Options_Viewer()) viewer->PreviewAnimationAxis({X, Z, Y}, true);
    };
}

std::function<bool(int Command, QWidget* Parent)>& Animation_Options_Window()
{
    // Returned by reference, so assigning to it replaces the window; the launcher is the initial
    // value.
    static std::function<bool(int, QWidget*)> window = Launch_Animation_Options;
    return window;
}

bool Draw_And_Capture_Scene(TZb3DFrm& Frame, std::unique_ptr<QImage>& Bitmap)
{
    // Emptied first so that a failed draw cannot hand back the picture of an earlier call.
    Bitmap.reset();
    // The frame is drawn into the panel's own buffer, which the capture reads.
    if (Frame.OpenGL()->context()) Frame.OpenGL()->makeCurrent();
    if (!Frame.Draw()) return false;
    // Waiting events are handled between the draw and the capture, so handlers of the viewer may
    // run in the middle of an animation.
    QApplication::processEvents();
    Bitmap = Capture_Scene_Bitmap(Frame);
    return true;
}

void Save_Captured_Frame(int Command, const QImage& Bitmap)
{
    Animation_Frames::Set_Animation_Caption("");
    Animation_Frames::Save_Animation_Frame(Command, Bitmap.convertToFormat(QImage::Format_RGB888), nullptr);
}

void Save_Viewer_Animation_Frame(TZb3DFrm& Frame, int Command)
{
    try {
        std::unique_ptr<QImage> bitmap;
        if (!Draw_And_Capture_Scene(Frame, bitmap) || !bitmap) return;
        Save_Captured_Frame(Command, *bitmap);
    } catch (const std::exception& e) {
        throw Exception(std::string(e.what()) + ": Unable to create the animation frame.");
    }
}

// ---------------------------------------------------------------- iso-level sweep

TIsoAnimation::TIsoAnimation(TZb3DFrm& Frame, T3DIsoSurface& Surface) : ZB3D(Frame), Iso(Surface)
{
    Ascending = Read_Opt_Bool(Iso_Section, "ORDER", true);
    StartVal = Read_Opt_Float(Iso_Section, "MINIMUM", 0);
    EndVal = Read_Opt_Float(Iso_Section, "MAXIMUM", 0);
    Increment = Read_Opt_Float(Iso_Section, "INCREMENT", 0);
    // With MINIMUM 0, MAXIMUM 10 and INCREMENT 2, a descending sweep runs from 10 to 0 by -2.
    if (!Ascending) {
        std::swap(StartVal, EndVal);
        Increment = -Increment;
    }
}

bool TIsoAnimation::ProcessAnimationIso()
{
    // A zero step or equal ends are refused here, before the frame store is cleared and before the
    // surface is touched.
    const bool valid = Ascending ? Increment > 0 && EndVal > StartVal : Increment < 0 && StartVal > EndVal;
    if (!valid) return false;
    const double kept = Iso.IsoLevel();
    TStart_Cursor cursor;
    bool aborted = false;
    std::exception_ptr failure;
    try {
        Animation_Frames::Clear_Animation_Frames();
        Iso.SetIsoLevel(StartVal);
        Iso.UpdateGridColors();
        Save_Viewer_Animation_Frame(ZB3D, Iso_Animation_Command);
        const int n = Animation_Frames::Isolevel_Frame_Count(StartVal, EndVal, Increment);
        Clear_Global_Abort();
        Standby_Show("Creating Iso-Level Animation - " + std::to_string(n) + " Frames", true);
        // Counted by steps as well as by the store: a frame that cannot be drawn saves no file,
        // and the level, clamped at the end, would never move the store's counter on.
        for (int step = 1; step < n && Animation_Frames::Frame_Counter() <= n; ++step) {
            const double next = Iso.IsoLevel() + Increment;
            // The last step may overshoot and is cut to the end: from 8 by 4 towards 10, min(12,
            // 10) gives 10. Descending needs max for the same reason.
            Iso.SetIsoLevel(Ascending ? std::min(next, EndVal) : std::max(next, EndVal));
            Iso.UpdateGridColors();
            Save_Viewer_Animation_Frame(ZB3D, Iso_Animation_Command);
            Standby_Progress(Animation_Frames::Frame_Counter() - 1, n);
            // Asked after the save, so the frame just made still belongs to the video.
            if (Standby_Check_Abort()) {
                aborted = true;
                break;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after a full run, an abort and an error alike, because the catch above holds the
    // error back until the level is restored.
    Iso.SetIsoLevel(kept);
    Iso.ResetTriangles();
    Finish_Video(failure);
    // The abort flag is global; left set, it could stop the next command that checks it.
    if (aborted) Clear_Global_Abort();
    if (failure) std::rethrow_exception(failure);
    return !aborted;
}

// ---------------------------------------------------------------- rotation

std::vector<TRotation_Run> Canned_View_Runs(int Canned_View, int Tilt)
{
    // Axes in the view's order (x, up, north). Their lengths differ from 1, which does no harm
    // because the rotation normalises the axis.
    const TVector3 east{1, 0, 0}, up{0, 0.5, 0}, oblique{0, -0.91, 0.42};
    switch (Canned_View) {
    // Views 0 and 1 lean the view first and then make the full turn. At a tilt of 15 that is 75 +
    // 360 = 435 frames, the 450 - 15 of Rotation_Frame_Count; change both together.
    case 0: return {{90 - Tilt, east, 1}, {360, up, 1}};
    case 1: return {{90 - Tilt, east, 1}, {360, up, -1}};
    case 2: return {{360, up, 1}};
    case 3: return {{360, up, -1}};
    case 4: return {{360, oblique, -1}};
    case 5: return {{360, oblique, 1}};
    default: return {};
    }
}

int Rotation_Frame_Count()
{
    switch (Read_Opt_Int(Animator, "ROTATION_TYPE", 0)) {
    case 0: return Read_Opt_Int(Animator, "CANNED_VIEW", 0) > 1 ? 360 : 450 - Rotation_Tilt();
    case 1: return Read_Opt_Int(Animator, "NUMBER_OF_FRAMES", 0);
    default: return 0;
    }
}

void Rotate_View_Angle(TMatrix44& Angle, const TVector3& Axis, double Degrees)
{
    TMatrix44 R;
    Axis_Rotation_Matrix(R, Axis, Degrees);
    Matrix44_Multiply(Angle, R, Angle);
}

// ---------------------------------------------------------------- the frame's entries

void TZb3DFrm::Build_Animation_Commands()
{
    Animations_Pulldown = new QMenu(this);
    Add_Tool("Animations", "", Animations_Pulldown);
    connect(Animations_Pulldown, &QMenu::aboutToShow, this, [this] { Animations_Pulldown_OnPopup(); });
    Animations_Pulldown_OnPopup();
}

void TZb3DFrm::Animations_Pulldown_OnPopup()
{
    // Rebuilt at each opening, so that the entries follow the items checked in the tree at that
    // moment.
    Animations_Pulldown->clear();
    // Kind and Run must belong together: the handler lists the models of its own fixed kind again,
    // and index i names the same model only if that kind is the one listed here.
    struct TGroup {
        const char* Caption;
        int Image, Kind;
        void (TZb3DFrm::*Run)(int);
    };
    const TGroup groups[] = {{"Isolevels", 51, 0, &TZb3DFrm::Animation_Isolevels},
                             {"Morph", 54, 1, &TZb3DFrm::Animation_Morph},
                             {"Reveal", 53, 2, &TZb3DFrm::Animation_Reveal}};
    for (const TGroup& g : groups) {
        QMenu* sub = Animations_Pulldown->addMenu(g.Caption);
        sub->menuAction()->setProperty("ImageIndex", g.Image);
        const std::vector<TAnimation_Model> models = List_Animation_Models(g.Kind);
        for (int i = 0; i < static_cast<int>(models.size()); ++i) {
            QAction* a = sub->addAction(QString::fromStdString(models[i].Caption));
            a->setData(i);
            // Copied out because g refers to a local array that is gone by the time the action is
            // triggered.
            const auto run = g.Run;
            connect(a, &QAction::triggered, this, [this, run, i] { Reporting([&] { (this->*run)(i); }); });
        }
        if (models.empty()) {
            sub->setEnabled(false);
            sub->menuAction()->setToolTip(No_Models_Hint);
            sub->menuAction()->setStatusTip(No_Models_Hint);
        }
    }
    QAction* rotate = Animations_Pulldown->addAction("Rotate ...");
    rotate->setProperty("ImageIndex", 52);
    connect(rotate, &QAction::triggered, this, [this] { Reporting([this] { Animation_Rotate(); }); });
}

std::vector<TZb3DFrm::TAnimation_Model> TZb3DFrm::List_Animation_Models(int Kind) const
{
    std::vector<TAnimation_Model> found;
    std::vector<TScene_Tree_Node*> stack;
    for (TScene_Tree_Node* c = Data_Node()->FirstChild(); c; c = c->NextSibling()) stack.push_back(c);
    // Reversed so that the first sibling is popped first, which gives the order of the tree. For A
    // with children A1 and A2, followed by B, the result is A, A1, A2, B.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        TScene_Tree_Node* n = stack.back();
        stack.pop_back();
        T3DBase* item = n->Item();
        const bool solid = dynamic_cast<T3DSolidModel*>(item) != nullptr;
        const bool morph = dynamic_cast<TMorph_State*>(item) != nullptr;
        const bool iso = dynamic_cast<T3DIsoSurface*>(item) != nullptr;
        // A morph is offered under kind 1 alone, even if it is also an iso-surface or a solid. An
        // item that is both iso-surface and solid appears under kinds 0 and 2.
        const bool wanted = Kind == 0 ? iso && !morph : Kind == 1 ? morph : Kind == 2 && solid && !morph;
        // An unchecked node is left out by itself; its children are still visited and judged by
        // their own check marks.
        if (n->Checked() && item && wanted) found.push_back({n->Text(), item, n});
        std::vector<TScene_Tree_Node*> children;
        for (TScene_Tree_Node* c = n->FirstChild(); c; c = c->NextSibling()) children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return found;
}

void TZb3DFrm::Animation_Isolevels(int Tag)
{
    // Listed afresh, so the tree may have changed since the menu was filled; an index past the end
    // is dropped quietly.
    const std::vector<TAnimation_Model> models = List_Animation_Models(0);
    if (Tag < 0 || Tag >= static_cast<int>(models.size())) return;
    auto* iso = dynamic_cast<T3DIsoSurface*>(models[Tag].Item);
    if (!iso) return;
    // The item's data range as the window's proposal.
    Write_Opt_Double(nullptr, Iso_Section, "MINIMUM", iso->GMin);
    Write_Opt_Double(nullptr, Iso_Section, "MAXIMUM", iso->GMax);
    // Twenty-four steps across the range: GMin 0 and GMax 48 propose 2. TIsoAnimation reads the
    // three values back after the window has been confirmed.
    Write_Opt_Double(nullptr, Iso_Section, "INCREMENT", (iso->GMax - iso->GMin) / 24);
    if (!Animation_Options_Window()(Iso_Animation_Command, this)) return;
    bool done = false;
    try {
        TIsoAnimation animation(*this, *iso);
        done = animation.ProcessAnimationIso();
    } catch (...) {
        Invalidate();
        throw;
    }
    if (!done) Devavu_Error_Or_Log("The Isolevel animation failed.");
    Invalidate();
}

void TZb3DFrm::Animation_Morph(int Tag)
{
    const std::vector<TAnimation_Model> models = List_Animation_Models(1);
    if (Tag < 0 || Tag >= static_cast<int>(models.size())) return;
    // The morph runs from its own options dialog.
    Open_Item_Dialog(*this, models[Tag].Node);
}

void TZb3DFrm::Animation_Reveal(int Tag)
{
    const std::vector<TAnimation_Model> models = List_Animation_Models(2);
    if (Tag < 0 || Tag >= static_cast<int>(models.size())) return;
    throw Exception("The reveal animation is not built yet");
}

void TZb3DFrm::Animation_Rotate()
{
    const TMatrix44 kept = Angle;
    bool confirmed = false;
    {
        Rotation_Options_Viewer() = this;
        // The axis shows only while the options are edited: it is neither left in the view nor
        // drawn into the frames.
        struct TPreview_End {
            TZb3DFrm& Frame;
            ~TPreview_End()
            {
                // Unregistered before the axis is hidden, so a late preview request finds no
                // viewer. This runs when the window returns or throws, ahead of the first frame.
                Rotation_Options_Viewer() = nullptr;
                if (Frame.AniAxisPreview) Frame.PreviewAnimationAxis({0, 0, 0}, false);
            }
        } end{*this};
        confirmed = Animation_Options_Window()(Rotation_Animation_Command, this);
    }
    if (!confirmed) return;
    TStart_Cursor cursor;
    std::exception_ptr failure;
    bool aborted = false;
    try {
        Animation_Frames::Clear_Animation_Frames();
        // Feeds the standby text and the progress; the loops below are driven by the runs
        // themselves.
        const int total = Rotation_Frame_Count();
        Clear_Global_Abort();
        Standby_Show("Creating Animation - " + Video_File_Name() + " - " + std::to_string(total) + " Frames", true);
        // Stays empty for an unknown view or rotation type; no frame is saved then, but the
        // closing steps after the catch still run.
        std::vector<TRotation_Run> runs;
        if (Read_Opt_Int(Animator, "ROTATION_TYPE", 0) == 0) {
            const int view = Read_Opt_Int(Animator, "CANNED_VIEW", 0);
            const int tilt = Rotation_Tilt();
            runs = Canned_View_Runs(view, tilt);
            if (!runs.empty()) {
                // Views 0 and 1 start at 90 because their first run covers the 90 - tilt degrees
                // down to the tilt; the other views have just the full turn and start at the tilt.
                Rotation_From_Angles(Angle, 180, view < 2 ? 90 : tilt);
                // A magnification never set would zoom the scene away.
                const int m = Read_Opt_Int(Animator, "ROTATION_MAGNIFICATION", 100);
                if (m > 0) SetZoom(m / 100.0);
                Render();
            }
        } else if (Read_Opt_Int(Animator, "ROTATION_TYPE", 0) == 1) {
            runs.push_back({Read_Opt_Int(Animator, "NUMBER_OF_FRAMES", 0),
                            {Read_Opt_Float(Animator, "X_VECTOR", 0), Read_Opt_Float(Animator, "Y_VECTOR", 0),
                             Read_Opt_Float(Animator, "Z_VECTOR", 0)},
                            Read_Opt_Float(Animator, "DEGREES_PER_FRAME", 0)});
        }
        int made = 0;
        for (const TRotation_Run& run : runs) {
            for (int i = 0; i < run.Frames && !aborted; ++i) {
                // Saved before the turn, so the first frame shows the starting view and a
                // 360-frame run ends at 359 degrees without repeating its start. The turns add up
                // in Angle, so a second run continues where the first one stopped.
                Save_Viewer_Animation_Frame(*this, Rotation_Animation_Command);
                Rotate_View_Angle(Angle, run.Axis, run.Degrees);
                Standby_Progress(++made, total);
                aborted = Standby_Check_Abort();
            }
            if (aborted) break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    Finish_Video(failure);
    Angle = kept;
    if (aborted) Clear_Global_Abort();
    Render();
    if (failure) std::rethrow_exception(failure);
}

void TZb3DFrm::PreviewAnimationAxis(const TVector3& Axis, bool Show)
{
    AniAxisPreview = Show;
    if (Show) {
        // The largest component is scaled to 0.7 and the direction is kept: (3, 0, 4) becomes
        // (0.525, 0, 0.7).
        const double largest = std::max({std::fabs(Axis.X), std::fabs(Axis.Y), std::fabs(Axis.Z)});
        // A zero axis has no direction to show.
        AniAxis = largest > 0 ? TVector3{Axis.X * 0.7 / largest, Axis.Y * 0.7 / largest, Axis.Z * 0.7 / largest}
                              : TVector3{0, 0, 0};
    }
    Render();
}
