// The grid-surface fence (289) and the fence from the example's grid list (312) on a copy of
// the example project, in one batch playlist with a picture of each scene: both scenes are
// well-formed XML, their vertices stand on the two fence lines at the heights the grids give
// there, and both pictures show the panels' colours on the background. A solid model fence
// (149) whose model builder is not there yet fails with one line and writes no scene.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>
#include <QJsonObject>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* Lines = "500050 4400100 500450 4400400 500100 4400450 500400 4400050";

std::string Scene_Item(const char* Command, const char* Section, const char* Group, const char* File,
                       const std::string& Extra = "")
{
    return std::string("EXECUTE: 1 ") + Command + " Fence\r\n" + "DEFINE: FENCE_LOC USE_TABLE 0\r\n" +
           "DEFINE: FENCE_LOC XY_LIST " + Lines + "\r\n" + "DEFINE: GENERAL CREATE_2D 0\r\n" + "DEFINE: GENERAL CREATE_3D 1\r\n" +
           "DEFINE: GENERAL DISPLAY_3D 0\r\n" + "DEFINE: EXTRAS 2D_SLICE_MAP 0\r\n" + "DEFINE: EXTRAS SNIP 0\r\n" + "DEFINE: " +
           Section + " OUTPUT_3D_GROUP " + Group + "\r\n" + "DEFINE: " + Section + " OUTPUT_3D_SAVE 1\r\n" + "DEFINE: " + Section +
           " OUTPUT_3D_AUTOMATIC 0\r\n" + "DEFINE: " + Section + " OUTPUT_3D_FILE " + File + ".Vn3D\r\n" + "DEFINE: " +
           Section + " OUTPUT_3D_EXPORT 0\r\n" + "DEFINE: SURFACE_FENCE INPUT_GRID Sand_Unit_Top.VnGrd\r\n" +
           "DEFINE: SURFACE_FENCE COLOR 255\r\n" + "DEFINE: SURFACE_FENCE RADIUS 2\r\n" +
           "DEFINE: SURFACE_FENCE SMOOTHING 0\r\n" + "DEFINE: GRIDS_TO_STRAT DATA_SOURCE 0\r\n" +
           "DEFINE: GRIDS_TO_STRAT TITLE_COLUMN 2\r\n" + "DEFINE: GRIDS_TO_STRAT SUPERFACE_COLUMN 3\r\n" +
           "DEFINE: GRIDS_TO_STRAT SUBFACE_COLUMN 4\r\n" + "DEFINE: GRIDS_TO_STRAT COLOR_COLUMN 5\r\n" +
           "DEFINE: GRIDS_TO_FENCE SMOOTHING 0\r\n" + Extra + "END: " + Command + "\r\n\r\n";
}

std::string Picture_Item(const char* File)
{
    return std::string("EXECUTE: 1 ZB3DTOPNG_CMD Picture\r\n") + "DEFINE: ZB3DTOPNG INPUT_FILE " + File + ".Vn3D\r\n" +
           "DEFINE: ZB3DTOPNG SAVE_PNG 1\r\n" + "DEFINE: ZB3DTOPNG OUTPUT_PNG " + File + ".png\r\n" +
           "DEFINE: ZB3DTOPNG SAVE_PDF 0\r\n" + "DEFINE: ZB3DTOPNG DISPLAY_PNG 0\r\n" + "DEFINE: ZB3DTOPNG DISPLAY_PDF 0\r\n" +
           "DEFINE: ZB3D_PNG TRIM_BACKGROUND 0\r\n" + "DEFINE: SETUP_3D AXES 0\r\n" + "DEFINE: SETUP_3D OUTLINE 0\r\n" +
           "DEFINE: SETUP_3D LABELS 0\r\n" + "DEFINE: SETUP_3D DIRECTION_INITIAL 210\r\n" + "DEFINE: SETUP_3D ZOOM_INITIAL 95\r\n" +
           "DEFINE: SETUP_3D INCLINATION_INITIAL 30\r\n" + "DEFINE: SETUP_3D VE 4\r\n" +
           "DEFINE: SETUP_3D BACKGROUND 16777215\r\n" + "END: ZB3DTOPNG_CMD\r\n\r\n";
}

// Every vertex of the scene on one of the lines, and its Z against the grid sampled there by
// the profile rule (the inverse-square mean of the 3 x 3 nodes round the nearest node).
const char* Scene_Check = R"(
import base64, json, re, sys
import numpy as np
import xml.etree.ElementTree as ET
def grid(f):
    t = open(f).read()
    v = lambda k: float(re.search('<%s>([^<]*)<' % k, t).group(1))
    nx, ny = int(v('X_NODES')), int(v('Y_NODES'))
    data = re.search(r'<GRID><!\[CDATA\[(.*?)\]\]>', t, re.S).group(1)
    z = np.frombuffer(base64.b64decode(''.join(data.split())), '<f8').reshape(nx, ny)
    return v('X_MIN'), v('Y_MIN'), v('X_SPACING'), v('Y_SPACING'), z
