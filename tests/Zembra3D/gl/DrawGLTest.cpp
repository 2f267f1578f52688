// The OpenGL back-end on real OpenGL (Mesa, compatibility profile) in an offscreen context with
// a framebuffer object: every basic item draws with no OpenGL error, the four vertex calls give
// the same vertex with the offset taken off, and a dashed line leaves its stipple pattern.
// Runs under xvfb-run on the xcb platform.

#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Zb3D_Grids.h"
#include "Zembra3D/Bilinear_Patch.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Tube_Mesh.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/Scene_Xml.h"
#include "tests/Zembra3D/gl/Offscreen_GL.h"

#include <gtest/gtest.h>

#include <QImage>

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Renders scene items into the fixture's offscreen context and judges them by the OpenGL error
// flag, the state left behind and the pixels lit. Items are built by hand or read from XML, hung
// on a memory tree and drawn through a TDrawGL, often in an opaque and then a transparent pass.
// The error flag is polled right after a draw, so that a failure names the item or mode behind it.
// OpenGL state outlives a draw, which is why the tests check for leftover enables and switch off
// the lighting and depth test they turned on.
class Draw_GL : public Offscreen_GL {};

}  // namespace

TEST_F(Draw_GL, EveryItemDrawsWithoutAnOpenGLError)
{
    EXPECT_GT(GL_Capabilities().Max_Texture_Size, 0);
    EXPECT_GT(GL_Capabilities().Line_Width_High, 0);
    TScene_Memory_Tree tree;
    TScene_Memory_Node* group_node = tree.Add(nullptr);
    // The group gets its item and check mark first, since the items below are added as its
    // children.
    group_node->SetItem(std::make_unique<T3DGroup>(tdGroup, "Group", group_node));
    group_node->SetChecked(true);
    // Ticks the node and moves the item into it. The node owns the item from then on, so the
    // returned pointer is valid only while the tree lives.
    auto add = [&](std::unique_ptr<T3DBase> item, TScene_Memory_Node* node) {
        node->SetChecked(true);
        node->SetItem(std::move(item));
        return node->Item();
    };
    auto node = [&] { return tree.Add(group_node); };
    TScene_Memory_Node* n = node();
    auto* line = static_cast<T3DLine*>(add(std::make_unique<T3DLine>(tdLine, "Line", n), n));
    // Style 1 is the dashed line whose stipple pattern is read back after it has been drawn.
    line->v0 = {-1, 0, 0}, line->v1 = {1, 0, 0}, line->LineStyle = 1, line->Color = {1, 0, 0, 1};
    line->SetXOffset(0.5);
    n = node();
    auto* poly = static_cast<T3DPolyline*>(add(std::make_unique<T3DPolyline>(tdPolyline, "Polyline", n), n));
    poly->Data = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    n = node();
    auto* lines = static_cast<T3DLines*>(add(std::make_unique<T3DLines>(tdLines, "Lines", n), n));
    lines->Data = {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
    lines->LineStyle = 3;
    n = node();
    auto* polygon = static_cast<T3DPolygon*>(add(std::make_unique<T3DPolygon>(tdPolygon, "Polygon", n), n));
    polygon->Data = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    polygon->Color = {0, 1, 0, 1};
    // Half transparency gives the dmTransparent pass a see-through item among the opaque ones.
    polygon->SetTransparency(0.5);
    // Normals are derived from the vertices, so this has to follow the assignment of Data.
    polygon->CalculateNormals();
    n = node();
    auto* tri = static_cast<T3DTriangle*>(add(std::make_unique<T3DTriangle>(tdTriangle, "Triangle", n), n));
    tri->v0 = {0, 0, 0}, tri->v1 = {1, 1, 0}, tri->v2 = {0, 1, 1}, tri->Thickness = 0.2f, tri->Color = {0, 0, 1, 1};
    tri->CreateNormal();
    n = node();
    auto* list = static_cast<T3DTriangleList*>(add(std::make_unique<T3DTriangleList>(tdTriangleList, "List", n), n));
    // The fourth of the seven points has a z of -1e27, so the normals and the drawing both meet
    // such a value in the middle of the list.
    list->Data = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, -1e27}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    list->Color = {1, 1, 0, 1};
    list->CreateNormals();
    n = node();
    auto* label = static_cast<T3DLabel*>(add(std::make_unique<T3DLabel>(tdLabel, "Label", n), n));
    label->Caption = "Title";
    label->AutoColor = true;

    TDrawGL gl;
    for (TDrawMode mode : {dmOpaque, dmTransparent}) {
        for (TScene_Tree_Node* c = group_node->FirstChild(); c; c = c->NextSibling()) {
            // Drawing the children one at a time ties an error to a single item; the group as a
            // whole is drawn after the loop.
            Draw_Scene_Tree_Item(c, &gl, false, mode);
            // glGetError also clears the flag it returns, so an error here isn't counted again for
            // the next item.
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c->Text() << " pass " << mode;
            // The pattern stays in the OpenGL state after stippling is disabled. It is read
            // straight after this line, before another styled item can replace it.
            if (c->Item() == line && mode == dmOpaque) {
                GLint pattern = 0;
                glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
                EXPECT_EQ(pattern, 0xFF00);
                EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
            }
        }
        Draw_Scene_Tree_Item(group_node, &gl, false, mode);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "group pass " << mode;
    }
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 48 & 47 is 32.
    // The bitmap is looked at after the drawing that uses it.
    EXPECT_EQ(label->BMP.width() & (label->BMP.width() - 1), 0);
    // Waits until the queued drawing is complete before the pixels are counted.
    glFinish();
    EXPECT_GT(Lit_Pixels(), 0);
}

