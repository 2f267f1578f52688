// The triangle network and orb items: band cutting (pieces in their own classes, means, downward
// normals, the degenerate cutoff in degrees and in linear units), the value filters (inclusive
// for networks, bounds hidden on orbs), the wire net, the orb's sphere and extents, the readers'
// distrust of their Base64 blocks, and writer-built scenes that survive write -> read -> write,
// pass xmllint and decode with Python base64 + struct to the values written.

#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/World_Dim.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/Zb3D_Orb.h"
#include "Zembra3D/Zb3D_Triangle_Net.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/Geometry_Shapes.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "tests/Zembra3D/Item_Round_Trip.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/Zembra3D/Value_Recorder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Turns plain doubles into net and orb XML, reads it, and checks the fields of the items and the
// primitives they draw. Net_Xml and Orb_Xml let the real scheme writer produce the colours, then
// splice the data in as text, so a test can pass blocks and attributes that a writer would not
// produce. A TFragment carries out the whole load, while a test that constructs an item itself
// must make the calls in order: XMLRead, then LoadColorTable, then BuildTriList for a net or
// UpdateColors for an orb. The last test starts from the scene writer instead and has its file
// decoded by Python as well.
bool Have(const char* program)
{
    return Have_Outside_Tool(program);
}

std::string Doubles_Base64(const std::vector<double>& v)
{
    // The encoder writes into text as it goes. Finish() must come before the return, because
    // Base64 works in groups of three bytes and a run of 8-byte doubles can end inside a group.
    std::string text;
    TBase64_Line_Encoder enc(text);
    enc.Append_Doubles(v.data(), v.size());
    enc.Finish();
    return text;
}

// Lays out each corner as x, y, z and value, 12 doubles or 96 bytes per triangle. Naming the
// fields keeps the layout independent of how triangle_type is arranged in memory.
std::vector<double> Flatten(const std::vector<triangle_type>& tin)
{
    std::vector<double> v;
    for (const triangle_type& t : tin)
        v.insert(v.end(), {t.x1, t.y1, t.z1, t.g1, t.x2, t.y2, t.z2, t.g2, t.x3, t.y3, t.z3, t.g3});
    return v;
}

// A TRI_NET element with a min-max scheme over lo..hi in classes of width step.
std::string Net_Xml(const std::string& triangles, double lo = 0, double hi = 30, double step = 10,
                    const std::string& extra = "", const char* scheme = nullptr)
{
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("TRI_NET");
    e.append_attribute("Enabled") = "true";
    e.append_child("NAME").text() = "Net";
    // The scheme is written under a scratch element, which gives a handle on the finished scheme
    // element. Only its copy below TRI_NET is printed, so S never reaches the text.
    pugi::xml_node s = d.append_child("S");
    XML_Write_Color_Scheme(s, gcMinMax, "", {0, 0, 0, 1}, lo, hi, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, step, 1,
                           nullptr);
    pugi::xml_node cs = e.append_copy(s.first_child());
    // Replacing the attribute afterwards lets a test name a scheme while the rest of the element
    // stays as written for gcMinMax.
    if (scheme) cs.attribute("Scheme") = scheme;
    std::ostringstream o;
    e.print(o, "", pugi::format_raw);
    std::string xml = o.str();
    // The extra markup goes in front of the triangles, just inside the closing tag. An empty block
    // still gives a TRIANGLES element, which is the case of a net present without data.
    xml.insert(xml.rfind("</TRI_NET>"), extra + "<TRIANGLES>" + triangles + "</TRIANGLES>");
    return xml;
}

// The third coordinate of a piece is v, its elevation; the value g takes no part in the area.
double Piece_Area(const TTriG& t)
{
    return Triangle_Area_3D({t.x0, t.y0, t.v0}, {t.x1, t.y1, t.v1}, {t.x2, t.y2, t.v2});
}

// The values of the orb cells, index a x 181 + (e + 90).
std::vector<double> Orb_Values(double (*f)(int a, int e))
{
    std::vector<double> v;
    // Both ends of the elevation range are included, so each azimuth has 181 values and the whole
    // orb 360 * 181 = 65160.
    for (int a = 0; a < 360; ++a)
        for (int e = -90; e <= 90; ++e) v.push_back(f(a, e));
    return v;
}

