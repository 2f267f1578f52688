// The scene items of the basic kinds: the primitives they hand a recording back-end, the
// reading and writing back of a scene fragment (checked by xmllint), the reader's rejection
// cases, the tag table, the item base rules (passes, offsets, transparency, GLID, Enabled,
// file references) and the scene extents with their MIN_MAX element.

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/Zb3DTypes.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const char* const Vertex_1_2_3 = "<VERTEX_3D><X>1</X><Y>3</Y><Z>2</Z></VERTEX_3D>";

}  // namespace

// Each case parses one element through TFragment and draws it in dmObj mode, so what the back-end
// records depends on the reader and on Draw together. The expectations hold one mode and one
// vertex count per primitive, in drawing order.
TEST(Scene_Items, PrimitiveCountsOnARecordingBackEnd)
{
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::uint32_t> modes;
        std::vector<std::size_t> vertices;
    };
    const std::string color = "<COLOR Red=\"10\" Green=\"20\" Blue=\"30\"/>";
    const std::string tri = V(0, 0, 0) + V(1, 0, 0) + V(0, 1, 0);
    std::string list7;
    // Point 3 gets -1e27 as its third coordinate, the marker for a missing elevation. It splits
    // the seven points into 0 to 2 and 4 to 6, which is why the list case expects two primitives
    // of three vertices each and not one of seven.
    for (int k = 0; k < 7; ++k) list7 += V(k, k % 2, k == 3 ? -1e27 : 1);
    // The thick triangle's 24 vertices are eight separate triangles: one for the top, one for the
    // bottom and two for each of the three sides, so (2 + 3 * 2) * 3 = 24. The segment list passes
    // its four points on as two independent pairs, while the polyline shares its middle point and
    // so needs only three.
    const std::vector<Case> cases = {
        {"flat triangle", "<TRIANGLE Enabled=\"true\">" + color + tri + "</TRIANGLE>", {4}, {3}},
        {"thick triangle", "<TRIANGLE Enabled=\"true\"><THICKNESS>2</THICKNESS>" + tri + "</TRIANGLE>", {4}, {24}},
        {"triangle list with a gap", "<TRI_LIST Enabled=\"true\">" + list7 + "</TRI_LIST>", {5, 5}, {3, 3}},
        {"segment list", "<LINES Enabled=\"true\">" + V(0, 0, 0) + V(1, 0, 0) + V(0, 1, 0) + V(1, 1, 0) + "</LINES>",
         {1}, {4}},
        {"line", "<LINE Enabled=\"true\">" + V(0, 0, 0) + V(1, 1, 1) + "</LINE>", {1}, {2}},
        {"polyline", "<POLYLINE Enabled=\"true\">" + V(0, 0, 0) + V(1, 1, 1) + V(2, 0, 0) + "</POLYLINE>", {3}, {3}},
        {"polygon", "<POLYGON Enabled=\"true\">" + tri + "</POLYGON>", {9}, {3}},
    };
    for (const Case& c : cases) {
        TFragment f("<G>" + c.xml + "</G>");
        // The reader drops an element it rejects, so the root has to be there before Item(0) is
        // used. A failed ASSERT leaves the whole test, and the remaining cases are then not run.
        ASSERT_EQ(f.tree.Roots().size(), 1u) << c.what;
        TRecording_Draw r;
        f.Item(0)->Draw(&r, false, dmObj);
        std::vector<std::uint32_t> modes;
        std::vector<std::size_t> vertices;
        // The comma operator keeps both pushes in the loop body, so the two lists stay the same
        // length and index k means the same primitive in each.
        for (const auto& p : r.Primitives) modes.push_back(p.Mode), vertices.push_back(p.Vertices.size());
        EXPECT_EQ(modes, c.modes) << c.what;
        EXPECT_EQ(vertices, c.vertices) << c.what;
    }
}

