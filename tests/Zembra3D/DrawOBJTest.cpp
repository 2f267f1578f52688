#include "Zembra3D/DrawOBJ.h"

#include "settings/Devavu.h"
#include "settings/ui/Devavu.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Read_File(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& head)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) out.push_back(l);
    return out;
}

int Count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The three numbers after "v ".
std::vector<double> Coords(const std::string& v)
{
    std::istringstream in(v.substr(2));
    std::vector<double> c(3);
    in >> c[0] >> c[1] >> c[2];
    return c;
}

// The number after a heading of assimp's summary ("Faces:           1"); -1 when absent.
int Assimp_Count(const std::string& listing, const std::string& heading)
{
    const std::size_t at = listing.find("\n" + heading);
    return at == std::string::npos ? -1 : std::atoi(listing.c_str() + at + 1 + heading.size());
}

void Red_Triangle(TDrawOBJ& d)
{
    d.Color3f(1, 0, 0, 0);
    d.Normal3d(0, -1, 0);
    d.GBegin(Gl_Mode::Triangles);
    d.Vertex3d(0, 0, 0);
    d.Vertex3d(1, 0, 0);
    d.Vertex3d(0, 0, 1);
    d.GEnd();
}

class DrawOBJ : public ::testing::Test {
protected:
    void SetUp() override { Create_Devavu(tmp.file("none.err"), tmp.file("log.txt")); }
    void TearDown() override { Free_Devavu(); }

    bool Said(const std::string& part) const
    {
        for (const std::string& l : Devavu->Memo_Lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    TempFolder tmp;
};

TEST_F(DrawOBJ, OneRedTriangleGivesTheGoldenFiles)
{
    TDrawOBJ d(1);
    d.AxisOrientation = oaZUp;
    Red_Triangle(d);
    ASSERT_TRUE(d.SaveToFile(tmp.file("tri.obj"), false));
    EXPECT_EQ(Read_File(tmp.file("tri.obj")),
              "mtllib tri.mtl\r\n"
              "usemtl White\r\n"
              "o Tri\r\n"
              "v 0.000000000 0.000000000 0.000000000 1.00 0.00 0.00\r\n"
              "v 1.000000000 0.000000000 0.000000000 1.00 0.00 0.00\r\n"
              "v 0.000000000 1.000000000 0.000000000 1.00 0.00 0.00\r\n"
              "vn 0.00 0.00 1.00\r\n"
              "vn 0.00 0.00 1.00\r\n"
              "vn 0.00 0.00 1.00\r\n"
              "f -3//-3 -2//-2 -1//-1\r\n");
    EXPECT_EQ(Read_File(tmp.file("tri.mtl")),
              "newmtl White\r\nKd 1 1 1\r\nNs 96.0784\r\nKa 0 0 0\r\nKs 0 0 0\r\nd 1.0\r\nillum 1\r\n\r\n");

    REQUIRE_TOOL("assimp", "assimp-utils");
    const std::string info = tmp.file("assimp.txt");
    ASSERT_EQ(std::system(("assimp info '" + tmp.file("tri.obj") + "' > '" + info + "' 2>&1").c_str()), 0)
        << Read_File(info);
    const std::string listing = Read_File(info);
    EXPECT_EQ(Assimp_Count(listing, "Faces:"), 1) << listing;
    EXPECT_EQ(Assimp_Count(listing, "Vertices:"), 3) << listing;

    REQUIRE_PYTHON_MODULES({"tinyobjloader"}, "python3-tinyobjloader");
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("check.py"),
                           "import tinyobjloader, sys\n"
                           "r = tinyobjloader.ObjReader()\n"
                           "ok = r.ParseFromFile('" + tmp.file("tri.obj") + "')\n"
                           "print(r.Warning(), r.Error())\n"
                           "shapes = r.GetShapes()\n"
                           "faces = [n for s in shapes for n in s.mesh.num_face_vertices]\n"
                           "print('faces', faces, 'materials', [m.name for m in r.GetMaterials()])\n"
                           "sys.exit(0 if ok else 1)\n",
                           out))
        << out;
    EXPECT_NE(out.find("faces [3] materials ['White']"), std::string::npos) << out;
}