std::string Orb_Xml(const std::string& data, const std::string& extra = "")
{
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("ORB");
    e.append_attribute("Enabled") = "true";
    e.append_child("NAME").text() = "Poles.ori";
    // Classes of width 1 over 0 to 40. Values beyond 40 fall outside them, which the filter test
    // relies on.
    XML_Write_Color_Scheme(e, gcMinMax, "", {0, 0, 0, 1}, 0, 40, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, 1, 1,
                           nullptr);
    XML_Write_Float(e, "RADIUS", 5);
    std::ostringstream o;
    e.print(o, "", pugi::format_raw);
    std::string xml = o.str();
    // Empty data leaves the ORBDATA element out altogether, unlike Net_Xml, which keeps an empty
    // one.
    xml.insert(xml.rfind("</ORB>"), extra + (data.empty() ? "" : "<ORBDATA>" + data + "</ORBDATA>"));
    return xml;
}


}  // namespace

// ---------------------------------------------------------------- triangle networks

TEST(Triangle_Net, BandsCutAtClassBoundsWithMeansInTheirOwnClass)
{
    struct Case {
        const char* what;
        triangle_type tri;
        std::size_t classes;  // of the pieces; 0: no piece at all
        double mean;          // the one piece's value for a one-class triangle
    };
    // Classes 0..10, 10..20, 20..30. Where the corners follow g = 5 + x + y / 2 the value at any
    // point of the plane is known.
    const std::vector<Case> cases = {
        {"one class", {0, 0, 0, 1, 10, 0, 0, 2, 0, 10, 0, 6}, 1, 3},
        {"three classes", {0, 0, 0, 5, 20, 0, 0, 25, 0, 20, 0, 15}, 3, 0},
        {"three classes, other winding", {0, 20, 0, 15, 20, 0, 0, 25, 0, 0, 0, 5}, 3, 0},
        {"two corners in one class", {0, 0, 0, 5, 2, 0, 0, 7, 0, 20, 0, 15}, 2, 0},
        {"tilted, not linear", {0, 0, 0, 1, 10, 0, 5, 29, 0, 10, 10, 12}, 3, 0},
        {"wholly above every class", {0, 0, 0, 40, 10, 0, 0, 41, 0, 10, 0, 42}, 0, 0},
    };
    for (const Case& c : cases) {
        TFragment f("<G>" + Net_Xml(Doubles_Base64(Flatten({c.tri}))) + "</G>");
        ASSERT_EQ(f.tree.Roots().size(), 1u) << c.what;
        auto& net = static_cast<T3DTriangleNet&>(*f.Item(0));
        const TColorTable& table = net.ColorTable;
        // A net without pieces still stands in the tree, as the root count above has already
        // shown; only TriCount tells that nothing is filled.
        if (c.classes == 0) {
            EXPECT_EQ(net.TriCount, 0) << c.what;
            continue;
        }
        if (c.classes == 1) {
            ASSERT_EQ(net.TriCount, 1) << c.what;
            EXPECT_DOUBLE_EQ(net.TriList[0].g, c.mean) << c.what;
            continue;
        }
        ASSERT_GT(net.TriCount, 1) << c.what;
        ASSERT_EQ(net.TriList.size(), static_cast<std::size_t>(net.TriCount)) << "cut to size";
        const auto value_at = [](double x, double y) { return 5 + x + y / 2; };
        // Exact comparison of doubles works here because the corner coordinates and values are
        // small whole numbers, for which the formula has no rounding.
        const bool linear = c.tri.g1 == value_at(c.tri.x1, c.tri.y1) && c.tri.g2 == value_at(c.tri.x2, c.tri.y2) &&
                            c.tri.g3 == value_at(c.tri.x3, c.tri.y3);
        double area = 0;
        std::set<int> classes;
        for (const TTriG& t : net.TriList) {
            area += Piece_Area(t);
            const int k = table.Index(t.g);
            classes.insert(k);
            if (linear) {
                // On a plane the mean of three corner values equals the value at the centroid, so
                // a piece's g can be checked without knowing where the cuts were made.
                const double cx = (t.x0 + t.x1 + t.x2) / 3, cy = (t.y0 + t.y1 + t.y2) / 3;
                EXPECT_EQ(k, table.Index(value_at(cx, cy))) << c.what << ": piece mean " << t.g;
                EXPECT_NEAR(t.g, value_at(cx, cy), 1e-5) << c.what << ": the nudge past a bound only";
            }
        }
        // Cutting must neither lose nor overlap area. The first three-class triangle, for
        // instance, has legs of 20 and must add up to 200. The area is measured in space, so the
        // tilted triangle is held to the same rule.
        EXPECT_NEAR(area, Triangle_Area_3D({c.tri.x1, c.tri.y1, c.tri.z1}, {c.tri.x2, c.tri.y2, c.tri.z2},
                                           {c.tri.x3, c.tri.y3, c.tri.z3}),
                    1e-6)
            << c.what << ": the pieces cover the triangle";
        // Counts distinct classes and not pieces, as one class may need more than one triangle.
        EXPECT_EQ(classes.size(), c.classes) << c.what;
        // Y is the elevation in drawing axes. The reversed winding in the cases makes sure the
        // direction does not depend on the order of the corners.
        for (const TFVector3& n : net.Normals) EXPECT_LE(n.Y, 0) << c.what << ": normals point down";
        // A level triangle has a vertical normal, so here the length is checked along with the
        // direction.
        if (c.tri.z1 == c.tri.z2 && c.tri.z2 == c.tri.z3) {
            for (const TFVector3& n : net.Normals) EXPECT_NEAR(n.Y, -1, 1e-6) << c.what;
        }
    }
}

