#include "Zembra3D/DrawDXF.h"

#include "core/DXF_Colors.h"
#include "platform/Exceptions.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

struct TGroup {
    int Code;
    std::string Value;
};

// The groups of a DXF file; fails the test on a line end other than CR LF.
std::vector<TGroup> Read_Groups(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "the file does not end with CR LF";
    std::vector<TGroup> groups;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].size(), 3u) << "group code field at line " << i + 1 << ": '" << lines[i] << "'";
        groups.push_back({std::stoi(lines[i]), lines[i + 1]});
    }
    return groups;
}

// The entities of the ENTITIES section, each its groups from its 0 group on.
std::vector<std::vector<TGroup>> Entities(const std::vector<TGroup>& groups)
{
    std::vector<std::vector<TGroup>> out;
    bool in = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const TGroup& g = groups[i];
        if (g.Code == 2 && g.Value == "ENTITIES") {
            in = true;
            continue;
        }
        if (!in) continue;
        if (g.Code == 0 && g.Value == "ENDSEC") break;
        if (g.Code == 0) out.emplace_back();
        if (!out.empty()) out.back().push_back(g);
    }
    return out;
}

std::vector<std::string> Values(const std::vector<TGroup>& entity, int code)
{
    std::vector<std::string> v;
    for (const TGroup& g : entity)
        if (g.Code == code) v.push_back(g.Value);
    return v;
}

std::string Kinds(const std::vector<std::vector<TGroup>>& entities)
{
    std::string s;
    for (const auto& e : entities) s += (s.empty() ? "" : " ") + e.front().Value;
    return s;
}

struct THeader {
    std::string Layer;
    bool Default_Color = false;
    TColor Color = 0;
    double Zmax = 10;
    double VE = 1;
};

class DrawDXF : public ::testing::Test {
protected:
    void SetUp() override { Set_DXF_Colors_Folder(VN_TABLES_DIR); }

    // A drawing with a 60 x 80 x Zmax extent (diagonal 100 for Zmax 0), closed.
    std::vector<TGroup> Draw(const std::function<void(TDrawDXF&)>& draw, const THeader& h = {})
    {
        TDrawDXF d(file);
        d.InitHeader(h.Layer, h.Default_Color, h.Color, 0, 60, 0, 80, 0, h.Zmax, h.VE);
        draw(d);
        d.Close();
        return Read_Groups(file);
    }

    static void Primitive(TDrawDXF& d, std::uint32_t mode, int n)
    {
        d.GBegin(mode);
        for (int i = 0; i < n; ++i) d.Vertex3d(i, 0.5 * i, 10 * i);
        d.GEnd();
    }

    TempFolder tmp;
    std::string file = tmp.file("scene.dxf");
};

TEST_F(DrawDXF, EmptyDrawingIsACompleteFile)
{
    const std::vector<TGroup> g = Draw([](TDrawDXF&) {});
    ASSERT_GE(g.size(), 4u);
    EXPECT_EQ(g[0].Code, 999);
    EXPECT_EQ(g[0].Value, "--- HEADER SECTION " + std::string(61, '-'));
    EXPECT_EQ(g.back().Value, "EOF");
    EXPECT_TRUE(Entities(g).empty());
    std::string sections;
    for (std::size_t i = 0; i + 1 < g.size(); ++i)
        if (g[i].Code == 0 && g[i].Value == "SECTION") sections += g[i + 1].Value + " ";
    EXPECT_EQ(sections, "HEADER CLASSES TABLES BLOCKS ENTITIES OBJECTS ");

    // The paper space block's begin and end both name its block record.
    for (std::size_t i = 0; i + 2 < g.size(); ++i)
        if (g[i].Code == 5 && (g[i].Value == "1C" || g[i].Value == "1D")) EXPECT_EQ(g[i + 1].Value, "1E");
}

