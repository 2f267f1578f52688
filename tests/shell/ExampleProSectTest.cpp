// The strip-log projected section (466) on a copy of the example project, its route passing
// beside EX-1, EX-2 and EX-3 rather than through them, in batch: the collar-offset ticks
// stand at the boreholes' distances along the route and their labels give the distances from
// it, both as shapely's project and distance have them; a swath of width 0 is refused; a
// two-vertex route beside EX-1 gives its textbook pick; the stratigraphic projected section
// (865) joins the units of neighbouring boreholes as the log section along them does.

#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbText.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* Route = "500050 4400100 500400 4400160 500200 4400520";

// Distance along the route and from it of each collar, from the database.
const char* Shapely_Picks = R"(
import json, sqlite3, sys
from shapely.geometry import LineString, Point
c = sqlite3.connect(sys.argv[1])
v = [float(t) for t in sys.argv[2].split()]
route = LineString(list(zip(v[0::2], v[1::2])))
out = []
for n in ('EX-1', 'EX-2', 'EX-3'):
    p = Point(c.execute('SELECT Easting, Northing FROM Location WHERE Name = ?', (n,)).fetchone())
    out.append([route.project(p), route.distance(p)])
print(json.dumps({'picks': out}))
)";

std::string Projected_Section(const std::string& Route_List, double Clip, const std::string& Name,
                              const std::string& Keyword = "LOGPROSECT", const std::string& Options = "")
{
    return "EXECUTE: 1 " + Keyword + "_CMD Projected Section\r\n"
           "DEFINE: SECLOC USE_TABLE 0\r\n"
           "DEFINE: SECLOC XY_LIST " + Route_List + "\r\n"
           "DEFINE: LOG_PROFILE CLIP_DISTANCE " + std::to_string(Clip) + "\r\n"
           "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 2\r\n"
           "DEFINE: GENERAL CREATE_2D 1\r\n"
           "DEFINE: EXTRAS SHOW_COLLARDIST 1\r\n"
           "DEFINE: COLLARDIST TICK_HEIGHT 2\r\n"
           "DEFINE: COLLARDIST FONT_SIZE 1\r\n"
           "DEFINE: COLLARDIST DECIMALS 6\r\n"
           "DEFINE: L2_STRAT ACTIVE 1\r\n"
           "DEFINE: L2_STRAT POSITION 0\r\n"
           "DEFINE: L2_STRAT WIDTH 8\r\n"
           "DEFINE: " + Keyword + " OUTPUT_2D_SAVE 1\r\n"
           "DEFINE: " + Keyword + " OUTPUT_2D_AUTOMATIC 0\r\n"
           "DEFINE: " + Keyword + " OUTPUT_2D_FILE " + Name + ".Vn2D\r\n"
           "DEFINE: " + Keyword + " OUTPUT_2D_DISPLAY 0\r\n" + Options +
           "END: " + Keyword + "_CMD\r\n\r\n";
}

class Example_ProSect : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    int Run(const std::string& Text)
    {
        const std::string file = folder + "prosect.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    // The collar-offset ticks (X, in drawing order after the baseline) and labels (X, value).
    static void Collar_Offsets(Zb2D_Object& d, std::vector<double>& Ticks, std::vector<std::pair<double, double>>& Labels)
    {
        std::int64_t layer = -1;
        for (int i = 0; i < d.Header().LayerCount(); ++i)
            if (d.Header().GetLayerName(i) == "Collar Offsets") layer = d.Header().GetLayerID(i);
        bool baseline = true;
        for (int k = 0; k < d.Count(); ++k) {
            const TZbBase* item = d.GetItem(k);
            if (!item || item->LayerID() != layer) continue;
            if (const auto* text = dynamic_cast<const TZbText*>(item)) {
                Labels.emplace_back(text->GetVertex(0).X, std::stod(text->fText));
            } else if (item->ClassName() == "TZbLine") {
                if (!baseline) Ticks.push_back(item->Bounds().X_Min);
                baseline = false;
            }
        }
    }
};

}  // namespace

