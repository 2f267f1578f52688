// The viewer's navigation (tools, zoom, keys, canned directions, automatic rotation,
// exaggeration, fits, read-out, picking) and its saved views.
#include "Zembra3D/Zb3D_View.h"

#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "settings/Format_Args.h"
#include "settings/Settings.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Visits a node before its children, so the order is that of the tree from top to bottom. The
// children are read after visit returns, so a visitor must not delete the node it is given.
void Walk_From(TScene_Tree_Node* node, const std::function<void(TScene_Tree_Node*)>& visit)
{
    visit(node);
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) Walk_From(c, visit);
}

bool Same_Text(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

struct TDirection {
    double bearing, dip;
};
// The tag passed to Select_View and QuickBtnClick is the index into this table, so its order
// matters. Tags 0 to 3 have dip 0, 4 to 7 have dip 30, and 8 to 11 repeat those bearings at -30:
// tag 5 is bearing 225, dip 30, and tag 9 its counterpart at -30.
const TDirection Directions[12] = {{0, 0},    {180, 0},   {90, 0},    {270, 0},   {315, 30},  {225, 30},
                                   {45, 30},  {135, 30},  {315, -30}, {225, -30}, {45, -30},  {135, -30}};

}  // namespace

// ---------------------------------------------------------------- tools and zoom

void TZb3D_View::Change_Tool(TViewTool tool)
{
    // A tool change ends automatic rotation, even when the tool stays the same. OpenGLMouseUp
    // comes through here too, so a plain click in the view stops the rotation.
    if (FSpinning) Stop_Rotation();
    ViewTool = tool;
    Show_Tool(tool);
}

// Updates the number and the text box but does not repaint; that is left to the callers. No limit
// is applied here: Zoom_By_Factor caps its own result at Max_Zoom.
void TZb3D_View::SetZoom(double z)
{
    if (!Zoom_Differs(fZoom, z)) return;
    fZoom = z;
    Show_Zoom_Text(Zoom_Text(z));
}

void TZb3D_View::Zoom_By_Factor(double factor) { SetZoom(std::min(fZoom * factor, Max_Zoom)); }

void TZb3D_View::Apply_Zoom_Combo(bool fromList, int index, const std::string& text, char32_t thousands,
                                  char32_t decimal)
{
    // Restore_View writes the zoom text through SetZoom; a change event raised by that must not be
    // taken for a user's choice.
    if (FRestoringView) return;
    if (fromList && index >= 0 && index <= 5) {
        // Rows 0 to 3 are fixed zooms, row 4 enlarges by half and row 5 reduces to three quarters.
        // From zoom 2, row 4 gives 3 and row 5 gives 1.5.
        const double set[4] = {4, 2, 1, 0.5};
        if (index < 4)
            SetZoom(set[index]);
        else
            Zoom_By_Factor(index == 4 ? 1.5 : 0.75);
    } else {
        // A relative entry goes through the cap in Zoom_By_Factor, an absolute one straight to
        // SetZoom. Text that is neither puts the current zoom back in the box.
        const TZoom_Request r = Parse_Zoom_Text(text, thousands, decimal);
        if (r.kind == TZoom_Request::Factor)
            Zoom_By_Factor(r.value);
        else if (r.kind == TZoom_Request::Set)
            SetZoom(r.value);
        else
            Show_Zoom_Text(Zoom_Text(fZoom));
    }
    Invalidate();
}

void TZb3D_View::View_Zoom_Out()
{
    SetZoom(1);
    Trans = {0, 0, 0};
    Invalidate();
    Change_Tool(vtSpin);
}

void TZb3D_View::Apply_Direction(double bearing, double dip)
{
    // Angle is replaced rather than turned further, so the result does not depend on the view
    // before. Pan and zoom stay as the caller left them.
    Rotation_From_Angles(Angle, bearing, dip);
    Render();
}