TEST_F(DrawDXF, ElevationsAreExaggerated)
{
    THeader h;
    h.Zmax = 50;
    h.VE = 2;
    const std::vector<TGroup> g = Draw([](TDrawDXF& d) {
        d.GBegin(Gl_Mode::Points);
        d.Vertex3d(1, 10, 2);   // scene y is the elevation
        d.GEnd();
    }, h);
    std::vector<std::string> extmax;
    for (std::size_t i = 0; i + 3 < g.size(); ++i)
        if (g[i].Value == "$EXTMAX") extmax = {g[i + 1].Value, g[i + 2].Value, g[i + 3].Value};
    EXPECT_EQ(extmax, (std::vector<std::string>{"60.000000000000000", "80.000000000000000", "100.000000000000000"}));
    const auto e = Entities(g);
    ASSERT_EQ(Kinds(e), "POINT");
    EXPECT_EQ(Values(e[0], 10), std::vector<std::string>{"1.000000000000000"});
    EXPECT_EQ(Values(e[0], 20), std::vector<std::string>{"2.000000000000000"});
    EXPECT_EQ(Values(e[0], 30), std::vector<std::string>{"20.000000000000000"});
}

TEST_F(DrawDXF, PrimitivesBecomeEntities)
{
    const struct {
        std::uint32_t Mode;
        int N;
        const char* Kinds;
    } cases[] = {
        {Gl_Mode::Points, 2, "POINT POINT"},
        {Gl_Mode::Lines, 5, "LINE LINE"},
        {Gl_Mode::LineLoop, 4, "POLYLINE VERTEX VERTEX VERTEX VERTEX SEQEND"},
        {Gl_Mode::LineStrip, 2, "POLYLINE VERTEX VERTEX SEQEND"},
        {Gl_Mode::Triangles, 7, "3DFACE 3DFACE"},
        {Gl_Mode::TriangleStrip, 5, "3DFACE 3DFACE 3DFACE"},
        {Gl_Mode::TriangleFan, 5, "3DFACE 3DFACE 3DFACE"},
        {Gl_Mode::TriangleFan, 2, ""},
        {Gl_Mode::Quads, 9, "3DFACE 3DFACE"},
        {Gl_Mode::QuadStrip, 6, "3DFACE 3DFACE"},
        {42, 6, ""},
    };
    for (const auto& c : cases) {
        const auto e = Entities(Draw([&](TDrawDXF& d) { Primitive(d, c.Mode, c.N); }));
        EXPECT_EQ(Kinds(e), c.Kinds) << "mode " << c.Mode << ", " << c.N << " points";
    }

    const auto loop = Entities(Draw([](TDrawDXF& d) { Primitive(d, Gl_Mode::LineLoop, 4); }));
    EXPECT_EQ(Values(loop[0], 70), std::vector<std::string>{"1"});
    EXPECT_EQ(Values(loop[1], 70), std::vector<std::string>{"32"});

    // The fan's faces all start at p0; the last is (p0, p3, p4).
    const auto fan = Entities(Draw([](TDrawDXF& d) { Primitive(d, Gl_Mode::TriangleFan, 5); }));
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_EQ(Values(fan[2], 10), std::vector<std::string>{"0.000000000000000"});
    EXPECT_EQ(Values(fan[2], 11), std::vector<std::string>{"3.000000000000000"});
    EXPECT_EQ(Values(fan[2], 12), std::vector<std::string>{"4.000000000000000"});
    EXPECT_EQ(Values(fan[2], 13), std::vector<std::string>{"4.000000000000000"});

    // The quad strip's corners run (p0, p1, p3, p2).
    const auto strip = Entities(Draw([](TDrawDXF& d) { Primitive(d, Gl_Mode::QuadStrip, 4); }));
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(Values(strip[0], 12), std::vector<std::string>{"3.000000000000000"});
    EXPECT_EQ(Values(strip[0], 13), std::vector<std::string>{"2.000000000000000"});
}

TEST_F(DrawDXF, EveryFaceHasAHandleAndItsItemsLayerOnly)
{
    const auto e = Entities(Draw([](TDrawDXF& d) {
        d.SetObjName("Top/Unit 1");
        Primitive(d, Gl_Mode::Triangles, 3);
        Primitive(d, Gl_Mode::Quads, 4);
        d.SetObjName("");
        Primitive(d, Gl_Mode::Points, 1);
    }));
    ASSERT_EQ(Kinds(e), "3DFACE 3DFACE POINT");
    const std::vector<std::string> handles[] = {Values(e[0], 5), Values(e[1], 5), Values(e[2], 5)};
    EXPECT_EQ(handles[0], std::vector<std::string>{"0000007A"});
    EXPECT_EQ(handles[1], std::vector<std::string>{"0000007B"});
    EXPECT_EQ(handles[2], std::vector<std::string>{"0000007C"});
    EXPECT_EQ(Values(e[0], 8), std::vector<std::string>{"TopUnit_1"});
    EXPECT_EQ(Values(e[1], 8), std::vector<std::string>{"TopUnit_1"});
    EXPECT_EQ(Values(e[2], 8), std::vector<std::string>{"0"});
}

