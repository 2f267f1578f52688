// The viewer's KMZ export as the user meets it: a UTM scene exported through the options dialog
// (the archive's entries, the texture, the texture list, doc.kml read by GDAL's LIBKML driver,
// the placement against cs2cs and the scales against geod), the scene given back unconverted
// after OK, Cancel and a failure, the dialog's keys, and the scenes that are refused.

#include "Zembra3D/KMZ_Writer.h"
#include "Zembra3D/Triangle_Entities.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/ui/Google_Earth_Export.h"
#include "gridding/VN_Grid.h"
#include "tests/Zembra3D/Dae_Check.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "coords/CoordServicesSetup.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "platform/DialogScript.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <sstream>

namespace {

// Runs With on the modal dialog of type D once it is shown (the export reloads the scene first,
// which lets events run before the dialog opens).
template <typename D>
void When_Shown(std::function<void(D&)> With, int tries = 250)
{
    QTimer::singleShot(20, [With, tries] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown && tries > 0) return When_Shown<D>(With, tries - 1);
        auto* d = dynamic_cast<D*>(shown);
        if (!d) {
            ADD_FAILURE() << "another window is shown: " << (shown ? shown->windowTitle().toStdString() : "none");
            if (shown) shown->close();
            return;
        }
        With(*d);
    });
}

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

std::vector<std::string> Text_Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The scene's program temporary files of the export's names.
std::vector<std::string> Leftover_Scenes()
{
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
        if (e.path().filename().string().find("untitled_") != std::string::npos) out.push_back(e.path().string());
    return out;
}

class Google_Earth_Export : public Viewer_Project_Env {
protected:
    void SetUp() override
    {
        Viewer_Project_Env::SetUp();
        Register_Coordinate_Services();
        f = std::make_unique<TZb3DFrm>();
    }
    void TearDown() override
    {
        f.reset();
        Unregister_Coordinate_Services();
        Viewer_Project_Env::TearDown();
    }
    static std::string V(double x, double y, double z)
    {
        return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
               "</Z></VERTEX_3D>";
    }
    static std::string Triangle(const std::string& name, const char* rgb, double x, double y)
    {
        return "<TRIANGLE Enabled=\"true\"><NAME>" + name + "</NAME><COLOR " + rgb + "/>" + V(x, y, 13) +
               V(x + 1000, y, 13) + V(x, y + 1000, 113) + "</TRIANGLE>";
    }
    // Two coloured triangles in UTM zone 13, metres, 13 m up.
    void Load_Utm_Scene(const std::string& xy_units = "XY_UTM_Meters")
    {
        scene = tmp.file("site.Vn3D");
        std::ofstream(scene) << "<ZB3D><COORDINATES XY_Units=\"" << xy_units
                             << "\" Z_Units=\"Linear_Meters\"><UTM Zone=\"13\" Datum=\"22\"/></COORDINATES><GROUP>"
                             << Triangle("Red", "Red=\"255\" Green=\"0\" Blue=\"0\"", 500000, 4400000)
                             << Triangle("Green", "Red=\"0\" Green=\"255\" Blue=\"0\"", 501000, 4401000)
                             << "</GROUP></ZB3D>";
        ASSERT_TRUE(f->LoadNativeFile(scene, false, false, false));
        // An edit not saved yet.
        f->AddBookmark(false, "Edit");
        ASSERT_FALSE(f->fSaved);
        before = f->WorldDim;
        caption = f->windowTitle().toStdString();
        folder = f->CurrDir();
        // Files of the user under the names the export once used in the project folder.
        for (const char* name : {"untitled_orig.Vn3D", "untitled_save.Vn3D"})
            std::ofstream(Include_Trailing_Separator(folder) + name) << "mine";
    }
    // The viewer holds the scene as it was before the export.
    void Expect_Unconverted_Scene()
    {
        EXPECT_EQ(f->CoordSystem.XY_Units, XY_UTM_Meters);
        EXPECT_EQ(f->CoordSystem.UTM_Zone, 13);
        EXPECT_DOUBLE_EQ(f->WorldDim.West, before.West);
        EXPECT_DOUBLE_EQ(f->WorldDim.North, before.North);
        EXPECT_EQ(f->fFileName, scene);
        EXPECT_EQ(f->CurrDir(), folder);
        EXPECT_FALSE(f->fSaved);
        EXPECT_EQ(f->windowTitle().toStdString(), caption);
        EXPECT_FALSE(f->Printing());
        EXPECT_FALSE(f->Locked);
        EXPECT_TRUE(Leftover_Scenes().empty());
        for (const char* name : {"untitled_orig.Vn3D", "untitled_save.Vn3D"}) {
            std::ifstream in(Include_Trailing_Separator(folder) + name);
            std::string text;
            std::getline(in, text);
            EXPECT_EQ(text, "mine") << name;
        }
    }
    std::unique_ptr<TZb3DFrm> f;
    std::string scene, caption, folder;
    TWorldDim before{};
};

}  // namespace