void TZb3D_View::Select_View(int tag)
{
    if (tag < 0 || tag > 11) return;
    SetZoom(1);
    Apply_Direction(Directions[tag].bearing, Directions[tag].dip);
}

// Takes the same tags as Select_View but keeps the current zoom, where Select_View goes back to 1.
void TZb3D_View::QuickBtnClick(int tag)
{
    if (tag < 0 || tag > 11) return;
    Apply_Direction(Directions[tag].bearing, Directions[tag].dip);
}

void TZb3D_View::View_Plan_Above()
{
    SetZoom(1);
    Apply_Direction(180, 90);
}

void TZb3D_View::View_Plan_Below()
{
    SetZoom(1);
    Apply_Direction(0, -90);
}

// ---------------------------------------------------------------- mouse, keys, wheel

void TZb3D_View::OpenGLMouseDown(TMouse_Button button, bool shift, int X, int Y)
{
    MouseDown = true;
    // xOrg and yOrg move along with the drag, so each move applies just its own step. MouseStartX
    // and MouseStartY stay put, to tell a drag from a click.
    xOrg = MouseStartX = X;
    yOrg = MouseStartY = Y;
    MouseDragged = false;
    if (Digitizer && Digitizer->DigEnabled()) {
        // The press belongs to the digitizer: no drag, no tool change follows.
        MouseDown = false;
        Digitizer->XYUnits = CoordSystem;
        Digitize_Point(GetCoordinates(X, Y));
        Invalidate();
        return;
    }
    // Saved before the button or shift key switches the tool, so that OpenGLMouseUp can return to
    // it. The right button is tested first and pans even with shift down.
    OldViewTool = ViewTool;
    if (button == mbRight)
        Change_Tool(vtPan);
    else if (shift)
        Change_Tool(vtZoom);
    // Tests the tool, not the shift key, so a zoom tool chosen beforehand is covered as well.
    // Locked stays set until OpenGLMouseUp has applied the rectangle, and TimerTimer ends a flash
    // while it is set.
    if (ViewTool == vtZoom) {
        zr = {X, Y, X, Y};
        Locked = true;
    }
}

void TZb3D_View::OpenGLMouseMove(bool held, int X, int Y)
{
    // MouseDown is tested besides held because a press taken by the digitizer leaves the button
    // down with MouseDown false; such a move just feeds the status line.
    if (!held || !MouseDown) {
        Show_Status(Coordinate_Readout_Text(X, Y));
        return;
    }
    if (Is_Mouse_Drag(MouseStartX, MouseStartY, X, Y)) MouseDragged = true;
    switch (ViewTool) {
    case vtPan:
        Apply_Pan_Drag(xOrg, yOrg, X, Y, Panel_W, Panel_H, AspectArray, fZoom, Trans);
        Invalidate();
        xOrg = X, yOrg = Y;
        break;
    case vtSpin:
        Apply_Spin_Drag(xOrg, yOrg, X, Y, Angle);
        Invalidate();
        xOrg = X, yOrg = Y;
        break;
    case vtZoom:
        zr.right = X, zr.bottom = Y;
        Invalidate();
        break;
    default: break;
    }
}

void TZb3D_View::OpenGLMouseUp(TMouse_Button button, int X, int Y)
{
    if (!MouseDown) return;
    // The right button both pans and opens the menu, so the menu is for a press that did not turn
    // into a drag.
    const bool popup = button == mbRight && !MouseDragged && !(Digitizer && Digitizer->DigEnabled());
    MouseDown = false;
    if (ViewTool == vtEyedrop) {
        Offer_Picked_Color(X, Y);
        Change_Tool(vtSpin);
        // Keeps the restoring step below from going back to the eyedropper: one press picks one
        // colour.
        OldViewTool = vtSpin;
    } else if (ViewTool == vtZoom) {
        Apply_Zoom_Rectangle(zr, Panel_W, Panel_H, AspectArray, fZoom, Trans);
        // The rectangle works on fZoom directly, bypassing SetZoom, so the zoom box is refreshed
        // here.
        Show_Zoom_Text(Zoom_Text(fZoom));
        Change_Tool(vtSpin);
        Locked = false;
    }
    // A shift zoom begun in the pan tool ends in pan again. One begun with the zoom tool stays in
    // spin, set above, so that tool serves for a single rectangle.
    if (OldViewTool != vtZoom) Change_Tool(OldViewTool);
    if (popup) {
        ScenePopupX = X, ScenePopupY = Y;
        Show_Scene_Popup(X, Y);
    }
    Invalidate();
}

