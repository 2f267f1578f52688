// The widget-free 3D viewer: its geometry tables (aspect, world scale, angles, zoom limits,
// text scale), the zoom box and drag arithmetic, the order of the drawing pass through a
// recording drawer, the Locked and Autodraw guards, the stack-underflow report, the fits and
// the saved views with scripted answers.

#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/Viewer_Layout.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/DialogScript.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/common/Log_Catcher.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* Draw_Log = nullptr;

// An item that logs the passes it draws in and widens the extents by its box.
class TProbe : public T3DBase {
public:
    TProbe(TScene_Tree_Node* node, const std::string& name, double opacity, TWorldDim box = {})
        : T3DBase(tdTriangle, name, node), Box(box)
    {
        SetTransparency(opacity);
    }
    void Draw(TDrawBase*, bool, TDrawMode mode) override
    {
        if (!SkipInPass(mode) && Draw_Log) Draw_Log->push_back(ID + (mode == dmOpaque ? " opaque" : " translucent"));
    }
    void UpdateDim(TWorldDim& d) override
    {
        if (Box.East > Box.West) {
            Extents_Add_XYZ(d, Box.West, Box.Down, Box.South);
            Extents_Add_XYZ(d, Box.East, Box.Up, Box.North);
        }
    }
    TWorldDim Box;
};

// The view with its walls logged beside the items.
class TLogged_View : public TZb3D_View {
public:
    TLogged_View()
    {
        Draw_Log = &Log;
        Drawer = &Rec;
    }
    ~TLogged_View() override { Draw_Log = nullptr; }
    TScene_Memory_Node* Add_Item(TScene_Memory_Node* parent, const std::string& name, double opacity,
                                 bool checked = true, TWorldDim box = {})
    {
        TScene_Memory_Node* n = Tree().Add(parent ? parent : Data_Node());
        n->SetItem(std::make_unique<TProbe>(n, name, opacity, box));
        Set_Tree_Item_Checkbox(n, true);
        n->SetChecked(checked);
        return n;
    }
    std::vector<std::string> Log;
    TRecording_Draw Rec;
    int Walls_Drawn = 0;

protected:
    void Draw_Wall(TWall wall, const TVector3[4], const TGridOpRec&) override
    {
        static const char* names[] = {"Top", "Base", "West", "North", "East", "South"};
        Log.push_back(std::string("wall ") + names[wall]);
    }
};

TWorldDim Box(double w, double e, double s, double n, double d, double u)
{
    TWorldDim b;
    b.West = w, b.East = e, b.South = s, b.North = n, b.Down = d, b.Up = u, b.VertExag = 1;
    return b;
}

}  // namespace

TEST(Zb3D_Geometry, Aspect_Factors_Of_Panels)
{
    double a[2] = {7, 7};
    ASSERT_TRUE(Aspect_Factors(800, 400, a));
    EXPECT_DOUBLE_EQ(a[0], 0.5);
    EXPECT_DOUBLE_EQ(a[1], 1);
    ASSERT_TRUE(Aspect_Factors(400, 800, a));
    EXPECT_DOUBLE_EQ(a[0], 1);
    EXPECT_DOUBLE_EQ(a[1], 0.5);
    EXPECT_FALSE(Aspect_Factors(0, 0, a));
    EXPECT_DOUBLE_EQ(a[0], 1);
    EXPECT_DOUBLE_EQ(a[1], 0.5);
}