TEST_F(DrawOBJ, TransparentColourHasOneMaterial)
{
    TDrawOBJ d(1);
    d.Color4f(1, 0.5f, 0, 0.25f, 0);
    d.Color4f(1, 0.5f, 0, 0.25f, 0);
    const auto& mtl = d.Mtl_Lines();
    EXPECT_EQ(Count(mtl, "newmtl ColorR100G50B0A25"), 1);
    EXPECT_EQ(Count(mtl, "Tr 0.25"), 1);
    EXPECT_EQ(Count(mtl, "Kd 1.00 0.50 0.00"), 1);
    EXPECT_EQ(d.Obj_Lines(), (std::vector<std::string>{"usemtl White", "usemtl ColorR100G50B0A25", "usemtl White",
                                                        "usemtl ColorR100G50B0A25"}));

    // Its vertices carry no colour of their own.
    d.GBegin(Gl_Mode::Lines);
    d.Vertex3d(0, 0, 0);
    d.Vertex3d(1, 0, 0);
    d.GEnd();
    EXPECT_EQ(d.Obj_Lines()[4], "v 0.000000000 0.000000000 0.000000000 1 1 1");
}

TEST_F(DrawOBJ, LineElementsAddressTheirVertices)
{
    const struct {
        std::uint32_t Mode;
        int N;
        std::vector<std::string> Elements;
    } cases[] = {
        {Gl_Mode::LineLoop, 4, {"l -4 -3", "l -3 -2", "l -2 -1", "l -1 -4"}},
        {Gl_Mode::Lines, 5, {"l -5 -4", "l -3 -2"}},
        {Gl_Mode::LineStrip, 3, {"l -2 -3", "l -1 -2"}},
        {Gl_Mode::TriangleStrip, 5, {"f -3 -2 -1", "f -3 -2 -1", "f -3 -2 -1"}},
        {Gl_Mode::TriangleFan, 5, {"f -3 -2 -1", "f -3 -2 -1", "f -3 -2 -1"}},
        {Gl_Mode::Quads, 4, {"f -4//-4 -3//-3 -2//-2 -1//-1"}},
        {Gl_Mode::Points, 3, {}},
        {Gl_Mode::QuadStrip, 4, {}},
    };
    for (const auto& c : cases) {
        TDrawOBJ d(1);
        d.GBegin(c.Mode);
        for (int i = 0; i < c.N; ++i) d.Vertex3d(i, i % 2, 0);
        d.GEnd();
        std::vector<std::string> elements = Starting(d.Obj_Lines(), "l ");
        for (const std::string& f : Starting(d.Obj_Lines(), "f ")) elements.push_back(f);
        EXPECT_EQ(elements, c.Elements) << "mode " << c.Mode;
        const int expected_v = c.Mode == Gl_Mode::TriangleStrip || c.Mode == Gl_Mode::TriangleFan ? 9
                               : c.Elements.empty()                                              ? 0
                                                                                                 : c.N;
        EXPECT_EQ(static_cast<int>(Starting(d.Obj_Lines(), "v ").size()), expected_v) << "mode " << c.Mode;
    }
}

TEST_F(DrawOBJ, AxesAndCoordinates)
{
    // Scene point (east 3, up 2, north 5) with the scene corner at (-10, -20, -1) added.
    const struct {
        TObjAxisOrientation Axes;
        bool Real;
        std::vector<double> Expected;
    } cases[] = {
        {oaZUp, false, {3 - 10, 5 - 20, (2 - 1) * 2}},
        {oaYUp, false, {3 - 10, (2 - 1) * 2, (120 - 20) - (5 - 20)}},
        {oaZUp, true, {3, 5, (2 - 1) * 2 + 1}},
        {oaYUp, true, {3, (2 - 1) * 2 + 1, 120 + 20 - 5}},
    };
    for (const auto& c : cases) {
        TDrawOBJ d(2);
        d.WorldDim = {120, 20, 50, 10, 1, 9, 2};
        d.XYZOffset = {-10, -20, -1};
        d.AxisOrientation = c.Axes;
        d.UseRealWorldCoords = c.Real;
        d.GBegin(Gl_Mode::Lines);
        d.Vertex3d(3, 2, 5);
        d.Vertex3d(3, 2, 5);
        if (c.Real) d.XYZOffset = {-10, -20, -1};
        d.GEnd();
        const auto v = Starting(d.Obj_Lines(), "v ");
        ASSERT_EQ(v.size(), 2u);
        const std::vector<double> got = Coords(v[0]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], c.Expected[k], 1e-9) << (c.Axes == oaZUp ? "Z up" : "Y up")
                                                     << (c.Real ? ", real" : ", relative") << " axis " << k;
    }
}