// R is the left operand here and the right one in SpinTimerTimer. Matrix products do not commute,
// so swapping them would turn the scene about different axes.
void TZb3D_View::Turn_Eye(const TVector3& axis, double degrees)
{
    TMatrix44 R;
    Axis_Rotation_Matrix(R, axis, degrees);
    Matrix44_Multiply(Angle, R, Angle);
}

bool TZb3D_View::FormKeyDown(TArrow_Key key, bool shift, bool ctrl)
{
    if (Zoom_Box_Focused()) return false;
    if (ctrl) {
        // Ctrl wins over shift. The left arrow gives dx -1, so the drag passed on runs from (2, 1)
        // to (1, 1), a step of -1 in X.
        const int dx = key == akLeft ? -1 : key == akRight ? 1 : 0;
        const int dy = key == akUp ? -1 : key == akDown ? 1 : 0;
        // One pixel of the pan tool: a drag from (1, 1) to (1 + dx, 1 + dy).
        Apply_Pan_Drag(1 - dx, 1 - dy, 1, 1, Panel_W, Panel_H, AspectArray, fZoom, Trans);
    } else if (shift) {
        const double sign = key == akLeft || key == akDown ? -1 : 1;
        Turn_Eye({0, 0, 1}, sign);
    } else {
        switch (key) {
        case akLeft: Turn_Eye({0, 1, 0}, -1); break;
        case akRight: Turn_Eye({0, 1, 0}, 1); break;
        case akUp: Turn_Eye({1, 0, 0}, -1); break;
        case akDown: Turn_Eye({1, 0, 0}, 1); break;
        }
    }
    Invalidate();
    return true;
}

bool TZb3D_View::FormKeyPress(char c)
{
    if (c != '+' && c != '-') return false;
    Zoom_By_Factor(c == '+' ? 1.5 : 0.75);
    Invalidate();
    return true;
}

bool TZb3D_View::FrameMouseWheel(int delta, bool over_panel)
{
    if (Drawing || !over_panel) return false;
    // The sign of delta counts, not its size, so a large turn reported in one event is still one
    // step.
    if (delta > 0) Zoom_By_Factor(1.5);
    if (delta < 0) Zoom_By_Factor(0.75);
    Invalidate();
    return true;
}

// ---------------------------------------------------------------- automatic rotation

void TZb3D_View::Rotate_About_Axis(int axis)
{
    // A rate of 25 gives a timer interval of 40 ms, a missing one 1000 ms. A missing step is 0
    // degrees: the timer then runs while the view stands still.
    const int fps = Read_Opt_Int("ANIMATOR", "FPS", 0);
    Spin_Step = Read_Opt_Float("ANIMATOR", "DEGREES_PER_FRAME", 0);
    Spin_Axis = axis == 0 ? TVector3{1, 0, 0} : axis == 1 ? TVector3{0, 0, -1} : TVector3{0, 1, 0};
    FSpinning = true;
    // A stored rate of 0 would divide by zero: one frame a second then.
    Start_Spin_Timer(1000 / std::max(1, fps));
}

void TZb3D_View::SpinTimerTimer()
{
    TMatrix44 R;
    Axis_Rotation_Matrix(R, Spin_Axis, Spin_Step);
    Matrix44_Multiply(Angle, Angle, R);
    Invalidate();
}

