// The 3D strip logs on a copy of the example project, through the playlist executor as the
// README's command runs a playlist: command 469 (every borehole, lithology and a point track on a
// manual scale) and 460 (one borehole) each write a scene that xmllint accepts and that the
// picture command renders; the lithology cylinders lie on each borehole's path between its
// logged depths (Python over the database and the scene); the solid command's strip-log extra
// writes the logs and their colour legend; 460 for a borehole that is not there fails.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Per borehole group under the parent ("data", the command's own group "apex", or a named group): its
// lithology cylinders' ends measured against the borehole's collar and logged depths.
const char* Path_Check = R"(
import json, sqlite3, sys
import xml.etree.ElementTree as ET
db = sqlite3.connect(sys.argv[1])
holes = {}
for name, e, n, z, enabled in db.execute('SELECT Name, Easting, Northing, Elevation, Enabled FROM Location'):
    top, base = db.execute('SELECT MIN(Depth1), MAX(Depth2) FROM Lithology l JOIN Location b ON l.BhId = b.BhId '
                           'WHERE b.Name = ?', (name,)).fetchone()
    holes[name] = (e, n, z, top, base, enabled)
root = ET.parse(sys.argv[2]).getroot()
data = root.find('GROUP')
apex = data.find('GROUP')
parent = {'data': data, 'apex': apex}.get(sys.argv[3])
if parent is None:
    parent = next(g for g in root.iter('GROUP') if g.get('Name') == sys.argv[3])
out = {'groups': [], 'vertices': 0, 'off_path': 0, 'outside_depths': 0, 'tracks': []}
for g in parent.findall('GROUP'):
    name = g.get('Name')
    if name not in holes:
        continue
    out['groups'].append(name)
    e, n, z, top, base, _ = holes[name]
    for v in g.findall("GROUP[@Name='Lithology']/CYLINDERS/CYLINDER/VERTEX_3D"):
        x, y, vz = (float(v.findtext(k)) for k in ('X', 'Y', 'Z'))
        out['vertices'] += 1
        out['off_path'] += abs(x - e) > 1e-6 or abs(y - n) > 1e-6
        out['outside_depths'] += not (z - base - 1e-6 <= vz <= z - top + 1e-6)
    out['tracks'] += [t.tag for t in g.findall("GROUP[@Name='P-Data #1']/*")]
print(json.dumps(out))
)";

// The picture: its corners, and the share of pixels in the hue of sand (yellow), the one
// lithology colour of the example that has a hue.
const char* Picture_Check = R"(
import colorsys, json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
px = im.load()
corners = [list(px[0, 0]), list(px[w - 1, 0]), list(px[0, h - 1]), list(px[w - 1, h - 1])]
sand = 0
for y in range(0, h, 2):
    for x in range(0, w, 2):
        hue, l, s = colorsys.rgb_to_hls(*(k / 255 for k in px[x, y]))
        sand += s > 0.3 and 0.1 < l < 0.95 and abs(hue - 1 / 6) < 0.04
