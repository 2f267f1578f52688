// The persistent hidden viewer window and the scene-to-PNG render of the executor and the
// animations.

#include "Zembra3D/ui/Render_To_PNG.h"

#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/XBitmap_Image.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "commands/Animation_Frames.h"
#include "commands/Output_Services.h"
#include "core/File_Paths.h"
#include "core/Image_Output.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QToolBar>

#include <exception>
#include <typeinfo>

namespace {

// A QPointer turns null by itself when its window is destroyed, so a viewer deleted elsewhere
// counts as absent and the next render creates a new one.
QPointer<TZB3DMainFrm>& Viewer_Ref()
{
    static QPointer<TZB3DMainFrm> viewer;
    return viewer;
}

// Scenes loaded into the current viewer; creating a viewer sets it back to 0.
int& Load_Count()
{
    static int count = 0;
    return count;
}

void Log(const std::string& line) { Current_Logger->Add(line); }

// The window is never put on screen; the pictures are drawn into framebuffer objects of
// their own fixed size, so that neither the screen nor the window changes them.
TZB3DMainFrm* Create_Hidden_Viewer()
{
    auto* w = new TZB3DMainFrm(QApplication::activeWindow());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->setWindowOpacity(0);
    w->resize(Scene_Picture_Size);
    // The panel fills the window: no bars, no tree.
    TZb3DFrm* f = w->Frame();
    for (QWidget* part : {static_cast<QWidget*>(f->Tool_Bar), f->Right_Panel, f->Status_Bar}) part->hide();
    // Still needed although nothing reaches the screen: Qt paints only visible widgets, and the
    // wait below depends on a first paint.
    w->show();
    w->Frame()->InitZembra3D(true);
    // The panel's context comes with its first paint.
    QElapsedTimer wait;
    // The paint is delivered by the event loop, so events are pumped here until the context is
    // ready or 5000 ms have passed.
    wait.start();
    while (!w->Frame()->OpenGL()->Ready() && wait.elapsed() < 5000) QApplication::processEvents();
    if (!w->Frame()->OpenGL()->Ready()) {
        // The caller stores the window only after a normal return, so it has to be deleted here;
        // the next render then tries again from the start.
        delete w;
        throw Exception("No OpenGL context could be created for the off-screen viewer.");
    }
    Load_Count() = 0;
    return w;
}

// Needs the scene in place first: for the check marks and the vertical exaggeration, a missing
// setting falls back on the frame's current value. The angles, zoom and background have fixed
// defaults instead.
void Apply_Render_Options(TZb3DFrm& f)
{
    const struct {
        int index;
        const char* key;
    } items[] = {{TZb3D_View::Orientation_Index, "ORIENTATION"},
                 {TZb3D_View::Axes_Index, "AXES"},
                 {TZb3D_View::World_Outline_Index, "OUTLINE"},
                 {TZb3D_View::Labels_Index, "LABELS"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wTop, "TOP"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wBase, "BASE"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wWest, "WEST"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wEast, "EAST"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wNorth, "NORTH"},
                 {TZb3D_View::First_Wall_Index + TZb3D_View::wSouth, "SOUTH"}};
    // An index without a node is passed over, so a scene may lack some of these items.
    for (const auto& item : items)
        if (TScene_Memory_Node* node = f.Node_At(item.index))
            node->SetChecked(Read_Opt_Bool("SETUP_3D", item.key, node->Checked()));
    Rotation_From_Angles(f.Angle, Read_Opt_Float("SETUP_3D", "DIRECTION_INITIAL", 0),
                         Read_Opt_Float("SETUP_3D", "INCLINATION_INITIAL", 0));
    f.VExagEdChange(Read_Opt_Float("SETUP_3D", "VE", f.WorldDim.VertExag));
    // The setting is a percentage and SetZoom takes a factor: 150 becomes 1.5, and the default 100
    // becomes 1.
    f.SetZoom(Read_Opt_Float("SETUP_3D", "ZOOM_INITIAL", 100) / 100.0);
    f.BkColorEdColorChange(static_cast<TColor>(Read_Opt_Int("SETUP_3D", "BACKGROUND", 0)));
    f.Ready = true;
}

}  // namespace

TZB3DMainFrm* Persistent_Viewer() { return Viewer_Ref().data(); }

bool Persistent_Viewer_Exists() { return !Viewer_Ref().isNull(); }

int Persistent_Viewer_Loads() { return Load_Count(); }