TEST(Triangle_Net, DegenerateCutoffFollowsTheViewersUnits)
{
    struct Case {
        TVN_Units units;
        double area;
        int kept;
    };
    // Right triangles of the given area in the XY plane.
    const std::vector<Case> cases = {
        {XY_DD, 1e-9, 1}, {XY_DD, 1e-10, 1}, {XY_UTM_Meters, 1e-8, 0}, {XY_UTM_Meters, 1e-10, 0},
        {Units_Undefined, 1e-6, 1}};
    for (const Case& c : cases) {
        TZb3D_View view;
        // The units are set before the net is constructed, since TriCutoff is checked straight
        // after construction, before anything is read.
        view.CoordSystem.XY_Units = c.units;
        TScene_Memory_Node* node = view.Tree().Add(view.Data_Node());
        T3DTriangleNet net(tdTriangleNet, "", node);
        EXPECT_EQ(net.TriCutoff, c.units == XY_DD ? 1e11 : 1.0);
        pugi::xml_document d;
        // Legs of 1 and 2 * area give a right triangle of exactly the area wanted.
        d.load_string(Net_Xml(Doubles_Base64(Flatten({{0, 0, 0, 1, 1, 0, 0, 1, 0, 2 * c.area, 0, 1}}))).c_str());
        ASSERT_TRUE(net.XMLRead(d.first_child()));
        // Pieces are sorted into classes, so the table has to exist before BuildTriList cuts the
        // triangles.
        net.LoadColorTable();
        net.BuildTriList();
        EXPECT_EQ(net.TriCount, c.kept) << Units_Enum_Name(c.units) << " area " << c.area;
    }
}

TEST(Triangle_Net, FilterIsInclusiveAndPiecesDrawInDrawingAxes)
{
    TFragment f("<G>" + Net_Xml(Doubles_Base64(Flatten({{0, 0, 7, 1, 10, 0, 7, 1, 0, 10, 7, 1}}))) + "</G>");
    auto& net = static_cast<T3DTriangleNet&>(*f.Item(0));
    ASSERT_EQ(net.TriCount, 1);
    // A copy, not a reference: the list is cleared on the next line.
    const TTriG base = net.TriList[0];
    net.TriList.clear();
    // Both bounds, a value just outside each, and one in the middle. All lie within the scheme's 0
    // to 30, so a missing triangle is the work of the filter and not of the classes.
    for (double g : {10.0, 20.0, 9.99, 20.01, 15.0}) {
        TTriG t = base;
        t.g = g;
        net.TriList.push_back(t);
    }
    // The list was replaced by hand, so the normals and TriCount must be brought back in step with
    // it before drawing.
    net.Normals.assign(net.TriList.size(), TFVector3{0, -1, 0});
    net.TriCount = static_cast<int>(net.TriList.size());
    net.GFilter = true, net.MinFilter = 10, net.MaxFilter = 20;
    TValue_Recorder r;
    net.Draw(&r, false, dmObj);
    ASSERT_EQ(r.Of_Mode(Gl_Mode::Triangles).size(), 1u);
    const auto& tris = *r.Of_Mode(Gl_Mode::Triangles)[0];
    // Three of the five triangles pass, with three vertices each.
    ASSERT_EQ(tris.Vertices.size(), 9u);
    std::vector<double> drawn;
    // The recorder keeps a state per vertex, so every third one gives the value of a triangle.
    for (std::size_t k = 0; k < r.States.size(); k += 3) drawn.push_back(r.States[k].Value);
    EXPECT_EQ(drawn, (std::vector<double>{10, 20, 15}));
    // Drawing axes: east, elevation, north; the normal as stored.
    for (const TVector3& v : tris.Vertices) EXPECT_DOUBLE_EQ(v.Y, 7);
    EXPECT_DOUBLE_EQ(tris.Vertices[0].X, base.x0);
    EXPECT_DOUBLE_EQ(tris.Vertices[0].Z, base.y0);
    EXPECT_DOUBLE_EQ(tris.Normals[0].Y, -1);
    EXPECT_TRUE(r.Of_Mode(Gl_Mode::Lines).empty()) << "no net unless asked";
}

