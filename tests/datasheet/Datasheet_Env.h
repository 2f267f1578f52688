#pragma once
// A program environment for datasheet tests: temporary configuration and project folders with
// the shipped tables, a fixed en-US number format, a logger that keeps its lines, and a helper
// that builds sheets from rows of texts.

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TRecording_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    bool Has_Line_Containing(const std::string& part) const
    {
        return std::any_of(Lines.begin(), Lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> Lines;
};

class Datasheet_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        project_folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(project_folder + "System");
        Write_Bytes(project_folder + "System/Project.ini", "");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(project_folder);
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Set_Current_Logger(nullptr);
        Project = nullptr;
        DNA = nullptr;
        Set_User_Format(saved_format);
    }

    // Writes rows of texts from column 2 of the first data row on; "" leaves a cell empty.
    static void Fill(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows, int first_col = 2)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    g.Add(first_col + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string project_folder;
    TRecording_Logger log;
    TFormatSettings saved_format;
};
