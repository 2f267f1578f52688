// The triangle network, the orb, the vertical grid panels and the slices on real OpenGL: each draws into
// the frame buffer object in both passes, fast and full, with no OpenGL error and something on
// the picture.

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/Zb3D_Orb.h"
#include "Zembra3D/Zb3D_Triangle_Net.h"
#include "Zembra3D/Zb3D_Slices.h"
#include "Zembra3D/Zb3D_Vertical_Grids.h"
#include "gridding/Base64.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Solid_Element.h"
#include "tests/Zembra3D/gl/Offscreen_GL.h"

namespace {

// Draws each item four times through one shared routine, which reads the OpenGL error state after
// each draw and counts lit pixels at the end. The tests differ in how they make their items: the
// network and the orb are filled in directly through their fields, while the panels and slices are
// written as XML and loaded as a scene fragment. Items made directly need their colour tables and
// derived data built before drawing. The loaded scenes are checked for their number of nodes
// first, so that the drawing works on the items meant.
class Surface_Items_GL : public Offscreen_GL {
protected:
    // Draws in every pass and mode, checking the error state after each.
    void Draw_All(T3DBase& item, const char* what)
    {
        TDrawGL gl;
        for (bool fast : {false, true})
            for (TDrawMode mode : {dmOpaque, dmTransparent}) {
                // The order is fast opaque, fast transparent, full opaque, full transparent.
                // Reading the error each time ties a failure to its pass.
                item.Draw(&gl, fast, mode);
                EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << what << " pass " << mode << (fast ? " fast" : "");
            }
        glFinish();
        // Counted once over what the four draws left together, so a pass that adds no pixels of
        // its own is accepted.
        EXPECT_GT(Lit_Pixels(), 0) << what;
    }
};

}  // namespace

TEST_F(Surface_Items_GL, TriangleNetworkDrawsItsBandsAndNet)
{
    TScene_Memory_Tree tree;
    TScene_Memory_Node* node = tree.Add(nullptr);
    node->SetItem(std::make_unique<T3DTriangleNet>(tdTriangleNet, "Net", node));
    auto& net = static_cast<T3DTriangleNet&>(*node->Item());
    // A record is three corners of x, y, z and value. The two triangles share the edge from (1,
    // -1) to (-1, 1) and make a square of -1 to 1, inside the fixture's box.
    const double records[2][12] = {{-1, -1, 0, 1, 1, -1, 0.5, 25, -1, 1, 0, 12},
                                   {1, -1, 0.5, 25, 1, 1, 0, 18, -1, 1, 0, 12}};
    net.Tris.resize(2 * T3DTriangleNet::Record_Size);
    // Twelve doubles of 8 bytes make 96 bytes a record: the first corner's value in the second
    // record (r = 1, k = 3) goes to byte 96 + 24 = 120.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 12; ++k) Write_LE_Double(net.Tris.data() + r * 96 + 8 * k, records[r][k]);
    net.ColorType = gcMinMax, net.gmin = 0, net.gmax = 30, net.ValueInterval = 5;
    net.MinColor = {0, 0, 1, 1}, net.MaxColor = {1, 0, 0, 1};
    net.DisplayNet = true, net.NetColor = 0xFFFFFF, net.SmoothFill = true;
    net.SetXOffset(0.1);
    net.LoadColorTable();
    net.BuildTriList();
    // Two records must yield more than two triangles: with an interval of 5, the first one's
    // values run from 1 to 25 and pass 5, 10, 15 and 20, so it spans several bands.
    ASSERT_GT(net.TriCount, 2);
    Draw_All(net, "triangle network");
}

TEST_F(Surface_Items_GL, OrbDrawsItsSphereAndPoints)
{
    T3DOrb orb(tdOrb, "Poles.ori", nullptr);
    // One cell per degree, both poles included: 360 x 181. The remainder keeps its sign, so a = 0,
    // e = -90 gives -9 % 7 = -2, and some cells lie below gmin.
    for (int a = 0; a < 360; ++a)
        for (int e = -90; e <= 90; ++e) orb.OrbData[T3DOrb::Cell(a, e)] = (a / 10 + e / 10) % 7;
    // A radius of 1.5 keeps the sphere within the -2 to 2 box.
    orb.radius = 1.5, orb.gmin = 0, orb.gmax = 6, orb.ValueInterval = 1, orb.ColorType = gcMinMidMax;
    orb.MinColor = {0, 0, 1, 1}, orb.MidColor = {0, 1, 0, 1}, orb.MaxColor = {1, 0, 0, 1};
    orb.LoadColorTable(false);
    orb.UpdateColors();
    Draw_All(orb, "orb");
}