TEST(Zb3D_Geometry, World_Scale_Of_Degenerate_Scenes)
{
    struct Case {
        const char* name;
        TWorldDim dim;
        double width, depth, height, scale, ve;
    } cases[] = {
        // dx = dz = 0: X padded to 1 (p(10, 0) is 1), then Z to min(1, 10) / 2 each side.
        {"vertical line", Box(0, 0, 0, 0, 0, 10), 1, 0.5, 10, 0.1, 1},
        // dy = 0: 250 each side (p(1000, 500) / 2).
        {"flat grid", Box(0, 1000, 0, 500, 7, 7), 1000, 500, 500, 0.001, 2},
    };
    for (Case c : cases) {
        TVector3 s{}, t{};
        Calculate_World_Scale_And_Translation(c.dim, true, s, t);
        EXPECT_NEAR(c.dim.East - c.dim.West, c.width, 1e-12) << c.name;
        EXPECT_NEAR(c.dim.North - c.dim.South, c.depth, 1e-12) << c.name;
        EXPECT_NEAR(c.dim.Up - c.dim.Down, c.height, 1e-12) << c.name;
        EXPECT_NEAR(s.X, c.scale, 1e-15) << c.name;
        EXPECT_NEAR(s.Y, c.scale, 1e-15) << c.name;
        EXPECT_NEAR(c.dim.VertExag, c.ve, 1e-12) << c.name;
        // The box is centred on the origin.
        EXPECT_NEAR(t.X, -c.scale * c.width / 2, 1e-12) << c.name;
        EXPECT_NEAR(t.Y, -c.ve * c.scale * c.height / 2, 1e-12) << c.name;
        EXPECT_NEAR(t.Z, c.scale * c.depth / 2, 1e-12) << c.name;
    }
    // Without SetVertExag the exaggeration stays.
    TWorldDim flat = Box(0, 1000, 0, 500, 7, 7);
    flat.VertExag = 3;
    TVector3 s{}, t{};
    Calculate_World_Scale_And_Translation(flat, false, s, t);
    EXPECT_DOUBLE_EQ(flat.VertExag, 3);
}

TEST(Zb3D_Geometry, Default_View_Angles_And_Caption)
{
    TMatrix44 m;
    Rotation_From_Angles(m, 135, 30);
    double az = 0, inc = 0;
    Matrix_To_Angles(m, az, inc);
    EXPECT_NEAR(az, 135, 1e-9);
    EXPECT_NEAR(inc, 30, 1e-9);
    EXPECT_EQ(Angle_Caption(m), "135\u00b0/30\u00b0");
    for (double bearing : {0.0, 45.0, 90.0, 180.0, 225.0, 315.0}) {
        Rotation_From_Angles(m, bearing, 30);
        Matrix_To_Angles(m, az, inc);
        EXPECT_NEAR(std::fmod(az, 360), bearing, 1e-6) << bearing;
    }
    // A rotation about an axis keeps the axis and is orthonormal.
    TMatrix44 r;
    Axis_Rotation_Matrix(r, {0, 2, 0}, 90);
    const double v[4] = {0, 1, 0, 1};
    double out[4];
    Vector4_Transform(out, r, v);
    EXPECT_NEAR(out[1], 1, 1e-12);
    EXPECT_NEAR(out[0], 0, 1e-12);
}

TEST(Zb3D_Geometry, Text_Scale_For_Extents)
{
    const TWorldDim flat = Box(5, 5, 5, 5, 5, 5);
    EXPECT_DOUBLE_EQ(Text_Scale_For_Extents(flat, flat), 1);
    const TWorldDim scene = Box(0, 1000, 0, 1000, 0, 10), item = Box(0, 1, 0, 1, 0, 0.01);
    EXPECT_DOUBLE_EQ(Text_Scale_For_Extents(scene, item), 8);
    EXPECT_DOUBLE_EQ(Text_Scale_For_Extents(item, scene), 0.05);
    TWorldDim tall = Box(0, 10, 0, 10, 0, 10);
    tall.VertExag = 2;
    EXPECT_DOUBLE_EQ(Text_Scale_For_Extents(Box(0, 10, 0, 10, 0, 10), tall), 0.5);
}

TEST(Zb3D_Navigation, Zoom_Box_And_Drag_Table)
{
    struct Case {
        const char* text;
        char32_t thousands, decimal;
        TZoom_Request::Kind kind;
        double value;
    } cases[] = {
        {"25000%", U',', U'.', TZoom_Request::Set, 250},
        {"1,500%", U',', U'.', TZoom_Request::Set, 15},
        {"1.500,5%", U'.', U',', TZoom_Request::Set, 15.005},
        {"-20%", U',', U'.', TZoom_Request::Factor, 0.75},
        {"+abc", U',', U'.', TZoom_Request::Factor, 1.5},
        {"-", U',', U'.', TZoom_Request::Factor, 0.75},
        // A zoom of 0 would divide the pan by zero: it keeps the current zoom.
        {"0%", U',', U'.', TZoom_Request::Keep, 0},
        {"abc", U',', U'.', TZoom_Request::Keep, 0},
        {"", U',', U'.', TZoom_Request::Keep, 0},
    };
    for (Case c : cases) {
        const TZoom_Request r = Parse_Zoom_Text(c.text, c.thousands, c.decimal);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        if (c.kind != TZoom_Request::Keep) {
            EXPECT_NEAR(r.value, c.value, 1e-12) << c.text;
        }
    }
    EXPECT_FALSE(Is_Mouse_Drag(10, 10, 13, 7));
    EXPECT_TRUE(Is_Mouse_Drag(10, 10, 14, 10));
    EXPECT_TRUE(Is_Mouse_Drag(10, 10, 10, 6));
    EXPECT_EQ(Zoom_Text(1.5), "150%");
}

