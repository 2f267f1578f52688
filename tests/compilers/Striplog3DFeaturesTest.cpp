// The 3D strip logs' borehole loop, clip box, stratigraphy, vectors, water levels and collar images on the
// fixture boreholes.

#include "tests/compilers/Striplog3D_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST_F(Striplog_3D_Env, AllLogsGoIntoALogsGroupWhenAskedAndSkipDisabledBoreholes)
{
    Set("L3_LITH", "PLOT", "1");
    Set("L3_LITH", "RADIUS", "4");
    Sql("UPDATE Location SET Enabled = 0 WHERE Name = 'D'");
    for (bool logs_group : {true, false}) {
        SCOPED_TRACE(logs_group ? "in a logs group" : "directly");
        scene = std::make_unique<Zb3D_Object>("", true, 469);
        TStriplog_3D_Compiler c;
        c.Zb3D = scene.get();
        ASSERT_TRUE(c.Plot_All_Logs(logs_group)) << Logged();
        pugi::xml_node parent = scene->ApexNode->Node;
        if (logs_group) parent = Group(parent, "Logs");
        std::vector<std::string> names;
        for (pugi::xml_node g : parent.children("GROUP")) names.push_back(g.attribute("Name").value());
        EXPECT_EQ(names, (std::vector<std::string>{"V"}));
    }
}

// The lithology of "V" (collar at 500: sand 500-470, clay 470-430) against clip boxes.
TEST_F(Striplog_3D_Env, TheClipBoxShortensIntervalsAndKeepsPathVerticesInside)
{
    Set("L3_LITH", "PLOT", "1");
    Set("L3_LITH", "RADIUS", "4");
    Set("L3_AXIS", "PLOT", "1");
    Set("L3_AXIS", "POLYLINE", "1");
    Set("XYZ_CLIP", "ACTIVE", "1");
    Set("XYZ_CLIP", "Z_CLIPPING", "1");
    const struct {
        const char* name;
        double z_min, z_max;
        std::vector<std::pair<double, double>> cylinders;  // top and base elevations
    } cases[] = {
        {"both intervals cut", 450, 480, {{480, 470}, {470, 450}}},
        {"sand wholly above the box", 300, 460, {{460, 430}}},
        {"nothing inside", 200, 300, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set("XYZ_CLIP", "Z_MIN", std::to_string(c.z_min));
        Set("XYZ_CLIP", "Z_MAX", std::to_string(c.z_max));
        ASSERT_TRUE(Plot()) << Logged();
        const pugi::xml_node hole = Borehole("V");
        std::vector<std::pair<double, double>> got;
        for (pugi::xml_node cyl : Group(hole, "Lithology").children("CYLINDERS")) {
            const std::vector<TPoint> ends = Vertices(cyl.child("CYLINDER"));
            got.emplace_back(std::max(ends[0].z, ends[1].z), std::min(ends[0].z, ends[1].z));
        }
        ASSERT_EQ(got.size(), c.cylinders.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, c.cylinders[k].first, 1e-6);
            EXPECT_NEAR(got[k].second, c.cylinders[k].second, 1e-6);
        }
        for (const TPoint& p : Vertices(Group(hole, "Axis").child("POLYLINE"))) {
            EXPECT_GE(p.z, c.z_min);
            EXPECT_LE(p.z, c.z_max);
        }
    }
}

TEST_F(Striplog_3D_Env, StratigraphicUnitsAreCutAtTheTotalDepth)
{
    Sql("INSERT INTO StratType (StratTypeId, Name, Background, FillPercent, GValue) VALUES (1, 'Upper', 255, 100, 1), "
        "(2, 'Lower', 65280, 100, 2);"
        "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (" +
        std::to_string(vertical) + ", 1, 0, 40), (" + std::to_string(vertical) + ", 2, 40, 140)");
    Set("L3_STRAT", "PLOT", "1");
    Set("L3_STRAT", "RADIUS", "3");
    Set("L3_STRAT", "LABEL_INTERVALS", "1");
    Set("L3_STRAT", "CENTER_TEXT", "1");
    ASSERT_TRUE(Plot()) << Logged();
    const pugi::xml_node strat = Group(Borehole("V"), "Stratigraphy");
    std::vector<std::pair<double, double>> got;
    for (pugi::xml_node cyl : strat.children("CYLINDERS")) {
        const std::vector<TPoint> ends = Vertices(cyl.child("CYLINDER"));
        got.emplace_back(ends[0].z, ends[1].z);
    }
    EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{500, 460}, {460, 400}}));
    std::vector<double> label_z;
    for (pugi::xml_node t : strat.children("BMPTEXT"))
        label_z.push_back(Vertex(t.child("TEXT_DATA").child("VERTEX_3D")).z);
    EXPECT_EQ(label_z, (std::vector<double>{480, 430})) << "captions at the middle of each unit";
}

