#pragma once
// Shared by the grid export tests: small in-memory grids and the outside readers that check
// the files (gdalinfo, gdallocationinfo, gdal_translate, python3 with ezdxf), reported
// as Outside_Tools.h says when absent.

#include "gridding/VN_Grid.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Rows from the south, each from the west; -1e27 is null.
inline void Fill_Grid(TVN_Grid& g, double x_min, double y_min, double dx, double dy,
                      const std::vector<std::vector<double>>& rows)
{
    const int ny = static_cast<int>(rows.size());
    const int nx = ny ? static_cast<int>(rows[0].size()) : 0;
    g.Set_Dimensions_And_Allocate_Grid_Memory(x_min, dx, nx, y_min, dy, ny);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) g.Save_Node(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
}

// The 3 x 2 grid of the export checks: south row 1.5 2.25 3, north row 4 (null) 6.5; nodes at
// x 100, 110, 120 and y 200, 210.
inline void Make_3x2_Grid(TVN_Grid& g) { Fill_Grid(g, 100, 200, 10, 10, {{1.5, 2.25, 3}, {4, -1e27, 6.5}}); }

inline bool Have_Program(const char* name) { return Have_Outside_Tool(name); }

inline std::string Python3()
{
    return VN_PYTHON3;
}

inline std::string Read_File_Bytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write_File_Bytes(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

// The text GDAL gives for the pixel (column, row from the top), as gdallocationinfo -valonly.
inline std::string Gdal_Pixel(const std::string& file, int column, int row)
{
    std::string out = Run_Tool("gdallocationinfo", {"-valonly", file, std::to_string(column), std::to_string(row)}).Output;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// gdalinfo -stats of the file.
inline std::string Gdal_Info(const std::string& file, const std::vector<std::string>& extra = {})
{
    std::vector<std::string> args = {"-stats"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(file);
    const std::string out = Run_Tool("gdalinfo", args).Output;
    std::error_code ec;
    std::filesystem::remove(file + ".aux.xml", ec);
    return out;
}
