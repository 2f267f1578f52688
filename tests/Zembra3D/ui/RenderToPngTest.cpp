// Scenes rendered to PNG in the hidden persistent viewer: a missing scene opens no window, the
// picture has the SETUP_3D background at the corners and the item in the middle (read back
// by Pillow), close-after leaves no window, frames after the first reuse the loaded scene, and
// the executor's entry is installed by the viewer's install routine.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "commands/Animation_Frames.h"
#include "commands/Output_Services.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>

namespace {

std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

std::string Scene_File(TempFolder& tmp)
{
    const std::string file = tmp.file("scene.Vn3D");
    std::ofstream(file) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                           "<COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                        << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << V(10, 10, 0) << "</TRIANGLE>"
                        << "<TRIANGLE Enabled=\"true\"><NAME>Face2</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                        << V(10, 0, 0) << V(10, 10, 0) << V(0, 10, 0) << "</TRIANGLE></GROUP></ZB3D>";
    return file;
}

class RenderToPng : public Viewer_Project_Env {
protected:
    void SetUp() override
    {
        Viewer_Project_Env::SetUp();
        Write_Opt_Int(nullptr, "SETUP_3D", "BACKGROUND", 0xFFFFFF);
        Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 0);
        Write_Opt_Double(nullptr, "SETUP_3D", "INCLINATION_INITIAL", 90);
        Write_Opt_Double(nullptr, "SETUP_3D", "ZOOM_INITIAL", 100);
        for (const char* key : {"ORIENTATION", "AXES", "OUTLINE", "LABELS", "TOP", "BASE", "WEST", "EAST", "NORTH", "SOUTH"})
            Write_Opt_Bool(nullptr, "SETUP_3D", key, false);
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Viewer_Project_Env::TearDown();
    }
};

TEST_F(RenderToPng, A_Missing_Scene_Opens_No_Window)
{
    const std::string png = tmp.file("out.png");
    EXPECT_FALSE(Render_Scene_To_PNG(1092, tmp.file("none.Vn3D"), false, png, true, true, nullptr, nullptr, nullptr));
    EXPECT_TRUE(log.Has("Error: Zembra3D file not found for PNG export: " + tmp.file("none.Vn3D")));
    EXPECT_FALSE(Persistent_Viewer_Exists());
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST_F(RenderToPng, The_Picture_Has_The_Background_At_The_Corners_And_The_Scene_Inside)
{
    const std::string scene = Scene_File(tmp), png = tmp.file("out.png");
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, true, true, nullptr, nullptr, nullptr))
        << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(Persistent_Viewer_Exists()) << "close-after leaves no window";
    // An outside reader: the size and the corner and centre colours as Pillow decodes them.
    const std::string script = tmp.file("probe.py");
    std::ofstream(script) << "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
                             "w, h = im.size\n"
                             "print(w, h, *[im.getpixel(p) for p in [(0,0),(w-1,0),(0,h-1),(w-1,h-1)]], im.getpixel((w//2,h//2)))\n";
    FILE* pipe = popen(("/usr/bin/python3 " + script + " " + png).c_str(), "r");
    ASSERT_TRUE(pipe);
    char buffer[512] = {};
    const std::string out = fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    pclose(pipe);
    const QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(out.rfind(std::to_string(picture.width()) + " " + std::to_string(picture.height()) + " ", 0), 0u) << out;
    const std::string white = "(255, 255, 255)";
    std::size_t at = 0;
    int corners = 0;
    while ((at = out.find(white, at)) != std::string::npos) ++corners, at += white.size();
    EXPECT_EQ(corners, 4) << out;
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(centre, QColor(Qt::white)) << out;
    EXPECT_GT(centre.red(), centre.green() + 60) << "the magenta face: " << out;
}

TEST_F(RenderToPng, Frames_After_The_First_Reuse_The_Loaded_Scene)
{
    const std::string scene = Scene_File(tmp), png = tmp.file("out.png");
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, false, true, nullptr, nullptr, nullptr));
    ASSERT_TRUE(Persistent_Viewer_Exists());
    TZB3DMainFrm* first = Persistent_Viewer();
    Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 45);
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, false, false, nullptr, nullptr, nullptr));
    EXPECT_EQ(Persistent_Viewer(), first);
    EXPECT_EQ(Persistent_Viewer_Loads(), 1);
    // A frame goes to the shared frame store as the next numbered picture.
    Animation_Frames::Clear_Animation_Frames();
    EXPECT_TRUE(Render_Scene_To_PNG(1092, scene, true, "", true, false, nullptr, nullptr, nullptr));
    const QImage frame(QString::fromStdString(Animation_Frames::Animation_Frames_Folder() + "frame00001.png"));
    EXPECT_EQ(frame.size(), QImage(QString::fromStdString(png)).size());
    EXPECT_EQ(Animation_Frames::Frame_Counter(), 2);
    EXPECT_FALSE(Persistent_Viewer_Exists());
}

TEST_F(RenderToPng, The_Install_Routine_Fills_The_Executor_Entry)
{
    Output_Services().Render_Scene_To_PNG = nullptr;
    const TZb3D_Window_Services windows = Zb3D_Window_Services();
    Install_Zembra3D_UI();
    // The install also gives the viewer its colour picker, a modal window for the other tests.
    Zb3D_Window_Services() = windows;
    ASSERT_TRUE(Output_Services().Render_Scene_To_PNG);
    EXPECT_FALSE(Output_Services().Render_Scene_To_PNG(1092, tmp.file("none.Vn3D"), false, tmp.file("x.png"), nullptr));
    EXPECT_TRUE(log.Has("Error: Zembra3D file not found for PNG export:"));
}

} // namespace
