// The glyph items (boxes, tanks, arrows, cones, spheres, disks, borings), logos and point
// clouds: their elements read and written back unchanged (checked by xmllint), the reader's
// rejection cases, the geometry the tube meshes hand a recording back-end, and the point
// cloud's Base64 blocks as an outside decoder sees them.

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Tube_Mesh.h"
#include "Zembra3D/Zb3D_Borings.h"
#include "Zembra3D/Zb3D_Glyphs.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3DTypes.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/core/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const std::string Color_Text = "<COLOR Red=\"10\" Green=\"20\" Blue=\"30\"/>";
// Zero point size and line width stand for no special value here. The elements that carry a fill
// repeat this text byte for byte, so the writer must put out the zeros rather than drop them.
const std::string Solid_Fill =
    "<FILL_TYPE Fill_Type=\"ftSolid\"><POINT_SIZE>0</POINT_SIZE><LINE_WIDTH>0</LINE_WIDTH></FILL_TYPE>";

double Length(const TVector3& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

double Dot(const TVector3& a, const TVector3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

}  // namespace

// Parses every kind of glyph element in one document, writes the tree back and compares the whole
// text. Attribute values, child order and number formatting all count, so moving one child in a
// writer breaks the test even when the scene still reads correctly.
TEST(Scene_Glyphs, ElementsReadAndWriteBackUnchanged)
{
    // Used twice inside CUBES, so two identical cubes must both survive; a reader or writer that
    // merged equal entries would shorten the text.
    const std::string cube = "<CUBE>" + Color_Text + V(0, 0, 0) + V(1, 2, 3) + "</CUBE>";
    // Each string is written in its writer's own child order, which differs between kinds: ARROW
    // and CONES put TRANSPARENCY before FILL_TYPE, SPHERES and OBLATES after it, and VTANK has its
    // colour before both. The flags differ as well: STRETCH must come back as "y" while the others
    // come back as "true" or "false". Keep these orders when adding an element.
    const std::vector<std::string> elements = {
        "<HT_CUBE Enabled=\"true\">" + Common("Cube") + Color_Text +
            "<TRANSPARENCY>0.5</TRANSPARENCY><HEIGHT>4</HEIGHT><RECTANGLE_3D>" + V(0, 0, 1) + V(1, 0, 1) +
            V(1, 1, 2) + V(0, 1, 2) + "</RECTANGLE_3D></HT_CUBE>",
        "<CUBES Enabled=\"false\">" + Common("Cubes") + "<TRANSPARENCY>1</TRANSPARENCY>" + cube + cube + "</CUBES>",
        "<CYLINDERS Enabled=\"true\">" + Common("Casing") + "<TRANSPARENCY>1</TRANSPARENCY><CAPPED Enabled=\"false\"/>"
            "<CYLINDER>" + Color_Text + V(1, 2, 10) + V(1, 2, 0) + "<RADIUS>0.5</RADIUS><BMP_NAME>core.png</BMP_NAME>"
            "</CYLINDER><CYLINDER>" + Color_Text + V(1, 2, 0) + V(1, 2, -5) + "<RADIUS>0.25</RADIUS><BMP_NAME>/data/core 2.png</BMP_NAME>"
            "</CYLINDER></CYLINDERS>",
        "<ARROW Enabled=\"true\">" + Common("Flow") + "<TRANSPARENCY>1</TRANSPARENCY>" + Solid_Fill + Color_Text +
            "<RADIUS>2</RADIUS><LENGTH>10</LENGTH><AZIMUTH>90</AZIMUTH><PLUNGE>30</PLUNGE>" + V(5, 6, 7) + "</ARROW>",
        "<CONES Enabled=\"true\">" + Common("Cones") + "<TRANSPARENCY>0.75</TRANSPARENCY>" + Solid_Fill +
            "<RADIUS>1.5</RADIUS><CONE>" + Color_Text + "<BASE>" + V(0, 0, 0) + "</BASE><TOP>" + V(0, 0, 3) +
            "</TOP></CONE></CONES>",
        "<SPHERES Enabled=\"true\">" + Common("Balls") + Solid_Fill + "<TRANSPARENCY>1</TRANSPARENCY><SPHERE>" +
            Color_Text + V(1, 2, 3) + "<RADIUS>2</RADIUS></SPHERE></SPHERES>",
        "<OBLATES Enabled=\"true\">" + Common("Eggs") + Solid_Fill + "<TRANSPARENCY>1</TRANSPARENCY><SPHERE>" +
            Color_Text + V(1, 2, 3) + "<RADIUS>2</RADIUS><RADIUS>1</RADIUS></SPHERE></OBLATES>",
        "<DISKS Enabled=\"true\">" + Common("Fractures") + "<TRANSPARENCY>1</TRANSPARENCY><STRETCH Enabled=\"y\"/>"
            "<DISK>" + V(1, 2, 3) + "<AZIMUTH>45</AZIMUTH><PLUNGE>60</PLUNGE>" + Color_Text +
            "<RADIUS>3</RADIUS><THICKNESS>0.1</THICKNESS></DISK></DISKS>",
        "<VTANK Enabled=\"true\">" + Common("Tank") + Color_Text +
            "<TRANSPARENCY>1</TRANSPARENCY><RADIUS>2</RADIUS><HEIGHT>5</HEIGHT>" + V(10, 20, 0) + "</VTANK>",
        "<HTANK Enabled=\"true\">" + Common("Pipe") + Color_Text + "<TRANSPARENCY>1</TRANSPARENCY><RADIUS>1</RADIUS>" +
            V(0, 0, 1) + V(10, 0, 1) + "</HTANK>",
    };
    // All elements share one root, so the run also shows that reading one element does not disturb
    // the siblings after it.
    std::string all;
    for (const std::string& e : elements) all += e;
    const std::string xml = "<ZB3D>" + all + "</ZB3D>";
    TFragment f(xml);
    // A rejected element would shift every later one and make the text comparison hard to read, so
    // the count is checked first and ends the test at once.
    ASSERT_EQ(f.tree.Roots().size(), elements.size());
    EXPECT_TRUE(f.complete);
    const std::string written = f.Written();
    // The expected text goes through Raw too, so both sides are compared in the same unindented
    // form.
    EXPECT_EQ(written, Raw(xml));
    Expect_Xmllint_Accepts(written);
}

// Feeds the reader one faulty element at a time and expects no item at all. An item is either
// complete or absent: a set such as CUBES or DISKS whose single entry is unusable is dropped with
// it, not kept empty.
TEST(Scene_Glyphs, ReaderRejectsIncompleteElements)
{
    // Pairs of a label for the failure message and the faulty element. The point cloud cases set
    // Count against the decoded records in both directions, since neither too few nor too many may
    // pass. The huge Count is the largest signed 64-bit integer, so multiplying it by a record
    // size would overflow; it has to be refused before it can steer any allocation.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"height cube without rectangle", "<HT_CUBE>" + Common("C") + "<HEIGHT>1</HEIGHT></HT_CUBE>"},
        {"height cube with three corners",
         "<HT_CUBE><RECTANGLE_3D>" + V(0, 0, 0) + V(1, 0, 0) + V(1, 1, 0) + "</RECTANGLE_3D></HT_CUBE>"},
        {"cubes without a cube", "<CUBES>" + Common("C") + "</CUBES>"},
        {"cube with one vertex", "<CUBES><CUBE>" + Color_Text + V(0, 0, 0) + "</CUBE></CUBES>"},
        {"cylinders without radius", "<CYLINDERS><CYLINDER>" + V(0, 0, 0) + V(0, 0, 1) + "</CYLINDER></CYLINDERS>"},
        {"cone without top", "<CONES><RADIUS>1</RADIUS><CONE><BASE>" + V(0, 0, 0) + "</BASE></CONE></CONES>"},
        {"sphere without radius", "<SPHERES><SPHERE>" + V(0, 0, 0) + "</SPHERE></SPHERES>"},
        {"disk of thickness 0",
         "<DISKS><DISK>" + V(0, 0, 0) + "<RADIUS>1</RADIUS><THICKNESS>0</THICKNESS></DISK></DISKS>"},
        {"vertical tank without vertex", "<VTANK><RADIUS>1</RADIUS></VTANK>"},
        {"vertical tank with a vertex lacking Z",
         "<VTANK><VERTEX_3D><X>1</X><Y>2</Y></VERTEX_3D></VTANK>"},
        {"horizontal tank with one vertex", "<HTANK><RADIUS>1</RADIUS>" + V(0, 0, 0) + "</HTANK>"},
        {"boring element (legacy form only)", "<BORING>" + Common("B") + "</BORING>"},
        {"points without data", "<POINTS>" + Common("P") + "</POINTS>"},
        {"points whose records fall short of Count",
         "<POINTS><DATA Encoded=\"Base64\" Count=\"2\"><BLOCK>AAAAAAAAAAAAAAAAAAAAAA==</BLOCK></DATA></POINTS>"},
        {"points with more records than Count",
         "<POINTS><DATA Encoded=\"Base64\" Count=\"1\"><BLOCK>AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=</BLOCK>"
         "</DATA></POINTS>"},
        {"points with a huge Count",
         "<POINTS><DATA Encoded=\"Base64\" Count=\"9223372036854775807\"><BLOCK>AAAAAAAAAAAAAAAAAAAAAA==</BLOCK>"
         "</DATA></POINTS>"},
        {"points with a broken record", "<POINTS><DATA Encoded=\"Base64\" Count=\"1\"><BLOCK>AAAA</BLOCK></DATA></POINTS>"},
        {"points with Count not a number",
         "<POINTS><DATA Encoded=\"Base64\" Count=\"x\"><BLOCK>AAAAAAAAAAAAAAAAAAAAAA==</BLOCK></DATA></POINTS>"},
    };
    for (const auto& [what, xml] : cases) {
        // Every case gets a document of its own, so a rejection can only come from the element
        // named in the label.
        TFragment f("<ZB3D>" + xml + "</ZB3D>");
        EXPECT_TRUE(f.tree.Roots().empty()) << what;
    }
    // The second vertex of a horizontal tank's third is ignored; a third cube vertex too.
    TFragment h("<ZB3D><HTANK>" + V(0, 0, 0) + V(1, 0, 0) + V(9, 9, 9) + "</HTANK><CUBES><CUBE>" + V(0, 0, 0) +
                V(1, 1, 1) + V(5, 5, 5) + "</CUBE></CUBES></ZB3D>");
    // Two roots here mean that a surplus vertex is no reason for rejection, unlike a vertex too
    // few.
    ASSERT_EQ(h.tree.Roots().size(), 2u);
    // V1 keeps the second vertex, X = 1; had the surplus one overwritten it, X would be 9.
    EXPECT_EQ(dynamic_cast<T3DHTank*>(h.Item(0))->V1.X, 1);
    // In the same way MaxVtx holds 1 from the second vertex and not 5 from the third.
    EXPECT_EQ(dynamic_cast<T3DCubes*>(h.Item(1))->Cubes.at(0).MaxVtx.X, 1);
}

