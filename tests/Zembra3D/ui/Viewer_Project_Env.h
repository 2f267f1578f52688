#pragma once
// Viewer tests with settings: a temporary configuration folder and project, installed as DNA
// and Project for the test's life, and the vertex element of scene fixtures.

#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class TViewer_Project_Env {
public:
    explicit TViewer_Project_Env(TempFolder& tmp)
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_SOURCE_DIR) + "/tables/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Project_Folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(Project_Folder + "System");
        std::ofstream(Project_Folder + "System/Project.ini") << "";
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(Project_Folder);
    }
    ~TViewer_Project_Env()
    {
        Project = nullptr;
        DNA = nullptr;
    }
    TViewer_Project_Env(const TViewer_Project_Env&) = delete;
    TViewer_Project_Env& operator=(const TViewer_Project_Env&) = delete;

    std::string Project_Folder;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
};

inline std::string Vertex_Xml(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}
