// The draped image grid: the texture mapping of the nodes with and without the drape
// rectangle, the textured cells with null and cut-out corners, the blue points of fast drawing
// and of a missing image, the report, and the element read and written back unchanged from a
// writer-built scene (checked by xmllint), with a grid whose data do not match its header
// refused.

#include "Zembra3D/Zb3D_Drape_Grid.h"

#include "Zembra3D/GL_Capabilities.h"

#include "gridding/VN_Grid.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TTex_Draw : public TRecording_Draw {
public:
    void TexCoord2d(double s, double t) override { Tex.push_back({s, t}); }
    void TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t w, std::int32_t h, std::int32_t,
                    std::uint32_t, std::uint32_t, const void*, const TRaster32*) override
    {
        Uploads.push_back(w * 10000 + h);
    }
    void Color4f(float r, float g, float b, float a, double v) override
    {
        Last_Color = {r, g, b};
        TRecording_Draw::Color4f(r, g, b, a, v);
    }
    std::vector<std::pair<double, double>> Tex;
    std::vector<int> Uploads;
    TVector3 Last_Color{};
};

TEST(Drape_Grid, NodesMapToTheImageOverTheGridOrItsRectangle)
{
    struct Case {
        const char* what;
        bool to_rect;
        Rectangle_Type rect;
        int i0, i1, j0, j1;
        double s_first, s_last, t_first, t_last, ds, dt;
    };
    // An 11 x 11 grid from (0, 0) with spacing 1.
    const std::vector<Case> cases = {
        {"no rectangle", false, {}, 0, 11, 0, 11, 0, 1, 1, 0, 0.1, 0.1},
        {"the grid's own extent", true, {{0, 0, 10, 10}}, 0, 11, 0, 11, 0, 1, 1, 0, 0.1, 0.1},
        {"larger on every side", true, {{-5, -5, 15, 15}}, 0, 11, 0, 11, 0.25, 0.75, 0.75, 0.25, 0.5 / 10.25,
         0.5 / 10.75},
        {"inside the grid", true, {{2, 3, 6.5, 8}}, 2, 7, 3, 9, 0, 1, 1, 0, 1.0 / 4, 1.0 / 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TDrape_Map m = Drape_Texture_Map(11, 11, 0, 0, 10, 10, 1, 1, k.to_rect, k.rect);
        EXPECT_EQ((std::vector<int>{m.I0, m.I1, m.J0, m.J1}), (std::vector<int>{k.i0, k.i1, k.j0, k.j1}));
        EXPECT_DOUBLE_EQ(m.S_First, k.s_first);
        EXPECT_DOUBLE_EQ(m.S_Last, k.s_last);
        EXPECT_DOUBLE_EQ(m.T_First, k.t_first);
        EXPECT_DOUBLE_EQ(m.T_Last, k.t_last);
        EXPECT_DOUBLE_EQ(m.DS, k.ds);
        EXPECT_DOUBLE_EQ(m.DT, k.dt);
    }
    const TDrape_Map m = Drape_Texture_Map(11, 11, 0, 0, 10, 10, 1, 1, false, {});
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(m.S(k), 0.1 * k, 1e-12);
        EXPECT_NEAR(m.T(k), 1 - 0.1 * k, 1e-12) << "t falls from south to north";
    }
    // 6.5 lies halfway: the nearest whole number is the even one.
    EXPECT_EQ(Drape_Texture_Map(11, 11, 0, 0, 10, 10, 1, 1, true, {{0, 0, 6.5, 10}}).I1, 7);
    EXPECT_EQ(Drape_Texture_Map(11, 11, 0, 0, 10, 10, 1, 1, true, {{0, 0, 7.5, 10}}).I1, 9);
}