TEST(Zb3D_Navigation, Zoom_Limits_And_Typed_Zero)
{
    TZb3D_View v;
    v.SetZoom(9000);
    v.Zoom_By_Factor(1.5);
    EXPECT_DOUBLE_EQ(v.fZoom, 10000);
    for (int k = 0; k < 3; ++k) v.FormKeyPress('+');
    v.FrameMouseWheel(120, true);
    v.Apply_Zoom_Combo(true, 4, "", U',', U'.');
    EXPECT_DOUBLE_EQ(v.fZoom, 10000);
    v.SetZoom(2);
    v.Apply_Zoom_Combo(false, -1, "0%", U',', U'.');
    EXPECT_DOUBLE_EQ(v.fZoom, 2);
    v.Apply_Zoom_Combo(false, -1, "25000%", U',', U'.');
    EXPECT_DOUBLE_EQ(v.fZoom, 250);
    // The wheel does nothing while drawing.
    v.Drawing = true;
    EXPECT_FALSE(v.FrameMouseWheel(120, true));
    EXPECT_DOUBLE_EQ(v.fZoom, 250);
}

TEST(Zb3D_Navigation, Directions_Clicks_And_Drags)
{
    TZb3D_View v;
    v.SetZoom(3);
    v.QuickBtnClick(0);  // the "N" button keeps the zoom
    EXPECT_DOUBLE_EQ(v.fZoom, 3);
    EXPECT_EQ(Angle_Caption(v.Angle), "0\u00b0/0\u00b0");
    v.Select_View(7);  // "Southeast" resets it
    EXPECT_DOUBLE_EQ(v.fZoom, 1);
    EXPECT_EQ(Angle_Caption(v.Angle), "135\u00b0/30\u00b0");
    v.SetZoom(3);
    v.Select_View(0);  // "North"
    EXPECT_DOUBLE_EQ(v.fZoom, 1);
    v.Select_View(12);  // unknown tag
    EXPECT_EQ(Angle_Caption(v.Angle), "0\u00b0/0\u00b0");

    // A right press moved 3 pixels is a click: the tool comes back and no pan happened.
    v.OpenGLResize(800, 400);
    v.Change_Tool(vtSpin);
    v.OpenGLMouseDown(mbRight, false, 100, 100);
    EXPECT_EQ(v.ViewTool, vtPan);
    v.OpenGLMouseMove(true, 103, 100);
    EXPECT_FALSE(v.MouseDragged);
    v.OpenGLMouseMove(true, 104, 100);
    EXPECT_TRUE(v.MouseDragged);
    v.OpenGLMouseUp(mbRight, 104, 100);
    EXPECT_EQ(v.ViewTool, vtSpin);
    EXPECT_NE(v.Trans.X, 0);

    // A click of the zoom tool zooms by 1.5 about the click point.
    TZb3D_View z;
    z.OpenGLResize(400, 400);
    z.Change_Tool(vtZoom);
    z.OpenGLMouseDown(mbLeft, false, 300, 200);
    EXPECT_TRUE(z.Locked);
    z.OpenGLMouseUp(mbLeft, 300, 200);
    EXPECT_DOUBLE_EQ(z.fZoom, 1.5);
    EXPECT_NEAR(z.Trans.X, -(300 - 200) * 2.0 / 400 / 1.5, 1e-12);
    EXPECT_FALSE(z.Locked);
    EXPECT_EQ(z.ViewTool, vtSpin);
}