// Calls the mesh functions directly with a recording back-end, which keeps each primitive's mode,
// vertices, normals and alpha for inspection. The tube functions take their radius, sides and fin
// flags from global state set by Set_Tube_Globals, so the blocks below depend on the last call
// before them and cannot be reordered freely.
TEST(Scene_Glyphs, MeshesFollowTheirGeometry)
{
    // A sphere has 8 * 4^level triangles.
    for (int level = 0; level <= 2; ++level) {
        // A fresh recorder for each level, because primitives pile up in it and the checks look at
        // index 0.
        TRecording_Draw r;
        Draw_Sphere_Mesh(&r, {1, 0, 0, 1}, {0, 0, 0}, 2, 1, level);
        ASSERT_EQ(r.Primitives.size(), 1u);
        // The shift by 2 * level multiplies by 4 per level: 8, 32 and 128 triangles, so 24, 96 and
        // 384 vertices. Vertices are not shared between triangles.
        EXPECT_EQ(r.Primitives[0].Vertices.size(), 3u * (8u << (2 * level))) << level;
        // Every vertex must satisfy the ellipsoid equation with semi-axes 2, 1 and 2. The radius 1
        // belongs to Y, which is the vertical direction in drawing coordinates.
        for (const TVector3& p : r.Primitives[0].Vertices)
            EXPECT_NEAR(p.X * p.X / 4 + p.Y * p.Y + p.Z * p.Z / 4, 1, 1e-9);
    }
    // Fewer than three sides become three: four ring points, the last equal to the first.
    Set_Tube_Globals(1, 1, false, false, {}, {});
    // One side was asked for. The size is asserted because the next lines index element 3.
    ASSERT_EQ(Tube_State().Ring.size(), 4u);
    // Compared with a tolerance, since sine and cosine after a full turn need not give exactly the
    // bits they give at angle 0.
    EXPECT_NEAR(Tube_State().Ring[3].first, Tube_State().Ring[0].first, 1e-12);
    EXPECT_NEAR(Tube_State().Ring[3].second, Tube_State().Ring[0].second, 1e-12);

    // The frame of the axis (1, 1, 1) is orthonormal although the plain reference is parallel.
    TVector3 u, v;
    // The axis has length sqrt(3), not 1, so the checks below also show that u and v come out with
    // unit length whatever the axis length is.
    const TVector3 axis{1, 1, 1};
    Tube_Axis_Frame(axis, u, v);
    EXPECT_NEAR(Length(u), 1, 1e-12);
    EXPECT_NEAR(Length(v), 1, 1e-12);
    // Together with the two lengths this leaves u, v and the axis mutually perpendicular. The
    // order or handedness of u and v is not fixed by these checks.
    EXPECT_NEAR(Dot(u, v), 0, 1e-12);
    EXPECT_NEAR(Dot(u, axis), 0, 1e-12);
    EXPECT_NEAR(Dot(v, axis), 0, 1e-12);

    // A capped vertical tube: side normals horizontal, cap normals (0, +-1, 0).
    Set_Tube_Globals(1, 12, false, false, {}, {});
    TRecording_Draw t;
    Draw_Tube(&t, {1, 1, 1, 1}, {0, 5, 0}, {0, 0, 0}, true);
    // Primitive 0 is the side and 1 and 2 are the caps; later expectations rely on this order.
    ASSERT_EQ(t.Primitives.size(), 3u);
    // Twelve sides need 13 ring points because the first is repeated to close the tube, and each
    // point gives one vertex per end: 2 * 13 = 26.
    EXPECT_EQ(t.Primitives[0].Vertices.size(), 26u);
    for (const TVector3& n : t.Primitives[0].Normals) EXPECT_NEAR(n.Y, 0, 1e-12);
    EXPECT_NEAR(std::fabs(t.Primitives[1].Normals[0].Y), 1, 1e-12);
    // Only the opposite sign is required, so the test leaves open which cap is drawn first.
    EXPECT_NEAR(t.Primitives[1].Normals[0].Y, -t.Primitives[2].Normals[0].Y, 1e-12);
    // A zero axis draws nothing.
    TRecording_Draw z;
    // Both ends are the same point, so there is no direction to build a frame from. The tube must
    // be skipped, caps included, instead of dividing by a zero length.
    Draw_Tube(&z, {1, 1, 1, 1}, {1, 1, 1}, {1, 1, 1}, true);
    EXPECT_TRUE(z.Primitives.empty());

    // A flat level disk faces down and has an outline of width 1.
    TRecording_Draw d;
    Draw_Disk_Mesh(&d, 2, {0, 0, 0}, 0, 0, {1, 0, 0, 1}, 0);
    // The fan is the face and the loop its outline, in that order. A flat disk gets one face only,
    // with no rim and no second side.
    ASSERT_EQ(d.Primitives.size(), 2u);
    EXPECT_EQ(d.Primitives[0].Mode, Gl_Mode::TriangleFan);
    EXPECT_EQ(d.Primitives[1].Mode, Gl_Mode::LineLoop);

    // Fins: both flags off draw nothing; one pair gives two outlines and two panels.
    TRecording_Draw f;
    // The flags are still off from the Set_Tube_Globals call for the capped tube. Both values are
    // 1, so the flags alone keep the fins away.
    Draw_Boring_Tube(&f, {0, 5, 0}, {0, 0, 0}, 1, 1);
    EXPECT_TRUE(f.Primitives.empty());
    // Turns on the first pair only, with 12 sides and radius 1. The second value passed below is
    // therefore of no account.
    Set_Tube_Globals(1, 12, true, false, {1, 0, 0, 1}, {0, 1, 0, 1});
    // Drawn without caps, so the plain tube adds exactly one primitive, at index 0, and the fins
    // start at index 1.
    Draw_Tube(&f, {1, 1, 1, 1}, {0, 5, 0}, {0, 0, 0}, false);
    Draw_Boring_Tube(&f, {0, 5, 0}, {0, 0, 0}, 2, 0);
    // One tube, two outlines and two panels: 1 + 2 + 2 = 5.
    ASSERT_EQ(f.Primitives.size(), 5u);
    // The outer edge stands radius + value from the axis; the inner one on the tube.
    EXPECT_NEAR(Length(f.Primitives[1].Vertices[2]), 3, 1e-9);
    // Distances are measured from the origin, which is the lower end of the axis, so they equal
    // distances from the axis only for vertices at Y = 0. Vertex 1 lies on the tube at radius 1,
    // vertex 2 at 1 + 2 = 3.
    EXPECT_NEAR(Length(f.Primitives[1].Vertices[1]), 1, 1e-9);
    // Both fin colours were passed with alpha 1, so the 0.2 is set by the fin drawing itself.
    EXPECT_FLOAT_EQ(f.Primitives[2].Alpha, 0.2f);
}