class Drape_Cells : public ::testing::Test {
protected:
    // 3 x 2 nodes from (100, 200), spacing 10; node values 1 .. 6; a 2 x 2 white raster.
    void SetUp() override
    {
        g.XMin = 100, g.YMin = 200, g.XSpacing = g.YSpacing = 10;
        g.XNodes = 3, g.YNodes = 2;
        g.XMax = 120, g.YMax = 210;
        g.Model = {1, 2, 3, 4, 5, 6};
        g.Colors.SetSize(3, 2, 1);
        g.ModelLoaded = true;
        g.BmpData.Width = g.BmpData.Height = 2;
        g.BmpData.Bits.assign(4, 0xFFFFFFFF);
        g.ModelName = "/data/Terrain.VnGrd";
    }
    std::vector<std::size_t> Polygon_Sizes(bool fast = false)
    {
        TTex_Draw d;
        g.Draw(&d, fast, dmObj);
        std::vector<std::size_t> out;
        for (const auto& p : d.Primitives) out.push_back(p.Vertices.size());
        return out;
    }
    T3DDrapeGrid g{tdDrapeGrid, "Photo", nullptr};
};

TEST_F(Drape_Cells, CellsNeedThreeUsableCornersAndCarryTheirTextureCoordinates)
{
    TTex_Draw d;
    g.Draw(&d, false, dmObj);
    ASSERT_EQ(d.Primitives.size(), 2u);
    EXPECT_EQ(d.Uploads, (std::vector<int>{20002}));
    const auto& first = d.Primitives[0];
    EXPECT_EQ(first.Mode, Gl_Mode::Polygon);
    ASSERT_EQ(first.Vertices.size(), 4u);
    // Corners (0,0), (1,0), (1,1), (0,1) at (x, value, y).
    EXPECT_EQ(first.Vertices[0].X, 100);
    EXPECT_EQ(first.Vertices[0].Y, 1);
    EXPECT_EQ(first.Vertices[0].Z, 200);
    EXPECT_EQ(first.Vertices[2].Y, 4) << "node (1, 1)";
    ASSERT_GE(d.Tex.size(), 4u);
    EXPECT_EQ(d.Tex[0], (std::pair<double, double>{0, 1}));
    EXPECT_EQ(d.Tex[1], (std::pair<double, double>{0.5, 1}));
    EXPECT_EQ(d.Tex[2], (std::pair<double, double>{0.5, 0}));
    EXPECT_DOUBLE_EQ(g.BmpData.TextCoordW, 1);

    g.Model[0] = -1e27;
    EXPECT_EQ(Polygon_Sizes(), (std::vector<std::size_t>{3, 4})) << "one null corner: a triangle";
    g.Model[1] = -9.999995e26;
    EXPECT_EQ(Polygon_Sizes(), (std::vector<std::size_t>{4})) << "two null corners: nothing";
    g.Model = {1, 2, 3, 4, 5, 6};
    // Quadrant 3 cuts x 1 .. 2 (exclusive) and y 0 .. 1 (exclusive at 0): the node (1, 1).
    ASSERT_TRUE(g.AddCutout(TCutout{3, 0, 1, 2, 0, 1, 0, 1}));
    EXPECT_EQ(Polygon_Sizes(), (std::vector<std::size_t>{3, 3})) << "a cut-out node counts as null";
}

TEST_F(Drape_Cells, FastDrawingAndAMissingImageShowEveryNodeAsABluePoint)
{
    g.Model[2] = -1e27;
    for (int k = 0; k < 2; ++k) {
        const bool fast = k == 0;
        g.MissingFile = !fast;
        TTex_Draw d;
        g.Draw(&d, fast, dmObj);
        ASSERT_EQ(d.Primitives.size(), 1u);
        EXPECT_EQ(d.Primitives[0].Mode, Gl_Mode::Points);
        EXPECT_EQ(d.Primitives[0].Vertices.size(), 6u) << "no null test on this path";
        EXPECT_EQ(d.Last_Color.Z, 1);
        EXPECT_EQ(d.Last_Color.X + d.Last_Color.Y, 0);
        EXPECT_TRUE(d.Uploads.empty());
        EXPECT_NE(std::find(d.Calls.begin(), d.Calls.end(), "SetObjName Terrain"), d.Calls.end());
    }
}

TEST_F(Drape_Cells, TheReportEndsWithTheImageName)
{
    g.BitmapName = "/photos/aerial.png";
    g.Abs_GMin = 1, g.Abs_GMax = 6;
    std::vector<std::string> lines;
    g.PrepareReport(lines, 1);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "Image = aerial.png");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Minimum Z = ", 0) == 0; }), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Maximum Z = ", 0) == 0; }), 1);
}

