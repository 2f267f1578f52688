// The strip-log section (470) and the stratigraphic log section (851) on a copy of the example
// project, one batch playlist on the route the project stores (EX-1, EX-2, EX-3): each writes
// its diagram and picture; the logs stand at the boreholes' distances along the route, 851
// joins the shared units and draws the Upper Shale's pinch-out only when asked.

#include "commands/Playlist_Command_Line.h"
#include "core/Private_Temp_Folder.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// The boreholes' distances along the route through their collars, from the database.
const char* Distances = R"(
import json, math, sqlite3, sys
c = sqlite3.connect(sys.argv[1])
xy = [c.execute('SELECT Easting, Northing FROM Location WHERE Name = ?', (n,)).fetchone() for n in ('EX-1', 'EX-2', 'EX-3')]
d = [0.0]
for a, b in zip(xy, xy[1:]):
    d.append(d[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
print(json.dumps({'distances': d}))
)";

// The picture's colours, and the share of pixels in the three units' fill colours.
const char* Picture_Check = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
colours = im.getcolors(1 << 24)
units = [(255, 255, 153), (0, 153, 102), (255, 153, 51)]
near = lambda c, u: all(abs(a - b) < 24 for a, b in zip(c, u))
strat = sum(n for n, c in colours if any(near(c, u) for u in units))
print(json.dumps({'colours': len(colours), 'strat': strat / (w * h)}))
)";

// The picture's size and the box around its drawn (not white) pixels.
const char* Picture_Extent = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('L')
box = im.point(lambda v: 255 if v < 250 else 0).getbbox()
print(json.dumps({'width': im.width, 'height': im.height, 'box': list(box)}))
)";

// Settings lines shared by the items of all three tests: a depth bar, a lithology track and a
// stratigraphy track at positions 0, 1 and 2, plus a title that shows the Name field. Section_Item
// puts them in ahead of its own Options.
std::string Log_Tracks()
{
    return "DEFINE: L2_DEPTHBAR ACTIVE 1\r\n"
           "DEFINE: L2_DEPTHBAR POSITION 0\r\n"
           "DEFINE: L2_DEPTHBAR WIDTH 6\r\n"
           "DEFINE: L2_DEPTHBAR INTERVAL 10\r\n"
           "DEFINE: L2_LITH ACTIVE 1\r\n"
           "DEFINE: L2_LITH POSITION 1\r\n"
           "DEFINE: L2_LITH WIDTH 8\r\n"
           "DEFINE: L2_STRAT ACTIVE 1\r\n"
           "DEFINE: L2_STRAT POSITION 2\r\n"
           "DEFINE: L2_STRAT WIDTH 8\r\n"
           "DEFINE: L2_TITLE ACTIVE 1\r\n"
           "DEFINE: L2_TITLE POSITION 1\r\n"
           "DEFINE: L2_TITLE FIELDS Name\r\n";
}

// Builds the text of one playlist item, from its EXECUTE line to the matching END. Keyword names
// the command at both ends, Section is the settings group that takes the output lines, and Name is
// the stem of both files, so "logs" gives logs.Vn2D and logs.png. Options must be whole DEFINE
// lines ending in \r\n, because END follows directly; an empty string adds nothing.
std::string Section_Item(const char* Keyword, const char* Section, const char* Title, const std::string& Name,
                         const std::string& Options)
{
    // The copy makes the "+" below join strings; a literal plus a const char* would not compile.
    const std::string s = Section;
    return std::string("EXECUTE: 1 ") + Keyword + " " + Title + "\r\n" +
           "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 2\r\n"
           "DEFINE: GENERAL CREATE_2D 1\r\n"
           "DEFINE: " + s + " OUTPUT_2D_SAVE 1\r\n"
           "DEFINE: " + s + " OUTPUT_2D_AUTOMATIC 0\r\n"
           "DEFINE: " + s + " OUTPUT_2D_FILE " + Name + ".Vn2D\r\n"
           "DEFINE: " + s + " OUTPUT_2D_DISPLAY 0\r\n"
           "DEFINE: " + s + " OUTPUT_2D_EXPORT 1\r\n"
           "DEFINE: " + s + " OUTPUT_2D_EXPORT_PNG 1\r\n"
           "DEFINE: " + s + " OUTPUT_2D_PNG_FILE_NAME " + Name + ".png\r\n"
           "DEFINE: " + s + " OUTPUT_2D_PNG_DISPLAY 0\r\n" +
           Log_Tracks() + Options + "END: " + Keyword + "\r\n\r\n";
}

