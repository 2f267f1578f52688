// The 3D viewer frame on real OpenGL (Mesa under xvfb-run, xcb platform): the empty scene's
// picture read back from the panel's framebuffer (black corners, coloured axis ends, the yellow
// base with its blue grid, no OpenGL error), the same picture through the export render into
// a framebuffer object, picking an item by its selection name, and the frame's commands with
// a temporary settings file.

#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Atomic_Output.h"
#include "core/Private_Temp_Folder.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/Logger.h"
#include "tests/common/Log_Catcher.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QElapsedTimer>
#include <QImage>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

class Zb3D_Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = Make_Private_Temp_Folder("zb3d");
        // The frame holds the program's shared store of this file while it lives.
        Set_Zb3D_Settings_File(folder + "/Zembra3D13.ini");
        frm = Shown_Viewer_Frame(640, 560);
        frm->OpenGL()->clearFocus();
        picture = frm->OpenGL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
    void TearDown() override
    {
        frm.reset();
        Set_Zb3D_Settings_File("");
        Remove_Private_Temp_Folder(folder);
    }

    // The pixel of a point of the unit box (no pan, the frame's rotation, zoom and aspect).
    QPoint Project(double x, double y, double z) const
    {
        const double v[4] = {x, y, z, 1};
        double e[4];
        Vector4_Transform(e, frm->Angle, v);
        const double nx = e[0] * frm->AspectArray[0] * frm->fZoom, ny = e[1] * frm->AspectArray[1] * frm->fZoom;
        return {static_cast<int>(std::lround((nx + 1) / 2 * picture.width() - 0.5)),
                static_cast<int>(std::lround((1 - ny) / 2 * picture.height() - 0.5))};
    }

    // The pixel near p that best matches the wanted colour, by its distance to it.
    QColor Best_Near(const QPoint& p, const QColor& want, int radius = 3) const
    {
        QColor best;
        int best_d = 1 << 30;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!picture.rect().contains(q)) continue;
                const QColor c = picture.pixelColor(q);
                const int d = std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                              std::abs(c.blue() - want.blue());
                if (d < best_d) best_d = d, best = c;
            }
        return best;
    }

    static bool Close(const QColor& a, const QColor& b, int tol)
    {
        return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
               std::abs(a.blue() - b.blue()) <= tol;
    }

    std::string folder;
    std::unique_ptr<TZb3DFrm> frm;
    QImage picture;
    TLog_Catcher log;
};

}  // namespace