TEST_F(Draw_GL, TheFourVertexCallsGiveOneVertexLessTheOffset)
{
    TDrawGL gl;
    // With this offset the vertex 1.5, 2.5, 3.5 becomes 0.5, 0.5, 0.5, so each axis has to lose
    // its own amount to come out right.
    gl.offset = {1, 2, 3};
    gl.SetOffset(100, 100, 100);  // XYZOffset is never read by this back-end
    std::vector<GLfloat> feedback(64);
    // The buffer must be named before feedback mode is entered, or OpenGL refuses the switch. Its
    // 64 floats leave ample room for the 16 expected.
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
    // In feedback mode the transformed vertices go into the buffer and nothing is rasterised, so
    // the coordinates can be compared as numbers.
    glRenderMode(GL_FEEDBACK);
    const float fv[3] = {1.5f, 2.5f, 3.5f};
    const double dv[3] = {1.5, 2.5, 3.5};
    gl.GBegin(Gl_Mode::Points);
    gl.Vertex3f(1.5f, 2.5f, 3.5f);
    gl.Vertex3d(1.5, 2.5, 3.5);
    gl.Vertex3fv(fv);
    gl.Vertex3dv(dv);
    gl.GEnd();
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer was too small.
    const GLint values = glRenderMode(GL_RENDER);
    ASSERT_EQ(values, 16);  // four points: a token and x, y, z each
    // Points 1 to 3 are compared with point 0. Starting c at 1 skips the token, so the y of the
    // third point is feedback[4 * 2 + 2], or feedback[10].
    for (int k = 1; k < 4; ++k)
        for (int c = 1; c < 4; ++c) EXPECT_FLOAT_EQ(feedback[4 * k + c], feedback[c]);
    // 0.5 - (-2) over 4, times the viewport: the offset was taken off before projection.
    EXPECT_FLOAT_EQ(feedback[1], (0.5f + 2) / 4 * W);
    // The offset must not be subtracted in the caller's array, which would shift the vertex again
    // on its next use.
    EXPECT_EQ(dv[0], 1.5);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    gl.SetSelectionName(7);  // outside selection mode: no call, no error
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace {

// Writes one vertex element; XML_Float_Text formats the numbers in the form used for scene XML.
std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + XML_Float_Text(x) + "</X><Y>" + XML_Float_Text(y) + "</Y><Z>" + XML_Float_Text(z) +
           "</Z></VERTEX_3D>";
}

// Saves a plain yellow picture in the temporary folder and returns its path. The caller removes
// the file when the drawing is done.
std::string Temp_Png(const char* name, int w, int h)
{
    const std::string file = (std::filesystem::temp_directory_path() / name).string();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    image.save(QString::fromStdString(file));
    return file;
}

}  // namespace