TEST_F(Surface_Items_GL, VerticalPanelsDrawEveryFill)
{
    std::vector<double> values, colours;
    // The Y node varies fastest, so the values start 0, 4, 8, 1 and reach 11, the scheme's
    // maximum. The colours keep green at full strength, so no node is black and lost against the
    // background; i = 1, j = 0 gives 0x00FFFF.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) values.push_back(i + 4 * j), colours.push_back(0x0000FF * (i % 2) + 0xFF0000 * (j % 2) + 0x00FF00);
    const auto grid = [](const std::vector<double>& v) {
        return "<GRID Embedded=\"true\"><X>0</X><X_NODES>4</X_NODES><X_SPACING>1</X_SPACING><Y>0</Y><Y_NODES>3</Y_NODES>"
               "<Y_SPACING>1</Y_SPACING><DATA Encoded=\"Base64\">" +
               Base64_Encode_Lines(v.data(), v.size() * 8) + "</DATA></GRID>";
    };
    const std::string corners = "<CORNERS>" + V(-1.5, 0, 1.5) + V(1.5, 0, -1.5) + "</CORNERS>";
    const std::string scheme = "<COLOR_SCHEME Scheme=\"gcMinMax\"><MIN_MAX_INTERVAL><MINIMUM_VALUE>0</MINIMUM_VALUE>"
                               "<MAXIMUM_VALUE>11</MAXIMUM_VALUE><INTERVAL>2</INTERVAL></MIN_MAX_INTERVAL></COLOR_SCHEME>";
    for (const char* fill : {"ftSolid", "ftWire", "ftPoints"}) {
        const std::string fill_type = std::string("<FILL_TYPE Fill_Type=\"") + fill + "\"/>";
        // The fence gets no colour scheme because its grid holds the colours themselves.
        TFragment f("<G><VERTGRID Enabled=\"true\"><NAME>Panel</NAME>" + grid(values) + fill_type + scheme + corners +
                    "</VERTGRID><COLORFENCE Enabled=\"true\"><NAME>Fence</NAME>" + grid(colours) + fill_type + corners +
                    "</COLORFENCE></G>");
        // Stops before Item(0) and Item(1) are used if the fragment did not load as two items.
        ASSERT_EQ(f.tree.Roots().size(), 2u) << fill;
        Draw_All(*f.Item(0), fill);
        Draw_All(*f.Item(1), fill);
    }
}

TEST_F(Surface_Items_GL, SlicesDrawEveryFill)
{
    const auto slice = [](const char* tag, const char* type, const char* fill) {
        return std::string("<") + tag + " Enabled=\"true\"><NAME>S</NAME><ORIENTATION SliceOrientation=\"" + type +
               "\"><SLICE_INDEX>1</SLICE_INDEX></ORIENTATION><FILL_TYPE Fill_Type=\"" + fill + "\"/></" + tag + ">";
    };
    // Three orientations by three fills make nine slices for each model.
    std::string slices, colour_slices;
    for (const char* type : {"stHorz", "stNorth", "stEast"})
        for (const char* fill : {"ftSolid", "ftWire", "ftPoints"})
            slices += slice("SLICE", type, fill), colour_slices += slice("COLOR_SLICE", type, fill);
    // Node values 1 + x + y + 2z run from 1 at (0, 0, 0) to 13 at (3, 3, 3), so the last corner
    // lies above this maximum.
    const std::string scheme = "<COLOR_SCHEME Scheme=\"gcMinMax\"><MIN_MAX_INTERVAL><MINIMUM_VALUE>0</MINIMUM_VALUE>"
                               "<MAXIMUM_VALUE>12</MAXIMUM_VALUE><INTERVAL>2</INTERVAL></MIN_MAX_INTERVAL></COLOR_SCHEME>";
    pugi::xml_document d;
    pugi::xml_node g = d.append_child("G");
    // Models of 4 x 4 x 4 nodes 1 apart from (0, 0, 0): values, and colours for the colour model.
    Append_Solid_Element(g, "MODEL3D", 4, 4, 4, 1, [](int x, int y, int z) { return 1.0 + x + y + 2 * z; },
                         scheme + slices);
    Append_Solid_Element(g, "COLOR3D", 4, 4, 4, 1, [](int x, int y, int z) { return 40.0 * x + 10000.0 * y + 255 * z; },
                         colour_slices);
    std::ostringstream o;
    // Written without indentation or an XML declaration, leaving the bare element as the
    // fragment's text.
    d.save(o, "", pugi::format_raw | pugi::format_no_declaration);
    TFragment f(o.str());
    ASSERT_EQ(f.tree.Roots().size(), 2u);
    glMatrixMode(GL_MODELVIEW);
    // Nodes run from 0 to 3, so the shift centres the models at -1.5 to 1.5 in x and y; unshifted,
    // they would reach beyond the box's edge at 2.
    glTranslated(-1.5, -1.5, 0);
    for (const auto& model : f.tree.Roots()) {
        ASSERT_EQ(model->Children().size(), 9u);
        for (const auto& n : model->Children()) Draw_All(*n->Item(), n->Item()->Key == tdColorSlice ? "colour slice" : "slice");
    }
}