TEST(Zb3D_Navigation, Exaggeration_And_Fits)
{
    TLogged_View v;
    v.WorldDim = Box(0, 100, 0, 100, 0, 10);
    v.FileWorldDim = v.WorldDim;
    v.VExagEdChange(4);
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 4);
    v.VExagEdChange(0);
    v.VExagEdChange(-2);
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 4);
    v.Stretch_ButtonClick();
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 10);
    v.Squish_ButtonClick();
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 1);

    // "Visible Fit" ignores unchecked items and resets the exaggeration; a checked item in an
    // unchecked group still counts.
    v.WorldDim.VertExag = 5;
    v.Add_Item(nullptr, "small", 1, true, Box(10, 20, 10, 20, 0, 1));
    v.Add_Item(nullptr, "hidden", 1, false, Box(-500, 500, -500, 500, 0, 1));
    TScene_Memory_Node* group = v.Add_Item(nullptr, "group", 1, false);
    v.Add_Item(group, "inner", 1, true, Box(20, 30, 10, 20, 0, 1));
    v.Trans = {0.25, 0, 0};
    v.Zoom_Visible();
    EXPECT_DOUBLE_EQ(v.WorldDim.West, 10);
    EXPECT_DOUBLE_EQ(v.WorldDim.East, 30);
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 1);
    EXPECT_DOUBLE_EQ(v.Trans.X, 0.25);
    EXPECT_NEAR(v.TextScaler(), 100.0 / 20, 1e-6);

    // "Zoom to Data Item" on the group takes all its descendants and resets the pan.
    v.Pop_Zoom_View(group);
    EXPECT_DOUBLE_EQ(v.WorldDim.West, 20);
    EXPECT_DOUBLE_EQ(v.Trans.X, 0);
}

TEST(Zb3D_Draw_Pass, Opaque_Before_Translucent_And_Walls)
{
    TLogged_View v;
    v.WorldDim = Box(0, 10, 0, 10, 0, 10);
    v.Add_Item(nullptr, "A", 1);
    v.Add_Item(nullptr, "B", 0.5);
    v.Add_Item(nullptr, "C", 1);
    v.Add_Item(nullptr, "off", 1, false);
    TScene_Memory_Node* group = v.Tree().Add(v.Data_Node());
    group->SetItem(std::make_unique<T3DGroup>(tdGroup, "group", group));
    Set_Tree_Item_Checkbox(group, false);
    v.Add_Item(group, "in unchecked group", 0.5, true);
    v.Walls[TZb3D_View::wBase].Alpha = 0.5;  // filled: the translucent pass only
    v.Walls[TZb3D_View::wTop].Alpha = 0.5;    // not filled: the opaque pass
    v.Node_At(TZb3D_View::First_Wall_Index + TZb3D_View::wTop)->SetChecked(true);
    ASSERT_TRUE(v.Draw());
    const std::vector<std::string> expected = {"wall Top", "A opaque", "C opaque", "B translucent", "wall Base"};
    EXPECT_EQ(v.Log, expected);
    EXPECT_FALSE(v.Drawing);

    // An opaque filled wall is drawn with the outline, before the objects.
    v.Log.clear();
    v.Walls[TZb3D_View::wBase].Alpha = 1;
    ASSERT_TRUE(v.Draw());
    EXPECT_EQ(v.Log.front(), "wall Base");
}