TEST_F(DrawOBJ, SaveToFileNames)
{
    const struct {
        std::string Name;
        bool Zip;
        std::vector<std::string> Files;
    } cases[] = {
        {"site.Obj.Zip", true, {"site.Obj.Zip"}},
        {"site.Obj", true, {"site.obj.zip"}},
        {"site.Obj.Zip", false, {"site.Obj", "site.mtl"}},
        {"site.dat", false, {"site.mtl", "site.obj"}},
    };
    for (const auto& c : cases) {
        TempFolder out;
        TDrawOBJ d(1);
        Red_Triangle(d);
        EXPECT_TRUE(d.SaveToFile(out.file(c.Name), c.Zip)) << c.Name;
        std::vector<std::string> names = out.names();
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.Files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.Name << (c.Zip ? " zipped" : "");
    }

    TempFolder out;
    TDrawOBJ d(1);
    Red_Triangle(d);
    EXPECT_FALSE(d.SaveToFile(out.file("no/folder/site.obj"), false));
    EXPECT_TRUE(Said("Warning: ")) << Devavu->Memo_Text();
    EXPECT_TRUE(out.names().empty());
}

TEST_F(DrawOBJ, ZipHoldsEveryFileAndAFailedZipKeepsThem)
{
    std::ofstream(tmp.file("rock.png")) << "not really a picture";
    TDrawOBJ d(1);
    d.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, tmp.file("rock.png"));
    EXPECT_EQ(d.PngCount(), 1);
    EXPECT_EQ(Count(d.Mtl_Lines(), "map_Kd rock.png"), 1);
    Red_Triangle(d);
    const std::string outDir = tmp.file("out/");
    std::filesystem::create_directory(outDir);
    ASSERT_TRUE(d.SaveToFile(outDir + "site.Obj.Zip", true));

    REQUIRE_TOOL("unzip");
    const std::string list = tmp.file("list.txt");
    EXPECT_EQ(std::system(("unzip -t '" + outDir + "site.Obj.Zip' > '" + list + "' 2>&1").c_str()), 0);
    const std::string listing = Read_File(list);
    for (const char* entry : {"site.Obj", "site.mtl", "rock.png"})
        EXPECT_NE(listing.find(std::string("testing: ") + entry), std::string::npos) << listing;

    // An archive that cannot replace what stands at its name (a folder) fails; the OBJ and MTL stay.
    std::filesystem::create_directory(outDir + "blocked.Obj.Zip");
    EXPECT_FALSE(d.SaveToFile(outDir + "blocked.Obj.Zip", true));
    EXPECT_TRUE(Said("Warning: Could not create the Wavefront Obj zip file \"" + outDir + "blocked.Obj.Zip\": "))
        << Devavu->Memo_Text();
    EXPECT_TRUE(std::filesystem::exists(outDir + "blocked.Obj"));
    EXPECT_TRUE(std::filesystem::exists(outDir + "blocked.mtl"));
}

TEST_F(DrawOBJ, WithoutZipTexturesLieBesideTheObj)
{
    std::ofstream(tmp.file("rock.png")) << "picture";
    TDrawOBJ d(1);
    d.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, tmp.file("rock.png"));
    d.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, tmp.file("missing.png"));
    EXPECT_TRUE(Said("ERROR: Unable to find the image [" + tmp.file("missing.png") + "]."));
    const std::string outDir = tmp.file("out/");
    std::filesystem::create_directory(outDir);
    ASSERT_TRUE(d.SaveToFile(outDir + "site.obj", false));
    EXPECT_EQ(Read_File(outDir + "rock.png"), "picture");
}