TEST_F(Google_Earth_Export, AUtmSceneBecomesAKmzPlacedAtItsSouthWestCorner)
{
    REQUIRE_TOOL("zipinfo");
    REQUIRE_TOOL("ogrinfo");
    REQUIRE_TOOL("cs2cs");
    REQUIRE_TOOL("geod");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    Load_Utm_Scene();
    const std::string out = tmp.file("out");
    std::vector<std::string> files = tmp.names();
    files.push_back("out.Kmz");
    std::sort(files.begin(), files.end());
    When_Shown<TGoogleEarthFrm>([&](TGoogleEarthFrm& d) {
        d.FilenameEd->setText(QString::fromStdString(out));
        d.VExagEd->setValue(2);
        d.OKBtn->click();
    });
    File_Export_KMZ_Action_Execute(*f);
    const std::string kmz = out + ".Kmz";
    ASSERT_TRUE(std::filesystem::exists(kmz)) << ::testing::PrintToString(log.Lines);
    Expect_Unconverted_Scene();
    // Nothing is left beside the archive.
    std::vector<std::string> after = tmp.names();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, files);

    EXPECT_EQ(Text_Lines(Shell_Output("zipinfo -1 '" + kmz + "'")),
              (std::vector<std::string>{"out.Kmz.png", "TriRedTriangle0.dae", "TriGreenTriangle1.dae", "texture.txt",
                                        "doc.kml"}));
    EXPECT_EQ(Shell_Output("unzip -p '" + kmz + "' texture.txt"), "out.Kmz.png out.Kmz.png");
    std::string png;
    EXPECT_TRUE(Run_Python(tmp.file("png.py"),
                           "import zipfile, io\nfrom PIL import Image\n"
                           "im = Image.open(io.BytesIO(zipfile.ZipFile('" + kmz + "').read('out.Kmz.png')))\n"
                           "print(im.size, im.mode, [im.getpixel((i, 0)) for i in range(im.size[0])])\n",
                           png));
    EXPECT_EQ(png, "(3, 1) RGB [(0, 0, 0), (255, 0, 0), (0, 255, 0)]\n");
    const std::string info = Shell_Output("ogrinfo -ro -al -so --config OGR_SKIP KML '" + kmz + "'");
    EXPECT_NE(info.find("Feature Count: 2"), std::string::npos) << info;

    // The placemark: the south-west corner in degrees, the scales the edge ratios.
    pugi::xml_document kml;
    ASSERT_TRUE(kml.load_string(Shell_Output("unzip -p '" + kmz + "' doc.kml").c_str()));
    pugi::xml_node model = kml.child("kml").child("Folder").child("Placemark").child("Model");
    const double lon = model.child("Location").child("longitude").text().as_double();
    const double lat = model.child("Location").child("latitude").text().as_double();
    const std::string datum = UTM_Datum_Name(22) ? std::string("+datum=") + UTM_Datum_Name(22)
                                                 : std::string("+ellps=") + UTM_Datum_Ellipsoid(22);
    std::istringstream c(Shell_Output("echo '" + std::to_string(before.West) + " " + std::to_string(before.South) +
                                      "' | cs2cs -f %.12f +proj=utm +zone=13 " + datum + " +to +proj=longlat " + datum));
    double clon = 0, clat = 0;
    c >> clon >> clat;
    EXPECT_NEAR(lon, clon, 1e-8);
    EXPECT_NEAR(lat, clat, 1e-8);
    std::istringstream ne(Shell_Output("echo '" + std::to_string(before.East) + " " + std::to_string(before.North) +
                                       "' | cs2cs -f %.12f +proj=utm +zone=13 " + datum + " +to +proj=longlat " + datum));
    double elon = 0, nlat = 0;
    ne >> elon >> nlat;
    auto geod = [](double lon1, double lat1, double lon2, double lat2) {
        std::istringstream g(Shell_Output("echo '" + std::to_string(lat1) + " " + std::to_string(lon1) + " " +
                                          std::to_string(lat2) + " " + std::to_string(lon2) +
                                          "' | geod -I -f %.6f +ellps=WGS84 +units=m"));
        double a = 0, b = 0, d = 0;
        g >> a >> b >> d;
        return d;
    };
    const double xscale = geod(clon, clat, elon, clat) / geod(clon, nlat, elon, nlat);
    pugi::xml_node scale = model.child("Scale");
    EXPECT_NEAR(scale.child("x").text().as_double(), xscale, 1e-5);
    EXPECT_NEAR(scale.child("y").text().as_double(), 1, 1e-9);
    EXPECT_EQ(std::string(scale.child("z").text().get()), "2");
    // AUTO_OFFSET is off unless set.
    EXPECT_EQ(std::string(model.child("altitudeMode").text().get()), "absolute");

    // The models are in local metres about the corner, elevations from the scene's base.
    const std::string dae = Shell_Output("unzip -p '" + kmz + "' TriRedTriangle0.dae");
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(dae.c_str()));
    std::istringstream corners(d.child("COLLADA").child("library_geometries").child("geometry").child("mesh")
                                   .find_child_by_attribute("source", "id", "mesh-geometry-position")
                                   .child("float_array").text().get());
    double x3, y3, z3, x2, y2, z2, x1, y1, z1;
    corners >> x3 >> y3 >> z3 >> x2 >> y2 >> z2 >> x1 >> y1 >> z1;
    EXPECT_NEAR(x1, 0, 1e-3);
    EXPECT_NEAR(y1, 0, 1e-3);
    EXPECT_NEAR(z1, 0, 1e-3);
    EXPECT_NEAR(z3, 100, 1e-3);
    // UTM metres are not quite ground metres.
    EXPECT_NEAR(x2, 1000, 10);
    EXPECT_NEAR(y3, 1000, 10);

    EXPECT_EQ(Read_Opt_String("ZB3D2GE", "KMZ_FILE", ""), kmz);
    EXPECT_EQ(Read_Opt_Float("ZB3D2GE", "VERTICAL_EXAGGERATION", 0), 2);
}