TEST(Zb3D_Draw_Pass, Locked_Draws_Only_Decorations)
{
    TLogged_View v;
    v.Add_Item(nullptr, "A", 1);
    v.Lock();
    v.Rec.Primitives.clear();
    ASSERT_TRUE(v.Draw());
    EXPECT_EQ(v.Log, std::vector<std::string>{"wall Base"});
    // The orientation indicator and the axes, each one line primitive.
    ASSERT_EQ(v.Rec.Primitives.size(), 2u);
    EXPECT_EQ(v.Rec.Primitives[1].Vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(v.Rec.Primitives[1].Vertices[1].X, 0.8);
}

TEST(Zb3D_Guards, Autodraw_Render_Button_And_Underflow)
{
    TLogged_View v;
    v.Add_Item(nullptr, "A", 1);
    v.AutoDrawClick(false);
    EXPECT_TRUE(v.Locked);
    v.Lock();
    v.UnLock();
    EXPECT_TRUE(v.Locked);
    v.Render();
    EXPECT_TRUE(v.Log.empty());
    v.Render_ButtonClick();
    EXPECT_EQ(v.Log, (std::vector<std::string>{"wall Base", "A opaque"}));
    EXPECT_TRUE(v.Locked);
    v.AutoDrawClick(true);
    v.Lock();
    v.UnLock();
    EXPECT_FALSE(v.Locked);
    // Printing stops the render and the button.
    v.Log.clear();
    v.SetPrinting(true);
    v.Render();
    v.Render_ButtonClick();
    EXPECT_TRUE(v.Log.empty());
    v.SetPrinting(false);

    TLog_Catcher log;
    EXPECT_TRUE(v.Report_GL_Error("Paint", GL_STACK_UNDERFLOW));
    EXPECT_TRUE(v.Report_GL_Error("Paint", GL_STACK_UNDERFLOW));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Warning: Zembra3D OpenGL stack underflow during Paint; rendering continued.");
    EXPECT_FALSE(v.Report_GL_Error("Paint", GL_NO_ERROR));
}

TEST(Zb3D_Guards, Errors_In_The_Pass_Are_Logged_And_Passed_On)
{
    class TFailing : public T3DBase {
    public:
        using T3DBase::T3DBase;
        void Draw(TDrawBase*, bool, TDrawMode) override { throw Exception("broken item"); }
    };
    TLogged_View v;
    TScene_Memory_Node* n = v.Tree().Add(v.Data_Node());
    n->SetItem(std::make_unique<TFailing>(tdTriangle, "bad", n));
    Set_Tree_Item_Checkbox(n, true);
    TLog_Catcher log;
    EXPECT_THROW(v.Draw(), Exception);
    EXPECT_FALSE(v.Drawing);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Warning: Zembra3D drawing failed during scene objects: Exception: broken item");
}

TEST(Zb3D_Saved_Views, Add_Prompts_And_Refuses_A_Taken_Name)
{
    TZb3D_View v;
    v.AddBookmark(false, "");
    v.AddBookmark(false, "");
    TScriptedDialogs dialogs;
    TDialogAnswer taken{mrOk};
    taken.Value = "View 1";
    TDialogAnswer mine{mrOk};
    mine.Value = "Mine";
    dialogs.Expect(TDialogKind::dkInput, "Name of View Point", taken)
        .Expect(TDialogKind::dkMessage, "The view \"View 1\" already exists.", mrOk)
        .Expect(TDialogKind::dkInput, "Name of View Point", mine);
    v.AddBookmark(true, "");
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked()[0].Value, "View 3");
    EXPECT_EQ(dialogs.Asked()[0].Caption, "View Name");
    std::vector<std::string> names;
    for (TScene_Tree_Node* n = v.Views_Node()->FirstChild(); n; n = n->NextSibling()) names.push_back(n->Text());
    EXPECT_EQ(names, (std::vector<std::string>{"View 1", "View 2", "Mine"}));
    EXPECT_FALSE(v.fSaved);
    EXPECT_EQ(v.Unique_View_Name("view 1"), "view 1 (1)");

    // Cancel adds nothing.
    TScriptedDialogs cancel;
    cancel.Expect(TDialogKind::dkInput, "", mrCancel);
    v.AddBookmark(true, "");
    cancel.Verify();
    EXPECT_EQ(v.Tree_Count(), v.EmptyCount + 3);
}

TEST(Zb3D_Saved_Views, Apply_Update_Default_And_Delete)
{
    TZb3D_View v;
    v.WorldDim = Box(0, 100, 0, 50, 0, 10);
    v.AddBookmark(false, "unit box");
    TScene_Tree_Node* node = v.Views_Node()->FirstChild();
    TBookmark* b = v.Bookmark_Of(node);
    ASSERT_NE(b, nullptr);
    Extents_Set_Default(b->Dim);
    b->Dim.VertExag = 3;
    Rotation_From_Angles(b->Rotation, 45, 30);
    b->Zoom = 2;
    b->LocalTrans = {0.1, 0.2, 0};
    b->TextScale = 4;

    v.ViewTool = vtPan;
    v.fSaved = true;
    v.GotoView(node);
    EXPECT_DOUBLE_EQ(v.WorldDim.East, 100);
    EXPECT_DOUBLE_EQ(v.WorldDim.VertExag, 3);
    EXPECT_DOUBLE_EQ(v.fZoom, 2);
    EXPECT_DOUBLE_EQ(v.Trans.Y, 0.2);
    EXPECT_FLOAT_EQ(v.TextScaler(), 4);
    EXPECT_EQ(Angle_Caption(v.Angle), "45\u00b0/30\u00b0");
    EXPECT_EQ(v.ViewTool, vtPan);
    EXPECT_TRUE(v.fSaved);
    EXPECT_FALSE(v.FRestoringView);

    // Loading gives views without extents the scene's.
    v.Fill_All_Bookmark_Extents();
    EXPECT_DOUBLE_EQ(b->Dim.East, 100);
    EXPECT_DOUBLE_EQ(b->Dim.VertExag, 3);

    v.SetZoom(5);
    v.Update_Default_View();
    v.SetZoom(6);
    v.Update_Default_View();
    int defaults = 0;
    TScene_Tree_Node* def = nullptr;
    for (TScene_Tree_Node* n = v.Views_Node()->FirstChild(); n; n = n->NextSibling())
        if (n->Text() == "Default View") ++defaults, def = n;
    EXPECT_EQ(defaults, 1);
    EXPECT_DOUBLE_EQ(v.Bookmark_Of(def)->Zoom, 6);
    EXPECT_TRUE(v.InViewNode(def));
    EXPECT_FALSE(v.InViewNode(v.Data_Node()));

    v.DeleteView(def);
    EXPECT_EQ(v.Bookmark_Of(def), nullptr);
    EXPECT_EQ(v.Tree_Count(), v.EmptyCount + 1);
}