TEST_F(DrawOBJ, TextIsTracedAroundItsAnchor)
{
    TDrawOBJ d(1);
    d.WorldDim = {100, 0, 100, 0, 0, 100, 1};
    d.TextScaler = 1;
    d.AxisOrientation = oaZUp;
    const double width = d.TextWidth("Well", "Arial", 10);
    ASSERT_GT(width, 0);
    const double height = d.DrawText("Well", 50, 5, 7, "Arial", 10, {0, 0, 1, 1}, 1);
    EXPECT_GT(height, 0);
    EXPECT_EQ(d.Obj_Lines().front(), "o Well");
    double lo = 1e300, hi = -1e300;
    for (const std::string& v : Starting(d.Obj_Lines(), "v ")) {
        const std::vector<double> c = Coords(v);
        lo = std::min(lo, c[0]);
        hi = std::max(hi, c[0]);
        EXPECT_NEAR(c[1], 7, 1e-9);
        EXPECT_NE(v.find(" 0.00 0.00 1.00"), std::string::npos) << v;
    }
    EXPECT_NEAR(hi, 50 + width / 2, 1e-6);
    EXPECT_LT(std::fabs((50 - lo) - (hi - 50)), 0.1 * width) << "not centred: " << lo << " .. " << hi;
    EXPECT_FALSE(Starting(d.Obj_Lines(), "l ").empty());

    TDrawOBJ empty(1);
    empty.TextScaler = 1;
    empty.DrawText("", 0, 0, 0, "Arial", 10, {0, 0, 0, 1}, 0);
    EXPECT_EQ(empty.Obj_Lines(), std::vector<std::string>{"o "});
}

TEST_F(DrawOBJ, OneEntryColourLegendIsOneClosedBox)
{
    TDrawOBJ d(1);
    d.WorldDim = {100, 0, 100, 0, 0, 100, 1};
    d.TextScaler = 1;
    Rectangle_Type r;
    r.Create(110, 70, 130, 30);
    d.AddColorLegend("Grade", {{0x0000FF, "10"}}, r, 0, 1, loRight, false, true);
    const auto& l = d.Obj_Lines();
    EXPECT_EQ(Count(l, "o Top"), 1);
    EXPECT_EQ(Count(l, "o Base"), 1);
    EXPECT_EQ(Count(l, "o Start Sides"), 1);
    EXPECT_EQ(Count(l, "f -1//-1 -2//-1 -3//-1 -4//-1"), 6);
    EXPECT_EQ(Count(l, "o Grade"), 1);
    EXPECT_EQ(Count(l, "o 10"), 1);

    TDrawOBJ none(1);
    none.AddColorLegend("Grade", {}, r, 0, 1, loRight, false, true);
    EXPECT_TRUE(none.Obj_Lines().empty());
}

// Every element of a scene of every primitive names lines that exist: an outside reader loads it.
TEST_F(DrawOBJ, EveryPrimitiveLoadsInAnOutsideReader)
{
    TDrawOBJ d(1);
    d.WorldDim = {100, 0, 100, 0, 0, 100, 1};
    d.TextScaler = 1;
    Red_Triangle(d);
    for (std::uint32_t mode = Gl_Mode::Points; mode <= Gl_Mode::Polygon; ++mode) {
        d.GBegin(mode);
        for (int i = 0; i < 6; ++i) d.Vertex3d(i, i % 2, i / 2);
        d.GEnd();
    }
    d.DrawText("A", 0, 0, 0, "Arial", 10, {0, 0, 0, 1}, 0);
    Rectangle_Type r;
    r.Create(110, 70, 130, 30);
    d.AddPatLegend("Rocks", {{0x00FF00, "Sand"}, {0x0000FF, "Clay"}}, r, 0, 1, loLeft);
    ASSERT_TRUE(d.SaveToFile(tmp.file("all.obj"), false));

    REQUIRE_PYTHON_MODULES({"tinyobjloader"}, "python3-tinyobjloader");
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("check.py"),
                           "import tinyobjloader, sys\n"
                           "r = tinyobjloader.ObjReader()\n"
                           "ok = r.ParseFromFile('" + tmp.file("all.obj") + "')\n"
                           "a = r.GetAttrib()\n"
                           "nv, nn = len(a.vertices) // 3, len(a.normals) // 3\n"
                           "bad = [i for s in r.GetShapes() for i in s.mesh.indices\n"
                           "       if not (0 <= i.vertex_index < nv) or i.normal_index >= nn]\n"
                           "print(r.Warning(), r.Error(), 'bad', len(bad))\n"
                           "sys.exit(0 if ok and not bad else 1)\n",
                           out))
        << out;
}

}  // namespace