TEST_F(Google_Earth_Export, CancelAndFailuresGiveTheSceneBackUnconverted)
{
    Load_Utm_Scene();
    Write_Opt_String(nullptr, "ZB3D2GE", "KMZ_FILE", "kept.kmz");
    Write_Opt_Bool(nullptr, "ZB3D2GE", "INCLUDE_SHADING", true);
    const double offset = Read_Opt_Float("ZB3D2GE", "VERTICAL_OFFSET", -1);
    When_Shown<TGoogleEarthFrm>([&](TGoogleEarthFrm& d) {
        d.FilenameEd->setText("other");
        d.NormalsCb->setChecked(false);
        d.VOffsetEd->setValue(7);
        d.CancelBtn->click();
    });
    File_Export_KMZ_Action_Execute(*f);
    Expect_Unconverted_Scene();
    EXPECT_EQ(Read_Opt_String("ZB3D2GE", "KMZ_FILE", ""), "kept.kmz");
    EXPECT_TRUE(Read_Opt_Bool("ZB3D2GE", "INCLUDE_SHADING", false));
    EXPECT_EQ(Read_Opt_Float("ZB3D2GE", "VERTICAL_OFFSET", -1), offset);

    // The archive cannot be written: the error reaches the caller after the clean-up.
    When_Shown<TGoogleEarthFrm>([&](TGoogleEarthFrm& d) {
        d.FilenameEd->setText(QString::fromStdString(tmp.file("no-such-folder/out.kmz")));
        d.OKBtn->click();
    });
    EXPECT_ANY_THROW(File_Export_KMZ_Action_Execute(*f));
    Expect_Unconverted_Scene();
    EXPECT_FALSE(std::filesystem::exists(tmp.file("no-such-folder")));
}