// The delete destroys the window at once instead of leaving it to the deferred deletion that
// WA_DeleteOnClose requests. Without a viewer the call does nothing.
void Release_Persistent_Viewer()
{
    if (TZB3DMainFrm* w = Viewer_Ref().data()) {
        w->close();
        delete w;
    }
    Viewer_Ref() = nullptr;
}

// Scene wins over Scene_File when both are given, and the file must exist only when Scene is null.
// With Load false the viewer's present contents are drawn again. A std::exception does not leave
// this function: it is logged with the stage reached and turned into false, so stage has to be
// updated before each step that can fail.
bool Render_Scene_To_PNG(int Command, const std::string& Scene_File, bool As_Frame, const std::string& Png_File,
                         bool Close_After, bool Load, const Zb3D_Object* Scene, const TVector3* Focal_Point,
                         const std::function<void()>& Scene_Adjust)
{
    std::string stage = "initialization";
    if (!Scene && !File_Exists(Scene_File)) {
        Log("Error: Zembra3D file not found for PNG export: " + Scene_File);
        return false;
    }
    try {
        if (!Persistent_Viewer_Exists()) {
            stage = "creating persistent Zembra3D frame";
            Viewer_Ref() = Create_Hidden_Viewer();
        }
        TZB3DMainFrm& w = *Viewer_Ref();
        TZb3DFrm& f = *w.Frame();
        if (Load) {
            stage = "building scene";
            if (Scene) {
                w.Display_Scene(*Scene);
            } else if (!f.LoadNativeFiles({Scene_File}, false, false)) {
                throw Exception("The scene could not be loaded: " + Scene_File);
            }
            ++Load_Count();
        }
        // Runs after loading, so it finds the new scene, and before the render options, which
        // therefore have the last word on what both set.
        if (Scene_Adjust) Scene_Adjust();
        stage = "applying render options";
        Apply_Render_Options(f);
        stage = "resizing OpenGL viewport";
        f.OpenGLResize(f.GL_Width(), f.GL_Height());
        stage = "rendering scene";
        QImage picture = Focal_Point ? f.Render_For_Export_At_Point(*Focal_Point, Scene_Picture_Size)
                                     : f.Render_For_Export(Scene_Picture_Size);
        stage = "capturing framebuffer";
        if (picture.isNull()) {
            Log("Error: Unable to capture Zembra3D image for PNG export.");
            return false;
        }
        picture = picture.convertToFormat(QImage::Format_RGB888);
        // Frames skip the trimming, which could give each picture of a sequence a different size,
        // and they report no progress of their own.
        if (!As_Frame) {
            Current_Logger->Percent(80, 100);
            if (Read_Opt_Bool("ZB3D_PNG", "TRIM_BACKGROUND", false)) {
                stage = "trimming framebuffer";
                picture = Trim_Whitespace(picture);
            }
            Current_Logger->Percent(90, 100);
        }
        QApplication::processEvents();
        // From here on w and f may refer to a destroyed window; the code below works on picture
        // alone.
        if (Close_After) Release_Persistent_Viewer();
        if (As_Frame) {
            stage = "saving animation frame";
            Animation_Frames::Save_Animation_Frame(Command, picture, nullptr);
            return true;
        }
        stage = "saving PNG";
        // The saver's own message is replaced by one naming the file; the outer handler then logs
        // it.
        try {
            Save_Bitmap_As_Png(picture, Png_File, false, false, 0, 0);
        } catch (const std::exception&) {
            throw Exception("Unable to create the image [" + Png_File + "].");
        }
        // Catches a save that returned without an exception but left no file.
        if (!File_Exists(Png_File)) throw Exception("Unable to create the image [" + Png_File + "].");
        return true;
    } catch (const std::exception& e) {
        Log("Error: Unable to create Zembra3D PNG image \"" + Png_File + "\" during " + stage + ": " +
            Exception_Class_Name(e) + ": " + e.what());
        return false;
    }
}

// Makes the renderer available through the output services table. Each call made that way loads
// its scene anew, but frames and scenes passed in memory keep the viewer open, so a sequence does
// not have to create a window and context per picture.
void Register_Render_Scene_To_PNG()
{
    Output_Services().Render_Scene_To_PNG = [](int Command, const std::string& Scene_File, bool As_Frame,
                                               const std::string& Png_File, Zb3D_Object* Scene) {
        // A scene file rendered to a picture is a single export: the window goes with it.
        const bool close_after = !As_Frame && !Scene;
        return Render_Scene_To_PNG(Command, Scene_File, As_Frame, Png_File, close_after, true, Scene, nullptr, nullptr);
    };
}