TEST_F(Zb3D_Frame, Empty_Scene_Real_Pixels_And_Export)
{
    ASSERT_TRUE(frm->OpenGL()->Ready()) << "no OpenGL context (run under xvfb-run)";
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(frm->AngleBtn->text().toStdString(), "135\u00b0/30\u00b0");
    // One orthographic volume: depth maps -5..5 onto -1..1 (0.2), not that box applied twice
    // (0.04), and in the sense of a view from above.
    EXPECT_DOUBLE_EQ(frm->OrthographicProjectionMatrix[0], 1);
    EXPECT_DOUBLE_EQ(frm->OrthographicProjectionMatrix[10], 0.2);
    const int W = picture.width() - 1, H = picture.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(W, 0), QPoint(0, H), QPoint(W, H)})
        EXPECT_EQ(picture.pixelColor(corner), QColor(0, 0, 0)) << corner.x() << "," << corner.y();

    struct Probe {
        const char* what;
        double x, y, z;
        QColor colour;
        bool fill;
    } probes[] = {
        {"X axis bright end", 0.72, 0, 0, QColor(255, 0, 0), false},
        {"Y axis bright end", 0, 0.72, 0, QColor(0, 255, 0), false},
        {"Z axis bright end", 0, 0, 0.72, QColor(0, 0, 255), false},
        {"Base fill", 0.35, -0.5, -0.35, QColor(255, 255, 0), true},
        {"Base grid line", 0.3, -0.5, -0.35, QColor(0, 0, 255), false},
    };
    // Smooth lines cover a pixel partly: a line pixel has its colour's hue, the fill its colour.
    for (const Probe& p : probes) {
        const QColor c = Best_Near(Project(p.x, p.y, p.z), p.colour);
        const int want[3] = {p.colour.red(), p.colour.green(), p.colour.blue()}, got[3] = {c.red(), c.green(), c.blue()};
        for (int k = 0; k < 3; ++k) {
            if (want[k] == 255)
                EXPECT_GE(got[k], p.fill ? 215 : 110) << p.what << " channel " << k;
            else
                EXPECT_LE(got[k], 30) << p.what << " channel " << k;
        }
    }
    // Seen from above, the base hides the lower half of the Y axis: no green where it passes.
    const QPoint under = Project(0.05, -0.5, -0.05);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QColor c = picture.pixelColor(under + QPoint(dx, dy));
            EXPECT_FALSE(c.green() > 60 && c.red() < 100) << dx << "," << dy;
        }
    for (const std::string& line : log.Lines) EXPECT_EQ(line.find("OpenGL"), std::string::npos) << line;

    const QImage exported = frm->Render_For_Export().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(exported.size(), picture.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += !Close(picture.pixelColor(x, y), exported.pixelColor(x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(frm->Printing());
    for (const std::string& line : log.Lines) EXPECT_EQ(line.find("OpenGL"), std::string::npos) << line;
}

TEST_F(Zb3D_Frame, Pick_Returns_The_Item_Under_The_Point)
{
    ASSERT_TRUE(frm->OpenGL()->Ready());
    EXPECT_FALSE(frm->Pick_Object(320, 280));  // the empty scene
    TScene_Memory_Node* node = frm->Tree().Add(frm->Data_Node());
    auto tri = std::make_unique<T3DTriangle>(tdTriangle, "tri", node);
    tri->v0 = {-0.3, 0, -0.3};
    tri->v1 = {0.3, 0, -0.3};
    tri->v2 = {0, 0, 0.3};
    tri->Color = {1, 0, 1, 1};
    tri->CreateNormal();
    const std::uint32_t glid = tri->GLID;
    node->SetItem(std::move(tri));
    Set_Tree_Item_Checkbox(node, true);
    picture = frm->OpenGL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = Project(0, 0, -0.1);
    ASSERT_TRUE(frm->Pick_Object(centre.x(), centre.y()));
    EXPECT_EQ(frm->Last_Pick_Name, glid);
    EXPECT_EQ(frm->FlashNode, node);
    // Beside the scene nothing is hit.
    EXPECT_FALSE(frm->Pick_Object(5, 5));
    for (const std::string& line : log.Lines) EXPECT_EQ(line.find("OpenGL"), std::string::npos) << line;
}

TEST_F(Zb3D_Frame, Commands_Caption_And_Settings_Store)
{
    EXPECT_EQ(frm->windowTitle().toStdString(), "Zembra3D");
    EXPECT_EQ(frm->Modified_Panel->text().toStdString(), "");
    frm->AddBookmark(false, "");
    EXPECT_EQ(frm->Modified_Panel->text().toStdString(), "Modified");

    // Windows of later units fail until registered.
    try {
        frm->Edit_Preferences_Action_Execute();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The Preferences window is not built yet");
    }
    EXPECT_THROW(frm->Digitize_Click(), Exception);

    // The zoom box and Autodraw.
    frm->Zoom_Combo->setEditText("1,500%");
    frm->Zoom_Combo->lineEdit()->editingFinished();
    EXPECT_DOUBLE_EQ(frm->fZoom, QLocale().groupSeparator() == "," ? 15 : frm->fZoom);
    frm->AutoDraw_Check->setChecked(false);
    EXPECT_TRUE(frm->Locked);
    EXPECT_TRUE(frm->Render_Button->isEnabled());
    frm->AutoDraw_Check->setChecked(true);

    // Closing writes the reference settings into the store; reset empties it on disk.
    frm->Node_At(TZb3D_View::First_Wall_Index + TZb3D_View::wTop)->SetChecked(true);
    frm->FrmClose();
    EXPECT_TRUE(Zb3D_Settings_Store()->ReadBool("REFERENCE", "TOP", false));
    EXPECT_EQ(Zb3D_Settings_Store()->ReadInteger("REFERENCE", "BASE.FILL", 0), 0x00FFFF);
    EXPECT_TRUE(Zb3D_Settings_Store()->ValueExists("LIGHTS", "LIGHTABOVE"));
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "All Zembra3D settings will be reset.", mrYes);
    frm->Edit_Reset_Defaults_Action_Execute();
    dialogs.Verify();
    EXPECT_FALSE(Zb3D_Settings_Store()->SectionExists("REFERENCE"));
    std::ifstream f(folder + "/Zembra3D13.ini");
    EXPECT_TRUE(f.good());
}

TEST_F(Zb3D_Frame, Coordinate_Readout_And_The_Bare_Panel)
{
    ASSERT_TRUE(frm->OpenGL()->Ready());
    EXPECT_EQ(frm->Coordinate_Readout_Text(2, 2), "");
    const QPoint p = Project(0.35, -0.5, -0.35);
    const TVector3 world = frm->GetCoordinates(p.x(), p.y());
    EXPECT_NEAR(world.X, 0.35, 0.01);
    EXPECT_NEAR(world.Y, -0.35, 0.01);
    EXPECT_NEAR(world.Z, -0.5, 0.01);
    EXPECT_NE(frm->Coordinate_Readout_Text(p.x(), p.y()).find("z=-0"), std::string::npos);

    // A panel without an owner has no viewport to reset; one without a paint handler draws
    // nothing.
    TGLPanel bare(nullptr);
    EXPECT_FALSE(bare.Smaller());
    EXPECT_TRUE(frm->OpenGL()->Smaller());
    bool painted = false;
    frm->OpenGL()->FOnPaint = nullptr;
    frm->OpenGL()->grabFramebuffer();
    frm->OpenGL()->FOnPaint = [&] { painted = true; };
    frm->OpenGL()->grabFramebuffer();
    EXPECT_TRUE(painted);
}

TEST_F(Zb3D_Frame, Eyedropper_Offers_The_Pixel_Colour)
{
    ASSERT_TRUE(frm->OpenGL()->Ready());
    const QPoint fill = Project(0.35, -0.5, -0.35);
    // Whatever an earlier test installed, no picker here means none is built.
    Zb3D_Window_Services().Pick_Color = nullptr;
    frm->Change_Tool(vtEyedrop);
    frm->OpenGLMouseDown(mbLeft, false, fill.x(), fill.y());
    frm->OpenGLMouseUp(mbLeft, fill.x(), fill.y());
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "Error: The colour picker is not built yet.");
    EXPECT_EQ(frm->ViewTool, vtSpin);

    QColor picked;
    Zb3D_Window_Services().Pick_Color = [&](const QColor& c) { picked = c; };
    frm->Change_Tool(vtEyedrop);
    frm->OpenGLMouseDown(mbLeft, false, fill.x(), fill.y());
    frm->OpenGLMouseUp(mbLeft, fill.x(), fill.y());
    Zb3D_Window_Services().Pick_Color = nullptr;
    EXPECT_TRUE(Close(picked, QColor(255, 255, 0), 40)) << picked.red() << "," << picked.green() << "," << picked.blue();
    EXPECT_EQ(frm->ViewTool, vtSpin);
}

TEST_F(Zb3D_Frame, Background_Colour_And_Focus_Mark)
{
    ASSERT_TRUE(frm->OpenGL()->Ready());
    frm->BkColorEdColorChange(0x00FF0000);  // blue, as 24-bit blue-green-red
    frm->activateWindow();
    frm->OpenGL()->setFocus();
    QElapsedTimer t;
    t.start();
    while (!frm->OpenGL()->hasFocus() && t.elapsed() < 60000) QApplication::processEvents();
    const QImage shot = frm->OpenGL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(0, 0, 255));
    ASSERT_TRUE(frm->OpenGL()->hasFocus());
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(6, 6), QColor(0, 0, 255));
}