TEST_F(Draw_GL, EveryGlyphTextImageAndCloudDrawsWithoutAnOpenGLError)
{
    const std::string png = Temp_Png("vn_scene2_gl.png", 16, 8);
    const std::string color = "<COLOR Red=\"200\" Green=\"20\" Blue=\"30\"/>";
    const std::string rect = "<RECTANGLE_3D>" + V(-1, 0, -1) + V(1, 0, -1) + V(1, 0, 1) + V(-1, 0, 1) + "</RECTANGLE_3D>";
    const std::string font = "<FONT><NAME>Sans</NAME><SIZE>10</SIZE>" + color + "</FONT>";
    // The cloud is written by its own XMLWrite, so the test needs no hand-made copy of how point
    // data is stored. It needs no tree node for that.
    T3DPoints cloud(tdPoints, "Cloud", nullptr);
    for (int k = 0; k < 50; ++k) {
        // Vertices and Colors run in parallel, one colour per point; the x values go from 0 to
        // 0.98 in steps of 0.02.
        cloud.Vertices.push_back({k / 50.0f, 0, 0});
        cloud.Colors.push_back({1, 1, 1, 1});
    }
    // Count is a field of its own and does not follow the vectors, so it is set once they are
    // filled.
    cloud.Count = 50;
    pugi::xml_document points;
    cloud.XMLWrite(points.append_child("ZB3D"));
    std::ostringstream cloud_xml;
    // Printing the first child leaves out the outer ZB3D element, so the cloud can be placed
    // inside the larger document below.
    points.document_element().first_child().print(cloud_xml, "", pugi::format_raw);
    // The items cover several branches: one cylinder with a picture and one with an empty picture
    // name, a wire-filled cone, a half-transparent cube, and a caption holding the euro sign as
    // three UTF-8 bytes.
    const std::string xml =
        "<ZB3D><HT_CUBE Enabled=\"true\">" + color + "<HEIGHT>1</HEIGHT>" + rect + "</HT_CUBE>"
        "<CUBES Enabled=\"true\"><TRANSPARENCY>0.5</TRANSPARENCY><CUBE>" + color + V(0, 0, 0) + V(1, 1, 1) +
        "</CUBE></CUBES><CYLINDERS Enabled=\"true\"><CYLINDER>" + color + V(0, 0, 1) + V(0, 0, -1) +
        "<RADIUS>0.2</RADIUS><BMP_NAME>" + png + "</BMP_NAME></CYLINDER><CYLINDER>" + color + V(1, 0, 1) + V(1, 0, -1) +
        "<RADIUS>0.2</RADIUS><BMP_NAME></BMP_NAME></CYLINDER></CYLINDERS>"
        "<ARROW Enabled=\"true\">" + color + "<RADIUS>0.3</RADIUS><LENGTH>1.5</LENGTH><AZIMUTH>45</AZIMUTH>"
        "<PLUNGE>20</PLUNGE>" + V(0, 0, 0) + "</ARROW>"
        "<CONES Enabled=\"true\"><FILL_TYPE Fill_Type=\"ftWire\"/><RADIUS>0.3</RADIUS><CONE>" + color + "<BASE>" +
        V(0, 0, 0) + "</BASE><TOP>" + V(0, 0, 1) + "</TOP></CONE></CONES>"
        "<SPHERES Enabled=\"true\"><SPHERE>" + color + V(0.5, 0.5, 0) + "<RADIUS>0.4</RADIUS></SPHERE></SPHERES>"
        "<OBLATES Enabled=\"true\"><SPHERE>" + color + V(-0.5, 0.5, 0) + "<RADIUS>0.4</RADIUS><RADIUS>0.2</RADIUS>"
        "</SPHERE></OBLATES><DISKS Enabled=\"true\"><DISK>" + V(0, -1, 0) + "<AZIMUTH>30</AZIMUTH><PLUNGE>45</PLUNGE>" +
        color + "<RADIUS>0.5</RADIUS><THICKNESS>0.1</THICKNESS></DISK></DISKS>"
        "<VTANK Enabled=\"true\">" + color + "<RADIUS>0.3</RADIUS><HEIGHT>1</HEIGHT>" + V(-1, -1, 0) + "</VTANK>"
        "<HTANK Enabled=\"true\">" + color + "<RADIUS>0.2</RADIUS>" + V(-1, 1, 0) + V(1, 1, 0) + "</HTANK>"
        "<TEXT Enabled=\"true\">" + font + "<THICKNESS>0.1</THICKNESS><TEXT_ITEM>" + V(-1, 0, 0) +
        "<SCALER>0.5</SCALER><AZIMUTH>30</AZIMUTH><PLUNGE>10</PLUNGE>" + color + "<CAPTION>Well \xE2\x82\xAC</CAPTION>"
        "</TEXT_ITEM></TEXT><BMPTEXT Enabled=\"true\">" + font + "<LEADER_LINES Enabled=\"true\"/><TEXT_DATA>" +
        V(0, 0, 1) + V(0, 0, 0) + "<CAPTION>MW-1</CAPTION></TEXT_DATA></BMPTEXT>"
        "<BITMAP Enabled=\"true\"><BITMAP_NAME>" + png + "</BITMAP_NAME>" + rect + "</BITMAP>"
        "<CLIP_BITMAP Enabled=\"true\"><BITMAP_NAME>" + png + "</BITMAP_NAME>" + rect +
        "<PIXELS LEFT=\"0\" TOP=\"0\" RIGHT=\"8\" BOTTOM=\"4\"/></CLIP_BITMAP>"
        "<BILLBOARD Enabled=\"true\"><BITMAP_NAME>" + png + "</BITMAP_NAME><WIDTH>1</WIDTH>" + V(0, 0, 0) +
        V(0, 0, 1) + "</BILLBOARD>" + cloud_xml.str() + "</ZB3D>";
    // A logo is a legend: it reads from the LEGENDS section.
    const std::string logo_xml = "<LOGO Enabled=\"true\" POSITION=\"lpUpRight\"><FILENAME>" + png + "</FILENAME></LOGO>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    TScene_Memory_Tree tree;
    TWorldDim dim;
    // The extents get their starting values before the reader receives them.
    Init_Scene_Extents(dim);
    Read_Scene_Items(doc.document_element(), tree, nullptr, dim);
    pugi::xml_document logo;
    ASSERT_TRUE(logo.load_string(logo_xml.c_str()));
    ASSERT_TRUE(Read_Legend_Item(logo.first_child(), tree, nullptr));
    // Sixteen elements under ZB3D and the logo give 17 roots. An element that was not read would
    // otherwise go unnoticed, as a missing item raises no OpenGL error.
    ASSERT_EQ(tree.Roots().size(), 17u);
    TDrawGL gl;
    for (TDrawMode mode : {dmOpaque, dmTransparent})
        for (const auto& n : tree.Roots()) {
            Draw_Scene_Tree_Item(n.get(), &gl, false, mode);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << n->Text() << " " << n->Item()->Key << " pass " << mode;
            // Texturing or alpha testing left on would change how the next item in the loop is
            // drawn.
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << n->Item()->Key;
            EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << n->Item()->Key;
        }
    glFinish();
    EXPECT_GT(Lit_Pixels(), 0);
    // The picture has to stay on disk through both passes, in case an item opens it only when
    // drawn.
    std::remove(png.c_str());
}

