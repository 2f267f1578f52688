#pragma once
// The viewer tests' program environment: temporary configuration and user folders, the shipped
// tables and an open project "Wells" whose settings file starts with the fixture's text.

#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class Viewer_Env : public ::testing::Test {
protected:
    explicit Viewer_Env(std::string Ini_Text) : ini_(std::move(Ini_Text)) {}
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        folder = tmp.dir() + "data/Wells/";
        std::filesystem::create_directories(folder + "System");
        std::ofstream(folder + "System/Project.ini") << ini_;
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(folder);
    }
    void TearDown() override
    {
        Project = nullptr;
        DNA = nullptr;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string folder;

private:
    std::string ini_;
};
