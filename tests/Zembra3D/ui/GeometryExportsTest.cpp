// The viewer's geometry exports as the user meets them: the OBJ export through the OBJ export
// command's pages (the proposed name, Cancel, the archive and legends drawn at text scale 1),
// one item as Collada (refused scenes, a model python3-collada validates) and the 3D DXF
// (items failing halfway leave no file and nothing is opened).

#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/Zb3D_Legends.h"
#include "Zembra3D/ui/Geometry_Export_Dialogs.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "commands/Launch_Command.h"
#include "core/DXF_Colors.h"
#include "core/Private_Temp_Folder.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/Zembra3D/Dae_Check.h"
#include "tests/Zembra3D/ui/Shipped_Catalogue.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QApplication>
#include <QImage>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

template <typename D>
void When_Shown(std::function<void(D&)> With, int tries = 250)
{
    QTimer::singleShot(20, [With, tries] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* d = dynamic_cast<D*>(shown);
        if (!d && tries > 0) return When_Shown<D>(With, tries - 1);
        if (!d) {
            ADD_FAILURE() << "the dialog is not shown";
            if (shown) shown->close();
            return;
        }
        With(*d);
    });
}

std::vector<std::string> File_Lines(const std::string& file)
{
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The east extent of the object named after "o " up to the next object.
double Object_Width(const std::vector<std::string>& lines, const std::string& name)
{
    double lo = 1e300, hi = -1e300;
    bool in = false;
    for (const std::string& l : lines) {
        if (l.rfind("o ", 0) == 0) in = l == "o " + name;
        else if (in && l.rfind("v ", 0) == 0) {
            const double e = std::stod(l.substr(2));
            lo = std::min(lo, e), hi = std::max(hi, e);
        }
    }
    return hi - lo;
}

class Geometry_Exports : public Viewer_Project_Env {
protected:
    void SetUp() override
    {
        Viewer_Project_Env::SetUp();
        Set_DXF_Colors_Folder(std::string(VN_SOURCE_DIR) + "/tables/");
        f = std::make_unique<TZb3DFrm>();
    }
    void TearDown() override
    {
        f.reset();
        Viewer_Project_Env::TearDown();
    }
    static std::string V(double x, double y, double z)
    {
        return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
               "</Z></VERTEX_3D>";
    }
    // Two triangles and a caption in UTM zone 13, metres.
    void Load_Scene(const std::string& xy_units = "XY_UTM_Meters")
    {
        scene = tmp.file("site.Vn3D");
        std::ofstream(scene) << "<ZB3D><COORDINATES XY_Units=\"" << xy_units
                             << "\" Z_Units=\"Linear_Meters\"><UTM Zone=\"13\" Datum=\"22\"/></COORDINATES><GROUP>"
                             << "<TRIANGLE Enabled=\"true\"><NAME>Red</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>"
                             << V(500000, 4400000, 13) << V(501000, 4400000, 13) << V(500000, 4401000, 113)
                             << "</TRIANGLE><TRIANGLE Enabled=\"true\"><NAME>Green</NAME>"
                             << "<COLOR Red=\"0\" Green=\"255\" Blue=\"0\"/>" << V(501000, 4401000, 13)
                             << V(502000, 4401000, 13) << V(501000, 4402000, 113) << "</TRIANGLE></GROUP></ZB3D>";
        ASSERT_TRUE(f->LoadNativeFile(scene, false, false, false));
    }
    // The OBJ export command's pages, answered: OK after writing the options, or Cancel.
    TLaunch_Services Answer_Pages(bool ok, std::function<void()> options = {})
    {
        TLaunch_Services launch = Launch_Services();
        launch.Open_Launcher = [this, ok, options](const TLaunch_Request& r) {
            requests.push_back(r.Command);
            if (ok && options) options();
            return ok;
        };
        return Set_Launch_Services(std::move(launch));
    }
    std::unique_ptr<TZb3DFrm> f;
    std::string scene;
    std::vector<unsigned> requests;
};

}  // namespace