TEST(Scene_Items, ThickTrianglesAndNormalsFollowTheirRules)
{
    // The slab's top and bottom lie half the thickness along the normal from the corners.
    T3DTriangle t(tdTriangle, "T", nullptr);
    // All three corners have Y = 0, so the normal must lie along the Y axis. Its sign depends on
    // the winding, hence the fabs in the check below.
    t.v0 = {0, 0, 0}, t.v1 = {1, 0, 0}, t.v2 = {0, 0, 1};
    // With a thickness of 2 the half thickness is 1, so a slab corner's Y equals the Y of the unit
    // normal itself. Vertex 0 starts the first face on the normal's side, and vertex 3 starts the
    // second face on the opposite side.
    t.Thickness = 2;
    // The corners were assigned straight to the fields, so the normal is computed by an explicit
    // call before it is read.
    t.CreateNormal();
    EXPECT_NEAR(std::fabs(t.Normal.Y), 1, 1e-6);
    TRecording_Draw r;
    t.Draw(&r, false, dmObj);
    const auto& v = r.Primitives.at(0).Vertices;
    ASSERT_EQ(v.size(), 24u);
    EXPECT_NEAR(v[0].Y, t.Normal.Y, 1e-6);
    EXPECT_NEAR(v[3].Y, -t.Normal.Y, 1e-6);

    // Polygon normals point down (up component not positive); three points: the first two equal.
    T3DPolygon p(tdPolygon, "P", nullptr);
    p.Data = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    p.CalculateNormals();
    ASSERT_EQ(p.Normals.size(), 3u);
    EXPECT_FLOAT_EQ(p.Normals[0].Y, p.Normals[1].Y);
    // Zero is allowed as well as negative, because a vertical polygon has no up component to turn
    // round.
    for (const TFVector3& n : p.Normals) EXPECT_LE(n.Y, 0);
    TRecording_Draw rp;
    p.Draw(&rp, false, dmObj);
    // The drawn primitive has to carry the downward normals too, not just the Normals list filled
    // by CalculateNormals.
    EXPECT_LE(rp.Primitives.at(0).Normals.at(2).Y, 0);

    // Six points: q = 1, r = 2.
    T3DTriangleList l(tdTriangleList, "L", nullptr);
    l.Data = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 1, 1}, {2, 0, 3}, {0, 2, 5}};
    l.CreateNormals();
    const auto& d = l.Data;
    auto same = [](const TVector3& a, const TVector3& b) { return Vector3_Same(a, b); };
    // From index 2 on, a normal belongs to the triangle that ends at that point: 3 uses points 1
    // to 3, 4 uses 2 to 4 and 5 uses 3 to 5. The first triangle also serves index 0. The order of
    // the arguments is part of the expectation, since swapping two corners of a plane turns its
    // normal round.
    EXPECT_TRUE(same(l.Normals[0], Plane_Normal(d[1], d[2], d[0])));
    EXPECT_TRUE(same(l.Normals[2], Plane_Normal(d[1], d[2], d[0])));
    EXPECT_TRUE(same(l.Normals[3], Plane_Normal(d[2], d[1], d[3])));
    EXPECT_TRUE(same(l.Normals[5], Plane_Normal(d[4], d[5], d[3])));
    EXPECT_TRUE(same(l.Normals[4], Plane_Normal(d[3], d[2], d[4])));

    // The result is a 16-bit mask in which set bits are drawn. Style 0 sets them all and gives a
    // solid line, style 1 sets one half as a single long dash, 4 mixes a dash of four bits with
    // two single dots, and 5 sets none, so nothing shows.
    EXPECT_EQ(Line_Stipple_Pattern(0), 0xFFFF);
    EXPECT_EQ(Line_Stipple_Pattern(1), 0xFF00);
    EXPECT_EQ(Line_Stipple_Pattern(4), 0xF088);
    EXPECT_EQ(Line_Stipple_Pattern(5), 0x0000);
}

TEST(Scene_Items, LabelBitmapAndAnchor)
{
    int w = 0, h = 0;
    // Both sides are rounded up separately to a power of two: 100 becomes 128 and 13 becomes 16.
    Label_Bitmap_Size(100, 13, w, h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 16);
    double x = 0, y = 0;
    // Anchors are in a coordinate range of -1 to 1, so a pixel is 2 / 800 wide. The 128 pixel
    // bitmap takes 256 / 800 = 0.32, and from the right margin at 0.95 its left edge lands at
    // 0.63. The height works alike, with 2 * 16 = 32 over 600.
    Label_Anchor(lpUpRight, w, h, 800, 600, x, y);
    EXPECT_DOUBLE_EQ(x, 0.95 - 256.0 / 800);
    EXPECT_NEAR(x, 0.63, 1e-12);
    EXPECT_DOUBLE_EQ(y, 0.95 - 32.0 / 600);
    Label_Anchor(lpLowcenter, w, h, 800, 600, x, y);
    // Centring moves the left edge back by half the bitmap's width, which is 128 / 800 = 0.16 in
    // this range.
    EXPECT_DOUBLE_EQ(x, -128.0 / 800);
    EXPECT_DOUBLE_EQ(y, -0.95);

    // Rendered captions: power-of-two sizes, background keyed out, contrasting text.
    T3DLabel label(tdLabel, "", nullptr);
    label.Caption = "Scene title";
    label.AutoColor = true;
    ASSERT_TRUE(label.Render_Caption(0));
    // A size that already is a power of two comes back unchanged from Next_Power_Of_Two, so
    // equality proves the rounding without fixing a width that depends on the font.
    EXPECT_EQ(label.BMP.width(), Next_Power_Of_Two(label.BMP.width()));
    EXPECT_EQ(label.BMP.height(), Next_Power_Of_Two(label.BMP.height()));
    std::size_t opaque = 0, white = 0;
    // Pixels holds four bytes per pixel with alpha last. A pixel that is not fully opaque must
    // have its three colour bytes at 0, so the keyed-out background carries no colour of its own.
    for (std::size_t k = 0; k < label.Pixels.size(); k += 4) {
        if (label.Pixels[k + 3] == 255) {
            ++opaque;
            white += label.Pixels[k] == 255 && label.Pixels[k + 1] == 255 && label.Pixels[k + 2] == 255;
        } else {
            EXPECT_EQ(label.Pixels[k] + label.Pixels[k + 1] + label.Pixels[k + 2], 0);
        }
    }
    EXPECT_GT(opaque, 0u);
    EXPECT_EQ(white, opaque);  // no anti-aliased pixel mixes text and background
    label.Caption.clear();
    // With no text there is nothing to render, and the method reports this by returning false.
    EXPECT_FALSE(label.Render_Caption(0));
}