// Fixture that runs playlists on the project and reads the saved diagrams back. GoogleTest builds
// a new fixture object for each test, so nothing held in its members carries over from one test to
// the next.
class Example_Log_Section : public Example_Program_Env {
protected:
    void SetUp() override
    {
        // GoogleTest calls the override alone, so the base's preparation has to be started from
        // here, before the program is opened.
        Example_Program_Env::SetUp();
        // The named file is the infrastructure input of the site works test; the other two tests
        // do not refer to it.
        Open_Program({"Site_Infrastructure.txt"});
    }
    int Run(const std::string& Text)
    {
        // Each call writes to the same name, so a second run in one test would replace the first
        // playlist.
        const std::string file = folder + "sections.VnPlaylist";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the playlist runs. Binary mode keeps the \r\n line ends as they were built.
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    // Where each "Log." layer's axis line stands, by borehole.
    static std::map<std::string, double> Log_Axes(Zb2D_Object& d)
    {
        std::map<std::string, double> lefts;
        for (int i = 0; i < d.Header().LayerCount(); ++i) {
            const std::string name = d.Header().GetLayerName(i);
            // A prefix test: rfind from position 0 can match at the start alone. The name kept
            // below drops these four characters, so "Log.EX-1" is entered as "EX-1".
            if (name.rfind("Log.", 0) != 0) continue;
            // A log layer without a polyline keeps this huge value. It still counts as a log, but
            // the distances compared in the test then come out wrong, so the lack is noticed.
            double left = 1e300;
            for (int k = 0; k < d.Count(); ++k) {
                const TZbBase* item = d.GetItem(k);
                if (item && item->LayerID() == d.Header().GetLayerID(i) && item->ClassName() == "TZbPolyline")
                    left = std::min(left, item->Bounds().X_Min);
            }
            lefts[name.substr(4)] = left;
        }
        return lefts;
    }
    // The correlation polygons by unit layer, with their vertex counts.
    static std::map<std::string, std::vector<int>> Correlation_Polygons(Zb2D_Object& d)
    {
        std::map<std::string, std::vector<int>> out;
        for (int k = 0; k < d.Count(); ++k) {
            // The cast gives null both for an empty item and for an item of another class, so one
            // test below covers both.
            const auto* fill = dynamic_cast<const TZbPolyfill*>(d.GetItem(k));
            if (!fill || fill->fCaption != "Vantrel.SectionStratigraphyArea") continue;
            // Items carry a layer ID, not a name, so the name is looked up in the header. Counts
            // are added in the diagram's item order, which is why the test sorts them before
            // comparing.
            for (int i = 0; i < d.Header().LayerCount(); ++i)
                if (d.Header().GetLayerID(i) == fill->LayerID()) out[d.Header().GetLayerName(i)].push_back(fill->Count());
        }
        return out;
    }
};

TEST_F(Example_Log_Section, BothSectionsRunOnTheStoredRoute)
{
    // The last two items differ only in PINCHOUT and the file name, so a difference between their
    // polygons comes from that setting.
    const std::string playlist =
        Section_Item("LOGSECTION_CMD", "LOGSECTION", "Striplog Section", "logs", "") +
        Section_Item("STRATSECTION2_CMD", "STRATSECTION2", "Stratigraphic Section", "strat",
                     "DEFINE: STRAT_TYPE TABLE 1\r\nDEFINE: EXTRAS 2D_LOGS 1\r\nDEFINE: LOG_SECTION STRAT_CORRELATION_TYPE 2\r\n"
                     "DEFINE: STRAT_PREF PINCHOUT 0\r\n") +
        Section_Item("STRATSECTION2_CMD", "STRATSECTION2", "Stratigraphic Section", "pinch",
                     "DEFINE: STRAT_TYPE TABLE 1\r\nDEFINE: EXTRAS 2D_LOGS 1\r\nDEFINE: LOG_SECTION STRAT_CORRELATION_TYPE 2\r\n"
                     "DEFINE: STRAT_PREF PINCHOUT 1\r\n");
    ASSERT_EQ(Run(playlist), 0) << Logged();
    // A zero exit status is not taken as enough: the log must also be free of the message for a
    // command that is not built.
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
    for (const char* name : {"logs", "strat", "pinch"})
        ASSERT_TRUE(fs::exists(folder + name + ".Vn2D") && fs::exists(folder + name + ".png")) << name << Logged();

    REQUIRE_PYTHON();
    const QJsonArray d = Python_Json(Distances, {folder + "Example_Project.sqlite"})["distances"].toArray();
    ASSERT_EQ(d.size(), 3);
    for (const char* name : {"logs", "strat"}) {
        // The diagram is loaded from the saved file, so the checks cover what was written and not
        // just what was drawn in memory.
        Zb2D_Object back(zbSection, false, folder + name + ".Vn2D");
        const std::map<std::string, double> lefts = Log_Axes(back);
        ASSERT_EQ(lefts.size(), 3u) << name;
        const char* holes[] = {"EX-1", "EX-2", "EX-3"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(lefts.count(holes[i])) << name << " " << holes[i];
            // Positions are taken relative to EX-1, so an offset common to all the logs would not
            // matter; the spacing must match the database's distances.
            EXPECT_NEAR(lefts.at(holes[i]) - lefts.at("EX-1"), d[i].toDouble(), 1e-6) << name << " " << holes[i];
        }
    }

    // EX-1 to EX-2 share all three units; EX-2 to EX-3 the Alluvium and the Lower Sandstone,
    // the Upper Shale pinching out between them.
    using Polygons = std::map<std::string, std::vector<int>>;
    Zb2D_Object strat(zbSection, false, folder + "strat.Vn2D");
    Polygons without = Correlation_Polygons(strat);
    for (auto& [unit, counts] : without) std::sort(counts.begin(), counts.end());
    // A polygon of 4 vertices joins a unit's top and base in one borehole to those in the next.
    // Two panels give {4, 4}; the Upper Shale has the first panel alone.
    EXPECT_EQ(without, (Polygons{{"Alluvium", {4, 4}}, {"Upper Shale", {4}}, {"Lower Sandstone", {4, 4}}}));
    Zb2D_Object pinch(zbSection, false, folder + "pinch.Vn2D");
    Polygons with = Correlation_Polygons(pinch);
    for (auto& [unit, counts] : with) std::sort(counts.begin(), counts.end());
    // The pinch-out adds one triangle: two vertices at EX-2, where the shale has a thickness, and
    // one where it ends. Sorted, the counts are {3, 4}.
    EXPECT_EQ(with, (Polygons{{"Alluvium", {4, 4}}, {"Upper Shale", {3, 4}}, {"Lower Sandstone", {4, 4}}}));

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    for (const char* name : {"logs", "strat"}) {
        const QJsonObject r = Python_Json(Picture_Check, {folder + name + ".png"});
        EXPECT_GT(r["colours"].toInt(), 1) << name;
        if (std::string(name) == "strat") EXPECT_GT(r["strat"].toDouble(), 0.05) << "the units' fills show";
    }

    // Both sections are drawn at the exaggeration of 2 the items ask: the picture is twice as
    // high for its width as the diagram's extents, and the drawing fills it up to its margins
    // (5 percent of the picture on each side) instead of lying flat along its bottom.
    for (const char* name : {"logs", "strat"}) {
        SCOPED_TRACE(name);
        Zb2D_Object back(zbSection, false, folder + name + ".Vn2D");
        EXPECT_EQ(back.Header().VExag, 2.0);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        back.GetExtents(x0, y0, x1, y1);
        const QJsonObject r = Python_Json(Picture_Extent, {folder + name + ".png"});
        const double w = r["width"].toDouble(), h = r["height"].toDouble();
        ASSERT_GT(w, 0);
        // For example, extents 500 wide and 50 high ask for a height of 0.2 of the width at an
        // exaggeration of 2; a picture of 1000 x 200 gives exactly 1. Up to 3 percent either way
        // is accepted.
        EXPECT_NEAR((h / w) / (2 * (y1 - y0) / (x1 - x0)), 1, 0.03) << w << " x " << h;
        const QJsonArray box = r["box"].toArray();
        ASSERT_EQ(box.size(), 4);
        // The box is left, top, right, bottom in pixels. Margins of 5 percent on both sides leave
        // 90 percent for the drawing, so 0.85 allows a little slack: over 850 rows of a picture
        // 1000 high.
        EXPECT_GT((box[3].toDouble() - box[1].toDouble()) / h, 0.85) << "drawn rows " << box[1].toInt() << ".." << box[3].toInt();
        EXPECT_GT((box[2].toDouble() - box[0].toDouble()) / w, 0.85) << "drawn columns " << box[0].toInt() << ".." << box[2].toInt();
    }
}

TEST_F(Example_Log_Section, NoTemporaryFileOutlivesTheSection)
{
    // Lists the names in the program's temporary folder that contain one of three fragments. With
    // the error code, a folder that cannot be opened gives an empty list instead of an exception.
    const auto leftovers = [] {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Program_Temp_Folder(), ec)) {
            const std::string n = e.path().filename().string();
            if (n.find("SLICE_MAP") != std::string::npos || n.find("SECTION") != std::string::npos ||
                n.find("HorzBGList") != std::string::npos)
                names.push_back(n);
        }
        return names;
    };
    // Taken before the run, so that files already lying in the folder are not blamed on the
    // section.
    const std::vector<std::string> before = leftovers();
    // The options switch on the index map, the annotation and the reference lines with their
    // background; without them the check would cover the strip logs alone.
    ASSERT_EQ(Run(Section_Item("LOGSECTION_CMD", "LOGSECTION", "Striplog Section", "logs",
                               "DEFINE: EXTRAS 2D_SLICE_MAP 1\r\nDEFINE: INDEX_MAP APPEND 1\r\n"
                               "DEFINE: INDEX_MAP POSITION 1\r\nDEFINE: INDEX_MAP SIZE 2\r\n"
                               "DEFINE: INDEX_MAP LATERAL_GAP 10\r\nDEFINE: INDEX_MAP VERTICAL_GAP 0\r\n"
                               "DEFINE: EXTRAS 2D_SLICE_ANNOTATION 1\r\n"
                               "DEFINE: PROFILE_OPTIONS PLOT_HORIZONTAL_REFERENCE_LINES 1\r\n"
                               "DEFINE: PROFILE_OPTIONS HORIZONTAL_REFERENCE_LINES_BACKGROUND 1\r\n"
                               "DEFINE: PROFILE_OPTIONS HORIZONTAL_REFERENCE_LINES_INTERVAL 10\r\n")),
              0)
        << Logged();
    EXPECT_EQ(leftovers(), before) << "the strip logs, the index map and the background lines leave no file";
}