TEST_F(Geometry_Exports, ObjGoesThroughItsPagesToTheProposedArchive)
{
    Open_Shipped_Catalogue(tmp.dir() + "catalogue");
    Load_Scene();
    Write_Opt_String(nullptr, "OBJ_EXPORT", "OUTPUT_FILE", "/elsewhere/old.obj");
    TLaunch_Services saved = Answer_Pages(false);
    f->VExagEd->setText("3");
    f->Export_Obj_Action_Execute();
    const std::string archive = tmp.file("site.Obj.Zip");
    EXPECT_EQ(requests, std::vector<unsigned>{969});
    EXPECT_EQ(Read_Opt_String("OBJ_EXPORT", "OUTPUT_FILE", ""), archive);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("OBJ_EXPORT", "VERT_EXAG", 0), 3);
    EXPECT_FALSE(std::filesystem::exists(archive)) << "Cancel writes nothing";

    Set_Launch_Services(std::move(saved));
    saved = Answer_Pages(true);
    f->Export_Obj_Action_Execute();
    Set_Launch_Services(std::move(saved));
    Close_Shipped_Catalogue();
    ASSERT_TRUE(std::filesystem::exists(archive)) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("site.Obj"))) << "the OBJ lives in the archive only";
    REQUIRE_TOOL("unzip");
    EXPECT_EQ(std::system(("unzip -tq '" + archive + "' > /dev/null").c_str()), 0);
}

TEST_F(Geometry_Exports, ObjLegendsAreDrawnAtTextScaleOne)
{
    Open_Shipped_Catalogue(tmp.dir() + "catalogue");
    Load_Scene();
    TScene_Memory_Node* node = f->Tree().Add(f->Legends_Node());
    auto legend = std::make_unique<T3DColorLegend>(tdLegend, "Grade", node);
    Set_New_Color_Legend_Defaults(*legend);
    legend->SetTitle("Grade");
    node->SetItem(std::move(legend));
    Set_Tree_Item_Checkbox(node, true);
    std::vector<double> widths;
    for (double scaler : {1.0, 3.0}) {
        const std::string obj = tmp.file("scaled" + std::to_string(static_cast<int>(scaler)) + ".obj");
        TLaunch_Services saved = Answer_Pages(true, [obj, scaler] {
            Write_Opt_String(nullptr, "OBJ_EXPORT", "OUTPUT_FILE", obj);
            Write_Opt_Bool(nullptr, "OBJ_EXPORT", "ZIP_FILES", false);
            Write_Opt_Double(nullptr, "OBJ_EXPORT", "TEXT_SCALER", scaler);
        });
        f->Export_Obj_Action_Execute();
        Set_Launch_Services(std::move(saved));
        const std::vector<std::string> lines = File_Lines(obj);
        ASSERT_FALSE(lines.empty()) << obj;
        widths.push_back(Object_Width(lines, "Grade"));
    }
    Close_Shipped_Catalogue();
    ASSERT_GT(widths[0], 0);
    EXPECT_NEAR(widths[1], widths[0], 1e-6 * widths[0]) << "the legend's title keeps its size";
}

TEST_F(Geometry_Exports, ColladaRefusesScenesWithoutAReferenceSystem)
{
    Load_Scene("XY_PLS");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The file must have a coordinate reference system to be exported.", mrOk);
    f->File_Export_Collada_Action_Execute();
    dialogs.Verify();
    EXPECT_FALSE(f->Printing());
}