TEST(Scene_Items, AFragmentReadsAndWritesBackToTheSameXml)
{
    // The block gives every limit, factor, interval and number of decimals, because a block with
    // only some of them is read as invalid and then not written back.
    const std::string cage =
        "<CAGE_SETTINGS><X_MIN>0</X_MIN><X_MAX>100</X_MAX><Y_MIN>0</Y_MIN><Y_MAX>50</Y_MAX><Z_MIN>-10</Z_MIN>"
        "<Z_MAX>10</Z_MAX><XY_FACTOR>1</XY_FACTOR><Z_FACTOR>2.5</Z_FACTOR><X_INTERVAL>10</X_INTERVAL>"
        "<Y_INTERVAL>5</Y_INTERVAL><Z_INTERVAL>2</Z_INTERVAL><X_DECIMALS>0</X_DECIMALS><Y_DECIMALS>1</Y_DECIMALS>"
        "<Z_DECIMALS>2</Z_DECIMALS></CAGE_SETTINGS>";
    const std::string color = "<COLOR Red=\"255\" Green=\"128\" Blue=\"0\"/>";
    // The text is compared as a string after the round trip, so elements must stand in the order
    // the writer uses and numbers in the form it prints, such as 1E27. When a writer gains or
    // moves an element, this text has to change with it.
    const std::string xml =
        "<GROUP Name=\"Data\" Enabled=\"true\"><TRANSPARENCY>1</TRANSPARENCY><X_OFFSET>0</X_OFFSET>"
        "<Y_OFFSET>0</Y_OFFSET><OFFSET>0</OFFSET>" + cage +
        "<GROUP Name=\"Inner\" Enabled=\"false\"><TRANSPARENCY>0.5</TRANSPARENCY><X_OFFSET>1.5</X_OFFSET>"
        "<Y_OFFSET>-2</Y_OFFSET><OFFSET>1E27</OFFSET>"
        "<LINE Enabled=\"true\">" + Common("Line 1") + color +
        "<LINE_WIDTH>2</LINE_WIDTH><PEN_STYLE>1</PEN_STYLE>" + V(1, 2, 3) + V(4, 5, 6) + "</LINE>"
        "<POLYLINE Enabled=\"false\">" + Common("Outline") + color +
        "<TRANSPARENCY>0.25</TRANSPARENCY><LINE_WIDTH>3</LINE_WIDTH><PEN_STYLE>0</PEN_STYLE>" + V(0, 0, 0) +
        V(1, 0, 0) + V(1, 1, 0) + "</POLYLINE></GROUP>"
        "<LINES Enabled=\"true\">" + Common("Grid lines") + color +
        "<TRANSPARENCY>1</TRANSPARENCY><LINE_WIDTH>1.5</LINE_WIDTH><PEN_STYLE>2</PEN_STYLE>" + V(0, 0, 0) +
        V(1, 0, 0) + V(0, 1, 0) + V(1, 1, 0) + "</LINES>"
        "<POLYGON Enabled=\"true\">" + Common("Fill") + color + "<TRANSPARENCY>0.75</TRANSPARENCY>"
        "<PEN_STYLE>0</PEN_STYLE>" + V(0, 0, 0) + V(10, 0, 0) + V(10, 10, 1) + V(0, 10, 1) + "</POLYGON>"
        "<TRIANGLE Enabled=\"true\">" + Common("Face") + color + "<THICKNESS>0.5</THICKNESS>"
        "<TRANSPARENCY>1</TRANSPARENCY>" + V(0, 0, 0) + V(1, 0, 0) + V(0, 1, 0) + "</TRIANGLE>"
        "<TRI_LIST Enabled=\"true\">" + Common("Strip") + color + "<TRANSPARENCY>1</TRANSPARENCY>" + V(0, 0, 0) +
        V(1, 0, 0) + V(0, 1, 0) + V(1, 1, -1E27) + V(2, 2, 2) + "</TRI_LIST>"
        "<INFO>Volume 12 m3</INFO>"
        "</GROUP>";
    // Labels are legends: they read from the LEGENDS section, not from a group.
    const std::string label =
        "<LABEL TITLE=\"Title\" Enabled=\"true\" AutoColor=\"false\" CAPTION=\"Site A\" POSITION=\"lpLowCenter\">"
        "<FONT><NAME>DejaVu Sans</NAME><SIZE>14</SIZE><COLOR Red=\"0\" Green=\"0\" Blue=\"255\"/></FONT>"
        "<FONT_STYLE fsBold=\"true\" fsItalic=\"false\" fsUnderline=\"false\" fsStrikeOut=\"true\"/>"
        "<HORIZONTAL_OFFSET>0.1</HORIZONTAL_OFFSET><VERTICAL_OFFSET>-0.05</VERTICAL_OFFSET></LABEL>";
    {
        pugi::xml_document ld;
        ASSERT_TRUE(ld.load_string(label.c_str()));
        TScene_Memory_Tree lt;
        ASSERT_TRUE(Read_Legend_Item(ld.first_child(), lt, nullptr));
        EXPECT_EQ(lt.Roots()[0]->Text(), "Title");
        pugi::xml_document out;
        lt.Roots()[0]->Item()->XMLWrite(out);
        std::ostringstream s;
        // Raw format writes no indentation or line breaks, which would otherwise differ from the
        // one-line source text.
        out.save(s, "", pugi::format_raw);
        EXPECT_EQ(s.str(), Raw(label));
        pugi::xml_document bad;
        bad.load_string("<LABEL TITLE=\"T\" Enabled=\"true\"/>");
        EXPECT_FALSE(Read_Legend_Item(bad.first_child(), lt, nullptr)) << "label without caption";
        // The rejected label must not leave an empty node behind, so the tree still holds just the
        // first one.
        EXPECT_EQ(lt.Roots().size(), 1u);
    }
    TFragment f("<ZB3D>" + xml + "</ZB3D>");
    EXPECT_TRUE(f.complete);
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    // The six children are the inner group, the segment list, the polygon, the triangle, the
    // triangle list and the info item. The line and the polyline count under the inner group.
    EXPECT_EQ(f.tree.Roots()[0]->Children().size(), 6u);
    const std::string written = f.Written();
    EXPECT_EQ(written, Raw("<ZB3D>" + xml + "</ZB3D>"));

    // The extents come from the items; the missing elevation does not stretch them.
    EXPECT_EQ(f.dim.West, 0);
    EXPECT_EQ(f.dim.East, 10);
    EXPECT_EQ(f.dim.Down, 0);
    EXPECT_EQ(f.dim.Up, 6);

    // The group's cage survives; an unticked group hides its items without changing their boxes.
    auto* data = dynamic_cast<T3DGroup*>(f.Item(0));
    ASSERT_TRUE(data && data->CageSettingsValid);
    EXPECT_EQ(data->CageZFactor, 2.5);
    TScene_Memory_Node* inner = f.tree.Roots()[0]->Children()[0].get();
    EXPECT_FALSE(inner->Checked());
    // Checked is the node's own tick and stays as read. Enabled also takes the groups above into
    // account, so the line is ticked and yet not enabled.
    EXPECT_TRUE(inner->Children()[0]->Checked());
    EXPECT_FALSE(inner->Children()[0]->Item()->Enabled());
    TRecording_Draw r;
    data->Draw(&r, false, dmObj);
    // A polyline is what draws a line strip, and the one in this fragment sits in the unticked
    // inner group, so a strip in the record would mean that hidden items were drawn.
    for (const auto& p : r.Primitives) EXPECT_NE(p.Mode, Gl_Mode::LineStrip);

    TempFolder tmp;
    const std::string file = tmp.file("fragment.xml");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before xmllint opens it.
    std::ofstream(file) << written;
    // The check needs xmllint on the path, since a command that cannot be started also gives a
    // non-zero result. With --noout it prints only errors.
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
}