// An image that cannot be used must never cost the user the cylinder. The same segment is drawn
// with a file that does not exist, one that exists but cannot be decoded, and a proper picture,
// and the primitive counts tell which path was taken.
TEST(Scene_Glyphs, ImageTubesFallBackToThePlainTube)
{
    TempFolder tmp;
    const std::string bad = tmp.file("broken.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loop opens the file.
    std::ofstream(bad) << "not a picture";
    for (const std::string& file : {tmp.file("missing.png"), bad}) {
        TRecording_Draw r;
        // Resets the shared tube state, so the result does not depend on the fins switched on by
        // another test.
        Set_Tube_Globals(1, 12, false, false, {}, {});
        Draw_Radius_Boring_Segment(&r, file, {0, 5, 0}, {0, 0, 0}, 1, true, 1);
        // The strip and two caps, just what Draw_Tube gives for a capped tube.
        ASSERT_EQ(r.Primitives.size(), 3u) << file;
        EXPECT_EQ(r.Primitives[0].Mode, Gl_Mode::TriangleStrip);
    }
    // A readable image wraps one strip without caps (the viewer has read the texture limit).
    GL_Capabilities().Max_Texture_Size = 1024;
    const std::string good = tmp.file("core.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(good)));
    TRecording_Draw r;
    // The arguments match the failing calls except for the file, so the drop from three primitives
    // to one comes from the image alone. The 12 sides set in the loop still apply.
    Draw_Radius_Boring_Segment(&r, good, {0, 5, 0}, {0, 0, 0}, 1, true, 1);
    ASSERT_EQ(r.Primitives.size(), 1u);
}

// Reads small fragments and checks the values derived from them: arrow offsets, scene extents,
// array growth, drawn vertices, and the choice between the opaque and transparent pass.
TEST(Scene_Glyphs, ItemGeometryAndExtents)
{
    // Arrow of length 10 and radius 2: head 3, shaft 7 of radius 1; azimuth 90 plunge 0 is east.
    TFragment a("<ZB3D><ARROW><RADIUS>2</RADIUS><LENGTH>10</LENGTH><AZIMUTH>90</AZIMUTH><PLUNGE>0</PLUNGE>" +
                V(0, 0, 0) + "</ARROW></ZB3D>");
    auto* arrow = dynamic_cast<T3DArrow*>(a.Item(0));
    ASSERT_TRUE(arrow);
    // Head and shaft share the length of 10: ConeLength 3 leaves 7 for the shaft. Both are already
    // computed when the reader hands the item over.
    EXPECT_DOUBLE_EQ(arrow->ConeLength, 3);
    EXPECT_DOUBLE_EQ(arrow->CylRadius, 1);
    // The m offsets lead from the arrow's start to the end of the shaft, the e offset from there
    // to the tip. With azimuth 90 and plunge 0 everything lies along X, so the other two
    // components vanish.
    EXPECT_NEAR(arrow->mX_offset, 7, 1e-9);
    EXPECT_NEAR(arrow->mY_offset, 0, 1e-9);
    EXPECT_NEAR(arrow->mZ_offset, 0, 1e-9);
    EXPECT_NEAR(arrow->eX_offset, 3, 1e-9);
    TRecording_Draw r;
    arrow->Draw(&r, false, dmOpaque);
    ASSERT_EQ(r.Primitives.size(), 5u);  // shaft, two caps, mantle, base
    // The mantle's first vertex is the tip, at 7 + 3 = 10.
    EXPECT_NEAR(r.Primitives[3].Vertices[0].X, 10, 1e-9);

    // Length 2: the head takes the whole length, the shaft of length 0 draws nothing.
    arrow->Length = 2;
    // The cone and offset fields are stored, not worked out while drawing, so a changed Length has
    // no effect until this call.
    arrow->Update_Geometry();
    TRecording_Draw r2;
    arrow->Draw(&r2, false, dmOpaque);
    // Mantle and base of the head remain. The shaft's zero axis drops its side and both caps: 5 -
    // 3 = 2.
    EXPECT_EQ(r2.Primitives.size(), 2u);

    // A vertical tank of radius 2 and height 5 at (10, 20, 0).
    TFragment t("<ZB3D><VTANK><RADIUS>2</RADIUS><HEIGHT>5</HEIGHT>" + V(10, 20, 0) + "</VTANK></ZB3D>");
    // The footprint is the centre plus and minus the radius, 10 - 2 to 10 + 2 and 20 - 2 to 20 +
    // 2. The vertex is the tank's base, so Down is its elevation 0 and Up is 0 + 5.
    EXPECT_EQ(t.dim.West, 8);
    EXPECT_EQ(t.dim.East, 12);
    EXPECT_EQ(t.dim.South, 18);
    EXPECT_EQ(t.dim.North, 22);
    EXPECT_EQ(t.dim.Down, 0);
    EXPECT_EQ(t.dim.Up, 5);

    // 250 CUBEs grow the array three times and leave it cut to 250.
    std::string cubes;
    // Cube k spans k to k + 1 along X, so all 250 differ.
    for (int k = 0; k < 250; ++k) cubes += "<CUBE>" + V(k, 0, 0) + V(k + 1, 1, 1) + "</CUBE>";
    TFragment c("<ZB3D><CUBES>" + cubes + "</CUBES></ZB3D>");
    auto* set = dynamic_cast<T3DCubes*>(c.Item(0));
    ASSERT_TRUE(set);
    // Three growths show that space is added in large steps, not once per cube; an exact count
    // pins the step rule, so changing it needs a change here.
    EXPECT_EQ(set->Growths, 3);
    EXPECT_EQ(set->Count, 250);
    // Count and the array length agree after reading, with no spare entries left from the last
    // growth.
    EXPECT_EQ(set->Cubes.size(), 250u);
    TRecording_Draw rc;
    set->Draw(&rc, false, dmOpaque);
    // Six faces of four corners each give 24 vertices per cube, 6000 in all.
    EXPECT_EQ(rc.Vertex_Count(), 250u * 24);

    // A height cube's top follows the footprint, Height above it.
    TFragment h("<ZB3D><HT_CUBE><HEIGHT>4</HEIGHT><RECTANGLE_3D>" + V(0, 0, 1) + V(1, 0, 2) + V(1, 1, 3) +
                V(0, 1, 4) + "</RECTANGLE_3D></HT_CUBE></ZB3D>");
    TRecording_Draw rh;
    h.Item(0)->Draw(&rh, false, dmOpaque);
    ASSERT_EQ(rh.Primitives.size(), 1u);
    // The corner elevations are 1, 2, 3 and 4, and the first four vertices are the top in corner
    // order, so Y must be 5, 6, 7 and 8. A flat top placed above one corner would fail here.
    // Elevation is the third value in the file but Y when drawn.
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(rh.Primitives[0].Vertices[k].Y, k + 1 + 4.0);

    // Passes: opaque items skip the transparent pass and the other way round; alpha follows.
    TFragment s("<ZB3D><SPHERES><TRANSPARENCY>0.5</TRANSPARENCY><SPHERE>" + V(0, 0, 0) +
                "<RADIUS>1</RADIUS></SPHERE></SPHERES></ZB3D>");
    TRecording_Draw opaque, transparent;
    // The same item goes through both passes. Its alpha of 0.5 puts it in the transparent one, so
    // it is drawn exactly once per frame.
    s.Item(0)->Draw(&opaque, false, dmOpaque);
    s.Item(0)->Draw(&transparent, false, dmTransparent);
    EXPECT_TRUE(opaque.Primitives.empty());
    ASSERT_EQ(transparent.Primitives.size(), 1u);
    // 128 triangles is the mesh of level 2, 8 * 4 * 4.
    EXPECT_EQ(transparent.Primitives[0].Vertices.size(), 3u * 128);
    EXPECT_FLOAT_EQ(transparent.Primitives[0].Alpha, 0.5f);

    // A sphere whose key is neither spheres nor oblates writes nothing.
    s.Item(0)->Key = tdCones;
    pugi::xml_document out;
    s.Item(0)->XMLWrite(out.append_child("ZB3D"));
    // The ZB3D node was made by the test, so it exists either way; it must have no child.
    EXPECT_FALSE(out.document_element().first_child());
}

namespace {

// Smallest frame that satisfies the interface. Apart from dim its answers are constants, which is
// enough for working out the vertical exaggeration without a window.
class TVE_Frame : public TScene_Frame {
public:
    TColor Background_Color() const override { return 0xFFFFFF; }
    bool Printing() const override { return false; }
    std::string CurrDir() const override { return "/tmp"; }
    float TextScaler() const override { return 1; }
    int GL_Width() const override { return 100; }
    int GL_Height() const override { return 100; }
    double GL_Near() const override { return -1; }
    bool EmbedReferencedImages() const override { return false; }
    bool OpenGLErrorCheck(const std::string&) override { return false; }
    const TWorldDim* World_Dim() const override { return &dim; }
    // Public on purpose: a test sets the exaggeration and the bottom here, and World_Dim hands out
    // a pointer to this same object, so later changes are seen.
    TWorldDim dim{};
};

}  // namespace

// Covers borings built in code, not read from a file: the number of tubes for a number of points,
// the vertical exaggeration, image cylinders that have no length or no image, and the start of the
// legacy text.
TEST(Scene_Glyphs, BoringsDrawTubesBetweenTheirPoints)
{
    T3DBoring b(tdBoring, "B", nullptr);
    b.Radius = 1;
    // Four sections are filled but Count is 1 at first. Drawing must go by Count, not by the array
    // length, and a single point has no segment.
    b.Sections.resize(4);
    b.Count = 1;
    for (int k = 0; k < 4; ++k) b.Sections[k].Top = {0, -10.0 * k, 0};
    TRecording_Draw one;
    b.Draw(&one, false, dmOpaque);
    EXPECT_TRUE(one.Primitives.empty());
    b.Count = 4;
    TRecording_Draw four;
    b.Draw(&four, false, dmObj);
    // Four points have three gaps, and each gap gives one primitive, so these tubes carry no caps.
    EXPECT_EQ(four.Primitives.size(), 3u);

    // The OpenGL view exaggerates about the scene's bottom: VE 3, bottom -100, -40 -> 80.
    TVE_Frame frame;
    frame.dim.VertExag = 3;
    frame.dim.Down = -100;
    TGlyph_Exaggeration none(&four, &frame);
    // The recording back-end must get true coordinates, so Apply returns the point as it was.
    EXPECT_EQ(none.Apply({0, -40, 0}).Y, -40);  // not the OpenGL back-end
    TDrawGL gl;
    TGlyph_Exaggeration ve(&gl, &frame);
    // The distance from the bottom is stretched, not the elevation itself: -40 lies 60 above -100,
    // 3 * 60 = 180, and -100 + 180 = 80. A point at the bottom would stay where it is.
    EXPECT_DOUBLE_EQ(ve.Apply({0, -40, 0}).Y, 80);

    // A cylinder whose ends coincide draws nothing; a missing image gives the grey tube.
    T3DRadiusBoring rb(tdRadiusBoring, "R", nullptr);
    rb.Sections.resize(2);
    rb.Count = 2;
    // Top and Base coincide, so this section adds nothing. It comes first to show that it is
    // skipped without ending the loop.
    rb.Sections[0].Top = rb.Sections[0].Base = {1, 1, 1};
    rb.Sections[0].Radius = 1;
    rb.Sections[1].Top = {0, 0, 0}, rb.Sections[1].Base = {0, -5, 0};
    rb.Sections[1].Radius = 1;
    rb.Sections[1].BmpFn = "/nonexistent/core.png";
    TRecording_Draw r;
    rb.Draw(&r, false, dmObj);
    // All three come from the second section: the side and two caps of the tube that stands in for
    // the image.
    EXPECT_EQ(r.Primitives.size(), 3u);

    std::ostringstream legacy;
    rb.Write(legacy, 2, true);
    // Nineteen characters cover the header line with the tag, the on flag and the name, then the
    // tab and the minus sign that open the next line.
    EXPECT_EQ(legacy.str().substr(0, 19), "<RBORING> <ON> R\n\t-");
}

// Writes point clouds and has Python, which shares no code with the writer, decode them. It then
// reads the same text back through the scene reader. An error made alike in the writer and the
// reader would pass the second check but not the first.
TEST(Scene_Glyphs, PointCloudBlocksDecodeOutside)
{
    TempFolder tmp;
    // A block holds at most 4096 points. 10000 gives two full blocks and a rest of 10000 - 8192 =
    // 1808; 4096 fills one block exactly and must not be followed by an empty one.
    for (const std::size_t n : {std::size_t(10000), std::size_t(4096)}) {
        T3DPoints p(tdPoints, "Cloud", nullptr);
        for (std::size_t k = 0; k < n; ++k) {
            // These values are exact in a 32-bit float for all k used here, halves included, so
            // the script may compare them with == and needs no tolerance.
            p.Vertices.push_back({float(k), float(k) / 2, -float(k)});
            // Gives each point its own colour, so swapped records show up. The script repeats this
            // formula; change both together.
            p.Colors.push_back(Int_To_3DColor(static_cast<TColor>(k * 37 % 0xFFFFFF)));
        }
        // Count is kept apart from the two vectors and has to be set by hand when a cloud is
        // filled directly.
        p.Count = static_cast<std::int64_t>(n);
        pugi::xml_document doc;
        p.XMLWrite(doc.append_child("ZB3D"));
        const std::string file = tmp.file("cloud.xml");
        // Saved raw, without indentation, so no white space is added around the Base64 text that
        // the script checks byte by byte.
        ASSERT_TRUE(doc.save_file(file.c_str(), "", pugi::format_raw));
        Expect_Xmllint_Accepts([&] {
            std::ostringstream s;
            doc.save(s, "", pugi::format_raw);
            return s.str();
        }());
        // An outside decoder: block sizes, coordinates, colours and the line layout.
        const std::string script = tmp.file("check.py");
        // Each record is 16 bytes, three little-endian floats and an integer. A line of 76
        // characters holds 57 bytes, so records run across line ends and the script joins a block
        // before unpacking it. The running k goes on from block to block, which proves the order
        // of the points too. The stream is closed at the end of the statement, before the script
        // runs.
        std::ofstream(script) << R"(import base64, re, struct, sys, xml.etree.ElementTree as ET
n = int(sys.argv[2])
data = ET.parse(sys.argv[1]).getroot().find('POINTS').find('DATA')
assert data.get('Count') == str(n), data.get('Count')
# The line layout is checked on the raw bytes: XML parsers turn CR LF into LF.
raw_file = open(sys.argv[1], 'rb').read().decode()
sizes = []
k = 0
for text in re.findall(r'<BLOCK>([^<]*)</BLOCK>', raw_file):
    lines = text.split('\r\n')
    assert lines[-1] == '', 'last line without CR LF'
    for line in lines[:-1]:
        assert 0 < len(line) <= 76 and '\n' not in line and '\r' not in line
    raw = base64.decodebytes(text.encode())
    sizes.append(len(raw) // 16)
    for i in range(0, len(raw), 16):
        x, y, z, c = struct.unpack('<fffi', raw[i:i + 16])
        assert (x, y, z) == (float(k), k / 2.0, -float(k)), (k, x, y, z)
        assert c == k * 37 % 0xFFFFFF, (k, c)
        k += 1
expected = [4096, 4096, 1808] if n == 10000 else [4096]
assert sizes == expected, sizes
)";
        // A failed assert makes Python end with a non-zero status, so 0 means that every check
        // passed. Quotes keep paths with spaces in one piece.
        EXPECT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' " + std::to_string(n)).c_str()), 0) << n;

        // Read back: the same points, alpha 1, and the same element.
        std::ostringstream first;
        doc.save(first, "", pugi::format_raw);
        TFragment f(first.str());
        ASSERT_EQ(f.tree.Roots().size(), 1u);
        auto* q = dynamic_cast<T3DPoints*>(f.Item(0));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->Count, static_cast<std::int64_t>(n));
        // The last point is looked at because it is the first to go wrong if a block is lost or
        // cut short.
        EXPECT_EQ(q->Vertices.back().X, float(n - 1));
        EXPECT_EQ(q->Colors.back().Alpha, 1);
        // Writing the cloud that was read gives the same text again, block division and line ends
        // included.
        EXPECT_EQ(f.Written(), first.str());
    }
    // Transparency 1.5 gives alpha 1 to every point.
    T3DPoints p(tdPoints, "P", nullptr);
    // Starts from alpha 0.25, so the call has to change the value; colours alone are enough,
    // without any vertices.
    p.Colors.assign(3, {0, 0, 0, 0.25f});
    p.UpdateTransparency(1.5f);
    for (const T3DColor& c : p.Colors) EXPECT_EQ(c.Alpha, 1);
}

// Follows a logo from its placement in the 256 x 256 overlay through reading, writing and
// rendering to the case of a lost image file.
TEST(Scene_Glyphs, LogoFitsAndFindsItsImage)
{
    // A 100 x 400 image takes 64 x 256 of the overlay; at the upper right columns 192..256.
    const TPixelRect fit = Logo_Fit_Rect(100, 400, 256, 256);
    // The height limits the scale: 256 / 400 = 0.64, and 100 * 0.64 = 64. The other ratio, 2.56,
    // would make the logo 1024 high.
    EXPECT_EQ(fit.Right, 64);
    EXPECT_EQ(fit.Bottom, 256);
    const TPixelRect right = Logo_Aligned_Rect(lpUpRight, fit, 256, 256);
    // Aligned to the right edge: 256 - 64 = 192.
    EXPECT_EQ(right.Left, 192);
    EXPECT_EQ(right.Right, 256);

    TempFolder tmp;
    const std::string png = tmp.file("logo.png");
    QImage image(100, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(png)));
    // This switch is global to the process. It is on while reading and again while writing, so the
    // file name passes through unchanged, and it is turned off before the next ASSERT, which could
    // leave the test and hand the setting on to others.
    Set_Keep_Native_Scene_Paths(true);
    const std::string xml = "<LEGENDS><LOGO Enabled=\"true\" POSITION=\"lpLowCenter\"><FILENAME>" + png +
                            "</FILENAME><HORIZONTAL_OFFSET>0.1</HORIZONTAL_OFFSET><VERTICAL_OFFSET>0</VERTICAL_OFFSET>"
                            "<TRANSP_COLOR>-1</TRANSP_COLOR><SCALER>1</SCALER></LOGO></LEGENDS>";
    TFragment f(xml);
    Set_Keep_Native_Scene_Paths(false);
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto* logo = dynamic_cast<T3DLogo*>(f.Item(0));
    ASSERT_TRUE(logo);
    // The text in the file and the enumerator differ in case. The comparison of the written text
    // below shows that the file's spelling is put back.
    EXPECT_EQ(logo->Position, lpLowcenter);
    // Reading alone loads the picture; no separate call is needed.
    EXPECT_FALSE(logo->OrigBmp.isNull());
    Set_Keep_Native_Scene_Paths(true);
    EXPECT_EQ(f.Written(), Raw(xml));
    Set_Keep_Native_Scene_Paths(false);

    // TRANSP_COLOR -1 keys out the viewer's background; the image stays.
    logo->Render(0x00FF00);
    // After rendering, Transp holds the colour that was keyed out in place of -1.
    EXPECT_EQ(logo->Transp, 0x00FF00);
    const std::size_t corner = 0;  // bottom-left pixel, background at the low centre
    // Pixels holds four bytes per pixel with alpha last. Column 0 lies outside the logo, so it
    // shows the keyed background, alpha 0.
    EXPECT_EQ(logo->Pixels[corner + 3], 0);
    // Row 0, column 128, four bytes per pixel: offset 512. A logo 64 columns wide at the centre
    // covers columns 96 to 160, so this pixel belongs to the red image.
    const std::size_t centre = (static_cast<std::size_t>(0) * 256 + 128) * 4;
    EXPECT_EQ(logo->Pixels[centre + 3], 255);
    EXPECT_EQ(logo->Pixels[centre], 255);

    // A logo whose file cannot be found ends with an empty name.
    T3DLogo lost(tdLogo, "L", nullptr);
    lost.Filename = tmp.file("gone.png");
    lost.LoadBitmapData();
    // The empty name marks the logo as having no image after LoadBitmapData fails.
    EXPECT_TRUE(lost.Filename.empty());
}

