/*
 * Gives each grid-map test its own global state. SetUp builds the configuration, opens an empty
 * project on it, connects the logger and resets the rendering globals; TearDown disconnects them
 * again. Tests then set options with Opt, build input with Make_Grid and look for messages in the
 * logger's lines.
 */
#pragma once
// The environment of grid-map tests: temporary configuration and project folders (for the
// MODPLOT options), a fixed en-US number format, a logger that keeps its lines, ModPlot reset,
// and grids made from a function of the node coordinates.

#include "core/Conversions.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGridMap_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    // Overriding one Add hides the base overloads, which the using declaration above brings back.
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    bool Has_Line_Containing(const std::string& part) const
    {
        return std::any_of(Lines.begin(), Lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> Lines;
};

// The fixture owns the configuration and project objects, while the globals DNA and Project only
// point to them.
class GridMap_Env : public ::testing::Test {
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
        const std::string project_folder = tmp.dir() + "data/Proj/";
        std::filesystem::create_directories(project_folder + "System");
        // An empty options file, so a test sees only what it writes itself.
        Write_Bytes(project_folder + "System/Project.ini", "");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        proj->Open_Settings(project_folder);
        Set_Current_Logger(&log);
        Set_Dialog_Batch_Mode(false);
        ModPlot = TModPlot_Rec();
        Fixed_Z_Range = false;
        Render_Mode = 0;
        Clip_Polygon.clear();
        Set_Render_Fault_Source({});
    }
    void TearDown() override
    {
        ModPlot = TModPlot_Rec();
        Clip_Polygon.clear();
        Set_Dialog_Batch_Mode(false);
        // The global pointers are cleared while their objects still exist; the members are
        // destroyed after TearDown.
        Set_Current_Logger(nullptr);
        Project = nullptr;
        DNA = nullptr;
        Set_User_Format(saved_format);
    }

    // The function receives world coordinates, not node indices: with x0 = 100 and dx = 5, column
    // 2 is called with x = 110. The dimensions must be set before nodes are saved.
    static std::unique_ptr<TVN_Grid> Make_Grid(int nx, int ny, double x0, double y0, double dx, double dy,
                                               const std::function<double(double, double)>& f)
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(x0, dx, nx, y0, dy, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g->Save_Node(i, j, f(g->X_Global(i), g->Y_Global(j)));
        return g;
    }

    // Needs the project that SetUp opens.
    static void Opt(const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, "MODPLOT", key, value);
    }

    // Declared first and so destroyed last, after the objects that use its folders.
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    TGridMap_Logger log;
    TFormatSettings saved_format;
};