TEST(Scene_Items, ReaderRejectsIncompleteElements)
{
    // The short cases sit just below each kind's minimum, apart from the segment list, which has
    // enough points but an odd number, leaving one without a partner. The vertex that lacks its Z
    // does not count, so that line is left with one. The rejected group takes its INFO child with
    // it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"line with one vertex", "<LINE Enabled=\"true\">" + V(0, 0, 0) + "</LINE>"},
        {"polyline with one point", "<POLYLINE>" + V(0, 0, 0) + "</POLYLINE>"},
        {"segment list with three points", "<LINES>" + V(0, 0, 0) + V(1, 0, 0) + V(2, 0, 0) + "</LINES>"},
        {"polygon with two points", "<POLYGON>" + V(0, 0, 0) + V(1, 0, 0) + "</POLYGON>"},
        {"triangle with two corners", "<TRIANGLE>" + V(0, 0, 0) + V(1, 0, 0) + "</TRIANGLE>"},
        {"triangle list with two points", "<TRI_LIST>" + V(0, 0, 0) + V(1, 0, 0) + "</TRI_LIST>"},
        {"vertex with two children", "<LINE><VERTEX_3D><X>1</X><Y>2</Y></VERTEX_3D>" + V(0, 0, 0) + "</LINE>"},
        {"group with only Enabled", "<GROUP Enabled=\"true\">" + std::string("<INFO>lost</INFO>") + "</GROUP>"},
        {"empty info", "<INFO></INFO>"},
    };
    for (const auto& [what, xml] : cases) {
        TFragment f("<G>" + xml + "</G>");
        EXPECT_TRUE(f.tree.Roots().empty()) << what;
    }
    // Accepted neighbours: a third line vertex is ignored; an upper-case group name attribute reads.
    TFragment line("<G><LINE>" + V(0, 0, 0) + V(1, 0, 0) + V(9, 9, 9) + "</LINE></G>");
    ASSERT_EQ(line.tree.Roots().size(), 1u);
    // An X of 1 shows that the second vertex was kept; had the third one overwritten it, this
    // would be 9.
    EXPECT_EQ(dynamic_cast<T3DLine*>(line.Item(0))->v1.X, 1);
    TFragment group("<G><GROUP NAME=\"Up\" Enabled=\"true\"><TRANSPARENCY>1.7</TRANSPARENCY></GROUP></G>");
    ASSERT_EQ(group.tree.Roots().size(), 1u);
    EXPECT_EQ(group.Item(0)->ID, "Up");
    // The 1.7 in the file is clamped to 1 on reading, as SetTransparency does for a value set in
    // the program.
    EXPECT_EQ(group.Item(0)->Transparency(), 1);
    // Bad numbers raise out of the reader.
    EXPECT_THROW(TFragment("<G><LINE><LINE_WIDTH>wide</LINE_WIDTH></LINE></G>"), EConvertError);
    // An unknown tag and a legend in a group are reported and skipped, and reading goes on; a kind
    // not built yet makes the read incomplete and is kept whole, to be written back unchanged.
    TScriptedDialogs dialogs;
    // The messages must be queued before the read that raises them, and in document order: NOPE
    // comes first and LABEL after the drape.
    dialogs.Expect(TDialogKind::dkMessage, "<NOPE> is not a valid Zembra3D XML tag.", mrOk);
    dialogs.Expect(TDialogKind::dkMessage, "<LABEL> is not a valid Zembra3D XML tag.", mrOk);
    // Every kind a group holds has its reader now, so one is taken away for the read.
    const TScene_Item_Reader drape = *Find_Scene_Reader(tdDrapeGrid);
    // The reader table is shared by the whole program. The old entry was copied by value
    // beforehand, and it is put back right after the read so that later reads find the kind again.
    Register_Scene_Reader(tdDrapeGrid, {});
    const std::string grid = "<IMAGE_DRAPE Enabled=\"false\"><NAME>Photo</NAME><X_OFFSET>1</X_OFFSET></IMAGE_DRAPE>";
    TFragment mixed("<G><NOPE/>" + grid + "<LABEL TITLE=\"T\" CAPTION=\"c\"/><INFO>kept</INFO></G>");
    Register_Scene_Reader(tdDrapeGrid, drape);
    EXPECT_FALSE(mixed.complete);
    ASSERT_EQ(mixed.tree.Roots().size(), 2u);
    EXPECT_EQ(mixed.tree.Roots()[0]->Text(), "Photo");
    EXPECT_FALSE(mixed.tree.Roots()[0]->Checked());
    EXPECT_EQ(mixed.Item(1)->ID, "kept");
    // The element without a reader comes back whole, including its offset and its unticked state,
    // while the two reported tags are gone from the output.
    EXPECT_EQ(mixed.Written(), Raw("<G>" + grid + "<INFO>kept</INFO></G>"));
    dialogs.Verify();
}