TEST(Triangle_Net, WireNetShowsEveryUncutEdge)
{
    // One triangle wholly outside the classes: no pieces, but its edges are in the net.
    const std::vector<triangle_type> tin = {{0, 0, 0, 5, 20, 0, 0, 25, 0, 20, 0, 15},
                                            {30, 0, 2, 90, 40, 0, 2, 91, 30, 10, 4, 92}};
    // The scheme ends at 30 while the second triangle has values from 90 to 92, so edges taken
    // from the cut pieces would leave it out.
    TFragment f("<G>" + Net_Xml(Doubles_Base64(Flatten(tin)), 0, 30, 10, "<NETWORK Enabled=\"true\" COLOR=\"255\"/>") +
                "</G>");
    auto& net = static_cast<T3DTriangleNet&>(*f.Item(0));
    EXPECT_TRUE(net.DisplayNet);
    EXPECT_EQ(net.NetColor, 255);
    TValue_Recorder r;
    net.Draw(&r, false, dmObj);
    ASSERT_EQ(r.Of_Mode(Gl_Mode::Lines).size(), 1u);
    const auto& lines = *r.Of_Mode(Gl_Mode::Lines)[0];
    // Two triangles of three edges with two ends each. Edges shared by class pieces would raise
    // the count. The second triangle starts at vertex 6.
    ASSERT_EQ(lines.Vertices.size(), 12u);
    EXPECT_DOUBLE_EQ(lines.Vertices[6].X, 30);
    EXPECT_DOUBLE_EQ(lines.Vertices[6].Y, 2) << "elevation second";
    EXPECT_DOUBLE_EQ(lines.Vertices[9].Z, 10);
    // Colour 255 is the low byte alone, hence red. The net comes after the filled pieces, so the
    // last state belongs to it, and its vertices carry the value 0.
    EXPECT_FLOAT_EQ(r.States.back().Color.Red, 1);
    EXPECT_FLOAT_EQ(r.States.back().Color.Alpha, 1);
    EXPECT_EQ(r.States.back().Value, 0);
}

TEST(Triangle_Net, SchemeAndRangesAfterLoading)
{
    const std::string tri = Doubles_Base64(Flatten({{0, 0, 1, 3, 10, 0, 2, 9, 0, 10, 3, 6}}));
    // The scheme is renamed after writing, with a range of 0 to 64 and a step of 0. Loading turns
    // it into a gcMinMax scheme running from magenta to red, with an interval of 1 and one cycle.
    TFragment f("<G>" + Net_Xml(tri, 0, 64, 0, "", "gcCold2Hot") + "</G>");
    auto& net = static_cast<T3DTriangleNet&>(*f.Item(0));
    EXPECT_EQ(net.ColorType, gcMinMax);
    EXPECT_DOUBLE_EQ(net.ValueInterval, 1);
    EXPECT_EQ(net.Cycles, 1);
    EXPECT_TRUE(net.MinColor.Equal(T3DColor{1, 0, 1, 1}));
    EXPECT_TRUE(net.MaxColor.Equal(T3DColor{1, 0, 0, 1}));
    EXPECT_TRUE(net.TableLoaded);
    // The ranges are those of the corners, not of the scheme as written.
    EXPECT_DOUBLE_EQ(net.gmin, 3);
    EXPECT_DOUBLE_EQ(net.gmax, 9);
    EXPECT_DOUBLE_EQ(net.grange, 6);
    // Extents in drawing axes: east, elevation, north.
    EXPECT_DOUBLE_EQ(f.dim.West, 0);
    EXPECT_DOUBLE_EQ(f.dim.East, 10);
    // The corners' z values of 1 to 3 become the vertical extent, and y becomes north.
    EXPECT_DOUBLE_EQ(f.dim.Down, 1);
    EXPECT_DOUBLE_EQ(f.dim.Up, 3);
    EXPECT_DOUBLE_EQ(f.dim.North, 10);
}

