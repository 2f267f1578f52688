#pragma once
// The program's settings and an open project on temporary folders (Viewer_Project_Env), and on
// top of them a shown viewer window with one asymmetric scene, a magenta right triangle seen
// from above on white with the reference items off (Viewer_Scene_Env), for the tests of
// off-screen renders, exports and printing. Everything the fixtures change comes back in
// TearDown.

#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "platform/DbTypes.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/common/Log_Catcher.h"
#include "tests/core/TempFolder.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <memory>

class Viewer_Project_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_SOURCE_DIR) + "/tables/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        project_folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(project_folder + "System");
        std::ofstream(project_folder + "System/Project.ini") << "";
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(project_folder);
    }
    void TearDown() override
    {
        Project = nullptr;
        DNA = nullptr;
    }
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string project_folder;
    TLog_Catcher log;
};

class Viewer_Scene_Env : public Viewer_Project_Env {
protected:
    void SetUp() override
    {
        Viewer_Project_Env::SetUp();
        window = std::make_unique<TZB3DMainFrm>();
        window->resize(640, 480);
        window->show();
        f = window->Frame();
        f->InitZembra3D(true);
        QElapsedTimer wait;
        wait.start();
        while (!f->OpenGL()->Ready() && wait.elapsed() < 60000) QApplication::processEvents();
        ASSERT_TRUE(f->OpenGL()->Ready());
        const std::string scene = tmp.file("triangle.Vn3D");
        std::ofstream(scene) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                                "<COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                             << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << "</TRIANGLE></GROUP></ZB3D>";
        ASSERT_TRUE(f->LoadNativeFiles({scene}, false, false));
        for (int i = TZb3D_View::Orientation_Index; i <= TZb3D_View::Labels_Index; ++i)
            if (TScene_Memory_Node* n = f->Node_At(i)) n->SetChecked(false);
        Rotation_From_Angles(f->Angle, 0, 90);
        f->BkColorEdColorChange(0xFFFFFF);
        f->Ready = true;
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        Viewer_Project_Env::TearDown();
    }
    static std::string V(double x, double y, double z)
    {
        return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
               "</Z></VERTEX_3D>";
    }
    // Share of pixels close to magenta.
    static double Magenta_Share(const QImage& image)
    {
        if (image.isNull()) return 0;
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 150 && c.blue() > 150 && c.green() < 100;
            }
        return double(n) / (double(image.width()) * image.height());
    }
    // Share of pixels that differ by more than 48 in a channel.
    static double Difference(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return 1;
        long n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                n += std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48 ||
                     std::abs(p.blue() - q.blue()) > 48;
            }
        return double(n) / (double(a.width()) * a.height());
    }
    std::string Python(const std::string& script, const std::vector<std::string>& args)
    {
        std::vector<std::string> all{"-c", script};
        all.insert(all.end(), args.begin(), args.end());
        const TProgramResult r = RunProgram("/usr/bin/python3", all);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    std::unique_ptr<TZB3DMainFrm> window;
    TZb3DFrm* f = nullptr;
};