class Drape_Scene : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        GL_Capabilities().Max_Texture_Size = 256;
    }
    void TearDown() override
    {
        GL_Capabilities() = {};
        Scene_Writer_Env::TearDown();
    }
};

TEST_F(Drape_Scene, AWriterBuiltDrapeReadsAndWritesBackUnchanged)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(0xFF336699);
    img.setPixel(0, 0, 0xFFFFFFFF);
    const std::string pic = tmp.dir() + "photo.png";
    ASSERT_TRUE(img.save(QString::fromStdString(pic)));
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid.Save_Node(i, j, i + j);
    const std::string grid_file = tmp.dir() + "terrain.VnGrd";
    ASSERT_TRUE(grid.Save(grid_file, false));
    Zb3D_Object w(tmp.dir() + "s.Vn3D", true, 0);
    ASSERT_TRUE(w.drape(w.DataNode, pic, "Photo", grid_file, 1.5,
                        {.Dimensioning_Method = 2,
                         .Manual_X_Min = -1,
                         .Manual_Y_Min = -1,
                         .Manual_X_Max = 3,
                         .Manual_Y_Max = 3,
                         .Transparent = true,
                         .Transparent_Color = 0xFFFFFF,
                         .Opacity = 80}));
    std::ostringstream s;
    w.DataNode->Node.print(s, "", pugi::format_raw);
    TFragment first(s.str());
    ASSERT_EQ(first.tree.Roots().size(), 1u);
    auto* item = dynamic_cast<T3DDrapeGrid*>(first.Item(0));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->EmbeddedImage);
    ASSERT_EQ(item->BmpData.Width, 4);
    EXPECT_TRUE(item->DrapeToRect);
    EXPECT_EQ(item->DrapeRect.X_Min, -1);
    EXPECT_EQ(item->Color, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(item->ZOffset(), 1.5);
    EXPECT_EQ(item->BmpData.Bits[0] >> 24, 0u) << "the mask colour's pixel is transparent";
    EXPECT_EQ(first.dim.Up, 4) << "the grid's values, without the offset";
    const std::string written = first.Written();
    TFragment second(written);
    EXPECT_EQ(second.Written(), written) << "write, read, write unchanged";
    pugi::xml_document d;
    d.load_string(written.c_str());
    pugi::xml_node e = d.first_child().child("IMAGE_DRAPE");
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "X_OFFSET", "Y_OFFSET", "OFFSET", "BITMAP_NAME", "PNG",
                                                    "GRID", "TRANSPARENCY", "MASK_COLOR", "TOLERANCE", "DRAPE2RECT",
                                                    "DRAPE_RECT"}));
    EXPECT_STREQ(e.child("DRAPE_RECT").attribute("y_max").value(), "3.000000000");
    if (!Have_Xmllint()) return;
    const std::string file = tmp.dir() + "round.Vn3D";
    std::ofstream(file) << written;
    EXPECT_TRUE(Xmllint_Ok(file));
}

TEST_F(Drape_Scene, AnEmbeddedGridWhoseDataDoNotMatchItsHeaderIsRefused)
{
    // Two doubles of data for a header of 1000 x 1000 nodes.
    const std::string grid = "<GRID Embedded=\"true\"><X>0</X><Y>0</Y><X_NODES>1000</X_NODES><Y_NODES>1000</Y_NODES>"
                             "<X_SPACING>1</X_SPACING><Y_SPACING>1</Y_SPACING><DATA Encoded=\"Base64\">"
                             "AAAAAAAA8D8AAAAAAAAAQA==</DATA></GRID>";
    EXPECT_THROW(TFragment("<G><IMAGE_DRAPE Enabled=\"true\"><NAME>P</NAME>" + grid +
                           "<DRAPE2RECT>false</DRAPE2RECT></IMAGE_DRAPE></G>"),
                 Exception);
    EXPECT_THROW(TFragment("<G><IMAGE_DRAPE Enabled=\"true\"><NAME>P</NAME><DRAPE_RECT x_min=\"a\" x_max=\"1\" "
                           "y_min=\"0\" y_max=\"1\"/></IMAGE_DRAPE></G>"),
                 EConvertError)
        << "a rectangle that is not a number";
}

}  // namespace
