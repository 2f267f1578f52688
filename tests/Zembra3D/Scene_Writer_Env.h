/*
 * Gives each scene-writer test its own configuration, data and project folders below one temporary
 * folder, with the process-wide DNA, Project and current logger pointing at objects the fixture
 * owns. SetUp builds them in dependency order and TearDown clears the globals before the members
 * are destroyed. The static helpers turn a writer's pugixml document into plain strings and
 * vectors that a test can compare.
 */
#pragma once
// The environment of scene-writer tests: temporary configuration and project folders, a
// logger that keeps its lines, and small readers of a writer's document.

#include "Zembra3D/Zb3D_Object.h"

#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class TScene_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    // The override hides the other Add overloads of the base, which the using line above brings
    // back.
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    std::vector<std::string> Lines;
};

class Scene_Writer_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        // Comes after the three folders and the DNA global are set, so whatever it looks up there
        // is in place.
        dna->Set_Global_INI();
        const std::string project_folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(project_folder + "System");
        // An empty settings file is enough for Open_Settings below.
        std::ofstream(project_folder + "System/Project.ini") << "";
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(project_folder);
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        // A test may have set the keyword, and it would otherwise carry over into the next test.
        Set_Scene_Command_Keyword({});
        Set_Current_Logger(nullptr);
        Project = nullptr;
        DNA = nullptr;
    }
    static std::string Xml(const Zb3D_Object& w)
    {
        std::ostringstream s;
        w.Document().save(s, "", pugi::format_raw);
        return s.str();
    }
    static std::vector<std::string> Children(pugi::xml_node n)
    {
        std::vector<std::string> out;
        for (pugi::xml_node c : n.children()) out.push_back(c.name());
        return out;
    }
    static std::string Min_Max(const Zb3D_Object& w, const char* axis)
    {
        // A missing element gives empty attributes in pugixml, so the result is then a single
        // space.
        pugi::xml_node a = w.Document().child("ZB3D").child("COORDINATES").child("MIN_MAX").child(axis);
        return std::string(a.attribute("Min").value()) + " " + a.attribute("Max").value();
    }
    // The VERTEX_3D children of an element.
    static std::vector<xyz_type> Vertices(pugi::xml_node n)
    {
        std::vector<xyz_type> v;
        for (pugi::xml_node c : n.children("VERTEX_3D"))
            v.push_back({c.child("X").text().as_double(), c.child("Y").text().as_double(),
                         c.child("Z").text().as_double()});
        return v;
    }
    static bool Xmllint_Ok(const std::string& file)
    {
        // A missing xmllint also gives false, so ask Have_Xmllint first.
        return std::system(("xmllint --noout '" + file + "' 2>/dev/null").c_str()) == 0;
    }
    static bool Have_Xmllint() { return Have_Outside_Tool("xmllint", "libxml2-utils"); }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    TScene_Logger log;
};