TEST(Scene_Items, IncompleteCageSettingsAreNotWrittenBack)
{
    // One block has two of its values and the other has none. Neither counts as valid, and the
    // writer then leaves out the whole element instead of filling the gaps.
    for (const char* cage : {"<X_MIN>0</X_MIN><X_MAX>1</X_MAX>", ""}) {
        std::string xml = "<G><GROUP Name=\"C\" Enabled=\"true\"><CAGE_SETTINGS>" + std::string(cage) +
                          "</CAGE_SETTINGS></GROUP></G>";
        TFragment f(xml);
        auto* g = dynamic_cast<T3DGroup*>(f.Item(0));
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->CageSettingsValid);
        EXPECT_EQ(f.Written().find("CAGE_SETTINGS"), std::string::npos);
    }
}

TEST(Scene_Items, PolylineTransparencyIsKept)
{
    // The viewer's setting of a polyline's transparency survives a save and a load.
    T3DPolyline p(tdPolyline, "P", nullptr);
    p.Data = {{0, 0, 0}, {1, 1, 1}};
    p.SetTransparency(0.4);
    pugi::xml_document d;
    // The item appends its own element to the node it is given. The G element serves as the
    // wrapper that the fragment is read from again.
    p.XMLWrite(d.append_child("G"));
    TFragment back([&] {
        std::ostringstream s;
        d.save(s);
        return s.str();
    }());
    ASSERT_EQ(back.tree.Roots().size(), 1u);
    EXPECT_DOUBLE_EQ(back.Item(0)->Transparency(), 0.4);
    TRecording_Draw r;
    // The item has to be drawn in the transparent pass, because at 0.4 the opaque pass skips it
    // and nothing would be recorded. The stored value goes out directly as alpha, so 1 means fully
    // opaque.
    back.Item(0)->Draw(&r, false, dmTransparent);
    EXPECT_FLOAT_EQ(r.Primitives.at(0).Alpha, 0.4f);
}

TEST(Scene_Items, TransparencyClampsAndUpdatesChildren)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* top = tree.Add(nullptr);
    // The node owns the item, while the item gets a plain pointer back to its node. The node
    // therefore has to exist first.
    top->SetItem(std::make_unique<T3DGroup>(tdGroup, "Top", top));
    TScene_Memory_Node* mid = tree.Add(top);
    mid->SetItem(std::make_unique<T3DGroup>(tdGroup, "Mid", mid));
    TScene_Memory_Node* leaf = tree.Add(mid);
    leaf->SetItem(std::make_unique<T3DLine>(tdLine, "Leaf", leaf));
    EXPECT_EQ(top->Image(), 7);
    T3DBase* t = top->Item();
    t->SetTransparency(1.5);
    EXPECT_EQ(t->Transparency(), 1);
    t->SetTransparency(-0.2);
    EXPECT_EQ(t->Transparency(), 0);
    t->SetTransparency(0.3);
    // The new value reaches the children through this separate call. The leaf is two levels down,
    // so finding 0.3 there shows that the update goes on through the middle group.
    dynamic_cast<T3DGroup*>(t)->UpdateChildTransparency();
    EXPECT_EQ(leaf->Item()->Transparency(), 0.3);
    EXPECT_EQ(leaf->Level(), 2);
    EXPECT_EQ(mid->NextSibling(), nullptr);
}

TEST(Scene_Items, PassesOffsetsAndSelectionNumbers)
{
    T3DLine a(tdLine, "A", nullptr), b(tdLine, "B", nullptr);
    // Selection numbers are handed out one after another as items are created, so the two must be
    // built with no other item in between. 0 is not given to an item.
    EXPECT_EQ(b.GLID, a.GLID + 1);
    EXPECT_NE(a.GLID, 0u);
    // Only a transparency of exactly 1 belongs to the opaque pass; 0.999 already moves the item to
    // the transparent one. Each item is thus drawn in one of the two, and the export mode dmObj
    // takes both kinds.
    const std::vector<std::tuple<double, TDrawMode, bool>> passes = {
        {1, dmOpaque, false}, {1, dmTransparent, true}, {0.999, dmOpaque, true},
        {0.999, dmTransparent, false}, {0.999, dmObj, false}, {1, dmObj, false}};
    for (const auto& [tr, mode, skip] : passes) {
        a.SetTransparency(tr);
        EXPECT_EQ(a.SkipInPass(mode), skip) << tr << " " << mode;
    }
    a.SetTransparency(1);
    // Offsets this small are treated as zero, so OffsetZero stays set and drawing makes no
    // SetOffset call at all.
    a.SetXOffset(5e-8), a.SetYOffset(5e-8), a.SetZOffset(5e-8);
    EXPECT_TRUE(a.OffsetZero);
    TRecording_Draw r;
    a.Draw(&r, false, dmOpaque);
    EXPECT_EQ(std::count(r.Calls.begin(), r.Calls.end(), "SetOffset"), 0);
    // Export offsets go into XYZOffset in world order and come out again.
    a.v0 = {0, 0, 0}, a.v1 = {1, 1, 1};
    a.SetXOffset(10), a.SetYOffset(20), a.SetZOffset(30);
    EXPECT_FALSE(a.OffsetZero);
    TRecording_Draw e;
    a.Draw(&e, false, dmObj);
    EXPECT_EQ(e.Primitives.at(0).Vertices.at(0).X, 10);
    EXPECT_EQ(e.Primitives.at(0).Vertices.at(0).Y, 20);
    // The export adds the offset to the vertices, giving 0 + 10 and 0 + 20 above. It must be taken
    // out of the back-end afterwards, or the next item would be shifted as well.
    EXPECT_EQ(e.XYZOffset.X, 0);
    TRecording_Draw o;
    a.Draw(&o, false, dmOpaque);
    EXPECT_EQ(std::count(o.Calls.begin(), o.Calls.end(), "SetOffset"), 1);
    EXPECT_EQ(o.XYZOffset.Y, 0);  // ZeroOffset after the item
    // Picking names the item first.
    TScene_Memory_Tree tree;
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DLine>(tdLine, "Pick", n));
    TRecording_Draw s;
    // Selection mode has to be on before the draw, because the name must reach the back-end ahead
    // of the primitives it stands for.
    s.SetSelectionMode(true);
    Draw_Scene_Tree_Item(n, &s, false, dmOpaque);
    EXPECT_EQ(s.Calls.at(0), "SetSelectionName " + std::to_string(n->Item()->GLID));
}

