// The option dialogs of the viewer's Collada, DXF and shapefile exports, offscreen: what each
// shows for its proposals, the checks of OK, the values given back, and Cancel changing nothing.

#include "Zembra3D/ui/Geometry_Export_Dialogs.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Runs the step on the dialog of type D once it is the modal window.
template <typename D>
void On_Dialog(std::function<void(D&)> step, int tries = 250)
{
    QTimer::singleShot(10, [step, tries] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* form = dynamic_cast<D*>(shown);
        if (!form && tries > 0) return On_Dialog<D>(step, tries - 1);
        if (!form) {
            ADD_FAILURE() << "the dialog is not shown";
            if (shown) shown->close();
            return;
        }
        step(*form);
    });
}

// The program's settings and a project on a temporary folder, and the message window.
class Geometry_Export_Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(VN_TABLES_DIR);
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        const std::string folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(folder + "System");
        std::ofstream(folder + "System/Project.ini") << "";
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(folder);
        Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
    }
    void TearDown() override
    {
        Free_Devavu();
        Project = nullptr;
        DNA = nullptr;
    }
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
};

TEST_F(Geometry_Export_Dialogs, ColladaOffersTheItemsToChooseFrom)
{
    std::string dae = "/data/site.dae", png = "/data/site.png";
    int index = -1;
    bool origin = true, normals = false;
    // One item: no radio group, its text on the single button, index 0.
    On_Dialog<TColladaExportFrm>([](TColladaExportFrm& d) {
        EXPECT_FALSE(d.SelectRgp->isVisibleTo(&d));
        EXPECT_TRUE(d.OneItemRb->isVisibleTo(&d));
        EXPECT_EQ(d.OneItemRb->text().toStdString(), "Top - Triangle");
        EXPECT_EQ(d.DaeEd->text().toStdString(), "site.dae");
        EXPECT_EQ(d.TextureEd->text().toStdString(), "site.png");
        EXPECT_TRUE(d.OriginCb->isChecked());
        d.NormalsCb->setChecked(true);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_Collada(dae, png, {"Top - Triangle"}, index, origin, normals));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(normals);
    EXPECT_EQ(Extract_File_Name(dae), "site.dae");

    // Several: the group lists them, the first chosen; the user takes the second.
    On_Dialog<TColladaExportFrm>([](TColladaExportFrm& d) {
        EXPECT_TRUE(d.SelectRgp->isVisibleTo(&d));
        EXPECT_FALSE(d.OneItemRb->isVisibleTo(&d));
        EXPECT_EQ(d.Select_Buttons->checkedId(), 0);
        d.Select_Buttons->button(1)->click();
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_Collada(dae, png, {"Top - Triangle", "Base - Elevation Grid"}, index, origin, normals));
    EXPECT_EQ(index, 1);

    // None: reported, and OK cannot be pressed; Close changes nothing.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "No exportable items in your scene.", mrOk);
    On_Dialog<TColladaExportFrm>([](TColladaExportFrm& d) {
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.NormalsCb->setChecked(false);
        d.CloseBtn->click();
    });
    EXPECT_FALSE(Ask_Export_Collada(dae, png, {}, index, origin, normals));
    dialogs.Verify();
    EXPECT_TRUE(normals);
    EXPECT_EQ(index, 1);
}

TEST_F(Geometry_Export_Dialogs, DxfChecksItsNameAndLayer)
{
    std::string file = tmp.file("scene.dxf"), layer = "kept";
    bool default_color = true, open = true;
    TColor colour = 0x123456;
    double ve = 2.5;

    // Entity-name layers give an empty layer name whatever the box holds.
    On_Dialog<TDXFExportFrm>([](TDXFExportFrm& d) {
        EXPECT_TRUE(d.DefaultViewerCb->isChecked());
        EXPECT_DOUBLE_EQ(d.VEEd->value(), 2.5);
        EXPECT_TRUE(d.AutoLayerRb->isChecked());
        EXPECT_FALSE(d.LayerEd->isEnabled());
        EXPECT_FALSE(d.DefaultColorBtn->isEnabled());
        d.LayerEd->setText("TOPO");
        d.DefaultViewerCb->setChecked(false);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_DXF(file, layer, default_color, colour, ve, open));
    EXPECT_EQ(layer, "");
    EXPECT_FALSE(default_color);
    EXPECT_FALSE(open);
    EXPECT_EQ(file, tmp.file("scene.dxf"));

    // A default layer must be named; then it comes back with the default colour.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Enter a layer name.", mrOk)
        .Expect(TDialogKind::dkMessage, "Enter an output file.", mrOk);
    On_Dialog<TDXFExportFrm>([good = tmp.file("other.dxf")](TDXFExportFrm& d) {
        d.DefaultLayerRb->click();
        EXPECT_TRUE(d.LayerEd->isEnabled());
        d.LayerEd->clear();
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible()) << "an empty default layer keeps the dialog open";
        d.DXFEd->setText("  ");
        d.LayerEd->setText("TOPO");
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible()) << "an empty name keeps the dialog open";
        d.DXFEd->setText(QString::fromStdString(good));
        d.DefaultColorRb->click();
        EXPECT_TRUE(d.DefaultColorBtn->isEnabled());
        d.Set_Default_Color(0x00FF00);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_DXF(file, layer, default_color, colour, ve, open));
    dialogs.Verify();
    EXPECT_EQ(layer, "TOPO");
    EXPECT_TRUE(default_color);
    EXPECT_EQ(colour, 0x00FF00);

    // Cancel changes nothing.
    On_Dialog<TDXFExportFrm>([](TDXFExportFrm& d) {
        d.VEEd->setValue(9);
        d.CancelBtn->click();
    });
    EXPECT_FALSE(Ask_Export_DXF(file, layer, default_color, colour, ve, open));
    EXPECT_DOUBLE_EQ(ve, 2.5);
    EXPECT_EQ(layer, "TOPO");
}

TEST_F(Geometry_Export_Dialogs, ShapefileListKeepsTheCheckedItems)
{
    Write_Opt_String(nullptr, "ZB3D_SHAPE_EXPORT", "PROJECTION_FILE", tmp.file("gone.prj"));
    Write_Opt_Bool(nullptr, "ZB3D_SHAPE_EXPORT", "PROJECTION", true);
    Write_Opt_String(nullptr, "SYS", "SPATIAL_REFERENCE_CATALOGUE_ADDRESS", "");
    std::vector<TTriangle_Entity> items = {{"Top - Triangle", nullptr}, {"Base - Elevation Grid", nullptr}};
    std::string folder = tmp.dir(), layer = "Layer";

    // All unchecked: OK does nothing; Select All then OK gives the whole list back.
    On_Dialog<TShapeExportFrm>([](TShapeExportFrm& d) {
        EXPECT_FALSE(d.CopyPrjCb->isChecked()) << "the stored projection file is gone";
        EXPECT_FALSE(d.PrjFileEd->isEnabled());
        EXPECT_FALSE(d.Label3->isVisibleTo(&d)) << "no catalogue address is set";
        ASSERT_EQ(d.ItemList->count(), 2);
        d.SelectNoneBtn->click();
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible());
        d.SelectBtn->click();
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_Shape(items, folder, layer));
    EXPECT_EQ(items.size(), 2u);

    // The unchecked entry leaves the list; the projection choice is stored.
    std::ofstream(tmp.file("utm.prj")) << "PROJCS[]";
    Write_Opt_String(nullptr, "ZB3D_SHAPE_EXPORT", "PROJECTION_FILE", tmp.file("utm.prj"));
    Write_Opt_Bool(nullptr, "ZB3D_SHAPE_EXPORT", "PROJECTION", true);
    Write_Opt_String(nullptr, "SYS", "SPATIAL_REFERENCE_CATALOGUE_ADDRESS", "https://catalogue.example/");
    On_Dialog<TShapeExportFrm>([](TShapeExportFrm& d) {
        EXPECT_TRUE(d.CopyPrjCb->isChecked());
        EXPECT_TRUE(d.Label3->isVisibleTo(&d));
        EXPECT_EQ(d.Label3->text().toStdString(), "https://catalogue.example/");
        d.ItemList->item(0)->setCheckState(Qt::Unchecked);
        d.CopyPrjCb->setChecked(false);
        d.OKBtn->click();
    });
    ASSERT_TRUE(Ask_Export_Shape(items, folder, layer));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, "Base - Elevation Grid");
    EXPECT_FALSE(TShapeExportFrm(nullptr).CopyPrjCb->isChecked()) << "the choice is stored";

    // A missing layer name is refused.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Enter a Layer Name.", mrOk);
    On_Dialog<TShapeExportFrm>([](TShapeExportFrm& d) {
        d.LayerEd->clear();
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible());
        d.CancelBtn->click();
    });
    EXPECT_FALSE(Ask_Export_Shape(items, folder, layer));
    dialogs.Verify();
    EXPECT_EQ(items.size(), 1u);
    Write_Opt_String(nullptr, "SYS", "SPATIAL_REFERENCE_CATALOGUE_ADDRESS", "");
}

}  // namespace