print(json.dumps({'corners': corners, 'sand': sand / ((w // 2) * (h // 2))}))
)";

class Example_Striplogs : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        Register_Render_Scene_To_PNG();
        // The example logs gamma in EX-1 and EX-2; EX-3 gets one every 5 m too, for the point column.
        dm->dmConnection.ExecSQL(
            "WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 5 FROM d WHERE x < 60) "
            "INSERT INTO Point (BhId, PointTypeId, Depth, Value) SELECT l.BhId, t.PointTypeId, d.x, 20 + 2 * d.x "
            "FROM Location l, PointType t, d WHERE t.Name = 'Gamma' AND l.Name = 'EX-3'");
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
    // The strip-log options of the playlists: lithology on the path, the gamma log beside it.
    static std::string Log_Options()
    {
        return "DEFINE: L3_LITH PLOT 1\r\n"
               "DEFINE: L3_LITH RADIUS 2\r\n"
               "DEFINE: L3_PDATA_1 PLOT 1\r\n"
               "DEFINE: L3_PDATA_1 TRACK Gamma\r\n"
               "DEFINE: L3_PDATA_1 OFFSET_DIRECTION 90\r\n"
               "DEFINE: L3_PDATA_1 OFFSET_DISTANCE 4\r\n"
               "DEFINE: L3_PDATA_1 RADIUS 2\r\n"
               "DEFINE: L3_PDATA_1 SCALE_TYPE 1\r\n"
               "DEFINE: L3_PDATA_1 MANUAL_SCALE_MIN 0\r\n"
               "DEFINE: L3_PDATA_1 MANUAL_SCALE_MAX 150\r\n"
               "DEFINE: L3_PDATA_1 LINE 1\r\n"
               "DEFINE: L3_PDATA_1 LTYPE 0/2/255/0\r\n"
               "DEFINE: L3_PDATA_1 DISCS 1\r\n"
               "DEFINE: L3_PDATA_1 DISC_COLOR_SCHEME 0\r\n"
               "DEFINE: L3_PDATA_1 DISC_COLOR 16711680\r\n"
               "DEFINE: L3_PDATA_1 DISC_THICKNESS 1\r\n";
    }
    // The command item writing the scene, with the item's own definitions first.
    static std::string Command(const char* Keyword, const char* Section, const std::string& Scene,
                               const std::string& Head = "")
    {
        return std::string("EXECUTE: 1 ") + Keyword + " 3D strip logs\r\n" + Head + "DEFINE: GENERAL CREATE_3D 1\r\n" +
               "DEFINE: GENERAL DISPLAY_3D 0\r\n" + "DEFINE: " + Section + " OUTPUT_3D_SAVE 1\r\n" +
               "DEFINE: " + Section + " OUTPUT_3D_AUTOMATIC 0\r\n" + "DEFINE: " + Section + " OUTPUT_3D_FILE " + Scene +
               "\r\n" + Log_Options() + "END: " + Keyword + "\r\n\r\n";
    }
    // A picture of the scene; a lone borehole keeps its true proportions.
    static std::string Picture(const std::string& Scene, const std::string& Png, int Exaggeration)
    {
        return "EXECUTE: 1 ZB3DTOPNG_CMD Picture\r\n"
               "DEFINE: ZB3DTOPNG INPUT_FILE " +
               Scene +
               "\r\n"
               "DEFINE: ZB3DTOPNG SAVE_PNG 1\r\n"
               "DEFINE: ZB3DTOPNG OUTPUT_PNG " +
               Png +
               "\r\n"
               "DEFINE: ZB3DTOPNG SAVE_PDF 0\r\n"
               "DEFINE: ZB3DTOPNG DISPLAY_PNG 0\r\n"
               "DEFINE: ZB3DTOPNG DISPLAY_PDF 0\r\n"
               "DEFINE: ZB3D_PNG TRIM_BACKGROUND 0\r\n"
               "DEFINE: SETUP_3D AXES 0\r\n"
               "DEFINE: SETUP_3D OUTLINE 0\r\n"
               "DEFINE: SETUP_3D LABELS 0\r\n"
               "DEFINE: SETUP_3D DIRECTION_INITIAL 210\r\n"
               "DEFINE: SETUP_3D INCLINATION_INITIAL 30\r\n"
               "DEFINE: SETUP_3D VE " +
               std::to_string(Exaggeration) +
               "\r\n"
               "DEFINE: SETUP_3D ZOOM_INITIAL 95\r\n"
               "DEFINE: SETUP_3D BACKGROUND 16777215\r\n"
               "END: ZB3DTOPNG_CMD\r\n\r\n";
    }
    int Run(const std::string& Name, const std::string& Text)
    {
        const std::string file = folder + Name + ".VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    void Expect_Valid_Xml(const std::string& Scene)
    {
        REQUIRE_TOOL("xmllint", "libxml2-utils");
        const TProgramResult r = RunProgram("xmllint", {"--noout", Scene});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    QJsonObject Paths(const std::string& Scene, const char* Parent)
    {
        return Python_Json(Path_Check, {folder + "Example_Project.sqlite", Scene, Parent});
    }
    void Expect_Picture(const std::string& Png)
    {
        ASSERT_TRUE(fs::exists(Png)) << Logged();
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        const QJsonObject r = Python_Json(Picture_Check, {Png});
        for (const QJsonValue& c : r["corners"].toArray()) EXPECT_EQ(c.toArray(), (QJsonArray{255, 255, 255}));
        EXPECT_GT(r["sand"].toDouble(), 0.002) << "the sand cylinders show";
    }
};

TEST_F(Example_Striplogs, AllBoreholesAndOneBoreholeThroughThePlaylist)
{
    ASSERT_EQ(Run("logs", Command("LOGS3D_CMD", "LOGS3D", "Logs.Vn3D") + Picture("Logs.Vn3D", "Logs.png", 4) +
                              Command("LOG3D_CMD", "LOG3D", "EX-2.Vn3D", "DEFINE: GENERAL BOREHOLE_NAME EX-2\r\n") +
                              Picture("EX-2.Vn3D", "EX-2.png", 1)),
              0)
        << Logged();
    const std::string all = folder + "Logs.Vn3D", one = folder + "EX-2.Vn3D";
    ASSERT_TRUE(fs::exists(all) && fs::exists(one)) << Logged();
    Expect_Valid_Xml(all);
    Expect_Valid_Xml(one);

    const QJsonObject logs = Paths(all, "apex");
    EXPECT_EQ(logs["groups"].toArray(), (QJsonArray{"EX-1", "EX-2", "EX-3"}));
    EXPECT_GE(logs["vertices"].toInt(), 18) << "two ends of each of the nine intervals";
    EXPECT_EQ(logs["off_path"].toInt(), 0);
    EXPECT_EQ(logs["outside_depths"].toInt(), 0);
    const QJsonArray tracks = logs["tracks"].toArray();
    EXPECT_TRUE(tracks.contains("POLYLINE") && tracks.contains("CYLINDERS")) << "the gamma trace and its discs";

    const QJsonObject single = Paths(one, "data");
    EXPECT_EQ(single["groups"].toArray(), (QJsonArray{"EX-2"}));
    EXPECT_GE(single["vertices"].toInt(), 6);
    EXPECT_EQ(single["off_path"].toInt() + single["outside_depths"].toInt(), 0);

    Expect_Picture(folder + "Logs.png");
    Expect_Picture(folder + "EX-2.png");
}

TEST_F(Example_Striplogs, TheSolidsStriplogExtraAddsTheLogsAndTheirLegend)
{
    std::string playlist = Read_Bytes(folder + "M2-solid.VnPlaylist");
    playlist = playlist.substr(0, playlist.find("EXECUTE: 1 ZB3DTOPNG_CMD"));
    const std::string extra =
        "DEFINE: EXTRAS 3D_LOGS 1\r\n" + Log_Options() + "DEFINE: LEGEND_3D_STRIPLOGS INCLUDE 1\r\nEND: LITHSOLID_CMD";
    playlist.replace(playlist.find("END: LITHSOLID_CMD"), std::string("END: LITHSOLID_CMD").size(), extra);
    ASSERT_EQ(Run("solid-logs", playlist), 0) << Logged();
    const std::string scene = folder + "Demo-Lith.Vn3D";
    Expect_Valid_Xml(scene);
    const QJsonObject logs = Paths(scene, "Logs");
    EXPECT_EQ(logs["groups"].toArray(), (QJsonArray{"EX-1", "EX-2", "EX-3"}));
    EXPECT_EQ(logs["off_path"].toInt() + logs["outside_depths"].toInt(), 0);

    // The gamma track's legend spans its manual scale.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene.c_str()));
    bool found = false;
    for (pugi::xml_node l : doc.child("ZB3D").child("LEGENDS").children("LEGEND")) {
        if (std::string(l.child_value("NAME")) != "Gamma") continue;
        found = true;
        const pugi::xml_node range = l.child("COLOR_SCHEME").child("MIN_MAX_INTERVAL");
        EXPECT_DOUBLE_EQ(std::stod(range.child_value("MINIMUM_VALUE")), 0);
        EXPECT_DOUBLE_EQ(std::stod(range.child_value("MAXIMUM_VALUE")), 150);
    }
    EXPECT_TRUE(found) << Read_Bytes(scene).substr(0, 4000);
}

TEST_F(Example_Striplogs, OneStriplogOfABoreholeThatIsNotThereFails)
{
    EXPECT_NE(Run("missing", Command("LOG3D_CMD", "LOG3D", "EX-9.Vn3D", "DEFINE: GENERAL BOREHOLE_NAME EX-9\r\n")), 0);
    EXPECT_NE(Logged().find("no borehole is named \"EX-9\""), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(folder + "EX-9.Vn3D"));
}

}  // namespace
