// The KMZ writer: entry names and order, the texture list, doc.kml as GDAL's LIBKML driver reads
// it, chunk names, staging that leaves the user's files alone, and the stand-alone document.

#include "Zembra3D/KMZ_Writer.h"

#include "platform/Exceptions.h"
#include "tests/Zembra3D/Dae_Check.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string Shell_Output(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    pclose(pipe);
    return out;
}

std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::unique_ptr<TdaeTriangleGroup> Colour_Model(int index, const std::string& name, int triangles)
{
    auto g = std::make_unique<TdaeTriangleGroup>(index, name, false);
    for (int i = 0; i < triangles; ++i)
        g->Items.push_back(TdaeTriangle{{0, 0, 0}, {10, 0, 0}, {0, 13, 5}, {0, 0, -1}, {1, 0, 0, 1}});
    return g;
}

// The entry names of an archive in their stored order.
std::vector<std::string> Entries(const std::string& kmz)
{
    std::vector<std::string> names;
    std::istringstream lines(Shell_Output("zipinfo -1 '" + kmz + "'"));
    for (std::string line; std::getline(lines, line);) names.push_back(line);
    return names;
}

struct TScene {
    TdaeColors colors;
    std::vector<std::unique_ptr<TdaeBase>> models;
    std::unique_ptr<TKMZ> kmz;

    void Make(const std::string& fn, double zmin = 0, double zmax = 50)
    {
        colors.Add(std::make_unique<TdaeColor>(1.0f, 0.0f, 0.0f));
        kmz = std::make_unique<TKMZ>(fn, &models, &colors, -105.25, 40.0125, 0, true, -105.25, 40.0125, zmin, zmax, 0,
                                     0.999, 1.001, 2, false, true, false);
        kmz->SetFilename(fn);
    }
    void Export()
    {
        kmz->InitializeZip();
        kmz->AddModels();
        kmz->FinalizeZip();
    }
};

}  // namespace

TEST(KMZ_Writer, NamesTitlesAndRanges)
{
    EXPECT_EQ(TKMZ::ModelFileStem("Tri-Surface 2-0"), "TriSurface20");
    EXPECT_EQ(TKMZ::ModelFileStem("Tri-a<b>c:d\\e.f-1"), "Triabcdef1");

    TempFolder tmp;
    struct TCase {
        double zmin, zmax;
        const char* range;
    } cases[] = {{0, 5, "1000"}, {10, 60, "500"}, {0, 9.9, "1000"}, {0, 10, "100"}};
    for (const TCase& c : cases) {
        TScene s;
        s.Make(tmp.file("site plan.kmz"), c.zmin, c.zmax);
        EXPECT_EQ(s.kmz->title, "site plan");
        s.models.push_back(Colour_Model(0, "a", 1));
        s.Export();
        const std::string kml = Shell_Output("unzip -p '" + tmp.file("site plan.kmz") + "' doc.kml");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(kml.c_str())) << kml;
        pugi::xml_node folder = doc.child("kml").child("Folder");
        EXPECT_EQ(std::string(folder.child("name").text().get()), "site plan");
        EXPECT_EQ(std::string(folder.child("LookAt").child("range").text().get()), c.range) << c.zmax - c.zmin;
        EXPECT_EQ(std::string(folder.child("description").text().get()), "Vantrel");
    }
}

