// The Collada models: the colour list and its texture, chunked meshes, the mesh texts and the
// whole document, checked by xmllint and python3-collada against the COLLADA 1.4.1 schema.

#include "Zembra3D/Collada_Model.h"

#include "platform/MemoryStream.h"
#include "tests/Zembra3D/Dae_Check.h"
#include "tests/core/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Gives a right triangle with legs of length 1 in the plane z = 0, its right angle at (x, 0, 0)
// and its normal along +z; moving x keeps two such triangles apart.
TdaeTriangle Tri(float x, const T3DColor& c)
{
    return TdaeTriangle{{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}, {0, 0, 1}, c};
}

std::string Save_Text(const pugi::xml_document& doc)
{
    std::ostringstream s;
    doc.save(s, "  ");
    return s.str();
}

pugi::xml_node Mesh(const pugi::xml_document& doc) { return doc.child("COLLADA").child("library_geometries").child("geometry").child("mesh"); }

// Gives a null node when no source has that id. pugixml lets child, attribute and text be called
// on a null node, so a chain built on it reads as empty instead of crashing, and empty() on the
// result tells whether the source was written.
pugi::xml_node Source(pugi::xml_node mesh, const char* id) { return mesh.find_child_by_attribute("source", "id", id); }

}  // namespace

// A new list already holds black at index 0. The texture is a strip with one pixel for each entry,
// and s points at the middle of the pixel: (index + 0.5) / count, so 0.5 for the single black one.
TEST(Collada_Colors, DuplicatesShareOneIndexAndTheTextureIsOnePixelEach)
{
    TdaeColors colors;
    ASSERT_EQ(colors.Count(), 1);
    // Both start at values other than the expected ones, so the call has to set s and t for the
    // test to pass.
    double s = 0, t = 1;
    colors.CalculateSTCoords(colors.IndexOf(0.0f, 0.0f, 0.0f), s, t);
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(t, 0);

    // Add returns the index at which the colour can be found: a new one for a first appearance,
    // the existing one for a repeat. The triangles' texture coordinates depend on these indexes
    // staying put.
    EXPECT_EQ(colors.Add(std::make_unique<TdaeColor>(1.0f, 0.0f, 0.0f)), 1);
    // Alpha is not compared.
    EXPECT_EQ(colors.Add(std::make_unique<TdaeColor>(T3DColor{1, 0, 0, 0.5f})), 1);
    EXPECT_EQ(colors.Add(std::make_unique<TdaeColor>(0.0f, 0.5f, 1.0f)), 2);
    EXPECT_EQ(colors.Count(), 3);
    EXPECT_EQ(colors.IndexOf(T3DColor{0, 0.5f, 1, 1}), 2);
    EXPECT_EQ(colors.IndexOf(0.25f, 0.0f, 0.0f), -1);
    // 0.5 x 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(colors.GetItem(2).AsColor(), 0xFF8000);

    const auto png = colors.CreateTexture();
    QImage image;
    ASSERT_TRUE(image.loadFromData(png->Memory(), static_cast<int>(png->Size()), "PNG"));
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 1);
    EXPECT_FALSE(image.hasAlphaChannel());
    // pixel() returns the alpha in the top byte, 0xFF for an opaque image, so the mask leaves just
    // the colour.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);
    // QImage keeps red in the high byte while AsColor keeps it in the low one, so the colour that
    // read 0xFF8000 above is 0x0080FF here.
    EXPECT_EQ(image.pixel(2, 0) & 0xFFFFFF, 0x0080FFu);

    // The inner handler checks the message and throws again, so EXPECT_THROW still sees the
    // exception; a call that throws nothing fails here.
    EXPECT_THROW(
        {
            try {
                colors.CreateTextureFile("/nonexistent-folder/t.png");
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Unable to save Collada texture file: /nonexistent-folder/t.png");
                throw;
            }
        },
        std::exception);
}