TEST_F(Google_Earth_Export, EmptyAndPlssScenesAreRefused)
{
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "No triangle based entities are available for export.", mrOk);
        File_Export_KMZ_Action_Execute(*f);
        dialogs.Verify();
    }
    Load_Utm_Scene("XY_PLS");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The file must have a defined coordinate reference system for export.", mrOk);
    File_Export_KMZ_Action_Execute(*f);
    dialogs.Verify();
    EXPECT_FALSE(f->Locked);
    EXPECT_TRUE(Leftover_Scenes().empty());
}

TEST_F(Google_Earth_Export, TheDialogLoadsAndStoresItsKeys)
{
    TdaeColors colors;
    std::vector<std::unique_ptr<TdaeBase>> models;
    TKMZ kmz(tmp.file("scene.kmz"), &models, &colors, 0, 0, 3, true, 0, 0, 0, 0, 0, 1, 1, 4, false, true, false);
    Write_Opt_String(nullptr, "ZB3D2GE", "KMZ_FILE", "site");
    Write_Opt_Bool(nullptr, "ZB3D2GE", "GE_AUTO_OPEN", true);
    Write_Opt_Bool(nullptr, "ZB3D2GE", "AUTO_OFFSET", false);
    Write_Opt_Bool(nullptr, "ZB3D2GE", "USE_PROJECT_DIMENSIONS", true);
    Write_Opt_Variant(nullptr, "ZB3D2GE", "VERTICAL_OFFSET", 12.5);
    Write_Opt_Variant(nullptr, "ZB3D2GE", "VERTICAL_EXAGGERATION", 3.5);
    Write_Opt_Bool(nullptr, "ZB3D2GE", "INCLUDE_SHADING", true);
    f->FCurrDir = project_folder;
    When_Shown<TGoogleEarthFrm>([&](TGoogleEarthFrm& d) {
        EXPECT_EQ(d.windowTitle(), "Google Earth Export Options");
        EXPECT_EQ(d.FilenameEd->text(), "site");
        EXPECT_TRUE(d.OpenCb->isChecked());
        EXPECT_FALSE(d.AutoOffset->isChecked());
        EXPECT_TRUE(d.UseProjDimRb->isChecked());
        EXPECT_EQ(d.VOffsetEd->value(), 12.5);
        EXPECT_EQ(d.VExagEd->value(), 3.5);
        EXPECT_TRUE(d.NormalsCb->isChecked());
        EXPECT_EQ(d.FilenameEd->cursorPosition(), 4);
        // A name without the extension gets ".Kmz"; one with it in any case keeps it.
        d.FilenameEdExit();
        EXPECT_EQ(d.FilenameEd->text(), "site.Kmz");
        d.FilenameEd->setText("x.KmZ");
        d.FilenameEdExit();
        EXPECT_EQ(d.FilenameEd->text(), "x.KmZ");
        d.FilenameEd->setText("site plan");
        d.OpenCb->setChecked(false);
        d.AutoOffset->setChecked(true);
        d.UseSceneDimRb->setChecked(true);
        d.VOffsetEd->setValue(0.25);
        d.VExagEd->setValue(10);
        d.NormalsCb->setChecked(false);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_KMZ(*f, kmz));
    EXPECT_EQ(kmz.Filename(), project_folder + "site plan.Kmz");
    EXPECT_EQ(kmz.title, "site plan");
    EXPECT_EQ(kmz.z, 0.25);
    EXPECT_EQ(kmz.zscale, 10);
    EXPECT_TRUE(kmz.AdjustElev);
    EXPECT_FALSE(kmz.UseProjDim);
    EXPECT_FALSE(kmz.CreateNormals);
    EXPECT_EQ(Read_Opt_String("ZB3D2GE", "KMZ_FILE", ""), "site plan.Kmz");
    EXPECT_FALSE(Read_Opt_Bool("ZB3D2GE", "GE_AUTO_OPEN", true));
    EXPECT_TRUE(Read_Opt_Bool("ZB3D2GE", "AUTO_OFFSET", false));
    EXPECT_FALSE(Read_Opt_Bool("ZB3D2GE", "USE_PROJECT_DIMENSIONS", true));
    EXPECT_EQ(Read_Opt_Float("ZB3D2GE", "VERTICAL_OFFSET", 0), 0.25);
    EXPECT_EQ(Read_Opt_Float("ZB3D2GE", "VERTICAL_EXAGGERATION", 0), 10);
    EXPECT_FALSE(Read_Opt_Bool("ZB3D2GE", "INCLUDE_SHADING", true));
    EXPECT_EQ(kmz.version, KMZ_Handler_Registered() ? geStable : geNotFound);
}

TEST_F(Google_Earth_Export, TheActionButtonAndGauge)
{
    QAction* action = f->findChild<QAction*>("File_Export_KMZ_Action_");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "KMZ (Google Earth) ...");
    EXPECT_EQ(action->toolTip(), "Export the diagram as a Google Earth KMZ file.");
    auto* button = f->findChild<QToolButton*>("GE_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->defaultAction()->toolTip(), "Export the diagram to Google Earth.");
    Zb3D_Show_Gauge(*f, 150);
    auto* gauge = f->findChild<QProgressBar*>("Guage");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->value(), 100);
    Zb3D_Hide_Gauge(*f);
    EXPECT_EQ(gauge->value(), 0);
    EXPECT_TRUE(gauge->isHidden());
}