TEST(Scene_Items, TagTableAndLegacyPieces)
{
    // Matching is case-sensitive, so "group" gives tdNone like an empty tag. A leading slash makes
    // the end kind, and two different tags, RBORING and CYLINDERS, lead to the same one.
    const std::vector<std::pair<std::string, T3DKey>> tags = {
        {"group", tdNone},        {"GROUP", tdGroup},          {"/GROUP", tdEndGroup}, {"RBORING", tdRadiusBoring},
        {"CYLINDERS", tdRadiusBoring}, {"TRI_LIST", tdTriangleList}, {"LITH_MODEL", tdLithology}, {"", tdNone},
        {"LINES", tdLines},       {"CLIP_BITMAP", tdClipBmp}};
    for (const auto& [tag, key] : tags) EXPECT_EQ(Scene_Tag_To_Kind(tag), key) << tag;
    // The trailing space is part of the stored name, so a comparison with this table has to
    // include it.
    EXPECT_STREQ(T3DKeyNames[tdPatLegend], "PatLegend ");
    EXPECT_STREQ(T3DKeyNames[tdLithology], "Lithology");
    // The first two levels get no tab and each further level gets one, so level 4 gives two.
    EXPECT_EQ(T3DBase::Tabs(1), "");
    EXPECT_EQ(T3DBase::Tabs(2), "");
    EXPECT_EQ(T3DBase::Tabs(4), "\t\t");
    EXPECT_EQ(T3DBase::On_Off_Text(true), " <ON> ");
    EXPECT_EQ(T3DBase::File_Mask("/a/b.Png"), "*.Png");
    EXPECT_EQ(T3DBase::File_Mask("/a/b"), "*.*");
    // A known mask is matched in lower case here and expands to a list of named filters. A mask
    // without an entry of its own, such as *.png, serves as both the label and the pattern.
    EXPECT_EQ(T3DBase::File_Filter("*.vnmod"), "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod");
    EXPECT_EQ(T3DBase::File_Filter("*.png"), "*.png|*.png");

    T3DTriangleList l(tdTriangleList, "Strip", nullptr);
    l.Data = {{1, 2, 3}};
    std::ostringstream out;
    l.Write(out, 3, true);
    // The first 20 characters are one tab for level 3, the ten of the tag, the six of the tick
    // text and the first three of the name.
    EXPECT_EQ(out.str().substr(0, 20), "\t<TRI_LIST> <ON> Str");
    EXPECT_NE(out.str().find("\t</TRIANGLE>\n"), std::string::npos);
}

TEST(Scene_Items, FileReferencesWithoutAFrame)
{
    TempFolder tmp;
    // The working folder belongs to the whole process, so it is saved here and restored at the
    // end, before the temporary folder goes away.
    const std::string keep = std::filesystem::current_path().string();
    std::filesystem::current_path(tmp.dir());
    std::ofstream(tmp.file("well.png")) << "x";
    T3DLine item(tdLine, "", nullptr);
    std::string name;
    EXPECT_FALSE(item.LocateMissingFile(name, "*.png"));
    name = "well";
    // The name has no extension, so the search takes it from the mask and finds well.png. With no
    // frame to ask through, the missing name further down just gives false.
    EXPECT_TRUE(item.LocateMissingFile(name, "*.png"));
    EXPECT_EQ(std::filesystem::path(name).filename(), "well.png");
    name = "gone";
    EXPECT_FALSE(item.LocateMissingFile(name, "*.png"));
    EXPECT_EQ(item.ExpandFileRef("embed"), "embed");
    // The folder "sub" does not exist, yet the reference resolves, so the dot-dot step is folded
    // away. The expected side is canonical too, in case the temporary folder is reached through a
    // link.
    EXPECT_EQ(item.ExpandFileRef("sub/../well.png"), std::filesystem::canonical(tmp.file("well.png")).string());
    std::filesystem::current_path(keep);
}