TEST_F(Striplog_3D_Env, VectorsOfValueZeroAreLeftOutAndPercentLengthsFollowTheColumn)
{
    Sql("INSERT INTO Vector (BhId, Depth, Azimuth, Inclination, Value, Color) VALUES (" + std::to_string(vertical) +
        ", 10, 90, 0, 50, 255), (" + std::to_string(vertical) + ", 20, 0, -30, 0, 255), (" + std::to_string(vertical) +
        ", 30, 180, 0, 100, 255)");
    Set("L3_VECTOR", "PLOT", "1");
    Set("L3_VECTOR", "RADIUS", "8");
    Set("L3_VECTOR", "PERCENTAGE_BASED", "1");
    Set("L3_VECTOR", "TUBE_RADIUS", "1");
    ASSERT_TRUE(Plot()) << Logged();
    std::vector<double> lengths, depths_z;
    for (pugi::xml_node a : Group(Borehole("V"), "Vectors").children("ARROW")) {
        lengths.push_back(std::stod(a.child_value("LENGTH")));
        depths_z.push_back(Vertex(a.child("VERTEX_3D")).z);
    }
    EXPECT_EQ(lengths, (std::vector<double>{4, 8}));
    EXPECT_EQ(depths_z, (std::vector<double>{490, 470}));
}

TEST_F(Striplog_3D_Env, WaterLevelsAboveThePathTopAreDrawnAtTheCollarWhenClipped)
{
    Sql("INSERT INTO AquiferType (AquiferTypeId, Name, Background) VALUES (1, 'Shallow', 16711680);"
        "INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2, SampleDate) VALUES (" +
        std::to_string(vertical) + ", 1, -5, 20, 45000), (" + std::to_string(vertical) + ", 1, -8, -2, 45001)");
    Set("AQ_UNITS", "ALL", "1");
    Set("L3_AQUIFER", "PLOT", "1");
    Set("L3_AQUIFER", "RADIUS", "2");
    Set("L3_AQUIFER", "FILL_COLUMN", "1");
    Set("L3_AQUIFER", "PLOT_SYMBOL", "1");
    Set("L3_AQUIFER", "SYMBOL_HEIGHT", "4");
    for (bool clipped : {true, false}) {
        SCOPED_TRACE(clipped ? "clipped" : "not clipped");
        Set("L3_AQUIFER", "CLIP", clipped ? "1" : "0");
        ASSERT_TRUE(Plot()) << Logged();
        const pugi::xml_node aquifers = Group(Borehole("V"), "Aquifers");
        std::vector<pugi::xml_node> levels;
        for (pugi::xml_node g : aquifers.children("GROUP")) levels.push_back(g);
        // With the clip the level whose base lies above the path is left out.
        ASSERT_EQ(levels.size(), clipped ? 1u : 2u);
        // The level of -5 to 20 m comes last (by top depth).
        const pugi::xml_node level = levels.back();
        ASSERT_TRUE(level.child("CONES")) << "the water-level symbol";
        const pugi::xml_node fill = level.child("CYLINDERS").child("CYLINDER");
        const std::vector<TPoint> ends = Vertices(fill);
        EXPECT_NEAR(std::max(ends[0].z, ends[1].z), clipped ? 500 : 505, 1e-6);
        EXPECT_NEAR(std::min(ends[0].z, ends[1].z), 480, 1e-6);
    }
}

TEST_F(Striplog_3D_Env, CollarImagesStandOnTheCollarAtTheImagesProportions)
{
    const std::string symbols = folder + "RasterSymbols/";
    std::filesystem::create_directories(symbols);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(image.save(QString::fromStdString(symbols + "0012.bmp")));
    dna->Raster_Symbols_Folder = symbols;
    Sql("UPDATE Location SET GEIcon = 12 WHERE Name = 'V'; UPDATE Location SET GEIcon = NULL WHERE Name = 'D'");
    Set("L3_COLLAR_RASTER", "PLOT", "1");
    Set("L3_COLLAR_RASTER", "SIZE", "6");
    const struct {
        const char* name;
        bool from_borehole;
        int symbol;
        bool v_image, d_image;
        const char* warning;
    } cases[] = {
        {"the borehole's own symbol; none for a null one", true, 1, true, false, nullptr},
        {"a fixed symbol for every borehole", false, 12, true, true, nullptr},
        {"a symbol without its file", false, 7, false, false, "Warning: Collar raster symbol not found: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set("L3_COLLAR_RASTER", "BOREHOLE_SYMBOL", c.from_borehole ? "1" : "0");
        Set("L3_COLLAR_RASTER", "SYMBOL", std::to_string(c.symbol));
        log.Lines.clear();
        ASSERT_TRUE(Plot()) << Logged();
        const pugi::xml_node v = Borehole("V").child("BILLBOARD");
        EXPECT_EQ(static_cast<bool>(v), c.v_image);
        EXPECT_EQ(static_cast<bool>(Borehole("D").child("BILLBOARD")), c.d_image);
        if (c.warning) EXPECT_TRUE(log.Has(c.warning + symbols + "0007.bmp")) << Logged();
        if (!v) continue;
        const std::vector<TPoint> ends = Vertices(v);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_NEAR(ends[0].z, 503, 1e-9) << "half as high as wide, on the collar";
        EXPECT_NEAR(ends[1].z, 500, 1e-9);
        std::ostringstream xml;
        v.print(xml);
        EXPECT_NE(xml.str().find("0012.bmp"), std::string::npos) << xml.str();
    }
}

}  // namespace