TEST_F(Draw_GL, ImageTubesLeaveTheTextureStateAsTheyFoundIt)
{
    const std::string png = Temp_Png("vn_scene2_tube.png", 4, 4);
    const std::string bad = (std::filesystem::temp_directory_path() / "vn_scene2_bad.png").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tube is drawn. The file exists but can't be decoded as a picture.
    std::ofstream(bad) << "no picture";
    TDrawGL gl;
    // The tube settings are made before the loop, and both segments are drawn with them.
    Set_Tube_Globals(0.5, 12, false, false, {}, {});
    for (const std::string& file : {png, bad}) {
        // The good and the bad picture go through the same call, and the state checks hold for
        // both, so a picture that fails to load must not leave texturing on.
        Draw_Radius_Boring_Segment(&gl, file, {0, 1, 0}, {0, -1, 0}, 0.5, true, 1);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << file;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << file;
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << file;
    }
    std::remove(png.c_str());
    std::remove(bad.c_str());
}

TEST_F(Draw_GL, TextRedrawnInAnotherContextRebuildsItsLists)
{
    TDrawGL gl;
    TGLFont font(nullptr, "Sans", 0.1f);
    // The constructor already builds the lists once, so a context must be current when a font is
    // made.
    EXPECT_EQ(font.Builds(), 1);
    font.DrawGLText(&gl, "Abc", 0, 0, 0, 0.5f, 0, 0, {1, 1, 1, 1});
    // A second draw in the same context reuses the lists, so the count stays at 1.
    EXPECT_EQ(font.Builds(), 1);
    // The lists are numbered by character code from Base, so the letter A, code 65, is list Base +
    // 65.
    EXPECT_TRUE(glIsList(font.Base + 'A'));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The second context has the same format but shares no objects with the first. Display list
    // numbers belong to their context, so the lists built earlier can't be used in it.
    QOffscreenSurface other_surface;
    other_surface.setFormat(context.format());
    other_surface.create();
    QOpenGLContext other;
    other.setFormat(context.format());
    ASSERT_TRUE(other.create());
    ASSERT_TRUE(other.makeCurrent(&other_surface));
    font.DrawGLText(&gl, "Abc", 0, 0, 0, 0.5f, 0, 0, {1, 1, 1, 1});
    // The change of context is noticed inside DrawGLText, with no call from outside to announce
    // it.
    EXPECT_EQ(font.Builds(), 2);
    // The font remembers the context its lists were built in, and a later draw can compare that
    // with the current one.
    EXPECT_EQ(font.CurrContext, &other);
    EXPECT_TRUE(glIsList(font.Base + 'A'));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    other.doneCurrent();
    // The fixture's context must be current again before the test ends: the font is declared ahead
    // of the second context and is therefore destroyed after it.
    ASSERT_TRUE(context.makeCurrent(&surface));
}