TEST(Scene_Extents, WidenAndMinMaxRoundTrip)
{
    TWorldDim d;
    Init_Scene_Extents(d);
    Extents_Add_XYZ(d, 10, -1e27, 5);
    // A missing elevation discards the whole point, not just its height, so West keeps its
    // starting value of 1.7e308 although X was given as 10.
    EXPECT_EQ(d.West, 1.7e308);
    Extents_Add_XYZ(d, 10, 0, 5);
    EXPECT_EQ(d.West, 10);
    // The third coordinate counts as north and the second as elevation, which is the item order
    // and not the world order.
    EXPECT_EQ(d.North, 5);
    Init_Scene_Extents(d);
    Extents_Make_Valid(d);
    EXPECT_TRUE(Extents_Is_Default(d));
    Init_Scene_Extents(d);
    Extents_Add_Sphere(d, {0, 0, 0}, 2);
    EXPECT_EQ(d.Down, -2);
    EXPECT_EQ(d.Up, 2);
    Init_Scene_Extents(d);
    Extents_Add_Cylinder(d, {0, 0, 0}, 2);
    // A cylinder widens the extents by its radius only sideways, so Up stays at 0 where the sphere
    // raised it to 2.
    EXPECT_EQ(d.Up, 0);
    EXPECT_EQ(d.South, -2);
    // The extents are not reset here, so the box can only widen what the cylinder left: West keeps
    // -2 and East grows to 5.
    Extents_Add_Box(d, 5, 1, 0, 0, 0, 0);
    EXPECT_EQ(d.West, -2);
    EXPECT_EQ(d.East, 5);

    TWorldDim w{40.5, -3, 1e6, 0.25, -1e3, 7, 3};
    pugi::xml_document doc;
    w.ToXml(doc.append_child("VIEW"));
    TWorldDim r;
    r.FromXML(doc.child("VIEW"));
    EXPECT_EQ(r.North, w.North);
    EXPECT_EQ(r.South, w.South);
    EXPECT_EQ(r.East, w.East);
    EXPECT_EQ(r.West, w.West);
    EXPECT_EQ(r.Down, w.Down);
    EXPECT_EQ(r.Up, w.Up);
    // The vertical exaggeration of 3 is not carried by the element, so the copy that was read has
    // 1.
    EXPECT_EQ(r.VertExag, 1);
    EXPECT_STREQ(doc.child("VIEW").child("MIN_MAX").child("Y").attribute("Min").value(), "-3");
}

namespace {

// The viewer services an item reads, with a folder and a background of the test's.
class TTest_Frame : public TScene_Frame {
public:
    TColor Background_Color() const override { return Background; }
    bool Printing() const override { return false; }
    std::string CurrDir() const override { return Folder; }
    float TextScaler() const override { return 1; }
    int GL_Width() const override { return 800; }
    int GL_Height() const override { return 600; }
    double GL_Near() const override { return 1; }
    bool EmbedReferencedImages() const override { return false; }
    bool OpenGLErrorCheck(const std::string&) override { return false; }
    // Both fields are public so that a test can change them between calls. Items read them through
    // the getters, so a change takes effect at once.
    TColor Background = 0;
    std::string Folder;
};

// Moves every point 1000 east and converts lengths by 2.
class TShift_Converter : public TGConvert {
public:
    // The comma changes the argument in place and then returns true. Heights are doubled while
    // ConvertZ adds 1, so a result shows which of the two was called.
    bool ConvertXYZ(TVector3& v) override { return v.X += 1000, true; }
    bool ConvertZ(double& z) override { return z += 1, true; }
    bool ConvertHeight(double& h) override { return h *= 2, true; }
    bool ConvertHeight(float& h) override { return h *= 2, true; }
    bool ConvertWidth(double& w) override { return w *= 2, true; }
};

}  // namespace

TEST(Scene_Items, MissingFilesInAViewerAskThroughTheDialogService)
{
    TempFolder tmp;
    std::ofstream(tmp.file("well.png")) << "x";
    std::ofstream(tmp.file("other.png")) << "x";
    TTest_Frame frame;
    // The folder has to be set before the search, which joins it with the file name. Here the
    // complete path is compared, not just the file name.
    frame.Folder = tmp.dir();
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DLine>(tdLine, "", n));
    T3DBase* item = n->Item();
    ASSERT_EQ(item->ParentFrame, &frame);
    std::string name = "well";
    EXPECT_TRUE(item->LocateMissingFile(name, "*.png"));
    EXPECT_EQ(name, tmp.file("well.png"));

    TScriptedDialogs dialogs;
    TDialogAnswer browse;
    browse.ModalResult = mrYes;
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = tmp.file("other.png");
    chosen.Files = {chosen.Value};
    TDialogAnswer ignore;
    ignore.ModalResult = mrCancel;
    ignore.VerificationChecked = true;
    // The answers are used up in this order: the Yes to the first question leads on to the file
    // dialog, and the third answer cancels with its box ticked, which switches on the setting to
    // ignore missing files.
    dialogs.Expect(TDialogKind::dkTask, "gone.png not found", browse)
        .Expect(TDialogKind::dkOpenFile, "", chosen)
        .Expect(TDialogKind::dkTask, "\"lost.png\" has been moved.", ignore);
    name = "gone";
    EXPECT_TRUE(item->LocateMissingFile(name, "*.png"));
    EXPECT_EQ(name, tmp.file("other.png"));
    EXPECT_EQ(dialogs.Asked().at(1).Filter, "*.png|*.png");
    name = "lost";
    EXPECT_FALSE(item->LocateMissingFile(name, "*.png"));
    EXPECT_TRUE(Ignore_Missing_Files());
    name = "silent";
    EXPECT_FALSE(item->LocateMissingFile(name, "*.png"));  // no further dialog
    dialogs.Verify();
    // This flag outlives the test, so it is cleared to let later searches ask again.
    Ignore_Missing_Files() = false;
    EXPECT_EQ(Scene_Base_Folder(nullptr).back(), '/');
}