TEST_F(DrawDXF, LayerNames)
{
    const std::string longName(40, 'a');
    const struct {
        std::string Layer, Object, Expected;
    } cases[] = {
        {"", "", "0"},
        {"", " \"*\" ", "0"},
        {"", longName + "b", std::string(31, 'a')},
        {"", "Top/Unit 1", "TopUnit_1"},
        {"", "a.b-c(d)", "a_b_c_d_"},
        {"Faults 3D", "Top", "Faults_3D"},   // a fixed layer wins over the items' names
    };
    for (const auto& c : cases) {
        THeader h;
        h.Layer = c.Layer;
        const auto e = Entities(Draw([&](TDrawDXF& d) {
            d.SetObjName(c.Object);
            Primitive(d, Gl_Mode::Points, 1);
        }, h));
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(Values(e[0], 8), std::vector<std::string>{c.Expected}) << c.Layer << " / " << c.Object;
    }
}

TEST_F(DrawDXF, PenWidth)
{
    THeader h;
    h.Zmax = 0;   // diagonal 100
    std::vector<double> widths;
    Draw([&](TDrawDXF& d) {
        d.LineWidth(1);
        widths.push_back(d.Pen_Width());
        d.LineWidth(2);
        widths.push_back(d.Pen_Width());
        Primitive(d, Gl_Mode::Lines, 2);
    }, h);
    EXPECT_EQ(widths[0], 0);
    EXPECT_DOUBLE_EQ(widths[1], 2 * 100.0 / 480);
    const auto e = Entities(Read_Groups(file));
    EXPECT_EQ(Values(e[0], 39), std::vector<std::string>{"0.416666666666667"});
}

TEST_F(DrawDXF, Colours)
{
    // Red: true colour and index 1 on points, lines and quads; the triangle face keeps 62 256.
    const auto red = Entities(Draw([](TDrawDXF& d) {
        d.Color3f(1, 0, 0, 0);
        Primitive(d, Gl_Mode::Points, 1);
        Primitive(d, Gl_Mode::Quads, 4);
        Primitive(d, Gl_Mode::Triangles, 3);
        Primitive(d, Gl_Mode::LineStrip, 2);
    }));
    ASSERT_EQ(Kinds(red), "POINT 3DFACE 3DFACE POLYLINE VERTEX VERTEX SEQEND");
    EXPECT_EQ(Values(red[0], 420), std::vector<std::string>{"16711680"});
    EXPECT_EQ(Values(red[0], 62), std::vector<std::string>{"1"});
    EXPECT_EQ(Values(red[1], 62), std::vector<std::string>{"1"});
    EXPECT_EQ(Values(red[2], 62), std::vector<std::string>{"256"});
    EXPECT_EQ(Values(red[2], 420), std::vector<std::string>{"16711680"});
    EXPECT_EQ(Values(red[3], 62), std::vector<std::string>{"7"});
    EXPECT_EQ(Values(red[3], 420), std::vector<std::string>{"16711680"});

    // The default colour is kept whatever the items set; black means by layer.
    THeader blue;
    blue.Default_Color = true;
    blue.Color = 0xFF0000;
    const auto kept = Entities(Draw([](TDrawDXF& d) {
        d.Color3f(1, 0, 0, 0);
        Primitive(d, Gl_Mode::Points, 1);
    }, blue));
    EXPECT_EQ(Values(kept[0], 420), std::vector<std::string>{"255"});
    EXPECT_EQ(Values(kept[0], 62), std::vector<std::string>{"5"});
    THeader black;
    black.Default_Color = true;
    const auto none = Entities(Draw([](TDrawDXF& d) { Primitive(d, Gl_Mode::Points, 1); }, black));
    EXPECT_EQ(Values(none[0], 62), std::vector<std::string>{"256"});
    EXPECT_TRUE(Values(none[0], 420).empty());
}

