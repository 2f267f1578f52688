// The solid filters run from a playlist on a copy of the example project, after its lithology
// solid has been modelled: the solid cut above a dipping plane, clipped to the "Site Boundary"
// polygon table, and nulled outside a sheet of tubes; each scene is well-formed XML.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read_All(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Number(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string Item(const std::string& Name, const std::string& Root, const std::string& Lines)
{
    return "EXECUTE: 1 " + Name + " " + Root + "\r\n" + Lines + "DEFINE: GENERAL CREATE_2D 0\r\n" +
           "DEFINE: GENERAL CREATE_3D 1\r\nDEFINE: GENERAL DISPLAY_3D 0\r\n" + "DEFINE: " + Root +
           " OUTPUT_3D_SAVE 1\r\nDEFINE: " + Root + " OUTPUT_3D_AUTOMATIC 0\r\nDEFINE: " + Root + " OUTPUT_3D_FILE " +
           Root + ".Vn3D\r\nDEFINE: " + Root + " OUTPUT_3D_EXPORT 0\r\nDEFINE: " + Root + " OUTPUT_3D_GROUP " + Root +
           "\r\nEND: " + Name + "\r\n\r\n";
}

class Solid_Filter_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist", "M2-solid.VnPlaylist"});
    }
};

TEST_F(Solid_Filter_Playlist, DippingPlanePolygonTableAndTubesCutTheExampleSolid)
{
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    // The lithology solid, without the picture of its scene.
    std::string m2 = Read_All(folder + "M2-solid.VnPlaylist");
    m2 = m2.substr(0, m2.find("EXECUTE: 1 ZB3DTOPNG_CMD"));
    std::ofstream(folder + "solid.VnPlaylist", std::ios::binary) << m2;
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "solid.VnPlaylist"), 0) << Logged();
    TSolid lith;
    std::string lith_name = folder + "Demo-Lith.VnMod";
    ASSERT_TRUE(lith.Load_Model(lith_name, true)) << Logged();

    // The plane passes through the middle node and falls 10 degrees toward the east.
    const int ci = lith.X_Nodes / 2, cj = lith.Y_Nodes / 2;
    const double rx = lith.X_Global(ci), ry = lith.Y_Global(cj), rz = lith.Z_Global(lith.Z_Nodes / 2);
    const std::string plane =
        "DEFINE: SOLID_GRID_FILTER INPUT_SOLID Demo-Lith.VnMod\r\nDEFINE: SOLID_GRID_FILTER OUTPUT_SOLID Demo-Cut.VnMod\r\n"
        "DEFINE: SOLID_GRID_FILTER NEW_MODEL 0\r\nDEFINE: SOLID_GRID_FILTER SINGLE_GRID 1\r\n"
        "DEFINE: SOLID_GRID_FILTER SINGLE_SURFACE_TYPE 2\r\nDEFINE: SOLID_GRID_FILTER SINGLE_GRID_DIP_DIRECTION 90\r\n"
        "DEFINE: SOLID_GRID_FILTER SINGLE_GRID_DIP_AMOUNT 10\r\n"
        "DEFINE: SOLID_GRID_FILTER SINGLE_GRID_REFERENCE_X " + Number(rx) + "\r\n" +
        "DEFINE: SOLID_GRID_FILTER SINGLE_GRID_REFERENCE_Y " + Number(ry) + "\r\n" +
        "DEFINE: SOLID_GRID_FILTER SINGLE_GRID_REFERENCE_Z " + Number(rz) + "\r\n" +
        "DEFINE: SOLID_GRID_FILTER SINGLE_MODIFY_ABOVE 1\r\nDEFINE: SOLID_GRID_FILTER SINGLE_MODIFY_BELOW 0\r\n"
        "DEFINE: SOLID_GRID_FILTER SINGLE_UPPER_FILTER_TYPE 0\r\nDEFINE: SOLID_GRID_FILTER SINGLE_UPPER_REPLACE_TYPE 0\r\n";
    const std::string polygon =
        "DEFINE: SOLID_POLYGON_FILTER INPUT_SOLID Demo-Lith.VnMod\r\n"
        "DEFINE: SOLID_POLYGON_FILTER OUTPUT_SOLID Demo-Site.VnMod\r\nDEFINE: SOLID_POLYGON_FILTER POLYGON_SOURCE 0\r\n"
        "DEFINE: TABLES POLYGON_TABLE Site Boundary\r\nDEFINE: SOLID_POLYGON_FILTER ZERO_INTERIOR 0\r\n"
        "DEFINE: SOLID_POLYGON_FILTER USE_NULL 1\r\n";
    // One tube through the middle of the model.
    {
        TSuperGrid sheet(Datasheet_Personality);
        sheet.Clear(9, 1 + sheet.FixedRows());
        const char* titles[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Radius"};
        const double tube[] = {lith.X_Min, ry, rz, lith.X_Max, ry, rz, 2 * lith.Z_Spacing};
        for (int c = 0; c < 7; ++c) {
            const bool xy = titles[c][0] == 'X' || titles[c][0] == 'Y';
            sheet.Define_Column(2 + c, titles[c], xy ? ctXY : ctZVALUE, xy ? XY_UTM_Meters : Linear_Meters,
                                taRightJustify);
            sheet.Add(2 + c, sheet.FixedRows(), Number(tube[c]));
        }
        ASSERT_TRUE(sheet.XML_Save(folder + "Tubes.VnDat", false));
    }
    const std::string tubes =
        "DEFINE: TUBE_FILTER INPUT_SOLID Demo-Lith.VnMod\r\nDEFINE: TUBE_FILTER OUTPUT_SOLID Demo-Tube.VnMod\r\n"
        "DEFINE: TUBE_FILTER DATA_SOURCE 0\r\nDEFINE: TUBE_FILTER METHOD 0\r\n"
        "DEFINE: TUBE_FILTER NULLIFY_INTERIOR 0\r\nDEFINE: TUBE_FILTER NULL_VALUE -1e27\r\n"
        "DEFINE: TUBE_FILTER X1_COLUMN 2\r\nDEFINE: TUBE_FILTER Y1_COLUMN 3\r\nDEFINE: TUBE_FILTER Z1_COLUMN 4\r\n"
        "DEFINE: TUBE_FILTER X2_COLUMN 5\r\nDEFINE: TUBE_FILTER Y2_COLUMN 6\r\nDEFINE: TUBE_FILTER Z2_COLUMN 7\r\n"
        "DEFINE: TUBE_FILTER RADIUS_COLUMN 8\r\n";
    std::ofstream(folder + "filters.VnPlaylist", std::ios::binary)
        << Item("SOLIDGRIDFILTER_CMD", "SOLIDGRIDFILTER", plane) + Item("SOLIDPOLYCLIP_CMD", "SOLIDPOLYCLIP", polygon) +
               "DATASHEET: 1 Tubes\r\nTubes.VnDat\r\nEND: DATASHEET\r\n\r\n" +
               Item("SOLIDTUBEFILTER_CMD", "SOLIDTUBEFILTER", tubes);
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "filters.VnPlaylist"), 0) << Logged();

    REQUIRE_TOOL("xmllint");
    for (const char* scene : {"SOLIDGRIDFILTER.Vn3D", "SOLIDPOLYCLIP.Vn3D"}) {
        ASSERT_TRUE(fs::exists(folder + scene)) << scene << "\n" << Logged();
        const TProgramResult lint = RunProgram("/usr/bin/xmllint", {"--noout", folder + scene});
        EXPECT_EQ(lint.exitCode, 0) << scene << ": " << lint.err;
    }

    TSolid cut, site, tube;
    std::string cut_name = folder + "Demo-Cut.VnMod", site_name = folder + "Demo-Site.VnMod",
                tube_name = folder + "Demo-Tube.VnMod";
    ASSERT_TRUE(cut.Load_Model(cut_name, true));
    ASSERT_TRUE(site.Load_Model(site_name, true));
    ASSERT_TRUE(tube.Load_Model(tube_name, true));
    const double fall = std::tan(10 * Deg_To_Rad);
    int above = 0, kept = 0, outside = 0, in_tube = 0;
    for (int i = 0; i < lith.X_Nodes; ++i)
        for (int j = 0; j < lith.Y_Nodes; ++j) {
            const double x = lith.X_Global(i), y = lith.Y_Global(j);
            const double u = rz - (x - rx) * fall;
            const bool in_site = x > 500050 && x < 500450 && y > 4400050 && y < 4400450;
            const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
            const bool on_edge = near(x, 500050) || near(x, 500450) || near(y, 4400050) || near(y, 4400450);
            for (int k = 0; k < lith.Z_Nodes; ++k) {
                const double z = lith.Z_Global(k), v = lith.Node(i, j, k);
                // Voxels within a rounding of the plane may go either way.
                if (std::fabs(z - u) > 1e-6) {
                    if (z > u) {
                        EXPECT_TRUE(TSolid::Is_Null(cut.Node(i, j, k))) << i << "," << j << "," << k;
                        ++above;
                    } else {
                        EXPECT_EQ(cut.Node(i, j, k), v) << i << "," << j << "," << k;
                        ++kept;
                    }
                }
                if (on_edge) {
                } else if (in_site) {
                    EXPECT_EQ(site.Node(i, j, k), v);
                } else {
                    EXPECT_TRUE(TSolid::Is_Null(site.Node(i, j, k)));
                    ++outside;
                }
                const double r2 = (y - ry) * (y - ry) + (z - rz) * (z - rz);
                const double r = 2 * lith.Z_Spacing;
                if (r2 < r * r * 0.999) {
                    EXPECT_EQ(tube.Node(i, j, k), v);
                    ++in_tube;
                } else if (r2 > r * r * 1.001) {
                    EXPECT_TRUE(TSolid::Is_Null(tube.Node(i, j, k)));
                }
            }
        }
    EXPECT_GT(above, 0);
    EXPECT_GT(kept, 0);
    EXPECT_GT(outside, 0);
    EXPECT_GT(in_tube, 0);

    // The thickness of the Clay (code 2), shown as a grid and exported.
    std::ofstream(folder + "isopach.VnPlaylist", std::ios::binary)
        << "EXECUTE: 1 SOLID2ISOPACH_CMD Clay thickness\r\n"
           "DEFINE: SOLID2ISOPACH INPUT_NAME Demo-Lith.VnMod\r\nDEFINE: SOLID2ISOPACH OUTPUT_NAME Demo-Clay.VnGrd\r\n"
           "DEFINE: SOLID2ISOPACH MIN 2\r\nDEFINE: SOLID2ISOPACH MAX 2\r\nDEFINE: SOLID2ISOPACH SMOOTH 0\r\n"
           "DEFINE: GENERAL CREATE_2D 0\r\nDEFINE: GENERAL CREATE_3D 0\r\n"
           "DEFINE: GRID_EXPORT EXPORT 1\r\nDEFINE: GRID_EXPORT EXPORT_CMD 1085\r\n"
           "DEFINE: GRID_2_GEOTIFF OUTPUT_FILE Demo-Clay.tif\r\nEND: SOLID2ISOPACH_CMD\r\n";
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "isopach.VnPlaylist"), 0) << Logged();
    EXPECT_TRUE(fs::exists(folder + "Demo-Clay.tif")) << Logged();
    TVN_Grid clay;
    ASSERT_TRUE(clay.Load(folder + "Demo-Clay.VnGrd", "isopach grid", false));
    ASSERT_EQ(clay.X_Nodes, lith.X_Nodes);
    ASSERT_EQ(clay.Y_Nodes, lith.Y_Nodes);
    int thick = 0;
    for (int i = 0; i < lith.X_Nodes; ++i)
        for (int j = 0; j < lith.Y_Nodes; ++j) {
            int count = 0;
            for (int k = 0; k < lith.Z_Nodes; ++k)
                if (lith.Node(i, j, k) == 2) ++count;
            EXPECT_DOUBLE_EQ(clay.Node(i, j), count * lith.Z_Spacing) << i << "," << j;
            thick += count > 0;
        }
    EXPECT_GT(thick, 0);
}

}  // namespace
