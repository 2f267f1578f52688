/*
 * Runs the 3D view: it builds the fixed part of the scene tree, loads and saves light and
 * reference settings, and draws the scene through OpenGL. Render and FormPaint both lead to Draw,
 * which goes from the screen-space parts (orientation indicator, legends) over labels and axes to
 * the world transform, the walls of the world box and the scene objects. Drawing blocks nested
 * passes, Locked leaves out legends and objects, and FPrinting leaves the viewport to the caller.
 * Fixed nodes are found by their depth-first index, so the tree must exist before the reference
 * settings are loaded.
 */
#include "Zembra3D/Zb3D_View.h"

#include "Zembra3D/Bilinear_Patch.h"
#include "Zembra3D/Tube_Mesh.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "core/Cancellation.h"
#include "core/Geometry.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QOpenGLContext>
#include <QSurface>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <typeinfo>

namespace {

// The texts serve twice: their order fixes the node indices 0 to 10, with the six walls in the
// order of TWall, and their upper-case form is the settings key. Renaming one loses the user's
// saved value for it.
const char* const Fixed_Texts[] = {"Reference", "Orientation", "Axes", "World Outline", "Top", "Base", "West",
                                   "North", "East", "South", "Labels"};
const char* const Table_Texts[] = {"Lithology", "Stratigraphy", "Hydro-Stratigraphy", "WellConstruction", "Aquifers"};
// By TAxisPos.
const char* const Axis_Label_Keys[6] = {"REFERENCE_NORTH_LABEL", "REFERENCE_SOUTH_LABEL", "REFERENCE_EAST_LABEL",
                                        "REFERENCE_WEST_LABEL",  "REFERENCE_TOP_LABEL",   "REFERENCE_BASE_LABEL"};

std::string Upper(std::string s)
{
    // The cast matters for characters above 127: toupper has undefined behaviour for negative
    // values other than EOF.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Visits a node, then its children, then its next sibling, which gives the depth-first order
// behind the node indices. A false from visit ends only the current sibling list; the levels above
// go on, so a visitor that wants to stop must keep returning false.
void Walk(TScene_Tree_Node* node, const std::function<bool(TScene_Tree_Node*)>& visit)
{
    for (; node; node = node->NextSibling()) {
        if (!visit(node)) return;
        Walk(node->FirstChild(), visit);
    }
}

// The stacks Draw pushed, popped again on every way out.
struct TPushes {
    // Draw raises a count after each push that outlives its step and lowers it after the matching
    // pop, so the counts are what is still on the stacks.
    int attribs = 0, matrices = 0;
    void Unwind()
    {
        if (!Scene_GL_Current()) return;
        // glPopMatrix works on the stack of the current matrix mode, so the mode is set first. The
        // counts end at zero, which makes a second call harmless.
        glMatrixMode(GL_MODELVIEW);
        for (; matrices > 0; --matrices) glPopMatrix();
        for (; attribs > 0; --attribs) glPopAttrib();
    }
};

}  // namespace

// ---------------------------------------------------------------- lights

void Load_Light_Settings(const TMemIniFile* ini, TNewLights& l)
{
    // With 1/sqrt(3), about 0.577, in each component, the default light directions have length 1.
    const double r = 1 / std::sqrt(3.0);
    const std::string S = "LIGHTS";
    l.Ambient = Zb3D_Read_Bool(ini, S, "LIGHT_AMBIENT", false);
    l.LightAbove.enabled = Zb3D_Read_Bool(ini, S, "LIGHTABOVE", true);
    l.LightAbove.Position[0] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTABOVEEW", -r));
    l.LightAbove.Position[2] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTABOVENS", r));
    l.LightAbove.Position[1] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTABOVEEL", r));
    // One ambient, diffuse and specular level serves both lights, which is why Save_Light_Settings
    // takes the levels from LightAbove alone.
    const float a = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTAMBIENT", 0.1));
    const float d = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTDIFFUSE", 0.9));
    const float sp = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTSPECULAR", 1.0));
    l.LightBelow.enabled = Zb3D_Read_Bool(ini, S, "LIGHTBELOW", true);
    l.LightBelow.Position[0] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTBELOWEW", r));
    l.LightBelow.Position[2] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTBELOWNS", r));
    l.LightBelow.Position[1] = static_cast<float>(Zb3D_Read_Float(ini, S, "LIGHTBELOWEL", -r));
    for (TLightRec* rec : {&l.LightAbove, &l.LightBelow}) {
        // A fourth component of 0 makes OpenGL treat the position as a direction, so distance
        // plays no part.
        rec->Position[3] = 0;
        for (int k = 0; k < 3; ++k) rec->ambient[k] = a, rec->diffuse[k] = d, rec->specular[k] = sp;
        rec->ambient[3] = rec->diffuse[3] = rec->specular[3] = 1;
    }
    l.SurfaceSpecular = 0;
    l.SurfaceShininess = 8;
}

// The position indices follow GL axes: 0 is east-west, 1 is elevation and 2 is north-south. Keys
// and indices must match Load_Light_Settings. Without a store nothing is written.
void Save_Light_Settings(TMemIniFile* ini, const TNewLights& l)
{
    if (!ini) return;
    const std::string S = "LIGHTS";
    ini->WriteBool(S, "LIGHT_AMBIENT", l.Ambient);
    ini->WriteBool(S, "LIGHTABOVE", l.LightAbove.enabled);
    Zb3D_Write_Float(ini, S, "LIGHTABOVEEW", l.LightAbove.Position[0]);
    Zb3D_Write_Float(ini, S, "LIGHTABOVENS", l.LightAbove.Position[2]);
    Zb3D_Write_Float(ini, S, "LIGHTABOVEEL", l.LightAbove.Position[1]);
    Zb3D_Write_Float(ini, S, "LIGHTAMBIENT", l.LightAbove.ambient[0]);
    Zb3D_Write_Float(ini, S, "LIGHTDIFFUSE", l.LightAbove.diffuse[0]);
    Zb3D_Write_Float(ini, S, "LIGHTSPECULAR", l.LightAbove.specular[0]);
    Zb3D_Write_Float(ini, S, "SURFACE_SPECULAR", l.SurfaceSpecular);
    Zb3D_Write_Float(ini, S, "SURFACE_SHININESS", l.SurfaceShininess);
    ini->WriteBool(S, "LIGHTBELOW", l.LightBelow.enabled);
    Zb3D_Write_Float(ini, S, "LIGHTBELOWEW", l.LightBelow.Position[0]);
    Zb3D_Write_Float(ini, S, "LIGHTBELOWNS", l.LightBelow.Position[2]);
    Zb3D_Write_Float(ini, S, "LIGHTBELOWEL", l.LightBelow.Position[1]);
}

// ---------------------------------------------------------------- tree

TZb3D_View::TZb3D_View()
{
    // Every viewer holds the shared settings store while it lives.
    if (!Zb3D_Settings_File().empty()) {
        TZB3DMemIniFile::GetInstance(Zb3D_Settings_File());
        Holds_Settings_Store = true;
    }
    // The order counts from here: Index_Of and Load_Reference_Settings look nodes up in the tree.
    // Data is the last node at index 19, so EmptyCount becomes 20, the node count of a tree
    // without data.
    Build_Fixed_Tree();
    AxisLabels = std::make_unique<TAxisLabels>(this, "N", "S", "E", "W", "Top", "Base");
    EmptyCount = Index_Of(Data_Node()) + 1;
    Extents_Set_Default(WorldDim);
    WorldDim.VertExag = 1;
    FileWorldDim = WorldDim;
    Rotation_From_Angles(Angle, 135, 30);
    Load_Reference_Settings();
}

TZb3D_View::~TZb3D_View()
{
    // The digitizer window may outlive the viewer: its marker changes no longer reach it.
    Attach_Digitizer(nullptr);
    FlashNode = nullptr;
    Bookmarks.clear();
    // Released only if the constructor took it, so that the shared store's holders stay balanced.
    if (Holds_Settings_Store) TZB3DMemIniFile::RemoveInstance();
}

void TZb3D_View::Build_Fixed_Tree()
{
    auto add = [&](TScene_Memory_Node* parent, const char* text, bool check, int image) {
        TScene_Memory_Node* n = DataTV.Add(parent);
        n->SetText(text);
        n->SetImages(image, -1);
        if (check) Set_Tree_Item_Checkbox(n, true);
        return n;
    };
    // The order of these calls sets the depth-first indices: Reference 0, Orientation 1, Axes 2,
    // World Outline 3, walls 4 to 9, Labels 10, Tables 11 with its children 12 to 16, Views 17,
    // Legends 18, Data 19. A node added before the end shifts those after it.
    TScene_Memory_Node* ref = add(nullptr, Fixed_Texts[0], false, -1);
    add(ref, Fixed_Texts[1], true, 0);
    add(ref, Fixed_Texts[2], true, 1);
    TScene_Memory_Node* outline = add(ref, Fixed_Texts[3], true, 2);
    for (int k = 4; k <= 9; ++k) add(outline, Fixed_Texts[k], true, 3);
    add(ref, Fixed_Texts[10], true, 4);
    TScene_Memory_Node* tables = add(nullptr, "Tables", false, -1);
    for (const char* t : Table_Texts) add(tables, t, false, 36);
    add(nullptr, "Views", false, 41);
    add(nullptr, "Legends", false, -1);
    add(nullptr, "Data", false, -1);
    Walls[wBase].Filled = true;
}

// Walks the tree from its start, so the cost grows with the index. The result is null for an empty
// tree or an index past the last node. Once found is set, the visitor keeps returning false, which
// ends the outer levels as well.
TScene_Memory_Node* TZb3D_View::Node_At(int index) const
{
    TScene_Tree_Node* found = nullptr;
    int i = 0;
    Walk(DataTV.Roots().empty() ? nullptr : DataTV.Roots()[0].get(), [&](TScene_Tree_Node* n) {
        if (i++ == index) found = n;
        return !found;
    });
    return static_cast<TScene_Memory_Node*>(found);
}

// The inverse of Node_At; a node that is not in the tree gives -1.
int TZb3D_View::Index_Of(const TScene_Tree_Node* node) const
{
    int i = 0, at = -1;
    Walk(DataTV.Roots()[0].get(), [&](TScene_Tree_Node* n) {
        if (n == node) at = i;
        ++i;
        return at < 0;
    });
    return at;
}

int TZb3D_View::Tree_Count() const
{
    int i = 0;
    Walk(DataTV.Roots()[0].get(), [&](TScene_Tree_Node*) { return ++i, true; });
    return i;
}

// ---------------------------------------------------------------- errors

bool TZb3D_View::OpenGLErrorCheck(const std::string& Operation)
{
    // glGetError means something only with a current context, so without one no error is reported.
    if (!Scene_GL_Current()) return false;
    const GLenum code = glGetError();
    if (code == GL_NO_ERROR) return false;
    Report_GL_Error(Operation, code);
    // Drain what else is pending so that the next check reports its own step.
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

bool TZb3D_View::Report_GL_Error(const std::string& Operation, unsigned code)
{
    if (code == GL_NO_ERROR) return false;
    const char* text = reinterpret_cast<const char*>(gluErrorString(code));
    const std::string glu = text ? text : "unknown error";
    // A stack underflow on screen is logged once per viewer and shows no message, since a message
    // at each repaint would block the user. While printing it is reported like other errors.
    if (code != GL_STACK_UNDERFLOW || FPrinting) {
        char buf[512];
        // The code is printed as at least four hex digits, so GL_INVALID_OPERATION appears as
        // $0502. A long operation name is cut at the buffer's end.
        std::snprintf(buf, sizeof buf, "Warning: Zembra3D OpenGL error during %s: $%.4x (%s).", Operation.c_str(),
                      code, glu.c_str());
        Current_Logger->Add(std::string(buf));
        const std::string msg = "Error in " + Operation + "\r\n" + glu;
        if (FPrinting)
            Message_Dlg(msg, mtError, TMsgDlgButtons{mbOK});
        else
            Show_Message(msg);
    } else if (!StackUnderflowReported) {
        StackUnderflowReported = true;
        Current_Logger->Add("Warning: Zembra3D OpenGL stack underflow during " + Operation + "; rendering continued.");
    }
    return true;
}

// ---------------------------------------------------------------- render cycle

void TZb3D_View::Reset_View()
{
    Rotation_From_Angles(Angle, 135, 30);
    Trans = {0, 0, 0};
    SetZoom(1);
    AspectArray[0] = -1;
    AspectArray[1] = 1;
    Extents_Set_Default(WorldDim);
    WorldDim.VertExag = 1;
    // The unit box is drawn as it is: no world transform moves or collapses it.
    wTrans = {0, 0, 0};
    wScale = {1, 1, 1};
    for (TGridOpRec& w : Walls) w = TGridOpRec{};
    Walls[wBase].Filled = true;
    Load_Reference_Settings();
    // Runs last because it works out the aspect factors again for the present panel size and asks
    // for a repaint.
    OpenGLResize(Panel_W, Panel_H);
}

void TZb3D_View::Init_GL_State()
{
    if (!Scene_GL_Current()) return;
    // Draw takes its line and point sizes from these capabilities, so they are read before the
    // first full pass.
    Read_GL_Capabilities();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    // The world transform scales the axes unequally, which would leave normals with a length other
    // than 1 and distort the lighting; OpenGL brings them back to unit length.
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    const GLfloat global[4] = {0.5f, 0.5f, 0.5f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, global);
    // Vertex colours drive ambient and diffuse only; the specular part comes from
    // ApplySurfaceLuster. The mode is chosen before the feature is enabled, because enabling it at
    // once copies the current colour into the tracked material parameters.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    Load_Light_Settings(Zb3D_Settings_Store(), NewLights);
    SetLightPositions();
    // One orthographic volume, the same for the screen, picking and off-screen tiles.
    Viewer_Orthographic_Matrix(FLeft, FRight, FBottom, FTop, FNear, FFar, OrthographicProjectionMatrix);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(OrthographicProjectionMatrix);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const T3DColor bk = Int_To_3DColor(Background);
    glClearColor(bk.Red, bk.Green, bk.Blue, 1);
    FTextScaler = 1;
    OpenGLErrorCheck("Loaded");
}

void TZb3D_View::Restore_Projection_Matrix()
{
    if (!Ready || !Scene_GL_Current()) return;
    GLint mode = GL_MODELVIEW;
    // The caller's matrix mode is noted and put back, so this can be called between other matrix
    // operations.
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(OrthographicProjectionMatrix);
    glMatrixMode(static_cast<GLenum>(mode));
}

void TZb3D_View::BkColorEdColorChange(TColor colour)
{
    Background = colour;
    // The clear colour belongs to the GL context. If none can be made current, the stored
    // Background is still there for Init_GL_State to apply.
    if (Make_Current()) {
        const T3DColor bk = Int_To_3DColor(Background);
        glClearColor(bk.Red, bk.Green, bk.Blue, 1);
    }
    Invalidate();
}

void TZb3D_View::Check_Children(TScene_Tree_Node* node, bool checked, bool recursive)
{
    // Only Data and nodes after it in tree order are accepted, which keeps the fixed reference
    // nodes out of bulk changes. A node that is not in the tree has index -1 and is refused too.
    // The node itself keeps its state; its children change, and deeper levels if recursive.
    if (!node || (node != Data_Node() && Index_Of(node) < Index_Of(Data_Node()))) return;
    std::function<void(TScene_Tree_Node*)> set = [&](TScene_Tree_Node* parent) {
        for (TScene_Tree_Node* c = parent->FirstChild(); c; c = c->NextSibling()) {
            c->SetChecked(checked);
            if (recursive) set(c);
        }
    };
    set(node);
    Invalidate();
}

void TZb3D_View::OpenGLResize(int W, int H)
{
    Panel_W = W;
    Panel_H = H;
    // Only the sizes and factors are set here; Draw sets the viewport from them.
    Aspect_Factors(W, H, AspectArray);
    Invalidate();
}

void TZb3D_View::Render()
{
    // Drawing is tested because Draw polls for cancellation, which can process messages and ask
    // for another render before the first has ended.
    if (FPrinting || Locked || Drawing) return;
    Make_Current();
    // Draw returns false when the user cancelled, and the error check is then left out.
    if (Draw()) OpenGLErrorCheck("Render");
    Invalidate();
}

void TZb3D_View::FormPaint()
{
    // Stops a paint that arrives while Draw is processing messages. Locked is not tested: a locked
    // view still paints its axes and box, and Draw leaves out the legends and objects itself.
    if (Drawing || CloseInProgress) return;
    if (!Ready) {
        if (Scene_GL_Current()) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    if (FPrinting) return;
    const bool report = ReportNextFilePaint;
    if (report) {
        // Cleared before drawing, so a paint that throws does not announce the same file again.
        ReportNextFilePaint = false;
        Current_Logger->Add("Zembra3D rendering loaded diagram ...");
        Current_Logger->SetGaugeVisible(true);
        Current_Logger->SetProgress(95);
    }
    Make_Current();
    Draw();
    OpenGLErrorCheck("Paint");
    if (report) {
        Current_Logger->Add("Zembra3D loaded diagram rendered.");
        Current_Logger->SetProgress(100);
        Current_Logger->Hide_Gauges();
    }
    if (!Zoom_Box_Focused()) Show_Zoom_Text(Zoom_Text(fZoom));
}

void TZb3D_View::UnLock()
{
    // While automatic drawing is off the view stays locked, and Render_ButtonClick lifts the lock
    // for a single pass.
    if (FAutoDraw) Locked = false;
}

void TZb3D_View::Render_ButtonClick()
{
    if (FPrinting) return;
    // Render returns at once when locked, so the lock is lifted for this call and put back even if
    // drawing throws.
    const bool was = Locked;
    Locked = false;
    try {
        Render();
    } catch (...) {
        Locked = was;
        throw;
    }
    Locked = was;
}

void TZb3D_View::AutoDrawClick(bool checked)
{
    FAutoDraw = checked;
    Locked = !checked;
}

// Asks whether the pass should stop. While printing only the flag is read; otherwise messages are
// polled, and a handler may make another GL context current. The context from before is put back
// on both ways out, because the drawing that follows would go to the wrong surface.
bool TZb3D_View::RenderingCancellationRequested()
{
    if (FPrinting) return Global_Abort_Requested();
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    QSurface* surface = ctx ? ctx->surface() : nullptr;
    bool abort = false;
    auto restore = [&] {
        if (QOpenGLContext::currentContext() != ctx && ctx && !ctx->makeCurrent(surface))
            throw Exception("Unable to restore the Zembra3D rendering context after processing messages.");
    };
    try {
        abort = Poll_Global_Abort();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return abort;
}

// ---------------------------------------------------------------- drawing pass

void TZb3D_View::Build_Model_View()
{
    // OpenGL applies these in reverse: a point is first rotated, then panned, then scaled. The pan
    // is therefore multiplied by the zoom: Trans.X = 0.1 at zoom 2 moves the scene by 0.2 times
    // the aspect factor.
    glLoadIdentity();
    glScaled(AspectArray[0] * fZoom, AspectArray[1] * fZoom, fZoom);
    glTranslated(Trans.X, Trans.Y, 0);
    glMultMatrixd(&Angle[0][0]);
}

// Draws one complete pass and returns false if it was cancelled. On each way out the stacks are
// unwound and Drawing is cleared; if Drawing stayed true, later paints would return at once. The
// variable step names the current stage for the log entry written when an exception passes
// through.
bool TZb3D_View::Draw()
{
    const bool gl = Scene_GL_Current();
    std::string step = "initialization";
    TPushes pushed;
    auto checked = [&](int index) {
        TScene_Memory_Node* n = Node_At(index);
        return n && n->Checked();
    };
    try {
        // MouseDown is sampled once, so releasing the button while messages are processed does not
        // change the mode halfway. Fast mode draws polygons as lines and shows the reference parts
        // whatever their check boxes say, though single walls still follow theirs.
        FFast = MouseDown;
        const bool fast = FFast;
        Drawing = true;
        dGLObj.offset = {0, 0, 0};

        step = "OpenGL initialization";
        const float low_line = Scaled_Line_Width(GL_Capabilities().Line_Width_Low);
        if (gl) {
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_LIGHTING);
            glMatrixMode(GL_MODELVIEW);
            // During printing the viewport belongs to the caller, which may be drawing one tile of
            // a larger picture.
            if (!FPrinting && !Locked) glViewport(0, 0, Panel_W, Panel_H);
            glLoadIdentity();
            glPointSize(Scaled_Point_Size(static_cast<float>(GL_Capabilities().Point_Size_Low)));
        }
        // Captions are laid out anew in each pass (each tile of an export is a view of its own).
        GLint viewport[4] = {0, 0, 0, 0};
        if (gl) glGetIntegerv(GL_VIEWPORT, viewport);
        Layout.Start(viewport[2], viewport[3]);
        Drawer->LineWidth(low_line);

        if (AniAxisPreview) {
            if (gl) glEnable(GL_LIGHTING);
            Drawer->LineWidth(Scaled_Line_Width(5));
            Drawer->GBegin(Gl_Mode::Lines);
            Drawer->Color3f(1, 0, 1, 0);
            Drawer->Vertex3d(-AniAxis.X, -AniAxis.Y, -AniAxis.Z);
            Drawer->Vertex3d(AniAxis.X, AniAxis.Y, AniAxis.Z);
            Drawer->GEnd();
            if (gl) glDisable(GL_LIGHTING);
        }
        if (gl) {
            // Balanced by the glPopAttrib after the axes, or by Unwind if the pass ends before
            // that.
            glPushAttrib(GL_LIGHTING_BIT);
            ++pushed.attribs;
            glDisable(GL_LIGHTING);
        }

        // The indicator is a q x q pixel square's diagonal long, in the top right corner.
        double L = 0.1, anchorY = 0.8;
        // Without a context, or if a point cannot be unprojected, the fallbacks 0.1 and 0.8 stay
        // in force.
        if (gl) {
            GLint vp[4];
            GLdouble mv[16], pr[16];
            glGetIntegerv(GL_VIEWPORT, vp);
            glGetDoublev(GL_MODELVIEW_MATRIX, mv);
            glGetDoublev(GL_PROJECTION_MATRIX, pr);
            // A quarter of an inch in pixels: 24 at 96 dpi.
            const int q = Screen_Dpi() / 4;
            GLdouble ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
            if (gluUnProject(vp[3] - q, vp[1] + q, 0, mv, pr, vp, &ax, &ay, &az) &&
                gluUnProject(vp[3], vp[1], 0, mv, pr, vp, &bx, &by, &bz)) {
                L = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
                anchorY = ay;
            }
        }
        step = "orientation indicator";
        if (fast || checked(Orientation_Index)) {
            if (gl) {
                // Only the rotation is applied, so the indicator turns with the scene but keeps
                // its size and place when the user zooms or pans.
                glPushMatrix();
                glTranslated(FRight - 1.2 * L, anchorY, 0.75);
                glMultMatrixd(&Angle[0][0]);
            }
            Drawer->GBegin(Gl_Mode::Lines);
            Drawer->Color3f(0.8f, 0, 0, 0);
            Drawer->Vertex3d(0, 0, 0);
            Drawer->Vertex3d(L, 0, 0);
            Drawer->Color3f(0, 1, 0, 0);
            Drawer->Vertex3d(0, 0, 0);
            Drawer->Vertex3d(0, L, 0);
            Drawer->Color3f(0, 0, 0.8f, 0);
            Drawer->Vertex3d(0, 0, 0);
            Drawer->Vertex3d(0, 0, L);
            Drawer->GEnd();
            if (gl) glPopMatrix();
        }

        step = "legends";
        // The model view is still the identity here, so legends are placed on the screen and not
        // in the world. Drawing them may switch the context, so it is restored even after a
        // failure.
        if (!Locked) {
            QOpenGLContext* ctx = QOpenGLContext::currentContext();
            QSurface* surface = ctx ? ctx->surface() : nullptr;
            auto restore = [&] {
                if (QOpenGLContext::currentContext() != ctx && ctx && !ctx->makeCurrent(surface))
                    throw Exception("Unable to restore the Zembra3D rendering context after drawing legends.");
            };
            try {
                Draw_Legends(nullptr);
            } catch (...) {
                restore();
                throw;
            }
            restore();
        }
        // Last exit before the world is drawn; the lighting state pushed above is still on the
        // stack and Unwind removes it.
        if (RenderingCancellationRequested()) {
            pushed.Unwind();
            Drawing = false;
            return false;
        }
        if (gl) glPolygonMode(GL_FRONT_AND_BACK, fast ? GL_LINE : GL_FILL);
        if (gl) Build_Model_View();
        Show_Angle_Caption(Angle_Caption(Angle));
        // Kept to be reloaded after the labels and axes, so that nothing they do to the matrix
        // reaches the world transform.
        GLdouble stored[16] = {};
        if (gl) glGetDoublev(GL_MODELVIEW_MATRIX, stored);

        step = "reference labels and axes";
        if (AxisLabels && (fast || checked(Labels_Index))) {
            if (gl) glPushMatrix();
            const TColor ink = Contrasting_Color(Background);
            // Labels and axes use view units from before the world transform, so 0.8 lies outside
            // a unit box that reaches to 0.5, whatever the extents of the data.
            AxisLabels->DrawLabel(Drawer, apWest, -0.8, 0, 0, ink);
            AxisLabels->DrawLabel(Drawer, apEast, 0.8, 0, 0, ink);
            AxisLabels->DrawLabel(Drawer, apNorth, 0, 0, 0.8, ink);
            AxisLabels->DrawLabel(Drawer, apSouth, 0, 0, -0.8, ink);
            AxisLabels->DrawLabel(Drawer, apTop, 0, 0.8, 0, ink);
            AxisLabels->DrawLabel(Drawer, apBase, 0, -0.9, 0, ink);
            if (gl) glPopMatrix();
        }
        if (fast || checked(Axes_Index)) {
            Drawer->LineWidth(low_line);
            // Red runs east, green up and blue north. The positive end of each axis has the full
            // colour and the negative end half of it.
            Drawer->GBegin(Gl_Mode::Lines);
            Drawer->Color3f(0.5f, 0, 0, 0);
            Drawer->Vertex3d(-0.8, 0, 0);
            Drawer->Color3f(1, 0, 0, 0);
            Drawer->Vertex3d(0.8, 0, 0);
            Drawer->Color3f(0, 1, 0, 0);
            Drawer->Vertex3d(0, 0.8, 0);
            Drawer->Color3f(0, 0.5f, 0, 0);
            Drawer->Vertex3d(0, -0.8, 0);
            Drawer->Color3f(0, 0, 1, 0);
            Drawer->Vertex3d(0, 0, 0.8);
            Drawer->Color3f(0, 0, 0.5f, 0);
            Drawer->Vertex3d(0, 0, -0.8);
            Drawer->GEnd();
        }
        if (gl) {
            glPopAttrib();
            --pushed.attribs;
            glLoadMatrixd(stored);
            // This matrix stays pushed until the pass ends, and Unwind pops it.
            glPushMatrix();
            ++pushed.matrices;
        }

        step = "world references";
        if (gl) {
            // A vertex is scaled first and moved afterwards. The vertical exaggeration applies to
            // Y because Y is up in GL axes.
            glTranslated(wTrans.X, wTrans.Y, wTrans.Z);
            glScaled(wScale.X, WorldDim.VertExag * wScale.Y, wScale.Z);
            if (fast) {
                glPushAttrib(GL_LIGHTING_BIT);
                ++pushed.attribs;
                glDisable(GL_LIGHTING);
            }
        }
        // Opaque and unfilled walls go before the objects. Translucent walls wait until after
        // them, because blending needs the objects already in the frame, and fast mode leaves them
        // out.
        if (fast || checked(World_Outline_Index)) Draw_World_Outline(true);

        step = "scene objects";
        // Called after the world transform, yet the lights do not turn with the scene because
        // SetLighting loads an identity matrix for them.
        SetLighting();
        ApplySurfaceLuster();
        if (!Locked) Draw_Scene_Objects();
        // Draw_Scene_Objects returns nothing when it stops early, so the abort flag is asked here.
        if (Global_Abort_Requested()) {
            pushed.Unwind();
            Drawing = false;
            return false;
        }
        if (!fast && checked(World_Outline_Index)) Draw_World_Outline(false);
        pushed.Unwind();
        step = "completed";
        Drawing = false;
        return true;
    } catch (const std::exception& e) {
        Current_Logger->Add("Warning: Zembra3D drawing failed during " + step + ": " +
                            Exception_Class_Name(e) + ": " + e.what());
        pushed.Unwind();
        Drawing = false;
        throw;
    }
}

// A null argument selects the viewer's own Drawer; another back-end can be passed to send the
// legends elsewhere. Legends get a single pass, as opaque.
void TZb3D_View::Draw_Legends(TDrawBase* Drawer_)
{
    for (TScene_Tree_Node* n = Legends_Node()->FirstChild(); n; n = n->NextSibling())
        if (n->Checked() && n->Item()) n->Item()->Draw(Drawer_ ? Drawer_ : Drawer, FFast, dmOpaque);
}

void TZb3D_View::Draw_Scene_Objects()
{
    // The unit box is drawn untransformed (see CalculateWorldScaleAndTranslation).
    dGLObj.offset = Extents_Is_Default(WorldDim) ? xyz_type{0, 0, 0}
                                                 : xyz_type{WorldDim.West, WorldDim.Down, WorldDim.North};
    // All checked items are offered twice, first as opaque and then as transparent, so translucent
    // surfaces blend over solid ones whatever their order in the tree.
    for (int pass = 0; pass < 2; ++pass)
        for (TScene_Tree_Node* n = Data_Node()->FirstChild(); n; n = n->NextSibling()) {
            if (RenderingCancellationRequested()) return;
            if (!n->Checked()) continue;
            // Set again for each item, so that a material changed by one does not carry over to
            // the next.
            ApplySurfaceLuster();
            Draw_Scene_Tree_Item(n, Drawer, FFast, pass == 0 ? dmOpaque : dmTransparent);
        }
    Draw_Digitizer_Markers();
}

void TZb3D_View::Draw_Digitizer_Markers()
{
    // Markers are left out in selection mode, so they cannot be picked in place of scene items.
    if (Drawer->SelectionMode() || !Digitizer || !Digitizer->Visible || Digitizer->PtList.empty()) return;
    const TWorldDim& d = WorldDim;
    // MarkerSize is a percentage of the box diagonal: a diagonal of 1000 and a size of 2 give a
    // radius of 20.
    const double radius =
        Distance_3D(d.East, d.South, d.Down, d.West, d.North, d.Up) * Digitizer->MarkerSize * 0.01;
    const T3DColor red{1, 0, 0, 1};
    bool segments = false;
    for (const T3DDigEntry& e : Digitizer->PtList) {
        // An entry of kind 0 is a segment with two end points; for other kinds only the first
        // point is used. Y and Z are swapped below because the digitizer keeps elevation in Z.
        const int n = e.Kind == 0 ? 2 : 1;
        for (int k = 0; k < n; ++k)
            Draw_Geodesic_Sphere(Drawer, red, {e.Points[k].X, e.Points[k].Z, e.Points[k].Y}, radius, 2);
        segments = segments || e.Kind == 0;
    }
    if (!segments) return;
    Drawer->LineWidth(Scaled_Line_Width(1));
    Drawer->GBegin(Gl_Mode::Lines);
    Drawer->Color3f(1, 0, 0, 0);
    for (const T3DDigEntry& e : Digitizer->PtList) {
        if (e.Kind != 0) continue;
        for (const TVector3& p : e.Points) Drawer->Vertex3d(p.X, p.Z, p.Y);
    }
    Drawer->GEnd();
}

void TZb3D_View::Draw_Wall(TWall, const TVector3 c[4], const TGridOpRec& rec)
{
    Draw_Bilinear_Patch(c[0], c[1], c[2], c[3], rec.Columns, rec.Rows, rec.LineColor, rec.FillColor, rec.Alpha,
                        rec.Filled);
}

// Draws the checked walls that belong to the given pass. For real extents the box has its west,
// down, north corner at zero, the same corner that Draw_Scene_Objects uses as offset, so the two
// must change together. West 5000 and East 5200 give W = 0 and E = 200, while S is negative when
// south is less than north.
void TZb3D_View::Draw_World_Outline(bool OpaquePass)
{
    Drawer->LineWidth(Scaled_Line_Width(2));
    double W = -0.5, E = 0.5, D = -0.5, U = 0.5, N = 0.5, S = -0.5;
    if (!Extents_Is_Default(WorldDim)) {
        W = 0, D = 0, N = 0;
        E = WorldDim.East - WorldDim.West;
        U = WorldDim.Up - WorldDim.Down;
        S = WorldDim.South - WorldDim.North;
    }
    const TWall order[6] = {wBase, wTop, wWest, wNorth, wEast, wSouth};
    for (TWall w : order) {
        TScene_Memory_Node* node = Node_At(First_Wall_Index + w);
        const TGridOpRec& r = Walls[w];
        if (!node || !node->Checked()) continue;
        // For alpha up to 1 a wall falls into exactly one pass: filled with alpha 0.4 it is drawn
        // after the objects, unfilled with the same alpha before them.
        const bool draw = OpaquePass ? (r.Alpha == 1 || !r.Filled) : (r.Alpha < 1 && r.Filled);
        if (!draw) continue;
        TVector3 c[4];
        // The corners go round the face in order. On upright walls the edge from c[0] to c[1] is
        // horizontal and the next one climbs; on base and top they run east and then north.
        switch (w) {
        case wBase: c[0] = {W, D, S}, c[1] = {E, D, S}, c[2] = {E, D, N}, c[3] = {W, D, N}; break;
        case wTop: c[0] = {W, U, S}, c[1] = {E, U, S}, c[2] = {E, U, N}, c[3] = {W, U, N}; break;
        case wWest: c[0] = {W, D, N}, c[1] = {W, D, S}, c[2] = {W, U, S}, c[3] = {W, U, N}; break;
        case wNorth: c[0] = {W, D, N}, c[1] = {E, D, N}, c[2] = {E, U, N}, c[3] = {W, U, N}; break;
        case wEast: c[0] = {E, D, S}, c[1] = {E, D, N}, c[2] = {E, U, N}, c[3] = {E, U, S}; break;
        case wSouth: c[0] = {W, D, S}, c[1] = {E, D, S}, c[2] = {E, U, S}, c[3] = {W, U, S}; break;
        }
        Draw_Wall(w, c, r);
    }
}

// Must run after the extents change, since Draw takes wScale and wTrans as they are. With
// SetVertExag false, the unit box keeps the exaggeration it has.
void TZb3D_View::CalculateWorldScaleAndTranslation(bool SetVertExag)
{
    if (Extents_Is_Default(WorldDim)) {
        // The unit box is drawn as it is (see Draw_World_Outline).
        if (SetVertExag) WorldDim.VertExag = 1;
        wScale = {1, 1, 1};
        wTrans = {0, 0, 0};
    } else {
        Calculate_World_Scale_And_Translation(WorldDim, SetVertExag, wScale, wTrans);
    }
    Show_VertExag(WorldDim.VertExag);
}

void TZb3D_View::Zoom_To_Fit()
{
    double z = 0;
    // If no factor can be found, pan and zoom stay as they were.
    if (!Zoom_To_Fit_Factor(WorldDim, wScale, Angle, Panel_W, Panel_H, z)) return;
    Trans = {0, 0, 0};
    SetZoom(z);
}

void TZb3D_View::SetLighting()
{
    if (!Scene_GL_Current()) return;
    // With the ambient option lighting is switched off, so surfaces show their plain colours.
    if (NewLights.Ambient) {
        glDisable(GL_LIGHTING);
        return;
    }
    glPushMatrix();
    // OpenGL transforms a light's position by the model view in force when it is set. The identity
    // ties the lights to the viewer, and the push keeps the scene's matrix for the objects that
    // follow.
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    Apply_Light(NewLights.LightAbove, 0);
    Apply_Light(NewLights.LightBelow, 1);
    glDisable(GL_LIGHT2);
    glPopMatrix();
}

void TZb3D_View::Apply_Light(const TLightRec& rec, int light)
{
    const GLenum id = GL_LIGHT0 + light;
    if (!rec.enabled) {
        glDisable(id);
        return;
    }
    // The stored vector is negated: the default above-light (-0.577, 0.577, 0.577) is passed as
    // (0.577, -0.577, -0.577). With w = 0 it is a direction.
    const GLfloat pos[4] = {-rec.Position[0], -rec.Position[1], -rec.Position[2], 0};
    glLightfv(id, GL_POSITION, pos);
    glLightfv(id, GL_DIFFUSE, rec.diffuse);
    glLightfv(id, GL_AMBIENT, rec.ambient);
    glLightfv(id, GL_SPECULAR, rec.specular);
    glEnable(id);
}

void TZb3D_View::SetLightPositions()
{
    if (!Scene_GL_Current()) return;
    glLightfv(GL_LIGHT0, GL_POSITION, NewLights.LightAbove.Position);
    glLightfv(GL_LIGHT1, GL_POSITION, NewLights.LightBelow.Position);
}

void TZb3D_View::ApplySurfaceLuster()
{
    if (!Scene_GL_Current()) return;
    // OpenGL rejects a shininess outside 0 to 128 and keeps the old value, so both settings are
    // clamped: 200 becomes 128.
    const GLfloat s = std::clamp(NewLights.SurfaceSpecular, 0.0f, 1.0f);
    const GLfloat spec[4] = {s, s, s, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, spec);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(NewLights.SurfaceShininess, 0.0f, 128.0f));
}

// ---------------------------------------------------------------- reference settings

void TZb3D_View::Load_Reference_Settings()
{
    Background = Read_Opt_Color("ZB3D", "BACKGROUND", 0);
    if (Scene_GL_Current()) {
        const T3DColor bk = Int_To_3DColor(Background);
        glClearColor(bk.Red, bk.Green, bk.Blue, 1);
    }
    const TMemIniFile* ini = Zb3D_Settings_Store();
    for (int i = 1; i <= 10; ++i) {
        // The result is used without a null test, so the fixed tree must already be built.
        TScene_Memory_Node* n = Node_At(i);
        const bool wall = i >= First_Wall_Index && i < First_Wall_Index + 6;
        // Without saved settings the indicator, axes, outline and labels are on, and of the walls
        // only the base.
        const bool def = wall ? i == First_Wall_Index + wBase : (i <= 3 || i == 10);
        n->SetChecked(Zb3D_Read_Bool(ini, "REFERENCE", Upper(n->Text()), def));
        if (!wall) continue;
        TGridOpRec& r = Walls[i - First_Wall_Index];
        // The keys of a wall start with its node text, as in BASE.FILLED or BASE.ALPHA.
        const std::string k = Upper(n->Text());
        r.LineColor = Int_To_3DColor(Zb3D_Read_Integer(ini, "REFERENCE", k + ".LINE", 0xFF0000));
        r.Filled = Zb3D_Read_Bool(ini, "REFERENCE", k + ".FILLED", i == First_Wall_Index + wBase);
        r.FillColor = Int_To_3DColor(Zb3D_Read_Integer(ini, "REFERENCE", k + ".FILL", 0x00FFFF));
        r.Alpha = Zb3D_Read_Float(ini, "REFERENCE", k + ".ALPHA", 1);
        r.Columns = Zb3D_Read_Integer(ini, "REFERENCE", k + ".COLUMNS", 10);
        r.Rows = Zb3D_Read_Integer(ini, "REFERENCE", k + ".ROWS", 10);
        // Transparency is kept in r.Alpha alone, so both colours are made opaque here.
        r.LineColor.Alpha = r.FillColor.Alpha = 1;
    }
}

void TZb3D_View::Load_Axis_Label_Captions()
{
    for (int side = apNorth; side <= apBase; ++side) {
        const TAxisPos pos = static_cast<TAxisPos>(side);
        // The present caption is handed over as the default, so a side without a saved caption
        // keeps its text.
        AxisLabels->SetLabel(pos, Read_Opt_String("ZB3D", Axis_Label_Keys[side], AxisLabels->Labels[side]));
    }
}

void TZb3D_View::Save_Axis_Label_Captions()
{
    for (int side = apNorth; side <= apBase; ++side)
        Write_Opt_String(nullptr, "ZB3D", Axis_Label_Keys[side], AxisLabels->Labels[side]);
}

// Mirrors Load_Reference_Settings: keys and index range must stay the same in both. Without a
// store nothing is saved.
void TZb3D_View::Save_Reference_Settings()
{
    TMemIniFile* ini = Zb3D_Settings_Store();
    if (!ini) return;
    for (int i = 1; i <= 10; ++i) {
        TScene_Memory_Node* n = Node_At(i);
        const std::string k = Upper(n->Text());
        ini->WriteBool("REFERENCE", k, n->Checked());
        if (i < First_Wall_Index || i >= First_Wall_Index + 6) continue;
        const TGridOpRec& r = Walls[i - First_Wall_Index];
        // Masked to 24 bits, so the colour's alpha is not stored; the wall's own alpha has its own
        // key.
        ini->WriteInteger("REFERENCE", k + ".LINE", static_cast<int>(r.LineColor.ToIntColor() & 0xFFFFFF));
        ini->WriteBool("REFERENCE", k + ".FILLED", r.Filled);
        ini->WriteInteger("REFERENCE", k + ".FILL", static_cast<int>(r.FillColor.ToIntColor() & 0xFFFFFF));
        Zb3D_Write_Float(ini, "REFERENCE", k + ".ALPHA", r.Alpha);
        ini->WriteInteger("REFERENCE", k + ".COLUMNS", r.Columns);
        ini->WriteInteger("REFERENCE", k + ".ROWS", r.Rows);
    }
}
