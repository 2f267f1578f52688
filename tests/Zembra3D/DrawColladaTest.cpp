// The Collada back-end: primitives to triangles, the vertex transforms, colours entering the
// shared texture, textured polygons and the models handed over.

#include "Zembra3D/DrawCollada.h"

#include "Zembra3D/Raster32.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Vertex i is at (i, 0, 0) in scene axes, so a stored corner's X names its vertex.
void Draw(TDrawCollada& d, std::uint32_t mode, int n)
{
    d.GBegin(mode);
    for (int i = 0; i < n; ++i) d.Vertex3d(i, 0, 0);
    d.GEnd();
}

std::vector<int> Corners(const TOPointList& points)
{
    std::vector<int> out;
    for (const TOPoint& p : points) out.push_back(static_cast<int>(p.xyz.X));
    return out;
}

}  // namespace

TEST(Draw_Collada, PrimitivesBecomeTriangles)
{
    struct TCase {
        std::uint32_t mode;
        int n;
        std::vector<int> corners;
    } cases[] = {
        {Gl_Mode::TriangleStrip, 3, {0, 1, 2}},
        {Gl_Mode::TriangleStrip, 4, {0, 1, 2, 2, 1, 3}},
        {Gl_Mode::TriangleStrip, 5, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
        {Gl_Mode::Quads, 4, {0, 1, 2, 2, 3, 0}},
        {Gl_Mode::Quads, 7, {0, 1, 2, 2, 3, 0}},
        {Gl_Mode::TriangleFan, 5, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {Gl_Mode::Triangles, 6, {0, 1, 2, 3, 4, 5}},
        {Gl_Mode::Polygon, 4, {}},
        {Gl_Mode::Lines, 4, {}},
        {Gl_Mode::LineStrip, 4, {}},
        {Gl_Mode::Points, 3, {}},
        {Gl_Mode::QuadStrip, 4, {}},
    };
    for (const TCase& c : cases) {
        TdaeColors colors;
        TDrawCollada d(&colors, {0, 0, 0}, 0, false, 1);
        Draw(d, c.mode, c.n);
        EXPECT_EQ(Corners(d.Collected_Points()), c.corners) << "mode " << c.mode << ", " << c.n << " vertices";
    }
}

TEST(Draw_Collada, VertexTransformsNormalsAndTextureCoordinates)
{
    TdaeColors colors;
    TDrawCollada plain(&colors, {1, 2, 3}, 0, false, 1);
    TDrawCollada kmz(&colors, {1, 2, 100}, 4, true, 2);
    for (TDrawCollada* d : {&plain, &kmz}) {
        d->GBegin(Gl_Mode::Triangles);
        d->Vertex3d(10, 5, 20);
        float f[3] = {10, 5, 20};
        d->Vertex3fv(f);
        double v[3] = {10, 5, 20};
        d->Vertex3dv(v);
        d->GEnd();
    }
    for (const TOPoint& p : plain.Collected_Points()) {
        EXPECT_EQ(p.xyz.X, 9);
        EXPECT_EQ(p.xyz.Y, 18);
        EXPECT_EQ(p.xyz.Z, 2);
    }
    for (const TOPoint& p : kmz.Collected_Points()) {
        EXPECT_EQ(p.xyz.X, 10);
        EXPECT_EQ(p.xyz.Y, 20);
        EXPECT_EQ(p.xyz.Z, 102);
    }
    EXPECT_EQ(kmz.Collected_Points().size(), 3u);

    plain.Normal3f(0, 1, 0);
    EXPECT_EQ(plain.Current_Normal().X, 0);
    EXPECT_EQ(plain.Current_Normal().Y, -1);
    EXPECT_EQ(plain.Current_Normal().Z, 0);
    plain.TexCoord2d(0.25, 0.25);
    ASSERT_EQ(plain.Pending_STCoords().size(), 1u);
    EXPECT_EQ(plain.Pending_STCoords()[0].S, 0.25);
    EXPECT_EQ(plain.Pending_STCoords()[0].T, 0.75);
}

TEST(Draw_Collada, ColoursEnterTheTextureAndTheModelKeepsThem)
{
    TdaeColors colors;
    TDrawCollada d(&colors, {0, 0, 0}, 0, false, 1);
    EXPECT_EQ(d.SaveTodaeModel(0, "empty", &colors), nullptr);
    d.Color4f(1, 0, 0, 0.5f, 0);
    Draw(d, Gl_Mode::Triangles, 3);
    d.Color3f(0, 1, 0, 0);
    d.Normal3d(0, 0, 1);
    Draw(d, Gl_Mode::Triangles, 3);
    d.Color3f(0, 1, 0, 0);
    EXPECT_EQ(colors.Count(), 3);
    const auto png = colors.CreateTexture();
    EXPECT_GT(png->Size(), 0);

    auto model = d.SaveTodaeModel(4, "Surface", &colors);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->id, "Tri-Surface-4");
    // The first collected point gives the model's opacity.
    EXPECT_FLOAT_EQ(model->Transparency(), 0.5f);
    auto* g = dynamic_cast<TdaeTriangleGroup*>(model.get());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Items.size(), 2u);
    EXPECT_EQ(g->Items[0].color.Red, 1);
    EXPECT_EQ(g->Items[1].color.Green, 1);
    EXPECT_EQ(g->Items[1].Normal.Z, -1);
    EXPECT_EQ(g->Items[1].v2.X, 1);
    EXPECT_EQ(d.SaveTodaeModel(5, "Surface", &colors), nullptr);
}