TEST_F(Draw_GL, ALitVoxelModelDrawsWithoutAnOpenGLError)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetChecked(true);
    n->SetItem(std::make_unique<T3DSolidModel>(td3DModel, "Voxels", n));
    auto* s = static_cast<T3DSolidModel*>(n->Item());
    // Two nodes per axis make 2 * 2 * 2 = 8 nodes, the number of values Model must hold.
    s->XNodes = s->YNodes = s->ZNodes = 2;
    // A start of -0.5 and one spacing of 1 put the last node at 0.5, which is the maximum set
    // further down.
    s->XMin = s->YMin = s->ZMin = -0.5;
    s->XSpacing = s->YSpacing = s->ZSpacing = 1;
    // The half size is just under half the spacing: a voxel is 0.99999998 wide in a cell of 1, so
    // neighbours don't share a face plane.
    s->XHalf = s->YHalf = s->ZHalf = 0.49999999;
    // The last node holds -1e27, far below the range of 1 to 7, and is the one left out of the
    // item count at the end.
    s->Model = {1, 2, 3, 4, 5, 6, 7, -1e27};
    s->GMin = 1, s->GMax = 7;
    s->ModelType = mtVoxels;
    s->ModelLoaded = true;
    s->Outline = true;
    s->XMax = s->YMax = s->ZMax = 0.5;
    // Colours depend on the values and on GMin and GMax, so they are worked out after these are
    // set.
    s->UpdateGridColors();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // With lighting on, the current colour would be ignored unless it is tied to the material.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    TDrawGL gl;
    // Every display, and the fast draw from the point arrays.
    for (TModelType type : {mtVoxels, mtPoints, mtWireFrame, mtXYZPlanes})
        for (bool fast : {false, true}) {
            // Clearing each time makes the pixel count belong to this display alone; pixels from
            // an earlier one would hide an empty drawing.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            s->ModelType = type;
            s->FOutlineVoxel = type == mtVoxels;
            // The condition groups as (points or fast) ? 8 : 1. The larger size gives the few
            // points enough pixels to be counted.
            s->PtSize = type == mtPoints || fast ? 8 : 1;
            Draw_Scene_Tree_Item(n, &gl, fast, dmOpaque);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << type << fast;
            glFinish();
            EXPECT_GT(Lit_Pixels(), 0) << type << fast;
        }
    // Seven of the eight nodes count as items, since the node with -1e27 is not drawn.
    EXPECT_EQ(s->ItemCount, 7);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

