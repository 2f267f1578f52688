#pragma once
// What the benchmarks of grid maps share: a quiet logger (progress lines are not what is
// measured), a program environment on a temporary folder (tables, configuration and a project
// "Bench"), and a grid written as a GeoTIFF for GDAL's programs (pixel centres on the nodes,
// north up).

#include "gridding/VN_Grid.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <gdal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

class TQuiet_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

// The tables of the source tree; the rest below root.
struct TProject_Env {
    TDNA dna;
    TProjectData project;
    explicit TProject_Env(const std::string& root)
    {
        dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna.Set_Config_Folder(root + "config");
        dna.Set_User_Root_Folder(root + "data");
        DNA = &dna;
        dna.Set_Global_INI();
        const std::string folder = root + "data/Bench/";
        std::filesystem::create_directories(folder + "System");
        std::ofstream(folder + "System/Project.ini") << "";
        Project = &project;
        project.Open_Settings(folder);
    }
    ~TProject_Env()
    {
        Project = nullptr;
        DNA = nullptr;
    }
};

inline bool Write_GeoTIFF(const TVN_Grid& g, const std::string& file)
{
    GDALDriverH drv = GDALGetDriverByName("GTiff");
    if (!drv) return false;
    GDALDatasetH ds = GDALCreate(drv, file.c_str(), g.X_Nodes, g.Y_Nodes, 1, GDT_Float64, nullptr);
    if (!ds) return false;
    // Pixel centres on the grid nodes, north up: row 0 is the top row.
    double gt[6] = {g.X_Min - g.X_Spacing / 2, g.X_Spacing, 0, g.Y_Min + (g.Y_Nodes - 0.5) * g.Y_Spacing, 0,
                    -g.Y_Spacing};
    GDALSetGeoTransform(ds, gt);
    std::vector<double> row(static_cast<std::size_t>(g.X_Nodes));
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    bool ok = true;
    for (int r = 0; r < g.Y_Nodes && ok; ++r) {
        const int y = g.Y_Nodes - 1 - r;
        for (int x = 0; x < g.X_Nodes; ++x) row[x] = g.Node(x, y);
        ok = GDALRasterIO(band, GF_Write, 0, r, g.X_Nodes, 1, row.data(), g.X_Nodes, 1, GDT_Float64, 0, 0) == CE_None;
    }
    GDALClose(ds);
    return ok;
}

}  // namespace bench