TEST(Scene_Items, ScreenColoursAndLineWidths)
{
    TTest_Frame frame;
    TDrawGL gl;
    TRecording_Draw rec;
    const T3DColor black{0, 0, 0, 0.5f};
    // A colour equal to the background would be invisible, so black on black turns into opaque
    // white on the screen back-end, the alpha of 0.5 included. The recording back-end gets the
    // colour unchanged.
    EXPECT_TRUE(Screen_Color(&gl, &frame, black).Equal({1, 1, 1, 1}));
    EXPECT_TRUE(Screen_Color(&rec, &frame, black).Equal(black));
    // One step away from black is enough for the replacement to stop, so the match with the
    // background is exact and not a test for similar colours.
    frame.Background = 0x000001;
    EXPECT_TRUE(Screen_Color(&gl, &frame, black).Equal(black));

    // The limits must be in place before the fragment is read, since that is when widths are
    // clamped. They are reset before the first ASSERT, so a failure cannot leave them set for
    // other tests.
    GL_Capabilities().Line_Width_Low = 1, GL_Capabilities().Line_Width_High = 8;
    const std::string width = "<LINE_WIDTH>0.5</LINE_WIDTH>" + V(0, 0, 0) + V(1, 0, 0);
    TFragment f("<G><LINE>" + width + "</LINE><POLYLINE>" + width + "</POLYLINE><LINE><LINE_WIDTH>20</LINE_WIDTH>" +
                V(0, 0, 0) + V(1, 0, 0) + "</LINE></G>");
    GL_Capabilities() = {};
    ASSERT_EQ(f.tree.Roots().size(), 3u);
    EXPECT_EQ(dynamic_cast<T3DLine*>(f.Item(0))->Thickness, 1);
    // The same width of 0.5 ends as 1 on a line but as 1.5 on a polyline, so the two kinds have
    // different lower limits.
    EXPECT_EQ(dynamic_cast<T3DPolyline*>(f.Item(1))->Thickness, 1.5f);
    EXPECT_EQ(dynamic_cast<T3DLine*>(f.Item(2))->Thickness, 8);

    // A label's contrasting text on a white background is black.
    T3DLabel label(tdLabel, "", nullptr);
    label.Caption = "W";
    label.AutoColor = true;
    ASSERT_TRUE(label.Render_Caption(0xFFFFFF));
    bool black_ink = false;
    for (std::size_t k = 0; k < label.Pixels.size(); k += 4)
        black_ink = black_ink || (label.Pixels[k + 3] == 255 && label.Pixels[k] == 0);
    EXPECT_TRUE(black_ink);
}

TEST(Scene_Items, CoordinateConversionReachesEveryItemOfAGroup)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* g = tree.Add(nullptr);
    g->SetItem(std::make_unique<T3DGroup>(tdGroup, "G", g));
    g->Item()->SetXOffset(3);
    TScene_Memory_Node* p = tree.Add(g);
    p->SetItem(std::make_unique<T3DPolygon>(tdPolygon, "P", p));
    auto* polygon = static_cast<T3DPolygon*>(p->Item());
    polygon->Data = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    TScene_Memory_Node* t = tree.Add(g);
    t->SetItem(std::make_unique<T3DTriangle>(tdTriangle, "T", t));
    auto* triangle = static_cast<T3DTriangle*>(t->Item());
    triangle->v1 = {1, 0, 0}, triangle->v2 = {0, 0, 1}, triangle->Thickness = 0.5f;
    TShift_Converter c;
    // Only the group is called, and it has to pass the conversion on to its children as well as
    // convert its own offsets.
    g->Item()->AdjustCoordinates(c);
    EXPECT_EQ(g->Item()->XOffset(), 6);
    // The offset was 0, so 1 shows that ConvertZ was used; doubling it as a height would have left
    // 0.
    EXPECT_EQ(g->Item()->ZOffset(), 1);
    EXPECT_EQ(polygon->Data[1].X, 1001);
    // No normals were computed before the conversion, so finding three shows that the polygon
    // builds them itself once its points have moved. The same holds for the triangle's normal
    // below.
    EXPECT_EQ(polygon->Normals.size(), 3u);
    EXPECT_EQ(triangle->Thickness, 1);
    EXPECT_NEAR(std::fabs(triangle->Normal.Y), 1, 1e-6);
}

TEST(Scene_Items, LegacyTextBlocks)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* g = tree.Add(nullptr);
    g->SetItem(std::make_unique<T3DGroup>(tdGroup, "G", g));
    TScene_Memory_Node* i = tree.Add(g);
    i->SetItem(std::make_unique<T3DInfo>(tdInfo, "Note", i));
    TScene_Memory_Node* l = tree.Add(g);
    l->SetItem(std::make_unique<T3DLine>(tdLine, "L", l));
    // The line's tick gives the <ON> in its block. The info item has no tick text at all, as its
    // expected block shows.
    l->SetChecked(true);
    auto* line = static_cast<T3DLine*>(l->Item());
    line->Color = Int_To_3DColor(0x0000FF);
    line->v1 = {1, 2, 3};
    std::ostringstream out;
    g->Item()->Write(out, 3, true);
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('\n')), "\t<GROUP> <ON> G");
    EXPECT_NE(text.find("<INFO> Note\n\t</INFO>\n"), std::string::npos);
    EXPECT_NE(text.find("<LINE> <ON> L\n\t255\n"), std::string::npos);
    EXPECT_NE(text.find("\t1\t3\t2\n"), std::string::npos);  // world order: X, north, up
    // The last 11 characters are two tabs, the eight of the end tag and a line break. The closing
    // tag thus stands one tab deeper than the opening one.
    EXPECT_EQ(text.substr(text.size() - 11), "\t\t</GROUP>\n");
}