TEST(Collada_Mesh, ChunksOfAtMostMaxTris)
{
    TdaeColors colors;
    struct TCase {
        int triangles;
        bool noMax;
        // 30000 triangles split into a full chunk of 21845 and the remaining 30000 - 21845 = 8155.
        // With noMax they stay in one chunk, and an empty group still yields one chunk of 0.
        std::vector<int> chunks;
    } cases[] = {{30000, false, {21845, 8155}}, {30000, true, {30000}}, {0, false, {0}}};
    for (const TCase& c : cases) {
        TdaeTriangleGroup g(3, "Surface", c.noMax);
        for (int i = 0; i < c.triangles; ++i) g.Items.push_back(Tri(0, {0, 0, 0, 1}));
        std::vector<int> written;
        std::vector<int> starts;
        // The group remembers where it stopped, so each WriteMesh continues with the next chunk,
        // and Done is asked after a write because an empty group must be written once too. The
        // limit of 5 ends the loop should Done never turn true.
        do {
            pugi::xml_document doc;
            pugi::xml_node mesh = doc.append_child("mesh");
            g.WriteMesh(mesh, colors, false);
            written.push_back(mesh.child("triangles").attribute("count").as_int());
            // After a write, start is the index of the first triangle of the chunk just written:
            // 0, then 21845.
            starts.push_back(g.start);
            // Every array's count agrees with the chunk.
            const int n = written.back();
            // A triangle has three corners of three coordinates, hence 9 values, but a single
            // colour and so one s, t pair, hence 2.
            EXPECT_EQ(Source(mesh, "mesh-geometry-position").child("float_array").attribute("count").as_int(), 9 * n);
            EXPECT_EQ(Source(mesh, "mesh-geometry-uv").child("float_array").attribute("count").as_int(), 2 * n);
        } while (!g.Done() && written.size() < 5);
        EXPECT_EQ(written, c.chunks) << c.triangles << (c.noMax ? " no max" : "");
        if (c.triangles == 30000 && !c.noMax) EXPECT_EQ(starts, (std::vector<int>{0, 21845}));
    }
}

TEST(Collada_Mesh, EmptyChunkWritesZeroCountsAndEmptyTexts)
{
    TdaeColors colors;
    TdaeTriangleGroup g(0, "x", false);
    pugi::xml_document doc;
    pugi::xml_node mesh = doc.append_child("mesh");
    g.WriteMesh(mesh, colors, true);
    EXPECT_TRUE(g.Done());
    for (const char* id : {"mesh-geometry-position", "mesh-geometry-normal", "mesh-geometry-uv"}) {
        pugi::xml_node a = Source(mesh, id).child("float_array");
        // Compared as text, because as_int would give 0 for a missing attribute as well.
        EXPECT_EQ(std::string(a.attribute("count").value()), "0") << id;
        EXPECT_EQ(std::string(a.text().get()), "") << id;
    }
    EXPECT_EQ(std::string(mesh.child("triangles").attribute("count").value()), "0");
}

// Corners are written last to first, so the triangle (0,0,0), (1,0,0), (0,1,0) gives "0 1 0", "1 0
// 0", "0 0 0". Each index line holds the corner's number and then its other indexes: a coloured
// triangle shares one texture index among its corners, a raster one has a pair for each corner,
// and a normal belongs to the whole triangle.
TEST(Collada_Mesh, CornerAndIndexLines)
{
    TdaeColors colors;
    colors.Add(std::make_unique<TdaeColor>(1.0f, 0.0f, 0.0f));
    const T3DColor red{1, 0, 0, 1};
    TdaeTriangleGroup g(0, "Surface", false);
    g.Items.push_back(TdaeTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, red});
    // Floats are written as doubles with up to 15 significant digits, so 0.1f shows its rounding
    // error, and very small or large values get an exponent without padding or plus sign.
    g.Items.push_back(TdaeTriangle{{0.1f, 1e-7f, 2e20f}, {1, 1, 1}, {2, 2, 2}, {0, -1, 0}, {0, 0, 0, 1}});
    TdaeTriangleRasterGroup r(0, "Drape", false);
    for (int i = 0; i < 2; ++i) r.Items.push_back(TdaeSTTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.1, 0.2, 0.3, 0.4, 0.5, 0.75});
    EXPECT_EQ(g.id, "Tri-Surface-0");
    EXPECT_EQ(r.id, "TriR-Drape-0");

    struct TCase {
        TdaeBase* model;
        bool normals;
        std::string p, positionsStart, uv, texInput;
    } cases[] = {
        {&g, false, "0 0\n1 0\n2 0\n3 1\n4 1\n5 1\n", "0 1 0\n1 0 0\n0 0 0\n2 2 2\n1 1 1\n0.100000001490116 1.0000000116861E-7 2.00000004008175E20\n",
         "0.75 0 0.25 0 ", "1 set=0"},
        {&g, true, "0  0  0\n1  0  0\n2  0  0\n3  1  1\n4  1  1\n5  1  1\n", "", "", "2 set=0"},
        {&r, false, "0 0\n1 1\n2 2\n3 3\n4 4\n5 5\n", "", "0.5 0.75 0.3 0.4 0.1 0.2 0.5 0.75 0.3 0.4 0.1 0.2 ", "1 set="},
        {&r, true, "0  0 0\n1  0 1\n2  0 2\n3  1 3\n4  1 4\n5  1 5\n", "", "", "2 set="},
    };
    for (const TCase& c : cases) {
        auto* chunk = dynamic_cast<TdaeChunked*>(c.model);
        // Each group is written twice, and a write goes on from Last; without the reset the second
        // one would begin after the final triangle.
        chunk->Last = 0;
        pugi::xml_document doc;
        pugi::xml_node mesh = doc.append_child("mesh");
        c.model->WriteMesh(mesh, colors, c.normals);
        pugi::xml_node tris = mesh.child("triangles");
        EXPECT_EQ(std::string(tris.child("p").text().get()), c.p) << c.model->id << " " << c.normals;
        if (!c.positionsStart.empty())
            EXPECT_EQ(std::string(Source(mesh, "mesh-geometry-position").child("float_array").text().get()), c.positionsStart);
        if (!c.uv.empty()) EXPECT_EQ(std::string(Source(mesh, "mesh-geometry-uv").child("float_array").text().get()), c.uv);
        // Normals take offset 1 and push the texture input from 1 to 2. The set attribute is "0"
        // for coloured triangles and reads as empty for raster ones.
        pugi::xml_node tex = tris.find_child_by_attribute("input", "semantic", "TEXCOORD");
        EXPECT_EQ(std::string(tex.attribute("offset").value()) + " set=" + tex.attribute("set").value(), c.texInput);
        EXPECT_EQ(!Source(mesh, "mesh-geometry-normal").empty(), c.normals);
        if (c.normals) {
            EXPECT_EQ(std::string(Source(mesh, "mesh-geometry-normal").child("float_array").text().get()),
                      c.model == &g ? "0 0 1 0 -1 0 " : "0 0 1 0 0 1 ");
            EXPECT_EQ(std::string(tris.find_child_by_attribute("input", "semantic", "NORMAL").attribute("offset").value()), "1");
        }
    }
}

