// The scene writer's element methods: a scene of every kind of line work, glyph, point cloud,
// orb, network and grid surface against its golden file, xmllint and an outside Python
// decoder (base64 + struct); then the writers' cases as tables: extents and saving, no-data
// ends, panels, captions, symbols, frusta, point blocks, constant ranges, panel grids and the
// units every scene stores.

#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Solid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

namespace {

// Surface takes no arguments: it draws from the global ModPlot record, which the tests fill with a
// grid, a range, colours and a parent element. The fixture therefore clears that record on both
// sides of each test, so nothing one test sets can reach the next. Its helpers build the two
// inputs that several tests share, a symbol library and a small grid with a hole, and read files
// back byte for byte.
class Scene_Writer : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        ModPlot = TModPlot_Rec();
    }
    void TearDown() override
    {
        // ModPlot.Grid and ModPlot.Parent_Element are borrowed pointers to a grid and a scene that
        // are local to the test body and already destroyed by now. Clearing them before the base
        // teardown means nothing can follow them afterwards.
        ModPlot = TModPlot_Rec();
        Scene_Writer_Env::TearDown();
    }
    // A symbol library whose symbol 1 has two strokes: (0,0)-(10,0) and (0,0)-(0,5).
    std::string Symbol_Library()
    {
        const std::string file = tmp.dir() + "test.sym";
        // Two records of 202 bytes each. Record 0 stays all zero, so symbol 1 begins at byte 202.
        std::string bytes(2 * 202, '\0');
        // Each stroke is four signed bytes, x and y of its start and then x and y of its end;
        // eight bytes make two strokes.
        const std::int8_t strokes[] = {0, 0, 10, 0, 0, 0, 0, 5};
        // The first byte of the record is the stroke count, 2. The byte after it stays zero and
        // the strokes start at offset 204, so a change to the stroke list needs a matching count
        // here.
        bytes[202] = 2;
        std::memcpy(&bytes[202 + 2], strokes, sizeof strokes);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything can look it up.
        std::ofstream(file, std::ios::binary) << bytes;
        // The symbol writer is given a symbol number but no file, so this option must be set
        // before the first call of symbol.
        Write_Opt_String(nullptr, "SYS", "SYMBOL_TABLE", file);
        return file;
    }
    // A 2 x 3 grid: node (i, j) holds 10 i + j, node (1, 2) none.
    static std::unique_ptr<TVN_Grid> Small_Grid()
    {
        auto g = std::make_unique<TVN_Grid>();
        // The third and sixth arguments are the node counts, 2 and 3; the loops below must stay
        // within them.
        g->Set_Dimensions_And_Allocate_Grid_Memory(100, 5, 2, 200, 10, 3);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) g->Save_Node(i, j, 10 * i + j);
        // The loop has just stored 12 here. Overwriting it with -1e27 makes the node empty and
        // leaves 0, 1, 2, 10 and 11 as the real values.
        g->Save_Node(1, 2, -1e27);
        // Statistics come last because the full-scene test copies Z_Min and Z_Max from the grid;
        // computed before the hole was made, the maximum would be 12 instead of 11.
        g->Compute_Stats();
        return g;
    }
    // Binary mode keeps carriage returns as they are stored. A file that can't be opened yields an
    // empty string, so a lost golden or decoded file shows up as a failed comparison and not as an
    // exception.
    static std::string Read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static bool Have(const char* program)
    {
        return Have_Outside_Tool(program);
    }
};

// The decoder stands outside the program: it reads the file with the standard library's XML
// parser and unpacks the Base64 blocks with struct.
const char* const Python_Decoder = R"PY(
import base64, struct, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
out = open(sys.argv[2], "w")
bad = 0
def lines_ok(text):
    global bad
    parts = text.split("\r\n")
    for k, p in enumerate(parts):
        if len(p) > 76 or "\n" in p or "\r" in p: bad += 1
        if k < len(parts) - 1 and len(p) != 76: bad += 1
def data(text):
    lines_ok(text)
    return base64.b64decode("".join(text.split()))
for p in root.iter("POINTS"):
    raw = b"".join(data(b.text or "") for b in p.find("DATA").findall("BLOCK"))
    for rec in struct.iter_unpack("<fffi", raw):
        out.write("POINT %g %g %g %d\n" % rec)