TEST(Triangle_Net, ReadingDistrustsItsBlockAndItsAttributes)
{
    const std::vector<double> one = Flatten({{0, 0, 0, 5, 20, 0, 0, 25, 0, 20, 0, 15}});
    // One whole record of 96 bytes followed by 50 bytes of a second. The filler only has to be
    // present, because an incomplete record is never turned into a triangle.
    std::vector<std::uint8_t> bytes(96 + 50, 0x41);
    std::memcpy(bytes.data(), one.data(), 96);
    struct Case {
        const char* what;
        std::string xml;
        bool kept;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"one record and a part", Net_Xml(Base64_Encode_Lines(bytes.data(), bytes.size())), true, 96},
        {"only a part", Net_Xml(Base64_Encode_Lines(bytes.data(), 50)), false, 0},
        {"empty", Net_Xml(""), false, 0},
    };
    for (const Case& c : cases) {
        TFragment f("<G>" + c.xml + "</G>");
        ASSERT_EQ(f.tree.Roots().size(), c.kept ? 1u : 0u) << c.what;
        if (!c.kept) continue;
        auto& net = static_cast<T3DTriangleNet&>(*f.Item(0));
        // Tris holds raw bytes, so its size is compared with 96 and not with a count of triangles.
        EXPECT_EQ(net.Tris.size(), c.bytes) << c.what;
        // What is written back is whole records only.
        pugi::xml_document d;
        d.load_string(Write_Item(net).c_str());
        std::vector<std::uint8_t> back;
        Base64_Decode_Append(d.child("GROUP").child("TRI_NET").child_value("TRIANGLES"), back);
        EXPECT_EQ(back.size(), c.bytes) << c.what;
    }
    struct Network {
        const char* element;
        bool ok, on;
        TColor color;
    };
    // A bare element leaves the net off with colour 0. "TRUE" and "1" both switch it on, so case
    // does not matter. A word that is no boolean or no number raises EConvertError instead of
    // falling back to a default.
    for (const Network& n : std::vector<Network>{{"<NETWORK/>", true, false, 0},
                                                 {"<NETWORK Enabled=\"TRUE\" COLOR=\"65280\"/>", true, true, 65280},
                                                 {"<NETWORK Enabled=\"1\"/>", true, true, 0},
                                                 {"<NETWORK Enabled=\"maybe\"/>", false, false, 0},
                                                 {"<NETWORK Enabled=\"true\" COLOR=\"red\"/>", false, false, 0}}) {
        pugi::xml_document d;
        d.load_string(Net_Xml(Doubles_Base64(one), 0, 30, 10, n.element).c_str());
        // A fresh net for each case, so a setting from the previous one cannot pass for a value
        // that was read.
        T3DTriangleNet net(tdTriangleNet, "", nullptr);
        if (!n.ok) {
            EXPECT_THROW(net.XMLRead(d.first_child()), EConvertError) << n.element;
            continue;
        }
        ASSERT_TRUE(net.XMLRead(d.first_child())) << n.element;
        EXPECT_EQ(net.DisplayNet, n.on) << n.element;
        EXPECT_EQ(net.NetColor, n.color) << n.element;
    }
}