TEST(Zb3D_Saved_Views, Bookmark_Element_Round_Trip)
{
    TWorldDim d = Box(1, 2, 3, 4, 5, 6);
    d.VertExag = 2.5;
    TMatrix44 r;
    Rotation_From_Angles(r, 135, 30);
    const TBookmark b("Default View", 1.75, d, {0.5, -0.25, 0}, r, 1.5);
    pugi::xml_document doc;
    b.XMLWrite(doc.append_child("BOOKMARKS"));
    TBookmark back;
    back.XMLRead(doc.child("BOOKMARKS").child("BOOKMARK"));
    EXPECT_EQ(back.Name, "Default View");
    EXPECT_DOUBLE_EQ(back.Zoom, 1.75);
    EXPECT_DOUBLE_EQ(back.TextScale, 1.5);
    EXPECT_DOUBLE_EQ(back.Dim.VertExag, 2.5);
    EXPECT_DOUBLE_EQ(back.Dim.West, 1);
    EXPECT_DOUBLE_EQ(back.Dim.Up, 6);
    EXPECT_DOUBLE_EQ(back.LocalTrans.Y, -0.25);
    EXPECT_DOUBLE_EQ(back.Rotation[2][0], r[2][0]);
    // Without the exaggeration attribute it is 1.
    doc.child("BOOKMARKS").child("BOOKMARK").remove_attribute("VERTICAL_EXAGGERATION");
    back.XMLRead(doc.child("BOOKMARKS").child("BOOKMARK"));
    EXPECT_DOUBLE_EQ(back.Dim.VertExag, 1);
}

TEST(Zb3D_Guards, Check_Children_And_The_First_Paint_Of_A_File)
{
    TLogged_View v;
    TScene_Memory_Node* group = v.Add_Item(nullptr, "group", 1, true);
    TScene_Memory_Node* inner = v.Add_Item(group, "inner", 1, false);
    TScene_Memory_Node* deep = v.Add_Item(inner, "deep", 1, false);
    v.Check_Children(group, true, false);
    EXPECT_TRUE(inner->Checked());
    EXPECT_FALSE(deep->Checked());
    v.Check_Children(group, true, true);
    EXPECT_TRUE(deep->Checked());
    // The reference items are not touched.
    v.Check_Children(v.Node_At(TZb3D_View::World_Outline_Index), true, true);
    EXPECT_FALSE(v.Node_At(TZb3D_View::First_Wall_Index)->Checked());

    TLog_Catcher log;
    v.Ready = true;
    v.ReportNextFilePaint = true;
    v.FormPaint();
    v.FormPaint();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Zembra3D rendering loaded diagram ...",
                                                   "Zembra3D loaded diagram rendered."}));
    EXPECT_FALSE(log.GetGaugeVisible());
}

TEST(Zb3D_Navigation, Arrow_Keys_And_Automatic_Rotation)
{
    TZb3D_View v;
    v.OpenGLResize(400, 400);
    struct Case {
        TArrow_Key key;
        double dx, dy;
    } pans[] = {{akLeft, -1, 0}, {akRight, 1, 0}, {akUp, 0, 1}, {akDown, 0, -1}};
    for (Case c : pans) {
        v.Trans = {0, 0, 0};
        EXPECT_TRUE(v.FormKeyDown(c.key, false, true));
        EXPECT_NEAR(v.Trans.X, c.dx * 2.0 / 400, 1e-12) << c.key;
        EXPECT_NEAR(v.Trans.Y, c.dy * 2.0 / 400, 1e-12) << c.key;
    }
    // Turns act in eye space: Right then Left is where it started.
    const TMatrix44 start = v.Angle;
    v.FormKeyDown(akRight, false, false);
    EXPECT_NE(v.Angle[0][0], start[0][0]);
    v.FormKeyDown(akLeft, false, false);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(v.Angle[i][j], start[i][j], 1e-12);
    EXPECT_FALSE(v.FormKeyPress('x'));

    // The vertical spin turns the scene about its own up axis: the dip stays.
    v.Spin_Axis = {0, 1, 0};
    v.Spin_Step = 10;
    v.SpinTimerTimer();
    double az = 0, inc = 0;
    Matrix_To_Angles(v.Angle, az, inc);
    EXPECT_NEAR(inc, 30, 1e-9);
    EXPECT_NEAR(std::fabs(az - 135), 10, 1e-9);
}