TEST_F(Example_ProSect, PicksFollowShapelysProjectionAndDistance)
{
    ASSERT_EQ(Run(Projected_Section(Route, 60, "ps")), 0) << Logged();
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
    ASSERT_TRUE(fs::exists(folder + "ps.Vn2D")) << Logged();
    Zb2D_Object back(zbSection, false, folder + "ps.Vn2D");
    std::vector<double> ticks;
    std::vector<std::pair<double, double>> labels;
    Collar_Offsets(back, ticks, labels);
    ASSERT_EQ(ticks.size(), 3u);
    ASSERT_EQ(labels.size(), 3u);

    REQUIRE_PYTHON_MODULES({"shapely"}, "python3-shapely");
    const QJsonArray want = Python_Json(Shapely_Picks, {folder + "Example_Project.sqlite", Route})["picks"].toArray();
    ASSERT_EQ(want.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const double projx = want[i].toArray()[0].toDouble(), offset = want[i].toArray()[1].toDouble();
        EXPECT_NEAR(ticks[i], projx, 1e-6) << i;
        EXPECT_NEAR(labels[i].first, projx, 1e-6) << i;
        EXPECT_NEAR(labels[i].second, offset, 1e-6) << i;
    }
}

TEST_F(Example_ProSect, SwathOfWidthZeroIsRefused)
{
    Run(Projected_Section(Route, 0, "none"));
    EXPECT_NE(Logged().find("Error: Failed to build the swath polygon."), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(folder + "none.Vn2D"));
}

TEST_F(Example_ProSect, TwoVertexRouteBesideEX1)
{
    // 100 long, 10 south of EX-1's collar; EX-2 and EX-3 lie beyond the swath.
    ASSERT_EQ(Run(Projected_Section("500050 4400090 500150 4400090", 20, "two")), 0) << Logged();
    Zb2D_Object back(zbSection, false, folder + "two.Vn2D");
    std::vector<double> ticks;
    std::vector<std::pair<double, double>> labels;
    Collar_Offsets(back, ticks, labels);
    ASSERT_EQ(labels.size(), 1u) << Logged();
    EXPECT_NEAR(ticks[0], 50, 1e-9);
    EXPECT_NEAR(labels[0].first, 50, 1e-9);
    EXPECT_NEAR(labels[0].second, 10, 1e-9);
}

TEST_F(Example_ProSect, StratigraphicPanelsJoinTheProjectedBoreholes)
{
    ASSERT_EQ(Run(Projected_Section(Route, 60, "strat", "STRATPROSECT2",
                                    "DEFINE: STRAT_TYPE TABLE 1\r\nDEFINE: LOG_SECTION STRAT_CORRELATION_TYPE 2\r\n"
                                    "DEFINE: STRAT_PREF PINCHOUT 1\r\n")),
              0)
        << Logged();
    Zb2D_Object back(zbSection, false, folder + "strat.Vn2D");
    std::map<std::string, std::vector<int>> polygons;
    for (int k = 0; k < back.Count(); ++k) {
        const auto* fill = dynamic_cast<const TZbPolyfill*>(back.GetItem(k));
        if (!fill || fill->fCaption != "Vantrel.SectionStratigraphyArea") continue;
        for (int i = 0; i < back.Header().LayerCount(); ++i)
            if (back.Header().GetLayerID(i) == fill->LayerID()) polygons[back.Header().GetLayerName(i)].push_back(fill->Count());
    }
    for (auto& [unit, counts] : polygons) std::sort(counts.begin(), counts.end());
    // EX-1 to EX-2 share all three units; EX-2 to EX-3 the Alluvium and the Lower Sandstone, the
    // Upper Shale pinching out between them.
    EXPECT_EQ(polygons, (std::map<std::string, std::vector<int>>{
                            {"Alluvium", {4, 4}}, {"Upper Shale", {3, 4}}, {"Lower Sandstone", {4, 4}}}));
    // The panels span the projected distances, not the collar-to-collar ones.
    double x_max = -1e300;
    for (int k = 0; k < back.Count(); ++k)
        if (const auto* fill = dynamic_cast<const TZbPolyfill*>(back.GetItem(k)))
            if (fill->fCaption == "Vantrel.SectionStratigraphyArea") x_max = std::max(x_max, fill->Bounds().X_Max);
    REQUIRE_PYTHON_MODULES({"shapely"}, "python3-shapely");
    const QJsonArray want = Python_Json(Shapely_Picks, {folder + "Example_Project.sqlite", Route})["picks"].toArray();
    EXPECT_NEAR(x_max, want[2].toArray()[0].toDouble(), 1e-6);
}