TEST(Item_Scheme, ClassCountStaysBoundedWhateverTheFileNames)
{
    struct Case {
        double lo, hi, interval;
        bool finite;
    };
    // A width of 0 counts as 1 (the colour fill's stand-in), so a wide range with none would
    // make millions of classes, each a level of triangle cutting.
    const std::vector<Case> cases = {{0, 30, 10, true},  {0, 8224, 0, true},   {0, 1e6, 1e-9, true},
                                     {-5, 5, 0.5, true}, {0, 1e308 * 10, 1, false}};
    for (const Case& c : cases) {
        double lo = 0, hi = 0, interval = 0;
        ASSERT_EQ(Scheme_Build_Range(c.lo, c.hi, c.interval, lo, hi, interval), c.finite) << c.hi;
        if (!c.finite) continue;
        // The range may be widened to fit the classes but must still contain the one asked for, or
        // values at its ends would lose their class.
        EXPECT_LE(lo, c.lo);
        EXPECT_GE(hi, c.hi);
        TColorTable t;
        t.Build(lo, hi, gcMinMax, interval, {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, 1, "", true);
        EXPECT_GT(t.GetCount(), 1) << c.hi;
        EXPECT_LE(t.GetCount(), Max_Scheme_Classes + 2) << c.hi << " by " << c.interval;
        if (c.interval == 10) {
            // 0 to 30 by 10 gives four entries, one more than its three intervals.
            EXPECT_EQ(t.GetCount(), 4) << "a sane width is kept";
        }
    }
}

// ---------------------------------------------------------------- orbs

TEST(Orb, FilterBoundsAndValuesOutsideTheClassesAreHidden)
{
    struct Case {
        double value;
        bool filter, drawn;
    };
    // With the filter on, 10 and 20 are hidden themselves, the opposite of the network's rule.
    // With it off the same values are drawn, while 45 stays hidden because the classes end at 40.
    const std::vector<Case> cases = {{10, true, false}, {20, true, false}, {15, true, true}, {9.99, true, false},
                                     {10, false, true},  {20, false, true}, {45, false, false}};
    for (const Case& c : cases) {
        T3DOrb orb(tdOrb, "", nullptr);
        pugi::xml_document d;
        // Each cell holds the same value, so whichever one is looked at below speaks for all of
        // them.
        d.load_string(Orb_Xml(Doubles_Base64(std::vector<double>(65160, c.value)),
                              c.filter ? "<FILTER Enabled=\"true\"><MINIMUM_VALUE>10</MINIMUM_VALUE>"
                                         "<MAXIMUM_VALUE>20</MAXIMUM_VALUE></FILTER>"
                                       : "")
                          .c_str());
        ASSERT_TRUE(orb.XMLRead(d.first_child()));
        // The scheme's range stays 0 .. 40 for the classes.
        orb.gmin = 0, orb.gmax = 40;
        orb.LoadColorTable(false);
        orb.UpdateColors();
        EXPECT_EQ(!orb.OrbColor[T3DOrb::Cell(12, 5)].Filtered, c.drawn) << c.value << (c.filter ? " filtered" : "");
    }
}

TEST(Orb, SphereAndPointsHoldAtMostTheirCellsAndWidenByTheRadius)
{
    // The values run from 0 to 37 and repeat every 38 cells, so neighbours differ and a shifted
    // index shows up as a wrong value.
    TFragment f("<G>" + Orb_Xml(Doubles_Base64(Orb_Values([](int a, int e) { return (a + e + 90) % 38 * 1.0; }))) +
                "</G>");
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto& orb = static_cast<T3DOrb&>(*f.Item(0));
    // The range is that of the data, whatever the scheme said.
    EXPECT_DOUBLE_EQ(orb.gmin, 0);
    EXPECT_DOUBLE_EQ(orb.gmax, 37);
    // Here grange is 40, the width of the scheme, and not 37 - 0 from the data.
    EXPECT_DOUBLE_EQ(orb.grange, 40);
    for (double v : {f.dim.West, f.dim.Down, f.dim.South}) EXPECT_LE(v, -5);
    for (double v : {f.dim.East, f.dim.Up, f.dim.North}) EXPECT_GE(v, 5);

    TValue_Recorder r;
    orb.Draw(&r, false, dmObj);
    ASSERT_EQ(r.Of_Mode(Gl_Mode::Triangles).size(), 1u);
    ASSERT_EQ(r.Of_Mode(Gl_Mode::Quads).size(), 1u);
    const auto& caps = *r.Of_Mode(Gl_Mode::Triangles)[0];
    const auto& quads = *r.Of_Mode(Gl_Mode::Quads)[0];
    // The two poles have 360 triangles each. The other 179 elevations make 360 * 179 = 64440
    // quads, and together they come to the 65160 cells.
    EXPECT_EQ(caps.Vertices.size(), 720u * 3);
    EXPECT_EQ(quads.Vertices.size(), 64440u * 4);
    EXPECT_EQ(r.Single_Vertices, 720u * 3) << "caps in single precision";
    EXPECT_EQ(r.Calls.front(), "SetObjName Poles");
    // Every vertex on the sphere; the north pole up; cell (90, 0) centred east.
    for (const TVector3& v : quads.Vertices) EXPECT_NEAR(std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z), 5, 1e-9);
    EXPECT_NEAR(caps.Vertices[0].Y, 5, 1e-6);
    // Quads run through 179 elevations per azimuth, starting at -89, so elevation 0 is number 89
    // within azimuth 90. Vertices 0 and 2 of a quad are opposite corners, and their mean lies near
    // its centre.
    const std::size_t east = (90u * 179 + 89) * 4;
    EXPECT_NEAR((quads.Vertices[east].X + quads.Vertices[east + 2].X) / 2, 5, 1e-3);
    // States are recorded in drawing order and the caps come first, so their vertices are skipped.
    // The expected value is 180 % 38 = 28.
    EXPECT_DOUBLE_EQ(r.States[caps.Vertices.size() + east].Value, (90 + 0 + 90) % 38);

    TValue_Recorder fast;
    // The second argument asks for the quick drawing, which replaces caps and quads with one point
    // per cell.
    orb.Draw(&fast, true, dmObj);
    ASSERT_EQ(fast.Of_Mode(Gl_Mode::Points).size(), 1u);
    EXPECT_EQ(fast.Of_Mode(Gl_Mode::Points)[0]->Vertices.size(), 65160u);

    // Filtered cells are left out of every drawing.
    orb.Filter = true, orb.MinFilter = 0, orb.MaxFilter = 37;
    // Changing the filter fields is not enough: the hidden flag is stored per cell and must be
    // worked out again. The bounds equal the data's extremes, so only cells of exactly 0 or 37 go.
    orb.UpdateColors();
    TValue_Recorder some;
    orb.Draw(&some, false, dmObj);
    EXPECT_LT(some.Of_Mode(Gl_Mode::Quads)[0]->Vertices.size(), 64440u * 4);
    for (const auto& s : some.States) EXPECT_TRUE(s.Value > 0 && s.Value < 37);
}