// With a project, so that the label captions are stored.
class Zb3D_Axis_Labels : public Scene_Writer_Env {};

TEST_F(Zb3D_Axis_Labels, At_Their_Places_And_From_The_Settings)
{
    TLogged_View v;
    ASSERT_TRUE(v.AxisLabels);
    // West, East, North, South, Top, Base in the order the pass draws them.
    const std::vector<TVector3> places = {{-0.8, 0, 0}, {0.8, 0, 0}, {0, 0, 0.8},
                                          {0, 0, -0.8}, {0, 0.8, 0}, {0, -0.9, 0}};
    auto drawn = [&] {
        v.Rec.Raster_Positions.clear();
        EXPECT_TRUE(v.Draw());
        return v.Rec.Raster_Positions;
    };
    auto same = [](const std::vector<TVector3>& a, const std::vector<TVector3>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Z != b[i].Z) return false;
        return true;
    };
    EXPECT_TRUE(same(drawn(), places));
    // Locked still draws the decorations, labels included.
    v.Lock();
    EXPECT_TRUE(same(drawn(), places));
    v.UnLock();

    // An unchecked "Labels" item draws none, unless a drag draws every decoration fast.
    v.Node_At(TZb3D_View::Labels_Index)->SetChecked(false);
    EXPECT_TRUE(drawn().empty());
    v.MouseDown = true;
    EXPECT_EQ(drawn().size(), 6u);
    v.MouseDown = false;
    v.Node_At(TZb3D_View::Labels_Index)->SetChecked(true);

    // A stored caption replaces the default, an empty one hides its label, a missing one keeps it.
    Write_Opt_String(nullptr, "ZB3D", "REFERENCE_NORTH_LABEL", "Nord");
    Write_Opt_String(nullptr, "ZB3D", "REFERENCE_TOP_LABEL", "");
    v.Load_Axis_Label_Captions();
    EXPECT_EQ(v.AxisLabels->Labels[apNorth], "Nord");
    EXPECT_EQ(v.AxisLabels->Labels[apEast], "E");
    std::vector<TVector3> without_top = places;
    without_top.erase(without_top.begin() + 4);
    EXPECT_TRUE(same(drawn(), without_top));

    // Written back at close and read by the next viewer.
    v.AxisLabels->SetLabel(apBase, "Floor");
    v.Save_Axis_Label_Captions();
    TLogged_View next;
    next.Load_Axis_Label_Captions();
    EXPECT_EQ(next.AxisLabels->Labels[apBase], "Floor");
    EXPECT_EQ(next.AxisLabels->Labels[apNorth], "Nord");
    EXPECT_EQ(Read_Opt_String("ZB3D", "REFERENCE_WEST_LABEL", "?"), "W");
}

TEST(Zb3D_Geometry, Stored_Layout_Widths)
{
    struct Case {
        bool right;
        int stored, frame, panel;
    } cases[] = {
        {true, 500, 800, 500},   // tree on the right: the panel's own width
        {false, 200, 800, 600},  // tree on the left: the tree's share
        {false, 0, 800, -1},     // a fresh store would leave the tree no room
        {true, 0, 800, -1},
        {true, 900, 800, -1},
        {false, 800, 800, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Layout_Panel_Width(c.right, c.stored, c.frame), c.panel) << c.right << " " << c.stored;
        if (c.panel > 0) EXPECT_EQ(Layout_Stored_Width(c.right, c.panel, c.frame), c.stored);
    }
}