TEST_F(Google_Earth_Export, TriangleEntitiesAreListedInTreeOrderThroughGroupsWhenEnabled)
{
    const std::string file = tmp.file("nested.Vn3D");
    auto tri = [](const std::string& name, bool on) {
        return std::string("<TRIANGLE Enabled=\"") + (on ? "true" : "false") + "\"><NAME>" + name + "</NAME>" +
               V(0, 0, 0) + V(1, 0, 0) + V(0, 1, 0) + "</TRIANGLE>";
    };
    std::ofstream(file) << "<ZB3D><GROUP>" << tri("A", true) << "<GROUP Name=\"Inner\" Enabled=\"true\">"
                        << tri("B", true) << "</GROUP><GROUP Name=\"Off\" Enabled=\"false\">" << tri("C", true)
                        << "</GROUP>" << tri("D", false) << "<INFO Enabled=\"true\"><NAME>Note</NAME></INFO>"
                        << tri("E", true) << "</GROUP></ZB3D>";
    ASSERT_TRUE(f->LoadNativeFile(file, false, false, false));
    std::vector<std::string> texts;
    for (const TTriangle_Entity& e : List_Triangle_Entities(*f, true)) {
        texts.push_back(e.Text);
        EXPECT_EQ(e.Item->Key, tdTriangle);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"A - Triangle", "B - Triangle", "E - Triangle"}));

    for (TVN_Units u : {XY_DD, XY_LCS_Feet, XY_LCS_Meters, XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet, XY_UTM_Meters, XY_Custom})
        EXPECT_TRUE(Geometry_Export_Accepts(u)) << u;
    for (TVN_Units u : {XY_DDM, XY_DMS, XY_DMS_String, XY_PLS, Units_Undefined}) EXPECT_FALSE(Geometry_Export_Accepts(u)) << u;
}