TEST_F(Draw_GL, AScaleBarDrawsBlackLinesWithoutAnOpenGLError)
{
    glClearColor(1, 1, 1, 1);
    // The white background is what lets black lines be found at all; on a black one they could not
    // be told from empty space.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    TGL_Test_Frame frame;
    // The frame is handed to the tree and declared before it, so it outlives the tree that refers
    // to it.
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DScalebar>(tdScalebar, "", n));
    n->SetChecked(true);
    auto* bar = static_cast<T3DScalebar*>(n->Item());
    for (TLocation loc : {loBase, loTop}) {
        bar->SetLocation(loc);
        // The back-end argument is null, so the scale bar has to draw without it.
        bar->Draw(nullptr, false, dmOpaque);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << loc;
    }
    EXPECT_EQ(bar->wDist, 1000);
    GLint depth = 0;
    // A depth of 1 is the stack with nothing pushed. A missing pop would leave 2 or more and shift
    // whatever is drawn next.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1) << "the matrix is popped";
    glFinish();
    // Four bytes per pixel also keep the rows at a multiple of 4, which matches OpenGL's default
    // packing, so no padding is added to a row.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W) * H * 4);
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int dark = 0;
    // The comparison binds more loosely than the sums and more tightly than +=, so a pixel adds 1
    // when red, green and blue are all 0. Alpha is left out.
    for (std::size_t k = 0; k < rgba.size(); k += 4) dark += rgba[k] + rgba[k + 1] + rgba[k + 2] == 0;
    EXPECT_GT(dark, 0) << "black bar lines on white";
}