TEST(Zb3D_Digitizer, Clicks_Become_Entries_And_Lines)
{
    TLogged_View v;
    TDigitizer_State dig;
    dig.Visible = dig.Digitize_Down = true;
    dig.Decimals = 1;
    std::vector<std::string> captions;
    dig.UpdateCaption = [&](int index) { captions.push_back(Digitizer_Caption(dig.PointMode, index)); };
    v.Attach_Digitizer(&dig);
    EXPECT_TRUE(dig.OnMarkerChange);

    // Point mode: each click one entry and its line; the background gives nothing.
    EXPECT_TRUE(v.Digitize_Point({100, 200, 5.25}));
    EXPECT_FALSE(v.Digitize_Point({1, 2, -1e27}));
    ASSERT_EQ(dig.Lines.size(), 1u);
    EXPECT_EQ(dig.Lines[0], "100.0\t200.0\t5.2\t");
    ASSERT_EQ(dig.PtList.size(), 1u);
    EXPECT_EQ(dig.PtList[0].Kind, 1);

    // Pair mode: only the completed pair adds a line; the caption alternates.
    dig.PointMode = false;
    captions.clear();
    EXPECT_FALSE(v.Digitize_Point({0, 0, 10}));
    EXPECT_TRUE(v.Digitize_Point({30, 40, 0}));
    EXPECT_EQ(captions, (std::vector<std::string>{"Digitize Second Point", "Digitize First Point"}));
    ASSERT_EQ(dig.Lines.size(), 2u);
    EXPECT_EQ(dig.PtList.back().Kind, 0);
    EXPECT_DOUBLE_EQ(dig.PtList.back().Points[1].X, 30);

    struct Case {
        TVector3 a, b;
        const char* line;
    } cases[] = {
        {{0, 0, 10}, {30, 40, 0}, "51.0\t36.9\t-11.3"},  // the first point higher: negative dip
        {{0, 0, 0}, {-10, 0, 10}, "14.1\t270.0\t45.0"},
        {{5, 5, 0}, {5, 5, 8}, "8.0\t0.0\t90.0"},           // straight up
        {{0, 10, 0}, {0, 0, 0}, "10.0\t180.0\t0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Digitizer_Pair_Line(c.a, c.b, 1), c.line);

    // Lines only while Digitize is down.
    dig.Digitize_Down = false;
    dig.Add("ignored");
    EXPECT_EQ(dig.Lines.size(), 2u);

    // A viewer that goes leaves the window no repaint to call.
    {
        TLogged_View other;
        other.Attach_Digitizer(&dig);
    }
    EXPECT_FALSE(dig.OnMarkerChange);
}

TEST(Zb3D_Digitizer, Markers_Are_Red_Spheres_And_Segments)
{
    TLogged_View v;
    v.WorldDim = Box(0, 30, 0, 40, 0, 0);  // diagonal 50
    TDigitizer_State dig;
    dig.MarkerSize = 2;  // percent: radius 1
    T3DDigEntry point;
    point.Points[0] = {10, 20, 0};
    T3DDigEntry pair;
    pair.Kind = 0;
    pair.Points[0] = {0, 0, 0}, pair.Points[1] = {30, 40, 0};
    dig.PtList = {point, pair};
    v.Attach_Digitizer(&dig);

    auto marker_primitives = [&] {
        v.Rec.Primitives.clear();
        EXPECT_TRUE(v.Draw());
        return v.Rec.Primitives.size();
    };
    // A hidden digitizer draws no markers.
    const std::size_t plain = marker_primitives();
    dig.Visible = true;
    ASSERT_GT(marker_primitives(), plain);
    // The segment: world (easting, northing, elevation) drawn as (easting, elevation, northing).
    const auto& last = v.Rec.Primitives.back();
    ASSERT_EQ(last.Mode, Gl_Mode::Lines);
    ASSERT_EQ(last.Vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(last.Vertices[1].X, 30);
    EXPECT_DOUBLE_EQ(last.Vertices[1].Z, 40);
    // Every sphere vertex lies one radius from its centre: the point's sphere comes first.
    bool first_sphere_found = false;
    for (const auto& p : v.Rec.Primitives)
        for (const TVector3& q : p.Vertices) {
            const double d = std::sqrt((q.X - 10) * (q.X - 10) + q.Y * q.Y + (q.Z - 20) * (q.Z - 20));
            if (std::abs(d - 1) < 1e-9) first_sphere_found = true;
        }
    EXPECT_TRUE(first_sphere_found);
    // Selection passes never draw them.
    v.Rec.SetSelectionMode(true);
    EXPECT_EQ(marker_primitives(), plain);
}