def sample(g, x, y):
    x0, y0, dx, dy, z = g
    cx, cy = int(round((x - x0) / dx)), int(round((y - y0) / dy))
    cx, cy = min(max(cx, 0), z.shape[0] - 1), min(max(cy, 0), z.shape[1] - 1)
    s = w = 0.0
    for i in range(cx - 1, cx + 2):
        for j in range(cy - 1, cy + 2):
            if 0 <= i < z.shape[0] and 0 <= j < z.shape[1]:
                d2 = (x0 + i * dx - x) ** 2 + (y0 + j * dy - y) ** 2
                if d2 <= 1e-7:
                    return z[i, j]
                s += z[i, j] / d2; w += 1 / d2
    return s / w
scene, tag = sys.argv[1], sys.argv[2]
grids = [grid(f) for f in sys.argv[3:5]]
l = [float(v) for v in sys.argv[5].split()]
lines = [l[0:4], l[4:8]]
root = ET.parse(scene).getroot()
off, worst, n, upper = 0.0, 0.0, 0, 0
for item in root.iter(tag):
    for k, v in enumerate(item.iter('VERTEX_3D')):
        x, y, z = (float(v.find(a).text) for a in 'XYZ')
        d = min(abs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / np.hypot(x2 - x1, y2 - y1) for x1, y1, x2, y2 in lines)
        off = max(off, d)
        # Strips alternate upper and lower; tubes are all on the upper grid.
        g = grids[k % 2] if tag == 'TRI_LIST' else grids[0]
        worst = max(worst, abs(z - sample(g, x, y)))
        n += 1
print(json.dumps({'vertices': n, 'off_line': off, 'z_error': worst}))
)";

// The picture: its corners and the share of pixels near the panel colour.
const char* Picture_Check = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
px = im.load()
c = int(sys.argv[2]); want = (c & 255, (c >> 8) & 255, (c >> 16) & 255)
near = 0
for y in range(0, h, 2):
    for x in range(0, w, 2):
        p = px[x, y]
        # Lighting darkens the colour; the hue's dominant channel stays.
        near += all(abs(a - b) < 80 for a, b in zip(p, want)) and p != (255, 255, 255)