TEST(Collada_Document, TransparencyUnitsAndSchema)
{
    REQUIRE_DAE_CHECKERS();
    TempFolder tmp;
    TdaeColors colors;
    // Black is there from the start and green is added, so both colours used by the surface
    // triangles have an index; IndexOf would give -1 for an unlisted one.
    colors.Add(std::make_unique<TdaeColor>(0.0f, 1.0f, 0.0f));
    struct TCase {
        double transparency;
        bool meters, normals, raster;
        const char* written;
    } cases[] = {{1, true, false, false, "0.0"}, {0.25, false, true, false, "0.75"}, {0.5, true, true, true, "0.5"}};
    std::vector<std::string> files;
    int i = 0;
    for (const TCase& c : cases) {
        std::unique_ptr<TdaeBase> model;
        if (c.raster) {
            auto r = std::make_unique<TdaeTriangleRasterGroup>(i, "Drape", false);
            r->Items.push_back(TdaeSTTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, 0, 1, 0, 0, 1});
            model = std::move(r);
        } else {
            auto g = std::make_unique<TdaeTriangleGroup>(i, "Surface", false);
            g->Items.push_back(Tri(0, {0, 1, 0, 1}));
            g->Items.push_back(Tri(5, {0, 0, 0, 1}));
            model = std::move(g);
        }
        model->SetTransparency(c.transparency);
        pugi::xml_document doc;
        bool done = false;
        Write_Dae_Document(doc, *model, colors, {"scene.kmz.png", c.meters, c.normals}, done);
        // A model this small fits in one chunk, so a single call finishes it.
        EXPECT_TRUE(done);
        pugi::xml_node root = doc.child("COLLADA");
        EXPECT_EQ(std::string(root.child("library_effects").child("effect").child("profile_COMMON").child("technique")
                                  .child("phong").child("transparency").child("float").text().get()),
                  c.written);
        pugi::xml_node unit = root.child("asset").child("unit");
        EXPECT_EQ(std::string(unit.attribute("name").value()) + " " + unit.attribute("meter").value(),
                  c.meters ? "meters 1.0" : "feet 0.3048");
        EXPECT_EQ(std::string(root.child("library_images").child("image").child("init_from").text().get()), "scene.kmz.png");
        const std::string created = root.child("asset").child("created").text().get();
        // The day changes from run to run, so just the midnight time is checked.
        EXPECT_NE(created.find("T00:00:00.000"), std::string::npos) << created;
        // pugixml's default declaration names no encoding, so this text shows that the document
        // carries a declaration of its own.
        EXPECT_TRUE(Save_Text(doc).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0) == 0);
        files.push_back(tmp.file("model" + std::to_string(i++) + ".dae"));
        ASSERT_TRUE(doc.save_file(files.back().c_str(), "  "));
    }
    // The files are checked together after the loop, while the temporary folder still exists; an
    // empty result means that they passed.
    EXPECT_EQ(Check_Dae_Files(files, tmp.file("check.py")), "");
}