TEST(Draw_Collada, TexturedPolygonsAndStripsMakeARasterModel)
{
    TempFolder tmp;
    const std::string image = tmp.file("drape.png");
    std::ofstream(image) << "x";
    TdaeColors colors;
    TDrawCollada d(&colors, {0, 0, 0}, 0, false, 1);
    d.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, image);
    // A polygon whose coordinate count differs from its vertex count adds nothing.
    d.TexCoord2d(0, 0);
    Draw(d, Gl_Mode::Polygon, 4);
    EXPECT_TRUE(d.Collected_STPoints().empty());
    EXPECT_TRUE(d.Pending_STCoords().empty());
    d.GBegin(Gl_Mode::Polygon);
    for (int i = 0; i < 4; ++i) {
        d.TexCoord2d(i / 4.0, 0);
        d.Vertex3d(i, 0, 0);
    }
    d.GEnd();
    d.GBegin(Gl_Mode::TriangleStrip);
    for (int i = 0; i < 3; ++i) {
        d.TexCoord2d(0.5, i / 2.0);
        d.Vertex3d(i, 0, 7);
    }
    d.GEnd();
    ASSERT_EQ(d.Collected_STPoints().size(), 9u);
    std::vector<int> corners;
    for (const TSTPoint& p : d.Collected_STPoints()) corners.push_back(static_cast<int>(p.xyz.X));
    EXPECT_EQ(corners, (std::vector<int>{0, 1, 2, 2, 0, 3, 0, 1, 2}));
    EXPECT_EQ(d.Collected_STPoints()[5].S, 0.75);

    auto model = d.SaveTodaeModel(1, "Drape", &colors);
    auto* r = dynamic_cast<TdaeTriangleRasterGroup*>(model.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, "TriR-Drape-1");
    EXPECT_EQ(r->RasterPath, image);
    EXPECT_EQ(r->Transparency(), 1);
    ASSERT_EQ(r->Items.size(), 3u);
    EXPECT_EQ(r->Items[2].T3, 0);
    EXPECT_EQ(r->Items[2].T1, 1);
    EXPECT_EQ(d.SaveTodaeModel(2, "Drape", &colors), nullptr);

    // A missing image leaves the texture out of force: textured polygons add nothing.
    TDrawCollada m(&colors, {0, 0, 0}, 0, false, 1);
    m.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, tmp.file("missing.png"));
    m.GBegin(Gl_Mode::Polygon);
    for (int i = 0; i < 4; ++i) {
        m.TexCoord2d(0, 0);
        m.Vertex3d(i, 0, 0);
    }
    m.GEnd();
    EXPECT_EQ(m.SaveTodaeModel(0, "x", &colors), nullptr);
}

TEST(Draw_Collada, ARasterIsWrittenAsATemporaryPng)
{
    TdaeColors colors;
    TDrawCollada d(&colors, {0, 0, 0}, 0, false, 1);
    TRaster32 raster;
    raster.Width = 2;
    raster.Height = 1;
    raster.Bits = {0xFF0000FFu, 0xFF00FF00u};
    d.TexImage2D(0, 0, 0, 0, 0, 0, 0, 0, nullptr, &raster);
    const std::string path = d.GetRasterPath();
    EXPECT_NE(path.find("ge_temp"), std::string::npos);
    EXPECT_EQ(path.substr(path.size() - 4), ".png");
    EXPECT_TRUE(std::ifstream(path).good());
    std::remove(path.c_str());
}