TEST_F(DrawDXF, TextIsWrittenAtItsRasterPosition)
{
    THeader h;
    h.VE = 3;
    const auto e = Entities(Draw([](TDrawDXF& d) {
        const std::vector<std::uint16_t> codes = {'W', 'e', 'l', 'l'};
        d.RasterPos3d(1, 2, 4);
        d.ScaleF(0.5f, 0.5f, 0.5f);
        d.CallLists(static_cast<std::int32_t>(codes.size()), 0, codes.data());
    }, h));
    ASSERT_EQ(Kinds(e), "TEXT");
    EXPECT_EQ(Values(e[0], 1), std::vector<std::string>{"Well"});
    EXPECT_EQ(Values(e[0], 20), std::vector<std::string>{"4.000000000000000"});
    EXPECT_EQ(Values(e[0], 30), std::vector<std::string>{"6.000000000000000"});
    EXPECT_EQ(Values(e[0], 40), std::vector<std::string>{"0.500000000000000"});
}

TEST_F(DrawDXF, TargetIsReplacedOnlyWhenClosed)
{
    std::ofstream(file) << "old";
    {
        TDrawDXF d(file);
        d.InitHeader("", false, 0, 0, 1, 0, 1, 0, 1, 1);
        Primitive(d, Gl_Mode::Triangles, 3);
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }   // destroyed unclosed, as when drawing failed halfway
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(tmp.names().size(), 1u) << "a temporary file was left";

    try {
        TDrawDXF d(tmp.file("no/such/folder/scene.dxf"));
        ADD_FAILURE() << "created in a missing folder";
    } catch (const EFCreateError& e) {
        EXPECT_NE(e.Message().find(" opening " + tmp.file("no/such/folder/scene.dxf")), std::string::npos)
            << e.Message();
    }
}

// ezdxf and OGR read a drawing of every kind of entity; ezdxf's audit finds no error.
TEST_F(DrawDXF, OutsideReadersAcceptTheDrawing)
{
    Draw([](TDrawDXF& d) {
        d.SetObjName("Sand stone");
        d.Color3f(0.2f, 0.6f, 0.1f, 0);
        for (std::uint32_t mode = Gl_Mode::Points; mode <= Gl_Mode::Polygon; ++mode) Primitive(d, mode, 6);
        d.SetObjName("Clay");
        Primitive(d, Gl_Mode::Triangles, 6);
        const std::uint16_t codes[] = {'A', 'b'};
        d.RasterPos3d(1, 1, 1);
        d.ScaleF(0, 0, 0);
        d.CallLists(2, 0, codes);
    });

    REQUIRE_PYTHON_MODULES({"ezdxf"}, "python3-ezdxf");
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("check.py"),
                           "import ezdxf, sys\n"
                           "doc = ezdxf.readfile('" + file + "')\n"
                           "a = doc.audit()\n"
                           "for e in a.errors: print('audit:', e.message)\n"
                           "faces = doc.modelspace().query('3DFACE')\n"
                           "print(len(faces), sorted(set(f.dxf.layer for f in faces)))\n"
                           "bad = [f for f in faces if not f.dxf.hasattr('handle') or f.dxf.layer == '0']\n"
                           "sys.exit(1 if a.has_errors or bad else 0)\n",
                           out))
        << out;
    // 2 triangles, 4 strip, 4 fan, 1 quad, 2 quad strip faces; then 2 triangles of Clay.
    EXPECT_NE(out.find("15 ['Clay', 'Sand_stone']"), std::string::npos) << out;

    REQUIRE_TOOL("ogrinfo");
    const std::string ogr = "ogrinfo -ro -q -al '" + file + "' > '" + tmp.file("ogr.txt") + "' 2>&1";
    EXPECT_EQ(std::system(ogr.c_str()), 0);
    std::ifstream in(tmp.file("ogr.txt"));
    const std::string listing((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(listing.find("Layer (String) = Clay"), std::string::npos) << listing.substr(0, 2000);
    EXPECT_EQ(listing.find("Layer (String) = 0\n"), std::string::npos) << "a face on layer 0";
}

}  // namespace