TEST(KMZ_Writer, ArchiveOrderTextureListAndLibkmlFeatures)
{
    REQUIRE_TOOL("zipinfo");
    REQUIRE_TOOL("ogrinfo");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    TempFolder tmp;
    // The user's own files beside the archive are left alone.
    std::ofstream(tmp.file("doc.kml")) << "mine";
    std::ofstream(tmp.file("texture.txt")) << "mine too";
    const std::string bmp = tmp.file("drape.bmp");
    QImage image(4, 2, QImage::Format_RGB888);
    image.fill(qRgb(0, 128, 255));
    ASSERT_TRUE(image.save(QString::fromStdString(bmp), "BMP"));

    TScene s;
    const std::string kmz = tmp.file("scene.kmz");
    s.Make(kmz);
    s.models.push_back(Colour_Model(0, "Surface", 50000));
    auto drape = std::make_unique<TdaeTriangleRasterGroup>(1, "Drape", false);
    drape->RasterPath = bmp;
    drape->Items.push_back(TdaeSTTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, 0, 1, 0, 0, 1});
    s.models.push_back(std::move(drape));
    std::vector<int> gauge;
    s.kmz->OnGauge = [&](int p) { gauge.push_back(p); };
    s.Export();

    EXPECT_EQ(Entries(kmz), (std::vector<std::string>{"scene.kmz.png", "TriSurface0.dae", "TriSurface097.dae",
                                                       "TriSurface098.dae", "TriRDrape1.dae", "texture.txt", "drape.png",
                                                       "doc.kml"}));
    EXPECT_EQ(gauge, (std::vector<int>{50, 75}));
    EXPECT_EQ(Read(tmp.file("doc.kml")), "mine");
    EXPECT_EQ(Read(tmp.file("texture.txt")), "mine too");
    EXPECT_EQ(tmp.names().size(), 4u);

    EXPECT_EQ(Shell_Output("unzip -p '" + kmz + "' texture.txt"), "scene.kmz.png scene.kmz.png\r\ndrape.png drape.png");
    const std::string dae = Shell_Output("unzip -p '" + kmz + "' TriRDrape1.dae");
    EXPECT_NE(dae.find("<init_from>drape.png</init_from>"), std::string::npos);
    EXPECT_NE(Shell_Output("unzip -p '" + kmz + "' TriSurface098.dae").find("<triangles material=\"material\" count=\"6310\">"),
              std::string::npos);

    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("png.py"),
                           "import zipfile, io\nfrom PIL import Image\nz = zipfile.ZipFile('" + kmz +
                               "')\nfor n in ['scene.kmz.png', 'drape.png']:\n"
                               "    im = Image.open(io.BytesIO(z.read(n)))\n"
                               "    print(n, im.size, im.mode, im.getpixel((0, 0)))\n",
                           out));
    EXPECT_EQ(out, "scene.kmz.png (2, 1) RGB (0, 0, 0)\ndrape.png (4, 2) RGB (0, 128, 255)\n");

    const std::string info = Shell_Output("ogrinfo -ro -al --config OGR_SKIP KML '" + kmz + "'");
    std::size_t features = 0;
    for (std::size_t at = info.find("OGRFeature("); at != std::string::npos; at = info.find("OGRFeature(", at + 1))
        ++features;
    EXPECT_EQ(features, 4u) << info;
    EXPECT_NE(info.find("Extent: (-105.250000, 40.012500) - (-105.250000, 40.012500)"), std::string::npos) << info;
    EXPECT_NE(info.find("TriSurface098.dae"), std::string::npos);
}

TEST(KMZ_Writer, ItemNamesThatNameFoldersStayInsideTheArchive)
{
    REQUIRE_TOOL("zipinfo");
    TempFolder tmp;
    TempFolder elsewhere;
    TScene s;
    const std::string kmz = tmp.file("scene.kmz");
    s.Make(kmz);
    auto model = Colour_Model(0, "x", 1);
    model->id = elsewhere.dir() + "planted";
    s.models.push_back(std::move(model));
    s.Export();
    EXPECT_TRUE(elsewhere.names().empty());
    const auto entries = Entries(kmz);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].find('/'), std::string::npos) << entries[1];
    EXPECT_EQ(entries[1].substr(entries[1].size() - 11), "planted.dae");
}

TEST(KMZ_Writer, FailuresRaiseAndLeaveNoStagedFiles)
{
    TempFolder tmp;
    {
        TScene s;
        const std::string deep = tmp.dir() + std::string(270, 'd') + "/scene.kmz";
        s.Make(deep);
        s.models.push_back(Colour_Model(0, "x", 1));
        try {
            s.kmz->InitializeZip();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "The file path is longer than Windows allows (260 chars).");
        }
    }
    TScene s;
    s.Make(tmp.file("missing-folder/scene.kmz"));
    s.models.push_back(Colour_Model(0, "x", 1));
    s.kmz->InitializeZip();
    s.kmz->AddModels();
    EXPECT_THROW(s.kmz->FinalizeZip(), Exception);
    EXPECT_TRUE(tmp.names().empty());

    s.kmz->SetTextureName("t.png");
    try {
        s.kmz->SaveModel(tmp.file("missing-folder/m.dae"));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to save Google Earth XML model: " + tmp.file("missing-folder/m.dae"));
    }
}

TEST(KMZ_Writer, AStandAloneDocumentHoldsTheWholeModel)
{
    REQUIRE_DAE_CHECKERS();
    TempFolder tmp;
    TdaeColors colors;
    std::vector<std::unique_ptr<TdaeBase>> models;
    models.push_back(Colour_Model(0, "Surface", 30000));
    TKMZ kmz(tmp.file("m.dae"), &models, &colors, 0, 0, 0, false, 0, 0, 0, 0, 0, 1, 1, 1, true, true, false);
    kmz.SetTextureName("m.png");
    kmz.SaveModel(tmp.file("m.dae"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(tmp.file("m.dae").c_str()));
    pugi::xml_node root = doc.child("COLLADA");
    EXPECT_EQ(root.child("library_geometries").child("geometry").child("mesh").child("triangles").attribute("count").as_int(),
              30000);
    EXPECT_EQ(std::string(root.child("library_images").child("image").child("init_from").text().get()), "m.png");
    EXPECT_EQ(std::string(root.child("asset").child("unit").attribute("name").value()), "feet");
    EXPECT_EQ(Check_Dae_Files({tmp.file("m.dae")}, tmp.file("check.py")), "");
}
