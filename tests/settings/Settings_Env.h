#pragma once
// A program environment on temporary folders: configuration, user data and a project folder
// "Wells", with the test tables (or the shipped ones) as the tables folder.

#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

inline std::string Test_Tables() { return std::string(VN_TEST_DATA_DIR) + "/settings/tables/"; }
inline std::string Shipped_Tables() { return std::string(VN_TABLES_DIR) + "/"; }

class Settings_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Test_Tables());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        project_folder = tmp.dir() + "data/Wells/";
        std::filesystem::create_directories(project_folder + "System");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
    }
    void TearDown() override
    {
        Project = nullptr;
        DNA = nullptr;
    }
    // Opens the project with the given settings text (written as the file before opening).
    void Open_Project(const std::string& ini_text)
    {
        Write_Bytes(project_folder + "System/Project.ini", ini_text);
        proj->Open_Settings(project_folder);
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string project_folder;
};