void TZb3D_View::Stop_Rotation()
{
    FSpinning = false;
    Stop_Spin_Timer();
}

// ---------------------------------------------------------------- exaggeration and fits

void TZb3D_View::VExagEdChange(double value)
{
    // The negated comparison turns away NaN along with zero and negative values. The flag covers
    // Restore_View, which sets the exaggeration field itself.
    if (FRestoringView || !(value > 0)) return;
    WorldDim.VertExag = value;
    CalculateWorldScaleAndTranslation(false);
    Render();
}

void TZb3D_View::Stretch_ButtonClick()
{
    CalculateWorldScaleAndTranslation(true);
    Render();
}

void TZb3D_View::Squish_ButtonClick()
{
    WorldDim.VertExag = 1;
    CalculateWorldScaleAndTranslation(false);
    Render();
}

void TZb3D_View::Zoom_Visible()
{
    TWorldDim d;
    Init_Scene_Extents(d);
    bool widened = false;
    Walk_From(Data_Node(), [&](TScene_Tree_Node* n) {
        if (!n->Item() || !n->Checked()) return;
        const TWorldDim before = d;
        n->Item()->UpdateDim(d);
        // Tells whether a ticked item contributed extents. Without this, a scene with nothing
        // ticked would replace WorldDim with the bare starting values.
        widened |= before.West != d.West || before.East != d.East || before.South != d.South ||
                   before.North != d.North || before.Down != d.Down || before.Up != d.Up;
    });
    if (!widened) return;
    d.VertExag = 1;
    WorldDim = d;
    CalculateWorldScaleAndTranslation(false);
    FTextScaler = static_cast<float>(Text_Scale_For_Extents(FileWorldDim, WorldDim));
    SetZoom(1);
    Render();
}

void TZb3D_View::Pop_Zoom_View(TScene_Tree_Node* node)
{
    if (!node || (node != Data_Node() && Index_Of(node) < Index_Of(Data_Node()))) return;
    TWorldDim d;
    Init_Scene_Extents(d);
    // Unlike Zoom_Visible, this keeps the exaggeration and the zoom, counts unticked items too and
    // clears the pan.
    d.VertExag = WorldDim.VertExag;
    Walk_From(node, [&](TScene_Tree_Node* n) {
        if (n->Item()) n->Item()->UpdateDim(d);
    });
    Extents_Make_Valid(d);
    if (Extents_Is_Default(d)) return;
    WorldDim = d;
    CalculateWorldScaleAndTranslation(false);
    FTextScaler = static_cast<float>(Text_Scale_For_Extents(FileWorldDim, WorldDim));
    Trans = {0, 0, 0};
    Render();
}

// ---------------------------------------------------------------- read-out and picking