TEST(Orb, ReadingStartsFromZerosKeepsTheOpacityAndStopsAtTheLastCell)
{
    const std::vector<double> full(65160, 4);
    std::vector<double> longer(65160 * 3, 9);
    longer[0] = 2;
    struct Case {
        const char* what;
        std::string data;
        double first, last, gmin, gmax;
    };
    // Cells left unfilled count in the range: 7 and 8 followed by zeros give 0 to 8. Cutting that
    // text to 16 characters leaves 12 bytes, one and a half doubles, so only the 7 arrives. The
    // long block has three times the cells and stops at the last one.
    const std::vector<Case> cases = {
        {"full", Doubles_Base64(full), 4, 4, 4, 4},
        {"short: the rest reads 0", Doubles_Base64({7, 8}), 7, 0, 0, 8},
        {"short with a part of a value", Doubles_Base64({7, 8}).substr(0, 16), 7, 0, 0, 7},
        {"longer than the cells", Doubles_Base64(longer), 2, 9, 2, 9},
    };
    for (const Case& c : cases) {
        T3DOrb orb(tdOrb, "", nullptr);
        // An earlier read leaves values everywhere: they must not show through.
        pugi::xml_document first;
        first.load_string(Orb_Xml(Doubles_Base64(std::vector<double>(65160, 99))).c_str());
        ASSERT_TRUE(orb.XMLRead(first.first_child()));
        pugi::xml_document d;
        d.load_string(Orb_Xml(c.data, "<TRANSPARENCY>0.25</TRANSPARENCY>").c_str());
        ASSERT_TRUE(orb.XMLRead(d.first_child())) << c.what;
        // The size is fixed whatever the block held, so code that indexes by cell needs no check
        // against short data.
        EXPECT_EQ(orb.OrbData.size(), 65160u);
        EXPECT_DOUBLE_EQ(orb.OrbData.front(), c.first) << c.what;
        EXPECT_DOUBLE_EQ(orb.OrbData.back(), c.last) << c.what;
        EXPECT_DOUBLE_EQ(orb.gmin, c.gmin) << c.what;
        EXPECT_DOUBLE_EQ(orb.gmax, c.gmax) << c.what;
        EXPECT_DOUBLE_EQ(orb.Transparency(), 0.25) << c.what;
    }
    TFragment none("<G>" + Orb_Xml("") + "</G>");
    EXPECT_TRUE(none.tree.Roots().empty()) << "an orb without ORBDATA is dropped";
}

// ---------------------------------------------------------------- writer-built scenes

class Surface_Scenes : public Scene_Writer_Env {};