TEST_F(Draw_GL, GridSurfacesDrawEveryFillWithoutAnOpenGLError)
{
    TScene_Memory_Tree tree;
    // Fills the grid while the lambda still owns it, then moves it into the node and returns the
    // node's pointer. After the move g is empty and must not be used.
    auto grid_node = [&](std::unique_ptr<T3DBaseGrid> g) {
        TScene_Memory_Node* n = tree.Add(nullptr);
        n->SetChecked(true);
        g->XMin = g->YMin = -1;
        g->XNodes = g->YNodes = 3;
        g->XSpacing = g->YSpacing = 1;
        g->XMax = g->YMax = 1;
        // Nine values for 3 by 3 nodes; the eighth is -1e27, so the surfaces are drawn with a node
        // far outside the range of 0 to 0.6.
        g->Model = {0, 0.2, 0.4, 0.1, 0.3, 0.5, 0.2, -1e27, 0.6};
        g->Colors.SetSize(3, 3, 1);
        g->GMin = 0, g->GMax = 0.6, g->ValueInterval = 0.1;
        g->ColorType = gcMinMax;
        g->ModelLoaded = true;
        n->SetItem(std::move(g));
        return static_cast<T3DBaseGrid*>(n->Item());
    };
    auto* flat = grid_node(std::make_unique<T3DFlatGrid>(tdFlatGrid, "Flat", nullptr));
    auto* relief = grid_node(std::make_unique<T3DElevGrid>(tdElevGrid, "Relief", nullptr));
    // The normals follow from the Model values, so they are computed after grid_node has filled
    // them in.
    static_cast<T3DElevGrid*>(relief)->CalculateNormals();
    flat->AddCutout(TCutout{0, 1, 0, 1, 0, 1, 0, 0});
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    TDrawGL gl;
    // Four fills by two colour schemes make eight rounds, with both grids drawn in each one.
    for (TFillType fill : {ftSolid, ftWire, ftPoints, ftHidden})
        for (TColorType scheme : {gcMinMax, gcSolid}) {
            for (T3DBaseGrid* g : {flat, relief}) {
                g->FillType = fill;
                g->ColorType = scheme;
                // The table is reloaded after ColorType changes and before the node colours are
                // updated, so that the colours don't come from the previous scheme.
                g->LoadColorTable(true);
                g->UpdateGridColors();
            }
            for (const auto& n : tree.Roots()) Draw_Scene_Tree_Item(n.get(), &gl, false, dmOpaque);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << fill << " " << scheme;
        }
    flat->SetTransparency(0.5);
    Draw_Scene_Tree_Item(tree.Roots()[0].get(), &gl, false, dmTransparent);
    // The patch is drawn by a direct call with its four corners in order around the square,
    // without a tree node or an item.
    Draw_Bilinear_Patch({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, 4, 4, {1, 1, 1, 1}, {0, 0, 1, 1}, 0.5, true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glFinish();
    EXPECT_GT(Lit_Pixels(), 0);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

namespace {

// Reports that printing is under way, so an item that asks its tree's frame takes the printing
// path.
class TPrint_Frame : public TGL_Test_Frame {
public:
    bool Printing() const override { return true; }
};

// A back-end that fails while the texture goes up.
class TFailing_GL : public TDrawGL {
public:
    using TDrawGL::TexImage2D;
    // Overriding one overload hides the others of that name in TDrawGL, so the using declaration
    // above brings them back into view.
    void TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    std::uint32_t, std::uint32_t, const void*, const TRaster32*) override
    {
        // Throwing here leaves the item's Draw in mid-course, after it has changed the texture
        // limit and before its normal end.
        throw std::runtime_error("texture refused");
    }
};

}  // namespace

TEST_F(Draw_GL, ADrapedImageDrawsAndPrintingPutsTheTextureLimitBack)
{
    const std::string pic = (std::filesystem::temp_directory_path() / "vn_drape_gl.png").string();
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(0xFF20A040);
    ASSERT_TRUE(img.save(QString::fromStdString(pic)));
    TPrint_Frame frame;
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DDrapeGrid>(tdDrapeGrid, "Drape", n));
    n->SetChecked(true);
    auto* g = static_cast<T3DDrapeGrid*>(n->Item());
    // Three nodes at a spacing of 1 run from -1 to 1, which XMax and YMax must agree with.
    g->XMin = g->YMin = -1, g->XSpacing = g->YSpacing = 1, g->XNodes = g->YNodes = 3, g->XMax = g->YMax = 1;
    g->Model = {0, 0.2, 0.4, 0.1, 0.3, 0.5, 0.2, -1e27, 0.6};
    g->Colors.SetSize(3, 3, 1);
    g->ModelLoaded = true;
    g->CalculateNormals();
    g->BitmapName = pic;
    // The picture is loaded from BitmapName, so the name is set first. The assertion after it
    // keeps the rest from running on a grid without an image.
    g->LoadBitmapData();
    ASSERT_FALSE(g->MissingFile);
    GLint driver = 0;
    // The limit is read from the driver itself, because the one in GL_Capabilities is about to be
    // changed.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
    TDrawGL gl;
    g->Draw(&gl, false, dmOpaque);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // A process limit above the driver's is lowered for the print and put back, also when the
    // drawing fails half-way.
    const int process = driver * 2;
    // GL_Capabilities hands out a reference to shared values, so this assignment is seen by the
    // drawing code as well.
    GL_Capabilities().Max_Texture_Size = process;
    g->Draw(&gl, false, dmOpaque);
    EXPECT_EQ(GL_Capabilities().Max_Texture_Size, process);
    TFailing_GL failing;
    // The exception has to pass through Draw to the caller, and the limit checked next must be
    // restored on that way out too.
    EXPECT_THROW(g->Draw(&failing, false, dmOpaque), std::runtime_error);
    EXPECT_EQ(GL_Capabilities().Max_Texture_Size, process);
    EXPECT_FALSE(g->BmpData.Empty()) << "reloaded at the process limit";
    // The interrupted draw may have left texturing, alpha testing or an error flag behind, so they
    // are reset before the test ends.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glGetError();
    std::filesystem::remove(pic);
}

TEST_F(Draw_GL, AStratUnitDrawsEveryFillAndDecimatesOnScreen)
{
    TGL_Test_Frame frame;
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DStratUnit>(tdStratUnit, "Unit", n));
    n->SetChecked(true);
    auto* u = static_cast<T3DStratUnit*>(n->Item());
    const int nodes = 500;
    // A grid of 500 nodes has 499 intervals, so a spacing of 2 / 499 makes it span exactly -1 to
    // 1.
    u->xmin = u->ymin = -1, u->xspacing = u->yspacing = 2.0 / (nodes - 1), u->xnodes = u->ynodes = nodes;
    u->xmax = u->ymax = 1;
    // The cast comes before the multiplication, so the 250000 is computed in size_t and not in
    // int.
    u->Model.assign(static_cast<std::size_t>(nodes) * nodes, TStratVertex{0.5, -0.5});
    // One node of the first row gets a top of -1e27 while its other value stays, so a half-filled
    // node is drawn as well.
    u->Model[7].Top = -1e27;
    u->ModelLoaded = true;
    u->Decimate = true;
    glEnable(GL_DEPTH_TEST);
    TDrawGL gl;
    for (TFillType fill : {ftSolid, ftWire, ftPoints, ftHidden}) {
        // The fill is changed between draws on the same item, so a draw must not rely on anything
        // prepared for the previous fill.
        u->FillType = fill;
        u->Draw(&gl, false, dmOpaque);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << fill;
    }
    u->FillType = ftSolid;
    u->Draw(&gl, false, dmOpaque);
    EXPECT_EQ(u->DecLevel, 3);
    // Level 3 leaves 166 intervals over the same width of 2, so the working spacing grows from
    // about 0.0040 to 0.0120 and the thinned grid still reaches both edges. The item's own
    // xspacing is a separate field.
    EXPECT_DOUBLE_EQ(u->_xspacing, 2.0 / 166);
    // The second argument asks for the fast draw, which is run on the same unit after the full
    // one.
    u->Draw(&gl, true, dmOpaque);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glFinish();
    EXPECT_GT(Lit_Pixels(), 0);
    glDisable(GL_DEPTH_TEST);
}