TVector3 TZb3D_View::GetCoordinates(int X, int Y)
{
    // A Z of -1e27 marks a miss: no context, nothing drawn under the pointer, or a failed
    // unprojection. Callers test against the slightly higher -9.99999e26, so rounding cannot hide
    // it.
    TVector3 r{0, 0, -1e27};
    if (!Make_Current()) return r;
    GLint vp[4];
    GLdouble pr[16], mv[16];
    glGetIntegerv(GL_VIEWPORT, vp);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    // Mouse rows count from the top, OpenGL rows from the bottom. With a viewport of height 600
    // starting at 0, Y 0 becomes row 599.
    const int row = vp[1] + vp[3] - Y - 1;
    GLfloat depth = 1;
    glReadPixels(X, row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    if (depth >= 1) return r;
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // Builds the same transformation as Pick_Object on a pushed matrix. It has to be read before
    // the pop, and the former matrix mode is put back afterwards.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Build_Model_View();
    glTranslated(wTrans.X, wTrans.Y, wTrans.Z);
    glScaled(wScale.X, WorldDim.VertExag * wScale.Y, wScale.Z);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
    const xyz_type off = Extents_Is_Default(WorldDim) ? xyz_type{0, 0, 0}
                                                      : xyz_type{WorldDim.West, WorldDim.Down, WorldDim.North};
    GLdouble x = 0, y = 0, z = 0;
    if (!gluUnProject(X, row, depth, mv, pr, vp, &x, &y, &z)) return r;
    // Y and Z change places because elevation runs along the OpenGL Y axis. With West 500 and Down
    // 100, an unprojected x of 20 and y of 5 give X 520 and Z 105.
    return {x + off.X, z + off.Z, y + off.Y};
}

std::string TZb3D_View::Coordinate_Readout_Text(int X, int Y)
{
    const TVector3 p = GetCoordinates(X, Y);
    if (p.Z <= -9.99999e26) return "";
    return Format_Args("x=%n y=%n z=%n  ", {p.X, p.Y, p.Z});
}

void TZb3D_View::Attach_Digitizer(TDigitizer_State* state)
{
    // The callback holds this view, so a digitizer being replaced must lose it. Passing null
    // detaches the current one.
    if (Digitizer && Digitizer != state) Digitizer->OnMarkerChange = nullptr;
    Digitizer = state;
    DigIndex = 1;
    if (Digitizer) Digitizer->OnMarkerChange = [this] { Invalidate(); };
}

bool TZb3D_View::Digitize_Point(const TVector3& p)
{
    if (!Digitizer || p.Z <= -9.99999e26) return false;
    T3DDigEntry entry;
    std::string line;
    if (Digitizer->PointMode) {
        entry.Points[0] = p;
        line = Digitizer_Point_Line(p, Digitizer->Decimals);
    } else {
        // A pair takes two clicks. The first fills Pts[0], sets DigIndex to 2 and leaves line
        // empty, so nothing is recorded; the second fills Pts[1], builds the entry and returns
        // DigIndex to 1.
        Pts[DigIndex == 1 ? 0 : 1] = p;
        if (DigIndex == 1) {
            DigIndex = 2;
        } else {
            DigIndex = 1;
            entry.Kind = 0;
            entry.Points[0] = Pts[0], entry.Points[1] = Pts[1];
            line = Digitizer_Pair_Line(Pts[0], Pts[1], Digitizer->Decimals);
        }
    }
    if (Digitizer->UpdateCaption) Digitizer->UpdateCaption(DigIndex);
    if (line.empty()) return false;
    Digitizer->Add(line);
    Digitizer->PtList.push_back(entry);
    return true;
}

bool TZb3D_View::Pick_Object(int X, int Y)
{
    if (!Ready || Scene_Is_Empty() || !Make_Current()) return false;
    // A hit record takes three words plus its names, four with a single name. If the buffer
    // overflows, glRenderMode returns a negative count, the loop below does not run and nothing is
    // picked.
    std::vector<GLuint> buffer(static_cast<std::size_t>(std::max(1024, 8 * Tree_Count())));
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // The name stack works in selection mode alone, so this follows glRenderMode. The 0 pushed
    // here stands for geometry without a name, which the return statement turns down.
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The pick matrix must come before the projection: it narrows the view to 7 by 7 pixels around
    // the pointer.
    gluPickMatrix(X, vp[1] + vp[3] - Y - 1, 7, 7, vp);
    glMultMatrixd(OrthographicProjectionMatrix);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Build_Model_View();
    glTranslated(wTrans.X, wTrans.Y, wTrans.Z);
    glScaled(wScale.X, WorldDim.VertExag * wScale.Y, wScale.Z);
    const bool was = Drawer->SelectionMode();
    Drawer->SetSelectionMode(true);
    // Paints that arrive while the cancellation polls run must not draw into the selection.
    Drawing = true;
    try {
        Draw_Scene_Objects();
    } catch (...) {
        // An exception must not leave the context in selection mode or with the extra matrices
        // pushed, since later paints use the same context.
        Drawing = false;
        Drawer->SetSelectionMode(was);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glRenderMode(GL_RENDER);
        throw;
    }
    Drawing = false;
    Drawer->SetSelectionMode(was);
    glFlush();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const GLint hits = glRenderMode(GL_RENDER);
    // Each record: name count, min depth, max depth, the names.
    std::size_t at = 0;
    GLuint best_depth = 0, name = 0;
    bool found = false;
    // Keeps the record with the smallest minimum depth, the nearest object; on a tie the first
    // stays. The record {1, 500, 900, 17} has one name, so its last name is 17 and the next record
    // starts four words on.
    for (GLint h = 0; h < hits; ++h) {
        if (at + 3 > buffer.size()) break;
        const GLuint n = buffer[at], zmin = buffer[at + 1];
        if (at + 3 + n > buffer.size()) break;
        if (n > 0 && (!found || zmin < best_depth)) {
            found = true;
            best_depth = zmin;
            name = buffer[at + 3 + n - 1];
        }
        at += 3 + n;
    }
    Last_Pick_Name = found ? name : 0;
    return found && name != 0 && Select_Object_By_Name(name);
}

bool TZb3D_View::Select_Object_By_Name(std::uint32_t name)
{
    TScene_Tree_Node* hit = nullptr;
    for (TScene_Tree_Node* top = Data_Node()->FirstChild(); top && !hit; top = top->NextSibling())
        Walk_From(top, [&](TScene_Tree_Node* n) {
            // Walk_From cannot stop early, so the test on hit is what keeps the first match in
            // tree order. Unticked items are passed over.
            if (!hit && n->Checked() && n->Item() && n->Item()->GLID == name) hit = n;
        });
    if (!hit) return false;
    FlashNode = hit;
    FlashCount = 0;
    Start_Flash_Timer();
    return true;
}

void TZb3D_View::TimerTimer()
{
    if (Locked || !FlashNode) {
        Stop_Flash_Timer();
        FlashNode = nullptr;
        return;
    }
    ++FlashCount;
    // Odd ticks pass true and even ones false. The seventh tick is the last, so the flashing ends
    // on true.
    Show_Flash_State(FlashNode, FlashCount % 2 == 1);
    if (FlashCount >= 7) Stop_Flash_Timer();
}

// ---------------------------------------------------------------- saved views

bool TZb3D_View::View_Name_Exists(const std::string& name) const
{
    for (TScene_Tree_Node* n = Views_Node()->FirstChild(); n; n = n->NextSibling())
        if (Same_Text(n->Text(), name)) return true;
    return false;
}

std::string TZb3D_View::Unique_View_Name(const std::string& name) const
{
    if (!View_Name_Exists(name)) return name;
    for (int k = 1;; ++k) {
        const std::string c = name + " (" + std::to_string(k) + ")";
        if (!View_Name_Exists(c)) return c;
    }
}

std::string TZb3D_View::PromptViewName(const std::string& proposal)
{
    std::string value = proposal;
    for (;;) {
        // An empty result means cancelled, and AddBookmark then adds nothing. A name already taken
        // stays in value, so the user can edit it in the next round.
        if (!Input_Query("View Name", "Name of View Point", value)) return "";
        if (!View_Name_Exists(value)) return value;
        Show_Message("The view \"" + value + "\" already exists.");
    }
}

void TZb3D_View::AddBookmark(bool Prompt, const std::string& Name)
{
    int count = 0;
    for (TScene_Tree_Node* n = Views_Node()->FirstChild(); n; n = n->NextSibling()) ++count;
    // The proposed number is the view count plus one. With three views left and one of them called
    // "View 4", the proposal is taken, so the user is asked even if Prompt is false.
    std::string name = Name.empty() ? "View " + std::to_string(count + 1) : Name;
    if (Prompt || View_Name_Exists(name)) {
        name = PromptViewName(name);
        if (name.empty()) return;
    }
    name = Unique_View_Name(name);
    TScene_Memory_Node* node = DataTV.Add(Views_Node());
    node->SetText(name);
    Set_Tree_Item_Checkbox(node, false);
    // The map owns the saved view and is keyed by the node's address, so the entry has to go
    // whenever the node is deleted, as in DeleteView.
    Bookmarks[node] = std::make_unique<TBookmark>(name, fZoom, WorldDim, Trans, Angle, FTextScaler);
    FileModified();
    Tree_Changed();
}

TBookmark* TZb3D_View::Bookmark_Of(const TScene_Tree_Node* node) const
{
    const auto it = Bookmarks.find(node);
    return it == Bookmarks.end() ? nullptr : it->second.get();
}

bool TZb3D_View::InViewNode(const TScene_Tree_Node* node) const
{
    const int i = Index_Of(node);
    return i >= Views_Index && i < Index_Of(Data_Node());
}

void TZb3D_View::Update_View(TScene_Tree_Node* node)
{
    TBookmark* b = node && node->Parent() == Views_Node() ? Bookmark_Of(node) : nullptr;
    if (!b) return;
    b->Zoom = fZoom;
    b->Dim = WorldDim;
    b->LocalTrans = Trans;
    b->Rotation = Angle;
    b->TextScale = FTextScaler;
}

void TZb3D_View::Restore_View(const TBookmark& B)
{
    // While set, Apply_Zoom_Combo and VExagEdChange ignore events from the controls written below.
    // It is cleared on the exception path too, or those controls would stay dead.
    FRestoringView = true;
    try {
        TWorldDim d = B.Dim;
        Extents_Make_Valid(d);
        // A view stored without usable extents changes just the exaggeration and keeps the current
        // extents.
        if (Extents_Is_Default(d))
            WorldDim.VertExag = B.Dim.VertExag;
        else
            WorldDim = B.Dim;
        CalculateWorldScaleAndTranslation(false);
        Angle = B.Rotation;
        Trans = B.LocalTrans;
        FTextScaler = static_cast<float>(B.TextScale);
        Show_VertExag(WorldDim.VertExag);
        SetZoom(B.Zoom);
    } catch (...) {
        FRestoringView = false;
        throw;
    }
    FRestoringView = false;
}

void TZb3D_View::GotoView(TScene_Tree_Node* node)
{
    TBookmark* b = node && node->Parent() == Views_Node() ? Bookmark_Of(node) : nullptr;
    if (!b) return;
    Restore_View(*b);
    Invalidate();
}

void TZb3D_View::DeleteView(TScene_Tree_Node* node)
{
    if (!node || node->Parent() != Views_Node()) return;
    if (FlashNode == node) FlashNode = nullptr;
    Bookmarks.erase(node);
    DataTV.Delete(static_cast<TScene_Memory_Node*>(node));
    Tree_Changed();
}

void TZb3D_View::Fill_Bookmark_Extents(TBookmark& B) const
{
    Extents_Make_Valid(B.Dim);
    if (Extents_Is_Default(B.Dim)) {
        const double ve = B.Dim.VertExag;
        B.Dim = WorldDim;
        B.Dim.VertExag = ve;
    }
}

void TZb3D_View::Fill_All_Bookmark_Extents()
{
    for (auto& [node, b] : Bookmarks) Fill_Bookmark_Extents(*b);
}

void TZb3D_View::Update_Default_View()
{
    TScene_Tree_Node* found = nullptr;
    for (TScene_Tree_Node* n = Views_Node()->FirstChild(); n && !found; n = n->NextSibling())
        if (TBookmark* b = Bookmark_Of(n); b && Same_Text(b->Name, "Default View")) found = n;
    if (!found) {
        AddBookmark(false, "Default View");
        // The loop runs to the last sibling, where the view just added is expected.
        for (TScene_Tree_Node* n = Views_Node()->FirstChild(); n; n = n->NextSibling()) found = n;
    }
    Update_View(found);
}