TEST_F(Surface_Scenes, NetworkAndOrbSurviveWriteReadWriteAndDecodeOutside)
{
    Zb3D_Object w("", true, 100);
    const std::vector<triangle_type> tin = {{0, 0, 0, 1, 10, 0, 1, 2, 0, 10, 2, 3},
                                            {10, 0, 1, 2.5, 10, 10, 3, 4, 0, 10, 2, 3.25}};
    w.Triangle_Net(w.DataNode, "TIN", tin, {.Min_Color = 0xFF, .Max_Color = 0xFF0000, .Cycles = 1}, 1, 4,
                   {.Fill_Color = 0x808080, .Network = true, .Network_Color = 0xFF00});
    TMemoryStream orb;
    for (int a = 0; a < 360; ++a)
        for (int e = -90; e <= 90; ++e) {
            // Two cells are marked, one in the middle of the first azimuth and one at the very
            // end. A swap of the loops or an index that is off by one would move them.
            const double v = a == 0 && e == 0 ? 7 : (a == 359 && e == 90 ? 3.5 : 0);
            orb.Write(&v, 8);
        }
    w.Orb(w.DataNode, "Poles", orb, 100,
          {.Color_Scheme = 1,
           .Min_Color = 1,
           .Max_Color = 2,
           .MMM_Min_Color = 3,
           .MMM_Mid_Color = 4,
           .MMM_Max_Color = 5,
           .True_Color = 6,
           .False_Color = 7,
           .Cycles = 1},
          0, 7, 0.1);

    TScene_Memory_Tree tree;
    TWorldDim dim;
    // The extents have to be initialised before reading, because the items widen whatever is
    // already there.
    Init_Scene_Extents(dim);
    ASSERT_TRUE(Read_Scene_Items(w.DataNode->Node, tree, nullptr, dim));
    ASSERT_EQ(tree.Roots().size(), 2u);
    // The writer puts the network below a node of its own, while the orb is itself a root, so the
    // two are reached differently.
    ASSERT_EQ(tree.Roots()[0]->Children().size(), 1u);
    T3DBase* net = tree.Roots()[0]->Children()[0]->Item();
    T3DBase* ball = tree.Roots()[1]->Item();
    ASSERT_EQ(net->Key, tdTriangleNet);
    ASSERT_EQ(ball->Key, tdOrb);
    EXPECT_DOUBLE_EQ(ball->Transparency(), 0.1);

    const std::string file = tmp.dir() + "surfaces.Vn3D";
    // Also leaves the scene in file, which the script below parses, so it has to run first.
    Expect_Items_Round_Trip({net, ball}, file);
    REQUIRE_PYTHON();
    const std::string script = tmp.dir() + "decode.py", decoded = tmp.dir() + "decoded.txt";
    // Decoding with another implementation catches an error that the project's own encoder and
    // decoder might share. The script joins the wrapped Base64 lines and reads little-endian
    // doubles, 96 bytes to a triangle.
    std::ofstream(script) << R"PY(
import base64, struct, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
out = open(sys.argv[2], "w")
for t in root.iter("TRI_NET"):
    raw = base64.b64decode("".join(t.find("TRIANGLES").text.split()))
    for k in range(0, len(raw), 96):
        out.write("TRI " + " ".join("%g" % v for v in struct.unpack("<12d", raw[k:k + 96])) + "\n")
for o in root.iter("ORB"):
    raw = base64.b64decode("".join(o.find("ORBDATA").text.split()))
    v = struct.unpack("<%dd" % (len(raw) // 8), raw)
    out.write("ORB %d %g %g %g\n" % (len(v), v[0 * 181 + 90], v[359 * 181 + 180], sum(v)))
)PY";
    // The paths are quoted for the shell, in the order the script expects: the scene first, then
    // the output.
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' '" + decoded + "'").c_str()), 0);
    std::ifstream in(decoded);
    std::stringstream s;
    s << in.rdbuf();
    // The fractions used, such as 2.5 and 3.25, are exact in binary, so the printed text can be
    // compared literally. The orb's sum of 7 + 3.5 = 10.5 shows that no other cell holds a value.
    EXPECT_EQ(s.str(), "TRI 0 0 0 1 10 0 1 2 0 10 2 3\n"
                       "TRI 10 0 1 2.5 10 10 3 4 0 10 2 3.25\n"
                       "ORB 65160 7 3.5 10.5\n");
}
