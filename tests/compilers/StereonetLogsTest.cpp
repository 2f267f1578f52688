// Stereonets of the fracture logs on a fixture borehole database: one net of every enabled
// borehole's fractures, and the map of one net per borehole with MINIMUM_FRACTURES and the
// nets' aspect.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/structure/Stereonet_Control.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Stereonet_Logs : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        a = AddBorehole("A", 1000, 2000, 100, 50);
        b = AddBorehole("B", 3000, 2000, 100, 50);
        c = AddBorehole("C", 5000, 2000, 100, 50, -1e27, false);
        const auto fracture = [&](int bh, double depth, double azimuth, double inclination) {
            Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius, Aperture, Color) VALUES (" +
                std::to_string(bh) + ", " + std::to_string(depth) + ", " + std::to_string(azimuth) + ", " +
                std::to_string(inclination) + ", 1, 0, 255)");
        };
        fracture(a, 5, 30, 40);
        fracture(a, 10, 50, 45);
        fracture(a, 20, 40, 35);
        fracture(b, 5, 200, 60);
        fracture(c, 5, 10, 10);
        Open();
        Write_Opt_Bool(nullptr, "STEREO", "PLOT_GREAT_CIRCLES", true);
        Write_Opt_Bool(nullptr, "STEREO", "PLOT_PERIMETER", true);
        Write_Opt_Bool(nullptr, "STEREO", "EQUAL_AREA", true);
    }
    int a = 0, b = 0, c = 0;
};

} // namespace

TEST_F(Stereonet_Logs, OneNetOfTheEnabledBoreholes)
{
    Zb2D_Object doc(zbChart);
    Stereonet_Control_Object net(nullptr);
    net.Zb2D = &doc;
    ASSERT_TRUE(net.Stereonet_From_Logs());
    EXPECT_EQ(Items_By_Layer(doc)["Great Circles"], 4);
}

// Each fracture's pole shows its borehole's symbols, from the collar record or the uniform
// settings, sized on the 1000-unit net and on the layer "Points".
TEST_F(Stereonet_Logs, PolesShowTheirBoreholesSymbols)
{
    Sql("UPDATE Location SET SymbolTypeId = 5, Color = 255, GEIcon = 7 WHERE BhId = " + std::to_string(a));
    Sql("UPDATE Location SET SymbolTypeId = 9, Color = 65280, GEIcon = 3 WHERE BhId = " + std::to_string(b));
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_SYMBOLS", true);
    Write_Opt_Double(nullptr, "BOREHOLE_MAP", "RASTER_SIZE", 2);
    Write_Opt_Int(nullptr, "BOREHOLE_MAP", "RASTER_SYMBOL", 4);
    Write_Opt_Double(nullptr, "BOREHOLE_MAP", "SYMBOL_SIZE", 1.5);
    Write_Opt_Int(nullptr, "BOREHOLE_MAP", "SYMBOL_THICKNESS", 2);
    Write_Opt_String(nullptr, "BOREHOLE_MAP", "UNIFORM_SYMBOL", "12/16711680");
    struct Case {
        bool raster, vector, unique;
        std::vector<std::string> rasters;  // symbol index of each raster symbol
        std::vector<std::string> symbols;  // line type and index of each vector symbol
    };
    const Case cases[] = {
        {true, true, true, {"7", "7", "7", "3"},
         {"SOLID/2/255/0.00 5", "SOLID/2/255/0.00 5", "SOLID/2/255/0.00 5", "SOLID/2/65280/0.00 9"}},
        {true, false, false, {"4", "4", "4", "4"}, {}},
        {false, true, false, {}, std::vector<std::string>(4, "SOLID/2/16711680/0.00 12")},
        {false, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raster << c.vector << c.unique);
        Write_Opt_Bool(nullptr, "BOREHOLE_MAP", "PLOT_RASTER_SYMBOLS", c.raster);
        Write_Opt_Bool(nullptr, "BOREHOLE_MAP", "PLOT_VECTOR_SYMBOLS", c.vector);
        Write_Opt_Bool(nullptr, "BOREHOLE_MAP", "UNIQUE_RASTERS", c.unique);
        Write_Opt_Bool(nullptr, "BOREHOLE_MAP", "UNIQUE_SYMBOLS", c.unique);
        Zb2D_Object doc(zbChart);
        Stereonet_Control_Object net(nullptr);
        net.Zb2D = &doc;
        TRecording_Object_Factory f;
        ASSERT_TRUE(net.Stereonet_From_Logs());
        ASSERT_EQ(net.Particles.Population, 4);
        std::vector<std::string> rasters, symbols;
        for (const std::string& call : f.Calls_Named({"Save_Raster_Symbol"})) {
            // (layer, symbol, radius, x, y, visible)
            const auto v = TRecording_Object_Factory::Arguments(call);
            rasters.push_back(v[1]);
            EXPECT_EQ(v[2], "10");
        }
        for (const std::string& call : f.Calls_Named({"Save_Symbol"})) {
            // (layer, line, x, y, index, width, height, angle, visible)
            const auto v = TRecording_Object_Factory::Arguments(call);
            symbols.push_back(v[1] + " " + v[4]);
            EXPECT_EQ(v[5], "15");
            EXPECT_EQ(v[6], "15");
            EXPECT_EQ(v[7], "0");
        }
        EXPECT_EQ(rasters, c.rasters);
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(Items_By_Layer(doc)["Points"], static_cast<int>(c.rasters.size() + c.symbols.size()));
        EXPECT_EQ(Items_By_Layer(doc)["Great Circles"], 4);
    }
}

TEST_F(Stereonet_Logs, MapOfNetsAtTheCollars)
{
    Write_Opt_Double(nullptr, "STEREONET_MAP", "STEREONET_WIDTH", 10);
    Write_Opt_Double(nullptr, "STEREONET_MAP", "STEREONET_HEIGHT", 10);
    struct Case {
        int minimum;
        std::vector<std::string> layers;
    } cases[] = {{0, {"A", "B"}}, {2, {"A"}}, {4, {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.minimum);
        Write_Opt_Int(nullptr, "STEREONET_MAP", "MINIMUM_FRACTURES", k.minimum);
        Zb2D_Object map(zbMap);
        Stereonet_Control_Object net(nullptr);
        ASSERT_TRUE(net.Stereonet_Map_From_Logs(map));
        const auto items = Items_By_Layer(map);
        std::vector<std::string> layers;
        for (const auto& [name, count] : items)
            if (count > 0) layers.push_back(name);
        EXPECT_EQ(layers, k.layers);
        if (k.layers.empty()) continue;
        // Net A (a square net: perimeter and circles inside it) fills the square of half side
        // S x 10 x 0.005 about its collar.
        map.Update_Header();
        const Rectangle_Type r = map.GetBounds();
        if (k.layers.size() == 1) {
            const double h = Project->Size(Size_2D) * 10 * 0.005;
            ASSERT_GT(h, 0);
            EXPECT_NEAR(r.X_Min, 1000 - h, h * 1e-3);
            EXPECT_NEAR(r.X_Max, 1000 + h, h * 1e-3);
            EXPECT_NEAR(r.Y_Min, 2000 - h, h * 1e-3);
            EXPECT_NEAR(r.Y_Max, 2000 + h, h * 1e-3);
        }
    }
}
