#include "tests/shell/gl/Viewer_Geometry_Exports.h"

#include "Zembra3D/ui/Geometry_Export_Dialogs.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "commands/Launch_Command.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

template <typename D>
void When_Shown(std::function<void(D&)> With, int tries = 500)
{
    QTimer::singleShot(20, [With, tries] {
        auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
        if (!d && tries > 0) return When_Shown<D>(With, tries - 1);
        if (!d) {
            ADD_FAILURE() << "the export dialog was not shown";
            return;
        }
        With(*d);
    });
}

}  // namespace

bool Export_Scene_Geometry(const std::string& Scene, const std::string& Obj_Zip, const std::string& Dxf,
                           const std::string& Dae)
{
    TZB3DMainFrm* viewer = Show_3D_Viewer("Vantrel", Scene, true);
    if (!viewer) return false;
    QApplication::processEvents();
    TZb3DFrm& frame = *viewer->Frame();

    // The pages of the OBJ export confirmed with the archive's name.
    TLaunch_Services launch = Launch_Services();
    launch.Open_Launcher = [&Obj_Zip](const TLaunch_Request& r) {
        EXPECT_EQ(r.Command, 969u);
        Write_Opt_String(nullptr, "OBJ_EXPORT", "OUTPUT_FILE", Obj_Zip);
        Write_Opt_Bool(nullptr, "OBJ_EXPORT", "ZIP_FILES", true);
        return true;
    };
    TLaunch_Services saved = Set_Launch_Services(std::move(launch));
    frame.Export_Obj_Action_Execute();
    Set_Launch_Services(std::move(saved));

    When_Shown<TDXFExportFrm>([&Dxf](TDXFExportFrm& d) {
        d.DXFEd->setText(QString::fromStdString(Dxf));
        d.DefaultViewerCb->setChecked(false);
        d.OKBtn->click();
    });
    frame.File_Export_DXF_Action_Execute();

    When_Shown<TColladaExportFrm>([&Dae](TColladaExportFrm& d) {
        d.DaeEd->setText(QString::fromStdString(Dae));
        d.OKBtn->click();
    });
    frame.File_Export_Collada_Action_Execute();

    viewer->close();
    QApplication::processEvents();
    return true;
}