TEST_F(Example_Log_Section, TheSiteWorksStandWhereTheRouteCrossesThem)
{
    ASSERT_EQ(Run(Section_Item("STRATSECTION2_CMD", "STRATSECTION2", "Stratigraphic Section", "site",
                               "DEFINE: STRAT_TYPE TABLE 1\r\nDEFINE: EXTRAS 2D_INFRA_SLICE 1\r\n"
                               "DEFINE: SLICE_INFRASTRUCTURE INPUT Site_Infrastructure.txt\r\n"
                               "DEFINE: INFRASTRUCTURE HEIGHT_SCALER 1\r\n")),
              0)
        << Logged();
    Zb2D_Object back(zbSection, false, folder + "site.Vn2D");
    // Joins the bounds of all items on the layer of exactly this name. The box starts inside out,
    // so the first item sets all four sides, and a layer that is absent or empty returns the huge
    // start values and fails the comparisons.
    const auto span = [&](const std::string& layer) {
        Rectangle_Type r{{{1e300, 1e300, -1e300, -1e300}}};
        for (int i = 0; i < back.Header().LayerCount(); ++i) {
            if (back.Header().GetLayerName(i) != layer) continue;
            for (int k = 0; k < back.Count(); ++k) {
                const TZbBase* item = back.GetItem(k);
                if (!item || item->LayerID() != back.Header().GetLayerID(i)) continue;
                r.X_Min = std::min(r.X_Min, item->Bounds().X_Min);
                r.Y_Min = std::min(r.Y_Min, item->Bounds().Y_Min);
                r.X_Max = std::max(r.X_Max, item->Bounds().X_Max);
                r.Y_Max = std::max(r.Y_Max, item->Bounds().Y_Max);
            }
        }
        return r;
    };
    // The route from EX-1 rises 80 in 250: it enters the pump house at x 500300 and leaves it
    // at 500330; it meets the water main, 6 below the ground, on its second segment.
    const Rectangle_Type house = span("Pump Station.Pump House.Outline");
    // Diagram X is distance along the route, not easting. The entry is 200 east of EX-1, where the
    // route has risen 200 * 80 / 250 = 64, so X is about 209.99; the exit at 230 has risen 73.6,
    // giving about 241.49.
    EXPECT_NEAR(house.X_Min, std::hypot(200, 64), 1e-6);
    EXPECT_NEAR(house.X_Max, std::hypot(230, 73.6), 1e-6);
    EXPECT_NEAR(house.Y_Min, 1612, 1e-6);
    EXPECT_NEAR(house.Y_Max, 1618, 1e-6);
    const Rectangle_Type pipe = span("Pump Station.Water Main.Circle");
    // The whole first segment, about 262.49, plus the part of the second up to the main. That
    // segment goes 110 one way for 240 the other, and 70 of the 240 are covered: hypot(32.08, 70)
    // is about 77.00, in all about 339.49. The 70.0 forces floating-point division; whole numbers
    // would give 32 and miss the tolerance.
    const double along = std::hypot(250, 80) + std::hypot(110 * 70.0 / 240, 70);
    // The middle of the bounds is compared, so the check does not depend on the pipe's diameter.
    EXPECT_NEAR((pipe.X_Min + pipe.X_Max) / 2, along, 1e-6);
    EXPECT_NEAR((pipe.Y_Min + pipe.Y_Max) / 2, 1606, 1e-6);
}

}  // namespace