TEST_F(Geometry_Exports, ColladaWritesTheChosenItem)
{
    Load_Scene();
    When_Shown<TColladaExportFrm>([](TColladaExportFrm& d) {
        EXPECT_TRUE(d.SelectRgp->isVisibleTo(&d));
        d.Select_Buttons->button(1)->click();
        d.OKBtn->click();
    });
    f->File_Export_Collada_Action_Execute();
    // The dialog proposes the bare names in the project folder.
    const std::string dae = project_folder + "site.dae";
    ASSERT_TRUE(std::filesystem::exists(dae)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(std::filesystem::exists(project_folder + "site.png"));
    std::ifstream in(dae);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::size_t tris = text.find("<triangles");
    ASSERT_NE(tris, std::string::npos);
    const std::string head = text.substr(tris, text.find('>', tris) - tris);
    EXPECT_NE(head.find("count=\"1\""), std::string::npos) << "only the chosen item is written: " << head;
    // The green triangle at its own coordinates: the origin was not reset.
    EXPECT_NE(text.find("501000"), std::string::npos);
    EXPECT_EQ(text.find("500000 4400000"), std::string::npos) << "the red triangle is not written";
    EXPECT_FALSE(f->Printing());
    REQUIRE_DAE_CHECKERS();
    EXPECT_EQ(Check_Dae_Files({dae}, tmp.file("dae.py")), "");
}

TEST_F(Geometry_Exports, DxfFailingHalfwayIsNeitherKeptNorOpened)
{
    class TFailing : public T3DBase {
    public:
        using T3DBase::T3DBase;
        void Draw(TDrawBase*, bool, TDrawMode) override { throw Exception("broken item"); }
    };
    Load_Scene();
    TScene_Memory_Node* n = f->Tree().Add(f->Data_Node());
    n->SetItem(std::make_unique<TFailing>(tdTriangle, "bad", n));
    Set_Tree_Item_Checkbox(n, true);
    Write_Opt_Bool(nullptr, "VN3D_DXF", "AUTO_OPEN", true);
    const std::string dxf = tmp.file("site.dxf");
    When_Shown<TDXFExportFrm>([](TDXFExportFrm& d) {
        EXPECT_TRUE(d.DefaultViewerCb->isChecked());
        d.OKBtn->click();
    });
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "broken item: Error creating - " + dxf, mrOk);
    f->File_Export_DXF_Action_Execute();
    dialogs.Verify();
    EXPECT_FALSE(std::filesystem::exists(dxf));

    // Without the broken item every face lands on its item's layer.
    n->SetChecked(false);
    When_Shown<TDXFExportFrm>([](TDXFExportFrm& d) {
        d.DefaultViewerCb->setChecked(false);
        d.OKBtn->click();
    });
    f->File_Export_DXF_Action_Execute();
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const std::vector<std::string> lines = File_Lines(dxf);
    int faces = 0;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i)
        if (lines[i] == "  0" && lines[i + 1] == "3DFACE") {
            ++faces;
            EXPECT_EQ(lines[i + 2], "  8");
            EXPECT_TRUE(lines[i + 3] == "Red" || lines[i + 3] == "Green") << lines[i + 3];
        }
    EXPECT_EQ(faces, 2);
}

TEST_F(Geometry_Exports, ColladaOfADrapeTakesItsRasterAsTheTexture)
{
    Load_Scene();
    // A 3 x 2 node drape over the scene's corner with a 2 x 2 blue raster.
    TScene_Memory_Node* n = f->Tree().Add(f->Data_Node());
    auto drape = std::make_unique<T3DDrapeGrid>(tdDrapeGrid, "Photo", n);
    T3DDrapeGrid& g = *drape;
    g.XMin = 500000, g.YMin = 4400000, g.XSpacing = g.YSpacing = 10;
    g.XNodes = 3, g.YNodes = 2;
    g.XMax = 500020, g.YMax = 4400010;
    g.Model = {1, 2, 3, 4, 5, 6};
    g.Colors.SetSize(3, 2, 1);
    g.ModelLoaded = true;
    g.BmpData.Width = g.BmpData.Height = 2;
    g.BmpData.Bits.assign(4, 0xFFFF0000);
    n->SetItem(std::move(drape));
    Set_Tree_Item_Checkbox(n, true);
    const auto leftovers = [] {
        int k = 0;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
            if (e.path().filename().string().rfind("ge_temp", 0) == 0) ++k;
        return k;
    };
    const int before = leftovers();
    When_Shown<TColladaExportFrm>([](TColladaExportFrm& d) {
        d.Select_Buttons->button(2)->click();
        d.OKBtn->click();
    });
    f->File_Export_Collada_Action_Execute();
    const std::string png = project_folder + "site.png";
    ASSERT_TRUE(std::filesystem::exists(project_folder + "site.dae")) << ::testing::PrintToString(log.Lines);
    const QImage texture(QString::fromStdString(png));
    EXPECT_EQ(texture.size(), QSize(2, 2)) << "the drape's raster, not the colour strip";
    EXPECT_EQ(leftovers(), before) << "the back-end's temporary raster is removed";
}