for o in root.iter("ORBDATA"):
    vals = struct.unpack("<%dd" % (len(data(o.text)) // 8), data(o.text))
    out.write("ORB %d %g %g %g\n" % (len(vals), vals[0], vals[90], vals[-1]))
for t in root.iter("TRIANGLES"):
    raw = data(t.text)
    for rec in struct.iter_unpack("<12d", raw):
        out.write("TRI " + " ".join("%g" % v for v in rec) + "\n")
for g in root.iter("GRID"):
    raw = data(g.find("DATA").text)
    out.write("GRID %d %s\n" % (len(raw), " ".join("%g" % v for v in struct.unpack("<%dd" % (len(raw) // 8), raw))))
out.write("BAD_LINES %d\n" % bad)
)PY";

// Builds one scene with nearly every element method, saves it once and judges that file in three
// ways: reindented against the golden text, by xmllint, and by a Python script that unpacks the
// binary blocks. Adding or reordering a call here changes the golden file, and calls that write
// points, orbs, triangle nets or grids also change the decoder's expected lines.
TEST_F(Scene_Writer, AFullSceneMatchesItsGoldenFileAndOutsideReaders)
{
    Symbol_Library();
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("Scene");
    TScene_Element* lines = w.group(g, "Lines");
    w.line(lines, "Segment", 0x0000FF, 2, psDash, {0, 0, 0}, {10, 0, 5});
    TScene_Element* ls = w.Lines_Start(lines, "Pairs", 0x00FF00, 1, psSolid);
    // Lines_Start opens one element and lines_add puts a pair of ends into it, so many segments
    // can share one name, colour and width.
    w.lines_add(ls, {1, 1, 1}, {2, 2, 2});
    TScene_Element* pl = w.polyline(lines, "Path", {psSolid, 3, 0xFF0000, 0});
    for (const xyz_type& p : {xyz_type{0, 0, 0}, xyz_type{5, 5, 0}, xyz_type{10, 0, 0}}) w.vertex(pl, p);
    TScene_Element* pg = w.polygon(lines, "Plate", 0x808080, 0.5);
    for (const xyz_type& p : {xyz_type{0, 0, 1}, xyz_type{4, 0, 1}, xyz_type{4, 4, 1}}) w.vertex(pg, p);
    w.Triangle(lines, "", 0x112233, 1, 0.5, true, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}, 1);
    TScene_Element* tl = w.TriList_Start(lines, "Strip", 0x445566, 0.8);
    for (const xyz_type& p : {xyz_type{0, 0, 3}, xyz_type{1, 0, 3}, xyz_type{0, 1, 3}, xyz_type{1, 1, 3}})
        w.vertex(tl, p);
    w.Title("Site Model", 1, true, {"Arial", 14, 0}, 1, 0, 5);
    w.save_text(lines, {3, 3, 3}, {3, 3, 8}, {"Courier", 10, 0xFF}, true, 0, "Well A");
    w.symbol(lines, {50, 50, 0}, 1, 0, 1, 10, true, 90, 0);
    TScene_Element* glyphs = w.group(g, "Glyphs");
    w.Conical_Frustum(glyphs, "Frustum", true, true, 0x00FFFF, {20, 20, 0}, {20, 20, 10}, 2, 1);
    w.cube(glyphs, 30, 32, 30, 33, 0, 4, {.Fill = true, .Fill_Color = 0x0000AA, .Border = true});
    TScene_Element* cubes = w.cubes_start(glyphs, "Cubes");
    w.cubes_add(cubes, 0xAA0000, {40, 40, 0}, {41, 41, 1});
    w.cylinder(glyphs, "Boring", true, 0x00AA00, {60, 60, 10}, {60, 60, -10}, 0.5, 1);
    TMemoryStream points;
    for (const auto& [x, y, z, c] : std::vector<std::tuple<float, float, float, std::int32_t>>{
             {1.5f, 2.5f, 3.5f, 0x0000FF}, {-4.25f, 0, 8, 0x00FF00}}) {
        // One point is 16 bytes: three 4-byte floats and a 4-byte colour. The decoder's record
        // format fffi depends on this order and on there being no padding, which is why the fields
        // are written one by one.
        points.Write(&x, 4), points.Write(&y, 4), points.Write(&z, 4), points.Write(&c, 4);
    }
    w.Points(glyphs, "Cloud", points, {-4.25, 0, 2.5}, {1.5, 8, 3.5});
    TMemoryStream orb;
    for (int a = 0; a < 360; ++a)
        for (int e = -90; e <= 90; ++e) {
            // The azimuth is the outer loop, so value (a, e) sits at index 181 a + e + 90. The 7
            // at (0, 0) lands at index 90 and the 3 at (359, 90) at the last index, 65159. The
            // decoder prints indices 0, 90 and the last, so swapped loops or a missing row would
            // show as 0 7 3 no longer matching.
            const double v = a == 0 && e == 0 ? 7 : (a == 359 && e == 90 ? 3 : 0);
            orb.Write(&v, 8);
        }
    w.Orb(glyphs, "Poles", orb, 100,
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
    // Each corner is X, Y, Z and a value, so a triangle takes 12 doubles, 96 bytes. The corner
    // values run from 1 to 4, which is the range handed to Triangle_Net below.
    const std::vector<triangle_type> tin = {{0, 0, 0, 1, 10, 0, 1, 2, 0, 10, 2, 3},
                                            {10, 0, 1, 2, 10, 10, 3, 4, 0, 10, 2, 3}};
    w.Triangle_Net(glyphs, "TIN", tin, {.Min_Color = 0xFF, .Max_Color = 0xFF0000, .Cycles = 1}, 1, 4,
                   {.Fill_Color = 0x808080, .Network = true});
    std::unique_ptr<TVN_Grid> grid = Small_Grid();
    // ModPlot borrows the grid while the unique_ptr keeps ownership, so grid has to outlive the
    // call of Surface.
    ModPlot.Grid = grid.get();
    ModPlot.Grid_Name = "/data/Top.vngrd";
    ModPlot.Group_Name = "Top";
    // The range is copied from the grid's statistics, here 0 to 11; Surface works with the
    // record's Z_Min and Z_Max, as the constant-range test shows.
    ModPlot.Z_Min = grid->Z_Min;
    ModPlot.Z_Max = grid->Z_Max;
    ModPlot.Color_Scheme = 0;
    ModPlot.Min_Color = 0xFF;
    ModPlot.Max_Color = 0xFF0000;
    ModPlot.Parent_Element = w.group(g, "Grid Map");
    w.Surface();

    const std::string file = tmp.dir() + "scene.Vn3D";
    // A fatal assertion, because everything after it reads this file.
    ASSERT_TRUE(w.Save_To_File(file));
    // The golden file holds the document indented, without the orb's 700 kB of values and the
    // line ends' CR, which the decoder checks.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(file.c_str()));
    pugi::xml_node orbdata = doc.find_node([](pugi::xml_node n) { return std::strcmp(n.name(), "ORBDATA") == 0; });
    ASSERT_TRUE(orbdata);
    // Only the copy in memory is shortened. The file on disk keeps all 65160 values, and that is
    // the file the Python script opens later.
    orbdata.text() = "(decoded)";
    std::ostringstream pretty;
    // Saving with two-space indents puts the elements on separate lines, so a failed comparison
    // points at the element that changed.
    doc.save(pretty, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = pretty.str();
    std::erase(text, '\r');
    const std::string golden = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/Scene_Writer.Vn3D.xml";
    // The test is whether the variable exists, so even an empty value or 0 rewrites the golden
    // file. The rewrite happens before the comparison, which then compares the text with itself
    // and passes; the difference has to be judged in version control.
    if (std::getenv("VN_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, Read(golden)) << "rewrite with VN_WRITE_GOLDEN=1 after a deliberate change";

    // The well-formedness check is left out without a message where xmllint isn't installed. The
    // quotes keep a temporary path with spaces in one piece.
    if (Have("xmllint")) EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    // Placed after the golden comparison, so a machine without Python has still run that part of
    // the test.
    REQUIRE_PYTHON();
    const std::string script = tmp.dir() + "decode.py", decoded = tmp.dir() + "decoded.txt";
    std::ofstream(script) << Python_Decoder;
    // The script must end with status 0 before its output is read, since a crash halfway would
    // leave a partial file and a confusing text difference.
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " '" + script + "' '" + file + "' '" + decoded + "'").c_str()), 0);
    // Traced from the input: 255 and 65280 are the colours 0x0000FF and 0x00FF00 as integers, and
    // 48 is six grid nodes of 8 bytes, listed with j running fastest and the empty node last.
    // BAD_LINES 0 means that every Base64 line but the last has exactly 76 characters and ends in
    // CR LF. An XML parser turns a bare CR LF into LF, so the carriage return has to be stored as
    // a character reference to be seen at all.
    EXPECT_EQ(Read(decoded), "POINT 1.5 2.5 3.5 255\n"
                             "POINT -4.25 0 8 65280\n"
                             "ORB 65160 0 7 3\n"
                             "TRI 0 0 0 1 10 0 1 2 0 10 2 3\n"
                             "TRI 10 0 1 2 10 10 3 4 0 10 2 3\n"
                             "GRID 48 0 1 2 10 11 -1e+27\n"
                             "BAD_LINES 0\n");
}

TEST_F(Scene_Writer, ExtentsAndSaving)
{
    Zb3D_Object w("", true, 100);
    const std::string file = tmp.dir() + "twice.Vn3D";
    ASSERT_TRUE(w.Save_To_File(file));
    // An empty scene has its extents inside out, minimum 1E27 and maximum -1E27, so the first
    // vertex replaces both ends whatever its coordinates are.
    for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(Min_Max(w, a), "1E27 -1E27");
    w.vertex(w.polyline(w.group("G"), "", Default_LType), {1, 2, 3});
    ASSERT_TRUE(w.Save_To_File(file));
    // The same object was saved twice with different extents. One MIN_MAX element means the second
    // save replaced the first one's result; a second element would leave a reader with two
    // answers.
    EXPECT_EQ(std::distance(w.CoordNode->Node.children("MIN_MAX").begin(),
                            w.CoordNode->Node.children("MIN_MAX").end()), 1);
    EXPECT_EQ(Min_Max(w, "Z"), "3 3");
    // XML forbids two hyphens in a row inside a comment. The first pair becomes two underscores
    // and the single hyphen left over stays.
    EXPECT_EQ(Zb3D_Object::good_comment("---"), "__-");

    TSolid solid;
    solid.X_Min = 0, solid.X_Max = 10, solid.X_Spacing = 1;
    solid.Y_Min = 5, solid.Y_Max = 6, solid.Y_Spacing = 0.5;
    solid.Z_Min = -3, solid.Z_Max = 3, solid.Z_Spacing = 2;
    Zb3D_Object s("", true, 100);
    s.update_from_solid(solid);
    // A solid widens the extents by one node spacing at each end: X 0 - 1 and 10 + 1, Y 5 - 0.5
    // and 6 + 0.5, Z -3 - 2 and 3 + 2. The three spacings differ so that a mixed-up axis would
    // show.
    EXPECT_EQ(std::vector<double>({s.zb3d_x_min, s.zb3d_x_max, s.zb3d_y_min, s.zb3d_y_max, s.zb3d_z_min,
                                   s.zb3d_z_max}),
              std::vector<double>({-1, 11, 4.5, 6.5, -5, 5}));
}

TEST_F(Scene_Writer, LineWorkSkipsNoDataEndsAndKeepsItsOrders)
{
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("G");
    // The second end has no elevation, so the LINES element keeps its four style children but gets
    // no vertices. The X and Y of both ends still count towards the extents, which gives X 5 to 7
    // and a largest Y of 8.
    w.line(g, "Cut", 0, 1, psSolid, {5, 6, 0}, {7, 8, -1e27});
    pugi::xml_node l = g->Node.child("LINES");
    EXPECT_EQ(Children(l), (std::vector<std::string>{"NAME", "COLOR", "LINE_WIDTH", "PEN_STYLE"}));
    EXPECT_EQ(std::vector<double>({w.zb3d_x_min, w.zb3d_x_max, w.zb3d_y_max, w.zb3d_z_max}),
              std::vector<double>({5, 7, 8, 0}));

    // One row per way a panel can come out: filled, outlined, or left out because a corner has no
    // elevation.
    struct TPanel_Case {
        bool fill;
        bool null_corner;
        std::string element;
        std::vector<double> xs;  // vertex X in order
    };
    const xyz_type c1{0, 0, 0}, c2{1, 0, 0}, c3{1, 0, 1}, c4{0, 0, 1};
    // Filled, the corners go out in the order 1, 2, 4, 3, which as a strip makes the triangles
    // 1-2-4 and 2-4-3. As an outline, the eight X values are four separate edges: 1-2, 2-3, 3-4
    // and 4-1. With an empty corner nothing is written, not even an empty element.
    for (const TPanel_Case& k : std::vector<TPanel_Case>{{true, false, "TRI_LIST", {0, 1, 0, 1}},
                                                         {false, false, "LINES", {0, 1, 1, 1, 1, 0, 0, 0}},
                                                         {true, true, "", {}}}) {
        TScene_Element* p = w.group("P");
        w.Panel(p, "", 0, 1, k.fill, c1, c2, k.null_corner ? xyz_type{1, 0, -1e27} : c3, c4, 1);
        // For the third case this is a null node, whose name reads as an empty string, so the same
        // two comparisons serve all cases.
        pugi::xml_node e = p->Node.first_child();
        EXPECT_EQ(std::string(e.name()), k.element);
        std::vector<double> xs;
        for (const xyz_type& v : Vertices(e)) xs.push_back(v.X);
        EXPECT_EQ(xs, k.xs);
        // X alone can't tell corner 4 from corner 1, as both lie at 0; the Z of 1 settles that the
        // third vertex is corner 4.
        if (k.fill && !k.null_corner) EXPECT_EQ(Vertices(e)[2].Z, 1) << "corners 1, 2, 4, 3";
    }

    TScene_Element* t = w.group("T");
    w.Triangle(t, "", 0, 1, 0, true, c1, c2, c3, 1);
    w.Triangle(t, "", 0, 1, 0, false, c1, c2, c3, 1);
    // The lower-case method can write both parts in one call, a filled TRIANGLE and LINES for its
    // border, and leaves both names empty whatever name it is given. Triangle, called twice above,
    // writes one part per call, chosen by its fill flag, and supplies a default name when given
    // none.
    w.triangle(t, "unused", c1, c2, c3,
               {.Fill = true, .Fill_Thickness = 0.25, .Plot_Lines = true, .Line_Thickness = 2, .Opacity = 0.72});
    std::vector<std::string> names;
    for (pugi::xml_node c : t->Node.children()) names.push_back(std::string(c.name()) + ":" + c.child_value("NAME"));
    EXPECT_EQ(names, (std::vector<std::string>{"TRIANGLE:Triangle", "LINES:Triangle Outline", "TRIANGLE:",
                                               "LINES:"}));
    pugi::xml_node tri = t->Node.child("TRIANGLE");
    EXPECT_EQ(Children(tri), (std::vector<std::string>{"TRANSPARENCY", "NAME", "COLOR", "THICKNESS", "VERTEX_3D",
                                                       "VERTEX_3D", "VERTEX_3D"}));
    // Two siblings on from the first TRIANGLE is the one written by the lower-case method. Its
    // opacity of 0.72 is stored with one decimal.
    EXPECT_STREQ(tri.next_sibling().next_sibling().child_value("TRANSPARENCY"), "0.7");

    TScene_Element* f = w.group("F");
    w.save_fence_panel_perimeter(f, 0, 0, 10, 0, -5, 5);
    EXPECT_FALSE(f->Node.first_child()) << "the outline is off by default";
    Write_Opt_Bool(nullptr, "FENCE_OPTIONS", "PLOT_OUTLINE", true);
    // Repeated into the same group: the first call left it empty, so the POLYLINE found below can
    // only come from this one.
    w.save_fence_panel_perimeter(f, 0, 0, 10, 0, -5, 5);
    std::vector<double> zs;
    for (const xyz_type& v : Vertices(f->Node.child("POLYLINE"))) zs.push_back(v.Z);
    // Five vertices close the outline: up the first side from -5 to 5, across the top, down the
    // second side, and back along the bottom to the start.
    EXPECT_EQ(zs, (std::vector<double>{-5, 5, 5, -5, -5}));
}

TEST_F(Scene_Writer, CaptionsTitlesAndSymbols)
{
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("G");
    // An offset keeps at least one decimal, so 0 becomes 0.0, and at most six, so -0.1234567 is
    // rounded to -0.123457.
    for (const auto& [offset, text] : std::vector<std::pair<double, std::string>>{
             {1234.5, "1234.5"}, {0, "0.0"}, {2.25, "2.25"}, {-0.1234567, "-0.123457"}})
        EXPECT_EQ(std::string(w.labs_start(g, "L", {"Arial", 8, 0}, false, 0, offset)->Node.child_value("OFFSET")), text);
    TScene_Element* b = w.labs_start(g, "L", {"Arial", 8, 0}, true, 45, 0);
    w.labs_add(b, "A", {1, 1, 1}, {2, 2, 2});
    pugi::xml_node td = b->Node.child("TEXT_DATA");
    EXPECT_EQ(Children(td), (std::vector<std::string>{"CAPTION", "VERTEX_3D", "VERTEX_3D"}));
    EXPECT_EQ(Vertices(td)[0].X, 2) << "the caption's place first";
    EXPECT_EQ(Children(b->Node), (std::vector<std::string>{"NAME", "FONT", "TRANSPARENCY", "LEADER_LINES", "OFFSET",
                                                           "ANGLE", "TEXT_DATA"}));
    w.Lab(g, {0, 0, 0}, {0, 0, 1}, "", {"Arial", 8, 0}, false, 0);
    // Four elements come from the offset loop and one from the block with leader lines. The Lab
    // call with an empty caption adds none.
    EXPECT_EQ(std::distance(g->Node.children("BMPTEXT").begin(), g->Node.children("BMPTEXT").end()), 5);

    w.Title("", 0, false, {"Arial", 8, 0}, 0, 0, 0);
    // A title without text writes nothing at all, so the label looked up further down belongs to
    // the second call.
    EXPECT_FALSE(w.LgndNode->Node.first_child());
    w.Title("T", 9, false, {"Arial", 8, 0}, 3, 1.5, 2);
    pugi::xml_node label = w.LgndNode->Node.child("LABEL");
    // A position without a name doesn't suppress the label or fall back to a default; the
    // attribute is written empty.
    EXPECT_STREQ(label.attribute("POSITION").value(), "");
    EXPECT_STREQ(label.child("FONT_STYLE").attribute("fsItalic").value(), "true");
    EXPECT_EQ(Children(label), (std::vector<std::string>{"FONT", "FONT_STYLE", "HORIZONTAL_OFFSET", "VERTICAL_OFFSET"}));

    // Strokes (0,0)-(10,0) and (0,0)-(0,5), size 10: one unit per grid step.
    Symbol_Library();
    struct TSymbol_Case {
        bool horizontal;
        double direction, angle;
        xyz_type end1, end2;  // far ends of the two strokes, relative to the place
    };
    // A direction of 90 leaves the symbol's x axis on X. A direction of 0 turns it to +Y, so
    // (10,0) ends at (0,10) and (0,5) at (-5,0). An upright symbol sends its y axis to Z instead.
    // In the last row the angle first turns the strokes within the symbol's own plane, (10,0) to
    // (0,10) and (0,5) to (-5,0), and the direction then lays that x along Y, giving Z 10 and Y
    // -5.
    for (const TSymbol_Case& k : std::vector<TSymbol_Case>{{true, 90, 0, {10, 0, 0}, {0, 5, 0}},
                                                           {true, 0, 0, {0, 10, 0}, {-5, 0, 0}},
                                                           {false, 90, 0, {10, 0, 0}, {0, 0, 5}},
                                                           {false, 0, 90, {0, 0, 10}, {0, -5, 0}}}) {
        TScene_Element* s = w.group("S");
        w.symbol(s, {100, 200, 300}, 1, 0, 1, 10, k.horizontal, k.direction, k.angle);
        const std::vector<xyz_type> v = Vertices(s->Node.child("LINES"));
        ASSERT_EQ(v.size(), 4u);
        // Vertices 0 and 2 are the strokes' common start at the place itself, so the far ends are
        // vertices 1 and 3.
        for (const auto& [got, want] : {std::pair{v[1], k.end1}, std::pair{v[3], k.end2}}) {
            EXPECT_NEAR(got.X - 100, want.X, 1e-9) << k.horizontal << " " << k.direction;
            EXPECT_NEAR(got.Y - 200, want.Y, 1e-9) << k.horizontal << " " << k.direction;
            EXPECT_NEAR(got.Z - 300, want.Z, 1e-9) << k.horizontal << " " << k.direction;
        }
    }
}

TEST_F(Scene_Writer, FrustumCirclesLieElevenAndAQuarterDegreesApart)
{
    // Seen from P1 at (1, 2, 3) the three axes are (-1, -2, 7), (9, 3, 0) and (-4, 6, -9): one
    // rising, one level and one falling, so the circle's construction is tried in each kind of
    // direction.
    for (const auto& [p2, capped, fill] : std::vector<std::tuple<xyz_type, bool, bool>>{
             {{0, 0, 10}, true, false}, {{10, 5, 3}, true, true}, {{-3, 8, -6}, false, true}}) {
        Zb3D_Object w("", true, 100);
        const xyz_type p1{1, 2, 3};
        w.Conical_Frustum(w.DataNode, "F", fill, capped, 0, p1, p2, 2, 0);
        pugi::xml_node g = w.DataNode->Node.child("GROUP");
        // There are 32 side facets, and the two caps are added only when the frustum is both
        // capped and filled; the first case asks for caps without fill and stays at 32.
        EXPECT_EQ(std::distance(g.children().begin(), g.children().end()), capped && fill ? 34 : 32);
        // The first corner of each facet walks round the circle about P1.
        std::vector<xyz_type> c;
        for (pugi::xml_node f : g.children(fill ? "TRI_LIST" : "LINES")) c.push_back(Vertices(f)[0]);
        // Still 32 in the case with 34 children, because the caps are not stored as TRI_LIST and
        // so don't enter the walk round the circle.
        ASSERT_EQ(c.size(), 32u);
        const xyz_type axis{p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z};
        for (int k = 0; k < 32; ++k) {
            const xyz_type a{c[k].X - p1.X, c[k].Y - p1.Y, c[k].Z - p1.Z};
            // The remainder closes the ring: corner 31 is compared with corner 0, so an overlap or
            // gap at the seam would be noticed.
            const xyz_type b{c[(k + 1) % 32].X - p1.X, c[(k + 1) % 32].Y - p1.Y, c[(k + 1) % 32].Z - p1.Z};
            EXPECT_NEAR(std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z), 2, 1e-9);
            // The axis isn't scaled to unit length. A zero product stays zero at any length, so
            // perpendicularity can be tested without it.
            EXPECT_NEAR(a.X * axis.X + a.Y * axis.Y + a.Z * axis.Z, 0, 1e-9) << "perpendicular to the axis";
            // Both arms have length 2, so their dot product divided by 2 x 2 is the cosine of the
            // angle between them.
            const double cosine = (a.X * b.X + a.Y * b.Y + a.Z * b.Z) / 4;
            // 360 degrees over 32 facets is 11.25. Rounding could push the cosine slightly above
            // 1, where acos returns NaN, hence the cap at 1.
            EXPECT_NEAR(std::acos(std::min(1.0, cosine)) / Deg_To_Rad, 11.25, 1e-7) << k;
        }
        if (fill) {
            // Radius 0 at P2: the far corners all meet there.
            const std::vector<xyz_type> v = Vertices(g.child("TRI_LIST"));
            EXPECT_NEAR(v[2].X, p2.X, 1e-9);
            EXPECT_NEAR(v[3].Z, p2.Z, 1e-9);
        }
    }
}

TEST_F(Scene_Writer, GlyphsWidenByTheirReach)
{
    Zb3D_Object w("", true, 100);
    TScene_Element* g = w.group("G");
    w.cube(g, 0, 2, 0, 3, 5, 9);
    // With neither fill nor border asked for, the cube leaves just its group, named Cube by
    // default, while X and Y are widened to 2 and 3 all the same.
    EXPECT_FALSE(g->Node.child("GROUP").first_child());
    EXPECT_STREQ(g->Node.child("GROUP").attribute("Name").value(), "Cube");
    EXPECT_EQ(std::vector<double>({w.zb3d_x_max, w.zb3d_y_max, w.zb3d_z_min, w.zb3d_z_max}),
              std::vector<double>({2, 3, 5, 5}));
    w.cylinder(g, "C", false, 0, {10, 10, -1e27}, {10, 10, 0}, 1, 1);
    pugi::xml_node cyl = g->Node.child("CYLINDERS");
    // An end without elevation leaves the CYLINDERS container in place but puts no cylinder in it.
    // The extents are still widened by the radius, 10 + 1 = 11 in X and Y.
    EXPECT_FALSE(cyl.child("CYLINDER"));
    EXPECT_EQ(std::vector<double>({w.zb3d_x_max, w.zb3d_y_max}), std::vector<double>({11, 11}));
    w.disk(g, "D", false, {0, 0, 0}, 45, 30, 0, 1, 2);
    // The file stores the complement of the angle passed in: 90 - 30 = 60.
    EXPECT_STREQ(g->Node.child("DISKS").child("DISK").child_value("PLUNGE"), "60");
    w.Sphere(g, {0, 0, 100}, 0, 1, 4, "S");
    // The sphere reaches its radius above its centre, 100 + 4.
    EXPECT_EQ(w.zb3d_z_max, 104);
    TMemoryStream empty;
    const std::string before = Xml(w);
    w.Orb(g, "O", empty, 1, {.Color_Scheme = 4, .Min_Color = 0x10, .Max_Color = 0x20, .Cycles = 1}, 0, 1, 1);
    pugi::xml_node scheme = g->Node.child("ORB").child("COLOR_SCHEME");
    EXPECT_STREQ(scheme.attribute("Scheme").value(), "gcSolid");
    std::vector<std::string> reds;
    for (pugi::xml_node c : scheme.children("COLOR")) reds.push_back(c.attribute("Red").value());
    // Scheme 4 is stored as gcSolid. Min_Color 0x10 supplies the red 16 of the first two colours,
    // and Max_Color 0x20, which would read 32, appears in none of the four.
    EXPECT_EQ(reds, (std::vector<std::string>{"16", "16", "0", "0"}));
    EXPECT_EQ(w.zb3d_z_max, 104) << "orbs widen nothing";
}

TEST_F(Scene_Writer, PointBlocksHoldSixtyFourKilobytesEach)
{
    // The sizes sit at the edges: no data gives no BLOCK, exactly 65536 bytes fill one, and a
    // single byte more opens a second.
    for (const auto& [bytes, blocks] : std::vector<std::pair<std::size_t, int>>{{0, 0}, {65536, 1}, {65537, 2}}) {
        Zb3D_Object w("", true, 100);
        TMemoryStream s;
        // The temporary string lives until the end of the whole statement, so the pointer from
        // data() is valid for as long as Write uses it.
        s.Write(std::string(bytes, 'x').data(), static_cast<std::int64_t>(bytes));
        pugi::xml_node data = w.Points(w.DataNode, "P", s, {}, {})->Node.child("DATA");
        EXPECT_EQ(std::distance(data.children("BLOCK").begin(), data.children("BLOCK").end()), blocks) << bytes;
        // Count is in points of 16 bytes and drops a remainder: 65537 bytes still count as 4096
        // points. The DATA element exists even when there are no blocks.
        EXPECT_EQ(data.attribute("Count").as_int(), static_cast<int>(bytes / 16));
    }
}

TEST_F(Scene_Writer, AConstantRangeIsWidened)
{
    struct TRange_Case {
        double g, lo, hi;
    };
    // A range with equal ends is opened by a millionth of its magnitude each way: 5 x 1e-6 around
    // -5 and 2 x 1e-6 around 2. The magnitude matters, as scaling -5 with its sign would put the
    // lower end above the upper. Zero has no magnitude to scale, so it gets 1e-6 itself.
    for (const TRange_Case& k : std::vector<TRange_Case>{{-5, -5.000005, -4.999995}, {0, -1e-6, 1e-6},
                                                         {2, 1.999998, 2.000002}}) {
        Zb3D_Object w("", true, 100);
        w.Triangle_Net(w.DataNode, "N", {}, {.Cycles = 1}, k.g, k.g);
        pugi::xml_node r = w.DataNode->Node.child("GROUP").child("TRI_NET").child("COLOR_SCHEME").child(
            "MIN_MAX_INTERVAL");
        EXPECT_NEAR(r.child("MINIMUM_VALUE").text().as_double(), k.lo, 1e-12) << k.g;
        EXPECT_NEAR(r.child("MAXIMUM_VALUE").text().as_double(), k.hi, 1e-12) << k.g;

        auto grid = std::make_unique<TVN_Grid>();
        // The grid gets dimensions but no values from the test, so the range under test comes from
        // ModPlot alone.
        grid->Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 2);
        // Grid and scene are both new in each pass, so the record's two pointers have to be set
        // again before Surface is called.
        ModPlot.Grid = grid.get();
        ModPlot.Z_Min = ModPlot.Z_Max = k.g;
        ModPlot.Color_Scheme = 99;
        ModPlot.Parent_Element = w.DataNode;
        w.Surface();
        // Surface writes the widened range back into ModPlot, so a caller that reads the record
        // afterwards sees the new limits and not the equal ones it set.
        EXPECT_NEAR(ModPlot.Z_Min, k.lo, 1e-12);
        EXPECT_NEAR(ModPlot.Z_Max, k.hi, 1e-12);
        // Scheme 99 is outside the table of schemes and is stored as gcSolid instead of an empty
        // name.
        EXPECT_STREQ(w.DataNode->Node.child("ELEVGRID").child("COLOR_SCHEME").attribute("Scheme").value(), "gcSolid");
    }
}

TEST_F(Scene_Writer, APanelRemovesItsTemporaryGridAndKeepsTheUsers)
{
    std::unique_ptr<TVN_Grid> grid = Small_Grid();
    const std::string temporary = Unique_Temp_File_Name("", ".vngrd");
    const std::string users = tmp.dir() + "Fence.vngrd";
    // Both files hold the same grid, so their different fates below can't come from their
    // contents.
    for (const std::string& f : {temporary, users}) ASSERT_TRUE(grid->Save(f, false));
    Zb3D_Object w("", true, 100);
    w.vGrid(w.DataNode, temporary, *grid, {.Color_Scheme = 12, .Cycles = 1}, {0, 0, 10}, {5, 5, 0}, 0, 11);
    w.vcGrid(w.DataNode, users, *grid, {0, 0, 10}, {5, 5, 0}, 0, 0, true, 0xFF, 3);
    EXPECT_FALSE(File_Exists(temporary));
    EXPECT_TRUE(File_Exists(users));
    pugi::xml_node v = w.DataNode->Node.child("VERTGRID");
    // The name order is fixed, with GRID_NAME twice in a row and then GRID. The nodes are embedded
    // there, so the scene doesn't depend on the file that has just been removed.
    EXPECT_EQ(Children(v), (std::vector<std::string>{"NAME", "GRID_NAME", "GRID_NAME", "GRID", "FILL_TYPE",
                                                     "COLOR_SCHEME", "SMOOTH_FILL", "TRANSPARENCY", "CORNERS"}));
    EXPECT_STREQ(v.child("COLOR_SCHEME").attribute("Scheme").value(), "gcSolid");
    // The second GRID_NAME carries the bare file name without its folder.
    EXPECT_STREQ(v.child("GRID_NAME").next_sibling("GRID_NAME").text().get(), Extract_File_Base(temporary).c_str());
    pugi::xml_node c = w.DataNode->Node.child("COLORFENCE");
    EXPECT_STREQ(c.child("COLOR_FILTER").attribute("Range").value(), "3");
    // The higher of the panel's two corner elevations, 10 and 0, sets the top of the scene.
    EXPECT_EQ(w.zb3d_z_max, 10);

    // Without a grid in memory the file is read; without either the element holds only its names.
    TScene_Element* e = w.group("E");
    EXPECT_TRUE(w.save_grid(e, nullptr, users, false, "TOP_M"));
    // The last argument is put in front of the element name, so TOP_M and GRID become TOP_MGRID
    // and one element can hold several grids.
    EXPECT_TRUE(e->Node.child("TOP_MGRID"));
    EXPECT_FALSE(w.save_grid(e, nullptr, tmp.dir() + "none.vngrd", true, ""));
    // A missing file is reported by a false return and a log line, without an exception, so the
    // caller can carry on with the rest of the scene.
    EXPECT_EQ(log.Lines.back(), "Error: Unable to find " + tmp.dir() +
                                    "none.vngrd grid for subsequent embedding within Zembra3D file.");

    w.color_scheme(e, 2, "t.clr", 1, 0, 10, 2, 3);
    w.color_scheme(e, 40, "", 1, 0, 10, 2, 3);
    auto s = e->Node.children("COLOR_SCHEME").begin();
    EXPECT_STREQ(s->attribute("Scheme").value(), "gcSolid");
    EXPECT_EQ(Children(*s), (std::vector<std::string>{"FILENAME", "COLOR", "COLOR", "COLOR", "MIN_MAX_INTERVAL"}));
    // The increment moves on to the second scheme, so this line must stay after the checks of the
    // first. Called directly, a scheme number of 40 is written with an empty name.
    EXPECT_STREQ((++s)->attribute("Scheme").value(), "");
}

TEST_F(Scene_Writer, EveryStoredUnitPairReadsBack)
{
    // Refused pairs are skipped below, so without this count the test would pass even if the
    // project refused every one of them.
    int tried = 0;
    for (int xy = 0; xy <= XY_Custom; ++xy)
        for (int z : {int(Units_Undefined), int(Linear_Feet), int(Linear_US_Feet), int(Linear_Meters),
                      int(Volume_Liters)}) {
            TProjectUnitFields u = proj->Unit_Fields();
            // The loop index is cast straight to the unit type, so the sweep takes in each XY code
            // from 0 up to and including XY_Custom, each against five Z units.
            u.OutXYUnits = static_cast<TVN_Units>(xy);
            u.ZUnits = static_cast<TVN_Units>(z);
            u.PJParams = "+proj=utm +zone=13 +datum=WGS84 +units=m";
            try {
                proj->Set_Unit_Fields(u);
            } catch (const std::exception&) {
                continue;  // a pair no project can hold
            }
            ++tried;
            // The scene takes its units from the project when it is constructed; nothing is saved
            // here. It therefore has to be made after Set_Unit_Fields and anew for each pair.
            Zb3D_Object w("", true, 100);
            pugi::xml_node c = w.CoordNode->Node;
            EXPECT_TRUE(Scene_Units_Accepted(Units_From_Text(c.attribute("XY_Units").value()),
                                             Units_From_Text(c.attribute("Z_Units").value())))
                << c.attribute("XY_Units").value() << " " << c.attribute("Z_Units").value();
        }
    EXPECT_GE(tried, 40) << "the project takes most pairs";
}

}  // namespace
