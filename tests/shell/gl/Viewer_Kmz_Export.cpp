#include "tests/shell/gl/Viewer_Kmz_Export.h"

#include "Zembra3D/ui/Google_Earth_Export.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

void When_Export_Dialog_Shown(std::function<void(TGoogleEarthFrm&)> With, int tries = 500)
{
    QTimer::singleShot(20, [With, tries] {
        auto* d = dynamic_cast<TGoogleEarthFrm*>(QApplication::activeModalWidget());
        if (!d && tries > 0) return When_Export_Dialog_Shown(With, tries - 1);
        if (!d) {
            ADD_FAILURE() << "the export dialog was not shown";
            return;
        }
        With(*d);
    });
}

}  // namespace

bool Export_Scene_As_Kmz(const std::string& Scene, const std::string& Kmz, std::string& Caption_Before,
                         std::string& Caption_After)
{
    TZB3DMainFrm* viewer = Show_3D_Viewer("Vantrel", Scene, true);
    if (!viewer) return false;
    QApplication::processEvents();
    Caption_Before = viewer->windowTitle().toStdString();
    When_Export_Dialog_Shown([&](TGoogleEarthFrm& d) {
        d.FilenameEd->setText(QString::fromStdString(Kmz));
        d.OKBtn->click();
    });
    File_Export_KMZ_Action_Execute(*viewer->Frame());
    Caption_After = viewer->windowTitle().toStdString();
    viewer->close();
    QApplication::processEvents();
    return true;
}
