// The viewer's host window on real OpenGL: a scene file opened the way the program's file
// loading does shows its item (a pixel probe finds the item's colour), a file that does not
// load opens no window, the executor's hook hands out an empty window, and a closing output
// page locks the viewers it holds.

#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "platform/DialogScript.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <fstream>
#include <memory>

namespace {

std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

void Settle(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    // Shown, then a moment of painting; the cap only guards a window that never shows.
    while (t.elapsed() < 60000) {
        QApplication::processEvents();
        if (w->isVisible() && t.elapsed() > 300) break;
    }
}

} // namespace

TEST(Zb3D_Window, A_Scene_File_Opens_In_A_Window_Showing_Its_Item)
{
    TempFolder tmp;
    const std::string file = tmp.file("fixture.Vn3D");
    std::ofstream(file) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                           "<COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                        << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << "</TRIANGLE></GROUP></ZB3D>";
    std::unique_ptr<TZB3DMainFrm> w(Show_3D_Viewer("", file, true));
    ASSERT_TRUE(w);
    Settle(w.get());
    TZb3DFrm* f = w->Frame();
    ASSERT_TRUE(f->OpenGL()->Ready()) << "no OpenGL context (run under xvfb-run)";
    ASSERT_NE(f->Data_Node()->FirstChild(), nullptr);
    EXPECT_EQ(f->Data_Node()->FirstChild()->Text(), "Face");
    EXPECT_EQ(f->fFileName, file);
    const QImage picture = f->Render_For_Export().convertToFormat(QImage::Format_RGB32);
    int magenta = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            magenta += c.red() > 100 && c.blue() > 100 && c.green() < 60;
        }
    EXPECT_GT(magenta, 100);
}

TEST(Zb3D_Window, A_File_That_Does_Not_Load_Opens_No_Window)
{
    TempFolder tmp;
    const std::string file = tmp.file("other.Vn3D");
    std::ofstream(file) << "<SCENE><GROUP/></SCENE>";
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Not a current Zembra3D file: " + file, mrOk);
    EXPECT_FALSE(Open_3D_Viewer_File(file));
    dialogs.Verify();
    // The executor's hook gives an empty window of the title.
    Install_Zembra3D_UI();
    ASSERT_TRUE(Output_Services().Show_Zb3D_Viewer);
    std::unique_ptr<IZb3D_Viewer> viewer(Output_Services().Show_Zb3D_Viewer("Borehole Scene", true));
    ASSERT_TRUE(viewer);
    auto* form = dynamic_cast<TZB3DMainFrm*>(viewer.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle().toStdString(), "Borehole Scene");
    EXPECT_TRUE(form->Frame()->Scene_Is_Empty());

    // A closing output page locks the 3D viewers it holds.
    EXPECT_FALSE(form->Frame()->Locked);
    Lock_Page_Viewers(form);
    EXPECT_TRUE(form->Frame()->Locked);
    // The other tests of this program see the bare frame, without the modal colour picker.
    Zb3D_Window_Services().Pick_Color = nullptr;
}
