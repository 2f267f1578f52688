// The borehole location map of the example's three holes (UTM zone 13, datum 0): one symbol and
// one label per enabled hole, each symbol on the collar the project computes, and that collar in
// longitude and latitude where cs2cs puts it.

#include "compilers/boremap/Borehole_Map_Compiler.h"

#include "coords/CoordServicesSetup.h"
#include "core/CoordServices.h"
#include "database/Other_Coordinates.h"
#include "plot2d/Diagram.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string Base = "Borehole Location Map.Boreholes";

struct TCollar {
    std::string Name;
    double X, Y;
};

class Borehole_Map_Collars : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Register_Coordinate_Services({share.dir(), VN_TABLES_DIR});
        Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('UTM Zone', 'DBUnits', '13'), "
            "('UTM Datum', 'DBUnits', '0')");
        Open();
        dmf = dm.get();
        for (const TCollar& c : holes) AddBorehole(c.Name, c.X, c.Y, 1620, 80);
        AddBorehole("OFF", 500200, 4400300, 1620, 80, -1e27, false);
        for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
                 {"INCLUDE_SYMBOLS", "1"}, {"PLOT_VECTOR_SYMBOLS", "1"}, {"SYMBOL_SIZE", "2"},
                 {"SYMBOL_THICKNESS", "1"}, {"UNIFORM_SYMBOL", "14/255"}, {"INCLUDE_ID", "1"},
                 {"FONT_SIZE", "2"}, {"TITLE_OFFSET", "2"}, {"BOREHOLES_TO_INCLUDE", "1"}})
            Write_Opt_String(nullptr, "BOREHOLE_MAP", key, value);
    }
    void TearDown() override
    {
        dmf = nullptr;
        Unregister_Coordinate_Services();
        DmfFixture::TearDown();
    }
    // The vertices of the items of a class on a layer.
    std::vector<xy_type> Points(Zb2D_Object& map, const std::string& layer, const std::string& cls)
    {
        std::int64_t id = -1;
        for (int i = 0; i < map.Header().LayerCount(); ++i)
            if (map.Header().GetLayerName(i) == layer) id = map.Header().GetLayerID(i);
        // Posted symbols are one item a run; counted one item a symbol, as the file holds them.
        map.Split_Posted_Symbols();
        std::vector<xy_type> out;
        for (int i = 0; i < map.Count(); ++i)
            if (map.Items(i)->LayerID() == id && map.Items(i)->ClassName() == cls) out.push_back(map.Items(i)->GetVertex(0));
        return out;
    }
    // Each enabled hole's collar as the project computes it, in the output system and in
    // longitude and latitude, by name.
    std::map<std::string, std::pair<xy_type, xy_type>> Project_Collars()
    {
        std::map<std::string, std::pair<xy_type, xy_type>> out;
        TFDQuery q(&dm->dmConnection);
        q.SetSQL("SELECT * FROM Location WHERE Enabled = 1");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            double x = 0, y = 0, lon = 0, lat = 0, z = 0, td = 0, ce = 0;
            EXPECT_TRUE(proj->Compute_Collar(q, x, y, z, td, ce));
            EXPECT_TRUE(proj->Compute_Collar_DD(q, lon, lat, z, td, ce));
            out[q.FieldByName("Name").AsString()] = {{x, y}, {lon, lat}};
        }
        return out;
    }

    TempFolder share;
    const std::vector<TCollar> holes{{"EX-1", 500100, 4400100}, {"EX-2", 500350, 4400180}, {"EX-3", 500240, 4400420}};
};

TEST_F(Borehole_Map_Collars, SymbolsOnTheComputedCollars)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    // The example's system: UTM zone 13 of datum 0.
    std::vector<std::pair<double, double>> points;
    for (const TCollar& h : holes) points.emplace_back(h.X, h.Y);
    const auto lon_lat = Cs2cs(Project_Transform()->GetParamStr(), "+proj=longlat +datum=WGS84", points);
    ASSERT_EQ(lon_lat.size(), holes.size());
    Zb2D_Object map(zbMap);
    TBorehole_Map_Compiler compiler;
    compiler.Zb2D = &map;
    ASSERT_TRUE(compiler.Process());
    const std::vector<xy_type> symbols = Points(map, Base + ".Symbols", "TZbSymbol");
    ASSERT_EQ(symbols.size(), holes.size());
    EXPECT_EQ(Points(map, Base + ".Labels", "TZbAnchorText").size(), holes.size());
    const auto collars = Project_Collars();
    ASSERT_EQ(collars.size(), holes.size());
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const auto& [at, degrees] = collars.at(holes[k].Name);
        EXPECT_NEAR(at.X, holes[k].X, 1e-6) << holes[k].Name;
        EXPECT_NEAR(at.Y, holes[k].Y, 1e-6) << holes[k].Name;
        // Some millimetres of the ground.
        EXPECT_NEAR(degrees.X, lon_lat[k].first, 1e-8) << holes[k].Name;
        EXPECT_NEAR(degrees.Y, lon_lat[k].second, 1e-8) << holes[k].Name;
        bool drawn = false;
        for (const xy_type& s : symbols)
            drawn = drawn || (std::fabs(s.X - at.X) < 1e-6 && std::fabs(s.Y - at.Y) < 1e-6);
        EXPECT_TRUE(drawn) << holes[k].Name;
    }
}

}  // namespace