print(json.dumps({'corners': [list(px[0, 0]), list(px[w - 1, 0]), list(px[0, h - 1]), list(px[w - 1, h - 1])],
                  'share': near / ((w // 2) * (h // 2))}))
)";

class Example_Fence : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Sand_Unit_Top.VnGrd", "Sand_Unit_Base.VnGrd", "Sand_Unit_Grids.VnDat", "M2-solid.VnPlaylist"});
        Register_Render_Scene_To_PNG();
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
    std::string Playlist(const std::string& Name, const std::string& Items)
    {
        const std::string file = folder + Name + ".VnPlaylist";
        std::ofstream(file, std::ios::binary) << "DATASHEET: 1 Sand unit grids\r\nSand_Unit_Grids.VnDat\r\nEND: DATASHEET\r\n\r\n" + Items;
        return file;
    }
};

TEST_F(Example_Fence, GridAndGridPairFencesDrawTheirScenesAndPictures)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string items = Scene_Item("GRIDFENCE_CMD", "GRIDFENCE", "Sand Top Fence", "Fence-Grid") +
                              Picture_Item("Fence-Grid") +
                              Scene_Item("GRIDS2FENCE_CMD", "GRIDS2FENCE", "Sand Unit Fence", "Fence-Grids") +
                              Picture_Item("Fence-Grids");
    ASSERT_EQ(Run_Command_Line_Playlist(Playlist("fences", items)), 0) << Logged();
    const struct {
        const char* file;
        const char* tag;
        int colour;
    } scenes[] = {{"Fence-Grid", "CYLINDERS", 255}, {"Fence-Grids", "TRI_LIST", 39423}};
    for (const auto& s : scenes) {
        const std::string scene = folder + s.file + ".Vn3D";
        ASSERT_TRUE(fs::exists(scene)) << s.file << "\n" << Logged();
        const TProgramResult lint = RunProgram("xmllint", {"--noout", scene});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        const QJsonObject r = Python_Json(Scene_Check, {scene, s.tag, folder + "Sand_Unit_Top.VnGrd",
                                                        folder + "Sand_Unit_Base.VnGrd", Lines});
        EXPECT_GT(r["vertices"].toInt(), 20) << s.file;
        EXPECT_LT(r["off_line"].toDouble(), 1e-3) << s.file;
        EXPECT_LT(r["z_error"].toDouble(), 1e-3) << s.file;
        const std::string picture = folder + s.file + ".png";
        ASSERT_TRUE(fs::exists(picture)) << s.file << "\n" << Logged();
        const QJsonObject p = Python_Json(Picture_Check, {picture, std::to_string(s.colour)});
        for (const QJsonValue& c : p["corners"].toArray()) EXPECT_EQ(c.toArray(), (QJsonArray{255, 255, 255})) << s.file;
        EXPECT_GT(p["share"].toDouble(), 0.005) << s.file;
    }
}

TEST_F(Example_Fence, AFenceOfAModelThatCannotBeBuiltFailsWithoutAScene)
{
    // The example logs no colours, so the colour solid has nothing to be made of.
    const std::string items = Scene_Item("COLORFENCE_CMD", "COLORFENCE", "Colour", "Fence-Colour");
    EXPECT_NE(Run_Command_Line_Playlist(Playlist("colour", items)), 0);
    EXPECT_NE(Logged().find("requires at least 1 data point"), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(folder + "Fence-Colour.Vn3D"));
}

// With EXTRAS 2D_SLICE_MAP the fence gets its companion location map, which draws the fence
// lines in plan.
TEST_F(Example_Fence, TheCompanionMapDrawsTheFenceLines)
{
    const std::string map = "DEFINE: EXTRAS 2D_SLICE_MAP 1\r\n"
                            "DEFINE: GRIDFENCE_LOCMAP OUTPUT_2D_SAVE 1\r\n"
                            "DEFINE: GRIDFENCE_LOCMAP OUTPUT_2D_AUTOMATIC 1\r\n"
                            "DEFINE: GRIDFENCE_LOCMAP OUTPUT_2D_DISPLAY 0\r\n";
    std::string item = Scene_Item("GRIDFENCE_CMD", "GRIDFENCE", "Sand Top Fence", "Fence-Grid");
    // The item's own "EXTRAS 2D_SLICE_MAP 0" comes first; the later line wins.
    item.insert(item.find("END: "), map);
    ASSERT_EQ(Run_Command_Line_Playlist(Playlist("map", item)), 0) << Logged();
    const std::string file = folder + "GRIDFENCE_LOCMAP_1.Vn2D";
    ASSERT_TRUE(fs::exists(file)) << Logged();
    Zb2D_Object back(zbMap, false, file);
    std::vector<std::vector<double>> lines;
    for (int i = 0; i < back.Count(); ++i)
        if (const auto* line = dynamic_cast<const TZbLine*>(back.GetItem(i)))
            lines.push_back({line->GetVertex(0).X, line->GetVertex(0).Y, line->GetVertex(1).X, line->GetVertex(1).Y});
    EXPECT_EQ(lines, (std::vector<std::vector<double>>{{500050, 4400100, 500450, 4400400}, {500100, 4400450, 500400, 4400050}}));
}

// The example's lithology solid (the second playlist's model) cut along the two lines by the
// lithology fence and by the solid fence: one vertical grid panel per line, the lithology
// panels coloured by lithology type, and the picture of the lithology fence shows the sand's
// yellow; no panel grid is left in the project folder.
TEST_F(Example_Fence, LithologyAndSolidFencesCutTheExampleSolid)
{
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::ifstream in(folder + "M2-solid.VnPlaylist", std::ios::binary);
    std::string solid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    solid = solid.substr(0, solid.find("EXECUTE: 1 ZB3DTOPNG_CMD"));
    const std::string model = "DEFINE: LITHOMOD CREATE_NEW_SOLID 0\r\nDEFINE: LITHOMOD INPUT_SOLID Demo-Lith.VnMod\r\n"
                              "DEFINE: MODPLOT COLOR_SCHEME 5\r\nDEFINE: SOLID_FENCE INPUT_SOLID Demo-Lith.VnMod\r\n"
                              // Only the panels may show the sand colour.
                              "DEFINE: EXTRAS 3D_LEGEND 0\r\nDEFINE: EXTRAS 3D_CAGE 0\r\n";
    const std::string items = solid + "\r\n" + Scene_Item("LITHFENCE_CMD", "LITHFENCE", "Lithology Fence", "Fence-Lith", model) +
                              Picture_Item("Fence-Lith") +
                              Scene_Item("SOLIDFENCE_CMD", "SOLIDFENCE", "Solid Fence", "Fence-Solid", model);
    ASSERT_EQ(Run_Command_Line_Playlist(Playlist("solid-fences", items)), 0) << Logged();
    for (const char* file : {"Fence-Lith", "Fence-Solid"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((folder + file + ".Vn3D").c_str())) << file << "\n" << Logged();
        int panels = 0;
        for (pugi::xpath_node n : doc.select_nodes("//VERTGRID")) {
            ++panels;
            // The panel names its grid without a folder.
            EXPECT_EQ(std::string(n.node().child("GRID_NAME").text().as_string()).find('/'), std::string::npos) << file;
        }
        EXPECT_EQ(panels, 2) << file;
    }
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().rfind("Fence_", 0), 0u) << entry.path();
    const QJsonObject p = Python_Json(Picture_Check, {folder + "Fence-Lith.png", std::to_string(0x00FFFF)});
    EXPECT_GT(p["share"].toDouble(), 0.005) << "the sand's yellow";
}

}  // namespace