namespace {

// The export from a shown viewer, whose OpenGL context lets draped pictures load.
class Google_Earth_Export_Shown : public Viewer_Scene_Env {
protected:
    void SetUp() override
    {
        Viewer_Scene_Env::SetUp();
        Register_Coordinate_Services();
    }
    void TearDown() override
    {
        Unregister_Coordinate_Services();
        Viewer_Scene_Env::TearDown();
    }
    // A photo draped over a small grid in the project folder, beside a red triangle, in UTM.
    std::string Drape_Scene()
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(0xFF336699);
        const std::string pic = project_folder + "photo.png";
        if (!img.save(QString::fromStdString(pic))) return "";
        TVN_Grid grid;
        grid.Set_Dimensions_And_Allocate_Grid_Memory(500000, 250, 3, 4400000, 250, 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) grid.Save_Node(i, j, 20 + i + j);
        const std::string grid_file = project_folder + "terrain.VnGrd";
        if (!grid.Save(grid_file, false)) return "";
        Zb3D_Object w(tmp.file("drape.Vn3D"), true, 0);
        if (!w.drape(w.DataNode, pic, "Photo", grid_file, 0,
                     {.Dimensioning_Method = 2,
                      .Manual_X_Min = 500000,
                      .Manual_Y_Min = 4400000,
                      .Manual_X_Max = 500500,
                      .Manual_Y_Max = 4400500,
                      .Transparent_Color = 0xFFFFFF}))
            return "";
        std::ostringstream s;
        s << "<ZB3D><COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_Meters\"><UTM Zone=\"13\" Datum=\"22\"/>"
             "</COORDINATES><GROUP><TRIANGLE Enabled=\"true\"><NAME>Red</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>"
          << V(500000, 4400000, 13) << V(500500, 4400000, 13) << V(500000, 4400500, 13) << "</TRIANGLE>";
        for (pugi::xml_node c : w.DataNode->Node.children()) c.print(s, "", pugi::format_raw);
        s << "</GROUP></ZB3D>";
        const std::string scene = project_folder + "draped.Vn3D";
        std::ofstream(scene) << s.str();
        return scene;
    }
};

}  // namespace

TEST_F(Google_Earth_Export_Shown, ADrapedPictureGoesInAsItsOwnImageAndEveryModelIsValidCollada)
{
    REQUIRE_TOOL("zipinfo");
    REQUIRE_DAE_CHECKERS();
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const std::string scene = Drape_Scene();
    ASSERT_FALSE(scene.empty());
    ASSERT_TRUE(f->LoadNativeFiles({scene}, false, false));
    const std::string kmz = tmp.file("draped.kmz");
    When_Shown<TGoogleEarthFrm>([&](TGoogleEarthFrm& d) {
        d.FilenameEd->setText(QString::fromStdString(kmz));
        d.OKBtn->click();
    });
    File_Export_KMZ_Action_Execute(*f);
    ASSERT_TRUE(std::filesystem::exists(kmz)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(f->CoordSystem.XY_Units, XY_UTM_Meters);

    const std::vector<std::string> entries = Text_Lines(Shell_Output("zipinfo -1 '" + kmz + "'"));
    // The drape's picture goes in under the name of its temporary PNG, which is gone afterwards.
    const std::string image = entries.size() == 6 ? entries[4] : "";
    EXPECT_NE(image.find("ge_temp"), std::string::npos) << ::testing::PrintToString(entries);
    EXPECT_FALSE(std::filesystem::exists(Program_Temp_Folder() + image));
    EXPECT_EQ(entries, (std::vector<std::string>{"draped.kmz.png", "TriRedTriangle0.dae", "TriRPhotoDrapeGrid1.dae",
                                                 "texture.txt", image, "doc.kml"}));
    EXPECT_EQ(Shell_Output("unzip -p '" + kmz + "' texture.txt"),
              "draped.kmz.png draped.kmz.png\r\n" + image + " " + image);
    const std::string drape_dae = Shell_Output("unzip -p '" + kmz + "' TriRPhotoDrapeGrid1.dae");
    EXPECT_NE(drape_dae.find("<init_from>" + image + "</init_from>"), std::string::npos);

    std::string png;
    EXPECT_TRUE(Run_Python(tmp.file("png.py"),
                           "import zipfile, io\nfrom PIL import Image\nz = zipfile.ZipFile('" + kmz + "')\n"
                           "im = Image.open(io.BytesIO(z.read('" + image + "')))\nprint(im.size, im.getpixel((1, 1))[:3])\n",
                           png));
    EXPECT_EQ(png, "(4, 4) (51, 102, 153)\n");

    std::vector<std::string> daes;
    for (const std::string& e : entries)
        if (e.size() > 4 && e.substr(e.size() - 4) == ".dae") {
            daes.push_back(tmp.file(e));
            std::ofstream(daes.back()) << Shell_Output("unzip -p '" + kmz + "' " + e);
        }
    EXPECT_EQ(Check_Dae_Files(daes, tmp.file("check.py")), "");
}