// Checks the older line-based text, where values stand in a fixed order without tags. Elevation
// comes third in a line but is kept in Y, and north, the second value, goes into Z.
TEST(Scene_Glyphs, LegacyLinesReadAndWrite)
{
    // A horizontal tank's legacy lines hold its lowest line; the item keeps its axis.
    T3DHTank h(tdHTank, "Pipe", nullptr);
    h.Radius = 2;
    // Held in drawing coordinates: the axis is level at an elevation of Y = 10.
    h.V0 = {0, 10, 0}, h.V1 = {5, 10, 0};
    std::ostringstream s;
    h.Write(s, 2, true);
    // The lowest line is 10 - 2 = 8. The expected text is built with the same number format as the
    // writer uses, so the test does not depend on how that format prints 8.
    EXPECT_NE(s.str().find("\t" + Float_To_General_Text(8, User_Format) + "\n"), std::string::npos) << s.str();
    // Write must not leave the shifted elevation in the item, or a second save would lower the
    // tank again.
    EXPECT_EQ(h.V0.Y, 10);
    h.AdjustBase(false);
    // AdjustBase(false) goes the other way, from lowest line to axis, and adds the radius: 10 + 2
    // = 12.
    EXPECT_EQ(h.V1.Y, 12);

    // Disk lines: azimuth a is held as a - 180 (plus 360 below 0), plunge p as 90 - p.
    T3DDisks d(tdDisks, "D", nullptr);
    // The set functions fill an entry that exists, so the array is sized first here and in the
    // blocks below.
    d.Disks.resize(2);
    d.SetDiskData("1 2 3 90 30 255 4 0", 0);
    d.SetDiskData("1 2 3 270 90 255 4 0.5", 1);
    // The line's azimuth 90 gives 90 - 180 = -90, then + 360 = 270. The second disk's 270 gives 90
    // and needs no correction. Angles are held in radians, hence the factor.
    EXPECT_NEAR(d.Disks[0].Azi * Rad_To_Deg, 270, 1e-9);
    // Plunge 30 is held as 90 - 30 = 60.
    EXPECT_NEAR(d.Disks[0].Dip * Rad_To_Deg, 60, 1e-9);
    EXPECT_NEAR(d.Disks[1].Azi * Rad_To_Deg, 90, 1e-9);
    EXPECT_EQ(d.Disks[0].xyz.Z, 2);  // north into GL Z
    EXPECT_EQ(d.Disks[0].xyz.Y, 3);
    // A legacy disk of thickness 0 is drawn flat: a fan and its outline.
    d.Count = 1;
    TRecording_Draw r;
    d.Draw(&r, false, dmOpaque);
    // Two disks are stored but Count is 1, so only the first is drawn. Unlike the XML reader,
    // which refuses a thickness of 0, the legacy lines let it through.
    ASSERT_EQ(r.Primitives.size(), 2u);
    EXPECT_EQ(r.Primitives[0].Mode, Gl_Mode::TriangleFan);

    // Cone, sphere and boring lines.
    T3DCones c(tdCones, "C", nullptr);
    c.Cones.resize(1);
    c.SetSectionData("255 1 2 3 4 5 6", 0);
    // The first number is the colour as an integer, and it must convert back to the same integer.
    EXPECT_EQ(T3DColor_To_Int(c.Cones[0].Color), 255);
    // After the colour come the base 1 2 3 and the top 4 5 6; the top's elevation 6 lands in Y.
    EXPECT_EQ(c.Cones[0].Top.Y, 6);
    T3DOblates o(tdOblates, "O", nullptr);
    o.Spheres.resize(1);
    o.SetSectionData("0 1 2 3 4 5", 0);
    // The last two numbers are the horizontal and then the vertical radius, 4 and 5.
    EXPECT_EQ(o.Spheres[0].HorzRadius, 4);
    EXPECT_EQ(o.Spheres[0].VertRadius, 5);
    T3DRadiusBoring b(tdRadiusBoring, "R", nullptr);
    b.Sections.resize(1);
    b.SetSectionData("0 1 2 3 1 2 -3 0.5", 0);
    // Two points and a radius follow the colour, so the base is 1 2 -3 and its elevation -3 goes
    // into Y.
    EXPECT_EQ(b.Sections[0].Base.Y, -3);
    EXPECT_EQ(b.Sections[0].Radius, 0.5);
}
